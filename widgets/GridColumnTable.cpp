#include "GridColumnTable.h"

#include "GridBand.h"
#include "GridBandedTableView.h"
#include "GridColumn.h"

#include <QCoreApplication>

#include <stdexcept>

namespace widgets {

namespace {

QString text(const char *value)
{
    return value ? QString::fromUtf8(value) : QString();
}

} // namespace

void GridColumnTable::build(GridTableView *view) const
{
    auto *banded = qobject_cast<GridBandedTableView *>(view);
    if (!bands.empty() && !banded)
        throw std::logic_error("a grid with bands needs a banded view");
    std::vector<GridBand *> added;
    for (const GridBandRow &band : bands)
        added.push_back(banded->addBand(QString(), band.width));
    for (const GridColumnRow &row : columns) {
        const QString field = QString::fromLatin1(row.field);
        GridColumn *column = !added.empty()
            ? banded->addColumn(added.at(static_cast<size_t>(row.band)), QString(), field, row.width, row.visible)
            : view->addColumn(QString(), field, row.width, row.visible);
        if (row.displayFormat)
            column->setDisplayFormat(text(row.displayFormat));
        if (row.footerSum)
            column->setFooterSum(text(row.footerSum));
        if (row.footerCount)
            column->setFooterCount(text(row.footerCount));
        if (row.translatesValues)
            column->setTranslatesValues(true);
    }
    retranslate(view);
}

void GridColumnTable::retranslate(GridTableView *view) const
{
    if (auto *banded = qobject_cast<GridBandedTableView *>(view)) {
        for (size_t i = 0; i < bands.size(); ++i)
            if (GridBand *band = banded->band(static_cast<int>(i)); band && bands[i].caption)
                band->setCaption(QCoreApplication::translate(context, bands[i].caption));
    }
    for (const GridColumnRow &row : columns)
        if (row.caption)
            if (GridColumn *column = view->columnByField(QString::fromLatin1(row.field)))
                column->setCaption(QCoreApplication::translate(context, row.caption));
}

} // namespace widgets
