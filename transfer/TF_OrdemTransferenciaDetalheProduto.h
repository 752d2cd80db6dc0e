#pragma once

#include <framework/TF_DetailGrid5.h>

#include <data/Query.h>

#include <QString>

#include <memory>

class QLabel;
class QToolButton;

namespace Ui {
class TF_OrdemTransferenciaDetalheProduto;
}

namespace widgets {
class DBEdit;
class DBRadioGroup;
}

namespace transfer {

class TF_OrdemTransferenciaDetalhe;

// The dialog in which a user enters or alters one item of a transfer order:
// the product (typed, or picked with F3 or the button), the unit type, the
// quantity and the unit value. It keeps no row of its own: its controls are
// bound to the editor's item row, which it gets as MainTable from the
// editor's NovoRegistro or AlteraRegistro.
//
// Leaving the product code checks the product against the order's price
// table, the agent and the material block history, and proposes the unit
// value from the table, a released price or a promotion (the label beside
// the value says which). Saving from the product code box runs those checks
// first, and a refused product stops the save.
class TF_OrdemTransferenciaDetalheProduto : public framework::TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemTransferenciaDetalheProduto(TF_OrdemTransferenciaDetalhe *detalhe);
    ~TF_OrdemTransferenciaDetalheProduto() override;

    widgets::DBEdit *edtProduto() const;
    QToolButton *btnProduto() const;
    widgets::DBRadioGroup *rgTipoUnidadeMedida() const;
    widgets::DBEdit *edtQuantidade() const;
    widgets::DBEdit *edtValorUnitario() const;
    QLabel *lb_descricao_preco() const;

    // The product code when the user entered the code box, and when the
    // product checks last started.
    QString Old_produto;
    QString New_produto;
    // The table price of the product priced last.
    double v_preco_tabela = 0;

    data::Query Q_Linha;
    data::Query Q_LiberacaoPreco;
    data::Query Q_PromocaoLinha;
    data::Query Q_PromocaoProduto;

    // Handlers.
    virtual void edtProdutoEnter();
    virtual void edtProdutoExit();
    virtual void btnProdutoClick();
    virtual void rgTipoUnidadeMedidaClick();
    virtual void rgTipoUnidadeMedidaExit();

    // The product checks; false after the message of a refused product.
    bool validaProduto();
    double buscaPrecoProduto(const QString &codigo, double tabela);
    static double arredondaValor(double valor);
    void calculaValorTotal();

    void ExecutaOnExit() override;
    void Grava() override;

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    data::Query &item() const;
    double tabelaPreco() const;
    void aplicaUnidadePadrao(bool inserindo);
    void esquecePreco();

    TF_OrdemTransferenciaDetalhe *m_detalhe;
    std::unique_ptr<::Ui::TF_OrdemTransferenciaDetalheProduto> ui;
    bool m_produtoRecusado = false;
};

} // namespace transfer
