/*
 * Puts rejected recipient rows into TempPayeeErr and counts them again by payer and file type.
 * Payer, type, SSN and last name vary; the other columns are fixed or left out.
 */
#pragma once

#include <QString>

#include "PayerDataFile.h"

// A data file with payers and their import error rows.
class ImportErrorFixture : public PayerDataFile {
protected:
    // One rejected recipient row of a payer's import.
    void addError(qint64 payer, const QString& fileType, const QString& ssn, const QString& last = QStringLiteral("Doe"))
    {
        // Address columns other than City are not set, so a reader of the row sees them as blanks.
        insertRow(QStringLiteral("TempPayeeErr"),
                  {{QStringLiteral("CompanyID"), payer},
                   {QStringLiteral("FILETYPE"), fileType},
                   {QStringLiteral("SSN"), ssn},
                   {QStringLiteral("FirstName"), QStringLiteral("Jo")},
                   {QStringLiteral("MidName"), QStringLiteral("Q")},
                   {QStringLiteral("LastName"), last},
                   {QStringLiteral("City"), QStringLiteral("Springfield")},
                   {QStringLiteral("Notes"), QStringLiteral("Invalid TIN")}});
    }

    qint64 errorRows(qint64 payer, const QString& fileType)
    {
        // Both keys are bound, so a test can see that deleting one list spares its neighbours.
        return count(QStringLiteral("TempPayeeErr"), QStringLiteral("CompanyID = ? AND FILETYPE = ?"),
                     {payer, fileType});
    }
};
