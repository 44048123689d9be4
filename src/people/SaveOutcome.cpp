/*
 * Runs database work inside a Transaction and turns a failure into one message for the user. The
 * plain RunUnitOfWork decides whether the work is kept and fetches the reason; the told overload
 * wraps it, calls restore and shows the message. A counter shared by the file keeps TellNotSaved
 * silent while a told unit runs its work, so one failure is not told twice.
 */
#include "SaveOutcome.h"

#include "DBObj.h"
#include "DbError.h"
#include "Prompter.h"
#include "Transaction.h"

namespace {

// The told units of work now running their work: they tell the failures of the saves
// they run themselves.
int g_unitsTellingTheirFailure = 0;

// Counts rather than setting a flag, so that an inner told unit that ends does not unmute saves
// still running in an outer one. The destructor also runs when the work throws.
struct UnitTellsItsFailure {
    UnitTellsItsFailure() { ++g_unitsTellingTheirFailure; }
    ~UnitTellsItsFailure() { --g_unitsTellingTheirFailure; }
    UnitTellsItsFailure(const UnitTellsItsFailure&) = delete;
    UnitTellsItsFailure& operator=(const UnitTellsItsFailure&) = delete;
};

// What was not done, and on the next line why, where a reason is given.
QString NotDoneText(const QString& notDone, const QString& reason)
{
    return reason.isEmpty() ? notDone : notDone + QStringLiteral("\r\n") + reason;
}

} // namespace

void TellWhenSaved(DBObj& db, std::function<void()> told)
{
    db.WhenCommitted(std::move(told));
}

WorkOutcome RunUnitOfWork(DBObj& db, const std::function<bool()>& work)
{
    WorkOutcome outcome;
    try {
        Transaction tx(db);
        try {
            if (work()) {
                tx.commit();
                outcome.kept = true;
            }
        } catch (const DbError&) {
            outcome.kept = false;
        }
        // Must stay inside the scope of tx, whose end rolls the unit back. The inner catch lets a
        // DbError from the work or the commit reach this line first.
        if (!outcome.kept)
            outcome.reason = db.TakeFailureReason();
    } catch (const DbError&) {
        outcome.reason = db.TakeFailureReason();
    }
    return outcome;
}

bool RunUnitOfWork(DBObj& db, Prompter& prompter, const QString& notDone, const QString& title,
                   const std::function<bool()>& work, const std::function<void()>& restore,
                   const QString& noReason)
{
    const WorkOutcome outcome = RunUnitOfWork(db, [&] {
        const UnitTellsItsFailure tells;
        return work();
    });
    if (outcome)
        return true;
    if (restore)
        restore();
    TellNotDone(prompter, notDone, outcome.reason.isEmpty() ? noReason : outcome.reason, title, MsgIcon::Critical);
    return false;
}

void TellNotDone(Prompter& prompter, const QString& notDone, const QString& reason, const QString& title,
                 MsgIcon icon)
{
    prompter.msgBox(NotDoneText(notDone, reason), int(icon), title);
}

bool OfferToRetry(Prompter& prompter, const QString& notDone, const QString& reason, const QString& title)
{
    Message message;
    message.text = NotDoneText(notDone, reason);
    message.title = title;
    message.buttons = MsgButtons::RetryCancel;
    message.icon = MsgIcon::Critical;
    message.defaultButton = 1;
    // Any answer other than Retry counts as a refusal.
    return prompter.show(message) == MsgResult::Retry;
}

void TellNotSaved(DBObj& db, Prompter& prompter, const QString& formTitle, const QString& why)
{
    // Returns before TakeFailureReason, which leaves the reason for the enclosing unit to take.
    if (g_unitsTellingTheirFailure > 0)
        return;
    QString notSaved = QStringLiteral("The ") + formTitle + QStringLiteral(" form was not saved");
    notSaved += why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why;
    TellNotDone(prompter, notSaved, db.TakeFailureReason(), formTitle, MsgIcon::Critical);
}

bool CommitSave(DBObj& db, Transaction& tx, Prompter& prompter, const QString& formTitle)
{
    try {
        tx.commit();
        return true;
    } catch (const DbError&) {
        // The caller owns tx, so the reason is taken here before the rollback.
        TellNotSaved(db, prompter, formTitle);
        return false;
    }
}
