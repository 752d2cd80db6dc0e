/*
 * Builds a plain Qt table filled with text, as a yardstick for the module's grid. The constructor
 * fills every cell before the window is shown, and shownMs times construction through to the
 * painting that its PaintProbe reports.
 */
#include "TextWindow.h"

#include "PaintProbe.h"
#include "Stats.h"

#include <widgets/GridStyle.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace bench {

TextWindow::TextWindow(QSize size, int rows, int columns, int cellText)
    : m_grid(new QTableWidget(rows, columns, this))
{
    // The probes look the grid up by this name.
    m_grid->setObjectName(QLatin1String(GridName));
    const widgets::GridStyle style = widgets::GridStyle::windowsStandard();
    m_grid->setFont(style.contentFont);
    m_grid->horizontalHeader()->setFont(style.headerFont);
    m_grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(style.contentFont).height() + 5);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Pads with sevens on the left: row 2, column 3 of 12 columns is 27, shown at width 10
            // as 7777777727.
            const QString text = QString::number(r * columns + c).rightJustified(cellText, QLatin1Char('7'));
            m_grid->setItem(r, c, new QTableWidgetItem(text));
        }
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    resize(size);
}

double TextWindow::shownMs(QSize size, int rows, int columns, int cellText)
{
    QElapsedTimer timer;
    double painted = 0;
    PaintProbe probe([](QObject *o) { return PaintProbe::gridWithRows(o, GridName); },
                     [&] { painted = ms(timer); });
    // Started before construction, so filling the cells counts too.
    timer.start();
    TextWindow window(size, rows, columns, cellText);
    window.show();
    while (!probe.fired())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return painted;
}

} // namespace bench
