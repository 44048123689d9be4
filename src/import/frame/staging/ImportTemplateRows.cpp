#include "ImportTemplateRows.h"

#include "ImportForm.h"

#include <algorithm>
#include <iterator>

namespace {

// The notes of the rows a template's import never reads, in order; the last stands in
// any row past them.
const char* const kNotes[] = {
    "Rows 2 to 9 are never read. Type one return per row from row 10 down, with no empty rows between returns.",
    "On the Import Data screen, give the number of returns in \"# of Records to Import:\".",
    "Type TINs with their dashes (123-45-6789 or 12-3456789) and ZIP codes as text, so that leading zeros stay.",
    "Amounts may carry commas; leave a box empty when it holds no amount.",
    "A check-box column takes T when the box applies.",
    "A value longer than its column holds is never cut: its row is not imported and the error list names it; "
    "the sheet \"How to fill in\" says what each column takes and how many characters it holds.",
    "Keep the sheet's name and the order of its columns: the import finds each value by its column.",
};

} // namespace

QStringList ImportTemplateHeadings(const ImportForm& form)
{
    QStringList headings;
    for (const ImportColumn& column : form.columns)
        headings.append(column.field);
    return headings;
}

QList<QStringList> ImportTemplateUnreadRows(const QStringList& headings, int firstDataRow)
{
    QList<QStringList> rows;
    if (firstDataRow <= 2)
        return rows;
    // Rows 2 to the one before the headings again, then the headings.
    for (int row = 2; row < firstDataRow - 1; ++row) {
        const size_t note = std::min<size_t>(size_t(row - 2), std::size(kNotes) - 1);
        rows.append(QStringList{QString::fromUtf8(kNotes[note])});
    }
    rows.append(headings);
    return rows;
}
