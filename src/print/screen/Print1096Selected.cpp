/*
 * Copies a payer's returns of one form type into that form's print table and totals them into
 * TempPrint1096. The steps pass their data through the database: clearing comes first, a collect
 * function then fills the print table, and stage reads it back, groups the rows by payer name
 * lines and writes one 1096 for each group. The PrintContext given to collecting and staging must
 * name the same form and payer, or staging finds other rows. Amounts are summed as whole cents and
 * turned into text by Read1096Amount.
 */
#include "Print1096Selected.h"

#include <algorithm>

#include <QStringList>
#include <QVariantList>

#include "AmountMessages.h"
#include "Cents.h"
#include "DBObj.h"
#include "FormTypes.h"
#include "PrintCopy.h"
#include "PrintForms.h"
#include "RecordSet.h"
#include "SqlScan.h"
#include "Transaction.h"
#include "mod1096.h"

namespace {

// Null for a form key without a 1096 rule, even where PrintForms might know the key; callers have
// to test for it.
const PrintForm* printFormOf(const QString& formKey)
{
    return Find1096Rule(formKey) ? PrintForms::byKey(formKey) : nullptr;
}

bool collect(DBObj& db, const PrintContext& context, const QString& condition, const QVariantList& params)
{
    const PrintForm* form = printFormOf(context.formKey);
    if (!form)
        return false;
    PrintCopy copy(db, form->formTable, form->printTable);
    return copy.copy(condition, params, QStringLiteral("Colect ") + form->formTable) == 0;
}

// Copies one return at a time and commits after the last, so a failure midway leaves the loop
// without a commit. No chosen returns is a success that collects nothing. The values of
// extraParams go last because the text of `extra` follows the three fixed conditions.
bool collectChosen(DBObj& db, const PrintContext& context, const QString& extra, const QVariantList& extraParams)
{
    Transaction tx(db);
    for (const PrintReturnKey& key : context.returns) {
        QVariantList params{context.payerKey, key.persId, key.idClient};
        params += extraParams;
        if (!collect(db, context, QStringLiteral("COMPFEDID = ? AND PERSID = ? AND ID_CLIENT = ?") + extra, params))
            return false;
    }
    tx.commit();
    return true;
}

// Adds the row's amounts of `columns` to `sum`; false when an amount is too large to
// read or the sum would not fit.
bool addAmounts(ExactAmountSum& sum, const RecordSet& rows, const QStringList& columns)
{
    for (const QString& column : columns) {
        const int index = rows.FieldIndex(column);
        // A column the print table does not have adds nothing and is no error.
        if (index < 0)
            continue;
        // The sum is checked after each amount, so an overflow stops at the row that causes it and
        // stage can later dereference cents() of the sums.
        if (!sum.add(rows.Value(index).toString()) || !sum.cents())
            return false;
    }
    return true;
}

// The collected returns of one payer name block: the name lines they print with, their
// count and their sums.
struct NameBlock {
    QString name;
    QString name2;
    QString csz;
    qint64 count = 0;
    ExactAmountSum fedTax;
    ExactAmountSum total;
};

// Staging runs in one transaction: empty the table, sum the blocks, insert their rows, then fill
// in fax, email and the split phone numbers. With `corrected`, voided returns are counted as well
// and CHKFINAL is taken over from the stored 1096.
bool stage(DBObj& db, const PrintContext& context, bool corrected)
{
    const Rule1096* rule = Find1096Rule(context.formKey);
    const PrintForm* form = printFormOf(context.formKey);
    if (!rule || !form)
        return false;
    Transaction tx(db);
    if (db.Execute(QStringLiteral("DELETE FROM TempPrint1096"), QStringLiteral("Clear off Print1096")) != 0)
        return false;
    // The collected rows of the payer, one 1096 for each block of payer name lines they
    // carry, in the order the blocks first come.
    QString sql = QStringLiteral("SELECT * FROM ") + QuoteIdentifier(form->printTable)
        + QStringLiteral(" WHERE COMPFEDID = ?");
    // A NULL VOID and an empty one both mean that the return is not voided.
    if (!corrected)
        sql += QStringLiteral(" AND ifnull(VOID, '') = ''");
    RecordSet rows = RecordSet::OpenSnapshot(db.GetDBHandle(), sql + QStringLiteral(" ORDER BY rowid"), {context.payerKey});
    // Keeps the name column's prefix up to and including its first underscore: "P_NAME" gives
    // "P_", and so "P_NAME2" below. Without an underscore indexOf gives -1, the prefix is empty
    // and the column is "NAME2".
    const QString prefix = rule->nameColumn.left(rule->nameColumn.indexOf(QLatin1Char('_')) + 1);
    const int nameField = rows.FieldIndex(rule->nameColumn);
    const int name2Field = rows.FieldIndex(prefix + QStringLiteral("NAME2"));
    const int cszField = rows.FieldIndex(rule->cityColumn);
    QList<NameBlock> blocks;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const QString name = rows.Value(nameField).toString();
        const QString name2 = rows.Value(name2Field).toString();
        const QString csz = rows.Value(cszField).toString();
        auto block = std::find_if(blocks.begin(), blocks.end(), [&](const NameBlock& each) {
            // Name lines that differ only in letter case are one block.
            return each.name.compare(name, Qt::CaseInsensitive) == 0 && each.name2.compare(name2, Qt::CaseInsensitive) == 0
                && each.csz.compare(csz, Qt::CaseInsensitive) == 0;
        });
        if (block == blocks.end()) {
            blocks.append(NameBlock{name, name2, csz, 0, {}, {}});
            // The append may move the list's storage, so the iterator is taken anew. The block
            // keeps the spelling of its first row.
            block = blocks.end() - 1;
        }
        ++block->count;
        if (!addAmounts(block->fedTax, rows, rule->fedTaxColumns) || !addAmounts(block->total, rows, rule->totalColumns)) {
            MsgTotalTooLarge(db.GetPrompter());
            return false;
        }
    }
    // Nothing collected is a success without a 1096; the commit keeps the table emptied.
    if (blocks.isEmpty()) {
        tx.commit();
        return true;
    }
    const QString mark = QuoteIdentifier(context.formKey);
    for (const NameBlock& block : blocks) {
        // Name lines, count and sums come from the block, the address and contact from the payer's
        // COMPANY row; without that row the SELECT yields nothing and no 1096 is inserted. The 'X'
        // goes into the column named after the form key, by which the row is found later.
        if (db.Execute(QStringLiteral("INSERT INTO TempPrint1096 (COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, "
                                      "P_ADDRLN2, P_CSZ, P_CONTACT, P_EMAIL, P_PHONE, P_SSN, totCount, FEDTAX, TotalAmt, "
                                      "CHKFINAL, ")
                           + mark
                           + QStringLiteral(") SELECT COMPANYID, COMP_ID, ?, ?, ADDRESS1, ADDRESS2, ?, CONTACTNAME, EMAIL, "
                                            "TELEPHONE, E_SSN, ?, ?, ?, '', 'X' FROM COMPANY WHERE COMPANYID = ?"),
                       {block.name, block.name2, block.csz, block.count, Read1096Amount(*block.fedTax.cents(), true),
                        Read1096Amount(*block.total.cents(), false), context.payerKey},
                       QStringLiteral("Create TempPrint1096"))
            != 0)
            return false;
    }
    // Closes the subquery and ends with a comma, so the column to fall back on can follow
    // directly. The result is ifnull((SELECT ... LIMIT 1), P_FAX): the first stored 1096 of this
    // payer and form type gives the value, and a missing row or a NULL keeps what the insert
    // wrote.
    const QString fromStored = QStringLiteral(" FROM \"1096\" S WHERE S.COMPFEDID = TempPrint1096.COMPFEDID AND S.")
        + mark + QStringLiteral(" = 'X' ORDER BY S.rowid LIMIT 1), ");
    QString copied = QStringLiteral("UPDATE TempPrint1096 SET P_FAX = ifnull((SELECT S.P_FAX") + fromStored
        + QStringLiteral("P_FAX), P_EMAIL = ifnull((SELECT S.P_EMAIL") + fromStored + QStringLiteral("P_EMAIL)");
    if (corrected)
        copied += QStringLiteral(", CHKFINAL = ifnull((SELECT S.CHKFINAL") + fromStored + QStringLiteral("CHKFINAL)");
    // The corrected 1096 takes its fax under labels of its own.
    const QString copyLabel = corrected ? QStringLiteral("UPDATE FAX T_1096") : QStringLiteral("UPDATE Email T_1096");
    const QString faxLabel = corrected ? QStringLiteral("UPDATE FAX 1096") : QStringLiteral("UPDATE Info 1096");
    // The stored fax has to be copied before it is split. The split counts positions: "(123)
    // 456-7890" gives the area "123" from its second character and the number "456-7890" from its
    // last eight.
    if (db.Execute(copied, copyLabel) != 0
        || db.Execute(QStringLiteral("UPDATE TempPrint1096 SET P_AREAPHONE = substr(P_PHONE, 2, 3), "
                                     "P_PHONENUMBER = substr(P_PHONE, -8)"),
                      QStringLiteral("UPDATE Info 1096"))
            != 0
        || db.Execute(QStringLiteral("UPDATE TempPrint1096 SET P_AREAFAX = substr(P_FAX, 2, 3), "
                                     "P_FAXNUMBER = substr(P_FAX, -8)"),
                      faxLabel)
            != 0)
        return false;
    tx.commit();
    return true;
}

} // namespace

bool ClearPrintTablesFor1096(DBObj& db)
{
    // The print tables of the form types a 1096 totals, then those of the 1095-B and
    // 1095-C; the first statement has a label of its own.
    QStringList tables;
    for (const QString& key : Marks1096()) {
        if (const PrintForm* form = printFormOf(key))
            tables.append(form->printTable);
    }
    // These two are looked up in FormTypes, without the 1096 rule that printFormOf asks for.
    for (const char* key : {"1095B", "1095C"}) {
        if (const FormType* type = FormTypes::byKey(QLatin1String(key)))
            tables.append(type->PrintTable);
    }
    Transaction tx(db);
    for (const QString& table : tables) {
        const QString label = table == tables.first() ? QStringLiteral("Clear off ") + table : QStringLiteral("Clear off");
        if (db.Execute(QStringLiteral("DELETE FROM ") + QuoteIdentifier(table), label) != 0)
            return false;
    }
    tx.commit();
    return true;
}

bool CollectSelectedForms(DBObj& db, const PrintContext& context)
{
    if (context.filingMethod == QLatin1String("A"))
        return collectChosen(db, context, QString(), {});
    // Any method other than "A" and "E" selects EFILE 'N'. A return whose EFILE is NULL matches
    // neither letter and is collected under "A" alone.
    const QString efile = context.filingMethod == QLatin1String("E") ? QStringLiteral("Y") : QStringLiteral("N");
    return collectChosen(db, context, QStringLiteral(" AND EFILE = ?"), {efile});
}

bool CollectSelectedCorrected(DBObj& db, const PrintContext& context)
{
    return collectChosen(db, context, QStringLiteral(" AND CORRECTED = 'X'"), {});
}

// Takes all of the payer's corrected returns and does not look at context.returns, so a context
// with just a form key and a payer key is enough.
bool CollectPayerCorrected(DBObj& db, const PrintContext& context)
{
    return collect(db, context, QStringLiteral("COMPFEDID = ? AND CORRECTED = 'X'"), {context.payerKey});
}

bool StageTempPrint1096Selected(DBObj& db, const PrintContext& context)
{
    return stage(db, context, false);
}

bool StageTempPrint1096Corrected(DBObj& db, const PrintContext& context)
{
    return stage(db, context, true);
}

QString Read1096Amount(qint64 cents, bool grouped)
{
    const bool negative = cents < 0;
    // The lowest qint64 has no positive counterpart, so one is added before negating and again
    // after it: -5 becomes -4, then 4, then 5.
    const quint64 magnitude = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    // Amounts under one unit have no leading zero: 50 cents give ".50" and -5 cents give "-.05".
    QString whole = magnitude / 100 == 0 ? QString() : QString::number(magnitude / 100);
    if (grouped) {
        // Commas go in from the right, so the positions still to come do not shift: "1234567"
        // becomes "1234,567" and then "1,234,567".
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, QLatin1Char(','));
    }
    const QString fraction = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') + fraction;
}

// Rewrites the staged amounts in the form stage gives them, the total without commas and the tax
// with them. An amount that cannot be read as cents shows the message and returns before the
// commit.
bool Read1096Totals(DBObj& db)
{
    RecordSet rows = RecordSet::OpenSnapshot(db.GetDBHandle(), QStringLiteral("SELECT rowid, TotalAmt, FEDTAX FROM TempPrint1096"), {});
    Transaction tx(db);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const std::optional<qint64> total = StoredAmountCents(rows.Value(1).toString());
        const std::optional<qint64> tax = StoredAmountCents(rows.Value(2).toString());
        if (!total || !tax) {
            MsgTotalTooLarge(db.GetPrompter());
            return false;
        }
        if (db.Execute(QStringLiteral("UPDATE TempPrint1096 SET TotalAmt = ?, FEDTAX = ? WHERE rowid = ?"),
                       {Read1096Amount(*total, false), Read1096Amount(*tax, true), rows.Value(0)},
                       QStringLiteral("Read1096Totals"))
            != 0)
            return false;
    }
    tx.commit();
    return true;
}
