/*
 * Tests the 1099-CAP return at three levels: the check functions on values held in memory, the
 * stored and printed rows in a test database, and the entry screen driven by keys and focus
 * changes. The first two levels start from sample(), a return that passes the check and counts as
 * finished, and change a few of its boxes, so a failure points at the changed box. Database tests
 * save first and then read single columns back through the Record1099CAP helpers. Screen tests
 * read the messages collected in prompter and the global gFormUpdateDone. The message constants
 * are shared, so a list expected from the check function is also the one expected from the screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

#include "Boxes1099CAP.h"
#include "EntryScreenFixture.h"
#include "PrintStaging.h"
#include "frm1099CAP.h"
#include "mod1099CAP.h"

namespace {

// A complete 1099-CAP on the screen: corporation 5, shareholder 3 with an SSN, a date,
// an aggregate amount and a description.
ReturnValues sample()
{
    // CurrentTin repeats the text put into txt_EE_SSN below. A test that makes a return for
    // another shareholder has to change both, as the copies test does for shareholder 4.
    ReturnValues values(Boxes1099CAP());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    // Texts are in screen form, and the storing tests depend on that: "1,500.00" is expected back
    // as "1500.00", "A,B" as "AB", and the apostrophes of O'Brien and Pat's as double quotes.
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme Supply"},        {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", "234-56-7891"},      {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},        {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtAcct", "S-1"},
        {"txtDate", "06/30/2015"},          {"txtAggregate", "1,500.00"},
        {"txtShares", "100"},               {"txtClasses", "A,B"},
        {"txtDesc1", "Pat's shares"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kTitle = QStringLiteral("1099-CAP");
const QString kBox2 = QStringLiteral("Please enter an amount in Box 2.");
const QString kValidDate = QStringLiteral("Please enter a valid date in Box 1.");
// This list ends with a line break and kShareholder does not, so the two can be joined directly,
// while a line added after kShareholder needs its own "\r\n- " in front.
const QString kCorporation = QStringLiteral(
    "- Corporation name is required.\r\n- Corporation address 1 is required.\r\n- Corporation city is required.\r\n"
    "- Corporation State is required.\r\n- Corporation ZIP is required.\r\n- Corporation phone is required.\r\n"
    "- Corporation Federal identification number is required.\r\n");
const QString kShareholder = QStringLiteral(
    "- Shareholder identification number is required.\r\n- Shareholder name is required.\r\n"
    "- Shareholder address is required.\r\n- Shareholder city is required.\r\n- Shareholder State is required.\r\n"
    "- Shareholder ZIP is required.");

// The eight steps of the check before saving: message, title, icon and the box the focus
// goes to (none: it stays where it is).
TEST(Verify1099CAP, StepsInOrderWithTheirMessageIconAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    // The rows show which problem wins. A missing date is reported as Information with the focus
    // on txtDate, while an incomplete shareholder or an amount of blanks is Critical and moves no
    // focus. "12-3456789" is a well-formed EIN, yet it draws the whole shareholder list because
    // sample() sets TinIsSsn.
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
        QString title;
        MsgIcon icon;
        const char* focus;
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}, {}, MsgIcon::None, ""},
        {"APPLIED FOR is tested as an SSN", [](ReturnValues& v) { v.setText("txt_EE_SSN", "APPLIED FOR"); },
         QStringLiteral("Please enter a valid SSN."), QStringLiteral("Invalid SSN"), MsgIcon::Critical, ""},
        {"last name only", [](ReturnValues& v) { v.setText("txt_EE_FName", ""); }, kShareholder, kTitle,
         MsgIcon::Critical, ""},
        {"an EIN while the SSN kind is ticked",
         [](ReturnValues& v) { v.setText("txt_EE_SSN", "12-3456789"); }, kShareholder, kTitle, MsgIcon::Critical, ""},
        {"no corporation, no amount, incomplete shareholder",
         [](ReturnValues& v) {
             // An empty txtPayer is let through when the shareholder is complete, as the next case
             // shows. Here txt_EE_CSZ is empty as well, so the corporation list leads the message,
             // the shareholder list follows, and the missing amount becomes the last line.
             v.setText("txtPayer", "");
             v.setText("txtAggregate", "");
             v.setText("txt_EE_CSZ", "");
         },
         kCorporation + kShareholder + QStringLiteral("\r\n- ") + kBox2, kTitle, MsgIcon::Critical, ""},
        {"no corporation name beside a complete shareholder", [](ReturnValues& v) { v.setText("txtPayer", ""); }, {},
         {}, MsgIcon::None, ""},
        {"box 2 of blanks", [](ReturnValues& v) { v.setText("txtAggregate", "  "); }, kBox2, kTitle,
         MsgIcon::Critical, ""},
        {"no date", [](ReturnValues& v) { v.setText("txtDate", ""); }, kValidDate, kTitle, MsgIcon::Information,
         "txtDate"},
        {"corrected with a date and no box 2",
         [](ReturnValues& v) {
             // The date from sample() stays, so the amount is the one thing missing. On a
             // corrected return this is an Information message that sends the focus to
             // txtAggregate, unlike the Critical one for blanks in box 2.
             v.setText("txtCorrected", "X");
             v.setText("txtAggregate", "");
         },
         kBox2, kTitle, MsgIcon::Information, "txtAggregate"},
        {"void without date or amount",
         [](ReturnValues& v) {
             // Void lifts the demand for a date and an amount. It does not lift the test of a date
             // that is there: the next case fails on "13/45/2015", which has no such month or day.
             v.setText("txtVoid", "X");
             v.setText("txtDate", "");
             v.setText("txtAggregate", "");
         },
         {}, {}, MsgIcon::None, ""},
        {"void with a non-date",
         [](ReturnValues& v) {
             v.setText("txtVoid", "X");
             v.setText("txtDate", "13/45/2015");
         },
         kValidDate, kTitle, MsgIcon::Information, "txtDate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh return, so changes do not add up from one row to the next.
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify1099CAP(values, prefixes);
        if (c.text.isEmpty()) {
            // The streamed text is evaluated only when the expectation fails, which is when
            // failure holds a value, so an empty optional is not dereferenced here. The continue
            // keeps it from the lines below.
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        // ASSERT leaves the whole test when there is no failure to look at, because the following
        // lines read through the optional.
        ASSERT_TRUE(failure);
        // Under this title just the start of the text is compared, so the message may go on after
        // its first sentence.
        if (c.title == u"Invalid SSN")
            EXPECT_TRUE(failure->message.text.startsWith(c.text));
        else
            EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->message.title, c.title);
        EXPECT_EQ(failure->message.icon, c.icon);
        EXPECT_EQ(failure->box, QString::fromLatin1(c.focus));
    }
}

TEST(Finished1099CAP, AValidDateWithAnAmountAboveZeroOrTheCorrection)
{
    // Date and amount must both hold: 02/30/2015 is no calendar date, so its 10.00 does not finish
    // the return, and neither does 0.00 beside a good date. The last row has both boxes empty and
    // is finished by the correction mark alone.
    const struct {
        const char* date;
        const char* aggregate;
        const char* corrected;
        bool finished;
    } cases[] = {
        {"06/30/2015", "1,500.00", "", true}, {"06/30/2015", "0.00", "", false}, {"06/30/2015", "", "", false},
        {"", "1,500.00", "", false},          {"02/30/2015", "10.00", "", false}, {"", "", "X", true},
    };
    for (const auto& c : cases) {
        ReturnValues values = sample();
        values.setText("txtDate", c.date);
        values.setText("txtAggregate", c.aggregate);
        values.setText("txtCorrected", c.corrected);
        EXPECT_EQ(Finished1099CAP(values), c.finished) << c.date << "/" << c.aggregate << "/" << c.corrected;
    }
}

class Record1099CAP : public ReturnDataFile {
protected:
    QVariant column(const QString& name, const QString& idClient = QStringLiteral("1"))
    {
        // A column name cannot be bound as a parameter, so it is joined into the statement and
        // should be a literal from a test. The client number is bound. Company 5 and person 3
        // match the keys set in sample().
        return scalar(QStringLiteral("SELECT ") + name
                          + QStringLiteral(" FROM [1099CAP] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = ?"),
                      {idClient});
    }
    QVariant personFlag()
    {
        // The Person table has a column named like the return's table. It is expected to follow
        // FINISHED: -1 for a finished return and 0 for an unfinished one. The brackets are needed
        // because the name begins with a digit.
        return scalar(QStringLiteral("SELECT [1099CAP] FROM Person WHERE COMPANYID = 5 AND PersID = 3"));
    }
    // The sample saved as the first return of shareholder 3, who is on file.
    void saveSample(ReturnValues values = sample())
    {
        // The person row goes in before the save, since personFlag() later reads the mark from
        // that row.
        insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3},
                                             {QStringLiteral("SSN"), QStringLiteral("234-56-7891")}});
        // With the client number emptied, the "1" expected after the save must have been written
        // back by SaveNew1099CAP. The argument is a copy, so the caller's return keeps its own
        // number, which is "1" from sample() as well.
        values.IdClient.clear();
        ASSERT_TRUE(SaveNew1099CAP(db, values, Context1099CAP(5), false));
        ASSERT_EQ(values.IdClient, QStringLiteral("1"));
    }
};

TEST_F(Record1099CAP, ANewReturnIsStoredFinishedWithItsBoxesInStoredForm)
{
    saveSample();
    EXPECT_EQ(column("BOX1"), QStringLiteral("06/30/2015"));
    EXPECT_EQ(column("BOX2"), QStringLiteral("1500.00"));
    EXPECT_EQ(column("BOX3"), QStringLiteral("100"));
    EXPECT_EQ(column("BOX4"), QStringLiteral("AB"));   // stored as amounts are: no commas
    EXPECT_EQ(column("DESC1"), QStringLiteral("Pat\"s shares"));
    EXPECT_EQ(column("R_LNAME"), QStringLiteral("O\"Brien"));
    // The second name line the screen does not show is stored as the empty text.
    EXPECT_EQ(count(QStringLiteral("1099CAP"), QStringLiteral("R_NAME2 = ''")), 1);
    // The sample has a valid date and 1,500.00, which meets the rule of Finished1099CAP, so the
    // return and the person are both marked -1.
    EXPECT_EQ(column("FINISHED").toLongLong(), -1);
    EXPECT_EQ(personFlag().toLongLong(), -1);
    // Saving this form adds no e-file log row, but the account number in txtAcct does leave one
    // ControlID row.
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("TaxForm = '1099CAP' AND AccountNumber = 'S-1'")), 1);

    // A second name line the recipient's edits put into the return outlasts its saves.
    exec(QStringLiteral("UPDATE [1099CAP] SET R_NAME2 = 'Brien Holdings'"));
    ASSERT_TRUE(Update1099CAP(db, sample(), Context1099CAP(5)));
    EXPECT_EQ(column("R_NAME2"), QStringLiteral("Brien Holdings"));
}

// An amount of 0.00 saves but leaves the return unfinished; box 1 emptied removes it;
// the void save removes it too.
TEST_F(Record1099CAP, ZeroIsSavedUnfinishedAndADatelessReturnIsRemoved)
{
    ReturnValues values = sample();
    values.setText("txtAggregate", "0.00");
    saveSample(values);
    EXPECT_EQ(column("BOX2"), QStringLiteral("0.00"));
    EXPECT_EQ(column("FINISHED").toLongLong(), 0);
    EXPECT_EQ(personFlag().toLongLong(), 0);

    // Saved again with a date that is no date: the stored date stays.
    values.setText("txtDate", "06/31");
    // June has no day 31 and the year is missing, so the text is no date. The save still succeeds
    // and BOX1 keeps what saveSample stored.
    ASSERT_TRUE(Update1099CAP(db, values, Context1099CAP(5)));
    EXPECT_EQ(column("BOX1"), QStringLiteral("06/30/2015"));

    // Empty and unreadable part ways here: "06/31" left the row in place, while an empty box takes
    // the row out. Both calls return true.
    values.setText("txtDate", "");
    ASSERT_TRUE(Update1099CAP(db, values, Context1099CAP(5)));
    EXPECT_EQ(count(QStringLiteral("1099CAP")), 0);
}

TEST_F(Record1099CAP, ASaveWithoutTheCorporationNameStoresNothing)
{
    saveSample();
    ReturnValues values = sample();
    values.setText("txtPayer", "");
    // The amount differs from the stored 1500.00, so a row written in spite of the refusal would
    // show in BOX2.
    values.setText("txtAggregate", "99.00");
    // Starts as true so that the false expected below proves the call set it.
    bool mainRan = true;
    EXPECT_FALSE(Update1099CAP(db, values, Context1099CAP(5), &mainRan));
    EXPECT_FALSE(mainRan);
    EXPECT_EQ(column("BOX2"), QStringLiteral("1500.00"));
}

// The copies print names and descriptions with apostrophes while the stored return keeps
// its double quotes; the totals row prints the number of shares as a whole number.
TEST_F(Record1099CAP, CopiesPrintApostrophesAndTheTotalsCountWholeShares)
{
    saveSample();
    ReturnValues second = sample();
    second.PersId = QStringLiteral("4");
    second.setText("txt_EE_SSN", "345-67-8912");
    // Read from the box after it was changed, so both hold 345-67-8912 and the save sees no change
    // of TIN.
    second.CurrentTin = second.text("txt_EE_SSN");
    second.setText("txtAggregate", "250.25");
    second.setText("txtShares", "5");
    insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 4},
                                         {QStringLiteral("SSN"), QStringLiteral("345-67-8912")}});
    ASSERT_TRUE(SaveNew1099CAP(db, second, Context1099CAP(5), false));

    PrintContext context;
    context.formKey = QStringLiteral("1099CAP");
    context.payerKey = 5;
    context.payerText = QStringLiteral("Acme Supply   5");
    // Each pair is a person and that person's client number, the keys under which the two returns
    // were saved.
    context.returns = {{3, QStringLiteral("1")}, {4, QStringLiteral("1")}};
    context.voidForms = CheckValue::Ticked;
    context.totalForm = CheckValue::Ticked;
    PrintStaging staging(db);
    ASSERT_TRUE(staging.stageJob(context));
    EXPECT_EQ(rows(QStringLiteral("SELECT DESC1, R_LNAME, BOX2, BOX3 FROM Print99CAP WHERE PERSID = 3")),
              (QList<QVariantList>{{"Pat's shares", "O'Brien", "1500.00", "100"}}));
    // The totals row is found by client 99 and first name ZZZ. Its amounts are sums over both
    // returns: 1500.00 + 250.25 = 1750.25 and 100 + 5 = 105, the latter without decimals. P_PHONE
    // reads 2 with two returns staged.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_PHONE, BOX2, BOX3, R_SSN FROM Print99CAP WHERE ID_CLIENT = '99' "
                                  "AND R_FNAME = 'ZZZ'")),
              (QList<QVariantList>{{"2", "1750.25", "105", "YEAR-15"}}));
    EXPECT_EQ(column("DESC1"), QStringLiteral("Pat\"s shares"));
}

class Frm1099CAPScreen : public EntryScreenFixture<frm1099CAP> {
protected:
    void SetUp() override
    {
        EntryScreenFixture<frm1099CAP>::SetUp();
        // The tests below work by moving the focus, and Qt hands out focus events in an active
        // window.
        showActive();
    }
};

// Leaving the shareholder's TIN box: "APPLIED FOR" and a bad SSN draw the Invalid SSN
// message; an EIN form is not tested there.
TEST_F(Frm1099CAPScreen, LeavingTheTinBoxTestsAnSsnOnly)
{
    const struct {
        const char* tin;
        bool invalid;
    } cases[] = {{"APPLIED FOR", true}, {"123-45-6789", true}, {"234-56-7891", false}, {"00-0000000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tin);
        // Emptied for each case, so the size checked below counts this TIN's messages alone.
        prompter.shown.clear();
        screen->txt_EE_SSN->setFocus(Qt::TabFocusReason);
        // qWait(0) lets pending events run, so the box really has the focus before its text
        // changes and the move to txtAcct counts as leaving it.
        QTest::qWait(0);
        screen->txt_EE_SSN->setText(QString::fromLatin1(c.tin));
        screen->txtAcct->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        ASSERT_EQ(prompter.shown.size(), c.invalid ? 1 : 0);
        if (c.invalid) {
            EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("Invalid SSN"));
        }
    }
}

// What a new user sees: a shareholder with a last name only is refused with the
// shareholder list; with both names, a date and an amount the return saves, and loaded
// back every box shows what was typed. The saved notice stays until the next clear.
TEST_F(Frm1099CAPScreen, ANewReturnIsRefusedThenSavedAndComesBackAsTyped)
{
    showPayerAndRecipient(QStringLiteral("234-56-7891"));
    screen->txt_EE_FName->clear();
    // The box is tidied when the focus moves on to the third argument: the eight digits typed here
    // come back with slashes, and "1500" below gains a comma and two decimals.
    typeInto(screen->txtDate, QStringLiteral("06302015"), screen->txtAggregate);
    EXPECT_EQ(screen->txtDate->text(), QStringLiteral("06/30/2015"));
    typeInto(screen->txtAggregate, QStringLiteral("1500"), screen->txtShares);
    EXPECT_EQ(screen->txtAggregate->text(), QStringLiteral("1,500.00"));
    typeInto(screen->txtShares, QStringLiteral("12a"), screen->txtClasses);
    typeInto(screen->txtClasses, QStringLiteral("pref"), screen->txtDesc1);
    typeInto(screen->txtDesc1, QStringLiteral("Pat's"), screen->txtDesc2);
    typeInto(screen->txtAcct, QStringLiteral("S'1"), screen->txtDate);
    // Each box filters differently: txtShares drops the letter of "12a", txtClasses turns to
    // capitals and txtAcct drops the apostrophe, while txtDesc1 keeps its own, as the end of the
    // test shows.
    EXPECT_EQ(screen->txtShares->text(), QStringLiteral("12"));
    EXPECT_EQ(screen->txtClasses->text(), QStringLiteral("PREF"));
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("S1"));
    EXPECT_TRUE(screen->bChange());

    EXPECT_FALSE(screen->Verify1099CAP());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, kShareholder);

    screen->txt_EE_FName->setText(QStringLiteral("Pat"));
    EXPECT_TRUE(screen->Verify1099CAP());
    screen->SetSSN1099CAP(QStringLiteral("234-56-7891"));
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-CAP form added."));
    EXPECT_TRUE(screen->lblRecordUpdated->isVisible());
    EXPECT_FALSE(screen->bChange());

    const QStringList shown = {"txtDate", "txtAggregate", "txtShares", "txtClasses", "txtDesc1", "txtAcct",
                               "txt_EE_LName", "txtPayer"};
    QStringList typed;
    for (const QString& name : shown)
        typed << screen->boxText(name);
    // Read before the clear, because load needs the person number that belongs to the saved
    // return.
    const qint64 persId = screen->txtPersID->text().toLongLong();
    screen->Clear1099CAP();
    EXPECT_FALSE(screen->lblRecordUpdated->isVisible());

    load(QStringLiteral("234-56-7891"), persId, 1);
    screen->DisplayDate();
    QStringList loaded;
    for (const QString& name : shown)
        loaded << screen->boxText(name);
    // The typed texts were read after the save and the screen was cleared in between, so equal
    // lists mean the values came back from the database.
    EXPECT_EQ(loaded, typed);
    EXPECT_EQ(screen->txtDesc1->text(), QStringLiteral("Pat's"));
    // Filling the boxes from a stored return must not count as an edit.
    EXPECT_FALSE(screen->bChange());
}

// Boxes 3 and 4 hand the navigator's working position to txtIndex even when empty.
TEST_F(Frm1099CAPScreen, BoxesThreeAndFourTakeTheWorkingIndex)
{
    // Nothing is typed in either box, so the number can come only from leaving it. The second
    // value differs from the first to show that txtIndex is set anew each time.
    navigator.state.workingIndex = 4;
    typeInto(screen->txtShares, QString(), screen->txtClasses);
    EXPECT_EQ(screen->txtIndex->text(), QStringLiteral("4"));
    navigator.state.workingIndex = 6;
    typeInto(screen->txtClasses, QString(), screen->txtDesc1);
    EXPECT_EQ(screen->txtIndex->text(), QStringLiteral("6"));
    EXPECT_TRUE(screen->txtLoss->isHidden());
}

} // namespace
