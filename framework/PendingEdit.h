#pragma once

class QWidget;

namespace framework {

// What a data-aware control holds for its field before the focus leaves it.
class PendingEdit
{
public:
    // Writes the text the user typed into a data-aware control (or the
    // control a focused child belongs to) to its field now. Throws what the
    // data layer throws, and the text stays pending. Returns false when the
    // control is not a data-aware text control.
    static bool commit(QWidget *control);

    // Takes the focus away from the focused control of window: its pending
    // text is written first (a failure propagates and the focus stays), then
    // the control loses the focus, so its exit handling runs; the window
    // keeps the keyboard. Returns the control that had the focus (nullptr when
    // none).
    static QWidget *takeFocusAway(QWidget *window);
};

} // namespace framework
