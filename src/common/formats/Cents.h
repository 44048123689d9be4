#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// Amounts held as whole cents, written out.

// "1234.56": the digits before the point (at least one), the point and two decimals,
// a minus sign in front when negative; no thousands separators (the stored and the
// printed form of a sum).
QString CentsText(qint64 cents);
// "1,234.56": as CentsText with a comma between each group of three digits before the
// point (the shown form "#,###,###,##0.00").
QString GroupedCentsText(qint64 cents);

// sum + cents, or none when the result does not fit 64 bits of cents (beyond about
// 92 million billion dollars). Every total of amounts the program writes adds through
// this: the 1096 totals, the print tables' totals rows and transmittal rows, and the
// W-3, 1094 and report totals that are still to come. A total too large to hold thus
// fails (with TotalTooLargeMessage) instead of wrapping round into a wrong number.
std::optional<qint64> AddCents(qint64 sum, qint64 cents);

// A stored amount's text as every total reads it, and the exact sum of such texts.
//
// A text counts as the amount it is (AmountText: "1,234.50", "-7", ".5", also "$5" and
// "(5.00)" as a sheet shows an amount), read exactly as written, to its fifteenth decimal
// ("1.005" is 1.005; a longer fraction rounds half away from zero there), never through
// a binary double; a sum is rounded only once, where a total is written out. Blanks alone
// and the W-3C's zero mark "-0-" count as none. Any other text is no amount and is never
// read as one ("12abc", "1.2.3", "1e3", "12,34"): the total it stands in fails, as one
// past 10^16 does (too large to read, beyond any amount a form or a total takes), and
// tells the user so (TotalTooLargeMessage); no amount the program stores is such a text,
// as every value kind judges what it stores.
class ExactAmountSum {
public:
    // The value of one text; none when it is no amount or too large to read.
    static std::optional<ExactAmountSum> read(QStringView text);
    static std::optional<ExactAmountSum> read(QLatin1StringView text);

    // Adds an amount text or a sum; false, with the sum as it was, when the text cannot be
    // read or the sum would grow past what it holds.
    bool add(QStringView text);
    bool add(const ExactAmountSum& other);
    bool isZero() const { return m_units == 0; }
    // The sum rounded half away from zero, once, to whole cents or to a whole number;
    // none when that does not fit 64 bits.
    std::optional<qint64> cents() const;
    std::optional<qint64> whole() const;
    // The sum written out exactly, without separators or trailing zeros: "0.25", "350",
    // "-2.5".
    QString text() const;
    // The sum as bytes, to carry it through the database engine, and back; none for
    // bytes that hold no sum.
    QByteArray bytes() const;
    static std::optional<ExactAmountSum> fromBytes(const QByteArray& bytes);

private:
    __extension__ typedef __int128 Units;   // in 10^-15 of the amount
    static std::optional<ExactAmountSum> ofUnits(const std::optional<Units>& units);
    Units m_units = 0;
};

// One stored amount's text in whole cents, read as ExactAmountSum reads it and rounded
// half away from zero; none when it cannot be read.
std::optional<qint64> StoredAmountCents(QStringView text);
