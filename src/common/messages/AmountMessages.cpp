/*
 * Builds the stop messages for amounts over a limit and for totals that cannot be written, and
 * shows them. Each Msg function takes its text from the matching builder and hands it to the
 * prompter, ignoring the answer since OK is the only button. No amount is checked here: the limits
 * are only words in the texts.
 */
#include "AmountMessages.h"

#include "AppInfo.h"

namespace {

// Message::fromStyle takes icon and buttons as one number, so the two values are added.
constexpr int StopOK = int(MsgIcon::Critical) + int(MsgButtons::OKOnly);

} // namespace

Message MaxAmountMessage()
{
    return Message::fromStyle(QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99."), StopOK,
                              AppInfo::title());
}

Message MaxAmountW2Message()
{
    // This title is fixed, unlike the program title used by MaxAmountMessage.
    return Message::fromStyle(QStringLiteral("The maximum amount allowed in this field is 999,999,999.99."), StopOK,
                              QStringLiteral("W-2 Tax"));
}

Message MaxAmount1096Message()
{
    return Message::fromStyle(QStringLiteral("The maximum amount allowed in this field is 9,999,999,999,999,999.99."),
                              StopOK, QStringLiteral("1096 Tax"));
}

void MsgMaxAmount(Prompter& prompter)
{
    prompter.show(MaxAmountMessage());
}

void MsgMaxAmountW2(Prompter& prompter)
{
    prompter.show(MaxAmountW2Message());
}

void MsgMaxAmount1096(Prompter& prompter)
{
    prompter.show(MaxAmount1096Message());
}

Message TotalTooLargeMessage()
{
    return Message::fromStyle(QStringLiteral("An amount of these returns is not a number, or the amounts are too large "
                                             "to be added up, so no total was written. Please check the amounts of "
                                             "these returns."),
                              StopOK, AppInfo::title());
}

void MsgTotalTooLarge(Prompter& prompter)
{
    prompter.show(TotalTooLargeMessage());
}
