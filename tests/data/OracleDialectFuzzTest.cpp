// Generated Oracle-dialect texts: the translation never crashes or hangs,
// refuses with a message naming the place, and what it accepts comes out with
// its string literals, quoted names, comments and parameters intact.
#include <data/DatabaseError.h>
#include <data/OracleDialect.h>
#include <data/SqlTokenizer.h>

#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

using data::SqlToken;
using data::SqlTokenizer;

namespace {

const char *const kPieces[] = {
    "SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "NULL", "IS", "IN", "LIKE", "BETWEEN", "CASE", "WHEN", "THEN",
    "ELSE", "END", "UNION", "MINUS", "INTERSECT", "ORDER BY", "GROUP BY", "FOR UPDATE", "DUAL", "SYSDATE", "NVL",
    "DECODE", "TO_CHAR", "TO_DATE", "TRIM", "TABLE", "BEGIN", "t", "u", "a.b", "t.c", "s.NEXTVAL", "x.y.z", "col#1",
    "1", "0.5", "7", "'abc'", "'it''s'", "''", "q'[a'b]'", "Q'{x}'", "N'ç'", "'--'", "'/*'", "\"A\"", "\"Misto\"",
    "\"a\"\"b\"", "-- note\n", "/* c */", "/* a /* b */", "--\n", ":A", ":b1", ":1", "(", ")", "(", ")", ",", ";",
    "||", "+", "-", "*", "/", "=", "<>", "!=", "^=", "<", ">=", "(+)", ".", " ", "\n", "\r\n", "\t",
};

// Rarely: characters and fragments the translation must refuse or survive.
const char *const kOddities[] = {
    "'", "\"", "/*", "$", "$$", "E'x'", "#", "\\", "?", "@", "[", "]", "{", "}", "&", "%", "\x01", "é", "q'",
};

// Builds a text of 1 to 40 random pieces. The result depends on the order of the draws from rng,
// so an added or moved draw changes all the texts that follow for the same seed.
QString generate(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> length(1, 40);
    // The distribution includes its upper bound, hence the last index and not the size.
    std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<size_t> oddity(0, std::size(kOddities) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    QString text;
    const int n = length(rng);
    for (int k = 0; k < n; ++k) {
        // About 2% of the pieces are oddities and 1% of the rest a NUL character; the second draw
        // happens only when the first one fails. The NUL is added as a QChar because a C string
        // would end at it.
        if (percent(rng) < 2)
            text += QString::fromUtf8(kOddities[oddity(rng)]);
        else if (percent(rng) < 1)
            text += QChar(u'\0');
        else
            text += QString::fromUtf8(kPieces[piece(rng)]);
        // Three in ten pieces touch the next one, so tokens also merge: "1" and "7" become the
        // number 17.
        if (percent(rng) < 70)
            text += QLatin1Char(' ');
    }
    return text;
}

// What must come through: literal values, quoted names, comments.
struct Structure {
    // The maps count occurrences by text, so a literal that appears twice in the input and once in
    // the output is noticed. Parameters keep their order and repetitions instead.
    QMap<QString, int> strings, names, comments;
    QStringList parameters;
};

// Serves both the input and the translated output, so spellings the translation may change on
// purpose have to be reduced here to one common form.
Structure structureOf(const QString &text)
{
    Structure s;
    for (const SqlToken &t : SqlTokenizer::tokenize(text)) {
        const QStringView v = QStringView(text).mid(t.pos, t.len);
        if (t.kind == SqlToken::String && SqlTokenizer::standardLiteral(v) != QLatin1String("''"))
            ++s.strings[SqlTokenizer::standardLiteral(v)];
        else if (t.kind == SqlToken::Parameter)
            s.parameters += SqlTokenizer::parameterName(text, t);
        else if (t.kind == SqlToken::QuotedIdent)
            ++s.names[v.toString().toLower()];
        else if (t.kind == SqlToken::LineComment)
            ++s.comments[v.toString()];
        else if (t.kind == SqlToken::BlockComment)
            ++s.comments[v.toString().replace(QLatin1String("/*"), QLatin1String("/ *")).replace(0, 3, QLatin1String("/*"))];
    }
    return s;
}

// Every entry of part occurs in whole at least as often.
::testing::AssertionResult contains(const QMap<QString, int> &whole, const QMap<QString, int> &part, const char *what)
{
    for (auto it = part.cbegin(); it != part.cend(); ++it) {
        // A missing key counts as 0. Extra entries in whole are accepted, because the translation
        // adds literals of its own, such as the 'second' of date_trunc.
        if (whole.value(it.key()) < it.value())
            return ::testing::AssertionFailure() << what << " lost: " << it.key().toStdString();
    }
    return ::testing::AssertionSuccess();
}

TEST(OracleDialectFuzz, GeneratedTextsAreTranslatedFaithfullyOrRefusedWithThePlace)
{
    // The fixed seed makes a failing round come up again in the next run with the same standard
    // library.
    std::mt19937 rng(20241215);
    static const QRegularExpression placeholder(QStringLiteral("\\$(\\d+)"));
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        const QString input = generate(rng);
        SCOPED_TRACE(input.toStdString());
        data::Translation t;
        try {
            // Only a DatabaseError counts as a refusal; an exception of another type fails the
            // test.
            t = data::OracleDialect::translate(input);
        } catch (const data::DatabaseError &e) {
            ASSERT_TRUE(e.message().contains(QStringLiteral("linha"))) << e.message().toStdString();
            continue;
        }
        ++accepted;
        Structure out;
        QStringList outNames;
        // A block yields several statements, so their counts are added up before the comparison
        // with the whole input.
        for (const data::TranslatedStatement &s : t.statements) {
            // $n as :Pn so that the output reads with the same tokenizer
            QString sql = s.sql;
            sql.replace(placeholder, QStringLiteral(":P\\1"));
            Structure part;
            ASSERT_NO_THROW(part = structureOf(sql)) << s.sql.toStdString();
            for (auto it = part.strings.cbegin(); it != part.strings.cend(); ++it)
                out.strings[it.key()] += it.value();
            for (auto it = part.names.cbegin(); it != part.names.cend(); ++it)
                out.names[it.key()] += it.value();
            for (auto it = part.comments.cbegin(); it != part.comments.cend(); ++it)
                out.comments[it.key()] += it.value();
            // each parameter of the statement is written, and only those
            for (const SqlToken &tok : SqlTokenizer::tokenize(sql)) {
                if (tok.kind == SqlToken::Parameter) {
                    // Skips the ":P" put in above, so ":P12" gives 12. toInt() gives 0 for
                    // something that is no number, which the range check then rejects.
                    const int n = QStringView(sql).mid(tok.pos + 2, tok.len - 2).toInt();
                    ASSERT_TRUE(n >= 1 && n <= s.paramNames.size()) << s.sql.toStdString();
                }
            }
            outNames += s.paramNames;
        }
        const Structure in = structureOf(input);
        EXPECT_TRUE(contains(out.strings, in.strings, "literal"));
        EXPECT_TRUE(contains(out.names, in.names, "quoted name"));
        EXPECT_TRUE(contains(out.comments, in.comments, "comment"));
        // Outside a block the names must match the input's one for one, in order and with
        // repetitions. For a block only the range check above applies.
        if (!t.isBlock) {
            EXPECT_EQ(outNames, in.parameters);
        }
    }
    EXPECT_GT(accepted, 100); // the generator reaches the translation, not only the refusals
}

// Nesting beyond the limit is refused, not a stack overflow; within it, the
// output stays proportional to the input.
TEST(OracleDialectFuzz, DeepAndLongInputs)
{
    const int deep = data::OracleDialect::MaxNesting * 50;
    // Each entry nests by another construct: parentheses, function arguments, subqueries and CASE.
    // All are 50 times deeper than the limit.
    const QStringList nests = {
        QStringLiteral("(").repeated(deep) + QStringLiteral("1") + QStringLiteral(")").repeated(deep),
        QStringLiteral("DECODE(").repeated(deep) + QStringLiteral("1") + QStringLiteral(", 1, 2)").repeated(deep),
        QStringLiteral("(select ").repeated(deep) + QStringLiteral("1") + QStringLiteral(" from dual)").repeated(deep),
        QStringLiteral("CASE WHEN 1 = 1 THEN ").repeated(deep) + QStringLiteral("1") + QStringLiteral(" END").repeated(deep),
    };
    for (const QString &nest : nests)
        EXPECT_THROW(data::OracleDialect::translate(QStringLiteral("select ") + nest + QStringLiteral(" from dual")),
                     data::DatabaseError);

    // One level below the limit, so this text must be accepted. Each DECODE has two search values;
    // copying its subject into both comparisons would double the output at each level, which the
    // factor of 20 does not allow.
    const int within = data::OracleDialect::MaxNesting - 1;
    const QString decodes = QStringLiteral("select ") + QStringLiteral("DECODE(").repeated(within) + QStringLiteral("x")
        + QStringLiteral(", 1, 'a', 2, 'b')").repeated(within) + QStringLiteral(" from t");
    const QString out = data::OracleDialect::translate(decodes).statements.constFirst().sql;
    EXPECT_LT(out.size(), decodes.size() * 20);

    // A chain of 20001 operands at a single level: its length must not count as nesting, nor may
    // the output grow beyond twice the input.
    QString chain = QStringLiteral("select 'a'");
    for (int k = 0; k < 20000; ++k)
        chain += QStringLiteral(" || 'b'");
    EXPECT_LT(data::OracleDialect::translate(chain + QStringLiteral(" from dual")).statements.constFirst().sql.size(),
              chain.size() * 2);
}

// The translation's work (the tokens it looks at) grows with the input as
// the input grows: eight times the text is about eight times the work, for
// shapes where a careless translation rescans what it has seen.
TEST(OracleDialectFuzz, WorkGrowsLinearlyWithTheText)
{
    const int nested = data::OracleDialect::MaxNesting - 2;
    struct Shape {
        const char *name;
        QString head, repeated, tail;
    };
    const Shape shapes[] = {
        {"concatenation", QStringLiteral("select 'a'"), QStringLiteral(" || b.c || 'd'"), QStringLiteral(" from t b")},
        {"decodes", QStringLiteral("select 1"), QStringLiteral(", DECODE(NVL(a, 0), 1, 'x', 2, 'y', b || 'z')"),
         QStringLiteral(" from t")},
        {"in list", QStringLiteral("select 1 from t where a in (0"), QStringLiteral(", 1, :P, 'x'"), QStringLiteral(")")},
        {"nested parentheses", QStringLiteral("select 0"),
         QStringLiteral(" + ").append(QStringLiteral("(").repeated(nested)).append(QStringLiteral("1 - x"))
             .append(QStringLiteral(")").repeated(nested)),
         QStringLiteral(" from t")},
        {"date arithmetic", QStringLiteral("select SYSDATE"), QStringLiteral(" - a.d + 1 - TRUNC(SYSDATE) - 2"),
         QStringLiteral(" from t a")},
        {"outer joins", QStringLiteral("select 1 from t0 x where 1 = 1"),
         QStringLiteral(" and x.a = x.b(+) and x.c(+) = 1"), QStringLiteral("")},
    };
    // Counts visited tokens instead of time, so the result does not depend on the machine or its
    // load.
    auto work = [](const Shape &shape, int times) {
        const QString sql = shape.head + shape.repeated.repeated(times) + shape.tail;
        return double(data::OracleDialect::translate(sql).tokenVisits);
    };
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(shape.name);
        const double small = work(shape, 50);
        const double large = work(shape, 400);
        EXPECT_GT(small, 0);
        // 400 repetitions against 50 are 8 times the text, and the bound of 12 leaves room for
        // uneven overhead. Quadratic work would come close to 64.
        EXPECT_LT(large / small, 8 * 1.5) << small << " -> " << large;
    }
}

} // namespace
