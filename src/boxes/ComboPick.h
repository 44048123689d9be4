#pragma once

class QComboBox;

// The entry of an editable list that its text stands for: the entry picked, when the box
// still shows its text (though an earlier entry reads alike), else the first entry the
// text begins, letter case aside. An empty text begins every entry, or, with
// `emptyPicksNone`, none. -1 when no entry fits.
int PickedOrFirstBeginning(const QComboBox& box, bool emptyPicksNone = false);
