/*
 * Tells how a staged field ends up in the return by following it through two tables. The form's
 * returnColumns give the columns the field goes to, and the boxes of the screens whose table is
 * the form's tell how such a column is kept. Table names are compared without regard to case, and
 * a screen without boxes is passed over.
 */
#include "ImportStoredTexts.h"

#include "ImportForm.h"

#include "BoxTable.h"
#include "ReturnForm.h"
#include "ReturnForms.h"

TextKind::Rules ImportStoredTextRules(const ImportForm& form, const QString& field)
{
    TextKind::Rules rules;
    rules.upper = form.upperFields.contains(field);
    for (const ReturnColumn& column : form.returnColumns) {
        if (column.field != field)
            continue;
        // The rules add up over the field's columns: if it goes to two and one is StagedUpper, the
        // field as a whole is in capitals.
        rules.upper = rules.upper || column.source == ReturnColumn::Source::StagedUpper;
        rules.oneTrailingBlank = rules.oneTrailingBlank || ImportColumnKeepsOneTrailingBlank(form, column.column);
    }
    return rules;
}

bool ImportColumnKeepsOneTrailingBlank(const ImportForm& form, const QString& column)
{
    for (const ReturnForm* screen : ReturnForms::all()) {
        if (screen->Table.compare(form.tableName, Qt::CaseInsensitive) != 0 || !screen->Boxes)
            continue;
        if (const Box* box = screen->Boxes->boxForColumn(column); box && box->StoresOneTrailingBlank)
            return true;
    }
    return false;
}

bool ImportFieldReachesAmountColumn(const ImportForm& form, const QString& field)
{
    for (const ReturnForm* screen : ReturnForms::all()) {
        if (screen->Table.compare(form.tableName, Qt::CaseInsensitive) != 0 || !screen->Boxes)
            continue;
        for (const ReturnColumn& column : form.returnColumns) {
            if (column.field != field)
                continue;
            if (const Box* box = screen->Boxes->boxForColumn(column.column); box && IsAmountKind(box->Kind))
                return true;
        }
    }
    return false;
}

QString ImportBoxName(const ImportForm& form, const QString& field)
{
    for (const ReturnForm* screen : ReturnForms::all()) {
        if (screen->Table.compare(form.tableName, Qt::CaseInsensitive) != 0 || !screen->Boxes)
            continue;
        for (const ReturnColumn& column : form.returnColumns) {
            if (column.field != field)
                continue;
            // A box without a number does not end the search, so a later column may still name the
            // field.
            if (const Box* box = screen->Boxes->boxForColumn(column.column); box && !box->Number.isEmpty())
                return QStringLiteral("box ") + box->Number;
        }
    }
    return field;
}
