#pragma once

#include <QList>
#include <QString>

struct ImportFormType;

// The empty import workbooks Get Template hands out: one per entry of the import
// screen's form-type list, laid out exactly as its import reads it. The build makes
// them from the import descriptors into the program's Import_Templates folder, so a
// template and its import cannot disagree.

// One sheet column: the heading row names the staging field it fills.
struct ImportTemplateColumn {
    QString heading;   // "FIRSTNAME"
    QString entry;     // what to type in it: "text", "amount, such as 1,234.50", ...
    int width = 0;     // the most characters the import takes in it (0: any)
};

// The layout of one template. Row 1 holds the headings; a template whose returns start
// at row 10 fills rows 2 to 9, which the import never reads, with how to fill it in and,
// in row 9, the headings again right above the first return. A second sheet, "How to
// fill in", lists every column.
struct ImportTemplate {
    QString fileName;        // "1099DIV.xlt", "1099sa.xlt", "RecipientList.xlt"
    QString worksheet;       // "y151099DIV": the only sheet the import reads
    int firstDataRow = 2;    // the sheet row of the first return
    QList<ImportTemplateColumn> columns;

    bool isEmpty() const { return worksheet.isEmpty(); }
};

// The template of a form type; an empty one for a text that is no entry of the list.
ImportTemplate ImportTemplateFor(const ImportFormType& type);
// The name of the sheet that lists the columns.
QString ImportTemplateNotesSheet();

// The folder the templates are installed in: the program folder + "Import_Templates/".
QString ImportTemplateFolder(const QString& programFolder);

// Writes one template as an Office Open XML workbook (whatever the file's name says);
// false when it cannot be written.
bool WriteImportTemplate(const ImportTemplate& layout, const QString& path);
// Writes the template of every entry of the form-type list into `folder`, which is made
// when missing; false at the first one that cannot be written.
bool WriteImportTemplates(const QString& folder);

// Get Template's copy of a form type's template from the program folder to `target`,
// which it replaces; the target is written whole or not at all. A target that is, or
// leads to, the open data file `dataFile`, or that is no regular file, is left alone;
// `refusal` then receives the sentence that says why.
enum class TemplateCopy {
    Copied,
    NoTemplate,   // the form type has no template, or its file is missing or unreadable
    NotWritten,   // the target could not be written
    Refused,      // the target is the data file, or a folder, a device or a pipe
};
TemplateCopy CopyImportTemplate(const QString& programFolder, const ImportFormType& type, const QString& target,
                                const QString& dataFile, QString* refusal = nullptr);
