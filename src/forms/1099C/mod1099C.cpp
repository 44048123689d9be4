/*
 * Ties the 1099-C to the shared record routines and holds the rules that are its own. Saving,
 * listing and checking pass Form1099C() along, and that form in turn carries CrossChecks1099C,
 * which brings the check before saving back to the rules here. The box 3 rule has one test, shared
 * by the warning on the screen and the refusal to save, so both judge the same amounts alike.
 * Nothing is kept between calls.
 */
#include "mod1099C.h"

#include "Boxes1099C.h"
#include "DBObj.h"
#include "DateText.h"
#include "DbError.h"
#include "RecordSet.h"
#include "TextHelpers.h"

namespace {

// These must match the names in Boxes1099C(); kDate also serves as the box to focus when the date
// is missing.
const QString kDate = QStringLiteral("txtDate");
const QString kDebt = QStringLiteral("txtDebt");
const QString kInterest = QStringLiteral("txtInterest");
const QString kValidDate = QStringLiteral("Please enter a valid date in Box 1.");
const QString kInterestAbove = QStringLiteral("Amount in Box 3 should be less than Box 2.");

Message stop(const QString& text)
{
    return StopMessage(text, Form1099C().Caption);
}

bool interestAboveDebt(const QString& debt, const QString& interest)
{
    // Compares whole cents and needs text in both boxes. A debt of 1000.00 with interest of
    // 1000.01 gives 100001 > 100000 and fails; equal amounts pass.
    return !debt.isEmpty() && !interest.isEmpty() && LeadingAmountCents(interest) > LeadingAmountCents(debt);
}

} // namespace

UpdateContext Context1099C(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form1099C(), navigatorPayerKey, transactionLines);
}

bool InsertEmp1099C(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099C(), values);
}

bool Create1099C(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099C(), values);
}

bool Insert1099C(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099C(), values);
}

bool Update1099C(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099C(), values, context, mainStatementRan);
}

bool SaveNew1099C(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                  bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099C(), values, context, addRecipient, mainStatementRan);
}

bool SaveAccountNumber1099C(DBObj& db, const ReturnValues& values)
{
    return RecordControlID(db, Form1099C(), values);
}

bool UpdateAllForms1099C(DBObj& db, const ReturnValues& values)
{
    // Uses the creditor key held in the values, so the copies follow the return's own creditor
    // whatever the navigator shows.
    return Context1099C(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1099CCount(DBObj& db, const ReturnValues& values,
                                             std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1099C();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099C(const ReturnValues& values)
{
    return ReturnIsFinished(Form1099C(), values);
}

std::optional<Message> InterestAboveDebt1099C(const QString& debt, const QString& interest)
{
    if (!interestAboveDebt(debt, interest))
        return std::nullopt;
    return stop(kInterestAbove);
}

std::optional<CheckFailure> CrossChecks1099C(const ReturnValues& values)
{
    const QString date = values.text(kDate);
    // Stands before the void test, so a date that cannot be read is refused on a void return as
    // well.
    if (!date.isEmpty() && !ReadDate(date))
        return CheckFailure{stop(kValidDate), QString()};
    const QString debt = values.text(kDebt);
    const QString interest = values.text(kInterest);
    // Any text in the void box counts as void, not just an "X".
    const bool isVoid = !values.text(Form1099C().VoidBox).isEmpty();
    // With no date, no debt and interest of 50.00, the message names both rules. With a valid date
    // the same amounts pass, because interestAboveDebt ignores an empty debt.
    if (!isVoid && date.isEmpty()) {
        // Without a date the box 3 rule is told along with it, interest without debt
        // included.
        if ((!interest.isEmpty() && debt.isEmpty()) || interestAboveDebt(debt, interest))
            return CheckFailure{stop(kValidDate + QStringLiteral("\r\n") + kInterestAbove), QString()};
        // The one failure in this function that names a box to return to.
        return CheckFailure{stop(kValidDate), kDate};
    }
    // Also reached by void returns, so a void mark excuses a missing date but not interest above
    // the debt.
    if (interestAboveDebt(debt, interest))
        return CheckFailure{stop(kInterestAbove), QString()};
    return std::nullopt;
}

std::optional<CheckFailure> Verify1099C(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099C(), values, prefixes);
}

Message DataEditedQuestion1099C()
{
    return Form1099C().dataEditedQuestion();
}

std::optional<QString> CodeName1099C(DBObj& db, const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    // A database error ends here as "no name": the name is only an aid on the screen, and a failed
    // look-up must not stop the entry.
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT Name FROM IdentCode1099C WHERE Code = ?"), {QuoteForSql(code)}))
            return std::nullopt;
        // Stays empty when no row matches. The first row's text is taken out before the record set
        // is closed.
        std::optional<QString> name;
        if (!snap.IsEOF())
            name = snap.Value(0).toString();
        db.CloseSnap(snap);
        return name;
    } catch (const DbError&) {
        return std::nullopt;
    }
}
