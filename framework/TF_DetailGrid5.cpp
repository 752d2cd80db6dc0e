/*
 * Runs a modal editor for one record of a query passed in by the caller. An entry operation stores
 * the query in MainTable, reads the permissions, puts the row in insert or edit and waits in exec
 * until the window closes. Saving posts the row and sends the cached updates within a transaction,
 * together with the BeforeApply and OnCommit callbacks. Closing asks about unsaved changes. When
 * an existing record may not be updated, SaveObjectsNow makes the window disable its buttons, menu
 * items and grids on showing, and the next entry operation gives them back their saved states.
 */
#include "TF_DetailGrid5.h"

#include "CommandBar.h"
#include "EnterKeyNavigation.h"
#include "PendingEdit.h"
#include "PermissionFlags.h"
#include "QueryTextMarkers.h"
#include "TitleSort.h"

#include <data/Database.h>
#include <data/Field.h>
#include <data/Query.h>
#include <data/TransactionGuard.h>
#include <frame/GlobalFunctions.h>
#include <widgets/ButtonAction.h>
#include <widgets/DBDateEdit.h>
#include <widgets/DBEdit.h>
#include <widgets/DBGrid.h>
#include <widgets/ErrorRouting.h>
#include <widgets/GridTableView.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>
#include <widgets/ToolbarStrip.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace framework {

namespace {

// The attribute tells whether the button itself was turned off. isEnabled would also be false
// under a disabled parent, and restoring that value later would leave the button off for good.
bool ownEnabled(const QWidget *widget)
{
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

int answerCode(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return TF_DetailGrid5::mrYes;
    case QMessageBox::No:
        return TF_DetailGrid5::mrNo;
    default:
        return TF_DetailGrid5::mrCancel;
    }
}

// Accepts null, since MainTable has no query until an entry operation ran.
bool editing(const data::Query *query)
{
    return query && (query->state() == data::Query::Insert || query->state() == data::Query::Edit);
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget *parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    // CustomizeWindowHint drops the default title bar buttons, so the window has just those listed
    // here and no maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedBorder(true);
    setKeyPreview(true);

    using E = CommandEntry;
    const CommandBar bar(this, this, QStringLiteral("PopupMenu1"), {
        E::command(QStringLiteral("B_Novo"), QStyle::SP_FileIcon, &m_ui.B_Novo, QStringLiteral("Novo1"),
                   QKeySequence(Qt::Key_Insert), &m_ui.Novo1, [this] { B_NovoClick(); }),
        E::command(QStringLiteral("B_Grava"), QStyle::SP_DialogSaveButton, &m_ui.B_Grava, QStringLiteral("Grava1"),
                   QKeySequence(Qt::CTRL | Qt::Key_S), &m_ui.Grava1, [this] { B_GravaClick(); }),
        E::divider(QStringLiteral("Template_Separator2"), QStringLiteral("N1"), &m_ui.N1),
        E::command(QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton, &m_ui.B_Sair, QStringLiteral("Sair1"),
                   QKeySequence(Qt::Key_Escape), &m_ui.Sair1, [this] { B_SairClick(); }),
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_ui.Panel_ToolBar = bar.strip();
    m_ui.PopupMenu1 = bar.menu();
    // Exempts the exit item from the read-only display. aplicaReadOnly also spares the button that
    // shows this action, so a read-only window can still be closed by its own commands.
    disponivelNaLeitura(m_ui.Sair1);
    layout->addWidget(m_ui.Panel_ToolBar);
    m_ui.Body = new QWidget(this);
    m_ui.Body->setObjectName(QStringLiteral("Body"));
    layout->addWidget(m_ui.Body, 1);

    // Items for a derived editor's detail grid: not in the window's actions.
    m_ui.PopupMenu2 = new QMenu(this);
    m_ui.PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    auto gridItem = [this](const QString &name, const QKeySequence &shortcut) {
        auto *action = new QAction(this);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        // Insert is also the shortcut of Novo1. With this context the item acts just while the
        // focus is in a widget that it was added to, or in a child of it.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_ui.PopupMenu2->addAction(action);
        return action;
    };
    m_ui.Adiciona1 = gridItem(QStringLiteral("Adiciona1"), QKeySequence(Qt::Key_Insert));
    m_ui.Modifica1 = gridItem(QStringLiteral("Modifica1"), QKeySequence(Qt::Key_Return));
    m_ui.Exclui1 = gridItem(QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    resize(525, 347);
    // Needs the buttons and all the actions above to exist, since it sets their texts.
    TF_DetailGrid5::retranslateUi();
    FormCreate();
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::FormCreate()
{
    // Starts as a callback that does nothing. Its argument is true for a deletion and false for a
    // save, the same as for BeforeApply.
    OnCommit = [](bool) {};
    FirstTabField = nullptr; // a derived editor names its first control
}

void TF_DetailGrid5::retranslateUi()
{
    setWindowTitle(tr("F_DetailGrid5"));
    m_ui.B_Novo->setText(tr("&Novo"));
    m_ui.B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    m_ui.B_Grava->setText(tr("&Grava"));
    m_ui.B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    m_ui.B_Sair->setText(tr("&Sair"));
    m_ui.B_Sair->setToolTip(tr("Fechar a janela"));

    m_ui.Novo1->setText(tr("&Novo"));
    m_ui.Grava1->setText(tr("&Grava"));
    m_ui.Sair1->setText(tr("&Sair"));
    m_ui.Adiciona1->setText(tr("&Adiciona"));
    m_ui.Modifica1->setText(tr("&Modifica"));
    m_ui.Exclui1->setText(tr("&Exclui"));
}

QString TF_DetailGrid5::IDS_0() const
{
    return tr("Deseja excluir registro?");
}

QString TF_DetailGrid5::IDS_1() const
{
    return tr("Dados alterados. Deseja gravar o registro?");
}

// --- entry operations --------------------------------------------------------

void TF_DetailGrid5::NovoRegistro(data::Query &MTable)
{
    MainTable = &MTable;
    const PermissionFlags flags = PermissionFlags::read();
    NO_Insert = flags.NO_Insert;
    NO_Update = flags.NO_Update;
    NO_Delete = flags.NO_Delete;
    // Gives back the controls that an earlier read-only showing of this same window turned off,
    // before the new row is shown.
    desfazReadOnly();
    Novo();
    exec();
    // Catches a row still open however the window was closed. After a successful save the row is
    // posted and nothing happens here.
    cancelPendingRow();
    reativaDono();
}

void TF_DetailGrid5::AlteraRegistro(data::Query &MTable)
{
    MainTable = &MTable;
    const PermissionFlags flags = PermissionFlags::read();
    NO_Insert = flags.NO_Insert;
    NO_Update = flags.NO_Update;
    NO_Delete = flags.NO_Delete;
    desfazReadOnly();
    // Has to follow desfazReadOnly, which sets the flag to false. The window is not shown yet, so
    // the display is changed later, by showEvent or FormActivate.
    SaveObjectsNow = NO_Update;
    Altera();
    exec();
    cancelPendingRow();
    reativaDono();
}

void TF_DetailGrid5::reativaDono()
{
    // The window that opened the editor takes the keyboard again, so that its
    // shortcuts work without a click.
    if (QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr; owner && owner->isVisible()) {
        owner->activateWindow();
        QApplication::setActiveWindow(owner);
    }
}

void TF_DetailGrid5::ExcluiRegistro(data::Query &MTable, bool Pergunta, int Retorno)
{
    // The user's answer replaces Retorno. Without the question the caller's own Retorno decides,
    // and anything but mrYes leaves the record alone.
    if (Pergunta)
        Retorno = answerCode(widgets::MessageService::question(
            IDS_0(), QMessageBox::Yes | QMessageBox::No, this));
    if (Retorno != mrYes)
        return;

    MainTable = &MTable;
    // The deletion, the callbacks and the sending of the updates share this transaction, so a
    // failure in one of them undoes what the others did in the database.
    data::TransactionGuard transaction(*MainTable->database());
    try {
        if (BeforeApply)
            BeforeApply(true);
        MainTable->deleteRecord();
        MainTable->applyUpdates();
        if (OnCommit)
            OnCommit(true);
        transaction.commit();
    } catch (...) {
        transaction.rollback();
        // The rollback reaches the database alone; cancelling the cached updates brings the
        // deleted row back into the query.
        Cancela();
        throw;
    }
    // Stays outside the try block: the transaction is committed by now, and a failure here must
    // not lead to a rollback.
    MainTable->commitUpdates();
}

void TF_DetailGrid5::cancelPendingRow()
{
    if (editing(MainTable))
        MainTable->cancel();
}

// --- operations --------------------------------------------------------------

void TF_DetailGrid5::Novo()
{
    if (!MainTable)
        return; // no entry operation ran yet
    MainTable->append();
    // Taken after append, so that the values the new row starts with are part of the snapshot that
    // registroAlterado compares with.
    m_valoresIniciais = valoresDoRegistro(*MainTable);
}

QVariantList TF_DetailGrid5::valoresDoRegistro(const data::Query &query)
{
    QVariantList values;
    // The values go by field position, so two lists compare equal only when each field still holds
    // the same value.
    for (int i = 0; i < query.fieldCount(); ++i)
        values << query.field(i)->value();
    return values;
}

bool TF_DetailGrid5::registroAlterado() const
{
    // Changes waiting in the cache count first, whatever the state of the current row. The caller
    // must have checked that MainTable is set.
    if (MainTable->updatesPending())
        return true;
    // A new row that still holds only its defaults was not changed by anyone.
    if (MainTable->state() == data::Query::Insert)
        return valoresDoRegistro(*MainTable) != m_valoresIniciais;
    return frame::RegistroAlterado(MainTable);
}

void TF_DetailGrid5::Altera()
{
    if (!MainTable)
        return;
    MainTable->edit();
}

void TF_DetailGrid5::Grava()
{
    if (!MainTable)
        return;
    // Comes before the test for pending updates, because a row still being edited enters the cache
    // only when it is posted.
    if (editing(MainTable))
        MainTable->post(); // a refusal leaves the row in edit; nothing was begun
    if (!MainTable->updatesPending())
        return; // nothing to store, nothing to check against the stored row
    data::TransactionGuard transaction(*MainTable->database());
    try {
        if (BeforeApply)
            BeforeApply(false);
        MainTable->applyUpdates();
        if (OnCommit)
            OnCommit(false);
        transaction.commit();
    } catch (...) {
        transaction.rollback();
        try {
            // A failure to reopen the row is swallowed, so that the throw below passes on the
            // error that stopped the save.
            MainTable->edit(); // the row stays in edit with its values
        } catch (...) {
        }
        throw;
    }
    // Reached only after the commit. Before it, the cached changes are still needed for another
    // try at saving.
    MainTable->commitUpdates();
}

void TF_DetailGrid5::Cancela()
{
    if (!MainTable)
        return;
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    // Guarded, because handlers run by the write or by the loss of focus may delete the control.
    QPointer<QWidget> control = EnterKeyNavigation::focusedControl(this);
    if (!control)
        return;
    // A data-bound edit box's exit handling (its focusLeft handlers) is held
    // back while it loses the focus and then runs once here.
    QWidget *exitEdit = nullptr;
    if (qobject_cast<widgets::DBEdit *>(control) || qobject_cast<widgets::DBDateEdit *>(control))
        exitEdit = control;

    // The destructor does the cleanup, so it also runs when the write or an exit handler throws:
    // signals are set back first, then the focus returns to the control if it can still take it.
    struct Restore
    {
        QPointer<QWidget> control;
        QPointer<QWidget> exitEdit;
        bool blocked = false;
        ~Restore()
        {
            if (exitEdit)
                exitEdit->blockSignals(blocked);
            if (control && control->isEnabled() && control->isVisible()
                && control->focusPolicy() != Qt::NoFocus)
                control->setFocus(Qt::OtherFocusReason);
        }
    } restore{control, exitEdit, exitEdit ? exitEdit->signalsBlocked() : false};

    PendingEdit::commit(control); // the value is written and validated
    // Blocked only after the commit, so signals raised by the write still reach their receivers,
    // while focusLeft is not emitted twice.
    if (exitEdit)
        exitEdit->blockSignals(true);
    control->clearFocus();
    if (exitEdit) {
        // Puts back the earlier state instead of plain false: if the signals were blocked before
        // the call, the emit below stays silent too.
        exitEdit->blockSignals(restore.blocked);
        if (auto *edit = qobject_cast<widgets::DBEdit *>(exitEdit))
            emit edit->focusLeft();
        else if (auto *date = qobject_cast<widgets::DBDateEdit *>(exitEdit))
            emit date->focusLeft();
    }
}

// --- handlers ----------------------------------------------------------------

void TF_DetailGrid5::B_NovoClick()
{
    // The order matters: the text being typed reaches its field, then the row is saved, then a new
    // one begins. An exception in one step skips the rest, so a refused row is not left behind for
    // a new one.
    ExecutaOnExit();
    Grava();
    Novo();
    // The window is already open, so this is called by hand to take the focus back to the first
    // field.
    FormShow();
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    // Saves before closing, so that FormClose does not find the row unsaved and ask about it. A
    // failure skips the close and the window stays open.
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick()
{
    // Nothing is saved here; close leads to FormClose, which asks about changes.
    close();
}

void TF_DetailGrid5::Novo1Click()
{
    performClick(m_ui.B_Novo);
}

void TF_DetailGrid5::Grava1Click()
{
    performClick(m_ui.B_Grava);
}

void TF_DetailGrid5::Sair1Click()
{
    performClick(m_ui.B_Sair);
}

void TF_DetailGrid5::CliqueTitulo(widgets::DBGrid *Grid, int Column)
{
    data::Query *query = Grid ? Grid->dataSet() : nullptr;
    if (!query)
        return;
    // With Direction::None orderByClause gives a plain ORDER BY "NAME" for a field NAME, which
    // sorts ascending in SQL.
    TitleSort::sortQuery(*query, Grid->columnField(Column), QueryTextMarkers::Direction::None,
                         QueryTextMarkers::WhereMarkerRule::WhenNoOrderByMarker);
}

void TF_DetailGrid5::bindTitleClick(widgets::DBGrid *grid)
{
    connect(grid, &widgets::DBGrid::titleClicked, this, [this, grid](int column) {
        // The guard keeps an exception from travelling through Qt's signal delivery, which does
        // not support it.
        widgets::ErrorRouting::guard([&] { CliqueTitulo(grid, column); });
    });
}

void TF_DetailGrid5::CliqueTituloCxGrid(widgets::GridTableView *pGrid, widgets::GridColumn *)
{
    TitleSort::sortGrid(pGrid, QueryTextMarkers::WhereMarkerRule::WhenNoOrderByMarker);
}

void TF_DetailGrid5::bindHeaderClick(widgets::GridTableView *view)
{
    connect(view, &widgets::GridTableView::headerClicked, this, [this, view](widgets::GridColumn *column) {
        widgets::ErrorRouting::guard([&] { CliqueTituloCxGrid(view, column); });
    });
}

// --- window events -----------------------------------------------------------

void TF_DetailGrid5::FormShow()
{
    Form::FormShow();
    // The base handler runs first, so the focus set here is the one that lasts.
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible()
        && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // The read-only display follows the show handlers, whatever they did.
    if (!event->spontaneous() && SaveObjectsNow)
        aplicaReadOnly();
}

void TF_DetailGrid5::FormActivate()
{
    Form::FormActivate();
    if (SaveObjectsNow)
        aplicaReadOnly();
}

void TF_DetailGrid5::FormClose(bool &CanClose)
{
    Form::FormClose(CanClose);
    // Without update permission the window closes with no question, and the entry operation
    // cancels a row left open.
    if (!MainTable || NO_Update)
        return;
    // Text still being typed has to reach its field before registroAlterado compares values, or
    // the last entry would go unnoticed.
    if (editing(MainTable))
        ExecutaOnExit();
    if (!MainTable->cachedUpdates())
        return;
    if (!registroAlterado()) {
        // An untouched row, such as a new one with just its defaults, is dropped without a
        // question.
        cancelPendingRow();
        return;
    }
    switch (widgets::MessageService::question(IDS_1(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this)) {
    case QMessageBox::Yes:
        // An exception leaves this handler before the window closes.
        Grava(); // a failure keeps the window open
        break;
    case QMessageBox::No:
        Cancela();
        break;
    default:
        CanClose = false;
        break;
    }
}

void TF_DetailGrid5::FormKeyPress(QChar &Key)
{
    Form::FormKeyPress(Key);
    EnterKeyNavigation::handle(this, Key, EnterKeyNavigation::detailGrid());
}

// --- read-only display -------------------------------------------------------

void TF_DetailGrid5::disponivelNaLeitura(QObject *command)
{
    m_disponiveisNaLeitura.append(command);
}

void TF_DetailGrid5::aplicaReadOnly()
{
    raise();
    // Buttons before menu items: a button that shows an action is saved with
    // its own state before the action turns it off.
    QList<QObject *> components = findChildren<QObject *>();
    std::stable_partition(components.begin(), components.end(),
                          [](const QObject *c) { return c->metaObject() != &QAction::staticMetaObject; });
    for (QObject *component : std::as_const(components)) {
        if (SavedObjectsCount() >= MaxSavedObjects)
            break; // further components stay as they are
        // Classes are compared exactly, so a component of a class derived from one of these three
        // matches no branch and keeps its state.
        const QMetaObject *kind = component->metaObject();
        TSavedObject saved;
        saved.SavedObject = component;
        saved.SavedClass = QString::fromLatin1(kind->className());
        if (kind == &widgets::SpeedButton::staticMetaObject) {
            auto *button = static_cast<widgets::SpeedButton *>(component);
            // A button is spared when it was registered itself or when the action it shows was, as
            // for Sair1.
            if (m_disponiveisNaLeitura.contains(button)
                || m_disponiveisNaLeitura.contains(widgets::ButtonAction::of(button)))
                continue;
            saved.Enabled = ownEnabled(button);
            SavedObjects.push_back(saved);
            button->setEnabled(false);
        } else if (kind == &QAction::staticMetaObject) {
            auto *action = static_cast<QAction *>(component);
            // Menu items are the named actions; a menu's own action is not one.
            if (action->menu() || action->objectName().isEmpty() || m_disponiveisNaLeitura.contains(action))
                continue;
            saved.Enabled = action->isEnabled();
            // Saved before the change, so the list holds the state from before the read-only
            // display.
            SavedObjects.push_back(saved);
            action->setEnabled(false);
        } else if (kind == &widgets::DBGrid::staticMetaObject) {
            auto *grid = static_cast<widgets::DBGrid *>(component);
            saved.ReadOnly = grid->isReadOnly();
            SavedObjects.push_back(saved);
            grid->setReadOnly(true);
        }
    }
    // Without this, the next activation would save the disabled states as if they were the
    // original ones, and desfazReadOnly could no longer restore the window.
    SaveObjectsNow = false;
}

void TF_DetailGrid5::desfazReadOnly()
{
    // Menu items first: a button that shows an action follows it, then takes
    // back its own state.
    for (auto it = SavedObjects.crbegin(); it != SavedObjects.crend(); ++it) {
        const TSavedObject &saved = *it;
        QObject *component = saved.SavedObject;
        if (!component)
            continue;
        // The class decides which saved value counts: Enabled for buttons and actions, ReadOnly
        // for grids.
        const QMetaObject *kind = component->metaObject();
        if (kind == &widgets::SpeedButton::staticMetaObject)
            static_cast<widgets::SpeedButton *>(component)->setEnabled(saved.Enabled);
        else if (kind == &QAction::staticMetaObject)
            static_cast<QAction *>(component)->setEnabled(saved.Enabled);
        else if (kind == &widgets::DBGrid::staticMetaObject)
            static_cast<widgets::DBGrid *>(component)->setReadOnly(saved.ReadOnly);
    }
    // Emptied so that a second call changes nothing and the next read-only display has the full
    // MaxSavedObjects to use.
    SavedObjects.clear();
    SaveObjectsNow = false;
}

} // namespace framework
