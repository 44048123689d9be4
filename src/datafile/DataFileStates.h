#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the open and the closed state of the data file do to the main window's menus
// and buttons. A row names a menu, a menu item or a button by its control name; the
// rows of each state are in the order that state sets them. A control a state leaves
// alone has no row in that state.

enum class StateAction {
    Enable,
    Disable,
    EnableAndShow,
    DisableAndHide,
    Hide,
};

struct StateRow {
    QString Control;
    StateAction Action;
};

// The value that means "open": -1 (True counts as -1 too); any other value is closed.
inline constexpr int OpenStateValue = -1;
inline bool IsOpenStateValue(int state) { return state == OpenStateValue; }

const QList<StateRow>& OpenStateRows();
const QList<StateRow>& ClosedStateRows();

// The ten form buttons, in the order both states walk them.
const QStringList& FormButtonControls();

// The caption of the open state: "Tallyform for 2015 - [ " + path + " ]".
QString OpenStateCaption(const QString& dataFilePath);
