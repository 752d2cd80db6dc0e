#pragma once

#include <QKeySequence>
#include <QString>
#include <QStyle>

#include <functional>
#include <initializer_list>

class QAction;
class QMenu;
class QWidget;

namespace widgets {
class SpeedButton;
class ToolbarStrip;
}

namespace framework {

class Form;

// One place of a base window's toolbar and context menu, in toolbar order.
struct CommandEntry
{
    enum Kind {
        Command,    // a menu item and, when named, the toolbar button that shows it
        ButtonOnly, // a toolbar button and its action, in no menu
        Divider,    // a line on the strip; a menu separator when item is named
    };

    Kind kind = Command;
    QString name; // the button or the separator on the strip; empty: none
    QStyle::StandardPixmap glyph = QStyle::SP_CustomBase;
    widgets::SpeedButton **button = nullptr;
    QString item; // the action: a menu item (or separator) unless ButtonOnly
    QKeySequence shortcut;
    QAction **action = nullptr;
    // What the command runs; a button without one has no action.
    std::function<void()> handler;

    // A menu item, shown by the toolbar button named button (none when empty).
    static CommandEntry command(const QString &button, QStyle::StandardPixmap glyph, widgets::SpeedButton **buttonOut,
                                const QString &item, const QKeySequence &shortcut, QAction **actionOut,
                                std::function<void()> handler);
    // A toolbar button with an action of its own, named item, in no menu;
    // without a handler the button has no action.
    static CommandEntry buttonOnly(const QString &button, QStyle::StandardPixmap glyph,
                                   widgets::SpeedButton **buttonOut, const QString &item = {},
                                   std::function<void()> handler = {});
    // A divider on the strip and the menu separator named item.
    static CommandEntry divider(const QString &name, const QString &item, QAction **actionOut);
};

// The toolbar strip and context menu of a base window, made from one list
// after the strip's leading gap "Template_Separator1": each command is one
// action (its state, shortcut and handler) that its button shows
// (widgets::ButtonAction). The menu becomes the window's context menu, its
// items' shortcuts acting anywhere in the window.
class CommandBar
{
public:
    CommandBar(Form *window, QWidget *stripParent, const QString &menuName,
               std::initializer_list<CommandEntry> entries);

    widgets::ToolbarStrip *strip() const { return m_strip; }
    QMenu *menu() const { return m_menu; }

private:
    void add(const CommandEntry &entry);

    Form *m_window;
    widgets::ToolbarStrip *m_strip;
    QMenu *m_menu;
};

} // namespace framework
