#pragma once

#include <QHash>
#include <QString>

namespace frame {

// Texts of the grid controls (menus, footers, "no data" captions) in the
// user's language, from the optional translation file beside the host
// program. Without the file every grid keeps its built-in texts.
//
// File format: INI-like sections, one per language, in the order the file
// lists them; each line "TextId=translation". The second section is used.
class GridLocalizer
{
public:
    static QString fileName() { return QStringLiteral("traducaogrid.ini"); }

    // Returns false (and changes nothing) when the file does not exist or has
    // fewer than two languages.
    bool load(const QString &path);

    bool isActive() const { return m_active; }
    QString languageName() const { return m_language; }
    QString text(const QString &id, const QString &builtIn) const;

private:
    bool m_active = false;
    QString m_language;
    QHash<QString, QString> m_texts;
};

} // namespace frame
