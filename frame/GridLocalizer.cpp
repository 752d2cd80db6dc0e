/*
 * Reads translated grid texts from an INI-like file and hands them out by id. The load gathers the
 * sections in file order and replaces the members only at the end, so a failed load keeps the
 * earlier texts.
 */
#include "GridLocalizer.h"

#include <QFile>
#include <QList>

namespace frame {

bool GridLocalizer::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    struct Section
    {
        QString name;
        QHash<QString, QString> texts;
    };
    QList<Section> sections;
    const QString content = QString::fromUtf8(file.readAll());
    for (QString line : content.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        // A repeated section name starts another section, since position and not name selects the
        // language.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections.append({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines without "=", with nothing before it, or ahead of the first section.
        if (eq <= 0 || sections.isEmpty())
            continue;
        // The last of several equal ids wins. Spaces after "=" stay in the text: "Id = Sim" gives
        // "Id" and " Sim".
        sections.last().texts.insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    if (sections.size() < 2)
        return false;

    m_language = sections.at(1).name;
    m_texts = sections.at(1).texts;
    m_active = true;
    return true;
}

QString GridLocalizer::text(const QString &id, const QString &builtIn) const
{
    if (!m_active)
        return builtIn;
    return m_texts.value(id, builtIn);
}

} // namespace frame
