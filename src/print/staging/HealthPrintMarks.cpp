#include "HealthPrintMarks.h"

#include <QStringList>
#include <QVariantList>

#include <optional>

#include "DBObj.h"
#include "DbError.h"
#include "SqlScan.h"
#include "Transaction.h"

namespace {

// What one call writes: the printed flag (-1 / 0) and the YEAR mark, each when given.
struct MarkChange {
    std::optional<int> printed;
    std::optional<QString> year;
};

bool change(DBObj& db, const QString& table, qint64 payerKey, const PrintReturnKey& key, const MarkChange& what,
            const QString& label)
{
    QStringList sets;
    QVariantList values;
    if (what.printed) {
        sets.append(QStringLiteral("Printed = ?"));
        values.append(*what.printed);
    }
    if (what.year) {
        sets.append(QStringLiteral("YEAR = ?"));
        values.append(*what.year);
    }
    if (sets.isEmpty())
        return true;
    values << key.persId << key.idClient << payerKey;
    try {
        Transaction tx(db);
        if (db.Execute(QStringLiteral("UPDATE ") + QuoteIdentifier(table) + QStringLiteral(" SET ")
                           + sets.join(QStringLiteral(", "))
                           + QStringLiteral(" WHERE PERSID = ? AND ID_CLIENT = ? AND COMPFEDID = ?"),
                       values, label)
            != 0)
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

const QString k1095B = QStringLiteral("1095B");
const QString k1095C = QStringLiteral("1095C");
const QString kLabelB = QStringLiteral("SetPrinted 1095B");
const QString kLabelC = QStringLiteral("SetPrinted 1095C");

} // namespace

bool SetPrinted1095B(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return change(db, k1095B, context.payerKey, key, {-1, QStringLiteral("94")}, kLabelB);
}

bool ResetPrinted1095B(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return change(db, k1095B, context.payerKey, key, {0, std::nullopt}, QStringLiteral("ResetPrinted 1095B"));
}

bool SetPrinted1095C(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return change(db, k1095C, context.payerKey, key,
                  {-1, context.copyA ? std::optional<QString>(QStringLiteral("94")) : std::nullopt}, kLabelC);
}

bool ResetPrinted1095C(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return change(db, k1095C, context.payerKey, key, {0, context.copyA ? std::optional<QString>(QString()) : std::nullopt},
                  QStringLiteral("ResetPrinted 1095C"));
}

bool MarkIn1094B(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return change(db, k1095B, context.payerKey, key, {std::nullopt, QStringLiteral("B94")}, kLabelB);
}

bool UnmarkIn1094B(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return change(db, k1095B, context.payerKey, key, {std::nullopt, QStringLiteral("94")}, kLabelB);
}

bool MarkIn1094C(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return change(db, k1095C, context.payerKey, key, {std::nullopt, QStringLiteral("C94")}, kLabelC);
}

bool UnmarkIn1094C(DBObj& db, const PrintContext& context, const PrintReturnKey& key)
{
    return change(db, k1095C, context.payerKey, key, {std::nullopt, QStringLiteral("94")}, kLabelC);
}
