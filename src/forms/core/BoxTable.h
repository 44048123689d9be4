#pragma once

#include <QChar>
#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "BoxKind.h"
#include "ScreenFace.h"

// Which block of the screen a box belongs to; it decides which clears empty it and,
// for the payer and recipient blocks, that a key or click opens their editor.
enum class BoxGroup {
    Payer,      // emptied by the full clear only
    Recipient,  // emptied by the full and the recipient clear
    Account,    // the account number, and return boxes the return clear keeps: as Recipient
    Return,     // the return's own boxes: emptied by all three clears
    Kept,       // no clear empties it (the record number, boxes the form does not use)
};

// The three depths an entry screen clears itself at.
enum class ClearDepth {
    Full,       // every box
    Recipient,  // recipient and return, the payer kept
    Return,     // the return's own boxes only
    Tax,        // the return's own boxes and the account number, for another return of the
                // same recipient
};

// The statements that write a box's column.
enum class BoxWrite : unsigned {
    Insert = 1u << 0,   // the first return of a recipient on file (record number 1)
    Create = 1u << 1,   // a new return with the next record number
    Update = 1u << 2,   // the full write of the return
};
Q_DECLARE_FLAGS(BoxWrites, BoxWrite)
Q_DECLARE_OPERATORS_FOR_FLAGS(BoxWrites)

// When a box's leave rule runs.
enum class LeaveGuard {
    Always,
    PayerShown,   // only while the payer name box holds text
    NameShown,    // only while the payer name or the recipient's first name box holds text
    NavigatorPayer, // only while a payer is chosen on the navigator
};

// One box of an entry screen. A bound box keeps one column of the form's return
// table; a work box (declared among the screen boxes) has no column and is hidden.
// Box::TypedLimit of a box without a typing limit.
inline constexpr int kNoTypingLimit = -1;

// The screen makes one control per row, in the table's order, which is also the tab
// order.
struct Box {
    QString Name;               // the control's name: "txtRent"
    QString Column;             // the return table's column: "RENTS"; empty for a work box
    BoxKind Kind = BoxKind::Text;
    BoxGroup Group = BoxGroup::Return;
    BoxWrites Writes;           // the statements that store it
    // Typing limit of the box; 0 in a declaration means the column's size in the schema
    // registry, which BoxTable fills in (never above it). It bounds what the user types,
    // pastes or drops, never a text the program puts into the box (ReturnForm::typedLimit).
    int MaxLength = 0;
    // The column's size in the schema registry (filled in by BoxTable); 0 when unbound.
    int ColumnSize = 0;
    // When above 0: the typing limit in place of MaxLength; kNoTypingLimit: the user
    // may type any number of characters (a leave rule judges them).
    int TypedLimit = 0;
    bool CountsForFinished = false;  // the form's finished rule reads it
    bool CountsAsAmount = false;     // the check before saving counts it as an entered amount
    // A change of its text is an unsaved edit: the user's always, the program's as the
    // form says (ReturnForm::ProgramChangesMark).
    bool MarksChange = false;
    LeaveGuard Guard = LeaveGuard::Always;
    bool SelectOnEntry = true;       // entering it selects its whole text
    bool TabStop = true;             // the Tab key reaches it; false: only a click enters it
    QString Number;                  // the paper form's box number shown in its cell ("15a")
    QString Caption;                 // the caption of its cell ("Rents")
    // The point size of its cell's caption, where the form prints it at a size of its
    // own; 0: the form's (ReturnForm::CaptionPoints).
    qreal CaptionPoints = 0;
    // The face of its cell's caption, where the form prints it in a face of its own; none:
    // the form's (ReturnForm::CaptionFace).
    std::optional<ScreenFace> CaptionFace;
    QStringList Codes;               // CodeList: the entries of its list, the empty entry first
    // Date: the messages of leaving it with no valid date (or one before 1915) and with
    // a year after 2015.
    QString DateInvalidText;
    QString DateLateText;
    // The box's own key filter in place of its kind's: the character to put into the
    // box, or none to drop it (Backspace comes as code 8). Empty: the kind's filter.
    std::function<std::optional<QChar>(QChar)> KeyFilter;
    // A number laid out again at every key (FormatSSN, FormatEIN): a digit or a dash is
    // typed at the caret, replacing the selection, and the whole text passes through the
    // formatter; every other key but Backspace is dropped. Such a box is typed into even
    // when it belongs to the payer or the recipient (a click still opens their screen
    // unless the box is TypedInPlace).
    QString (*TypingFormat)(const QString&) = nullptr;
    // Leaving an amount box cuts its text before a ".." ("5..3" shows 5.00); a box that
    // does not cut keeps such a text, which is then no amount and is refused.
    bool CutsDoublePoint = true;
    // Mark: a click toggles it ("X" and empty) instead of only setting it.
    bool ClickToggles = false;
    // Mark: any key typed into it empties it first, so the key lands in an empty box.
    bool KeyEmpties = false;
    // Shown only: read-only and never reached by the focus (a looked-up name beside a code).
    bool DisplayOnly = false;
    // Shown only: the box is this many lines high and its text wraps onto them; 0 or 1:
    // one line.
    int DisplayLines = 0;
    // Its text is shown bold (the TINs and the VOID and CORRECTED marks always are).
    bool Bold = false;
    // The face and point size of its text, where its form draws it apart from its other
    // boxes; none (0): the form's (ReturnForm::BoxFace, ReturnForm::BoxPoints).
    std::optional<ScreenFace> Face;
    qreal Points = 0;
    // Kept: loaded with the return and written back as it came, but never shown, typed
    // into or reached by the focus (a box the paper form no longer has, a hidden partner).
    bool KeptHidden = false;
    // Never filled from the stored return: the screen only ever empties it, so a save
    // writes it empty.
    bool NeverLoaded = false;
    // Date: a year before 1915 is refused with the information icon (the critical one
    // otherwise).
    bool DateEarlyInformation = false;
    // Date: a text that reads as no date at all is refused only while this box holds
    // text; otherwise it stays as typed, without a message. Empty: always refused.
    QString DateRefusedOnlyWith;
    // The statements write its column only while the box holds a valid date; otherwise
    // the stored value stays.
    bool WrittenAsDate = false;
    // The statements store its date in a date column: the date while the box holds a
    // valid one, Null otherwise.
    bool StoresDateOrNull = false;
    // CodeList: the entries come from this column of this table (an empty entry first,
    // then each stored code once, in code order) in place of Codes.
    QString CodesTable;
    QString CodesColumn;
    // Leaving it with a value (an amount above zero, any other text not empty) puts the
    // navigator's working position into the screen's txtIndex.
    bool CopiesWorkingIndex = false;
    // A prompt shown in the empty box while it has the focus ("Yr"): removed when the box
    // is left still holding it, never stored.
    QString Prompt;
    // Mark: Backspace empties the box (other X boxes drop it).
    bool BackspaceClears = false;
    // Amount: leaving the box drops its commas before the length test.
    bool DropsCommas = false;
    // The statements store its text as they store an amount: every comma removed,
    // nothing else changed (a text box the form keeps in the amount form).
    bool StoresAsAmount = false;
    // Amount: the statements store its text as shown, separators included, in the stored
    // form of text (an amount the form keeps as typed).
    bool StoresAsShown = false;
    // What leaving the box makes of its text, in place of its kind's rule (a share count
    // without leading zeros, a line losing the characters it may not hold). Empty: the
    // kind's rule.
    std::function<QString(const QString&)> LeaveRule;
    // The statements store its text exactly as the box holds it, an apostrophe kept (not
    // the stored form of text); so do the recipient's row and the copies into the other
    // returns.
    bool StoresAsHeld = false;
    // Of the return's own statements, those that store it as held when StoresAsHeld is
    // set; the others store the stored form of text. The account number's row follows
    // the full write (BoxWrite::Update).
    BoxWrites HeldIn = BoxWrites(BoxWrite::Insert) | BoxWrite::Create | BoxWrite::Update;
    // The statements store its text without trailing blanks and with one blank appended.
    bool StoresOneTrailingBlank = false;
    // What the statements store of its text, in place of its kind's stored form (the
    // code that begins a list entry, an account number without apostrophes); so do the
    // recipient's row and the copies into the other returns. Empty: the kind's.
    std::function<QString(const QString&)> StoreRule;
    // A text pasted or dropped into the box is taken as it stands, within the typing
    // limit: only typed keys pass the key filter (the leave rule deals with the rest).
    bool TakesPastedText = false;
    // CodeList: a code put into the list chooses the first entry that begins with it
    // (compared without regard to case), so a stored code shows its whole entry.
    bool CodeMatchesStart = false;
    // CodeList: the list takes typed text too, kept as typed, and entering it opens
    // nothing.
    bool TakesTypedText = false;
    // CodeList: entering the list drops it open; false: entering it opens nothing (the
    // lists without an entry step of their own).
    bool OpensOnEntry = false;
    // CodeList that marks changes: a pick from the list marks by itself, the same entry
    // picked again included; false: only a change of the code it shows marks (the
    // program's, or a pick of another code).
    bool PickMarks = true;
    // A box of the return that the clear for another return of the same recipient keeps.
    bool TaxClearKeeps = false;
    // A box of the recipient that the full clear keeps (the recipient clear empties it).
    bool FullClearKeeps = false;
    // A payer or recipient box the user types into on the screen itself: no key or click
    // on it opens the payer or recipient screen.
    bool TypedInPlace = false;

    bool clearedBy(ClearDepth depth) const;
    // The key filter of the box: its own, or its kind's.
    std::optional<QChar> keyFiltered(QChar typed) const;
    bool bound() const { return !Column.isEmpty(); }
};

// The size of a text column in the schema registry; 0 when the table or column is unknown.
int ColumnSize(const QString& table, const QString& column);

// The boxes of one form's entry screen in the screen's tab order, with the return table
// they are bound to. Built once per form type; constant afterwards.
class BoxTable {
public:
    BoxTable() = default;
    // Boxes declared with MaxLength 0 take their column's size from the schema registry.
    // screenBoxes are the screen's unbound work boxes (keys, city pieces, indexes): no
    // column, only their Group, which decides the clears that empty them.
    BoxTable(QString table, QList<Box> boxes, QList<Box> screenBoxes = {});

    const QString& table() const { return m_table; }
    const QList<Box>& boxes() const { return m_boxes; }
    const QList<Box>& screenBoxes() const { return m_screenBoxes; }

    // The box of that control name (exact), bound or work box; null when none.
    const Box* box(const QString& name) const;
    // The bound box of that control name; null when none.
    const Box* boundBox(const QString& name) const;
    // The box bound to that column (compared without regard to case); null when none.
    const Box* boxForColumn(const QString& column) const;

    // Boxes written by a statement, in table order.
    QList<const Box*> written(BoxWrite statement) const;
    // Boxes a clear of that depth empties: the bound boxes in table order, then the
    // screen's work boxes.
    QList<const Box*> clearedBy(ClearDepth depth) const;
    QList<const Box*> ofKind(BoxKind kind) const;
    // Names of the boxes that count for the finished test / as an entered amount.
    QStringList finishedBoxes() const;
    QStringList amountBoxes() const;
    // Names of the boxes whose edit marks the screen changed.
    QStringList changeBoxes() const;
    // Every box name, bound boxes first.
    QStringList names() const;

private:
    QString m_table;
    QList<Box> m_boxes;
    QList<Box> m_screenBoxes;
};
