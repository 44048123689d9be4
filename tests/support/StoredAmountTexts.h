#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The stored amount texts every total is tested over, and what each counts for: the
// number at the text's start as Val reads it, its thousands commas skipped, read exactly
// as written. The program's own stores hold only plain decimals; the others come from a
// data file written elsewhere (a prior year's file, a testing-data file).
struct StoredAmountText {
    const char* text;
    const char* value;   // exactly, without trailing zeros
    qint64 cents;        // rounded half away from zero, once
};

inline constexpr StoredAmountText kStoredAmountTexts[] = {
    {"1.005", "1.005", 101},
    {"1,234", "1234", 123400},
    {"0.125", "0.125", 13},
    {"10.125", "10.125", 1013},
    {"-5.00", "-5", -500},
    {"(5.00)", "0", 0},               // no number at its start: a parenthesis is no sign
    {"", "0", 0},
    {" 12.50 ", "12.5", 1250},
    {"1234567890.12", "1234567890.12", 123456789012},
    {"9007199254740993", "9007199254740993", Q_INT64_C(900719925474099300)},   // past a double's exact range
    {"12abc", "12", 1200},
    {"1.2.3", "1.2", 120},
    {"1e3", "1000", 100000},
    {"-0.005", "-0.005", -1},
};

// Every text of the table that fits a column of `width` characters, in its order.
inline QStringList StoredAmountTextList(int width = 20)
{
    QStringList texts;
    for (const StoredAmountText& each : kStoredAmountTexts) {
        if (QString::fromLatin1(each.text).size() <= width)
            texts << QString::fromLatin1(each.text);
    }
    return texts;
}

// Returns holding every text of the table once total, exactly, 9007200489311149.07, also
// when rounded once to the cent (the texts' cents added one by one would give
// 9007200489311149.08: 1.005, 0.125, 10.125 and -0.005 each round on their own).
inline constexpr char kStoredAmountSum[] = "9007200489311149.07";
inline constexpr qint64 kStoredAmountSumCents = Q_INT64_C(900720048931114907);
// As the listings print it ("#,###,###,###,##0.00").
inline constexpr char kStoredAmountSumGrouped[] = "9,007,200,489,311,149.07";

// The texts that fit a column of shares (ten characters: all but 1234567890.12 and
// 9007199254740993) total, exactly, 2265.95 (one by one rounded: 2265.96).
inline constexpr int kSharesWidth = 10;
inline constexpr char kStoredSharesSum[] = "2265.95";
inline constexpr char kStoredSharesSumGrouped[] = "2,265.95";
