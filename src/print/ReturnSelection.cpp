#include "ReturnSelection.h"

#include "PrintForms.h"
#include "TextHelpers.h"

namespace {

// Bound values per statement: each key's recipient and key text plus the payer key,
// under the engine's default limit of 999.
constexpr qsizetype kKeysPerStatement = 450;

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
