#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class DBObj;

// The year and state lists of the print screen, filled from the chosen payer's rows:
// a blank entry first (no year, no state), then the stored values. The state lists
// and the W-2C years hold each value once, letter case aside (the first one stays).
// No payer: the year lists are empty and the state lists keep their entries (nullopt).
// A query that fails gives nullopt as well: the list keeps what it had.

// The W-2C years: the distinct YR_CORR of the payer's W2C rows, ascending.
std::optional<QStringList> FillW2CYears(DBObj& db, std::optional<qint64> payerKey);
// The W-3C years: YR_CORR of each of the payer's W3C rows, ascending, repeats kept.
std::optional<QStringList> FillW3CYears(DBObj& db, std::optional<qint64> payerKey);
// The W-3 states: STATE_LN1 of the payer's W-2s, then the STATE_LN2 not listed yet.
std::optional<QStringList> FillW2States(DBObj& db, std::optional<qint64> payerKey);
// The W-3C states of one corrected year: State1 of the payer's W-2Cs, then State2.
std::optional<QStringList> FillW2CStates(DBObj& db, std::optional<qint64> payerKey, const QString& year);

// The filing method after a W-3 state is chosen: "A" (all) unless paper ("P") was
// chosen; a blank state changes nothing.
QString FilingMethodAfterStateChoice(const QString& state, const QString& method);
