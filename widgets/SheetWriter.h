#pragma once

#include <QString>
#include <QVariantList>

#include <memory>

namespace widgets {

class GridSheet;

// Writes the rows of a grid's sheet to a file, row by row, as they come: a
// line of text above the table, the captions, the rows and the totals.
class SheetWriter
{
public:
    enum class RowKind { Header, Data, Totals };

    explicit SheetWriter(const GridSheet &sheet) : m_sheet(sheet) {}
    virtual ~SheetWriter() = default;
    SheetWriter(const SheetWriter &) = delete;
    SheetWriter &operator=(const SheetWriter &) = delete;

    // The writer the file's name asks for: a workbook for ".xlsx", else text
    // with separated values.
    static std::unique_ptr<SheetWriter> forFile(const QString &path, const GridSheet &sheet);

    // False when the file cannot be written (errorString says why).
    virtual bool open(const QString &path) = 0;
    virtual void addLine(const QString &text) = 0;
    virtual void addRow(const QVariantList &cells, RowKind kind) = 0;
    // Ends the file; false when it could not be written.
    virtual bool close() = 0;
    QString errorString() const { return m_error; }

protected:
    const GridSheet &m_sheet;
    QString m_error;
};

} // namespace widgets
