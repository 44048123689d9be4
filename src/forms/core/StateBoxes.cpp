/*
 * Holds the rules for a state line's code and number boxes: filtering keys, looking codes up and
 * judging the pair when a box is left. Nothing here touches a control; the leave functions return
 * a verdict, text or message for the screen to act on. StateCodeLeft builds on StateKnown and
 * PayerStateNumber, and StateNumberLeft on StatePairIncomplete.
 */
#include "StateBoxes.h"

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "ReturnChecks.h"
#include "TextHelpers.h"
#include "TinFormats.h"

namespace {

inline constexpr char kProperStateText[] = "Please enter a proper state.";

} // namespace

bool StateKnown(DBObj& db, const QString& code)
{
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT State FROM States WHERE State = ?"), {QuoteForSql(code)}))
            return true;
        const bool found = !snap.IsEOF();
        db.CloseSnap(snap);
        return found;
    } catch (const DbError&) {
        // A database error counts as a known code, just as a failed open does, so a broken look-up
        // never refuses what the user typed.
        return true;
    }
}

std::optional<QString> PayerStateNumber(DBObj& db, const QString& payerTin, const QString& code)
{
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT State, StateID FROM StateID WHERE Comp_ID = ? AND State = ?"),
                         {QuoteForSql(payerTin), QuoteForSql(code)}))
            return std::nullopt;
        std::optional<QString> number;
        // Index 1 is StateID, the second column selected, so the column order in the query
        // matters. If several rows match, the first one is used.
        if (!snap.IsEOF())
            number = snap.Value(1).toString();
        db.CloseSnap(snap);
        return number;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

std::optional<QChar> FilterStateCodeKey(QChar typed)
{
    const char16_t c = typed.unicode();
    // 8 is Backspace. It has to pass before the letter test, which would otherwise drop it and
    // leave the user unable to erase.
    if (c == 8)
        return typed;
    // Plain A to Z only: "n" becomes "N", while "é" and "7" are dropped.
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
        return typed.toUpper();
    return std::nullopt;
}

QChar FilterStateNumberKey(QChar typed)
{
    return typed.toUpper();
}

StateCodeLeave StateCodeLeft(DBObj& db, const QString& payerName, const QString& code, const QString& payerTin,
                             const QString& title, bool placeholder, const QString& unknownText)
{
    StateCodeLeave leave;
    if (payerName.isEmpty() || code.isEmpty())
        return leave;
    if (!StateKnown(db, code)) {
        leave.verdict = StateCodeLeave::Verdict::Refused;
        const QString text = unknownText.isEmpty() ? QString::fromLatin1(kProperStateText) : unknownText;
        leave.message = Message::fromStyle(text, int(MsgIcon::Information), title);
        return leave;
    }
    leave.verdict = StateCodeLeave::Verdict::Accepted;
    leave.stateNumber = PayerStateNumber(db, payerTin, code);
    // This runs after the look-up so that the single space replaces any number just read. The
    // space is not empty, so an untrimmed StatePairIncomplete sees code and number as both filled;
    // with trimming it would report the pair incomplete.
    if (placeholder && !IsListedState(code)) {
        leave.stateNumber = QStringLiteral(" ");
        leave.notParticipating = true;
    }
    return leave;
}

bool StatePairIncomplete(const QString& code, const QString& number, bool trimmed)
{
    // Each text trimmed against the other as it stands: a number of blanks alone is no
    // number beside a code, and is text beside no code.
    if (trimmed)
        return (number.trimmed().isEmpty() && !code.isEmpty()) || (!number.isEmpty() && code.trimmed().isEmpty());
    // True when one side is empty and the other is not; two empty or two filled texts are a
    // complete pair.
    return code.isEmpty() != number.isEmpty();
}

StateNumberLeave StateNumberLeft(const QString& payerName, const QString& code, const QString& number,
                                 const QString& pairText, const QString& title, bool trimmedPair)
{
    StateNumberLeave leave;
    if (payerName.isEmpty()) {
        // With no payer the number goes back exactly as typed, neither checked nor trimmed.
        leave.text = number;
        return leave;
    }
    // The pair is judged on the number as typed, before the trim below. The message does not stop
    // the trim, so the text is set either way.
    if (StatePairIncomplete(code, number, trimmedPair))
        leave.message = Message::fromStyle(pairText, int(MsgIcon::Critical), title);
    leave.text = number.trimmed();
    return leave;
}

QString SecondStateNoticeText()
{
    return QStringLiteral("It looks like you are about to enter tax data for a second state.  ")
           + QStringLiteral("If you decide to e-file this form, only the first line of state tax data ")
           + QStringLiteral("will be transmitted to the IRS (for states participating in the IRS CFSFP).  ")
           + QStringLiteral("You will need to file the second state separately by paper.");
}
