#include "ImportCleanUpChecks.h"

#include "ImportCaptions.h"
#include "ImportCheckRules.h"
#include "ImportCountries.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "AmountKind.h"
#include "AmountMessages.h"
#include "DbError.h"
#include "DBObj.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"

#include <algorithm>

#include <sqlite3.h>

namespace {

using Found = ImportCleanUpRun::Found;

// Digits before the point no amount in its stored form has: the limit of an amount whose
// size the form's own checks judge.
constexpr int kNoLengthLimit = 1000;

// The error row's message of an amount cell that holds no number.
QString notAmountMessage(const QString& field)
{
    return QStringLiteral("The amount in ") + field + QStringLiteral(" is not a number");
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

// The fault of a staged amount, judged on the engine's bytes where it is in its stored
// form (an optional minus sign, digits, a point and two digits) or empty: then by its
// length alone, as AmountKind::tooLong judges it; any other text is read as the checks
// read it.
AmountKind::Fault stagedAmountFault(sqlite3_stmt* statement, int column, int digits)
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

// The checks of one staged row after another, in the order of their TINs: the country,
// the TIN rules, the form's own checks, the amounts, one name per TIN and the form's check
// of a single row. Each finding goes to the clean-up's lists. A row the import took out
// before the clean-up, set aside, is one of its TIN's rows to the checks that look at them
// together (a TIN the form takes once, the TIN rules, one name per TIN) and meets no check
// of its own values: those are what its own error row names.
class StagedRowChecks {
public:
    explicit StagedRowChecks(ImportCleanUpRun& c);
    // The read of the payer's staged rows the checks take their values from.
    QString select() const;
    void check(sqlite3_stmt* read);

private:
    void checkCountry(const Found& row, sqlite3_stmt* read);
    void checkTin(Found& row);
    void checkOwn(Found& row, sqlite3_stmt* read);
    void checkAmounts(Found& row, sqlite3_stmt* read);
    void checkName(Found& row, sqlite3_stmt* read);
    void checkRow(const Found& row, sqlite3_stmt* read);

    ImportCleanUpRun& c;
    const ImportForm& form;
    QStringList m_fields;   // after the rowid: the TIN, the own checks', amounts, row check's, names, country
    int m_ownAt = 2;
    int m_amountsAt = 0;
    int m_rowFieldsAt = 0;
    int m_namesAt = 0;
    int m_countryAt = 0;
    int m_asideAt = 0;
    QString m_countryField;
    QHash<QString, ImportCountry> m_countries;
    QList<bool> m_ownLimit;   // the amounts the form limits itself
    QList<bool> m_rowLimit;   // the amounts that take out their row alone
    const QString m_tooLarge = MaxAmountMessage().text;
    bool m_applied = false;   // the row's TIN is "APPLIED FOR"
    // The values a form's checks see, one map for every row: each row sets all its fields
    // again, and the map keeps its entries instead of making them anew.
    StagedValues m_ownValues;
    StagedValues m_rowValues;
    // The first row of the TIN being read, and its name.
    QString m_groupTin;
    QString m_groupName;
    bool m_grouped = false;
};

StagedRowChecks::StagedRowChecks(ImportCleanUpRun& c) : c(c), form(c.form), m_countryField(stagedCountryField(c.form))
{
    if (!m_countryField.isEmpty())
        m_countries = ImportCountriesByCode(c.db);
    m_fields << c.fields.tin << form.ownCheckFields << form.amountFields << form.rowCheckFields;
    m_amountsAt = 2 + int(form.ownCheckFields.size());
    m_rowFieldsAt = m_amountsAt + int(form.amountFields.size());
    m_namesAt = 1 + int(m_fields.size());
    if (!form.sameNameCode.isEmpty())
        m_fields << c.fields.firstName << c.fields.lastName;
    m_countryAt = 1 + int(m_fields.size());
    if (!m_countryField.isEmpty())
        m_fields << m_countryField;
    m_asideAt = 1 + int(m_fields.size());
    m_fields << (c.readsRowsSetAside() ? QStringLiteral("tallyform_set_aside") : QStringLiteral("0"));
    for (const QString& field : form.amountFields) {
        m_ownLimit.append(form.ownLimitFields.contains(field));
        m_rowLimit.append(form.rowLimitFields.contains(field));
    }
}

QString StagedRowChecks::select() const
{
    return QStringLiteral("SELECT rowid, ") + m_fields.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + c.together
           + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY ") + c.fields.tin + QStringLiteral(", rowid");
}

void StagedRowChecks::check(sqlite3_stmt* read)
{
    Found row{sqlite3_column_int64(read, 0), ImportColumnText(read, 1), {}, {}, false, {}};
    m_applied = form.appliedForTest && row.tin == QLatin1String("APPLIED FOR");
    const bool aside = sqlite3_column_int(read, m_asideAt) != 0;
    ++c.rowsOfTin[row.tin];
    if (!aside)
        checkCountry(row, read);
    if (c.duplicatedFirst.contains(row.tin))
        return;
    checkTin(row);
    const qsizetype tinErrors = row.errors.size();
    // A form whose TIN rules take a row out before its other checks run lists such a row
    // for its TIN alone.
    if (row.tinRejected && form.tinFaultEndsChecks) {
        c.found.append(row);
        return;
    }
    if (!aside) {
        checkOwn(row, read);
        checkAmounts(row, read);
    }
    if (!form.ownCodesAfterAmounts.isEmpty())
        std::stable_partition(row.errors.begin() + tinErrors, row.errors.end(),
                              [&](const QString& error) { return !form.ownCodesAfterAmounts.contains(error); });
    checkName(row, read);
    if (row.errors.size() > tinErrors)
        c.checkRejected.insert(row.tin);
    if (!row.errors.isEmpty())
        (m_applied ? c.appliedFor : c.found).append(row);
    if (!aside)
        checkRow(row, read);
}

void StagedRowChecks::checkCountry(const Found& row, sqlite3_stmt* read)
{
    // A row whose country code no country has leaves alone, with its error row.
    if (!m_countryField.isEmpty() && ImportCountryNotKnown(m_countries, ImportColumnText(read, m_countryAt)))
        c.countryFaults.append({row.rowId, ImportCountryNotKnownMessage(), row.tin, false});
}

void StagedRowChecks::checkTin(Found& row)
{
    if (m_applied)
        return;
    const QString error = form.tinRules     ? form.tinRules(row.tin)
                          : form.ssnOnlyTin ? ImportSsnTinError(row.tin)
                                            : ImportTinError(row.tin, c.prefixes());
    if (!error.isEmpty()) {
        row.errors.append(error);
        c.tinRejected.insert(row.tin);
    }
    row.tinRejected = !error.isEmpty();
}

void StagedRowChecks::checkOwn(Found& row, sqlite3_stmt* read)
{
    if ((!form.ownChecks && !form.ownRunChecks) || (m_applied && !form.ownChecksEveryTin))
        return;
    for (qsizetype i = 0; i < form.ownCheckFields.size(); ++i)
        m_ownValues.insert(form.ownCheckFields[i], ImportColumnText(read, m_ownAt + int(i)));
    const QStringList own = form.ownRunChecks ? form.ownRunChecks(m_ownValues, c.run) : form.ownChecks(m_ownValues);
    row.errors << own;
    row.own = own;
    // A row that fails one of the form's own checks shows its code as its account number
    // in the error list.
    if (own.isEmpty() || !form.ownCodeAsAccount)
        return;
    row.ownCode = form.ownAccountCodes.isEmpty() ? own.last() : QString();
    for (const QString& code : own) {
        if (form.ownAccountCodes.contains(code))
            row.ownCode = code;
    }
}

void StagedRowChecks::checkAmounts(Found& row, sqlite3_stmt* read)
{
    // No text that is no amount, and no amount above what the form's boxes take, reaches a
    // return. An amount whose size the form's own checks judge is refused here only when
    // it is too large to be written out at all.
    const bool rowsAlone = c.form.cleanUp.has(ImportCleanUpStep::RejectFailedRows);
    const bool byRowFaults = c.form.cleanUp.has(ImportCleanUpStep::RejectRowsByTheirFaults);
    bool overLimitListed = false;
    for (qsizetype i = 0; i < form.amountFields.size(); ++i) {
        const AmountKind::Fault fault =
            stagedAmountFault(read, m_amountsAt + int(i), m_ownLimit[i] ? kNoLengthLimit : form.amountDigits);
        if (fault == AmountKind::Fault::None)
            continue;
        if (fault == AmountKind::Fault::NotNumber) {
            c.amountFaults.append({row.rowId, notAmountMessage(form.amountFields[i]), row.tin, false});
            continue;
        }
        const QString message = form.amountMessages.value(form.amountFields[i], m_tooLarge);
        if (m_rowLimit[i]) {
            c.marked.append({row.rowId, message, row.tin, !m_applied});
            continue;
        }
        if (form.amountLimitRejectsTin || byRowFaults || rowsAlone) {
            row.errors.append(message);
            if (!form.everyAmountError && !byRowFaults)
                overLimitListed = true;
            if (overLimitListed)
                break;
            continue;
        }
        // The row alone leaves, with its own error row: the recipient's other returns stay.
        if (!overLimitListed || form.everyAmountError)
            c.amountFaults.append({row.rowId, message, row.tin, false});
        overLimitListed = true;
    }
}

void StagedRowChecks::checkName(Found& row, sqlite3_stmt* read)
{
    // One name per TIN: a row named otherwise than its TIN's first row fails.
    if (form.sameNameCode.isEmpty() || row.tinRejected)
        return;
    const QString name = QString(ImportColumnText(read, m_namesAt) + QLatin1Char(' ') + ImportColumnText(read, m_namesAt + 1))
                             .toUpper();
    if (!m_grouped || row.tin != m_groupTin) {
        m_groupTin = row.tin;
        m_groupName = name;
        m_grouped = true;
    } else if (name != m_groupName) {
        row.errors.append(form.sameNameCode);
    }
}

void StagedRowChecks::checkRow(const Found& row, sqlite3_stmt* read)
{
    if (!form.rowCheck)
        return;
    for (qsizetype i = 0; i < form.rowCheckFields.size(); ++i)
        m_rowValues.insert(form.rowCheckFields[i], ImportColumnText(read, m_rowFieldsAt + int(i)));
    const QString code = form.rowCheck(m_rowValues);
    if (!code.isEmpty())
        c.marked.append({row.rowId, code, row.tin, form.rowCodesListTin.contains(code)});
}

} // namespace

void ImportMarkEarlierErrors(ImportCleanUpRun& c)
{
    c.lastErrorBefore = ImportScalar(c.db, QStringLiteral("SELECT ifnull(MAX(rowid), 0) FROM TempPayeeErr"), {},
                                     QStringLiteral("Update CompName"))
                            .toLongLong();
}

void ImportCheckCaptions(ImportCleanUpRun& c)
{
    ShowImportCaptions(c.db, c.run, c.form, ImportStage::Checks);
}

void ImportClearEarlierErrors(ImportCleanUpRun& c)
{
    ImportExec(c.db, QStringLiteral("DELETE FROM TempPayeeErr WHERE CompanyID = ? AND FILETYPE = ?"),
               {c.payer, c.form.formCode}, QStringLiteral("Reset TempPayeeErr table"));
}

void ImportClearFindings(ImportCleanUpRun& c)
{
    // Each finding of the checks is recorded in PayeeCntErr.
    ImportExec(c.db, QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear off PayeeCntErr table"));
}

void ImportFindRepeatsFirst(ImportCleanUpRun& c)
{
    // A TIN the form takes once, on several of the payer's rows, is refused before the
    // other checks run: its rows meet none of them. A row set aside is one of them.
    if (c.form.duplicateCode.isEmpty())
        return;
    try {
        SqlStatement read = SqlStatement::Prepare(c.db.GetDBHandle(), QStringLiteral("SELECT ") + c.fields.tin
                                                                           + QStringLiteral(" FROM ") + c.together
                                                                           + QStringLiteral(" WHERE COMPFEDID = ? GROUP BY ")
                                                                           + c.fields.tin + QStringLiteral(" HAVING count(*) > 1"));
        read.Bind({c.payer});
        while (read.Step())
            c.duplicatedFirst.insert(read.Column(0).toString());
    } catch (const DbError&) {
        throw ImportFailure(c.form.repeatsStep());
    }
}

void ImportCheckRows(ImportCleanUpRun& c)
{
    try {
        StagedRowChecks checks(c);
        SqlStatement read = SqlStatement::Prepare(c.db.GetDBHandle(), checks.select());
        read.Bind({c.payer});
        while (read.Step())
            checks.check(read.handle());
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Record Wrong TIN"));
    }
}

void ImportDropOwnFindingsOfNamedTins(ImportCleanUpRun& c)
{
    // A TIN of two names meets none of the form's own checks: its name check takes out its
    // rows before they run.
    const QString& nameCode = c.form.sameNameCode;
    if (nameCode.isEmpty())
        return;
    QSet<QString> named;
    for (const Found& row : std::as_const(c.found)) {
        if (row.errors.contains(nameCode))
            named.insert(row.tin);
    }
    for (Found& row : c.found) {
        if (!named.contains(row.tin))
            continue;
        for (const QString& finding : std::as_const(row.own))
            row.errors.removeOne(finding);
        row.own.clear();
    }
    c.found.removeIf([](const Found& row) { return row.errors.isEmpty(); });
}

void ImportNoteFindingsByTin(ImportCleanUpRun& c)
{
    // Every error row of a TIN reads a message of the last check that finds it. The checks
    // run in the order repeats, TIN rules, names, the form's own checks, and none sees a
    // TIN after one that takes out its rows (the TIN rules, a name refused). A row listed
    // for one of that last check's findings keeps its message; every other row of the TIN,
    // a warning's among them, reads the check's last finding.
    c.notedByTin = true;
    enum class Check { TinRules, Names, Own };
    const auto checkOf = [&](const Found& row, qsizetype i) {
        return i == 0 && row.tinRejected               ? Check::TinRules
               : row.errors[i] == c.form.sameNameCode ? Check::Names
                                                      : Check::Own;
    };
    QHash<QString, Check> lastCheck;
    for (const Found& row : std::as_const(c.found)) {
        auto last = lastCheck.find(row.tin);
        if (last == lastCheck.end())
            last = lastCheck.insert(row.tin, Check::Own);
        for (qsizetype i = 0; i < row.errors.size(); ++i)
            *last = std::min(*last, checkOf(row, i));
    }
    for (const Found& row : std::as_const(c.found)) {
        ImportCleanUpRun::TinNotes& tin = c.tinNotes[row.tin];
        for (qsizetype i = 0; i < row.errors.size(); ++i) {
            const bool ofLast = checkOf(row, i) == lastCheck.value(row.tin);
            const QString message = c.messageOf(row.errors[i]);
            if (ofLast)
                tin.last = message;
            tin.notes.insert(row.errors[i], ofLast ? message : QString());
        }
    }
}
