#pragma once

#include "ReportBand.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace data {
class Query;
}

namespace framework {

// The default report layout: an A4 page (10 mm margins, Arial 10 point) with
// a page header (company logo at the left, the title right-aligned) and a
// page footer (product line, issue date and time, page number), printed on
// every page. The report prints even without data. It is laid out in report
// pixels (96 per inch) and painted on a printer, a PDF writer or the print
// preview ("Visualização", maximised, zoomed to fit), from which the user
// prints or saves a PDF; it is never sent straight to a printer.
class TF_Relatorio_Default5 : public QObject
{
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject *parent = nullptr);
    ~TF_Relatorio_Default5() override;

    // Bands and elements (named as the member).
    ReportBand QRBand2; // page header
    ReportBand QRBand4; // page footer
    ReportElement *QRImage1 = nullptr;   // company logo
    ReportElement *QRLabel1 = nullptr;   // title
    ReportElement *QRShape2 = nullptr;   // line under the header
    ReportElement *QRLabel4 = nullptr;   // " KORVA - Sistemas Corporativos"
    ReportElement *QRLabel5 = nullptr;   // "Emissão:"
    ReportElement *QRSysData1 = nullptr; // date and time
    ReportElement *QRLabel6 = nullptr;   // "Página:"
    ReportElement *QRSysData2 = nullptr; // page number
    ReportElement *ShapeRodape = nullptr;// line over the footer

    void setTitle(const QString &title);
    QString title() const;

    // The data set whose rows the detail band prints (none: header and
    // footer only).
    data::Query *DataSet = nullptr;

    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    // Width of the printable area (A4 less the margins) in report pixels:
    // 718 in portrait, 1046 in landscape.
    int bandWidth() const;
    int pageHeight() const;
    static int pixelsOfMillimetres(double mm);
    QPageLayout pageLayout() const;

    // Loads the company logo into QRImage1 once per report object: when the
    // image is enabled and its tag is 0, sets the tag to 1 and takes the
    // picture from the logo loader (an empty picture when there is no logo).
    // Failures are ignored.
    virtual void CarregaLogotipo();
    // The report and its page header are about to print (each page).
    virtual void QuickRepBeforePrint();
    virtual void QRBand2BeforePrint();
    // Where the logo comes from (by default the session company's logo).
    std::function<QImage()> logoLoader;

    // Number of pages the report prints now.
    int pageCount() const;
    // Paints every page on a printer or PDF writer (its page layout is set
    // from the report's). Returns the number of pages painted.
    int print(QPagedPaintDevice &device);
    // Paints one page (1-based) in report pixels from the painter's origin
    // (the top left of the printable area), with the rows of that page.
    void paintPage(QPainter &painter, int page);
    // Writes the report as a PDF file. False when the file cannot be written.
    bool renderToPdf(const QString &path);
    // The print preview, modal. A preview hook (tests) replaces it.
    virtual void showPreview();
    using PreviewHook = std::function<void(TF_Relatorio_Default5 &)>;
    static void setPreviewHook(PreviewHook hook);

    // Date and time the footer shows (taken when printing starts).
    QDateTime issuedAt() const { return m_issuedAt; }

protected:
    // The bands between the page header and the page footer: a title band
    // printed once under the first page header, a column header printed on
    // each page, a detail band printed once per row and a summary band
    // printed once after the last row (on a page of its own when the last
    // page has no room left for it). Any of them may be null.
    virtual ReportBand *titleBand() { return nullptr; }
    virtual ReportBand *columnHeaderBand() { return nullptr; }
    virtual ReportBand *detailBand() { return nullptr; }
    virtual ReportBand *summaryBand() { return nullptr; }
    // The text a data element prints for a row of the data set.
    virtual QString dataText(const ReportElement &element, int row) const;
    int rowCount() const;
    // Rows of a page after the first (the first also holds the title band).
    int rowsPerPage() const;
    // Paints a band at top; data texts show the data set's row (0-based).
    void paintBand(QPainter &painter, ReportBand &band, int top, int page, int row = -1);
    void retranslate();
    bool event(QEvent *event) override;

private:
    // Height between the page header (and column header) and the page footer.
    int detailRoom() const;
    int rowsOnFirstPage() const;
    int firstRowOf(int page) const;

    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QDateTime m_issuedAt;
    bool m_titleSet = false;
};

} // namespace framework
