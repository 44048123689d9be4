#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class DBObj;

// The print screen's payer list, the names its messages give the form types, its
// print-table count and the contact refresh of the transmittal rows.

// One payer of the list: the text shown and its key, which travels beside the text.
struct PrintPayer {
    QString text;        // NAME, a blank and NAME2, stored double quotes shown as apostrophes
    qint64 companyId = 0;
};

// Every payer, ordered by NAME and NAME2. None when the query failed.
std::optional<QList<PrintPayer>> PrintPayerList(DBObj& db);

// The first payer whose text begins with `typed`, letter case aside; -1 for none.
qsizetype MatchPayerPrefix(const QList<PrintPayer>& payers, const QString& typed);

// The name the messages give a form key: "1099MISC" -> "1099-MISC", "1099MSA" ->
// "1099-SA", "5498MSA" -> "5498-SA"; keys without a dash shown unchanged ("W2", "1098").
QString PrintFormDisplayName(const QString& formKey);

// The message of a payer without returns of the form type.
QString NoReturnsForPayerText(const QString& formKey);

// The print table the print jobs of a form key stage into ("1099MISC" -> "Print99MISC",
// "W3" -> "TempPrintW3"); empty for a key without one.
QString PrintTableOf(const QString& formKey);

// The rows of the form key's print table; none when the key has no print table or the
// count failed. The print jobs keep no count of their own: they count their keys, and a
// count of the print table taken after a job emptied it would be read by nothing.
std::optional<qint64> RecordCount(DBObj& db, const QString& formKey);

// Every payer's contact, e-mail, address lines, telephone and fax copied into its
// stored 1096 rows (Refresh1096Contact) and W-3 rows (RefreshW3Contact).
bool Refresh1096Contact(DBObj& db);
bool RefreshW3Contact(DBObj& db);
