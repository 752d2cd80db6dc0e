#pragma once

#include <QColor>
#include <QFont>

namespace widgets {

// Colours and fonts of a grid view (a style sheet). Rows are counted from 1:
// the first row is odd.
struct GridStyle
{
    QColor contentOddBackground = Qt::white;
    QColor contentOddText = Qt::black;
    QColor contentEvenBackground = Qt::white;
    QColor contentEvenText = Qt::black;
    QColor selectionBackground = QColor(10, 36, 106);
    QColor selectionText = Qt::white;
    QColor inactiveSelectionBackground = QColor(10, 36, 106);
    QColor inactiveSelectionText = Qt::white;
    QColor headerBackground = QColor(212, 208, 200);
    QColor headerText = Qt::black;
    QColor bandHeaderBackground = QColor(212, 208, 200);
    QColor bandHeaderText = Qt::black;
    QColor footerBackground = QColor(212, 208, 200);
    QColor footerText = Qt::black;
    QColor indicatorBackground = QColor(212, 208, 200);
    QColor indicatorText = Qt::black;
    QColor gridLines = QColor(192, 192, 192);
    QFont contentFont;
    QFont headerFont;
    QFont bandHeaderFont;
    QFont footerFont;

    // Odd rows white, even rows RGB(241,240,237); selection (also when the
    // grid has no focus) white on RGB(10,36,106); header RGB(222,222,188);
    // footer and indicator RGB(212,208,200); Verdana 8 pt.
    static GridStyle windowsStandard();
    // The same for banded views; band headers in Tahoma 8 pt.
    static GridStyle bandedWindowsStandard();

    QColor rowBackground(int row) const { return row % 2 == 0 ? contentOddBackground : contentEvenBackground; }
    QColor rowText(int row) const { return row % 2 == 0 ? contentOddText : contentEvenText; }
};

} // namespace widgets
