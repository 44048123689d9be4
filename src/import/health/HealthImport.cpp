#include "HealthImport.h"

#include "ImportBlanks.h"
#include "ImportCaptions.h"
#include "ImportCleanUp.h"
#include "ImportCountries.h"
#include "ImportFieldFit.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "ImportRecipients.h"
#include "ImportRowsTakenOut.h"
#include "ImportRun.h"
#include "ImportStatements.h"
#include "ImportStoredForms.h"

#include "DateKind.h"
#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"
#include "StateCodeKind.h"
#include "TextHelpers.h"
#include "TextKind.h"
#include "TinFormats.h"
#include "TinKind.h"
#include "ValueSpelling.h"
#include "ZipKind.h"

#include <functional>

#include <sqlite3.h>

namespace {

// The blank rows below the data rows that a read sheet always hands to the stage step.
constexpr int kBlankRowsStaged = 6;

// A one-character cell that a spreadsheet shows as TRUE or FALSE (a box ticked or not,
// kept as a boolean) holds the letter it stands for, T or F; any other text as it stands.
QString spelledLetter(const QString& trimmed)
{
    if (trimmed.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("T");
    if (trimmed.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("F");
    return trimmed;
}

// A sheet cell as its layout row keeps it, whole: blanks cut, an initial in upper case,
// an amount as every sheet stage keeps one (its commas kept for the amount kind to read),
// a boolean in a one-character field as its letter. Whether it fits its field is judged
// on this.
QString keptCell(const QString& text, const HealthStagingField& field)
{
    switch (field.rule) {
    case HealthCellRule::Trim: return field.cut == 1 ? spelledLetter(text.trimmed()) : text.trimmed();
    case HealthCellRule::Initial: return TextKind::upper(text).trimmed();
    case HealthCellRule::Amount: return ImportSheetAmountCell(text);
    case HealthCellRule::NotInSheet: break;
    }
    return QString(QLatin1String(""));
}

} // namespace

ImportSheet ReadExcelSheet(const ImportForm& form, const QString& path, qint64 count)
{
    return ReadImportSheet(form, path, count);
}

namespace {

// The statement that stages a row of `layout` for a payer.
QString healthInsertSql(const QString& staging, const QList<HealthStagingField>& layout)
{
    QStringList fields;
    QStringList marks;
    for (const HealthStagingField& field : layout) {
        fields.append(field.field);
        marks.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO ") + staging + QStringLiteral(" (") + fields.join(QStringLiteral(", "))
           + QStringLiteral(", COMPFEDID) VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(", ?)");
}

// The layout's rows a sheet column feeds, in the sheet's order.
QList<const HealthStagingField*> sheetFieldsOf(const QList<HealthStagingField>& layout)
{
    QList<const HealthStagingField*> sheetFields;
    for (const HealthStagingField& field : layout) {
        if (field.rule != HealthCellRule::NotInSheet)
            sheetFields.append(&field);
    }
    return sheetFields;
}

// A row's cells, each as its layout row keeps it.
QStringList keptRowOf(const QList<const HealthStagingField*>& sheetFields, const QStringList& row)
{
    QStringList kept;
    kept.reserve(sheetFields.size());
    for (qsizetype c = 0; c < sheetFields.size(); ++c)
        kept.append(keptCell(c < row.size() ? row[c] : QString(), *sheetFields[c]));
    return kept;
}

// The values a row stages: each cell in the form its kind gives it, for the payer. Only a
// row taken out (`cut`) holds a cell that does not fit, staged cut to be read back for its
// error row.
QVariantList stagedValuesOf(const QList<HealthStagingField>& layout, const ImportFieldFits& fits, const QStringList& kept,
                            bool cut, qint64 payer)
{
    QVariantList values;
    values.reserve(layout.size() + 1);
    qsizetype column = 0;
    for (const HealthStagingField& field : layout) {
        const bool fromSheet = field.rule != HealthCellRule::NotInSheet;
        if (fromSheet && column < kept.size())
            values.append(QuoteForSql(cut ? FirstCharacters(kept[column], field.width) : fits.staged(column, kept[column])));
        else
            values.append(QString(QLatin1String("")));
        if (fromSheet)
            ++column;
    }
    values.append(payer);
    return values;
}

} // namespace

void StageHealthRows(DBObj& db, const ImportRun& run, const QString& staging, const QList<HealthStagingField>& layout,
                     const QList<QStringList>& rows, QList<StagedRowTakenOut>* takenOut, const ImportForm* form)
{
    const QString formCode = staging.mid(3);
    run.show(QStringLiteral("Copying ") + formCode.left(4) + QLatin1Char('-') + formCode.mid(4) + QStringLiteral(" tax..."));
    ImportRows insert(db, healthInsertSql(staging, layout), QStringLiteral("Copying ") + formCode + QStringLiteral(" tax"));
    const QList<const HealthStagingField*> sheetFields = sheetFieldsOf(layout);
    QList<bool> textColumns;
    QStringList cells;
    QList<int> widths;
    for (const HealthStagingField* field : std::as_const(sheetFields)) {
        textColumns.append(field->rule != HealthCellRule::Amount);
        cells.append(field->field);
        widths.append(field->width);
    }
    // The TIN of each row as the sheet holds it, for the error list.
    ImportRowsToStage toStage(db, takenOut, ImportTextColumns(textColumns, form ? cells.indexOf(form->staged.tin) : -1));
    // A value is never cut to fit its field: a row holding one that does not is taken out.
    const ImportFieldFits fits =
        form ? ImportFieldFits(db, *form, cells, widths, ImportFitRoute::Sheet) : ImportFieldFits(cells, widths);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const QStringList kept = keptRowOf(sheetFields, rows[index]);
        const QStringList& staged = toStage.row(rows[index], index, {}, {}, fits.firstMisfitOf(kept));
        insert.run(stagedValuesOf(layout, fits, &staged == &rows[index] ? kept : keptRowOf(sheetFields, staged),
                                  toStage.takingOut(), run.payer.key));
        toStage.staged();
    }
    for (int blank = 0; blank < kBlankRowsStaged; ++blank)
        insert.run(stagedValuesOf(layout, fits, QStringList(), false, run.payer.key));
}

void WalkStagedRows(DBObj& db, const QString& staging, const QStringList& fields, const QString& order,
                    const std::function<void(QStringList&)>& visit, const QString& description)
{
    WalkStagedRows(db, staging, fields, order, [&](QStringList& row, qint64) { visit(row); }, description);
}

void WalkStagedRows(DBObj& db, const QString& staging, const QStringList& fields, const QString& order,
                    const std::function<void(QStringList&, qint64)>& visit, const QString& description)
{
    struct Change {
        QVariantList values;
    };
    QList<Change> changes;
    try {
        SqlStatement read = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT rowid, ") + fields.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                  + staging + QStringLiteral(" ORDER BY ")
                                  + (order.isEmpty() ? QString() : order + QStringLiteral(", ")) + QStringLiteral("rowid"));
        QStringList values;
        while (read.Step()) {
            values.clear();
            bool anyMissing = false;
            for (int i = 0; i < fields.size(); ++i) {
                // A missing value reads as empty, and is written back so (as every visited
                // row is).
                const bool missing = sqlite3_column_type(read.handle(), i + 1) == SQLITE_NULL;
                anyMissing = anyMissing || missing;
                values.append(missing ? QString(QLatin1String("")) : ImportColumnText(read.handle(), i + 1));
            }
            const QStringList before = values;
            visit(values, sqlite3_column_int64(read.handle(), 0));
            if (values == before && !anyMissing)
                continue;
            Change change;
            for (const QString& value : values)
                change.values.append(value);
            change.values.append(sqlite3_column_int64(read.handle(), 0));
            changes.append(change);
        }
    } catch (const DbError&) {
        throw ImportFailure(description);
    }
    if (changes.isEmpty())
        return;
    QStringList assignments;
    for (const QString& field : fields)
        assignments.append(field + QStringLiteral(" = ?"));
    ImportRows write(db,
                     QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "))
                         + QStringLiteral(" WHERE rowid = ?"),
                     description);
    for (const Change& change : changes)
        write.run(change.values);
}

qint64 StagedRowCount(DBObj& db, const QString& staging)
{
    return ImportScalar(db, QStringLiteral("SELECT COUNT(COMPFEDID) FROM ") + staging, {}, QStringLiteral("Count ") + staging)
        .toLongLong();
}

void DeleteStagedBlankLines(DBObj& db, const QString& staging, const QList<HealthStagingField>& layout,
                            const QString& description)
{
    QStringList nothing;
    for (const HealthStagingField& field : layout) {
        if (field.rule != HealthCellRule::NotInSheet)
            nothing.append(QStringLiteral("ifnull(") + field.field + QStringLiteral(", '') = ''"));
    }
    ImportExec(db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE ") + nothing.join(QStringLiteral(" AND ")),
               {}, description);
}

void ShowStagedValueCaptions(DBObj& db, const ImportRun& run, const QString& staging, const QString& text,
                             const QStringList& columns, const QString& description)
{
    for (const QString& column : columns)
        ShowImportRowCaptions(db, run, text,
                              QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + staging
                                  + QStringLiteral(" ORDER BY ") + column,
                              {}, description);
}

bool SaveImportedHealthTax(DBObj& db, ImportRun& run, const HealthAppendForm& form)
{
    if (StagedRowCount(db, form.staging) == 0)
        return false;
    ImportExec(db, QStringLiteral("UPDATE PERSON SET ") + Bracket(form.formCode) + QStringLiteral(" = 0 WHERE COMPANYID = ?"),
               {run.payer.key}, QStringLiteral("Reset Person Switch"));
    run.show(QStringLiteral(" Save tax records..."));
    AppendHealthImport(db, run, form);
    FillImportCountryNames(db, run.payer.key);
    return true;
}

QStringList HealthCoveredLineMarks(const QString& prefix, int first, int last)
{
    QStringList marks;
    for (int line = first; line <= last; ++line) {
        const QString stem = prefix + QString::number(line);
        marks.append(stem + QLatin1Char('D'));
        for (const QString& month : HealthMonthWords())
            marks.append(stem + QLatin1Char('_') + month);
    }
    return marks;
}

QStringList HealthStoredMarks(DBObj& db, const QStringList& columns, const QString& description)
{
    if (!RegisterImportFormFunctions(db))
        throw ImportFailure(description);
    QStringList assignments;
    for (const QString& column : columns)
        assignments.append(column + QStringLiteral(" = tallyform_import_mark(") + column + QStringLiteral(", 0)"));
    return assignments;
}

namespace {

// A staged value, its apostrophes quoted as the stage quotes them, in the form `rule`
// gives the value the file wrote: a spreadsheet's text marker ("'08020") is read as one.
QString storedAsWritten(const QString& staged, const std::function<QString(const QString&)>& rule)
{
    return staged.contains(u'"') ? QuoteForSql(rule(UnquoteFromSql(staged))) : rule(staged);
}

} // namespace

QString HealthBirthDate(const QString& text)
{
    return storedAsWritten(text, [](const QString& value) { return DateKind(false, true).stored(value); });
}

QString HealthStoredPostalCode(const QString& text)
{
    return storedAsWritten(text, [](const QString& value) { return ZipKind(false).stored(value); });
}

QString HealthStoredStateCode(const QString& text)
{
    return storedAsWritten(text, [](const QString& value) { return StateCodeKind::spelled(value); });
}

QString HealthStoredTin(const QString& text)
{
    return storedAsWritten(text, [](const QString& value) {
        // Only a TIN without any digit is applied for: the append writes it "APPLIED FOR".
        // One that holds digits among other characters ("SSN 234567890", "123-45-678O")
        // is a TIN mistyped, kept as written for the TIN check to name.
        const QString tin = TinKind(true).stored(value);
        return TinKind::appliedForText(tin) ? QString(QLatin1String("")) : SsnKind().stored(tin);
    });
}

bool HealthTinHoldsOtherThanDigits(const QString& tin)
{
    return std::any_of(tin.begin(), tin.end(), [](QChar c) { return (c < u'0' || c > u'9') && c != u'-'; });
}

QString HealthStoredCoveredSsn(const QString& text)
{
    if (ValueSpelling(text).view().trimmed().isEmpty())
        return QString(QLatin1String(""));
    return SsnKind().stored(text);
}

QStringList HealthCoveredLineFields(const QString& prefix, int first, int last, QChar part)
{
    QStringList fields;
    for (int line = first; line <= last; ++line)
        fields.append(prefix + QString::number(line) + part);
    return fields;
}

ImportForm HealthImportForm(const QString& caption, const QString& formCode, const QList<HealthStagingField>& layout,
                            const std::function<void(DBObj&, ImportRun&)>& cleanUp, const HealthAppendForm& append)
{
    ImportForm form;
    form.caption = caption;
    form.formCode = formCode;
    form.tableName = formCode;
    form.worksheet = QStringLiteral("y15") + formCode;
    form.setSheetLayout(kImportHealthSheetFromRow10);
    for (const HealthStagingField& field : layout) {
        if (field.rule != HealthCellRule::NotInSheet)
            form.columns.append(ImportColumn{field.field, field.cut, true, true, false});
        else
            form.emptyFields.append(field.field);
        if (field.rule == HealthCellRule::Amount)
            form.amountFields.append(field.field);
    }
    form.totals = ImportTotalsKind::None;
    // The error list names the form by its caption and shows the recipient's columns.
    form.errorFileType = caption;
    StagedRecipientFields listed;
    listed.tin = QStringLiteral("R_SSN");
    listed.firstName = QStringLiteral("R_FNAME");
    listed.middleName = QStringLiteral("R_MNAME");
    listed.lastName = QStringLiteral("R_LNAME");
    listed.address1 = QStringLiteral("R_ADDR");
    listed.city = QStringLiteral("R_CITY");
    listed.state = QStringLiteral("R_STATE");
    listed.zip = QStringLiteral("R_POSTALCODE");
    for (QString* none : {&listed.suffix, &listed.name2, &listed.address2, &listed.province, &listed.postalCode,
                          &listed.countryCode, &listed.phone, &listed.accountNo})
        none->clear();
    form.errorListFields = listed;
    // The recipient's fields are the responsible individual's or the employee's. Their
    // state and postal code hold a foreign address's province and its country and postal
    // code as well, as the return's screen holds them, and the row has no country: they
    // are a state code and a ZIP only where the address is a US one.
    form.staged = listed;
    // The staged suffix, which the error list does not show, tells a person of the TIN
    // applied for from another of its names.
    form.staged.suffix = QStringLiteral("R_SUFFIX");
    form.staged.state.clear();
    form.staged.zip.clear();
    form.addressesWithoutCountry.append({listed.state, listed.zip});
    // The recipient's TIN is judged on both routes: the form's TIN rules leave a TIN of
    // other digits than an SSN has as it stands. A date is read from the digits a date box
    // lays out too ("02.03.2001"), as the screen's date cells read it.
    form.tinShapedFields = QStringList{listed.tin};
    form.dateKind = DateKind(false, true);
    // The checks reject a recipient by TIN, every row of it at once.
    form.takenOutRowTakesItsTin = true;
    const QString staging = form.stagingTable();
    form.ownStage = [staging, &layout](DBObj& db, ImportRun& run, const ImportForm& form, const QList<QStringList>& rows,
                                       QList<StagedRowTakenOut>* takenOut) {
        StageHealthRows(db, run, staging, layout, rows, takenOut, &form);
    };
    form.ownCleanUp = cleanUp;
    form.ownSave = [append](DBObj& db, ImportRun& run) { return SaveImportedHealthTax(db, run, append); };
    return form;
}
