/*
 * Works out the state part of a W-3C from the W-2C rows of one EIN and corrected year, and lists
 * the states to choose from. StateTotalsW3C reads the payer's state ID row, looks for the ID on
 * the W-2Cs themselves, then lets addLine gather a count and eight exact sums, which become cents
 * at the very end. Nothing is kept between calls and nothing is written. A failed read gives no
 * value at all, so callers can tell it from an empty result.
 */
#include "W3CStateTotals.h"

#include <QVariantList>

#include "Cents.h"
#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"

namespace {

// The amount columns of a state line in the order of W3CStateAmount.
QStringList lineColumns(int line)
{
    // The position in this list is the index into the sums and the cents, so a reordering here
    // must follow the enum.
    const QString n = QString::number(line);
    return {"STWG" + n,      "STTX" + n,      "LCWG" + n,      "LCTX" + n,
            "CORR_STWG" + n, "CORR_STTX" + n, "CORR_LCWG" + n, "CORR_LCTX" + n};
}

// The first value of a one-column read; the empty text when there is no row or it is Null.
std::optional<QString> firstText(DBObj& db, const QString& sql, const QVariantList& params)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, sql, params))
        return std::nullopt;
    const QString text = snap.IsEOF() ? QString() : snap.Value(0).toString();
    db.CloseSnap(snap);
    return text;
}

using StateSums = std::array<ExactAmountSum, StateAmountCount>;

// Adds the count and the eight sums of the completed W-2Cs that `condition` selects;
// each of the eight is the exact sum of its columns (one line's, or both lines').
bool addLine(DBObj& db, const QList<QStringList>& amounts, const QString& condition, const QVariantList& params,
             W3CStateFigures& figures, StateSums& sums)
{
    QStringList selected{QStringLiteral("COUNT(EE_SSN)")};
    for (const QStringList& columns : amounts)
        selected << QStringLiteral("AmountSum(") + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
    RecordSet snap;
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT ") + selected.join(QStringLiteral(", "))
                         + QStringLiteral(" FROM W2C WHERE E_FEDIDNO = ? AND YR_CORR = ? AND YEAR = 'X'") + condition,
                     params))
        return false;
    if (!snap.IsEOF()) {
        figures.FormCount += snap.Value(0).toLongLong();
        for (int i = 0; i < StateAmountCount; ++i) {
            // Column 0 is the count, so sum i stands at i + 1. A Null sum adds nothing.
            const QVariant bytes = snap.Value(i + 1);
            if (bytes.isNull())
                continue;
            // Bytes that don't decode, or a sum that can't be added, fail the whole read instead
            // of leaving a partial total.
            const std::optional<ExactAmountSum> sum = ExactAmountSum::fromBytes(bytes.toByteArray());
            if (!sum || !sums[size_t(i)].add(*sum)) {
                db.CloseSnap(snap);
                return false;
            }
        }
    }
    db.CloseSnap(snap);
    return true;
}

} // namespace

std::optional<QStringList> StateListW3C(DBObj& db, const QString& employerName, const QString& ein,
                                        const QString& year)
{
    if (employerName.isEmpty())
        return QStringList();
    RecordSet snap;
    // UNION drops repeats, so a code found on both lines or on many W-2Cs is listed once. The <>
    // '' test also passes over Null codes.
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT STATE1 FROM W2C WHERE E_FEDIDNO = ? AND YR_CORR = ? AND STATE1 <> '' "
                                    "UNION SELECT STATE2 FROM W2C WHERE E_FEDIDNO = ? AND YR_CORR = ? "
                                    "AND STATE2 <> '' ORDER BY 1"),
                     {ein, year, ein, year}))
        return std::nullopt;
    QStringList states{QString()};
    for (; !snap.IsEOF(); snap.MoveNext())
        states << snap.Value(0).toString();
    db.CloseSnap(snap);
    return states;
}

std::optional<W3CStateFigures> StateTotalsW3C(DBObj& db, const QString& ein, const QString& year,
                                              const QString& state)
{
    try {
        W3CStateFigures figures;
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT State, StateID FROM StateID WHERE State = ? AND Comp_ID = ?"),
                         {state, ein}))
            return std::nullopt;
        if (!snap.IsEOF()) {
            figures.StateName = snap.Value(0).toString();
            figures.StateId = snap.Value(1).toString();
        }
        db.CloseSnap(snap);

        // Taken from the state ID row, not from the argument, so without such a row both names
        // stay empty.
        figures.IncorrectState = figures.StateName;
        for (int line = 1; line <= 2 && figures.IncorrectStateId.isEmpty(); ++line) {
            const QString n = QString::number(line);
            const std::optional<QString> id = firstText(
                db,
                QStringLiteral("SELECT STATE_LN") + n + QStringLiteral(" FROM W2C WHERE STATE") + n
                    + QStringLiteral(" = ? AND E_FEDIDNO = ? AND YR_CORR = ? ORDER BY rowid LIMIT 1"),
                {figures.IncorrectState, ein, year});
            if (!id)
                return std::nullopt;
            figures.IncorrectStateId = *id;
        }

        StateSums sums;
        // With no state chosen, a single pass sums both lines' columns together, such as STWG1
        // with STWG2, so each W-2C counts once.
        if (state.trimmed().isEmpty()) {
            QList<QStringList> both;
            const QStringList one = lineColumns(1);
            const QStringList two = lineColumns(2);
            for (int i = 0; i < StateAmountCount; ++i)
                both << QStringList{one.at(i), two.at(i)};
            if (!addLine(db, both, QString(), {ein, year}, figures, sums))
                return std::nullopt;
        } else {
            for (int line = 1; line <= 2; ++line) {
                QList<QStringList> amounts;
                for (const QString& column : lineColumns(line))
                    amounts << QStringList{column};
                if (!addLine(db, amounts, QStringLiteral(" AND STATE") + QString::number(line) + QStringLiteral(" = ?"),
                             {ein, year, state}, figures, sums))
                    return std::nullopt;
            }
        }
        // Each total rounded once, after both lines are in.
        for (int i = 0; i < StateAmountCount; ++i) {
            const std::optional<qint64> cents = sums[size_t(i)].cents();
            if (!cents)
                return std::nullopt;
            figures.Cents[size_t(i)] = *cents;
        }
        return figures;
    } catch (const DbError&) {
        // A thrown database error ends like a failed open, and the screen then leaves its boxes as
        // they were.
        return std::nullopt;
    }
}

QString W3CStateAmountText(qint64 cents)
{
    // For example, 123450 cents show as "1,234.50".
    return cents == 0 ? QString() : GroupedCentsText(cents);
}

QString W3CFormCountText(qint64 count)
{
    // The W-3C screen's delete does nothing while this box is empty.
    return count == 0 ? QString() : QString::number(count);
}
