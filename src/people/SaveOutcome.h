#pragma once

#include <QString>

#include <functional>

#include "Prompter.h"

class DBObj;
class Transaction;

// The one outcome of a save, on every screen that saves (the payer, recipient, note and
// state ID screens, every return and transmittal screen) and every route to it. A save
// tells its success only once its work is in the data file: a screen's save member hands
// what it tells of it (its notice, "Tax form has been saved.") and the clearing of its
// change mark to TellWhenSaved, which runs it after the commit of the unit of work the
// save runs in, and never when that unit is not kept. A save that fails, at one of its
// statements or at the commit, is told once, in the screen's words, with the reason the
// data file gave on a line of its own (TellNotDone; TellNotSaved on the return and
// transmittal screens); the screen keeps what it shows and its change mark.

// Runs `told` once the save's work is committed; at once when no unit of work is open.
void TellWhenSaved(DBObj& db, std::function<void()> told);

// How a unit of work ended: kept, or not kept and why, in the data file's words (empty
// where the data file gave no reason: a refusal of the work's own, a row not there).
struct WorkOutcome {
    bool kept = false;
    QString reason;

    explicit operator bool() const { return kept; }
};

// Runs `work` as one unit of work (part of the one open, where one is) and commits it
// when `work` answers true. Where it is not kept nothing of it is, and the reason is
// taken (DBObj::TakeFailureReason) while the unit is still open, so that the data file's
// own message does not tell the same failure a second time when the unit ends. A unit
// that cannot begin is not kept either.
WorkOutcome RunUnitOfWork(DBObj& db, const std::function<bool()>& work);

// The same, told: where the unit is not kept, `restore` runs once it has rolled back, so
// that it reads the data file as it was, and then `notDone` is told as a critical message
// titled `title` with the data file's reason, or `noReason` where the data file gave none
// (work that found nothing to change). Both texts are read once the unit has ended, so
// that work which meets why it cannot go on may say so in them. While `work` runs,
// TellNotSaved tells nothing: this unit tells the failure of a save it runs as one of its
// steps in its own words. True when the unit is kept.
bool RunUnitOfWork(DBObj& db, Prompter& prompter, const QString& notDone, const QString& title,
                   const std::function<bool()>& work, const std::function<void()>& restore = {},
                   const QString& noReason = {});

// What was not done, in the screen's words, and on the next line why, where a reason is
// given: one message with its OK, the screen's title (empty: the program's) and icon.
void TellNotDone(Prompter& prompter, const QString& notDone, const QString& reason, const QString& title,
                 MsgIcon icon);

// The same, for work that follows what cannot be taken back (an upload gone through):
// the message offers Retry and Cancel, Cancel first in line for Enter, so that the work
// is given again only when the user asks. True where the user chose Retry.
bool OfferToRetry(Prompter& prompter, const QString& notDone, const QString& reason, const QString& title);

// "The <form> form was not saved." ("... not saved: <why>" where a step of the save says
// why it could not go on) and, on the next line, the reason the data file gave for the
// failure, as a critical message titled with the form ("W-3", "1099-MISC"); nothing
// inside the work of a told RunUnitOfWork.
void TellNotSaved(DBObj& db, Prompter& prompter, const QString& formTitle, const QString& why = {});

// Commits the unit of work of a save. True when it is kept; otherwise the failure has been
// told (TellNotSaved) and the unit rolls back when `tx` goes.
bool CommitSave(DBObj& db, Transaction& tx, Prompter& prompter, const QString& formTitle);
