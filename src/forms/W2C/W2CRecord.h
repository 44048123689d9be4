#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>

class DBObj;

// What fills the W-2C screen: a stored W-2C, the navigator's hand-over row for a new one,
// or the payer's row. Each gives the boxes' texts by control name, as the screen shows
// them (apostrophes back in names and addresses, amounts formatted).
using W2CBoxTexts = QHash<QString, QString>;

// LoadW2C: every bound box of the W-2C row of the payer, employee and record number;
// none when no row matched or the read failed.
std::optional<W2CBoxTexts> LoadW2C(DBObj& db, qint64 payerKey, qint64 persId, const QString& idClient);

// LoadInfoW2C: the payer's and employee's boxes from the hand-over row TempInfo, the
// composed address lines (the foreign form of the city line for an employee outside the
// United States), year "2015", the form corrected empty and record number "1" unless
// `idClient` is set. None when the read failed.
std::optional<W2CBoxTexts> LoadInfoW2C(DBObj& db, qint64 payerKey, qint64 persId, const QString& idClient);

// LoadEmployerInfo: the employer's boxes and key from the payer's COMPANY row; none when
// there is none or the read failed.
std::optional<W2CBoxTexts> LoadEmployerInfo(DBObj& db, qint64 payerKey);
