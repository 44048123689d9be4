#include "ImportTinChecks.h"

#include "ImportCleanUp.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "TinFormats.h"

#include <QDate>

QString ImportSsnLayoutError(const QString& tin)
{
    // The size test comes first so that tin[3] is never read past the end. "123-45-678" passes
    // here and, at 10 characters, gets "Incorrect SSN" from the next test.
    if (tin.size() < 4 || tin[3] != QLatin1Char('-'))
        return QStringLiteral("SSN not in proper format");
    if (tin.size() != 11)
        return QStringLiteral("Incorrect SSN");
    return IsValidSSN(tin) ? QString() : QStringLiteral("Invalid SSN");
}

void ImportSsnOnlyRecipient(ImportForm& form)
{
    form.appliedForTest = false;
    form.tinRules = ImportSsnLayoutError;
    form.duplicateCode = QStringLiteral("Duplicate TIN");
    form.duplicatesFirst = true;
    form.clearsOwnErrors = true;
    form.recipientByTin = true;
}

QStringList ImportTinNamesAndSecondNameWarnings(const QList<StagedValues>& rows)
{
    return ImportTinNameWarnings(rows, true);
}

QVariant ImportStoredDate(const QString& text)
{
    const QDate date = ImportDate(text);
    return date.isValid() ? QVariant(date.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

void StageImportPlaceholders(DBObj& db, const ImportRun& run, const ImportForm& form)
{
    for (const ImportPlaceholder& placeholder : form.placeholders)
        ImportExec(db,
                   QStringLiteral("UPDATE ") + form.stagingTable() + QStringLiteral(" SET ") + placeholder.field
                       + QStringLiteral(" = ? WHERE COMPFEDID = ? AND ") + placeholder.field + QStringLiteral(" = ''"),
                   {placeholder.text, run.payer.key}, QStringLiteral("Update ") + form.stagingTable());
}

void ClearImportPlaceholders(DBObj& db, const ImportForm& form)
{
    for (const ImportPlaceholder& placeholder : form.placeholders) {
        if (placeholder.returnColumn.isEmpty())
            continue;
        QVariant stored = placeholder.text;
        for (const ReturnColumn& column : form.returnColumns) {
            if (column.column == placeholder.returnColumn && column.source == ReturnColumn::Source::StagedDate)
                stored = ImportStoredDate(placeholder.text);
        }
        ImportExec(db,
                   QStringLiteral("UPDATE ") + form.returnTable() + QStringLiteral(" SET ") + placeholder.returnColumn
                       + QStringLiteral(" = NULL WHERE ") + placeholder.returnColumn + QStringLiteral(" = ?"),
                   {stored}, QStringLiteral("Update ") + placeholder.returnColumn + QStringLiteral(" in ") + form.formCode
                                 + QStringLiteral(" table"));
    }
}
