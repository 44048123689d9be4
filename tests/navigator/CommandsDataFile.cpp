/*
 * Inserts a recipient row under a payer with a fixed name, so callers give just the keys and the
 * SSN.
 */
#include "CommandsDataFile.h"

void CommandsDataFile::addRecipient(qint64 payerId, qint64 persId, const QString& ssn)
{
    insertRow(QStringLiteral("PERSON"),
              {{QStringLiteral("COMPANYID"), payerId},
               {QStringLiteral("PersID"), persId},
               {QStringLiteral("SSN"), ssn},
               {QStringLiteral("FNAME"), QStringLiteral("Ann")},
               {QStringLiteral("LNAME"), QStringLiteral("Lee")}});
}
