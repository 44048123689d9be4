/*
 * Follows a recipient's account numbers from the form selector's key to the tables that store
 * them. The first test needs no data file and leads each form key to its form type, schema table
 * and account column. The later tests seed ControlID rows and returns, call AccountNumbersOf or
 * RecordControlID, and read the result back with their own SQL. A recorded number lives both in
 * the ControlID row and in the return, and the two must change together or not at all.
 */
#include "RecipientAccountNumbers.h"

#include <gtest/gtest.h>

#include "EmployeePropagation.h"
#include "FormTypes.h"
#include "PayerDataFile.h"
#include "SchemaRegistry.h"

TEST(RecipientAccountNumbers, EverySelectorKeyNamesAFormWithAnAccountColumn)
{
    const QStringList keys = TaxFormListKeys();
    ASSERT_EQ(keys.size(), 25);
    EXPECT_TRUE(keys.first().isEmpty());
    EXPECT_EQ(AccountFormType(QString()), nullptr);
    for (const QString& key : keys.mid(1)) {
        const FormType* type = AccountFormType(key);
        // Null checks assert here because the pointers are dereferenced further down; an expect
        // would carry on into the null pointer.
        ASSERT_NE(type, nullptr) << key.toStdString();
        const SchemaTable* table = SchemaRegistry::instance().returnTable(type->Key);
        ASSERT_NE(table, nullptr) << key.toStdString();
        EXPECT_FALSE(RecipientAccountColumn(*table).isEmpty()) << key.toStdString();
    }
    // The selector says 1099SA where the table and the TaxForm column say 1099MSA, so the key must
    // be translated before stored rows are looked up.
    EXPECT_EQ(AccountTaxFormKey(QStringLiteral("1099SA")), QStringLiteral("1099MSA"));
    EXPECT_EQ(AccountTaxFormKey(QStringLiteral("5498SA")), QStringLiteral("5498MSA"));
    EXPECT_EQ(AccountTaxFormKey(QStringLiteral("1099MISC")), QStringLiteral("1099MISC"));
    EXPECT_EQ(AccountTaxFormKey(QStringLiteral("W2")), QStringLiteral("W2"));
    for (const char* missing : {"W2C", "W2G", "1095B", "1095C"})
        EXPECT_FALSE(keys.contains(QLatin1String(missing))) << missing;
}

// Payer 3's recipient 7, and payer 4's recipient with the same PersID.
class RecipientAccountNumbersOnFile : public PayerDataFile {
protected:
    void addAccount(qint64 payer, qint64 pers, const QString& client, const QString& form, const QString& number)
    {
        insertRow(QStringLiteral("ControlID"), {{QStringLiteral("CompanyID"), payer},
                                                {QStringLiteral("PersID"), pers},
                                                {QStringLiteral("ClientID"), client},
                                                {QStringLiteral("TaxForm"), form},
                                                {QStringLiteral("AccountNumber"), number}});
    }
    // The column is a parameter because the account box is named by table: ACCT_NO in 1099MSA and
    // 1098, CONTR_NO in W2.
    void addReturn(const QString& table, qint64 payer, qint64 pers, const QString& client, const QString& column,
                   const QVariant& account)
    {
        insertRow(table, {{QStringLiteral("COMPFEDID"), payer},
                          {QStringLiteral("PERSID"), pers},
                          {QStringLiteral("ID_CLIENT"), client},
                          {column, account}});
    }
    // Gives one client=number entry per ControlID row, so comparing the whole list also catches a
    // leftover or doubled row.
    QStringList accountsOf(qint64 payer, qint64 pers, const QString& form)
    {
        QStringList found;
        for (const QVariantList& row :
             rows(QStringLiteral("SELECT ClientID, AccountNumber FROM ControlID WHERE CompanyID = ? AND PersID = ? "
                                 "AND TaxForm = ? ORDER BY ClientID"),
                  {payer, pers, form}))
            found.append(row.at(0).toString() + QLatin1Char('=') + row.at(1).toString());
        return found;
    }
    QVariant accountOfReturn(const QString& table, const QString& column, qint64 payer, qint64 pers,
                             const QString& client)
    {
        // Table and column names cannot be bound as parameters, so they are joined into the text.
        // The brackets are needed because names such as 1099MSA start with a digit.
        return scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM [") + table
                          + QStringLiteral("] WHERE COMPFEDID = ? AND PERSID = ? AND ID_CLIENT = ?"),
                      {payer, pers, client});
    }
};

TEST_F(RecipientAccountNumbersOnFile, ListsAFormsNumbersInTheTextOrderOfTheirClients)
{
    // Inserted as 2, 10, 1 so that the expected text order 1, 10, 2 matches neither the insertion
    // order nor the numeric order 1, 2, 10.
    addAccount(3, 7, QStringLiteral("2"), QStringLiteral("1099MSA"), QStringLiteral("B-2"));
    addAccount(3, 7, QStringLiteral("10"), QStringLiteral("1099MSA"), QStringLiteral("B-10"));
    addAccount(3, 7, QStringLiteral("1"), QStringLiteral("1099MSA"), QStringLiteral("B-1"));
    addAccount(3, 7, QStringLiteral("1"), QStringLiteral("1099MISC"), QStringLiteral("M-1"));
    addAccount(4, 7, QStringLiteral("1"), QStringLiteral("1099MSA"), QStringLiteral("OTHER"));
    // The general number sits in the PERSON row's own ControlID column, not in the ControlID
    // table, and is listed under an empty client, hence =GENERAL.
    insertRow(QStringLiteral("PERSON"), {{QStringLiteral("PersID"), 7},
                                         {QStringLiteral("COMPANYID"), 3},
                                         {QStringLiteral("ControlID"), QStringLiteral("GENERAL")}});

    auto listed = [this](const QString& key) {
        QStringList entries;
        for (const AccountNumberEntry& entry : AccountNumbersOf(db, 3, 7, key))
            entries.append(entry.clientId + QLatin1Char('=') + entry.number);
        return entries;
    };
    EXPECT_EQ(listed(QStringLiteral("1099SA")), (QStringList{"1=B-1", "10=B-10", "2=B-2"}));
    EXPECT_EQ(listed(QString()), QStringList{"=GENERAL"});
    EXPECT_TRUE(listed(QStringLiteral("1098")).isEmpty());
}

// The number is stored as the return's account box stores one: without apostrophes, in
// its row and in the return alike.
TEST_F(RecipientAccountNumbersOnFile, RecordingANumberReplacesTheRowAndFillsTheReturn)
{
    addAccount(3, 7, QStringLiteral("2"), QStringLiteral("1099MSA"), QStringLiteral("OLD"));
    // Of these three returns the first alone matches payer, recipient and client; the others
    // differ in client or payer and must keep their numbers.
    addReturn(QStringLiteral("1099MSA"), 3, 7, QStringLiteral("2"), QStringLiteral("ACCT_NO"), QStringLiteral("OLD"));
    addReturn(QStringLiteral("1099MSA"), 3, 7, QStringLiteral("1"), QStringLiteral("ACCT_NO"), QStringLiteral("FIRST"));
    addReturn(QStringLiteral("1099MSA"), 4, 7, QStringLiteral("2"), QStringLiteral("ACCT_NO"), QStringLiteral("OTHER"));

    // The selector's key 1099SA has to reach the rows stored under 1099MSA. In the number the
    // apostrophe is dropped and the double quote stays, so NEW'S" is stored as NEWS".
    ControlIdChoice choice{3, 7, QStringLiteral("1099SA"), QStringLiteral("2"), QStringLiteral("NEW'S\"")};
    ASSERT_TRUE(RecordControlID(db, choice));
    EXPECT_EQ(accountsOf(3, 7, QStringLiteral("1099MSA")), QStringList{"2=NEWS\""});
    EXPECT_EQ(accountOfReturn("1099MSA", "ACCT_NO", 3, 7, "2").toString(), QStringLiteral("NEWS\""));
    EXPECT_EQ(accountOfReturn("1099MSA", "ACCT_NO", 3, 7, "1").toString(), QStringLiteral("FIRST"));
    EXPECT_EQ(accountOfReturn("1099MSA", "ACCT_NO", 4, 7, "2").toString(), QStringLiteral("OTHER"));

    // Emptied: the row goes and the return's number is emptied.
    choice.accountNumber.clear();
    // The same choice is used again, still for client 2, so an empty number counts as a removal
    // and not as a refusal.
    ASSERT_TRUE(RecordControlID(db, choice));
    EXPECT_TRUE(accountsOf(3, 7, QStringLiteral("1099MSA")).isEmpty());
    EXPECT_EQ(accountOfReturn("1099MSA", "ACCT_NO", 3, 7, "2").toString(), QString());
}

TEST_F(RecipientAccountNumbersOnFile, ANumberTypedForAFormWithoutOneGoesWithTheFirstReturn)
{
    addReturn(QStringLiteral("W2"), 3, 7, QStringLiteral("1"), QStringLiteral("CONTR_NO"), QString());
    // With no client given, RecordControlID has to find client 1 from the return before it can
    // store the ControlID row, and it hands that client back through choice.
    ControlIdChoice choice{3, 7, QStringLiteral("W2"), QString(), QStringLiteral("EMP-12345")};
    ASSERT_TRUE(RecordControlID(db, choice));
    EXPECT_EQ(choice.clientId, QStringLiteral("1"));
    EXPECT_EQ(accountsOf(3, 7, QStringLiteral("W2")), QStringList{"1=EMP-12345"});
    EXPECT_EQ(accountOfReturn("W2", "CONTR_NO", 3, 7, "1").toString(), QStringLiteral("EMP-12345"));
}

TEST_F(RecipientAccountNumbersOnFile, AFailedRecordChangesNothing)
{
    addAccount(3, 7, QStringLiteral("1"), QStringLiteral("1098"), QStringLiteral("KEEP"));
    addReturn(QStringLiteral("1098"), 3, 7, QStringLiteral("1"), QStringLiteral("ACCT_NO"), QStringLiteral("KEEP"));
    // Longer than the account-number column: the insert is refused after the delete ran.
    ControlIdChoice choice{3, 7, QStringLiteral("1098"), QStringLiteral("1"), QString(21, QLatin1Char('9'))};
    // Delete, insert and the return's update must stand or fall together: when the insert of 21
    // characters fails, the deleted row has to come back, or KEEP would be lost.
    EXPECT_FALSE(RecordControlID(db, choice));
    EXPECT_EQ(accountsOf(3, 7, QStringLiteral("1098")), QStringList{"1=KEEP"});
    EXPECT_EQ(accountOfReturn("1098", "ACCT_NO", 3, 7, "1").toString(), QStringLiteral("KEEP"));
    EXPECT_EQ(choice.clientId, QStringLiteral("1"));
}

TEST_F(RecipientAccountNumbersOnFile, TheGeneralNumberIsNotRecordedHere)
{
    // For the empty form key, true means that there was nothing to do here, not that GENERAL was
    // written to the ControlID table.
    ControlIdChoice choice{3, 7, QString(), QString(), QStringLiteral("GENERAL")};
    EXPECT_TRUE(RecordControlID(db, choice));
    EXPECT_EQ(count(QStringLiteral("ControlID")), 0);
}
