/*
 * Fills the empty staged fields of the payer being imported with each placeholder's text, and
 * later turns that text back into NULL in the return table. Staging works on the staging table and
 * clearing on the return table, so the rows have to be carried over between the two calls.
 */
#include "ImportPlaceholders.h"

#include "ImportForm.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DateKind.h"

void StageImportPlaceholders(DBObj& db, const ImportRun& run, const ImportForm& form)
{
    // Only the empty text is matched: = '' does not hold for NULL, so a NULL field stays NULL.
    for (const ImportPlaceholder& placeholder : form.placeholders)
        ImportExec(db,
                   QStringLiteral("UPDATE ") + form.stagingTable() + QStringLiteral(" SET ") + placeholder.field
                       + QStringLiteral(" = ? WHERE COMPFEDID = ? AND ") + placeholder.field + QStringLiteral(" = ''"),
                   {placeholder.text, run.payer.key}, QStringLiteral("Update ") + form.stagingTable());
}

void ClearImportPlaceholders(DBObj& db, const ImportForm& form)
{
    for (const ImportPlaceholder& placeholder : form.placeholders) {
        // A placeholder without a return column is staged but has nothing to clear.
        if (placeholder.returnColumn.isEmpty())
            continue;
        // The comparison needs the value in the form its column holds: for a StagedDate column
        // that is the converted date, not the placeholder's text.
        QVariant stored = placeholder.text;
        for (const ReturnColumn& column : form.returnColumns) {
            if (column.column == placeholder.returnColumn && column.source == ReturnColumn::Source::StagedDate)
                stored = DateKind::columnDate(placeholder.text);
        }
        ImportExec(db,
                   QStringLiteral("UPDATE ") + form.returnTable() + QStringLiteral(" SET ") + placeholder.returnColumn
                       + QStringLiteral(" = NULL WHERE ") + placeholder.returnColumn + QStringLiteral(" = ?"),
                   {stored},
                   placeholder.clearLabel.isEmpty() ? QStringLiteral("Update ") + placeholder.returnColumn
                                                          + QStringLiteral(" in ") + form.formCode + QStringLiteral(" table")
                                                    : placeholder.clearLabel);
    }
}
