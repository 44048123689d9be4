#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class DBObj;
class Prompter;

// The 1094-B and 1094-C transmittals' work rows and kept rows. Any total of amounts
// they come to hold adds up through AddCents (Cents.h) and fails with
// MsgTotalTooLarge rather than wrapping round.

// Load1094B: will rebuild Temp1094B from the payer and the count of its finished
// 1095-B returns, showing "No 1094-B information for this filer." when none. True when
// Temp1094B holds the payer's row (the screen binds it).
bool Load1094B(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey);

// Load1094C: will copy the payer's [1094C] row (CORRECTED empty) into Temp1094C,
// showing "No 1094-C information for this employer." when none. True when Temp1094C
// holds the payer's row.
bool Load1094C(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey);

// Build1094B: will count the payer's finished 1095-B returns and create or update its
// [1094B] row ("Create 1094-B info" / "Update 1094-B info" to `status`). True when done.
bool Build1094B(DBObj& db, std::optional<qint64> payerKey,
                const std::function<void(const QString&)>& status = {});

// Build1094C: will count the payer's finished, not corrected 1095-C returns and create
// or update its [1094C] row with CORRECTED empty. True when done.
bool Build1094C(DBObj& db, std::optional<qint64> payerKey,
                const std::function<void(const QString&)>& status = {});

// Build1094CCorrected: will count the payer's finished, corrected 1095-C returns and
// create or update its [1094C] row with CORRECTED 'X' (BOX19 and BOX21_NO 'X'). True
// when done.
bool Build1094CCorrected(DBObj& db, std::optional<qint64> payerKey,
                         const std::function<void(const QString&)>& status = {});
