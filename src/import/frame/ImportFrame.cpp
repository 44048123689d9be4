#include "ImportFrame.h"

#include "ImportAppliedForKeys.h"
#include "ImportCaptions.h"
#include "ImportCleanUp.h"
#include "ImportCountries.h"
#include "ImportFieldFit.h"
#include "ImportForm.h"
#include "ImportBlanks.h"
#include "ImportListedRows.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"
#include "ImportRun.h"
#include "ImportStatements.h"
#include "ImportStoredForms.h"
#include "ImportTotals.h"

#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "Transaction.h"
#include "WorkbookRead.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// Whether `text` begins or ends with a blank, read without a copy: a text that shares a
// sheet's cell is copied by any access that could change it.
bool blankAtAnEnd(const QString& text)
{
    return ImportBlankAtAnEnd(QStringView(text));
}

// Whether a sheet cell holds anything but blanks.
bool holdsText(const QString& cell)
{
    return ImportHoldsText(cell);
}

// Why a sheet row that holds a value is no return, before any check of its values: it
// holds no TIN (nor the value that may stand in for one), or no name of its recipient at
// all, which the recipient screen refuses. Empty for any other row, and for a row of
// blanks, which the clean-up's purge of rows without a TIN removes.
QString sheetRowFault(const ImportForm& form, const QStringList& row)
{
    const StagedRecipientFields& fields = form.errorListFields ? *form.errorListFields : form.staged;
    const auto cell = [&](const QString& field) {
        for (qsizetype k = 0; !field.isEmpty() && k < form.columns.size() && k < row.size(); ++k) {
            if (form.columns[k].field == field)
                return row[k];
        }
        return QString();
    };
    if (!std::any_of(row.begin(), row.end(), holdsText))
        return QString();
    return ImportRecipientRowFault(holdsText(cell(fields.tin)) || holdsText(cell(form.tinStandIn)),
                                   cell(fields.firstName).trimmed(), cell(fields.lastName).trimmed(),
                                   cell(fields.name2).trimmed());
}

// The sheet rows that hold a value but no TIN or no recipient's name, added to those the
// stage takes out (`leaving`), each with the staged row it became, in the order of the
// sheet. The stage stages the rows it is handed in their order, one staging row each:
// every row (a form's own stage) or every row that holds a cell.
void takeOutRowsWithoutRecipient(DBObj& db, const ImportRun& run, const ImportForm& form, const QList<QStringList>& rows,
                                 QList<StagedRowTakenOut>& leaving)
{
    QList<qsizetype> staged;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        if (form.ownStage || std::any_of(rows[index].begin(), rows[index].end(), [](const QString& c) { return !c.isEmpty(); }))
            staged.append(index);
    }
    QList<qint64> rowIds;
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT rowid FROM ") + form.stagingTable()
                                                                         + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY rowid"));
        read.Bind({run.payer.key});
        while (read.Step())
            rowIds.append(read.Column(0).toLongLong());
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Copying ") + form.formCode + QStringLiteral(" tax"));
    }
    if (rowIds.size() < staged.size())
        throw ImportFailure(QStringLiteral("Copying ") + form.formCode + QStringLiteral(" tax"));
    QSet<qsizetype> listed;
    for (const StagedRowTakenOut& row : std::as_const(leaving))
        listed.insert(row.index);
    for (qsizetype k = 0; k < staged.size(); ++k) {
        const qsizetype index = staged[k];
        if (listed.contains(index))
            continue;
        const QString reason = sheetRowFault(form, rows[index]);
        if (!reason.isEmpty())
            leaving.append({index, rowIds[k], reason});
    }
    std::stable_sort(leaving.begin(), leaving.end(),
                     [](const StagedRowTakenOut& a, const StagedRowTakenOut& b) { return a.index < b.index; });
}

// The statement that stages one sheet row: the form's columns bound in order, the
// fields no sheet column feeds as the empty text, the year where the form stages one and
// the payer's key; the values every row is staged with after its cells.
struct SheetInsert {
    QString sql;
    QStringList bound;
    QVariantList more;
};

SheetInsert sheetInsert(const ImportForm& form, const ImportRun& run)
{
    SheetInsert insert;
    QStringList fields;
    QStringList marks;
    for (const ImportColumn& column : form.columns) {
        fields.append(column.field);
        marks.append(QStringLiteral("?"));
        insert.bound.append(column.field);
    }
    for (const QString& field : form.emptyFields) {
        fields.append(field);
        marks.append(QStringLiteral("''"));
    }
    if (!form.yearField.isEmpty()) {
        fields.append(form.yearField);
        marks.append(QStringLiteral("?"));
        insert.bound.append(form.yearField);
        insert.more.append(run.year);
    }
    insert.bound.append(QStringLiteral("COMPFEDID"));
    insert.more.append(run.payer.key);
    insert.sql = QStringLiteral("INSERT INTO ") + form.stagingTable() + QStringLiteral(" (") + fields.join(QStringLiteral(", "))
                 + QStringLiteral(", COMPFEDID) VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(", ?)");
    return insert;
}

// The cells of a sheet row as they are staged: each kept as its column says (commas out,
// trimmed; an amount or a whole number as every sheet stage keeps one,
// ImportSheetAmountCell) and in its stored form. Each cell is changed in place, and only
// where a rule finds something to change: most cells are kept as the sheet's own text,
// without a copy. An amount goes in as the bytes of its stored form, laid out straight
// from the cell.
class SheetRowValues {
public:
    explicit SheetRowValues(const ImportForm& form);

    // The staging fields of the form's columns, in order.
    const QStringList& fields() const { return m_fields; }
    // Stages `row` with `insert`, `more` after its cells; `takenOut` for a row that leaves
    // again.
    void stage(ImportRows& insert, const QStringList& row, const QVariantList& more, bool takenOut);

private:
    // Cell `i` of `row` as it is staged, where it is no amount laid out as bytes.
    void keep(const QStringList& row, qsizetype i, bool takenOut);

    const ImportForm& m_form;
    const ImportRowForms m_stored;
    QStringList m_fields;
    QList<bool> m_marks;
    QList<bool> m_quoted;
    QList<bool> m_commasRemoved;   // each column's, looked up once rather than for every cell
    QList<bool> m_numbers;         // an amount or a whole number
    QList<int> m_widths;
    QStringList m_kept;
    ImportStoredAmounts m_amounts;
};

SheetRowValues::SheetRowValues(const ImportForm& form)
    : m_form(form), m_stored(form), m_kept(form.columns.size()), m_amounts(form.columns.size())
{
    for (const ImportColumn& column : form.columns) {
        m_fields.append(column.field);
        m_marks.append(form.flagFields.contains(column.field));
        m_quoted.append(ImportStagesQuoted(form, column));
        m_commasRemoved.append(ImportCommasRemoved(form, column));
        m_numbers.append(form.amountFields.contains(column.field) || form.wholeNumberFields.contains(column.field));
        m_widths.append(ImportHeldWidth(form, column.field));
    }
}

void SheetRowValues::stage(ImportRows& insert, const QStringList& row, const QVariantList& more, bool takenOut)
{
    for (qsizetype i = 0; i < m_form.columns.size(); ++i) {
        const QStringView cell = i < row.size() ? QStringView(row[i]) : QStringView();
        // An amount laid out is a plain number, which the swap of apostrophes leaves as it
        // is. It is read whole: the fit judged its stored form against its width.
        if (!m_numbers[i] || !m_amounts.take(m_stored, i, ImportSheetAmountCell(cell)))
            keep(row, i, takenOut);
    }
    m_amounts.run(insert, m_kept, more);
}

void SheetRowValues::keep(const QStringList& row, qsizetype i, bool takenOut)
{
    const ImportColumn& column = m_form.columns[i];
    QString& text = m_kept[i];
    text = i < row.size() ? row[i] : QString(QLatin1String(""));
    if (m_commasRemoved[i])
        text = RemoveCommas(text);
    else if (m_numbers[i])
        text = ImportSheetAmountCell(text);
    else if (column.trim && blankAtAnEnd(text))
        text = TrimImportBlanks(text);
    if (m_quoted[i])
        text = QuoteForSql(text);
    // The sheet's values go in already in their stored forms: the clean-up, which rows
    // from a text file pass through as well, then has nothing to rewrite. The fit judged
    // that form, whole, against the field's width.
    m_stored.applyTo(i, text);
    // Only a row taken out holds a value wider than its field: it is staged cut, to be
    // read back for its error row, which names the whole value. A mark is read whole
    // ("TRUE", "FALSE"): its stored form is one character or none.
    if (takenOut && m_widths[i] > 0 && !m_marks[i])
        text = FirstCharacters(text, m_widths[i]);
}

} // namespace

ImportRecordCount ReadImportRecordCount(const QString& typed, int firstDataRow)
{
    ImportRecordCount count;
    const QString digits = typed.trimmed();
    bool whole = !digits.isEmpty();
    for (const QChar c : digits)
        whole = whole && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!whole) {
        count.refusal = QStringLiteral("Please enter number of records to import.");
        return count;
    }
    // A count of more digits than any worksheet's rows is refused before it is read.
    const qint64 most = kImportSheetRows - firstDataRow + 1;
    bool read = false;
    const qint64 records = digits.size() <= 18 ? digits.toLongLong(&read) : 0;
    if (!read || records > most) {
        count.refusal = QStringLiteral("A worksheet holds at most ") + QLocale(QLocale::English).toString(most)
                        + QStringLiteral(" records from row ") + QString::number(firstDataRow)
                        + QStringLiteral(". Please enter a smaller number of records to import.");
        return count;
    }
    count.records = records;
    return count;
}

QList<QStringList> SheetRowsWithCells(const SheetRead& read, qint64 firstRow, qint64 lastRow, int columns,
                                      QList<qint64>* sheetRows)
{
    QList<QStringList> rows;
    // A row without a cell stages nothing: only the rows that hold one are laid out, so a
    // lone cell far down the sheet costs one row, not one for every row above it.
    const qint64 last = std::min<qint64>(lastRow, read.rows.size());
    for (qint64 row = std::max<qint64>(firstRow, 1); row <= last; ++row) {
        const QStringList& line = read.rows[row - 1];
        bool anything = false;
        for (int column = 0; column < columns && column < line.size() && !anything; ++column)
            anything = !line[column].isEmpty();
        if (!anything)
            continue;
        QStringList cells;
        cells.reserve(columns);
        for (int column = 1; column <= columns; ++column)
            cells.append(read.cell(row, column));
        rows.append(cells);
        if (sheetRows)
            sheetRows->append(row);
    }
    return rows;
}

SheetReadingPasses ReadingPasses(const ImportSheetReading& reading, qint64 firstDataRow, qint64 records)
{
    SheetReadingPasses passes;
    if (records <= 0)
        return passes;
    passes.firstRow = reading.headingsCounted ? 1 : firstDataRow;
    passes.lastRow = firstDataRow + records - 1 + reading.passesPastRecords;
    passes.countOffset = reading.countOffset;
    // The grid's rows but its lettered row and the heading row.
    passes.dataRows = std::max<qint64>(records + reading.gridRowsPastCount - 2, 0);
    passes.lastShownRow = std::min(passes.lastRow, firstDataRow + passes.dataRows - 1);
    passes.numberedRows = records + reading.numberedRowsPastCount;
    return passes;
}

ImportSheet ReadImportSheet(const ImportForm& form, const QString& path, qint64 count)
{
    ImportSheet sheet;
    if (count <= 0) {
        sheet.read.status = WorkbookStatus::Read;
        return sheet;
    }
    // No row past the worksheet's last is asked for, however large the count.
    const qint64 records = std::min(count, kImportSheetRows);
    const qint64 lastRow = std::min(kImportSheetRows, form.firstDataRow + records - 1 + form.rowsPastCount);
    const qint64 lastShown = std::min(kImportSheetRows, ReadingPasses(form.reading, form.firstDataRow, records).lastShownRow);
    // The rows between the heading row and the first record's are neither shown nor staged.
    sheet.read = ReadWorkbookSheet(path, form.worksheet,
                                   SheetRange{std::max(lastRow, lastShown), form.sheetColumnsRead(),
                                              form.firstDataRow > 2 ? 2 : 0, form.firstDataRow - 1});
    if (!sheet.read.ok())
        return sheet;
    sheet.rows = SheetRowsWithCells(sheet.read, form.firstDataRow, lastRow, int(form.columns.size()), &sheet.sheetRows);
    return sheet;
}

void StageImportRows(DBObj& db, ImportRun& run, const ImportForm& form, const QList<QStringList>& rows,
                     QList<StagedRowTakenOut>* takenOut)
{
    const SheetInsert statement = sheetInsert(form, run);
    ShowImportCaptions(db, run, form, ImportStage::Copying);
    ImportRows staged(db, statement.sql, QStringLiteral("Copying ") + form.formCode + QStringLiteral(" tax"));
    std::optional<ImportOwnChecks> ownChecks;
    if (staged.checkAs(form.stagingTable(), statement.bound, form.emptyFields))
        ownChecks.emplace(db);
    SheetRowValues values(form);
    ImportRowsToStage toStage(db, takenOut, ImportTextColumns(form, values.fields()));
    // A value longer than its field is never cut to fit, and a state code, a ZIP, a mark
    // and a date are judged as the sheet gives them ("DENVER" is no state code, whatever
    // its first two letters are; "FALSE" ticks no box that only a T ticks): its row is
    // taken out.
    const ImportFieldFits fits(db, form, values.fields(), {}, ImportFitRoute::Sheet);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        // An empty row would be dropped without a trace by the clean-up.
        if (!std::any_of(rows[index].begin(), rows[index].end(), [](const QString& cell) { return !cell.isEmpty(); }))
            continue;
        // A row that holds a NUL, which the database cannot take, or a control character in
        // a name, an address, a code or an ID, is staged without them to be taken out
        // again; so is a row holding a value that does not fit its field.
        const QStringList& row = toStage.row(rows[index], index, {}, {}, fits.firstMisfitOf(rows[index]));
        values.stage(staged, row, statement.more, toStage.takingOut());
        toStage.staged();
    }
    run.stagedInStoredForms = true;
}

void RebuildImportTotals(DBObj& db, ImportRun& run, const ImportForm& form)
{
    switch (form.totals) {
    case ImportTotalsKind::Form1096:
        Build1096FromImport(db, run, form.tableName);
        break;
    case ImportTotalsKind::W3:
        BuildW3FromImport(db, run);
        break;
    case ImportTotalsKind::None:
        break;
    }
}

bool SaveImportedTax(DBObj& db, ImportRun& run, const ImportForm& form)
{
    const QString staging = form.stagingTable();
    if (ImportScalar(db, QStringLiteral("SELECT count(*) FROM ") + staging, {}, QStringLiteral("Save tax records"))
            .toLongLong()
        == 0)
        return false;
    ImportExec(db, QStringLiteral("UPDATE PERSON SET ") + Bracket(form.tableName) + QStringLiteral(" = 0 WHERE COMPANYID = ?"),
               {run.payer.key}, QStringLiteral("Reset Person Switch"));
    run.show(QStringLiteral(" Save tax records..."));

    const ImportedRecipients recipients = AppendImportRecipients(db, run, form);
    AppendImportReturns(db, run, form, recipients);
    if (form.afterAppend)
        form.afterAppend(db, run);
    RebuildImportTotals(db, run, form);
    if (form.afterTotals)
        form.afterTotals(db, run);

    FillImportCountryNames(db, run.payer.key);
    return true;
}

QString ImportCountText(qint64 count)
{
    QString digits = QString::number(count < 0 ? -count : count);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return (count < 0 ? QStringLiteral("-") : QString()) + digits;
}

QString ImportCountsText(const ImportRun& run)
{
    QString counts = QStringLiteral(" Original: ") + ImportCountText(run.original) + QStringLiteral("   //   Errors: ")
                     + ImportCountText(run.errors) + QStringLiteral("   //   Imported: ") + ImportCountText(run.total);
    if (run.listed > 0)
        counts += QStringLiteral("   //   Listed: ") + ImportCountText(run.listed);
    return counts;
}

QString ImportSummaryText(const QString& imported, const ImportRun& run)
{
    return (run.total > 0 ? imported : QStringLiteral(" Nothing was imported.")) + QLatin1Char('\n') + ImportCountsText(run);
}

QString ImportDoneText(const QString& caption)
{
    return QLatin1Char(' ') + ImportTextDoneText(caption);
}

QString ImportTextDoneText(const QString& formCode)
{
    return formCode + QStringLiteral(" tax file is imported.");
}

namespace {

// The steps of one import after its rows are staged, inside its unit of work: the rows
// taken out read and set aside, the clean-up (the form's own or the frame's), the rows
// listed for returns imported, the error rows of those taken out, the after-import save
// or the transmittal rebuild.
void cleanUpAndSave(DBObj& db, ImportRun& run, const ImportForm& form, const ImportStaging& staging,
                    const QList<StagedRowTakenOut>& leaving, const ImportListedRows& listed, EinPrefixLookup& prefixes)
{
    ImportRowsTakenOut takenOut(db, run, form, leaving, staging.what, staging.number, staging.step);
    if (form.ownCleanUp)
        form.ownCleanUp(db, run);
    else
        CleanUpImport(db, run, form, prefixes);
    // Two rows of one person of the TIN applied for at two addresses cannot be told apart.
    TakeOutImportAppliedForOfTwoAddresses(db, run, form);
    // Counted once no more rows leave: a row listed and then taken out is no return imported.
    run.listed = listed.forStagedReturns(run, form);
    takenOut.list(run);
    // The errors are the records refused, however many error rows each has: the file's
    // records are those refused and those imported.
    if (staging.errorsAreRecordsRefused)
        run.errors = std::max<qint64>(0, run.original - run.total);
    // The transmittal rows are kept in step with the returns on file as the rebuild keeps
    // them, with nothing left to append as well: a row updated keeps what the user typed
    // in it, and a row goes only when no return of its filing is left.
    if (!(form.ownSave ? form.ownSave(db, run) : SaveImportedTax(db, run, form)))
        RebuildImportTotals(db, run, form);
}

} // namespace

std::optional<ImportFailed> RunImportUnitOfWork(DBObj& db, const std::function<bool()>& work)
{
    // The unit stands until its failure is read: a reason the data file keeps for the end
    // of the unit (a write it could not make) is taken before the rollback, so that the
    // import's message alone tells it.
    std::optional<Transaction> tx;
    QString step = QStringLiteral("Begin");
    try {
        tx.emplace(db);
        step.clear();
        if (!work())
            return std::nullopt;
        step = QStringLiteral("Commit");
        tx->commit();
        return std::nullopt;
    } catch (const ImportFailure& failure) {
        return ImportFailed{failure.step(), db.TakeFailureReason()};
    } catch (const DbError& error) {
        // A failure the database object did not note is told in the engine's own words.
        const QString reason = db.TakeFailureReason();
        return ImportFailed{step, reason.isEmpty() ? error.description() : reason};
    }
}

QString ImportFailedText(const QString& failedStep, const QString& reason)
{
    QString text = QStringLiteral("The import could not be completed and nothing was changed.");
    if (!failedStep.isEmpty())
        text += QStringLiteral(" The step that failed: ") + failedStep + QLatin1Char('.');
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    return text;
}

ImportOutcome RunStagedImport(DBObj& db, ImportRun& run, const ImportForm& form, const ImportStaging& staging,
                              EinPrefixLookup& prefixes)
{
    ImportOutcome outcome;
    run.original = run.errors = run.total = run.listed = 0;
    run.stagedForPayerOnly = false;
    const ImportPageCache cache(db);
    const std::optional<ImportFailed> failure = RunImportUnitOfWork(db, [&] {
        const ImportListedRows listed(db);
        const QString empty = QStringLiteral("DELETE FROM ") + form.stagingTable();
        ImportExec(db, empty, {}, QStringLiteral("Delete Payer's tax info"));
        ImportStagingCopy copy(db, form.stagingTable(), true);
        // A row that holds a control character it cannot take leaves alone.
        QList<StagedRowTakenOut> leaving;
        staging.stage(leaving);
        copy.addIndexes();
        cleanUpAndSave(db, run, form, staging, leaving, listed, prefixes);
        ImportExec(db, empty, {}, QStringLiteral("Delete Payer's tax info"));
        return true;
    });
    if (failure) {
        outcome.failedStep = failure->step;
        outcome.reason = failure->reason;
        run.original = run.errors = run.total = run.listed = 0;
    } else {
        outcome.result = ImportResult::Imported;
    }
    // The staging table holds no row of the run's any more.
    run.stagedForPayerOnly = false;
    return outcome;
}

ImportOutcome RunImport(DBObj& db, ImportRun& run, const ImportForm& form, const ImportSheet& sheet,
                        EinPrefixLookup& prefixes)
{
    ImportStaging staging;
    staging.stage = [&](QList<StagedRowTakenOut>& leaving) {
        if (form.ownStage) {
            form.ownStage(db, run, form, sheet.rows, &leaving);
        } else {
            StageImportRows(db, run, form, sheet.rows, &leaving);
            run.stagedForPayerOnly = true;
        }
        // A row that holds a value but no TIN, or no recipient's name, leaves alone too:
        // only rows of blanks reach the clean-up's purge.
        takeOutRowsWithoutRecipient(db, run, form, sheet.rows, leaving);
        run.stagedInStoredForms = true;
    };
    staging.what = QStringLiteral("Row");
    staging.number = [&](qsizetype index) { return sheet.sheetRows.value(index, form.firstDataRow + index); };
    staging.step = QStringLiteral("Copying ") + form.formCode + QStringLiteral(" tax");
    return RunStagedImport(db, run, form, staging, prefixes);
}

ImportOutcome RunImport(DBObj& db, ImportRun& run, const ImportForm& form, const QList<QStringList>& rows,
                        EinPrefixLookup& prefixes)
{
    ImportSheet sheet;
    sheet.rows = rows;
    for (qsizetype index = 0; index < rows.size(); ++index)
        sheet.sheetRows.append(form.firstDataRow + index);
    return RunImport(db, run, form, sheet, prefixes);
}
