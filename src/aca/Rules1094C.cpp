#include "Rules1094C.h"

#include "TinFormats.h"

#include <algorithm>

namespace {

const QString kX = QStringLiteral("X");

QString text(const BoxTexts& texts, const QString& box)
{
    return texts.value(box);
}

bool filled(const BoxTexts& texts, const QString& box)
{
    return !texts.value(box).isEmpty();
}

bool marked(const BoxTexts& texts, const QString& box)
{
    return texts.value(box) == kX;
}

const char* suffix(MonthlyColumn column)
{
    switch (column) {
    case MonthlyColumn::Yes: return "Yes";
    case MonthlyColumn::No: return "No";
    case MonthlyColumn::B: return "B";
    case MonthlyColumn::C: return "C";
    case MonthlyColumn::D: return "D";
    case MonthlyColumn::E: return "E";
    }
    return "";
}

// Any month (lines 24 to 35) of the column filled; with `onlyMarks` holding "X".
bool anyMonth(const BoxTexts& texts, MonthlyColumn column, bool onlyMarks = false)
{
    for (int line = kFirstMonthlyLine + 1; line <= kLastMonthlyLine; ++line) {
        const QString box = MonthlyBox(line, column);
        if (onlyMarks ? marked(texts, box) : filled(texts, box))
            return true;
    }
    return false;
}

void emptyColumn(BoxChanges& changes, MonthlyColumn column, int firstLine)
{
    for (int line = firstLine; line <= kLastMonthlyLine; ++line)
        changes.append({MonthlyBox(line, column), QString()});
}

void emptyAll(BoxChanges& changes, const QStringList& boxes)
{
    for (const QString& box : boxes)
        changes.append({box, QString()});
}

// A click that toggles a mark: empty to "X", "X" to empty, other text stays.
void toggle(BoxChanges& changes, const BoxTexts& texts, const QString& box)
{
    const QString now = text(texts, box);
    if (now.isEmpty())
        changes.append({box, kX});
    else if (now == kX)
        changes.append({box, QString()});
}

bool isDigit(QChar typed)
{
    return typed >= u'0' && typed <= u'9';
}

constexpr char16_t kBackspace = 8;
constexpr char16_t kTab = 9;

std::optional<QChar> countKey(QChar typed)
{
    if (typed.unicode() == kBackspace || typed.unicode() == kTab || isDigit(typed))
        return typed;
    return std::nullopt;
}

bool filerShown(const BoxTexts& texts)
{
    return filled(texts, QStringLiteral("txt_ALE_Name"));
}

Message information(const QString& body, const QString& title = QStringLiteral("1094-C"))
{
    Message message;
    message.text = body;
    message.title = title;
    message.icon = MsgIcon::Information;
    return message;
}

} // namespace

QString MonthlyBox(int line, MonthlyColumn column)
{
    return QStringLiteral("txt") + QString::number(line) + QString::fromLatin1(suffix(column));
}

QString MonthlyStoredColumn(int line, MonthlyColumn column)
{
    return QStringLiteral("BOX") + QString::number(line) + QLatin1Char('_')
        + QString::fromLatin1(suffix(column)).toUpper();
}

QString MemberBox(int line, bool ein)
{
    return QStringLiteral("txt") + QString::number(line) + (ein ? QStringLiteral("EIN") : QStringLiteral("Name"));
}

QString MemberStoredColumn(int line, bool ein)
{
    return QStringLiteral("BOX") + QString::number(line) + (ein ? QStringLiteral("_EIN") : QStringLiteral("_NAME"));
}

std::optional<MonthlyCell> MonthlyCellOf(const QString& box)
{
    if (!box.startsWith(QStringLiteral("txt")) || box.size() < 6)
        return std::nullopt;
    bool number = false;
    const int line = box.mid(3, 2).toInt(&number);
    if (!number || line < kFirstMonthlyLine || line > kLastMonthlyLine)
        return std::nullopt;
    for (int column = 0; column < kMonthlyColumns; ++column) {
        if (box == MonthlyBox(line, MonthlyColumn(column)))
            return MonthlyCell{line, MonthlyColumn(column)};
    }
    return std::nullopt;
}

std::optional<MemberCell> MemberCellOf(const QString& box)
{
    if (!box.startsWith(QStringLiteral("txt")) || box.size() < 6)
        return std::nullopt;
    bool number = false;
    const int line = box.mid(3, 2).toInt(&number);
    if (!number || line < kFirstMemberLine || line > kLastMemberLine)
        return std::nullopt;
    if (box == MemberBox(line, false))
        return MemberCell{line, false};
    if (box == MemberBox(line, true))
        return MemberCell{line, true};
    return std::nullopt;
}

std::optional<QChar> MonthlyKeyTyped(const BoxTexts& texts, const MonthlyCell& cell, QChar typed)
{
    const bool allYear = cell.line == kFirstMonthlyLine;
    switch (cell.column) {
    case MonthlyColumn::Yes:
    case MonthlyColumn::No:
        // A month's answer is refused by key as by click while line 23 answers the year.
        if (!allYear
            && (marked(texts, MonthlyBox(kFirstMonthlyLine, MonthlyColumn::Yes))
                || marked(texts, MonthlyBox(kFirstMonthlyLine, MonthlyColumn::No))))
            return std::nullopt;
        return typed;
    case MonthlyColumn::B:
    case MonthlyColumn::C: {
        const bool locked = allYear ? anyMonth(texts, cell.column)
                                    : filled(texts, MonthlyBox(kFirstMonthlyLine, cell.column));
        return locked ? std::nullopt : countKey(typed);
    }
    case MonthlyColumn::D: {
        if (marked(texts, QStringLiteral("txt21No")))
            return std::nullopt;
        const bool locked = allYear ? marked(texts, QStringLiteral("txt21Yes")) && anyMonth(texts, MonthlyColumn::D)
                                    : marked(texts, MonthlyBox(kFirstMonthlyLine, MonthlyColumn::D));
        if (locked)
            return std::nullopt;
        return typed == u'X' || typed == u'x' ? std::optional<QChar>(typed) : std::nullopt;
    }
    case MonthlyColumn::E: {
        if (!filled(texts, QStringLiteral("txt22C")))
            return std::nullopt;
        const bool locked = allYear ? marked(texts, QStringLiteral("txt22C")) && anyMonth(texts, MonthlyColumn::E)
                                    : filled(texts, MonthlyBox(kFirstMonthlyLine, MonthlyColumn::E));
        if (locked)
            return std::nullopt;
        return typed.toUpper();
    }
    }
    return std::nullopt;
}

BoxChanges MonthlyClicked(const BoxTexts& texts, const MonthlyCell& cell)
{
    // The table's own boxes and lines 21 and 22 decide, whether a filer is shown or not:
    // a cleared screen keeps Part III as it was, and its clicks act as they did.
    BoxChanges changes;
    const QString box = MonthlyBox(cell.line, cell.column);
    const bool allYear = cell.line == kFirstMonthlyLine;
    switch (cell.column) {
    case MonthlyColumn::Yes:
    case MonthlyColumn::No: {
        const QString yes = MonthlyBox(cell.line, MonthlyColumn::Yes);
        const QString no = MonthlyBox(cell.line, MonthlyColumn::No);
        if (allYear) {
            if (marked(texts, box)) {
                changes.append({box, QString()});
                return changes;
            }
            if (anyMonth(texts, MonthlyColumn::Yes, true) || anyMonth(texts, MonthlyColumn::No, true))
                return changes;
        } else if (marked(texts, MonthlyBox(kFirstMonthlyLine, MonthlyColumn::Yes))
                   || marked(texts, MonthlyBox(kFirstMonthlyLine, MonthlyColumn::No))) {
            return changes;
        }
        changes.append({yes, QString()});
        changes.append({no, QString()});
        changes.append({box, kX});
        return changes;
    }
    case MonthlyColumn::D: {
        if (marked(texts, QStringLiteral("txt21No")))
            return changes;
        const bool locked = allYear ? marked(texts, QStringLiteral("txt21Yes")) && anyMonth(texts, MonthlyColumn::D)
                                    : marked(texts, MonthlyBox(kFirstMonthlyLine, MonthlyColumn::D));
        if (!locked)
            toggle(changes, texts, box);
        return changes;
    }
    default:
        return changes;
    }
}

MonthlyLeave MonthlyLeft(const BoxTexts& texts, const MonthlyCell& cell)
{
    MonthlyLeave leave;
    const QString box = MonthlyBox(cell.line, cell.column);
    const QString now = text(texts, box);
    const bool allYear = cell.line == kFirstMonthlyLine;
    switch (cell.column) {
    case MonthlyColumn::B:
    case MonthlyColumn::C: {
        // The count as a whole number without leading zeros.
        bool number = false;
        const qulonglong value = now.toULongLong(&number);
        if (!now.isEmpty() && number && QString::number(value) != now)
            leave.changes.append({box, QString::number(value)});
        break;
    }
    case MonthlyColumn::D:
        if (allYear && !now.isEmpty())
            emptyColumn(leave.changes, MonthlyColumn::D, kFirstMonthlyLine + 1);
        break;
    case MonthlyColumn::E:
        if (!now.isEmpty() && now.toUpper() != u"A" && now.toUpper() != u"B") {
            leave.codeMessage = true;
            leave.changes.append({box, QString()});
        } else if (allYear && (now == u"A" || now == u"B")) {
            emptyColumn(leave.changes, MonthlyColumn::E, kFirstMonthlyLine + 1);
        }
        break;
    default:
        break;
    }
    return leave;
}

Message CodeEMessage()
{
    return information(QStringLiteral(" According to IRS instructions enter code A or B only."));
}

CellTyping EinKeyTyped(const CellEdit& cell, QChar typed)
{
    CellTyping typing;
    if (typed.unicode() == kBackspace) {
        typing.kind = CellTyping::Kind::Insert;
        typing.insert = typed;
        return typing;
    }
    if (!isDigit(typed) && typed != u'-')
        return typing;
    typing.kind = CellTyping::Kind::Rebuilt;
    typing.rebuilt = RebuildFormatted(cell, typed, &FormatEIN);
    return typing;
}

EinLeave EinLeft(const QString& text, EinPrefixLookup& prefixes)
{
    EinLeave leave;
    if (text.isEmpty())
        return leave;
    leave.text = FormatEIN(text);
    leave.invalid = leave.text.size() != 10 || !IsValidEIN(leave.text, prefixes);
    return leave;
}

bool CountKeyAllowed(bool shown, QChar typed)
{
    return !shown || countKey(typed).has_value();
}

Line21Key Line21KeyTyped(bool yesBox, QChar typed)
{
    Line21Key key;
    if (typed.unicode() == kBackspace || typed == u'X' || typed == u'x')
        key.entered = typed;
    key.changes.append({yesBox ? QStringLiteral("txt21No") : QStringLiteral("txt21Yes"), QString()});
    return key;
}

QStringList Line22Boxes()
{
    return {QStringLiteral("txt22A"), QStringLiteral("txt22B"), QStringLiteral("txt22C"), QStringLiteral("txt22D")};
}

QStringList Part3Boxes()
{
    QStringList boxes;
    for (int line = kFirstMonthlyLine; line <= kLastMonthlyLine; ++line) {
        for (int column = 0; column < kMonthlyColumns; ++column)
            boxes << MonthlyBox(line, MonthlyColumn(column));
    }
    return boxes;
}

QStringList Part4Boxes()
{
    QStringList boxes;
    for (int line = kFirstMemberLine; line <= kLastMemberLine; ++line)
        boxes << MemberBox(line, false) << MemberBox(line, true);
    return boxes;
}

namespace {

// Line 19 unmarked: lines 20 and 21 emptied, line 22, Parts III and IV emptied, all
// disabled.
void ruleOutParts(PanelStep& step)
{
    for (const char* box : {"txt20", "txt21Yes", "txt21No"})
        step.changes.append({QString::fromLatin1(box), QString()});
    emptyAll(step.changes, Line22Boxes());
    emptyAll(step.changes, Part3Boxes());
    emptyAll(step.changes, Part4Boxes());
    step.part2 = false;
    step.part3 = false;
    step.part4 = false;
}

} // namespace

PanelStep Line19Clicked(const BoxTexts& texts)
{
    PanelStep step;
    if (!filerShown(texts))
        return step;
    const QString now = text(texts, QStringLiteral("txt19"));
    if (now.isEmpty()) {
        step.changes.append({QStringLiteral("txt19"), kX});
        step.part2 = true;
        step.part3 = true;
        step.part4 = true;
        step.authoritativeWarning = true;
    } else if (now == kX) {
        step.changes.append({QStringLiteral("txt19"), QString()});
        ruleOutParts(step);
    }
    return step;
}

PanelStep Line21Clicked(const BoxTexts& texts, bool yes)
{
    PanelStep step;
    if (!filerShown(texts))
        return step;
    step.changes.append({QStringLiteral("txt21Yes"), QString()});
    step.changes.append({QStringLiteral("txt21No"), QString()});
    if (yes) {
        step.changes.append({QStringLiteral("txt21Yes"), kX});
        step.part4 = true;
    } else {
        step.changes.append({QStringLiteral("txt21No"), kX});
        emptyColumn(step.changes, MonthlyColumn::D, kFirstMonthlyLine);
        emptyAll(step.changes, Part4Boxes());
        step.part4 = false;
    }
    return step;
}

PanelStep Line22Clicked(const BoxTexts& texts, QChar letter)
{
    PanelStep step;
    if (!filerShown(texts))
        return step;
    const QString box = QStringLiteral("txt22") + letter;
    toggle(step.changes, texts, box);
    if (letter == u'C' && marked(texts, box))
        emptyColumn(step.changes, MonthlyColumn::E, kFirstMonthlyLine);
    return step;
}

BoxChanges Line22Left(const BoxTexts& texts, QChar letter)
{
    const QString box = QStringLiteral("txt22") + letter;
    if (filled(texts, box) && !marked(texts, box))
        return {{box, kX}};
    return {};
}

PanelStep AfterLoad(const BoxTexts& texts)
{
    PanelStep step;
    const QString line19 = text(texts, QStringLiteral("txt19"));
    if (line19.isEmpty()) {
        ruleOutParts(step);
    } else if (line19 == kX) {
        step.part2 = true;
        step.part3 = true;
    }
    if (step.part4)
        return step;   // ruled out with line 19
    if (marked(texts, QStringLiteral("txt21Yes"))) {
        step.part4 = true;
    } else if (marked(texts, QStringLiteral("txt21No"))) {
        emptyAll(step.changes, Part4Boxes());
        step.part4 = false;
    }
    return step;
}

Message AuthoritativeMarkedWarning()
{
    Message message;
    message.title = QStringLiteral("Authoritative Transmittal Warning");
    message.text = QStringLiteral("You have marked this 1094-C transmittal form as the \"Authoritative Transmittal.\""
                                  "  On Part II, Line 20 you must include the total number of 1095-C forms you will be "
                                  "submitting on behalf of the ALE, even if submitted at a later date with a separate "
                                  "transmittal.\r\n\r\nYou must also make sure that when submitting subsequent 1094-C "
                                  "transmittal forms that you do not mark any others as the \"Authoritative "
                                  "transmittal.\"");
    return message;
}

Part3Verdicts CheckPart3Columns(const BoxTexts& texts)
{
    Part3Verdicts verdicts;
    const auto everyMonth = [&](MonthlyColumn column) {
        for (int line = kFirstMonthlyLine + 1; line <= kLastMonthlyLine; ++line) {
            if (!filled(texts, MonthlyBox(line, column)))
                return false;
        }
        return true;
    };
    const auto anyLine = [&](MonthlyColumn column) {
        return filled(texts, MonthlyBox(kFirstMonthlyLine, column)) || anyMonth(texts, column);
    };
    // (a): both boxes of line 23 empty and some month with both empty fails.
    if (!filled(texts, MonthlyBox(kFirstMonthlyLine, MonthlyColumn::Yes))
        && !filled(texts, MonthlyBox(kFirstMonthlyLine, MonthlyColumn::No))) {
        for (int line = kFirstMonthlyLine + 1; line <= kLastMonthlyLine; ++line) {
            if (!filled(texts, MonthlyBox(line, MonthlyColumn::Yes)) && !filled(texts, MonthlyBox(line, MonthlyColumn::No)))
                verdicts.bPart3ColumnA = false;
        }
    }
    verdicts.bPart3ColumnB = marked(texts, QStringLiteral("txt22D"))
        || filled(texts, MonthlyBox(kFirstMonthlyLine, MonthlyColumn::B)) || everyMonth(MonthlyColumn::B);
    verdicts.bPart3ColumnC = filled(texts, MonthlyBox(kFirstMonthlyLine, MonthlyColumn::C)) || everyMonth(MonthlyColumn::C);
    verdicts.bPart3ColumnD = anyLine(MonthlyColumn::D);
    verdicts.bPart3ColumnE = anyLine(MonthlyColumn::E);
    return verdicts;
}

std::array<bool, kMemberLines> CheckPart4Lines(const BoxTexts& texts)
{
    std::array<bool, kMemberLines> verdicts{};
    for (int line = kFirstMemberLine; line <= kLastMemberLine; ++line)
        verdicts[size_t(line - kFirstMemberLine)] = filled(texts, MemberBox(line, false)) && filled(texts, MemberBox(line, true));
    return verdicts;
}

std::optional<Verify1094CFailure> Verify1094CBoxes(const BoxTexts& texts, bool invalidEin)
{
    const auto fail = [](const QString& body, int page, const QString& focus = QString()) {
        return Verify1094CFailure{information(body), page, focus, false};
    };
    const QList<QPair<const char*, const char*>> partOne = {
        {"txt_ALE_State", "Please enter valid state or province in Box 5."},
        {"txt_ALE_Postal", "Please enter valid country and ZIP or foreign postal code in Box 6."},
        {"txt_ALE_Contact", "Please enter valid contact name in Box 7."},
        {"txt_ALE_Phone", "Please enter valid contact phone number in Box 8."},
    };
    for (const auto& [box, body] : partOne) {
        if (!filled(texts, QString::fromLatin1(box)))
            return fail(QString::fromLatin1(body), 0, QString::fromLatin1(box));
    }
    int entityFilled = 0;
    const QStringList entity = {"txtName", "txtEIN", "txtAddress", "txtCity", "txtState", "txtPostal", "txtContact", "txtPhone"};
    for (const QString& box : entity)
        entityFilled += filled(texts, box) ? 1 : 0;
    if (entityFilled != 0 && entityFilled != entity.size())
        return fail(QStringLiteral("Please complete Boxes 9 to 16."), 0);

    const bool authoritative = filled(texts, QStringLiteral("txt19"));
    if (authoritative) {
        const bool yes = filled(texts, QStringLiteral("txt21Yes"));
        const bool no = filled(texts, QStringLiteral("txt21No"));
        const bool line20 = filled(texts, QStringLiteral("txt20"));
        if ((!line20 && !(yes && no)) || (line20 && !yes && !no)) {
            Message warning;
            warning.title = QStringLiteral("Authoritative Transmittal Warning");
            warning.text = QStringLiteral("You have marked this 1094-C transmittal form as the \"Authoritative "
                                          "Transmittal.\"\r\n\r\nIn order to complete this form you must:\r\n"
                                          "    1. Complete Line 20\r\n    2. Complete Line 21\r\n");
            return Verify1094CFailure{warning, 1, QString(), false};
        }
    }
    if (!filled(texts, QStringLiteral("txtTitle")))
        return fail(QStringLiteral("Please enter valid title."), 1, QStringLiteral("txtTitle"));
    if (authoritative) {
        const Part3Verdicts verdicts = CheckPart3Columns(texts);
        if (!verdicts.bPart3ColumnA)
            return fail(QStringLiteral("Please complete Part III, Column A."), 2);
        if (!verdicts.bPart3ColumnB)
            return fail(QStringLiteral("Please complete Part III, Column B."), 2);
        if (!verdicts.bPart3ColumnC)
            return fail(QStringLiteral("Please complete Part III, Column C."), 2);
        if (marked(texts, QStringLiteral("txt21Yes")) && !verdicts.bPart3ColumnD)
            return fail(QStringLiteral("Please complete Part III, Column D."), 2);
        if (marked(texts, QStringLiteral("txt22C")) && !verdicts.bPart3ColumnE)
            return fail(QStringLiteral("Please complete Part III, Column E."), 2);
    }
    if (invalidEin)
        return Verify1094CFailure{InvalidEINMessage(), 3, QString(), true};
    if (marked(texts, QStringLiteral("txt21Yes"))) {
        const std::array<bool, kMemberLines> lines = CheckPart4Lines(texts);
        if (std::none_of(lines.begin(), lines.end(), [](bool complete) { return complete; }))
            return fail(QStringLiteral("Part IV is required."), 3);
    }
    for (int line = kFirstMemberLine; line <= kLastMemberLine; ++line) {
        if (filled(texts, MemberBox(line, false)) != filled(texts, MemberBox(line, true)))
            return fail(QStringLiteral("Part IV, Line %1 is required.").arg(line), 3);
    }
    return std::nullopt;
}
