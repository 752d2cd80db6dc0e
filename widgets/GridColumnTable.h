#pragma once

#include <vector>

namespace widgets {

class GridTableView;

// One column of a grid as its screen declares it. Texts are source texts
// (QT_TR_NOOP in the screen's class) translated in the table's context.
struct GridColumnRow
{
    const char *field;
    int width = -1; // < 0: the view's default width
    const char *caption = nullptr; // none: a column without a title
    bool visible = true;
    const char *displayFormat = nullptr; // none: the field's own format
    const char *footerSum = nullptr;     // the footer's format of a sum ("" = the column's)
    const char *footerCount = nullptr;   // the footer's format of a count
    bool translatesValues = false;
    int band = 0; // index in the table's bands (banded views only)
};

// A band of a banded grid, above the columns that name its index.
struct GridBandRow
{
    int width = -1;
    const char *caption = nullptr;
};

// The columns of a grid in one place: what they show and how, and their
// captions, so that the columns and their titles cannot fall out of step.
struct GridColumnTable
{
    const char *context; // the translation context of the captions
    std::vector<GridBandRow> bands; // empty for a table view
    std::vector<GridColumnRow> columns;

    // Adds the bands and the columns to the view (a GridBandedTableView
    // without bands of its own when there are bands), titled in the user's
    // language.
    void build(GridTableView *view) const;
    // Titles the view's bands and columns again, the columns by their field
    // (the table's bands are the view's first bands).
    void retranslate(GridTableView *view) const;
};

} // namespace widgets
