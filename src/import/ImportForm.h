#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class DBObj;
struct ImportRun;

// The descriptor of one form type's import: everything the frame (read, stage, clean
// up and check, append, totals) varies by form, and the steps that are the form's own.
// A new import is a new descriptor; the frame stays as it is.

// How the stage step keeps a sheet cell.
struct ImportColumn {
    QString field;            // the staging field
    int width = 0;            // at most this many characters (0: all)
    bool trim = true;         // blanks cut at both ends
    bool quote = false;       // apostrophes turned into double quotes (QuoteForSql)
    bool commasOut = false;   // commas removed (amounts); such cells are not trimmed
};

// Where a return column's value comes from when the append step writes a return.
struct ReturnColumn {
    enum class Source {
        PayerKey, PayerTin, PayerName1, PayerName2, PayerAddress1, PayerAddress2, PayerCityLine, PayerPhone,
        Staged,           // the staging field, as staged
        StagedQuoted,     // QuoteForSql of the field, trimmed
        StagedTrimmed,    // the field trimmed
        StagedUpper,      // the field in upper case
        StagedNoApostrophes,
        RecipientAddress, // address lines 1 and 2, one blank between, trimmed
        RecipientCityLine // the city line (ImportRecipientCityLine)
    };
    QString column;
    Source source = Source::Staged;
    QString field;            // the staging field, for the Staged sources
};

// The staging fields that hold the recipient of a row.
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
    QString name2 = QStringLiteral("R_NAME2");
    QString accountNo = QStringLiteral("ACCT_NO");
};

// What a staged row holds, for a form's own checks: field name -> text.
using StagedValues = QMap<QString, QString>;

// Which transmittal an import rebuilds.
enum class ImportTotalsKind { Form1096, W3, None };

struct ImportForm {
    QString caption;          // "1099-DIV"
    QString formCode;         // "1099DIV"
    QString tableName;        // "1099DIV": the return table, PERSON's flag, the 1096 mark
    QString worksheet;        // "y151099DIV"
    int firstDataRow = 10;    // 10 (heading rows 2 to 9 unread) or 2
    QList<ImportColumn> columns;   // sheet columns A, B, ... in order; COMPFEDID follows

    // Clean-up.
    QStringList amountFields;      // "0" -> empty, then "#########0.00"
    int amountDigits = 10;         // digits before the point an amount may have
    QStringList flagFields;        // "T"/"t" -> "X", anything else -> empty
    // The form's own checks of a staged row whose TIN is not "APPLIED FOR": the codes
    // it fails, in order (each recorded in the error list).
    std::function<QStringList(const StagedValues&)> ownChecks;
    QStringList ownCheckFields;    // the fields ownChecks reads
    QMap<QString, QString> messages;   // error code -> the message the error list shows

    // Append.
    StagedRecipientFields staged;
    ReturnRecipientColumns recipient;
    QList<ReturnColumn> returnColumns;   // besides FINISHED, ID_CLIENT, PERSID, VOID, CORRECTED, YEAR
    bool efileLog = false;               // the payer's e-file log row of the form is renewed

    // Totals.
    ImportTotalsKind totals = ImportTotalsKind::Form1096;

    QString stagingTable() const { return QStringLiteral("y15") + tableName; }
    QString returnTable() const { return QLatin1Char('[') + tableName + QLatin1Char(']'); }
};

// Builders of descriptor rows.
ImportColumn ImportTextColumn(const char* field, int width, bool quote = false);
ImportColumn ImportAmountColumn(const char* field);   // commas out, first 15, not trimmed
ReturnColumn ImportPayerColumn(const char* column, ReturnColumn::Source source);
ReturnColumn ImportStagedColumn(const char* column, const char* field,
                                ReturnColumn::Source source = ReturnColumn::Source::Staged);

// Sheet columns A to P that every 1099 workbook starts with: the recipient's names,
// TIN, address, telephone and account number.
QList<ImportColumn> ImportRecipientSheetColumns();
// The return columns every 1099 return starts with: the payer's key, TIN, names,
// address and telephone, then the recipient's TIN, names, address lines and ACCT_NO.
QList<ReturnColumn> ImportPayerAndRecipientReturnColumns();

// Every form that can be imported from a spreadsheet, by form code (compared exactly);
// null for the others.
const ImportForm* FindImportForm(const QString& formCode);
const QList<const ImportForm*>& ImportForms();
