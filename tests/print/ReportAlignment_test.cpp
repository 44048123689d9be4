/*
 * Runs ReportAlignment::forRun on requests made from a form, a paper choice and three offset
 * texts, and checks which margins and section heights come out. One table covers texts that can be
 * read, the other test those that cannot. An unset value is an empty optional, which is a
 * different answer from 0.
 */
#include <gtest/gtest.h>

#include "ReportAlignment.h"

namespace {

// The order differs from the arguments of request, which are top, bottom, left. "610", "350",
// "690" on a 1099-MISC gives {kNone, 690, 610, 350}: the top text becomes gh1 and the bottom text
// gf1.
struct Expected {
    std::optional<qreal> top, left, gh1, gf1;
};

ReportRequest request(const char* key, bool twoUp, bool approval, PaperChoice paper, const char* top,
                      const char* bottom, const char* left)
{
    ReportRequest r;
    r.form = {QString::fromLatin1(key), twoUp, approval};
    r.paper = paper;
    r.offsets = {QString::fromLatin1(top), QString::fromLatin1(bottom), QString::fromLatin1(left)};
    return r;
}

const PaperChoice kPre{true, false, false};
const PaperChoice kBlank{false, true, false};
const PaperChoice kOutsourceOnBlank{false, true, true};
const std::optional<qreal> kNone;

TEST(ReportAlignment, AppliesTheRowsOfTheFormChoiceAndOnlyTextsAboveOne)
{
    // Only values above 1 count: "1" and "-50" stay unset and "2" is taken. Margins are rounded,
    // so 720.5 gives 721, while the sections keep 500.6 as it is.
    const struct {
        const char* what;
        AlignmentRunner runner;
        ReportRequest request;
        Expected expected;
    } cases[] = {
        {"1099-MISC: sections and left margin", AlignmentRunner::Print,
         request("1099MISC", true, false, kPre, "610", "350", "690"), {kNone, 690, 610, 350}},
        {"values of 1 or less stay unset", AlignmentRunner::Print,
         request("1099MISC", true, false, kPre, "1", "-50", "0"), {kNone, kNone, kNone, kNone}},
        {"2 is above 1", AlignmentRunner::Print, request("1099MISC", true, false, kPre, "2", "2", "2"), {kNone, 2, 2, 2}},
        {"margins round, sections keep decimals", AlignmentRunner::Print,
         request("1099MISC", true, false, kPre, "500.6", "459.4", "720.5"), {kNone, 721, 500.6, 459.4}},
        {"W-2 2-up: sections", AlignmentRunner::Print, request("W2", true, false, kPre, "500", "460", "720"),
         {kNone, 720, 500, 460}},
        {"W-2 3-up: margins only", AlignmentRunner::Print, request("W2", false, false, kPre, "600", "460", "800"),
         {600, 800, kNone, kNone}},
        {"W-2C: margins", AlignmentRunner::Preview, request("W2C", true, false, kPre, "600", "460", "800"),
         {600, 800, kNone, kNone}},
        {"1095-C preview: margins and sections", AlignmentRunner::Preview,
         request("1095C", true, false, kPre, "600", "400", "800"), {600, 800, 600, 400}},
        {"1095-C print: sections only", AlignmentRunner::Print, request("1095C", true, false, kPre, "600", "400", "800"),
         {kNone, 800, 600, 400}},
        {"IRS Approval: a W-2 2-up preview gets nothing", AlignmentRunner::Preview,
         request("W2", true, true, kPre, "600", "400", "800"), {kNone, kNone, kNone, kNone}},
        {"IRS Approval does not stop the print", AlignmentRunner::Print,
         request("W2", true, true, kPre, "600", "400", "800"), {kNone, 800, 600, 400}},
        {"blank paper: no alignment to print", AlignmentRunner::Print,
         request("1099MISC", true, false, kBlank, "600", "400", "800"), {kNone, kNone, kNone, kNone}},
        {"outsource beside blank: the preview aligns", AlignmentRunner::Preview,
         request("1099MISC", true, false, kOutsourceOnBlank, "600", "400", "800"), {kNone, 800, 600, 400}},
        {"blank paper: nothing is read", AlignmentRunner::Print,
         request("1099MISC", true, false, kBlank, "x", "y", "z"), {kNone, kNone, kNone, kNone}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReportError error;
        const std::optional<ReportAlignment> alignment = ReportAlignment::forRun(c.request, c.runner, &error);
        // Having nothing to align still succeeds, with four empty values; no result at all means
        // that a text could not be read.
        ASSERT_TRUE(alignment.has_value());
        EXPECT_EQ(alignment->topMargin, c.expected.top);
        EXPECT_EQ(alignment->leftMargin, c.expected.left);
        EXPECT_EQ(alignment->gh1, c.expected.gh1);
        EXPECT_EQ(alignment->gf1, c.expected.gf1);
    }
}

TEST(ReportAlignment, ATextThatIsNoNumberIsATypeMismatch)
{
    // The bad text goes in as the bottom value, which a 1099-MISC reads for gf1. An empty text
    // fails like "abc", and "12px" is not taken as 12.
    for (const char* bad : {"", "abc", "12px"}) {
        ReportError error;
        EXPECT_FALSE(ReportAlignment::forRun(request("1099MISC", true, false, kPre, "500", bad, "720"),
                                             AlignmentRunner::Print, &error)
                         .has_value())
            << bad;
        EXPECT_EQ(error.number, ReportError::TypeMismatch);
    }
    // A margin row never reads the bottom value.
    ReportError error;
    // The W-2C takes only margins, so the same empty bottom text that fails above does no harm
    // here.
    EXPECT_TRUE(ReportAlignment::forRun(request("W2C", true, false, kPre, "500", "", "720"), AlignmentRunner::Print,
                                        &error)
                    .has_value());
}

} // namespace
