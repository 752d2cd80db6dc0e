#include "TF_OrdemTransferenciaDetalhe.h"

#include "TF_OrdemTransferencia.h"
#include "TF_OrdemTransferenciaDetalheProduto.h"
#include "Texts.h"

#include <core/AlteracoesOrdens.h>
#include <data/Field.h>
#include <framework/PendingEdit.h>
#include <widgets/ErrorRouting.h>
#include <widgets/StandardIcon.h>

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace transfer {

// Another session changed the order this editor shows. Without typing of
// the user's, the editor reads the order again; with typing, it keeps it and
// says who changed what and that saving will be refused, offering to read
// the order again.
void TF_OrdemTransferenciaDetalhe::alteradaPorOutro(const core::AlteracaoOrdem &alteracao)
{
    if (!MainTable || !MainTable->isOpen())
        return;
    if (!temDigitacao()) {
        releOrdem();
        return;
    }
    // Items are stored one by one, apart from the header: other users' item
    // changes are read without touching the header's typing, which they do
    // not make the save refuse.
    if (alteracao.eventos == QStringList{QStringLiteral("itens")} && !m_detalheProduto) {
        reabreItens();
        return;
    }
    mostraAvisoAlteracao(alteracao);
}

// The editor writes some fields back as it shows them: what counts is a
// value that differs from the one read.
bool TF_OrdemTransferenciaDetalhe::temDigitacao()
{
    if (m_detalheProduto || MainTable->state() == data::Query::Insert || MainTable->updatesPending())
        return true;
    // Text still in the focused box is typing too; text it cannot take (a
    // date half typed) certainly is.
    try {
        framework::PendingEdit::commit(focusWidget());
    } catch (...) {
        return true;
    }
    if (MainTable->state() != data::Query::Edit)
        return false;
    for (int i = 0; i < MainTable->fieldCount(); ++i) {
        const data::Field *campo = MainTable->field(i);
        if (campo->value() != campo->oldValue())
            return true;
    }
    return false;
}

void TF_OrdemTransferenciaDetalhe::releOrdem()
{
    if (m_pnlAlteracao)
        m_pnlAlteracao->hide();
    if (MainTable->state() != data::Query::Browse)
        MainTable->cancel();
    if (MainTable->updatesPending())
        MainTable->cancelUpdates();
    atualizaListaEEditor({});
    if (isVisible())
        reabreItens();
}

void TF_OrdemTransferenciaDetalhe::mostraAvisoAlteracao(const core::AlteracaoOrdem &alteracao)
{
    if (!m_pnlAlteracao) {
        m_pnlAlteracao = new QWidget(Body());
        m_pnlAlteracao->setObjectName(QStringLiteral("pnlAlteracao"));
        m_pnlAlteracao->setAutoFillBackground(true);
        m_pnlAlteracao->setBackgroundRole(QPalette::ToolTipBase);
        auto *layout = new QHBoxLayout(m_pnlAlteracao);
        layout->setContentsMargins(6, 2, 2, 2);
        m_lblAlteracao = new QLabel(m_pnlAlteracao);
        m_lblAlteracao->setObjectName(QStringLiteral("lblAlteracao"));
        m_lblAlteracao->setForegroundRole(QPalette::ToolTipText);
        m_lblAlteracao->setTextFormat(Qt::PlainText);
        m_lblAlteracao->setWordWrap(true);
        layout->addWidget(m_lblAlteracao, 1);
        m_btnReleOrdem = new QToolButton(m_pnlAlteracao);
        m_btnReleOrdem->setObjectName(QStringLiteral("B_ReleOrdem"));
        m_btnReleOrdem->setAutoRaise(true);
        m_btnReleOrdem->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_btnReleOrdem->setIcon(widgets::standardIcon(this, QStyle::SP_BrowserReload));
        layout->addWidget(m_btnReleOrdem);
        connect(m_btnReleOrdem, &QToolButton::clicked, this, [this] {
            widgets::ErrorRouting::guard([this] { releOrdem(); });
        });
        if (auto *body = qobject_cast<QBoxLayout *>(Body()->layout()))
            body->insertWidget(0, m_pnlAlteracao);
    }
    m_avisoAlteracao = alteracao;
    traduzAvisoAlteracao();
    m_pnlAlteracao->show();
}

void TF_OrdemTransferenciaDetalhe::traduzAvisoAlteracao()
{
    if (!m_pnlAlteracao)
        return;
    m_lblAlteracao->setText(Texts::alteradaPorOutro(core::AlteracoesOrdens::descricao(m_avisoAlteracao)));
    m_btnReleOrdem->setText(Texts::releOrdem());
    m_btnReleOrdem->setToolTip(Texts::releOrdemDica());
}

QWidget *TF_OrdemTransferenciaDetalhe::pnlAlteracao() const
{
    return m_pnlAlteracao;
}

} // namespace transfer
