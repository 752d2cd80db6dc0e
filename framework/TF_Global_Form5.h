#pragma once

#include "Form.h"

namespace widgets {
class ToolbarStrip;
}

namespace framework {

// The root of the module's simple windows: the white toolbar strip across
// the top and nothing else. Fixed border, 398 x 210, centred on the screen.
// A derived window sets its caption, adds its buttons to the strip and its
// controls to Body.
class TF_Global_Form5 : public Form
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);
    ~TF_Global_Form5() override;

    widgets::ToolbarStrip *Panel_ToolBar() const { return m_ui.Panel_ToolBar; }
    QWidget *Panel_Separator_1() const { return m_ui.Panel_Separator_1; } // 1-pixel white panel in ToolBar1
    // The window body below the strip.
    QWidget *Body() const { return m_ui.Body; }

protected:
    void retranslateUi() override;

private:
    struct Controls
    {
        widgets::ToolbarStrip *Panel_ToolBar = nullptr;
        QWidget *Panel_Separator_1 = nullptr;
        QWidget *Body = nullptr;
    };
    Controls m_ui;
};

} // namespace framework
