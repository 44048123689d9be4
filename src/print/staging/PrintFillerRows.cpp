/*
 * Adds single rows to a print table that carry fixed marks instead of a recipient's data. The
 * public functions choose the marks and the record number, voidRow() or InsertVoidPrint() gathers
 * them under the form's own column names, and insertRow() binds and runs them. The form
 * description decides which optional columns are written.
 */
#include "PrintFillerRows.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "DBObj.h"
#include "PrintForms.h"
#include "SqlScan.h"

namespace {

const QString kFillerName = QStringLiteral("ZZZ");
const QString kFillerTin = QStringLiteral("QDX");
const QString kFillerAccount = QStringLiteral("ZZZZZZZ");
const QString kBlank = QStringLiteral(" ");

// The two lists run in step: insertRow() binds the value at each position to the column at the
// same position, so add() is the way to fill them.
struct RowValues {
    QStringList columns;
    QVariantList values;
    void add(const QString& column, const QVariant& value)
    {
        columns.append(column);
        values.append(value);
    }
};

bool insertRow(DBObj& db, const PrintForm& form, const RowValues& row)
{
    QStringList quoted;
    QStringList marks;
    for (const QString& column : row.columns) {
        quoted.append(QuoteIdentifier(column));
        marks.append(QStringLiteral("?"));
    }
    const QString sql = QStringLiteral("INSERT INTO ") + QuoteIdentifier(form.printTable) + QStringLiteral(" (")
        + quoted.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", "))
        + QLatin1Char(')');
    return db.Execute(sql, row.values, form.voidLabel) == 0;
}

RowValues voidRow(const PrintForm& form, const QString& voidMark, const QString& recordNumber)
{
    RowValues row;
    row.add(QStringLiteral("VOID"), voidMark);
    // A form without an account column, such as the W-2G, must skip it, or the INSERT would name
    // an empty column.
    if (!form.accountColumn.isEmpty())
        row.add(form.accountColumn, kFillerAccount);
    row.add(form.tinColumn, kFillerTin);
    row.add(form.firstNameColumn(), kFillerName);
    row.add(form.lastNameColumn(), kFillerName);
    if (form.hasSecondNameLine)
        row.add(form.secondNameColumn(), kFillerName);
    row.add(QStringLiteral("ID_CLIENT"), recordNumber);
    return row;
}

} // namespace

bool InsertVoidPrint(DBObj& db, const PrintForm& form, CheckValue secondForm)
{
    // Only an exact Unticked gives the filler row; Greyed falls through to the blank slot with
    // Ticked.
    if (secondForm == CheckValue::Unticked)
        return insertRow(db, form, voidRow(form, kBlank, QStringLiteral("99")));
    // Account number and TIN are not named here, so they take the print table's defaults, unlike
    // in voidRow().
    RowValues row;
    row.add(QStringLiteral("VOID"), kBlank);
    row.add(form.firstNameColumn(), kBlank);
    row.add(form.lastNameColumn(), kBlank);
    if (form.hasSecondNameLine)
        row.add(form.secondNameColumn(), kBlank);
    // Written even where the row has none: a print table copied from a form table
    // whose record number defaults to "1" would give the blank row that number.
    row.add(QStringLiteral("ID_CLIENT"), form.blankRowHasRecordNumber ? QVariant(QStringLiteral("99")) : QVariant());
    return insertRow(db, form, row);
}

bool InsertVoid98Print(DBObj& db, const PrintForm& form)
{
    return insertRow(db, form, voidRow(form, QStringLiteral("X"), QStringLiteral("98")));
}

bool InsertVoid99Print(DBObj& db, const PrintForm& form)
{
    return insertRow(db, form, voidRow(form, QStringLiteral("X"), QStringLiteral("99")));
}
