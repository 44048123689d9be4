/*
 * Gives recipients in PERSON their country names from SSA_Country and judges staged codes against
 * that same table. ImportCountriesByCode reads the table into a hash keyed by upper-cased code,
 * and both the fill and the check look codes up in that form, so "ca" meets "CA". The fill turns
 * nulls into empty texts first, then runs one update per distinct code on file.
 */
#include "ImportCountries.h"

#include "ImportStatements.h"

#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"

#include <QStringList>

void FillImportCountryNames(DBObj& db, qint64 payerKey)
{
    ImportExec(db, QStringLiteral("UPDATE PERSON SET CountryCode = '' WHERE CountryCode IS NULL"), {},
               QStringLiteral("Update CountryCode field in PERSON table"));
    ImportExec(db, QStringLiteral("UPDATE PERSON SET CountryName = '' WHERE CountryName IS NULL"), {},
               QStringLiteral("Update CountryName field in PERSON table"));
    // Each country code on file takes its name from the country table, and its spelling.
    QHash<QString, ImportCountry> countries;
    // The codes are gathered before anything is updated, so the SELECT on PERSON is finished when
    // its rows start to change.
    QStringList codes;
    try {
        countries = ImportCountriesByCode(db);
        SqlStatement used = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT DISTINCT CountryCode FROM PERSON"));
        while (used.Step())
            codes.append(used.Column(0).toString());
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Update CountryName field in PERSON table"));
    }
    // The code (in any letter case) finds its name for every recipient; the payer's own
    // recipients take its spelling too, another payer's keep theirs.
    for (const QString& code : codes) {
        // A code the table lacks is skipped: its recipients keep the code and name they have.
        const auto country = countries.constFind(code.toUpper());
        if (country == countries.cend())
            continue;
        // The binary comparisons limit the update to rows that would change. With "CA"/"Canada" in
        // the table, the payer's "ca" becomes "CA" with "Canada", while another payer's "ca" only
        // gains the name.
        ImportExec(db,
                   QStringLiteral("UPDATE PERSON SET CountryCode = CASE WHEN COMPANYID = ? THEN ? ELSE CountryCode END, "
                                  "CountryName = ? WHERE CountryCode = ? AND (CountryName IS NOT ? COLLATE BINARY "
                                  "OR (COMPANYID = ? AND CountryCode IS NOT ? COLLATE BINARY))"),
                   {payerKey, country->code, country->name, code, country->name, payerKey, country->code},
                   QStringLiteral("Update CountryName field in PERSON table"));
    }
}

QHash<QString, ImportCountry> ImportCountriesByCode(DBObj& db)
{
    QHash<QString, ImportCountry> countries;
    SqlStatement table = SqlStatement::Prepare(db.GetDBHandle(),
                                               QStringLiteral("SELECT CountryCode, CountryName FROM SSA_Country ORDER BY rowid"));
    while (table.Step()) {
        const QString code = table.Column(0).toString();
        // A later insert replaces an earlier one of the same key, so the rowid order decides which
        // duplicate stays.
        countries.insert(code.toUpper(), {code, table.Column(1).toString()});
    }
    return countries;
}

bool ImportCountryNotKnown(const QHash<QString, ImportCountry>& countries, const QString& code)
{
    if (countries.isEmpty() || code.trimmed().isEmpty())
        return false;
    const QString upper = code.toUpper();
    return upper != QLatin1String("US") && !countries.contains(upper);
}

QString ImportCountryNotKnownMessage()
{
    return QStringLiteral("Country code not known");
}
