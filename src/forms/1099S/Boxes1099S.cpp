/*
 * Builds the 1099-S box table and the form description that the record module and the entry screen
 * work from. Both are function-local statics, built on the first call and then returned by
 * reference. The form holds pointers to the table and to the finished test and date check in
 * mod1099S, whose other routines ask for this form in turn. Building the form takes the addresses
 * of those two functions without calling them; a call back into Form1099S while its static is
 * still being built would be undefined behaviour.
 */
#include "Boxes1099S.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1099S.h"

using namespace BoxRows;

namespace {

// The filer's and transferor's blocks, captioned as the paper form captions them.
QList<Box> partyBoxes()
{
    // Joining the two families makes a new list, so the captions set below belong to this form's
    // boxes alone.
    QList<Box> boxes = payerFamily() + recipientFamily();
    // Boxes are matched by exact name. One that matches no branch keeps the family's caption, and
    // so would a box whose name was misspelled here, without any error.
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("FILER'S Federal identification no.");
        else if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("TRANSFEROR'S identification no.");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt. no.)");
    }
    Box acct = account();
    acct.Caption = QStringLiteral("Account or escrow number  (see instructions)");
    return boxes << acct;
}

// Box 3: four free lines, the first captioned.
Box note(int line)
{
    const QString n = QString::number(line);
    return text("txtNote" + n, "TXT_NOTE" + n, line == 1 ? QStringLiteral("3") : QString(),
                line == 1 ? QStringLiteral("Address or legal description (including city, state, and ZIP code)")
                          : QString(),
                BoxKind::Text, 39);
}

QList<Box> returnBoxes()
{
    Box date = text("txtDate", "TXTDATE", "1", "Date of closing", BoxKind::Date);
    // The message is a char array shared through mod1099S.h, so it is converted at run time;
    // QStringLiteral takes a literal only.
    date.DateInvalidText = QString::fromLatin1(kInvalidDateText1099S);
    date.DateLateText = QStringLiteral("The year cannot be greater than current tax year.");
    date.Guard = LeaveGuard::NavigatorPayer;
    date.WrittenAsDate = true;
    // Boxes 2 and 5 count as data; the finished test reads the date.
    Box proceeds = amount("txtProceeds", "GROSS_PROC", "2", "Gross proceeds", true);
    Box tax = amount("txtRealEstate", "REAL_TAX", "5", "Buyer's part of real estate tax", true);
    Box considerations = mark("txtConsiderations", "CHKBOX4", "4",
                              "Check here if the tranferor received or will receive property or services as "
                              "part of the considerations.");
    considerations.SelectOnEntry = false;
    // The list order is the tab order: Box 4 comes before Box 5 although the tax box is built
    // first.
    return {date, proceeds, note(1), note(2), note(3), note(4), considerations, tax};
}

} // namespace

const BoxTable& Boxes1099S()
{
    // The record number goes with the recipient.
    static const BoxTable table(QStringLiteral("1099S"),
                                keptAsTyped(flagsFamily({.SelectOnEntry = false}) + partyBoxes() + returnBoxes()),
                                workFamily(BoxGroup::Payer, BoxGroup::Recipient));
    return table;
}

const ReturnForm& Form1099S()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099S");
        f.PurgeLabel = QStringLiteral("Clear 1099S");
        // The count notice is a label of nine blanks.
        f.TaxCountText = QString(9, u' ');
        // The table is a static too, so the stored pointer stays valid however often the form is
        // copied.
        f.Boxes = &Boxes1099S();
        // A click on CORRECTED shows the correction notice first.
        f.CorrectionNotice = true;
        // The clear for another return of the transferor leaves the saved notice shown.
        f.NoticeKeptBy = {ClearDepth::Tax};
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = &Finished1099S;
        f.TransactionColumn = QStringLiteral("TXTDATE");
        // This line is added to those the recipient part already holds, while the amount line
        // below replaces its default.
        f.RequiredFields.Recipient << QStringLiteral("- Please enter a valid date in Box 1.");
        f.RequiredFields.Amount = QStringLiteral("- Please enter amount in at least one Box 2 or 5.");
        // Repeats the two demands above as one text, so a change of wording belongs in both
        // places.
        f.NoAmountText = QStringLiteral("- Please enter a valid date in Box 1.\r\n"
                                        "- Please enter amount in at least one Box 2 or 5.");
        f.ChecksMoveFocus = false;
        f.CrossChecks = &CheckDate1099S;
        f.TinKind = TinKindBox::Shown;
        // This entry ties the removal of a return on saving to an empty date box.
        f.RemovedWhenEmptyBox = QStringLiteral("txtDate");
        f.UnquotedBoxes = {QStringLiteral("txtNote1"), QStringLiteral("txtNote2"), QStringLiteral("txtNote3"),
                           QStringLiteral("txtNote4")};
        f.SaveCopies.StreetIntoFirstLine = true;
        f.InstructionSheet = QStringLiteral("i1099s.pdf");
        f.RebuildSummary = RebuildVoided1096;
        // Completion comes last because it receives the form as filled in so far.
        return CompleteReturnForm(f);
    }();
    return form;
}
