#pragma once

#include <QColor>

class QWidget;

namespace widgets {

// Small helpers shared by the data-aware controls.
namespace DataControl {

// Sets the background a control paints behind its text (the screens use the
// window colour for writable boxes and the button-face colour for read-only
// ones). An invalid colour restores the style's colour.
void setBackgroundColor(QWidget *control, const QColor &color);
QColor backgroundColor(const QWidget *control);

// The colours the screens choose between.
QColor windowColor();
QColor buttonFaceColor();

} // namespace DataControl

} // namespace widgets
