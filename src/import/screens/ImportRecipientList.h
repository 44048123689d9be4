#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "ImportForm.h"
#include "ImportRowsTakenOut.h"
#include "Workbook.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;

// A payer's recipients imported from a workbook's "RecipientList" sheet: the rows are
// staged in ImportPayees, cleaned and checked, and saved as the payer's recipients
// (replacing them, or beside them when the run adds). No returns are written.

// The sheet rows 2 to count + 1 (row 1 holds the headings), columns A to P: TIN, first,
// middle and last name, suffix, second name line, address lines 1 and 2, city, state,
// ZIP, province, postal code, country code, telephone and the ID number.
QString RecipientSheetName();                          // "RecipientList"
// A to P: the staging field and the most characters it holds, the narrower of its
// staging column and the recipient's column it is saved in.
const QList<ImportColumn>& RecipientSheetColumns();
struct RecipientSheet {
    SheetRead read;
    QList<QStringList> rows;
    QList<qint64> sheetRows;   // the sheet row each of them stands on
};
RecipientSheet ReadRecipientSheet(const QString& path, qint64 count);

// One ImportPayees row of the payer per sheet row, each cell trimmed, the names and
// address lines with apostrophes as double quotes; a row of blanks is left out. A row
// that holds a control character (every column of the list is a name, an address or an
// ID), one holding a value that does not fit its field (longer than its column holds,
// a state that is no state code, a ZIP that is no ZIP: ImportFieldFits, never cut to
// fit), one that holds a value but no TIN, first name or second name line ("holds no
// TIN"; a row without a TIN that has either is a recipient whose TIN is applied for) and
// one with a TIN but no first name, last name or second name line ("holds no recipient
// name", which the recipient screen refuses) are not staged: the answer is the places of
// such rows among `rows` and why (no staged row: `rowId` 0). Failures are ImportFailure.
QList<StagedRowTakenOut> ImportRecipientRows(DBObj& db, qint64 payerKey, const QList<QStringList>& rows);

// The checks and the save of the payer's staged rows: TINs, ZIP codes and telephones
// brought into their stored forms, rejected TINs recorded in the import error list and
// left out, the payer's recipients and returns deleted unless the run adds, the rows
// saved as recipients with their TIN kind, name list and key, country names filled,
// the new recipients that repeat one of the payer's (TIN and name list) removed, and
// the staging rows emptied. With the run's stagedInStoredForms the rows are taken as
// already in their stored forms. Failures are ImportFailure.
void SaveRecipientList(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);

// The payer's next free recipient key, as text ("1" for a payer without recipients).
QString NextRecipientListPersID(DBObj& db, qint64 payerKey);

enum class RecipientListResult {
    Imported,        // committed
    NothingStaged,   // no row held a recipient: nothing changed
    Failed,          // rolled back: nothing changed
};
struct RecipientListOutcome {
    RecipientListResult result = RecipientListResult::Failed;
    QString failedStep;        // the description of the statement that failed
    QString reason;            // why, in the data file's words; may be empty
    bool errorsOnFile = false; // the payer has rows in the import error list (any import)
};

// One recipient-list import of the sheet rows for the run's payer, all or nothing. A row
// ImportRecipientRows does not stage is left out, with a row in the import error list,
// "Row N holds a control character (NUL) and was not imported", "Row N holds no TIN and
// was not imported", "Row N: 'DENVER' does not fit STATE (2 characters)", N its place in
// `sheetRows` (without them, the first row stands on
// sheet row 2); the other rows are imported. A list of such rows alone saves nothing:
// the payer's recipients stay as they are.
RecipientListOutcome ImportRecipientList(DBObj& db, ImportRun& run, const QList<QStringList>& rows,
                                         EinPrefixLookup& prefixes, const QList<qint64>& sheetRows = {});
