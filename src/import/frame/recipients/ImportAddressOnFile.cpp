#include "ImportAddressOnFile.h"

#include "ImportForm.h"

#include "DBObj.h"
#include "TextHelpers.h"
#include "UnitedStates.h"
#include "ZipKind.h"

#include <sqlite3.h>

namespace {

constexpr int kStreet = 0, kCity = 2, kState = 3, kZip = 4, kProvince = 5, kPostalCode = 6, kCountryCode = 7;

// A value of the field `at` as two values of it are compared.
QString compared(int at, const QString& value)
{
    if (at == kZip)
        return ZipKind().stored(value).toUpper();
    if (at == kCountryCode)
        return IsUnitedStatesCode(value.trimmed(), QString()) ? UnitedStatesCode() : value.trimmed().toUpper();
    // QString::trimmed cuts every blank, of any width, and line ends.
    return QuoteForSql(value).trimmed().toUpper();
}

bool holds(const QStringList& address, int at)
{
    return !address.value(at).trimmed().isEmpty();
}

QString argumentText(sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return QString();
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

// tallyform_import_address_replaces(fields, the row's eight values, the eight on file).
void replacesFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    QStringList row;
    QStringList onFile;
    for (int i = 0; i < kImportAddressValues; ++i) {
        row.append(argumentText(arguments[1 + i]));
        onFile.append(argumentText(arguments[1 + kImportAddressValues + i]));
    }
    sqlite3_result_int(context,
                       ImportAddressReplaces(row, onFile, ImportAddressFields(sqlite3_value_int64(arguments[0]))) ? 1 : 0);
}

} // namespace

QStringList ImportAddressStagedFields(const StagedRecipientFields& f)
{
    return {f.address1, f.address2, f.city, f.state, f.zip, f.province, f.postalCode, f.countryCode};
}

ImportAddressFields ImportStagedAddressFields(const ImportForm& form, const StagedRecipientFields& fields)
{
    const QStringList staged = ImportAddressStagedFields(fields);
    ImportAddressFields has = 0;
    for (int i = 0; i < kImportAddressValues; ++i) {
        if (!staged[i].isEmpty() && !form.emptyFields.contains(staged[i], Qt::CaseInsensitive))
            has |= 1u << i;
    }
    return has;
}

const QStringList& ImportAddressColumns()
{
    static const QStringList columns{QStringLiteral("ADDRESS1"),   QStringLiteral("ADDRESS2"), QStringLiteral("CITY"),
                                     QStringLiteral("STATE"),      QStringLiteral("ZIP"),      QStringLiteral("PROVINCE"),
                                     QStringLiteral("POSTALCODE"), QStringLiteral("COUNTRYCODE"),
                                     QStringLiteral("COUNTRYNAME")};
    return columns;
}

bool ImportSameAddress(const QStringList& a, const QStringList& b, ImportAddressFields fields)
{
    for (int i = 0; i < kImportAddressValues; ++i) {
        if ((fields & (1u << i)) && compared(i, a.value(i)) != compared(i, b.value(i)))
            return false;
    }
    return true;
}

bool ImportWholeAddress(const QStringList& address)
{
    return holds(address, kStreet) && holds(address, kCity)
           && ((holds(address, kState) && holds(address, kZip))
               || !IsUnitedStatesCode(address.value(kCountryCode).trimmed(), QString()));
}

bool ImportAddressReplaces(const QStringList& row, const QStringList& onFile, ImportAddressFields fileHas)
{
    if (!ImportWholeAddress(row) || ImportSameAddress(row, onFile, fileHas))
        return false;
    if (!(fileHas & ImportAddressForeignInStateAndZip) || !(fileHas & ImportAddressState) || !(fileHas & ImportAddressZip)
        || IsUnitedStatesCode(onFile.value(kCountryCode).trimmed(), QString()))
        return true;
    // The row read as the foreign address on file would be written in its fields.
    QStringList foreign = row;
    foreign[kProvince] = row.value(kState);
    foreign[kPostalCode] = row.value(kZip);
    const ImportAddressFields compared =
        (fileHas & kEveryImportAddressField & ~(ImportAddressState | ImportAddressZip | ImportAddressCountryCode))
        | ImportAddressProvince | ImportAddressPostalCode;
    return !ImportSameAddress(foreign, onFile, compared);
}

void RegisterImportAddressFunction(DBObj& db)
{
    sqlite3_create_function_v2(db.GetDBHandle(), "tallyform_import_address_replaces", 1 + 2 * kImportAddressValues,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, replacesFunction, nullptr, nullptr, nullptr);
}

QString ImportAddressReplacesSql(const QStringList& row, const QStringList& onFile, ImportAddressFields fileHas)
{
    return QStringLiteral("tallyform_import_address_replaces(") + QString::number(fileHas) + QStringLiteral(", ")
           + row.mid(0, kImportAddressValues).join(QStringLiteral(", ")) + QStringLiteral(", ")
           + onFile.mid(0, kImportAddressValues).join(QStringLiteral(", ")) + QLatin1Char(')');
}
