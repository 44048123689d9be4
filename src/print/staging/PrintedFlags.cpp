/*
 * Builds UPDATE statements on the form's own table, one per condition from ChosenReturnConditions,
 * and runs them inside one transaction shared by setting and clearing.
 */
#include "PrintedFlags.h"

#include "DBObj.h"
#include "PrintForms.h"
#include "ReturnSelection.h"
#include "SqlScan.h"
#include "Transaction.h"

namespace {

bool setFlag(DBObj& db, const PrintForm& form, const PrintContext& context, bool printed)
{
    const QString label = (printed ? QStringLiteral("SetPrinted ") : QStringLiteral("ResetPrinted ")) + form.flagName();
    const QString head = QStringLiteral("UPDATE ") + QuoteIdentifier(form.formTable)
        + (printed ? QStringLiteral(" SET Printed = -1 WHERE ") : QStringLiteral(" SET Printed = 0 WHERE "));
    Transaction tx(db);
    // `printed` doubles as the finished-only choice, so clearing also reaches returns no longer
    // finished. With no keys the loop runs nothing and the answer is true.
    for (const ReturnCondition& condition : ChosenReturnConditions(form, context.payerKey, context.returns, printed)) {
        // Leaving before commit keeps none of the groups already updated.
        if (db.Execute(head + condition.sql, condition.params, label) != 0)
            return false;
    }
    tx.commit();
    return true;
}

} // namespace

bool SetPrinted(DBObj& db, const PrintContext& context)
{
    const PrintForm* form = PrintForms::byKey(context.formKey);
    return form && setFlag(db, *form, context, true);
}

bool ResetPrinted(DBObj& db, const PrintContext& context)
{
    if (context.formKey == QLatin1String("1099H"))
        return true;
    const PrintForm* form = PrintForms::byKey(context.formKey);
    return form && setFlag(db, *form, context, false);
}
