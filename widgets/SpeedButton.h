#pragma once

#include <QIcon>
#include <QToolButton>

namespace widgets {

// The flat toolbar button of every window: 65 x 26 pixels, caption in bold
// navy, the glyph above the caption (or beside it, 76 x 25, in the criteria
// dialogs), a tool tip on hover. The caption's '&' marks the Alt shortcut.
class SpeedButton : public QToolButton
{
    Q_OBJECT
public:
    enum class GlyphPosition { Above, Beside };

    explicit SpeedButton(QWidget *parent = nullptr);
    SpeedButton(const QString &objectName, const QString &caption, const QString &toolTip,
                QWidget *parent = nullptr);

    void setCaption(const QString &caption) { setText(caption); }
    QString caption() const { return text(); }
    // The normal glyph; the disabled look is derived from it unless given.
    void setGlyph(const QIcon &glyph);
    void setDisabledGlyph(const QPixmap &glyph);
    void setGlyphPosition(GlyphPosition position);
    GlyphPosition glyphPosition() const { return m_position; }

    static QSize standardSize() { return {65, 26}; }
    static QSize besideSize() { return {76, 25}; }
    static QColor captionColor() { return QColor(0, 0, 128); }
    static QColor disabledCaptionColor() { return QColor(128, 128, 128); }
    static QFont captionFont();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GlyphPosition m_position = GlyphPosition::Above;
    QIcon m_glyph;
};

} // namespace widgets
