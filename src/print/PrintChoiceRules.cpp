#include "PrintChoiceRules.h"

#include "DBObj.h"
#include "PrintForms.h"
#include "RecordSet.h"
#include "ReturnSelection.h"
#include "SqlScan.h"

namespace {

bool isPseudoKey(const PrintReturnKey& key)
{
    return key.persId == 99999 && (key.idClient == QLatin1String("98") || key.idClient == QLatin1String("99"));
}

} // namespace

qint64 SelectAllCount(const QString& batchText, qint64 entries)
{
    const QString trimmed = batchText.trimmed();
    if (batchText == QLatin1String("0") || trimmed.isEmpty())
        return entries;
    bool ok = false;
    const qint64 size = trimmed.toLongLong(&ok);
    if (!ok || size < 0)
        return 0;
    return qMin(size, entries);
}

std::optional<bool> AnyChosenEfiled(DBObj& db, const PrintContext& context)
{
    const PrintForm* form = PrintForms::byKey(context.formKey);
    if (!form)
        return false;
    QList<PrintReturnKey> keys;
    for (const PrintReturnKey& key : context.returns) {
        if (!isPseudoKey(key))
            keys.append(key);
    }
    for (const ReturnCondition& condition : ChosenReturnConditions(*form, context.payerKey, keys, false)) {
        RecordSet set;
        if (!db.OpenSnap(set,
                         QStringLiteral("SELECT 1 FROM ") + QuoteIdentifier(form->formTable)
                             + QStringLiteral(" WHERE EFILE = 'Y' AND ") + condition.sql + QStringLiteral(" LIMIT 1"),
                         condition.params))
            return std::nullopt;
        const bool found = !set.IsEOF();
        db.CloseSnap(set);
        if (found)
            return true;
    }
    return false;
}

CopyANotice CopyANoticeFor(DBObj& db, const PrintContext& context)
{
    if (!context.copyA)
        return CopyANotice::None;
    const std::optional<bool> efiled = AnyChosenEfiled(db, context);
    if (!efiled)
        return CopyANotice::None;
    if (*efiled)
        return context.returns.isEmpty() ? CopyANotice::None : CopyANotice::DuplicateWarning;
    return CopyANotice::EfileNotice;
}

QString EfiledCopyAWarningText()
{
    return QStringLiteral("This recipient(s) was previously selected for e-file.  If e-filing has been completed and "
                          "you print and mail Copy A, this could result in duplicate filing.");
}
