/*
 * Asks or informs the user through a message box, or through a replacement handler when one is
 * set. Before either, show() ends the paged reads and looks for a visible owner window, so a
 * handler receives the same owner the box would have had. The handler is shared by the whole
 * process and stays until setHandler replaces it.
 */
#include "MessageService.h"

#include <data/Database.h>

#include <QApplication>

namespace widgets {

namespace {

// A static inside the function is built at first use, so a handler can be set even during static
// initialisation. The reference lets setHandler assign to it.
MessageService::Handler &handler()
{
    static MessageService::Handler h;
    return h;
}

QString caption(MessageService::Kind kind)
{
    switch (kind) {
    case MessageService::Kind::Warning: return QApplication::translate("MessageService", "Atenção");
    case MessageService::Kind::Error: return QApplication::translate("MessageService", "Erro");
    case MessageService::Kind::Information: return QApplication::translate("MessageService", "Informação");
    case MessageService::Kind::Question: return QApplication::translate("MessageService", "Confirmação");
    }
    return {};
}

QMessageBox::Icon icon(MessageService::Kind kind)
{
    switch (kind) {
    case MessageService::Kind::Warning: return QMessageBox::Warning;
    case MessageService::Kind::Error: return QMessageBox::Critical;
    case MessageService::Kind::Information: return QMessageBox::Information;
    case MessageService::Kind::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QMessageBox::StandardButton MessageService::show(Kind kind, const QString &text,
                                                 QMessageBox::StandardButtons buttons, QWidget *parent)
{
    // No box waits for the user while a list's cursor keeps its transaction
    // open on the server.
    try {
        data::Database::endPagedReads();
    } catch (...) {
        // the rows read so far stay; the next statement reports the failure
    }
    QWidget *owner = ownerOf(parent ? parent : QApplication::activeWindow());
    if (handler())
        return handler()({kind, text, buttons, owner});
    QMessageBox box(icon(kind), caption(kind), text, buttons, owner);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QWidget *MessageService::ownerOf(QWidget *widget)
{
    // Climbs past hidden widgets: for a hidden page inside a visible dialog the dialog becomes the
    // owner. If nothing on the way up is visible, the active window is taken, which may be null
    // and leaves the box without an owner.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->isVisible())
            return w->window();
    }
    return QApplication::activeWindow();
}

void MessageService::setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace widgets
