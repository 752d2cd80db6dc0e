/*
 * Lays out and paints a paged report. The constructor fills the header and footer bands; derived
 * classes supply the bands between them through virtual accessors. Preview and PDF output both go
 * through print(), which stamps the issue time, fits the painter to the device and calls paintPage
 * for each page; that stacks the bands with paintBand, which works out each element's text. Page
 * arithmetic is computed afresh from DataSet, the orientation and the band heights, so these must
 * not change while a print is running.
 */
#include "TF_Relatorio_Default5.h"

#include <frame/GlobalFunctions.h>

#include <widgets/DisplayFormat.h>

#include <data/Field.h>
#include <data/Query.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>

#include <cmath>

namespace framework {

namespace {

// One hook for the whole process, shared by all reports and created on first use, so it does not
// depend on the order in which statics are initialised.
TF_Relatorio_Default5::PreviewHook &previewHook()
{
    static TF_Relatorio_Default5::PreviewHook hook;
    return hook;
}

// A font of the given point size, measured in report pixels (96 per inch).
QFont reportFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    // Sized in pixels because print() already scales the painter; a point size would be converted
    // by the device's resolution as well. 10 points give 13 pixels, 14 give 19.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

ReportElement label(const QString &name, const QPoint &at, double points = 10)
{
    // The zero size makes paintBand measure the text when it paints, so the box follows
    // translations and changed titles.
    ReportElement e(name, ReportElement::Kind::Label, QRect(at, QSize(0, 0)));
    e.font = reportFont(points);
    return e;
}

// A4 less 10 mm on each side; landscape swaps the two values. They must agree with the margins in
// pageLayout().
constexpr double PortraitWidthMm = 210 - 20;
constexpr double PortraitHeightMm = 297 - 20;

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject *parent)
    : QObject(parent)
    , QRBand2(QStringLiteral("QRBand2"), ReportBand::Kind::PageHeader, 56)
    , QRBand4(QStringLiteral("QRBand4"), ReportBand::Kind::PageFooter, 33)
{
    setObjectName(QStringLiteral("TF_Relatorio_Default5"));
    // Only stored here: the logo is fetched when printing starts, so a caller can still replace
    // the loader after construction.
    logoLoader = [] { return frame::LogotipoEmpresa(); };

    ReportElement image(QStringLiteral("QRImage1"), ReportElement::Kind::Image, QRect(4, 2, 145, 47));
    // The members point at the elements held by the bands, so these addresses must stay valid
    // while further elements are added.
    QRImage1 = QRBand2.add(image);
    ReportElement title = label(QStringLiteral("QRLabel1"), QPoint(0, 26), 14);
    title.alignToBand = ReportElement::BandAlignment::Right;
    QRLabel1 = QRBand2.add(title);
    // Only y matters for a line: paintBand draws it across the whole band width.
    ReportElement line(QStringLiteral("QRShape2"), ReportElement::Kind::Line, QRect(0, 55, 0, 1));
    QRShape2 = QRBand2.add(line);

    ReportElement product = label(QStringLiteral("QRLabel4"), QPoint(0, 8));
    product.alignToBand = ReportElement::BandAlignment::Left;
    QRLabel4 = QRBand4.add(product);
    QRLabel5 = QRBand4.add(label(QStringLiteral("QRLabel5"), QPoint(388, 8)));
    ReportElement date = label(QStringLiteral("QRSysData1"), QPoint(446, 8));
    date.kind = ReportElement::Kind::DateTime;
    QRSysData1 = QRBand4.add(date);
    QRLabel6 = QRBand4.add(label(QStringLiteral("QRLabel6"), QPoint(624, 8)));
    ReportElement page = label(QStringLiteral("QRSysData2"), QPoint(0, 8));
    page.kind = ReportElement::Kind::PageNumber;
    page.alignToBand = ReportElement::BandAlignment::Right;
    QRSysData2 = QRBand4.add(page);
    ReportElement footerLine(QStringLiteral("ShapeRodape"), ReportElement::Kind::Line, QRect(0, 0, 0, 1));
    ShapeRodape = QRBand4.add(footerLine);

    // Has to come last, since it writes through the label pointers set above.
    retranslate();
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

void TF_Relatorio_Default5::retranslate()
{
    // A title given through setTitle survives a language change; only the default one is
    // translated again.
    if (!m_titleSet)
        QRLabel1->text = tr("Título do Relatório");
    QRLabel4->text = tr(" KORVA - Sistemas Corporativos");
    QRLabel5->text = tr("Emissão:");
    QRLabel6->text = tr("Página:");
}

bool TF_Relatorio_Default5::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::event(event);
}

void TF_Relatorio_Default5::setTitle(const QString &title)
{
    m_titleSet = true;
    QRLabel1->text = title;
}

QString TF_Relatorio_Default5::title() const
{
    return QRLabel1->text;
}

int TF_Relatorio_Default5::pixelsOfMillimetres(double mm)
{
    // Rounded down so that the result does not exceed the printable area: 190 mm is 718.1 pixels
    // and gives 718.
    return static_cast<int>(std::floor(mm * 96.0 / 25.4));
}

int TF_Relatorio_Default5::bandWidth() const
{
    return pixelsOfMillimetres(m_orientation == QPageLayout::Portrait ? PortraitWidthMm : PortraitHeightMm);
}

int TF_Relatorio_Default5::pageHeight() const
{
    // The sides are swapped against bandWidth(): 1046 pixels in portrait, 718 in landscape.
    return pixelsOfMillimetres(m_orientation == QPageLayout::Portrait ? PortraitHeightMm : PortraitWidthMm);
}

QPageLayout TF_Relatorio_Default5::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), m_orientation, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

// --- logo --------------------------------------------------------------------

void TF_Relatorio_Default5::CarregaLogotipo()
{
    try {
        if (QRImage1->enabled && QRImage1->tag == 0) {
            // Marked before the loader runs, so a loader that throws is not tried again on every
            // page.
            QRImage1->tag = 1;
            QRImage1->picture = logoLoader ? logoLoader() : QImage();
        }
    } catch (...) {
        // the report prints without the logo
    }
}

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint()
{
    // Does nothing after QuickRepBeforePrint has loaded the logo; it matters when paintPage is
    // called without print().
    CarregaLogotipo();
}

// --- pages ---------------------------------------------------------------------

int TF_Relatorio_Default5::rowCount() const
{
    if (!DataSet || !DataSet->isOpen())
        return 0;
    return DataSet->recordCount();
}

int TF_Relatorio_Default5::rowsPerPage() const
{
    // The band accessors are virtual and not const; the cast only lets this const method call
    // them, and nothing is changed.
    auto *self = const_cast<TF_Relatorio_Default5 *>(this);
    const ReportBand *detail = self->detailBand();
    // Zero stands for "no detail rows" and also keeps the division below from dividing by zero.
    if (!detail || detail->height() <= 0)
        return 0;
    // At least one row, so that a detail band taller than the room still moves forward page by
    // page. In a portrait listing, 1046 - 66 - 20 - 33 leaves 927 pixels, which holds 54 rows of
    // 17.
    return qMax(1, detailRoom() / detail->height());
}

int TF_Relatorio_Default5::detailRoom() const
{
    auto *self = const_cast<TF_Relatorio_Default5 *>(this);
    const ReportBand *columns = self->columnHeaderBand();
    return pageHeight() - QRBand2.height() - (columns ? columns->height() : 0) - QRBand4.height();
}

int TF_Relatorio_Default5::rowsOnFirstPage() const
{
    auto *self = const_cast<TF_Relatorio_Default5 *>(this);
    const ReportBand *title = self->titleBand();
    const ReportBand *detail = self->detailBand();
    if (!title || !detail || detail->height() <= 0)
        return rowsPerPage();
    return qMax(1, (detailRoom() - title->height()) / detail->height());
}

int TF_Relatorio_Default5::firstRowOf(int page) const
{
    // With 50 rows on the first page and 54 on the others, page 3 starts at row 50 + 54 = 104,
    // counted from 0.
    return page <= 1 ? 0 : rowsOnFirstPage() + (page - 2) * rowsPerPage();
}

int TF_Relatorio_Default5::pageCount() const
{
    auto *self = const_cast<TF_Relatorio_Default5 *>(this);
    const int perPage = rowsPerPage();
    const int rows = rowCount();
    const int first = rowsOnFirstPage();
    // Starts at one, so a report without data still prints its header and footer.
    int pages = 1;
    // Rounds up: 120 rows at 54 a page leave 66 after the first page, (66 + 53) / 54 = 2, so 3
    // pages in all.
    if (perPage > 0 && rows > first)
        pages += (rows - first + perPage - 1) / perPage;
    const ReportBand *summary = self->summaryBand();
    if (!summary)
        return pages;
    // the summary goes under the last row when it fits there
    const ReportBand *title = self->titleBand();
    const ReportBand *detail = self->detailBand();
    int used = pages == 1 && title ? title->height() : 0;
    // Height of the rows on the last page. The lower bound covers a data set without rows.
    if (detail)
        used += qMax(0, qMin(rows - firstRowOf(pages), pages == 1 ? first : perPage)) * detail->height();
    // 54 rows of 17 pixels use 918 of 927, so a 20-pixel summary goes to a page of its own. The
    // first row of that page lies past the data, so paintPage puts no detail rows there.
    return used + summary->height() > detailRoom() ? pages + 1 : pages;
}

QString TF_Relatorio_Default5::dataText(const ReportElement &element, int row) const
{
    const data::Field *field = DataSet && DataSet->isOpen() ? DataSet->findField(element.fieldName) : nullptr;
    // An unknown field or a closed data set prints as empty text rather than stopping the report.
    if (!field)
        return {};
    return widgets::DisplayFormat::display(DataSet->valueAt(row, field->index()), field->displayFormat());
}

void TF_Relatorio_Default5::paintBand(QPainter &painter, ReportBand &band, int top, int page, int row)
{
    const int width = bandWidth();
    const QRect bandRect(0, top, width, band.height());
    if (band.color() != Qt::white)
        painter.fillRect(bandRect, band.color());
    painter.setPen(QPen(Qt::black, 1));
    if (band.frameTop())
        painter.drawLine(0, top, width, top);

    for (ReportElement *e : band.elements()) {
        if (!e->enabled)
            continue;
        // A moved copy: the element keeps its position relative to the band, which is painted
        // again on other pages and rows.
        QRect r = e->geometry.translated(0, top);
        switch (e->kind) {
        case ReportElement::Kind::Line:
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(0, r.y(), width, r.y());
            continue;
        case ReportElement::Kind::Image:
            // The picture is stretched to the element's rectangle, whatever its own proportions.
            if (!e->picture.isNull())
                painter.drawImage(r, e->picture);
            continue;
        default:
            break;
        }
        QString text;
        switch (e->kind) {
        case ReportElement::Kind::Label:
            text = e->text;
            break;
        case ReportElement::Kind::DateTime:
            text = m_issuedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            break;
        case ReportElement::Kind::PageNumber:
            text = QString::number(page);
            break;
        case ReportElement::Kind::DataText:
            text = dataText(*e, row);
            break;
        default:
            break;
        }
        painter.setFont(e->font);
        const QFontMetrics metrics(e->font);
        // The size must be settled before the alignment below, because moving the right edge
        // depends on the width.
        if (r.width() <= 0)
            r.setWidth(metrics.horizontalAdvance(text) + 1);
        if (r.height() <= 0)
            r.setHeight(metrics.height());
        // Alignment to the band replaces the element's own x and follows the current orientation.
        // QRect's right edge is inclusive, hence width - 1.
        if (e->alignToBand == ReportElement::BandAlignment::Left)
            r.moveLeft(0);
        else if (e->alignToBand == ReportElement::BandAlignment::Right)
            r.moveRight(width - 1);
        if (!e->transparent)
            painter.fillRect(r, e->background);
        painter.setPen(Qt::black);
        // Text wider than its box is clipped, so a long value does not run into the next column.
        painter.drawText(r, static_cast<int>(e->alignment | Qt::AlignTop) | Qt::TextSingleLine, text);
    }
}

void TF_Relatorio_Default5::paintPage(QPainter &painter, int page)
{
    // Covers a page painted without print(); later pages then keep the same time.
    if (!m_issuedAt.isValid())
        m_issuedAt = QDateTime::currentDateTime();
    ReportBand *title = titleBand();
    ReportBand *columns = columnHeaderBand();
    ReportBand *detail = detailBand();
    ReportBand *summary = summaryBand();
    int y = 0;
    QRBand2BeforePrint();
    paintBand(painter, QRBand2, y, page);
    y += QRBand2.height();
    if (title && page == 1) {
        paintBand(painter, *title, y, page);
        y += title->height();
    }
    if (columns) {
        paintBand(painter, *columns, y, page);
        y += columns->height();
    }
    if (detail) {
        const int perPage = page == 1 ? rowsOnFirstPage() : rowsPerPage();
        const int rows = rowCount();
        // The page's capacity and the end of the data both stop the loop, so the last page may be
        // only partly filled.
        for (int row = firstRowOf(page), n = 0; n < perPage && row < rows; ++n, ++row) {
            paintBand(painter, *detail, y, page, row);
            y += detail->height();
        }
    }
    // Here y is just below the last row painted, which is the place pageCount() tested for the
    // summary.
    if (summary && page == pageCount())
        paintBand(painter, *summary, y, page);
    // Placed from the bottom of the page, not from y, so the footer stays put on a short page.
    paintBand(painter, QRBand4, pageHeight() - QRBand4.height(), page);
}

int TF_Relatorio_Default5::print(QPagedPaintDevice &device)
{
    m_issuedAt = QDateTime::currentDateTime();
    QuickRepBeforePrint();
    // Set before the painter begins so that the first page already has the right size, orientation
    // and margins.
    device.setPageLayout(pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // Maps report pixels to device dots: 6.25 at 600 dpi, 1 at 96.
    const double scale = device.logicalDpiX() / 96.0;
    painter.scale(scale, scale);

    const int pages = pageCount();
    for (int page = 1; page <= pages; ++page) {
        // Called between pages only, otherwise the output would have an extra blank page.
        if (page > 1)
            device.newPage();
        paintPage(painter, page);
    }
    painter.end();
    return pages;
}

bool TF_Relatorio_Default5::renderToPdf(const QString &path)
{
    QPdfWriter writer(path);
    // At 96 dpi a report pixel equals a device dot, so print() scales by 1.
    writer.setResolution(96);
    writer.setTitle(title());
    writer.setCreator(QCoreApplication::applicationName());
    // print() returns 0 only when painting cannot begin, since there is at least one page.
    return print(writer) > 0;
}

void TF_Relatorio_Default5::setPreviewHook(PreviewHook hook)
{
    // Setting an empty hook brings back the real preview dialog.
    previewHook() = std::move(hook);
}

void TF_Relatorio_Default5::showPreview()
{
    if (previewHook()) {
        previewHook()(*this);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageLayout());
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setDocName(title());
    QPrintPreviewDialog preview(&printer);
    preview.setWindowTitle(tr("Visualização"));
    // The dialog asks for a repaint whenever it needs the pages, and each request runs a full
    // print() with a new issue time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { print(*p); });

    // saving as PDF straight from the preview
    if (auto *bar = preview.findChild<QToolBar *>()) {
        QAction *save = bar->addAction(tr("Salvar PDF"));
        save->setObjectName(QStringLiteral("SalvarPDF"));
        // Capturing preview by reference works because the dialog is also the connection's context
        // and exec() keeps it alive on this stack frame.
        connect(save, &QAction::triggered, &preview, [this, &preview] {
            const QString file = QFileDialog::getSaveFileName(&preview, tr("Salvar PDF"), title() + QStringLiteral(".pdf"),
                                                              tr("Arquivos PDF (*.pdf)"));
            // An empty name means that the user cancelled.
            if (!file.isEmpty())
                renderToPdf(file);
        });
    }
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    if (auto *widget = preview.findChild<QPrintPreviewWidget *>()) {
        widget->setZoomMode(QPrintPreviewWidget::FitInView);
        // Runs once exec() has started the event loop, so the page is fitted to the shown window
        // and not to its size before that.
        QTimer::singleShot(0, widget, [widget] { widget->fitInView(); });
    }
    preview.exec();
}

} // namespace framework
