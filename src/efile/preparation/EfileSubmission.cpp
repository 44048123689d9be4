/*
 * Gathers the chosen returns into the form's work table and marks them as e-filed, or takes such
 * marks back, and keeps the payers' totals in step. Either direction runs in one transaction that
 * commits after its last statement, so a failed step leaves the data as it was. Within a payer the
 * marks change first and the totals are rebuilt from there. Preparing does not touch the
 * register's Filed mark, which has its own function, while taking returns back clears it in the
 * same transaction.
 */
#include "EfileSubmission.h"

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "Transaction.h"
#include "mod1096.h"
#include "modW3.h"

namespace {

// The rowid the next work row gets.
std::optional<qint64> nextRow(DBObj& db, const EfileForm& form)
{
    // An empty table gives 0 + 1 = 1; with 12 as the highest rowid the answer is 13.
    RecordSet last;
    if (!db.OpenSnap(last, QStringLiteral("SELECT ifnull(max(rowid), 0) + 1 FROM ") + form.WorkTable))
        return std::nullopt;
    const qint64 row = last.IsEOF() ? 1 : last.Value(0).toLongLong();
    db.CloseDyn(last);
    return row;
}

} // namespace

bool RebuildEfileTotals(DBObj& db, const EfileForm& form, qint64 payerId,
                        const std::function<void(const QString&)>& status)
{
    if (form.W2)
        return CreateW3Efile(db, payerId, status) && CreateW3Paper(db, payerId, status);
    // Only Failed stops the work; any other result of the 1096 builders counts as done. The paper
    // totals are not attempted once the e-file totals have failed.
    const auto ok = [](Build1096Result result) { return result != Build1096Result::Failed; };
    return ok(BuildTemp1096Efile(db, payerId, form.Key, status)) && ok(BuildTemp1096Paper(db, payerId, form.Key, status));
}

std::optional<int> PrepareEfileData(DBObj& db, const EfileForm& form, const EfileSelection& selection,
                                    const std::function<void(const QString&)>& status,
                                    const std::function<void()>& processEvents,
                                    const std::function<void(const QString&)>& totalsStatus)
{
    const auto show = [&status](const QString& text) {
        if (status)
            status(text);
    };
    EfileCollection collection(db, status, processEvents);
    try {
        Transaction tx(db);
        // Emptied inside the transaction, so a later failure brings the previous work rows back.
        if (db.Execute(QStringLiteral("DELETE FROM ") + form.WorkTable, {}, QStringLiteral("Clear off Efile table")) != 0)
            return std::nullopt;
        for (const qint64 payer : selection.Payers) {
            show(form.W2 ? QStringLiteral("Collecting W-2 data...") : QStringLiteral("Creating tax records..."));
            // Asked anew for each payer, before its first row is collected. If the first payer
            // adds three rows to the emptied table, its number is 1 and the next payer's is 4.
            const std::optional<qint64> firstRow = nextRow(db, form);
            if (!firstRow)
                return std::nullopt;
            if (selection.SinglePayer) {
                for (const auto& chosen : selection.Returns) {
                    const EfileScope scope{payer, true, chosen.first, chosen.second.trimmed(), *firstRow};
                    // Collecting must come before marking: a collection takes only returns not yet
                    // e-filed, so a return marked first would no longer be picked up.
                    if (!collection.CollectEfileRow(form, scope) || !collection.SetEfiled(form, scope))
                        return std::nullopt;
                }
            } else {
                const EfileScope scope{payer, false, 0, {}, *firstRow};
                if (!collection.CollectEfileRow(form, scope) || !collection.SetEfiled(form, scope))
                    return std::nullopt;
            }
            // Runs once per payer, after its rows are in, and with the scope of the whole payer
            // even when single returns were chosen.
            if (!collection.UpdateEfilePayerInfo(form, EfileScope{payer, false, 0, {}, *firstRow}))
                return std::nullopt;
            show(QString());
            if (!RebuildEfileTotals(db, form, payer, totalsStatus))
                return std::nullopt;
        }
        // Counted before the commit, so a failed count also undoes the submission. Zero rows is a
        // valid answer and differs from the empty optional.
        RecordSet count;
        if (!db.OpenSnap(count, QStringLiteral("SELECT COUNT(*) FROM ") + form.WorkTable))
            return std::nullopt;
        const int rows = count.IsEOF() ? 0 : count.Value(0).toInt();
        db.CloseDyn(count);
        tx.commit();
        return rows;
    } catch (const DbError&) {
        show(QString());
        return std::nullopt;
    }
}

JobOutcome EfileSubmissionFailure(const QString& what)
{
    return JobOutcome::failed(what, QStringLiteral("Nothing was uploaded, and no return was marked as e-filed."));
}

QString EfileCollectionFailure(int number, const QString& description)
{
    if (number == 0)
        return QStringLiteral("The returns chosen could not be collected for e-filing.");
    // A sentence of its own before what was left undone.
    const QString what = QString::number(number) + QStringLiteral("  -  ") + description.trimmed();
    // For number 19 and the description "constraint failed" the text is "19  -  constraint
    // failed."; a description that already ends in a full stop gets no second one.
    return what.endsWith(QLatin1Char('.')) ? what : what + QLatin1Char('.');
}

bool ResetEfiledSelection(DBObj& db, const EfileForm& form, const EfileSelection& selection,
                          const std::function<void(const QString&)>& status)
{
    EfileCollection collection(db);
    try {
        Transaction tx(db);
        for (const qint64 payer : selection.Payers) {
            if (selection.SinglePayer) {
                for (const auto& chosen : selection.Returns) {
                    if (!collection.ResetEfiled(form, EfileScope{payer, true, chosen.first, chosen.second.trimmed()}))
                        return false;
                }
            } else if (!collection.ResetEfiled(form, EfileScope{payer, false, 0, {}})) {
                return false;
            }
            // The Filed mark belongs to the payer and form as a whole, so it is cleared even when
            // only some of the payer's returns are taken back.
            if (!SetPayerFiled(db, payer, form.Key, false) || !RebuildEfileTotals(db, form, payer, status))
                return false;
        }
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool SetPayerFiled(DBObj& db, qint64 payerId, const QString& formKey, bool filed)
{
    // Touches the rows of every year and file indicator, whereas EfileLogPayers lists only those
    // for 2015 with "OO".
    return db.Execute(QStringLiteral("UPDATE EfileLog SET Filed = ? WHERE CompanyID = ? AND TaxForm = ?"),
                      {filed ? -1 : 0, payerId, formKey},
                      filed ? QStringLiteral("SetEFile Payers") : QStringLiteral("ResetEFile Payers"))
           == 0;
}
