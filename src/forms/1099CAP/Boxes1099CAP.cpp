/*
 * Builds the two lasting descriptions behind the 1099-CAP screen: the table of its boxes and the
 * ReturnForm that holds its texts, rules and paper face. Boxes1099CAP joins shared box families
 * with the form's own boxes. Form1099CAP then stores that table's address, the face and pointers
 * to the checks in mod1099CAP, for shared code to call. Box names are the link between all of
 * these, as the face, the looks and the rules refer to a box by its name string. A renamed box
 * therefore has to change in each of them and in the list in frm1099CAP.
 */
#include "Boxes1099CAP.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1099CAP.h"

using namespace BoxRows;

namespace {

// The corporation's and shareholder's blocks, captioned as the paper form captions them.
// The shareholder has no second name line.
QList<Box> partyBoxes()
{
    // The captions are changed on this form's own copy of the shared rows. Boxes are found by
    // name, so a name that matches nothing leaves its caption as it was, without any error.
    QList<Box> boxes = payerFamily();
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("CORPORATION'S Federal  identification  no.");
    }
    QList<Box> shareholder = recipientFamily(QStringLiteral("R_"), false);
    for (Box& box : shareholder) {
        if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("SHAREHOLDER'S identification no.");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt. no.)");
        else if (box.Name == u"txt_EE_CSZ")
            box.Caption = QStringLiteral("City or town, state or province, country, and ZIP or foreign postal code ");
    }
    return boxes + shareholder;
}

Box description(int line)
{
    const QString n = QString::number(line);
    return text("txtDesc" + n, "DESC" + n, line == 1 ? QStringLiteral("5") : QString(), QString(), BoxKind::Text, 39);
}

// The paper form's face, laid out at its twips: every box, text and frame control at its
// place, its red frame lines, the dark red block under Boxes 3 and 4.
PaperFace face1099CAP()
{
    PaperFace face;
    // A twip is 1/1440 inch, or 1/15 pixel at 96 dpi, so this face is 660 by 605 pixels there.
    face.Client = {9900, 9075};
    face.Inks = {{"lblFormYear", Inks::DarkRed}, {"chkSSN", Inks::DarkRed}};
    // Left, top, width and height. The block runs from y 2400 to 3840, between two of the
    // horizontal rules below, and its right edge at 8055 just covers the vertical rule at 8040.
    // Move them together.
    face.Blocks = {{"Label20", {4200, 2400, 3855, 1440}}};
    // Each rule runs from one point to another: the first keeps y at 480 and is horizontal, while
    // 120, 480, 120, 5040 keeps x at 120 and is the left edge.
    face.Rules = {
        TwipsRule(120, 480, 7740, 480),   TwipsRule(4200, 1140, 6120, 1140), TwipsRule(4200, 1760, 9840, 1760),
        TwipsRule(120, 2400, 7920, 2400), TwipsRule(120, 3120, 4200, 3120),  TwipsRule(120, 3600, 4200, 3600),
        TwipsRule(120, 4080, 4200, 4080), TwipsRule(4200, 3840, 8040, 3840), TwipsRule(120, 4560, 8040, 4560),
        TwipsRule(120, 5040, 9840, 5040), TwipsRule(120, 480, 120, 5040),    TwipsRule(2040, 2400, 2040, 3120),
        TwipsRule(4200, 480, 4200, 5040), TwipsRule(6120, 480, 6120, 3840),  TwipsRule(7740, 480, 7740, 1760),
        TwipsRule(8040, 1755, 8040, 5035),
    };
    const TextLook narrow{ScreenFace::ArialNarrow, 6.75, false, false};
    // The numbers of Boxes 1, 2, 3 and 5 stand at x 4280. The captions of Boxes 1 to 3 start at
    // 4560, in line with their entry boxes in Places, so a shift has to be made in both lists.
    face.Labels = {
        PaperTexts::FormWord("Label23", {240, 170, 615, 255}),
        PaperTexts::FormName("Label24", "1099-CAP", {900, 120, 1500, 320}),
        PaperTexts::MarkWord("Label52", "VOID", {3225, 180, 855, 225}),
        PaperTexts::MarkWord("Label25", "CORRECTED", {5040, 180, 2415, 225}),
        PaperTexts::Omb("Label19", "OMB No. 1545--1814", {6200, 495, 1455, 255}),
        WordsAt("Label21", "Form", {6180, 1520, 405, 210}, {std::nullopt, 8.25, false, false}),
        PaperTexts::TitleName("Label22", "1099-CAP", {6580, 1480, 1100, 240}),
        WordsAt("Label16", "Changes in Corporate Control and Capital Structure ", {8200, 480, 1660, 975},
                {std::nullopt, 9.75, true, false}, Qt::AlignRight),
        PaperTexts::Important("Label15", {8640, 2520, 1155, 1095}),
        PaperTexts::Treasury("Label17", {7680, 5100, 2175, 210}, 6.75),
        CaptionAt("Label26", "txtPayer", {240, 500, 3860, 400},
                  "CORPORATION'S name, street address, city or town, state or province, country, ZIP or foreign "
                  "postal code, and telephone no."),
        CaptionAt("Label2", "txtFedID", {225, 2430, 1770, 405}),
        CaptionAt("Label3", "txt_EE_SSN", {2115, 2430, 1965, 405}),
        CaptionAt("Label27", "txt_EE_FName", {240, 3135, 2775, 210}, "SHAREHOLDER'S  name"),
        CaptionAt("Label28", "txt_EE_Address", {240, 3615, 2535, 210}),
        CaptionAt("Label29", "txt_EE_CSZ", {240, 4095, 3900, 210}),
        CaptionAt("Label30", "txtAcct", {240, 4575, 3855, 210}),
        NumberAt("Label5", "txtDate", {4280, 480, 195, 255}),
        CaptionAt("Label32", "txtDate", {4560, 500, 1380, 210}),
        NumberAt("Label7", "txtAggregate", {4280, 1140, 195, 255}),
        CaptionAt("Label33", "txtAggregate", {4560, 1160, 1500, 300}),
        DollarAt("Label39", {4280, 1520, 255, 210}),
        NumberAt("Label8", "txtShares", {4280, 1760, 195, 255}),
        CaptionAt("Label38", "txtShares", {4560, 1780, 1400, 210}),
        NumberAt("Label13", "txtClasses", {6240, 1755, 195, 255}),
        CaptionAt("Label47", "txtClasses", {6480, 1785, 1485, 210}),
        NumberAt("Label9", "txtDesc1", {4280, 3840, 195, 255}),
        WordsAt("Label46", " * The shareholder cannot claim a loss based on the amount in box 2.",
                {4560, 4560, 3015, 405}, narrow),
    };
    // The corporation's six lines are 240 twips apart and 225 high, which leaves 15 between them;
    // the last ends at 2365, just above the rule at 2400. The shareholder's name parts share one
    // row from 240 to 4125 and must end before the rule at 4200.
    face.Places = {
        {"txtVoid", {2900, 180, 255, 225}},         {"txtCorrected", {4720, 180, 255, 225}},
        {"txtPayer", {240, 940, 3855, 225}},        {"txtPayer2", {240, 1180, 3855, 225}},
        {"txtAddress1", {240, 1420, 3855, 225}},    {"txtAddress2", {240, 1660, 3855, 225}},
        {"txt_E_CSZ", {240, 1900, 3855, 225}},      {"txt_E_Phone", {240, 2140, 3855, 225}},
        {"txtFedID", {240, 2865, 1695, 225}},       {"chkSSN", {2115, 2865, 620, 255}},
        {"txt_EE_SSN", {2750, 2865, 1350, 225}},    {"txt_EE_FName", {240, 3345, 1525, 225}},
        {"txtMI", {1790, 3345, 255, 225}, Qt::AlignCenter},
        {"txt_EE_LName", {2075, 3345, 1730, 225}},
        {"txtSuffix", {3825, 3345, 300, 225}, Qt::AlignCenter},
        {"txt_EE_Address", {240, 3825, 3855, 225}}, {"txt_EE_CSZ", {240, 4305, 3855, 225}},
        {"txtAcct", {240, 4785, 3855, 225}},
        {"txtDate", {4560, 880, 1455, 225}, Qt::AlignCenter},
        {"txtAggregate", {4560, 1500, 1455, 225}},  {"txtShares", {4560, 2100, 1335, 225}},
        {"txtClasses", {6480, 2100, 1455, 225}},    {"txtDesc1", {4300, 4065, 3660, 225}},
        {"txtDesc2", {4300, 4305, 3660, 225}},      {"txtLoss", {8160, 4560, 255, 225}},
        {"lblFormYear", {6240, 900, 1365, 435}},    {"lblInstruction", {150, 5115, 2925, 225}},
        {"lblRecordUpdated", {3480, 5100, 4000, 270}, Qt::AlignCenter},
        {"lblSSNMessage", {120, 5520, 2775, 210}},  {"lblTaxCount", {3360, 7320, 2220, 210}},
        {"lblSelect", {5880, 7200, 1695, 345}},     {"cboAmount", {7560, 7200, 1950, 345}},
        {"cmdDelete", {120, 8640, 1380, 375}},      {"cmdCompPrint", {5520, 8640, 1380, 375}},
        {"cmdNew", {6960, 8640, 1380, 375}},        {"cmdSave", {8415, 8640, 1380, 375}},
    };
    face.Looks = FrameLooks::Buttons(ScreenFace::Arial, 9);
    return face;
}

} // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// and the pointer kept in Form1099CAP stay valid.
const BoxTable& Boxes1099CAP()
{
    static const BoxTable table(QStringLiteral("1099CAP"), [] {
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + partyBoxes();
        Box date = text("txtDate", "BOX1", "1", "Date of sale or exchange", BoxKind::Date);
        // This text belongs to the box itself. CrossChecks1099CAP has its own shorter wording for
        // the check before saving, so a change here does not reach that message.
        date.DateInvalidText = QStringLiteral("Please enter a valid date in Box 1 - XX/XX/XXXX.");
        date.DateLateText = QStringLiteral("The year cannot be greater than current year.");
        date.Guard = LeaveGuard::NavigatorPayer;
        date.WrittenAsDate = true;
        // Boxes 1 and 2 carry this flag. Boxes 3 and 4 do without it, because
        // frm1099CAP::afterBoxLeft hands over the working index for them.
        date.CopiesWorkingIndex = true;
        Box aggregate = amount("txtAggregate", "BOX2", "2", "Aggregate amount rec'd* ", true);
        aggregate.CopiesWorkingIndex = true;
        Box shares = text("txtShares", "BOX3", "3", "No. of shares exchanged", BoxKind::Digits, 8);
        // How a box is typed and how it is stored are set apart: Box 3 takes digits and Box 4
        // upper-case text, yet both are marked to be stored as amounts.
        shares.StoresAsAmount = true;
        Box classes = text("txtClasses", "BOX4", "4", "Classes of stock exchanged", BoxKind::UpperText, 10);
        classes.StoresAsAmount = true;
        // Box 6, the loss mark, is kept hidden and saved as it stands.
        Box loss = mark("txtLoss", "CHKLOSS", "6", QString(), false);
        loss.KeptHidden = true;
        Box acct = account();
        acct.Caption = QStringLiteral("Account number (see instructions)");
        // The order of this list is the tab order: marks, corporation, shareholder, account
        // number, Boxes 1 to 5, and the hidden loss mark last.
        boxes << acct << date << aggregate << shares << classes << description(1) << description(2) << loss;
        // The marks at 8.25 points, the date bold, the description's lines at 6.75.
        boxes = drawnApart(boxes, {"txtVoid", "txtCorrected", "txtLoss"}, std::nullopt, 8.25, true);
        boxes = drawnApart(boxes, {"txtDate"}, std::nullopt, 0, true);
        boxes = drawnApart(boxes, {"txtDesc1", "txtDesc2"}, std::nullopt, 6.75);
        // The shareholder's name, street and account number in a larger, narrow print than
        // the other captions.
        const QStringList larger = {"txt_EE_FName", "txt_EE_Address", "txtAcct"};
        // The inner call sets the size and the outer one the face. These three captions get 6.75
        // points in Arial Narrow, against the 6 points in Arial that Form1099CAP sets for
        // captions.
        return captionedIn(captionedAt(boxes, 6.75, larger), ScreenFace::ArialNarrow, larger);
    }(), workFamily(BoxGroup::Payer));
    return table;
}

// Built once, on first use. The code that fills it may take the address of a mod1099CAP function
// but must not run one that calls Form1099CAP, such as CrossChecks1099CAP on a failure: entering a
// static's initialisation again from within itself is undefined behaviour.
const ReturnForm& Form1099CAP()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099CAP");
        f.Boxes = &Boxes1099CAP();
        f.PurgeLabel = QStringLiteral("Clear 1098");
        // partyBoxes makes no box for a second name line, so no box name may stand here.
        f.Name2Box.clear();
        f.NameList = NameListLayout::PaddedNames;
        f.TinKind = TinKindBox::Shown;
        // "APPLIED FOR" is refused as an SSN; leaving the TIN box tests an SSN only.
        f.AppliedForPasses = false;
        f.LeaveTestsEin = false;
        // Finished1099CAP decides instead of a general rule: a corrected return is finished at
        // once, and any other needs a valid date and a Box 2 above zero.
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = &Finished1099CAP;
        // The column of txtAggregate: a shareholder's returns are listed by their Box 2.
        f.TransactionColumn = QStringLiteral("BOX2");
        f.RequiredFields.Payer = {QStringLiteral("- Corporation name is required."),
                                  QStringLiteral("- Corporation address 1 is required."),
                                  QStringLiteral("- Corporation city is required."),
                                  QStringLiteral("- Corporation State is required."),
                                  QStringLiteral("- Corporation ZIP is required."),
                                  QStringLiteral("- Corporation phone is required."),
                                  QStringLiteral("- Corporation Federal identification number is required.")};
        f.RequiredFields.Recipient = {QStringLiteral("- Shareholder identification number is required."),
                                      QStringLiteral("- Shareholder name is required."),
                                      QStringLiteral("- Shareholder address is required."),
                                      QStringLiteral("- Shareholder city is required."),
                                      QStringLiteral("- Shareholder State is required."),
                                      QStringLiteral("- Shareholder ZIP is required.")};
        // The same constant serves this list entry, NoAmountText and CrossChecks1099CAP, so the
        // wording stays alike. Only the entry here takes the leading dash of its neighbours.
        f.RequiredFields.Amount = QStringLiteral("- ") + QString::fromLatin1(kBox2Text1099CAP);
        f.NoAmountText = QString::fromLatin1(kBox2Text1099CAP);
        f.ChecksMoveFocus = false;
        f.CrossChecks = &CrossChecks1099CAP;
        // Takes the names f holds at this moment, so a different PayerNameBox or TinBox would have
        // to be set above this line.
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        // The screen has no second name line: a new return stores it as the empty text,
        // and a save keeps what the recipient's edits put there.
        f.NewRowEmptiesColumns = {QStringLiteral("R_NAME2")};
        // Saving with an empty Box 1 takes the return out again. CrossChecks1099CAP lets an empty
        // date pass only on a void return.
        f.RemovedWhenEmptyBox = QStringLiteral("txtDate");
        f.UnquotedBoxes = {QStringLiteral("txtDesc1"), QStringLiteral("txtDesc2")};
        f.NoticeStays = true;
        f.InstructionSheet = QStringLiteral("i1099cap.pdf");
        f.CaptionPoints = 6;
        // Arial throughout, the boxes and the buttons at 9 points.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        f.Face = face1099CAP();
        // The form puts the buttons last in the order Print, Delete, Save, New.
        f.CommandTabs = {.Delete = 1, .Print = 0, .New = 3, .Save = 2};
        f.RebuildSummary = RebuildVoided1096;
        // Comes last because it works on the filled form. Caption, which the messages in
        // mod1099CAP use as their title, is not set above.
        return CompleteReturnForm(f);
    }();
    return form;
}
