/*
 * Checks the navigator's data functions against a real data file: the payer combo, the EIN check,
 * the clean-up of unfinished returns, the hand-over of one recipient through TempInfo, and the
 * removal of pool duplicates. The tests put rows in with the NavigatorDataFile helpers, call one
 * function and read the tables back with SQL. UpdateTaxSwitch and CollectInfo also meet the
 * recipient list here, because the first changes what ListRecipients offers and the second can
 * read the work table which that call fills.
 */
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "NavigatorData.h"
#include "NavigatorDataFile.h"
#include "NavigatorGlobals.h"
#include "NavigatorLists.h"

class NavigatorDataTest : public NavigatorDataFile {
protected:
    // The three payers differ in what the tests need: 1 and 2 share the name Acme and differ in
    // their last argument, 2 has an SSN in place of an EIN, and 3 has a double quote in its name.
    // The base set-up runs first, before the first addPayer.
    void SetUp() override
    {
        NavigatorDataFile::SetUp();
        addPayer(1, QStringLiteral("Acme"), QStringLiteral("12-3456789"), {}, QStringLiteral("0001"),
                 QStringLiteral("West"));
        addPayer(2, QStringLiteral("Acme"), QString(), QStringLiteral("123-45-6789"), QStringLiteral("0002"),
                 QStringLiteral("East"));
        addPayer(3, QStringLiteral("Bob\"s Shop"), QStringLiteral("98-7654321"), {}, QStringLiteral("0003"));
    }

    // TempInfo's recipient columns, one text per row.
    QStringList tempInfo()
    {
        QStringList result;
        for (const QVariantList& row : rows(QStringLiteral("SELECT CompanyID, Name, Comp_ID, E_SSN, Phone, PersID, SSN, "
                                                           "LName, FName, EE_NAME2, CONTROLID FROM TempInfo")))
        {
            QStringList cells;
            // NULL and empty text both become an empty cell here, unlike in dump, so an expected
            // line can't tell them apart.
            for (const QVariant& cell : row)
                cells.append(cell.toString());
            result.append(cells.join(QLatin1Char('|')));
        }
        return result;
    }
};

TEST_F(NavigatorDataTest, PayerComboListsPayersByNameWithTheirKeysBesideTheText)
{
    const std::vector<PayerComboEntry> entries = LoadPayerCombo(db);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].payerKey, 2);   // Acme East before Acme West
    EXPECT_EQ(entries[1].payerKey, 1);
    EXPECT_EQ(entries[2].payerKey, 3);
    // The text shows the payer, never its key.
    EXPECT_EQ(entries[0].text, QStringLiteral("0002   Acme East"));
    EXPECT_EQ(entries[1].text, QStringLiteral("0001   Acme West"));
    // The name is stored with a double quote and shown with an apostrophe.
    EXPECT_EQ(entries[2].text, QStringLiteral("0003   Bob's Shop"));
    // The three blanks stay even with nothing before them, and a name of 130 letters is not cut.
    EXPECT_EQ(PayerComboLine(QString(), QString(130, QLatin1Char('N')), QString()),
              QStringLiteral("   ") + QString(130, QLatin1Char('N')));
}

TEST_F(NavigatorDataTest, CheckFedIdNeedsAPayerWithAnEin)
{
    EXPECT_TRUE(CheckFedID(db, 1));
    EXPECT_FALSE(CheckFedID(db, 2));   // an SSN payer
    EXPECT_FALSE(CheckFedID(db, 99));
    EXPECT_FALSE(CheckFedID(db, std::nullopt));
}

TEST_F(NavigatorDataTest, UpdateTaxSwitchRemovesThePayersUnfinishedReturnsAndResetsFlags)
{
    const QString misc = QStringLiteral("1099MISC");
    addPerson(1, 1, QStringLiteral("111-11-1111"), QStringLiteral("Kept"), QStringLiteral("A"), {}, {misc});
    addPerson(1, 2, QStringLiteral("222-22-2222"), QStringLiteral("Work"), QStringLiteral("B"), {}, {misc});
    // Recipient 3 starts without the flag although a finished return follows below, so the call
    // has to set a flag as well as clear one.
    addPerson(1, 3, QStringLiteral("333-33-3333"), QStringLiteral("None"), QStringLiteral("C"));
    // PersID 2 exists under payers 1 and 3. A clean-up that matched on PersID alone would also hit
    // this recipient.
    addPerson(3, 2, QStringLiteral("444-44-4444"), QStringLiteral("Other"), QStringLiteral("D"), {}, {misc});
    addReturn(misc, 1, 1, QStringLiteral("1"), QStringLiteral("111-11-1111"), QStringLiteral("Kept"), QStringLiteral("A"));
    addReturn(misc, 1, 2, QStringLiteral("1"), QStringLiteral("222-22-2222"), QStringLiteral("Work"), QStringLiteral("B"),
              {}, false);
    addReturn(misc, 1, 3, QStringLiteral("1"), QStringLiteral("333-33-3333"), QStringLiteral("None"), QStringLiteral("C"));
    addReturn(misc, 3, 2, QStringLiteral("1"), QStringLiteral("444-44-4444"), QStringLiteral("Other"), QStringLiteral("D"),
              {}, false);

    ASSERT_TRUE(UpdateTaxSwitch(db, misc, 1));
    // Payer 1 had three returns; the unfinished one of recipient 2 is gone, which leaves two.
    EXPECT_EQ(count(misc, QStringLiteral("COMPFEDID = 1")), 2);
    EXPECT_EQ(count(misc, QStringLiteral("COMPFEDID = 3")), 1);   // another payer's work row stays
    QStringList flags;
    for (const QVariantList& row : rows(QStringLiteral("SELECT COMPANYID, PersID, [1099MISC] FROM PERSON ORDER BY COMPANYID, PersID")))
        flags.append(row[0].toString() + QLatin1Char('/') + row[1].toString() + QLatin1Char('=') + row[2].toString());
    // Recipient 1 keeps its flag, 2 loses it with its only return, and 3 gains it from its
    // finished return. Payer 3's recipient keeps -1 although its return is unfinished, since the
    // call was for payer 1.
    EXPECT_EQ(flags, (QStringList{QStringLiteral("1/1=-1"), QStringLiteral("1/2=0"), QStringLiteral("1/3=-1"),
                                  QStringLiteral("3/2=-1")}));
    // The recipient whose only return was unfinished is offered again.
    const auto offered = ListRecipients(db, misc, 1, ListSort::Tin);
    ASSERT_TRUE(offered.has_value());
    ASSERT_EQ(offered->size(), 1u);
    EXPECT_EQ(offered->front().persId, 2);
}

TEST_F(NavigatorDataTest, UpdateTaxSwitchOfAW2TakesEmptyAndMissingYears)
{
    const QString w2 = QStringLiteral("W2");
    addReturn(w2, 1, 1, QStringLiteral("1"), QStringLiteral("111-11-1111"), QStringLiteral("A"), QStringLiteral("a"));
    addReturn(w2, 1, 2, QStringLiteral("1"), QStringLiteral("222-22-2222"), QStringLiteral("B"), QStringLiteral("b"), {},
              false);
    addReturn(w2, 1, 3, QStringLiteral("1"), QStringLiteral("333-33-3333"), QStringLiteral("C"), QStringLiteral("c"));
    // Row 2 got QString() as its year from addReturn, and this sets row 3's to NULL outright. Both
    // count as unfinished, so of three rows only the first, marked X, is left.
    exec(QStringLiteral("UPDATE W2 SET YEAR = NULL WHERE PERSID = 3"));
    ASSERT_TRUE(UpdateTaxSwitch(db, w2, 1));
    EXPECT_EQ(count(w2), 1);

    EXPECT_FALSE(UpdateTaxSwitch(db, w2, std::nullopt));
    EXPECT_FALSE(UpdateTaxSwitch(db, QStringLiteral("1096"), 1));
}

TEST_F(NavigatorDataTest, CollectInfoTakesTheRecipientOfTheCurrentPayer)
{
    // One TIN under two payers: each payer hands over its own recipient.
    addPerson(1, 4, QStringLiteral("555-55-5555"), QStringLiteral("West"), QStringLiteral("Wes"), {}, {},
              {{QStringLiteral("ControlID"), QStringLiteral("W-4")}});
    addPerson(3, 9, QStringLiteral("555-55-5555"), QStringLiteral("Shop"), QStringLiteral("Sam"));
    ASSERT_TRUE(CollectInfo(db, 1, QStringLiteral("555-55-5555"), CollectSource::FinishedList));
    // The empty cell after the EIN is E_SSN, and the one before W-4 is EE_NAME2.
    EXPECT_EQ(tempInfo(), QStringList{QStringLiteral("1|Acme|12-3456789||(555) 123-4567|4|555-55-5555|West|Wes||W-4")});
    ASSERT_TRUE(CollectInfo(db, 3, QStringLiteral("555-55-5555"), CollectSource::FinishedList));
    // One line again: the second call replaced the first call's row. The payer's name keeps its
    // double quote here, unlike in the combo text.
    EXPECT_EQ(tempInfo(), QStringList{QStringLiteral("3|Bob\"s Shop|98-7654321||(555) 123-4567|9|555-55-5555|Shop|Sam||")});

    // From the upper list: the work table's row, a pool recipient included.
    addPool(70, QStringLiteral("777-77-7777"), QStringLiteral("Pool"), QStringLiteral("Pat"), QStringLiteral("PoolCo"));
    // Must come before the RecipientList calls, since it fills the work table they read.
    ASSERT_TRUE(ListRecipients(db, QStringLiteral("1099MISC"), 3, ListSort::Tin).has_value());
    ASSERT_TRUE(CollectInfo(db, 3, QStringLiteral("777-77-7777"), CollectSource::RecipientList));
    // A pool recipient has no PersID of its own, so its TempID 70 stands in that column.
    EXPECT_EQ(tempInfo(), QStringList{QStringLiteral("3|Bob\"s Shop|98-7654321||(555) 123-4567|70|777-77-7777|Pool|Pat|PoolCo|")});
    ASSERT_TRUE(CollectInfo(db, 3, QStringLiteral("555-55-5555"), CollectSource::RecipientList));
    EXPECT_EQ(tempInfo(), QStringList{QStringLiteral("3|Bob\"s Shop|98-7654321||(555) 123-4567|9|555-55-5555|Shop|Sam||")});

    // Neither list: the table is only emptied; no payer: nothing happens.
    ASSERT_TRUE(CollectInfo(db, 3, QStringLiteral("555-55-5555"), CollectSource::None));
    EXPECT_EQ(count(QStringLiteral("TempInfo")), 0);
    // A marker row: if the call without a payer emptied the table before it gave up, the count
    // below would be 0.
    exec(QStringLiteral("INSERT INTO TempInfo (Name) VALUES ('kept')"));
    EXPECT_FALSE(CollectInfo(db, std::nullopt, QStringLiteral("555-55-5555"), CollectSource::FinishedList));
    EXPECT_EQ(count(QStringLiteral("TempInfo")), 1);
}

TEST_F(NavigatorDataTest, PoolRecipientsKnownToAnyPayerAreRemoved)
{
    addPerson(3, 1, QStringLiteral("111-11-1111"), QStringLiteral("Known"), QStringLiteral("K"));
    addPool(1, QStringLiteral("111-11-1111"), QStringLiteral("Known"), QStringLiteral("K"));
    addPool(2, QStringLiteral("222-22-2222"), QStringLiteral("New"), QStringLiteral("N"));
    ASSERT_TRUE(DeleteRecipientDupes(db));
    // The payer's recipient and pool row 1 share an SSN, so row 1 goes. Comparing the joined ids
    // shows which row stayed, where a count would not.
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(TempID) FROM Recipient")).toString(), QStringLiteral("2"));
}

TEST_F(NavigatorDataTest, ClearZzzPersonLeavesRealNamesAlone)
{
    addPerson(1, 1, QStringLiteral("111-11-1111"), QStringLiteral("ZZZ"), QStringLiteral("ZZZ"), QStringLiteral("ZZZ"));
    // The whole table is compared, so a change to a column other than the names would fail the
    // test too.
    const QStringList before = dump(QStringLiteral("PERSON"));
    ClearZZZPerson(db);
    EXPECT_EQ(dump(QStringLiteral("PERSON")), before);
}

TEST(NavigatorStateMembers, SearchSwitchesAndSummaryName)
{
    SearchControlsState controls;
    EnableSearch(controls, false);
    // One switch left on is enough to make this expression true and fail the check.
    EXPECT_FALSE(controls.txtSearch || controls.optTop || controls.optBottom);
    SetName(QStringLiteral("Acme West"));
    EXPECT_EQ(gSummaryPayerName, QStringLiteral("Acme West"));
}
