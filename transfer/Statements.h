#pragma once

#include <data/NamedStatement.h>

#include <QStringList>

#include <vector>

namespace transfer {

// The SQL texts of the transfer-order screens, line by line, in the dialect
// the data layer translates. Parameters are bound by name.
class Statements
{
public:
    // List screen.
    static const QStringList &empresasFiltro();
    static const QStringList &ordens();
    static const QStringList &insereOrdem();
    static const QStringList &alteraOrdem();
    static const QStringList &excluiOrdem();
    // The stored header of one order, locked until the transaction ends.
    static const QStringList &ordemGravada();

    // Editor.
    static const QStringList &empresasOrigem();
    static const QStringList &empresasDestino();
    // The destination lookup (F3): the same companies, by name, with their codes.
    static QString pesquisaDestino();
    static const QStringList &diasTransito();
    static const QStringList &parametrosEmpresa();
    static const QStringList &parametrosEmpresaDestino();
    static const QStringList &itens();
    static const QStringList &insereItem();
    static const QStringList &alteraItem();
    static const QStringList &excluiItem();
    // Whether the server keeps an order waiting for price approval.
    static const QStringList &aprovacaoOrdem();

    // History window.
    // The order's changes, newest first; a null item or user shows them all,
    // item 0 the header's changes.
    static const QStringList &historico();
    // The items and the users the order's history names, for its filters.
    static const QStringList &historicoFiltros();


    // Every statement above, with the keys asked of the sequences, by name.
    static const std::vector<data::NamedStatement> &all();
};

} // namespace transfer
