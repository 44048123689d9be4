#include "Boxes1098T.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1098T.h"

using namespace BoxRows;

namespace {

// The filer's and student's blocks, captioned as the paper form captions them; the
// student has no second name line.
QList<Box> partyBoxes()
{
    QList<Box> boxes = payerFamily() + recipientFamily(QStringLiteral("R_"), false);
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("FILER'S Federal identification  no. ");
        else if (box.Name == u"txtPayer2")
            box.LeaveRule = EmptiedWhenReading(QStringLiteral("Name 2"));
        else if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("STUDENT'S social security number ");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt.no.)");
        else if (box.Name == u"txt_EE_FName" || box.Name == u"txt_EE_LName")
            box.MaxLength = 20;
    }
    // The service provider: never shown, loaded with the return and written back as it
    // came; only the full clear empties it.
    Box provider = row(QStringLiteral("txtProvider"), QStringLiteral("ServiceProvider"), BoxKind::Text,
                       BoxGroup::Payer, BoxWrite::Insert | BoxWrite::Update, 10);
    provider.KeptHidden = true;
    Box acct = account();
    acct.Caption = QStringLiteral("Service Provider / Acct. No. (See instr.)");
    acct.Points = 8.25;
    return boxes << drawnIn(provider, ScreenFace::ArialNarrow, 6.75) << acct;
}

// The X boxes: bold 8.25 points.
Box xBox(Box box)
{
    box.Bold = true;
    box.Points = 8.25;
    return box;
}

// A mark a click only sets, emptied by Backspace.
Box setMark(const char* name, const char* column, const char* number, const char* caption)
{
    Box b = mark(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                 QString::fromLatin1(caption));
    b.BackspaceClears = true;
    return xBox(b);
}

QList<Box> flagBoxes()
{
    QList<Box> flags = flagsFamily({.SelectOnEntry = false});
    for (Box& flag : flags)
        flag = xBox(flag);
    return flags;
}

QList<Box> returnBoxes()
{
    // Column names and box numbers differ: BOX3, BOX5, BOX6 and BOX7 hold Boxes 4, 6, 7
    // and 10, METHOD2006 Box 3, HALFTIME and GRADUATE Boxes 8 and 9.
    Box box7 = setMark("txtBox6", "BOX6", "7",
                       "Check this box if the amount in box 1 or 2 includes amounts for an academic period "
                       "beginning Jan. - Mar.  2016 ");
    box7.ClickToggles = true;
    // Box 8 comes right after the account number, before Box 1.
    return {setMark("txtDesc1", "HALFTIME", "8", "Check if at least half-time student"),
            amount("txtTuition", "TUITION", "1", "Payments received for qualified tuition & related expenses", true),
            amount("txtRelatedPay", "RELATEDPAY", "2", "Amounts billed for qualified tuition and related expenses",
                   true),
            setMark("txtMethod", "METHOD2006", "3", "Check if you have changed your reporting method for 2015 "),
            amount("txtBox3", "BOX3", "4", "Adjustments made for  a  prior year", true),
            amount("txtGrants", "GRANTS", "5", "Scholarships or grants", true),
            amount("txtBox5", "BOX5", "6", "Adjustments to scholarships or grants to a prior year", true),
            box7,
            setMark("txtDesc2", "GRADUATE", "9", "Check if a graduate student    .   .   .   .  .    ."),
            amount("txtBox7", "BOX7", "10", "Ins. contract reimb./refund", true)};
}

} // namespace

const BoxTable& Boxes1098T()
{
    // The filer's block, the student's city line, the account number and Boxes 7 to 10 in
    // a smaller print than the other captions; the two TINs, the student's name and street
    // in a narrow one.
    static const BoxTable table(QStringLiteral("1098T"),
                                captionedIn(captionedAt(flagBoxes() + partyBoxes() + returnBoxes(), 6,
                                                        {"txtPayer", "txt_EE_CSZ", "txtAcct", "txtBox6", "txtDesc1",
                                                         "txtDesc2", "txtBox7"}),
                                            ScreenFace::ArialNarrow,
                                            {"txtFedID", "txt_EE_SSN", "txt_EE_FName", "txt_EE_Address"}),
                                workFamily(BoxGroup::Payer));
    return table;
}

const ReturnForm& Form1098T()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1098T");
        f.PurgeLabel = QStringLiteral("Clear 1098T");
        f.ShowsSsnMessage = false;
        f.Boxes = &Boxes1098T();
        f.Name2Box.clear();
        // Leaving the student's TIN box tests an SSN; a 10-character TIN draws the SSN-form
        // notice instead of the EIN test.
        f.LeaveTestsEin = false;
        f.EinFormNotice = QStringLiteral("This student's ID should be in SSN format.");
        f.NameList = NameListLayout::ThreeBlanks;
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = &Finished1098T;
        f.FlagReset = PersonFlagReset::EveryUnfinished;
        f.UpdateFindsStoredTin = true;
        f.RequiredFields.Amount = QStringLiteral("- Please enter at least one Box 1, 2, 4, 5, 6 or 10.");
        f.NoAmountText = QStringLiteral("Please enter at least one amount in Box 1, 2, 4, 5, 6 or 10.");
        f.OwnVerify = &Verify1098T;
        f.TinKind = TinKindBox::Hidden;
        f.UnquotedBoxes = {QStringLiteral("txtProvider")};
        f.InstructionSheet = QStringLiteral("i1098e and 1098t.pdf");
        f.CommandTabs = {.Delete = 87, .Print = 86, .New = 89, .Save = 88};
        f.CaptionPoints = 6.75;
        // Arial throughout, the boxes at 9 points but for those its box table draws apart,
        // the buttons at 9 points.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        f.Looks = FrameLooks::Buttons(ScreenFace::Arial, 9);
        // Its load and activation leave the main window's status panel as it was.
        f.ShowsMainStatus = false;
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
