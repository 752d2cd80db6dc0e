/*
 * Times the order editor: opening it until its items are painted, and saving one item from its
 * dialog. The references are derived from the screen's own run, namely the time of the statements
 * that run sent, with a painted window added for the opening. Both figures therefore keep the last
 * timing in a variable the two halves of interleave share.
 */
#include "Figures.h"

#include "Report.h"
#include "ScreenTimings.h"
#include "ServerTimings.h"
#include "TextWindow.h"

#include <QSize>

namespace bench {

void editorFigures(Bench &b)
{
    struct Order
    {
        const char *name;
        int id;
    };
    const Order editorOrders[] = {{"pending", orders::Pending500}, {"released", orders::Released500}};
    b.screen->list(30);
    for (const Order &o : editorOrders) {
        // On a first open the editor is deleted before each run and built anew; the second pass
        // reuses the one the first pass left behind.
        for (const bool firstOpen : {true, false}) {
            Samples painted, reference, statementsMs;
            EditorTiming t;
            interleave(
                b.runs,
                [&] {
                    t = b.screen->editor(o.id, firstOpen);
                    painted.add(t.paintedMs);
                    statementsMs.add(t.statementsMs);
                },
                [&] {
                    // Reads the `t` the screen's run filled, so that run must come first.
                    // Statements of 40 ms and a window of 15 ms make a reference of 55 ms, and the
                    // target of 1.2 allows 66 ms.
                    reference.add(t.statementsMs + TextWindow::shownMs(QSize(1016, 573), 500, t.columns, 10));
                });
            Report::section("editor of the %s order %d, %s (500 items; %d statements, %.1f ms of them, median)",
                            o.name, o.id, firstOpen ? "first open (the editor made)" : "reopened", t.statements,
                            statementsMs.median());
            Report::ratio("editor's items painted", painted, "ms", "its statements + a painted window", reference,
                          1.2);
            reportMessages(b, "the editor");
        }
    }
}

// An item of the order whose product the origin's agent sells, so that its
// save is stored (0 when there is none).
int storableItem(Bench &b, int order)
{
    // The item qualifies when its product's line is among those of the agent in the origin
    // company's transfer parameters. Ordering by the id makes repeated calls pick the same item as
    // long as the data stays the same.
    return firstNumber(b.server, "select i.id_ordem_transferencia_item from korva_pcp.ordem_transferencia_item i"
                                 " join korva_pcp.ordem_transferencia o using (id_ordem_transferencia)"
                                 " join korva_pcp.parametros_transferencia p on p.codigo_empresa = o.codigo_empresa"
                                 " join korva_ven.produto pr using (sequencial_produto)"
                                 " join korva_ven.linha_representante l"
                                 "   on l.codigo_representante = p.codigo_representante_ot"
                                 "  and l.sequencial_linha = pr.sequencial_linha"
                                 " where i.id_ordem_transferencia = "
                                     + QByteArray::number(order) + " order by 1 limit 1");
}

void itemSaveFigure(Bench &b)
{
    const int order = orders::Pending500;
    const int item = storableItem(b, order);
    // Without such an item no figure is printed at all.
    if (!item)
        return;
    Samples saved, statements;
    ItemSaveTiming t;
    bool stored = true;
    interleave(
        b.runs,
        [&] {
            t = b.screen->itemSave(order, item);
            saved.add(t.savedMs);
            // Stays false after a single refusal, so one refused save among five is enough to mark
            // the heading.
            stored = stored && t.stored;
        },
        [&] { statements.add(t.statementsMs); });
    Report::section("one item of the pending order %d saved (%d statements%s)", order, t.statements,
                    stored ? "" : "; the checks refused it");
    Report::ratio("item saved and the items read again", saved, "ms", "its statements", statements, 1.5);
    reportMessages(b, "the item save");
}

} // namespace bench
