/*
 * Checks free functions that look up company names, sequences, fields, settings and the server's
 * clock, and that compare or reopen a query. They find their database by alias, so the fixture
 * puts a demo database behind it before each of its tests, and several tests change the data
 * through the fixture's db to see the answer change. Two tests do without the demo database: one
 * puts an unreachable database behind the alias, the other passes the terminal name's inputs
 * directly as arguments.
 */
#include <frame/DatabaseAlias.h>
#include <frame/GlobalFunctions.h>

#include <data/Database.h>
#include <data/DatabaseError.h>
#include <data/Field.h>
#include <data/Query.h>

#include <TestDatabase.h>

#include <gtest/gtest.h>
#include <memory>

namespace {

// The demo database behind the alias every global function uses.
class GlobalFunctions : public ::testing::Test
{
protected:
    GlobalFunctions()
    {
        database.setAlias(frame::databaseAlias());
        database.attach(db.connection());
    }

    // The query comes back closed; a test opens it when it needs the records, and one test also
    // needs it closed.
    std::unique_ptr<data::Query> query(const QStringList &sql)
    {
        auto q = std::make_unique<data::Query>();
        q->setDatabaseName(frame::databaseAlias());
        q->setSql(sql);
        return q;
    }

    // Declared before database, so it is built first and destroyed last: it outlives the object
    // that was given its connection.
    testsupport::TestDatabase db;
    data::Database database;
};

} // namespace

TEST_F(GlobalFunctions, NomeEmpresaNamesTheCompanyInCapitals)
{
    const QString code = db.scalar(QStringLiteral("select min(codigo_empresa) from korva_fis.empresa"));
    const QString name = db.scalar(QStringLiteral("select upper(razao_social) from korva_fis.empresa where codigo_empresa = ") + code);
    EXPECT_EQ(frame::NomeEmpresa(code.toDouble()), name);
    EXPECT_EQ(frame::NomeEmpresa(987654), QString());
}

TEST(GlobalFunctionsWithoutServer, NomeEmpresaOfZeroOrLessAsksNothing)
{
    // A database that cannot connect: any query would throw.
    data::Database unreachable;
    unreachable.setAlias(frame::databaseAlias());
    unreachable.setParams({QStringLiteral("SERVER NAME=host=/nonexistent/socket-dir connect_timeout=1")});
    EXPECT_EQ(frame::NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(frame::NomeEmpresa(-5), QStringLiteral("<Todas>"));
    // This throw shows that the database really cannot be reached, so the two answers above came
    // without a query.
    EXPECT_THROW(frame::NomeEmpresa(1), data::DatabaseError);
    EXPECT_TRUE(frame::LogotipoEmpresa().isNull()); // failures give no picture and no error
}

TEST_F(GlobalFunctions, ProximoSequencialTrimsTheName)
{
    const double first = frame::ProximoSequencial(QStringLiteral("  KORVA_PCP.SQ_ORDEM_TRANSFERENCIA  "));
    // The same name without blanks must continue the count, which shows that both calls reached
    // the same sequence.
    const double second = frame::ProximoSequencial(QStringLiteral("KORVA_PCP.SQ_ORDEM_TRANSFERENCIA"));
    EXPECT_GT(first, 0);
    EXPECT_EQ(second, first + 1);

    try {
        // The expected message has no blanks around the name, so the trimmed name is the one
        // reported.
        frame::ProximoSequencial(QStringLiteral("  KORVA_PCP.SQ_QUE_NAO_EXISTE "));
        FAIL() << "a missing sequence must fail";
    } catch (const data::DatabaseError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sequence KORVA_PCP.SQ_QUE_NAO_EXISTE não existe!"));
    }
}

TEST_F(GlobalFunctions, BuscaValorCampoBindsANumericKeyAsText)
{
    // A code of digits only, because it is handed over below as a number, while the pattern match
    // shows the column to be text.
    const QString code = db.scalar(QStringLiteral("select min(codigo_produto) from korva_ven.produto where codigo_produto ~ '^[0-9]+$'"));
    ASSERT_FALSE(code.isEmpty());
    const QString description = db.scalar(QStringLiteral("select descricao from korva_ven.produto where codigo_produto = '") + code + QLatin1Char('\''));

    EXPECT_EQ(frame::BuscaValorCampo(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("CODIGO_PRODUTO"), QString(), code.toDouble()).toString(),
              description);
    // The fourth argument is a further condition; 1 = 0 rules out the record just found, and no
    // record gives a null value.
    EXPECT_TRUE(frame::BuscaValorCampo(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                       QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("1 = 0"), code).isNull());
}

TEST_F(GlobalFunctions, ValorConfiguracaoIsNullOnAnEmptyTable)
{
    // Read once before the delete, so that the null below is down to the emptied table.
    EXPECT_EQ(frame::ValorConfiguracao(QStringLiteral("UTILIZA_TABELA_PRECO")).toInt(), 1);
    db.exec(QStringLiteral("delete from korva.config_korva"));
    EXPECT_TRUE(frame::ValorConfiguracao(QStringLiteral("UTILIZA_TABELA_PRECO")).isNull());
}

TEST_F(GlobalFunctions, EmpresaAtualAndDataServidorAskTheServer)
{
    db.exec(QStringLiteral("select korva.pkg_korva__set_empresa(3)"));
    EXPECT_EQ(frame::EmpresaAtual(), 3);
    const QDateTime server = frame::DataServidor();
    ASSERT_TRUE(server.isValid());
    EXPECT_LT(qAbs(server.secsTo(QDateTime::currentDateTime())), 60);
}

TEST_F(GlobalFunctions, RegistroAlteradoComparesWithTheStoredRecord)
{
    auto q = query({QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA")});
    EXPECT_FALSE(frame::RegistroAlterado(nullptr));
    EXPECT_FALSE(frame::RegistroAlterado(q.get())); // not open
    q->open();
    EXPECT_FALSE(frame::RegistroAlterado(q.get())); // browsing

    q->edit();
    const QString stored = q->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->asString();
    q->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->setValue(QStringLiteral("Outra Razão"));
    EXPECT_TRUE(frame::RegistroAlterado(q.get()));
    // The comparison is by value, not by a modified flag: with the stored text back in the field
    // the record counts as unchanged, though it is still being edited.
    q->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->setValue(stored); // typed back
    EXPECT_FALSE(frame::RegistroAlterado(q.get()));
    q->cancel();

    // A new record with nothing filled in counts as unchanged; the first value makes it altered.
    q->append();
    EXPECT_FALSE(frame::RegistroAlterado(q.get()));
    q->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setValue(77);
    EXPECT_TRUE(frame::RegistroAlterado(q.get()));
    q->cancel();
}

TEST_F(GlobalFunctions, ReabreMantendoPosicaoReturnsToTheRecordWhileItExists)
{
    db.exec(QStringLiteral("create table public.t_pos (id integer primary key, nome varchar(20));"
                           "insert into public.t_pos values (1,'a'),(2,'b'),(3,'c'),(4,'d')"));
    auto q = query({QStringLiteral("SELECT ID, NOME FROM PUBLIC.T_POS ORDER BY ID")});
    q->open();
    // From the first record, ID 1, two steps lead to ID 3.
    q->moveBy(2);
    ASSERT_EQ(q->fieldByName(QStringLiteral("ID"))->asInteger(), 3);

    db.exec(QStringLiteral("update public.t_pos set nome = 'z' where id = 1"));
    frame::ReabreMantendoPosicao(*q);
    EXPECT_EQ(q->fieldByName(QStringLiteral("ID"))->asInteger(), 3);

    // With the remembered record gone the query lands on the first one, and its name z shows that
    // the data were read again since the first opening.
    db.exec(QStringLiteral("delete from public.t_pos where id = 3"));
    frame::ReabreMantendoPosicao(*q);
    EXPECT_EQ(q->fieldByName(QStringLiteral("ID"))->asInteger(), 1);
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME"))->asString(), QStringLiteral("z"));
}

TEST(NomeTerminal, FallsBackToTheComputerName)
{
    const struct
    {
        const char *clientName;
        const char *expected;
    } cases[] = {
        {"abc", "PC-DEPOSITO01-E"},            // three characters or fewer
        {"caixa", "CAIXA"},                  // used as it is, in capitals
        {"  caixa ", "  CAIXA "},            // a used value is not trimmed
        {"Console", "PC-DEPOSITO01-E"},
        {"MS Sans Serif", "PC-DEPOSITO01-E"},
        {"", "PC-DEPOSITO01-E"},
        {"     ", "PC-DEPOSITO01-E"},
        {"esta?o", "PC-DEPOSITO01-E"},
        {"estação", "ESTAçãO"},             // only a to z change case
    };
    // The fallback is the computer name in capitals, cut to 15 characters:
    // pc-deposito01-extra-long gives PC-DEPOSITO01-E.
    for (const auto &c : cases)
        EXPECT_EQ(frame::NomeTerminal(QString::fromUtf8(c.clientName), QStringLiteral("pc-deposito01-extra-long")),
                  QString::fromUtf8(c.expected))
            << c.clientName;
    // One character 0xFF is enough to discard the client name. The minimum length applies to the
    // client name alone, since a computer name of two letters is accepted.
    EXPECT_EQ(frame::NomeTerminal(QStringLiteral("caixa") + QChar(0xFF), QStringLiteral("pc")), QStringLiteral("PC"));
}
