#pragma once

#include <QString>
#include <QStringView>

namespace data {

// The PostgreSQL text being written by the translation. A line comment only
// ends at a line break, so whatever is written after one starts on a new
// line: text moved behind a comment is never swallowed by it.
class SqlText
{
public:
    SqlText &operator+=(QStringView s)
    {
        if (s.isEmpty())
            return *this;
        if (m_needsBreak && s[0] != u'\n' && s[0] != u'\r')
            m_text += u'\n';
        m_needsBreak = false;
        m_text += s;
        return *this;
    }
    SqlText &operator+=(const QString &s) { return *this += QStringView(s); }
    SqlText &operator+=(QLatin1String s) { return *this += QString(s); }
    SqlText &operator+=(QChar c) { return *this += QStringView(&c, 1); }
    SqlText &operator+=(const SqlText &other)
    {
        *this += other.m_text;
        m_needsBreak = other.m_needsBreak;
        return *this;
    }

    // Text that ends with a line comment (the comment itself, or a verbatim
    // stretch of the source whose last token is one).
    void appendEndingInLineComment(QStringView s)
    {
        *this += s;
        m_needsBreak = true;
    }

    QChar lastChar() const { return m_text.isEmpty() ? QChar() : m_text.back(); }
    void reserve(qsizetype n) { m_text.reserve(n); }
    const QString &text() const { return m_text; }

private:
    QString m_text;
    bool m_needsBreak = false;
};

} // namespace data
