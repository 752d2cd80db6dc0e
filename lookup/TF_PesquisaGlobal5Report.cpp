/*
 * Runs a modal lookup over the caller's SELECT, in which the user can mark several rows or filter
 * on an active/inactive column. Open builds the column list and the grid from a first run of the
 * statement, and showing the window then triggers the first real search. Each search rebuilds its
 * text from parametrosPesquisa, so those values must stay in place until the dialog closes; Open
 * resets them before it returns. m_activeLine carries the active condition from a search to a
 * later ordering by column title. Marks live in the SEL field of the open query and are read from
 * there at confirmation.
 */
#include "TF_PesquisaGlobal5Report.h"
#include "ui_TF_PesquisaGlobal5Report.h"

#include "LookupStatements.h"
#include "QueryCloser.h"
#include "Texts.h"

#include <data/Field.h>
#include <data/Query.h>
#include <framework/QueryTextMarkers.h>
#include <widgets/DBGrid.h>
#include <widgets/DataSetModel.h>
#include <widgets/DataSource.h>
#include <widgets/HourglassGuard.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>
#include <widgets/StandardIcon.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace lookup {

using framework::QueryTextMarkers;

// Starts null, and the constructor does not set it.
TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {

// Written in capitals because Open compares it with column names turned to upper case.
const QString &selField()
{
    static const QString name = QStringLiteral("SEL");
    return name;
}

// The rows of the multi-select grid: the selected row white on navy blue,
// the others black, or red for an inactive row while the active filter is shown.
class RowColourDelegate : public QStyledItemDelegate
{
public:
    RowColourDelegate(TF_PesquisaGlobal5Report *dialog, widgets::DataSetModel *model)
        : QStyledItemDelegate(dialog)
        , m_dialog(dialog)
        , m_model(model)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        opt.state &= ~QStyle::State_HasFocus;
        // The highlight follows the model's current row and not the view's own selection, so every
        // cell of that row is painted as selected.
        if (index.row() == m_model->currentRow())
            opt.state |= QStyle::State_Selected;
        else
            opt.state &= ~QStyle::State_Selected;
        opt.palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
        opt.palette.setColor(QPalette::HighlightedText, Qt::white);
        // Shows only on rows that are not selected; a selected row is drawn with HighlightedText.
        opt.palette.setColor(QPalette::Text, m_dialog->rowTextColor(index.row()));
        QStyledItemDelegate::paint(painter, opt, index);
    }

private:
    TF_PesquisaGlobal5Report *m_dialog;
    widgets::DataSetModel *m_model;
};

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : TF_PesquisaGlobal5(parent)
    , ui(std::make_unique<Ui::TF_PesquisaGlobal5Report>())
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));

    // The form holds both panels; each goes to its place in the window.
    QWidget parts;
    // parts is a local widget and destroys its remaining children when the constructor ends, so a
    // panel that is to survive must be moved to another parent before that.
    ui->setupUi(&parts);
    static_cast<QHBoxLayout *>(Panel1()->layout())->addWidget(ui->pnlAtivo);
    ui->pnlAtivo->hide();
    ui->b_SelecionarTodos->setGlyph(widgets::standardIcon(this, QStyle::SP_DialogYesButton));
    ui->b_DesmarcarTodos->setGlyph(widgets::standardIcon(this, QStyle::SP_DialogNoButton));
    ui->b_InverterSelecao->setGlyph(widgets::standardIcon(this, QStyle::SP_BrowserReload));
    body()->addWidget(ui->pnlMultiplasSelecao);
    ui->pnlMultiplasSelecao->hide();

    // A Qt view does not take ownership of its delegate; the dialog passed as parent destroys it.
    DBGrid1()->setItemDelegate(new RowColourDelegate(this, DBGrid1()->dataModel()));
    // The delegate derives the highlight from the current row, so a move has to redraw both the
    // row left and the row entered; updating the whole viewport covers both.
    connect(DataSource1, &widgets::DataSource::currentChanged, DBGrid1()->viewport(),
            qOverload<>(&QWidget::update));

    connect(ui->b_SelecionarTodos, &QAbstractButton::clicked, this, [this] { run([this] { SelecionarTodos(); }); });
    connect(ui->b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { run([this] { DesmarcarTodos(); }); });
    connect(ui->b_InverterSelecao, &QAbstractButton::clicked, this, [this] { run([this] { InverterSelecao(); }); });
    // clicked is emitted for user clicks but not for setChecked, so showEvent can preset both
    // boxes without starting a search for each.
    connect(ui->chkAtivos, &QAbstractButton::clicked, this, [this] { run([this] { Pesquisa(); }); });
    connect(ui->chkInativos, &QAbstractButton::clicked, this, [this] { run([this] { Pesquisa(); }); });

    ResetParametrosPesquisa();
    retranslateUi();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() = default;

QWidget *TF_PesquisaGlobal5Report::pnlAtivo() const { return ui->pnlAtivo; }
QCheckBox *TF_PesquisaGlobal5Report::chkAtivos() const { return ui->chkAtivos; }
QCheckBox *TF_PesquisaGlobal5Report::chkInativos() const { return ui->chkInativos; }
widgets::SpeedButton *TF_PesquisaGlobal5Report::b_SelecionarTodos() const { return ui->b_SelecionarTodos; }
widgets::SpeedButton *TF_PesquisaGlobal5Report::b_DesmarcarTodos() const { return ui->b_DesmarcarTodos; }
widgets::SpeedButton *TF_PesquisaGlobal5Report::b_InverterSelecao() const { return ui->b_InverterSelecao; }

// Runs in the constructor and before each return of Open, so a caller who sets only some of the
// values gets defaults for the rest and nothing left over from the previous use.
void TF_PesquisaGlobal5Report::ResetParametrosPesquisa()
{
    parametrosPesquisa = TParametrosPesquisa();
}

QStringList TF_PesquisaGlobal5Report::baseText() const
{
    return Statements::pesquisaMultipla(parametrosPesquisa.Sql);
}

// isHidden reports the panel's own flag, so the answer is right even before the window is on
// screen, when isVisible would still be false.
bool TF_PesquisaGlobal5Report::ativoShown() const
{
    return !ui->pnlAtivo->isHidden();
}

// A failure while preparing gives nullopt, just like a cancel, whereas a failure while reading the
// result is passed on to the caller. A confirmed dialog without marked rows gives an empty list,
// which is not the same as nullopt.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    QueryCloser closer(Query);
    try {
        m_multi = parametrosPesquisa.utilizaMultiplasSelecao;
        ui->pnlMultiplasSelecao->setVisible(m_multi);

        // A statement that mentions ATIVO in any letter case gets the filter even if the caller
        // named no column.
        if (parametrosPesquisa.nomeCampoAtivo.isEmpty()
            && parametrosPesquisa.Sql.toUpper().contains(QLatin1String("ATIVO")))
            parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
        // Kept in a member because the search, the grid and the row colours all use it while the
        // dialog is open.
        m_nomeCampoAtivo = parametrosPesquisa.nomeCampoAtivo;
        ui->pnlAtivo->setVisible(!m_nomeCampoAtivo.isEmpty());
        ui->chkAtivos->setVisible(!parametrosPesquisa.EscondeCheckAtivoInativo);
        ui->chkInativos->setVisible(!parametrosPesquisa.EscondeCheckAtivoInativo);
        m_activeLine.clear();

        Query->close();
        Query->setSql(baseText());
        Query->open();

        setSearchOffered(true);
        fillColumnList();
        bindGridColumns();

        // Runs from the end because removing an item shifts the ones after it. The filter column
        // leaves the list since the check boxes take its place.
        for (int i = ComboBox1()->count() - 1; i >= 0; --i) {
            if (!m_nomeCampoAtivo.isEmpty() && ComboBox1()->itemData(i).toString().toUpper() == m_nomeCampoAtivo.toUpper())
                ComboBox1()->removeItem(i);
        }
        // SEL is still in the list here and counts: with multiple selection, SEL and three data
        // columns make 4, so the columns are fitted to their content instead of stretched.
        if (ComboBox1()->count() > 3) {
            DBGrid1()->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
            DBGrid1()->fitColumnsToContent();
        } else {
            DBGrid1()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        }
        if (m_multi) {
            for (int i = ComboBox1()->count() - 1; i >= 0; --i) {
                if (ComboBox1()->itemData(i).toString().toUpper() == selField())
                    ComboBox1()->removeItem(i);
            }
        }
        // Must follow the removals, because the position counts the remaining items. With SEL,
        // Código and Descrição, a DefaultField of 2 selects Descrição once SEL is gone; before
        // that it would select Código.
        selectDefaults(parametrosPesquisa.DefaultField, parametrosPesquisa.DefaultOperator);
        m_wordSearch = true;
    } catch (...) {
        ResetParametrosPesquisa();
        return std::nullopt;
    }

    // exec shows the window, and showEvent runs the search before the user can act.
    if (exec() != QDialog::Accepted) {
        ResetParametrosPesquisa();
        return std::nullopt;
    }
    QStringList result;
    try {
        // Has to come before the reset, since resultList reads ResultField.
        result = resultList();
    } catch (...) {
        ResetParametrosPesquisa();
        throw;
    }
    ResetParametrosPesquisa();
    return result;
}

QStringList TF_PesquisaGlobal5Report::resultList()
{
    QStringList list;
    if (!Query->isOpen())
        return list;
    // Stores a mark that is still being edited, so that the loop below sees it.
    Query->post();
    const auto allColumns = [this, &list] {
        for (int i = 0; i < Query->fieldCount(); ++i)
            list << Query->field(i)->asString();
    };
    if (!m_multi) {
        if (!Query->isEmpty())
            allColumns();
        return list;
    }
    const int rows = Query->recordCount();
    // A single row is returned whole, marked or not, so the list then holds one text per column,
    // SEL included, instead of one text per row.
    if (rows == 1) {
        Query->first();
        allColumns();
        return list;
    }
    data::Field *sel = Query->findField(selField());
    // ResultField counts from 0 here, unlike DefaultField: with SEL, Código and Descrição, the
    // value 1 returns Código.
    data::Field *wanted = Query->field(parametrosPesquisa.ResultField);
    if (!sel || !wanted)
        return list;
    for (int row = 1; row <= rows; ++row) {
        Query->setRecNo(row);
        if (!sel->isNull() && sel->asFloat() == 1.0)
            list << wanted->asString();
    }
    return list;
}

// Rebuilds the columns for the current statement, since each Open may bring another one. The grid
// as a whole is made editable for the sake of the check boxes, so each other column is set
// read-only one by one.
void TF_PesquisaGlobal5Report::bindGridColumns()
{
    DBGrid1()->clearColumns();
    m_checkColumn = -1;
    m_ativoColumn = -1;
    DBGrid1()->setReadOnly(false);
    int first = 0;
    // With multiple selection the statement's first field must be the mark, because field 0
    // becomes the check-box column whatever its name.
    if (m_multi && Query->fieldCount() > 0) {
        m_checkColumn = DBGrid1()->addColumn(Query->field(0)->name(), QStringLiteral(""));
        DBGrid1()->setCheckBoxColumn(m_checkColumn);
        first = 1;
    }
    // With 15 fields, multiple selection shows fields 1 to 9 and single selection shows fields 0
    // to 8.
    const int last = qMin(Query->fieldCount(), first + dataColumns);
    for (int i = first; i < last; ++i) {
        const int column = DBGrid1()->addColumn(Query->field(i)->name());
        DBGrid1()->setColumnReadOnly(column);
    }
    // The filter column gets a grid column of its own, which gridReloaded hides.
    if (!m_nomeCampoAtivo.isEmpty() && Query->findField(m_nomeCampoAtivo)) {
        m_ativoColumn = DBGrid1()->addColumn(Query->findField(m_nomeCampoAtivo)->name(), QString(), -1, false);
        DBGrid1()->setColumnReadOnly(m_ativoColumn);
    }
    gridReloaded();
}

void TF_PesquisaGlobal5Report::gridReloaded()
{
    // The widths were set when the dialog opened.
    hideRowIdColumns();
    if (m_ativoColumn >= 0)
        DBGrid1()->setColumnVisible(m_ativoColumn, false);
}

// Only a value of exactly 1 counts as active; null and every other number give red.
QColor TF_PesquisaGlobal5Report::rowTextColor(int row) const
{
    if (!ativoShown())
        return Qt::black;
    const QVariant value = DBGrid1()->dataModel()->value(row, m_nomeCampoAtivo);
    return !value.isNull() && value.isValid() && value.toDouble() == 1.0 ? QColor(Qt::black) : QColor(Qt::red);
}

void TF_PesquisaGlobal5Report::Pesquisa()
{
    // Stops before the query is touched, so the rows already listed stay as they are.
    if (ativoShown() && !ui->chkAtivos->isChecked() && !ui->chkInativos->isChecked()) {
        widgets::MessageService::information(Texts::informeSituacao(), this);
        return;
    }
    widgets::HourglassGuard hourglass;
    // A new text: the previous condition, ordering and marks go.
    QStringList lines = baseText();
    // Also leaves the value to bind in predicadoValor, which is read further down.
    applySearchTo(lines);
    m_activeLine.clear();
    if (ativoShown()) {
        const QString column = m_nomeCampoAtivo;
        // With both boxes on, neither branch applies and m_activeLine stays empty, so active and
        // inactive rows are listed together.
        if (ui->chkAtivos->isChecked() && !ui->chkInativos->isChecked())
            m_activeLine = QStringLiteral("AND ") + column + QStringLiteral(" = 1");
        else if (!ui->chkAtivos->isChecked() && ui->chkInativos->isChecked())
            m_activeLine = QStringLiteral("AND ") + column + QStringLiteral(" = 0");
        // Continues the condition written by applySearchTo, hence the leading AND. The same string
        // stays in m_activeLine so that OrdenaPorTitulo can find the line by comparing text.
        lines << m_activeLine;
    }
    Query->setSql(lines);
    // The parameter belongs to the text just set, so the value is bound after setSql and before
    // open.
    Query->paramByName(searchParameter()).setValue(predicadoValor());
    Query->open();
    hourglass.release();
    afterSearch();
}

// Replaces the inherited ordering because the active condition has to be moved first; the rest
// works the same way.
void TF_PesquisaGlobal5Report::OrdenaPorTitulo(int column)
{
    const QString field = DBGrid1()->columnField(column);
    if (field.isEmpty())
        return;
    widgets::HourglassGuard hourglass;
    QStringList lines = Query->sql();
    // The active condition follows the ORDER BY marker after a search; it
    // moves before the marker so that the ordering keeps it.
    const int orderBy = QueryTextMarkers::orderByLine(lines);
    if (orderBy >= 0 && !m_activeLine.isEmpty()) {
        const int at = static_cast<int>(lines.indexOf(m_activeLine, orderBy + 1));
        if (at > orderBy) {
            lines.removeAt(at);
            lines.insert(orderBy, m_activeLine);
        }
    }
    QueryTextMarkers::replaceOrderByPart(lines, QueryTextMarkers::orderByClause(field));
    Query->setSql(lines);
    Query->open();
}

// With multiple selection, the double-clicked row is marked before confirming, so it is returned
// together with the rows marked earlier.
void TF_PesquisaGlobal5Report::DBGrid1DblClick()
{
    if (m_multi && Query->isOpen() && !Query->isEmpty()) {
        if (data::Field *sel = Query->findField(selField())) {
            sel->setValue(1);
            Query->post();
        }
    }
    Confirma();
}

// Walks through all rows by record number, writes the mark into each one and returns to the row
// the user was on. If a row fails, the controls are enabled again and the error goes on, but the
// rows already changed are not put back.
void TF_PesquisaGlobal5Report::marca(Mark mark)
{
    if (!Query->isOpen() || Query->isEmpty())
        return;
    data::Field *sel = Query->findField(selField());
    if (!sel)
        return;
    // Completes a pending edit before the cursor leaves the row.
    Query->post();
    const int current = Query->recNo();
    const int rows = Query->recordCount();
    Query->disableControls();
    try {
        for (int row = 1; row <= rows; ++row) {
            Query->setRecNo(row);
            int value = 0;
            switch (mark) {
            case Mark::All: value = 1; break;
            case Mark::None: value = 0; break;
            // 0 becomes 1 and 1 becomes 0; a null mark becomes 0, not 1.
            case Mark::Invert: value = !sel->isNull() && sel->asFloat() == 0.0 ? 1 : 0; break;
            }
            sel->setValue(value);
            Query->post();
        }
        Query->setRecNo(current);
    } catch (...) {
        Query->enableControls();
        throw;
    }
    Query->enableControls();
}

void TF_PesquisaGlobal5Report::SelecionarTodos()
{
    marca(Mark::All);
}

void TF_PesquisaGlobal5Report::DesmarcarTodos()
{
    marca(Mark::None);
}

void TF_PesquisaGlobal5Report::InverterSelecao()
{
    marca(Mark::Invert);
}

// Each show event presets the filter to active rows only and searches again, which replaces the
// unfiltered rows loaded by Open.
void TF_PesquisaGlobal5Report::showEvent(QShowEvent *event)
{
    TF_PesquisaGlobal5::showEvent(event);
    ui->chkAtivos->setChecked(true);
    ui->chkInativos->setChecked(false);
    run([this] { Pesquisa(); });
}

void TF_PesquisaGlobal5Report::retranslateUi()
{
    TF_PesquisaGlobal5::retranslateUi();
    ui->retranslateUi(ui->pnlAtivo); // the form's texts, wherever its panels went
}

} // namespace lookup
