/*
 * Reads payers from the COMPANY table, as a list to choose from and as the full block for one key.
 * A DbError does not leave either reader: it becomes an empty list or no payer, so a caller can't
 * tell a failed read from missing rows.
 */
#include "ImportPayer.h"

#include "DBObj.h"
#include "DbError.h"
#include "SqlStatement.h"
#include "TextHelpers.h"

QList<ImportPayerEntry> ImportPayerEntries(DBObj& db)
{
    QList<ImportPayerEntry> entries;
    try {
        SqlStatement statement = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT CompanyID, NAME, NAME2 FROM COMPANY ORDER BY NAME, NAME2"));
        while (statement.Step()) {
            // Unquoting comes after the query's sort, so the order is that of the names as stored.
            const QString name = UnquoteFromSql(statement.Column(1).toString());
            const QString name2 = UnquoteFromSql(statement.Column(2).toString());
            // The blank is added even when NAME2 is empty: "Acme" gives "Acme ".
            entries.append({name + QLatin1Char(' ') + name2, statement.Column(0).toLongLong()});
        }
    } catch (const DbError&) {
        // Rows read before the failure are dropped, so no partial list is returned.
        entries.clear();
    }
    return entries;
}

QString ImportPayerCityLine(const QString& city, const QString& state, const QString& zip, const QString& province,
                            const QString& postalCode, const QString& countryName)
{
    // A state wins over any province or postal code: "Austin", "TX", "78701" gives "Austin, TX
    // 78701".
    if (!state.isEmpty())
        return city + QStringLiteral(", ") + state + QLatin1Char(' ') + zip;
    if (!postalCode.isEmpty() && !province.isEmpty())
        return city + QStringLiteral(", ") + province + QStringLiteral(", ") + postalCode + QStringLiteral(",  ")
               + countryName;
    if (!postalCode.isEmpty())
        return city + QStringLiteral(", ") + postalCode + QStringLiteral(",  ") + countryName;
    // A province without a postal code also ends here and is left out.
    return city;
}

std::optional<ImportPayer> LoadImportPayer(DBObj& db, qint64 key)
{
    try {
        SqlStatement statement = SqlStatement::Prepare(
            db.GetDBHandle(),
            QStringLiteral("SELECT NAME, NAME2, ADDRESS1, ADDRESS2, CITY, STATE, ZIP, PROVINCE, POSTALCODE, COUNTRYNAME, "
                           "TELEPHONE, COMP_ID, E_SSN, TYPE FROM COMPANY WHERE COMPANYID = ?"));
        statement.Bind({key});
        if (!statement.Step())
            return std::nullopt;
        // The indexes follow the order of the SELECT's columns, so the two must change together.
        auto text = [&](int column) { return statement.Column(column).toString(); };
        ImportPayer payer;
        payer.key = key;
        payer.name1 = text(0);
        payer.name2 = text(1);
        payer.address1 = text(2);
        payer.address2 = text(3);
        payer.cityLine = ImportPayerCityLine(text(4), text(5), text(6), text(7), text(8), text(9));
        payer.phone = text(10);
        // E_SSN is preferred; COMP_ID is used only when it is empty.
        payer.tin = text(12).isEmpty() ? text(11) : text(12);
        payer.type = text(13);
        payer.city = text(4);
        payer.state = text(5);
        payer.zip = text(6);
        return payer;
    } catch (const DbError&) {
        return std::nullopt;
    }
}
