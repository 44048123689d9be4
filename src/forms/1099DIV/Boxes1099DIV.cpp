#include "Boxes1099DIV.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1099DIV.h"

using namespace BoxRows;

namespace {

// Boxes 12 (state), 13 (the payer's state number) and 14 (state tax) of one state line,
// in that tab order. Only the update writes them; they are checked only while a payer or
// a recipient is shown; a state's number fills only an empty box.
StateLineRows stateLineRows(int n)
{
    const QString i = n == 1 ? QString() : QString::number(n);
    StateLineRows made = stateLine(n, "txtStateTax" + i, "txtState" + i, "txtStateID" + i, QString(),
                                   "STATETAX" + i, "STATE" + i, "STATEID" + i, QString(),
                                   QStringList{QStringLiteral("STATE") + i, QStringLiteral("STATEID") + i}, false);
    Box tax = made.boxes.at(0);
    Box code = made.boxes.at(1);
    Box number = made.boxes.at(2);
    code.Writes = number.Writes = BoxWrite::Update;
    code.Number = QStringLiteral("12");
    code.Caption = QStringLiteral("State");
    number.Number = QStringLiteral("13");
    number.Caption = QStringLiteral("State ID no.");
    tax.Number = QStringLiteral("14");
    tax.Caption = QStringLiteral("State tax withheld");
    made.boxes = {code, number, tax};
    for (Box& box : made.boxes)
        box.Guard = LeaveGuard::NameShown;

    StateLine& line = made.line;
    line.PairText = QStringLiteral("Please enter State in Box 12 and Payer's State No. in Box 13.");
    if (n == 1)
        line.LeavePairText = QStringLiteral("Please enter State in Box 12 and enter Payer's State No. in Box 13.");
    line.NumberFill = StateNumberFill::WhenEmpty;
    line.Placeholder = n == 1;
    line.TrimNumber = n == 1;
    line.SecondLineNotice = n == 2;
    line.BlankOnSave = false;
    return made;
}

void setCaption(QList<Box>& boxes, const QString& name, const QString& caption)
{
    for (Box& box : boxes) {
        if (box.Name == name)
            box.Caption = caption;
    }
}

} // namespace

const BoxTable& Boxes1099DIV()
{
    static const BoxTable table(QStringLiteral("1099DIV"), [] {
        QList<Box> boxes = flagsFamily() + payerFamily() + recipientFamily();
        setCaption(boxes, QStringLiteral("txtFedID"), QStringLiteral("PAYER'S Federal identification number"));
        setCaption(boxes, QStringLiteral("txt_EE_SSN"), QStringLiteral("RECIPIENT'S  identification  number"));
        setCaption(boxes, QStringLiteral("txt_EE_Address"), QStringLiteral("Street address  (including  apt.  no.)"));
        Box acct = account();
        acct.Caption = QStringLiteral("Account number (see instructions)");
        boxes << acct << bold(mark("txtFATCA", "FATCA", "", "FATCA filing requirement"))
              << bold(mark("txtTIN", "TIN_2", "", "2nd TIN not."));
        // Box 5 is an amount the check before saving counts, but not the finished test.
        Box expenses = amount("txtExpenses", "EXPENSES", "5", "Investment  expenses", false);
        expenses.CountsAsAmount = true;
        boxes << amount("txtDividends", "ORD_DIV", "1a", "Total ordinary dividends", true)
              << amount("txtQualifiedDiv", "QUA_DIV", "1b", "Qualified dividends", true)
              << amount("txtTotalGain", "CAP_GAIN", "2a", "Total capital gain distr.", true)
              << amount("txt1250Gain", "UNS_12GN", "2b", "Unrecap. sec. 1250 gain", false)
              << amount("txt1202Gain", "SECT_12GN", "2c", "Section 1202 gain", false)
              << amount("txt28Percent", "GAIN_28RT", "2d", "Collectibles (28%) gain", false)
              << amount("txtNonDist", "NONTX_DST", "3", "Nondividend  distributions", true)
              << amount("txtFedTax", "FEDTX_WH", "4", "Federal income tax withheld", false) << expenses
              << amount("txtForeign", "FORG_TXPD", "6", "Foreign tax paid", true)
              << text("txtPossession", "FORUS_POS", "7", "Foreign country or U.S. possession", BoxKind::UpperText, 16)
              << amount("txtLiquidation", "CASH", "8", "Cash liquidation distributions", true)
              << amount("txtNonLiquidation", "NONCASH", "9", "Noncash liquidation distributions", true)
              << amount("txtExempt_INT", "EXEMPT_INT", "10", "Exempt-interest dividends", true)
              << amount("txtBond_INT", "BOND_INT", "11", "Specified private activity bond interest dividends", true);
        boxes << stateLineRows(1).boxes << stateLineRows(2).boxes;
        return boxes;
    }(), [] {
        // The payer's city pieces stay with the payer when another recipient is begun.
        QList<Box> work = workFamily();
        for (Box& box : work) {
            if (box.Name == u"txtCity" || box.Name == u"txtSt" || box.Name == u"txtZip")
                box.Group = BoxGroup::Payer;
        }
        return work;
    }());
    return table;
}

const ReturnForm& Form1099DIV()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099DIV");
        f.PurgeLabel = QStringLiteral("Clear 1099");
        // The recipient clear empties the return's boxes before the TIN, the account
        // number, the FATCA and second-TIN marks after it.
        f.RecipientClearEmptiesFirst = {BoxGroup::Return};
        f.ReturnBoxesClearedAfterTin = {QStringLiteral("txtAcct"), QStringLiteral("txtFATCA"), QStringLiteral("txtTIN"),
                                        QStringLiteral("txtTransIndex")};
        f.Boxes = &Boxes1099DIV();
        // A click on CORRECTED shows the correction notice first.
        f.CorrectionNotice = true;
        f.Lines.States = {stateLineRows(1).line, stateLineRows(2).line};
        f.TinKind = TinKindBox::Shown;
        f.TransactionColumn = QStringLiteral("ORD_DIV");
        f.CorrectedCountsAsAmount = false;
        f.ChecksMoveFocus = false;
        f.CrossChecks = &CrossChecks1099DIV;
        f.UnquotedBoxes = {QStringLiteral("txtPossession")};
        f.InstructionSheet = QStringLiteral("i1099div.pdf");
        f.RebuildSummary = RebuildVoided1096;
        // Its year in the captions' dark red.
        f.Face.Inks = {{"lblFormYear", Inks::DarkRed}};
        // The two dark red blocks that shade the empty areas of the paper layout: beside
        // Box 5 under Box 3, and under the account number beside Boxes 8 to 11.
        f.Face.Blocks = {{"Text1", {}, Inks::DarkRed,
                          {.Above = {"txtNonDist"}, .Below = {"txtForeign"}, .Right = {"txtExpenses"}}},
                         {"Text2", {}, Inks::DarkRed,
                          {.Above = {"txtAcct"}, .Right = {"txtLiquidation", "txtExempt_INT"}}}};
        return CompleteReturnForm(f);
    }();
    return form;
}
