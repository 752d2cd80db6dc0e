#pragma once

#include "SheetWriter.h"

#include <QFile>

namespace widgets {

// Separated values as Brazilian spreadsheets read them: UTF-8 with a byte
// order mark, ';' between fields, the decimal comma, dates in the session's
// format, fields quoted when they hold a quote, a ';' or a line break.
class CsvSheetWriter : public SheetWriter
{
public:
    using SheetWriter::SheetWriter;

    bool open(const QString &path) override;
    void addLine(const QString &text) override;
    void addRow(const QVariantList &cells, RowKind kind) override;
    bool close() override;

    static QString field(const QVariant &value);

private:
    void writeLine(const QStringList &fields);

    QFile m_file;
};

} // namespace widgets
