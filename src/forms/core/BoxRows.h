#pragma once

#include <QList>
#include <QString>

#include "BoxLines.h"
#include "BoxTable.h"

// Builders of box-table rows, so that a form's table reads as a list of its boxes. The
// "Family" builders give the blocks most information returns share under the same
// control names: the payer block, the recipient block and the screen's work boxes.
namespace BoxRows {

inline constexpr BoxWrites kAllWrites = BoxWrite::Insert | BoxWrite::Create | BoxWrite::Update;

// A row of any kind; MaxLength 0 takes the column's size.
Box row(const QString& name, const QString& column, BoxKind kind, BoxGroup group, BoxWrites writes,
        int maxLength = 0);
// A payer box: shown, written by every statement.
Box payer(const QString& name, const QString& column, int maxLength = 0);
// A recipient box: written by every statement.
Box recipient(const QString& name, const QString& column, int maxLength = 0);
// An X box of the return, written by the update; `marksChange`: a click or key on it is
// an unsaved edit.
Box mark(const QString& name, const QString& column, const QString& number, const QString& caption,
         bool marksChange = true);
// An amount box of the return, written by the update; `counts`: it counts for the
// finished test and as an entered amount.
Box amount(const QString& name, const QString& column, const QString& number, const QString& caption,
           bool counts);
// A text box of the return, written by the update.
Box text(const QString& name, const QString& column, const QString& number, const QString& caption,
         BoxKind kind = BoxKind::Text, int maxLength = 0);
// A date box of the return "mm/dd/yyyy", written only while it holds a valid date;
// checked on leaving only while a payer is chosen on the navigator. `invalidText` is its
// message for no date or a year before 1915 (then with the information icon).
Box returnDate(const QString& name, const QString& column, const QString& number, const QString& caption,
         const QString& invalidText);
// A count of shares (BoxKind::ShareCount): digits only, shown without separators or
// leading zeros once left ("00042" shows 42); a text that is no share count is refused.
Box shares(const QString& name, const QString& column, const QString& number, const QString& caption,
           int maxLength = 8);
// A free-text line that loses the characters of StripSpecialChars on leaving and shows a
// double quote as an apostrophe; stored with one trailing blank.
Box strippedLine(const QString& name, const QString& column, const QString& number, const QString& caption,
                 int maxLength);
// What leaving a stripped line makes of its text.
QString StrippedLineLeft(const QString& text);
// A leave rule that empties a box reading exactly `words` (a placeholder's words typed or
// stored as data) and leaves any other text alone.
std::function<QString(const QString&)> EmptiedWhenReading(const QString& words);
// A hidden work box with no column.
Box work(const QString& name, BoxGroup group, int maxLength = 0);
// The same row with its text shown bold.
Box bold(Box box);
// The same row with its text in `face` at `points` (the form's size when 0).
Box drawnIn(Box box, ScreenFace face, qreal points = 0);
// The boxes with those names drawn apart from the form's other boxes: in `face` where one
// is given, at `points` where above 0, and bold where `bold`.
QList<Box> drawnApart(QList<Box> boxes, const QStringList& names, std::optional<ScreenFace> face, qreal points,
                      bool bold = false);
// The boxes with those names captioned in a face of their own (Box::CaptionFace), where
// the paper form prints their captions apart from its other captions.
QList<Box> captionedIn(QList<Box> boxes, ScreenFace face, const QStringList& names);

// The rows with the boxes of the middle name, the suffix and the payer's telephone
// stored exactly as they hold them (Box::StoresAsHeld), for a form
// that keeps the apostrophe there rather than the stored form of text: in the
// recipient's row, the copies into other returns and the return statements `heldIn`
// (a form whose own save stores the stored form keeps them as held only in the new
// return's insert).
QList<Box> keptAsTyped(QList<Box> boxes, BoxWrites heldIn = kAllWrites);
// The boxes with those names captioned at a point size of their own (Box::CaptionPoints),
// where the paper form prints their captions apart from its other captions.
QList<Box> captionedAt(QList<Box> boxes, qreal points, const QStringList& names);
// How a form's screen lets the user into its VOID mark: most reach it only with a click
// and select its mark on entry.
struct VoidEntry {
    bool TabStop = false;        // the Tab key reaches it too
    bool SelectOnEntry = true;   // entering it selects the mark, so a typed "X" replaces it
};
// VOID and CORRECTED.
QList<Box> flagsFamily(VoidEntry voidEntry = {});
// The payer block: name, second name, two address lines, city line, telephone, TIN.
QList<Box> payerFamily(const QString& prefix = QStringLiteral("P_"));
// The recipient block: TIN, first name, middle initial, last name, suffix, second name,
// street, city line; `withName2` false for a table without a second name.
QList<Box> recipientFamily(const QString& prefix = QStringLiteral("R_"), bool withName2 = true,
                           const QString& streetColumn = QStringLiteral("ADDR"));
// The account number: typed, apostrophes dropped on leaving, kept by the return clear;
// every statement stores it without apostrophes (StoredAccountNumber), one the program
// put into the box included, so a double quote in it was typed.
Box account(const QString& column = QStringLiteral("ACCT_NO"), int maxLength = 20,
            BoxWrites writes = BoxWrite::Insert | BoxWrite::Update);
// The hidden keys and address pieces every screen of the family holds; the payer's city
// pieces are emptied with `payerCityGroup` (with the recipient, or with the payer by the
// full clear only), the record number (lblIDClient) with `recordGroup` (by default no
// clear empties it).
QList<Box> workFamily(BoxGroup payerCityGroup = BoxGroup::Recipient, BoxGroup recordGroup = BoxGroup::Kept);

// One state line of four boxes named <tax><n>, <code><n>, <number><n>, <income><n>,
// and the line that groups them: the state tax and income are amounts (the income
// counted for the finished test on line 1 when `incomeCounts`), the code and number
// written by every statement on line 1 and by the update on line 2.
struct StateLineRows {
    QList<Box> boxes;
    StateLine line;
};
StateLineRows stateLine(int n, const QString& taxBox, const QString& codeBox, const QString& numberBox,
                        const QString& incomeBox, const QString& taxColumn, const QString& codeColumn,
                        const QString& numberColumn, const QString& incomeColumn,
                        const QStringList& blankedColumns, bool incomeCounts);

} // namespace BoxRows
