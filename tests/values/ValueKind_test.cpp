#include "AmountKind.h"
#include "DateKind.h"
#include "MarkKind.h"
#include "PhoneKind.h"
#include "StateCodeKind.h"
#include "TextKind.h"
#include "TinKind.h"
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
