/*
 * Ties the shared record routines to the 3922 form and holds the form's own finished test and its
 * whole check before saving. Form3922() carries pointers to Finished3922 and Verify3922, so shared
 * code can reach them through the form's facts. The check reads the boxes by number through small
 * helpers, stops at the first failure and changes no values.
 */
#include "mod3922.h"

#include "Boxes3922.h"
#include "DateText.h"

namespace {

Message message3922(const QString& text)
{
    return StopMessage(text, Form3922().Caption);
}

// Turns a box number into its screen name: box(6) is "txtBox6".
QString box(int n)
{
    return QStringLiteral("txtBox") + QString::number(n);
}

// Blanks count as empty, and one filled box is enough for false.
bool allBlank(const ReturnValues& values, std::initializer_list<int> boxes)
{
    for (int n : boxes) {
        if (!values.text(box(n)).trimmed().isEmpty())
            return false;
    }
    return true;
}

// A date box is refused when it must hold a date (`needed`) and is empty, or holds what
// is no date.
std::optional<CheckFailure> dateCheck(const ReturnValues& values, int n, bool needed)
{
    const QString date = values.text(box(n));
    // An empty box is refused only when needed, but text that is no date is refused either way, on
    // a void return too.
    if ((date.isEmpty() && needed) || (!date.isEmpty() && !ReadDate(date)))
        return CheckFailure{message3922(QStringLiteral("Please enter a valid date in Box ") + QString::number(n)
                                        + QStringLiteral(" - XX/XX/XXXX.")),
                            box(n)};
    return std::nullopt;
}

} // namespace

UpdateContext Context3922(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form3922(), navigatorPayerKey, transactionLines);
}

bool InsertEmp3922(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form3922(), values);
}

bool Create3922(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form3922(), values);
}

bool Insert3922(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form3922(), values);
}

bool Update3922(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form3922(), values, context, mainStatementRan);
}

bool SaveNewEmp3922(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                    bool* mainStatementRan)
{
    return SaveNewReturn(db, Form3922(), values, context, addRecipient, mainStatementRan);
}

bool UpdateAllForms3922(DBObj& db, const ReturnValues& values)
{
    return Context3922(values.companyKey()).Propagate(db, values);
}

bool Finished3922(const ReturnValues& values)
{
    // Needs a readable Box 1 date and shares in Box 6, unless the corrected mark is exactly "X".
    return (ReadDate(values.text(box(1))).has_value() && !values.text(box(6)).trimmed().isEmpty())
           || values.text(Form3922().CorrectedBox) == u"X";
}

std::optional<CheckFailure> Verify3922(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    const ReturnForm& form = Form3922();
    // The TIN is checked before the void mark is read, so a void return must pass it as well.
    if (std::optional<CheckFailure> tin =
            CheckRecipientTin(values.text(form.TinBox), form.TinBox, prefixes, form.AppliedForPasses))
        return tin;
    // Boxes 6 and 8 do not count as data. The flag only shapes the required-fields message below;
    // a return that is not void has an amount by then, so false is left to void ones.
    const bool boxData = !values.text(form.CorrectedBox).isEmpty() || !allBlank(values, {1, 2, 3, 4, 5, 7});
    const bool isVoid = !values.text(form.VoidBox).isEmpty();
    // One filled date is enough here. With only Box 7 filled the return gets past this test, and
    // the check of Box 1 further down refuses it. The box name is empty because the message
    // concerns several boxes.
    if (!isVoid && allBlank(values, {1, 2, 7}))
        return CheckFailure{message3922(QStringLiteral("- Please enter valid date in Box 1, 2 and 7.")), QString()};
    // A single amount will do: "12.50" in Box 3 passes with Boxes 4 and 5 empty.
    if (!isVoid && allBlank(values, {3, 4, 5}))
        return CheckFailure{message3922(QStringLiteral("- Please enter an amount in Box 3, 4 and/or 5.")), QString()};
    if (IncompleteRecipientBox(form, values))
        return CheckFailure{
            message3922(form.RequiredFields.text(values.text(form.PayerNameBox).isEmpty(), boxData)), QString()};
    // Shares on a void return make its dates required: "100" in Box 6 means that Boxes 1, 2 and 7
    // must all be filled.
    const bool shares = !values.text(box(6)).isEmpty();
    if (std::optional<CheckFailure> first = dateCheck(values, 1, !isVoid || shares))
        return first;
    if (std::optional<CheckFailure> second = dateCheck(values, 2, !isVoid || shares))
        return second;
    if (!isVoid && !shares)
        return CheckFailure{message3922(QStringLiteral("Please enter a valid number of shares in Box 6.")), box(6)};
    // A return that is not void has shares by this point, so its Box 7 is required; a void one
    // without shares may leave it empty.
    return dateCheck(values, 7, shares);
}
