#pragma once

#include <QChar>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "CoveredRows.h"
#include "Prompter.h"

class EinPrefixLookup;

// The rules of the 1094-C screen's boxes: the Part II lines, the Part III monthly table
// (line 23 for all 12 months, lines 24-35 for January to December, columns (a) Yes and
// No, (b), (c), (d), (e)), the Part IV member list (lines 36-65, a name and an EIN each),
// the enabling of Parts II to IV, the column and line verdicts and the checks before a
// save. Each rule is a pure function of the boxes' texts by name; the screen applies the
// answer. A box is empty only when its text is the empty text; marked only when it
// holds "X".

using BoxTexts = QHash<QString, QString>;
// Texts to write, in order (a box may come more than once; the last text stands).
using BoxChanges = QList<QPair<QString, QString>>;

inline constexpr int kFirstMonthlyLine = 23;
inline constexpr int kLastMonthlyLine = 35;
inline constexpr int kFirstMemberLine = 36;
inline constexpr int kLastMemberLine = 65;
inline constexpr int kMemberLines = kLastMemberLine - kFirstMemberLine + 1;

// The monthly table's columns, in the order of its boxes.
enum class MonthlyColumn { Yes, No, B, C, D, E };
inline constexpr int kMonthlyColumns = 6;
// "txt23Yes", "txt35E"; the stored column "BOX23_YES", "BOX35_E".
QString MonthlyBox(int line, MonthlyColumn column);
QString MonthlyStoredColumn(int line, MonthlyColumn column);
// "txt36Name", "txt65EIN"; "BOX36_NAME", "BOX65_EIN".
QString MemberBox(int line, bool ein);
QString MemberStoredColumn(int line, bool ein);
// Where a box lies in the tables; none for the other boxes.
struct MonthlyCell {
    int line = 0;
    MonthlyColumn column = MonthlyColumn::Yes;
};
std::optional<MonthlyCell> MonthlyCellOf(const QString& box);
struct MemberCell {
    int line = 0;
    bool ein = false;
};
std::optional<MemberCell> MemberCellOf(const QString& box);

// What a typed character does: nothing (dropped), or this character entered (Backspace
// and Tab pass as themselves).
std::optional<QChar> MonthlyKeyTyped(const BoxTexts& texts, const MonthlyCell& cell, QChar typed);
// A click on a box of the table, by the table's boxes and lines 21 and 22 alone.
BoxChanges MonthlyClicked(const BoxTexts& texts, const MonthlyCell& cell);
// Leaving a box: the texts written, and the column (e) code message (the box emptied and
// the focus back in it).
struct MonthlyLeave {
    BoxChanges changes;
    bool codeMessage = false;
};
MonthlyLeave MonthlyLeft(const BoxTexts& texts, const MonthlyCell& cell);
// " According to IRS instructions enter code A or B only.", "1094-C".
Message CodeEMessage();

// A key typed into a member EIN box (and the designated government entity's EIN):
// Backspace is left to the box; a digit or a dash rebuilds the EIN at the caret (dash
// after the second digit, nine digits at most); every other key is dropped.
CellTyping EinKeyTyped(const CellEdit& cell, QChar typed);
// Leaving an EIN box: the laid-out text and whether it is refused (not empty and not a
// full EIN with a listed prefix).
struct EinLeave {
    QString text;
    bool invalid = false;
};
EinLeave EinLeft(const QString& text, EinPrefixLookup& prefixes);

// Lines 18 and 20 take only Backspace, Tab and digits while a filer is shown.
bool CountKeyAllowed(bool filerShown, QChar typed);
// A key in a line 21 box: the character entered (Backspace, "X" or "x"; none when
// dropped) and, whatever the key, the other box of the pair emptied.
struct Line21Key {
    std::optional<QChar> entered;
    BoxChanges changes;
};
Line21Key Line21KeyTyped(bool yesBox, QChar typed);

// The enabling of Parts II (lines 20 to 22), III and IV that a rule asks for; a part
// without a value keeps its state.
struct PanelStep {
    BoxChanges changes;
    std::optional<bool> part2;
    std::optional<bool> part3;
    std::optional<bool> part4;
    bool authoritativeWarning = false;   // shown after the enabling
};
// The clicks act only while the filer's name (txt_ALE_Name) is not empty.
PanelStep Line19Clicked(const BoxTexts& texts);
PanelStep Line21Clicked(const BoxTexts& texts, bool yes);
PanelStep Line22Clicked(const BoxTexts& texts, QChar letter);
// Leaving a line 22 box: any content becomes the mark.
BoxChanges Line22Left(const BoxTexts& texts, QChar letter);
// The display step after a load.
PanelStep AfterLoad(const BoxTexts& texts);
// The warning of marking line 19 ("Authoritative Transmittal Warning").
Message AuthoritativeMarkedWarning();

// The boxes the clears empty: lines 22 A to D; the 78 boxes of Part III in line order;
// the 60 boxes of Part IV, name before EIN.
QStringList Line22Boxes();
QStringList Part3Boxes();
QStringList Part4Boxes();

// The column verdicts bPart3ColumnA to bPart3ColumnE: (a) an answer on line 23 or on
// every month; (b) and (c) a count on line 23 or on every month, (b) also met by line 22
// D; (d) and (e) one filled box on any of the thirteen lines.
struct Part3Verdicts {
    bool bPart3ColumnA = true;
    bool bPart3ColumnB = true;
    bool bPart3ColumnC = true;
    bool bPart3ColumnD = true;
    bool bPart3ColumnE = true;
};
Part3Verdicts CheckPart3Columns(const BoxTexts& texts);
// The line verdicts bPart4Line36 to bPart4Line65 (index 0 is line 36): the name and the
// EIN both filled.
std::array<bool, kMemberLines> CheckPart4Lines(const BoxTexts& texts);

// The first failure of the checks before a save: its message, the tab page turned to,
// the box given the focus (empty: the focus stays) and whether the page turns before the
// message (the invalid-EIN step) rather than after it.
struct Verify1094CFailure {
    Message message;
    int page = 0;
    QString focus;
    bool pageFirst = false;
};
std::optional<Verify1094CFailure> Verify1094CBoxes(const BoxTexts& texts, bool invalidEin);
