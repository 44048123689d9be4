#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "EinPrefixSet.h"
#include "ImportFrame.h"
#include "ImportRun.h"
#include "PayerDataFile.h"

struct ImportForm;
class ImportErrorPass;

// The data file with two payers (1 "Acme", 2 "Other") for the 1095-B and 1095-C
// imports: sheet rows built by field name, runs, whole imports, and what they leave.
class HealthImportFixture : public PayerDataFile {
protected:
    void SetUp() override;

    // One sheet row of the form's workbook: the named fields set, the others empty.
    static QStringList sheetRow(const QString& formCode, const QMap<QString, QString>& fields);
    // A 1095-C employee that passes every check: TIN, names, address, 1A for All 12
    // Months and 2C on line 16, no covered individual.
    static QStringList employee(const QString& tin, const QString& first, const QString& last,
                                const QMap<QString, QString>& more = {});
    // A 1095-B responsible individual that passes every check, origin "B".
    static QStringList insured(const QString& tin, const QString& first, const QString& last,
                               const QMap<QString, QString>& more = {});

    ImportRun runFor(qint64 payer, bool append = false);
    static const ImportForm& formOf(const QString& formCode);
    // One whole import through the frame, asserted to succeed.
    ImportRun import(const QString& formCode, const QList<QStringList>& rows, qint64 payer = 1, bool append = false);
    ImportOutcome tryImport(const QString& formCode, const QList<QStringList>& rows, ImportRun& run);
    // The rows staged for the payer (without the clean-up).
    void stage(const QString& formCode, const QList<QStringList>& rows, qint64 payer = 1);
    // A staged column's values in staging order.
    QStringList staged(const QString& formCode, const QString& field);
    // The error list's messages of a file type, in the order they were written.
    QStringList notes(const QString& fileType = QStringLiteral("1095-C"));

    EinPrefixSet prefixes{QStringList{QStringLiteral("12"), QStringLiteral("45")}};
};
