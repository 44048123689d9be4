#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <algorithm>
#include <optional>

#include "ValueKind.h"

// A date, in any of the shapes a file writes one: month, day and year between two like
// separators ("1/5/2015", "01-05-15"; a year of two digits 00-29 read as 20xx, 30-99 as
// 19xx), year, month and day ("2015-01-05"), or eight digits mmddyyyy; blanks at either
// end aside, and a day the calendar has. Its stored form is mm/dd/yyyy, as the screens'
// date boxes hold one; a date column stores it as yyyy-mm-dd. A text that is no date
// stays as it stands.
class DateKind : public ValueKind {
public:
    // `takesWords`: a text without a digit ("VARIOUS") stands in for a date, as it stands.
    // `fromDigits`: a text whose digits, laid out as a date box lays out typed digits, give
    // a date mm/dd/yyyy ("02.03.2001") is that date too.
    explicit DateKind(bool takesWords = false, bool fromDigits = false) : m_takesWords(takesWords), m_fromDigits(fromDigits) {}

    bool reads(QStringView raw) const override;
    QString stored(const QString& raw) const override;
    qsizetype longest(qsizetype size) const override { return std::max<qsizetype>(size, 10); }
    QString holds() const override;

    // The date a text gives as this kind reads it; invalid for any other text.
    QDate read(QStringView raw) const;
    bool fromDigits() const { return m_fromDigits; }

    // The date a text gives, in any of the shapes a file writes one; invalid for any
    // other text.
    static QDate date(QStringView raw);
    // The date of month, day and year (or year, month and day) between separators alone:
    // what a form's own date checks read.
    static QDate separatedDate(QStringView raw);
    // The date as a date column stores it ("2015-01-05"); null for a text that is no date.
    static QVariant columnDate(QStringView raw);
    // The date a date box holds, typed month/day/year with slashes (ReadDate); none for
    // any other text.
    static std::optional<QDate> boxDate(const QString& typed);
    // Whether a text holds a digit: one without stands in for a date where words do.
    static bool holdsDigit(QStringView raw);
    // The number a text begins with (its leading digits after an optional sign, blanks
    // before it aside), 0 when none.
    static qint64 leadingNumber(QStringView text);
    // Whether a text ends in a year after `year`: the number its last four characters
    // begin with ("12/31/2016" ends in 2016; "12/1/15" in 1, from "1/15").
    static bool endsAfterYear(QStringView text, int year);

private:
    bool m_takesWords;
    bool m_fromDigits;
};
