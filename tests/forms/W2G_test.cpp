/*
 * Tests the W-2G at three depths: its rules on box texts alone, its saves against a data file, and
 * the live screen driven by keys, focus changes and clicks. The tests start from the complete
 * return of sample(), change some boxes, then look at the message, the stored columns or the
 * screen. Text changes on its way to the file: amounts lose their commas and apostrophes in names
 * become double quotes, which loading and printing turn back. On the screen, SetSSNW2G hands over
 * the winner's TIN before a save or a load, and the navigator's keys pick the return to load.
 */
#include <gtest/gtest.h>

#include "CopyByName.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

#include "BoxesW2G.h"
#include "EntryScreenHost.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "PrintContext.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "ReturnFixture.h"
#include "frmW2G.h"
#include "modW2G.h"

namespace {

// A complete W-2G on the screen: payer 5, winner 3 with an SSN, Keno won on a date with
// gross winnings, and a state line.
ReturnValues sample()
{
    ReturnValues values(BoxesW2G());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    // The texts are as the screen shows them, and some are chosen for what saving does to them:
    // the amount has a thousands comma, two names hold an apostrophe and the local name holds a
    // comma. Changing one of these also changes the stored values the record tests expect.
    const QList<QPair<QString, QString>> boxes{
        {"txtFullName", "Lucky's Casino"},   {"txtAddress", "1 Main St"},
        {"txtState_Zip", "Springfield, IL 62704"}, {"txtFed_ID", "12-3456789"},
        {"txtWinnerID", "234-56-7891"},      {"txtWinnerFirst", "Pat"},
        {"txtWinnerLast", "O'Brien"},        {"txtWinnerAddress", "9 Elm Rd"},
        {"txtWinnerState_Zip", "Peoria, IL 61602"},
        {"txtAmt", "1,250.00"},              {"txtDate", "03/15/2015"},
        {"cboWagerCode", "5 - Keno"},        {"txtFed_Tax", "300.00"},
        {"txtState", "IL"},                  {"txtStateID", "IL-1"},
        {"txtLocalName", "Town, County"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

// The three blocks are joined as payer, winner, amount, so the line breaks are split between them:
// the payer block ends with one, the winner block has none at its end and the amount line begins
// with one. When only the amount is missing, the message is a plain sentence without the dash.
const QString kWinnerLines = QStringLiteral(
    "- Winner identification number is required.\r\n- Winner name is required.\r\n"
    "- Winner address is required.\r\n- Winner city is required.\r\n- Winner State is required.\r\n"
    "- Winner ZIP is required.");
const QString kPayerLines = QStringLiteral(
    "- Payer name is required.\r\n- Payer address 1 is required.\r\n- Payer city is required.\r\n"
    "- Payer State is required.\r\n- Payer ZIP is required.\r\n- Payer phone is required.\r\n"
    "- Payer Federal identification number is required.\r\n");
const QString kAmountLine = QStringLiteral("\r\n- Please enter an amount in Box 1.");

// The check before saving in its order: message and the box the focus goes to (none:
// it stays).
TEST(VerifyW2G, StepsInOrderWithTheirMessageAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    // The boxes are copied into a QList held by the returned function, because the array behind an
    // initializer_list is gone by the time the loop calls it. Keeping bare char pointers is fine
    // here: they point to string literals.
    const auto set = [](std::initializer_list<std::pair<const char*, const char*>> boxes) {
        return Set([boxes = QList<std::pair<const char*, const char*>>(boxes)](ReturnValues& v) {
            for (const auto& [box, text] : boxes)
                v.setText(box, text);
        });
    };
    const QString date = QStringLiteral("Please enter a valid date in Box 2 - XX/XX/XXXX.");
    // The rows also show how the rules combine. The payer lines appear when both TINs are empty,
    // although the payer's name is filled in; an empty txtFed_ID alone passes. An amount of one
    // blank counts as none, and 5 in txtStateIncome is enough to drop the amount line. The date is
    // demanded for a Box 1 amount, but not for state winnings or a correction alone. State and
    // state number must be both filled or both empty.
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
        const char* focus;
    } cases[] = {
        {"complete", set({}), {}, ""},
        {"an SSN the SSA never issues", set({{"txtWinnerID", "000-12-3456"}}),
         QStringLiteral("Invalid SSN"), ""},
        {"nine characters are refused as an SSN first", set({{"txtWinnerID", "123-45-67"}}),
         QStringLiteral("Invalid SSN"), ""},
        {"a winner of 11 characters with no city line", set({{"txtWinnerState_Zip", ""}}), kWinnerLines, ""},
        {"no winner TIN, no amounts, no payer TIN",
         set({{"txtWinnerID", ""}, {"txtFed_ID", ""}, {"txtAmt", ""}}), kPayerLines + kWinnerLines + kAmountLine,
         ""},
        {"no winner TIN, state winnings count", set({{"txtWinnerID", ""}, {"txtAmt", ""}, {"txtStateIncome", "5"}}),
         kWinnerLines, ""},
        {"no amount", set({{"txtAmt", " "}}), QStringLiteral("Please enter an amount in Box 1."), ""},
        {"no payer TIN passes", set({{"txtFed_ID", ""}}), {}, ""},
        {"corrected alone needs no date", set({{"txtAmt", ""}, {"txtDate", ""}, {"txtCorrected", "X"}}), {}, ""},
        {"state winnings without a date", set({{"txtAmt", ""}, {"txtDate", ""}, {"txtStateIncome", "10"}}), {}, ""},
        {"Box 1 without a date", set({{"txtDate", ""}}), date, "txtDate"},
        {"a date that is none", set({{"txtDate", "13/45/2015"}}), date, "txtDate"},
        {"state without its number", set({{"txtStateID", ""}}),
         QStringLiteral("Please enter State and Payer's State No. in Box 13."), ""},
        {"number without its state", set({{"txtState", ""}}),
         QStringLiteral("Please enter State and Payer's State No. in Box 13."), ""},
        {"no Box 13 at all", set({{"txtState", ""}, {"txtStateID", ""}}), {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sample for each row keeps the change of one row out of the next.
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = VerifyW2G(values, prefixes);
        if (c.text.isEmpty()) {
            // The streamed text is evaluated only when the expectation fails, that is, when
            // failure holds a value, so the dereference never meets an empty optional.
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        ASSERT_TRUE(failure);
        // "Invalid SSN" is a marker used in this table, not the text shown. The wording is taken
        // from InvalidSSNMessage(), so it can change without touching the rows.
        if (c.text == u"Invalid SSN") {
            EXPECT_EQ(failure->message.text, InvalidSSNMessage().text);
            continue;
        }
        EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->message.title, QStringLiteral("W-2G"));
        EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
        // An empty box name means the focus stays where it is; among these rows only the two date
        // failures name a box, txtDate.
        EXPECT_EQ(failure->box, QString::fromLatin1(c.focus));
    }
}

TEST(FinishedW2G, AValidDateWithWinningsAboveZeroOrTheCorrectionFinish)
{
    // The value of the amount decides, not whether the box is filled: with the same valid date
    // "1,250.00" finishes the return and "0.00" does not. The last row has neither amount nor date
    // and is finished by the X in txtCorrected alone.
    const struct {
        const char* amount;
        const char* date;
        const char* corrected;
        bool finished;
    } cases[] = {
        {"1,250.00", "03/15/2015", "", true}, {"0.00", "03/15/2015", "", false}, {"1", "", "", false},
        {"5", "13/45/2015", "", false},       {"", "", "X", true},
    };
    for (const auto& c : cases) {
        ReturnValues values = sample();
        values.setText("txtAmt", c.amount);
        values.setText("txtDate", c.date);
        values.setText("txtCorrected", c.corrected);
        EXPECT_EQ(FinishedW2G(values), c.finished) << c.amount << "/" << c.date << "/" << c.corrected;
    }
}

TEST(WagerW2G, EachEntryStoresItsCodeAndItsWords)
{
    const QStringList entries = WagerEntries();
    ASSERT_EQ(entries.size(), 10);
    // The blank first entry lets the user choose no wager, and it puts "5 - Keno" at index 5,
    // which the screen test below selects by number.
    EXPECT_TRUE(entries.first().isEmpty());
    // The lottery entry has a hyphen inside its words, so a split at every hyphen would fail here:
    // "4 - State-conducted lottery" must give "4" and "State-conducted lottery". The blank entry
    // gives two empty texts.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "", ""},
        {"4 - State-conducted lottery", "4", "State-conducted lottery"},
        {"9 - Other winnings", "9", "Other winnings"},
        {"5 - Keno", "5", "Keno"},
    };
    for (const auto& [entry, code, words] : cases) {
        EXPECT_EQ(WagerCode(QString::fromLatin1(entry)), QString::fromLatin1(code)) << entry;
        EXPECT_EQ(WagerWords(QString::fromLatin1(entry)), QString::fromLatin1(words)) << entry;
    }
}

// Runs the saves without a screen, on the data file that ReturnDataFile prepares. Payer 5 and
// winner 3 are the pair under test; payer 6 is there to show that a save keeps to its own payer.
class RecordW2G : public ReturnDataFile {
protected:
    void SetUp() override
    {
        // The base must run first, since the updates below need its open data file. The two payers
        // get different TINs so that a value copied to the wrong payer's recipient can be told
        // apart.
        ReturnDataFile::SetUp();
        db.Execute(QStringLiteral("UPDATE COMPANY SET E_SSN = '111-22-3333' WHERE COMPANYID = 5"), {}, QString());
        db.Execute(QStringLiteral("UPDATE COMPANY SET E_SSN = '444-55-6666' WHERE COMPANYID = 6"), {}, QString());
    }
    QVariant column(const QString& name, const QString& idClient = QStringLiteral("1"))
    {
        // A column name cannot be bound as a parameter, so it is joined into the statement and
        // must be a plain column name from the test; only the return number is bound.
        return scalar(QStringLiteral("SELECT ") + name
                          + QStringLiteral(" FROM [W2G] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = ?"),
                      {idClient});
    }
    // The sample saved as the first return of winner 3, who is on file.
    void saveSample()
    {
        insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3},
                                             {QStringLiteral("SSN"), QStringLiteral("234-56-7891")}});
        ReturnValues values = sample();
        // An empty IdClient marks the return as not yet numbered. The save writes the number it
        // gives back into values, which is why the check below reads it from there; the tests that
        // update the return afterwards rely on it being 1, the IdClient of sample().
        values.IdClient.clear();
        ASSERT_TRUE(SaveNewEmpW2G(db, values, ContextW2G(5), false));
        ASSERT_EQ(values.IdClient, QStringLiteral("1"));
    }
};

TEST_F(RecordW2G, ANewReturnIsStoredInItsOwnColumnsAndFinished)
{
    // Another payer's recipient and a void mark of another payer's W-2G.
    insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 6}, {QStringLiteral("PersID"), 3},
                                         {QStringLiteral("COMP_ID"), QStringLiteral("45-6789012")}});
    // This row has the same winner key and return number as the one saved next and differs only in
    // the payer. It must not disturb the numbering of payer 5's return, yet its void mark is
    // expected to be emptied by that save.
    insertRow(QStringLiteral("W2G"), {{QStringLiteral("COMPFEDID"), 6}, {QStringLiteral("PERSID"), 3},
                                      {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                      {QStringLiteral("VOID"), QStringLiteral("X")}});
    saveSample();
    EXPECT_EQ(column("Box1"), QStringLiteral("1250.00"));
    EXPECT_EQ(column("Box2"), QStringLiteral("300.00"));
    // One choice in the wager box fills two columns: "5 - Keno" is split into the code in Box3 and
    // the words in WagerType.
    EXPECT_EQ(column("Box3"), QStringLiteral("5"));
    EXPECT_EQ(column("WagerType"), QStringLiteral("Keno"));
    EXPECT_EQ(column("Box4"), QStringLiteral("03/15/2015"));
    EXPECT_EQ(column("Box13a"), QStringLiteral("IL"));
    // The comma of "Town, County" is dropped on saving, and in the names below each apostrophe is
    // stored as a double quote.
    EXPECT_EQ(column("Box18"), QStringLiteral("Town County"));
    EXPECT_EQ(column("E_NAME"), QStringLiteral("Lucky\"s Casino"));
    EXPECT_EQ(column("EE_LNAME"), QStringLiteral("O\"Brien"));
    // Flags are stored as -1 for set and 0 for not set. The same save also sets the W2G flag on
    // the winner's Person row, which marks that this person has such a return.
    EXPECT_EQ(column("FINISHED").toLongLong(), -1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT W2G FROM Person WHERE COMPANYID = 5 AND PersID = 3")).toLongLong(), -1);
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    EXPECT_EQ(count(QStringLiteral("ControlID")), 0);
    // VOID is kept empty in every row; the payer's TIN reaches its own recipients only.
    EXPECT_EQ(count(QStringLiteral("W2G"), QStringLiteral("VOID <> ''")), 0);
    // The value comes from E_SSN of the COMPANY row, as set in SetUp, and not from the 12-3456789
    // in the txtFed_ID box.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COMP_ID FROM Person WHERE COMPANYID = 5")), QStringLiteral("111-22-3333"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COMP_ID FROM Person WHERE COMPANYID = 6")), QStringLiteral("45-6789012"));
}

// The next winner key counts the payer's own recipients only.
TEST_F(RecordW2G, TheNextWinnerKeyFollowsThePayersHighestRecipient)
{
    // With no recipient on file for payer 5 the keys start at 1. Once 41 is stored the next is 42;
    // counting payer 6's recipient 90 as well would give 91.
    EXPECT_EQ(NextPersIDW2G(db, 5), std::optional<QString>(QStringLiteral("1")));
    insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 41}});
    insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 6}, {QStringLiteral("PersID"), 90}});
    EXPECT_EQ(NextPersIDW2G(db, 5), std::optional<QString>(QStringLiteral("42")));
}

// A date won that is no date keeps the stored one and leaves the return unfinished; no
// wager empties both columns; an emptied date won removes the return.
TEST_F(RecordW2G, TheDateWonIsWrittenOnlyWhenValidAndItsAbsenceRemovesTheReturn)
{
    saveSample();
    // The sample carries IdClient 1, so this update reaches the row just saved. Its amount is
    // still 1,250.00, so the invalid date alone is what makes the return unfinished.
    ReturnValues values = sample();
    values.setText("txtDate", "13/45/2015");
    values.setText("cboWagerCode", "");
    ASSERT_TRUE(UpdateW2G(db, values, ContextW2G(5)));
    EXPECT_EQ(column("Box4"), QStringLiteral("03/15/2015"));
    EXPECT_EQ(column("FINISHED").toLongLong(), 0);
    EXPECT_EQ(column("PRINTED").toLongLong(), 0);
    EXPECT_EQ(column("Box3"), QString());
    EXPECT_EQ(column("WagerType"), QString());

    // An empty date is not treated like an invalid one: the row goes, even though the amount and
    // the other boxes are still filled.
    values.setText("txtDate", "");
    ASSERT_TRUE(UpdateW2G(db, values, ContextW2G(5)));
    EXPECT_EQ(count(QStringLiteral("W2G")), 0);
}

// A failed clearing of the winner's flag, on a save of the lone W-2G as not complete, is
// logged under the label the flag is set with.
TEST_F(RecordW2G, AFailedClearingOfTheWinnersFlagIsLoggedUnderItsLabel)
{
    saveSample();
    // The trigger lets every statement pass except an update of Person.W2G. It is created after
    // saveSample() because that save sets this flag and would fail as well.
    exec(QStringLiteral("CREATE TRIGGER locked BEFORE UPDATE OF W2G ON Person BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    ReturnValues values = sample();
    // The invalid date makes the winner's only W-2G unfinished, so the update has to clear the
    // flag and runs into the trigger.
    values.setText("txtDate", "13/45/2015");
    EXPECT_FALSE(UpdateW2G(db, values, ContextW2G(5)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CalledFrom FROM SQLErrors ORDER BY Entry DESC LIMIT 1")).toString(),
              QStringLiteral("Set W2G Switch"));
}

TEST_F(RecordW2G, AnEmptyPayerNameOrWinnerTinStoresNothing)
{
    saveSample();
    for (const char* box : {"txtFullName", "txtWinnerID"}) {
        ReturnValues values = sample();
        values.setText(box, "");
        // The changed amount makes a partial write visible: if the refused update had touched the
        // row, Box1 would read 9.00 instead of 1250.00.
        values.setText("txtAmt", "9.00");
        EXPECT_FALSE(UpdateW2G(db, values, ContextW2G(5))) << box;
        EXPECT_EQ(column("Box1"), QStringLiteral("1250.00")) << box;
    }
}

// The payer's and winner's copies: its own list of tables and columns.
TEST_F(RecordW2G, CopiesReachTheFormsItsSaveNames)
{
    const QVariantMap p{{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 3}};
    // Each call copies the key columns of payer 5 and winner 3 and adds its own, so the rows match
    // the return being saved and p itself stays unchanged.
    auto with = [&p](std::initializer_list<std::pair<const char*, const char*>> columns) {
        QVariantMap row = p;
        for (const auto& [column, value] : columns)
            row.insert(QString::fromLatin1(column), QString::fromLatin1(value));
        return row;
    };
    // The rows must exist before saveSample(), since the copying happens during that save. Each
    // old text tests one column: it either must be overwritten or must survive, and the last two
    // tables must not be touched at all.
    insertRow(QStringLiteral("1099G"), with({{"P_NAME2", "Keep"}, {"R_NAME2", "Keep too"}, {"ID_CLIENT", "1"}}));
    insertRow(QStringLiteral("1099MISC"), with({{"P_NAME2", "Old"}, {"R_SUFFIX", "Jr"}, {"ID_CLIENT", "1"}}));
    insertRow(QStringLiteral("W2"), with({{"EE_ADDR1", "Old street"}, {"EMP_CITY", "Old"}, {"ID_CLIENT", "1"}}));
    insertRow(QStringLiteral("1099R"), with({{"ID_CLIENT", "1"}}));
    insertRow(QStringLiteral("3921"), with({{"P_NAME", "Untouched"}, {"ID_CLIENT", "1"}}));
    insertRow(QStringLiteral("W2C"), with({{"E_NAME", "Untouched"}, {"ID_CLIENT", "1"}}));
    saveSample();

    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, P_NAME2, R_LNAME, R_NAME2 FROM [1099G]")),
              (QList<QVariantList>{{QStringLiteral("Lucky\"s Casino"), QStringLiteral("Keep"),
                                    QStringLiteral("O\"Brien"), QStringLiteral("Keep too")}}));
    // The same column is treated differently by table: P_NAME2 is emptied here but kept in 1099G
    // above. The suffix stays, as the W-2G save does not copy one.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME2, R_SUFFIX FROM [1099MISC]")),
              (QList<QVariantList>{{QString(), QStringLiteral("Jr")}}));
    // EMP_CITY receives the whole city line "Peoria, IL 61602", not the city alone, while the
    // street in EE_ADDR1 keeps its old value.
    EXPECT_EQ(rows(QStringLiteral("SELECT EE_SSN, EE_LNAME, EMP_CITY, EE_ADDR1 FROM [W2]")),
              (QList<QVariantList>{{QStringLiteral("234-56-7891"), QStringLiteral("O\"Brien"),
                                    QStringLiteral("Peoria, IL 61602"), QStringLiteral("Old street")}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_ADDR1 FROM [1099R]")), QStringLiteral("9 Elm Rd"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME FROM [3921]")), QStringLiteral("Untouched"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT E_NAME FROM [W2C]")), QStringLiteral("Untouched"));
}

TEST_F(RecordW2G, PrintCopiesShowApostrophesAndTotalTheWinnings)
{
    const PrintForm* form = PrintForms::byKey(QStringLiteral("W2G"));
    ASSERT_TRUE(form);
    // These columns hold names and addresses in which an apostrophe is stored as a double quote;
    // being listed here is what has them turned back for the printed copy. The comparison ignores
    // case.
    for (const char* column : {"E_NAME", "EE_LNAME", "EE_ADDR1", "EE_CSZ"})
        EXPECT_TRUE(form->allQuotedColumns().contains(QString::fromLatin1(column), Qt::CaseInsensitive)) << column;
    // Both content and order of the list are compared. Box3 and Box4 are left out because they
    // hold the wager code and the date won, which cannot be added up.
    EXPECT_EQ(form->totalAmounts, (QStringList{"Box1", "Box2", "Box7", "Box14", "Box15", "Box16", "Box17"}));
}

// Opens the real screen for payer 5 and keeps it active, so that focus changes run the checks tied
// to entering and leaving a box. The prompter records the messages in its shown list instead of
// waiting for a user.
class FrmW2GScreen : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        // The payer is set before the navigator is attached, so the screen finds it from the
        // start.
        navigator.state.formKey = QStringLiteral("W2G");
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        screen = std::make_unique<frmW2G>(db, prompter);
        screen->AttachNavigator(&navigator);
        // Both flags are global and outlive a test. Without the reset, a save made by an earlier
        // test could pass for one made by this test.
        gNewFormSaved = false;
        gFormUpdateDone = false;
        screen->show();
        QApplication::setActiveWindow(screen.get());
        // Focus events reach the boxes only in an active window. A fatal failure here keeps the
        // test body from running, where the leave checks would otherwise seem to do nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    void TearDown() override
    {
        // The screen was built on db and prompter, so it is destroyed before the base tears the
        // data file down.
        screen.reset();
        ReturnDataFile::TearDown();
    }
    // Acts like a user who tabs into target, types and tabs on to next. Selecting all makes the
    // keys replace the old text; with empty keys nothing is typed and the box is only entered and
    // left. The zero waits let pending events run, so the leave checks are done when the method
    // returns.
    void typeInto(QLineEdit* target, const QString& keys, QWidget* next)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    // The sample's payer, winner, gross winnings and date won on the screen, payer 5's.
    void showSample(const ReturnValues& values)
    {
        for (const char* name : {"txtFullName", "txtAddress", "txtState_Zip", "txtFed_ID", "txtWinnerID",
                                 "txtWinnerFirst", "txtWinnerLast", "txtWinnerAddress", "txtWinnerState_Zip", "txtAmt",
                                 "txtDate"})
            screen->setBoxText(QString::fromLatin1(name), values.text(QString::fromLatin1(name)));
        screen->txtCompanyID->setText(QStringLiteral("5"));
    }

    // Declared before the screen, which holds a pointer to it: members are destroyed in reverse
    // order, so the navigator lasts longer.
    StillNavigator navigator;
    std::unique_ptr<frmW2G> screen;
};

// A data file made before the wager words were kept gains their column in the return
// and print tables when the screen opens, with the empty text as its default; a file that
// has it is left as it is.
TEST_F(FrmW2GScreen, AnOlderFileGainsTheWagerWordsColumnWhenTheScreenOpens)
{
    // The screen from SetUp has already done its work on the tables, so it is dropped before they
    // are rebuilt in the older shape.
    screen.reset();
    // The tables as such a file holds them: every column but the wager words.
    for (const QString& table : {QStringLiteral("W2G"), QStringLiteral("PrintW2G")}) {
        QStringList columns = TableColumnNames(db, table);
        columns.removeAll(QStringLiteral("WagerType"));
        const QString kept = columns.join(QStringLiteral(", "));
        // CREATE TABLE AS copies names and rows but no column defaults. The default found below
        // can therefore come only from the screen adding the column.
        exec(QStringLiteral("CREATE TABLE Older AS SELECT ") + kept + QStringLiteral(" FROM ") + table);
        exec(QStringLiteral("DROP TABLE ") + table);
        exec(QStringLiteral("ALTER TABLE Older RENAME TO ") + table);
    }
    screen = std::make_unique<frmW2G>(db, prompter);
    for (const char* table : {"W2G", "PrintW2G"}) {
        SCOPED_TRACE(table);
        exec(QStringLiteral("INSERT INTO ") + QLatin1String(table) + QStringLiteral(" (COMPFEDID, PERSID) VALUES (5, 77)"));
        // quote() tells an empty text from a missing value: it returns '' for the first and NULL
        // for the second. The insert above names no WagerType, so the column's default is what is
        // read.
        EXPECT_EQ(scalar(QStringLiteral("SELECT quote(WagerType) FROM ") + QLatin1String(table)
                         + QStringLiteral(" WHERE PERSID = 77")).toString(),
                  QStringLiteral("''"));
    }
    // A second opening finds the column in place and must neither add it again nor show an error.
    screen = std::make_unique<frmW2G>(db, prompter);
    EXPECT_EQ(TableColumnNames(db, QStringLiteral("W2G")).count(QStringLiteral("WagerType")), 1);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// Leaving the date won: the year bounds, and a text that is no date refused only while
// Box 1 holds gross winnings; nothing without a payer on the navigator.
TEST_F(FrmW2GScreen, LeavingTheDateWonShowsItsMessages)
{
    const QString invalid = QStringLiteral("Please enter a valid date in Box 2 - XX/XX/XXXX.");
    // The year bounds hold whether or not Box 1 is filled: 12/31/1914 is refused and 01/01/1915
    // accepted, both with an empty amount. 13/45/2015 is refused only in the row with 5.00 and a
    // payer. The upper bound gives a notice, the other refusals an error.
    const struct {
        bool payer;
        const char* amount;
        const char* text;
        QString message;
        MsgIcon icon;
    } cases[] = {
        {true, "", "12/31/2016", QStringLiteral("The year cannot be greater than current year."), MsgIcon::Information},
        {true, "", "12/31/1914", invalid, MsgIcon::Critical},
        {true, "", "01/01/1915", {}, MsgIcon::None},
        {true, "", "13/45/2015", {}, MsgIcon::None},
        {true, "5.00", "13/45/2015", invalid, MsgIcon::Critical},
        {false, "5.00", "13/45/2015", {}, MsgIcon::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        prompter.shown.clear();
        navigator.state.payerKey = c.payer ? std::optional<qint64>(5) : std::nullopt;
        screen->txtAmt->setText(QString::fromLatin1(c.amount));
        screen->txtDate->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        // The text is set while the box has the focus, so that moving on to txtTransaction is the
        // step that tests it.
        screen->txtDate->setText(QString::fromLatin1(c.text));
        screen->txtTransaction->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.shown.isEmpty());
        } else {
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_EQ(prompter.shown.at(0).text, c.message);
            EXPECT_EQ(prompter.shown.at(0).icon, c.icon);
            EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("W-2G"));
            // After a message the focus is back in the date box, although it had been moved to the
            // next one.
            EXPECT_EQ(QApplication::focusWidget(), screen->txtDate);
        }
        screen->txtDate->clear();
    }
}

// What a new user does: picks "5 - Keno", types a date won and gross winnings, saves;
// the winner is listed; the return comes back as shown; deleting it empties the boxes
// and the save removes the return.
TEST_F(FrmW2GScreen, AKenoWinIsSavedListedLoadedAndDeleted)
{
    EXPECT_EQ(screen->windowTitle(),
              QStringLiteral("Tax Form W-2G --- This software does not support E-File for this form type."));
    ASSERT_TRUE(screen->cboWagerCode);
    EXPECT_EQ(screen->cboWagerCode->count(), 10);
    const ReturnValues values = sample();
    for (const char* name : {"txtFullName", "txtAddress", "txtState_Zip", "txtFed_ID", "txtWinnerID",
                             "txtWinnerFirst", "txtWinnerLast", "txtWinnerAddress", "txtWinnerState_Zip"})
        screen->setBoxText(QString::fromLatin1(name), values.text(QString::fromLatin1(name)));
    screen->txtCompanyID->setText(QStringLiteral("5"));

    screen->cboWagerCode->setFocus(Qt::TabFocusReason);
    screen->cboWagerCode->setCurrentIndex(5);
    QTest::qWait(0);
    // Qt sends activated only when a user picks an entry, not on setCurrentIndex, so the test
    // sends it itself. The screen then copies the choice to txtTYPE.
    screen->cboWagerCode->activated(5);
    EXPECT_EQ(screen->txtTYPE->text(), QStringLiteral("5 - Keno"));
    // The date is typed without slashes and the amount without comma or decimals; the finished
    // forms checked below are there once the boxes have been left.
    typeInto(screen->txtDate, QStringLiteral("03152015"), screen->txtAmt);
    typeInto(screen->txtAmt, QStringLiteral("1250"), screen->txtFed_Tax);
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(screen->txtDate->text(), QStringLiteral("03/15/2015"));
    EXPECT_EQ(screen->txtAmt->text(), QStringLiteral("1,250.00"));
    EXPECT_TRUE(screen->bChange());

    ASSERT_TRUE(screen->VerifyW2G());
    screen->SetSSNW2G(screen->txtWinnerID->text());
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New W-2G form added."));
    EXPECT_EQ(rows(QStringLiteral("SELECT Box3, WagerType, FINISHED FROM [W2G]")),
              (QList<QVariantList>{{QStringLiteral("5"), QStringLiteral("Keno"), -1}}));
    // The test put no Person row in, so the save must have added the winner, with the W2G flag
    // already set.
    EXPECT_EQ(count(QStringLiteral("Person"), QStringLiteral("COMPANYID = 5 AND W2G <> 0")), 1);

    // Emptying the screen first makes sure that what is seen after the load was read from the file
    // and not left over from typing. The new winner and the new return are both the first of their
    // kind, hence the keys 1 and 1.
    screen->ClearW2G();
    EXPECT_EQ(screen->cboWagerCode->currentText(), QString());
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSNW2G(values.text(QStringLiteral("txtWinnerID")));
    screen->SetLineObjW2G();
    screen->DisplayDate();
    EXPECT_EQ(screen->cboWagerCode->currentText(), QStringLiteral("5 - Keno"));
    EXPECT_EQ(screen->txtTYPE->text(), QStringLiteral("5 - Keno"));
    EXPECT_EQ(screen->txtDate->text(), QStringLiteral("03/15/2015"));
    EXPECT_EQ(screen->txtAmt->text(), QStringLiteral("1,250.00"));
    // Loading fills the boxes too, but must not count as an edit by the user.
    EXPECT_FALSE(screen->bChange());
    // A stored date won that reads as no date is not shown.
    exec(QStringLiteral("UPDATE W2G SET Box4 = 'soon'"));
    screen->SetLineObjW2G();
    screen->DisplayDate();
    EXPECT_EQ(screen->txtDate->text(), QString());
    EXPECT_FALSE(screen->bChange());
    // A valid date is put back so that the delete below starts from a loaded return with its date
    // showing.
    exec(QStringLiteral("UPDATE W2G SET Box4 = '03/15/2015'"));
    screen->SetLineObjW2G();
    screen->DisplayDate();

    // The navigator's Delete: the return's boxes emptied, then the save.
    screen->Clear2G();
    EXPECT_TRUE(screen->txtDate->text().isEmpty());
    EXPECT_EQ(screen->txtFullName->text(), values.text(QStringLiteral("txtFullName")));
    EXPECT_TRUE(screen->UpdateW2G());
    EXPECT_EQ(count(QStringLiteral("W2G")), 0);
}

// The boxes the W-2G keeps as typed: an apostrophe typed into one is stored, shown after
// a reload and printed as it was typed; the names beside them keep the stored form.
TEST_F(FrmW2GScreen, TheBoxesKeptAsTypedStoreShowAndPrintAnApostrophe)
{
    const ReturnValues values = sample();
    showSample(values);
    typeInto(screen->txtTransaction, QStringLiteral("BOB'S 12"), screen->txtRace);
    const QList<std::pair<const char*, const char*>> typed = {
        {"txtRace", "A'1"},   {"txtCashier", "O'K"},     {"txtWindow", "W'1"},   {"txtFirstID", "ID'1"},
        {"txtSecondID", "ID'2"}, {"txtState", "IL"},    {"txtStateID", "IL'7"}, {"txtPhone", "(217) 555'0100"},
        {"txtMI", "'"}};
    for (const auto& [box, text] : typed)
        screen->setBoxText(QString::fromLatin1(box), QString::fromLatin1(text));
    screen->setBoxText(QStringLiteral("txtStateTax"), QStringLiteral("10.00"));   // the state line prints
    ASSERT_EQ(screen->txtTransaction->text(), QStringLiteral("BOB'S 12"));
    screen->SetSSNW2G(screen->txtWinnerID->text());
    screen->SaveNewEmp();
    ASSERT_TRUE(gFormUpdateDone) << shown().join(u'|').toStdString();

    const QString columns = QStringLiteral("Box5, Box6, Box8, Box10, Box11, Box12, Box13a, Box13b, E_PHONE, EE_MNAME, "
                                           "E_NAME, EE_LNAME");
    // The values stand in the order of the column list above, which puts E_NAME at index 10 and
    // EE_LNAME at index 11; the printed values below are changed by these positions. Only those
    // two are stored with a double quote.
    const QVariantList stored = {"BOB'S 12", "A'1", "O'K", "W'1", "ID'1", "ID'2", "IL", "IL'7", "(217) 555'0100", "'",
                                 "Lucky\"s Casino", "O\"Brien"};
    EXPECT_EQ(rows(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM [W2G]")), QList<QVariantList>{stored});

    screen->ClearW2G();
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSNW2G(values.text(QStringLiteral("txtWinnerID")));
    screen->SetLineObjW2G();
    EXPECT_EQ(screen->txtTransaction->text(), QStringLiteral("BOB'S 12"));
    for (const auto& [box, text] : typed)
        EXPECT_EQ(screen->boxText(QString::fromLatin1(box)), QString::fromLatin1(text)) << box;
    // The name is stored as Lucky"s Casino, so loading must turn the double quote back into an
    // apostrophe.
    EXPECT_EQ(screen->txtFullName->text(), QStringLiteral("Lucky's Casino"));

    PrintContext context;
    context.formKey = QStringLiteral("W2G");
    context.payerKey = 5;
    context.returns = {{1, QStringLiteral("1")}};
    ASSERT_TRUE(PrintStaging(db).stageReturns(context));
    // The print table should equal the stored row except for the two names, which are printed with
    // their apostrophes again.
    QVariantList printed = stored;
    printed[10] = QStringLiteral("Lucky's Casino");
    printed[11] = QStringLiteral("O'Brien");
    EXPECT_EQ(rows(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM PrintW2G")), QList<QVariantList>{printed});
}

// No clear empties the payer's key or the record number, or hides the saved notice; the
// winner's key goes with the winner (ClearW2GEmp) and stays with the whole screen's clear
// (ClearW2G) and the return's (Clear2G).
TEST_F(FrmW2GScreen, TheClearsKeepThePayersKeyAndTheSavedNotice)
{
    const ReturnValues values = sample();
    showSample(values);
    screen->SetSSNW2G(screen->txtWinnerID->text());
    screen->SaveNewEmp();
    ASSERT_TRUE(gFormUpdateDone) << shown().join(u'|').toStdString();
    ASSERT_TRUE(screen->lblRecordUpdated->isVisible());
    const QString notice = screen->lblRecordUpdated->text();

    // The clears are called through member pointers so that all three go through the same checks.
    // The two flags hold the only differences expected between them.
    const struct {
        const char* clear;
        void (frmW2G::*member)();
        bool winnerKeyKept;
        bool payerNameKept;
    } cases[] = {
        {"ClearW2G", &frmW2G::ClearW2G, true, false},
        {"ClearW2GEmp", &frmW2G::ClearW2GEmp, false, true},
        {"Clear2G", &frmW2G::Clear2G, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clear);
        // An earlier row empties some of these boxes: ClearW2G the payer's name, ClearW2GEmp the
        // winner's key. Without refilling, the Clear2G row would find them empty and fail.
        screen->txtFullName->setText(values.text(QStringLiteral("txtFullName")));
        screen->txtCompanyID->setText(QStringLiteral("5"));
        screen->txtPersID->setText(QStringLiteral("1"));
        screen->lblIDClient->setText(QStringLiteral("1"));
        (screen.get()->*c.member)();
        EXPECT_TRUE(screen->txtAmt->text().isEmpty());
        EXPECT_EQ(screen->txtCompanyID->text(), QStringLiteral("5"));
        EXPECT_EQ(screen->lblIDClient->text(), QStringLiteral("1"));
        EXPECT_EQ(screen->txtPersID->text(), c.winnerKeyKept ? QStringLiteral("1") : QString());
        EXPECT_EQ(screen->txtFullName->text().isEmpty(), !c.payerNameKept);
        EXPECT_TRUE(screen->lblRecordUpdated->isVisible());
        EXPECT_EQ(screen->lblRecordUpdated->text(), notice);
    }
}

// Box 13: leaving a state code puts the payer's state ID number for it into the ID part,
// replacing what was there; a code the payer has no number for leaves the ID part as it
// is. SetStateID looks up the winner's state, or the payer's.
TEST_F(FrmW2GScreen, Box13TakesThePayersStateIdNumber)
{
    // The numbers are filed under the payer's TIN and the state, so txtFed_ID has to hold the same
    // 12-3456789 before a state is looked up.
    insertRow(QStringLiteral("StateID"), {{"Comp_ID", "12-3456789"}, {"State", "IL"}, {"StateID", "IL-555"}});
    insertRow(QStringLiteral("StateID"), {{"Comp_ID", "12-3456789"}, {"State", "WI"}, {"StateID", "WI-7"}});
    screen->txtFed_ID->setText(QStringLiteral("12-3456789"));
    screen->txtFullName->setText(QStringLiteral("Lucky's Casino"));
    screen->txtStateID->setText(QStringLiteral("OLD"));
    // No number is on file for IA, so OLD must survive, though the code itself is put in capitals.
    // Typing il next finds IL-555 and replaces OLD.
    typeInto(screen->txtState, QStringLiteral("ia"), screen->txtStateIncome);
    EXPECT_EQ(screen->txtState->text(), QStringLiteral("IA"));
    EXPECT_EQ(screen->txtStateID->text(), QStringLiteral("OLD"));
    typeInto(screen->txtState, QStringLiteral("il"), screen->txtStateIncome);
    EXPECT_EQ(screen->txtStateID->text(), QStringLiteral("IL-555"));
    EXPECT_TRUE(prompter.shown.isEmpty());

    // Leaving the number keeps it as typed, blanks and all.
    typeInto(screen->txtStateID, QStringLiteral(" IL-9 "), screen->txtStateIncome);
    EXPECT_EQ(screen->txtStateID->text(), QStringLiteral(" IL-9 "));

    // With txtEE_State still empty, the payer's WI is used and WI-7 replaces the typed number.
    // Once the winner's state is IL it goes before the payer's WI, which is still in its box.
    screen->txtSt->setText(QStringLiteral("WI"));
    screen->SetStateID();
    EXPECT_EQ(screen->txtState->text(), QStringLiteral("WI"));
    EXPECT_EQ(screen->txtStateID->text(), QStringLiteral("WI-7"));
    screen->txtEE_State->setText(QStringLiteral("IL"));
    screen->SetStateID();
    EXPECT_EQ(screen->txtState->text(), QStringLiteral("IL"));
    EXPECT_EQ(screen->txtStateID->text(), QStringLiteral("IL-555"));
}

// Leaving box 9 tells only an invalid SSN of 11 characters; an EIN is not tested there.
// The payer's boxes open the payer screen only while the payer's TIN box holds one.
TEST_F(FrmW2GScreen, Box9TestsAnSsnAndThePayerBoxesNeedThePayersTin)
{
    // Stands in for the program around the screen and only counts how often the payer editor is
    // asked for.
    struct PayerHost : EntryScreenHost {
        void openPayerEditor(QWidget*, const QString&) override { ++opened; }
        int opened = 0;
    } host;
    screen->setHost(&host);
    // These TINs have 10 and 9 characters, so neither is taken for an SSN with dashes. 666-12-3456
    // has 11 and is refused because no SSN begins with 666.
    for (const char* tin : {"98-7654321", "987654321"}) {
        screen->txtWinnerID->setText(QString::fromLatin1(tin));
        typeInto(screen->txtWinnerID, QString(), screen->txtAmt);
        EXPECT_TRUE(prompter.shown.isEmpty()) << tin;
    }
    screen->txtWinnerID->setText(QStringLiteral("666-12-3456"));
    typeInto(screen->txtWinnerID, QString(), screen->txtAmt);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown.at(0).text.startsWith(QStringLiteral("Please enter a valid SSN.")));

    screen->txtFullName->setText(QStringLiteral("Lucky's Casino"));
    QTest::mouseClick(screen->txtFullName, Qt::LeftButton);
    EXPECT_EQ(host.opened, 0);
    screen->txtFed_ID->setText(QStringLiteral("12-3456789"));
    QTest::mouseClick(screen->txtFullName, Qt::LeftButton);
    EXPECT_EQ(host.opened, 1);
    // The editor still opens with the payer's name empty and from another payer box, so the TIN
    // box alone decides.
    screen->txtFullName->clear();
    QTest::mouseClick(screen->txtAddress, Qt::LeftButton);
    EXPECT_EQ(host.opened, 2);
    // The host is a local object that ends with this test, while the screen lives on until
    // TearDown, so the screen must let go of it here.
    screen->setHost(nullptr);
}

} // namespace
