#pragma once

#include <data/Query.h>

class QWidget;

namespace transfer {

class TF_OrdemTransferenciaDetalhe;

// The checks every save of an order item passes before it is stored:
// quantity and unit value, the product still acceptable (in the price
// table, released for sale, sold by the agent, material not blocked), its
// net weight, no other item of the order with the same product, and the
// minimum and maximum prices of the order's price table.
//
// A refusal shows a warning, puts the focus on the field in error when the
// item dialog is open, and throws data::Abort: the row stays in insert or
// edit and nothing is stored.
class ItemValidation
{
public:
    explicit ItemValidation(TF_OrdemTransferenciaDetalhe &editor);

    // The item query's before-post event.
    void Q_OrdemTransferenciaItemBeforePost(data::Query &item);

    // Whether the price rules apply (configuration UTILIZA_TABELA_PRECO = 1).
    bool utilizaTabelaPreco() const;
    // Refuses a unit value above the maximum (or above the released price);
    // accepts it with a message when the order category sends the order for
    // approval.
    void validaPrecoMaximo(double unitario, double liberado, double maximo);
    static double arredonda4(double valor);

    data::Query Q_PPL_TABELA_PRECO;
    data::Query Q_Categoria;

private:
    [[noreturn]] void recusa(const QString &texto, QWidget *foco = nullptr);
    void verificaProduto(const data::Query &item);
    void copiaDadosProduto(data::Query &item);
    void lePrecos(const data::Query &item);
    void verificaDuplicado(const data::Query &item);
    void verificaPrecoMinimo(const data::Query &item);
    QWidget *campoProduto() const;
    // The window the messages belong to: the item dialog while it is open.
    QWidget *janela() const;

    TF_OrdemTransferenciaDetalhe &m_editor;
};

} // namespace transfer
