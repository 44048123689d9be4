#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>
#include <utility>

// Answers the modal dialog of type Dialog once it is up. It polls from the event loop,
// the dialog's own loop included, for as long as it lives; a dialog that appears later
// than the step that should open it is therefore still answered, and none is answered
// after the step's scope has ended.
template <typename Dialog>
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(Dialog*)> answer)
        : m_answer(std::move(answer))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            m_poll.stop();
            m_answered = true;
            m_answer(dialog);
            if (dialog->isVisible())
                dialog->reject();   // an answer that left it open would leave the test waiting
        });
        m_poll.start();
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool answered() const { return m_answered; }

private:
    std::function<void(Dialog*)> m_answer;
    QTimer m_poll;
    bool m_answered = false;
};
