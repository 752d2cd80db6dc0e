/*
 * Builds the dialog that takes the cancellation reason and lets OK through only when the reason is
 * accepted. The rules for a valid reason stay in core::Cancelamento, which reports a refusal by
 * throwing; this class turns that into a warning. The order's text is kept in a member, so the
 * heading can be rebuilt whenever the texts are set again.
 */
#include "TF_OrdemTransferenciaCancelamento.h"

#include "Texts.h"

#include <core/Recusa.h>
#include <widgets/MessageService.h>
#include <widgets/TextLengthLimit.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace transfer {

TF_OrdemTransferenciaCancelamento::TF_OrdemTransferenciaCancelamento(QWidget *parent)
    : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_OrdemTransferenciaCancelamento"));

    auto *layout = new QVBoxLayout(Body());
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(3);
    lblOrdem = new QLabel(Body());
    lblOrdem->setObjectName(QStringLiteral("lblOrdem"));
    QFont bold = lblOrdem->font();
    bold.setBold(true);
    lblOrdem->setFont(bold);
    layout->addWidget(lblOrdem);
    lblMotivoCancelamento = new QLabel(Body());
    lblMotivoCancelamento->setObjectName(QStringLiteral("lblMotivoCancelamento"));
    edtMotivoCancelamento = new QPlainTextEdit(Body());
    edtMotivoCancelamento->setObjectName(QStringLiteral("edtMotivoCancelamento"));
    // Tab moves to the next control instead of entering a tab character in the reason.
    edtMotivoCancelamento->setTabChangesFocus(true);
    widgets::TextLengthLimit::apply(edtMotivoCancelamento, TamanhoMaximoMotivo);
    lblMotivoCancelamento->setBuddy(edtMotivoCancelamento);
    layout->addWidget(lblMotivoCancelamento);
    layout->addWidget(edtMotivoCancelamento, 1);
    edtMotivoCancelamento->setFocus(Qt::OtherFocusReason);

    // Must come after both labels exist, because it writes their texts.
    retranslateUi();
}

TF_OrdemTransferenciaCancelamento::~TF_OrdemTransferenciaCancelamento() = default;

void TF_OrdemTransferenciaCancelamento::retranslateUi()
{
    TFilter5::retranslateUi();
    setWindowTitle(tr("Cancelamento Ordem Transferência"));
    lblMotivoCancelamento->setText(tr("Motivo"));
    // Built from the stored order, so a call after setOrdem keeps that order in the heading.
    lblOrdem->setText(Texts::ordemCancelada(m_ordem));
}

void TF_OrdemTransferenciaCancelamento::setOrdem(const QString &ordem)
{
    m_ordem = ordem;
    lblOrdem->setText(Texts::ordemCancelada(m_ordem));
}

QString TF_OrdemTransferenciaCancelamento::motivo() const
{
    return edtMotivoCancelamento->toPlainText();
}

QString TF_OrdemTransferenciaCancelamento::motivoSignificativo(const QString &text)
{
    return core::Cancelamento::motivoSignificativo(text);
}

void TF_OrdemTransferenciaCancelamento::SpeedButton2Click()
{
    try {
        core::Cancelamento::verificaMotivo(motivo());
    } catch (const core::Recusa &recusa) {
        widgets::MessageService::warning(recusa.texto(), this);
        edtMotivoCancelamento->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Reached only when verificaMotivo did not throw; after a refusal the base handler is skipped
    // and the typed text stays for correction.
    TFilter5::SpeedButton2Click();
}

} // namespace transfer
