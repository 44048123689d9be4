#pragma once

#include <QList>
#include <QString>

#include <functional>

class DBObj;
class EntryScreen;
class EntryScreenHost;
class Prompter;

// The registration table of the entry screens: one row per form type that has one,
// with the function that makes its screen for the main window's host (null in tests).
struct EntryScreenRow {
    QString FormKey;
    std::function<EntryScreen*(DBObj& db, Prompter& prompter, EntryScreenHost* host)> Make;
};

const QList<EntryScreenRow>& EntryScreenRows();
// The transmittal screens (W3, 1096), made the same way.
const QList<EntryScreenRow>& SummaryScreenRows();
