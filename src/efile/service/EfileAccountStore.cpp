#include "EfileAccountStore.h"

#include <QVariant>

#include <exception>

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

QString textAt(const RecordSet& rows, const char* column)
{
    const QVariant value = rows.Value(QString::fromLatin1(column));
    return value.isNull() ? QString() : value.toString();
}

} // namespace

QString StoredProductName(const QString& productName)
{
    return productName == QLatin1String("TFXL") ? QStringLiteral("XL") : productName;
}

QString ShownProductName(const QString& stored)
{
    return stored == QLatin1String("XL") ? QStringLiteral("TFXL") : stored;
}

std::optional<EfileAccountFields> LoadEfileAccountRow(DBObj& db, QString* storedPassword)
{
    RecordSet rows;
    try {
        if (!db.OpenSnap(rows, QStringLiteral("SELECT Efile_FIRSTNAME, Efile_LASTNAME, Efile_COMPANY, Efile_ADDRESS1, "
                                              "Efile_ADDRESS2, Efile_CITY, Efile_STATE, Efile_ZIP, Efile_PHONE, "
                                              "Efile_PHONE_EXT, Efile_FAX, Efile_EMAIL, Efile_PASSWORD, PRODUCTKEY, "
                                              "PRODUCTNAME FROM EfileAccount;")))
            return std::nullopt;
        std::optional<EfileAccountFields> fields;
        if (!rows.IsEOF()) {
            EfileAccountFields row;
            row.firstName = UnquoteFromSql(textAt(rows, "Efile_FIRSTNAME"));
            row.lastName = UnquoteFromSql(textAt(rows, "Efile_LASTNAME"));
            row.company = UnquoteFromSql(textAt(rows, "Efile_COMPANY"));
            row.address1 = UnquoteFromSql(textAt(rows, "Efile_ADDRESS1"));
            row.address2 = UnquoteFromSql(textAt(rows, "Efile_ADDRESS2"));
            row.city = UnquoteFromSql(textAt(rows, "Efile_CITY"));
            row.state = textAt(rows, "Efile_STATE");
            row.zip = textAt(rows, "Efile_ZIP");
            row.phone = textAt(rows, "Efile_PHONE");
            row.phoneExt = textAt(rows, "Efile_PHONE_EXT");
            row.fax = textAt(rows, "Efile_FAX");
            row.email = textAt(rows, "Efile_EMAIL");
            row.productKey = textAt(rows, "PRODUCTKEY");
            row.productName = ShownProductName(textAt(rows, "PRODUCTNAME"));
            if (storedPassword)
                *storedPassword = textAt(rows, "Efile_PASSWORD");
            fields = row;
        }
        db.CloseSnap(rows);
        return fields;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool SaveEfileAccountRow(DBObj& db, const EfileAccountFields& fields)
{
    try {
        Transaction tx(db);
        if (db.Execute(QStringLiteral("DELETE FROM EfileAccount;"), QStringLiteral("Delete EfileAccount")) != 0)
            return false;
        const QString insert = QStringLiteral(
            "INSERT INTO EfileAccount (Efile_FIRSTNAME, Efile_LASTNAME, Efile_COMPANY, Efile_ADDRESS1, "
            "Efile_ADDRESS2, Efile_CITY, Efile_STATE, Efile_ZIP, Efile_PHONE, Efile_PHONE_EXT, Efile_FAX, "
            "Efile_EMAIL, Efile_PASSWORD, PRODUCTKEY, PRODUCTNAME) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?);");
        const QVariantList values{QuoteForSql(fields.firstName), QuoteForSql(fields.lastName),
                                  QuoteForSql(fields.company),   QuoteForSql(fields.address1),
                                  QuoteForSql(fields.address2),  QuoteForSql(fields.city),
                                  fields.state,                  fields.zip,
                                  fields.phone,                  fields.phoneExt,
                                  fields.fax,                    fields.email,
                                  fields.productKey,             StoredProductName(fields.productName)};
        if (db.Execute(insert, values, QStringLiteral("Create EfileAccount")) != 0)
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool SaveEfileUserId(DBObj& db, const QString& userId)
{
    if (userId.isEmpty())
        return false;
    try {
        if (db.Execute(QStringLiteral("UPDATE EfileAccount SET UserID = ?, AccountCreated = '-1';"), {userId},
                       QStringLiteral("InsertRec"))
            != 0)
            return false;
        return db.GetNumberOfRowsAffected() > 0;
    } catch (const DbError&) {
        return false;
    }
}

bool SaveEfileLoginDetails(DBObj& db, const QString& email, const QString& userId)
{
    try {
        if (db.Execute(QStringLiteral("UPDATE EfileAccount SET Efile_EMAIL = ?, UserID = ?;"),
                       {QuoteForSql(email), QuoteForSql(userId)}, QStringLiteral("Efile_Details"))
            != 0)
            return false;
        return db.GetNumberOfRowsAffected() > 0;
    } catch (const DbError&) {
        return false;
    }
}

QString ReadEfileAccountColumn(DBObj& db, const QString& column)
{
    RecordSet rows;
    try {
        if (!db.OpenSnap(rows, QStringLiteral("SELECT ") + column + QStringLiteral(" FROM EfileAccount;")))
            return {};
        QString value;
        if (!rows.IsEOF() && !rows.Value(0).isNull())
            value = rows.Value(0).toString();
        db.CloseSnap(rows);
        return value;
    } catch (const std::exception&) {
        return {};
    }
}
