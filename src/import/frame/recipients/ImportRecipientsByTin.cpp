#include "ImportRecipientsByTin.h"

#include "ImportForm.h"
#include "ImportRecipientFacts.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DBObj.h"
#include "TextHelpers.h"
#include "UnitedStates.h"

#include <sqlite3.h>

namespace {

QString argumentText(sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return QString();
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

void resultText(sqlite3_context* context, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    sqlite3_result_text64(context, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// tallyform_import_name_list(tin, first, middle, last, name2, style): the recipient's
// name list (ImportNameList, style 1 for last name first), apostrophes as double quotes.
void nameList(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const ImportNameListStyle style =
        sqlite3_value_int(arguments[5]) == 1 ? ImportNameListStyle::LastFirst : ImportNameListStyle::WithSecondName;
    resultText(context, QuoteForSql(ImportNameList(argumentText(arguments[0]), argumentText(arguments[1]),
                                                   argumentText(arguments[2]), argumentText(arguments[3]),
                                                   argumentText(arguments[4]), style)));
}

// The SQL of a staged row's name list, over the values of `staged`.
template <typename Staged>
QString nameListSql(const ImportForm& form, Staged staged)
{
    const StagedRecipientFields& f = form.staged;
    return QStringLiteral("tallyform_import_name_list(") + staged(f.tin) + QStringLiteral(", ") + staged(f.firstName)
           + QStringLiteral(", ") + staged(f.middleName) + QStringLiteral(", ") + staged(f.lastName) + QStringLiteral(", ")
           + staged(f.name2) + (form.nameListStyle == ImportNameListStyle::LastFirst ? QStringLiteral(", 1)")
                                                                                    : QStringLiteral(", 0)"));
}

// tallyform_import_trimmed(text): the text without white space at either end, as
// QString::trimmed() cuts it (the engine's trim() cuts blanks alone).
void trimmed(sqlite3_context* context, int, sqlite3_value** arguments)
{
    resultText(context, argumentText(arguments[0]).trimmed());
}

void registerFunctions(DBObj& db)
{
    sqlite3_create_function_v2(db.GetDBHandle(), "tallyform_import_name_list", 6, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                               nullptr, nameList, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db.GetDBHandle(), "tallyform_import_trimmed", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                               nullptr, trimmed, nullptr, nullptr, nullptr);
}

} // namespace

namespace {

// The SQL of a new recipient's values from its staged row `s`, after its key: the columns
// of ImportNewRecipientColumns, the payer's key and TIN bound.
QStringList newRecipientValues(const ImportForm& form)
{
    const StagedRecipientFields& f = form.staged;
    // A staged value, a null as the empty text; with its apostrophes as double quotes for
    // a form that writes every text so.
    auto staged = [&form](const QString& field) -> QString {
        const QString value = QStringLiteral("ifnull(") + ImportFieldSql(field, QStringLiteral("s")) + QStringLiteral(", '')");
        return form.quoteAppendedTexts ? QStringLiteral("replace(") + value + QStringLiteral(", '''', '\"')") : value;
    };
    QStringList values;
    for (const QString& field : {f.firstName, f.middleName, f.lastName, f.suffix, f.name2, f.tin, f.city, f.state, f.zip,
                                 f.province, f.postalCode})
        values.append(staged(field));
    // A recipient staged without a country (or coded "US") is in the United States, as
    // the start-up would store it.
    const QString countryCode = staged(f.countryCode);
    values << UnitedStatesCodeSql(countryCode, QStringLiteral("''")) << staged(f.phone);
    const QString tin = staged(f.tin);
    values << QStringLiteral("''") << QStringLiteral("?") << QStringLiteral("?")
           << QStringLiteral("tallyform_import_trimmed(") + staged(f.address1) + QLatin1Char(')') << staged(f.address2)
           << nameListSql(form, staged)
           << QStringLiteral("CASE WHEN length(") + tin + QStringLiteral(") = 10 OR ") + tin
                  + QStringLiteral(" = 'APPLIED FOR' COLLATE BINARY THEN 0 ELSE -1 END")
           << QStringLiteral("-1") << UnitedStatesNameSql(countryCode, QStringLiteral("''"));
    return values;
}

} // namespace

void InsertImportRecipientsByTin(DBObj& db, const ImportRun& run, const ImportForm& form)
{
    const QString step = QStringLiteral("Save to PERSON table");
    // The engine refuses to redefine a function while a statement of the connection is
    // running; the definition of an earlier import then stands. Were the functions
    // missing, the insert below fails.
    registerFunctions(db);
    const qint64 payer = run.payer.key;
    const QString staging = form.stagingTable();
    const QString& tin = form.staged.tin;
    // The new recipients' staged rows in TIN order (or in the order they were staged)
    // first, numbered by the rowid of a temporary table (the engine has no row numbers of
    // its own), then written in that order and keyed on from the payer's highest key.
    const QString order = QStringLiteral("temp.tallyform_new_recipients");
    ImportExec(db, QStringLiteral("DROP TABLE IF EXISTS ") + order, {}, step);
    ImportExec(db,
               QStringLiteral("CREATE TABLE ") + order + QStringLiteral(" AS SELECT MIN(rowid) AS staged FROM ") + staging
                   + QStringLiteral(" WHERE COMPFEDID = ? GROUP BY ") + tin + QStringLiteral(" HAVING ") + tin
                   + QStringLiteral(" NOT IN (SELECT SSN FROM PERSON WHERE COMPANYID = ?) ORDER BY ")
                   + (form.newRecipientsInStagedOrder ? QStringLiteral("staged") : tin),
               {payer, payer}, step);
    ImportExec(db,
               QStringLiteral("INSERT INTO PERSON (PersID, ") + ImportNewRecipientColumns(form).join(QStringLiteral(", "))
                   + QStringLiteral(") SELECT ? + o.rowid - 1, ") + newRecipientValues(form).join(QStringLiteral(", "))
                   + QStringLiteral(" FROM ") + order + QStringLiteral(" o CROSS JOIN ") + staging
                   + QStringLiteral(" s ON s.rowid = o.staged ORDER BY o.rowid"),
               {NextImportPersID(db, payer).toLongLong(), payer, run.payer.tin}, step);
    ImportExec(db, QStringLiteral("DROP TABLE ") + order, {}, step);
}
