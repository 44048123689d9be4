/*
 * Fills the year and state choices of the print screen from the rows of one payer. Both builders,
 * twoColumns and years, put a blank entry in a string list, let readColumn append one queried
 * column after it, and drop repeats where the list calls for it. A query that fails comes back as
 * nullopt, which differs from a list with nothing but the blank entry.
 */
#include "YearStateFills.h"

#include "DBObj.h"
#include "RecordSet.h"

namespace {

// Appends to whatever lines already holds, so a caller can put the blank entry in first and gather
// two columns in one list.
bool readColumn(DBObj& db, const QString& sql, const QVariantList& params, QStringList& lines)
{
    RecordSet set;
    if (!db.OpenSnap(set, sql, params))
        return false;
    for (; !set.IsEOF(); set.MoveNext())
        lines.append(set.Value(0).toString());
    db.CloseSnap(set);
    return true;
}

// Keeps the first line and the first occurrence of every other text, letter case aside.
QStringList withoutRepeats(const QStringList& lines)
{
    QStringList kept;
    for (const QString& line : lines) {
        if (kept.isEmpty() || !kept.contains(line, Qt::CaseInsensitive))
            kept.append(line);
    }
    return kept;
}

std::optional<QStringList> twoColumns(DBObj& db, qint64 payer, const QString& table, const QString& first,
                                      const QString& second, const QString& filter, const QVariantList& params)
{
    QStringList lines;
    for (const QString& column : {first, second}) {
        // The blank goes in before both columns, and withoutRepeats drops the second one. NY, PA
        // in the first column and NJ, ny in the second give blank, NY, PA, NJ.
        lines.append(QString());
        // Table, column and filter become statement text, so they must be fixed names from the
        // code; values go through the placeholders, payer first.
        const QString sql = QStringLiteral("SELECT DISTINCT ") + column + QStringLiteral(" FROM ") + table
            + QStringLiteral(" WHERE COMPFEDID = ?") + filter + QStringLiteral(" ORDER BY ") + column;
        if (!readColumn(db, sql, QVariantList{payer} + params, lines))
            return std::nullopt;
    }
    return withoutRepeats(lines);
}

std::optional<QStringList> years(DBObj& db, std::optional<qint64> payer, const QString& table, bool distinct)
{
    if (!payer)
        return QStringList();
    QStringList lines{QString()};
    if (!readColumn(db, QStringLiteral("SELECT YR_CORR FROM ") + table
                            + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY YR_CORR"),
                    {*payer}, lines))
        return std::nullopt;
    return distinct ? withoutRepeats(lines) : lines;
}

} // namespace

std::optional<QStringList> FillW2CYears(DBObj& db, std::optional<qint64> payerKey)
{
    return years(db, payerKey, QStringLiteral("W2C"), true);
}

std::optional<QStringList> FillW3CYears(DBObj& db, std::optional<qint64> payerKey)
{
    return years(db, payerKey, QStringLiteral("W3C"), false);
}

std::optional<QStringList> FillW2States(DBObj& db, std::optional<qint64> payerKey)
{
    if (!payerKey)
        return std::nullopt;
    return twoColumns(db, *payerKey, QStringLiteral("W2"), QStringLiteral("STATE_LN1"), QStringLiteral("STATE_LN2"),
                      {}, {});
}

std::optional<QStringList> FillW2CStates(DBObj& db, std::optional<qint64> payerKey, const QString& year)
{
    if (!payerKey)
        return std::nullopt;
    return twoColumns(db, *payerKey, QStringLiteral("W2C"), QStringLiteral("State1"), QStringLiteral("State2"),
                      QStringLiteral(" AND YR_CORR = ?"), {year});
}

QString FilingMethodAfterStateChoice(const QString& state, const QString& method)
{
    // With state NY, "E" becomes "A" while "P" stays "P".
    if (state.isEmpty() || method == QLatin1String("P"))
        return method;
    return QStringLiteral("A");
}
