#include "AmountBox.h"

#include "AmountKind.h"
#include "AppInfo.h"
#include "Cents.h"
#include "TextHelpers.h"

namespace {

// Whole-dollar digits above this no longer fit cents in 64 bits.
constexpr qsizetype kMaxWholeDigits = 16;

} // namespace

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
    const qsizetype doublePoint = cutDoublePoint ? cut.indexOf(QStringLiteral("..")) : -1;
    if (doublePoint >= 0)
        cut.truncate(doublePoint);
    cut = cut.trimmed();
    if (cut.isEmpty()) {
        leave.text = cut;
        return leave;
    }
    const std::optional<qint64> cents = IsAmountText(cut, signedAmount) ? AmountCents(cut) : std::nullopt;
    if (!cents) {
        // Two points, a sign where none is taken, or anything else that is no amount.
        leave.refused = true;
        leave.fault = AmountLeave::Fault::NotAnAmount;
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
            point = true;
        } else if (c != u',' || point) {
            return false;
        }
    }
    return digit;
}

AmountLeave::Fault SavedAmountFault(const QString& text, int digits)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return AmountLeave::Fault::None;
    if (AmountTooLong(RemoveCommas(trimmed), digits))
        return AmountLeave::Fault::TooLarge;
    // A separator alone is no amount, though it leaves nothing once the commas are gone.
    if (!IsAmountText(trimmed, true))
        return AmountLeave::Fault::NotAnAmount;
    return AmountLeave::Fault::None;
}

std::optional<qint64> AmountCents(const QString& text)
{
    QString digits = RemoveCommas(text).trimmed();
    bool negative = false;
    if (digits.startsWith(u'-')) {
        negative = true;
        digits.remove(0, 1);
    }
    if (digits.isEmpty())
        return std::nullopt;
    const qsizetype point = digits.indexOf(u'.');
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    auto allDigits = [](const QString& part) {
        for (QChar c : part) {
            if (c.unicode() < u'0' || c.unicode() > u'9')
                return false;
        }
        return true;
    };
    if (!allDigits(whole) || !allDigits(fraction))
        return std::nullopt;
    QString wholeDigits = whole;
    while (wholeDigits.size() > 1 && wholeDigits.startsWith(u'0'))
        wholeDigits.remove(0, 1);
    if (wholeDigits.size() > kMaxWholeDigits)
        return std::nullopt;

    qint64 cents = wholeDigits.isEmpty() ? 0 : wholeDigits.toLongLong() * 100;
    const QString padded = QString(fraction + QStringLiteral("000")).left(3);
    cents += padded.left(2).toLongLong();
    // Half a cent or more rounds away from zero.
    if (padded.at(2).unicode() >= u'5')
        cents += 1;
    return negative ? -cents : cents;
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
    return !text.isEmpty() && text != u"0";
}

bool AmountEntered(const QString& text)
{
    return !text.trimmed().isEmpty();
}
