/*
 * Ties a button to an action through a small link object that is the button's child, so it lives
 * as long as the button and of() can find it there.
 */
#include "ButtonAction.h"

#include <QAbstractButton>
#include <QAction>

namespace widgets {

ButtonAction::ButtonAction(QAbstractButton *button, QAction *action)
    : QObject(button)
    , m_action(action)
{
    button->setEnabled(action->isEnabled());
    if (button->isHidden() == action->isVisible())
        button->setVisible(action->isVisible());
    connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
    connect(action, &QAction::visibleChanged, button, [button, action] { button->setVisible(action->isVisible()); });
    // Emits the signal itself because trigger() does nothing on a disabled action; a checkable
    // action is therefore not toggled.
    connect(button, &QAbstractButton::clicked, this, [this] {
        if (m_action)
            emit m_action->triggered(m_action->isChecked());
    });
}

void ButtonAction::bind(QAbstractButton *button, QAction *action)
{
    Q_ASSERT(!of(button));
    new ButtonAction(button, action);
}

QAction *ButtonAction::of(const QAbstractButton *button)
{
    const auto *link = button->findChild<ButtonAction *>(QString(), Qt::FindDirectChildrenOnly);
    return link ? link->m_action.data() : nullptr;
}

} // namespace widgets
