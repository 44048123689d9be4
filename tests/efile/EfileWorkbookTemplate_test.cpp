#include "EfileWorkbookTemplate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <xlsxwriter.h>
#include <zip.h>

#include "EfileForms.h"
#include "EfileScreenData.h"
#include "EfileWorkbookExport.h"
#include "OpenDataFile.h"
#include "WorkbookRead.h"

namespace {

// Every part of a workbook, by name.
QMap<QString, QByteArray> partsOf(const QString& path)
{
    QMap<QString, QByteArray> parts;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        QByteArray bytes(qsizetype(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        parts.insert(QString::fromUtf8(stat.name), bytes);
    }
    zip_discard(archive);
    return parts;
}

// A provider's template as a spreadsheet program might hold one: a notes sheet first
// and active, then the form's sheet with a title, headings in row 11, a wide first
// column and a styled third one.
void writeProviderTemplate(const QString& path, bool cellInRow12 = false)
{
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_worksheet* notes = workbook_add_worksheet(workbook, "Read me");
    worksheet_write_string(notes, 0, 0, "Fill from row 12.", bold);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "1099-MISC");
    worksheet_write_string(sheet, 0, 0, "1099-MISC upload", bold);
    for (int c = 0; c < 3; ++c)
        worksheet_write_string(sheet, 10, lxw_col_t(c), QByteArray("head").append(char('A' + c)).constData(), bold);
    worksheet_set_column(sheet, 0, 0, 30, nullptr);
    worksheet_set_column(sheet, 2, 2, 11, bold);
    if (cellInRow12)
        worksheet_write_string(sheet, 11, 5, "taken", nullptr);
    worksheet_activate(notes);
    workbook_close(workbook);
}

} // namespace

TEST(EfileTemplate, EachFormTypesTemplateNamesItsSheetAndItsColumnsInRow11)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteEfileTemplates(dir.filePath("Export_Template")));
    for (const EfileForm& form : EfileForms()) {
        SCOPED_TRACE(form.Name.toStdString());
        const QString path = EfileTemplatePath(dir.path() + "/", form.Name);
        const SheetRead sheet = ReadWorkbookSheet(path, form.Name);
        ASSERT_TRUE(sheet.ok()) << sheet.detail.toStdString();
        ASSERT_EQ(sheet.rows.size(), 11);
        EXPECT_EQ(sheet.cell(1, 1), form.Name);
        EXPECT_EQ(sheet.rows[10], EfileExportColumns(form));
        EXPECT_FALSE(sheet.rows[10].contains("PersID"));
        EXPECT_FALSE(sheet.rows[10].contains("COMPFEDID"));
    }
    EXPECT_EQ(EfileExportColumns(*EfileFormByKey("1099MISC")).first(), "FormType");
}

TEST(EfileTemplate, AFilledCopyIsTheTemplateWithTheRowsFromRow12OnItsActiveSheet)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("1099-MISC.xlsx");
    const QString filled = dir.filePath("filled.xlsx");
    writeProviderTemplate(source);
    const QList<QStringList> rows{{"Acme & Sons", "", "<b>x", "007"}, {"O'Brien", "tab\there"}};
    ASSERT_EQ(FillEfileTemplate(source, "1099-MISC", rows, {"headA", "headB", "headC"}, filled),
              TemplateFillResult::Written);

    // The template's sheets and texts are all there; the rows start at row 12, an empty
    // value leaving its cell blank.
    const SheetRead notes = ReadWorkbookSheet(filled, "Read me");
    ASSERT_TRUE(notes.ok());
    EXPECT_EQ(notes.rows, (QList<QStringList>{{"Fill from row 12."}}));
    const SheetRead sheet = ReadWorkbookSheet(filled, "1099-MISC");
    ASSERT_TRUE(sheet.ok()) << sheet.detail.toStdString();
    ASSERT_EQ(sheet.rows.size(), 13);
    EXPECT_EQ(sheet.cell(1, 1), "1099-MISC upload");
    EXPECT_EQ(sheet.rows[10], (QStringList{"headA", "headB", "headC"}));
    EXPECT_EQ(sheet.cell(12, 1), "Acme & Sons");
    EXPECT_EQ(sheet.cell(12, 2), "");
    EXPECT_EQ(sheet.cell(12, 3), "<b>x");
    EXPECT_EQ(sheet.cell(12, 4), "007");
    EXPECT_EQ(sheet.cell(13, 1), "O'Brien");
    EXPECT_EQ(sheet.cell(13, 2), "tab\there");

    // Everything else of the template stays as it is: styles, strings, the notes
    // sheet's cells. The form's sheet becomes the active one, alone selected.
    const QMap<QString, QByteArray> before = partsOf(source);
    const QMap<QString, QByteArray> after = partsOf(filled);
    EXPECT_EQ(after.keys(), before.keys());
    for (const QString& name : before.keys()) {
        if (name != "xl/workbook.xml" && !name.startsWith("xl/worksheets/")) {
            EXPECT_EQ(after.value(name), before.value(name)) << name.toStdString();
        }
    }
    EXPECT_TRUE(after.value("xl/workbook.xml").contains("activeTab=\"1\""));
    EXPECT_FALSE(after.value("xl/worksheets/sheet1.xml").contains("tabSelected"));
    EXPECT_TRUE(after.value("xl/worksheets/sheet2.xml").contains("tabSelected=\"1\""));
    // Column 1 keeps its width; 2 to 5 (one past the last value) fit their own texts,
    // column 3 keeping its style.
    const QByteArray form = after.value("xl/worksheets/sheet2.xml");
    EXPECT_TRUE(form.contains("<col min=\"1\" max=\"1\" width=\"30.7109375\" customWidth=\"1\"/>")) << form.toStdString();
    EXPECT_TRUE(form.contains("<col min=\"2\" max=\"2\" width=\"10\" customWidth=\"1\"/>")) << form.toStdString();
    EXPECT_TRUE(form.contains("<col min=\"3\" max=\"3\" style=\"1\" width=\"8\" customWidth=\"1\"/>")) << form.toStdString();
    EXPECT_TRUE(form.contains("<col min=\"5\" max=\"5\" width=\"8\" customWidth=\"1\"/>")) << form.toStdString();
    EXPECT_TRUE(form.contains("<dimension ref=\"A1:D13\"/>")) << form.toStdString();
}

TEST(EfileTemplate, AnEmptySheetTakesTheRowsToo)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("blank.xlsx");
    lxw_workbook* workbook = workbook_new(QFile::encodeName(source).constData());
    workbook_add_worksheet(workbook, "W-2");
    workbook_close(workbook);
    ASSERT_TRUE(partsOf(source).value("xl/worksheets/sheet1.xml").contains("<sheetData/>"));
    const QString filled = dir.filePath("filled.xlsx");
    ASSERT_EQ(FillEfileTemplate(source, "W-2", {{"x", "y"}}, {}, filled), TemplateFillResult::Written);
    const SheetRead sheet = ReadWorkbookSheet(filled, "W-2");
    ASSERT_TRUE(sheet.ok()) << sheet.detail.toStdString();
    EXPECT_EQ(sheet.rows.size(), 12);
    EXPECT_EQ(sheet.rows[11], (QStringList{"x", "y"}));
}

TEST(EfileTemplate, AFillThatCannotBeMadeWritesNothing)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("filled.xlsx");
    const QString source = dir.filePath("1099-MISC.xlsx");
    writeProviderTemplate(source);
    const QString taken = dir.filePath("taken.xlsx");
    writeProviderTemplate(taken, true);
    QFile junk(dir.filePath("junk.xlsx"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a workbook");
    junk.close();
    const QList<QStringList> rows{{"a"}};
    struct Case {
        QString source;
        QString sheet;
        QString target;
        TemplateFillResult result;
    };
    for (const Case& c : {Case{dir.filePath("missing.xlsx"), "1099-MISC", target, TemplateFillResult::NoTemplate},
                          Case{junk.fileName(), "1099-MISC", target, TemplateFillResult::NoTemplate},
                          Case{source, "1099-misc", target, TemplateFillResult::NoSheet},
                          Case{taken, "1099-MISC", target, TemplateFillResult::RowsTaken},
                          Case{source, "1099-MISC", dir.filePath("no/such/filled.xlsx"), TemplateFillResult::NotWritten}}) {
        SCOPED_TRACE(c.source.toStdString());
        EXPECT_EQ(FillEfileTemplate(c.source, c.sheet, rows, {}, c.target), c.result);
        EXPECT_FALSE(QFile::exists(c.target));
    }
}

class EfileExportTemplateTest : public OpenDataFile {};

TEST_F(EfileExportTemplateTest, WithoutItsTemplateAFormTypeGetsNoWorkbook)
{
    exec("INSERT INTO IRS_1099MISC (PersID, COMPFEDID, pname) VALUES (3, 5, 'Acme')");
    const EfileForm& misc = *EfileFormByKey("1099MISC");
    QStringList statuses;
    EXPECT_EQ(ExportEfileWorkbook(db, misc, programFolder(), [&statuses](const QString& s) { statuses.append(s); }),
              EfileExportResult::Failed);
    EXPECT_FALSE(QFile::exists(EfileWorkbookPath(programFolder(), "1099-MISC")));
    EXPECT_EQ(statuses.last(), "");
    EXPECT_TRUE(QDir(programFolder() + "E-file").entryList(QDir::Files).isEmpty());
}
