/*
 * Decides what an orientation choice does to the layout notes window and builds the reminder
 * messages, working from its arguments alone and leaving the showing to the caller.
 */
#include "OrientationRules.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

Message Reminder(const QString& first)
{
    Message message;
    message.text = first + kCrLf + QStringLiteral("Adjust printer settings to landscape orientation.") + kCrLf;
    message.title = QStringLiteral("Printer Settings Reminder");
    message.buttons = MsgButtons::OKOnly;
    message.icon = MsgIcon::Information;
    return message;
}

} // namespace

OrientationStep ChooseOrientation(PageOrientation orientation, bool health, bool copyA, bool copyB, bool copyC)
{
    OrientationStep step;
    // None gives the default step: the notes stay as they are and no reminder follows.
    if (orientation == PageOrientation::None)
        return step;
    if (!health) {
        step.notes = OrientationStep::Notes::Close;
        return step;
    }
    const bool landscape = orientation == PageOrientation::Landscape;
    const QString layout = landscape ? QStringLiteral(" - Landscape Layout Notes") : QStringLiteral(" - Portrait Layout Notes");
    // Copy B wins the caption when both are ticked. Portrait with Copy C alone gives "Employer
    // Copy - Portrait Layout Notes" at 2870 twips; with no copy ticked the notes are left as they
    // stand.
    if (copyB || copyC) {
        step.notes = OrientationStep::Notes::Show;
        step.shown.caption = (copyB ? QStringLiteral("Employee Copy") : QStringLiteral("Employer Copy")) + layout;
        step.shown.landscape = landscape;
        step.shown.heightTwips = landscape ? 2500 : 2870;
    } else if (copyA) {
        step.notes = OrientationStep::Notes::Close;
    }
    // Copy A has a reminder of its own, LandscapeCopyReminder, so choosing landscape with it
    // ticked adds none.
    step.remind = landscape && !copyA;
    return step;
}

bool RemindsLandscapeCopy(bool copyA, bool listsHaveLines)
{
    return copyA && listsHaveLines;
}

Message LandscapeCopyReminder()
{
    return Reminder(QStringLiteral("This copy prints in landscape orientation. "));
}

Message LandscapeReminder()
{
    return Reminder(QStringLiteral("You selected to print in landscape orientation. "));
}

QString PreprintedToolTip()
{
    return QStringLiteral(" All copies will be printed from pre-printed forms. ");
}

QString LaserToolTip()
{
    return QStringLiteral(" Copy A of 1099s if selected will be printed from pre-printed form. Other copies will be "
                          "printed from plain paper. ");
}
