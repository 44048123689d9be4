#include "Boxes3921.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod3921.h"

using namespace BoxRows;

namespace {

// The transferor's and employee's blocks, captioned as the paper form captions them.
QList<Box> partyBoxes()
{
    QList<Box> boxes = payerFamily();
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("TRANSFEROR'S Federal ID no. ");
    }
    QList<Box> employee = recipientFamily();
    for (Box& box : employee) {
        if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("EMPLOYEE'S identification no. ");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt. no.)");
        else if (box.Name == u"txt_EE_CSZ")
            box.Caption = QStringLiteral("City or town, state or province, country, and ZIP or foreign postal code ");
    }
    return boxes + employee;
}

// Box 6: four lines of the other corporation's name, address and EIN.
Box note(int line)
{
    const QString n = QString::number(line);
    return strippedLine(QStringLiteral("txtNote") + n, QStringLiteral("BOX6_") + n,
                        line == 1 ? QStringLiteral("6") : QString(),
                        line == 1 ? QStringLiteral("If other than TRANSFEROR, name, address, and EIN of corporation "
                                                   "whose stock is being transferred ")
                                  : QString(),
                        40);
}

} // namespace

const BoxTable& Boxes3921()
{
    static const BoxTable table(QStringLiteral("3921"), [] {
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + partyBoxes();
        Box acct = account();
        acct.Caption = QStringLiteral("Account number  (see instructions)");
        Box price = amount(QStringLiteral("txtSharePrice"), QStringLiteral("BOX3"), QStringLiteral("3"),
                           QStringLiteral("Exercise price per share"), false);
        Box value = amount(QStringLiteral("txtFMV"), QStringLiteral("BOX4"), QStringLiteral("4"),
                           QStringLiteral("Fair market value per share on exercise date"), false);
        boxes << acct
              << returnDate(QStringLiteral("txtDate"), QStringLiteral("BOX1"), QStringLiteral("1"),
                      QStringLiteral("Date option granted "),
                      QStringLiteral("Please enter a valid date in Box 1 - XX/XX/XXXX."))
              << returnDate(QStringLiteral("txtDateExercised"), QStringLiteral("BOX2"), QStringLiteral("2"),
                      QStringLiteral("Date option exercised "),
                      QStringLiteral("Please enter a valid date in Box 2 - XX/XX/XXXX."))
              << price << value
              << shares(QStringLiteral("txtShares"), QStringLiteral("BOX5"), QStringLiteral("5"),
                        QStringLiteral("No. of shares transferred "))
              << note(1) << note(2) << note(3) << note(4);
        // The marks bold at 8.25 points, the dates bold, Box 6's lines at 8.25.
        boxes = drawnApart(boxes, {"txtVoid", "txtCorrected"}, std::nullopt, 8.25, true);
        boxes = drawnApart(boxes, {"txtDate", "txtDateExercised"}, std::nullopt, 0, true);
        boxes = drawnApart(boxes, {"txtNote1", "txtNote2", "txtNote3", "txtNote4"}, std::nullopt, 8.25);
        // The employee's name, street and account number in a larger, narrow print than
        // the other captions.
        const QStringList larger = {"txt_EE_FName", "txt_EE_Address", "txtAcct"};
        return captionedIn(captionedAt(boxes, 6.75, larger), ScreenFace::ArialNarrow, larger);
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

const ReturnForm& Form3921()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("3921");
        f.PurgeLabel = QStringLiteral("Clear 1098");
        // The form's face carries its revision date, not the tax year.
        f.ShowsFormYear = false;
        f.Boxes = &Boxes3921();
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = &Finished3921;
        f.FlagReset = PersonFlagReset::LoneReturn;
        f.TransactionColumn = QStringLiteral("BOX1");
        f.RequiredFields = NamedRequiredFieldLines(QStringLiteral("Transferor"), QStringLiteral("Employee"),
                                                   QStringLiteral("- Please enter amounts in Box 3 and 4."));
        f.AmountEnteredTest = &AmountFlag3921;
        f.NoAmountText = QStringLiteral("Please enter amounts in Box 3 and 4.");
        f.ChecksMoveFocus = false;
        f.CrossChecks = &CrossChecks3921;
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.RemovedWhenEmptyBox = QStringLiteral("txtDate");
        f.UnquotedBoxes = {QStringLiteral("txtNote1"), QStringLiteral("txtNote2"), QStringLiteral("txtNote3"),
                           QStringLiteral("txtNote4")};
        f.TinKind = TinKindBox::Shown;
        // A save reaches the twin form's returns too, and the W-2's first street line.
        f.SaveCopies.StreetIntoFirstLine = true;
        f.SaveCopies.NamedTables = {QStringLiteral("3921"), QStringLiteral("3922")};
        f.NoticeStays = true;
        // The full clear leaves the saved notice shown.
        f.NoticeKeptBy = {ClearDepth::Full};
        f.InstructionSheet = QStringLiteral("i3921 and 3922.pdf");
        f.CaptionPoints = 6;
        // Arial throughout, the boxes at 9 points but for those its box table draws apart;
        // the count notice in the plain dialog face.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        f.Looks = {{QStringLiteral("lblTaxCount"), {ScreenFace::SansSerif, 8.25, true, false}}};
        // The form puts the buttons last in the order Print, Delete, Save, New.
        f.CommandTabs = {.Delete = 1, .Print = 0, .New = 3, .Save = 2};
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
