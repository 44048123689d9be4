#include "Boxes1099R.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1099R.h"

using namespace BoxRows;

namespace {

Box captioned(Box box, const QString& caption)
{
    box.Caption = caption;
    return box;
}

// The boxes the paper form prints smaller than the others: the marks, the state and local
// amounts; a narrow face for the numbers that need the room.
constexpr qreal kSmallPoints = 8.25;

Box small(Box box)
{
    box.Points = kSmallPoints;
    return box;
}

Box narrow(Box box)
{
    return drawnIn(std::move(box), ScreenFace::ArialNarrow, kSmallPoints);
}

// State line n: box 12 (tax), box 13 (state and the payer's number), box 14 (state
// distribution, left alone while no payer is shown). Both lines' code and number are
// written by the first-return insert and the update; the number keeps its case. Typed
// texts are limited as on the paper form; loaded ones hold what their column holds.
StateLineRows stateLineRows(int n)
{
    const QString i = QString::number(n);
    StateLineRows rows = stateLine(n, "txt10_" + i, "txtState_" + i, "txtStateLn_" + i, "txt12_" + i, "TXT10_" + i,
                                   "TXTSTATE_" + i, "TXTSTATELN_" + i, "TXT12_" + i,
                                   {"TXTSTATE_" + i, "TXTSTATELN_" + i, "TXTSTATELN_" + i + "B", "TXT12_" + i},
                                   false);
    rows.line.PairText = QStringLiteral("For Box 13 both State Code and ID must be entered.");
    const QStringList numbers{"12", "13", "13", "14"};
    const QStringList captions{"State tax withheld", "State / Payer's  state  no.", QString(), "State distribution"};
    for (qsizetype at = 0; at < rows.boxes.size(); ++at) {
        Box& box = rows.boxes[at];
        box.Number = numbers.at(at);
        box.Caption = captions.at(at);
        if (box.Kind == BoxKind::StateCode || box.Kind == BoxKind::StateNumber)
            box.Writes = BoxWrite::Insert | BoxWrite::Update;
        if (box.Kind == BoxKind::StateNumber) {
            box.KeyFilter = [](QChar typed) { return std::optional<QChar>(typed); };
            box.MaxLength = 0;
            box.TypedLimit = 15;
            box = narrow(box);
        } else if (IsAmountKind(box.Kind)) {
            box = small(box);
        }
    }
    return rows;
}

// Local line n: box 15 (tax), box 16 (locality), box 17 (distribution). Box 15 of the
// second line does not cut its text at "..".
QList<Box> localLineBoxes(int n)
{
    const QString i = QString::number(n);
    Box tax = small(amount("txt13_" + i, "TXT13_" + i, "15", "Local tax withheld", false));
    tax.CutsDoublePoint = n == 1;
    Box locality = text("txt14_" + i, "TXT14_" + i, "16", "Name of locality");
    locality.TypedLimit = 15;
    return {tax, locality, small(amount("txt15_" + i, "TXT15_" + i, "17", "Local distribution", false))};
}

LocalLine localLine(int n)
{
    const QString i = QString::number(n);
    return {"txt13_" + i, "txt14_" + i, "txt15_" + i, "TXT13_" + i, {}};
}

// An X box that Backspace also empties and that entering leaves unselected.
Box clearableMark(const QString& name, const QString& column, const QString& number, const QString& caption,
                  BoxKind kind)
{
    Box box = mark(name, column, number, caption);
    box.Kind = kind;
    box.KeyFilter = MarkKey1099R;
    box.SelectOnEntry = false;
    return box;
}

Box percent(const QString& name, const QString& column, const QString& number, const QString& caption)
{
    Box box = text(name, column, number, caption);
    box.KeyFilter = PercentKey1099R;
    box.TypedLimit = 2;
    return box;
}

} // namespace

const BoxTable& Boxes1099R()
{
    static const BoxTable table(QStringLiteral("1099R"), [] {
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + payerFamily() + recipientFamily(QStringLiteral("R_"), true,
                                                                           QStringLiteral("ADDR1"));
        for (Box& box : boxes) {
            if (box.Name == u"txtFedID")
                box.Caption = QStringLiteral("PAYER'S Federal identification no. ");
            else if (box.Name == u"txt_EE_Address")
                box.Caption = QStringLiteral("RECIPIENT'S street address (including apt. no.)");
            else if (box.Name == u"txtVoid" || box.Name == u"txtCorrected")
                box = small(box);
        }
        boxes << captioned(account(), QStringLiteral("Account number (see instructions)"));
        boxes << amount("txtGrossDist", "TXTGROSSDIST", "1", "Gross distribution", true)
              << amount("txt2a", "TXT2a", "2a", "Taxable amount", false)
              << small(bold(clearableMark("txt2b_1", "TXT2b_1", "2b", "Taxable amount not determined",
                                          BoxKind::ExclusiveMark)))
              << small(bold(clearableMark("txt2b_2", "TXT2b_2", "", "Total distribution", BoxKind::ExclusiveMark)))
              << amount("txt3", "TXT3", "3", "Capital gain (included in box 2a)", false)
              << amount("txtFedTax", "TXTFEDTAX", "4", "Federal income tax withheld", false)
              << amount("txt5", "TXT5", "5",
                        "Employee contributions /Designated Roth contributions or insurance premiums", false)
              << amount("txt6", "TXT6", "6", "Net  unrealized appreciation in  employer's  securities ", false)
              << text("txt7", "TXT7", "7", "Distribution code(s)", BoxKind::UpperText, 2)
              << clearableMark("txtIRA", "TXTIRA", "", "IRA / SEP / SIMPLE", BoxKind::Mark)
              << narrow(amount("txt8", "TXT8", "8", "Other", false)) << percent("txt8Percent", "TXT8PERCENT", "", "%")
              << percent("txt9aPercent", "TXT9aPERCENT", "9a", "Your percentage of toal distribution")
              << amount("txt9b", "TXT9b", "9b", "Total  employee  contributions", false);
        boxes << stateLineRows(1).boxes << stateLineRows(2).boxes << localLineBoxes(1) << localLineBoxes(2);
        Box blank1 = text("txtBlank1", "BLANK1", "", "", BoxKind::Text, 20);
        blank1.MarksChange = false;
        blank1.KeptHidden = true;
        boxes << amount("txtBlank2", "BLANK2", "10", "Amount allocable to IRR within 5 years", false) << blank1
              << text("txtDate", "Year_Roth", "11", "1st year of desig. Roth contrib.", BoxKind::Year, 4);
        return boxes;
    }(), [] {
        // The payer's key and city pieces and the recipient's second street line go with
        // the full clear only; the record number is no clear's business.
        QList<Box> work;
        for (const char* name : {"txtCompanyID", "txtCity", "txtSt", "txtZip", "txt_EE_Address2"})
            work << BoxRows::work(QString::fromLatin1(name), BoxGroup::Payer);
        for (const char* name : {"txtIndex", "txtPersID", "txtEE_City", "txtEE_State", "txtEE_Zip"})
            work << BoxRows::work(QString::fromLatin1(name), BoxGroup::Recipient);
        return work << BoxRows::work(QStringLiteral("txtTransIndex"), BoxGroup::Return)
                    << BoxRows::work(QStringLiteral("lblIDClient"), BoxGroup::Kept);
    }());
    return table;
}

const ReturnForm& Form1099R()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099R");
        f.PurgeLabel = QStringLiteral("Clear 1099");
        f.TinKind = TinKindBox::Tickable;
        // The recipient clear empties the amounts before the TIN, the account number, the
        // state lines, box 2b, box 7, the IRA mark and the localities after it.
        f.RecipientClearEmptiesFirst = {BoxGroup::Return};
        f.ReturnBoxesClearedAfterTin = {
            QStringLiteral("txtAcct"),    QStringLiteral("txtState_1"), QStringLiteral("txtStateLn_1"),
            QStringLiteral("txtState_2"), QStringLiteral("txtStateLn_2"), QStringLiteral("txt2b_1"),
            QStringLiteral("txt2b_2"),    QStringLiteral("txt7"),       QStringLiteral("txtIRA"),
            QStringLiteral("txt14_1"),    QStringLiteral("txt14_2"),    QStringLiteral("txtBlank1"),
            QStringLiteral("txtBlank2"),  QStringLiteral("txtTransIndex")};
        f.Boxes = &Boxes1099R();
        // The locality names are shown with their apostrophes, as the names are.
        f.ScreenUnquotedBoxes = {QStringLiteral("txt14_1"), QStringLiteral("txt14_2")};
        f.Lines.States = {stateLineRows(1).line, stateLineRows(2).line};
        f.Lines.Locals = {localLine(1), localLine(2)};
        f.Lines.ExclusiveMarkGroups = {{{QStringLiteral("txt2b_1"), QStringLiteral("txt2b_2")}}};
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = Finished1099R;
        f.TransactionColumn = QStringLiteral("TXTGROSSDIST");
        f.OwnVerify = Verify1099R;
        f.BeforeUpdate = [](DBObj& db, const ReturnValues& values) {
            return mod1099R::CheckStateID1(db, values) && mod1099R::CheckStateID2(db, values);
        };
        f.InstructionSheet = QStringLiteral("i1099r and 5498.pdf");
        f.CommandTabs = {.Delete = 147, .Print = 146, .New = 149, .Save = 148};
        // The form prints its captions at 5.25 to 6.75 points, naming no box's size.
        f.CaptionPoints = 6.75;
        // Arial throughout, the boxes at 9 points but for those its box table draws apart;
        // the year at 24 points.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        // Its grid red, dotted round boxes 1, 2a and 4; its year in the captions' dark red.
        f.Face.Grid = Inks::Red;
        for (const char* dotted : {"txtGrossDist", "txt2a", "txtFedTax"}) {
            PaperRule round;
            round.Around = QString::fromLatin1(dotted);
            round.Style = RuleStyle::Dotted;
            f.Face.Rules << round;
        }
        f.Face.Inks = {{"lblFormYear", Inks::DarkRed}};
        f.Face.Looks = {FrameLooks::Year(24)};
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
