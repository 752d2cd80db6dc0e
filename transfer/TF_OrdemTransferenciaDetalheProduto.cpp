/*
 * Edits one item of a transfer order in a dialog: product, unit type, quantity and unit price,
 * with the total worked out from them. The boxes write straight to the editor's item row, and the
 * order's price table, representative and customer come from the editor that owns the dialog.
 * Entering the product box notes the old code; leaving it runs validaProduto, which checks the new
 * one and then fills in unit, price, total and description. A refusal is kept in
 * m_produtoRecusado, which Grava reads to stop the save.
 */
#include "TF_OrdemTransferenciaDetalheProduto.h"

#include "ItemStatements.h"
#include "ScreenSupport.h"
#include "TF_OrdemTransferenciaDetalhe.h"
#include "Texts.h"
#include "ui_TF_OrdemTransferenciaDetalheProduto.h"

#include <core/PriceRules.h>
#include <core/ServerNames.h>
#include <core/Texts.h>
#include <data/Abort.h>
#include <data/DatabaseError.h>
#include <data/Field.h>
#include <frame/GlobalFunctions.h>
#include <lookup/LookupDialogs.h>
#include <widgets/DBEdit.h>
#include <widgets/DBRadioGroup.h>
#include <widgets/DBText.h>
#include <widgets/DisplayFormat.h>
#include <widgets/ErrorRouting.h>
#include <widgets/MessageService.h>
#include <widgets/StandardIcon.h>

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include <utility>

namespace transfer {

namespace {

QString fieldName(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

TF_OrdemTransferenciaDetalheProduto::TF_OrdemTransferenciaDetalheProduto(TF_OrdemTransferenciaDetalhe *detalhe)
    : TF_DetailGrid5(detalhe)
    , m_detalhe(detalhe)
    , ui(std::make_unique<::Ui::TF_OrdemTransferenciaDetalheProduto>())
{
    setObjectName(QStringLiteral("F_OrdemTransferenciaDetalheProduto"));
    ui->setupUi(Body());

    // The boxes share the editor's data source, so typing here changes the very row the grid
    // shows, and the editor's before-post check sees it. The dialog holds no copy of its own.
    widgets::DataSource *source = &m_detalhe->DS_OrdemTransferenciaItem;
    ui->edtProduto->setDataSource(source);
    ui->txtProduto->setDataSource(source);
    ui->rgTipoUnidadeMedida->setDataSource(source);
    ui->rgTipoUnidadeMedida->setColumns(2);
    ui->edtQuantidade->setDataSource(source);
    ui->txtUnidadeMedida->setDataSource(source);
    ui->txtUnidadeMedida->setTranslatesValues(true);
    ui->edtValorUnitario->setDataSource(source);
    ui->txtValorTotal->setDataSource(source);
    ui->btnProduto->setIcon(widgets::standardIcon(this, QStyle::SP_FileDialogContentsView));

    const std::pair<data::Query *, const QStringList *> queries[] = {
        {&Q_Linha, &ItemStatements::produtoLinha()},
        {&Q_LiberacaoPreco, &ItemStatements::liberacaoPreco()},
        {&Q_PromocaoLinha, &ItemStatements::promocaoLinha()},
        {&Q_PromocaoProduto, &ItemStatements::promocaoProduto()},
    };
    // These four queries are members that are reopened for each product, so their SQL is set once
    // and only the parameters change later.
    for (const auto &[query, sql] : queries) {
        query->setDatabaseName(databaseAlias());
        query->setSql(*sql);
    }
    Q_Linha.setObjectName(QStringLiteral("Q_Linha"));
    Q_LiberacaoPreco.setObjectName(QStringLiteral("Q_LiberacaoPreco"));
    Q_PromocaoLinha.setObjectName(QStringLiteral("Q_PromocaoLinha"));
    Q_PromocaoProduto.setObjectName(QStringLiteral("Q_PromocaoProduto"));

    // Qt does not support exceptions leaving a slot, and the handlers below can throw from a query
    // or an Abort, so each one runs inside the guard.
    auto guarded = [](auto handler) {
        return [handler] { widgets::ErrorRouting::guard(handler); };
    };
    connect(ui->edtProduto, &widgets::DBEdit::focusEntered, this, guarded([this] { edtProdutoEnter(); }));
    connect(ui->edtProduto, &widgets::DBEdit::focusLeft, this, guarded([this] { edtProdutoExit(); }));
    connect(ui->btnProduto, &QToolButton::clicked, this, guarded([this] { btnProdutoClick(); }));
    auto *pesquisa = new QAction(ui->edtProduto);
    pesquisa->setObjectName(QStringLiteral("PesquisaProduto"));
    pesquisa->setShortcut(QKeySequence(Qt::Key_F3));
    // F3 searches for a product only while the product box has the focus; it takes the same path
    // as the button.
    pesquisa->setShortcutContext(Qt::WidgetShortcut);
    ui->edtProduto->addAction(pesquisa);
    connect(pesquisa, &QAction::triggered, this, guarded([this] { btnProdutoClick(); }));
    connect(ui->rgTipoUnidadeMedida, &widgets::DBRadioGroup::itemClicked, this,
            guarded([this] { rgTipoUnidadeMedidaClick(); }));
    connect(ui->rgTipoUnidadeMedida, &widgets::DBRadioGroup::focusLeft, this,
            guarded([this] { rgTipoUnidadeMedidaExit(); }));
    // Quantity and price both enter the total, so leaving either box works it out again.
    for (widgets::DBEdit *edit : {ui->edtQuantidade, ui->edtValorUnitario})
        connect(edit, &widgets::DBEdit::focusLeft, this, guarded([this] { calculaValorTotal(); }));

    // Runs before the item is applied. Nothing is read from the result: opening the statement for
    // this order is all that is wanted. The id is taken at that moment, not when the dialog is
    // made.
    BeforeApply = [this](bool) {
        const auto ordem = novaConsulta(ItemStatements::bloqueiaOrdem());
        ordem->paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA")).setValue(m_detalhe->ordem().id);
        ordem->open();
    };

    FirstTabField = ui->edtProduto;
    resize(560, 250);
    // This call fills the radio group with its two items, so it must come before the loop below,
    // which asks for their buttons. It is qualified because virtual calls do not reach further
    // derived classes from a constructor.
    TF_OrdemTransferenciaDetalheProduto::retranslateUi();
    // The unit-type buttons are made after the form: they take their place
    // between the product and the quantity.
    QWidget *previous = ui->edtProduto;
    for (int i = 0; i < ui->rgTipoUnidadeMedida->items().size(); ++i) {
        setTabOrder(previous, ui->rgTipoUnidadeMedida->button(i));
        previous = ui->rgTipoUnidadeMedida->button(i);
    }
    setTabOrder(previous, ui->edtQuantidade);
    setTabOrder(ui->edtQuantidade, ui->edtValorUnitario);
}

// Defined here because unique_ptr needs the complete Ui class to destroy it, and the header
// included above provides it.
TF_OrdemTransferenciaDetalheProduto::~TF_OrdemTransferenciaDetalheProduto() = default;

widgets::DBEdit *TF_OrdemTransferenciaDetalheProduto::edtProduto() const { return ui->edtProduto; }
QToolButton *TF_OrdemTransferenciaDetalheProduto::btnProduto() const { return ui->btnProduto; }
widgets::DBRadioGroup *TF_OrdemTransferenciaDetalheProduto::rgTipoUnidadeMedida() const { return ui->rgTipoUnidadeMedida; }
widgets::DBEdit *TF_OrdemTransferenciaDetalheProduto::edtQuantidade() const { return ui->edtQuantidade; }
widgets::DBEdit *TF_OrdemTransferenciaDetalheProduto::edtValorUnitario() const { return ui->edtValorUnitario; }
QLabel *TF_OrdemTransferenciaDetalheProduto::lb_descricao_preco() const { return ui->lb_descricao_preco; }

void TF_OrdemTransferenciaDetalheProduto::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Itens"));
    if (!ui)
        return; // the base's captions, while the base is being made
    ui->retranslateUi(Body());
    // The captions are translated but the values U and P are not: they are data, and
    // rgTipoUnidadeMedidaExit compares the row with U.
    ui->rgTipoUnidadeMedida->setItems({tr("Unidade"), tr("Quilos")}, {QStringLiteral("U"), QStringLiteral("P")});
}

// Dereferences MainTable, so the window and box handlers that may run without a table test it
// before they call this.
data::Query &TF_OrdemTransferenciaDetalheProduto::item() const
{
    return *MainTable;
}

double TF_OrdemTransferenciaDetalheProduto::tabelaPreco() const
{
    // Taken from the order's parameters, which the editor must have opened; the product search,
    // the checks and the price lookup all use this one table.
    return numero(m_detalhe->ordem().parametros, QStringLiteral("SEQUENCIAL_TABELA_PRECO_OT"));
}

// --- window events -----------------------------------------------------------

void TF_OrdemTransferenciaDetalheProduto::FormShow()
{
    TF_DetailGrid5::FormShow();
    ui->lb_descricao_preco->setText(QStringLiteral("-"));
    // The code the item had when the dialog was shown is the one validaProduto compares with,
    // until the product box is entered and notes it again.
    Old_produto = MainTable ? item().fieldByName(fieldName("CODIGO_PRODUTO"))->asString() : QString();
}

void TF_OrdemTransferenciaDetalheProduto::ExecutaOnExit()
{
    // Drops a refusal left by an earlier visit to the product box, so that only one raised from
    // here on can stop the save. Clearing it after the base call would lose a refusal raised
    // during that call.
    m_produtoRecusado = false;
    TF_DetailGrid5::ExecutaOnExit();
}

void TF_OrdemTransferenciaDetalheProduto::Grava()
{
    // The flag is read and cleared in one step: a refusal stops one save, and the next attempt is
    // judged afresh.
    if (std::exchange(m_produtoRecusado, false))
        throw data::Abort(); // the product checks refused the code being left
    try {
        TF_DetailGrid5::Grava();
    } catch (const data::DatabaseError &e) {
        // Another session stored the same product on this order meanwhile.
        if (e.sqlState() != QLatin1String("23505")
            || !e.message().contains(QLatin1String("uk_ordem_transferencia_item_produto")))
            throw;
        widgets::MessageService::warning(core::Texts::produtoDuplicado(), this);
        focaSePuder(ui->edtProduto);
        throw data::Abort();
    }
}

// --- product -----------------------------------------------------------------

void TF_OrdemTransferenciaDetalheProduto::edtProdutoEnter()
{
    if (MainTable)
        Old_produto = item().fieldByName(fieldName("CODIGO_PRODUTO"))->asString();
}

void TF_OrdemTransferenciaDetalheProduto::edtProdutoExit()
{
    // The focus has already left when this runs, so the refusal is only recorded here, and Grava
    // acts on it.
    if (MainTable && !validaProduto())
        m_produtoRecusado = true;
}

void TF_OrdemTransferenciaDetalheProduto::btnProdutoClick()
{
    if (!ui->btnProduto->isEnabled() || !MainTable)
        return;
    // Focus goes to the box first, so that edtProdutoEnter can note the old code before the search
    // replaces it.
    focaSePuder(ui->edtProduto);
    const QVariant codigo = lookup::PesquisaGlobal5()->Open(
        ItemStatements::pesquisaProduto(), 2, 1, 3, lookup::pgWordSearch, QString(),
        {{QStringLiteral("CODIGO_REPRESENTANTE"), m_detalhe->ordem().codigoRepresentante},
         {QStringLiteral("SEQUENCIAL_TABELA_PRECO"), tabelaPreco()}});
    if (codigo.isNull())
        return;
    item().fieldByName(fieldName("CODIGO_PRODUTO"))->setValue(codigo);
    ui->edtProduto->refresh();
    // The code was set from here and not typed, so it is checked at once instead of waiting for
    // the focus to leave the box.
    if (!validaProduto())
        m_produtoRecusado = true;
}

// Returns false when the code is refused, after telling the user. The checks run in a fixed order:
// price table, release for sale, representative, blocked material. The unit is filled in between
// them and the price after the last one, so a refused product never gets a price looked up.
bool TF_OrdemTransferenciaDetalheProduto::validaProduto()
{
    data::Query &row = item();
    data::Field *codigoField = row.fieldByName(fieldName("CODIGO_PRODUTO"));
    const QString codigo = codigoField->asString();
    // An empty box holds no product to check, so leaving it is not a refusal.
    if (codigo.isEmpty())
        return true;
    New_produto = codigo;
    const double tabela = tabelaPreco();
    const bool editando = row.state() == data::Query::Insert || row.state() == data::Query::Edit;
    // Tells a new choice from a mere visit to the box. With A1 noted on entry, leaving A1 keeps
    // the unit and a price already there, while leaving B2 takes both from B2.
    const bool outroProduto = Old_produto != New_produto;
    // Used by the later checks: forgets the price, warns, empties the code and returns false, so
    // that the caller can return its result directly. The text is a parameter because the reasons
    // differ.
    auto recusaLimpando = [&](const QString &texto) {
        esquecePreco();
        widgets::MessageService::warning(texto, this);
        codigoField->clear();
        ui->edtProduto->refresh();
        focaSePuder(ui->edtProduto);
        return false;
    };

    // In the order's price table, and released for sale there.
    {
        const auto q = novaConsulta(ItemStatements::produtoTabelaPreco());
        q->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo);
        q->paramByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).setValue(tabela);
        q->open();
        // A product outside the table loses its code and description. One that is in the table but
        // not released, just below, keeps its code in the box and loses only the price.
        if (q->isEmpty()) {
            esquecePreco();
            codigoField->clear();
            row.fieldByName(fieldName("DESCRICAO_PRODUTO"))->clear();
            ui->edtProduto->refresh();
            focaSePuder(ui->edtProduto);
            widgets::MessageService::warning(core::Texts::produtoForaDaTabela(), this);
            return false;
        }
        if (numero(*q, QStringLiteral("VENDA_LIBERADA")) != 1) {
            esquecePreco();
            focaSePuder(ui->edtProduto);
            widgets::MessageService::warning(core::Texts::produtoNaoLiberado(), this);
            return false;
        }
    }

    Q_Linha.close();
    Q_Linha.paramByName(QStringLiteral("codigo_produto")).setValue(codigo);
    Q_Linha.open();
    // Kept on the order object the editor holds, not in the item row.
    if (!Q_Linha.isEmpty())
        m_detalhe->ordem().sequencialLinha = numero(Q_Linha, QStringLiteral("SEQUENCIAL_LINHA"));

    // Has to come before the price: calculaValorTotal below reads the unit type and unit of
    // measure from the row, and with the old product's unit it would give a wrong total.
    if (outroProduto && editando)
        aplicaUnidadePadrao(row.state() == data::Query::Insert);

    {
        const auto q = novaConsulta(ItemStatements::produtoAgente());
        q->paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(m_detalhe->ordem().codigoRepresentante);
        q->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo);
        q->open();
        if (q->isEmpty())
            return recusaLimpando(Texts::produtoForaDoAgente());
    }
    {
        const auto q = novaConsulta(ItemStatements::produtoBloqueioMaterial());
        q->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo);
        q->open();
        // Only a row of type B refuses the product; no row, or one of another type, lets it
        // through.
        if (!q->isEmpty() && q->fieldByName(QStringLiteral("TIPO"))->asString() == QLatin1String("B"))
            return recusaLimpando(core::Texts::materialBloqueado());
    }

    // A price already in the row survives as long as the product is the same, so one typed by the
    // user is not overwritten by passing through the product box.
    if (editando && (row.fieldByName(fieldName("VALOR_UNITARIO"))->isNull() || outroProduto)) {
        row.fieldByName(fieldName("VALOR_UNITARIO"))->setValue(buscaPrecoProduto(codigo, tabela));
        calculaValorTotal();
    }
    row.fieldByName(fieldName("DESCRICAO_PRODUTO"))
        ->setValue(frame::BuscaValorCampo(core::ServerNames::tabelaProduto(), core::ServerNames::descricaoProduto(),
                                          core::ServerNames::codigoProduto(), QString(), codigo));
    return true;
}

// A new item takes the product's shipping unit type; an altered item keeps its
// unit type. Either way the unit of measure is the product's, so that the
// total is computed for the product the item now holds.
void TF_OrdemTransferenciaDetalheProduto::aplicaUnidadePadrao(bool inserindo)
{
    data::Query &row = item();
    const auto q = novaConsulta(ItemStatements::produtoUnidade());
    q->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(New_produto);
    q->open();
    if (q->isEmpty())
        return;
    if (inserindo)
        row.fieldByName(fieldName("TIPO_UNIDADE"))->setValue(q->fieldByName(QStringLiteral("TIPO_UNIDADE_EXPEDICAO"))->value());
    row.fieldByName(fieldName("CODIGO_UNIDADE_MEDIDA"))
        ->setValue(q->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->value());
    // The unit type may just have changed, so the unit description that depends on it is written
    // again.
    rgTipoUnidadeMedidaExit();
}

double TF_OrdemTransferenciaDetalheProduto::buscaPrecoProduto(const QString &codigo, double tabela)
{
    ui->lb_descricao_preco->clear();
    {
        const auto q = novaConsulta(ItemStatements::produtoPrecoTabela());
        q->paramByName(QStringLiteral("TABELA")).setValue(tabela);
        q->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo);
        q->open();
        if (!q->isEmpty())
            v_preco_tabela = numero(*q, QStringLiteral("PRECO"));
    }
    const double t = v_preco_tabela;
    const QString precoTabela = widgets::DisplayFormat::format(t, QStringLiteral("###,###,##0.00"));

    const data::Query &header = *m_detalhe->MainTable;
    const QVariant empresa = header.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value();
    const QVariant embarque = header.fieldByName(QStringLiteral("DATA_EMBARQUE"))->value();
    // Sets the parameters the three price queries share. The date is the order's DATA_EMBARQUE,
    // not today's, so the prices looked up are those for the shipping day.
    auto prepara = [&](data::Query &q) {
        q.close();
        q.paramByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).setValue(tabela);
        q.paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo);
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
        q.paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(m_detalhe->ordem().codigoRepresentante);
        q.paramByName(QStringLiteral("DATA")).setValue(embarque);
    };

    double preco = 0;
    prepara(Q_LiberacaoPreco);
    // A released price also depends on the customer and the payment condition, which the promotion
    // queries are not given.
    Q_LiberacaoPreco.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(m_detalhe->ordem().codigoCliente);
    Q_LiberacaoPreco.paramByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))
        .setValue(numero(m_detalhe->ordem().parametros, QStringLiteral("SEQUENCIAL_CONDICAO_PAGTO_OT")));
    Q_LiberacaoPreco.open();
    if (!Q_LiberacaoPreco.isEmpty()) {
        ui->lb_descricao_preco->setText(Texts::origemPrecoLiberado(precoTabela));
        preco = arredondaValor(numero(Q_LiberacaoPreco, QStringLiteral("PRECO_LIBERADO")));
    } else {
        // The promotions are queried only when there is no released price, and the product's own
        // only when its line has none: the first row found decides, not the lowest price.
        prepara(Q_PromocaoLinha);
        Q_PromocaoLinha.open();
        if (!Q_PromocaoLinha.isEmpty()) {
            ui->lb_descricao_preco->setText(Texts::origemPrecoPromocional(precoTabela));
            preco = core::PriceRules::precoPromocaoLinha(t, numero(Q_PromocaoLinha, QStringLiteral("DESCONTO")));
        } else {
            prepara(Q_PromocaoProduto);
            Q_PromocaoProduto.open();
            if (!Q_PromocaoProduto.isEmpty()) {
                ui->lb_descricao_preco->setText(Texts::origemPrecoPromocional(precoTabela));
                preco = core::PriceRules::precoPromocaoProduto(t, numero(Q_PromocaoProduto, QStringLiteral("DESCONTO")),
                                                         numero(Q_PromocaoProduto, QStringLiteral("VALOR_DESCONTO")));
            }
        }
    }
    // Zero stands for no price found, and also covers a row found above whose price comes to zero.
    // The label is cleared because it would name a source that was not used.
    if (preco == 0) {
        ui->lb_descricao_preco->clear();
        return t;
    }
    return preco;
}

double TF_OrdemTransferenciaDetalheProduto::arredondaValor(double valor)
{
    return core::PriceRules::arredondaValor(valor);
}

void TF_OrdemTransferenciaDetalheProduto::calculaValorTotal()
{
    if (!MainTable)
        return;
    data::Query &row = item();
    // The net weight is read for the row's present product on each call, because valorItem takes
    // it along with the unit type and the unit of measure.
    const auto peso = novaConsulta(ItemStatements::pesoLiquido());
    peso->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(row.fieldByName(fieldName("CODIGO_PRODUTO"))->asString());
    peso->open();
    const double total = core::PriceRules::valorItem(row.fieldByName(fieldName("QUANTIDADE"))->asFloat(),
                                               row.fieldByName(fieldName("VALOR_UNITARIO"))->asFloat(),
                                               numero(*peso, QStringLiteral("PESO_LIQUIDO")),
                                               row.fieldByName(fieldName("TIPO_UNIDADE"))->asString(),
                                               row.fieldByName(fieldName("CODIGO_UNIDADE_MEDIDA"))->asString());
    // Writing the total needs a row in insert or edit, and a box can be left while the row is only
    // being browsed.
    if (row.state() != data::Query::Edit && row.state() != data::Query::Insert)
        row.edit();
    row.fieldByName(fieldName("VALOR_TOTAL"))->setValue(core::PriceRules::arredonda2(total));
}

// --- unit type ---------------------------------------------------------------

void TF_OrdemTransferenciaDetalheProduto::rgTipoUnidadeMedidaClick()
{
    if (!MainTable)
        return;
    // A quantity typed in units means nothing in kilos, so it has to be typed again after the unit
    // type is clicked.
    item().fieldByName(fieldName("QUANTIDADE"))->clear();
    item().fieldByName(fieldName("VALOR_TOTAL"))->clear(); // no quantity, no total
}

void TF_OrdemTransferenciaDetalheProduto::esquecePreco()
{
    // A refused product leaves no price of its own (or of the product before it).
    ui->lb_descricao_preco->setText(QStringLiteral("-"));
    data::Query &row = item();
    // Outside insert and edit only the label is reset; the stored price and total are not touched.
    if (row.state() != data::Query::Insert && row.state() != data::Query::Edit)
        return;
    row.fieldByName(fieldName("VALOR_UNITARIO"))->clear();
    row.fieldByName(fieldName("VALOR_TOTAL"))->clear();
}

void TF_OrdemTransferenciaDetalheProduto::rgTipoUnidadeMedidaExit()
{
    if (!MainTable)
        return;
    data::Query &row = item();
    if (row.state() != data::Query::Insert && row.state() != data::Query::Edit)
        return;
    row.fieldByName(fieldName("QUANTIDADE"))->setDisplayFormat(QStringLiteral("###,###,##0.000"));
    // Only U counts as units: U writes UNIDADE, and P or an empty type writes QUILOS. The quantity
    // keeps three decimals either way.
    const bool unidades = row.fieldByName(fieldName("TIPO_UNIDADE"))->asString() == QLatin1String("U");
    row.fieldByName(fieldName("DESCRICAO_UNIDADE"))
        ->setValue(unidades ? QStringLiteral("UNIDADE") : QStringLiteral("QUILOS"));
}

} // namespace transfer
