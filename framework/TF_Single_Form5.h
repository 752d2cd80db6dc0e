#pragma once

#include "TF_Global_Form5.h"

class QAction;
class QMenu;

namespace widgets {
class SpeedButton;
}

namespace framework {

// The base of simple dialogs and viewer windows that only need a close
// button: "&Sair" on the strip, Escape anywhere in the window closes it, and
// Enter moves the focus to the next control (a plain data grid selects its
// next column; multi-line text boxes and grid views keep their Enter).
//
// Creation: the constructor first lets the screen repaint, then a derived
// window continues its own creation in its constructor.
class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);
    ~TF_Single_Form5() override;

    widgets::SpeedButton *B_Sair() const { return m_ui.B_Sair; }
    QMenu *PopupMenu3() const { return m_ui.PopupMenu3; }
    QAction *Sair1() const { return m_ui.Sair1; } // Escape

    // Handlers (a derived window calls the base first).
    virtual void B_SairClick();
    virtual void Sair1Click();

protected:
    void FormShow() override;
    void FormKeyPress(QChar &Key) override;
    void retranslateUi() override;

private:
    void FormCreate();

    struct Controls
    {
        widgets::SpeedButton *B_Sair = nullptr;
        QMenu *PopupMenu3 = nullptr;
        QAction *Sair1 = nullptr;
    };
    Controls m_ui;
};

} // namespace framework
