#pragma once

#include <QLatin1StringView>
#include <QStringView>
#include <QtGlobal>

// An amount's text read as the program reads an amount wherever it reads one: the amount
// kind reads a typed or imported value so (once it is read as it spells), and every total,
// print and screen reads a stored amount so. An amount is, blanks at either end aside
// (only the ASCII blank: a Tab or a line end makes a text no amount), an optional sign,
// digits with thousands separators (a comma before each group of three digits) and at
// most one decimal point; written as a sheet shows an amount, also a currency sign "$"
// before the digits (after or before a minus sign, blanks after it aside) and parentheses
// around a negative amount ("-$1,234.50", "($1,234.50)", "$(1,234.50)"), and a zero as an
// Accounting format draws it, a dash alone or after the currency sign ("-", "$ -"). An
// exponent ("1e3"), another separator ("12,34"), a second point or any other character
// makes a text no amount; so does a text of blanks alone, which holds no digit. A number
// of more than sixteen digits before its point is too large to read: beyond any amount a
// box or a total takes.
struct AmountText {
    enum class Reading : quint8 { NoAmount, Amount, TooLarge };
    // The significant digits kept: enough for sixteen digits before the point, fifteen
    // decimals and the digit that rounds them.
    static constexpr int kKeptDigits = 40;
    static constexpr int kLargestDigits = 16;

    Reading reading = Reading::NoAmount;
    bool negative = false;
    // The significant digits (leading zeros left out), each 0 to 9, and how many of them
    // stand before the point (below zero: the zeros after the point before the first).
    char digits[kKeptDigits];
    int kept = 0;
    qint64 point = 0;

    bool isAmount() const { return reading == Reading::Amount; }
    // An amount in units of 10^-decimals, rounded half away from zero at the next digit
    // (decimals at most 15); `Int` holds it (64 bits hold whole cents).
    template <typename Int>
    Int scaled(int decimals) const
    {
        const qint64 places = point + decimals;
        Int value = 0;
        if (places > 0) {
            // The digits kept in runs of up to eighteen, each run added up in 64 bits, then
            // the zeros past them: a large total reads every amount so.
            const int used = int(places < kept ? places : qint64(kept));
            for (int at = 0; at < used;) {
                const int run = used - at < kLongestRun ? used - at : kLongestRun;
                quint64 runValue = 0;
                for (const int end = at + run; at < end; ++at)
                    runValue = runValue * 10 + quint64(digits[at]);
                value = value * Int(kPowersOfTen[run]) + Int(runValue);
            }
            for (qint64 zeros = places - used; zeros > 0; zeros -= kLongestRun)
                value *= Int(kPowersOfTen[zeros < kLongestRun ? zeros : kLongestRun]);
        }
        if (places >= 0 && places < kept && digits[places] >= 5)
            ++value;
        return negative ? Int(-value) : value;
    }

private:
    static constexpr int kLongestRun = 18;
    static constexpr quint64 kPowersOfTen[kLongestRun + 1] = {
        1ull,
        10ull,
        100ull,
        1000ull,
        10000ull,
        100000ull,
        1000000ull,
        10000000ull,
        100000000ull,
        1000000000ull,
        10000000000ull,
        100000000000ull,
        1000000000000ull,
        10000000000000ull,
        100000000000000ull,
        1000000000000000ull,
        10000000000000000ull,
        100000000000000000ull,
        1000000000000000000ull,
    };
};

// Where a text's commas may stand: before groups of three digits, as an amount writes
// them, or between any two digits (as the TIN test reads a number: no currency sign,
// parentheses or Accounting zero then either, a sign alone before the digits).
enum class AmountCommas : quint8 { Grouped, BetweenDigits };

AmountText ReadAmountText(QStringView text, AmountCommas commas = AmountCommas::Grouped);
// The same for a text of ASCII characters alone, as the database engine hands it over.
AmountText ReadAmountText(QLatin1StringView text, AmountCommas commas = AmountCommas::Grouped);
