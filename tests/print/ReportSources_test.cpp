/*
 * Checks the queries behind the reports without printing anything: the ORDER BY text for each sort
 * choice, the source table against the schema registry, and the rows the summary queries deliver.
 * The SummaryQuery fixture adds two payers; its tests insert returns, build a ReportChoice, create
 * the info query and then read it back. HasReportData is asked after the query is made, because
 * for a summary it looks at that query's rows.
 */
#include <gtest/gtest.h>

#include "PayerDataFile.h"
#include "ReportSourceNames.h"
#include "ReportSources.h"
#include "SchemaRegistry.h"

namespace {

TEST(ReportSources, OrderEachFormAsItsSortSetSays)
{
    // The sort text must match exactly, as "last name" for 1099-MISC shows with its empty order.
    // What happens without a match depends on the form: 1099-MISC gives no order, while W-2 falls
    // back to last name, first name within the employer. Some forms answer a choice with other
    // columns; "Company Name" orders 1098-E by recipient name.
    const struct {
        const char* form;
        const char* sort;
        const char* order;
    } cases[] = {
        {"1099-MISC", "TIN", "P_NAME, R_SSN"},
        {"1099-MISC", "Last Name", "P_NAME, R_LNAME, R_FNAME"},
        {"1099-MISC", "Company Name", "P_NAME, R_NAME2"},
        {"1099-MISC", "last name", ""},
        {"1099-MISC", "Select Sort Option", ""},
        {"1099-CAP", "First Name", "R_FNAME, R_LNAME"},
        {"1099-SA", "TIN", "R_SSN"},
        {"1099-C", "Company Name", "C_NAME, D_NAME2"},
        {"1099-LTC", "Last Name", "PO_LNAME, PO_FNAME"},
        {"W-2G", "Company Name", "E_NAME, EE_LNAME"},
        {"1098-E", "Company Name", "R_LNAME, R_FNAME"},
        {"1098-T", "Company Name", "P_NAME, R_LNAME, R_FNAME"},
        {"W-2", "First Name", "E_NAME, EE_FNAME, EE_LNAME"},
        {"W-2", "Company Name", "E_NAME, EE_LNAME, EE_FNAME"},
        {"W-2", "typed", "E_NAME, EE_LNAME, EE_FNAME"},
        {"1095-B", "Company Name", "COMPANY.NAME, R_SSN, ID_CLIENT"},
        {"1095-C", "Last Name", "COMPANY.NAME, R_LNAME, R_FNAME, ID_CLIENT"},
    };
    for (const auto& c : cases) {
        const ReportSource* source = ReportSourceByText(QString::fromLatin1(c.form));
        ASSERT_NE(source, nullptr) << c.form;
        EXPECT_EQ(ReportSortPiece(source->sort, QString::fromLatin1(c.sort)), QString::fromLatin1(c.order))
            << c.form << " " << c.sort;
    }
}

// Every source names tables and columns the registry holds.
TEST(ReportSources, NameTablesAndColumnsOfTheRegistry)
{
    // A fixed count, so that a source added or lost has to be noticed here.
    EXPECT_EQ(ReportSources().size(), 27);
    for (const ReportSource& source : ReportSources()) {
        const SchemaTable* table = SchemaRegistry::instance().table(source.table);
        ASSERT_NE(table, nullptr) << source.table.toStdString();
        // All form tables need these four: payer key, recipient key, void mark and record number.
        for (const char* column : {"COMPFEDID", "PERSID", "VOID", "ID_CLIENT"})
            EXPECT_NE(table->Def.Field(QString::fromLatin1(column)), nullptr) << source.table.toStdString() << column;
        // A source may have no TIN column; one that is named must exist.
        if (!source.tinColumn.isEmpty()) {
            EXPECT_NE(table->Def.Field(source.tinColumn), nullptr) << source.table.toStdString();
        }
        // The two kinds of source use different tables: health forms have a continuation table
        // with a column that tells whether its line is filled, the others a print table for
        // totals.
        if (source.health()) {
            const SchemaTable* continuation = SchemaRegistry::instance().table(source.continuationTable);
            ASSERT_NE(continuation, nullptr);
            EXPECT_NE(continuation->Def.Field(source.continuationTest), nullptr);
        } else {
            EXPECT_NE(SchemaRegistry::instance().table(source.printTable), nullptr) << source.printTable.toStdString();
        }
    }
}

// Works on the queries directly, with payers 5 and 6 present. A return for another payer key, such
// as 7, has no payer row behind it.
class SummaryQuery : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(5, QStringLiteral("Ann Shop"), QStringLiteral("12-3456789"));
        addPayer(6, QStringLiteral("Bee Co"), QStringLiteral("98-7654321"));
    }
    // Adds one 1099-MISC return. By default it is finished and not void, so it is listed; a test
    // passes voidMark or finished to make one that is not. Any payer other than 5 gets the name
    // "Bee Co", so the payer key, not the name, tells such rows apart.
    void misc(qint64 payer, qint64 persId, const char* tin, const char* last, const QVariant& voidMark = QString(),
              int finished = -1)
    {
        insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", payer}, {"PERSID", persId}, {"R_SSN", tin},
                                               {"R_LNAME", last}, {"VOID", voidMark}, {"FINISHED", finished},
                                               {"P_NAME", payer == 5 ? "Ann Shop" : "Bee Co"}, {"ID_CLIENT", "1"}});
    }
    ReportChoice choice(const char* payer, const char* payerId, const char* recipient, const char* tin,
                        const char* persId, const char* sort)
    {
        return {QStringLiteral("Summary Report"), QStringLiteral("1099-MISC"), QString::fromLatin1(payer),
                QString::fromLatin1(payerId), QString::fromLatin1(recipient), QString::fromLatin1(tin),
                QString::fromLatin1(persId), QString::fromLatin1(sort)};
    }
    // Reads without an ORDER BY of its own, so the rows come in the order the info query gives
    // them; the sort tests rely on that.
    QList<QVariantList> listed(const QString& query = QStringLiteral("99MISC_Info"))
    {
        return rows(QStringLiteral("SELECT COMPFEDID, R_LNAME FROM [") + query + QStringLiteral("]"));
    }
};

TEST_F(SummaryQuery, ListsFinishedNotVoidReturnsOfThePayerAndRecipientChosen)
{
    // Only three of these seven rows may be listed. The others fail one condition each: void mark
    // "X", void mark NULL, not finished, and payer 7 without a payer row.
    misc(5, 1, "111-11-1111", "O\"Brien");
    misc(5, 2, "222-22-2222", "Able");
    misc(5, 3, "333-33-3333", "Void", QStringLiteral("X"));
    misc(5, 4, "444-44-4444", "Null void", QVariant());
    misc(5, 5, "555-55-5555", "Unfinished", QString(), 0);
    misc(6, 1, "666-66-6666", "Other payer");
    misc(7, 1, "777-77-7777", "No payer row");

    ReportChoice all = choice("All Payers", "0", "All Recipients", "", "0", "Select Sort Option");
    ASSERT_TRUE(CreateInfoQuery1099MISC(db, all));
    // Creating the query also changes the choice: the unselected sort option is replaced by "TIN",
    // which the caller then sees.
    EXPECT_EQ(all.sortText, QStringLiteral("TIN"));
    // Ordered by payer name, then TIN, so O'Brien (111-11-1111) comes before Able (222-22-2222)
    // and Bee Co's return comes last.
    EXPECT_EQ(listed(), (QList<QVariantList>{{5, "O'Brien"}, {5, "Able"}, {6, "Other payer"}}));
    EXPECT_TRUE(HasReportData1099MISC(db, all));

    ReportChoice onePayer = choice("Ann Shop", "5", "All Recipients", "", "0", "Last Name");
    ASSERT_TRUE(CreateInfoQuery1099MISC(db, onePayer));
    EXPECT_EQ(listed(), (QList<QVariantList>{{5, "Able"}, {5, "O'Brien"}}));

    // The recipient needs both its TIN and its key.
    ReportChoice oneRecipient = choice("Ann Shop", "5", "x", "111-11-1111", "1", "TIN");
    ASSERT_TRUE(CreateInfoQuery1099MISC(db, oneRecipient));
    EXPECT_EQ(listed(), (QList<QVariantList>{{5, "O'Brien"}}));
    // The TIN belongs to recipient 2 and the key to recipient 1, so the pair fits no row.
    ReportChoice wrongTin = choice("Ann Shop", "5", "x", "222-22-2222", "1", "TIN");
    ASSERT_TRUE(CreateInfoQuery1099MISC(db, wrongTin));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(HasReportData1099MISC(db, wrongTin));
    // A key that is not a whole number selects nothing.
    ReportChoice badKey = choice("Ann Shop", "5' OR 1=1", "All Recipients", "", "0", "TIN");
    // Creation still succeeds; the query simply has no rows, so a caller learns of the bad key
    // only from the missing data.
    ASSERT_TRUE(CreateInfoQuery1099MISC(db, badKey));
    EXPECT_TRUE(listed().isEmpty());

    // The stored returns keep their stored form.
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("R_LNAME = 'O\"Brien'")), 1);
}

// Names sort without regard to case, as the table compares them, in the form queries
// and in the 1095 ones.
TEST_F(SummaryQuery, SortsNamesWithoutRegardToCase)
{
    // The TINs rise in insertion order, so neither of the two can produce the expected list. A
    // comparison by character code would put the capitals first: Baker, Diaz, adams, de la Cruz.
    misc(5, 1, "111-11-1111", "Diaz");
    misc(5, 2, "222-22-2222", "adams");
    misc(5, 3, "333-33-3333", "de la Cruz");
    misc(5, 4, "444-44-4444", "Baker");
    ReportChoice byName = choice("All Payers", "0", "All Recipients", "", "0", "Last Name");
    ASSERT_TRUE(CreateInfoQuery1099MISC(db, byName));
    EXPECT_EQ(listed(), (QList<QVariantList>{{5, "adams"}, {5, "Baker"}, {5, "de la Cruz"}, {5, "Diaz"}}));

    // Both rows are for the same recipient key; the last name doubles as record number to keep
    // them two separate records.
    for (const char* last : {"Baker", "adams"})
        insertRow(QStringLiteral("1095C"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"R_LNAME", last}, {"VOID", ""},
                                            {"FINISHED", -1}, {"ID_CLIENT", last}});
    ReportChoice health{QStringLiteral("Summary Report"), QStringLiteral("1095-C"), QStringLiteral("All Payers"),
                        QStringLiteral("0"), QStringLiteral("All Recipients"), {}, QStringLiteral("0"),
                        QStringLiteral("Last Name")};
    ASSERT_TRUE(CreateInfoQuery1095C(db, health));
    EXPECT_EQ(rows(QStringLiteral("SELECT R_LNAME FROM [1095C_Info]")), (QList<QVariantList>{{"adams"}, {"Baker"}}));
}

// Display form turns the stored double quote into an apostrophe, but only in the first
// DisplayFormColumns columns of a table. For 1099MISC that leaves out the last five, which must
// come through as stored.
TEST_F(SummaryQuery, ShowsDisplayFormInTheLeadingColumnsOnly)
{
    const SchemaTable* table = SchemaRegistry::instance().table(QStringLiteral("1099MISC"));
    ASSERT_NE(table, nullptr);
    const qsizetype columns = table->Def.Fields.size();
    ASSERT_EQ(DisplayFormColumns(QStringLiteral("1099MISC")), columns - 5);
    QString lastText;
    // Finds the last text column among those five, since only text can hold a quote. If there is
    // none, lastText stays empty and the two steps using it are skipped.
    for (qsizetype i = columns - 5; i < columns; ++i) {
        if (table->Def.Fields[i].Type == JetType::Text)
            lastText = table->Def.Fields[i].Name;
    }
    misc(5, 1, "111-11-1111", "O\"Brien");
    if (!lastText.isEmpty())
        exec(QStringLiteral("UPDATE [1099MISC] SET [") + lastText + QStringLiteral("] = 'a\"b'"));
    ReportChoice all = choice("All Payers", "0", "All Recipients", "", "0", "TIN");
    ASSERT_TRUE(CreateInfoQuery1099MISC(db, all));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_LNAME FROM [99MISC_Info]")), QVariant("O'Brien"));
    if (!lastText.isEmpty()) {
        EXPECT_EQ(scalar(QStringLiteral("SELECT [") + lastText + QStringLiteral("] FROM [99MISC_Info]")), QVariant("a\"b"));
    }
    EXPECT_EQ(DisplayFormColumns(QStringLiteral("W2G")), 16);
}

// The three returns agree in payer and TIN, so the record number decides their order. It is text,
// which puts "10" before "2".
TEST_F(SummaryQuery, HealthQueriesOrderByTextRecordNumberAndTestTheirContinuationLine)
{
    for (const char* id : {"1", "10", "2"})
        insertRow(QStringLiteral("1095B"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"R_SSN", "111-11-1111"}, {"VOID", ""},
                                            {"FINISHED", -1}, {"ID_CLIENT", id}});
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 1}, {"SSN", "111-11-1111"}, {"LNAME", "Lee"}});
    // Of the two continuation rows only the first has PART4_29A filled, so only record "1" is
    // listed. Its LNAME is not in the row inserted here but comes from the PERSON row with the
    // same payer and recipient keys.
    insertRow(QStringLiteral("1095B2"), {{"COMPFEDID", 5}, {"PersID", 1}, {"PART4_29A", "Kid"}, {"ID_CLIENT", "1"}});
    insertRow(QStringLiteral("1095B2"), {{"COMPFEDID", 5}, {"PersID", 1}, {"PART4_29A", ""}, {"ID_CLIENT", "2"}});
    insertRow(QStringLiteral("1095C2"), {{"COMPFEDID", 5}, {"PersID", 1}, {"PART3_23A", "Kid"}, {"ID_CLIENT", "1"}});

    ReportChoice all{QStringLiteral("Summary Report"), QStringLiteral("1095-B"), QStringLiteral("All Payers"),
                     QStringLiteral("0"), QStringLiteral("All Recipients"), {}, QStringLiteral("0"), QStringLiteral("TIN")};
    ASSERT_TRUE(CreateInfoQuery1095B(db, all));
    ASSERT_TRUE(CreateInfoQuery1095B2(db, all));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_CLIENT FROM [1095B_Info]")), (QList<QVariantList>{{"1"}, {"10"}, {"2"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_CLIENT, LNAME FROM [1095B2_Info]")), (QList<QVariantList>{{"1", "Lee"}}));
    EXPECT_TRUE(HasReportData1095B2(db, all));
    // The 1095-C continuation needs the SSN of its first line.
    ASSERT_TRUE(CreateInfoQuery1095C2(db, all));
    EXPECT_FALSE(HasReportData1095C2(db, all));
    // The health checks answer only for the Summary Report.
    all.reportKind = QStringLiteral("Totals Report");
    // The query still lists three rows at this point; the changed report kind alone makes the
    // answer false.
    EXPECT_FALSE(HasReportData1095B(db, all));
}

// For a summary the check reads the info query, for totals the print table. The one stored return
// therefore counts for the first kind only, until a row is put into Print99MISC.
TEST_F(SummaryQuery, DataCheckReadsTheSourceOfTheReportKind)
{
    misc(5, 1, "111-11-1111", "Lee");
    ReportChoice all = choice("All Payers", "0", "All Recipients", "", "0", "TIN");
    ASSERT_TRUE(CreateInfoQuery1099MISC(db, all));
    EXPECT_TRUE(HasReportData1099MISC(db, all));
    all.reportKind = QStringLiteral("Totals Report");
    EXPECT_FALSE(HasReportData1099MISC(db, all));   // Print99MISC is empty
    insertRow(QStringLiteral("Print99MISC"), {{"P_NAME", "x"}});
    EXPECT_TRUE(HasReportData1099MISC(db, all));
    // An unknown kind has no source to read and gives false even though both sources hold rows
    // now; the kind is compared with regard to case.
    for (const char* other : {"", "Master Database Report", "summary report"}) {
        all.reportKind = QString::fromLatin1(other);
        EXPECT_FALSE(HasReportData1099MISC(db, all)) << other;
    }
    // The checks must close whatever snapshots they open, those that answer false included.
    EXPECT_EQ(db.SnapCount(), 0);
}

} // namespace
