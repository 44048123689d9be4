#include <gtest/gtest.h>

#include "AmountBox.h"
#include "AmountMessages.h"
#include "NavigatorLink.h"
#include "ReturnFixture.h"
#include "StoredAmountTexts.h"
#include "W3Record.h"
#include "modW3.h"

namespace {

// Two payers' W-2s: payer 5 with two finished paper W-2s (box 12 codes D, EE and C,
// third-party sick pay, two state lines each), a finished e-filed one and an unfinished
// paper one; payer 6 with one finished paper W-2 and a stored e-file W-3.
class W3Totals : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        exec(QStringLiteral("UPDATE COMPANY SET TYPE = '941 (Regular)', KIND = 'Federal govt.' WHERE COMPANYID = 5"));
        exec(QStringLiteral("UPDATE COMPANY SET TYPE = 'Military', KIND = 'None Apply' WHERE COMPANYID = 6"));
        addW2(1, {{"WAGES", "1000"}, {"FEDTX_WH", "100"}, {"BX13_COD1", "D"}, {"BX13_AMT1", "100"},
                  {"STATE_LN1", "CA"}, {"STWGS_LN1", "1000"}, {"STTX_LN1", "50"},
                  {"STATE_LN2", "NY"}, {"STWGS_LN2", "200"}});
        addW2(2, {{"WAGES", "234.5"}, {"FEDTX_WH", "20"}, {"SICKPAY", "X"}, {"BX13_COD2", "C"}, {"BOX13_LN2", "70"},
                  {"BX13_COD3", "EE"}, {"BOX13_LN3", "300"}, {"STATE_LN1", "ca"}, {"STWGS_LN1", "100"},
                  {"STATE_LN2", "CA"}, {"STWGS_LN2", "10"}});
        addW2(3, {{"WAGES", "5000"}, {"FEDTX_WH", "500"}, {"EFILE", "Y"}, {"STATE_LN1", "NY"}, {"STWGS_LN1", "5000"}});
        addW2(4, {{"WAGES", "9999"}, {"YEAR", ""}, {"BX13_COD1", "D"}, {"BX13_AMT1", "1000"}, {"SICKPAY", "X"},
                  {"FEDTX_WH", "77"}, {"STATE_LN1", "TX"}});
        addW2(1, {{"WAGES", "7"}}, 6);
        insertRow(QStringLiteral("W3"), {{"COMPFEDID", 6}, {"FILING", "E"}, {"MIL_CHKBX", "X"}, {"WAGES", "1.00"}});
    }

    void addW2(qint64 persId, const QVariantMap& columns, qint64 payer = 5)
    {
        QVariantMap row{{"COMPFEDID", payer}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"E_NAME", "Acme Supply"},
                        {"FEDERALID", payer == 5 ? "12-3456789" : "45-6789012"}, {"YEAR", "X"}, {"EFILE", "N"}};
        for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
            row.insert(it.key(), it.value());
        insertRow(QStringLiteral("W2"), row);
    }

    QList<QVariantList> tempW3()
    {
        return rows(QStringLiteral("SELECT COMPFEDID, TOT_FORMS, WAGES, FEDTX_WH, DEF_COMP, SICKPAYTX, "
                                   "ifnull(FILING, ''), ifnull(NONEAPPLY, ''), ifnull([941_CHKBX], ''), ifnull(FederalGovt, '') "
                                   "FROM TempW3"));
    }
    QList<QVariantList> w3Row(qint64 payer, const char* filing, const QString& columns)
    {
        return rows(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM W3 WHERE COMPFEDID = ? AND FILING = ?"),
                    {payer, QString::fromLatin1(filing)});
    }
};

// The row step's writes of each filing: an insert makes a row of its filing from TempW3
// with the payer's kind marks, an update brings the totals and the marks to the payer's
// row of its filing and keeps what the W-3 screen saved, a delete removes that row; the
// row of the other filing, and other payers' rows, stay as they are.
TEST_F(W3Totals, EachFilingsRowWritesTouchOnlyItsOwnRow)
{
    const struct {
        const char* filing;
        const char* other;
        bool (*update)(DBObj&, qint64, const QList<W3RowFromTemp>&, bool, W3KindMatch);
        bool (*insert)(DBObj&, qint64, const QList<qint64>&, W3KindMatch);
        bool (*remove)(DBObj&, qint64, const QList<qint64>&);
    } writes[] = {
        {"E", "P", &UpdateW3FromTempEfile, &InsertW3FromTempEfile, &DeleteW3RowEfile},
        {"P", "E", &UpdateW3FromTempPaper, &InsertW3FromTempPaper, &DeleteW3RowPaper},
    };
    const QString kinds = QStringLiteral("FILING, TOT_FORMS, WAGES, ifnull(CTRL_NO, ''), ifnull([941_CHKBX], ''), "
                                         "ifnull(FederalGovt, ''), ifnull(NONEAPPLY, '')");
    for (const auto& each : writes) {
        SCOPED_TRACE(each.filing);
        exec(QStringLiteral("DELETE FROM W3 WHERE COMPFEDID = 5"));
        insertRow(QStringLiteral("W3"), {{"COMPFEDID", 5}, {"FILING", QString::fromLatin1(each.other)},
                                         {"TOT_FORMS", 9}, {"WAGES", "9.00"}, {"CTRL_NO", "kept"}});
        ASSERT_TRUE(BuildTempW3(db, 5, W3Filing::Paper));
        const qint64 temp = scalar(QStringLiteral("SELECT rowid FROM TempW3")).toLongLong();
        ASSERT_TRUE(each.insert(db, 5, {temp}, W3KindMatch::FullText));
        EXPECT_EQ(w3Row(5, each.filing, kinds),
                  (QList<QVariantList>{{each.filing, 2, "1234.50", "", "X", "X", ""}}));

        const qint64 stored = scalar(QStringLiteral("SELECT rowid FROM W3 WHERE COMPFEDID = 5 AND FILING = ?"),
                                     {QString::fromLatin1(each.filing)})
                                  .toLongLong();
        exec(QStringLiteral("UPDATE W3 SET CTRL_NO = 'saved', [941_CHKBX] = '', TOT_FORMS = 0 WHERE rowid = ?"),
             {stored});
        ASSERT_TRUE(each.update(db, 5, {{stored, temp}}, true, W3KindMatch::FullText));
        EXPECT_EQ(w3Row(5, each.filing, kinds),
                  (QList<QVariantList>{{each.filing, 2, "1234.50", "saved", "X", "X", ""}}));

        // A row of the other filing named to the write is left alone.
        const qint64 other = scalar(QStringLiteral("SELECT rowid FROM W3 WHERE COMPFEDID = 5 AND FILING = ?"),
                                    {QString::fromLatin1(each.other)})
                                 .toLongLong();
        ASSERT_TRUE(each.update(db, 5, {{other, temp}}, true, W3KindMatch::FullText));
        ASSERT_TRUE(each.remove(db, 5, {stored, other}));
        EXPECT_TRUE(w3Row(5, each.filing, kinds).isEmpty());
        EXPECT_EQ(w3Row(5, each.other, QStringLiteral("TOT_FORMS, WAGES, CTRL_NO")),
                  (QList<QVariantList>{{9, "9.00", "kept"}}));
        EXPECT_EQ(w3Row(6, "E", QStringLiteral("WAGES, MIL_CHKBX")), (QList<QVariantList>{{"1.00", "X"}}));
    }
}

// Each builder totals its own W-2s; deferred compensation (codes D and EE, not C) and
// sick-pay tax count finished W-2s only; the kind marks follow each builder's rule.
TEST_F(W3Totals, EachBuilderTotalsItsW2s)
{
    const struct {
        const char* name;
        std::function<bool(DBObj&)> build;
        QVariantList temp;
    } cases[] = {
        {"paper", [](DBObj& d) { return CreateW3Paper(d, 5); },
         {5, 2, "1234.50", "120.00", "400.00", "20.00", "P", "X", "", ""}},
        {"e-file", [](DBObj& d) { return CreateW3Efile(d, 5); }, {5, 1, "5000.00", "500.00", "", "", "E", "X", "", ""}},
        {"rebuild", [](DBObj& d) { return RebuildW3Efile(d, 5); }, {5, 1, "5000.00", "500.00", "", "", "E", "", "", ""}},
        {"all", [this](DBObj& d) { return CreateW3All(d, prompter, 5); },
         {5, 3, "6234.50", "620.00", "400.00", "20.00", "", "", "X", "X"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.build(db));
        EXPECT_EQ(tempW3(), QList<QVariantList>{c.temp});
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
    // The builders of a filing keep its row, the kind boxes by full text.
    EXPECT_EQ(w3Row(5, "P", "TOT_FORMS, WAGES, [941_CHKBX], FederalGovt, NONEAPPLY, ifnull(HIRE_WAGE, '')"),
              (QList<QVariantList>{{2, "1234.50", "X", "X", "", ""}}));
    // The other payer's W-3 rows keep their marks and totals.
    EXPECT_EQ(w3Row(6, "E", "MIL_CHKBX, WAGES"), (QList<QVariantList>{{"X", "1.00"}}));
}

// The e-file row is created, updated and deleted as the payer's e-filed W-2s come and
// go; its control number survives an update and the paper row a delete.
TEST_F(W3Totals, TheEfileRowFollowsTheEfiledW2s)
{
    QStringList status;
    auto record = [&status](const QString& text) { status << text; };
    ASSERT_TRUE(RebuildW3Efile(db, 5, record));
    EXPECT_EQ(status, (QStringList{"Create W3 info", ""}));
    EXPECT_EQ(w3Row(5, "E", "TOT_FORMS, WAGES, E_FEDID, [941_CHKBX], FederalGovt, NONEAPPLY"),
              (QList<QVariantList>{{1, "5000.00", "12-3456789", "X", "X", ""}}));

    exec(QStringLiteral("UPDATE W3 SET CTRL_NO = 'C-1' WHERE COMPFEDID = 5"));
    exec(QStringLiteral("UPDATE W2 SET WAGES = '4000' WHERE COMPFEDID = 5 AND PERSID = 3"));
    status.clear();
    ASSERT_TRUE(RebuildW3Efile(db, 5, record));
    EXPECT_EQ(status, (QStringList{"Update W3 info", ""}));
    EXPECT_EQ(w3Row(5, "E", "WAGES, CTRL_NO"), (QList<QVariantList>{{"4000.00", "C-1"}}));

    ASSERT_TRUE(CreateW3Paper(db, 5));
    exec(QStringLiteral("UPDATE W2 SET EFILE = 'N' WHERE COMPFEDID = 5 AND PERSID = 3"));
    ASSERT_TRUE(RebuildW3Efile(db, 5));
    EXPECT_EQ(count(QStringLiteral("W3"), QStringLiteral("COMPFEDID = 5 AND FILING = 'E'")), 0);
    EXPECT_EQ(count(QStringLiteral("W3"), QStringLiteral("COMPFEDID = 5 AND FILING = 'P'")), 1);
    EXPECT_EQ(w3Row(6, "E", "MIL_CHKBX, WAGES"), (QList<QVariantList>{{"X", "1.00"}}));

    // Without a payer only the work table is emptied.
    ASSERT_TRUE(RebuildW3Efile(db, std::nullopt));
    EXPECT_EQ(count(QStringLiteral("TempW3")), 0);
}

// A type that only begins with 941 marks the box by prefix, not by full text.
TEST_F(W3Totals, KindBoxesByFullTextOrPrefix)
{
    exec(QStringLiteral("UPDATE COMPANY SET TYPE = '941 quarterly' WHERE COMPANYID = 5"));
    ASSERT_TRUE(CreateW3Efile(db, 5));
    EXPECT_EQ(w3Row(5, "E", "[941_CHKBX]"), (QList<QVariantList>{{""}}));
    ASSERT_TRUE(RebuildW3Efile(db, 5));
    EXPECT_EQ(w3Row(5, "E", "[941_CHKBX]"), (QList<QVariantList>{{"X"}}));
}

TEST_F(W3Totals, NothingToShowSaysSo)
{
    exec(QStringLiteral("UPDATE W2 SET YEAR = '' WHERE COMPFEDID = 6"));
    EXPECT_FALSE(CreateW3All(db, prompter, 6));
    EXPECT_EQ(shown(), QStringList{"W-3|No W3 information for this company."});
    EXPECT_FALSE(PrepareW3(db, prompter, 6, W3Filing::Paper));
    EXPECT_EQ(shown().last(), QStringLiteral("W-3|No W-3 information for this company."));
    ASSERT_TRUE(PrepareW3(db, prompter, 6, W3Filing::Efile));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, FILING, MIL_CHKBX, WAGES FROM TempW3")),
              (QList<QVariantList>{{6, "E", "X", "1.00"}}));
}

// Box c and boxes 16 to 19 over state and filing: a W-2 with the state on both lines
// counts twice, "ca" is "CA", the unfinished W-2 counts nowhere.
TEST_F(W3Totals, StateBoxesOverStateAndFiling)
{
    const struct {
        const char* method;
        const char* state;
        const char* count;
        const char* wages;
        const char* tax;
    } cases[] = {
        {"A", "CA", "3", "1,110.00", "50.00"}, {"P", "CA", "3", "1,110.00", "50.00"}, {"E", "CA", "", "", ""},
        {"A", "NY", "2", "5,200.00", ""},      {"P", "NY", "1", "200.00", ""},        {"A", "", "3", "6,310.00", "50.00"},
        {"E", "", "1", "5,000.00", ""},        {"A", "TX", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + "/" + c.state);
        const W3StateBoxes boxes = StateTotalsW3(db, 5, QLatin1String(c.method), QLatin1String(c.state));
        EXPECT_EQ(boxes.count, QLatin1String(c.count));
        EXPECT_EQ(boxes.stateWages, QLatin1String(c.wages));
        EXPECT_EQ(boxes.stateTax, QLatin1String(c.tax));
        EXPECT_EQ(boxes.localWages, QString());
    }
}

// The W-3 totals the table of stored texts, one W-2 each, as every other total does:
// exactly, rounded once to the cent; its deferred compensation and sick pay, which add
// several lines, and its state boxes alike.
TEST_F(W3Totals, TotalsTheStoredTextsExactlyAndRoundsOnce)
{
    exec(QStringLiteral("DELETE FROM W2 WHERE COMPFEDID = 5"));
    qint64 persId = 0;
    for (const QString& text : StoredAmountTextList()) {
        ++persId;
        // Half the W-2s hold the deferred amount on line 1, the other half on line 4.
        const bool first = persId % 2 == 1;
        addW2(persId, {{"WAGES", text}, {"FEDTX_WH", text}, {"SICKPAY", "X"}, {first ? "BX13_COD1" : "BX13_COD4", "D"},
                       {first ? "BX13_AMT1" : "BOX13_LN4", text}, {"STATE_LN1", "CA"},
                       {first ? "STWGS_LN1" : "STWGS_LN2", text}, {"STATE_LN2", "CA"}});
    }
    ASSERT_TRUE(CreateW3Paper(db, 5));
    const QString sum = QString::fromLatin1(kStoredAmountSum);
    EXPECT_EQ(rows(QStringLiteral("SELECT WAGES, FEDTX_WH, DEF_COMP, SICKPAYTX FROM TempW3")),
              (QList<QVariantList>{{sum, sum, sum, sum}}));
    EXPECT_EQ(w3Row(5, "P", "WAGES, DEF_COMP"), (QList<QVariantList>{{sum, sum}}));
    for (const char* state : {"", "CA"}) {
        SCOPED_TRACE(state);
        EXPECT_EQ(StateTotalsW3(db, 5, QStringLiteral("A"), QLatin1String(state)).stateWages,
                  QLatin1String(kStoredAmountSumGrouped));
    }
}

TEST_F(W3Totals, TheStateChoiceListsEachStateOnce)
{
    // "ca" and "CA" are one state, whichever spelling comes first.
    QStringList all = StateDupeRemove(StateListW3(db, QStringLiteral("12-3456789"), QStringLiteral("A")));
    for (QString& state : all)
        state = state.toUpper();
    EXPECT_EQ(all, (QStringList{"", "CA", "NY", "TX"}));
    EXPECT_EQ(StateDupeRemove(StateListW3(db, QStringLiteral("12-3456789"), QStringLiteral("E"))),
              (QStringList{"", "NY"}));
    EXPECT_EQ(StateListW3(db, QString(), QStringLiteral("A")), QStringList());
    // Both state lines in one order: a second line's state ahead of the first lines'.
    addW2(4, {{"WAGES", "10"}, {"STATE_LN1", "WA"}, {"STATE_LN2", "AK"}});
    EXPECT_EQ(StateDupeRemove(StateListW3(db, QStringLiteral("12-3456789"), QStringLiteral("P"))),
              (QStringList{"", "AK", "ca", "NY", "TX", "WA"}));
    EXPECT_EQ(StateDupeRemove({"", "ca", "NY", "CA", "ny", "TX"}), (QStringList{"", "ca", "NY", "TX"}));
    for (const auto& [n, text] : std::vector<std::pair<int, const char*>>{{0, "0 record"}, {1, "1 record"}, {2, "2 records"}})
        EXPECT_EQ(RecordCountText(n), QLatin1String(text));
}

// The list orders by the account number of each recipient's first W-2 without
// rewriting PERSON.CONTROLID; a recipient without a W-2 flag is not listed.
TEST_F(W3Totals, TheEmployeeListOrdersByAccountNumber)
{
    const std::tuple<int, const char*, const char*, bool, const char*> people[] = {
        {1, "111-11-1111", "O\"Hara", true, "200"}, {2, "222-22-2222", "Lee", true, "100"},
        {3, "333-33-3333", "Kim", true, nullptr},   {4, "444-44-4444", "Roe", false, "050"}};
    for (const auto& [persId, ssn, last, flag, account] : people) {
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", persId}, {"SSN", ssn}, {"LNAME", last},
                                            {"FNAME", "Pat"}, {"W2", flag ? -1 : 0}, {"CONTROLID", "own"}});
        if (account)
            insertRow(QStringLiteral("ControlID"), {{"CompanyID", 5}, {"PersID", persId}, {"ClientID", "1"},
                                                    {"TaxForm", "W2"}, {"AccountNumber", account}});
    }
    insertRow(QStringLiteral("ControlID"),
              {{"CompanyID", 5}, {"PersID", 3}, {"ClientID", "2"}, {"TaxForm", "W2"}, {"AccountNumber", "001"}});
    insertRow(QStringLiteral("RecipientTemp"), {{"SSN", "999-99-9999"}});

    const std::vector<ListLine> all = SearchEmployeeW3(db, 5, QStringLiteral("A"));
    QStringList texts;
    for (const ListLine& line : all)
        texts << line.text;
    EXPECT_EQ(texts, (QStringList{"  333-33-3333 :  Kim, Pat\t\t\t\t3", "  222-22-2222 :  Lee, Pat\t\t\t\t2",
                                  "  111-11-1111 :  O'Hara, Pat\t\t\t\t1"}));
    EXPECT_EQ(all.front().persId, std::optional<qint64>(3));
    EXPECT_EQ(SearchEmployeeW3(db, 5, QStringLiteral("E")).size(), 1u);
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("CONTROLID = 'own'")), 4);
    EXPECT_EQ(count(QStringLiteral("RecipientTemp")), 0);
}

class W3Save : public W3Totals {
protected:
    void SetUp() override
    {
        W3Totals::SetUp();
        for (const char* filing : {"P", "E"})
            insertRow(QStringLiteral("W3"), {{"COMPFEDID", 5}, {"FILING", filing}, {"TOT_FORMS", 2}, {"WAGES", "1.00"}});
        insertRow(QStringLiteral("W3"), {{"COMPFEDID", 6}, {"FILING", "P"}, {"CONTACT_NAME", "OTHER"}});
        for (qint64 payer : {5, 6}) {
            insertRow(QStringLiteral("1096"), {{"COMPFEDID", payer}, {"FILING", "P"}, {"P_CONTACT", "OLD"}});
            for (const auto& [table, column] : W3PhoneColumns())
                insertRow(table, {{"COMPFEDID", payer}, {column, "(000) 000-0000"}});
        }
        exec(QStringLiteral("UPDATE COMPANY SET EMAIL = 'old@acme.com' WHERE COMPANYID = 5"));
    }

    W3BoxTexts screen() const
    {
        return {{"Label66", "Acme's Supply"}, {"txtE", "12-3456789"},    {"txtContact", "PAT O'NEIL"},
                {"txtPhone", "(555) 111-2222"}, {"txtFax", ""},           {"txtEmail", " pat@acme.com "},
                {"txt941", "X"},               {"txtSickPayCheck", "X"}, {"txtFederalGovt", "X"},
                {"txt12b", "1,234.50"},        {"txtC", "99"},            {"txtControl", "A'1"}};
    }
};

TEST_F(W3Save, AllWritesBothRowsAndThePayersOtherTables)
{
    const W3SaveResult result = SaveW3(db, prompter, 5, QStringLiteral("A"), screen());
    EXPECT_EQ(result.outcome, W3SaveResult::Outcome::Saved);
    EXPECT_TRUE(result.headerWritten);
    EXPECT_EQ(shown(), QStringList{"W-3|Tax form has been saved."});
    EXPECT_EQ(rows(QStringLiteral("SELECT FILING, E_NAME, CTRL_NO, CONTACT_NAME, HIRE_WAGE, TOT_FORMS, WAGES, EMAIL "
                                  "FROM W3 WHERE COMPFEDID = 5 ORDER BY FILING")),
              (QList<QVariantList>{{"E", "Acme\"s Supply", "A\"1", "PAT O\"NEIL", "1234.50", 2, "1.00", " pat@acme.com "},
                                   {"P", "Acme\"s Supply", "A\"1", "PAT O\"NEIL", "1234.50", 2, "1.00", " pat@acme.com "}}));
    // Sick pay is the last kind of payer marked.
    EXPECT_EQ(rows(QStringLiteral("SELECT TYPE, KIND, TELEPHONE, CONTACTNAME, EMAIL FROM COMPANY WHERE COMPANYID = 5")),
              (QList<QVariantList>{{"Third-party sick pay", "Federal govt.", "(555) 111-2222", "PAT O\"NEIL",
                                    "pat@acme.com"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_CONTACT, ifnull(P_PHONE, '') FROM [1096] ORDER BY COMPFEDID")),
              (QList<QVariantList>{{"PAT O\"NEIL", "(555) 111-2222"}, {"OLD", ""}}));
    for (const auto& [table, column] : W3PhoneColumns()) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(rows(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM [") + table
                       + QStringLiteral("] ORDER BY COMPFEDID")),
                  (QList<QVariantList>{{"(555) 111-2222"}, {"(000) 000-0000"}}));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT CONTACT_NAME, TYPE FROM W3 INNER JOIN COMPANY ON COMPANYID = COMPFEDID "
                                  "WHERE COMPFEDID = 6 AND FILING = 'P'")),
              (QList<QVariantList>{{"OTHER", "Military"}}));
}

TEST_F(W3Save, OneFilingWritesOneRowAndAnEmptyEmailLeavesThePayers)
{
    W3BoxTexts boxes = screen();
    boxes.insert(QStringLiteral("txtEmail"), QString());
    ASSERT_EQ(SaveW3(db, prompter, 5, QStringLiteral("P"), boxes).outcome, W3SaveResult::Outcome::Saved);
    EXPECT_EQ(rows(QStringLiteral("SELECT FILING, ifnull(CONTACT_NAME, '') FROM W3 WHERE COMPFEDID = 5 ORDER BY FILING")),
              (QList<QVariantList>{{"E", ""}, {"P", "PAT O\"NEIL"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT EMAIL FROM COMPANY WHERE COMPANYID = 5")), QVariant("old@acme.com"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_EMAIL FROM [1096] WHERE COMPFEDID = 5")), QVariant(""));
}

// Boxes 12b and 14 store the amount they read as: without separators and without the
// blanks or tab around it; a minus sign a loaded amount holds is kept.
TEST_F(W3Save, AnAmountIsStoredWithoutItsBlanks)
{
    const std::pair<const char*, const char*> cases[] = {
        {" 12", "12"}, {"12 ", "12"}, {"\t1,234.50 ", "1234.50"}, {" 0.50\t", "0.50"}, {"", ""},
        {"-12.50", "-12.50"}, {" -1,234.50 ", "-1234.50"}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(std::string("[") + typed + "]");
        W3BoxTexts boxes = screen();
        boxes.insert(QStringLiteral("txt12b"), QString::fromLatin1(typed));
        boxes.insert(QStringLiteral("txt14"), QString::fromLatin1(typed));
        ASSERT_EQ(SaveW3(db, prompter, 5, QStringLiteral("P"), boxes).outcome, W3SaveResult::Outcome::Saved);
        EXPECT_EQ(rows(QStringLiteral("SELECT HIRE_WAGE, SICKPAYTX FROM W3 WHERE COMPFEDID = 5 AND FILING = 'P'")),
                  (QList<QVariantList>{{QString::fromLatin1(stored), QString::fromLatin1(stored)}}));
    }
}

// What is no amount in box 12b or 14 ("-0-" is an amount only on the W-3C), or more
// digits than a W-3 box takes, is refused by the save itself, whoever calls it: the
// refusal says what is wrong, the failure names the box, and nothing is written.
TEST_F(W3Save, AnAmountBoxThatHoldsNoAmountIsRefusedAndNothingIsWritten)
{
    const QList<QVariantList> before = rows(QStringLiteral("SELECT * FROM W3 ORDER BY COMPFEDID, FILING"));
    const Message notAnAmount = NotAnAmountMessage();
    const Message tooLarge = MaxAmountMessage();
    const std::pair<const char*, const Message&> cases[] = {
        {"-0-", notAnAmount},  {" -0- ", notAnAmount}, {"1.2.3", notAnAmount},
        {"9E16", notAnAmount}, {"12abc", notAnAmount}, {"12345678901", tooLarge},
    };
    for (const char* name : {"txt12b", "txt14"}) {
        for (const auto& [text, refusal] : cases) {
            SCOPED_TRACE(std::string(name) + " [" + text + "]");
            W3BoxTexts boxes = screen();
            boxes.insert(QString::fromLatin1(name), QString::fromLatin1(text));
            prompter.shown.clear();
            const QVariant changes = scalar(QStringLiteral("SELECT total_changes()"));
            const W3SaveResult result = SaveW3(db, prompter, 5, QStringLiteral("A"), boxes);
            EXPECT_EQ(result.outcome, W3SaveResult::Outcome::AmountRefused);
            EXPECT_EQ(result.refusedBox, QString::fromLatin1(name));
            EXPECT_FALSE(result.headerWritten);
            EXPECT_EQ(shown(), QStringList{refusal.title + QLatin1Char('|') + refusal.text});
            EXPECT_EQ(scalar(QStringLiteral("SELECT total_changes()")), changes);
            EXPECT_EQ(rows(QStringLiteral("SELECT * FROM W3 ORDER BY COMPFEDID, FILING")), before);
        }
    }
}

TEST_F(W3Save, MissingFieldsAndFailuresWriteNothing)
{
    const auto before = rows(QStringLiteral("SELECT * FROM W3 ORDER BY COMPFEDID, FILING"));
    const struct {
        const char* empty;
        W3SaveResult::Outcome outcome;
        const char* message;
    } cases[] = {
        {"Label66", W3SaveResult::Outcome::NoEmployer, nullptr},
        {"txtContact", W3SaveResult::Outcome::MissingContact, "W-3|Please enter Contact name for this employer."},
        {"txtPhone", W3SaveResult::Outcome::MissingPhone, "W-3|Please enter phone number for this employer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.empty);
        prompter.shown.clear();
        W3BoxTexts boxes = screen();
        boxes.insert(QLatin1String(c.empty), QString());
        EXPECT_EQ(SaveW3(db, prompter, 5, QStringLiteral("A"), boxes).outcome, c.outcome);
        EXPECT_EQ(shown(), c.message ? QStringList{QLatin1String(c.message)} : QStringList());
        EXPECT_EQ(rows(QStringLiteral("SELECT * FROM W3 ORDER BY COMPFEDID, FILING")), before);
    }

    // A statement that fails takes back everything the save wrote.
    exec(QStringLiteral("DROP TABLE W2G"));
    prompter.shown.clear();
    const W3SaveResult failed = SaveW3(db, prompter, 5, QStringLiteral("A"), screen());
    EXPECT_EQ(failed.outcome, W3SaveResult::Outcome::Failed);
    EXPECT_FALSE(failed.headerWritten);
    // Told with the engine's reason.
    EXPECT_EQ(shown().last().toStdString(), "W-3|The W-3 form was not saved.\r\n"
                                            "The database engine reports: no such table: W2G (error 1).");
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM W3 ORDER BY COMPFEDID, FILING")), before);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TYPE FROM COMPANY WHERE COMPANYID = 5")), QVariant("941 (Regular)"));
    EXPECT_EQ(count(QStringLiteral("1098"), QStringLiteral("P_PHONE = '(555) 111-2222'")), 0);

    // A payer without a W-3 row of the filing has nothing saved.
    exec(QStringLiteral("CREATE TABLE W2G (COMPFEDID INTEGER, E_PHONE TEXT)"));
    exec(QStringLiteral("DELETE FROM W3 WHERE COMPFEDID = 5 AND FILING = 'E'"));
    EXPECT_EQ(SaveW3(db, prompter, 5, QStringLiteral("E"), screen()).outcome, W3SaveResult::Outcome::Failed);
}

} // namespace
