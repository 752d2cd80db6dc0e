#include "SqlTokenizer.h"

#include "SqlRefusal.h"

namespace data {

bool SqlTokenizer::isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isWordNamed(QStringView word, QLatin1String name)
{
    return word.compare(name, Qt::CaseInsensitive) == 0;
}

QChar closingQuoteDelimiter(QChar open)
{
    switch (open.unicode()) {
    case u'[': return u']';
    case u'{': return u'}';
    case u'(': return u')';
    case u'<': return u'>';
    default: return open;
    }
}

using Refusal = Messages::SqlRefusal;

} // namespace

QList<SqlToken> SqlTokenizer::tokenize(QStringView s)
{
    QList<SqlToken> out;
    out.reserve(s.size() / 3 + 4);
    const qsizetype n = s.size();
    if (const qsizetype nul = s.indexOf(QChar(u'\0')); nul >= 0)
        refuseSql(s, nul, Refusal::NulCharacter);
    qsizetype i = 0;
    auto push = [&out](SqlToken::Kind k, qsizetype from, qsizetype to) {
        out.append(SqlToken{k, from, to - from});
    };
    // End of the '...' or "..." that opens at quote (a doubled quote inside
    // stays inside); the token begins at start.
    auto quotedEnd = [&s, n](qsizetype start, qsizetype quote) {
        const QChar q = s[quote];
        qsizetype j = quote + 1;
        for (;;) {
            if (j >= n)
                refuseSql(s, start, q == u'\'' ? Refusal::UnterminatedString : Refusal::UnterminatedQuotedName);
            if (s[j] == q) {
                if (j + 1 < n && s[j + 1] == q) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
    };
    while (i < n) {
        const QChar c = s[i];
        const qsizetype start = i;
        if (isSpace(c)) {
            while (i < n && isSpace(s[i]))
                ++i;
            push(SqlToken::Space, start, i);
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n' && s[i] != u'\r')
                ++i;
            push(SqlToken::LineComment, start, i);
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            // Oracle's comments do not nest: the first */ ends it
            i += 2;
            while (i < n && !(s[i] == u'*' && i + 1 < n && s[i + 1] == u'/'))
                ++i;
            if (i >= n)
                refuseSql(s, start, Refusal::UnterminatedComment);
            i += 2;
            push(SqlToken::BlockComment, start, i);
        } else if (c == u'\'' || c == u'"') {
            i = quotedEnd(start, start);
            push(c == u'\'' ? SqlToken::String : SqlToken::QuotedIdent, start, i);
        } else if (c == u':' && i + 1 < n && isIdentifierChar(s[i + 1])) {
            i += 1;
            while (i < n && isIdentifierChar(s[i]))
                ++i;
            push(SqlToken::Parameter, start, i);
        } else if (isDigit(c)) {
            while (i < n && isDigit(s[i]))
                ++i;
            if (i + 1 < n && s[i] == u'.' && isDigit(s[i + 1])) {
                ++i;
                while (i < n && isDigit(s[i]))
                    ++i;
            }
            if (i < n && (s[i] == u'e' || s[i] == u'E')) {
                qsizetype j = i + 1;
                if (j < n && (s[j] == u'+' || s[j] == u'-'))
                    ++j;
                if (j < n && isDigit(s[j])) {
                    i = j;
                    while (i < n && isDigit(s[i]))
                        ++i;
                }
            }
            push(SqlToken::Number, start, i);
        } else if (isIdentifierChar(c)) {
            if (c == u'$' || c == u'#')
                refuseSql(s, start, Refusal::ForeignCharacter);
            while (i < n && isIdentifierChar(s[i]))
                ++i;
            const QStringView word = s.mid(start, i - start);
            const bool quoteFollows = i < n && s[i] == u'\'';
            if (quoteFollows && (isWordNamed(word, QLatin1String("q")) || isWordNamed(word, QLatin1String("nq")))) {
                // q'<delimiter>...<closing delimiter>'
                if (i + 1 >= n || isSpace(s[i + 1]))
                    refuseSql(s, start, Refusal::UnterminatedString);
                const QChar close = closingQuoteDelimiter(s[i + 1]);
                i += 2;
                while (i < n && !(s[i] == close && i + 1 < n && s[i + 1] == u'\''))
                    ++i;
                if (i >= n)
                    refuseSql(s, start, Refusal::UnterminatedString);
                i += 2;
                push(SqlToken::String, start, i);
                continue;
            }
            if (quoteFollows && isWordNamed(word, QLatin1String("n"))) {
                i = quotedEnd(start, i);
                push(SqlToken::String, start, i);
                continue;
            }
            const bool foreignPrefix = isWordNamed(word, QLatin1String("e")) || isWordNamed(word, QLatin1String("b"))
                || isWordNamed(word, QLatin1String("x")) || isWordNamed(word, QLatin1String("u"));
            if (foreignPrefix && i < n && (s[i] == u'\'' || (s[i] == u'&' && i + 1 < n && (s[i + 1] == u'\'' || s[i + 1] == u'"'))))
                refuseSql(s, start, Refusal::ForeignLiteral);
            push(SqlToken::Word, start, i);
        } else if (c == u'(') {
            // "(+)" with optional blanks inside is Oracle's outer-join mark
            qsizetype j = i + 1;
            while (j < n && (s[j] == u' ' || s[j] == u'\t'))
                ++j;
            if (j < n && s[j] == u'+') {
                ++j;
                while (j < n && (s[j] == u' ' || s[j] == u'\t'))
                    ++j;
                if (j < n && s[j] == u')') {
                    i = j + 1;
                    push(SqlToken::OuterJoin, start, i);
                    continue;
                }
            }
            ++i;
            push(SqlToken::LParen, start, i);
        } else if (c == u')') {
            ++i;
            push(SqlToken::RParen, start, i);
        } else if (c == u',') {
            ++i;
            push(SqlToken::Comma, start, i);
        } else if (c == u';') {
            ++i;
            push(SqlToken::Semicolon, start, i);
        } else if (c == u'.') {
            ++i;
            push(SqlToken::Dot, start, i);
        } else if (c == u'|' && i + 1 < n && s[i + 1] == u'|') {
            i += 2;
            push(SqlToken::Concat, start, i);
        } else {
            ++i;
            if (i < n) {
                const QChar d = s[i];
                const bool twoChar = (c == u'<' && (d == u'>' || d == u'=')) || (c == u'>' && d == u'=')
                    || (c == u'!' && d == u'=') || (c == u'^' && d == u'=') || (c == u':' && d == u'=') || (c == u'=' && d == u'>');
                if (twoChar)
                    ++i;
            }
            push(SqlToken::Operator, start, i);
        }
    }
    return out;
}

QList<qsizetype> SqlTokenizer::matchParentheses(QStringView text, const QList<SqlToken> &tokens, int maxDepth)
{
    QList<qsizetype> match(tokens.size(), -1);
    QList<qsizetype> stack; // open parentheses and CASEs
    auto isCase = [&](qsizetype i, QLatin1String w) {
        return tokens[i].kind == SqlToken::Word && isWordNamed(text.mid(tokens[i].pos, tokens[i].len), w);
    };
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SqlToken::Kind k = tokens[i].kind;
        if (k == SqlToken::LParen || isCase(i, QLatin1String("CASE"))) {
            stack.append(i);
            if (stack.size() > maxDepth)
                refuseSql(text, tokens[i].pos, Refusal::TooDeep, maxDepth);
        } else if (k == SqlToken::RParen) {
            while (!stack.isEmpty() && tokens[stack.last()].kind != SqlToken::LParen)
                stack.removeLast(); // a CASE without END: the server says so
            if (stack.isEmpty())
                refuseSql(text, tokens[i].pos, Refusal::UnbalancedParenthesis);
            const qsizetype open = stack.takeLast();
            match[open] = i;
            match[i] = open;
        } else if (isCase(i, QLatin1String("END")) && !stack.isEmpty() && tokens[stack.last()].kind == SqlToken::Word) {
            stack.removeLast();
        }
    }
    for (qsizetype open : std::as_const(stack)) {
        if (tokens[open].kind == SqlToken::LParen)
            refuseSql(text, tokens[open].pos, Refusal::UnbalancedParenthesis);
    }
    return match;
}

QString SqlTokenizer::standardLiteral(QStringView token)
{
    if (token.startsWith(u'\''))
        return token.toString();
    const bool qLiteral = token[0] == u'q' || token[0] == u'Q' || (token.size() > 1 && (token[1] == u'q' || token[1] == u'Q'));
    if (!qLiteral)
        return token.mid(1).toString(); // N'...'
    const qsizetype open = token.indexOf(u'\'') + 2; // past the delimiter
    const QStringView body = token.mid(open, token.size() - open - 2);
    QString literal;
    literal.reserve(body.size() + 2);
    literal += u'\'';
    for (QChar ch : body) {
        literal += ch;
        if (ch == u'\'')
            literal += u'\'';
    }
    literal += u'\'';
    return literal;
}

QString SqlTokenizer::parameterName(QStringView text, const SqlToken &token)
{
    return text.mid(token.pos + 1, token.len - 1).toString().toUpper();
}

} // namespace data
