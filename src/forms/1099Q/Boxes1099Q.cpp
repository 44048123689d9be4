#include "Boxes1099Q.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1099Q.h"

using namespace BoxRows;

namespace {

// Box 1 alone counts for the finished test; Boxes 1 to 3 and the fair market value
// count as an entered amount.
Box amountBox(const char* name, const char* column, const char* number, const char* caption, bool finished)
{
    Box b = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                   QString::fromLatin1(caption), true);
    b.CountsForFinished = finished;
    return b;
}

Box checkBox(const char* name, const char* column, const char* number, const char* caption,
             BoxKind kind = BoxKind::Mark)
{
    Box b = mark(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                 QString::fromLatin1(caption));
    b.Kind = kind;
    // Entering a mark selects nothing: a full box takes no typing.
    b.SelectOnEntry = false;
    return b;
}

QList<Box> returnBoxes()
{
    Box trustee = checkBox("txtTrustee", "TRUSTEE", "4", "Trustee-to-trustee transfer");
    trustee.ClickToggles = true;
    Box esa = checkBox("txtESA", "ESA_CHK", "", "* Coverdell ESA");
    esa.KeyEmpties = true;
    Box beneficiary =
        checkBox("txtBeneficiary", "CHKBOX_6", "6", "Check if the recipient is not the designated beneficiary");
    beneficiary.ClickToggles = true;
    Box code = row(QStringLiteral("cboCode"), QStringLiteral("Distr_Code"), BoxKind::CodeList, BoxGroup::Return,
                   BoxWrite::Update);
    code.Caption = QStringLiteral("Distribution code  (optional)");
    code.Codes = {QString(), "1", "2", "3", "4", "5", "6"};
    code.TakesTypedText = true;
    Box name = row(QStringLiteral("lblDistribution"), QStringLiteral("Distr_Name"), BoxKind::Text, BoxGroup::Return,
                   BoxWrite::Update);
    name.DisplayOnly = true;
    name.DisplayLines = 2;
    name.SelectOnEntry = false;
    return {amountBox("txtGross", "DISTRIBUTION", "1", "Gross distribution", true),
            amountBox("txtEarnings", "EARNINGS", "2", "Earnings", false),
            amountBox("txtBasis", "BASIS", "3", "Basis", false),
            trustee,
            checkBox("txtPrivate", "PRIVATE_CHK", "5", "Private", BoxKind::ExclusiveMark),
            checkBox("txtState", "STATE_CHK", "", "State", BoxKind::ExclusiveMark),
            esa,
            beneficiary,
            amountBox("txtFMV", "FMV", "", "Fair Market Value amount", false),
            code,
            name};
}

QList<Box> workBoxes()
{
    // No record index boxes; the payer's hidden city, state and ZIP go with the payer;
    // the code holder with the return.
    QList<Box> boxes;
    for (Box box : workFamily()) {
        if (box.Name == u"txtIndex" || box.Name == u"txtTransIndex")
            continue;
        if (box.Name == u"txtCity" || box.Name == u"txtSt" || box.Name == u"txtZip")
            box.Group = BoxGroup::Payer;
        boxes << box;
    }
    // The holder of the code last chosen from the list: a change of it is an edit, so a
    // code chosen again marks nothing.
    Box code = work(QStringLiteral("txtCode"), BoxGroup::Return, 1);
    code.MarksChange = true;
    return boxes << code;
}

} // namespace

const BoxTable& Boxes1099Q()
{
    static const BoxTable table(QStringLiteral("1099Q"), [] {
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + payerFamily() + recipientFamily();
        for (Box& box : boxes) {
            if (box.Name == u"txtFedID")
                box.Caption = QStringLiteral("PAYER'S/TRUSTEE'S Federal I.D.");
            else if (box.Name == u"txt_EE_SSN")
                box.Caption = QStringLiteral("RECIPIENT'S social security number");
            else if (box.Name == u"txt_EE_Address")
                box.Caption = QStringLiteral("Street address (including apt. no.)");
        }
        Box acct = account();
        acct.Caption = QStringLiteral("Account number (see instructions)");
        boxes << acct << returnBoxes();
        // The marks bold, as the form prints them.
        boxes = drawnApart(boxes, {"txtTrustee", "txtPrivate", "txtState", "txtESA", "txtBeneficiary"}, std::nullopt, 0,
                           true);
        return keptAsTyped(boxes);
    }(), workBoxes());
    return table;
}

const ReturnForm& Form1099Q()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099Q");
        f.NoticeStays = true;
        f.TinKind = TinKindBox::Shown;
        f.Boxes = &Boxes1099Q();
        f.PurgeLabel = QStringLiteral("Clear 1098");
        f.Lines.ExclusiveMarkGroups = {ExclusiveMarks{{QStringLiteral("txtPrivate"), QStringLiteral("txtState")}}};
        f.Finished = FinishedRule::LeadingNumber;
        f.RequiredFields.Recipient[2] = QStringLiteral("- Recipient address is required.");
        f.RequiredFields.Amount = QStringLiteral("- Please enter an amount in Box 1.");
        f.NoAmountText = QStringLiteral("Please enter an amount in Box 1.");
        f.ChecksMoveFocus = false;
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.CrossChecks = &CheckFairMarketValue1099Q;
        f.InstructionSheet = QStringLiteral("i1099q.pdf");
        // Its boxes in Arial.
        f.BoxFace = ScreenFace::Arial;
        f.RebuildSummary = RebuildVoided1096;
        // Its ruled lines red, its year in the captions' dark red.
        f.Face.Grid = Inks::Red;
        f.Face.Inks = {{"lblFormYear", Inks::DarkRed}};
        return CompleteReturnForm(f);
    }();
    return form;
}
