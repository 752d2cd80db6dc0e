/*
 * Checks the filter of the order list: when its period is accepted, which parameters it gives the
 * list statement, whether a search already made matches it, and how it widens until a given order
 * would show. The tests without a database start from marco() and change one part at a time.
 * parametros() feeds the search, buscadoEm() compares the filter with the parameters a search ran
 * with, and mostrando() returns a widened copy. The last test uses the demo database to read the
 * companies and shipping date that such widening needs.
 */
#include "CoreFixture.h"

#include <core/FiltroLista.h>
#include <core/Texts.h>

#include <data/Params.h>

using core::FiltroLista;
using core::OrdemNoFiltro;
using core::Situation;

namespace {

const QDate inicio(2026, 3, 1);
const QDate fim(2026, 3, 31);

// Company 1, March, pending and released orders shown and the rest not.
FiltroLista marco()
{
    FiltroLista f;
    f.empresa = 1.0;
    f.periodo = true;
    f.dataInicial = inicio;
    f.dataFinal = fim;
    // One entry for each listed situation, in the order of Situation::listed(). The parameters
    // come out in the same order, which the test of the list statement relies on when it reads
    // them by index.
    for (const Situation s : Situation::listed())
        f.situacoes.emplace_back(s, s == Situation::Pending || s == Situation::Released);
    return f;
}

// Builds the parameter set a search with this filter would have run with, in the form buscadoEm()
// compares against.
data::Params paramsOf(const FiltroLista &f)
{
    data::Params params;
    for (const auto &[name, value] : f.parametros())
        params.add(name, value);
    return params;
}

} // namespace

TEST(FiltroLista, APeriodIsSearchedOnlyWithBothDatesInOrder)
{
    struct Case
    {
        bool periodo;
        QDate inicial, final;
        QString recusa;
    } cases[] = {
        {false, {}, {}, {}},
        {false, fim, inicio, {}},
        {true, inicio, fim, {}},
        {true, inicio, inicio, {}},
        {true, {}, fim, core::Texts::informeDataInicial()},
        {true, {}, {}, core::Texts::informeDataInicial()},
        {true, inicio, {}, core::Texts::informeDataFinal()},
        {true, fim, inicio, core::Texts::periodoInvalido()},
    };
    // An empty text means the period is accepted. With the period switched off the dates are not
    // looked at, so even 31 March to 1 March passes. With it on, a single day is a valid period,
    // and when both dates are missing the initial one is reported first.
    for (const Case &c : cases) {
        FiltroLista f = marco();
        f.periodo = c.periodo;
        f.dataInicial = c.inicial;
        f.dataFinal = c.final;
        EXPECT_EQ(f.recusaDoPeriodo(), c.recusa) << c.periodo << " " << c.inicial.toString().toStdString() << " - "
                                                 << c.final.toString().toStdString();
    }
}

TEST(FiltroLista, TheListStatementsParameters)
{
    FiltroLista f = marco();
    const auto params = f.parametros();
    // Four fixed parameters come first, then one for each situation. This has to be an ASSERT,
    // since the indexes below would run past the end of a shorter list.
    ASSERT_EQ(params.size(), 4 + Situation::listed().size());
    EXPECT_EQ(params[0], std::make_pair(QStringLiteral("CODIGO_EMPRESA"), QVariant(1.0)));
    EXPECT_EQ(params[1], std::make_pair(QStringLiteral("PERIODO"), QVariant(1.0)));
    // Both dates go out as midnight, so DATA_FINAL is 31 March 00:00 and not the end of that day.
    EXPECT_EQ(params[2], std::make_pair(QStringLiteral("DATA_INICIAL"), QVariant(QDateTime(inicio, QTime(0, 0)))));
    EXPECT_EQ(params[3], std::make_pair(QStringLiteral("DATA_FINAL"), QVariant(QDateTime(fim, QTime(0, 0)))));
    EXPECT_EQ(params[4], std::make_pair(QStringLiteral("PENDENTE"), QVariant(1.0)));
    EXPECT_EQ(params[5], std::make_pair(QStringLiteral("LIBERADO_EXPEDICAO"), QVariant(1.0)));
    EXPECT_EQ(params[6], std::make_pair(QStringLiteral("EXPEDIDO"), QVariant(0.0)));

    // Every company, and no dates: nulls.
    for (const QVariant &todas : {QVariant(), QVariant(QString())}) {
        f.empresa = todas;
        f.semPeriodo();
        const auto semFiltro = f.parametros();
        EXPECT_TRUE(semFiltro[0].second.isNull());
        EXPECT_EQ(semFiltro[1].second, QVariant(0.0));
        EXPECT_TRUE(semFiltro[2].second.isNull());
        EXPECT_TRUE(semFiltro[3].second.isNull());
    }
}

TEST(FiltroLista, TellsWhetherASearchFoundWhatItShows)
{
    const FiltroLista f = marco();
    EXPECT_TRUE(f.buscadoEm(paramsOf(f)));

    // Each change alters one part of the filter; the last one switches on a situation that marco()
    // leaves hidden.
    const std::function<void(FiltroLista &)> changes[] = {
        [](FiltroLista &g) { g.empresa = 2.0; },
        [](FiltroLista &g) { g.empresa = QVariant(); },
        [](FiltroLista &g) { g.dataFinal = fim.addDays(1); },
        [](FiltroLista &g) { g.semPeriodo(); },
        [](FiltroLista &g) { g.situacoes.back().second = true; },
    };
    for (const auto &change : changes) {
        FiltroLista other = f;
        change(other);
        // Compared in both directions, so a match cannot depend on which side is wider: going from
        // company 1 to every company is as much a difference as the reverse.
        EXPECT_FALSE(f.buscadoEm(paramsOf(other)));
        EXPECT_FALSE(other.buscadoEm(paramsOf(f)));
    }
    EXPECT_FALSE(f.buscadoEm(data::Params())); // never searched
}

TEST(FiltroLista, WidensToTheSituationsOfAChangedOrder)
{
    const FiltroLista f = marco();
    // Widening only adds: pending is not among the situations asked for but stays shown, so the
    // result is pending, released and cancelled.
    const FiltroLista g = f.mostrando({Situation::Released, Situation::Cancelled});
    for (const auto &[s, mostrada] : g.situacoes)
        EXPECT_EQ(mostrada, s == Situation::Pending || s == Situation::Released || s == Situation::Cancelled)
            << s.letter().toLatin1();
    EXPECT_TRUE(g.periodo);
    EXPECT_EQ(g.dataInicial, inicio);
    EXPECT_EQ(f.mostrando({}), f);

    // A period the search would refuse gives way to every date.
    FiltroLista recusado = f;
    // The period stays switched on but has lost its final date, which recusaDoPeriodo() would
    // refuse. The widened copy switches the period off and clears the initial date too, so that it
    // can be searched.
    recusado.dataFinal = QDate();
    const FiltroLista semPeriodo = recusado.mostrando({});
    EXPECT_FALSE(semPeriodo.periodo);
    EXPECT_FALSE(semPeriodo.dataInicial.isValid());
    EXPECT_TRUE(semPeriodo.recusaDoPeriodo().isEmpty());
}

TEST(FiltroLista, WidensToTheCompaniesAndShippingDayOfAnOrder)
{
    const QDateTime dentro(QDate(2026, 3, 10), QTime(8, 0));
    struct Case
    {
        const char *what;
        QVariant empresa;
        bool periodo;
        OrdemNoFiltro ordem;
        // The order goes from 1 to 2, so a filter on either company already shows it and stays.
        // Company 3 does not, and gives way to the origin, 1. A null company and company zero are
        // left as they are.
        QVariant empresaMostrada;
        // Only the end that excludes the order moves: shipping on 20 February pulls the start back
        // and keeps 31 March, while 2 April at 23:00 moves the end to that day without its time.
        // No period can hold an order without a shipping date, so the period is dropped with its
        // dates; if it was off already, the dates stay.
        bool periodoMostrado;
        QDate inicial, final;
    } cases[] = {
        {"its origin", 1.0, true, {1, 2, dentro}, 1.0, true, inicio, fim},
        {"its destination", 2.0, true, {1, 2, dentro}, 2.0, true, inicio, fim},
        {"another company", 3.0, true, {1, 2, dentro}, 1.0, true, inicio, fim},
        {"every company", QVariant(), true, {1, 2, dentro}, QVariant(), true, inicio, fim},
        {"company zero", 0.0, true, {1, 2, dentro}, 0.0, true, inicio, fim},
        {"shipped before", 1.0, true, {1, 2, QDateTime(QDate(2026, 2, 20), QTime(0, 0))}, 1.0, true,
         QDate(2026, 2, 20), fim},
        {"shipped after", 1.0, true, {1, 2, QDateTime(QDate(2026, 4, 2), QTime(23, 0))}, 1.0, true, inicio,
         QDate(2026, 4, 2)},
        {"no shipping date", 1.0, true, {1, 2, QDateTime()}, 1.0, false, {}, {}},
        {"no period", 1.0, false, {1, 2, QDateTime()}, 1.0, false, inicio, fim},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FiltroLista f = marco();
        f.empresa = c.empresa;
        f.periodo = c.periodo;
        const FiltroLista g = f.mostrando(c.ordem);
        EXPECT_EQ(g.empresa, c.empresaMostrada);
        EXPECT_EQ(g.periodo, c.periodoMostrado);
        EXPECT_EQ(g.dataInicial, c.inicial);
        EXPECT_EQ(g.dataFinal, c.final);
        // Widening by an order's place leaves the situations alone; those have their own overload
        // of mostrando().
        EXPECT_EQ(g.situacoes, f.situacoes);
    }
}

using FiltroListaNoBanco = CoreFixture;

TEST_F(FiltroListaNoBanco, ReadsWhereAnOrderStands)
{
    // Sets a known shipping date, so the expected day does not depend on the demo data.
    db.exec(QStringLiteral("update korva_pcp.ordem_transferencia set data_embarque = date '2026-03-10'"
                           " where id_ordem_transferencia = 1"));
    const auto ordem = core::localizaOrdem(sessao(), 1);
    ASSERT_TRUE(ordem.has_value());
    EXPECT_EQ(ordem->origem, 1);
    EXPECT_EQ(ordem->destino, 2);
    EXPECT_EQ(ordem->embarque.date(), QDate(2026, 3, 10));

    // An unknown order gives an empty optional, not an exception.
    EXPECT_FALSE(core::localizaOrdem(sessao(), 999999).has_value());
}
