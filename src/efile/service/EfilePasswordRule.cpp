/*
 * Tests passwords against the e-file rule and empties the stored password column. The rule and the
 * typing filter share the same letter, digit and symbol tests, so a character the box accepts is
 * one the rule counts. CheckEfilePasswordRule reads the stored text, offers a failing one for
 * renewal and then empties the column.
 */
#include "EfilePasswordRule.h"

#include <QVariant>

#include <exception>

#include "DBObj.h"
#include "RecordSet.h"

namespace {

const QString kSymbols = QStringLiteral("!@#$%^&*()-+\\/_?");

bool isAsciiLetter(QChar c)
{
    // Compares ASCII ranges, since QChar::isLetter would also accept letters such as "é".
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool MeetsEfilePasswordRule(const QString& password)
{
    if (password.size() < 8)
        return false;
    bool letter = false;
    bool digit = false;
    bool symbol = false;
    for (const QChar c : password) {
        letter = letter || isAsciiLetter(c);
        digit = digit || isAsciiDigit(c);
        symbol = symbol || kSymbols.contains(c);
    }
    return letter && digit && symbol;
}

bool IsPasswordCharacter(QChar c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || kSymbols.contains(c);
}

void CheckEfilePasswordRule(DBObj& db, const std::function<void(const QString&)>& showRenewal)
{
    QString stored;
    try {
        if (!db.TableExists(QStringLiteral("EfileAccount")))
            return;
        RecordSet rows;
        if (!db.OpenSnap(rows, QStringLiteral("SELECT Efile_PASSWORD FROM EfileAccount;")))
            return;
        const bool found = !rows.IsEOF();
        if (found && !rows.Value(0).isNull())
            stored = rows.Value(0).toString();
        // Closed before the renewal window is shown and before the same table is updated.
        db.CloseSnap(rows);
        if (!found)
            return;
    } catch (const std::exception&) {
        return;
    }
    if (stored.isEmpty())
        return;
    if (!MeetsEfilePasswordRule(stored) && showRenewal)
        showRenewal(stored);
    stored.fill(QLatin1Char(' '));
    try {
        // Has no WHERE clause, so it empties the column in every row, though just the first was
        // read.
        db.Execute(QStringLiteral("UPDATE EfileAccount SET Efile_PASSWORD = '';"), QStringLiteral("Efile_PASSWORD"));
    } catch (const std::exception&) {
    }
}
