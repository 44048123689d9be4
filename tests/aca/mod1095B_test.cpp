/*
 * Checks that saving a 1095-B return stores the right rows and that loading gives back what was
 * typed. A test usually puts a return on file with addPair, fills a ReturnValues from sample,
 * hands it to a save function and reads the tables back. One return is spread over a 1095B and a
 * 1095B2 row with the same key, and a save also reaches the recipient's switch in PERSON and a
 * record in EFileLog. Insert1095B and SaveNewEmp1095B write new keys back into the values passed
 * to them, so a test that reuses the values carries those keys on.
 */
#include <gtest/gtest.h>

#include "Aca1095BFixture.h"

namespace {

using Mod1095B = Aca1095BDataFile;

TEST_F(Mod1095B, ASavedReturnWithAllEighteenLinesComesBackAsTyped)
{
    addPair(QStringLiteral("1"));
    ASSERT_TRUE(Update1095B(db, sample()));

    // Stored forms: line 8 as its letter, apostrophes as double quotes everywhere.
    EXPECT_EQ(column("1095B", "POLICY_ORIGIN").toString(), QStringLiteral("B"));
    EXPECT_EQ(column("1095B", "R_LNAME").toString(), QStringLiteral("O\"LEE"));
    EXPECT_EQ(column("1095B", "P_NAME").toString(), QStringLiteral("O\"NEIL HEALTH PLAN"));
    EXPECT_EQ(column("1095B", "EMPLOYERNAME").toString(), QStringLiteral("BETA\"S WORKS"));
    EXPECT_EQ(column("1095B", "SHOP_ID").toString(), QStringLiteral("SHOP-1"));
    // Of the eighteen lines, 23 to 28 lie in 1095B and 29 to 40 in 1095B2, six and twelve.
    EXPECT_EQ(column("1095B", "PART4_23A").toString(), longHolderName());
    EXPECT_EQ(column("1095B", "PART4_28A").toString(), QStringLiteral("CHILD O\"28"));
    EXPECT_EQ(column("1095B2", "PART4_35B").toString(), QStringLiteral("234-56-7035"));
    EXPECT_EQ(column("1095B2", "PART4_40A").toString(), QStringLiteral("CHILD O\"40"));
    EXPECT_EQ(column("1095B2", "PART4_40D").toString(), QStringLiteral("X"));
    EXPECT_EQ(column("1095B", "FINISHED").toInt(), -1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1095B] FROM PERSON WHERE PERSID = 3 AND COMPANYID = 5")).toInt(), -1);

    const std::optional<QHash<QString, QString>> first = LoadRecord1095B(db, {5, 3, QStringLiteral("1")});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->value(QStringLiteral("cboCode")), QStringLiteral("B"));
    // The number in brackets stands for the column letter: txt23(0) is PART4_23A and txt40(1) is
    // PART4_40B.
    EXPECT_EQ(first->value(QStringLiteral("txt23(0)")), longHolderName());
    EXPECT_EQ(first->value(QStringLiteral("txtIssuerPostal")), QStringLiteral("62703"));
    const QHash<QString, QString> second = LoadRecord1095B2(db, {5, 3, QStringLiteral("1")});
    EXPECT_EQ(second.value(QStringLiteral("txt40(1)")), QStringLiteral("234-56-7040"));
    // No continuation row: lines 29-40 come back empty.
    EXPECT_EQ(LoadRecord1095B2(db, {5, 3, QStringLiteral("9")}).value(QStringLiteral("txt29(0)")), QString());
    // Without a 1095B row the load gives no value at all, whereas the 1095B2 load above still
    // answers with empty texts.
    EXPECT_FALSE(LoadRecord1095B(db, {5, 3, QStringLiteral("9")}));
}

// Return '2' is saved, but column() reads return '1' of recipient 3 and payer 5 unless told
// otherwise. The first checks therefore look at the sibling return, which takes over the TIN and
// birth date and keeps its own name and PRINTED mark.
TEST_F(Mod1095B, TinAndBirthDateReachEveryReturnOfTheRecipientAndTheRestStaysItsOwn)
{
    addPair(QStringLiteral("1"));
    addPair(QStringLiteral("2"));
    addPair(QStringLiteral("1"), 3, 6);
    exec(QStringLiteral("UPDATE [1095B] SET R_LNAME = 'KEPT', PRINTED = -1"));
    ReturnValues values = sample(QStringLiteral("2"));
    // A TIN of blanks is stored as 'APPLIED FOR'.
    values.setText(QStringLiteral("txt_SSN"), QStringLiteral("  "));
    values.setText(QStringLiteral("txt_DOB"), QStringLiteral("03/04/1970"));
    ASSERT_TRUE(Update1095B(db, values));
    EXPECT_EQ(column("1095B", "R_SSN").toString(), QStringLiteral("APPLIED FOR"));
    EXPECT_EQ(column("1095B", "R_DOB").toString(), QStringLiteral("03/04/1970"));
    EXPECT_EQ(column("1095B", "R_LNAME").toString(), QStringLiteral("KEPT"));
    EXPECT_EQ(column("1095B", "PRINTED").toInt(), -1);
    // The other payer's return of a recipient with the same key is not touched.
    EXPECT_EQ(column("1095B", "R_SSN", QStringLiteral("1"), 3, 6).toString(), QStringLiteral("234-56-7890"));
}

// One filled field of the three is enough for FINISHED -1, and blanks count as empty: a blank name
// with a birth date is finished, a blank name with nothing else is not.
TEST_F(Mod1095B, TheFinishedTestReadsLastNameBirthDateAndCorrected)
{
    struct Case {
        const char* lastName;
        const char* dob;
        const char* corrected;
        int finished;
    };
    const Case cases[] = {
        {"LEE", "", "", -1}, {"  ", "01/02/1980", "", -1}, {" ", " ", "X", -1}, {" ", "", "", 0},
    };
    addPair(QStringLiteral("1"));
    for (const Case& c : cases) {
        // The mark is set again for each case, so a 0 afterwards can come only from that case's
        // save.
        exec(QStringLiteral("UPDATE [1095B] SET PRINTED = -1"));
        ReturnValues values = sample();
        values.setText(QStringLiteral("txt_LName"), QString::fromLatin1(c.lastName));
        values.setText(QStringLiteral("txt_DOB"), QString::fromLatin1(c.dob));
        values.setText(QStringLiteral("txtCorrected"), QString::fromLatin1(c.corrected));
        ASSERT_TRUE(Update1095B(db, values));
        SCOPED_TRACE(c.lastName);
        EXPECT_EQ(column("1095B", "FINISHED").toInt(), c.finished);
        // An unfinished return is not printed; a finished one keeps its mark.
        EXPECT_EQ(column("1095B", "PRINTED").toInt(), c.finished == 0 ? 0 : -1);
    }
}

TEST_F(Mod1095B, AVoidSaveRemovesBothRowsAndTheSwitchGoesOnlyWithTheLastReturn)
{
    addPair(QStringLiteral("1"));
    addPair(QStringLiteral("2"));
    addPair(QStringLiteral("1"), 8, 6);
    exec(QStringLiteral("UPDATE [1095B] SET VOID = 'X' WHERE COMPFEDID = 6"));
    ReturnValues values = sample();
    values.setText(QStringLiteral("txtVoid"), QStringLiteral("X"));
    ASSERT_TRUE(Update1095B(db, values));
    // Three rows were on file. The saved one is void now and payer 6's was marked above, which
    // leaves return '2'.
    EXPECT_EQ(count(QStringLiteral("1095B")), 1);   // the void rows of every payer go
    EXPECT_FALSE(column("1095B2", "ID_CLIENT").isValid());
    // Return '2' is still on file, so the recipient's switch stays on.
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1095B] FROM PERSON WHERE PERSID = 3")).toInt(), -1);
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 1);

    ASSERT_TRUE(Update1095B(db, sample(QStringLiteral("2"))));
    // The values still carry the void mark, so changing the record number is enough to void the
    // second return. That leaves person 3 without a return for payer 5, and the switch drops to 0.
    values.IdClient = QStringLiteral("2");
    ASSERT_TRUE(Update1095B(db, values));
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1095B] FROM PERSON WHERE PERSID = 3")).toInt(), 0);
}

TEST_F(Mod1095B, TheEFileLogNamesTheIssuerAndBlankLine29NamesAreMended)
{
    addPair(QStringLiteral("1"));
    insertRow(QStringLiteral("1095B2"), {{"COMPFEDID", 6}, {"PersID", 4}, {"ID_CLIENT", "1"}});
    exec(QStringLiteral("UPDATE [1095B2] SET PART4_29A = NULL WHERE COMPFEDID = 6"));
    ASSERT_TRUE(Update1095B(db, sample()));
    // The second save must not add another log record for the same payer and form, hence the
    // single row below.
    ASSERT_TRUE(Update1095B(db, sample()));
    const QList<QVariantList> log = rows(
        QStringLiteral("SELECT CompanyID, PayerName, TaxForm, Pay_Year, FileIndicator, Agency, Filed FROM EFileLog"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.at(0), (QVariantList{5, "O\"NEIL HEALTH PLAN", "1095B", "2015", "OO", "IRS", 0}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PART4_29A FROM [1095B2] WHERE COMPFEDID = 6")).toString(), QString());
    // A null also reads as an empty text, so this check is the one that shows the null was
    // replaced. The row belongs to payer 6 while the saves were for payer 5, so the mending is not
    // limited to the saved return.
    EXPECT_FALSE(scalar(QStringLiteral("SELECT PART4_29A FROM [1095B2] WHERE COMPFEDID = 6")).isNull());
}

TEST_F(Mod1095B, AFailingStatementOrAMissingReturnStoresNothing)
{
    addPair(QStringLiteral("1"));
    exec(QStringLiteral("UPDATE [1095B] SET R_FNAME = 'BEFORE'"));
    // Updates and inserts on EFileLog are both refused, so the save fails whichever of the two it
    // uses for the log record.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON EFileLog BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    exec(QStringLiteral("CREATE TRIGGER refuseInsert BEFORE INSERT ON EFileLog BEGIN SELECT RAISE(ABORT, 'x'); END"));
    EXPECT_FALSE(Update1095B(db, sample()));
    EXPECT_EQ(column("1095B", "R_FNAME").toString(), QStringLiteral("BEFORE"));
    EXPECT_EQ(column("1095B2", "PART4_29A").toString(), QString());
    EXPECT_GT(count(QStringLiteral("SQLErrors")), 0);

    // A return that is not on file, or keys that are no numbers, fail as well.
    EXPECT_FALSE(Update1095B(db, sample(QStringLiteral("7"))));
    // The failed save for return '7' has left no continuation row behind.
    EXPECT_EQ(count(QStringLiteral("1095B2")), 1);
    ReturnValues noKeys = sample();
    noKeys.PersId.clear();
    EXPECT_FALSE(Update1095B(db, noKeys));
}

TEST_F(Mod1095B, InsertStoresTheWholeOriginEntryAndKeepsNoRowOfRecipientZero)
{
    ReturnValues values = sample(QString());
    values.setText(QStringLiteral("txt_SSN"), QString());
    ASSERT_TRUE(Insert1095B(db, values));
    // The insert chooses the record number itself and puts it into the values, where the calls
    // below read it.
    EXPECT_EQ(values.IdClient, QStringLiteral("1"));
    // The insert stores the entry as it stands, while Update1095B stores just its letter, 'B'.
    EXPECT_EQ(column("1095B", "POLICY_ORIGIN").toString(), QStringLiteral("B. Employer-sponsored coverage"));
    EXPECT_EQ(column("1095B", "R_SSN").toString(), QStringLiteral("APPLIED FOR"));
    EXPECT_TRUE(Has1095B2Row(db, values));

    values.PersId = QStringLiteral("0");
    ASSERT_TRUE(Insert1095B(db, values));
    // The insert returns true for recipient 0, yet its 1095B row does not stay; the 1095B2 row
    // does.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM [1095B] WHERE PERSID = 0")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM [1095B2] WHERE PERSID = 0")).toInt(), 1);
}

TEST_F(Mod1095B, SaveNewEmpAddsTheHolderAndTheReturnInOneGoOrNothing)
{
    // This row has the same TIN as the return saved below, and it is gone once the holder has been
    // added.
    insertRow(QStringLiteral("RECIPIENT"), {{"SSN", "345-67-8901"}});
    ReturnValues values = sample(QString());
    values.PersId.clear();
    values.setText(QStringLiteral("txt_SSN"), QStringLiteral("345-67-8901"));
    // From New no holder is added: without a recipient key nothing is stored.
    EXPECT_FALSE(SaveNewEmp1095B(db, values, false));
    EXPECT_EQ(count(QStringLiteral("1095B")), 0);
    EXPECT_EQ(count(QStringLiteral("RECIPIENT")), 1);

    // The holder's new key is needed for the rows of the return, and it comes back in PersId
    // together with the record number.
    ASSERT_TRUE(SaveNewEmp1095B(db, values, true));
    EXPECT_EQ(values.PersId, QStringLiteral("4"));
    EXPECT_EQ(values.IdClient, QStringLiteral("1"));
    EXPECT_EQ(column("1095B", "R_SSN", QStringLiteral("1"), 4).toString(), QStringLiteral("345-67-8901"));
    // The letter is stored here, not the whole entry that Insert1095B leaves when called alone.
    EXPECT_EQ(column("1095B", "POLICY_ORIGIN", QStringLiteral("1"), 4).toString(), QStringLiteral("B"));
    EXPECT_EQ(column("1095B2", "PART4_40A", QStringLiteral("1"), 4).toString(), QStringLiteral("CHILD O\"40"));
    EXPECT_EQ(count(QStringLiteral("RECIPIENT")), 0);
}

} // namespace
