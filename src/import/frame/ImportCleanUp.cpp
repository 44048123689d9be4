#include "ImportCleanUp.h"
#include "ImportCaptions.h"

#include "ImportForm.h"
#include "ImportRun.h"
#include "ImportStatements.h"
#include "ImportCheckRules.h"
#include "ImportCountries.h"
#include "ImportErrorList.h"
#include "ImportPlaceholders.h"
#include "ImportStoredForms.h"

#include "AmountKind.h"
#include "AmountMessages.h"
#include "DBObj.h"
#include "DbError.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "TinFormats.h"

#include <QHash>

#include <sqlite3.h>


#include <algorithm>
#include <optional>
#include <QSet>

namespace {

// The payer's staged rows, counted: where every staged row is the payer's, the engine
// counts the table's rows without reading one.
qint64 CountImportStagedRows(DBObj& db, const ImportRun& run, const QString& staging, const QString& description)
{
    if (run.stagedForPayerOnly)
        return ImportScalar(db, QStringLiteral("SELECT count(*) FROM ") + staging, {}, description).toLongLong();
    return ImportScalar(db, QStringLiteral("SELECT count(*) FROM ") + staging + QStringLiteral(" WHERE COMPFEDID = ?"),
                        {run.payer.key}, description)
        .toLongLong();
}

// The staging table's field of the recipient's country code; empty when it stages none.
QString stagedCountryField(const ImportForm& form)
{
    const SchemaTable* table = SchemaRegistry::instance().table(form.stagingTable());
    if (!table || form.staged.countryCode.isEmpty())
        return {};
    for (const FieldDef& field : table->Def.Fields) {
        if (field.Name.compare(form.staged.countryCode, Qt::CaseInsensitive) == 0)
            return field.Name;
    }
    return {};
}

// Remembers the prefix answers of one run: a workbook repeats few prefixes.
class CachedPrefixes : public EinPrefixLookup {
public:
    explicit CachedPrefixes(EinPrefixLookup& source) : m_source(source) {}
    bool hasPrefix(const QString& prefix) override
    {
        const auto found = m_known.constFind(prefix);
        if (found != m_known.cend())
            return *found;
        const bool answer = m_source.hasPrefix(prefix);
        m_known.insert(prefix, answer);
        return answer;
    }

private:
    EinPrefixLookup& m_source;
    QHash<QString, bool> m_known;
};

// What an amount text reads as. A number is, blanks at either end aside, an optional
// sign and digits with thousands separators (a comma before each group of three digits)
// and at most one decimal point, as an amount box takes them: an exponent ("1e3", "1.00E+02") makes
// it no number. Its value in whole cents is rounded half away from zero. A number of

// The fault of a staged amount, judged on the engine's bytes where it is in its stored
// form (an optional minus sign, digits, a point and two digits) or empty: then by its
// length alone, as AmountTooLong judges it; any other text is read as the checks read it.
AmountKind::Fault StagedAmountFault(sqlite3_stmt* statement, int column, int digits)
{
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL)
        return AmountKind::Fault::None;
    if (type == SQLITE_TEXT) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        const int size = sqlite3_column_bytes(statement, column);
        auto digit = [&](int at) { return at < size && bytes[at] >= '0' && bytes[at] <= '9'; };
        int point = size > 0 && bytes[0] == '-' ? 1 : 0;
        const int first = point;
        while (digit(point))
            ++point;
        if (size == 0)
            return AmountKind::Fault::None;
        if (point > first && point + 3 == size && bytes[point] == '.' && digit(point + 1) && digit(point + 2))
            return point > digits ? AmountKind::Fault::TooLarge : AmountKind::Fault::None;
    }
    return AmountKind::fault(ImportColumnText(statement, column), digits);
}


// The start of an INSERT … SELECT of error-list rows from staged rows `s`: the payer,
// the recipient's TIN, names, address and telephone and the account number; NOTES,
// FILETYPE and CompName follow.
QString importErrorColumns(const ImportForm& form)
{
    return QStringLiteral("INSERT INTO TempPayeeErr (") + ImportErrorListColumns()
           + QStringLiteral(", NOTES, FILETYPE, CompName) SELECT ")
           + ImportErrorListSources(form, QStringLiteral("s")).join(QStringLiteral(", "));
}

// Digits before the point no amount in its stored form has: the limit of an amount whose
// size the form's own checks judge.
constexpr int kNoLengthLimit = 1000;

// The error row's message of an amount cell that holds no number.
QString NotAmountMessage(const QString& field)
{
    return QStringLiteral("The amount in ") + field + QStringLiteral(" is not a number");
}

} // namespace

namespace {

const QString kDifferentNames = QStringLiteral("Same TIN with different First and Last Name");
const QString kDifferentSecondName = QStringLiteral("Same TIN with different Second Name");

} // namespace

QString ImportRecordLabel(const ImportForm& form, const QString& code)
{
    if (const auto own = form.recordLabels.constFind(code); own != form.recordLabels.cend())
        return *own;
    return !form.sameNameCode.isEmpty() && code == form.sameNameCode ? QStringLiteral("Record Wrong TIN/Name")
                                                                      : QStringLiteral("Record Wrong TIN");
}

void CleanUpImport(DBObj& db, ImportRun& run, const ImportForm& form, EinPrefixLookup& prefixes)
{
    const QString staging = form.stagingTable();
    const QString code = form.formCode;
    const qint64 payer = run.payer.key;
    const StagedRecipientFields& f = form.staged;
    const QString update = QStringLiteral("Update ") + staging;

    // Nulls, zero amounts and flags, each one statement over the payer's rows.
    ShowImportCaptions(db, run, form, ImportStage::CleanUp);
    // Each statement rewrites only the rows it changes.
    QStringList nulls;
    QStringList nullTests;
    for (const ImportColumn& column : form.columns) {
        nulls.append(column.field + QStringLiteral(" = ifnull(") + column.field + QStringLiteral(", '')"));
        nullTests.append(column.field + QStringLiteral(" IS NULL"));
    }
    for (const QString& field : form.emptyFields) {
        nulls.append(field + QStringLiteral(" = ifnull(") + field + QStringLiteral(", '')"));
        nullTests.append(field + QStringLiteral(" IS NULL"));
    }
    // Rows the stage step wrote hold no null: each value is bound as text.
    if (!run.stagedInStoredForms)
        ImportExec(db, QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET ") + nulls.join(QStringLiteral(", "))
                           + QStringLiteral(" WHERE COMPFEDID = ? AND (") + nullTests.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                   {payer}, update);
    if (!run.stagedInStoredForms)
        StageImportPlaceholders(db, run, form);
    if (!form.upperFields.isEmpty()) {
        if (!RegisterImportFormFunctions(db))
            throw ImportFailure(update);
        QStringList uppers;
        QStringList upperTests;
        for (const QString& field : form.upperFields) {
            const QString upper = QStringLiteral("tallyform_import_upper(") + field + QLatin1Char(')');
            uppers.append(field + QStringLiteral(" = ") + upper);
            upperTests.append(field + QStringLiteral(" <> ") + upper + QStringLiteral(" COLLATE BINARY"));
        }
        ImportExec(db, QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET ") + uppers.join(QStringLiteral(", "))
                           + QStringLiteral(" WHERE COMPFEDID = ? AND (") + upperTests.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                   {payer}, update);
    }
    // The stage step already emptied every amount and whole number of "0" it was to.
    const QStringList zeroFields = form.zeroAmountsStay ? form.wholeNumberFields : form.amountFields + form.wholeNumberFields;
    if (!zeroFields.isEmpty() && !run.stagedInStoredForms) {
        QStringList zeros;
        QStringList zeroTests;
        for (const QString& field : zeroFields) {
            zeros.append(field + QStringLiteral(" = CASE WHEN ") + field + QStringLiteral(" = '0' THEN '' ELSE ") + field
                         + QStringLiteral(" END"));
            zeroTests.append(field + QStringLiteral(" = '0'"));
        }
        ImportExec(db, QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET ") + zeros.join(QStringLiteral(", "))
                           + QStringLiteral(" WHERE COMPFEDID = ? AND (") + zeroTests.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                   {payer}, update);
    }
    // The stage step already wrote every box as "X" or empty.
    if (!form.flagFields.isEmpty() && !run.stagedInStoredForms) {
        if (!RegisterImportFormFunctions(db))
            throw ImportFailure(form.flagsLabel.isEmpty() ? QStringLiteral("Update Import Data") : form.flagsLabel);
        QStringList flags;
        QStringList flagTests;
        QStringList flagChanges;   // of those rows only the ones it changes are rewritten
        for (const QString& field : form.flagFields) {
            const QString flag = QStringLiteral("tallyform_import_mark(") + field
                                 + (form.flagsTakeAnyText ? QStringLiteral(", 1)") : QStringLiteral(", 0)"));
            flags.append(field + QStringLiteral(" = ") + flag);
            flagTests.append(field + QStringLiteral(" <> ''"));
            flagChanges.append(field + QStringLiteral(" IS NOT ") + flag);
        }
        ImportExec(db, QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET ") + flags.join(QStringLiteral(", "))
                           + QStringLiteral(" WHERE COMPFEDID = ? AND (") + flagTests.join(QStringLiteral(" OR "))
                           + QStringLiteral(") AND (") + flagChanges.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                   {payer}, form.flagsLabel.isEmpty() ? QStringLiteral("Update Import Data") : form.flagsLabel);
    }
    // Of a group of exclusive check boxes only the first ticked stays.
    for (const QStringList& group : form.exclusiveMarks) {
        QStringList earlier;
        for (const QString& field : group) {
            if (!earlier.isEmpty())
                ImportExec(db,
                           QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET ") + field + QStringLiteral(" = '' WHERE COMPFEDID = ? AND ")
                               + field + QStringLiteral(" <> '' AND (") + earlier.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                           {payer}, QStringLiteral("Update Import Data"));
            earlier.append(field + QStringLiteral(" <> ''"));
        }
    }
    // Rows without a TIN: a sheet's row or a text file's line that holds a value without
    // one was taken out by the import before, named by its row or line, so these hold
    // nothing but blanks and are no rows of the file's.
    ImportExec(db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE COMPFEDID = ? AND ") + f.tin
                       + QStringLiteral(" = ''"),
               {payer}, QStringLiteral("Delete Blank row in ") + staging);

    // One pass brings amounts, flags, TINs and telephones into their stored forms. The
    // passes over the TINs and telephones show each row's value as it was staged.
    ShowImportCaptions(db, run, form, ImportStage::Format);
    ShowImportCaptions(db, run, form, ImportStage::Passes);
    if (!run.stagedInStoredForms) {
        // One statement over the payer's rows, each value through the same rules the
        // stage step applies to a sheet's cells; only rows it changes are rewritten.
        if (!RegisterImportFormFunctions(db))
            throw ImportFailure(update);
        QStringList assignments;
        QStringList changed;
        auto rewrite = [&](const QString& field, const QString& function) {
            assignments.append(field + QStringLiteral(" = ") + function);
            changed.append(field + QStringLiteral(" IS NOT ") + function);
        };
        const QString amountRule = QStringLiteral("tallyform_import_amount(");
        for (const QString& field : form.amountFields)
            rewrite(field, amountRule + field + QLatin1Char(')'));
        for (const QString& field : form.wholeNumberFields)
            rewrite(field, QStringLiteral("tallyform_import_whole(") + field + QLatin1Char(')'));
        for (const QString& field : form.dateFields)
            rewrite(field, QStringLiteral("tallyform_import_date(") + field + QLatin1Char(')'));
        for (const QString& field : form.slashFields)
            rewrite(field, QStringLiteral("replace(") + field + QStringLiteral(", '/', '-')"));
        rewrite(f.tin, QStringLiteral("tallyform_import_tin(") + f.tin + (form.appliedForTest ? QStringLiteral(", 1)")
                                                                                            : QStringLiteral(", 0)")));
        if (!f.phone.isEmpty())
            rewrite(f.phone, QStringLiteral("tallyform_import_phone(") + f.phone + QLatin1Char(')'));
        ImportExec(db, QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "))
                           + QStringLiteral(" WHERE COMPFEDID = ? AND (") + changed.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                   {payer}, update);
    }
    // "All SSN": every TIN but "APPLIED FOR" is regrouped as an SSN.
    if ((run.allSsn && form.allSsnReshaping) || form.ssnAlways) {
        QList<QVariantList> changes;
        try {
            SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT rowid, ") + f.tin
                                                                             + QStringLiteral(" FROM ") + staging
                                                                             + QStringLiteral(" WHERE COMPFEDID = ?"));
            read.Bind({payer});
            while (read.Step()) {
                const QString tin = ImportColumnText(read.handle(), 1);
                const QString ssn = tin == QLatin1String("APPLIED FOR") ? tin : FormatSSN(tin);
                if (ssn != tin)
                    changes.append({ssn, read.Column(0)});
            }
        } catch (const DbError&) {
            throw ImportFailure(update);
        }
        ImportRows reshape(db, QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET ") + f.tin
                                   + QStringLiteral(" = ? WHERE rowid = ?"),
                           update);
        for (const QVariantList& change : changes)
            reshape.run(change);
    }
    run.original = CountImportStagedRows(db, run, staging, update);

    const qint64 lastErrorBefore =
        form.prunesEarlierErrors ? ImportScalar(db, QStringLiteral("SELECT ifnull(MAX(rowid), 0) FROM TempPayeeErr"), {},
                                                QStringLiteral("Update CompName"))
                                       .toLongLong()
                                 : 0;
    if (form.clearsEarlierErrors)
        ImportExec(db, QStringLiteral("DELETE FROM TempPayeeErr WHERE CompanyID = ? AND FILETYPE = ?"), {payer, code},
                   QStringLiteral("Reset TempPayeeErr table"));

    // The checks: each error found is recorded in PayeeCntErr; a row that fails one of
    // the form's own checks shows its code as its account number in the error list.
    ShowImportCaptions(db, run, form, ImportStage::Checks);
    if (form.clearsOwnErrors)
        ImportExec(db, QStringLiteral("DELETE FROM TempPayeeErr WHERE CompanyID = ? AND FILETYPE = ?"), {payer, code},
                   QStringLiteral("Reset TempPayeeErr table"));
    ImportExec(db, QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear off PayeeCntErr table"));
    CachedPrefixes cached(prefixes);
    struct Found {
        qint64 rowId;
        QString tin;
        QStringList errors;
        QString ownCode;
        bool tinRejected = false;
        QStringList own;   // the findings of the form's own checks among `errors`
    };
    QList<Found> found;
    QList<Found> appliedFor;   // rows without a TIN yet that hold an amount too large
    struct Marked {
        qint64 rowId;
        QString code;
        QString tin;
        bool listsTin = false;
    };
    QSet<QString> tinRejected;        // TINs the TIN rules reject
    // TINs of rows a check after the TIN rules fails (the form's own, an amount too large),
    // "APPLIED FOR" among them.
    QSet<QString> checkRejected;
    QHash<QString, int> rowsOfTin;    // staged rows per TIN
    QList<Marked> marked;      // rows a check of their own rejects, alone
    // Rows an amount of their own takes out alone (one that is no number, or too large
    // where the form sets no limit of its own): each listed for every such amount, also
    // when its TIN takes it out as well.
    QList<Marked> amountFaults;
    const QString tooLarge = MaxAmountMessage().text;
    // Duplicates refused before the other checks: their TINs skip them.
    QSet<QString> duplicatedFirst;
    if (form.duplicatesFirst && !form.duplicateCode.isEmpty()) {
        try {
            SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT ") + f.tin + QStringLiteral(" FROM ")
                                                                             + staging + QStringLiteral(" WHERE COMPFEDID = ? GROUP BY ")
                                                                             + f.tin + QStringLiteral(" HAVING count(*) > 1"));
            read.Bind({payer});
            while (read.Step())
                duplicatedFirst.insert(read.Column(0).toString());
        } catch (const DbError&) {
            throw ImportFailure(QStringLiteral("Collect Dup - TIN OF ") + staging);
        }
    }
    // Rows whose country code no country has leave alone, each with its error row.
    QList<Marked> countryFaults;
    const QString countryField = stagedCountryField(form);
    QHash<QString, ImportCountry> countries;
    try {
        if (!countryField.isEmpty())
            countries = ImportCountriesByCode(db);
        QStringList fields{f.tin};
        fields << form.ownCheckFields << form.amountFields << form.rowCheckFields;
        const int namesAt = 1 + int(fields.size());
        if (!form.sameNameCode.isEmpty())
            fields << f.firstName << f.lastName;
        const int countryAt = 1 + int(fields.size());
        if (!countryField.isEmpty())
            fields << countryField;
        SqlStatement read = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT rowid, ") + fields.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                  + staging + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY ") + f.tin
                                  + QStringLiteral(", rowid"));
        read.Bind({payer});
        const int amountsAt = 2 + int(form.ownCheckFields.size());
        const int rowFieldsAt = amountsAt + int(form.amountFields.size());
        QString groupTin;
        QString groupName;
        bool grouped = false;
        // The values a form's checks see, one map for every row: each row sets all its
        // fields again, and the map keeps its entries instead of making them anew.
        StagedValues ownValues;
        StagedValues rowValues;
        // Which amounts the form limits itself, and which take out their row alone.
        QList<bool> ownLimit;
        QList<bool> rowLimit;
        for (const QString& field : form.amountFields) {
            ownLimit.append(form.ownLimitFields.contains(field));
            rowLimit.append(form.rowLimitFields.contains(field));
        }
        while (read.Step()) {
            Found row{read.Column(0).toLongLong(), ImportColumnText(read.handle(), 1), {}, {}, false, {}};
            const bool applied = form.appliedForTest && row.tin == QLatin1String("APPLIED FOR");
            ++rowsOfTin[row.tin];
            if (!countryField.isEmpty() && ImportCountryNotKnown(countries, ImportColumnText(read.handle(), countryAt)))
                countryFaults.append({row.rowId, ImportCountryNotKnownMessage(), row.tin, false});
            if (duplicatedFirst.contains(row.tin))
                continue;
            if (!applied) {
                const QString tinError = form.tinRules     ? form.tinRules(row.tin)
                                         : form.ssnOnlyTin ? ImportSsnTinError(row.tin)
                                                           : ImportTinError(row.tin, cached);
                if (!tinError.isEmpty()) {
                    row.errors.append(tinError);
                    tinRejected.insert(row.tin);
                }
                row.tinRejected = !tinError.isEmpty();
            }
            const qsizetype tinErrors = row.errors.size();
            // A form whose TIN rules take a row out before its other checks run lists
            // such a row for its TIN alone.
            if (row.tinRejected && form.tinFaultEndsChecks) {
                found.append(row);
                continue;
            }
            if ((form.ownChecks || form.ownRunChecks) && (!applied || form.ownChecksEveryTin)) {
                for (qsizetype i = 0; i < form.ownCheckFields.size(); ++i)
                    ownValues.insert(form.ownCheckFields[i], ImportColumnText(read.handle(), int(i) + 2));
                const QStringList own = form.ownRunChecks ? form.ownRunChecks(ownValues, run) : form.ownChecks(ownValues);
                row.errors << own;
                row.own = own;
                if (!own.isEmpty() && form.ownCodeAsAccount) {
                    row.ownCode = form.ownAccountCodes.isEmpty() ? own.last() : QString();
                    for (const QString& ownCode : own) {
                        if (form.ownAccountCodes.contains(ownCode))
                            row.ownCode = ownCode;
                    }
                }
            }
            // No text that is no amount, and no amount above what the form's boxes take,
            // reaches a return. An amount whose size the form's own checks judge is
            // refused here only when it is too large to be written out at all.
            bool overLimitListed = false;
            for (qsizetype i = 0; i < form.amountFields.size(); ++i) {
                const AmountKind::Fault fault = StagedAmountFault(read.handle(), amountsAt + int(i),
                                                                  ownLimit[i] ? kNoLengthLimit : form.amountDigits);
                if (fault == AmountKind::Fault::None)
                    continue;
                if (fault == AmountKind::Fault::NotNumber) {
                    amountFaults.append({row.rowId, NotAmountMessage(form.amountFields[i]), row.tin, false});
                    continue;
                }
                const QString message = form.amountMessages.value(form.amountFields[i], tooLarge);
                if (rowLimit[i]) {
                    marked.append({row.rowId, message, row.tin, !applied});
                    continue;
                }
                if (form.amountLimitRejectsTin || form.rowFaultsRejectRow || form.rejectRowOnly) {
                    row.errors.append(message);
                    if (!form.everyAmountError && !form.rowFaultsRejectRow)
                        overLimitListed = true;
                    if (overLimitListed)
                        break;
                    continue;
                }
                // The row alone leaves, with its own error row: the recipient's other
                // returns stay.
                if (!overLimitListed || form.everyAmountError)
                    amountFaults.append({row.rowId, message, row.tin, false});
                overLimitListed = true;
            }
            if (!form.ownCodesAfterAmounts.isEmpty())
                std::stable_partition(row.errors.begin() + tinErrors, row.errors.end(), [&](const QString& error) {
                    return !form.ownCodesAfterAmounts.contains(error);
                });
            // One name per TIN: a row named otherwise than its TIN's first row fails.
            if (!form.sameNameCode.isEmpty() && !row.tinRejected) {
                const QString name = QString(read.Column(namesAt).toString() + QLatin1Char(' ')
                                             + read.Column(namesAt + 1).toString())
                                         .toUpper();
                if (!grouped || row.tin != groupTin) {
                    groupTin = row.tin;
                    groupName = name;
                    grouped = true;
                } else if (name != groupName) {
                    row.errors.append(form.sameNameCode);
                }
            }
            if (row.errors.size() > tinErrors)
                checkRejected.insert(row.tin);
            if (!row.errors.isEmpty())
                (applied ? appliedFor : found).append(row);
            if (form.rowCheck) {
                for (qsizetype i = 0; i < form.rowCheckFields.size(); ++i)
                    rowValues.insert(form.rowCheckFields[i], ImportColumnText(read.handle(), rowFieldsAt + int(i)));
                const QString rowCode = form.rowCheck(rowValues);
                if (!rowCode.isEmpty())
                    marked.append({row.rowId, rowCode, row.tin, form.rowCodesListTin.contains(rowCode)});
            }
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Record Wrong TIN"));
    }
    // A form whose name check takes out a TIN's rows before its own checks run: a TIN of
    // two names meets none of them.
    if (form.nameFaultEndsOwnChecks && !form.sameNameCode.isEmpty()) {
        QSet<QString> named;
        for (const Found& row : found) {
            if (row.errors.contains(form.sameNameCode))
                named.insert(row.tin);
        }
        for (Found& row : found) {
            if (!named.contains(row.tin))
                continue;
            for (const QString& finding : std::as_const(row.own))
                row.errors.removeOne(finding);
            row.own.clear();
        }
        found.removeIf([](const Found& row) { return row.errors.isEmpty(); });
    }
    // Noted by TIN, every error row of a TIN reads a message of the last check that finds
    // it. The checks run in the order repeats, TIN rules, names, the form's own checks,
    // and none sees a TIN after one that takes out its rows (the TIN rules, a name
    // refused). A row listed for one of that last check's findings keeps its message;
    // every other row of the TIN, a warning's among them, reads the check's last finding.
    // By TIN: what the rows of each finding read (empty: the last finding), and the last.
    struct TinNotes {
        QHash<QString, QString> notes;
        QString last;
    };
    QHash<QString, TinNotes> tinNotes;
    if (form.tinWarningsNotedByTin) {
        enum class Check { TinRules, Names, Own };
        const auto checkOf = [&](const Found& row, qsizetype i) {
            return i == 0 && row.tinRejected             ? Check::TinRules
                   : row.errors[i] == form.sameNameCode ? Check::Names
                                                        : Check::Own;
        };
        QHash<QString, Check> lastCheck;
        for (const Found& row : found) {
            auto last = lastCheck.find(row.tin);
            if (last == lastCheck.end())
                last = lastCheck.insert(row.tin, Check::Own);
            for (qsizetype i = 0; i < row.errors.size(); ++i)
                *last = std::min(*last, checkOf(row, i));
        }
        for (const Found& row : found) {
            TinNotes& tin = tinNotes[row.tin];
            for (qsizetype i = 0; i < row.errors.size(); ++i) {
                const bool ofLast = checkOf(row, i) == lastCheck.value(row.tin);
                const QString message = form.messages.value(row.errors[i], row.errors[i]);
                if (ofLast)
                    tin.last = message;
                tin.notes.insert(row.errors[i], ofLast ? message : QString());
            }
        }
    }
    const QString errorColumns = importErrorColumns(form);
    // A row without a TIN yet leaves alone, with its own error row.
    if (!appliedFor.isEmpty()) {
        ImportRows list(db, errorColumns + QStringLiteral(", ?, ?, '1' FROM ") + staging + QStringLiteral(" s WHERE s.rowid = ?"),
                        QStringLiteral("Create TempPayeeErr table"));
        ImportRows remove(db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE rowid = ?"),
                          QStringLiteral("Delete Wrong Amount"));
        // Its own check's code stands as its account number, as for any other row.
        ImportRows account(db, QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET ") + f.accountNo
                                   + QStringLiteral(" = ? WHERE rowid = ?"),
                           QStringLiteral("Record Wrong Amount"));
        for (const Found& row : appliedFor) {
            if (!row.ownCode.isEmpty())
                account.run({row.ownCode, row.rowId});
            list.run({form.messages.value(row.errors.value(0), row.errors.value(0, tooLarge)), code, row.rowId});
            remove.run({row.rowId});
        }
    }
    const QString payerText = QString::number(payer);
    if (!found.isEmpty()) {
        ImportRowsByLabel records(db, QStringLiteral("INSERT INTO PayeeCntErr (Comp_ID, CompName, EE_SSN) VALUES (?, ?, ?)"));
        ImportRows account(db, QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET ") + f.accountNo
                                   + QStringLiteral(" = ? WHERE rowid = ?"),
                           QStringLiteral("Record Wrong Amount"));
        for (const Found& row : found) {
            for (const QString& error : row.errors)
                records[ImportRecordLabel(form, error)].run({payerText, error, row.tin});
            if (!row.ownCode.isEmpty())
                account.run({row.ownCode, row.rowId});
        }
    }

    // The error list: one row per staged row and error of its TIN, listed with the code
    // its check records, then its message shown.
    if (!found.isEmpty()) {
        const QString listing = QStringLiteral("Create TempPayeeErr table");
        const qint64 listedAfter =
            ImportScalar(db, QStringLiteral("SELECT ifnull(MAX(rowid), 0) FROM TempPayeeErr"), {}, listing).toLongLong();
        // The message of a code: the form's own, else the code is the message.
        QString notes = QStringLiteral("NOTES");
        QVariantList noteParams;
        if (!form.messages.isEmpty()) {
            notes = QStringLiteral("CASE NOTES");
            for (auto it = form.messages.cbegin(); it != form.messages.cend(); ++it) {
                notes += QStringLiteral(" WHEN ? THEN ?");
                noteParams << it.key() << it.value();
            }
            notes += QStringLiteral(" ELSE NOTES END");
        }
        // Noted by TIN, each row reads what the rows of its finding read.
        std::optional<ImportJoinList> noted;
        if (!tinNotes.isEmpty()) {
            noted.emplace(db, QStringLiteral("ImportTinNotes"),
                          QStringList{QStringLiteral("tin TEXT"), QStringLiteral("code TEXT"), QStringLiteral("note TEXT")},
                          listing);
            if (!noted->ready())
                throw ImportFailure(listing);
            ImportExec(db, QStringLiteral("CREATE INDEX temp.ImportTinNotesByCode ON ImportTinNotes (tin, code)"), {}, listing);
            for (auto tin = tinNotes.cbegin(); tin != tinNotes.cend(); ++tin) {
                for (auto it = tin->notes.cbegin(); it != tin->notes.cend(); ++it)
                    noted->add({tin.key(), it.key(), it->isEmpty() ? tin->last : *it});
            }
            notes = QStringLiteral("ifnull((SELECT n.note FROM ") + noted->table()
                    + QStringLiteral(" n WHERE n.tin = TempPayeeErr.SSN AND n.code = TempPayeeErr.NOTES), ") + notes
                    + QLatin1Char(')');
        }
        if (form.oneErrorRowPerRow) {
            // Each staged row of a rejected TIN once, with the first finding of its TIN.
            ImportExec(db,
                       errorColumns + QStringLiteral(", p.CompName, ?, '1' FROM (SELECT EE_SSN, MIN(rowid) AS first "
                                                     "FROM PayeeCntErr WHERE Comp_ID = ? GROUP BY "
                                                     "EE_SSN) g INNER JOIN PayeeCntErr p ON p.rowid = "
                                                     "g.first INNER JOIN ")
                           + staging + QStringLiteral(" s ON s.") + f.tin + QStringLiteral(" = g.EE_SSN")
                           + QStringLiteral(" WHERE s.COMPFEDID = ? ORDER BY s.") + f.tin + QStringLiteral(", s.rowid"),
                       {code, payerText, payer}, listing);
        } else {
            QVariantList params{code, payer, payerText};
            // The rows a name refused pair with no record of a name's error: the TIN's rows
            // that stay list it.
            std::optional<ImportJoinList> nameRefused;
            QString keptRows;
            if (form.sameNameListsKeptRows) {
                for (const Found& row : found) {
                    if (!row.errors.contains(form.sameNameCode))
                        continue;
                    if (!nameRefused) {
                        nameRefused.emplace(db, QStringLiteral("ImportNameRefused"), QStringList{QStringLiteral("mark INTEGER")},
                                            listing);
                        if (!nameRefused->ready())
                            throw ImportFailure(listing);
                    }
                    nameRefused->add({row.rowId});
                }
                if (nameRefused) {
                    keptRows = QStringLiteral(" AND NOT (p.CompName = ? AND s.rowid IN (SELECT mark FROM ") + nameRefused->table()
                               + QStringLiteral("))");
                    params << form.sameNameCode;
                }
            }
            ImportExec(db,
                       errorColumns + QStringLiteral(", p.CompName, ?, '1' FROM ") + staging
                           + QStringLiteral(" s INNER JOIN PayeeCntErr p ON p.EE_SSN = s.") + f.tin
                           + QStringLiteral(" WHERE s.COMPFEDID = ? AND p.Comp_ID = ?") + keptRows + QStringLiteral(" ORDER BY s.")
                           + f.tin + QStringLiteral(", s.rowid, p.rowid"),
                       params, listing);
        }
        // The messages, by TIN or by code, over the rows just listed.
        if (noted || !form.messages.isEmpty())
            ImportExec(db, QStringLiteral("UPDATE TempPayeeErr SET NOTES = ") + notes + QStringLiteral(" WHERE rowid > ?"),
                       noteParams << listedAfter, noted ? QStringLiteral("Update Notes") : QStringLiteral("Update NOTES"));
    }

    // A TIN on several staged rows, when the form allows one row per TIN: every row of
    // it is listed once with the duplicate message and leaves with the rejected TINs.
    if (!form.duplicateCode.isEmpty()) {
        QStringList duplicated;
        for (auto it = rowsOfTin.cbegin(); it != rowsOfTin.cend(); ++it) {
            if (it.value() > 1 && (duplicatedFirst.contains(it.key()) || !tinRejected.contains(it.key())))
                duplicated.append(it.key());
        }
        duplicated.sort();
        ImportRows listed(db,
                          errorColumns + QStringLiteral(", ?, ?, '1' FROM ") + staging
                              + QStringLiteral(" s WHERE s.COMPFEDID = ? AND s.") + f.tin + QStringLiteral(" = ? ORDER BY s.rowid"),
                          QStringLiteral("Record Dupes TempPayeeErr table"));
        ImportRows recorded(db, QStringLiteral("INSERT INTO PayeeCntErr (Comp_ID, CompName, EE_SSN) VALUES (?, ?, ?)"),
                            QStringLiteral("Collect Dup - TIN OF ") + staging);
        const QString message = form.messages.value(form.duplicateCode, form.duplicateCode);
        for (const QString& tin : duplicated) {
            listed.run({message, code, payer, tin});
            if (!form.rejectRowOnly)
                recorded.run({payerText, form.duplicateCode, tin});
        }
        if (form.rejectRowOnly) {
            for (const QString& tin : duplicated)
                found.append({0, tin, {form.duplicateCode}, {}, false, {}});
        }
    }

    // The error rows of rows marked as leaving alone, in one statement, in the order the
    // rows were found: the row's own, or every row of its TIN where the mark says so.
    const auto listMarked = [&](const QList<Marked>& marked, const QString& name) {
        if (marked.isEmpty())
            return;
        const QString listing = QStringLiteral("Create TempPayeeErr table");
        ImportJoinList list(db, name,
                            {QStringLiteral("mark INTEGER"), QStringLiteral("tin TEXT"), QStringLiteral("message TEXT"),
                             QStringLiteral("listsTin INTEGER")},
                            listing);
        if (list.ready()) {
            for (const Marked& row : marked)
                list.add({row.rowId, row.tin, form.messages.value(row.code, row.code), row.listsTin ? 1 : 0});
            // The payer's key is not an index's here: the TIN's rows are found by the TIN.
            ImportExec(db,
                       errorColumns + QStringLiteral(", w.message, ?, '1' FROM ") + list.table() + QStringLiteral(" w INNER JOIN ")
                           + staging + QStringLiteral(" s ON (w.listsTin AND +s.COMPFEDID = ? AND s.") + f.tin
                           + QStringLiteral(" = w.tin) OR (NOT w.listsTin AND s.rowid = w.mark) WHERE NOT w.listsTin OR EXISTS "
                                            "(SELECT 1 FROM ")
                           + staging + QStringLiteral(" m WHERE m.rowid = w.mark) ORDER BY w.rowid, s.rowid"),
                       {code, payer}, listing);
        } else {
            ImportRows oneRow(db, errorColumns + QStringLiteral(", ?, ?, '1' FROM ") + staging + QStringLiteral(" s WHERE s.rowid = ?"),
                              listing);
            ImportRows tinRows(db,
                               errorColumns + QStringLiteral(", ?, ?, '1' FROM ") + staging
                                   + QStringLiteral(" s WHERE s.COMPFEDID = ? AND s.") + f.tin
                                   + QStringLiteral(" = ? AND EXISTS (SELECT 1 FROM ") + staging
                                   + QStringLiteral(" m WHERE m.rowid = ?) ORDER BY s.rowid"),
                               listing);
            for (const Marked& row : marked) {
                const QString message = form.messages.value(row.code, row.code);
                if (row.listsTin)
                    tinRows.run({message, code, payer, row.tin, row.rowId});
                else
                    oneRow.run({message, code, row.rowId});
            }
        }
    };
    // Checks that only warn: every row of a TIN they find is listed, and imported.
    const auto listWarnings = [&] {
        if (!form.tinWarnings)
            return;
        struct Warning {
            QString tin;
            QString message;
            bool repeat;   // the finding of the repeat check, which runs before the TIN rules
        };
        QList<Warning> warnings;
        try {
            QStringList fields{f.tin};
            fields << form.tinWarningFields;
            SqlStatement read = SqlStatement::Prepare(
                db.GetDBHandle(), QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                      + staging + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY ") + f.tin
                                      + QStringLiteral(", rowid"));
            read.Bind({payer});
            QString tin;
            QList<StagedValues> group;
            auto finish = [&] {
                if (group.isEmpty())
                    return;
                QStringList messages = form.tinWarnings(group);
                // A TIN the TIN rules take out meets no check after them: the names are not
                // judged, its repeats are.
                if (form.tinFaultEndsChecks && tinRejected.contains(tin))
                    messages.removeIf(ImportIsNameWarning);
                // Each message lists every row of the TIN; noted by TIN, every row so
                // listed reads the message of the last check that finds the TIN: the
                // last warning, unless a later check finds it.
                const auto noted = tinNotes.constFind(tin);
                for (const QString& message : std::as_const(messages))
                    warnings.append({tin,
                                     !form.tinWarningsNotedByTin ? message
                                     : noted != tinNotes.cend()  ? noted->last
                                                                 : messages.last(),
                                     !ImportIsNameWarning(message)});
                group.clear();
            };
            while (read.Step()) {
                const QString rowTin = ImportColumnText(read.handle(), 0);
                if (rowTin != tin)
                    finish();
                tin = rowTin;
                StagedValues values;
                for (qsizetype i = 0; i < form.tinWarningFields.size(); ++i)
                    values.insert(form.tinWarningFields[i], ImportColumnText(read.handle(), int(i) + 1));
                group.append(values);
            }
            finish();
        } catch (const DbError&) {
            throw ImportFailure(QStringLiteral("Record Wrong TIN/Name"));
        }
        // The repeats' rows first, then the names', each in one statement: the warnings in
        // order, each TIN's rows in staged order.
        const QString repeats = QStringLiteral("Record Dupes TempPayeeErr table");
        const QString listing = QStringLiteral("Create TempPayeeErr table");
        ImportJoinList listed(db, QStringLiteral("ImportTinWarnings"),
                              {QStringLiteral("tin TEXT"), QStringLiteral("message TEXT"), QStringLiteral("repeat INTEGER")},
                              listing);
        if (listed.ready()) {
            bool names = false;
            for (const Warning& warning : warnings) {
                listed.add({warning.tin, warning.message, warning.repeat ? 1 : 0});
                names = names || !warning.repeat;
            }
            for (const bool repeat : {true, false}) {
                if (!repeat && !names)
                    break;
                ImportExec(db,
                           errorColumns + QStringLiteral(", w.message, ?, '1' FROM ") + listed.table()
                               + QStringLiteral(" w INNER JOIN ") + staging + QStringLiteral(" s ON s.") + f.tin
                               + QStringLiteral(" = w.tin WHERE s.COMPFEDID = ? AND w.repeat = ? ORDER BY w.rowid, s.rowid"),
                           {code, payer, repeat ? 1 : 0}, repeat ? repeats : listing);
            }
        } else {
            const QString rowsOfTin = errorColumns + QStringLiteral(", ?, ?, '1' FROM ") + staging
                                      + QStringLiteral(" s WHERE s.COMPFEDID = ? AND s.") + f.tin
                                      + QStringLiteral(" = ? ORDER BY s.rowid");
            ImportRowsByLabel list(db, rowsOfTin);
            for (const bool repeat : {true, false}) {
                for (const Warning& warning : warnings) {
                    if (warning.repeat == repeat)
                        list[repeat ? repeats : listing].run({warning.message, code, payer, warning.tin});
                }
            }
        }
    };
    // A form whose warnings come before its rejections lists them for every staged row,
    // the rows about to leave included.
    if (form.warnsBeforeRejections)
        listWarnings();

    // A row an amount takes out is listed before any row leaves: its amounts are listed
    // beside its other faults.
    listMarked(amountFaults, QStringLiteral("ImportAmountFaults"));
    listMarked(countryFaults, QStringLiteral("ImportCountryFaults"));

    QStringList rejectedTins(checkRejected.cbegin(), checkRejected.cend());
    rejectedTins.sort();
    ShowImportCaptions(db, run, form, ImportStage::Rejections, rejectedTins);

    // Every row of a TIN with an error leaves the import; nothing else is matched. A
    // form that rejects rows alone takes out the rows that failed (and its duplicates).
    if (form.rejectRowOnly) {
        ImportRows remove(db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE rowid = ?"),
                          QStringLiteral("Delete Wrong TIN"));
        ImportRows removeTin(db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE COMPFEDID = ? AND ") + f.tin
                                     + QStringLiteral(" = ?"),
                             QStringLiteral("Delete Duplicate TIN"));
        for (const Found& row : found) {
            if (row.rowId)
                remove.run({row.rowId});
            else
                removeTin.run({payer, row.tin});
        }
    } else if (form.rowFaultsRejectRow) {
        // Only a TIN the TIN rules reject takes out every row of it; a row's own fault
        // takes out that row, whatever its account number or other cells hold.
        ImportRows byTin(db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE COMPFEDID = ? AND ") + f.tin
                                 + QStringLiteral(" = ?"),
                         QStringLiteral("Delete Wrong TIN"));
        ImportRowsByLabel byRow(db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE rowid = ?"));
        for (const Found& row : found) {
            if (row.tinRejected)
                byTin.run({payer, row.tin});
            else if (const QString label = form.rowDeleteLabel ? form.rowDeleteLabel(row.errors) : QString(); !label.isEmpty())
                byRow[label].run({row.rowId});
            else
                byRow[QStringLiteral("Delete Wrong Record")].run({row.rowId});
        }
    } else {
        ImportExec(db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE COMPFEDID = ? AND ") + f.tin
                           + QStringLiteral(" IN (SELECT EE_SSN FROM PayeeCntErr WHERE Comp_ID = ?)"),
                   {payer, payerText}, form.tinDeleteLabel);
    }

    // A row a check of its own rejects leaves alone, with its own error row (or one for
    // each row of its TIN), when its TIN has not taken it out already.
    listMarked(marked, QStringLiteral("ImportMarkedRows"));
    {
        ImportRowsByLabel remove(db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE rowid = ?"));
        for (const Marked& row : marked)
            remove[form.deleteLabels.value(row.code, QStringLiteral("Delete Wrong YEAR"))].run({row.rowId});
        for (const Marked& row : amountFaults)
            remove[form.deleteLabels.value(row.code, QStringLiteral("Delete Wrong Amount"))].run({row.rowId});
        for (const Marked& row : countryFaults)
            remove[QStringLiteral("Delete Wrong Country")].run({row.rowId});
    }

    if (!form.warnsBeforeRejections)
        listWarnings();

    if (form.prunesEarlierErrors && (run.append || form.prunesByReplacedReturns))
        ImportExec(db,
                   QStringLiteral("DELETE FROM TempPayeeErr WHERE CompanyID = ? AND FILETYPE = ? AND rowid <= ? AND SSN IN "
                                  "(SELECT ")
                       + form.recipient.tin + QStringLiteral(" FROM ") + form.returnTable()
                       + QStringLiteral(" WHERE COMPFEDID = ?)"),
                   {payer, code, lastErrorBefore, payer}, QStringLiteral("Clean TempPayeeErr"));

    run.total = CountImportStagedRows(db, run, staging, update);
    run.errors = run.original - run.total;
}
