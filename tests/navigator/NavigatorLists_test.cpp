/*
 * Checks the two lists of the navigator, finished returns and recipients still to be given a
 * return, down to the exact text of a line. The fixture's helpers list for payer 1, and the tests
 * compare the text, the order of the TINs and the keys carried beside the text. ListRecipients
 * also fills the work table RecipientTemp, so several tests look at that table after the call.
 * ListFinished must leave the return tables as they were. A last test checks that the form tables
 * have the indexes for looking rows up by key and TIN.
 */
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "FormTypes.h"
#include "NavigatorDataFile.h"
#include "NavigatorLists.h"
#include "SchemaRegistry.h"

namespace {

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

QStringList texts(const std::vector<ListLine>& lines)
{
    QStringList result;
    for (const ListLine& line : lines)
        result.append(line.text);
    return result;
}

QStringList tins(const std::vector<ListLine>& lines)
{
    QStringList result;
    for (const ListLine& line : lines)
        result.append(line.tin);
    return result;
}

} // namespace

class NavigatorListsTest : public NavigatorDataFile {
protected:
    // Payer 2 is there so that tests can add rows which must stay out of the lists, as both
    // helpers below ask for payer 1.
    void SetUp() override
    {
        NavigatorDataFile::SetUp();
        addPayer(1, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
        addPayer(2, QStringLiteral("Other"), QStringLiteral("98-7654321"));
    }

    // Uses EXPECT_TRUE because the ASSERT macros need a function that returns void. When there is
    // no list, the failure is recorded and the caller gets an empty vector, so nothing reads an
    // empty optional. Tests that expect no list therefore call ListFinished directly.
    std::vector<ListLine> finished(const QString& formKey, ListSort sort = ListSort::Tin, const QString& year = {})
    {
        const auto lines = ListFinished(db, formKey, 1, sort, year);
        EXPECT_TRUE(lines.has_value());
        return lines.value_or(std::vector<ListLine>{});
    }

    // Besides returning the lines, a call refills or empties RecipientTemp, and some tests call it
    // for that effect alone.
    std::vector<ListLine> recipients(const QString& formKey, ListSort sort = ListSort::Tin)
    {
        const auto lines = ListRecipients(db, formKey, 1, sort);
        EXPECT_TRUE(lines.has_value());
        return lines.value_or(std::vector<ListLine>{});
    }
};

// ------------------------------------------------------------------------------------
// Finished-return lines: layouts, separators, the run of blanks and the keys.

struct FinishedLineCase {
    const char* name;
    const char* formKey;
    const char* tin;
    const char* last;
    const char* first;
    const char* name2;
    // An empty text leaves ACCT_NO out of the inserted row altogether.
    const char* account;
    qint64 persId;
    // Kept as text because addReturn stores it so; the test converts it to compare it with the
    // number in ListLine.
    const char* clientId;
    QString expected;   // the line up to the run of blanks
    int blanks;
};

TEST_F(NavigatorListsTest, FinishedLinesKeepTheirLayoutAndCarryTheirKeys)
{
    const QString tab = QStringLiteral("\t");
    // The run of blanks starts at 70 and gives up one for each character of the account number: 19
    // characters leave 51, and A1 leaves 68. In the 1099-MISC cases an EIN is followed by one
    // blank more than an SSN, so that names line up: 2 + 11 + 4 and 2 + 10 + 5 are both 17
    // characters. The 1095-C case keeps two blanks after the colon even for an EIN. A line without
    // a last name shows the second name line instead, and the 5498-ESA case drops its first name
    // x.
    const FinishedLineCase cases[] = {
        {"marked person with an SSN", "1099MISC", "123-45-6789", "Doe", "Jane", "", "", 12, "1",
         QStringLiteral("  123-45-6789 :  Doe, Jane") + tab, 70},
        {"marked person with an EIN", "1099MISC", "12-3456789", "Doe", "Jane", "", "", 12, "1",
         QStringLiteral("  12-3456789 :   Doe, Jane") + tab, 70},
        {"marked business", "1099INT", "123-45-6789", "", "", "Acme Ltd", "", 3, "2",
         QStringLiteral("  123-45-6789 :   Acme Ltd") + tab, 70},
        {"quotes and the placeholder letters", "1099DIV", "123-45-6789", "O\"Brien", "JaZZZne", "Bob\"s ZZZShop", "",
         4, "1", QStringLiteral("  123-45-6789 :  O'Brien, Jane") + tab + QStringLiteral("Bob's Shop"), 70},
        {"long account number", "1099MISC", "123-45-6789", "Doe", "Jane", "", "ACCT-0123456789-XYZ", 7, "3",
         QStringLiteral("  123-45-6789 :  Doe, Jane") + tab, 70 - 19},
        {"debtor columns of the 1099-C", "1099C", "111-22-3333", "Roe", "Rick", "", "A1", 5, "1",
         QStringLiteral("  111-22-3333 :  Roe, Rick") + tab, 68},
        {"policyholder columns of the 1099-LTC", "1099LTC", "111-22-3333", "Roe", "Rick", "Trust", "", 5, "1",
         QStringLiteral("  111-22-3333 :  Roe, Rick") + tab + QStringLiteral("Trust"), 70},
        {"plain person", "1098E", "123-45-6789", "Doe", "Jane", "Co", "", 9, "1",
         QStringLiteral("  123-45-6789 :   Doe, Jane") + tab + QStringLiteral("Co"), 70},
        {"plain business", "5498MSA", "12-3456789", "", "", "Bank", "", 9, "1",
         QStringLiteral("  12-3456789 :   Bank") + tab, 70},
        {"5498-ESA business without a placeholder pass", "5498ESA", "123-45-6789", "", "x", "Fund", "", 9, "1",
         QStringLiteral("  123-45-6789 :   Fund") + tab, 70},
        {"two names of a W-2", "W2", "123-45-6789", "Doe", "Jane", "", "", 12, "10",
         QStringLiteral("  123-45-6789 :  Doe, Jane"), 70},
        {"two names of a 1095-C with an EIN", "1095C", "12-3456789", "Doe", "Jane", "", "", 12, "1",
         QStringLiteral("  12-3456789 :  Doe, Jane"), 70},
    };
    for (const FinishedLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QString::fromLatin1(c.formKey);
        // Several cases use the same table, for example 1099MISC. Without this the list would also
        // hold the rows of earlier cases and the size check below would fail.
        exec(QStringLiteral("DELETE FROM [") + key + QStringLiteral("]"));
        QVariantMap more;
        if (*c.account)
            more.insert(QStringLiteral("ACCT_NO"), QString::fromLatin1(c.account));
        addReturn(key, 1, c.persId, QString::fromLatin1(c.clientId), QString::fromLatin1(c.tin),
                  QString::fromLatin1(c.last), QString::fromLatin1(c.first), QString::fromLatin1(c.name2), true, more);

        const std::vector<ListLine> lines = finished(key);
        ASSERT_EQ(lines.size(), 1u);
        const ListLine& line = lines.front();
        // For the first case this is 12, 1: the recipient's key, a comma with a blank, then the
        // client id.
        const QString keys = QString::number(c.persId) + QStringLiteral(", ") + QString::fromLatin1(c.clientId);
        EXPECT_EQ(line.text, c.expected + blanks(c.blanks) + keys);
        EXPECT_EQ(line.tin, QString::fromLatin1(c.tin));
        EXPECT_EQ(line.persId, c.persId);
        EXPECT_EQ(line.clientId, QString::fromLatin1(c.clientId).toLongLong());
        EXPECT_EQ(line.payerKey, 1);
        // What readers of the text rely on: only blanks and the keys in the last 15.
        EXPECT_EQ(line.text.right(15).trimmed(), keys);
    }
}

TEST_F(NavigatorListsTest, FinishedListHoldsOnlyThePayersFinishedReturns)
{
    addReturn(QStringLiteral("1099MISC"), 1, 1, QStringLiteral("1"), QStringLiteral("111-11-1111"), QStringLiteral("A"),
              QStringLiteral("a"));
    // Same payer, not finished: must not be listed.
    addReturn(QStringLiteral("1099MISC"), 1, 2, QStringLiteral("1"), QStringLiteral("222-22-2222"), QStringLiteral("B"),
              QStringLiteral("b"), {}, false);
    // Finished, but for payer 2. Its PersID and client id equal those of the first row, so only
    // the payer tells the two apart.
    addReturn(QStringLiteral("1099MISC"), 2, 1, QStringLiteral("1"), QStringLiteral("333-33-3333"), QStringLiteral("C"),
              QStringLiteral("c"));
    addReturn(QStringLiteral("W2"), 1, 1, QStringLiteral("1"), QStringLiteral("111-11-1111"), QStringLiteral("A"),
              QStringLiteral("a"));
    addReturn(QStringLiteral("W2"), 1, 2, QStringLiteral("1"), QStringLiteral("222-22-2222"), QStringLiteral("B"),
              QStringLiteral("b"), {}, false);
    // The two W2C rows are both finished and differ in YR_CORR, which the summary's list filters
    // by.
    addReturn(QStringLiteral("W2C"), 1, 1, QStringLiteral("1"), QStringLiteral("111-11-1111"), QStringLiteral("A"),
              QStringLiteral("a"), {}, true, {{QStringLiteral("YR_CORR"), QStringLiteral("2013")}});
    addReturn(QStringLiteral("W2C"), 1, 2, QStringLiteral("1"), QStringLiteral("222-22-2222"), QStringLiteral("B"),
              QStringLiteral("b"), {}, true, {{QStringLiteral("YR_CORR"), QStringLiteral("2014")}});

    EXPECT_EQ(tins(finished(QStringLiteral("1099MISC"))), QStringList{QStringLiteral("111-11-1111")});
    EXPECT_EQ(tins(finished(QStringLiteral("W2"))), QStringList{QStringLiteral("111-11-1111")});
    // Without a year both corrected years are listed.
    EXPECT_EQ(tins(finished(QStringLiteral("W2C"))),
              (QStringList{QStringLiteral("111-11-1111"), QStringLiteral("222-22-2222")}));
    // Under the W-3C only the corrected year on its screen; the year shortens the run.
    const std::vector<ListLine> w3c = finished(QStringLiteral("W3C"), ListSort::Tin, QStringLiteral("2014"));
    ASSERT_EQ(w3c.size(), 1u);
    // The row was added under W2C and is found through the key W3C. Its year 2014 takes four
    // characters off the run: 70 - 4 = 66.
    EXPECT_EQ(w3c.front().text, QStringLiteral("  222-22-2222 :  B, b") + blanks(66) + QStringLiteral("2, 1"));
}

TEST_F(NavigatorListsTest, FinishedListWithoutAPayerOrForAnotherSummaryGivesNothing)
{
    // The result is no list at all, which a caller can tell from a list that has no lines.
    EXPECT_FALSE(ListFinished(db, QStringLiteral("1099MISC"), std::nullopt, ListSort::Tin).has_value());
    EXPECT_FALSE(ListFinished(db, QStringLiteral("1096"), 1, ListSort::Tin).has_value());
    EXPECT_FALSE(ListFinished(db, QStringLiteral(""), 1, ListSort::Tin).has_value());
}

TEST_F(NavigatorListsTest, BlankNamesSortLastWithoutChangingTheReturns)
{
    // 1099-MISC lists blank names last; 1098-E (no placeholder pass) lists them first.
    for (const QString& key : {QStringLiteral("1099MISC"), QStringLiteral("1098E")}) {
        // The four rows cover the ways a name can be blank: row 1 has only the second name line,
        // row 3 only a last name, and row 2 has everything. Row 4 really carries the letters ZZZ,
        // the same ones that are taken out of the shown text.
        addReturn(key, 1, 1, QStringLiteral("1"), QStringLiteral("111-11-1111"), QString(), QString(),
                  QStringLiteral("Blank Co"));
        addReturn(key, 1, 2, QStringLiteral("1"), QStringLiteral("222-22-2222"), QStringLiteral("Zed"),
                  QStringLiteral("Amy"), QStringLiteral("Zed Co"));
        addReturn(key, 1, 3, QStringLiteral("1"), QStringLiteral("333-33-3333"), QStringLiteral("Abel"), QString(),
                  QString());
        addReturn(key, 1, 4, QStringLiteral("1"), QStringLiteral("444-44-4444"), QStringLiteral("ZZZ"),
                  QStringLiteral("Real"), QStringLiteral("Named ZZZ"));
    }
    // Taken before the first listing, so that the comparison at the end covers the sorted calls in
    // between.
    const QStringList before = dump(QStringLiteral("1099MISC")) + dump(QStringLiteral("1098E"));

    // The real name ZZZ comes after Zed and still before the blank one. Zed before ZZZ holds only
    // if case is ignored, since by character code Z sorts ahead of e.
    EXPECT_EQ(tins(finished(QStringLiteral("1099MISC"), ListSort::LastName)),
              (QStringList{QStringLiteral("333-33-3333"), QStringLiteral("222-22-2222"), QStringLiteral("444-44-4444"),
                           QStringLiteral("111-11-1111")}));
    // Amy, then Real, then the two rows without a first name, 1 before 3.
    EXPECT_EQ(tins(finished(QStringLiteral("1099MISC"), ListSort::FirstName)),
              (QStringList{QStringLiteral("222-22-2222"), QStringLiteral("444-44-4444"), QStringLiteral("111-11-1111"),
                           QStringLiteral("333-33-3333")}));
    // Company: the second name line, then the last name, blanks last in both.
    EXPECT_EQ(tins(finished(QStringLiteral("1099MISC"), ListSort::CompanyName)),
              (QStringList{QStringLiteral("111-11-1111"), QStringLiteral("444-44-4444"), QStringLiteral("222-22-2222"),
                           QStringLiteral("333-33-3333")}));
    // The blank last name leads here; the other three keep the order Abel, Zed, ZZZ.
    EXPECT_EQ(tins(finished(QStringLiteral("1098E"), ListSort::LastName)),
              (QStringList{QStringLiteral("111-11-1111"), QStringLiteral("333-33-3333"), QStringLiteral("222-22-2222"),
                           QStringLiteral("444-44-4444")}));

    // A recipient really named ZZZ is a person, shown without the letters, and stays named.
    const std::vector<ListLine> lines = finished(QStringLiteral("1099MISC"), ListSort::Tin);
    // Sorted by TIN, row 4 is the last line. With the letters taken out, its last name is empty
    // but the comma stays, and Named ZZZ keeps its trailing blank. The check stops there and
    // leaves out the run of blanks and the keys.
    EXPECT_TRUE(lines.back().text.startsWith(QStringLiteral("  444-44-4444 :  , Real\tNamed ")));
    EXPECT_EQ(dump(QStringLiteral("1099MISC")) + dump(QStringLiteral("1098E")), before);
}

TEST(ListSortText, AnyOtherSortTextListsByTin)
{
    EXPECT_EQ(ListSortFromText(QStringLiteral("Select Sort Option")), ListSort::Tin);
    // The text has to match in case as well: last name in small letters is not taken as a sort by
    // last name.
    EXPECT_EQ(ListSortFromText(QStringLiteral("last name")), ListSort::Tin);
    // Going to the enum and back turns an unknown text into TIN, so the round trip doesn't return
    // what was put in.
    EXPECT_EQ(ListSortText(ListSortFromText(QStringLiteral("Select Sort Option"))), QStringLiteral("TIN"));
    EXPECT_EQ(ListSortFromText(QStringLiteral("Company Name")), ListSort::CompanyName);
}

// ------------------------------------------------------------------------------------
// The recipient list and RecipientTemp.

TEST_F(NavigatorListsTest, RecipientListTakesPoolRecipientsOnceAndSkipsThoseWithAReturn)
{
    addPerson(1, 7, QStringLiteral("123-45-6789"), QStringLiteral("Doe"), QStringLiteral("Jane"),
              QStringLiteral("Acme Ltd"));
    // Only the flag is set and no return row is added: the flag alone keeps this recipient off the
    // list.
    addPerson(1, 8, QStringLiteral("222-22-2222"), QStringLiteral("Has"), QStringLiteral("One"), {},
              {QStringLiteral("1099MISC")});
    addPerson(2, 9, QStringLiteral("333-33-3333"), QStringLiteral("Other"), QStringLiteral("Payer"));
    // Pool rows 50 and 51 have the SSNs of the payer's recipients 7 and 8. The first would list
    // the same person twice, the second would bring back one who already has a return. Only 52 and
    // 53 are new to payer 1.
    addPool(50, QStringLiteral("123-45-6789"), QStringLiteral("Pool"), QStringLiteral("Copy"));
    addPool(51, QStringLiteral("222-22-2222"), QStringLiteral("Pool"), QStringLiteral("Copy"));
    addPool(52, QStringLiteral("444-44-4444"), QStringLiteral("Pool"), QStringLiteral("Only"));
    addPool(53, QStringLiteral("33-3333333"), QString(), QString(), QStringLiteral("Pool Corp"));
    // The account number that has to turn up in the work table's ControlID column for recipient 7.
    insertRow(QStringLiteral("ControlID"), {{QStringLiteral("CompanyID"), 1},
                                            {QStringLiteral("PersID"), 7},
                                            {QStringLiteral("ClientID"), QStringLiteral("1")},
                                            {QStringLiteral("TaxForm"), QStringLiteral("1099MISC")},
                                            {QStringLiteral("AccountNumber"), QStringLiteral("ACC-7")}});

    const std::vector<ListLine> lines = recipients(QStringLiteral("1099MISC"), ListSort::LastName);
    // Four tabs and five blanks stand between the names and the two keys, which are PersID, five
    // blanks and TempID.
    const QString tail = QStringLiteral("\t\t\t\t     ");
    // Doe, then Pool, then the company with its blank last name. A person's line has a tab after
    // the name even when no company follows, as for 52; the company's own line has none.
    EXPECT_EQ(texts(lines),
              (QStringList{QStringLiteral(" 123-45-6789 :  Doe, Jane\tAcme Ltd") + tail + QStringLiteral("7     7"),
                           QStringLiteral(" 444-44-4444 :  Pool, Only\t") + tail + QStringLiteral("0     52"),
                           QStringLiteral(" 33-3333333 :   Pool Corp") + tail + QStringLiteral("0     53")}));
    EXPECT_EQ(lines[0].persId, 7);
    // For a payer's own recipient both keys are the PersID. A pool recipient has PersID 0 and no
    // payer, so its TempID is the only key that identifies it.
    EXPECT_EQ(lines[0].tempId, 7);
    EXPECT_EQ(lines[0].payerKey, 1);
    EXPECT_EQ(lines[1].persId, 0);
    EXPECT_EQ(lines[1].tempId, 52);
    EXPECT_FALSE(lines[1].payerKey.has_value());

    // The work table: empty text where blanks were, account numbers for the payer's rows.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ControlID FROM RecipientTemp WHERE PersID = 7")).toString(),
              QStringLiteral("ACC-7"));
    EXPECT_EQ(count(QStringLiteral("RecipientTemp"), QStringLiteral("ControlID IS NULL OR Email IS NULL")), 0);
    // The letters ZZZ must not remain as a name in the work table, although pool row 53 has
    // neither a first nor a last name.
    EXPECT_EQ(count(QStringLiteral("RecipientTemp"), QStringLiteral("FirstName = 'ZZZ' OR LastName = 'ZZZ'")), 0);
    // As many rows as listed lines: the recipients left out of the list aren't in the work table
    // either.
    EXPECT_EQ(count(QStringLiteral("RecipientTemp")), 3);
}

TEST_F(NavigatorListsTest, RecipientLineLayoutFollowsTheSort)
{
    addPerson(1, 1, QStringLiteral("111-11-1111"), QStringLiteral("Doe"), QStringLiteral("Jane"), QStringLiteral("Co"));
    addPerson(1, 2, QStringLiteral("22-2222222"), QString(), QString(), QStringLiteral("Biz"));
    const QString tail = QStringLiteral("\t\t\t\t     ");
    // Sorting by first name also turns the name round, from Doe, Jane to Jane Doe, and the
    // business without a first name goes last.
    EXPECT_EQ(texts(recipients(QStringLiteral("1099INT"), ListSort::FirstName)),
              (QStringList{QStringLiteral(" 111-11-1111 :  Jane Doe\tCo") + tail + QStringLiteral("1     1"),
                           QStringLiteral(" 22-2222222 :   Biz") + tail + QStringLiteral("2     2")}));
    // Sorting by company puts the company ahead of the person. Biz has no person, so a tab and a
    // single blank stand where the name would be.
    EXPECT_EQ(texts(recipients(QStringLiteral("1099INT"), ListSort::CompanyName)),
              (QStringList{QStringLiteral(" 22-2222222 :   Biz\t ") + tail + QStringLiteral("2     2"),
                           QStringLiteral(" 111-11-1111 :  Co\tJane Doe") + tail + QStringLiteral("1     1")}));
}

TEST_F(NavigatorListsTest, RecipientWithoutAnyNameShowsItsCompanyLine)
{
    // addPool passes a value for both name columns; this insert leaves them out. The line then has
    // five tabs before its keys, where a company added through addPool has four.
    exec(QStringLiteral("INSERT INTO Recipient (TempID, SSN, NameLine2) VALUES (60, '555-55-5555', 'Nameless Inc')"));
    EXPECT_EQ(texts(recipients(QStringLiteral("1099MISC"), ListSort::Tin)),
              QStringList{QStringLiteral(" 555-55-5555 :   Nameless Inc\t\t\t\t\t     0     60")});
}

TEST_F(NavigatorListsTest, RecipientListSortsBlankNamesLast)
{
    addPerson(1, 1, QStringLiteral("111-11-1111"), QString(), QStringLiteral("Ann"), QStringLiteral("Co"));
    addPerson(1, 2, QStringLiteral("222-22-2222"), QStringLiteral("Zed"), QStringLiteral("Bo"));
    addPerson(1, 3, QStringLiteral("333-33-3333"), QStringLiteral("Abel"), QString());
    // Recipient 1 has no last name and recipient 3 no first name, so each is last in one of the
    // two orders and first in the other.
    EXPECT_EQ(tins(recipients(QStringLiteral("1099MISC"), ListSort::LastName)),
              (QStringList{QStringLiteral("333-33-3333"), QStringLiteral("222-22-2222"), QStringLiteral("111-11-1111")}));
    EXPECT_EQ(tins(recipients(QStringLiteral("1099MISC"), ListSort::FirstName)),
              (QStringList{QStringLiteral("111-11-1111"), QStringLiteral("222-22-2222"), QStringLiteral("333-33-3333")}));
}

TEST_F(NavigatorListsTest, SsnOnlyFormsListOnlyPeopleWithAnSsn)
{
    addPerson(1, 1, QStringLiteral("111-11-1111"), QStringLiteral("Doe"), QStringLiteral("Jane"));
    addPerson(1, 2, QStringLiteral("222-22-2222"), QStringLiteral("Biz"), QStringLiteral("Owner"), QStringLiteral("Co"));
    addPerson(1, 3, QStringLiteral("33-3333333"), QStringLiteral("Ein"), QStringLiteral("Holder"), {}, {},
              {{QStringLiteral("CHKSSN"), 0}});
    // The update writes NULL directly, replacing the company Co. Recipients 2 and 4 both end up
    // with a NULL Name2, and neither is in the lists expected below, although their numbers are
    // written like SSNs.
    exec(QStringLiteral("UPDATE PERSON SET Name2 = NULL WHERE PersID = 2"));
    addPerson(1, 4, QStringLiteral("444-44-4444"), QStringLiteral("Null"), QStringLiteral("Line"));
    exec(QStringLiteral("UPDATE PERSON SET Name2 = NULL WHERE PersID = 4"));
    addPool(50, QStringLiteral("55-5555555"), QStringLiteral("Pool"), QStringLiteral("Ein"));
    // Not a number at all, yet this one is listed. The pool row before it, with a number written
    // like an EIN, is not.
    addPool(51, QStringLiteral("APPLIED FOR"), QStringLiteral("Pool"), QStringLiteral("Applied"));

    const std::vector<ListLine> lines = recipients(QStringLiteral("1098E"), ListSort::CompanyName);
    // These forms use another layout: two leading blanks, three tabs before the keys and no
    // company. With the company sort the name still reads last name first.
    EXPECT_EQ(texts(lines),
              (QStringList{QStringLiteral("  111-11-1111 :  Doe, Jane\t\t\t     1     1"),
                           QStringLiteral("  APPLIED FOR :  Pool, Applied\t\t\t     0     51")}));
    // By first name the two lines change places, Applied before Jane, and the names are turned
    // round.
    EXPECT_EQ(texts(recipients(QStringLiteral("W2"), ListSort::FirstName)),
              (QStringList{QStringLiteral("  APPLIED FOR :  Applied Pool\t\t\t     0     51"),
                           QStringLiteral("  111-11-1111 :  Jane Doe\t\t\t     1     1")}));
}

TEST_F(NavigatorListsTest, W2cListsOnlyThePayersRecipientsWithoutOne)
{
    addPerson(1, 1, QStringLiteral("111-11-1111"), QStringLiteral("Doe"), QString());
    // A NULL first name must still give a line: the comma and blank after Doe stay, with nothing
    // behind them.
    exec(QStringLiteral("UPDATE PERSON SET FName = NULL WHERE PersID = 1"));
    addPerson(1, 2, QStringLiteral("222-22-2222"), QStringLiteral("Has"), QStringLiteral("One"), {},
              {QStringLiteral("W2C")});
    addPool(50, QStringLiteral("444-44-4444"), QStringLiteral("Pool"), QStringLiteral("Only"));

    const std::vector<ListLine> lines = recipients(QStringLiteral("W2C"));
    // This list shows a single key, the PersID, where the others show two. The pool recipient is
    // absent and so is recipient 2, whose W2C flag is set.
    EXPECT_EQ(texts(lines), QStringList{QStringLiteral("  111-11-1111 :  Doe, \t\t\t\t     1")});
    EXPECT_EQ(lines.front().persId, 1);
    EXPECT_EQ(lines.front().tempId, 1);
    // The work table still holds the general road's rows.
    EXPECT_EQ(count(QStringLiteral("RecipientTemp")), 2);
}

TEST_F(NavigatorListsTest, SummaryFormsAndNoPayer)
{
    addPerson(1, 1, QStringLiteral("111-11-1111"), QStringLiteral("Doe"), QStringLiteral("Jane"));
    // Called only to fill RecipientTemp; the lines themselves are not needed.
    recipients(QStringLiteral("1099MISC"));
    const QStringList filled = dump(QStringLiteral("RecipientTemp"));
    ASSERT_EQ(filled.size(), 1);

    EXPECT_FALSE(ListRecipients(db, QStringLiteral("1099MISC"), std::nullopt, ListSort::Tin).has_value());
    // Without a payer the call has to give up before it touches the work table, so the earlier row
    // is still there.
    EXPECT_EQ(dump(QStringLiteral("RecipientTemp")), filled);

    for (const QString& key : {QStringLiteral("W3"), QStringLiteral("W3C"), QStringLiteral("1094B"),
                               QStringLiteral("1094C"), QStringLiteral("1096")}) {
        SCOPED_TRACE(key.toStdString());
        // A summary gives a list with no lines, not a missing one: the helper would record a
        // failure for a missing one. ListFinished differs, as it gives no list for 1096.
        EXPECT_TRUE(recipients(key).empty());
        // The first summary has to clear the row left by the 1099-MISC call; the later ones find
        // the table already empty.
        EXPECT_EQ(count(QStringLiteral("RecipientTemp")), 0);
    }
}

// Every return table carries the indexes the lists and saves look rows up by.
TEST(FormTableIndexes, EveryReturnTableIndexesItsKeysAndTin)
{
    for (const FormType& type : FormTypes::all()) {
        // Summaries are passed over, since the check is about return tables, which are looked up
        // by form key.
        if (type.Summary)
            continue;
        SCOPED_TRACE(type.Key.toStdString());
        const SchemaTable* table = SchemaRegistry::instance().returnTable(type.Key);
        // Ends the whole test, so forms after one without a table are not checked in that run.
        ASSERT_NE(table, nullptr);
        QStringList indexed;
        for (const IndexDef& index : table->Def.Indexes) {
            // Only the first field counts: an index on two columns helps a lookup by the first,
            // but not one by the second alone. Names are compared in upper case because spellings
            // such as PersID and PERSID mean the same column in SQL.
            if (!index.Fields.isEmpty())
                indexed.append(index.Fields.first().toUpper());
        }
        // The TIN column's name depends on the form, so it comes from the type. A missing index is
        // reported with its column, and the loop goes on to the next.
        for (const QString& column :
             {QStringLiteral("COMPFEDID"), QStringLiteral("PERSID"), QStringLiteral("ID_CLIENT"), type.TinColumn})
            EXPECT_TRUE(indexed.contains(column.toUpper())) << column.toStdString();
    }
}
