#include <gtest/gtest.h>

#include "Boxes1095B.h"
#include "Boxes1095C.h"
#include "EinPrefixSet.h"
#include "Verify1095B.h"
#include "mod1095B.h"

namespace {

// Only 12 and 45 are listed, so a number starting with 07 can be well formed and still be refused;
// the Box 11 cases rely on that.
EinPrefixSet prefixes()
{
    return EinPrefixSet({QStringLiteral("12"), QStringLiteral("45")});
}

// A return that passes every check: holder with SSN, code B, Part III complete and one
// covered line.
ReturnValues passing()
{
    ReturnValues values = Values1095B();
    values.setText(QStringLiteral("txt_SSN"), QStringLiteral("234-56-7890"));
    values.setText(QStringLiteral("cboCode"), QStringLiteral("B. Employer-sponsored coverage"));
    for (const QString& name : IssuerBoxes1095B())
        values.setText(name, QStringLiteral("x"));
    // Of a covered line's cells, index 0 is the name, 1 the SSN, 2 the birth date, 3 the
    // all-months mark and 4 to 15 the months, so index 4 marks January.
    values.setText(CoveredCellName(23, 0), QStringLiteral("ANN LEE"));
    values.setText(CoveredCellName(23, 1), QStringLiteral("234-56-7890"));
    values.setText(CoveredCellName(23, 4), QStringLiteral("X"));
    return values;
}

struct OrderCase {
    const char* name;
    // Written over passing() in list order.
    QList<QPair<QString, QString>> boxes;
    const char* text;   // empty: passes
    const char* focus;
};

TEST(Verify1095B, ChecksRunInOrderAndStopAtTheFirstFailure)
{
    const QString applied = QStringLiteral("APPLIED FOR");
    const QString codeA = QStringLiteral("A. Small Business Health Options Program (SHOP)");
    const QList<OrderCase> cases = {
        {"passes", {}, "", ""},
        {"applied for, no birth date", {{"txt_SSN", applied}}, "Please enter valid Date of birth for policy holder.",
         "txt_DOB"},
        {"applied for in small letters passes", {{"txt_SSN", "applied for"}}, "", ""},
        {"no SSN, a birth date of one blank", {{"txt_SSN", ""}, {"txt_DOB", " "}}, "", ""},
        {"blank line 8", {{"cboCode", "  "}}, "Box 8 is required.", ""},
        {"code A, postal missing", {{"cboCode", codeA}}, "You have selected code A on line 8.  Part II: Employer "
                                                         "Sponsored Coverage is required.", "txtCompName"},
        {"code D, contact missing", {{"cboCode", "D. Individual market insurance"}, {"txtIssuerContact", ""}},
         "Part III:  Issuer/Other Coverage Provider is required.", "txtIssuerPostal"},
        {"a blank counts as filled", {{"txtIssuerContact", " "}}, "", ""},
        {"code C, eight-digit employer EIN", {{"cboCode", "C. Government-sponsored program"}, {"txtCompEIN", "12345678"}},
         "You have entered an invalid EIN in Box 11. Please enter a valid EIN.", ""},
        {"lower-case code passes Parts II and III", {{"cboCode", "b"}, {"txtIssuerName", ""}}, "", ""},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values = passing();
        for (const auto& [box, text] : c.boxes)
            values.setText(box, text);
        // The case is picked out by its name, so renaming it would skip this step. Filling the
        // employer boxes and then emptying only the postal one shows that a single missing box is
        // enough for the Part II message.
        if (QString::fromLatin1(c.name).startsWith(QStringLiteral("code A"))) {
            for (const QString& name : EmployerBoxes1095B())
                values.setText(name, name == u"txtCompEIN" ? QStringLiteral("12-3456789") : QStringLiteral("x"));
            values.setText(QStringLiteral("txtCompPostal"), QString());
        }
        EinPrefixSet listed = prefixes();
        const Verify1095BOutcome outcome = Verify1095B(values, listed);
        // An empty literal starts with its terminating zero, so this branch takes the cases that
        // must pass.
        if (!*c.text) {
            EXPECT_TRUE(outcome.passed);
            EXPECT_TRUE(outcome.messages.isEmpty());
            continue;
        }
        EXPECT_FALSE(outcome.passed);
        // ASSERT leaves the whole test, which keeps at(0) off an empty list; the cases after it
        // then do not run.
        ASSERT_FALSE(outcome.messages.isEmpty());
        // Only the first message is compared and their number is left open; the Box 11 check, for
        // one, can give two.
        EXPECT_EQ(outcome.messages.at(0).text, QString::fromLatin1(c.text));
        EXPECT_EQ(outcome.messages.at(0).title, QStringLiteral("1095-B"));
        EXPECT_EQ(outcome.focus, QString::fromLatin1(c.focus));
    }
}

struct LineCase {
    const char* name;
    QList<QPair<QString, QString>> cells;   // over an empty Part IV
    const char* message;                    // empty: passes
    const char* title;
};

TEST(Verify1095B, PartIVTestsLine23AgainstTheOtherLines)
{
    const QString nameMsg = QStringLiteral("a Name of the covered individual is required.");
    const QList<LineCase> cases = {
        {"all empty", {}, "Line 23a Name of the covered individual is required.", "Name is required"},
        {"line 23 with marks only", {{"txt23(4)", "X"}}, "Line 23a Name of the covered individual is required.",
         "Name is required"},
        {"line 23 blank name alone is passed over", {{"txt23(0)", " "}}, "", ""},
        {"line 23 name, SSN and January", {{"txt23(0)", "ANN"}, {"txt23(1)", "1"}, {"txt23(4)", "X"}}, "", ""},
        {"line 24 mark alone", {{"txt23(0)", "ANN"}, {"txt23(1)", "1"}, {"txt23(3)", "X"}, {"txt24(7)", "X"}},
         "Line 24a Name of the covered individual is required.", "Name is required"},
        {"line 24 all-months mark alone", {{"txt23(0)", "ANN"}, {"txt23(1)", "1"}, {"txt23(3)", "X"}, {"txt24(3)", "X"}},
         "Line 24a Name of the covered individual is required.", "Name is required"},
        {"gap at line 24", {{"txt23(0)", "A"}, {"txt23(1)", "1"}, {"txt23(3)", "X"}, {"txt25(0)", "B"},
                            {"txt25(2)", "01/01/2000"}, {"txt25(9)", "X"}}, "", ""},
        {"line 27 SSN and birth date", {{"txt23(0)", "A"}, {"txt23(1)", "1"}, {"txt23(3)", "X"}, {"txt27(0)", "B"},
                                        {"txt27(1)", "1"}, {"txt27(2)", "2"}, {"txt27(3)", "X"}},
         "When adding a covered individual the SSN or Date of Birth is required.  Please enter either the SSN Line 27b "
         "or Date of Birth in Line 27c to continue.",
         "SSN or Date of Birth Required"},
        {"line 30 blank all-months mark", {{"txt23(0)", "A"}, {"txt23(1)", "1"}, {"txt23(3)", "X"}, {"txt30(0)", "B"},
                                           {"txt30(1)", "1"}, {"txt30(3)", "  "}},
         "Please check at least one month of coverage in Part IV, Line 30.", "1095-B"},
        {"a month of one blank counts", {{"txt23(0)", "A"}, {"txt23(1)", "1"}, {"txt23(6)", " "}}, "", ""},
        {"line 28 blank name with SSN is passed over", {{"txt23(0)", "A"}, {"txt23(1)", "1"}, {"txt23(3)", "X"},
                                                        {"txt28(0)", " "}, {"txt28(1)", "1"}}, "", ""},
        {"line 40 birth date without name", {{"txt23(0)", "A"}, {"txt23(1)", "1"}, {"txt23(3)", "X"},
                                             {"txt40(2)", "01/01/2000"}},
         "Line 40a Name of the covered individual is required.", "Name is required"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values = passing();
        for (int line = 23; line <= 40; ++line) {
            for (int index = 0; index < 16; ++index)
                values.setText(CoveredCellName(line, index), QString());
        }
        for (const auto& [cell, text] : c.cells)
            values.setText(cell, text);
        EinPrefixSet listed = prefixes();
        const Verify1095BOutcome outcome = Verify1095B(values, listed);
        if (!*c.message) {
            EXPECT_TRUE(outcome.passed);
            continue;
        }
        EXPECT_FALSE(outcome.passed);
        // Exactly one message is allowed here, so unlike in the order test an extra one fails the
        // case.
        ASSERT_EQ(outcome.messages.size(), 1);
        EXPECT_EQ(outcome.messages.at(0).text, QString::fromLatin1(c.message));
        EXPECT_EQ(outcome.messages.at(0).title, QString::fromLatin1(c.title));
        EXPECT_EQ(outcome.messages.at(0).icon,
                  QString::fromLatin1(c.title) == u"1095-B" ? MsgIcon::Critical : MsgIcon::None);
        EXPECT_TRUE(outcome.focus.isEmpty());
    }
}

// CheckBox11EIN gives back the text laid out with its hyphen, together with the messages.
// 073456789 becomes 07-3456789 and is refused for its prefix alone; 07345 becomes 07-345 and is
// refused for its length first, then for its prefix. Nine letters leave nothing to show and bring
// only the shorter message.
TEST(Verify1095B, Box11IsRewrittenAndRefusedWithItsMessages)
{
    const QString length = QStringLiteral("You have entered an invalid EIN in Box 11. Please enter a valid EIN.");
    const QString invalid = QStringLiteral("Please enter a valid EIN.");
    struct Case {
        const char* typed;
        const char* shown;
        QStringList messages;
    };
    const QList<Case> cases = {
        {"", "", {}},
        {"123456789", "12-3456789", {}},
        {"12-3456789", "12-3456789", {}},
        {"12-34567", "12-34567", {length}},
        {"073456789", "07-3456789", {invalid}},
        {"07345", "07-345", {length, invalid}},
        {"ABCDEFGHI", "", {invalid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EinPrefixSet listed = prefixes();
        const Box11Check check = CheckBox11EIN(QString::fromLatin1(c.typed), listed);
        EXPECT_EQ(check.text, QString::fromLatin1(c.shown));
        QStringList texts;
        for (const Message& m : check.messages)
            texts << m.text;
        // Comparing whole lists pins the number and order of the messages as well as their
        // wording.
        EXPECT_EQ(texts, c.messages);
        EXPECT_EQ(check.invalid, !c.messages.isEmpty());
    }
}

TEST(Verify1095B, OnlyOriginEClosesPartTwo)
{
    const std::optional<Message> gate = CheckIssuerRequired(QStringLiteral("E. Multiemployer plan"));
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->text, QStringLiteral("Issuer or Other Coverage Provider is required."));
    EXPECT_EQ(gate->title, QStringLiteral("1095-B"));
    EXPECT_EQ(gate->icon, MsgIcon::Information);
    // Goes through the entries of the list itself, so one added there under another letter is
    // tested without a change here.
    for (const QString& origin : OriginEntries1095B()) {
        if (!origin.startsWith(u'E')) {
            EXPECT_FALSE(CheckIssuerRequired(origin)) << origin.toStdString();
        }
    }
    EXPECT_FALSE(CheckIssuerRequired(QStringLiteral("e")));
}

// A text is replaced only when it is exactly one letter that has an entry. Anything else comes
// back as it was: "AB" is not matched by its first letter, and a full entry stays, so showing it
// twice changes nothing. OriginLetter1095B goes the other way, from entry to letter.
TEST(Verify1095B, LineEightShowsItsEntryForAStoredLetterOnly)
{
    EXPECT_EQ(OriginShown1095B(QStringLiteral("B")), QStringLiteral("B. Employer-sponsored coverage"));
    EXPECT_EQ(OriginShown1095B(QStringLiteral("F")), QStringLiteral("F. Other designated minimum essential coverage"));
    for (const char* kept : {"", "b", "G", "B. Employer-sponsored coverage", "AB"})
        EXPECT_EQ(OriginShown1095B(QString::fromLatin1(kept)), QString::fromLatin1(kept));
    EXPECT_EQ(OriginLetter1095B(QStringLiteral("E. Multiemployer plan")), QStringLiteral("E"));
}

} // namespace
