#include "Boxes1099INT.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1099INT.h"

using namespace BoxRows;

namespace {

// Boxes 15 (state), 16 (the payer's state number) and 17 (state tax) of one state line,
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
    code.Number = QStringLiteral("15");
    code.Caption = QStringLiteral("State");
    number.Number = QStringLiteral("16");
    number.Caption = QStringLiteral("State identification no.");
    tax.Number = QStringLiteral("17");
    tax.Caption = QStringLiteral("State tax withheld");
    made.boxes = {code, number, tax};
    for (Box& box : made.boxes)
        box.Guard = LeaveGuard::NameShown;

    StateLine& line = made.line;
    line.PairText = QStringLiteral("Please enter State in Box 15 and Payer's State No. in Box 16.");
    line.NumberFill = StateNumberFill::WhenEmpty;
    line.Placeholder = n == 1;
    line.TrimNumber = n == 1;
    line.SecondLineNotice = n == 2;
    line.BlankOnSave = false;
    return made;
}

// An amount box: `finished` counts for the finished test, `entered` as an entered amount
// in the check before saving.
Box amountBox(const char* name, const char* column, const char* number, const char* caption, bool finished,
              bool entered)
{
    Box box = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                     QString::fromLatin1(caption), finished);
    box.CountsAsAmount = entered;
    return box;
}

} // namespace

const BoxTable& Boxes1099INT()
{
    static const BoxTable table(QStringLiteral("1099INT"), [] {
        QList<Box> boxes = flagsFamily({.TabStop = true}) + payerFamily() + recipientFamily();
        for (Box& box : boxes) {
            if (box.Name == u"txt_EE_Address")
                box.Caption = QStringLiteral("Street address (including apt. no.)");
        }
        // The return's clear empties the account number too.
        Box acct = account();
        acct.Group = BoxGroup::Return;
        acct.Caption = QStringLiteral("Account number (see instructions)");
        // The RTN and the CUSIP take digits from the keyboard, and a pasted text as it
        // stands; leaving the RTN drops its points.
        Box rtn = text("txtRTN", "P_RTN", "", "Payer's RTN (optional)", BoxKind::Digits, 14);
        rtn.TakesPastedText = true;
        rtn.LeaveRule = [](const QString& text) { return QString(text).remove(u'.'); };
        Box cusip = text("txtCUSIP", "CUSIP", "14", "Tax-exempt and tax credit bond CUSIP no.", BoxKind::Digits, 13);
        cusip.TakesPastedText = true;
        boxes << acct << bold(mark("txtFATCA", "FATCA", "", "FATCA filing requirement"))
              << bold(mark("txtTIN", "TIN_2", "", "2nd TIN not.")) << rtn;
        boxes << amountBox("txtInterest", "INTEREST", "1", "Interest income", true, true)
              << amountBox("txtPenalty", "PENALTY", "2", "Early withdrawal penalty", false, false)
              << amountBox("txtIntBond", "INT_BOND", "3", "Interest on U.S. Savings Bonds and Treas. obligations",
                           true, false)
              << amountBox("txtFedTax", "FEDTX_WH", "4", "Federal income tax withheld", false, false)
              << amountBox("txtExpenses", "EXPENSES", "5", "Investment expenses", false, false)
              << amountBox("txtForeign", "FORG_TXPD", "6", "Foreign tax paid", true, false)
              << text("txtPossession", "POSSESSION", "7", "Foreign country or U.S. possession", BoxKind::UpperText, 16)
              << amountBox("txtExempt", "TAX_EXEMPT_INT", "8", "Tax-exempt interest", true, true)
              << amountBox("txtPrivateBond", "PRIVATE_BOND", "9", "Specified priv. activity bond interest", true, true)
              << amountBox("txtMarket", "MARKET_DISC", "10", "Market discount", true, true)
              << amountBox("txtBond", "BOND_PREM", "11", "Bond premium", true, true)
              << amountBox("txtBondExempt", "TAX_EXEMPT_BOND", "13", "Bond premium on tax-exempt bond", true, true)
              << cusip;
        boxes << stateLineRows(1).boxes << stateLineRows(2).boxes;
        // The marks, box 7 and the state numbers and taxes in the paper form's smaller
        // print, the state numbers narrow.
        boxes = drawnApart(boxes, {"txtVoid", "txtCorrected", "txtFATCA", "txtTIN", "txtPossession", "txtStateTax",
                                   "txtStateTax2"},
                           std::nullopt, 8.25);
        return drawnApart(boxes, {"txtStateID", "txtStateID2"}, ScreenFace::ArialNarrow, 8.25);
    }(), workFamily());
    return table;
}

const ReturnForm& Form1099INT()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099INT");
        f.PurgeLabel = QStringLiteral("Clear 1099");
        // The recipient clear empties the return's boxes before the TIN, the account
        // number, the FATCA and second-TIN marks after it.
        f.RecipientClearEmptiesFirst = {BoxGroup::Return};
        f.ReturnBoxesClearedAfterTin = {QStringLiteral("txtAcct"), QStringLiteral("txtFATCA"), QStringLiteral("txtTIN"),
                                        QStringLiteral("txtTransIndex")};
        f.Boxes = &Boxes1099INT();
        // A click on CORRECTED shows the correction notice first.
        f.CorrectionNotice = true;
        f.Lines.States = {stateLineRows(1).line, stateLineRows(2).line};
        f.TinKind = TinKindBox::Shown;
        f.TransactionColumn = QStringLiteral("INTEREST");
        f.NoAmountText = QStringLiteral("Please enter at least one Amount.");
        f.ChecksMoveFocus = false;
        f.CrossChecks = &CrossChecks1099INT;
        f.InstructionSheet = QStringLiteral("i1099int.pdf");
        // Arial throughout, the boxes at 9 points but for those the box table draws apart;
        // the year at 24 points, and the link blue bold text.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        f.Face.Inks = {{"lblFormYear", Inks::DarkRed}, {"chkSSN", Inks::DarkRed}};
        f.Face.Looks = {FrameLooks::Year(24), FrameLooks::BoldLink()};
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
