#include "ImportStagedNames.h"

#include "ImportAppendRun.h"
#include "ImportForm.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "TextKind.h"
#include "ZipKind.h"

#include <QByteArrayView>

#include <optional>

#include <sqlite3.h>

namespace {

QString cleanName(const QString& text)
{
    return StripSpecialChars(QuoteForSql(text)).trimmed();
}

// Whether the clean-up of the staged names and address lines could change a row, judged
// on the engine's bytes of the nine fields (names and address lines, suffix, state, ZIP)
// that `text(0)` to `text(8)` give: a null, a name or address line with a character other
// than letters, digits, inner blanks, points and commas, a state with anything but
// capitals, digits and blanks, a ZIP code of four characters or with anything but
// letters, digits and dashes. Any other row the rules leave as it is.
template <typename Text>
bool mayChange(Text text)
{
    auto only = [](QByteArrayView bytes, auto allowed) {
        for (char c : bytes) {
            if (!allowed(c))
                return false;
        }
        return true;
    };
    auto letterOrDigit = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    for (int field = 0; field < 7; ++field) {
        const std::optional<QByteArrayView> name = text(field);
        if (!name || !only(*name, [&](char c) { return letterOrDigit(c) || c == ' ' || c == '.' || c == ','; })
            || name->startsWith(' ') || name->endsWith(' '))
            return true;
    }
    const std::optional<QByteArrayView> state = text(7);
    if (!state || !only(*state, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' '; }))
        return true;
    const std::optional<QByteArrayView> zip = text(8);
    return !zip || zip->size() == 4 || !only(*zip, [&](char c) { return letterOrDigit(c) || c == '-'; });
}

// The test on a row read as rowid and the nine fields.
bool rowMayChange(sqlite3_stmt* row)
{
    return mayChange([&](int field) -> std::optional<QByteArrayView> {
        if (sqlite3_column_type(row, field + 1) == SQLITE_NULL)
            return std::nullopt;
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, field + 1));
        return QByteArrayView(bytes, sqlite3_column_bytes(row, field + 1));
    });
}

// The same test inside the engine, as a function of the nine fields: the read then
// brings only the rows it may change.
void mayChangeFunction(sqlite3_context* context, int, sqlite3_value** fields)
{
    sqlite3_result_int(context, mayChange([&](int field) -> std::optional<QByteArrayView> {
                           if (sqlite3_value_type(fields[field]) == SQLITE_NULL)
                               return std::nullopt;
                           const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(fields[field]));
                           return QByteArrayView(bytes, sqlite3_value_bytes(fields[field]));
                       })
                                    ? 1
                                    : 0);
}

// The nine fields the rules look at, in the order mayChange reads them; a field the sheet
// has not is an empty name.
QStringList cleanedFields(const StagedRecipientFields& f)
{
    return {f.firstName, f.lastName, f.name2, f.address1, f.address2, f.city, f.suffix, f.state, f.zip};
}

// The values the rules give a row read as rowid and the nine fields, followed by the
// rowid; empty when they change nothing.
QVariantList cleanedValues(const ImportForm& form, const QStringList& fields, sqlite3_stmt* row)
{
    QVariantList values;
    bool changed = false;
    auto keep = [&](int column, const QString& after) {
        if (fields[column - 1].isEmpty())
            return;   // a field the sheet has not
        changed = changed || ImportColumnText(row, column) != after || sqlite3_column_type(row, column) == SQLITE_NULL;
        values.append(after);
    };
    for (int column = 1; column <= 6; ++column) {
        const QString text = ImportColumnText(row, column);
        keep(column, form.stripsSpecialChars ? cleanName(text) : QuoteForSql(text).trimmed());
    }
    const QString suffix = ImportColumnText(row, 7);
    keep(7, form.stripsSpecialChars ? StripSpecialChars(suffix).trimmed() : suffix);
    keep(8, TextKind::upper(ImportColumnText(row, 8)));
    keep(9, ZipKind().stored(ImportColumnText(row, 9)));
    if (!changed)
        return {};
    values.append(sqlite3_column_int64(row, 0));
    return values;
}

// The rows the rules change, each as cleanedValues gives it.
QList<QVariantList> changedRows(ImportAppendRun& c, const QStringList& fields)
{
    QStringList selected;
    for (const QString& field : fields)
        selected.append(ImportFieldSql(field));
    const bool filtered = sqlite3_create_function_v2(c.db.GetDBHandle(), "tallyform_import_may_change", 9, SQLITE_UTF8,
                                                     nullptr, mayChangeFunction, nullptr, nullptr, nullptr)
                          == SQLITE_OK;
    QList<QVariantList> changes;
    try {
        SqlStatement read = SqlStatement::Prepare(
            c.db.GetDBHandle(), QStringLiteral("SELECT rowid, ") + selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                    + c.staging + QStringLiteral(" WHERE COMPFEDID = ?")
                                    + (filtered ? QStringLiteral(" AND tallyform_import_may_change(")
                                                      + selected.join(QStringLiteral(", ")) + QLatin1Char(')')
                                                : QString()));
        read.Bind({c.payer});
        while (read.Step()) {
            if (!rowMayChange(read.handle()))
                continue;
            QVariantList values = cleanedValues(c.form, fields, read.handle());
            if (!values.isEmpty())
                changes.append(std::move(values));
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Update ") + c.staging);
    }
    return changes;
}

} // namespace

void ImportCleanStagedRecipients(ImportAppendRun& c)
{
    const QStringList fields = cleanedFields(c.fields);
    const QList<QVariantList> changes = changedRows(c, fields);
    QStringList assignments;
    for (const QString& field : fields) {
        if (!field.isEmpty())
            assignments.append(field + QStringLiteral(" = ?"));
    }
    const QString write = QStringLiteral("UPDATE ") + c.staging + QStringLiteral(" SET ")
                          + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?");
    ImportRows rewrite(c.db, write, QStringLiteral("Update ") + c.staging);
    for (const QVariantList& change : changes)
        rewrite.run(change);
}
