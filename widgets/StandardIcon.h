#pragma once

#include <QIcon>
#include <QStyle>

namespace widgets {

// The style's standard icon for `which`, decoded once per process: the style
// reads and decodes every size of the icon's images at each call, which made
// a good share of the time a window takes to be built.
QIcon standardIcon(const QWidget *widget, QStyle::StandardPixmap which);

// Drops the icons kept (before the application or the module goes away; the
// application's end drops them by itself).
void forgetStandardIcons();

} // namespace widgets
