#pragma once

#include <QList>
#include <QString>

#include "SaveOutcome.h"

class DBObj;

// A payer's state identification numbers (table StateID: one row per payer TIN and
// state) and their copies in the state-ID columns of the returns. Rows belong to a TIN,
// not to a payer key, so payers that share a TIN share them.

// The payer whose numbers the state ID screen keeps: the TIN as the payer screen shows
// it (with dashes, or "APPLIED FOR") and the name as typed (stored through QuoteForSql).
struct StateIdOwner {
    QString tin;
    QString name;
};

struct StateIdRow {
    QString state;
    QString stateId;
};

// One state-ID column of a return table and the state column that names its state.
// A joined write reaches the TIN's returns only while StateID holds a row of the TIN.
struct StateIdReturnColumn {
    QString table;
    QString idColumn;
    QString stateColumn;
    bool joined = false;
};
// The fifteen columns a saved number is written into, in the order of the writes.
const QList<StateIdReturnColumn>& StateIdReturnColumns();

// The owner's rows (State, StateID), as the screen's grid lists them.
QList<StateIdRow> ListStateIds(DBObj& db, const StateIdOwner& owner);

// The look-up of one state: whether it could be read, whether a row exists and its
// number (empty for a Null).
struct StateIdLookup {
    bool readable = false;
    bool found = false;
    QString stateId;
};
StateIdLookup LookUpStateId(DBObj& db, const StateIdOwner& owner, const QString& state);

// Saves the number of a state (inserts a row, or with `update` changes the TIN's row of
// that state) and writes it into every return of the TIN whose state column holds that
// state. One unit of work: not kept, with nothing changed and the reason the data file
// gave, when any statement fails, or with a reason of its own when the update finds no
// row of the TIN and state.
WorkOutcome SaveStateId(DBObj& db, const StateIdOwner& owner, const QString& state, const QString& stateId,
                        bool update);

// Deletes the TIN's row of that state and number, then clears the first state line's
// ID of the TIN's W-2 rows for that state (only while another row of the TIN remains).
// One unit of work: not kept, with nothing changed and the reason the data file gave,
// when either statement fails.
WorkOutcome DeleteStateId(DBObj& db, const QString& tin, const QString& state, const QString& stateId);

// Removes one row of the owner's list (the grid's own delete): the StateID row alone,
// the returns keep their numbers. False when the statement failed.
bool DeleteStateIdRow(DBObj& db, const StateIdOwner& owner, const QString& state, const QString& stateId);
