/*
 * Runs the 1096 summary against a fixture database and reads the tables back with SQL.
 * Create1096Totals adds up a payer's returns and Load1096Data picks one stored filing; both leave
 * their result in Temp1096. Save1096 takes the screen's boxes and writes the stored 1096 rows, and
 * carries the contact on to the payer's other records. List1096Payees is tested over a second
 * fixture with its own recipients and returns. Both fixtures include a second payer, so that a
 * result reaching across payers shows up.
 */
#include <gtest/gtest.h>

#include "Record1096.h"
#include "mod1096.h"
#include "ReturnFixture.h"

namespace {

// Payer 5's 1099-MISC returns: a finished paper one, a finished e-filed one, a void one
// and an unfinished one; its stored paper and e-file 1096 rows (the paper one marked
// final), and payer 6's paper row.
class Summary1096 : public ReturnDataFile {
protected:
    // Only returns 1 and 2 should count, giving 100 + 50.5 = 150.50. The void 999 and the
    // unfinished 777 are large enough that adding either by mistake would change the total
    // visibly.
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        // The fields are person, e-file flag, void mark, rents and finished flag, where -1 means
        // finished and 0 not.
        const std::tuple<int, const char*, const char*, const char*, int> returns[] = {
            {1, "N", "", "100", -1}, {2, "Y", "", "50.5", -1}, {3, "N", "X", "999", -1}, {4, "N", "", "777", 0}};
        for (const auto& [persId, efile, voided, rents, finished] : returns)
            addReturn(5, persId, QStringLiteral("1"), QStringLiteral("123-45-678") + QString::number(persId),
                      {{"P_NAME", "Acme Supply"}, {"EFILE", efile}, {"VOID", voided}, {"RENTS", rents},
                       {"FEDTX_WH", persId == 1 ? "10" : ""}, {"FINISHED", finished}});
        stored(5, "P", 1, "100.00", "X", "b@acme.com");
        stored(5, "E", 1, "50.50", "", "a@acme.com");
        stored(6, "P", 4, "9.00", "", "");
    }

    // Each row is marked as a 1099-MISC summary, so a load or save for another form type finds
    // none. P_CONTACT isn't set, which is why payer 6's contact still reads as null after payer 5
    // is saved.
    void stored(qint64 payer, const char* filing, qint64 forms, const char* total, const char* final, const char* email)
    {
        insertRow(QStringLiteral("1096"), {{"COMPFEDID", payer}, {"FILING", filing}, {"P_NAME", "Acme Supply"},
                                           {"totCount", forms}, {"TotalAmt", total}, {"FEDTAX", "0.00"},
                                           {"CHKFINAL", final}, {"P_EMAIL", email}, {"1099MISC", "X"}});
    }

    // A null FILING reads as "-", which tells totals over all filings apart from a loaded paper
    // (P) or e-file (E) row.
    QList<QVariantList> temp()
    {
        return rows(QStringLiteral("SELECT COMPFEDID, totCount, FEDTAX, TotalAmt, CHKFINAL, [1099MISC], "
                                   "ifnull(FILING, '-') FROM Temp1096"));
    }

    // These values differ from the stored rows on purpose, so that each written column can be
    // recognised. The name has leading blanks and an apostrophe and is stored as Acme"s Supply;
    // 1,234.50 is stored as 1234.50; the empty chkFinal clears a stored final mark.
    Boxes1096 screen() const
    {
        return {{"txtCompFedID", "5"},     {"txtPayer", "  Acme's Supply "}, {"txtContact", "PAT"},
                {"txtPhone", "(555) 222-3333"}, {"txtForms", "7"},        {"txtFedTax", "1,000.00"},
                {"txtAmount", "1,234.50"}, {"chkFinal", ""},             {"txtMISC", "X"},
                {"txtFedID", "12-3456789"}, {"txtEmail", ""}};
    }
    // The order puts payer 5's E row before its P row and payer 6 last; the expected lists rely on
    // it.
    QList<QVariantList> storedRows()
    {
        return rows(QStringLiteral("SELECT COMPFEDID, FILING, P_NAME, totCount, TotalAmt, CHKFINAL, P_CONTACT "
                                   "FROM [1096] ORDER BY COMPFEDID, FILING"));
    }
};

// All filings together: finished, not void returns, paper and e-filed alike, with the
// stored final mark; keys without returns or without a rule say so and write nothing.
TEST_F(Summary1096, TotalsOverAllFilingsWithTheStoredFinalMark)
{
    ASSERT_TRUE(Create1096Totals(db, prompter, 5, QStringLiteral("1099MISC")));
    // Two returns count: rents 100 + 50.5 make 150.50, and the tax of 10.00 comes from return 1
    // alone. The first X is the final mark, taken from the stored paper row although these totals
    // span both filings.
    EXPECT_EQ(temp(), (QList<QVariantList>{{5, 2, "10.00", "150.50", "X", "X", "-"}}));
    EXPECT_TRUE(prompter.shown.isEmpty());

    for (const char* key : {"1097BTC", "1098C", "1099INT"}) {
        SCOPED_TRACE(key);
        prompter.shown.clear();
        EXPECT_FALSE(Create1096Totals(db, prompter, 5, QLatin1String(key)));
        EXPECT_EQ(shown(), QStringList{QStringLiteral("1096|No information of ") + QLatin1String(key)
                                       + QStringLiteral(" for this payer.\r\nPlease select the payer's proper tax "
                                                        "form box to view its 1096 data.")});
        // The successful call above left a row in Temp1096, so a count of 0 shows that a refused
        // key also clears the earlier result.
        EXPECT_EQ(count(QStringLiteral("Temp1096")), 0);
    }
    EXPECT_EQ(count(QStringLiteral("SQLErrors")), 0);
    prompter.shown.clear();
    // Without a payer the call fails silently, unlike a key with no data, which explains itself in
    // a message.
    EXPECT_FALSE(Create1096Totals(db, prompter, std::nullopt, QStringLiteral("1099MISC")));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(Summary1096, OneStoredFilingAndTheSharedEmail)
{
    // The e-file row has no final mark and the paper row has one, so each load must take the mark
    // from its own filing, not from the payer as a whole.
    ASSERT_TRUE(Load1096Data(db, 5, QStringLiteral("1099MISC"), QStringLiteral("E")));
    EXPECT_EQ(temp(), (QList<QVariantList>{{5, 1, "0.00", "50.50", "", "X", "E"}}));
    ASSERT_TRUE(Load1096Data(db, 5, QStringLiteral("1099MISC"), QStringLiteral("P")));
    EXPECT_EQ(temp(), (QList<QVariantList>{{5, 1, "0.00", "100.00", "X", "X", "P"}}));
    // Payer 6 has a paper row only, so asking for its e-file row finds nothing. The failed loads
    // also empty Temp1096, which still held payer 5's paper row.
    EXPECT_FALSE(Load1096Data(db, 6, QStringLiteral("1099MISC"), QStringLiteral("E")));
    EXPECT_FALSE(Load1096Data(db, 5, QStringLiteral("1098C"), QStringLiteral("P")));
    EXPECT_EQ(count(QStringLiteral("Temp1096")), 0);
    // The screen says there is nothing, once it has emptied itself.
    EXPECT_TRUE(prompter.shown.isEmpty());

    // A filled box keeps its e-mail; an empty one takes the first stored one, which every
    // row of the payer then carries.
    EXPECT_EQ(Update1096Email(db, 5, QStringLiteral("c@acme.com")), QStringLiteral("c@acme.com"));
    EXPECT_EQ(Update1096Email(db, 5, QString()), QStringLiteral("a@acme.com"));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_EMAIL FROM [1096] ORDER BY COMPFEDID, FILING")),
              (QList<QVariantList>{{"a@acme.com"}, {"a@acme.com"}, {""}}));
    EXPECT_EQ(Update1096Email(db, 6, QString()), QString());
}

// A row an earlier import stored without a filing method opens as the paper row and is
// saved as it; beside a paper row it is a stale copy and goes.
TEST_F(Summary1096, ARowWithoutAFilingMethodOpensAndSavesAsThePaperRow)
{
    exec(QStringLiteral("UPDATE [1096] SET FILING = NULL WHERE COMPFEDID = 5 AND FILING = 'P'"));
    ASSERT_TRUE(Load1096Data(db, 5, QStringLiteral("1099MISC"), QStringLiteral("P")));
    EXPECT_EQ(temp(), (QList<QVariantList>{{5, 1, "0.00", "100.00", "X", "X", "P"}}));
    EXPECT_EQ(Save1096(db, prompter, 5, QStringLiteral("1099MISC"), QStringLiteral("P"), screen()).outcome,
              Save1096Result::Outcome::Saved);
    // Still two rows for payer 5: the save turned the row without a method into the P row, with
    // the screen's 7 forms, and did not add a third beside it.
    EXPECT_EQ(rows(QStringLiteral("SELECT FILING, totCount FROM [1096] WHERE COMPFEDID = 5 ORDER BY FILING")),
              (QList<QVariantList>{{"E", 1}, {"P", 7}}));

    // This time FILING is an empty text where the first case had a null; both count as no filing
    // method. The 9 forms and 900.00 must not appear in what is loaded.
    stored(5, "", 9, "900.00", "", "");
    ASSERT_TRUE(Load1096Data(db, 5, QStringLiteral("1099MISC"), QStringLiteral("P")));
    // These are the figures the save above stored from screen(): 7 forms, 1,000.00 and 1,234.50
    // without separators, and no final mark because chkFinal was empty.
    EXPECT_EQ(temp(), (QList<QVariantList>{{5, 7, "1000.00", "1234.50", "", "X", "P"}}));
    // No save has run since the stale row was added, so it is the load that removed it.
    EXPECT_EQ(rows(QStringLiteral("SELECT FILING, totCount FROM [1096] WHERE COMPFEDID = 5 ORDER BY FILING")),
              (QList<QVariantList>{{"E", 1}, {"P", 7}}));
}

// The money boxes store the amount they read as: without separators and without the
// blanks or tab around it.
TEST_F(Summary1096, AnAmountIsStoredWithoutItsBlanks)
{
    // Only separators and surrounding blanks go; the amount is not reformatted. "12 " becomes
    // "12", not "12.00", and "\t1,234.50 " becomes "1234.50".
    const std::pair<const char*, const char*> cases[] = {
        {" 12", "12"}, {"12 ", "12"}, {"\t1,234.50 ", "1234.50"}, {" 0.50\t", "0.50"}};
    // Inside this loop stored is the expected text and hides the fixture's stored() method.
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(std::string("[") + typed + "]");
        Boxes1096 boxes = screen();
        boxes.insert(QStringLiteral("txtFedTax"), QString::fromLatin1(typed));
        boxes.insert(QStringLiteral("txtAmount"), QString::fromLatin1(typed));
        ASSERT_EQ(Save1096(db, prompter, 5, QStringLiteral("1099MISC"), QStringLiteral("P"), boxes).outcome,
                  Save1096Result::Outcome::Saved);
        EXPECT_EQ(rows(QStringLiteral("SELECT FEDTAX, TotalAmt FROM [1096] WHERE COMPFEDID = 5 AND FILING = 'P'")),
                  (QList<QVariantList>{{QString::fromLatin1(stored), QString::fromLatin1(stored)}}));
    }
}

// Paper or e-file writes the shown row into that filing's row; "All" writes the payer
// block and marks into both but keeps each row's totals. The contact reaches every row
// of the payer, its W-3 rows and its payer record, never payer 6's.
TEST_F(Summary1096, TheSaveUnderEachFilingMethod)
{
    // The contact is copied into rows that already exist, so a W3 and a 1098E row are placed here
    // to receive it; they are read back after the loop.
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 5}, {"FILING", "P"}});
    insertRow(QStringLiteral("1098E"), {{"COMPFEDID", 5}, {"P_PHONE", ""}});
    const struct {
        const char* method;
        // The last column is the contact. Under P the E row keeps its name, count, total and mark
        // but still gets PAT. Under A both rows take the new name and lose the final mark, while
        // their counts stay 1 and their totals 50.50 and 100.00. Payer 6's row is the same in all
        // three cases.
        QList<QVariantList> after;
    } cases[] = {
        {"P", {{5, "E", "Acme Supply", 1, "50.50", "", "PAT"}, {5, "P", "Acme\"s Supply", 7, "1234.50", "", "PAT"},
               {6, "P", "Acme Supply", 4, "9.00", "", QVariant()}}},
        {"E", {{5, "E", "Acme\"s Supply", 7, "1234.50", "", "PAT"}, {5, "P", "Acme Supply", 1, "100.00", "X", "PAT"},
               {6, "P", "Acme Supply", 4, "9.00", "", QVariant()}}},
        {"A", {{5, "E", "Acme\"s Supply", 1, "50.50", "", "PAT"}, {5, "P", "Acme\"s Supply", 1, "100.00", "", "PAT"},
               {6, "P", "Acme Supply", 4, "9.00", "", QVariant()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // The methods run one after another on the same rows, so the name, final mark, count and
        // total go back to their starting values first. Otherwise the P case's 7 forms would still
        // be in the paper row when E is checked.
        exec(QStringLiteral("UPDATE [1096] SET P_NAME = 'Acme Supply', CHKFINAL = CASE WHEN FILING = 'P' AND "
                            "COMPFEDID = 5 THEN 'X' ELSE '' END, totCount = CASE WHEN COMPFEDID = 6 THEN 4 ELSE 1 END, "
                            "TotalAmt = CASE WHEN COMPFEDID = 6 THEN '9.00' WHEN FILING = 'P' THEN '100.00' "
                            "ELSE '50.50' END"));
        prompter.shown.clear();
        const Save1096Result result = Save1096(db, prompter, 5, QStringLiteral("1099MISC"), QLatin1String(c.method), screen());
        EXPECT_EQ(result.outcome, Save1096Result::Outcome::Saved);
        EXPECT_TRUE(result.rowWritten);
        EXPECT_EQ(shown(), QStringList{"1096|Tax form has been saved."});
        EXPECT_EQ(storedRows(), c.after);
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT CONTACT_NAME, PHONE FROM W3")), (QList<QVariantList>{{"PAT", "(555) 222-3333"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONTACTNAME, TELEPHONE FROM COMPANY ORDER BY COMPANYID")),
              (QList<QVariantList>{{"PAT", "(555) 222-3333"}, {"Pat Doe", "(555) 123-4567"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_PHONE FROM [1098E]")), QVariant("(555) 222-3333"));
}

// The totals over every filing may stand for a payer without a stored 1096 row of the
// type (its returns e-filed, not prepared yet): the save keeps the contact all the same.
// A paper view shows a stored row, and a save that finds none keeps nothing.
TEST_F(Summary1096, UnderAllAPayerWithoutAStoredRowOfTheTypeKeepsTheContact)
{
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 5}, {"FILING", "P"}});
    Boxes1096 boxes = screen();
    // The mark moves from txtMISC to txtINT to match the 1099INT key. The fixture's 1096 rows are
    // marked for 1099-MISC only, so the save finds no row of this type.
    boxes.insert(QStringLiteral("txtMISC"), QString());
    boxes.insert(QStringLiteral("txtINT"), QStringLiteral("X"));
    boxes.insert(QStringLiteral("txtFax"), QStringLiteral("(555) 999-0000"));
    boxes.insert(QStringLiteral("txtEmail"), QStringLiteral("pat@acme.com"));
    // Taken before the save and compared after it, to show that the 1099-MISC rows keep their
    // figures when the save is for another type.
    const auto totals = rows(QStringLiteral("SELECT FILING, totCount, TotalAmt, [1099INT] FROM [1096] ORDER BY rowid"));

    const Save1096Result result = Save1096(db, prompter, 5, QStringLiteral("1099INT"), QStringLiteral("A"), boxes);
    EXPECT_EQ(result.outcome, Save1096Result::Outcome::Saved);
    // Saved and rowWritten are separate answers: the contact was kept and the user is told so, yet
    // no 1096 row was written.
    EXPECT_FALSE(result.rowWritten);
    EXPECT_EQ(shown(), QStringList{"1096|Tax form has been saved."});
    const QString company = QStringLiteral("SELECT CONTACTNAME, TELEPHONE, FAX, EMAIL FROM COMPANY WHERE COMPANYID = 5");
    const QList<QVariantList> kept = {{"PAT", "(555) 222-3333", "(555) 999-0000", "pat@acme.com"}};
    EXPECT_EQ(rows(company), kept);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONTACT_NAME, PHONE, FAX, EMAIL FROM W3")), kept);
    // DISTINCT gives a single line only if payer 5's paper and e-file rows both carry the new
    // contact and fax, although they belong to another form type.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT P_CONTACT, P_FAX FROM [1096] WHERE COMPFEDID = 5")),
              (QList<QVariantList>{{"PAT", "(555) 999-0000"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT FILING, totCount, TotalAmt, [1099INT] FROM [1096] ORDER BY rowid")), totals);

    prompter.shown.clear();
    // A new name makes a leak visible: if the failed paper save still wrote the contact, COMPANY
    // would hold LEE instead of PAT.
    boxes.insert(QStringLiteral("txtContact"), QStringLiteral("LEE"));
    EXPECT_EQ(Save1096(db, prompter, 5, QStringLiteral("1099INT"), QStringLiteral("P"), boxes).outcome,
              Save1096Result::Outcome::Failed);
    EXPECT_EQ(shown(), QStringList{"1096|The 1096 form was not saved."});
    EXPECT_EQ(rows(company), kept);
}

TEST_F(Summary1096, MissingFieldsWriteNothingAndAnEmptyCountWritesOnlyTheContact)
{
    const auto before = storedRows();
    // Each pass blanks one box of an otherwise complete screen. A null message means the save is
    // turned down without telling the user, as with the missing payer name.
    for (const auto& [box, message] : std::vector<std::pair<const char*, const char*>>{
             {"txtContact", "1096|Please enter Payer's contact name."},
             {"txtPhone", "1096|Please enter Payer's phone number."},
             {"txtPayer", nullptr}}) {
        SCOPED_TRACE(box);
        prompter.shown.clear();
        Boxes1096 boxes = screen();
        boxes.insert(QLatin1String(box), QString());
        // Only "not Saved" is required here, so the test does not fix which other outcome each
        // missing field gives.
        EXPECT_NE(Save1096(db, prompter, 5, QStringLiteral("1099MISC"), QStringLiteral("P"), boxes).outcome,
                  Save1096Result::Outcome::Saved);
        EXPECT_EQ(shown(), message ? QStringList{QLatin1String(message)} : QStringList());
        EXPECT_EQ(storedRows(), before);
    }
    Boxes1096 boxes = screen();
    // With no count the save still succeeds, but the paper row keeps its old name and its 1 form;
    // the screen's Acme"s Supply and other figures are left out, and only PAT arrives.
    boxes.insert(QStringLiteral("txtForms"), QString());
    const Save1096Result result = Save1096(db, prompter, 5, QStringLiteral("1099MISC"), QStringLiteral("P"), boxes);
    EXPECT_EQ(result.outcome, Save1096Result::Outcome::Saved);
    EXPECT_FALSE(result.rowWritten);
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, totCount, P_CONTACT FROM [1096] WHERE COMPFEDID = 5 AND FILING = 'P'")),
              (QList<QVariantList>{{"Acme Supply", 1, "PAT"}}));
}

TEST(FormBoxes1096, EveryLiveBoxNamesAKeyOnce)
{
    QStringList keys;
    // Entries without a key are passed over, so only boxes tied to a form type are counted.
    for (const FormBox1096& box : FormBoxes1096()) {
        if (box.key)
            keys << QLatin1String(box.key);
    }
    EXPECT_EQ(keys.size(), 26);
    // The list and the set must have the same size: a key used twice would leave the list at 26
    // but shrink the set.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 26);
    // A key without a box gives a null pointer, as W2 shows below. These three lines dereference
    // the result directly, so they rely on the keys being in the table.
    EXPECT_FALSE(FormBox1096ForKey(QStringLiteral("1098C"))->methodEnabled);
    EXPECT_TRUE(FormBox1096ForKey(QStringLiteral("1098E"))->school);
    EXPECT_TRUE(FormBox1096ForKey(QStringLiteral("1099PATR"))->payerFromName);
    EXPECT_EQ(FormBox1096ForKey(QStringLiteral("W2")), nullptr);
}

} // namespace

namespace {

// Payer 5's recipients for the 1096 view's lists: a person with a 1099-MISC, a person
// without one (an apostrophe stored as a double quote), a business without one, a
// recipient whose name holds the placeholder, and one with an EIN; payer 6's recipient.
class Payees1096 : public ReturnDataFile {
protected:
    // The recipients list goes by the flag in PERSON and the finished list by the returns. Person
    // 3 has the flag at 0 but also a finished return, so it belongs in both lists; person 1 has
    // the flag set and appears only among the finished.
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        const struct {
            qint64 payer, pers;
            const char *tin, *first, *last, *name2;
            // -1 is yes and 0 is no. misc is stored as the person's 1099MISC flag; chkSsn is -1
            // for the TINs written as SSNs and 0 for the two written as EINs.
            int misc, chkSsn;
        } people[] = {
            {5, 1, "111-11-1111", "Ann", "Zane", "", -1, -1},       {5, 2, "222-22-2222", "Bo", "O\"Neil", "", 0, -1},
            {5, 3, "33-3333333", "", "", "Bakery LLC", 0, 0},       {5, 4, "444-44-4444", "Cy", "ZZZ", "", 0, -1},
            {5, 5, "55-5555555", "Di", "Adams", "Firm", 0, 0},      {6, 1, "666-66-6666", "Ed", "Other", "", 0, -1},
        };
        for (const auto& each : people)
            insertRow(QStringLiteral("PERSON"), {{"COMPANYID", each.payer}, {"PERSID", each.pers}, {"SSN", each.tin},
                                                 {"FNAME", each.first}, {"LNAME", each.last}, {"NAME2", each.name2},
                                                 {"1099MISC", each.misc}, {"1098E", 0}, {"CHKSSN", each.chkSsn}});
        // Person 1 has two returns under different accounts: a void but finished one, which is
        // listed, and an unfinished one, which is not. One line for this person therefore checks
        // both rules.
        addReturn(5, 1, QStringLiteral("1"), QStringLiteral("111-11-1111"),
                  {{"R_FNAME", "Ann"}, {"R_LNAME", "Zane"}, {"R_NAME2", ""}, {"FINISHED", -1}, {"VOID", "X"}});
        addReturn(5, 1, QStringLiteral("2"), QStringLiteral("111-11-1111"),
                  {{"R_FNAME", "Ann"}, {"R_LNAME", "Zane"}, {"R_NAME2", ""}, {"FINISHED", 0}});
        addReturn(5, 3, QStringLiteral("1"), QStringLiteral("33-3333333"),
                  {{"R_FNAME", ""}, {"R_LNAME", ""}, {"R_NAME2", "Bakery LLC"}, {"FINISHED", -1}, {"EFILE", "Y"}});
        addReturn(6, 1, QStringLiteral("1"), QStringLiteral("666-66-6666"),
                  {{"R_FNAME", "Ed"}, {"R_LNAME", "Other"}, {"FINISHED", -1}});
    }

    // Reduces the entries to their display text, so that a whole list, order included, is compared
    // at once.
    static QStringList texts(const std::vector<Payee1096Entry>& entries)
    {
        QStringList all;
        for (const Payee1096Entry& entry : entries)
            all << entry.text;
        return all;
    }
};

TEST_F(Payees1096, TheRecipientsWithoutTheFormTypeAndItsFinishedReturnsInTheSortChosen)
{
    const std::optional<Payee1096Lists> byTin = List1096Payees(db, 5, QStringLiteral("1099MISC"), QStringLiteral("TIN"));
    ASSERT_TRUE(byTin);
    // A line is the TIN, the name, a tab, the second name, four tabs and the person's id: "Adams,
    // Di", tab, "Firm", four tabs, 5. With no second name the five tabs run together. The stored
    // O"Neil is shown as O'Neil, the ZZZ last name as a blank, and a business without a personal
    // name has its second name moved to the front.
    EXPECT_EQ(texts(byTin->recipients),
              (QStringList{"222-22-2222 :  O'Neil, Bo\t\t\t\t\t2", "33-3333333 :   Bakery LLC\t\t\t\t\t3",
                           "444-44-4444 :   , Cy\t\t\t\t\t4", "55-5555555 :  Adams, Di\tFirm\t\t\t\t5"}));
    // Every finished return, void and e-filed alike; not the unfinished one.
    EXPECT_EQ(texts(byTin->finished),
              (QStringList{"111-11-1111 :  Zane, Ann\t\t\t\t\t\t\t1", "33-3333333 :    Bakery LLC\t\t\t\t\t\t\t3"}));
    // The entries carry their keys beside the text, so the ids and TIN can be read without parsing
    // the line.
    EXPECT_EQ(byTin->finished.front().clientId, std::optional<qint64>(1));
    EXPECT_EQ(byTin->recipients.front().tin, QStringLiteral("222-22-2222"));
    EXPECT_EQ(byTin->recipients.front().persId, 2);

    // The sort uses the last name as stored, not as shown. Person 3 has none and comes first, then
    // Adams and O"Neil; person 4 is last because ZZZ is compared, although the list shows a blank
    // there.
    const std::optional<Payee1096Lists> byLast =
        List1096Payees(db, 5, QStringLiteral("1099MISC"), QStringLiteral("Last Name"));
    ASSERT_TRUE(byLast);
    QStringList keys;
    for (const Payee1096Entry& entry : byLast->recipients)
        keys << QString::number(entry.persId);
    EXPECT_EQ(keys, (QStringList{"3", "5", "2", "4"}));
    EXPECT_EQ(texts(byLast->finished).front(), QStringLiteral("33-3333333 :    Bakery LLC\t\t\t\t\t\t\t3"));
}

TEST_F(Payees1096, AnSsnOnlyFormTypeListsSsnsAsStored)
{
    // Persons 3 and 5 drop out because their CHKSSN is 0. Person 1 is listed here, as its 1098E
    // flag is 0. Unlike the 1099-MISC list, the names stay as stored, with O"Neil and ZZZ, and the
    // line has no second name. An empty sort text is accepted.
    const std::optional<Payee1096Lists> lists = List1096Payees(db, 5, QStringLiteral("1098E"), QString());
    ASSERT_TRUE(lists);
    EXPECT_EQ(texts(lists->recipients),
              (QStringList{"111-11-1111 :  Zane, Ann\t\t\t\t1", "222-22-2222 :  O\"Neil, Bo\t\t\t\t2",
                           "444-44-4444 :  ZZZ, Cy\t\t\t\t4"}));
    // The fixture adds no 1098-E returns, so this list is empty while the result itself is still
    // present.
    EXPECT_TRUE(lists->finished.empty());
}

TEST_F(Payees1096, NoPayerEmptiesTheListsAndAKeyWithoutTotalsLeavesThem)
{
    // The caller must tell two answers apart: a result with empty lists means there is no payer
    // and the lists should be cleared, while no result at all means the key has no totals and the
    // lists stay as they are.
    const std::optional<Payee1096Lists> none = List1096Payees(db, std::nullopt, QStringLiteral("1099MISC"), {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->recipients.empty() && none->finished.empty());
    // The last key starts with a valid one but is refused like any other unknown key: the whole
    // text has to match. The PERSON count at the end shows that all six rows are still there.
    for (const char* key : {"", "1098C", "W2", "1096", "1099MISC]; DROP TABLE PERSON; --"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(List1096Payees(db, 5, QString::fromLatin1(key), QStringLiteral("TIN")));
    }
    // A sort text the box does not offer sorts by TIN.
    const std::optional<Payee1096Lists> odd =
        List1096Payees(db, 5, QStringLiteral("1099MISC"), QStringLiteral("SSN; DROP TABLE PERSON"));
    ASSERT_TRUE(odd);
    // The same four recipients as in the TIN list: an unknown sort text changes neither the
    // selection nor the success of the call.
    EXPECT_EQ(odd->recipients.size(), 4u);
    EXPECT_EQ(count(QStringLiteral("PERSON")), 6);
}

} // namespace
