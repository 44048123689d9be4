#include "PrintStaging.h"

#include <QStringList>
#include <QVariantList>

#include "CopyByName.h"
#include "DBObj.h"
#include "PrintFillerRows.h"
#include "PrintForms.h"
#include "PrintTotals.h"
#include "ReturnSelection.h"
#include "RowRewriter.h"
#include "SchemaRegistry.h"
#include "SqlScan.h"
#include "TinMask.h"
#include "Transaction.h"

namespace {

// The record number of a pseudo line's recipient key.
constexpr qint64 kPseudoRecipient = 99999;

const FieldDef* printColumn(const PrintForm& form, const QString& column)
{
    const SchemaTable* table = SchemaRegistry::instance().table(form.printTable);
    return table ? table->Def.Field(column) : nullptr;
}

bool convertQuotes(DBObj& db, const QString& from, const QString& to, const QString& label)
{
    static const char* const columns[] = {"P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2", "P_CSZ",
                                          "R_FNAME", "R_LNAME", "R_NAME2", "R_ADDR", "R_CSZ"};
    QStringList assignments;
    QVariantList params;
    for (const char* column : columns) {
        const QString name = QuoteIdentifier(QString::fromLatin1(column));
        assignments.append(name + QStringLiteral(" = replace(ifnull(") + name + QStringLiteral(", ''), ?, ?)"));
        params << from << to;
    }
    Transaction tx(db);
    if (db.Execute(QStringLiteral("UPDATE Print99MISC SET ") + assignments.join(QStringLiteral(", ")), params, label)
        != 0)
        return false;
    tx.commit();
    return true;
}

} // namespace

PrintStaging::PrintStaging(DBObj& db)
    : m_db(db)
{
}

bool PrintStaging::stageJob(const PrintContext& context)
{
    const PrintForm* form = PrintForms::byKey(context.formKey);
    if (!form)
        return false;
    Transaction tx(m_db);
    if (!emptyPrintTable(*form))
        return false;
    if (form->twoWayVoidRow && context.secondForm != CheckValue::Unticked && context.returns.size() == 1
        && !InsertVoidPrint(m_db, *form, context.secondForm))
        return false;
    if (!stageReturns(context))
        return false;
    if (context.voidForms == CheckValue::Ticked || context.totalForm == CheckValue::Ticked) {
        if (!stagePseudoLine(context, QStringLiteral("98")) || !stagePseudoLine(context, QStringLiteral("99")))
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
    Transaction tx(m_db);
    if (!copyReturns(*form, context.payerKey, context.returns) || !cleanStateLines(*form))
        return false;
    if (form->key == QLatin1String("1099MISC") && !UnquotePrint1099MISC(m_db))
        return false;
    if (!maskPrintTable(*form))
        return false;
    tx.commit();
    return true;
}

bool PrintStaging::stagePseudoLine(const PrintContext& context, const QString& idClient)
{
    const PrintForm* form = PrintForms::byKey(context.formKey);
    if (!form)
        return false;
    const bool ninetyNine = idClient == QLatin1String("99") && form->pseudoKeys != PseudoKeys::None;
    const bool ninetyEight = idClient == QLatin1String("98") && form->pseudoKeys == PseudoKeys::NinetyEightAndNinetyNine;
    if (!ninetyNine && !ninetyEight) {
        PrintContext line = context;
        line.returns = {PrintReturnKey{kPseudoRecipient, idClient}};
        return stageReturns(line);
    }
    Transaction tx(m_db);
    const bool voidWanted = context.voidForms == CheckValue::Ticked;
    if (ninetyEight) {
        if (voidWanted && !InsertVoid98Print(m_db, *form))
            return false;
    } else {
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
    const TinMaskRules rules = form.maskRules;
    if (!RowRewriter::rewrite(m_db, form.printTable, {form.tinColumn}, {form.maskColumn}, form.maskLabel,
                              [rules](const QStringList& source, QStringList& target) {
                                  target.append(TinMask(source.value(0), rules));
                                  return true;
                              }))
        return false;
    tx.commit();
    return true;
}

bool PrintStaging::emptyPrintTable(const PrintForm& form)
{
    return m_db.Execute(QStringLiteral("DELETE FROM ") + QuoteIdentifier(form.printTable),
                        form.formTable + QStringLiteral(".Delete"))
        == 0;
}

bool PrintStaging::copyReturns(const PrintForm& form, qint64 payerKey, const QList<PrintReturnKey>& keys)
{
    for (const ReturnCondition& condition : ChosenReturnConditions(form, payerKey, keys, true)) {
        if (CopyRowsByName(m_db, form.formTable, form.printTable, condition.sql, condition.params, form.copyLabel) != 0)
            return false;
    }
    return true;
}

// A state line whose state tax is the empty text prints without its state code, IDs
// and income. Only columns the print table holds are touched.
bool PrintStaging::cleanStateLines(const PrintForm& form)
{
    for (const StateLineRule& line : form.stateLines) {
        if (!printColumn(form, line.taxColumn))
            continue;
        QStringList assignments;
        for (const QString& column : line.cleared) {
            if (printColumn(form, column))
                assignments.append(QuoteIdentifier(column) + QStringLiteral(" = ''"));
        }
        if (assignments.isEmpty())
            continue;
        const QString sql = QStringLiteral("UPDATE ") + QuoteIdentifier(form.printTable) + QStringLiteral(" SET ")
            + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + QuoteIdentifier(line.taxColumn)
            + QStringLiteral(" = ''");
        if (m_db.Execute(sql, QStringLiteral("Update StateID")) != 0)
            return false;
    }
    return true;
}

bool ClearPrintTables(DBObj& db)
{
    bool ok = true;
    for (const PrintForms::ResetStep& step : PrintForms::resetSteps())
        ok = db.Execute(QStringLiteral("DELETE FROM ") + QuoteIdentifier(step.table), step.label) == 0 && ok;
    return ok;
}

bool UnquotePrint1099MISC(DBObj& db)
{
    return convertQuotes(db, QStringLiteral("\""), QStringLiteral("'"), QStringLiteral("Unquote Print99MISC"));
}

bool QuotePrint1099MISC(DBObj& db)
{
    return convertQuotes(db, QStringLiteral("'"), QStringLiteral("\""), QStringLiteral("Quote Print99MISC"));
}
