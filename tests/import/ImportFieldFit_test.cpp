#include "BoxTable.h"
#include "ImportCleanUp.h"
#include "ImportErrorCodes1095.h"
#include "ImportFieldFit.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFrame.h"
#include "Import1099MISC.h"
#include "modAppend1095B.h"
#include "modAppend1095C.h"
#include "modAppend1099B.h"
#include "modAppend1099CAP.h"
#include "modAppend1099LTC.h"
#include "modAppendW2C.h"
#include "Import1099DIV.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"
#include "TextImport.h"
#include "TextImportFile.h"
#include "ImportRecipientList.h"
#include "ImportStoredForms.h"
#include "ImportStoredTexts.h"
#include "ValueSpelling.h"
#include "ValueWritings.h"
#include "WorkbookFiles.h"
#include "XlsFiles.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace {

// How a form's mark takes a value as a spreadsheet gives it, a sheet's TRUE and FALSE
// as boolean cells and its CSV's as those words: where only a T ticks the mark, and
// where any text does.
enum class Reads { Ticked, Empty, Refused };
struct MarkCase {
    const char* value;
    Reads onlyT;
    Reads anyText;
};
const MarkCase kMarkCases[] = {
    {"T", Reads::Ticked, Reads::Ticked},   {"t", Reads::Ticked, Reads::Ticked},   {"TRUE", Reads::Ticked, Reads::Ticked},
    {"F", Reads::Empty, Reads::Ticked},    {"FALSE", Reads::Empty, Reads::Empty}, {"", Reads::Empty, Reads::Empty},
    {"X", Reads::Refused, Reads::Ticked},  {"Y", Reads::Refused, Reads::Ticked},
};

// What a health return's checks ask beside its mark `mark`, ticked or not: a covered
// individual on the mark's line with exactly one of its all-12-months mark and its month
// marks ticked, and, on the 1095-C, its self-insured mark ticked beside him. The
// self-insured mark itself ticked has a covered individual on line 17, left empty none.
QMap<QString, QString> healthCoveredLine(const ImportForm& form, const QString& mark, bool ticked)
{
    if (!form.ownSave)
        return {};
    QMap<QString, QString> cells;
    QString line;
    if (mark == QLatin1String("PART3_COVERAGE")) {
        if (!ticked)
            return cells;
        line = QStringLiteral("PART3_17");
        cells.insert(line + QLatin1Char('D'), QStringLiteral("T"));
    } else {
        line = mark.left(mark.indexOf(QLatin1Char('_')) + 3);
        if (!ticked)
            cells.insert(mark == line + QLatin1Char('D') ? QString(line + QStringLiteral("_JAN")) : QString(line + QLatin1Char('D')),
                         QStringLiteral("T"));
        if (form.formCode == QLatin1String("1095C"))
            cells.insert(QStringLiteral("PART3_COVERAGE"), QStringLiteral("T"));
    }
    cells.insert(line + QLatin1Char('A'), QStringLiteral("KID LEE"));
    cells.insert(line + QLatin1Char('B'), QStringLiteral("400-12-9998"));
    return cells;
}

// A sheet cell typed as a spreadsheet types it: TRUE and FALSE as booleans, a number of
// an amount field as a number, a date of a date field as a date cell, the rest as text.
using TypedValue = std::function<TypedCell(const QString& field, const QString& value)>;

TypedCell plainCell(const ImportForm& form, const QString& field, const QString& value)
{
    if (value == QLatin1String("TRUE") || value == QLatin1String("FALSE"))
        return TypedCell::Boolean(value == QLatin1String("TRUE"));
    bool number = false;
    const double amount = value.toDouble(&number);
    if (number && form.amountFields.contains(field))
        return TypedCell::Number(amount);
    return TypedCell::Text(value);
}

struct FitCase {
    QMap<QString, QString> cells;
    const char* field;    // the field stored, or the one named
    const char* stored;   // nullptr: refused
    const char* holds;
    const char* named = nullptr;   // how the note names the field, where not by its name
};

// The digits 1, 2, ... of `count` characters, grouped in threes from the right with commas
// as a spreadsheet writes a number with separators.
QString digitsWithCommas(int count)
{
    QString digits;
    for (int i = 0; i < count; ++i)
        digits.append(QChar(u'0' + (i + 1) % 10));
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

} // namespace

class ImportFieldFitTest : public ImportFixture {
protected:
    // The records imported for payer 1 from a workbook of the form, typed cell by cell: an
    // .xlsx, or with `xls` an .xls.
    ImportRun importSheet(const ImportForm& form, const QList<QMap<QString, QString>>& records,
                          const TypedValue& typed = {}, bool xls = false)
    {
        QList<QList<TypedCell>> cells;
        for (const QMap<QString, QString>& record : records) {
            QList<TypedCell> row;
            for (const ImportColumn& column : form.columns) {
                const QString value = record.value(column.field);
                row.append(typed ? typed(column.field, value) : plainCell(form, column.field, value));
            }
            cells.append(row);
        }
        const QString path = m_dir.filePath(form.formCode + (xls ? QStringLiteral(".xls") : QStringLiteral(".xlsx")));
        WriteTypedSheetFile(path, form.worksheet, cells, form.firstDataRow);
        const ImportSheet sheet = ReadImportSheet(form, path, records.size());
        EXPECT_TRUE(sheet.read.ok()) << sheet.read.detail.toStdString();
        return importForm(form, sheet.rows);
    }
    // The same from a CSV file as a spreadsheet saves it, read with the quote as qualifier.
    ImportRun importText(const ImportForm& form, const QList<QMap<QString, QString>>& records)
    {
        return importTextOf(form, spreadsheetText(textFileColumns(form), records, ",", true, false), ",");
    }
    // The same from the Unicode text a spreadsheet saves: UTF-16 after its byte order mark,
    // tab-delimited, a value holding a quote in quotes.
    ImportRun importUnicodeText(const ImportForm& form, const QList<QMap<QString, QString>>& records)
    {
        const QString text = spreadsheetText(textFileColumns(form), records, "\t", true, false);
        QByteArray bytes("\xFF\xFE");
        for (const QChar c : text) {
            bytes.append(char(c.unicode() & 0xFF));
            bytes.append(char(c.unicode() >> 8));
        }
        return importTextOf(form, DecodeTextImportFile(bytes), "\t");
    }
    ImportRun importTextOf(const ImportForm& form, const QString& text, const char* delimiter)
    {
        TextImportOptions options{delimiter, "\"", false};
        SetTextImportLayout(options, form);
        ImportRun run = runOf(form, 1);
        const ImportOutcome outcome = RunTextImport(db, run, form, ReadTextImportFileRecords(text, options), prefixes);
        EXPECT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        return run;
    }
    // The three routes a spreadsheet's records come by.
    enum class Route { Workbook, Csv, UnicodeText };
    static constexpr Route kRoutes[] = {Route::Workbook, Route::Csv, Route::UnicodeText};
    static const char* routeName(Route route)
    {
        return route == Route::Workbook ? "workbook" : route == Route::Csv ? "CSV" : "Unicode text";
    }
    ImportRun importBy(Route route, const ImportForm& form, const QList<QMap<QString, QString>>& records)
    {
        switch (route) {
        case Route::Workbook: return importSheet(form, records);
        case Route::Csv: return importText(form, records);
        case Route::UnicodeText: return importUnicodeText(form, records);
        }
        return {};
    }
    // How a record is named: "Row 12" on a sheet, "Line 3" in a text file.
    static QString placeOf(Route route, const ImportForm& form, qsizetype i)
    {
        return route == Route::Workbook ? QStringLiteral("Row %1").arg(form.firstDataRow + i) : QStringLiteral("Line %1").arg(i + 1);
    }
    // Payer 1's error-list notes, in order.
    QStringList notes()
    {
        QStringList found;
        for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"))
            found.append(row[0].toString());
        return found;
    }
    // Starts an import of payer 1 afresh: no returns, recipients or error rows of its.
    void clearPayer(const ImportForm& form)
    {
        exec("DELETE FROM TempPayeeErr WHERE CompanyID = 1");
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        exec(QStringLiteral("DELETE FROM ") + form.returnTable() + QStringLiteral(" WHERE COMPFEDID = 1"));
    }
    // The return column a staged field reaches, and the one of the recipient's TIN.
    static QString returnColumnOf(const ImportForm& form, const QString& field)
    {
        // A health return keeps each staged field in the column of its name, where it has
        // one.
        if (form.ownSave) {
            const SchemaTable* table = SchemaRegistry::instance().table(form.tableName);
            for (const FieldDef& column : table ? table->Def.Fields : QList<FieldDef>()) {
                if (column.Name.compare(field, Qt::CaseInsensitive) == 0)
                    return field;
            }
            return QString();
        }
        for (const ReturnColumn& column : form.returnColumns) {
            if (column.field == field)
                return column.column;
        }
        return QString();
    }
    static QString tinColumnOf(const ImportForm& form) { return form.ownSave ? form.staged.tin : form.recipient.tin; }
    // What payer 1's record of the recipient `last` gave: the value its return keeps in
    // `column`, "named" where the error list names it instead, "lost" where neither.
    QString resultOf(const ImportForm& form, const QString& column, const QString& last)
    {
        const StagedRecipientFields& f = form.errorListFields ? *form.errorListFields : form.staged;
        const QList<QVariantList> stored = rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND %3 = ?")
                                                    .arg(column, form.returnTable(), returnColumnOf(form, f.lastName)),
                                                {last});
        if (!stored.isEmpty())
            return stored[0].value(0).toString();
        return scalar("SELECT count(*) FROM TempPayeeErr WHERE CompanyID = 1 AND LastName = ?", {last}).toInt() > 0
                   ? QStringLiteral("named")
                   : QStringLiteral("lost");
    }
    // The columns of the form's text files in order, the width each field may hold, and
    // what the text route holds them to.
    struct TextFileFields {
        QStringList fields;
        QList<int> widths;
        ImportFieldFits fits;
    };
    TextFileFields textFileFields(const ImportForm& form)
    {
        TextFileFields columns;
        columns.fields = textFileColumns(form);
        for (const QString& field : std::as_const(columns.fields))
            columns.widths.append(ImportHeldWidth(form, field));
        columns.fits = ImportFieldFits(db, form, columns.fields, columns.widths, ImportFitRoute::TextFile);
        return columns;
    }

    // Each case's cells over a sound record's, imported on every route of `routes`: the
    // field each stores, or, where `stored` is null, the record refused and named by its
    // row or line and the field as holding `holds`.
    void expectFits(const ImportForm& form, const QList<FitCase>& cases, const QList<Route>& routes = QList<Route>(std::begin(kRoutes), std::end(kRoutes)))
    {
        const QString tinField = (form.errorListFields ? *form.errorListFields : form.staged).tin;
        QList<QMap<QString, QString>> records;
        for (const FitCase& c : cases) {
            QMap<QString, QString> cells = soundCells(
                form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')), QStringLiteral("DOE"));
            for (auto it = c.cells.cbegin(); it != c.cells.cend(); ++it)
                cells.insert(it.key(), it.value());
            records.append(cells);
        }
        for (const Route route : routes) {
            SCOPED_TRACE(routeName(route));
            clearPayer(form);
            const ImportRun run = importBy(route, form, records);
            QStringList refusals;
            for (qsizetype i = 0; i < records.size(); ++i) {
                const FitCase& c = cases[i];
                const QString field = QString::fromLatin1(c.field);
                const QList<QVariantList> stored =
                    rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND %3 = ?")
                             .arg(returnColumnOf(form, field), form.returnTable(), tinColumnOf(form)),
                         {records[i].value(tinField)});
                if (!c.stored) {
                    refusals.append(QStringLiteral("%1: '%2' does not fit %3 (%4)")
                                        .arg(placeOf(route, form, i), records[i].value(field),
                                             c.named ? QString::fromLatin1(c.named) : field, QString::fromLatin1(c.holds)));
                    EXPECT_TRUE(stored.isEmpty()) << field.toStdString() << " = " << records[i].value(field).toStdString();
                    continue;
                }
                ASSERT_EQ(stored.size(), 1) << field.toStdString() << " = " << records[i].value(field).toStdString();
                EXPECT_EQ(stored[0].value(0).toString().toStdString(), c.stored) << field.toStdString();
            }
            EXPECT_EQ(notes(), refusals);
            EXPECT_EQ(run.errors, refusals.size());
        }
    }

    // Each of `tins` the TIN of one sound record of the form, its recipient named TIN0,
    // TIN1, ..., imported on each of the three routes: what each record gave (resultOf),
    // by route.
    QList<QStringList> tinResultsByRoute(const ImportForm& form, const QStringList& tins)
    {
        QList<QMap<QString, QString>> records;
        for (qsizetype i = 0; i < tins.size(); ++i)
            records.append(soundCells(form, tins[i], QStringLiteral("TIN") + QString::number(i)));
        QList<QStringList> byRoute;
        for (const Route route : kRoutes) {
            clearPayer(form);
            importBy(route, form, records);
            QStringList found;
            for (qsizetype i = 0; i < tins.size(); ++i)
                found.append(resultOf(form, tinColumnOf(form), QStringLiteral("TIN") + QString::number(i)));
            byRoute.append(found);
        }
        return byRoute;
    }

    // What each record of a Recipients List imported from a workbook gave: what its
    // recipient keeps in `column` (its TIN unless told), "named" where the error list names
    // it instead, "lost" where neither.
    QStringList recipientListResults(const QList<QMap<QString, QString>>& records, const QString& column = QStringLiteral("SSN"))
    {
        QList<QList<TypedCell>> cells;
        for (const QMap<QString, QString>& record : records) {
            QList<TypedCell> row;
            for (const ImportColumn& column : RecipientSheetColumns())
                row.append(TypedCell::Text(record.value(column.field)));
            cells.append(row);
        }
        const QString path = m_dir.filePath(QStringLiteral("RecipientList.xlsx"));
        WriteTypedWorkbook(path, RecipientSheetName(), cells, 2);
        const RecipientSheet sheet = ReadRecipientSheet(path, records.size());
        EXPECT_TRUE(sheet.read.ok());
        exec("DELETE FROM TempPayeeErr WHERE CompanyID = 1");
        ImportRun run = runFor(1);
        EXPECT_EQ(ImportRecipientList(db, run, sheet.rows, prefixes, sheet.sheetRows).result, RecipientListResult::Imported);
        QStringList found;
        for (const QMap<QString, QString>& record : records) {
            const QList<QVariantList> stored = rows(
                QStringLiteral("SELECT %1 FROM PERSON WHERE COMPANYID = 1 AND LNAME = ?").arg(column), {record.value("LASTNAME")});
            found.append(!stored.isEmpty() ? stored[0].value(0).toString()
                         : scalar("SELECT count(*) FROM TempPayeeErr WHERE CompanyID = 1 AND LastName = ?",
                                  {record.value("LASTNAME")})
                                       .toInt()
                                   > 0
                             ? QStringLiteral("named")
                             : QStringLiteral("lost"));
        }
        return found;
    }

    QTemporaryDir m_dir;
};

// Every free text of every form's layout, on the three routes a spreadsheet's records come
// by, holds a value at its field's width in the letter that has no capital of one letter
// (ß, which a column kept in capitals keeps as it is, so it never grows); and a TIN of ten
// digits, one of eight digits and a letter, and "N/A" stand beside them. Each record is
// stored whole, in the stored form of its field, or named by its row or line and its
// field, and not imported; never is the whole import failed for one value, nor a value
// stored past its field or cut, nor a TIN laid out from more digits than a TIN has. One
// record gives one result on every route: a TIN in which no number is left is "APPLIED
// FOR" where the form lets a recipient apply for one, and named where it does not.
TEST_F(ImportFieldFitTest, EveryFreeTextOfEveryFormIsStoredWholeOrNamedOnEveryRoute)
{
    const QString letter = QString::fromUtf8("\xc3\x9f");   // ß
    struct Record {
        QMap<QString, QString> cells;
        QString field;   // the field the record tries
        QString key;     // the staged field that finds its return, and its value
        QString keyValue;
        QString storedAs = {};   // where set, the value the return keeps
    };
    // Spaces a file copied from a web page holds, cut from a value's ends on every route.
    const QString noBreak(QChar(0x00A0));
    const QString thin(QChar(0x2009));
    qsizetype tried = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        const TextFileFields columns = textFileFields(*form);
        const QStringList& fields = columns.fields;
        const QList<int>& widths = columns.widths;
        const ImportFieldFits& fits = columns.fits;
        QList<Record> records;
        const auto tinOf = [&] { return QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')); };
        for (qsizetype k = 0; k < fields.size(); ++k) {
            if (fits.kind(k) != ImportFieldKind::Text || widths[k] <= 0 || fields[k] == f.tin)
                continue;
            Record record{soundCells(*form, tinOf(), QStringLiteral("DOE")), fields[k], f.tin, QString()};
            record.keyValue = record.cells.value(f.tin);
            record.cells.insert(fields[k], QString(widths[k], letter.front()));
            records.append(record);
        }
        for (qsizetype k = 0; k < fields.size(); ++k) {
            if (fits.kind(k) != ImportFieldKind::Text || widths[k] < 2 || fields[k] == f.tin)
                continue;
            Record record{soundCells(*form, tinOf(), QStringLiteral("DOE")), fields[k], f.tin, QString(), QStringLiteral("AB")};
            record.keyValue = record.cells.value(f.tin);
            record.cells.insert(fields[k], thin + QStringLiteral("AB") + noBreak);
            records.append(record);
            break;
        }
        // The TINs, each record found by its recipient's last name.
        for (const char* tin : {"4101211251", "12345678A", "N/A"}) {
            const QString last = QStringLiteral("TIN") + QString::number(records.size());
            Record record{soundCells(*form, QString::fromLatin1(tin), last), f.tin, f.lastName, last};
            records.append(record);
        }
        {
            const QString last = QStringLiteral("TIN") + QString::number(records.size());
            Record record{soundCells(*form, QStringLiteral("400-12-0999") + noBreak, last), f.tin, f.lastName, last,
                          QStringLiteral("400-12-0999")};
            records.append(record);
        }
        tried += records.size();
        QList<QMap<QString, QString>> cells;
        for (const Record& record : std::as_const(records))
            cells.append(record.cells);
        const QString tinColumn = tinColumnOf(*form);
        QList<QStringList> results;   // by route, each record's result
        for (const Route route : kRoutes) {
            SCOPED_TRACE(routeName(route));
            clearPayer(*form);
            const ImportRun run = importBy(route, *form, cells);
            const QStringList listed = notes();
            QStringList result;
            for (qsizetype i = 0; i < records.size(); ++i) {
                const Record& record = records[i];
                const QString value = record.cells.value(record.field);
                const QString column = record.field == f.tin ? tinColumn : returnColumnOf(*form, record.field);
                const QList<QVariantList> stored =
                    rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND %3 = ?")
                             .arg(column.isEmpty() ? tinColumn : column, form->returnTable(), returnColumnOf(*form, record.key)),
                         {record.keyValue});
                const QString place = placeOf(route, *form, i);
                const QStringList named = listed.filter(QRegularExpression(QStringLiteral("^") + place + QStringLiteral(": '")));
                if (stored.isEmpty()) {
                    // Named: by the fit, with its place and field, or by a check of the
                    // form's own, with its TIN.
                    const bool byFit = !named.isEmpty();
                    const bool byCheck =
                        scalar("SELECT count(*) FROM TempPayeeErr WHERE CompanyID = 1 AND (SSN = ? OR LastName = ?)",
                               {record.cells.value(f.tin), record.cells.value(f.lastName)})
                            .toInt()
                        > 0;
                    EXPECT_TRUE(byFit || byCheck) << record.field.toStdString() << " = '" << value.toStdString() << "'";
                    if (byFit) {
                        EXPECT_TRUE(named[0].contains(QStringLiteral(" does not fit ") + record.field))
                            << named[0].toStdString();
                    }
                    result.append(QStringLiteral("named"));
                    continue;
                }
                ASSERT_EQ(stored.size(), 1) << record.field.toStdString();
                const QString kept = stored[0].value(0).toString();
                if (!record.storedAs.isEmpty()) {
                    if (record.field == f.tin || !column.isEmpty()) {
                        EXPECT_EQ(UnquoteFromSql(kept).trimmed(), record.storedAs) << record.field.toStdString();
                    }
                    EXPECT_FALSE(kept.contains(noBreak) || kept.contains(thin)) << record.field.toStdString();
                } else if (record.field == f.tin) {
                    // A TIN is stored as one, never laid out from more digits than it has.
                    EXPECT_TRUE(form->appliedForTest && value != QLatin1String("4101211251")) << value.toStdString();
                    EXPECT_EQ(kept, QStringLiteral("APPLIED FOR")) << value.toStdString();
                } else if (!column.isEmpty()) {
                    EXPECT_EQ(UnquoteFromSql(kept).trimmed(), value) << record.field.toStdString() << " in " << column.toStdString();
                }
                result.append(QStringLiteral("stored"));
            }
            EXPECT_EQ(run.original, run.errors + run.total);
            results.append(result);
        }
        EXPECT_EQ(results[1], results[0]);
        EXPECT_EQ(results[2], results[0]);
    }
    EXPECT_GT(tried, 500);
}

// A TIN the stage writes in another form ("/" as "-", digits laid out) is checked in that
// form and named in the error list as the file holds it, on every form and route: each
// refused record's error rows show its own text, never "N-A" for "N/A".
TEST_F(ImportFieldFitTest, TheErrorListNamesARefusedTinAsTheFileHoldsIt)
{
    const QStringList tins{QStringLiteral("N/A"), QStringLiteral("123/45/678")};
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        QList<QMap<QString, QString>> records{soundCells(*form, QStringLiteral("400-12-3456"), QStringLiteral("KEPT"))};
        for (qsizetype i = 0; i < tins.size(); ++i)
            records.append(soundCells(*form, tins[i], QStringLiteral("TIN") + QString::number(i)));
        for (const Route route : kRoutes) {
            SCOPED_TRACE(routeName(route));
            clearPayer(*form);
            importBy(route, *form, records);
            qsizetype refused = 0;
            for (qsizetype i = 0; i < tins.size(); ++i) {
                const QString last = QStringLiteral("TIN") + QString::number(i);
                const QList<QVariantList> listed = rows("SELECT SSN FROM TempPayeeErr WHERE CompanyID = 1 AND LastName = ?", {last});
                const bool imported = !rows(QStringLiteral("SELECT 1 FROM %1 WHERE COMPFEDID = 1 AND %2 = ?")
                                                .arg(form->returnTable(), returnColumnOf(*form, f.lastName)),
                                            {last})
                                           .isEmpty();
                // A TIN the form takes as "APPLIED FOR" is imported as that.
                if (imported)
                    continue;
                ++refused;
                ASSERT_FALSE(listed.isEmpty()) << tins[i].toStdString() << " was refused without a word";
                for (const QVariantList& row : listed)
                    EXPECT_EQ(row.value(0).toString(), tins[i]);
            }
            EXPECT_GE(refused, 1) << "a TIN of eight digits is refused everywhere";
        }
    }
}

// A 1095 recipient whose TIN the clean-up lays out and whose return its checks then refuse
// for another reason (a 1095-B without its box 8, a 1095-C with a line 14 code no line
// takes) is listed with the TIN as the file holds it, as every form lists a refused TIN, on
// every route.
TEST_F(ImportFieldFitTest, A1095RefusedByItsChecksListsItsTinAsTheFileHoldsIt)
{
    const QStringList tins{QStringLiteral("234567890"), QStringLiteral("234.56.7891"), QStringLiteral("'234-56-7892"),
                           QStringLiteral("234\u201356\u20137893")};
    for (const ImportForm* form : {&Import1095BForm(), &Import1095CForm()}) {
        SCOPED_TRACE(form->formCode.toStdString());
        const bool b = form == &Import1095BForm();
        QList<QMap<QString, QString>> records;
        for (qsizetype i = 0; i < tins.size(); ++i) {
            records.append(soundCells(*form, tins[i], QStringLiteral("TIN") + QString::number(i)));
            records.last().insert(b ? QStringLiteral("POLICY_ORIGIN") : QStringLiteral("CODE_14_ALL"),
                                  b ? QString() : QStringLiteral("9Z"));
        }
        for (const Route route : kRoutes) {
            SCOPED_TRACE(routeName(route));
            clearPayer(*form);
            const ImportRun run = importBy(route, *form, records);
            EXPECT_EQ(run.total, 0);
            for (qsizetype i = 0; i < tins.size(); ++i) {
                const QString last = QStringLiteral("TIN") + QString::number(i);
                const QList<QVariantList> listed = rows("SELECT SSN FROM TempPayeeErr WHERE CompanyID = 1 AND LastName = ?", {last});
                ASSERT_FALSE(listed.isEmpty()) << tins[i].toStdString();
                for (const QVariantList& row : listed)
                    EXPECT_EQ(row.value(0).toString(), tins[i]);
            }
        }
    }
}

// A TIN that holds a number but is neither an SSN nor an EIN once its points and blanks are
// dashes (eight digits among points, "12.345.678", which an assigned prefix begins; letters
// after an EIN's prefix; an EIN's seven digits split by a blank), on every form and every
// route: named, as a TIN that holds a digit is never applied for, and one result on every
// route; never stored as the TIN "12-345-678".
TEST_F(ImportFieldFitTest, ATinInNoLayoutOfATinIsNeverStoredOnAnyRoute)
{
    const QStringList tins{QStringLiteral("12.345.678"), QStringLiteral("12-ABCDEFG"), QStringLiteral("12-3456 78")};
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const QList<QStringList> byRoute = tinResultsByRoute(*form, tins);
        for (const QStringList& found : byRoute)
            EXPECT_EQ(found, QStringList(tins.size(), QStringLiteral("named")));
    }
}

// A long number typed into a General cell of a free text (an account or control number of
// 12 or 16 digits), in every free text of every form: from an .xlsx and an .xls, where the
// cell is a number, and from the CSV of the same sheet, where it is text. Each record gives
// one result on the three routes: its digits stored whole, or, where its field cannot hold
// them, the record named by its row or line and the field, never the digits cut nor a
// display such as 1.23457E+11 stored.
TEST_F(ImportFieldFitTest, ALongNumberInAGeneralCellOfAFreeTextIsStoredWholeOrNamedOnEveryRoute)
{
    const QStringList numbers = {QStringLiteral("123456789012"), QStringLiteral("1234567890123456")};
    qsizetype stored = 0;
    qsizetype named = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const QString tinField = (form->errorListFields ? *form->errorListFields : form->staged).tin;
        // Each free text but the TIN, with each number.
        const TextFileFields columns = textFileFields(*form);
        struct Record {
            QString field;
            QString number;
            int width;
        };
        QList<Record> tried;
        QList<QMap<QString, QString>> records;
        for (qsizetype k = 0; k < columns.fields.size(); ++k) {
            const QString& field = columns.fields[k];
            if (columns.fits.kind(k) != ImportFieldKind::Text || field == tinField)
                continue;
            for (const QString& number : numbers) {
                QMap<QString, QString> cells = soundCells(
                    *form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')), QStringLiteral("DOE"));
                cells.insert(field, number);
                records.append(cells);
                tried.append({field, number, columns.widths[k]});
            }
        }
        // The number typed as a number, the rest as plain cells.
        const TypedValue typed = [&](const QString& field, const QString& value) {
            return numbers.contains(value) ? TypedCell::Number(value.toDouble()) : plainCell(*form, field, value);
        };
        QList<QStringList> results;   // by route, each record's result
        for (const char* route : {"xlsx", "xls", "CSV"}) {
            SCOPED_TRACE(route);
            clearPayer(*form);
            const bool text = route == std::string("CSV");
            const ImportRun run =
                text ? importText(*form, records) : importSheet(*form, records, typed, route == std::string("xls"));
            const QStringList listed = notes();
            QStringList result;
            for (qsizetype i = 0; i < records.size(); ++i) {
                const Record& record = tried[i];
                const QString column = returnColumnOf(*form, record.field);
                const QList<QVariantList> kept =
                    rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND %3 = ?")
                             .arg(column.isEmpty() ? tinColumnOf(*form) : column, form->returnTable(), tinColumnOf(*form)),
                         {records[i].value(tinField)});
                const QString place =
                    (text ? QStringLiteral("Line %1") : QStringLiteral("Row %1")).arg(text ? i + 1 : form->firstDataRow + i);
                if (kept.isEmpty()) {
                    // Named by the fit, with its place and field, or by a check of the form's own.
                    const QStringList byFit =
                        listed.filter(QRegularExpression(QStringLiteral("^") + place + QStringLiteral(": '")));
                    const bool byCheck = scalar("SELECT count(*) FROM TempPayeeErr WHERE CompanyID = 1 AND SSN = ?",
                                                {records[i].value(tinField)})
                                             .toInt()
                                         > 0;
                    EXPECT_TRUE(!byFit.isEmpty() || byCheck)
                        << record.field.toStdString() << " = " << record.number.toStdString();
                    // The fit names the field and the width it holds, which the digits pass.
                    for (const QString& note : byFit) {
                        const QRegularExpressionMatch match =
                            QRegularExpression(QStringLiteral("^%1: '%2' does not fit %3 \\((\\d+) characters?\\)$")
                                                   .arg(place, record.number, record.field))
                                .match(note);
                        EXPECT_TRUE(match.hasMatch()) << note.toStdString();
                        EXPECT_GT(record.number.size(), match.captured(1).toInt()) << note.toStdString();
                    }
                    result.append(QStringLiteral("named"));
                    continue;
                }
                ASSERT_EQ(kept.size(), 1) << record.field.toStdString();
                EXPECT_LE(record.number.size(), record.width) << record.field.toStdString();
                // In the stored form of its field: a few keep a trailing blank, as their
                // screen's save does.
                if (!column.isEmpty()) {
                    EXPECT_EQ(UnquoteFromSql(kept[0].value(0).toString()).trimmed(), record.number)
                        << record.field.toStdString() << " in " << column.toStdString();
                }
                result.append(QStringLiteral("stored"));
            }
            EXPECT_EQ(run.original, run.errors + run.total);
            results.append(result);
        }
        ASSERT_EQ(results.size(), 3);
        EXPECT_EQ(results[1], results[0]);
        EXPECT_EQ(results[2], results[0]);
        stored += results[0].count(QStringLiteral("stored"));
        named += results[0].count(QStringLiteral("named"));
    }
    EXPECT_GT(stored, 400);
    EXPECT_GT(named, 200);
}

// An amount typed as a number into a General cell is stored as before: a whole number, a
// fraction, a sum a spreadsheet holds a little off (0.1 + 0.2) in whole cents, and a
// number past what an amount holds named alike from an .xlsx, an .xls and the CSV.
TEST_F(ImportFieldFitTest, AnAmountInAGeneralCellIsStoredAsBeforeOnEveryRoute)
{
    const ImportForm& form = Import1099MISCForm();
    struct Case {
        double typed;
        const char* shown;    // as the sheet shows it, and its CSV holds it
        const char* stored;   // nullptr: named
    };
    const Case cases[] = {{1000, "1000", "1000.00"},
                          {1234.5, "1234.5", "1234.50"},
                          {0.1 + 0.2, "0.3", "0.30"},
                          {-12.345, "-12.345", "-12.35"},
                          {123456789012.0, "123456789012", nullptr}};
    QList<QMap<QString, QString>> records;
    for (const Case& c : cases) {
        QMap<QString, QString> cells = soundCells(
            form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')), QStringLiteral("DOE"));
        cells.insert(QStringLiteral("BOX1"), QString::fromLatin1(c.shown));
        records.append(cells);
    }
    // Box 1 a number cell holding the case's number.
    const TypedValue typed = [&](const QString& field, const QString& value) {
        for (const Case& c : cases) {
            if (field == QLatin1String("BOX1") && value == QLatin1String(c.shown))
                return TypedCell::Number(c.typed);
        }
        return plainCell(form, field, value);
    };
    QList<QStringList> notesBy;
    for (const char* route : {"xlsx", "xls", "CSV"}) {
        SCOPED_TRACE(route);
        clearPayer(form);
        const bool text = route == std::string("CSV");
        text ? importText(form, records) : importSheet(form, records, typed, route == std::string("xls"));
        for (qsizetype i = 0; i < records.size(); ++i) {
            const QList<QVariantList> kept =
                rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND %3 = ?")
                         .arg(returnColumnOf(form, QStringLiteral("BOX1")), form.returnTable(), tinColumnOf(form)),
                     {records[i].value(form.staged.tin)});
            if (cases[i].stored) {
                EXPECT_EQ(kept, (QList<QVariantList>{{cases[i].stored}})) << cases[i].typed;
            } else {
                EXPECT_TRUE(kept.isEmpty()) << cases[i].typed;
            }
        }
        QStringList listed = notes();
        for (QString& note : listed)
            note.remove(QRegularExpression(QStringLiteral("^(Row|Line) \\d+: ")));
        EXPECT_EQ(listed.size(), 1);
        notesBy.append(listed);
    }
    EXPECT_EQ(notesBy[1], notesBy[0]);
    EXPECT_EQ(notesBy[2], notesBy[0]);
}

// On every form, on the three routes, each mark of the form takes each value as its rule
// reads it, judged whole before anything cuts it: where only a T ticks the mark, T and TRUE
// tick it, F, FALSE and a blank leave it empty, and any other value ("X", "Y") names its
// row or line and the mark and refuses the return; where any text ticks the mark, FALSE
// and a blank leave it empty and every other value ticks it. A ticked mark is stored "X".
// The counts add up: Original = Errors + Imported.
TEST_F(ImportFieldFitTest, EveryMarkOfEveryFormTakesEachValueAsItsRuleReadsIt)
{
    int withMarks = 0;
    for (const ImportForm* form : ImportForms()) {
        if (form->flagFields.isEmpty())
            continue;
        ++withMarks;
        QList<QMap<QString, QString>> records;
        QList<QPair<QString, Reads>> expected;   // each record's mark and what it reads as
        for (const QString& mark : form->flagFields) {
            for (const MarkCase& c : kMarkCases) {
                const Reads reads = form->flagsTakeAnyText ? c.anyText : c.onlyT;
                QMap<QString, QString> cells =
                    soundCells(*form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')),
                               QStringLiteral("DOE"));
                const QMap<QString, QString> line = healthCoveredLine(*form, mark, reads == Reads::Ticked);
                for (auto it = line.cbegin(); it != line.cend(); ++it)
                    cells.insert(it.key(), it.value());
                // A 1099-R's taxable amount is not determined where its box 2b says so.
                if (mark == QLatin1String("BOX2B_NOT_DETERMINED") && reads == Reads::Ticked)
                    cells.remove(QStringLiteral("BOX2A"));
                cells.insert(mark, QString::fromLatin1(c.value));
                records.append(cells);
                expected.append({mark, reads});
            }
        }
        const QString tinField = (form->errorListFields ? *form->errorListFields : form->staged).tin;
        for (const Route route : kRoutes) {
            SCOPED_TRACE(form->formCode.toStdString() + ", " + routeName(route));
            clearPayer(*form);
            const ImportRun run = importBy(route, *form, records);
            QStringList refusals;
            qint64 kept = 0;
            for (qsizetype i = 0; i < records.size(); ++i) {
                const auto& [mark, reads] = expected[i];
                const QString tin = records[i].value(tinField);
                const QString value = records[i].value(mark);
                const QList<QVariantList> stored =
                    rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND %3 = ?")
                             .arg(returnColumnOf(*form, mark), form->returnTable(), tinColumnOf(*form)),
                         {tin});
                if (reads == Reads::Refused) {
                    refusals.append(QStringLiteral("%1: '%2' does not fit %3 (T, F, TRUE or FALSE)")
                                        .arg(placeOf(route, *form, i), value, mark));
                    EXPECT_TRUE(stored.isEmpty()) << mark.toStdString() << " = " << value.toStdString();
                    continue;
                }
                ++kept;
                EXPECT_EQ(stored, (QList<QVariantList>{{reads == Reads::Ticked ? "X" : ""}}))
                    << mark.toStdString() << " = '" << value.toStdString() << "'";
            }
            EXPECT_EQ(notes(), refusals);
            EXPECT_EQ(run.total, kept);
            EXPECT_EQ(run.errors, refusals.size());
            EXPECT_EQ(run.original, records.size());
        }
    }
    EXPECT_EQ(withMarks, 22);
}

// On every form, on the three routes, each date the returns keep as text is stored as the
// screens' date boxes hold one, mm/dd/yyyy, however the file writes it: a sheet's date
// cell as it shows it, or a text in any of the ways a spreadsheet saves a date.
TEST_F(ImportFieldFitTest, EveryDateOfEveryFormIsStoredAsTheScreensHoldOne)
{
    const QList<TypedCell> spellings = {TypedCell::Text("1/5/2015"), TypedCell::Text("01/05/2015"),
                                        TypedCell::Text("2015-01-05"), TypedCell::Date(QDate(2015, 1, 5), "m/d/yyyy")};
    int withDates = 0;
    for (const ImportForm* form : ImportForms()) {
        if (form->dateFields.isEmpty() || form->ownSave)
            continue;
        ++withDates;
        QList<QMap<QString, QString>> records;
        QStringList written;   // each record's date field
        for (const QString& field : form->dateFields) {
            for (const TypedCell& spelling : spellings) {
                QMap<QString, QString> cells = soundCells(
                    *form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')), QStringLiteral("DOE"));
                for (const QString& date : form->dateFields)
                    cells.insert(date, QStringLiteral("01/05/2015"));
                cells.insert(field, spelling.kind == TypedCell::Kind::Text ? spelling.text : QStringLiteral("cell"));
                records.append(cells);
                written.append(field);
            }
        }
        const TypedValue typed = [&](const QString& field, const QString& value) {
            if (value == QLatin1String("cell"))
                return TypedCell::Date(QDate(2015, 1, 5), "m/d/yyyy");
            return plainCell(*form, field, value);
        };
        const QString tinField = (form->errorListFields ? *form->errorListFields : form->staged).tin;
        for (const Route route : kRoutes) {
            SCOPED_TRACE(form->formCode.toStdString() + ", " + routeName(route));
            const bool sheet = route == Route::Workbook;
            clearPayer(*form);
            QList<QMap<QString, QString>> given = records;
            if (!sheet) {   // a text file holds no date cell: the text a spreadsheet saves writes it m/d/yyyy
                for (QMap<QString, QString>& record : given) {
                    for (auto it = record.begin(); it != record.end(); ++it) {
                        if (it.value() == QLatin1String("cell"))
                            it.value() = QStringLiteral("1/5/2015");
                    }
                }
            }
            const ImportRun run = sheet ? importSheet(*form, given, typed) : importBy(route, *form, given);
            EXPECT_EQ(notes(), QStringList());
            EXPECT_EQ(run.total, records.size());
            for (qsizetype i = 0; i < records.size(); ++i) {
                const QString& field = written[i];
                EXPECT_EQ(rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND %3 = ?")
                                   .arg(returnColumnOf(*form, field), form->returnTable(), tinColumnOf(*form)),
                               {records[i].value(tinField)}),
                          (QList<QVariantList>{{"01/05/2015"}}))
                    << field.toStdString() << " = '" << given[i].value(field).toStdString() << "'";
            }
        }
    }
    EXPECT_GT(withDates, 8);
}

// Every route lays out a telephone number of ten digits as the screens show one and keeps
// any other value as the file writes it, never a number made of part of it: "555-1234"
// is no "(555) 123-4", a lone "X" no "(", and a number written wider than its field is
// laid out whole, never cut to nine digits first.
TEST_F(ImportFieldFitTest, OnlyATelephoneNumberIsLaidOutAsOne)
{
    const struct {
        const char* written;
        const char* stored;
    } cases[] = {
        {"303-555-1234", "(303) 555-1234"}, {"(303) 555-1234", "(303) 555-1234"}, {"303.555.1234", "(303) 555-1234"},
        {"3035551234", "(303) 555-1234"},   {"555-1234", "555-1234"},             {"X", "X"},
        {"1-303-555-1234", "1-303-555-1234"}, {"303-555-1234 X2", "303-555-1234 X2"},
        // As it spells: a word processor's dashes, an input method's digits.
        {"303\u2013555\u2212" "1234", "(303) 555-1234"},
        {"\uFF13\uFF10\uFF13\uFF15\uFF15\uFF15\uFF11\uFF12\uFF13\uFF14", "(303) 555-1234"},
        // Written wider than its field (15 characters), laid out narrower: never cut first.
        {"303 - 555 - 1234", "(303) 555-1234"},
        {"(303)  555 - 1234", "(303) 555-1234"},
    };
    const ImportForm& form = Import1099MISCForm();
    QList<QMap<QString, QString>> records;
    for (const auto& c : cases) {
        QMap<QString, QString> cells = soundCells(
            form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')), QStringLiteral("DOE"));
        cells.insert(QStringLiteral("BOX1"), QStringLiteral("10"));
        cells.insert(QStringLiteral("PHONE"), QString::fromUtf8(c.written));
        records.append(cells);
    }
    for (const Route route : kRoutes) {
        SCOPED_TRACE(routeName(route));
        clearPayer(form);
        const ImportRun run = importBy(route, form, records);
        EXPECT_EQ(notes(), QStringList());
        EXPECT_EQ(run.total, records.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            const QList<QVariantList> stored =
                rows("SELECT PHONE FROM PERSON WHERE COMPANYID = 1 AND SSN = ?", {records[i].value("TIN")});
            ASSERT_EQ(stored.size(), 1) << cases[i].written;
            EXPECT_EQ(stored[0].value(0).toString().toStdString(), cases[i].stored) << cases[i].written;
        }
    }
}

// A ZIP code, an amount and a date are read as they spell on every route, whatever a
// user's tools made of their characters: stored as the value they spell, a ZIP code of four
// digits with its leading zero on the recipient.
TEST_F(ImportFieldFitTest, AZipCodeAnAmountAndADateAreStoredAsTheySpellOnEveryRoute)
{
    const ImportForm& form = Import1099BForm();
    const struct {
        QString zip;
        const char* storedZip;
        QString amount;
        const char* storedAmount;
        QString date;
        const char* storedDate;
    } cases[] = {
        {QStringLiteral("\uFF18\uFF10\uFF12\uFF10\uFF12"), "80202", QStringLiteral("\uFF11,\uFF10\uFF10\uFF10"), "1000.00",
         QStringLiteral("01\u201305\u20132015"), "01/05/2015"},
        {QStringLiteral("80202\u20131234"), "80202-1234", QStringLiteral("'1000.5"), "1000.50", QStringLiteral("'1/5/2015"),
         "01/05/2015"},
        {QStringLiteral("8020\u200B"), "08020", QStringLiteral("\u0661\u0662.\u0665"), "12.50",
         QStringLiteral("\u0661/\u0665/\u0662\u0660\u0661\u0665"), "01/05/2015"},
    };
    QList<QMap<QString, QString>> records;
    for (const auto& c : cases) {
        records.append(soundCells(form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')),
                                  QStringLiteral("DOE")));
        records.last().insert({{"BOX1A", "XYZ"}, {"ZIP", c.zip}, {"BOX1D", c.amount}, {"BOX1B", c.date}, {"BOX1C", "02/02/2015"}});
    }
    for (const Route route : kRoutes) {
        SCOPED_TRACE(routeName(route));
        clearPayer(form);
        const ImportRun run = importBy(route, form, records);
        EXPECT_EQ(notes(), QStringList());
        for (qsizetype i = 0; i < records.size(); ++i) {
            const QString tin = records[i].value("TIN");
            EXPECT_EQ(rows("SELECT ZIP FROM PERSON WHERE COMPANYID = 1 AND SSN = ?", {tin}),
                      (QList<QVariantList>{{cases[i].storedZip}}));
            EXPECT_EQ(rows(QStringLiteral("SELECT %1, %2 FROM [1099B] WHERE COMPFEDID = 1 AND R_SSN = ?")
                               .arg(returnColumnOf(form, "BOX1D"), returnColumnOf(form, "BOX1B")),
                           {tin}),
                      (QList<QVariantList>{{cases[i].storedAmount, cases[i].storedDate}}));
        }
    }
}

// On both routes a 1099-B's dates take a date or a word ("VARIOUS"), and a value that
// is neither, written as a date is ("13/01/2015"), names its row or line and the box and
// refuses the return, whether or not box 1d asks for the date.
TEST_F(ImportFieldFitTest, ABrokerDateTakesADateOrAWordAndNamesAnyOtherValue)
{
    // Box 1d given asks for both dates.
    const QMap<QString, QString> proceeds{{"BOX1D", "1000"}, {"BOX1B", "01/02/2015"}, {"BOX1C", "02/02/2015"}};
    const auto sale = [&](const char* field, const char* written, bool withProceeds) {
        QMap<QString, QString> cells{{"BOX1A", "XYZ"}, {"BOX4", "10"}};
        if (withProceeds)
            cells.insert(proceeds);
        cells.insert(QString::fromLatin1(field), QString::fromLatin1(written));
        return cells;
    };
    expectFits(Import1099BForm(), {
                                      {sale("BOX1B", "13/01/2015", false), "BOX1B", nullptr, "a date"},
                                      {sale("BOX1B", "13/01/2015", true), "BOX1B", nullptr, "a date"},
                                      {sale("BOX1C", "02/30/2015", false), "BOX1C", nullptr, "a date"},
                                      {sale("BOX1B", "2015", false), "BOX1B", nullptr, "a date"},
                                      {sale("BOX1B", "VARIOUS", false), "BOX1B", "VARIOUS", ""},
                                      // Box 1d asks for both dates, box 1b's unless box 5 says the
                                      // security is noncovered: a word there is named by the box.
                                      {sale("BOX1B", "VARIOUS", true), "BOX1B", nullptr, "a date, which box 1d asks for",
                                       "box 1b"},
                                      {sale("BOX1C", "VARIOUS", true), "BOX1C", nullptr, "a date, which box 1d asks for",
                                       "box 1c"},
                                      {sale("BOX1C", "1/5/2015", true), "BOX1C", "01/05/2015", ""},
                                      {sale("BOX1B", "1/5/2015", false), "BOX1B", "01/05/2015", ""},
                                  });
}

// A 1095-B's employer EIN is a TIN: one is stored as an EIN, and any other text, a masked
// EIN too, names the record. The employer's state is a state code and its postal
// code a ZIP unless the postal code says the address is a foreign one.
TEST_F(ImportFieldFitTest, A1095BEmployerHoldsATinAndAStateCodeWhereItsAddressIsAUsOne)
{
    const QMap<QString, QString> employer{{"EMPLOYERNAME", "ACME"}, {"EMPLOYER_ADDR", "1 MAIN ST"},
                                          {"EMPLOYER_CITY", "DENVER"}, {"EMPLOYER_STATE", "CO"},
                                          {"EMPLOYER_POSTAL", "80202"}};
    const auto with = [&](const QMap<QString, QString>& cells) {
        QMap<QString, QString> all = employer;
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            all.insert(it.key(), it.value());
        return all;
    };
    expectFits(Import1095BForm(),
               {
                   {with({{"EMPLOYER_EIN", "INC"}}), "EMPLOYER_EIN", nullptr, "a TIN"},
                   {with({{"EMPLOYER_EIN", "12-3456789"}}), "EMPLOYER_EIN", "12-3456789", ""},
                   // Eight digits, a leading zero a spreadsheet dropped, are laid out too.
                   {with({{"EMPLOYER_EIN", "12345678"}}), "EMPLOYER_EIN", "12-345678", ""},
                   {with({{"EMPLOYER_EIN", "123456789"}}), "EMPLOYER_EIN", "12-3456789", ""},
                   {with({{"EMPLOYER_EIN", "XX-XXX6789"}}), "EMPLOYER_EIN", nullptr, "a TIN"},
                   {with({{"EMPLOYER_STATE", "DENVER"}, {"EMPLOYER_POSTAL", ""}}), "EMPLOYER_STATE", nullptr, "a state code"},
                   {with({{"EMPLOYER_STATE", "DENVER"}}), "EMPLOYER_STATE", nullptr, "a state code"},
                   {with({{"EMPLOYER_STATE", "ZZ"}, {"EMPLOYER_POSTAL", "97701"}}), "EMPLOYER_STATE", nullptr,
                    "a state code"},
                   {with({{"EMPLOYER_STATE", "ON"}, {"EMPLOYER_POSTAL", "K1A 0B1"}}), "EMPLOYER_STATE", "ON", ""},
                   {with({{"EMPLOYER_POSTAL", "ABC"}}), "EMPLOYER_POSTAL", nullptr, "a ZIP code"},
                   {with({{"EMPLOYER_STATE", "co"}}), "EMPLOYER_STATE", "co", ""},
                   {with({{"EMPLOYER_STATE", "ONTARIO"}, {"EMPLOYER_POSTAL", "CANADA M5V 2T6"}}), "EMPLOYER_STATE",
                    "ONTARIO", ""},
                   // The postal code is judged whatever else the employer's block leaves
                   // empty: without a state or a name, a text that shows no foreign code is a
                   // ZIP code written wrong; a ZIP code is stored as it spells.
                   {with({{"EMPLOYERNAME", ""}, {"EMPLOYER_STATE", ""}, {"EMPLOYER_POSTAL", "HELLO"}}), "EMPLOYER_POSTAL",
                    nullptr, "a ZIP code"},
                   {with({{"EMPLOYER_STATE", ""}, {"EMPLOYER_POSTAL", "HELLO"}}), "EMPLOYER_POSTAL", nullptr, "a ZIP code"},
                   {with({{"EMPLOYER_STATE", ""}, {"EMPLOYER_POSTAL", "CANADA, M5V 2T6"}}), "EMPLOYER_POSTAL",
                    "CANADA, M5V 2T6", ""},
                   {with({{"EMPLOYER_STATE", ""}, {"EMPLOYER_POSTAL", "K1A 0B1"}}), "EMPLOYER_POSTAL", "K1A 0B1", ""},
                   {with({{"EMPLOYER_POSTAL", QStringLiteral("\uFF18\uFF10\uFF12\uFF10\uFF12")}}), "EMPLOYER_POSTAL", "80202",
                    ""},
               });
}

// A 1099-CAP's share count is a whole number on every route: "ABC" names its row or line
// and the box, a number is stored rounded.
TEST_F(ImportFieldFitTest, AShareCountIsAWholeNumberOnEveryRoute)
{
    const QMap<QString, QString> sale{{"BOX2", "100"}};
    const auto with = [&](const char* shares) {
        QMap<QString, QString> cells = sale;
        cells.insert(QStringLiteral("BOX3"), QString::fromLatin1(shares));
        return cells;
    };
    expectFits(Import1099CAPForm(), {
                                        {with("ABC"), "BOX3", nullptr, "a whole number"},
                                        {with("12.6"), "BOX3", "13", ""},
                                        {with("1500"), "BOX3", "1500", ""},
                                        {with("1/2"), "BOX3", nullptr, "a whole number"},
                                    });
}

// A 1095-B's responsible individual without a TIN is named by his date of birth, read on
// every route as the covered individuals' are: a date, or the digits a date box lays out
// ("02.03.2001" is 02/03/2001); a text that is no date names its row or line.
TEST_F(ImportFieldFitTest, A1095BResponsibleIndividualsDateOfBirthIsReadAsTheCoveredIndividuals)
{
    const ImportForm& form = Import1095BForm();
    const struct {
        const char* written;
        const char* stored;   // nullptr: named
    } cases[] = {{"02.03.2001", "02/03/2001"}, {"1/5/1980", "01/05/1980"}, {"02031980", "02/03/1980"}, {"13.01.2001", nullptr}};
    QList<QMap<QString, QString>> records;
    for (const auto& c : cases) {
        QMap<QString, QString> cells = soundCells(form, QString(), QStringLiteral("DOB%1").arg(records.size()));
        cells.insert(QStringLiteral("R_DOB"), QString::fromLatin1(c.written));
        records.append(cells);
    }
    for (const Route route : kRoutes) {
        SCOPED_TRACE(routeName(route));
        clearPayer(form);
        importBy(route, form, records);
        QStringList refusals;
        for (qsizetype i = 0; i < records.size(); ++i) {
            const QList<QVariantList> stored = rows("SELECT R_DOB, R_SSN FROM [1095B] WHERE COMPFEDID = 1 AND R_LNAME = ?",
                                                    {records[i].value("R_LNAME")});
            if (!cases[i].stored) {
                EXPECT_TRUE(stored.isEmpty()) << cases[i].written;
                refusals.append(QStringLiteral("%1: '%2' does not fit R_DOB (a date)").arg(placeOf(route, form, i), cases[i].written));
                continue;
            }
            EXPECT_EQ(stored, (QList<QVariantList>{{cases[i].stored, "APPLIED FOR"}})) << cases[i].written;
        }
        EXPECT_EQ(notes(), refusals);
    }
}

// A health return's covered individual's SSN is judged by what it spells: on every line,
// form and route, a cell holding only blanks and characters a text shows as nothing is no
// SSN, so the date of birth beside it stays and the return is imported; one that spells an
// SSN among them is that SSN, and the date of birth beside it goes.
TEST_F(ImportFieldFitTest, ACoveredSsnThatSpellsNothingLeavesTheDateOfBirthBesideIt)
{
    const struct {
        QString ssn;
        const char* stored;
        bool born;   // the date of birth beside it stays
    } cases[] = {
        {QStringLiteral("\u200B"), "", true},
        {QStringLiteral("\uFEFF\u200E"), "", true},
        {QStringLiteral("\u00AD"), "", true},
        {QStringLiteral("\u200B\u00A0 "), "", true},
        {QStringLiteral("\u200B400-12-9998"), "400-12-9998", false},
        {QString(), "", true},
    };
    for (const ImportForm* form : {&Import1095BForm(), &Import1095CForm()}) {
        SCOPED_TRACE(form->formCode.toStdString());
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        // The covered individuals' SSNs: the TINs of the form beside a date of birth.
        QStringList ssnFields;
        for (const QString& field : form->tinShapedFields) {
            if (form->dateFields.contains(field.chopped(1) + QLatin1Char('C')))
                ssnFields.append(field);
        }
        EXPECT_EQ(ssnFields.size(), 6);
        QList<QMap<QString, QString>> records;
        QList<QPair<QString, qsizetype>> taken;   // the SSN column and the case of each record
        for (const QString& ssnField : std::as_const(ssnFields)) {
            const QString line = ssnField.chopped(1);
            for (qsizetype k = 0; k < qsizetype(std::size(cases)); ++k) {
                QMap<QString, QString> cells = soundCells(*form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')),
                                                          QStringLiteral("DOE%1").arg(records.size() + 1));
                // A covered individual of January alone, on a 1095-C of a self-insured plan.
                for (const auto& [field, value] : healthCoveredLine(*form, line + QLatin1Char('D'), false).asKeyValueRange())
                    cells.insert(field, value);
                cells.insert(ssnField, cases[k].ssn);
                cells.insert(line + QLatin1Char('C'), QStringLiteral("01/05/1980"));
                records.append(cells);
                taken.append({ssnField, k});
            }
        }
        for (const Route route : kRoutes) {
            SCOPED_TRACE(routeName(route));
            clearPayer(*form);
            importBy(route, *form, records);
            for (qsizetype i = 0; i < records.size(); ++i) {
                const QString& ssnField = taken[i].first;
                const auto& c = cases[taken[i].second];
                const QString label = ssnField + QStringLiteral(" = ") + c.ssn;
                const QList<QVariantList> stored =
                    rows(QStringLiteral("SELECT %1, %2C FROM %3 WHERE COMPFEDID = 1 AND %4 = ?")
                             .arg(ssnField, ssnField.chopped(1), form->returnTable(), returnColumnOf(*form, f.lastName)),
                         {records[i].value(f.lastName)});
                EXPECT_EQ(stored.size(), 1) << label.toStdString();
                if (stored.size() != 1)
                    continue;
                EXPECT_EQ(stored[0][0].toString().toStdString(), c.stored) << label.toStdString();
                EXPECT_EQ(stored[0][1].toString().toStdString(), c.born ? "01/05/1980" : "") << label.toStdString();
            }
            EXPECT_EQ(notes(), QStringList());
        }
    }
}

// Where a form rejects a recipient by TIN, every row of it at once (the health returns), a
// row named for a value that does not fit takes the other rows of its TIN with it, however
// the file lays that TIN out, each listed with its message; another form keeps them, each
// named only for its own fault.
TEST_F(ImportFieldFitTest, ARowNamedTakesItsTinsRowsWithItWhereTheFormRejectsByTin)
{
    for (const ImportForm* form : {&Import1095BForm(), &Import1099DIVForm()}) {
        SCOPED_TRACE(form->formCode.toStdString());
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        QMap<QString, QString> bad = soundCells(*form, QStringLiteral("400-12-3456"), QStringLiteral("BAD"));
        bad.insert(f.state, QStringLiteral("ZZ"));
        const bool byTin = form->takenOutRowTakesItsTin;
        // The sibling's TIN as the refused row writes it, and, where the form lays a TIN
        // out from its digits, with its digits alone.
        for (const char* siblingTin : {"400-12-3456", "400123456"})
        for (const Route route : kRoutes) {
            if (!byTin && siblingTin[3] != '-')
                continue;
            SCOPED_TRACE(routeName(route) + std::string(", sibling ") + siblingTin);
            const QList<QMap<QString, QString>> records{bad, soundCells(*form, QString::fromLatin1(siblingTin), QStringLiteral("SOUND")),
                                                        soundCells(*form, QStringLiteral("401-12-3456"), QStringLiteral("OTHER"))};
            clearPayer(*form);
            const ImportRun run = importBy(route, *form, records);
            const QString note = QStringLiteral("%1: 'ZZ' does not fit %2 (a state code)").arg(placeOf(route, *form, 0), f.state);
            QList<QVariantList> listed{{"BAD", note}};
            if (byTin)
                listed.append({"SOUND", note});
            EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"), listed);
            QStringList imported;
            for (const QVariantList& row : rows("SELECT LNAME FROM PERSON WHERE COMPANYID = 1 ORDER BY LNAME"))
                imported.append(row.value(0).toString());
            EXPECT_EQ(imported, byTin ? QStringList({"OTHER"}) : QStringList({"OTHER", "SOUND"}));
            EXPECT_EQ(run.errors, byTin ? 2 : 1);
            EXPECT_EQ(run.original, 3);
        }
    }
}

// A 1095-B's and a 1095-C's recipient may live abroad, its province and its country and
// postal code in the state and postal code. An address whose postal code is a ZIP, or
// which has none, is a US one and holds a state code, and beside a state code stands a
// ZIP; where the postal code says the address is a foreign one the province stays as
// written, two letters ("ON") as well.
TEST_F(ImportFieldFitTest, A1095RecipientHoldsAStateCodeAndAZipWhereItsAddressIsAUsOne)
{
    for (const ImportForm* form : {&Import1095BForm(), &Import1095CForm()}) {
        SCOPED_TRACE(form->formCode.toStdString());
        expectFits(*form, {
                              {{{"R_STATE", "ZZ"}}, "R_STATE", nullptr, "a state code"},
                              {{{"R_STATE", "ZZ"}, {"R_POSTALCODE", "97701"}}, "R_STATE", nullptr, "a state code"},
                              {{{"R_STATE", "ON"}, {"R_POSTALCODE", "K1A 0B1"}}, "R_STATE", "ON", ""},
                              {{{"R_POSTALCODE", "ABC"}}, "R_POSTALCODE", nullptr, "a ZIP code"},
                              {{{"R_STATE", "DENVER"}}, "R_STATE", nullptr, "a state code"},
                              {{{"R_STATE", "ONTARIO"}, {"R_POSTALCODE", "CANADA M5V 2T6"}}, "R_POSTALCODE",
                               "CANADA M5V 2T6", ""},
                              {{{"R_STATE", "CO"}, {"R_POSTALCODE", "80202-1234"}}, "R_POSTALCODE", "80202-1234", ""},
                              {{{"R_STATE", ""}, {"R_POSTALCODE", "HELLO"}}, "R_POSTALCODE", nullptr, "a ZIP code"},
                              {{{"R_POSTALCODE", QStringLiteral("80202\u20131234")}}, "R_POSTALCODE", "80202-1234", ""},
                          });
    }
}

// A 1095-B's and a 1095-C's middle initial after a blank of any width is the initial, in
// capitals, from a workbook, from a Tab-delimited text and from a CSV a spreadsheet saves
// with every field, whose lines write the layout's count: such a line is taken as written.
// A name that is more than an initial is named. On a CSV line that stops at its last value,
// short of the layout, the initial after the first name's comma and a blank is the sign of
// a delimiter inside a value, as the second half of a "LEE, JR" would be: the line is named
// for it, never stored one field on.
TEST_F(ImportFieldFitTest, A1095InitialAfterABlankIsTheInitialOnEveryRoute)
{
    const QStringList blanks{QStringLiteral("\u00A0a"), QStringLiteral("\u2009B"), QStringLiteral(" C")};
    for (const ImportForm* form : {&Import1095BForm(), &Import1095CForm()}) {
        SCOPED_TRACE(form->formCode.toStdString());
        expectFits(*form,
                   {
                       {{{"R_MNAME", blanks[0]}}, "R_MNAME", "A", ""},
                       {{{"R_MNAME", blanks[1]}}, "R_MNAME", "B", ""},
                       {{{"R_MNAME", blanks[2]}}, "R_MNAME", "C", ""},
                       {{{"R_MNAME", "ANN"}}, "R_MNAME", nullptr, "1 character"},
                   });

        QList<QMap<QString, QString>> records;
        for (const QString& initial : blanks) {
            QMap<QString, QString> cells = soundCells(
                *form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')), QStringLiteral("DOE"));
            cells.insert(QStringLiteral("R_MNAME"), initial);
            records.append(cells);
        }
        clearPayer(*form);
        const ImportRun run = importTextOf(*form, spreadsheetText(textFileColumns(*form), records, ",", true, true), ",");
        const QStringList named = notes();
        ASSERT_EQ(named.size(), records.size()) << named.join(QLatin1Char('\n')).toStdString();
        for (qsizetype i = 0; i < records.size(); ++i) {
            const QRegularExpression note(
                QStringLiteral("^Line %1 may hold a delimiter in '[^']+, %2' and was not imported$")
                    .arg(i + 1)
                    .arg(QRegularExpression::escape(blanks[i].mid(1))));
            EXPECT_TRUE(note.match(named[i]).hasMatch()) << named[i].toStdString();
        }
        EXPECT_EQ(run.errors, records.size());
    }
}

// A 1095-C's line 15 holds an amount or nothing on every route: a text that is no number is
// named, whether or not its line 14 code takes an amount, and never dropped; an amount
// beside a code that takes none goes, as the checks empty it.
TEST_F(ImportFieldFitTest, A1095CLine15ThatIsNoNumberIsNamedOnEveryRoute)
{
    const auto month = [](const char* code, const char* amount) {
        return QMap<QString, QString>{{"CODE_14_JAN", code}, {"AMT_15_JAN", amount}};
    };
    expectFits(Import1095CForm(), {
                                      {month("", "ABC"), "AMT_15_JAN", nullptr, "an amount"},
                                      {month("1A", "ABC"), "AMT_15_JAN", nullptr, "an amount"},
                                      {month("1B", "ABC"), "AMT_15_JAN", nullptr, "an amount"},
                                      {month("1B", "1,234"), "AMT_15_JAN", "1234.00", ""},
                                      {month("1A", "12"), "AMT_15_JAN", "", ""},
                                  });
}

// A 1095-C line 15 share below zero, in every box 15 column beside a code that takes an
// amount, names its record by the box and as below zero, whatever its length (never as
// more than 9,999.99), on every route; a zero with its minus sign is a zero.
TEST_F(ImportFieldFitTest, A1095CLine15BelowZeroIsNamedAsNegativeOnEveryRoute)
{
    const ImportForm& form = Import1095CForm();
    QStringList periods{QStringLiteral("All 12 Months")};
    periods << MonthNames1095();
    QStringList columns;
    for (const QString& field : form.amountFields) {
        if (field.startsWith(QLatin1String("AMT_15_")))
            columns.append(field);
    }
    ASSERT_EQ(columns.size(), periods.size());
    const struct {
        const char* amount;
        const char* stored;   // nullptr: named as below zero
    } cases[] = {{"-5.00", nullptr}, {"-1234.50", nullptr}, {"-12345", nullptr}, {"-.00", ".00"}, {"12.00", "12.00"}};
    QList<QMap<QString, QString>> records;
    QStringList named;
    for (qsizetype p = 0; p < columns.size(); ++p) {
        for (const auto& c : cases) {
            QMap<QString, QString> cells = soundCells(form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')),
                                                      QStringLiteral("DOE%1").arg(records.size() + 1));
            cells.insert(QString(columns[p]).replace(QLatin1String("AMT_15_"), QLatin1String("CODE_14_")), QStringLiteral("1B"));
            cells.insert(columns[p], QString::fromLatin1(c.amount));
            records.append(cells);
            if (!c.stored)
                named.append(QStringLiteral("Amount in Part II, Box 15 for ") + periods[p] + QStringLiteral(" cannot be negative"));
        }
    }
    named.sort();
    for (const Route route : kRoutes) {
        SCOPED_TRACE(routeName(route));
        clearPayer(form);
        importBy(route, form, records);
        for (qsizetype i = 0; i < records.size(); ++i) {
            const QString& column = columns[i / qsizetype(std::size(cases))];
            const auto& c = cases[i % qsizetype(std::size(cases))];
            EXPECT_EQ(resultOf(form, column, records[i].value(QStringLiteral("R_LNAME"))).toStdString(),
                      c.stored ? c.stored : "named")
                << column.toStdString() << " = " << c.amount;
        }
        QStringList found = notes();
        found.sort();
        EXPECT_EQ(found, named);
    }
}

// The SSN a W-2C says was reported before is a TIN on every route: a text in no shape a
// file gives a TIN in ("#N/A", a spreadsheet's error) names the record; a TIN is stored
// with its slashes as dashes, as it spells.
TEST_F(ImportFieldFitTest, AW2CPreviouslyReportedSsnIsJudgedAsATin)
{
    expectFits(ImportW2CForm(), {
                                    {{{"INCORR_SSN", "#N/A"}}, "INCORR_SSN", nullptr, "a TIN"},
                                    {{{"INCORR_SSN", "N/A"}}, "INCORR_SSN", nullptr, "a TIN"},
                                    {{{"INCORR_SSN", "401/12/3456"}}, "INCORR_SSN", "401-12-3456", ""},
                                    {{{"INCORR_SSN", QStringLiteral("401\u201312\u20133456")}}, "INCORR_SSN", "401-12-3456", ""},
                                    {{{"INCORR_SSN", ""}}, "INCORR_SSN", "", ""},
                                });
}

// ... and the SSN rules judge it as they judge the correct SSN beside it: a value in a
// TIN's shape that is no SSN laid out names its record with the SSN's own message, on
// every route, where the correct SSN in that shape is named alike.
TEST_F(ImportFieldFitTest, AW2CPreviouslyReportedSsnMeetsTheSsnRules)
{
    const ImportForm& form = ImportW2CForm();
    const char* const shapes[] = {"401.12.1174", "40112117", "XXX-XX-1190", "applied for", "401-12-1175"};
    QList<QMap<QString, QString>> records;
    for (const char* shape : shapes) {
        const int serial = int(records.size()) / 2 + 1;
        for (const bool previous : {true, false}) {
            const QString own = QStringLiteral("401-12-%1").arg(serial * 2 + int(previous), 4, 10, QLatin1Char('0'));
            QMap<QString, QString> cells = soundCells(form, previous ? own : QString::fromLatin1(shape),
                                                      QStringLiteral("DOE%1%2").arg(serial).arg(previous ? "P" : "C"));
            cells.insert(QStringLiteral("INCORR_SSN"), previous ? QString::fromLatin1(shape) : own);
            records.append(cells);
        }
    }
    for (const Route route : kRoutes) {
        SCOPED_TRACE(routeName(route));
        clearPayer(form);
        importBy(route, form, records);
        for (qsizetype i = 0; i + 1 < records.size(); i += 2) {
            const QString previous = resultOf(form, returnColumnOf(form, QStringLiteral("INCORR_SSN")),
                                              records[i].value(QStringLiteral("LASTNAME")));
            const QString corrected = resultOf(form, tinColumnOf(form), records[i + 1].value(QStringLiteral("LASTNAME")));
            const std::string shape = shapes[i / 2];
            EXPECT_EQ(previous == QStringLiteral("named"), corrected == QStringLiteral("named")) << shape;
            EXPECT_NE(previous, QStringLiteral("lost")) << shape;
        }
        // A laid-out SSN stays; the others are named with the SSN's messages.
        EXPECT_EQ(resultOf(form, returnColumnOf(form, QStringLiteral("INCORR_SSN")), QStringLiteral("DOE5P")), "401-12-1175");
        const QStringList listed = notes();
        for (const char* message : {"SSN not in proper format", "Invalid SSN"})
            EXPECT_TRUE(listed.contains(QString::fromLatin1(message))) << message << " " << listed.join(" | ").toStdString();
    }
}

// A form's further TIN that holds a digit is stored as the TIN it spells or its record is
// named, on every route: a 1099-LTC insured's SSN is nine digits laid out as an SSN,
// whatever number they make (one the SSA never issues among them), and a 1095-B employer's
// EIN is an EIN's digits; a masked one, a letter among digits, a word before one or digits
// in another layout is named, never stored as written.
TEST_F(ImportFieldFitTest, AFurtherTinIsTheTinItSpellsOrNamedOnEveryRoute)
{
    struct Case {
        const ImportForm& (*form)();
        const char* field;
        QString value;
        const char* stored;   // null: named
    };
    const Case cases[] = {
        {Import1099LTCForm, "INSURED_NUM", QStringLiteral("XXX-XX-1378"), nullptr},
        {Import1099LTCForm, "INSURED_NUM", QStringLiteral("234-56-717O"), nullptr},
        {Import1099LTCForm, "INSURED_NUM", QStringLiteral("SSN 234567172"), nullptr},
        {Import1099LTCForm, "INSURED_NUM", QStringLiteral("000-56-7172"), "000-56-7172"},
        {Import1099LTCForm, "INSURED_NUM", QStringLiteral("123-45-6789"), "123-45-6789"},
        {Import1099LTCForm, "INSURED_NUM", QStringLiteral("666-56-7173"), "666-56-7173"},
        {Import1099LTCForm, "INSURED_NUM", QStringLiteral("234-00-0000"), "234-00-0000"},
        {Import1099LTCForm, "INSURED_NUM", QStringLiteral("2345-6-7174"), nullptr},
        {Import1099LTCForm, "INSURED_NUM", QStringLiteral("234567172"), nullptr},
        {Import1099LTCForm, "INSURED_NUM", QStringLiteral("234\u200E-56-7145"), "234-56-7145"},
        {Import1099LTCForm, "INSURED_NUM", QStringLiteral("234/56/7146"), "234-56-7146"},
        {Import1099LTCForm, "INSURED_NUM", QStringLiteral("234-56-7147"), "234-56-7147"},
        {Import1095BForm, "EMPLOYER_EIN", QStringLiteral("XXX-XX-1378"), nullptr},
        {Import1095BForm, "EMPLOYER_EIN", QStringLiteral("XX-XXX1378"), nullptr},
        {Import1095BForm, "EMPLOYER_EIN", QStringLiteral("*****1378"), nullptr},
        {Import1095BForm, "EMPLOYER_EIN", QStringLiteral("12-345678O"), nullptr},
        {Import1095BForm, "EMPLOYER_EIN", QStringLiteral("12\u200E-3456789"), "12-3456789"},
        {Import1095BForm, "EMPLOYER_EIN", QStringLiteral("123456789"), "12-3456789"},
    };
    for (const ImportForm* form : {&Import1099LTCForm(), &Import1095BForm()}) {
        SCOPED_TRACE(form->formCode.toStdString());
        QList<QMap<QString, QString>> records;
        QList<const Case*> taken;
        for (const Case& c : cases) {
            if (&c.form() != form)
                continue;
            const QString last = QStringLiteral("DOE%1").arg(records.size() + 1);
            QMap<QString, QString> cells =
                soundCells(*form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')), last);
            cells.insert(QString::fromLatin1(c.field), c.value);
            records.append(cells);
            taken.append(&c);
        }
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        for (const Route route : kRoutes) {
            SCOPED_TRACE(routeName(route));
            clearPayer(*form);
            importBy(route, *form, records);
            for (qsizetype i = 0; i < records.size(); ++i) {
                const Case& c = *taken[i];
                const QString result =
                    resultOf(*form, returnColumnOf(*form, QString::fromLatin1(c.field)), records[i].value(f.lastName));
                EXPECT_EQ(result.toStdString(), c.stored ? c.stored : "named") << c.value.toStdString();
            }
        }
    }
}

namespace {

// A kind that loses digits, as a kind that read a text as a number would: its stored form
// has the value's leading zeros taken off.
class LeadingZerosDropped : public ValueKind {
public:
    bool reads(QStringView) const override { return true; }
    QString stored(const QString& raw) const override
    {
        qsizetype zeros = 0;
        while (zeros < raw.size() && raw[zeros] == u'0')
            ++zeros;
        return raw.mid(zeros);
    }
    QString holds() const override { return QStringLiteral("a text without leading zeros"); }
};

} // namespace

// A field staged in a kind whose stored form loses a digit the value spells names its
// record on every form, stage and route, and the record is not imported; a value the kind
// keeps whole is imported beside it.
TEST_F(ImportFieldFitTest, AStagedFormThatLosesADigitNamesItsRecordOnEveryStage)
{
    for (const ImportForm* made : ImportForms()) {
        SCOPED_TRACE(made->formCode.toStdString());
        ImportForm form = *made;
        const StagedRecipientFields& f = form.errorListFields ? *form.errorListFields : form.staged;
        form.stagedKinds.insert(f.address1, std::make_shared<LeadingZerosDropped>());
        QList<QMap<QString, QString>> records;
        for (const char* street : {"0012 MAIN ST", "12 MAIN ST"}) {
            records.append(soundCells(form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')),
                                      QStringLiteral("DOE%1").arg(records.size() + 1)));
            records.last().insert(f.address1, QString::fromLatin1(street));
        }
        for (const Route route : kRoutes) {
            SCOPED_TRACE(routeName(route));
            clearPayer(form);
            importBy(route, form, records);
            EXPECT_EQ(resultOf(form, tinColumnOf(form), QStringLiteral("DOE1")), QStringLiteral("named"));
            EXPECT_EQ(resultOf(form, tinColumnOf(form), QStringLiteral("DOE2")), QStringLiteral("400-12-0002"));
            EXPECT_EQ(notes(), QStringList{QStringLiteral("%1: '0012 MAIN ST' does not fit %2 (a text without leading zeros)")
                                               .arg(placeOf(route, form, 0), f.address1)});
        }
    }
}

// A health return's postal codes are read as a file writes them: a spreadsheet's text
// marker before a ZIP code is nothing, as on every other form.
TEST_F(ImportFieldFitTest, AHealthPostalCodeAfterATextMarkerIsTheZipCode)
{
    expectFits(Import1095BForm(), {
                                      {{{"R_POSTALCODE", "'08020"}}, "R_POSTALCODE", "08020", ""},
                                      {{{"EMPLOYER_POSTAL", "'08020"}}, "EMPLOYER_POSTAL", "08020", ""},
                                      {{{"R_POSTALCODE", "'0802"}}, "R_POSTALCODE", "00802", ""},
                                  });
    expectFits(Import1095CForm(), {
                                      {{{"R_POSTALCODE", "'08020"}}, "R_POSTALCODE", "08020", ""},
                                  });
}

// A note that names a value that does not fit always fits the error list's notes: on
// the last row a sheet can hold, a long field name leaves no room for what the field
// holds, and the note names the field alone.
TEST(ImportMisfitMessage, ANoteNeverOutgrowsTheErrorList)
{
    const ImportMisfit misfit{QStringLiteral("Y"), QStringLiteral("BOX2B_TOTAL_DISTRIBUTION"), QStringLiteral("T, F, TRUE or FALSE")};
    EXPECT_EQ(ImportMisfitMessage(QStringLiteral("Row"), 1048576, misfit),
              QStringLiteral("Row 1048576: 'Y' does not fit BOX2B_TOTAL_DISTRIBUTION"));
    EXPECT_EQ(ImportMisfitMessage(QStringLiteral("Row"), 14, misfit),
              QStringLiteral("Row 14: 'Y' does not fit BOX2B_TOTAL_DISTRIBUTION (T, F, TRUE or FALSE)"));
}

namespace {

// A TIN as a user's tools write it: the TIN in a shape the writing changes (its groups
// between dashes, blanks or points), and that shape written so.
struct WrittenTin {
    QString spelled;
    QString written;
};

WrittenTin writtenTin(const ValueWriting& writing, int serial)
{
    const QString digits = QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0'));
    for (const QChar separator : {u'-', u' ', u'.'}) {
        const QString tin = QStringLiteral("400") + separator + QStringLiteral("12") + separator + digits;
        if (writing.of(tin) != tin)
            return {tin, writing.of(tin)};
    }
    return {};
}

} // namespace

// Every TIN column of every form (the recipient's, and the columns its descriptor holds to
// a TIN's shape: the employer's EIN, a covered individual's SSN, the SSN a W-2C corrects),
// on the three routes a spreadsheet's records come by, and the Recipients List's TIN, with
// each way a user's tools write a TIN (a word processor's dashes, a web page's blanks, an
// input method's digits, a zero-width character, a text marker typed into a CSV): a record
// gives the result of the TIN it spells, stored as that TIN or named as it is, and never
// is a TIN that spells nine digits "APPLIED FOR".
TEST_F(ImportFieldFitTest, EveryTinColumnReadsTheTinItSpellsOnEveryRoute)
{
    const std::vector<ValueWriting> writings = ValueWritings();
    qsizetype tried = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        QStringList columns{f.tin};
        for (const QString& field : form->tinShapedFields + form->slashFields) {
            if (!columns.contains(field))
                columns.append(field);
        }
        // Each record twice: with its TIN as it spells and as a writing wrote it.
        QList<QMap<QString, QString>> spelled;
        QList<QMap<QString, QString>> written;
        QStringList labels;
        for (const QString& column : columns) {
            for (const ValueWriting& writing : writings) {
                const int serial = int(spelled.size()) + 1;
                const WrittenTin tin = writtenTin(writing, serial);
                const QString last = QStringLiteral("DOE") + QString::number(serial);
                QMap<QString, QString> cells =
                    soundCells(*form, column == f.tin ? tin.spelled : QStringLiteral("401-12-%1").arg(serial, 4, 10, QLatin1Char('0')), last);
                if (column != f.tin) {
                    // A covered individual's SSN stands on his line, with his name and months.
                    const QString mark = column.chopped(1) + QLatin1Char('D');
                    if (form->flagFields.contains(mark)) {
                        cells.insert(mark, QStringLiteral("T"));
                        const QMap<QString, QString> line = healthCoveredLine(*form, mark, true);
                        for (auto it = line.cbegin(); it != line.cend(); ++it)
                            cells.insert(it.key(), it.value());
                    }
                    cells.insert(column, tin.spelled);
                }
                spelled.append(cells);
                cells.insert(column, tin.written);
                written.append(cells);
                labels.append(column + QStringLiteral(" by ") + QString::fromStdString(writing.name));
            }
        }
        tried += written.size();
        for (const Route route : kRoutes) {
            SCOPED_TRACE(routeName(route));
            // What each record gives: the TIN its return keeps, or that it was named.
            const auto results = [&](const QList<QMap<QString, QString>>& records) {
                clearPayer(*form);
                importBy(route, *form, records);
                QStringList found;
                for (qsizetype i = 0; i < records.size(); ++i) {
                    const QString column = columns[i / qsizetype(writings.size())];
                    found.append(resultOf(*form, column == f.tin ? tinColumnOf(*form) : returnColumnOf(*form, column),
                                          records[i].value(f.lastName)));
                }
                return found;
            };
            const QStringList asSpelled = results(spelled);
            const QStringList asWritten = results(written);
            for (qsizetype i = 0; i < written.size(); ++i) {
                // A TIN written wider than its field holds it (a text marker or a zero-width
                // character beside its eleven characters) is read as it spells all the same:
                // no stage cuts it before its kind reads it.
                EXPECT_EQ(asWritten[i], asSpelled[i]) << labels[i].toStdString();
                EXPECT_NE(asWritten[i], QStringLiteral("APPLIED FOR")) << labels[i].toStdString();
                EXPECT_NE(asWritten[i], QStringLiteral("lost")) << labels[i].toStdString();
            }
        }
    }
    EXPECT_GT(tried, 1000);

    // The Recipients List, from a workbook.
    const auto listResults = [&](const QList<QMap<QString, QString>>& records) { return recipientListResults(records); };
    QList<QMap<QString, QString>> spelled;
    QList<QMap<QString, QString>> written;
    for (const ValueWriting& writing : writings) {
        const WrittenTin tin = writtenTin(writing, int(spelled.size()) + 1);
        const QMap<QString, QString> cells{{"FIRSTNAME", "ANN"}, {"LASTNAME", QStringLiteral("DOE%1").arg(spelled.size() + 1)}};
        spelled.append(cells);
        spelled.last().insert(QStringLiteral("EE_SSN"), tin.spelled);
        written.append(cells);
        written.last().insert(QStringLiteral("EE_SSN"), tin.written);
    }
    const QStringList asSpelled = listResults(spelled);
    const QStringList asWritten = listResults(written);
    for (qsizetype i = 0; i < qsizetype(writings.size()); ++i) {
        EXPECT_EQ(asWritten[i], asSpelled[i]) << writings[size_t(i)].name;
        EXPECT_NE(asWritten[i], QStringLiteral("APPLIED FOR")) << writings[size_t(i)].name;
        EXPECT_NE(asWritten[i], QStringLiteral("lost")) << writings[size_t(i)].name;
    }
}

// Every form's recipient TIN, on the three routes a spreadsheet's records come by, and the
// Recipients List's, in the shapes a person writes a TIN in among other characters: a TIN
// that holds a digit is the TIN it spells or its record is named, never "APPLIED FOR" and
// never lost, and one record gives one result on every route; only a TIN without any digit
// is applied for, where the form lets a recipient apply for one, and named where not.
TEST_F(ImportFieldFitTest, ATinThatHoldsADigitIsNeverAppliedFor)
{
    struct Shape {
        const char* pattern;   // %1: four digits of the record's own, the last of them a letter O before "@"
        bool digit;
    };
    const Shape shapes[] = {{"SSN 40012%1", true},         {"EIN: 40-012%1", true},  {"400-12-%1 X", true},
                            {"40012%1 (spouse)", true},    {"(400-12-%1)", true},    {"#40012%1", true},
                            {"XXX-XX-%1", true},           {"400-12-%1@", true},     {"400 - 12 - %1", true},
                            {"400--12-%1", true},          {"-40012%1", true},       {"N/A", false},
                            {"PENDING", false}};
    const auto tinOf = [](const Shape& shape, int serial) {
        QString tin = QString::fromLatin1(shape.pattern);
        if (shape.digit)
            tin = tin.arg(serial, 4, 10, QLatin1Char('0'));
        if (tin.endsWith(u'@'))
            tin = tin.chopped(2) + QLatin1Char('O');
        return tin;
    };
    QStringList tins;
    for (const Shape& shape : shapes)
        tins.append(tinOf(shape, int(tins.size()) + 1));
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const QList<QStringList> byRoute = tinResultsByRoute(*form, tins);
        for (qsizetype i = 0; i < tins.size(); ++i) {
            const QString& result = byRoute[0][i];
            const std::string written = tins[i].toStdString();
            EXPECT_NE(result, QStringLiteral("lost")) << written;
            if (shapes[i].digit) {
                EXPECT_NE(result, QStringLiteral("APPLIED FOR")) << written;
                if (result != QStringLiteral("named"))
                    EXPECT_EQ(ValueSpelling::digits(result), ValueSpelling::digits(tins[i])) << written;
            } else {
                EXPECT_EQ(result, form->appliedForTest ? QStringLiteral("APPLIED FOR") : QStringLiteral("named")) << written;
            }
        }
        EXPECT_EQ(byRoute[1], byRoute[0]);
        EXPECT_EQ(byRoute[2], byRoute[0]);
    }

    // The Recipients List.
    QList<QMap<QString, QString>> records;
    for (const QString& tin : tins)
        records.append({{"FIRSTNAME", "ANN"}, {"LASTNAME", QStringLiteral("SHAPE%1").arg(records.size())}, {"EE_SSN", tin}});
    const QStringList found = recipientListResults(records);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString written = records[i].value("EE_SSN");
        EXPECT_EQ(found[i], shapes[i].digit ? QStringLiteral("named") : QStringLiteral("APPLIED FOR")) << written.toStdString();
    }
}

// Every form's ZIP code, telephone, state code, first amount and first date, on the three
// routes a spreadsheet's records come by, with each character a text shows as nothing
// written before, inside or after it (one of them for each field in turn, every one of
// them on each form): a record gives the result of the value it spells, stored as that
// value, and is never lost.
TEST_F(ImportFieldFitTest, ACharacterThatShowsAsNothingIsNothingInEveryValueThatReadsDigits)
{
    const std::vector<ValueWriting> writings = IgnorableWritings();
    qsizetype tried = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        // The fields and a sound value of each.
        QList<QPair<QString, QString>> fields;
        // Where a field's value is kept: a column of the return, or of the recipient.
        QHash<QString, QString> personColumns;
        if (!form->ownSave)
            personColumns = {{f.zip, QStringLiteral("ZIP")}, {f.phone, QStringLiteral("PHONE")}, {f.state, QStringLiteral("STATE")}};
        const auto add = [&](const QString& field, const QString& value) {
            if (!field.isEmpty() && (!returnColumnOf(*form, field).isEmpty() || personColumns.contains(field))
                && std::none_of(fields.begin(), fields.end(), [&](const auto& known) { return known.first == field; }))
                fields.append({field, value});
        };
        const auto resultIn = [&](const QString& field, const QString& last) {
            if (!personColumns.contains(field))
                return resultOf(*form, returnColumnOf(*form, field), last);
            const QList<QVariantList> stored =
                rows(QStringLiteral("SELECT %1 FROM PERSON WHERE COMPANYID = 1 AND LNAME = ?").arg(personColumns.value(field)), {last});
            if (!stored.isEmpty())
                return stored[0].value(0).toString();
            return scalar("SELECT count(*) FROM TempPayeeErr WHERE CompanyID = 1 AND LastName = ?", {last}).toInt() > 0
                       ? QStringLiteral("named")
                       : QStringLiteral("lost");
        };
        add(f.zip, QStringLiteral("80202"));
        add(f.phone, QStringLiteral("303-555-1234"));
        add(f.state, QStringLiteral("CO"));
        if (!form->amountFields.isEmpty())
            add(form->amountFields.first(), QStringLiteral("1,234.50"));
        if (!form->dateFields.isEmpty())
            add(form->dateFields.first(), QStringLiteral("01/05/2015"));
        QList<QMap<QString, QString>> spelled;
        QList<QMap<QString, QString>> written;
        QStringList labels;
        for (qsizetype k = 0; k < fields.size(); ++k) {
            for (const ValueWriting& writing : writings) {
                const int serial = int(spelled.size()) + 1;
                QMap<QString, QString> cells = soundCells(*form, QStringLiteral("401-12-%1").arg(serial, 4, 10, QLatin1Char('0')),
                                                          QStringLiteral("DOE") + QString::number(serial));
                cells.insert(fields[k].first, fields[k].second);
                spelled.append(cells);
                cells.insert(fields[k].first, writing.of(fields[k].second));
                written.append(cells);
                labels.append(fields[k].first + QStringLiteral(" by ") + QString::fromStdString(writing.name));
            }
        }
        tried += written.size();
        for (const Route route : kRoutes) {
            SCOPED_TRACE(routeName(route));
            const auto results = [&](const QList<QMap<QString, QString>>& records) {
                clearPayer(*form);
                importBy(route, *form, records);
                QStringList found;
                for (qsizetype i = 0; i < records.size(); ++i)
                    found.append(resultIn(fields[i / qsizetype(writings.size())].first, records[i].value(f.lastName)));
                return found;
            };
            const QStringList asSpelled = results(spelled);
            const QStringList asWritten = results(written);
            for (qsizetype i = 0; i < written.size(); ++i) {
                EXPECT_NE(asSpelled[i], QStringLiteral("lost")) << labels[i].toStdString();
                EXPECT_EQ(asWritten[i], asSpelled[i]) << labels[i].toStdString();
                // Nothing invisible reaches a return.
                EXPECT_FALSE(std::any_of(asWritten[i].begin(), asWritten[i].end(),
                                         [](QChar c) { return ValueSpelling::ignorable(c.unicode()) || c.isSurrogate(); }))
                    << labels[i].toStdString();
            }
        }
    }
    EXPECT_GT(tried, 800);

    // The Recipients List's state code, ZIP code and telephone.
    const QList<QPair<QString, QString>> listFields{{"STATE", "CO"}, {"ZIP", "80202"}, {"PHONE", "303-555-1234"}};
    for (const auto& [field, value] : listFields) {
        QList<QMap<QString, QString>> records;
        for (const ValueWriting& writing : writings) {
            records.append({{"EE_SSN", QStringLiteral("401-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0'))},
                            {"FIRSTNAME", "ANN"},
                            {"LASTNAME", QStringLiteral("DOE%1").arg(records.size() + 1)},
                            {field, writing.of(value)}});
        }
        const QString spelled = field == QLatin1String("PHONE") ? QStringLiteral("(303) 555-1234") : value;
        EXPECT_EQ(recipientListResults(records, field), QStringList(records.size(), spelled)) << field.toStdString();
    }
}

// The columns a sheet keeps without their commas that hold no amount (a CUSIP, the payer's
// state number, the W-2G's telephone), derived from the descriptors: on every route a value
// is stored without its commas and without the blanks of any width at its ends, a
// telephone then laid out as one. A value that fills its field once its commas are out is
// wider than the field as written: it is stored whole all the same, never cut before its
// commas go; one a character wider is named.
TEST_F(ImportFieldFitTest, EveryColumnKeptWithoutCommasGivesOneResultOnEveryRoute)
{
    struct Case {
        QString written;
        QString text;    // empty: named
        QString phone;
    };
    const QList<Case> fixed{
        {QStringLiteral("\u00A012,345\u2009"), "12345", "12345"},
        {QStringLiteral("12,34\u3000"), "1234", "1234"},
        {QStringLiteral("303,555,1234\u00A0"), "3035551234", "(303) 555-1234"},
        {QStringLiteral(" 55,5-1234 "), "555-1234", "555-1234"},
    };
    int columns = 0;
    for (const ImportForm* form : ImportForms()) {
        for (const QString& field : ImportCommasRemovedFields(*form)) {
            SCOPED_TRACE(form->formCode.toStdString() + " " + field.toStdString());
            ++columns;
            const bool phone = field == form->staged.phone;
            const QString column = returnColumnOf(*form, field);
            const int width = ImportHeldWidth(*form, field);
            ASSERT_GT(width, 3);
            QList<Case> cases = fixed;
            if (phone) {
                cases.append({QStringLiteral("3,0,3,5,5,5,1,2,3,4"), "3035551234", "(303) 555-1234"});
            } else {
                const QString full = digitsWithCommas(width);
                cases.append({full + QChar(0x00A0), QString(full).remove(u','), QString(full).remove(u',')});
                cases.append({digitsWithCommas(width + 1), QString(), QString()});
            }
            QList<QMap<QString, QString>> records;
            for (const Case& c : std::as_const(cases)) {
                records.append(soundCells(*form, QStringLiteral("400-12-%1").arg(records.size() + 1, 4, 10, QLatin1Char('0')),
                                          QStringLiteral("DOE")));
                records.last().insert(field, c.written);
            }
            for (const Route route : kRoutes) {
                SCOPED_TRACE(routeName(route));
                clearPayer(*form);
                importBy(route, *form, records);
                QStringList named;
                for (qsizetype i = 0; i < records.size(); ++i) {
                    const QString tin = records[i].value(form->staged.tin);
                    const QList<QVariantList> stored =
                        phone ? rows("SELECT PHONE FROM PERSON WHERE COMPANYID = 1 AND SSN = ?", {tin})
                              : rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND %3 = ?")
                                         .arg(column, form->returnTable(), tinColumnOf(*form)),
                                     {tin});
                    if (cases[i].text.isEmpty()) {
                        EXPECT_TRUE(stored.isEmpty()) << cases[i].written.toStdString();
                        named.append(placeOf(route, *form, i) + QStringLiteral(": '") + QString(cases[i].written).remove(u',')
                                     + QStringLiteral("' does not fit ") + field);
                        continue;
                    }
                    EXPECT_EQ(stored, (QList<QVariantList>{{phone ? cases[i].phone : cases[i].text}}))
                        << cases[i].written.toStdString();
                }
                QStringList found = notes();
                for (QString& note : found)
                    note = note.left(note.lastIndexOf(QStringLiteral(" (")));
                EXPECT_EQ(found, named);
            }
        }
    }
    EXPECT_EQ(columns, 10);
}

// A field whose stored form can outgrow the value as written (an amount laid out with its
// cents, a telephone with its brackets, a date with its leading zeros) is judged by its
// stored form's width, on both routes and every form: held to a width one short of its
// stored form, such a value is refused and named by that width, though it is no longer
// itself; held to the stored form's width, it fits.
TEST_F(ImportFieldFitTest, AValueIsJudgedByTheWidthOfItsStoredForm)
{
    const struct {
        const char* what;
        std::function<bool(const ImportForm&, const QString&)> covers;
        QString value;
        int storedWidth;   // the characters of its stored form
    } families[] = {
        {"amount", [](const ImportForm& form, const QString& field) { return form.amountFields.contains(field); },
         QStringLiteral("99999"), 8},
        {"telephone", [](const ImportForm& form, const QString& field) { return !form.staged.phone.isEmpty() && field == form.staged.phone; },
         QStringLiteral("3035551234"), 14},
        {"date", [](const ImportForm& form, const QString& field) { return form.dateFields.contains(field); },
         QStringLiteral("1/5/2015"), 10},
    };
    for (const auto& family : families) {
        int judged = 0;
        for (const ImportForm* form : ImportForms()) {
            QStringList fields;
            for (const ImportColumn& column : form->columns)
                fields.append(column.field);
            for (qsizetype k = 0; k < fields.size(); ++k) {
                if (!family.covers(*form, fields[k]))
                    continue;
                for (const ImportFitRoute route : {ImportFitRoute::TextFile, ImportFitRoute::Sheet}) {
                    SCOPED_TRACE(form->formCode.toStdString() + " " + fields[k].toStdString()
                                 + (route == ImportFitRoute::Sheet ? " from a sheet" : " from a text file"));
                    QStringList values(fields.size());
                    values[k] = family.value;
                    QList<int> widths(fields.size(), 0);
                    widths[k] = family.storedWidth - 1;
                    const ImportFieldFits narrow(db, *form, fields, widths, route);
                    EXPECT_FALSE(narrow.fits(k, family.value)) << family.what;
                    EXPECT_EQ(narrow.misfit(values, k).holds, CharactersText(family.storedWidth - 1)) << family.what;
                    widths[k] = family.storedWidth;
                    EXPECT_TRUE(ImportFieldFits(db, *form, fields, widths, route).fits(k, family.value)) << family.what;
                    ++judged;
                }
            }
        }
        EXPECT_GT(judged, 2) << family.what;
    }
}
