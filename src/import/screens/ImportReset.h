#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class DBObj;
struct ImportForm;
struct ImportFormType;

// Reset Database and Get Template of the import screen.

// The question Reset Database asks before it deletes ("Are you sure you want to delete
// all 1099-DIVs for this payer?" and the line that it cannot be undone).
QString ImportResetQuestion(const ImportFormType& type);

// Every return, return line and transmittal of the payer, in every form table.
// Failures are ImportFailure.
void DeletePayerTaxData(DBObj& db, qint64 payerKey);

// Deletes the payer's data of one form type: its returns and their lines, its
// transmittal row of the type, the recipients' flag of the type and its account-number
// rows; for "Recipients List" the payer's recipients and every return. All or nothing:
// an empty text when done, else the description of the statement that failed.
QString ResetImportData(DBObj& db, const ImportFormType& type, qint64 payerKey, const QString& payerTin);

// The empty workbook of a form type: its worksheet and the heading row (one staging
// field per column). From the form's import descriptor; for "Recipients List" and the
// form types without one, from the staging table the schema registry holds for them
// (every field but the payer's key). An empty worksheet when the form type has neither.
struct ImportTemplate {
    QString worksheet;
    QStringList headings;
};
ImportTemplate ImportTemplateFor(const ImportFormType& type);

// Writes the empty workbook: the worksheet with the heading row in row 1 and nothing
// below it. False when the file cannot be written.
bool WriteImportTemplate(const ImportTemplate& layout, const QString& path);
bool WriteImportTemplate(const ImportForm& form, const QString& path);
