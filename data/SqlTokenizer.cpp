#include "SqlTokenizer.h"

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

} // namespace

QList<SqlToken> SqlTokenizer::tokenize(QStringView s)
{
    QList<SqlToken> out;
    out.reserve(s.size() / 3 + 4);
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto push = [&out](SqlToken::Kind k, qsizetype from, qsizetype to) {
        out.append(SqlToken{k, from, to - from});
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
            i += 2;
            while (i < n && !(s[i] == u'*' && i + 1 < n && s[i + 1] == u'/'))
                ++i;
            i = i < n ? i + 2 : n;
            push(SqlToken::BlockComment, start, i);
        } else if (c == u'\'' || c == u'"') {
            ++i;
            while (i < n) {
                if (s[i] == c) {
                    if (i + 1 < n && s[i + 1] == c) {
                        i += 2; // doubled quote inside
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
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
            while (i < n && isIdentifierChar(s[i]))
                ++i;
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
                    || (c == u'!' && d == u'=') || (c == u':' && d == u'=') || (c == u'=' && d == u'>');
                if (twoChar)
                    ++i;
            }
            push(SqlToken::Operator, start, i);
        }
    }
    return out;
}

QList<qsizetype> SqlTokenizer::matchParentheses(const QList<SqlToken> &tokens)
{
    QList<qsizetype> match(tokens.size(), -1);
    QList<qsizetype> stack;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == SqlToken::LParen) {
            stack.append(i);
        } else if (tokens[i].kind == SqlToken::RParen && !stack.isEmpty()) {
            const qsizetype open = stack.takeLast();
            match[open] = i;
            match[i] = open;
        }
    }
    return match;
}

QString SqlTokenizer::parameterName(QStringView text, const SqlToken &token)
{
    return text.mid(token.pos + 1, token.len - 1).toString().toUpper();
}

} // namespace data
