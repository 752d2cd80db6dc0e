/*
 * Drives the error dialog F_Erro and the list window for refused on-line accounting with real
 * server errors and with made-up texts. An error reaches F_Erro by way of a screen action or a
 * direct Translate() call; text with the marker CTB_ONLINE goes to the list window, other text to
 * the dialog. Modal windows block their caller, so a test first registers a callback with
 * onNextModal(), copies what it sees there into locals and checks them afterwards. The fixture's
 * modals and boxes tell which windows and message boxes appeared.
 */
#include "ErrorsFixture.h"

#include <errors/TF_ProcessarContabilizacaoInconsistencia.h>

#include <data/Abort.h>
#include <widgets/GridTableView.h>

#include <QAction>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

using errors::F_Erro;

TEST_F(ErrorsTest, ServerErrorOfAScreenActionShowsTheServerWording)
{
    QString shown, clipboard;
    bool closedByEnter = false;
    // Registered before the click, because the click does not return until the dialog is closed.
    // The callback reads the dialog while it is open, then closes it with Enter.
    onNextModal([&](QWidget *) {
        shown = F_Erro->Memo1()->toPlainText();
        F_Erro->Copiarinformaestcnicas1()->trigger();
        clipboard = QGuiApplication::clipboard()->text();
        QTest::keyClick(F_Erro->Memo1(), Qt::Key_Return);
        closedByEnter = !F_Erro->isVisible();
    });

    QPushButton button;
    // The failing statement runs inside a slot of a real click, so the error takes the path of an
    // action started by the user.
    QObject::connect(&button, &QPushButton::clicked, [] {
        screenAction({QStringLiteral("insert into korva_ven.produto (sequencial_produto, codigo_produto, descricao)"),
                      QStringLiteral("values (1, '9999', 'DUPLICADO')")});
    });
    QTest::mouseClick(&button, Qt::LeftButton);

    const QString wording = QStringLiteral("Registro já cadastrado. Não é permitido gravar dois registros com a mesma chave.");
    EXPECT_EQ(modals, QStringList{QStringLiteral("F_Erro")});
    EXPECT_EQ(shown, wording);
    EXPECT_TRUE(F_Erro->sMensagemTecnica.contains(QLatin1String("duplicate key value"))) << F_Erro->sMensagemTecnica.toStdString();
    // The copied text holds both wordings, each under its own heading, so the technical message
    // gets out although the dialog shows just the translated one.
    EXPECT_EQ(clipboard, QStringLiteral("****** Mensagem Exibida ******\n") + wording + QStringLiteral("\n\n")
                             + QStringLiteral("****** Mensagem Técnica ******\n") + F_Erro->sMensagemTecnica
                             + QLatin1Char('\n'));
    EXPECT_TRUE(closedByEnter);
}

TEST_F(ErrorsTest, FailingTranslationShowsTheRawText)
{
    // Without this function the translation itself fails, and the dialog falls back to the text as
    // it came, with the ERROR prefix and the CONTEXT line still in it.
    db.exec(QStringLiteral("drop function korva.pkg_erro__mensagem_erro(text)"));
    const QString raw = QStringLiteral("ERROR:  Algo falhou.\nCONTEXT:  PL/pgSQL function x line 1 at RAISE");
    QString shown;
    onNextModal([&](QWidget *) { shown = F_Erro->Memo1()->toPlainText(); });
    F_Erro->Translate(raw);
    EXPECT_EQ(shown, raw);
    EXPECT_EQ(F_Erro->sMensagemTecnica, raw);
}

TEST_F(ErrorsTest, LowerCaseMarkerIsTranslatedLikeAnyOtherError)
{
    QString shown;
    onNextModal([&](QWidget *) { shown = F_Erro->Memo1()->toPlainText(); });
    // The marker is matched by case. In lower case the text takes the ordinary way, which strips
    // the ERROR prefix and opens F_Erro instead of the list.
    F_Erro->Translate(QStringLiteral("ERROR:  ctb_online: recusado"));
    EXPECT_EQ(modals, QStringList{QStringLiteral("F_Erro")});
    EXPECT_EQ(shown, QStringLiteral("ctb_online: recusado"));
    EXPECT_EQ(inconsistencies(), 0);
}

TEST_F(ErrorsTest, OnlineAccountingRefusalShowsTheInconsistenciesAndClearsThem)
{
    // A value to recognise later: the accounting branch must leave the technical message of the
    // previous error as it was.
    F_Erro->sMensagemTecnica = QStringLiteral("anterior");
    int rows = -1, stored = -1;
    QString footer;
    onNextModal([&](QWidget *) {
        auto *form = errors::F_ProcessarContabilizacaoInconsistencia;
        // A failed ASSERT returns from this callback alone, not from the test. The counters then
        // keep their -1, and the checks after the action fail too.
        ASSERT_NE(form, nullptr);
        rows = form->Q_Inconsistencia->recordCount();
        footer = form->grdInconsistencia()->footerText(form->grdInconsistencia()->column(0));
        // Counted while the window is open, when the rows must still be stored; the count after
        // closing has to be 0.
        stored = inconsistencies();
        QTest::keyClick(form->grdInconsistencia(), Qt::Key_Escape);
    });
    // Releasing pending order 4 (a product without an accounting account, a
    // company that posts on-line) fails with the marker.
    screenAction({QStringLiteral("BEGIN KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.liberar_ordem_transferencia(:ID, :TERMINAL); END;")},
                 {{QStringLiteral("ID"), 4}, {QStringLiteral("TERMINAL"), QStringLiteral("TESTE")}});

    EXPECT_EQ(modals, QStringList{QStringLiteral("F_ProcessarContabilizacaoInconsistencia")});
    EXPECT_GT(rows, 0);
    EXPECT_EQ(stored, rows);
    EXPECT_TRUE(footer.contains(QString::number(rows))) << footer.toStdString();
    EXPECT_EQ(inconsistencies(), 0);
    EXPECT_EQ(errors::F_ProcessarContabilizacaoInconsistencia, nullptr);
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("anterior"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ErrorsTest, OnlineAccountingRefusalWithoutInconsistenciesIsStillSaid)
{
    // Gives an account to the products that lack one, so there is nothing to list. The refusal
    // must then appear as a plain message box, without the ERROR prefix.
    db.exec(QStringLiteral("update korva_ven.produto set conta_contabil = '1.1.01' where conta_contabil is null or conta_contabil = ''"));
    onNextModal([](QWidget *) {});
    F_Erro->Translate(QStringLiteral("ERROR:  CTB_ONLINE: Inconsistências na contabilização on-line da Ordem de Transferência 4."));
    // Handles pending events first, so that a window still waiting to open would be noticed by the
    // next check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(modals.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().kind, widgets::MessageService::Kind::Error);
    EXPECT_EQ(boxes.shown.front().text, QStringLiteral("CTB_ONLINE: Inconsistências na contabilização on-line da Ordem de Transferência 4."));
    EXPECT_EQ(inconsistencies(), 0);
}

TEST_F(ErrorsTest, FailureInsideTheAccountingBranchIsShownPlainlyAndStillClears)
{
    // The list window cannot read the company name any more.
    db.exec(QStringLiteral("alter table korva_fis.empresa rename to empresa_fora"));
    onNextModal([](QWidget *) {});
    F_Erro->Translate(QStringLiteral("CTB_ONLINE: recusado"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(modals.isEmpty());
    // Has to stop the test when no box was shown, because front() on an empty container is
    // undefined.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().kind, widgets::MessageService::Kind::Error);
    EXPECT_TRUE(boxes.shown.front().text.contains(QLatin1String("empresa"))) << boxes.shown.front().text.toStdString();
    EXPECT_EQ(inconsistencies(), 0);
    EXPECT_EQ(errors::F_ProcessarContabilizacaoInconsistencia, nullptr);
}

TEST_F(ErrorsTest, SilentAbortShowsNothing)
{
    onNextModal([](QWidget *) {});
    // Abort must stay silent by both routes: the general error routing and a direct call to the
    // dialog.
    widgets::ErrorRouting::handle(std::make_exception_ptr(data::Abort()));
    F_Erro->Translate(std::make_exception_ptr(data::Abort()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(modals.isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ErrorsTest, AServerTextOfSeveralLinesIsLaidOutLineByLine)
{
    db.exec(QStringLiteral("drop function korva.pkg_erro__mensagem_erro(text)")); // the raw text is shown
    // Mixes a tab, a CR LF and a final line feed. The memo drops all three and shows three clean
    // lines, while the technical text keeps them.
    const QString raw = QStringLiteral("server closed the connection unexpectedly\n"
                                       "\tThis probably means the server terminated abnormally\r\n"
                                       "\tbefore or while processing the request.\n");
    QString shown;
    QList<QRectF> lines;
    int scrolled = -1;
    onNextModal([&](QWidget *) {
        shown = F_Erro->Memo1()->toPlainText();
        QPlainTextEdit *memo = F_Erro->Memo1();
        // Measures each line while the dialog is open and laid out. cursorRect() is relative to
        // the visible area, so a first line scrolled out of view would have a negative top.
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
            QTextCursor start(b);
            lines << QRectF(memo->cursorRect(start)); // where the line starts, in the visible area
        }
        scrolled = memo->verticalScrollBar()->value();
    });
    F_Erro->Translate(raw);
    EXPECT_EQ(shown, QStringLiteral("server closed the connection unexpectedly\n"
                                    "This probably means the server terminated abnormally\n"
                                    "before or while processing the request."));
    EXPECT_EQ(F_Erro->sMensagemTecnica, raw); // the technical text stays as it came
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(scrolled, 0);
    EXPECT_GE(lines.first().top(), 0.0);
    // A line may start no higher than the bottom of the one before; otherwise the two would be
    // drawn over each other.
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_GE(lines.at(i).top(), lines.at(i - 1).bottom()) << i;
}
