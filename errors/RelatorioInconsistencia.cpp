/*
 * Paints the inconsistency list row by row with QPainter, breaking pages itself. print() works
 * through local lambdas that share the painter, the page number and the height y reached so far:
 * startPage draws the heads and sets y, endPage draws the footer, and text both draws a value and
 * records it for pageTexts(). The query's cursor is moved through the rows and put back
 * afterwards.
 */
#include "RelatorioInconsistencia.h"

#include "Texts.h"

#include <data/Field.h>
#include <data/Query.h>
#include <frame/FormatSettings.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <stdexcept>

namespace errors {

namespace {

// Sizes are in points; the painter is scaled so that one unit is one point.
QFont arial(double size, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    // A pixel size, because a point size would be enlarged once by the device's resolution and
    // again by the painter's scale.
    font.setPixelSize(qRound(size));
    font.setBold(bold);
    return font;
}

// One column: the query's field, the title still to be translated, and its place in points. Each
// column ends 2 points before the next begins, as in 42 + 52 = 94 and then 96.
struct Column
{
    const char *field;
    const char *title;
    double x;
    double width;
};

// Company, date, key, kind, document; the description takes the rest.
constexpr Column kColumns[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("errors::RelatorioInconsistencia", "Empresa"), 0, 40},
    {"DATA", QT_TRANSLATE_NOOP("errors::RelatorioInconsistencia", "Data"), 42, 52},
    {"CHAVE", QT_TRANSLATE_NOOP("errors::RelatorioInconsistencia", "Chave"), 96, 40},
    {"ESPECIE", QT_TRANSLATE_NOOP("errors::RelatorioInconsistencia", "Espécie"), 138, 125},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("errors::RelatorioInconsistencia", "Documento"), 265, 90},
};
constexpr double kDescriptionX = 357;

QString tr(const char *text)
{
    // The context must stay the same as in the QT_TRANSLATE_NOOP marks above, or the column titles
    // are not found.
    return QCoreApplication::translate("errors::RelatorioInconsistencia", text);
}

// Splits a text into the lines it takes in a column of the given width.
QStringList wrap(const QString &text, const QFont &font, double width, QPaintDevice *device)
{
    QStringList lines;
    // An empty text still counts as one line; with none, the row would get no height and the next
    // row would print over it.
    if (text.isEmpty())
        return {QString()};
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's start and length are read, since it decides how
        // much text fits.
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace

RelatorioInconsistencia::RelatorioInconsistencia(data::Query *query)
    : m_query(query)
{
}

int RelatorioInconsistencia::print(QPagedPaintDevice *device)
{
    // Runs before the query is touched, so it may fill the labels, and an exception from it leaves
    // nothing to undo.
    if (BeforePrint)
        BeforePrint();
    m_pageTexts.clear();

    // The page is laid out before begin(), so that the first page already has this size and these
    // margins.
    device->setPageSize(QPageSize(QPageSize::A4));
    device->setPageOrientation(QPageLayout::Portrait);
    device->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(device))
        throw std::runtime_error(Texts::impressoraIndisponivel().toStdString());
    // A point is 1/72 inch; at 1200 dpi the scale is about 16.7. Inside the 10 mm margins A4 is
    // 190 mm or about 538.6 points wide, which leaves the description about 181.6.
    const double scale = device->logicalDpiY() / 72.0;
    painter.scale(scale, scale);
    const double pageWidth = device->width() / scale;
    const double pageHeight = device->height() / scale;
    const double descriptionWidth = pageWidth - kDescriptionX;

    const QFont titleFont = arial(14, true);
    const QFont labelFont = arial(10);
    const QFont headFont = arial(8, true);
    const QFont detailFont = arial(8);
    const double detailLine = QFontMetricsF(detailFont, device).height();
    // Three detail lines are kept for the footer; rows must end above this height.
    const double footerTop = pageHeight - 3 * detailLine;
    const QString emissao = frame::FormatSettings::dateToText(QDateTime::currentDateTime());

    int page = 0;
    double y = 0;
    QStringList *texts = nullptr;

    // Records the whole value, however much of it fits the column, and returns the line height so
    // that callers can advance y.
    const auto text = [&](const QFont &font, double x, double top, double width, const QString &value,
                          Qt::Alignment align = Qt::AlignLeft) {
        painter.setFont(font);
        const double h = QFontMetricsF(font, device).height();
        painter.drawText(QRectF(x, top, width, h), int(align | Qt::AlignVCenter | Qt::TextSingleLine), value);
        texts->append(value);
        return h;
    };
    const auto line = [&](double at) {
        painter.setPen(QPen(Qt::black, 0.5));
        painter.drawLine(QPointF(0, at), QPointF(pageWidth, at));
    };
    const auto startPage = [&] {
        // begin() has already opened the first page.
        if (page > 0)
            device->newPage();
        ++page;
        m_pageTexts.append(QStringList());
        // Taken anew after each append, which may move the lists in memory.
        texts = &m_pageTexts.last();
        y = 0;
        y += text(titleFont, 0, y, pageWidth, tr("Relação Inconsistências Contabilização"), Qt::AlignHCenter) + 6;
        y += text(labelFont, 0, y, pageWidth, tr("Empresa:") + QLatin1Char(' ') + lblEmpresa) + 2;
        y += text(labelFont, 0, y, pageWidth, tr("Período:") + QLatin1Char(' ') + lblPeriodo) + 4;
        line(y);
        y += 2;
        double h = 0;
        for (const Column &c : kColumns)
            h = text(headFont, c.x, y, c.width, tr(c.title));
        text(headFont, kDescriptionX, y, descriptionWidth, tr("Descrição"));
        y += h + 2;
        line(y);
        y += 3;
    };
    const auto endPage = [&] {
        line(footerTop);
        const double at = footerTop + 3;
        text(detailFont, 0, at, pageWidth / 2, tr("Korva - Sistemas Corporativos - RB"));
        text(detailFont, pageWidth / 2, at, pageWidth / 4, tr("Emissão:") + QLatin1Char(' ') + emissao);
        text(detailFont, pageWidth * 3 / 4, at, pageWidth / 4, tr("Pag.:") + QLatin1Char(' ') + QString::number(page),
             Qt::AlignRight);
    };

    // Remembered to put the cursor back. Both ways out restore it first and then call
    // enableControls(), which pairs with the disableControls() here.
    const int current = m_query->recNo();
    m_query->disableControls();
    try {
        startPage();
        // A closed or empty query still gives one page with heads and footer, and print() returns
        // 1.
        const int rows = m_query->isOpen() ? m_query->recordCount() : 0;
        for (int row = 1; row <= rows; ++row) {
            m_query->setRecNo(row);
            const QStringList description =
                wrap(m_query->fieldByName(QStringLiteral("DESCRICAO_ERRO"))->asString(), detailFont, descriptionWidth, device);
            // Breaks the page before the row starts, so its columns and the first line of its
            // description stay together.
            if (y + detailLine > footerTop) {
                endPage();
                startPage();
            }
            for (const Column &c : kColumns) {
                data::Field *f = m_query->fieldByName(QString::fromLatin1(c.field));
                const QString value = f->type() == data::FieldType::DateTime
                                          ? frame::FormatSettings::dateToText(f->asDateTime())
                                          : f->asString();
                text(detailFont, c.x, y, c.width, value);
            }
            for (const QString &piece : description) {
                // A long description goes on over the next page; the column titles are repeated
                // there, but not the row's own values.
                if (y + detailLine > footerTop) {
                    endPage();
                    startPage();
                }
                text(detailFont, kDescriptionX, y, descriptionWidth, piece);
                y += detailLine;
            }
            y += 2;
        }
        // The loop closes only the pages it fills; the last one is closed here.
        endPage();
    } catch (...) {
        painter.end();
        // 0 means there was no current row to go back to.
        if (current > 0)
            m_query->setRecNo(current);
        m_query->enableControls();
        throw;
    }
    painter.end();
    if (current > 0)
        m_query->setRecNo(current);
    m_query->enableControls();
    return page;
}

} // namespace errors
