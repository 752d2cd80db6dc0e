/*
 * Writes grid rows to a workbook through libxlsxwriter. open makes the workbook and its formats,
 * addLine and addRow fill the sheet downwards with m_row as their shared position, and close
 * writes the file. The calls must come in that order, and the later ones only after open has
 * returned true. The worksheet and the formats belong to the workbook and go with it when it is
 * closed.
 */
#include "XlsxSheetWriter.h"

#include "GridSheet.h"

#include <QDateTime>
#include <QFile>

#include <xlsxwriter.h>

namespace widgets {

// A writer dropped before close still ends its workbook here, which frees it; an error at this
// point is not reported.
XlsxSheetWriter::~XlsxSheetWriter()
{
    if (m_workbook)
        workbook_close(m_workbook);
}

bool XlsxSheetWriter::open(const QString &path)
{
    // The workbook is only written when it is closed: find out now whether
    // the file can be written at all.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = probe.errorString();
        return false;
    }
    probe.close();

    lxw_workbook_options options{};
    // In this mode the library keeps just the current row in memory, so rows must be written in
    // increasing order.
    options.constant_memory = LXW_TRUE;
    m_workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    m_worksheet = m_workbook ? workbook_add_worksheet(m_workbook, nullptr) : nullptr;
    if (!m_worksheet) {
        m_error = QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
        return false;
    }
    m_bold = workbook_add_format(m_workbook);
    format_set_bold(m_bold);
    m_date = workbook_add_format(m_workbook);
    format_set_num_format(m_date, GridSheet::dateFormat(false).toUtf8().constData());
    m_dateTime = workbook_add_format(m_workbook);
    format_set_num_format(m_dateTime, GridSheet::dateFormat(true).toUtf8().constData());

    const auto &columns = m_sheet.columns();
    for (size_t i = 0; i < columns.size(); ++i) {
        // Both lists get one entry per column, so that numberFormat can index them by column
        // number.
        lxw_format *number = nullptr;
        lxw_format *boldNumber = m_bold;
        if (!columns[i].numberFormat.isEmpty()) {
            const QByteArray code = columns[i].numberFormat.toUtf8();
            number = workbook_add_format(m_workbook);
            format_set_num_format(number, code.constData());
            boldNumber = workbook_add_format(m_workbook);
            format_set_num_format(boldNumber, code.constData());
            format_set_bold(boldNumber);
        }
        m_numbers.push_back(number);
        m_boldNumbers.push_back(boldNumber);
        // A 6-letter caption gives max(12, 8) = 12, a 15-letter one 17.
        const double width = qMax(12, static_cast<int>(columns[i].caption.size()) + 2);
        worksheet_set_column(m_worksheet, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i), width, nullptr);
    }
    return true;
}

void XlsxSheetWriter::addLine(const QString &text)
{
    worksheet_write_string(m_worksheet, m_row++, 0, text.toUtf8().constData(), nullptr);
}

void XlsxSheetWriter::addRow(const QVariantList &cells, RowKind kind)
{
    for (int c = 0; c < cells.size(); ++c)
        writeCell(c, cells[c], kind);
    ++m_row;
}

bool XlsxSheetWriter::close()
{
    const lxw_error error = workbook_close(m_workbook);
    // workbook_close frees the workbook even when it fails, so the pointer is cleared to keep the
    // destructor from closing it again.
    m_workbook = nullptr;
    if (error != LXW_NO_ERROR)
        m_error = QString::fromUtf8(lxw_strerror(error));
    return error == LXW_NO_ERROR;
}

// The column must be one of the sheet's columns, for which open filled the lists.
lxw_format *XlsxSheetWriter::numberFormat(int column, RowKind kind) const
{
    const size_t i = static_cast<size_t>(column);
    return kind == RowKind::Data ? m_numbers[i] : m_boldNumbers[i];
}

void XlsxSheetWriter::writeCell(int column, const QVariant &value, RowKind kind)
{
    const auto col = static_cast<lxw_col_t>(column);
    // The variant's type picks the kind of cell. A number must come as a double: an integer would
    // take the default branch and be written as text.
    switch (value.typeId()) {
    case QMetaType::Double:
        worksheet_write_number(m_worksheet, m_row, col, value.toDouble(), numberFormat(column, kind));
        break;
    case QMetaType::QDateTime: {
        const QDateTime v = value.toDateTime();
        lxw_datetime when{v.date().year(), v.date().month(), v.date().day(),
                          v.time().hour(), v.time().minute(), v.time().second() + v.time().msec() / 1000.0};
        worksheet_write_datetime(m_worksheet, m_row, col, &when, GridSheet::hasTimeOfDay(v) ? m_dateTime : m_date);
        break;
    }
    default:
        // A null value writes nothing and leaves its cell empty.
        if (!value.isNull() && value.isValid())
            worksheet_write_string(m_worksheet, m_row, col, value.toString().toUtf8().constData(),
                                   kind == RowKind::Data ? nullptr : m_bold);
        break;
    }
}

} // namespace widgets
