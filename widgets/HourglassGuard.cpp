/*
 * Puts a wait cursor on Qt's override stack and takes it off exactly once, in release() or the
 * destructor, whichever runs first.
 */
#include "HourglassGuard.h"

#include <QCursor>
#include <QGuiApplication>

namespace widgets {

HourglassGuard::HourglassGuard()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_active = true;
}

HourglassGuard::~HourglassGuard()
{
    release();
}

void HourglassGuard::release()
{
    if (!m_active)
        return;
    m_active = false;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace widgets
