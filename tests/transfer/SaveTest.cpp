/*
 * Drives the order list and its editor through the buttons a user clicks, then reads the stored
 * row straight from the database to see what was written. One test enters a new order that is
 * refused until its companies form an accepted pair; the others let a second session alter an
 * order between loading and writing it. Each editor step is armed with whileModal before the click
 * that opens the window, so its body runs inside that click and captured values are ready when the
 * click returns.
 */
#include "TransferFixture.h"

#include <core/Texts.h>

#include <data/Messages.h>
#include <widgets/DBMemo.h>
#include <widgets/DBText.h>
#include <widgets/SpeedButton.h>

#include <QDateTime>

namespace {

class HeaderSave : public TransferFixture
{
protected:
    void SetUp() override
    {
        attach();
        openList();
    }

    // Accepts an SQL expression over the order's row as well as a plain column, such as situacao
    // || '/' || codigo_empresa. The tests expect an empty string when no row has that id.
    QString stored(const QString &column, int order)
    {
        return db.scalar(QStringLiteral("select %1 from korva_pcp.ordem_transferencia where id_ordem_transferencia = %2")
                             .arg(column)
                             .arg(order));
    }
};

} // namespace

TEST_F(HeaderSave, ANewOrderGetsItsDefaultsAndIsStoredOnceItsParametersAreSet)
{
    const QDateTime shipping(QDate::currentDate().addDays(1), QTime(0, 0));
    int id = 0;
    whileModal([&](QWidget *) {
        transfer::TF_OrdemTransferenciaDetalhe &e = editor();
        ASSERT_EQ(header().state(), data::Query::Insert);
        id = static_cast<int>(field("ID_ORDEM_TRANSFERENCIA")->asInteger());
        // The key is drawn from the sequence as soon as the insert starts, before anything is
        // stored. Nothing else inserts orders meanwhile, so last_value still equals it.
        EXPECT_EQ(QString::number(id), db.scalar(QStringLiteral("select last_value from korva_pcp.sq_ordem_transferencia")));
        EXPECT_EQ(field("SITUACAO")->asString(), QStringLiteral("P"));
        EXPECT_EQ(field("DESCRICAO_SITUACAO")->asString(), QStringLiteral("Pendente"));
        EXPECT_EQ(field("CODIGO_EMPRESA")->asInteger(), 1); // the filter's company
        EXPECT_EQ(field("SITUACAO_ENTRADA")->asString(), QStringLiteral("Aguardando Recepção"));
        EXPECT_EQ(field("SITUACAO_RECEPCAO")->asString(), QStringLiteral("Aguardando Recepção"));
        EXPECT_EQ(e.txtSituacao()->text(), QStringLiteral("Pendente"));
        EXPECT_FALSE(e.pnlDataAbate()->isVisible());
        EXPECT_TRUE(e.btnAdicionaProduto()->isEnabled());

        struct Attempt
        {
            int origin, destination; // 0: none
            Kind kind;
            QString message;
        };
        // Both attempts use origin 5. Destination 0 puts a null into the field and is answered
        // with a warning; destination 1 completes the pair, but it is not configured, so the
        // answer is an error naming both companies.
        const Attempt refused[] = {
            {5, 0, Kind::Warning, core::Texts::semParametrosTransferencia()},
            {5, 1, Kind::Error,
             QStringLiteral("ATENÇÃO! A empresa: 1 não esta parametrizada como destino da empresa origem 5. \r\n"
                            " Por favor, configure os Parâmetros de Transferência para a empresa selecionada!")},
        };
        e.edtObservacaoExpedicao()->setFocus(); // leaving the origin would check it too
        for (const Attempt &a : refused) {
            SCOPED_TRACE(a.destination);
            boxes.shown.clear();
            field("CODIGO_EMPRESA")->setValue(a.origin);
            field("CODIGO_EMPRESA_DESTINO")->setValue(a.destination ? QVariant(a.destination) : QVariant());
            e.B_Grava()->click();
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown.front().kind, a.kind);
            EXPECT_EQ(boxes.shown.front().text, a.message);
            // A refusal must leave the same editor open and the order still in Insert, because the
            // next attempt continues from there.
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(header().state(), data::Query::Insert);
        }
        // Selecting the constant 1 gives a value exactly when the row exists, so an empty result
        // shows that no refused attempt stored the order.
        EXPECT_TRUE(stored(QStringLiteral("1"), id).isEmpty());

        boxes.shown.clear();
        field("CODIGO_EMPRESA")->setValue(1);
        field("CODIGO_EMPRESA_DESTINO")->setValue(2);
        field("DATA_EMBARQUE")->setValue(shipping);
        e.edtObservacaoExpedicao()->setFocus();
        e.edtObservacaoExpedicao()->setPlainText(QStringLiteral("duas linhas\ncom acento: ação"));
        e.edtObservacaoExpedicao()->commitPending();
        e.B_Grava()->click();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_FALSE(e.isVisible());
    });
    list->B_Novo()->click();
    ASSERT_TRUE(modalRan);

    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored(QStringLiteral("situacao || '/' || codigo_empresa || '/' || codigo_empresa_destino"), id),
              QStringLiteral("P/1/2"));
    EXPECT_EQ(stored(QStringLiteral("observacao_expedicao"), id), QStringLiteral("duas linhas\ncom acento: ação"));
    // The new order stays in the list as the editor left it.
    ASSERT_TRUE(moveToOrder(id));
    EXPECT_EQ(header().state(), data::Query::Browse);
    EXPECT_FALSE(header().updatesPending());
}

// Another session changes or deletes the order while this one edits it: the
// save is refused with the data layer's message, nothing is written, and the
// editor keeps what the user typed.
TEST_F(HeaderSave, AnOrderChangedByAnotherSessionIsNotOverwritten)
{
    struct Case
    {
        const char *name;
        const char *otherSession;
        const char *after; // the stored order afterwards ("" when gone)
    };
    // The order number replaces %1. Cancelling changes the situation but not the remark set by the
    // reset, hence C/ORDEM SEM ITENS. The delete has to come last: the reset is an update and
    // cannot bring the row back.
    const Case cases[] = {
        {"cancelled", "select korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia(%1, 'Cancelada em outra estação')",
         "C/ORDEM SEM ITENS"},
        {"edited", "update korva_pcp.ordem_transferencia set observacao_expedicao = 'OUTRA ESTAÇÃO' where id_ordem_transferencia = %1",
         "P/OUTRA ESTAÇÃO"},
        {"deleted", "delete from korva_pcp.ordem_transferencia where id_ordem_transferencia = %1", ""},
    };
    PGconn *other = db.connectAs({});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        const int order = 3; // pending, without items; pending again for each case
        db.exec(QStringLiteral("update korva_pcp.ordem_transferencia set situacao = 'P', observacao_expedicao = 'ORDEM SEM ITENS'"
                               " where id_ordem_transferencia = 3"));
        // Searching again loads the reset row. Otherwise the list could still hold the previous
        // case's values, and the save might be refused for that difference instead of this case's
        // change.
        list->B_Localiza()->click();
        ASSERT_TRUE(moveToOrder(order));

        const QString typed = QStringLiteral("digitado nesta estação");
        whileModal([&](QWidget *) {
            transfer::TF_OrdemTransferenciaDetalhe &e = editor();
            e.edtObservacaoExpedicao()->setFocus();
            e.edtObservacaoExpedicao()->setPlainText(typed);
            e.edtObservacaoExpedicao()->commitPending();

            // Runs after the editor has loaded the order but before the save, and commits by
            // itself because no transaction is open on this connection.
            PGresult *r = PQexec(other, QString::fromLatin1(c.otherSession).arg(order).toUtf8().constData());
            ASSERT_NE(PQresultStatus(r), PGRES_FATAL_ERROR) << PQerrorMessage(other);
            PQclear(r);

            e.B_Grava()->click();
            EXPECT_EQ(errors, QStringList{data::Messages::recordChangedByOthers()});
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(header().state(), data::Query::Edit);
            EXPECT_EQ(field("OBSERVACAO_EXPEDICAO")->asString(), typed);
            EXPECT_EQ(e.edtObservacaoExpedicao()->toPlainText(), typed);
        });
        list->B_Altera()->click();
        ASSERT_TRUE(modalRan);
        // By now whileModal has closed the editor and declined to save, so the row shows what the
        // other session left.
        EXPECT_EQ(stored(QStringLiteral("situacao || '/' || observacao_expedicao"), order), QString::fromLatin1(c.after));
    }
}

TEST_F(HeaderSave, AnOrderReleasedByAnotherSessionIsNotDeleted)
{
    ASSERT_TRUE(moveToOrder(1)); // pending in this list
    PGconn *other = db.connectAs({});
    PGresult *r = PQexec(other, "select korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia(1, 'OUTRA')");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(other);
    PQclear(r);

    // Without a prepared Yes the confirmation would be declined and the delete never tried, so no
    // refusal could be observed.
    boxes.answers = {QMessageBox::Yes};
    list->B_Exclui()->click();
    EXPECT_EQ(errors, QStringList{data::Messages::recordChangedByOthers()});
    EXPECT_EQ(stored(QStringLiteral("situacao"), 1), QStringLiteral("L"));
    EXPECT_TRUE(listedIds().contains(1));
}
