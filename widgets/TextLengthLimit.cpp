#include "TextLengthLimit.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace widgets {

TextLengthLimit::TextLengthLimit(QPlainTextEdit *box, int maxLength)
    : QObject(box)
    , m_box(box)
    , m_maxLength(maxLength)
{
    connect(box, &QPlainTextEdit::textChanged, this, &TextLengthLimit::enforce);
}

void TextLengthLimit::apply(QPlainTextEdit *box, int maxLength)
{
    auto *limit = box->findChild<TextLengthLimit *>(QString(), Qt::FindDirectChildrenOnly);
    if (limit)
        limit->m_maxLength = maxLength;
    else
        limit = new TextLengthLimit(box, maxLength);
    limit->enforce();
}

void TextLengthLimit::enforce()
{
    if (m_cutting)
        return;
    const QString text = m_box->toPlainText();
    const qsizetype excess = text.size() - m_maxLength;
    if (excess <= 0)
        return;
    m_cutting = true;
    // The characters just typed or pasted before the cursor go; the text
    // after the cursor stays. Without room before the cursor, the end goes.
    QTextCursor cursor = m_box->textCursor();
    const int at = cursor.position();
    if (at >= excess) {
        cursor.setPosition(at - static_cast<int>(excess));
        cursor.setPosition(at, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(m_maxLength);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    m_box->setTextCursor(cursor);
    m_cutting = false;
}

} // namespace widgets
