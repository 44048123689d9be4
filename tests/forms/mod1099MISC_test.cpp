/*
 * Checks how 1099-MISC returns are created, updated and purged, along with the tables that move
 * with them: the person, the account row, the e-file log and the 1096 summary. Most tests put rows
 * into the fixture's data file, run one save or update and query what is left, often with a second
 * payer's row beside it to show how far a statement reaches. Failure tests make a statement or the
 * journal fail and expect the file to hold nothing of the save. The remaining tests need no file
 * and cover the finished test, the name list text and the splitting of the city line.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "DBObj.h"
#include "ReturnFixture.h"
#include "mod1099MISC.h"

namespace {

// GoogleTest builds a new fixture object for every test, so the list of recorded rebuilds starts
// empty each time.
class Record1099MISC : public ReturnDataFile {
protected:
    // A context whose 1096 rebuild only records its call.
    UpdateContext recordingContext()
    {
        UpdateContext context = Context1099MISC(5);
        // Writes payer and form as one text, for example "5:1099MISC", with -1 standing in when no
        // payer is given. It answers true so that the save goes on as after a successful rebuild.
        // The callback keeps a pointer to the fixture, so the context must not outlive the test.
        context.Rebuild1096 = [this](DBObj&, std::optional<qint64> payer, const QString& formKey) {
            rebuilds.append(QStringLiteral("%1:%2").arg(payer.value_or(-1)).arg(formKey));
            return true;
        };
        return context;
    }
    QStringList rebuilds;
};

TEST_F(Record1099MISC, SaveNewStoresTheStoredFormsOfEveryBox)
{
    // With recipient number, record number and current TIN cleared, the save has to supply all
    // three. The TIN comes back from the recipient's SSN box.
    ReturnValues values = SampleReturn();
    values.PersId.clear();
    values.IdClient.clear();
    values.CurrentTin.clear();
    bool mainRan = false;
    ASSERT_TRUE(SaveNewEmp(db, values, Context1099MISC(5), true, &mainRan));
    EXPECT_TRUE(mainRan);
    EXPECT_EQ(values.PersId, QStringLiteral("1"));   // the payer had no recipient yet
    EXPECT_EQ(values.IdClient, QStringLiteral("1"));
    EXPECT_EQ(values.CurrentTin, QStringLiteral("234-56-7891"));

    const QList<QVariantList> row = rows(QStringLiteral(
        "SELECT P_NAME, R_LNAME, RENTS, FEDTX_WH, STATEINC1, P_STATE1, P_STATEID1, ACCT_NO, FINISHED, PRINTED, VOID "
        "FROM [1099MISC] WHERE COMPFEDID = 5 AND PERSID = 1 AND ID_CLIENT = '1'"));
    // The cells are read by index below, in the order of the SELECT; this stops the test before an
    // index into an empty list.
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row[0][0].toString(), QStringLiteral("Acme\"s Supply"));
    EXPECT_EQ(row[0][1].toString(), QStringLiteral("O\"Brien"));
    EXPECT_EQ(row[0][2].toString(), QStringLiteral("1234.50"));
    EXPECT_EQ(row[0][3].toString(), QStringLiteral("100.00"));
    EXPECT_EQ(row[0][4].toString(), QStringLiteral("1000.00"));
    EXPECT_EQ(row[0][5].toString(), QStringLiteral("CA"));
    EXPECT_EQ(row[0][6].toString(), QStringLiteral("123-4567"));
    EXPECT_EQ(row[0][7].toString(), QStringLiteral("AC-7"));
    EXPECT_EQ(row[0][8].toLongLong(), -1);
    // A Null column and empty text both read as an empty string here, so either is accepted for a
    // return that is not void.
    EXPECT_EQ(row[0][10].toString(), QString());

    const QList<QVariantList> person = rows(QStringLiteral(
        "SELECT NameList, [1099MISC], CHKSSN, City, State, Zip FROM Person WHERE COMPANYID = 5 AND PersID = 1"));
    ASSERT_EQ(person.size(), 1);
    // The name list holds the TIN, three blanks and the name as last, first and middle. It uses
    // the stored form of the name, with the double quote.
    EXPECT_EQ(person[0][0].toString(), QStringLiteral("234-56-7891   O\"Brien, Pat Q"));
    EXPECT_EQ(person[0][1].toLongLong(), -1);
    EXPECT_EQ(person[0][2].toLongLong(), -1);
    // The screen has one line for the city; the person row holds its three parts in separate
    // columns.
    EXPECT_EQ(person[0][3].toString(), QStringLiteral("Peoria"));
    EXPECT_EQ(person[0][4].toString(), QStringLiteral("IL"));
    EXPECT_EQ(person[0][5].toString(), QStringLiteral("61602"));

    // An account number on the return gets a row of its own in ControlID, tied to payer and
    // recipient.
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("CompanyID = 5 AND PersID = 1 AND AccountNumber = 'AC-7'")), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT PayerName, Pay_Year, FileIndicator FROM EFileLog WHERE CompanyID = 5 AND TaxForm = '1099MISC'")),
              (QList<QVariantList>{{QStringLiteral("Acme\"s Supply"), QStringLiteral("2015"), QStringLiteral("OO")}}));
}

TEST_F(Record1099MISC, RecordNumberAfterNineIsTen)
{
    // Record numbers are stored as text. Nine returns of one recipient bring the next number to
    // two digits, where text order and number order part ways.
    for (int n = 1; n <= 9; ++n)
        addReturn(5, 3, QString::number(n), QStringLiteral("234-56-7891"));
    ReturnValues values = SampleReturn();
    ASSERT_TRUE(Create1099MISC(db, values));
    EXPECT_EQ(values.IdClient, QStringLiteral("10"));
    // Create1099MISC has added the row as well as choosing its number: nine rows before, ten
    // after.
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("COMPFEDID = 5 AND PERSID = 3")), 10);
    // The transaction list keeps text order.
    const std::optional<QStringList> lines = Display1099MISCCount(db, values, 5);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 10);
    // In text order "10" stands between "1" and "2", so the newest return is second in the list,
    // not last.
    EXPECT_EQ(lines->mid(0, 3), (QStringList{"Transaction:  1", "Transaction:  10", "Transaction:  2"}));
    // Without a payer the answer is an empty list, not a missing one; a missing optional is how a
    // failure would have to show, and reading through it would be undefined.
    EXPECT_TRUE(Display1099MISCCount(db, values, std::nullopt)->isEmpty());
}

TEST_F(Record1099MISC, InsertAddsRecordOneOnceAndPurgesRowsWithoutARecipient)
{
    ReturnValues values = SampleReturn();
    // The 7 must be ignored: this insert always works on record 1 and writes that number back. The
    // second call finds the row present and leaves the count at one.
    values.IdClient = QStringLiteral("7");
    ASSERT_TRUE(Insert1099MISC(db, values));
    EXPECT_EQ(values.IdClient, QStringLiteral("1"));
    ASSERT_TRUE(Insert1099MISC(db, values));
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = '1'")), 1);
    EXPECT_EQ(returnColumn(5, 3, QStringLiteral("1"), QStringLiteral("ACCT_NO")).toString(), QStringLiteral("AC-7"));

    // A row with recipient 0 at another payer. The purge goes by recipient number alone, so an
    // insert for payer 5 removes it as well, and nothing with PERSID 0 remains from the insert
    // itself. Recipient 3 keeps its return.
    addReturn(6, 0, QStringLiteral("1"), QStringLiteral("345-67-8912"));
    values.PersId = QStringLiteral("0");
    ASSERT_TRUE(Insert1099MISC(db, values));
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("PERSID = 0")), 0);
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("PERSID = 3")), 1);

    values.PersId.clear();   // no recipient number: refused, nothing purged
    EXPECT_FALSE(Insert1099MISC(db, values));
}

struct FinishedCase {
    const char* name;
    QList<QPair<QString, QString>> boxes;
    bool finished;
};

TEST(Finished1099MISC, CountedBoxesAndTheCorrectedMark)
{
    // Federal and state tax do not count, and of the two state incomes just the first does. A "0"
    // is treated as no entry while "0.00" is one, so the text decides and not the amount. The
    // corrected mark finishes a return; the FATCA, sales and void marks do not, even together.
    const FinishedCase cases[] = {
        {"nothing", {}, false},
        {"federal tax only", {{"txtFedTax", "5.00"}}, false},
        {"state tax only", {{"txtStateTx1", "5.00"}, {"txtStateTx2", "5.00"}}, false},
        {"second state income", {{"txtStateInc2", "5.00"}}, false},
        {"zero", {{"txtRent", "0"}}, false},
        {"zero with decimals", {{"txtRent", "0.00"}}, true},
        {"first state income", {{"txtStateInc1", "1.00"}}, true},
        {"409A income", {{"txt409Income", "1.00"}}, true},
        {"corrected", {{"txtCorrected", "X"}}, true},
        {"marks only", {{"txtFATCA", "X"}, {"txtSales", "X"}, {"txtVoid", "X"}}, false},
    };
    for (const FinishedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case keeps boxes set by one case from counting in the next.
        ReturnValues values;
        for (const auto& [box, text] : c.boxes)
            values.setText(box, text);
        EXPECT_EQ(Finished1099MISC(values), c.finished);
    }
}

TEST_F(Record1099MISC, UpdateFollowsTheFinishedTestAndResetsThePersonFlagOnlyForALoneReturn)
{
    // The table is written PERSON here and Person in the queries; SQLite does not distinguish case
    // in table names.
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PersID", 3}, {"SSN", "234-56-7891"}, {"1099MISC", -1}});
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"), {{"FINISHED", -1}, {"PRINTED", -1}});
    // With the rent emptied and the first state income at "0", no counted amount is left in the
    // sample. Its federal tax of 100.00 remains but does not finish a return.
    ReturnValues values = SampleReturn();
    values.setText("txtRent", "");
    values.setText("txtStateInc1", "0");

    // A second return of the recipient keeps the flag, whatever the screen's list held.
    addReturn(5, 3, QStringLiteral("2"), QStringLiteral("234-56-7891"), {{"FINISHED", -1}});
    // The context is given 0 while the file holds two returns, and below it is given 2 while the
    // file holds one. The flag follows the file both times: kept with a second return present,
    // reset when the updated one stands alone.
    ASSERT_TRUE(Update1099MISC(db, values, Context1099MISC(5, 0)));
    EXPECT_EQ(returnColumn(5, 3, "1", "FINISHED").toLongLong(), 0);
    // The return was marked as printed before; the update takes that mark back together with
    // FINISHED.
    EXPECT_EQ(returnColumn(5, 3, "1", "PRINTED").toLongLong(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099MISC] FROM Person WHERE PersID = 3")).toLongLong(), -1);

    exec(QStringLiteral("DELETE FROM [1099MISC] WHERE ID_CLIENT = '2'"));
    ASSERT_TRUE(Update1099MISC(db, values, Context1099MISC(5, 2)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099MISC] FROM Person WHERE PersID = 3")).toLongLong(), 0);
}

TEST_F(Record1099MISC, TinChangeMovesEveryReturnOfTheRecipientAtThePayer)
{
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"));
    addReturn(5, 3, QStringLiteral("2"), QStringLiteral("234-56-7891"));
    addReturn(6, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"), {{"FEDERALID", "12-3456789"}});
    ReturnValues values = SampleReturn();
    // The box holds the new TIN while the stored rows still have the old one. The update is made
    // on record 2, so record 1 shows what happens to the recipient's other returns.
    values.setText("txt_EE_SSN", "345-67-8912");
    values.IdClient = QStringLiteral("2");
    ASSERT_TRUE(Update1099MISC(db, values, Context1099MISC(5)));
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("COMPFEDID = 5 AND R_SSN = '345-67-8912'")), 2);
    // Record 2 alone receives the amounts from the screen. Record 1 follows with its TIN but gets
    // no rent, and the same recipient number at payer 6 keeps the old TIN.
    EXPECT_EQ(returnColumn(5, 3, "2", "RENTS").toString(), QStringLiteral("1234.50"));
    EXPECT_EQ(returnColumn(5, 3, "1", "RENTS").toString(), QString());
    EXPECT_EQ(returnColumn(6, 3, "1", "R_SSN").toString(), QStringLiteral("234-56-7891"));
}

TEST_F(Record1099MISC, VoidSavePurgesEveryVoidRowAndRebuildsThe1096)
{
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"));
    // The purge is not limited to the payer being saved: this row of payer 6 goes too because it
    // carries the mark. The next one has empty text in VOID and is the one row left.
    addReturn(6, 4, QStringLiteral("1"), QStringLiteral("456-78-9123"), {{"VOID", "X"}});
    addReturn(6, 5, QStringLiteral("1"), QStringLiteral("567-89-1234"), {{"VOID", ""}});
    ReturnValues values = SampleReturn();
    values.setText("txtVoid", "X");
    ASSERT_TRUE(Update1099MISC(db, values, recordingContext()));
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("VOID = 'X'")), 0);
    EXPECT_EQ(count(QStringLiteral("1099MISC")), 1);
    // One rebuild, for the payer of the context and this form, although a row of payer 6 was
    // purged in the same save.
    EXPECT_EQ(rebuilds, QStringList{"5:1099MISC"});

    // Without the void mark nothing is rebuilt.
    addReturn(5, 3, QStringLiteral("2"), QStringLiteral("234-56-7891"));
    values.setText("txtVoid", "");
    values.IdClient = QStringLiteral("2");
    ASSERT_TRUE(Update1099MISC(db, values, recordingContext()));
    // The recorded list keeps the call from the first save, so a size of 1 means the second save
    // added none.
    EXPECT_EQ(rebuilds.size(), 1);
}

TEST_F(Record1099MISC, VoidSaveRebuildsTheRealSummaryFromTheReturnsLeft)
{
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"));
    // The void save deletes the other return, which leaves this finished one for recipient 8 as
    // the source of the new summary.
    addReturn(5, 8, QStringLiteral("1"), QStringLiteral("678-91-2345"),
              {{"FINISHED", -1}, {"EFILE", "N"}, {"VOID", ""}, {"RENTS", "50.00"}});
    ReturnValues values = SampleReturn();
    values.setText("txtVoid", "X");
    ASSERT_TRUE(Update1099MISC(db, values, Context1099MISC(5)));
    EXPECT_EQ(count(QStringLiteral("1096"), QStringLiteral("COMPFEDID = 5 AND [1099MISC] = 'X' AND FILING = 'P'")), 1);
    // The rebuild goes through Temp1096 and must leave no rows behind in it.
    EXPECT_EQ(count(QStringLiteral("Temp1096")), 0);
}

TEST_F(Record1099MISC, StateLinesWithoutTaxAreBlankedOnTheSavedReturnOnly)
{
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"));
    // This row has the same shape, a state line with empty tax, but belongs to another payer. It
    // fails the test if the blanking statement is not tied to the saved return.
    addReturn(6, 4, QStringLiteral("1"), QStringLiteral("456-78-9123"),
              {{"STATETX1", ""}, {"P_STATE1", "NY"}, {"STATEINC1", "9.00"}});
    ReturnValues values = SampleReturn();
    values.setText("txtStateTx1", "");
    ASSERT_TRUE(Update1099MISC(db, values, Context1099MISC(5)));
    // Unlike the 1099-DIV and 1099-INT, this form drops a state line that has no tax: the state
    // and the income of that line are both emptied.
    EXPECT_EQ(returnColumn(5, 3, "1", "P_STATE1").toString(), QString());
    EXPECT_EQ(returnColumn(5, 3, "1", "STATEINC1").toString(), QString());
    EXPECT_EQ(returnColumn(6, 4, "1", "P_STATE1").toString(), QStringLiteral("NY"));
    EXPECT_EQ(returnColumn(6, 4, "1", "STATEINC1").toString(), QStringLiteral("9.00"));
}

TEST_F(Record1099MISC, AccountRowAndEfileLogAreRenewedOnEverySave)
{
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"));
    ReturnValues values = SampleReturn();
    // Saving twice with the same data must replace the account row and the log entry. Plain
    // inserts would leave two of each.
    ASSERT_TRUE(Update1099MISC(db, values, Context1099MISC(5)));
    ASSERT_TRUE(Update1099MISC(db, values, Context1099MISC(5)));
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("CompanyID = 5 AND PersID = 3 AND ClientID = '1'")), 1);
    EXPECT_EQ(count(QStringLiteral("EFileLog"), QStringLiteral("CompanyID = 5 AND TaxForm = '1099MISC'")), 1);
    values.setText("txtAcct", "  ");
    ASSERT_TRUE(Update1099MISC(db, values, Context1099MISC(5)));
    // Two blanks count as no account number. The save then removes the earlier row and writes no
    // new one.
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("CompanyID = 5 AND PersID = 3")), 0);
}

TEST_F(Record1099MISC, AFailedStatementStoresNothingAndAnswersFalse)
{
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"));
    // The return itself can still be written; the log entry is what fails. This makes the
    // difference between a save that is undone as a whole and one that stops halfway.
    exec(QStringLiteral("DROP TABLE EfileLog"));
    bool mainRan = false;
    EXPECT_FALSE(Update1099MISC(db, SampleReturn(), Context1099MISC(5), &mainRan));
    // The flag says that the main statement was run, not that its result was kept: the rent is
    // missing from the row and ControlID is empty, because the failure took the earlier work back.
    EXPECT_TRUE(mainRan);
    EXPECT_EQ(returnColumn(5, 3, "1", "RENTS").toString(), QString());
    EXPECT_EQ(count(QStringLiteral("ControlID")), 0);

    // No payer chosen in the navigator: nothing runs.
    mainRan = true;
    // The flag was set to true just before, so finding it false proves that the function resets it
    // even when it refuses to start.
    EXPECT_FALSE(Update1099MISC(db, SampleReturn(), Context1099MISC(std::nullopt), &mainRan));
    EXPECT_FALSE(mainRan);
}

// A save the folder cannot journal (a read-only program folder) answers false and leaves
// the engine's reason for the caller: its number and its text. The journal's name leads
// into a folder that is not there, which binds every user, root as well.
TEST_F(Record1099MISC, ASaveTheFolderCannotJournalAnswersFalseWithTheEnginesReason)
{
    // SQLite names its rollback journal after the database file with "-journal" added. The link
    // takes that name and points to a path that does not exist, so the journal cannot be opened
    // when the save wants to write.
    const QString journal = path + QStringLiteral("-journal");
    ASSERT_TRUE(QFile::link(QFileInfo(path).absolutePath() + QStringLiteral("/no such folder/journal"), journal));
    ReturnValues values = SampleReturn();
    values.PersId.clear();
    values.IdClient.clear();
    // Messages from the setup are dropped, so the count of 1 below covers this save alone.
    prompter.shown.clear();
    EXPECT_FALSE(SaveNewEmp(db, values, Context1099MISC(5), true));
    // Number and text are read after the save has returned, so undoing it must not overwrite the
    // reason for the failure.
    EXPECT_EQ(db.LastErrorNumber(), 3024);
    EXPECT_EQ(db.LastErrorDescription(), QStringLiteral("unable to open database file"));
    EXPECT_EQ(prompter.shown.size(), 1);

    // Nothing of the save is in the file.
    ASSERT_TRUE(QFile::remove(journal));
    // The link is removed first so that the file can be used normally again. Closing and reopening
    // then makes the counts come from the file itself and not from what the old connection still
    // held.
    db.CloseDB();
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("COMPFEDID = 5")), 0);
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("COMPANYID = 5")), 0);
}

TEST(RecipientNameList, TinLengthDecidesTheLayout)
{
    // A TIN of 10 characters gets four blanks and one of 11 gets three, so the name starts after
    // 14 characters in both layouts. Just the shorter form shows the company name, falling back to
    // the person when it is blank. "APPLIED FOR" has 11 characters and is laid out like an SSN. An
    // empty middle name leaves no trailing blank, and an empty TIN gives an empty text.
    EXPECT_EQ(RecipientNameList("12-3456789", "Doe", "Jan", "Q", "Doe Farms"), QStringLiteral("12-3456789    Doe Farms"));
    EXPECT_EQ(RecipientNameList("12-3456789", "Doe", "Jan", "Q", " "), QStringLiteral("12-3456789    Doe, Jan Q"));
    EXPECT_EQ(RecipientNameList("234-56-7891", "Doe", "Jan", "", "Doe Farms"), QStringLiteral("234-56-7891   Doe, Jan"));
    EXPECT_EQ(RecipientNameList("APPLIED FOR", "Doe", "Jan", "Q", ""), QStringLiteral("APPLIED FOR   Doe, Jan Q"));
    EXPECT_EQ(RecipientNameList("", "Doe", "Jan", "Q", ""), QString());
}

// The city before the first ", " (leading blanks dropped; the whole line, trimmed, when
// it has none), the state the first word of what follows up to a second ", ", the ZIP
// the rest after it; no ZIP, no state.
TEST(SplitCityLine, CityStateAndZip)
{
    // The expected parts are written as city|state|ZIP. In "ST. LOUIS, MO, 63101" the second ", "
    // cuts the text down to "MO"; with nothing after that word there is no ZIP, and the state is
    // dropped with it. The Toronto line shows that the ZIP part is not checked for form: it takes
    // everything after the first word.
    const struct {
        const char* line;
        const char* parts;
    } cases[] = {
        {"Springfield, IL 62704", "Springfield|IL|62704"},
        {"  SPRINGFIELD, IL 62701-1234", "SPRINGFIELD|IL|62701-1234"},
        {"NEW YORK, NY  10001", "NEW YORK|NY|10001"},
        {"Springfield,  IL 62704", "Springfield|IL|62704"},
        {"SPRINGFIELD, IL", "SPRINGFIELD||"},
        {"SPRINGFIELD", "SPRINGFIELD||"},
        {"Springfield IL 62701 ", "Springfield IL 62701||"},
        {"ST. LOUIS, MO, 63101", "ST. LOUIS||"},
        {"Springfield,  62701", "Springfield||"},
        {"Toronto, ON M5V 2T6 CANADA", "Toronto|ON|M5V 2T6 CANADA"},
    };
    for (const auto& c : cases) {
        const CityStateZip parts = SplitCityLine(QString::fromLatin1(c.line));
        // Joining the parts compares all three at once and shows an empty one between its bars;
        // the input line is added to a failure because the cases carry no name.
        EXPECT_EQ(parts.City + '|' + parts.State + '|' + parts.Zip, QString::fromLatin1(c.parts)) << c.line;
    }
}

} // namespace
