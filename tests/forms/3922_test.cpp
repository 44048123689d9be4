/*
 * Tests the 3922 return from the plain check up to the live screen. sample() builds one complete
 * set of box texts, and the check, save and screen tests all start from it, changing or copying
 * what a case needs. The check cases run on those values alone, the Record3922 tests save them and
 * read single columns back, and the screen test types into real widgets and reads the refusal from
 * the prompter. Company 5, person 3 and client id 1 tie the sample to the stored rows, so these
 * keys must change together.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

#include "Boxes3922.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "PrintForms.h"
#include "ReturnFixture.h"
#include "frm3922.h"
#include "mod3922.h"

namespace {

// A complete 3922 on the screen: corporation 5, employee 3 with an SSN, the three
// dates, an amount in Box 3 and 100 shares.
ReturnValues sample()
{
    ReturnValues values(Boxes3922());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    // Box 3 carries a thousands comma on purpose: the save test expects "12,345.60" to be stored
    // as "12345.60".
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme Supply"},         {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", "234-56-7891"},       {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "Lee"},             {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"},  {"txtBox1", "01/15/2014"},
        {"txtBox2", "06/30/2015"},           {"txtBox3", "12,345.60"},
        {"txtBox6", "100"},                  {"txtBox7", "07/01/2015"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

// One gap brings the whole block: emptying txt_EE_CSZ alone gives all six lines. The last line has
// no line break, so a text that follows needs its own "\r\n".
const QString kEmployee = QStringLiteral(
    "- Employee identification number is required.\r\n- Employee name is required.\r\n"
    "- Employee address is required.\r\n- Employee city is required.\r\n- Employee State is required.\r\n"
    "- Employee ZIP is required.");
// Ends in a line break because it is only expected directly in front of kEmployee. On its own, an
// empty corporation name raises nothing.
const QString kCorporation = QStringLiteral(
    "- Corporation name is required.\r\n- Corporation address 1 is required.\r\n- Corporation city is required.\r\n"
    "- Corporation State is required.\r\n- Corporation ZIP is required.\r\n- Corporation phone is required.\r\n"
    "- Corporation Federal identification number is required.\r\n");
// Expected alone even when the amounts are missing too, since the date step comes first.
const QString kNoDate = QStringLiteral("- Please enter valid date in Box 1, 2 and 7.");
const QString kNoAmount = QStringLiteral("- Please enter an amount in Box 3, 4 and/or 5.");

// The check before saving in its own order: the missing dates and amounts come before
// the employee block; a void return needs no date unless it has shares.
TEST(Verify3922, StepsInOrderWithTheirMessageAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    const auto set = [](std::initializer_list<std::pair<const char*, const char*>> boxes) {
        // The pairs are copied into a QList because the array behind an initializer_list is gone
        // once the table is built, while the returned function runs later, in the loop.
        return Set([boxes = QList<std::pair<const char*, const char*>>(boxes)](ReturnValues& v) {
            for (const auto& [box, text] : boxes)
                v.setText(box, text);
        });
    };
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
        // empty: the failure names no box to focus
        const char* focus;
    } cases[] = {
        {"complete", set({}), {}, ""},
        {"no dates and no amounts", set({{"txtBox1", ""}, {"txtBox2", " "}, {"txtBox7", ""}, {"txtBox3", ""}}),
         kNoDate, ""},
        {"no amounts", set({{"txtBox3", " "}}), kNoAmount, ""},
        {"employee incomplete", set({{"txt_EE_CSZ", ""}}), kEmployee, ""},
        {"employee incomplete, no corporation", set({{"txtPayer", ""}, {"txt_EE_LName", ""}}),
         kCorporation + kEmployee, ""},
        {"void, employee incomplete, no box data",
         set({{"txtVoid", "X"}, {"txt_EE_CSZ", ""}, {"txtBox1", ""}, {"txtBox2", ""}, {"txtBox3", ""},
              {"txtBox6", ""}, {"txtBox7", ""}}),
         kEmployee + QStringLiteral("\r\n") + kNoAmount, ""},
        {"an empty corporation name passes", set({{"txtPayer", ""}}), {}, ""},
        {"Box 1 empty", set({{"txtBox1", ""}}), QStringLiteral("Please enter a valid date in Box 1 - XX/XX/XXXX."),
         "txtBox1"},
        {"Box 2 no date", set({{"txtBox2", "02/30/2015"}}),
         QStringLiteral("Please enter a valid date in Box 2 - XX/XX/XXXX."), "txtBox2"},
        {"no shares", set({{"txtBox6", ""}}), QStringLiteral("Please enter a valid number of shares in Box 6."),
         "txtBox6"},
        {"shares without Box 7", set({{"txtBox7", ""}}),
         QStringLiteral("Please enter a valid date in Box 7 - XX/XX/XXXX."), "txtBox7"},
        {"void needs no date", set({{"txtVoid", "X"}, {"txtBox1", ""}, {"txtBox2", ""}, {"txtBox3", ""},
                                    {"txtBox6", ""}, {"txtBox7", ""}}),
         {}, ""},
        {"void with shares needs the dates", set({{"txtVoid", "X"}, {"txtBox7", ""}}),
         QStringLiteral("Please enter a valid date in Box 7 - XX/XX/XXXX."), "txtBox7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sample for each case, so that one case's emptied boxes don't reach the next.
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify3922(values, prefixes);
        if (c.text.isEmpty()) {
            // The streamed text is evaluated only when the expectation fails, which is when
            // failure holds a value.
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        // Ends the test on an empty optional, so the reads through failure below don't run without
        // a value.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->message.title, QStringLiteral("3922"));
        EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
        EXPECT_EQ(failure->box, QString::fromLatin1(c.focus));
    }
}

class Record3922 : public ReturnDataFile {
protected:
    // Reads one column of the sample's return. The name is joined into the statement because a
    // column can't be a bound parameter, and [3922] needs its brackets as a table name made of
    // digits.
    QVariant column(const QString& name)
    {
        return scalar(QStringLiteral("SELECT ") + name
                      + QStringLiteral(" FROM [3922] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = '1'"));
    }
    // Stores the sample as a new return. It returns void because ASSERT_TRUE can only be used in
    // such a function.
    void saveSample()
    {
        insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3},
                                             {QStringLiteral("SSN"), QStringLiteral("234-56-7891")}});
        ReturnValues values = sample();
        // A new return comes without a client id. The save has to give it "1", the id that
        // column() looks for.
        values.IdClient.clear();
        ASSERT_TRUE(SaveNewEmp3922(db, values, Context3922(5), false));
    }
};

// The twin: a 3922 save reaches the employee's 3921 and the W-2's first street line.
TEST_F(Record3922, CopiesReachTheTwinFormAndTheW2Street)
{
    const QVariantMap keys{{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 3},
                           {QStringLiteral("ID_CLIENT"), QStringLiteral("1")}};
    // Both rows start with the street "Old" under the sample's keys and must exist before the
    // save, so a changed street can only come from the copy.
    QVariantMap twin = keys;
    twin.insert(QStringLiteral("R_ADDR"), QStringLiteral("Old"));
    insertRow(QStringLiteral("3921"), twin);
    QVariantMap w2 = keys;
    w2.insert(QStringLiteral("EE_ADDR1"), QStringLiteral("Old"));
    insertRow(QStringLiteral("W2"), w2);
    saveSample();
    const ReturnValues shown = sample();
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_ADDR FROM [3921]")), shown.text(QStringLiteral("txt_EE_Address")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT EE_ADDR1 FROM [W2]")), shown.text(QStringLiteral("txt_EE_Address")));
}

// Stored as shown; a Box 1 or Box 7 without a valid date keeps its stored date; Box 1
// emptied removes the return.
TEST_F(Record3922, DatesAreWrittenOnlyWhenValidAndAnEmptyBoxOneRemovesTheReturn)
{
    saveSample();
    EXPECT_EQ(column("BOX3"), QStringLiteral("12345.60"));
    EXPECT_EQ(column("BOX6"), QStringLiteral("100"));
    EXPECT_EQ(column("BOX7"), QStringLiteral("07/01/2015"));
    EXPECT_EQ(column("FINISHED").toLongLong(), -1);

    ReturnValues values = sample();
    // Two kinds of invalid date: 02/30/2015 has the right shape but is no calendar day, and 07/01
    // lacks its year.
    values.setText("txtBox1", "02/30/2015");
    values.setText("txtBox7", "07/01");
    ASSERT_TRUE(Update3922(db, values, Context3922(5)));
    EXPECT_EQ(column("BOX1"), QStringLiteral("01/15/2014"));
    EXPECT_EQ(column("BOX7"), QStringLiteral("07/01/2015"));
    // The stored dates are still valid here, yet the flag falls from -1 to 0: it follows the boxes
    // as shown, not the columns as stored. The employee's flag in Person falls with it.
    EXPECT_EQ(column("FINISHED").toLongLong(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT [3922] FROM Person WHERE COMPANYID = 5 AND PersID = 3")).toLongLong(), 0);

    // Box 7 still reads "07/01" at this point; the emptied Box 1 alone decides that the row goes,
    // and the call still reports success.
    values.setText("txtBox1", "");
    ASSERT_TRUE(Update3922(db, values, Context3922(5)));
    EXPECT_EQ(count(QStringLiteral("3922")), 0);
}

TEST(PrintForm3922, TotalsTheSharesAsAWholeNumberAndPrintsNamesWithApostrophes)
{
    const PrintForm* form = PrintForms::byKey(QStringLiteral("3922"));
    ASSERT_TRUE(form);
    // Compared as a whole list, so totalling a further column, such as the amount in Box 3, would
    // fail here.
    EXPECT_EQ(form->totalAmounts, QStringList{QStringLiteral("BOX6")});
    EXPECT_EQ(form->storedCounts, QStringList{QStringLiteral("BOX6")});
    EXPECT_TRUE(form->quotedColumns.contains(QStringLiteral("R_NAME2")));
    // The free texts beyond the names print as typed too; the account number, which the
    // screen keeps as typed, is not turned.
    for (const char* column : {"R_MNAME", "R_SUFFIX"})
        EXPECT_TRUE(form->quotedTextColumns.contains(QString::fromLatin1(column))) << column;
    EXPECT_FALSE(form->allQuotedColumns().contains(QStringLiteral("ACCT_NO")));
}

class Frm3922Screen : public ReturnDataFile {
protected:
    // The base set-up comes first because the screen is built on db, and the navigator gets its
    // form key and payer before it is attached.
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        navigator.state.formKey = QStringLiteral("3922");
        navigator.state.payerKey = 5;
        screen = std::make_unique<frm3922>(db, prompter);
        screen->AttachNavigator(&navigator);
        screen->show();
        // Keyboard focus needs an active window; without one, focusWidget() would not report the
        // box that the test expects.
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    // The screen goes before the base tears down, since it was built on the fixture's db and
    // prompter.
    void TearDown() override
    {
        screen.reset();
        ReturnDataFile::TearDown();
    }
    // Enters text as a user would: selectAll lets the keys replace the old text, and moving the
    // focus to next makes the box be left, after which its formatted text can be read. Each
    // qWait(0) lets pending events run first.
    void typeInto(QLineEdit* target, const QString& keys, QWidget* next)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    // Declared before screen and so destroyed after it, because the screen was handed its address.
    StillNavigator navigator;
    std::unique_ptr<frm3922> screen;
};

// What a new user sees: shares typed with leading zeros show bare; a return with shares
// and no Box 7 date is refused with the focus on Box 7.
TEST_F(Frm3922Screen, SharesWithoutABoxSevenDateAreRefused)
{
    const ReturnValues values = sample();
    // These boxes are not under test, so they are filled directly and not by keys.
    for (const char* name : {"txtPayer", "txtAddress1", "txt_E_CSZ", "txtFedID", "txt_EE_SSN", "txt_EE_FName",
                             "txt_EE_LName", "txt_EE_Address", "txt_EE_CSZ"})
        screen->setBoxText(QString::fromLatin1(name), values.text(QString::fromLatin1(name)));
    screen->chkSSN->setChecked(true);
    typeInto(screen->txtBox1, QStringLiteral("01152014"), screen->txtBox2);
    typeInto(screen->txtBox2, QStringLiteral("06302015"), screen->txtBox3);
    typeInto(screen->txtBox3, QStringLiteral("12..5"), screen->txtBox6);
    typeInto(screen->txtBox6, QStringLiteral("007.5"), screen->txtBox7);
    // Odd input is tidied without a notice: "12..5" becomes 12.00, and "007.5" loses its zeros and
    // its point to become 75, not a rounded 7 or 8.
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(screen->txtBox3->text(), QStringLiteral("12.00"));
    EXPECT_EQ(screen->txtBox6->text(), QStringLiteral("75"));

    EXPECT_FALSE(screen->Verify3922());
    // Must hold before at(0), which needs at least one entry.
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please enter a valid date in Box 7 - XX/XX/XXXX."));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtBox7);
}

} // namespace
