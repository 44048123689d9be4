#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <string>
#include <vector>

// The ways a user's tools write an ASCII value, each a change of the value that still
// spells it: a word processor's dashes and minus sign, a web page's blanks, an input
// method's digits of another script or width, a copied zero-width character, full-width
// punctuation and a spreadsheet's text marker typed before it.
struct ValueWriting {
    std::string name;
    std::function<QString(const QString&)> of;
};

// The text with each character `from` given for `to`.
inline QString WithEach(const QString& text, QChar from, const QString& to)
{
    QString out;
    for (const QChar c : text)
        out += c == from ? to : QString(c);
    return out;
}

// The text with each ASCII digit written in the script whose zero is `zero` (a code point
// beyond the first plane in a surrogate pair).
inline QString InDigits(const QString& text, char32_t zero)
{
    QString out;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            const char32_t digit = zero + char32_t(c.unicode() - u'0');
            out += QString::fromUcs4(&digit, 1);
        } else {
            out += c;
        }
    }
    return out;
}

inline std::vector<ValueWriting> ValueWritings()
{
    const auto hex = [](char32_t c) { return "U+" + QString::number(c, 16).toUpper().toStdString(); };
    std::vector<ValueWriting> all;
    for (const char32_t dash : {0x2010, 0x2011, 0x2012, 0x2013, 0x2014, 0x2015, 0x2212, 0xFE58, 0xFE63, 0xFF0D})
        all.push_back({"dash " + hex(dash), [dash](const QString& v) { return WithEach(v, u'-', QString::fromUcs4(&dash, 1)); }});
    std::vector<char32_t> blanks{0x00A0, 0x202F, 0x205F, 0x3000};
    for (char32_t blank = 0x2000; blank <= 0x200A; ++blank)
        blanks.push_back(blank);
    for (const char32_t blank : blanks)
        all.push_back({"blank " + hex(blank), [blank](const QString& v) { return WithEach(v, u' ', QString::fromUcs4(&blank, 1)); }});
    // Full-width, Arabic-Indic, extended Arabic-Indic, Devanagari and mathematical bold digits.
    for (const char32_t zero : {0xFF10, 0x0660, 0x06F0, 0x0966, 0x1D7CE})
        all.push_back({"digits from " + hex(zero), [zero](const QString& v) { return InDigits(v, zero); }});
    for (const char16_t zeroWidth : {u'\u200B', u'\u200C', u'\u200D', u'\u2060', u'\uFEFF'})
        all.push_back({"zero-width " + hex(zeroWidth),
                       [zeroWidth](const QString& v) -> QString { return v.left(2) + QChar(zeroWidth) + v.mid(2); }});
    all.push_back({"full-width punctuation", [](const QString& v) {
                       QString out;
                       for (const QChar c : v)
                           out += QStringView(u"./,()").contains(c) ? QChar(char16_t(c.unicode() + 0xFEE0)) : c;
                       return out;
                   }});
    all.push_back({"a spreadsheet's text marker", [](const QString& v) -> QString { return QLatin1Char('\'') + v; }});
    return all;
}
