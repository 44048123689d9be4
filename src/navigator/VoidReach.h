#pragma once

#include "StoredRows.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The stored rows the void of one return can change, and the keys of that return.
struct VoidScope {
    // The form table's rows first (the return's own among them), then the other tables'.
    std::vector<RowScope> Rows;
    std::optional<qint64> PersId;     // PERSID
    std::optional<qint64> ClientId;   // ID_CLIENT
};

// A return screen that can tell which stored rows the void of the return it shows can
// change, so that the navigator can keep them as they were and put them back when the
// user takes the void back (Undelete).
class VoidReach {
public:
    virtual ~VoidReach() = default;
    // None when the screen shows no stored return (no recipient or payer key).
    virtual std::optional<VoidScope> VoidScopeOfShownReturn() const = 0;
};
