#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
class ImportRows;
struct ImportForm;
struct ImportRun;

// The clean-up and checks of an import's staged rows, the same for every form: nulls,
// zero amounts and flags, rows without a TIN dropped, amounts, telephones and TINs
// brought into their stored forms, the TIN rules and the form's own checks, the error
// list, the rejected rows dropped and the three counts. It touches only the payer's
// staged rows and the error-list rows this run writes. Failures are ImportFailure.
void CleanUpImport(DBObj& db, ImportRun& run, const ImportForm& form, EinPrefixLookup& prefixes);

// The columns of an error-list row that a staged row fills, in order, and what of the
// staged rows `alias` fills them: the payer, the recipient's TIN, names, address and
// telephone and the account number (the empty text for a field the form has not).
QString ImportErrorListColumns();
QStringList ImportErrorListSources(const ImportForm& form, const QString& alias);

// The date test of a staged date: `noDate` when it is blank or reads as no date
// (month/day/year with slashes or dashes, or year-month-day), `wrongDate` when it ends
// in a year after 2015 (the number the last four characters begin with), else empty.
// A text that fails both gets `wrongDate`.
QString ImportDateCode(const QString& text, const QString& noDate, const QString& wrongDate);
// Both date tests on their own: `noDate` when the text is blank or reads as no date,
// and `wrongDate` as well when it is not blank and ends in a year after 2015.
QStringList ImportDateCodes(const QString& text, const QString& noDate, const QString& wrongDate);
// Where a form's own check is a date's (ImportDateCodes with these codes), its two
// findings are recorded under "Record No Date" and "Record Wrong Date".
void ImportDateFindingLabels(ImportForm& form, const QString& noDate, const QString& wrongDate);
// What the record of a finding is logged under: the form's own label for it; else
// "Record Wrong TIN/Name" for its name check's and "Record Wrong TIN" for any other.
QString ImportRecordLabel(const ImportForm& form, const QString& code);
// The date a staged text reads as (as the date test reads it), invalid when none.
QDate ImportDate(const QString& text);
// A date field's value in the form the screens' date boxes hold: a text the import
// reads as a date (ImportFieldDate) written mm/dd/yyyy, any other text unchanged.
QString FormatImportDate(const QString& text);
// The number a text begins with (its leading digits after an optional sign), 0 when none.
qint64 ImportLeadingNumber(const QString& text);

// The stored forms the clean-up gives a staged TIN (dots and slashes as dashes, or
// "APPLIED FOR" when no number, an exponent allowed, is left without them) and
// telephone ((ddd) ddd-dddd where the value is a number of ten digits, else as it stands).
QString StoredImportTin(const QString& tin, bool appliedForTest = true);
QString StoredImportPhone(const QString& phone);
// Gives the connection the stored forms as SQL functions of one text (a null stays
// null): tallyform_import_amount, tallyform_import_whole, tallyform_import_upper,
// tallyform_import_phone, tallyform_import_date, and tallyform_import_tin(text,
// appliedForTest) and tallyform_import_mark(text, anyTextTicks) (ImportStoredMark).
// False when the engine refuses one.
bool RegisterImportFormFunctions(DBObj& db);
// How a cell was cut before its stored form: its commas left out, its blanks cut at both
// ends, then at most `width` characters kept (0: all).
struct ImportCellCut {
    bool commasOut = false;
    bool trim = false;
    int width = 0;
};

// Brings a row as the stage step keeps it (the form's columns in order) into the forms
// the clean-up would give it: amounts, flags, TIN, telephone and stand-ins. The clean-up then
// finds nothing of these to rewrite.
class ImportRowForms {
public:
    explicit ImportRowForms(const ImportForm& form);
    void apply(QStringList& row) const;
    // The same for the row's cell `column` alone.
    void applyTo(qsizetype column, QString& value) const;
    // The stored form of an amount cell laid out in `out` straight from the cell as read,
    // cut as `cut` says: what cutting the text and `applyTo` would give, without the
    // texts (and with apostrophes swapped or not: a plain number has none). Its length,
    // 0 for the empty text; -1 where the text path is taken: not an amount column, a
    // character outside ASCII, a text that is no number or one too large for cents.
    int storedAmountBytes(qsizetype column, QStringView cell, ImportCellCut cut, char (&out)[48]) const;

private:
    enum class Kind { Other, Amount, Whole, Flag, Tin, Phone, Date, Slash };
    QList<Kind> m_kinds;
    bool m_flagsTakeAnyText = false;
    bool m_appliedForTest = true;
    bool m_zeroAmountsStay = false;
    QHash<int, QString> m_placeholders;   // column -> the stand-in of its empty value
};

// The amounts of a row being staged, laid out in their stored forms as bytes by
// `ImportRowForms::storedAmountBytes`, beside the row's other cells kept as texts: an
// amount of a large import then costs no text of its own.
class ImportStoredAmounts {
public:
    explicit ImportStoredAmounts(qsizetype columns);
    // Takes cell `column` of the row as bytes where `forms` can lay it out; false when it
    // takes the text path, for this row.
    bool take(const ImportRowForms& forms, qsizetype column, QStringView cell, ImportCellCut cut);
    bool taken(qsizetype column) const { return size_t(column) < m_sizes.size() && m_sizes[size_t(column)] >= 0; }
    // Runs `rows` on the row: the cells taken as bytes, the others as `texts` holds them,
    // then `more`, the same on every row, which stays bound from the first row on. A row
    // refused is logged with the cells taken as the texts of their bytes.
    void run(ImportRows& rows, const QStringList& texts, const QVariantList& more);

private:
    bool bind(ImportRows& rows, const QStringList& texts) const;
    QStringList texts(QStringList texts) const;

    struct Laid {
        char bytes[48];
    };
    std::vector<Laid> m_laid;
    std::vector<int> m_sizes;   // by column: the length laid out, -1 where not taken
    bool m_moreBound = false;
};

// The TIN rules of a staged TIN not "APPLIED FOR": "TIN not in proper format",
// "Incorrect TIN", "Invalid TIN", or empty when it passes.
QString ImportTinError(const QString& tin, EinPrefixLookup& prefixes);
// The TIN rules of a form that takes an SSN only: "Incorrect TIN" (shorter or longer
// than ddd-dd-dddd), "TIN not in proper format" (no dash in fourth place), "Invalid
// TIN", or empty when it passes.
QString ImportSsnTinError(const QString& tin);
// The warnings of one TIN's staged rows (fields FIRSTNAME, LASTNAME and, with
// `secondNames`, NAME2), each later row judged against the TIN's first row: "Duplicate
// TIN" when it has more than one, then for each row whose first and last name differ
// (case aside) "Same TIN with different First and Last Name", else, with `secondNames`,
// "Same TIN with different Second Name" for each whose second name does.
QStringList ImportTinNameWarnings(const QList<StagedValues>& rows, bool secondNames);
// The same without the second names.
QStringList ImportTinAndNameWarnings(const QList<StagedValues>& rows);
// Whether a TIN warning is a finding of the name checks, which come after the TIN rules
// (a repeat's comes before them).
bool ImportIsNameWarning(const QString& message);
// A TIN warning that gives `message` for a TIN on more than one staged row.
std::function<QStringList(const QList<StagedValues>&)> ImportDuplicateWarning(const QString& message);
// True for a text that reads as a number, as the TIN test reads it: blanks at either
// end aside, an optional sign, digits with commas between them and at most one decimal
// point; no exponent. An amount's thousands separators must stand before groups of
// three digits.
bool ImportReadsAsNumber(const QString& text);
// The same without thousands separators: blanks around it aside, digits
// with an optional sign and at most one decimal point (what a TIN's digits or a month
// are read by).
bool ImportReadsAsPlainNumber(const QString& text);
// An amount as "#########0.00" (rounded half away from zero, no separators); a text
// that does not read as a number, or one of 10^16 or more, comes back unchanged.
QString FormatImportAmount(const QString& text);
// What a staged amount holds for the checks: an amount (or nothing), a text that is no
// number, or a number longer than `digits` before its point.
enum class ImportAmountFault { None, NotNumber, TooLarge };
ImportAmountFault ImportAmountFaultOf(const QString& text, int digits = 10);
// Whether a text reads as an amount as the clean-up reads one, however large (blanks at
// either end aside; an empty text does not).
bool ImportReadsAsAmount(QStringView text);
// True for month/day/year (or month-day-year, or year-month-day) forming a real date.
bool ImportReadsAsDate(const QString& text);
// A number as a whole number (rounded half away from zero); any other text unchanged.
QString FormatImportWhole(const QString& text);
