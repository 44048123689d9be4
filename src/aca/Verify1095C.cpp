#include "Verify1095C.h"

#include "Boxes1095C.h"
#include "CoveredChecks.h"
#include "OfferGrid1095C.h"
#include "ReturnValues.h"
#include "TinFormats.h"

namespace {

const QString kTitle = QStringLiteral("1095-C");

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

CheckFailure information(const QString& text, const QString& box = {})
{
    return {Message::fromStyle(text, int(MsgIcon::Information) + int(MsgButtons::OKOnly), kTitle), box};
}

CheckFailure critical(const QString& text)
{
    return {Message::fromStyle(text, int(MsgIcon::Critical) + int(MsgButtons::OKOnly), kTitle), QString()};
}

QString amountMessage(int column)
{
    if (column == 0)
        return QStringLiteral("Please enter an amount in Part II, Box 15 for All 12 Months.");
    // Month columns start at 1 but the array at 0: column 3 reads entry 2, March. Column 0 must be
    // handled above, or the index would be -1.
    return QStringLiteral("Please enter an amount in Part II, Box 15 for the month of ")
           + QString::fromLatin1(kMonthNames[column - 1]) + u'.';
}

std::optional<CheckFailure> partTwo(const ReturnValues& values)
{
    // Of the four combinations of these two flags, only All alone or months alone get past the two
    // tests below, so the amount loop meets codes of one kind.
    const bool allBlank = blank(values.text(Code14Box(0)));
    bool anyMonth = false;
    for (int column = 1; column < 13; ++column)
        anyMonth = anyMonth || !values.text(Code14Box(column)).isEmpty();
    if (allBlank && !anyMonth)
        return information(QStringLiteral("Please select a required Offer of Coverage code in Part II."));
    if (!allBlank && anyMonth)
        return information(
            QStringLiteral("You can only select All or one or more months in Part II.  You cannot select both."));
    // An amount of blanks alone is stored as no amount, and so it is none here.
    for (int column = 0; column < 13; ++column) {
        const QString code = values.text(Code14Box(column));
        // The leftmost missing amount is reported: with amounts missing for codes in columns 2 and
        // 5, the message names February.
        if (!blank(code) && Code14NeedsAmount(code) && blank(values.text(CostBox(column))))
            return information(amountMessage(column));
    }
    return std::nullopt;
}

std::optional<CheckFailure> partThree(const ReturnValues& values)
{
    bool anyName = false;
    for (int number = 17; number <= 34; ++number)
        anyName = anyName || !blank(values.text(CoveredCellName(number, 0)));
    // A name on any line from 17 to 34 satisfies this. Without the mark an empty Part III goes
    // straight on to the line checks.
    if (!values.text(QStringLiteral("txtSelfInsured")).isEmpty() && !anyName)
        return critical(QStringLiteral("Please enter at least one covered individual in Part III, Line 17."));
    CoveredChecksParams lines;
    lines.FirstLine = 17;
    lines.LastLine = 34;
    lines.Part = QStringLiteral("Part III");
    lines.Title = kTitle;
    // Set for the first line alone, where the 1095-B sets EveryLineRefusesBoth and
    // FirstLineNeedsEntry instead.
    lines.FirstLineRefusesBoth = true;
    lines.NameRequired = &MsgCoveredNameRequired1095C;
    lines.SsnOrDob = &MsgCoveredSsnOrDob1095C;
    return CheckCoveredLines(lines, values);
}

} // namespace

std::optional<CheckFailure> Verify1095C(const ReturnValues& values)
{
    // A line 15 box holding more than 9,999.99, or what is no amount, is refused first,
    // as leaving the box refuses it: nothing of it reaches the data file.
    for (const QString& cost : CostBoxes()) {
        if (std::optional<Message> refusal = CostRefusal(values.text(cost)))
            return CheckFailure{*refusal, cost};
    }
    if (values.text(QStringLiteral("txt_SSN")).isEmpty())
        return information(QStringLiteral("Please enter valid SSN for the employee."), QStringLiteral("txt_SSN"));
    // partTwo tests amounts just for being present, which is enough because the loop above has
    // already turned away the refused ones.
    if (std::optional<CheckFailure> failure = partTwo(values))
        return failure;
    return partThree(values);
}

Message MsgCoveredNameRequired1095C(const QString& label)
{
    return Message::fromStyle(label + QStringLiteral("a Name of the covered individual is required."),
                              int(MsgButtons::OKOnly), QStringLiteral("Name is required"));
}

Message MsgCoveredSsnOrDob1095C(const QString& label)
{
    return Message::fromStyle(QStringLiteral("When adding a covered individual the SSN or Date of Birth is required.  "
                                             "Please enter either the SSN or Date of Birth in ")
                                  + label + QStringLiteral(" to continue."),
                              int(MsgButtons::OKOnly), QStringLiteral("SSN or Date of Birth Required"));
}
