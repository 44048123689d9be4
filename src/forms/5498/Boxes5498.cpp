#include "Boxes5498.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod5498.h"

using namespace BoxRows;

namespace {

// The trustee's and participant's blocks, captioned as the paper form captions them.
QList<Box> partyBoxes()
{
    QList<Box> boxes = payerFamily() + recipientFamily();
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("TRUSTEE'S or ISSUER'S federal identification no. ");
        else if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("PARTICIPIANT'S social security number");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt. no.)");
        else if (box.Name == u"txt_EE_CSZ")
            box.Caption = QStringLiteral("City or town, state or province, country, and ZIP or foreign postal code ");
    }
    Box acct = account();
    acct.Caption = QStringLiteral("Account number (see instructions)");
    return boxes << acct;
}

// Boxes 1 to 6 and 8 to 10 count for the finished test; every amount box counts as an
// entered amount.
Box money(const char* name, const char* column, const char* number, const char* caption, bool finished = true)
{
    Box b = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                   QString::fromLatin1(caption), true);
    b.CountsForFinished = finished;
    return b;
}

Box xMark(const char* name, const char* column, const char* number, const char* caption)
{
    return mark(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                QString::fromLatin1(caption));
}

// A code or year box with its own key filter.
Box code(const char* name, const char* column, const char* number, const char* caption, int length,
         std::function<std::optional<QChar>(QChar)> keys)
{
    Box b = text(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                 QString::fromLatin1(caption), BoxKind::Text, length);
    b.KeyFilter = std::move(keys);
    return b;
}

QList<Box> returnBoxes()
{
    Box date = text(QStringLiteral("txtDate"), QStringLiteral("RMDDATE"), QStringLiteral("12a"),
                    QStringLiteral("RMD date"), BoxKind::Date, 10);
    date.DateInvalidText = QString::fromLatin1(kInvalidDateText5498);
    date.DateLateText = QStringLiteral("The year cannot be greater than current year.");
    date.Guard = LeaveGuard::NavigatorPayer;
    date.StoresDateOrNull = true;
    // The Roth conversion mark: never shown, loaded with the return and written back as
    // it came; emptied with the return's other boxes.
    Box rothConversion = xMark("chkRothConv", "ROTHCONV", "", "");
    rothConversion.MarksChange = false;
    rothConversion.KeptHidden = true;
    return {money("txtIRA", "IRA_CONTRI", "1",
                  "IRA contributions (other than amount in boxes 2-4, 8-10, 13a, and 14a)"),
            money("txtRollover", "ROLLOVER", "2", "Rollover contributions"),
            money("txtRoth", "ROTHAMT", "3", "Roth IRA conversion amount"),
            money("txtRe_Contrib", "Re_Contrib", "4", "Recharacterized contributions"),
            money("txtMarket", "MARKET", "5", "Fair market value of account"),
            money("txtInsurance", "INSURANCE", "6", "Life insurance cost included in box 1"),
            xMark("chkIRA", "IRA", "7", "IRA"), xMark("chkSEP", "SEP", "", "SEP"),
            xMark("chkSIMPLE", "SIMPLE", "", "SIMPLE"), xMark("chkRoth", "ROTH", "", "Roth IRA"),
            money("txtSEP", "SEP_CONTRI", "8", "SEP contributions"),
            money("txtSIMPLE", "SIMPLE_CONTRI", "9", "SIMPLE contributions"),
            money("txtRothIRA", "ROTH_CONTRI", "10", "Roth IRA contributions"),
            xMark("txtRMD", "RMD", "11", "Check if RMD for 2016 "),
            date,
            money("txtRMDamount", "RMDAMOUNT", "12b", "RMD amount", false),
            money("txt13a", "TXT13A", "13a", "Postponed contributions", false),
            code("txt13b", "TXT13B", "13b", "Year", 4, &Year13bKey),
            code("txt13c", "TXT13C", "13c", "Code", 2, &Code13cKey),
            money("txt14a", "TXT14A", "14a", "Repayments", false),
            code("txt14b", "TXT14B", "14b", "Code", 2, &Code14bKey),
            money("txt15a", "TXT15A", "15a", "FMV of certain specified assets ", false),
            code("txt15b", "TXT15B", "15b", "Code(s)", 2, &Code15bKey),
            rothConversion};
}

} // namespace

const BoxTable& Boxes5498()
{
    // The marks, the year and the codes bold at 8.25 points; the date bold.
    static const BoxTable table(QStringLiteral("5498"), [] {
        QList<Box> boxes = drawnApart(flagsFamily() + partyBoxes() + returnBoxes(),
                                      {"txtVoid", "txtCorrected", "chkIRA", "chkSEP", "chkSIMPLE", "chkRoth", "txtRMD",
                                       "txt13b", "txt13c", "txt14b", "txt15b"},
                                      std::nullopt, 8.25, true);
        return drawnApart(boxes, {"txtDate"}, std::nullopt, 0, true);
    }(), [] {
        // The recipient clear empties the payer's hidden city pieces and keeps the
        // participant's, which go with the full clear only.
        QList<Box> work = workFamily();
        for (Box& box : work) {
            if (box.Name == u"txtEE_City" || box.Name == u"txtEE_State" || box.Name == u"txtEE_Zip")
                box.Group = BoxGroup::Payer;
        }
        return work;
    }());
    return table;
}

const ReturnForm& Form5498()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("5498");
        f.PurgeLabel = QStringLiteral("Clear 5498");
        // The count notice is a label of nine blanks.
        f.TaxCountText = QString(9, u' ');
        f.NoticeStays = true;
        f.ShowsSsnMessage = false;
        f.Boxes = &Boxes5498();
        f.Finished = FinishedRule::CountedBoxes;
        f.TransactionColumn = QStringLiteral("MARKET");
        f.UpdateFindsStoredTin = true;
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.RequiredFields.Recipient[2] = QStringLiteral("- Recipient address is required.");
        f.RequiredFields.Amount = QStringLiteral("- Please enter at least one amount.");
        f.ChecksMoveFocus = false;
        f.CrossChecks = &CrossChecks5498;
        f.TinKind = TinKindBox::Hidden;
        f.RecipientClearEmptiesFirst = {BoxGroup::Return};
        f.InstructionSheet = QStringLiteral("i1099r and 5498.pdf");
        // The form prints its captions at 5.25 to 6.75 points, naming no box's size.
        f.CaptionPoints = 6.75;
        // Arial throughout, the boxes, the buttons and the "$" signs at 9 points, the year
        // at 24 and the code hints at 8.25.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        // Its rules red.
        f.Face.Grid = Inks::Red;
        f.Face.Looks = FrameLooks::Buttons(ScreenFace::Arial, 9);
        f.Face.Looks << FrameLooks::Year(24);
        for (const char* hint : {"lblBox14b", "lblBox15b"})
            f.Face.Looks.append({QString::fromLatin1(hint), {ScreenFace::Arial, 8.25, false, false}});
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
