#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "EinPrefixSet.h"
#include "ImportRun.h"
#include "PayerDataFile.h"

struct ImportForm;

// The data file with two payers (1 "Acme", 2 "Other") and what a 1099-DIV import needs:
// sheet rows built by field name, a run for a payer, and the EIN prefixes 12 and 45.
class ImportFixture : public PayerDataFile {
protected:
    void SetUp() override;

    // One sheet row of the 1099-DIV workbook: the named fields set, the others empty.
    static QStringList divRow(const QMap<QString, QString>& fields);
    // A recipient row with a TIN, names, an address and box 1a.
    static QStringList divRecipient(const QString& tin, const QString& first, const QString& last,
                                    const QString& box1a = QStringLiteral("100.00"));
    ImportRun runFor(qint64 payer, bool append = false);
    // Stages the rows for the payer and runs the clean-up.
    ImportRun cleanUp(const QList<QStringList>& rows, qint64 payer = 1);
    // One whole import, asserted to succeed.
    ImportRun import(const QList<QStringList>& rows, qint64 payer = 1, bool append = false);
    // A stored return of the payer for a recipient.
    void addReturn(qint64 payer, qint64 persId, const QString& idClient, const QString& tin, const QString& first,
                   const QString& last, const QString& box1a = QStringLiteral("10.00"));
    void addRecipient(qint64 payer, qint64 persId, const QString& tin, const QString& first, const QString& last,
                      const QString& nameList);

    const ImportForm& form() const;
    EinPrefixSet prefixes{QStringList{QStringLiteral("12"), QStringLiteral("45")}};
};
