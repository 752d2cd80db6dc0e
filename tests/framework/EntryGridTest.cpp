// The list base: permissions and button rules, title-click sorting, the
// filter flow, printing and the language switch.

#include "BaseFormsSupport.h"

#include <framework/TF_DetailGrid5.h>
#include <framework/TF_EntryGrid5.h>
#include <framework/TF_FiltroGlobal2.h>
#include <framework/TF_Relatorio_Default5.h>

#include <data/Field.h>
#include <frame/LanguageDispatcher.h>
#include <widgets/DBGrid.h>
#include <widgets/GridColumn.h>
#include <widgets/GridTableView.h>
#include <widgets/Retranslator.h>
#include <widgets/SpeedButton.h>

#include <QAction>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Both markers are compared as whole lines of the SQL list, so they must equal character for
// character what the list inserts. After a title click the expected order is the base text, the
// WHERE marker, the ORDER BY marker and then one ORDER BY line.
const QString WhereMarker = QStringLiteral("/* Clausula WHERE */");
const QString OrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// A list of the demo companies.
class CompanyList : public framework::TF_EntryGrid5
{
public:
    // The default statement fills two entries of the SQL list. The header click test counts on
    // that when it skips them with mid(2), so a change in the number of lines here must be made
    // there too.
    explicit CompanyList(const QStringList &sql = {QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE"),
                                                   QStringLiteral("FROM KORVA_FIS.EMPRESA")})
    {
        // The table is only given its text here and is not opened. It opens when the window is
        // shown, so a test can still set parameters between construction and showActive().
        MainTable.setSql(sql);
        auto *layout = new QVBoxLayout(Body());
        grid = new widgets::DBGrid(Body());
        grid->setDataSource(&DS_MainTable);
        layout->addWidget(grid);
        // The grid gets no columns of its own, so a title index follows the field order of the
        // statement: 0 is CODIGO_EMPRESA and 1 is RAZAO_SOCIAL.
        bindTitleClick(grid);
        // A virtual call made while the base class is being constructed cannot reach the override
        // below, so the title has to be set by this call from the derived constructor.
        retranslateUi();
    }

    // The three overrides run the base handler first and count afterwards, so a counter rises only
    // when the handler was reached and returned normally.
    void B_NovoClick() override { TF_EntryGrid5::B_NovoClick(); ++novo; }
    void B_AlteraClick() override { TF_EntryGrid5::B_AlteraClick(); ++altera; }
    void B_ExcluiClick() override { TF_EntryGrid5::B_ExcluiClick(); ++exclui; }

    // Activation and focus are needed because the tests send shortcut keys to the grid, and Qt
    // resolves shortcuts for the active window. A failed ASSERT leaves only this helper: the grid
    // is then not focused and the calling test goes on.
    void showActive()
    {
        show();
        activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
        grid->setFocus();
    }

    // Owned by Body() through Qt parenting. It is a different member from the inherited Grid,
    // which the print test sets by hand.
    widgets::DBGrid *grid = nullptr;
    int novo = 0;
    int altera = 0;
    int exclui = 0;

protected:
    void retranslateUi() override
    {
        // The base call writes the captions of the current language. The fixed title is then set
        // again, so it reads the same after every switch.
        TF_EntryGrid5::retranslateUi();
        setWindowTitle(QStringLiteral("Empresas"));
    }
};

class EntryGrid : public basetest::DatabaseTest
{
protected:
    // Collects the message boxes raised during a test, so a test can demand silence with
    // boxes.shown.empty() or count the errors.
    basetest::Boxes boxes;
};

// Closes any modal window that shows up (a failure) once the loop turns.
void failOnModal()
{
    // The zero timer fires only when an event loop runs, either the loop of a modal dialog or a
    // processEvents() call. It must therefore be queued before the key that might open the dialog.
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "unexpected modal window " << modal->metaObject()->className();
            // Ending the dialog lets its nested exec() return, so an unexpected window shows up as
            // a failure instead of hanging the run.
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->done(0);
        }
    });
}

} // namespace

TEST_F(EntryGrid, PermissionFlagsFromTheServerDecideNewAndDelete)
{
    struct Case
    {
        QString noInsert, noUpdate, noDelete;
        bool novo, exclui;
    };
    // a flag denies only when it is exactly 1; NO_UPDATE does not matter to a list
    const Case cases[] = {
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), false, false},
        {{}, {}, {}, true, true},
        {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2"), true, true},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), true, true},
        {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), true, false},
        {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), false, true},
    };
    // One window serves all the cases, so the second case, with no flags, also proves that buttons
    // disabled by the first one are enabled again.
    CompanyList list;
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("flags %1/%2/%3").arg(c.noInsert, c.noUpdate, c.noDelete).toStdString());
        // The flags have to be in place before the window is shown, and the hide() at the end of
        // the loop makes the next showActive() a real new showing that reads them again.
        setFlags(c.noInsert, c.noUpdate, c.noDelete);
        list.showActive(); // the flags are read each time the list is shown
        // Rows must be present, because an empty list disables its record buttons for a different
        // reason and would blur what the flags do.
        ASSERT_GT(list.MainTable.recordCount(), 0);

        EXPECT_EQ(list.B_Novo()->isEnabled(), c.novo);
        EXPECT_EQ(list.Novo1()->isEnabled(), c.novo);
        EXPECT_EQ(list.B_Exclui()->isEnabled(), c.exclui);
        EXPECT_EQ(list.Exclui1()->isEnabled(), c.exclui);
        // Altera stays enabled in the cases where NO_UPDATE is 1, the first and the fourth.
        EXPECT_TRUE(list.B_Altera()->isEnabled());
        EXPECT_TRUE(list.Altera1()->isEnabled());

        list.novo = list.exclui = list.altera = 0;
        // Insert, Ctrl+Delete and Alt+Enter are sent to the grid and must end in the same handlers
        // as the buttons. With flags 0/0/1 the counters become novo 1, exclui 0 and altera 1.
        QTest::keyClick(list.grid, Qt::Key_Insert);
        QTest::keyClick(list.grid, Qt::Key_Delete, Qt::ControlModifier);
        QTest::keyClick(list.grid, Qt::Key_Return, Qt::AltModifier);
        EXPECT_EQ(list.novo, c.novo ? 1 : 0);
        EXPECT_EQ(list.exclui, c.exclui ? 1 : 0);
        EXPECT_EQ(list.altera, 1);
        list.hide();
    }
    // A denied key is ignored without a message, and the base handlers that did run ask nothing
    // either.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(EntryGrid, AnEmptyListDisablesItsVisibleRecordButtonsUntilARowArrives)
{
    // No row has a code below 0, so the result is empty but still has its fields, which lets the
    // test append a row later.
    CompanyList list({QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA < 0")});
    // This has to happen before the window is shown, since the button rules run when the table
    // opens.
    list.B_Exclui()->hide(); // a hidden button keeps whatever state it has
    list.showActive();

    EXPECT_TRUE(list.B_Novo()->isEnabled());
    EXPECT_FALSE(list.B_Altera()->isEnabled());
    EXPECT_FALSE(list.B_Print()->isEnabled());
    EXPECT_FALSE(list.Altera1()->isEnabled());
    EXPECT_FALSE(list.Imprime1()->isEnabled());
    EXPECT_TRUE(list.Exclui1()->isEnabled()); // follows the hidden button, still enabled
    EXPECT_TRUE(list.Filtro1()->isEnabled());
    EXPECT_TRUE(list.Sair1()->isEnabled());

    // The record count goes from 0 to 1 without a reopen, so the buttons can only come back
    // through the rules that run after the post.
    list.MainTable.append();
    list.MainTable.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setValue(99);
    list.MainTable.post(); // after a post the rules run again

    EXPECT_TRUE(list.B_Altera()->isEnabled());
    EXPECT_TRUE(list.B_Print()->isEnabled());
    EXPECT_TRUE(list.Altera1()->isEnabled());
    EXPECT_TRUE(list.Imprime1()->isEnabled());
}

TEST_F(EntryGrid, TitleClicksRewriteOnlyTheOrderPartAndReopen)
{
    const QString base = QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA");
    CompanyList list({base});
    list.showActive();
    // The expected name is ordered by the database itself, so the test depends neither on
    // particular demo data nor on how the server collates names.
    const QString firstByName = db.scalar(QStringLiteral("select razao_social from korva_fis.empresa order by razao_social limit 1"));

    // The signal is emitted directly, which checks the slot without needing the pixel position of
    // a title. Index 1 becomes the quoted field name "RAZAO_SOCIAL".
    emit list.grid->titleClicked(1);
    EXPECT_EQ(list.MainTable.sql(), QStringList({base, WhereMarker, OrderByMarker, QStringLiteral("ORDER BY \"RAZAO_SOCIAL\"")}));
    ASSERT_TRUE(list.MainTable.isOpen());
    // The comparison needs the first row, and nothing here relies on where the reopened cursor
    // stands.
    list.MainTable.first();
    EXPECT_EQ(list.MainTable.fieldByName(QStringLiteral("RAZAO_SOCIAL"))->asString(), firstByName);

    // The second click replaces the previous ORDER BY line: the list still has four entries, not
    // five or more.
    emit list.grid->titleClicked(0);
    EXPECT_EQ(list.MainTable.sql(), QStringList({base, WhereMarker, OrderByMarker, QStringLiteral("ORDER BY \"CODIGO_EMPRESA\"")}));
    EXPECT_TRUE(list.MainTable.isOpen());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(EntryGrid, TitleClickAddsNoSecondWhereMarkerAndKeepsParameters)
{
    // The text already has its WHERE marker and a condition below it, so a click may only add the
    // two order lines at the end, after the condition.
    const QStringList text = {QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA"), WhereMarker,
                              QStringLiteral("WHERE CODIGO_EMPRESA >= :MINIMO")};
    CompanyList list(text);
    // The value must be set before showActive(), because showing the window opens the query.
    list.MainTable.paramByName(QStringLiteral("MINIMO")).setValue(2);
    list.showActive();
    const int rows = list.MainTable.recordCount();

    emit list.grid->titleClicked(1);

    EXPECT_EQ(list.MainTable.sql(), text + QStringList({OrderByMarker, QStringLiteral("ORDER BY \"RAZAO_SOCIAL\"")}));
    // An equal row count shows that the reopened query still applies the condition; the parameter
    // check below shows that the value 2 survived the change of the SQL text.
    EXPECT_EQ(list.MainTable.recordCount(), rows);
    EXPECT_EQ(list.MainTable.paramByName(QStringLiteral("MINIMO")).value().toInt(), 2);
}

TEST_F(EntryGrid, ATextWithItsOwnOrderByFailsToReopenAndTheCursorComesBack)
{
    // The base text has no marker, so its ORDER BY 1 counts as part of the fixed text. The click
    // appends a second ORDER BY after it, and the server refuses a statement with two.
    const QString base = QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA ORDER BY 1");
    CompanyList list({base});
    list.showActive();

    emit list.grid->titleClicked(1);

    EXPECT_EQ(boxes.count(widgets::MessageService::Kind::Error), 1);
    // The rewritten text stays in place after the failure and the table stays closed: nothing
    // falls back to the old statement.
    EXPECT_EQ(list.MainTable.sql().last(), QStringLiteral("ORDER BY \"RAZAO_SOCIAL\""));
    EXPECT_FALSE(list.MainTable.isOpen());
    // The override cursor must be taken off on the failing path too, or the whole application
    // would keep it after the error.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EntryGrid, HeaderClicksOfATableViewSortByTheFocusedColumnAscendingThenDescending)
{
    CompanyList list;
    auto *view = new widgets::GridTableView(list.Body());
    list.Body()->layout()->addWidget(view);
    // The view and the plain grid share one data source, so a reopen caused by a click on either
    // refreshes both.
    view->setDataSource(&list.DS_MainTable);
    widgets::GridColumn *code = view->addColumn(QStringLiteral("Código"), QStringLiteral("CODIGO_EMPRESA"));
    widgets::GridColumn *name = view->addColumn(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"));
    // The constructor binds only the plain grid, so the view needs its own binding before its
    // header signals have any effect.
    list.bindHeaderClick(view);
    list.showActive();
    view->setFocusedColumn(name);

    emit view->headerClicked(code); // the clicked column does not matter
    // mid(2) drops the SELECT and FROM lines and leaves the two markers and the ORDER BY line.
    EXPECT_EQ(list.MainTable.sql().mid(2), QStringList({WhereMarker, OrderByMarker, QStringLiteral("ORDER BY \"RAZAO_SOCIAL\" ASC")}));
    EXPECT_EQ(name->sortIndicator(), widgets::GridColumn::SortOrder::Ascending);

    // The same focused column again turns ASC into DESC, in the same last line and without a
    // second WHERE marker.
    emit view->headerClicked(code);
    EXPECT_EQ(list.MainTable.sql().last(), QStringLiteral("ORDER BY \"RAZAO_SOCIAL\" DESC"));
    EXPECT_EQ(list.MainTable.sql().count(WhereMarker), 1);
    EXPECT_TRUE(list.MainTable.isOpen());
    list.MainTable.first();
    EXPECT_EQ(list.MainTable.fieldByName(QStringLiteral("RAZAO_SOCIAL"))->asString(),
              db.scalar(QStringLiteral("select razao_social from korva_fis.empresa order by razao_social desc limit 1")));
}

TEST_F(EntryGrid, CtrlFFiltersEvenWithTheButtonHiddenAndTheCriteriaAreRemembered)
{
    CompanyList list;
    // Only the button is hidden. The menu item Filtro1 stays enabled, and that is what decides
    // whether the key works, as the end of this test shows.
    list.B_Filtro()->hide();
    list.showActive();
    // An existing code makes the equality filter return exactly one row whatever the demo data
    // holds.
    const QString code = db.scalar(QStringLiteral("select min(codigo_empresa) from korva_fis.empresa"));

    // The steps are registered before the key is sent, because the key press does not return until
    // the modal dialog has ended.
    basetest::onModal({[&](QWidget *modal) {
        auto *dialog = qobject_cast<framework::TF_FiltroGlobal2 *>(modal);
        ASSERT_NE(dialog, nullptr);
        // The list exposes the dialog through this pointer while it is open; after the filter the
        // pointer is null again.
        EXPECT_EQ(list.F_FiltroGlobal2, dialog);
        data::Query &criteria = dialog->Q_Criterio;
        criteria.append();
        criteria.fieldByName(QStringLiteral("CONECTOR"))->setValue(QStringLiteral("E"));
        criteria.fieldByName(QStringLiteral("CAMPO"))->setValue(QStringLiteral("CODIGO_EMPRESA"));
        criteria.fieldByName(QStringLiteral("OPERADOR"))->setValue(QStringLiteral("IGUAL"));
        criteria.fieldByName(QStringLiteral("VALOR1"))->setValue(code);
        criteria.post();
        dialog->B_OK1Click();
    }});
    QTest::keyClick(list.grid, Qt::Key_F, Qt::ControlModifier);

    EXPECT_TRUE(list.F_FiltroGlobal2.isNull()); // released after the filter
    EXPECT_EQ(list.MainTable.recordCount(), 1);
    // The criterion was entered in the dialog's own Q_Criterio. The list must hold a copy in
    // Q_Criterio_Filtro2, since the dialog is gone by now.
    ASSERT_EQ(list.Q_Criterio_Filtro2.recordCount(), 1);

    // the next filter starts from the remembered criteria
    basetest::onModal({[&](QWidget *modal) {
        auto *dialog = qobject_cast<framework::TF_FiltroGlobal2 *>(modal);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->Q_Criterio.recordCount(), 1);
        dialog->Q_Criterio.first();
        // The value is trimmed so that padding in the stored text does not matter.
        EXPECT_EQ(dialog->Q_Criterio.fieldByName(QStringLiteral("VALOR1"))->asString().trimmed(), code);
        dialog->B_Cancela1Click();
    }});
    list.Filtro1Click();
    EXPECT_EQ(list.Q_Criterio_Filtro2.recordCount(), 1); // a cancelled filter changes nothing
    EXPECT_EQ(list.MainTable.recordCount(), 1);

    // closing the window forgets them
    list.close();
    list.showActive();
    EXPECT_EQ(list.Q_Criterio_Filtro2.recordCount(), 0);

    // a screen that disables the menu item has no Ctrl+F
    list.Filtro1()->setEnabled(false);
    // Queued before the key, so that a dialog opened by mistake is reported and closed.
    failOnModal();
    QTest::keyClick(list.grid, Qt::Key_F, Qt::ControlModifier);
    // If no dialog opened, no event loop has run yet; this turn lets the queued check fire before
    // the test ends.
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(EntryGrid, PrintPreviewsTheGridAsAListingAndDoesNothingWithoutOne)
{
    QStringList titles;
    // The hook receives the finished report in place of the preview, so each print adds one title
    // and no window blocks the test.
    framework::TF_Relatorio_Default5::setPreviewHook([&](framework::TF_Relatorio_Default5 &report) {
        titles << report.title();
    });
    // The hook is static and holds a reference to the local titles. The guard clears it on every
    // way out, including a failed ASSERT, so no later test calls into a dead variable.
    const auto restore = qScopeGuard([] { framework::TF_Relatorio_Default5::setPreviewHook({}); });

    CompanyList list;
    list.showActive();
    QTest::keyClick(list.grid, Qt::Key_P, Qt::ControlModifier);
    list.B_Print()->click();
    EXPECT_TRUE(titles.isEmpty());

    // Grid tells the list what to print. While it was unset, both the key and the button did
    // nothing.
    list.Grid = list.grid;
    QTest::keyClick(list.grid, Qt::Key_P, Qt::ControlModifier);
    // The title joins IDS_0 and the window title: "Listagem " and "Empresas" give "Listagem
    // Empresas". The single entry also confirms that the two earlier attempts added none.
    EXPECT_EQ(titles, QStringList({QStringLiteral("Listagem Empresas")}));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(EntryGrid, CaptionsFollowTheLanguageOfTheOpenWindow)
{
    frame::LanguageDispatcher dispatcher;
    widgets::Retranslator retranslator;
    // Attached before the list exists. The declaration order also means that the list is destroyed
    // first, then the retranslator, then the dispatcher.
    retranslator.attach(&dispatcher);
    CompanyList list;
    list.showActive();

    // A lambda, so that each call reads the captions afresh from the open window.
    auto captions = [&list] {
        return QStringList{list.B_Novo()->text(), list.B_Altera()->text(), list.B_Exclui()->text(),
                           list.B_Localiza()->text(), list.B_Filtro()->text(), list.B_Print()->text(),
                           list.B_Sair()->text(), list.IDS_0()};
    };
    const QStringList portuguese = {QStringLiteral("&Novo"), QStringLiteral("&Altera"), QStringLiteral("&Exclui"),
                                    QStringLiteral("&Localiza"), QStringLiteral("&Filtro"), QStringLiteral("&Imprime"),
                                    QStringLiteral("&Sair"), QStringLiteral("Listagem ")};
    EXPECT_EQ(captions(), portuguese);

    dispatcher.setActiveLanguage(frame::LanguageDispatcher::Spanish);
    EXPECT_EQ(captions(), QStringList({QStringLiteral("&Nuevo"), QStringLiteral("&Edita"), QStringLiteral("&Borra"),
                                       QStringLiteral("En&contra"), QStringLiteral("&Filtro"), QStringLiteral("&Imprime"),
                                       QStringLiteral("&Salir"), QStringLiteral("Listado")}));
    EXPECT_EQ(list.B_Pesquisa_Principal()->text(), QStringLiteral("&Búsqueda"));
    EXPECT_EQ(list.Novo1()->text(), QStringLiteral("&Nuevo")); // the context menu too
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Empresas"));

    dispatcher.setActiveLanguage(frame::LanguageDispatcher::English);
    EXPECT_EQ(captions(), QStringList({QStringLiteral("&New"), QStringLiteral("&Edit"), QStringLiteral("&Delete"),
                                       QStringLiteral("&Find"), QStringLiteral("&Filter"), QStringLiteral("&Print"),
                                       QStringLiteral("E&xit"), QStringLiteral("Report")}));

    // Going back must restore the texts the window started with, so the first captions serve as
    // the expected value again.
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::Portuguese);
    EXPECT_EQ(captions(), portuguese);
}

TEST_F(EntryGrid, TheEditorsQuestionsAndCaptionsAreTranslatedToo)
{
    frame::LanguageDispatcher dispatcher;
    widgets::Retranslator retranslator;
    retranslator.attach(&dispatcher);
    // The base editor is used directly and never shown, so the switch must also reach a window
    // that is not visible.
    framework::TF_DetailGrid5 editor;
    // IDS_0 and IDS_1 are the questions for deleting and for saving changed data; they are read as
    // plain strings, so no message box has to open.
    auto texts = [&editor] {
        return QStringList{editor.B_Novo()->text(), editor.B_Grava()->text(), editor.B_Sair()->text(),
                           editor.Adiciona1()->text(), editor.Exclui1()->text(), editor.IDS_0(), editor.IDS_1()};
    };
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::Spanish);
    EXPECT_EQ(texts(), QStringList({QStringLiteral("&Nuevo"), QStringLiteral("&Graba"), QStringLiteral("&Salir"),
                                    QStringLiteral("&Añade"), QStringLiteral("&Borra"),
                                    QStringLiteral("¿Desea borrar el registro?"),
                                    QStringLiteral("Datos modificados. ¿Desea grabar el registro?")}));
    EXPECT_EQ(editor.Novo1()->text(), QStringLiteral("&Nuevo"));
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::English);
    EXPECT_EQ(texts(), QStringList({QStringLiteral("&New"), QStringLiteral("&Save"), QStringLiteral("E&xit"),
                                    QStringLiteral("&Add"), QStringLiteral("&Delete"),
                                    QStringLiteral("Delete the record?"), QStringLiteral("Data changed. Save the record?")}));
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::Portuguese);
    EXPECT_EQ(editor.IDS_1(), QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    EXPECT_EQ(editor.Novo1()->text(), QStringLiteral("&Novo"));
}
