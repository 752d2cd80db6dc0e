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

    Panel_ToolBar = new widgets::ToolbarStrip(this);
    layout->addWidget(Panel_ToolBar);

    Panel_Separator_1 = new QWidget;
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedWidth(1);
    Panel_ToolBar->addWidget(Panel_Separator_1);

    Body = new QWidget(this);
    Body->setObjectName(QStringLiteral("Body"));
    layout->addWidget(Body, 1);

    resize(398, 210);
    TF_Global_Form5::retranslateUi();
}

TF_Global_Form5::~TF_Global_Form5() = default;

void TF_Global_Form5::retranslateUi()
{
    setWindowTitle(tr("<Inserir um Título>"));
}

} // namespace framework
