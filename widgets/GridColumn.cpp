#include "GridColumn.h"

#include "DataSetModel.h"
#include "DisplayFormat.h"
#include "GridTableView.h"

namespace widgets {

GridColumn::GridColumn(GridTableView *view, int index, const QString &caption, const QString &fieldName,
                       int width, bool visible)
    : m_view(view)
    , m_index(index)
    , m_caption(caption)
    , m_fieldName(fieldName)
    , m_width(width < 0 ? GridTableView::defaultColumnWidth() : width)
    , m_visible(visible)
{
}

data::FieldType GridColumn::dataType() const
{
    return m_view->dataModel()->columnType(m_index);
}

void GridColumn::setCaption(const QString &caption)
{
    m_caption = caption;
    m_view->dataModel()->setColumnTitle(m_index, caption);
    m_view->columnChanged(this);
}

void GridColumn::setWidth(int width)
{
    m_width = qMax(0, width);
    m_view->columnChanged(this);
}

void GridColumn::setVisible(bool visible)
{
    m_visible = visible;
    m_view->columnChanged(this);
}

QString GridColumn::displayFormat() const
{
    return m_view->dataModel()->columnDisplayFormat(m_index);
}

void GridColumn::setDisplayFormat(const QString &format)
{
    m_view->dataModel()->setColumnDisplayFormat(m_index, format);
    m_view->columnChanged(this);
}

void GridColumn::setTranslatesValues(bool translates)
{
    m_view->dataModel()->setColumnTranslatesValues(m_index, translates);
    m_view->columnChanged(this);
}

void GridColumn::setRowText(std::function<QString(int row)> text)
{
    m_view->dataModel()->setColumnRowText(m_index, std::move(text));
    m_view->columnChanged(this);
}

void GridColumn::setFooterSum(const QString &format)
{
    m_footerKind = FooterKind::Sum;
    m_footerFormat = format;
    m_view->columnChanged(this);
}

void GridColumn::setFooterCount(const QString &format)
{
    m_footerKind = FooterKind::Count;
    m_footerFormat = format;
    m_view->columnChanged(this);
}

void GridColumn::clearFooter()
{
    m_footerKind = FooterKind::None;
    m_footerFormat.clear();
    m_view->columnChanged(this);
}

void GridColumn::setHeaderAlignment(Qt::Alignment alignment)
{
    m_headerAlignment = alignment;
    m_view->columnChanged(this);
}

Qt::Alignment GridColumn::alignment() const
{
    if (m_alignmentSet)
        return m_alignment;
    const bool numeric = DisplayFormat::isNumeric(dataType());
    return (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void GridColumn::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    m_alignmentSet = true;
    m_view->columnChanged(this);
}

void GridColumn::setSortIndicator(SortOrder order)
{
    m_sort = order;
    m_view->columnChanged(this);
}

} // namespace widgets
