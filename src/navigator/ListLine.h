#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One line of a navigator or status list: the text the user sees and the keys of the
// row it stands for, carried beside the text (never cut out of it).
struct ListLine {
    QString text;
    QString tin;                      // the recipient's TIN as stored
    std::optional<qint64> persId;     // PERSID (recipients on file and returns)
    std::optional<qint64> clientId;   // ID_CLIENT (returns)
    std::optional<qint64> tempId;     // RecipientTemp.TempID (recipients from the pool)
    std::optional<qint64> payerKey;   // COMPANYID, for lists that span payers
};
