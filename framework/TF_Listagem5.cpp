/*
 * Turns the columns of a grid into a printable list. A CriaRelatorio overload binds DataSet, then
 * hands the grid's columns to AdicionaColuna, which puts a title and a data text at the same x in
 * two bands; the base class later paints the first band once per page and the second once per row.
 * Orientation is shared state: one wide column may turn the whole report to landscape. New columns
 * go after those the bands already hold.
 */
#include "TF_Listagem5.h"

#include <widgets/DBGrid.h>
#include <widgets/DataSource.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridColumn.h>
#include <widgets/GridTableView.h>

#include <data/Field.h>
#include <data/Query.h>

namespace framework {

namespace {

// Numbers by the field's type; the grid views also count texts and dates.
bool isNumericType(data::FieldType type, bool gridView)
{
    switch (type) {
    case data::FieldType::Integer:
    case data::FieldType::Float:
        return true;
    // A true result right-aligns the column, so in the grid views texts and dates are printed at
    // the right too.
    case data::FieldType::String:
    case data::FieldType::DateTime:
        return gridView;
    default:
        return false;
    }
}

} // namespace

TF_Listagem5::TF_Listagem5(QObject *parent)
    : TF_Relatorio_Default5(parent)
    , ColumnHeaderBand1(QStringLiteral("ColumnHeaderBand1"), ReportBand::Kind::ColumnHeader, 20)
    , DetailBand1(QStringLiteral("DetailBand1"), ReportBand::Kind::Detail, 17)
{
    setObjectName(QStringLiteral("TF_Listagem5"));
    QRBand2.setHeight(66);
    // The logo starts at y 2, so it now ends at 63, inside the 66-pixel header.
    QRImage1->geometry.setHeight(61);
    QRLabel1->geometry.moveTop(40);
    QRShape2->enabled = false;
    QRLabel5->geometry.moveLeft(393);
    QRSysData1->geometry.moveLeft(451);
    for (ReportElement *e : {QRLabel4, QRLabel5, QRSysData1, QRLabel6, QRSysData2})
        e->geometry.moveTop(4);
    ShapeRodape->enabled = false;
    QRBand4.setFrameTop(true);
    ColumnHeaderBand1.setColor(QColor(192, 192, 192));
    DetailBand1.setColor(Qt::white);
}

TF_Listagem5::~TF_Listagem5() = default;

bool TF_Listagem5::AdicionaColuna(const QString &title, const QString &fieldName, int width, bool numeric)
{
    const Qt::Alignment alignment = numeric ? Qt::AlignRight : Qt::AlignLeft;
    // Counts refused columns too, which leaves gaps in the element names but does not repeat one.
    ++m_columns;

    // the title, 10 pixels right of what the band holds (at 1 on an empty band)
    const int titleLeft = ColumnHeaderBand1.count() == 0 ? 1 : ColumnHeaderBand1.rightMost() + 10;
    ReportElement caption(QStringLiteral("QRLabel_Coluna%1").arg(m_columns), ReportElement::Kind::Label,
                          QRect(titleLeft, 3, width, 15));
    caption.text = title;
    caption.font = QRLabel4->font;
    caption.font.setBold(true);
    caption.alignment = alignment;
    caption.transparent = true;
    ReportElement *label = ColumnHeaderBand1.add(caption);

    // the value, under its title
    const int textLeft = DetailBand1.count() == 0 ? 1 : DetailBand1.rightMost() + 10;
    ReportElement value(QStringLiteral("QRDBText_Coluna%1").arg(m_columns), ReportElement::Kind::DataText,
                        QRect(textLeft, 1, width, 15));
    value.geometry.setWidth(label->geometry.width());
    value.geometry.moveLeft(label->geometry.x());
    value.fieldName = fieldName;
    value.font = QRLabel4->font;
    value.alignment = alignment;
    ReportElement *text = DetailBand1.add(value);

    // Not repeated for later columns, since the page is in landscape by then. The usable width
    // grows from 718 to 1046 pixels, a gain of 328, which is FooterShift: QRLabel6 moves from 624
    // to 952.
    if (text->right() > bandWidth() && orientation() == QPageLayout::Portrait) {
        setOrientation(QPageLayout::Landscape);
        for (ReportElement *e : {QRLabel5, QRSysData1, QRLabel6, QRSysData2})
            e->geometry.translate(FooterShift, 0);
    }
    // Tested again against the new width. A refused column leaves both bands together, so titles
    // and values stay paired, but the page stays in landscape.
    if (text->right() > bandWidth()) {
        ColumnHeaderBand1.remove(label);
        DetailBand1.remove(text);
        return false;
    }
    return true;
}

void TF_Listagem5::CriaRelatorio(widgets::DBGrid *Grid)
{
    DataSet = Grid ? Grid->dataSet() : nullptr;
    if (!DataSet)
        return;
    // A refused column does not end the loop, as a narrower one further on may still fit.
    for (int c = 0; c < Grid->columnCount(); ++c) {
        const QString field = Grid->columnField(c);
        // A column whose field is not in the data set is still added, left-aligned, and prints
        // empty values.
        const data::Field *f = DataSet->findField(field);
        AdicionaColuna(Grid->columnTitle(c), field, Grid->columnWidth(c),
                       f && isNumericType(f->type(), false));
    }
}

void TF_Listagem5::CriaRelatorio(widgets::GridTableView *cxGridTV)
{
    DataSet = cxGridTV ? cxGridTV->dataSet() : nullptr;
    if (!DataSet)
        return;
    for (widgets::GridColumn *column : cxGridTV->columns())
        AdicionaColuna(column->caption(), column->fieldName(), column->width(),
                       isNumericType(column->dataType(), true));
}

void TF_Listagem5::CriaRelatorio(widgets::GridBandedTableView *cxGridBDTV)
{
    DataSet = cxGridBDTV ? cxGridBDTV->dataSet() : nullptr;
    if (!DataSet)
        return;
    for (widgets::GridColumn *column : cxGridBDTV->columns()) {
        if (column->isVisible())
            AdicionaColuna(column->caption(), column->fieldName(), column->width(),
                           isNumericType(column->dataType(), true));
    }
}

} // namespace framework
