/*
 * Lists, looks up, saves and deletes a payer's state ID numbers and carries a change over into the
 * return tables. SaveStateId writes the StateID row first and then walks StateIdReturnColumns,
 * with one UPDATE per column built by returnWrite. It and DeleteStateId run their statements in a
 * callback of RunUnitOfWork, where returning false gives up the whole work. TIN and name pass
 * through QuoteForSql wherever they are bound, so stored and compared values have the same form.
 */
#include "StateIdRules.h"

#include "SqlScan.h"

#include "DBObj.h"
#include "TextHelpers.h"

namespace {

const QString kSaveLabel = QStringLiteral("Update State ID");

// The write of one state-ID column; its values are the number, the TIN and the state.
QString returnWrite(const StateIdReturnColumn& column)
{
    // Table names such as 1099B begin with a digit, which SQL does not take as a bare name.
    const QString table = Bracketed(column.table);
    QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + column.idColumn
        + QStringLiteral(" = ? WHERE ") + table + QStringLiteral(".FEDERALID = ? AND ") + table + QStringLiteral(".")
        + column.stateColumn + QStringLiteral(" = ?");
    // SaveStateId has written the StateID row by the time this statement runs, in the same unit of
    // work, so the condition finds at least that row.
    if (column.joined) {
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM StateID WHERE StateID.Comp_ID = ") + table
            + QStringLiteral(".FEDERALID)");
    }
    return sql;
}

}

const QList<StateIdReturnColumn>& StateIdReturnColumns()
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid. Each row pairs an ID column with the state column of the same line; a mixed-up
    // pair would put a number beside the wrong state. A form with two state lines, such as 1099B,
    // has two rows, and each is written by its own statement.
    static const QList<StateIdReturnColumn> columns = {
        {QStringLiteral("1099B"), QStringLiteral("BOX15_1"), QStringLiteral("BOX14_1"), false},
        {QStringLiteral("1099B"), QStringLiteral("BOX15_2"), QStringLiteral("BOX14_2"), false},
        {QStringLiteral("1099DIV"), QStringLiteral("STATEID"), QStringLiteral("STATE"), false},
        {QStringLiteral("1099DIV"), QStringLiteral("STATEID2"), QStringLiteral("STATE2"), false},
        {QStringLiteral("1099INT"), QStringLiteral("STATEID"), QStringLiteral("STATE"), false},
        {QStringLiteral("1099INT"), QStringLiteral("STATEID2"), QStringLiteral("STATE2"), false},
        {QStringLiteral("1099MISC"), QStringLiteral("P_STATEID1"), QStringLiteral("P_STATE1"), false},
        {QStringLiteral("1099MISC"), QStringLiteral("P_STATEID2"), QStringLiteral("P_STATE2"), false},
        {QStringLiteral("1099OID"), QStringLiteral("STATEID"), QStringLiteral("STATE"), false},
        {QStringLiteral("1099OID"), QStringLiteral("STATEID2"), QStringLiteral("STATE2"), false},
        {QStringLiteral("1099R"), QStringLiteral("TXTSTATELN_1"), QStringLiteral("TXTSTATE_1"), true},
        {QStringLiteral("1099R"), QStringLiteral("TXTSTATELN_2"), QStringLiteral("TXTSTATE_2"), true},
        {QStringLiteral("W2"), QStringLiteral("E_ID_LN1"), QStringLiteral("STATE_LN1"), true},
        {QStringLiteral("W2"), QStringLiteral("E_ID_LN2"), QStringLiteral("STATE_LN2"), true},
        {QStringLiteral("W2G"), QStringLiteral("Box13b"), QStringLiteral("Box13a"), true},
    };
    return columns;
}

QList<StateIdRow> ListStateIds(DBObj& db, const StateIdOwner& owner)
{
    QList<StateIdRow> rows;
    RecordSet snap;
    // A failed read gives the same empty list as a payer without numbers; LookUpStateId is the one
    // that keeps the two apart.
    if (!db.OpenSnap(snap, QStringLiteral("SELECT State, StateID FROM StateID WHERE Comp_ID = ? AND CompName = ?"),
                     {QuoteForSql(owner.tin), QuoteForSql(owner.name)}))
        return rows;
    while (!snap.IsEOF()) {
        rows.append({snap.Value(0).toString(), snap.Value(1).toString()});
        snap.MoveNext();
    }
    db.CloseSnap(snap);
    return rows;
}

StateIdLookup LookUpStateId(DBObj& db, const StateIdOwner& owner, const QString& state)
{
    StateIdLookup lookup;
    RecordSet snap;
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT StateID FROM StateID WHERE Comp_ID = ? AND CompName = ? AND State = ?"),
                     {QuoteForSql(owner.tin), QuoteForSql(owner.name), QuoteForSql(state)}))
        return lookup;
    // From here on, readable without found means that the query ran and the state has no row.
    lookup.readable = true;
    if (!snap.IsEOF()) {
        lookup.found = true;
        lookup.stateId = snap.Value(0).toString();
    }
    db.CloseSnap(snap);
    return lookup;
}

WorkOutcome SaveStateId(DBObj& db, const StateIdOwner& owner, const QString& state, const QString& stateId,
                        bool update)
{
    const QString tin = QuoteForSql(owner.tin);
    const QString code = QuoteForSql(state);
    const QString number = QuoteForSql(stateId);
    // Set inside the callback and read after it, to tell a missing row from a failed statement.
    bool noRow = false;
    WorkOutcome saved = RunUnitOfWork(db, [&] {
        // The update goes by TIN and state alone, so it also reaches rows stored under another
        // name with the same TIN; the insert stores this owner's name.
        const int written = update
            ? db.Execute(QStringLiteral("UPDATE StateID SET StateID = ? WHERE Comp_ID = ? AND State = ?"),
                         {number, tin, code}, kSaveLabel)
            : db.Execute(QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES (?, ?, ?, ?)"),
                         {tin, QuoteForSql(owner.name), code, number}, QStringLiteral("New State ID"));
        // Zero means that the statement ran, not how many rows it touched. The row count is asked
        // for separately, before another Execute can replace it.
        if (written != 0)
            return false;
        // A row removed since the state was chosen takes no update: nothing is saved.
        noRow = db.GetNumberOfRowsAffected() == 0;
        if (noRow)
            return false;
        for (const StateIdReturnColumn& column : StateIdReturnColumns()) {
            // Only a failing statement stops the loop; a table without a matching return is no
            // error.
            if (db.Execute(returnWrite(column), {number, tin, code}, kSaveLabel) != 0)
                return false;
        }
        return true;
    });
    if (noRow && saved.reason.isEmpty())
        saved.reason = QStringLiteral("The data file holds no state ID number of this payer for that state to update.");
    return saved;
}

WorkOutcome DeleteStateId(DBObj& db, const QString& tin, const QString& state, const QString& stateId)
{
    const QString label = QStringLiteral("Delete State ID");
    // The && starts the UPDATE only after the DELETE has succeeded, so its EXISTS sees just the
    // rows that are left. With NJ and NY stored, deleting NJ clears the NJ numbers on the W-2
    // rows; with NJ alone, they stay.
    return RunUnitOfWork(db, [&] {
        return db.Execute(QStringLiteral("DELETE FROM StateID WHERE Comp_ID = ? AND StateID = ? AND State = ?"),
                          {QuoteForSql(tin), QuoteForSql(stateId), QuoteForSql(state)}, label)
                   == 0
               && db.Execute(QStringLiteral("UPDATE W2 SET E_ID_LN1 = '' WHERE W2.FEDERALID = ? AND W2.STATE_LN1 = ? "
                                            "AND EXISTS (SELECT 1 FROM StateID WHERE StateID.Comp_ID = W2.FEDERALID)"),
                             {QuoteForSql(tin), QuoteForSql(state)}, label)
                      == 0;
    });
}

bool DeleteStateIdRow(DBObj& db, const StateIdOwner& owner, const QString& state, const QString& stateId)
{
    // State and number are bound as given, without QuoteForSql, because ListStateIds hands them
    // out just as the table holds them. It shows a Null number as empty text, and ifnull lets that
    // empty text find the row again, since Null = '' is not true in SQL.
    return db.Execute(QStringLiteral("DELETE FROM StateID WHERE Comp_ID = ? AND CompName = ? AND State = ? "
                                     "AND ifnull(StateID, '') = ?"),
                      {QuoteForSql(owner.tin), QuoteForSql(owner.name), state, stateId},
                      QStringLiteral("Delete State ID"))
        == 0;
}
