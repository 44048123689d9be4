/*
 * Shows the user, through the Prompter handed in, the largest amount a field allows; each function
 * has its own limit text and title, shares the critical icon with a lone OK button, and tests no
 * amount itself.
 */
#include "AmountMessages.h"

#include "AppInfo.h"

namespace {

constexpr int StopOK = int(MsgIcon::Critical) + int(MsgButtons::OKOnly);

} // namespace

void MsgMaxAmount(Prompter& prompter)
{
    prompter.msgBox(QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99."),
                    StopOK, AppInfo::title());
}

void MsgMaxAmountW2(Prompter& prompter)
{
    prompter.msgBox(QStringLiteral("The maximum amount allowed in this field is 999,999,999.99."),
                    StopOK, QStringLiteral("W-2 Tax"));
}

void MsgMaxAmount1096(Prompter& prompter)
{
    prompter.msgBox(
        QStringLiteral("The maximum amount allowed in this field is 9,999,999,999,999,999.99."),
        StopOK, QStringLiteral("1096 Tax"));
}
