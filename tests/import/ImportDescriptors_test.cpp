#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFrame.h"
#include "WorkbookFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <limits>

namespace {

// What each form's import is given to do, one row per form that can be imported: the
// sheet row its records start at and how many rows past the record count it reads.
struct DescriptorFacts {
    const char* formCode;
    int firstRow;
    int rowsPastCount;
};

const QList<DescriptorFacts>& descriptorFacts()
{
    static const QList<DescriptorFacts> facts = {
        {"1099DIV", 10, 3}, {"1099INT", 10, 3}, {"1099MISC", 10, 3}, {"1099C", 10, 3},   {"1099CAP", 2, 0},
        {"1099G", 2, 0},    {"1099LTC", 2, 0},  {"1099B", 10, 3},    {"1099R", 10, 3},   {"1099A", 2, 0},
        {"1099OID", 2, 0},  {"1099SA", 2, 0},   {"1099PATR", 2, 0},  {"1099Q", 2, 0},    {"1098T", 10, 3},
        {"1098", 10, 3},    {"1099S", 10, 3},   {"1098E", 2, 0},     {"1095B", 10, 0},   {"1095C", 10, 0},
        {"5498", 2, 0},     {"5498SA", 2, 0},   {"5498ESA", 2, 0},   {"3921", 2, 0},     {"W2", 10, 3},
        {"W2C", 2, 0},      {"W2G", 2, 0},      {"3922", 2, 0},
    };
    return facts;
}

const DescriptorFacts* factsOf(const ImportForm& form)
{
    for (const DescriptorFacts& facts : descriptorFacts()) {
        if (form.formCode == QLatin1String(facts.formCode))
            return &facts;
    }
    return nullptr;
}

// A sheet for the form: headings in row 1, "HEADING" in the rows before its first
// record, then `records` rows whose first cell names them ("R1", "R2", ...).
QList<QStringList> numberedSheet(const ImportForm& form, int records)
{
    QList<QStringList> sheet;
    for (int row = 2; row < form.firstDataRow; ++row)
        sheet.append(QStringList{QStringLiteral("HEADING")});
    for (int record = 1; record <= records; ++record)
        sheet.append(QStringList{QStringLiteral("R%1").arg(record), QStringLiteral("X")});
    return sheet;
}

} // namespace

class ImportDescriptorsTest : public ImportFixture {};

TEST_F(ImportDescriptorsTest, EveryFormThatCanBeImportedHasItsFacts)
{
    for (const ImportForm* form : ImportForms())
        EXPECT_NE(factsOf(*form), nullptr) << form->formCode.toStdString();
    EXPECT_EQ(descriptorFacts().size(), ImportForms().size());
}

// A count of 3 on a sheet of 8 records reads exactly 3 rows from the first record row,
// and the three rows past the count where the form reads them.
TEST_F(ImportDescriptorsTest, ASheetIsReadForTheCountAndTheRowsPastItThatTheFormReads)
{
    QTemporaryDir dir;
    for (const ImportForm* form : ImportForms()) {
        const DescriptorFacts* facts = factsOf(*form);
        ASSERT_NE(facts, nullptr);
        SCOPED_TRACE(form->formCode.toStdString());
        EXPECT_EQ(form->firstDataRow, facts->firstRow);
        const QString path = dir.filePath(form->formCode + QStringLiteral(".xlsx"));
        WriteTextWorkbook(path, form->worksheet, numberedSheet(*form, 8), 2);
        const ImportSheet sheet = ReadImportSheet(*form, path, 3);
        ASSERT_TRUE(sheet.read.ok());
        QStringList firstCells;
        for (const QStringList& row : sheet.rows)
            firstCells.append(row.value(0));
        QStringList expected;
        for (int record = 1; record <= 3 + facts->rowsPastCount; ++record)
            expected.append(QStringLiteral("R%1").arg(record));
        EXPECT_EQ(firstCells, expected);
    }
}

// The count a worksheet can hold is what the import screen takes; more (or a number too
// large to count) is refused with a message, and a read never works out a row past the
// worksheet's last, however large the count it is given.
TEST_F(ImportDescriptorsTest, ARecordCountIsBoundByWhatAWorksheetHolds)
{
    const QString refusal10 = QStringLiteral(
        "A worksheet holds at most 1,048,567 records from row 10. Please enter a smaller number of records to import.");
    const struct {
        const char* typed;
        int firstRow;
        qint64 records;
        QString refusal;
    } cases[] = {
        {"5", 10, 5, QString()},
        {"0", 2, 0, QString()},
        {"1048567", 10, 1048567, QString()},
        {"1048568", 10, 0, refusal10},
        {"1048575", 2, 1048575, QString()},
        {"99999999999999999999999", 10, 0, refusal10},
        {"9223372036854775807", 10, 0, refusal10},
        {"", 10, 0, QStringLiteral("Please enter number of records to import.")},
        {"1e3", 10, 0, QStringLiteral("Please enter number of records to import.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const ImportRecordCount count = ReadImportRecordCount(QString::fromLatin1(c.typed), c.firstRow);
        EXPECT_EQ(count.records, c.records);
        EXPECT_EQ(count.refusal, c.refusal);
    }

    QTemporaryDir dir;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const QString path = dir.filePath(form->formCode + QStringLiteral(".xlsx"));
        WriteTextWorkbook(path, form->worksheet, numberedSheet(*form, 2), 2);
        const ImportSheet sheet = ReadImportSheet(*form, path, std::numeric_limits<qint64>::max());
        ASSERT_TRUE(sheet.read.ok());
        ASSERT_EQ(sheet.rows.size(), 2);
        EXPECT_EQ(sheet.rows[1].value(0), QStringLiteral("R2"));
    }
}
