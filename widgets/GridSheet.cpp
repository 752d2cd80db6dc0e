/*
 * Turns a table view and its model into spreadsheet columns and typed cells. The constructor takes
 * a snapshot of the visible columns in display order, while cells, row count and totals are read
 * from the view and model at each call. Hiding or moving a column later therefore does not change
 * the sheet. View and model are held by reference and must outlive it.
 */
#include "GridSheet.h"

#include "DataSetModel.h"
#include "DataTexts.h"
#include "DisplayFormat.h"
#include "GridColumn.h"
#include "GridTableView.h"

#include <frame/FormatSettings.h>

#include <QHeaderView>
#include <QRegularExpression>

namespace widgets {

namespace {

QString spreadsheetNumberFormat(const QString &displayFormat)
{
    // The display formats' digits, grouping and decimals are written the way
    // spreadsheets write theirs; a format with literal text is left out.
    static const QRegularExpression plain(QStringLiteral("^[#0,.;-]+$"));
    // An empty format fails too, since the pattern needs one character. "#,##0.00" passes
    // unchanged; "0.00 kg" gives an empty string.
    return plain.match(displayFormat).hasMatch() ? displayFormat : QString();
}

} // namespace

GridSheet::GridSheet(const QTableView &view, const DataSetModel &model)
    : m_view(view)
    , m_model(model)
{
    const QHeaderView *header = view.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        // Sections can be moved, so position and model column may differ: if logical column 2 is
        // shown first, visual 0 yields 2.
        const int c = header->logicalIndex(visual);
        if (view.isColumnHidden(c))
            continue;
        m_columns.push_back({c, model.fieldIndex(model.columnField(c)),
                             model.headerData(c, Qt::Horizontal).toString(),
                             spreadsheetNumberFormat(model.effectiveDisplayFormat(c))});
    }
}

int GridSheet::rowCount() const
{
    return m_model.rowCount();
}

QVariant GridSheet::cell(int row, int column) const
{
    // The argument counts the sheet's own columns, not the model's, and must be below
    // columns().size().
    const Column &c = m_columns[static_cast<size_t>(column)];
    if (m_model.hasColumnRowText(c.modelColumn)) {
        const QString text = m_model.cellText(row, c.modelColumn);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    const QVariant raw = m_model.value(row, c.field);
    if (!raw.isValid() || raw.isNull())
        return {};
    switch (raw.typeId()) {
    case QMetaType::QDateTime:
        return raw;
    case QMetaType::QDate:
        // A plain date becomes a QDateTime at the start of its day, so callers meet one date type.
        return raw.toDate().startOfDay();
    case QMetaType::QString:
        return m_model.columnTranslatesValues(c.modelColumn) ? DataTexts::shown(raw.toString()) : raw;
    case QMetaType::Bool:
        return DisplayFormat::display(raw);
    default:
        return DisplayFormat::isNumeric(raw) ? QVariant(raw.toDouble()) : QVariant(DisplayFormat::display(raw));
    }
}

bool GridSheet::hasTotals() const
{
    // A sum reads every row, so the loop stops at the first valid total.
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c)
        if (total(c).isValid())
            return true;
    return false;
}

QVariant GridSheet::total(int column) const
{
    // A plain QTableView fails the cast and has no totals.
    const auto *grid = qobject_cast<const GridTableView *>(&m_view);
    const GridColumn *c = grid ? grid->column(m_columns[static_cast<size_t>(column)].modelColumn) : nullptr;
    if (!c || c->footerKind() == GridColumn::FooterKind::None)
        return {};
    return grid->footerValue(c).toDouble();
}

QString GridSheet::dateFormat(bool withTime)
{
    // Qt's day, month and year letters read the same in lower case.
    const QString date = frame::FormatSettings::shortDateFormat().toLower();
    return withTime ? date + QStringLiteral(" hh:mm:ss") : date;
}

bool GridSheet::hasTimeOfDay(const QDateTime &value)
{
    return value.time() != QTime(0, 0);
}

} // namespace widgets
