#include <gtest/gtest.h>

#include "TinMask.h"

namespace {

struct MaskCase {
    const char* tin;
    TinMaskRules rules;
    const char* masked;
};

TEST(TinMaskTest, FollowsTheRulesInOrder)
{
    const MaskCase cases[] = {
        // an SSN shows its last four only
        {"123-45-6789", TinMaskRules::AllFive, "***-**-6789"},
        {"123-45-6789", TinMaskRules::W2Family, "***-**-6789"},
        // an EIN of a 1099 recipient prints as it is
        {"12-3456789", TinMaskRules::AllFive, "12-3456789"},
        // blank numbers and the void rows' marker print blank
        {"00-1234567", TinMaskRules::AllFive, " "},
        {"00-1234567", TinMaskRules::W2Family, " "},
        {"000-12-3456", TinMaskRules::AllFive, " "},
        {"000-12-3456", TinMaskRules::W2Family, " "},
        {"QDX", TinMaskRules::AllFive, " "},
        {"QDX-anything-longer", TinMaskRules::W2Family, " "},
        // a TIN not yet issued is not turned into "***-**- FOR"
        {"APPLIED FOR", TinMaskRules::AllFive, "APPLIED FOR"},
        {"APPLIED FOR", TinMaskRules::W2Family, "APPLIED FOR"},
        // comparisons are exact: a lower-case marker is an ordinary text
        {"qdx", TinMaskRules::AllFive, "qdx"},
        // no rule: an empty TIN (blank first slot) prints blank, other texts stay
        {"", TinMaskRules::AllFive, " "},
        {"", TinMaskRules::W2Family, " "},
        {"12-3456789", TinMaskRules::W2Family, "12-3456789"},
        {"123456789", TinMaskRules::AllFive, "123456789"},
    };
    for (const MaskCase& c : cases) {
        EXPECT_EQ(TinMask(QString::fromLatin1(c.tin), c.rules), QString::fromLatin1(c.masked))
            << "TIN \"" << c.tin << "\" rules " << int(c.rules);
    }
}

} // namespace
