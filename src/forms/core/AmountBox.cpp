/*
 * Filters, checks and formats the text of amount boxes. Leaving a box takes its text through the
 * length test, the cut, IsAmountText and AmountCents, and the cents are then laid out with
 * separators. SavedAmountFault makes similar tests on a text without changing it. The functions
 * keep no state and report a refusal in their result, so showing the message and moving the focus
 * fall to the caller.
 */
#include "AmountBox.h"

#include "AmountKind.h"
#include "AppInfo.h"
#include "Cents.h"
#include "TextHelpers.h"

bool AmountKeyAllowed(QChar typed, bool signedAmount)
{
    const char16_t c = typed.unicode();
    if (c == 8 || c == 9 || c == u'.' || (c >= u'0' && c <= u'9'))
        return true;
    return signedAmount && c == u'-';
}

QString AmountEntryText(const QString& shown)
{
    return RemoveCommas(shown);
}

bool AmountTooLong(const QString& text, int digits)
{
    return AmountKind::tooLong(text, digits);
}

AmountLeave LeaveAmountBox(const QString& text, bool signedAmount, int digits, bool cutDoublePoint)
{
    AmountLeave leave;
    if (AmountTooLong(text, digits)) {
        leave.refused = true;
        leave.fault = AmountLeave::Fault::TooLarge;
        leave.text = text;
        return leave;
    }
    QString cut = text;
    // A text that starts with the double point, such as "..5", is cut to nothing and then accepted
    // as an empty box.
    const qsizetype doublePoint = cutDoublePoint ? cut.indexOf(QStringLiteral("..")) : -1;
    if (doublePoint >= 0)
        cut.truncate(doublePoint);
    cut = cut.trimmed();
    if (cut.isEmpty()) {
        leave.text = cut;
        return leave;
    }
    // Both tests are needed: only IsAmountText knows whether a sign is taken, and it lets commas
    // stand anywhere before the point, which AmountCents may still refuse.
    const std::optional<qint64> cents = IsAmountText(cut, signedAmount) ? AmountCents(cut) : std::nullopt;
    if (!cents) {
        // Two points, a sign where none is taken, or anything else that is no amount.
        leave.refused = true;
        leave.fault = AmountLeave::Fault::NotAnAmount;
        // The uncut text goes back: "1.2.3..4" is judged as "1.2.3" but returned whole.
        leave.text = text;
        return leave;
    }
    leave.text = GroupedCentsText(*cents);
    return leave;
}

Message NotAnAmountMessage()
{
    return NotAnAmountMessage(AppInfo::title());
}

Message NotAnAmountMessage(const QString& title)
{
    return Message::fromStyle(
        QStringLiteral("This is not an amount: an amount is made of digits with at most one decimal point."),
        int(MsgIcon::Critical) + int(MsgButtons::OKOnly), title);
}

Message NotAShareCountMessage(const QString& title)
{
    return Message::fromStyle(
        QStringLiteral("This is not a number of shares: a number of shares is a whole number made of digits."),
        int(MsgIcon::Critical) + int(MsgButtons::OKOnly), title);
}

bool IsAmountText(const QString& text, bool signedAmount)
{
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    if (signedAmount && trimmed.startsWith(u'-'))
        at = 1;
    bool digit = false;
    bool point = false;
    for (; at < trimmed.size(); ++at) {
        const QChar c = trimmed.at(at);
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            digit = true;
        } else if (c == u'.' && !point) {
            // After the point a second point or a comma ends the test, so "1.2.3" and "1.234,5"
            // fail.
            point = true;
        } else if (c != u',' || point) {
            return false;
        }
    }
    // Without a digit ".", "-" and "," are no amounts, while "5." and ".5" are.
    return digit;
}

AmountLeave::Fault SavedAmountFault(const QString& text, int digits)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return AmountLeave::Fault::None;
    // Commas go before the length test, since "9,999,999,999.99" has 13 characters before its
    // point but only ten digits.
    if (AmountTooLong(RemoveCommas(trimmed), digits))
        return AmountLeave::Fault::TooLarge;
    // A separator alone is no amount, though it leaves nothing once the commas are gone;
    // nor is a text that holds its commas out of their places, which no total would read.
    if (!IsAmountText(trimmed, true) || !AmountCents(trimmed))
        return AmountLeave::Fault::NotAnAmount;
    return AmountLeave::Fault::None;
}

std::optional<qint64> AmountCents(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return StoredAmountCents(text);
}

QString FormatAmount(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QString();
    const std::optional<qint64> cents = AmountCents(text);
    return cents ? GroupedCentsText(*cents) : text;
}

QString StoredAmount(const QString& shown)
{
    return AmountKind::storedFromBox(shown);
}

bool AmountCountsForFinished(const QString& text)
{
    // The text is compared untrimmed, so a lone blank counts here but not in AmountEntered.
    return !text.isEmpty() && text != u"0";
}

bool AmountEntered(const QString& text)
{
    return !text.trimmed().isEmpty();
}
