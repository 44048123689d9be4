/*
 * Checks the totals report from its description down to its printed text. The member table is
 * first compared with the schema, the report sources and the box captions, and PrintedTotal is
 * tried on single sums. The fixture's tests then insert returns, run the totals functions and read
 * the resulting print tables or queries back as strings. Amounts are therefore compared exactly as
 * they print, including grouping, decimals and the -0- for nothing. A run writes one row per
 * payer, which holds the count of returns beside the sums.
 */
#include <gtest/gtest.h>

#include "PayerDataFile.h"
#include "PayerTotals.h"
#include "PayerTotalsNames.h"
#include "ReportSources.h"
#include "SchemaRegistry.h"
#include "SqlScan.h"
#include "StoredAmountTexts.h"

namespace {

// An unknown table gives false just as an unknown column does, so a misspelt table name in a
// member fails the expectation instead of dereferencing null.
bool hasColumn(const QString& table, const QString& column)
{
    const SchemaTable* schema = SchemaRegistry::instance().table(table);
    return schema && schema->Def.Field(column) != nullptr;
}

// Every column a member reads and writes exists where it reads and writes it, and each
// member belongs to a form of the reports screen whose totals layout it feeds.
TEST(TotalsMembers, NameOnlyColumnsTheirTablesHold)
{
    // Adding or removing a member means changing this number too.
    EXPECT_EQ(TotalsMembers().size(), 25);
    for (const TotalsMember& m : TotalsMembers()) {
        // The key is the link between a member and its report source. Both must name the same
        // print table and query, or the totals would be written to one place and the report read
        // from another.
        const ReportSource* source = ReportSourceByKey(m.key);
        ASSERT_NE(source, nullptr) << m.key.toStdString();
        EXPECT_EQ(source->printTable, m.printTable);
        EXPECT_EQ(source->totalsQuery, m.query);
        // The read side is checked against the table of returns. W-2 returns are marked as
        // finished in YEAR, the other forms in FINISHED.
        QStringList read{m.payerPrefix + "NAME", m.payerPrefix + "NAME2", "FEDERALID", "COMPFEDID", m.tinColumn(),
                         "PERSID", m.w2 ? "YEAR" : "FINISHED"};
        // The written side is checked against the print table, which is a different table with its
        // own columns. The count, its label and the year each go into a column that the member
        // picks, since the forms place them differently.
        QStringList written{m.payerPrefix + "NAME", m.payerPrefix + "NAME2", "FEDERALID", m.countLabelColumn,
                            m.countColumn, m.yearColumn, "ID_CLIENT", m.recipientPrefix + "FNAME",
                            m.recipientPrefix + "LNAME"};
        for (const TotalsAmount& amount : m.amounts) {
            read.append(amount.column);
            written.append(amount.column);
            EXPECT_FALSE(amount.caption.isEmpty()) << m.key.toStdString();
        }
        if (m.voidMark)
            written.append("VOID");
        if (m.nameLine2Mark)
            written.append(m.recipientPrefix + "NAME2");
        // SortKeys and FillTin are options of a member; their columns need to exist only where the
        // option is set. The same holds for the void mark, the second name line and the payer key
        // update above and below.
        if (m.has(SortKeys))
            written << m.accountColumn << m.sortKeyTest;
        if (m.has(FillTin))
            written << m.tinColumn() << "VOID";
        if (m.payerKeyUpdate)
            written << "CompFedID" << "FederalId";
        for (const QString& column : read)
            EXPECT_TRUE(hasColumn(m.table, column)) << m.table.toStdString() << "." << column.toStdString();
        for (const QString& column : written)
            EXPECT_TRUE(hasColumn(m.printTable, column)) << m.printTable.toStdString() << "." << column.toStdString();
    }
}

// The listings head each summed column with the box number the form prints beside it.
TEST(TotalsMembers, HeadTheirColumnsWithTheBoxNumbersOfTheForm)
{
    const struct {
        const char* form;
        const char* column;
        const char* caption;
    } cases[] = {
        {"1099DIV", "FEDTX_WH", "4 Tax withheld"},        {"1099DIV", "FORG_TXPD", "6 Foreign tax"},
        {"1099DIV", "CASH", "8 Cash liquidation"},        {"1099DIV", "NONCASH", "9 Noncash liquidation"},
        {"1099DIV", "EXEMPT_INT", "10 Exempt-interest"},  {"1099DIV", "BOND_INT", "11 Private bond"},
        {"1099DIV", "STATETAX", "14 State tax"},          {"1099DIV", "STATETAX2", "14 State tax 2"},
        {"1099OID", "EXPENSES", "9 Investment expenses"}, {"1099OID", "STATETAX", "13 State tax"},
        {"1099OID", "STATETAX2", "13 State tax 2"},       {"W2G", "Box1", "1 Winnings"},
        {"W2G", "Box2", "4 Tax withheld"},                {"W2G", "Box7", "7 Identical wagers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.column);
        // The loop has no early exit: found keeps its value unless the key matches. The assertion
        // after it stops the test before a missing form is dereferenced.
        const TotalsMember* found = nullptr;
        for (const TotalsMember& m : TotalsMembers())
            found = m.key == QLatin1String(c.form) ? &m : found;
        ASSERT_NE(found, nullptr);
        // The caption stays empty when the form has no such column, so a missing column fails the
        // comparison as a wrong caption would.
        QString caption;
        for (const TotalsAmount& amount : found->amounts)
            caption = amount.column == QLatin1String(c.column) ? amount.caption : caption;
        EXPECT_EQ(caption, QString::fromLatin1(c.caption));
    }
}

TEST(PrintedTotal, FormatsEachKindOfSum)
{
    const struct {
        const char* sum;   // nullptr: no value
        TotalsFormat format;
        const char* text;
    } cases[] = {
        {"0", TotalsFormat::Money, "-0-"},
        {"1234.5", TotalsFormat::Money, "1,234.50"},
        {"1234567.89", TotalsFormat::Money, "1,234,567.89"},
        {"-12.3", TotalsFormat::Money, "-12.30"},
        {"2.01", TotalsFormat::Money, "2.01"},
        {"0.004", TotalsFormat::Money, "0.00"},   // only a sum of exactly nothing prints -0-
        {nullptr, TotalsFormat::Money, ""},
        {"0", TotalsFormat::W2Money, "0.00"},
        {"1234567.89", TotalsFormat::W2Money, "1234567.89"},
        {"1750", TotalsFormat::Whole, "1750"},
        {"0", TotalsFormat::Whole, "-0-"},
        {"1750", TotalsFormat::Shares, "1750"},
        {"125.5", TotalsFormat::Shares, "125.5"},
        {"30.375", TotalsFormat::Shares, "30.375"},
        {"0", TotalsFormat::Shares, "-0-"},
    };
    for (const auto& c : cases) {
        // A null text becomes an empty optional, which is not the same as a sum of zero: the first
        // prints nothing, the second -0-.
        const std::optional<ExactAmountSum> sum =
            c.sum ? ExactAmountSum::read(QString::fromLatin1(c.sum)) : std::nullopt;
        EXPECT_EQ(PrintedTotal(sum, c.format), QString::fromLatin1(c.text)) << c.text;
    }
}

// Two payers stand ready for every test here: 5, whose stored name has a double quote for the
// apostrophe, and 6 with a plain name.
class PayerTotalsRun : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(5, QStringLiteral("Ann\"s Shop"), QStringLiteral("12-3456789"));
        addPayer(6, QStringLiteral("Bee Co"), QStringLiteral("98-7654321"));
    }
    // Inserts one 1099-MISC return. FINISHED is stored as -1 or 0, and ROYALTY is left empty so
    // that a column without any amount is summed as well. The payer name and TIN depend only on
    // whether payer is 5; any other number gets the data of payer 6.
    void misc(qint64 payer, qint64 persId, const char* tin, const char* idClient, bool finished, const char* rents,
              const char* voidMark = "")
    {
        insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", payer}, {"PERSID", persId}, {"R_SSN", tin},
                                               {"ID_CLIENT", idClient}, {"FINISHED", finished ? -1 : 0},
                                               {"VOID", voidMark}, {"RENTS", rents}, {"ROYALTY", ""},
                                               {"P_NAME", payer == 5 ? "Ann\"s Shop" : "Bee Co"},
                                               {"FEDERALID", payer == 5 ? "12-3456789" : "98-7654321"}});
    }
    // The defaults choose everything: both ids are "0" beside the All texts. The fields are filled
    // by position, so the order here must follow that of ReportChoice.
    ReportChoice choice(const char* payerText = "All Payers", const char* payerId = "0",
                        const char* recipientText = "All Recipients", const char* tin = "", const char* persId = "0")
    {
        return {QStringLiteral("Totals Report"), QStringLiteral("1099-MISC"), QString::fromLatin1(payerText),
                QString::fromLatin1(payerId), QString::fromLatin1(recipientText), QString::fromLatin1(tin),
                QString::fromLatin1(persId), QStringLiteral("TIN")};
    }
    // Reads the query rather than the print table, sorted by payer name so that the expected order
    // does not hang on the order of insertion.
    QList<QVariantList> totals()
    {
        return rows(QStringLiteral("SELECT P_NAME, P_CSZ, P_PHONE, RENTS, ROYALTY, OTHER_INC, VOID, R_FULLNAME, R_SSN, "
                                   "ID_CLIENT, ACCT_NO, R_NAME2, CompFedID, FederalId FROM [99MISC_Info] ORDER BY P_NAME"));
    }
};

TEST_F(PayerTotalsRun, CountsFinishedReturnsVoidIncludedPerPayerInEveryFilterCase)
{
    // Payer 5 has three finished returns, and 1000.50 + 234 + 0.25 = 1234.75 is the sum expected
    // below. The unfinished 999 would show both in the count and in the sum if it slipped in.
    misc(5, 1, "111-11-1111", "1", true, "1000.50");
    misc(5, 1, "111-11-1111", "2", true, "234", "X");      // void: counted
    misc(5, 2, "222-22-2222", "1", true, "0.25");
    misc(5, 3, "333-33-3333", "1", false, "999");          // unfinished: not counted
    misc(6, 1, "444-44-4444", "1", true, "0");

    ASSERT_TRUE(CreatePrintTotals1099MISC(db, choice()));
    // With all payers chosen CompFedID is 0 in each row, and only FederalId tells the payers
    // apart. The empty ROYALTY texts add up to -0-, just as the stored 0 of payer 6 does.
    EXPECT_EQ(totals(), (QList<QVariantList>{
                            {"Ann's Shop", "Total number of payees: ", "3", "1,234.75", "-0-", QVariant(), "X", "YEAR-15",
                             "YEAR-15", "99", "ZZZZZZZ", "ZZZ", 0, "12-3456789"},
                            {"Bee Co", "Total number of payees: ", "1", "-0-", "-0-", QVariant(), "X", "YEAR-15",
                             "YEAR-15", "99", "ZZZZZZZ", "ZZZ", 0, "98-7654321"}}));

    // One payer: its key and TIN in the row.
    ASSERT_TRUE(CreatePrintTotals1099MISC(db, choice("Ann\"s Shop", "5")));
    // The single row also shows that the two rows of the run before were cleared from the print
    // table.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_PHONE, RENTS, CompFedID, FederalId FROM Print99MISC")),
              (QList<QVariantList>{{"3", "1,234.75", 5, "12-3456789"}}));

    // One payer and one recipient: both the TIN and the key must match.
    ASSERT_TRUE(CreatePrintTotals1099MISC(db, choice("Ann\"s Shop", "5", "111-11-1111 :  x", "111-11-1111", "1")));
    // Recipient 1 has two returns at this payer, the void one included: 1000.50 + 234 = 1234.50.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_PHONE, RENTS FROM Print99MISC")), (QList<QVariantList>{{"2", "1,234.50"}}));
    // The TIN is that of person 2 but the key is that of person 1, so nothing matches. The
    // function still returns true: an empty result is not an error.
    ASSERT_TRUE(CreatePrintTotals1099MISC(db, choice("Ann\"s Shop", "5", "x", "222-22-2222", "1")));
    EXPECT_EQ(count(QStringLiteral("Print99MISC")), 0);
    // No row: no query made.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = '99MISC_Info'")).toInt(), 0);
    // The stored returns keep their stored form.
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("P_NAME = 'Ann\"s Shop'")), 4);
}

TEST_F(PayerTotalsRun, MembersPlaceTheirMarksAndFormats)
{
    // For a W-2 the X in YEAR marks the return as finished. The next one leaves YEAR empty, so its
    // wages of 99 must stay out of the total.
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"EE_SSN", "111-11-1111"}, {"YEAR", "X"},
                                     {"E_NAME", "Ann\"s Shop"}, {"FEDERALID", "12-3456789"}, {"WAGES", "1234.5"},
                                     {"FEDTX_WH", "0"}, {"ID_CLIENT", "1"}});
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 2}, {"EE_SSN", "222-22-2222"}, {"YEAR", ""},
                                     {"E_NAME", "Ann\"s Shop"}, {"WAGES", "99"}, {"ID_CLIENT", "1"}});
    // BOX3 is summed as money and BOX5 as shares: 10 + 0 prints as 10.00, but 1500 + 250 as 1750
    // without decimals or grouping.
    insertRow(QStringLiteral("3921"), {{"COMPFEDID", 6}, {"PERSID", 1}, {"R_SSN", "111-11-1111"}, {"FINISHED", -1},
                                       {"P_NAME", "Bee Co"}, {"BOX3", "10"}, {"BOX5", "1500"}, {"ID_CLIENT", "1"}});
    insertRow(QStringLiteral("3921"), {{"COMPFEDID", 6}, {"PERSID", 2}, {"R_SSN", "222-22-2222"}, {"FINISHED", -1},
                                       {"P_NAME", "Bee Co"}, {"BOX3", "0"}, {"BOX5", "250"}, {"ID_CLIENT", "1"}});
    insertRow(QStringLiteral("1099G"), {{"COMPFEDID", 6}, {"PERSID", 1}, {"R_SSN", "111-11-1111"}, {"FINISHED", -1},
                                        {"P_NAME", "Bee Co"}, {"ATAA", "5"}, {"GRANTS", "7"}, {"ID_CLIENT", "1"}});
    insertRow(QStringLiteral("W2G"), {{"COMPFEDID", 6}, {"PERSID", 1}, {"EE_SSN", "111-11-1111"}, {"FINISHED", -1},
                                      {"E_NAME", "Bee Co"}, {"Box1", "300"}, {"ID_CLIENT", "1"}});

    // The form text can stay empty because each function called below is already tied to one form.
    const ReportChoice all{QStringLiteral("Totals Report"), {}, QStringLiteral("All Payers"), QStringLiteral("0"),
                           QStringLiteral("All Recipients"), {}, QStringLiteral("0"), QStringLiteral("TIN")};
    ASSERT_TRUE(CreatePrintTotalsW2(db, all));
    // The count of 1 and the wages of 1234.50 come from the finished return alone. The W-2 prints
    // no thousands separator and shows a zero sum as 0.00, unlike the 1099-MISC.
    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, E_ADDRLN2, E_CSZ, WAGES, FEDTX_WH, EE_SSN, CONTR_NO, CompFedID "
                                  "FROM [W3_Info]")),
              (QList<QVariantList>{{"Ann's Shop", "Total number of employees: ", "1", "1234.50", "0.00", "YEAR-15",
                                    "ZZZZZZZ", 0}}));
    ReportChoice onePayer = all;
    onePayer.payerText = QStringLiteral("Ann's Shop");
    onePayer.payerId = QStringLiteral("5");
    ASSERT_TRUE(CreatePrintTotalsW2(db, onePayer));
    // With one payer chosen its key and TIN are in the row, though the choice gives the name in
    // display form and the table stores it with a double quote.
    EXPECT_EQ(rows(QStringLiteral("SELECT E_CSZ, CompFedID, FederalId FROM PrintW2")),
              (QList<QVariantList>{{"1", 5, "12-3456789"}}));
    ASSERT_TRUE(CreatePrintTotals3921(db, all));
    // Here the label is in P_CSZ and the count in P_PHONE, and the year mark goes to R_SSN while
    // R_FULLNAME stays null.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_CSZ, P_PHONE, BOX3, BOX5, R_SSN, R_FULLNAME FROM [3921_Info]")),
              (QList<QVariantList>{{"Total number of employees: ", "2", "10.00", "1750", "YEAR-15", QVariant()}}));
    ASSERT_TRUE(CreatePrintTotals1099G(db, all));
    // The 1099-G has it the other way round: the year mark is in R_FULLNAME and R_SSN stays null.
    EXPECT_EQ(rows(QStringLiteral("SELECT ATAA, GRANTS, R_FULLNAME, R_SSN FROM [99G_Info]")),
              (QList<QVariantList>{{"5.00", "7.00", "YEAR-15", QVariant()}}));
    ASSERT_TRUE(CreatePrintTotalsW2G(db, all));
    // VOID is null because this form's totals row carries no void mark, whereas the 1099-MISC row
    // has an X there.
    EXPECT_EQ(rows(QStringLiteral("SELECT E_ADDRLN2, E_CSZ, Box1, VOID, EE_FULLNAME, EE_SSN, ID_CLIENT FROM [W2G_Info]")),
              (QList<QVariantList>{{"Total number of payees: ", "1", "300.00", QVariant(), "YEAR-15", QVariant(), "99"}}));
}

// The Totals Report of every form adds its returns' amounts as they stand and rounds
// the sum once as its column prints: over the table of stored texts, one return each
// with the text in every summed column, every column of every member shows the table's
// one sum.
TEST_F(PayerTotalsRun, EveryMemberSumsTheStoredTextsExactlyAndRoundsOnce)
{
    const ReportChoice all{QStringLiteral("Totals Report"), {}, QStringLiteral("All Payers"), QStringLiteral("0"),
                           QStringLiteral("All Recipients"), {}, QStringLiteral("0"), QStringLiteral("TIN")};
    for (const TotalsMember& m : TotalsMembers()) {
        SCOPED_TRACE(m.key.toStdString());
        ASSERT_FALSE(m.amounts.isEmpty());
        // A form with a column of shares takes the texts that fit it.
        bool narrow = false;
        // One column of shares is enough to make the whole form narrow, because each text goes
        // into all summed columns of a return and must fit the tightest of them.
        for (const TotalsAmount& amount : m.amounts)
            narrow = narrow || amount.format == TotalsFormat::Shares;
        qint64 persId = 0;
        for (const QString& text : StoredAmountTextList(narrow ? kSharesWidth : 20)) {
            // PERSID counts up so that each text has a return of its own, all of them under payer
            // 5 and therefore in one totals row.
            QVariantMap row{{"COMPFEDID", 5}, {"PERSID", ++persId}, {m.tinColumn(), "111-11-1111"},
                            {m.w2 ? "YEAR" : "FINISHED", m.w2 ? QVariant("X") : QVariant(-1)},
                            {m.payerPrefix + "NAME", "Ann Shop"}, {"ID_CLIENT", "1"}};
            for (const TotalsAmount& amount : m.amounts)
                row.insert(amount.column, text);
            insertRow(m.table, row);
        }
        // The SELECT below has no WHERE clause and expects exactly one row, so nothing from an
        // earlier member may remain in the print table.
        exec(QStringLiteral("DELETE FROM ") + QuoteIdentifier(m.printTable));
        ASSERT_TRUE(CreatePrintTotals(db, m, all));
        for (const TotalsAmount& amount : m.amounts) {
            SCOPED_TRACE(amount.column.toStdString());
            // The narrow list of texts has a different sum from the full one, so the list is
            // settled first and the format second. Shares cannot reach the wide branches, since
            // such a column makes the form narrow; what is left for the last case there is
            // W2Money.
            const char* expected = narrow ? (amount.format == TotalsFormat::Money ? kStoredSharesSumGrouped : kStoredSharesSum)
                                   : amount.format == TotalsFormat::Money ? kStoredAmountSumGrouped
                                   : amount.format == TotalsFormat::Whole ? kStoredAmountSumWhole
                                                                          : kStoredAmountSum;
            EXPECT_EQ(rows(QStringLiteral("SELECT ") + QuoteIdentifier(amount.column) + QStringLiteral(" FROM ")
                           + QuoteIdentifier(m.printTable)),
                      (QList<QVariantList>{{QString::fromLatin1(expected)}}));
        }
        // The returns are removed as well, so that a later member reading the same table would sum
        // only its own.
        exec(QStringLiteral("DELETE FROM ") + QuoteIdentifier(m.table));
    }
}

// The shares of the 3921 and 3922 add up to the number they come to, not to a sum of
// share counts each rounded to the cent.
TEST_F(PayerTotalsRun, FractionalSharesTotalTheNumberTheyComeTo)
{
    const ReportChoice all{QStringLiteral("Totals Report"), {}, QStringLiteral("All Payers"), QStringLiteral("0"),
                           QStringLiteral("All Recipients"), {}, QStringLiteral("0"), QStringLiteral("TIN")};
    // Rounding each count to the cent first would show: 0.125 twice would give 0.13 + 0.13 = 0.26
    // instead of 0.25, and 10.125 three times 30.39 instead of 30.375. The last case has an empty
    // text, which adds nothing, so the sum is exactly zero.
    const struct {
        const char* form;
        const char* column;
        QStringList shares;
        const char* total;
    } cases[] = {
        {"3921", "BOX5", {"0.125", "0.125"}, "0.25"},
        {"3921", "BOX5", {"10.125", "10.125", "10.125"}, "30.375"},
        {"3922", "BOX6", {"0.125", "0.125"}, "0.25"},
        {"3922", "BOX6", {"10.125", "10.125", "10.125"}, "30.375"},
        {"3921", "BOX5", {"100", "1400"}, "1500"},
        {"3921", "BOX5", {"", "0"}, "-0-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.total);
        const TotalsMember* m = TotalsMemberByKey(QString::fromLatin1(c.form));
        ASSERT_NE(m, nullptr);
        // Several cases use the same form, so both its tables are emptied before each one;
        // otherwise the shares of the case before would be added in.
        exec(QStringLiteral("DELETE FROM ") + QuoteIdentifier(m->table));
        exec(QStringLiteral("DELETE FROM ") + QuoteIdentifier(m->printTable));
        qint64 persId = 0;
        for (const QString& shares : c.shares)
            insertRow(m->table, {{"COMPFEDID", 5}, {"PERSID", ++persId}, {"R_SSN", "111-11-1111"}, {"FINISHED", -1},
                                 {"P_NAME", "Ann Shop"}, {QString::fromLatin1(c.column), shares}, {"ID_CLIENT", "1"}});
        ASSERT_TRUE(CreatePrintTotals(db, *m, all));
        // The total is compared as text, so trailing zeros or a thousands separator, such as 1,500
        // for 1500, would fail.
        EXPECT_EQ(rows(QStringLiteral("SELECT ") + QString::fromLatin1(c.column) + QStringLiteral(" FROM ")
                       + QuoteIdentifier(m->printTable)),
                  (QList<QVariantList>{{QString::fromLatin1(c.total)}}));
    }
}

} // namespace
