#include "ImportCleanUpRejections.h"

#include "ImportCaptions.h"
#include "ImportCleanUpListing.h"
#include "ImportErrorList.h"
#include "ImportRun.h"
#include "ImportStatements.h"
#include "ImportStoredForms.h"

#include <QHash>

namespace {

using Found = ImportCleanUpRun::Found;
using Marked = ImportCleanUpRun::Marked;

// The label a row its own faults `codes` refuse is deleted under: the first of the form's
// marks in deletion order that the row holds, where each fault marks a column and a later
// fault's mark writes over an earlier one's in the same column.
QString rowDeleteLabel(const QList<ImportRowMark>& marks, const QStringList& codes)
{
    QHash<QString, QString> marked;   // column -> the code whose mark it holds
    for (const QString& code : codes) {
        for (const ImportRowMark& mark : marks) {
            if (mark.code == code)
                marked.insert(mark.column, code);
        }
    }
    for (const ImportRowMark& mark : marks) {
        if (marked.value(mark.column) == mark.code)
            return mark.label;
    }
    return QStringLiteral("Delete Wrong Record");
}

} // namespace

void ImportRejectionCaptions(ImportCleanUpRun& c)
{
    QStringList rejectedTins(c.checkRejected.cbegin(), c.checkRejected.cend());
    rejectedTins.sort();
    ShowImportCaptions(c.db, c.run, c.form, ImportStage::Rejections, rejectedTins);
}

void ImportRejectTins(ImportCleanUpRun& c)
{
    // Every row of a TIN with a finding leaves the import; nothing else is matched.
    ImportExec(c.db, QStringLiteral("DELETE FROM ") + c.staging + QStringLiteral(" WHERE COMPFEDID = ? AND ") + c.fields.tin
                         + QStringLiteral(" IN (SELECT EE_SSN FROM PayeeCntErr WHERE Comp_ID = ?)"),
               {c.payer, c.payerText}, c.form.tinDeleteLabel);
}

void ImportRejectFailedRows(ImportCleanUpRun& c)
{
    // Only the rows that failed leave, and every row of a repeated TIN.
    ImportRows remove(c.db, QStringLiteral("DELETE FROM ") + c.staging + QStringLiteral(" WHERE rowid = ?"),
                      QStringLiteral("Delete Wrong TIN"));
    ImportRows removeTin(c.db, QStringLiteral("DELETE FROM ") + c.staging + QStringLiteral(" WHERE COMPFEDID = ? AND ")
                                   + c.fields.tin + QStringLiteral(" = ?"),
                         QStringLiteral("Delete Duplicate TIN"));
    for (const Found& row : std::as_const(c.found)) {
        if (row.rowId)
            remove.run({row.rowId});
        else
            removeTin.run({c.payer, row.tin});
    }
}

void ImportRejectRowsByTheirFaults(ImportCleanUpRun& c)
{
    // Only a TIN the TIN rules refuse takes out every row of it; a row's own fault takes
    // out that row, whatever its account number or other cells hold.
    ImportRows byTin(c.db, QStringLiteral("DELETE FROM ") + c.staging + QStringLiteral(" WHERE COMPFEDID = ? AND ")
                               + c.fields.tin + QStringLiteral(" = ?"),
                     QStringLiteral("Delete Wrong TIN"));
    ImportRowsByLabel byRow(c.db, QStringLiteral("DELETE FROM ") + c.staging + QStringLiteral(" WHERE rowid = ?"));
    for (const Found& row : std::as_const(c.found)) {
        if (row.tinRejected)
            byTin.run({c.payer, row.tin});
        else
            byRow[rowDeleteLabel(c.form.rowMarks, row.errors)].run({row.rowId});
    }
}

void ImportTakeOutMarkedRows(ImportCleanUpRun& c)
{
    // A row a check of its own refuses leaves alone, with its own error row (or one for
    // each row of its TIN), when its TIN has not taken it out already.
    ImportListMarkedRows(c, c.marked, QStringLiteral("ImportMarkedRows"));
    ImportRowsByLabel remove(c.db, QStringLiteral("DELETE FROM ") + c.staging + QStringLiteral(" WHERE rowid = ?"));
    const QMap<QString, QString>& labels = c.form.deleteLabels;
    for (const Marked& row : std::as_const(c.marked))
        remove[labels.value(row.code, QStringLiteral("Delete Wrong YEAR"))].run({row.rowId});
    for (const Marked& row : std::as_const(c.amountFaults))
        remove[labels.value(row.code, QStringLiteral("Delete Wrong Amount"))].run({row.rowId});
    for (const Marked& row : std::as_const(c.countryFaults))
        remove[QStringLiteral("Delete Wrong Country")].run({row.rowId});
    // The rows the import took out before the clean-up leave with them: the checks after
    // this read the rows kept.
    c.together = c.staging;
}

void ImportPruneEarlierErrors(ImportCleanUpRun& c)
{
    // The payer's error rows of the form from earlier imports whose TIN has a return of
    // the payer leave the list: in replace mode only where the returns it replaces are
    // still read.
    if (!c.run.append && !c.form.prunesByReplacedReturns)
        return;
    // An error row names its TIN as the file held it, a return in its stored form.
    if (!RegisterImportFormFunctions(c.db))
        throw ImportFailure(QStringLiteral("Clean TempPayeeErr"));
    ImportExec(c.db,
               QStringLiteral("DELETE FROM TempPayeeErr WHERE CompanyID = ? AND FILETYPE = ? AND rowid <= ? AND ")
                   + ImportTinKeySql(QStringLiteral("SSN")) + QStringLiteral(" IN (SELECT ")
                   + ImportTinKeySql(c.form.recipient.tin) + QStringLiteral(" FROM ") + c.form.returnTable()
                   + QStringLiteral(" WHERE COMPFEDID = ?)"),
               {c.payer, c.form.formCode, c.lastErrorBefore, c.payer}, QStringLiteral("Clean TempPayeeErr"));
}

void ImportCountKept(ImportCleanUpRun& c)
{
    c.run.total = c.countStaged();
    c.run.errors = c.run.original - c.run.total;
}
