/*
 * Builds the totals rows of one form in its print table, driven by a TotalsMember that names the
 * tables, columns and steps. CreatePrintTotals runs the sequence in one transaction: insertTotals
 * groups the returns and leaves each sum as bytes, formatAmounts replaces those bytes with printed
 * text, and later steps set sort keys, the TIN column and display quotes. The marks written by the
 * insert ('ZZZ', 'X', 'YEAR-15') are what the later updates search for or copy, so the order of
 * steps matters. A DbError thrown by a helper ends the run with false.
 */
#include "PayerTotals.h"

#include <QVariant>

#include "Cents.h"
#include "DBObj.h"
#include "DbError.h"
#include "JetErrors.h"
#include "PrintSqlFunctions.h"
#include "RecordSet.h"
#include "ReportSources.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

// Brackets let names that begin with a digit, such as 1099MISC, stand as identifiers. The name
// goes in unaltered, so it must not contain a closing bracket itself.
QString bracket(const QString& name)
{
    return QStringLiteral("[") + name + QStringLiteral("]");
}

// " 42 " gives 42, while empty or non-numeric text gives a null value. Bound as NULL, that makes
// an "= ?" test match no row.
QVariant keyValue(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? QVariant(value) : QVariant();
}

// Runs one statement of the run; a failure is logged under the label and ends the run.
void run(DBObj& db, const QString& sql, const QVariantList& params, const QString& label)
{
    if (db.Execute(sql, params, label) != 0)
        throw DbError(db.LastErrorNumber(), db.LastErrorDescription());
}

// Step 3: one totals row per payer of the counted returns (per payer and recipient when
// one recipient of one payer is chosen).
void insertTotals(DBObj& db, const TotalsMember& m, const ReportChoice& choice)
{
    const QString t = bracket(m.table);
    const QString payerName = m.payerPrefix + QStringLiteral("NAME");
    const QString payerName2 = m.payerPrefix + QStringLiteral("NAME2");
    // `columns` and `values` are parallel lists: entry n of one is filled by entry n of the other,
    // so each addition below must be made to both, in the same order.
    QStringList columns{payerName, payerName2, QStringLiteral("FEDERALID"), m.countLabelColumn, m.countColumn};
    QStringList values{t + QStringLiteral(".") + payerName, t + QStringLiteral(".") + payerName2,
                       t + QStringLiteral(".FEDERALID"), QStringLiteral("?"),
                       QStringLiteral("Count(") + t + QStringLiteral(".COMPFEDID)")};
    for (const TotalsAmount& amount : m.amounts) {
        const QString source = t + QStringLiteral(".") + bracket(amount.column);
        columns.append(amount.column);
        values.append(QStringLiteral("AmountSum(") + source + QLatin1Char(')'));
    }
    if (m.voidMark) {
        columns.append(QStringLiteral("VOID"));
        values.append(QStringLiteral("'X'"));
    }
    columns << m.yearColumn << QStringLiteral("ID_CLIENT") << m.recipientPrefix + QStringLiteral("FNAME")
            << m.recipientPrefix + QStringLiteral("LNAME");
    values << QStringLiteral("'YEAR-15'") << QStringLiteral("'99'") << QStringLiteral("'ZZZ'") << QStringLiteral("'ZZZ'");
    if (m.nameLine2Mark) {
        columns.append(m.recipientPrefix + QStringLiteral("NAME2"));
        values.append(QStringLiteral("'ZZZ'"));
    }

    // Parameters follow the order of the question marks in the finished text: the count label
    // stands in the SELECT list, ahead of the payer, TIN and PERSID tests in the WHERE clause.
    QVariantList params{m.countLabel};
    QString sql = QStringLiteral("INSERT INTO ") + bracket(m.printTable) + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
                  + QStringLiteral(") SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + t
                  + QStringLiteral(" WHERE ")
                  + (m.w2 ? t + QStringLiteral(".YEAR = 'X'") : t + QStringLiteral(".FINISHED <> 0"));
    const bool onePayer = !choice.allPayers();
    // A recipient choice counts only together with a single payer; with all payers chosen it is
    // ignored.
    const bool oneRecipient = onePayer && !choice.allRecipients();
    if (onePayer) {
        sql += QStringLiteral(" AND ") + t + QStringLiteral(".COMPFEDID = ?");
        params.append(keyValue(choice.payerId));
    }
    if (oneRecipient) {
        sql += QStringLiteral(" AND ") + t + QStringLiteral(".") + m.tinColumn() + QStringLiteral(" = ? AND ") + t
               + QStringLiteral(".PERSID = ?");
        params << QuoteForSql(choice.tin.trimmed()) << keyValue(choice.persId);
    }
    // With GROUP BY, no matching return means no row at all, where a bare Count would give one row
    // holding 0; the empty test in CreatePrintTotals depends on that. Names and FEDERALID are
    // grouping keys beside COMPFEDID, so returns of one key that differ in them are totalled in
    // separate rows.
    sql += QStringLiteral(" GROUP BY ") + t + QStringLiteral(".") + payerName + QStringLiteral(", ") + t + QStringLiteral(".")
           + payerName2 + QStringLiteral(", ") + t + QStringLiteral(".FEDERALID, ") + t + QStringLiteral(".COMPFEDID");
    if (oneRecipient)
        sql += QStringLiteral(", ") + t + QStringLiteral(".") + m.tinColumn() + QStringLiteral(", ") + t + QStringLiteral(".PERSID");
    if (m.w2)
        sql += QStringLiteral(" ORDER BY ") + t + QStringLiteral(".E_NAME, ") + t + QStringLiteral(".E_NAME2");
    run(db, sql, params, QStringLiteral("Create ") + m.printTable);
}

// The chosen payer's key, and its TIN as its returns carry it, in every totals row.
void updatePayerKey(DBObj& db, const TotalsMember& m, const ReportChoice& choice)
{
    const QString p = bracket(m.printTable);
    const QString t = bracket(m.table);
    const QString label = QStringLiteral("Update ") + m.printTable;
    // The insert does not fill CompFedID, and the next statement looks up returns by it, so it is
    // set first.
    run(db, QStringLiteral("UPDATE ") + p + QStringLiteral(" SET CompFedID = ?"), {keyValue(choice.payerId)}, label);
    if (!m.w2 && choice.allPayers())
        return;
    // LIMIT 1 takes the TIN from a single return of the payer. The EXISTS test keeps the present
    // FederalId when no return matches; without it the empty subquery would write NULL.
    run(db,
        QStringLiteral("UPDATE ") + p + QStringLiteral(" SET FederalId = (SELECT ") + t + QStringLiteral(".FederalID FROM ") + t
            + QStringLiteral(" WHERE ") + t + QStringLiteral(".CompFedID = ") + p + QStringLiteral(".CompFedID LIMIT 1) ")
            + QStringLiteral("WHERE EXISTS (SELECT 1 FROM ") + t + QStringLiteral(" WHERE ") + t + QStringLiteral(".CompFedID = ")
            + p + QStringLiteral(".CompFedID AND ") + t + QStringLiteral(".CompFedID = ?)"),
        {keyValue(choice.payerId)}, label);
}

// Step 4: each sum (the exact sum the insert left as its bytes) in its printed form,
// rounded once there.
void formatAmounts(DBObj& db, const TotalsMember& m)
{
    // With no amounts the column and SET lists would be empty and the SQL malformed.
    if (m.amounts.isEmpty())
        return;
    QStringList columns;
    QStringList sets;
    for (const TotalsAmount& amount : m.amounts) {
        columns.append(bracket(amount.column));
        sets.append(bracket(amount.column) + QStringLiteral(" = ?"));
    }
    RecordSet rows;
    if (!db.OpenSnap(rows, QStringLiteral("SELECT rowid, ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                               + bracket(m.printTable)))
        throw DbError(db.LastErrorNumber(), db.LastErrorDescription());
    QList<QVariantList> updates;
    // Every row of the print table is decoded, so its amounts must still be the insert's bytes or
    // NULL. A second pass would hand printed text to fromBytes.
    for (; !rows.IsEOF(); rows.MoveNext()) {
        QVariantList params;
        for (int i = 0; i < m.amounts.size(); ++i) {
            const QVariant value = rows.Value(i + 1);
            if (value.isNull()) {
                params.append(QVariant());
                continue;
            }
            const std::optional<ExactAmountSum> sum = ExactAmountSum::fromBytes(value.toByteArray());
            // PrintedTotal falls back to 0 when cents() has no value, so a sum that cannot be
            // decoded or expressed in cents must stop the run here, before it could print as zero.
            if (!sum || !sum->cents())
                throw DbError(JetError::Overflow, QStringLiteral("Overflow"));
            params.append(PrintedTotal(sum, m.amounts[i].format));
        }
        // The rowid goes last, after one value per amount, to match the closing "WHERE rowid = ?".
        params.append(rows.Value(0));
        updates.append(params);
    }
    db.CloseSnap(rows);
    const QString sql = QStringLiteral("UPDATE ") + bracket(m.printTable) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
                        + QStringLiteral(" WHERE rowid = ?");
    for (const QVariantList& params : updates)
        run(db, sql, params, QStringLiteral("UPDATE ") + m.printTable);
}

qint64 rowCount(DBObj& db, const QString& table)
{
    RecordSet rows;
    if (!db.OpenSnap(rows, QStringLiteral("SELECT COUNT(*) FROM ") + bracket(table)))
        throw DbError(db.LastErrorNumber(), db.LastErrorDescription());
    // COUNT(*) without grouping returns exactly one row, so the value is read without an end test.
    const qint64 count = rows.Value(0).toLongLong();
    db.CloseSnap(rows);
    return count;
}

// Step 7: the leading columns of the print table in display form.
void quotePass(DBObj& db, const TotalsMember& m)
{
    const SchemaTable* schema = SchemaRegistry::instance().table(m.printTable);
    if (!schema)
        throw DbError(0, QStringLiteral("No table ") + m.printTable);
    QStringList sets;
    for (int i = 0; i < m.quoteColumns && i < schema->Def.Fields.size(); ++i) {
        const FieldDef& field = schema->Def.Fields[i];
        // The SQL literal '''' is a single apostrophe, so Smith "Al" becomes Smith 'Al'. Other
        // column types are passed over, as replace() would turn their values into text.
        if (field.Type == JetType::Text)
            sets.append(bracket(field.Name) + QStringLiteral(" = replace(") + bracket(field.Name)
                        + QStringLiteral(", '\"', '''')"));
    }
    if (!sets.isEmpty())
        run(db, QStringLiteral("UPDATE ") + bracket(m.printTable) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")), {},
            QStringLiteral("UPDATE Print"));
}

} // namespace

QString PrintedTotal(const std::optional<ExactAmountSum>& sum, TotalsFormat format)
{
    if (!sum)
        return QString();
    switch (format) {
    case TotalsFormat::Money:
        // Zero is tested on the exact sum, before rounding, so a small nonzero sum that rounds to
        // no cents does not print as "-0-".
        return sum->isZero() ? QStringLiteral("-0-") : GroupedCentsText(sum->cents().value_or(0));
    case TotalsFormat::W2Money:
        return CentsText(sum->cents().value_or(0));
    case TotalsFormat::Whole:
        return sum->isZero() ? QStringLiteral("-0-") : QString::number(sum->whole().value_or(0));
    case TotalsFormat::Shares:
        return sum->isZero() ? QStringLiteral("-0-") : sum->text();
    }
    return QString();
}

bool CreatePrintTotals(DBObj& db, const TotalsMember& m, const ReportChoice& choice)
{
    // The SQL functions are set up before the transaction because the insert calls AmountSum,
    // which SQLite does not have built in.
    if (!db.IsOpen() || !UsePrintSqlFunctions(db))
        return false;
    const QString p = bracket(m.printTable);
    try {
        Transaction tx(db);
        if (m.has(DropQuery))
            DropSavedQuery(db, m.query);
        if (m.has(ClearTable))
            run(db, QStringLiteral("DELETE FROM ") + p, {}, QStringLiteral("Clear off"));
        insertTotals(db, m, choice);
        if (m.payerKeyUpdate)
            updatePayerKey(db, m, choice);
        formatAmounts(db, m);
        if (m.has(SortKeys)) {
            // sortKeyTest must name a column that insertTotals fills with 'ZZZ' for this member,
            // otherwise the update finds no totals row.
            QString set = bracket(m.accountColumn) + QStringLiteral(" = 'ZZZZZZZ'");
            if (!m.w2)
                set = QStringLiteral("ID_CLIENT = '99', ") + set;
            run(db, QStringLiteral("UPDATE ") + p + QStringLiteral(" SET ") + set + QStringLiteral(" WHERE ")
                        + bracket(m.sortKeyTest) + QStringLiteral(" = 'ZZZ'"),
                {}, QStringLiteral("UPDATE ") + m.printTable);
        }
        // Picks rows by VOID = 'X', so a member that keeps this step also needs voidMark.
        if (m.has(FillTin))
            run(db, QStringLiteral("UPDATE ") + p + QStringLiteral(" SET ") + m.tinColumn() + QStringLiteral(" = ")
                        + m.yearColumn + QStringLiteral(" WHERE VOID = 'X'"),
                {}, QStringLiteral("UPDATE Print"));
        // Committing here keeps the cleared table and an early query drop. A member without
        // DropQuery still has its earlier query at this point, since its drop comes further down.
        if (rowCount(db, m.printTable) == 0) {
            tx.commit();
            return true;
        }
        quotePass(db, m);
        if (!m.has(DropQuery))
            DropSavedQuery(db, m.query);
        // Returning here leaves before the commit, just as a thrown DbError does.
        if (!SaveQuery(db, m.query, QStringLiteral("SELECT ") + p + QStringLiteral(".* FROM ") + p))
            return false;
        tx.commit();
    } catch (const DbError&) {
        return false;
    }
    return true;
}
