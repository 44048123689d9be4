/*
 * Binds the shared return routines to the 1099-Q form and adds the rules for its distribution
 * code. Most functions only pass Form1099Q() on. CheckFairMarketValue1099Q is hooked into the form
 * as its cross check, and it shares its message with the screen's code list, so both word the
 * demand alike.
 */
#include "mod1099Q.h"

#include "Boxes1099Q.h"
#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"

UpdateContext Context1099Q(std::optional<qint64> navigatorPayerKey)
{
    return ReturnContext(Form1099Q(), navigatorPayerKey);
}

bool InsertEmp1099Q(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099Q(), values);
}

bool Create1099Q(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099Q(), values);
}

bool Insert1099Q(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099Q(), values);
}

bool Update1099Q(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099Q(), values, context, mainStatementRan);
}

bool SaveNewEmp1099Q(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                     bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099Q(), values, context, addRecipient, mainStatementRan);
}

bool UpdateAllForms1099Q(DBObj& db, const ReturnValues& values)
{
    // Propagates for the payer in the values, whatever the navigator shows.
    return Context1099Q(values.companyKey()).Propagate(db, values);
}

bool Finished1099Q(const ReturnValues& values)
{
    return ReturnIsFinished(Form1099Q(), values);
}

std::optional<CheckFailure> Verify1099Q(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099Q(), values, prefixes);
}

Message FairMarketValueMessage1099Q()
{
    return Message::fromStyle(QStringLiteral("Please enter an amount in Fair Market Value Amount."),
                              int(MsgIcon::Information) + int(MsgButtons::OKOnly), Form1099Q().Caption);
}

std::optional<CheckFailure> CheckFairMarketValue1099Q(const ReturnValues& values)
{
    // Blanks count as no value: "  " with code "1" fails, while "0" with code "1" passes. Without
    // a code the value may be empty.
    if (values.text(QStringLiteral("txtFMV")).trimmed().isEmpty() && !values.text(QStringLiteral("cboCode")).isEmpty())
        return CheckFailure{FairMarketValueMessage1099Q(), QStringLiteral("txtFMV")};
    return std::nullopt;
}

QString DistributionName1099Q(DBObj& db, const QString& code)
{
    try {
        RecordSet snap;
        // The code is bound as a parameter, so its text never becomes part of the SQL.
        if (!db.OpenSnap(snap, QStringLiteral("SELECT DistrName FROM DistributionCode WHERE TaxForm = ? AND DistrCode = ?"),
                         {QStringLiteral("1099Q"), code}))
            return QString();
        QString name;
        if (!snap.IsEOF())
            name = snap.Value(0).toString();
        db.CloseSnap(snap);
        return name;
    } catch (const DbError&) {
        // A database error ends like an unknown code, with an empty name, so a failed look-up
        // doesn't reach the caller as an exception.
        return QString();
    }
}

Message DataEditedQuestion1099Q()
{
    return Form1099Q().dataEditedQuestion();
}
