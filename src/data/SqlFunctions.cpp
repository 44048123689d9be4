#include "SqlFunctions.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include "Cents.h"
#include "ControlCharacters.h"


#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Reads &H / &O digits; `i` stands after the prefix.
std::optional<double> radixValue(QStringView text, qsizetype i, int radix)
{
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isSkipped(c))
            continue;
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (radix == 16 && c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (radix == 16 && c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        if (digit < 0 || digit >= radix)
            break;
        value = value * quint64(radix) + quint64(digit);
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (value <= 0xFFFF)
        return double(qint16(quint16(value)));
    return double(qint32(quint32(value)));
}

// The decimal exponent of the number's leading digit: 2 for "123", -3 for "0.001e0".
qint64 magnitude(const QByteArray& number)
{
    const qsizetype e = number.indexOf('e');
    const QByteArray mantissa = e < 0 ? number : number.left(e);
    qint64 exponent = 0;
    if (e >= 0) {
        bool ok = false;
        exponent = number.mid(e + 1).toLongLong(&ok);
        if (!ok)    // more digits than 64 bits hold: beyond any double either way
            exponent = number.at(e + 1) == '-' ? -1000000 : 1000000;
    }
    bool seenDigit = false;
    bool afterPoint = false;
    qint64 integerDigits = 0;
    qint64 zerosAfterPoint = 0;
    for (char c : mantissa) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (c != '0')
                seenDigit = true;
            if (!afterPoint && seenDigit)
                ++integerDigits;
            else if (afterPoint && !seenDigit)
                ++zerosAfterPoint;
            if (seenDigit && afterPoint)
                break;
        }
    }
    const qint64 lead = integerDigits > 0 ? integerDigits - 1 : -(zerosAfterPoint + 1);
    return lead + exponent;
}

}

std::optional<double> VbVal(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isSkipped(text[i]))
        ++i;
    if (i + 1 < n && text[i] == u'&') {
        const QChar prefix = text[i + 1].toUpper();
        if (prefix == u'H')
            return radixValue(text, i + 2, 16);
        if (prefix == u'O')
            return radixValue(text, i + 2, 8);
    }

    // Gather the number's characters without blanks, then let the C library read it.
    QByteArray number;
    bool mantissaDigits = false;
    bool point = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        number.append(char(text[i].unicode()));
        ++i;
    }
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isSkipped(c))
            continue;
        if (c >= u'0' && c <= u'9') {
            number.append(char(c.unicode()));
            mantissaDigits = true;
        } else if (c == u'.' && !point) {
            number.append('.');
            point = true;
        } else {
            break;
        }
    }
    if (!mantissaDigits)
        return 0.0;
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        QByteArray exponent("e");
        qsizetype j = i + 1;
        while (j < n && isSkipped(text[j]))
            ++j;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            exponent.append(char(text[j].unicode()));
            ++j;
        }
        bool exponentDigits = false;
        for (; j < n; ++j) {
            const QChar c = text[j];
            if (isSkipped(c))
                continue;
            if (c < u'0' || c > u'9')
                break;
            exponent.append(char(c.unicode()));
            exponentDigits = true;
        }
        if (exponentDigits)
            number.append(exponent);
    }
    // Locale-independent reading. Out of range, a number too large is VB's Overflow
    // and one too small reads as 0.
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return magnitude(number) > 0 ? std::nullopt : std::optional<double>(0.0);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

// Adds an argument of the amount aggregates to `sum`, read straight from the engine's
// UTF-8 bytes: an amount's characters are ASCII, so a byte past ASCII is no character of
// one, and a text holding one reads as none, as it does as a text. False when it cannot
// be read (no amount, or too large) or the sum would grow past what it holds.
bool addArgument(ExactAmountSum& sum, sqlite3_value* value)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int length = sqlite3_value_bytes(value);
    const std::optional<ExactAmountSum> amount = ExactAmountSum::read(QLatin1StringView(bytes, length));
    return amount && sum.add(*amount);
}

// The running state of AmountSum and SumCents: the exact sum of the amounts met, held as
// the object's own bytes from row to row, whether any was met and whether one could not
// be held.
static_assert(std::is_trivially_copyable_v<ExactAmountSum>);
struct AmountSumState {
    char sum[sizeof(ExactAmountSum)];   // the engine aligns the state only as a pointer
    bool started;
    bool failed;
};

ExactAmountSum heldSum(const AmountSumState& state)
{
    ExactAmountSum sum;
    if (state.started)
        std::memcpy(static_cast<void*>(&sum), state.sum, sizeof sum);
    return sum;
}

void amountSumStep(sqlite3_context* context, int count, sqlite3_value** args)
{
    auto* state = static_cast<AmountSumState*>(sqlite3_aggregate_context(context, sizeof(AmountSumState)));
    if (!state) {
        sqlite3_result_error_nomem(context);
        return;
    }
    if (state->failed)
        return;
    ExactAmountSum sum = heldSum(*state);
    bool any = false;
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(args[i]) == SQLITE_NULL)
            continue;
        any = true;
        if (!addArgument(sum, args[i])) {
            state->failed = true;
            return;
        }
    }
    if (!any)
        return;
    std::memcpy(state->sum, static_cast<const void*>(&sum), sizeof sum);
    state->started = true;
}

// The exact sum the aggregate came to; none (its result set) over no amount or on failure.
std::optional<ExactAmountSum> finalSum(sqlite3_context* context)
{
    auto* state = static_cast<AmountSumState*>(sqlite3_aggregate_context(context, 0));
    if (state && state->failed) {
        sqlite3_result_error(context, "Overflow", -1);
        return std::nullopt;
    }
    if (!state || !state->started) {
        sqlite3_result_null(context);
        return std::nullopt;
    }
    return heldSum(*state);
}

void amountSumFinal(sqlite3_context* context)
{
    if (const std::optional<ExactAmountSum> sum = finalSum(context)) {
        const QByteArray bytes = sum->bytes();
        sqlite3_result_blob(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
}

void sumCentsFinal(sqlite3_context* context)
{
    if (const std::optional<ExactAmountSum> sum = finalSum(context)) {
        const std::optional<qint64> cents = sum->cents();
        if (cents)
            sqlite3_result_int64(context, *cents);
        else
            sqlite3_result_error(context, "Overflow", -1);
    }
}

void withoutControlCharactersFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    sqlite3_value* arg = args[0];
    const int type = sqlite3_value_type(arg);
    if (type != SQLITE_TEXT && type != SQLITE_BLOB) {
        sqlite3_result_value(context, arg);
        return;
    }
    // Bytes stored in a text column (another program's file may hold them so) are read as
    // the text they spell and always come back as text.
    const auto* bytes = type == SQLITE_BLOB ? static_cast<const char*>(sqlite3_value_blob(arg))
                                            : reinterpret_cast<const char*>(sqlite3_value_text(arg));
    const QString text = QString::fromUtf8(bytes, sqlite3_value_bytes(arg));
    // A text without such a character comes back as it was stored, byte for byte.
    if (type == SQLITE_TEXT && !HoldsControlCharacter(text)) {
        sqlite3_result_value(context, arg);
        return;
    }
    const QByteArray kept = WithoutControlCharacters(text).toUtf8();
    sqlite3_result_text(context, kept.constData(), int(kept.size()), SQLITE_TRANSIENT);
}

}

int RegisterSqlFunctions(sqlite3* db)
{
    struct Function {
        const char* name;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
    };
    static const Function functions[] = {
        {"WithoutControlCharacters", withoutControlCharactersFunction},
    };
    for (const Function& function : functions) {
        const int rc = sqlite3_create_function_v2(db, function.name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                                  function.call, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    struct Aggregate {
        const char* name;
        void (*final)(sqlite3_context*);
    };
    static const Aggregate aggregates[] = {
        {"AmountSum", amountSumFinal},
        {"SumCents", sumCentsFinal},
    };
    for (const Aggregate& aggregate : aggregates) {
        const int rc = sqlite3_create_function_v2(db, aggregate.name, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                                  nullptr, amountSumStep, aggregate.final, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}
