/*
 * Supplies the frame of a modal picker: a button strip, a place for a search panel, and a
 * read-only grid fed by a query. Buttons and menu actions share the same confirm and cancel slots.
 * While the dialog is visible it filters the application's key presses and matches them against
 * the menus registered with setControlMenu(), from the focused control outwards. The grid enters
 * the layout only through setSearchPanel(), so that call is part of the setup.
 */
#include "LookupDialog.h"

#include "Texts.h"

#include <data/Query.h>
#include <frame/DatabaseAlias.h>
#include <widgets/DBGrid.h>
#include <widgets/DataSetModel.h>
#include <widgets/DataSource.h>
#include <widgets/GridExport.h>
#include <widgets/SpeedButton.h>
#include <widgets/StandardIcon.h>
#include <widgets/ToolbarStrip.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QStyle>
#include <QVBoxLayout>

namespace lookup {

namespace {

// Enter on the keypad and Return are the same key for the menus.
QKeyCombination normalized(QKeyCombination key)
{
    // Keypad Enter arrives as Key_Enter with the keypad flag and leaves as plain Key_Return, which
    // matches the shortcut of OK1. Other modifiers stay, so Ctrl+Enter becomes Ctrl+Return and
    // does not match it.
    if (key.key() == Qt::Key_Enter)
        return QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, Qt::Key_Return);
    // Dropping the flag here lets a keypad digit match a shortcut written with the ordinary digit.
    return QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
}

} // namespace

LookupDialog::LookupDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    resize(640, 420);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_toolBar = new widgets::ToolbarStrip(this);
    layout->addWidget(m_toolBar);
    m_toolBar->addSeparator(QStringLiteral("Template_Separator1"), widgets::ToolbarStrip::SeparatorKind::Gap);
    m_ok = m_toolBar->addButton(QStringLiteral("B_OK"), tr("&OK"), QString(),
                                widgets::standardIcon(this, QStyle::SP_DialogOkButton));
    m_cancela = m_toolBar->addButton(QStringLiteral("B_Cancela"), tr("&Cancela"), QString(),
                                     widgets::standardIcon(this, QStyle::SP_DialogCancelButton));

    m_body = new QVBoxLayout;
    m_body->setContentsMargins(4, 4, 4, 4);
    m_body->setSpacing(4);
    layout->addLayout(m_body, 1);

    Query = new data::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setDatabaseName(frame::databaseAlias());
    DataSource1 = new widgets::DataSource(Query, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));

    // A child of the dialog from the start, but in no layout until setSearchPanel() places it.
    m_grid = new widgets::DBGrid(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setDataSource(DataSource1);
    m_grid->setReadOnly(true);
    m_grid->setRowIndicator(true);
    m_grid->setFieldTitles(&Texts::tituloColuna);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The actions start without text. retranslateUi() names OK1 and Cancela1, while Pesquisar1
    // gets neither a text nor a handler in this class.
    Pesquisar1 = PopupMenu1->addAction(QString());
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    OK1 = PopupMenu1->addAction(QString());
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addAction(QString());
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));

    // The connection is kept so that the destructor can cut it before the children are destroyed.
    m_reloaded = connect(m_grid->dataModel(), &widgets::DataSetModel::reloaded, this, [this] { gridReloaded(); });
    connect(m_ok, &QAbstractButton::clicked, this, &LookupDialog::Confirma);
    connect(m_cancela, &QAbstractButton::clicked, this, &LookupDialog::Cancela);
    connect(OK1, &QAction::triggered, this, &LookupDialog::Confirma);
    connect(Cancela1, &QAction::triggered, this, &LookupDialog::Cancela);
    connect(m_grid, &widgets::DBGrid::cellDoubleClicked, this, [this](int) { run([this] { DBGrid1DblClick(); }); });
}

LookupDialog::~LookupDialog()
{
    // The grid reads the rows again while the children go; the derived
    // parts of this window are gone by then.
    disconnect(m_reloaded);
    // A dialog destroyed while visible no longer reaches this class's hideEvent(), so the filter
    // is taken off here.
    if (m_filtering)
        qApp->removeEventFilter(this);
}

// Puts the panel above the grid and gives the grid the spare height through its stretch factor.
// Adding the panel to the layout also makes it a child of the dialog.
void LookupDialog::setSearchPanel(QWidget *panel, QLineEdit *wordSearch)
{
    m_panel1 = panel;
    m_searchBox = wordSearch;
    m_body->addWidget(panel);
    m_body->addWidget(m_grid, 1);
}

void LookupDialog::Confirma()
{
    // While the window is still being shown its event loop has not started:
    // end it as soon as it runs.
    if (m_showing)
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
    else
        accept();
}

// Defers like Confirma(): while the window is being shown, reject() waits in the event queue until
// the modal loop runs.
void LookupDialog::Cancela()
{
    if (m_showing)
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    else
        reject();
}

// Gives a control its menu in two ways: as a context menu on right click, and as the source of
// shortcuts that offerKey() searches while the focus is in the control or one of its children.
void LookupDialog::setControlMenu(QWidget *control, QMenu *menu)
{
    // One menu is kept per control, and a later call replaces the entry.
    m_menus.insert(control, menu);
    widgets::GridExport::addToMenu(control, menu);
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this, [control, menu](const QPoint &pos) {
        QWidget *origin = control;
        // A scroll area reports the position in viewport coordinates. Mapping from the control
        // itself would shift the menu by the frame and any headers.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
            origin = area->viewport();
        menu->exec(origin->mapToGlobal(pos));
    });
}

void LookupDialog::gridReloaded()
{
    m_grid->fitColumnsToContent();
}

void LookupDialog::retranslateUi()
{
    m_ok->setCaption(tr("&OK"));
    m_cancela->setCaption(tr("&Cancela"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
}

// Raises m_showing for the time QDialog needs to show the window, because show handlers run inside
// that call and may already confirm or cancel. Hiding, or showing a window that is already
// visible, skips the flag.
void LookupDialog::setVisible(bool visible)
{
    if (!visible || isVisible()) {
        QDialog::setVisible(visible);
        return;
    }
    m_showing = true;
    try {
        QDialog::setVisible(true);
    } catch (...) {
        // Without this reset, a failed show would leave later confirmations going through the
        // queue.
        m_showing = false;
        throw;
    }
    m_showing = false;
}

void LookupDialog::showEvent(QShowEvent *event)
{
    // The filter sits on the application because keys go to the focused child, not to the dialog.
    // Show events can repeat, for instance after minimizing, so the flag pairs each installation
    // with one removal in hideEvent().
    if (!m_filtering) {
        qApp->installEventFilter(this);
        m_filtering = true;
    }
    QDialog::showEvent(event);
}

void LookupDialog::hideEvent(QHideEvent *event)
{
    if (m_filtering) {
        qApp->removeEventFilter(this);
        m_filtering = false;
    }
    QDialog::hideEvent(event);
}

void LookupDialog::keyPressEvent(QKeyEvent *event)
{
    // Such a key gets here when no registered menu claimed it. QDialog would reject on Escape and
    // click its default button on Enter.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only the menus decide what these keys do.
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void LookupDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

bool LookupDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Key events also pass through window objects that are not widgets. The type test skips those
    // and makes the cast below valid.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *receiver = static_cast<QWidget *>(watched);
        // Keys typed in this window only (not in a drop-down list or a box
        // shown over it).
        if (receiver->window() == this && isVisible())
            return offerKey(receiver, static_cast<QKeyEvent *>(event));
    }
    return QDialog::eventFilter(watched, event);
}

// Walks from the receiver up through its parents and lets the first matching shortcut win, so a
// control's own menu comes before that of its panel or the dialog. Returning true stops the key
// from reaching the control, while false lets it be typed as usual.
bool LookupDialog::offerKey(QWidget *receiver, QKeyEvent *event)
{
    const QKeyCombination key = normalized(event->keyCombination());
    for (QWidget *w = receiver; w; w = w->parentWidget()) {
        QMenu *menu = m_menus.value(w);
        if (menu) {
            const QList<QAction *> actions = menu->actions();
            for (QAction *action : actions) {
                const QList<QKeySequence> shortcuts = action->shortcuts();
                for (const QKeySequence &shortcut : shortcuts) {
                    // Sequences of several key strokes are passed over, since a single key press
                    // is compared.
                    if (shortcut.count() == 1 && normalized(shortcut[0]) == key) {
                        // A disabled action still uses up the key, so it neither reaches an outer
                        // menu nor the control.
                        if (action->isEnabled())
                            action->trigger();
                        event->accept();
                        return true;
                    }
                }
            }
        }
        // The search ends at the dialog, so menus of the window that owns it are not consulted.
        if (w == this)
            break;
    }
    return false;
}

} // namespace lookup
