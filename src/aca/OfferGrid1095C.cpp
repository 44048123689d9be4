#include "OfferGrid1095C.h"

#include "AmountBox.h"
#include "SqlFunctions.h"
#include "TextHelpers.h"

namespace {

const QString kTitle = QStringLiteral("1095-C");

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number at the start of the text: digits with at most one point ("," ends it);
// 0 when nothing is readable.
double leadingNumber(const QString& text)
{
    QString number;
    bool point = false;
    for (const QChar c : text) {
        if (isDigit(c)) {
            number.append(c);
        } else if (c == u'.' && !point) {
            point = true;
            number.append(c);
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

// A decimal number: digits with at most one point, at least one digit; blanks around.
bool decimalNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool digit = false;
    bool point = false;
    for (const QChar c : trimmed) {
        if (isDigit(c))
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// "#,##0.00" of a decimal number; any other text as it stands.
QString formatted(const QString& text)
{
    return decimalNumber(text) ? FormatAmount(text) : text;
}

} // namespace

bool ChangeCountsA1095C(const QString& ssn, const QString& firstName)
{
    return !ssn.isEmpty() || !firstName.isEmpty();
}

bool ChangeCountsB1095C(const QString& ssn)
{
    return !ssn.isEmpty();
}

bool MonthStartKeyPasses(QChar typed)
{
    return typed.unicode() == 8 || typed.unicode() == 9 || isDigit(typed);
}

MonthStartLeave MonthStartLeft(const QString& text)
{
    MonthStartLeave leave{text, std::nullopt};
    bool allDigits = !text.isEmpty();
    for (const QChar c : text)
        allDigits = allDigits && isDigit(c);
    if (allDigits && text.size() < 2)
        leave.text = QStringLiteral("0") + text;
    if (leave.text.isEmpty())
        return leave;
    const double month = VbVal(leave.text).value_or(0);
    if (month < 1 || month > 12)
        leave.refusal = Message::fromStyle(QStringLiteral("Please enter a correct month."),
                                           int(MsgIcon::Critical) + int(MsgButtons::OKOnly), kTitle);
    return leave;
}

bool CodeTakesAmount(const QString& code)
{
    return code == u"1B" || code == u"1C" || code == u"1D" || code == u"1E";
}

QString CostAfterCodeLeft(const QString& code, const QString& cost)
{
    return CodeTakesAmount(code) ? cost : QString();
}

CostKey CostKeyTyped(const QString& firstName, const QString& code, QChar typed)
{
    if (firstName.isEmpty())
        return CostKey::Drop;
    if (!CodeTakesAmount(code))
        return CostKey::Notice;
    const char16_t c = typed.unicode();
    return c == 8 || c == 9 || c == u'.' || isDigit(typed) ? CostKey::Pass : CostKey::Drop;
}

QString CostEntered(const QString& text)
{
    return RemoveCommas(text);
}

bool CostLimitFails(const QString& text)
{
    if (!text.contains(u'.') && text.size() > 4)
        return true;
    return text.size() > 5 && (text.at(5) == u'.' || (text.size() > 6 && text.at(6) == u'.'));
}

CostLeave CostLeft(const QString& text)
{
    CostLeave leave;
    const QString bare = RemoveCommas(text);
    if (CostLimitFails(bare)) {
        leave.text = bare;
        leave.refused = true;
        leave.fault = CostLeave::Fault::TooLarge;
        return leave;
    }
    qsizetype start = 0;
    while (start < bare.size() && bare.at(start) == u' ')
        ++start;
    QString cut = bare.mid(start);
    const qsizetype doublePoint = cut.indexOf(QStringLiteral(".."));
    if (doublePoint >= 0) {
        cut = cut.left(doublePoint);
    } else {
        while (!cut.isEmpty() && cut.back() == u' ')
            cut.chop(1);
    }
    // What is left is an amount or nothing: "1.2.3" or a lone point is refused as the
    // other amount boxes refuse it, the box keeping its text.
    if (!cut.isEmpty() && !decimalNumber(cut)) {
        leave.text = bare;
        leave.refused = true;
        leave.fault = CostLeave::Fault::NotAnAmount;
        return leave;
    }
    leave.text = formatted(cut);
    leave.emptiesOtherSide = leadingNumber(leave.text) > 0;
    return leave;
}

std::optional<Message> CostRefusal(const QString& text)
{
    const QString bare = RemoveCommas(text);
    if (bare.trimmed().isEmpty() && !text.contains(u','))
        return std::nullopt;
    // The save takes the text as it stands, so a ".." is no amount here; a stored minus
    // sign is kept, as in every amount box. The message says what is wrong: no amount,
    // or an amount too large.
    if (!IsAmountText(text.trimmed(), true))
        return NotAnAmount1095C();
    if (CostLimitFails(bare.trimmed()))
        return AmountError1095C();
    return std::nullopt;
}

QString CostShown(const QString& text)
{
    if (text.trimmed() == u"0.00")
        return text;
    return formatted(text);
}

int CostLimitAfterShown(const QString& text, int limit)
{
    return text.size() > 3 ? 8 : limit;
}

Message Line15Notice()
{
    return Message::fromStyle(QStringLiteral("Enter amounts in these fields only if codes 1B, 1C, 1D or 1E was entered "
                                             "as the Offer of Coverage code in the line above."),
                              int(MsgButtons::OKOnly), QStringLiteral("Notice"));
}

Message AmountError1095C()
{
    return Message::fromStyle(QStringLiteral("The maximum amount allowed in this field is 9,999.99."),
                              int(MsgIcon::Critical) + int(MsgButtons::OKOnly), kTitle);
}

Message NotAnAmount1095C()
{
    return NotAnAmountMessage(kTitle);
}
