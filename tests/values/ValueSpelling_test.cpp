#include "AmountKind.h"
#include "DateKind.h"
#include "PhoneKind.h"
#include "TextKind.h"
#include "TinKind.h"
#include "ValueSpelling.h"
#include "ZipKind.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A text with each character `from` given for `to`.
QString replaced(const QString& text, QChar from, const QString& to)
{
    QString out;
    for (const QChar c : text)
        out += c == from ? to : QString(c);
    return out;
}

// The text with each ASCII digit written in the script whose zero is `zero` (a code point
// beyond the first plane in a surrogate pair).
QString inDigits(const QString& text, char32_t zero)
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

// How a user's tools write an ASCII value: each a change of the value that spells it still.
struct Writing {
    std::string name;
    std::function<QString(const QString&)> of;
};

std::vector<Writing> writings()
{
    std::vector<Writing> all;
    for (const char32_t dash : {0x2010, 0x2011, 0x2012, 0x2013, 0x2014, 0x2015, 0x2212, 0xFE58, 0xFE63, 0xFF0D})
        all.push_back({"dash U+" + QString::number(dash, 16).toStdString(),
                       [dash](const QString& v) { return replaced(v, u'-', QString::fromUcs4(&dash, 1)); }});
    QList<char32_t> blanks{0x00A0, 0x202F, 0x205F, 0x3000};
    for (char32_t blank = 0x2000; blank <= 0x200A; ++blank)
        blanks.append(blank);
    for (const char32_t blank : blanks)
        all.push_back({"blank U+" + QString::number(blank, 16).toStdString(),
                       [blank](const QString& v) { return replaced(v, u' ', QString::fromUcs4(&blank, 1)); }});
    // Full-width, Arabic-Indic, extended Arabic-Indic, Devanagari and mathematical bold digits.
    for (const char32_t zero : {0xFF10, 0x0660, 0x06F0, 0x0966, 0x1D7CE})
        all.push_back({"digits from U+" + QString::number(zero, 16).toStdString(),
                       [zero](const QString& v) { return inDigits(v, zero); }});
    for (const char16_t zeroWidth : {u'\u200B', u'\u200C', u'\u200D', u'\u2060', u'\uFEFF'})
        all.push_back({"zero-width U+" + QString::number(zeroWidth, 16).toStdString(),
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

} // namespace

// Every kind that reads digits reads a value as it spells, however a user's tools wrote
// it: a Unicode decimal digit is its digit, a dash-like character a dash, a blank of any
// width a blank, a zero-width character and a spreadsheet's text marker nothing. Each way
// of writing a value reads and stores as the value itself.
TEST(ValueSpelling, EveryKindThatReadsDigitsReadsAValueAsItSpells)
{
    struct Kind {
        const char* name;
        std::shared_ptr<ValueKind> kind;
        QStringList values;   // ASCII values of the kind
    };
    const std::vector<Kind> kinds = {
        {"amount", std::make_shared<AmountKind>(), {"-1,234.50", "0", "7"}},
        {"whole number", std::make_shared<WholeNumberKind>(), {"12.6", "-3"}},
        {"date", std::make_shared<DateKind>(), {"01-05-2015", "1/5/15", "2015-01-05", "01052015"}},
        {"date from digits", std::make_shared<DateKind>(false, true), {"02.03.2001"}},
        {"TIN applied for", std::make_shared<TinKind>(true), {"123-45-6789", "12.3456789", "123 45 6789", "12345678"}},
        {"TIN", std::make_shared<TinKind>(), {"123-45-6789", "12/3456789", "XXX-XX-1234"}},
        {"SSN", std::make_shared<SsnKind>(), {"123-45-6789", "123 45 6789"}},
        {"EIN", std::make_shared<EinKind>(), {"12-3456789", "12345678"}},
        {"ZIP code", std::make_shared<ZipKind>(), {"80202-1234", "80202 1234", "8020"}},
        {"staged ZIP code", std::make_shared<ZipKind>(false), {"8020"}},
        {"telephone", std::make_shared<PhoneKind>(), {"(303) 555-1234", "303.555.1234"}},
    };
    for (const Kind& kind : kinds) {
        for (const QString& value : kind.values) {
            ASSERT_TRUE(kind.kind->reads(value)) << kind.name << " " << value.toStdString();
            const QString stored = kind.kind->stored(value);
            for (const Writing& writing : writings()) {
                const QString written = writing.of(value);
                if (written == value)
                    continue;
                EXPECT_TRUE(kind.kind->reads(written)) << kind.name << " '" << value.toStdString() << "' " << writing.name;
                EXPECT_EQ(kind.kind->stored(written), stored)
                    << kind.name << " '" << value.toStdString() << "' " << writing.name;
            }
        }
    }
    // The statics the checks read digits by.
    for (const Writing& writing : writings()) {
        EXPECT_EQ(AmountKind::cents(writing.of("-1,234.50")), -123450) << writing.name;
        EXPECT_EQ(AmountKind::fault(writing.of("12345678901")), AmountKind::Fault::TooLarge) << writing.name;
        EXPECT_TRUE(AmountKind::readsAsPlainNumber(writing.of("-12.5"))) << writing.name;
        EXPECT_TRUE(TinKind::shaped(writing.of("123-45-6789"))) << writing.name;
        EXPECT_TRUE(TinKind::holdsNumber(writing.of("123 45.6789"))) << writing.name;
        EXPECT_EQ(DateKind::date(writing.of("1/5/2015")), QDate(2015, 1, 5)) << writing.name;
        EXPECT_TRUE(DateKind::holdsDigit(writing.of("VARIOUS 2"))) << writing.name;
        EXPECT_EQ(DateKind::leadingNumber(writing.of("-12/5")), -12) << writing.name;
    }
}

// What still reads as no number keeps its kind's rule: a TIN that holds no number is
// applied for where the form lets one be, and stays as written where it does not; a letter
// of another script is no digit; an apostrophe inside a value, or after its first
// character, is a character of it. Free text keeps every character the user typed.
TEST(ValueSpelling, WhatSpellsNoValueOfTheKindStaysAsWritten)
{
    const QString enDash(QChar(0x2013));
    EXPECT_EQ(TinKind(true).stored(QStringLiteral("N") + enDash + QStringLiteral("A")), "APPLIED FOR");
    // Full-width digits of a number a TIN has not stay a number, for the TIN rules to name.
    EXPECT_EQ(TinKind(true).stored(inDigits(QStringLiteral("1234"), 0xFF10)), "1234");
    EXPECT_EQ(TinKind().stored(QStringLiteral("N/A") + enDash), QStringLiteral("N-A-"));
    EXPECT_FALSE(TinKind().reads(QString(QString::fromUtf8("\xd0\x90") + QStringLiteral("23-45-6789"))));   // a Cyrillic A
    // A TIN that spells nine digits holds a number however its groups are split.
    EXPECT_TRUE(TinKind::holdsNumber(
        QString(QStringLiteral("123") + QChar(0x00A0) + QStringLiteral("45") + QChar(0x2009) + QStringLiteral("6789"))));
    EXPECT_EQ(TinKind(true).stored(QStringLiteral("123 45 6789")), "123-45-6789");
    EXPECT_EQ(TinKind().stored(QStringLiteral("123 45 6789")), "123 45 6789");
    EXPECT_FALSE(AmountKind().reads(u"12'5"));
    EXPECT_EQ(AmountKind().stored("12'5"), "12'5");
    EXPECT_EQ(AmountKind().stored(" '12"), "12.00");
    EXPECT_EQ(AmountKind(true).stored("'0"), "");
    EXPECT_EQ(AmountKind().stored(QString(QChar(0x2212)) + QStringLiteral("5")), "-5.00");
    const QString lookalikes = QStringLiteral("'A") + enDash + QChar(0x00A0) + QChar(0x200B) + QChar(0xFF11);
    EXPECT_EQ(TextKind().stored(lookalikes), lookalikes);
    EXPECT_EQ(ValueSpelling::of(lookalikes), QStringLiteral("A- 1"));
    EXPECT_EQ(ValueSpelling::of(u"''12"), "12");
    EXPECT_EQ(ValueSpelling::of(u" '12'"), " 12'");
    EXPECT_TRUE(ValueSpelling::spellsItself(u"12'"));
    EXPECT_FALSE(ValueSpelling::spellsItself(u" '12"));
}
