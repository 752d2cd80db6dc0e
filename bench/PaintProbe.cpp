#include "PaintProbe.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>

namespace bench {

PaintProbe::PaintProbe(std::function<bool(QObject *)> accepts, std::function<void()> painted)
    : m_accepts(std::move(accepts)), m_painted(std::move(painted))
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintProbe::~PaintProbe()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintProbe::gridWithRows(QObject *object, const char *gridName)
{
    auto *view = qobject_cast<QAbstractItemView *>(object->parent());
    return view && view->viewport() == object && view->objectName() == QLatin1String(gridName)
        && view->isVisible() && view->model() && view->model()->rowCount() > 0;
}

bool PaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (m_fired || event->type() != QEvent::Paint || !m_accepts(watched))
        return false;
    m_fired = true;
    QCoreApplication::instance()->removeEventFilter(this);
    // Delivered here, within the paint the window system asked for, so that
    // the widget has painted when the time is taken.
    QCoreApplication::sendEvent(watched, event);
    m_painted();
    return true;
}

} // namespace bench
