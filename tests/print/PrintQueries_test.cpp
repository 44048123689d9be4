#include <gtest/gtest.h>

#include "PayerDataFile.h"
#include "PrintQueries.h"

namespace {

TEST(BuildPrintSort, OrdersByTheChosenRecipientColumnsThenTheRecordNumber)
{
    const struct {
        const char* key;
        const char* chooser;
        const char* chooserAfter;
        const char* sort;
    } cases[] = {
        {"1099MISC", "TIN", "TIN", "ORDER BY [Print99MISC].R_SSN, [Print99MISC].ID_CLIENT "},
        {"1099MISC", "Select Sort Option", "TIN", "ORDER BY [Print99MISC].R_SSN, [Print99MISC].ID_CLIENT "},
        {"W2", "Last Name", "Last Name", "ORDER BY [PrintW2].EE_LNAME, [PrintW2].EE_FNAME, [PrintW2].ID_CLIENT "},
        {"1099C", "First Name", "First Name", "ORDER BY [Print99C].D_FNAME, [Print99C].D_LNAME, [Print99C].ID_CLIENT "},
        {"1099LTC", "Company Name", "Company Name", "ORDER BY [Print99LTC].PO_NAME2, [Print99LTC].ID_CLIENT "},
        {"1098T", "Company Name", "Company Name", "ORDER BY [Print98T].R_NAME2, [Print98T].ID_CLIENT "},
        {"W2", "Company Name", "Company Name", ""},
        {"W2G", "Company Name", "Company Name", ""},
        {"1099MISC", "ID Number", "ID Number", ""},
        {"1095B", "TIN", "TIN", "ORDER BY [Print1095B].R_SSN, [Print1095B].ID_CLIENT "},
        {"1099H", "TIN", "TIN", "ORDER BY [1099H].R_SSN, [1099H].ID_CLIENT "},
    };
    for (const auto& c : cases) {
        const PrintSort sort = BuildPrintSort(QString::fromLatin1(c.key), QString::fromLatin1(c.chooser),
                                              QStringLiteral("old text"));
        EXPECT_EQ(sort.chooserText, QString::fromLatin1(c.chooserAfter)) << c.key << " " << c.chooser;
        EXPECT_EQ(sort.sortText, QString::fromLatin1(c.sort)) << c.key << " " << c.chooser;
    }
}

TEST(BuildPrintSort, TransmittalsKeepTheSortTextButLoseThePrompt)
{
    for (const char* key : {"W3", "W3C", "1096", "1094B", "1094C"}) {
        const PrintSort sort = BuildPrintSort(QString::fromLatin1(key), QStringLiteral("Select Sort Option"),
                                              QStringLiteral("ORDER BY earlier"));
        EXPECT_EQ(sort.chooserText, QStringLiteral("TIN")) << key;
        EXPECT_EQ(sort.sortText, QStringLiteral("ORDER BY earlier")) << key;
    }
}

class PrintQueryRebuild : public PayerDataFile {
protected:
    void stageMisc(const QString& tin, const QString& idClient, const QVariant& lastName, const QString& account = {})
    {
        insertRow(QStringLiteral("Print99MISC"), {{"COMPFEDID", 5},
                                                  {"R_SSN", tin},
                                                  {"ID_CLIENT", idClient},
                                                  {"R_LNAME", lastName},
                                                  {"P_NAME", "Ann\"s Shop"},
                                                  {"ACCT_NO", account}});
    }
    QString viewSql(const QString& name)
    {
        return scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = ?"), {name}).toString();
    }
};

TEST_F(PrintQueryRebuild, TurnsEveryQuoteIntoAnApostropheAndOrdersTheQuery)
{
    stageMisc(QStringLiteral("333-33-3333"), QStringLiteral("1"), QStringLiteral("O\"Brien"), QStringLiteral("A\"1"));
    stageMisc(QStringLiteral("111-11-1111"), QStringLiteral("2"), QVariant());
    stageMisc(QStringLiteral("111-11-1111"), QStringLiteral("1"), QStringLiteral("Lee"));
    const qint64 errorsBefore = count(QStringLiteral("SQLErrors"));

    const PrintSort sort = BuildPrintSort(QStringLiteral("1099MISC"), QStringLiteral("TIN"), {});
    ASSERT_TRUE(RebuildPrintQuery1099MISC(db, sort.sortText));

    EXPECT_EQ(rows(QStringLiteral("SELECT R_SSN, ID_CLIENT, R_LNAME, P_NAME, ACCT_NO FROM TempPrint99MISC")),
              (QList<QVariantList>{{"111-11-1111", "1", "Lee", "Ann's Shop", ""},
                                   {"111-11-1111", "2", QVariant(), "Ann's Shop", ""},
                                   {"333-33-3333", "1", "O'Brien", "Ann's Shop", "A\"1"}}));
    EXPECT_EQ(count(QStringLiteral("Print99MISC"), QStringLiteral("R_LNAME IS NULL")), 1);
    // A query that did not exist is created without a logged failure.
    EXPECT_EQ(count(QStringLiteral("SQLErrors")), errorsBefore);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(PrintQueryRebuild, AnEmptyPrintTableKeepsTheOldQuery)
{
    stageMisc(QStringLiteral("111-11-1111"), QStringLiteral("1"), QStringLiteral("Lee"));
    ASSERT_TRUE(RebuildPrintQuery1099MISC(db, BuildPrintSort(QStringLiteral("1099MISC"), QStringLiteral("TIN"), {}).sortText));
    const QString before = viewSql(QStringLiteral("TempPrint99MISC"));
    ASSERT_TRUE(before.contains(QLatin1String("R_SSN")));
    exec(QStringLiteral("DELETE FROM Print99MISC"));

    ASSERT_TRUE(RebuildPrintQuery1099MISC(db, QString()));
    EXPECT_EQ(viewSql(QStringLiteral("TempPrint99MISC")), before);
}

TEST_F(PrintQueryRebuild, ASecondRebuildReplacesTheQueryInTheNewOrder)
{
    stageMisc(QStringLiteral("222-22-2222"), QStringLiteral("1"), QStringLiteral("Adams"));
    stageMisc(QStringLiteral("111-11-1111"), QStringLiteral("1"), QStringLiteral("Young"));
    ASSERT_TRUE(RebuildPrintQuery1099MISC(db, BuildPrintSort(QStringLiteral("1099MISC"), QStringLiteral("TIN"), {}).sortText));
    ASSERT_TRUE(RebuildPrintQuery1099MISC(db, BuildPrintSort(QStringLiteral("1099MISC"), QStringLiteral("Last Name"), {}).sortText));
    EXPECT_EQ(rows(QStringLiteral("SELECT R_LNAME FROM TempPrint99MISC")), (QList<QVariantList>{{"Adams"}, {"Young"}}));
}

TEST_F(PrintQueryRebuild, The1095SecondQueryIsUnorderedAndItsTableKeepsItsQuotes)
{
    insertRow(QStringLiteral("Print1095B"), {{"COMPFEDID", 5}, {"R_SSN", "111-11-1111"}, {"ID_CLIENT", "1"},
                                             {"R_LNAME", "O\"Neil"}});
    insertRow(QStringLiteral("Print1095B2"), {{"COMPFEDID", 5}, {"ID_CLIENT", "1"}, {"PART4_29A", "Al\"s"}});
    ASSERT_TRUE(RebuildPrintQuery1095B(db, BuildPrintSort(QStringLiteral("1095B"), QStringLiteral("TIN"), {}).sortText));

    EXPECT_TRUE(viewSql(QStringLiteral("TempPrint1095B")).contains(QLatin1String("ORDER BY")));
    EXPECT_FALSE(viewSql(QStringLiteral("TempPrint1095B2")).contains(QLatin1String("ORDER BY")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_LNAME FROM TempPrint1095B")).toString(), QStringLiteral("O'Neil"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PART4_29A FROM TempPrint1095B2")).toString(), QStringLiteral("Al\"s"));
}

TEST_F(PrintQueryRebuild, AKeyWithoutAPrintTableBuildsNothing)
{
    EXPECT_FALSE(RebuildPrintQuery(db, QStringLiteral("1099H"), QString()));
    EXPECT_FALSE(RebuildPrintQuery(db, QStringLiteral("W3"), QString()));
}

} // namespace
