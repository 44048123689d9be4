/*
 * Runs the 1099-B's saving, listing and checking by handing Form1099B() to the shared record
 * routines, so these wrappers keep no state of their own. Values travel in a ReturnValues keyed by
 * box name; the calls that assign keys take it by non-const reference, so a later update must use
 * that same object. The rest are rules written out here: what makes a return complete, how box 11
 * adds up and which boxes exclude each other. They touch no database and work on the text of the
 * boxes alone.
 */
#include "mod1099B.h"

#include "AmountBox.h"
#include "Boxes1099B.h"
#include "DateText.h"
#include "TextHelpers.h"

namespace {

QString title()
{
    return Form1099B().Caption;
}

CheckFailure failure(const QString& text)
{
    // The second member names the box to focus; leaving it empty keeps the focus where it is.
    return CheckFailure{StopMessage(text, title()), QString()};
}

bool anyFilled(const ReturnValues& values, std::initializer_list<const char*> boxes)
{
    // Filled means any text at all, so a box holding "0" or "0.00" counts as filled.
    for (const char* box : boxes) {
        if (!values.text(QString::fromLatin1(box)).isEmpty())
            return true;
    }
    return false;
}

} // namespace

UpdateContext Context1099B(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form1099B(), navigatorPayerKey, transactionLines);
}

bool InsertEmp1099B(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099B(), values);
}

bool Create1099B(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099B(), values);
}

bool Insert1099B(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099B(), values);
}

bool Update1099B(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099B(), values, context, mainStatementRan);
}

bool SaveNewEmp1099B(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                     bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099B(), values, context, addRecipient, mainStatementRan);
}

bool RecordControlID1099B(DBObj& db, const ReturnValues& values)
{
    return RecordControlID(db, Form1099B(), values);
}

bool UpdateAllForms1099B(DBObj& db, const ReturnValues& values)
{
    // The payer key comes from the return itself, not from the navigator, and the transaction line
    // count stays at its default of 0.
    return Context1099B(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1099BCount(DBObj& db, const ReturnValues& values,
                                             std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1099B();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099B(const ReturnValues& values)
{
    return ReturnIsFinished(Form1099B(), values);
}

std::optional<CheckFailure> Verify1099B(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099B(), values, prefixes);
}

Message DataEditedQuestion1099B()
{
    return Form1099B().dataEditedQuestion();
}

bool Complete1099B(const ReturnValues& values)
{
    // The mark must be exactly "X". Box 1b is held to a stricter test than the amounts: text that
    // does not read as a date does not count.
    return values.text(QStringLiteral("txtCorrected")) == u"X"
           || anyFilled(values, {"txtBox1G", "txtBox1E", "txtBox11", "txtBox1D"})
           || ReadDate(values.text(QStringLiteral("txtBox1B"))).has_value();
}

RequiredFieldLines RequiredFields1099B()
{
    RequiredFieldLines lines = DefaultRequiredFieldLines();
    // Replaces entries by position, so the default Payer and Recipient lists must not be empty,
    // and the identification line must stay last for the payer and first for the recipient.
    lines.Payer.last() = QStringLiteral("- Payer Federal Identification number is required.");
    lines.Recipient.first() = QStringLiteral("- Recipient Identification number is required.");
    lines.Amount = QString::fromLatin1(kNoAmountText).prepend(QStringLiteral("- "));
    return lines;
}

bool Box11MatchesTotal(const ReturnValues& values)
{
    // Without this exit the result would be the same for four empty boxes, 0 against 0; it states
    // that an unused section is no mismatch.
    if (!anyFilled(values, {"txtBox8", "txtBox9", "txtBox10", "txtBox11"}))
        return true;
    // Whole cents keep the comparison exact. With box 8 at 100.00, box 9 at 25.50 and box 10
    // empty, 10000 + 2550 + 0 = 12550, so box 11 must read 125.50; left empty it counts as 0 and
    // the test fails.
    auto cents = [&values](const char* box) { return LeadingAmountCents(values.text(QString::fromLatin1(box))); };
    return cents("txtBox8") + cents("txtBox9") + cents("txtBox10") == cents("txtBox11");
}

Message Box11TotalMessage()
{
    return StopMessage(QStringLiteral("Box 11 must equal the total of boxes 8, 9 and 10."), title());
}

std::optional<Message> Box1CLeftMessage(const QString& box1b, const QString& box1c)
{
    const std::optional<QDate> acquired = ReadDate(box1b);
    const std::optional<QDate> sold = ReadDate(box1c);
    // Both dates must have been read before they are dereferenced, so the comparison stands last.
    // Equal dates bring no message.
    if (box1b.isEmpty() || box1c.isEmpty() || !acquired || !sold || *acquired <= *sold)
        return std::nullopt;
    return StopMessage(QStringLiteral("Box 1c date must be greater than Box 1b date."), title());
}

std::optional<CheckFailure> CheckBoxes1099B(const ReturnValues& values)
{
    const QString acquired = values.text(QStringLiteral("txtBox1B"));
    const QString sold = values.text(QStringLiteral("txtBox1C"));
    // These two checks must stay ahead of the date comparison below, which dereferences ReadDate
    // without testing it again.
    if (!acquired.isEmpty() && !ReadDate(acquired))
        return failure(QStringLiteral("Please enter a valid date in Box 1b - XX/XX/XXXX."));
    if (!sold.isEmpty() && !ReadDate(sold))
        return failure(QStringLiteral("Please enter a valid date in Box 1c - XX/XX/XXXX."));
    // An empty box 5 is what makes box 1b necessary here, and then only when box 1c is filled.
    if (values.text(QStringLiteral("txtBox5")).isEmpty() && !sold.isEmpty() && acquired.isEmpty())
        return failure(QStringLiteral("Please enter the date in box 1b."));
    if (!acquired.isEmpty() && !sold.isEmpty() && *ReadDate(acquired) > *ReadDate(sold))
        return failure(QStringLiteral("The date in Box 1c must be greater than the date in box 1b."));

    // Boxes 8 to 11 form a section of their own: one filled box there rules out every box in the
    // list below. Boxes 4 and 13 are not in that list and may stand beside them.
    const bool contracts = anyFilled(values, {"txtBox8", "txtBox9", "txtBox10", "txtBox11"});
    if (contracts
        && anyFilled(values, {"txtBox1B", "txtBox1C", "txtBox1D", "txtBox1E", "cbo1F", "txtBox1G", "txtBox2_1",
                              "txtBox2_2", "txtBox3", "txtBox5", "txtBox6_1", "txtBox6_2", "txtBox7"}))
        return failure(QStringLiteral(u"Boxes 8-11 are used.  Boxes 1b\u20133 and 5-7 should not be used."));
    // Reached with boxes 8 to 11 either unused or used alone, so the total is judged after the
    // mixing of sections has been reported.
    if (!Box11MatchesTotal(values))
        return CheckFailure{Box11TotalMessage(), QString()};

    // Any text in the void box waives the need for an amount. Box 13 satisfies this test although
    // it does not make a return complete in Complete1099B, while box 4 alone does not satisfy it.
    if (values.text(QStringLiteral("txtVoid")).isEmpty()
        && !anyFilled(values, {"txtBox1D", "txtBox1E", "txtBox1G", "txtBox8", "txtBox9", "txtBox10", "txtBox11",
                               "txtBox13"}))
        return failure(QString::fromLatin1(kNoAmountText));
    return std::nullopt;
}
