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

// The recipient's display line: the TIN, 4 blanks after a 10-character TIN or 3 after
// an 11-character one, then the names (a 10-character TIN's second name when it has
// one); empty for a TIN of any other length. Trimmed.
QString ImportNameList(const QString& tin, const QString& firstName, const QString& middleName,
                       const QString& lastName, const QString& name2,
                       ImportNameListStyle style = ImportNameListStyle::WithSecondName);

// The TIN kind of a recipient an import adds: of the EIN kind (CHKSSN false) for a TIN
// of ten characters or "APPLIED FOR", else of the SSN kind.
bool ImportEinKind(const QString& tin);
// The payer's recipients on file take the kind their TIN has: one of ten characters the
// EIN kind. One whose TIN is "APPLIED FOR" keeps its own, which the user gave it (or an
// import did when it added it).
void SetImportTinKindsOnFile(DBObj& db, qint64 payer);

// The columns of PERSON a new recipient is written to, after its key: names, TIN,
// address, payer, name list, TIN kind, the form's flag and the country name.
QStringList ImportNewRecipientColumns(const ImportForm& form);

// The payer's next free recipient key, as text: one above its highest PERSID ("1" for a
// payer without recipients). A look-up that fails is thrown as ImportFailure.
QString NextImportPersID(DBObj& db, qint64 payerKey);
