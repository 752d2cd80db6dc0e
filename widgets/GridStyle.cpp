/*
 * Builds the two ready-made grid styles. The banded one starts from the standard one, so a colour
 * changed there reaches both. Each call returns a fresh copy that the caller may alter freely.
 */
#include "GridStyle.h"

namespace widgets {

GridStyle GridStyle::windowsStandard()
{
    // The grid line colour is not set below and keeps the struct's default, RGB(192,192,192).
    GridStyle s;
    s.contentOddBackground = Qt::white;
    s.contentOddText = Qt::black;
    s.contentEvenBackground = QColor(241, 240, 237);
    s.contentEvenText = Qt::black;
    s.selectionBackground = QColor(10, 36, 106);
    s.selectionText = Qt::white;
    s.inactiveSelectionBackground = QColor(10, 36, 106);
    s.inactiveSelectionText = Qt::white;
    s.headerBackground = QColor(222, 222, 188);
    s.headerText = Qt::black;
    s.bandHeaderBackground = QColor(222, 222, 188);
    s.bandHeaderText = Qt::black;
    s.footerBackground = QColor(212, 208, 200);
    s.footerText = Qt::black;
    s.indicatorBackground = QColor(212, 208, 200);
    s.indicatorText = Qt::black;
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(8);
    s.contentFont = verdana;
    s.headerFont = verdana;
    s.footerFont = verdana;
    s.bandHeaderFont = verdana;
    return s;
}

GridStyle GridStyle::bandedWindowsStandard()
{
    GridStyle s = windowsStandard();
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    // Replaces only the band font; cells, headers and footer stay in Verdana.
    s.bandHeaderFont = tahoma;
    return s;
}

} // namespace widgets
