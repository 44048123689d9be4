#include "EfileSubmission.h"

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "Transaction.h"
#include "mod1096.h"
#include "modW3.h"

bool RebuildEfileTotals(DBObj& db, const EfileForm& form, qint64 payerId,
                        const std::function<void(const QString&)>& status)
{
    if (form.W2)
        return CreateW3Efile(db, payerId, status) && CreateW3Paper(db, payerId, status);
    const auto ok = [](Build1096Result result) { return result != Build1096Result::Failed; };
    return ok(BuildTemp1096(db, payerId, form.Key, status, QStringLiteral("E")))
        && ok(BuildTemp1096(db, payerId, form.Key, status, QStringLiteral("P")));
}

std::optional<int> PrepareEfileData(DBObj& db, const EfileForm& form, const EfileSelection& selection,
                                    const std::function<void(const QString&)>& status,
                                    const std::function<void()>& processEvents)
{
    const auto show = [&status](const QString& text) {
        if (status)
            status(text);
    };
    EfileCollection collection(db, status, processEvents);
    try {
        Transaction tx(db);
        if (db.Execute(QStringLiteral("DELETE FROM ") + form.WorkTable, {}, QStringLiteral("Clear off Efile table")) != 0)
            return std::nullopt;
        for (const qint64 payer : selection.Payers) {
            show(form.W2 ? QStringLiteral("Collecting W-2 data...") : QStringLiteral("Creating tax records..."));
            if (selection.SinglePayer) {
                for (const auto& chosen : selection.Returns) {
                    if (!collection.CollectEfileData(form, EfileScope{payer, true, chosen.first, chosen.second.trimmed()}))
                        return std::nullopt;
                }
            } else if (!collection.CollectEfileData(form, EfileScope{payer, false, 0, {}})) {
                return std::nullopt;
            }
            if (!collection.UpdateEfilePayerInfo(form, EfileScope{payer, selection.SinglePayer, 0, {}}))
                return std::nullopt;
            show(QString());
            if (!RebuildEfileTotals(db, form, payer, status))
                return std::nullopt;
        }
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

bool SetPayerFiled(DBObj& db, qint64 payerId, const QString& formKey, bool filed)
{
    return db.Execute(QStringLiteral("UPDATE EfileLog SET Filed = ? WHERE CompanyID = ? AND TaxForm = ?"),
                      {filed ? -1 : 0, payerId, formKey},
                      filed ? QStringLiteral("SetEFile Payers") : QStringLiteral("ResetEFile Payers"))
           == 0;
}
