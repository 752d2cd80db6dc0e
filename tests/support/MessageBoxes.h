#pragma once

#include <widgets/MessageService.h>

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

// Every message box shown while it lives, recorded instead of shown. A
// question takes the next queued answer; without one it gets what the
// constructor says.
class MessageBoxes
{
public:
    using Kind = widgets::MessageService::Kind;
    using Message = widgets::MessageService::Message;

    enum class Unasked {
        Ok,      // the box's Ok
        Decline, // No when the box offers it (nothing is saved or deleted), else Ok
        Fail,    // a test failure, answered with Cancel
    };

    explicit MessageBoxes(Unasked unasked = Unasked::Ok);
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes &) = delete;
    MessageBoxes &operator=(const MessageBoxes &) = delete;

    QStringList texts() const;
    std::vector<Kind> kinds() const;
    int count(Kind kind) const;

    std::vector<Message> shown;
    std::deque<QMessageBox::StandardButton> answers;
    // Runs while each box is up, before it is answered.
    std::function<void(const Message &)> whileShown;

private:
    QMessageBox::StandardButton answer(const Message &m);

    Unasked m_unasked;
};

} // namespace testsupport
