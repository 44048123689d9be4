#pragma once

#include <QString>

#include "PayerDataFile.h"

// The payer data file with recipient rows for the navigator's command tests.
class CommandsDataFile : public PayerDataFile {
protected:
    // Stores a recipient named Ann Lee under a payer.
    void addRecipient(qint64 payerId, qint64 persId, const QString& ssn);
};
