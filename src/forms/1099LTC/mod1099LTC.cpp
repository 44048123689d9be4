/*
 * Binds the shared record routines to the 1099-LTC by passing Form1099LTC to each, and adds the
 * rules that are this form's own: when a return is finished, and what must hold for the insured
 * and the date certified. Form1099LTC keeps pointers to those two rules, so the shared code can
 * reach them without naming this form.
 */
#include "mod1099LTC.h"

#include "Boxes1099LTC.h"
#include "DateText.h"

namespace {

// Each name serves twice: to read the box's value and to tell the caller, through CheckFailure,
// which box failed.
const QString kDate = QStringLiteral("txtDate");
const QString kInsuredTin = QStringLiteral("txtINS_SSN");
const QString kInsuredName = QStringLiteral("txtINS_Name");

Message information1099LTC(const char* text)
{
    // Icon and buttons are added into the single style number that fromStyle takes.
    return Message::fromStyle(QString::fromLatin1(text), int(MsgIcon::Information) + int(MsgButtons::OKOnly),
                              Form1099LTC().Caption);
}

} // namespace

UpdateContext Context1099LTC(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form1099LTC(), navigatorPayerKey, transactionLines);
}

bool InsertEmp1099LTC(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099LTC(), values);
}

bool Create1099LTC(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099LTC(), values);
}

bool Insert1099LTC(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099LTC(), values);
}

bool Update1099LTC(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099LTC(), values, context, mainStatementRan);
}

bool SaveNew1099LTC(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                    bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099LTC(), values, context, addRecipient, mainStatementRan);
}

bool RecordControlID1099LTC(DBObj& db, const ReturnValues& values)
{
    return RecordControlID(db, Form1099LTC(), values);
}

bool UpdateAllForms1099LTC(DBObj& db, const ReturnValues& values)
{
    // The payer key comes from the values on the screen and not from the navigator, and the count
    // of transaction lines stays at its default of 0.
    return Context1099LTC(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1099LTCCount(DBObj& db, const ReturnValues& values,
                                               std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1099LTC();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099LTC(const ReturnValues& values)
{
    // A corrected return is finished at once, whatever its date and amounts hold.
    if (values.text(Form1099LTC().CorrectedBox) == u"X")
        return true;
    if (!ReadDate(values.text(kDate)))
        return false;
    // One amount is enough, but it must be above zero: with a valid date, 0.00 in box 1 and 250.00
    // in box 2 count as finished, while 0.00 in both does not.
    return LeadingAmountCents(values.text(QStringLiteral("txtLTCBenefit"))) > 0
           || LeadingAmountCents(values.text(QStringLiteral("txtDeath"))) > 0;
}

std::optional<CheckFailure> CrossChecks1099LTC(const ReturnValues& values)
{
    // Only the first failure is returned. The insured's TIN is asked for on a void return too,
    // since the void mark is read only for the date.
    const QString insuredTin = values.text(kInsuredTin);
    if (insuredTin.isEmpty())
        return CheckFailure{information1099LTC("Please enter Insured's taxpayer ID number."), kInsuredTin};
    // 123-45-6789 has 11 characters and needs a name; 12-3456789 has 10 and passes without one.
    if (insuredTin.size() == 11 && values.text(kInsuredName).isEmpty())
        return CheckFailure{information1099LTC("Please enter Insured's name."), kInsuredName};
    const bool isVoid = !values.text(Form1099LTC().VoidBox).isEmpty();
    const QString date = values.text(kDate);
    // A void return may leave the date empty, but a date that is present must be readable on every
    // return: void with an empty box passes, void with 13/45/2020 fails.
    if ((!isVoid && date.isEmpty()) || (!date.isEmpty() && !ReadDate(date)))
        return CheckFailure{information1099LTC("Please enter a valid date."), kDate};
    return std::nullopt;
}

std::optional<CheckFailure> Verify1099LTC(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    // CrossChecks1099LTC is not called here; it reaches VerifyReturn through the form's
    // CrossChecks pointer.
    return VerifyReturn(Form1099LTC(), values, prefixes);
}

Message DataEditedQuestion1099LTC()
{
    return Form1099LTC().dataEditedQuestion();
}
