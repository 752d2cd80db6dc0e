#pragma once

#include <QSize>
#include <QWidget>

class QFrame;
class QHBoxLayout;

namespace widgets {

class SpeedButton;

// The white strip across the top of every window (objectName
// "Panel_ToolBar", 37 pixels high): a 5-pixel spacer "Panel_TopToolBar", the
// row "ToolBar1" (30 high) of buttons and separators, and the bottom line
// "Bevel_Panel". A hidden button leaves no gap.
class ToolbarStrip : public QWidget
{
    Q_OBJECT
public:
    enum class SeparatorKind { Gap, Divider };

    explicit ToolbarStrip(QWidget *parent = nullptr);

    // A new button at the end of the row.
    SpeedButton *addButton(const QString &objectName, const QString &caption, const QString &toolTip,
                           const QIcon &glyph = {});
    void addButton(SpeedButton *button);
    // A 5-pixel gap or an 8-pixel divider line, named as given.
    QWidget *addSeparator(const QString &objectName, SeparatorKind kind);
    // Any other widget at the end of the row.
    void addWidget(QWidget *widget);

    SpeedButton *button(const QString &objectName) const;
    QWidget *toolBar() const { return m_toolBar; }
    QWidget *topSpacer() const { return m_top; }
    QFrame *bevel() const { return m_bevel; }

    // Size of buttons made by addButton (65 x 26; 76 x 25 in the criteria dialogs).
    void setButtonSize(const QSize &size) { m_buttonSize = size; }
    QSize buttonSize() const { return m_buttonSize; }

    static int stripHeight() { return 37; }

private:
    QWidget *m_top;
    QWidget *m_toolBar;
    QHBoxLayout *m_row;
    QFrame *m_bevel;
    QSize m_buttonSize{65, 26};
};

} // namespace widgets
