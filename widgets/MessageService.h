#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace widgets {

// Every message box of the module goes through here, so that tests can read
// and answer boxes without a display. A list still reading its rows through
// a cursor reads the rest first: no box is up while its transaction is open.
class MessageService
{
public:
    enum class Kind { Warning, Error, Information, Question };

    struct Message
    {
        Kind kind;
        QString text;
        QMessageBox::StandardButtons buttons;
        // The window the box is centred on: the nearest shown window of the
        // caller's widget (a dialog never shown gives its owner's window).
        QPointer<QWidget> owner = nullptr;
    };
    using Handler = std::function<QMessageBox::StandardButton(const Message &)>;

    static QMessageBox::StandardButton show(Kind kind, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QWidget *parent = nullptr);

    static void warning(const QString &text, QWidget *parent = nullptr) { show(Kind::Warning, text, QMessageBox::Ok, parent); }
    static void error(const QString &text, QWidget *parent = nullptr) { show(Kind::Error, text, QMessageBox::Ok, parent); }
    static void information(const QString &text, QWidget *parent = nullptr) { show(Kind::Information, text, QMessageBox::Ok, parent); }
    static QMessageBox::StandardButton question(const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                                QWidget *parent = nullptr)
    {
        return show(Kind::Question, text, buttons, parent);
    }

    // The shown window a box about this widget belongs to (null when none is shown).
    static QWidget *ownerOf(QWidget *widget);

    // Replaces the boxes by a handler (tests); an empty handler restores them.
    static void setHandler(Handler handler);
};

} // namespace widgets
