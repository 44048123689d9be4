/*
 * Runs the recipient half of an import's append: a dispatcher walks the form's step list and calls
 * one function per recipient step, all of them working on the same ImportAppendRun. Most of the
 * work is SQL on PERSON limited to one payer, with the staging table as the source. The last
 * PERSON rowid from before the import separates recipients on file from new ones: updates from
 * staged rows stop at it, and only rows above it may be removed as repeats. Name lists have to be
 * in place before repeats are looked for, because repeats are found by comparing TIN and name
 * list. The rowid goes back to the caller as the result.
 */
#include "ImportRecipients.h"

#include "ImportAppendRun.h"
#include "ImportAppliedForKeys.h"
#include "ImportForm.h"
#include "ImportNewRecipients.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipientsByTin.h"
#include "ImportRun.h"
#include "ImportStagedNames.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"
#include "TextHelpers.h"

#include <sqlite3.h>

namespace {

// What each step of the recipient half runs; none for a step of the return half.
void (*recipientStep(ImportAppendStep step))(ImportAppendRun&)
{
    using S = ImportAppendStep;
    // A step without a case here is passed over silently by the dispatcher, so a step added to the
    // recipient half needs its own case.
    switch (step) {
    case S::ResetReplacedReturns: return ImportResetReplacedReturns;
    case S::CleanStagedRecipients: return ImportCleanStagedRecipients;
    case S::AddRecipients: return ImportAddRecipients;
    case S::GiveAddressLinesOnFile: return ImportGiveAddressLinesOnFile;
    case S::TrimAddress2OnFile: return ImportTrimAddress2OnFile;
    case S::SetTinKindsOnFile: return ImportSetTinKindsOnFile;
    case S::RenameRecipientsOnFile: return ImportRenameRecipientsOnFile;
    case S::BuildNameLists: return ImportBuildNameLists;
    case S::RemoveRepeatedRecipients: return ImportRemoveRepeatedRecipients;
    default: return nullptr;
    }
}

} // namespace

// The form alone decides which steps run and in what order; nothing here sorts them or checks that
// a step's predecessors have run.
ImportedRecipients AppendImportRecipients(DBObj& db, ImportRun& run, const ImportForm& form)
{
    // One object is handed by reference to each step, so the steps see the same payer, staging
    // table, fields and row limit.
    ImportAppendRun append(db, run, form);
    for (const ImportAppendStep step : form.appendSteps.steps()) {
        if (const auto function = recipientStep(step))
            function(append);
    }
    return ImportedRecipients{append.lastRowBefore};
}

// In a run that replaces, the payer's returns go and the form's flag on the payer's people falls
// to 0. The flag has to be 0 because AppendImportReturns later sets it to -1 only where it is 0
// and a return exists.
void ImportResetReplacedReturns(ImportAppendRun& c)
{
    // An appending run keeps the returns and flags already stored.
    if (c.run.append)
        return;
    ImportExec(c.db, QStringLiteral("DELETE FROM ") + c.returns + QStringLiteral(" WHERE COMPFEDID = ?"), {c.payer},
               QStringLiteral("Reset ") + c.form.tableName + QStringLiteral(" record"));
    ImportExec(c.db, QStringLiteral("UPDATE PERSON SET ") + c.flag + QStringLiteral(" = 0 WHERE COMPANYID = ?"), {c.payer},
               QStringLiteral("Reset ") + c.form.tableName + QStringLiteral(" Switch"));
}

void ImportGiveAddressLinesOnFile(ImportAppendRun& c)
{
    // New recipients were written with their lines, the first trimmed.
    if (c.firstRecipients)
        return;
    const StagedRecipientFields& f = c.fields;
    // The unary plus keeps SQLite from using an index on COMPFEDID for this term, leaving the
    // recipient match to drive the search.
    const QString ofRecipient = ImportStagedRowOfRecipientSql(c.form, QStringLiteral("s"), QStringLiteral("PERSON"))
                                + QStringLiteral(" AND +s.COMPFEDID = PERSON.COMPANYID");
    // Where several staged rows match one person, the lowest rowid wins. Both address lines use
    // this same clause, so they come from one row and are never mixed.
    const QString firstRow = QStringLiteral(" FROM ") + c.staging + QStringLiteral(" WHERE rowid = (SELECT MIN(s.rowid) FROM ")
                             + c.staging + QStringLiteral(" s WHERE ") + ofRecipient + QStringLiteral("))");
    const QString anyRow = QStringLiteral("EXISTS (SELECT 1 FROM ") + c.staging + QStringLiteral(" s WHERE ") + ofRecipient
                           + QLatin1Char(')');
    // Limits the update to people the staging table knows; without it the subqueries would find no
    // row and set the addresses of everyone else to NULL. The TIN variant has one more
    // placeholder, hence the second payer among the bound values, and leaves out 'APPLIED FOR', a
    // text many people can share.
    const QString staged = c.form.addressByNames
                               ? QString(QStringLiteral(" AND ") + anyRow)
                               : QString(QStringLiteral(" AND SSN IN (SELECT ") + f.tin + QStringLiteral(" FROM ") + c.staging
                                         + QStringLiteral(" WHERE COMPFEDID = ?) AND SSN <> 'APPLIED FOR'"));
    const QString label = QStringLiteral("Update Address field in PERSON table");
    ImportExec(c.db,
               QStringLiteral("UPDATE PERSON SET ADDRESS1 = trim((SELECT ") + f.address1 + firstRow
                   + QStringLiteral("), ADDRESS2 = (SELECT ") + f.address2 + firstRow
                   + QStringLiteral(" WHERE COMPANYID = ? AND rowid <= ?") + staged,
               c.form.addressByNames ? QVariantList{c.payer, c.lastRowBefore} : QVariantList{c.payer, c.lastRowBefore, c.payer},
               label);
    // A person of the TIN applied for takes the lines of the first staged row of its key.
    GiveImportAppliedForRecipientsOnFile(c, {f.address1, f.address2}, QStringLiteral("ADDRESS1 = trim(?), ADDRESS2 = ?"),
                                         label);
    // Has no rowid limit, so it reaches all of the payer's recipients. The comparison skips lines
    // already trimmed, and NULL ones too, since NULL <> NULL is not true in SQL.
    ImportExec(c.db,
               QStringLiteral("UPDATE PERSON SET ADDRESS1 = trim(ADDRESS1) WHERE COMPANYID = ? AND ADDRESS1 <> trim(ADDRESS1)"),
               {c.payer}, label);
}

// Pairs people on file with staged rows by key and runs one UPDATE per pair. The placeholders in
// `assignments` must match, in number and order, the values bound: those of `fields` as read, or
// what `values` makes of them. The rowid is bound last.
void GiveImportAppliedForRecipientsOnFile(ImportAppendRun& c, const QStringList& fields, const QString& assignments,
                                          const QString& label, const std::function<QVariantList(const QVariantList&)>& values)
{
    const QList<ImportAppliedForRow> onFile = ReadImportAppliedForRecipients(c.db, c.payer, c.lastRowBefore, label);
    if (onFile.isEmpty())
        return;
    const QHash<QString, ImportAppliedForRow> staged =
        ImportAppliedForFirstRows(ReadImportAppliedForStagedRows(c.db, c.staging, c.fields, fields, c.payer, label));
    ImportRows write(c.db, QStringLiteral("UPDATE PERSON SET ") + assignments + QStringLiteral(" WHERE rowid = ?"), label);
    for (const ImportAppliedForRow& recipient : onFile) {
        const auto row = staged.constFind(recipient.key);
        // A person whose key no staged row has keeps what is on file.
        if (row == staged.cend())
            continue;
        const QVariantList given = values ? values(row->values) : row->values;
        // An empty list from `values` means there is nothing to store, and the person is left
        // alone.
        if (!given.isEmpty())
            write.run(given + QVariantList{recipient.rowId});
    }
}

// Runs for first recipients too, because new recipients are written with only their first address
// line trimmed.
void ImportTrimAddress2OnFile(ImportAppendRun& c)
{
    ImportExec(c.db, QStringLiteral("UPDATE PERSON SET ADDRESS2 = trim(ADDRESS2) WHERE COMPANYID = ? AND ADDRESS2 <> trim(ADDRESS2)"),
               {c.payer}, QStringLiteral("Update Address field in PERSON table"));
}

void ImportSetTinKindsOnFile(ImportAppendRun& c)
{
    // New recipients were written with their TIN kind.
    SetImportTinKindsOnFile(c.db, c.payer);
}

void ImportRenameRecipientsOnFile(ImportAppendRun& c)
{
    if (c.firstRecipients)
        return;
    RenameImportRecipientsOnFile(c.db, c.run, c.form, c.lastRowBefore);
    // A person of the TIN applied for takes the name list of the first staged row of its key.
    const StagedRecipientFields& f = c.fields;
    GiveImportAppliedForRecipientsOnFile(c, {f.tin, f.firstName, f.middleName, f.lastName, f.name2}, QStringLiteral("NAMELIST = ?"),
                                         QStringLiteral("UPDATE NameList OF PERSON"), [&c](const QVariantList& staged) {
                                             // Indexes 0 to 4 follow the field order passed above:
                                             // TIN, first, middle, last and second name.
                                             // QuoteForSql turns apostrophes into double quotes,
                                             // so O'Neil is stored as O"Neil; AppendImportReturns
                                             // quotes its list the same way before looking it up,
                                             // and the two must stay alike.
                                             const QString list = QuoteForSql(ImportNameList(
                                                 staged[0].toString(), staged[1].toString(), staged[2].toString(),
                                                 staged[3].toString(), staged[4].toString(), c.form.nameListStyle));
                                             return list.isEmpty() ? QVariantList{} : QVariantList{list};
                                         });
}

void ImportBuildNameLists(ImportAppendRun& c)
{
    // New recipients were written with their name lists.
    if (!c.firstRecipients)
        BuildImportNameLists(c.db, c.payer, c.form.nameListStyle);
}

// Even when no repeat is possible PayeeCntErr is emptied, so that entries of an earlier import do
// not remain.
void ImportRemoveRepeatedRecipients(ImportAppendRun& c)
{
    // A recipient that is its TIN alone is new only under a TIN the payer had none of:
    // none repeats; so too when the payer had no recipients and each new one has a TIN
    // of its own.
    if (c.form.recipientByTin || (c.firstRecipients && c.tinsDistinct))
        ImportExec(c.db, QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear off PayeeCntErr table"));
    else
        RemoveRepeatedImportRecipients(c.db, c.payer, c.lastRowBefore, c.form.repeatRule);
}

// Walks the payer's people sorted by TIN, name list and PersID, comparing each with a reference
// row. The sort puts equal rows side by side with the lowest PersID first, so that one becomes the
// reference and later ones count as repeats.
void RemoveRepeatedImportRecipients(DBObj& db, qint64 payer, qint64 lastRowBefore, ImportRepeatRule rule)
{
    ImportExec(db, QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear off PayeeCntErr table"));
    struct Repeat {
        qint64 rowId;
        QString tin;
        qint64 persId;
    };
    QList<Repeat> repeats;
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(),
                                                  QStringLiteral("SELECT rowid, SSN, PersID, NAMELIST FROM PERSON WHERE "
                                                                 "COMPANYID = ? ORDER BY SSN, NAMELIST, PersID"));
        read.Bind({payer});
        bool first = true;
        QString tin;
        QString list;
        while (read.Step()) {
            const QString rowTin = ImportColumnText(read.handle(), 1);
            const QString rowList = ImportColumnText(read.handle(), 3);
            // A person of the TIN applied for is added only where the payer has no one of its
            // key: its name list, which holds no suffix, may be another's.
            const bool repeat = !first && rowTin == tin && rowList == list && !ImportTinAppliedFor(rowTin);
            // Under FirstOfTin the reference moves only when both TIN and name list differ from
            // it. For one TIN with lists A, B, B it stays on A, so neither B is a repeat; under
            // the other rule the first B becomes the reference and the second B is a repeat.
            const bool reference =
                first || (rule == ImportRepeatRule::FirstOfTin ? rowTin != tin && rowList != list : !repeat);
            if (reference) {
                tin = rowTin;
                list = rowList;
                // A repeat at or below the limit was on file before the import and stays.
                first = false;
            } else if (repeat && sqlite3_column_int64(read.handle(), 0) > lastRowBefore) {
                // Repeats are only collected here and deleted once the read is over, so PERSON
                // does not change under the open cursor.
                repeats.append({sqlite3_column_int64(read.handle(), 0), rowTin, sqlite3_column_int64(read.handle(), 2)});
            }
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Record Duplicate SSN"));
    }
    ImportRows record(db, QStringLiteral("INSERT INTO PayeeCntErr (Comp_ID, EE_SSN, CompName) VALUES (?, ?, ?)"),
                      QStringLiteral("Record Duplicate SSN"));
    ImportRows remove(db, QStringLiteral("DELETE FROM PERSON WHERE rowid = ?"), QStringLiteral("Delete extra SSN in PERSON table"));
    for (const Repeat& repeat : repeats) {
        // The CompName column receives the person's PersID as text.
        record.run({QString::number(payer), repeat.tin, QString::number(repeat.persId)});
        remove.run({repeat.rowId});
    }
}

void BuildImportNameLists(DBObj& db, qint64 payer, ImportNameListStyle style)
{
    // NULL becomes an empty text first, because the read below tests NAMELIST = '', which is never
    // true of NULL.
    ImportExec(db, QStringLiteral("UPDATE PERSON SET NAMELIST = '' WHERE NAMELIST IS NULL AND COMPANYID = ?"), {payer},
               QStringLiteral("Reset NameList OF PERSON"));
    QList<QVariantList> lists;
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(),
                                                  QStringLiteral("SELECT rowid, SSN, FNAME, MNAME, LNAME, NAME2 FROM PERSON "
                                                                 "WHERE COMPANYID = ? AND NAMELIST = ''"));
        read.Bind({payer});
        while (read.Step()) {
            // Lists are gathered before any is written, since each write changes the column the
            // read selects on. A person whose list comes out empty is not written and keeps the
            // empty text.
            const QString list = QuoteForSql(
                ImportNameList(ImportColumnText(read.handle(), 1), ImportColumnText(read.handle(), 2),
                               ImportColumnText(read.handle(), 3), ImportColumnText(read.handle(), 4),
                               ImportColumnText(read.handle(), 5), style));
            if (!list.isEmpty())
                lists.append({list, read.Column(0)});
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("UPDATE NameList OF PERSON"));
    }
    ImportRows write(db, QStringLiteral("UPDATE PERSON SET NAMELIST = ? WHERE rowid = ?"), QStringLiteral("UPDATE NameList OF PERSON"));
    for (const QVariantList& values : lists)
        write.run(values);
}
