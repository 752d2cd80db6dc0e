#include "ItemFixture.h"

#include <core/Texts.h>
#include <transfer/Texts.h>
#include <widgets/DBMemo.h>

using transfer::Texts;

namespace {

// While any box of the module is up, the module's server session is not
// idle in a transaction: it holds no lock and no snapshot while the user reads.
class OpenTransaction : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        watcher = db.connectAs({});
        boxes.whileShown = [this](const Message &m) { seen << sessionState() + QStringLiteral(" | ") + m.text; };
    }

    // The module's session as the server sees it.
    QString sessionState()
    {
        const QByteArray pid = QByteArray::number(PQbackendPID(db.connection()));
        const char *values[] = {pid.constData()};
        PGresult *r = PQexecParams(watcher, "select state from pg_stat_activity where pid = $1", 1, nullptr, values,
                                   nullptr, nullptr, 0);
        const QString state = PQntuples(r) == 1 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QStringLiteral("?");
        PQclear(r);
        return state;
    }

    void expectEveryBoxSeenIdle(const QStringList &texts)
    {
        QStringList expected;
        for (const QString &t : texts)
            expected << QStringLiteral("idle | ") + t;
        EXPECT_EQ(seen, expected);
        seen.clear();
    }

    PGconn *watcher = nullptr;
    QStringList seen; // "state | text" of each box
};

} // namespace

TEST_F(OpenTransaction, NoBoxOfTheEditorWaitsInsideATransaction)
{
    onOrder(1, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // pending, three items
        // The item checks refuse while the save is under way.
        inItemDialog(e, e.btnAlteraProduto(), [&](Dialog &d) {
            type(d.edtQuantidade(), QStringLiteral("0"));
            d.B_Grava()->click();
        });
        expectEveryBoxSeenIdle({core::Texts::quantidadeInvalida()});

        boxes.answers.push_back(QMessageBox::No);
        e.btnExcluirProduto()->click();
        boxes.answers.push_back(QMessageBox::No);
        e.B_LiberarExpedicao()->click(); // the header is saved before the question
        expectEveryBoxSeenIdle({QStringLiteral("Deseja excluir registro?"), core::Texts::perguntaLiberar(QStringLiteral("1"))});
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    // The header's own checks refuse before its save begins.
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        field("DATA_EMBARQUE")->clear();
        e.edtObservacaoExpedicao()->setFocus();
        e.B_Grava()->click();
        expectEveryBoxSeenIdle({Texts::informeDataEmbarque()});
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(OpenTransaction, AListStillReadingItsRowsReadsTheRestBeforeABox)
{
    db.exec(QStringLiteral(
        "insert into korva_pcp.ordem_transferencia (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino,"
        " data_embarque, previsao_chegada, operacao, situacao)"
        " select nextval('korva_pcp.sq_ordem_transferencia'), 1, 2, current_date, current_date + 2, 'T', 'P'"
        " from generate_series(1, 400)"));
    list->B_Localiza()->click();
    ASSERT_TRUE(list->MainTable.isFetching()); // the first page is on screen, the rest still to come

    list->B_Exclui()->click(); // asks, or says only a pending order can be deleted
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen.front().startsWith(QLatin1String("idle | "))) << seen.front().toStdString();
    EXPECT_FALSE(list->MainTable.isFetching());
    EXPECT_GT(list->MainTable.recordCount(), 400);
}
