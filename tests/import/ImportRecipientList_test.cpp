#include "ImportFixture.h"
#include "ImportRecipientList.h"
#include "Workbook.h"
#include "WorkbookFiles.h"
#include "XlsFiles.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// One sheet row, columns A to P, the named ones set.
QStringList listRow(const QString& tin, const QString& first, const QString& last,
                    const QMap<QString, QString>& more = {})
{
    const char* const columns[] = {"EE_SSN", "FIRSTNAME", "MIDDLENAME", "LASTNAME", "SUFFIX",     "NAME2",
                                   "ADDRESS1", "ADDRESS2", "CITY",     "STATE",    "ZIP",        "PROVINCE",
                                   "POSTALCODE", "COUNTRYCODE", "PHONE", "IDNUMBER"};
    QMap<QString, QString> values = more;
    values.insert("EE_SSN", tin);
    values.insert("FIRSTNAME", first);
    values.insert("LASTNAME", last);
    QStringList row;
    for (const char* column : columns)
        row.append(values.value(QString::fromLatin1(column)));
    return row;
}

} // namespace

class RecipientListTest : public ImportFixture {
protected:
    RecipientListOutcome importList(const QList<QStringList>& rows, bool append = false, qint64 payer = 1)
    {
        ImportRun run = runFor(payer, append);
        return ImportRecipientList(db, run, rows, prefixes);
    }
};

TEST_F(RecipientListTest, TinsAreCheckedAndTheRejectedRowsListedWithTheirMessage)
{
    struct Case {
        const char* tin;
        const char* saved;    // the stored TIN, or empty when the row is rejected
        const char* message;  // the error list's note, or empty
        int chkSsn;
    };
    const QList<Case> cases = {
        {"401/12/3456", "401-12-3456", "", -1},
        {"123456789", "", "TIN not in proper format", 0},
        {"12-34567890", "", "Incorrect TIN", 0},
        {"123-45-67890", "", "Incorrect TIN", 0},
        {"123-4567890", "", "Invalid TIN", 0},
        {"666-12-3456", "", "Invalid TIN", 0},
        {"99-3456789", "", "Invalid TIN", 0},
        {"45-6789012", "45-6789012", "", 0},
        {"WAITING", "APPLIED FOR", "", 0},
    };
    QList<QStringList> sheet;
    for (const Case& c : cases)
        sheet.append(listRow(c.tin, QStringLiteral("N") + QString::fromLatin1(c.tin), "X"));
    const RecipientListOutcome outcome = importList(sheet);
    ASSERT_EQ(outcome.result, RecipientListResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_TRUE(outcome.errorsOnFile);
    for (const Case& c : cases) {
        const QString first = QStringLiteral("N") + QString::fromLatin1(c.tin);
        const QList<QVariantList> saved = rows("SELECT SSN, CHKSSN FROM PERSON WHERE FNAME = ?", {first});
        const QList<QVariantList> listed =
            rows("SELECT SSN, NOTES, FILETYPE FROM TempPayeeErr WHERE FirstName = ? AND CompanyID = 1", {first});
        if (*c.saved) {
            EXPECT_EQ(saved, (QList<QVariantList>{{c.saved, c.chkSsn}})) << c.tin;
            EXPECT_TRUE(listed.isEmpty()) << c.tin;
        } else {
            EXPECT_TRUE(saved.isEmpty()) << c.tin;
            EXPECT_EQ(listed, (QList<QVariantList>{{c.tin, c.message, "Recipients List"}})) << c.tin;
        }
    }
    EXPECT_EQ(count("ImportPayees"), 0);
    EXPECT_EQ(count("PayeeCntErr"), 0);
}

// The status panel walks through the save's steps, each row's telephone and TIN passing
// by and then each rejected TIN.
TEST_F(RecipientListTest, TheSaveShowsItsStepsAndEachRowsValues)
{
    ImportRun run = runFor(1);
    QStringList shown;
    run.status = [&](const QString& caption) { shown.append(caption); };
    const RecipientListOutcome outcome =
        ImportRecipientList(db, run,
                            {listRow("401-12-3456", "ANN", "DOE", {{"PHONE", "303-555-1234"}}),
                             listRow("123456789", "BOB", "ROE", {{"PHONE", "303-555-9876"}})},
                            prefixes);
    ASSERT_EQ(outcome.result, RecipientListResult::Imported);
    const QStringList expected = {"Importing...",
                                  "Updating...",
                                  "Check Phone Format: (303) 555-1234",
                                  "Check Phone Format: (303) 555-9876",
                                  "Check TIN format . . .",
                                  "Check TIN format: 123456789",
                                  "Check TIN format: 401-12-3456",
                                  "Check TIN errors...",
                                  "123456789",
                                  "401-12-3456",
                                  "Check TIN errors: 123456789",
                                  "Saving data list ..."};
    EXPECT_EQ(shown.mid(0, expected.size()), expected);
    EXPECT_EQ(shown.last(), "Recipient List Imported.");
}

// A row's TIN, ZIP code and telephone are read as they spell, whatever a user's tools made
// of their characters; a TIN that spells nine digits is never applied for, however its
// groups are split, and one the rules refuse is named.
TEST_F(RecipientListTest, ATinAZipCodeAndATelephoneAreReadAsTheySpell)
{
    const RecipientListOutcome outcome = importList({
        listRow(QStringLiteral("401\u201312\u20133456"), "ANN", "DOE",
                {{"ZIP", QStringLiteral("\uFF18\uFF10\uFF12\uFF10")}, {"PHONE", QStringLiteral("303\u2212555\u20131234")}}),
        listRow(QStringLiteral("'45-6789012"), "BOB", "ROE", {{"ZIP", QStringLiteral("80202\u00A01234")}}),
        listRow(QStringLiteral("401\u00A012\u00A03457"), "CAL", "POE"),
        listRow(QStringLiteral("402-12-3456 \u200B"), "DAN", "LOE"),
    });
    ASSERT_EQ(outcome.result, RecipientListResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_EQ(rows("SELECT SSN, ZIP, PHONE FROM PERSON WHERE COMPANYID = 1 ORDER BY FNAME"),
              (QList<QVariantList>{{"401-12-3456", "08020", "(303) 555-1234"},
                                   {"45-6789012", "80202 1234", ""},
                                   {"402-12-3456", "", ""}}));
    EXPECT_EQ(rows("SELECT SSN, NOTES FROM TempPayeeErr WHERE CompanyID = 1"),
              (QList<QVariantList>{{"401 12 3457", "TIN not in proper format"}}));
}

TEST_F(RecipientListTest, RowsAreStoredInTheirFormsWithKeysNameListsAndCountries)
{
    insertRow("SSA_Country", {{"CountryCode", "CA"}, {"CountryName", "CANADA"}});
    const QString country = QStringLiteral("CANADA");
    const QList<QStringList> sheet = {
        listRow("401-12-3456", "JANE", "O'BRIEN",
                {{"MIDDLENAME", " Q "}, {"NAME2", "SECOND"}, {"ZIP", "2134"}, {"PHONE", "555-123-4567"},
                 {"ADDRESS1", "  " + QString(40, 'A') + "  "}, {"IDNUMBER", "ACCT-7"}}),
        listRow("", "", "ONLY LAST NAME", {{"ADDRESS1", "1 MAIN ST"}}),   // no TIN, first name or NAME2: not saved
        // A country code in lower case is the table's, stored as the table writes it.
        listRow("12-3456789", "", "", {{"NAME2", "ACME TRUST"}, {"ZIP", "80202"}, {"COUNTRYCODE", "ca"}}),
        listRow("400-12-3456", "AL", "ROE"),
    };
    ASSERT_EQ(importList(sheet).result, RecipientListResult::Imported);
    // A row without a country is a recipient in the United States.
    EXPECT_EQ(rows("SELECT PersID, SSN, NAMELIST, MNAME, LNAME, ZIP, PHONE, length(ADDRESS1), ControlID, COMP_ID, "
                   "CountryCode, CountryName FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{
                  {1, "12-3456789", "12-3456789    ACME TRUST", "", "", "80202", "", 0, "", "12-3456789", "CA", country},
                  {2, "400-12-3456", "400-12-3456   ROE, AL", "", "ROE", "", "", 0, "", "12-3456789", "US",
                   "UNITED STATES"},
                  {3, "401-12-3456", "401-12-3456   O\"BRIEN, JANE Q SECOND", "Q", "O\"BRIEN", "02134",
                   "(555) 123-4567", 40, "ACCT-7", "12-3456789", "US", "UNITED STATES"},
              }));
}

// Only a telephone number of ten digits is laid out as one; any other value is stored as
// the sheet writes it, never made into part of a number ("555-1234" is no "(555) 123-4").
TEST_F(RecipientListTest, OnlyATelephoneNumberIsLaidOutAsOne)
{
    ASSERT_EQ(importList({listRow("401-12-3456", "ANN", "DOE", {{"PHONE", "303.555.1234"}}),
                          listRow("401-12-3457", "BO", "DOE", {{"PHONE", "555-1234"}}),
                          listRow("401-12-3458", "CY", "DOE", {{"PHONE", "X"}}),
                          // Wider than its field as written, not as it is saved.
                          listRow("401-12-3459", "DI", "DOE", {{"PHONE", "(303) 555 - 1234"}})})
                  .result,
              RecipientListResult::Imported);
    EXPECT_EQ(rows("SELECT SSN, PHONE FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"),
              (QList<QVariantList>{{"401-12-3456", "(303) 555-1234"},
                                   {"401-12-3457", "555-1234"},
                                   {"401-12-3458", "X"},
                                   {"401-12-3459", "(303) 555-1234"}}));
}

// A row whose country code the country table does not hold, in any letter case, leaves
// with the error row "Country code not known", as from every other import; a blank code
// and "US" are the United States, a code of the table in any case is the table's.
TEST_F(RecipientListTest, ARowWithACountryCodeNotKnownLeavesWithItsErrorRow)
{
    insertRow("SSA_Country", {{"CountryCode", "CA"}, {"CountryName", "CANADA"}});
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append ? "add" : "replace");
        exec("DELETE FROM PERSON");
        exec("DELETE FROM TempPayeeErr");
        const RecipientListOutcome outcome =
            importList({listRow("400-12-3456", "AL", "ROE", {{"COUNTRYCODE", "ZZ"}, {"CITY", "NOWHERE"}}),
                        listRow("401-12-3456", "BO", "BX", {{"COUNTRYCODE", "ca"}}),
                        listRow("402-12-3456", "CY", "CX", {{"COUNTRYCODE", "US"}}),
                        listRow("403-12-3456", "DI", "DX", {{"COUNTRYCODE", "zz"}}),
                        listRow("404-12-3456", "ED", "EX")},
                       append);
        ASSERT_EQ(outcome.result, RecipientListResult::Imported);
        EXPECT_TRUE(outcome.errorsOnFile);
        EXPECT_EQ(rows("SELECT SSN, CountryCode, CountryName FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"),
                  (QList<QVariantList>{{"401-12-3456", "CA", "CANADA"},
                                       {"402-12-3456", "US", "UNITED STATES"},
                                       {"404-12-3456", "US", "UNITED STATES"}}));
        EXPECT_EQ(rows("SELECT SSN, FirstName, City, FILETYPE, NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"),
                  (QList<QVariantList>{{"400-12-3456", "AL", "NOWHERE", "Recipients List", "Country code not known"},
                                       {"403-12-3456", "DI", "", "Recipients List", "Country code not known"}}));
    }
}

TEST_F(RecipientListTest, OverwriteReplacesThePayersRecipientsAndEveryReturn)
{
    for (qint64 payer : {1, 2}) {
        addRecipient(payer, 7, "400-12-3456", "OLD", "ONE", "400-12-3456   ONE, OLD");
        addReturn(payer, 7, "1", "400-12-3456", "OLD", "ONE");
        insertRow("1095C2", {{"COMPFEDID", payer}, {"PERSID", 7}, {"ID_CLIENT", "1"}});
        insertRow("W3", {{"COMPFEDID", payer}});
        insertRow("1096", {{"COMPFEDID", payer}, {"1099DIV", "X"}});
    }
    // Every TIN rejected: the payer's recipients and returns go all the same.
    ASSERT_EQ(importList({listRow("123456789", "BAD", "TIN")}).result, RecipientListResult::Imported);
    for (const char* table : {"1099DIV", "1095C2", "W3", "1096"}) {
        EXPECT_EQ(count(table, "COMPFEDID = 1"), 0) << table;
        EXPECT_EQ(count(table, "COMPFEDID = 2"), 1) << table;
    }
    EXPECT_EQ(count("PERSON", "COMPANYID = 1"), 0);

    ASSERT_EQ(importList({listRow("402-12-3456", "C", "Z"), listRow("400-12-3456", "A", "X"),
                          listRow("401-12-3456", "B", "Y")})
                  .result,
              RecipientListResult::Imported);
    EXPECT_EQ(rows("SELECT PersID, SSN FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{1, "400-12-3456"}, {2, "401-12-3456"}, {3, "402-12-3456"}}));
    EXPECT_EQ(rows("SELECT PersID, FNAME FROM PERSON WHERE COMPANYID = 2"), (QList<QVariantList>{{7, "OLD"}}));
}

TEST_F(RecipientListTest, AddKeepsRecipientsOnFileAndDropsOnlyNewRepeats)
{
    // Two equal recipients on file both stay; a person listed twice beside another person
    // of its TIN on file is saved once.
    addRecipient(1, 1, "400-12-3456", "JANE", "DOE", "400-12-3456   DOE, JANE");
    addRecipient(1, 2, "400-12-3456", "JANE", "DOE", "400-12-3456   DOE, JANE");
    addRecipient(1, 3, "401-12-3456", "ANN", "AX", "401-12-3456   AX, ANN");
    addReturn(1, 1, "1", "400-12-3456", "JANE", "DOE");
    const RecipientListOutcome outcome =
        importList({listRow("400-12-3456", "JANE", "DOE"), listRow("400-12-3456", "JOHN", "DOE"),
                    listRow("401-12-3456", "BO", "BX"), listRow("401-12-3456", "BO", "BX")},
                   true);
    ASSERT_EQ(outcome.result, RecipientListResult::Imported);
    EXPECT_FALSE(outcome.errorsOnFile);
    EXPECT_EQ(rows("SELECT PersID, SSN, FNAME FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{1, "400-12-3456", "JANE"},
                                   {2, "400-12-3456", "JANE"},
                                   {3, "401-12-3456", "ANN"},
                                   {5, "400-12-3456", "JOHN"},
                                   {6, "401-12-3456", "BO"}}));
    EXPECT_EQ(count("1099DIV", "COMPFEDID = 1"), 1);
}

// A recipient on file listed again is the recipient on file, however the list writes its
// names: in other letters, with blanks of any width around them, without the middle
// initial on file, or where the names on file carry blanks of their own; so is a person
// listed twice so. Another person of the TIN is a recipient of its own.
TEST_F(RecipientListTest, ARecipientOnFileListedAgainInOtherLettersBlanksOrWithoutItsMiddleInitialIsOnePerson)
{
    struct Case {
        const char* what;
        const char* firstOnFile;   // ANN Q LEE on file, this first name
        QList<QStringList> listed;
    };
    const QString tin = QStringLiteral("400-12-3456");
    const QList<Case> cases{
        {"in small letters", "ANN", {listRow(tin, "Ann", "Lee", {{"MIDDLENAME", "q"}})}},
        {"without the middle initial", "ANN", {listRow(tin, "ANN", "LEE")}},
        {"with blanks of any width", "ANN", {listRow(tin, "\u2003ANN\u00A0", "LEE\u3000", {{"MIDDLENAME", "Q"}})}},
        {"with blanks on file", " ANN ", {listRow(tin, "ANN", "LEE", {{"MIDDLENAME", "Q"}})}},
        {"twice, once without the middle initial", "ANN",
         {listRow(tin, "ann", "lee"), listRow(tin, "ANN", "LEE", {{"MIDDLENAME", "Q"}})}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 1}, {"SSN", tin}, {"FNAME", each.firstOnFile}, {"MNAME", "Q"},
                             {"LNAME", "LEE"}, {"NAME2", ""}, {"NAMELIST", "400-12-3456   LEE, ANN Q"}});
        const RecipientListOutcome outcome = importList(each.listed + QList<QStringList>{listRow(tin, "BOB", "LEE")}, true);
        ASSERT_EQ(outcome.result, RecipientListResult::Imported);
        EXPECT_EQ(rows("SELECT PersID, trim(FNAME) FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
                  (QList<QVariantList>{{1, "ANN"}, {each.listed.size() + 2, "BOB"}}));
    }
}

// No recipient of the payer keeps a TIN of a length no TIN has: those on file go, in add
// mode too; another payer's stay.
TEST_F(RecipientListTest, ARecipientWithATinOfNoTinsLengthIsNotKept)
{
    addRecipient(1, 1, "400-12-3456", "JANE", "DOE", "400-12-3456   DOE, JANE");
    addRecipient(1, 2, "40-123", "SHORT", "TIN", "");
    addRecipient(1, 3, "400-12-34567", "LONG", "TIN", "");
    addRecipient(1, 4, "", "NO", "TIN", "");
    addRecipient(2, 1, "40-123", "OTHER", "PAYER", "");
    const RecipientListOutcome outcome =
        importList({listRow("401-12-3456", "JOHN", "ROE")}, true);
    ASSERT_EQ(outcome.result, RecipientListResult::Imported);
    EXPECT_EQ(rows("SELECT SSN, FNAME FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"),
              (QList<QVariantList>{{"400-12-3456", "JANE"}, {"401-12-3456", "JOHN"}}));
    EXPECT_EQ(rows("SELECT SSN, FNAME FROM PERSON WHERE COMPANYID = 2"), (QList<QVariantList>{{"40-123", "OTHER"}}));
}

TEST_F(RecipientListTest, ARejectedTinMeetsEachErrorRowAndAFailureChangesNothing)
{
    importList({listRow("123456789", "ONE", "X"), listRow("123456789", "TWO", "X")});
    EXPECT_EQ(count("TempPayeeErr", "CompanyID = 1 AND SSN = '123456789'"), 4);

    addRecipient(1, 1, "400-12-3456", "JANE", "DOE", "400-12-3456   DOE, JANE");
    const QList<QVariantList> before = rows("SELECT * FROM PERSON ORDER BY rowid");
    const qint64 errorRows = count("TempPayeeErr");
    exec("DROP TABLE SSA_Country");
    const RecipientListOutcome failed = importList({listRow("400-12-3456", "NEW", "ONE"), listRow("1", "B", "C")});
    EXPECT_EQ(failed.result, RecipientListResult::Failed);
    EXPECT_EQ(failed.failedStep, "Update CountryName field in PERSON table");
    EXPECT_EQ(rows("SELECT * FROM PERSON ORDER BY rowid"), before);
    EXPECT_EQ(count("TempPayeeErr"), errorRows);
    EXPECT_EQ(count("ImportPayees"), 0);

    // Only rows of blanks: nothing staged, nothing changed.
    EXPECT_EQ(importList({listRow("  ", "", "", {{"PHONE", " "}})}).result, RecipientListResult::NothingStaged);
    EXPECT_EQ(importList({}).result, RecipientListResult::NothingStaged);
    EXPECT_EQ(rows("SELECT * FROM PERSON ORDER BY rowid"), before);
}

// A row holding a NUL, which the database cannot take, or another control character,
// leaves the list with an error row that names its sheet row and the character; the other
// rows are saved. A list whose every row holds one saves nothing, so the recipients on
// file stay even when the run would replace them.
TEST_F(RecipientListTest, ARowWithAControlCharacterLeavesAloneWithAnErrorRowNamingItsSheetRow)
{
    const QString nul(QChar(0));
    const RecipientListOutcome outcome =
        importList({listRow("400-12-3451", "ANN", "DOE"), listRow("400-12-3452", "B" + nul + "OB", "O'NEIL"),
                    listRow("400-12-3453", "CY", "LEE", {{"PHONE", "303-555-1234" + nul}}),
                    listRow("400-12-3455", "DI", "MA", {{"CITY", QStringLiteral("DEN VER")}})},
                   false, 1);
    ASSERT_EQ(outcome.result, RecipientListResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_TRUE(outcome.errorsOnFile);
    EXPECT_EQ(rows("SELECT SSN, FNAME FROM PERSON WHERE COMPANYID = 1"), (QList<QVariantList>{{"400-12-3451", "ANN"}}));
    EXPECT_EQ(rows("SELECT SSN, FirstName, LastName, Phone, NOTES, FILETYPE FROM TempPayeeErr WHERE CompanyID = 1 "
                   "ORDER BY rowid"),
              (QList<QVariantList>{
                  {"400-12-3452", "BOB", "O\"NEIL", "", "Row 3 holds a control character (NUL) and was not imported",
                   "Recipients List"},
                  {"400-12-3453", "CY", "LEE", "(303) 555-1234",
                   "Row 4 holds a control character (NUL) and was not imported", "Recipients List"},
                  {"400-12-3455", "DI", "MA", "", "Row 5 holds a control character (U+2028) and was not imported",
                   "Recipients List"},
              }));

    const QList<QVariantList> before = rows("SELECT * FROM PERSON ORDER BY rowid");
    ImportRun run = runFor(1, false);
    const RecipientListOutcome onlyNul =
        ImportRecipientList(db, run, {listRow("400-12-3454", "D" + nul, "X")}, prefixes, {7});
    ASSERT_EQ(onlyNul.result, RecipientListResult::Imported) << onlyNul.failedStep.toStdString();
    EXPECT_EQ(rows("SELECT * FROM PERSON ORDER BY rowid"), before);
    EXPECT_EQ(rows("SELECT SSN, NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid DESC LIMIT 1"),
              (QList<QVariantList>{{"400-12-3454", "Row 7 holds a control character (NUL) and was not imported"}}));
    EXPECT_EQ(count("ImportPayees"), 0);
}

// A row of the list, as a spreadsheet saves it, that holds a name, an address or another
// value but no TIN, first name or second name line, or a TIN but no first name, last name
// or second name line, leaves with an error row that names its sheet row, before its TIN
// is judged; a row without a TIN whose first name or second name line is given is saved
// with its TIN applied for, and a row of blanks is no row. A list of such rows alone
// saves nothing: the payer's recipients stay even where the run would replace them.
TEST_F(RecipientListTest, ARowWithoutATinOrARecipientsNameLeavesWithAnErrorRowNamingItsSheetRow)
{
    const struct {
        QStringList row;
        const char* note;   // after "Row N ": empty when the row is saved
    } cases[] = {
        {listRow("400-12-3451", "ANN", "DOE"), ""},
        {listRow("", "", "DOE", {{"ADDRESS1", "1 MAIN ST"}, {"CITY", "DENVER"}}), "holds no TIN"},
        {listRow("", "", "", {{"ADDRESS1", "2 MAIN ST"}}), "holds no TIN"},
        {listRow("", "", "", {{"PHONE", "303-555-1234"}}), "holds no TIN"},
        {listRow("", "", "", {{"IDNUMBER", "ACCT-5"}}), "holds no TIN"},
        {listRow("", "BEN", ""), ""},
        {listRow("", "", "", {{"NAME2", "ACME TRUST"}}), ""},
        {listRow("400-12-3458", "", "", {{"ADDRESS1", "8 MAIN ST"}}), "holds no recipient name"},
        {listRow("WAITING", "", "", {{"MIDDLENAME", "Q"}, {"SUFFIX", "JR"}}), "holds no recipient name"},
        {listRow("123456789", "", "", {{"CITY", "DENVER"}}), "holds no recipient name"},
        {listRow("   ", "", " ", {{"CITY", "  "}}), ""},
        {listRow("401-12-3462", "", "LEE"), ""},
    };
    QList<QStringList> written;
    for (const auto& c : cases)
        written.append(c.row);
    const QString dir = path + QStringLiteral(".dir");
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/list.xlsx");
    WriteTextWorkbook(file, "RecipientList", written, 2);
    const RecipientSheet sheet = ReadRecipientSheet(file, written.size());
    ASSERT_TRUE(sheet.read.ok()) << sheet.read.detail.toStdString();
    addRecipient(1, 1, "409-12-3456", "OLD", "ONE", "409-12-3456   ONE, OLD");
    ImportRun run = runFor(1);
    const RecipientListOutcome outcome = ImportRecipientList(db, run, sheet.rows, prefixes, sheet.sheetRows);
    ASSERT_EQ(outcome.result, RecipientListResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_TRUE(outcome.errorsOnFile);
    EXPECT_EQ(rows("SELECT SSN, FNAME, LNAME, NAME2 FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN, FNAME"),
              (QList<QVariantList>{{"400-12-3451", "ANN", "DOE", ""},
                                   {"401-12-3462", "", "LEE", ""},
                                   {"APPLIED FOR", "", "", "ACME TRUST"},
                                   {"APPLIED FOR", "BEN", "", ""}}));
    const auto listed = [&] {
        return rows("SELECT SSN, LastName, MidName, Address1, City, Phone, NOTES, FILETYPE FROM TempPayeeErr "
                    "WHERE CompanyID = 1 ORDER BY rowid");
    };
    const auto note = [](int row, const char* reason) {
        return QStringLiteral("Row %1 %2 and was not imported").arg(row).arg(QString::fromLatin1(reason));
    };
    const QString type = QStringLiteral("Recipients List");
    EXPECT_EQ(listed(), (QList<QVariantList>{
                            {"", "DOE", "", "1 MAIN ST", "DENVER", "", note(3, "holds no TIN"), type},
                            {"", "", "", "2 MAIN ST", "", "", note(4, "holds no TIN"), type},
                            {"", "", "", "", "", "(303) 555-1234", note(5, "holds no TIN"), type},
                            {"", "", "", "", "", "", note(6, "holds no TIN"), type},
                            {"400-12-3458", "", "", "8 MAIN ST", "", "", note(9, "holds no recipient name"), type},
                            {"APPLIED FOR", "", "Q", "", "", "", note(10, "holds no recipient name"), type},
                            {"123456789", "", "", "", "DENVER", "", note(11, "holds no recipient name"), type},
                        }));

    // Rows without a TIN alone: nothing is saved and the recipients stay.
    exec("DELETE FROM TempPayeeErr");
    const QList<QVariantList> before = rows("SELECT * FROM PERSON ORDER BY rowid");
    const RecipientListOutcome alone = importList({listRow("", "", "LAST", {{"PHONE", "555-123-4567"}})});
    ASSERT_EQ(alone.result, RecipientListResult::Imported) << alone.failedStep.toStdString();
    EXPECT_TRUE(alone.errorsOnFile);
    EXPECT_EQ(rows("SELECT * FROM PERSON ORDER BY rowid"), before);
    EXPECT_EQ(listed(), (QList<QVariantList>{{"", "LAST", "", "", "", "(555) 123-4567", note(2, "holds no TIN"), type}}));
    EXPECT_EQ(count("ImportPayees"), 0);
}

TEST_F(RecipientListTest, TheSheetIsReadFromRowTwoForTheCountGiven)
{
    const QString dir = path + QStringLiteral(".dir");
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/list.xlsx");
    WriteTextWorkbook(file, "RecipientList",
                      {listRow("400-12-3456", "A", "X"), listRow("401-12-3456", "B", "Y"), listRow("402-12-3456", "C", "Z")},
                      2);
    const RecipientSheet two = ReadRecipientSheet(file, 2);
    ASSERT_TRUE(two.read.ok()) << two.read.detail.toStdString();
    EXPECT_EQ(two.rows, (QList<QStringList>{listRow("400-12-3456", "A", "X"), listRow("401-12-3456", "B", "Y")}));
    EXPECT_EQ(ReadRecipientSheet(file, 5).rows.size(), 3);
    EXPECT_TRUE(ReadRecipientSheet(file, 0).rows.isEmpty());

    const QString other = dir + QStringLiteral("/other.xlsx");
    WriteTextWorkbook(other, "Recipients", {listRow("400-12-3456", "A", "X")}, 2);
    EXPECT_EQ(ReadRecipientSheet(other, 1).read.status, WorkbookStatus::NoSheet);
}

// An ID number typed into a General cell as a number of 12 or 16 digits is saved whole
// from an .xlsx and an .xls, as from a text cell, never as a display such as 1.23457E+11.
TEST_F(RecipientListTest, AnIdNumberTypedAsANumberIsSavedWhole)
{
    const QString dir = path + QStringLiteral(".dir");
    QDir().mkpath(dir);
    const QStringList numbers = {QStringLiteral("123456789012"), QStringLiteral("1234567890123456")};
    QList<QList<TypedCell>> sheet;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        QList<TypedCell> row;
        for (const QString& value : listRow(QStringLiteral("400-12-345%1").arg(i), "ANN", "DOE"))
            row.append(TypedCell::Text(value));
        row.last() = TypedCell::Number(numbers[i].toDouble());
        sheet.append(row);
    }
    for (const bool xls : {false, true}) {
        SCOPED_TRACE(xls ? "xls" : "xlsx");
        const QString file = dir + (xls ? QStringLiteral("/list.xls") : QStringLiteral("/list.xlsx"));
        if (xls)
            WriteTypedXls(file, "RecipientList", sheet, 2);
        else
            WriteTypedWorkbook(file, "RecipientList", sheet, 2);
        const RecipientSheet read = ReadRecipientSheet(file, sheet.size());
        ASSERT_TRUE(read.read.ok()) << read.read.detail.toStdString();
        ASSERT_EQ(importList(read.rows).result, RecipientListResult::Imported);
        EXPECT_EQ(rows("SELECT ControlID FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"),
                  (QList<QVariantList>{{numbers[0]}, {numbers[1]}}));
    }
}

// A value is never cut to fit its field: a row holding one longer than its column holds
// (the narrower of its staging column and the recipient's column it is saved in), a
// state that is no state code or a ZIP that is no ZIP is named with its row, the field
// and the value, and not saved; the other rows are.
TEST_F(RecipientListTest, ARowWithAValueThatDoesNotFitItsFieldIsNamedAndNotSaved)
{
    QList<QStringList> sheet{listRow("400-12-3456", "ANN", "SOUND", {{"STATE", "CO"}, {"ZIP", "80202"}})};
    QStringList expected;
    const auto misfit = [&](const QString& field, const QString& value) {
        const QString tin = QStringLiteral("401-12-%1").arg(3400 + sheet.size());
        QStringList row = listRow(tin, "BO", "LONG");
        const qsizetype c = std::find_if(RecipientSheetColumns().begin(), RecipientSheetColumns().end(),
                                         [&](const ImportColumn& column) { return column.field == field; })
                            - RecipientSheetColumns().begin();
        row[c] = value;
        sheet.append(row);
        return QStringLiteral("Row %1: '").arg(sheet.size() + 1);
    };
    // Each column one character past what it holds.
    QList<std::pair<QString, QString>> named;
    for (const ImportColumn& column : RecipientSheetColumns()) {
        ASSERT_GT(column.width, 0) << column.field.toStdString();
        const QString start = misfit(column.field, QString(column.width + 1, QLatin1Char('7')));
        named.append({start, QStringLiteral("' does not fit %1 (%2 character%3)")
                                 .arg(column.field)
                                 .arg(column.width)
                                 .arg(column.width == 1 ? "" : "s")});
    }
    for (const auto& [field, value, holds] : {std::tuple{"STATE", "ZZ", "a state code"}, {"ZIP", "8020A", "a ZIP code"}}) {
        const QString start = misfit(QString::fromLatin1(field), QString::fromLatin1(value));
        named.append({start + QString::fromLatin1(value), QStringLiteral("' does not fit %1 (%2)").arg(field, holds)});
    }
    ASSERT_EQ(importList(sheet).result, RecipientListResult::Imported);
    EXPECT_EQ(rows("SELECT SSN, LNAME, STATE, ZIP FROM PERSON WHERE COMPANYID = 1"),
              (QList<QVariantList>{{"400-12-3456", "SOUND", "CO", "80202"}}));
    QStringList notes;
    for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"))
        notes.append(row[0].toString());
    ASSERT_EQ(notes.size(), named.size()) << notes.join('\n').toStdString();
    for (qsizetype k = 0; k < named.size(); ++k)
        EXPECT_TRUE(notes[k].startsWith(named[k].first) && notes[k].endsWith(named[k].second)) << notes[k].toStdString();
}

// A list added to the payer's recipients leaves the TIN kind of one on file whose TIN is
// "APPLIED FOR" as the user gave it, as every form's import does; one on file with an EIN
// takes the EIN kind, and a new one applied for is of the EIN kind.
TEST_F(RecipientListTest, AnAppliedForRecipientOnFileKeepsItsTinKind)
{
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 7}, {"SSN", "APPLIED FOR"}, {"LNAME", "WAITING"}, {"CHKSSN", -1}});
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 8}, {"SSN", "12-3456789"}, {"NAME2", "ACME"}, {"CHKSSN", -1}});
    ASSERT_EQ(importList({listRow("400-12-3456", "ANN", "DOE"), listRow("", "NEW", "APPLICANT")}, true).result,
              RecipientListResult::Imported);
    EXPECT_EQ(rows("SELECT SSN, ifnull(LNAME, ''), CHKSSN FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{"APPLIED FOR", "WAITING", -1},
                                   {"12-3456789", "", 0},
                                   {"400-12-3456", "DOE", -1},
                                   {"APPLIED FOR", "APPLICANT", 0}}));
}

// Recipients who share the TIN "APPLIED FOR", however the sheet writes it, are told apart
// by their names: each is saved with the street and city of its own row, a list added
// later leaves them as they are, and a new one of that TIN takes its own row's.
TEST_F(RecipientListTest, RecipientsWhoseTinIsAppliedForKeepTheirOwnAddresses)
{
    auto row = [](const char* tin, const char* first, const char* last, const char* street, const char* city) {
        return listRow(tin, first, last, {{"ADDRESS1", street}, {"CITY", city}, {"STATE", "CO"}, {"ZIP", "80202"}});
    };
    const QString file = QDir(path + QStringLiteral(".dir")).filePath(QStringLiteral("list.xlsx"));
    QDir().mkpath(path + QStringLiteral(".dir"));
    auto importSheet = [&](const QList<QStringList>& written, bool append) {
        WriteTextWorkbook(file, "RecipientList", written, 2);
        const RecipientSheet sheet = ReadRecipientSheet(file, written.size());
        ASSERT_TRUE(sheet.read.ok()) << sheet.read.detail.toStdString();
        ImportRun run = runFor(1, append);
        const RecipientListOutcome outcome = ImportRecipientList(db, run, sheet.rows, prefixes, sheet.sheetRows);
        ASSERT_EQ(outcome.result, RecipientListResult::Imported) << outcome.failedStep.toStdString();
    };
    importSheet({row("APPLIED FOR", "ANN", "ASH", "10 ELM ST", "DENVER"), row("", "BEN", "BIRCH", "11 ELM ST", "BOULDER"),
                 row("WAITING", "CY", "CEDAR", "12 ELM ST", "AURORA")},
                false);
    const QList<QVariantList> three{{"APPLIED FOR", "ASH", "10 ELM ST", "DENVER"},
                                    {"APPLIED FOR", "BIRCH", "11 ELM ST", "BOULDER"},
                                    {"APPLIED FOR", "CEDAR", "12 ELM ST", "AURORA"}};
    const QString saved = QStringLiteral("SELECT SSN, LNAME, ADDRESS1, CITY FROM PERSON WHERE COMPANYID = 1 ORDER BY LNAME");
    EXPECT_EQ(rows(saved), three);

    importSheet({row("APPLIED FOR", "ANN", "ASH", "20 ELM ST", "DENVER"), row("APPLIED FOR", "DALE", "DOGWOOD", "13 ELM ST", "GOLDEN")},
                true);
    const QList<QVariantList> four = three + QList<QVariantList>{{"APPLIED FOR", "DOGWOOD", "13 ELM ST", "GOLDEN"}};
    EXPECT_EQ(rows(saved), four);
}

// A recipient whose TIN is applied for is one person, known by all its names in their
// stored form: rows in another letter case or with blanks of any width around the names
// are one recipient, a son with his father's names and a suffix another, and so is a
// middle name; each keeps its own street and city, beside a recipient on file. Added
// again after a move, in another row order, each is the recipient on file, as one of a
// real TIN is (and keeps its street, as such a one does); a list that replaces the
// recipients gives each person once, at the new street.
TEST_F(RecipientListTest, AnAppliedForRecipientIsOnePerson)
{
    auto row = [](const char* first, const char* last, const char* street, const char* city, const char* middle = "",
                  const char* suffix = "") {
        return listRow(QStringLiteral("APPLIED FOR"), QString::fromUtf8(first), QString::fromUtf8(last),
                       {{"MIDDLENAME", middle}, {"SUFFIX", suffix}, {"ADDRESS1", street}, {"CITY", city}});
    };
    const QList<QStringList> list{row("ANN", "LEEAPF", "40 ELM ST", "BOULDER"),
                                  row("Ann", "Leeapf", "40 Elm St", "Boulder"),
                                  row(" ANN\u00A0", "\u3000LEEAPF ", "40 ELM ST", "BOULDER"),
                                  row("JOHN", "SMITH", "1 OAK ST", "DENVER"),
                                  row("JOHN", "SMITH", "2 OAK ST", "DENVER", "", "JR"),
                                  row("JOHN", "SMITH", "3 OAK ST", "DENVER", "A")};
    QList<QStringList> moved(list.crbegin(), list.crend());
    moved[2] = row("JOHN", "SMITH", "9 PINE ST", "DENVER");
    const QString people = QStringLiteral("SELECT ADDRESS1, CITY, MNAME, SUFFIX FROM PERSON WHERE COMPANYID = 1 "
                                          "ORDER BY ADDRESS1");
    const QList<QVariantList> each{{"1 OAK ST", "DENVER", "", ""},
                                   {"12 ELM ST", "AURORA", "", ""},
                                   {"2 OAK ST", "DENVER", "", "JR"},
                                   {"3 OAK ST", "DENVER", "A", ""},
                                   {"40 ELM ST", "BOULDER", "", ""}};
    ASSERT_EQ(importList({row("CY", "CEDAR", "12 ELM ST", "AURORA")}).result, RecipientListResult::Imported);
    ASSERT_EQ(importList(list, true).result, RecipientListResult::Imported);
    EXPECT_EQ(rows(people), each);
    EXPECT_EQ(count("TempPayeeErr", "CompanyID = 1"), 0);

    ASSERT_EQ(importList(moved, true).result, RecipientListResult::Imported);
    EXPECT_EQ(rows(people), each);

    ASSERT_EQ(importList(moved).result, RecipientListResult::Imported);
    QList<QVariantList> replaced = each.mid(2);
    replaced.append({"9 PINE ST", "DENVER", "", ""});
    EXPECT_EQ(rows(people), replaced);
    EXPECT_EQ(count("TempPayeeErr", "CompanyID = 1"), 0);
}

// Two rows of one applied-for person at two addresses cannot be told apart: both are
// named in the error list and neither is saved, while the list's other rows are.
TEST_F(RecipientListTest, TwoRowsOfOneAppliedForPersonAtTwoAddressesAreNamed)
{
    const RecipientListOutcome outcome = importList(
        {listRow("APPLIED FOR", "ANN", "LEEAPF", {{"ADDRESS1", "40 ELM ST"}, {"CITY", "BOULDER"}}),
         listRow("APPLIED FOR", "BEN", "BIRCH", {{"ADDRESS1", "11 ELM ST"}, {"CITY", "DENVER"}}),
         listRow("APPLIED FOR", "Ann", "Leeapf", {{"ADDRESS1", "7 ASH ST"}, {"CITY", "GOLDEN"}})});
    ASSERT_EQ(outcome.result, RecipientListResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_TRUE(outcome.errorsOnFile);
    EXPECT_EQ(rows("SELECT LNAME, ADDRESS1 FROM PERSON WHERE COMPANYID = 1"), (QList<QVariantList>{{"BIRCH", "11 ELM ST"}}));
    EXPECT_EQ(rows("SELECT Address1, NOTES, FILETYPE FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"),
              (QList<QVariantList>{{"40 ELM ST", "Same APPLIED FOR recipient with different address", "Recipients List"},
                                   {"7 ASH ST", "Same APPLIED FOR recipient with different address", "Recipients List"}}));
}

// Two people of the TIN applied for alike in every name but the second name line are two
// recipients, each at its own street; a list added later that names one of them again
// keeps both as they are.
TEST_F(RecipientListTest, AppliedForPeopleToldApartByTheirSecondNameLinesAreTwoRecipients)
{
    auto row = [](const char* name2, const char* street) {
        return listRow(QStringLiteral("APPLIED FOR"), QStringLiteral("ANN"), QStringLiteral("LEE"),
                       {{"NAME2", name2}, {"ADDRESS1", street}, {"CITY", "DENVER"}});
    };
    const QString people = QStringLiteral("SELECT NAME2, ADDRESS1 FROM PERSON WHERE COMPANYID = 1 ORDER BY NAME2");
    const QList<QVariantList> two{{"TRUSTEE A", "10 ELM ST"}, {"TRUSTEE B", "12 OAK ST"}};
    ASSERT_EQ(importList({row("TRUSTEE A", "10 ELM ST"), row("TRUSTEE B", "12 OAK ST")}).result, RecipientListResult::Imported);
    EXPECT_EQ(rows(people), two);
    EXPECT_EQ(count("TempPayeeErr", "CompanyID = 1"), 0);
    ASSERT_EQ(importList({row("TRUSTEE B", "14 FIR ST")}, true).result, RecipientListResult::Imported);
    EXPECT_EQ(rows(people), two);
}

// Two rows of one person of the TIN applied for are at one address only where every field
// of it is one as stored: rows that differ in any one field are both named and neither is
// saved; rows that differ only as a ZIP code without its leading zero, letter case or a
// country left out for the United States are one recipient.
TEST_F(RecipientListTest, TwoRowsOfOneAppliedForPersonAreAtOneAddressOnlyWhereEveryFieldIsOne)
{
    const char* const fields[] = {"ADDRESS1", "ADDRESS2", "CITY", "STATE", "ZIP", "PROVINCE", "POSTALCODE", "COUNTRYCODE"};
    const QStringList address = pairedAddress();
    for (const AddressPair& pair : addressPairs()) {
        SCOPED_TRACE(std::string(fields[pair.field]) + " " + pair.other);
        exec("DELETE FROM TempPayeeErr");
        QList<QStringList> list;
        for (const bool other : {false, true}) {
            QMap<QString, QString> cells;
            for (int i = 0; i < 8; ++i)
                cells.insert(QString::fromLatin1(fields[i]), other && i == pair.field ? QString::fromLatin1(pair.other) : address[i]);
            list.append(listRow(QStringLiteral("APPLIED FOR"), QStringLiteral("ANN"), QStringLiteral("LEE"), cells));
        }
        ASSERT_EQ(importList(list).result, RecipientListResult::Imported);
        EXPECT_EQ(count("PERSON", "COMPANYID = 1"), pair.oneAddress ? 1 : 0);
        EXPECT_EQ(count("TempPayeeErr", "CompanyID = 1"), pair.oneAddress ? 0 : 2);
    }
}
