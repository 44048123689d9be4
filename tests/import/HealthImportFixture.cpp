#include "HealthImportFixture.h"

#include "HealthImport.h"
#include "ImportForm.h"
#include "ImportPayer.h"
#include "modAppend1095B.h"
#include "modAppend1095C.h"

void HealthImportFixture::SetUp()
{
    PayerDataFile::SetUp();
    addPayer(1, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
    addPayer(2, QStringLiteral("Other"), QStringLiteral("45-6789012"));
}

const ImportForm& HealthImportFixture::formOf(const QString& formCode)
{
    return formCode == QLatin1String("1095B") ? Import1095BForm() : Import1095CForm();
}

QStringList HealthImportFixture::sheetRow(const QString& formCode, const QMap<QString, QString>& fields)
{
    QStringList row;
    for (const ImportColumn& column : formOf(formCode).columns)
        row.append(fields.value(column.field));
    return row;
}

QStringList HealthImportFixture::employee(const QString& tin, const QString& first, const QString& last,
                                          const QMap<QString, QString>& more)
{
    QMap<QString, QString> fields{{"R_SSN", tin},           {"R_FNAME", first},    {"R_LNAME", last},
                                  {"R_ADDR", "1 MAIN ST"}, {"R_CITY", "DENVER"},  {"R_STATE", "CO"},
                                  {"R_POSTALCODE", "80202"}, {"CODE_14_ALL", "1A"}, {"CODE_16_ALL", "2C"}};
    fields.insert(more);
    return sheetRow(QStringLiteral("1095C"), fields);
}

QStringList HealthImportFixture::insured(const QString& tin, const QString& first, const QString& last,
                                         const QMap<QString, QString>& more)
{
    QMap<QString, QString> fields{{"R_SSN", tin},           {"R_FNAME", first},   {"R_LNAME", last},
                                  {"R_ADDR", "1 MAIN ST"}, {"R_CITY", "DENVER"}, {"R_STATE", "CO"},
                                  {"R_POSTALCODE", "80202"}, {"POLICY_ORIGIN", "B"}};
    fields.insert(more);
    return sheetRow(QStringLiteral("1095B"), fields);
}

ImportRun HealthImportFixture::runFor(qint64 payer, bool append)
{
    ImportRun run;
    run.payer = *LoadImportPayer(db, payer);
    run.append = append;
    return run;
}

ImportOutcome HealthImportFixture::tryImport(const QString& formCode, const QList<QStringList>& rows, ImportRun& run)
{
    run.formCode = formCode;
    return RunImport(db, run, formOf(formCode), rows, prefixes);
}

ImportRun HealthImportFixture::import(const QString& formCode, const QList<QStringList>& rows, qint64 payer, bool append)
{
    ImportRun run = runFor(payer, append);
    const ImportOutcome outcome = tryImport(formCode, rows, run);
    EXPECT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    return run;
}

void HealthImportFixture::stage(const QString& formCode, const QList<QStringList>& rows, qint64 payer)
{
    ImportRun run = runFor(payer);
    formOf(formCode).ownStage(db, run, formOf(formCode), rows, nullptr);
}

QStringList HealthImportFixture::staged(const QString& formCode, const QString& field)
{
    QStringList values;
    for (const QVariantList& row : rows(QStringLiteral("SELECT ") + field + QStringLiteral(" FROM y15") + formCode
                                        + QStringLiteral(" ORDER BY rowid")))
        values.append(row.value(0).toString());
    return values;
}

QStringList HealthImportFixture::notes(const QString& fileType)
{
    QStringList values;
    for (const QVariantList& row :
         rows(QStringLiteral("SELECT NOTES FROM TempPayeeErr WHERE FILETYPE = ? ORDER BY rowid"), {fileType}))
        values.append(row.value(0).toString());
    return values;
}
