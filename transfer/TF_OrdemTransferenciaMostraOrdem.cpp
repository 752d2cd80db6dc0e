#include "TF_OrdemTransferencia.h"

#include "ScreenSupport.h"
#include "Statements.h"

#include <data/Field.h>
#include <widgets/DBDateEdit.h>
#include <widgets/DBLookupComboBox.h>

#include <QCheckBox>
#include <QDateTime>

namespace transfer {

bool TF_OrdemTransferencia::mostraOrdem(double id, std::initializer_list<Situation> situacoes)
{
    for (const Situation situacao : situacoes) {
        if (QCheckBox *caixa = caixaSituacao(situacao))
            caixa->setChecked(true);
    }
    // A period the search would refuse gives way to every date.
    if (!recusaDoPeriodo().isEmpty())
        chkPeriodo->setChecked(false);

    const QString chave = QStringLiteral("ID_ORDEM_TRANSFERENCIA");
    if (MainTable.isOpen() && filtroBuscado()
        && MainTable.refreshRow({id}) == data::Query::RowRefresh::Updated) {
        // Usually the current row already: no scan of the rows held.
        return MainTable.fieldByName(chave)->asFloat() == id || MainTable.locate(chave, {id});
    }
    return buscaOrdem(id);
}

bool TF_OrdemTransferencia::buscaOrdem(double id)
{
    const auto ordem = novaConsulta(Statements::filtroOrdem());
    ordem->paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA")).setValue(id);
    ordem->open();
    if (ordem->isEmpty())
        return false;
    const double origem = numero(*ordem, QStringLiteral("CODIGO_EMPRESA"));
    const double destino = numero(*ordem, QStringLiteral("CODIGO_EMPRESA_DESTINO"));
    const double empresa = cmbEmpresa->keyValue().toDouble();
    if (empresa > 0 && empresa != origem && empresa != destino)
        cmbEmpresa->setKeyValue(origem);
    const QDateTime embarque = ordem->fieldByName(QStringLiteral("DATA_EMBARQUE"))->asDateTime();
    if (chkPeriodo->isChecked()) {
        if (!embarque.isValid()) {
            chkPeriodo->setChecked(false);
        } else {
            const QDate dia = embarque.date();
            edtDataInicial->setDate(std::min(dia, edtDataInicial->date()));
            edtDataFinal->setDate(std::max(dia, edtDataFinal->date()));
        }
    }
    B_LocalizaClick();
    return MainTable.locate(QStringLiteral("ID_ORDEM_TRANSFERENCIA"), {id});
}

} // namespace transfer
