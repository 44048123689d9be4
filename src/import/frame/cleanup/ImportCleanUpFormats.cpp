#include "ImportCleanUpFormats.h"
#include "ImportFieldFit.h"

#include "ImportCaptions.h"
#include "ImportForm.h"
#include "ImportPlaceholders.h"
#include "ImportRun.h"
#include "ImportStatements.h"
#include "ImportStoredForms.h"

#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"
#include "TinKind.h"

namespace {

// The label of the statement that marks the form's check boxes.
QString flagsLabel(const ImportForm& form)
{
    return form.flagsLabel.isEmpty() ? QStringLiteral("Update Import Data") : form.flagsLabel;
}

// Gives the connection the stored forms' SQL functions, or fails the step `label`.
void registerStoredForms(ImportCleanUpRun& c, const QString& label)
{
    if (!RegisterImportFormFunctions(c.db))
        throw ImportFailure(label);
}

// Every staged TIN but "APPLIED FOR" laid out as an SSN (SsnKind: never from more digits
// than an SSN has), each row it changes rewritten.
void layOutSsns(ImportCleanUpRun& c)
{
    const SsnKind ssn;
    QList<QVariantList> changes;
    try {
        SqlStatement read = SqlStatement::Prepare(c.db.GetDBHandle(), QStringLiteral("SELECT rowid, ") + c.fields.tin
                                                                           + QStringLiteral(" FROM ") + c.staging
                                                                           + QStringLiteral(" WHERE COMPFEDID = ?"));
        read.Bind({c.payer});
        while (read.Step()) {
            const QString tin = ImportColumnText(read.handle(), 1);
            const QString laidOut = ssn.stored(tin);
            if (laidOut != tin)
                changes.append({laidOut, read.Column(0)});
        }
    } catch (const DbError&) {
        throw ImportFailure(c.update);
    }
    ImportRows reshape(c.db, QStringLiteral("UPDATE ") + c.staging + QStringLiteral(" SET ") + c.fields.tin
                                 + QStringLiteral(" = ? WHERE rowid = ?"),
                       c.update);
    for (const QVariantList& change : changes)
        reshape.run(change);
}

} // namespace

void ImportCleanUpCaptions(ImportCleanUpRun& c)
{
    ShowImportCaptions(c.db, c.run, c.form, ImportStage::CleanUp);
}

void ImportEmptyNulls(ImportCleanUpRun& c)
{
    // Rows the stage step wrote hold no null: each value is bound as text.
    if (c.run.stagedInStoredForms)
        return;
    QStringList nulls;
    QStringList tests;
    QStringList fields;
    for (const ImportColumn& column : c.form.columns)
        fields.append(column.field);
    fields << c.form.emptyFields;
    for (const QString& field : std::as_const(fields)) {
        nulls.append(field + QStringLiteral(" = ifnull(") + field + QStringLiteral(", '')"));
        tests.append(field + QStringLiteral(" IS NULL"));
    }
    c.updateWhere(nulls, tests, c.update);
}

void ImportStageStandIns(ImportCleanUpRun& c)
{
    if (!c.run.stagedInStoredForms)
        StageImportPlaceholders(c.db, c.run, c.form);
}

void ImportUpperCase(ImportCleanUpRun& c)
{
    if (c.form.upperFields.isEmpty())
        return;
    registerStoredForms(c, c.update);
    QStringList uppers;
    QStringList tests;
    for (const QString& field : c.form.upperFields) {
        const QString upper = QStringLiteral("tallyform_import_upper(") + field + QLatin1Char(')');
        uppers.append(field + QStringLiteral(" = ") + upper);
        tests.append(field + QStringLiteral(" <> ") + upper + QStringLiteral(" COLLATE BINARY"));
    }
    c.updateWhere(uppers, tests, c.update);
}

void ImportEmptyZeros(ImportCleanUpRun& c)
{
    // The stage step already emptied every amount and whole number of "0" it was to.
    const ImportForm& form = c.form;
    const QStringList fields = form.zeroAmountsStay ? form.wholeNumberFields : form.amountFields + form.wholeNumberFields;
    if (fields.isEmpty() || c.run.stagedInStoredForms)
        return;
    QStringList zeros;
    QStringList tests;
    for (const QString& field : fields) {
        zeros.append(field + QStringLiteral(" = CASE WHEN ") + field + QStringLiteral(" = '0' THEN '' ELSE ") + field
                     + QStringLiteral(" END"));
        tests.append(field + QStringLiteral(" = '0'"));
    }
    c.updateWhere(zeros, tests, c.update);
}

void ImportMarkFlags(ImportCleanUpRun& c)
{
    // The stage step already wrote every box as "X" or empty.
    const ImportForm& form = c.form;
    if (form.flagFields.isEmpty() || c.run.stagedInStoredForms)
        return;
    registerStoredForms(c, flagsLabel(form));
    QStringList flags;
    QStringList filled;
    QStringList changes;   // of those rows only the ones it changes are rewritten
    for (const QString& field : form.flagFields) {
        const QString flag = QStringLiteral("tallyform_import_mark(") + field
                             + (form.flagsTakeAnyText ? QStringLiteral(", 1)") : QStringLiteral(", 0)"));
        flags.append(field + QStringLiteral(" = ") + flag);
        filled.append(field + QStringLiteral(" <> ''"));
        changes.append(field + QStringLiteral(" IS NOT ") + flag);
    }
    ImportExec(c.db, QStringLiteral("UPDATE ") + c.staging + QStringLiteral(" SET ") + flags.join(QStringLiteral(", "))
                         + QStringLiteral(" WHERE COMPFEDID = ? AND (") + filled.join(QStringLiteral(" OR "))
                         + QStringLiteral(") AND (") + changes.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
               {c.payer}, flagsLabel(form));
}

void ImportKeepFirstExclusiveMark(ImportCleanUpRun& c)
{
    for (const QStringList& group : c.form.exclusiveMarks) {
        QStringList earlier;
        for (const QString& field : group) {
            if (!earlier.isEmpty())
                ImportExec(c.db,
                           QStringLiteral("UPDATE ") + c.staging + QStringLiteral(" SET ") + field
                               + QStringLiteral(" = '' WHERE COMPFEDID = ? AND ") + field + QStringLiteral(" <> '' AND (")
                               + earlier.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                           {c.payer}, QStringLiteral("Update Import Data"));
            earlier.append(field + QStringLiteral(" <> ''"));
        }
    }
}

void ImportDropRowsWithoutTin(ImportCleanUpRun& c)
{
    // A sheet's row or a text file's line that holds a value without a TIN was taken out
    // by the import before, named by its row or line, so these hold nothing but blanks and
    // are no rows of the file's.
    ImportExec(c.db, QStringLiteral("DELETE FROM ") + c.staging + QStringLiteral(" WHERE COMPFEDID = ? AND ") + c.fields.tin
                         + QStringLiteral(" = ''"),
               {c.payer}, QStringLiteral("Delete Blank row in ") + c.staging);
}

void ImportFormatCaptions(ImportCleanUpRun& c)
{
    // The passes over the TINs and telephones show each row's value as it was staged.
    ShowImportCaptions(c.db, c.run, c.form, ImportStage::Format);
    ShowImportCaptions(c.db, c.run, c.form, ImportStage::Passes);
}

void ImportFormatValues(ImportCleanUpRun& c)
{
    // One statement over the payer's rows, each value through the same rules the stage
    // step applies to a sheet's cells; only rows it changes are rewritten.
    if (c.run.stagedInStoredForms)
        return;
    const ImportForm& form = c.form;
    registerStoredForms(c, c.update);
    QStringList quoted;
    bool zipStaged = false;
    for (const ImportColumn& column : form.columns) {
        if (ImportStagesQuoted(form, column))
            quoted.append(column.field);
        zipStaged = zipStaged || (!form.staged.zip.isEmpty() && column.field == form.staged.zip);
    }
    const QStringList commasRemoved = ImportCommasRemovedFields(form);
    QStringList assignments;
    QStringList changed;
    QStringList rewritten;
    // `function` gives the stored form of a field's value (empty: the value as it is kept),
    // `more` its further arguments. A value staged with its apostrophes as double quotes
    // is read as the file gives it, and what the function keeps as it stands goes back
    // quoted.
    const auto rewrite = [&](const QString& field, const QString& function, const QString& more = QString()) {
        QString value = commasRemoved.contains(field) ? QStringLiteral("tallyform_import_without_commas(") + field + QLatin1Char(')')
                                                      : field;
        if (!function.isEmpty()) {
            const bool unquoted = quoted.contains(field);
            if (unquoted)
                value = QStringLiteral("replace(") + value + QStringLiteral(", '\"', '''')");
            value = function + QLatin1Char('(') + value + more + QLatin1Char(')');
            if (unquoted)
                value = QStringLiteral("replace(") + value + QStringLiteral(", '''', '\"')");
        }
        assignments.append(field + QStringLiteral(" = ") + value);
        changed.append(field + QStringLiteral(" IS NOT ") + value);
        rewritten.append(field);
    };
    for (const QString& field : form.amountFields)
        rewrite(field, QStringLiteral("tallyform_import_amount"));
    for (const QString& field : form.wholeNumberFields)
        rewrite(field, QStringLiteral("tallyform_import_whole"));
    for (const QString& field : form.dateFields)
        rewrite(field, QStringLiteral("tallyform_import_date"));
    for (const QString& field : form.slashFields)
        rewrite(field, QStringLiteral("tallyform_import_tin"), QStringLiteral(", 0"));
    rewrite(c.fields.tin, QStringLiteral("tallyform_import_tin"),
            form.appliedForTest ? QStringLiteral(", 1") : QStringLiteral(", 0"));
    if (!c.fields.phone.isEmpty())
        rewrite(c.fields.phone, QStringLiteral("tallyform_import_phone"));
    if (zipStaged)
        rewrite(form.staged.zip, QStringLiteral("tallyform_import_zip"));
    for (const QString& field : ImportStateCodeFields(form)) {
        if (!rewritten.contains(field))
            rewrite(field, QStringLiteral("tallyform_import_state"));
    }
    for (const QString& field : commasRemoved) {
        if (!rewritten.contains(field))
            rewrite(field, QString());
    }
    c.updateWhere(assignments, changed, c.update);
}

void ImportLayOutSsnsWithAllSsn(ImportCleanUpRun& c)
{
    if (c.run.allSsn)
        layOutSsns(c);
}

void ImportLayOutEverySsn(ImportCleanUpRun& c)
{
    layOutSsns(c);
}

void ImportCountOriginal(ImportCleanUpRun& c)
{
    c.run.original = c.countStaged();
}
