/*
 * Checks how the composed city lines stored in form rows are rebuilt from the payer and recipient
 * records. CityLine builds the text, AddressLineTargets names the table columns that hold it, and
 * RebuildAddressLines brings the rows up to date, reports progress and sets CheckAddress in
 * LogFile to -1. The database tests fill a PayerDataFile with stale lines, run the rebuild once
 * and read the rows back. A run that fails must leave both the rows and the flag as they were.
 */
#include <gtest/gtest.h>

#include <QPair>

#include <functional>

#include "AddressRebuild.h"
#include "PayerDataFile.h"
#include "SchemaRegistry.h"

namespace {

TEST(AddressRebuild, ComposesUsAndForeignLinesAsStored)
{
    // A US line leaves out the country name even though one is passed in.
    EXPECT_EQ(CityLine("SPRINGFIELD", "IL", "62701", "", "", "US", "UNITED STATES"), QStringLiteral("SPRINGFIELD, IL 62701"));
    EXPECT_EQ(CityLine("TORONTO", "", "", "ON", "M5V 2T6", "CA", "CANADA"), QStringLiteral("TORONTO, ON, M5V 2T6 CANADA"));
    // An empty city still leaves its comma and space in front of the state.
    EXPECT_EQ(CityLine("", "IL", "62701", "", "", "US", ""), QStringLiteral(", IL 62701"));
}

TEST(AddressRebuild, TargetsOnlyColumnsOfTheRegistry)
{
    // Pins the size of the list, so adding or removing a target means changing this number as
    // well.
    EXPECT_EQ(AddressLineTargets().size(), 29);
    for (const AddressLineTarget& target : AddressLineTargets()) {
        const SchemaTable* table = SchemaRegistry::instance().table(target.table);
        ASSERT_NE(table, nullptr) << target.table.toStdString();
        EXPECT_NE(table->Def.Field(target.payerColumn), nullptr) << target.table.toStdString();
        // An empty recipient column marks a table that has only a payer line to rebuild.
        if (!target.recipientColumn.isEmpty()) {
            EXPECT_NE(table->Def.Field(target.recipientColumn), nullptr) << target.table.toStdString();
        }
    }
}

// Adds makers for recipient and form rows, and a recorder that condenses the progress calls into
// phases.
class AddressRebuildRun : public PayerDataFile {
protected:
    void person(qint64 payer, qint64 persId, const char* city, const char* country)
    {
        // Every row carries both the US and the foreign parts, so the country code alone decides
        // the line: "US" with CHICAGO gives "CHICAGO, IL 62701", "CA" with TORONTO gives "TORONTO,
        // ON, M5V CANADA". COUNTRYNAME is CANADA even for US rows and must not show up in their
        // lines.
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", payer}, {"PERSID", persId}, {"SSN", "111-11-1111"},
                                             {"CITY", city}, {"STATE", "IL"}, {"ZIP", "62701"}, {"PROVINCE", "ON"},
                                             {"POSTALCODE", "M5V"}, {"COUNTRYCODE", country}, {"COUNTRYNAME", "CANADA"}});
    }
    void misc(qint64 payer, qint64 persId)
    {
        // COMPFEDID holds the payer's COMPANYID here, not a tax number. Both lines start as "old",
        // so one that the rebuild passed over is easy to tell.
        insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", payer}, {"PERSID", persId}, {"P_CSZ", "old"},
                                               {"R_CSZ", "old"}, {"ID_CLIENT", "1"}});
    }
    QString flag() { return scalar(QStringLiteral("SELECT CheckAddress FROM LogFile")).toString(); }

    // What the progress showed: each status text with the count it ran to and the
    // first and last count it showed, the counts never going back.
    struct Phase {
        QString message;
        int total;
        // The first and the last count shown, in that order.
        QPair<int, int> shown;
        bool operator==(const Phase&) const = default;
    };
    std::function<void(const QString&, int, int)> recordProgress()
    {
        // The callback captures `this`, so it may be used only while the fixture lives.
        return [this](const QString& message, int done, int total) {
            // A changed text opens a new phase. Calls with the counts 0, 1 and 2 of 2 under one
            // text end up as a single phase {text, 2, {0, 2}}.
            if (m_phases.isEmpty() || m_phases.last().message != message) {
                m_phases.append({message, total, {done, done}});
                return;
            }
            Phase& phase = m_phases.last();
            EXPECT_EQ(phase.total, total);
            // A repeated count is accepted, a smaller one is not.
            EXPECT_GE(done, phase.shown.second) << message.toStdString();
            phase.shown.second = done;
        };
    }
    QList<Phase> phases() const { return m_phases; }

private:
    QList<Phase> m_phases;
};

TEST_F(AddressRebuildRun, WritesEachLineIntoItsOwnRowsAndSetsTheFlag)
{
    // Starts from '0', so the -1 read at the end can only come from the rebuild.
    exec(QStringLiteral("UPDATE LogFile SET CheckAddress = '0'"));
    addPayer(5, QStringLiteral("Ann"), QStringLiteral("12-3456789"));
    addPayer(6, QStringLiteral("Bee"), QStringLiteral("98-7654321"));
    // The doubled quote is SQL escaping for O'FALLON; the apostrophe has to pass through the
    // rebuild unharmed.
    exec(QStringLiteral("UPDATE COMPANY SET CITY = 'O''FALLON' WHERE COMPANYID = 6"));
    person(5, 1, "CHICAGO", "US");
    person(5, 2, "TORONTO", "CA");
    misc(5, 1);
    misc(5, 2);
    misc(6, 1);   // recipient 1 of payer 6 has no PERSON row
    misc(9, 1);   // no payer row
    // A W2 row keeps its two lines under other column names, E_CSZ for the payer and EMP_CITY for
    // the recipient.
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"E_CSZ", "old"}, {"EMP_CITY", "old"}, {"ID_CLIENT", "1"}});
    insertRow(QStringLiteral("1095B"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"P_CITY", "old"}, {"ID_CLIENT", "1"}});
    insertRow(QStringLiteral("Print99MISC"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"P_CSZ", "old"}});

    ASSERT_TRUE(RebuildAddressLines(db, recordProgress()));
    // The bar counts the two payers, then the two recipients.
    EXPECT_EQ(phases(), (QList<Phase>{{"Update Payer file ...", 2, {0, 2}}, {"Update Recipient file ...", 2, {0, 2}}}));
    // The two lines of a row are independent: payer 6 gets its own line although the recipient is
    // unknown, and the row of payer 9, who has no record, keeps both old values.
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, PERSID, P_CSZ, R_CSZ FROM [1099MISC] ORDER BY COMPFEDID, PERSID")),
              (QList<QVariantList>{{5, 1, "Springfield, IL 62701", "CHICAGO, IL 62701"},
                                   {5, 2, "Springfield, IL 62701", "TORONTO, ON, M5V CANADA"},
                                   {6, 1, "O'FALLON, IL 62701", "old"},
                                   {9, 1, "old", "old"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT E_CSZ, EMP_CITY FROM W2")),
              (QList<QVariantList>{{"Springfield, IL 62701", "CHICAGO, IL 62701"}}));
    // P_CITY of 1095B and the Print99MISC row have matching payer and recipient records, yet the
    // rebuild must leave them alone.
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_CITY FROM [1095B]")), QVariant("old"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_CSZ FROM Print99MISC")), QVariant("old"));
    EXPECT_EQ(flag(), QStringLiteral("-1"));
}

// A row is written once at most, whichever of its two lines is stale, and not at all
// when both are right.
TEST_F(AddressRebuildRun, EachRowIsWrittenOnceAtMost)
{
    addPayer(5, QStringLiteral("Ann"), QStringLiteral("12-3456789"));
    const QString payerLine = QStringLiteral("Springfield, IL 62701");
    const QString recipientLine = QStringLiteral("CHICAGO, IL 62701");
    // `payer` and `recipient` are the lines stored before the run, and `writes` is the number of
    // updates the row may receive. Row 1 has two stale lines and still allows one write, so a
    // separate update for each line would fail with 2.
    const struct {
        qint64 persId;
        QString payer, recipient;
        int writes;
    } cases[] = {
        {1, QStringLiteral("old"), QStringLiteral("old"), 1},
        {2, QStringLiteral("old"), recipientLine, 1},
        {3, payerLine, QStringLiteral("old"), 1},
        {4, payerLine, recipientLine, 0},
    };
    for (const auto& c : cases) {
        person(5, c.persId, "CHICAGO", "US");
        insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 5}, {"PERSID", c.persId}, {"P_CSZ", c.payer},
                                               {"R_CSZ", c.recipient}, {"ID_CLIENT", "1"}});
    }
    exec(QStringLiteral("CREATE TEMP TABLE Writes (PERSID INTEGER)"));
    // The trigger fires for each updated row even when the values stay the same, so a count of 0
    // for row 4 shows that it was not touched at all. Temporary tables and triggers belong to one
    // connection, so the rebuild has to run on the same one to be counted.
    exec(QStringLiteral("CREATE TEMP TRIGGER CountWrites AFTER UPDATE ON [1099MISC] BEGIN "
                        "INSERT INTO Writes VALUES (NEW.PERSID); END"));
    ASSERT_TRUE(RebuildAddressLines(db, {}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.persId);
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Writes WHERE PERSID = ?"), {c.persId}).toInt(), c.writes);
        EXPECT_EQ(rows(QStringLiteral("SELECT P_CSZ, R_CSZ FROM [1099MISC] WHERE PERSID = ?"), {c.persId}),
                  (QList<QVariantList>{{payerLine, recipientLine}}));
    }
}

// A line that differs from the rebuilt one only in its letters' case is rebuilt too.
TEST_F(AddressRebuildRun, ALineDifferingOnlyInCaseIsWrittenAgain)
{
    addPayer(5, QStringLiteral("Ann"), QStringLiteral("12-3456789"));
    person(5, 1, "CHICAGO", "US");
    // Comparing without regard to case would take "springfield, il 62701" for the rebuilt line and
    // skip the row.
    insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"P_CSZ", "springfield, il 62701"},
                                           {"R_CSZ", "chicago, il 62701"}, {"ID_CLIENT", "1"}});
    ASSERT_TRUE(RebuildAddressLines(db, {}));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_CSZ, R_CSZ FROM [1099MISC]")),
              (QList<QVariantList>{{"Springfield, IL 62701", "CHICAGO, IL 62701"}}));
}

TEST_F(AddressRebuildRun, WithoutPayersSetsOnlyTheFlag)
{
    exec(QStringLiteral("UPDATE LogFile SET CheckAddress = '0'"));
    // A form row without its payer, to show that it stays as it is.
    misc(5, 1);
    ASSERT_TRUE(RebuildAddressLines(db, recordProgress()));
    // With no payers the callback is not called even once, not even with a count of zero.
    EXPECT_TRUE(phases().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_CSZ FROM [1099MISC]")), QVariant("old"));
    EXPECT_EQ(flag(), QStringLiteral("-1"));
}

// Payers without recipients: the bar counts the payers alone.
TEST_F(AddressRebuildRun, WithoutRecipientsCountsOnlyThePayers)
{
    for (qint64 key = 1; key <= 3; ++key)
        addPayer(key, QStringLiteral("Payer %1").arg(key), QStringLiteral("12-345678%1").arg(key));
    // Only payer 2 has a form row, yet the bar runs to 3: it counts payers and not the rows
    // written.
    misc(2, 1);
    ASSERT_TRUE(RebuildAddressLines(db, recordProgress()));
    EXPECT_EQ(phases(), (QList<Phase>{{"Update Payer file ...", 3, {0, 3}}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_CSZ, R_CSZ FROM [1099MISC]")),
              (QList<QVariantList>{{"Springfield, IL 62701", "old"}}));
    EXPECT_EQ(flag(), QStringLiteral("-1"));
}

TEST_F(AddressRebuildRun, AFailedStatementChangesNothingAndLeavesItDue)
{
    exec(QStringLiteral("UPDATE LogFile SET CheckAddress = '0'"));
    addPayer(5, QStringLiteral("Ann"), QStringLiteral("12-3456789"));
    misc(5, 1);
    // With this table gone the rebuild cannot complete and must answer false.
    exec(QStringLiteral("DROP TABLE [W3C]"));
    EXPECT_FALSE(RebuildAddressLines(db));
    // Whether or not this row was reached before the failure, it must read "old" afterwards, so
    // the updates have to stand or fall together.
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_CSZ FROM [1099MISC]")), QVariant("old"));
    // The flag stays '0', so the rebuild still counts as due.
    EXPECT_EQ(flag(), QStringLiteral("0"));
}

} // namespace
