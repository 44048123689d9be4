#pragma once

#include <QApplication>
#include <QPointer>

#include <functional>
#include <utility>

#include "WindowShowWatch.h"

// Answers the modal dialog of type Dialog once it is up: as it shows, or at once when it
// is up already. The dialog's own show calls the answer, from the event loop then running
// (the dialog's own loop included), so a dialog that appears later than the step that
// should open it is still answered, and none is answered after the step's scope has ended.
template <typename Dialog>
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(Dialog*)> answer)
        : m_answer(std::move(answer))
        , m_watch(WindowShowWatch::Kind::Modal, [this](QWidget* shown) { give(qobject_cast<Dialog*>(shown)); })
    {
        if (auto* up = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            QMetaObject::invokeMethod(
                &m_watch, [this, dialog = QPointer<Dialog>(up)] { give(dialog); }, Qt::QueuedConnection);
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool answered() const { return m_answered; }

private:
    void give(Dialog* dialog)
    {
        if (!dialog || m_answered || !dialog->isVisible())
            return;
        m_answered = true;
        QPointer<Dialog> held = dialog;
        m_answer(dialog);
        if (held && held->isVisible())
            held->reject();   // an answer that left it open would leave the test waiting
    }

    std::function<void(Dialog*)> m_answer;
    WindowShowWatch m_watch;
    bool m_answered = false;
};
