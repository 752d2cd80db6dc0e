// The record editor base: saving in a transaction, the unsaved-changes
// question, the read-only display, deleting and the exit handling.

#include "BaseFormsSupport.h"

#include <frame/DatabaseAlias.h>
#include <framework/TF_DetailGrid5.h>

#include <data/Abort.h>
#include <data/DatabaseError.h>
#include <data/Field.h>
#include <data/UpdateSql.h>
#include <widgets/DBEdit.h>
#include <widgets/DBGrid.h>
#include <widgets/DataSource.h>
#include <widgets/SpeedButton.h>

#include <QAction>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Drives a record editor through its real window: a small derived form edits rows of a cached
// query, and each test checks the query, the server table and the message boxes afterwards. Steps
// handed to onModal run in order while NovoRegistro or AlteraRegistro holds the window open, so
// they are queued before that call. The editor and the fixture share one query, which is why the
// steps can inspect the row being edited. Server checks go through a separate SQL read, so a
// change still cached in the query cannot pass for a saved one.
const QString Question = QStringLiteral("Dados alterados. Deseja gravar o registro?");

// An editor of one row of the caller's query: two edit boxes, a detail grid
// and a button of its own that starts disabled.
class RecordEditor : public framework::TF_DetailGrid5
{
public:
    explicit RecordEditor(data::Query &rows)
    {
        // The editor works on the caller's query and does not copy it, so that query has to
        // outlive the editor. In the tests it does: the query is a fixture member and the editor
        // is a local.
        source.setDataSet(&rows);
        auto *layout = new QVBoxLayout(Body());
        edtNome = new widgets::DBEdit(Body());
        edtNome->setObjectName(QStringLiteral("edtNome"));
        edtNome->setDataSource(&source);
        edtNome->setDataField(QStringLiteral("NOME"));
        edtValor = new widgets::DBEdit(Body());
        edtValor->setObjectName(QStringLiteral("edtValor"));
        edtValor->setDataSource(&source);
        edtValor->setDataField(QStringLiteral("VALOR"));
        btnExtra = new widgets::SpeedButton(QStringLiteral("btnExtra"), QStringLiteral("Extra"), {}, Body());
        // Starts disabled so that undoing the read-only display is checked against the control's
        // own state: simply enabling every button afterwards would turn this one on and fail the
        // comparison.
        btnExtra->setEnabled(false);
        btnLer = new widgets::SpeedButton(QStringLiteral("btnLer"), QStringLiteral("Ler"), {}, Body());
        // Exempts this button from the read-only display, so it is the one editor button besides
        // B_Sair that the read-only list expects as enabled.
        disponivelNaLeitura(btnLer);
        grid = new widgets::DBGrid(Body());
        for (QWidget *w : {static_cast<QWidget *>(edtNome), static_cast<QWidget *>(edtValor),
                           static_cast<QWidget *>(btnExtra), static_cast<QWidget *>(btnLer), static_cast<QWidget *>(grid)})
            layout->addWidget(w);
        assignPopupMenu(grid, PopupMenu2());
        // The box that must hold the focus when the window opens and again when save-and-new
        // starts another row.
        FirstTabField = edtNome;
    }

    int shows = 0;
    widgets::DataSource source;
    widgets::DBEdit *edtNome = nullptr;
    widgets::DBEdit *edtValor = nullptr;
    widgets::SpeedButton *btnExtra = nullptr;
    widgets::SpeedButton *btnLer = nullptr; // only reads: left as it is when read-only
    widgets::DBGrid *grid = nullptr;

protected:
    void FormShow() override
    {
        // The base handler runs first, so the count covers only shows that completed. It counts
        // runs of the handler, not windows: save-and-new raises it to 2 within a single window.
        TF_DetailGrid5::FormShow();
        ++shows;
    }
};

// The enabled and read-only states the read-only display touches.
QStringList states(RecordEditor &e)
{
    QStringList s;
    // The order here is part of the result, because the read-only test compares the whole list
    // with a literal one. A control added here needs its entry at the same position there. Each
    // entry must be a QWidget, since the cast below is unchecked.
    for (QObject *o : std::initializer_list<QObject *>{e.B_Novo(), e.B_Grava(), e.B_Sair(), e.btnExtra, e.btnLer})
        s << o->objectName() + QLatin1Char('=') + (static_cast<QWidget *>(o)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0'));
    for (QAction *a : {e.Novo1(), e.Grava1(), e.Sair1(), e.Adiciona1(), e.Modifica1(), e.Exclui1()})
        s << a->objectName() + QLatin1Char('=') + (a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0'));
    s << QStringLiteral("grid readonly=") + (e.grid->isReadOnly() ? QLatin1Char('1') : QLatin1Char('0'));
    return s;
}

// Fixture with a two-row table and an open query over it. The query caches its changes, so a test
// can tell apart a row held only in the query (recordCount, updatesPending) and a row that reached
// the server (storedCount).
class DetailGrid : public basetest::DatabaseTest
{
protected:
    DetailGrid()
    {
        db.exec(QStringLiteral("CREATE TABLE korva.registro_teste (id integer PRIMARY KEY, nome varchar(40), valor numeric(12,2));"
                               "INSERT INTO korva.registro_teste VALUES (1, 'PRIMEIRO', 10), (2, 'SEGUNDO', 20);"
                               "CREATE TABLE korva.registro_log (texto varchar(40));"));
        rows.setDatabaseName(frame::databaseAlias());
        rows.setSql({QStringLiteral("SELECT ID, NOME, VALOR FROM KORVA.REGISTRO_TESTE ORDER BY ID")});
        rows.setCachedUpdates(true);
        rows.setUpdateObject(&update);
        update.setInsertSql({QStringLiteral("INSERT INTO KORVA.REGISTRO_TESTE (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)")});
        update.setModifySql({QStringLiteral("UPDATE KORVA.REGISTRO_TESTE SET NOME = :NOME, VALOR = :VALOR WHERE ID = :OLD_ID")});
        update.setDeleteSql({QStringLiteral("DELETE FROM KORVA.REGISTRO_TESTE WHERE ID = :OLD_ID")});
        // the caller's defaults of a new row
        rows.afterInsert = [this](data::Query &q) { q.fieldByName(QStringLiteral("ID"))->setValue(++lastId); };
        rows.open();
    }

    // Reads through db and not through the rows query, so edits that are merely posted or cached
    // there do not show up.
    QString stored(const QString &sql) { return db.scalar(sql); }
    QString storedCount() { return stored(QStringLiteral("select count(*) from korva.registro_teste")); }

    static void activate(QWidget *window)
    {
        window->activateWindow();
        // The assertion needs a function returning void, and its failure returns from this helper
        // only: the step that called it carries on. Key presses and focus checks depend on the
        // window being active, so steps that type call this first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Highest key in the starting data. The handler increments before assigning, so the first new
    // row gets 3 and the next 4. A cancelled row still uses up its number.
    int lastId = 2;
    data::Query rows;
    data::UpdateSql update;
    basetest::Boxes boxes;
};

} // namespace

// The two saves produce rows 3 and 4, one through the button and one through the shortcut, both
// inside a single NovoRegistro call.
TEST_F(DetailGrid, SaveAndNewStoresEachRowAndSaveClosesTheWindow)
{
    RecordEditor editor(rows);
    basetest::onModal({
        [&](QWidget *w) {
            activate(w);
            EXPECT_EQ(QApplication::focusWidget(), editor.edtNome); // the first control
            QTest::keyClicks(editor.edtNome, QStringLiteral("TERCEIRO"));
            editor.B_Novo()->click(); // saves and starts another row
        },
        [&](QWidget *) {
            EXPECT_EQ(rows.state(), data::Query::Insert);
            EXPECT_EQ(editor.shows, 2); // the show handler ran again for the new row
            EXPECT_EQ(QApplication::focusWidget(), editor.edtNome);
            QTest::keyClicks(editor.edtNome, QStringLiteral("QUARTO"));
            // The text is still being typed in the focused box when the shortcut arrives, so the
            // save itself has to bring it into the row; otherwise QUARTO would be missing below.
            QTest::keyClick(editor.edtNome, Qt::Key_S, Qt::ControlModifier); // saves and closes
        },
    });
    editor.NovoRegistro(rows);

    EXPECT_EQ(stored(QStringLiteral("select string_agg(nome, ',' order by id) from korva.registro_teste where id > 2")),
              QStringLiteral("TERCEIRO,QUARTO"));
    EXPECT_EQ(rows.state(), data::Query::Browse);
    EXPECT_FALSE(rows.updatesPending());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
}

// OnCommit runs after the row has been written but inside the same transaction. Its own insert
// into the log table and the row must therefore vanish together when it throws. A failed save
// reports the error in a box and keeps the window, while a failed delete throws to the caller.
TEST_F(DetailGrid, AFailedOnCommitLeavesNothingOnTheServer)
{
    RecordEditor editor(rows);
    bool deleting = false;
    editor.OnCommit = [&](bool exclusao) {
        // Copied out so the test can see which operation called the handler: false for a save,
        // true for a delete.
        deleting = exclusao;
        database.execute(QStringLiteral("INSERT INTO KORVA.REGISTRO_LOG (TEXTO) VALUES ('GRAVADO')"));
        throw data::DatabaseError(QStringLiteral("falha no fechamento"));
    };

    basetest::onModal({
        [&](QWidget *w) {
            activate(w);
            QTest::keyClicks(editor.edtNome, QStringLiteral("NOVO"));
            editor.B_Grava()->click();
        },
        [&](QWidget *w) {
            EXPECT_TRUE(w->isVisible()); // a failed save keeps the window open
            EXPECT_EQ(boxes.texts(), QStringList({QStringLiteral("falha no fechamento")}));
            // The state is Edit and not Insert: the new row was already posted into the query's
            // cache before the failure, so it is reopened as an existing cached row.
            EXPECT_EQ(rows.state(), data::Query::Edit); // the row is back in edit with its values
            EXPECT_EQ(rows.fieldByName(QStringLiteral("NOME"))->asString(), QStringLiteral("NOVO"));
            boxes.answers = {QMessageBox::No};
            QTest::keyClick(editor.edtNome, Qt::Key_Escape);
        },
    });
    editor.NovoRegistro(rows);

    EXPECT_FALSE(deleting);
    EXPECT_EQ(storedCount(), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("select count(*) from korva.registro_log")), QStringLiteral("0"));
    EXPECT_EQ(rows.recordCount(), 2); // "No" discarded the cached row
    EXPECT_FALSE(database.inTransaction());

    // deleting: the failure reaches the caller, the row stays on the server
    // and in the caller's query
    rows.first();
    // With Pergunta false the third argument stands in for the user's answer, so mrYes goes
    // straight to deleting without a box.
    EXPECT_THROW(editor.ExcluiRegistro(rows, false, framework::TF_DetailGrid5::mrYes), data::DatabaseError);
    EXPECT_TRUE(deleting);
    EXPECT_EQ(storedCount(), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("select count(*) from korva.registro_log")), QStringLiteral("0"));
    // The count is back to 2 because the cached delete is undone too. Without that, the query
    // would hide a row the server still has.
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_FALSE(rows.updatesPending());
    EXPECT_FALSE(database.inTransaction());
}

// Save-and-new must stop when the save is refused. The new row carries only its default ID, so the
// null NOME triggers the refusal and the editor has to stay on that same row.
TEST_F(DetailGrid, NewAfterAFailedSaveStartsNoRow)
{
    RecordEditor editor(rows);
    rows.beforePost = [](data::Query &q) {
        if (q.fieldByName(QStringLiteral("NOME"))->isNull())
            throw data::Abort(); // a silent refusal of the derived editor
    };
    basetest::onModal({
        [&](QWidget *w) {
            activate(w);
            QTest::keyClick(editor.edtNome, Qt::Key_Insert); // B_Novo through the menu item
        },
        [&](QWidget *w) {
            EXPECT_TRUE(w->isVisible());
            // Two stored rows plus the refused one make 3; a count of 4 would mean another row was
            // started despite the refusal.
            EXPECT_EQ(rows.recordCount(), 3); // the first new row only
            EXPECT_EQ(rows.state(), data::Query::Insert);
            EXPECT_EQ(editor.shows, 1);
            EXPECT_TRUE(boxes.shown.empty()); // the abort is silent
            boxes.answers = {QMessageBox::No};
            QTest::keyClick(editor.edtNome, Qt::Key_Escape);
        },
    });
    editor.NovoRegistro(rows);
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(storedCount(), QStringLiteral("2"));
}

TEST_F(DetailGrid, CancelToTheQuestionKeepsTheWindowAndYesSaves)
{
    RecordEditor editor(rows);
    rows.first();
    basetest::onModal({
        [&](QWidget *w) {
            activate(w);
            // Selecting first makes the typed text replace PRIMEIRO instead of being inserted into
            // it.
            editor.edtNome->selectAll();
            QTest::keyClicks(editor.edtNome, QStringLiteral("ALTERADO"));
            boxes.answers = {QMessageBox::Cancel};
            QTest::keyClick(editor.edtNome, Qt::Key_Escape);
        },
        [&](QWidget *w) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(boxes.texts(), QStringList({Question}));
            EXPECT_EQ(rows.state(), data::Query::Edit);
            EXPECT_EQ(rows.fieldByName(QStringLiteral("NOME"))->asString(), QStringLiteral("ALTERADO"));
            EXPECT_EQ(QApplication::focusWidget(), editor.edtNome);
            boxes.answers = {QMessageBox::Yes};
            QTest::keyClick(editor.edtNome, Qt::Key_Escape);
        },
    });
    editor.AlteraRegistro(rows);

    // The list of shown boxes is not cleared between the steps, so it holds the question answered
    // with Cancel and the one answered with Yes.
    EXPECT_EQ(boxes.texts(), QStringList({Question, Question}));
    EXPECT_EQ(stored(QStringLiteral("select nome from korva.registro_teste where id = 1")), QStringLiteral("ALTERADO"));
    EXPECT_EQ(rows.state(), data::Query::Browse);
}

// A row nobody changed is not "changed": a new row holding only the
// caller's defaults, like an unchanged existing row, closes without asking.
TEST_F(DetailGrid, ARowNobodyChangedClosesWithoutAsking)
{
    RecordEditor editor(rows);
    basetest::onModal({[&](QWidget *w) {
        activate(w);
        // If the question did come up, this answer would save the row, and the stored count below
        // would be 3 instead of 2.
        boxes.answers = {QMessageBox::Yes};
        QTest::keyClick(editor.edtNome, Qt::Key_Escape); // nothing typed
    }});
    editor.NovoRegistro(rows);

    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(storedCount(), QStringLiteral("2"));

    basetest::onModal({[&](QWidget *w) {
        activate(w);
        QTest::keyClick(editor.edtNome, Qt::Key_Escape);
    }});
    editor.AlteraRegistro(rows);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(rows.state(), data::Query::Browse);
}

TEST_F(DetailGrid, WithoutUpdatePermissionAnExistingRowIsReadOnlyUntilTheNextNewRow)
{
    // With these flags an existing row opens read-only, while a new row still gets the normal
    // display.
    setFlags(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"));
    RecordEditor editor(rows);
    // Taken before any window is shown, so it is the state a later new row has to bring back,
    // including the disabled btnExtra.
    const QStringList designed = states(editor);
    const QStringList readOnly = {
        QStringLiteral("B_Novo=0"), QStringLiteral("B_Grava=0"), QStringLiteral("B_Sair=1"), QStringLiteral("btnExtra=0"),
        QStringLiteral("btnLer=1"), QStringLiteral("Novo1=0"), QStringLiteral("Grava1=0"), QStringLiteral("Sair1=1"), QStringLiteral("Adiciona1=0"),
        QStringLiteral("Modifica1=0"), QStringLiteral("Exclui1=0"), QStringLiteral("grid readonly=1")};
    rows.first();

    // One step shared by all three read-only openings, so each is held to the same expectations.
    auto lookAndType = [&](QWidget *w) {
        activate(w);
        EXPECT_EQ(states(editor), readOnly);
        QTest::keyClick(editor.edtNome, Qt::Key_S, Qt::ControlModifier); // no save
        editor.edtNome->selectAll();
        QTest::keyClicks(editor.edtNome, QStringLiteral("DIGITADO")); // edit boxes stay editable
        QTest::keyClick(editor.edtNome, Qt::Key_Escape);              // closes without asking
    };
    basetest::onModal({lookAndType});
    editor.AlteraRegistro(rows);
    EXPECT_EQ(rows.fieldByName(QStringLiteral("NOME"))->asString(), QStringLiteral("PRIMEIRO")); // typed text cancelled

    // a new row undoes the read-only display; closing still does not ask
    basetest::onModal({[&](QWidget *w) {
        activate(w);
        // Comparing with the recorded list catches both a control left disabled and one enabled
        // that was not enabled before.
        EXPECT_EQ(states(editor), designed);
        QTest::keyClicks(editor.edtNome, QStringLiteral("NOVO"));
        QTest::keyClick(editor.edtNome, Qt::Key_Escape);
    }});
    editor.NovoRegistro(rows);
    EXPECT_EQ(rows.recordCount(), 2); // the new row was cancelled

    // a second display of an existing row looks like the first
    rows.first();
    basetest::onModal({lookAndType});
    editor.AlteraRegistro(rows);
    // Opened twice in a row with no new row between, so applying the read-only display on top of
    // itself must change nothing.
    basetest::onModal({lookAndType});
    editor.AlteraRegistro(rows);

    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(stored(QStringLiteral("select nome from korva.registro_teste where id = 1")), QStringLiteral("PRIMEIRO"));
    EXPECT_EQ(storedCount(), QStringLiteral("2"));
}

// The button and its menu item can differ, so the read-only display has to remember them
// separately. Restoring one from the other would either enable B_Grava again or leave Grava1
// disabled.
TEST_F(DetailGrid, AButtonTurnedOffAloneHasItsOwnStateBackAfterTheReadOnlyDisplay)
{
    setFlags(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"));
    RecordEditor editor(rows);
    editor.B_Grava()->setEnabled(false); // the button alone: its menu item and Ctrl+S stay
    rows.first();
    basetest::onModal({[&](QWidget *w) {
        activate(w);
        EXPECT_FALSE(editor.B_Grava()->isEnabled());
        EXPECT_FALSE(editor.Grava1()->isEnabled());
        QTest::keyClick(editor.edtNome, Qt::Key_Escape);
    }});
    editor.AlteraRegistro(rows);

    basetest::onModal({[&](QWidget *w) {
        activate(w);
        EXPECT_FALSE(editor.B_Grava()->isEnabled());
        EXPECT_TRUE(editor.Grava1()->isEnabled());
        EXPECT_TRUE(editor.B_Novo()->isEnabled());
        EXPECT_TRUE(editor.Novo1()->isEnabled());
        QTest::keyClick(editor.edtNome, Qt::Key_Escape);
    }});
    editor.NovoRegistro(rows);
}

// Runs through both ways of deciding a delete: the given return value when Pergunta is false, the
// user's answer when it is true.
TEST_F(DetailGrid, DeleteAsksOrTakesTheGivenAnswer)
{
    struct Case
    {
        bool pergunta;
        // Decides only when no question is asked; the asking cases pass 0 and the last one still
        // deletes.
        int retorno;
        QMessageBox::StandardButton answer; // when asking
        bool deletes;
    };
    // The order matters because the cases share two rows. The first deletes row 1, the next three
    // leave row 2 in place, and the last deletes it. A further case would find no row to work on.
    const Case cases[] = {
        {false, framework::TF_DetailGrid5::mrYes, QMessageBox::NoButton, true},
        {false, 0, QMessageBox::NoButton, false},
        {false, framework::TF_DetailGrid5::mrNo, QMessageBox::NoButton, false},
        {true, 0, QMessageBox::No, false},
        {true, 0, QMessageBox::Yes, true},
    };
    RecordEditor editor(rows);
    int commits = 0;
    editor.OnCommit = [&](bool exclusao) {
        EXPECT_TRUE(exclusao);
        ++commits;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("Pergunta %1 Retorno %2").arg(c.pergunta).arg(c.retorno).toStdString());
        // Cleared for each case so that the texts compared below belong to this case alone.
        boxes.shown.clear();
        if (c.pergunta)
            boxes.answers = {c.answer};
        rows.first();
        const int id = rows.fieldByName(QStringLiteral("ID"))->asInteger();
        const int before = storedCount().toInt();

        editor.ExcluiRegistro(rows, c.pergunta, c.retorno);

        EXPECT_EQ(boxes.texts(), c.pergunta ? QStringList({QStringLiteral("Deseja excluir registro?")}) : QStringList());
        EXPECT_EQ(storedCount().toInt(), before - (c.deletes ? 1 : 0));
        EXPECT_EQ(stored(QStringLiteral("select count(*) from korva.registro_teste where id = %1").arg(id)),
                  c.deletes ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_FALSE(rows.updatesPending());
    }
    // One commit for each of the two deleting cases; refused deletes must not reach the handler.
    EXPECT_EQ(commits, 2);
    EXPECT_FALSE(editor.isVisible());
}

// The message box takes the focus while the exit is still being handled, which could set off a
// second exit for the same save. The counter proves that it does not: 1 after the first save and 2
// after the second.
TEST_F(DetailGrid, AnExitHandlerThatShowsABoxRunsOncePerSave)
{
    RecordEditor editor(rows);
    int exits = 0;
    QObject::connect(editor.edtNome, &widgets::DBEdit::focusLeft, &editor, [&] {
        ++exits;
        widgets::MessageService::information(QStringLiteral("saindo do nome"));
    });
    basetest::onModal({
        [&](QWidget *w) {
            activate(w);
            QTest::keyClicks(editor.edtNome, QStringLiteral("COM SAIDA"));
            editor.B_Novo()->click();
        },
        [&](QWidget *) {
            EXPECT_EQ(exits, 1);
            EXPECT_EQ(QApplication::focusWidget(), editor.edtNome);
            QTest::keyClicks(editor.edtNome, QStringLiteral("OUTRO"));
            editor.B_Grava()->click();
        },
    });
    editor.NovoRegistro(rows);

    EXPECT_EQ(exits, 2);
    EXPECT_EQ(boxes.count(widgets::MessageService::Kind::Information), 2);
    // The two starting rows plus one from each save.
    EXPECT_EQ(storedCount(), QStringLiteral("4"));
}

TEST_F(DetailGrid, APermissionFailureStopsTheEntryBeforeTheWindowShows)
{
    RecordEditor editor(rows);
    // Without this function the permission lookup fails in the database, which stands for any
    // error raised before the row is put into edit.
    db.exec(QStringLiteral("DROP FUNCTION korva.pkg_korva__get_no_update() CASCADE"));
    rows.first();
    EXPECT_THROW(editor.AlteraRegistro(rows), data::DatabaseError);
    EXPECT_FALSE(editor.isVisible());
    // Still browsing: the failure came before the edit began, so there is nothing for the caller
    // to cancel.
    EXPECT_EQ(rows.state(), data::Query::Browse);
}

// The query text already contains the WHERE marker, so the first sort brings the number of markers
// to two. Later sorts must replace the ORDER BY line and add no further markers.
TEST_F(DetailGrid, TitleClickInAnEditorAddsTheWhereMarkerWithTheFirstSort)
{
    RecordEditor editor(rows);
    const QString where = QStringLiteral("/* Clausula WHERE */");
    const QStringList text = {QStringLiteral("SELECT ID, NOME FROM KORVA.REGISTRO_TESTE"), where, QStringLiteral("WHERE ID > 0")};
    data::Query detail;
    detail.setDatabaseName(frame::databaseAlias());
    detail.setSql(text);
    widgets::DataSource source(&detail);
    editor.grid->setDataSource(&source);
    detail.open();
    editor.bindTitleClick(editor.grid);

    // Columns count from zero, so 1 is NOME and 0 is ID. The signal is emitted directly, which
    // needs no visible window.
    emit editor.grid->titleClicked(1);
    EXPECT_EQ(detail.sql(), text + QStringList({where, QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"NOME\"")}));
    emit editor.grid->titleClicked(0);
    // Still two: the second click changed only the sort column.
    EXPECT_EQ(detail.sql().count(where), 2);
    EXPECT_EQ(detail.sql().last(), QStringLiteral("ORDER BY \"ID\""));
    // The query must be open again after its text was changed, or the grid would be left without
    // rows.
    EXPECT_TRUE(detail.isOpen());
}
