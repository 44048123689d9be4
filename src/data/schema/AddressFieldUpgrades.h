#pragma once

#include <QString>

class DBObj;

// The upgrade that gives an import staging table the three address columns of foreign
// addresses its import writes: PROVINCE Text(23), POSTALCODE Text(10) and COUNTRYCODE
// Text(2), each optional and accepting the empty text, appended in that order behind
// the table's columns. A column already there under that name, in any letter case,
// stays as it is whatever its type or size, so running a member again changes nothing.
//
// Each member works on the database object's own connection (the data file opens only
// with its key), all or nothing in one transaction, and is quiet: a missing table, a
// closed database or a refused column changes nothing, shows nothing and logs nothing.

void AddAddressFieldsImportPayees(DBObj& db);   // IMPORTPAYEES
void AddAddressFields1098(DBObj& db);           // y151098
void AddAddressFields1098T(DBObj& db);          // y151098T
void AddAddressFields1099A(DBObj& db);          // y151099A
void AddAddressFields1099C(DBObj& db);          // y151099C
void AddAddressFields1099CAP(DBObj& db);        // y151099CAP
void AddAddressFields1099DIV(DBObj& db);        // y151099DIV
void AddAddressFields1099G(DBObj& db);          // y151099G
void AddAddressFields1099INT(DBObj& db);        // y151099INT
void AddAddressFields1099LTC(DBObj& db);        // y151099LTC
void AddAddressFields1099MISC(DBObj& db);       // y151099MISC
void AddAddressFields1099OID(DBObj& db);        // y151099OID
void AddAddressFields1099PATR(DBObj& db);       // y151099PATR
void AddAddressFields1099Q(DBObj& db);          // y151099Q
void AddAddressFields1099R(DBObj& db);          // y151099R
void AddAddressFields1099S(DBObj& db);          // y151099S
void AddAddressFields1099MSA(DBObj& db);        // y151099MSA
void AddAddressFields5498(DBObj& db);           // y155498
void AddAddressFields5498ESA(DBObj& db);        // y155498ESA
void AddAddressFields5498MSA(DBObj& db);        // y155498MSA
void AddAddressFieldsW2G(DBObj& db);            // y15W2G

// The import screen's dispatch: runs the member for the form type chosen in its list
// ("Recipients List", "1098", ..., "1099SA", "5498SA", "W2G"), the text compared
// exactly, letter case included. An empty or unknown text runs nothing. Answers the
// name of the table the member works on, or the empty text when none ran.
QString AddAddressFieldsForFormType(DBObj& db, const QString& formType);
