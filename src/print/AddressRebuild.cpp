#include "AddressRebuild.h"

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "Transaction.h"

namespace {

QList<AddressLineTarget> makeTargets()
{
    QList<AddressLineTarget> targets{{QStringLiteral("1096"), QStringLiteral("P_CSZ"), QString()}};
    for (const char* table : {"1098", "1098E", "1098T", "1099A", "1099B"})
        targets.append({QString::fromLatin1(table), QStringLiteral("P_CSZ"), QStringLiteral("R_CSZ")});
    targets.append({QStringLiteral("1099C"), QStringLiteral("C_CSZ"), QStringLiteral("D_CSZ")});
    for (const char* table : {"1099CAP", "1099DIV", "1099G", "1099INT"})
        targets.append({QString::fromLatin1(table), QStringLiteral("P_CSZ"), QStringLiteral("R_CSZ")});
    targets.append({QStringLiteral("1099LTC"), QStringLiteral("PA_CSZ"), QStringLiteral("PO_CSZ")});
    for (const char* table : {"1099MISC", "1099MSA", "1099OID", "1099PATR", "1099Q", "1099R", "1099S", "3921", "3922",
                              "5498", "5498ESA", "5498MSA"})
        targets.append({QString::fromLatin1(table), QStringLiteral("P_CSZ"), QStringLiteral("R_CSZ")});
    targets.append({QStringLiteral("W2G"), QStringLiteral("E_CSZ"), QStringLiteral("EE_CSZ")});
    targets.append({QStringLiteral("W2"), QStringLiteral("E_CSZ"), QStringLiteral("EMP_CITY")});
    targets.append({QStringLiteral("W2C"), QStringLiteral("E_CSZ"), QStringLiteral("EE_CSZ")});
    targets.append({QStringLiteral("W3"), QStringLiteral("E_CSZ"), QString()});
    targets.append({QStringLiteral("W3C"), QStringLiteral("E_CSZ"), QString()});
    return targets;
}

// The city line composed in SQL from the address columns of `row`, as CityLine does.
QString cityLineSql(const QString& row)
{
    auto part = [&row](const char* column) -> QString {
        return QStringLiteral("ifnull(") + row + QStringLiteral(".") + QString::fromLatin1(column) + QStringLiteral(", '')");
    };
    return QStringLiteral("CASE WHEN ") + row + QStringLiteral(".COUNTRYCODE = 'US' COLLATE BINARY THEN ") + part("CITY")
           + QStringLiteral(" || ', ' || ") + part("STATE") + QStringLiteral(" || ' ' || ") + part("ZIP")
           + QStringLiteral(" ELSE ") + part("CITY") + QStringLiteral(" || ', ' || ") + part("PROVINCE")
           + QStringLiteral(" || ', ' || ") + part("POSTALCODE") + QStringLiteral(" || ' ' || ") + part("COUNTRYNAME")
           + QStringLiteral(" END");
}

qint64 count(DBObj& db, const QString& table)
{
    RecordSet rows;
    if (!db.OpenSnap(rows, QStringLiteral("SELECT COUNT(*) AS TotRecs FROM ") + table))
        throw DbError(db.LastErrorNumber(), db.LastErrorDescription());
    const qint64 total = rows.Value(0).toLongLong();
    db.CloseSnap(rows);
    return total;
}

void run(DBObj& db, const QString& sql, const QString& label)
{
    if (db.Execute(sql, label) != 0)
        throw DbError(db.LastErrorNumber(), db.LastErrorDescription());
}

} // namespace

const QList<AddressLineTarget>& AddressLineTargets()
{
    static const QList<AddressLineTarget> targets = makeTargets();
    return targets;
}

QString CityLine(const QString& city, const QString& state, const QString& zip, const QString& province,
                 const QString& postalCode, const QString& countryCode, const QString& countryName)
{
    if (countryCode == QLatin1String("US"))
        return city + QStringLiteral(", ") + state + QStringLiteral(" ") + zip;
    return city + QStringLiteral(", ") + province + QStringLiteral(", ") + postalCode + QStringLiteral(" ") + countryName;
}

bool RebuildAddressLines(DBObj& db, const std::function<void(const QString&, int, int)>& progress)
{
    const QList<AddressLineTarget>& targets = AddressLineTargets();
    try {
        Transaction tx(db);
        if (count(db, QStringLiteral("COMPANY")) > 0) {
            const int payerSteps = int(targets.size());
            const QString payerLine = cityLineSql(QStringLiteral("COMPANY"));
            int done = 0;
            for (const AddressLineTarget& target : targets) {
                if (progress)
                    progress(QStringLiteral("Update Payer file ..."), done, payerSteps);
                const QString t = QStringLiteral("[") + target.table + QStringLiteral("]");
                run(db,
                    QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + target.payerColumn + QStringLiteral(" = (SELECT ")
                        + payerLine + QStringLiteral(" FROM COMPANY WHERE COMPANY.COMPANYID = ") + t
                        + QStringLiteral(".COMPFEDID) WHERE EXISTS (SELECT 1 FROM COMPANY WHERE COMPANY.COMPANYID = ") + t
                        + QStringLiteral(".COMPFEDID)"),
                    QStringLiteral("Update Tax File"));
                ++done;
            }
            if (count(db, QStringLiteral("PERSON")) > 0) {
                const QString recipientLine = cityLineSql(QStringLiteral("PERSON"));
                int recipientSteps = 0;
                for (const AddressLineTarget& target : targets)
                    recipientSteps += target.recipientColumn.isEmpty() ? 0 : 1;
                done = 0;
                for (const AddressLineTarget& target : targets) {
                    if (target.recipientColumn.isEmpty())
                        continue;
                    if (progress)
                        progress(QStringLiteral("Update Recipient file ..."), done, recipientSteps);
                    const QString t = QStringLiteral("[") + target.table + QStringLiteral("]");
                    const QString match = QStringLiteral(" FROM PERSON WHERE PERSON.COMPANYID = ") + t
                                          + QStringLiteral(".COMPFEDID AND PERSON.PERSID = ") + t + QStringLiteral(".PERSID");
                    run(db,
                        QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + target.recipientColumn
                            + QStringLiteral(" = (SELECT ") + recipientLine + match
                            + QStringLiteral(") WHERE EXISTS (SELECT 1") + match + QStringLiteral(")"),
                        QStringLiteral("Update Tax File"));
                    ++done;
                }
            }
        }
        run(db, QStringLiteral("UPDATE LOGFILE SET CheckAddress = '-1'"), QStringLiteral("InsertRec"));
        tx.commit();
    } catch (const DbError&) {
        return false;
    }
    return true;
}
