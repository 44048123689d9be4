#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "HealthStagingLayout.h"
#include "ImportStepList.h"

class DBObj;
struct ImportForm;
struct ImportRun;
struct ImportSheet;
struct StagedRowTakenOut;

// The steps the 1095-B and 1095-C workbook imports share: reading the sheet, staging
// its rows by the form's layout table, walking the staged rows, and the recipient and
// return half of the append. The frame runs them in its unit of work (ImportForm's
// own steps). Failures are ImportFailure.

// Reads the form's worksheet: `count` data rows from row 10, each as the texts its
// sheet columns display.
ImportSheet ReadExcelSheet(const ImportForm& form, const QString& path, qint64 count);

// One staged row per data row, each cell kept as its layout row says, then six empty
// rows (the blank rows below a read sheet), each with the payer's key. With `takenOut` a
// row that holds a NUL, or a control character in a cell the layout keeps as text (any
// but an amount), is staged without its control characters and listed there, and with
// `form` so is a row holding a value that does not fit its field (the recipient's state
// code and ZIP, a date: ImportFieldFits); without a list, such a row fails the step.
void StageHealthRows(DBObj& db, const ImportRun& run, const QString& staging, const QList<HealthStagingField>& layout,
                     const QList<QStringList>& rows, QList<StagedRowTakenOut>* takenOut = nullptr,
                     const ImportForm* form = nullptr);

// Walks every staged row in the order `order` gives (then as staged), handing
// `visit` the texts of `fields` (a null read as empty). The rows whose texts it changed,
// or that held a null, are written back: a null ends as the empty text. A failure is
// ImportFailure(description).
void WalkStagedRows(DBObj& db, const QString& staging, const QStringList& fields, const QString& order,
                    const std::function<void(QStringList&)>& visit, const QString& description);
// The same, handing `visit` each row's rowid too.
void WalkStagedRows(DBObj& db, const QString& staging, const QStringList& fields, const QString& order,
                    const std::function<void(QStringList&, qint64)>& visit, const QString& description);

// The staged rows of the table.
qint64 StagedRowCount(DBObj& db, const QString& staging);

// Deletes the staged rows that hold nothing in any sheet column of the layout, null or
// empty: the blank lines of a text file, which are no return.
void DeleteStagedBlankLines(DBObj& db, const QString& staging, const QList<HealthStagingField>& layout,
                            const QString& description);

// Shows `text` followed by each staged value of every column in turn, the rows of a
// column in the order of its values, as they stand. A failure is
// ImportFailure(description).
void ShowStagedValueCaptions(DBObj& db, const ImportRun& run, const QString& staging, const QString& text,
                             const QStringList& columns, const QString& description);

// The marks of the covered-individual lines `first` to `last` (prefix "PART4_"): each
// line's all-12-months mark, then its twelve month marks.
QStringList HealthCoveredLineMarks(const QString& prefix, int first, int last);
// The assignments that bring the staged marks of `columns` into their stored forms, as
// every form's marks that only a T ticks: "X" where it ticks (T or TRUE, or its stored
// form "X"), the empty text where it does not; a missing mark stays missing. Registers
// the import's SQL functions first; a failure is ImportFailure(description).
QStringList HealthStoredMarks(DBObj& db, const QStringList& columns, const QString& description);
// A date of birth as the health returns store it: a text the import reads as a date, in
// the shapes a file writes one or from the digits a date box lays out (DateKind), written
// mm/dd/yyyy, as the screens hold one; any other text as it stands, for its check to name.
QString HealthBirthDate(const QString& text);
// A postal code of an address without a country as the health returns store it: a ZIP
// code as it spells (ZipKind), any other text, a foreign code, without the blanks at its
// ends.
QString HealthStoredPostalCode(const QString& text);
// A state code as it spells (StateCodeKind::spelled).
QString HealthStoredStateCode(const QString& text);
// A recipient's TIN as the health returns store it: its slashes and points as dashes, an
// SSN laid out from its digits (SsnKind), the empty text for one that holds no digit,
// which the append writes "APPLIED FOR", and one that holds digits among other characters
// as written. These three read a staged value, its apostrophes quoted as the stage
// quotes them, as the file wrote it.
QString HealthStoredTin(const QString& text);
// Whether a stored TIN holds a character that is neither a digit nor a dash: a TIN
// mistyped, which the TIN checks name.
bool HealthTinHoldsOtherThanDigits(const QString& tin);
// A covered individual's SSN in its stored form, judged by what it spells: the empty text
// for a cell of blanks and characters that show as nothing, so the date of birth beside it
// stays; otherwise an SSN laid out from its digits (SsnKind), or the value as written.
QString HealthStoredCoveredSsn(const QString& text);
// The fields of one part (`part`: 'B' the SSN, 'C' the date of birth) of the covered
// individuals' lines `first` to `last` ("PART4_23B" ...).
QStringList HealthCoveredLineFields(const QString& prefix, int first, int last, QChar part);

// How a return column is written from a staged row.
struct HealthReturnColumn {
    QString column;
    QString field;        // the staged field; empty: the empty text
    bool upper = false;   // in upper case
};

// The steps of the two forms' append, in the order it runs those a form takes.
enum class HealthAppendStep {
    ResetReplacedReturns,       // in replace mode the payer's returns, their continuation rows and flags go
    AddRecipients,              // one new recipient per distinct staged recipient, keyed in TIN order
    GiveStreetsOnFile,          // recipients on file take the street line of their staged rows
    MarkAppliedForAsNoSsn,      // new recipients "APPLIED FOR" are marked as of no SSN (CHKSSN)
    BuildNameLists,             // recipients on file without a name list get one
    RemoveRepeatedRecipients,   // new recipients that repeat one go again
    LinkOlderReturns,           // the payer's older returns take the key their TIN and names find
    WriteReturns,               // one finished return per staged row, with its continuation row
    TakePayerBlock,             // every return of the payer takes the payer's block
    FlagRecipientsWithReturns,  // the form's flag on every recipient with a return
    RenewEfileLog,              // the payer's e-file log row of the form
};

// The steps one form's append takes: all but the applied-for mark and the payer's block.
class HealthAppendSteps : public ImportStepList<HealthAppendStep> {
public:
    HealthAppendSteps();
};

// What the append of the two forms varies by.
struct HealthAppendForm {
    QString formCode;          // "1095B": the return table, PERSON's flag, the e-file log's form
    QString continuation;      // "1095B2"
    QString staging;           // "y151095B"
    QList<HealthReturnColumn> returnColumns;
    HealthAppendSteps steps;
};

// The append: in replace mode the payer's returns and their continuation rows go; the
// staged recipients are added (one per distinct recipient, keyed in TIN order after
// the payer's highest key), those on file whose TIN is staged take the staged street
// line, name lists are built, new recipients that repeat one on file go again; one
// finished return per staged row, linked to its recipient and numbered after the
// recipient's returns, with its continuation row numbered alike; the recipients' flags
// and the payer's e-file log row: the steps the form takes, in their order. A recipient
// whose TIN is applied for is told from others of that TIN by its names.
void AppendHealthImport(DBObj& db, ImportRun& run, const HealthAppendForm& form);

// The next recipient key of the payer, and the next return number of a recipient in
// the return table or its continuation table ("1" when there is none). A look-up that
// fails is thrown as ImportFailure.
QString NextHealthPersID(DBObj& db, qint64 payerKey);
QString NextHealthClientID(DBObj& db, const QString& table, qint64 payerKey, qint64 persId);

// The after-import save of the two forms: nothing when the staging table is empty;
// else the form's flag cleared on the payer's recipients, the append, and the country
// names of the recipients. False when nothing was staged.
bool SaveImportedHealthTax(DBObj& db, ImportRun& run, const HealthAppendForm& form);

// The descriptor of a health-coverage import for the frame: its sheet columns (for
// reading and the template) and its own steps.
ImportForm HealthImportForm(const QString& caption, const QString& formCode, const QList<HealthStagingField>& layout,
                            const std::function<void(DBObj&, ImportRun&)>& cleanUp, const HealthAppendForm& append);
