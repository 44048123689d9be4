#pragma once

#include <QString>
#include <QValidator>

#include <functional>

#include "UserEntry.h"

class QLineEdit;

// Tells what the user puts into one text box (typed, pasted, dropped, an input method's
// text) from what the program sets (a load, a hand-over, a clear, a reformatting).
// Setting a box's text empties its undo history, which the user's edits fill: an edit
// with undo history is the user's. The user's entry is judged by `judge` (JudgeUserEntry
// with the box's row and limit); a refused one is undone before the box shows it, and
// `refused` runs once the edit has ended (with the message to show). Text the program
// sets is never judged, filtered or cut.
class UserEntryGuard : public QValidator {
    Q_OBJECT
public:
    using Judge = std::function<UserEntry(const QString& before, const QString& after)>;
    using Refused = std::function<void(const UserEntry&)>;

    UserEntryGuard(QLineEdit& line, Judge judge, Refused refused);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit& m_line;
    Judge m_judge;
    Refused m_refused;
    // What the box held after its last change: what a user's edit started from.
    QString m_held;
};
