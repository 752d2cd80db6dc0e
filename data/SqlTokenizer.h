#pragma once

#include <QList>
#include <QStringView>

namespace data {

// One lexical token of an Oracle-dialect SQL text. Tokens cover the text
// without gaps, so concatenating them gives the text back byte for byte.
struct SqlToken {
    enum Kind : quint8 {
        Space,        // blanks, tabs and line breaks
        LineComment,  // -- up to (not including) the line break
        BlockComment, // /* ... */ (to the end of the text when unterminated)
        String,       // '...' with '' inside; also N'...' and q'[...]' (any q delimiter)
        QuotedIdent,  // "..." with "" inside
        Word,         // identifier or keyword (letters, digits, _ $ #)
        Number,       // 12, 0.5, 1e3
        Parameter,    // :NAME or :1 (name without the colon in the parameter helpers)
        OuterJoin,    // (+), blanks inside allowed
        LParen,
        RParen,
        Comma,
        Semicolon,
        Dot,
        Concat,       // ||
        Operator      // any other symbol: = <> <= >= != + - * / := => and the rest
    };
    Kind kind;
    qsizetype pos;
    qsizetype len;
};

class SqlTokenizer
{
public:
    // One pass over the text (unknown characters become operators). Throws
    // DatabaseError, naming the place, for a NUL character, an unterminated
    // literal, quoted name or comment, and text PostgreSQL would read in
    // another way than Oracle: E'', B'', X'', U&'' literals and names that
    // start with $ or #.
    static QList<SqlToken> tokenize(QStringView text);

    // For every LParen the index of its RParen and back. Throws DatabaseError
    // for an unbalanced parenthesis and for more than maxDepth levels of
    // parentheses and CASE ... END nested in one another.
    static QList<qsizetype> matchParentheses(QStringView text, const QList<SqlToken> &tokens, int maxDepth);

    // The text of a String token as a standard literal ('...' with '' inside),
    // whatever Oracle form it was written in.
    static QString standardLiteral(QStringView token);

    // The parameter name of a Parameter token, upper-cased, without the colon.
    static QString parameterName(QStringView text, const SqlToken &token);

    static bool isIdentifierChar(QChar c);
};

} // namespace data
