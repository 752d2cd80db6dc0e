#pragma once

#include <QObject>

class QPlainTextEdit;

namespace widgets {

// Keeps a multi-line text box within a number of characters (what its
// column holds), as a single-line box's maximum length does: typing stops at
// the limit and a pasted text is cut there. Owned by the box.
class TextLengthLimit : public QObject
{
    Q_OBJECT
public:
    static void apply(QPlainTextEdit *box, int maxLength);

    int maxLength() const { return m_maxLength; }

private:
    TextLengthLimit(QPlainTextEdit *box, int maxLength);
    void enforce();

    QPlainTextEdit *m_box;
    int m_maxLength;
    bool m_cutting = false;
};

} // namespace widgets
