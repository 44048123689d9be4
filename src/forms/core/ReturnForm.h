#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

#include "BoxLines.h"
#include "AmountMessages.h"
#include "BoxTable.h"
#include "PaperFace.h"
#include "TextLook.h"
#include "PartyBlocks.h"
#include "Prompter.h"
#include "PropagationLayout.h"

class DBObj;
class EinPrefixLookup;
struct CheckFailure;
struct ReturnValues;

// Who receives a form's electronic filing: its e-file log row names the agency; a form
// that is not e-filed writes no log row.
enum class EfileAgency { None, IRS, SSA };

// How the TIN kind box (chkSSN) stands on an entry screen, and what a change of its value
// does: the user's click and the screen's setting alike.
enum class TinKindBox {
    None,       // hidden, ticked or cleared for the checks only; a change does nothing
    Hidden,     // hidden; a change captions it "SSN" or "FID" and lays the TIN's digits out again
    Shown,      // beside the TIN, disabled (only the screen sets it); a change as Hidden
    Clickable,  // beside the TIN, enabled: the user ticks or clears it too; a change as Hidden
    Tickable,   // beside the TIN, enabled; a change does nothing more (a form with a switch of
                // its own, or none)
};

// How a saved return is found finished.
enum class FinishedRule {
    CountedBoxes,   // the corrected mark, or a counted box neither empty nor exactly "0"
    LeadingNumber,  // the corrected mark, or a counted box whose text begins with a number above zero
    YearMark,       // the W-2 family: the year mark
    Predicate,      // the form's own test (FinishedTest)
};

// When a save clears the recipient's PERSON flag of the form type.
enum class PersonFlagReset {
    LoneReturn,        // an unfinished save of a recipient with fewer than two returns of the type
                       // listed (counted inside the save)
    EveryUnfinished,   // every unfinished save
};

// How a new recipient's list line (PERSON.NameList) sets the name behind the TIN.
enum class NameListLayout {
    // 4 blanks after a 10-character TIN (an EIN), then its second name when it has one;
    // 3 after an 11-character one; nothing for a TIN of any other length.
    ByTinKind,
    // 4 blanks after a 10-character TIN, 3 after any other; always the person's names.
    PaddedNames,
    // 3 blanks after any TIN, then the person's names.
    ThreeBlanks,
};

// How a saved return's recipient gets its address in PERSON when the save adds the
// recipient.
enum class NewRecipientAddress {
    PoolThenCityLine,   // city, state and ZIP from the recipient pool, then from the screen's city line
    LinesThenPool,      // both street lines and the city line from the screen, then the pool over them
};

// How a saved return copies its payer and recipient into the other return tables (and
// into its own table's other rows), each text in the form its column keeps there. The
// defaults are the 1099 family's.
struct SaveCopyRules {
    // The recipient's last name is copied with its suffix after a blank ("Smith Jr"),
    // except into a column that keeps the suffix apart and takes the last name alone.
    bool LastNameWithSuffix = false;
    // The form's own table: its rows of the payer take the payer's TIN besides the
    // payer's lines, and its rows of the recipient (the recipient's other returns) take
    // the recipient's copies too.
    bool OwnTableCopies = false;
    // While the payer TIN box is empty the save copies nothing and keeps no account-number row.
    bool NeedPayerTin = false;
    // The one street line also goes where a table keeps two street lines apart, into the
    // first of them (the W-2's EE_ADDR1); false: such a table keeps its street lines.
    bool StreetIntoFirstLine = false;
    // Tables the layout lets a save reach only when its form names them (the form's own
    // table and its twin's).
    QStringList NamedTables;
    // Columns, by table and role, that this form's save leaves alone in tables it
    // otherwise reaches.
    QList<std::pair<QString, CopyRole>> LeftColumns;
    // The description of the recipient statements on the W-2 family's tables; empty:
    // "Update Employee".
    QString EmployeeCopyLabel;
};

// The tab indexes a form gives its four command buttons: after the screen's boxes the Tab
// key goes through the buttons in the order of their indexes. The default is the order
// they stand in, left to right.
struct CommandTabIndexes {
    int Delete = 0;
    int Print = 1;
    int New = 2;
    int Save = 3;
};

// The required-field lines of the check before saving, shown whole whatever is missing.
struct RequiredFieldLines {
    QStringList Payer;
    QStringList Recipient;
    QString Amount;
    // The lines for the four cases: payer lines when the payer name is empty, the
    // amount line when no amount was entered; joined by CR LF.
    QString text(bool payerNameEmpty, bool amountEntered) const;
};
RequiredFieldLines DefaultRequiredFieldLines();
// The same lines naming the payer and the recipient by the form's words ("Transferor",
// "Employee"), the recipient's street as "address", and the form's amount line.
RequiredFieldLines NamedRequiredFieldLines(const QString& payerWord, const QString& recipientWord,
                                           const QString& amountLine);

// Everything the shared screen and record module need of one form type. A form's
// folder states the part that is its own (box table, lines, roles that differ from the
// usual names, its cross-box checks); CompleteReturnForm adds what the form-type table
// and the schema registry know, and checks that every named box exists.
struct ReturnForm {
    // --- stated by the form ---
    QString FormKey;                 // "1099MISC"
    const BoxTable* Boxes = nullptr;
    BoxLines Lines;

    // Control names of the boxes the shared members read by role; an empty name is a
    // role the form does not have. The defaults are the 1099 family's names.
    QString VoidBox = QStringLiteral("txtVoid");
    QString CorrectedBox = QStringLiteral("txtCorrected");
    QString AccountBox = QStringLiteral("txtAcct");
    // The payer block (PayerCityBox, PayerStateBox, PayerZipBox: hidden pieces of the
    // city line).
    QString PayerTinBox = QStringLiteral("txtFedID");
    QString PayerNameBox = QStringLiteral("txtPayer");
    QString PayerName2Box = QStringLiteral("txtPayer2");
    QString PayerAddress1Box = QStringLiteral("txtAddress1");
    QString PayerAddress2Box = QStringLiteral("txtAddress2");
    QString PayerCityBox = QStringLiteral("txtCity");
    QString PayerStateBox = QStringLiteral("txtSt");
    QString PayerZipBox = QStringLiteral("txtZip");
    QString PayerCityLineBox = QStringLiteral("txt_E_CSZ");
    QString PayerPhoneBox = QStringLiteral("txt_E_Phone");
    // The payer load's line for a payer with a postal code but no province.
    EmptyProvince PayerEmptyProvince = EmptyProvince::LeftOut;
    // The recipient block (Address2Box, CityBox, StateBox, ZipBox: hidden pieces).
    QString TinBox = QStringLiteral("txt_EE_SSN");
    QString FirstNameBox = QStringLiteral("txt_EE_FName");
    QString LastNameBox = QStringLiteral("txt_EE_LName");
    QString MiddleBox = QStringLiteral("txtMI");
    QString SuffixBox = QStringLiteral("txtSuffix");
    QString Name2Box = QStringLiteral("txtName2");
    QString AddressBox = QStringLiteral("txt_EE_Address");
    QString Address2Box = QStringLiteral("txt_EE_Address2");
    QString CityBox = QStringLiteral("txtEE_City");
    QString StateBox = QStringLiteral("txtEE_State");
    QString ZipBox = QStringLiteral("txtEE_Zip");
    QString CityLineBox = QStringLiteral("txt_EE_CSZ");
    // The hidden boxes holding the keys of the return on the screen.
    QString PayerKeyBox = QStringLiteral("txtCompanyID");
    QString RecipientKeyBox = QStringLiteral("txtPersID");
    QString RecordBox = QStringLiteral("lblIDClient");
    // The payer's TIN column of the return table (the save's row condition).
    QString PayerTinColumn = QStringLiteral("FEDERALID");

    FinishedRule Finished = FinishedRule::CountedBoxes;
    std::function<bool(const ReturnValues&)> FinishedTest;   // FinishedRule::Predicate
    PersonFlagReset FlagReset = PersonFlagReset::LoneReturn;
    // A return whose column is Null is left out of the transaction list; empty: the
    // record number's column.
    QString TransactionColumn;
    // What each entry of the transaction list begins with, before the record number.
    QString TransactionPrefix = QStringLiteral("Transaction:  ");
    RequiredFieldLines RequiredFields = DefaultRequiredFieldLines();
    // The message of a return with no amount; empty: "Please enter at least one amount."
    QString NoAmountText;
    // The shared checks before saving put the focus into the failing box; false: they
    // leave it where it is, and only the form's CrossChecks move it.
    bool ChecksMoveFocus = true;
    // The corrected mark counts as an entered amount in the check before saving.
    bool CorrectedCountsAsAmount = true;
    // The recipient TIN's kind box (chkSSN: "SSN" ticked for an SSN, "FID" cleared for an
    // EIN), which the screen sets from the TIN's layout when it shows a recipient or a
    // return.
    TinKindBox TinKind = TinKindBox::None;
    // A loaded TIN beginning with "000" or "00-" shows the notice that it will not be
    // printed (lblSSNMessage); false for a screen without that notice.
    bool ShowsSsnMessage = true;
    // Boxes beyond the name and address roles whose stored double quotes are shown as
    // apostrophes: on the screen once a return is loaded, and on its print copies.
    QStringList UnquotedBoxes;
    // Boxes whose stored double quotes are shown as apostrophes on the screen after every
    // load and hand-over, as the names are. (Print staging prints every free text as
    // typed, these as well.)
    QStringList ScreenUnquotedBoxes;
    // What counts as an entered amount for the required-field list and the no-amount
    // check; empty: a box that counts as an amount, or the corrected mark, holds text.
    std::function<bool(const ReturnValues&)> AmountEnteredTest;
    // The form's own checks, run after the amount check and before the line checks.
    std::function<std::optional<CheckFailure>(const ReturnValues&)> CrossChecks;
    // The form's whole check before saving, in place of the shared one (VerifyReturn
    // then answers what this answers); empty: the shared check.
    std::function<std::optional<CheckFailure>(const ReturnValues&, EinPrefixLookup&)> OwnVerify;
    // Run by the update inside its transaction, before anything of the return is
    // written; false fails the save. Empty: nothing.
    std::function<bool(DBObj&, const ReturnValues&)> BeforeUpdate;
    // Rebuilds the payer's summary the form feeds (the 1096) when a void return was
    // saved, `status` receiving what it writes (on a screen, the main window's progress
    // display); empty when the form has none to rebuild.
    std::function<bool(DBObj&, std::optional<qint64> payerKey, const QString& formKey,
                       const std::function<void(const QString&)>& status)>
        RebuildSummary;
    // The amount boxes' limit: at most this many digits before the point, and the
    // message of a refused amount.
    int AmountDigits = 10;
    Message AmountRefusal = MaxAmountMessage();
    // The refusal of an amount box that holds no amount at all, under the title of
    // AmountRefusal: every refusal of an amount box of the form carries that title.
    Message notAnAmountRefusal() const;
    // Boxes that must hold text for the update to write anything: with one of them
    // empty the save fails and stores nothing.
    QStringList UpdateRequires;
    // A save that leaves this box empty removes the saved return again, after its
    // finished flags ("Delete <form> Record"); empty: none.
    QString RemovedWhenEmptyBox;
    // The saved notice stays until the screen is next cleared instead of blinking away.
    bool NoticeStays = false;
    // What marks the screen changed (bChange) while a recipient TIN is shown. What the
    // user types, pastes, drops, picks or clicks into a box that marks changes always
    // does. A change the program makes to such a box (a clear that keeps the TIN, a
    // reformatting on entering or leaving, a look-up's fill, a hand-over, a rule of the
    // form's own screen) does too; false: the program's changes never mark it.
    bool ProgramChangesMark = true;
    // A placeholder the screen shows in an empty box entered, or takes away on leaving
    // it, marks as the program's other changes do; false: a placeholder is no change.
    bool PlaceholderMarks = false;
    // The bare amount an amount box shows on entering (its separators taken out) marks as
    // the program's other changes do; false: entering leaves the mark as it was, so only
    // the formatting on leaving marks.
    bool AmountEntryMarks = true;
    // The groups of boxes the recipient clear empties before the recipient TIN, so that
    // one that held a value marks the screen changed; the rest follow the table's order.
    // Empty: the TIN goes first and the clear marks nothing.
    QList<BoxGroup> RecipientClearEmptiesFirst;
    // Boxes of those groups that the recipient clear still empties after the TIN, so
    // that they mark nothing.
    QStringList ReturnBoxesClearedAfterTin;
    // The clears that leave the saved notice as it is; every other clear hides it.
    QList<ClearDepth> NoticeKeptBy;
    // The recipient TIN is an employee's SSN: leaving its box checks an SSN of 11
    // characters only, by the employee rule (no SSN beginning with 9).
    bool EmployeeTin = false;
    // "APPLIED FOR" in the recipient TIN box passes the TIN checks, on leaving the box and
    // before saving; false: it is tested as the SSN its eleven characters make it.
    bool AppliedForPasses = true;
    // Leaving the recipient TIN box tests "APPLIED FOR" as the SSN its eleven characters
    // make it, whatever AppliedForPasses says of the checks before saving (the W-2 and the
    // 1098-E say so as the box is left).
    bool AppliedForTestedOnLeave = false;
    // Leaving the recipient TIN box tests a 10-character EIN as well as an 11-character
    // SSN; false: the SSN only.
    bool LeaveTestsEin = true;
    // Leaving the recipient TIN box tests the TIN at all; false: only the form's own leave
    // rule runs.
    bool LeaveTestsTin = true;
    // Leaving the account box takes the apostrophes out of it; false: the box keeps what
    // was typed, and the save stores an apostrophe as every other text.
    bool AccountLeaveDropsApostrophes = true;
    // The payer's TIN box shows the payer's EIN only; false: a payer without an EIN shows
    // its SSN there.
    bool PayerTinEinOnly = false;
    // Told (an information message titled with the caption) on leaving the recipient TIN
    // box with a 10-character TIN while the TIN kind says FID: the form's recipients are
    // persons. Empty: nothing is told.
    QString EinFormNotice;
    // A key or click on a payer box opens the payer screen only while the payer's TIN box,
    // trimmed, holds text; false: while the payer's name does.
    bool PayerEditorNeedsTin = false;
    // Run by the update inside its transaction after the copies and the account-number
    // row; false fails the save (nothing stored). Empty: nothing.
    std::function<bool(DBObj&, const ReturnValues&)> AfterCopies;
    // The update finds the return by the TIN it is stored under and writes the shown TIN
    // into that row alone; false: a TIN changed on the screen first moves every row of the
    // recipient under that payer TIN, and the update finds the return by the shown TIN.
    bool UpdateFindsStoredTin = false;
    // Columns of the return table that the update always writes as the empty text (a
    // line the screen does not show, such as the recipient's second name).
    QStringList UpdateEmptiesColumns;
    // Columns that a new row (the first-return insert, the create) gets as the empty
    // text and the update then leaves as they are stored.
    QStringList NewRowEmptiesColumns;
    SaveCopyRules SaveCopies;
    // The description the SQL error log gives the first-return insert's purge of rows
    // without a recipient key: each form names it ("Clear 1099", "Clear 1098", ...);
    // empty for a form whose screen inserts its first return another way.
    QString PurgeLabel;
    // The description of the new recipient's insert; empty: "Person.InsertEmp" followed
    // by the form key.
    QString InsertRecipientLabel;
    // The new recipient is stored as an SSN holder (CHKSSN true) whatever the TIN kind box
    // holds: the form's recipient is a person (an employee, a winner) and its screen keeps
    // that box hidden, cleared until a load sets it. False: CHKSSN follows the box.
    bool NewRecipientHoldsSsn = false;
    NewRecipientAddress NewAddress = NewRecipientAddress::PoolThenCityLine;
    // How the new recipient's list line (PERSON.NameList) is laid out.
    NameListLayout NameList = NameListLayout::ByTinKind;
    QString InstructionSheet;        // "i1099msc.pdf" in the Instructions folder; empty: none
    CommandTabIndexes CommandTabs;
    // The point size of the captions of the form's cells, in the small print of the paper
    // form where the form gives it (a box may give its own: Box::CaptionPoints); 0: the
    // screens' usual size.
    qreal CaptionPoints = 0;
    // The face and point size of the boxes' text, where the form gives them (a box may
    // give its own: Box::Face, Box::Points); none (0): the face every screen draws its
    // boxes in (kBoxTextFace) and the usual size.
    std::optional<ScreenFace> BoxFace;
    qreal BoxPoints = 0;
    // The face of the screen's text where the form gives one: its captions, box numbers,
    // "$" signs and printed words, its notices, its buttons, and its boxes where BoxFace
    // gives none (a box's caption may have its own: Box::CaptionFace); none: the screens'
    // usual face.
    std::optional<ScreenFace> CaptionFace;
    // What the screen draws of its paper form besides the boxes: its ground, inks, blocks,
    // rules, and the looks of the controls beside the boxes that the form draws apart from
    // the screens' usual look (ScreenFrame::UsualLook).
    PaperFace Face;
    // A click on the CORRECTED box shows the correction notice first; only a few forms'
    // clicks do.
    bool CorrectionNotice = false;
    // The notice that the recipient already has returns of the type (lblTaxCount), in the
    // form's word for its recipient.
    QString TaxCountText = QStringLiteral("This recipient has 2 forms.");
    // The form's face shows the tax year (lblFormYear); false for a face without it,
    // whose screen then keeps the label hidden.
    bool ShowsFormYear = true;
    QString ScreenCaption;           // "Tax Form 1099-MISC"
    // The screen names its form on the main window's status panel when it loads, is
    // activated or shown; false for a screen that writes nothing there.
    bool ShowsMainStatus = true;

    // --- from the form-type table and the schema registry (CompleteReturnForm) ---
    QString Caption;                 // "1099-MISC": the title of its messages
    QString Table;                   // "1099MISC"
    QString PersonFlagColumn;        // the PERSON Yes/No column
    QString PayerKeyColumn;          // COMPFEDID
    QString RecipientKeyColumn;      // PERSID
    QString RecordColumn;            // ID_CLIENT: also what the transaction list shows
    QString TinColumn;               // R_SSN
    EfileAgency Agency = EfileAgency::None;
    // The column that marks a return finished and its two values: FINISHED -1 / 0, or
    // for the W-2 family YEAR "X" / "".
    QString FinishedColumn;
    QVariant FinishedValue;
    QVariant UnfinishedValue;

    // The return table's name in statements, bracketed: "[1099MISC]".
    QString quotedTable() const;
    // The texts of the save's notices and the unsaved-data question.
    QString addedNotice() const;      // "New 1099-MISC form added."
    QString updatedNotice() const;    // "1099-MISC form updated."
    Message dataEditedQuestion() const;
    // Every role box name the form has (the non-empty ones).
    QStringList roleBoxes() const;
    // The amount boxes' typing limit, from AmountDigits: 13 for ten digits
    // (9999999999.99), 12 for nine.
    int amountEditLength() const;
    // The TIN kind box stands beside the TIN / the user may tick or clear it / a change of
    // it lays the TIN out again (TinKind).
    bool tinKindShown() const;
    bool tinKindClickable() const;
    bool tinKindLaysOut() const;
    // The most characters a box takes from the keyboard, a paste or a drop; 0 for no
    // limit. An amount box takes amountEditLength(), any other its TypedLimit, or else its
    // MaxLength. Text the program puts into a box is never cut to it.
    int typedLimit(const Box& box) const;
    // How a box draws its text: its row's face and size, else the form's, else the face
    // every screen draws its boxes in (kBoxTextFace); bold where its row says so, and always for the TINs and the VOID and CORRECTED marks.
    TextLook boxLook(const Box& box) const;
    // The look the form gives the control named `name`, or `usual` where it gives none.
    TextLook controlLook(const QString& name, const TextLook& usual) const;
};

// Fills in the facts of the form-type table and the registry and checks the form:
// every role box, every line box and every cross-check's box exists in the box table,
// every bound box names a column of the table. Throws std::logic_error naming the
// first fault, so a form that does not fit its screen stops the program at start.
ReturnForm CompleteReturnForm(ReturnForm stated);
