// The screens offer exactly what the user may do, the rights the server
// enforces: the read-only user changes nothing, a branch user changes only
// the orders leaving its companies, and an item action is enabled only where
// it does something.
#include "TransferFixture.h"

#include <widgets/DBDateEdit.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/DBMemo.h>

#include <QAction>
#include <QImage>

#include <cstdlib>

namespace {

// What the screens offer on an order.
struct Offered
{
    bool header, items, release, cancel;
};

class Rights : public TransferFixture
{
protected:
    void openAs(const char *user, int company)
    {
        PGconn *session = db.connectAs(QString::fromLatin1(user));
        PQclear(PQexec(session, QStringLiteral("select korva.pkg_korva__set_empresa(%1)").arg(company).toUtf8().constData()));
        attach(session);
        openList();
        listEveryDate();
    }

    // What the list and the editor offer on an order, the destination list
    // opened and closed once on the way.
    Offered offeredOn(int order)
    {
        Offered o{};
        EXPECT_TRUE(moveToOrder(order));
        o.cancel = list->B_Cancelar()->isEnabled();
        onOrder(order, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
            e.cmbDestino()->showPopup();
            QApplication::processEvents();
            e.cmbDestino()->hidePopup();
            QApplication::processEvents(); // the close-up runs the destination check
            e.cmbDestinoCloseUp();          // also where a read-only list does not open
            o.header = !e.cmbEmpresa()->isReadOnly();
            EXPECT_EQ(e.cmbDestino()->isReadOnly(), !o.header);
            EXPECT_EQ(e.edtDataExpedicao()->isReadOnly(), !o.header);
            EXPECT_EQ(e.editPrevisaoChegada()->isReadOnly(), !o.header);
            EXPECT_EQ(e.edtObservacaoExpedicao()->isReadOnly(), !o.header);
            EXPECT_EQ(e.B_Grava()->isEnabled(), o.header); // nothing to store where nothing may change
            o.items = e.btnAdicionaProduto()->isEnabled();
            EXPECT_EQ(e.btnAlteraProduto()->isEnabled(), o.items);
            for (QAction *entry : {e.Adiciona1(), e.Modifica1()})
                EXPECT_EQ(entry->isEnabled(), o.items) << entry->objectName().toStdString();
            o.release = e.B_LiberarExpedicao()->isEnabled();
        });
        return o;
    }
};

bool operator==(const Offered &a, const Offered &b)
{
    return a.header == b.header && a.items == b.items && a.release == b.release && a.cancel == b.cancel;
}

std::ostream &operator<<(std::ostream &os, const Offered &o)
{
    return os << "header " << o.header << ", items " << o.items << ", release " << o.release << ", cancel " << o.cancel;
}

} // namespace

TEST_F(Rights, TheScreensOfferWhatTheUserMayDo)
{
    struct Case
    {
        const char *user;
        int company, order;
        Offered offered;
    };
    const Case cases[] = {
        {"ot_admin", 1, 3, {true, true, true, true}},       // pending, 1 -> 2
        {"ot_consulta", 1, 3, {false, false, false, false}}, // reads only
        {"ot_filial", 2, 6, {true, true, true, true}},      // pending, leaving its company 2
        {"ot_filial", 2, 3, {false, false, false, false}},  // reaching its company 2
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.user) + " on order " + std::to_string(c.order));
        openAs(c.user, c.company);
        EXPECT_EQ(offeredOn(c.order), c.offered);
        list.reset();
    }
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Rights, AnItemActionIsEnabledOnlyWhereItDoesSomething)
{
    attach();
    const QString empty = db.scalar(QStringLiteral(
        "insert into korva_pcp.ordem_transferencia (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, "
        "data_embarque, operacao, situacao) values (nextval('korva_pcp.sq_ordem_transferencia'), 1, 2, current_date, "
        "'T', 'P') returning id_ordem_transferencia"));
    openList();
    listEveryDate();

    onOrder(5, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // pending, slaughter operation
        for (QAction *entry : {e.Adiciona1(), e.Modifica1(), e.Exclui1()})
            EXPECT_FALSE(entry->isEnabled()) << entry->objectName().toStdString();
    });
    onOrder(empty.toInt(), [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        EXPECT_TRUE(e.btnAdicionaProduto()->isEnabled());
        EXPECT_FALSE(e.btnExcluirProduto()->isEnabled());
        EXPECT_FALSE(e.Exclui1()->isEnabled());
    });
    // A disabled item button is drawn unlike an enabled one.
    onOrder(11, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // released
        widgets::SpeedButton *alter = e.btnAlteraProduto();
        ASSERT_FALSE(alter->isEnabled());
        const QImage disabled = alter->grab().toImage();
        alter->setEnabled(true);
        const QImage enabled = alter->grab().toImage();
        alter->setEnabled(false);
        // How far the glyph stands out from the button's face (its corner).
        auto contrast = [](const QImage &image) {
            const int face = qGray(image.pixel(1, 1));
            qint64 sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    sum += std::abs(qGray(image.pixel(x, y)) - face);
            return sum;
        };
        EXPECT_LT(contrast(disabled) * 2, contrast(enabled)); // at most half as marked
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}
