/*
 * Sends what enters a box by paste, drop or key through the screen's typing rule and typing limit.
 */
#include "HealthBoxSteps.h"

#include <QLineEdit>

#include "EntryGuard.h"
#include "TypedKey.h"

void HealthBoxSteps::guard(QLineEdit* line)
{
    auto rule = [this, line](const BoxTyping& box, QStringView c) { return typingStep(line, box, c); };
    auto limit = [this, line] { return typedLimit(line); };
    auto refused = [this, line](const UserEntry& entry) { keyTyped(line, TypedKey{entry.character}); };
    line->setValidator(new EntryGuard(*line, rule, EntryMode::AsTyped, limit, refused));
}

bool HealthBoxSteps::typedWithin(QLineEdit* line, const TypedKey& typed)
{
    // Selected characters do not count: with limit 5, 5 typed and 2 selected, 3 is below 5 and the
    // key replaces them.
    if (typed.backspace())
        line->backspace();
    else if (!typed.control() && line->text().size() - line->selectedText().size() < typedLimit(line))
        line->insert(typed.text);
    return true;
}
