/*
 * Builds a window that carries a strip button and a popup action on Escape, bound to each other,
 * with the action closing the window. The constructor creates the action first, then the button,
 * since binding needs both, and sets the captions after that.
 */
#include "TF_Single_Form5.h"

#include "EnterKeyNavigation.h"

#include <widgets/ButtonAction.h>
#include <widgets/SpeedButton.h>
#include <widgets/StandardIcon.h>
#include <widgets/ToolbarStrip.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QStyle>

namespace framework {

TF_Single_Form5::TF_Single_Form5(QWidget *parent)
    : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedBorder(false);
    setKeyPreview(true);

    m_ui.PopupMenu3 = new QMenu(this);
    m_ui.PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // The lambda calls the virtual B_SairClick() when the action fires, so an override in a
    // derived window is the one that runs.
    m_ui.Sair1 = addMenuItem(m_ui.PopupMenu3, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape),
                        [this] { B_SairClick(); });
    setPopupMenu(m_ui.PopupMenu3);

    m_ui.B_Sair = Panel_ToolBar()->addButton(QStringLiteral("B_Sair"), QString(), QString(),
                                      widgets::standardIcon(this, QStyle::SP_DialogCloseButton));
    widgets::ButtonAction::bind(m_ui.B_Sair, m_ui.Sair1);

    // Dereferences B_Sair and Sair1, so it has to follow their creation. During construction a
    // derived retranslateUi() is not reached.
    TF_Single_Form5::retranslateUi();
    FormCreate();
}

TF_Single_Form5::~TF_Single_Form5() = default;

void TF_Single_Form5::FormCreate()
{
    // Other queued events are delivered here too, while the object is still a plain
    // TF_Single_Form5.
    QCoreApplication::processEvents(); // repaint before the derived window goes on
}

void TF_Single_Form5::FormShow()
{
    TF_Global_Form5::FormShow();
}

void TF_Single_Form5::FormKeyPress(QChar &Key)
{
    TF_Global_Form5::FormKeyPress(Key);
    // Sees Key as the base handler left it, because both take it by reference.
    EnterKeyNavigation::handle(this, Key, EnterKeyNavigation::singleForm());
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    performClick(m_ui.B_Sair);
}

void TF_Single_Form5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    m_ui.B_Sair->setText(tr("&Sair"));
    m_ui.B_Sair->setToolTip(tr("Fechar a tela"));
    m_ui.Sair1->setText(tr("&Sair"));
}

} // namespace framework
