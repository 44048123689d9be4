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
class frm1095B;
struct TypedKey;

// The steps the 1095-B screen's own boxes take: typing (the marks, the first-name key,
// the date and EIN typing, the name filter and the gate of Part II under origin code E),
// entering (select on focus), leaving (the marks, the date of birth, box 11) and clicks
// (the marks, the policy holder's and the issuer's editors). The covered individuals'
// cells have theirs in CoveredGrid.
class BoxSteps1095B : public HealthBoxSteps {
public:
    BoxSteps1095B(frm1095B& screen, Prompter& prompter);

    // The screen's event filter for its boxes and its line-8 list: true when the event
    // was taken (a key the box does not let through).
    bool filter(QObject* watched, QEvent* event);

private:
    bool keyTyped(QLineEdit* line, const TypedKey& typed) override;
    TypingStep typingStep(QLineEdit* line, const BoxTyping& box, QStringView character) const override;
    // Date (separator "/") and EIN (separator "-") typing.
    bool formattedTyped(QLineEdit* line, QChar typed, QChar separator, QString (*format)(const QString&));
    void entered(QLineEdit* line);
    void left(QLineEdit* line);
    void clicked(QLineEdit* line);
    // A click on a holder box: the hint while no holder is shown and New is on, else the
    // holder's screen.
    void editPolicyHolder();
    // The recipient screen on the holder shown, or blank for a new return's holder.
    void openHolderEditor();
    void editPayerFromPartIII();

    frm1095B& m_screen;
    // A double-clicked mark changes once.
    ClickWatch m_clicks;
    Prompter& m_prompter;
};
