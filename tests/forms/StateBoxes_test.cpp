/*
 * Calls the rules for leaving a state code box and a state number box directly and checks the
 * verdict, number, text and message each returns. The code tests look states up in a fixture
 * database with StateID rows for one payer TIN. The number tests need no database, because
 * StateNumberLeft works from the texts it is handed.
 */
#include <gtest/gtest.h>

#include "ReturnFixture.h"
#include "StateBoxes.h"

namespace {

class StateBoxesTest : public ReturnDataFile {
protected:
    // The base fixture comes first because the rows are inserted through it. CA and NY get a
    // number on file and AZ gets none, which separates a number found, a number overridden and no
    // row at all.
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        insertRow(QStringLiteral("StateID"), {{"Comp_ID", "12-3456789"}, {"State", "CA"}, {"StateID", "CA-55"}});
        insertRow(QStringLiteral("StateID"), {{"Comp_ID", "12-3456789"}, {"State", "NY"}, {"StateID", "NY-9"}});
    }
    // The TIN matches the rows from SetUp; a null payerName stands for a screen without a payer.
    StateCodeLeave leave(const QString& code, const QString& payerName = QStringLiteral("Acme"))
    {
        return StateCodeLeft(db, payerName, code, QStringLiteral("12-3456789"), QStringLiteral("1099-MISC"));
    }
};

TEST_F(StateBoxesTest, UnknownCodeIsRefusedWithAnInformationMessage)
{
    const StateCodeLeave refused = leave(QStringLiteral("ZZ"));
    EXPECT_EQ(refused.verdict, StateCodeLeave::Verdict::Refused);
    EXPECT_EQ(refused.message.text, QStringLiteral("Please enter a proper state."));
    EXPECT_EQ(refused.message.title, QStringLiteral("1099-MISC"));
    EXPECT_EQ(refused.message.style(), 64);
    EXPECT_FALSE(refused.stateNumber);
}

TEST_F(StateBoxesTest, KnownCodeTakesThePayersStateNumber)
{
    const StateCodeLeave ca = leave(QStringLiteral("CA"));
    EXPECT_EQ(ca.verdict, StateCodeLeave::Verdict::Accepted);
    EXPECT_EQ(ca.stateNumber, QStringLiteral("CA-55"));
    EXPECT_FALSE(ca.notParticipating);

    const StateCodeLeave az = leave(QStringLiteral("AZ"));
    EXPECT_EQ(az.verdict, StateCodeLeave::Verdict::Accepted);
    EXPECT_FALSE(az.stateNumber);   // no row: the box keeps its number
}

TEST_F(StateBoxesTest, StateOutsideTheCombinedProgramGetsABlankNumberAndTheNotice)
{
    // NY has NY-9 on file, yet the answer is one space: the program rule wins over the stored
    // number.
    const StateCodeLeave ny = leave(QStringLiteral("NY"));
    EXPECT_EQ(ny.verdict, StateCodeLeave::Verdict::Accepted);
    EXPECT_EQ(ny.stateNumber, QStringLiteral(" "));
    EXPECT_TRUE(ny.notParticipating);
}

TEST_F(StateBoxesTest, NothingHappensWithoutAPayer)
{
    // ZZ is refused when a payer is named, so Skipped shows that the payer guard is applied ahead
    // of the state check.
    EXPECT_EQ(leave(QStringLiteral("ZZ"), QString()).verdict, StateCodeLeave::Verdict::Skipped);
}

TEST(StateBoxes, NumberBoxChecksThePairAndTrims)
{
    const QString title = QStringLiteral("1099-MISC");
    const QString pair = QStringLiteral("Please enter State and Payer's State No. in Box 17.");
    // Half a pair draws the message, but the text still comes back trimmed, " 123 " as "123".
    StateNumberLeave alone = StateNumberLeft(QStringLiteral("Acme"), QString(), QStringLiteral(" 123 "), pair, title);
    ASSERT_TRUE(alone.message);
    EXPECT_EQ(alone.message->text, QStringLiteral("Please enter State and Payer's State No. in Box 17."));
    EXPECT_EQ(alone.message->style(), 16);
    EXPECT_EQ(alone.text, QStringLiteral("123"));

    // A single space passes the pair check, then is trimmed away.
    StateNumberLeave blank = StateNumberLeft(QStringLiteral("Acme"), QStringLiteral("NY"), QStringLiteral(" "), pair, title);
    EXPECT_FALSE(blank.message);
    EXPECT_EQ(blank.text, QString());
    // Feeding the trimmed result back in draws the message, since the number is now empty beside
    // NY.
    EXPECT_TRUE(StateNumberLeft(QStringLiteral("Acme"), QStringLiteral("NY"), blank.text, pair, title).message);

    // The trimmed check (the W-2's first line): each text trimmed against the other as it
    // stands, so blanks alone draw the message beside a code and beside none.
    const struct {
        const char* code;
        const char* number;
        bool incomplete;
    } trimmedPairs[] = {
        {"NY", "   ", true}, {"", "   ", true}, {"", " 123", true}, {"NY", "", true},
        {"NY", " 123", false}, {"", "", false},
    };
    for (const auto& c : trimmedPairs) {
        SCOPED_TRACE(std::string(c.code) + "|" + c.number);
        // The last argument turns on the trimmed check; the calls above leave it out, which is why
        // their single space passed.
        EXPECT_EQ(StateNumberLeft(QStringLiteral("Acme"), QString::fromLatin1(c.code), QString::fromLatin1(c.number), pair,
                                  title, true)
                      .message.has_value(),
                  c.incomplete);
    }

    EXPECT_EQ(FilterStateCodeKey(u'n'), QChar(u'N'));
    EXPECT_FALSE(FilterStateCodeKey(u'-'));
    EXPECT_FALSE(FilterStateCodeKey(u'1'));
}

} // namespace
