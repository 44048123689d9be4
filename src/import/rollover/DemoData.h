#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class DBObj;

// A testing data file of this year replacing the payers, recipients, returns and
// transmittals of the open data file, with the state IDs, account numbers, recipient
// pool and print alignment: the tables the registry marks DemoCopy. The other file is
// attached to the data file's own connection and each of those tables is reached
// through a temporary view named "QDX" plus the table's name. Rows keep their keys.

// Where the import screen goes over the main window, in twips: top and left, whole and
// never negative.
struct DemoScreenPlace {
    qint64 top = 0;
    qint64 left = 0;
};
DemoScreenPlace PlaceDemoScreen(qint64 mainHeight, qint64 mainWidth, qint64 screenHeight, qint64 screenWidth);

// What LinkDemoFile found.
enum class DemoLink {
    Linked,          // the file opened with the key and holds every table; all linked
    NotOpened,       // no such file, another key, or no data file: nothing linked
    TablesMissing,   // it lacks one of the tables: nothing linked
};
// Attaches the file at `path` with `key` (outside any transaction), proves the key and
// checks that it holds every table before anything is linked. Links of an earlier run
// are dropped first.
DemoLink LinkDemoFile(DBObj& db, const QString& path, const QByteArray& key);
// The link views that exist now.
QStringList DemoLinks(DBObj& db);
// Drops the views and detaches the file; nothing happens when none is attached.
void DeleteDemoTables(DBObj& db);

// Empties the current tables (DemoClear), in registry order, through Execute.
bool ClearCurrentData(DBObj& db);
// Empties the current tables and copies every row of the linked ones, by column name,
// in one transaction: false, and the data file as it was, when a statement fails. Text
// comes in without control characters: the testing file's rows keep everything else.
// The payers, recipients and what hangs on them come first under the caption
// "Collecting payers' and payees' data...", then the returns and transmittals under
// "Collecting tax data...", each caption drawn at once. Requires the links of
// LinkDemoFile.
bool ImportDemoFiles(DBObj& db, const std::function<void(const QString&)>& caption = {});
