/*
 * Connects Qt's window events to the virtual handlers that derived windows override, and builds
 * the actions, menus and click bindings those windows use. Handlers given to addCommand,
 * addMenuItem and bindClick are wrapped in ErrorRouting::guard, as are FormShow, FormActivate and
 * FormClose. On a new display the window is centred, then its size is fixed if asked, and FormShow
 * runs last. Actions made here are children of the form and are deleted with it.
 */
#include "Form.h"

#include <widgets/DataControl.h>
#include <widgets/ErrorRouting.h>
#include <widgets/GridExport.h>

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>

namespace framework {

// The callback calls FormKeyPress through this when a key arrives, so a derived window's override
// is the one that runs.
Form::Form(QWidget *parent)
    : QDialog(parent)
    , m_keys(new KeyPreview(this, [this](QChar &Key) { FormKeyPress(Key); }))
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, widgets::DataControl::buttonFaceColor());
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (m_popupMenu)
            m_popupMenu->popup(mapToGlobal(pos));
    });
}

Form::~Form() = default;

void Form::performClick(QAbstractButton *button)
{
    // Emits the signal itself because QAbstractButton::click() does nothing on a disabled button.
    // The button's checked state is passed on unchanged.
    if (button)
        emit button->clicked(button->isChecked());
}

void Form::assignPopupMenu(QWidget *control, QMenu *menu)
{
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Several controls can share one menu, and a repeated call for the same control does not
        // add the action twice.
        if (!control->actions().contains(action))
            control->addAction(action);
    }
    widgets::GridExport::addToMenu(control, menu);
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QPointer<QMenu> guarded(menu);
    // The menu is the connection's context object, so deleting the menu also ends the connection.
    connect(control, &QWidget::customContextMenuRequested, menu, [control, guarded](const QPoint &pos) {
        if (guarded)
            guarded->popup(control->mapToGlobal(pos));
    });
}

QAction *Form::addMenuItem(QMenu *menu, const QString &objectName, const QKeySequence &shortcut,
                           std::function<void()> handler)
{
    QAction *action = addCommand(objectName, std::move(handler));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    menu->addAction(action);
    // A shortcut of this context acts only within widgets that hold the action; being in the menu
    // alone would not make it work across the window.
    addAction(action);
    return action;
}

QAction *Form::addCommand(const QString &objectName, std::function<void()> handler)
{
    auto *action = new QAction(this);
    action->setObjectName(objectName);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] {
        widgets::ErrorRouting::guard(handler);
    });
    return action;
}

QAction *Form::addMenuSeparator(QMenu *menu, const QString &objectName)
{
    auto *action = new QAction(this);
    action->setObjectName(objectName);
    action->setSeparator(true);
    menu->addAction(action);
    return action;
}

void Form::bindClick(QAbstractButton *button, std::function<void()> handler)
{
    // performClick emits this same signal, so a handler bound here runs for it too.
    connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] {
        widgets::ErrorRouting::guard(handler);
    });
}

void Form::centreOnScreen()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame, not the client area, is centred, since move() places the frame's corner. An
    // 800x600 frame on an available area of 1920x1040 at the origin goes to (560, 220).
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(frame.topLeft());
}

void Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // restored from the task bar: not a new display
    centreOnScreen();
    // The size is fixed before FormShow runs, so a plain resize in FormShow has no effect on a
    // fixed-border window.
    if (m_fixedBorder)
        setFixedSize(size());
    widgets::ErrorRouting::guard([this] { FormShow(); });
}

void Form::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    // A FormClose that fails counts as a refusal: the window stays open, whatever canClose holds
    // by then.
    const bool ok = widgets::ErrorRouting::guard([&] { FormClose(canClose); });
    if (!ok || !canClose) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // With key preview on, the character has already been through FormKeyPress, and offering it
    // again would run the handler twice.
    if (!keyPreview() && m_keys->windowKeyPress(event))
        return;
    // No built-in dialog keys: Escape and Enter do only what the window binds.
    QWidget::keyPressEvent(event);
}

bool Form::event(QEvent *event)
{
    // Comes each time the window becomes active again, not just after it is shown, so FormActivate
    // must bear repeated calls.
    if (event->type() == QEvent::WindowActivate)
        widgets::ErrorRouting::guard([this] { FormActivate(); });
    return QDialog::event(event);
}

} // namespace framework
