#pragma once

#include <QObject>

#include <functional>

namespace bench {

// Watches every paint event of the application until the first one of a
// widget that `accepts` takes: it lets that widget paint completely, then
// calls `painted` (so a time taken there includes the painting) and stops
// watching.
class PaintProbe : public QObject
{
public:
    PaintProbe(std::function<bool(QObject *)> accepts, std::function<void()> painted);
    ~PaintProbe() override;

    bool fired() const { return m_fired; }

    // The viewport of a grid of that object name, shown with rows.
    static bool gridWithRows(QObject *object, const char *gridName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(QObject *)> m_accepts;
    std::function<void()> m_painted;
    bool m_fired = false;
};

} // namespace bench
