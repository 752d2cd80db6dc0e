/*
 * Chooses the writer by the name's ending, whatever its case: "A.XLSX" gets a workbook. The sheet
 * must outlive the writer.
 */
#include "SheetWriter.h"

#include "CsvSheetWriter.h"
#include "XlsxSheetWriter.h"

namespace widgets {

std::unique_ptr<SheetWriter> SheetWriter::forFile(const QString &path, const GridSheet &sheet)
{
    if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        return std::make_unique<XlsxSheetWriter>(sheet);
    return std::make_unique<CsvSheetWriter>(sheet);
}

} // namespace widgets
