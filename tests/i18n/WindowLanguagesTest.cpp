/*
 * Opens the module's windows one after another on demo data, changes the language while each is
 * open and looks for Portuguese that stays behind. The fixture sets the dispatcher's language,
 * lets pending events run, and compares snapshots of the window with the catalogue of that
 * language. Names from the demo data are collected beforehand, since they keep their spelling
 * whatever the language. A second test opens the criteria dialog through the list's filter button
 * and checks the field captions it offers.
 */
#include "UiTexts.h"

#include <ItemFixture.h>

#include <errors/ErrorHandler.h>
#include <errors/TF_Erro.h>
#include <errors/TF_ProcessarContabilizacaoInconsistencia.h>
#include <framework/TF_FiltroGlobal2.h>
#include <lookup/TF_PesquisaGlobal.h>
#include <lookup/TF_PesquisaGlobal2.h>
#include <lookup/TF_PesquisaGlobal5.h>
#include <lookup/TF_PesquisaGlobal5Report.h>
#include <transfer/TF_OrdemTransferenciaCancelamento.h>
#include <transfer/TF_OrdemTransferenciaHistorico.h>
#include <widgets/Retranslator.h>

#include <QComboBox>
#include <QPlainTextEdit>

using frame::LanguageDispatcher;

namespace {

class WindowLanguages : public ItemFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the queries below need the fixture's db. TearDown
        // goes the other way round and frees the error dialog before the base cleans up.
        ItemFixture::SetUp();
        errors::CreateErrorDialog();
        retranslator.attach(&frame::DataModule_Library->siLangDispatcher_Main);
        for (const char *table : {"korva_fis.empresa", "korva_ven.transportadora"})
            allowDataWords(QStringLiteral("select string_agg(razao_social, ' ') from ") + QString::fromLatin1(table));
        allowDataWords(QStringLiteral("select string_agg(descricao, ' ') from korva_ven.produto"));
    }

    void TearDown() override
    {
        errors::FreeErrorDialog();
        ItemFixture::TearDown();
    }

    // Names from the demo data may be written with Portuguese letters.
    void allowDataWords(const QString &select)
    {
        // Only the words that portugueseLeft could object to are kept, found with the same
        // function it uses, so both sides cut a name in the same way.
        for (const QString &w : uitexts::portugueseWords(db.scalar(select)))
            allowedWords.insert(w);
    }

    void setLanguage(int language)
    {
        frame::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(language);
        // Qt posts its language change events to the top-level windows, so without this the caller
        // could read texts of the previous language.
        QApplication::processEvents();
    }

    // Reads the open window in Portuguese, switches it to Spanish and to
    // English, and back: nothing Portuguese is left in the other languages and
    // the Portuguese texts come back unchanged.
    void checkLanguages(QWidget *window)
    {
        setLanguage(LanguageDispatcher::Portuguese);
        const uitexts::Snapshot portuguese = uitexts::read(window);
        // A nearly empty snapshot would let the checks below pass without having compared
        // anything.
        EXPECT_GT(portuguese.size(), 2);
        for (int language : {LanguageDispatcher::Spanish, LanguageDispatcher::English}) {
            setLanguage(language);
            const QString file = QStringLiteral(OT_TRANSLATIONS_DIR "/ot_%1.ts")
                                     .arg(LanguageDispatcher::localeName(language));
            const QStringList left = uitexts::portugueseLeft(portuguese, uitexts::read(window),
                                                             uitexts::load(file), allowedWords);
            EXPECT_TRUE(left.isEmpty()) << LanguageDispatcher::languageName(language).toStdString() << ":\n"
                                        << left.join(QLatin1Char('\n')).toStdString();
        }
        setLanguage(LanguageDispatcher::Portuguese);
        const uitexts::Snapshot again = uitexts::read(window);
        // value() gives an empty text for a key that has gone. Stored texts are never blank, so a
        // caption that vanished on the way back fails here too.
        for (auto it = portuguese.cbegin(); it != portuguese.cend(); ++it)
            EXPECT_EQ(again.value(it.key()).text, it->text) << it.key().toStdString();
    }

    int firstOrder(const QString &condition)
    {
        // The lowest id gives the same order on each run over the same data. The condition is
        // appended after "and", so one that contains "or" needs its own brackets. A result that is
        // no number becomes 0.
        return db.scalar(QStringLiteral("select min(id_ordem_transferencia) from korva_pcp.ordem_transferencia"
                                        " where (codigo_empresa = 1 or codigo_empresa_destino = 1) and ")
                         + condition)
            .toInt();
    }

    // Runs check on a window shown without its own event loop.
    static void shown(QWidget *window, const std::function<void(QWidget *)> &check)
    {
        // show() returns at once, so the events are run by hand before the texts are read. The
        // window is only hidden afterwards, because its lifetime is the caller's: some are local
        // to a case, while F_Erro is shared.
        window->show();
        QApplication::processEvents();
        check(window);
        window->hide();
    }

    widgets::Retranslator retranslator;
    QSet<QString> allowedWords;
};

} // namespace

TEST_F(WindowLanguages, NoWindowKeepsPortugueseInSpanishOrEnglish)
{
    using Check = std::function<void(QWidget *)>;
    // open brings up its window, calls check while the window exists, and cleans up when check
    // returns. Windows that live only within a scope or a callback can so share one test body.
    struct Case
    {
        const char *window;
        std::function<void(const Check &)> open;
    };
    const Case cases[] = {
        {"transfer-order list", [&](const Check &check) { check(list.get()); }},
        {"editor of a received order (reception data)",
         [&](const Check &check) { onOrder(firstOrder(QStringLiteral("situacao = 'R'")), [&](auto &e) { check(&e); }); }},
        {"editor of a pending order with items",
         [&](const Check &check) {
             // The subquery names the outer table in full because firstOrder gives it no alias.
             onOrder(firstOrder(QStringLiteral("situacao = 'P' and exists (select 1 from korva_pcp.ordem_transferencia_item i"
                                               " where i.id_ordem_transferencia = ordem_transferencia.id_ordem_transferencia)")),
                     [&](auto &e) { check(&e); });
         }},
        {"item dialog",
         [&](const Check &check) {
             // The item dialog has the editor as its parent, so it must be built and shown inside
             // the callback, while the editor exists.
             onOrder(firstOrder(QStringLiteral("situacao = 'P'")), [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
                 Dialog item(&e);
                 shown(&item, check);
             });
         }},
        {"cancellation",
         [&](const Check &check) {
             transfer::TF_OrdemTransferenciaCancelamento dialog(list.get());
             shown(&dialog, check);
         }},
        {"order history",
         [&](const Check &check) {
             // an item added, changed and released, the release undone, the item deleted
             db.exec(QStringLiteral(
                 "insert into korva_pcp.ordem_transferencia_item (id_ordem_transferencia_item, id_ordem_transferencia,"
                 " sequencial_produto, tipo_unidade, quantidade, valor_unitario, permite_carregar_producao_dia)"
                 " values (990001, 3, 2, 'P', 12, 13.88, 'S');"
                 "update korva_pcp.ordem_transferencia_item set quantidade = 15 where id_ordem_transferencia_item = 990001;"
                 "select korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia(3, 'TERM01');"
                 "select korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia(3);"
                 "delete from korva_pcp.ordem_transferencia_item where id_ordem_transferencia_item = 990001"));
             transfer::TF_OrdemTransferenciaHistorico history(list.get());
             // This must be the order that the statements above worked on, since their steps
             // supply the history entries whose wording is checked.
             history.mostra(3);
             shown(&history, check);
         }},
        {"criteria dialog",
         [&](const Check &check) {
             framework::TF_FiltroGlobal2 dialog(list.get());
             dialog.Q_Criterio.append(); // a row: its connector and operator lists show
             shown(&dialog, check);
         }},
        // the lookup dialogs as made at start-up, before a search fills them
        {"word search", [&](const Check &check) { check(lookup::F_PesquisaGlobal); }},
        {"word search 2", [&](const Check &check) { check(lookup::F_PesquisaGlobal2); }},
        {"product lookup", [&](const Check &check) { check(lookup::F_PesquisaGlobal5); }},
        {"multi-select lookup", [&](const Check &check) { check(lookup::F_PesquisaGlobal5Report); }},
        {"error dialog", [&](const Check &check) { shown(errors::F_Erro, check); }},
        {"accounting inconsistencies",
         [&](const Check &check) {
             errors::TF_ProcessarContabilizacaoInconsistencia form;
             shown(&form, check);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        // Without this flag, a case whose open never calls check would pass without a single text
        // having been read.
        bool checked = false;
        c.open([&](QWidget *window) {
            checked = true;
            checkLanguages(window);
        });
        EXPECT_TRUE(checked);
    }
    // Here errors is the fixture's list of messages, while errors:: elsewhere is the namespace:
    // the lookup of a name before :: passes over variables.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// The criteria dialog names the list's fields as the screens call them, in
// the session's language, and its connectors fit their list.
TEST_F(WindowLanguages, TheCriteriaDialogOffersTheListsFieldsByTheirCaptions)
{
    for (int language : {LanguageDispatcher::Spanish, LanguageDispatcher::English}) {
        SCOPED_TRACE(LanguageDispatcher::languageName(language).toStdString());
        // The language is set before the dialog is opened, so this covers a dialog created in that
        // language and not one switched while open.
        setLanguage(language);
        QStringList offered;
        // The callback has to be in place before B_FiltroClick, which opens the dialog and returns
        // after it closes. It therefore ends by clicking Cancel, and what it learns leaves through
        // offered.
        whileModal([&](QWidget *window) {
            auto *dialog = qobject_cast<framework::TF_FiltroGlobal2 *>(window);
            ASSERT_NE(dialog, nullptr);
            for (int i = 0; i < dialog->DBComboBox1()->count(); ++i)
                offered << dialog->DBComboBox1()->itemText(i);
            // The connector's words fit their list ("AND"), and the field's
            // list follows it.
            QComboBox *conector = dialog->DBComboBox3();
            EXPECT_GE(conector->width(), conector->sizeHint().width());
            EXPECT_GT(dialog->DBComboBox1()->x(), conector->x() + conector->width());
            dialog->B_Cancela()->click();
        });
        list->B_FiltroClick();
        // If the callback did not run, offered is empty and the checks below would say nothing
        // useful, so the test stops here.
        ASSERT_TRUE(modalRan);
        // One caption is expected for each field of the list's table, so a field left out or
        // offered twice shows up in the count.
        ASSERT_EQ(offered.size(), list->MainTable.fieldCount());
        for (int i = 0; i < list->MainTable.fieldCount(); ++i) {
            const QString name = list->MainTable.field(i)->name();
            // The comparison ignores case, so a field whose caption is just its column name in
            // other capitals fails as well.
            EXPECT_FALSE(offered.contains(name, Qt::CaseInsensitive)) << name.toStdString();
        }
        // An underscore is a second sign of a raw column name, as in codigo_empresa, and catches
        // names that are not among the table's fields.
        for (const QString &caption : offered)
            EXPECT_FALSE(caption.contains(QLatin1Char('_'))) << caption.toStdString();
    }
    // The dispatcher is reached through a global, so Portuguese is put back as checkLanguages does
    // after each window.
    setLanguage(LanguageDispatcher::Portuguese);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}
