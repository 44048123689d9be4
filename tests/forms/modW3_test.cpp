#include <gtest/gtest.h>

#include "ReturnFixture.h"
#include "modW3.h"

namespace {

// The paper W-3 of payer 5 kept by the W-2 screen.
class PaperW3 : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        exec(QStringLiteral("UPDATE COMPANY SET TYPE = '941 (Regular)', KIND = 'State/local 501c', EMAIL = NULL "
                            "WHERE COMPANYID = 5"));
        exec(QStringLiteral("UPDATE COMPANY SET TYPE = 'Military', KIND = 'None Apply' WHERE COMPANYID = 6"));
    }

    // A W-2 of payer 5 (or another) with the employer's lines of its payer.
    void addW2(qint64 persId, const QVariantMap& columns, qint64 payer = 5)
    {
        QVariantMap row{{"COMPFEDID", payer}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"E_NAME", "Acme Supply"},
                        {"E_CSZ", "Springfield, IL 62701"}, {"YEAR", "X"}, {"EFILE", "N"}};
        for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
            row.insert(it.key(), it.value());
        insertRow(QStringLiteral("W2"), row);
    }

    QList<QVariantList> paperRow(const QString& columns)
    {
        return rows(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM W3 WHERE COMPFEDID = 5 AND FILING = 'P'"));
    }
};

TEST_F(PaperW3, TheTotalsOfTheFinishedPaperW2s)
{
    addW2(1, {{"WAGES", "1000"}, {"FEDTX_WH", "100"}, {"BX13_COD1", "E"}, {"BX13_AMT1", "100"},
              {"BX13_COD2", "C"}, {"BOX13_LN2", "40"}});
    addW2(2, {{"WAGES", "2500.5"}, {"BX13_COD2", "ee"}, {"BOX13_LN2", "200"}, {"SICKPAY", "X"}, {"FEDTX_WH", "7.25"}});
    // Left out: an e-filed W-2, an unfinished one (whose deferred compensation does not
    // count either), another payer's.
    addW2(3, {{"WAGES", "9000"}, {"EFILE", "Y"}});
    addW2(4, {{"FEDTX_WH", "60"}, {"YEAR", ""}, {"BX13_COD1", "D"}, {"BX13_AMT1", "500"}});
    addW2(1, {{"WAGES", "7"}}, 6);

    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    EXPECT_EQ(paperRow("TOT_FORMS, E_NAME, E_FEDID, WAGES, FEDTX_WH, SS_WAGES, DEF_COMP, SICKPAYTX, HIRE_WAGE, "
                       "ADV_EIC, EMAIL, CONTACT_NAME, PHONE, ESTAB_NUM"),
              (QList<QVariantList>{{2, "Acme Supply", "12-3456789", "3500.50", "107.25", "", "300.00", "7.25", "", "",
                                    "", "Pat Doe", "(555) 123-4567", "0001"}}));
    // The kind marks come from the payer's records.
    EXPECT_EQ(paperRow("[941_CHKBX], MIL_CHKBX, State501c, NONEAPPLY"), (QList<QVariantList>{{"X", "", "X", ""}}));
    EXPECT_EQ(count(QStringLiteral("W3"), QStringLiteral("COMPFEDID = 6")), 0);
    // TempW3 keeps the payer's totals.
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, FILING, NONEAPPLY, WAGES FROM TempW3")),
              (QList<QVariantList>{{5, "P", "X", "3500.50"}}));
    // The grouping's e-mail and void mark are left Null nowhere.
    EXPECT_EQ(count(QStringLiteral("COMPANY"), QStringLiteral("EMAIL IS NULL")), 0);
    EXPECT_EQ(count(QStringLiteral("W2"), QStringLiteral("VOID IS NULL")), 0);

    // A later run updates the row; another payer's W-3 rows keep their marks.
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 6}, {"FILING", "P"}, {"MIL_CHKBX", ""}, {"NONEAPPLY", ""}});
    exec(QStringLiteral("UPDATE W2 SET WAGES = '500' WHERE COMPFEDID = 5 AND PERSID = 1"));
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    EXPECT_EQ(paperRow("TOT_FORMS, WAGES"), (QList<QVariantList>{{2, "3000.50"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT MIL_CHKBX, NONEAPPLY, HIRE_WAGE FROM W3 WHERE COMPFEDID = 6")),
              (QList<QVariantList>{{"", "", ""}}));
}

// The kind marks of the paper W-3 are emptied and then marked, each group by two
// statements under their own labels, which a refused one names; nothing is kept then.
TEST_F(PaperW3, TheKindBoxesAreEmptiedThenMarkedUnderTheirOwnLabels)
{
    addW2(1, {{"WAGES", "1000"}});
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 5}, {"FILING", "P"}, {"E_NAME", "Acme Supply"},
                                     {"E_CSZ", "Springfield, IL 62701"}, {"MIL_CHKBX", "X"}, {"NONEAPPLY", "X"}});
    const struct {
        const char* refused;   // the trigger's condition on the row written
        const char* label;
    } cases[] = {{"OLD.MIL_CHKBX = 'X' AND NEW.MIL_CHKBX = ''", "Reset Payer Type"},
                 {"OLD.[941_CHKBX] = '' AND NEW.[941_CHKBX] = 'X'", "TYPE"},
                 {"OLD.NONEAPPLY = 'X' AND NEW.NONEAPPLY = ''", "Reset Payer Kind"},
                 {"OLD.State501c = '' AND NEW.State501c = 'X'", "KIND"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON W3 WHEN %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(QString::fromLatin1(c.refused)));
        EXPECT_FALSE(W3Task(db, 5, QStringLiteral("Acme Supply")));
        exec(QStringLiteral("DROP TRIGGER refuse"));
        EXPECT_EQ(rows(QStringLiteral("SELECT CalledFrom FROM SQLErrors ORDER BY Entry DESC LIMIT 1")),
                  (QList<QVariantList>{{QString::fromLatin1(c.label)}}));
        EXPECT_EQ(paperRow("[941_CHKBX], MIL_CHKBX, State501c, NONEAPPLY"),
                  (QList<QVariantList>{{QVariant(), "X", QVariant(), "X"}}));
        exec(QStringLiteral("DELETE FROM SQLErrors"));
    }
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    EXPECT_EQ(paperRow("[941_CHKBX], MIL_CHKBX, State501c, NONEAPPLY"), (QList<QVariantList>{{"X", "", "X", ""}}));
}

// Box 9 is no total of the W-2 screen's paper W-3: a new row takes it empty, a stored
// one keeps it.
TEST_F(PaperW3, BoxNineIsLeftAsTheRowHoldsIt)
{
    addW2(1, {{"WAGES", "1000"}, {"ADV_EIC", "50"}});
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    EXPECT_EQ(paperRow("ADV_EIC, WAGES"), (QList<QVariantList>{{"", "1000.00"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ADV_EIC IS NULL FROM TempW3")), (QList<QVariantList>{{1}}));

    exec(QStringLiteral("UPDATE W3 SET ADV_EIC = '12.00' WHERE COMPFEDID = 5"));
    exec(QStringLiteral("UPDATE W2 SET WAGES = '2000' WHERE COMPFEDID = 5"));
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    EXPECT_EQ(paperRow("ADV_EIC, WAGES"), (QList<QVariantList>{{"12.00", "2000.00"}}));
}

TEST_F(PaperW3, ThePaperRowGoesWithTheLastFinishedPaperW2AndNothingWithoutAnEmployer)
{
    addW2(1, {{"WAGES", "1000"}});
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 5}, {"FILING", "E"}});

    // No employer on the screen: TempW3 emptied, the W-3 rows left as they are.
    exec(QStringLiteral("DELETE FROM W2"));
    ASSERT_TRUE(W3Task(db, 5, QString()));
    EXPECT_EQ(count(QStringLiteral("TempW3")), 0);
    EXPECT_EQ(count(QStringLiteral("W3"), QStringLiteral("COMPFEDID = 5")), 2);

    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    EXPECT_EQ(paperRow("COMPFEDID").size(), 0);
    EXPECT_EQ(count(QStringLiteral("W3"), QStringLiteral("COMPFEDID = 5 AND FILING = 'E'")), 1);
}

// W-2s that spell the employer's lines two ways give a paper row for each; each row
// keeps its own W-2s' totals through later runs, and what the W-3 screen stored in it.
// When the spellings agree again the rows that lost their W-2s go.
TEST_F(PaperW3, EachSpellingOfTheEmployersLinesKeepsItsOwnRowAndTotals)
{
    addW2(1, {{"WAGES", "1000"}});
    addW2(2, {{"WAGES", "200"}, {"E_NAME", "Acme Supply Co"}});
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    const QString totals = QStringLiteral("E_NAME, TOT_FORMS, WAGES, ifnull(CTRL_NO, '') FROM W3 WHERE COMPFEDID = 5 "
                                          "AND FILING = 'P' ORDER BY E_NAME");
    EXPECT_EQ(rows(QStringLiteral("SELECT ") + totals),
              (QList<QVariantList>{{"Acme Supply", 1, "1000.00", ""}, {"Acme Supply Co", 1, "200.00", ""}}));

    exec(QStringLiteral("UPDATE W3 SET CTRL_NO = 'B' WHERE E_NAME = 'Acme Supply Co'"));
    exec(QStringLiteral("UPDATE W2 SET WAGES = '300' WHERE PERSID = 2"));
    addW2(3, {{"WAGES", "50"}, {"E_NAME", "Acme Supply Co"}});
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    EXPECT_EQ(rows(QStringLiteral("SELECT ") + totals),
              (QList<QVariantList>{{"Acme Supply", 1, "1000.00", ""}, {"Acme Supply Co", 2, "350.00", "B"}}));

    // The payer's new name reaches every W-2: one group, kept in the first row.
    exec(QStringLiteral("UPDATE W2 SET E_NAME = 'Acme Ltd' WHERE COMPFEDID = 5"));
    exec(QStringLiteral("UPDATE W3 SET CTRL_NO = 'A' WHERE E_NAME = 'Acme Supply'"));
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Ltd")));
    EXPECT_EQ(rows(QStringLiteral("SELECT ") + totals), (QList<QVariantList>{{"Acme Ltd", 3, "1350.00", "A"}}));
}

// The employer's lines are told apart as the engine compares them, letter case aside:
// lines that differ in case alone are one employer, and lines a W-2 leaves Null are not
// those of a W-2 that holds them.
TEST_F(PaperW3, LinesThatDifferInLetterCaseAloneAreOneEmployer)
{
    addW2(1, {{"WAGES", "1000"}});
    addW2(2, {{"WAGES", "200"}, {"E_NAME", "ACME SUPPLY"}});
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    EXPECT_EQ(paperRow("TOT_FORMS, WAGES"), (QList<QVariantList>{{2, "1200.00"}}));

    addW2(3, {{"WAGES", "30"}, {"E_NAME2", QVariant()}});
    addW2(4, {{"WAGES", "4"}, {"E_NAME2", "Payroll"}});
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    EXPECT_EQ(rows(QStringLiteral("SELECT ifnull(E_NAME2, ''), TOT_FORMS, WAGES FROM W3 WHERE COMPFEDID = 5 AND FILING = 'P' "
                                  "ORDER BY 1")),
              (QList<QVariantList>{{"", 3, "1230.00"}, {"Payroll", 1, "4.00"}}));
}

TEST(W3Rules, DeferredCompensationCodesAndFilingLetters)
{
    for (const char* code : {"D", "E", "F", "G", "H", "S", "Y", "AA", "BB", "EE", "ee"})
        EXPECT_TRUE(IsDeferredCompensationCode(QString::fromLatin1(code))) << code;
    for (const char* code : {"", "A", "C", "DD", "W", "Z"})
        EXPECT_FALSE(IsDeferredCompensationCode(QString::fromLatin1(code))) << code;
    EXPECT_EQ(W3FilingLetter(W3Filing::Paper), QStringLiteral("P"));
    EXPECT_EQ(W3FilingLetter(W3Filing::Efile), QStringLiteral("E"));
    EXPECT_EQ(W3FilingLetter(W3Filing::All), QStringLiteral("A"));
}

} // namespace
