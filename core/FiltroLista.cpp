/*
 * Turns the list's filter into query parameters and adjusts it so that a given order is shown.
 * parametros is the one place that maps the filter to values, and buscadoEm compares against it to
 * tell whether a query ran with this same filter. The two mostrando overloads return widened
 * copies and leave the original untouched; localizaOrdem reads from the server the order data that
 * one of them needs.
 */
#include "FiltroLista.h"

#include "Sessao.h"
#include "Statements.h"
#include "Texts.h"

#include <data/Field.h>
#include <data/Params.h>
#include <data/Query.h>

#include <algorithm>

namespace core {

namespace {

QVariant diaInteiro(const QDate &day)
{
    return day.isValid() ? QVariant(QDateTime(day, QTime(0, 0))) : QVariant();
}

QVariant sinalizador(bool on)
{
    return QVariant(on ? 1.0 : 0.0);
}

bool vazio(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

} // namespace

// Gives the text of the first problem found, or an empty one when the period is usable or switched
// off. Equal dates pass, as a period of one day.
QString FiltroLista::recusaDoPeriodo() const
{
    if (!periodo)
        return {};
    if (!dataInicial.isValid())
        return Texts::informeDataInicial();
    if (!dataFinal.isValid())
        return Texts::informeDataFinal();
    if (dataFinal < dataInicial)
        return Texts::periodoInvalido();
    return {};
}

std::vector<std::pair<QString, QVariant>> FiltroLista::parametros() const
{
    std::vector<std::pair<QString, QVariant>> params = {
        {QStringLiteral("CODIGO_EMPRESA"), vazio(empresa) ? QVariant() : QVariant(empresa.toDouble())},
        {QStringLiteral("PERIODO"), sinalizador(periodo)},
        {QStringLiteral("DATA_INICIAL"), diaInteiro(dataInicial)},
        {QStringLiteral("DATA_FINAL"), diaInteiro(dataFinal)},
    };
    for (const auto &[situacao, mostrada] : situacoes)
        params.emplace_back(situacao.filterParameter(), sinalizador(mostrada));
    return params;
}

// A parameter the query lacks counts as a difference, so the answer is then false.
bool FiltroLista::buscadoEm(const data::Params &params) const
{
    const auto esperados = parametros();
    return std::all_of(esperados.begin(), esperados.end(), [&params](const auto &param) {
        const data::Param *buscado = params.findByName(param.first);
        return buscado && buscado->value() == param.second;
    });
}

FiltroLista FiltroLista::mostrando(std::initializer_list<Situation> situacoesDaOrdem) const
{
    FiltroLista filtro = *this;
    for (auto &[situacao, mostrada] : filtro.situacoes)
        if (std::find(situacoesDaOrdem.begin(), situacoesDaOrdem.end(), situacao) != situacoesDaOrdem.end())
            mostrada = true;
    // Asking the original is enough, since the copy's period is still the same. A period that
    // would be refused is dropped.
    if (!recusaDoPeriodo().isEmpty())
        filtro.semPeriodo();
    return filtro;
}

FiltroLista FiltroLista::mostrando(const OrdemNoFiltro &ordem) const
{
    FiltroLista filtro = *this;
    const double codigo = empresa.toDouble();
    // A company of 0 or none is left alone. With company 3 and an order from 1 to 2, the filter
    // moves to 1; with company 2 it stays.
    if (codigo > 0 && codigo != ordem.origem && codigo != ordem.destino)
        filtro.empresa = ordem.origem;
    if (filtro.periodo) {
        if (!ordem.embarque.isValid()) {
            filtro.semPeriodo();
        } else {
            // The period only grows: 10 to 20 March with shipping on the 25th becomes 10 to 25
            // March.
            const QDate dia = ordem.embarque.date();
            filtro.dataInicial = std::min(dia, dataInicial);
            filtro.dataFinal = std::max(dia, dataFinal);
        }
    }
    return filtro;
}

// Clears the dates along with the flag, so that parametros sends them as null.
void FiltroLista::semPeriodo()
{
    periodo = false;
    dataInicial = dataFinal = QDate();
}

std::optional<OrdemNoFiltro> localizaOrdem(const Sessao &sessao, double id)
{
    const auto ordem = sessao.consulta(Statements::filtroOrdem());
    ordem->paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA")).setValue(id);
    ordem->open();
    if (ordem->isEmpty())
        return std::nullopt;
    return OrdemNoFiltro{ordem->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat(),
                         ordem->fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"))->asFloat(),
                         ordem->fieldByName(QStringLiteral("DATA_EMBARQUE"))->asDateTime()};
}

} // namespace core
