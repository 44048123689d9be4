/*
 * Ties the shared record and check routines to the 3921 form and adds the tests that belong to
 * this form alone. The saving, inserting and listing functions pass Form3921() and the caller's
 * values on, so what they write follows from the form's facts, not from code here. The finished
 * test, the amount flag and the box checks read the texts in ReturnValues by box name and change
 * nothing. A failed check comes back as a message with the name of the box it concerns.
 */
#include "mod3921.h"

#include "Boxes3921.h"
#include "DateText.h"

namespace {

Message message3921(const char* text)
{
    return StopMessage(QString::fromLatin1(text), Form3921().Caption);
}

// A date box is refused when it must hold a date and is empty, or holds what is no date.
bool dateRefused(const ReturnValues& values, const QString& box)
{
    // The text is not trimmed, so a box holding blanks counts as filled and goes on to ReadDate.
    const QString date = values.text(box);
    const bool isVoid = !values.text(Form3921().VoidBox).isEmpty();
    const bool shares = !values.text(QStringLiteral("txtShares")).isEmpty();
    // An empty date passes only on a void return without shares. Void with "100" in txtShares
    // still needs its dates, and so does a return that is not void.
    if (date.isEmpty())
        return !isVoid || shares;
    // A filled box must read as a date even on a void return.
    return !ReadDate(date).has_value();
}

// The number at the start of the text is zero, or there is none.
bool readsZero(const QString& text)
{
    return LeadingAmountCents(text) == 0;
}

} // namespace

UpdateContext Context3921(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form3921(), navigatorPayerKey, transactionLines);
}

bool InsertEmp3921(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form3921(), values);
}

bool Create3921(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form3921(), values);
}

bool Insert3921(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form3921(), values);
}

bool Update3921(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form3921(), values, context, mainStatementRan);
}

bool SaveNewEmp3921(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                    bool* mainStatementRan)
{
    return SaveNewReturn(db, Form3921(), values, context, addRecipient, mainStatementRan);
}

bool UpdateAllForms3921(DBObj& db, const ReturnValues& values)
{
    // The context is built just for its Propagate step, with the values' own company key standing
    // in for the navigator's and the transaction lines left at 0.
    return Context3921(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display3921Count(DBObj& db, const ReturnValues& values,
                                            std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form3921();
    // An empty list and a failed query are different results, so test the optional before using
    // its lines.
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished3921(const ReturnValues& values)
{
    // Shares of blanks do not count. The corrected mark must be exactly "X" here, and it finishes
    // the return even with no date or shares.
    return (!values.text(QStringLiteral("txtShares")).trimmed().isEmpty()
            && ReadDate(values.text(QStringLiteral("txtDate"))).has_value())
           || values.text(Form3921().CorrectedBox) == u"X";
}

bool AmountFlag3921(const ReturnValues& values)
{
    // Filled is enough at this point: "0" in both boxes sets the flag, and CrossChecks3921 is what
    // refuses the zero.
    return (!values.text(QStringLiteral("txtSharePrice")).trimmed().isEmpty()
            && !values.text(QStringLiteral("txtFMV")).trimmed().isEmpty())
           || !values.text(Form3921().CorrectedBox).isEmpty();
}

std::optional<CheckFailure> CrossChecks3921(const ReturnValues& values)
{
    // The dates come before the void exit below because a void return with shares still needs
    // them.
    if (dateRefused(values, QStringLiteral("txtDate")))
        return CheckFailure{message3921("Please enter a valid date in Box 1."), QStringLiteral("txtDate")};
    if (dateRefused(values, QStringLiteral("txtDateExercised")))
        return CheckFailure{message3921("Please enter a valid date in Box 2."), QStringLiteral("txtDateExercised")};
    // A void return is done here, so its Boxes 3, 4 and 5 may stay empty or zero.
    if (!values.text(Form3921().VoidBox).isEmpty())
        return std::nullopt;
    if (readsZero(values.text(QStringLiteral("txtSharePrice"))))
        return CheckFailure{message3921("Please enter a valid amount in Box 3."), QStringLiteral("txtSharePrice")};
    if (readsZero(values.text(QStringLiteral("txtFMV"))))
        return CheckFailure{message3921("Please enter a valid amount in Box 4."), QStringLiteral("txtFMV")};
    if (values.text(QStringLiteral("txtShares")).isEmpty())
        return CheckFailure{message3921("Please enter a valid number of shares in Box 5."),
                            QStringLiteral("txtShares")};
    return std::nullopt;
}

std::optional<CheckFailure> Verify3921(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form3921(), values, prefixes);
}
