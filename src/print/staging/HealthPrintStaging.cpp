/*
 * Copies one return's rows by column name from a form's return tables into its print tables, then
 * rewrites identity columns there with masked values. Each exported function except MaskCoveredSsn
 * picks a HealthPrintForm and hands it to stage, maskCovered or copy, so the two forms share one
 * code path and differ in table and column names. Those three do their database work inside
 * unitOfWork: the helpers report a failed statement by throwing DbError, and the caller receives
 * false. Covered SSNs are masked on rows already in the print tables, so staging has to come
 * first.
 */
#include "HealthPrintStaging.h"

#include <QList>
#include <QVariant>
#include <QVariantList>

#include "CopyByName.h"
#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "SqlScan.h"
#include "TinMask.h"
#include "Transaction.h"

namespace {

const QString kAppliedFor = QStringLiteral("APPLIED FOR");
const QString kMaskPrefix = QStringLiteral("***-**-");

// Both ends are included: PART4_ with 23 and 28 gives the six names PART4_23B to PART4_28B.
QStringList ssnColumns(const QString& prefix, int first, int last)
{
    QStringList columns;
    for (int line = first; line <= last; ++line)
        columns.append(prefix + QString::number(line) + QLatin1Char('B'));
    return columns;
}

// Reads the connection's last error, so it is called directly after the call that failed. A number
// of 0 is replaced by -1, so the error thrown does not carry 0.
DbError failure(DBObj& db)
{
    return DbError(db.LastErrorNumber() != 0 ? db.LastErrorNumber() : -1, db.LastErrorDescription());
}

void run(DBObj& db, const QString& sql, const QVariantList& params, const QString& label)
{
    if (db.Execute(sql, params, label) != 0)
        throw failure(db);
}

// The commit is reached only when `work` returns, so a DbError thrown inside it skips the commit.
// Exceptions of other types are not caught here and pass on to the caller.
template <typename Work>
bool unitOfWork(DBObj& db, Work&& work)
{
    try {
        Transaction tx(db);
        work();
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

// Rewrites one column of every row of `table` with `mask` of its own value.
void maskColumn(DBObj& db, const QString& table, const QString& column, QString (*mask)(const QString&),
                const QString& label)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT rowid, ") + QuoteIdentifier(column) + QStringLiteral(" FROM ")
                               + QuoteIdentifier(table)))
        throw failure(db);
    // New values are gathered first and written after the snapshot is closed, so no row is updated
    // while the table is still being read.
    QList<std::pair<qint64, QString>> changes;
    while (!snap.IsEOF()) {
        const QVariant value = snap.Value(1);
        const QString current = value.isNull() ? QString() : value.toString();
        const QString masked = mask(current);
        // A NULL cell reads as empty text and is tested on its own: a mask that returned empty
        // text would otherwise look like no change and leave the NULL in place. Cells that already
        // equal their mask cost no UPDATE.
        if (value.isNull() || masked != current)
            changes.append({snap.Value(0).toLongLong(), masked});
        snap.MoveNext();
    }
    db.CloseSnap(snap);
    const QString sql = QStringLiteral("UPDATE ") + QuoteIdentifier(table) + QStringLiteral(" SET ")
        + QuoteIdentifier(column) + QStringLiteral(" = ? WHERE rowid = ?");
    for (const auto& [row, masked] : changes)
        run(db, sql, {masked, row}, label);
}

QString lastFour(const QString& value)
{
    return value.size() >= 4 ? kMaskPrefix + value.right(4) : QStringLiteral(" ");
}

// The copy of one return's main row: the key, and the correction mark.
void copyMainRow(DBObj& db, const HealthPrintForm& form, qint64 payerKey, const PrintReturnKey& key, bool corrected)
{
    // A NULL mark is turned into empty text before the test, because comparing NULL with = is
    // never true in SQL.
    if (CopyRowsByName(db, form.returnTable, form.printTable,
                       QStringLiteral("PERSID = ? AND ID_CLIENT = ? AND COMPFEDID = ? AND ifnull(CORRECTED, '') = ?"),
                       {key.persId, key.idClient, payerKey, corrected ? QStringLiteral("X") : QString()},
                       QStringLiteral("Create ") + form.printTable)
        != 0)
        throw failure(db);
}

// Fixes the rule set so that TinMask fits the one-argument function pointer maskColumn takes.
QString recipientMask(const QString& tin)
{
    return TinMask(tin, TinMaskRules::W2Family);
}

bool stage(DBObj& db, const HealthPrintForm& form, const PrintContext& context, const PrintReturnKey& key)
{
    return unitOfWork(db, [&] {
        copyMainRow(db, form, context.payerKey, key, context.corrected);
        const QString print = QuoteIdentifier(form.printTable);
        const QString label = QStringLiteral("Update ") + form.printTable;
        run(db, QStringLiteral("UPDATE ") + print + QStringLiteral(" SET YEAR = ''"), {}, label);
        // R_FULLNAME takes the TIN here and is masked in the next step; in the opposite order the
        // full number would overwrite the mask. Rows staged earlier are rebuilt from R_SSN too, so
        // they are masked from the number again and not from their own mask.
        run(db, QStringLiteral("UPDATE ") + print + QStringLiteral(" SET R_FULLNAME = R_SSN"), {}, label);
        maskColumn(db, form.printTable, QStringLiteral("R_FULLNAME"), recipientMask, label);
        if (CopyRowsByName(db, form.continuationTable, form.continuationPrint,
                           QStringLiteral("PersID = ? AND ID_CLIENT = ? AND COMPFEDID = ?"),
                           {key.persId, key.idClient, context.payerKey}, QStringLiteral("Create ") + form.continuationPrint)
            != 0)
            throw failure(db);
    });
}

bool maskCovered(DBObj& db, const HealthPrintForm& form, bool lastFourOnly, bool continuation)
{
    // Having nothing to mask counts as success, and no transaction is opened.
    if (!lastFourOnly)
        return true;
    return unitOfWork(db, [&] {
        const QString label = QStringLiteral("Mask ") + form.printTable;
        for (const QString& column : form.coveredSsns)
            maskColumn(db, form.printTable, column, MaskCoveredSsn, label);
        // Leaves just the lambda, so unitOfWork still commits the masks of the main print table.
        if (!continuation)
            return;
        const QString continuationLabel = QStringLiteral("Mask ") + form.continuationPrint;
        for (const QString& column : form.continuationSsns)
            maskColumn(db, form.continuationPrint, column, MaskCoveredSsn, continuationLabel);
    });
}

bool copy(DBObj& db, const HealthPrintForm& form, qint64 payerKey, const PrintReturnKey& key, bool corrected)
{
    return unitOfWork(db, [&] { copyMainRow(db, form, payerKey, key, corrected); });
}

} // namespace

const HealthPrintForm& HealthPrintForm::form1095B()
{
    // Built once, on the first call. The values are matched to the struct's fields by position, so
    // their order must follow its declaration.
    static const HealthPrintForm form = {QStringLiteral("1095B"),       QStringLiteral("1095B2"),
                                         QStringLiteral("Print1095B"),  QStringLiteral("Print1095B2"),
                                         ssnColumns(QStringLiteral("PART4_"), 23, 28),
                                         ssnColumns(QStringLiteral("PART4_"), 29, 40)};
    return form;
}

const HealthPrintForm& HealthPrintForm::form1095C()
{
    static const HealthPrintForm form = {QStringLiteral("1095C"),       QStringLiteral("1095C2"),
                                         QStringLiteral("Print1095C"),  QStringLiteral("Print1095C2"),
                                         ssnColumns(QStringLiteral("PART3_"), 17, 22),
                                         ssnColumns(QStringLiteral("PART3_"), 23, 34)};
    return form;
}

QString MaskCoveredSsn(const QString& cell)
{
    if (cell.trimmed().isEmpty() || cell.startsWith(QLatin1String("000")))
        return QStringLiteral(" ");
    // "APPLIED FOR" is itself 11 characters long, so this test must come before the length test,
    // which would turn it into "***-**- FOR".
    if (cell == kAppliedFor)
        return cell;
    // "123-45-6789" becomes "***-**-6789", which is again 11 characters, so a second pass yields
    // the same text and maskColumn writes nothing.
    if (cell.size() == 11)
        return kMaskPrefix + cell.right(4);
    // Nine bare digits such as "123456789" also end as "***-**-6789"; a cell of fewer than four
    // characters becomes " ".
    return lastFour(cell);
}

bool StagePrint1095B(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stage(db, HealthPrintForm::form1095B(), context, key);
}

bool StagePrint1095C(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return stage(db, HealthPrintForm::form1095C(), context, key);
}

bool MaskCoveredTins1095B(DBObj& db, const PrintContext& context)
{
    // maskRecipientTin decides about the covered individuals here, while stage masks R_FULLNAME
    // without consulting it.
    return maskCovered(db, HealthPrintForm::form1095B(), context.maskRecipientTin, context.continuation);
}

bool MaskCoveredTins1095C(DBObj& db, const PrintContext& context)
{
    return maskCovered(db, HealthPrintForm::form1095C(), context.maskRecipientTin, context.continuation);
}

bool CopyPrint1095B(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return copy(db, HealthPrintForm::form1095B(), context.payerKey, key, context.corrected);
}

bool CopyPrint1095BCorrected(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return copy(db, HealthPrintForm::form1095B(), context.payerKey, key, true);
}

bool CopyPrint1095C(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return copy(db, HealthPrintForm::form1095C(), context.payerKey, key, context.corrected);
}

bool CopyPrint1095CCorrected(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    // The fixed true replaces context.corrected, so the context supplies just the payer key.
    return copy(db, HealthPrintForm::form1095C(), context.payerKey, key, true);
}
