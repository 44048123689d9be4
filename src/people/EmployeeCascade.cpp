#include "EmployeeCascade.h"

#include "SqlScan.h"

#include <QString>

#include <optional>

#include "DBObj.h"
#include "EmployeeKeys.h"
#include "Prompter.h"
#include "SchemaRegistry.h"

namespace {

const QString kControlIdTable = QStringLiteral("ControlID");

bool deleteRecipientRows(DBObj& db, const SchemaTable& table, qint64 companyId, qint64 persId, const QString& from)
{
    if (table.RecipientKeyColumn.isEmpty() || table.PayerKeyColumn.isEmpty())
        return false;
    return db.Execute(QStringLiteral("DELETE FROM ") + Bracketed(table.name()) + QStringLiteral(" WHERE ")
                          + Bracketed(table.RecipientKeyColumn) + QStringLiteral(" = ? AND ")
                          + Bracketed(table.PayerKeyColumn) + QStringLiteral(" = ?"),
                      {persId, companyId}, from)
           == 0;
}

bool isControlIdTable(const SchemaTable& table)
{
    return table.name().compare(kControlIdTable, Qt::CaseInsensitive) == 0;
}

} // namespace

bool DeleteEmpForms(DBObj& db, qint64 companyId, qint64 persId)
{
    for (const SchemaTable* table : SchemaRegistry::instance().tablesFor(TableUse::RecipientDelete)) {
        if (isControlIdTable(*table))
            continue;
        if (!deleteRecipientRows(db, *table, companyId, persId, table->name() + QStringLiteral(".Delete Emp")))
            return false;
    }
    return true;
}

bool DeleteEmpControlIDs(DBObj& db, qint64 companyId, qint64 persId)
{
    const SchemaTable* table = SchemaRegistry::instance().table(kControlIdTable);
    return table && deleteRecipientRows(db, *table, companyId, persId, QStringLiteral("ControlID.Delete Emp"));
}

bool DeleteEmpRec(DBObj& db, Prompter& prompter, const RecipientRecord& recipient)
{
    if (recipient.txtPersID.trimmed().isEmpty())
        return false;
    const std::optional<qint64> persId = recipientKey(recipient.txtPersID);
    const std::optional<qint64> companyId = recipientKey(recipient.txtCompanyID);
    WorkOutcome deleted;
    if (persId && companyId) {
        deleted = RunUnitOfWork(db, [&] {
            return DeleteEmpForms(db, *companyId, *persId) && DeleteEmpControlIDs(db, *companyId, *persId)
                   && db.Execute(QStringLiteral("DELETE FROM Person WHERE PersID = ? AND COMPANYID = ?"),
                                 {*persId, *companyId}, QStringLiteral("Person.Delete"))
                          == 0
                   && db.GetNumberOfRowsAffected() > 0;
        });
    }
    if (!deleted)
        reportRecipientFailure(prompter, QStringLiteral("The recipient/payee could not be deleted; nothing was deleted."),
                               deleted.reason);
    return deleted.kept;
}
