#include "DisplayCheck.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace module {

namespace {

// Connects to a local stream socket; `abstractName` uses Linux's abstract
// namespace, where X servers listen besides the file.
bool socketAnswers(const QByteArray &path, bool abstractName)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const int offset = abstractName ? 1 : 0;
    if (path.size() + offset >= static_cast<int>(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), static_cast<size_t>(path.size()));
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    ::close(fd);
    return ok;
}

// A local X display (":N", "unix:N") answers on its socket; a display on
// another host is taken as given.
bool xDisplayAnswers(const QString &display)
{
    static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
    const QRegularExpressionMatch m = local.match(display);
    if (!m.hasMatch())
        return true;
    const QByteArray path = "/tmp/.X11-unix/X" + m.captured(1).toLatin1();
    return socketAnswers(path, true) || socketAnswers(path, false);
}

} // namespace

bool displayAvailable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QString display = qEnvironmentVariable("DISPLAY");
    return !display.isEmpty() && xDisplayAnswers(display);
}

} // namespace module
