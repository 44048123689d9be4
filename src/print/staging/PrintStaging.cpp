/*
 * Fills a form's print table through SQL: copies of the chosen returns with state lines cleaned,
 * quotes turned and TINs masked, then the pseudo lines the options ask for. A whole job starts by
 * emptying the table and holds its steps in one transaction, while the single-step calls work on
 * whatever the table already has. Copies go through stageCopies, which can first dress the
 * existing rows with UPDATE statements and then writes new rows through a cached PrintCopy whose
 * column expressions do the same dressing. The two ways of dressing must agree, so a change to one
 * belongs in the other. The functions after the class run the quote pass alone.
 */
#include "PrintStaging.h"

#include <QStringList>
#include <QVariantList>

#include "DBObj.h"
#include "PrintFillerRows.h"
#include "PrintCopy.h"
#include "PrintForms.h"
#include "PrintSqlFunctions.h"
#include "PrintTotals.h"
#include "ReturnSelection.h"
#include "SchemaRegistry.h"
#include "SqlScan.h"
#include "Transaction.h"

namespace {

// The record number of a pseudo line's recipient key.
constexpr qint64 kPseudoRecipient = 99999;

// Null when the registry has no such print table or the table lacks the column. The callers use it
// only as a test of existence, so that a rule naming an absent column is skipped instead of
// breaking the SQL.
const FieldDef* printColumn(const PrintForm& form, const QString& column)
{
    const SchemaTable* table = SchemaRegistry::instance().table(form.printTable);
    return table ? table->Def.Field(column) : nullptr;
}

// A column's text with every `from` turned into `to`; a Null becomes the empty text.
PrintCopy::Value replaced(const PrintCopy::Value& text, const QString& from, const QString& to)
{
    // The inner text's values come first because its placeholders stand to the left of the two
    // added here. A plain column Name gives replace(ifnull(Name, ''), ?, ?) with from and to as
    // its values.
    return {QStringLiteral("replace(ifnull(") + text.sql + QStringLiteral(", ''), ?, ?)"),
            text.params + QVariantList{from, to}};
}

// One pass over the print table's quoted columns; nothing to do for a form that lists none.
bool convertQuotes(DBObj& db, const PrintForm& form, const QString& from, const QString& to, const QString& label)
{
    const QStringList quoted = form.allQuotedColumns();
    // An UPDATE with an empty SET list would be a syntax error, so this counts as success before a
    // transaction is opened.
    if (quoted.isEmpty())
        return true;
    QStringList assignments;
    QVariantList params;
    // Assignments and values grow together, in the same column order: two columns bind from, to,
    // from, to. The column is both the target and the source, so each row is rewritten from its
    // own text.
    for (const QString& column : quoted) {
        const QString name = QuoteIdentifier(column);
        const PrintCopy::Value value = replaced({name, {}}, from, to);
        assignments.append(name + QStringLiteral(" = ") + value.sql);
        params.append(value.params);
    }
    // Leaving without the commit keeps none of the pass. stageCopies calls this with a transaction
    // of its own already open.
    Transaction tx(db);
    if (db.Execute(QStringLiteral("UPDATE ") + QuoteIdentifier(form.printTable) + QStringLiteral(" SET ")
                       + assignments.join(QStringLiteral(", ")),
                   params, label)
        != 0)
        return false;
    tx.commit();
    return true;
}

// The copies dressed as the staging dresses the rows already in the print table: state
// lines cleaned, then the quoted columns turned, then the TIN masked, and the amounts
// printed when the totals form will follow. The steps touch different columns, and each
// takes the expression the one before left. The quote pass binds two values a quoted
// column, 26 at most; with a key group's 901 a copy stays under the engine's limit of 999.
void dressCopy(PrintCopy& copy, const PrintForm& form, bool printAmounts)
{
    // The counterpart of cleanStateLines for rows not written yet: the same rules and the same
    // column tests, but as expressions in the copy's statement.
    for (const StateLineRule& line : form.clearedStateLines()) {
        if (!printColumn(form, line.taxColumn))
            continue;
        // The tax expression is taken once for the line and repeated in the CASE of each cleared
        // column.
        const PrintCopy::Value tax = copy.value(line.taxColumn);
        for (const QString& column : line.cleared) {
            if (!printColumn(form, column))
                continue;
            const PrintCopy::Value kept = copy.value(column);
            // The tax values precede the kept ones, as their placeholders do in the CASE. A Null
            // tax makes the comparison Null, which falls to ELSE and keeps the column; only the
            // empty text clears it.
            copy.set(column, {QStringLiteral("CASE WHEN (") + tax.sql + QStringLiteral(") = '' THEN '' ELSE ")
                                  + kept.sql + QStringLiteral(" END"),
                              tax.params + kept.params});
        }
    }
    for (const QString& column : form.allQuotedColumns())
        copy.set(column, replaced(copy.value(column), QStringLiteral("\""), QStringLiteral("'")));
    // The mask column is filled from the TIN's expression, so the TIN column itself is copied
    // unmasked.
    const PrintCopy::Value tin = copy.value(form.tinColumn);
    copy.set(form.maskColumn,
             {TinMaskFunction(form.maskRules) + QLatin1Char('(') + tin.sql + QLatin1Char(')'), tin.params});
    // Wraps whatever the earlier steps left in the column. An empty function name marks a column
    // that is copied with its amount as it is.
    if (printAmounts) {
        for (const QString& column : form.totalAmounts) {
            const QString function = form.amountFunction(column);
            if (function.isEmpty())
                continue;
            const PrintCopy::Value amount = copy.value(column);
            copy.set(column, {function + QLatin1Char('(') + amount.sql + QLatin1Char(')'), amount.params});
        }
    }
}

} // namespace

// Only the reference is kept, so the database object must outlive this staging and the copies it
// caches.
PrintStaging::PrintStaging(DBObj& db)
    : m_db(db)
{
}

bool PrintStaging::stageJob(const PrintContext& context)
{
    // An unknown form key ends the job before the print table is touched.
    const PrintForm* form = PrintForms::byKey(context.formKey);
    if (!form)
        return false;
    // Spans the emptying and all later steps, so a failure as late as line "99" does not leave the
    // table emptied or half filled.
    Transaction tx(m_db);
    if (!emptyPrintTable(*form))
        return false;
    // Runs before the copies so that the added row precedes them. One chosen return gets it, two
    // or more do not, and any secondForm other than Unticked counts, not just Ticked.
    if (form->twoWayVoidRow && context.secondForm != CheckValue::Unticked && context.returns.size() == 1
        && !InsertVoidPrint(m_db, *form, context.secondForm))
        return false;
    // The totals form prints every amount of the table: the copies are written with
    // their amounts already printed, so the totals find nothing left to change in them.
    Dressing dressing;
    // These conditions must stay in step with the ones under which stageLine calls AddPrintTotals
    // for "99". Otherwise the copies would carry printed amounts in a job that adds no totals.
    dressing.printAmounts = context.voidForms == CheckValue::Ticked && context.totalForm == CheckValue::Ticked
        && form->pseudoKeys != PseudoKeys::None && form->hasTotals();
    // The whole table is dressed here, which also covers a row InsertVoidPrint has just added.
    if (!stageCopies(*form, context, dressing))
        return false;
    // Every row is dressed now; the pseudo lines dress only what they add.
    dressing.wholeTable = false;
    // Either option is enough to try both lines; stageLine decides what each one adds. "98" goes
    // first, and a failure there means "99" is not tried.
    if (context.voidForms == CheckValue::Ticked || context.totalForm == CheckValue::Ticked) {
        if (!stageLine(context, QStringLiteral("98"), dressing) || !stageLine(context, QStringLiteral("99"), dressing))
            return false;
    }
    tx.commit();
    return true;
}

bool PrintStaging::stageReturns(const PrintContext& context)
{
    const PrintForm* form = PrintForms::byKey(context.formKey);
    if (!form)
        return false;
    // The default dressing includes the rows already in the table and leaves the copies' amounts
    // unprinted.
    return stageCopies(*form, context, Dressing());
}

bool PrintStaging::appendReturns(const PrintContext& context)
{
    const PrintForm* form = PrintForms::byKey(context.formKey);
    if (!form)
        return false;
    Dressing dressing;
    // Rows already there are not looked at, so one that was never dressed would stay that way.
    dressing.wholeTable = false;
    return stageCopies(*form, context, dressing);
}

bool PrintStaging::stagePseudoLine(const PrintContext& context, const QString& idClient)
{
    // The dressing matters only when the form lacks this pseudo key and the line is copied like a
    // return; the void and totals branches do not use it.
    return stageLine(context, idClient, Dressing());
}

bool PrintStaging::stagePrintLine(const PrintContext& context, const PrintReturnKey& key)
{
    const PrintForm* form = PrintForms::byKey(context.formKey);
    if (!form)
        return false;
    // The same tests as in stageLine, needed here because stageLine replaces the record number of
    // an ordinary key with 99999. A "98" on a form whose only pseudo key is "99" must therefore be
    // copied below, under its own record number.
    const bool pseudo = (key.idClient == QLatin1String("99") && form->pseudoKeys != PseudoKeys::None)
        || (key.idClient == QLatin1String("98") && form->pseudoKeys == PseudoKeys::NinetyEightAndNinetyNine);
    if (pseudo)
        return stageLine(context, key.idClient, Dressing());
    // Works on a copy of the context, so the caller's list of returns stays whole while this line
    // is staged alone.
    PrintContext line = context;
    line.returns = {key};
    return stageCopies(*form, line, Dressing());
}

bool PrintStaging::stageLine(const PrintContext& context, const QString& idClient, Dressing dressing)
{
    const PrintForm* form = PrintForms::byKey(context.formKey);
    if (!form)
        return false;
    // "99" counts for any form with pseudo keys, "98" only for forms with both. Everything else,
    // such as "98" on a form with "99" alone, is staged as a return.
    const bool ninetyNine = idClient == QLatin1String("99") && form->pseudoKeys != PseudoKeys::None;
    const bool ninetyEight = idClient == QLatin1String("98") && form->pseudoKeys == PseudoKeys::NinetyEightAndNinetyNine;
    if (!ninetyNine && !ninetyEight) {
        PrintContext line = context;
        line.returns = {PrintReturnKey{kPseudoRecipient, idClient}};
        return stageCopies(*form, line, dressing);
    }
    Transaction tx(m_db);
    // Both pseudo lines depend on this. With voidForms not Ticked nothing is inserted, and the
    // call still succeeds.
    const bool voidWanted = context.voidForms == CheckValue::Ticked;
    if (ninetyEight) {
        if (voidWanted && !InsertVoid98Print(m_db, *form))
            return false;
    } else {
        // Line "99" is either a void row or the totals: totalForm Unticked gives the first, Ticked
        // the second, and any other value adds neither.
        if (voidWanted && context.totalForm == CheckValue::Unticked) {
            const bool added = form->twoWayVoidRow ? InsertVoidPrint(m_db, *form, context.secondForm)
                                                   : InsertVoid99Print(m_db, *form);
            if (!added)
                return false;
        }
        if (voidWanted && context.totalForm == CheckValue::Ticked && !AddPrintTotals(m_db, *form, context))
            return false;
    }
    tx.commit();
    return true;
}

bool PrintStaging::maskPrintTable(const PrintForm& form)
{
    Transaction tx(m_db);
    // The result is not tested here: if registering failed, the UPDATE below fails on the unknown
    // function and the call returns false.
    UsePrintSqlFunctions(m_db);
    // Only rows whose mask is not already the one their TIN gives are written.
    const QString mask = QuoteIdentifier(form.maskColumn);
    const QString masked = TinMaskFunction(form.maskRules) + QLatin1Char('(') + QuoteIdentifier(form.tinColumn)
        + QLatin1Char(')');
    // IS NOT treats Null as a value, so a row whose mask is still Null is written too, where <>
    // would skip it. COLLATE BINARY makes the comparison exact whatever collation the column
    // declares.
    if (m_db.Execute(QStringLiteral("UPDATE ") + QuoteIdentifier(form.printTable) + QStringLiteral(" SET ") + mask
                         + QStringLiteral(" = ") + masked + QStringLiteral(" WHERE ") + mask + QStringLiteral(" IS NOT ")
                         + masked + QStringLiteral(" COLLATE BINARY"),
                     form.maskLabel)
        != 0)
        return false;
    tx.commit();
    return true;
}

bool PrintStaging::emptyPrintTable(const PrintForm& form, PrintTableClearing point)
{
    // Execute gives 0 on success. No transaction is opened here; within a job the one in stageJob
    // covers the delete.
    return m_db.Execute(QStringLiteral("DELETE FROM ") + QuoteIdentifier(form.printTable), form.clearLabel(point)) == 0;
}

// The rows already in the print table are dressed first, then the copies are written
// dressed, so that every copy is written once; each row ends as copying, cleaning,
// quote turning and masking the whole table one step after the other would leave it.
bool PrintStaging::stageCopies(const PrintForm& form, const PrintContext& context, Dressing dressing)
{
    Transaction tx(m_db);
    // Needed although maskPrintTable does the same: when the existing rows are left alone, the
    // copy's own statement still calls the mask function.
    UsePrintSqlFunctions(m_db);
    // The order matches dressCopy, and the first step that fails stops the rest.
    if (dressing.wholeTable
        && (!cleanStateLines(form) || !UnquotePrint(m_db, form) || !maskPrintTable(form)))
        return false;
    // One row per line of the print list, in its order: the forms come off the printer
    // in the order the list gives them.
    const QList<ReturnLines> groups = ChosenReturnLines(form, context.payerKey, context.returns, true);
    // With nothing chosen no copy is built, but the dressing of the existing rows is still
    // committed.
    if (!groups.isEmpty()) {
        PrintCopy& copy = dressedCopy(form, dressing.printAmounts);
        for (const ReturnLines& lines : groups) {
            if (copy.copyLines(lines, form.copyLabel) != 0)
                return false;
        }
    }
    tx.commit();
    return true;
}

PrintCopy& PrintStaging::dressedCopy(const PrintForm& form, bool printAmounts)
{
    // The flag belongs in the key because the two kinds of copy hold different amount expressions.
    // Sharing one would let a job with totals decide how a later plain copy prints its amounts.
    const QString key = form.formTable + QLatin1Char('|') + form.printTable + (printAmounts ? u"|1" : u"|0");
    // Looking up a new key inserts an empty pointer, which is then filled through this reference.
    // The map owns the copy on the heap, so the returned reference survives later insertions.
    std::unique_ptr<PrintCopy>& copy = m_copies[key];
    if (!copy) {
        copy = std::make_unique<PrintCopy>(m_db, form.formTable, form.printTable);
        dressCopy(*copy, form, printAmounts);
    }
    return *copy;
}

// A state line whose state tax is the empty text prints without its state code, IDs
// and income. Only columns the print table holds are touched, and only rows where one
// of them still holds something.
bool PrintStaging::cleanStateLines(const PrintForm& form)
{
    // Opens no transaction itself; stageCopies holds one around all the rules.
    for (const StateLineRule& line : form.clearedStateLines()) {
        if (!printColumn(form, line.taxColumn))
            continue;
        QStringList assignments;
        QStringList filled;
        for (const QString& column : line.cleared) {
            if (!printColumn(form, column))
                continue;
            assignments.append(QuoteIdentifier(column) + QStringLiteral(" = ''"));
            // True for Null as well, so a Null column becomes the empty text once and a second run
            // finds nothing to write.
            filled.append(QuoteIdentifier(column) + QStringLiteral(" IS NOT ''"));
        }
        // Without any column the SET list and the parentheses would be empty, which is not valid
        // SQL.
        if (assignments.isEmpty())
            continue;
        // The parentheses keep the tax test in force for every OR term, since AND binds tighter. A
        // Null tax does not equal '' and leaves the row alone, as in dressCopy.
        const QString sql = QStringLiteral("UPDATE ") + QuoteIdentifier(form.printTable) + QStringLiteral(" SET ")
            + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + QuoteIdentifier(line.taxColumn)
            + QStringLiteral(" = '' AND (") + filled.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        if (m_db.Execute(sql, QStringLiteral("Update StateID")) != 0)
            return false;
    }
    return true;
}

bool ClearPrintTables(DBObj& db)
{
    bool ok = true;
    // Execute stands before "&& ok" so that it runs even after an earlier failure; the other way
    // round, the first failure would skip the remaining tables. No transaction is opened here, so
    // one failed table does not undo the others.
    for (const PrintForms::ResetStep& step : PrintForms::resetSteps())
        ok = db.Execute(QStringLiteral("DELETE FROM ") + QuoteIdentifier(step.table), step.label) == 0 && ok;
    return ok;
}

bool UnquotePrint(DBObj& db, const PrintForm& form)
{
    return convertQuotes(db, form, QStringLiteral("\""), QStringLiteral("'"),
                         QStringLiteral("Unquote ") + form.printTable);
}

bool QuotePrint(DBObj& db, const PrintForm& form)
{
    // Turns every apostrophe, whether or not UnquotePrint made it: 5' 6" becomes 5' 6' there and
    // 5" 6" here.
    return convertQuotes(db, form, QStringLiteral("'"), QStringLiteral("\""), QStringLiteral("Quote ") + form.printTable);
}

bool UnquotePrint1099MISC(DBObj& db)
{
    // Relies on PrintForms holding a row under exactly this key, as do the other per-form passes
    // below; a key renamed there must be renamed here too.
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099MISC")));
}

bool QuotePrint1099MISC(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099MISC")));
}

bool UnquotePrint1099DIV(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099DIV")));
}

bool QuotePrint1099DIV(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099DIV")));
}

bool UnquotePrint1099INT(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099INT")));
}

bool QuotePrint1099INT(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099INT")));
}

bool UnquotePrint1099OID(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099OID")));
}

bool QuotePrint1099OID(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099OID")));
}

bool UnquotePrint1099PATR(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099PATR")));
}

bool QuotePrint1099PATR(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099PATR")));
}

bool UnquotePrint1098(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1098")));
}

bool QuotePrint1098(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1098")));
}

bool UnquotePrint1099CAP(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099CAP")));
}

bool QuotePrint1099CAP(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099CAP")));
}

bool UnquotePrint1099MSA(DBObj& db)
{
    // The key is 1099MSA, although the header's comment speaks of the 1099-SA.
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099MSA")));
}

bool QuotePrint1099MSA(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099MSA")));
}

bool UnquotePrint1099Q(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099Q")));
}

bool QuotePrint1099Q(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099Q")));
}

bool UnquotePrint1098E(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1098E")));
}

bool QuotePrint1098E(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1098E")));
}

bool UnquotePrint1098T(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1098T")));
}

bool QuotePrint1098T(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1098T")));
}

bool UnquotePrint1099B(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099B")));
}

bool QuotePrint1099B(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099B")));
}

bool UnquotePrint1099A(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099A")));
}

bool QuotePrint1099A(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099A")));
}

bool UnquotePrint1099G(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099G")));
}

bool QuotePrint1099G(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099G")));
}

bool UnquotePrint1099LTC(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099LTC")));
}

bool QuotePrint1099LTC(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099LTC")));
}

bool UnquotePrint1099S(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099S")));
}

bool QuotePrint1099S(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099S")));
}

bool UnquotePrint5498(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("5498")));
}

bool QuotePrint5498(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("5498")));
}

bool UnquotePrint5498ESA(DBObj& db)
{
    // A row of its own, apart from 5498 and 5498MSA, so each pass touches only the quoted columns
    // and print table of its own form.
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("5498ESA")));
}

bool QuotePrint5498ESA(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("5498ESA")));
}

bool UnquotePrint3921(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("3921")));
}

bool QuotePrint3921(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("3921")));
}

bool UnquotePrintW2G(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("W2G")));
}

bool QuotePrintW2G(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("W2G")));
}

bool UnquotePrintW2C(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("W2C")));
}

bool QuotePrintW2C(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("W2C")));
}

bool UnquotePrint1099R(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099R")));
}

bool QuotePrint1099R(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099R")));
}

bool UnquotePrint1099C(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099C")));
}

bool QuotePrint1099C(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099C")));
}

bool UnquotePrint5498MSA(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("5498MSA")));
}

bool QuotePrint5498MSA(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("5498MSA")));
}

bool UnquotePrint3922(DBObj& db)
{
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("3922")));
}

bool QuotePrint3922(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("3922")));
}

bool UnquotePrintW2(DBObj& db)
{
    // W2, W2C and W2G are separate keys; this pass leaves the print rows of the other two to their
    // own functions.
    return UnquotePrint(db, *PrintForms::byKey(QStringLiteral("W2")));
}

bool QuotePrintW2(DBObj& db)
{
    return QuotePrint(db, *PrintForms::byKey(QStringLiteral("W2")));
}
