/*
 * Checks the sums that the transfer list's SQL statement gives for each order against a second
 * query that computes them in another way. One helper runs the list's statement with its filters
 * opened, the other runs the reference query, and both reduce an order to three strings under its
 * id, so the results compare as plain text. The comparison runs first on the demo orders, then
 * again with the generated orders added.
 */
#include "TransferFixture.h"

#include <transfer/Statements.h>

#include <QHash>

namespace {

// The list's boxes, weight and value of every order against the same sums
// written as one grouped join over the items, on the demo orders and on
// generated ones that mix units, weights and shipped quantities.
class ListStatement : public TransferFixture
{
protected:
    void SetUp() override { attach(); }

    // Adds orders 900001 to 900240, where order 900000 + g gets g % 7 + 1 items. That is seven at
    // most, so k stays below 10 and the item ids don't collide.
    void addGeneratedOrders()
    {
        // The replica role keeps ordinary triggers and foreign key checks from firing on these
        // inserts, and the last statement restores the normal role for the session. Shipped
        // quantities come out null, zero or positive: order 900001 has null, while order 900008
        // has 8 for its first item and (8 + 1) % 9 = 0 for its second.
        db.exec(QStringLiteral(
            "set session_replication_role = replica;"
            "insert into korva_pcp.ordem_transferencia (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino,"
            "   data_embarque, situacao)"
            " select 900000 + g, 1 + g % 3, 2 + g % 3, current_date - g % 40, (array['P','L','E','C','F'])[1 + g % 5]"
            "   from generate_series(1, 240) g;"
            "insert into korva_pcp.ordem_transferencia_item (id_ordem_transferencia_item, id_ordem_transferencia,"
            "   sequencial_produto, tipo_unidade, quantidade, valor_unitario, quantidade_expedido, peso_expedido)"
            " select 9000000 + g * 10 + k, 900000 + g, 1 + (g * 7 + k * 3) % 30,"
            "   case when (g + k) % 3 = 0 then 'P' else 'U' end, ((g * k) % 57) + 0.375 * (k % 3),"
            "   1.5 + ((g + k) % 40) * 0.3333, case when g % 4 = 0 then (g + k) % 9 end,"
            "   case when g % 6 = 0 then ((g * k) % 80) + 0.125 end"
            "   from generate_series(1, 240) g, generate_series(0, g % 7) k;"
            "set session_replication_role = origin"));
    }

    using Sums = QHash<int, QStringList>; // order -> boxes, weight, value ("-" for none)

    Sums listed()
    {
        data::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.setSql(transfer::Statements::ordens());
        // Zero for period and company, with every situation box at 1, must let all orders through,
        // since the reference query has no filter and the two counts are compared.
        q.paramByName(QStringLiteral("PERIODO")).setValue(0.0);
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(0.0);
        for (const char *box : {"PENDENTE", "LIBERADO_EXPEDICAO", "EXPEDIDO", "EM_TRANSITO", "FECHADO", "CANCELADO",
                                "RECEPCIONADO"})
            q.paramByName(QString::fromLatin1(box)).setValue(1.0);
        q.open();
        Sums sums;
        for (q.first(); !q.eof(); q.next()) {
            QStringList values;
            for (const char *name : {"QTDE_CAIXAS", "PESO", "VALOR_TOTAL"}) {
                const data::Field *f = q.fieldByName(QString::fromLatin1(name));
                // Four decimals and a point match the to_char format of the reference, so 12.5 is
                // "12.5000" on both sides. A null stays "-" and so differs from a zero.
                values << (f->isNull() ? QStringLiteral("-") : QString::number(f->asFloat(), 'f', 4));
            }
            sums.insert(static_cast<int>(q.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asInteger()), values);
        }
        return sums;
    }

    Sums grouped()
    {
        // The whole result travels as one string, "id:boxes:weight:value" joined by semicolons,
        // because scalar returns a single value. The left join keeps orders without items, which
        // read "-", "-" and "0.0000". For 29.96 kg of a 10 kg product, the boxes are 2.996 rounded
        // to 3.0 and truncated to 3. A net weight of zero counts as 1.
        const QString rows = db.scalar(QStringLiteral(
            "select string_agg(o.id_ordem_transferencia || ':' || coalesce(to_char(s.qtde, 'FM9999999990.0000'), '-')"
            "   || ':' || coalesce(to_char(s.peso, 'FM9999999990.0000'), '-')"
            "   || ':' || to_char(coalesce(s.valor, 0), 'FM9999999990.0000'), ';')"
            " from korva_pcp.ordem_transferencia o left join ("
            "  select i.id_ordem_transferencia id,"
            "   sum(case when coalesce(i.quantidade_expedido, 0) <> 0 then i.quantidade_expedido"
            "            when i.tipo_unidade = 'U' then i.quantidade"
            "            when i.tipo_unidade = 'P' then"
            "              trunc(round(i.quantidade / case when p.peso_liquido = 0 then 1 else p.peso_liquido end, 1)) end) qtde,"
            "   sum(case when coalesce(i.peso_expedido, 0) <> 0 then i.peso_expedido"
            "            when i.tipo_unidade = 'U' then"
            "              round(i.quantidade * case when p.peso_liquido = 0 then 1 else p.peso_liquido end, 3)"
            "            when i.tipo_unidade = 'P' then round(i.quantidade, 3) end) peso,"
            "   sum(round(i.valor_unitario * case"
            "     when i.tipo_unidade = 'U' and coalesce(p.codigo_unidade_peso, p.codigo_unidade_medida) = 'KG' then"
            "       case when coalesce(i.quantidade_expedido, 0) > 0 and coalesce(i.peso_expedido, 0) <> 0"
            "            then i.peso_expedido else i.quantidade * p.peso_liquido end"
            "     when i.tipo_unidade = 'U' then"
            "       case when coalesce(i.quantidade_expedido, 0) > 0 then i.quantidade_expedido else i.quantidade end"
            "     else case when coalesce(i.quantidade_expedido, 0) > 0 and coalesce(i.peso_expedido, 0) <> 0"
            "               then i.peso_expedido else coalesce(i.quantidade, 0) end end, 2)) valor"
            "  from korva_pcp.ordem_transferencia_item i join korva_ven.produto p using (sequencial_produto)"
            "  group by 1) s on s.id = o.id_ordem_transferencia"));
        Sums sums;
        for (const QString &row : rows.split(QLatin1Char(';'))) {
            // Taking the id off the front leaves the three sums in the same order as listed()
            // stores them.
            QStringList parts = row.split(QLatin1Char(':'));
            const int id = parts.takeFirst().toInt();
            sums.insert(id, parts);
        }
        return sums;
    }

    void expectSameSums()
    {
        // Equal sizes together with a match for each reference id rule out both missing and extra
        // orders; an order absent from the list yields an empty entry, which differs from the
        // three strings.
        const Sums list = listed();
        const Sums reference = grouped();
        EXPECT_EQ(list.size(), reference.size());
        int compared = 0;
        for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
            SCOPED_TRACE(it.key());
            EXPECT_EQ(list.value(it.key()), it.value());
            ++compared;
        }
        EXPECT_GT(compared, 0);
    }
};

} // namespace

TEST_F(ListStatement, EachOrdersTotalsAreTheSumsOfItsItems)
{
    expectSameSums();
    addGeneratedOrders();
    // Neither query is limited to certain ids, so this pass covers the demo orders again along
    // with the generated ones.
    expectSameSums();
}
