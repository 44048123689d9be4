#include "mod1099MISC.h"

#include "Boxes1099MISC.h"
#include "ReturnPropagation.h"
#include "StateBoxes.h"
#include "mod1096.h"

namespace {

QString title()
{
    return QString::fromLatin1(kTitle1099MISC);
}

} // namespace

UpdateContext Context1099MISC(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    UpdateContext context;
    context.NavigatorPayerKey = navigatorPayerKey;
    context.TransactionLines = transactionLines;
    context.Rebuild1096 = [](DBObj& db, std::optional<qint64> payerKey, const QString& formKey) {
        return BuildTemp1096(db, payerKey, formKey) != Build1096Result::Failed;
    };
    context.Propagate = [](DBObj& db, const ReturnValues& values) { return UpdateAllForms1099MISC(db, values); };
    return context;
}

bool InsertEmp1099MISC(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099MISC(), values);
}

bool Create1099MISC(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099MISC(), values);
}

bool Insert1099MISC(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099MISC(), values);
}

bool Update1099MISC(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099MISC(), values, context, mainStatementRan);
}

bool SaveNewEmp(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099MISC(), values, context, addRecipient, mainStatementRan);
}

QString NextPersID1099MISC(DBObj& db, qint64 companyId)
{
    return NextPersId(db, companyId).value_or(QStringLiteral("1"));
}

bool RecordControlID1099MISC(DBObj& db, const ReturnValues& values)
{
    const std::optional<qint64> companyId = values.companyKey();
    const std::optional<qint64> persId = values.persKey();
    if (!companyId || !persId)
        return false;
    return RecordControlID(db, Form1099MISC().FormKey, *companyId, *persId, values.IdClient,
                           values.text(QStringLiteral("txtAcct")));
}

bool UpdateAllForms1099MISC(DBObj& db, const ReturnValues& values)
{
    return PropagateFromReturn(db, Form1099MISC().Table, PropagationValuesFromScreen(values));
}

QStringList Display1099MISCCount(DBObj& db, const ReturnValues& values, std::optional<qint64> navigatorPayerKey)
{
    return TransactionLines(db, Form1099MISC(), values.text(QStringLiteral("txt_EE_SSN")), values.PersId,
                            navigatorPayerKey);
}

bool Finished1099MISC(const ReturnValues& values)
{
    return ReturnIsFinished(Form1099MISC(), values);
}

std::optional<CheckFailure> Verify1099MISC(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    const ReturnForm& form = Form1099MISC();
    if (std::optional<CheckFailure> tin = CheckRecipientTin(values.text(form.TinBox), form.TinBox, prefixes))
        return tin;
    const bool amountEntered = AnyAmountEntered(values, AmountBoxes1099MISC(), form.CorrectedBox);
    if (const std::optional<QString> incomplete = IncompleteRecipientBox(values)) {
        const bool payerNameEmpty = values.text(form.PayerNameBox).isEmpty();
        return CheckFailure{StopMessage(RequiredFieldsText(payerNameEmpty, amountEntered), title()), *incomplete};
    }
    if (values.text(form.VoidBox).isEmpty() && !amountEntered)
        return CheckFailure{StopMessage(QString::fromLatin1(kNoAmountText), title()), AmountBoxes1099MISC().first()};
    return CheckStatePairs(values, StateBoxes1099MISC(), title());
}

Message DataEditedQuestion1099MISC()
{
    return Message::fromStyle(
        QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and continue."),
        int(MsgButtons::YesNo) + int(MsgIcon::Question), title());
}

Message StateInfoMessage1099()
{
    return StopMessage(SecondStateNoticeText(), title());
}
