#include "Boxes1098.h"

#include "BoxRows.h"
#include "mod1096.h"

using namespace BoxRows;

namespace {

// The lender's and borrower's blocks, captioned as the paper form captions them.
QList<Box> partyBoxes()
{
    QList<Box> boxes = payerFamily() + recipientFamily();
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("RECIPIENT'S Federal I.D.");
        else if (box.Name == u"txtPayer2")
            box.LeaveRule = EmptiedWhenReading(QStringLiteral("Name 2"));
        else if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("PAYER'S social security number");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt.no.)");
    }
    Box acct = account();
    acct.Caption = QStringLiteral("Account number (see instructions)");
    return boxes << acct;
}

QList<Box> returnBoxes()
{
    // Boxes 1 to 3 count for the finished test and as an entered amount. Box 4 counts for
    // neither and is stored as shown, its separators included. Boxes 4 and 5 are captioned
    // by what they hold: the mortgage insurance premiums of the INSURANCE column, and two
    // lines of other information for the borrower.
    Box insurance = amount(QStringLiteral("txtInsurance"), QStringLiteral("INSURANCE"), QStringLiteral("4"),
                           QStringLiteral("Mortgage insurance premiums"), false);
    insurance.StoresAsShown = true;
    Box line1 = text(QStringLiteral("txtDesc1"), QStringLiteral("DESC1"), QStringLiteral("5"),
                     QStringLiteral("Other information"), BoxKind::Text, 30);
    Box line2 = text(QStringLiteral("txtDesc2"), QStringLiteral("DESC2"), QString(), QString(), BoxKind::Text, 30);
    return {amount(QStringLiteral("txtInterest"), QStringLiteral("INTEREST"), QStringLiteral("1"),
                   QStringLiteral("Mortgage interest received from payer(s) / borrower(s)"), true),
            amount(QStringLiteral("txtPointPaid"), QStringLiteral("POINTPAID"), QStringLiteral("2"),
                   QStringLiteral("Points paid on purchase of principal residence"), true),
            amount(QStringLiteral("txtOverPaid"), QStringLiteral("OVERPAID"), QStringLiteral("3"),
                   QStringLiteral("Refund of overpaid interest"), true),
            insurance, line1, line2};
}

} // namespace

const BoxTable& Boxes1098()
{
    // The return's own save stores the stored form of text; the new return's insert, the
    // recipient's row and the copies keep what the boxes hold.
    // Besides the usual work boxes, the recipient's list line, which no clear empties.
    static const BoxTable table(QStringLiteral("1098"),
                                keptAsTyped(flagsFamily({.SelectOnEntry = false}) + partyBoxes() + returnBoxes(),
                                            BoxWrite::Create),
                                workFamily(BoxGroup::Payer) << work(QStringLiteral("txtNameList"), BoxGroup::Kept));
    return table;
}

const ReturnForm& Form1098()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1098");
        f.PurgeLabel = QStringLiteral("Clear 1098");
        f.TaxCountText = QStringLiteral("This payee has 2 forms.");
        f.ShowsSsnMessage = false;
        f.Boxes = &Boxes1098();
        // A click on CORRECTED shows the correction notice first.
        f.CorrectionNotice = true;
        f.Finished = FinishedRule::LeadingNumber;
        f.TransactionColumn = QStringLiteral("INTEREST");
        f.RequiredFields.Amount = QStringLiteral("- Please enter at least one Box 1, 2 or 3.");
        f.NoAmountText = QStringLiteral("Please enter amount in at least one Box 1, 2 or 3.");
        f.ChecksMoveFocus = false;
        f.TinKind = TinKindBox::Shown;
        f.UnquotedBoxes = {QStringLiteral("txtDesc1"), QStringLiteral("txtDesc2")};
        f.InstructionSheet = QStringLiteral("i1098.pdf");
        f.RebuildSummary = RebuildVoided1096;
        // The square dark red block near the top of the paper layout, above the year.
        f.Face.Blocks = {{"Text1", {}, Inks::DarkRed, {.Below = {"lblFormYear"}}, true}};
        return CompleteReturnForm(f);
    }();
    return form;
}
