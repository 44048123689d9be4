#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One line of a navigator or status list: the text the user sees and the keys of the
// row it stands for, carried beside the text (never cut out of it).
struct ListLine {
    QString text;
    // The part of a status-list line a user reads, without the key the full line ends
    // with; empty for the other lists.
    QString visible;
    QString tin;                      // the recipient's TIN as stored
    std::optional<qint64> persId;     // PERSID (recipients on file and returns)
    std::optional<qint64> clientId;   // ID_CLIENT (returns)
    std::optional<qint64> tempId;     // RecipientTemp.TempID (recipients from the pool)
    std::optional<qint64> payerKey;   // COMPANYID, for lists that span payers
};
