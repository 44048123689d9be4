#include "Boxes5498ESA.h"

#include "BoxRows.h"
#include "mod1096.h"

using namespace BoxRows;

namespace {

// Boxes 1 and 2 both count for the finished test and as an entered amount; leaving one
// with an amount above zero hands the navigator's working position to txtIndex.
Box amountBox(const char* name, const char* column, const char* number, const char* caption)
{
    Box b = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                   QString::fromLatin1(caption), true);
    b.CopiesWorkingIndex = true;
    return b;
}

QList<Box> workBoxes()
{
    // No transaction list; the payer's hidden city, state and ZIP go with the payer.
    QList<Box> boxes;
    for (Box box : workFamily(BoxGroup::Payer)) {
        if (box.Name != u"txtTransIndex")
            boxes << box;
    }
    return boxes;
}

} // namespace

const BoxTable& Boxes5498ESA()
{
    static const BoxTable table(QStringLiteral("5498ESA"), [] {
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + payerFamily() + recipientFamily(QStringLiteral("R_"), false);
        for (Box& box : boxes) {
            // Neither mark is a tab stop on this form: a click sets them.
            if (box.Name == u"txtCorrected")
                box.TabStop = false;
            else if (box.Name == u"txtFedID")
                box.Caption = QStringLiteral("TRUSTEE'S or ISSUER'S Federal identification no.");
            else if (box.Name == u"txt_EE_SSN")
                box.Caption = QStringLiteral("BENEFICIARY'S social security number");
            else if (box.Name == u"txt_EE_Address")
                box.Caption = QStringLiteral("Street address (including apt.no.)");
            else if (box.Name == u"txt_EE_CSZ")
                box.Caption = QStringLiteral("City or town, state or province, country, and ZIP or foreign postal code ");
        }
        Box acct = account();
        acct.Caption = QStringLiteral("Account number (see instructions)");
        boxes << acct << amountBox("txtESA", "ESA_CONTRI", "1", "Coverdell ESA contributions")
              << amountBox("txtRollover", "ROLLOVER", "2", "Rollover contributions");
        return boxes;
    }(), workBoxes());
    return table;
}

const ReturnForm& Form5498ESA()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("5498ESA");
        f.PurgeLabel = QStringLiteral("Clear 5498ESA");
        f.ShowsSsnMessage = false;
        f.Boxes = &Boxes5498ESA();
        f.Name2Box.clear();
        f.Finished = FinishedRule::LeadingNumber;
        f.FlagReset = PersonFlagReset::EveryUnfinished;
        f.UpdateFindsStoredTin = true;
        f.NameList = NameListLayout::ThreeBlanks;
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.UpdateEmptiesColumns = {QStringLiteral("R_NAME2")};
        f.RequiredFields.Recipient[2] = QStringLiteral("- Recipient address is required.");
        f.RequiredFields.Amount = QStringLiteral("- Please enter an amount in Box 1 and/or 2.");
        f.NoAmountText = QStringLiteral("Please enter an amount in Box 1 and/or 2.");
        f.ChecksMoveFocus = false;
        f.AppliedForPasses = false;
        f.TinKind = TinKindBox::Clickable;
        f.NoticeStays = true;
        f.InstructionSheet = QStringLiteral("i5498esa.pdf");
        f.RebuildSummary = RebuildVoided1096;
        // Its year in the captions' dark red.
        f.Face.Inks = {{"lblFormYear", Inks::DarkRed}};
        // The solid block right of the recipient's address lines, under Box 2.
        f.Face.Blocks = {{"Label1", {}, Inks::DarkRed,
                          {.Above = {"txtRollover"}, .Left = {"txt_EE_Address", "txt_EE_CSZ"}}}};
        return CompleteReturnForm(f);
    }();
    return form;
}
