/*
 * Runs the release of a transfer order and its undoing on a fresh demo database. One class,
 * core::Liberacao, serves both: the header row it is built from decides the direction, desfaz()
 * tells which it is, and executa() carries it out on the server. A failed release surfaces as
 * data::DatabaseError and a failed undo as core::Recusa, and in both cases the stored situation
 * must stay as it was.
 */
#include "CoreFixture.h"

#include <core/Liberacao.h>
#include <core/Recusa.h>
#include <core/Texts.h>

#include <data/DatabaseError.h>

using Liberacao = CoreFixture;

// Order 1 is pending with items, 1 -> 2: released, then its release undone.
TEST_F(Liberacao, ReleaseAndUndo)
{
    const core::Sessao s = sessao();
    struct Passo
    {
        bool desfaz;
        QString pergunta, feito, situacao;
        // Whether transf_sequencial_pedido is filled after the step: the release fills it and the
        // undo empties it again.
        bool comPedido;
    } passos[] = {
        {false, core::Texts::perguntaLiberar(QStringLiteral("1")), core::Texts::liberado(), QStringLiteral("L"), true},
        {true, core::Texts::perguntaDesfazer(QStringLiteral("1")), core::Texts::desfeito(), QStringLiteral("P"), false},
    };
    // The steps build on each other: the first takes order 1 from P to L, and only then does the
    // header row lead the second to undo it.
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.situacao.toStdString());
        const auto header = cabecalho(1); // read again, as the editor's list row is
        const core::Liberacao liberacao(s, *header);
        EXPECT_EQ(liberacao.desfaz(), p.desfaz);
        EXPECT_EQ(liberacao.pergunta(), p.pergunta);
        liberacao.executa();
        EXPECT_EQ(liberacao.feito(), p.feito);
        EXPECT_EQ(gravado("situacao", 1), p.situacao);
        EXPECT_EQ(!gravado("transf_sequencial_pedido", 1).isEmpty(), p.comPedido);
    }
}

TEST_F(Liberacao, RefusalsInWords)
{
    const core::Sessao s = sessao();
    {
        // Order 3 has no items: the server refuses its release, worded for the error dialog.
        const core::Liberacao liberacao(s, *cabecalho(3));
        try {
            liberacao.executa();
            ADD_FAILURE() << "released";
        } catch (const data::DatabaseError &e) {
            // The text built without a detail is the fixed opening. The message must start with it
            // and also be longer, which shows that a reason follows.
            EXPECT_TRUE(e.message().startsWith(core::Texts::problemaLiberar(QString()))) << e.message().toStdString();
            EXPECT_GT(e.message().size(), core::Texts::problemaLiberar(QString()).size());
        }
        EXPECT_EQ(gravado("situacao", 3), QStringLiteral("P"));
    }
    {
        // Order 11 is released; its undo fails on the server: a refusal the editor shows.
        db.exec(QStringLiteral("alter function korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia(numeric)"
                               " rename to desfazer_indisponivel"));
        const core::Liberacao liberacao(s, *cabecalho(11));
        // Must hold before executa() runs, or the release would be tried and the renamed function
        // would play no part.
        ASSERT_TRUE(liberacao.desfaz());
        try {
            liberacao.executa();
            ADD_FAILURE() << "undone";
        } catch (const core::Recusa &recusa) {
            EXPECT_TRUE(recusa.texto().startsWith(core::Texts::problemaDesfazer(QString())))
                << recusa.texto().toStdString();
        }
        EXPECT_EQ(gravado("situacao", 11), QStringLiteral("L"));
    }
}
