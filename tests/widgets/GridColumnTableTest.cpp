/*
 * Checks that a constant GridColumnTable can build the columns of a grid view and later translate
 * their captions again. Two tables are used: one plain, and one that spreads its columns over
 * bands and therefore needs a banded view. build() creates columns and bands in table order, and
 * retranslate() finds them again in a live view after the language has changed. The translator
 * here stands for that change of language.
 */
#include "WidgetsFixture.h"

#include <widgets/GridBand.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridColumnTable.h>
#include <widgets/GridTableView.h>

#include <QCoreApplication>
#include <QTranslator>

#include <stdexcept>

using namespace widgets;

namespace {

// Spanish captions of the context "Lista" only.
class ListaEmEspanhol : public QTranslator
{
public:
    // Returning a null string tells Qt that there is no translation, so the source text is used.
    // That is how Data, which is not listed here, keeps its caption.
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "Lista") != 0)
            return {};
        const QString source = QString::fromUtf8(sourceText);
        if (source == QStringLiteral("Situação"))
            return QStringLiteral("Situación");
        if (source == QStringLiteral("Quantidade"))
            return QStringLiteral("Cantidad");
        if (source == QStringLiteral("Expedido"))
            return QStringLiteral("Enviado");
        return {};
    }
};

// The empty second member means no bands. Members that are left out take their defaults: DATA has
// no width and gets the view's default column width. QTDE shows one decimal in its cells but three
// in its total, so the two formats must be kept apart.
const GridColumnTable lista{
    "Lista",
    {},
    {
        {.field = "NOME", .width = 120, .caption = "Situação", .translatesValues = true},
        {.field = "QTDE", .width = 100, .caption = "Quantidade", .displayFormat = "###,###,##0.0",
         .footerSum = "###,###,##0.000"},
        {.field = "DATA", .caption = "Data", .footerCount = "Total:,0"},
        {.field = "ID", .visible = false},
    },
};

// The band number of a column is an index into the band list just above, counted from 0.
// Reordering the bands means renumbering the columns.
const GridColumnTable expedicao{
    "Lista",
    {{.width = 200}, {.width = 163, .caption = "Expedido"}},
    {
        {.field = "NOME", .width = 120, .caption = "Situação", .band = 0},
        {.field = "ID", .visible = false, .band = 0},
        {.field = "QTDE", .width = 88, .caption = "Quantidade", .band = 1},
        {.field = "DATA", .width = 75, .caption = "Data", .band = 1},
    },
};

class GridColumnTableTest : public WidgetsFixture
{
};

TEST_F(GridColumnTableTest, BuildsEveryColumnAsTheTableDescribesIt)
{
    auto q = items();
    DataSource source(q.get());
    GridTableView view(&window);
    view.setDataSource(&source);
    lista.build(&view);

    ASSERT_EQ(view.columnCount(), 4);
    struct Expected
    {
        const char *field;
        int width;
        const char *caption;
        bool visible;
        GridColumn::FooterKind footer;
        const char *footerFormat;
    };
    // Rows follow the order of the lista table, since the loop compares them by position. Captions
    // hold accented letters and are decoded as UTF-8 below, while field names and formats are
    // plain ASCII.
    const Expected expected[] = {
        {"NOME", 120, "Situação", true, GridColumn::FooterKind::None, ""},
        {"QTDE", 100, "Quantidade", true, GridColumn::FooterKind::Sum, "###,###,##0.000"},
        {"DATA", GridTableView::defaultColumnWidth(), "Data", true, GridColumn::FooterKind::Count, "Total:,0"},
        {"ID", 0, "", false, GridColumn::FooterKind::None, ""},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].field);
        const GridColumn *column = view.column(i);
        EXPECT_EQ(column->fieldName(), QString::fromLatin1(expected[i].field));
        if (expected[i].visible) { // a hidden column takes no room
            EXPECT_EQ(column->width(), expected[i].width);
        }
        EXPECT_EQ(column->caption(), QString::fromUtf8(expected[i].caption));
        EXPECT_EQ(column->isVisible(), expected[i].visible);
        EXPECT_EQ(column->footerKind(), expected[i].footer);
        EXPECT_EQ(column->footerFormat(), QString::fromLatin1(expected[i].footerFormat));
    }
    EXPECT_EQ(view.column(1)->displayFormat(), QStringLiteral("###,###,##0.0"));
    // The rows hold 1234.5, 10 and 0.25, which add up to 1244.75. The footer's own format adds the
    // grouping dot and the third decimal.
    EXPECT_EQ(view.footerText(view.column(1)), QStringLiteral("1.244,750"));
    EXPECT_EQ(view.footerText(view.column(2)), QStringLiteral("Total:3"));
}

TEST_F(GridColumnTableTest, PutsTheColumnsInTheirBandsAndNeedsABandedViewForBands)
{
    GridBandedTableView view(&window);
    expedicao.build(&view);
    ASSERT_EQ(view.bandCount(), 2);
    EXPECT_EQ(view.band(0)->width(), 200);
    EXPECT_EQ(view.band(0)->caption(), QString());
    EXPECT_EQ(view.band(1)->width(), 163);
    EXPECT_EQ(view.band(1)->caption(), QStringLiteral("Expedido"));
    // The hidden ID column still belongs to its band, so hiding a column does not take it out of
    // the band's list.
    EXPECT_EQ(view.band(0)->columns(), (QList<GridColumn *>{view.column(0), view.column(1)}));
    EXPECT_EQ(view.band(1)->columns(), (QList<GridColumn *>{view.column(2), view.column(3)}));

    GridTableView plain(&window);
    // A view without bands refuses the table with a logic_error instead of silently dropping the
    // bands, which makes the mismatch show up when the screen is built.
    EXPECT_THROW(expedicao.build(&plain), std::logic_error);
}

TEST_F(GridColumnTableTest, RetranslatesTheCaptionsOfItsFieldsWhereverTheyStand)
{
    GridTableView view(&window);
    // A column the table does not describe, before the table's own.
    view.addColumn(QStringLiteral("Própria"), QStringLiteral("OBS"));
    // Because of the extra column, the table's first entry sits at view column 1. Translating by
    // position would put the caption of NOME on the foreign column, so the match has to be made by
    // field name.
    lista.build(&view);
    GridBandedTableView banded(&window);
    expedicao.build(&banded);

    ListaEmEspanhol espanhol;
    // The translator is installed only after both builds, so the Spanish captions checked below
    // can come only from the retranslate() calls.
    QCoreApplication::installTranslator(&espanhol);
    lista.retranslate(&view);
    expedicao.retranslate(&banded);
    // The captions were stored in the columns, so they remain Spanish after the translator is
    // gone.
    QCoreApplication::removeTranslator(&espanhol);

    EXPECT_EQ(view.column(0)->caption(), QStringLiteral("Própria"));
    EXPECT_EQ(view.columnByField(QStringLiteral("NOME"))->caption(), QStringLiteral("Situación"));
    EXPECT_EQ(view.columnByField(QStringLiteral("QTDE"))->caption(), QStringLiteral("Cantidad"));
    EXPECT_EQ(view.columnByField(QStringLiteral("DATA"))->caption(), QStringLiteral("Data"));
    EXPECT_EQ(view.columnByField(QStringLiteral("ID"))->caption(), QString());
    // Band captions are translated as well, in the same context as the column captions.
    EXPECT_EQ(banded.band(1)->caption(), QStringLiteral("Enviado"));
    EXPECT_EQ(banded.columnByField(QStringLiteral("QTDE"))->caption(), QStringLiteral("Cantidad"));
}

} // namespace
