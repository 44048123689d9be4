/*
 * Clears one payer's stored data with a run of deletes, each carrying a step description that is
 * handed back if it fails. ResetImportData picks the scope from the type's tableName: an empty one
 * takes the recipients and all PayerTaxData tables, any other takes that form's table and the rows
 * tied to it. DeletePayerTaxData opens no unit of work of its own; within a reset it runs inside
 * the one ResetImportData opened.
 */
#include "ImportReset.h"

#include "ImportFormTypes.h"
#include "ImportFrame.h"
#include "ImportStatements.h"

#include "DBObj.h"
#include "SchemaRegistry.h"

namespace {

// Several statements share this text, so a returned step names the group of deletes and not the
// exact table.
const QString kResetTaxFiles = QStringLiteral("Reset Tax Files");
const QString kResetPerson = QStringLiteral("Reset PERSON TABLE");

// The continuation lines of a form type's returns ([1095B2] of 1095-B), which would
// otherwise hang on the keys the next returns are numbered with.
void deleteContinuations(DBObj& db, const QString& formKey, qint64 payerKey)
{
    for (const SchemaTable* table : SchemaRegistry::instance().tablesFor(TableUse::PayerTaxData)) {
        if (table->Kind == TableKind::Continuation && table->FormKey == formKey)
            ImportExec(db, QStringLiteral("DELETE FROM %1 WHERE COMPFEDID = ?").arg(Bracket(table->name())), {payerKey},
                       kResetTaxFiles);
    }
}

// The 1096 table marks a form in a column named after the form's table. The delete on [1096] puts
// that name into its WHERE clause, so it may run only when the column exists; a schema without a
// 1096 table answers false.
bool has1096Mark(const QString& tableName)
{
    const SchemaTable* table1096 = SchemaRegistry::instance().table(QStringLiteral("1096"));
    return table1096 && table1096->Def.Field(tableName);
}

} // namespace

QString ImportResetQuestion(const ImportFormType& type)
{
    const QString what = type.tableName.isEmpty() ? QStringLiteral("recipients") : type.caption + QLatin1Char('s');
    return QStringLiteral("Are you sure you want to delete all %1 for this payer?\r\nThis action cannot be undone.").arg(what);
}

void DeletePayerTaxData(DBObj& db, qint64 payerKey)
{
    // A table name cannot be a bound parameter, so it goes into the text in brackets, while the
    // payer's key is bound.
    for (const SchemaTable* table : SchemaRegistry::instance().tablesFor(TableUse::PayerTaxData))
        ImportExec(db, QStringLiteral("DELETE FROM %1 WHERE COMPFEDID = ?").arg(Bracket(table->name())), {payerKey},
                   QStringLiteral("Reset Tax file"));
}

QString ResetImportData(DBObj& db, const ImportFormType& type, qint64 payerKey, const QString& payerTin, QString* reason)
{
    const QString t = type.tableName;
    const std::optional<ImportFailed> failure = RunImportUnitOfWork(db, [&] {
        if (t.isEmpty()) {
            ImportExec(db, QStringLiteral("DELETE FROM PERSON WHERE COMPANYID = ?"), {payerKey}, kResetPerson);
            DeletePayerTaxData(db, payerKey);
        } else {
            ImportExec(db, QStringLiteral("DELETE FROM %1 WHERE COMPFEDID = ?").arg(Bracket(t)), {payerKey},
                       kResetTaxFiles);
            deleteContinuations(db, t, payerKey);
            if (t == QLatin1String("W2")) {
                ImportExec(db, QStringLiteral("DELETE FROM W3 WHERE COMPFEDID = ?"), {payerKey}, kResetTaxFiles);
                // StateID rows are found by the payer's TIN, not by the key the other deletes use;
                // payerTin serves this statement alone.
                ImportExec(db, QStringLiteral("DELETE FROM StateID WHERE Comp_ID = ?"), {payerTin},
                           QStringLiteral("Reset State ID"));
            } else if (t == QLatin1String("W2C")) {
                ImportExec(db, QStringLiteral("DELETE FROM W3C WHERE COMPFEDID = ?"), {payerKey}, kResetTaxFiles);
            } else if (has1096Mark(t)) {
                // 1095-B and 1095-C have no 1096 mark: their transmittals are 1094-B and 1094-C.
                ImportExec(db, QStringLiteral("DELETE FROM [1096] WHERE %1 = 'X' AND COMPFEDID = ?").arg(Bracket(t)),
                           {payerKey}, kResetTaxFiles);
            }
            if (t == QLatin1String("1095B") || t == QLatin1String("1095C")) {
                // The last letter carries over: "1095B" gives "1094B" and "1095C" gives "1094C".
                const QString transmittal = QStringLiteral("1094") + t.right(1);
                ImportExec(db, QStringLiteral("DELETE FROM %1 WHERE COMPFEDID = ?").arg(Bracket(transmittal)),
                           {payerKey}, kResetTaxFiles);
            }
            // PERSON has a flag column named after the form's table, -1 when set. The recipients
            // stay; just their flag for this form goes back to 0.
            ImportExec(db, QStringLiteral("UPDATE PERSON SET %1 = 0 WHERE %1 = -1 AND COMPANYID = ?").arg(Bracket(t)),
                       {payerKey}, kResetPerson);
        }
        ImportExec(db, QStringLiteral("DELETE FROM ControlID WHERE TaxForm = ? AND COMPANYID = ?"), {t, payerKey},
                   QStringLiteral("Reset ControlID TABLE"));
        return true;
    });
    if (!failure)
        return QString();
    // Written on failure only, so after a successful reset the caller's string keeps whatever it
    // held.
    if (reason)
        *reason = failure->reason;
    return failure->step;
}
