/*
 * Describes the 1099-B return as data for the shared screen and save code: its boxes with their
 * columns, captions and rules, and the form's settings. Small helpers take a row from the shared
 * builders and change what this form needs. The box table and the form are each built on first use
 * and then kept, with the form pointing at the table. The two are tied together by box names, so a
 * renamed box has to be changed in the mark groups and the bold list too. Two lookups turn the
 * codes of the lists into wording.
 */
#include "Boxes1099B.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1099B.h"

using namespace BoxRows;

namespace {

const QString kStatePairText = QStringLiteral("Please enter State in Box 14 and Payer's State No. in Box 15.");

// Starts as an ordinary amount and changes only the kind, so everything else amount() sets up
// stays in force.
Box signedAmount(const QString& name, const QString& column, const QString& number, const QString& caption,
                 bool counts)
{
    Box b = amount(name, column, number, caption, counts);
    b.Kind = BoxKind::SignedAmount;
    return b;
}

// The lists below pass an empty string as their first code, which lets the user go back to having
// no code.
Box codeList(const QString& name, const QString& column, const QString& number, const QString& caption,
             const QStringList& codes)
{
    Box b = text(name, column, number, caption, BoxKind::CodeList);
    b.Codes = codes;
    b.OpensOnEntry = true;   // both lists drop open when entered
    return b;
}

// The length of 10 fits XX/XX/XXXX exactly. The box number is worked into the message: "1b" gives
// "Please enter a valid date in Box 1b - XX/XX/XXXX." The text for a late date comes from the
// caller, because the two dates have different limits.
Box date(const QString& name, const QString& column, const QString& number, const QString& caption,
         const QString& lateText)
{
    Box b = text(name, column, number, caption, BoxKind::Date, 10);
    b.DateInvalidText = QStringLiteral("Please enter a valid date in Box ") + number
                        + QStringLiteral(" - XX/XX/XXXX.");
    b.DateLateText = lateText;
    // A date counts as an entry of the return for the check before saving.
    b.CountsAsAmount = true;
    return b;
}

// The kind alone does not say which marks exclude each other; the pairs are named in
// ExclusiveMarkGroups of Form1099B, and a new mark of this kind needs its entry there.
Box exclusiveMark(const QString& name, const QString& column, const QString& number, const QString& caption)
{
    Box b = mark(name, column, number, caption);
    b.Kind = BoxKind::ExclusiveMark;
    return b;
}

// The state line's three boxes in the form's order: state code (14), the payer's state
// number (15), state tax (16). Their leave rules run while a payer or a recipient's
// first name is shown; the first line's tax box is checked whatever the screen shows.
struct StateRows {
    QList<Box> boxes;
    StateLine line;
};

// Builds line n, 1 or 2, whose number ends each box and column name: 2 gives txtBox14_2 on
// BOX14_2. The table takes the boxes and the form takes the line, from separate calls; the names
// agree because both come from the same n.
StateRows stateRows(int n)
{
    const QString i = QString::number(n);
    Box code = row("txtBox14_" + i, "BOX14_" + i, BoxKind::StateCode, BoxGroup::Return, BoxWrite::Update, 2);
    code.Number = QStringLiteral("14");
    code.Caption = QStringLiteral("State name");
    // Every typed character goes in upper-cased, none refused; the state check tests it.
    code.KeyFilter = [](QChar typed) { return std::optional<QChar>(typed.toUpper()); };
    Box number = row("txtBox15_" + i, "BOX15_" + i, BoxKind::StateNumber, BoxGroup::Return, BoxWrite::Update, 15);
    number.Number = QStringLiteral("15");
    number.Caption = QStringLiteral("State identification no.");
    Box tax = signedAmount("txtBox16_" + i, "BOX16_" + i, QStringLiteral("16"), QStringLiteral("State tax withheld"),
                           false);
    // The loop changes the local boxes through pointers, so it has to run before they are copied
    // into rows.boxes; a later change would not reach the table.
    for (Box* each : {&code, &number}) {
        each->MarksChange = true;
        each->Guard = LeaveGuard::NameShown;
    }
    if (n == 2)
        tax.Guard = LeaveGuard::NameShown;

    StateRows rows;
    rows.boxes << code << number << tax;
    StateLine& line = rows.line;
    // The line refers to its boxes by name and column, copied from the boxes just made, so a
    // renaming above carries through to here.
    line.TaxBox = tax.Name;
    line.CodeBox = code.Name;
    line.NumberBox = number.Name;
    line.TaxColumn = tax.Column;
    line.BlankedColumns = {code.Column, number.Column};
    line.PairText = kStatePairText;
    line.NumberFill = StateNumberFill::WhenEmpty;
    line.TrimNumber = n == 1;
    line.Placeholder = n == 1;
    line.SecondLineNotice = n == 2;
    return rows;
}

} // namespace

const BoxTable& Boxes1099B()
{
    static const BoxTable table(QStringLiteral("1099B"), [] {
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + payerFamily();
        // Relies on the payer's Federal ID box being the last one of payerFamily(). Boxes added
        // after that family must come below this line, or the caption lands on the wrong box.
        boxes.last().Caption = QStringLiteral("PAYER'S Federal ID no.");
        // The captions are changed before the box is appended, because the list stores a copy.
        for (Box& box : recipientFamily()) {
            if (box.Name == u"txt_EE_SSN")
                box.Caption = QStringLiteral("RECIPIENT'S ID number");
            else if (box.Name == u"txt_EE_Address")
                box.Caption = QStringLiteral("Street address (including apt. no.)");
            boxes << box;
        }
        // The qualifier is needed: the variable has the same name as the function, and a plain
        // account() would refer to the variable being declared.
        Box account = BoxRows::account();
        account.Caption = QStringLiteral("Account no.  (see instructions)");
        // These three are named variables so that SelectOnEntry can be switched off before they
        // join the list; the flags family above is built with the same setting.
        Box secondTin = mark("txtTIN2", "TIN_2", "", "2nd  TIN  not.");
        Box box6Gross = exclusiveMark("txtBox6_1", "BOX6_1", "6", "Reported to IRS:  Gross proceeds");
        Box box6Net = exclusiveMark("txtBox6_2", "BOX6_2", "", "Net proceeds");
        for (Box* quiet : {&secondTin, &box6Gross, &box6Net})
            quiet->SelectOnEntry = false;
        // The order of this chain is the tab order of the screen, so moving an entry moves its
        // stop. The two box 6 marks are made earlier but take their place here, between boxes 5
        // and 7.
        boxes << account << secondTin << text("txtCUSIP", "CUSIP", "", "CUSIP number ", BoxKind::Text, 13)
              << codeList("cbo8949", "FORM8949_0", "", "Applicable check box on form 8949",
                          {"", "A", "B", "D", "E", "X"})
              << text("txt8949_1", "FORM8949_1", "", "") << text("txt8949_2", "FORM8949_2", "", "", BoxKind::Text, 37)
              << text("txt8949_3", "FORM8949_3", "", "", BoxKind::Text, 37)
              << text("txtBox1A", "PROPERTY_DISC", "1a", "Description of property (Example 100 sh. XYZ Co.) ",
                      BoxKind::UpperText, 39)
              << date("txtBox1B", "BOX1B", "1b", "Date acquired",
                      QStringLiteral("The year cannot be greater than current year."))
              << date("txtBox1C", "BOX1C", "1c", "Date sold or disposed",
                      QStringLiteral("The year cannot be greater than current tax year."))
              << amount("txtBox1D", "BOX1D", "1d", "Proceeds", true)
              << amount("txtBox1E", "BOX1E", "1e", "Cost or other basis ", true)
              << codeList("cbo1F", "BOX1F", "1f", "Code, if any", {"", "C", "D", "W"})
              << signedAmount("txtBox1G", "BOX1G", "1g", "Adjustments", true)
              << exclusiveMark("txtBox2_1", "BOX2_1", "2", "Type of gain or loss:  Short-term")
              << exclusiveMark("txtBox2_2", "BOX2_2", "", "Long-term")
              << mark("txtBox3", "BOX3", "3", "Check if basis reported to IRS")
              << signedAmount("txtBox4", "BOX4", "4", "Federal income tax withheld", false)
              << mark("txtBox5", "BOX5", "5", "Check if noncovered security") << box6Gross << box6Net
              << mark("txtBox7", "BOX7", "7", "Check if loss not allowed based on amount in box 1d")
              << signedAmount("txtBox8", "BOX8", "8", "Profit or (loss) realized in 2015 on closed contracts ", true)
              << signedAmount("txtBox9", "BOX9", "9", "Unrealized profit or (loss) on open contracts -- 12/31/2014",
                              true)
              << signedAmount("txtBox10", "BOX10", "10",
                              "Unrealized profit or (loss) on open contracts -- 12/31/2015", true)
              << signedAmount("txtBox11", "BOX11", "11", "Aggregate profit  or  (loss) on contracts", true)
              << signedAmount("txtBox13", "BOX13", "13", "Bartering", true);
        boxes << stateRows(1).boxes << stateRows(2).boxes;
        // The one-character marks and the two dates show their text bold.
        const QStringList boldBoxes{"txtTIN2",   "txtBox2_1", "txtBox2_2", "txtBox3",  "txtBox5",
                                    "txtBox6_1", "txtBox6_2", "txtBox7",   "txtBox1B", "txtBox1C"};
        // Runs once all boxes are in the list, so that none is missed. The "or" keeps the bold
        // setting a box already had from its family.
        for (Box& box : boxes)
            box.Bold = box.Bold || boldBoxes.contains(box.Name);
        return boxes;
    }(), workFamily(BoxGroup::Payer));
    return table;
}

const ReturnForm& Form1099B()
{
    // Built once, on the first call; the address of the box table stays good because that table is
    // a static object as well.
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099B");
        f.PurgeLabel = QStringLiteral("Clear 1099");
        f.TinKind = TinKindBox::Shown;
        f.Boxes = &Boxes1099B();
        f.Lines.States = {stateRows(1).line, stateRows(2).line};
        // Each inner list is one group: short-term against long-term for box 2, gross against net
        // proceeds for box 6. The groups are independent, so a mark in box 2 has no bearing on box
        // 6.
        f.Lines.ExclusiveMarkGroups = {{{QStringLiteral("txtBox2_1"), QStringLiteral("txtBox2_2")}},
                                       {{QStringLiteral("txtBox6_1"), QStringLiteral("txtBox6_2")}}};
        // This rule and the function below go together: Complete1099B supplies the test that the
        // Predicate rule refers to.
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = Complete1099B;
        f.CrossChecks = CheckBoxes1099B;
        // The column of txtBox1D, the proceeds; it has to match the column name given in the box
        // table.
        f.TransactionColumn = QStringLiteral("BOX1D");
        f.RequiredFields = RequiredFields1099B();
        // A failed check leaves the focus where it was.
        f.ChecksMoveFocus = false;
        f.InstructionSheet = QStringLiteral("i1099b.pdf");
        f.RebuildSummary = RebuildVoided1096;
        // Comes last because it works from the filled description; a field set on f after this
        // call would not be in the form returned.
        return CompleteReturnForm(f);
    }();
    return form;
}

// The match is exact and case-sensitive, so "a" gets no wording. Each text is cut into three parts
// to fit the three read-only lines of the screen, and "D" and "E" differ only in the third.
Wording8949 Form8949Wording(const QString& code)
{
    if (code == u"A")
        return {QStringLiteral("Short-term transactions "), QStringLiteral("reported on Form(s) 1099-B "),
                QStringLiteral("showing basis was reported to the IRS")};
    if (code == u"B")
        return {QStringLiteral("Short-term transactions reported"), QStringLiteral("on Form(s) 1099-B showing"),
                QStringLiteral("basis was NOT reported to the IRS")};
    if (code == u"D")
        return {QStringLiteral("Long-term transaction for"), QStringLiteral("which the cost or other basis is"),
                QStringLiteral("being reported to the IRS")};
    if (code == u"E")
        return {QStringLiteral("Long-term transaction for"), QStringLiteral("which the cost or other basis is"),
                QStringLiteral("NOT being reported to the IRS")};
    return {};
}

// An empty result means that there is nothing to show, and Show1FMeaning tests for it. The letters
// are separate from those of Form 8949: "D" is Market Discount here but a long-term transaction
// there, so the two lookups cannot share a table.
QString Box1FMeaning(const QString& code)
{
    if (code == u"W")
        return QStringLiteral("Wash Sale");
    if (code == u"C")
        return QStringLiteral("Collectibles");
    if (code == u"D")
        return QStringLiteral("Market Discount");
    return QString();
}
