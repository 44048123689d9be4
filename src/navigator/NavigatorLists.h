#pragma once

#include "ListLine.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class DBObj;

// The sort options of the navigator's sort box (cboSort).
enum class ListSort { Tin, FirstName, LastName, CompanyName };

// The sort a sort-box text stands for: "TIN", "First Name", "Last Name",
// "Company Name"; any other text (the prompt "Select Sort Option" included) sorts by TIN
// and the box is then to read "TIN".
ListSort ListSortFromText(const QString& text);
QString ListSortText(ListSort sort);

// ListRecipients: the recipients the payer can still issue a return of the form type to
// (the navigator's upper list), rebuilding RecipientTemp behind it in one transaction:
// pool recipients whose TIN the payer does not have yet and the payer's recipients
// without a return of the type (SSN-only form types: SSNs only; W-2C: the payer's own
// recipients without a W-2C). Each line carries its TIN, its PERSID (0 for a pool
// recipient), its identifier (the number the line ends with) in tempId and, for the
// payer's recipients, the payer key. Summary forms: RecipientTemp emptied, no lines.
// Nothing (the lists stay as they are) when no payer is chosen or the rebuild failed.
std::optional<std::vector<ListLine>> ListRecipients(DBObj& db, const QString& formKey,
                                                    std::optional<qint64> payerKey, ListSort sort);

// ListFinishedW2 ... ListFinished1095C: the payer's finished returns of the form type (the
// navigator's lower list). w3cYear is the W-3C screen's corrected year (form key "W3C").
// Nothing when no payer is chosen or the form key has no finished-return list. Each line
// carries the TIN, PERSID, ID_CLIENT and payer key. Throws DbError when the returns
// cannot be read. Blank names sort last for the form types whose lists always did;
// nothing is written to the returns.
std::optional<std::vector<ListLine>> ListFinished(DBObj& db, const QString& formKey,
                                                  std::optional<qint64> payerKey, ListSort sort,
                                                  const QString& w3cYear = {});

// The horizontal scroll extent a listing gives its list, in pixels, and the procedure
// whose remembered width governs it: the recipient list 400 on the general road, 350 for
// the SSN-only form types and 300 for the W-2C; the finished-return list 300 for the
// W-2, W-2C (the W-3C's too) and W-2G, 350 for the others. No procedure and 0 where
// nothing is listed (the summaries; a form key without a finished list).
struct ListExtent {
    QString procedure;
    int pixels = 0;
};
ListExtent RecipientListExtent(const QString& formKey);
ListExtent FinishedListExtent(const QString& formKey);

// The width each list procedure remembers from call to call, 0 at first and never
// lowered. After each line a listing adds, the width step: a line measured (in the
// navigator window's own units) wider than the remembered width makes the remembered
// width the procedure's extent, and the extent is set on the list (true).
class RememberedListWidths {
public:
    bool Step(const QString& procedure, int measured, int extent);
    // The widths of the program's run.
    static RememberedListWidths& ForTheRun();

private:
    QHash<QString, int> m_widths;
};
