#include "CompanyCascade.h"

#include <QLocale>
#include <QVariant>

#include <optional>

#include "DBObj.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "SaveOutcome.h"

namespace {

const QString kTitle = QStringLiteral("Payer Data");
constexpr int kInformation = 64;
constexpr int kStopYesNoDefaultNo = 16 + 4 + 256;

// The side tables that have steps of their own.
const QString kPersonTable = QStringLiteral("PERSON");
const QString kControlIdTable = QStringLiteral("ControlID");
const QString kNotesTable = QStringLiteral("CompanyNotes");

// The value a table's payer key holds for this payer: the payer number, or, where the
// key is a text column, the payer's TIN. None when the TIN cannot tell the payer apart.
std::optional<QVariant> payerKeyValue(const SchemaTable& table, const CompanyRec& rec)
{
    const FieldDef* key = table.Def.Field(table.PayerKeyColumn);
    if (key && key->Type == JetType::Text) {
        const QString tin = rec.Comp_ID.isEmpty() ? rec.E_SSN : rec.Comp_ID;
        if (tin.isEmpty() || tin == QLatin1String("APPLIED FOR"))
            return std::nullopt;
        return QVariant(tin);
    }
    return QVariant(rec.CompanyID);
}

bool deletePayerRows(DBObj& db, const SchemaTable& table, const CompanyRec& rec, const QString& from)
{
    const std::optional<QVariant> key = payerKeyValue(table, rec);
    if (!key)
        return true;
    const QString sql = QStringLiteral("DELETE FROM [") + table.name() + QStringLiteral("] WHERE [")
                        + table.PayerKeyColumn + QStringLiteral("] = ?");
    return db.Execute(sql, {*key}, from) == 0;
}

// A side table of the registry that a step of its own empties.
bool deleteFromSideTable(DBObj& db, const QString& name, const CompanyRec& rec, const QString& from)
{
    const SchemaTable* table = SchemaRegistry::instance().table(name);
    return table && !table->PayerKeyColumn.isEmpty() && deletePayerRows(db, *table, rec, from);
}

// The label a table's delete is logged under: the table's name, but "EFILE" for the
// e-file log.
QString deleteLabel(const SchemaTable& table)
{
    const bool efileLog = table.name().compare(QLatin1String("EfileLog"), Qt::CaseInsensitive) == 0;
    return (efileLog ? QStringLiteral("EFILE") : table.name()) + QStringLiteral(".Delete Payer");
}

bool hasOwnStep(const SchemaTable& table)
{
    for (const QString& name : {kPersonTable, kControlIdTable, kNotesTable}) {
        if (table.name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString confirmationText()
{
    return QStringLiteral("Do you want to DELETE this payer?") + QLatin1Char('\r')
           + QStringLiteral("This action will delete ALL its payees' information ") + QLatin1Char('\r')
           + QStringLiteral("as well as ALL tax forms.");
}

// Every statement after the confirmation; false on the first one that fails, or when
// the payer has no COMPANY row to delete.
bool deletePayer(DBObj& db, const CompanyRec& rec, const QDate& today)
{
    if (!DeleteCompanyForms(db, rec) || !DeleteCompanyPersons(db, rec) || !DeleteCompanyControlIDs(db, rec))
        return false;
    const QString dateDeleted = QLocale::system().toString(today, QLocale::ShortFormat);
    if (db.Execute(QStringLiteral("INSERT INTO LogDeleted (DateDeleted, CompanyID, CompanyName, OfficeCode) "
                                  "VALUES (?, ?, ?, ?)"),
                   {dateDeleted, rec.CompanyID, rec.Name, rec.OfficeCode}, QStringLiteral("LogDeleted"))
        != 0)
        return false;
    if (db.Execute(QStringLiteral("DELETE FROM Company WHERE CompanyID = ?"), {rec.CompanyID},
                   QStringLiteral("DeleteCoRec"))
            != 0
        || db.GetNumberOfRowsAffected() == 0)
        return false;
    return deleteFromSideTable(db, kNotesTable, rec, QStringLiteral("Company Notes"));
}

} // namespace

bool DeleteCompanyForms(DBObj& db, const CompanyRec& rec)
{
    for (const SchemaTable* table : SchemaRegistry::instance().tablesFor(TableUse::PayerDelete)) {
        if (hasOwnStep(*table) || table->PayerKeyColumn.isEmpty())
            continue;
        if (!deletePayerRows(db, *table, rec, deleteLabel(*table)))
            return false;
    }
    return true;
}

bool DeleteCompanyPersons(DBObj& db, const CompanyRec& rec)
{
    return deleteFromSideTable(db, kPersonTable, rec, QStringLiteral("Delete Payee Info"));
}

bool DeleteCompanyControlIDs(DBObj& db, const CompanyRec& rec)
{
    return deleteFromSideTable(db, kControlIdTable, rec, QStringLiteral("ControlID.Delete Comp"));
}

bool DeleteCoRec(DBObj& db, Prompter& prompter, PayerRecord& payer, const QDate& today)
{
    const CompanyRec rec = ReadCompanyFields(payer);
    if (payer.txtCoName.isEmpty()) {
        prompter.msgBox(QStringLiteral("Please select a payer (company) first."), kInformation, kTitle);
        return false;
    }
    if (prompter.msgBox(confirmationText(), kStopYesNoDefaultNo, kTitle) != MsgResult::Yes)
        return false;

    const WorkOutcome deleted = RunUnitOfWork(db, [&] { return deletePayer(db, rec, today); });
    if (!deleted) {
        TellNotDone(prompter, QStringLiteral("The payer could not be deleted; nothing was deleted."), deleted.reason,
                    kTitle, MsgIcon::Information);
        return false;
    }
    payer.pnlStatus = QStringLiteral(" Record deleted.");
    return true;
}
