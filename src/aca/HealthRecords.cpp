#include "HealthRecords.h"

#include "DBObj.h"
#include "DbError.h"
#include "KeyedReturnRows.h"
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
    return db.Execute(QStringLiteral("INSERT INTO Person (CHKSSN, CompanyID, Comp_ID, PersID, SSN, NameList, "
                                     "CONTROLID, LName, FName, MName, Suffix, Name2, Province, PostalCode, "
                                     "CountryCode, CountryName, Address2, Address1) "
                                     "VALUES (-1, ?, '', ?, ?, ?, '', ?, ?, ?, ?, '', '', '', '', '', '', ?)"),
                      {*companyId, *persId, storedTin, HealthNameList(storedTin, last, first, middle), last, first,
                       middle, QuoteForSql(values.text(QStringLiteral("txtSuffix"))),
                       QuoteForSql(values.text(QStringLiteral("txt_Address")))},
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
