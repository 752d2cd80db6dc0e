#pragma once

#include <QWidget>

class QTableWidget;

namespace bench {

// The reference a screen is measured against: a plain Qt window of the
// screen's size whose one grid holds `rows` rows of `columns` cells of text
// (`cellText` characters each) in the module's grid font, with no data layer
// and no server behind it.
class TextWindow : public QWidget
{
public:
    static constexpr const char *GridName = "referenceGrid";

    TextWindow(QSize size, int rows, int columns, int cellText);

    // Shows a new one and waits until its grid has painted its rows;
    // milliseconds from its making.
    static double shownMs(QSize size, int rows, int columns, int cellText);

private:
    QTableWidget *m_grid;
};

} // namespace bench
