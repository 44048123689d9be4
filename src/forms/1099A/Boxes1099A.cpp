/*
 * Describes Form 1099-A to the shared entry screen and save code as two objects, each built once
 * on first use. Boxes1099A lists the boxes with their columns, captions and entry behaviour;
 * Form1099A points to that table and adds the messages, tests and rules of the form. The two are
 * linked by box names written as strings, so renaming a box means changing it in both, and in the
 * screen's own name list.
 */
#include "Boxes1099A.h"

#include "BoxRows.h"
#include "DateText.h"
#include "ReturnChecks.h"
#include "mod1096.h"
#include "mod1099A.h"

using namespace BoxRows;

namespace {

// The lender's and borrower's blocks, captioned as the paper form captions them.
QList<Box> partyBoxes()
{
    // The edits below go to this list's own copy of the shared boxes, so other forms keep their
    // captions. Boxes are found by name, and one that matches no branch stays as the family
    // supplies it.
    QList<Box> boxes = payerFamily();
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID") {
            box.Caption = QStringLiteral("LENDER'S Federal identification no. ");
            // Entering the lender's TIN leaves its text unselected.
            box.SelectOnEntry = false;
        }
        else if (box.Name == u"txtPayer2")
            box.Prompt = QStringLiteral("Name 2");
    }
    QList<Box> borrower = recipientFamily();
    for (Box& box : borrower) {
        if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("BORROWER'S identification number ");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt. no.)");
        else if (box.Name == u"txt_EE_CSZ")
            box.Caption = QStringLiteral("City or town, state or province, country, and ZIP or foreign postal code ");
    }
    // Lender before borrower, because position in the list is the tab order.
    return boxes + borrower;
}

Box description(int line, bool selectOnEntry)
{
    const QString n = QString::number(line);
    Box box = text("txtDesc" + n, "DESC" + n, line == 1 ? QStringLiteral("6") : QString(),
                   line == 1 ? QStringLiteral("Description of property") : QString(), BoxKind::Text, 30);
    box.SelectOnEntry = selectOnEntry;
    return box;
}

} // namespace

const BoxTable& Boxes1099A()
{
    // A local static, filled by the lambda at the first call and kept until the program ends, so
    // Form1099A can hold its address. The code that builds the table must not call Form1099A,
    // whose own construction calls this function.
    static const BoxTable table(QStringLiteral("1099A"), [] {
        QList<Box> boxes = flagsFamily({.TabStop = true, .SelectOnEntry = false}) + partyBoxes();
        Box date = text("txtDate", "DATE_ACQUISITION", "1",
                        "Date of lender's acquisition or knowledge of abandonment ", BoxKind::Date);
        date.DateInvalidText = QStringLiteral("Please enter a valid date in Box 1 - XX/XX/XXXX.");
        date.DateLateText = QStringLiteral("The year cannot be greater than current year.");
        date.DateEarlyInformation = true;
        date.Guard = LeaveGuard::NavigatorPayer;
        date.WrittenAsDate = true;
        Box balance = amount("txtBalance", "BALANCE", "2", "Balance of principal outstanding", true);
        balance.CopiesWorkingIndex = true;
        Box market = amount("txtMarket", "MARKET", "4", "Fair market value of property", true);
        market.CopiesWorkingIndex = true;
        // Box 5 and its hidden partner: the screen only ever marks the first, and empties
        // the partner, which it never loads, so a save writes it empty.
        Box liable = mark("txtYesChk", "YESCHK", "5",
                          "Check here if the borrower was personally liable for repayment of the debt");
        // Replaces the kind that mark() set. The box also has to be named in Form1099A's
        // ExclusiveMarkGroups, together with its partner.
        liable.Kind = BoxKind::ExclusiveMark;
        liable.SelectOnEntry = false;
        Box notLiable = mark("txtNoChk", "NOCHK", "5", QString(), false);
        notLiable.Kind = BoxKind::ExclusiveMark;
        notLiable.KeptHidden = true;
        notLiable.NeverLoaded = true;
        // The order here sets the tab order: boxes 1, 2 and 4, the marks of box 5, the three lines
        // of box 6, and the account number last.
        boxes << date << balance << market << liable << notLiable << description(1, true) << description(2, false)
              << description(3, false) << [] {
                     Box acct = account();
                     acct.Caption = QStringLiteral("Account number  (see instructions)");
                     return acct;
                 }();
        return boxes;
    }(), workFamily(BoxGroup::Payer));
    return table;
}

const ReturnForm& Form1099A()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099A");
        f.PurgeLabel = QStringLiteral("Clear 1098");
        f.TaxCountText = QStringLiteral("This payee has 2 forms.");
        f.TinKind = TinKindBox::Clickable;
        // Builds the box table first if nothing has asked for it yet.
        f.Boxes = &Boxes1099A();
        // One group of two names, which must match those of the two box 5 marks in the table.
        f.Lines.ExclusiveMarkGroups = {{{QStringLiteral("txtYesChk"), QStringLiteral("txtNoChk")}}};
        f.Finished = FinishedRule::Predicate;
        // A readable date in Box 1 or a corrected mark of exactly "X" finishes the return. A
        // balance of 1000.00 with no date does not, and neither does date text that ReadDate
        // cannot turn into a date.
        f.FinishedTest = [](const ReturnValues& values) {
            return ReadDate(values.text(QStringLiteral("txtDate"))).has_value()
                   || values.text(QStringLiteral("txtCorrected")) == u"X";
        };
        // The same column that box 2, txtBalance, is bound to in the table; the two strings have
        // to change together.
        f.TransactionColumn = QStringLiteral("BALANCE");
        f.RequiredFields.Payer = {QStringLiteral("- Lender name is required."),
                                  QStringLiteral("- Lender address 1 is required."),
                                  QStringLiteral("- Lender city is required."),
                                  QStringLiteral("- Lender State is required."),
                                  QStringLiteral("- Lender ZIP is required."),
                                  QStringLiteral("- Lender phone is required."),
                                  QStringLiteral("- Lender Federal identification number is required.")};
        f.RequiredFields.Recipient = {QStringLiteral("- Borrower identification number is required."),
                                      QStringLiteral("- Borrower name is required."),
                                      QStringLiteral("- Borrower address is required."),
                                      QStringLiteral("- Borrower city is required."),
                                      QStringLiteral("- Borrower State is required."),
                                      QStringLiteral("- Borrower ZIP is required.")};
        f.RequiredFields.Amount = QStringLiteral("- Please enter an amount in Box 2 and/or 4.");
        f.AmountEnteredTest = &HasData1099A;
        f.NoAmountText = QString::fromLatin1(kNoAmountText1099A);
        f.ChecksMoveFocus = false;
        f.CrossChecks = &CrossChecks1099A;
        // Reads both names as they stand at this point. Nothing above sets them, so they are
        // ReturnForm's defaults; a form-specific name would have to be assigned before this line.
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.RemovedWhenEmptyBox = QStringLiteral("txtDate");
        f.UnquotedBoxes = {QStringLiteral("txtDesc1"), QStringLiteral("txtDesc2"), QStringLiteral("txtDesc3")};
        f.NoticeStays = true;
        f.InstructionSheet = QStringLiteral("i1099a and 1099c.pdf");
        f.RebuildSummary = RebuildVoided1096;
        // Comes last so that CompleteReturnForm receives the form with every setting above already
        // in place.
        return CompleteReturnForm(f);
    }();
    return form;
}
