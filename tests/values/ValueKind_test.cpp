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

// Every kind judges a value by its stored form: a value whose stored form outgrows the
// column does not fit it, however short the value is as written, and one whose stored
// form fits does, however the kind makes it. The judgement never skips the stored form
// where it could grow past the width.
TEST(ValueKind, EachKindJudgesTheStoredFormAgainstTheWidth)
{
    std::vector<std::unique_ptr<ValueKind>> kinds;
    kinds.push_back(std::make_unique<AmountKind>());
    kinds.push_back(std::make_unique<AmountKind>(true));
    kinds.push_back(std::make_unique<WholeNumberKind>());
    kinds.push_back(std::make_unique<ShareCountKind>());
    kinds.push_back(std::make_unique<DateKind>());
    kinds.push_back(std::make_unique<DateKind>(true));
    kinds.push_back(std::make_unique<TinKind>());
    kinds.push_back(std::make_unique<TinKind>(true));
    kinds.push_back(std::make_unique<SsnKind>());
    kinds.push_back(std::make_unique<EinKind>());
    kinds.push_back(std::make_unique<StateCodeKind>(QStringList{"CO", "NY"}));
    kinds.push_back(std::make_unique<ZipKind>());
    kinds.push_back(std::make_unique<PhoneKind>());
    kinds.push_back(std::make_unique<MarkKind>());
    kinds.push_back(std::make_unique<MarkKind>(true));
    kinds.push_back(std::make_unique<TextKind>());
    kinds.push_back(std::make_unique<TextKind>(TextKind::Rules{TextKind::Form::Quoted, true, true, false}));
    kinds.push_back(std::make_unique<TextKind>(TextKind::Rules{TextKind::Form::Quoted, false, false, true}));
    const QStringList raws = {"",          "5",           "-.5",       "1,234.5",   "0",          "12abc",
                              "1/5/15",    "01052015",    "2015-01-05", "VARIOUS",  "N/A",        "123456789",
                              "12345678",  "4101211251",  "12.3456789", "co",       "8020",       "80202-1234",
                              "3035551234", "T",          "TRUE",       "x",        "straße",     "D'Arcy ",
                              "APPLIED FOR", QString::fromUtf8("\xF0\x9F\x98\x80"),
                              // Values a user's tools wrote: an en dash, a minus sign before a
                              // full-width 5, a spreadsheet's text marker, a zero-width space,
                              // a no-break space, Arabic-Indic digits.
                              QStringLiteral("123\u201345\u20136789"), QStringLiteral("\u2212\uFF15"), "'12",
                              QStringLiteral("8020\u200B2"), QStringLiteral("303\u00A0555\u00A01234"),
                              QStringLiteral("\u0661/\u0665/\u0662\u0660\u0661\u0665")};
    for (const auto& kind : kinds) {
        for (const QString& raw : raws) {
            for (int width = 1; width <= 16; ++width) {
                const ValueFit expected = !kind->reads(raw)                                  ? ValueFit::NotOfKind
                                          : StoredCharacters(kind->stored(raw)) > width ? ValueFit::TooWide
                                                                                            : ValueFit::Fits;
                EXPECT_EQ(kind->judge(raw, width), expected)
                    << "'" << raw.toStdString() << "' stored '" << kind->stored(raw).toStdString() << "' in " << width;
            }
            EXPECT_NE(kind->judge(raw, 0), ValueFit::TooWide);
        }
    }
}

// A column's width counts characters as the database does: a surrogate pair is one.
TEST(ValueKind, CharactersAreCountedAsTheDatabaseCountsThem)
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(StoredCharacters(QString(smile + "ab")), 3);
    EXPECT_EQ(FirstCharacters(smile + "ab", 2), QString(smile + "a"));
    EXPECT_EQ(FirstCharacters("abc", 0), "abc");
    EXPECT_EQ(TextKind().judge(smile + "ab", 3), ValueFit::Fits);
    EXPECT_EQ(CharactersText(1), "1 character");
    EXPECT_EQ(CharactersText(16), "16 characters");
}

// A kind that says its stored forms keep the digits their values spell lets a route skip
// making the form to compare them: it must keep them for every value, laid out or left as
// it stands, and for every way a user's tools write it. A kind that gives a digit back (the
// ZIP code's leading zero) does not say so.
TEST(ValueKind, AKindThatSaysItKeepsTheDigitsKeepsThemForEveryValue)
{
    std::vector<std::unique_ptr<ValueKind>> kinds;
    kinds.push_back(std::make_unique<TinKind>());
    kinds.push_back(std::make_unique<TinKind>(true));
    kinds.push_back(std::make_unique<SsnKind>());
    kinds.push_back(std::make_unique<PhoneKind>());
    kinds.push_back(std::make_unique<ZipKind>(false));
    kinds.push_back(std::make_unique<StateCodeKind>());
    const QStringList values = {
        QStringLiteral("123-45-6789"), QStringLiteral("12-3456789"), QStringLiteral("12345678"), QStringLiteral("1234567890"),
        QStringLiteral("12345678901"), QStringLiteral(" 123 45 6789 "), QStringLiteral("123.45.6789"), QStringLiteral("123/45/6789"),
        QStringLiteral("(555) 123-4567"), QStringLiteral("555.123.4567"), QStringLiteral("555-1234"), QStringLiteral("1-555-123-4567"),
        QStringLiteral("02134"), QStringLiteral("2134"), QStringLiteral("02134-1234"), QStringLiteral("021341234"),
        QStringLiteral("SSN 234567890"), QStringLiteral("234-56-789O"), QStringLiteral("XXX-XX-1234"), QStringLiteral("410 - 12 - 1190"),
        QStringLiteral("410--12-1191"), QStringLiteral("-410121192"), QStringLiteral("1A"), QStringLiteral(" 7 "),
    };
    for (const auto& kind : kinds) {
        ASSERT_TRUE(kind->keepsDigits());
        for (const QString& value : values) {
            std::vector<QString> writings{value};
            for (const ValueWriting& writing : ValueWritings())
                writings.push_back(writing.of(value));
            for (const QString& written : writings)
                EXPECT_EQ(ValueSpelling::digits(kind->stored(written)), ValueSpelling::digits(written)) << written.toStdString();
        }
    }
    EXPECT_FALSE(ZipKind().keepsDigits());
    EXPECT_FALSE(DateKind().keepsDigits());
    EXPECT_FALSE(AmountKind().keepsDigits());
}
