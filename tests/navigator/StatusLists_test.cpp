/*
 * Checks the lists of tax returns by print and e-file state against rows written into a data file.
 * A test first stores payers, recipients and returns, then builds a set of options and asks for a
 * list, either through StatusListLines, where the options name the list, or through the function
 * for one list. The resulting lines are compared by their keys when the choice or order of returns
 * matters, and by their text when the layout matters. A return can appear only if its recipient
 * belongs to the chosen payer and carries the flag of the form type, so the recipient has to be
 * stored along with the return.
 */
#include "StatusLists.h"

#include <gtest/gtest.h>

#include "PayerDataFile.h"

namespace {

constexpr qint64 kPayer = 1;
constexpr qint64 kOtherPayer = 2;

// "PERSID,ID_CLIENT" of each line, in order.
QStringList keysOf(const std::vector<ListLine>& lines)
{
    QStringList keys;
    // A missing key becomes -1, so a line without keys shows up as a mismatch such as "-1,-1"
    // instead of reading an empty optional.
    for (const ListLine& line : lines)
        keys.append(QString::number(line.persId.value_or(-1)) + QLatin1Char(',')
                    + QString::number(line.clientId.value_or(-1)));
    return keys;
}

QStringList namesOf(const std::vector<ListLine>& lines)
{
    QStringList names;
    // The name ends at the first tab, and trimming drops the blanks before it: "  Lee", three tabs
    // and the key give "Lee". This holds only for sorts that put no ID number in front of the
    // name.
    for (const ListLine& line : lines)
        names.append(line.text.section(QLatin1Char('\t'), 0, 0).trimmed());
    return names;
}

// Two payers exist in each test. Options ask for kPayer, so rows stored under kOtherPayer show
// whether a list stays within its payer.
class StatusListsTest : public PayerDataFile {
protected:
    void SetUp() override
    {
        // The base class goes first, because the payers are written into the data file it sets up.
        PayerDataFile::SetUp();
        addPayer(kPayer, "Acme", "12-3456789");
        addPayer(kOtherPayer, "Other", "98-7654321");
    }

    // A recipient of the payer who has returns of the form types in `flags`.
    void addRecipient(qint64 persId, const QString& ssn, const QString& first, const QString& last,
                      const QStringList& flags, qint64 payer = kPayer, const QString& name2 = {},
                      const QString& controlId = {})
    {
        // NameList is trimmed so that a recipient without a first name gets "Lee" and not " Lee".
        QVariantMap values{{"PersID", persId},   {"COMPANYID", payer}, {"SSN", ssn},
                           {"FName", first},     {"LName", last},      {"Name2", name2},
                           {"ControlID", controlId},
                           {"NameList", QString(first + QLatin1Char(' ') + last).trimmed()}};
        // Each flag is the name of a PERSON column, set to -1 for true. A recipient without the
        // flag of a form type is left out of its lists, even when a return row exists.
        for (const QString& flag : flags)
            values.insert(flag, -1);
        insertRow("PERSON", values);
    }

    // A return row: its keys and the given columns.
    void addReturn(const QString& table, qint64 persId, const QString& clientId, QVariantMap values,
                   qint64 payer = kPayer)
    {
        // The keys go in last and replace entries of the same name in `values`, so the arguments
        // decide whose return it is. The map is a copy, and the caller's stays unchanged.
        values.insert("COMPFEDID", payer);
        values.insert("PERSID", persId);
        values.insert("ID_CLIENT", clientId);
        insertRow(table, values);
    }

    // Sorting by TIN gives the expected keys a fixed order, which follows the SSNs given to the
    // recipients. Tests change single fields of the result afterwards.
    static StatusListOptions options(StatusList list, const QString& formKey)
    {
        StatusListOptions o;
        o.list = list;
        o.formKey = formKey;
        o.payerKey = kPayer;
        o.sortText = "TIN";
        return o;
    }
};

// Finished, unprinted, uncorrected, e-file pending: the plain state of a new return.
QVariantMap pending(QVariantMap more = {})
{
    QVariantMap values{{"FINISHED", -1}, {"PRINTED", 0}, {"CORRECTED", ""}, {"EFILE", "N"}, {"YEAR", ""}};
    // Inserting replaces a default of the same name: pending({{"PRINTED", -1}}) is still finished
    // and still has EFILE "N", but counts as printed.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

// One set of rows serves all the cases, so a new row here can change the expected keys of several
// of them. Each row differs from its neighbours in the column that a case tests.
TEST_F(StatusListsTest, EachListHoldsTheReturnsItsOptionsName)
{
    // The flags name no W3, W3C or 1094B, yet those lists are expected to have lines: they go by
    // the flags and rows of W2, W2C and 1095B.
    const QStringList allForms{"1099MISC", "W2", "W2C", "1095B", "1095C"};
    addRecipient(1, "111-11-1111", "Ann", "Able", allForms);
    addRecipient(2, "222-22-2222", "Bob", "Baker", allForms);
    addRecipient(3, "333-33-3333", "Cy", "Cole", allForms);
    addRecipient(4, "444-44-4444", "Di", "Dunn", {});   // has no flags: never listed
    addRecipient(5, "555-55-5555", "Ed", "Eve", allForms, kOtherPayer);

    // 1099-MISC: two returns of recipient 1, one corrected; a printed one; an unfinished one.
    addReturn("1099MISC", 1, "1", pending());
    // Unprinted but e-filed, so it belongs to the not-printed and the e-filed list at once; the
    // two states are independent.
    addReturn("1099MISC", 1, "2", pending({{"CORRECTED", "X"}, {"EFILE", "Y"}}));
    addReturn("1099MISC", 2, "1", pending({{"PRINTED", -1}, {"EFILE", "Y"}}));
    // Being unfinished keeps this return out of the not-printed list only. The not-e-filed list
    // does not test FINISHED and is expected to show "3,1".
    addReturn("1099MISC", 3, "1", pending({{"FINISHED", 0}}));
    // Finished and unprinted like the first return, so only the recipient's missing flag can keep
    // it out.
    addReturn("1099MISC", 4, "1", pending());
    addReturn("1099MISC", 5, "1", pending(), kOtherPayer);

    // W-2: complete (YEAR "X") or not, printed or not.
    addReturn("W2", 1, "1", {{"YEAR", "X"}, {"PRINTED", 0}, {"EFILE", "N"}});
    // Without the "X" in YEAR this W-2 is missing from both the not-printed and the not-e-filed
    // list.
    addReturn("W2", 2, "1", {{"YEAR", ""}, {"PRINTED", 0}, {"EFILE", "N"}});
    // Also incomplete, but the printed and the e-filed list do not ask for completion, so both
    // show "3,1".
    addReturn("W2", 3, "1", {{"YEAR", ""}, {"PRINTED", -1}, {"EFILE", "Y"}});

    // W-2C of two corrected years.
    addReturn("W2C", 1, "1", {{"YEAR", "X"}, {"PRINTED", 0}, {"YR_CORR", "2013"}});
    addReturn("W2C", 2, "1", {{"YEAR", "X"}, {"PRINTED", 0}, {"YR_CORR", "2014"}});

    // 1095-B: with a continuation sheet, corrected, plain, and two printed ones whose
    // 1094-B is still to be printed ("94") or printed ("B94").
    addReturn("1095B", 1, "1", pending());
    // The sheet belongs to a return through the same three keys. Only "1,1" has one, so the
    // continuation option narrows the list to that return.
    insertRow("1095B2", {{"COMPFEDID", kPayer}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"PART4_29A", "Kid Able"}});
    addReturn("1095B", 2, "1", pending({{"CORRECTED", "X"}}));
    addReturn("1095B", 3, "1", pending());
    // This row is in two lists: as a printed 1095-B, and, through YEAR "94", as a 1094-B still to
    // print.
    addReturn("1095B", 3, "2", pending({{"PRINTED", -1}, {"YEAR", "94"}}));
    // The only uncorrected "B94" row belongs to the other payer, which is why the uncorrected list
    // of printed 1094-Bs is expected to be empty.
    addReturn("1095B", 5, "1", pending({{"PRINTED", -1}, {"YEAR", "B94"}}), kOtherPayer);
    addReturn("1095B", 2, "2", pending({{"PRINTED", -1}, {"YEAR", "B94"}, {"CORRECTED", "X"}}));

    // 1095-C: one with a sheet, one without.
    addReturn("1095C", 1, "1", pending());
    addReturn("1095C", 2, "1", pending());
    insertRow("1095C2", {{"COMPFEDID", kPayer}, {"PERSID", 2}, {"ID_CLIENT", "1"}, {"PART3_23A", "Kid Baker"}});

    struct Case {
        const char* name;
        StatusList list;
        QString formKey;
        bool corrected;
        bool continuation;
        QString year;
        QStringList keys;
    };
    // The corrected option works differently by form. For the unprinted 1099-MISC, off lists both
    // returns and on narrows them to "1,2"; for the 1095-B, off leaves corrected returns out, so
    // "2,1" appears only with it on. The W-2 print lists are empty with it on, while the e-file
    // lists of the W-2 ignore it.
    const Case cases[] = {
        {"1099-MISC not printed", StatusList::NotPrinted, "1099MISC", false, false, {}, {"1,1", "1,2"}},
        {"1099-MISC corrected, not printed", StatusList::NotPrinted, "1099MISC", true, false, {}, {"1,2"}},
        {"1099-MISC printed", StatusList::Printed, "1099MISC", false, false, {}, {"2,1"}},
        {"1099-MISC corrected, printed", StatusList::Printed, "1099MISC", true, false, {}, {}},
        {"1099-MISC not e-filed", StatusList::NotEfiled, "1099MISC", false, false, {}, {"1,1", "3,1"}},
        {"1099-MISC corrected, not e-filed", StatusList::NotEfiled, "1099MISC", true, false, {}, {}},
        {"1099-MISC e-filed", StatusList::Efiled, "1099MISC", false, false, {}, {"1,2", "2,1"}},
        {"1099-MISC e-filed, Correction ignored", StatusList::Efiled, "1099MISC", true, false, {}, {"1,2", "2,1"}},
        {"W-2 not printed: complete only", StatusList::NotPrinted, "W2", false, false, {}, {"1,1"}},
        {"W-3 lists the W-2s", StatusList::NotPrinted, "W3", false, false, {}, {"1,1"}},
        {"W-2 corrected: nothing", StatusList::NotPrinted, "W2", true, false, {}, {}},
        {"W-2 printed: no completion test", StatusList::Printed, "W2", false, false, {}, {"3,1"}},
        {"W-2 corrected printed: nothing", StatusList::Printed, "W2", true, false, {}, {}},
        {"W-2 not e-filed: complete only", StatusList::NotEfiled, "W2", true, false, {}, {"1,1"}},
        {"W-2 e-filed", StatusList::Efiled, "W2", false, false, {}, {"3,1"}},
        {"W-2C every year", StatusList::NotPrinted, "W2C", false, false, " ", {"1,1", "2,1"}},
        {"W-2C one year", StatusList::NotPrinted, "W2C", false, false, "2014", {"2,1"}},
        {"W-3C one year", StatusList::NotPrinted, "W3C", false, false, "2013", {"1,1"}},
        {"W-2C corrected: nothing", StatusList::NotPrinted, "W2C", true, false, {}, {}},
        {"W-2C is not e-filed", StatusList::NotEfiled, "W2C", false, false, {}, {}},
        {"1095-B uncorrected", StatusList::NotPrinted, "1095B", false, false, {}, {"1,1", "3,1"}},
        {"1095-B corrected", StatusList::NotPrinted, "1095B", true, false, {}, {"2,1"}},
        {"1095-B with a sheet", StatusList::NotPrinted, "1095B", false, true, {}, {"1,1"}},
        {"1095-B printed", StatusList::Printed, "1095B", false, false, {}, {"3,2"}},
        {"1095-B printed, corrected", StatusList::Printed, "1095B", true, false, {}, {"2,2"}},
        {"1094-B to print", StatusList::NotPrinted, "1094B", false, false, {}, {"3,2"}},
        {"1094-B printed", StatusList::Printed, "1094B", true, false, {}, {"2,2"}},
        {"1094-B printed, uncorrected", StatusList::Printed, "1094B", false, false, {}, {}},
        {"1095-C with a sheet", StatusList::NotPrinted, "1095C", false, true, {}, {"2,1"}},
        {"1095-C without Continuation", StatusList::NotPrinted, "1095C", false, false, {}, {"1,1", "2,1"}},
        {"1095-B is not e-filed", StatusList::NotEfiled, "1095B", false, false, {}, {}},
        {"no form type on", StatusList::NotPrinted, "", false, false, {}, {}},
    };
    for (const Case& c : cases) {
        // Options are built anew for each case, so no setting carries over from the case before.
        StatusListOptions o = options(c.list, c.formKey);
        o.corrected = c.corrected;
        o.continuation = c.continuation;
        o.correctedYear = c.year;
        // A failed EXPECT does not stop the loop; the case's name tells which row of the table
        // went wrong.
        EXPECT_EQ(keysOf(StatusListLines(db, o)), c.keys) << c.name;
    }

    StatusListOptions noPayer = options(StatusList::NotPrinted, "1099MISC");
    // Without a payer the list has to be empty, not hold the returns of all payers.
    noPayer.payerKey.reset();
    EXPECT_TRUE(StatusListLines(db, noPayer).empty());
}

// Runs the listing for 33 options, 4 lists, 7 sorts and 2 flag values, 1848 calls in all, to catch
// a table or column name that the data file does not know.
TEST_F(StatusListsTest, EveryOptionBuildsAStatementTheDataFileAccepts)
{
    const QStringList printOptions{
        "optW2",     "optW3",    "optW2C",    "optW3C",   "optW2G",    "opt99A",     "opt99B",
        "opt99C",    "opt99CAP", "opt99DIV",  "opt99G",   "opt99H",    "opt99INT",   "opt99LTC",
        "opt99MISC", "opt99MSA", "opt99OID",  "opt99PATR", "opt99Q",   "opt99R",     "opt99S",
        "opt98",     "opt98E",   "opt98T",    "opt3921",  "opt3922",   "opt5498",    "opt5498ESA",
        "opt5498MSA", "opt1095B", "opt1095C", "opt1094B", "opt1094C"};
    const QStringList sorts{"Select Sort Option", "Sort by", "TIN", "First Name", "Last Name", "Company Name",
                            "ID Number"};
    // The recipient has no flags, so the content of the lists plays no part here; only the error
    // state after each call counts.
    addRecipient(1, "111-11-1111", "Ann", "Able", {});
    for (const QString& option : printOptions) {
        const QString key = StatusListFormKey(option);
        // An empty key yields an empty list, so going on with one would prove nothing about the
        // statement. The assertion ends the test instead.
        ASSERT_FALSE(key.isEmpty()) << option.toStdString();
        for (StatusList list : {StatusList::NotPrinted, StatusList::Printed, StatusList::NotEfiled, StatusList::Efiled})
            for (const QString& sort : sorts)
                for (bool flag : {false, true}) {
                    StatusListOptions o = options(list, key);
                    o.sortText = sort;
                    o.continuation = flag;
                    // One flag switches the continuation and the corrected year together, so the
                    // two are not tried separately.
                    o.correctedYear = flag ? QStringLiteral("2014") : QString();
                    StatusListLines(db, o);
                    EXPECT_EQ(db.LastErrorNumber(), 0)
                        << option.toStdString() << " " << sort.toStdString() << ": "
                        << db.LastErrorDescription().toStdString();
                }
    }
    // "optW2G" only loses its prefix, while in "opt99MSA" the 99 also grows to 1099. A control
    // that is no print option gives the empty key.
    EXPECT_EQ(StatusListFormKey("optW2G"), "W2G");
    EXPECT_EQ(StatusListFormKey("opt99MSA"), "1099MSA");
    EXPECT_EQ(StatusListFormKey("cboSort"), "");
}

// Fixes the exact text of a line: the part the user sees, three tabs, twelve blanks, then
// "PERSID,ID_CLIENT". With the "ID Number" sort some lists put the return's number before the
// name, padded to a width that depends on the list.
TEST_F(StatusListsTest, LinesShowTheNameThenTheKeyBeyondTabsAndSpaces)
{
    addRecipient(12, "111-11-1111", "", "Lee", {"1099MISC", "W2"});
    addRecipient(13, "222-22-2222", "Pat", "O\"Brien", {"1099MISC"});
    addReturn("1099MISC", 12, "3", pending({{"ACCT_NO", "A-77"}}));
    addReturn("1099MISC", 13, "1", pending({{"ACCT_NO", "ACCT-0000000000-0013"}, {"PRINTED", -1}, {"EFILE", "Y"}}));
    // The W-2 keeps its ID number in CONTR_NO, where the 1099-MISC has ACCT_NO.
    addReturn("W2", 12, "1", {{"YEAR", "X"}, {"CONTR_NO", "C1"}, {"EFILE", "N"}});
    const QString gap = QStringLiteral("\t\t\t") + QString(12, QLatin1Char(' '));

    std::vector<ListLine> lines = ListNotPrinted(db, options(StatusList::NotPrinted, "1099MISC"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "  Lee" + gap + "12,3");
    // The twelve blanks leave room to cut the key from the right end at a fixed width: eight
    // characters hold "12,3" and four blanks, with no tab or part of the name.
    EXPECT_EQ(lines[0].text.trimmed().right(8), "    12,3");
    EXPECT_EQ(lines[0].visible, "  Lee");
    EXPECT_EQ(lines[0].tin, "111-11-1111");

    StatusListOptions byId = options(StatusList::NotPrinted, "1099MISC");
    byId.sortText = "ID Number";
    lines = ListNotPrinted(db, byId);
    ASSERT_EQ(lines.size(), 1u);
    // The number is padded to 23 characters here: 4 of "A-77" and 19 blanks.
    EXPECT_EQ(lines[0].text, "A-77" + QString(19, QLatin1Char(' ')) + "Lee" + gap + "12,3");

    // Stored double quotes show as apostrophes.
    lines = ListPrinted(db, byId);
    ASSERT_EQ(lines.size(), 1u);
    // The same width of 23 in the printed list: the number has 20 characters, so 3 blanks follow.
    EXPECT_EQ(lines[0].text, "ACCT-0000000000-0013   Pat O'Brien" + gap + "13,1");

    // The e-filed list pads to 22; the not-e-filed list always shows the name alone.
    lines = ListEfiled(db, byId);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "ACCT-0000000000-0013  Pat O'Brien" + gap + "13,1");
    // The copy keeps the "ID Number" sort, so the W-2 lines below show which lists put the number
    // in front.
    StatusListOptions w2 = byId;
    w2.formKey = "W2";
    lines = ListEfiled(db, w2);
    EXPECT_TRUE(lines.empty());
    lines = ListNotEfiled(db, w2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "  Lee" + gap + "12,1");
    // Moves the one W-2 from the not-e-filed to the e-filed list, so that the same return can be
    // compared in both layouts.
    exec("UPDATE W2 SET EFILE = 'Y'");
    lines = ListEfiled(db, w2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "C1" + QString(20, QLatin1Char(' ')) + "Lee" + gap + "12,1");
}

// The not-printed list puts a blank name after all others, while the printed list leaves it first,
// where an empty text sorts. The order must come from the query alone, so PERSON is compared
// before and after the listings.
TEST_F(StatusListsTest, BlankNamesSortLastInTheNotPrintedListWithoutTouchingStoredNames)
{
    addRecipient(1, "333-33-3333", "Zoe", "Young", {"1099MISC", "1095B"});
    addRecipient(2, "111-11-1111", "Ann", "", {"1099MISC", "1095B"}, kPayer, "Acme Supply");
    addRecipient(3, "222-22-2222", "", "Adair", {"1099MISC", "1095B"});
    addRecipient(4, "444-44-4444", "Bea", "Adams", {"1099MISC", "1095B"});
    // A nameless recipient of another payer: a change to blank names that reached beyond the
    // chosen payer would show in the comparison at the end.
    addRecipient(9, "999-99-9999", "", "", {}, kOtherPayer);
    // Each recipient gets an unprinted and a printed 1099-MISC, so both lists hold the same four
    // names and differ only in their order.
    for (qint64 persId : {1, 2, 3, 4}) {
        addReturn("1099MISC", persId, "1", pending());
        addReturn("1099MISC", persId, "2", pending({{"PRINTED", -1}}));
        addReturn("1095B", persId, "1", pending());
    }
    // Taken before the first listing, and with every column, so that a change to any stored field
    // is noticed.
    const QList<QVariantList> before = rows("SELECT * FROM PERSON ORDER BY PersID");

    StatusListOptions o = options(StatusList::NotPrinted, "1099MISC");
    o.sortText = "Last Name";
    EXPECT_EQ(namesOf(ListNotPrinted(db, o)), QStringList({"Adair", "Bea Adams", "Zoe Young", "Ann"}));
    EXPECT_EQ(namesOf(ListPrinted(db, o)), QStringList({"Ann", "Adair", "Bea Adams", "Zoe Young"}));
    o.sortText = "First Name";
    EXPECT_EQ(namesOf(ListNotPrinted(db, o)), QStringList({"Ann", "Bea Adams", "Zoe Young", "Adair"}));
    EXPECT_EQ(namesOf(ListPrinted(db, o)), QStringList({"Adair", "Ann", "Bea Adams", "Zoe Young"}));
    o.sortText = "Company Name";
    // Only Ann has a company name and so comes first. The other three are blank there and follow
    // by last name: Adair, Adams, Young.
    EXPECT_EQ(namesOf(ListNotPrinted(db, o)), QStringList({"Ann", "Adair", "Bea Adams", "Zoe Young"}));
    o.sortText = "Select Sort Option";
    // With no sort chosen the order is that of the TIN: 111, 222, 333, 444 belong to recipients 2,
    // 3, 1, 4.
    EXPECT_EQ(keysOf(ListNotPrinted(db, o)), QStringList({"2,1", "3,1", "1,1", "4,1"}));

    // The 1095 lists order "Company Name" by last name, then first name.
    o.formKey = "1095B";
    o.sortText = "Company Name";
    // Ann's company no longer helps her: her last name is blank, so she moves from first to last.
    EXPECT_EQ(namesOf(ListNotPrinted(db, o)), QStringList({"Adair", "Bea Adams", "Zoe Young", "Ann"}));

    EXPECT_EQ(rows("SELECT * FROM PERSON ORDER BY PersID"), before);
    // Looks for the filler 'ZZZ' in the name columns of all payers' recipients; none may be
    // stored.
    EXPECT_EQ(count("PERSON", "LName = 'ZZZ' OR FName = 'ZZZ' OR Name2 = 'ZZZ'"), 0);
}

// The three recipients have a different order by TIN, by first name and by last name, so a sort
// that uses the wrong column is noticed.
TEST_F(StatusListsTest, EfileSortsFollowTheirOwnTable)
{
    addRecipient(1, "333-33-3333", "Al", "Cole", {"1099MISC"}, kPayer, "Able Co");
    addRecipient(2, "111-11-1111", "Cy", "Baker", {"1099MISC"}, kPayer, "Zed Co");
    // Shares "Able Co" with recipient 1. The expected "3,1" before "1,1" follows the last names,
    // Able before Cole; by first name Al would precede Bo.
    addRecipient(3, "222-22-2222", "Bo", "Able", {"1099MISC"}, kPayer, "Able Co");
    for (qint64 persId : {1, 2, 3})
        addReturn("1099MISC", persId, "1", pending());
    StatusListOptions o = options(StatusList::NotEfiled, "1099MISC");
    // "Sort by" is no real choice and is expected to give the same order as "TIN".
    const struct {
        const char* sort;
        QStringList keys;
    } cases[] = {
        {"Sort by", {"2,1", "3,1", "1,1"}},
        {"TIN", {"2,1", "3,1", "1,1"}},
        {"First Name", {"1,1", "3,1", "2,1"}},
        {"Last Name", {"3,1", "2,1", "1,1"}},
        {"Company Name", {"3,1", "1,1", "2,1"}},
    };
    for (const auto& c : cases) {
        o.sortText = c.sort;
        EXPECT_EQ(keysOf(ListNotEfiled(db, o)), c.keys) << c.sort;
        // All three returns have EFILE "N", so the e-filed list stays empty whatever the sort.
        EXPECT_EQ(keysOf(ListEfiled(db, o)), QStringList()) << c.sort;
    }
}

} // namespace
