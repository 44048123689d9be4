/*
 * Records each message or prompt before choosing its answer; a queued answer comes before
 * alsoShownBy, and the default comes last.
 */
#include "FakePrompter.h"

MsgResult FakePrompter::show(const Message& message)
{
    shown.append(message);
    if (!answers.isEmpty())
        return answers.dequeue();
    if (alsoShownBy)
        return alsoShownBy->show(message);
    const QList<MsgResult> buttons = message.buttonResults();
    const int index = message.defaultButton;
    // With two buttons, a default of 2 falls back to the first.
    return index >= 0 && index < buttons.size() ? buttons.at(index) : buttons.first();
}

QString FakePrompter::inputBox(const QString& prompt, const QString&, const QString& defaultText)
{
    prompts.append(prompt);
    return inputs.isEmpty() ? defaultText : inputs.dequeue();
}
