/*
 * Checks how SSNs, EINs, phone numbers, zip codes and dates are formatted, which SSNs and EINs are
 * accepted, and two lookups by short code. The formatters turn partly typed text into its
 * punctuated form and judge nothing, while the validators return a bool and show nothing. The
 * messages come from separate functions that take a prompter, and FakePrompter keeps what was
 * shown for comparison. IsValidEIN takes its prefixes from a lookup passed in, so the tests can
 * give it a small set or one that throws.
 */
#include "EinPrefixSet.h"
#include "FakePrompter.h"
#include "TinFormats.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    QString input;
    QString expected;
};

void expectFormats(QString (*format)(const QString&), std::initializer_list<FormatCase> cases)
{
    for (const FormatCase& c : cases)
        EXPECT_EQ(format(c.input), c.expected) << '"' << c.input.toStdString() << '"';
}

// A prefix lookup whose data file cannot be read.
class FailingLookup : public EinPrefixLookup {
public:
    // Throws whatever the prefix, so that a test reaches the failure path and not a plain "not
    // found".
    bool hasPrefix(const QString&) override { throw std::runtime_error("no data file"); }
};

} // namespace

TEST(TinFormats, FormatSSNGivesPartialAndFullForms)
{
    // Only digits count, and a dash follows as soon as its group is full: "123" gives "123-".
    // Digits after the ninth are dropped. Text already formatted comes out unchanged, so
    // formatting twice does no harm.
    expectFormats(FormatSSN, {
        {"", ""}, {"1", "1"}, {"123", "123-"}, {"1234", "123-4"}, {"12345", "123-45-"},
        {"123456789", "123-45-6789"}, {"123-45-6789", "123-45-6789"},
        {"1234567890", "123-45-6789"}, {" 123 45 67x89 ", "123-45-6789"}, {"abc", ""},
    });
}

TEST(TinFormats, FormatEINGivesPartialAndFullForms)
{
    expectFormats(FormatEIN, {
        {"", ""}, {"1", "1"}, {"12", "12-"}, {"123456789", "12-3456789"},
        {"12-3456789", "12-3456789"}, {"1234567890", "12-3456789"},
    });
}

TEST(TinFormats, FormatPhoneGivesPartialAndFullForms)
{
    // The opening parenthesis is there even without a digit. A leading 1 is not taken as a country
    // code: "15551234567" keeps its first ten digits and loses the last.
    expectFormats(FormatPhone, {
        {"", "("}, {"abc", "("}, {"55", "(55"}, {"555", "(555) "}, {"555123", "(555) 123-"},
        {"5551234567", "(555) 123-4567"}, {"(555) 123-4567", "(555) 123-4567"},
        {"15551234567", "(155) 512-3456"},
    });
}

TEST(TinFormats, FormatZipHasNoStop)
{
    // Unlike the SSN and EIN forms, nothing is cut at full length: a tenth digit stays behind the
    // dash.
    expectFormats(FormatZip, {
        {"", ""}, {"1234", "1234"}, {"12345", "12345-"}, {"123456789", "12345-6789"},
        {"12345-6789", "12345-6789"}, {"1234567890", "12345-67890"},
    });
}

TEST(TinFormats, FormatDateBuildsMonthDayYear)
{
    expectFormats(FormatDate, {
        {"", ""}, {"1", "1"}, {"12", "12/"}, {"1231", "12/31/"}, {"12312015", "12/31/2015"},
        {"12/31/2015", "12/31/2015"}, {"123120151", "12/31/2015"},
        {"02292016", "02/29/2016"},
        // Not dates, but nothing is checked: the text stays as built.
        {"13452015", "13/45/2015"}, {"02292015", "02/29/2015"}, {"00000000", "00/00/0000"},
    });
}

TEST(TinFormats, IsValidSSNAppliesTheIssuingRules)
{
    struct Case {
        QString ssn;
        bool valid;
    };
    // Several rows sit next to a limit: 665 passes and 666 does not, 123-45-6788 passes and
    // 123-45-6789 does not, 999-99-9998 passes and nine equal digits do not. The dashed form
    // itself is required, so bare digits, outer blanks and a digit of another script are refused.
    const Case cases[] = {
        {"123-45-6788", true},  {"001-01-0001", true},  {"665-99-9999", true},
        {"912-34-5678", true},  {"999-99-9998", true},
        {"000-12-3456", false}, {"666-12-3456", false}, {"123-00-4567", false},
        {"123-45-0000", false},
        {"219-09-9999", false}, {"078-05-1120", false}, {"123-45-6789", false},
        {"111-11-1111", false}, {"555-55-5555", false}, {"999-99-9999", false},
        {"123456789", false},   {"123-45-678", false},  {"123-45-67890", false},
        {" 123-45-6788", false}, {"123-45-6788 ", false}, {"12a-45-6788", false},
        {"123 45 6788", false}, {"", false},
        {QString::fromUtf8("123-45-678\u0663"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidSSN(c.ssn), c.valid) << c.ssn.toStdString();
}

TEST(TinFormats, IsValidSSNForAnEmployeeRefusesANine)
{
    EXPECT_TRUE(IsValidSSN("912-34-5678"));
    EXPECT_FALSE(IsValidSSN("912-34-5678", true));
    EXPECT_TRUE(IsValidSSN("812-34-5678", true));
    EXPECT_FALSE(IsValidSSN("000-12-3456", true));
    // A check for an employee leaves no trace for the next caller.
    EXPECT_TRUE(IsValidSSN("912-34-5678"));
}

TEST(TinFormats, ShowInvalidSSNShowsTheRules)
{
    const QString rules = QStringLiteral("Please enter a valid SSN.\n"
                                         "\n"
                                         "- SSN could not be: \n"
                                         "  * First 3-digit: 666.\n"
                                         "  * 000-XX-XXXX,  XXX-00-XXXX,  XXX-XX-0000.\n"
                                         "  * 123-45-6789,  219-09-9999,  078-05-1120.\n"
                                         "  * 111-11-1111,  222-22-2222,  333-33-3333, etc.\n");
    const QString employeeLines =
        QStringLiteral("\n"
                       "SSA does not accept Social Security Numbers that begin with the number 9.\n"
                       "Please enter a valid employee Social Security Number.\n");
    FakePrompter prompter;
    // The plain call is repeated after the employee one to show that the extra lines do not stay
    // in the text for the next caller.
    ShowInvalidSSN(prompter);
    ShowInvalidSSN(prompter, true);
    ShowInvalidSSN(prompter);
    ASSERT_EQ(prompter.shown.size(), 3);
    for (const Message& message : prompter.shown) {
        EXPECT_EQ(message.title, "Invalid SSN");
        EXPECT_EQ(message.icon, MsgIcon::Critical);
        EXPECT_EQ(message.buttons, MsgButtons::OKOnly);
    }
    EXPECT_EQ(prompter.shown[0].text, rules);
    EXPECT_EQ(prompter.shown[1].text, rules + employeeLines);
    EXPECT_EQ(prompter.shown[2].text, rules);
}

TEST(TinFormats, IsValidEINLooksOnlyAtTheListedPrefix)
{
    EinPrefixSet prefixes({"01", "12", "98"});
    struct Case {
        QString ein;
        bool valid;
    };
    // The first two characters decide alone, so "12xyz" passes. A leading blank uses up one of
    // them: " 12-3456789" is looked up as "1", which is not in the set yet.
    const Case cases[] = {
        {"12-3456789", true}, {"12", true},  {"12xyz", true}, {"98-0000000", true},
        {"13-3456789", false}, {"", false},  {"1", false},    {" 12-3456789", false},
        {"-12-3456789", false}, {"123456789", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidEIN(c.ein, prefixes), c.valid) << c.ein.toStdString();

    // Blanks are cut from the two characters: "1 " is prefix "1".
    prefixes.add("1");
    // The prefix "1" goes in only after the table, whose row "1" expects it to be missing.
    EXPECT_TRUE(IsValidEIN("1 -2345678", prefixes));
}

TEST(TinFormats, IsValidEINIsFalseWhenTheLookupFails)
{
    // The exception must be caught inside IsValidEIN. The caller gets the same false as for an
    // unknown prefix, even for "12", which the set above accepts.
    FailingLookup failing;
    EXPECT_FALSE(IsValidEIN("12-3456789", failing));
}

TEST(TinFormats, ShowInvalidEINShowsItsMessage)
{
    FakePrompter prompter;
    ShowInvalidEIN(prompter);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, "Please enter a valid EIN.");
    EXPECT_EQ(prompter.shown[0].title, "Invalid EIN");
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::OKOnly);
}

TEST(TinFormats, IsListedStateIsFalseForTheEighteenStates)
{
    const QStringList unlisted = {"FL", "AK", "IL", "IA", "KY", "NV", "NH", "OK", "OR",
                                  "PA", "RI", "SD", "TN", "TX", "WA", "WV", "WY", "NY"};
    for (const QString& code : unlisted)
        EXPECT_FALSE(IsListedState(code)) << code.toStdString();
    // Whatever is not exactly one of the eighteen codes counts as listed, even an empty text, a
    // lower-case "tx" or "TX" with a blank.
    for (const QString code : {"CA", "tx", "", " TX", "TX ", "NJ", "AL"})
        EXPECT_TRUE(IsListedState(code)) << code.toStdString();
}

TEST(TinFormats, Code14NeedsAmountOnlyForOneBToOneE)
{
    for (const QString code : {"1B", "1C", "1D", "1E"})
        EXPECT_TRUE(Code14NeedsAmount(code)) << code.toStdString();
    // The match is exact here too, but an odd spelling falls on the false side: "1b" and "1B "
    // need no amount.
    for (const QString code : {"1A", "1F", "1H", "1b", "", " 1B", "1B "})
        EXPECT_FALSE(Code14NeedsAmount(code)) << code.toStdString();
}
