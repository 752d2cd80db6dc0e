/*
 * Rewrites Oracle SQL as PostgreSQL SQL. A Translator splits the text into tokens once and then
 * works on half-open ranges of token indexes, appending its output to a SqlText. run() takes one
 * statement or cuts a BEGIN block into pieces; for each, startStatement must first number the
 * parameters. emitStatement then leads through emitQuery and emitQueryBlock, which rewrite set
 * operators, DUAL and (+) joins, down to emitRange, which writes expressions token by token. A
 * parenthesised group goes back up through emitSequence, so subqueries get the same treatment. A
 * cache keeps finished translations.
 */
#include "OracleDialect.h"

#include "DatabaseError.h"
#include "SqlRefusal.h"
#include "SqlText.h"
#include "SqlTokenizer.h"

#include <QCache>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <utility>

namespace data {

namespace {

using Tok = SqlToken;

// Tells whether a quoted name must keep its spelling: "Total" does, while "TOTAL" has no
// lower-case letter and can be folded to the lower case that PostgreSQL uses for unquoted names.
bool hasLowerCase(QStringView s)
{
    for (QChar c : s) {
        if (c.isLower())
            return true;
    }
    return false;
}

// Tells by its characters whether a name can stand without quotes. A digit or $ may follow but not
// lead: a$1 passes, while 1a, $a and the empty name do not. Upper-case letters pass too, so
// routinePart folds the name before asking.
bool isPlainIdentifier(QStringView s)
{
    if (s.isEmpty() || s[0].isDigit() || s[0] == u'$')
        return false;
    for (QChar c : s) {
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'$'))
            return false;
    }
    return true;
}

// Words that end an expression operand or cannot be an alias.
const QLatin1String kKeywords[] = {
    QLatin1String("SELECT"), QLatin1String("FROM"),     QLatin1String("WHERE"),   QLatin1String("AND"),
    QLatin1String("OR"),     QLatin1String("NOT"),      QLatin1String("IN"),      QLatin1String("IS"),
    QLatin1String("LIKE"),   QLatin1String("BETWEEN"),  QLatin1String("EXISTS"),  QLatin1String("CASE"),
    QLatin1String("WHEN"),   QLatin1String("THEN"),     QLatin1String("ELSE"),    QLatin1String("END"),
    QLatin1String("ON"),     QLatin1String("AS"),       QLatin1String("BY"),      QLatin1String("GROUP"),
    QLatin1String("ORDER"),  QLatin1String("HAVING"),   QLatin1String("UNION"),   QLatin1String("ALL"),
    QLatin1String("INTERSECT"), QLatin1String("MINUS"), QLatin1String("EXCEPT"),  QLatin1String("DISTINCT"),
    QLatin1String("JOIN"),   QLatin1String("LEFT"),     QLatin1String("RIGHT"),   QLatin1String("INNER"),
    QLatin1String("OUTER"),  QLatin1String("FULL"),     QLatin1String("CROSS"),   QLatin1String("NATURAL"),
    QLatin1String("USING"),  QLatin1String("SET"),      QLatin1String("VALUES"),  QLatin1String("INTO"),
    QLatin1String("INSERT"), QLatin1String("UPDATE"),   QLatin1String("DELETE"),  QLatin1String("ESCAPE"),
    QLatin1String("PRIOR"),  QLatin1String("CONNECT"),  QLatin1String("START"),   QLatin1String("WITH"),
    QLatin1String("FOR"),    QLatin1String("ASC"),      QLatin1String("DESC"),    QLatin1String("NULLS"),
    QLatin1String("WINDOW"), QLatin1String("LIMIT"),    QLatin1String("OFFSET"),  QLatin1String("FETCH"),
    QLatin1String("RETURNING"), QLatin1String("NULL"),
};

// Oracle's SYSDATE has whole seconds, cut (not rounded) from the clock.
const QLatin1String kSysdate("CAST(date_trunc('second', statement_timestamp()) AS timestamp(0))");

// Functions whose empty result Oracle returns as NULL.
const QLatin1String kTextFunctions[] = {
    QLatin1String("TRIM"), QLatin1String("LTRIM"), QLatin1String("RTRIM"), QLatin1String("SUBSTR"),
    QLatin1String("REPLACE"), QLatin1String("LPAD"), QLatin1String("RPAD"),
};

// Calls a DECODE subject may repeat: they give the same value each time.
const QLatin1String kPureFunctions[] = {
    QLatin1String("NVL"),   QLatin1String("COALESCE"), QLatin1String("TRUNC"),   QLatin1String("ROUND"),
    QLatin1String("UPPER"), QLatin1String("LOWER"),    QLatin1String("SUBSTR"),  QLatin1String("TRIM"),
    QLatin1String("LTRIM"), QLatin1String("RTRIM"),    QLatin1String("TO_CHAR"), QLatin1String("TO_NUMBER"),
    QLatin1String("ABS"),   QLatin1String("SIGN"),     QLatin1String("LENGTH"),  QLatin1String("TO_DATE"),
};

// Calls whose result is a date-time (TRUNC may also cut a number: the
// server's date_minus takes numbers too).
const QLatin1String kDateTimeFunctions[] = {
    QLatin1String("TO_DATE"), QLatin1String("TRUNC"), QLatin1String("ADD_MONTHS"), QLatin1String("LAST_DAY"),
};

// A DECODE subject longer than this is evaluated once (in a subquery) rather
// than written once per arm, which keeps the output linear in the input.
constexpr qsizetype kRepeatableSubjectTokens = 24;

// A space where the text written next would otherwise run into the last one
// and read as one token: 'a' 'b', "x" "y", $1 NULL.
void separate(SqlText &out, QChar next)
{
    // Quotes count as sticky beside identifier characters because two literals written side by
    // side would read as one with an escaped apostrophe: 'a' and 'b' would become 'a''b'.
    auto sticky = [](QChar c) { return SqlTokenizer::isIdentifierChar(c) || c == u'"' || c == u'\''; };
    if (sticky(out.lastChar()) && sticky(next))
        out += u' ';
}

bool isOneOf(QStringView word, const auto &names)
{
    for (const QLatin1String &name : names) {
        if (word.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A run of operands joined by || (written with CONCAT), or by + and - with a
// date-time among them (some of its "-" written with public.date_minus).
struct Chain {
    // The chain covers the tokens from start up to, but not including, end: operands, operators
    // and the blanks between them.
    qsizetype start = 0;
    qsizetype end = 0;
    QVarLengthArray<qsizetype, 8> ops; // the || tokens, or the + and - tokens
    QVarLengthArray<bool, 8> dateMinus; // per op of a date-time chain: goes through public.date_minus
    // dateMinus is filled only by dateArithmetic, and only when some "-" needs the function. A ||
    // chain leaves it empty, so this is enough to tell the two kinds of chain apart.
    bool isDateArithmetic() const { return !dateMinus.isEmpty(); }
};

// Token indexes with b <= cb <= ce <= e. The blanks outside the core are kept rather than dropped,
// so that the emitters can write the original spacing back around a rewritten core.
struct Range {
    qsizetype b = 0;  // whole range, separators excluded
    qsizetype e = 0;
    qsizetype cb = 0; // core: the range without blanks at both ends
    qsizetype ce = 0;
};

struct FromItem : Range {
    QString name;            // alias, or table name without alias (normalised)
    qsizetype aliasAt = -1;  // a subquery without an alias (PostgreSQL 15 requires one): where it goes
};

// hasMarks with outerItem still -1 means that the marks could not be tied to one FROM item. Such a
// condition stays in the WHERE with its marks, and emitToken refuses it there.
struct Conjunct : Range {
    bool hasMarks = false;
    int outerItem = -1; // FROM item that the (+) marks of this conjunct point at
};

// The clauses of one SELECT of a query, and its FROM items and WHERE
// conjuncts once read.
struct QueryBlock {
    // from is -1 when the block has no FROM, and then the other clause indexes say nothing. With a
    // FROM, fromEnd and whereEnd are set, and where stays -1 if there is no WHERE.
    qsizetype b = 0;
    qsizetype e = 0;
    qsizetype from = -1;
    qsizetype fromEnd = -1;
    qsizetype where = -1;
    qsizetype whereEnd = -1;
    QList<FromItem> items;
    QHash<QString, int> byName; // item by its name; -1 for a name two items share
    QList<Conjunct> conjuncts;
};

// Both lists hold indexes into the items and conjuncts of the QueryBlock they were made from, so
// that block must not change between joinOrder and emitOuterJoins.
struct JoinOrder {
    QList<int> order;              // the items in the order they are written
    QList<QList<int>> conjunctsOf; // per item: the conjuncts that outer-join it
};

class Translator
{
public:
    explicit Translator(const QString &sql)
        : m_src(sql)
        , m_tok(SqlTokenizer::tokenize(m_src))
        , m_match(SqlTokenizer::matchParentheses(m_src, m_tok, OracleDialect::MaxNesting))
    {
    }

    Translation run();
    QStringList allParameterNames() const;

private:
    // --- token helpers -------------------------------------------------------
    QStringView text(qsizetype i) const
    {
        // text() and kind() count each look at a token, which is why the counter is mutable. run()
        // hands the total over as tokenVisits, a measure of the work that shows whether it grows
        // out of step with the input.
        ++m_tokenVisits;
        return QStringView(m_src).mid(m_tok[i].pos, m_tok[i].len);
    }
    Tok::Kind kind(qsizetype i) const
    {
        ++m_tokenVisits;
        return m_tok[i].kind;
    }
    bool isTrivia(qsizetype i) const
    {
        const auto k = kind(i);
        return k == Tok::Space || k == Tok::LineComment || k == Tok::BlockComment;
    }
    bool isWord(qsizetype i, QLatin1String w) const
    {
        // Unlike kind() and text(), this takes an index outside the token list and answers false,
        // so the results of nextSig and prevSig can be passed unchecked. It does not know the
        // caller's range: an index equal to e may still be a real token.
        return i >= 0 && i < m_tok.size() && kind(i) == Tok::Word && text(i).compare(w, Qt::CaseInsensitive) == 0;
    }
    bool isName(qsizetype i) const { return kind(i) == Tok::Word || kind(i) == Tok::QuotedIdent; }
    bool isOperator(qsizetype i, char16_t c) const
    {
        return kind(i) == Tok::Operator && m_tok[i].len == 1 && text(i)[0] == c;
    }
    bool isArithmetic(qsizetype i) const
    {
        return isOperator(i, u'+') || isOperator(i, u'-') || isOperator(i, u'*') || isOperator(i, u'/');
    }
    bool isKeyword(qsizetype i) const;
    // The first letter of a keyword in the source sets the case of the keywords written near it:
    // "from" leads to "left join", "FROM" to "LEFT JOIN".
    bool isLowerCaseWord(qsizetype i) const { return m_tok[i].len > 0 && text(i)[0].isLower(); }
    // Starts at i itself and gives e when only blanks and comments are left, so callers compare
    // the result with e before they use it.
    qsizetype nextSig(qsizetype i, qsizetype e) const
    {
        while (i < e && isTrivia(i))
            ++i;
        return i;
    }
    // Starts one token before i, not at i, and gives an index below b when nothing is found. The
    // result must be compared with b before it is used as an index.
    qsizetype prevSig(qsizetype i, qsizetype b) const
    {
        --i;
        while (i >= b && isTrivia(i))
            --i;
        return i;
    }
    // Next index at the same nesting level: past a whole parenthesised group.
    qsizetype step(qsizetype i) const
    {
        if (kind(i) == Tok::LParen && m_match[i] > i)
            return m_match[i] + 1;
        return i + 1;
    }
    Range trimmed(qsizetype b, qsizetype e) const;
    QString normalisedName(qsizetype i) const;
    QString routinePart(qsizetype i, bool &needsQuotes) const;
    QString lowerName(qsizetype i) const;
    QString routineName(const QVarLengthArray<qsizetype, 4> &parts) const;
    QVarLengthArray<qsizetype, 4> dottedParts(qsizetype i, qsizetype e) const;

    // --- operands ------------------------------------------------------------
    qsizetype primaryEnd(qsizetype i, qsizetype e) const;
    qsizetype primaryStart(qsizetype i, qsizetype b) const;
    // What joins the primaries of an operand: * and / (a term), also + and -, also ||.
    enum class Join { Term, Arithmetic, Concat };
    bool joinsOperands(qsizetype i, Join join) const;
    qsizetype operandEnd(qsizetype s, qsizetype e, Join join) const;
    qsizetype operandStart(qsizetype c, qsizetype b) const;
    bool endsPrimary(qsizetype i) const;
    bool isDateTimeTerm(qsizetype b, qsizetype e) const;
    qsizetype trimTriviaBack(qsizetype b, qsizetype e) const;

    // --- emission ------------------------------------------------------------
    void startStatement(qsizetype b, qsizetype e);
    void emitStatement(qsizetype b, qsizetype e, SqlText &out);
    void emitSequence(qsizetype b, qsizetype e, SqlText &out);
    void emitQuery(qsizetype b, qsizetype e, SqlText &out);
    void emitQueryBlock(qsizetype b, qsizetype e, SqlText &out);
    // Reading and writing are kept apart: clausesOf, readFromItems, findOuterJoins and joinOrder
    // are const and only gather facts, and the emit functions then write from what they found.
    QueryBlock clausesOf(qsizetype b, qsizetype e) const;
    void readFromItems(QueryBlock &q) const;
    bool isFromDual(const QueryBlock &q) const;
    void emitWithoutDual(const QueryBlock &q, SqlText &out);
    bool findOuterJoins(QueryBlock &q) const;
    void emitPlainQueryBlock(const QueryBlock &q, SqlText &out);
    JoinOrder joinOrder(const QueryBlock &q) const;
    void emitOuterJoins(const QueryBlock &q, const JoinOrder &j, SqlText &out);
    void emitJoinCondition(const QueryBlock &q, const QList<int> &conjuncts, bool lower, SqlText &out);
    void emitRange(qsizetype b, qsizetype e, SqlText &out);
    void emitVerbatim(qsizetype b, qsizetype e, SqlText &out) const;
    void emitCore(const Range &r, SqlText &out);
    QVarLengthArray<Chain, 4> findChains(qsizetype b, qsizetype e) const;
    QVarLengthArray<Chain, 4> concatChains(qsizetype b, qsizetype e) const;
    Chain dateArithmetic(qsizetype minus, qsizetype floor, qsizetype e) const;
    void emitChain(const Chain &c, SqlText &out);
    void emitDateArithmetic(const Chain &c, SqlText &out);
    void emitSeparatorTrivia(qsizetype b, qsizetype e, SqlText &out);
    qsizetype emitToken(qsizetype i, qsizetype e, SqlText &out, qsizetype &pendingEscape);
    qsizetype emitWord(qsizetype i, qsizetype e, SqlText &out, qsizetype &pendingEscape);
    qsizetype emitDotted(qsizetype i, qsizetype e, SqlText &out);
    qsizetype emitDecode(qsizetype word, qsizetype lp, SqlText &out);
    qsizetype emitNvl(qsizetype word, qsizetype lp, SqlText &out);
    QString wholeNumberLiteral(const Range &r) const;
    bool isUntypedValue(const Range &r) const;
    void emitDecodeArgument(const Range &r, SqlText &out);
    void emitQuotedIdent(qsizetype i, SqlText &out) const;
    void emitString(qsizetype i, SqlText &out) const;
    void emitOperator(qsizetype i, SqlText &out) const;
    void emitParameter(qsizetype i, qsizetype e, SqlText &out);
    qsizetype emitWrappedCall(qsizetype word, qsizetype lp, QLatin1String before, QLatin1String after, SqlText &out);
    void emitChainOperand(qsizetype b, qsizetype e, SqlText &out);
    bool isRepeatableSubject(const Range &r) const;
    [[noreturn]] void refuse(qsizetype token, Messages::SqlRefusal reason) const
    {
        refuseSql(m_src, m_tok[token].pos, reason);
    }
    void emitBlockCall(qsizetype b, qsizetype e, SqlText &out);
    void emitFromItem(const FromItem &item, SqlText &out);

    QList<Range> splitTopLevel(qsizetype b, qsizetype e, Tok::Kind separator) const;
    QList<Conjunct> splitConjuncts(qsizetype b, qsizetype e) const;
    bool isClauseEnd(qsizetype i, qsizetype e) const;

    QString m_src;
    // Token positions and lengths point into m_src, and m_match runs parallel to m_tok, giving for
    // a parenthesis the index of its partner. The constructor fills the three in this order, which
    // is the order of declaration, because each needs the one before.
    QList<SqlToken> m_tok;
    QList<qsizetype> m_match;
    QList<int> m_paramSlot; // per token: the $n of a Parameter token, from 1
    // Entry k holds the name bound to $k+1 of the current statement; a name used twice appears
    // twice.
    QStringList m_paramNames;
    // Sequences whose nextval is already written in the current statement, by their lower-case
    // name.
    QSet<QString> m_sequencesAdvanced;
    // Both alias counters restart with each statement and only grow within it, so generated
    // aliases stay distinct across nested subqueries.
    int m_subqueryAliases = 0;
    int m_decodeAliases = 0;
    // True only while a condition is written whose (+) marks have done their work; at other times
    // a mark is refused. emitQuery clears it for a subquery and puts it back afterwards.
    bool m_stripOuterJoin = false;
    mutable qsizetype m_tokenVisits = 0;
};

bool Translator::isKeyword(qsizetype i) const
{
    // A quoted name is a different kind of token, so "ORDER" in quotes is never taken for the
    // keyword.
    if (kind(i) != Tok::Word)
        return false;
    const QStringView t = text(i);
    for (const QLatin1String &k : kKeywords) {
        if (k.size() == t.size() && t.compare(k, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Only blanks are cut off, not comments, so a comment at either end stays in the core. For blank,
// A, blank at 0 to 3 the core is 1 to 2; a range of blanks alone gets an empty core.
Range Translator::trimmed(qsizetype b, qsizetype e) const
{
    Range r{b, e, b, e};
    while (r.cb < r.ce && kind(r.cb) == Tok::Space)
        ++r.cb;
    while (r.ce > r.cb && kind(r.ce - 1) == Tok::Space)
        --r.ce;
    return r;
}

// Name as the server sees it, for comparing aliases: unquoted names fold to
// upper case (Oracle's view), quoted ones are taken as written.
QString Translator::normalisedName(qsizetype i) const
{
    const QStringView t = text(i);
    if (kind(i) == Tok::QuotedIdent)
        return t.mid(1, t.size() - 2).toString();
    return t.toString().toUpper();
}

// Gives the PostgreSQL spelling of one name part without quotes, and says apart from it whether
// quotes are needed, so that routineName can join two parts inside one pair. PKG and "PKG" give
// pkg, "Pkg" keeps its case and needs quotes, and "MY PKG" gives my pkg, which needs them for the
// blank.
QString Translator::routinePart(qsizetype i, bool &needsQuotes) const
{
    const QStringView t = text(i);
    if (kind(i) != Tok::QuotedIdent) {
        needsQuotes = false;
        return t.toString().toLower();
    }
    const QStringView inner = t.mid(1, t.size() - 2);
    if (hasLowerCase(inner)) {
        needsQuotes = true;
        return inner.toString();
    }
    const QString lower = inner.toString().toLower();
    needsQuotes = !isPlainIdentifier(lower);
    return lower;
}

QString Translator::lowerName(qsizetype i) const
{
    bool quote = false;
    const QString p = routinePart(i, quote);
    return quote ? QLatin1Char('"') + p + QLatin1Char('"') : p;
}

// PostgreSQL has no packages, so package and routine become one identifier joined by two
// underscores. If either part needs quotes, the whole identifier gets them: S."Pkg".RUN becomes
// s."Pkg__run". Names with any other number of parts are only joined with dots.
QString Translator::routineName(const QVarLengthArray<qsizetype, 4> &parts) const
{
    if (parts.size() != 3) {
        QString name;
        for (qsizetype k = 0; k < parts.size(); ++k) {
            if (k)
                name += QLatin1Char('.');
            name += lowerName(parts[k]);
        }
        return name;
    }
    bool q1 = false, q2 = false;
    const QString pkg = routinePart(parts[1], q1);
    const QString routine = routinePart(parts[2], q2);
    QString combined = pkg + QLatin1String("__") + routine;
    if (q1 || q2)
        combined = QLatin1Char('"') + combined + QLatin1Char('"');
    return lowerName(parts[0]) + QLatin1Char('.') + combined;
}

// Indexes of the name tokens in a.b.c starting at i. The result holds at least i, so callers may
// use last() at once. The parts must touch: a blank beside a dot ends the name.
QVarLengthArray<qsizetype, 4> Translator::dottedParts(qsizetype i, qsizetype e) const
{
    QVarLengthArray<qsizetype, 4> parts;
    parts.append(i);
    qsizetype j = i + 1;
    while (j + 1 < e && kind(j) == Tok::Dot && isName(j + 1)) {
        parts.append(j + 1);
        j += 2;
    }
    return parts;
}

// ----------------------------------------------------------------------------
// Operands of ||, LIKE and arithmetic. Oracle's || binds like + and -, tighter
// than comparisons, so an operand is a run of primaries joined by + - * /.

bool Translator::endsPrimary(qsizetype i) const
{
    // Tells whether an operand can end at this token, which is what makes a following "-" binary:
    // in "A - 1" it follows a name, in "(-1" a parenthesis. END and NULL are the two keywords that
    // can close a value.
    switch (kind(i)) {
    case Tok::RParen:
    case Tok::String:
    case Tok::Number:
    case Tok::Parameter:
    case Tok::QuotedIdent:
    case Tok::OuterJoin:
        return true;
    case Tok::Word:
        return !isKeyword(i) || isWord(i, QLatin1String("END")) || isWord(i, QLatin1String("NULL"));
    default:
        return false;
    }
}

// Index just past the primary that starts at i, or -1 when none starts there or it does not close
// before e. A primary is a parenthesised group, a literal, a parameter, a CASE expression, NULL,
// or a dotted name with its call arguments.
qsizetype Translator::primaryEnd(qsizetype i, qsizetype e) const
{
    qsizetype end = -1;
    switch (kind(i)) {
    case Tok::LParen:
        if (m_match[i] > i && m_match[i] < e)
            end = m_match[i] + 1;
        break;
    case Tok::String:
    case Tok::Number:
    case Tok::Parameter:
        end = i + 1;
        break;
    case Tok::Word:
    case Tok::QuotedIdent:
        if (isWord(i, QLatin1String("CASE"))) {
            int depth = 0;
            // Nested CASE expressions are counted so that the END found belongs to the first CASE.
            // step() passes over parenthesised groups, whose own CASE and END do not count here.
            for (qsizetype j = i; j < e; j = step(j)) {
                if (isWord(j, QLatin1String("CASE"))) {
                    ++depth;
                } else if (isWord(j, QLatin1String("END")) && --depth == 0) {
                    end = j + 1;
                    break;
                }
            }
            break;
        }
        if (isWord(i, QLatin1String("NULL"))) {
            end = i + 1;
            break;
        }
        if (isKeyword(i))
            break;
        {
            qsizetype j = i + 1;
            while (j + 1 < e && kind(j) == Tok::Dot && isName(j + 1))
                j += 2;
            // Blanks may stand between the name and its arguments, as in TRUNC (D), and the
            // arguments still belong to the call.
            const qsizetype t = nextSig(j, e);
            if (t < e && kind(t) == Tok::LParen && m_match[t] > t && m_match[t] < e)
                j = m_match[t] + 1; // function call
            end = j;
        }
        break;
    default:
        break;
    }
    // A (+) after a column is part of that operand. Left out, it would cut a sum or a || chain
    // short at the mark.
    if (end > 0) {
        const qsizetype t = nextSig(end, e);
        if (t < e && kind(t) == Tok::OuterJoin)
            end = t + 1;
    }
    return end;
}

bool Translator::joinsOperands(qsizetype i, Join join) const
{
    // The three levels nest: Term takes * and /, Arithmetic adds + and -, Concat adds ||. A LIKE
    // pattern is read with Concat, so that 'A' || :P || '%' counts as one pattern.
    if (join == Join::Term)
        return isOperator(i, u'*') || isOperator(i, u'/');
    return isArithmetic(i) || (join == Join::Concat && kind(i) == Tok::Concat);
}

// Index just past the operand that starts at s, or s itself when there is none. It reads signs, a
// primary, and goes on while a joining operator follows. lastEnd moves only after a complete
// primary, so trailing blanks and an operator with nothing after it stay outside: in "A * 2 || B"
// with Arithmetic it stops right after the 2.
qsizetype Translator::operandEnd(qsizetype s, qsizetype e, Join join) const
{
    qsizetype lastEnd = s;
    qsizetype i = s;
    for (;;) {
        i = nextSig(i, e);
        // Signs before a primary belong to it, even when several stand in a row with blanks
        // between them.
        while (i < e && (isOperator(i, u'+') || isOperator(i, u'-')))
            i = nextSig(i + 1, e);
        if (i >= e)
            return lastEnd;
        const qsizetype end = primaryEnd(i, e);
        if (end < 0)
            return lastEnd;
        lastEnd = end;
        const qsizetype t = nextSig(end, e);
        if (t < e && joinsOperands(t, join)) {
            i = t + 1;
            continue;
        }
        return lastEnd;
    }
}

// The mirror of primaryEnd: i is the last token of a primary and the result is its first, or -1
// when no primary ends there. Both must agree on what a primary is, or a chain would start or end
// in the middle of an operand.
qsizetype Translator::primaryStart(qsizetype i, qsizetype b) const
{
    if (kind(i) == Tok::OuterJoin) {
        i = prevSig(i, b);
        if (i < b)
            return -1;
    }
    auto dottedStart = [this, b](qsizetype st) {
        // Goes back two tokens at a time, a dot and the name before it, so from COL in S.T.COL it
        // reaches S but never stops on a dot.
        while (st - 2 >= b && kind(st - 1) == Tok::Dot && isName(st - 2))
            st -= 2;
        return st;
    };
    switch (kind(i)) {
    case Tok::RParen: {
        const qsizetype lp = m_match[i];
        if (lp < b)
            return -1;
        const qsizetype w = prevSig(lp, b);
        // A name before the parenthesis makes the group a call, which starts at the name. After a
        // keyword, as in IN (1, 2), the group stands alone and starts at its parenthesis.
        if (w >= b && (kind(w) == Tok::QuotedIdent || (kind(w) == Tok::Word && !isKeyword(w))))
            return dottedStart(w);
        return lp;
    }
    case Tok::String:
    case Tok::Number:
    case Tok::Parameter:
        return i;
    case Tok::QuotedIdent:
        return dottedStart(i);
    case Tok::Word:
        if (isWord(i, QLatin1String("END"))) {
            int depth = 0;
            // Walking backwards, END opens a level and CASE closes one. A closing parenthesis
            // jumps to its opener, so the contents of a group are not counted.
            for (qsizetype j = i; j >= b; --j) {
                if (kind(j) == Tok::RParen && m_match[j] >= b) {
                    j = m_match[j];
                    continue;
                }
                if (isWord(j, QLatin1String("END")))
                    ++depth;
                else if (isWord(j, QLatin1String("CASE")) && --depth == 0)
                    return j;
            }
            return -1;
        }
        if (isWord(i, QLatin1String("NULL")))
            return i;
        if (isKeyword(i))
            return -1;
        return dottedStart(i);
    default:
        return -1;
    }
}

// c is the index of an operator, and the result is where its left operand starts, or c when
// nothing usable stands before it. No index below b is looked at, which keeps the operand out of a
// chain already taken.
qsizetype Translator::operandStart(qsizetype c, qsizetype b) const
{
    qsizetype start = c;
    qsizetype i = prevSig(c, b);
    for (;;) {
        if (i < b)
            return start;
        const qsizetype st = primaryStart(i, b);
        if (st < 0)
            return start;
        start = st;
        const qsizetype o = prevSig(st, b);
        if (o >= b && isArithmetic(o)) {
            const qsizetype p = prevSig(o, b);
            // An arithmetic operator with an operand before it is binary, so the walk goes on to
            // the left. Otherwise a + or - is a sign and starts the operand: in "X = -A || B" the
            // left operand of || is "-A".
            if (p >= b && endsPrimary(p)) {
                i = p;
                continue;
            }
            if (isOperator(o, u'+') || isOperator(o, u'-'))
                return o; // unary sign
        }
        return start;
    }
}

// ----------------------------------------------------------------------------
// Splitting

QList<Range> Translator::splitTopLevel(qsizetype b, qsizetype e, Tok::Kind separator) const
{
    // There is always at least one part: an empty range gives one with an empty core, and two
    // separators in a row give an empty part between them. "A, F(B, C)" gives two, since step()
    // passes over the group.
    QList<Range> parts;
    qsizetype start = b;
    for (qsizetype i = b; i < e; i = step(i)) {
        if (kind(i) == separator) {
            parts.append(trimmed(start, i));
            start = i + 1;
        }
    }
    parts.append(trimmed(start, e));
    return parts;
}

// Cuts a WHERE condition at its top-level ANDs. The ANDs inside parentheses and inside CASE
// expressions are left alone.
QList<Conjunct> Translator::splitConjuncts(qsizetype b, qsizetype e) const
{
    QList<Conjunct> conjuncts;
    bool topLevelOr = false;
    int caseDepth = 0;
    for (qsizetype i = b; i < e; i = step(i)) {
        if (isWord(i, QLatin1String("CASE")))
            ++caseDepth;
        else if (isWord(i, QLatin1String("END")))
            --caseDepth;
        else if (caseDepth == 0 && isWord(i, QLatin1String("OR")))
            topLevelOr = true;
    }
    auto add = [&](qsizetype from, qsizetype to) {
        Conjunct c;
        static_cast<Range &>(c) = trimmed(from, to);
        conjuncts.append(c);
    };
    // AND binds tighter than OR, so with an OR at this level the pieces between the ANDs are no
    // conditions of their own; the whole text stays one conjunct.
    if (topLevelOr) {
        add(b, e);
        return conjuncts;
    }
    bool betweenPending = false;
    qsizetype start = b;
    caseDepth = 0;
    for (qsizetype i = b; i < e; i = step(i)) {
        if (isWord(i, QLatin1String("CASE"))) {
            ++caseDepth;
        } else if (isWord(i, QLatin1String("END"))) {
            --caseDepth;
        } else if (caseDepth == 0 && isWord(i, QLatin1String("BETWEEN"))) {
            betweenPending = true;
        } else if (caseDepth == 0 && isWord(i, QLatin1String("AND"))) {
            // The first AND after BETWEEN belongs to it. In "A BETWEEN 1 AND 2 AND B = 3" that AND
            // only clears the flag and the second one cuts, which gives two conjuncts.
            if (betweenPending) {
                betweenPending = false;
            } else {
                add(start, i);
                start = i + 1;
            }
        }
    }
    add(start, e);
    return conjuncts;
}

// Tells whether a clause after FROM or WHERE starts at i. Words that could also be names count
// only with their second word, such as START WITH or FOR UPDATE. UNION and the like need no entry,
// because emitQuery has already cut the query at them.
bool Translator::isClauseEnd(qsizetype i, qsizetype e) const
{
    if (kind(i) != Tok::Word)
        return false;
    auto followedBy = [&](QLatin1String w) {
        const qsizetype t = nextSig(i + 1, e);
        return t < e && isWord(t, w);
    };
    if (isWord(i, QLatin1String("GROUP")) || isWord(i, QLatin1String("ORDER")) || isWord(i, QLatin1String("CONNECT")))
        return followedBy(QLatin1String("BY"));
    if (isWord(i, QLatin1String("START")))
        return followedBy(QLatin1String("WITH"));
    if (isWord(i, QLatin1String("FOR")))
        return followedBy(QLatin1String("UPDATE"));
    return isWord(i, QLatin1String("HAVING")) || isWord(i, QLatin1String("WINDOW")) || isWord(i, QLatin1String("LIMIT"))
        || isWord(i, QLatin1String("OFFSET")) || isWord(i, QLatin1String("FETCH"))
        || isWord(i, QLatin1String("RETURNING"));
}

// ----------------------------------------------------------------------------
// Emission

void Translator::emitVerbatim(qsizetype b, qsizetype e, SqlText &out) const
{
    // The last token is read below, so an empty range must leave here. The copy takes the source
    // from the first token to the end of the last in one piece, without translating anything.
    if (b >= e)
        return;
    const QStringView span = QStringView(m_src).mid(m_tok[b].pos, m_tok[e - 1].pos + m_tok[e - 1].len - m_tok[b].pos);
    // Text appended straight after a line comment would become part of it, so the ending is
    // reported to SqlText.
    if (kind(e - 1) == Tok::LineComment)
        out.appendEndingInLineComment(span);
    else
        out += span;
}

void Translator::emitCore(const Range &r, SqlText &out)
{
    emitRange(r.cb, r.ce, out);
}

void Translator::emitQuotedIdent(qsizetype i, SqlText &out) const
{
    const QStringView t = text(i);
    separate(out, u'"');
    // A quoted upper-case name is what Oracle stores for an unquoted one, so it is folded to match
    // PostgreSQL's lower-case name: "ORDERS" becomes "orders". The quotes stay, which still allows
    // names that are reserved words.
    if (hasLowerCase(t))
        out += t;
    else
        out += t.toString().toLower();
}

void Translator::emitString(qsizetype i, SqlText &out) const
{
    QString literal = SqlTokenizer::standardLiteral(text(i));
    // Two characters are just the two apostrophes, so the literal is empty.
    if (literal.size() == 2) {
        separate(out, u'N');
        out += QLatin1String("NULL"); // Oracle's empty text is NULL
        return;
    }
    // A backslash is text in Oracle, but an escape in a standard literal
    // when the session has standard_conforming_strings off: an escape
    // literal with the backslash doubled reads the same under either setting.
    if (literal.contains(u'\\')) {
        literal.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
        literal.prepend(u'E');
    }
    // The check comes after the E may have been added, because the first character really written
    // decides whether a blank is needed.
    separate(out, literal.at(0));
    out += literal;
}

void Translator::emitOperator(qsizetype i, SqlText &out) const
{
    // PostgreSQL reads a run of operator characters as one operator ("=-",
    // "<-"): Oracle's separate ones stay separate.
    static const QString operatorChars = QStringLiteral("+-*/<>=~!@#%^&|`?");
    if (operatorChars.contains(out.lastChar()) && operatorChars.contains(text(i)[0]))
        out += u' ';
    // * and / have the same precedence and run left to right, so A / B becomes A * 1.0 / B, read
    // as (A * 1.0) / B. The left side is then no integer and the division keeps its fraction.
    if (isOperator(i, u'/'))
        out += QLatin1String("* 1.0 /"); // Oracle divides numbers exactly: 7/2 is 3.5
    else if (text(i) == QLatin1String("^="))
        out += QLatin1String("<>");
    else
        out += text(i);
}

void Translator::emitParameter(qsizetype i, qsizetype e, SqlText &out)
{
    // The number comes from startStatement and belongs to the token, not to the moment of writing.
    // Conditions moved into a join, or a DECODE subject written several times, therefore keep the
    // right $n.
    const QString slot = QLatin1Char('$') + QString::number(m_paramSlot.value(i));
    separate(out, u'$');
    // "$n IS NULL" alone does not tell PostgreSQL the type of $n
    const qsizetype next = nextSig(i + 1, e);
    if (next < e && isWord(next, QLatin1String("IS")))
        out += QLatin1String("CAST(") + slot + QLatin1String(" AS text)");
    else
        out += slot;
}

// word(...) written as before + word(...) + after.
qsizetype Translator::emitWrappedCall(qsizetype word, qsizetype lp, QLatin1String before, QLatin1String after, SqlText &out)
{
    // The arguments go through emitSequence and are translated in turn, so wrappers nest:
    // TRIM(SUBSTR(A, 1, 3)) becomes NULLIF(TRIM(NULLIF(SUBSTR(A, 1, 3), '')), ''). The result is
    // the index after the closing parenthesis, where the caller goes on.
    const qsizetype rp = m_match[lp];
    out += before;
    out += text(word);
    emitVerbatim(word + 1, lp, out);
    out += u'(';
    emitSequence(lp + 1, rp, out);
    out += u')';
    out += after;
    return rp + 1;
}

void Translator::startStatement(qsizetype b, qsizetype e)
{
    // One $n per occurrence: each takes its type from where it stands, as an
    // Oracle bind does, and a name written twice never needs one type for both.
    m_paramNames.clear();
    // Everything numbered per statement starts afresh, so each statement of a block has its own $1
    // and its own aliases.
    m_sequencesAdvanced.clear();
    m_subqueryAliases = 0;
    m_decodeAliases = 0;
    // The table covers all tokens of the source, not only this statement, because it is read by
    // token index. A block therefore sizes it once, for its first piece.
    if (m_paramSlot.size() != m_tok.size())
        m_paramSlot = QList<int>(m_tok.size(), 0);
    // Numbers go up in source order: "X = :A OR Y = :A" gives $1 and $2, with A twice in
    // m_paramNames.
    for (qsizetype i = b; i < e; ++i) {
        if (kind(i) != Tok::Parameter)
            continue;
        m_paramNames.append(SqlTokenizer::parameterName(m_src, m_tok[i]));
        m_paramSlot[i] = int(m_paramNames.size());
    }
}

// The first word that is not a blank or comment picks the route. Only text that holds a query at
// its top level needs emitQuery here; the subqueries of an UPDATE or DELETE stand in parentheses
// and reach it through emitToken.
void Translator::emitStatement(qsizetype b, qsizetype e, SqlText &out)
{
    const qsizetype s = nextSig(b, e);
    if (s >= e) {
        emitRange(b, e, out);
        return;
    }
    if (isWord(s, QLatin1String("SELECT")) || isWord(s, QLatin1String("WITH"))) {
        emitQuery(b, e, out);
        return;
    }
    if (isWord(s, QLatin1String("DELETE"))) {
        const qsizetype t = nextSig(s + 1, e);
        // Oracle lets DELETE go without FROM and PostgreSQL does not: DELETE T becomes DELETE FROM
        // T. The word goes in right after DELETE, so the original blank follows it.
        if (t < e && !isWord(t, QLatin1String("FROM"))) {
            emitRange(b, s + 1, out);
            out += isLowerCaseWord(s) ? QLatin1String(" from") : QLatin1String(" FROM");
            emitRange(s + 1, e, out);
            return;
        }
    }
    if (isWord(s, QLatin1String("INSERT"))) {
        // Looks for the query of an INSERT ... SELECT, so that its joins and DUAL are rewritten as
        // well. step() passes over the column list, and an INSERT with VALUES finds nothing and
        // falls through.
        for (qsizetype i = s + 1; i < e; i = step(i)) {
            if (isWord(i, QLatin1String("SELECT")) || isWord(i, QLatin1String("WITH"))) {
                emitRange(b, i, out);
                emitQuery(i, e, out);
                return;
            }
        }
    }
    emitRange(b, e, out);
}

// The way back in for whatever stands inside parentheses or call arguments: a subquery is treated
// as a full query, anything else as an expression list.
void Translator::emitSequence(qsizetype b, qsizetype e, SqlText &out)
{
    const qsizetype s = nextSig(b, e);
    if (s < e && (isWord(s, QLatin1String("SELECT")) || isWord(s, QLatin1String("WITH"))))
        emitQuery(b, e, out);
    else
        emitRange(b, e, out);
}

void Translator::emitQuery(qsizetype b, qsizetype e, SqlText &out)
{
    // A subquery may stand inside a join condition whose marks are being stripped. Its own marks
    // belong to its own joins, so stripping is switched off here and restored at the end.
    const bool savedStrip = m_stripOuterJoin;
    m_stripOuterJoin = false;
    auto isSetOperator = [this](qsizetype i) {
        return isWord(i, QLatin1String("MINUS")) || isWord(i, QLatin1String("UNION"))
            || isWord(i, QLatin1String("INTERSECT")) || isWord(i, QLatin1String("EXCEPT"));
    };
    // Oracle's set operators have one precedence and run left to right;
    // PostgreSQL's INTERSECT binds tighter: A UNION B INTERSECT C -> (A UNION B) INTERSECT C
    int operators = 0;
    bool laterIntersect = false;
    for (qsizetype i = b; i < e; i = step(i)) {
        if (isSetOperator(i)) {
            // Only an INTERSECT after another operator changes the result; one that comes first
            // already runs first in PostgreSQL.
            laterIntersect = laterIntersect || (operators > 0 && isWord(i, QLatin1String("INTERSECT")));
            ++operators;
        }
    }
    const bool group = laterIntersect && !isWord(nextSig(b, e), QLatin1String("WITH"));
    // One opening parenthesis for each operator but the last; the loop below closes one after
    // every block from the second on, except the final one. A UNION B MINUS C INTERSECT D has
    // three operators and becomes ((A UNION B) EXCEPT C) INTERSECT D.
    if (group)
        out += QString(operators - 1, u'(');
    int operatorsSeen = 0;
    qsizetype blockStart = b;
    for (qsizetype i = b; i < e; i = step(i)) {
        const bool minus = isWord(i, QLatin1String("MINUS"));
        if (isSetOperator(i)) {
            emitQueryBlock(blockStart, i, out);
            if (group && operatorsSeen++ > 0)
                out += u')';
            if (minus)
                out += isLowerCaseWord(i) ? QLatin1String("except") : QLatin1String("EXCEPT");
            else
                out += text(i);
            blockStart = i + 1;
        }
    }
    emitQueryBlock(blockStart, e, out);
    m_stripOuterJoin = savedStrip;
}

// Rewrites one SELECT between set operators. The steps build on each other: findOuterJoins looks
// aliases up in the byName that readFromItems filled, and joinOrder needs the outerItem that
// findOuterJoins set. Without a FROM there is nothing to rearrange and the block is a plain range.
void Translator::emitQueryBlock(qsizetype b, qsizetype e, SqlText &out)
{
    QueryBlock q = clausesOf(b, e);
    if (q.from < 0) {
        emitRange(b, e, out);
        return;
    }
    readFromItems(q);
    if (isFromDual(q)) {
        emitWithoutDual(q, out);
        return;
    }
    if (!findOuterJoins(q)) {
        emitPlainQueryBlock(q, out);
        return;
    }
    emitOuterJoins(q, joinOrder(q), out);
}

// Where the FROM and WHERE clauses of a query block start and end.
QueryBlock Translator::clausesOf(qsizetype b, qsizetype e) const
{
    QueryBlock q;
    q.b = b;
    q.e = e;
    qsizetype sel = b;
    // The bodies of a WITH list stand in parentheses and are passed over by step(), so this finds
    // the main SELECT.
    while (sel < e && !isWord(sel, QLatin1String("SELECT")))
        sel = step(sel);
    // Only a FROM at the same level counts; the one in EXTRACT(YEAR FROM D) lies inside
    // parentheses and is not seen.
    for (qsizetype i = sel + 1; i < e; i = step(i)) {
        if (isWord(i, QLatin1String("FROM"))) {
            q.from = i;
            break;
        }
    }
    if (q.from < 0)
        return q;
    q.fromEnd = e;
    for (qsizetype i = q.from + 1; i < e; i = step(i)) {
        if (isWord(i, QLatin1String("WHERE")) || isClauseEnd(i, e) || kind(i) == Tok::Semicolon) {
            q.fromEnd = i;
            break;
        }
    }
    q.whereEnd = e;
    if (q.fromEnd < e && isWord(q.fromEnd, QLatin1String("WHERE"))) {
        q.where = q.fromEnd;
        for (qsizetype i = q.where + 1; i < e; i = step(i)) {
            if (isClauseEnd(i, e) || kind(i) == Tok::Semicolon) {
                q.whereEnd = i;
                break;
            }
        }
    }
    return q;
}

// The items of FROM, each with its alias (or table name); byName gives -1 to
// a name two items share.
void Translator::readFromItems(QueryBlock &q) const
{
    for (const Range &r : splitTopLevel(q.from + 1, q.fromEnd, Tok::Comma)) {
        FromItem item;
        static_cast<Range &>(item) = r;
        const qsizetype first = nextSig(r.cb, r.ce);
        const qsizetype last = prevSig(r.ce, r.cb);
        if (first < r.ce && last >= first) {
            // The last name of an item is its alias, or else the table: SALES.ORDERS O gives O and
            // SALES.ORDERS gives ORDERS. An item that ends in a parenthesis gets no name.
            if (isName(last) && !isKeyword(last))
                item.name = normalisedName(last);
            // Only an item that is nothing but a parenthesised query lacks an alias here. The
            // place noted is right behind the parenthesis.
            if (kind(first) == Tok::LParen && m_match[first] == last) {
                const qsizetype inner = nextSig(first + 1, last);
                if (inner < last && (isWord(inner, QLatin1String("SELECT")) || isWord(inner, QLatin1String("WITH"))))
                    item.aliasAt = last + 1;
            }
        }
        // A third item with the same name also finds the name present and stays at -1, so a mark
        // that uses a shared name is never tied to the wrong table.
        if (!item.name.isEmpty())
            q.byName.insert(item.name, q.byName.contains(item.name) ? -1 : int(q.items.size()));
        q.items.append(item);
    }
}

// FROM DUAL, with or without an alias, and nothing else.
bool Translator::isFromDual(const QueryBlock &q) const
{
    if (q.items.size() != 1)
        return false;
    const FromItem &only = q.items.first();
    // Each step that runs out of tokens passes only.ce on to the next. For "DUAL D" first is DUAL,
    // second is D and third is the end, so it is accepted; any further word makes third a real
    // token.
    const qsizetype first = nextSig(only.cb, only.ce);
    const qsizetype second = first < only.ce ? nextSig(first + 1, only.ce) : only.ce;
    const qsizetype third = second < only.ce ? nextSig(second + 1, only.ce) : only.ce;
    return first < only.ce && isWord(first, QLatin1String("DUAL")) && third >= only.ce
        && (second >= only.ce || (kind(second) == Tok::Word && !isKeyword(second)));
}

// FROM DUAL is dropped together with the blanks before FROM; its comments stay.
void Translator::emitWithoutDual(const QueryBlock &q, SqlText &out)
{
    const FromItem &only = q.items.first();
    // emitToken wants a place for a pending ESCAPE. Only comments are sent to it here, and they
    // never set one.
    qsizetype pendingNone = -1;
    qsizetype selectEnd = q.from;
    while (selectEnd > q.b && kind(selectEnd - 1) == Tok::Space)
        --selectEnd;
    if (selectEnd > q.b && kind(selectEnd - 1) == Tok::LineComment)
        selectEnd = q.from; // the line break ends the comment
    // The select list is written without the blanks before FROM, and the rest brings its own:
    // "SELECT 1 FROM DUAL WHERE :A = 1" becomes "SELECT 1 WHERE $1 = 1".
    emitRange(q.b, selectEnd, out);
    for (qsizetype i = only.cb; i < only.ce; ++i) {
        if (kind(i) == Tok::LineComment || kind(i) == Tok::BlockComment) {
            out += u' ';
            emitToken(i, only.ce, out, pendingNone);
        }
    }
    emitRange(only.ce, q.fromEnd, out);
    emitRange(q.fromEnd, q.e, out);
}

// The WHERE conjuncts and the FROM item their (+) marks point at; true when
// some conjunct outer-joins an item.
bool Translator::findOuterJoins(QueryBlock &q) const
{
    if (q.where < 0)
        return false;
    q.conjuncts = splitConjuncts(q.where + 1, q.whereEnd);
    bool anyOuter = false;
    for (Conjunct &c : q.conjuncts) {
        // target is the FROM item that the marks seen so far point at. All marks of a conjunct
        // must name the same one, because the conjunct can go into the ON of one join only.
        int target = -1;
        bool consistent = true;
        for (qsizetype i = c.cb; i < c.ce; ++i) {
            // Other parentheses are searched like the rest, so the mark in NVL(B.QTY(+), 0) counts
            // for this conjunct.
            if (kind(i) == Tok::LParen && isWord(nextSig(i + 1, c.ce), QLatin1String("SELECT"))) {
                i = m_match[i]; // a subquery's marks are its own
                continue;
            }
            if (isWord(i, QLatin1String("OR")))
                consistent = false; // Oracle refuses (+) in an operand of OR
            if (kind(i) != Tok::OuterJoin)
                continue;
            c.hasMarks = true;
            const qsizetype col = prevSig(i, c.cb);
            int itemIndex = -1;
            // The mark must follow alias.column, written without blanks around the dot. A bare
            // column does not tell which item it belongs to, so itemIndex stays -1 and the
            // conjunct is not used for a join.
            if (col - 2 >= c.cb && isName(col) && kind(col - 1) == Tok::Dot && isName(col - 2))
                itemIndex = q.byName.value(normalisedName(col - 2), -1);
            if (itemIndex < 0 || (target >= 0 && target != itemIndex))
                consistent = false;
            target = itemIndex;
        }
        if (c.hasMarks && consistent && target >= 0) {
            c.outerItem = target;
            anyOuter = true;
        }
    }
    return anyOuter;
}

// Writes the block in its original order. The items go one by one, not as a single range, so that
// emitFromItem can add a missing alias; the commas lie outside the item ranges and are written
// back by hand.
void Translator::emitPlainQueryBlock(const QueryBlock &q, SqlText &out)
{
    emitRange(q.b, q.from + 1, out);
    for (qsizetype k = 0; k < q.items.size(); ++k) {
        const FromItem &item = q.items[k];
        if (k)
            out += QLatin1Char(',');
        emitRange(item.b, item.cb, out);
        emitFromItem(item, out);
        emitRange(item.ce, item.e, out);
    }
    emitRange(q.fromEnd, q.e, out);
}

// The order of the FROM items once the outer-joined ones become LEFT JOINs:
// each placed after the items its conditions refer to, the others in their
// order.
JoinOrder Translator::joinOrder(const QueryBlock &q) const
{
    const qsizetype n = q.items.size();
    JoinOrder j;
    j.conjunctsOf = QList<QList<int>>(n);
    QList<QList<int>> depsOf(n);
    for (int ci = 0; ci < q.conjuncts.size(); ++ci) {
        const Conjunct &c = q.conjuncts[ci];
        if (c.outerItem < 0)
            continue;
        j.conjunctsOf[c.outerItem].append(ci);
        for (qsizetype i = c.cb; i + 1 < c.ce; ++i) {
            // A name before a dot, with no dot in front of it, is the start of a qualified column.
            // Qualifiers that are no item of this FROM, such as those of an outer query, are not
            // in byName and add no dependency.
            if (isName(i) && kind(i + 1) == Tok::Dot && (i == c.cb || kind(i - 1) != Tok::Dot)) {
                const int dep = q.byName.value(normalisedName(i), -1);
                if (dep >= 0 && dep != c.outerItem && !depsOf[c.outerItem].contains(dep))
                    depsOf[c.outerItem].append(dep);
            }
        }
    }
    QList<bool> placed(n, false);
    QList<int> deferred;
    auto canPlace = [&](int x) {
        if (j.conjunctsOf[x].isEmpty())
            return true;
        // A LEFT JOIN needs something on its left, so an outer-joined item cannot come first.
        if (j.order.isEmpty())
            return false;
        for (int d : depsOf[x]) {
            if (!placed[d])
                return false;
        }
        return true;
    };
    auto place = [&](int x) {
        j.order.append(x);
        placed[x] = true;
    };
    // In FROM B, A WHERE A.ID = B.ID(+), B is outer-joined and waits in deferred; once A is placed
    // B can follow, and the order is A, B.
    for (int x = 0; x < n; ++x) {
        if (!canPlace(x)) {
            deferred.append(x);
            continue;
        }
        place(x);
        for (int k = 0; k < deferred.size();) {
            if (canPlace(deferred[k])) {
                place(deferred.takeAt(k));
                // Placing one deferred item may free another that was already passed over, so the
                // search starts again from the front.
                k = 0;
            } else {
                ++k;
            }
        }
    }
    // What is left depends on each other or has nothing to join to. It is placed in source order
    // all the same, so that order holds every item exactly once.
    for (int x : std::as_const(deferred))
        place(x);
    return j;
}

// Each outer-joined item becomes LEFT JOIN ... ON <its (+) conjuncts>; the
// others are CROSS JOINed, so that every ON may reference them. The WHERE
// keeps the other conjuncts, or goes when none is left.
void Translator::emitOuterJoins(const QueryBlock &q, const JoinOrder &j, SqlText &out)
{
    // An item placed first has no join to carry its conditions, even if it has marked ones. FROM B
    // WHERE B.X(+) = 1 is such a case: the condition stays in the WHERE, with its mark stripped.
    auto joined = [&](int x) { return !j.conjunctsOf[x].isEmpty() && j.order.indexOf(x) > 0; };
    QList<int> kept;
    for (int ci = 0; ci < q.conjuncts.size(); ++ci) {
        if (q.conjuncts[ci].outerItem < 0 || !joined(q.conjuncts[ci].outerItem))
            kept.append(ci);
    }
    const bool whereGone = kept.isEmpty();
    const bool lower = isLowerCaseWord(q.from);
    const qsizetype n = q.items.size();

    emitRange(q.b, q.from + 1, out);
    for (qsizetype k = 0; k < n; ++k) {
        const int x = j.order[k];
        // slot gives the blanks and comments of the k-th place in the source, while the text comes
        // from item x. The layout stays put even when the items change places.
        const FromItem &slot = q.items[k];
        if (k == 0) {
            emitRange(slot.b, slot.cb, out);
        } else {
            // A previous item that ended right at its comma leaves no blank before the join
            // keyword, so one is added.
            if (q.items[k - 1].ce == q.items[k - 1].e)
                out += QLatin1Char(' ');
            if (joined(x))
                out += lower ? QLatin1String("left join") : QLatin1String("LEFT JOIN");
            else
                out += lower ? QLatin1String("cross join") : QLatin1String("CROSS JOIN");
            if (slot.b == slot.cb)
                out += QLatin1Char(' ');
            else
                emitRange(slot.b, slot.cb, out);
        }
        // For SELECT * FROM B, A WHERE A.ID = B.ID(+) the result is SELECT * FROM A LEFT JOIN B ON
        // A.ID = B.ID; no conjunct is kept, so the WHERE goes.
        emitFromItem(q.items[x], out);
        if (joined(x))
            emitJoinCondition(q, j.conjunctsOf[x], lower, out);
        // The blanks after the last item stood before WHERE; when the WHERE goes, they go with it.
        if (!(k == n - 1 && whereGone))
            emitRange(slot.ce, slot.e, out);
    }
    const QList<Conjunct> &conjuncts = q.conjuncts;
    if (!whereGone) {
        emitRange(q.where, conjuncts.first().cb, out);
        for (qsizetype k = 0; k < kept.size(); ++k) {
            const int ci = kept[k];
            // The stretch before conjunct ci holds its AND with the original spacing. It is
            // written only from the second kept conjunct on, so that no AND follows WHERE
            // directly.
            if (k > 0)
                emitRange(conjuncts[ci - 1].ce, conjuncts[ci].cb, out);
            const Conjunct &c = conjuncts[ci];
            m_stripOuterJoin = c.outerItem >= 0; // joined to nothing: the condition filters
            emitRange(c.cb, c.ce, out);
            m_stripOuterJoin = false;
        }
    }
    // What follows the last conjunct is written in either case, because it keeps a clause such as
    // ORDER BY apart from the text before it.
    emitRange(conjuncts.last().ce, q.whereEnd, out);
    emitRange(q.whereEnd, q.e, out);
}

// Conditions that compare a marked column with a constant, such as B.KIND(+) = 'X', come here as
// well: in the WHERE they would drop the rows without a partner. findOuterJoins admits no conjunct
// with an OR outside a subquery, so joining them with AND needs no parentheses.
void Translator::emitJoinCondition(const QueryBlock &q, const QList<int> &conjuncts, bool lower, SqlText &out)
{
    out += lower ? QLatin1String(" on ") : QLatin1String(" ON ");
    for (qsizetype k = 0; k < conjuncts.size(); ++k) {
        if (k > 0)
            out += lower ? QLatin1String(" and ") : QLatin1String(" AND ");
        m_stripOuterJoin = true;
        emitCore(q.conjuncts[conjuncts[k]], out);
        m_stripOuterJoin = false;
    }
}

void Translator::emitFromItem(const FromItem &item, SqlText &out)
{
    if (item.aliasAt < 0) {
        emitRange(item.cb, item.ce, out);
        return;
    }
    emitRange(item.cb, item.aliasAt, out);
    // The counter goes up after the contents are written, so a nested subquery without an alias
    // gets the lower number. (SELECT 1 FROM T) alone becomes (SELECT 1 FROM T) AS sub_1.
    out += QLatin1String(" AS sub_") + QString::number(++m_subqueryAliases);
    emitRange(item.aliasAt, item.ce, out);
}

// || chains at this level.
QVarLengthArray<Chain, 4> Translator::concatChains(qsizetype b, qsizetype e) const
{
    QVarLengthArray<Chain, 4> chains;
    // No operand may reach back before floor, which moves to the end of each chain found; so
    // chains never overlap.
    qsizetype floor = b;
    qsizetype i = b;
    while (i < e) {
        if (kind(i) != Tok::Concat) {
            i = step(i);
            continue;
        }
        Chain ch;
        ch.start = std::min(operandStart(i, floor), i);
        ch.ops.append(i);
        qsizetype r = operandEnd(i + 1, e, Join::Arithmetic);
        // All || of one run go into the same chain, which gives one CONCAT with many arguments
        // instead of nested calls. For A||B||C at tokens 0 to 4, start is 0, ops are 1 and 3, and
        // end is 5.
        for (;;) {
            const qsizetype t = nextSig(r, e);
            if (t < e && kind(t) == Tok::Concat) {
                ch.ops.append(t);
                r = operandEnd(t + 1, e, Join::Arithmetic);
            } else {
                break;
            }
        }
        // Even when no operand follows the last ||, the chain ends after that operator, so the
        // caller always moves forward.
        ch.end = std::max(r, ch.ops.last() + 1);
        chains.append(ch);
        floor = ch.end;
        i = ch.end;
    }
    return chains;
}

// The || chains at this level and, between them, the sums and differences
// that subtract from or subtract a date-time.
QVarLengthArray<Chain, 4> Translator::findChains(qsizetype b, qsizetype e) const
{
    const QVarLengthArray<Chain, 4> concat = concatChains(b, e);
    QVarLengthArray<Chain, 4> chains;
    qsizetype next = 0;
    qsizetype floor = b;
    qsizetype i = b;
    while (i < e) {
        // A || chain includes the sums in its operands, so it is taken whole first. Sums inside an
        // operand are found later, when emitRange runs on that operand.
        if (next < concat.size() && i >= concat[next].start) {
            chains.append(concat[next]);
            i = floor = concat[next].end;
            ++next;
            continue;
        }
        // Only a "-" with an operand before it is a subtraction; a sign is passed over like any
        // other token.
        const qsizetype left = isOperator(i, u'-') ? prevSig(i, floor) : -1;
        if (left >= floor && endsPrimary(left)) {
            const Chain c = dateArithmetic(i, floor, e);
            if (c.isDateArithmetic())
                chains.append(c);
            // The whole sum is skipped even when it holds no date-time, so that its other "-"
            // operators do not start the same search again.
            i = floor = std::max(c.end, i + 1);
            continue;
        }
        i = step(i);
    }
    for (; next < concat.size(); ++next)
        chains.append(concat[next]);
    return chains;
}

// A term that is visibly a date-time: SYSDATE, TO_DATE(...), TRUNC(...) ...
bool Translator::isDateTimeTerm(qsizetype b, qsizetype e) const
{
    const qsizetype first = nextSig(b, e);
    // The term must be a single primary: TRUNC(D) qualifies, TRUNC(D) * 2 is a number and does
    // not.
    if (first >= e || kind(first) != Tok::Word || nextSig(primaryEnd(first, e), e) < e)
        return false;
    const qsizetype next = nextSig(first + 1, e);
    const bool call = next < e && kind(next) == Tok::LParen;
    // The answer rests on spelling alone, so a date column is not recognised. In SYSDATE - HIRED
    // the left term is enough to send the "-" through the function.
    return call ? isOneOf(text(first), kDateTimeFunctions) : isWord(first, QLatin1String("SYSDATE"));
}

// The sum or difference around the binary "-" at minus. Oracle subtracts two
// dates into a number of days; PostgreSQL's timestamp - timestamp is an
// interval. Each "-" with a date-time on its left (seen, or possibly carried
// over from an earlier term) or on its right goes through public.date_minus,
// whose overloads give days, a date-time or a number by the operands' types.
Chain Translator::dateArithmetic(qsizetype minus, qsizetype floor, qsizetype e) const
{
    Chain c;
    c.start = operandStart(minus, floor);
    c.end = std::max(operandEnd(minus + 1, e, Join::Arithmetic), minus + 1);
    qsizetype termStart = c.start;
    bool mayBeDateTime = false;
    bool anyDateMinus = false;
    for (;;) {
        const qsizetype termEnd = operandEnd(termStart, c.end, Join::Term);
        const bool dateTime = isDateTimeTerm(termStart, termEnd);
        if (c.ops.isEmpty()) {
            // The first term has no operator before it; it only sets whether the running value may
            // be a date-time. From then on each turn adds one flag, so dateMinus ends up as long
            // as ops.
            mayBeDateTime = dateTime;
        } else if (isOperator(c.ops.last(), u'+')) {
            // A "+" keeps its operator and gets false, but a date-time on either side makes the
            // running sum one.
            mayBeDateTime = mayBeDateTime || dateTime;
            c.dateMinus.append(false);
        } else {
            // In SYSDATE - A - B the type of A is unknown, so the value may still be a date-time
            // and both flags are true. In SYSDATE - TO_DATE(:D, 'DDMMYYYY') - 1 the first
            // difference is a number of days, so the second "-" stays an operator.
            c.dateMinus.append(mayBeDateTime || dateTime);
            anyDateMinus = anyDateMinus || c.dateMinus.last();
            mayBeDateTime = mayBeDateTime && !dateTime; // minus a date-time is a number of days
        }
        const qsizetype op = nextSig(termEnd, c.end);
        if (op >= c.end || !(isOperator(op, u'+') || isOperator(op, u'-')))
            break;
        c.ops.append(op);
        termStart = op + 1;
    }
    // Without any flag set the list is emptied, which marks this as no chain; the caller still
    // uses end to move on.
    if (!anyDateMinus)
        c.dateMinus.clear();
    return c;
}

// Writes an expression range: chains where they start, single tokens elsewhere. Operands of a
// chain come back here, and since their ranges leave out the operators of that chain, the
// recursion ends.
void Translator::emitRange(qsizetype b, qsizetype e, SqlText &out)
{
    const QVarLengthArray<Chain, 4> chains = findChains(b, e);
    qsizetype nextChain = 0;
    qsizetype pendingEscape = -1;
    qsizetype i = b;
    while (i < e) {
        // Oracle's LIKE has no escape character unless one is given, while PostgreSQL's takes the
        // backslash, so an empty ESCAPE goes in where the pattern ends: A LIKE 'X%' AND B = 1
        // becomes A LIKE 'X%' ESCAPE '' AND B = 1. The test is >= because a chain or call may
        // carry i past the noted index.
        if (pendingEscape >= 0 && i >= pendingEscape) {
            out += QLatin1String(" ESCAPE ''");
            pendingEscape = -1;
        }
        // emitToken may write several tokens at once, such as a whole call; a chain that started
        // among them is already behind and must not hold up the later ones.
        while (nextChain < chains.size() && chains[nextChain].start < i)
            ++nextChain;
        if (nextChain < chains.size() && chains[nextChain].start == i) {
            const Chain &c = chains[nextChain];
            if (c.isDateArithmetic())
                emitDateArithmetic(c, out);
            else
                emitChain(c, out);
            i = c.end;
            ++nextChain;
            continue;
        }
        i = emitToken(i, e, out, pendingEscape);
    }
    // A pattern that runs to the end of the range leaves the loop before its ESCAPE is written.
    if (pendingEscape >= 0)
        out += QLatin1String(" ESCAPE ''");
}

qsizetype Translator::trimTriviaBack(qsizetype b, qsizetype e) const
{
    // Takes off comments as well as blanks, unlike trimmed().
    while (e > b && isTrivia(e - 1))
        --e;
    return e;
}

// Where an operator becomes a comma: the blanks before it go, a comment or a
// line break there stays.
void Translator::emitSeparatorTrivia(qsizetype b, qsizetype e, SqlText &out)
{
    for (qsizetype j = b; j < e; ++j) {
        if (kind(j) != Tok::Space || text(j).contains(u'\n')) {
            emitRange(b, e, out);
            return;
        }
    }
}

void Translator::emitChain(const Chain &c, SqlText &out)
{
    // CONCAT skips NULL arguments, as Oracle's || does, and NULLIF turns an empty result into
    // NULL, which is what Oracle has for empty text. A || ' x' becomes
    // NULLIF(CONCAT(public.to_char(A), ' x'), '').
    out += QLatin1String("NULLIF(CONCAT(");
    qsizetype s = c.start;
    for (const qsizetype op : c.ops) {
        const qsizetype coreEnd = trimTriviaBack(s, op);
        emitChainOperand(s, coreEnd, out);
        out += QLatin1Char(',');
        emitSeparatorTrivia(coreEnd, op, out);
        s = op + 1;
    }
    emitChainOperand(s, c.end, out);
    out += QLatin1String("), '')");
}

// a - b - c + d, with both "-" to go through date_minus:
// public.date_minus(public.date_minus(a, b), c) + d
void Translator::emitDateArithmetic(const Chain &c, SqlText &out)
{
    // The calls nest to the left, so all their openings come first and each closes after its
    // second argument. A "+" before a flagged "-" falls inside the first argument: SYSDATE + 1 - A
    // becomes a call with SYSDATE + 1 and A.
    for (const bool viaFunction : c.dateMinus) {
        if (viaFunction)
            out += QLatin1String("public.date_minus(");
    }
    qsizetype s = c.start;
    for (qsizetype k = 0;; ++k) {
        const qsizetype termEnd = k < c.ops.size() ? trimTriviaBack(s, c.ops[k]) : c.end;
        emitRange(s, termEnd, out);
        if (k > 0 && c.dateMinus[k - 1])
            out += u')';
        if (k == c.ops.size())
            return;
        const qsizetype op = c.ops[k];
        if (c.dateMinus[k]) {
            out += u',';
            emitSeparatorTrivia(termEnd, op, out);
        } else {
            emitRange(termEnd, op, out);
            emitOperator(op, out);
        }
        s = op + 1;
    }
}

// Oracle writes a number into a text its own way (1.5, .5) and a bind as a
// text: every operand but a literal goes through the one-argument TO_CHAR.
void Translator::emitChainOperand(qsizetype b, qsizetype e, SqlText &out)
{
    const qsizetype first = nextSig(b, e);
    const bool literal = first < e && kind(first) == Tok::String && nextSig(first + 1, e) >= e;
    const qsizetype lp = first < e && isWord(first, QLatin1String("TO_CHAR")) ? nextSig(first + 1, e) : e;
    // A TO_CHAR call that fills the whole operand already gives a text, and emitWord adds the
    // schema to it. TO_CHAR(A) + 1 does not end at its parenthesis, so it is wrapped like other
    // operands.
    const bool toChar = lp < e && kind(lp) == Tok::LParen && m_match[lp] + 1 == e;
    if (literal || toChar) {
        emitRange(b, e, out);
        return;
    }
    emitVerbatim(b, first, out);
    out += QLatin1String("public.to_char(");
    emitRange(first, e, out);
    out += u')';
}

qsizetype Translator::emitToken(qsizetype i, qsizetype e, SqlText &out, qsizetype &pendingEscape)
{
    switch (kind(i)) {
    case Tok::Space:
        // The blank before a mark goes with it, so B.ID (+) = 1 does not keep two blanks.
        if (m_stripOuterJoin && i + 1 < e && kind(i + 1) == Tok::OuterJoin)
            return i + 1;
        out += text(i);
        return i + 1;
    case Tok::OuterJoin:
        // A mark that became no part of a join has no counterpart in PostgreSQL. Dropping it would
        // turn the outer join into an inner one without notice, so the statement is refused.
        if (!m_stripOuterJoin)
            refuse(i, Messages::SqlRefusal::OuterJoinMark);
        return i + 1;
    case Tok::Parameter:
        emitParameter(i, e, out);
        return i + 1;
    case Tok::String:
        emitString(i, out);
        return i + 1;
    case Tok::Operator:
        emitOperator(i, out);
        return i + 1;
    case Tok::LineComment:
        out.appendEndingInLineComment(text(i));
        return i + 1;
    case Tok::BlockComment: {
        // PostgreSQL nests /* */ comments, Oracle does not: an opener inside
        // loses its meaning.
        QString comment = text(i).toString();
        // The search starts at 2 to pass the opener of the comment itself. Each one found later
        // gets a blank between its two characters, and the search goes on behind it.
        for (qsizetype k = comment.indexOf(QLatin1String("/*"), 2); k > 0; k = comment.indexOf(QLatin1String("/*"), k + 2))
            comment.insert(k + 1, u' ');
        out += comment;
        return i + 1;
    }
    case Tok::QuotedIdent:
        if (i + 2 < e && kind(i + 1) == Tok::Dot && isName(i + 2))
            return emitDotted(i, e, out);
        emitQuotedIdent(i, out);
        return i + 1;
    case Tok::LParen: {
        const qsizetype m = m_match[i];
        // A parenthesis whose partner lies outside this range is written as a plain token;
        // recursing would read past e.
        if (m <= i || m >= e) {
            out += text(i);
            return i + 1;
        }
        out += QLatin1Char('(');
        emitSequence(i + 1, m, out);
        out += QLatin1Char(')');
        return m + 1;
    }
    case Tok::Word:
        return emitWord(i, e, out, pendingEscape);
    default:
        out += text(i);
        return i + 1;
    }
}

qsizetype Translator::emitWord(qsizetype i, qsizetype e, SqlText &out, qsizetype &pendingEscape)
{
    // Qualified names go first, so a routine called NVL or DECODE in some schema is not mistaken
    // for the built-in one.
    if (i + 2 < e && kind(i + 1) == Tok::Dot && isName(i + 2))
        return emitDotted(i, e, out);
    const qsizetype next = nextSig(i + 1, e);
    const bool call = next < e && kind(next) == Tok::LParen && m_match[next] > next && m_match[next] < e;
    if (call && isWord(i, QLatin1String("NVL")))
        return emitNvl(i, next, out);
    if (call && isOneOf(text(i), kTextFunctions))
        return emitWrappedCall(i, next, QLatin1String("NULLIF("), QLatin1String(", '')"), out);
    // Only the name changes here. The arguments are left to the caller's loop, which meets the
    // parenthesis next and translates it as a group.
    if (call && isWord(i, QLatin1String("TO_CHAR"))) {
        out += QLatin1String("public.");
        out += text(i);
        return i + 1;
    }
    // Only the form with a format is rewritten: TO_DATE(:D, 'DD/MM/YYYY') becomes
    // CAST(to_timestamp($1, 'DD/MM/YYYY') AS timestamp(0)). With any other number of arguments the
    // call is written under its own name.
    if (call && isWord(i, QLatin1String("TO_DATE")) && splitTopLevel(next + 1, m_match[next], Tok::Comma).size() == 2) {
        // Oracle's DATE keeps the time of day
        out += QLatin1String("CAST(to_timestamp");
        emitVerbatim(i + 1, next, out);
        out += u'(';
        emitSequence(next + 1, m_match[next], out);
        out += QLatin1String(") AS timestamp(0))");
        return m_match[next] + 1;
    }
    if (call && isWord(i, QLatin1String("DECODE")))
        return emitDecode(i, next, out);
    if (call && isWord(i, QLatin1String("TABLE"))) {
        // TABLE(f(...)) alias -> f(...) alias
        emitSequence(next + 1, m_match[next], out);
        return m_match[next] + 1;
    }
    if (!call && isWord(i, QLatin1String("SYSDATE"))) {
        out += kSysdate;
        return i + 1;
    }
    if (text(i).contains(u'#')) {
        // a valid Oracle name, an operator character for PostgreSQL
        separate(out, u'"');
        out += u'"' + text(i).toString().toLower() + u'"';
        return i + 1;
    }
    out += text(i);
    if (isWord(i, QLatin1String("LIKE"))) {
        // The pattern may be a whole || expression, so its end is found with Join::Concat. The
        // index is only noted, because the pattern has yet to be written; with an explicit ESCAPE
        // nothing is noted.
        const qsizetype end = operandEnd(i + 1, e, Join::Concat);
        const qsizetype t = nextSig(end, e);
        if (!(t < e && isWord(t, QLatin1String("ESCAPE"))))
            pendingEscape = end;
    }
    return i + 1;
}

qsizetype Translator::emitDotted(qsizetype i, qsizetype e, SqlText &out)
{
    const auto parts = dottedParts(i, e);
    const qsizetype after = parts.last() + 1;
    const qsizetype n = parts.size();
    const qsizetype last = parts.last();
    if (n >= 2 && (isWord(last, QLatin1String("NEXTVAL")) || isWord(last, QLatin1String("CURRVAL")))) {
        QString sequence;
        for (qsizetype k = 0; k + 1 < n; ++k) {
            if (k)
                sequence += QLatin1Char('.');
            sequence += lowerName(parts[k]);
        }
        // Oracle advances a sequence once per row, however often NEXTVAL is written
        const bool advance = isWord(last, QLatin1String("NEXTVAL")) && !m_sequencesAdvanced.contains(sequence);
        if (advance)
            m_sequencesAdvanced.insert(sequence);
        // The first NEXTVAL written in a statement advances the sequence and later ones read the
        // value back: (SEQ.NEXTVAL, SEQ.NEXTVAL) becomes (nextval('seq'), currval('seq')).
        out += advance ? QLatin1String("nextval('") : QLatin1String("currval('");
        out += sequence;
        out += QLatin1String("')");
        return after;
    }
    const qsizetype next = nextSig(after, e);
    const bool call = next < e && kind(next) == Tok::LParen;
    if (n == 3) {
        // SCHEMA.PACKAGE.ROUTINE -> schema.package__routine(...)
        out += routineName(parts);
        // Oracle can call a routine without parentheses, PostgreSQL cannot.
        if (!call)
            out += QLatin1String("()");
        return after;
    }
    for (qsizetype k = 0; k < n; ++k) {
        if (k)
            out += QLatin1Char('.');
        if (kind(parts[k]) == Tok::QuotedIdent)
            emitQuotedIdent(parts[k], out);
        else if (text(parts[k]).contains(u'#'))
            out += u'"' + text(parts[k]).toString().toLower() + u'"';
        else
            out += text(parts[k]);
    }
    return after;
}

// DECODE(x, a1, r1, ..., [default]) -> CASE WHEN x IS NOT DISTINCT FROM a1 THEN r1 ... [ELSE default] END.
// A subject that is not a short pure expression is evaluated once:
// (SELECT CASE WHEN d.v IS NOT DISTINCT FROM a1 ... END FROM (SELECT x) AS d(v)).
// The result has the type of the first result: after a text, the others are
// written as texts.
qsizetype Translator::emitDecode(qsizetype word, qsizetype lp, SqlText &out)
{
    const qsizetype rp = m_match[lp];
    const QList<Range> args = splitTopLevel(lp + 1, rp, Tok::Comma);
    // Too few arguments for a subject, a value and a result: the word is written as it stands and
    // the caller goes on with the parenthesis.
    if (args.size() < 3) {
        out += text(word);
        return word + 1;
    }
    const bool repeat = isRepeatableSubject(args[0]);
    // The subject is translated once into its own buffer and that text is repeated in each WHEN,
    // so its aliases and parameter numbers are the same in every arm.
    SqlText subject;
    QString alias;
    if (repeat) {
        emitCore(args[0], subject);
    } else {
        alias = QLatin1String("ot_decode_") + QString::number(++m_decodeAliases);
        subject += alias + QLatin1String(".ot_value");
        out += QLatin1String("(SELECT ");
    }
    const qsizetype firstResult = nextSig(args[2].cb, args[2].ce);
    // The first result counts as text only when it is a single string literal; other expressions
    // do not show their type here.
    const bool textResult = firstResult + 1 == args[2].ce && kind(firstResult) == Tok::String;
    auto result = [&](const Range &r, bool first) {
        const qsizetype only = nextSig(r.cb, r.ce);
        if (!textResult || first || (only + 1 == r.ce && kind(only) == Tok::String)) {
            emitDecodeArgument(r, out);
            return;
        }
        out += QLatin1String(" public.to_char(");
        emitCore(r, out);
        out += u')';
        emitVerbatim(r.ce, r.e, out);
    };
    out += QLatin1String("CASE");
    qsizetype k = 1;
    // Arguments go in pairs from the second on, and one left over is the default. DECODE(T, 'A',
    // 1, 0) becomes CASE WHEN T IS NOT DISTINCT FROM 'A' THEN 1 ELSE 0 END. Plain "=" would miss a
    // NULL subject, which DECODE matches with a NULL value.
    for (; k + 1 < args.size(); k += 2) {
        out += QLatin1String(" WHEN ");
        out += subject;
        out += QLatin1String(" IS NOT DISTINCT FROM");
        emitDecodeArgument(args[k], out);
        out += QLatin1String(" THEN");
        result(args[k + 1], k == 1);
    }
    if (k < args.size()) {
        out += QLatin1String(" ELSE");
        result(args[k], false);
    }
    out += QLatin1String(" END");
    if (!repeat) {
        out += QLatin1String(" FROM (SELECT ");
        emitCore(args[0], out);
        out += QLatin1String(") AS ") + alias + QLatin1String("(ot_value))");
    }
    return rp + 1;
}

// NVL(a, b) -> COALESCE(a, b). Oracle gives the type of a: a whole number
// as b is written as an untyped literal, which takes the type of a (a text
// '5' after a text, the number 5 after a number). After a parameter or
// NULL, whose type PostgreSQL would take from b, b stays a number.
qsizetype Translator::emitNvl(qsizetype word, qsizetype lp, SqlText &out)
{
    const qsizetype rp = m_match[lp];
    out += QLatin1String("COALESCE");
    emitVerbatim(word + 1, lp, out);
    out += u'(';
    const QList<Range> args = splitTopLevel(lp + 1, rp, Tok::Comma);
    // NVL(A, 0) becomes COALESCE(A, '0') and NVL(:P, 0) becomes COALESCE($1, 0). An empty string
    // here means that the arguments are written without this change.
    const QString number = args.size() == 2 && !isUntypedValue(args[0]) ? wholeNumberLiteral(args[1]) : QString();
    if (number.isEmpty()) {
        emitRange(lp + 1, rp, out);
    } else {
        emitRange(lp + 1, args[1].cb, out);
        separate(out, u'\'');
        out += number;
        emitRange(args[1].ce, rp, out);
    }
    out += u')';
    return rp + 1;
}

// A parameter or NULL alone: PostgreSQL gives it a type from where it stands.
bool Translator::isUntypedValue(const Range &r) const
{
    const qsizetype only = nextSig(r.cb, r.ce);
    // A second token of any weight, such as an operator, means an expression with a type of its
    // own.
    if (only >= r.ce || nextSig(only + 1, r.ce) < r.ce)
        return false;
    return kind(only) == Tok::Parameter || isWord(only, QLatin1String("NULL"));
}

// '-12' for the range "-012", as Oracle writes the number; empty when the
// range is not a whole number.
QString Translator::wholeNumberLiteral(const Range &r) const
{
    qsizetype n = nextSig(r.cb, r.ce);
    const bool negative = n < r.ce && isOperator(n, u'-');
    if (n < r.ce && (negative || isOperator(n, u'+')))
        n = nextSig(n + 1, r.ce);
    // The number must be the last thing in the range, so 1 + 2 is no literal here.
    if (n >= r.ce || kind(n) != Tok::Number || nextSig(n + 1, r.ce) < r.ce)
        return {};
    const QStringView digits = text(n);
    for (QChar c : digits) {
        if (!c.isDigit())
            return {};
    }
    qsizetype zeros = 0;
    // One digit is always left, so 000 gives '0'. The sign of a zero is dropped below, so -0 gives
    // '0' as well.
    while (zeros + 1 < digits.size() && digits[zeros] == u'0')
        ++zeros;
    const QString value = digits.mid(zeros).toString();
    return QLatin1Char('\'') + QLatin1String(negative && value != QLatin1String("0") ? "-" : "") + value
        + QLatin1Char('\'');
}

// Short, and made of names, literals, parameters, operators and pure calls.
bool Translator::isRepeatableSubject(const Range &r) const
{
    // The count includes blanks and comments, since each is a token.
    if (r.ce - r.cb > kRepeatableSubjectTokens)
        return false;
    for (qsizetype i = r.cb; i < r.ce; ++i) {
        if (kind(i) != Tok::Word)
            continue;
        if (isWord(i, QLatin1String("SELECT")) || isWord(i, QLatin1String("NEXTVAL")))
            return false;
        const qsizetype next = nextSig(i + 1, r.ce);
        // Any word before a parenthesis that is not on the list rules the subject out. That covers
        // unknown routines and also keywords such as IN, which costs no more than the subquery
        // form.
        if (next < r.ce && kind(next) == Tok::LParen && !isOneOf(text(i), kPureFunctions))
            return false;
    }
    return true;
}

void Translator::emitDecodeArgument(const Range &r, SqlText &out)
{
    // The caller ends its text at THEN, ELSE or FROM without a blank. DECODE(A,1,2) has none
    // before its arguments either, so one is added; otherwise the spacing of the source is used.
    if (r.b == r.cb)
        out += QLatin1Char(' ');
    else
        emitVerbatim(r.b, r.cb, out);
    emitCore(r, out);
    emitVerbatim(r.ce, r.e, out);
}

// A routine call standing as a statement of a block: SELECT routine(args)
void Translator::emitBlockCall(qsizetype b, qsizetype e, SqlText &out)
{
    // S.PKG.RUN(1) becomes SELECT s.pkg__run(1), and a bare RUN becomes SELECT run(), with the
    // parentheses that PostgreSQL needs.
    const auto parts = dottedParts(b, e);
    const qsizetype after = parts.last() + 1;
    out += QLatin1String("SELECT ");
    out += routineName(parts);
    const qsizetype next = nextSig(after, e);
    if (!(next < e && kind(next) == Tok::LParen))
        out += QLatin1String("()");
    emitRange(after, e, out);
}

Translation Translator::run()
{
    Translation result;
    const qsizetype n = m_tok.size();
    const qsizetype s = nextSig(0, n);
    bool block = false;
    // BEGIN may also start a transaction. BEGIN alone, BEGIN;, BEGIN TRANSACTION and BEGIN WORK
    // are therefore translated as ordinary statements and not read as a block.
    if (s < n && isWord(s, QLatin1String("BEGIN"))) {
        const qsizetype t = nextSig(s + 1, n);
        block = t < n && kind(t) != Tok::Semicolon && !isWord(t, QLatin1String("TRANSACTION"))
            && !isWord(t, QLatin1String("WORK"));
    }
    if (!block) {
        TranslatedStatement st;
        startStatement(0, n);
        SqlText sql;
        sql.reserve(m_src.size() + m_src.size() / 4);
        emitStatement(0, n, sql);
        st.sql = sql.text();
        st.paramNames = m_paramNames;
        result.statements.append(st);
        result.tokenVisits = m_tokenVisits;
        return result;
    }

    result.isBlock = true;
    qsizetype end = -1; // the END of the block
    qsizetype start = s + 1;
    // Handles the text between two semicolons. Blanks and comments at its ends are cut off, so an
    // empty piece adds no statement, and a comment after END; is no error.
    auto piece = [&](qsizetype b, qsizetype e) {
        qsizetype cb = nextSig(b, e);
        qsizetype ce = e;
        while (ce > cb && isTrivia(ce - 1))
            --ce;
        if (cb >= ce)
            return;
        if (end >= 0)
            refuse(cb, Messages::SqlRefusal::TextAfterBlockEnd);
        if (isWord(cb, QLatin1String("END"))) {
            end = cb;
            // END may name the block: END name;
            const qsizetype label = nextSig(cb + 1, ce);
            if (label < ce && (!isName(label) || nextSig(label + 1, ce) < ce))
                refuse(label, Messages::SqlRefusal::TextAfterBlockEnd);
            return;
        }
        // NULL; is Oracle's statement that does nothing, so nothing is sent for it.
        if (isWord(cb, QLatin1String("NULL")) && nextSig(cb + 1, ce) >= ce)
            return;
        TranslatedStatement st;
        SqlText sql;
        // Must come before any writing, for each piece: it restarts the numbering at $1 and
        // collects the names that go into this statement.
        startStatement(cb, ce);
        if (isWord(cb, QLatin1String("SELECT")) || isWord(cb, QLatin1String("WITH")) || isWord(cb, QLatin1String("INSERT"))
            || isWord(cb, QLatin1String("UPDATE")) || isWord(cb, QLatin1String("DELETE"))
            || isWord(cb, QLatin1String("MERGE"))) {
            emitStatement(cb, ce, sql);
        } else if (isName(cb) && !isKeyword(cb)) {
            emitBlockCall(cb, ce, sql);
        } else {
            emitRange(cb, ce, sql);
        }
        st.sql = sql.text();
        st.paramNames = m_paramNames;
        result.statements.append(st);
    };
    // BEGIN S.PKG.A(1); B; END; gives the pieces S.PKG.A(1), B and END, and so the two statements
    // SELECT s.pkg__a(1) and SELECT b().
    for (qsizetype i = start; i < n; i = step(i)) {
        if (kind(i) == Tok::Semicolon) {
            piece(start, i);
            start = i + 1;
        }
    }
    // The text after the last semicolon is a piece too. It is normally empty; anything else there
    // is refused, or is an END that the check below finds without its semicolon.
    piece(start, n);
    if (end < 0)
        refuse(s, Messages::SqlRefusal::BlockWithoutEnd);
    // end is known to be set here, and since END is itself no blank, the search backwards stops
    // there at the latest.
    const qsizetype last = n > 0 ? prevSig(n, end) : -1;
    if (kind(last) != Tok::Semicolon)
        refuse(end, Messages::SqlRefusal::BlockWithoutEnd);
    result.tokenVisits = m_tokenVisits;
    return result;
}

// Each name once, in the order it first appears, unlike m_paramNames with its entry per
// occurrence. It reads only the tokens, so startStatement is not needed.
QStringList Translator::allParameterNames() const
{
    QStringList names;
    QHash<QString, bool> seen;
    for (const SqlToken &t : m_tok) {
        if (t.kind != Tok::Parameter)
            continue;
        const QString name = SqlTokenizer::parameterName(m_src, t);
        if (!seen.contains(name)) {
            seen.insert(name, true);
            names.append(name);
        }
    }
    return names;
}

// Most recently used translations; the texts of the module are few and fixed,
// so the cache keeps all of them in practice.
class TranslationCache
{
public:
    static constexpr qsizetype Capacity = 512;

    Translation get(const QString &sql)
    {
        // The cache still owns the object and may drop it at a later insert, so the caller gets a
        // copy.
        if (const Translation *cached = m_cache.object(sql))
            return *cached;
        Translation t = OracleDialect::translate(sql);
        // The cache takes ownership of the new object. Entries have the default cost of 1, so
        // Capacity is a number of texts. A text that is refused throws before this line and is not
        // stored.
        m_cache.insert(sql, new Translation(t));
        return t;
    }

private:
    QCache<QString, Translation> m_cache{Capacity};
};

} // namespace

Translation OracleDialect::translate(const QString &oracleSql)
{
    return Translator(oracleSql).run();
}

Translation OracleDialect::translateCached(const QString &oracleSql)
{
    // Built at the first call and shared by all later ones. The key is the exact text, so two
    // statements that differ only in blanks are translated separately.
    static TranslationCache cache;
    return cache.get(oracleSql);
}

QStringList OracleDialect::parameterNames(const QString &oracleSql)
{
    // Building the Translator already splits the text and matches its parentheses, and may refuse
    // it, so the constructor must stand inside the try.
    try {
        return Translator(oracleSql).allParameterNames();
    } catch (const DatabaseError &) {
        return {}; // the text is refused when it runs
    }
}

} // namespace data
