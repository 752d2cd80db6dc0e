#pragma once

namespace module {

// Whether the toolkit can open a display for the windows: a platform the host
// chose, a Wayland display, or an X display that answers. Without one,
// creating the application would end the host's whole process.
bool displayAvailable();

} // namespace module
