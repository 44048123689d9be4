#include "SaveOutcome.h"

#include "DBObj.h"
#include "DbError.h"
#include "Prompter.h"
#include "Transaction.h"

namespace {

// The units of work of RunUnitOfWork now running: they tell the failures of the saves
// they run themselves.
int g_unitsTellingTheirFailure = 0;

struct UnitTellsItsFailure {
    UnitTellsItsFailure() { ++g_unitsTellingTheirFailure; }
    ~UnitTellsItsFailure() { --g_unitsTellingTheirFailure; }
    UnitTellsItsFailure(const UnitTellsItsFailure&) = delete;
    UnitTellsItsFailure& operator=(const UnitTellsItsFailure&) = delete;
};

} // namespace

void TellWhenSaved(DBObj& db, std::function<void()> told)
{
    db.WhenCommitted(std::move(told));
}

namespace {

QString notDoneBecause(DBObj& db, const QString& notDone, const QString& noReason)
{
    QString reason = db.TakeFailureReason();
    if (reason.isEmpty())
        reason = noReason;
    return reason.isEmpty() ? notDone : notDone + QStringLiteral("\r\n") + reason;
}

} // namespace

QString NotDoneText(DBObj& db, const QString& notDone)
{
    return notDoneBecause(db, notDone, QString());
}

void TellNotDone(DBObj& db, Prompter& prompter, const QString& notDone, const QString& formTitle)
{
    prompter.msgBox(NotDoneText(db, notDone), int(MsgIcon::Critical), formTitle);
}

void TellNotSaved(DBObj& db, Prompter& prompter, const QString& formTitle)
{
    if (g_unitsTellingTheirFailure > 0)
        return;
    TellNotDone(db, prompter, QStringLiteral("The ") + formTitle + QStringLiteral(" form was not saved."), formTitle);
}

bool CommitSave(DBObj& db, Transaction& tx, Prompter& prompter, const QString& formTitle)
{
    try {
        tx.commit();
        return true;
    } catch (const DbError&) {
        TellNotSaved(db, prompter, formTitle);
        return false;
    }
}

bool RunUnitOfWork(DBObj& db, Prompter& prompter, const QString& notDone, const QString& formTitle,
                   const std::function<bool()>& work, const std::function<void()>& restore,
                   const QString& noReason)
{
    QString told;
    try {
        Transaction tx(db);
        {
            const UnitTellsItsFailure tells;
            try {
                if (work()) {
                    tx.commit();
                    return true;
                }
            } catch (const DbError&) {
                // A statement or the commit failed: told below.
            }
        }
        // Taken while the unit is still open: its rollback would otherwise tell the data
        // file's reason on its own.
        told = notDoneBecause(db, notDone, noReason);
    } catch (const DbError&) {
        // The unit could not begin.
        told = notDoneBecause(db, notDone, noReason);
    }
    if (restore)
        restore();
    prompter.msgBox(told, int(MsgIcon::Critical), formTitle);
    return false;
}
