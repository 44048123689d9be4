#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class DBObj;

// The next record number (ID_Client) of a new return, and the next payer key.
//
// A record number counts from 1 for each recipient (PersID), payer (COMPFEDID) and
// form type: the next one is the highest stored one plus 1, the stored texts compared
// as whole numbers (10 ranks above 9). No number comes back when it cannot be worked
// out (no open database, a stored record number that is not a whole number, a failed
// statement): the caller's save then fails instead of reusing a number that is taken.

// The next record number in the return table `table` (the program's own table name).
std::optional<QString> NextIdClient(DBObj& db, const QString& table, qint64 persId, qint64 companyId);

// The generators of each form type's entry screen: persId is the recipient's number
// (txtPersID), companyId the payer's COMPANYID (txtCompanyID, on the W-2C screen txtCompID).
std::optional<QString> NextIdClient1095B(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1095C(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1098(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1098E(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099A(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099B(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099C(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099CAP(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099DIV(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099INT(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099LTC(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099MISC(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099MSA(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099OID(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099PATR(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099R(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient1099S(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient3921(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient3922(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClient5498(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClientW2G(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClientW2(DBObj& db, qint64 persId, qint64 companyId);
std::optional<QString> NextIdClientW2C(DBObj& db, qint64 persId, qint64 companyId);

// The next payer key: the highest COMPANYID of COMPANY plus 1; "1" when there is none.
std::optional<QString> NextCompanyID(DBObj& db);
