#pragma once

#include <QSize>

#include <QList>
#include <QString>
#include <QStringList>

class EntryScreenWidget;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
struct PaperBlock;
struct TextLook;

// The pieces a form's layout places its boxes in, drawn like the paper form: captions
// in the form's red ink, one framed cell per box with its number and caption above it.
// A cell's caption takes the point size and the face the box table gives the box it frames
// (the first box inside it), else those it gives the form's captions.
namespace FormCells {

// A caption in red ink, wrapped; bold and a point size when given.
QLabel* ink(QWidget* parent, const QString& text, bool bold = false, qreal points = 0);
// Puts a label in the red ink, bold and at a point size when given.
QLabel* inked(QLabel* label, bool bold = false, qreal points = 0);
// A text of the paper form under the name its screen gives it ("Label16"): the places of
// the screen's rules are given against such texts too.
QLabel* named(QLabel* label, const QString& name);
// A caption in red ink on one line, never wrapped (a line set apart at a cell's edge).
QLabel* inkLine(QWidget* parent, const QString& text, bool bold = false, qreal points = 0);
// The framed cell of a box of the screen: its box number and caption (from the box
// table) above, then a "$" for an amount (unless `dollar` is false: an amount box the
// paper form prints without one), then the control itself.
QFrame* cell(EntryScreenWidget& screen, const QString& box, bool dollar = true);
// The cell given back with its box at its foot and its caption at its head, when its row
// gives it more height than its own (a cell that spans the rows of the boxes beside it).
QFrame* atFoot(QFrame* cell);
// A box's number and caption (from the box table) on one line, without a frame: the head
// of a column of boxes (a state line's).
QFrame* heading(EntryScreenWidget& screen, const QString& box);
// A box's caption alone (from the box table), for a caption that stands beside its box.
QLabel* boxCaption(EntryScreenWidget& screen, const QString& box);
// The framed cell of boxes one under the other (a description's lines) under the number
// and caption the box table gives the first of them.
QFrame* linesCell(EntryScreenWidget& screen, const QStringList& boxes);
// The caption label of a cell made here; null for a cell without a caption.
QLabel* captionOf(QFrame* cell);
// A framed cell holding any widget under a caption (a block of several boxes).
QFrame* framed(QWidget* parent, const QString& caption, QWidget* content);
// A framed cell holding any widget under a box number and a caption on one line, never
// wrapped (a cell whose caption must stand whole), with a "$" before it for an amount.
QFrame* numbered(QWidget* parent, const QString& number, const QString& caption, QWidget* content,
                 bool dollar = false);
// A framed block of the screen's boxes one under the other, without frames of their own
// (the payer's name, address and telephone lines, a description's lines).
QFrame* lines(EntryScreenWidget& screen, const QString& caption, const QStringList& boxes);
// The top row of the forms headed by their marks: VOID and CORRECTED with bold captions
// (regular at `markPoints` when that is above 0), then the OMB number at the right (none
// when it is empty).
QHBoxLayout* marksAndOmbRow(EntryScreenWidget& screen, const QString& ombNumber, qreal ombPoints = 0,
                            qreal markPoints = 0);
// The same row with "Form" and the form's name at its left, as the forms print them at
// their top left corner besides their title.
QHBoxLayout* nameMarksAndOmbRow(EntryScreenWidget& screen, const QString& formName,
                                const QString& ombNumber = QString(), qreal ombPoints = 0);
// The top row of the forms headed by their name: "Form" and the name at the left, then
// VOID and CORRECTED (9.75 points) between stretches.
QHBoxLayout* nameAndMarksRow(EntryScreenWidget& screen, const QString& formName);
// The recipient's TIN with its kind box (chkSSN) before it, framed under `caption`
// (by default the TIN box's own caption).
QFrame* tinWithKind(EntryScreenWidget& screen, const QString& caption);
QFrame* tinWithKind(EntryScreenWidget& screen);
// The row of the two TINs between the rules: the payer's TIN cell, then the recipient's TIN
// with its kind box (captioned `caption`, by default the TIN box's own caption).
QHBoxLayout* tinCells(EntryScreenWidget& screen, const QString& caption = QString());
// The recipient's name boxes of the form's roles (first, middle, last, suffix) on one
// framed line under the caption, the middle initial and the suffix centred.
QFrame* nameLine(EntryScreenWidget& screen, const QString& caption);
// The same line with the recipient's second name line (the form's Name2Box) under it, in
// one cell.
QFrame* nameLines(EntryScreenWidget& screen, const QString& caption);
// A box of the paper form whose lines stand one under the other (a state line's box): the
// lines in one cell under its number and caption, each an amount after its "$" when
// `amounts`; a line of several boxes holds them side by side, the last one stretched.
QFrame* lineBox(QWidget* parent, const QString& number, const QString& caption,
                const QList<QList<QWidget*>>& lines, bool amounts);
// An amount box with the "$" the form prints before it.
QHBoxLayout* dollared(QWidget* parent, QWidget* box);
// A control's text in `look`: its face and size where the look gives them (else those it
// takes from its screen), bold and underlined as the look says.
void drawIn(QWidget* control, const TextLook& look);
// A box made apart from a box table: its text in the face every screen draws its boxes in
// (kBoxTextFace), its size and weight still its screen's.
void drawInBoxFace(QWidget* box);
// Draws the screen's paper face (ReturnForm::Face: ground, inks, looks, the grid and its
// rules): the last step of a layout, once every control is made.
void drawFace(EntryScreenWidget& screen);
// A block of colour of the screen's paper form (ReturnForm::Face): never reached, typed into
// or read; at least the size of its place, filling the room its layout gives it, or a
// square one line high where its row says so.
QLineEdit* block(EntryScreenWidget& screen, const QString& name);
// The block `row` (none: a square one line high) of a screen of any kind, named `name`.
QLineEdit* block(QWidget& screen, const PaperBlock* row, const QString& name);
// A block of the paper form between its rules that holds no box (the title and the year):
// a cell the rules run round, holding `content`.
QWidget* captionCell(QWidget* parent, QLayout* content);
// The title column a red form prints between its rules, as such a cell: its OMB number
// (Label19) in 6.75 point, centred where the form centres it, over the year, and "Form"
// (Label21, in `formPoints`, the screen's own size where 0) beside the form's name (Label22,
// 11.25 point bold, centred).
QWidget* titleColumn(EntryScreenWidget& screen, const QString& omb, bool ombCentred, qreal formPoints,
                     const QString& name);
// The form's state lines as a table under three captions: the state code (narrow and
// centred), the state number, then "$" and the state tax.
QGridLayout* stateTable(EntryScreenWidget& screen, const QString& codeCaption, const QString& numberCaption,
                        const QString& taxCaption);

// The note of a form the program e-files (lblEfileMsg), for a screen to place above or
// below its form: bold, centred and wrapped.
QLabel* efileNotice(QWidget* parent);

// The screen's four command buttons in the order of the tab indexes their form gives them.
QList<QWidget*> commandButtons(const EntryScreenWidget& screen);
// The screen's four command buttons put into that order for the Tab key, the first of
// them right after `after` (where the chain already has it, when null).
void commandTabOrder(EntryScreenWidget& screen, QWidget* after = nullptr);

// Makes `form` the whole layout of `screen`, at the form's own size from the screen's top
// left corner: the room a larger window gives stands right of the form and below it (the
// ground), never inside its cells or between its rows. A form that would ask for more than
// `widest` pixels (when above 0) asks for that width, its captions wrapped in it, and is
// never made shorter than its rows ask for there: a shorter room scrolls it.
void atItsOwnSize(QWidget& screen, QLayout* form, int widest = 0);

// The object name of the row of a screen's layout that holds its record buttons (and, on a
// screen laid out in cells, its saved notice): a host whose screens scroll keeps that row
// in view below the scrolling form.
inline constexpr char kCommandRowName[] = "layCommands";

// What a screen adds to the rows every return screen has.
struct ScreenRows {
    QList<QWidget*> above{};   // above the form (the e-file message)
    QList<QWidget*> below{};   // between the form and the notes
    QList<QWidget*> notes{};   // after the instruction link and the transaction controls
    QList<QWidget*> underLink{}; // under the instruction link, at the left
    QList<QWidget*> afterNotes{}; // under the instruction link's row, the screen's width
    QList<QWidget*> buttons{}; // after Save
    bool printBesideNew = false; // Print at the right, before New and Save, not beside Delete
    bool noticeBesideLink = false; // the saved notice level with the instruction link, in the rest of its row
    QSize client{}; // the form's client area in twips, where it gives one: the screen no wider at its scale
};
// The screen's whole layout, at its own size (atItsOwnSize): the form's grid, then the
// instruction link with the hidden transaction controls, then Delete and Print at the left
// (or Print at the right where `rows` says so), the saved notice (or level with the link
// where `rows` says so), and New and Save at the right, reached by Tab in their form's
// order (commandTabOrder); with the screen's own rows and widgets where `rows` puts them.
void finishLayout(EntryScreenWidget& screen, QGridLayout* grid, const ScreenRows& rows = {});

} // namespace FormCells
