/*
 * Checks how FillEfileLog builds the EfileLog register from the W3 and 1096 transmittal tables.
 * The tests seed those tables with SQL, run the fill on the fixture's open database and read the
 * register back as text lines. Together they hold one contract: an empty register is filled, one
 * with rows is left alone, and a fill that fails leaves no rows behind.
 */
#include "EfileLog.h"

#include <QStringList>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "RecordSet.h"

class EfileLogTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
        openDataFile();
    }

    // A column name cannot be bound as a parameter, so formColumn is joined into the statement and
    // must name a column of [1096]. Passing 1099INT gives a row with 'X' under [1099INT].
    void add1096(qint64 payer, const QString& name, const QString& formColumn, const QString& filing = QStringLiteral("P"))
    {
        exec(QStringLiteral("INSERT INTO [1096] (COMPFEDID, P_NAME, FILING, [") + formColumn
                 + QStringLiteral("]) VALUES (?, ?, ?, 'X')"),
             {payer, name, filing});
    }

    // The register, one line per row: "payer|name|form|year|indicator|agency|filed".
    QStringList rows()
    {
        QStringList lines;
        RecordSet snap;
        // EXPECT rather than ASSERT, because a fatal assertion needs a void function. TaxForm
        // sorts as text, so 1099MISC comes before W2.
        EXPECT_TRUE(db.OpenSnap(snap, QStringLiteral("SELECT CompanyID, PayerName, TaxForm, Pay_Year, FileIndicator, "
                                                     "Agency, Filed FROM EfileLog ORDER BY CompanyID, TaxForm")));
        for (; !snap.IsEOF(); snap.MoveNext()) {
            QStringList fields;
            // The bound must match the number of columns selected above.
            for (int i = 0; i < 7; ++i)
                fields.append(snap.Value(i).toString());
            lines.append(fields.join(QLatin1Char('|')));
        }
        db.CloseSnap(snap);
        return lines;
    }
};

TEST_F(EfileLogTest, AnEmptyRegisterIsFilledFromTheTransmittalsOfTheTenEfiledForms)
{
    // Doubled apostrophes are SQL for one, so W3 holds Baker's Dozen, yet the W2 line is expected
    // with a double quote in its place.
    exec(QStringLiteral("INSERT INTO W3 (COMPFEDID, E_NAME) VALUES (5, 'Baker''s Dozen')"));
    add1096(5, QStringLiteral("Baker\"s Dozen"), QStringLiteral("1099MISC"));
    add1096(5, QStringLiteral("Baker\"s Dozen"), QStringLiteral("1099INT"));
    add1096(9, QStringLiteral("Nine"), QStringLiteral("1099A"));   // not e-filed: no row
    add1096(9, QStringLiteral("Nine"), QStringLiteral("1098T"), QStringLiteral("P"));
    add1096(9, QStringLiteral("Nine"), QStringLiteral("1098T"), QStringLiteral("E"));   // not made distinct

    EXPECT_TRUE(FillEfileLog(db));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("5|Baker\"s Dozen|1099INT|2015|OO|IRS|0"),
                                   QStringLiteral("5|Baker\"s Dozen|1099MISC|2015|OO|IRS|0"),
                                   QStringLiteral("5|Baker\"s Dozen|W2|2015|OO|SSA|0"),
                                   QStringLiteral("9|Nine|1098T|2015|OO|IRS|0"),
                                   QStringLiteral("9|Nine|1098T|2015|OO|IRS|0")}));
}

TEST_F(EfileLogTest, ARegisterWithAnyRowIsLeftAloneAnEmptyOneWaitsForTransmittals)
{
    // Having nothing to copy counts as success.
    EXPECT_TRUE(FillEfileLog(db));
    EXPECT_TRUE(rows().isEmpty());

    exec(QStringLiteral("INSERT INTO EfileLog (CompanyID, TaxForm) VALUES (1, '1099R')"));
    add1096(2, QStringLiteral("Two"), QStringLiteral("1099R"));
    EXPECT_TRUE(FillEfileLog(db));
    // Payer 2's transmittal would have made it two rows.
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(EfileLogTest, AFailedInsertLeavesTheRegisterEmptyForTheNextRun)
{
    // A register that refuses 1099-R rows: the 1099-B row before it must not stay.
    exec(QStringLiteral("DROP TABLE EfileLog"));
    exec(QStringLiteral("CREATE TABLE EfileLog (CompanyID INTEGER NOT NULL, PayerName TEXT, "
                        "TaxForm TEXT CHECK (TaxForm <> '1099R'), FileIndicator TEXT, Agency TEXT, "
                        "Pay_Year TEXT, Filed INTEGER NOT NULL DEFAULT 0)"));
    add1096(1, QStringLiteral("One"), QStringLiteral("1099B"));
    add1096(2, QStringLiteral("Two"), QStringLiteral("1099R"));
    EXPECT_FALSE(FillEfileLog(db));
    // A leftover row for payer 1 would make the register non-empty, and the next fill would then
    // leave it alone, without payer 2.
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_GE(count(QStringLiteral("SQLErrors")), 1);
}

TEST_F(EfileLogTest, AMissingRegisterTableIsCreatedAndFilled)
{
    exec(QStringLiteral("DROP TABLE EfileLog"));
    add1096(3, QStringLiteral("Three"), QStringLiteral("1099S"));
    EXPECT_TRUE(FillEfileLog(db));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("3|Three|1099S|2015|OO|IRS|0")});
}
