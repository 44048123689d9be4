/*
 * Tells recipients apart by their names when the TIN is only applied for and so the same for them
 * all. Five names are folded into one text key; the SQL builders and the row reader share one
 * column order, so staged rows, returns and PERSON rows get comparable keys. Such rows feed the
 * lookup of a person's lowest recipient key and the search for staged rows that share a key but
 * not an address. Those staged rows are copied to the error list and then deleted from staging.
 */
#include "ImportAppliedForKeys.h"

#include "ImportAddressOnFile.h"
#include "ImportErrorList.h"
#include "ImportForm.h"
#include "ImportListedRows.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"
#include "TextHelpers.h"

#include <QSet>

#include <algorithm>

#include <sqlite3.h>

QString ImportAppliedForKey(const QString& first, const QString& middle, const QString& last, const QString& suffix,
                            const QString& name2)
{
    QString key = QStringLiteral("APPLIED FOR");
    // Each name adds its separator even when empty, so it keeps its place. Writing the separator
    // as a slash, first name A and last name B give APPLIED FOR/A//B//, while middle name A and
    // last name B give APPLIED FOR//A/B//.
    for (const QString* name : {&first, &middle, &last, &suffix, &name2}) {
        key += QChar(1);
        // QString::trimmed cuts every blank, of any width, and line ends.
        key += QuoteForSql(*name).trimmed().toUpper();
    }
    return key;
}

QString ImportAppliedForNamesSql(const QString& alias, const QString& first, const QString& middle, const QString& last,
                                 const QString& suffix, const QString& name2)
{
    QStringList names;
    // This is the order of ImportAppliedForKey's parameters. The reader picks the names by
    // position, so the two orders must change together.
    for (const QString& column : {first, middle, last, suffix, name2})
        names.append(ImportFieldSql(column, alias));
    return names.join(QStringLiteral(", "));
}

QString ImportAppliedForStagedNamesSql(const StagedRecipientFields& fields, const QString& alias)
{
    return ImportAppliedForNamesSql(alias, fields.firstName, fields.middleName, fields.lastName, fields.suffix, fields.name2);
}

QString ImportAppliedForPersonNamesSql(const QString& alias)
{
    return ImportAppliedForNamesSql(alias, QStringLiteral("FNAME"), QStringLiteral("MNAME"), QStringLiteral("LNAME"),
                                    QStringLiteral("SUFFIX"), QStringLiteral("NAME2"));
}

// The query must select the row id first, then as many columns as `values` says, then the five
// names. With 2 values, columns 1 and 2 are handed on beside the key and the names are read from
// columns 3 to 7.
QList<ImportAppliedForRow> ReadImportAppliedForRows(DBObj& db, const QString& sql, const QVariantList& params, int values,
                                                    const QString& step)
{
    QList<ImportAppliedForRow> rows;
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), sql);
        read.Bind(params);
        while (read.Step()) {
            sqlite3_stmt* row = read.handle();
            QVariantList beside;
            for (int i = 1; i <= values; ++i)
                beside.append(read.Column(i));
            const int n = values + 1;
            rows.append({read.Column(0).toLongLong(), beside,
                         ImportAppliedForKey(ImportColumnText(row, n), ImportColumnText(row, n + 1), ImportColumnText(row, n + 2),
                                             ImportColumnText(row, n + 3), ImportColumnText(row, n + 4))});
        }
    } catch (const DbError&) {
        // A database error becomes a failure of the caller's step, and no partial list is
        // returned.
        throw ImportFailure(step);
    }
    return rows;
}

// A negative lastRow sets no bound; otherwise recipients beyond that rowid are left out. The order
// by PersID matters, because ImportAppliedForPeople takes the first recipient of a key as its
// lowest.
QList<ImportAppliedForRow> ReadImportAppliedForRecipients(DBObj& db, qint64 payer, qint64 lastRow, const QString& step)
{
    return ReadImportAppliedForRows(db,
                                    QStringLiteral("SELECT rowid, PersID, ") + ImportAppliedForPersonNamesSql()
                                        + QStringLiteral(" FROM PERSON WHERE COMPANYID = ? AND SSN = 'APPLIED FOR' AND (? < 0 "
                                                         "OR rowid <= ?) ORDER BY PersID, rowid"),
                                    {payer, lastRow, lastRow}, 1, step);
}

ImportAppliedForPeople::ImportAppliedForPeople(const QList<ImportAppliedForRow>& recipients)
{
    for (const ImportAppliedForRow& recipient : recipients) {
        // A later recipient of the same key adds nothing. With a list not sorted by PersID, the
        // one kept might not be the lowest.
        if (m_lowest.contains(recipient.key))
            continue;
        // The part cut from the key keeps its last separator, so it equals the key of the same
        // names with an empty second line.
        m_lowest.insert(recipient.key, recipient.values.value(0).toLongLong());
        // The key ends with the second line, after the last separator.
        m_withoutSecondLine[recipient.key.left(recipient.key.lastIndexOf(QChar(1)) + 1)].insert(recipient.key);
    }
}

// Turns a key with an empty second line into that of the one person of those names who has a
// second line. The key stays as it is when several people fit, when someone without a second line
// is on file, or when it has a second line itself, as it then finds no set.
QString ImportAppliedForPeople::keyWithoutSecondLine(const QString& key) const
{
    const QSet<QString> people = m_withoutSecondLine.value(key);
    return people.size() == 1 && !people.contains(key) ? *people.cbegin() : key;
}

// The first row of a key wins, so the order of the list decides which row stands for it.
QHash<QString, ImportAppliedForRow> ImportAppliedForFirstRows(const QList<ImportAppliedForRow>& rows)
{
    QHash<QString, ImportAppliedForRow> first;
    for (const ImportAppliedForRow& row : rows) {
        if (!first.contains(row.key))
            first.insert(row.key, row);
    }
    return first;
}

// A staged row with an empty or NULL TIN counts as applied for too. The requested fields land in
// each row's values in the order they are passed.
QList<ImportAppliedForRow> ReadImportAppliedForStagedRows(DBObj& db, const QString& staging, const StagedRecipientFields& names,
                                                          const QStringList& fields, qint64 payer, const QString& step)
{
    QStringList selected{QStringLiteral("rowid")};
    for (const QString& field : fields)
        selected.append(ImportFieldSql(field));
    return ReadImportAppliedForRows(db,
                                    QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) + QStringLiteral(", ")
                                        + ImportAppliedForStagedNamesSql(names) + QStringLiteral(" FROM ") + staging
                                        + QStringLiteral(" WHERE COMPFEDID = ? AND (") + names.tin
                                        + QStringLiteral(" = 'APPLIED FOR' OR ifnull(") + names.tin
                                        + QStringLiteral(", '') = '') ORDER BY rowid"),
                                    {payer}, int(fields.size()), step);
}

// Each row's values must be the eight address values in their fixed order, as ImportSameAddress
// compares them by position. The first pass compares a row with the first of its key; the second
// names every row of a clashing key, that first one included. If rows 1 and 2 agree and row 5 has
// another city, then 1, 2 and 5 are all named.
QList<qint64> ImportAppliedForRowsOfTwoAddresses(const QList<ImportAppliedForRow>& rows)
{
    auto address = [](const ImportAppliedForRow& row) {
        QStringList fields;
        for (const QVariant& value : row.values)
            fields.append(value.toString());
        return fields;
    };
    QHash<QString, QStringList> first;
    QSet<QString> clashing;
    for (const ImportAppliedForRow& row : rows) {
        const auto met = first.constFind(row.key);
        if (met == first.cend())
            first.insert(row.key, address(row));
        else if (!ImportSameAddress(*met, address(row)))
            clashing.insert(row.key);
    }
    QList<qint64> named;
    for (const ImportAppliedForRow& row : rows) {
        if (clashing.contains(row.key))
            named.append(row.rowId);
    }
    return named;
}

QString ImportAppliedForTwoAddressesMessage()
{
    return QStringLiteral("Same APPLIED FOR recipient with different address");
}

void TakeOutImportAppliedForOfTwoAddresses(DBObj& db, ImportRun& run, const ImportForm& form)
{
    // The names as the append reads them; the address as the error list shows it, which
    // holds the state and ZIP of a form whose append takes them with the country.
    const StagedRecipientFields& f = form.errorListFields ? *form.errorListFields : form.staged;
    const QString staging = form.stagingTable();
    const QString remove = QStringLiteral("Delete Wrong Record");
    const QList<ImportAppliedForRow> rows =
        ReadImportAppliedForStagedRows(db, staging, form.staged, ImportAddressStagedFields(f), run.payer.key, remove);
    const QList<qint64> named = ImportAppliedForRowsOfTwoAddresses(rows);
    // Without a clash the error list, the staging table and the counts stay untouched.
    if (named.isEmpty())
        return;
    ImportRows list(db,
                    ImportErrorRowsOfStagedRows() + ImportErrorListSources(form, QStringLiteral("s")).join(QStringLiteral(", "))
                        + QStringLiteral(", ?, ?, '1' FROM ") + staging + QStringLiteral(" s WHERE s.rowid = ?"),
                    QStringLiteral("Create TempPayeeErr table"));
    ImportRows removed(db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE rowid = ?"), remove);
    const QString fileType = form.errorFileType.isEmpty() ? form.formCode : form.errorFileType;
    for (const qint64 rowId : named) {
        // The error row is selected from the staged row itself, so it must be written before the
        // delete; after it, the select would find nothing.
        list.run({ImportAppliedForTwoAddressesMessage(), fileType, rowId});
        removed.run({rowId});
    }
    // The named rows pass from the total to the errors: with a total of 10 and 3 named, 7 remain
    // and the errors grow by 3. The total does not go below 0.
    run.total = std::max<qint64>(0, run.total - named.size());
    run.errors += named.size();
}
