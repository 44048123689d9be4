#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

#include "ImportAppendSteps.h"
#include "ImportCaptionList.h"
#include "ImportCleanUpSteps.h"

#include "DateKind.h"

class DBObj;
struct ImportRun;
struct StagedRowTakenOut;

// How a recipient's display line is made of an 11-character TIN's names: last name,
// first, middle and second name, leaving out an empty last or first name; or always
// last name, ", ", first and middle name, the second name not looked at.
enum class ImportNameListStyle { WithSecondName, LastFirst };

// The descriptor of one form type's import: everything the frame (read, stage, clean
// up and check, append, totals) varies by form, and the steps that are the form's own.
// A new import is a new descriptor; the frame stays as it is.

// How the stage step keeps a sheet cell.
struct ImportColumn {
    QString field;            // the staging field
    int width = 0;            // at most this many characters (0: all)
    bool trim = true;         // blanks cut at both ends
    bool quote = false;       // apostrophes turned into double quotes (QuoteForSql)
    bool commasOut = false;   // commas removed, blanks kept; an amount or whole number keeps its commas (ImportSheetAmountCell)
};

// Where a return column's value comes from when the append step writes a return.
struct ReturnColumn {
    enum class Source {
        PayerKey, PayerTin, PayerName1, PayerName2, PayerAddress1, PayerAddress2, PayerCityLine, PayerPhone,
        Staged,           // the staging field, as staged
        StagedQuoted,     // QuoteForSql of the field, trimmed
        StagedQuotedAsIs, // QuoteForSql of the field, its blanks kept
        StagedTrimmed,    // the field trimmed
        StagedUpper,      // the field in upper case
        StagedNoApostrophes,
        RecipientAddress, // address lines 1 and 2, one blank between, trimmed
        RecipientCityLine, // the city line (ImportRecipientCityLine)
        Fixed,            // the text in `field` itself
        StagedLookup,     // the text the form's returnLookups give the field in upper case
        StagedDate,       // the field as a stored date (yyyy-mm-dd), none when it reads as no date
        PayerCityStateZip // the payer's city, ", ", state, one blank and ZIP, whichever are empty
    };
    QString column;
    Source source = Source::Staged;
    QString field;            // the staging field, for the Staged sources
};

// The staging fields that hold the recipient of a row. A field left empty is one the
// sheet has not: it reads as the empty text.
struct StagedRecipientFields {
    QString firstName = QStringLiteral("FIRSTNAME");
    QString middleName = QStringLiteral("MIDNAME");
    QString lastName = QStringLiteral("LASTNAME");
    QString suffix = QStringLiteral("SUFFIX");
    QString name2 = QStringLiteral("NAME2");
    QString tin = QStringLiteral("TIN");
    QString address1 = QStringLiteral("ADDR_LN1");
    QString address2 = QStringLiteral("ADDR_LN2");
    QString city = QStringLiteral("CITY");
    QString state = QStringLiteral("STATE");
    QString zip = QStringLiteral("ZIP");
    QString province = QStringLiteral("PROVINCE");
    QString postalCode = QStringLiteral("POSTALCODE");
    QString countryCode = QStringLiteral("COUNTRYCODE");
    QString phone = QStringLiteral("PHONE");
    QString accountNo = QStringLiteral("ACCOUNT_NO");
};

// The return columns that hold the recipient (what the link compares) and the
// account number.
struct ReturnRecipientColumns {
    QString tin = QStringLiteral("R_SSN");
    QString firstName = QStringLiteral("R_FNAME");
    QString middleName = QStringLiteral("R_MNAME");
    QString lastName = QStringLiteral("R_LNAME");
    QString suffix = QStringLiteral("R_SUFFIX");
    QString name2 = QStringLiteral("R_NAME2");
    QString accountNo = QStringLiteral("ACCT_NO");
};

// An empty staged value the clean-up replaces with a stand-in text (for a return column
// that takes no empty text). A return column the stand-in reaches stores no value, and
// once the returns are written every return of the form whose column still holds the
// stand-in goes back to no value.
struct ImportPlaceholder {
    QString field;          // the staging field
    QString text;           // what an empty value is staged as
    QString returnColumn;   // the return column the field reaches
    QString clearLabel;     // the label of the statement that clears it (empty: "Update <column> in <form> table")
};

// Which new recipients of the payer the append takes for repeats and removes again, the
// payer's recipients read in order of TIN, name list and key.
enum class ImportRepeatRule {
    // A recipient repeats the reference when its TIN and name list both equal the
    // reference's; it becomes the reference only when both differ. The reference is so
    // the first recipient of each TIN, and repeats of the TIN's other name lists stay.
    FirstOfTin,
    // A recipient repeats the one before it when its TIN and name list both equal that
    // one's; any other recipient becomes the reference.
    PreviousRecipient,
};

// How the import screen goes through a form's sheet as it reads it: the sheet rows it
// passes one by one, the count its "Reading: " caption shows for each, and the rows its
// grid holds (a lettered row 0, grid row 1 the sheet's heading row, then the rows from
// the first record's on, and a spare last row), the first of them numbered.
struct ImportSheetReading {
    // The heading row is the first row passed and counted; off, it is taken first, not
    // counted, and the passes start at the first record's row.
    bool headingsCounted = true;
    int passesPastRecords = 2;       // the last row passed stands this far below the last record's
    int countOffset = 3;             // a row's count is its sheet row less this
    int gridRowsPastCount = 3;       // the grid's rows, less the record count
    int numberedRowsPastCount = 1;   // the grid's rows numbered from row 1 on, less the record count
};

// Where a form's records stand on its sheet, how many rows past the count are staged and
// how the import screen reads the sheet.
struct ImportSheetLayout {
    int firstDataRow;
    int rowsPastCount;
    ImportSheetReading reading;
};
// The layouts the forms' sheets have. Records from row 10, the three rows past the count
// staged too: rows 10 to n + 12 passed, counted 1 to n + 3, in a grid of n + 12 rows, 1 to
// n + 10 numbered.
inline constexpr ImportSheetLayout kImportSheetFromRow10{10, 3, {false, 3, 9, 12, 10}};
// The health-coverage returns' records from row 10: rows 10 to n + 9 passed, counted 1 to
// n, in a grid of n + 9 rows, 1 to n + 1 numbered.
inline constexpr ImportSheetLayout kImportHealthSheetFromRow10{10, 0, {false, 0, 9, 9, 1}};
// Records from row 2: rows 1 to n + 3 passed, counted -2 to n, in a grid of n + 3 rows, 1
// to n + 1 numbered.
inline constexpr ImportSheetLayout kImportSheetFromRow2{2, 0, {true, 2, 3, 3, 1}};
// The same, rows 1 to n + 2 passed, counted -2 to n - 1.
inline constexpr ImportSheetLayout kImportSheetFromRow2ToTheSpareRow{2, 0, {true, 1, 3, 3, 1}};
// The same, rows 1 to n + 2 passed, counted 0 to n + 1.
inline constexpr ImportSheetLayout kImportSheetFromRow2CountedFromHeadings{2, 0, {true, 1, 1, 3, 1}};

// The mark a fault of a row's own leaves in one of its columns, and the label of the
// deletion of the rows that hold it.
struct ImportRowMark {
    QString code;
    QString column;
    QString label;
};

// What a staged row holds, for a form's own checks: field name -> text.
using StagedValues = QHash<QString, QString>;

// Which transmittal an import rebuilds.
enum class ImportTotalsKind { Form1096, W3, None };

struct ImportForm {
    QString caption;          // "1099-DIV"
    QString formCode;         // "1099DIV"
    QString tableName;        // "1099DIV": the return table, PERSON's flag, the 1096 mark
    QString worksheet;        // "y151099DIV"
    int firstDataRow = 10;    // 10 (heading rows 2 to 9 unread) or 2
    // Rows read and staged past the record count the user gave: none, or three for the
    // sheets whose records start at row 10.
    int rowsPastCount = 0;
    ImportSheetReading reading;   // how the import screen reads the sheet
    QList<ImportColumn> columns;   // sheet columns A, B, ... in order; COMPFEDID follows
    // The sheet columns read and shown in the import screen's grid: 0 for the staged
    // columns and the one after them. The grid letters them all but a spare last one,
    // or every one where the grid has no spare column.
    int sheetColumns = 0;
    bool sheetSpareColumn = true;
    // Every cell of the sheet but the account number has its apostrophes staged as
    // double quotes, whatever its column says.
    bool quoteEveryCell = false;
    QStringList emptyFields;       // staging fields no sheet column feeds: always staged empty

    // Clean-up: the steps it takes (ImportCleanUpSteps), then what they read.
    ImportCleanUpSteps cleanUp;
    QStringList amountFields;      // "0" -> empty, then "#########0.00"
    bool zeroAmountsStay = false;  // "0" is shaped like any amount, not emptied
    int amountDigits = 10;         // digits before the point an amount may have
    QStringList wholeNumberFields; // "0" -> empty, then a whole number (rounded)
    // Counts of shares (ShareCountKind): a whole number without a sign, stored without its
    // separators or leading zeros; on every route a value that is none names its record.
    QStringList shareCountFields;
    QStringList flagFields;        // "T"/"t" -> "X", anything else -> empty
    bool flagsTakeAnyText = false; // any text that is not blank -> "X"
    QString flagsLabel;            // the flag statement's label; empty: "Update Import Data"
    QString tinStandIn;            // a field that may stand in for a missing TIN (a date of birth)
    // TINs beside the recipient's that no TIN rule of the clean-up judges: on both routes
    // a value is one in a shape a file gives a TIN, or the row is named.
    QStringList tinShapedFields;
    // Of those, the EINs no check of the form's own judges: a value holds the digits of an
    // EIN or is "APPLIED FOR"; a masked one spells no EIN and names the row.
    QStringList einShapedFields;
    // The kind a field is staged in where the descriptor names one of its own, ahead of
    // the kind the lists above give it (no descriptor of the program names one): the fit
    // lays the field's value out in it, and holds the laid-out value to the digits the
    // value spells unless the kind says it keeps them.
    QHash<QString, std::shared_ptr<const ValueKind>> stagedKinds;
    // The state and postal code fields of each address the layout gives no country for,
    // which holds a foreign one's province and its country and postal code as well. Such
    // an address is a US one unless its postal code field holds a text that is no ZIP;
    // a US one holds a state code and a ZIP, and a two-character state is a code in any.
    QList<QPair<QString, QString>> addressesWithoutCountry;
    // Groups of check boxes of which a row keeps only the first ticked, the others
    // emptied once the flags are marked.
    QList<QStringList> exclusiveMarks;
    QMap<QString, QString> amountMessages;   // amount field -> its own over-limit message
    // The dates the returns keep as text, as the screens' date boxes hold them: a value
    // that reads as a date is staged mm/dd/yyyy (DateKind).
    QStringList dateFields;
    // Of those, the dates the form's own checks judge that may hold a word in place of a
    // date ("VARIOUS"): a value without a digit stays as it stands.
    QStringList dateWordFields;
    // Of those, the dates another box asks for: a word stands in for one only where that
    // box is empty, or where the mark that lets a word stand is ticked.
    struct DateAskedFor {
        QString field;
        QString askedBy;
        QString unlessTicked;   // empty: no mark lets a word stand
    };
    QList<DateAskedFor> datesAskedFor;
    // How the form reads its dates: in the shapes a file writes one, and where it says so
    // also from digits a date box would lay out ("02.03.2001").
    DateKind dateKind;
    // A TIN that holds no digit becomes "APPLIED FOR" and is imported as such; one that
    // holds a digit is never applied for, and meets the TIN rules. Off, every TIN meets
    // them.
    bool appliedForTest = true;
    bool ssnOnlyTin = false;       // the TIN rules accept an SSN only (ImportSsnTinError)
    // The form's own checks of a staged row whose TIN is not "APPLIED FOR": the codes
    // it fails, in order (each recorded in the error list).
    std::function<QStringList(const StagedValues&)> ownChecks;
    QStringList ownCheckFields;    // the fields ownChecks reads
    bool ownCodeAsAccount = true;  // the error list shows the own check's code as account number
    // The form's checks of a single staged row (any TIN): the code of the first it
    // fails, or empty. Only that row leaves the import, with its own error row.
    std::function<QString(const StagedValues&)> rowCheck;
    QStringList rowCheckFields;    // the fields rowCheck reads
    QStringList rowCodesListTin;   // rowCheck codes whose error rows list every row of the TIN
    // Checks that only warn, over the staged rows of one TIN (in staged order, the
    // fields tinWarningFields names): each message it gives, once for each finding (a
    // name differing on two rows twice), lists every row of the TIN in the error list,
    // the repeats' before the names'; the rows are imported all the same.
    std::function<QStringList(const QList<StagedValues>&)> tinWarnings;
    QStringList tinWarningFields;
    // The label of the step that collects the TINs standing on several staged rows (the
    // repeats of duplicateCode or of tinWarnings); empty: "Collect Dup - TIN OF" and the
    // staging table.
    QString repeatsLabel;
    QMap<QString, QString> messages;   // error code -> the message the error list shows
    // What the form's error-list rows name as their file type, when it is not the form
    // code, and the staged fields they show, when they are not `staged`'s (the forms
    // whose stage and clean-up are their own).
    QString errorFileType;
    std::optional<StagedRecipientFields> errorListFields;

    // Append: the steps it takes (ImportAppendSteps), then what they read.
    ImportAppendSteps appendSteps;
    StagedRecipientFields staged;
    ReturnRecipientColumns recipient;
    QList<ReturnColumn> returnColumns;   // besides FINISHED, ID_CLIENT, PERSID, VOID, CORRECTED, YEAR
    // Return columns that hold a state code where the form's entry screen keeps it in a
    // box of another kind (the W-2C's box 15 pairs); its state code boxes and state lines
    // say the rest (ImportStateCodeFields).
    QStringList stateCodeColumns;
    // Pairs of staged check boxes a return ticks at most one of: the first when it is
    // ticked (any text), else the second; the ticked one written "X".
    QList<QPair<QString, QString>> exclusivePairs;
    // Return column -> (staged value in upper case -> its text): the StagedLookup columns;
    // a value without a text gives the empty text.
    QHash<QString, QHash<QString, QString>> returnLookups;
    // The city line of a recipient with a postal code but no province, whose city or
    // state is empty: city, postal code and country (off: no city line, as for any other
    // recipient that has neither a city and a state nor a province and a postal code).
    bool cityLineWithoutProvince = false;
    bool blankPayerPhoneStays = false;   // a payer without a telephone gets none on the returns
    // Every staged text the append writes to a recipient or a return, not only the names
    // and address lines, has its apostrophes as double quotes; an account number still
    // loses them.
    bool quoteAppendedTexts = false;
    // The staged names, address lines, city and suffix lose the special characters
    // ($<>?|*:~`!@%^({[)}]+=;#_) before they are written (off: they keep them).
    bool stripsSpecialChars = true;
    QString recordCountCaption = QStringLiteral(" Number of Records: ");
    // The progress captions the import shows, in the order its steps show them.
    QList<ImportCaption> captions;
    // The form's own step after its returns are written, in the same transaction.
    std::function<void(DBObj&, ImportRun&)> afterAppend;
    // A recipient is its TIN alone: one new recipient per staged TIN (the names of its
    // first row), every return of the payer tied to the recipient of its TIN with the
    // lowest key, and returns numbered per TIN.
    bool recipientByTin = false;
    // Of such a form, the new recipients take their keys in the order their first staged
    // rows come, not in TIN order.
    bool newRecipientsInStagedOrder = false;
    // Which new recipients repeat another (of a form whose recipient is not its TIN alone).
    ImportRepeatRule repeatRule = ImportRepeatRule::FirstOfTin;
    // How the name list of an 11-character TIN is made (ImportNameList).
    ImportNameListStyle nameListStyle = ImportNameListStyle::WithSecondName;

    // Further clean-up and check options (each off when left as it is).
    QStringList upperFields;        // upper-cased in staging
    // The form's own TIN rules in place of the frame's (ImportTinError): a code, or empty.
    std::function<QString(const QString&)> tinRules;
    bool everyAmountError = false;  // each over-limit amount of a row gives its own error, not only the first
    // An amount too large takes out every row of its TIN, as a fault of the TIN; off, it
    // takes out its own row alone.
    bool amountLimitRejectsTin = false;
    // A row whose TIN the TIN rules reject meets no further check: it is listed for its
    // TIN alone, and its TIN's names are not judged (its repeats, found before the TIN
    // rules, are listed).
    bool tinFaultEndsChecks = false;
    QStringList rowLimitFields;     // amounts whose over-limit takes out only their row (listing its TIN)
    // Codes of the form's own checks a row records after its amounts too large, not
    // before them (among themselves in the order the checks give them).
    QStringList ownCodesAfterAmounts;
    // What a code's statements are logged under (and the step a failed import names):
    // the record of its error (off: ImportRecordLabel's), and the deletion of a row a
    // check of its own takes out alone (off: "Delete Wrong YEAR"; an amount's: "Delete
    // Wrong Amount").
    QMap<QString, QString> recordLabels;
    QMap<QString, QString> deleteLabels;
    // The deletion of the staged rows of the TINs with an error.
    QString tinDeleteLabel = QStringLiteral("Delete Wrong TIN");
    // Where a row its own faults refuse leaves alone (RejectRowsByTheirFaults): the marks
    // its faults leave in its columns, in the order the rows that hold them are deleted. A
    // row leaves under the label of the first mark it holds, a later fault's mark in a
    // column writing over an earlier one's; a row that holds none, "Delete Wrong Record".
    QList<ImportRowMark> rowMarks;
    bool ownChecksEveryTin = false; // ownChecks run on "APPLIED FOR" rows too (such a row leaves alone)
    QStringList ownAccountCodes;    // with ownCodeAsAccount: only these codes show as account number (empty: any)
    // Non-empty: a TIN on two or more staged rows (one the TIN rules let through) rejects
    // all its rows, each listed with this code's message.
    QString duplicateCode;
    QList<ImportPlaceholder> placeholders;

    // Options of the wage and gambling forms (each off when left as it is).
    QString yearField;              // staged with the run's year (the screen's year box) after the sheet's columns
    QStringList slashFields;        // further texts whose slashes become dashes, as the TIN's do
    QStringList ownLimitFields;     // amounts whose size the form's own checks judge, not the frame's limit
    // The form's own checks given the run as well (the payer's kind of employer), in
    // place of ownChecks; the fields they read are ownCheckFields.
    std::function<QStringList(const StagedValues&, const ImportRun&)> ownRunChecks;
    // Non-empty: a staged row whose first and last name (case aside) differ from those
    // of its TIN's first staged row fails with this code, one of its own faults.
    QString sameNameCode;
    // With sameNameCode: a row so refused is listed for that code only through the rows of
    // its TIN that stay, which show the name kept (its other errors list it as any row);
    // off, every row of the TIN is.
    bool sameNameListsKeptRows = false;
    // What a new return's status columns are set to, besides PERSID and ID_CLIENT.
    QList<QPair<QString, QVariant>> returnStatus{{QStringLiteral("FINISHED"), -1},
                                                 {QStringLiteral("VOID"), QString()},
                                                 {QStringLiteral("CORRECTED"), QString()},
                                                 {QStringLiteral("YEAR"), QString()}};
    // In replace mode the pruning of earlier error rows (PruneEarlierErrors) still reads
    // the payer's returns the import replaces; false: it reads none, those returns being
    // gone before the checks run.
    bool prunesByReplacedReturns = true;
    QString efileAgency = QStringLiteral("IRS");   // the agency of the e-file log row
    // The form's own step after the transmittal totals, in the same transaction.
    std::function<void(DBObj&, ImportRun&)> afterTotals;

    // Totals.
    ImportTotalsKind totals = ImportTotalsKind::Form1096;

    // A form whose stage, clean-up and save steps are its own (the health-coverage
    // returns): the frame runs these in its unit of work in place of its own. The save
    // says whether anything was staged to append.
    // The stage lists there each row that holds a control character it cannot take,
    // staged without its control characters, or a value that does not fit its field.
    std::function<void(DBObj&, ImportRun&, const ImportForm&, const QList<QStringList>&, QList<StagedRowTakenOut>*)> ownStage;
    // A row the stage takes out takes every staged row of its TIN with it, each listed with
    // its message: the form's checks reject a recipient by TIN, all its rows at once.
    bool takenOutRowTakesItsTin = false;
    std::function<void(DBObj&, ImportRun&)> ownCleanUp;
    std::function<bool(DBObj&, ImportRun&)> ownSave;

    QString stagingTable() const { return QStringLiteral("y15") + tableName; }
    QString repeatsStep() const
    {
        return repeatsLabel.isEmpty() ? QStringLiteral("Collect Dup - TIN OF ") + stagingTable() : repeatsLabel;
    }
    int sheetColumnsRead() const { return sheetColumns > 0 ? sheetColumns : int(columns.size()) + 1; }
    int sheetColumnsLettered() const { return sheetColumnsRead() - (sheetSpareColumn ? 1 : 0); }
    void setSheetLayout(const ImportSheetLayout& layout)
    {
        firstDataRow = layout.firstDataRow;
        rowsPastCount = layout.rowsPastCount;
        reading = layout.reading;
    }
    QString returnTable() const { return QLatin1Char('[') + tableName + QLatin1Char(']'); }
};

// Builders of descriptors. A sheet text column of at most `width` characters, trimmed;
// the same with its apostrophes as double quotes (names, address lines, descriptions);
// a sheet amount column (15 characters, kept as every sheet amount cell is:
// ImportSheetAmountCell).
ImportColumn ImportTextColumn(const char* field, int width);
ImportColumn ImportQuotedTextColumn(const char* field, int width);
ImportColumn ImportAmountColumn(const char* field);
// The sixteen recipient columns most sheets begin with (FIRSTNAME ... ACCOUNT_NO), the
// second name line left out when the sheet has none; the names, address lines and city
// have their apostrophes as double quotes.
QList<ImportColumn> ImportRecipientSheetColumns(bool withName2 = true);
// The recipient's return columns of a form whose columns carry a prefix ("R_", "D_",
// "PO_"): TIN, names and account number.
ReturnRecipientColumns ImportRecipientColumnsWithPrefix(const QString& prefix);
// The first return columns of most forms: the payer's key, TIN, names, address and
// telephone under the payer's prefix ("P_", "C_", "PA_"), then the recipient's TIN,
// names, street and city lines under the recipient's, then ACCT_NO.
QList<ReturnColumn> ImportPartyReturnColumns(const QString& payerPrefix, const QString& recipientPrefix);
ReturnColumn ImportStagedReturnColumn(const char* column, const char* field,
                                      ReturnColumn::Source source = ReturnColumn::Source::Staged);

// The SQL of a staged field read as `alias`.field; the empty text for a field the sheet
// has not (an empty name).
QString ImportFieldSql(const QString& field, const QString& alias = QString());

// Sheets whose text columns are kept as typed but for a few (names, address lines):
// only the columns named keep their apostrophes-as-double-quotes.
void ImportQuoteOnly(QList<ImportColumn>& columns, const QStringList& quoted);
// Whether a column's values are staged with their apostrophes as double quotes, from a
// sheet or a text file alike: never the account number (the append stores it without
// its apostrophes), nor a field the append copies into a return column that the form's
// screen keeps as typed, which the import then stores as the screen's save does.
bool ImportStagesQuoted(const ImportForm& form, const ImportColumn& column);
// Whether the field is staged as typed for a return column its screen keeps so, where the
// form stores its other copies with apostrophes as double quotes: the recipient's row
// and the form's other return columns take it in that form still.
bool ImportQuotesForRecipient(const ImportForm& form, const QString& field);
// Whether the append writes the return column, which copies its staged field, with
// apostrophes as double quotes: a column the form's screen stores so, as its save does,
// and a column of no box of the screen where the form writes every text so or its field
// is staged as typed for another column.
bool ImportQuotesAtAppend(const ImportForm& form, const ReturnColumn& column);
