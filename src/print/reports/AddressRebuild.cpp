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

// The line `lookup` finds for a row, or the row's own `column` where it finds none.
QString lineOrKept(const QString& lookup, const QString& column)
{
    return QStringLiteral("coalesce(") + lookup + QStringLiteral(", ") + column + QStringLiteral(")");
}

// The rows of `table` whose `column` does not hold `line`, letter for letter, take it,
// and with it the lines of `alongside` (column, line); rows already holding it are not
// written.
void writeLines(DBObj& db, const QString& table, const QString& column, const QString& line,
                const QList<std::pair<QString, QString>>& alongside, const QString& label)
{
    QString set = column + QStringLiteral(" = ") + line;
    for (const auto& [other, otherLine] : alongside)
        set += QStringLiteral(", ") + other + QStringLiteral(" = ") + otherLine;
    run(db,
        QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + set + QStringLiteral(" WHERE ") + line
            + QStringLiteral(" IS NOT ") + column + QStringLiteral(" COLLATE BINARY"),
        label);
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
    const QString label = QStringLiteral("Update Tax File");
    try {
        Transaction tx(db);
        const qint64 payers = count(db, QStringLiteral("COMPANY"));
        if (payers > 0) {
            // The bar counts the payers, then the recipients: each statement does its
            // share of them at once, so the bar moves on by that share.
            const auto phase = [&](const QString& message, qint64 total, int statements) {
                int done = 0;
                if (progress)
                    progress(message, 0, int(total));
                return [&progress, message, total, statements, done]() mutable {
                    ++done;
                    if (progress)
                        progress(message, int(total * done / statements), int(total));
                };
            };

            // Each payer's and each recipient's line once, keyed as the return rows name
            // them, so that every row finds its lines in one look-up each. Of two payers
            // or recipients under one key the later one's line is the one taken.
            run(db, QStringLiteral("DROP TABLE IF EXISTS temp.PayerLines"), label);
            run(db, QStringLiteral("CREATE TEMP TABLE PayerLines (COMPANYID INTEGER PRIMARY KEY, Line TEXT)"), label);
            run(db, QStringLiteral("DROP TABLE IF EXISTS temp.RecipientLines"), label);
            run(db,
                QStringLiteral("CREATE TEMP TABLE RecipientLines (COMPANYID INTEGER, PERSID INTEGER, Line TEXT, "
                               "PRIMARY KEY (COMPANYID, PERSID))"),
                label);
            auto payerDone = phase(QStringLiteral("Update Payer file ..."), payers, int(targets.size()));
            run(db,
                QStringLiteral("INSERT OR REPLACE INTO temp.PayerLines (COMPANYID, Line) SELECT COMPANYID, ")
                    + cityLineSql(QStringLiteral("COMPANY")) + QStringLiteral(" FROM COMPANY WHERE COMPANYID IS NOT NULL"),
                label);
            const qint64 recipients = count(db, QStringLiteral("PERSON"));
            if (recipients > 0)
                run(db,
                    QStringLiteral("INSERT OR REPLACE INTO temp.RecipientLines (COMPANYID, PERSID, Line) SELECT COMPANYID, "
                                   "PERSID, ")
                        + cityLineSql(QStringLiteral("PERSON")) + QStringLiteral(" FROM PERSON"),
                    label);
            const auto payerLine = [](const QString& t, const AddressLineTarget& target) {
                return lineOrKept(QStringLiteral("(SELECT P.Line FROM temp.PayerLines P WHERE P.COMPANYID = ") + t
                                      + QStringLiteral(".COMPFEDID)"),
                                  target.payerColumn);
            };
            const auto recipientLine = [](const QString& t, const AddressLineTarget& target) {
                return lineOrKept(QStringLiteral("(SELECT L.Line FROM temp.RecipientLines L WHERE L.COMPANYID = ") + t
                                      + QStringLiteral(".COMPFEDID AND L.PERSID = ") + t + QStringLiteral(".PERSID)"),
                                  target.recipientColumn);
            };

            // The payers' lines into their rows. A row written for its payer's line takes
            // its recipient's line in the same write, so that no row is written twice.
            for (const AddressLineTarget& target : targets) {
                const QString t = QStringLiteral("[") + target.table + QStringLiteral("]");
                QList<std::pair<QString, QString>> alongside;
                if (recipients > 0 && !target.recipientColumn.isEmpty())
                    alongside.append({target.recipientColumn, recipientLine(t, target)});
                writeLines(db, t, target.payerColumn, payerLine(t, target), alongside, label);
                payerDone();
            }

            // Then each recipient's line into the rows of its own payer whose payer line
            // was already right.
            if (recipients > 0) {
                int statements = 0;
                for (const AddressLineTarget& target : targets)
                    statements += target.recipientColumn.isEmpty() ? 0 : 1;
                auto recipientDone = phase(QStringLiteral("Update Recipient file ..."), recipients, statements);
                for (const AddressLineTarget& target : targets) {
                    if (target.recipientColumn.isEmpty())
                        continue;
                    const QString t = QStringLiteral("[") + target.table + QStringLiteral("]");
                    writeLines(db, t, target.recipientColumn, recipientLine(t, target), {}, label);
                    recipientDone();
                }
            }
            run(db, QStringLiteral("DROP TABLE temp.PayerLines"), label);
            run(db, QStringLiteral("DROP TABLE temp.RecipientLines"), label);
        }
        run(db, QStringLiteral("UPDATE LOGFILE SET CheckAddress = '-1'"), QStringLiteral("InsertRec"));
        tx.commit();
    } catch (const DbError&) {
        return false;
    }
    return true;
}
