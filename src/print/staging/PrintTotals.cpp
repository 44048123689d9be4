/*
 * Adds a totals row to a form's print table and puts the table's amounts in printed form. The
 * chosen returns are counted and summed from the form table, the sums become the text of one
 * inserted row, and only then are the amounts converted and the filler rows marked, so that both
 * later steps also reach the new row. One Transaction covers all of this. The list of amount
 * columns is built once and its order links the query, the sums and the inserted values. The W3
 * figures in TempW3 go through the same conversion, without any summing.
 */
#include "PrintTotals.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>

#include "AmountMessages.h"
#include "DBObj.h"
#include "JetErrors.h"
#include "PrintAmount.h"
#include "PrintForms.h"
#include "PrintSqlFunctions.h"
#include "RecordSet.h"
#include "ReturnSelection.h"
#include "SchemaRegistry.h"
#include "SqlScan.h"
#include "Transaction.h"

namespace {

// markFillerRows compares with its own "ZZZ" literal, so the two must stay equal, or the totals
// row would no longer be found by name.
const QString kFillerName = QStringLiteral("ZZZ");
const QString kYearMark = QStringLiteral("YEAR-15");

// False for a table the registry does not know as well as for a missing column, so callers simply
// leave such a column out instead of building a statement that fails.
bool hasColumn(const QString& table, const QString& column)
{
    const SchemaTable* found = SchemaRegistry::instance().table(table);
    return found && found->Def.Field(column);
}

// The amount columns both the form table and its print table hold.
QStringList amountColumns(const PrintForm& form)
{
    QStringList columns;
    for (const QString& column : form.totalAmounts) {
        // A total is read from the form table and written to the print table, so a column found in
        // only one of them cannot carry one.
        if (hasColumn(form.formTable, column) && hasColumn(form.printTable, column))
            columns.append(column);
    }
    return columns;
}

QString quotedList(const QStringList& columns)
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(QuoteIdentifier(column));
    return quoted.join(QStringLiteral(", "));
}

// Puts the given columns of every row of a table in printed form (a Null becomes the
// empty text) in one statement. Only rows where a column is Null or changes are
// written; the others already hold what the conversion gives.
bool printAmounts(DBObj& db, const QString& table, const QStringList& columns, const QString& label,
                  const QVariantList& zeroText = {}, const QString& function = QStringLiteral("PrintedAmount"))
{
    // Nothing to convert counts as success; without this the statement would have an empty SET
    // list.
    if (columns.isEmpty())
        return true;
    // The statement calls functions the engine does not have by itself, so they are registered on
    // this database before it runs.
    UsePrintSqlFunctions(db);
    // With zeroText each call gets a second, bound argument, as in PrintedAmount("WAGES", ?);
    // without it the call has one argument. There is one placeholder a call, so the list may hold
    // one value at most.
    const QString zero = zeroText.isEmpty() ? QString() : QStringLiteral(", ?");
    QStringList assignments;
    QStringList changes;
    QVariantList params;
    for (const QString& column : columns) {
        const QString name = QuoteIdentifier(column);
        const QString printed = function + QLatin1Char('(') + name + zero + QLatin1Char(')');
        assignments.append(name + QStringLiteral(" = ") + printed);
        // IS NOT treats Null as a comparable value, whereas <> would yield Null and skip those
        // rows. COLLATE BINARY makes any difference in the text count, whatever collation the
        // column has.
        changes.append(name + QStringLiteral(" IS NOT ") + printed + QStringLiteral(" COLLATE BINARY"));
    }
    // Each column's call stands once in SET and once in WHERE, so the value is bound twice a
    // column: twelve columns take 24 parameters. An empty zeroText adds none.
    for (qsizetype i = 0; i < 2 * columns.size(); ++i)
        params.append(zeroText);
    return db.Execute(QStringLiteral("UPDATE ") + QuoteIdentifier(table) + QStringLiteral(" SET ")
                          + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ")
                          + changes.join(QStringLiteral(" OR ")),
                      params, label)
        == 0;
}

// amounts runs parallel to the column list given to sumChosenReturns: entry i is the sum of column
// i. insertTotalsRow must get that same list.
struct Sums {
    qint64 count = 0;
    QList<ExactAmountSum> amounts;
};

// Counts the chosen returns and sums each amount exactly inside the engine, one
// statement per group of keys, so that fractions of a cent add up before the sum is
// rounded. An amount too large to read, or a sum whose printed form would not fit 64
// bits of cents, fails with the message that says so; nothing is summed wrongly.
bool sumChosenReturns(DBObj& db, const PrintForm& form, const PrintContext& context, const QStringList& amounts,
                      Sums& sums)
{
    const auto tooLarge = [&db] {
        MsgTotalTooLarge(db.GetPrompter());
        return false;
    };
    // Sized before the first query, so each column has a sum to add to even when no group returns
    // a value.
    sums.amounts = QList<ExactAmountSum>(amounts.size());
    UsePrintSqlFunctions(db);
    // The count is result column 0, which is why amount i is read from column i + 1 below. Summing
    // before rounding matters: five amounts of 0.004 come to 0.02, while rounding each one first
    // would give 0.
    QString select = QStringLiteral("SELECT count(*)");
    for (const QString& column : amounts)
        select += QStringLiteral(", AmountSum(") + QuoteIdentifier(column) + QLatin1Char(')');
    select += QStringLiteral(" FROM ") + QuoteIdentifier(form.formTable) + QStringLiteral(" WHERE ");
    // Counts and sums accumulate over the groups, so the conditions must not overlap; a return
    // matched by two of them would be counted twice.
    for (const ReturnCondition& condition : ChosenReturnConditions(form, context.payerKey, context.returns, true)) {
        RecordSet group;
        // AmountSum refuses an amount too large to read and a sum past what it holds.
        if (!db.OpenSnap(group, select + condition.sql, condition.params))
            return db.LastErrorNumber() == JetError::Overflow ? tooLarge() : false;
        // Remembered instead of returned at once, so that the snapshot is closed before the
        // message is shown.
        bool overflow = false;
        if (!group.IsEOF()) {
            sums.count += group.Value(0).toLongLong();
            for (int i = 0; i < amounts.size(); ++i) {
                const QVariant bytes = group.Value(i + 1);
                // A Null sum means the group had nothing to add for this column; its returns are
                // already in the count.
                if (bytes.isNull())
                    continue;
                const std::optional<ExactAmountSum> sum = ExactAmountSum::fromBytes(bytes.toByteArray());
                if (!sum || !sums.amounts[i].add(*sum))
                    overflow = true;
            }
        }
        db.CloseSnap(group);
        if (overflow)
            return tooLarge();
    }
    // A sum past 64 bits of cents has no printed form.
    for (const ExactAmountSum& sum : sums.amounts) {
        // Tested after the last group because only the final sum has to fit: large amounts in one
        // group may be offset by negative ones in another. The limit is 92233720368547758.07.
        if (!sum.cents())
            return tooLarge();
    }
    return true;
}

// The totals row's text of one sum, rounded once as its column prints: a count of
// shares printed as stored is the number it comes to ("0.25"), one printed whole its
// whole number, an amount kept as it stands its cents only when it has any, any other
// amount its two decimals; a sum that comes to nothing "0", which prints "-0-".
QString totalText(const PrintForm& form, const QString& column, const ExactAmountSum& sum)
{
    // The order of the tests decides for a column in several lists: stored counts win over whole
    // amounts, and both return before the test for zero cents.
    if (form.storedCounts.contains(column, Qt::CaseInsensitive))
        return sum.text();
    if (form.wholeAmounts.contains(column, Qt::CaseInsensitive))
        return QString::number(sum.whole().value_or(0));
    const qint64 cents = sum.cents().value_or(0);
    if (cents == 0)
        return QStringLiteral("0");
    // 1500 cents give "15" for a kept amount and "15.00" for any other.
    return form.keptAmounts.contains(column, Qt::CaseInsensitive) ? CountSumText(cents) : CentsText(cents);
}

bool insertTotalsRow(DBObj& db, const PrintForm& form, const PrintContext& context, const QStringList& amounts,
                     const Sums& sums)
{
    QStringList columns;
    QVariantList values;
    // Drops a column whose name is empty or which the print table lacks, so one routine serves
    // forms with different settings. Names and values grow together, which keeps each value under
    // its own column.
    auto add = [&](const QString& column, const QVariant& value) {
        if (column.isEmpty() || !hasColumn(form.printTable, column))
            return;
        columns.append(column);
        values.append(value);
    };
    add(form.totalsNameColumn, context.payerText);
    add(form.totalsCountTextColumn, form.countText);
    add(form.totalsCountColumn, QString::number(sums.count));
    // With no return the amounts go in as Null and later become empty text, while a real sum of
    // zero goes in as "0" and prints as "-0-".
    for (int i = 0; i < amounts.size(); ++i) {
        // No return: the sums are empty, as a sum over no rows is.
        add(amounts.at(i), sums.count == 0 ? QVariant() : QVariant(totalText(form, amounts.at(i), sums.amounts.at(i))));
    }
    if (!form.totalsFederalId.isEmpty())
        add(QStringLiteral("FEDERALID"), form.totalsFederalId);
    if (form.totalsVoidMark)
        add(QStringLiteral("VOID"), QStringLiteral("X"));
    add(form.yearMarkColumn, kYearMark);
    add(QStringLiteral("ID_CLIENT"), form.totalsRecordNumber);
    // The filler name is what lets markFillerRows find this row, so the row has to be inserted
    // before the markers are set.
    add(form.firstNameColumn(), kFillerName);
    add(form.lastNameColumn(), kFillerName);
    if (form.hasSecondNameLine)
        add(form.secondNameColumn(), kFillerName);
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString sql = QStringLiteral("INSERT INTO ") + QuoteIdentifier(form.printTable) + QStringLiteral(" (")
        + quotedList(columns) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    return db.Execute(sql, values, form.totalsLabel) == 0;
}

// Assignments and condition go into the SQL as they are, so callers quote column names taken from
// the form. Parameters are bound in text order: those of the assignments first, then those of the
// condition.
bool update(DBObj& db, const PrintForm& form, const QString& assignments, const QString& condition,
            const QVariantList& params, const QString& label)
{
    return db.Execute(QStringLiteral("UPDATE ") + QuoteIdentifier(form.printTable) + QStringLiteral(" SET ")
                          + assignments + QStringLiteral(" WHERE ") + condition,
                      params, label)
        == 0;
}

// The markers the totals leave on the filler rows.
bool markFillerRows(DBObj& db, const PrintForm& form)
{
    const QString label = QStringLiteral("UPDATE ") + form.printTable;
    const QString zzz = QStringLiteral("ZZZ");
    const QString account = QStringLiteral("ZZZZZZZ");
    // This and the updates below match by content across the whole print table, so filler rows
    // staged earlier are marked along with the totals row. Here a match also has its ID_CLIENT
    // replaced by "99".
    if (form.markAccountOnSecondName
        && !update(db, form, QStringLiteral("ID_CLIENT = ?, ACCT_NO = ?"),
                   QuoteIdentifier(form.secondNameColumn()) + QStringLiteral(" = ?"),
                   {QStringLiteral("99"), account, zzz}, label))
        return false;
    // CONTR_NO and EE_LNAME are fixed names, so the flag suits only forms whose print table has
    // both columns; otherwise the update fails and the whole totals step with it.
    if (form.markControlNumber
        && !update(db, form, QStringLiteral("CONTR_NO = ?"), QStringLiteral("EE_LNAME = ?"), {account, zzz}, label))
        return false;
    // Copies one column to another within the same row, so no value is bound for it.
    const QString tinFromMask = QuoteIdentifier(form.tinColumn) + QStringLiteral(" = ") + QuoteIdentifier(form.maskColumn);
    if (form.tinFromMaskOnVoid
        && !update(db, form, tinFromMask, QStringLiteral("VOID = ?"), {QStringLiteral("X")},
                   QStringLiteral("UPDATE Print")))
        return false;
    if (form.tinFromMaskOnFillerName
        && !update(db, form, tinFromMask, QuoteIdentifier(form.firstNameColumn()) + QStringLiteral(" = ?"), {zzz},
                   QStringLiteral("UPDATE Print")))
        return false;
    return true;
}

// A key without a PrintForms row gives false, with no message and no change to the database.
bool addTotalsFor(DBObj& db, const QString& key, const PrintContext& context)
{
    const PrintForm* form = PrintForms::byKey(key);
    return form && AddPrintTotals(db, *form, context);
}

} // namespace

// Looks only at the print table, so it also converts amounts that amountColumns leaves out because
// the form table lacks them. It opens no Transaction itself; AddPrintTotals runs it inside its
// own.
bool FormatPrintAmounts(DBObj& db, const PrintForm& form)
{
    // One statement per printed form, in the order the forms first come.
    QStringList functions;
    // The hash has no dependable order, so the separate functions list fixes the order of the
    // statements.
    QHash<QString, QStringList> columnsOf;
    for (const QString& column : form.totalAmounts) {
        if (!hasColumn(form.printTable, column))
            continue;
        // An empty function name means the column stays as it is stored.
        const QString function = form.amountFunction(column);
        if (function.isEmpty())
            continue;
        if (!functions.contains(function))
            functions.append(function);
        columnsOf[function].append(column);
    }
    for (const QString& function : functions) {
        if (!printAmounts(db, form.printTable, columnsOf.value(function), form.printTable, {}, function))
            return false;
    }
    return true;
}

bool AddPrintTotals(DBObj& db, const PrintForm& form, const PrintContext& context)
{
    // A form without totals gives false, the same answer as a failure, before any transaction is
    // opened.
    if (!form.hasTotals())
        return false;
    Transaction tx(db);
    const QStringList amounts = amountColumns(form);
    Sums sums;
    // The steps run left to right and stop at the first failure. Formatting must follow the
    // insert, as the row's sums are still unformatted text such as "0". Returning here skips the
    // commit, so nothing of the earlier steps is kept.
    if (!sumChosenReturns(db, form, context, amounts, sums) || !insertTotalsRow(db, form, context, amounts, sums)
        || !FormatPrintAmounts(db, form) || !markFillerRows(db, form))
        return false;
    tx.commit();
    return true;
}

// This and the functions below differ only in the key they look up; the columns, the texts and the
// markers all come from the form's PrintForms row.
bool AddPrintTotalsW2(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("W2"), context);
}

bool AddPrintTotalsW2G(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("W2G"), context);
}

bool AddPrintTotals1099A(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099A"), context);
}

bool AddPrintTotals1099B(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099B"), context);
}

bool AddPrintTotals1099C(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099C"), context);
}

bool AddPrintTotals1099CAP(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099CAP"), context);
}

bool AddPrintTotals1099DIV(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099DIV"), context);
}

bool AddPrintTotals1099G(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099G"), context);
}

bool AddPrintTotals1099INT(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099INT"), context);
}

bool AddPrintTotals1099LTC(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099LTC"), context);
}

bool AddPrintTotals1099MISC(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099MISC"), context);
}

bool AddPrintTotals1099MSA(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099MSA"), context);
}

bool AddPrintTotals1099OID(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099OID"), context);
}

bool AddPrintTotals1099PATR(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099PATR"), context);
}

bool AddPrintTotals1099Q(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099Q"), context);
}

bool AddPrintTotals1099R(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099R"), context);
}

bool AddPrintTotals1099S(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1099S"), context);
}

bool AddPrintTotals1098(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1098"), context);
}

bool AddPrintTotals1098E(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1098E"), context);
}

bool AddPrintTotals1098T(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("1098T"), context);
}

bool AddPrintTotals3921(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("3921"), context);
}

bool AddPrintTotals3922(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("3922"), context);
}

bool AddPrintTotals5498(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("5498"), context);
}

bool AddPrintTotals5498ESA(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("5498ESA"), context);
}

bool AddPrintTotals5498MSA(DBObj& db, const PrintContext& context)
{
    return addTotalsFor(db, QStringLiteral("5498MSA"), context);
}

bool ReadW3Totals(DBObj& db)
{
    // These names are not checked against the schema as a form's columns are, so TempW3 must have
    // all twelve; one missing column makes the single statement fail and no row is changed.
    const QStringList columns = {
        QStringLiteral("WAGES"),    QStringLiteral("FEDTX_WH"),  QStringLiteral("SS_WAGES"),  QStringLiteral("SSTX_WH"),
        QStringLiteral("MED_WAGES"), QStringLiteral("MEDTX_WH"), QStringLiteral("SS_TIPS"),   QStringLiteral("ALLOC_TPS"),
        QStringLiteral("DEP_BENF"), QStringLiteral("NON_PLAN"),  QStringLiteral("DEF_COMP"),  QStringLiteral("SICKPAYTX"),
    };
    Transaction tx(db);
    // The braces hold one QString, so zeroText is a list of one element and the calls take their
    // second argument; an empty list would select the one-argument form, which prints zero
    // differently.
    if (!printAmounts(db, QStringLiteral("TempW3"), columns, QStringLiteral("ReadW3Totals"), {QString()}))
        return false;
    tx.commit();
    return true;
}
