#include "Boxes1099MSA.h"

#include "BoxRows.h"
#include "mod1096.h"

using namespace BoxRows;

namespace {

// The trustee's (payer's) and recipient's blocks as the paper form captions them. The
// screen has no box for the payer's second name line.
QList<Box> partyBoxes()
{
    QList<Box> boxes;
    for (Box& box : payerFamily()) {
        if (box.Name == u"txtPayer2")
            continue;
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("PAYER'S federal identification no. ");
        boxes << box;
    }
    for (Box& box : recipientFamily()) {
        if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("RECIPIENT'S identification no. ");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt.no.)");
        boxes << box;
    }
    return boxes;
}

// A tick of box 5: a click marks it alone, a typed X marks it beside the others.
Box accountType(const char* name, const char* column, const char* number, const char* caption)
{
    Box b = mark(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                 QString::fromLatin1(caption));
    b.Kind = BoxKind::ExclusiveMark;
    b.SelectOnEntry = false;
    return bold(b);
}

} // namespace

const BoxTable& Boxes1099MSA()
{
    static const BoxTable table(QStringLiteral("1099MSA"), [] {
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + partyBoxes();
        Box acct = account();
        acct.Caption = QStringLiteral("Account number (see instructions)");
        // Box 3: picked from the list; entering it opens nothing. A change of the code
        // shown marks an edit (a clear of the return too); a pick marks through its
        // hidden copy, so the code already copied picked again is no edit.
        Box code = row(QStringLiteral("cboCode"), QStringLiteral("CODE"), BoxKind::CodeList, BoxGroup::Return,
                       BoxWrite::Update);
        code.MarksChange = true;
        code.PickMarks = false;
        code.Number = QStringLiteral("3");
        code.Caption = QStringLiteral("Distribution code");
        code.Codes = {QString(), "1", "2", "3", "4", "5", "6"};
        boxes << acct
              << amount(QStringLiteral("txtDistribution"), QStringLiteral("DISTRIBUTION"), QStringLiteral("1"),
                        QStringLiteral("Gross distribution"), true)
              << amount(QStringLiteral("txtExcess"), QStringLiteral("EXCESS_EARN"), QStringLiteral("2"),
                        QStringLiteral("Earnings on excess cont."), false)
              << code
              << amount(QStringLiteral("txtFMV"), QStringLiteral("FMV"), QStringLiteral("4"),
                        QStringLiteral("FMV on date of death"), false)
              << accountType("txtHSA", "HSA", "5", "HSA") << accountType("txtArcher", "ArcherMSA", "", "Archer MSA")
              << accountType("txtChoice", "MSACHOICE", "", "MA MSA");
        return boxes;
    }(), [] {
        // The code picked in box 3, copied and never stored; no clear empties it.
        QList<Box> screenBoxes = workFamily(BoxGroup::Payer);
        screenBoxes << work(QStringLiteral("txtCode"), BoxGroup::Kept, 1);
        return screenBoxes;
    }());
    return table;
}

const ReturnForm& Form1099MSA()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099MSA");
        f.Boxes = &Boxes1099MSA();
        f.PurgeLabel = QStringLiteral("Clear 1098");
        ExclusiveMarks box5{{QStringLiteral("txtHSA"), QStringLiteral("txtArcher"), QStringLiteral("txtChoice")}};
        box5.TypingExclusive = false;
        f.Lines.ExclusiveMarkGroups = {box5};
        // No box shows the payer's second name line: the save neither writes nor copies it.
        f.PayerName2Box.clear();
        f.TinKind = TinKindBox::Clickable;
        f.Finished = FinishedRule::LeadingNumber;
        f.TransactionColumn = QStringLiteral("DISTRIBUTION");
        f.RequiredFields.Recipient[2] = QStringLiteral("- Recipient address is required.");
        f.RequiredFields.Amount = QStringLiteral("- Please enter an amount in Box 1.");
        f.NoAmountText = QStringLiteral("Please enter an amount in Box 1.");
        f.ChecksMoveFocus = false;
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.NoticeStays = true;
        f.InstructionSheet = QStringLiteral("i1099sa and 5498sa.pdf");
        // The link is blue bold text.
        f.Face.Looks = {FrameLooks::BoldLink()};
        // The three dark red blocks of the paper layout, above the year.
        for (const char* block : {"Text1", "Text2", "Text5"})
            f.Face.Blocks << PaperBlock{QString::fromLatin1(block), {}, Inks::DarkRed, {.Below = {"lblFormYear"}}, true};
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
