#include "CommandBar.h"

#include "Form.h"

#include <widgets/ButtonAction.h>
#include <widgets/SpeedButton.h>
#include <widgets/ToolbarStrip.h>

#include <QAction>
#include <QMenu>

namespace framework {

CommandBar::CommandBar(Form *window, QWidget *stripParent, const QString &menuName,
                       std::initializer_list<CommandEntry> entries)
    : m_window(window)
    , m_strip(new widgets::ToolbarStrip(stripParent))
    , m_menu(new QMenu(window))
{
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
        if (!entry.item.isEmpty())
            action = m_window->addMenuSeparator(m_menu, entry.item);
        break;
    case CommandEntry::Command:
        action = m_window->addMenuItem(m_menu, entry.item, entry.shortcut, entry.handler);
        break;
    case CommandEntry::ButtonOnly:
        if (entry.handler)
            action = m_window->addCommand(entry.item, entry.handler);
        break;
    }
    if (entry.action)
        *entry.action = action;

    if (entry.kind == CommandEntry::Divider || entry.name.isEmpty())
        return;
    widgets::SpeedButton *button =
        m_strip->addButton(entry.name, {}, {}, m_window->style()->standardIcon(entry.glyph));
    if (action)
        widgets::ButtonAction::bind(button, action);
    if (entry.button)
        *entry.button = button;
}

} // namespace framework
