#pragma once

#include <QChar>
#include <QColor>
#include <QList>
#include <QString>

namespace core {

// The situation of a transfer order, as the letter of its SITUACAO column,
// and what follows from it on the screens: the text the list shows, the
// caption and parameter of its filter box, the colour of its rows, and what
// the editor allows.
class Situation
{
public:
    enum Code : char16_t {
        Unknown = 0,
        Pending = u'P',
        Released = u'L', // released to shipping
        Shipped = u'E',
        InTransit = u'T',
        Received = u'R',
        Closed = u'F',
        Cancelled = u'C',
        // A further letter the server may hold: no text, no filter box (so
        // the list never shows it), and the editor shows it read-only.
        Unlisted = u'D',
    };

    constexpr Situation(Code code = Unknown) : m_code(code) {}
    // The situation of a SITUACAO value; Unknown for any other text.
    static Situation of(const QString &letter);
    // The situations the list filters by, in the order of its filter boxes.
    static const QList<Situation> &listed();

    QChar letter() const { return QChar(m_code); }
    bool operator==(const Situation &other) const = default;

    // The text of the list's DESCRICAO_SITUACAO column, as the statements
    // write it; the list and the editor show it in the user's language
    // (widgets::DataTexts, context "DataTexts").
    QString storedText() const;
    // The caption of its filter box in the user's language.
    QString filterCaption() const;
    // The flag parameter of the list's statement that selects it.
    QString filterParameter() const;
    // The text colour of its rows and filter box; invalid for the ordinary
    // text colour (pending) and for a situation without a filter box.
    QColor colour() const;

    // The editor: only a pending order has an editable header and items; a
    // known situation other than pending locks them, an unknown one changes
    // nothing.
    bool isKnown() const { return m_code != Unknown; }
    // It has a filter box on the list (every known situation but Unlisted).
    bool isListed() const { return isKnown() && m_code != Unlisted; }
    bool isEditable() const { return m_code == Pending; }
    // The release (or its undo) is offered for a pending or released order,
    // and for a shipped one whose operation carries a slaughter date.
    bool allowsRelease(bool slaughterOperation) const;
    // The list: only a pending order is deleted, a cancelled one is not
    // cancelled again.
    bool canBeDeleted() const { return m_code == Pending; }
    bool canBeCancelled() const { return m_code != Cancelled; }

private:
    Code m_code;
};

} // namespace core
