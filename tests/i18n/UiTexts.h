#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// The texts a window shows to a user, read from its widgets, and the
// module's translation catalogue, for telling Portuguese left in a window.
namespace uitexts {

struct Text
{
    QString text;
    bool data = false; // a value read from the database, not a caption
};

// Keyed by where the text is ("F_OrdemTransferencia/B_Novo:text"), so that
// two readings of one window in two languages can be compared.
using Snapshot = QMap<QString, Text>;

// Window title, captions, hints, menu entries, group and tab titles, the
// items of fixed drop-down lists, grid column and band titles, and the
// values of data-bound texts and grid cells (marked as data).
Snapshot read(QWidget *window);

// The texts of a catalogue file ("ot_es.ts"): its Portuguese sources and
// its translations, with their accelerator marks removed.
struct Catalogue
{
    QSet<QString> sources;
    QSet<QString> translations;
    QSet<QString> untranslated; // sources whose translation is empty or unfinished
};
Catalogue load(const QString &fileName);

// A caption as a user reads it: without the accelerator mark.
QString plain(const QString &text);

// Words written with a letter only Portuguese uses here (ã, õ, ç, â, ê, ô).
QStringList portugueseWords(const QString &text);

// What in a window read in another language is still Portuguese: a text
// that is a Portuguese source of the catalogue but no translation of that
// language; a word with a Portuguese letter that is no allowed word; and a
// caption that did not change from the Portuguese reading although the
// catalogue has no such text in that language.
QStringList portugueseLeft(const Snapshot &portuguese, const Snapshot &other, const Catalogue &catalogue,
                           const QSet<QString> &allowedWords);

} // namespace uitexts
