#include "ImportReset.h"

#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFormTypes.h"
#include "ImportStatements.h"

#include "DBObj.h"
#include "DbError.h"
#include "SchemaRegistry.h"
#include "Transaction.h"

#include <xlsxwriter.h>

namespace {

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

bool has1096Mark(const QString& tableName)
{
    const SchemaTable* table1096 = SchemaRegistry::instance().table(QStringLiteral("1096"));
    return table1096 && table1096->Def.Field(tableName);
}

ImportTemplate templateOf(const ImportForm& form)
{
    ImportTemplate layout;
    layout.worksheet = form.worksheet;
    for (const ImportColumn& column : form.columns)
        layout.headings.append(column.field);
    return layout;
}

} // namespace

QString ImportResetQuestion(const ImportFormType& type)
{
    const QString what = type.tableName.isEmpty() ? QStringLiteral("recipients") : type.caption + QLatin1Char('s');
    return QStringLiteral("Are you sure you want to delete all %1 for this payer?\r\nThis action cannot be undone.").arg(what);
}

void DeletePayerTaxData(DBObj& db, qint64 payerKey)
{
    for (const SchemaTable* table : SchemaRegistry::instance().tablesFor(TableUse::PayerTaxData))
        ImportExec(db, QStringLiteral("DELETE FROM %1 WHERE COMPFEDID = ?").arg(Bracket(table->name())), {payerKey},
                   QStringLiteral("Reset Tax file"));
}

QString ResetImportData(DBObj& db, const ImportFormType& type, qint64 payerKey, const QString& payerTin)
{
    const QString t = type.tableName;
    try {
        Transaction tx(db);
        if (t.isEmpty()) {
            ImportExec(db, QStringLiteral("DELETE FROM PERSON WHERE COMPANYID = ?"), {payerKey}, kResetPerson);
            DeletePayerTaxData(db, payerKey);
        } else {
            ImportExec(db, QStringLiteral("DELETE FROM %1 WHERE COMPFEDID = ?").arg(Bracket(t)), {payerKey},
                       kResetTaxFiles);
            deleteContinuations(db, t, payerKey);
            if (t == QLatin1String("W2")) {
                ImportExec(db, QStringLiteral("DELETE FROM W3 WHERE COMPFEDID = ?"), {payerKey}, kResetTaxFiles);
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
                const QString transmittal = QStringLiteral("1094") + t.right(1);
                ImportExec(db, QStringLiteral("DELETE FROM %1 WHERE COMPFEDID = ?").arg(Bracket(transmittal)),
                           {payerKey}, kResetTaxFiles);
            }
            ImportExec(db, QStringLiteral("UPDATE PERSON SET %1 = 0 WHERE %1 = -1 AND COMPANYID = ?").arg(Bracket(t)),
                       {payerKey}, kResetPerson);
        }
        ImportExec(db, QStringLiteral("DELETE FROM ControlID WHERE TaxForm = ? AND COMPANYID = ?"), {t, payerKey},
                   QStringLiteral("Reset ControlID TABLE"));
        tx.commit();
    } catch (const ImportFailure& failure) {
        return failure.step();
    } catch (const DbError& error) {
        return error.description();
    }
    return QString();
}

ImportTemplate ImportTemplateFor(const ImportFormType& type)
{
    if (const ImportForm* form = type.formCode.isEmpty() ? nullptr : FindImportForm(type.formCode))
        return templateOf(*form);
    ImportTemplate layout;
    // The staging table is "y15" + the table name; the worksheet carries the form code
    // ("y151099SA" for the staging table y151099MSA).
    const bool recipients = type.tableName.isEmpty();
    const SchemaTable* staging = SchemaRegistry::instance().table(recipients ? QStringLiteral("ImportPayees")
                                                                             : QStringLiteral("y15") + type.tableName);
    if (!staging || staging->Kind != TableKind::Staging)
        return layout;
    layout.worksheet = recipients ? QStringLiteral("RecipientList") : QStringLiteral("y15") + type.formCode;
    for (const FieldDef& field : staging->Def.Fields) {
        if (field.Name.compare(staging->PayerKeyColumn, Qt::CaseInsensitive) != 0)
            layout.headings.append(field.Name);
    }
    return layout;
}

bool WriteImportTemplate(const ImportTemplate& layout, const QString& path)
{
    if (layout.worksheet.isEmpty())
        return false;
    const QByteArray file = path.toUtf8();
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook)
        return false;
    const QByteArray sheetName = layout.worksheet.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.constData());
    bool written = sheet != nullptr;
    for (int c = 0; written && c < layout.headings.size(); ++c) {
        const QByteArray heading = layout.headings.at(c).toUtf8();
        written = worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), heading.constData(), nullptr)
            == LXW_NO_ERROR;
    }
    return workbook_close(workbook) == LXW_NO_ERROR && written;
}

bool WriteImportTemplate(const ImportForm& form, const QString& path)
{
    return WriteImportTemplate(templateOf(form), path);
}
