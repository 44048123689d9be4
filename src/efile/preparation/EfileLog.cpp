/*
 * Seeds the register of payers with returns to e-file from the W-3 and 1096 transmittal rows. The
 * fill makes sure the table exists, stops if it holds any row, reads every source into memory and
 * only then writes, all in a single transaction. Leaving before the commit adds nothing, so the
 * register is still empty and a later call can start over.
 */
#include "EfileLog.h"

#include <QList>
#include <QVariant>

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "TableBuilders.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

struct Source {
    const char* formKey;
    const char* agency;
    QString select;
};

QList<Source> sources()
{
    QList<Source> list;
    list.append({"W2", "SSA", QStringLiteral("SELECT COMPFEDID, E_NAME FROM W3 ORDER BY COMPFEDID;")});
    for (const char* key : {"1098", "1098T", "1099B", "1099C", "1099DIV", "1099INT", "1099MISC", "1099R", "1099S"}) {
        const QString column = QString::fromLatin1(key);
        // The key doubles as a column name of the 1096 table: for 1099MISC the condition reads
        // [1099MISC] = 'X', bracketed because the name starts with a digit. A transmittal row
        // marked under two keys gives two register rows, one for each form.
        list.append({key, "IRS",
                     QStringLiteral("SELECT COMPFEDID, P_NAME FROM [1096] WHERE [") + column
                         + QStringLiteral("] = 'X' ORDER BY COMPFEDID;")});
    }
    return list;
}

struct LogRow {
    QVariant companyId;
    QString payerName;
    QString formKey;
    QString agency;
};

bool registerHasRows(DBObj& db, bool& hasRows)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT * FROM EfileLog LIMIT 1;")))
        return false;
    hasRows = !snap.IsEOF();
    db.CloseSnap(snap);
    return true;
}

} // namespace

bool FillEfileLog(DBObj& db)
{
    try {
        if (!db.TableExists(QStringLiteral("EfileLog")))
            CreateEfileLog(db);
    } catch (const DbError&) {
        // The check below tells whether the register can be used.
    }
    bool hasRows = false;
    if (!registerHasRows(db, hasRows))
        return false;
    if (hasRows)
        return true;

    QList<LogRow> rows;
    for (const Source& source : sources()) {
        RecordSet snap;
        if (!db.OpenSnap(snap, source.select))
            return false;
        for (; !snap.IsEOF(); snap.MoveNext()) {
            const QVariant key = snap.Value(0);
            if (key.isNull())
                continue;
            rows.append({key.toLongLong(), QuoteForSql(snap.Value(1).toString()), QString::fromLatin1(source.formKey),
                         QString::fromLatin1(source.agency)});
        }
        db.CloseSnap(snap);
    }
    // Without a usable transmittal row the register stays empty and the call still succeeds, so
    // the next call reads the sources again.
    if (rows.isEmpty())
        return true;

    const QString insert = QStringLiteral("INSERT INTO EFileLog (CompanyID, PayerName, TaxForm, ")
        + QStringLiteral("Pay_Year, FileIndicator, Agency) ")
        + QStringLiteral("VALUES (?, ?, ?, '2015', 'OO', ?);");
    try {
        Transaction tx(db);
        for (const LogRow& row : rows) {
            if (db.Execute(insert, {row.companyId, row.payerName, row.formKey, row.agency},
                           QStringLiteral("Create EFileLog Record"))
                != 0)
                return false;
        }
        tx.commit();
    } catch (const DbError&) {
        return false;
    }
    return true;
}
