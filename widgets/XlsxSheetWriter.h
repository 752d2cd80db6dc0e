#pragma once

#include "SheetWriter.h"

#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace widgets {

// An Excel workbook of one sheet, written row by row (constant memory): the
// numbers with their column's format, dates with the session's date format,
// captions and totals in bold.
class XlsxSheetWriter : public SheetWriter
{
public:
    using SheetWriter::SheetWriter;
    ~XlsxSheetWriter() override;

    bool open(const QString &path) override;
    void addLine(const QString &text) override;
    void addRow(const QVariantList &cells, RowKind kind) override;
    bool close() override;

private:
    lxw_format *numberFormat(int column, RowKind kind) const;
    void writeCell(int column, const QVariant &value, RowKind kind);

    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_worksheet = nullptr;
    lxw_format *m_bold = nullptr;
    lxw_format *m_date = nullptr;
    lxw_format *m_dateTime = nullptr;
    std::vector<lxw_format *> m_numbers;      // per column, null for the plain number
    std::vector<lxw_format *> m_boldNumbers;  // the same in the totals row
    unsigned m_row = 0;
};

} // namespace widgets
