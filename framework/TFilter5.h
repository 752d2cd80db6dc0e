#pragma once

#include <QChar>
#include <QDialog>

namespace widgets {
class SpeedButton;
class ToolbarStrip;
}

namespace framework {

class KeyPreview;

// The base of small modal dialogs that ask for a few values and end with OK
// or Cancel. A derived dialog places its controls in Body (below the
// toolbar strip) and reads them after exec() returned Accepted.
//
// Enter moves the focus to the next control like Tab (in a plain data grid it
// selects the next column, wrapping to the first); Escape has no binding.
class TFilter5 : public QDialog
{
    Q_OBJECT
public:
    explicit TFilter5(QWidget *parent = nullptr);
    ~TFilter5() override;

    widgets::ToolbarStrip *Panel_ToolBar() const { return m_ui.Panel_ToolBar; }
    widgets::SpeedButton *SpeedButton2() const { return m_ui.SpeedButton2; } // "&OK"
    widgets::SpeedButton *SpeedButton1() const { return m_ui.SpeedButton1; } // "&Cancela"
    // The area below the strip for the derived dialog's controls.
    QWidget *Body() const { return m_ui.Body; }

    // OK: takes the focus away from the focused control (committing its
    // pending text), then ends the modal display with Accepted.
    virtual void SpeedButton2Click();
    // Cancela: the same, ending with Rejected.
    virtual void SpeedButton1Click();
    // Every key press inside the dialog, before the focused control (key
    // preview). Setting Key to the null character swallows the key.
    virtual void FormKeyPress(QChar &Key);

protected:
    void changeEvent(QEvent *event) override;
    // Escape does not close the dialog.
    void keyPressEvent(QKeyEvent *event) override;
    virtual void retranslateUi();
    // Takes the focus away from the focused control (the dialog keeps it),
    // so that the control writes its pending text; a value the field
    // refuses throws and the focus stays.
    void releaseFocus();

private:
    KeyPreview *m_keyPreview = nullptr;

    struct Controls
    {
        widgets::ToolbarStrip *Panel_ToolBar = nullptr;
        widgets::SpeedButton *SpeedButton2 = nullptr;
        widgets::SpeedButton *SpeedButton1 = nullptr;
        QWidget *Body = nullptr;
    };
    Controls m_ui;
};

} // namespace framework
