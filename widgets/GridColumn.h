#pragma once

#include <data/FieldType.h>

#include <QString>
#include <Qt>

#include <functional>

namespace widgets {

class GridBand;
class GridTableView;

// One column of a table or banded grid view, owned by its view.
class GridColumn
{
public:
    enum class SortOrder { None, Ascending, Descending };
    enum class FooterKind { None, Sum, Count };

    GridColumn(const GridColumn &) = delete;
    GridColumn &operator=(const GridColumn &) = delete;

    GridTableView *view() const { return m_view; }
    // Position among the view's columns (also the model column).
    int index() const { return m_index; }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString fieldName() const { return m_fieldName; }
    // The type of the bound field in the open data set (Unknown otherwise).
    data::FieldType dataType() const;

    // Width on screen in pixels (as declared; with columns filling the view,
    // the width drawn may differ: see GridTableView::drawnWidth).
    int width() const { return m_width; }
    void setWidth(int width);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Display format of the values ("" = the field's own format).
    QString displayFormat() const;
    void setDisplayFormat(const QString &format);
    // Shows the fixed words of the values in the user's language (DataTexts).
    void setTranslatesValues(bool translates);
    // The column's text made by the screen from the whole row (0-based row
    // of the data set), on screen, in exports and in print.
    void setRowText(std::function<QString(int row)> text);

    // The footer under the column: the sum of the values or the number of
    // rows, written with the format ("###,###,##0.00", "Total:,0"; empty =
    // the column's display format).
    void setFooterSum(const QString &format = {});
    void setFooterCount(const QString &format = {});
    void clearFooter();
    FooterKind footerKind() const { return m_footerKind; }
    QString footerFormat() const { return m_footerFormat; }

    Qt::Alignment headerAlignment() const { return m_headerAlignment; }
    void setHeaderAlignment(Qt::Alignment alignment);
    // Alignment of the values; by default numbers right, the rest left.
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    // The sort indicator drawn in the header. The view never sorts by itself:
    // the screen orders its query and sets the indicator.
    SortOrder sortIndicator() const { return m_sort; }
    void setSortIndicator(SortOrder order);

    // The band of a banded view (nullptr in a table view).
    GridBand *band() const { return m_band; }

private:
    friend class GridTableView;
    friend class GridBandedTableView;
    GridColumn(GridTableView *view, int index, const QString &caption, const QString &fieldName,
               int width, bool visible);

    GridTableView *m_view;
    int m_index;
    QString m_caption;
    QString m_fieldName;
    int m_width;
    bool m_visible;
    FooterKind m_footerKind = FooterKind::None;
    QString m_footerFormat;
    Qt::Alignment m_headerAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment m_alignment;
    bool m_alignmentSet = false;
    SortOrder m_sort = SortOrder::None;
    GridBand *m_band = nullptr;
};

} // namespace widgets
