#include "SaveOutcome.h"

#include "DBObj.h"
#include "DbError.h"
#include "Prompter.h"
#include "Transaction.h"

void TellWhenSaved(DBObj& db, std::function<void()> told)
{
    db.WhenCommitted(std::move(told));
}

void TellNotSaved(DBObj& db, Prompter& prompter, const QString& formTitle)
{
    QString text = QStringLiteral("The ") + formTitle + QStringLiteral(" form was not saved.");
    const QString reason = db.TakeFailureReason();
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    prompter.msgBox(text, int(MsgIcon::Critical), formTitle);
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
