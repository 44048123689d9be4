/*
 * Describes the 1099-LTC as data for the shared entry screen and record routines: Boxes1099LTC
 * gives the boxes with their columns and captions, Form1099LTC the rules that go with them. Both
 * are built once, on the first call, and handed out as references that stay valid until the
 * program ends. The form points at the box table and at two functions of mod1099LTC, which in turn
 * call Form1099LTC for box names and captions. Box names tie everything together as plain strings,
 * so renaming one means changing it in the table, in the form's lists, in mod1099LTC and in the
 * screen class.
 */
#include "Boxes1099LTC.h"

#include "BoxRows.h"
#include "DateText.h"
#include "ReturnChecks.h"
#include "mod1096.h"
#include "mod1099LTC.h"

using namespace BoxRows;

namespace {

// The payer's and the policyholder's blocks, captioned as the paper form captions them.
QList<Box> partyBoxes()
{
    // The shared family is taken whole and only its wording changes. The loop runs by reference to
    // edit the list in place, and a name that matches no box leaves the family's caption standing
    // without any error.
    QList<Box> boxes = payerFamily(QStringLiteral("PA_"));
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("PAYER'S federal identification no.  ");
    }
    QList<Box> policyholder = recipientFamily(QStringLiteral("PO_"));
    for (Box& box : policyholder) {
        if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("POLICYHOLDER'S identification no.");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt.no.)");
    }
    return boxes + policyholder;
}

// A tick of box 3 or box 5: "X" or nothing, one of a pair.
Box pairTick(const char* name, const char* column, const char* number, const char* caption)
{
    // The pairing itself is not made here. A tick built by this helper also needs its name in one
    // of the ExclusiveMarkGroups of Form1099LTC, which says which other tick it excludes.
    Box b = mark(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                 QString::fromLatin1(caption));
    b.Kind = BoxKind::ExclusiveMark;
    b.SelectOnEntry = false;
    return b;
}

// The insured's name and address lines: free text the return keeps as the user typed it.
Box insuredLine(const char* name, const char* column, const char* caption, int typed)
{
    Box b = text(QString::fromLatin1(name), QString::fromLatin1(column), QString(), QString::fromLatin1(caption),
                 BoxKind::Text, typed);
    return b;
}

} // namespace

const BoxTable& Boxes1099LTC()
{
    // The lambda runs only when the table is first asked for. Boxes are appended in tab order, so
    // moving a row here moves its place in the tab sequence.
    static const BoxTable table(QStringLiteral("1099LTC"), [] {
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + partyBoxes();
        boxes << account()
              << amount(QStringLiteral("txtLTCBenefit"), QStringLiteral("GROSS_LTC"), QStringLiteral("1"),
                        QStringLiteral("Gross long-term care benefits  paid"), true)
              << amount(QStringLiteral("txtDeath"), QStringLiteral("DEATHPAID"), QStringLiteral("2"),
                        QStringLiteral("Accelerated death benefits paid"), true)
              << pairTick("txtDiem", "PERDIEM", "3", "Per diem")
              << pairTick("txtReimbursed", "REIMBURSED", "", "Reimbursed amount");
        // An SSN typed with its dashes, such as 123-45-6789, is 3+1+2+1+4 = 11 characters, the
        // same length at which CrossChecks1099LTC starts to ask for the insured's name.
        Box insuredTin = text("txtINS_SSN", "INS_SSN", QString(), "INSURED'S taxpayer ID. no.", BoxKind::MaskedSsn, 11);
        boxes << insuredTin << insuredLine("txtINS_Name", "INS_NAME", "INSURED'S name", 40)
              << insuredLine("txtINS_Name2", "INS_NAME2", "", 40)
              << insuredLine("txtINS_Address", "INS_ADDR", "Street address (including apt. no.)", 39)
              << insuredLine("txtINS_City", "INS_CITYSTATE",
                             "City or town, state or province, country, and ZIP or foreign postal code ", 40);
        // Box 4 stands alone, so it stays a plain mark in no exclusive group; only the selection
        // on entry is switched off, as for the paired ticks.
        Box contract = mark(QStringLiteral("txtContract"), QStringLiteral("CONTRACT"), QStringLiteral("4"),
                            QStringLiteral("Qualified contract"));
        contract.SelectOnEntry = false;
        // These two messages belong to the box itself. The check before saving has its own wording
        // for a missing or bad date in CrossChecks1099LTC.
        Box date = text("txtDate", "TXTDATE", "5", "Date certified", BoxKind::Date);
        date.DateInvalidText = QStringLiteral("Please enter a valid date - XX/XX/XXXX.");
        date.DateLateText = QStringLiteral("The year cannot be greater than current year.");
        date.Guard = LeaveGuard::NavigatorPayer;
        date.WrittenAsDate = true;
        boxes << contract << pairTick("txtChronical", "CHRONICALLY", "5", "Chronically ill")
              << pairTick("txtTerminal", "TERMINALLY", "", "Terminally ill") << date;
        // The return's own save stores the stored form of text; the new return's insert,
        // the recipient's row and the copies keep what the boxes hold.
        return keptAsTyped(boxes, BoxWrite::Create);
    }(), workFamily(BoxGroup::Payer));
    return table;
}

const ReturnForm& Form1099LTC()
{
    // The initializer may store the addresses of Finished1099LTC and CrossChecks1099LTC but must
    // not call them: both call Form1099LTC, which would re-enter this static while it is still
    // being built.
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099LTC");
        f.Boxes = &Boxes1099LTC();
        f.PurgeLabel = QStringLiteral("Clear 1098");
        // Box 3 and box 5 exclude only within their own pair: Per diem rules out Reimbursed
        // amount, yet either can stand beside Chronically ill or Terminally ill.
        f.Lines.ExclusiveMarkGroups = {ExclusiveMarks{{QStringLiteral("txtDiem"), QStringLiteral("txtReimbursed")}},
                                       ExclusiveMarks{{QStringLiteral("txtChronical"), QStringLiteral("txtTerminal")}}};
        f.TinKind = TinKindBox::Clickable;
        f.PayerEmptyProvince = EmptyProvince::Kept;
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = &Finished1099LTC;
        // This is a column name, not a box name, and has to match the column that txtLTCBenefit is
        // bound to in the table.
        f.TransactionColumn = QStringLiteral("GROSS_LTC");
        // These texts carry no box names, so their order (number, name, address, city, state, ZIP)
        // should be kept.
        f.RequiredFields.Recipient = {QStringLiteral("- Policyholder identification number is required."),
                                      QStringLiteral("- Policyholder name is required."),
                                      QStringLiteral("- Policyholder address is required."),
                                      QStringLiteral("- Policyholder city is required."),
                                      QStringLiteral("- Policyholder State is required."),
                                      QStringLiteral("- Policyholder ZIP is required.")};
        // Both amount texts come from one constant so that the wording cannot drift apart; this
        // one only gains the leading dash of the required-field lines.
        f.RequiredFields.Amount = QStringLiteral("- ") + QString::fromLatin1(kNoAmountText1099LTC);
        f.NoAmountText = QString::fromLatin1(kNoAmountText1099LTC);
        f.ChecksMoveFocus = false;
        f.CrossChecks = &CrossChecks1099LTC;
        // PayerNameBox and TinBox are read before CompleteReturnForm runs, so they are the names a
        // new ReturnForm starts with.
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.RemovedWhenEmptyBox = QStringLiteral("txtDate");
        // The same four boxes that insuredLine builds; a further insured line has to be considered
        // here as well.
        f.UnquotedBoxes = {QStringLiteral("txtINS_Name"), QStringLiteral("txtINS_Name2"),
                           QStringLiteral("txtINS_Address"), QStringLiteral("txtINS_City")};
        f.NoticeStays = true;
        f.InstructionSheet = QStringLiteral("i1099ltc.pdf");
        // Arial throughout.
        f.CaptionFace = ScreenFace::Arial;
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
