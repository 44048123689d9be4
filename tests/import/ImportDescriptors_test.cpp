#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportStoredTexts.h"
#include "ImportForms.h"
#include "ImportCleanUp.h"
#include "ImportFieldFit.h"
#include "ImportFrame.h"
#include "ImportRecipientList.h"
#include "ImportStatements.h"
#include "ReturnForms.h"
#include "modAppend1099G.h"
#include "WorkbookFiles.h"
#include "XlsFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// What each form's import is given to do, one row per form that can be imported: the
// sheet row its records start at, how many rows past the record count it reads, how
// many ways it writes a recipient's city line (city, state and ZIP; city, province,
// postal code and country; city, postal code and country; 0 for a form without one) and
// the pairs of check boxes of which a return keeps the first ticked; and where a staged
// text keeps an apostrophe as the double quote of the stored form: in the recipient's
// names, address lines and city and the boxes listed, or in every staged text (an
// account number always loses its apostrophes);
// how it writes name lists; and whether it trims the second address line of recipients
// the import does not write.
enum class Quotes { NamesAndAddress, EveryStagedCell, EveryAppendedText };
// How the name list of an SSN reads, and whether a recipient on file under an imported
// TIN takes the one of its imported names.
enum class NameLists { WithSecondName, LastFirstRenamingOnFile, LastFirstKeepingOnFile };
struct DescriptorFacts {
    const char* formCode;
    int firstRow;
    int rowsPastCount;
    int cityLineLayouts;
    QList<QPair<QString, QString>> exclusivePairs = {};
    Quotes quotes = Quotes::NamesAndAddress;
    QStringList quotedBoxes = {};
    NameLists nameLists = NameLists::WithSecondName;
    bool trimsAddress2OnFile = false;   // the second address line of every recipient of the payer trimmed
    // Which new recipients repeat another (a form whose recipient is its TIN alone has
    // no repeats by name list).
    ImportRepeatRule repeats = ImportRepeatRule::FirstOfTin;
    // A recipient of the payer on file whose TIN has an EIN's length put in the EIN kind.
    bool setsTinKindsOnFile = true;
};

const QList<DescriptorFacts>& descriptorFacts()
{
    using Q = Quotes;
    using N = NameLists;
    using R = ImportRepeatRule;
    static const QList<DescriptorFacts> facts = {
        {"1099DIV", 10, 3, 3, {}, Q::NamesAndAddress, {"BOX7"}},
        {"1099INT", 10, 3, 3, {}, Q::NamesAndAddress, {"BOX7", "PAYER_RTN"}},
        {"1099MISC", 10, 3, 3},
        {"1099C", 10, 3, 2, {}, Q::EveryStagedCell, {}, N::WithSecondName, true, R::PreviousRecipient},
        {"1099CAP", 2, 0, 2, {}, Q::EveryStagedCell, {}, N::LastFirstRenamingOnFile, true},
        {"1099G", 2, 0, 2, {}, Q::EveryStagedCell, {}, N::WithSecondName, true, R::PreviousRecipient},
        {"1099LTC", 2, 0, 2, {{"BOX3_PERDIEM", "BOX3_REIMBURS"}, {"BOX5_CHRONICALLY", "BOX5_TERMINALLY"}},
         Q::EveryStagedCell, {}, N::WithSecondName, true, R::PreviousRecipient},
        {"1099B", 10, 3, 3, {{"BOX2_1", "BOX2_2"}, {"BOX6_1", "BOX6_2"}}, Q::NamesAndAddress, {}, N::WithSecondName, true},
        {"1099R", 10, 3, 3, {{"BOX2B_NOT_DETERMINED", "BOX2B_TOTAL_DISTRIBUTION"}}, Q::EveryAppendedText, {},
         N::WithSecondName, false, R::PreviousRecipient},
        {"1099A", 2, 0, 2, {}, Q::NamesAndAddress, {"BOX6_1", "BOX6_2", "BOX6_3"}, N::WithSecondName, true},
        {"1099OID", 2, 0, 2, {}, Q::EveryStagedCell},
        {"1099SA", 2, 0, 2, {}, Q::EveryStagedCell},
        {"1099PATR", 2, 0, 2, {}, Q::EveryStagedCell},
        {"1099Q", 2, 0, 2, {{"BOX5_PRIVATE", "BOX5_STATE"}}, Q::EveryStagedCell},
        {"1098T", 10, 3, 3, {}, Q::NamesAndAddress, {}, N::LastFirstRenamingOnFile, true},
        {"1098", 10, 3, 3, {}, Q::NamesAndAddress, {"BOX5_1", "BOX5_2"}, N::WithSecondName, true},
        {"1099S", 10, 3, 3, {}, Q::NamesAndAddress, {"BOX3_1", "BOX3_2", "BOX3_3", "BOX3_4"}},
        {"1098E", 2, 0, 1, {}, Q::NamesAndAddress, {}, N::LastFirstRenamingOnFile, true},
        {"1095B", 10, 0, 0},
        {"1095C", 10, 0, 0},
        {"5498", 2, 0, 2},
        {"5498SA", 2, 0, 2, {}, Q::NamesAndAddress, {}, N::LastFirstRenamingOnFile},
        {"5498ESA", 2, 0, 2, {}, Q::NamesAndAddress, {}, N::LastFirstRenamingOnFile},
        {"3921", 2, 0, 1, {}, Q::NamesAndAddress, {"BOX6_1", "BOX6_2", "BOX6_3", "BOX6_4"}, N::LastFirstRenamingOnFile},
        {"W2", 10, 3, 1, {}, Q::EveryAppendedText, {}, N::LastFirstRenamingOnFile, true, R::FirstOfTin, false},
        {"W2C", 2, 0, 1, {}, Q::NamesAndAddress, {"INCORR_NAME"}, N::LastFirstKeepingOnFile, true, R::FirstOfTin,
         false},
        {"W2G", 2, 0, 2, {}, Q::EveryAppendedText, {}, N::LastFirstRenamingOnFile, true},
        {"3922", 2, 0, 1, {}, Q::EveryAppendedText, {}, N::LastFirstRenamingOnFile},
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

// The return column a form writes from its staged `field` as a source of `kind`.
QString returnColumnOf(const ImportForm& form, const QString& field,
                       std::optional<ReturnColumn::Source> kind = std::nullopt)
{
    for (const ReturnColumn& column : form.returnColumns) {
        if (kind ? column.source == *kind : column.field == field)
            return column.column;
    }
    return QString();
}

// Whether the return column copies its staged field as it stands into a column a box of
// the form's screen saves: it holds the text as that save stores it.
bool savedAsStaged(const ImportForm& form, const ReturnColumn& column)
{
    using S = ReturnColumn::Source;
    return (column.source == S::Staged || column.source == S::StagedTrimmed || column.source == S::StagedUpper)
           && ReturnForms::savesColumn(form.tableName, column.column);
}

// Every form whose stage and append are the frame's (not the health-coverage returns,
// which have steps of their own), beside its facts.
QList<QPair<const ImportForm*, const DescriptorFacts*>> frameForms()
{
    QList<QPair<const ImportForm*, const DescriptorFacts*>> forms;
    for (const ImportForm* form : ImportForms()) {
        if (!form->ownSave && factsOf(*form))
            forms.append({form, factsOf(*form)});
    }
    return forms;
}

} // namespace

class ImportDescriptorsTest : public ImportFixture {
protected:
    // Rows of payer 1 (field -> text) staged and appended as they stand, without the
    // clean-up's checks, over no returns of the form.
    void appendAsStaged(const ImportForm& form, const QList<QMap<QString, QString>>& cells)
    {
        exec(QStringLiteral("DELETE FROM ") + form.stagingTable());
        ImportRun run = runOf(form, 1);
        QList<QStringList> sheet;
        for (const QMap<QString, QString>& row : cells)
            sheet.append(sheetRow(form, row));
        StageImportRows(db, run, form, sheet);
        ASSERT_TRUE(SaveImportedTax(db, run, form));
        exec(QStringLiteral("DELETE FROM ") + form.stagingTable());
    }

    // One column of the payer's returns of the form, in the order of their recipients' TINs.
    QStringList returnsColumn(const ImportForm& form, const QString& column)
    {
        QStringList values;
        for (const QVariantList& row : rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 ORDER BY %3")
                                                .arg(column, form.returnTable(), form.recipient.tin)))
            values.append(row.value(0).toString());
        return values;
    }
};

TEST_F(ImportDescriptorsTest, EveryFormThatCanBeImportedHasItsFacts)
{
    for (const ImportForm* form : ImportForms())
        EXPECT_NE(factsOf(*form), nullptr) << form->formCode.toStdString();
    EXPECT_EQ(descriptorFacts().size(), ImportForms().size());
}

// Staged with no list to take rows out on (each form's own copy-to-staging step), a row
// that holds a control character in a name stops the step, naming the row, and nothing is
// staged holding it.
TEST_F(ImportDescriptorsTest, EachFormsStageWithoutAListOfRowsTakenOutStopsAtAControlCharacter)
{
    for (const ImportForm* form : ImportForms()) {
        if (form->ownStage)
            continue;   // the health forms' own stage, tried with their staging
        SCOPED_TRACE(form->formCode.toStdString());
        exec(QStringLiteral("DELETE FROM ") + form->stagingTable());
        ImportRun run = runOf(*form, 1);
        const QList<QStringList> sheet = {
            sheetRow(*form, {{form->staged.tin, "400-12-3456"}, {form->staged.lastName, "DOE"}}),
            sheetRow(*form, {{form->staged.tin, "400-12-3457"}, {form->staged.lastName, "DO\tE"}}),
        };
        try {
            StageImportRows(db, run, *form, sheet);
            ADD_FAILURE() << "the row with a tab was staged";
        } catch (const ImportFailure& failure) {
            EXPECT_EQ(failure.step(), "Row 2 holds a control character (U+0009)");
        }
        EXPECT_EQ(count(form->stagingTable(), form->staged.lastName + QStringLiteral(" LIKE '%' || char(9) || '%'")),
                  0);
        exec(QStringLiteral("DELETE FROM ") + form->stagingTable());
    }
}

// A sheet's cell is staged only where it fits its field: on every form, a row whose
// recipient's state or a state line's code is no state code ("ZZ", or "DENVER", longer
// than its field, which is never cut to a code), whose ZIP is no ZIP, or whose date that no check of the
// form's own judges is no date (a TIN in the 1095-B's date of birth) leaves with an error
// row that names its sheet row, the value and the field. A state code in small letters, a
// ZIP a spreadsheet wrote without its leading zero and a date as a sheet shows one fit.
// The places come from the forms' descriptors, as the fit reads them.
TEST_F(ImportDescriptorsTest, EachFormNamesASheetRowWhoseStateZipOrDateDoesNotFit)
{
    bool dateOfBirth = false;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        QStringList fields;
        for (const ImportColumn& column : form->columns)
            fields.append(column.field);
        // The 1095-B's and 1095-C's recipient state and postal code hold a foreign
        // address's too: they are judged beside each other, not as the others are.
        const bool health = form->formCode.startsWith(QLatin1String("1095"));
        ASSERT_EQ(fields.contains(form->staged.state) && fields.contains(form->staged.zip), !health);
        const ImportFieldFits fits(db, *form, fields, {}, ImportFitRoute::Sheet);
        struct Misfit {
            QString field;
            QString value;
            QString holds;
        };
        QList<Misfit> misfits;
        QMap<QString, QString> fitting{{form->staged.lastName, "DOE"}};
        for (qsizetype k = 0; k < fields.size(); ++k) {
            switch (fits.kind(k)) {
            case ImportFieldKind::State:
                // A value longer than its field is named by its width, never cut to a code.
                misfits << Misfit{fields[k], "ZZ", "a state code"}
                        << Misfit{fields[k], "DENVER",
                                  ImportHeldWidth(*form, fields[k]) < 6
                                      ? QStringLiteral("%1 characters").arg(ImportHeldWidth(*form, fields[k]))
                                      : QStringLiteral("a state code")};
                fitting.insert(fields[k], "co");
                break;
            case ImportFieldKind::Zip:
                misfits << Misfit{fields[k], "8020A", "a ZIP code"};
                fitting.insert(fields[k], "8020");
                break;
            case ImportFieldKind::Date:
                misfits << Misfit{fields[k], "400123456", "a date"};
                fitting.insert(fields[k], "1/2/1990");
                dateOfBirth = dateOfBirth || (form->formCode == QLatin1String("1095B") && fields[k] == QLatin1String("R_DOB"));
                break;
            default: break;
            }
        }
        QList<QStringList> sheet;
        for (qsizetype j = 0; j <= misfits.size(); ++j) {
            QMap<QString, QString> cells = fitting;
            cells.insert(form->staged.tin, QStringLiteral("400-12-%1").arg(3400 + j));
            if (j > 0)
                cells.insert(misfits[j - 1].field, misfits[j - 1].value);
            sheet.append(sheetRow(*form, cells));
        }
        exec("DELETE FROM TempPayeeErr");
        ImportRun run = runOf(*form, 1);
        const ImportOutcome outcome = RunImport(db, run, *form, sheet, prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        QStringList notes;
        for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1"))
            notes.append(row[0].toString());
        for (qsizetype j = 0; j < misfits.size(); ++j) {
            const QString message = QStringLiteral("Row %1: '%2' does not fit %3 (%4)")
                                        .arg(form->firstDataRow + j + 1)
                                        .arg(misfits[j].value, misfits[j].field, misfits[j].holds);
            EXPECT_EQ(notes.count(message), 1) << message.toStdString() << "\n" << notes.join('\n').toStdString();
        }
        EXPECT_EQ(notes.filter(QStringLiteral("does not fit")).size(), misfits.size()) << notes.join('\n').toStdString();
    }
    EXPECT_TRUE(dateOfBirth);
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

// On every form's workbook, as a spreadsheet saves it: a row with a recipient's name,
// address and an amount but no TIN, and a row with a TIN and an address but no name of
// its recipient at all, are each named by their sheet row, counted among the rows read
// and not imported; so is a row whose TIN cell holds a lone Tab, by the control character.
// A row of blanks is no row, and on the frame's stage nor is one whose only cell holds white
// space that is no blank (a lone Tab in an amount's cell, which no check of control
// characters reads there).
TEST_F(ImportDescriptorsTest, EachFormNamesASheetRowWithoutATinOrARecipientsName)
{
    QTemporaryDir dir;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        exec(QStringLiteral("DELETE FROM TempPayeeErr"));
        const auto [noTin, noName] = rowsWithoutRecipient(*form);
        const QString blanks(3, QLatin1Char(' '));
        const QStringList rowOfBlanks{blanks, QString(), blanks};
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        QMap<QString, QString> tabTin = noTin;
        tabTin.insert(f.tin, QStringLiteral("\t"));
        const QStringList quiet = form->amountFields + form->wholeNumberFields + form->flagFields + form->dateFields;
        ASSERT_FALSE(quiet.isEmpty());
        QList<QStringList> written{sheetRow(*form, noTin), sheetRow(*form, noName), sheetRow(*form, tabTin)};
        // On the frame's stage (the health forms stage their rows their own way).
        if (!form->ownStage)
            written.append(sheetRow(*form, {{quiet.first(), QStringLiteral("\t")}}));
        written.append(rowOfBlanks);
        const QString path = dir.filePath(form->formCode + QStringLiteral(".xlsx"));
        WriteTextWorkbook(path, form->worksheet, written, form->firstDataRow);
        const ImportSheet sheet = ReadImportSheet(*form, path, written.size());
        ASSERT_TRUE(sheet.read.ok()) << sheet.read.detail.toStdString();
        ASSERT_EQ(sheet.rows.size(), written.size());
        ImportRun run = runOf(*form, 1);
        const ImportOutcome outcome = RunImport(db, run, *form, sheet, prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        const QString row = QStringLiteral("Row ") + QString::number(form->firstDataRow);
        const QString next = QStringLiteral("Row ") + QString::number(form->firstDataRow + 1);
        const QString third = QStringLiteral("Row ") + QString::number(form->firstDataRow + 2);
        QStringList listed;
        for (const QVariantList& error : rows("SELECT NOTES, SSN, LastName, Address1 FROM TempPayeeErr ORDER BY rowid")) {
            QStringList values;
            for (const QVariant& value : error)
                values.append(value.toString());
            listed.append(values.join(QLatin1Char('|')));
        }
        EXPECT_EQ(listed, (QStringList{row + " holds no TIN and was not imported||DOE|12 MAIN ST",
                                       next + " holds no recipient name and was not imported|400-12-3456||12 MAIN ST",
                                       third + " holds a control character (U+0009) and was not imported||DOE|12 MAIN ST"}));
        EXPECT_EQ(run.original, 3);
        EXPECT_EQ(run.errors, 3);
        EXPECT_EQ(run.total, 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM ") + form->returnTable()).toLongLong(), 0);
    }
}

// A cell of an .xls the import does not read (in the rows between the headings and the
// first record, or past the form's last column) is not checked: one whose value cannot be
// read leaves the sheet read. The same cell among the cells read refuses the workbook.
TEST_F(ImportDescriptorsTest, AnUnreadableXlsCellRefusesTheSheetOnlyWhereTheImportReadsIt)
{
    QTemporaryDir dir;
    // A formula whose text result no STRING record follows.
    const auto unreadable = [](int row, int column) {
        QByteArray data;
        for (const int field : {row, column, 15})
            data += char(field & 0xFF) + QByteArray(1, char(field >> 8));
        data += QByteArray::fromHex("000000000000ffff00000000000003001e0500");
        return BiffRecord{XlsRecord::Formula, data};
    };
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const int past = form->sheetColumnsRead();
        QList<XlsCell> cells = {{0, 0, XlsCell::Text, QStringLiteral("A")}, {0, quint16(past), XlsCell::Number, {}, 1}};
        for (int record = 0; record < 3; ++record)
            cells.append({quint16(form->firstDataRow - 1 + record), 0, XlsCell::Text, QStringLiteral("R%1").arg(record + 1)});
        const auto read = [&](const QList<BiffRecord>& added) {
            BiffBook book = XlsBook({{form->worksheet, cells}});
            QList<BiffRecord>& sheet = book.sheets[0];
            for (const BiffRecord& record : added)
                sheet.insert(sheet.size() - 1, record);
            const QString path = dir.filePath(form->formCode + QStringLiteral(".xls"));
            WriteFileBytes(path, XlsCompoundFile(XlsStream(book)));
            return ReadImportSheet(*form, path, 1);
        };
        QList<BiffRecord> unread = {unreadable(form->firstDataRow - 1, past)};
        if (form->firstDataRow > 2)
            unread.append(unreadable(form->firstDataRow - 2, 0));
        // The 1099-MISC workbook's columns end at AN: AO is not read.
        if (form->formCode == QStringLiteral("1099MISC"))
            unread.append(unreadable(form->firstDataRow - 1, 40));
        const ImportSheet sheet = read(unread);
        ASSERT_TRUE(sheet.read.ok()) << sheet.read.detail.toStdString();
        ASSERT_FALSE(sheet.rows.isEmpty());
        EXPECT_EQ(sheet.rows[0].value(0), "R1");

        const ImportSheet refused = read({unreadable(form->firstDataRow - 1, 1)});
        EXPECT_EQ(refused.read.status, WorkbookStatus::Damaged);
        EXPECT_EQ(refused.read.detail, QStringLiteral("The sheet ") + form->worksheet + QStringLiteral(" holds a formula or error in row ")
                                           + QString::number(form->firstDataRow) + QStringLiteral(" whose value cannot be read."));
    }
}

// How the import screen goes through each form's sheet of 5 records as it reads it: the
// first and last counts its "Reading: " caption shows, the grid's rows (its
// lettered row and its spare last row among them), how many of them are numbered, and the
// last sheet row the grid shows, which the read holds whether it is staged or not.
TEST_F(ImportDescriptorsTest, EachFormGoesThroughItsSheetForTheGridAsTheImportScreenReadsIt)
{
    struct Reading {
        qint64 firstCount;
        qint64 lastCount;
        qint64 gridRows;
        qint64 numberedRows;
        qint64 lastShownRow;
    };
    const Reading fromRow10{1, 8, 17, 15, 17};      // rows 10 to n + 12, a grid of n + 12 rows
    const Reading health{1, 5, 14, 6, 14};          // rows 10 to n + 9, a grid of n + 9 rows
    const Reading fromRow2{-2, 5, 8, 6, 7};         // rows 1 to n + 3, a grid of n + 3 rows
    const Reading toTheSpareRow{-2, 4, 8, 6, 7};    // rows 1 to n + 2
    const Reading fromHeadings{0, 6, 8, 6, 7};      // rows 1 to n + 2, the headings counted 0
    const QMap<QString, Reading> readings = {
        {"1099DIV", fromRow10}, {"1099INT", fromRow10},  {"1099MISC", fromRow10},     {"1099B", fromRow10},
        {"1099R", fromRow10},   {"1099C", fromRow10},    {"1098", fromRow10},         {"1098T", fromRow10},
        {"1099S", fromRow10},   {"W2", fromRow10},       {"1095B", health},           {"1095C", health},
        {"1099A", fromRow2},    {"1099OID", fromRow2},   {"1099SA", fromRow2},        {"1099PATR", fromRow2},
        {"1099Q", fromRow2},    {"5498", fromRow2},      {"5498SA", fromRow2},        {"5498ESA", fromRow2},
        {"3921", fromRow2},     {"W2G", fromRow2},       {"W2C", fromRow2},           {"3922", fromRow2},
        {"1099CAP", toTheSpareRow}, {"1099G", toTheSpareRow}, {"1099LTC", toTheSpareRow}, {"1098E", fromHeadings},
    };
    EXPECT_EQ(readings.size(), ImportForms().size());
    QTemporaryDir dir;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        ASSERT_TRUE(readings.contains(form->formCode));
        const Reading& expected = readings[form->formCode];
        const SheetReadingPasses passes = ReadingPasses(form->reading, form->firstDataRow, 5);
        EXPECT_EQ(passes.firstRow - passes.countOffset, expected.firstCount);
        EXPECT_EQ(passes.lastRow - passes.countOffset, expected.lastCount);
        EXPECT_EQ(passes.dataRows + 2, expected.gridRows);
        EXPECT_EQ(passes.numberedRows, expected.numberedRows);
        EXPECT_EQ(passes.lastShownRow, expected.lastShownRow);
        const QString path = dir.filePath(form->formCode + QStringLiteral(".xlsx"));
        WriteTextWorkbook(path, form->worksheet, numberedSheet(*form, 20), 2);
        const ImportSheet sheet = ReadImportSheet(*form, path, 5);
        ASSERT_TRUE(sheet.read.ok());
        EXPECT_EQ(sheet.read.cell(expected.lastShownRow, 1),
                  QStringLiteral("R%1").arg(expected.lastShownRow - form->firstDataRow + 1));
    }
    EXPECT_EQ(ReadingPasses(kImportSheetFromRow10.reading, 10, 0).dataRows, 0);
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

// A sheet with one record and a lone cell in its last row, read for the largest count:
// the read lays out the two rows that hold something, not the million empty ones
// between them.
TEST_F(ImportDescriptorsTest, ALoneCellInTheLastRowOfASheetIsReadAsOneRow)
{
    const QByteArray rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                            "Target=\"worksheets/sheet1.xml\"/></Relationships>";
    auto workbook = [](const char* sheet) -> QByteArray {
        return QByteArray("<?xml version=\"1.0\"?><workbook xmlns:r=\"r\"><sheets><sheet name=\"") + sheet
               + "\" r:id=\"rId1\"/></sheets></workbook>";
    };
    const QByteArray cells = "<?xml version=\"1.0\"?><worksheet><sheetData>"
                             "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>FIRST</t></is></c></row>"
                             "<row r=\"1048576\"><c r=\"C1048576\" t=\"inlineStr\"><is><t>LAST</t></is></c></row>"
                             "</sheetData></worksheet>";
    QTemporaryDir dir;
    const ImportForm& form = Import1099GForm();
    ASSERT_EQ(form.firstDataRow, 2);
    const QString returns = dir.filePath(QStringLiteral("returns.xlsx"));
    WriteZip(returns, {{"xl/workbook.xml", workbook("y151099G")}, {"xl/_rels/workbook.xml.rels", rels},
                       {"xl/worksheets/sheet1.xml", cells}});
    const ImportRecordCount count = ReadImportRecordCount(QStringLiteral("1048575"), form.firstDataRow);
    ASSERT_TRUE(count.refusal.isEmpty());
    const ImportSheet sheet = ReadImportSheet(form, returns, count.records);
    ASSERT_TRUE(sheet.read.ok()) << sheet.read.detail.toStdString();
    ASSERT_EQ(sheet.rows.size(), 2);
    EXPECT_EQ(sheet.rows[0].value(0), QStringLiteral("FIRST"));
    EXPECT_EQ(sheet.rows[1].value(2), QStringLiteral("LAST"));
    EXPECT_EQ(sheet.rows[1].size(), form.columns.size());

    const QString list = dir.filePath(QStringLiteral("list.xlsx"));
    WriteZip(list, {{"xl/workbook.xml", workbook("RecipientList")}, {"xl/_rels/workbook.xml.rels", rels},
                    {"xl/worksheets/sheet1.xml", cells}});
    for (const qint64 records : {qint64(1048575), std::numeric_limits<qint64>::max()}) {
        const RecipientSheet recipients = ReadRecipientSheet(list, records);
        ASSERT_TRUE(recipients.read.ok()) << recipients.read.detail.toStdString();
        ASSERT_EQ(recipients.rows.size(), 2) << records;
        EXPECT_EQ(recipients.rows[1].value(2), QStringLiteral("LAST"));
    }
}

// A recipient with a city and a state, a foreign one with a province and a postal code,
// and one with a postal code but neither a state nor a province: each form writes the
// city lines its layouts give, the others empty.
TEST_F(ImportDescriptorsTest, EachFormWritesTheCityLinesOfItsLayouts)
{
    for (const ImportForm* form : ImportForms()) {
        const DescriptorFacts* facts = factsOf(*form);
        ASSERT_NE(facts, nullptr);
        SCOPED_TRACE(form->formCode.toStdString());
        const QString column = returnColumnOf(*form, QString(), ReturnColumn::Source::RecipientCityLine);
        if (facts->cityLineLayouts == 0) {
            EXPECT_TRUE(column.isEmpty() || form->ownSave);
            continue;
        }
        ASSERT_FALSE(column.isEmpty());
        const StagedRecipientFields& f = form->staged;
        auto recipient = [&](const char* tin, const char* city) {
            return QMap<QString, QString>{{f.tin, QString::fromLatin1(tin)}, {f.lastName, QStringLiteral("DOE")},
                                          {f.city, QString::fromLatin1(city)}};
        };
        QMap<QString, QString> domestic = recipient("400-12-3456", "DENVER");
        domestic.insert(f.state, QStringLiteral("CO"));
        domestic.insert(f.zip, QStringLiteral("80202"));
        QMap<QString, QString> province = recipient("401-12-3456", "TORONTO");
        QMap<QString, QString> postalOnly = recipient("402-12-3456", "BERLIN");
        if (!f.province.isEmpty()) {
            province.insert(f.province, QStringLiteral("ON"));
            province.insert(f.postalCode, QStringLiteral("M5V 2T6"));
            postalOnly.insert(f.postalCode, QStringLiteral("10115"));
        }
        appendAsStaged(*form, {domestic, province, postalOnly});
        const QStringList expected{QStringLiteral("DENVER, CO 80202"),
                                   facts->cityLineLayouts >= 2 ? QStringLiteral("TORONTO, ON, M5V 2T6") : QString(),
                                   facts->cityLineLayouts >= 3 ? QStringLiteral("BERLIN, 10115") : QString()};
        EXPECT_EQ(returnsColumn(*form, column), expected);
    }
}

// Of a pair of exclusive check boxes a return keeps the first when both are ticked, and
// the second when it alone is.
TEST_F(ImportDescriptorsTest, EachFormKeepsOneCheckBoxOfItsExclusivePairs)
{
    for (const ImportForm* form : ImportForms()) {
        const DescriptorFacts* facts = factsOf(*form);
        ASSERT_NE(facts, nullptr);
        if (facts->exclusivePairs.isEmpty())
            continue;
        SCOPED_TRACE(form->formCode.toStdString());
        QMap<QString, QString> both{{form->staged.tin, QStringLiteral("400-12-3456")}};
        QMap<QString, QString> second{{form->staged.tin, QStringLiteral("401-12-3456")}};
        for (const auto& [first, last] : facts->exclusivePairs) {
            // A cell showing TRUE is staged as its first letter: a tick in every form.
            both.insert(first, QStringLiteral("T"));
            both.insert(last, QStringLiteral("T"));
            second.insert(last, QStringLiteral("T"));
        }
        appendAsStaged(*form, {both, second});
        for (const auto& [first, last] : facts->exclusivePairs) {
            SCOPED_TRACE(first.toStdString());
            EXPECT_EQ(returnsColumn(*form, returnColumnOf(*form, first)), (QStringList{"X", ""}));
            EXPECT_EQ(returnsColumn(*form, returnColumnOf(*form, last)), (QStringList{"", "X"}));
        }
    }
}

// An apostrophe in every text cell that is no TIN, amount, date or check box: each return
// column made from a staged text holds it as the double quote of the stored form where
// the form stores it so, and as it was typed elsewhere; a column a box of the form's
// screen saves holds it as the screen's save stores it; an account number loses it.
TEST_F(ImportDescriptorsTest, EachFormStoresApostrophesAsItsTextsAreStored)
{
    using S = ReturnColumn::Source;
    for (const auto& [form, facts] : frameForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        // The TIN, the telephone, the state codes and the ZIP hold no text of names.
        QStringList notText{form->staged.tin, form->staged.phone, form->staged.state, form->staged.zip, form->yearField};
        notText << form->amountFields << form->wholeNumberFields << form->shareCountFields << form->flagFields
                << form->dateFields << form->slashFields << ImportStateCodeFields(*form);
        for (const auto& [first, second] : form->exclusivePairs)
            notText << first << second;
        for (const ReturnColumn& column : form->returnColumns) {
            if (column.source == S::StagedDate || column.source == S::StagedLookup
                || ImportFieldReachesAmountColumn(*form, column.field))
                notText << column.field;
        }
        QMap<QString, QString> cells{{form->staged.tin, QStringLiteral("400-12-3456")}};
        for (const ImportColumn& column : form->columns) {
            if (!notText.contains(column.field))
                cells.insert(column.field, QStringLiteral("'A").left(column.width > 0 ? column.width : 2));
        }
        appendAsStaged(*form, {cells});
        const StagedRecipientFields& f = form->staged;
        const QStringList names{f.firstName, f.lastName, f.name2, f.address1, f.address2, f.city};
        for (const ReturnColumn& column : form->returnColumns) {
            const bool fromText = column.source == S::Staged || column.source == S::StagedQuoted
                                  || column.source == S::StagedTrimmed || column.source == S::StagedUpper
                                  || column.source == S::StagedNoApostrophes;
            if (!fromText || !cells.contains(column.field) || column.field == f.tin)
                continue;
            SCOPED_TRACE(column.column.toStdString());
            QString expected = QStringLiteral("'");
            if (column.source == S::StagedNoApostrophes)
                expected = QString();
            else if (savedAsStaged(*form, column))
                expected = ReturnForms::storesQuotedColumn(form->tableName, column.column) ? QStringLiteral("\"")
                                                                                          : QStringLiteral("'");
            else if (facts->quotes != Quotes::NamesAndAddress || names.contains(column.field)
                     || facts->quotedBoxes.contains(column.field))
                expected = QStringLiteral("\"");
            const QString stored = returnsColumn(*form, column.column).value(0);
            const QString mark = stored.contains(QLatin1Char('"'))    ? QStringLiteral("\"")
                                 : stored.contains(QLatin1Char('\'')) ? QStringLiteral("'")
                                                                       : QString();
            EXPECT_EQ(mark.toStdString(), expected.toStdString()) << stored.toStdString();
        }
        // The recipient's middle name, as the form stores texts.
        if (!f.middleName.isEmpty()) {
            EXPECT_EQ(rows(QStringLiteral("SELECT MNAME FROM PERSON WHERE COMPANYID = 1 AND SSN = '400-12-3456'")),
                      (QList<QVariantList>{{facts->quotes == Quotes::NamesAndAddress ? "'" : "\""}}));
        }
        exec(QStringLiteral("DELETE FROM PERSON"));
    }
}

// A recipient with an SSN, a last name and a second name but no first name, and one on
// file under an imported SSN: each form writes the name lists its rules give.
TEST_F(ImportDescriptorsTest, EachFormWritesItsNameLists)
{
    for (const auto& [form, facts] : frameForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        exec(QStringLiteral("DELETE FROM PERSON"));
        insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 9}, {"SSN", "401-12-3456"}, {"FNAME", "OLD"}, {"MNAME", ""},
                             {"LNAME", "NAME"}, {"NAME2", ""}, {"NameList", "401-12-3456   NAME, OLD"}});
        const StagedRecipientFields& f = form->staged;
        QMap<QString, QString> noFirst{{f.tin, "400-12-3456"}, {f.lastName, "ROE"}};
        if (!f.name2.isEmpty())
            noFirst.insert(f.name2, "TRUST");
        appendAsStaged(*form, {noFirst, {{f.tin, "401-12-3456"}, {f.firstName, "ANN"}, {f.lastName, "NEW"}}});
        const bool lastFirst = facts->nameLists != NameLists::WithSecondName;
        const bool withName2 = !f.name2.isEmpty() && form->columns.end() != std::find_if(form->columns.begin(),
                                   form->columns.end(), [&](const ImportColumn& c) { return c.field == f.name2; });
        EXPECT_EQ(rows("SELECT NAMELIST FROM PERSON WHERE SSN = '400-12-3456'"),
                  (QList<QVariantList>{{lastFirst   ? "400-12-3456   ROE,"
                                        : withName2 ? "400-12-3456   ROE TRUST"
                                                    : "400-12-3456   ROE"}}));
        EXPECT_EQ(rows("SELECT NAMELIST FROM PERSON WHERE PersID = 9"),
                  (QList<QVariantList>{{facts->nameLists == NameLists::LastFirstRenamingOnFile ? "401-12-3456   NEW, ANN"
                                                                                                : "401-12-3456   NAME, OLD"}}));
    }
}

// A recipient of the payer on file whose TIN is "APPLIED FOR" keeps the TIN kind it has,
// whichever form is imported; one whose TIN is an EIN's length is put in the EIN kind,
// but by the W-2 and the W-2C, which leave the kinds of the recipients on file alone.
TEST_F(ImportDescriptorsTest, EachFormLeavesTheKindOfAnAppliedForRecipientOnFile)
{
    for (const auto& [form, facts] : frameForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        exec(QStringLiteral("DELETE FROM PERSON"));
        insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 7}, {"SSN", "APPLIED FOR"}, {"LNAME", "SSN KIND"}, {"CHKSSN", -1}});
        insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 8}, {"SSN", "APPLIED FOR"}, {"LNAME", "EIN KIND"}, {"CHKSSN", 0}});
        insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 9}, {"SSN", "12-3456789"}, {"LNAME", "FIRM"}, {"CHKSSN", -1}});
        appendAsStaged(*form, {{{form->staged.tin, "400-12-3456"}, {form->staged.lastName, "NEW"}}});
        EXPECT_EQ(rows("SELECT PersID, CHKSSN FROM PERSON WHERE PersID IN (7, 8, 9) ORDER BY PersID"),
                  (QList<QVariantList>{{7, -1}, {8, 0}, {9, facts->setsTinKindsOnFile ? 0 : -1}}));
    }
}

// A recipient on file that the import does not write keeps its second address line as
// typed, or has it trimmed, as its form's rules give.
TEST_F(ImportDescriptorsTest, EachFormTrimsTheSecondAddressLinesItsRulesTrim)
{
    for (const auto& [form, facts] : frameForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        exec(QStringLiteral("DELETE FROM PERSON"));
        insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 9}, {"SSN", "409-12-3456"}, {"FNAME", "ON"}, {"MNAME", ""},
                             {"LNAME", "FILE"}, {"NAME2", ""}, {"ADDRESS2", "  APT 4  "}, {"NameList", "409-12-3456   FILE, ON"}});
        appendAsStaged(*form, {{{form->staged.tin, "400-12-3456"}, {form->staged.lastName, "NEW"}}});
        EXPECT_EQ(rows("SELECT ADDRESS2 FROM PERSON WHERE PersID = 9"),
                  (QList<QVariantList>{{facts->trimsAddress2OnFile ? "APT 4" : "  APT 4  "}}));
    }
}

// The progress captions each form's Parts name, and the statement a failed import names
// after its return table.
TEST_F(ImportDescriptorsTest, EachFormShowsItsOwnCaptionsAndNamesItsStatements)
{
    const struct {
        const char* formCode;
        QStringList captions;
    } cases[] = {
        {"W2", {"Copying W-2 Tax...", "Clean up W-2 Tax...", "Format W-2 Tax...", "Check SSN errors...", " Number of Records: 1"}},
        {"W2C", {"Copying W2C tax...", "Check SSN errors...", " Number of Records: 1"}},
        {"1098", {"Copying 1098 tax...", "Check TIN errors...", " Number of Record: 1"}},
        {"1098E", {" Number of Record: 1"}},
        {"1098T", {" Number of Record: 1"}},
        {"1099SA", {"Copying 1099SA tax...", "Clean up 1099SA tax...", " Number of Record: 1"}},
        {"1099DIV", {"Copying 1099DIV tax...", "Clean up 1099DIV tax...", "Check TIN format . . .", " Number of Records: 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formCode);
        const ImportForm& form = *FindImportForm(QString::fromLatin1(c.formCode));
        QStringList shown;
        ImportRun run = runOf(form, 1);
        run.status = [&](const QString& caption) { shown.append(caption); };
        // A row whose checks it meets or not: the steps show their captions either way.
        StageImportRows(db, run, form, {sheetRow(form, {{form.staged.tin, "400-12-3456"}, {form.staged.lastName, "DOE"}})});
        ASSERT_TRUE(SaveImportedTax(db, run, form));
        exec(QStringLiteral("DELETE FROM ") + form.stagingTable());
        run.stagedInStoredForms = false;
        insertRow(form.stagingTable(), {{"COMPFEDID", 1}, {form.staged.tin, "x"}});
        CleanUpImport(db, run, form, prefixes);
        exec(QStringLiteral("DELETE FROM ") + form.stagingTable());
        for (const QString& caption : c.captions)
            EXPECT_TRUE(shown.contains(caption)) << caption.toStdString() << " in " << shown.join('|').toStdString();
    }
    const ImportForm& sa = *FindImportForm(QStringLiteral("1099SA"));
    exec("CREATE TRIGGER refuse BEFORE INSERT ON [1099MSA] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ImportRun run = runOf(sa, 1);
    const ImportOutcome outcome = RunImport(db, run, sa, {sheetRow(sa, {{"TIN", "400-12-3456"}, {"LASTNAME", "DOE"}})}, prefixes);
    EXPECT_EQ(outcome.result, ImportResult::Failed);
    EXPECT_EQ(outcome.failedStep, "Recording 1099MSA record");
}

namespace {

// The captions each form's clean-up shows, in the order it shows them, for two rows
// of one recipient (TIN 400-12-3456, telephone 303-555-1234) and "All SSN" chosen: the
// step captions and, after a row caption's text, the value of each row it passes.
const QList<QPair<const char*, QStringList>>& cleanUpCaptions()
{
    static const QString phone = QStringLiteral("Check Phone Format: (303) 555-1234");
    static const QString tinFormat = QStringLiteral("Check TIN format . . .");
    static const QString tinRow = QStringLiteral("Check TIN format: 400-12-3456");
    static const QString ssnRow = QStringLiteral("Check SSN Format: 400-12-3456");
    static const QString tinErrors = QStringLiteral("Check TIN errors...");
    static const QString duplicates = QStringLiteral("Check duplicate . . .");
    static const QString recorded = QStringLiteral("Record duplicates: 400-12-3456");
    static const QString deleted = QStringLiteral("Check duplicate: 400-12-3456");
    static const QString names = QStringLiteral("Check TIN and Name errors...");
    static const QString dates = QStringLiteral("Check Date errors...");
    auto opening = [](const char* code) {
        const QString c = QString::fromLatin1(code);
        return QStringList{"Copying " + c + " tax...", "Clean up " + c + " tax...", "Format " + c + " tax..."};
    };
    auto frame = [&](const char* code) { return opening(code) << phone << tinFormat << tinRow << tinErrors; };
    auto allSsnFrame = [&](const char* code) { return opening(code) << ssnRow << phone << tinFormat << tinRow << tinErrors; };
    auto dupFrame = [&](const char* code, bool allSsn) {
        QStringList captions = opening(code);
        if (allSsn)
            captions << ssnRow;
        return captions << phone << tinFormat << tinRow << duplicates << recorded << tinErrors << names << dates;
    };
    static const QList<QPair<const char*, QStringList>> captions = {
        {"1099DIV", frame("1099DIV")},
        {"1099INT", frame("1099INT")},
        {"1099MISC", frame("1099MISC")},
        {"1099C", allSsnFrame("1099C") << dates << "Check Amount errors..."},
        {"1099CAP", dupFrame("1099CAP", false)},
        {"1099G", frame("1099G") << "Check Year errors..."},
        {"1099LTC", frame("1099LTC") << "Check Insured SSN errors..." << dates},
        {"1099B", frame("1099B")},
        {"1099R", allSsnFrame("1099R")},
        {"1099A", frame("1099A") << dates},
        {"1099OID", frame("1099OID")},
        {"1099SA", frame("1099SA")},
        {"1099PATR", frame("1099PATR")},
        {"1099Q", frame("1099Q")},
        {"1098T", opening("1098T") << ssnRow << phone << tinErrors << duplicates << deleted},
        // Rows without an amount: the amounts take the TIN out.
        {"1098", allSsnFrame("1098") << "Check Amount errors..." << deleted << "Check Amount errors..."},
        {"1099S", QStringList{"Copying 1099-S tax...", "Clean up 1099S tax...", "Format 1099S tax...", ssnRow, phone, tinFormat,
                              tinRow, tinErrors}},
        {"1098E", opening("1098E") << phone << "Check SSN format . . ." << ssnRow << duplicates << recorded << tinErrors << names},
        {"1095B", {"Copying 1095-B tax...", "Clean up 1095-B tax...", tinFormat, tinRow, "Format 1095-B tax...", tinErrors,
                   "Checking Covered Individuals Line 23 ...", "Checking Covered Individuals Line 28 ...",
                   "Check Box 8 Code errors..."}},
        {"1095C", {"Copying 1095-C tax...", "Clean up 1095-C tax...", tinFormat, tinRow, "Format 1095-C tax...",
                   "Checking Covered Individuals Line 17 ...", "Checking Covered Individuals Line 22 ...", tinErrors}},
        {"5498", frame("5498")},
        {"5498SA", opening("5498SA") << phone << tinFormat << tinRow << duplicates << deleted << tinErrors << names},
        {"5498ESA", opening("5498ESA") << phone << tinFormat << tinRow << duplicates << deleted << tinErrors << names},
        {"3921", dupFrame("3921", true)},
        {"W2", {"Copying W-2 Tax...", "Clean up W-2 Tax...", "Format W-2 Tax...", "Check SSN format . . .", ssnRow,
                "Check SSN errors...", "Check SSN and Name errors..."}},
        {"W2C", opening("W2C") << "Check SSN format . . ." << "Check SSN format: 400-12-3456" << duplicates << recorded
                               << "Check SSN errors..." << "Check SSN and Name errors..."},
        {"W2G", opening("W2G") << phone << "Check SSN format . . ." << "Check SSN format: 400-12-3456" << duplicates
                               << recorded << tinErrors << names << dates},
        {"3922", dupFrame("3922", true)},
    };
    return captions;
}

// Whether `expected` stands in `shown` in its order, other captions between.
bool shownInOrder(const QStringList& shown, const QStringList& expected)
{
    qsizetype at = 0;
    for (const QString& caption : expected) {
        at = shown.indexOf(caption, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace

TEST_F(ImportDescriptorsTest, EachFormShowsItsCleanUpCaptionsInOrder)
{
    EXPECT_EQ(cleanUpCaptions().size(), ImportForms().size());
    for (const auto& [formCode, expected] : cleanUpCaptions()) {
        SCOPED_TRACE(formCode);
        const ImportForm* form = FindImportForm(QString::fromLatin1(formCode));
        ASSERT_NE(form, nullptr);
        // The health-coverage returns name their recipient by columns of their own.
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        QMap<QString, QString> cells{{f.tin, "400-12-3456"}, {f.firstName, "ANN"}, {f.lastName, "DOE"}};
        if (!form->staged.phone.isEmpty())
            cells.insert(form->staged.phone, "303-555-1234");
        ImportRun run = runOf(*form, 1);
        run.allSsn = true;
        QStringList shown;
        run.status = [&](const QString& caption) { shown.append(caption); };
        const ImportOutcome outcome = RunImport(db, run, *form, {sheetRow(*form, cells), sheetRow(*form, cells)}, prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        EXPECT_TRUE(shownInOrder(shown, expected)) << shown.join('|').toStdString();
    }
}

// The TINs the 1098's amounts take out pass by as their rows go, whatever takes them out:
// no amount in boxes 1 to 3, a box 1 too large, a row without a TIN yet among them; a TIN
// the TIN rules took out before, or one that passes, is not shown.
TEST_F(ImportDescriptorsTest, The1098ShowsEveryTinItsAmountsTakeOut)
{
    const ImportForm& form = *FindImportForm(QStringLiteral("1098"));
    const auto row = [&form](const char* tin, const char* box1) {
        return sheetRow(form, {{"TIN", tin}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "DOE"}, {"BOX1", box1}});
    };
    const struct {
        const char* what;
        QList<QStringList> rows;
        QStringList shown;
    } cases[] = {
        {"no amount and a box 1 too large",
         {row("400-12-3451", ""), row("400-12-3452", "123456789012"), row("400-12-3452", "5")},
         {"Check duplicate: 400-12-3451", "Check duplicate: 400-12-3452"}},
        {"a box 1 too large and a row without a TIN yet",
         {row("400-12-3451", "123456789012"), row("APPLIED FOR", "")},
         {"Check duplicate: 400-12-3451", "Check duplicate: APPLIED FOR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QStringList> rows = c.rows;
        rows << row("666-12-3456", "") << row("400-12-3459", "10");
        ImportRun run = runOf(form, 1);
        QStringList shown;
        run.status = [&](const QString& caption) {
            if (caption.startsWith(QLatin1String("Check duplicate: ")))
                shown.append(caption);
        };
        const ImportOutcome outcome = RunImport(db, run, form, rows, prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(count("1098", "COMPFEDID = 1"), 1);
    }
}

// A new recipient that repeats another by TIN and name list goes again: of the people
// ANN DOE, BOB Q DOE and one whose first name is "BOB Q" without a middle name (another
// person whose name list reads as BOB's; where the form has no middle name, one whose
// last name is "DOE, BOB" without a first name), the rule of the first of each TIN keeps
// all three, the rule of the one before takes the third.
TEST_F(ImportDescriptorsTest, EachFormTakesOutTheRepeatsItsRuleFinds)
{
    for (const auto& [form, facts] : frameForms()) {
        if (form->recipientByTin)
            continue;
        SCOPED_TRACE(form->formCode.toStdString());
        EXPECT_EQ(form->repeatRule, facts->repeats);
        exec("DELETE FROM PERSON");
        const StagedRecipientFields& f = form->staged;
        auto row = [&](const char* first, const char* middle, const char* last) {
            QMap<QString, QString> cells{{f.tin, "400-12-3456"}, {f.firstName, QString::fromLatin1(first)},
                                         {f.lastName, QString::fromLatin1(last)}, {f.city, "DENVER"}};
            if (!f.middleName.isEmpty())
                cells.insert(f.middleName, QString::fromLatin1(middle));
            return cells;
        };
        if (f.middleName.isEmpty())
            appendAsStaged(*form, {row("ANN", "", "DOE"), row("BOB", "", "DOE"), row("", "", "DOE, BOB")});
        else
            appendAsStaged(*form, {row("ANN", "", "DOE"), row("BOB", "Q", "DOE"), row("BOB Q", "", "DOE")});
        const qint64 expected = facts->repeats == ImportRepeatRule::PreviousRecipient ? 2 : 3;
        EXPECT_EQ(count("PERSON", "COMPANYID = 1"), expected);
        // Each return finds a recipient that stayed.
        EXPECT_EQ(count(form->tableName, "COMPFEDID = 1 AND PERSID IN (SELECT PersID FROM PERSON WHERE COMPANYID = 1)"), 3);
    }
}
