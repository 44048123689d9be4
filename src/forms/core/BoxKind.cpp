/*
 * Holds the text rules of the box kinds: which keys pass, how a value is shown, stored and edited,
 * and what leaving or clicking makes of it. The functions keep no state; they take the text and
 * return a new one, which the caller has to put into the box. The masks for dates, SSNs and phone
 * numbers share one scheme: insert the character, format the whole text again, then work out the
 * caret from the part up to the typed character.
 */
#include "BoxKind.h"

#include "AmountBox.h"
#include "DateText.h"
#include "ShareCountKind.h"
#include "TextHelpers.h"
#include "TextKind.h"
#include "TinFormats.h"
#include "TypedCaret.h"

namespace {

bool isControl(QChar typed)
{
    return typed.unicode() == kBackspace || typed.unicode() == kTab;
}

bool isAsciiLetter(QChar typed)
{
    const char16_t c = typed.unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Compares codes, so digits of other scripts are refused, which QChar::isDigit would accept.
bool isAsciiDigit(QChar typed)
{
    return typed.unicode() >= u'0' && typed.unicode() <= u'9';
}

} // namespace

bool IsAmountKind(BoxKind kind)
{
    return kind == BoxKind::Amount || kind == BoxKind::SignedAmount;
}

std::optional<QChar> FilterBoxKey(BoxKind kind, QChar typed)
{
    switch (kind) {
    case BoxKind::Amount:
    case BoxKind::SignedAmount:
        if (AmountKeyAllowed(typed, kind == BoxKind::SignedAmount))
            return typed;
        return std::nullopt;
    case BoxKind::Mark:
    case BoxKind::ExclusiveMark:
        // Backspace is dropped too: only Delete empties an X box.
        if (typed == u'X' || typed == u'x')
            return typed;
        return std::nullopt;
    case BoxKind::Date:
        if (isControl(typed) || isAsciiDigit(typed) || typed == u'/')
            return typed;
        return std::nullopt;
    case BoxKind::MaskedSsn:
        if (isControl(typed) || isAsciiDigit(typed) || typed == u'-')
            return typed;
        return std::nullopt;
    case BoxKind::Year:
    case BoxKind::Digits:
    case BoxKind::ShareCount:
        if (isControl(typed) || isAsciiDigit(typed))
            return typed;
        return std::nullopt;
    case BoxKind::CodeList:
        // A code is picked from the list only.
        return std::nullopt;
    case BoxKind::UpperText:
        // Backspace and Tab have no upper case and come through unchanged.
        return typed.toUpper();
    case BoxKind::StateCode:
        if (typed.unicode() == kBackspace)
            return typed;
        if (isAsciiLetter(typed))
            return typed.toUpper();
        return std::nullopt;
    case BoxKind::StateNumber:
        return typed.toUpper();
    case BoxKind::Text:
        return typed;
    }
    // Reached only by a value that is none of the enumerators, since each case above returns.
    return typed;
}

QString ShownBoxText(BoxKind kind, const QString& stored)
{
    if (IsAmountKind(kind))
        return FormatAmount(stored);
    return UnquoteFromSql(stored);
}

QString StoredBoxText(BoxKind kind, const QString& shown)
{
    if (IsAmountKind(kind))
        return StoredAmount(shown);
    // Share counts must branch off before the text route below, which would store them under the
    // quoted text rules.
    if (kind == BoxKind::ShareCount)
        return ShareCountKind().stored(shown);
    // Free text in the stored form of text; a year without the blanks around it.
    return TextKind(TextKind::Rules{TextKind::Form::Quoted, false, kind == BoxKind::Year, false}).stored(shown);
}

QString EnteredBoxText(BoxKind kind, const QString& shown)
{
    if (IsAmountKind(kind))
        return AmountEntryText(shown);
    return shown;
}

QString LeftBoxText(BoxKind kind, const QString& text)
{
    switch (kind) {
    case BoxKind::Mark:
    case BoxKind::ExclusiveMark:
        return MarkLeft(text);
    case BoxKind::StateCode:
    case BoxKind::StateNumber:
        return text.trimmed().toUpper();
    // Dates land here and stay as typed; their leave rule is LeaveDateBox, which also gives a
    // verdict.
    default:
        return text;
    }
}

QString MarkLeft(const QString& text)
{
    return text.toUpper();
}

// The old text is not looked at, so a second click leaves the "X" standing.
QString MarkClicked(const QString&)
{
    return QStringLiteral("X");
}

QString VoidToggled(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("X");
    // The match is exact: a lower-case "x" not yet put through MarkLeft is neither empty nor "X"
    // and stays.
    if (text == u"X")
        return QString();
    return text;
}

QStringList ExclusiveMarkClicked(const QStringList& marks, qsizetype clicked)
{
    // Built from the group's size alone: with three marks and clicked 2 the result is "", "", "X",
    // whatever stood there before. A position outside the group leaves them all empty.
    QStringList result;
    result.reserve(marks.size());
    for (qsizetype i = 0; i < marks.size(); ++i)
        result.append(i == clicked ? QStringLiteral("X") : QString());
    return result;
}

QString AccountLeft(const QString& text)
{
    return StoredAccountNumber(text);
}

namespace {

// A character typed at the caret, replacing the selection, and the whole laid out again
// by the mask's format; the caret behind the typed character.
MaskedTyping maskTyped(const QString& text, qsizetype selectionStart, qsizetype selectionLength, QChar typed,
                       QString (*format)(const QString&))
{
    // The start is bounded first because the length limit is computed from it and must not be
    // negative. In a text of 5 characters, start 3 with length 9 becomes length 2, and a start of
    // -1 becomes 0.
    const qsizetype start = qBound<qsizetype>(0, selectionStart, text.size());
    const qsizetype length = qBound<qsizetype>(0, selectionLength, text.size() - start);
    // Kept apart from the rest because the caret is derived from it. Typing 5 into "12/3" at start
    // 1 with nothing selected gives "15" here and "152/3" for the format.
    const QString typedUpTo = text.left(start) + typed;
    MaskedTyping result;
    result.text = format(typedUpTo + text.mid(start + length));
    result.caret = CaretAfterTypedDigits(typedUpTo, result.text);
    return result;
}

} // namespace

// Opens maskTyped to callers with a format of their own. The format is a plain function pointer,
// so a lambda with captures does not fit.
MaskedTyping FormatTyped(const QString& text, qsizetype selectionStart, qsizetype selectionLength, QChar typed,
                         QString (*format)(const QString&))
{
    return maskTyped(text, selectionStart, selectionLength, typed, format);
}

MaskedTyping DateTyped(const QString& text, qsizetype selectionStart, qsizetype selectionLength, QChar typed)
{
    return maskTyped(text, selectionStart, selectionLength, typed, &FormatDate);
}

MaskedTyping SsnTyped(const QString& text, qsizetype selectionStart, qsizetype selectionLength, QChar typed)
{
    return maskTyped(text, selectionStart, selectionLength, typed, &FormatSSN);
}

DateLeave LeaveDateBox(const QString& text)
{
    // The verdict starts as Accepted, so an empty box can be left at once.
    DateLeave leave;
    leave.text = text;
    if (text.isEmpty())
        return leave;
    // Tested before ReadDate, so a text with a point is refused whatever ReadDate would make of
    // it.
    if (text.contains(u'.')) {
        leave.verdict = DateLeave::Verdict::Invalid;
        return leave;
    }
    const std::optional<QDate> date = ReadDate(text);
    if (!date) {
        leave.verdict = DateLeave::Verdict::Invalid;
        return leave;
    }
    // Rewritten before the year is judged, so a date refused for its year is also shown in the
    // mask's form, while text that is no date stays as typed. Years equal to kTaxYear or
    // kEarliestYear are accepted.
    leave.text = ShownDate(*date);
    if (date->year() > kTaxYear)
        leave.verdict = DateLeave::Verdict::TooLate;
    else if (date->year() < kEarliestYear)
        leave.verdict = DateLeave::Verdict::Invalid;
    return leave;
}

std::optional<MaskedTyping> PhoneTyped(const QString& text, qsizetype selectionStart, qsizetype selectionLength,
                                       QChar typed)
{
    const bool digit = typed.unicode() >= u'0' && typed.unicode() <= u'9';
    // Checked before anything is inserted; on none the caller has no new text or caret to apply.
    if (!digit && typed != u'(' && typed != u')' && typed != u' ' && typed != u'-')
        return std::nullopt;
    const qsizetype start = qBound<qsizetype>(0, selectionStart, text.size());
    const qsizetype length = qBound<qsizetype>(0, selectionLength, text.size() - start);
    const QString typedUpTo = text.left(start) + typed;
    MaskedTyping typing;
    typing.text = FormatPhone(typedUpTo + text.mid(start + length));
    typing.caret = CaretAfterTypedDigits(typedUpTo, typing.text);
    return typing;
}
