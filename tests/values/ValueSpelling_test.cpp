#include "AmountKind.h"
#include "DateKind.h"
#include "MarkKind.h"
#include "PhoneKind.h"
#include "ShareCountKind.h"
#include "StateCodeKind.h"
#include "TextKind.h"
#include "TinKind.h"
#include "ValueSpelling.h"
#include "ValueWritings.h"
#include "ZipKind.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
        {"share count", std::make_shared<ShareCountKind>(), {"1,000", "00042", "2,000.00"}},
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
            for (const ValueWriting& writing : ValueWritings()) {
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
    for (const ValueWriting& writing : ValueWritings()) {
        EXPECT_EQ(AmountKind::cents(writing.of("-1,234.50")), -123450) << writing.name;
        EXPECT_EQ(AmountKind::fault(writing.of("12345678901")), AmountKind::Fault::TooLarge) << writing.name;
        EXPECT_TRUE(AmountKind::readsAsPlainNumber(writing.of("-12.5"))) << writing.name;
        EXPECT_TRUE(TinKind::shaped(writing.of("123-45-6789"))) << writing.name;
        EXPECT_TRUE(ValueSpelling::holdsDigit(writing.of("123 45.6789"))) << writing.name;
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
    EXPECT_EQ(TinKind(true).stored(InDigits(QStringLiteral("1234"), 0xFF10)), "1234");
    EXPECT_EQ(TinKind().stored(QStringLiteral("N/A") + enDash), QStringLiteral("N-A-"));
    EXPECT_FALSE(TinKind().reads(QString(QString::fromUtf8("\xd0\x90") + QStringLiteral("23-45-6789"))));   // a Cyrillic A
    // A TIN that spells nine digits holds a number however its groups are split.
    EXPECT_EQ(ValueSpelling::digits(
                  QString(QStringLiteral("123") + QChar(0x00A0) + QStringLiteral("45") + QChar(0x2009) + QStringLiteral("6789"))),
              "123456789");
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

// Every character a text shows as nothing (each of Unicode's default-ignorable code
// points), before, inside or after a value, is nothing to every kind that reads digits and
// to a mark and a state code: the value reads and is stored as the value itself, a telephone laid out
// without the embedding a copied contact carries. Characters beside them that show
// something stay.
TEST(ValueSpelling, EveryDefaultIgnorableCharacterIsNothing)
{
    struct Kind {
        const char* name;
        std::shared_ptr<ValueKind> kind;
        QStringList values;
    };
    const std::vector<Kind> kinds = {
        {"amount", std::make_shared<AmountKind>(), {"-1,234.50"}},
        {"date", std::make_shared<DateKind>(), {"01/05/2015"}},
        {"TIN applied for", std::make_shared<TinKind>(true), {"123-45-6789", "12.3456789"}},
        {"TIN", std::make_shared<TinKind>(), {"12/3456789"}},
        {"SSN", std::make_shared<SsnKind>(), {"123 45 6789"}},
        {"EIN", std::make_shared<EinKind>(), {"12345678"}},
        {"ZIP code", std::make_shared<ZipKind>(), {"80202-1234", "8020"}},
        {"telephone", std::make_shared<PhoneKind>(), {"303-555-1234"}},
        {"mark", std::make_shared<MarkKind>(), {"TRUE", "F"}},
        {"state code", std::make_shared<StateCodeKind>(QStringList{"CO", "NY"}), {"CO", "ny"}},
    };
    const std::vector<char32_t> ignorables = DefaultIgnorables();
    EXPECT_EQ(ignorables.size(), size_t(4174));
    for (const char32_t c : ignorables) {
        const std::string hex = "U+" + QString::number(c, 16).toUpper().toStdString();
        for (int where = 0; where < 3; ++where) {
            EXPECT_EQ(ValueSpelling::of(WithAround(QStringLiteral("AB-1"), c, where)), QStringLiteral("AB-1")) << hex;
            for (const Kind& kind : kinds) {
                for (const QString& value : kind.values) {
                    const QString written = WithAround(value, c, where);
                    EXPECT_TRUE(kind.kind->reads(written)) << kind.name << " " << hex << " at " << where;
                    EXPECT_EQ(kind.kind->stored(written), kind.kind->stored(value)) << kind.name << " " << hex << " at " << where;
                }
            }
        }
    }
    // A telephone copied from a contact, embedded left to right.
    EXPECT_EQ(PhoneKind().stored(QString(QChar(0x202A)) + QStringLiteral("303-555-1234") + QChar(0x202C)), "(303) 555-1234");
    // The neighbours of the ignorable ranges show something, and stay.
    for (const char32_t shown : {char32_t(0x00AC), char32_t(0x2029), char32_t(0x2070), char32_t(0xFE10), char32_t(0xE1000)}) {
        const QString written = WithAround(QStringLiteral("12"), shown, 1);
        EXPECT_EQ(ValueSpelling::of(written), written) << QString::number(shown, 16).toStdString();
    }
}

// Only a TIN without any digit is applied for: a value that holds a digit is the TIN it
// spells or stays as written for the TIN rules to name, whatever else it holds. An SSN is
// laid out only from digits in groups a file gives a TIN in.
TEST(TinKind, OnlyATinWithoutAnyDigitIsAppliedFor)
{
    const TinKind appliedFor(true);
    for (const char* written : {"SSN 234567890", "EIN: 12-3456789", "234-56-7890 X", "234567890 (spouse)", "(234-56-7890)",
                                "#234567890", "XXX-XX-1234", "234-56-789O", "12345678A", "1E5", "N/A 1"}) {
        const QString stored = appliedFor.stored(QString::fromLatin1(written));
        EXPECT_NE(stored, "APPLIED FOR") << written;
        EXPECT_EQ(ValueSpelling::digits(stored), ValueSpelling::digits(QString::fromLatin1(written))) << written;
        EXPECT_FALSE(appliedFor.reads(QString::fromLatin1(written)) && !TinKind::shaped(QString::fromLatin1(written))) << written;
    }
    EXPECT_EQ(appliedFor.stored("SSN 234567890"), "SSN 234567890");
    EXPECT_EQ(appliedFor.stored(" 234 56 7890 "), "234-56-7890");
    for (const char* written : {"N/A", "APPLIED FOR", "applied for", "PENDING", "-", "NONE"}) {
        EXPECT_EQ(appliedFor.stored(QString::fromLatin1(written)), "APPLIED FOR") << written;
        EXPECT_TRUE(appliedFor.reads(QString::fromLatin1(written))) << written;
    }
    // An SSN's separators stand alone between its groups.
    const SsnKind ssn;
    for (const char* written : {"410 - 12 - 1190", "410--12-1191", "-410121192", "410121193-", "4-1-0-1-2-1-1-9-4"}) {
        EXPECT_EQ(ssn.stored(QString::fromLatin1(written)), QString::fromLatin1(written)) << written;
        EXPECT_FALSE(ssn.reads(QString::fromLatin1(written))) << written;
        EXPECT_FALSE(TinKind::shaped(QString::fromLatin1(written))) << written;
    }
    EXPECT_EQ(ssn.stored(" 410 12 1190 "), "410-12-1190");
    EXPECT_EQ(ssn.stored("410.12.1190"), "410-12-1190");
    EXPECT_EQ(EinKind().stored("12--3456789"), "12--3456789");
}
