#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
struct ImportRun;

// The recipient half of an import's append step, the same for every form: the staged
// rows normalised, one new recipient per distinct staged recipient (one staged without
// a country in the United States, "US" and "UNITED STATES", as the start-up would store
// it), address lines, TIN kinds, the form's flag, keys, name lists and the removal of
// the new recipients that repeat one on file. Failures are ImportFailure.

// The rowid of PERSON's last row before the import inserted any: every recipient above
// it is one this import inserted.
struct ImportedRecipients {
    qint64 lastRowBefore = 0;
};

ImportedRecipients AppendImportRecipients(DBObj& db, ImportRun& run, const ImportForm& form);

// The payer's recipients without a name list get one (ImportNameList).
void BuildImportNameLists(DBObj& db, qint64 payer, ImportNameListStyle style = ImportNameListStyle::WithSecondName);

// A recipient inserted after `lastRowBefore` that repeats another of the payer by
// `rule` (same TIN and name list, compared exactly) goes again, listed in PayeeCntErr;
// of recipients alike the one with the lowest key stays, so recipients on file keep
// theirs.
void RemoveRepeatedImportRecipients(DBObj& db, qint64 payer, qint64 lastRowBefore,
                                    ImportRepeatRule rule = ImportRepeatRule::FirstOfTin);
