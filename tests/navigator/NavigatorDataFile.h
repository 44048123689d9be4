#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "PayerDataFile.h"

// A data file with payers, recipients, pool recipients and returns, for the navigator's
// data members and lists.
class NavigatorDataFile : public PayerDataFile {
protected:
    // A recipient of a payer; `flags` are PERSON's per-type columns set true.
    void addPerson(qint64 payer, qint64 persId, const QString& ssn, const QString& last, const QString& first,
                   const QString& name2 = {}, const QStringList& flags = {}, const QVariantMap& more = {});
    // A recipient of the pool (Recipient).
    void addPool(qint64 tempId, const QString& ssn, const QString& last, const QString& first,
                 const QString& nameLine2 = {});
    // A return row of a form table; `finished` sets FINISHED (YEAR 'X' for W-2 and W-2C).
    void addReturn(const QString& formKey, qint64 payer, qint64 persId, const QString& clientId, const QString& tin,
                   const QString& last, const QString& first, const QString& name2 = {}, bool finished = true,
                   const QVariantMap& more = {});
    // Every row of a table as text, ordered by rowid: a table's content to compare.
    QStringList dump(const QString& table);
};
