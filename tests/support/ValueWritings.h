#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <string>
#include <utility>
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

// Every default-ignorable code point of Unicode: the characters a text shows as nothing.
inline std::vector<char32_t> DefaultIgnorables()
{
    std::vector<char32_t> all{0x00AD, 0x034F, 0x061C, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x3164, 0xFEFF, 0xFFA0};
    const std::pair<char32_t, char32_t> ranges[] = {{0x180B, 0x180F}, {0x200B, 0x200F},   {0x202A, 0x202E},
                                                    {0x2060, 0x206F}, {0xFE00, 0xFE0F},   {0xFFF0, 0xFFF8},
                                                    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
    for (const auto& [first, last] : ranges) {
        for (char32_t c = first; c <= last; ++c)
            all.push_back(c);
    }
    return all;
}

// The text with `c` written before it, after its second character and after it.
inline QString WithAround(const QString& text, char32_t c, int where)
{
    const QString mark = QString::fromUcs4(&c, 1);
    if (where == 0)
        return mark + text;
    return where == 1 ? QString(text.left(2) + mark + text.mid(2)) : QString(text + mark);
}

// Characters a text shows as nothing, as mail, contact lists, PDFs and right-to-left pages
// carry them, before, inside and after a value: a soft hyphen, direction marks, an
// embedding and its end, a variation selector, a Hangul filler, a musical formatting mark
// and tags beyond the first plane.
inline std::vector<ValueWriting> IgnorableWritings()
{
    const auto at = [](const char* name, char32_t mark, int where) {
        return ValueWriting{name, [mark, where](const QString& v) { return WithAround(v, mark, where); }};
    };
    return {at("soft hyphen inside", 0x00AD, 1),
            at("left-to-right mark before", 0x200E, 0),
            at("right-to-left mark after", 0x200F, 2),
            {"embedded left to right", [](const QString& v) -> QString { return QString(QChar(0x202A)) + v + QChar(0x202C); }},
            at("variation selector inside", 0xFE0F, 1),
            at("Hangul filler after", 0x3164, 2),
            at("musical mark inside", 0x1D173, 1),
            {"tag before and inside", [](const QString& v) { return WithAround(WithAround(v, 0xE0001, 1), 0xE0041, 0); }}};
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
    for (ValueWriting& writing : IgnorableWritings())
        all.push_back(std::move(writing));
    all.push_back({"full-width punctuation", [](const QString& v) {
                       QString out;
                       for (const QChar c : v)
                           out += QStringView(u"./,()").contains(c) ? QChar(char16_t(c.unicode() + 0xFEE0)) : c;
                       return out;
                   }});
    all.push_back({"a spreadsheet's text marker", [](const QString& v) -> QString { return QLatin1Char('\'') + v; }});
    return all;
}
