#pragma once

#include "Situation.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace data {
class Params;
}

namespace core {

class Sessao;

// Where an order stands for the list's filter: its companies and shipping date.
struct OrdemNoFiltro
{
    double origem = 0;
    double destino = 0;
    QDateTime embarque; // invalid when the order has none
};

// The criteria the order list searches with, as its filter panel shows them.
struct FiltroLista
{
    // The company, as origin or destination; null for every company.
    QVariant empresa;
    // Only the orders shipped from dataInicial to dataFinal (invalid dates: not typed).
    bool periodo = false;
    QDate dataInicial;
    QDate dataFinal;
    // The situations the list filters by, in the order of their boxes, and
    // whether each is shown.
    std::vector<std::pair<Situation, bool>> situacoes;

    // The warning the search stops with for this period; empty when it can
    // be searched.
    QString recusaDoPeriodo() const;
    // The parameters of the list's statement.
    std::vector<std::pair<QString, QVariant>> parametros() const;
    // Whether a search with these parameters found what this filter shows.
    bool buscadoEm(const data::Params &params) const;

    // What widens the filter to show an order the user just changed, before
    // the order is read: its situation among the given ones shown, and a
    // period the search would refuse given up for every date.
    FiltroLista mostrando(std::initializer_list<Situation> situacoesDaOrdem) const;
    // Then, with the order read: the order's origin when the company is
    // neither of its companies, and a period stretched to its shipping day
    // (given up when it has none).
    FiltroLista mostrando(const OrdemNoFiltro &ordem) const;

    // Every date: the period box cleared, its dates with it.
    void semPeriodo();

    bool operator==(const FiltroLista &other) const = default;
};

// Reads where an order stands; nothing when it no longer exists.
std::optional<OrdemNoFiltro> localizaOrdem(const Sessao &sessao, double id);

} // namespace core
