#include "TF_OrdemTransferenciaDetalhe.h"

#include "ScreenSupport.h"
#include "Statements.h"
#include "TF_OrdemTransferencia.h"
#include "Texts.h"

#include <data/Field.h>
#include <frame/GlobalFunctions.h>
#include <widgets/CellDrawContext.h>
#include <widgets/CellStyle.h>
#include <widgets/DBDateEdit.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/DBMemo.h>
#include <widgets/DBText.h>
#include <widgets/DataControl.h>
#include <widgets/ErrorRouting.h>
#include <widgets/GridBand.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridColumn.h>
#include <widgets/GridStyle.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>
#include <widgets/ToolbarStrip.h>

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace transfer {

TF_OrdemTransferenciaDetalhe *F_OrdemTransferenciaDetalhe = nullptr;

namespace {

const QColor kNavy(0, 0, 128);

void setupQuery(data::Query &query, const char *name, const QStringList &sql)
{
    query.setObjectName(QString::fromLatin1(name));
    query.setDatabaseName(databaseAlias());
    query.setSql(sql);
}

widgets::DBText *navyText(QWidget *parent, const char *name, widgets::DataSource *source, const char *field,
                          int pointSize = 8)
{
    auto *text = new widgets::DBText(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setDataSource(source);
    text->setDataField(QString::fromLatin1(field));
    QFont f = text->font();
    f.setBold(true);
    f.setPointSize(pointSize);
    text->setFont(f);
    QPalette p = text->palette();
    p.setColor(QPalette::WindowText, kNavy);
    text->setPalette(p);
    return text;
}

QLabel *label(QWidget *parent, const char *name, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(alignment);
    return l;
}

widgets::SpeedButton *itemButton(QWidget *parent, const char *name, const QIcon &glyph)
{
    auto *button = new widgets::SpeedButton(QString::fromLatin1(name), {}, {}, parent);
    button->setGlyph(glyph);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(29, 27);
    return button;
}

} // namespace

TF_OrdemTransferenciaDetalhe::TF_OrdemTransferenciaDetalhe(TF_OrdemTransferencia *lista)
    : TF_DetailGrid5(lista)
    , m_lista(lista)
{
    F_OrdemTransferenciaDetalhe = this;
    setObjectName(QStringLiteral("F_OrdemTransferenciaDetalhe"));

    setupQuery(Q_Empresa, "Q_Empresa", Statements::empresasOrigem());
    DS_Empresa.setObjectName(QStringLiteral("DS_Empresa"));
    DS_Empresa.setDataSet(&Q_Empresa);
    setupQuery(Q_EmpresaDestino, "Q_EmpresaDestino", Statements::empresasDestino());
    DS_EmpresaDestino.setObjectName(QStringLiteral("DS_EmpresaDestino"));
    DS_EmpresaDestino.setDataSet(&Q_EmpresaDestino);
    setupQuery(Q_Parametros, "Q_Parametros", Statements::parametros());
    setupQuery(Q_DiasTransito, "Q_DiasTransito", Statements::diasTransito());

    setupQuery(Q_OrdemTransferenciaItem, "Q_OrdemTransferenciaItem", Statements::itens());
    Q_OrdemTransferenciaItem.setKeyFields(QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM"));
    Q_OrdemTransferenciaItem.setCachedUpdates(true);
    Q_OrdemTransferenciaItem.setUpdateObject(&UPD_OrdemTransferenciaItem);
    UPD_OrdemTransferenciaItem.setObjectName(QStringLiteral("UPD_OrdemTransferenciaItem"));
    UPD_OrdemTransferenciaItem.setInsertSql(Statements::insereItem());
    UPD_OrdemTransferenciaItem.setModifySql(Statements::alteraItem());
    UPD_OrdemTransferenciaItem.setDeleteSql(Statements::excluiItem());
    Q_OrdemTransferenciaItem.afterInsert = [this](data::Query &q) { Q_OrdemTransferenciaItemAfterInsert(q); };
    Q_OrdemTransferenciaItem.afterOpen = [this](data::Query &q) { Q_OrdemTransferenciaItemAfterOpen(q); };
    Q_OrdemTransferenciaItem.beforePost = [this](data::Query &q) { Q_OrdemTransferenciaItemBeforePost(q); };
    DS_OrdemTransferenciaItem.setObjectName(QStringLiteral("DS_OrdemTransferenciaItem"));
    DS_OrdemTransferenciaItem.setDataSet(&Q_OrdemTransferenciaItem);

    // Toolbar: the release button goes between the save buttons and the exit.
    B_LiberarExpedicao = Panel_ToolBar->addButton(QStringLiteral("B_LiberarExpedicao"), {}, {},
                                                  style()->standardIcon(QStyle::SP_DialogApplyButton));
    bindClick(B_LiberarExpedicao, [this] { B_LiberarExpedicaoClick(); });

    auto *layout = new QVBoxLayout(Body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *header = new QWidget(Body);
    header->setObjectName(QStringLiteral("pnlTopo"));
    header->setFixedHeight(238);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(0);
    criaCabecalho(header);
    headerRow->addWidget(pnlCabecalho);
    criaResumo(header);
    layout->addWidget(header);

    PageControl1 = new QTabWidget(Body);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tabProduto = new QWidget(PageControl1);
    tabProduto->setObjectName(QStringLiteral("tabProduto"));
    PageControl1->addTab(tabProduto, QString());
    criaItens(tabProduto);
    layout->addWidget(PageControl1, 1);

    ligaAcoesItem();
    resize(1016, 573);
    ajustaBotaoLiberar(0);
    posicionaBotoes();
    TF_OrdemTransferenciaDetalhe::retranslateUi();
    FormCreate();
}

TF_OrdemTransferenciaDetalhe::~TF_OrdemTransferenciaDetalhe()
{
    if (F_OrdemTransferenciaDetalhe == this)
        F_OrdemTransferenciaDetalhe = nullptr;
}

void TF_OrdemTransferenciaDetalhe::FormCreate()
{
    FirstTabField = cmbEmpresa;
    cxGridProdutoDBBandedTableView->setGridStyle(widgets::GridStyle::bandedWindowsStandard());
}

void TF_OrdemTransferenciaDetalhe::criaCabecalho(QWidget *parent)
{
    widgets::DataSource *header = &m_lista->DS_MainTable;

    pnlCabecalho = new QWidget(parent);
    pnlCabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    pnlCabecalho->setFixedWidth(521);
    auto *grid = new QGridLayout(pnlCabecalho);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 120);
    grid->setColumnStretch(1, 1);

    lblOrdemTransferencia = label(pnlCabecalho, "lblOrdemTransferencia");
    txtOrdemTransferencia = navyText(pnlCabecalho, "txtOrdemTransferencia", header, "ID_ORDEM_TRANSFERENCIA", 14);
    grid->addWidget(lblOrdemTransferencia, 0, 0);
    grid->addWidget(txtOrdemTransferencia, 0, 1);

    lblEmpresa = label(pnlCabecalho, "lblEmpresa");
    cmbEmpresa = new widgets::DBLookupComboBox(pnlCabecalho);
    cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
    cmbEmpresa->setDataSource(header);
    cmbEmpresa->setDataField(QStringLiteral("CODIGO_EMPRESA"));
    cmbEmpresa->setListSource(&DS_Empresa);
    cmbEmpresa->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    cmbEmpresa->setListField(QStringLiteral("RAZAO_SOCIAL"));
    grid->addWidget(lblEmpresa, 1, 0);
    grid->addWidget(cmbEmpresa, 1, 1);

    lblDestino = label(pnlCabecalho, "lblDestino");
    cmbDestino = new widgets::DBLookupComboBox(pnlCabecalho);
    cmbDestino->setObjectName(QStringLiteral("cmbDestino"));
    cmbDestino->setDataSource(header);
    cmbDestino->setDataField(QStringLiteral("CODIGO_EMPRESA_DESTINO"));
    cmbDestino->setListSource(&DS_EmpresaDestino);
    cmbDestino->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    cmbDestino->setListField(QStringLiteral("RAZAO_SOCIAL"));
    grid->addWidget(lblDestino, 2, 0);
    grid->addWidget(cmbDestino, 2, 1);

    // The slaughter date, only for operation A.
    pnlDataAbate = new QWidget(pnlCabecalho);
    pnlDataAbate->setObjectName(QStringLiteral("pnlDataAbate"));
    auto *abate = new QHBoxLayout(pnlDataAbate);
    abate->setContentsMargins(0, 0, 0, 0);
    abate->setSpacing(8);
    lblDataAbate = label(pnlDataAbate, "lblDataAbate");
    lblDataAbate->setFixedWidth(120);
    edtDataAbate = new widgets::DBDateEdit(pnlDataAbate);
    edtDataAbate->setObjectName(QStringLiteral("edtDataAbate"));
    edtDataAbate->setDataSource(header);
    edtDataAbate->setDataField(QStringLiteral("DATA_ABATE"));
    edtDataAbate->setFixedWidth(90);
    abate->addWidget(lblDataAbate);
    abate->addWidget(edtDataAbate);
    abate->addStretch(1);
    pnlDataAbate->hide();
    grid->addWidget(pnlDataAbate, 3, 0, 1, 2);

    lblDataExpedicao = label(pnlCabecalho, "lblDataExpedicao");
    edtDataExpedicao = new widgets::DBDateEdit(pnlCabecalho);
    edtDataExpedicao->setObjectName(QStringLiteral("edtDataExpedicao"));
    edtDataExpedicao->setDataSource(header);
    edtDataExpedicao->setDataField(QStringLiteral("DATA_EMBARQUE"));
    edtDataExpedicao->setFixedWidth(90);
    grid->addWidget(lblDataExpedicao, 4, 0);
    grid->addWidget(edtDataExpedicao, 4, 1, Qt::AlignLeft);

    lblPrevisaoChegada = label(pnlCabecalho, "lblPrevisaoChegada");
    editPrevisaoChegada = new widgets::DBDateEdit(pnlCabecalho);
    editPrevisaoChegada->setObjectName(QStringLiteral("editPrevisaoChegada"));
    editPrevisaoChegada->setDataSource(header);
    editPrevisaoChegada->setDataField(QStringLiteral("PREVISAO_CHEGADA"));
    editPrevisaoChegada->setFixedWidth(90);
    grid->addWidget(lblPrevisaoChegada, 5, 0);
    grid->addWidget(editPrevisaoChegada, 5, 1, Qt::AlignLeft);

    lblObservacaoExpedicao = label(pnlCabecalho, "lblObservacaoExpedicao", Qt::AlignRight | Qt::AlignTop);
    edtObservacaoExpedicao = new widgets::DBMemo(pnlCabecalho);
    edtObservacaoExpedicao->setObjectName(QStringLiteral("edtObservacaoExpedicao"));
    edtObservacaoExpedicao->setDataSource(header);
    edtObservacaoExpedicao->setDataField(QStringLiteral("OBSERVACAO_EXPEDICAO"));
    grid->addWidget(lblObservacaoExpedicao, 6, 0);
    grid->addWidget(edtObservacaoExpedicao, 6, 1);
    grid->setRowStretch(6, 1);

    setTabOrder(cmbEmpresa, cmbDestino);
    setTabOrder(cmbDestino, edtDataAbate);
    setTabOrder(edtDataAbate, edtDataExpedicao);
    setTabOrder(edtDataExpedicao, edtObservacaoExpedicao);
    setTabOrder(edtObservacaoExpedicao, editPrevisaoChegada);

    auto guarded = [this](void (TF_OrdemTransferenciaDetalhe::*handler)()) {
        return [this, handler] { widgets::ErrorRouting::guard([this, handler] { (this->*handler)(); }); };
    };
    connect(cmbEmpresa, &widgets::DBLookupComboBox::focusEntered, this,
            guarded(&TF_OrdemTransferenciaDetalhe::cmbEmpresaEnter));
    connect(cmbEmpresa, &widgets::DBLookupComboBox::focusLeft, this,
            guarded(&TF_OrdemTransferenciaDetalhe::cmbEmpresaExit));
    connect(cmbDestino, &widgets::DBLookupComboBox::focusLeft, this, [this] {
        widgets::ErrorRouting::guard([this] { cmbDestinoExit(cmbDestino); });
    });
    connect(cmbDestino, &widgets::DBLookupComboBox::closeUp, this,
            guarded(&TF_OrdemTransferenciaDetalhe::cmbDestinoCloseUp));
    connect(edtDataExpedicao, &widgets::DBDateEdit::focusLeft, this,
            guarded(&TF_OrdemTransferenciaDetalhe::edtDataExpedicaoExit));
}

void TF_OrdemTransferenciaDetalhe::criaResumo(QWidget *parent)
{
    widgets::DataSource *header = &m_lista->DS_MainTable;

    auto *right = new QWidget(parent);
    right->setObjectName(QStringLiteral("pnlResumo"));
    auto *column = new QVBoxLayout(right);
    column->setContentsMargins(4, 8, 8, 6);
    column->setSpacing(6);
    parent->layout()->addWidget(right);

    auto *situacao = new QHBoxLayout;
    lblSituacao = label(right, "lblSituacao");
    QFont big = lblSituacao->font();
    big.setPointSize(12);
    lblSituacao->setFont(big);
    txtSituacao = navyText(right, "txtSituacao", header, "DESCRICAO_SITUACAO", 14);
    txtSituacao->setTranslatesValues(true);
    situacao->addWidget(lblSituacao);
    situacao->addWidget(txtSituacao, 1);
    column->addLayout(situacao);
    lblAprovacao = new QLabel(right);
    lblAprovacao->setObjectName(QStringLiteral("lblAprovacao"));
    QFont bold = lblAprovacao->font();
    bold.setBold(true);
    lblAprovacao->setFont(bold);
    QPalette red = lblAprovacao->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblAprovacao->setPalette(red);
    lblAprovacao->hide();
    column->addWidget(lblAprovacao);

    grpNotaTransferencia = new QGroupBox(right);
    grpNotaTransferencia->setObjectName(QStringLiteral("grpNotaTransferencia"));
    auto *nota = new QGridLayout(grpNotaTransferencia);
    nota->setHorizontalSpacing(6);
    nota->setVerticalSpacing(4);
    struct Pair
    {
        const char *label;
        widgets::DBText **text;
        const char *name;
        const char *field;
        int row, col, span;
    };
    const Pair pairs[] = {
        {"lblNFe", &DBText1, "DBText1", "TRANSF_NUMERO_NOTA_SAIDA", 0, 0, 1},
        {"lblDataEmissao", &DBText4, "DBText4", "TRANSF_DATA_EMISSAO_NS", 0, 2, 1},
        {"lblTransportadora", &DBText2, "DBText2", "RAZAO_TRANSPORTADORA", 1, 0, 3},
        {"lblPlaca", &DBText3, "DBText3", "TRANSF_PLACA_VEICULO", 2, 0, 1},
        {"lblRomaneio", &DBText6, "DBText6", "TRANSF_ROMANEIO", 2, 2, 1},
        {"lblPedido", &DBText7, "DBText7", "TRANSF_SEQUENCIAL_PEDIDO", 3, 0, 1},
    };
    for (const Pair &p : pairs) {
        nota->addWidget(label(grpNotaTransferencia, p.label), p.row, p.col);
        *p.text = navyText(grpNotaTransferencia, p.name, header, p.field);
        nota->addWidget(*p.text, p.row, p.col + 1, 1, p.span);
    }
    nota->setColumnStretch(1, 1);
    nota->setColumnStretch(3, 1);
    column->addWidget(grpNotaTransferencia);

    grpRecepcao = new QGroupBox(right);
    grpRecepcao->setObjectName(QStringLiteral("grpRecepcao"));
    auto *recepcao = new QGridLayout(grpRecepcao);
    recepcao->setHorizontalSpacing(6);
    recepcao->setVerticalSpacing(4);
    recepcao->addWidget(label(grpRecepcao, "lblNotaEntrada"), 0, 0);
    txtNotaEntrada = navyText(grpRecepcao, "txtNotaEntrada", header, "SITUACAO_ENTRADA");
    txtNotaEntrada->setTranslatesValues(true);
    recepcao->addWidget(txtNotaEntrada, 0, 1);
    recepcao->addWidget(label(grpRecepcao, "lblRecepcao"), 1, 0);
    txtRecepcao = navyText(grpRecepcao, "txtRecepcao", header, "SITUACAO_RECEPCAO");
    txtRecepcao->setTranslatesValues(true);
    recepcao->addWidget(txtRecepcao, 1, 1);
    recepcao->setColumnStretch(1, 1);
    column->addWidget(grpRecepcao);
    column->addStretch(1);
}

void TF_OrdemTransferenciaDetalhe::criaItens(QWidget *parent)
{
    auto *row = new QHBoxLayout(parent);
    row->setContentsMargins(2, 2, 0, 2);
    row->setSpacing(2);

    cxGridProduto = new QWidget(parent);
    cxGridProduto->setObjectName(QStringLiteral("cxGridProduto"));
    auto *gridLayout = new QVBoxLayout(cxGridProduto);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto *view = new widgets::GridBandedTableView(cxGridProduto);
    cxGridProdutoDBBandedTableView = view;
    view->setObjectName(QStringLiteral("cxGridProdutoDBBandedTableView"));
    view->setDataSource(&DS_OrdemTransferenciaItem);
    view->setReadOnly(true);
    view->setRowSelect(true);
    view->setColumnsFillWidth(true);

    widgets::GridBand *produto = view->addBand({}, 446);
    view->addColumn(produto, {}, QStringLiteral("CODIGO_PRODUTO"), 69);
    view->addColumn(produto, {}, QStringLiteral("DESCRICAO_PRODUTO"), 226);
    view->addColumn(produto, {}, QStringLiteral("QUANTIDADE"), 94)->setFooterSum(QStringLiteral("###,###,##0.000"));
    view->addColumn(produto, {}, QStringLiteral("TIPO_UNIDADE_MEDIDA"), 60);
    view->addColumn(produto, {}, QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM"), -1, false);
    view->addColumn(produto, {}, QStringLiteral("ID_ORDEM_TRANSFERENCIA"), -1, false);
    view->addColumn(produto, {}, QStringLiteral("SEQUENCIAL_PRODUTO"), -1, false);
    view->addColumn(produto, {}, QStringLiteral("TIPO_UNIDADE"), -1, false);
    widgets::GridBand *expedido = view->addBand({}, 163);
    view->addColumn(expedido, {}, QStringLiteral("QUANTIDADE_EXPEDIDO"), 88)->setFooterSum(QStringLiteral("###,###,##0"));
    view->addColumn(expedido, {}, QStringLiteral("PESO_EXPEDIDO"), 75)->setFooterSum(QStringLiteral("###,###,##0.000"));
    widgets::GridBand *valor = view->addBand({}, 185);
    view->addColumn(valor, {}, QStringLiteral("VALOR_UNITARIO"), 82);
    view->addColumn(valor, {}, QStringLiteral("VALOR_TOTAL"), 103)->setFooterSum(QStringLiteral("###,###,##0.00"));
    widgets::GridBand *recebido = view->addBand({}, 173);
    view->addColumn(recebido, {}, QStringLiteral("QUANTIDADE_RECEBIDA"), 92)->setFooterSum(QStringLiteral("###,###,##0"));
    view->addColumn(recebido, {}, QStringLiteral("PESO_RECEBIDO"), 75)->setFooterSum(QStringLiteral("###,###,##0.000"));
    view->setHeaderAlignment(Qt::AlignCenter);
    view->setFooterVisible(true);
    view->setCustomDrawCell([this](const widgets::CellDrawContext &ctx, widgets::CellStyle &style) {
        cxGridProdutoDBBandedTableViewCustomDrawCell(ctx, style);
    });
    assignPopupMenu(view, PopupMenu2);
    gridLayout->addWidget(view);
    row->addWidget(cxGridProduto, 1);

    // The item actions, in a column to the right of the grid.
    auto *buttons = new QWidget(parent);
    buttons->setObjectName(QStringLiteral("pnlBotoesProduto"));
    buttons->setFixedWidth(31);
    auto *column = new QVBoxLayout(buttons);
    column->setContentsMargins(1, 0, 1, 0);
    column->setSpacing(2);
    btnAdicionaProduto = itemButton(buttons, "btnAdicionaProduto", style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnAlteraProduto = itemButton(buttons, "btnAlteraProduto", style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnExcluirProduto = itemButton(buttons, "btnExcluirProduto", style()->standardIcon(QStyle::SP_TrashIcon));
    column->addWidget(btnAdicionaProduto);
    column->addWidget(btnAlteraProduto);
    column->addWidget(btnExcluirProduto);
    column->addStretch(1);
    row->addWidget(buttons);
}

void TF_OrdemTransferenciaDetalhe::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhe Ordem Transferência"));
    if (!PageControl1)
        return; // the base's captions, while the base is being made

    lblOrdemTransferencia->setText(tr("Ordem Transferência"));
    lblEmpresa->setText(tr("Empresa"));
    lblDestino->setText(tr("Destino"));
    lblDataAbate->setText(tr("Data Abate"));
    lblDataExpedicao->setText(tr("Data Embarque"));
    lblPrevisaoChegada->setText(tr("Previsão Chegada"));
    lblObservacaoExpedicao->setText(tr("Observação Expedição"));
    lblSituacao->setText(tr("Situação"));
    lblAprovacao->setText(Texts::pedidoNecessitaAprovacao());
    grpNotaTransferencia->setTitle(tr("NFe Transferência"));
    grpRecepcao->setTitle(tr("Processo de Recepção"));
    const std::pair<const char *, QString> labels[] = {
        {"lblNFe", tr("NFe")},
        {"lblDataEmissao", tr("Data Emissão")},
        {"lblTransportadora", tr("Transportadora")},
        {"lblPlaca", tr("Placa")},
        {"lblRomaneio", tr("Romaneio")},
        {"lblPedido", tr("Pedido")},
        {"lblNotaEntrada", tr("Nota Entrada")},
        {"lblRecepcao", tr("Recepção")},
    };
    for (const auto &[name, text] : labels)
        if (auto *l = findChild<QLabel *>(QString::fromLatin1(name)))
            l->setText(text);

    PageControl1->setTabText(PageControl1->indexOf(tabProduto), tr("Produtos"));
    widgets::GridBandedTableView *view = cxGridProdutoDBBandedTableView;
    view->band(1)->setCaption(tr("Expedido"));
    view->band(3)->setCaption(tr("Recebido"));
    const std::pair<const char *, QString> columns[] = {
        {"CODIGO_PRODUTO", tr("Produto")},
        {"DESCRICAO_PRODUTO", tr("Descrição")},
        {"QUANTIDADE", tr("Quantidade")},
        {"TIPO_UNIDADE_MEDIDA", tr("Und")},
        {"QUANTIDADE_EXPEDIDO", tr("Quantidade")},
        {"PESO_EXPEDIDO", tr("Peso")},
        {"VALOR_UNITARIO", tr("Unitáro")},
        {"VALOR_TOTAL", tr("Total")},
        {"QUANTIDADE_RECEBIDA", tr("Quantidade")},
        {"PESO_RECEBIDO", tr("Peso")},
    };
    for (const auto &[field, caption] : columns)
        view->columnByField(QString::fromLatin1(field))->setCaption(caption);

    btnAdicionaProduto->setToolTip(tr("Inclui Item"));
    btnAlteraProduto->setToolTip(tr("Altera Itens Pedido"));
    btnExcluirProduto->setToolTip(tr("Exclui Item"));
    ajustaBotaoLiberar(m_pedido);
    alinhaRotulos();
}

void TF_OrdemTransferenciaDetalhe::alinhaRotulos()
{
    // The slaughter-date row spans the header's grid with a layout of its own:
    // its caption takes the width of the grid's caption column, so that its
    // box lines up with the boxes above and below it in every language.
    int width = 120;
    for (const QLabel *l : {lblOrdemTransferencia, lblEmpresa, lblDestino, lblDataAbate, lblDataExpedicao,
                            lblPrevisaoChegada, lblObservacaoExpedicao})
        width = std::max(width, l->sizeHint().width());
    lblDataAbate->setFixedWidth(width);
    if (auto *grid = qobject_cast<QGridLayout *>(pnlCabecalho->layout()))
        grid->setColumnMinimumWidth(0, width);
}

// --- window events -----------------------------------------------------------

void TF_OrdemTransferenciaDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    data::Query &header = *MainTable;

    Q_Empresa.close();
    Q_Empresa.open();
    oldEmpresa = newEmpresa = cmbEmpresa->keyValue().toDouble();
    Q_EmpresaDestino.close();
    Q_EmpresaDestino.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(newEmpresa);
    Q_EmpresaDestino.open();

    vIdOrdemTransferencia = header.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asFloat();
    Q_OrdemTransferenciaItem.paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA")).setValue(vIdOrdemTransferencia);
    reabreItens();

    ajustaBotaoLiberar(header.fieldByName(QStringLiteral("TRANSF_SEQUENCIAL_PEDIDO"))->asFloat());
    aplicaSituacao(header.fieldByName(QStringLiteral("SITUACAO"))->asString().left(1));
    posicionaBotoes();
    cmbEmpresa->setFocus(Qt::OtherFocusReason);

    if (header.state() == data::Query::Edit)
        cmbDestinoExit(nullptr);
    else
        pnlDataAbate->hide(); // a new order has no operation yet
}

// --- header ------------------------------------------------------------------

void TF_OrdemTransferenciaDetalhe::cmbEmpresaEnter()
{
    oldEmpresa = cmbEmpresa->keyValue().toDouble();
}

void TF_OrdemTransferenciaDetalhe::cmbEmpresaExit()
{
    newEmpresa = cmbEmpresa->keyValue().toDouble();
    if (newEmpresa != oldEmpresa) {
        Q_EmpresaDestino.close();
        Q_EmpresaDestino.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(newEmpresa);
        Q_EmpresaDestino.open();
    }

    const double origem = MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat();
    const auto q = novaConsulta(Statements::parametrosEmpresa());
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
    q->open();
    if (q->isEmpty())
        widgets::MessageService::error(Texts::empresaSemParametros(textoCodigo(origem)), this);
}

void TF_OrdemTransferenciaDetalhe::cmbDestinoCloseUp()
{
    cmbDestinoExit(cmbDestino);
}

void TF_OrdemTransferenciaDetalhe::cmbDestinoExit(QObject *)
{
    pnlDataAbate->hide();
    if (cmbDestino->currentText().isEmpty())
        return;

    data::Query &header = *MainTable;
    const data::Field *destino = header.fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"));
    const data::Field *origem = header.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    const auto q = novaConsulta(Statements::parametrosEmpresaDestino());
    q->paramByName(QStringLiteral("CODIGO_EMPRESA_DESTINO")).setValue(destino->value());
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(origem->value());
    q->open();
    if (q->isEmpty()) {
        widgets::MessageService::error(
            Texts::destinoSemParametros(textoCodigo(destino->asFloat()), textoCodigo(origem->asFloat())), this);
        return;
    }

    const QString operacao = q->fieldByName(QStringLiteral("OPERACAO"))->asString();
    header.fieldByName(QStringLiteral("OPERACAO"))->setValue(q->fieldByName(QStringLiteral("OPERACAO"))->value());
    const bool abate = operacao == QLatin1String("A");
    pnlDataAbate->setVisible(abate);
    if (header.fieldByName(QStringLiteral("SITUACAO"))->asString() == QLatin1String("P")) {
        for (widgets::SpeedButton *button : {btnAdicionaProduto, btnAlteraProduto, btnExcluirProduto})
            button->setEnabled(!abate);
    }
}

void TF_OrdemTransferenciaDetalhe::edtDataExpedicaoExit()
{
    data::Query &header = *MainTable;
    data::Field *previsao = header.fieldByName(QStringLiteral("PREVISAO_CHEGADA"));
    if (!previsao->isNull() && previsao->asFloat() != 0)
        return; // a forecast once set is kept

    Q_DiasTransito.close();
    Q_DiasTransito.paramByName(QStringLiteral("codigo_empresa"))
        .setValue(header.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
    Q_DiasTransito.paramByName(QStringLiteral("codigo_empresa_destino"))
        .setValue(header.fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"))->value());
    Q_DiasTransito.open();

    const QDateTime embarque = header.fieldByName(QStringLiteral("DATA_EMBARQUE"))->asDateTime();
    const double dias = numero(Q_DiasTransito, QStringLiteral("DIAS_TRANSITO"));
    if (!embarque.isValid()) {
        previsao->clear();
        return;
    }
    if (dias > 0) {
        const double inteiros = std::floor(dias);
        previsao->setValue(embarque.addDays(static_cast<qint64>(inteiros))
                               .addMSecs(std::llround((dias - inteiros) * 86400000.0)));
    } else {
        previsao->setValue(embarque);
    }
}

void TF_OrdemTransferenciaDetalhe::buscaDadosPedido()
{
    vCodigoCliente = 0;
    vCodigoRepresentante = 0;
    vSequencialRegiaoVenda = 0;
    vIdEspecieCobranca = 0;

    data::Query &header = *MainTable;
    const data::Field *destino = header.fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"));
    if (destino->isNull() || destino->asFloat() == 0)
        return;

    const auto dados = novaConsulta(Statements::dadosPedido());
    dados->paramByName(QStringLiteral("CODIGO_EMPRESA_DESTINO")).setValue(destino->asFloat());
    dados->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(header.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat());
    dados->open();
    if (!dados->isEmpty()) {
        vCodigoCliente = numero(*dados, QStringLiteral("CODIGO_CLIENTE"));
        vCodigoRepresentante = numero(*dados, QStringLiteral("CODIGO_REPRESENTANTE"));
        vSequencialRegiaoVenda = numero(*dados, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    }

    const auto especie = novaConsulta(Statements::especieCobranca());
    especie->paramByName(QStringLiteral("CLIENTE")).setValue(vCodigoCliente);
    especie->open();
    vIdEspecieCobranca = numero(*especie, QStringLiteral("ID_ESPECIE_COBRANCA"));
}

void TF_OrdemTransferenciaDetalhe::setHeaderEditable(bool editable)
{
    const QColor background = editable ? widgets::DataControl::windowColor() : widgets::DataControl::buttonFaceColor();
    for (widgets::DBLookupComboBox *combo : {cmbEmpresa, cmbDestino}) {
        combo->setReadOnly(!editable);
        combo->setBackgroundColor(background);
    }
    for (widgets::DBDateEdit *date : {edtDataExpedicao, edtDataAbate, editPrevisaoChegada}) {
        date->setReadOnly(!editable);
        date->setBackgroundColor(background);
    }
    edtObservacaoExpedicao->setReadOnly(!editable);
    edtObservacaoExpedicao->setBackgroundColor(background);
}

void TF_OrdemTransferenciaDetalhe::setItemActionsEnabled(bool enabled)
{
    for (widgets::SpeedButton *button : {btnAdicionaProduto, btnAlteraProduto, btnExcluirProduto})
        button->setEnabled(enabled);
    for (QAction *entry : {Adiciona1, Modifica1, Exclui1})
        entry->setEnabled(enabled);
}

void TF_OrdemTransferenciaDetalhe::aplicaSituacao(const QString &situacao)
{
    PageControl1->setCurrentWidget(tabProduto);
    const QChar letter = situacao.isEmpty() ? QChar() : situacao.at(0);
    switch (letter.unicode()) {
    case 'P':
        B_LiberarExpedicao->setEnabled(true);
        setItemActionsEnabled(true);
        setHeaderEditable(true);
        break;
    case 'L':
        B_LiberarExpedicao->setEnabled(true);
        setItemActionsEnabled(false);
        setHeaderEditable(false);
        break;
    case 'E':
        B_LiberarExpedicao->setEnabled(MainTable
                                       && MainTable->fieldByName(QStringLiteral("OPERACAO"))->asString()
                                              == QLatin1String("A"));
        setItemActionsEnabled(false);
        setHeaderEditable(false);
        break;
    case 'C':
    case 'D':
    case 'F':
    case 'R':
    case 'T':
        B_LiberarExpedicao->setEnabled(false);
        setItemActionsEnabled(false);
        setHeaderEditable(false);
        break;
    default:
        break;
    }
    posicionaBotoes();
}

void TF_OrdemTransferenciaDetalhe::ajustaBotaoLiberar(double sequencialPedido)
{
    m_pedido = sequencialPedido;
    if (sequencialPedido == 0) {
        B_LiberarExpedicao->setText(tr("&Liberar"));
        B_LiberarExpedicao->setFixedWidth(120);
        B_LiberarExpedicao->setToolTip(tr("Liberar"));
    } else {
        B_LiberarExpedicao->setText(tr("&Desfazer"));
        B_LiberarExpedicao->setFixedWidth(130);
        B_LiberarExpedicao->setToolTip(tr("Desfazer Processo"));
    }
}

void TF_OrdemTransferenciaDetalhe::posicionaBotoes()
{
    auto *row = qobject_cast<QBoxLayout *>(Panel_ToolBar->toolBar()->layout());
    if (!row)
        return;
    const QList<QWidget *> order = {
        Panel_ToolBar->findChild<QWidget *>(QStringLiteral("Template_Separator1")),
        B_Novo,
        B_Grava,
        Panel_ToolBar->findChild<QWidget *>(QStringLiteral("Template_Separator2")),
        B_LiberarExpedicao,
        B_Sair,
    };
    int position = 0;
    for (QWidget *w : order) {
        if (!w)
            continue;
        row->removeWidget(w);
        row->insertWidget(position++, w, 0, Qt::AlignVCenter);
    }
}

} // namespace transfer
