/*
 * Gives data-aware controls their background through the palette and remembers the requested
 * colour in a dynamic property, from which backgroundColor() reads it back.
 */
#include "DataControl.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace widgets {
namespace DataControl {

namespace {
const char *const kColourProperty = "otBackgroundColor";
}

void setBackgroundColor(QWidget *control, const QColor &color)
{
    // An invalid colour is stored too, so after a reset backgroundColor() returns that invalid
    // colour; the palette is asked just for controls that were never set.
    control->setProperty(kColourProperty, color);
    QWidget *target = control;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        target = area->viewport();
    QPalette palette = control->palette();
    const QPalette standard = QApplication::palette(control);
    const QColor use = color.isValid() ? color : standard.color(QPalette::Base);
    palette.setColor(QPalette::Base, use);
    if (color.isValid())
        palette.setColor(QPalette::Window, color);
    else
        palette.setColor(QPalette::Window, standard.color(QPalette::Window));
    control->setPalette(palette);
    // A scroll area paints its contents in the viewport, so that needs the palette as well.
    if (target != control)
        target->setPalette(palette);
    // A plain widget such as a label does not fill its background by itself; with the colour reset
    // it goes back to not filling.
    control->setAutoFillBackground(color.isValid() && !qobject_cast<QAbstractScrollArea *>(control));
}

QColor backgroundColor(const QWidget *control)
{
    const QVariant v = control->property(kColourProperty);
    if (v.isValid())
        return v.value<QColor>();
    return control->palette().color(QPalette::Base);
}

QColor windowColor()
{
    return QApplication::palette().color(QPalette::Base);
}

QColor buttonFaceColor()
{
    return QColor(212, 208, 200);
}

} // namespace DataControl
} // namespace widgets
