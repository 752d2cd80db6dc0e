#pragma once

#include "TransferFixture.h"

#include <transfer/TF_OrdemTransferenciaDetalheProduto.h>

#include <lookup/LookupDialogs.h>
#include <widgets/DBEdit.h>
#include <widgets/DBRadioGroup.h>

#include <QLineEdit>
#include <QTest>

// The list open on every date, the lookup dialogs made as at start-up, and
// helpers that type into the item dialog as a user does.
class ItemFixture : public TransferFixture
{
protected:
    using Dialog = transfer::TF_OrdemTransferenciaDetalheProduto;

    void SetUp() override
    {
        attach();
        lookup::CreateLookupDialogs();
        openList();
        listEveryDate();
    }

    void TearDown() override { lookup::FreeLookupDialogs(); }

    // Types into a box that got the focus, replacing its text.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Leaves a control with Tab.
    static void leave(QWidget *control)
    {
        QTest::keyClick(control, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // Runs body in the item dialog that a click of the button opens.
    void inItemDialog(transfer::TF_OrdemTransferenciaDetalhe &e, QAbstractButton *button,
                      const std::function<void(Dialog &)> &body)
    {
        whileDialog(&e, [&](QDialog *d) { body(*static_cast<Dialog *>(d)); });
        button->click();
        ASSERT_TRUE(dialogRan);
    }

    // The stored items of an order: "code:unit type:quantity:unit value", by code.
    QString storedItems(int order)
    {
        return db.scalar(QStringLiteral(
                             "select string_agg(p.codigo_produto || ':' || it.tipo_unidade || ':' || it.quantidade::float8"
                             " || ':' || it.valor_unitario::float8, ';' order by p.codigo_produto)"
                             " from korva_pcp.ordem_transferencia_item it"
                             " join korva_ven.produto p on p.sequencial_produto = it.sequencial_produto"
                             " where it.id_ordem_transferencia = %1")
                             .arg(order));
    }

    data::Field *itemField(transfer::TF_OrdemTransferenciaDetalhe &e, const char *name)
    {
        return e.Q_OrdemTransferenciaItem.fieldByName(QString::fromLatin1(name));
    }
};
