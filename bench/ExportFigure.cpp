/*
 * Measures exporting the whole list to .xlsx and .csv, in time and in memory, against loading that
 * list. The parent starts this same program again as a child for each run; the child loads,
 * exports twice and prints one line of numbers, which the parent splits and collects. The two
 * halves agree only through the order of those numbers.
 */
#include "Figures.h"

#include "Report.h"
#include "ScreenTimings.h"
#include "ServerTimings.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

namespace bench {

namespace {

constexpr double MB = 1024.0 * 1024.0;

} // namespace

void exportFigure(Bench &b)
{
    Samples load, held, xlsx, xlsxPeak, csv, csvPeak;
    int rows = 0;
    double xlsxSize = 0;
    // Each export is a process of its own: its peak memory is its own.
    const int runs = qMin(b.runs, 3);
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("export"), b.db});
        // Waits up to ten minutes. A child that hangs or fails stops the figure with its error
        // output.
        if (!child.waitForFinished(600000) || child.exitCode() != 0)
            throw std::runtime_error("the export child failed: " + child.readAllStandardError().toStdString());
        // The fields come in the order of the printf in runExportChild, so a change there needs
        // one here. Byte counts become MB: 5242880 is 5.0.
        const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
        if (out.size() < 8)
            throw std::runtime_error("the export child printed " + out.join(' ').toStdString());
        load.add(out.at(0).toDouble());
        held.add(out.at(1).toDouble() / MB);
        xlsx.add(out.at(2).toDouble());
        xlsxPeak.add(out.at(3).toDouble() / MB);
        csv.add(out.at(4).toDouble());
        csvPeak.add(out.at(5).toDouble() / MB);
        rows = out.at(6).toInt();
        xlsxSize = out.at(7).toDouble() / MB;
    }
    Report::section("export, whole range (%d rows; the .xlsx file %.1f MB), %d runs in processes of their own", rows,
                    xlsxSize, runs);
    Report::ratio("written to .xlsx", xlsx, "ms", "the list loaded (every row held)", load, 2);
    Report::ratio("written to .csv", csv, "ms", "the list loaded (every row held)", load, 1);
    Report::ratio("peak memory above the list, .xlsx", xlsxPeak, "MB", "the list's rows held", held, 0.5);
    Report::ratio("peak memory above the list, .csv", csvPeak, "MB", "the list's rows held", held, 0.5);
}

int runExportChild(const QString &conninfo)
{
    // QApplication keeps references to argc and argv, so both are declared before it and outlive
    // it.
    int argc = 1;
    char name[] = "ot-bench";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QTemporaryDir dir;
    PGconn *conn = connect(conninfo);
    {
        // The inner block destroys the screens before PQfinish closes the connection they work on.
        ScreenTimings screen(conn);
        const long long before = residentBytes();
        const ListTiming list = screen.list(0);
        // Growth from loading all dates, taken after the screens were built so that they are not
        // counted as rows.
        const long long held = residentBytes() - before;
        const ExportTiming xlsx = screen.exportList(dir.filePath(QStringLiteral("list.xlsx")));
        const ExportTiming csv = screen.exportList(dir.filePath(QStringLiteral("list.csv")));
        std::printf("%.1f %lld %.1f %lld %.1f %lld %d %lld\n", list.fullLoadMs, held, xlsx.ms, xlsx.peakExtraBytes, csv.ms,
                    csv.peakExtraBytes, list.rows, xlsx.fileBytes);
    }
    PQfinish(conn);
    return 0;
}

} // namespace bench
