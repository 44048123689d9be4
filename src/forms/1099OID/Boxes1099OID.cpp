#include "Boxes1099OID.h"

#include "BoxRows.h"
#include "mod1096.h"

using namespace BoxRows;

namespace {

const QString kPairText = QStringLiteral("Please enter State in Box 10 and Payer's State No. in Box 11.");

// A state line of Boxes 10 to 12: state, the payer's state number, state tax. The code
// is looked up only while a payer or recipient is shown and fills only an empty number;
// the number is neither checked nor trimmed on leaving, and a save never blanks the line.
struct OidStateLine {
    QList<Box> boxes;
    StateLine line;
};

OidStateLine stateLineRows(int n)
{
    const QString i = n == 1 ? QString() : QString::number(n);
    OidStateLine rows;
    Box code = row("txtState" + i, "STATE" + i, BoxKind::StateCode, BoxGroup::Return, BoxWrite::Update, 2);
    code.Guard = LeaveGuard::NameShown;
    code.MarksChange = true;
    Box number = row("txtStateID" + i, "STATEID" + i, BoxKind::StateNumber, BoxGroup::Return, BoxWrite::Update, 15);
    number.MarksChange = true;
    rows.boxes << code << number << amount("txtStateTax" + i, "STATETAX" + i, QString(), QString(), false);
    rows.line.CodeBox = code.Name;
    rows.line.NumberBox = number.Name;
    rows.line.TaxBox = "txtStateTax" + i;
    rows.line.TaxColumn = "STATETAX" + i;
    rows.line.BlankOnSave = false;
    rows.line.PairText = kPairText;
    rows.line.NumberFill = StateNumberFill::WhenEmpty;
    rows.line.TrimNumber = false;
    rows.line.Placeholder = false;
    rows.line.PairCheckOnLeave = false;
    rows.line.UnknownStateText = QStringLiteral("Please select a proper state.");
    return rows;
}

// Boxes 1, 2 and 8 count as an entered amount; Boxes 1, 2, 5, 6 and 8 for the finished test.
Box amountBox(const char* name, const char* column, const char* number, const char* caption, bool finished,
              bool entered)
{
    Box b = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                   QString::fromLatin1(caption), finished);
    b.CountsAsAmount = entered;
    return b;
}

Box description(const char* name, const char* column, const char* number, const char* caption)
{
    return text(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                QString::fromLatin1(caption), BoxKind::Text, 39);
}

} // namespace

const BoxTable& Boxes1099OID()
{
    static const BoxTable table(QStringLiteral("1099OID"), [] {
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + payerFamily() + recipientFamily();
        boxes << account() << mark("txtFATCA", "FATCA", "", "FATCA filing requirement")
              << [] {
                     // Entering the second TIN notice leaves its mark unselected.
                     Box secondTin = mark("txtTIN2", "TIN_2", "", "2nd TIN Not.");
                     secondTin.SelectOnEntry = false;
                     return secondTin;
                 }();
        boxes << amountBox("txtDiscount2000", "ORIGINAL_ISSUE", "1", "Original issue discount for 2015 ", true, true)
              << amountBox("txtInterest", "OTHER_INTEREST", "2", "Other periodic interest", true, true)
              << amountBox("txtPenalty", "PENALTY", "3", "Early withdrawal penalty", false, false)
              << amountBox("txtFedTax", "FEDTAX", "4", "Federal income tax wirhheld ", false, false)
              << amountBox("txtMarket", "MARKET_DISC", "5", "Market discount", true, false)
              << amountBox("txtAcquisition", "ACQUISITION", "6", "Acquisition premium", true, false)
              << description("txtDesc1", "DESC1", "7", "Description")
              << description("txtDesc2", "DESC2", "", "")
              << amountBox("txtTreasury", "DISCOUNT", "8",
                           "Original issue discount on U.S. Treasury obligations", true, true)
              << amountBox("txtExpenses", "EXPENSES", "9", "Investment expenses", false, false);
        boxes << stateLineRows(1).boxes << stateLineRows(2).boxes;
        // Box 7's lines and the state taxes in smaller print, the state numbers narrow.
        boxes = drawnApart(boxes, {"txtDesc1", "txtDesc2"}, std::nullopt, 6.75);
        boxes = drawnApart(boxes, {"txtStateTax", "txtStateTax2"}, std::nullopt, 8.25);
        return drawnApart(boxes, {"txtStateID", "txtStateID2"}, ScreenFace::ArialNarrow, 8.25);
    }(), [] {
        // The payer's hidden city, state and ZIP go with the payer: only the full clear
        // empties them.
        QList<Box> work = workFamily();
        for (Box& box : work) {
            if (box.Name == u"txtCity" || box.Name == u"txtSt" || box.Name == u"txtZip")
                box.Group = BoxGroup::Payer;
        }
        return work;
    }());
    return table;
}

const ReturnForm& Form1099OID()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099OID");
        f.PurgeLabel = QStringLiteral("Clear 1099OID");
        f.TinKind = TinKindBox::Hidden;
        f.Boxes = &Boxes1099OID();
        f.ScreenUnquotedBoxes = {QStringLiteral("txtDesc1"), QStringLiteral("txtDesc2")};
        f.Lines.States = {stateLineRows(1).line, stateLineRows(2).line};
        f.Finished = FinishedRule::LeadingNumber;
        f.TransactionColumn = QStringLiteral("ORIGINAL_ISSUE");
        f.RequiredFields.Recipient[2] = QStringLiteral("- Recipient address is required.");
        f.RequiredFields.Amount = QStringLiteral("- Please enter at least one amount in Box 1, 2 and 8.");
        f.NoAmountText = QStringLiteral("Please enter at least one amount in Box 1, 2 and 8.");
        f.ChecksMoveFocus = false;
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.InstructionSheet = QStringLiteral("i1099int.pdf");
        // Its boxes in Arial 9, but for those its box table draws apart; the year at 24
        // points.
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        // Its rules red, its year in the captions' dark red.
        f.Face.Grid = Inks::Red;
        f.Face.Inks = {{"lblFormYear", Inks::DarkRed}};
        f.Face.Looks = {FrameLooks::Year(24)};
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
