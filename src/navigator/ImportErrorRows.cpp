/*
 * Reads and deletes the rejected import rows kept in TempPayeeErr. A list is identified by payer
 * and file type; the payer and file type loaders supply the choices, and ImportErrorRows and
 * DeleteImportErrors then work on one list through the same condition and parameters. The loaders
 * share readRows, which turns a query into rows of text, so a failed read shows up as fewer or no
 * rows and not as an error.
 */
#include "ImportErrorRows.h"

#include <QVariantList>

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

// The one condition that picks a list's rows: what is shown is what is deleted.
const QString kListCondition = QStringLiteral(" WHERE CompanyID = ? AND FILETYPE = ?");

QVariantList listParams(const ImportErrorList& list)
{
    // The order must follow the two placeholders in kListCondition: payer first, then file type.
    return {list.companyId, QuoteForSql(list.fileType)};
}

QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// Every row of a query as texts; the rows read before a failure.
std::vector<QStringList> readRows(DBObj& db, const QString& sql, const QVariantList& params)
{
    std::vector<QStringList> result;
    RecordSet rows;
    if (!db.OpenSnap(rows, sql, params))
        return result;
    try {
        for (; !rows.IsEOF(); rows.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rows.FieldCount(); ++i)
                cells.append(textOf(rows.Value(i)));
            // A row is added only once all its cells are read, so one that fails halfway is left
            // out and callers can index the columns of their SELECT.
            result.push_back(cells);
        }
    } catch (const DbError&) {
        // Keep what was read.
    }
    // Reached after a complete read and after a caught DbError alike, so the record set is closed
    // either way.
    db.CloseSnap(rows);
    return result;
}

} // namespace

std::vector<ErrorPayer> LoadErrorPayers(DBObj& db)
{
    // DISTINCT gives a payer with many rejected rows one entry, and the inner join leaves out
    // error rows whose CompanyID has no COMPANY row.
    std::vector<ErrorPayer> payers;
    const std::vector<QStringList> rows = readRows(
        db,
        QStringLiteral("SELECT DISTINCT COMPANY.NAME, COMPANY.NAME2, COMPANY.COMPANYID FROM COMPANY "
                       "INNER JOIN TempPayeeErr ON COMPANY.COMPANYID = TempPayeeErr.CompanyID "
                       "ORDER BY COMPANY.COMPANYID"),
        {});
    for (const QStringList& row : rows) {
        ErrorPayer payer;
        payer.companyId = row.at(2).toLongLong();
        // A NULL NAME2 arrives as empty text, so the name then ends in a space.
        payer.names = row.at(0) + QLatin1Char(' ') + row.at(1);
        payers.push_back(payer);
    }
    return payers;
}

QStringList LoadErrorFileTypes(DBObj& db, qint64 companyId)
{
    QStringList types;
    const std::vector<QStringList> rows =
        readRows(db, QStringLiteral("SELECT DISTINCT FILETYPE FROM TempPayeeErr WHERE CompanyID = ?"), {companyId});
    for (const QStringList& row : rows)
        types.append(row.at(0));
    return types;
}

QStringList ImportErrorHeadings()
{
    // The twelve headings pair by position with the columns selected in ImportErrorRows; the empty
    // eighth one stands over the constant '' between Address2 and City. Change both together.
    return {QStringLiteral("SSN"),       QStringLiteral("First Name"), QStringLiteral("Middle Name"),
            QStringLiteral("Last Name"), QStringLiteral("Name 2"),     QStringLiteral("Address 1"),
            QStringLiteral("Address 2"), QString(),                    QStringLiteral("City"),
            QStringLiteral("State"),     QStringLiteral("Zip Code"),   QStringLiteral("Telephone")};
}

std::vector<QStringList> ImportErrorRows(DBObj& db, const ImportErrorList& list)
{
    return readRows(db,
                    QStringLiteral("SELECT SSN, FirstName, MidName, LastName, EmpName2, Address1, Address2, '', "
                                   "City, State, Zip, Phone FROM TempPayeeErr")
                        + kListCondition + QStringLiteral(" ORDER BY SSN"),
                    listParams(list));
}

bool DeleteImportErrors(DBObj& db, const ImportErrorList& list)
{
    try {
        Transaction tx(db);
        // Any result but 0 leaves before the commit, and a DbError from the delete or the commit
        // also ends in false.
        if (db.Execute(QStringLiteral("DELETE FROM TempPayeeErr") + kListCondition, listParams(list),
                       QStringLiteral("Delete TempPayeeErr"))
            != 0)
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}
