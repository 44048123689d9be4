#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The stored amount texts every reader of a stored amount is tested over (the totals, a
// return's print, a screen's show, the rules between boxes), and what each reads: the
// amount the text is, as the amount kind reads one (AmountText), read exactly as written;
// or none, where the text is no amount, which every reader refuses alike (a total fails
// and tells so, a print and a screen show the text as it stands). The program's own stores
// hold only plain decimals; the others come from a data file written elsewhere (a prior
// year's file, a testing-data file).
struct StoredAmountText {
    const char* text;
    const char* value;   // exactly, without trailing zeros; nullptr: no amount
    qint64 cents;        // rounded half away from zero, once
};

inline constexpr StoredAmountText kStoredAmountTexts[] = {
    {"1.005", "1.005", 101},
    {"1,234", "1234", 123400},
    {"0.125", "0.125", 13},
    {"10.125", "10.125", 1013},
    {"-5.00", "-5", -500},
    {"(5.00)", "-5", -500},   // a negative amount as a sheet shows one
    {"$5", "5", 500},         // a currency sign before the digits
    {"", "0", 0},
    {" 12.50 ", "12.5", 1250},
    {"1234567890.12", "1234567890.12", 123456789012},
    {"9007199254740993", "9007199254740993", Q_INT64_C(900719925474099300)},   // past a double's exact range
    {"-0.005", "-0.005", -1},
    {"12abc", nullptr, 0},
    {"1.2.3", nullptr, 0},
    {"1e3", nullptr, 0},
    {"12,34", nullptr, 0},   // a comma out of its place
};

// Every text of the table that is an amount and fits a column of `width` characters, in
// its order.
inline QStringList StoredAmountTextList(int width = 20)
{
    QStringList texts;
    for (const StoredAmountText& each : kStoredAmountTexts) {
        if (each.value && QString::fromLatin1(each.text).size() <= width)
            texts << QString::fromLatin1(each.text);
    }
    return texts;
}

// Every text of the table that is no amount.
inline QStringList NoAmountTextList()
{
    QStringList texts;
    for (const StoredAmountText& each : kStoredAmountTexts) {
        if (!each.value)
            texts << QString::fromLatin1(each.text);
    }
    return texts;
}

// Returns holding every amount of the table once total, exactly, 9007200489310135.87,
// also when rounded once to the cent (the texts' cents added one by one would give
// 9007200489310135.88: 1.005, 0.125, 10.125 and -0.005 each round on their own).
inline constexpr char kStoredAmountSum[] = "9007200489310135.87";
inline constexpr qint64 kStoredAmountSumCents = Q_INT64_C(900720048931013587);
// As the listings print it ("#,###,###,###,##0.00"), and rounded to a whole number.
inline constexpr char kStoredAmountSumGrouped[] = "9,007,200,489,310,135.87";
inline constexpr char kStoredAmountSumWhole[] = "9007200489310136";

// The amounts that fit a column of shares (ten characters: all but 1234567890.12 and
// 9007199254740993) total, exactly, 1252.75 (one by one rounded: 1252.76).
inline constexpr int kSharesWidth = 10;
inline constexpr char kStoredSharesSum[] = "1252.75";
inline constexpr char kStoredSharesSumGrouped[] = "1,252.75";
