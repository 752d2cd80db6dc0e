/*
 * Supplies the captions of the order's fields, keyed by field name, by adding this screen's own to
 * those of the base class.
 */
#include "TF_OrdemTransferencia.h"

namespace transfer {

QHash<QString, QString> TF_OrdemTransferencia::legendasDosCampos() const
{
    // Starts from the inherited captions; insert replaces an existing key, so an entry below wins
    // over the base class's caption for the same field.
    QHash<QString, QString> legendas = TF_EntryGrid5::legendasDosCampos();
    // The list is not static, so tr runs at each call and the captions follow the language then in
    // use.
    const std::pair<const char *, QString> outros[] = {
        {"SITUACAO", tr("Código da Situação")},
        {"DATA_LIBERACAO_EXPEDICAO", tr("Data Liberação Expedição")},
        {"USUARIO_LIBERACAO_EXPEDICAO", tr("Usuário Liberação Expedição")},
        {"OBSERVACAO_EXPEDICAO", tr("Observação Expedição")},
        {"DATA_CANCELAMENTO", tr("Data Cancelamento")},
        {"MOTIVO_CANCELAMENTO", tr("Motivo Cancelamento")},
        {"USUARIO_CANCELAMENTO", tr("Usuário Cancelamento")},
        {"TRANSF_DATA_EMISSAO_NS", tr("Data Emissão NFe")},
        {"TRANSF_SEQ_TRANSPORTADORA", tr("Código Transportadora")},
        {"TRANSF_PLACA_VEICULO", tr("Placa")},
        {"SEQUENCIAL_NOTA_SAIDA", tr("Sequencial Nota Saída")},
        {"NOTA_SAIDA", tr("NFe")},
        {"RAZAO_TRANSPORTADORA", tr("Transportadora")},
        {"SITUACAO_ENTRADA", tr("Nota Entrada")},
        {"SITUACAO_RECEPCAO", tr("Recepção")},
        {"DATA_ABATE", tr("Data Abate")},
        {"OPERACAO", tr("Operação")},
    };
    for (const auto &[campo, legenda] : outros)
        legendas.insert(QLatin1String(campo), legenda);
    return legendas;
}

} // namespace transfer
