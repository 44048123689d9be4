/*
 * Binds the shared return routines to the 1099-A form: the database operations and the finished
 * test each pass Form1099A() along with the caller's values, so the steps themselves live in the
 * shared module. What is particular to this form is its data test and its cross checks, which read
 * the screen's text from ReturnValues by box name. No state is kept here between calls.
 */
#include "mod1099A.h"

#include "Boxes1099A.h"
#include "DateText.h"

namespace {

const QString kDate = QStringLiteral("txtDate");

// The style is the sum of the icon and button codes, and the caption is the form's own. The text
// is read as Latin-1, so a message passed here must stay within that character set.
Message message1099A(const char* text, MsgIcon icon)
{
    return Message::fromStyle(QString::fromLatin1(text), int(icon) + int(MsgButtons::OKOnly), Form1099A().Caption);
}

} // namespace

UpdateContext Context1099A(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form1099A(), navigatorPayerKey, transactionLines);
}

bool InsertEmp1099A(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099A(), values);
}

bool Create1099A(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099A(), values);
}

bool Insert1099A(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099A(), values);
}

bool Update1099A(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099A(), values, context, mainStatementRan);
}

bool SaveNew1099A(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                  bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099A(), values, context, addRecipient, mainStatementRan);
}

bool RecordControlID1099A(DBObj& db, const ReturnValues& values)
{
    return RecordControlID(db, Form1099A(), values);
}

bool UpdateAllForms1099A(DBObj& db, const ReturnValues& values)
{
    // The payer on the screen stands in for the navigator's payer, and the line count stays at its
    // default of 0.
    return Context1099A(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1099ACount(DBObj& db, const ReturnValues& values,
                                             std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1099A();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099A(const ReturnValues& values)
{
    return ReturnIsFinished(Form1099A(), values);
}

bool HasData1099A(const ReturnValues& values)
{
    // The date has to parse, while an amount only has to be non-blank: "0" in txtBalance counts as
    // data, but an unreadable date alone does not.
    return ReadDate(values.text(kDate)).has_value() || !values.text(QStringLiteral("txtBalance")).trimmed().isEmpty()
           || !values.text(QStringLiteral("txtMarket")).trimmed().isEmpty()
           || !values.text(Form1099A().CorrectedBox).isEmpty();
}

std::optional<CheckFailure> CrossChecks1099A(const ReturnValues& values)
{
    const bool isVoid = !values.text(Form1099A().VoidBox).isEmpty();
    const QString date = values.text(kDate);
    // Being void excuses an empty date, not an unreadable one: a void return with "abc" in box 1
    // stops here as well, so this test has to come before the early return for void returns.
    if ((!isVoid && date.isEmpty()) || (!date.isEmpty() && !ReadDate(date)))
        return CheckFailure{message1099A("Please enter a valid date in Box 1.", MsgIcon::Information), kDate};
    if (isVoid)
        return std::nullopt;
    if (values.text(QStringLiteral("txtBalance")).trimmed().isEmpty()
        && values.text(QStringLiteral("txtMarket")).trimmed().isEmpty())
        return CheckFailure{message1099A(kNoAmountText1099A, MsgIcon::Critical), QString()};
    if (values.text(QStringLiteral("txtDesc1")).isEmpty() && values.text(QStringLiteral("txtDesc2")).isEmpty()
        && values.text(QStringLiteral("txtDesc3")).isEmpty())
        return CheckFailure{message1099A("Please enter description of property.", MsgIcon::Information),
                            QStringLiteral("txtDesc1")};
    return std::nullopt;
}

std::optional<CheckFailure> Verify1099A(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099A(), values, prefixes);
}

Message DataEditedQuestion1099A()
{
    return Form1099A().dataEditedQuestion();
}
