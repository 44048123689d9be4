/*
 * Reads payers and row counts from the database, translates form keys into display names and print
 * tables, and copies company contact data into the 1096 and W3 rows. Each query opens a snapshot,
 * reads it and closes it before returning, and a failed open returns no value. The two refreshes
 * differ in table, target columns and label, and share one UPDATE builder.
 */
#include "PrintPayers.h"

#include "DBObj.h"
#include "RecordSet.h"
#include "SqlScan.h"
#include "TextHelpers.h"

#include <QHash>

QString PrintFormDisplayName(const QString& formKey)
{
    static const QHash<QString, QString> names = {
        {"1098E", "1098-E"},       {"1098T", "1098-T"},     {"1099A", "1099-A"},     {"1099B", "1099-B"},
        {"1099C", "1099-C"},       {"1099CAP", "1099-CAP"}, {"1099DIV", "1099-DIV"}, {"1099G", "1099-G"},
        {"1099INT", "1099-INT"},   {"1099LTC", "1099-LTC"}, {"1099MISC", "1099-MISC"}, {"1099OID", "1099-OID"},
        {"1099PATR", "1099-PATR"}, {"1099Q", "1099-Q"},     {"1099R", "1099-R"},     {"1099S", "1099-S"},
        {"1099MSA", "1099-SA"},    {"5498ESA", "5498-ESA"}, {"5498MSA", "5498-SA"},  {"1095B", "1095-B"},
        {"1095C", "1095-C"},
    };
    // The key doubles as the default, so a form whose name equals its key needs no entry.
    return names.value(formKey, formKey);
}

QString NoReturnsForPayerText(const QString& formKey)
{
    return QStringLiteral("No ") + PrintFormDisplayName(formKey)
        + QStringLiteral(" tax information for this payer!\r\n\r\nPlease select a proper tax form.");
}

std::optional<QList<PrintPayer>> PrintPayerList(DBObj& db)
{
    RecordSet set;
    if (!db.OpenSnap(set, QStringLiteral("SELECT COMPANYID, NAME, NAME2 FROM COMPANY ORDER BY NAME, NAME2")))
        return std::nullopt;
    QList<PrintPayer> payers;
    // Values are read by position, so this loop depends on the column order of the SELECT: 0 is
    // the key, 1 and 2 are the name parts.
    for (; !set.IsEOF(); set.MoveNext())
        payers.append({UnquoteFromSql(set.Value(1).toString()) + QLatin1Char(' ')
                           + UnquoteFromSql(set.Value(2).toString()),
                       set.Value(0).toLongLong()});
    db.CloseSnap(set);
    return payers;
}

qsizetype MatchPayerPrefix(const QList<PrintPayer>& payers, const QString& typed)
{
    // The scan follows list order, so the earliest of several matches wins, and an empty typed
    // text matches the first payer.
    for (qsizetype i = 0; i < payers.size(); ++i) {
        if (payers.at(i).text.startsWith(typed, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

QString PrintTableOf(const QString& formKey)
{
    static const QHash<QString, QString> tables = {
        {"W2", "PrintW2"},           {"W2C", "PrintW2C"},         {"W3", "TempPrintW3"},
        {"W3C", "TempPrintW3C"},     {"W2G", "PrintW2G"},         {"1098", "Print98"},
        {"1098E", "Print98E"},       {"1098T", "Print98T"},       {"3921", "Print3921"},
        {"3922", "Print3922"},       {"5498", "Print5498"},       {"5498ESA", "Print5498ESA"},
        {"5498MSA", "Print5498MSA"}, {"1095B", "Print1095B"},     {"1095C", "Print1095C"},
        {"1094B", "TempPrint1094B"}, {"1094C", "TempPrint1094C"},
    };
    if (const auto found = tables.constFind(formKey); found != tables.constEnd())
        return *found;
    // Dropping the first four characters turns "1099INT" into "INT" and then "Print99INT". A key
    // such as "1096", neither listed nor starting this way, gets the empty result.
    if (formKey.startsWith(QLatin1String("1099")))
        return QStringLiteral("Print99") + formKey.mid(4);
    return {};
}

std::optional<qint64> RecordCount(DBObj& db, const QString& formKey)
{
    const QString table = PrintTableOf(formKey);
    // Stops before any SQL is built on an empty table name.
    if (table.isEmpty())
        return std::nullopt;
    RecordSet set;
    if (!db.OpenSnap(set, QStringLiteral("SELECT COUNT(*) FROM ") + QuoteIdentifier(table)))
        return std::nullopt;
    // Zero means the count ran and found no rows, which callers can tell apart from the missing
    // value of a failed query.
    const qint64 count = set.IsEOF() ? 0 : set.Value(0).toLongLong();
    db.CloseSnap(set);
    return count;
}

namespace {

bool copyContact(DBObj& db, const QString& table, const QStringList& targets, const QString& label)
{
    const QStringList sources = {"CONTACTNAME", "EMAIL", "ADDRESS1", "ADDRESS2", "TELEPHONE", "FAX"};
    const QString quoted = QuoteIdentifier(table);
    const QString match = QStringLiteral(" FROM COMPANY C WHERE C.COMPANYID = ") + quoted + QStringLiteral(".COMPFEDID");
    QStringList sets;
    // Targets and sources pair up by index, so a target list must keep the order of the sources
    // and hold no more than six names.
    for (qsizetype i = 0; i < targets.size(); ++i)
        sets.append(targets.at(i) + QStringLiteral(" = (SELECT C.") + sources.at(i)
                    + match + QLatin1Char(')'));
    // The EXISTS test leaves rows without a matching company alone; without it their subqueries
    // would yield NULL and wipe the stored contact fields. An Execute result of 0 counts as
    // success.
    return db.Execute(QStringLiteral("UPDATE ") + quoted + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
                          + QStringLiteral(" WHERE EXISTS (SELECT 1") + match + QLatin1Char(')'),
                      label)
        == 0;
}

} // namespace

bool Refresh1096Contact(DBObj& db)
{
    return copyContact(db, QStringLiteral("1096"), {"P_CONTACT", "P_EMAIL", "P_ADDRLN1", "P_ADDRLN2", "P_PHONE", "P_FAX"},
                       QStringLiteral("Update 1096 Company Info"));
}

bool RefreshW3Contact(DBObj& db)
{
    return copyContact(db, QStringLiteral("W3"), {"CONTACT_NAME", "EMAIL", "E_ADDRLN1", "E_ADDRLN2", "PHONE", "FAX"},
                       QStringLiteral("Update W3 Company Info"));
}
