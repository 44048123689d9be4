#include "ImportAddressOnFile.h"

#include "ImportForm.h"

#include "DBObj.h"
#include "TextHelpers.h"
#include "UnitedStates.h"
#include "ZipKind.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

constexpr int kStreet = 0, kCity = 2, kState = 3, kZip = 4, kProvince = 5, kPostalCode = 6, kCountryCode = 7;

// Whether a country code of an address names the United States: none, or its code in any
// letter case, as the import's clean-up reads a country code ("us" is known as "US").
bool unitedStates(const QString& countryCode)
{
    return IsUnitedStatesCode(countryCode.trimmed().toUpper(), QString());
}

// A value of the field `at` as two values of it are compared.
QString compared(int at, const QString& value)
{
    if (at == kZip)
        return ZipKind().stored(value).toUpper();
    if (at == kCountryCode)
        return unitedStates(value) ? UnitedStatesCode() : value.trimmed().toUpper();
    // QString::trimmed cuts every blank, of any width, and line ends.
    return QuoteForSql(value).trimmed().toUpper();
}

// Whether two ZIP codes, as compared, are one where one is the other's first five digits
// with its four more ("80202" and "80202-1234"): the shorter names the same place.
bool sameZipCode(const QString& a, const QString& b)
{
    const QString& five = a.size() < b.size() ? a : b;
    const QString& nine = a.size() < b.size() ? b : a;
    const auto digits = [](QStringView text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (five.size() != 5 || !digits(five) || !nine.startsWith(five))
        return false;
    QStringView more = QStringView(nine).mid(5);
    if (more.startsWith(u'-'))
        more = more.mid(1);
    return more.size() == 4 && digits(more);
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
        if (!(fields & (1u << i)))
            continue;
        const QString first = compared(i, a.value(i));
        const QString second = compared(i, b.value(i));
        if (first != second && !(i == kZip && sameZipCode(first, second)))
            return false;
    }
    return true;
}

bool ImportWholeAddress(const QStringList& address)
{
    return holds(address, kStreet) && holds(address, kCity)
           && ((holds(address, kState) && holds(address, kZip))
               || !unitedStates(address.value(kCountryCode)));
}

bool ImportAddressReplaces(const QStringList& row, const QStringList& onFile, ImportAddressFields fileHas)
{
    if (!ImportWholeAddress(row) || ImportSameAddress(row, onFile, fileHas))
        return false;
    if (!(fileHas & ImportAddressForeignInStateAndZip) || !(fileHas & ImportAddressState) || !(fileHas & ImportAddressZip)
        || unitedStates(onFile.value(kCountryCode)))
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
