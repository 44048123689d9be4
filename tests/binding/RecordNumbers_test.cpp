// The next record number of a return and the next payer key.
#include <gtest/gtest.h>

#include "BindingDataFile.h"
#include "RecordNumbers.h"

namespace {

using Generator = std::optional<QString> (*)(DBObj&, qint64, qint64);

// Pairs each generator with the table it has to read. A generator left out of this list is not
// covered by EveryGeneratorReadsItsOwnTable, which creates its tables from these names.
const struct {
    Generator next;
    const char* table;
} kGenerators[] = {
    {NextIdClient1095B, "1095B"},     {NextIdClient1095C, "1095C"},   {NextIdClient1098, "1098"},
    {NextIdClient1098E, "1098E"},     {NextIdClient1099A, "1099A"},   {NextIdClient1099B, "1099B"},
    {NextIdClient1099C, "1099C"},     {NextIdClient1099CAP, "1099CAP"}, {NextIdClient1099DIV, "1099DIV"},
    {NextIdClient1099INT, "1099INT"}, {NextIdClient1099LTC, "1099LTC"}, {NextIdClient1099MISC, "1099MISC"},
    {NextIdClient1099MSA, "1099MSA"}, {NextIdClient1099OID, "1099OID"}, {NextIdClient1099PATR, "1099PATR"},
    {NextIdClient1099R, "1099R"},     {NextIdClient1099S, "1099S"},   {NextIdClient3921, "3921"},
    {NextIdClient3922, "3922"},       {NextIdClient5498, "5498"},     {NextIdClientW2G, "W2G"},
    {NextIdClientW2, "W2"},           {NextIdClientW2C, "W2C"},
};

class RecordNumbers : public BindingDataFile {
protected:
    // The brackets are needed because most of these table names begin with a digit. ID_Client is a
    // text column, so the database by itself would order "10" before "9".
    void makeReturnTable(const QString& table)
    {
        exec(QStringLiteral("CREATE TABLE [") + table
             + QStringLiteral("] (ID_Client TEXT(10) COLLATE NOCASE, PERSID LONG, COMPFEDID LONG)"));
    }
    // The values are bound by position and must follow the column order of makeReturnTable.
    void addReturn(const QString& table, const QString& id, qint64 persId, qint64 companyId)
    {
        exec(QStringLiteral("INSERT INTO [") + table + QStringLiteral("] VALUES (?, ?, ?)"), {id, persId, companyId});
    }
};

TEST_F(RecordNumbers, CountsEachRecipientsReturnsAsNumbers)
{
    makeReturnTable(QStringLiteral("1099MISC"));
    // A recipient without any return starts at 1.
    EXPECT_EQ(NextIdClient1099MISC(db, 3, 1), QStringLiteral("1"));
    for (int id = 1; id <= 9; ++id)
        addReturn(QStringLiteral("1099MISC"), QString::number(id), 3, 1);
    EXPECT_EQ(NextIdClient1099MISC(db, 3, 1), QStringLiteral("10"));
    // This row tells number order from text order: as text "9" is greater than "10", so a text
    // maximum would stay at 9 and give "10" a second time instead of "11".
    addReturn(QStringLiteral("1099MISC"), QStringLiteral("10"), 3, 1);
    EXPECT_EQ(NextIdClient1099MISC(db, 3, 1), QStringLiteral("11"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(RecordNumbers, NumbersBelowTheHighestAreNotReused)
{
    makeReturnTable(QStringLiteral("1099MISC"));
    addReturn(QStringLiteral("1099MISC"), QStringLiteral("1"), 3, 1);
    addReturn(QStringLiteral("1099MISC"), QStringLiteral("3"), 3, 1);
    // With 1 and 3 in the table the answer is 4; the gap at 2 is not filled.
    EXPECT_EQ(NextIdClient1099MISC(db, 3, 1), QStringLiteral("4"));
    // The number comes from the rows present, not from a stored counter: once 3 is gone the
    // highest is 1, so 2 is next.
    exec(QStringLiteral("DELETE FROM [1099MISC] WHERE ID_Client = '3'"));
    EXPECT_EQ(NextIdClient1099MISC(db, 3, 1), QStringLiteral("2"));
}

TEST_F(RecordNumbers, EachPayerAndEachFormTypeHasItsOwnSeries)
{
    makeReturnTable(QStringLiteral("1099MISC"));
    makeReturnTable(QStringLiteral("W2"));
    // Beyond the 32-bit range, so a key narrowed on its way into the query would no longer find
    // this payer's rows.
    const qint64 bigPayer = 5000000000;   // keys are 64-bit
    addReturn(QStringLiteral("1099MISC"), QStringLiteral("4"), 3, 1);
    addReturn(QStringLiteral("1099MISC"), QStringLiteral("7"), 3, bigPayer);
    addReturn(QStringLiteral("1099MISC"), QStringLiteral("9"), 8, 1);
    addReturn(QStringLiteral("W2"), QStringLiteral("2"), 3, 1);
    EXPECT_EQ(NextIdClient1099MISC(db, 3, 1), QStringLiteral("5"));
    EXPECT_EQ(NextIdClient1099MISC(db, 3, bigPayer), QStringLiteral("8"));
    EXPECT_EQ(NextIdClient1099MISC(db, 8, 1), QStringLiteral("10"));
    EXPECT_EQ(NextIdClientW2(db, 3, 1), QStringLiteral("3"));
    // This payer has a 7 in 1099MISC for the same recipient, but no W2 row, so its W2 series
    // starts at 1.
    EXPECT_EQ(NextIdClientW2(db, 3, bigPayer), QStringLiteral("1"));
}

TEST_F(RecordNumbers, EveryGeneratorReadsItsOwnTable)
{
    for (const auto& generator : kGenerators)
        makeReturnTable(QString::fromLatin1(generator.table));
    // Each table gets one row with a different id: 1 in the first, 2 in the second and so on. A
    // generator that read another entry's table would therefore return a number that doesn't match
    // its place in the list.
    int id = 1;
    for (const auto& generator : kGenerators)
        addReturn(QString::fromLatin1(generator.table), QString::number(id++), 3, 1);
    // The first table holds 1, so its generator must answer 2, and each later one a number higher.
    int expected = 2;
    for (const auto& generator : kGenerators)
        EXPECT_EQ(generator.next(db, 3, 1), QString::number(expected++)) << generator.table;
}

TEST_F(RecordNumbers, NoNumberWhenItCannotBeWorkedOut)
{
    makeReturnTable(QStringLiteral("1099MISC"));
    addReturn(QStringLiteral("1099MISC"), QStringLiteral("2"), 3, 1);
    // One id that isn't a number leaves this recipient without a next number, even though the "2"
    // beside it could be counted.
    addReturn(QStringLiteral("1099MISC"), QStringLiteral("2a"), 3, 1);
    EXPECT_EQ(NextIdClient1099MISC(db, 3, 1), std::nullopt);
    // Another recipient's series is sound.
    addReturn(QStringLiteral("1099MISC"), QStringLiteral(" 12 "), 4, 1);
    // Blanks around the digits do not matter: " 12 " counts as 12, so 13 follows.
    EXPECT_EQ(NextIdClient1099MISC(db, 4, 1), QStringLiteral("13"));

    // An id without any text has the same effect as one that isn't a number.
    addReturn(QStringLiteral("1099MISC"), QString(), 5, 1);
    EXPECT_EQ(NextIdClient1099MISC(db, 5, 1), std::nullopt);
    // This is the largest qint64, so the next number would overflow; the result is empty rather
    // than a wrapped value.
    addReturn(QStringLiteral("1099MISC"), QStringLiteral("9223372036854775807"), 6, 1);
    EXPECT_EQ(NextIdClient1099MISC(db, 6, 1), std::nullopt);

    EXPECT_EQ(NextIdClient(db, QStringLiteral("NoSuchTable"), 3, 1), std::nullopt);
    // The name holds a closing bracket, which would end a bracketed table name early. It gives no
    // number, as the missing table does.
    EXPECT_EQ(NextIdClient(db, QStringLiteral("1099MISC] WHERE 1=1 --"), 3, 1), std::nullopt);
    // None of the failures above puts a message before the user; the empty result is the only
    // sign, so a caller has to test for it.
    EXPECT_TRUE(prompter.shown.isEmpty());

    db.CloseDB();
    EXPECT_EQ(NextIdClient1099MISC(db, 3, 1), std::nullopt);
    EXPECT_EQ(NextCompanyID(db), std::nullopt);
}

TEST_F(RecordNumbers, NextPayerKey)
{
    exec(QStringLiteral("CREATE TABLE COMPANY (COMPANYID LONG, Name TEXT(40))"));
    // An empty table gives 1, as for returns.
    EXPECT_EQ(NextCompanyID(db), QStringLiteral("1"));
    for (int key : {1, 2, 9, 10})
        exec(QStringLiteral("INSERT INTO COMPANY (COMPANYID) VALUES (?)"), {key});
    // The highest key is 10, so 11 follows, and the gap from 3 to 8 stays open.
    EXPECT_EQ(NextCompanyID(db), QStringLiteral("11"));
}

}
