/*
 * Works out the next number for a table with one aggregate query, which returns the highest stored
 * number and a count of texts that are not usable numbers. The generators for the form types only
 * supply a table name to NextIdClient; it and NextCompanyID build the statement, and nextNumber
 * runs it, checks it and adds 1. Nothing is written or reserved, so two calls with no save in
 * between give the same answer.
 */
#include "RecordNumbers.h"

#include <QRegularExpression>

#include <limits>

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"

namespace {

// The next number as text: the first column of `sql` is the highest stored number (Null
// when there is none: "1"), the second the count of stored values that are not whole
// numbers, which makes the answer none.
std::optional<QString> nextNumber(DBObj& db, const QString& sql, const QVariantList& values)
{
    RecordSet snap;
    // A snapshot that does not open gives no number, never "1", which might already be taken.
    if (!db.OpenSnap(snap, sql, values))
        return std::nullopt;
    std::optional<QString> next;
    try {
        // One stored "12A" makes the second column 1 and the answer none, however good the other
        // numbers are. Over no rows SUM gives Null, which converts to 0, so an empty selection
        // goes on to the "1" below.
        if (!snap.IsEOF() && snap.Value(1).toLongLong() == 0) {
            // The query has already cast the texts, so "9" and "10" give 10 here and "11" as the
            // answer. The limit test below keeps the addition from overflowing.
            const QVariant highest = snap.Value(0);
            if (highest.isNull())
                next = QStringLiteral("1");
            else if (highest.toLongLong() < std::numeric_limits<qint64>::max())
                next = QString::number(highest.toLongLong() + 1);
        }
    } catch (const DbError&) {
        // A read error becomes "no number", so callers have a single kind of failure to handle.
        next.reset();
    }
    // Placed after the catch so that the snapshot is closed on the error path too.
    db.CloseSnap(snap);
    return next;
}

// The values of `column` that are not whole numbers written in digits.
QString notWhole(const QString& column)
{
    // The GLOB pattern matches a text with any character other than a digit, so "-5" and "1.5" are
    // counted. An empty text has no such character and needs its own test. Up to 18 digits fit a
    // signed 64-bit integer for certain, while 19 may not. Null is not counted, and " 12 " passes
    // because of the TRIM.
    return QStringLiteral("SUM(CASE WHEN %1 IS NOT NULL AND (TRIM(%1) = '' OR TRIM(%1) GLOB '*[^0-9]*' "
                          "OR LENGTH(TRIM(%1)) > 18) THEN 1 ELSE 0 END)")
        .arg(column);
}

}

std::optional<QString> NextIdClient(DBObj& db, const QString& table, qint64 persId, qint64 companyId)
{
    // A table name cannot be bound as a parameter and is joined into the statement, so the pattern
    // refuses characters such as "]", which would end the bracketed name.
    static const QRegularExpression tableName(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!tableName.match(table).hasMatch())
        return std::nullopt;
    // The two values are bound in the order of the question marks: recipient first, then payer.
    return nextNumber(db,
                      QStringLiteral("SELECT MAX(CAST(ID_Client AS INTEGER)), ") + notWhole(QStringLiteral("ID_Client"))
                          + QStringLiteral(" FROM [") + table + QStringLiteral("] WHERE PersID = ? AND COMPFEDID = ?"),
                      {persId, companyId});
}

std::optional<QString> NextCompanyID(DBObj& db)
{
    // There is no WHERE here, so a single COMPANYID that is not a whole number, anywhere in
    // COMPANY, leaves every new payer without a key.
    return nextNumber(db,
                      QStringLiteral("SELECT MAX(CAST(COMPANYID AS INTEGER)), ") + notWhole(QStringLiteral("COMPANYID"))
                          + QStringLiteral(" FROM COMPANY"),
                      {});
}

// Each form type is numbered in its own table: the same recipient and payer can get "3" here and
// "3" again from 1095C.
std::optional<QString> NextIdClient1095B(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1095B"), persId, companyId);
}

std::optional<QString> NextIdClient1095C(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1095C"), persId, companyId);
}

std::optional<QString> NextIdClient1098(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1098"), persId, companyId);
}

std::optional<QString> NextIdClient1098E(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1098E"), persId, companyId);
}

std::optional<QString> NextIdClient1099A(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099A"), persId, companyId);
}

std::optional<QString> NextIdClient1099B(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099B"), persId, companyId);
}

std::optional<QString> NextIdClient1099C(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099C"), persId, companyId);
}

std::optional<QString> NextIdClient1099CAP(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099CAP"), persId, companyId);
}

std::optional<QString> NextIdClient1099DIV(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099DIV"), persId, companyId);
}

std::optional<QString> NextIdClient1099INT(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099INT"), persId, companyId);
}

std::optional<QString> NextIdClient1099LTC(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099LTC"), persId, companyId);
}

std::optional<QString> NextIdClient1099MISC(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099MISC"), persId, companyId);
}

std::optional<QString> NextIdClient1099MSA(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099MSA"), persId, companyId);
}

std::optional<QString> NextIdClient1099OID(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099OID"), persId, companyId);
}

std::optional<QString> NextIdClient1099PATR(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099PATR"), persId, companyId);
}

std::optional<QString> NextIdClient1099R(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099R"), persId, companyId);
}

std::optional<QString> NextIdClient1099S(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("1099S"), persId, companyId);
}

// A name made of digits alone works as a table name only because NextIdClient puts it in brackets.
std::optional<QString> NextIdClient3921(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("3921"), persId, companyId);
}

std::optional<QString> NextIdClient3922(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("3922"), persId, companyId);
}

std::optional<QString> NextIdClient5498(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("5498"), persId, companyId);
}

std::optional<QString> NextIdClientW2G(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("W2G"), persId, companyId);
}

std::optional<QString> NextIdClientW2(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("W2"), persId, companyId);
}

// W2C numbers do not continue those of W2, since only the W2C table is searched.
std::optional<QString> NextIdClientW2C(DBObj& db, qint64 persId, qint64 companyId)
{
    return NextIdClient(db, QStringLiteral("W2C"), persId, companyId);
}
