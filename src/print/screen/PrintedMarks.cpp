/*
 * Sets or clears the printed mark of the chosen returns. Both public commands go through run,
 * which picks the update by form key and does all of it in one transaction. The 1095 and 1094 keys
 * work return by return through functions of their own, while other marked forms get UPDATE
 * statements on the form's table.
 */
#include "PrintedMarks.h"

#include "DBObj.h"
#include "DbError.h"
#include "HealthPrintMarks.h"
#include "PrintForms.h"
#include "ReturnSelection.h"
#include "SqlScan.h"
#include "Transaction.h"

namespace {

using PerReturn = bool (*)(DBObj&, const PrintContext&, const PrintReturnKey&);

// Printed on (or off) every chosen return of a form table, whatever its state.
bool setPrintedFlag(DBObj& db, const PrintForm& form, const PrintContext& context, bool printed)
{
    const QString label = (printed ? QStringLiteral("SetPrinted ") : QStringLiteral("ResetPrinted ")) + form.flagName();
    // Printed is stored as -1, the value the printed counts in TransmittalTotals look for. The
    // text ends in WHERE, so a condition must follow.
    const QString head = QStringLiteral("UPDATE ") + QuoteIdentifier(form.formTable)
        + (printed ? QStringLiteral(" SET Printed = -1 WHERE ") : QStringLiteral(" SET Printed = 0 WHERE "));
    // The selection can come as several conditions, one statement for each. A failure stops the
    // loop, and the caller's transaction covers the statements already run.
    for (const ReturnCondition& condition : ChosenReturnConditions(form, context.payerKey, context.returns, false)) {
        if (db.Execute(head + condition.sql, condition.params, label) != 0)
            return false;
    }
    return true;
}

bool eachReturn(DBObj& db, const PrintContext& context, PerReturn mark)
{
    for (const PrintReturnKey& key : context.returns) {
        if (!mark(db, context, key))
            return false;
    }
    return true;
}

bool isTransmittalOrUnmarked(const QString& key)
{
    return key == QLatin1String("W3") || key == QLatin1String("W3C") || key == QLatin1String("1096")
        || key == QLatin1String("1099H");
}

MarkResult run(DBObj& db, const PrintContext& context, bool printed)
{
    if (context.returns.isEmpty())
        return MarkResult::NoneChosen;
    const QString& key = context.formKey;
    try {
        Transaction tx(db);
        // Starts as true so that keys without a mark, and the 1094 keys when marking, run no
        // statement and still end as Marked.
        bool done = true;
        if (key == QLatin1String("1095B"))
            done = eachReturn(db, context, printed ? SetPrinted1095B : ResetPrinted1095B);
        else if (key == QLatin1String("1095C"))
            done = eachReturn(db, context, printed ? SetPrinted1095C : ResetPrinted1095C);
        else if (key == QLatin1String("1094B"))
            done = printed || eachReturn(db, context, UnmarkIn1094B);
        else if (key == QLatin1String("1094C"))
            done = printed || eachReturn(db, context, UnmarkIn1094C);
        else if (!isTransmittalOrUnmarked(key)) {
            // A key that has no PrintForm counts as a failure.
            const PrintForm* form = PrintForms::byKey(key);
            done = form && setPrintedFlag(db, *form, context, printed);
        }
        // Leaving without the commit keeps marks already set on earlier returns from standing
        // alone.
        if (!done)
            return MarkResult::Failed;
        tx.commit();
    } catch (const DbError&) {
        return MarkResult::Failed;
    }
    return MarkResult::Marked;
}

} // namespace

MarkResult MarkChosenPrinted(DBObj& db, const PrintContext& context)
{
    return run(db, context, true);
}

MarkResult UnmarkChosenPrinted(DBObj& db, const PrintContext& context)
{
    return run(db, context, false);
}

QString NoneChosenForDownText()
{
    return QStringLiteral("Please select recipient(s) from the top window first.");
}

QString NoneChosenForUpText()
{
    return QStringLiteral("Please select recipient(s)/payee(s) from the bottom window first.");
}
