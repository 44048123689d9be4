#pragma once

#include <QString>

#include <optional>

class DBObj;

// The single row of EfileAccount as the account screen fills and reads it. No password
// is ever written: Efile_PASSWORD is stored empty, and a password found there (older
// data) is only read so that it can be renewed and then emptied.
struct EfileAccountFields {
    QString firstName;
    QString lastName;
    QString company;
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString zip;
    QString phone;
    QString phoneExt;
    QString fax;
    QString email;
    QString productKey;
    QString productName;       // as the screen holds it: "TFXL", not "XL"
};

// The stored row, when there is one: names and addresses turned back
// (UnquoteFromSql), nulls as empty text, the product name "XL" read as "TFXL". The
// stored password (older data) comes back separately in `storedPassword`.
std::optional<EfileAccountFields> LoadEfileAccountRow(DBObj& db, QString* storedPassword = nullptr);

// Replaces every row by one row of these fields (names and addresses through
// QuoteForSql, "TFXL" stored as "XL", Efile_PASSWORD empty, no user id), as one unit
// ("Delete EfileAccount", "Create EfileAccount"). False when it failed; the old row
// then stays.
bool SaveEfileAccountRow(DBObj& db, const EfileAccountFields& fields);

// Stores the user id and AccountCreated "-1" ("InsertRec"). False for an empty id
// (nothing stored) and when the statement failed or changed no row.
bool SaveEfileUserId(DBObj& db, const QString& userId);

// What the log-in writes after a successful attempt: the e-mail and the user id
// ("Efile_Details"). False when it failed.
bool SaveEfileLoginDetails(DBObj& db, const QString& email, const QString& userId);

// One text column of the row; empty without a row, for null and on a failure.
QString ReadEfileAccountColumn(DBObj& db, const QString& column);

// The product name as stored ("TFXL" -> "XL") and as read back ("XL" -> "TFXL").
QString StoredProductName(const QString& productName);
QString ShownProductName(const QString& stored);
