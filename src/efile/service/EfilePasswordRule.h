#pragma once

#include <QString>

#include <functional>

class DBObj;

// The e-file account's password rule: at least 8 characters with a letter (either
// case), a digit and one of the sixteen symbols ! @ # $ % ^ & * ( ) - + \ / _ ?.
// Other characters do not break it.
bool MeetsEfilePasswordRule(const QString& password);

// Whether a character may be typed into a password box: the letters A to Z and a to
// z, the digits and the sixteen symbols of the rule.
bool IsPasswordCharacter(QChar c);

// Sees that no password stays in the EfileAccount row. A stored password (older data)
// that breaks the rule is first handed to `showRenewal`, which returns once the user
// has closed the renewal window; any stored password is then emptied
// ("Efile_PASSWORD"). Without the table, a row or a password it does nothing.
void CheckEfilePasswordRule(DBObj& db, const std::function<void(const QString& storedPassword)>& showRenewal);
