#pragma once

#include <functional>

#include "SchemaRegistry.h"

class DBObj;

// The upgrades the main window runs when it becomes active, bringing an older data
// file up to date in place. Each step first looks whether its work is done and then
// changes nothing; each runs in a transaction, so a failure leaves its table as it was.
// The schema steps are quiet (nothing shown, nothing logged); the statements they run
// on data are logged under their labels when they fail.

// Adds the Yes/No columns 1095B and 1095C to PERSON when missing (each on its own).
void AddPerson1095Fields(DBObj& db);

// Makes TempPayeeErr.Notes a 75-character text column holding the old notes (a longer
// one cut to its first 75 characters), keeping the old column, with its definition and
// values, under the name Notes2. A column
// Notes2 (any case) marks the table as done, and so does a Notes that already is
// Text(75). The table is rebuilt (new shape, rows copied by name, old table dropped,
// new one renamed) with every row, column and index. The copy of the notes is logged
// under "Alter Notes" when it fails.
void RebuildTempPayeeErrNotes(DBObj& db);

// Gives payers (COMPANY) and recipients (PERSON) without a country code the United
// States, and every row coded "US" the name "UNITED STATES". Label "UpdateUSA"; one
// transaction per table.
void SetDefaultCountryUS(DBObj& db);

// Adds the notice flags Tutorials, EfileGuide, TestPrint, EfileMsg, EfilePromote and
// CheckAddress (Text(2), default "-1") to LogFile when missing, inserts the "SINGLE"
// row when Tutorials was missing, sets TestPrint, EfileMsg and EfilePromote to "-1"
// and CheckAddress to "0" where they were missing. Label "InsertRec".
void UpgradeLogFile(DBObj& db);

// Called between two steps, never inside one (the main window lets pending window
// events run there).
using BetweenSteps = std::function<void()>;

// Every activation: AddPerson1095Fields, RebuildTempPayeeErrNotes, FillSSACountry,
// SetDefaultCountryUS, in this order. These runners start each step only while the data
// file is ready (DBObj::IsReady): once a command has closed it or holds it, in an event
// pass between two steps, the steps left do not run.
void RunEveryActivationUpgrades(DBObj& db, const BetweenSteps& betweenSteps = {});

// First activation of a run: builds each of EfileAccount, 1095B2, Print1095B2, 1095C2,
// Print1095C2 and FilingDeadlines, in this order, that TableExists does not find. A
// builder's failure does not stop the ones after it.
void CreateMissingActivationTables(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance(),
                                   const BetweenSteps& betweenSteps = {});

// The data steps of an activation in their order: the every-activation steps, then,
// on the first activation of a run only, UpgradeLogFile, CreateMissingActivationTables
// and FillFilingDeadlines. The main window, which shows its quick-help panel after
// UpgradeLogFile and does more of its own between the steps, calls the pieces itself
// in the same order.
// The indexes of the registry's tables a data file made by an earlier build lacks (the
// keys, the payer's copied lines), so every save costs the same on it.
void CreateMissingIndexes(DBObj& db, const SchemaRegistry& registry);

void RunActivationUpgrades(DBObj& db, bool firstActivation,
                           const SchemaRegistry& registry = SchemaRegistry::instance(),
                           const BetweenSteps& betweenSteps = {});
