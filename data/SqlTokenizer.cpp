/*
 * Cuts SQL text into tokens and pairs up its parentheses. tokenize() refuses NUL characters, then
 * asks Scanner for the token at each offset and moves on by that token's length. Scanner chooses
 * the kind from one or two characters and leaves the end to a helper per kind; text it cannot
 * accept leaves through refuseSql(), which throws. Tokens hold offsets only, so matchParentheses()
 * and parameterName() must be given the same text that was tokenized.
 */
#include "SqlTokenizer.h"

#include "SqlRefusal.h"

namespace data {

bool SqlTokenizer::isIdentifierChar(QChar c)
{
    // Letters and digits are meant in the Unicode sense, so accented names stay one word.
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool isDigit(QChar c)
{
    // ASCII digits only: any other Unicode digit starts a word, not a number.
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

// The steps of reading one token at a position of the text.
class Scanner
{
public:
    explicit Scanner(QStringView text) : s(text), n(text.size()) {}

    // The order of the tests matters. Comments come before operators, or "--" would be read as two
    // minus signs, and digits come before words because a digit is also an identifier character.
    // Each branch yields a length of at least 1, which tokenize() needs to move forward.
    SqlToken token(qsizetype i) const
    {
        const QChar c = s[i];
        // At the end of the text d is the null character, which matches none of the two-character
        // tests.
        const QChar d = i + 1 < n ? s[i + 1] : QChar();
        if (isSpace(c))
            return {SqlToken::Space, i, spaceEnd(i) - i};
        if (c == u'-' && d == u'-')
            return {SqlToken::LineComment, i, lineCommentEnd(i) - i};
        if (c == u'/' && d == u'*')
            return {SqlToken::BlockComment, i, blockCommentEnd(i) - i};
        if (c == u'\'' || c == u'"')
            return {c == u'\'' ? SqlToken::String : SqlToken::QuotedIdent, i, quotedEnd(i, i) - i};
        // A colon with no identifier character behind it, as in ":=", falls through to the
        // operators.
        if (c == u':' && i + 1 < n && SqlTokenizer::isIdentifierChar(d))
            return {SqlToken::Parameter, i, identifierEnd(i + 1) - i};
        if (isDigit(c))
            return {SqlToken::Number, i, numberEnd(i) - i};
        if (SqlTokenizer::isIdentifierChar(c))
            return word(i);
        if (c == u'(')
            return parenthesis(i);
        if (c == u'|' && d == u'|')
            return {SqlToken::Concat, i, 2};
        return {singleCharKind(c), i, c == u')' || c == u',' || c == u';' || c == u'.' ? 1 : operatorEnd(i) - i};
    }

private:
    qsizetype spaceEnd(qsizetype i) const
    {
        while (i < n && isSpace(s[i]))
            ++i;
        return i;
    }

    qsizetype lineCommentEnd(qsizetype i) const
    {
        while (i < n && s[i] != u'\n' && s[i] != u'\r')
            ++i;
        return i;
    }

    // Oracle's comments do not nest: the first */ ends it
    qsizetype blockCommentEnd(qsizetype start) const
    {
        qsizetype i = start + 2;
        while (i < n && !(s[i] == u'*' && i + 1 < n && s[i + 1] == u'/'))
            ++i;
        if (i >= n)
            refuseSql(s, start, Refusal::UnterminatedComment);
        return i + 2;
    }

    // End of the '...' or "..." that opens at quote (a doubled quote inside
    // stays inside); the token begins at start.
    qsizetype quotedEnd(qsizetype start, qsizetype quote) const
    {
        // In 'it''s' the pair at offsets 3 and 4 is skipped as one, and the quote at offset 6 ends
        // the token, giving a length of 7.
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
    }

    qsizetype identifierEnd(qsizetype i) const
    {
        while (i < n && SqlTokenizer::isIdentifierChar(s[i]))
            ++i;
        return i;
    }

    qsizetype digitsEnd(qsizetype i) const
    {
        while (i < n && isDigit(s[i]))
            ++i;
        return i;
    }

    // 12, 0.5, 1e3, 1.5E-2
    qsizetype numberEnd(qsizetype i) const
    {
        i = digitsEnd(i);
        // The point belongs to the number only when a digit follows: "1.x" gives Number, Dot,
        // Word.
        if (i + 1 < n && s[i] == u'.' && isDigit(s[i + 1]))
            i = digitsEnd(i + 1);
        // An exponent counts only if it has digits. "1e3" is one number, while "1e" gives the
        // number 1 and the word e, because i moves only after a digit is seen.
        if (i < n && (s[i] == u'e' || s[i] == u'E')) {
            qsizetype j = i + 1;
            if (j < n && (s[j] == u'+' || s[j] == u'-'))
                ++j;
            if (j < n && isDigit(s[j]))
                i = digitsEnd(j);
        }
        return i;
    }

    // A name, or the prefix of a literal: q'[...]', N'...'; PostgreSQL's own
    // prefixes (E'', B'', X'', U&'') are refused.
    SqlToken word(qsizetype start) const
    {
        if (s[start] == u'$' || s[start] == u'#')
            refuseSql(s, start, Refusal::ForeignCharacter);
        const qsizetype i = identifierEnd(start);
        const QStringView word = s.mid(start, i - start);
        // A prefix counts only when the quote touches it; q followed by a blank and a quote is a
        // word, a space and a string.
        const bool quoteFollows = i < n && s[i] == u'\'';
        if (quoteFollows && (isWordNamed(word, QLatin1String("q")) || isWordNamed(word, QLatin1String("nq"))))
            return {SqlToken::String, start, quoteDelimitedEnd(start, i) - start};
        if (quoteFollows && isWordNamed(word, QLatin1String("n")))
            return {SqlToken::String, start, quotedEnd(start, i) - start};
        const bool foreignPrefix = isWordNamed(word, QLatin1String("e")) || isWordNamed(word, QLatin1String("b"))
            || isWordNamed(word, QLatin1String("x")) || isWordNamed(word, QLatin1String("u"));
        // The ampersand must itself be followed by a quote, so an ordinary name such as u or x
        // before an operator is still a word.
        if (foreignPrefix && i < n && (s[i] == u'\'' || (s[i] == u'&' && i + 1 < n && (s[i + 1] == u'\'' || s[i + 1] == u'"'))))
            refuseSql(s, start, Refusal::ForeignLiteral);
        return {SqlToken::Word, start, i - start};
    }

    // q'<delimiter>...<closing delimiter>', the quote at quote
    qsizetype quoteDelimitedEnd(qsizetype start, qsizetype quote) const
    {
        if (quote + 1 >= n || isSpace(s[quote + 1]))
            refuseSql(s, start, Refusal::UnterminatedString);
        const QChar close = closingQuoteDelimiter(s[quote + 1]);
        qsizetype i = quote + 2;
        // A quote inside the body ends nothing unless the closing delimiter stands right before
        // it. In q'[it's]' the scan passes the quote at offset 5 and stops at the bracket at 7, so
        // the token is 9 long.
        while (i < n && !(s[i] == close && i + 1 < n && s[i + 1] == u'\''))
            ++i;
        if (i >= n)
            refuseSql(s, start, Refusal::UnterminatedString);
        return i + 2;
    }

    // "(+)" with optional blanks inside is Oracle's outer-join mark
    SqlToken parenthesis(qsizetype start) const
    {
        auto blanksEnd = [this](qsizetype j) {
            while (j < n && (s[j] == u' ' || s[j] == u'\t'))
                ++j;
            return j;
        };
        // When the look-ahead fails, only the parenthesis is consumed and the blanks and plus sign
        // are read again as tokens of their own.
        qsizetype j = blanksEnd(start + 1);
        if (j < n && s[j] == u'+') {
            j = blanksEnd(j + 1);
            if (j < n && s[j] == u')')
                return {SqlToken::OuterJoin, start, j + 1 - start};
        }
        return {SqlToken::LParen, start, 1};
    }

    static SqlToken::Kind singleCharKind(QChar c)
    {
        switch (c.unicode()) {
        case u')': return SqlToken::RParen;
        case u',': return SqlToken::Comma;
        case u';': return SqlToken::Semicolon;
        case u'.': return SqlToken::Dot;
        default: return SqlToken::Operator;
        }
    }

    // <> <= >= != ^= := => or any one other character
    qsizetype operatorEnd(qsizetype start) const
    {
        if (start + 1 >= n)
            return start + 1;
        const QChar c = s[start], d = s[start + 1];
        const bool twoChar = (c == u'<' && (d == u'>' || d == u'=')) || (c == u'>' && d == u'=')
            || (c == u'!' && d == u'=') || (c == u'^' && d == u'=') || (c == u':' && d == u'=') || (c == u'=' && d == u'>');
        // Taking one character by default leaves the next one free to start a token: in "=--x" the
        // comment is still seen after the equals sign.
        return start + (twoChar ? 2 : 1);
    }

    // A view, not a copy: the text must outlive the scanner.
    QStringView s;
    qsizetype n;
};

} // namespace

QList<SqlToken> SqlTokenizer::tokenize(QStringView s)
{
    if (const qsizetype nul = s.indexOf(QChar(u'\0')); nul >= 0)
        refuseSql(s, nul, Refusal::NulCharacter);
    const Scanner scanner(s);
    QList<SqlToken> out;
    out.reserve(s.size() / 3 + 4);
    for (qsizetype i = 0; i < s.size(); i += out.last().len)
        out.append(scanner.token(i));
    return out;
}

QList<qsizetype> SqlTokenizer::matchParentheses(QStringView text, const QList<SqlToken> &tokens, int maxDepth)
{
    // Tokens that are not parentheses keep -1, CASE and END among them.
    QList<qsizetype> match(tokens.size(), -1);
    QList<qsizetype> stack; // open parentheses and CASEs
    auto isCase = [&](qsizetype i, QLatin1String w) {
        return tokens[i].kind == SqlToken::Word && isWordNamed(text.mid(tokens[i].pos, tokens[i].len), w);
    };
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SqlToken::Kind k = tokens[i].kind;
        if (k == SqlToken::LParen || isCase(i, QLatin1String("CASE"))) {
            stack.append(i);
            // Tested after the push, so with maxDepth 2 the third open level is the one refused.
            if (stack.size() > maxDepth)
                refuseSql(text, tokens[i].pos, Refusal::TooDeep, maxDepth);
        } else if (k == SqlToken::RParen) {
            // In "(CASE)" the stack holds the parenthesis and the CASE; the CASE is dropped so
            // that offsets 0 and 2 of the token list pair up.
            while (!stack.isEmpty() && tokens[stack.last()].kind != SqlToken::LParen)
                stack.removeLast(); // a CASE without END: the server says so
            if (stack.isEmpty())
                refuseSql(text, tokens[i].pos, Refusal::UnbalancedParenthesis);
            const qsizetype open = stack.takeLast();
            match[open] = i;
            match[i] = open;
        } else if (isCase(i, QLatin1String("END")) && !stack.isEmpty() && tokens[stack.last()].kind == SqlToken::Word) {
            // The stack holds only parentheses and CASEs, so a Word on top is a CASE. An END
            // directly inside a parenthesis closes nothing.
            stack.removeLast();
        }
    }
    // What is left is unclosed. A CASE is let through here as well, and the outermost open
    // parenthesis is the one reported.
    for (qsizetype open : std::as_const(stack)) {
        if (tokens[open].kind == SqlToken::LParen)
            refuseSql(text, tokens[open].pos, Refusal::UnbalancedParenthesis);
    }
    return match;
}

// Expects a whole String token as tokenize() returns it, since the offsets below rely on its
// closing characters being there.
QString SqlTokenizer::standardLiteral(QStringView token)
{
    if (token.startsWith(u'\''))
        return token.toString();
    // The second character is looked at for the nq form; in a plain N literal it is the quote.
    const bool qLiteral = token[0] == u'q' || token[0] == u'Q' || (token.size() > 1 && (token[1] == u'q' || token[1] == u'Q'));
    if (!qLiteral)
        return token.mid(1).toString(); // N'...'
    // For q'[it's]' the quote is at 1, so the body starts at 3 and has 9 - 3 - 2 = 4 characters;
    // doubling its quote gives 'it''s'.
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
