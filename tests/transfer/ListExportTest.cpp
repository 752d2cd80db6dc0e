/*
 * Exports the open transfer list to an .xlsx file and compares the file cell by cell with the grid
 * and model it came from. A Python process reads the workbook back through openpyxl and prints it
 * as JSON, so the expected and actual values reach the test by different routes. The sheet is
 * addressed by position: row 0 is the filter line, row 1 the captions, the data starts at row 2
 * and the footer totals, if there are any, come last. Sheet columns follow the grid's visual order
 * with hidden columns left out.
 */
#include "TransferFixture.h"

#include <widgets/DBDateEdit.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/DataSetModel.h>
#include <widgets/GridColumn.h>
#include <widgets/GridExport.h>
#include <widgets/GridTableView.h>

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

using TransferListExport = TransferFixture;

namespace {

// Each cell of the workbook's sheet as openpyxl reads it: [type, value, number format],
// dates written "dd/mm/yyyy".
const char *const kReadBack = R"(
import datetime, json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
def cell(c):
    v = c.value
    if isinstance(v, datetime.datetime):
        v = v.strftime('%d/%m/%Y')
    return [type(c.value).__name__, v, c.number_format]
print(json.dumps([[cell(c) for c in row] for row in sheet.iter_rows()]))
)";

// The Python that has openpyxl: the one on the path, else the system's (where
// python3-openpyxl installs it); empty when none has it.
QString pythonWithOpenpyxl()
{
    // QProcess::execute gives the exit code, or a negative number when the program can't start, so
    // a missing interpreter and one without the module both fall through to the next candidate.
    for (const QString &python : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")})
        if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")}) == 0)
            return python;
    return {};
}

QJsonArray readBack(const QString &interpreter, const QString &path)
{
    // When the script fails there is no JSON to parse and the result is an empty array, which the
    // size check in the test then reports.
    QProcess python;
    python.start(interpreter, {QStringLiteral("-c"), QString::fromUtf8(kReadBack), path});
    // The wait has to come before the read, which returns only the output that has arrived so far.
    python.waitForFinished(60000);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

} // namespace

// The workbook holds the filter line, the captions of the columns shown, every
// row of the 30 days with numbers and dates as such, and the footer's totals
// when the grid has a footer.
TEST_F(TransferListExport, TheThirtyDayListBecomesAWorkbookAsTheGridShowsIt)
{
    const QString python = pythonWithOpenpyxl();
    if (python.isEmpty())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    attach();
    auto &l = openList();
    widgets::GridTableView *grid = l.cxGridPrincipalDBTableView();
    widgets::DataSetModel *model = grid->dataModel();
    // The directory and the workbook in it are deleted when this object goes out of scope, so it
    // must outlive readBack.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ordens.xlsx"));
    ASSERT_TRUE(widgets::GridExport::of(grid)->write(path));
    const QJsonArray sheet = readBack(python, path);

    // Position c in this list is column c of the sheet. The header maps each visual place to its
    // logical column first, so columns that have been moved are still matched.
    QList<widgets::GridColumn *> shown;
    for (int visual = 0; visual < grid->columnCount(); ++visual) {
        widgets::GridColumn *c = grid->column(grid->horizontalHeader()->logicalIndex(visual));
        if (!grid->isColumnHidden(c->index()))
            shown << c;
    }
    const int rows = model->rowCount();
    ASSERT_GT(rows, 0);
    // One valid total among the shown columns is enough for the sheet to have a footer row.
    bool footer = false;
    for (const widgets::GridColumn *c : shown)
        footer = footer || grid->footerValue(c).isValid();
    // The filter, the captions, the rows and, when the grid has a footer, its totals.
    ASSERT_EQ(sheet.size(), rows + 2 + (footer ? 1 : 0));

    // The indexes are row, cell and then the [type, value, format] triple, so [1] at the end is
    // the value.
    const QString filter = sheet[0].toArray()[0].toArray()[1].toString();
    EXPECT_TRUE(filter.startsWith(QStringLiteral("Empresa: ") + l.cmbEmpresa()->displayText())) << filter.toStdString();
    EXPECT_TRUE(filter.contains(QStringLiteral("Pendente")));
    EXPECT_TRUE(filter.contains(QStringLiteral("Período: ") + l.edtDataInicial()->text())) << filter.toStdString();

    const QJsonArray captions = sheet[1].toArray();
    ASSERT_EQ(captions.size(), shown.size());
    for (int c = 0; c < shown.size(); ++c)
        EXPECT_EQ(captions[c].toArray()[1].toString(), shown[c]->caption());

    int dates = 0;
    int numbers = 0;
    for (int r = 0; r < rows; ++r) {
        // Two rows precede the data, so model row 0 is sheet row 2.
        const QJsonArray cells = sheet[r + 2].toArray();
        for (int c = 0; c < shown.size(); ++c) {
            SCOPED_TRACE(QStringLiteral("row %1, %2").arg(r).arg(shown[c]->fieldName()).toStdString());
            const QVariant raw = model->value(r, model->fieldIndex(shown[c]->fieldName()));
            // A sheet row may be shorter than the list of columns; a cell beyond its end counts as
            // empty, with the type name Python gives None.
            const QJsonArray cell = c < cells.size() ? cells[c].toArray() : QJsonArray{QStringLiteral("NoneType")};
            const QString type = cell[0].toString();
            if (raw.isNull()) {
                EXPECT_EQ(type, QStringLiteral("NoneType"));
            } else if (shown[c]->dataType() == data::FieldType::DateTime) {
                ++dates;
                EXPECT_EQ(type, QStringLiteral("datetime"));
                // Qt writes the month as MM, while the workbook's number format writes it as mm;
                // both texts stand for day/month/year.
                EXPECT_EQ(cell[1].toString(), raw.toDateTime().toString(QStringLiteral("dd/MM/yyyy")));
                EXPECT_EQ(cell[2].toString(), QStringLiteral("dd/mm/yyyy"));
            } else if (shown[c]->dataType() == data::FieldType::Integer
                       || shown[c]->dataType() == data::FieldType::Float) {
                ++numbers;
                // Either type is accepted, because openpyxl returns a whole number as int and one
                // with decimals as float.
                EXPECT_TRUE(type == QStringLiteral("int") || type == QStringLiteral("float")) << type.toStdString();
                EXPECT_DOUBLE_EQ(cell[1].toDouble(), raw.toDouble());
                if (shown[c]->fieldName() == QStringLiteral("VALOR_TOTAL")) {
                    EXPECT_EQ(cell[2].toString(), QStringLiteral("###,###,##0.00"));
                }
            } else {
                EXPECT_EQ(type, QStringLiteral("str"));
                // Other types are compared with the text the grid displays, found by grid column
                // index and not by the field index used for raw.
                EXPECT_EQ(cell[1].toString(), model->data(model->index(r, shown[c]->index())).toString());
            }
        }
    }
    // Without at least one date and one number, the branches above would pass having compared
    // nothing.
    EXPECT_GT(dates, 0);
    EXPECT_GT(numbers, 0);

    if (footer) {
        // With 30 data rows, these fill sheet rows 2 to 31 and the totals are in row 32.
        const QJsonArray totals = sheet[rows + 2].toArray();
        for (int c = 0; c < shown.size(); ++c) {
            if (const QVariant total = grid->footerValue(shown[c]); total.isValid()) {
                EXPECT_NEAR(totals[c].toArray()[1].toDouble(), total.toDouble(), 1e-6);
            }
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}
