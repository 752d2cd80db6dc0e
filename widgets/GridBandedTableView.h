#pragma once

#include "GridBand.h"
#include "GridTableView.h"

namespace widgets {

// A table view whose columns belong to bands: the band captions are drawn in
// a row above the column headers, each band over its visible columns.
class GridBandedTableView : public GridTableView
{
    Q_OBJECT
public:
    explicit GridBandedTableView(QWidget *parent = nullptr);
    ~GridBandedTableView() override;

    GridBand *addBand(const QString &caption, int width = -1);
    int bandCount() const { return static_cast<int>(m_bands.size()); }
    GridBand *band(int index) const;
    QList<GridBand *> bands() const;

    // A column in a band (bands keep their columns together, in order).
    GridColumn *addColumn(GridBand *band, const QString &caption, const QString &fieldName,
                          int width = -1, bool visible = true);
    using GridTableView::addColumn; // into the last band (a first band is made when none)

    // Left edge (in header coordinates) and width a band is drawn with.
    QRect bandRect(const GridBand *band) const;

protected:
    int bandRowHeight() const override;
    void columnAdded(GridColumn *column) override;

private:
    friend class GridBand;
    std::vector<std::unique_ptr<GridBand>> m_bands;
};

} // namespace widgets
