/*
 * Describes Form 1099-PATR as data for the shared screen and record code: a table of boxes bound
 * to columns, and a ReturnForm with the rules and looks that apply to them. Each is a
 * function-local static, built on the first call and handed out by const reference afterwards. The
 * form keeps a pointer to the table, so building the form builds the table too. Box names are the
 * link between the two and the screen class, so a renamed box must change in all three.
 */
#include "Boxes1099PATR.h"

#include "BoxRows.h"
#include "mod1096.h"

using namespace BoxRows;

namespace {

// Boxes 1, 2, 3 and 5 count for the finished test and as an entered amount; the other
// six amounts count for neither.
Box amountBox(const char* name, const char* column, const char* number, const char* caption, bool counts)
{
    return amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                  QString::fromLatin1(caption), counts);
}

// The list runs from the second TIN mark through Boxes 1 to 10, with the Box 10 description last,
// right after its amount. The final flag of each amount row must agree with the messages in
// Form1099PATR that name Boxes 1, 2, 3 and 5.
QList<Box> returnBoxes()
{
    Box description = text(QStringLiteral("txtBox10"), QStringLiteral("BOX10_DESC"), QString(), QString(),
                           BoxKind::Text, 15);
    return {bold(mark(QStringLiteral("txtTIN"), QStringLiteral("TIN_2"), QString(), QStringLiteral("2nd TIN not."))),
            amountBox("txtPatDividends", "DIVIDENDS", "1", "Patronage dividends", true),
            amountBox("txtNonDist", "DISTRIBUTIONS", "2", "Nonpatronage distributions", true),
            amountBox("txtPreunit", "ALLOC", "3", "Pre-unit retain allocations", true),
            amountBox("txtFedTax", "FEDTAX", "4", "Federal income tax withheld", false),
            amountBox("txtRedemption", "REDEMPTION", "5",
                      " Redemption of non-qualified notices and retain allocations", true),
            amountBox("txtBlank6", "BLANKBOX", "6", "Domestic production activities deduction", false),
            amountBox("txtInvestment", "INVESTMENT", "7", "Investment credit", false),
            amountBox("txtWorkCred", "WORKCRED", "8", "Work opportunity credit", false),
            amountBox("txtPatron", "AMTADJUST", "9", "Patron's AMT adjustment", false),
            amountBox("txtBlank", "BLANKLINE", "10", "Other credits and deductions", false),
            description};
}

QList<Box> workBoxes()
{
    // The recipient clear empties the payer's hidden city pieces and keeps the
    // recipient's, which go with the full clear only; no working index.
    QList<Box> boxes;
    // The loop variable is a copy, so the group change below touches this form's list and not the
    // family it came from.
    for (Box box : workFamily()) {
        if (box.Name == u"txtIndex")
            continue;
        if (box.Name == u"txtEE_City" || box.Name == u"txtEE_State" || box.Name == u"txtEE_Zip")
            box.Group = BoxGroup::Payer;
        boxes << box;
    }
    return boxes;
}

} // namespace

const BoxTable& Boxes1099PATR()
{
    // The lambda runs once, on the first call. Families are joined first, then the account and the
    // return's boxes, and keptAsTyped is applied to the joined list; the work boxes go in
    // separately and do not pass through it.
    static const BoxTable table(QStringLiteral("1099PATR"), [] {
        QList<Box> boxes = flagsFamily() + payerFamily() + recipientFamily();
        boxes << account() << returnBoxes();
        return keptAsTyped(boxes);
    }(), workBoxes());
    return table;
}

const ReturnForm& Form1099PATR()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099PATR");
        f.RecipientClearEmptiesFirst = {BoxGroup::Return};
        f.NoticeStays = true;
        f.TinKind = TinKindBox::Shown;
        f.Boxes = &Boxes1099PATR();
        f.PurgeLabel = QStringLiteral("Clear 1098");
        // Relies on the flags set in returnBoxes: an amount in Box 5 counts, one in Box 4 does
        // not.
        f.Finished = FinishedRule::CountedBoxes;
        f.TransactionColumn = QStringLiteral("DIVIDENDS");
        // Index 2 is the third recipient message; the other entries keep the text they already
        // have.
        f.RequiredFields.Recipient[2] = QStringLiteral("- Recipient address is required.");
        // The same sentence is set twice, here with a leading dash and in NoAmountText without
        // one, so a change of wording has to be made in both.
        f.RequiredFields.Amount = QStringLiteral("- Please enter at least one amount in Box 1, 2, 3, and 5.");
        f.NoAmountText = QStringLiteral("Please enter at least one amount in Box 1, 2, 3, and 5.");
        f.ChecksMoveFocus = false;
        // Reads two fields of f itself, so a different PayerNameBox or TinBox for this form would
        // have to be set above this line.
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.UnquotedBoxes = {QStringLiteral("txtBox10")};
        f.InstructionSheet = QStringLiteral("i1099patr.pdf");
        // Its boxes in Arial, as the 1099-Q's.
        f.BoxFace = ScreenFace::Arial;
        f.RebuildSummary = RebuildVoided1096;
        // Its ruled lines red, its year in the captions' dark red.
        f.Face.Grid = Inks::Red;
        f.Face.Inks = {{"lblFormYear", Inks::DarkRed}};
        // The two shaded cells: beside Box 4, and between Boxes 5 and 8.
        f.Face.Blocks = {{"Label5", {}, Inks::DarkRed, {.Left = {"txtFedTax"}}},
                         {"Label7", {}, Inks::DarkRed, {.Above = {"txtRedemption"}, .Below = {"txtWorkCred"}}}};
        // Runs after the fields above are set, and its result is what the static keeps.
        return CompleteReturnForm(f);
    }();
    return form;
}
