#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;

namespace data {
class Query;
}

namespace errors {

// The printed list of accounting inconsistencies, A4 portrait, one band per
// row of the query in its order. Page header: the title, "Empresa:" and
// "Período:" lines, the column titles between two lines. Detail: company,
// date, key, kind, document and the whole description, which grows
// downwards (over several pages when it must). Page footer: a line, the
// system's name, "Emissão:" with the print date and "Pag.:" with the page
// number.
class RelatorioInconsistencia
{
public:
    explicit RelatorioInconsistencia(data::Query *query);

    // The two header labels; BeforePrint runs before the printout is made
    // (the form fills the labels there).
    QString lblEmpresa;
    QString lblPeriodo;
    std::function<void()> BeforePrint;

    // Prints every row on the device (a printer or a PDF writer). Returns the
    // number of pages. Throws when the device cannot be painted on.
    int print(QPagedPaintDevice *device);

    // Every text of the last printout in drawing order, page by page.
    QList<QStringList> pageTexts() const { return m_pageTexts; }

private:
    data::Query *m_query;
    QList<QStringList> m_pageTexts;
};

} // namespace errors
