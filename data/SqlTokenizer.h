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
        String,       // '...' with '' inside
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
    // One pass over the text; never fails (unknown characters become operators).
    static QList<SqlToken> tokenize(QStringView text);

    // For every LParen the index of its RParen and back; -1 when unbalanced.
    static QList<qsizetype> matchParentheses(const QList<SqlToken> &tokens);

    // The parameter name of a Parameter token, upper-cased, without the colon.
    static QString parameterName(QStringView text, const SqlToken &token);

    static bool isIdentifierChar(QChar c);
};

} // namespace data
