/*
 * Writes a sheet as separated text, straight to a file. open() must succeed first; then each line
 * or row passes through field() for its text and writeLine() for the separators. A failure is kept
 * in m_error, which decides what close() returns.
 */
#include "CsvSheetWriter.h"

#include "DisplayFormat.h"
#include "GridSheet.h"

#include <frame/FormatSettings.h>

#include <QDateTime>

namespace widgets {

bool CsvSheetWriter::open(const QString &path)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = m_file.errorString();
        return false;
    }
    m_file.write("\xEF\xBB\xBF");
    return true;
}

void CsvSheetWriter::addLine(const QString &text)
{
    writeLine({field(text)});
}

void CsvSheetWriter::addRow(const QVariantList &cells, RowKind)
{
    QStringList fields;
    fields.reserve(cells.size());
    for (const QVariant &cell : cells)
        fields << field(cell);
    writeLine(fields);
}

bool CsvSheetWriter::close()
{
    // Buffered bytes may fail only when they are flushed, so this comes before the error is read.
    const bool flushed = m_file.flush();
    if (!flushed || m_file.error() != QFileDevice::NoError)
        m_error = m_file.errorString();
    m_file.close();
    return m_error.isEmpty();
}

QString CsvSheetWriter::field(const QVariant &value)
{
    QString text;
    if (value.typeId() == QMetaType::Double) {
        text = DisplayFormat::plainNumber(value.toDouble());
    } else if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime date = value.toDateTime();
        text = frame::FormatSettings::dateToText(date);
        // A date at midnight is written without a time.
        if (GridSheet::hasTimeOfDay(date))
            text += date.toString(QStringLiteral(" HH:mm:ss"));
    } else {
        text = value.toString();
    }
    static const QString special = QStringLiteral("\";\r\n");
    for (const QChar c : special) {
        if (text.contains(c)) {
            // Inner quotes are doubled before the outer pair is added: a;b"c becomes "a;b""c".
            text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            return QLatin1Char('"') + text + QLatin1Char('"');
        }
    }
    return text;
}

void CsvSheetWriter::writeLine(const QStringList &fields)
{
    m_file.write(fields.join(QLatin1Char(';')).toUtf8());
    m_file.write("\r\n");
}

} // namespace widgets
