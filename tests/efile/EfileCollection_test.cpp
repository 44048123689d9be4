#include "EfileCollection.h"

#include <gtest/gtest.h>

#include "EfileSubmission.h"
#include "EfileWorkTables.h"
#include "OpenDataFile.h"

namespace {

class EfileCollectionTest : public OpenDataFile {
protected:
    void SetUp() override
    {
        OpenDataFile::SetUp();
        exec("DELETE FROM IRS_1099MISC");
        insertRow("COMPANY", {{"COMPANYID", 5}, {"NAME", "Acme"}, {"ADDRESS1", "1 Main St"}, {"ADDRESS2", "Suite 2"},
                              {"CITY", "Springfield"}, {"STATE", "IL"}, {"ZIP", "62701"}});
        insertRow("COMPANY", {{"COMPANYID", 6}, {"NAME", "Other"}, {"ADDRESS1", "9 Elm"}, {"CITY", "Dover"},
                              {"STATE", "DE"}, {"ZIP", "19901"}});
        // Recipient 3 of payer 5 has a second name line and only a ZIP; 4 has a postal code.
        insertRow("PERSON", {{"COMPANYID", 5}, {"PersID", 3}, {"Name2", "Doe Family Trust"}, {"Address1", "3 Oak"},
                             {"City", "Austin"}, {"State", "TX"}, {"Zip", "73301"}, {"PostalCode", ""},
                             {"CountryCode", "US"}});
        insertRow("PERSON", {{"COMPANYID", 5}, {"PersID", 4}, {"Name2", ""}, {"Address1", "4 Rue"}, {"City", "Paris"},
                             {"Zip", "99999"}, {"PostalCode", "75001"}, {"CountryCode", "FR"}});
        insertRow("PERSON", {{"COMPANYID", 6}, {"PersID", 1}, {"Name2", ""}, {"Zip", "19901"}, {"PostalCode", ""}});
    }

    void addMisc(qint64 payer, qint64 person, const QString& idClient, const QVariantMap& extra = {})
    {
        QVariantMap row{{"COMPFEDID", payer}, {"PERSID", person}, {"ID_CLIENT", idClient}, {"FEDERALID", "12-3456789"},
                        {"P_NAME", "Acme"}, {"P_NAME2", ""}, {"P_ADDRLN1", "old street"}, {"P_PHONE", "(555) 123-4567"},
                        {"R_SSN", "123-45-6789"}, {"R_FNAME", "John"}, {"R_MNAME", ""}, {"R_LNAME", "Doe"},
                        {"R_SUFFIX", ""}, {"R_NAME2", ""}, {"ACCT_NO", "A1"}, {"TIN_2", "X"}, {"FATCA", ""},
                        {"DIR_SALES", ""}, {"RENTS", "100.00"}, {"CORRECTED", ""}, {"EFILE", "N"}, {"FINISHED", -1}, {"VOID", ""}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            row.insert(it.key(), it.value());
        insertRow("1099MISC", row);
    }

    QStringList efileMarks()
    {
        QStringList marks;
        for (const QVariantList& row : rows("SELECT COMPFEDID, PERSID, ID_CLIENT, EFILE FROM [1099MISC] "
                                            "ORDER BY COMPFEDID, PERSID, ID_CLIENT"))
            marks.append(QStringLiteral("%1/%2/%3:%4").arg(row[0].toString(), row[1].toString(), row[2].toString(),
                                                           row[3].toString()));
        return marks;
    }

    const EfileForm& misc = *EfileFormByKey(QStringLiteral("1099MISC"));
};

} // namespace

TEST_F(EfileCollectionTest, MultiplePayerModeTakesAndMarksOnlyThePayersEligibleReturns)
{
    addMisc(5, 3, "1");
    addMisc(5, 3, "2", {{"FINISHED", 0}});          // unfinished
    addMisc(5, 4, "1", {{"CORRECTED", "X"}});       // corrected
    addMisc(5, 4, "2", {{"EFILE", "Y"}});           // e-filed before
    addMisc(5, 4, "3", {{"VOID", "X"}});            // void, still taken
    addMisc(6, 1, "1", {{"R_LNAME", "ZZZ"}});       // another payer's placeholder
    EfileCollection collection(db);
    ASSERT_TRUE(collection.CollectEfileData(misc, EfileScope{5, false, 0, {}}));
    ASSERT_TRUE(collection.UpdateEfilePayerInfo(misc, EfileScope{5, false, 0, {}}));

    EXPECT_EQ(rows("SELECT COMPFEDID, PersID FROM IRS_1099MISC ORDER BY PersID"),
              (QList<QVariantList>{{5, 3}, {5, 4}}));
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/1:Y", "5/3/2:N", "5/4/1:N", "5/4/2:Y", "5/4/3:Y", "6/1/1:N"}));
    // The placeholder is emptied in every payer's returns.
    EXPECT_EQ(scalar("SELECT R_LNAME FROM [1099MISC] WHERE COMPFEDID = 6").toString(), "");

    // Recipient 3: second name line, ZIP for the missing postal code; 4: postal code.
    EXPECT_EQ(rows("SELECT rname1, rname2, raddress1, rcity, rcountry, rzip FROM IRS_1099MISC WHERE PersID = 3"),
              (QList<QVariantList>{{"Doe Family Trust", "Doe ", "3 Oak", "Austin", "US", "73301"}}));
    EXPECT_EQ(rows("SELECT rname1, rzip FROM IRS_1099MISC WHERE PersID = 4"),
              (QList<QVariantList>{{"John ", "75001"}}));
    // Payer block from COMPANY, phone cleaned, form type written, marks as words.
    EXPECT_EQ(rows("SELECT FormType, pfin, pname, paddress1, paddress2, pcity, pstate, pzip, pphone, rphone, "
                   "r2notice, rfatca, f9_bit, f1, raccountno FROM IRS_1099MISC WHERE PersID = 3"),
              (QList<QVariantList>{{"1099-MISC", "12-3456789", "Acme ", "1 Main St", "Suite 2", "Springfield", "IL",
                                    "62701", "555-123-4567", "", "TRUE", "FALSE", "FALSE", "100.00", "A1"}}));
}

TEST_F(EfileCollectionTest, SinglePayerModeTakesExactlyTheChosenReturnComparingItsNumberAsText)
{
    addMisc(5, 3, "1");
    addMisc(5, 3, "01");
    addMisc(5, 4, "1", {{"R_SSN", "APPLIED FOR"}, {"DIR_SALES", "X"}});
    EfileCollection collection(db);
    ASSERT_TRUE(collection.CollectEfileData(misc, EfileScope{5, true, 3, "01"}));
    ASSERT_TRUE(collection.CollectEfileData(misc, EfileScope{5, true, 4, "1"}));
    ASSERT_TRUE(collection.UpdateEfilePayerInfo(misc, EfileScope{5, true, 0, {}}));
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/01:Y", "5/3/1:N", "5/4/1:Y"}));
    EXPECT_EQ(rows("SELECT PersID, rfin, f9_bit FROM IRS_1099MISC ORDER BY PersID"),
              (QList<QVariantList>{{3, "123-45-6789", "FALSE"}, {4, " ", "TRUE"}}));
    // A second payer step changes nothing.
    const QList<QVariantList> before = rows("SELECT * FROM IRS_1099MISC ORDER BY PersID");
    ASSERT_TRUE(collection.UpdateEfilePayerInfo(misc, EfileScope{5, true, 0, {}}));
    EXPECT_EQ(rows("SELECT * FROM IRS_1099MISC ORDER BY PersID"), before);
}

TEST_F(EfileCollectionTest, AFailedCollectStatementMarksNothing)
{
    addMisc(5, 3, "1");
    exec("DROP TABLE IRS_1099MISC");
    EfileCollection collection(db);
    EXPECT_FALSE(collection.CollectEfileData(misc, EfileScope{5, false, 0, {}}));
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/1:N"}));
}

TEST_F(EfileCollectionTest, ResetClearsTheOneReturnOrEveryReturnOfThePayer)
{
    addMisc(5, 3, "1", {{"EFILE", "Y"}});
    addMisc(5, 3, "01", {{"EFILE", "Y"}});
    addMisc(5, 4, "1", {{"EFILE", "Y"}, {"FINISHED", 0}});
    addMisc(6, 1, "1", {{"EFILE", "Y"}});
    EfileCollection collection(db);
    ASSERT_TRUE(collection.ResetEfiled(misc, EfileScope{5, true, 3, "1"}));
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/01:Y", "5/3/1:N", "5/4/1:Y", "6/1/1:Y"}));
    ASSERT_TRUE(collection.ResetEfiled(misc, EfileScope{5, false, 0, {}}));
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/01:N", "5/3/1:N", "5/4/1:N", "6/1/1:Y"}));
}

TEST_F(EfileCollectionTest, DroppingTheWorkTablesAndRebuildingTheStateCodes)
{
    exec("INSERT INTO IRS_1099MISC (PersID, COMPFEDID) VALUES (1, 2)");
    exec("DROP TABLE EfileLog");
    DropEfileWorkTables(db);
    for (const EfileForm& form : EfileForms())
        EXPECT_FALSE(db.TableExists(form.WorkTable)) << form.WorkTable.toStdString();
    RebuildIrsPostal(db);
    RebuildIrsPostal(db);
    EXPECT_EQ(count("IRS_Postal"), 33);
    EXPECT_EQ(rows("SELECT Name, State, StateCode FROM IRS_Postal WHERE State IN ('AL', 'DE', 'WI')"),
              (QList<QVariantList>{{"Alabama", "AL", "01"}, {"Delaware", "DE", "10"}, {"Wisconsin", "WI", "55"}}));
    EXPECT_EQ(count("IRS_Postal", "length(StateCode) = 2 AND StateCode GLOB '[A-Z]*'"), 0);
    EXPECT_EQ(count("IRS_Postal", "State IN ('AK', 'NY', 'WY', 'MP')"), 0);
    EXPECT_TRUE(db.TableExists("EfileLog"));
}

TEST_F(EfileCollectionTest, ASubmissionsDataPartCollectsEachPayerAndRebuildsBothTransmittals)
{
    addMisc(5, 3, "1", {{"RENTS", "100.00"}, {"FEDTX_WH", "10"}});
    addMisc(5, 4, "1", {{"RENTS", "50.00"}, {"FINISHED", 0}});
    addMisc(6, 1, "1", {{"RENTS", "7.00"}, {"P_NAME", "Other"}});
    // A stale paper summary of payer 5 that the paper builder must replace.
    insertRow("1096", {{"COMPFEDID", 5}, {"1099MISC", "X"}, {"FILING", "P"}, {"TOTALAMT", "999.00"}});
    exec("INSERT INTO IRS_1099MISC (pname, PersID, COMPFEDID) VALUES ('left from before', 9, 9)");
    EfileSelection selection;
    selection.Payers = {5, 6};
    const std::optional<int> rows = PrepareEfileData(db, misc, selection);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, 2);
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/1:Y", "5/4/1:N", "6/1/1:Y"}));
    EXPECT_EQ(this->rows("SELECT COMPFEDID, FILING, TOTCOUNT, TOTALAMT, FEDTAX FROM [1096] WHERE [1099MISC] = 'X' "
                         "ORDER BY COMPFEDID, FILING"),
              (QList<QVariantList>{{5, "E", 1, "100.00", "10.00"}, {6, "E", 1, "7.00", "0.00"}}));
    EXPECT_EQ(count("Temp1096"), 0);
    for (const QVariantList& row : this->rows("SELECT * FROM SQLErrors"))
        ADD_FAILURE() << QVariant(row).toStringList().join('|').toStdString();
}

TEST_F(EfileCollectionTest, AFailingStepRollsTheWholeDataPartBack)
{
    addMisc(5, 3, "1");
    addMisc(6, 1, "1");
    exec("INSERT INTO IRS_1099MISC (pname, PersID, COMPFEDID) VALUES ('left from before', 9, 9)");
    exec("DROP TABLE Temp1096");   // the totals of the first payer fail
    EfileSelection selection;
    selection.Payers = {5, 6};
    EXPECT_FALSE(PrepareEfileData(db, misc, selection).has_value());
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/1:N", "6/1/1:N"}));
    EXPECT_EQ(rows("SELECT pname FROM IRS_1099MISC"), (QList<QVariantList>{{"left from before"}}));
    EXPECT_EQ(count("1096"), 0);
}
