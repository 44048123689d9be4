#include "Boxes5498MSA.h"

#include "BoxRows.h"
#include "mod1096.h"

using namespace BoxRows;

namespace {

// Boxes 1 to 5 count as an entered amount; all but Box 4 count for the finished test.
Box amountBox(const char* name, const char* column, const char* number, const char* caption, bool finished)
{
    Box b = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                   QString::fromLatin1(caption), true);
    b.CountsForFinished = finished;
    return b;
}

Box accountType(const char* name, const char* column, const char* number, const char* caption)
{
    Box b = mark(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                 QString::fromLatin1(caption));
    b.Kind = BoxKind::ExclusiveMark;
    // Entering a line leaves its mark unselected.
    b.SelectOnEntry = false;
    return b;
}

// A description line: kept in the return and never shown.
Box description(const char* name, const char* column)
{
    Box b = text(QString::fromLatin1(name), QString::fromLatin1(column), QString(), QString());
    b.MarksChange = false;
    b.KeptHidden = true;
    return b;
}

QList<Box> workBoxes()
{
    // No transaction list; the payer's hidden city, state and ZIP go with the payer.
    QList<Box> boxes;
    for (Box box : workFamily(BoxGroup::Payer)) {
        if (box.Name != u"txtTransIndex")
            boxes << box;
    }
    return boxes;
}

} // namespace

const BoxTable& Boxes5498MSA()
{
    static const BoxTable table(QStringLiteral("5498MSA"), [] {
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + payerFamily() + recipientFamily(QStringLiteral("R_"), false);
        for (Box& box : boxes) {
            if (box.Name == u"txtFedID")
                box.Caption = QStringLiteral("TRUSTEE'S Federal identification no. ");
            else if (box.Name == u"txt_EE_SSN")
                box.Caption = QStringLiteral("PARTICIPANT'S soc. sec. no.");
            else if (box.Name == u"txt_EE_Address")
                box.Caption = QStringLiteral("Street address (including apt.no.)");
        }
        Box acct = account();
        acct.Caption = QStringLiteral("Account number (see instructions)");
        boxes << acct
              << amountBox("txtMSA", "MSA_CONTRI", "1",
                           "Employee or self-employed person's Archer MSA contributions made in 2015 and 2016 "
                           "for 2015 ",
                           true)
              << amountBox("txt2000", "TOTAL_2000", "2", "Total contributions made in 2015 ", true)
              << amountBox("txt2001", "TOTAL_2001", "3",
                           "Total HSA or Archer MSA contributions made in 2016 for 2015 ", true)
              << amountBox("txtRollover", "ROLLOVER", "4", "Rollover contributions", false)
              << amountBox("txtMarket", "MARKET", "5", "Fair market value of HSA, Archer MSA, or MA MSA", true)
              << accountType("txtHSA", "HSA", "6", "HSA") << accountType("txtArcher", "ArcherMSA", "", "Archer MSA")
              << accountType("txtChoice", "MSACHOICE", "", "MA MSA") << description("txtDesc1", "DESC1")
              << description("txtDesc2", "DESC2");
        // The marks bold at 8.25 points.
        boxes = drawnApart(boxes, {"txtVoid", "txtCorrected", "txtHSA", "txtArcher", "txtChoice"}, std::nullopt, 8.25,
                           true);
        // The trustee's block, the two TINs, the city line and Box 1 in a smaller print
        // than the other captions.
        return captionedAt(boxes, 6, {"txtPayer", "txtFedID", "txt_EE_SSN", "txt_EE_CSZ", "txtMSA"});
    }(), workBoxes());
    return table;
}

const ReturnForm& Form5498MSA()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("5498MSA");
        f.PurgeLabel = QStringLiteral("Clear 1098");
        f.TinKind = TinKindBox::Tickable;
        f.ShowsSsnMessage = false;
        f.Boxes = &Boxes5498MSA();
        f.Name2Box.clear();
        ExclusiveMarks accountTypes;
        accountTypes.Boxes = {QStringLiteral("txtHSA"), QStringLiteral("txtArcher"), QStringLiteral("txtChoice")};
        accountTypes.TypingExclusive = false;
        f.Lines.ExclusiveMarkGroups = {accountTypes};
        f.Finished = FinishedRule::LeadingNumber;
        f.FlagReset = PersonFlagReset::EveryUnfinished;
        f.UpdateFindsStoredTin = true;
        f.NameList = NameListLayout::ThreeBlanks;
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.UnquotedBoxes = {QStringLiteral("txtDesc1"), QStringLiteral("txtDesc2")};
        f.RequiredFields.Recipient[2] = QStringLiteral("- Recipient address is required.");
        f.RequiredFields.Amount = QStringLiteral("- Please enter an amount in Box 1.");
        f.NoAmountText = QStringLiteral("Please enter an amount in Box 1.");
        f.ChecksMoveFocus = false;
        f.AppliedForPasses = false;
        f.NoticeStays = true;
        f.InstructionSheet = QStringLiteral("i1099sa and 5498sa.pdf");
        f.CaptionPoints = 6.75;
        // Arial throughout, the boxes at 9 points but for those its box table draws apart;
        // the year at 24 points.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        f.Looks = {FrameLooks::Year(24)};
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
