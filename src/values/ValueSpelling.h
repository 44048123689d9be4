#pragma once

#include <QString>
#include <QStringView>

// A value as it spells, whatever the user's tools made of its characters: a word processor
// turns a dash into an en dash or a minus sign, a web page splits groups with a no-break
// or a thin space, an input method types full-width digits, a copied text carries a
// zero-width space, and a user typing into a CSV file puts a spreadsheet's text marker
// (an apostrophe) before a number. The kinds that read digits (amount, whole number,
// date, TIN, SSN, EIN, ZIP code, telephone) read a value through this one rule, so that
// every route and every form reads such a value alike:
// - a Unicode decimal digit of any script or width is its digit;
// - a dash-like character (a hyphen, a non-breaking hyphen, a figure, en or em dash, a
//   horizontal bar, a minus sign, a small or full-width hyphen-minus) is a dash;
// - a full-width form of an ASCII character (U+FF01 to U+FF5E) is that character;
// - a blank of any width (every space separator: the no-break, thin and ideographic
//   spaces among them) is a blank;
// - a character a text shows as nothing (Unicode's default-ignorable code points: the
//   zero-width space, joiners, the soft hyphen, the byte order mark, direction marks and
//   embeddings a right-to-left page or a contact list copies, variation selectors, Hangul
//   fillers, tags) is nothing;
// - an apostrophe before the first character that is neither a blank nor an apostrophe is
//   nothing: it only tells a spreadsheet to keep what follows as text.
// Every other character stays as it is, so a text that is none of the kind is still none.

class ValueSpelling {
public:
    // The spelling of `text`, which it views without a copy where the text spells itself:
    // `text` outlives it.
    explicit ValueSpelling(QStringView text);

    QStringView view() const { return m_itself ? m_text : QStringView(m_spelled); }
    QString text() const { return m_itself ? m_text.toString() : m_spelled; }
    bool changes() const { return !m_itself; }

    // Whether a text spells itself (ASCII alone, no apostrophe leading it): its spelling
    // is the text, and a reader needs no text of its own.
    static bool spellsItself(QStringView text);
    // The text as it spells, in ASCII where the rule above gives ASCII; a text that spells
    // itself is given back as it is, without a copy.
    static QString of(QStringView text);
    static QString of(const QString& text);
    // Whether a character is one a text shows as nothing (a default-ignorable code point).
    static bool ignorable(char32_t c);
    // Whether a text holds a digit, read as it spells.
    static bool holdsDigit(QStringView text);
    // The digits of a text, read as it spells, in their order: what a stored form of it
    // must keep.
    static QString digits(QStringView text);

private:
    bool m_itself;
    QStringView m_text;
    QString m_spelled;
};
