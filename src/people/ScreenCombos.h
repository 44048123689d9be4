#pragma once

#include <QList>
#include <QStringList>

#include "ScreenLists.h"

class QComboBox;

// Filling and sizing the combo boxes of the payer and recipient screens.

// Adds the entries to the combo box (its current entries stay).
void AddComboEntries(QComboBox& combo, const QStringList& entries);
// Adds code-list entries: the shown text, the code as item data (Qt::UserRole) and the
// name as CodeListNameRole.
void AddComboEntries(QComboBox& combo, const QList<CodeListEntry>& entries);
constexpr int CodeListNameRole = Qt::UserRole + 1;

// The texts of the combo box's entries, in order.
QStringList ComboEntries(const QComboBox& combo);

// Chooses an entry of the combo box and shows its whole text, also where it was the
// choice already under another text (one typed, or set by the program); a text longer
// than the box is shown from its start.
void ShowEntry(QComboBox& combo, int entry);
// Shows a country in the country list as a pick from its list shows it: the first entry
// that begins with `country` (case aside), chosen, its whole text in the box, shown from
// its start; with no such entry, or no country, the text itself.
void ShowCountryEntry(QComboBox& combo, const QString& country);
// The name of the country the list shows: the name of the entry whose text it holds,
// or the text itself.
QString ShownCountryName(const QComboBox& combo);

// A combo box with more than eight entries opens its list with up to sixteen rows;
// with eight or fewer it keeps its own height. The open list is as wide as its widest
// entry needs (never narrower than the box), so that no entry is cut.
void SizeDropDown(QComboBox& combo);
