/*
 * Ties the letter of an order's situation to its text, filter caption, filter parameter and colour
 * through one table. The lookups search that table by code, and a code without a row gives an
 * empty text or an invalid colour. The order of the rows is also the order that listed() returns,
 * so moving a row moves its filter box.
 */
#include "Situation.h"

#include <QCoreApplication>

namespace core {

namespace {

// One row for each situation that has a filter box; Unknown and Unlisted have none.
struct Entry
{
    Situation::Code code;
    // The list statement's text, translated in context "DataTexts" as the
    // screens translate the words of their rows.
    const char *text;
    // The filter box's caption, translated in the list's context.
    const char *caption;
    const char *parameter;
    QColor colour;
};

// In the order of the list's filter boxes.
const Entry entries[] = {
    {Situation::Pending, QT_TRANSLATE_NOOP("DataTexts", "Pendente"),
     QT_TRANSLATE_NOOP("transfer::TF_OrdemTransferencia", "Pendente"), "PENDENTE", QColor()},
    {Situation::Released, QT_TRANSLATE_NOOP("DataTexts", "Liberado Expedição"),
     QT_TRANSLATE_NOOP("transfer::TF_OrdemTransferencia", "Liberado Expedição"), "LIBERADO_EXPEDICAO",
     QColor(0, 128, 128)},
    {Situation::Shipped, QT_TRANSLATE_NOOP("DataTexts", "Expedido"),
     QT_TRANSLATE_NOOP("transfer::TF_OrdemTransferencia", "Expedido"), "EXPEDIDO", QColor(0, 128, 0)},
    {Situation::InTransit, QT_TRANSLATE_NOOP("DataTexts", "Em Trânsito"),
     QT_TRANSLATE_NOOP("transfer::TF_OrdemTransferencia", "Em Transito"), "EM_TRANSITO", QColor(128, 0, 128)},
    {Situation::Received, QT_TRANSLATE_NOOP("DataTexts", "Recepcionado"),
     QT_TRANSLATE_NOOP("transfer::TF_OrdemTransferencia", "Recepcionado"), "RECEPCIONADO", QColor(255, 0, 255)},
    {Situation::Closed, QT_TRANSLATE_NOOP("DataTexts", "Fechado"),
     QT_TRANSLATE_NOOP("transfer::TF_OrdemTransferencia", "Fechado"), "FECHADO", QColor(0, 0, 255)},
    {Situation::Cancelled, QT_TRANSLATE_NOOP("DataTexts", "Cancelado"),
     QT_TRANSLATE_NOOP("transfer::TF_OrdemTransferencia", "Cancelado"), "CANCELADO", QColor(255, 0, 0)},
};

// Points into the static table, so the result stays valid; it is null for a code without a row,
// which callers must test.
const Entry *entryOf(Situation::Code code)
{
    for (const Entry &e : entries)
        if (e.code == code)
            return &e;
    return nullptr;
}

} // namespace

Situation Situation::of(const QString &letter)
{
    if (letter.size() != 1)
        return Unknown;
    // The cast accepts any character, even one that is no enumerator, so the next line must filter
    // it: 'X' has no row and becomes Unknown, as does a lower-case 'p', while 'D' passes by name
    // because it has no row either.
    const auto code = static_cast<Code>(letter.at(0).unicode());
    return code == Unlisted || entryOf(code) ? Situation(code) : Situation(Unknown);
}

const QList<Situation> &Situation::listed()
{
    // Built from the table on the first call and shared by later ones, which is why a reference
    // can be returned.
    static const QList<Situation> all = [] {
        QList<Situation> list;
        for (const Entry &e : entries)
            list << e.code;
        return list;
    }();
    return all;
}

QString Situation::storedText() const
{
    const Entry *e = entryOf(m_code);
    return e ? QString::fromUtf8(e->text) : QString();
}

QString Situation::filterCaption() const
{
    const Entry *e = entryOf(m_code);
    // Translated on each call and not stored, so the caption follows the translators installed at
    // that moment.
    return e ? QCoreApplication::translate("transfer::TF_OrdemTransferencia", e->caption) : QString();
}

QString Situation::filterParameter() const
{
    const Entry *e = entryOf(m_code);
    return e ? QString::fromLatin1(e->parameter) : QString();
}

QColor Situation::colour() const
{
    const Entry *e = entryOf(m_code);
    return e ? e->colour : QColor();
}

bool Situation::allowsRelease(bool slaughterOperation) const
{
    // The slaughter flag counts for a shipped order alone; the default also turns away Unknown and
    // Unlisted.
    switch (m_code) {
    case Pending:
    case Released:
        return true;
    case Shipped:
        return slaughterOperation;
    default:
        return false;
    }
}

} // namespace core
