/*
 * Ties the shared record routines to the 1099-CAP form: most functions here only pass
 * Form1099CAP() on with the caller's values. The form in turn points back to Finished1099CAP and
 * CrossChecks1099CAP, which hold the rules special to this return. A caller makes an UpdateContext
 * first and hands it to the update or the save of a new return.
 */
#include "mod1099CAP.h"

#include "Boxes1099CAP.h"
#include "DateText.h"
#include "SqlFunctions.h"

namespace {

const QString kDate = QStringLiteral("txtDate");
const QString kAggregate = QStringLiteral("txtAggregate");

Message information1099CAP(const QString& text)
{
    return Message::fromStyle(text, int(MsgIcon::Information) + int(MsgButtons::OKOnly), Form1099CAP().Caption);
}

} // namespace

UpdateContext Context1099CAP(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form1099CAP(), navigatorPayerKey, transactionLines);
}

bool InsertEmp1099CAP(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099CAP(), values);
}

bool Create1099CAP(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099CAP(), values);
}

bool Insert1099CAP(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099CAP(), values);
}

bool Update1099CAP(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099CAP(), values, context, mainStatementRan);
}

bool SaveNew1099CAP(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                    bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099CAP(), values, context, addRecipient, mainStatementRan);
}

bool SaveAccountNumber1099CAP(DBObj& db, const ReturnValues& values)
{
    return RecordControlID(db, Form1099CAP(), values);
}

bool UpdateAllForms1099CAP(DBObj& db, const ReturnValues& values)
{
    // The context is made for the values' own company, with the default of no transaction lines,
    // and serves this one propagation.
    return Context1099CAP(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1099CAPCount(DBObj& db, const ReturnValues& values,
                                               std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1099CAP();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099CAP(const ReturnValues& values)
{
    if (values.text(QStringLiteral("txtCorrected")) == u"X")
        return true;
    // Box 2 counts by the number its text begins with: "1,234.00" reads 1, "0.00" reads 0.
    return ReadDate(values.text(kDate)).has_value() && VbVal(values.text(kAggregate)).value_or(0) > 0;
}

std::optional<CheckFailure> CrossChecks1099CAP(const ReturnValues& values)
{
    // Any text in the box makes the return void, while Finished1099CAP accepts only an exact X as
    // corrected.
    const bool isVoid = !values.text(QStringLiteral("txtVoid")).isEmpty();
    const QString date = values.text(kDate);
    // A void return may leave the date out, but a date that is present must be readable even then.
    // The first failure ends the check, so with both boxes empty only Box 1 is reported.
    if ((!isVoid && date.isEmpty()) || (!date.isEmpty() && !ReadDate(date)))
        return CheckFailure{information1099CAP(QStringLiteral("Please enter a valid date in Box 1.")), kDate};
    // Blanks alone count as empty. A typed 0.00 passes here, though Finished1099CAP does not count
    // it as finished.
    if (!isVoid && values.text(kAggregate).trimmed().isEmpty())
        return CheckFailure{information1099CAP(QString::fromLatin1(kBox2Text1099CAP)), kAggregate};
    return std::nullopt;
}

std::optional<CheckFailure> Verify1099CAP(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099CAP(), values, prefixes);
}

Message DataEditedQuestion1099CAP()
{
    return Form1099CAP().dataEditedQuestion();
}
