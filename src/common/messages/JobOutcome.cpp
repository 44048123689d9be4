/*
 * Turns the end of a job into words and shows them when it failed. TellJobOutcome joins the
 * outcome's two texts through text(), while FileNotWrittenText builds a sentence for a file fault.
 */
#include "JobOutcome.h"

QString JobOutcome::text() const
{
    // The joining blank goes in only when both parts have text, so neither part alone gains a
    // stray blank.
    if (leftUndone.isEmpty())
        return what;
    if (what.isEmpty())
        return leftUndone;
    return what + QLatin1Char(' ') + leftUndone;
}

void TellJobOutcome(Prompter& prompter, const JobOutcome& outcome, const QString& title, MsgIcon icon)
{
    // Callers can pass every outcome here without testing it first.
    if (!outcome.isFailed())
        return;
    Message message;
    message.text = outcome.text();
    message.title = title;
    message.icon = icon;
    message.buttons = MsgButtons::OKOnly;
    prompter.show(message);
}

QString FileNotWrittenText(const QString& path, FileFault fault, const QString& reason)
{
    // An empty reason leaves out the brackets too; "Permission denied" becomes " (Permission
    // denied)" before the full stop.
    const QString why = reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')');
    const QString head = QStringLiteral("The file ") + path + QStringLiteral(" was not written: ");
    switch (fault) {
    case FileFault::NoFileInFolder:
        return head + QStringLiteral("no file can be written in its folder") + why + QLatin1Char('.');
    case FileFault::CutShort:
        return head + QStringLiteral("it could not be written to its end, and the disk may be full") + why
            + QLatin1Char('.');
    case FileFault::NameNotTaken:
        return head + QStringLiteral("the finished file could not be put under that name") + why + QLatin1Char('.');
    }
    return head;
}
