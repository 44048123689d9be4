#include "HealthRecords.h"

#include "DBObj.h"
#include "DbError.h"
#include "KeyedReturnRows.h"
#include "PartyBlocks.h"
#include "ReturnValues.h"
#include "TextHelpers.h"
#include "Transaction.h"

QString HealthNameList(const QString& tin, const QString& lastName, const QString& firstName, const QString& middle)
{
    const QString line = tin + QStringLiteral("   ") + lastName + QStringLiteral(", ") + firstName + u' ' + middle;
    return line.trimmed();
}

bool InsertHealthRecipient(DBObj& db, const ReturnValues& values, const QString& tin, const QString& description)
{
    const std::optional<qint64> companyId = values.companyKey();
    const std::optional<qint64> persId = values.persKey();
    if (!companyId || !persId)
        return false;
    const QString last = QuoteForSql(values.text(QStringLiteral("txt_LName")));
    const QString first = QuoteForSql(values.text(QStringLiteral("txt_FName")));
    const QString middle = QuoteForSql(values.text(QStringLiteral("txtMI")));
    const QString storedTin = QuoteForSql(tin);
    // A domestic address whose country is named at once, as for a recipient added on any
    // return screen (InsertRecipient): the e-file collection files the code as stored.
    return db.Execute(QStringLiteral("INSERT INTO Person (CHKSSN, CompanyID, Comp_ID, PersID, SSN, NameList, "
                                     "CONTROLID, LName, FName, MName, Suffix, Name2, Province, PostalCode, "
                                     "CountryCode, CountryName, Address2, Address1) "
                                     "VALUES (-1, ?, '', ?, ?, ?, '', ?, ?, ?, ?, '', '', '', ?, ?, '', ?)"),
                      {*companyId, *persId, storedTin, HealthNameList(storedTin, last, first, middle), last, first,
                       middle, QuoteForSql(values.text(QStringLiteral("txtSuffix"))), UnitedStatesCode(),
                       UnitedStatesName(), QuoteForSql(values.text(QStringLiteral("txt_Address")))},
                      description)
           == 0;
}

bool SaveNewHealthReturn(DBObj& db, ReturnValues& values, bool addRecipient, const HealthSaveSteps& steps)
{
    ReturnValues saved = values;
    try {
        Transaction tx(db);
        if (addRecipient) {
            const std::optional<qint64> company = saved.companyKey();
            const std::optional<QString> next = company ? steps.nextPersId(*company) : std::nullopt;
            if (!next)
                return false;
            saved.PersId = *next;
            if (!steps.insertRecipient(saved))
                return false;
        }
        if (!saved.persKey() || !steps.createReturn(saved))
            return false;
        const std::optional<ReturnKeys> keys = KeysOf(saved);
        if (!keys || !steps.writeReturn(saved, *keys))
            return false;
        const QString ssn = QuoteForSql(saved.text(QStringLiteral("txt_SSN")));
        if (db.Execute(QStringLiteral("DELETE FROM RECIPIENT WHERE SSN = ? AND EXISTS "
                                      "(SELECT 1 FROM PERSON WHERE COMPANYID = ? AND SSN = ?)"),
                       {ssn, keys->CompanyId, ssn}, QStringLiteral("Delete RECIPIENT record"))
            != 0)
            return false;
        tx.commit();
    } catch (const DbError&) {
        return false;
    }
    values = saved;
    return true;
}

bool FinishHealthSave(DBObj& db, const QString& formKey, const QString& continuation, const ReturnKeys& keys,
                      bool finished, bool voided)
{
    const QString table = QLatin1Char('[') + formKey + QLatin1Char(']');
    const QString switchColumn = QStringLiteral("UPDATE Person SET ") + table;
    const QString switchName = QStringLiteral("Set ") + formKey + QStringLiteral(" Switch");
    const QString where = KeyedWhere();
    const QVariantList whereParams = KeyedWhereParams(keys);
    auto run = [&db](const QString& sql, const QVariantList& params, const QString& description) {
        return db.Execute(sql, params, description) == 0;
    };
    if (finished) {
        if (!run(switchColumn + QStringLiteral(" = -1 WHERE PERSID = ? AND COMPANYID = ?"), {keys.PersId, keys.CompanyId},
                 switchName)
            || !run(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET FINISHED = -1") + where, whereParams,
                    QStringLiteral("Set FINISHED Switch")))
            return false;
    } else if (!run(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET FINISHED = 0, PRINTED = 0") + where,
                    whereParams, QStringLiteral("Set FINISHED Switch"))) {
        return false;
    }
    if (!run(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET YEAR = ''") + where, whereParams,
             QStringLiteral("Set FINISHED Switch")))
        return false;
    if (!voided)
        return true;
    // Every void row of the table goes, of any payer; the recipient's switch only when no
    // return of the form of the payer is left for the recipient.
    return run(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE VOID = 'X'"), {},
               QStringLiteral("Delete VOID record"))
           && RunStatement(db, KeyedDeleteStatement(continuation, keys, QStringLiteral("Delete VOID record")))
           && run(switchColumn + QStringLiteral(" = 0 WHERE PERSID = ? AND COMPANYID = ? AND NOT EXISTS (SELECT 1 FROM ")
                      + table + QStringLiteral(" WHERE PERSID = ? AND COMPFEDID = ?)"),
                  {keys.PersId, keys.CompanyId, keys.PersId, keys.CompanyId}, switchName);
}
