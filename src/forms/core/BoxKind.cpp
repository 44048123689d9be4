#include "BoxKind.h"

#include "AmountBox.h"
#include "TextHelpers.h"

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

bool isAsciiDigit(QChar typed)
{
    return typed.unicode() >= u'0' && typed.unicode() <= u'9';
}

bool isAmountKind(BoxKind kind)
{
    return kind == BoxKind::Amount || kind == BoxKind::SignedAmount;
}

} // namespace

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
    case BoxKind::Year:
        if (isControl(typed) || isAsciiDigit(typed))
            return typed;
        return std::nullopt;
    case BoxKind::CodeList:
        if (isControl(typed))
            return typed;
        if (isAsciiLetter(typed) || isAsciiDigit(typed))
            return typed.toUpper();
        return std::nullopt;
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
    return typed;
}

QString ShownBoxText(BoxKind kind, const QString& stored)
{
    if (isAmountKind(kind))
        return FormatAmount(stored);
    return UnquoteFromSql(stored);
}

QString StoredBoxText(BoxKind kind, const QString& shown)
{
    if (isAmountKind(kind))
        return StoredAmount(shown);
    return QuoteForSql(shown);
}

QString EnteredBoxText(BoxKind kind, const QString& shown)
{
    if (isAmountKind(kind))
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
    case BoxKind::CodeList:
        return text.trimmed().toUpper();
    default:
        return text;
    }
}

QString MarkLeft(const QString& text)
{
    return text.toUpper();
}

QString MarkClicked(const QString&)
{
    return QStringLiteral("X");
}

QString VoidToggled(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("X");
    if (text == u"X")
        return QString();
    return text;
}

QStringList ExclusiveMarkClicked(const QStringList& marks, qsizetype clicked)
{
    QStringList result;
    result.reserve(marks.size());
    for (qsizetype i = 0; i < marks.size(); ++i)
        result.append(i == clicked ? QStringLiteral("X") : QString());
    return result;
}

QString AccountLeft(const QString& text)
{
    QString result = text;
    result.remove(u'\'');
    return result;
}
