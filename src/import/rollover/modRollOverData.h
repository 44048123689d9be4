#pragma once

#include <QString>

class DBObj;
class Prompter;
class Settings;

// Whether last year's payers and recipients are offered at start-up, decided from the
// one row of PriorVersionLocation and, while nothing is recorded, from where last
// year's programs kept their data files.

// What the start-up check does, in order: the tutorial panel first (when flagged),
// then one of the three outcomes.
struct PriorVersionStep {
    bool tutorialFirst = false;
    enum class Then { Nothing, Tutorial, ImportScreen } then = Then::Nothing;
    QString path;              // the import screen's path box
    bool browseShown = false;  // the import screen's Browse button
};

// The two programs of last year whose settings may say where their data file is, in the
// order they are asked.
QString PriorProgramTitle();        // "Tallyform for 2014"
QString PriorClassicProgramTitle(); // "Tallyform Classic for 2014"

// FindPriorVersion: reads the row (inserting the "NoName" row when there is none and
// blanking it when neither program left a path) and answers what to show. `prior` and
// `classic` are the settings stores of the two programs of last year.
PriorVersionStep FindPriorVersion(DBObj& db, const Settings& prior, const Settings& classic);

// What the main window's Import Prior Year command shows: nothing, or the import screen
// with a path and the Browse button as decided from the row (compared as stored) and,
// while nothing is recorded, from last year's settings; after the notice that no prior
// program was found when the row says so.
struct PriorYearMenuStart {
    bool shown = false;
    bool noPriorSoftware = false;
    QString path;
    bool browseShown = true;
};
PriorYearMenuStart PriorYearMenuCommand(DBObj& db, const Settings& prior, const Settings& classic);

// The import screen's statements on the row, each through Execute as "Update Status":
// a linked row not rolled over becomes "Not Now"; a "NoName" row "Not Found"; every
// row "Imported" when nothing is left to roll over.
bool SetPriorVersionNotNow(DBObj& db);
bool SetPriorVersionNotFound(DBObj& db);
bool SetPriorVersionAllImported(DBObj& db);
// The path recorded for last year's program, trimmed; empty when none is recorded or
// the status asks the user to choose ("Multiple").
QString RecordedPriorPath(DBObj& db);

// The "NoName" row of a data file that has none.
bool CreatePriorVersionRow(DBObj& db);

// The testing-data import's start, before its screen opens: true when the data file
// holds no payer, or when the user accepts the warning that everything entered will be
// deleted.
bool StartDemoImport(DBObj& db, Prompter& prompter);
