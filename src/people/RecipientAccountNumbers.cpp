/*
 * Lists a recipient's account numbers and records the one chosen for a return. A selector key is
 * first resolved to a form type by AccountFormType, because the stored key can differ from the
 * text in the combo; reading and writing both go through that step and so meet on the same
 * ControlID rows. Writing touches two places, the ControlID row and the account column of the
 * return itself, inside one transaction so that they cannot drift apart.
 */
#include "RecipientAccountNumbers.h"

#include <QVariantList>

#include "DBObj.h"
#include "DbError.h"
#include "EmployeePropagation.h"
#include "PropagationLayout.h"
#include "FormTypes.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

constexpr int kSnapshot = 4;

QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// The first two columns of every row of a query whose first column is not Null; no rows
// when it cannot be read.
QList<AccountNumberEntry> numbersAndClients(DBObj& db, const QString& sql, const QVariantList& params)
{
    QList<AccountNumberEntry> entries;
    RecordSet rows;
    try {
        if (!db.OpenRecordSet(rows, sql, params, kSnapshot))
            return entries;
        while (!rows.IsEOF()) {
            // A row without a number has nothing to offer in the list and is skipped.
            if (!rows.Value(0).isNull())
                entries.append({textOf(rows.Value(0)), textOf(rows.Value(1))});
            rows.MoveNext();
        }
        db.CloseRecordSet(rows);
    } catch (const DbError&) {
        // An error halfway through the rows drops those already read, so the caller gets the whole
        // list or an empty one.
        entries.clear();
    }
    return entries;
}

} // namespace

QStringList TaxFormListKeys()
{
    // These are selector texts, not stored keys: "1099SA" has to pass through AccountTaxFormKey
    // before it is compared with ControlID.TaxForm.
    return {QString(),
            QStringLiteral("W2"),      QStringLiteral("1098"),     QStringLiteral("1098E"),
            QStringLiteral("1098T"),   QStringLiteral("1099A"),    QStringLiteral("1099B"),
            QStringLiteral("1099C"),   QStringLiteral("1099CAP"),  QStringLiteral("1099DIV"),
            QStringLiteral("1099G"),   QStringLiteral("1099INT"),  QStringLiteral("1099LTC"),
            QStringLiteral("1099MISC"), QStringLiteral("1099OID"), QStringLiteral("1099PATR"),
            QStringLiteral("1099Q"),   QStringLiteral("1099R"),    QStringLiteral("1099S"),
            QStringLiteral("1099SA"),  QStringLiteral("3921"),     QStringLiteral("3922"),
            QStringLiteral("5498"),    QStringLiteral("5498ESA"),  QStringLiteral("5498SA")};
}

const FormType* AccountFormType(const QString& selectorKey)
{
    if (selectorKey.isEmpty())
        return nullptr;
    // The exact key wins. Only when it finds nothing, or a summary form, are the captions tried:
    // "1099SA" is no key, but the caption "1099-SA" without its dash equals it, which gives the
    // type with key 1099MSA.
    if (const FormType* type = FormTypes::byKey(selectorKey); type && !type->Summary)
        return type;
    for (const FormType& type : FormTypes::all()) {
        if (!type.Summary && QString(type.Caption).remove(QLatin1Char('-')) == selectorKey)
            return &type;
    }
    return nullptr;
}

QString AccountTaxFormKey(const QString& selectorKey)
{
    const FormType* type = AccountFormType(selectorKey);
    return type ? type->Key : selectorKey;
}

QList<AccountNumberEntry> AccountNumbersOf(DBObj& db, qint64 companyId, qint64 persId, const QString& selectorKey)
{
    if (selectorKey.isEmpty()) {
        // The constant second column gives this query the two-column shape numbersAndClients
        // reads, and leaves the client number empty for the general number.
        return numbersAndClients(
            db, QStringLiteral("SELECT ControlID, '' FROM PERSON WHERE CompanyID = ? AND PersID = ?"),
            {companyId, persId});
    }
    return numbersAndClients(db,
                             QStringLiteral("SELECT AccountNumber, ClientID FROM ControlID "
                                            "WHERE CompanyID = ? AND PersID = ? AND TaxForm = ? ORDER BY ClientID"),
                             {companyId, persId, QuoteForSql(AccountTaxFormKey(selectorKey))});
}

bool RecordControlID(DBObj& db, ControlIdChoice& choice)
{
    if (choice.selectorKey.isEmpty())
        return true;
    const FormType* type = AccountFormType(choice.selectorKey);
    // Form type, schema table and account column are resolved one from the other; a gap at any
    // step leaves accountColumn empty, and the function gives up before touching the data.
    const SchemaTable* table = type ? SchemaRegistry::instance().returnTable(type->Key) : nullptr;
    const QString accountColumn = table ? RecipientAccountColumn(*table) : QString();
    if (accountColumn.isEmpty())
        return false;
    const QString formKey = QuoteForSql(type->Key);
    // The number in the form its return's column keeps, in the return and in its row
    // alike: what the form's own screen stores there.
    const QString number = StoredCopyText(table->name(), accountColumn, choice.accountNumber);
    try {
        Transaction tx(db);
        // Deleting first serves both cases: a changed number is inserted again below, while an
        // emptied one simply stays deleted.
        if (db.Execute(QStringLiteral("DELETE FROM ControlID "
                                      "WHERE CompanyID = ? AND PersID = ? AND ClientID = ? AND TaxForm = ?"),
                       {choice.companyId, choice.persId, QuoteForSql(choice.clientId), formKey},
                       QStringLiteral("Reset ControlID"))
            != 0)
            return false;
        // From here on the row and the return use the same client number, so a number typed
        // without one lands in return "1" in both places.
        const QString clientId = choice.clientId.isEmpty() ? QStringLiteral("1") : choice.clientId;
        if (!number.isEmpty()
            && db.Execute(QStringLiteral("INSERT INTO ControlID (CompanyID, PersID, ClientID, TaxForm, AccountNumber) "
                                         "VALUES (?, ?, ?, ?, ?)"),
                          {choice.companyId, choice.persId, QuoteForSql(clientId), formKey, number},
                          QStringLiteral("Record ControlID"))
                != 0)
            return false;
        // Table and column names cannot be bound as parameters, so they are joined in from the
        // schema; the values stay bound, in the order payer, recipient, return.
        const QString copy = QStringLiteral("UPDATE [") + table->name() + QStringLiteral("] SET ")
            + accountColumn + QStringLiteral(" = ? WHERE ") + table->PayerKeyColumn
            + QStringLiteral(" = ? AND ") + table->RecipientKeyColumn + QStringLiteral(" = ? AND ")
            + table->ReturnKeyColumn + QStringLiteral(" = ?");
        // Runs for an empty number as well, which blanks the account column of the return along
        // with the removed row.
        if (db.Execute(copy, {number, choice.companyId, choice.persId, QuoteForSql(clientId)},
                       QStringLiteral("Update ControlID"))
            != 0)
            return false;
        tx.commit();
        // Written back only after the commit, so a failed attempt leaves the caller's choice as it
        // was.
        choice.clientId = clientId;
        return true;
    } catch (const DbError&) {
        return false;
    }
}
