/*
 * Runs Verify1095C over returns that start from passing() and are changed by one small function
 * per case, then looks at what comes back: an empty optional for a complete return, otherwise the
 * first failure with its message and the box for the focus. The first test pins which message
 * wins; the second pins titles and icons, partly by calling the message builders directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Boxes1095C.h"
#include "OpenDataFile.h"
#include "Verify1095C.h"
#include "mod1095C.h"

namespace {

// A return that passes: an SSN and "1A" for All 12 Months.
ReturnValues passing()
{
    // Code 1A needs no Box 15 amount, so this one code completes Part II. The unnamed namespace
    // keeps the function apart from the one of the same name in the 1095-B tests when both are
    // linked into one program.
    ReturnValues values = Values1095C();
    values.setText(QStringLiteral("txt_SSN"), QStringLiteral("234-56-7890"));
    values.setText(QStringLiteral("cbo14_All"), QStringLiteral("1A"));
    return values;
}

// Fills one Part III line; an empty literal empties its cell. The marks are cell indexes, where 3
// is the all-months mark and 4 the first month. The default gives the line one month, so a case
// about a missing month must pass {}. Marks already on the line are not cleared.
void coveredLine(ReturnValues& values, int line, const char* name, const char* ssn, const char* dob,
                 const QList<int>& marks = {4})
{
    values.setText(CoveredCellName(line, 0), QString::fromLatin1(name));
    values.setText(CoveredCellName(line, 1), QString::fromLatin1(ssn));
    values.setText(CoveredCellName(line, 2), QString::fromLatin1(dob));
    for (const int index : marks)
        values.setText(CoveredCellName(line, index), QStringLiteral("X"));
}

void set(ReturnValues& values, const char* box, const char* text)
{
    values.setText(QString::fromLatin1(box), QString::fromLatin1(text));
}

struct VerifyCase {
    const char* what;
    // Runs on a fresh passing() return and may mix set() and coveredLine() freely; where two calls
    // write the same box, the later one wins.
    std::function<void(ReturnValues&)> change;
    const char* message;   // empty: the return passes
};

TEST(Verify1095C, TheFirstFailingCheckIsTheOneShown)
{
    const VerifyCase cases[] = {
        {"complete", [](ReturnValues&) {}, ""},
        {"no SSN and nothing in Part II", [](ReturnValues& v) { set(v, "txt_SSN", ""); set(v, "cbo14_All", ""); },
         "Please enter valid SSN for the employee."},
        {"no code", [](ReturnValues& v) { set(v, "cbo14_All", " "); },
         "Please select a required Offer of Coverage code in Part II."},
        {"All and a month", [](ReturnValues& v) { set(v, "cbo14_All", "1H"); set(v, "cbo14_Mar", "1H"); },
         "You can only select All or one or more months in Part II.  You cannot select both."},
        {"1E without its amount", [](ReturnValues& v) { set(v, "cbo14_All", "1E"); },
         "Please enter an amount in Part II, Box 15 for All 12 Months."},
        {"1E with blanks for its amount", [](ReturnValues& v) { set(v, "cbo14_All", "1E"); set(v, "txtCostAll", "   "); },
         "Please enter an amount in Part II, Box 15 for All 12 Months."},
        {"1B with a tab and a blank for its amount",
         [](ReturnValues& v) { set(v, "cbo14_All", ""); set(v, "cbo14_Feb", "1B"); set(v, "txtCost_Feb", "\t "); },
         "Please enter an amount in Part II, Box 15 for the month of February."},
        {"1E with 0.00", [](ReturnValues& v) { set(v, "cbo14_All", "1E"); set(v, "txtCostAll", "0.00"); }, ""},
        {"months, February amount missing",
         [](ReturnValues& v) { set(v, "cbo14_All", ""); set(v, "cbo14_Jan", "1A"); set(v, "cbo14_Feb", "1C"); },
         "Please enter an amount in Part II, Box 15 for the month of February."},
        {"January before December",
         [](ReturnValues& v) { set(v, "cbo14_All", ""); set(v, "cbo14_Jan", "1B"); set(v, "cbo14_Dec", "1D"); },
         "Please enter an amount in Part II, Box 15 for the month of January."},
        {"one month only", [](ReturnValues& v) { set(v, "cbo14_All", ""); set(v, "cbo14_July", "1F"); }, ""},
        {"an amount beside an empty code", [](ReturnValues& v) { set(v, "txtCost_May", "5.00"); }, ""},
        {"self-insured, no names", [](ReturnValues& v) { set(v, "txtSelfInsured", "X"); },
         "Please enter at least one covered individual in Part III, Line 17."},
        {"self-insured, only an SSN on line 17",
         [](ReturnValues& v) { set(v, "txtSelfInsured", "X"); coveredLine(v, 17, "", "234-56-7890", ""); },
         "Please enter at least one covered individual in Part III, Line 17."},
        {"self-insured, a blank name",
         [](ReturnValues& v) { set(v, "txtSelfInsured", "X"); coveredLine(v, 20, "  ", "", "", {}); },
         "Please enter at least one covered individual in Part III, Line 17."},
        {"self-insured, line 30 complete",
         [](ReturnValues& v) { set(v, "txtSelfInsured", "X"); coveredLine(v, 30, "BO", "", "01/02/1990"); }, ""},
        {"line 17 with SSN and date", [](ReturnValues& v) { coveredLine(v, 17, "BO", "234-56-7890", "01/02/1990"); },
         "When adding a covered individual the SSN or Date of Birth is required.  Please enter either the SSN or "
         "Date of Birth in Line 17 to continue."},
        {"line 18 with SSN and date", [](ReturnValues& v) { coveredLine(v, 18, "BO", "234-56-7890", "01/02/1990"); }, ""},
        {"line 19 with a name only", [](ReturnValues& v) { coveredLine(v, 19, "BO", "", "", {4}); },
         "When adding a covered individual the SSN or Date of Birth is required.  Please enter either the SSN or "
         "Date of Birth in Line 19 to continue."},
        {"line 17 without a month",
         [](ReturnValues& v) { coveredLine(v, 17, "BO", "234-56-7890", "", {}); set(v, "txt17(3)", "  "); },
         "Please check at least one month of coverage in Part III, Line 17."},
        {"line 17 marks only, line 18 complete",
         [](ReturnValues& v) { coveredLine(v, 17, "", "", "", {5}); coveredLine(v, 18, "BO", "234-56-7890", ""); }, ""},
        {"line 24 a month only", [](ReturnValues& v) { coveredLine(v, 24, "", "", "", {6}); },
         "Line 24a Name of the covered individual is required."},
        {"line 26 a date only", [](ReturnValues& v) { coveredLine(v, 26, "", "", "01/02/1990", {}); },
         "Line 26a Name of the covered individual is required."},
        {"a gap between lines",
         [](ReturnValues& v) { coveredLine(v, 17, "BO", "234-56-7890", ""); coveredLine(v, 19, "CY", "", "01/02/1990"); },
         ""},
        {"faults on 22 and 21", [](ReturnValues& v) { coveredLine(v, 22, "BO", "", "", {4}); coveredLine(v, 21, "CY", "", "", {4}); },
         "When adding a covered individual the SSN or Date of Birth is required.  Please enter either the SSN or "
         "Date of Birth in Line 21 to continue."},
        {"line 28 a blank name and an SSN", [](ReturnValues& v) { coveredLine(v, 28, "  ", "234-56-7890", "", {}); }, ""},
        {"a blank month counts", [](ReturnValues& v) { coveredLine(v, 18, "BO", "234-56-7890", "", {}); set(v, "txt18(9)", " "); },
         ""},
    };
    for (const VerifyCase& c : cases) {
        SCOPED_TRACE(c.what);
        ReturnValues values = passing();
        c.change(values);
        const std::optional<CheckFailure> failure = Verify1095C(values);
        if (!*c.message) {
            // The text after << is evaluated only when the expectation fails, that is when failure
            // holds a value, so an empty optional is not dereferenced here.
            EXPECT_FALSE(failure.has_value()) << failure->message.text.toStdString();
            continue;
        }
        // Must be an ASSERT: the lines below dereference the optional, and EXPECT would carry on
        // with an empty one.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message.text, QString::fromLatin1(c.message));
        // Only the employee check names a box to put the focus into.
        EXPECT_EQ(failure->box, failure->message.text.startsWith(QStringLiteral("Please enter valid SSN"))
                                    ? QStringLiteral("txt_SSN")
                                    : QString());
    }
}

TEST(Verify1095C, MessagesKeepTheirTitlesAndIcons)
{
    // The 1A for All 12 Months from passing() together with a March code breaks the rule of All or
    // months, whose message is informational.
    ReturnValues values = passing();
    set(values, "cbo14_Mar", "1A");
    std::optional<CheckFailure> failure = Verify1095C(values);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message.title, QStringLiteral("1095-C"));
    EXPECT_EQ(failure->message.icon, MsgIcon::Information);

    values = passing();
    coveredLine(values, 18, "BO", "234-56-7890", "", {});
    failure = Verify1095C(values);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
    EXPECT_EQ(failure->message.title, QStringLiteral("1095-C"));

    const Message name = MsgCoveredNameRequired1095C(QStringLiteral("Line 20"));
    EXPECT_EQ(name.text, QStringLiteral("Line 20a Name of the covered individual is required."));
    EXPECT_EQ(name.title, QStringLiteral("Name is required"));
    EXPECT_EQ(name.icon, MsgIcon::None);
    EXPECT_EQ(MsgCoveredSsnOrDob1095C(QStringLiteral("Line 18")).title, QStringLiteral("SSN or Date of Birth Required"));

    // A line 15 amount too large and one that is no amount are refused under one title.
    for (const char* cost : {"12345", "1.2.3"}) {
        SCOPED_TRACE(cost);
        // 1B takes the place of 1A so that an amount is called for. Both amounts are filled in, so
        // the refusal is about their value and not about an empty box. Only title and icon are
        // compared; the wording is left open.
        values = passing();
        set(values, "cbo14_All", "1B");
        set(values, "txtCostAll", cost);
        failure = Verify1095C(values);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.title, QStringLiteral("1095-C"));
        EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
    }
}

} // namespace
