/*
 * Runs the 1095-C save, load, void and insert functions, and a few of their 1095-B counterparts,
 * against the fixture's database and reads the resulting rows back with SQL. A return is a pair of
 * rows, one in [1095C] and one in [1095C2], found by payer (COMPFEDID), employee (PERSID) and
 * record number (ID_CLIENT). ReturnValues carries the typed boxes together with those keys. The
 * inserting functions write the keys they assign back into it, so a later call in the same test
 * works on the return the earlier one made.
 */
#include <gtest/gtest.h>

#include "Aca1095CFixture.h"
#include "HealthRecords.h"
#include "mod1095B.h"

namespace {

using Mod1095C = Aca1095CDataFile;

TEST_F(Mod1095C, ASavedReturnComesBackAsTypedWithItsColumnsInStoredForm)
{
    // The save updates a [1095C] row that is already there and does not create one, so the pair
    // must exist first.
    addPair(QStringLiteral("1"));
    const ReturnValues typed = sample();
    ASSERT_TRUE(Update1095C(db, typed));

    // Stored forms: no commas in amounts, apostrophes as double quotes everywhere.
    EXPECT_EQ(column("1095C", "AMT_15_ALL").toString(), QStringLiteral("1234.50"));
    EXPECT_EQ(column("1095C", "R_LNAME").toString(), QStringLiteral("O\"LEE"));
    EXPECT_EQ(column("1095C", "P_NAME").toString(), QStringLiteral("ACME\"S SUPPLY"));
    EXPECT_EQ(column("1095C", "PART3_17A").toString(), QStringLiteral("CHILD O\"17"));
    EXPECT_EQ(column("1095C2", "PART3_34A").toString(), QStringLiteral("CHILD O\"34"));
    EXPECT_EQ(column("1095C2", "PART3_34B").toString(), QStringLiteral("234-56-7034"));
    EXPECT_EQ(column("1095C", "CODE_14_ALL").toString(), QStringLiteral("1B"));
    EXPECT_EQ(column("1095C", "PART3_COVERAGE").toString(), QStringLiteral("X"));
    EXPECT_EQ(column("1095C", "FINISHED").toInt(), -1);
    // Comparing with QString() accepts both NULL and an empty text, since Qt treats a null and an
    // empty string as equal.
    EXPECT_EQ(column("1095C", "YEAR").toString(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1095C] FROM PERSON WHERE PERSID = 3 AND COMPANYID = 5")).toInt(), -1);

    // The load gives the boxes their stored texts (names and amounts are shown by the
    // screen's own clean-up).
    const std::optional<QHash<QString, QString>> first = LoadRecord1095C(db, {5, 3, QStringLiteral("1")});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->value(QStringLiteral("txtCostAll")), QStringLiteral("1234.50"));
    EXPECT_EQ(first->value(QStringLiteral("cbo16_All")), QStringLiteral("2C"));
    EXPECT_EQ(first->value(QStringLiteral("txt22(3)")), QStringLiteral("X"));
    EXPECT_EQ(first->value(QStringLiteral("PERSID")), QStringLiteral("3"));
    // This load returns a plain hash rather than an optional; a box missing from it reads as an
    // empty string and fails the comparisons below.
    const QHash<QString, QString> second = LoadRecord1095C2(db, {5, 3, QStringLiteral("1")});
    EXPECT_EQ(second.value(QStringLiteral("txt23(1)")), QStringLiteral("234-56-7023"));
    EXPECT_EQ(second.value(QStringLiteral("txt34(3)")), QStringLiteral("X"));
}

TEST_F(Mod1095C, AReturnWithoutItsContinuationRowGetsItAndAnEFileLogRowStaysOne)
{
    // Only the first row of the pair is inserted, so the save has to add the [1095C2] row itself.
    insertRow(QStringLiteral("1095C"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}});
    // An optional without a value would not equal this one: the check must come back with a
    // definite "no".
    EXPECT_EQ(Has1095C2Row(db, sample()), std::optional<bool>(false));
    ASSERT_TRUE(Update1095C(db, sample()));
    // The second save meets the rows the first one made. It must reuse them, which is why both
    // counts below stay at 1.
    ASSERT_TRUE(Update1095C(db, sample()));
    EXPECT_EQ(count(QStringLiteral("1095C2")), 1);
    EXPECT_EQ(column("1095C2", "PART3_29A").toString(), QStringLiteral("CHILD O\"29"));
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 1);
    const QList<QVariantList> log =
        rows(QStringLiteral("SELECT CompanyID, TaxForm, Pay_Year, FileIndicator, Agency, Filed FROM EFileLog"));
    EXPECT_EQ(log.at(0), (QVariantList{5, "1095C", "2015", "OO", "IRS", 0}));
}

TEST_F(Mod1095C, ASaveWritesItsOwnReturnOnlyAndWithoutALastNameOrSsnIsNotFinished)
{
    addPair(QStringLiteral("1"));
    addPair(QStringLiteral("2"));
    // Marker values in return 2 reveal an update whose condition leaves out ID_CLIENT.
    exec(QStringLiteral("UPDATE [1095C] SET R_LNAME = 'KEPT', PRINTED = -1 WHERE ID_CLIENT = '2'"));
    ReturnValues values = sample();
    // Spaces alone count as no last name.
    values.setText(QStringLiteral("txt_LName"), QStringLiteral("  "));
    values.setText(QStringLiteral("txt_SSN"), QString());
    ASSERT_TRUE(Update1095C(db, values));
    EXPECT_EQ(column("1095C", "R_LNAME", QStringLiteral("2")).toString(), QStringLiteral("KEPT"));
    EXPECT_EQ(column("1095C", "PRINTED", QStringLiteral("2")).toInt(), -1);
    EXPECT_EQ(column("1095C", "FINISHED").toInt(), 0);
    // A blank SSN empties "APPLIED FOR" in every return of the employee at the payer.
    exec(QStringLiteral("UPDATE [1095C] SET R_SSN = 'APPLIED FOR'"));
    ASSERT_TRUE(Update1095C(db, values));
    EXPECT_EQ(column("1095C", "R_SSN", QStringLiteral("2")).toString(), QString());
    // CORRECTED alone finishes it.
    values.setText(QStringLiteral("txtCorrected"), QStringLiteral("X"));
    // The last name and SSN are still blank in these values, so FINISHED can turn to -1 only
    // through the box just set.
    ASSERT_TRUE(Update1095C(db, values));
    EXPECT_EQ(column("1095C", "FINISHED").toInt(), -1);
}

TEST_F(Mod1095C, AVoidSaveRemovesBothRowsAndTheSwitchGoesOnlyWithTheLastReturn)
{
    addPair(QStringLiteral("1"));
    addPair(QStringLiteral("2"));
    // A pair of another employee (9) at another payer (6), marked void directly in the table and
    // not through a save.
    addPair(QStringLiteral("1"), 9, 6);
    exec(QStringLiteral("UPDATE [1095C] SET VOID = 'X' WHERE COMPFEDID = 6"));
    // An ordinary save first leaves the PERSON switch at -1, so the check after the void has a
    // value that could be lost.
    ASSERT_TRUE(Update1095C(db, sample()));
    ReturnValues voided = sample();
    voided.setText(QStringLiteral("txtVoid"), QStringLiteral("X"));
    ASSERT_TRUE(Update1095C(db, voided));
    EXPECT_EQ(count(QStringLiteral("1095C"), QStringLiteral("ID_CLIENT = '1' AND PERSID = 3")), 0);
    EXPECT_EQ(count(QStringLiteral("1095C2"), QStringLiteral("ID_CLIENT = '1' AND PERSID = 3")), 0);
    // Every void row of [1095C] goes, of any payer; their continuation rows stay.
    EXPECT_EQ(count(QStringLiteral("1095C"), QStringLiteral("COMPFEDID = 6")), 0);
    EXPECT_EQ(count(QStringLiteral("1095C2"), QStringLiteral("COMPFEDID = 6")), 1);
    // Return 2 is left, so the employee stays on the 1094-C and e-file lists.
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1095C] FROM PERSON WHERE PERSID = 3")).toInt(), -1);

    // The void mark is still set; only the record number changes. This save removes the employee's
    // last return, and with it the switch.
    voided.IdClient = QStringLiteral("2");
    ASSERT_TRUE(Update1095C(db, voided));
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1095C] FROM PERSON WHERE PERSID = 3")).toInt(), 0);
}

TEST_F(Mod1095C, AFailingStatementStoresNothingOfTheSave)
{
    addPair(QStringLiteral("1"));
    exec(QStringLiteral("UPDATE [1095C] SET R_FNAME = 'BEFORE'"));
    // In SQLite, RAISE(ABORT) undoes only the statement that failed and leaves an open transaction
    // open. Undoing the rest of the save, including its change to [1095C], is therefore up to
    // Update1095C.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON [1095C2] BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(Update1095C(db, sample()));
    EXPECT_EQ(column("1095C", "R_FNAME").toString(), QStringLiteral("BEFORE"));
    EXPECT_EQ(column("1095C", "PART3_17A").toString(), QString());
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    // The error row has to outlast the failed save, so it must not be undone together with the
    // save's own changes.
    EXPECT_GT(count(QStringLiteral("SQLErrors")), 0);
}

TEST_F(Mod1095C, ASaveOfAReturnNotOnFileFails)
{
    EXPECT_FALSE(Update1095C(db, sample()));
    ReturnValues noKeys = sample();
    noKeys.PersId.clear();
    EXPECT_FALSE(Update1095C(db, noKeys));
    // Neither failed save may leave a continuation row without its [1095C] row.
    EXPECT_EQ(count(QStringLiteral("1095C2")), 0);
}

TEST_F(Mod1095C, InsertCreatesThePairOnceWithAppliedForInPlaceOfABlankSsn)
{
    // An empty record number asks the insert to assign one.
    ReturnValues values = sample(QString());
    values.setText(QStringLiteral("txt_SSN"), QStringLiteral("  "));
    ASSERT_TRUE(Insert1095C(db, values));
    EXPECT_EQ(values.IdClient, QStringLiteral("1"));
    EXPECT_EQ(column("1095C", "R_SSN").toString(), QStringLiteral("APPLIED FOR"));
    EXPECT_EQ(column("1095C", "P_NAME").toString(), QStringLiteral("ACME\"S SUPPLY"));
    // The values now hold record number 1 from the first call, so this call names a return already
    // on file: it succeeds and adds nothing.
    ASSERT_TRUE(Insert1095C(db, values));
    EXPECT_EQ(count(QStringLiteral("1095C")), 1);
    EXPECT_EQ(count(QStringLiteral("1095C2")), 1);

    ReturnValues nobody = sample(QString());
    // Key 0 stands for no employee: the insert reports success but writes no row.
    nobody.PersId = QStringLiteral("0");
    ASSERT_TRUE(Insert1095C(db, nobody));
    EXPECT_EQ(count(QStringLiteral("1095C"), QStringLiteral("PERSID = 0")), 0);
}

TEST_F(Mod1095C, SaveNewEmpAddsTheEmployeeAndTheNextReturnInOneGo)
{
    insertRow(QStringLiteral("Recipient"), {{"SSN", "345-67-8901"}, {"LastName", "NEW"}});
    ReturnValues values = sample(QString());
    values.setText(QStringLiteral("txt_SSN"), QStringLiteral("345-67-8901"));
    values.setText(QStringLiteral("txt_LName"), QStringLiteral("O'NEW"));
    values.setText(QStringLiteral("txtMI"), QStringLiteral("Q"));
    // No employee key and a last argument of true: the employee is added first, and the new key
    // comes back in PersId.
    values.PersId.clear();
    ASSERT_TRUE(SaveNewEmp1095C(db, values, true));
    EXPECT_EQ(values.PersId, QStringLiteral("4"));
    EXPECT_EQ(values.IdClient, QStringLiteral("1"));
    // NameList is the SSN, three spaces, then "last, first" and the middle initial, with the
    // apostrophe already stored as a double quote.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT NameList, CountryCode, CountryName FROM PERSON WHERE PERSID = 4 AND COMPANYID = 5")),
              (QList<QVariantList>{{"345-67-8901   O\"NEW, ANN Q", "US", "UNITED STATES"}}));
    EXPECT_EQ(column("1095C", "AMT_15_ALL", QStringLiteral("1"), 4).toString(), QStringLiteral("1234.50"));
    EXPECT_EQ(column("1095C2", "PART3_23A", QStringLiteral("1"), 4).toString(), QStringLiteral("CHILD O\"23"));
    EXPECT_EQ(count(QStringLiteral("Recipient")), 0);

    // A second return of the same employee takes the next record number.
    ASSERT_TRUE(SaveNewEmp1095C(db, values, false));
    EXPECT_EQ(values.IdClient, QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("1095C"), QStringLiteral("PERSID = 4")), 2);
}

TEST_F(Mod1095C, SaveNewEmpWithoutAnEmployeeKeyStoresNothing)
{
    insertRow(QStringLiteral("Recipient"), {{"SSN", "234-56-7890"}});
    ReturnValues values = sample(QString());
    values.PersId.clear();
    // With false no employee is added, so a blank key makes the save fail before anything is kept:
    // the pool row stays and IdClient is still empty.
    EXPECT_FALSE(SaveNewEmp1095C(db, values, false));
    EXPECT_EQ(count(QStringLiteral("1095C")), 0);
    EXPECT_EQ(count(QStringLiteral("Recipient")), 1);
    EXPECT_EQ(values.IdClient, QString());

    // The pool row goes only when the payer has a recipient with that SSN.
    insertRow(QStringLiteral("Recipient"), {{"SSN", "999-99-9999"}});
    // A fresh sample has its employee key again, so this save succeeds. The SSN typed on the
    // return does not put that SSN among the payer's recipients.
    values = sample(QString());
    values.setText(QStringLiteral("txt_SSN"), QStringLiteral("999-99-9999"));
    ASSERT_TRUE(SaveNewEmp1095C(db, values, false));
    EXPECT_EQ(count(QStringLiteral("Recipient"), QStringLiteral("SSN = '999-99-9999'")), 1);
}

TEST_F(Mod1095C, TheHealthRecordModulesWriteTheirRecipientAndReturnRows)
{
    // The comma is written even when every part is empty.
    EXPECT_EQ(HealthNameList(QString(), QString(), QString(), QString()), QStringLiteral(","));
    // Without a middle initial no space trails the first name.
    EXPECT_EQ(HealthNameList(QStringLiteral("APPLIED FOR"), QStringLiteral("LEE"), QStringLiteral("ANN"), QString()),
              QStringLiteral("APPLIED FOR   LEE, ANN"));

    // No SSN is set, so the 1095-B functions store "APPLIED FOR" both in PERSON and in the return.
    ReturnValues b;
    b.setText(QStringLiteral("txt_LName"), QStringLiteral("O'BRIEN"));
    b.setText(QStringLiteral("txtIssuerName"), QStringLiteral("ISSUER"));
    b.setText(QStringLiteral("txt_DOB"), QStringLiteral("01/02/1990"));
    b.CompanyId = QStringLiteral("5");
    b.PersId = QStringLiteral("7");
    ASSERT_TRUE(InsertEmp1095B(db, b));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SSN FROM PERSON WHERE PERSID = 7")).toString(), QStringLiteral("APPLIED FOR"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT LName FROM PERSON WHERE PERSID = 7")).toString(), QStringLiteral("O\"BRIEN"));
    ASSERT_TRUE(Create1095B(db, b));
    // Each call adds a return, even though the first one already filled in IdClient; hence record
    // number 2 and two continuation rows.
    ASSERT_TRUE(Create1095B(db, b));
    EXPECT_EQ(b.IdClient, QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("1095B2"), QStringLiteral("PERSID = 7")), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_SSN FROM [1095B] WHERE PERSID = 7 AND ID_CLIENT = '2'")).toString(),
              QStringLiteral("APPLIED FOR"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME FROM [1095B] WHERE PERSID = 7 AND ID_CLIENT = '1'")).toString(),
              QStringLiteral("ISSUER"));

    // 1095-C: an empty SSN stays empty.
    ReturnValues c = sample(QString());
    c.setText(QStringLiteral("txt_SSN"), QString());
    c.PersId = QStringLiteral("8");
    ASSERT_TRUE(InsertEmp1095C(db, c));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SSN FROM PERSON WHERE PERSID = 8")).toString(), QString());
    // Here Create1095C differs from Insert1095C, which stores "APPLIED FOR" for a blank SSN.
    ASSERT_TRUE(Create1095C(db, c));
    EXPECT_EQ(column("1095C", "R_SSN", QStringLiteral("1"), 8).toString(), QString());
}

} // namespace
