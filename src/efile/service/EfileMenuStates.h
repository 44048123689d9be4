#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class DBObj;

// One row of the stored e-file account (EfileAccount), its columns as text.
struct EfileAccountRow {
    QString UserID;
    QString PartnerWebAddress;
    QString AccountCreated;   // "-1" once an account exists
};

// What the stored account tells the E-File items.
struct EfileAccountState {
    bool accountExists = false;   // the first row's AccountCreated is "-1"
    bool partnerKnown = false;    // the first row's PartnerWebAddress is not empty
};

// An E-File item and whether it is enabled.
struct EfileMenuState {
    QString Control;
    bool Enabled = false;
};

// A row whose user identifier or partner address is malformed: a non-empty identifier
// without "-" as its ninth character, an identifier beginning with "00000000", or a
// non-empty partner address that does not begin with "http".
bool IsMalformedEfileAccount(const EfileAccountRow& row);

// Resets every malformed row (empty identifier, empty address, AccountCreated "0") and
// reads the account state from the first row. Without the table, or without a row,
// there is no account and no partner. None when a row could not be written: the items
// then keep the states they have. `between` runs between the repair and the read.
std::optional<EfileAccountState> RepairEfileAccounts(DBObj& db, const std::function<void()>& between = {});

// The enabled state of the E-File items for an account state. "Benefits of E-file" is
// never among them.
QList<EfileMenuState> EfileMenuStates(const EfileAccountState& state);
