// Oracle's meaning survives the translation: each statement runs, translated,
// on the demo database, and gives the value Oracle documents for it.
#include "DataFixture.h"

#include <data/DatabaseError.h>

#include <QVariantMap>

#include <ostream>

namespace {

// One row of the tables below: a statement and the single value it must give. The params default
// to an empty map, so a case without binds can leave them out.
struct Semantics {
    const char *name;
    const char *oracle; // one row, one column
    const char *expected; // Oracle's value as text; nullptr for NULL
    QVariantMap params = {};
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Semantics. A failure then shows the case's name instead of the bytes of the struct.
void PrintTo(const Semantics &c, std::ostream *os)
{
    *os << c.name;
}

class OracleSemantics : public DataFixture, public ::testing::WithParamInterface<Semantics>
{
};

// Runs once per Semantics value in the suites below. A null expected value asks for NULL;
// otherwise the field is compared as a number or as text, depending on what the query returned.
TEST_P(OracleSemantics, GivesOraclesValue)
{
    const Semantics &c = GetParam();
    // The statement is handed over as a list of lines, so a \n inside a case becomes a real line
    // boundary. The cases with a line comment depend on it.
    auto q = query(QString::fromUtf8(c.oracle).split(QLatin1Char('\n')));
    for (auto it = c.params.cbegin(); it != c.params.cend(); ++it)
        q->paramByName(it.key()).setValue(it.value());
    q->open();
    // Stops here unless there is exactly one row, because the field read next belongs to that row.
    ASSERT_EQ(q->recordCount(), 1);
    const data::Field *f = q->field(0);
    if (!c.expected) {
        EXPECT_TRUE(f->isNull()) << f->asString().toStdString();
        return;
    }
    // A NULL where a value is expected ends the test here, before it could be converted and
    // compared as if it were a value.
    ASSERT_FALSE(f->isNull());
    const QString expected = QString::fromUtf8(c.expected);
    bool number = false;
    const double expectedNumber = expected.toDouble(&number);
    // Numbers are compared by value, so 3.5 and 3.5000 are equal. A text result is compared letter
    // by letter even when it looks like a number: a text '3.0' would not pass for "3".
    if (number && f->value().canConvert<double>() && f->value().typeId() != QMetaType::QString)
        EXPECT_DOUBLE_EQ(f->value().toDouble(), expectedNumber);
    else
        EXPECT_EQ(f->asString().toStdString(), expected.toStdString());
}

// GoogleTest accepts letters, digits and underscores in these names, and they must be unique
// within a suite. A new case needs a name that keeps to this.
std::string caseName(const ::testing::TestParamInfo<Semantics> &info)
{
    return info.param.name;
}

// Oracle treats '' as NULL. DECODE therefore matches it with NULL, and '' = '' is unknown rather
// than true, which leaves COUNT(*) at 0 while still returning one row.
INSTANTIATE_TEST_SUITE_P(EmptyTextIsNull, OracleSemantics, ::testing::Values(
    Semantics{"DecodeMatchesItWithNull", "select DECODE('', NULL, 'nulo', 'texto') from dual", "nulo"},
    Semantics{"NvlReplacesIt", "select NVL('', 'x') from dual", "x"},
    Semantics{"ItsLengthIsNull", "select LENGTH('') from dual", nullptr},
    Semantics{"TrimOfBlanksIsNull", "select TRIM('   ') from dual", nullptr},
    Semantics{"SubstrPastTheEndIsNull", "select NVL(SUBSTR('abc', 5), 'vazio') from dual", "vazio"},
    Semantics{"ItEqualsNothing", "select COUNT(*) from dual where '' = ''", "0"}
), caseName);

INSTANTIATE_TEST_SUITE_P(Literals, OracleSemantics, ::testing::Values(
    Semantics{"QuoteDelimitedLiteral", "select q'[it's :P -- (+)]' from dual", "it's :P -- (+)"},
    Semantics{"QuoteDelimitedWithBraces", "select Q'{a'b}' from dual", "a'b"},
    Semantics{"NationalLiteral", "select N'ação' from dual", "ação"},
    Semantics{"CommentsDoNotNest", "select 1 /* a /* b */ + 1 from dual", "2"},
    Semantics{"LineCommentEndsAtTheLineBreak", "select 1 -- + 5\n + 1 from dual", "2"},
    Semantics{"OracleNotEqual", "select COUNT(*) from dual where 1 ^= 2", "1"},
    Semantics{"NegativeAfterAComparison", "select COUNT(*) from dual where 1 !=-1", "1"}
), caseName);

// PostgreSQL divides integers to an integer, so 7/2 would give 3 if passed on unchanged. In a
// concatenation 1.50 becomes 1.5 and 0.5 becomes .5, without the leading zero. The mask '09' has
// two digits plus a place for the sign: 5 gives ' 05', while 120 does not fit and fills all three
// places with #.
INSTANTIATE_TEST_SUITE_P(Numbers, OracleSemantics, ::testing::Values(
    Semantics{"DivisionIsExact", "select 7/2 from dual", "3.5"},
    Semantics{"ConcatenationWritesNumbersAsOracle", "select 'x' || 1.50 || '|' || 0.5 || '|' || -0.25 from dual",
              "x1.5|.5|-.25"},
    Semantics{"ConcatenationDropsNulls", "select 'a' || NULL || 'b' from dual", "ab"},
    Semantics{"ConcatenationOfNullsIsNull", "select NULL || '' from dual", nullptr},
    Semantics{"ToCharOverflowIsAllHashes", "select TO_CHAR(120, '09') from dual", "###"},
    Semantics{"ToCharWithinTheMask", "select '(' || TO_CHAR(5, '09') || ')' from dual", "( 05)"},
    Semantics{"CompanyCodeAboveTheMask",
              "select '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ')' from KORVA_FIS.EMPRESA where CODIGO_EMPRESA = 120",
              "(###)"}
), caseName);

INSTANTIATE_TEST_SUITE_P(Dates, OracleSemantics, ::testing::Values(
    Semantics{"DateMinusDays",
              "select TO_CHAR(TO_DATE('2024-03-01', 'YYYY-MM-DD') - 30, 'YYYY-MM-DD') from dual", "2024-01-31"},
    Semantics{"DatePlusHalfADay",
              "select TO_CHAR(TO_DATE('2024-03-01', 'YYYY-MM-DD') + 0.5, 'YYYY-MM-DD HH24:MI') from dual",
              "2024-03-01 12:00"},
    Semantics{"DaysPlusDate", "select TO_CHAR(1 + TO_DATE('2024-02-28', 'YYYY-MM-DD'), 'YYYY-MM-DD') from dual",
              "2024-02-29"},
    Semantics{"SysdateMinusDays", "select COUNT(*) from dual where SYSDATE - 30 < SYSDATE", "1"},
    Semantics{"ToDateKeepsTheTime",
              "select TO_CHAR(TO_DATE('31/01/2024 13:45:10', 'DD/MM/YYYY HH24:MI:SS'), 'HH24:MI:SS') from dual",
              "13:45:10"},
    Semantics{"DateMinusDateIsDays",
              "select TO_DATE('2024-03-02', 'YYYY-MM-DD') - TO_DATE('2024-03-01', 'YYYY-MM-DD') from dual", "1"},
    Semantics{"TwelveHoursAreHalfADay",
              "select TO_DATE('2024-03-01 12:00', 'YYYY-MM-DD HH24:MI') - TO_DATE('2024-03-01', 'YYYY-MM-DD') from dual",
              "0.5"},
    Semantics{"DaysBetweenAreWrittenAsANumber",
              "select 'd' || (TO_DATE('2024-03-01 18:00', 'YYYY-MM-DD HH24:MI') - TO_DATE('2024-03-01', 'YYYY-MM-DD')) "
              "from dual", "d.75"},
    Semantics{"DaysBetweenThenPlusAndMinus",
              "select TRUNC(SYSDATE + 3) - TRUNC(SYSDATE) + 1 - 0.5 from dual", "3.5"},
    Semantics{"AnHourBeforeIsAFractionOfADay",
              "select ROUND((SYSDATE - (SYSDATE - 1/24)) * 24, 6) from dual", "1"},
    Semantics{"DaysBetweenSysdateAndAColumn", // the demo's 24 orders are a week old or older
              "select COUNT(*) from KORVA_VEN.PEDIDO where SYSDATE - DATA_PEDIDO > 1 and DATA_PEDIDO - SYSDATE < -1",
              "24"},
    Semantics{"DateMinusAnUntypedBind", "select TO_CHAR(TO_DATE('2024-03-01', 'YYYY-MM-DD') - :DIAS, 'YYYY-MM-DD') "
              "from dual", "2024-02-28", {{QStringLiteral("DIAS"), 2}}},
    Semantics{"SysdateHasWholeSeconds", "select COUNT(*) from dual where SYSDATE = TRUNC(SYSDATE) + "
              "(TO_NUMBER(TO_CHAR(SYSDATE, 'SSSSS')) / 86400)", "1"}
), caseName);

// The first argument decides the result type. SUBSTR('abc', 5) is a NULL text, so replacing it
// with 10 gives the text '10', of length 2. LENGTH of that NULL is a NULL number, so '0' becomes
// the number 0 and adding 1 gives 1.
INSTANTIATE_TEST_SUITE_P(Nvl, OracleSemantics, ::testing::Values(
    Semantics{"ANumberAfterATextIsAText", "select NVL('abc', 5) from dual", "abc"},
    Semantics{"ANumberReplacingATextIsAText", "select LENGTH(NVL(SUBSTR('abc', 5), 10)) from dual", "2"},
    Semantics{"ATextReplacingANumberIsANumber", "select NVL(LENGTH(SUBSTR('abc', 5)), '0') + 1 from dual", "1"},
    Semantics{"ANegativeNumberAfterAText", "select NVL(SUBSTR('abc', 5), -7) || 'x' from dual", "-7x"},
    Semantics{"ANumberAfterANumberBind", "select NVL(:N, 0) + 1 from dual", "1", {{QStringLiteral("N"), QVariant()}}}
), caseName);

// Unlike =, DECODE matches NULL with NULL. Its first result sets the type: with 'A' first, the 3
// chosen for subject 2 comes back as text. In the nested case the inner calls give 2, then 3,
// which selects 'tres'.
INSTANTIATE_TEST_SUITE_P(Decode, OracleSemantics, ::testing::Values(
    Semantics{"NullMatchesNull", "select DECODE(NULL, NULL, 'sim', 'nao') from dual", "sim"},
    Semantics{"ResultTypeOfTheFirstResult", "select DECODE(2, 1, 'A', 2, 3) from dual", "3"},
    Semantics{"TextFirstResultAndNumberDefault", "select DECODE(9, 1, 'A', 0) || 'x' from dual", "0x"},
    Semantics{"ComplexSubject", "select DECODE(NVL(LENGTH('abc'), 0) * 2, 6, 'seis', 'outro') from dual", "seis"},
    Semantics{"SubquerySubject",
              "select DECODE((select COUNT(*) from KORVA_FIS.EMPRESA), 6, 'seis', 'outro') from dual", "seis"},
    Semantics{"NestedSubjects", "select DECODE(DECODE(DECODE(1, 1, 2), 2, 3), 3, 'tres') from dual", "tres"}
), caseName);

// The side marked (+) may be missing, so the unfiltered joins keep all 6 companies. Where a
// condition moves, a line comment beside it must not swallow the code that follows. Set operators
// run left to right: {1} union {2}, then intersect {2}, leaves one row, whereas PostgreSQL binds
// INTERSECT tighter and would leave two.
INSTANTIATE_TEST_SUITE_P(Joins, OracleSemantics, ::testing::Values(
    Semantics{"OuterJoinMarkInsideParentheses",
              "select COUNT(*) from KORVA_FIS.EMPRESA e, KORVA_PCP.PARAMETROS_TRANSFERENCIA p\n"
              "where (p.CODIGO_EMPRESA(+) = e.CODIGO_EMPRESA)", "6"},
    Semantics{"OuterJoinMarkInsideAFunctionCall",
              "select COUNT(*) from KORVA_FIS.EMPRESA e, KORVA_PCP.PARAMETROS_TRANSFERENCIA p\n"
              "where NVL(p.CODIGO_EMPRESA(+), e.CODIGO_EMPRESA) = e.CODIGO_EMPRESA", "6"},
    Semantics{"LineCommentBeforeAMovedCondition",
              "select COUNT(*) from KORVA_FIS.EMPRESA e, KORVA_PCP.PARAMETROS_TRANSFERENCIA p\n"
              "where e.CODIGO_EMPRESA = 120 -- a loja\nand p.CODIGO_EMPRESA(+) = e.CODIGO_EMPRESA", "1"},
    Semantics{"LineCommentAfterTheMovedCondition",
              "select COUNT(*) from KORVA_FIS.EMPRESA e, KORVA_PCP.PARAMETROS_TRANSFERENCIA p\n"
              "where p.CODIGO_EMPRESA(+) = e.CODIGO_EMPRESA -- todas\nand e.CODIGO_EMPRESA = 120", "1"},
    Semantics{"SetOperatorsRunLeftToRight",
              "select COUNT(*) from (select 1 x from dual union select 2 from dual intersect select 2 from dual)", "1"}
), caseName);

// A name written twice takes one value, even where its uses suggest different types: "is null"
// says nothing about the type of :P, while 1 = :P compares it with a number.
INSTANTIATE_TEST_SUITE_P(Binds, OracleSemantics, ::testing::Values(
    Semantics{"UntypedBindUsedTwice", "select COUNT(*) from dual where :P is null or 1 = :P", "1",
              {{QStringLiteral("P"), QVariant()}}},
    Semantics{"UntypedBindInsideConcatenation", "select :P || '-' || :P from dual", "ab-ab",
              {{QStringLiteral("P"), QStringLiteral("ab")}}},
    Semantics{"NumberBindComparedAndAdded", "select COUNT(*) from dual where :N = 2 and :N + 1 = 3", "1",
              {{QStringLiteral("N"), 2}}}
), caseName);

// NEXTVAL gives one value per row, however often it is written, and a DECODE
// subject is evaluated once.
TEST_F(DataFixture, SequenceAdvancesOncePerRow)
{
    // Both uses must read the same value, so the difference is 0; advancing twice would make it
    // nonzero. This also gives the session a current value, without which the CURRVAL below would
    // fail.
    auto twice = query({QStringLiteral("select KORVA_PCP.SQ_ORDEM_TRANSFERENCIA.NEXTVAL - "
                                       "KORVA_PCP.SQ_ORDEM_TRANSFERENCIA.NEXTVAL from dual")});
    twice->open();
    EXPECT_EQ(twice->field(0)->asInteger(), 0);

    auto before = query({QStringLiteral("select KORVA_PCP.SQ_ORDEM_TRANSFERENCIA.CURRVAL from dual")});
    before->open();
    // No search value matches, so all three are compared before the default is reached. Evaluating
    // the subject again for each comparison would advance the sequence more than once.
    auto decode = query({QStringLiteral("select DECODE(KORVA_PCP.SQ_ORDEM_TRANSFERENCIA.NEXTVAL, -1, 'a', -2, 'b', "
                                        "-3, 'c', 'd') from dual")});
    decode->open();
    EXPECT_EQ(decode->field(0)->asString(), QStringLiteral("d"));
    auto after = query({QStringLiteral("select KORVA_PCP.SQ_ORDEM_TRANSFERENCIA.CURRVAL from dual")});
    after->open();
    // The first CURRVAL was read before the DECODE ran, so a difference of exactly 1 proves a
    // single advance.
    EXPECT_EQ(after->field(0)->asInteger(), before->field(0)->asInteger() + 1);
}

} // namespace
