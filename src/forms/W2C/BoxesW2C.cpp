#include "BoxesW2C.h"

#include <algorithm>

#include "TinFormats.h"

#include "AmountMessages.h"
#include "BoxRows.h"
#include "W2CPairs.h"
#include "modW2C.h"

using namespace BoxRows;

namespace {

// The number and caption of each pair's cell.
struct PairCaption {
    const char* number;
    const char* caption;
};
PairCaption captionOf(const W2CPair& pair)
{
    static const QHash<QString, PairCaption> captions = {
        {"WAGES", {"1", "Wages, tips, other compensation"}},
        {"FEDTX_WH", {"2", "Federal income tax withheld"}},
        {"SS_WAGES", {"3", "Social Security wages"}},
        {"SSTX_WH", {"4", "Social security tax withheld"}},
        {"MED_WAGES", {"5", "Medicare wages and tips"}},
        {"MEDTX_WH", {"6", "Medicare tax withheld"}},
        {"SS_TIPS", {"7", "Social Security tips"}},
        {"ALLOC_TPS", {"8", "Allocated tips"}},
        {"ADV_PMT", {"9", ""}},
        {"DEPENDENT", {"10", "Dependent care benefits"}},
        {"NONQUALIFIED", {"11", "Nonqualified plans"}},
        {"STAT_EE", {"13", "Statutory employee"}},
        {"RETIRE_PLAN", {"13", "Retirement plan"}},
        {"THIRD_PARTY", {"13", "Third-party sick pay"}},
    };
    if (captions.contains(pair.PreviousColumn))
        return captions.value(pair.PreviousColumn);
    switch (pair.Kind) {
    case W2CPairKind::Box12Code:
    case W2CPairKind::Amount:
        if (pair.PreviousColumn.startsWith(QLatin1String("AMT12")) || pair.Kind == W2CPairKind::Box12Code)
            return {"12", ""};
        if (pair.PreviousColumn.startsWith(QLatin1String("STWG")))
            return {"16", "State wages, tips, etc."};
        if (pair.PreviousColumn.startsWith(QLatin1String("STTX")))
            return {"17", "State income tax"};
        if (pair.PreviousColumn.startsWith(QLatin1String("LCWG")))
            return {"18", "Local wages, tips, etc."};
        return {"19", "Local income tax"};
    case W2CPairKind::Box14Text:
        return {"14", "Other (see instructions)"};
    case W2CPairKind::StateCode:
        return {"15", "State"};
    case W2CPairKind::StateNumber:
        return {"15", "Employer's State ID number"};
    case W2CPairKind::Locality:
        return {"20", "Locality name"};
    case W2CPairKind::Mark:
        break;
    }
    return {"", ""};
}

// Letters only, in upper case (a state code); Backspace passes.
std::optional<QChar> stateCodeKey(QChar typed)
{
    if (typed.unicode() == kBackspace)
        return typed;
    const char16_t c = typed.unicode();
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
        return typed.toUpper();
    return std::nullopt;
}

Box pairBox(const W2CPair& pair, bool previous)
{
    const QString name = previous ? pair.PreviousBox : pair.CorrectBox;
    const QString column = previous ? pair.PreviousColumn : pair.CorrectColumn;
    const PairCaption caption = captionOf(pair);
    const QString number = QString::fromLatin1(caption.number);
    const QString text = QString::fromLatin1(caption.caption);
    Box box;
    switch (pair.Kind) {
    case W2CPairKind::Amount:
        box = amount(name, column, number, text, false);
        break;
    case W2CPairKind::Mark:
        box = mark(name, column, number, text);
        break;
    case W2CPairKind::Box12Code:
        box = BoxRows::text(name, column, number, text, BoxKind::UpperText, 2);
        break;
    case W2CPairKind::Box14Text:
        box = BoxRows::text(name, column, number, text, BoxKind::UpperText, 14);
        break;
    case W2CPairKind::StateCode:
        // Any number of letters may be typed; leaving the box refuses a code the States
        // table does not hold, so the stored code keeps its two letters.
        box = BoxRows::text(name, column, number, text, BoxKind::UpperText, 2);
        box.TypedLimit = kNoTypingLimit;
        box.KeyFilter = &stateCodeKey;
        break;
    case W2CPairKind::StateNumber:
    case W2CPairKind::Locality:
        box = BoxRows::text(name, column, number, text, BoxKind::UpperText, 15);
        break;
    }
    box.MarksChange = true;
    // Box 9 is no longer on the form: its pair keeps what a return brings.
    box.KeptHidden = pair.PreviousColumn == u"ADV_PMT";
    return box;
}

// The pairs' boxes in the screen's tab order, by the previously reported column and the
// side: boxes 1 to 11 a pair at a time, the box 12 lines each side's code and amount,
// box 13 the previously reported three then the correct three, the box 14 lines among
// the box 12 lines; then each state line and each locality line a pair at a time.
QList<std::pair<QString, bool>> pairTabOrder()
{
    QList<std::pair<QString, bool>> order;
    const auto pairOf = [&order](const QString& column) { order << std::pair{column, true} << std::pair{column, false}; };
    const auto line12 = [&order](QChar line) {
        for (const bool previous : {true, false})
            order << std::pair{QStringLiteral("CODE12") + line, previous} << std::pair{QStringLiteral("AMT12") + line, previous};
    };
    for (const char* column : {"WAGES", "FEDTX_WH", "SS_WAGES", "SSTX_WH", "MED_WAGES", "MEDTX_WH", "SS_TIPS",
                               "ALLOC_TPS", "ADV_PMT", "DEPENDENT", "NONQUALIFIED"})
        pairOf(QString::fromLatin1(column));
    line12(u'A');
    for (const bool previous : {true, false}) {
        for (const char* column : {"STAT_EE", "RETIRE_PLAN", "THIRD_PARTY"})
            order << std::pair{QString::fromLatin1(column), previous};
    }
    line12(u'B');
    pairOf(QStringLiteral("OTHER1"));
    line12(u'C');
    pairOf(QStringLiteral("OTHER2"));
    pairOf(QStringLiteral("OTHER3"));
    line12(u'D');
    for (const QString& n : {QStringLiteral("1"), QStringLiteral("2")}) {
        for (const char* column : {"STATE", "STATE_LN", "STWG", "STTX"})
            pairOf(QString::fromLatin1(column) + n);
    }
    for (const QString& n : {QStringLiteral("1"), QStringLiteral("2")}) {
        for (const char* column : {"LCWG", "LCTX", "LCNAME"})
            pairOf(QString::fromLatin1(column) + n);
    }
    return order;
}

QList<Box> boundBoxes()
{
    QList<Box> boxes;
    // The employer's boxes go with the full clear only and are typed into here (the
    // employer's lines as the W-2C reports them), never opening the payer screen; they
    // take what their column holds.
    auto employer = [&boxes](const char* name, const char* column) {
        Box box = row(QString::fromLatin1(name), QString::fromLatin1(column), BoxKind::Text, BoxGroup::Payer,
                      BoxWrite::Update);
        box.TypedInPlace = true;
        box.MarksChange = true;
        boxes << box;
    };
    // The employee's boxes are typed into (a new employee, the corrected name and SSN):
    // emptied with the recipient, never opening the recipient screen.
    auto employee = [&boxes](const char* name, const char* column, int limit = 0) {
        Box box = row(QString::fromLatin1(name), QString::fromLatin1(column), BoxKind::Text, BoxGroup::Account,
                      BoxWrite::Update, limit);
        box.MarksChange = true;
        boxes << box;
    };
    // The letter and caption of the box just added, as the paper form gives them.
    auto captioned = [&boxes](const char* number, const char* caption) {
        boxes.last().Number = QString::fromLatin1(number);
        boxes.last().Caption = QString::fromLatin1(caption);
    };
    // The employee page in its tab order: box c, the employer's lines (a) and EIN (b),
    // box e, the correct SSN (d), boxes f and g, then the names and address lines (h).
    // Box c, the form corrected and the void mark stay for another W-2C of the employee.
    Box year = text(QStringLiteral("txtAYear"), QStringLiteral("YR_CORR"), QStringLiteral("c"),
                    QStringLiteral("Tax year/Form Corrected"), BoxKind::Year, 4);
    year.Group = BoxGroup::Account;
    year.MarksChange = true;
    boxes << year;
    // The form corrected goes with the return but is not shown.
    Box form = text(QStringLiteral("txtACorrect"), QStringLiteral("FORM_CORR"), QString(), QString(),
                    BoxKind::UpperText, 6);
    form.Group = BoxGroup::Account;
    form.MarksChange = true;
    form.KeptHidden = true;
    boxes << form;
    employer("txtE_Name1", "E_NAME");
    captioned("a", "Employer's name, address, and ZIP Code");
    employer("txtE_Name2", "E_NAME2");
    employer("txtE_Address", "E_ADDRLN1");
    employer("txtE_State_Zip", "E_CSZ");
    employer("txtEIN", "E_FEDIDNO");
    boxes.last().TypingFormat = &FormatEIN;
    captioned("b", "Employer's Federal EIN");
    Box corrected = mark(QStringLiteral("txtCorrect"), QStringLiteral("EE_CORR"), QStringLiteral("e"),
                         QStringLiteral("Corrected SSN and/or name (Check this box and complete boxes f and/or g if "
                                        "incorrect on form previously filed.)"));
    boxes << corrected;
    employee("txtCorrectSSN", "EE_SSN");
    boxes.last().TypingFormat = &FormatSSN;
    captioned("d", "Employee's correct SSN");
    // Boxes f and g, the previously reported SSN and name, go with the return's boxes.
    employee("txtIncorrect_SSN", "INCOR_SSN");
    boxes.last().TypingFormat = &FormatSSN;
    boxes.last().Group = BoxGroup::Return;
    captioned("f", "Employee's previously reported SSN");
    employee("txtIncorrectName", "INCOR_NAM", 40);
    boxes.last().Group = BoxGroup::Return;
    captioned("g", "Employee's previously reported name");
    // Box h: one line of captions over the four name boxes.
    employee("txtFirst", "EE_FNAME", 40);
    captioned("h", "Employee's first name");
    employee("txtMI", "EE_MNAME", 1);
    captioned("", "and initial");
    employee("txtLast", "EE_LNAME", 40);
    captioned("", "Last name");
    employee("txtSuffix", "EE_SUFFIX", 3);
    captioned("", "Suff.");
    employee("txtEE_Address", "EE_ADDR1", 40);
    employee("txtEE_Address2", "EE_ADDR2", 40);
    boxes.last().Prompt = QStringLiteral("Address 2");
    employee("txtEE_State_Zip", "EE_CSZ", 54);
    // The void mark is the navigator's to set and clear; it is not shown.
    Box voidMark = row(QStringLiteral("txtAVoid"), QStringLiteral("VOID"), BoxKind::Mark, BoxGroup::Account,
                       BoxWrite::Update, 1);
    voidMark.KeptHidden = true;
    boxes << voidMark;
    for (const auto& [column, previous] : pairTabOrder()) {
        const auto pair = std::find_if(W2CPairs().cbegin(), W2CPairs().cend(),
                                       [&column](const W2CPair& each) { return each.PreviousColumn == column; });
        if (pair != W2CPairs().cend())
            boxes << pairBox(*pair, previous);
    }
    // Boxes c, e and f and the marks of box 13 bold, box g's name in smaller print.
    for (Box& box : boxes) {
        if (box.Kind == BoxKind::Mark)
            box.Bold = true;
    }
    boxes = drawnApart(boxes, {"txtAYear", "txtIncorrect_SSN"}, std::nullopt, 0, true);
    return drawnApart(boxes, {"txtIncorrectName"}, std::nullopt, 6.75);
}

QList<Box> screenBoxes()
{
    QList<Box> boxes;
    for (const char* name : {"txtCompID", "lblIDClient", "txtIndex"})
        boxes << work(QString::fromLatin1(name), BoxGroup::Kept);
    for (const char* name : {"txtE_Address1", "txtE_Address2", "txtCity", "txtState", "txtZip"})
        boxes << work(QString::fromLatin1(name), BoxGroup::Payer);
    for (const char* name : {"txtPersID", "txtEE_City", "txtEE_State", "txtEE_Zip"})
        boxes << work(QString::fromLatin1(name), BoxGroup::Recipient);
    return boxes;
}

} // namespace

const BoxTable& BoxesW2C()
{
    static const BoxTable table(QStringLiteral("W2C"), boundBoxes(), screenBoxes());
    return table;
}

const ReturnForm& FormW2C()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("W2C");
        f.ProgramChangesMark = false;
        f.ShowsSsnMessage = false;
        f.Boxes = &BoxesW2C();
        for (const W2CPair& pair : W2CPairs())
            f.Lines.Corrections.append({pair.PreviousBox, pair.CorrectBox});
        f.VoidBox = QStringLiteral("txtAVoid");
        f.CorrectedBox.clear();
        f.AccountBox.clear();
        f.PayerTinBox = QStringLiteral("txtEIN");
        f.PayerNameBox = QStringLiteral("txtE_Name1");
        f.PayerName2Box = QStringLiteral("txtE_Name2");
        // The employer's street line as stored; its two pieces come from the hand-over only.
        f.PayerAddress1Box = QStringLiteral("txtE_Address");
        f.PayerAddress2Box.clear();
        f.PayerCityBox = QStringLiteral("txtCity");
        f.PayerStateBox = QStringLiteral("txtState");
        f.PayerZipBox = QStringLiteral("txtZip");
        f.PayerCityLineBox = QStringLiteral("txtE_State_Zip");
        f.PayerPhoneBox.clear();
        f.TinBox = QStringLiteral("txtCorrectSSN");
        f.FirstNameBox = QStringLiteral("txtFirst");
        f.LastNameBox = QStringLiteral("txtLast");
        f.MiddleBox = QStringLiteral("txtMI");
        f.SuffixBox = QStringLiteral("txtSuffix");
        f.Name2Box.clear();
        f.AddressBox = QStringLiteral("txtEE_Address");
        f.Address2Box = QStringLiteral("txtEE_Address2");
        f.CityBox = QStringLiteral("txtEE_City");
        f.StateBox = QStringLiteral("txtEE_State");
        f.ZipBox = QStringLiteral("txtEE_Zip");
        f.CityLineBox = QStringLiteral("txtEE_State_Zip");
        f.PayerKeyBox = QStringLiteral("txtCompID");
        f.PayerTinColumn = QStringLiteral("E_FEDIDNO");
        // Completion is the user's answer when the W-2C is saved, never a test of its boxes.
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = [](const ReturnValues&) { return false; };
        f.EmployeeTin = true;
        // Leaving box d looks the employee up (in new-return mode) and tests nothing.
        f.LeaveTestsTin = false;
        f.UnquotedBoxes = {QStringLiteral("txtIncorrectName"), QStringLiteral("txt20_LcNm1A"),
                           QStringLiteral("txt20_LcNm1B"), QStringLiteral("txt20_LcNm2A"),
                           QStringLiteral("txt20_LcNm2B")};
        f.AmountDigits = kW2CAmountDigits;
        f.AmountRefusal = MaxAmountW2Message();
        f.InstructionSheet = QStringLiteral("iw2-w3-w2c-w3c.pdf");
        // Arial throughout, the boxes at 9 points but for those the box table draws apart.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        f.ScreenCaption = QStringLiteral("Tax Form W-2C --- This software does not support E-File for this form type.");
        f.ShowsMainStatus = false;
        f.TaxCountText = QStringLiteral("This employee has 2 forms.");
        // The screen names the form in its title line, without the tax year.
        f.ShowsFormYear = false;
        // Its pages light grey as the screen.
        f.Face.Inks = {{"tabW2C", Inks::LightGrey, InkOn::Ground}};
        return CompleteReturnForm(f);
    }();
    return form;
}
