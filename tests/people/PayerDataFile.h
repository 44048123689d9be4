#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

#include "OpenDataFile.h"
#include "PayerRecord.h"

// The data file with every table, with the payer rows the tests of payers and of what
// hangs off them store.
class PayerDataFile : public OpenDataFile {
public:
    // The screen values of a complete new US payer numbered 5 with an EIN.
    static PayerRecord newUsPayer();

protected:
    // Stores a payer row as the payer screen would have inserted it.
    void addPayer(qint64 id, const QString& name, const QString& ein, const QString& ssn = {},
                  const QString& officeCode = QStringLiteral("0001"), const QString& name2 = {});
    // Stores a recipient of the payer as the recipient screen would have inserted it: ANN
    // LEE of 12 KING ST, DOVER, DE 19901, in the United States, but for the columns `more`
    // gives.
    void addRecipient(qint64 payer, qint64 pers, const QString& ssn, const QVariantMap& more = {});
    // The labels the SQL error log holds after `run`, with every `statement` ("UPDATE",
    // "DELETE") on `table` refused; the log is emptied first.
    QStringList labelsLoggedWhenRefused(const QString& table, const QString& statement,
                                        const std::function<void()>& run);
};
