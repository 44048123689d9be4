#include "Boxes3922.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod3922.h"

using namespace BoxRows;

namespace {

// The corporation's and employee's blocks, captioned as the paper form captions them.
QList<Box> partyBoxes()
{
    QList<Box> boxes = payerFamily();
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("CORPORATION'S Fed. I.D. ");
    }
    QList<Box> employee = recipientFamily();
    for (Box& box : employee) {
        if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("EMPLOYEE'S identification no. ");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt. no.)");
    }
    return boxes + employee;
}

Box dateBox(int n, const char* caption)
{
    const QString number = QString::number(n);
    return returnDate(QStringLiteral("txtBox") + number, QStringLiteral("BOX") + number, number,
                QString::fromLatin1(caption),
                QStringLiteral("Please enter a valid date in Box ") + number + QStringLiteral(" - XX/XX/XXXX."));
}

Box amountBox(int n, const char* caption)
{
    const QString number = QString::number(n);
    return amount(QStringLiteral("txtBox") + number, QStringLiteral("BOX") + number, number,
                  QString::fromLatin1(caption), false);
}

} // namespace

const BoxTable& Boxes3922()
{
    static const BoxTable table(QStringLiteral("3922"), [] {
        QList<Box> boxes = flagsFamily({.TabStop = true, .SelectOnEntry = false}) + partyBoxes();
        Box acct = account();
        acct.Caption = QStringLiteral("Account number  (see instructions)");
        boxes << acct << dateBox(1, "Date option granted ") << dateBox(2, "Date option exercised ")
              << amountBox(3, "Fair market value per share on grant date")
              << amountBox(4, "Fair market value per share on exercise date")
              << amountBox(5, "Exercise price paid per share")
              << shares(QStringLiteral("txtBox6"), QStringLiteral("BOX6"), QStringLiteral("6"),
                        QStringLiteral("No. of shares transferred "))
              << dateBox(7, "Date legal title transferred ")
              << amountBox(8, "Exercise price per share determined as if the option was exercised on the date "
                              "shown in box 1. ");
        // The dates bold.
        return drawnApart(boxes, {"txtBox1", "txtBox2", "txtBox7"}, std::nullopt, 0, true);
    }(), [] {
        // The record number goes with the employee; the clear for another return of the
        // same employee keeps the transaction index.
        QList<Box> work = workFamily(BoxGroup::Payer, BoxGroup::Recipient);
        for (Box& box : work) {
            if (box.Name == u"txtTransIndex")
                box.TaxClearKeeps = true;
        }
        return work;
    }());
    return table;
}

const ReturnForm& Form3922()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("3922");
        f.PurgeLabel = QStringLiteral("Clear 3922");
        // The form's face carries its revision date, not the tax year.
        f.ShowsFormYear = false;
        f.Boxes = &Boxes3922();
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = &Finished3922;
        f.FlagReset = PersonFlagReset::LoneReturn;
        f.RequiredFields = NamedRequiredFieldLines(QStringLiteral("Corporation"), QStringLiteral("Employee"),
                                                   QStringLiteral("- Please enter an amount in Box 3, 4 and/or 5."));
        f.OwnVerify = &Verify3922;
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.RemovedWhenEmptyBox = QStringLiteral("txtBox1");
        // A return is one of the employee's transactions once it has its Box 1 date.
        f.TransactionColumn = QStringLiteral("BOX1");
        f.TinKind = TinKindBox::Shown;
        // A save reaches the twin form's returns too, and the W-2's first street line.
        f.SaveCopies.StreetIntoFirstLine = true;
        f.SaveCopies.NamedTables = {QStringLiteral("3922"), QStringLiteral("3921")};
        f.NoticeStays = true;
        // The full clear leaves the saved notice shown.
        f.NoticeKeptBy = {ClearDepth::Full};
        f.InstructionSheet = QStringLiteral("i3921 and 3922.pdf");
        // Arial throughout, the boxes at 9 points.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
