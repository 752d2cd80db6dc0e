#pragma once

#include "TF_Relatorio_Default5.h"

namespace widgets {
class DBGrid;
class GridBandedTableView;
class GridTableView;
}

namespace framework {

// The listing of a grid: one report column per grid column (title in a
// silver column-header band, the value in a detail line per row of the
// grid's data set), on the default page header and footer. Columns go left
// to right 10 pixels apart; a column that does not fit in portrait turns the
// page to landscape (and moves the footer's date and page texts to the
// right); a column that does not fit even in landscape is left out.
class TF_Listagem5 : public TF_Relatorio_Default5
{
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject *parent = nullptr);
    ~TF_Listagem5() override;

    ReportBand ColumnHeaderBand1;
    ReportBand DetailBand1;

    // Builds the listing from the grid's columns and binds the report to the
    // grid's data set. Every column of a plain grid; every column of a table
    // view, hidden ones included; the visible columns of a banded view.
    void CriaRelatorio(widgets::DBGrid *Grid);
    void CriaRelatorio(widgets::GridTableView *cxGridTV);
    void CriaRelatorio(widgets::GridBandedTableView *cxGridBDTV);

    // Adds one column (title label and data text). Returns false when the
    // column was left out because it does not fit even in landscape.
    bool AdicionaColuna(const QString &title, const QString &fieldName, int width, bool numeric);

    // Pixels the footer's date and page texts move when the page turns.
    static constexpr int FooterShift = 328;

protected:
    ReportBand *columnHeaderBand() override { return &ColumnHeaderBand1; }
    ReportBand *detailBand() override { return &DetailBand1; }

private:
    int m_columns = 0;
};

} // namespace framework
