/*
 * Checks the window that lists the changes made to a transfer order, here mostly order 3. The
 * tests change orders by SQL or through the editor and write no history rows themselves; the
 * window is then opened and its grid is read back as text, one line per row, and compared with the
 * expected lines. Who made a change matters, so some statements run under another application
 * user. The later tests open the window from the editor and check that it follows saves, closes
 * with the editor and stays available to a user who may not alter orders.
 */
#include "ItemFixture.h"

#include <transfer/TF_OrdemTransferenciaHistorico.h>

#include <frame/LanguageDispatcher.h>
#include <widgets/DataSetModel.h>
#include <widgets/GridExport.h>
#include <widgets/GridTableView.h>
#include <widgets/Retranslator.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using transfer::TF_OrdemTransferenciaHistorico;

namespace {

// Items are shown as product code and description. The code is not the key used to insert them:
// product 2 appears as 1002 and product 3 as 1003.
const QString kContrafile = QStringLiteral("1002 - CONTRAFILÉ BOVINO RESFRIADO CX 20KG");
const QString kPicanha = QStringLiteral("1003 - PICANHA BOVINA RESFRIADA CX 12KG");

// The static helpers that return SQL only build the text and leave out the final semicolon, so a
// test can join several with "; " and run them in one call, as the login or through asMaria().
class HistoryWindow : public ItemFixture
{
protected:
    // Writes as an application user other than the login.
    void asMaria(const QString &statements)
    {
        // "set local" lasts until the commit and has no effect outside a transaction, so the begin
        // must come first. Statements run afterwards count as the login's again. The window shows
        // such changes as "MARIA (postgres)", the application user followed by the login.
        db.exec(QStringLiteral("begin; set local korva.usuario_aplicacao = 'MARIA'; ") + statements + QStringLiteral("; commit"));
    }

    // The item always goes into order 3 at a price of 13.88. The caller picks the item's id, so
    // later statements can name the same row without looking it up.
    static QString insertItem(int item, int product, const char *unit, int quantity)
    {
        return QStringLiteral("insert into korva_pcp.ordem_transferencia_item (id_ordem_transferencia_item,"
                              " id_ordem_transferencia, sequencial_produto, tipo_unidade, quantidade, valor_unitario,"
                              " permite_carregar_producao_dia) values (%1, 3, %2, '%3', %4, 13.88, 'S')")
            .arg(item)
            .arg(product)
            .arg(QLatin1String(unit))
            .arg(quantity);
    }

    static QString setQuantity(int item, int quantity)
    {
        // arg() fills the lowest marker first, not the leftmost one, so the item goes to %1 in the
        // where clause although %2 stands before it.
        return QStringLiteral("update korva_pcp.ordem_transferencia_item set quantidade = %2"
                              " where id_ordem_transferencia_item = %1")
            .arg(item)
            .arg(quantity);
    }

    // The remark is placed between quotes as it is, so it must not contain a single quote.
    static QString setRemark(const char *remark)
    {
        return QStringLiteral("update korva_pcp.ordem_transferencia set observacao_expedicao = '%1'"
                              " where id_ordem_transferencia = 3")
            .arg(QLatin1String(remark));
    }

    // A date the server keeps, as the window writes it.
    QString shown(const QString &timestamp) { return db.scalar(QStringLiteral("select to_char(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(timestamp)); }
    QString historyValue(const char *column)
    {
        // max() yields one row even when nothing matches, and passes over entries whose new value
        // is null. It picks the greatest text, so it suits columns that were given one value only,
        // such as those a release fills in.
        return db.scalar(QStringLiteral("select max(valor_novo) from korva_pcp.ordem_transferencia_historico"
                                        " where id_ordem_transferencia = 3 and coluna = '%1'")
                             .arg(QLatin1String(column)));
    }

    // Every row as "user|what|item|column|previous|new", top to bottom.
    static QStringList rows(const TF_OrdemTransferenciaHistorico &w, int firstColumn = 1, int lastColumn = 6)
    {
        // Reads the grid's model, so the result reflects the filters and the language in force.
        // The default range leaves out column 0, the time of the change, and column 7, the
        // terminal, which are checked on their own.
        const widgets::DataSetModel *model = w.grdHistorico()->dataModel();
        QStringList texts;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = firstColumn; c <= lastColumn; ++c)
                cells << model->data(model->index(r, c)).toString();
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }

    static QStringList entries(const QComboBox *combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
};

} // namespace

TEST_F(HistoryWindow, ListsEveryChangeNewestFirstWithItsUserAndValues)
{
    // The changes are made in a known order, oldest first: remark, item added, quantity, release,
    // undo, item deleted, cancellation. The expected list below is the same story from the bottom
    // up.
    asMaria(setRemark("DOCA 3"));
    db.exec(insertItem(990001, 2, "P", 12) + QStringLiteral("; ") + setQuantity(990001, 15));
    db.exec(QStringLiteral("select korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia(3, 'TERM01')"));
    // The server makes up these numbers and the time during the release, so they cannot be written
    // into the test. They are read here, before the undo takes them away from the order again.
    const QString pedido = historyValue("transf_sequencial_pedido");
    const QString itemPedido = historyValue("sequencial_item_pedido");
    // The history keeps the time as text. It is cast back to a timestamp and formatted by the
    // server, to match the form the window displays.
    const QString liberada = shown(QStringLiteral("'%1'::timestamp").arg(historyValue("data_liberacao_expedicao")));
    db.exec(QStringLiteral("select korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia(3);"
                           "delete from korva_pcp.ordem_transferencia_item where id_ordem_transferencia_item = 990001;"
                           "select korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia(3, 'Cliente desistiu da transferência')"));
    // Read after the cancellation, from the order itself, which gives an independent value to
    // compare the history with.
    const QString cancelada = shown(QStringLiteral("(select data_cancelamento from korva_pcp.ordem_transferencia"
                                                   " where id_ordem_transferencia = 3)"));

    TF_OrdemTransferenciaHistorico w;
    w.mostra(3);
    // The release is stored with the user in capitals and the terminal passed to the function, so
    // it differs from the "postgres" of the user column.
    const QString releaser = QStringLiteral("POSTGRES / TERM01");
    // One action can give several rows, one for each column it changed. An added item shows its
    // quantity and unit as the new value, "12 P"; a deleted one shows the last it had as the
    // previous value, "15 P", since the quantity was raised from 12 to 15. Undoing the release
    // mirrors it, with the values moved from new to previous.
    EXPECT_EQ(rows(w), (QStringList{
                           QStringLiteral("postgres|Cancelamento||Usuário do Cancelamento||POSTGRES"),
                           QStringLiteral("postgres|Cancelamento||Motivo do Cancelamento||Cliente desistiu da transferência"),
                           QStringLiteral("postgres|Cancelamento||Data do Cancelamento||") + cancelada,
                           QStringLiteral("postgres|Cancelamento||Situação|Pendente|Cancelado"),
                           QStringLiteral("postgres|Item excluído|%1||15 P|").arg(kContrafile),
                           QStringLiteral("postgres|Liberação desfeita||Pedido de Venda|%1|").arg(pedido),
                           QStringLiteral("postgres|Liberação desfeita||Usuário da Liberação|%1|").arg(releaser),
                           QStringLiteral("postgres|Liberação desfeita||Data da Liberação|%1|").arg(liberada),
                           QStringLiteral("postgres|Liberação desfeita||Situação|Liberado Expedição|Pendente"),
                           QStringLiteral("postgres|Item alterado|%1|Item do Pedido de Venda|%2|").arg(kContrafile, itemPedido),
                           QStringLiteral("postgres|Liberação||Pedido de Venda||%1").arg(pedido),
                           QStringLiteral("postgres|Liberação||Usuário da Liberação||%1").arg(releaser),
                           QStringLiteral("postgres|Liberação||Data da Liberação||%1").arg(liberada),
                           QStringLiteral("postgres|Liberação||Situação|Pendente|Liberado Expedição"),
                           QStringLiteral("postgres|Item alterado|%1|Item do Pedido de Venda||%2").arg(kContrafile, itemPedido),
                           QStringLiteral("postgres|Item alterado|%1|Quantidade|12|15").arg(kContrafile),
                           QStringLiteral("postgres|Item incluído|%1|||12 P").arg(kContrafile),
                           QStringLiteral("MARIA (postgres)|Cabeçalho alterado||Observação da Expedição|ORDEM SEM ITENS|DOCA 3"),
                           QStringLiteral("postgres|Ordem incluída||||"),
                       }));
    // The release's own statements name its terminal.
    EXPECT_EQ(rows(w, 7, 7).mid(10, 5), QStringList(5, QStringLiteral("TERM01")));
    // The time of each change, as the session writes dates.
    EXPECT_EQ(rows(w, 0, 0).front(), cancelada);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(HistoryWindow, FiltersByItemAndByUserAndExportsWithTheFiltersNamed)
{
    db.exec(insertItem(990001, 2, "P", 12));
    // Run in one transaction as MARIA: a second item, a new quantity for the first one, and a
    // remark. With the order's creation and the first item, both by the login, that makes the five
    // rows expected below.
    asMaria(insertItem(990002, 3, "U", 5) + QStringLiteral("; ") + setQuantity(990001, 20) + QStringLiteral("; ")
            + setRemark("DOCA 3"));

    TF_OrdemTransferenciaHistorico w;
    w.mostra(3);
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(entries(w.cmbItem()),
              (QStringList{QStringLiteral("Todos os itens"), QStringLiteral("Cabeçalho da ordem"), kContrafile, kPicanha}));
    // The user filter lists the application user without the login, while the rows say "MARIA
    // (postgres)".
    EXPECT_EQ(entries(w.cmbUsuario()),
              (QStringList{QStringLiteral("Todos os usuários"), QStringLiteral("MARIA"), QStringLiteral("postgres")}));
    EXPECT_EQ(rows(w).size(), 5);

    // An empty item or user stands for the first entry of its box, the one that filters nothing.
    struct Case
    {
        QString item, user;
        QStringList rows;
    };
    // The two filters are combined. MARIA added the second item, so that item together with
    // "postgres" gives no rows. Filtering by "postgres" also leaves out MARIA's changes, although
    // they were made on the same login.
    const Case cases[] = {
        {kContrafile, {}, {QStringLiteral("MARIA (postgres)|Item alterado|%1|Quantidade|12|20").arg(kContrafile),
                           QStringLiteral("postgres|Item incluído|%1|||12 P").arg(kContrafile)}},
        {kContrafile, QStringLiteral("MARIA"), {QStringLiteral("MARIA (postgres)|Item alterado|%1|Quantidade|12|20").arg(kContrafile)}},
        {QStringLiteral("Cabeçalho da ordem"), {},
         {QStringLiteral("MARIA (postgres)|Cabeçalho alterado||Observação da Expedição|ORDEM SEM ITENS|DOCA 3"),
          QStringLiteral("postgres|Ordem incluída||||")}},
        {{}, QStringLiteral("postgres"), {QStringLiteral("postgres|Item incluído|%1|||12 P").arg(kContrafile),
                                          QStringLiteral("postgres|Ordem incluída||||")}},
        {kPicanha, QStringLiteral("postgres"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.item + QLatin1Char('/') + c.user).toStdString());
        w.cmbItem()->setCurrentIndex(c.item.isEmpty() ? 0 : w.cmbItem()->findText(c.item));
        // Both boxes are set in each case, so no filter is carried over from the case before.
        w.cmbUsuario()->setCurrentIndex(c.user.isEmpty() ? 0 : w.cmbUsuario()->findText(c.user));
        EXPECT_EQ(rows(w), c.rows);
    }

    // F5 reads again and keeps the filters.
    w.cmbItem()->setCurrentIndex(w.cmbItem()->findText(kContrafile));
    w.cmbUsuario()->setCurrentIndex(w.cmbUsuario()->findText(QStringLiteral("MARIA")));
    // Changed behind the open window's back. The new row, 20 to 25, can only appear once the
    // window reads again.
    asMaria(setQuantity(990001, 25));
    QTest::keyClick(w.grdHistorico(), Qt::Key_F5);
    EXPECT_EQ(w.cmbItem()->currentText(), kContrafile);
    // Two rows and not more: the new change passes the filters that were kept, and the login's own
    // row for this item stays hidden.
    EXPECT_EQ(rows(w), (QStringList{QStringLiteral("MARIA (postgres)|Item alterado|%1|Quantidade|20|25").arg(kContrafile),
                                    QStringLiteral("MARIA (postgres)|Item alterado|%1|Quantidade|12|20").arg(kContrafile)}));

    // The export writes the order and the filters above the rows as shown.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("historico.csv"));
    // An ASSERT, because the checks below would say nothing useful without a file.
    ASSERT_TRUE(widgets::GridExport::of(w.grdHistorico())->write(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    // The order number and both filters are expected together on the first line, above the rows.
    const QString filterLine = written.section(QLatin1Char('\n'), 0, 0);
    for (const QString &part : {QStringLiteral("Ordem de Transferência: 3"), QStringLiteral("Item: ") + kContrafile,
                                QStringLiteral("Usuário: MARIA")})
        EXPECT_TRUE(filterLine.contains(part)) << filterLine.toStdString();
    // Cells are separated by semicolons, in the order of the grid's columns. The row looked for is
    // the one F5 brought in.
    EXPECT_TRUE(written.contains(QStringLiteral("MARIA (postgres);Item alterado;%1;Quantidade;20;25").arg(kContrafile)))
        << written.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(HistoryWindow, SpeaksEnglishForEventsColumnsAndSituations)
{
    db.exec(insertItem(990001, 2, "P", 12) + QStringLiteral("; ") + setQuantity(990001, 15)
            + QStringLiteral("; delete from korva_pcp.ordem_transferencia_item where id_ordem_transferencia_item = 990001;")
            + QStringLiteral("select korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia(3, 'Cliente desistiu da transferência')"));
    widgets::Retranslator retranslator;
    retranslator.attach(&frame::DataModule_Library->siLangDispatcher_Main);
    // The language is switched before the window is created, so the window has to come up in
    // English from the start.
    frame::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(frame::LanguageDispatcher::English);

    TF_OrdemTransferenciaHistorico w;
    w.mostra(3);
    // Starts at column 2, leaving out the user, who is the same in each row here.
    const QStringList shown = rows(w, 2, 6);
    // The cancellation comes first with four rows: user, reason, date and status. mid(3) skips the
    // first three, so the comparison begins at the status; the first row is checked separately
    // below.
    EXPECT_EQ(shown.mid(3), (QStringList{
                                QStringLiteral("Cancellation||Status|Pending|Cancelled"),
                                QStringLiteral("Item deleted|%1||15 P|").arg(kContrafile),
                                QStringLiteral("Item changed|%1|Quantity|12|15").arg(kContrafile),
                                QStringLiteral("Item added|%1|||12 P").arg(kContrafile),
                                QStringLiteral("Order created||||"),
                            }));
    EXPECT_EQ(shown.front(), QStringLiteral("Cancellation||Cancelled By||POSTGRES"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("History of Transfer Order 3"));
    EXPECT_EQ(w.grdHistorico()->column(2)->caption(), QStringLiteral("Event"));
    // Only the two fixed entries are compared, as the items that follow are named by their product
    // data.
    EXPECT_EQ(entries(w.cmbItem()).mid(0, 2), (QStringList{QStringLiteral("All items"), QStringLiteral("Order header")}));
    EXPECT_EQ(w.cmbUsuario()->itemText(0), QStringLiteral("All users"));
    // The dispatcher is shared, and the other tests compare Portuguese texts, so the language must
    // be put back.
    frame::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(frame::LanguageDispatcher::Portuguese);
}

TEST_F(HistoryWindow, TheEditorOpensItBesideItselfForAStoredOrderAndItFollowsTheSaves)
{
    onNewOrder([&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        // Nothing to show while the new order is not stored.
        EXPECT_FALSE(e.B_Historico()->isEnabled());
        EXPECT_FALSE(e.Historico1()->isEnabled());
        EXPECT_EQ(e.Historico1()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        // Clicking the disabled button must open nothing, which the null pointer below confirms.
        framework::Form::performClick(e.B_Historico());
        EXPECT_EQ(e.historico(), nullptr);

        // Adding an item stores the header first, and a header is refused without a destination
        // and a shipping date, so both are filled in before the dialog opens.
        header().fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"))->setValue(3);
        header().fieldByName(QStringLiteral("DATA_EMBARQUE"))->setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
        inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
            type(d.edtProduto(), QStringLiteral("1008"));
            leave(d.edtProduto());
            type(d.edtQuantidade(), QStringLiteral("4"));
            d.B_Grava()->click();
        });
        // Storing the item has also stored the order, and that is what makes its history available
        // without reopening the editor.
        ASSERT_TRUE(e.B_Historico()->isEnabled());
        EXPECT_TRUE(e.Historico1()->isEnabled());

        e.Historico1()->trigger();
        QApplication::processEvents();
        TF_OrdemTransferenciaHistorico *w = e.historico();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        // The window must not block the editor: the item is altered below while it stays open.
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(w->parentWidget(), &e);
        EXPECT_EQ(w->ordem(), header().fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asFloat());
        // Newest first, so the item above the order also shows that the header was stored before
        // it.
        EXPECT_EQ(rows(*w, 2, 2), (QStringList{QStringLiteral("Item incluído"), QStringLiteral("Ordem incluída")}));

        // An item stored while the history is open shows in it at once.
        inItemDialog(e, e.btnAlteraProduto(), [&](Dialog &d) {
            type(d.edtQuantidade(), QStringLiteral("6"));
            d.B_Grava()->click();
        });
        // Still the same window, so it was refreshed in place and not closed and opened anew. The
        // pointer is used again below and has to be valid.
        ASSERT_EQ(e.historico(), w);
        // The product's description is read from the table, as this product has no constant above.
        // The quantity went from 4 to 6.
        EXPECT_EQ(rows(*w, 2, 6).front(), QStringLiteral("Item alterado|%1|Quantidade|4|6").arg(
                                              QStringLiteral("1008 - ") + db.scalar(QStringLiteral(
                                                  "select descricao from korva_ven.produto where codigo_produto = '1008'"))));

        // Escape closes it, and the button opens it again.
        QApplication::setActiveWindow(w);
        QTest::keyClick(w->grdHistorico(), Qt::Key_Escape);
        // Pending events are run before looking at the pointer, so that the close has taken
        // effect.
        QApplication::processEvents();
        EXPECT_EQ(e.historico(), nullptr);
        // Opened once more so that a history window is still there when the editor closes; the
        // check after the lambda depends on it.
        e.B_Historico()->click();
        ASSERT_NE(e.historico(), nullptr);
    });
    // It closes with the editor.
    QApplication::processEvents();
    EXPECT_EQ(editor().historico(), nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// Reading the history is not a change: a user who may not alter orders sees
// the editor read-only and still opens it.
TEST_F(HistoryWindow, AUserWhoMayNotAlterOrdersStillOpensIt)
{
    // Marks the login as a user who may not alter data. If the user already exists only no_update
    // is changed, and the other columns keep their values.
    db.exec(QStringLiteral("INSERT INTO korva.usuario (login, nome, no_update, todas_empresas) VALUES (session_user, 'TESTE', 1, 1)"
                           " ON CONFLICT (login) DO UPDATE SET no_update = 1"));
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        // These two checks show that the restriction is really in force. Without them the test
        // would also pass for a user with full rights.
        EXPECT_FALSE(e.B_Grava()->isEnabled());
        EXPECT_FALSE(e.B_LiberarExpedicao()->isEnabled());
        ASSERT_TRUE(e.B_Historico()->isEnabled());
        EXPECT_TRUE(e.Historico1()->isEnabled());
        e.B_Historico()->click();
        QApplication::processEvents();
        ASSERT_NE(e.historico(), nullptr);
        EXPECT_TRUE(e.historico()->isVisible());
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}
