/*
 * Builds the data the import tests run on and drives the import calls against the fixture's
 * database. Test rows start as maps from field name to cell and are turned into positional lists
 * in a form's column order, or into delimited text, before they are staged or imported. A run is
 * made from a payer already in the database, so the helpers that take a payer number depend on the
 * set-up having been done. The helpers that carry out a whole import check its outcome and still
 * hand back the run, whose counts a test can then read.
 */
#include "ImportFixture.h"

#include "Import1099DIV.h"
#include "ImportCleanUp.h"
#include "ImportForm.h"
#include "ImportFormTypes.h"
#include "ImportFrame.h"
#include "ImportPayer.h"
#include "ImportTemplates.h"
#include "TextImport.h"
#include "TextImportFile.h"
#include "WorkbookFiles.h"

#include <QDir>

#include <gtest/gtest.h>

void ImportFixture::SetUp()
{
    // The base set-up comes first because the payers are added on top of it. Their numbers matter:
    // 1 is the default payer of several helpers and the fixed one of importRecords. Each EIN
    // begins with one of the two entries of `prefixes`, 12 and 45.
    PayerDataFile::SetUp();
    addPayer(1, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
    addPayer(2, QStringLiteral("Other"), QStringLiteral("45-6789012"));
}

const ImportForm& ImportFixture::form() const
{
    return Import1099DIVForm();
}

QStringList ImportFixture::divRow(const QMap<QString, QString>& fields)
{
    QStringList row;
    // The loop walks the form's columns, not the map, so a value lands at its column's position
    // whatever the order of the map. A key that names no column is dropped without a word, and the
    // test then sees an empty cell.
    for (const ImportColumn& column : Import1099DIVForm().columns)
        row.append(fields.value(column.field));
    return row;
}

QStringList ImportFixture::divRecipient(const QString& tin, const QString& first, const QString& last, const QString& box1a)
{
    // Address cells are fixed, so two rows built here differ in nothing but the TIN, the names and
    // box 1a.
    return divRow({{"TIN", tin}, {"FIRSTNAME", first}, {"LASTNAME", last}, {"ADDR_LN1", "12 MAIN ST"},
                   {"CITY", "DENVER"}, {"STATE", "CO"}, {"ZIP", "80202"}, {"BOX1A", box1a}});
}

ImportRun ImportFixture::runFor(qint64 payer, bool append)
{
    ImportRun run;
    // The loaded payer is dereferenced at once, so the number has to belong to a stored payer: 1
    // or 2 after SetUp, or one the test has added itself.
    run.payer = *LoadImportPayer(db, payer);
    run.formCode = QStringLiteral("1099DIV");
    run.append = append;
    return run;
}

ImportRun ImportFixture::cleanUp(const QList<QStringList>& rows, qint64 payer)
{
    // One run passes through both calls and collects the counts that tests read from it. Staging
    // has to come first, as the clean-up works on the staged rows; the helper stops there, which
    // leaves the staging table open to inspection.
    ImportRun run = runFor(payer);
    StageImportRows(db, run, form(), rows);
    CleanUpImport(db, run, form(), prefixes);
    return run;
}

ImportRun ImportFixture::import(const QList<QStringList>& rows, qint64 payer, bool append)
{
    ImportRun run = runFor(payer, append);
    const ImportOutcome outcome = RunImport(db, run, form(), rows, prefixes);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns a run. The test therefore goes on after a failed import.
    EXPECT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    return run;
}

void ImportFixture::addReturn(qint64 payer, qint64 persId, const QString& idClient, const QString& tin,
                              const QString& first, const QString& last, const QString& box1a)
{
    // The row is inserted directly, without an import and without a matching PERSON row; a test
    // that needs the recipient too calls addRecipient with the same persId. The account number is
    // built from idClient, so "3" gives "OLD3" and tells a stored return from an imported one.
    insertRow(QStringLiteral("1099DIV"), {{"COMPFEDID", payer},
                                          {"PERSID", persId},
                                          {"ID_CLIENT", idClient},
                                          {"R_SSN", tin},
                                          {"R_FNAME", first},
                                          {"R_LNAME", last},
                                          {"R_NAME2", ""},
                                          {"ORD_DIV", box1a},
                                          {"FEDTX_WH", "1.00"},
                                          {"ACCT_NO", QString(QStringLiteral("OLD") + idClient)},
                                          {"VOID", ""},
                                          {"EFILE", "Y"},
                                          {"FINISHED", -1}});
}

void ImportFixture::addRecipient(qint64 payer, qint64 persId, const QString& tin, const QString& first,
                                 const QString& last, const QString& nameList)
{
    // nameList is stored as given and not derived from the TIN and names, so the caller keeps them
    // in step.
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", payer},
                                         {"PersID", persId},
                                         {"SSN", tin},
                                         {"FNAME", first},
                                         {"MNAME", ""},
                                         {"LNAME", last},
                                         {"NAME2", ""},
                                         {"NameList", nameList},
                                         {"1099DIV", -1}});
}

QStringList ImportFixture::sheetRow(const ImportForm& form, const QMap<QString, QString>& fields)
{
    QStringList row;
    for (const ImportColumn& column : form.columns)
        row.append(fields.value(column.field));
    return row;
}

ImportFixture::RowsWithoutRecipient ImportFixture::rowsWithoutRecipient(const ImportForm& form)
{
    // Forms may name their recipient columns differently, so the cells are keyed through this
    // description and not by literal names. A form that has errorListFields is described by those;
    // the others fall back on their staged fields.
    const StagedRecipientFields& f = form.errorListFields ? *form.errorListFields : form.staged;
    QMap<QString, QString> address{{f.address1, "12 MAIN ST"}, {f.city, "DENVER"}, {f.state, "CO"}, {f.zip, "80202"}};
    if (!form.amountFields.isEmpty())
        address.insert(form.amountFields.first(), "100.00");
    // Both rows start as copies of one map, so the amount added above reaches both. What is left
    // out makes the case: noTin gets names but no TIN, noName a TIN but no names.
    RowsWithoutRecipient rows{address, address};
    rows.noTin.insert(f.firstName, "ANN");
    rows.noTin.insert(f.lastName, "DOE");
    rows.noName.insert(f.tin, "400-12-3456");
    return rows;
}

ImportRun ImportFixture::runOf(const ImportForm& form, qint64 payer, bool append)
{
    ImportRun run = runFor(payer, append);
    // runFor labels its run 1099DIV, so the form's own code has to replace that before the run is
    // used.
    run.formCode = form.formCode;
    run.year = QStringLiteral("2014");
    return run;
}

ImportRun ImportFixture::importForm(const ImportForm& form, const QList<QStringList>& sheet, qint64 payer, bool append)
{
    ImportRun run = runOf(form, payer, append);
    const ImportOutcome outcome = RunImport(db, run, form, sheet, prefixes);
    EXPECT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    return run;
}

ImportRun ImportFixture::cleanUpForm(const ImportForm& form, const QList<QStringList>& sheet, qint64 payer, bool allSsn)
{
    // Both tables are emptied for all payers, which lets a test call this in a loop and see the
    // rows of the latest call alone. It must happen before staging, or the new rows would go too.
    exec(QStringLiteral("DELETE FROM TempPayeeErr"));
    exec(QStringLiteral("DELETE FROM ") + form.stagingTable());
    ImportRun run = runOf(form, payer);
    // Set ahead of staging and clean-up, so both work with the same choice.
    run.allSsn = allSsn;
    StageImportRows(db, run, form, sheet);
    CleanUpImport(db, run, form, prefixes);
    return run;
}

QMap<QString, QString> ImportFixture::soundCells(const ImportForm& form, const QString& tin, const QString& last)
{
    const StagedRecipientFields& f = form.errorListFields ? *form.errorListFields : form.staged;
    QMap<QString, QString> cells{{f.tin, tin},       {f.firstName, "ANN"}, {f.lastName, last}, {f.address1, "12 MAIN ST"},
                                 {f.city, "DENVER"}, {f.state, "CO"},      {f.zip, "80202"}};
    const QString date = QStringLiteral("01/05/2015");
    const QHash<QString, QMap<QString, QString>> checked = {
        {"1099C", {{"BOX1", date}}},
        {"1099CAP", {{"BOX1", date}}},
        {"1099LTC", {{"INSURED_NUM", "400-12-9999"}, {"DATE_CERTIFIED", date}}},
        // Two amounts side by side that do not read as one with its thousands comma: a text
        // file that writes "100,100" unquoted means one amount, 100100.
        {"1099R", {{"BOX1", "100"}, {"BOX2A", "25.50"}, {"BOX7_DIST_CODE", "7"}}},
        {"1099A", {{"BOX1", date}}},
        {"1098T", {{"BOX1", "100"}}},
        {"1098", {{"BOX1", "100"}}},
        {"1099S", {{"BOX1", date}, {"BOX2", "100"}}},
        {"1095B", {{"POLICY_ORIGIN", "B"}}},
        {"3921", {{"BOX1", date}}},
        {"3922", {{"BOX1", date}}},
        {"W2G", {{"BOX2", date}}},
    };
    // A form code missing from the table gives an empty map, and the recipient cells stand alone.
    // Entries found are inserted over them, so an entry under the same key would win.
    const QMap<QString, QString> own = checked.value(form.formCode);
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        cells.insert(it.key(), it.value());
    return cells;
}

QStringList ImportFixture::textFileColumns(const ImportForm& form)
{
    QStringList headings;
    // The search goes on after a match, so headings of all types with this form code are appended
    // in turn. A form of no listed type gives an empty list.
    for (const ImportFormType& type : ImportFormTypes()) {
        if (type.formCode == form.formCode) {
            for (const ImportTemplateColumn& column : ImportTemplateFor(type).columns)
                headings.append(column.heading);
        }
    }
    return headings;
}

QString ImportFixture::spreadsheetText(const QStringList& fields, const QList<QMap<QString, QString>>& records,
                                       const QString& delimiter, bool quoting, bool trailingLeftOut)
{
    QString text;
    for (QStringList values : recordRows(fields, records)) {
        for (QString& value : values) {
            // Inner quotes are doubled before the outer pair goes on; the other way round would
            // double the outer ones as well. With quoting on, 5" PIPE becomes "5"" PIPE".
            if (quoting && (value.contains(delimiter) || value.contains(QLatin1Char('"'))))
                value = QLatin1Char('"') + value.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
        }
        // Empty values are never quoted for a non-empty delimiter, so they are still empty here.
        // A,,B,, is cut to A,,B: the gap in the middle stays, since it holds B in its column.
        while (trailingLeftOut && !values.isEmpty() && values.last().isEmpty())
            values.removeLast();
        text += values.join(delimiter) + QStringLiteral("\r\n");
    }
    return text;
}

QList<QStringList> ImportFixture::recordRows(const QStringList& fields, const QList<QMap<QString, QString>>& records)
{
    QList<QStringList> rows;
    for (const QMap<QString, QString>& record : records) {
        QStringList values;
        // The field list sets order and width: each row gets one value per field, empty where the
        // record has none.
        for (const QString& field : fields)
            values.append(record.value(field));
        rows.append(values);
    }
    return rows;
}

QString ImportFixture::savedText(const QList<QStringList>& rows, SavedRows shape, const QString& delimiter, bool quoting,
                                 qsizetype width)
{
    // The values of a row up to its last that holds anything.
    const auto filled = [](const QStringList& row) {
        // Counts up to the last filled value, gaps included: A, empty, B, empty gives 3, and a row
        // of empty values gives 0.
        qsizetype n = row.size();
        while (n > 0 && row[n - 1].isEmpty())
            --n;
        return n;
    };
    const auto widest = [&](qsizetype from, qsizetype to) {
        qsizetype most = 0;
        for (qsizetype r = from; r < to && r < rows.size(); ++r)
            most = std::max(most, filled(rows[r]));
        return most;
    };
    const qsizetype usedRange = widest(0, rows.size());
    QString text;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        qsizetype values = 0;
        switch (shape) {
        case SavedRows::UsedRange: values = usedRange; break;
        // Finds the chunk holding row r: for r = 20 the remainder is 4, so rows 16 to 31 are
        // measured. The last chunk may be shorter, which the bound in `widest` allows for.
        case SavedRows::ChunksOf16: values = widest(r - r % 16, r - r % 16 + 16); break;
        case SavedRows::CutToLastValue: values = filled(rows[r]); break;
        // Padding never cuts a row: one with more filled values than `width` keeps them all, and
        // the default width of 0 acts like CutToLastValue.
        case SavedRows::PaddedTo: values = std::max(width, filled(rows[r])); break;
        }
        QStringList line;
        for (qsizetype k = 0; k < values; ++k) {
            // value(k) gives an empty string past the end of a short row, which supplies the
            // padding; indexing would be out of range there.
            QString value = rows[r].value(k);
            if (quoting && (value.contains(delimiter) || value.contains(QLatin1Char('"'))))
                value = QLatin1Char('"') + value.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
            line.append(value);
        }
        text += line.join(delimiter) + QStringLiteral("\r\n");
    }
    return text;
}

ImportRun ImportFixture::importRecords(Route route, const ImportForm& form, const QList<QMap<QString, QString>>& records,
                                       bool append, const QString& dir)
{
    ImportRun run = runOf(form, 1, append);
    ImportOutcome outcome;
    if (route == Route::Workbook) {
        QList<QStringList> sheet;
        for (const QMap<QString, QString>& cells : records)
            sheet.append(sheetRow(form, cells));
        const QString path = QDir(dir).filePath(form.formCode + QStringLiteral(".xlsx"));
        WriteTextWorkbook(path, form.worksheet, sheet, form.firstDataRow);
        // The reader is told how many rows were written.
        const ImportSheet read = ReadImportSheet(form, path, sheet.size());
        EXPECT_TRUE(read.read.ok()) << read.read.detail.toStdString();
        outcome = RunImport(db, run, form, read, prefixes);
    } else {
        TextImportOptions options{",", "\"", false};
        SetTextImportLayout(options, form);
        // This route keeps its text in memory and does not use `dir`. Lines follow the template's
        // headings while the workbook follows the form's columns, so a record's keys must fit
        // both.
        const QString text = spreadsheetText(textFileColumns(form), records, ",", true, false);
        outcome = RunTextImport(db, run, form, ReadTextImportFileRecords(text, options), prefixes);
    }
    EXPECT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    return run;
}

QStringList ImportFixture::pairedAddress()
{
    // Positions here are the `field` numbers of addressPairs. The ZIP code starts with a zero so
    // that 2134 can stand for the same one.
    return {"40 ELM ST", "APT 1", "BOULDER", "CO", "02134", "", "", ""};
}

QList<ImportFixture::AddressPair> ImportFixture::addressPairs()
{
    // The first eight entries change fields 0 to 7 in turn, each to a different address; the last
    // three return to fields 4, 2 and 7 with another spelling of the same address.
    return {{0, "41 ELM ST", false}, {1, "APT 2", false},  {2, "GOLDEN", false},   {3, "WY", false},
            {4, "02135", false},     {5, "ON", false},     {6, "M5V 2T6", false},  {7, "CA", false},
            {4, "2134", true},       {2, "Boulder", true}, {7, "US", true}};
}
