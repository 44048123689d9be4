#pragma once

#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

#include "TextLook.h"

// What a screen draws of its paper form besides its boxes and captions: the ground, the
// inks of its controls, its blocks of colour, its rules and the faces of its controls.
// Places and end points are in twips from the top left corner of the form, as the paper
// form's layout gives them. A face that gives its client area (Client) lays its screen out
// at those twips; elsewhere the screen's layout places its cells, and the rules and blocks
// stand where the twips put them against the boxes beside them.

// A colour of the paper form's print, by its red, green and blue.
struct PaperInk {
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    bool operator==(const PaperInk&) const = default;
};

namespace Inks {
inline constexpr PaperInk DarkRed{192, 0, 0};    // the captions of the red forms
inline constexpr PaperInk Red{255, 0, 0};        // the box grid of the red forms
inline constexpr PaperInk LightGrey{224, 224, 224};   // the ground of every screen
inline constexpr PaperInk Blue{0, 0, 255};       // the instruction link
inline constexpr PaperInk Black{0, 0, 0};        // the rules of the black forms
} // namespace Inks

// What of a control an ink colours.
enum class InkOn {
    Text,     // its text (a label's caption, a check box's caption)
    Ground,   // its ground (a tab page, a framed area)
};

// A control of the screen in an ink of the paper form.
struct ControlInk {
    QString Name;
    PaperInk Ink;
    InkOn On = InkOn::Text;
};

// The controls that stand beside a rule or a block, where the form gives it no place.
struct PaperNeighbours {
    QStringList Above{};   // controls that stand above it
    QStringList Below{};   // controls that stand below it
    QStringList Left{};    // controls that stand on its left
    QStringList Right{};   // controls that stand on its right

    bool isEmpty() const { return Above.isEmpty() && Below.isEmpty() && Left.isEmpty() && Right.isEmpty(); }
};

// A block of colour that shades a part of the paper form: a control never reached, typed
// into or read. Place: where it stands (its size too); where the form gives none, Beside
// says what stands round it, and the block fills the room the layout gives it, or is a
// square one line high (Square).
struct PaperBlock {
    QString Name;          // the control's name: "Text1"
    QRect Place;
    PaperInk Ink = Inks::DarkRed;
    PaperNeighbours Beside{};
    bool Square = false;
};

enum class RuleStyle { Solid, Dotted };

// A rule of the paper form: a straight line between two points, or, where the form gives
// no end points, between the controls beside it (Beside: a horizontal rule between those
// Above and those Below, across all of them; an upright one between those Left and those
// Right, down all of them), or round the cell of one box (Around).
struct PaperRule {
    QString Name;          // the control's name where the screen names it ("Line16")
    QPoint From;
    QPoint To;
    PaperInk Ink = Inks::Red;
    int Width = 1;         // in pixels
    RuleStyle Style = RuleStyle::Solid;
    PaperNeighbours Beside;
    QString Around;        // a box whose cell the rule runs round

    bool isUpright() const { return From.x() == To.x() && From.y() != To.y(); }
    bool hasEndPoints() const { return From != To; }
};

// A rule between two points in twips.
inline PaperRule TwipsRule(int x1, int y1, int x2, int y2, PaperInk ink = Inks::Red, const QString& name = {})
{
    PaperRule rule;
    rule.Name = name;
    rule.From = QPoint(x1, y1);
    rule.To = QPoint(x2, y2);
    rule.Ink = ink;
    return rule;
}

// Where a control stands on the paper form. On a face laid out at its twips (Client) the
// control stands at its place times the screen's scale; elsewhere the places of the boxes
// tie the rules' twips to the screen: a rule runs along the edges of the cells of the boxes
// its twips border.
struct PaperPlace {
    QString Name;
    QRect Place;
    // Its text's alignment where the form gives one (a centred box); none: its own.
    Qt::Alignment Align = {};
};

// What a text of the paper form prints.
enum class PaperWords {
    Words,     // its own words (Text)
    Caption,   // the caption of a box (Box), in the print the box table gives its caption
    Number,    // the number of a box (Box), bold at 8.25 points
    Dollar,    // "$" before an amount, at 9 points
};

// A text of the paper form at its place, made by the screen: a box's caption or number, a
// "$", a title, a notice. Its words are its own (Text) or the box table's for its box; a
// caption whose words the form prints otherwise than the box table gives them (the name
// line's "SHAREHOLDER'S  name") gives them in Text. Its look is the box table's for a
// caption or number, else the screen's, changed where Look gives a face, size or weight.
struct PaperLabel {
    QString Name;          // "Label32"
    QRect Place;
    PaperWords Kind = PaperWords::Words;
    QString Text;
    QString Box;           // the box whose caption or number it is
    TextLook Look{};
    Qt::Alignment Align = Qt::AlignLeft;
    // Its ink; none: the screen's text colour.
    std::optional<PaperInk> Ink = Inks::DarkRed;
};

// The paper form's words `text` at `place`, in `look`.
inline PaperLabel WordsAt(const QString& name, const QString& text, const QRect& place, const TextLook& look = {},
                          Qt::Alignment align = Qt::AlignLeft)
{
    return {name, place, PaperWords::Words, text, QString(), look, align};
}
// The caption of `box` at `place`; in `text` where the form words it otherwise.
inline PaperLabel CaptionAt(const QString& name, const QString& box, const QRect& place, const QString& text = {})
{
    return {name, place, PaperWords::Caption, text, box};
}
// The number of `box` at `place`.
inline PaperLabel NumberAt(const QString& name, const QString& box, const QRect& place)
{
    return {name, place, PaperWords::Number, QString(), box};
}
// A "$" at `place`.
inline PaperLabel DollarAt(const QString& name, const QRect& place)
{
    return {name, place, PaperWords::Dollar, QString(), QString(), {}, Qt::AlignHCenter};
}

struct PaperFace;

// A cell of a face whose form places its boxes but not the texts at their heads (twips): its
// left rule, its top rule and the rule right of it. Its texts stand by one rule for every box:
// a box's number 50 in from the left rule and 20 under the top one, its caption 240 after the
// number (120 in where the box has none), as wide as the cell less 30; a number or caption as
// high as the room down to 15 over its box; a "$" on its box's line, in the 255 before it, or
// from 15 inside the cell where the cell leaves less.
struct CellHead {
    int Left, Top, Right;
    static constexpr int NumberIn = 50, HeadIn = 20, CaptionAfterNumber = 240, CaptionIn = 120, CaptionRight = 30,
                         OverBox = 15, Dollar = 255;
};
// The caption of `box` at the head of `cell`, after its number where `numbered`.
PaperLabel CaptionInCell(const PaperFace& face, const QString& name, const QString& box, const CellHead& cell,
                         bool numbered);
// The number of `box` at the head of `cell`.
PaperLabel NumberInCell(const PaperFace& face, const QString& name, const QString& box, const CellHead& cell);
// A "$" before `box`, inside `cell`.
PaperLabel DollarInCell(const PaperFace& face, const QString& name, const QString& box, const CellHead& cell);

// The texts most paper forms print round their boxes, in the words and print the forms give
// them; each at the place its form gives it.
namespace PaperTexts {

// "Form" at the top left, at 12 points.
inline PaperLabel FormWord(const QString& name, const QRect& place)
{
    return WordsAt(name, QStringLiteral("Form"), place, {std::nullopt, 12, false, false});
}
// The form's name beside it, bold at 14.25 points.
inline PaperLabel FormName(const QString& name, const QString& formName, const QRect& place)
{
    return WordsAt(name, formName, place, {std::nullopt, 14.25, true, false});
}
// "VOID" or "CORRECTED" beside its mark, at 9.75 points.
inline PaperLabel MarkWord(const QString& name, const QString& word, const QRect& place)
{
    return WordsAt(name, word, place, {std::nullopt, 9.75, false, false});
}
// The OMB number over the year, centred at 6.75 points.
inline PaperLabel Omb(const QString& name, const QString& number, const QRect& place)
{
    return WordsAt(name, number, place, {std::nullopt, 6.75, false, false}, Qt::AlignHCenter);
}
// The form's name under the year, bold at 11.25 points, centred.
inline PaperLabel TitleName(const QString& name, const QString& formName, const QRect& place)
{
    return WordsAt(name, formName, place, {std::nullopt, 11.25, true, false}, Qt::AlignHCenter);
}
// "This is important tax information ...", right-aligned at 6.75 points.
inline PaperLabel Important(const QString& name, const QRect& place)
{
    return WordsAt(name,
                   QStringLiteral("This is important tax information and is being furnished to the Internal Revenue "
                                  "Service. "),
                   place, {std::nullopt, 6.75, false, false}, Qt::AlignRight);
}
// "Department of Treasury -- IRS", right-aligned at `points`.
inline PaperLabel Treasury(const QString& name, const QRect& place, qreal points)
{
    return WordsAt(name, QStringLiteral("Department of Treasury -- IRS"), place, {std::nullopt, points, false, false},
                   Qt::AlignRight);
}

} // namespace PaperTexts

// A cell of the grid a face laid out at its twips draws as its cells' borders: the boxes
// it holds, the first naming it, and the lines of its four sides in twips.
struct PaperCell {
    QStringList Boxes;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool holds(const QString& box) const { return Boxes.contains(box); }
};

struct PaperFace {
    // The screen's ground.
    PaperInk Ground = Inks::LightGrey;
    // The colour of the box cells' borders where the form draws its grid as the cells'
    // borders; none: the cells keep the screens' usual black border. A form whose rules
    // have end points draws its grid from them and its cells have no border. On a face
    // laid out at its twips the cells are made from the places (cells()).
    std::optional<PaperInk> Grid;
    // On a face laid out at its twips: the controls that stand in one cell of the grid (a
    // block of lines under one caption, the parts of a name, a box of two lines, a notice
    // under its box), the first a box that names the cell; every other box of the grid
    // stands in a cell of its own.
    QList<QStringList> Cells;
    QList<ControlInk> Inks;
    QList<PaperBlock> Blocks;
    QList<PaperRule> Rules;
    QList<PaperPlace> Places;
    // The paper form's texts the screen makes (a face laid out at its twips).
    QList<PaperLabel> Labels;
    // The screen's client area in twips, where the face lays its screen out at its twips:
    // every control, text, block and rule at its place times one scale (FormPlaces); none:
    // the screen places its cells in a grid.
    QSize Client;
    // The controls beside the boxes that the form draws apart from the screens' usual
    // look (their faces, sizes, weight).
    QList<ControlLook> Looks;

    // The rules given by their end points: the grid drawn from them, not by the cells.
    bool rulesByEndPoints() const;
    const PaperBlock* block(const QString& name) const;
    const PaperPlace* place(const QString& name) const;
    // The face lays its screen out at its twips.
    bool placedAtTwips() const { return !Client.isEmpty(); }
    // The lines that bound the form's cells: the rules given by their end points and the
    // edges of the blocks that have a place.
    QList<PaperRule> bounds() const;
    // The area the rules given by their end points cover; null without them.
    QRect ruledArea() const;
    // The nearest bound (bounds()) on each side of `place` that runs past its middle: the
    // ruled cell a box stands in, each side where the form has none left as the place's
    // own.
    struct RuledCell {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;   // twips; Right and Bottom past the place
        bool RuledLeft = false, RuledTop = false, RuledRight = false, RuledBottom = false;
    };
    RuledCell ruledCell(const QRect& place) const;

    // The place in twips of the control, text or block named `name`; none where the face
    // places none of that name.
    std::optional<QRect> twipsOf(const QString& name) const;
    // The cells of the grid the boxes `boxes` stand in, on a face laid out at its twips. A
    // cell holds its boxes (Cells), the controls Cells puts with them and the texts of the
    // face that print its boxes' captions and numbers; its sides stand a little outside
    // them (kCellMargins), and its right side and foot run on to the next cell's left side
    // and top where that cell stands within kCellReach of it, so two cells side by side
    // share one line; the cells of a column end on one line, those of a row on one foot,
    // where they end within kCellSquare of each other.
    QList<PaperCell> cells(const QStringList& boxes) const;
    // The borders of `cells` as rules by their end points in the grid's ink, each line
    // once; a side a rule round its box's cell (Around) draws is left to that rule.
    QList<PaperRule> gridRules(const QList<PaperCell>& cells) const;
    // The line in twips of a rule given by the controls beside it (Beside), from their
    // places: across, midway between those above and those below it, or upright, midway
    // between those on its left and those on its right, along all of them; one side alone:
    // a cell's margin past it. None where the face places none of them.
    std::optional<QLine> besideLine(const PaperNeighbours& beside) const;

    // How far a cell's sides stand outside what it holds, in twips.
    struct Margins {
        int Left, Top, Right, Bottom;
    };
    static constexpr Margins kCellMargins{60, 30, 30, 30};
    // The widest gap, in twips, across which a cell's right side or foot runs on to the
    // cell beside or under it.
    static constexpr int kCellReach = 900;
    // The farthest, in twips, the free right side (foot) of a cell runs on to end level with
    // the cell over or under it (beside it).
    static constexpr int kCellSquare = 240;
};
