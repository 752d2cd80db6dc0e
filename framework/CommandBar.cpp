/*
 * Builds a window's toolbar strip and context menu from one list of entries. The static makers
 * fill in an entry, and the constructor passes the entries in order to add(), so the list order is
 * the order on the strip and in the menu. The window makes each action, which add() then binds to
 * its button. Pointers to the new actions and buttons are written back through the entry's out
 * pointers during construction, so their targets must exist by then.
 */
#include "CommandBar.h"

#include "Form.h"

#include <widgets/ButtonAction.h>
#include <widgets/SpeedButton.h>
#include <widgets/StandardIcon.h>
#include <widgets/ToolbarStrip.h>

#include <QAction>
#include <QMenu>

#include <utility>

namespace framework {

CommandEntry CommandEntry::command(const QString &button, QStyle::StandardPixmap glyph,
                                   widgets::SpeedButton **buttonOut, const QString &item,
                                   const QKeySequence &shortcut, QAction **actionOut, std::function<void()> handler)
{
    // The kind stays at its default, Command.
    CommandEntry entry;
    entry.name = button;
    entry.glyph = glyph;
    entry.button = buttonOut;
    entry.item = item;
    entry.shortcut = shortcut;
    entry.action = actionOut;
    entry.handler = std::move(handler);
    return entry;
}

CommandEntry CommandEntry::buttonOnly(const QString &button, QStyle::StandardPixmap glyph,
                                      widgets::SpeedButton **buttonOut, const QString &item,
                                      std::function<void()> handler)
{
    // No shortcut and no out pointer for the action: the caller gets back only the button.
    CommandEntry entry = command(button, glyph, buttonOut, item, {}, nullptr, std::move(handler));
    entry.kind = ButtonOnly;
    return entry;
}

CommandEntry CommandEntry::divider(const QString &name, const QString &item, QAction **actionOut)
{
    CommandEntry entry;
    entry.kind = Divider;
    entry.name = name;
    entry.item = item;
    entry.action = actionOut;
    return entry;
}

CommandBar::CommandBar(Form *window, QWidget *stripParent, const QString &menuName,
                       std::initializer_list<CommandEntry> entries)
    : m_window(window)
    , m_strip(new widgets::ToolbarStrip(stripParent))
    , m_menu(new QMenu(window))
{
    // The menu belongs to the window and the strip to stripParent, so this object deletes neither.
    m_menu->setObjectName(menuName);
    m_strip->addSeparator(QStringLiteral("Template_Separator1"), widgets::ToolbarStrip::SeparatorKind::Gap);
    for (const CommandEntry &entry : entries)
        add(entry);
    window->setPopupMenu(m_menu);
}

void CommandBar::add(const CommandEntry &entry)
{
    QAction *action = nullptr;
    switch (entry.kind) {
    case CommandEntry::Divider:
        m_strip->addSeparator(entry.name, widgets::ToolbarStrip::SeparatorKind::Divider);
        // Without an item name the line appears on the strip only, and the caller's action pointer
        // is set to null below.
        if (!entry.item.isEmpty())
            action = m_window->addMenuSeparator(m_menu, entry.item);
        break;
    case CommandEntry::Command:
        action = m_window->addMenuItem(m_menu, entry.item, entry.shortcut, entry.handler);
        break;
    case CommandEntry::ButtonOnly:
        // Without a handler the action stays null, and the button is made but bound to nothing.
        if (entry.handler)
            action = m_window->addCommand(entry.item, entry.handler);
        break;
    }
    if (entry.action)
        *entry.action = action;

    // A divider has already used its name for the strip separator, so it must not go on to make a
    // button. A command without a name ends here as a menu item only.
    if (entry.kind == CommandEntry::Divider || entry.name.isEmpty())
        return;
    widgets::SpeedButton *button =
        m_strip->addButton(entry.name, {}, {}, widgets::standardIcon(m_window, entry.glyph));
    if (action)
        widgets::ButtonAction::bind(button, action);
    if (entry.button)
        *entry.button = button;
}

} // namespace framework
