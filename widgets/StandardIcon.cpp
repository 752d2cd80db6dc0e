/*
 * Looks icons up in one process-wide table and asks the style on a miss. The clean-up routine is
 * registered while the table holds icons: the insertion into an empty table adds it, and clearing
 * removes it.
 */
#include "StandardIcon.h"

#include <QCoreApplication>
#include <QHash>
#include <QWidget>

namespace widgets {

namespace {

using Key = std::pair<QString, int>; // the style's name, the icon

QHash<Key, QIcon> &kept()
{
    static QHash<Key, QIcon> icons;
    return icons;
}

} // namespace

QIcon standardIcon(const QWidget *widget, QStyle::StandardPixmap which)
{
    QStyle *style = widget->style();
    // Keyed by the style's name, so widgets whose styles share a name share one icon.
    const Key key{style->name(), int(which)};
    QHash<Key, QIcon> &icons = kept();
    if (const auto found = icons.constFind(key); found != icons.cend())
        return *found;
    if (icons.isEmpty())
        qAddPostRoutine(&forgetStandardIcons); // no pixmap outlives the application
    return icons.insert(key, style->standardIcon(which, nullptr, widget)).value();
}

void forgetStandardIcons()
{
    if (kept().isEmpty())
        return;
    kept().clear();
    qRemovePostRoutine(&forgetStandardIcons);
}

} // namespace widgets
