/*
 * Lets the user choose the order's destination by typing its key or by searching with F3. Both
 * ways end in cmbDestinoCloseUp, so a choice has the same consequences however it was made.
 */
#include "TF_OrdemTransferenciaDetalhe.h"
#include "ui_TF_OrdemTransferenciaDetalhe.h"

#include "Statements.h"

#include <data/Field.h>
#include <lookup/LookupDialogs.h>
#include <lookup/TF_PesquisaGlobal5.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/ErrorRouting.h>

#include <QAction>

namespace transfer {

void TF_OrdemTransferenciaDetalhe::ligaDestino()
{
    ui->cmbEmpresa->setPicksTypedKey(true);
    ui->cmbDestino->setPicksTypedKey(true);
    connect(ui->cmbDestino, &widgets::DBLookupComboBox::typedKeyPicked, this,
            [this] { widgets::ErrorRouting::guard([this] { cmbDestinoCloseUp(); }); });

    auto *pesquisa = new QAction(ui->cmbDestino);
    pesquisa->setObjectName(QStringLiteral("PesquisaDestino"));
    pesquisa->setShortcut(QKeySequence(Qt::Key_F3));
    // The shortcut answers only while cmbDestino itself has the focus, which leaves F3 free for
    // the other boxes.
    pesquisa->setShortcutContext(Qt::WidgetShortcut);
    ui->cmbDestino->addAction(pesquisa);
    connect(pesquisa, &QAction::triggered, this, [this] { widgets::ErrorRouting::guard([this] { cmbDestinoPesquisa(); }); });
}

void TF_OrdemTransferenciaDetalhe::cmbDestinoPesquisa()
{
    // The search sets the key from code, so a box the user may not change has to be respected
    // here.
    if (ui->cmbDestino->isReadOnly() || !ui->cmbDestino->isEnabled())
        return;
    const QVariant origem = MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value();
    const QVariant codigo = lookup::PesquisaGlobal5()->Open(Statements::pesquisaDestino(), 2, 1, 3, lookup::pgWordSearch,
                                                            QString(), {{QStringLiteral("CODIGO_EMPRESA"), origem}});
    // A null code means nothing was picked, and the destination stays as it was.
    if (codigo.isNull())
        return;
    ui->cmbDestino->setKeyValue(codigo);
    ui->cmbDestino->setFocus();
    cmbDestinoCloseUp();
}

} // namespace transfer
