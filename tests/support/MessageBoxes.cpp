/*
 * Takes the place of the message boxes by installing a handler in MessageService for as long as
 * the object lives. Each message is recorded, offered to whileShown and then given an answer.
 */
#include "MessageBoxes.h"

#include <gtest/gtest.h>

namespace testsupport {

MessageBoxes::MessageBoxes(Unasked unasked)
    : m_unasked(unasked)
{
    widgets::MessageService::setHandler([this](const Message &m) {
        // Recorded before the callback runs, so whileShown already finds the message in shown.
        shown.push_back(m);
        if (whileShown)
            whileShown(m);
        return answer(m);
    });
}

MessageBoxes::~MessageBoxes()
{
    // Clears the handler instead of restoring an earlier one, so two of these objects should not
    // overlap.
    widgets::MessageService::setHandler({});
}

QMessageBox::StandardButton MessageBoxes::answer(const Message &m)
{
    // Other kinds leave the queue alone; queued answers are for questions.
    if (m.kind != Kind::Question)
        return QMessageBox::Ok;
    if (!answers.empty()) {
        const QMessageBox::StandardButton next = answers.front();
        answers.pop_front();
        return next;
    }
    switch (m_unasked) {
    case Unasked::Ok:
        return QMessageBox::Ok;
    case Unasked::Decline:
        return m.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    case Unasked::Fail:
        ADD_FAILURE() << "unexpected question: " << m.text.toStdString();
        return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QStringList MessageBoxes::texts() const
{
    QStringList all;
    for (const Message &m : shown)
        all << m.text;
    return all;
}

std::vector<MessageBoxes::Kind> MessageBoxes::kinds() const
{
    std::vector<Kind> all;
    for (const Message &m : shown)
        all.push_back(m.kind);
    return all;
}

int MessageBoxes::count(Kind kind) const
{
    int n = 0;
    for (const Message &m : shown)
        n += m.kind == kind ? 1 : 0;
    return n;
}

} // namespace testsupport
