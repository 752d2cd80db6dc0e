#pragma once

#include <QString>

// The server objects the transfer rules and screens name to the frame's global query
// functions (the statements those functions make from them are among the
// screens' statements).
namespace core::ServerNames {

inline QString sequenciaOrdem() { return QStringLiteral("KORVA_PCP.SQ_ORDEM_TRANSFERENCIA"); }
inline QString sequenciaItem() { return QStringLiteral("KORVA_PCP.SQ_ORDEM_TRANSFERENCIA_ITEM"); }

// Columns of the configuration row.
inline QString utilizaTabelaPreco() { return QStringLiteral("UTILIZA_TABELA_PRECO"); }
inline QString calculoFaturamento() { return QStringLiteral("CALCULO_FATURAMENTO"); }

// The description of a product by its code.
inline QString tabelaProduto() { return QStringLiteral("KORVA_VEN.PRODUTO"); }
inline QString descricaoProduto() { return QStringLiteral("DESCRICAO"); }
inline QString codigoProduto() { return QStringLiteral("CODIGO_PRODUTO"); }

} // namespace core::ServerNames
