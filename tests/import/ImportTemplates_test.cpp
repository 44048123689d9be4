#include "ImportStoredTexts.h"
#include "TextKind.h"
#include "FakeFileChooser.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFormTypes.h"
#include "ImportTemplates.h"
#include "TextImport.h"
#include "WorkbookRead.h"
#include "frmDataImportPrep.h"

#include "AppPath.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <xlsxwriter.h>

#include <sys/stat.h>

namespace {

// The user's copy of a template filled in: the template's sheets and cells as a
// spreadsheet program keeps them (read back with the program's own reader), and the
// returns typed into the data sheet's first rows below what the template holds.
// Returns the sheet row the first return went to.
int fillIn(const QString& templateCopy, const ImportTemplate& layout, const QList<QStringList>& returns,
           const QString& filled)
{
    const SheetRead data = ReadWorkbookSheet(templateCopy, layout.worksheet);
    const SheetRead notes = ReadWorkbookSheet(templateCopy, ImportTemplateNotesSheet());
    EXPECT_TRUE(data.ok() && notes.ok()) << layout.fileName.toStdString();
    lxw_workbook* workbook = workbook_new(QFile::encodeName(filled).constData());
    const auto copyCells = [](lxw_worksheet* sheet, const QList<QStringList>& rows, int firstRow) {
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                if (!rows[r][c].isEmpty())
                    worksheet_write_string(sheet, lxw_row_t(firstRow - 1 + r), lxw_col_t(c),
                                           rows[r][c].toUtf8().constData(), nullptr);
            }
        }
    };
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, layout.worksheet.toUtf8().constData());
    copyCells(sheet, data.rows, 1);
    const int firstReturnRow = int(data.rows.size()) + 1;
    copyCells(sheet, returns, firstReturnRow);
    copyCells(workbook_add_worksheet(workbook, ImportTemplateNotesSheet().toUtf8().constData()), notes.rows, 1);
    EXPECT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    return firstReturnRow;
}

bool isTin(const ImportForm* form, const QString& field)
{
    return field == (form ? form->staged.tin : QStringLiteral("TIN")) || field == QLatin1String("EE_SSN")
        || field == QLatin1String("R_SSN");
}

// What a user types for one column of return k: a recipient with its own SSN, name and
// address, every amount 125.00, and the few boxes a form type insists on.
QString typed(const ImportForm* form, const QString& field, int k, bool amount)
{
    const StagedRecipientFields names = form ? form->staged : StagedRecipientFields();
    const QHash<QString, QString> fixed{
        {QStringLiteral("STATE"), QStringLiteral("IL")},        {QStringLiteral("R_STATE"), QStringLiteral("IL")},
        {QStringLiteral("ZIP"), QStringLiteral("62701")},       {QStringLiteral("R_POSTALCODE"), QStringLiteral("62701")},
        {QStringLiteral("CITY"), QStringLiteral("SPRINGFIELD")}, {QStringLiteral("R_CITY"), QStringLiteral("SPRINGFIELD")},
        {QStringLiteral("ADDR_LN1"), QStringLiteral("1 MAIN ST")}, {QStringLiteral("ADDRESS1"), QStringLiteral("1 MAIN ST")},
        {QStringLiteral("R_ADDR"), QStringLiteral("1 MAIN ST")},
        {QStringLiteral("FIRSTNAME"), QStringLiteral("ANN")},   {QStringLiteral("R_FNAME"), QStringLiteral("ANN")},
        // 1095-C: an offer for all twelve months; 1095-B: its coverage origin.
        {QStringLiteral("CODE_14_ALL"), QStringLiteral("1A")},  {QStringLiteral("CODE_16_ALL"), QStringLiteral("2C")},
        {QStringLiteral("POLICY_ORIGIN"), QStringLiteral("B")},
    };
    // The boxes a form's own checks want otherwise than the rest.
    static const QHash<QString, QHash<QString, QString>> own{
        {QStringLiteral("W2"), {{QStringLiteral("BOX7"), QString()}}},      // box 5 covers boxes 3 and 7
        {QStringLiteral("1098T"), {{QStringLiteral("BOX2"), QString()}}},   // box 1 or box 2, not both
        // Box 1 of these is a date.
        {QStringLiteral("1099A"), {{QStringLiteral("BOX1"), QStringLiteral("01/15/2015")}}},
        {QStringLiteral("1099CAP"), {{QStringLiteral("BOX1"), QStringLiteral("01/15/2015")}}},
        {QStringLiteral("3921"), {{QStringLiteral("BOX1"), QStringLiteral("03/02/2014")},
                                  {QStringLiteral("BOX2"), QStringLiteral("01/15/2015")}}},
        {QStringLiteral("3922"), {{QStringLiteral("BOX1"), QStringLiteral("03/02/2014")},
                                  {QStringLiteral("BOX2"), QStringLiteral("01/15/2015")}}},
        {QStringLiteral("W2G"), {{QStringLiteral("BOX2"), QStringLiteral("01/15/2015")}}},
        // The insured's SSN and the day the chronically ill were certified.
        {QStringLiteral("1099LTC"), {{QStringLiteral("INSURED_NUM"), QStringLiteral("500-12-3456")},
                                     {QStringLiteral("DATE_CERTIFIED"), QStringLiteral("01/15/2015")}}},
        {QStringLiteral("1099R"), {{QStringLiteral("BOX7_DIST_CODE"), QStringLiteral("7")}}},   // a normal distribution
        // Boxes 2b to 2d are parts of box 2a.
        {QStringLiteral("1099DIV"), {{QStringLiteral("BOX2B"), QString()}, {QStringLiteral("BOX2C"), QString()},
                                     {QStringLiteral("BOX2D"), QString()}}},
        {QStringLiteral("1099C"), {{QStringLiteral("BOX1"), QStringLiteral("01/15/2015")}}},
        {QStringLiteral("1099S"), {{QStringLiteral("BOX1"), QStringLiteral("01/15/2015")}}},
        // Acquired before it was sold.
        {QStringLiteral("1099B"), {{QStringLiteral("BOX1B"), QStringLiteral("03/02/2014")},
                                   {QStringLiteral("BOX1C"), QStringLiteral("01/15/2015")},
                                   // no regulated futures contract beside a sale
                                   {QStringLiteral("BOX8"), QString()}, {QStringLiteral("BOX9"), QString()},
                                   {QStringLiteral("BOX10"), QString()}, {QStringLiteral("BOX11"), QString()}}},
    };
    if (form && own.value(form->formCode).contains(field))
        return own.value(form->formCode).value(field);
    if (isTin(form, field))
        return QStringLiteral("40%1-12-345%1").arg(k);
    if (field == names.lastName || field == QLatin1String("R_LNAME"))
        return QStringLiteral("LEE") + QChar(QLatin1Char('A' + k));
    if (field == names.accountNo)
        return QStringLiteral("ACCT%1").arg(k);
    if (fixed.contains(field))
        return fixed.value(field);
    return amount ? QStringLiteral("125.00") : QString();
}

} // namespace

class ImportTemplateRoundTrip : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        ASSERT_TRUE(WriteImportTemplates(ImportTemplateFolder(AppPathSlash())));
        screen = std::make_unique<frmDataImportPrep>(db, prompter, files);
        screen->Form_Load();
    }

    void choose(const QString& payer, const QString& caption)
    {
        screen->cboCompany->setEditText(payer);
        screen->cboCompany_Click();
        screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findText(caption));
    }

    FakeFileChooser files;
    std::unique_ptr<frmDataImportPrep> screen;
};

// Tried as a user would: Get Template, five returns typed under what the template
// holds, Import. Every form type's import takes all five, each as typed.
TEST_F(ImportTemplateRoundTrip, EveryTemplateFilledInUnderItsHeadingsImportsEveryReturn)
{
    const QString folder = path + QStringLiteral(".dir/");
    QDir().mkpath(folder);
    constexpr int kReturns = 5;
    for (const ImportFormType& type : ImportFormTypes()) {
        SCOPED_TRACE(type.caption.toStdString());
        const bool recipients = type.tableName.isEmpty();
        const ImportTemplate layout = ImportTemplateFor(type);
        ASSERT_FALSE(layout.isEmpty());
        const ImportForm* form = recipients ? nullptr : FindImportForm(type.formCode);
        // The recipient list replaces the payer's recipients: it goes to the other payer.
        choose(recipients ? QStringLiteral("Other") : QStringLiteral("Acme"), type.caption);
        const qint64 payer = recipients ? 2 : 1;

        const QString copy = folder + type.caption + QStringLiteral(".xlsx");
        files.answers.enqueue(copy);
        screen->cmdTemplate->click();
        ASSERT_TRUE(QFile::exists(copy));
        EXPECT_EQ(files.asked.last().request.title, QStringLiteral("Create ") + type.caption + " Spreadsheet");

        QList<QStringList> returns;
        for (int k = 0; k < kReturns; ++k) {
            QStringList row;
            for (int c = 0; c < layout.columns.size(); ++c)
                row.append(typed(form, layout.columns[c].heading, k,
                                 form && (form->columns[c].commasOut || form->amountFields.contains(layout.columns[c].heading))));
            returns.append(row);
        }
        const QString filled = folder + type.caption + QStringLiteral(" filled.xlsx");
        EXPECT_EQ(fillIn(copy, layout, returns, filled), layout.firstDataRow);

        screen->txtExcelRecord->clear();
        QTest::keyClicks(screen->txtExcelRecord, QString::number(kReturns));
        if (type.formCode == QLatin1String("W2C"))
            screen->txtYear->setText(QStringLiteral("2014"));
        const qsizetype messages = prompter.shown.size();
        prompter.answers.enqueue(MsgResult::Yes);   // Overwrite
        files.answers.enqueue(filled);
        screen->cmdImport->click();
        if (prompter.shown.size() != messages + 1) {
            ADD_FAILURE() << prompter.shown.last().text.toStdString() << " "
                          << rows("SELECT NOTES FROM TempPayeeErr").value(0).value(0).toString().toStdString();
            exec("DELETE FROM TempPayeeErr");
            continue;
        }

        const int tinColumn = int(std::find_if(layout.columns.begin(), layout.columns.end(),
                                               [&](const ImportTemplateColumn& c) { return isTin(form, c.heading); })
                                  - layout.columns.begin());
        QStringList tins;
        for (const QStringList& row : returns)
            tins.append(row.at(tinColumn));
        QStringList onFile;
        for (const QVariantList& row :
             this->rows("SELECT DISTINCT SSN FROM PERSON WHERE COMPANYID = ? ORDER BY SSN", {payer}))
            onFile.append(row.value(0).toString());
        EXPECT_EQ(onFile, tins);
        if (recipients)
            continue;
        const QString table = QLatin1Char('[') + type.tableName + QLatin1Char(']');
        EXPECT_EQ(count(type.tableName, "COMPFEDID = 1"), kReturns);
        EXPECT_EQ(screen->SSPanel->text(), QLatin1Char(' ') + type.caption
                      + QStringLiteral(" tax file is imported.\n Original: %1   //   Errors: 0   //   Imported: %1")
                            .arg(kReturns));
        // Each return column the import fills from a sheet cell as it stands holds what
        // the user typed in that cell; a line the form's screen keeps with one trailing
        // blank holds it with that blank.
        for (const ReturnColumn& column : form->returnColumns) {
            using S = ReturnColumn::Source;
            if (column.source != S::Staged && column.source != S::StagedTrimmed && column.source != S::StagedQuoted
                && column.source != S::StagedUpper)
                continue;
            const auto at = std::find_if(layout.columns.begin(), layout.columns.end(),
                                         [&](const ImportTemplateColumn& c) { return c.heading == column.field; });
            if (at == layout.columns.end())
                continue;
            const int c = int(at - layout.columns.begin());
            const bool oneBlank = ImportColumnKeepsOneTrailingBlank(*form, column.column);
            QStringList typedCells;
            for (const QStringList& row : returns)
                typedCells.append(oneBlank ? TextKind::withOneTrailingBlank(row.at(c)) : row.at(c));
            typedCells.sort();
            QStringList stored;
            for (const QVariantList& row :
                 this->rows(QStringLiteral("SELECT [%1] FROM %2 WHERE COMPFEDID = 1").arg(column.column, table)))
                stored.append(row.value(0).toString());
            stored.sort();
            EXPECT_EQ(stored, typedCells) << column.column.toStdString();
        }
    }
}

// Get Template's sheet filled in with twenty returns and saved as text, as programs save
// a sheet: every row to the used range (quoted where needed, read with the quote as the
// qualifier and without one), in chunks of 16 rows each without its empty trailing
// columns, and as tab-separated text. The template's notes and its second headings row
// are the program's own text, left out as the names' row is: every return comes in and
// the error list holds no row.
TEST_F(ImportTemplateRoundTrip, EveryTemplateFilledInAndSavedAsTextImportsEveryReturnWithNoErrorRow)
{
    constexpr int kReturns = 20;
    const struct {
        const char* what;
        SavedRows shape;
        const char* delimiter;
        const char* qualifier;
    } saves[] = {
        {"every row to the used range", SavedRows::UsedRange, ",", "\""},
        {"every row to the used range, read without a qualifier", SavedRows::UsedRange, ",", "{none}"},
        {"chunks of 16 rows", SavedRows::ChunksOf16, ",", "\""},
        {"tab-separated", SavedRows::UsedRange, "\t", "\""},
    };
    int forms = 0;
    for (const ImportFormType& type : ImportFormTypes()) {
        const ImportForm* form = type.tableName.isEmpty() ? nullptr : FindImportForm(type.formCode);
        if (!form)
            continue;
        SCOPED_TRACE(type.caption.toStdString());
        const ImportTemplate layout = ImportTemplateFor(type);
        const SheetRead sheet = ReadWorkbookSheet(ImportTemplateFolder(AppPathSlash()) + layout.fileName, layout.worksheet);
        ASSERT_TRUE(sheet.ok());
        ASSERT_EQ(sheet.rows.size(), layout.firstDataRow - 1);
        QList<QStringList> rows = sheet.rows;
        for (int k = 0; k < kReturns; ++k) {
            QStringList row;
            for (int c = 0; c < layout.columns.size(); ++c)
                row.append(typed(form, layout.columns[c].heading, k % 10,
                                 form->columns[c].commasOut || form->amountFields.contains(layout.columns[c].heading)));
            row[std::find_if(layout.columns.begin(), layout.columns.end(),
                             [&](const ImportTemplateColumn& c) { return isTin(form, c.heading); })
                - layout.columns.begin()] = QStringLiteral("400-12-%1").arg(3400 + k);
            rows.append(row);
        }
        for (const auto& save : saves) {
            SCOPED_TRACE(save.what);
            exec("DELETE FROM TempPayeeErr");
            exec(QStringLiteral("DELETE FROM ") + form->returnTable());
            const QString delimiter = QString::fromLatin1(save.delimiter);
            TextImportOptions options{delimiter, QString::fromLatin1(save.qualifier), true};
            SetTextImportLayout(options, *form);
            ImportRun run = runOf(*form, 1);
            const ImportOutcome outcome = RunTextImport(
                db, run, *form, ReadTextImportFileRecords(savedText(rows, save.shape, delimiter, true), options), prefixes);
            ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
            QStringList notes;
            for (const QVariantList& row : this->rows("SELECT NOTES FROM TempPayeeErr ORDER BY rowid"))
                notes.append(row.value(0).toString());
            EXPECT_EQ(notes, QStringList{});
            EXPECT_EQ(run.original, kReturns);
            EXPECT_EQ(run.errors, 0);
            EXPECT_EQ(count(type.tableName, "COMPFEDID = 1"), kReturns);
        }
        ++forms;
    }
    EXPECT_EQ(forms, ImportForms().size());
}

TEST(ImportTemplate, HoldsTheHeadingsAndTheUnreadRowsItsImportExpects)
{
    QTemporaryDir dir;
    struct Case {
        const char* caption;
        const char* file;
        const char* sheet;
        int firstDataRow;
        int columns;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"Recipients List", "RecipientList.xlt", "RecipientList", 2, 16, "EE_SSN", "IDNUMBER"},
        {"1099-MISC", "1099MISC.xlt", "y151099MISC", 10, 40, "FIRSTNAME", "BOX18_2"},
        {"1099-SA", "1099sa.xlt", "y151099SA", 2, 23, "FIRSTNAME", nullptr},
        {"5498-SA", "5498sa.xlt", "y155498SA", 2, 23, "FIRSTNAME", nullptr},
        {"W-2C", "W2C.xlt", "y15W2C", 2, 89, nullptr, nullptr},
        {"1095-C", "1095C.xlt", "y151095C", 10, -1, nullptr, nullptr},
    };
    ASSERT_TRUE(WriteImportTemplates(dir.path()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), ImportFormTypes().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const ImportTemplate layout = ImportTemplateFor(*FindImportFormType(QString::fromLatin1(c.caption)));
        EXPECT_EQ(layout.fileName, c.file);
        const QString file = dir.filePath(layout.fileName);
        EXPECT_EQ(DetectWorkbookFormat(file), WorkbookFormat::Xlsx);
        const SheetRead read = ReadWorkbookSheet(file, QString::fromLatin1(c.sheet));
        ASSERT_TRUE(read.ok()) << read.detail.toStdString();
        // The import reads from the first row the template leaves free.
        EXPECT_EQ(read.rows.size(), c.firstDataRow - 1);
        EXPECT_EQ(layout.firstDataRow, c.firstDataRow);
        if (c.columns > 0) {
            EXPECT_EQ(read.rows[0].size(), c.columns);
        }
        if (c.first) {
            EXPECT_EQ(read.rows[0].first(), c.first);
        }
        if (c.last) {
            EXPECT_EQ(read.rows[0].last(), c.last);
        }
        EXPECT_FALSE(read.rows[0].contains("COMPFEDID"));
        if (c.firstDataRow == 10) {
            EXPECT_EQ(read.rows[8], read.rows[0]) << "row 9 repeats the headings above the first return";
            EXPECT_TRUE(read.cell(2, 1).startsWith("Rows 2 to 9 are never read."));
        }
        const SheetRead notes = ReadWorkbookSheet(file, ImportTemplateNotesSheet());
        ASSERT_TRUE(notes.ok());
        EXPECT_EQ(notes.rows.size(), read.rows[0].size() + 1);
        EXPECT_EQ(notes.cell(2, 2), read.cell(1, 1));
    }
    // 1099-DIV's notes say what each column takes.
    const SheetRead div = ReadWorkbookSheet(dir.filePath("1099DIV.xlt"), ImportTemplateNotesSheet());
    EXPECT_EQ(div.rows[6], (QStringList{"F", "TIN", "TIN: 123-45-6789 (SSN) or 12-3456789 (EIN), or APPLIED FOR", "20"}));
    EXPECT_EQ(div.rows[17], (QStringList{"Q", "FATCA", "T when the box applies", "1"}));
    // An amount is held to its return column's width, a state code to its two letters.
    EXPECT_EQ(div.rows[19], (QStringList{"S", "BOX1A", "amount, such as 1,234.50", "20"}));
    EXPECT_EQ(div.rows[34], (QStringList{"AH", "BOX12_1", "text", "2"}));
    EXPECT_FALSE(WriteImportTemplate(ImportTemplateFor(*FindImportFormType("1099-DIV")), dir.filePath("no/such/x.xlt")));
}

// A column is described by what its import does with it: only the columns shaped as
// amounts are amounts; identifiers that merely lose their commas are kept as typed.
TEST(ImportTemplate, DescribesEachColumnByWhatItsImportDoesWithIt)
{
    const QString asTyped = QStringLiteral("text, kept as typed without its commas");
    const QString amount = QStringLiteral("amount, such as 1,234.50");
    const QString date = QStringLiteral("date, such as 01/31/2015");
    const struct {
        const char* caption;
        const char* heading;
        QString entry;
    } cases[] = {
        {"1099-MISC", "STATE_ID1", asTyped},  // the payer's state number
        {"1099-MISC", "STATE_ID2", asTyped},
        {"1099-MISC", "BOX16_1", amount},     // state tax withheld
        {"1099-INT", "BOX14", asTyped},       // CUSIP number
        {"1099-INT", "BOX16_1", asTyped},     // state identification number
        {"1099-B", "BOX15_1", asTyped},
        {"1099-R", "BOX16_1", asTyped},       // name of locality
        {"W-2G", "PHONE", asTyped},
        {"W-2G", "BOX1", amount},
        {"1099-CAP", "BOX3", QStringLiteral("whole number, such as 1500")},   // number of shares
        {"5498", "BOX12A", date},             // RMD date, stored as a date
        {"1099-B", "BOX1B", date},
        {"W-2", "STATE_ID1", QStringLiteral("text")},
    };
    for (const auto& c : cases) {
        const ImportTemplate layout = ImportTemplateFor(*FindImportFormType(QString::fromLatin1(c.caption)));
        const auto column = std::find_if(layout.columns.begin(), layout.columns.end(),
                                         [&](const ImportTemplateColumn& t) { return t.heading == c.heading; });
        ASSERT_NE(column, layout.columns.end()) << c.caption << " " << c.heading;
        EXPECT_EQ(column->entry, c.entry) << c.caption << " " << c.heading;
    }

    // The sheet the user reads says the same.
    QTemporaryDir dir;
    const ImportTemplate misc = ImportTemplateFor(*FindImportFormType("1099-MISC"));
    ASSERT_TRUE(WriteImportTemplate(misc, dir.filePath("1099MISC.xlt")));
    const SheetRead notes = ReadWorkbookSheet(dir.filePath("1099MISC.xlt"), ImportTemplateNotesSheet());
    ASSERT_TRUE(notes.ok());
    EXPECT_TRUE(std::any_of(notes.rows.begin(), notes.rows.end(), [&](const QStringList& row) {
        return row.size() > 2 && row.at(1) == QLatin1String("STATE_ID1") && row.at(2) == asTyped;
    }));
}

TEST_F(ImportTemplateRoundTrip, AMissingTemplateOrAnUnwritableTargetIsSaid)
{
    choose("Acme", "1099-DIV");
    QFile::remove(ImportTemplateFolder(AppPathSlash()) + "1099DIV.xlt");
    files.answers.enqueue(path + ".copy.xlsx");
    screen->cmdTemplate->click();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, "Import Data");
    EXPECT_EQ(prompter.shown[0].text, "The template " + ImportTemplateFolder(AppPathSlash())
                                          + "1099DIV.xlt is missing or cannot be read. Please install the program again.");
    EXPECT_FALSE(QFile::exists(path + ".copy.xlsx"));

    choose("Acme", "1099-INT");
    files.answers.enqueue(path + ".no/such/folder.xlsx");
    screen->cmdTemplate->click();
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[1].text, "The template could not be written to " + path + ".no/such/folder.xlsx.");

    // A cancelled dialog copies nothing and says nothing.
    screen->cmdTemplate->click();
    EXPECT_EQ(prompter.shown.size(), 2);
}

// A copy never replaces the open data file, by its name or a link to it, nor a file the
// program keeps in its folder, nor a pipe or a folder chosen in the dialog.
TEST_F(ImportTemplateRoundTrip, ACopyNamedAfterTheDataFileOrNoFileLeavesItAlone)
{
    const auto contents = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray dataFile = contents(path);
    ASSERT_FALSE(dataFile.isEmpty());
    const QString link = path + ".link.xlsx";
    ASSERT_TRUE(QFile::link(path, link));
    const QString pipe = path + ".pipe.xlsx";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = path + ".folder.xlsx";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString ownFile = "That name is one the program writes or removes files of its own under, beside the "
                            "Tallyform database (its journal, its lock or a copy on its way).";

    const struct {
        QString target;
        QString why;
    } cases[] = {
        {path, "That name is the Tallyform database itself."},
        {link, "That name is the Tallyform database itself."},
        {pipe, "That name is a folder, a device or a pipe, not a file."},
        {folder, "That name is a folder, a device or a pipe, not a file."},
        {AppPathSlash() + "w20152.mdb", ownFile},
        {AppPathSlash() + "EfileLog.txt", ownFile},
        {AppPathSlash() + "error.log", ownFile},
    };
    choose("Acme", "1099-DIV");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        prompter.shown.clear();
        files.answers.enqueue(c.target);
        screen->cmdTemplate->click();
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown[0].text, "The template could not be written to " + c.target + ".\r\n" + c.why
                                              + " Choose another name for the template.");
    }
    EXPECT_EQ(contents(path), dataFile);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    struct stat facts {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &facts), 0);
    EXPECT_TRUE(S_ISFIFO(facts.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}
