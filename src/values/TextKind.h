#pragma once

#include <QString>
#include <QStringView>

#include "ValueKind.h"

// Free text: a name, an address line, a code, a description. It takes any text and is
// stored in one of the two forms of stored text: as typed, or quoted, each apostrophe as
// a double quote (QuoteForSql), which the screens turn back when they show it. A column
// may also keep its text in capitals, without blanks at its ends, or as a line that ends
// in one blank.
class TextKind : public ValueKind {
public:
    enum class Form : quint8 { AsTyped, Quoted };
    struct Rules {
        Form form = Form::AsTyped;
        bool upper = false;              // each letter its capital (TextKind::upper)
        bool trimmed = false;            // blanks at both ends cut
        bool oneTrailingBlank = false;   // its trailing blanks cut and one blank appended
    };

    TextKind() = default;
    explicit TextKind(Rules rules) : m_rules(rules) {}

    bool reads(QStringView) const override { return true; }
    QString stored(const QString& raw) const override;
    qsizetype longest(qsizetype size) const override { return size + (m_rules.oneTrailingBlank ? 1 : 0); }
    QString holds() const override { return QString(); }

    const Rules& rules() const { return m_rules; }

    // Every letter in its capital, one character for one as a box that types in capitals
    // gives it ("Montréal" reads "MONTRÉAL"; a letter without a single capital, such as ß,
    // stays as it is): the text never grows.
    static QString upper(const QString& text);
    // The text without its trailing blanks, with one blank appended: an empty text is a
    // single blank.
    static QString withOneTrailingBlank(const QString& text);

private:
    Rules m_rules;
};
