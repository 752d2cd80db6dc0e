/*
 * Fills a grid with the changes recorded for one order and turns each raw row into readable cells.
 * mostra sets the order and calls reler, which first rebuilds the two filter combos from Q_Filtros
 * and then opens Q_Historico with the order and the combos' current data as parameters; the
 * combos' data is the only place the chosen filters are kept. The grid reads through DS_Historico,
 * and five of its columns take their text from the texto functions, which look up fields by row.
 * While the combos are being filled, m_preenchendo keeps their change signals from starting a
 * reading.
 */
#include "TF_OrdemTransferenciaHistorico.h"

#include "ScreenSupport.h"
#include "Statements.h"
#include "ui_TF_OrdemTransferenciaHistorico.h"

#include <data/Field.h>
#include <widgets/DataTexts.h>
#include <widgets/DisplayFormat.h>
#include <widgets/ErrorRouting.h>
#include <widgets/GridColumn.h>
#include <widgets/GridColumnTable.h>
#include <widgets/GridExport.h>
#include <widgets/GridStyle.h>
#include <widgets/GridTableView.h>

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QMenu>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <utility>

namespace transfer {

namespace {

// What each change of the header was, as the server names it (its event), in words.
const std::pair<const char *, const char *> kEventos[] = {
    {"inclusao", QT_TRANSLATE_NOOP("DataTexts", "Ordem incluída")},
    {"cabecalho", QT_TRANSLATE_NOOP("DataTexts", "Cabeçalho alterado")},
    {"liberacao", QT_TRANSLATE_NOOP("DataTexts", "Liberação")},
    {"desfazer", QT_TRANSLATE_NOOP("DataTexts", "Liberação desfeita")},
    {"cancelamento", QT_TRANSLATE_NOOP("DataTexts", "Cancelamento")},
    {"situacao", QT_TRANSLATE_NOOP("DataTexts", "Situação alterada")},
    {"aprovacao", QT_TRANSLATE_NOOP("DataTexts", "Aprovação")},
    {"exclusao", QT_TRANSLATE_NOOP("DataTexts", "Ordem excluída")},
};
// These are only marked for translation here; palavra translates them at each call, so a change of
// language needs no new table.
const char *const kItemIncluido = QT_TRANSLATE_NOOP("DataTexts", "Item incluído");
const char *const kItemAlterado = QT_TRANSLATE_NOOP("DataTexts", "Item alterado");
const char *const kItemExcluido = QT_TRANSLATE_NOOP("DataTexts", "Item excluído");

// The source words hold accents, so they are decoded as UTF-8 before the lookup.
QString palavra(const char *texto)
{
    return widgets::DataTexts::shown(QString::fromUtf8(texto));
}

QString texto(const QVariant &value)
{
    // Null and blank values both come out empty, so callers need only isEmpty to test for a
    // missing value.
    return value.isNull() ? QString() : value.toString().trimmed();
}

// "1005 - PRODUTO" (the item's id when its product is unknown).
QString textoProduto(const QVariant &codigo, const QVariant &descricao, const QVariant &item)
{
    // With code 1005 and no description the result is "1005"; with no code and item 42 it is
    // "#42".
    const QString c = texto(codigo);
    if (c.isEmpty())
        return QStringLiteral("#") + texto(item);
    const QString d = texto(descricao);
    return d.isEmpty() ? c : c + QStringLiteral(" - ") + d;
}

// A value as the history keeps it (dates 2026-12-18T14:30:00, numbers with a
// point) in the session's formats; any other text as it is.
QString textoGuardado(const QString &valor)
{
    // Both patterns are anchored, so a value is converted only when the whole of it fits. "12.50"
    // is taken as a number, while "10" has no point and "12.50 KG" has more text, so both stay as
    // they are.
    static const QRegularExpression data(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$"));
    static const QRegularExpression numero(QStringLiteral("^-?\\d+\\.\\d+$"));
    if (data.match(valor).hasMatch())
        return widgets::DisplayFormat::display(QDateTime::fromString(valor, Qt::ISODate));
    if (numero.match(valor).hasMatch())
        return widgets::DisplayFormat::plainNumber(valor.toDouble());
    return valor;
}

} // namespace

TF_OrdemTransferenciaHistorico::TF_OrdemTransferenciaHistorico(QWidget *parent)
    : Form(parent)
    , ui(std::make_unique<Ui::TF_OrdemTransferenciaHistorico>())
{
    setObjectName(QStringLiteral("F_OrdemTransferenciaHistorico"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(this);
    layout->addWidget(body);
    ui->setupUi(body);

    Q_Historico.setObjectName(QStringLiteral("Q_Historico"));
    Q_Historico.setDatabaseName(databaseAlias());
    Q_Historico.setSql(Statements::historico());
    DS_Historico.setObjectName(QStringLiteral("DS_Historico"));
    DS_Historico.setDataSet(&Q_Historico);
    Q_Filtros.setObjectName(QStringLiteral("Q_Filtros"));
    Q_Filtros.setDatabaseName(databaseAlias());
    Q_Filtros.setSql(Statements::historicoFiltros());

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    Atualizar1 = addMenuItem(menu, QStringLiteral("Atualizar1"), QKeySequence(Qt::Key_F5), [this] { reler(); });
    Fechar1 = addMenuItem(menu, QStringLiteral("Fechar1"), QKeySequence(Qt::Key_Escape), [this] { close(); });
    setPopupMenu(menu);

    criaGrade();
    // Filling or clearing a combo changes its index too, and without the flag each such step would
    // open the history with half-filled filters. The reading runs inside ErrorRouting::guard
    // because it starts from a signal, where an exception must not travel back through Qt.
    for (QComboBox *combo : {ui->cmbItem, ui->cmbUsuario})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_preenchendo)
                widgets::ErrorRouting::guard([this] { leHistorico(); });
        });
    resize(1210, 520);
    // Virtual dispatch does not reach derived classes from a constructor, which the qualified name
    // makes plain. No order is set and the combos are still empty at this point, hence the count
    // checks in retranslateUi.
    TF_OrdemTransferenciaHistorico::retranslateUi();
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
TF_OrdemTransferenciaHistorico::~TF_OrdemTransferenciaHistorico() = default;

QComboBox *TF_OrdemTransferenciaHistorico::cmbItem() const { return ui->cmbItem; }
QComboBox *TF_OrdemTransferenciaHistorico::cmbUsuario() const { return ui->cmbUsuario; }
widgets::GridTableView *TF_OrdemTransferenciaHistorico::grdHistorico() const { return ui->grdHistorico; }

const widgets::GridColumnTable &TF_OrdemTransferenciaHistorico::colunasDaGrade()
{
    // Built once and shared by all windows of the class. The captions are only marked here, and
    // retranslateUi puts them into the session's language.
    static const widgets::GridColumnTable colunas{
        staticMetaObject.className(),
        {},
        {
            {.field = "DATA_HORA", .width = 130, .caption = QT_TR_NOOP("Data/Hora")},
            {.field = "USUARIO_APLICACAO", .width = 170, .caption = QT_TR_NOOP("Usuário")},
            {.field = "EVENTO", .width = 125, .caption = QT_TR_NOOP("Ocorrência")},
            {.field = "CODIGO_PRODUTO", .width = 230, .caption = QT_TR_NOOP("Item")},
            {.field = "NOME_COLUNA", .width = 150, .caption = QT_TR_NOOP("Campo"), .translatesValues = true},
            {.field = "VALOR_ANTERIOR_EXIBICAO", .width = 150, .caption = QT_TR_NOOP("Valor Anterior")},
            {.field = "VALOR_NOVO_EXIBICAO", .width = 150, .caption = QT_TR_NOOP("Valor Novo")},
            {.field = "TERMINAL", .width = 100, .caption = QT_TR_NOOP("Terminal")},
        },
    };
    return colunas;
}

void TF_OrdemTransferenciaHistorico::criaGrade()
{
    widgets::GridTableView *view = ui->grdHistorico;
    view->setDataSource(&DS_Historico);
    view->setGridStyle(widgets::GridStyle::bandedWindowsStandard());
    view->setReadOnly(true);
    view->setRowSelect(true);
    view->setColumnsFillWidth(true);
    colunasDaGrade().build(view);
    // These columns show a text composed from several fields of the row instead of their own
    // field's value. Every field named here must also stand in colunasDaGrade, and the columns
    // must be built before they are looked up.
    const std::pair<const char *, std::function<QString(int)>> textos[] = {
        {"USUARIO_APLICACAO", [this](int r) { return textoUsuario(r); }},
        {"EVENTO", [this](int r) { return textoOcorrencia(r); }},
        {"CODIGO_PRODUTO", [this](int r) { return textoItem(r); }},
        {"VALOR_ANTERIOR_EXIBICAO", [this](int r) { return textoValor(r, true); }},
        {"VALOR_NOVO_EXIBICAO", [this](int r) { return textoValor(r, false); }},
    };
    for (const auto &[field, text] : textos)
        view->columnByField(QString::fromLatin1(field))->setRowText(text);
    // Passed as a function, so an export gets the filters as they stand when it asks for them.
    widgets::GridExport::of(view)->setFilter([this] { return filtroMostrado(); });
}

void TF_OrdemTransferenciaHistorico::retranslateUi()
{
    setWindowTitle(tr("Histórico da Ordem de Transferência %1").arg(textoCodigo(m_ordem)));
    if (!ui)
        return;
    // The body widget of the constructor is not kept in a member, so it is reached as the grid's
    // parent; moving the grid into another container would change what is passed here.
    ui->retranslateUi(ui->grdHistorico->parentWidget());
    Atualizar1->setText(tr("&Atualizar"));
    Fechar1->setText(tr("&Fechar"));
    colunasDaGrade().retranslate(ui->grdHistorico);
    // The filters' first entries are the window's own words.
    if (ui->cmbItem->count() > 0)
        ui->cmbItem->setItemText(0, tr("Todos os itens"));
    // This entry exists only when the header has changes, so it is found by its data, 0, and not
    // by a fixed position. A result of -1 means it is not there.
    if (const int cabecalho = ui->cmbItem->findData(0.0); cabecalho > 0)
        ui->cmbItem->setItemText(cabecalho, tr("Cabeçalho da ordem"));
    if (ui->cmbUsuario->count() > 0)
        ui->cmbUsuario->setItemText(0, tr("Todos os usuários"));
}

// --- reading ----------------------------------------------------------------

void TF_OrdemTransferenciaHistorico::mostra(double ordem)
{
    // For another order the combos are emptied, so preencheFiltros finds no earlier choice to
    // restore and both fall back to their first entry. Asking for the same order again keeps the
    // filters and just reads anew.
    if (ordem != m_ordem) {
        m_ordem = ordem;
        m_preenchendo = true;
        ui->cmbItem->clear();
        ui->cmbUsuario->clear();
        m_preenchendo = false;
        retranslateUi();
    }
    reler();
}

void TF_OrdemTransferenciaHistorico::reler()
{
    // The filters come first, because leHistorico takes its parameters from the combos and a
    // choice may have vanished.
    preencheFiltros();
    leHistorico();
}

void TF_OrdemTransferenciaHistorico::preencheFiltros()
{
    Q_Filtros.close();
    Q_Filtros.paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA")).setValue(m_ordem);
    Q_Filtros.open();
    bool cabecalho = false;
    // The maps sort the entries as text, so "1005 - A" comes before "98 - B". Users are keyed in
    // upper case: "Ana" and "ANA" give one entry, in the spelling met first.
    std::map<QString, double> itens; // by their text
    std::map<QString, QString> usuarios;
    for (int row = 0; row < Q_Filtros.recordCount(); ++row) {
        const auto at = [&](const char *name) {
            return Q_Filtros.valueAt(row, Q_Filtros.fieldByName(QString::fromLatin1(name))->index());
        };
        const QVariant item = at("ID_ORDEM_TRANSFERENCIA_ITEM");
        if (item.isNull())
            cabecalho = true;
        else
            itens.emplace(textoProduto(at("CODIGO_PRODUTO"), at("DESCRICAO_PRODUTO"), item), item.toDouble());
        const QString usuario = texto(at("USUARIO_APLICACAO"));
        if (!usuario.isEmpty())
            usuarios.emplace(usuario.toUpper(), usuario);
    }
    Q_Filtros.close();

    // The choices must be taken before the combos are cleared, as clearing loses them.
    const QVariant itemEscolhido = ui->cmbItem->currentData();
    const QVariant usuarioEscolhido = ui->cmbUsuario->currentData();
    m_preenchendo = true;
    ui->cmbItem->clear();
    // The first entry carries a null value, which means no filter, and the header entry carries 0.
    // Both are added without text, which the retranslateUi call at the end supplies.
    ui->cmbItem->addItem(QString(), QVariant());
    if (cabecalho)
        ui->cmbItem->addItem(QString(), 0.0);
    for (const auto &[textoItem, id] : itens)
        ui->cmbItem->addItem(textoItem, id);
    ui->cmbUsuario->clear();
    ui->cmbUsuario->addItem(QString(), QVariant());
    for (const auto &[chave, usuario] : usuarios)
        ui->cmbUsuario->addItem(usuario, usuario);
    // findData gives -1 when the earlier choice is no longer offered, and max turns that into 0,
    // the entry for all.
    ui->cmbItem->setCurrentIndex(std::max(0, ui->cmbItem->findData(itemEscolhido)));
    ui->cmbUsuario->setCurrentIndex(std::max(0, ui->cmbUsuario->findData(usuarioEscolhido)));
    m_preenchendo = false;
    retranslateUi();
}

void TF_OrdemTransferenciaHistorico::leHistorico()
{
    // Closed first so that open runs the statement again with the new parameters. The item
    // parameter is null for all, 0 for the header or the id of one item.
    Q_Historico.close();
    Q_Historico.paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA")).setValue(m_ordem);
    Q_Historico.paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM")).setValue(ui->cmbItem->currentData());
    Q_Historico.paramByName(QStringLiteral("USUARIO_APLICACAO")).setValue(ui->cmbUsuario->currentData());
    Q_Historico.open();
}

QString TF_OrdemTransferenciaHistorico::filtroMostrado() const
{
    // Labels may carry an & that marks their shortcut key, which has no place in an export. An
    // index above 0 means that a filter is chosen; the first entry adds nothing.
    const auto semAtalho = [](const QString &text) { return QString(text).remove(QLatin1Char('&')); };
    QStringList partes{tr("Ordem de Transferência: %1").arg(textoCodigo(m_ordem))};
    if (ui->cmbItem->currentIndex() > 0)
        partes << semAtalho(ui->lblItem->text()) + QLatin1Char(' ') + ui->cmbItem->currentText();
    if (ui->cmbUsuario->currentIndex() > 0)
        partes << semAtalho(ui->lblUsuario->text()) + QLatin1Char(' ') + ui->cmbUsuario->currentText();
    return partes.join(QStringLiteral("   "));
}

// --- the texts of a row -------------------------------------------------------

QVariant TF_OrdemTransferenciaHistorico::valor(int row, const char *field) const
{
    // A field absent from the result gives a null value, which texto then shows as empty.
    const data::Field *f = Q_Historico.findField(QString::fromLatin1(field));
    return f ? Q_Historico.valueAt(row, f->index()) : QVariant();
}

QString TF_OrdemTransferenciaHistorico::textoUsuario(int row) const
{
    // Application user "ANA" with login "ana01" gives "ANA (ana01)". When both are the same, or
    // only one is filled, that one stands alone.
    const QString aplicacao = texto(valor(row, "USUARIO_APLICACAO"));
    const QString login = texto(valor(row, "USUARIO"));
    if (aplicacao.isEmpty() || aplicacao == login)
        return login.isEmpty() ? aplicacao : login;
    return login.isEmpty() ? aplicacao : aplicacao + QStringLiteral(" (") + login + QLatin1Char(')');
}

QString TF_OrdemTransferenciaHistorico::textoOcorrencia(int row) const
{
    // A row with an item id is described by its operation, and any operation other than INSERT or
    // DELETE reads as an alteration. Header rows go by their event instead.
    const QString operacao = texto(valor(row, "OPERACAO"));
    if (!valor(row, "ID_ORDEM_TRANSFERENCIA_ITEM").isNull()) {
        if (operacao == QLatin1String("INSERT"))
            return palavra(kItemIncluido);
        return palavra(operacao == QLatin1String("DELETE") ? kItemExcluido : kItemAlterado);
    }
    const QString evento = texto(valor(row, "EVENTO"));
    for (const auto &[codigo, nome] : kEventos)
        if (evento == QLatin1String(codigo))
            return palavra(nome);
    // An event not in the table is shown as the server named it, so a new one is still visible.
    return evento;
}

QString TF_OrdemTransferenciaHistorico::textoItem(int row) const
{
    const QVariant item = valor(row, "ID_ORDEM_TRANSFERENCIA_ITEM");
    if (item.isNull())
        return {};
    return textoProduto(valor(row, "CODIGO_PRODUTO"), valor(row, "DESCRICAO_PRODUTO"), item);
}

QString TF_OrdemTransferenciaHistorico::textoValor(int row, bool anterior) const
{
    const QString coluna = texto(valor(row, "COLUNA"));
    if (coluna.isEmpty()) {
        // An item inserted shows what it holds as its new value, one deleted
        // as its previous value: its quantity and unit type.
        const QString operacao = texto(valor(row, "OPERACAO"));
        // Of the two value columns just one is filled: for an INSERT the call with anterior true
        // compares against DELETE and returns empty. Header rows without a column show nothing in
        // either. The trim below removes the blank left when the quantity or the unit is missing.
        if (valor(row, "ID_ORDEM_TRANSFERENCIA_ITEM").isNull()
            || operacao != QLatin1String(anterior ? "DELETE" : "INSERT"))
            return {};
        const QString quantidade = texto(valor(row, "QUANTIDADE"));
        const QString unidade = texto(valor(row, "TIPO_UNIDADE"));
        return (textoGuardado(quantidade) + QLatin1Char(' ') + unidade).trimmed();
    }
    const QString guardado = texto(valor(row, anterior ? "VALOR_ANTERIOR_EXIBICAO" : "VALOR_NOVO_EXIBICAO"));
    // A situation is a word to be translated, so it goes through DataTexts and not through the
    // date and number formats.
    if (coluna == QLatin1String("situacao"))
        return widgets::DataTexts::shown(guardado);
    return textoGuardado(guardado);
}

} // namespace transfer
