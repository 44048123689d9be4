#include "ShareCountKind.h"

#include "AmountText.h"
#include "ValueSpelling.h"

#include <algorithm>
#include <optional>

namespace {

// The count a text spells, or none; an empty optional text for blanks alone.
std::optional<QString> countOf(QStringView raw)
{
    const ValueSpelling spelled(raw);
    const QStringView text = spelled.view();
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; }))
        return QString(QLatin1String(""));
    // Digits, their separators and a point alone: no sign, currency sign or parenthesis.
    for (const QChar c : text) {
        if (!(c >= u'0' && c <= u'9') && c != u',' && c != u'.' && c != u' ')
            return std::nullopt;
    }
    const AmountText read = ReadAmountText(text);
    if (!read.isAmount() || read.point < 0)
        return std::nullopt;
    // Whole: every digit after the point is a zero.
    const int whole = int(std::min<qint64>(read.point, read.kept));
    if (std::any_of(read.digits + whole, read.digits + read.kept, [](char d) { return d != 0; }))
        return std::nullopt;
    return QString::number(read.scaled<qint64>(0));
}

} // namespace

bool ShareCountKind::reads(QStringView raw) const
{
    return countOf(raw).has_value();
}

QString ShareCountKind::stored(const QString& raw) const
{
    const std::optional<QString> count = countOf(raw);
    return count ? *count : raw;
}

QString ShareCountKind::holds() const
{
    return QStringLiteral("a whole number of shares");
}
