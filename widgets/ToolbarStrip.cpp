/*
 * Builds a fixed-height white strip from a column of a spacer, a button row and a bottom line, and
 * fills the row in the order of adding. Both addButton overloads and addSeparator end in
 * addWidget, which keeps the row's closing stretch last so that the widgets stay packed together
 * at the start. Row widgets are direct children of m_toolBar, and button relies on that to find
 * them by name.
 */
#include "ToolbarStrip.h"

#include "SpeedButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace widgets {

namespace {

QWidget *whitePanel(const QString &name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    return w;
}

// An 8-pixel divider: a sunken vertical line in the middle.
class Divider : public QWidget
{
public:
    explicit Divider(QWidget *parent)
        : QWidget(parent)
    {
        setFixedWidth(8);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // For the 8-pixel width x is 3: grey at 3 and white at 4 give the sunken look.
        const int x = width() / 2 - 1;
        p.setPen(QColor(128, 128, 128));
        p.drawLine(x, 2, x, height() - 3);
        p.setPen(Qt::white);
        p.drawLine(x + 1, 2, x + 1, height() - 3);
    }
};

// The bottom line that separates the strip from the window body.
class BottomLine : public QFrame
{
public:
    explicit BottomLine(QWidget *parent)
        : QFrame(parent)
    {
        setFixedHeight(3);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QColor(128, 128, 128));
        // With a height of 3, grey goes on row 1 and white on row 2; row 0 keeps the background.
        p.drawLine(0, height() - 2, width() - 1, height() - 2);
        p.setPen(Qt::white);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
};

} // namespace

ToolbarStrip::ToolbarStrip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel_ToolBar"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFixedHeight(stripHeight());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_top = whitePanel(QStringLiteral("Panel_TopToolBar"), this);
    m_top->setFixedHeight(5);
    column->addWidget(m_top);

    m_toolBar = whitePanel(QStringLiteral("ToolBar1"), this);
    m_toolBar->setFixedHeight(30);
    m_row = new QHBoxLayout(m_toolBar);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_row->addStretch(1);
    column->addWidget(m_toolBar);

    column->addStretch(1);
    m_bevel = new BottomLine(this);
    m_bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    column->addWidget(m_bevel);
}

SpeedButton *ToolbarStrip::addButton(const QString &objectName, const QString &caption, const QString &toolTip,
                                     const QIcon &glyph)
{
    auto *button = new SpeedButton(objectName, caption, toolTip, m_toolBar);
    if (!glyph.isNull())
        button->setGlyph(glyph);
    // Comes after setGlyph, which sets the standard size again. At the default of 65 x 26 the
    // button already has its size.
    if (m_buttonSize != SpeedButton::standardSize())
        button->setFixedSize(m_buttonSize);
    addButton(button);
    return button;
}

void ToolbarStrip::addButton(SpeedButton *button)
{
    addWidget(button);
}

QWidget *ToolbarStrip::addSeparator(const QString &objectName, SeparatorKind kind)
{
    QWidget *separator = nullptr;
    if (kind == SeparatorKind::Divider) {
        separator = new Divider(m_toolBar);
    } else {
        separator = new QWidget(m_toolBar);
        separator->setFixedWidth(5);
    }
    separator->setObjectName(objectName);
    addWidget(separator);
    return separator;
}

// The stretch is the last item, so the new widget takes index count - 1: with two widgets and the
// stretch, count is 3 and it goes in at 2. The widget is shown even if it was hidden before; a
// caller who wants it hidden must hide it after adding it.
void ToolbarStrip::addWidget(QWidget *widget)
{
    widget->setParent(m_toolBar);
    // before the closing stretch
    m_row->insertWidget(m_row->count() - 1, widget, 0, Qt::AlignVCenter);
    widget->show();
}

// Null when no button directly in the row has the name.
SpeedButton *ToolbarStrip::button(const QString &objectName) const
{
    return m_toolBar->findChild<SpeedButton *>(objectName, Qt::FindDirectChildrenOnly);
}

} // namespace widgets
