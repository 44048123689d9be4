#pragma once

#include <QString>

#include <functional>

class DBObj;
class Prompter;
class Transaction;

// The one outcome of a save, on every return and transmittal screen and every route to
// it. A save tells its success only once its work is in the data file: a screen's save
// member hands what it tells of it (its notice, "Tax form has been saved.") and the
// clearing of its change mark to TellWhenSaved, which runs it after the commit of the
// unit of work the save runs in, and never when that unit is not kept. A save that
// fails, at one of its statements or at the commit, is told by TellNotSaved; the screen
// keeps what it shows and its change mark.
//
// The other writes of the screens and the navigator (a delete, a void, its Undelete)
// tell their failure the same way, in their own words: what was not done, then why.

// Runs `told` once the save's work is committed; at once when no unit of work is open.
void TellWhenSaved(DBObj& db, std::function<void()> told);

// `notDone` ("The 1099-MISC return was not deleted.") and, on the next line, the reason
// the data file gave for the failure, taken from it so that it is told once.
QString NotDoneText(DBObj& db, const QString& notDone);

// NotDoneText as a critical message titled with the form ("W-3", "1099-MISC").
void TellNotDone(DBObj& db, Prompter& prompter, const QString& notDone, const QString& formTitle);

// "The <form> form was not saved." told as TellNotDone tells it. Inside a unit of work of
// RunUnitOfWork it tells nothing: that unit tells the failure of the save it ran as one
// of its steps in its own words.
void TellNotSaved(DBObj& db, Prompter& prompter, const QString& formTitle);

// Commits the unit of work of a save. True when it is kept; otherwise the failure has been
// told (TellNotSaved) and the unit rolls back when `tx` goes.
bool CommitSave(DBObj& db, Transaction& tx, Prompter& prompter, const QString& formTitle);

// Runs `work` as one unit of work and commits it; true when it is kept. Otherwise (the
// unit could not begin, `work` answered false, a statement or the commit failed) nothing
// of it is kept: `restore` runs once the unit has rolled back, so that it reads the data
// file as it was, and then `notDone` is told with the data file's reason (TellNotDone),
// or with `noReason` where the data file gave none (work that found nothing to change).
bool RunUnitOfWork(DBObj& db, Prompter& prompter, const QString& notDone, const QString& formTitle,
                   const std::function<bool()>& work, const std::function<void()>& restore = {},
                   const QString& noReason = {});
