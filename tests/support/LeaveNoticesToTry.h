#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class EinPrefixLookup;
struct ReturnForm;

// A notice a box of an entry screen shows on its way out that lets the focus go on: the
// box left, what it holds then, the other boxes of the screen as the notice needs them
// (an empty text empties the box), whether the recipient's TIN is marked an EIN, and what
// tells, in order (a message box by its text, another window by its kind).
struct LeaveNoticeCase {
    QString box;
    QString holds;
    QList<QPair<QString, QString>> beside;
    bool tinAnEin = false;
    QStringList tells;
};

namespace LeaveNoticeProbes {
// An SSN of the right shape that no one is given.
QString unissuedSsn();
} // namespace LeaveNoticeProbes

// The leave notices of a return form's screen that let the focus go on, each made by the
// rule its leave step runs: a state line's number or tax with no state, a state outside
// the combined filing program, an SSN no one is given, a TIN of an EIN's shape where an
// SSN belongs or no EIN is issued, and each form's own rules between its boxes.
QList<LeaveNoticeCase> LeaveNoticesToTry(const ReturnForm& form, EinPrefixLookup& prefixes);

// The same for the boxes of a health-coverage screen outside its covered-individuals grid
// (the form key "1095B" or "1095C").
QList<LeaveNoticeCase> HealthLeaveNoticesToTry(const QString& formKey, EinPrefixLookup& prefixes);
