#pragma once

#include <QList>
#include <QQueue>

#include "Prompter.h"

// A scripted Prompter for tests: records every message and answers from queues.
// With an empty queue a message is answered with its default button and an input box
// with its default text.
class FakePrompter : public Prompter {
public:
    MsgResult show(const Message& message) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;

    QList<Message> shown;          // every message, in order
    QQueue<MsgResult> answers;     // answers to the next messages
    QList<QString> prompts;        // every input-box prompt, in order
    QQueue<QString> inputs;        // answers to the next input boxes
    // Where set, every message no queued answer answers is shown by this one too (real
    // message boxes on a desktop), and its answer is the answer given.
    Prompter* alsoShownBy = nullptr;
};
