#include "Boxes1099G.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1099G.h"

using namespace BoxRows;

namespace {

// The payer's and recipient's blocks as the paper form captions them. The screen has no
// box for the payer's second name line.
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

// An amount of boxes 1 to 11: `finished` counts for the finished test, `entered` as an
// entered amount.
Box accountBox()
{
    Box acct = account();
    acct.Caption = QStringLiteral("Account number (see instructions)");
    return acct;
}

Box amountBox(const char* name, const char* column, const char* number, const char* caption, bool finished,
              bool entered)
{
    Box b = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                   QString::fromLatin1(caption), finished);
    b.CountsAsAmount = entered;
    return b;
}

// A state line of boxes 10a, 10b and 11: state, the payer's state number, state tax. Any
// state is taken and brings the payer's number for it; there is no pair check, the number
// is kept as typed, and a save never blanks the line. State and number are stored as the
// amounts are, without commas.
struct StateLineRows1099G {
    QList<Box> boxes;
    StateLine line;
};

StateLineRows1099G stateLineRows(int n)
{
    const bool first = n == 1;
    const QString i = first ? QString() : QString::number(n);
    StateLineRows1099G rows;
    Box code = row("txtState" + i, "STATE" + i, BoxKind::StateCode, BoxGroup::Return, BoxWrite::Update, 2);
    Box number = row("txtStateID" + i, first ? QStringLiteral("STATE_ID") : QStringLiteral("STATEID2"),
                     BoxKind::StateNumber, BoxGroup::Return, BoxWrite::Update, 15);
    for (Box* box : {&code, &number}) {
        box->MarksChange = true;
        box->StoresAsAmount = true;
    }
    const QString taxColumn = first ? QStringLiteral("STATE_TAX") : QStringLiteral("STATETAX2");
    Box tax = amount("txtStateTax" + i, taxColumn, QString(), QString(), false);
    if (first) {
        code.Number = QStringLiteral("10a");
        code.Caption = QStringLiteral("State");
        number.Number = QStringLiteral("10b");
        number.Caption = QStringLiteral("State ID no.");
        tax.Number = QStringLiteral("11");
        tax.Caption = QStringLiteral("State income tax withheld");
    }
    rows.boxes << code << number << tax;
    rows.line.CodeBox = code.Name;
    rows.line.NumberBox = number.Name;
    rows.line.TaxBox = tax.Name;
    rows.line.TaxColumn = taxColumn;
    rows.line.BlankedColumns = {code.Column, number.Column};
    rows.line.BlankOnSave = false;
    rows.line.NumberFill = StateNumberFill::Replace;
    rows.line.TrimNumber = false;
    rows.line.Placeholder = false;
    rows.line.PairCheckOnLeave = false;
    rows.line.PairCheckOnSave = false;
    rows.line.CodeChecked = false;
    return rows;
}

} // namespace

const BoxTable& Boxes1099G()
{
    static const BoxTable table(QStringLiteral("1099G"), [] {
        QList<Box> boxes = flagsFamily({.TabStop = true, .SelectOnEntry = false}) + partyBoxes();
        Box year = text("txtBox2", "BOX2AMT", "3", "Box 2  amount is for  tax year", BoxKind::Year, 4);
        boxes << accountBox() << amountBox("txtUnemployment", "UNEMPLOY", "1", "Unemployment compensation", true, true)
              << amountBox("txtLocalTax", "LOCALTAX", "2", "State or local income tax refunds, credits, or offsets ",
                           true, true)
              << year << amountBox("txtFedTax", "FEDTAX", "4", "Federal income tax withheld", false, false)
              << amountBox("txtATAA", "ATAA", "5", "RTAA payments", false, true)
              << amountBox("txtGrants", "GRANTS", "6", "Taxable grants", true, true)
              << amountBox("txtAgriculture", "AGRICULTURE", "7", "Agriculture payments", true, true)
              << [] {
                     // Entering the box leaves its text unselected.
                     Box check = mark("txtChkBox", "CHKBOX", "8", "Check if box 2 is trade or business  income");
                     check.SelectOnEntry = false;
                     return check;
                 }()
              << amountBox("txtMarket", "MARKETGAIN", "9", "Market gain", false, true);
        boxes << stateLineRows(1).boxes << stateLineRows(2).boxes;
        // The state numbers narrow.
        return keptAsTyped(drawnApart(boxes, {"txtStateID", "txtStateID2"}, ScreenFace::ArialNarrow, 0));
    }(), [] {
        QList<Box> work;
        for (const Box& box : workFamily(BoxGroup::Payer)) {
            if (box.Name != u"txtTransIndex")
                work << box;
        }
        return work;
    }());
    return table;
}

const ReturnForm& Form1099G()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099G");
        f.Boxes = &Boxes1099G();
        f.PurgeLabel = QStringLiteral("Clear 1098");
        f.Lines.States = {stateLineRows(1).line, stateLineRows(2).line};
        // No box shows the payer's second name line: the save neither writes nor copies it.
        f.PayerName2Box.clear();
        f.TinKind = TinKindBox::Clickable;
        f.Finished = FinishedRule::LeadingNumber;
        f.FlagReset = PersonFlagReset::EveryUnfinished;
        f.RequiredFields.Recipient[2] = QStringLiteral("- Recipient address is required.");
        f.RequiredFields.Amount = QStringLiteral("- Please enter at least one amount.");
        f.ChecksMoveFocus = false;
        f.CrossChecks = &CrossChecks1099G;
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.NameList = NameListLayout::ThreeBlanks;
        f.NoticeStays = true;
        f.InstructionSheet = QStringLiteral("i1099g.pdf");
        // Arial throughout.
        f.CaptionFace = ScreenFace::Arial;
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
