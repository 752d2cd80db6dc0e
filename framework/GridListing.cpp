/*
 * Builds a printable listing from a grid view: its visible columns, band captions and footer
 * texts, plus title lines and a summary caption set by the caller. build creates the columns
 * first, because captionBands and setTotal take their positions from the header and detail
 * elements that this produces. When the listing asks for a cell, dataText gets the text from the
 * view's model, so the print shows what the grid shows. Elements are found again by name, which is
 * why names are derived from band index, field name or element count.
 */
#include "GridListing.h"

#include <widgets/DataSetModel.h>
#include <widgets/GridBand.h>
#include <widgets/GridColumn.h>
#include <widgets/GridTableView.h>

#include <data/Field.h>
#include <data/Query.h>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace framework {

namespace {

constexpr int ColumnGap = 10;
constexpr int LineHeight = 17;
constexpr int CaptionWidth = 150;
constexpr int CaptionGap = 8; // between a caption and its value
constexpr int BandCaptionHeight = 16;

} // namespace

GridListing::GridListing(QObject *parent)
    : TF_Listagem5(parent)
    , TitleBand1(QStringLiteral("TitleBand1"), ReportBand::Kind::Detail, 0)
    , SummaryBand1(QStringLiteral("SummaryBand1"), ReportBand::Kind::Detail, 22)
{
    setObjectName(QStringLiteral("GridListing"));
    SummaryBand1.setFrameTop(true);
}

GridListing::~GridListing() = default;

void GridListing::build(widgets::GridTableView *view)
{
    m_view = view;
    // Without a view or a data set the listing gets no columns, and dataText falls back to the
    // base class.
    DataSet = view ? view->dataSet() : nullptr;
    if (!DataSet)
        return;
    QList<widgets::GridColumn *> columns;
    int width = 0;
    for (widgets::GridColumn *column : view->columns()) {
        if (column->isVisible()) {
            columns << column;
            width += column->width();
        }
    }
    // The room is measured in landscape, the wider page, and the orientation is set back before
    // columns are added. With a band width of 1000 and five columns, the room is 1000 - 1 - 40 =
    // 959; grid widths adding up to 1200 are scaled by 959/1200, so a column of 300 becomes 239.
    // Widths that fit are not enlarged.
    setOrientation(QPageLayout::Landscape);
    const int room = bandWidth() - 1 - ColumnGap * qMax(0, int(columns.size()) - 1);
    setOrientation(QPageLayout::Portrait);
    const double scale = width > room ? double(room) / width : 1.0;
    for (widgets::GridColumn *column : columns)
        AdicionaColuna(column->caption(), column->fieldName(), int(column->width() * scale),
                       column->alignment().testFlag(Qt::AlignRight));
    captionBands(columns);
    for (widgets::GridColumn *column : columns) {
        const QString footer = view->footerText(column);
        if (!footer.isEmpty())
            setTotal(column->fieldName(), footer);
    }
}

void GridListing::captionBands(const QList<widgets::GridColumn *> &columns)
{
    // Taken before captions are added, so the list holds the column titles alone, and title i must
    // belong to column i.
    const QList<ReportElement *> titles = ColumnHeaderBand1.elements();
    bool anyCaption = false;
    for (int i = 0; i < columns.size() && i < titles.size(); ++i) {
        const widgets::GridBand *band = columns.at(i)->band();
        if (!band || band->caption().isEmpty())
            continue;
        // one caption over the band's columns, centred
        const QString name = QStringLiteral("QRLabel_Banda%1").arg(band->index());
        ReportElement *caption = ColumnHeaderBand1.find(name);
        if (!caption) {
            ReportElement element(name, ReportElement::Kind::Label, titles.at(i)->geometry);
            element.text = band->caption();
            element.font = titles.at(i)->font;
            element.alignment = Qt::AlignHCenter;
            caption = ColumnHeaderBand1.add(element);
        }
        // The first column of a band creates the caption and each later one stretches it to its
        // own right edge: titles at 1 to 100 and 111 to 200 give a caption from 1 to 200.
        caption->geometry.setRight(titles.at(i)->geometry.right());
        anyCaption = true;
    }
    if (!anyCaption)
        return;
    // The captions keep the titles' old place, so every title moves down, also those without a
    // band, to keep the row level.
    for (ReportElement *title : titles)
        title->geometry.translate(0, BandCaptionHeight);
    ColumnHeaderBand1.setHeight(ColumnHeaderBand1.height() + BandCaptionHeight);
}

QString GridListing::dataText(const ReportElement &element, int row) const
{
    // Stays -1 without a view, so the return below also keeps m_view from being used when it is
    // null.
    const int column = m_view ? m_view->dataModel()->columnOfField(element.fieldName) : -1;
    const data::Field *field = DataSet && DataSet->isOpen() ? DataSet->findField(element.fieldName) : nullptr;
    if (column < 0 || !field)
        return TF_Listagem5::dataText(element, row);
    // A column with row text of its own is asked by row; for others the model formats the field's
    // value.
    if (m_view->dataModel()->hasColumnRowText(column))
        return m_view->dataModel()->cellText(row, column);
    return m_view->dataModel()->shownText(column, DataSet->valueAt(row, field->index()));
}

void GridListing::addTitleLine(const QString &caption, const QString &value)
{
    // The first line starts 4 below the band's top. From a height of 0 it lies at 4 and leaves the
    // height at 21, which is where the second line starts.
    const int top = TitleBand1.height() + (TitleBand1.count() == 0 ? 4 : 0);
    // Counts elements, not lines: a captioned line adds two, so the names after TitleCaption0 and
    // TitleValue0 go on with number 2.
    const int line = TitleBand1.count();
    int left = 1;
    if (!caption.isEmpty()) {
        QFont bold = QRLabel4->font;
        bold.setBold(true);
        // The values line up after the widest caption, never under one; a
        // printer's unhinted text runs about a tenth wider than the screen's.
        const int measured = int(std::ceil(QFontMetricsF(bold).horizontalAdvance(caption) * 1.1));
        // A caption measured at 185 gives 204 after the tenth is added and rounded up, and 212
        // with the gap. The width never falls below that of earlier lines.
        const int width = std::max({CaptionWidth, m_titleCaptionWidth, measured + CaptionGap});
        if (width > m_titleCaptionWidth) {
            m_titleCaptionWidth = width;
            // Earlier lines are widened to match; setLeft keeps the value's right edge, so the
            // value gets narrower. Numbers skipped by the count and lines without a caption have
            // no such pair and are passed over.
            for (int earlier = 0; earlier < line; ++earlier) {
                ReportElement *label = TitleBand1.find(QStringLiteral("TitleCaption%1").arg(earlier));
                ReportElement *text = TitleBand1.find(QStringLiteral("TitleValue%1").arg(earlier));
                if (!label || !text)
                    continue;
                label->geometry.setWidth(width);
                text->geometry.setLeft(label->geometry.left() + width);
            }
        }
        ReportElement label(QStringLiteral("TitleCaption%1").arg(line), ReportElement::Kind::Label,
                            QRect(left, top, width, 15));
        label.text = caption;
        label.font = bold;
        TitleBand1.add(label);
        left += width;
    }
    ReportElement text(QStringLiteral("TitleValue%1").arg(line), ReportElement::Kind::Label,
                       QRect(left, top, bandWidth() - left, 15));
    text.text = value;
    text.font = QRLabel4->font;
    TitleBand1.add(text);
    TitleBand1.setHeight(top + LineHeight);
}

ReportElement *GridListing::summaryText(const QString &name, const QRect &geometry, Qt::Alignment alignment)
{
    // An element that exists keeps its place and alignment, so setting a caption or total again
    // replaces just the text.
    ReportElement *existing = SummaryBand1.find(name);
    if (existing)
        return existing;
    ReportElement text(name, ReportElement::Kind::Label, geometry);
    text.font = QRLabel4->font;
    text.font.setBold(true);
    text.alignment = alignment;
    return SummaryBand1.add(text);
}

void GridListing::setSummaryCaption(const QString &caption)
{
    summaryText(QStringLiteral("SummaryCaption"), QRect(1, 4, 0, 15), Qt::AlignLeft)->text = caption;
}

void GridListing::setTotal(const QString &fieldName, const QString &text)
{
    // The total takes the horizontal place and width of the field's detail element, which puts it
    // under its column. A field that is not in the listing is ignored.
    for (const ReportElement *value : DetailBand1.elements()) {
        if (value->fieldName == fieldName) {
            summaryText(QStringLiteral("Total_") + fieldName, value->geometry.translated(0, 3), Qt::AlignRight)->text =
                text;
            return;
        }
    }
}

} // namespace framework
