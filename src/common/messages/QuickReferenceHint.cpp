/*
 * Shows a fixed hint, with the product name put in, as a question-icon box with OK alone; the
 * answer is ignored, so callers just carry on.
 */
#include "QuickReferenceHint.h"

#include "AppInfo.h"

void ShowQuickReferenceHint(Prompter& prompter)
{
    const QString text = QStringLiteral("Please refer to the Quick Reference on \n")
        + QStringLiteral("how to use ") + AppInfo::productName() + QStringLiteral(" software.\n")
        + QStringLiteral("\n") + QStringLiteral("(The Link is at the LOWER LEFT CORNER.)");
    prompter.msgBox(text, int(MsgIcon::Question) + int(MsgButtons::OKOnly),
                    QStringLiteral("Quick Reference"));
}
