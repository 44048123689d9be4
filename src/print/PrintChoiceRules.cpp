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

void VoidTotalBoxes::setTotal(bool ticked)
{
    if (totalForm == ticked)
        return;
    totalForm = ticked;
    if (ticked) {
        setSecondForm(false);
        setVoid(true);
    } else {
        setVoid(false);
    }
}

void VoidTotalBoxes::setVoid(bool ticked)
{
    if (voidForms == ticked)
        return;
    voidForms = ticked;
    if (ticked)
        setSecondForm(false);
    if (!voidForms)
        setTotal(false);
}

void VoidTotalBoxes::setSecondForm(bool ticked)
{
    if (secondForm == ticked)
        return;
    secondForm = ticked;
    if (ticked) {
        setVoid(false);
        setTotal(false);
    }
}

bool SecondFormOffered(qint64 selectedCount, const QString& lastSelectedLine, bool preprinted, bool twoUp,
                       const QString& formKey, bool box1096)
{
    static const QStringList withoutBox = {"W2G", "5498", "1099R", "1099MISC", "1099INT", "1099DIV", "1099B"};
    const bool formOffers = formKey == QLatin1String("W2") || (withoutBox.contains(formKey) && !box1096);
    return selectedCount == 1 && !lastSelectedLine.startsWith(QLatin1Char('(')) && preprinted && twoUp && formOffers;
}
