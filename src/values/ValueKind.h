#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// A value kind: what a box or a column holds (an amount, a date, a TIN, a mark, free
// text, ...). Each kind reads a raw value as a file, a sheet or a box gives it, gives the
// stored form the program writes, and judges that stored form against a column: its kind
// and its width. Every route that stores a value (the imports, the Recipients List, the
// screens' saves) asks the kind, so a value reaches its column only in a form the kind
// judged. The kinds know nothing of tables or imports: a column is its width here.

// How a value stands against a column.
enum class ValueFit : quint8 {
    Fits,
    TooWide,     // its stored form holds more characters than the column
    NotOfKind,   // it is no value of the column's kind ("12abc" for an amount)
};

class ValueKind {
public:
    virtual ~ValueKind() = default;

    // Whether a raw value is one of the kind. The empty text, no value, is one of every
    // kind.
    virtual bool reads(QStringView raw) const = 0;
    // The stored form of a raw value; a value that is none of the kind comes back as it
    // stands.
    virtual QString stored(const QString& raw) const = 0;
    // The most characters the stored form of a raw value of `size` characters has ("5" is
    // stored "5.00"): a raw value whose longest stored form fits its column fits it without
    // its stored form made.
    virtual qsizetype longest(qsizetype size) const { return size; }
    // What a column of the kind holds, as a note that names a value names it ("an
    // amount"); empty for free text.
    virtual QString holds() const = 0;
    // Whether the stored form of every raw value holds the digits the value spells
    // (ValueSpelling::digits), no more and no fewer, in their order: true only where the
    // kind's own code makes it so, so that a route that holds a stored form to its digits
    // need not make the form to show it. A kind that lays out or reads its value does not
    // say so unless it keeps each digit as it lays it out.
    virtual bool keepsDigits() const { return false; }

    // Whether the stored form of a raw value holds more characters than a column `width`
    // characters wide (0: any width), whatever the raw value's own length: the width rule
    // of every route.
    bool outgrows(const QString& raw, int width) const;
    // The raw value judged against a column `width` characters wide (0: any width): first
    // its kind, then its stored form's width.
    ValueFit judge(const QString& raw, int width) const;
};

// The characters of a text as the database counts them: a surrogate pair is one.
qsizetype StoredCharacters(QStringView text);
// The first `width` characters of a text so counted (0: all of it): what a column that
// refuses a longer text would take of it.
QString FirstCharacters(const QString& text, int width);
// "1 character", "16 characters": a column's width as a note names it.
QString CharactersText(int width);
