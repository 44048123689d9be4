/*
 * Turns the stored e-file account into enabled states for the E-File items. RepairEfileAccounts
 * first resets malformed rows, then reads the first row into an EfileAccountState, which
 * EfileMenuStates maps to one flag per item. The repair comes before the read, so a reset row
 * counts as no account and no partner.
 */
#include "EfileMenuStates.h"

#include <exception>

#include "DBObj.h"
#include "RecordSet.h"

namespace {

// A null column reads as empty text, which the checks below take as a missing value, not a
// malformed one.
QString textOf(const RecordSet& rows, const char* column)
{
    const QVariant value = rows.Value(QString::fromLatin1(column));
    return value.isNull() ? QString() : value.toString();
}

// Closes a set after a failure without letting the close fail in turn.
void closeQuietly(DBObj& db, RecordSet& rows) noexcept
{
    try {
        if (rows.IsSet())
            db.CloseRecordSet(rows);
    } catch (const std::exception&) {
    }
}

} // namespace

bool IsMalformedEfileAccount(const EfileAccountRow& row)
{
    const QString& id = row.UserID;
    // "12345678-9" has "-" at index 8 and passes; "1234567" is too short, so mid() gives an empty
    // text and the row is malformed.
    if (!id.isEmpty() && id.mid(8, 1) != QLatin1String("-"))
        return true;
    if (id.left(8) == QLatin1String("00000000"))
        return true;
    const QString& partner = row.PartnerWebAddress;
    return !partner.isEmpty() && partner.left(4) != QLatin1String("http");
}

std::optional<EfileAccountState> RepairEfileAccounts(DBObj& db, const std::function<void()>& between)
{
    if (db.TableExists(QStringLiteral("EfileAccount"))) {
        RecordSet rows;
        try {
            if (!db.OpenDyn(rows, QStringLiteral("SELECT UserID, PartnerWebAddress, AccountCreated FROM EfileAccount;")))
                return std::nullopt;
            while (!rows.IsEOF()) {
                rows.Edit();
                const EfileAccountRow row{textOf(rows, "UserID"), textOf(rows, "PartnerWebAddress"),
                                          textOf(rows, "AccountCreated")};
                if (IsMalformedEfileAccount(row)) {
                    rows.SetValue(QStringLiteral("UserID"), QString());
                    rows.SetValue(QStringLiteral("PartnerWebAddress"), QString());
                    // "0" is not the "-1" the read below looks for, so the row no longer counts as
                    // an account.
                    rows.SetValue(QStringLiteral("AccountCreated"), QStringLiteral("0"));
                }
                // Sound rows pass through Edit and Update too, with no column set.
                rows.Update();
                rows.MoveNext();
            }
            db.CloseDyn(rows);
        } catch (const std::exception&) {
            closeQuietly(db, rows);
            // An empty optional tells the caller that the repair failed, unlike a default state,
            // which means no account; `between` is not run.
            return std::nullopt;
        }
    }
    if (between)
        between();

    EfileAccountState state;
    RecordSet first;
    try {
        if (db.TableExists(QStringLiteral("EfileAccount"))
            && db.OpenSnap(first, QStringLiteral("SELECT AccountCreated, PartnerWebAddress FROM EfileAccount;"))) {
            if (!first.IsEOF()) {
                state.accountExists = textOf(first, "AccountCreated") == QLatin1String("-1");
                state.partnerKnown = !textOf(first, "PartnerWebAddress").isEmpty();
            }
            db.CloseSnap(first);
        }
    } catch (const std::exception&) {
        closeQuietly(db, first);
        // A read that throws gives a fresh default state, dropping a field already read.
        return EfileAccountState{};
    }
    return state;
}

QList<EfileMenuState> EfileMenuStates(const EfileAccountState& state)
{
    return {
        {QStringLiteral("mnuEfileAccount"), !state.accountExists},
        {QStringLiteral("mnuElectronicFiling"), state.accountExists},
        {QStringLiteral("mnuEfileSettings"), state.accountExists},
        {QStringLiteral("mnuEfileProgress"), state.partnerKnown},
        {QStringLiteral("mnuEfileSite"), state.partnerKnown},
    };
}
