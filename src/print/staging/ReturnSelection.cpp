#include "ReturnSelection.h"

#include "PrintForms.h"
#include "TextHelpers.h"

namespace {

// Bound values per statement: each key's recipient and key text plus the payer key,
// under the engine's default limit of 999.
constexpr qsizetype kKeysPerStatement = 450;
// Print lines per statement: each line's place, recipient and key text plus the payer
// key, with room left for the values a copy's dressing binds.
constexpr qsizetype kLinesPerStatement = 300;

// The table of print lines and its columns, named so that no form table's column
// bears one of the names.
const QString kLinesTable = QStringLiteral("PrintListLines");

} // namespace

QList<ReturnCondition> ChosenReturnConditions(const PrintForm& form, qint64 payerKey,
                                              const QList<PrintReturnKey>& keys, bool finishedOnly)
{
    QList<ReturnCondition> conditions;
    // The recipient keys lead the look-up through the PERSID index (the unary + keeps
    // the engine from scanning all of the payer's returns by COMPFEDID instead); the
    // key texts then pick the exact returns.
    QString head = QStringLiteral("+COMPFEDID = ?");
    if (finishedOnly && !form.finishedCondition.isEmpty())
        head += QStringLiteral(" AND ") + form.finishedCondition;
    for (qsizetype start = 0; start < keys.size(); start += kKeysPerStatement) {
        const qsizetype end = qMin(keys.size(), start + kKeysPerStatement);
        ReturnCondition condition;
        condition.params.append(payerKey);
        QStringList marks;
        for (qsizetype i = start; i < end; ++i) {
            condition.params.append(keys.at(i).persId);
            marks.append(QStringLiteral("?"));
        }
        for (qsizetype i = start; i < end; ++i) {
            const PrintReturnKey& key = keys.at(i);
            condition.params.append(QString(QString::number(key.persId) + QLatin1Char(',') + QuoteForSql(key.idClient)));
        }
        const QString list = marks.join(QStringLiteral(", "));
        condition.sql = head + QStringLiteral(" AND PERSID IN (") + list
            + QStringLiteral(") AND (CAST(PERSID AS TEXT) || ',' || ID_CLIENT) IN (") + list + QLatin1Char(')');
        conditions.append(condition);
    }
    return conditions;
}

QList<ReturnLines> ChosenReturnLines(const PrintForm& form, qint64 payerKey, const QList<PrintReturnKey>& keys,
                                     bool finishedOnly)
{
    QList<ReturnLines> groups;
    // The lines lead the copy (CROSS JOIN keeps them the outer loop, in their order);
    // each finds its returns through the PERSID index. The unary + keeps the engine
    // from scanning all of the payer's returns by COMPFEDID instead.
    QString condition = QStringLiteral("PERSID = PrintLinePersID AND ID_CLIENT = PrintLineKey AND +COMPFEDID = ?");
    if (finishedOnly && !form.finishedCondition.isEmpty())
        condition += QStringLiteral(" AND ") + form.finishedCondition;
    for (qsizetype start = 0; start < keys.size(); start += kLinesPerStatement) {
        const qsizetype end = qMin(keys.size(), start + kLinesPerStatement);
        ReturnLines group;
        QStringList rows;
        for (qsizetype i = start; i < end; ++i) {
            const PrintReturnKey& key = keys.at(i);
            rows.append(QStringLiteral("(?, ?, ?)"));
            group.withParams << qint64(i) << key.persId << QuoteForSql(key.idClient);
        }
        group.with = QStringLiteral("WITH ") + kLinesTable
            + QStringLiteral(" (PrintLineNo, PrintLinePersID, PrintLineKey) AS (VALUES ")
            + rows.join(QStringLiteral(", ")) + QLatin1Char(')');
        group.lines = kLinesTable;
        group.condition = condition;
        group.conditionParams = {payerKey};
        group.order = QStringLiteral("PrintLineNo");
        groups.append(group);
    }
    return groups;
}
