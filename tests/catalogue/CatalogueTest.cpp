// Every SQL text of the module, translated, prepared and run on a fresh copy
// of the demo database with raw libpq, bound the way the data layer binds.
#include "StatementCatalogue.h"

#include <data/OracleDialect.h>

#include <TestDatabase.h>

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace catalogue {

// Test names and messages show the entry's id.
void PrintTo(const CatalogueEntry *entry, std::ostream *os)
{
    *os << entry->id.toStdString();
}

} // namespace catalogue

namespace {

constexpr Oid kUnknownOid = 0;
constexpr Oid kTimestampOid = 1114;

// Numbers and texts travel as untyped text (the server types them by their
// context), date-times typed as timestamp, empty text and null as NULL.
struct BoundValue {
    QByteArray text;
    bool isNull = true;
    Oid type = kUnknownOid;
};

BoundValue bind(const QVariant &v)
{
    BoundValue b;
    if (!v.isValid() || v.isNull())
        return b;
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        b.text = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        b.type = kTimestampOid;
        break;
    case QMetaType::QDate:
        b.text = v.toDate().startOfDay().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        b.type = kTimestampOid;
        break;
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        b.text = QLocale::c().toString(v.toDouble(), 'f', QLocale::FloatingPointShortest).toUtf8();
        break;
    default:
        b.text = v.toString().toUtf8();
        if (b.text.isEmpty())
            return b; // Oracle's empty text is NULL
        break;
    }
    b.isNull = false;
    return b;
}

struct Outcome {
    bool ok = true;
    std::string message;
    std::vector<std::vector<std::string>> rows; // of the last statement; "<null>" for NULL
};

// Translates the text and runs its statements in order inside one
// transaction that is rolled back.
Outcome run(PGconn *conn, const QString &oracleSql, const QVariantMap &values)
{
    Outcome out;
    PQclear(PQexec(conn, "BEGIN"));
    const data::Translation t = data::OracleDialect::translate(oracleSql);
    for (const data::TranslatedStatement &s : t.statements) {
        std::vector<BoundValue> bound;
        for (const QString &name : s.paramNames) {
            auto it = values.constFind(name);
            if (it == values.constEnd()) {
                out.ok = false;
                out.message = "no value for :" + name.toStdString();
                break;
            }
            bound.push_back(bind(it.value()));
        }
        if (!out.ok)
            break;
        std::vector<const char *> params;
        std::vector<Oid> types;
        for (const BoundValue &b : bound) {
            params.push_back(b.isNull ? nullptr : b.text.constData());
            types.push_back(b.type);
        }
        const QByteArray sql = s.sql.toUtf8();
        PGresult *r = PQprepare(conn, "", sql.constData(), int(types.size()), types.data());
        if (PQresultStatus(r) == PGRES_COMMAND_OK) {
            PQclear(r);
            r = PQexecPrepared(conn, "", int(params.size()), params.data(), nullptr, nullptr, 0);
        }
        const auto status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            out.ok = false;
            out.message = std::string(PQresultErrorMessage(r)) + "in:\n" + s.sql.toStdString();
            PQclear(r);
            break;
        }
        out.rows.clear();
        for (int row = 0; row < PQntuples(r); ++row) {
            std::vector<std::string> cells;
            for (int col = 0; col < PQnfields(r); ++col)
                cells.push_back(PQgetisnull(r, row, col) ? "<null>" : PQgetvalue(r, row, col));
            out.rows.push_back(cells);
        }
        PQclear(r);
    }
    PQclear(PQexec(conn, "ROLLBACK"));
    return out;
}

class Catalogue : public ::testing::TestWithParam<const catalogue::CatalogueEntry *>
{
};

// As the demo user with every permission, the way the module logs in.
TEST_P(Catalogue, RunsOnTheDemoDatabase)
{
    const catalogue::CatalogueEntry &entry = *GetParam();
    testsupport::TestDatabase db;
    const Outcome out = run(db.connectAs(QStringLiteral("ot_admin")), entry.sql, entry.params);
    EXPECT_TRUE(out.ok) << out.message;
}

std::vector<const catalogue::CatalogueEntry *> allEntries()
{
    std::vector<const catalogue::CatalogueEntry *> all;
    for (const catalogue::CatalogueEntry &e : catalogue::statementCatalogue())
        all.push_back(&e);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Statements, Catalogue, ::testing::ValuesIn(allEntries()),
                         [](const ::testing::TestParamInfo<const catalogue::CatalogueEntry *> &info) {
                             return info.param->id.toStdString();
                         });

// Values kept under a name no screen statement has: a statement was renamed
// and the catalogue would run it without them.
TEST(CatalogueValues, EachBelongsToAStatementOfTheScreens)
{
    EXPECT_EQ(catalogue::valuesWithoutStatement(), QStringList());
}

// Results that only the server can show: the translation gives Oracle's answers.
class OracleAnswers : public ::testing::Test
{
protected:
    std::vector<std::vector<std::string>> rows(const char *oracleSql, const QVariantMap &values = {})
    {
        const Outcome out = run(db.connection(), QString::fromUtf8(oracleSql), values);
        EXPECT_TRUE(out.ok) << out.message;
        return out.rows;
    }

    testsupport::TestDatabase db;
};

TEST_F(OracleAnswers, ConcatenationIgnoresNullAndDecodeMatchesNull)
{
    const auto r = rows("select 'a' || NULL || 'b' X, NULL || NULL Y, DECODE(NULL, NULL, 'nulo', 'outro') Z, "
                        "DECODE(:N, 1, 'um', 2, 'dois') W, NVL(:VAZIO, 'vazio') V from dual",
                        {{QStringLiteral("N"), 2.0}, {QStringLiteral("VAZIO"), QString()}});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (std::vector<std::string>{"ab", "<null>", "nulo", "dois", "vazio"}));
}

TEST_F(OracleAnswers, LikeHasNoEscapeCharacter)
{
    const auto r = rows("select 1 from dual where 'C:\\temp_1' like 'C:\\temp%' and 'a%b' like :P",
                        {{QStringLiteral("P"), QStringLiteral("a%")}});
    EXPECT_EQ(r.size(), 1u);
}

TEST_F(OracleAnswers, OuterJoinKeepsRowsWithoutMatch)
{
    const std::string all = db.scalar(QStringLiteral("select count(*) from korva_pcp.ordem_transferencia")).toStdString();
    const std::string withoutInvoice = db.scalar(QStringLiteral(
        "select count(*) from korva_pcp.ordem_transferencia ot where not exists "
        "(select 1 from korva_mat.nota_saida ns where ns.sequencial_pedido = ot.transf_sequencial_pedido)")).toStdString();
    ASSERT_NE(withoutInvoice, "0"); // the demo data hold orders without an invoice
    const auto r = rows("SELECT COUNT(*), COUNT(NS.NOTA_SAIDA) FROM KORVA_PCP.ORDEM_TRANSFERENCIA OT, KORVA_MAT.NOTA_SAIDA NS "
                        "WHERE OT.TRANSF_SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO(+)");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0], all);
}

TEST_F(OracleAnswers, CompanyCodeInParenthesesAsInTheCompanyList)
{
    const auto r = rows("select '(' ||  TO_CHAR(1, '09') || ') ' || 'X' T from dual");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0], "( 01) X");
}

} // namespace
