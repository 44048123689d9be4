#include "ImportCleanUpListing.h"

#include "ImportCheckRules.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "AmountMessages.h"
#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"

#include <optional>

namespace {

using Found = ImportCleanUpRun::Found;
using Marked = ImportCleanUpRun::Marked;

const QString kListing = QStringLiteral("Create TempPayeeErr table");
const QString kRepeats = QStringLiteral("Record Dupes TempPayeeErr table");

// The message each error row just listed takes, by the code it was listed with: the
// form's own message of the code, or, noted by TIN, what the rows of its finding read.
class FindingNotes {
public:
    explicit FindingNotes(ImportCleanUpRun& c);
    // Gives the rows listed after `listedAfter` their messages.
    void apply(qint64 listedAfter);

private:
    ImportCleanUpRun& c;
    QString m_notes = QStringLiteral("NOTES");
    QVariantList m_params;
    std::optional<ImportJoinList> m_noted;
};

FindingNotes::FindingNotes(ImportCleanUpRun& c) : c(c)
{
    const ImportForm& form = c.form;
    if (!form.messages.isEmpty()) {
        m_notes = QStringLiteral("CASE NOTES");
        for (auto it = form.messages.cbegin(); it != form.messages.cend(); ++it) {
            m_notes += QStringLiteral(" WHEN ? THEN ?");
            m_params << it.key() << it.value();
        }
        m_notes += QStringLiteral(" ELSE NOTES END");
    }
    if (c.tinNotes.isEmpty())
        return;
    m_noted.emplace(c.db, QStringLiteral("ImportTinNotes"),
                    QStringList{QStringLiteral("tin TEXT"), QStringLiteral("code TEXT"), QStringLiteral("note TEXT")}, kListing);
    if (!m_noted->ready())
        throw ImportFailure(kListing);
    ImportExec(c.db, QStringLiteral("CREATE INDEX temp.ImportTinNotesByCode ON ImportTinNotes (tin, code)"), {}, kListing);
    for (auto tin = c.tinNotes.cbegin(); tin != c.tinNotes.cend(); ++tin) {
        for (auto it = tin->notes.cbegin(); it != tin->notes.cend(); ++it)
            m_noted->add({tin.key(), it.key(), it->isEmpty() ? tin->last : *it});
    }
    m_notes = QStringLiteral("ifnull((SELECT n.note FROM ") + m_noted->table()
              + QStringLiteral(" n WHERE n.tin = TempPayeeErr.SSN AND n.code = TempPayeeErr.NOTES), ") + m_notes
              + QLatin1Char(')');
}

void FindingNotes::apply(qint64 listedAfter)
{
    if (!m_noted && c.form.messages.isEmpty())
        return;
    ImportExec(c.db, QStringLiteral("UPDATE TempPayeeErr SET NOTES = ") + m_notes + QStringLiteral(" WHERE rowid > ?"),
               QVariantList(m_params) << listedAfter, m_noted ? QStringLiteral("Update Notes") : QStringLiteral("Update NOTES"));
}

// Lists the findings with `insert` (its values `params`) and gives them their messages.
void listFindingsWith(ImportCleanUpRun& c, const QString& insert, const QVariantList& params)
{
    if (c.found.isEmpty())
        return;
    const qint64 listedAfter =
        ImportScalar(c.db, QStringLiteral("SELECT ifnull(MAX(rowid), 0) FROM TempPayeeErr"), {}, kListing).toLongLong();
    FindingNotes notes(c);
    ImportExec(c.db, insert, params, kListing);
    notes.apply(listedAfter);
}

// The rows a name refused, where the form lists that finding only through the TIN's
// rows that stay: the condition that leaves them out, its value added to `params`.
QString keptRowsOnly(ImportCleanUpRun& c, std::optional<ImportJoinList>& nameRefused, QVariantList& params)
{
    if (!c.form.sameNameListsKeptRows)
        return QString();
    for (const Found& row : std::as_const(c.found)) {
        if (!row.errors.contains(c.form.sameNameCode))
            continue;
        if (!nameRefused) {
            nameRefused.emplace(c.db, QStringLiteral("ImportNameRefused"), QStringList{QStringLiteral("mark INTEGER")}, kListing);
            if (!nameRefused->ready())
                throw ImportFailure(kListing);
        }
        nameRefused->add({row.rowId});
    }
    if (!nameRefused)
        return QString();
    params << c.form.sameNameCode;
    return QStringLiteral(" AND NOT (p.CompName = ? AND s.rowid IN (SELECT mark FROM ") + nameRefused->table()
           + QStringLiteral("))");
}

// A finding of a check that only warns: every row of its TIN is listed with `message`.
struct Warning {
    QString tin;
    QString message;
    bool repeat;   // the finding of the repeat check, which runs before the TIN rules
};

// The warnings of one TIN's staged rows, as the form gives them and the checks before
// left the TIN.
void warnTin(ImportCleanUpRun& c, const QString& tin, const QList<StagedValues>& group, QList<Warning>& warnings)
{
    if (group.isEmpty())
        return;
    QStringList messages = c.form.tinWarnings(group);
    // A TIN the TIN rules take out meets no check after them: the names are not judged,
    // its repeats are.
    if (c.form.tinFaultEndsChecks && c.tinRejected.contains(tin))
        messages.removeIf(ImportIsNameWarning);
    // Each message lists every row of the TIN; noted by TIN, every row so listed reads the
    // message of the last check that finds the TIN: the last warning, unless a later check
    // finds it.
    const auto noted = c.tinNotes.constFind(tin);
    for (const QString& message : std::as_const(messages))
        warnings.append({tin,
                         !c.notedByTin               ? message
                         : noted != c.tinNotes.cend() ? noted->last
                                                      : messages.last(),
                         !ImportIsNameWarning(message)});
}

// The warnings of every TIN of the payer's staged rows, in TIN order.
QList<Warning> readWarnings(ImportCleanUpRun& c)
{
    QList<Warning> warnings;
    try {
        QStringList fields{c.fields.tin};
        fields << c.form.tinWarningFields;
        SqlStatement read = SqlStatement::Prepare(c.db.GetDBHandle(),
                                                  QStringLiteral("SELECT ") + fields.join(QStringLiteral(", "))
                                                      + QStringLiteral(" FROM ") + c.together
                                                      + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY ") + c.fields.tin
                                                      + QStringLiteral(", rowid"));
        read.Bind({c.payer});
        QString tin;
        QList<StagedValues> group;
        while (read.Step()) {
            const QString rowTin = ImportColumnText(read.handle(), 0);
            if (rowTin != tin) {
                warnTin(c, tin, group, warnings);
                group.clear();
            }
            tin = rowTin;
            StagedValues values;
            for (qsizetype i = 0; i < c.form.tinWarningFields.size(); ++i)
                values.insert(c.form.tinWarningFields[i], ImportColumnText(read.handle(), int(i) + 1));
            group.append(values);
        }
        warnTin(c, tin, group, warnings);
    } catch (const DbError&) {
        // The read collects the repeated TINs first, then the names of each.
        throw ImportFailure(c.form.repeatsStep());
    }
    return warnings;
}

// The warnings' rows listed one TIN after another, where the temporary list cannot be
// made: the repeats' first, then the names'.
void listWarningsByTin(ImportCleanUpRun& c, const QList<Warning>& warnings)
{
    const QString rowsOfTin = c.errorColumns() + QStringLiteral(", ?, ?, '1' FROM ") + c.together
                              + QStringLiteral(" s WHERE s.COMPFEDID = ? AND s.") + c.fields.tin
                              + QStringLiteral(" = ? ORDER BY s.rowid");
    ImportRowsByLabel list(c.db, rowsOfTin);
    for (const bool repeat : {true, false}) {
        for (const Warning& warning : warnings) {
            if (warning.repeat == repeat)
                list[repeat ? kRepeats : kListing].run({warning.message, c.form.formCode, c.payer, warning.tin});
        }
    }
}

} // namespace

void ImportTakeOutAppliedForFaults(ImportCleanUpRun& c)
{
    // A row without a TIN yet leaves alone, with its own error row.
    if (c.appliedFor.isEmpty())
        return;
    ImportRows list(c.db, c.errorColumns() + QStringLiteral(", ?, ?, '1' FROM ") + c.together + QStringLiteral(" s WHERE s.rowid = ?"),
                    kListing);
    ImportRows remove(c.db, QStringLiteral("DELETE FROM ") + c.staging + QStringLiteral(" WHERE rowid = ?"),
                      QStringLiteral("Delete Wrong Amount"));
    // Its own check's code stands as its account number, as for any other row.
    ImportRows account(c.db, QStringLiteral("UPDATE ") + c.staging + QStringLiteral(" SET ") + c.fields.accountNo
                                 + QStringLiteral(" = ? WHERE rowid = ?"),
                       QStringLiteral("Record Wrong Amount"));
    const QString tooLarge = MaxAmountMessage().text;
    for (const Found& row : std::as_const(c.appliedFor)) {
        if (!row.ownCode.isEmpty())
            account.run({row.ownCode, row.rowId});
        list.run({c.form.messages.value(row.errors.value(0), row.errors.value(0, tooLarge)), c.form.formCode, row.rowId});
        remove.run({row.rowId});
    }
}

void ImportRecordFindings(ImportCleanUpRun& c)
{
    if (c.found.isEmpty())
        return;
    ImportRowsByLabel records(c.db, QStringLiteral("INSERT INTO PayeeCntErr (Comp_ID, CompName, EE_SSN) VALUES (?, ?, ?)"));
    ImportRows account(c.db, QStringLiteral("UPDATE ") + c.staging + QStringLiteral(" SET ") + c.fields.accountNo
                                 + QStringLiteral(" = ? WHERE rowid = ?"),
                       QStringLiteral("Record Wrong Amount"));
    for (const Found& row : std::as_const(c.found)) {
        for (const QString& error : row.errors)
            records[ImportRecordLabel(c.form, error)].run({c.payerText, error, row.tin});
        if (!row.ownCode.isEmpty())
            account.run({row.ownCode, row.rowId});
    }
}

void ImportListFindings(ImportCleanUpRun& c)
{
    // One row per staged row and finding of its TIN, listed with the code its check
    // records, then its message shown.
    if (c.found.isEmpty())
        return;
    QVariantList params{c.form.formCode, c.payer, c.payerText};
    // The rows a name refused pair with no record of a name's error: the TIN's rows that
    // stay list it.
    std::optional<ImportJoinList> nameRefused;
    const QString keptRows = keptRowsOnly(c, nameRefused, params);
    listFindingsWith(c,
                     c.errorColumns() + QStringLiteral(", p.CompName, ?, '1' FROM ") + c.together
                         + QStringLiteral(" s INNER JOIN PayeeCntErr p ON p.EE_SSN = s.") + c.fields.tin
                         + QStringLiteral(" WHERE s.COMPFEDID = ? AND p.Comp_ID = ?") + keptRows + QStringLiteral(" ORDER BY s.")
                         + c.fields.tin + QStringLiteral(", s.rowid, p.rowid"),
                     params);
}

void ImportListFindingsOncePerRow(ImportCleanUpRun& c)
{
    // Each staged row of a refused TIN once, with the first finding of its TIN.
    listFindingsWith(c,
                     c.errorColumns() + QStringLiteral(", p.CompName, ?, '1' FROM (SELECT EE_SSN, MIN(rowid) AS first "
                                                       "FROM PayeeCntErr WHERE Comp_ID = ? GROUP BY "
                                                       "EE_SSN) g INNER JOIN PayeeCntErr p ON p.rowid = "
                                                       "g.first INNER JOIN ")
                         + c.together + QStringLiteral(" s ON s.") + c.fields.tin + QStringLiteral(" = g.EE_SSN")
                         + QStringLiteral(" WHERE s.COMPFEDID = ? ORDER BY s.") + c.fields.tin + QStringLiteral(", s.rowid"),
                     {c.form.formCode, c.payerText, c.payer});
}

void ImportListDuplicates(ImportCleanUpRun& c)
{
    // A TIN on several staged rows, where the form allows one row per TIN: every row of it
    // is listed once with the duplicate message and leaves with the refused TINs.
    const QString& code = c.form.duplicateCode;
    if (code.isEmpty())
        return;
    QStringList duplicated;
    for (auto it = c.rowsOfTin.cbegin(); it != c.rowsOfTin.cend(); ++it) {
        if (it.value() > 1 && (c.duplicatedFirst.contains(it.key()) || !c.tinRejected.contains(it.key())))
            duplicated.append(it.key());
    }
    duplicated.sort();
    ImportRows listed(c.db,
                      c.errorColumns() + QStringLiteral(", ?, ?, '1' FROM ") + c.together
                          + QStringLiteral(" s WHERE s.COMPFEDID = ? AND s.") + c.fields.tin + QStringLiteral(" = ? ORDER BY s.rowid"),
                      kRepeats);
    ImportRows recorded(c.db, QStringLiteral("INSERT INTO PayeeCntErr (Comp_ID, CompName, EE_SSN) VALUES (?, ?, ?)"),
                        c.form.repeatsStep());
    // Where only the rows that fail leave, the repeats are findings of their own.
    const bool rowsAlone = c.form.cleanUp.has(ImportCleanUpStep::RejectFailedRows);
    for (const QString& tin : std::as_const(duplicated)) {
        listed.run({c.messageOf(code), c.form.formCode, c.payer, tin});
        if (rowsAlone)
            c.found.append({0, tin, {code}, {}, false, {}});
        else
            recorded.run({c.payerText, code, tin});
    }
}

void ImportListMarkedRows(ImportCleanUpRun& c, const QList<Marked>& marked, const QString& name)
{
    if (marked.isEmpty())
        return;
    ImportJoinList list(c.db, name,
                        {QStringLiteral("mark INTEGER"), QStringLiteral("tin TEXT"), QStringLiteral("message TEXT"),
                         QStringLiteral("listsTin INTEGER")},
                        kListing);
    if (list.ready()) {
        for (const Marked& row : marked)
            list.add({row.rowId, row.tin, c.messageOf(row.code), row.listsTin ? 1 : 0});
        // The payer's key is not an index's here: the TIN's rows are found by the TIN.
        ImportExec(c.db,
                   c.errorColumns() + QStringLiteral(", w.message, ?, '1' FROM ") + list.table() + QStringLiteral(" w INNER JOIN ")
                       + c.staging + QStringLiteral(" s ON (w.listsTin AND +s.COMPFEDID = ? AND s.") + c.fields.tin
                       + QStringLiteral(" = w.tin) OR (NOT w.listsTin AND s.rowid = w.mark) WHERE NOT w.listsTin OR EXISTS "
                                        "(SELECT 1 FROM ")
                       + c.staging + QStringLiteral(" m WHERE m.rowid = w.mark) ORDER BY w.rowid, s.rowid"),
                   {c.form.formCode, c.payer}, kListing);
        return;
    }
    ImportRows oneRow(c.db, c.errorColumns() + QStringLiteral(", ?, ?, '1' FROM ") + c.staging + QStringLiteral(" s WHERE s.rowid = ?"),
                      kListing);
    ImportRows tinRows(c.db,
                       c.errorColumns() + QStringLiteral(", ?, ?, '1' FROM ") + c.staging
                           + QStringLiteral(" s WHERE s.COMPFEDID = ? AND s.") + c.fields.tin
                           + QStringLiteral(" = ? AND EXISTS (SELECT 1 FROM ") + c.staging
                           + QStringLiteral(" m WHERE m.rowid = ?) ORDER BY s.rowid"),
                       kListing);
    for (const Marked& row : marked) {
        if (row.listsTin)
            tinRows.run({c.messageOf(row.code), c.form.formCode, c.payer, row.tin, row.rowId});
        else
            oneRow.run({c.messageOf(row.code), c.form.formCode, row.rowId});
    }
}

void ImportListWarnings(ImportCleanUpRun& c)
{
    // Checks that only warn: every row of a TIN they find is listed, and imported. The
    // repeats' rows first, then the names', each in one statement: the warnings in order,
    // each TIN's rows in staged order.
    if (!c.form.tinWarnings)
        return;
    const QList<Warning> warnings = readWarnings(c);
    ImportJoinList listed(c.db, QStringLiteral("ImportTinWarnings"),
                          {QStringLiteral("tin TEXT"), QStringLiteral("message TEXT"), QStringLiteral("repeat INTEGER")},
                          kListing);
    if (!listed.ready())
        return listWarningsByTin(c, warnings);
    bool names = false;
    for (const Warning& warning : warnings) {
        listed.add({warning.tin, warning.message, warning.repeat ? 1 : 0});
        names = names || !warning.repeat;
    }
    for (const bool repeat : {true, false}) {
        if (!repeat && !names)
            break;
        ImportExec(c.db,
                   c.errorColumns() + QStringLiteral(", w.message, ?, '1' FROM ") + listed.table() + QStringLiteral(" w INNER JOIN ")
                       + c.together + QStringLiteral(" s ON s.") + c.fields.tin
                       + QStringLiteral(" = w.tin WHERE s.COMPFEDID = ? AND w.repeat = ? ORDER BY w.rowid, s.rowid"),
                   {c.form.formCode, c.payer, repeat ? 1 : 0}, repeat ? kRepeats : kListing);
    }
}

void ImportListAmountFaults(ImportCleanUpRun& c)
{
    // A row an amount takes out is listed before any row leaves: its amounts are listed
    // beside its other faults.
    ImportListMarkedRows(c, c.amountFaults, QStringLiteral("ImportAmountFaults"));
    ImportListMarkedRows(c, c.countryFaults, QStringLiteral("ImportCountryFaults"));
}
