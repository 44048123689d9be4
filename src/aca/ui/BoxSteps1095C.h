#pragma once

#include <QChar>
#include <QString>

#include "ClickWatch.h"
#include "HealthBoxSteps.h"

class Prompter;
class QEvent;
class QLineEdit;
class QObject;
class QWidget;
class frm1095C;
struct TypedKey;

// The steps the 1095-C screen's own boxes take: typing (each box's key filter and the
// most characters a user types into it), entering and leaving (the plan start month,
// the line 14 codes and line 15 amounts, the VOID and CORRECTED marks) and clicks (the
// employee and employer editors, the marks, the self-insured switch). The covered
// individuals' cells have theirs in CoveredGrid.
class BoxSteps1095C : public HealthBoxSteps {
public:
    BoxSteps1095C(frm1095C& screen, Prompter& prompter);

    // The screen's event filter for its boxes and code lists: true when the event was
    // taken (a key the box does not let through).
    bool filter(QObject* watched, QEvent* event);

    // Puts the focus back into a refused box; the box the focus comes from is not checked.
    void refocus(QWidget* target);

private:
    bool keyTyped(QLineEdit* line, const TypedKey& typed) override;
    TypingStep typingStep(QLineEdit* line, const BoxTyping& box, QStringView character) const override;
    void entered(QLineEdit* line);
    void left(QLineEdit* line);
    void costLeft(QLineEdit* cost, int column);
    void clicked(QWidget* control);
    void openRecipientEditor();
    void openPayerEditor();

    frm1095C& m_screen;
    // A double-clicked mark changes once.
    ClickWatch m_clicks;
    Prompter& m_prompter;
    QWidget* m_returning = nullptr;
    // The box a refused leave put the focus back into.
    QWidget* m_refocused = nullptr;
};
