#pragma once

#include "TF_Listagem5.h"

namespace widgets {
class GridColumn;
class GridTableView;
}

namespace framework {

// The listing of a grid view as the user sees it: its visible columns with
// their captions and each value as the grid shows it (format, translated
// words); lines under the title printed once on the first page, and a
// summary after the last row: a caption at the left and totals under their
// columns (the grid's own footer texts unless set otherwise). Columns wider
// together than a landscape page are narrowed alike, so that none is left out.
class GridListing : public TF_Listagem5
{
    Q_OBJECT
public:
    explicit GridListing(QObject *parent = nullptr);
    ~GridListing() override;

    ReportBand TitleBand1;
    ReportBand SummaryBand1;

    void build(widgets::GridTableView *view);
    // A line under the title: the caption in bold and its value beside it
    // (with no caption the value takes the whole line).
    void addTitleLine(const QString &caption, const QString &value);
    void setSummaryCaption(const QString &caption);
    // The total under the column of a field.
    void setTotal(const QString &fieldName, const QString &text);

protected:
    ReportBand *titleBand() override { return TitleBand1.count() > 0 ? &TitleBand1 : nullptr; }
    ReportBand *summaryBand() override { return SummaryBand1.count() > 0 ? &SummaryBand1 : nullptr; }
    QString dataText(const ReportElement &element, int row) const override;

private:
    // The captions of a banded view's bands over their columns' titles.
    void captionBands(const QList<widgets::GridColumn *> &columns);
    ReportElement *summaryText(const QString &name, const QRect &geometry, Qt::Alignment alignment);

    widgets::GridTableView *m_view = nullptr;
    int m_titleCaptionWidth = 0; // of the title lines' captions, the widest
};

} // namespace framework
