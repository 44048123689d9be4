#pragma once

#include <QList>
#include <QString>

#include <functional>

class BoxTable;
class DBObj;
class EntryScreen;
class EntryScreenHost;
class Prompter;

// The registration table of the entry screens: one row per form type that has one,
// with the function that makes its screen for the main window's host (null in tests).
struct EntryScreenRow {
    QString FormKey;
    std::function<EntryScreen*(DBObj& db, Prompter& prompter, EntryScreenHost* host)> Make;
    // A screen with a frame of its own instead of the shared entry screen (the 1095-C and
    // its two rows): the box tables its controls are made from, one control per box named
    // after it. Empty for a screen on the shared entry screen, whose return form says it.
    QList<const BoxTable*> OwnBoxes;
};

const QList<EntryScreenRow>& EntryScreenRows();
// The transmittal screens (W3, 1096), made the same way.
const QList<EntryScreenRow>& SummaryScreenRows();
