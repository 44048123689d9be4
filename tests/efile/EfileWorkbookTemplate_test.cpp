#include "EfileWorkbookTemplate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>

#include <xlsxwriter.h>
#include <zip.h>

#include "BoxTable.h"
#include "EfileCollection.h"
#include "EfileForms.h"
#include "EfileScreenData.h"
#include "EfileWorkbookExport.h"
#include "OpenDataFile.h"
#include "PropagationLayout.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"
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
    EXPECT_EQ(ExportEfileWorkbook(db, misc, programFolder(), [&statuses](const QString& s) { statuses.append(s); }).result,
              EfileExportResult::Failed);
    EXPECT_FALSE(QFile::exists(EfileWorkbookPath(programFolder(), "1099-MISC")));
    EXPECT_EQ(statuses.last(), "");
    EXPECT_TRUE(QDir(programFolder() + "E-file").entryList(QDir::Files).isEmpty());
}

namespace {

// A text typed into a column, with the quote character its stored form keeps apart from
// the other: an apostrophe where the screen stores the stored form of text (a double
// quote typed there would come back as an apostrophe), a double quote where the screen
// keeps the text as typed (an account box takes its apostrophes out); and, where the
// column holds more, two letters of its name.
QString typedText(const QString& table, const QString& column)
{
    const QString quote = StoredCopyText(table, column, QStringLiteral("'")).contains(u'"') ? QStringLiteral("'")
                                                                                            : QStringLiteral("\"");
    const SchemaTable* schema = SchemaRegistry::instance().table(table);
    const FieldDef* field = schema ? schema->Def.Field(column) : nullptr;
    if (field && field->Size > 0 && field->Size < 6)
        return quote;
    return QStringLiteral("O") + quote + QStringLiteral("B") + column.left(2);
}

// The boxes of a return's screen whose column a collection copies as typed text: the
// free texts and the account number (not amounts, marks, dates or TINs).
bool typedColumn(const ReturnForm& form, const QString& column)
{
    const Box* box = form.Boxes->boxForColumn(column);
    if (!box)
        return false;
    return box->Name == form.AccountBox || box->Kind == BoxKind::Text || box->Kind == BoxKind::UpperText;
}

} // namespace

// Every e-file form's workbook shows each text as the user typed it: a column whose
// return keeps the stored form of text (an apostrophe as a double quote) is turned back,
// one its screen keeps as typed (the account number, a middle initial or suffix kept as
// typed) is not, and a column that joins both shows each part as typed. The recipient's
// and payer's address lines, kept in the stored form, are turned back too.
TEST_F(EfileExportTemplateTest, EachFormsWorkbookShowsEveryTextAsTyped)
{
    ASSERT_TRUE(WriteEfileTemplates(programFolder() + "Export_Template"));
    insertRow("COMPANY", {{"COMPANYID", 5}, {"NAME", "Acme"}, {"ADDRESS1", QuoteForSql("1 O'Hara St")},
                          {"CITY", "Springfield"}, {"STATE", "IL"}, {"ZIP", "62701"}});
    insertRow("PERSON", {{"COMPANYID", 5}, {"PersID", 3}, {"Name2", ""}, {"Address1", QuoteForSql("2 D'Arcy Rd")},
                         {"City", "Austin"}, {"State", "TX"}, {"Zip", "73301"}, {"PostalCode", ""}, {"CountryCode", "US"}});
    EfileCollection collection(db);
    int typedCells = 0;
    for (const EfileForm& form : EfileForms()) {
        SCOPED_TRACE(form.Key.toStdString());
        const ReturnForm* screen = ReturnForms::byKey(form.Key);
        ASSERT_NE(screen, nullptr);
        // Each text column of the return holds its typed text as the form's screen stores it.
        QVariantMap row{{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"CORRECTED", ""}, {"EFILE", "N"},
                        {"FINISHED", -1}, {"VOID", ""}};
        if (form.W2)
            row.insert("YEAR", "X");
        // The cell each work column shows: its parts as typed, joined as its expression joins them.
        QHash<QString, QString> expected;
        for (const auto& [work, expression] : form.Columns) {
            QStringList shown;
            bool typed = true;
            bool anyTyped = false;
            for (const QString& piece : expression.split(QStringLiteral("||"))) {
                const QString part = piece.trimmed();
                if (part.startsWith(u'\'')) {
                    shown.append(part.mid(1, part.size() - 2));
                } else if (typedColumn(*screen, part)) {
                    const QString text = typedText(screen->Table, part);
                    shown.append(text);
                    row.insert(part, StoredCopyText(screen->Table, part, text));
                    anyTyped = true;
                } else {
                    typed = false;
                }
            }
            if (typed && anyTyped)
                expected.insert(work, shown.join(QString()));
        }
        // The address lines come from the recipient's and payer's rows.
        for (const char* column : {"raddress2", "rcity", "rstate", "rcountry", "rzip", "rphone", "paddress2", "pcity",
                                   "pstate", "pzip", "pphone"})
            expected.remove(QString::fromLatin1(column));
        expected.insert("raddress1", "2 D'Arcy Rd");
        expected.insert("paddress1", "1 O'Hara St");
        exec(QStringLiteral("DELETE FROM ") + form.WorkTable);
        const SchemaTable* returns = SchemaRegistry::instance().table(form.Key);
        ASSERT_NE(returns, nullptr);
        for (const QString& column : row.keys()) {
            if (!returns->Def.Field(column))
                row.remove(column);
        }
        insertRow(form.Key, row);
        ASSERT_TRUE(collection.CollectEfileData(form, EfileScope{5, false, 0, {}}));
        ASSERT_TRUE(collection.UpdateEfilePayerInfo(form, EfileScope{5, false, 0, {}}));
        ASSERT_EQ(ExportEfileWorkbook(db, form, programFolder()).result, EfileExportResult::Written);

        const SheetRead sheet = ReadWorkbookSheet(EfileWorkbookPath(programFolder(), form.Name), form.Name);
        ASSERT_TRUE(sheet.ok()) << sheet.detail.toStdString();
        ASSERT_GE(sheet.rows.size(), 12);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const qsizetype at = sheet.rows[10].indexOf(it.key(), 0);
            ASSERT_GE(at, 0) << it.key().toStdString();
            EXPECT_EQ(sheet.cell(12, int(at) + 1), it.value()) << it.key().toStdString();
            ++typedCells;
        }
        // The account number is among them, on every form.
        EXPECT_TRUE(expected.contains("raccountno"));
    }
    EXPECT_GT(typedCells, 60);
}
