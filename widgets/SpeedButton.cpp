/*
 * Sets up a flat tool button with its own caption font and colours, and paints the glyph-above
 * layout itself. The stored position and the presence of a glyph together choose the tool button
 * style, and paintEvent reads that style to decide between its own drawing and the base class's.
 * setGlyph runs setGlyphPosition again, since a first glyph turns a caption-only button into one
 * that shows both.
 */
#include "SpeedButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace widgets {

SpeedButton::SpeedButton(QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    // A click does not take the keyboard focus from the widget that has it.
    setFocusPolicy(Qt::NoFocus);
    setFont(captionFont());
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::ButtonText, captionColor());
    p.setColor(QPalette::Active, QPalette::WindowText, captionColor());
    p.setColor(QPalette::Inactive, QPalette::ButtonText, captionColor());
    p.setColor(QPalette::Inactive, QPalette::WindowText, captionColor());
    // a disabled button shows its caption grey, as the platform's disabled text
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledCaptionColor());
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledCaptionColor());
    setPalette(p);
    setGlyphPosition(GlyphPosition::Above);
}

SpeedButton::SpeedButton(const QString &objectName, const QString &caption, const QString &toolTip,
                         QWidget *parent)
    : SpeedButton(parent)
{
    setObjectName(objectName);
    setText(caption);
    setToolTip(toolTip);
}

QFont SpeedButton::captionFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setBold(true);
    return font;
}

void SpeedButton::setGlyph(const QIcon &glyph)
{
    m_glyph = glyph;
    setIcon(glyph);
    setGlyphPosition(m_position);
}

// Adds to a copy of the stored icon. Call it after setGlyph, which replaces the whole icon and
// with it this pixmap.
void SpeedButton::setDisabledGlyph(const QPixmap &glyph)
{
    QIcon icon = m_glyph;
    icon.addPixmap(glyph, QIcon::Disabled);
    m_glyph = icon;
    setIcon(icon);
}

void SpeedButton::setGlyphPosition(GlyphPosition position)
{
    m_position = position;
    const bool hasGlyph = !m_glyph.isNull();
    if (!hasGlyph)
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    else
        setToolButtonStyle(position == GlyphPosition::Above ? Qt::ToolButtonTextUnderIcon
                                                            : Qt::ToolButtonTextBesideIcon);
    // The size is set again on each call, so a caller wanting another size must set it afterwards.
    setFixedSize(position == GlyphPosition::Above ? standardSize() : besideSize());
    setIconSize(position == GlyphPosition::Above ? QSize(12, 12) : QSize(16, 16));
}

// With the glyph above, the style's spacing leaves the caption less than its
// height in 26 pixels and cuts its descenders ("History"): the glyph goes at
// the top and the caption at the bottom, the panel as the style draws it.
void SpeedButton::paintEvent(QPaintEvent *event)
{
    if (toolButtonStyle() != Qt::ToolButtonTextUnderIcon) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Caption and glyph are taken out of the option so that the style draws the bare panel; both
    // are painted by hand below.
    const QString caption = option.text;
    const QIcon glyph = option.icon;
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const bool enabled = option.state & QStyle::State_Enabled;
    const QIcon::Mode mode = !enabled ? QIcon::Disabled
        : (option.state & QStyle::State_MouseOver) ? QIcon::Active
                                                   : QIcon::Normal;
    const QPixmap pixmap = glyph.pixmap(iconSize(), devicePixelRatio(), mode);
    // At 65 pixels wide with a 12-pixel icon, x is 53 / 2 = 26 and the icon area takes rows 1 to
    // 12; a font height of 13 then starts the caption at row 13.
    painter.drawPixmap((width() - iconSize().width()) / 2, 1, pixmap);

    const int textHeight = fontMetrics().height();
    const QRect textRect(1, height() - textHeight, width() - 2, textHeight);
    // The Alt shortcut works without its letter underlined, as before.
    painter.drawItemText(textRect, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextHideMnemonic, palette(), enabled,
                         caption, QPalette::ButtonText);
}

} // namespace widgets
