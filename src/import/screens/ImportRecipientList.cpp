#include "ImportRecipientList.h"

#include "ImportAppliedForKeys.h"
#include "ImportCaptions.h"
#include "ImportCheckRules.h"
#include "ImportCleanUp.h"
#include "ImportCountries.h"
#include "ImportFieldFit.h"
#include "ImportFrame.h"
#include "ImportPeople.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReset.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "BoxTable.h"
#include "DbError.h"
#include "DBObj.h"
#include "PhoneKind.h"
#include "SqlStatement.h"
#include "StateCodeKind.h"
#include "TextHelpers.h"
#include "TextKind.h"
#include "TinFormats.h"
#include "TinKind.h"
#include "ValueSpelling.h"
#include "UnitedStates.h"
#include "WorkbookRead.h"
#include "ZipKind.h"

#include <QHash>
#include <QSet>

#include <algorithm>

#include <sqlite3.h>

namespace {

const QString kSheet = QStringLiteral("RecipientList");
const QString kFileType = QStringLiteral("Recipients List");

// The sheet's columns A to P: the staging column and the recipient's column the save
// writes it to.
struct SheetColumn {
    const char* field;
    const char* person;
};
const SheetColumn kColumns[] = {
    {"EE_SSN", "SSN"},           {"FIRSTNAME", "FNAME"},   {"MIDDLENAME", "MNAME"}, {"LASTNAME", "LNAME"},
    {"SUFFIX", "SUFFIX"},        {"NAME2", "NAME2"},       {"ADDRESS1", "ADDRESS1"}, {"ADDRESS2", "ADDRESS2"},
    {"CITY", "CITY"},            {"STATE", "STATE"},       {"ZIP", "ZIP"},           {"PROVINCE", "PROVINCE"},
    {"POSTALCODE", "POSTALCODE"}, {"COUNTRYCODE", "COUNTRYCODE"}, {"PHONE", "PHONE"}, {"IDNUMBER", "ControlID"},
};
constexpr int kColumnCount = int(std::size(kColumns));
enum Column { Tin, First, Middle, Last, Suffix, Name2, Address1, Address2, City, State, Zip, Province, PostalCode,
              CountryCode, Phone, IdNumber };

// The sheet column of a staging field (-1: none).
int columnOf(const QString& field)
{
    for (int c = 0; c < kColumnCount; ++c) {
        if (field == QLatin1String(kColumns[c].field))
            return c;
    }
    return -1;
}

QString stagedColumns()
{
    QStringList names;
    for (const SheetColumn& column : kColumns)
        names.append(QString::fromLatin1(column.field));
    return names.join(QStringLiteral(", "));
}

// Reads rows of a query into memory; a failure is the step's ImportFailure.
template <typename Row>
void readRows(DBObj& db, const QString& sql, const QVariantList& params, const QString& step, Row&& row)
{
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), sql);
        read.Bind(params);
        while (read.Step())
            row(read);
    } catch (const DbError&) {
        throw ImportFailure(step);
    }
}

// A staged recipient after the clean-up.
struct Staged {
    qint64 rowId = 0;
    QStringList values;   // in sheet order
};

QList<Staged> stagedRows(DBObj& db, qint64 payer, const QString& step)
{
    QList<Staged> rows;
    readRows(db,
             QStringLiteral("SELECT rowid, ") + stagedColumns()
                 + QStringLiteral(" FROM ImportPayees WHERE COMPANYID = ? ORDER BY rowid"),
             {payer}, step, [&](SqlStatement& read) {
                 // The staged columns are text: read as such, without a variant each.
                 sqlite3_stmt* statement = read.handle();
                 Staged row;
                 row.rowId = sqlite3_column_int64(statement, 0);
                 row.values.reserve(kColumnCount);
                 for (int c = 1; c <= kColumnCount; ++c) {
                     const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                     row.values.append(text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, c))
                                            : QString(QLatin1String("")));
                 }
                 rows.append(std::move(row));
             });
    return rows;
}

// The stored forms of a staged row: the TIN read as it spells with dashes for slashes, or
// "APPLIED FOR" when it holds no digit; names and address lines with double quotes for
// apostrophes; a state code and a ZIP code as they spell, a ZIP of four characters with a
// leading zero; a telephone number of ten digits as (ddd) ddd-dddd, any other value as the
// sheet writes it.
void cleanRow(QStringList& values)
{
    // The list's TIN keeps its points and blanks, for the TIN rules to name; one that
    // holds no digit is applied for: one that holds a digit is a TIN, or is named.
    // The cell was trimmed as written: a blank before a character that spells as nothing
    // (a zero-width space) is at the end only once the TIN is spelled.
    values[Tin] = ValueSpelling::holdsDigit(values[Tin]) ? TinKind().stored(ValueSpelling::of(values[Tin]).trimmed())
                                                         : QStringLiteral("APPLIED FOR");
    const TextKind quoted(TextKind::Rules{TextKind::Form::Quoted, false, false, false});
    for (int c : {First, Last, Name2, Address1, Address2, City, Province})
        values[c] = quoted.stored(values[c]);
    values[State] = StateCodeKind::spelled(values[State]);
    values[Zip] = ZipKind().stored(values[Zip]);
    if (!values[Phone].isEmpty())
        values[Phone] = PhoneKind().stored(values[Phone]);
}


// A sheet row's cells trimmed. Empty for a row of blanks, which is no row of the list.
QStringList sheetTexts(const QStringList& row)
{
    QStringList texts;
    bool blank = true;
    for (int c = 0; c < kColumnCount; ++c) {
        const QString text = c < row.size() ? row[c].trimmed() : QString();
        texts.append(text.isNull() ? QString(QLatin1String("")) : text);
        blank = blank && text.isEmpty();
    }
    return blank ? QStringList() : texts;
}

// How a row of the list fits its fields: each value no longer than its staging column
// and the recipient's column it is saved in, the state a state code and the ZIP a ZIP.
ImportFieldFits sheetFits(DBObj& db)
{
    QStringList fields;
    QList<int> widths;
    for (const ImportColumn& column : RecipientSheetColumns()) {
        fields.append(column.field);
        widths.append(column.width);
    }
    return ImportFieldFits(db, fields, widths, {QString::fromLatin1(kColumns[State].field)},
                           {QString::fromLatin1(kColumns[Zip].field)});
}

// Why a row of the list (its trimmed texts) is no recipient, before any check of its
// values: it holds no TIN, nor the first name or second name line that make a row
// without one a recipient whose TIN is applied for; or it gives its recipient no name at
// all. Empty for any other row.
QString recipientRowFault(const QStringList& texts)
{
    return ImportRecipientRowFault(!texts[Tin].isEmpty() || !texts[First].isEmpty() || !texts[Name2].isEmpty(),
                                   texts[First], texts[Last], texts[Name2]);
}

// The rows taken out: each in the import error list with what it holds but its control
// characters, in their stored forms (an empty TIN stays empty: the row holds none),
// named by its sheet row.
void listRowsTakenOut(DBObj& db, qint64 payer, const QList<QStringList>& rows, const QList<qint64>& sheetRows,
                      const QList<StagedRowTakenOut>& leaving)
{
    ImportRows list(db,
                    QStringLiteral("INSERT INTO TempPayeeErr (CompanyID, SSN, FirstName, MidName, LastName, EmpName2, "
                                   "Address1, Address2, City, State, Zip, Phone, FILETYPE, NOTES) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    QStringLiteral("Create TempPayeeErr table"));
    const QList<ImportColumn>& columns = RecipientSheetColumns();
    for (const StagedRowTakenOut& row : leaving) {
        const qsizetype i = row.index;
        // No row of blanks is taken out: the stage passes them by. Each value is listed as
        // far as its field holds it; the message names a value that does not fit whole.
        QStringList v = sheetTexts(ImportRowWithoutControlCharacters(rows[i]));
        for (int c = 0; c < kColumnCount; ++c)
            v[c] = FirstCharacters(v[c], columns[c].width);
        const bool noTin = v[Tin].isEmpty();
        cleanRow(v);
        if (noTin)
            v[Tin] = QString(QLatin1String(""));
        // Without the rows' own places, the list's first row stands on sheet row 2.
        const qint64 sheetRow = i < sheetRows.size() ? sheetRows[i] : i + 2;
        const QString message = row.misfit.isEmpty()
                                    ? ImportTakenOutRowMessage(QStringLiteral("Row"), sheetRow, row.reason)
                                    : ImportMisfitMessage(QStringLiteral("Row"), sheetRow, row.misfit);
        list.run({payer, v[Tin], v[First], v[Middle], v[Last], v[Name2], v[Address1], v[Address2], v[City], v[State],
                  v[Zip], v[Phone], kFileType, message});
    }
}

} // namespace

QString RecipientSheetName()
{
    return kSheet;
}

const QList<ImportColumn>& RecipientSheetColumns()
{
    // Each holds as many characters as the narrower of its two columns.
    static const QList<ImportColumn> columns = [] {
        QList<ImportColumn> list;
        for (const SheetColumn& column : kColumns) {
            const QString field = QString::fromLatin1(column.field);
            const int staged = ColumnSize(QStringLiteral("ImportPayees"), field);
            const int saved = ColumnSize(QStringLiteral("PERSON"), QString::fromLatin1(column.person));
            list.append(ImportColumn{field, saved > 0 && saved < staged ? saved : staged});
        }
        return list;
    }();
    return columns;
}

RecipientSheet ReadRecipientSheet(const QString& path, qint64 count)
{
    RecipientSheet sheet;
    if (count <= 0) {
        sheet.read.status = WorkbookStatus::Read;
        return sheet;
    }
    // No row past the worksheet's last is asked for, however large the count. The read
    // reaches as far as the import screen's grid does, a row and a column past the list.
    const qint64 records = std::min(count, kImportSheetRows);
    const qint64 lastRow = std::min(kImportSheetRows, records + 1);
    const SheetReadingPasses passes =
        ReadingPasses(kImportSheetFromRow2.reading, kImportSheetFromRow2.firstDataRow, records);
    sheet.read = ReadWorkbookSheet(path, kSheet,
                                   SheetRange{std::min(kImportSheetRows, std::max(lastRow, passes.lastShownRow)),
                                              kColumnCount + 1});
    if (!sheet.read.ok())
        return sheet;
    sheet.rows = SheetRowsWithCells(sheet.read, kImportSheetFromRow2.firstDataRow, lastRow, kColumnCount,
                                    &sheet.sheetRows);
    return sheet;
}

QList<StagedRowTakenOut> ImportRecipientRows(DBObj& db, qint64 payerKey, const QList<QStringList>& rows)
{
    const QString insert = QStringLiteral("INSERT INTO ImportPayees (COMPANYID, ") + stagedColumns()
                           + QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(kColumnCount)
                           + QLatin1Char(')');
    ImportRows staged(db, insert, QStringLiteral("Import recipient rows"));
    QList<StagedRowTakenOut> leaving;
    const ImportTextColumns textColumns = ImportTextColumns::all(kColumnCount);
    // A value is never cut to fit its field: a row holding one that does not is left out.
    const ImportFieldFits fits = sheetFits(db);
    QVariantList values;
    values.reserve(kColumnCount + 1);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString controlCharacter = ImportRowFault(rows[i], textColumns);
        QStringList texts = sheetTexts(controlCharacter.isEmpty() ? rows[i] : ImportRowWithoutControlCharacters(rows[i]));
        if (texts.isEmpty())
            continue;
        // Each value is judged in the form it is saved in (a telephone laid out, a TIN read
        // as it spells), and named as the sheet writes it.
        QStringList stored = texts;
        cleanRow(stored);
        ImportMisfit misfit = controlCharacter.isEmpty() ? fits.firstMisfitOf(stored) : ImportMisfit();
        if (!misfit.isEmpty()) {
            misfit.value = texts.value(columnOf(misfit.field), misfit.value);
            leaving.append({i, 0, QString(), QString(), misfit});
            continue;
        }
        const QString reason = controlCharacter.isEmpty() ? recipientRowFault(texts) : controlCharacter;
        if (!reason.isEmpty()) {
            leaving.append({i, 0, reason});
            continue;
        }
        values.clear();
        values.append(payerKey);
        for (const QString& text : std::as_const(stored))
            values.append(text);
        staged.run(values);
    }
    return leaving;
}

QString NextRecipientListPersID(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

namespace {

// A recipient of the payer the save judges for repeats and keys: one on file or a staged
// row to be saved.
struct ListRecipient {
    QString tin;
    QString list;
    qint64 persId = 0;
    qint64 rowId = 0;        // on file; 0 for a staged row
    qsizetype staged = -1;   // the staged row
    bool repeat = false;
    QString appliedFor;      // the key of a person of the TIN applied for (ImportAppliedForKey)
    // Any other person's TIN as stored names are compared (ImportPersonKey), and names.
    QString storedTin, first, last, name2;
};

void setPerson(ListRecipient& recipient, const QString& first, const QString& last, const QString& name2)
{
    recipient.storedTin = QuoteForSql(recipient.tin).trimmed().toUpper();
    recipient.first = first;
    recipient.last = last;
    recipient.name2 = name2;
}

// What the steps of one save share.
struct RecipientListSave {
    RecipientListSave(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
        : db(db), run(run), prefixes(prefixes), payer(run.payer.key), payerText(QString::number(run.payer.key))
    {
    }

    DBObj& db;
    ImportRun& run;
    EinPrefixLookup& prefixes;
    const qint64 payer;
    const QString payerText;   // the payer's key as PayeeCntErr holds it
    QList<Staged> rows;        // the payer's staged rows still to be saved
    // A country code is the table's in any letter case, and is stored as the table writes it.
    QHash<QString, ImportCountry> countries;
    QList<QVariantList> errors;   // the TIN rules' findings: payer, message, TIN
    QList<qint64> countryFaults;  // the rows whose country code the country table does not hold
    QList<ListRecipient> recipients;   // every recipient of the payer, those on file first
    qsizetype onFile = 0;

    static QString update() { return QStringLiteral("Update ImportPayees"); }
    static QString payerRows() { return QStringLiteral(" FROM ImportPayees WHERE COMPANYID = ?"); }
};

// The telephones and TINs pass by as they were staged, each in its order.
void showFormatCaptions(RecipientListSave& s)
{
    const QString payerRows = RecipientListSave::payerRows();
    ShowImportRowCaptions(s.db, s.run, QStringLiteral("Check Phone Format: "),
                          QStringLiteral("SELECT PHONE") + payerRows + QStringLiteral(" AND PHONE <> '' ORDER BY PHONE"),
                          {s.payer}, RecipientListSave::update());
    s.run.show(QStringLiteral("Check TIN format . . ."));
    ShowImportRowCaptions(s.db, s.run, QStringLiteral("Check TIN format: "),
                          QStringLiteral("SELECT EE_SSN") + payerRows + QStringLiteral(" ORDER BY EE_SSN"), {s.payer},
                          RecipientListSave::update());
}

void readCountries(RecipientListSave& s)
{
    readRows(s.db, QStringLiteral("SELECT CountryCode, CountryName FROM SSA_Country ORDER BY rowid"), {},
             QStringLiteral("Update CountryName field in PERSON table"), [&](SqlStatement& read) {
                 const QString code = read.Column(0).toString();
                 s.countries.insert(code.toUpper(), ImportCountry{code, read.Column(1).toString()});
             });
}

// The stored forms, and the TIN rules: one error row per staged row whose TIN fails.
void judgeRows(RecipientListSave& s)
{
    QStringList assignments;
    for (const SheetColumn& column : kColumns)
        assignments.append(QString::fromLatin1(column.field) + QStringLiteral(" = ?"));
    ImportRows write(s.db, QStringLiteral("UPDATE ImportPayees SET ") + assignments.join(QStringLiteral(", "))
                               + QStringLiteral(" WHERE rowid = ?"),
                     RecipientListSave::update());
    for (Staged& row : s.rows) {
        const QStringList before = row.values;
        if (!s.run.stagedInStoredForms)
            cleanRow(row.values);
        if (row.values != before) {
            QVariantList values;
            for (const QString& value : row.values)
                values.append(value);
            values.append(row.rowId);
            write.run(values);
        }
        if (ImportCountryNotKnown(s.countries, row.values[CountryCode]))
            s.countryFaults.append(row.rowId);
        const QString& tin = row.values[Tin];
        if (tin == QLatin1String("APPLIED FOR"))
            continue;
        const QString error = ImportTinError(tin, s.prefixes);
        if (!error.isEmpty())
            s.errors.append({s.payerText, error, tin});
    }
}

void recordTinErrors(RecipientListSave& s)
{
    s.run.show(QStringLiteral("Check TIN errors..."));
    ShowImportRowCaptions(s.db, s.run, QString(),
                          QStringLiteral("SELECT EE_SSN") + RecipientListSave::payerRows() + QStringLiteral(" ORDER BY EE_SSN"),
                          {s.payer}, QStringLiteral("Record Wrong TIN"));
    ImportExec(s.db, QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear off PayeeCntErr table"));
    ImportRows record(s.db, QStringLiteral("INSERT INTO PayeeCntErr (Comp_ID, CompName, EE_SSN) VALUES (?, ?, ?)"),
                      QStringLiteral("Record Wrong TIN"));
    for (const QVariantList& error : s.errors)
        record.run(error);
}

const QString kErrorList = QStringLiteral("INSERT INTO TempPayeeErr (CompanyID, SSN, FirstName, MidName, LastName, "
                                          "EmpName2, Address1, Address2, City, State, Zip, Phone, FILETYPE, NOTES) ");

// Each staged row of `rowIds` gets an error row of its own, with `message`.
void listRowsAlone(RecipientListSave& s, const QList<qint64>& rowIds, const QString& message)
{
    ImportRows list(s.db,
                    kErrorList
                        + QStringLiteral("SELECT COMPANYID, EE_SSN, FIRSTNAME, MIDDLENAME, LASTNAME, NAME2, ADDRESS1, "
                                         "ADDRESS2, CITY, STATE, ZIP, PHONE, ?, ? FROM ImportPayees WHERE rowid = ?"),
                    QStringLiteral("Create TempPayeeErr table"));
    for (qint64 rowId : rowIds)
        list.run({kFileType, message, rowId});
}

// A row with a country code not known leaves with its own error row, as it leaves every
// other import.
void listCountryFaults(RecipientListSave& s)
{
    if (!s.countryFaults.isEmpty())
        listRowsAlone(s, s.countryFaults, ImportCountryNotKnownMessage());
}

// Each rejected staged row meets each error row of its TIN in the error list; the rows go.
void takeOutRejectedTins(RecipientListSave& s)
{
    if (s.errors.isEmpty())
        return;
    ShowImportRowCaptions(s.db, s.run, QStringLiteral("Check TIN errors: "),
                          QStringLiteral("SELECT DISTINCT EE_SSN FROM PayeeCntErr WHERE Comp_ID = ? ORDER BY EE_SSN"),
                          {s.payerText}, QStringLiteral("Delete Wrong TIN"));
    ImportExec(s.db,
               kErrorList
                   + QStringLiteral("SELECT i.COMPANYID, i.EE_SSN, i.FIRSTNAME, i.MIDDLENAME, i.LASTNAME, i.NAME2, i.ADDRESS1, "
                                    "i.ADDRESS2, i.CITY, i.STATE, i.ZIP, i.PHONE, ?, p.CompName "
                                    "FROM ImportPayees i INNER JOIN PayeeCntErr p ON p.EE_SSN = i.EE_SSN "
                                    "WHERE i.COMPANYID = ? AND p.Comp_ID = ? ORDER BY i.EE_SSN, i.rowid, p.rowid"),
               {kFileType, s.payer, s.payerText}, QStringLiteral("Create TempPayeeErr table"));
    ImportExec(s.db,
               QStringLiteral("DELETE FROM ImportPayees WHERE COMPANYID = ? AND EE_SSN IN "
                              "(SELECT EE_SSN FROM PayeeCntErr WHERE Comp_ID = ?)"),
               {s.payer, s.payerText}, QStringLiteral("Delete Wrong TIN"));
    QSet<QString> rejected;
    for (const QVariantList& error : s.errors)
        rejected.insert(error.at(2).toString());
    s.rows.removeIf([&](const Staged& row) { return rejected.contains(row.values[Tin]); });
}

void takeOutCountryFaults(RecipientListSave& s)
{
    if (s.countryFaults.isEmpty())
        return;
    ImportRows remove(s.db, QStringLiteral("DELETE FROM ImportPayees WHERE rowid = ?"), QStringLiteral("Delete Wrong Country"));
    for (qint64 rowId : s.countryFaults)
        remove.run({rowId});
    const QSet<qint64> faulty(s.countryFaults.cbegin(), s.countryFaults.cend());
    s.rows.removeIf([&](const Staged& row) { return faulty.contains(row.rowId); });
}

// The rows of one person of the TIN applied for that do not all hold one address leave,
// each with its own error row: they cannot be told apart.
void takeOutAppliedForOfTwoAddresses(RecipientListSave& s)
{
    QList<ImportAppliedForRow> appliedFor;
    for (const Staged& row : std::as_const(s.rows)) {
        const QStringList& v = row.values;
        if (!ImportTinAppliedFor(v[Tin]))
            continue;
        QVariantList address;
        for (int c : {Address1, Address2, City, State, Zip, Province, PostalCode, CountryCode})
            address.append(v[c]);
        appliedFor.append({row.rowId, address, ImportAppliedForKey(v[First], v[Middle], v[Last], v[Suffix], v[Name2])});
    }
    const QList<qint64> named = ImportAppliedForRowsOfTwoAddresses(appliedFor);
    if (named.isEmpty())
        return;
    listRowsAlone(s, named, ImportAppliedForTwoAddressesMessage());
    ImportRows remove(s.db, QStringLiteral("DELETE FROM ImportPayees WHERE rowid = ?"), QStringLiteral("Delete Wrong Record"));
    for (qint64 rowId : named)
        remove.run({rowId});
    const QSet<qint64> leaving(named.cbegin(), named.cend());
    s.rows.removeIf([&](const Staged& row) { return leaving.contains(row.rowId); });
}

void replacePayersRecipients(RecipientListSave& s)
{
    if (s.run.append)
        return;
    ImportExec(s.db, QStringLiteral("DELETE FROM PERSON WHERE COMPANYID = ?"), {s.payer}, QStringLiteral("Reset PERSON table"));
    DeletePayerTaxData(s.db, s.payer);
}

// No recipient of the payer keeps a TIN of a length no TIN has: those on file go here, the
// staged ones are not saved. Those on file take the TIN kind and the name list new ones
// have, and are the first of the recipients the save judges.
void readRecipientsOnFile(RecipientListSave& s)
{
    for (const char* length : {"length(SSN) < 10", "length(SSN) > 11"})
        ImportExec(s.db, QStringLiteral("DELETE FROM PERSON WHERE COMPANYID = ? AND ") + QLatin1String(length), {s.payer},
                   QStringLiteral("DELETE WRONG SSN OF PERSON"));
    SetImportTinKindsOnFile(s.db, s.payer);
    QList<QVariantList> lists;
    readRows(s.db,
             QStringLiteral("SELECT rowid, SSN, FNAME, MNAME, LNAME, NAME2, NAMELIST, PersID, SUFFIX FROM PERSON WHERE "
                            "COMPANYID = ?"),
             {s.payer}, QStringLiteral("UPDATE NameList OF PERSON"), [&](SqlStatement& read) {
                 ListRecipient onFile;
                 onFile.rowId = read.Column(0).toLongLong();
                 onFile.tin = read.Column(1).toString();
                 onFile.list = QuoteForSql(ImportNameList(onFile.tin, read.Column(2).toString(), read.Column(3).toString(),
                                                          read.Column(4).toString(), read.Column(5).toString()));
                 onFile.persId = read.Column(7).toLongLong();
                 if (ImportTinAppliedFor(onFile.tin))
                     onFile.appliedFor = ImportAppliedForKey(read.Column(2).toString(), read.Column(3).toString(),
                                                             read.Column(4).toString(), read.Column(8).toString(),
                                                             read.Column(5).toString());
                 else
                     setPerson(onFile, read.Column(2).toString(), read.Column(4).toString(), read.Column(5).toString());
                 if (read.Column(6).isNull() || read.Column(6).toString() != onFile.list)
                     lists.append({onFile.list, onFile.rowId});
                 s.recipients.append(onFile);
             });
    ImportRows write(s.db, QStringLiteral("UPDATE PERSON SET NAMELIST = ? WHERE rowid = ?"), QStringLiteral("UPDATE NameList OF PERSON"));
    for (const QVariantList& values : lists)
        write.run(values);
    s.onFile = s.recipients.size();
}

// Every staged row whose TIN has a stored length is a recipient to save.
void addStagedRecipients(RecipientListSave& s)
{
    for (qsizetype i = 0; i < s.rows.size(); ++i) {
        const QStringList& v = s.rows[i].values;
        const qsizetype length = v[Tin].size();
        if (length != 10 && length != 11)
            continue;
        ListRecipient added;
        added.tin = v[Tin];
        added.list = QuoteForSql(ImportNameList(v[Tin], v[First], v[Middle], v[Last], v[Name2]));
        added.staged = i;
        if (ImportTinAppliedFor(v[Tin]))
            added.appliedFor = ImportAppliedForKey(v[First], v[Middle], v[Last], v[Suffix], v[Name2]);
        else
            setPerson(added, v[First], v[Last], v[Name2]);
        s.recipients.append(added);
    }
}

// Keys run on from the payer's highest in TIN order, over the new recipients and any of
// the payer's without one.
void keyRecipients(RecipientListSave& s)
{
    s.run.show(QStringLiteral("Create ID . . ."));
    QList<ListRecipient*> keyless;
    for (ListRecipient& recipient : s.recipients) {
        if (recipient.persId == 0)
            keyless.append(&recipient);
    }
    std::stable_sort(keyless.begin(), keyless.end(),
                     [](const ListRecipient* a, const ListRecipient* b) { return a->tin < b->tin; });
    qint64 next = NextRecipientListPersID(s.db, s.payer).toLongLong();
    ImportRows key(s.db, QStringLiteral("UPDATE PERSON SET PersID = ? WHERE rowid = ?"), QStringLiteral("Create ID"));
    for (ListRecipient* recipient : keyless) {
        recipient->persId = next++;
        if (recipient->staged < 0)
            key.run({recipient->persId, recipient->rowId});
    }
}

// A new recipient of a person the payer already has (ImportPeople's one identity: a
// recipient on file, or one saved from an earlier row, the lowest key first) is not
// saved: "Ann Q Lee" or "ANN LEE" listed again is the recipient "ANN Q LEE" on file.
// Recipients on file all stay. A person of the TIN applied for is known by its key.
void markRepeats(RecipientListSave& s)
{
    // One person's recipients share their TIN as stored (the first part of its key): a
    // recipient whose TIN no other has is no one's repeat, and is not keyed.
    QHash<QString, int> ofTin;
    for (const ListRecipient& recipient : std::as_const(s.recipients)) {
        if (recipient.appliedFor.isEmpty())
            ++ofTin[recipient.storedTin];
    }
    auto keyed = [&](const ListRecipient& r) { return !r.appliedFor.isEmpty() || ofTin.value(r.storedTin) > 1; };
    auto person = [](const ListRecipient& r) { return ImportPersonKey(r.tin, r.first, r.last, r.name2); };
    QSet<QString> appliedFor;
    QSet<QByteArray> people;
    for (qsizetype i = 0; i < s.onFile; ++i) {
        const ListRecipient& onFile = s.recipients[i];
        if (!onFile.appliedFor.isEmpty())
            appliedFor.insert(onFile.appliedFor);
        else if (keyed(onFile))
            people.insert(person(onFile));
    }
    QList<ListRecipient*> byKey;
    for (qsizetype i = s.onFile; i < s.recipients.size(); ++i) {
        if (keyed(s.recipients[i]))
            byKey.append(&s.recipients[i]);
    }
    std::stable_sort(byKey.begin(), byKey.end(),
                     [](const ListRecipient* a, const ListRecipient* b) { return a->persId < b->persId; });
    for (ListRecipient* recipient : std::as_const(byKey)) {
        if (recipient->appliedFor.isEmpty()) {
            const QByteArray key = person(*recipient);
            recipient->repeat = people.contains(key);
            people.insert(key);
        } else {
            recipient->repeat = appliedFor.contains(recipient->appliedFor);
            appliedFor.insert(recipient->appliedFor);
        }
    }
}

// The new recipients, each from its own staged row, with its TIN kind, name list, key and
// country name.
void saveRecipients(RecipientListSave& s)
{
    ImportRows insert(s.db,
                      QStringLiteral("INSERT INTO PERSON (COMPANYID, COMP_ID, SSN, LNAME, MNAME, FNAME, SUFFIX, NAME2, "
                                     "ADDRESS1, ADDRESS2, CITY, STATE, ZIP, PROVINCE, POSTALCODE, COUNTRYCODE, PHONE, "
                                     "ControlID, CHKSSN, NAMELIST, PersID, CountryName) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      QStringLiteral("UPDATE ADDRESS1 OF ImportPayees"));
    for (qsizetype i = s.onFile; i < s.recipients.size(); ++i) {
        const ListRecipient& recipient = s.recipients[i];
        if (recipient.repeat)
            continue;
        const QStringList& v = s.rows[recipient.staged].values;
        // A row without a country is a recipient in the United States, as the start-up
        // would store it.
        QString countryCode = v[CountryCode];
        QString countryName = QString(QLatin1String(""));
        if (const auto known = s.countries.constFind(countryCode.toUpper()); known != s.countries.cend()) {
            countryCode = known->code;
            countryName = known->name;
        }
        FillUnitedStatesCountry(countryCode, countryName);
        insert.run({s.payer, s.run.payer.tin, v[Tin], v[Last], v[Middle], v[First], v[Suffix], v[Name2], v[Address1],
                    v[Address2], v[City], v[State], v[Zip], v[Province], v[PostalCode], countryCode, v[Phone], v[IdNumber],
                    ImportEinKind(v[Tin]) ? 0 : -1, recipient.list, recipient.persId, countryName});
    }
}

// Country names of every recipient.
void fillCountryNames(RecipientListSave& s)
{
    ImportExec(s.db,
               QStringLiteral("UPDATE PERSON SET CountryCode = ifnull(CountryCode, ''), CountryName = ifnull(CountryName, '') "
                              "WHERE CountryCode IS NULL OR CountryName IS NULL"),
               {}, QStringLiteral("Update CountryName field in PERSON table"));
    for (const ImportCountry& country : s.countries) {
        if (country.code.isEmpty())
            continue;
        ImportExec(s.db, QStringLiteral("UPDATE PERSON SET CountryName = ? WHERE CountryCode = ? AND CountryName IS NOT ?"),
                   {country.name, country.code, country.name}, QStringLiteral("Update CountryName field in PERSON table"));
    }
    ImportExec(s.db, QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear off PayeeCntErr table"));
}

// With no other payer's rows staged the table is emptied whole, which costs nothing per row.
void clearStaging(RecipientListSave& s)
{
    const QString cleanup = QStringLiteral("Cleanup IMPORTPAYEES");
    if (ImportScalar(s.db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM ImportPayees WHERE COMPANYID <> ?)"), {s.payer}, cleanup)
            .toBool())
        ImportExec(s.db, QStringLiteral("DELETE FROM ImportPayees WHERE COMPANYID = ?"), {s.payer}, cleanup);
    else
        ImportExec(s.db, QStringLiteral("DELETE FROM ImportPayees"), {}, cleanup);
    ImportExec(s.db, QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear dupes"));
}

} // namespace

void SaveRecipientList(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    RecipientListSave save(db, run, prefixes);
    run.show(QStringLiteral("Updating..."));
    save.rows = stagedRows(db, save.payer, RecipientListSave::update());
    showFormatCaptions(save);
    readCountries(save);
    judgeRows(save);
    recordTinErrors(save);
    listCountryFaults(save);
    takeOutRejectedTins(save);
    takeOutCountryFaults(save);
    takeOutAppliedForOfTwoAddresses(save);
    replacePayersRecipients(save);
    run.show(QStringLiteral("Saving data list ..."));
    readRecipientsOnFile(save);
    addStagedRecipients(save);
    keyRecipients(save);
    markRepeats(save);
    saveRecipients(save);
    fillCountryNames(save);
    clearStaging(save);
    run.show(QStringLiteral("Recipient List Imported."));
}


RecipientListOutcome ImportRecipientList(DBObj& db, ImportRun& run, const QList<QStringList>& rows,
                                         EinPrefixLookup& prefixes, const QList<qint64>& sheetRows)
{
    RecipientListOutcome outcome;
    const qint64 payer = run.payer.key;
    const ImportPageCache cache(db);
    const std::optional<ImportFailed> failure = RunImportUnitOfWork(db, [&] {
        ImportExec(db, QStringLiteral("DELETE FROM ImportPayees WHERE COMPANYID = ?"), {payer},
                   QStringLiteral("Delete ImportPayees"));
        run.show(QStringLiteral("Importing..."));
        const QList<StagedRowTakenOut> leaving = ImportRecipientRows(db, payer, rows);
        run.stagedInStoredForms = true;
        const qint64 staged = ImportScalar(db, QStringLiteral("SELECT count(*) FROM ImportPayees WHERE COMPANYID = ?"),
                                           {payer}, QStringLiteral("Delete ImportPayees"))
                                  .toLongLong();
        if (staged == 0 && leaving.isEmpty()) {
            outcome.result = RecipientListResult::NothingStaged;
            return false;   // rolled back: nothing changed
        }
        // A list whose every row held a control character saves nothing and leaves the
        // payer's recipients as they are; its rows are listed all the same.
        if (staged > 0)
            SaveRecipientList(db, run, prefixes);
        else
            run.show(QString());
        listRowsTakenOut(db, payer, rows, sheetRows, leaving);
        return true;
    });
    if (failure) {
        outcome.result = RecipientListResult::Failed;
        outcome.failedStep = failure->step;
        outcome.reason = failure->reason;
        return outcome;
    }
    if (outcome.result == RecipientListResult::NothingStaged)
        return outcome;
    outcome.result = RecipientListResult::Imported;
    try {
        outcome.errorsOnFile = ImportScalar(db, QStringLiteral("SELECT count(*) FROM TempPayeeErr WHERE CompanyID = ?"),
                                            {payer}, QStringLiteral("Errors Found"))
                                   .toLongLong()
                               > 0;
    } catch (const ImportFailure&) {
        outcome.errorsOnFile = false;
    }
    return outcome;
}
