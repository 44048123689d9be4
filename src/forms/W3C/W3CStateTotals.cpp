#include "W3CStateTotals.h"

#include <QVariantList>

#include "Cents.h"
#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"

namespace {

QString centsOf(const QString& column)
{
    return QStringLiteral("ifnull(Cents(") + column + QStringLiteral("), 0)");
}

// The amount columns of a state line in the order of W3CStateAmount.
QStringList lineColumns(int line)
{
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

// Adds the count and the eight sums of the completed W-2Cs that `condition` selects.
bool addLine(DBObj& db, const QStringList& amounts, const QString& condition, const QVariantList& params,
             W3CStateFigures& figures)
{
    QStringList selected{QStringLiteral("COUNT(EE_SSN)")};
    for (const QString& amount : amounts)
        selected << QStringLiteral("ifnull(SUM(") + amount + QStringLiteral("), 0)");
    RecordSet snap;
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT ") + selected.join(QStringLiteral(", "))
                         + QStringLiteral(" FROM W2C WHERE E_FEDIDNO = ? AND YR_CORR = ? AND YEAR = 'X'") + condition,
                     params))
        return false;
    if (!snap.IsEOF()) {
        figures.FormCount += snap.Value(0).toLongLong();
        for (int i = 0; i < StateAmountCount; ++i)
            figures.Cents[size_t(i)] += snap.Value(i + 1).toLongLong();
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

        if (state.trimmed().isEmpty()) {
            QStringList both;
            const QStringList one = lineColumns(1);
            const QStringList two = lineColumns(2);
            for (int i = 0; i < StateAmountCount; ++i)
                both << centsOf(one.at(i)) + QStringLiteral(" + ") + centsOf(two.at(i));
            if (!addLine(db, both, QString(), {ein, year}, figures))
                return std::nullopt;
        } else {
            for (int line = 1; line <= 2; ++line) {
                QStringList amounts;
                for (const QString& column : lineColumns(line))
                    amounts << centsOf(column);
                if (!addLine(db, amounts, QStringLiteral(" AND STATE") + QString::number(line) + QStringLiteral(" = ?"),
                             {ein, year, state}, figures))
                    return std::nullopt;
            }
        }
        return figures;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

QString W3CStateAmountText(qint64 cents)
{
    return cents == 0 ? QString() : GroupedCentsText(cents);
}

QString W3CFormCountText(qint64 count)
{
    return count == 0 ? QString() : QString::number(count);
}
