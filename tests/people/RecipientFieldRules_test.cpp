/*
 * Tables of inputs and expected results for the rules behind the recipient screen's boxes: the
 * text of the list name, the keys a name box drops, the W-2 name rule, the letter boxes, and the
 * layout and check of a TIN when its box is left. The functions are called directly, without a
 * data file; the TIN test alone needs a prefix set and a prompter to record messages.
 */
#include "RecipientFieldRules.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include "EinPrefixSet.h"
#include "FakePrompter.h"
#include "PayerDataFile.h"

TEST(RecipientFieldRules, TheListNameLeadsWithTheTin)
{
    struct Case {
        QString tin, last, first, initial, company, current, expected;
    };
    // The TIN's layout decides the rest. After an EIN the company name wins and the person's name
    // is used when there is none; after an SSN or APPLIED FOR the person comes first and the
    // company follows. An EIN is padded to 15 characters (10 and 5 spaces), the other two to 14
    // (11 and 3). A TIN that is empty or not laid out, such as 1234, keeps the current text,
    // trimmed.
    const QList<Case> cases = {
        {"12-3456789", "DOE", "JOHN", "Q", "ACME", "", "12-3456789     ACME"},
        {"12-3456789", "DOE", "JOHN", "Q", "", "", "12-3456789     DOE, JOHN Q"},
        {"123-45-6789", "DOE", "JOHN", "Q", "", "", "123-45-6789   DOE, JOHN Q"},
        {"123-45-6789", "DOE", "JOHN", "Q", "ACME", "", "123-45-6789   DOE, JOHN Q ACME"},
        {"123-45-6789", "", "ANN", "", "", "", "123-45-6789   ANN"},
        {"123-45-6789", " DOE ", "", "", "ACME", "", "123-45-6789   DOE ACME"},
        {"123-45-6789", "", "", "", "ACME", "", "123-45-6789   ACME"},
        {"APPLIED FOR", "DOE", "JOHN", "", "", "", "APPLIED FOR   DOE, JOHN"},
        {"", "DOE", "JOHN", "", "", "  OLD LIST  ", "OLD LIST"},
        {"1234", "DOE", "JOHN", "", "", "OLD", "OLD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecipientNameList(c.tin, c.last, c.first, c.initial, c.company, c.current), c.expected)
            << c.tin.toStdString() << " " << c.last.toStdString();
}

TEST(RecipientFieldRules, NameKeysByOpenerAndForm)
{
    struct Case {
        const char* label;
        bool fromForm;
        bool fromMaster;
        const char* formKey;
        QString refused;
        QString passed;
    };
    const QString always = QStringLiteral("!\"#$%()*+/:;<=>?@[\\]^_`{|}~");
    const QString letters = QStringLiteral("aZ09 ',-.");
    // The ampersand is the one key that changes sides: it passes on the overview and for a
    // 1099-MISC but is dropped on the W-2 entry screen. With both flags set no key is dropped, so
    // the refused list is empty.
    const QList<Case> cases = {
        {"overview", false, true, "", always, letters + "&"},
        {"entry screen, W-2", true, false, "W2", always + "&", letters},
        {"entry screen, 1099-MISC", true, false, "1099MISC", always, letters + "&"},
        {"neither (both flags set)", true, true, "W2", {}, always + letters + "&"},
    };
    for (const Case& c : cases) {
        for (const QChar key : c.refused)
            EXPECT_TRUE(NameKeyDropped(key, c.fromForm, c.fromMaster, QLatin1String(c.formKey)))
                << c.label << " '" << QString(key).toStdString() << "'";
        for (const QChar key : c.passed)
            EXPECT_FALSE(NameKeyDropped(key, c.fromForm, c.fromMaster, QLatin1String(c.formKey)))
                << c.label << " '" << QString(key).toStdString() << "'";
    }
}

TEST(RecipientFieldRules, EmployeeNamesOnAW2)
{
    // The rule refuses listed characters instead of admitting A to Z, so an accented letter
    // passes. An empty name passes too; a missing name has to be caught elsewhere.
    for (const char* name : {"O'NEIL-SMITH", "J.R.", "MARY ANN 3RD", "Zoë", ""})
        EXPECT_TRUE(IsValidEmployeeName(QString::fromUtf8(name))) << name;
    // The size check guards the escapes in this literal: a character lost to a wrong backslash
    // would otherwise go untested.
    const QString forbidden = QStringLiteral("\\/:*?\"<>|@!$%^=+~`[]{};&()_");
    EXPECT_EQ(forbidden.size(), 27);
    for (const QChar c : forbidden)
        EXPECT_FALSE(IsValidEmployeeName(QStringLiteral("ANN") + c)) << QString(c).toStdString();
    // The general key filter lets # through on the overview's side, the W-2 rule does not
    // forbid it: the two lists differ and each is kept.
    EXPECT_TRUE(IsValidEmployeeName(QStringLiteral("#1")));
    EXPECT_EQ(InvalidEmployeeNameMessage(),
              QStringLiteral("Invalid Employee Name.\r\n\r\nEmployee Name may only contain A-Z, numbers 0-9, \r\n"
                             "hyphens, periods, and apostrophes."));
}

TEST(RecipientFieldRules, InitialAndSuffixTakeLettersInCapitals)
{
    EXPECT_EQ(LetterBoxKey(QLatin1Char('j')), QChar(QLatin1Char('J')));
    EXPECT_EQ(LetterBoxKey(QLatin1Char('Q')), QChar(QLatin1Char('Q')));
    // Backspace has to pass unchanged, or typing errors could not be rubbed out.
    EXPECT_EQ(LetterBoxKey(QChar(8)), QChar(8));
    for (const char key : {'1', '.', ' ', '-'})
        EXPECT_FALSE(LetterBoxKey(QLatin1Char(key)).has_value()) << key;
}

TEST(RecipientFieldRules, LeavingTheTinBox)
{
    EinPrefixSet prefixes({QStringLiteral("12")});
    struct Case {
        QString typed;
        TinKind kind;
        QString tin;
        bool chooseEin;
        bool accepted;
        QString message;   // "title|text" start; empty: none
    };
    // Digits are laid out even when refused: 1234 becomes 12-34 as an EIN and 123-4 as an SSN.
    // Text with a letter in it becomes APPLIED FOR and asks for the EIN option, not accepted yet
    // but without a message. An empty box is not accepted either, also silently. 55 is refused
    // because the set holds 12 alone.
    const QList<Case> cases = {
        {"123456789", TinKind::EIN, "12-3456789", false, true, {}},
        {"123456788", TinKind::SSN, "123-45-6788", false, true, {}},
        {"APPLIED", TinKind::SSN, "APPLIED FOR", true, false, {}},
        {"12-34X", TinKind::EIN, "APPLIED FOR", true, false, {}},
        {"1234", TinKind::EIN, "12-34", false, false, "Invalid EIN|Please enter a valid EIN."},
        {"1234", TinKind::SSN, "123-4", false, false, "Invalid SSN|Please enter a valid SSN."},
        {"123456789", TinKind::SSN, "123-45-6789", false, false, "Invalid SSN|Please enter a valid SSN.\n"},
        {"553456789", TinKind::EIN, "55-3456789", false, false, "Invalid EIN|Please enter a valid EIN."},
        {"", TinKind::SSN, "", false, false, {}},
    };
    for (const Case& c : cases) {
        FakePrompter prompter;
        const RecipientTinOutcome outcome = RecipientTinBoxLeft(c.typed, c.kind, prefixes, prompter);
        const std::string label = c.typed.toStdString();
        EXPECT_EQ(outcome.tin, c.tin) << label;
        EXPECT_EQ(outcome.chooseEin, c.chooseEin) << label;
        EXPECT_EQ(outcome.accepted, c.accepted) << label;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.shown.isEmpty()) << label;
        } else {
            // Asserted because first() needs a non-empty list; a failure here also ends the test
            // before the remaining rows.
            ASSERT_EQ(prompter.shown.size(), 1) << label;
            const Message& shown = prompter.shown.first();
            EXPECT_TRUE(QString(shown.title + QLatin1Char('|') + shown.text).startsWith(c.message)) << label;
            EXPECT_EQ(shown.icon, MsgIcon::Critical) << label;
        }
    }
}
