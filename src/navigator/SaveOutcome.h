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

// Runs `told` once the save's work is committed; at once when no unit of work is open.
void TellWhenSaved(DBObj& db, std::function<void()> told);

// "The <form> form was not saved." and, on the next line, the reason the data file gave
// for the failure, as a critical message titled with the form ("W-3", "1099-MISC").
void TellNotSaved(DBObj& db, Prompter& prompter, const QString& formTitle);

// Commits the unit of work of a save. True when it is kept; otherwise the failure has been
// told (TellNotSaved) and the unit rolls back when `tx` goes.
bool CommitSave(DBObj& db, Transaction& tx, Prompter& prompter, const QString& formTitle);
