#pragma once

#include <core/Cancelamento.h>
#include <framework/TFilter5.h>

class QLabel;
class QPlainTextEdit;

namespace transfer {

// Asks for the reason of a cancellation: "&OK" accepts a reason of at least
// ten characters once the blanks and control characters at both ends are
// left out; the reason itself is used exactly as typed.
class TF_OrdemTransferenciaCancelamento : public framework::TFilter5
{
    Q_OBJECT
public:
    explicit TF_OrdemTransferenciaCancelamento(QWidget *parent = nullptr);
    ~TF_OrdemTransferenciaCancelamento() override;

    // Which order is being cancelled (its number, bold, above the reason).
    QLabel *lblOrdem = nullptr;
    void setOrdem(const QString &ordem);
    QLabel *lblMotivoCancelamento = nullptr;
    QPlainTextEdit *edtMotivoCancelamento = nullptr;

    // The reason as typed.
    QString motivo() const;
    // The reason without blanks and control characters at both ends.
    static QString motivoSignificativo(const QString &text);
    static constexpr int TamanhoMinimoMotivo = core::Cancelamento::TamanhoMinimoMotivo;
    // What the order's MOTIVO_CANCELAMENTO column holds.
    static constexpr int TamanhoMaximoMotivo = core::Cancelamento::TamanhoMaximoMotivo;

    void SpeedButton2Click() override;

protected:
    void retranslateUi() override;

private:
    QString m_ordem;
};

} // namespace transfer
