/*
 * Checks how import error rows are listed, deleted and reported for one payer and one file type.
 * Rows are stored through the fixture, read back through the functions under test and counted in
 * the table afterwards. Listing, deleting and previewing take the same pair of payer key and file
 * type, and the tests hold them to the same rows, so that what a user sees is what goes.
 */
#include "ImportErrorReport.h"
#include "ImportErrorRows.h"

#include <gtest/gtest.h>

#include "ImportErrorFixture.h"

namespace {

using ImportErrorRowsTest = ImportErrorFixture;

// Payer 12 has rows of two file types but is listed once, and payer 20, without error rows, is not
// listed.
TEST_F(ImportErrorRowsTest, PayersWithErrorRowsAreListedOnceByTheirNamesWithTheKeyApart)
{
    addPayer(12, "ACME", "12-3456789", {}, "0001", "CORP");
    addPayer(12345, "Big", "23-4567890");
    addPayer(1234567, "Huge", "34-5678901", {}, "0001", "Holdings");
    addPayer(20, "No Errors", "45-6789012");
    addError(12, "1099MISC", "111-11-1111");
    addError(12, "Recipients List", "222-22-2222");
    addError(12345, "W2", "333-33-3333");
    addError(1234567, "W2", "444-44-4444");

    const std::vector<ErrorPayer> payers = LoadErrorPayers(db);
    ASSERT_EQ(payers.size(), 3u);
    EXPECT_EQ(payers[0].companyId, 12);
    EXPECT_EQ(payers[0].names, "ACME CORP");
    EXPECT_EQ(payers[1].companyId, 12345);
    // The two name parts are joined with a blank even when the second is empty, which leaves "Big
    // " with its trailing blank.
    EXPECT_EQ(payers[1].names, "Big ");
    // A key of any length stays whole.
    EXPECT_EQ(payers[2].companyId, 1234567);
    EXPECT_EQ(payers[2].names, "Huge Holdings");

    EXPECT_EQ(LoadErrorFileTypes(db, 12), QStringList({"1099MISC", "Recipients List"}));
    EXPECT_EQ(LoadErrorFileTypes(db, 20), QStringList());
}

TEST_F(ImportErrorRowsTest, TheRowsShownAreTheRowsDeleted)
{
    addPayer(12, "ACME", "12-3456789");
    addPayer(13, "Other", "98-7654321");
    // Stored in descending SSN order on purpose: the list comes back by SSN, so "First" with
    // 111-11-1111 stands ahead of "Second".
    addError(12, "1099MISC", "222-22-2222", "Second");
    addError(12, "1099MISC", "111-11-1111", "First");
    addError(12, "Recipients List", "333-33-3333");
    addError(13, "1099MISC", "444-44-4444");

    const ImportErrorList shown{12, "1099MISC"};
    const std::vector<QStringList> rows = ImportErrorRows(db, shown);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], QStringList({"111-11-1111", "Jo", "Q", "First", "", "", "", "", "Springfield", "", "", ""}));
    EXPECT_EQ(rows[1].at(3), "Second");
    // Headings and cells are matched by position, so their numbers have to agree; a column added
    // to one needs its counterpart in the other.
    EXPECT_EQ(ImportErrorHeadings().size(), rows[0].size());
    EXPECT_EQ(ImportErrorHeadings().at(10), "Zip Code");

    EXPECT_TRUE(DeleteImportErrors(db, shown));
    EXPECT_EQ(errorRows(12, "1099MISC"), 0);
    EXPECT_EQ(errorRows(12, "Recipients List"), 1);
    EXPECT_EQ(errorRows(13, "1099MISC"), 1);
    EXPECT_TRUE(ImportErrorRows(db, shown).empty());

    // A file type nobody has shows nothing and deletes nothing.
    EXPECT_TRUE(ImportErrorRows(db, {12, "1098"}).empty());
    // Deleting nothing still counts as success; false is not the answer for an empty match.
    EXPECT_TRUE(DeleteImportErrors(db, {12, "1098"}));
    EXPECT_EQ(count("TempPayeeErr"), 2);
}

TEST_F(ImportErrorRowsTest, FileTypesAreMatchedInTheirStoredForm)
{
    addPayer(12, "ACME", "12-3456789");
    // The stored type has a double quote where the caller writes an apostrophe. Both the listing
    // and the deletion have to translate the name the same way, or rows would be shown that cannot
    // be removed.
    addError(12, "Bob\"s list", "111-11-1111");
    const std::vector<QStringList> rows = ImportErrorRows(db, {12, "Bob's list"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(DeleteImportErrors(db, {12, "Bob's list"}));
    EXPECT_EQ(count("TempPayeeErr"), 0);
}

TEST(ImportErrorReport, ExportListsPrintThroughTheirOwnLayout)
{
    EXPECT_EQ(ImportErrorReportFile("Export 1099MISC"), "ExportError.rpt");
    EXPECT_EQ(ImportErrorReportFile("Export"), "ExportError.rpt");
    // The word is matched at the start and by case: "Export" alone is enough, while "export list"
    // gets the general layout.
    EXPECT_EQ(ImportErrorReportFile("export list"), "errorinfo.rpt");
    EXPECT_EQ(ImportErrorReportFile("1099MISC"), "errorinfo.rpt");
    EXPECT_EQ(ImportErrorReportFile(""), "errorinfo.rpt");
}

TEST_F(ImportErrorRowsTest, TheReportQueryReadsTheListWithFullNames)
{
    addPayer(12, "ACME", "12-3456789", {}, "0001", "CORP");
    addError(12, "1099MISC", "111-11-1111", "Smith");
    addError(12, "W2", "222-22-2222");
    // The two bound values follow the order of the query's placeholders, payer first and then file
    // type; the W2 row must stay out.
    const QList<QVariantList> report = rows(ImportErrorReportSql(), {12, "1099MISC"});
    ASSERT_EQ(report.size(), 1);
    EXPECT_EQ(report[0].at(0).toString(), "ACME");
    EXPECT_EQ(report[0].at(3).toString(), "Jo Q Smith");
    EXPECT_EQ(report[0].at(13).toString(), "Invalid TIN");
}

} // namespace

namespace {

TEST_F(ImportErrorRowsTest, ThePreviewReadsTheListThroughItsSavedQueryAndDropsIt)
{
    addPayer(12, "ACME", "12-3456789", {}, "0001", "CORP");
    addError(12, "1099MISC", "111-11-1111", "Smith");
    addError(12, "W2", "222-22-2222");
    QString layout;
    QList<QVariantList> listed;
    const bool shown = PreviewImportErrorReport(db, {12, "1099MISC"}, [&](const QString& fileName) {
        layout = fileName;
        // The saved query exists just while the preview runs, so it has to be read inside the
        // callback; afterwards it is gone from sqlite_master.
        listed = rows("SELECT SSN, FILETYPE FROM Error_Info");
        return true;
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(layout, "errorinfo.rpt");
    EXPECT_EQ(listed, (QList<QVariantList>{{"111-11-1111", "1099MISC"}}));
    EXPECT_EQ(count("sqlite_master", "name = 'Error_Info'"), 0);
    // Without a preview nothing is shown.
    EXPECT_FALSE(PreviewImportErrorReport(db, {12, "W2"}, {}));
}

} // namespace
