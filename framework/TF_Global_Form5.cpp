/*
 * Builds a bare dialog window: a toolbar strip on top and an empty body that takes the remaining
 * height, both created in the constructor so that derived constructors can fill them.
 */
#include "TF_Global_Form5.h"

#include <widgets/ToolbarStrip.h>

#include <QVBoxLayout>

namespace framework {

TF_Global_Form5::TF_Global_Form5(QWidget *parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedBorder(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_ui.Panel_ToolBar = new widgets::ToolbarStrip(this);
    layout->addWidget(m_ui.Panel_ToolBar);

    m_ui.Panel_Separator_1 = new QWidget;
    m_ui.Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    m_ui.Panel_Separator_1->setFixedWidth(1);
    m_ui.Panel_ToolBar->addWidget(m_ui.Panel_Separator_1);

    m_ui.Body = new QWidget(this);
    m_ui.Body->setObjectName(QStringLiteral("Body"));
    layout->addWidget(m_ui.Body, 1);

    resize(398, 210);
    // The qualified call runs this class's version: overrides in derived classes are not reached
    // during base construction, so a derived window has to set its own caption afterwards.
    TF_Global_Form5::retranslateUi();
}

TF_Global_Form5::~TF_Global_Form5() = default;

void TF_Global_Form5::retranslateUi()
{
    setWindowTitle(tr("<Inserir um Título>"));
}

} // namespace framework
