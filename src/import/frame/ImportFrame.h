#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "ImportForm.h"
#include "ImportRowsTakenOut.h"
#include "ImportStatements.h"
#include "Workbook.h"

class DBObj;
class EinPrefixLookup;
struct ImportForm;
struct ImportRun;

// The import frame: one import of a form's returns for one payer, from the rows a
// workbook gives to the payer's transmittal totals, in one transaction.

// The most rows a worksheet holds.
constexpr qint64 kImportSheetRows = 1048576;

// The record count typed on the import screen, for a sheet whose records start at
// `firstDataRow`: the number of records, or the message that refuses the text (not a
// whole number, or more records than a worksheet holds from that row).
struct ImportRecordCount {
    qint64 records = 0;
    QString refusal;
};
ImportRecordCount ReadImportRecordCount(const QString& typed, int firstDataRow);

// How the import screen goes through a sheet of `records` records for its grid, as the
// form's reading gives it (ImportSheetReading): the sheet rows passed one by one, the
// number the "Reading: " caption shows for each (its sheet row less `countOffset`), the
// data rows the grid holds below the heading row, the last sheet row among them, and the
// grid rows numbered from row 1 on. No rows for no records.
struct SheetReadingPasses {
    qint64 firstRow = 0;
    qint64 lastRow = -1;
    qint64 countOffset = 0;
    qint64 dataRows = 0;
    qint64 lastShownRow = 0;
    qint64 numberedRows = 0;
};
SheetReadingPasses ReadingPasses(const ImportSheetReading& reading, qint64 firstDataRow, qint64 records);

// Reads the form's worksheet: the data rows from its first data row, `count` of them
// and the form's rows past the count, each as its sheet columns' texts; never a row
// past the last a worksheet holds, and no row that holds nothing (the stage would drop
// it). The read holds the rows the import screen's grid shows as well.
struct ImportSheet {
    SheetRead read;
    QList<QStringList> rows;   // the data rows, columns A, B, ... as the form lists them
    QList<qint64> sheetRows;   // the sheet row each of them stands on
};
ImportSheet ReadImportSheet(const ImportForm& form, const QString& path, qint64 count);

// The rows `firstRow` to `lastRow` of a sheet read that hold a cell in columns 1 to
// `columns`, each as the texts of those columns; a row without one is left out. With
// `sheetRows`, the sheet row each stands on.
QList<QStringList> SheetRowsWithCells(const SheetRead& read, qint64 firstRow, qint64 lastRow, int columns,
                                      QList<qint64>* sheetRows = nullptr);

// The stage step: one staging row per data row that holds anything, each cell kept as
// its column says and in its stored form, with the payer's key; the run is marked as
// staged in stored forms. With `takenOut` a row that holds a NUL, or a control character
// in a text column (ImportTextColumns), is staged without its control characters and
// listed there, and so is a row holding a value that does not fit its field (a state
// code, a ZIP or a date, ImportFieldFits); without, such a row fails the step. Failures
// are ImportFailure.
void StageImportRows(DBObj& db, ImportRun& run, const ImportForm& form, const QList<QStringList>& rows,
                     QList<StagedRowTakenOut>* takenOut = nullptr);

// The after-import save: nothing when the staging table is empty; else the form's
// flag cleared on the payer's recipients, the append step, the transmittal totals and
// the country names of the recipients. False when nothing was staged. Failures are
// ImportFailure.
bool SaveImportedTax(DBObj& db, ImportRun& run, const ImportForm& form);

// The payer's transmittal of the form rebuilt from its returns (1096, W-3, or none):
// each filing method's row updated, created or deleted as the rebuild does it.
void RebuildImportTotals(DBObj& db, ImportRun& run, const ImportForm& form);

enum class ImportResult {
    Imported,   // committed; the run's counts tell what was kept
    Failed,     // rolled back: nothing changed
};
struct ImportOutcome {
    ImportResult result = ImportResult::Failed;
    QString failedStep;   // the description of the statement that failed
    QString reason;       // why, in the data file's words (DBObj::TakeFailureReason); may be empty
};

// An import's unit of work: `work` runs inside one transaction, which is committed where
// it answers true and rolled back where it answers false. A failure of one of its steps
// (ImportFailure), of the transaction's start ("Begin") or of the data file's commit
// ("Commit", as the SQL error log names it) rolls everything back and is given as the
// step that failed and the data file's reason for it, taken while the unit still stands,
// so that it is told once, in the import's message; none after a success.
struct ImportFailed {
    QString step;
    QString reason;
};
std::optional<ImportFailed> RunImportUnitOfWork(DBObj& db, const std::function<bool()>& work);
// What the import screens tell of a failed import: "The import could not be completed and
// nothing was changed. The step that failed: Commit." and, on the next line, the reason.
QString ImportFailedText(const QString& failedStep, const QString& reason);

// A count as the import screen shows it: "##,###,##0".
QString ImportCountText(qint64 count);
// The rows of an import read, rejected and imported: " Original: 1,234   //   Errors: 5
// //   Imported: 1,229" (the errors are the rows this import refused), and, where the
// checks listed rows for returns imported all the same, "   //   Listed: 2" after them.
QString ImportCountsText(const ImportRun& run);
// What the import screen says once an import has been saved, on two lines: `imported`
// (" 1099-DIV tax file is imported."), or " Nothing was imported." when no row was kept,
// then the counts.
QString ImportSummaryText(const QString& imported, const ImportRun& run);
// " 1099-DIV tax file is imported.": a workbook's import of the form of that caption saved.
QString ImportDoneText(const QString& caption);
// "1099SA tax file is imported.": a text file's import of the form of that code saved, as
// the text import wizard words it.
QString ImportTextDoneText(const QString& formCode);

// How one import stages its rows, for the unit of work every import runs in
// (RunStagedImport): `stage` stages them into the emptied staging table, adding each row
// it takes out to its list; a row taken out is named by `what` ("Row", "Line") and the
// number `number` gives its place among the rows, a failure of their listing by `step`.
// With `errorsAreRecordsRefused` the errors counted are the records refused, however many
// error rows each has.
struct ImportStaging {
    std::function<void(QList<StagedRowTakenOut>& leaving)> stage;
    QString what;
    std::function<qint64(qsizetype index)> number;
    QString step;
    bool errorsAreRecordsRefused = false;
};
// One import, all or nothing: the staging table emptied, the rows staged, the rows taken
// out read and set aside, the clean-up, the rows listed for returns imported, the
// after-import save (or the transmittal rebuild), the staging table emptied again. The
// counts are nought after a failure.
ImportOutcome RunStagedImport(DBObj& db, ImportRun& run, const ImportForm& form, const ImportStaging& staging,
                              EinPrefixLookup& prefixes);

// One import, all or nothing: the transmittal row deleted, the staging table emptied,
// the rows staged, cleaned and checked, appended and totalled, the staging table
// emptied again. A row that holds a NUL, or a value but no TIN or no name of its
// recipient, leaves alone, with an error row that names its sheet row ("Row 14 holds no
// TIN and was not imported"), counted among the rows read and the errors. `prefixes`
// answers the EIN checks.
ImportOutcome RunImport(DBObj& db, ImportRun& run, const ImportForm& form, const ImportSheet& sheet,
                        EinPrefixLookup& prefixes);
// The same for rows that stand one below the other from the form's first data row on.
ImportOutcome RunImport(DBObj& db, ImportRun& run, const ImportForm& form, const QList<QStringList>& rows,
                        EinPrefixLookup& prefixes);
