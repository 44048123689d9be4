#include "SaveOutcome.h"

#include "DBObj.h"
#include "DbError.h"
#include "Prompter.h"
#include "Transaction.h"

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
        if (!outcome.kept)
            outcome.reason = db.TakeFailureReason();
    } catch (const DbError&) {
        outcome.reason = db.TakeFailureReason();
    }
    return outcome;
}

void TellNotDone(Prompter& prompter, const QString& notDone, const QString& reason, const QString& title,
                 MsgIcon icon)
{
    QString text = notDone;
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    prompter.msgBox(text, int(icon), title);
}

void TellNotSaved(DBObj& db, Prompter& prompter, const QString& formTitle)
{
    TellNotDone(prompter, QStringLiteral("The ") + formTitle + QStringLiteral(" form was not saved."),
                db.TakeFailureReason(), formTitle, MsgIcon::Critical);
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
