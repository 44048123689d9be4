#include "TinKind.h"

#include "TinFormats.h"

#include <gtest/gtest.h>

namespace {

class Prefixes : public EinPrefixLookup {
public:
    bool hasPrefix(const QString& prefix) override { return prefix != QLatin1String("00"); }
};

} // namespace

// The shapes a file gives a TIN in, and the stored forms: a TIN that holds no number is
// applied for where the form allows it, and stays as written where it does not.
TEST(TinKind, ReadsTheShapesAFileGivesATinInAndStoresItWithDashes)
{
    for (const char* shaped : {"123-45-6789", "12.3456789", "123 45 6789", "123456789", "12345678", "applied for",
                               "XXX-XX-1234", "XX-XXXXXXX", "*****1234"})
        EXPECT_TRUE(TinKind::shaped(QString::fromLatin1(shaped))) << shaped;
    for (const char* other : {"4101211251", "1234567", "12-34-56-789", "N/A", "12345678A", "XX-XX-1234", "123--45-6789"})
        EXPECT_FALSE(TinKind::shaped(QString::fromLatin1(other))) << other;

    const TinKind applied(true);
    EXPECT_EQ(applied.stored("123.45.6789"), "123-45-6789");
    EXPECT_EQ(applied.stored("12/3456789"), "12-3456789");
    EXPECT_EQ(applied.stored("N/A"), "APPLIED FOR");
    // A TIN that holds a digit is never applied for: it stays for the TIN rules to name.
    EXPECT_EQ(applied.stored("12345678A"), "12345678A");
    EXPECT_EQ(applied.stored("1E5"), "1E5");
    EXPECT_EQ(applied.stored(""), "");
    EXPECT_TRUE(applied.reads(u"N/A"));
    EXPECT_FALSE(applied.reads(u"12345678A"));
    EXPECT_FALSE(applied.reads(u"4101211251"));

    const TinKind kept;
    EXPECT_EQ(kept.stored("12.34/56789"), "12.34-56789");
    EXPECT_EQ(kept.stored("N/A"), "N-A");
    EXPECT_FALSE(kept.reads(u"N/A"));
}

// An SSN is laid out from its digits, never from more digits than an SSN has.
TEST(TinKind, AnSsnIsNeverLaidOutFromMoreDigitsThanAnSsnHas)
{
    const SsnKind ssn;
    EXPECT_EQ(ssn.stored("123456789"), "123-45-6789");
    EXPECT_EQ(ssn.stored("123 45 6789"), "123-45-6789");
    EXPECT_EQ(ssn.stored("12-3456789"), "123-45-6789");
    EXPECT_EQ(ssn.stored("4101211251"), "4101211251");
    EXPECT_EQ(ssn.stored("12345678"), "123-45-678");
    EXPECT_EQ(ssn.stored("APPLIED FOR"), "APPLIED FOR");
    // A text that is no number of digits is kept as the file writes it, never made into
    // part of a number or into nothing.
    EXPECT_EQ(ssn.stored("N/A"), "N/A");
    EXPECT_EQ(ssn.stored("12345678A"), "12345678A");
    EXPECT_EQ(ssn.stored("XXX-XX-1234"), "XXX-XX-1234");
    EXPECT_FALSE(ssn.reads(u"4101211251"));
    const EinKind ein;
    EXPECT_EQ(ein.stored("123456789"), "12-3456789");
    EXPECT_EQ(ein.stored("12345678"), "12-345678");
    EXPECT_EQ(ein.stored("4101211251"), "4101211251");
    EXPECT_EQ(ein.stored("XX-XXX6789"), "XX-XXX6789");
}

// The TIN rules, the first that applies.
TEST(TinKind, TheTinRulesFindTheFirstFault)
{
    Prefixes prefixes;
    using F = TinKind::Fault;
    const struct {
        const char* tin;
        F fault;
        F ssnFault;
        F layoutFault;
    } cases[] = {
        {"123456789", F::NotInProperFormat, F::Incorrect, F::NotInProperFormat},
        {"123-456789", F::NotInProperFormat, F::Incorrect, F::Incorrect},
        {"12-345678", F::Incorrect, F::Incorrect, F::NotInProperFormat},
        {"123-45-67-89", F::Incorrect, F::Incorrect, F::Incorrect},
        {"400-12-3456", F::None, F::None, F::None},
        {"000-12-3456", F::Invalid, F::Invalid, F::Invalid},
        {"12-3456789", F::None, F::Incorrect, F::NotInProperFormat},
        {"00-3456789", F::Invalid, F::Incorrect, F::NotInProperFormat},
        // An assigned prefix before other characters than seven digits is no EIN.
        {"12-345-678", F::Invalid, F::Incorrect, F::NotInProperFormat},
        {"12-ABCDEFG", F::Invalid, F::Incorrect, F::NotInProperFormat},
        {"12-3456 78", F::Invalid, F::Incorrect, F::NotInProperFormat},
        {"APPLIED FOR", F::NotInProperFormat, F::NotInProperFormat, F::NotInProperFormat},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TinKind::fault(QString::fromLatin1(c.tin), prefixes), c.fault) << c.tin;
        EXPECT_EQ(TinKind::ssnFault(QString::fromLatin1(c.tin)), c.ssnFault) << c.tin;
        EXPECT_EQ(TinKind::ssnLayoutFault(QString::fromLatin1(c.tin)), c.layoutFault) << c.tin;
    }
}
