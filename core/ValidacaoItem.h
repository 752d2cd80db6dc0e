#pragma once

#include <data/Query.h>

#include <QString>

#include <functional>

namespace core {

class OrdemEmEdicao;
class Sessao;

// The checks every save of an order item passes before it is stored:
// quantity and unit value, the product still acceptable (in the price
// table, released for sale, sold by the agent, material not blocked), its
// net weight, no other item of the order with the same product, and the
// minimum and maximum prices of the order's price table.
//
// The first check that fails throws core::Recusa, naming the field at
// fault; nothing is stored. It reads the order's customer, agent and
// transfer parameters again first, and copies the product's data into the
// item.
class ValidacaoItem
{
public:
    // How prices are written in the refusals: a unit value with four
    // decimals, and the maximum as money with four decimals.
    struct Formatos
    {
        std::function<QString(double)> preco;
        std::function<QString(double)> limite;
    };

    ValidacaoItem(const Sessao &sessao, OrdemEmEdicao &ordem, const data::Query &cabecalho, Formatos formatos);

    // Checks the item; the warning the user reads when it is accepted only
    // because the order goes for approval (empty otherwise).
    QString valida(data::Query &item);

    // Refuses to delete an item of which boxes were shipped (core::Recusa).
    static void verificaExclusao(const data::Query &item);

    // Whether the price rules apply (configuration UTILIZA_TABELA_PRECO = 1).
    bool utilizaTabelaPreco() const;
    // The price table's prices for the item, as read by the last check.
    const data::Query &precos() const { return m_precos; }

private:
    void verificaProduto(const data::Query &item);
    void copiaDadosProduto(data::Query &item);
    void lePrecos(const data::Query &item);
    void verificaDuplicado(const data::Query &item);
    void verificaPrecoMinimo(const data::Query &item);
    QString validaPrecoMaximo(double unitario, double liberado, double maximo);

    const Sessao &m_sessao;
    OrdemEmEdicao &m_ordem;
    const data::Query &m_cabecalho;
    Formatos m_formatos;
    data::Query m_precos;    // Q_PPL_TABELA_PRECO
    data::Query m_categoria; // Q_Categoria
};

} // namespace core
