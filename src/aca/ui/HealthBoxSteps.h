#pragma once

#include <QHash>
#include <QStringView>

#include "TypedEntry.h"

class QLineEdit;
struct TypedKey;

// What the 1095-B and 1095-C screens' box steps share: the most characters the user may
// type into each box, typing a key within that limit, and what is pasted or dropped into
// a box going through the box's typing rule.
class HealthBoxSteps {
public:
    virtual ~HealthBoxSteps() = default;

    // The most characters the user may type into a box; a step of the screen may write more.
    void setTypedLimit(QLineEdit* line, int limit) { m_typedLimits[line] = limit; }
    int typedLimit(QLineEdit* line) const { return m_typedLimits.value(line, 32767); }

    // What the user puts into the box other than key by key goes through its typing rule
    // (typingStep); an entry the rule refuses is answered as the refused key is answered
    // (keyTyped), with its message or screen.
    void guard(QLineEdit* line);

protected:
    // Backspace deletes; any other character but a control character goes in whole,
    // within the box's typing limit. The key is used up.
    bool typedWithin(QLineEdit* line, const TypedKey& typed);
    // A typed key: true when it is used up.
    virtual bool keyTyped(QLineEdit* line, const TypedKey& typed) = 0;
    // What typing a character does to the box, as keyTyped types it, without the messages
    // and screens a refused key brings.
    virtual TypingStep typingStep(QLineEdit* line, const BoxTyping& box, QStringView character) const = 0;

private:
    QHash<QLineEdit*, int> m_typedLimits;
};
