#pragma once

#include <QString>

// A member of an entry screen that a Tax Forms item runs: its role in the entry-screen
// contract, and the screen's own name for it, by which the program knows it
// ("Clear1099MISC" and "Clear1095Bform" are the full clears of their screens).
enum class ScreenMemberRole {
    FullClear,
};
struct ScreenMember {
    ScreenMemberRole role = ScreenMemberRole::FullClear;
    QString name;
};

// The calls a transmittal item makes for the payer it carries over: procedures of the
// form modules and members of the transmittal screens.
enum class CarryOverCall {
    BuildTemp1096,         // the payer's paper 1096 row of the summarised form type
    Create1096Totals,      // the 1096 screen's totals of the summarised form type
    List1096Payees,        // the navigator's lists for the 1096
    Load1094B,             // the 1094-B work row of the payer
    SearchEmployee1094B,   // frm1094B.SearchEmployee1094B: the navigator's lower list
    Load1094C,
    SearchEmployee1094C,   // frm1094C.SearchEmployee1094C
    CreateW3All,           // the payer's W-3 totals over every filing method
    SearchEmployeeW3,      // frmW3.SearchEmployeeW3: the navigator's lower list
    StateListW3,           // frmW3.StateListW3
    StateDupeRemove,       // frmW3.StateDupeRemove
    DisplayStateInfoAll,   // frmW3.DisplayStateInfoAll
};

// The name the program knows a call by: a module's procedure ("Load1094B") or a screen's
// member ("frmW3.SearchEmployeeW3").
inline QString CarryOverCallName(CarryOverCall call)
{
    switch (call) {
    case CarryOverCall::BuildTemp1096: return QStringLiteral("BuildTemp1096");
    case CarryOverCall::Create1096Totals: return QStringLiteral("Create1096Totals");
    case CarryOverCall::List1096Payees: return QStringLiteral("List1096Payees");
    case CarryOverCall::Load1094B: return QStringLiteral("Load1094B");
    case CarryOverCall::SearchEmployee1094B: return QStringLiteral("frm1094B.SearchEmployee1094B");
    case CarryOverCall::Load1094C: return QStringLiteral("Load1094C");
    case CarryOverCall::SearchEmployee1094C: return QStringLiteral("frm1094C.SearchEmployee1094C");
    case CarryOverCall::CreateW3All: return QStringLiteral("CreateW3All");
    case CarryOverCall::SearchEmployeeW3: return QStringLiteral("frmW3.SearchEmployeeW3");
    case CarryOverCall::StateListW3: return QStringLiteral("frmW3.StateListW3");
    case CarryOverCall::StateDupeRemove: return QStringLiteral("frmW3.StateDupeRemove");
    case CarryOverCall::DisplayStateInfoAll: return QStringLiteral("frmW3.DisplayStateInfoAll");
    }
    return QString();
}

// What became of a screen member or a carried-over call.
enum class ScreenCallResult {
    Done,       // its handler ran
    Pending,    // its handler is a named function that does nothing yet
    NoScreen,   // the screen it works on is not built yet, or the navigator is not open
    Refused,    // nothing handles it: an error the caller reports
};
