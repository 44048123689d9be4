#include "EfilePasswordRule.h"

#include <gtest/gtest.h>

#include "OpenDataFile.h"

TEST(EfilePasswordRuleTest, ALetterADigitAndASymbolInEightCharacters)
{
    const struct {
        const char* password;
        bool meets;
    } cases[] = {
        {"abcd1234", false},  {"abcd123-", true},   {"abcd123\\", true}, {"ABCD123?", true},
        {"abc12!", false},    {"abcdefg!", false},  {"1234567!", false}, {"abc 123~x!", true},
        {"", false},          {"ab1!ab1!", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeetsEfilePasswordRule(QString::fromLatin1(c.password)), c.meets) << c.password;
    EXPECT_TRUE(IsPasswordCharacter(QLatin1Char('/')));
    EXPECT_FALSE(IsPasswordCharacter(QLatin1Char(' ')));
    EXPECT_FALSE(IsPasswordCharacter(QLatin1Char('~')));
    EXPECT_FALSE(IsPasswordCharacter(QChar(0xe9)));
}

class CheckEfilePasswordRuleTest : public OpenDataFile {
protected:
    QStringList run()
    {
        QStringList shownPasswords;
        CheckEfilePasswordRule(db, [&](const QString& password) { shownPasswords.append(password); });
        return shownPasswords;
    }
    QVariant storedPassword() { return scalar(QStringLiteral("SELECT Efile_PASSWORD FROM EfileAccount")); }
};

TEST_F(CheckEfilePasswordRuleTest, AStoredPasswordIsShownWhenItBreaksTheRuleAndAlwaysEmptied)
{
    EXPECT_TRUE(run().isEmpty());   // no row

    insertRow(QStringLiteral("EfileAccount"), {{QStringLiteral("Efile_PASSWORD"), QString()}});
    EXPECT_TRUE(run().isEmpty());

    exec(QStringLiteral("UPDATE EfileAccount SET Efile_PASSWORD = 'Good#pass1'"));
    EXPECT_TRUE(run().isEmpty());
    EXPECT_EQ(storedPassword().toString(), QString());

    exec(QStringLiteral("UPDATE EfileAccount SET Efile_PASSWORD = 'oldpass99'"));
    bool emptiedWhileShown = true;
    CheckEfilePasswordRule(db, [&](const QString& password) {
        EXPECT_EQ(password, QStringLiteral("oldpass99"));
        emptiedWhileShown = storedPassword().toString().isEmpty();
    });
    EXPECT_FALSE(emptiedWhileShown);   // emptied only after the renewal window closed
    EXPECT_EQ(storedPassword().toString(), QString());
    EXPECT_TRUE(run().isEmpty());      // the second run finds nothing to do
}
