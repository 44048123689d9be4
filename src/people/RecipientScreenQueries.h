#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class DBObj;

// The reads of the recipient screen's loading: the PERSON row of the recipient to show
// (or its hand-over row from the navigator's RecipientTemp), and the payer's TIN. Keys
// and TINs reach SQL as bound values; a key that is not a whole number selects nothing.

// One column of the loaded PERSON row: the binding name it goes to and the text shown.
struct BoundText {
    QString binding;
    QString text;
};

// The outcome of selecting a recipient's PERSON row.
struct PersonSelection {
    bool opened = false;                      // false: the screen keeps what it shows
    std::optional<QList<BoundText>> row;      // none: the payer has no such recipient
};
// The recipient of the payer with that TIN (an entry screen's recipient), or with that
// PersID (the overview's), as the texts its bound boxes show: names, address lines,
// city and list name through UnquoteFromSql, a Null State as one blank, other Nulls
// empty, in the order SSN, PERSID, LNAME, MNAME, FNAME, SUFFIX, NAME2, NAMELIST,
// ADDRESS1, ADDRESS2, CITY, STATE, ZIP, PHONE, PROVINCE, POSTALCODE, COUNTRYCODE,
// COUNTRYNAME, ControlID.
PersonSelection SelectPersonByTin(DBObj& db, const QString& payerKey, const QString& tin);
PersonSelection SelectPersonById(DBObj& db, const QString& payerKey, const QString& recipientNumber);

// A recipient of the navigator's hand-over table, as stored (Nulls empty).
struct RecipientTempRow {
    QString ssn;
    QString lastName;
    QString initial;
    QString firstName;
    QString suffix;
    QString nameLine2;
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString zip;
    QString controlId;
};
// The first RecipientTemp row with that TIN; none when there is none or it cannot be read.
std::optional<RecipientTempRow> SelectRecipientTemp(DBObj& db, const QString& tin);

// The payer's TIN: COMP_ID, or E_SSN when COMP_ID is empty. None when the payer has no
// row or it cannot be read.
std::optional<QString> PayerTinOf(DBObj& db, qint64 companyId);
