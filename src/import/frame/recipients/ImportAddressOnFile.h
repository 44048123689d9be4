#pragma once

#include <QString>
#include <QStringList>

class DBObj;
struct ImportForm;
struct StagedRecipientFields;

// What a staged row does to the address of a recipient on file whom it names again: the
// one rule of every form and route, so that an import never makes an address on file
// worse.
// - A row that repeats the address on file in the fields its file has changes nothing: a
//   second address line, province, postal code or country the file has not stays.
// - A row that holds a whole other address (a street and a city, with a state and a ZIP
//   code or a country other than the United States) replaces it, every field as a new
//   recipient of that row is written (a field the file has not as a new recipient gets it).
// - Any other row (a street without a city, a city alone, no address) leaves it.
//
// An address is read as eight values in this order: street line, second line, city,
// state, ZIP code, province, postal code and country code; PERSON keeps them in the
// columns of ImportAddressColumns, the country's name after them.

enum ImportAddressField : unsigned {
    ImportAddress1 = 1u << 0,
    ImportAddress2 = 1u << 1,
    ImportAddressCity = 1u << 2,
    ImportAddressState = 1u << 3,
    ImportAddressZip = 1u << 4,
    ImportAddressProvince = 1u << 5,
    ImportAddressPostalCode = 1u << 6,
    ImportAddressCountryCode = 1u << 7,
    // Not a field: the file has no country, and its state and ZIP code fields hold a
    // foreign address's province and postal code as well, as the return's screen holds
    // them. Its row repeats a foreign address on file also where they hold that address's
    // province and postal code.
    ImportAddressForeignInStateAndZip = 1u << 8,
};
// The fields a file has: ImportAddressField bits.
using ImportAddressFields = unsigned;
inline constexpr int kImportAddressValues = 8;
inline constexpr ImportAddressFields kEveryImportAddressField = (1u << kImportAddressValues) - 1;

// The address fields a file of the form has: those of its staged recipient `fields` that a
// sheet column or a text file's field fills (not one always staged empty).
ImportAddressFields ImportStagedAddressFields(const ImportForm& form, const StagedRecipientFields& fields);
// The staged fields of the address, in the order of its values (an empty name for a field
// the sheet has not).
QStringList ImportAddressStagedFields(const StagedRecipientFields& fields);

// PERSON's columns of an address, in the order of its values, then COUNTRYNAME.
const QStringList& ImportAddressColumns();

// Whether two addresses are one in the fields `compared`: each value compared as stored,
// without the blanks at its ends and letter case aside, apostrophes as double quotes, a
// ZIP code as it is stored ("2134" is "02134", "80202" is "80202-1234") and no country code
// the United States'.
bool ImportSameAddress(const QStringList& a, const QStringList& b,
                       ImportAddressFields compared = kEveryImportAddressField);
// Whether the address holds a street and a city, with a state and a ZIP code or a country
// other than the United States.
bool ImportWholeAddress(const QStringList& address);
// Whether a row's address (its values as a new recipient of the row is written with them)
// replaces the address on file, its file having the fields `fileHas`: a whole address
// that does not repeat the one on file in those fields.
bool ImportAddressReplaces(const QStringList& row, const QStringList& onFile, ImportAddressFields fileHas);

// ImportAddressReplaces as an SQL condition over the eight SQL values of the row's address
// and the eight of the address on file (a null read as the empty text), once the function
// it calls is registered. The engine refuses to redefine a function while a statement of
// the connection is running; the definition of an earlier import then stands.
void RegisterImportAddressFunction(DBObj& db);
QString ImportAddressReplacesSql(const QStringList& row, const QStringList& onFile, ImportAddressFields fileHas);
