/*
 * Sets up a dialog with a strip of two buttons over an empty body area and ends it with Accepted
 * or Rejected. Both button handlers first take the focus away, so that a pending edit is written
 * before done() runs. Key presses reach FormKeyPress() through the key preview, which passes them
 * on to the Enter navigation.
 */
#include "TFilter5.h"

#include "EnterKeyNavigation.h"
#include "KeyPreview.h"
#include "PendingEdit.h"

#include <widgets/ErrorRouting.h>
#include <widgets/SpeedButton.h>
#include <widgets/ToolbarStrip.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace framework {

TFilter5::TFilter5(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Filter5"));
    resize(405, 187);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_ui.Panel_ToolBar = new widgets::ToolbarStrip(this);
    m_ui.Panel_ToolBar->setButtonSize(widgets::SpeedButton::besideSize());
    m_ui.SpeedButton2 = m_ui.Panel_ToolBar->addButton(QStringLiteral("SpeedButton2"), QString(), QString());
    m_ui.SpeedButton2->setGlyphPosition(widgets::SpeedButton::GlyphPosition::Beside);
    m_ui.SpeedButton1 = m_ui.Panel_ToolBar->addButton(QStringLiteral("SpeedButton1"), QString(), QString());
    m_ui.SpeedButton1->setGlyphPosition(widgets::SpeedButton::GlyphPosition::Beside);
    column->addWidget(m_ui.Panel_ToolBar);

    m_ui.Body = new QWidget(this);
    m_ui.Body->setObjectName(QStringLiteral("Body"));
    column->addWidget(m_ui.Body, 1);

    // The handler can throw out of releaseFocus(), so it runs inside guard() rather than letting
    // the exception leave a Qt slot.
    connect(m_ui.SpeedButton2, &QToolButton::clicked, this,
            [this] { widgets::ErrorRouting::guard([this] { SpeedButton2Click(); }); });
    connect(m_ui.SpeedButton1, &QToolButton::clicked, this,
            [this] { widgets::ErrorRouting::guard([this] { SpeedButton1Click(); }); });

    // The callback dispatches virtually at key time, so a derived FormKeyPress() takes part
    // although it is wired up in the base constructor.
    m_keyPreview = new KeyPreview(this, [this](QChar &Key) { FormKeyPress(Key); });
    m_keyPreview->setEnabled(true);
    // Runs this class's version even for a derived dialog, which has to set its own texts once its
    // controls exist.
    retranslateUi();
}

TFilter5::~TFilter5() = default;

void TFilter5::retranslateUi()
{
    setWindowTitle(tr("Filter5"));
    m_ui.SpeedButton2->setCaption(tr("&OK"));
    m_ui.SpeedButton1->setCaption(tr("&Cancela"));
}

void TFilter5::keyPressEvent(QKeyEvent *event)
{
    // QDialog's handler would call reject() for Escape, closing the dialog without passing through
    // releaseFocus().
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFilter5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TFilter5::releaseFocus()
{
    // a value the field refuses stops here: the error is shown and the
    // dialog stays open with the focus in the control
    PendingEdit::takeFocusAway(this);
}

void TFilter5::SpeedButton2Click()
{
    // Must come before done(): if it throws, done() is not reached and the dialog stays open.
    releaseFocus();
    done(QDialog::Accepted);
}

void TFilter5::SpeedButton1Click()
{
    // Cancelling commits the pending text as well, so a refused value keeps the dialog open here
    // too.
    releaseFocus();
    done(QDialog::Rejected);
}

void TFilter5::FormKeyPress(QChar &Key)
{
    EnterKeyNavigation::handle(this, Key, EnterKeyNavigation::filterDialog());
}

} // namespace framework
