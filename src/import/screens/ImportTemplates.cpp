/*
 * Turns the import descriptors into template workbooks and later hands out copies of them.
 * ImportTemplateFor derives a layout from a form type, WriteImportTemplate draws that layout as a
 * data sheet and a notes sheet, and WriteImportTemplates does so for the whole list.
 * CopyImportTemplate builds no workbook: it derives the layout again for its file name and copies
 * the bytes found under that name, so writing and copying must keep using the same naming. An
 * empty layout means "no template" throughout.
 */
#include "ImportTemplates.h"

#include "DataFilePlacement.h"
#include "ImportFieldFit.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFormTypes.h"
#include "ImportRecipientList.h"
#include "ImportTemplateRows.h"

#include "ProgramHelpers.h"
#include "ProgramOwnFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <xlsxwriter.h>

#include <algorithm>

namespace {

// What a template file may weigh: ours are a few kilobytes.
constexpr qint64 kLargestTemplate = 16LL * 1024 * 1024;

const QString kTinEntry = QStringLiteral("TIN: 123-45-6789 (SSN) or 12-3456789 (EIN), or APPLIED FOR");

QString fileNameOf(const ImportFormType& type)
{
    // A type without a table is named as the recipient list; ImportTemplateFor calls this for such
    // a type only after checking its caption.
    if (type.tableName.isEmpty())
        return QStringLiteral("RecipientList.xlt");
    // These two codes are lower-cased, so "1099SA" gives "1099sa.xlt" while "1099DIV" gives
    // "1099DIV.xlt". On a file system that tells case apart, the copy finds its source only under
    // exactly this spelling.
    if (type.formCode == QLatin1String("1099SA") || type.formCode == QLatin1String("5498SA"))
        return type.formCode.toLower() + QStringLiteral(".xlt");
    return type.formCode + QStringLiteral(".xlt");
}

// The most characters a column holds: the narrower of its staging column and the return
// column it is saved in (a mark that any text ticks, any text).
int heldWidth(const ImportForm& form, const ImportColumn& column)
{
    // 0 stands for no limit and appears as "all" on the notes sheet.
    if (form.flagsTakeAnyText && form.flagFields.contains(column.field))
        return 0;
    return ImportHeldWidth(form, column.field);
}

// A column whose return column keeps the value as a date, whatever the clean-up did.
bool storedAsDate(const ImportForm& form, const QString& field)
{
    return std::any_of(form.returnColumns.begin(), form.returnColumns.end(), [&field](const ReturnColumn& column) {
        return column.field == field && column.source == ReturnColumn::Source::StagedDate;
    });
}

// What to type in a column, from what the import does with it: only the columns its
// clean-up shapes as amounts are amounts; a state number, a CUSIP number or a telephone
// loses its commas like an amount but is otherwise kept as typed.
QString entryOf(const ImportForm& form, const ImportColumn& column)
{
    // The first test that matches decides. A column listed among the amounts that also loses its
    // commas is described as an amount, because the comma test comes near the end.
    if (column.field == form.staged.tin)
        return kTinEntry;
    if (form.amountFields.contains(column.field))
        return QStringLiteral("amount, such as 1,234.50");
    if (form.wholeNumberFields.contains(column.field))
        return QStringLiteral("whole number, such as 1500");
    if (form.flagFields.contains(column.field))
        return form.flagsTakeAnyText ? QStringLiteral("any text when the box applies")
                                     : QStringLiteral("T when the box applies");
    if (form.dateFields.contains(column.field) || storedAsDate(form, column.field))
        return QStringLiteral("date, such as 01/31/2015");
    if (column.commasOut)
        return QStringLiteral("text, kept as typed without its commas");
    return QStringLiteral("text");
}

QByteArray utf8(const QString& text)
{
    // The array must outlive the pointer taken from it. Callers use constData() inside the same
    // call expression, which keeps the temporary alive until the library call returns.
    return text.toUtf8();
}

// Writes every cell of a row; false at the first that cannot be written.
bool writeRow(lxw_worksheet* sheet, lxw_row_t row, const QStringList& texts, lxw_format* format)
{
    for (qsizetype c = 0; c < texts.size(); ++c) {
        if (worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c), utf8(texts.at(c)).constData(), format)
            != LXW_NO_ERROR)
            return false;
    }
    return true;
}

} // namespace

ImportTemplate ImportTemplateFor(const ImportFormType& type)
{
    ImportTemplate layout;
    if (type.tableName.isEmpty()) {
        // Any other type without a table gets the untouched layout, whose blank worksheet name
        // makes isEmpty() true.
        if (type.caption != QLatin1String("Recipients List"))
            return layout;
        layout.fileName = fileNameOf(type);
        layout.worksheet = RecipientSheetName();
        // Returns start right below the headings, so the list has no rows to pass over. It has no
        // ImportForm either, which is why entry and width come straight from its columns here.
        layout.firstDataRow = 2;
        for (const ImportColumn& column : RecipientSheetColumns()) {
            layout.columns.append({column.field,
                                   column.field == QLatin1String("EE_SSN") ? kTinEntry : QStringLiteral("text"),
                                   column.width});
        }
        return layout;
    }
    const ImportForm* form = FindImportForm(type.formCode);
    if (!form)
        return layout;
    layout.fileName = fileNameOf(type);
    layout.worksheet = form->worksheet;
    layout.firstDataRow = form->firstDataRow;
    const QStringList headings = ImportTemplateHeadings(*form);
    // Headings and columns are matched by position, so ImportTemplateHeadings has to give one
    // heading per form column, in the same order.
    for (qsizetype c = 0; c < form->columns.size(); ++c) {
        const ImportColumn& column = form->columns[c];
        layout.columns.append({headings[c], entryOf(*form, column), heldWidth(*form, column)});
    }
    return layout;
}

QString ImportTemplateNotesSheet()
{
    return QStringLiteral("How to fill in");
}

QString ImportTemplateFolder(const QString& programFolder)
{
    // Plain joining: the program folder must already end in a slash, as "/opt/app/" does to give
    // "/opt/app/Import_Templates/".
    return programFolder + QStringLiteral("Import_Templates/");
}

bool WriteImportTemplate(const ImportTemplate& layout, const QString& path)
{
    if (layout.isEmpty())
        return false;
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        return false;
    // The workbook owns its formats and sheets; workbook_close frees them, so none is deleted
    // here.
    lxw_format* heading = workbook_add_format(workbook);
    format_set_bold(heading);
    format_set_bg_color(heading, 0xE0E0E0);
    format_set_num_format(heading, "@");
    lxw_format* note = workbook_add_format(workbook);
    format_set_italic(note);
    format_set_font_color(note, 0x505050);
    lxw_format* text = workbook_add_format(workbook);
    format_set_num_format(text, "@");   // what the user types stays as typed: TINs, ZIP codes, amounts

    QStringList headings;
    for (const ImportTemplateColumn& column : layout.columns)
        headings.append(column.heading);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, utf8(layout.worksheet).constData());
    lxw_worksheet* notes = workbook_add_worksheet(workbook, utf8(ImportTemplateNotesSheet()).constData());
    // From here a failure only clears this flag, which makes the later loops stop, instead of
    // returning: the workbook still has to reach workbook_close.
    bool written = sheet && notes;
    for (qsizetype c = 0; written && c < layout.columns.size(); ++c) {
        // Heading length plus 4, kept within 12 and 40: "FIRSTNAME" has 9 characters and gives 13,
        // a heading of 5 gives 12. The text format set with the width covers the whole column,
        // including cells the user has yet to fill.
        const double width = std::clamp<double>(static_cast<double>(headings.at(c).size()) + 4, 12, 40);
        written = worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width, text)
            == LXW_NO_ERROR;
    }
    written = written && writeRow(sheet, 0, headings, heading);
    // The rows the import passes over: how to fill the sheet in, then the headings once
    // more right above the first return.
    const QList<QStringList> unread = ImportTemplateUnreadRows(headings, layout.firstDataRow);
    // Library rows count from 0 and row 0 holds the headings, so unread[0] lands on sheet row 2. A
    // row equal to the headings is drawn like them, the others as notes.
    for (qsizetype r = 0; written && r < unread.size(); ++r)
        written = writeRow(sheet, static_cast<lxw_row_t>(r + 1), unread[r], unread[r] == headings ? heading : note);
    if (written) {
        // The split takes the number of rows kept in view: with the first return in row 10, the 9
        // rows above it stay while the user scrolls.
        worksheet_freeze_panes(sheet, static_cast<lxw_row_t>(layout.firstDataRow - 1), 0);
        worksheet_activate(sheet);
        written = writeRow(notes, 0,
                           {QStringLiteral("Column"), QStringLiteral("Heading"), QStringLiteral("What to enter"),
                            QStringLiteral("Most characters")},
                           heading);
        worksheet_set_column(notes, 0, 0, 10, nullptr);
        worksheet_set_column(notes, 1, 1, 20, nullptr);
        worksheet_set_column(notes, 2, 2, 60, nullptr);
        worksheet_set_column(notes, 3, 3, 16, nullptr);
    }
    for (qsizetype c = 0; written && c < layout.columns.size(); ++c) {
        const ImportTemplateColumn& column = layout.columns.at(c);
        // Row 0 is the notes sheet's own heading, so column c goes to row c + 1, and ColumnLetter
        // counts from 1: c = 0 gives "A".
        written = writeRow(notes, static_cast<lxw_row_t>(c + 1),
                           {ColumnLetter(static_cast<int>(c + 1)), column.heading, column.entry,
                            column.width > 0 ? QString::number(column.width) : QStringLiteral("all")},
                           nullptr);
    }
    // The close stands first so that && cannot skip it: it assembles the file and frees the
    // workbook, after a failed step too.
    return workbook_close(workbook) == LXW_NO_ERROR && written;
}

bool WriteImportTemplates(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const ImportFormType& type : ImportFormTypes()) {
        const ImportTemplate layout = ImportTemplateFor(type);
        // A type without a layout is skipped and does not count as a failure.
        if (!layout.isEmpty() && !WriteImportTemplate(layout, QDir(folder).filePath(layout.fileName)))
            return false;
    }
    return true;
}

TemplateCopy CopyImportTemplate(const QString& programFolder, const ImportFormType& type, const QString& target,
                                const QString& dataFile, QString* refusal)
{
    const ImportTemplate layout = ImportTemplateFor(type);
    if (layout.isEmpty())
        return TemplateCopy::NoTemplate;
    // Judged before the target is opened, so a refused one is not touched.
    const WriteTarget found = CheckWriteTarget(target, dataFile, ProgramOwnFiles(programFolder));
    if (found != WriteTarget::Allowed) {
        if (refusal)
            *refusal = WriteTargetRefusal(found);
        return TemplateCopy::Refused;
    }
    QFile source(ImportTemplateFolder(programFolder) + layout.fileName);
    const QFileInfo info(source.fileName());
    // The size is tested before reading, which bounds what readAll takes into memory.
    if (!info.isFile() || info.size() > kLargestTemplate || !source.open(QIODevice::ReadOnly))
        return TemplateCopy::NoTemplate;
    const QByteArray bytes = source.readAll();
    // readAll reports no error of its own; a read cut short shows only as a length other than the
    // file's.
    if (bytes.size() != info.size())
        return TemplateCopy::NoTemplate;
    // QSaveFile writes to a temporary file that commit() puts in the target's place. Leaving
    // before that discards it and keeps the old target.
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit())
        return TemplateCopy::NotWritten;
    return TemplateCopy::Copied;
}
