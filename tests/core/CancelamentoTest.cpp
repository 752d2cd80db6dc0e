/*
 * Checks the rules for cancelling a transfer order, first on the reason text alone and then on a
 * fresh demo database. The reason is measured without the blanks and controls around it, yet
 * stored exactly as typed. Whether a user may cancel depends on the rights in the session, the
 * order's situation and its origin company. A reason that is too short is refused locally with
 * core::Recusa, while an order the server will not cancel comes back as data::DatabaseError.
 */
#include "CoreFixture.h"

#include <core/Cancelamento.h>
#include <core/Recusa.h>
#include <core/Texts.h>

#include <data/DatabaseError.h>

namespace Cancelamento = core::Cancelamento;
using core::Situation;

TEST(Cancelamento, TheReasonNeedsTenCharactersBesideBlanksAndControls)
{
    struct Case
    {
        QString motivo, significativo;
    } cases[] = {
        {QStringLiteral("          abc"), QStringLiteral("abc")},
        {QStringLiteral("\t\n abcdefghi \n\x01"), QStringLiteral("abcdefghi")},
        {QStringLiteral("  produto avariado  "), QStringLiteral("produto avariado")},
        {QStringLiteral("abcdefghij"), QStringLiteral("abcdefghij")},
        {QStringLiteral(" a\tb  c\x02 "), QStringLiteral("a\tb  c")},
        {QString(), QString()},
    };
    // The outcome expected of verificaMotivo follows from the length of the stripped text: ten
    // blanks and "abc" count as 3 characters, not 13. Blanks and controls inside the text stay, so
    // "a\tb  c" counts as 6.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.motivo.toStdString());
        EXPECT_EQ(Cancelamento::motivoSignificativo(c.motivo), c.significativo);
        const bool aceito = c.significativo.size() >= Cancelamento::TamanhoMinimoMotivo;
        try {
            Cancelamento::verificaMotivo(c.motivo);
            EXPECT_TRUE(aceito);
        } catch (const core::Recusa &recusa) {
            EXPECT_FALSE(aceito);
            EXPECT_EQ(recusa.texto(), core::Texts::motivoCancelamentoCurto());
            EXPECT_EQ(recusa.campo(), core::Recusa::Campo::Motivo);
        }
    }
}

using CancelamentoNoBanco = CoreFixture;

TEST_F(CancelamentoNoBanco, WhoMayCancelWhichOrder)
{
    const core::Direitos todos{true, true, true, {1, 2}};
    const core::Direitos semAlterar{true, false, true, {1, 2}};
    struct Case
    {
        const char *what;
        core::Direitos direitos;
        Situation situacao;
        QVariant origem;
        bool pode;
    } cases[] = {
        {"pending", todos, Situation::Pending, 1.0, true},
        {"released", todos, Situation::Released, 2.0, true},
        {"shipped", todos, Situation::Shipped, 1.0, true},
        {"already cancelled", todos, Situation::Cancelled, 1.0, false},
        {"without the right to alter", semAlterar, Situation::Pending, 1.0, false},
        {"from a company the user may not use", todos, Situation::Pending, 3.0, false},
        {"without an origin", todos, Situation::Pending, QVariant(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Cancelamento::podeCancelar(sessao(c.direitos), c.situacao, c.origem), c.pode) << c.what;
}

TEST_F(CancelamentoNoBanco, TheServerCancelsWithTheReasonAsTyped)
{
    const QString motivo = QStringLiteral("  produto avariado  ");
    Cancelamento::cancela(sessao(), 1, motivo);
    // Situation and reason are compared in one string, "C/  produto avariado  ", which fails if
    // the outer blanks were stripped before sending.
    EXPECT_EQ(gravado("situacao || '/' || motivo_cancelamento", 1), QStringLiteral("C/") + motivo);

    // A short reason sends nothing.
    EXPECT_THROW(Cancelamento::cancela(sessao(), 2, QStringLiteral(" curto ")), core::Recusa);
    EXPECT_NE(gravado("situacao", 2), QStringLiteral("C"));

    // Order 31 is cancelled already: the server refuses and keeps its reason.
    const QString antes = gravado("motivo_cancelamento", 31);
    // This reason is long enough to pass the local check, so the exception must come from the
    // server.
    EXPECT_THROW(Cancelamento::cancela(sessao(), 31, QStringLiteral("cancelar de novo, por favor")),
                 data::DatabaseError);
    EXPECT_EQ(gravado("situacao", 31), QStringLiteral("C"));
    EXPECT_EQ(gravado("motivo_cancelamento", 31), antes);
}
