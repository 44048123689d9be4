/*
 * Holds the 1099-R's rules and its database entry points, apart from any widget. Storing,
 * inserting and counting go to the shared return functions with Form1099R() as the description of
 * the form, while the StateID lookups run their own SQL. Verify1099R works on a set of box values
 * and gives back the first failure. The key filters and leave rules work on plain text and give
 * back the accepted key, or the new text with an optional refusal, which the caller must show.
 */
#include "mod1099R.h"

#include "Boxes1099R.h"
#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "SqlFunctions.h"
#include "StateBoxes.h"
#include "TextHelpers.h"
#include "TinFormats.h"

namespace {

const QString kGrossDistribution = QStringLiteral("txtGrossDist");
const QString kTaxable = QStringLiteral("txt2a");
const QString kNotDetermined = QStringLiteral("txt2b_1");
const QString kTotalDistribution = QStringLiteral("txt2b_2");
const QString kCode = QStringLiteral("txt7");
const QString kIra = QStringLiteral("txtIRA");
const QString kLineBreak = QStringLiteral("\r\n");

// The closing lines of every required-field list, and the amount lines of the lists
// shown when the return carries no data.
const QStringList kAmountLines{QStringLiteral("- Gross Distribution box 1 is required."),
                               QStringLiteral("- Please enter at least one Amount.")};
const QStringList kClosingLines{QStringLiteral("- You did not enter a Taxable Amount box 2a."),
                                QStringLiteral("  Please check the Taxable amount not determined box 2b."),
                                QStringLiteral("- Distribution code box 7 is required.")};

CheckFailure stop(const QString& text)
{
    return CheckFailure{StopMessage(text, Form1099R().Caption), QString()};
}

// Makes sure the payer has a StateID row for the state on the given line, counted from 0. True
// when the line has no state code, when a row exists already, or when the insert succeeds; false
// when the lookup cannot be opened or the insert fails. An existing row is left alone, even if its
// number differs from the box.
bool checkStateID(DBObj& db, const ReturnValues& values, qsizetype line)
{
    const ReturnForm& form = Form1099R();
    const StateLine& state = form.Lines.States.at(line);
    const QString code = values.text(state.CodeBox);
    if (code.isEmpty())
        return true;
    // The lookup and the insert must pass TIN and state through the same QuoteForSql, or a stored
    // row would not be found again and a second one would be added.
    const QString payerTin = QuoteForSql(values.text(form.PayerTinBox));
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT State FROM StateID WHERE Comp_ID = ? AND State = ?"),
                     {payerTin, QuoteForSql(code)}))
        return false;
    const bool known = !snap.IsEOF();
    db.CloseSnap(snap);
    if (known)
        return true;
    return db.Execute(QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES (?, ?, ?, ?)"),
                      {payerTin, QuoteForSql(values.text(form.PayerNameBox).trimmed()), QuoteForSql(code),
                       QuoteForSql(values.text(state.NumberBox))},
                      QStringLiteral("New State ID"))
        == 0;
}

} // namespace

UpdateContext Context1099R(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form1099R(), navigatorPayerKey, transactionLines);
}

bool InsertEmp1099R(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099R(), values);
}

bool Create1099R(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099R(), values);
}

bool Insert1099R(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099R(), values);
}

bool Update1099R(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099R(), values, context, mainStatementRan);
}

bool UpdateAllForms1099R(DBObj& db, const ReturnValues& values)
{
    // Takes the payer key from the values themselves, since no navigator is at hand here.
    return Context1099R(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1099RCount(DBObj& db, const ReturnValues& values,
                                             std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1099R();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099R(const ReturnValues& values)
{
    // A box 1 of blanks only does not count, and the corrected mark must be exactly a capital X.
    return !values.text(kGrossDistribution).trimmed().isEmpty() || values.text(QStringLiteral("txtCorrected")) == u"X";
}

// Runs the checks in a fixed order and stops at the first failure; nullopt means the return may be
// saved. Later checks rely on the earlier ones having passed, so moving one changes which message
// appears.
std::optional<CheckFailure> Verify1099R(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    const ReturnForm& form = Form1099R();
    if (std::optional<CheckFailure> tin = CheckRecipientTin(values.text(form.TinBox), QString(), prefixes))
        return tin;
    if (std::optional<CheckFailure> amount = CheckAmountBoxes(form, values))
        return amount;

    const bool box1 = !values.text(kGrossDistribution).trimmed().isEmpty();
    const bool box2a = !values.text(kTaxable).trimmed().isEmpty();
    const bool box7 = !values.text(kCode).trimmed().isEmpty();
    const bool isVoid = !values.text(form.VoidBox).isEmpty();
    // A void return never has data in this sense, even with amounts filled in. Otherwise one of
    // boxes 1, 2a and 7 or the corrected mark is enough.
    const bool hasData = !isVoid && (box1 || box2a || box7 || !values.text(form.CorrectedBox).isEmpty());

    if (IncompleteRecipientBox(form, values)) {
        const RequiredFieldLines required = DefaultRequiredFieldLines();
        QStringList lines;
        if (values.text(form.PayerNameBox).isEmpty())
            lines << required.Payer;
        lines << required.Recipient;
        if (!hasData)
            lines << kAmountLines;
        return stop((lines << kClosingLines).join(kLineBreak));
    }
    if (!isVoid && !hasData)
        return stop(QStringLiteral(" - Gross Distribution box 1 is required.\r\n"
                                   "- Please enter at least one Amount.\r\n"
                                   "- You did not enter a Taxable Amount box 2a.\r\n"
                                   "  Please check the Taxable amount not determined box 2b.\r\n"
                                   " - Distribution Code box 7 is required.\r\n"));
    // Reached with box 1 blank when box 2a, box 7 or the corrected mark supplied the data.
    if (!box1 && hasData)
        return stop(QStringLiteral("- Gross Distribution Box 1 is required.\r\n"
                                   "- Please enter at least one Amount.\r\n"
                                   "- You did not enter a Taxable Amount box 2a.\r\n"
                                   "  Please check the Taxable amount not determined box 2b.\r\n"
                                   "- Distribution code box 7 is required."));
    // From here to the next check isVoid plays no part: a void return with box 1 filled also needs
    // box 2a or the not-determined mark.
    const bool notDetermined = !values.text(kNotDetermined).isEmpty();
    if (box1 && box7 && !box2a && !notDetermined && values.text(kTotalDistribution).isEmpty())
        return stop(QStringLiteral("You did not enter a Taxable amount box 2a.\r\n"
                                   "Please check the Taxable amount not determined box 2b."));
    if (box1 && !box2a && !notDetermined)
        return stop(QStringLiteral("- You did not enter a Taxable Amount box 2a.\r\n"
                                   "- Please check the Taxable amount not determined box 2b.\r\n"
                                   " - Distribution Code box 7 is required.\r\n"));
    if (!box7 && hasData)
        return stop(QStringLiteral("Distribution code box 7 is required."));
    // An amount that gives no value counts as 0, so a blank box 2a passes, as does "0.00", while
    // "150.00" is stopped.
    if (notDetermined && values.text(kIra).isEmpty() && VbVal(values.text(kTaxable)).value_or(0) != 0)
        return stop(QStringLiteral("When the Taxable amount not determined box (2b) is checked \r\n"
                                   "and the IRA/SEP/SIMPLE box is not checked, "
                                   "the Taxable Amount in box (2a) must be zero."));
    for (const StateLine& line : form.Lines.States) {
        if (StatePairIncomplete(values.text(line.CodeBox), values.text(line.NumberBox)))
            return stop(QStringLiteral("Please select State and enter Payer's State No. in Box 13."));
    }
    return std::nullopt;
}

Message DataEditedQuestion1099R()
{
    return Form1099R().dataEditedQuestion();
}

namespace mod1099R {

bool SaveNewEmp(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099R(), values, context, addRecipient, mainStatementRan);
}

bool CheckStateID1(DBObj& db, const ReturnValues& values)
{
    return checkStateID(db, values, 0);
}

bool CheckStateID2(DBObj& db, const ReturnValues& values)
{
    return checkStateID(db, values, 1);
}

} // namespace mod1099R

// Gives nullopt alike for a failed open, no row and a DbError, so the caller cannot tell an error
// from an unknown state. If several rows match, the first one read is used.
std::optional<PayerStateRow> PayerStateRow1099R(DBObj& db, const QString& payerTin, const QString& state)
{
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT State, StateID FROM StateID WHERE Comp_ID = ? AND State = ?"),
                         {QuoteForSql(payerTin), QuoteForSql(state)}))
            return std::nullopt;
        std::optional<PayerStateRow> row;
        if (!snap.IsEOF())
            row = PayerStateRow{snap.Value(0).toString(), snap.Value(1).toString()};
        db.CloseSnap(snap);
        return row;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// Blanks alone count as no recipient state. The chosen text is returned untrimmed.
QString StateToLookUp1099R(const QString& recipientState, const QString& payerState)
{
    return recipientState.trimmed().isEmpty() ? payerState : recipientState;
}

// A lower-case x is passed on as typed, not capitalised; nullopt rejects the key.
std::optional<QChar> MarkKey1099R(QChar typed)
{
    if (typed.unicode() == kBackspace || typed == u'X' || typed == u'x')
        return typed;
    return std::nullopt;
}

// Judges one key without seeing the box, so a second decimal point gets through; WholeNumberText
// then leaves such text as it is.
std::optional<QChar> PercentKey1099R(QChar typed)
{
    const char16_t c = typed.unicode();
    if (c == kBackspace || c == u'.' || (c >= u'0' && c <= u'9'))
        return typed;
    return std::nullopt;
}

// Rounds half up on the digits as text, with no conversion to a number. "12.49" gives "12", ".4"
// gives "0" and "007" gives "7". Empty text, a lone point and anything with a sign, comma or
// second point come back unchanged.
QString WholeNumberText(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    const auto digitsOnly = [](const QString& part) {
        for (const QChar c : part) {
            if (c.unicode() < u'0' || c.unicode() > u'9')
                return false;
        }
        return true;
    };
    if (whole.isEmpty() && fraction.isEmpty())
        return text;
    if (!digitsOnly(whole) || !digitsOnly(fraction))
        return text;
    QString number = whole;
    while (number.size() > 1 && number.startsWith(u'0'))
        number.remove(0, 1);
    if (number.isEmpty())
        number = QStringLiteral("0");
    // The first decimal digit alone decides: "12.50" has a 5 there, so "12" is raised by one.
    if (!fraction.isEmpty() && fraction.at(0).unicode() >= u'5')
        number = IncrementNumString(number);
    return number;
}

// Rounds before comparing, so "109.4" becomes "109" and passes, while "110" is refused. With boxes
// 1 and 2a both empty no percentage is refused.
BoxLeave1099R Percent9aLeft(const QString& text, const QString& box1, const QString& box2a)
{
    BoxLeave1099R leave{WholeNumberText(text), std::nullopt};
    if ((!box1.isEmpty() || !box2a.isEmpty()) && !leave.text.isEmpty() && VbVal(leave.text).value_or(0) > 109)
        leave.refusal = Message::fromStyle(QStringLiteral("Please enter correct percentage."),
                                           int(MsgIcon::Exclamation) + int(MsgButtons::OKOnly), Form1099R().Caption);
    return leave;
}

// Blank is accepted. The length is tested after rounding and the removal of leading zeros, so
// "02014" passes as "2014", while "99" is refused for its length and "2016" for its value.
BoxLeave1099R RothYearLeft(const QString& text)
{
    BoxLeave1099R leave{WholeNumberText(text), std::nullopt};
    if (!leave.text.isEmpty() && (leave.text.size() != 4 || VbVal(leave.text).value_or(0) > 2015))
        leave.refusal = StopMessage(QStringLiteral("Please enter a correct year."), Form1099R().Caption);
    return leave;
}

QString TinInKind1099R(const QString& tin, bool ssn)
{
    // The match is exact, capitals included; other text is handed to the formatter of the chosen
    // kind.
    if (tin == u"APPLIED FOR")
        return tin;
    return ssn ? FormatSSN(tin) : FormatEIN(tin);
}
