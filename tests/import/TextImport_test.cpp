#include "AmountKind.h"
#include "Import1099INT.h"
#include "Import1099MISC.h"
#include "ImportCleanUp.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFormTypes.h"
#include "ImportFrame.h"
#include "ImportPayer.h"
#include "ImportStatements.h"
#include "ImportTemplates.h"
#include "modAppend1095B.h"
#include "modAppend1095C.h"
#include "modAppend1098E.h"
#include "modAppend1099MSA.h"
#include "modAppend1099OID.h"
#include "modAppend3921.h"
#include "modAppendW2.h"
#include "modAppendW2C.h"
#include "SchemaRegistry.h"
#include "ImportFieldFit.h"
#include "TextImport.h"
#include "TextRecords.h"
#include "ReferenceFills.h"
#include "Transaction.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>

TEST(TextImport, FilesReadAsTheirRecords)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        TextImportOptions options;
        QList<QStringList> records;
    };
    TextImportOptions comma;
    TextImportOptions quoted;
    quoted.qualifier = "\"";
    TextImportOptions named;
    named.firstRowNames = true;
    TextImportOptions tab;
    tab.delimiter = "\t";
    QStringList thirty;
    QByteArray thirtyLine;
    for (int i = 1; i <= 30; ++i) {
        thirty.append(QString::number(i));
        thirtyLine += QByteArray::number(i) + (i < 30 ? "," : "");
    }
    const QList<Case> cases = {
        {"LF ends a line", "a,b\nc,d\n", comma, {{"a", "b"}, {"c", "d"}}},
        {"CR LF and a lone CR end a line", "a,b\r\nc\rd", comma, {{"a", "b"}, {"c"}, {"d"}}},
        {"a quoted delimiter stays in its value", "\"Smith, John\",\"1\"", quoted, {{"Smith, John", "1"}}},
        {"{none} removes nothing", "\"a\"", TextImportOptions{",", "{none}", false}, {{"\"a\""}}},
        {"a trailing delimiter gives an empty last value", "a,b,", comma, {{"a", "b", ""}}},
        {"a blank line is a record without values", "a\n\nb", comma, {{"a"}, {}, {"b"}}},
        {"blanks trimmed, a tab inside kept", "  a  , \tb ", comma, {{"a", "\tb"}}},
        {"the names' line is left out", "NAME,TIN\nx,y", named, {{"x", "y"}}},
        {"a tab delimiter", "a\tb", tab, {{"a", "b"}}},
        {"thirty values", thirtyLine, comma, {thirty}},
        {"Latin-1 where it is not UTF-8", "Jos\xe9,1", comma, {{QString::fromUtf8("Jos\xc3\xa9"), "1"}}},
        {"UTF-8", "Jos\xc3\xa9", comma, {{QString::fromUtf8("Jos\xc3\xa9")}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadTextImportRecords(DecodeTextImportFile(c.bytes), c.options), c.records) << c.what;
}

class TextImportTest : public ImportFixture {
protected:
    // Payer 1's recipients, its returns of the form and its error rows removed.
    void clearPayer(const ImportForm& form)
    {
        exec("DELETE FROM TempPayeeErr");
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        exec(QStringLiteral("DELETE FROM ") + form.returnTable());
    }
    // One import of the text for payer 1 as the wizard's Process runs it, with the options
    // and the form's layout; `read` takes the records the reader gave.
    ImportRun importText(const ImportForm& form, const QString& text, TextImportOptions options,
                         TextImportRecords* read = nullptr)
    {
        SetTextImportLayout(options, form);
        ImportRun run = runOf(form, 1);
        const TextImportRecords records = ReadTextImportFileRecords(text, options);
        const ImportOutcome outcome = RunTextImport(db, run, form, records, prefixes);
        EXPECT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        if (read)
            *read = records;
        return run;
    }
    // The texts of a query's first column, in its order.
    QStringList column(const QString& sql)
    {
        QStringList texts;
        for (const QVariantList& row : rows(sql))
            texts.append(row[0].toString());
        return texts;
    }
    // The notes of payer 1's error rows, in order.
    QStringList notes()
    {
        QStringList listed;
        for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"))
            listed.append(row[0].toString());
        return listed;
    }
    // A sound return of the form (soundCells) of the TIN 400-12-(1000 + i), its last name
    // LAST and i.
    static QMap<QString, QString> soundOf(const ImportForm& form, int i)
    {
        return soundCells(form, QStringLiteral("400-12-%1").arg(1000 + i), QStringLiteral("LAST%1").arg(i));
    }
    // What payer 1's return of the form for `tin` holds in `column`, its TIN in `tinColumn`.
    QString storedIn(const ImportForm& form, const QString& column, const QString& tinColumn, const QString& tin)
    {
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND %3 = ?").arg(column, form.returnTable(), tinColumn),
                      {tin})
            .toString();
    }
};

TEST_F(TextImportTest, RecordsAreStagedByPositionAndImported)
{
    const ImportForm& form = Import1099INTForm();
    const QByteArray file = "FIRST,MID,LAST\r\n"
                            "JANE,Q,DOE,,,400-12-3456,,,,,,,,,,,T,,,\"1\",\"5\"\n"
                            "\n"
                            "JOHNATHAN,Q,ROE,,,401-12-3456,,,,,,,,,,,,,,7,,,,,,,,,,,,,,,,,,\n";
    TextImportOptions options;
    options.qualifier = "\"";
    options.firstRowNames = true;
    StageTextRecords(db, form.stagingTable(), ReadTextImportRecords(DecodeTextImportFile(file), options));
    EXPECT_EQ(rows("SELECT FIRSTNAME, MIDNAME, TIN, TIN_2, BOX1, BOX2 FROM y151099INT ORDER BY rowid"),
              (QList<QVariantList>{{"JANE", "Q", "400-12-3456", "T", "1", "5"},
                                   {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
                                   {"JOHNATHAN", "Q", "401-12-3456", "", "7", ""}}));

    ImportRun run;
    run.payer = *LoadImportPayer(db, 1);
    run.formCode = form.formCode;
    ImportExec(db, "UPDATE y151099INT SET COMPFEDID = ?", {1}, "Update Import Data");
    CleanUpImport(db, run, form, prefixes);
    EXPECT_EQ(run.total, 2);
    ASSERT_TRUE(SaveImportedTax(db, run, form));
    EXPECT_EQ(rows("SELECT R_FNAME, TIN_2, INTEREST, PENALTY FROM [1099INT] WHERE COMPFEDID = 1 ORDER BY R_SSN"),
              (QList<QVariantList>{{"JANE", "X", "1.00", "5.00"}, {"JOHNATHAN", "", "7.00", ""}}));

    // Without a list to take a record out on, lines that write different counts of
    // trailing empty values are each staged by their own values: a line shorter than the
    // others is no fault of its own.
    exec("DELETE FROM y151099INT");
    const QByteArray full = "ANN,,DOE,,,400-12-3456" + QByteArray(TextImportLayoutFields(form) - 6, ',') + "\r\n";
    StageTextRecords(db, form.stagingTable(),
                     ReadTextImportRecords(DecodeTextImportFile(full + full + full + "BOB,,ROE,,,401-12-3456,1 ELM ST\r\n"),
                                           TextImportOptions()));
    EXPECT_EQ(rows("SELECT TIN, ADDR_LN1, ZIP FROM y151099INT ORDER BY rowid"),
              (QList<QVariantList>{{"400-12-3456", "", ""},
                                   {"400-12-3456", "", ""},
                                   {"400-12-3456", "", ""},
                                   {"401-12-3456", "1 ELM ST", QVariant()}}));

    // A value longer than its field is never cut to fit, and a value past the layout that
    // holds text was meant for a field the layout does not have: without a list to take
    // such a record out on, the stage fails.
    exec("DELETE FROM y151099INT");
    EXPECT_THROW(StageTextRecords(db, form.stagingTable(), {{"JOHNATHAN", "QX", "ROE", "", "", "401-12-3456"}}), ImportFailure);
    const QByteArray extra = "JOHN,,ROE,,,401-12-3456" + QByteArray(TextImportLayoutFields(form) - 5, ',') + "extra\n";
    EXPECT_THROW(StageTextRecords(db, form.stagingTable(), ReadTextImportRecords(DecodeTextImportFile(extra), TextImportOptions())),
                 ImportFailure);

    // A staging table that does not exist fails before anything is written.
    EXPECT_THROW(StageTextRecords(db, "y15NOTHING", {{"a"}}), ImportFailure);
}

// A filled template saved as text imports as it stands, for every form: the text layout
// is the template's columns in their order, each value staged in the field its heading
// names, and only there; the staging table's other fields, which no file of the form
// carries (the W-2's box 9 between boxes 8 and 10), are staged empty, and a form's year
// field takes the run's year.
TEST_F(TextImportTest, EachFormsTemplateSavedAsTextIsStagedAsItStands)
{
    qsizetype checked = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const QStringList headings = textFileColumns(*form);
        ASSERT_FALSE(headings.isEmpty());
        TextImportOptions options{",", "\"", true};
        SetTextImportLayout(options, *form);
        EXPECT_EQ(options.fields, headings.size());
        EXPECT_EQ(options.tinField, headings.indexOf(form->staged.tin));
        // The staging table's text fields, their widths, and those no column fills.
        QMap<QString, int> widths;
        QStringList others;
        for (const FieldDef& field : SchemaRegistry::instance().table(form->stagingTable())->Def.Fields) {
            if (field.Type != JetType::Text)
                continue;
            widths.insert(field.Name, field.Size);
            if (!headings.contains(field.Name))
                others.append(field.Name);
        }
        // A value under each heading that fits the field of that name and no other
        // column's: a number, a text or a date of its own.
        QList<int> headingWidths;
        for (const QString& heading : headings)
            headingWidths.append(ImportHeldWidth(*form, heading));
        const ImportFieldFits fits(db, *form, headings, headingWidths, ImportFitRoute::TextFile);
        QStringList values;
        for (qsizetype k = 0; k < headings.size(); ++k) {
            const QString own = QString::number(k + 1);
            switch (fits.kind(k)) {
            case ImportFieldKind::Amount: values.append(own + QStringLiteral(".25")); break;
            case ImportFieldKind::WholeNumber: values.append(own); break;
            case ImportFieldKind::Date: values.append(QStringLiteral("01/%1/2015").arg(k % 28 + 1, 2, 10, QLatin1Char('0'))); break;
            case ImportFieldKind::Tin: values.append(QStringLiteral("400-12-3456")); break;
            case ImportFieldKind::State: values.append(QStringLiteral("CO")); break;
            case ImportFieldKind::Zip: values.append(QStringLiteral("80202")); break;
            // A ticked mark, as a spreadsheet writes TRUE; it is staged as the screens store it.
            case ImportFieldKind::Mark: values.append(QStringLiteral("TRUE")); break;
            case ImportFieldKind::Text: {
                // A text the form holds to a number (a count of shares, an amount kept as
                // typed) takes its own number.
                const int width = headingWidths[k];
                const QString text = width > 0 && width <= own.size() ? QStringLiteral("V").left(width) : QStringLiteral("V") + own;
                values.append(fits.fits(k, text) ? text : own);
                break;
            }
            }
        }
        const QString text = headings.join(QLatin1Char(',')) + QStringLiteral("\r\n") + values.join(QLatin1Char(','))
                             + QStringLiteral("\r\n");
        exec(QStringLiteral("DELETE FROM ") + form->stagingTable());
        QList<StagedRowTakenOut> leaving;
        const TextRowsTakenOut checks{&leaving, TextImportTextColumns(*form)};
        StageTextRecords(db, form->stagingTable(), ReadTextImportRecords(text, options), 1, &checks, form,
                         QStringLiteral("2013"));
        EXPECT_TRUE(leaving.isEmpty()) << leaving.value(0).reason.toStdString();
        QStringList expected = values;
        for (qsizetype k = 0; k < headings.size(); ++k) {
            if (fits.kind(k) == ImportFieldKind::Mark)
                expected[k] = QStringLiteral("X");
        }
        for (const QString& other : std::as_const(others))
            expected.append(other == form->yearField ? QStringLiteral("2013") : QString());
        QStringList columns;
        for (const QString& field : headings + others)
            columns.append(QLatin1Char('[') + field + QLatin1Char(']'));
        const QList<QVariantList> staged =
            rows(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + form->stagingTable());
        ASSERT_EQ(staged.size(), 1);
        QStringList found;
        for (const QVariant& value : staged[0])
            found.append(value.toString());
        for (qsizetype k = 0; k < found.size(); ++k)
            EXPECT_EQ(found[k], expected.value(k)) << (headings + others)[k].toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, ImportForms().size());
}

TEST(TextImportWizard, ProcessRepairsBadAndRepeatedNames)
{
    const auto random = [] { return 70.55475; };
    EXPECT_EQ(RepairTextFieldNames({"FirstName", "Name", "2nd Amount", "Box_1", "Amount Paid", "BOX2", "BOX2"}, random),
              (QStringList{"FirstName", "Name70.55475", "Field3", "Box1", "AmountPaid", "BOX2", "BOX270.55475"}));
    EXPECT_EQ(CleanTextFieldName("a-B c9"), "aBc9");
    EXPECT_EQ(CleanTextFieldName("_9lives"), "");
}

TEST(TextImportWizard, ThePreviewShowsTheFirstLinesAsTheFileHasThem)
{
    // 30 values on the first line give 27 columns; 100 lines give 24 rows, 23 below
    // the names; a line short of values leaves the cells after its last one empty, as
    // the import leaves those fields; without a qualifier quotes stay.
    QString text = QStringList(30, QStringLiteral("N")).join(',') + "\r\n";
    text += "\"a\", b ,c\r\n";
    for (int i = 0; i < 98; ++i)
        text += QString::number(i) + "\n";
    const TextPreview plain = BuildTextPreview(text, ",", false);
    EXPECT_EQ(plain.columns.size(), 27);
    EXPECT_EQ(plain.names.first(), "Field1");
    EXPECT_EQ(plain.names.last(), "Field27");
    EXPECT_EQ(plain.rows.size(), 24);
    EXPECT_EQ(plain.rows[1].mid(0, 4), (QStringList{"\"a\"", "b", "c", ""}));
    const TextPreview named = BuildTextPreview(text, ",", true);
    EXPECT_EQ(named.names.first(), "N");
    EXPECT_EQ(named.rows.size(), 23);
    EXPECT_TRUE(BuildTextPreview("\r\nx", ",", false).columns.isEmpty());
    EXPECT_EQ(BuildTextPreview("a,b,", ",", false).columns, (QStringList{"a", "b", ""}));
}

// Rows of a text file reach the clean-up as typed: its format pass brings amounts, flags,
// TINs and telephones into their stored forms, the payer's key given at the stage.
TEST_F(TextImportTest, TheCleanUpBringsTypedValuesIntoTheirStoredForms)
{
    const ImportForm& form = Import1099INTForm();
    struct Case {
        QMap<QString, QString> typed;
        QStringList stored;   // TIN, PHONE, TIN_2, BOX1, BOX2, BOX3
    };
    const QList<Case> cases = {
        {{{"TIN", "400-12-3456"}, {"PHONE", "3035551234"}, {"TIN_2", "t"}, {"BOX1", "1234.5"}, {"BOX2", "12.345"}, {"BOX3", "-3"}},
         {"400-12-3456", "(303) 555-1234", "X", "1234.50", "12.35", "-3.00"}},
        {{{"TIN", "401.12.3456"}, {"TIN_2", "n"}, {"BOX1", "0"}, {"BOX2", "7"}},
         {"401-12-3456", "", "", "", "7.00", ""}},
        {{{"TIN", "402/12/3456"}, {"PHONE", "(303) 555-1234"}, {"BOX1", " 5 "}, {"BOX2", "1,234"}},
         {"402-12-3456", "(303) 555-1234", "", "5.00", "1234.00", ""}},
    };
    QList<QStringList> records;
    for (const Case& each : cases) {
        QStringList record;
        for (const ImportColumn& column : form.columns)
            record.append(each.typed.value(column.field));
        records.append(record);
    }
    StageTextRecords(db, form.stagingTable(), records, 1);
    ImportRun run;
    run.payer = *LoadImportPayer(db, 1);
    run.formCode = form.formCode;
    CleanUpImport(db, run, form, prefixes);
    const QList<QVariantList> staged =
        rows("SELECT TIN, PHONE, TIN_2, BOX1, BOX2, BOX3, COMPFEDID FROM y151099INT ORDER BY rowid");
    ASSERT_EQ(staged.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        QStringList found;
        for (int c = 0; c < 6; ++c)
            found.append(staged[i][c].toString());
        EXPECT_EQ(found.join(QLatin1Char('|')).toStdString(), cases[i].stored.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(staged[i][6].toLongLong(), 1);
    }
}

// A form whose rules the stage gives a text file's values itself leaves the clean-up
// with the same staged rows, counts and error list as the clean-up's own passes over
// the values as typed: every such form, on values of every kind in every column,
// records short of values and a blank one.
TEST_F(TextImportTest, ValuesStagedInStoredFormsLeaveTheCleanUpWhatTheTypedValuesDo)
{
    const QStringList values = {"",          "0",           "00",         "0.0",         "t",           "T",
                                "no",        "5",           "1,234.5",    "12.345",      "-3",          "1.2.3",
                                "400-12-3456", "401.12.3456", "402/12/3456", "12-3456789",  "abc",         "3035551234",
                                "(303) 555-1234", "1/2/2015", "2015-01-02", "12/31/2016", "x/y",         "Jos\u00e9",
                                "99999999999999", "12345678901.5", "\tx", "x\u00a0", "\t", "\u00a0", "  "};
    // Each row its own TIN, written one of these ways (no TIN, a letter, an EIN, ...).
    const QStringList tins = {"%1-%2-%3", "%1.%2.%3", "%1/%2/%3", "", "abc%1%2%3", "12-%2%1%3", "%1%2%3"};
    const QString errors = QStringLiteral("SELECT CompanyID, SSN, FirstName, LastName, IDNUMBER, NOTES, FILETYPE "
                                          "FROM TempPayeeErr ORDER BY rowid");
    int stored = 0;
    for (const ImportForm* form : ImportForms()) {
        QList<QStringList> records;
        // Each value in each column beside each TIN.
        for (qsizetype r = 0; r < values.size() * tins.size(); ++r) {
            QStringList record;
            for (qsizetype k = 0; k < form->columns.size(); ++k)
                record.append(form->columns[k].field == form->staged.tin
                                  ? tins[r / values.size()].isEmpty()
                                        ? QString()
                                        : tins[r / values.size()].arg(400 + r / 100).arg(10 + r % 90).arg(1000 + r)
                                  : values[(r + k * 7) % values.size()]);
            records.append(r % 23 == 4 ? record.mid(0, 8) : r == 20 ? QStringList() : record);
        }
        const auto stageAndClean = [&](bool inStoredForms) {
            const Transaction undone(db);
            exec(QStringLiteral("DELETE FROM TempPayeeErr"));
            ImportRun run = runOf(*form, 1);
            // The records whose values do not fit their fields are named alike on both
            // ways, their error rows showing the values as the lines hold them.
            QList<StagedRowTakenOut> leaving;
            const TextRowsTakenOut checks{&leaving, TextImportTextColumns(*form)};
            run.stagedInStoredForms = inStoredForms && StageTextRecordsInStoredForms(db, run, *form, records, &checks);
            if (!run.stagedInStoredForms)
                StageTextRecords(db, form->stagingTable(), records, 1, &checks, form);
            ImportRowsTakenOut takenOut(
                db, run, *form, leaving, "Line", [](qsizetype index) { return index + 1; }, "Import text row");
            CleanUpImport(db, run, *form, prefixes);
            takenOut.list(run);
            QList<QVariantList> found = rows(QStringLiteral("SELECT * FROM ") + form->stagingTable() + " ORDER BY rowid");
            found.append(rows(errors));
            for (const StagedRowTakenOut& row : std::as_const(leaving))
                found.append({row.index, row.reason, row.misfit.field});
            found.append({run.original, run.errors, run.total, run.stagedInStoredForms});
            return found;
        };
        if (form->ownCleanUp)
            continue;
        const QList<QVariantList> typed = stageAndClean(false);
        const QList<QVariantList> given = stageAndClean(true);
        if (!given.last().last().toBool())
            continue;
        ++stored;
        ASSERT_EQ(typed.size(), given.size()) << form->formCode.toStdString();
        const auto text = [](const QVariantList& row) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells.append(cell.isNull() ? QStringLiteral("NULL") : cell.toString());
            return cells.join(QLatin1Char('|')).toStdString();
        };
        for (qsizetype i = 0; i + 1 < typed.size(); ++i)
            EXPECT_EQ(text(typed[i]), text(given[i])) << form->formCode.toStdString() << " row " << i;
        EXPECT_EQ(typed.last().mid(0, 3), given.last().mid(0, 3)) << form->formCode.toStdString();
    }
    EXPECT_GT(stored, 10);
    ImportRun misc = runOf(Import1099MISCForm(), 1);
    EXPECT_TRUE(StageTextRecordsInStoredForms(db, misc, Import1099MISCForm(), {}));
}

// A line that holds a NUL, which the database cannot take, or another control character
// in a name, leaves alone with an error row naming it, whichever way the form's text rows
// are staged and cleaned; the other lines are imported. Another control character in an
// amount makes it no amount: the value does not fit its field, and the message shows it.
TEST_F(TextImportTest, ALineWithAControlCharacterLeavesAloneWithAnErrorRowNamingIt)
{
    const QString nul(QChar(0));
    const QString bell(QChar(7));
    struct Case {
        const char* what;
        const char* formCode;
        qint64 firstRecordLine;
        QString lastName;   // of the third line
        QString amount;     // its amount
        QString notes;      // its error row's message; none when it is imported
        QMap<QString, QString> cells = {};   // of every line, besides the recipient and the amount
    };
    const QList<Case> cases = {
        {"a NUL in a name and an amount", "1099MISC", 1, "DO" + nul + "E", "1" + nul + "0",
         "Line 3 holds a control character (NUL) and was not imported"},
        {"below a line of column names", "1099MISC", 2, "DOE" + nul, "10", "Line 4 holds a control character (NUL) and was not imported"},
        {"a W-2C, its rows cleaned as a sheet's are", "W2C", 1, nul + "DOE", "10",
         "Line 3 holds a control character (NUL) and was not imported"},
        {"a form staged as typed and cleaned after", "1099CAP", 1, "DOE", nul,
         "Line 3 holds a control character (NUL) and was not imported", {{"BOX1", "01/15/2015"}}},
        {"another control character in an amount", "1099MISC", 1, "DOE", "1" + bell + "0",
         "Line 3: '1<U+0007>0' does not fit BOX1 (an amount)"},
        {"another control character in a name", "1099MISC", 1, "DO" + bell + "E", "10",
         "Line 3 holds a control character (U+0007) and was not imported"},
        {"another control character in a name, staged as typed", "1099CAP", 2, "DOE" + bell, "10",
         "Line 4 holds a control character (U+0007) and was not imported", {{"BOX1", "01/15/2015"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportForm& form = *FindImportForm(QString::fromLatin1(c.formCode));
        exec("DELETE FROM TempPayeeErr");
        exec(QStringLiteral("DELETE FROM ") + form.returnTable());
        const QString amountField = form.amountFields.value(0);
        const QStringList fields = textFileColumns(form);
        QList<QStringList> records;
        for (int line = 1; line <= 5; ++line) {
            QMap<QString, QString> cells = c.cells;
            cells.insert(form.staged.tin, QStringLiteral("400-12-345%1").arg(line));
            cells.insert(form.staged.firstName, "ANN");
            cells.insert(form.staged.lastName, line == 3 ? c.lastName : QStringLiteral("DOE"));
            cells.insert(amountField, line == 3 ? c.amount : QStringLiteral("10"));
            QStringList record;
            for (const QString& field : fields)
                record.append(cells.value(field));
            records.append(record);
        }
        ImportRun run = runOf(form, 1);
        const TextImportRecords read = LineRecords(records, c.firstRecordLine == 2 ? std::optional(fields) : std::nullopt);
        const ImportOutcome outcome = RunTextImport(db, run, form, read, prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        const bool leaves = !c.notes.isEmpty();
        EXPECT_EQ(count(form.tableName, "COMPFEDID = 1"), leaves ? 4 : 5);
        EXPECT_EQ(run.original, 5);
        EXPECT_EQ(run.errors, leaves ? 1 : 0);
        EXPECT_EQ(run.total, leaves ? 4 : 5);
        if (leaves) {
            EXPECT_EQ(rows("SELECT CompanyID, SSN, FirstName, LastName, NOTES, FILETYPE FROM TempPayeeErr"),
                      (QList<QVariantList>{{1, "400-12-3453", "ANN", QString(c.lastName).remove(QChar(0)).remove(bell),
                                            c.notes, form.formCode}}));
        } else {
            EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '400-12-3453'")
                                 .arg(form.recipient.lastName, form.returnTable(), form.recipient.tin)),
                      c.lastName);
        }
    }
}

// The yardstick of a record is the staging table's layout (40 fields for the 1099-MISC),
// never the file's lines. A line with a TIN is a record of its own, a short one staged
// with its missing fields empty, unless lines short of the layout without a TIN follow
// it: then a line end cut it, and it leaves whole under its first line, its cut values
// joined. A line that holds values but no TIN never stays: a part of a record after a
// full one leaves alone, named by its line; one before the next line short of the
// layout is a record cut before its TIN, which leaves joined with it; a full one without
// a TIN is named. A value that opens with the qualifier is one value, delimiter and all;
// it runs over lines only where the record it closes holds every field of the layout;
// elsewhere its line leaves, named, and the lines after it are records of their own.
// Where most lines hold every field, a line holding fewer values is named for its count.
TEST_F(TextImportTest, AStageTakesOutARecordCutIntoLinesAndALineThatIsOnlyPartOfOne)
{
    const ImportForm& form = Import1099MISCForm();
    ASSERT_EQ(TextImportLayoutFields(form), 40);
    // A record cut by line ends leaves named by all its lines and where its TIN stands.
    const auto cut = [](int first, int last) {
        return QStringLiteral("Lines %1-%2 may be one cut record, TIN on %1 only: not imported").arg(first).arg(last);
    };
    const auto cutBeforeTin = [](int first, int last) {
        return QStringLiteral("Lines %1-%2 may be one cut record, no TIN on %1: not imported").arg(first).arg(last);
    };
    const QString part = QStringLiteral("holds only part of a record");
    const QString noTin = QStringLiteral("holds no TIN");
    const QString open = QStringLiteral("opens a quote not closed on its line");
    // The layout's first eleven fields, the TIN sixth; the 29 after them empty.
    const QString names = QStringLiteral("FIRST,MID,LAST,SUF,NAME2,TIN,ADDR1,ADDR2,CITY,STATE,ZIP\n");
    const QString pad(29, QLatin1Char(','));
    TextImportOptions named;
    named.firstRowNames = true;
    TextImportOptions quoted = named;
    quoted.qualifier = QStringLiteral("\"");
    TextImportOptions quotedPlain;
    quotedPlain.qualifier = QStringLiteral("\"");
    const TextImportOptions plain;
    TextImportOptions tabbed;
    tabbed.delimiter = QStringLiteral("\t");
    const QString full = QStringLiteral("a,,c,,,400-12-3456,,,X,CO,80202") + pad + QStringLiteral("\n");
    const QString full2 = QStringLiteral("b,,d,,,401-12-3456,,,Y,CO,80203") + pad + QStringLiteral("\n");
    const QString short1 = QStringLiteral("a,,c,,,400-12-3456,,,X,CO,80202\n");
    const QString short2 = QStringLiteral("b,,d,,,401-12-3456,,,Y,CO,80203\n");
    const struct {
        const char* what;
        QString text;
        TextImportOptions options;
        QStringList staged;     // FIRSTNAME|LASTNAME|TIN|ADDR_LN1|ZIP, "-" for NULL
        QStringList takenOut;   // the line it starts on, why
    } cases[] = {
        {"a line that ends early with a TIN", names + "a,,c,,,400-12-3456\n", named, {"a|c|400-12-3456|-|-"}, {}},
        {"a line that ends early without one", names + "a,,c\n", named, {"a|c|-|-|-"}, {"2 " + part}},
        {"short records, each with its TIN", names + short1 + short2 + short1, named,
         {"a|c|400-12-3456||80202", "b|d|401-12-3456||80203", "a|c|400-12-3456||80202"}, {}},
        // Together the two hold one value more than the layout, and the first one's last
        // value joined to the second one's first would fit: each is still a record.
        {"two short records that hold the layout and one more value together",
         names + "a,,c,,,400-12-3456,1 ELM ST\n" + short2.chopped(1) + QString(23, QLatin1Char(',')) + "5\n", named,
         {"a|c|400-12-3456|1 ELM ST|-", "b|d|401-12-3456||80203"}, {}},
        {"a line end after the TIN, the next line read afresh",
         names + "a,,c,,,400-12-3456,1 EL\nM,,X,CO,80202" + pad + "\n" + full2, named,
         {"a|c|400-12-3456|1 ELM|80202", "b|d|401-12-3456||80203"}, {cut(2, 3)}},
        {"a cut among short records: most lines short, none of them the yardstick",
         names + short1 + "b,,d,,,401-12-3456,1 EL\nM,,X,CO,80203\n" + short1, named,
         {"a|c|400-12-3456||80202", "b|d|401-12-3456|1 ELM|80203", "a|c|400-12-3456||80202"}, {cut(3, 4)}},
        {"every record cut at the same place",
         names + "a,,c,,,400-12-3456,,,X\n,CO,80201\nb,,d,,,401-12-3456,,,Y\n,CO,80209\n", named,
         {"a|c|400-12-3456||80201", "b|d|401-12-3456||80209"}, {cut(2, 3), cut(4, 5)}},
        {"a record cut into three lines", names + "a,,c,,,400-12-3456,1 E\nL\nM,,X,CO,80202" + pad + "\n", named,
         {"a|c|400-12-3456|1 ELM|80202"}, {cut(2, 4)}},
        {"a line end before the TIN: the pieces leave joined",
         names + "a,,LE\nE,,,400-12-3456,,,X,CO,80202" + pad + "\n" + full2, named,
         {"a|LEE|400-12-3456||80202", "b|d|401-12-3456||80203"}, {cutBeforeTin(2, 3)}},
        {"a line end in the first value", names + "A\nNN,,c,,,400-12-3456,,,X,CO,80202" + pad + "\n" + full2, named,
         {"ANN|c|400-12-3456||80202", "b|d|401-12-3456||80203"}, {cutBeforeTin(2, 3)}},
        {"a line end before the TIN and one after it",
         names + "a,,LE\nE,,,400-12-3456,1 EL\nM,,X,CO,80202" + pad + "\n" + full2, named,
         {"a|LEE|400-12-3456|1 ELM|80202", "b|d|401-12-3456||80203"}, {cutBeforeTin(2, 4)}},
        {"short records whose TINs are written in any shape of a TIN are records of their own",
         names + "a,,c,,,APPLIED FOR\nb,,d,,,401 01 0012,x\ne,,f,,,XXX-XX-0012\ng,,h,,,40101001\nm,,n,,,XXX XX XXXX\n"
             + "o,,p,,,*****0012\nk,,l,,,401-01-0013\n",
         named,
         {"a|c|APPLIED FOR|-|-", "b|d|401 01 0012|x|-", "e|f|XXX-XX-0012|-|-", "g|h|40101001|-|-", "m|n|XXX XX XXXX|-|-",
          "o|p|*****0012|-|-", "k|l|401-01-0013|-|-"},
         // The one line holding a value more than the others is read by its own values,
         // which fit: a record filling one more box.
         {}},
        // After a short record, a short line whose TIN column holds no TIN is its rest only
        // where the two make a record that fits the layout: here the ZIP would take the
        // letter, so the record stays and the line is named for its own value.
        {"a short line whose TIN is no TIN after a short record", names + short1 + "i,,j,,,401-01-00123\n" + short2,
         named, {"a|c|400-12-3456||80202", "i|j|401-01-00123|-|-", "b|d|401-12-3456||80203"},
         {"Line 3: '401-01-00123' does not fit TIN (a TIN)"}},
        // A TIN written after a word holds digits: it is never applied for, and its short
        // line, a record of its own, is named for it.
        {"a short line whose TIN holds digits after a word after a short record",
         names + short1 + "i,,j,,,SSN 401-01-0012\n" + short2, named,
         {"a|c|400-12-3456||80202", "i|j|SSN 401-01-0012|-|-", "b|d|401-12-3456||80203"},
         {"Line 3: 'SSN 401-01-0012' does not fit TIN (a TIN)"}},
        // The line of one value could be the end of the record before it or the start of
        // the one after it: the record before holds every field and stays, the two after
        // leave together.
        {"a full record before a line of one value that is not the last", names + full + "SUBTOTAL\n" + full2, named,
         {"a|c|400-12-3456||80202", "SUBTOTALb|d|401-12-3456||80203"}, {cutBeforeTin(3, 4)}},
        {"a full record and the rest of its last value", names + full.chopped(1) + "1\n0\n" + full2, named,
         {"a|c|400-12-3456||80202", "0b|d|401-12-3456||80203"}, {cutBeforeTin(3, 4)}},
        {"a full record and a line of two values, which can only start a record",
         names + full + "SUB,TOTAL\n" + full2, named,
         {"a|c|400-12-3456||80202", "SUB|-|-|-|-", "b|d|401-12-3456||80203"}, {"3 " + part}},
        {"the first record cut, no names' line", "a,,c,,,400-12-3456,1 EL\nM,,X,CO,80202" + pad + "\n" + full2 + full,
         plain, {"a|c|400-12-3456|1 ELM|80202", "b|d|401-12-3456||80203", "a|c|400-12-3456||80202"}, {cut(1, 2)}},
        {"a file's last line of one value", names + full + "END\n\n", named, {"a|c|400-12-3456||80202", "END|-|-|-|-", "-|-|-|-|-"},
         {"3 " + part}},
        {"a last line of a control character", names + full + QChar(0x1a), named, {"a|c|400-12-3456||80202", "|-|-|-|-"},
         {"3 holds a control character (U+001A)"}},
        {"two short lines without TINs", names + "a\nb\n", named, {"ab|-|-|-|-"}, {cutBeforeTin(2, 3)}},
        {"blank lines stay", names + "a,,c,,,400-12-3456\n\n   \n,,,\n", named,
         {"a|c|400-12-3456|-|-", "-|-|-|-|-", "|-|-|-|-", "||-|-|-"}, {}},
        {"a full line without a TIN", names + ",,c,,,,,,X,CO,80202" + pad + "\n" + full, named,
         {"|c|||80202", "a|c|400-12-3456||80202"}, {"2 " + noTin}},
        {"a quoted delimiter stays in its value", names + "\"SMITH, JR\",,\"ACME, INC\",,,\"400-12-3456\",,,X,CO,80202\n",
         quoted, {"SMITH, JR|ACME, INC|400-12-3456||80202"}, {}},
        {"a doubled quote inside a quoted value", names + "a,,c,,,400-12-3456,\"1 ELM ST \"\"REAR\"\"\",,X,CO,80202\r\n",
         quoted, {"a|c|400-12-3456|1 ELM ST \"REAR\"|80202"}, {}},
        {"a qualified line end stays in its value",
         names + "\"a\",,\"LE\nE\",,,\"400-12-3456\",,,X,CO,80202" + pad + "\n", quoted,
         {"a|LEE|400-12-3456||80202"}, {"2 holds a control character (U+000A)"}},
        // A record with its trailing empty fields left out closes a quoted value over a
        // line end as a full one does: one record, named for the line end it holds.
        {"a qualified line end in a record short of the layout",
         "\"a\",,\"LE\nE\",,,\"400-12-3456\"\n" + full + full2, quotedPlain,
         {"a|LEE|400-12-3456|-|-", "a|c|400-12-3456||80202", "b|d|401-12-3456||80203"},
         {"1 holds a control character (U+000A)"}},
        {"an unclosed quote swallows nothing",
         names + full + "b,,\"O\"\"BRIEN,,,401-12-3456,,,X,CO,80208" + pad + "\n" + full
             + "c,,\"SMITH\",,,402-12-3456,,,X,CO,80209" + pad + "\n",
         quoted,
         {"a|c|400-12-3456||80202", "b|OBRIEN|401-12-3456||80208", "a|c|400-12-3456||80202", "c|SMITH|402-12-3456||80209"},
         {"3 " + open}},
        {"a lone quote as a ditto mark",
         names + full + "b,,d,,,401-12-3456,,,\",CO,1" + pad + "\n" + full + "c,,\"SMITH\",,,402-12-3456\n", quoted,
         {"a|c|400-12-3456||80202", "b|d|401-12-3456||1", "a|c|400-12-3456||80202", "c|SMITH|402-12-3456|-|-"},
         {"3 " + open}},
        // A value led by a blank after a value of text names the delimiter inside it, the
        // value its line ends in past the layout aside.
        {"a delimiter in an unqualified value gives a value past the layout",
         names + "a,,c,,,400-12-3456,1 ELM ST, APT 2,,X,CO,80202" + pad + "END\n" + full2, named,
         {"a|c|400-12-3456|1 ELM ST|CO", "b|d|401-12-3456||80203"}, {"2 may hold a delimiter in '1 ELM ST, APT 2'"}},
        // Such a line starts no record cut in two either: the next line is a record of its
        // own, though its first value would fit after the line's last and the two hold the
        // layout's count of values together.
        {"a delimiter in an unqualified value, before a record that reaches box 13",
         names + "a,,c,,,400-12-3456,1 ELM ST, APT 2,,X,CO,80202\n" + "b,,d,,,401-12-3456,,,Y,CO,80203"
             + QString(18, QLatin1Char(',')) + "10\n",
         named, {"a|c|400-12-3456|1 ELM ST|CO", "b|d|401-12-3456||80203"}, {"2 may hold a delimiter in '1 ELM ST, APT 2'"}},
        {"the same written without the blank", names + "a,,c,,,400-12-3456,1 ELM ST,APT 2,,X,CO,80202" + pad + "END\n" + full2,
         named, {"a|c|400-12-3456|1 ELM ST|CO", "b|d|401-12-3456||80203"}, {"2 holds 41 values for 40 fields"}},
        // A line that writes every field and an empty value past them, where the file's
        // other lines end at the layout, has had a value moved on by a delimiter inside
        // it. Empty values every line writes past the layout are the file's own.
        {"empty values past the layout on one line", names + full.chopped(1) + ",,\n" + full2, named,
         {"a|c|400-12-3456||80202", "b|d|401-12-3456||80203"}, {"2 holds 42 values for 40 fields"}},
        {"an empty value past the layout on one line", names + full.chopped(1) + ",\n" + full2, named,
         {"a|c|400-12-3456||80202", "b|d|401-12-3456||80203"}, {"2 holds 41 values for 40 fields"}},
        {"a delimiter after every line's last value", names + full.chopped(1) + ",\n" + full2.chopped(1) + ",\n", named,
         {"a|c|400-12-3456||80202", "b|d|401-12-3456||80203"}, {}},
        // Saved in chunks, each line with a final delimiter: the line that fills the
        // layout's last field writes one value past it, the file's own.
        {"a spreadsheet's chunks, each line with a final delimiter",
         names + full.chopped(1) + "5,\n" + full2.chopped(1) + ",\n" + short1.chopped(1) + ",,\n", named,
         {"a|c|400-12-3456||80202", "b|d|401-12-3456||80203", "a|c|400-12-3456||80202"}, {}},
        // A spreadsheet whose used range runs past the layout's columns writes the same
        // empty values past them on every line: they are dropped. Text there is not.
        {"every line with two empty values past the layout", names + full.chopped(1) + ",,\n" + full2.chopped(1) + ",,\n",
         named, {"a|c|400-12-3456||80202", "b|d|401-12-3456||80203"}, {}},
        {"every line with three empty values past the layout, one with text there",
         names + full.chopped(1) + ",,,\n" + full2.chopped(1) + ",,,\n" + full.chopped(1) + ",,X,\n", named,
         {"a|c|400-12-3456||80202", "b|d|401-12-3456||80203", "a|c|400-12-3456||80202"}, {"4 holds 42 values for 40 fields"}},
        // Joined, the short line and the record would hold more values than the layout
        // and the TIN out of its place: the record stays, the line is named alone.
        {"a line of three values without a TIN before a whole record", names + "x,y,z\n" + full2, named,
         {"x|z|-|-|-", "b|d|401-12-3456||80203"}, {"2 " + part}},
        {"a delimiter after every line's last value, and one inside a value",
         names + "a,,c,,,400-12-3456,1 ELM ST, APT 2,,X,CO,80202" + pad + ",\n" + full2.chopped(1) + ",\n", named,
         {"a|c|400-12-3456|1 ELM ST|CO", "b|d|401-12-3456||80203"}, {"2 may hold a delimiter in '1 ELM ST, APT 2'"}},
        {"a names' line that opens a quote", "\"FIRST,LAST\n" + full + "c,,\"SMITH\",,,402-12-3456\n", quoted,
         {"a|c|400-12-3456||80202", "c|SMITH|402-12-3456|-|-"}, {}},
        // A line holding fewer values than the others writes fewer trailing empty ones,
        // which hold nothing: it is read by its own values. One that has lost a delimiter
        // before a value is named by the values that moved back a field and fit no more.
        {"a spreadsheet's save, one trailing delimiter fewer on the last line",
         names + full + full2 + full + "b,,d,,,401-12-3456,,,Y,CO,80203" + QString(28, QLatin1Char(',')) + "\n", named,
         {"a|c|400-12-3456||80202", "b|d|401-12-3456||80203", "a|c|400-12-3456||80202", "b|d|401-12-3456||80203"}, {}},
        {"tab text, one delimiter left out of a line between two others",
         QString(full + "b,,d,,,401-12-3456,,Y,CO,80203" + pad + "\n" + full2).replace(QLatin1Char(','), QLatin1Char('\t')),
         tabbed, {"a|c|400-12-3456||80202", "b|d|401-12-3456||", "b|d|401-12-3456||80203"},
         {"Line 2: '80203' does not fit STATE (2 characters)"}},
        // Most lines write one empty value past the layout: it is the file's own, and a
        // line without it is short of the layout by its own count.
        {"most lines with an empty value past the layout, one line without it",
         names + full.chopped(1) + ",\n" + full2 + full.chopped(1) + ",\n", named,
         {"a|c|400-12-3456||80202", "b|d|401-12-3456||80203", "a|c|400-12-3456||80202"}, {}},
        {"trailing fields left out, one line leaving out more", names + short1 + short2 + "a,,c,,,400-12-3456,,,X\n",
         named, {"a|c|400-12-3456||80202", "b|d|401-12-3456||80203", "a|c|400-12-3456||-"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM ") + form.stagingTable());
        TextImportOptions options = c.options;
        SetTextImportLayout(options, form);
        const TextImportRecords read = ReadTextImportFileRecords(c.text, options);
        QList<StagedRowTakenOut> leaving;
        const TextRowsTakenOut checks{&leaving, TextImportTextColumns(form), read.unclosed, read.undecoded,
                                      read.lines,    read.quoted,                 read.blankLed, read.commas};
        StageTextRecords(db, form.stagingTable(), read.records, 1, &checks, &form);
        QStringList staged;
        for (const QVariantList& row : rows(QStringLiteral("SELECT FIRSTNAME, LASTNAME, TIN, ADDR_LN1, ZIP FROM ")
                                            + form.stagingTable() + QStringLiteral(" ORDER BY rowid"))) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells.append(cell.isNull() ? QStringLiteral("-") : cell.toString());
            staged.append(cells.join(QLatin1Char('|')));
        }
        EXPECT_EQ(staged, c.staged);
        QStringList takenOut;
        for (const StagedRowTakenOut& row : std::as_const(leaving)) {
            const qint64 line = read.lines.at(row.index);
            takenOut.append(!row.message.isEmpty()  ? row.message
                            : !row.misfit.isEmpty() ? ImportMisfitMessage(QStringLiteral("Line"), line, row.misfit)
                                                    : QString::number(line) + QLatin1Char(' ') + row.reason);
        }
        EXPECT_EQ(takenOut, c.takenOut);
    }
}

// A line end inside a value of a text file never drops a line without a word, and the
// counts add up: inside a qualified value it stays in the value, which then leaves with
// its line named for the control character; a bare one after the TIN takes out the
// record it cut short, named by the line it starts on and counted once; one before the
// TIN, or after a full record, leaves each part that holds no TIN named by its line. A
// record that ends early among lines holding every field is read by its own values, each
// line alone; a record after a cut one is imported.
// A lone or unclosed quote takes out its own line alone. A blank line is no record.
TEST_F(TextImportTest, ALineEndInsideAValueLeavesItsRecordWithAnErrorRowNamingTheLine)
{
    const ImportForm& form = Import1099MISCForm();
    // The file's columns: every text field of the staging table, named on the first line.
    const QStringList fields = textFileColumns(form);
    ASSERT_EQ(fields.size(), 40);
    // A record's values beside its TIN, and the field it ends after (none: the last).
    struct Record {
        QMap<QString, QString> values = {};
        QString endsAfter = {};
    };
    const QMap<QString, QString> plain = {{"FIRSTNAME", "ANN"}, {"LASTNAME", "DOE"}, {"ADDR_LN1", "1 ELM ST"},
                                          {"CITY", "DENVER"},  {"STATE", "CO"},     {"ZIP", "80202"},
                                          {"BOX1", "10"}};
    const auto line = [&](int i, const Record& record) -> QString {
        QStringList values;
        for (const QString& field : fields) {
            values.append(field == QLatin1String("TIN")
                              ? record.values.value(field, QStringLiteral("400-12-345%1").arg(i))
                              : record.values.value(field, plain.value(field)));
            if (field == record.endsAfter)
                break;
        }
        return values.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    const auto tins = [](std::initializer_list<int> records) {
        QStringList found;
        for (int i : records)
            found.append(QStringLiteral("400-12-345%1").arg(i));
        return found;
    };
    const QString cut = QStringLiteral("Lines 4-5 may be one cut record, TIN on 4 only: not imported");
    const QString cut3 = QStringLiteral("Lines 4-6 may be one cut record, TIN on 4 only: not imported");
    const struct {
        const char* what;
        QMap<int, Record> records;   // by number, record 3 on line 4; the others plain
        QString trailer;             // a line after the last record
        const char* qualifier;
        QStringList errors;          // TIN|last name|message
        int original;
        QStringList imported;        // their TINs
    } cases[] = {
        // Among lines that hold every field, a line that ends early leaves its trailing
        // fields out: a record of its own values, each line alone.
        {"a line that ends early", {{3, {{{"LASTNAME", "LEE"}}, "TIN"}}}, {}, "{none}", {}, 5, tins({1, 2, 3, 4, 5})},
        {"a bare line end inside an address", {{3, {{{"ADDR_LN1", "1 MAIN\nST"}}}}}, {}, "{none}", {"400-12-3453|DOE|" + cut}, 5,
         tins({1, 2, 4, 5})},
        {"a bare line end inside a name, before the TIN", {{3, {{{"LASTNAME", "LEE\nANN"}}}}}, {}, "{none}",
         {"400-12-3453|LEEANN|Lines 4-5 may be one cut record, no TIN on 4: not imported"}, 5, tins({1, 2, 4, 5})},
        {"a bare line end inside the first name", {{3, {{{"FIRSTNAME", "A\nNN"}}}}}, {}, "{none}",
         {"400-12-3453|DOE|Lines 4-5 may be one cut record, no TIN on 4: not imported"}, 5, tins({1, 2, 4, 5})},
        // The piece could end the record before it or start the one after it: the full
        // record before stays, the piece leaves with the record after it.
        {"a bare line end inside the last value of a full record", {{3, {{{"BOX18_2", "1\r\n0"}}}}}, {}, "{none}",
         {"400-12-3454|DOE|Lines 5-6 may be one cut record, no TIN on 5: not imported"}, 5, tins({1, 2, 3, 5})},
        {"quotes the qualifier leaves alone", {{3, {{{"ADDR_LN1", "\"1 MAIN\r\nST\""}}}}}, {}, "{none}",
         {"400-12-3453|DOE|" + cut}, 5, tins({1, 2, 4, 5})},
        {"a qualified value", {{3, {{{"LASTNAME", "\"LEE\nANN\""}}}}}, {}, "\"",
         {"400-12-3453|LEEANN|Line 4 holds a control character (U+000A) and was not imported"}, 5, tins({1, 2, 4, 5})},
        {"an address cut into three lines", {{3, {{{"ADDR_LN1", "1 MAIN ST\nAPT 4\nBLDG 5"}}}}}, {}, "{none}",
         {"400-12-3453|DOE|" + cut3}, 5, tins({1, 2, 4, 5})},
        {"two cuts in one record", {{3, {{{"FIRSTNAME", "AN\nN"}, {"ADDR_LN1", "1 MAIN\nST"}}}}}, {}, "{none}",
         {"400-12-3453|DOE|Lines 4-6 may be one cut record, no TIN on 4: not imported"}, 5, tins({1, 2, 4, 5})},
        // Two records that end early, each with its TIN, are two records, however many
        // values they hold together; their TINs meet the TIN rules.
        {"two records that end early and add up to a full one", {{2, {{}, "BOX1"}}, {3, {{}, "BOX4"}}}, {}, "{none}", {}, 5,
         tins({1, 2, 3, 4, 5})},
        {"the same, the second's TIN applied for", {{2, {{}, "BOX1"}}, {3, {{{"TIN", "APPLIED FOR"}}, "BOX4"}}}, {}, "{none}",
         {}, 5, tins({1, 2, 4, 5}) << "APPLIED FOR"},
        {"the same with TINs of nine digits alone",
         {{2, {{{"TIN", "400123452"}}, "BOX1"}}, {3, {{{"TIN", " 400123453 "}}, "BOX4"}}}, {}, "{none}",
         {"400123452|DOE|TIN not in proper format", "400123453|DOE|TIN not in proper format"}, 5, tins({1, 4, 5})},
        {"a trailer line", {}, QStringLiteral("END"), "{none}",
         {"||Line 7 holds only part of a record and was not imported"}, 6, tins({1, 2, 3, 4, 5})},
        {"an end-of-file character", {}, QString(QChar(0x1a)), "{none}",
         {"||Line 7 holds a control character (U+001A) and was not imported"}, 6, tins({1, 2, 3, 4, 5})},
        {"a lone quote as a ditto mark, a quoted value two lines on",
         {{3, {{{"CITY", "\""}}}}, {5, {{{"LASTNAME", "\"DOE\""}}}}}, {}, "\"",
         {"400-12-3453|DOE|Line 4 opens a quote not closed on its line and was not imported"}, 5,
         tins({1, 2, 4, 5})},
        {"an unclosed quote", {{3, {{{"LASTNAME", "\"O\"\"BRIEN"}}}}, {5, {{{"CITY", "\"DENVER\""}}}}}, {}, "\"",
         {"400-12-3453|OBRIEN|Line 4 opens a quote not closed on its line and was not imported"}, 5,
         tins({1, 2, 4, 5})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM TempPayeeErr");
        QString text = fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        for (int i = 1; i <= 5; ++i)
            text += line(i, c.records.value(i));
        if (!c.trailer.isEmpty())
            text += c.trailer + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n");   // a blank line at the end
        TextImportOptions options;
        options.qualifier = QString::fromLatin1(c.qualifier);
        options.firstRowNames = true;
        SetTextImportLayout(options, form);
        ImportRun run = runOf(form, 1);
        const ImportOutcome outcome = RunTextImport(db, run, form, ReadTextImportFileRecords(text, options), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        QStringList found;
        for (const QVariantList& error : rows("SELECT ifnull(SSN, ''), ifnull(LastName, ''), NOTES FROM TempPayeeErr "
                                              "WHERE CompanyID = 1 ORDER BY rowid"))
            found.append(error[0].toString() + QLatin1Char('|') + error[1].toString() + QLatin1Char('|') + error[2].toString());
        EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(), c.errors.join(QLatin1Char('\n')).toStdString());
        // Original: 5 // Errors: 1 // Imported: 4 for a record taken out.
        EXPECT_EQ(run.original, c.original);
        EXPECT_EQ(run.errors, c.errors.size());
        EXPECT_EQ(run.total, c.imported.size());
        QStringList imported;
        for (const QVariantList& row : rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(form.recipient.tin, form.returnTable())))
            imported.append(row[0].toString());
        EXPECT_EQ(imported, c.imported);
    }
}

namespace {

// A line of a 1099-MISC text file: a recipient with its TIN and an amount.
QStringList miscRecord(const QStringList& fields, const QString& tin)
{
    const QMap<QString, QString> values = {{"FIRSTNAME", "ANN"}, {"LASTNAME", "DOE"}, {"ADDR_LN1", "1-ELM"},
                                           {"CITY", "DENVER"},   {"STATE", "CO"},     {"ZIP", "80202"},
                                           {"BOX1", "10"},       {"TIN", tin}};
    QStringList record;
    for (const QString& field : fields)
        record.append(values.value(field));
    return record;
}

} // namespace

// A sound file gives every record it holds, with no error: LF, CR LF and CR line ends,
// each delimiter the wizard offers, with and without a names' line, values in quotes.
TEST_F(TextImportTest, ASoundFileGivesEveryRecordWhateverItsLineEndsAndDelimiter)
{
    const ImportForm& form = Import1099MISCForm();
    const QStringList fields = textFileColumns(form);
    for (const char* end : {"\n", "\r\n", "\r"}) {
        for (const char* delimiter : {",", "\t", ";", " ", "|"}) {
            for (const bool names : {false, true}) {
                for (const char* qualifier : {"{none}", "\""}) {
                    SCOPED_TRACE(QStringLiteral("end %1, delimiter '%2', names %3, qualifier %4")
                                     .arg(QString::fromLatin1(end).toUtf8().toHex(), delimiter)
                                     .arg(names)
                                     .arg(qualifier)
                                     .toStdString());
                    exec("DELETE FROM TempPayeeErr");
                    exec(QStringLiteral("DELETE FROM ") + form.returnTable());
                    const QString quote = QString::fromLatin1(qualifier) == QLatin1String("\"") ? "\"" : "";
                    QString text = names ? fields.join(QString::fromLatin1(delimiter)) + QString::fromLatin1(end) : QString();
                    for (int i = 1; i <= 3; ++i) {
                        QStringList values = miscRecord(fields, QStringLiteral("400-12-345%1").arg(i));
                        for (QString& value : values)
                            value = value.isEmpty() ? value : quote + value + quote;
                        text += values.join(QString::fromLatin1(delimiter)) + QString::fromLatin1(end);
                    }
                    TextImportOptions options{QString::fromLatin1(delimiter), QString::fromLatin1(qualifier), names};
                    SetTextImportLayout(options, form);
                    ImportRun run = runOf(form, 1);
                    const ImportOutcome outcome = RunTextImport(db, run, form, ReadTextImportFileRecords(text, options), prefixes);
                    ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
                    EXPECT_EQ(count("TempPayeeErr", "1 = 1"), 0);
                    EXPECT_EQ(run.original, 3);
                    EXPECT_EQ(run.errors, 0);
                    EXPECT_EQ(run.total, 3);
                    EXPECT_EQ(count(form.tableName, "COMPFEDID = 1"), 3);
                }
            }
        }
    }
}

// The errors an import shows are the error rows it wrote for its payer and form, never
// those the error list keeps of other payers or of earlier imports: Original, Errors and
// Imported add up for the file, import after import.
TEST_F(TextImportTest, TheErrorsCountedAreThoseOfThisImportForThisPayerAndForm)
{
    for (const char* code : {"1099MISC", "1099CAP"}) {
        SCOPED_TRACE(code);
        const ImportForm& form = *FindImportForm(QString::fromLatin1(code));
        const QStringList fields = textFileColumns(form);
        exec("DELETE FROM TempPayeeErr");
        exec(QStringLiteral("INSERT INTO TempPayeeErr (CompanyID, SSN, NOTES, FILETYPE) VALUES (2, '400-00-0001', 'x', '%1'), "
                            "(1, '400-00-0002', 'x', 'W2')")
                 .arg(form.formCode));
        QList<QStringList> records;
        for (const char* tin : {"400-12-3451", "400123452"}) {
            QStringList record;
            for (const QString& field : fields)
                record.append(field == form.staged.tin ? QString::fromLatin1(tin)
                              : field == form.staged.lastName ? QStringLiteral("DOE")
                              : field == form.amountFields.value(0) ? QStringLiteral("10")
                              // the date of the 1099-CAP's box 1
                              : field == QLatin1String("BOX1") ? QStringLiteral("01/15/2015")
                                                               : QString());
            records.append(record);
        }
        records.append({QStringLiteral("END")});
        for (int import = 1; import <= 2; ++import) {
            ImportRun run = runOf(form, 1);
            run.append = true;
            const ImportOutcome outcome = RunTextImport(db, run, form, LineRecords(records, fields), prefixes);
            ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
            EXPECT_EQ(run.original, 3) << "import " << import;
            EXPECT_EQ(run.errors, 2) << "import " << import;
            EXPECT_EQ(run.total, 1) << "import " << import;
        }
    }
}

// A file comes in as its lines say, or its lines are named: the layout is the yardstick
// of a record whatever most lines hold; a record cut by a line end, before its TIN or
// after it, leaves whole under its first line; a quoted value keeps its delimiter; a
// lone quote or a names' line that opens one swallows nothing; a UTF-8 file with a stray
// byte stays UTF-8 and its line is named; UTF-16 with its byte order mark is read as
// UTF-16. The counts add up: Original is the records refused and imported, however many
// error rows a record has.
TEST_F(TextImportTest, EveryFileComesInAsItsLinesSayOrItsLinesAreNamed)
{
    const ImportForm& form = Import1099MISCForm();
    const QStringList fields = textFileColumns(form);
    ASSERT_EQ(fields.size(), 40);
    // A record's values beside the plain ones, and the field it ends after (none: the
    // layout's last).
    struct Record {
        QMap<QString, QString> values = {};
        QString endsAfter = {};
    };
    const QMap<QString, QString> plain = {{"FIRSTNAME", "ANN"}, {"LASTNAME", "DOE"}, {"ADDR_LN1", "1 ELM ST"},
                                          {"CITY", "DENVER"},  {"STATE", "CO"},     {"ZIP", "80202"},
                                          {"BOX1", "150.25"}};
    const auto tinOf = [](int i) { return QStringLiteral("400-12-345%1").arg(i); };
    // The file's text: records 1 to `count`, each as `records` changes it, by `delimiter`.
    const auto text = [&](int count, const QMap<int, Record>& records, const QString& delimiter, const QString& endsAfter) {
        QString file;
        for (int i = 1; i <= count; ++i) {
            const Record record = records.value(i);
            const QString last = record.endsAfter.isEmpty() ? endsAfter : record.endsAfter;
            QStringList values;
            for (const QString& field : fields) {
                values.append(record.values.value(field, field == QLatin1String("TIN") ? tinOf(i) : plain.value(field)));
                if (field == last)
                    break;
            }
            file += values.join(delimiter) + QStringLiteral("\r\n");
        }
        return file;
    };
    const auto utf16 = [](const QString& file, bool little) {
        QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (const QChar c : file) {
            bytes.append(char(little ? c.unicode() & 0xFF : c.unicode() >> 8));
            bytes.append(char(little ? c.unicode() >> 8 : c.unicode() & 0xFF));
        }
        return bytes;
    };
    const auto cut = [](int first) {
        return QStringLiteral("Lines %1-%2 may be one cut record, TIN on %1 only: not imported").arg(first).arg(first + 1);
    };
    const auto cutBeforeTin = [](int first) {
        return QStringLiteral("Lines %1-%2 may be one cut record, no TIN on %1: not imported").arg(first).arg(first + 1);
    };
    TextImportOptions comma;
    TextImportOptions quoted;
    quoted.qualifier = QStringLiteral("\"");
    TextImportOptions named = quoted;
    named.firstRowNames = true;
    const auto with = [](TextImportOptions options, const char* delimiter) {
        options.delimiter = QString::fromLatin1(delimiter);
        return options;
    };
    const QString muller = QStringLiteral("M\u00DCLLER");
    QByteArray strayByte = text(5, {{1, {{{"LASTNAME", muller}}}}, {2, {{{"LASTNAME", muller}}}}, {3, {{{"LASTNAME", "MXLLER"}}}},
                                    {4, {{{"LASTNAME", muller}}}}, {5, {{{"LASTNAME", muller}}}}},
                               ",", "BOX1")
                              .toUtf8();
    strayByte.replace("MXLLER", "M\xDCLLER");
    // One Latin-1 byte in the first record's city of a file that is UTF-8 by its other
    // characters, or by its byte order mark alone.
    QByteArray strayInCity =
        text(3, {{1, {{{"CITY", "DENVXR"}}}}, {2, {{{"LASTNAME", muller}}}}, {3, {{{"LASTNAME", muller}}}}}, ",", "BOX1").toUtf8();
    strayInCity.replace("DENVXR", "DENV\xE9R");
    QByteArray strayAfterMark = "\xEF\xBB\xBF" + text(3, {{1, {{{"CITY", "DENVXR"}}}}}, ",", "BOX1").toUtf8();
    strayAfterMark.replace("DENVXR", "DENV\xE9R");
    const QString names = fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    // The returns of five records but the third.
    const QStringList allButThird = {"400-12-3451|DOE|150.25", "400-12-3452|DOE|150.25", "400-12-3454|DOE|150.25", "400-12-3455|DOE|150.25"};
    // Five records with box 6 filled, the third with `third` besides.
    const auto boxSix = [](const QMap<QString, QString>& third) {
        QMap<int, Record> records;
        for (int i = 1; i <= 5; ++i)
            records.insert(i, {{{"BOX6", "75.00"}}});
        records[3].values.insert(third);
        return records;
    };
    const struct {
        const char* what;
        QByteArray bytes;
        TextImportOptions options;
        QStringList stored;   // TIN|last name|box 1 of each return, by TIN
        QStringList errors;   // the error rows' messages, in order
        int original;
        int imported;
    } cases[] = {
        {"short records, one cut inside box 1", text(5, {{3, {{{"BOX1", "15\n0.25"}}}}}, ",", "BOX1").toUtf8(), comma,
         allButThird,
         {cut(3)}, 5, 4},
        {"short records, a CR LF inside box 1, tabs", text(5, {{3, {{{"BOX1", "1\r\n80.25"}}}}}, "\t", "BOX1").toUtf8(),
         with(comma, "\t"), allButThird,
         {cut(3)}, 5, 4},
        // The rest of a full record holds a value where its TIN would stand: box 6's
        // amount, or the account number where the ZIP is cut. It is no record of its own.
        {"full records, a cut inside box 1, box 6 filled",
         text(5, boxSix({{"BOX1", "15\n0.25"}}), ",", {}).toUtf8(),
         comma, allButThird,
         {cut(3)}, 5, 4},
        {"full records, a cut inside the ZIP, an account number",
         text(3, {{2, {{{"ZIP", "802\n02"}, {"ACCOUNT_NO", "ACCT17"}}}}}, ",", {}).toUtf8(), comma,
         {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"}, {cut(2)}, 3, 2},
        // With a trailing delimiter a quoted value that goes on over a line end still
        // closes a record of the layout's fields, which leaves for the line end it holds.
        {"a quoted line end, every line with a trailing delimiter",
         text(3, {{2, {{{"ADDR_LN1", "\"1 ELM\nST\""}}}}}, ",", {}).replace(QStringLiteral("\r\n"), QStringLiteral(",\r\n")).toUtf8(),
         quoted, {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"},
         {"Line 2 holds a control character (U+000A) and was not imported"}, 3, 2},
        {"short records to box 7, a cut inside box 1, box 6 filled",
         text(5, boxSix({{"BOX1", "15\n0.25"}}), ",", "BOX7").toUtf8(),
         comma, allButThird,
         {cut(3)}, 5, 4},
        // The rest of a cut record may hold a value that is no amount, or one too wide for
        // its field: it is still the rest.
        {"full records, a cut inside box 1, box 7 no amount",
         text(5, boxSix({{"BOX1", "15\n0.25"}, {"BOX7", "N/A"}}), ",", {}).toUtf8(),
         comma, allButThird,
         {cut(3)}, 5, 4},
        // Making the layout whole, the rest's eight digits or bare mask where its TIN
        // would stand are an account number, no TIN.
        {"full records, a cut inside the ZIP, an account number of eight digits",
         text(3, {{2, {{{"ZIP", "802\n02"}, {"ACCOUNT_NO", "12345678"}}}}}, ",", {}).toUtf8(), comma,
         {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"}, {cut(2)}, 3, 2},
        {"full records, a cut inside the ZIP, a masked account number",
         text(3, {{2, {{{"ZIP", "802\n02"}, {"ACCOUNT_NO", "*****5678"}}}}}, ",", {}).toUtf8(), comma,
         {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"}, {cut(2)}, 3, 2},
        {"full records, a cut inside the ZIP, an account number too wide",
         text(3, {{2, {{{"ZIP", "802\n02"}, {"ACCOUNT_NO", "ACCT12345678901234567"}}}}}, ",", {}).toUtf8(), comma,
         {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"}, {cut(2)}, 3, 2},
        // Short records with a trailing delimiter: two of them would hold more than the
        // layout, so each is a record of its own. A TIN masked in a TIN's groups holds
        // digits: the TIN rules name it, as on a sheet; one after a word is named by its line.
        {"short records to box 2, a trailing delimiter, a masked TIN",
         text(3, {{2, {{{"TIN", "XXX-XX-0012"}}}}}, ",", "BOX2").replace(QStringLiteral("\r\n"), QStringLiteral(",\r\n")).toUtf8(),
         comma, {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"}, {"Invalid TIN"}, 3, 2},
        {"short records to box 2, a trailing delimiter, a TIN after a word",
         text(3, {{2, {{{"TIN", "SSN 401-01-0012"}}}}}, ",", "BOX2").replace(QStringLiteral("\r\n"), QStringLiteral(",\r\n")).toUtf8(),
         comma, {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"}, {"Line 2: 'SSN 401-01-0012' does not fit TIN (a TIN)"}, 3, 2},
        {"half the records cut at one column", text(4, {{1, {{{"ADDR_LN1", "1 ELM\nST"}}}}, {2, {{{"ADDR_LN1", "1 ELM\nST"}}}}}, ";", {})
             .toUtf8(),
         with(comma, ";"), {"400-12-3453|DOE|150.25", "400-12-3454|DOE|150.25"}, {cut(1), cut(3)}, 4, 2},
        {"most records cut at one column",
         text(5, {{1, {{{"CITY", "DEN\nVER"}}}}, {2, {{{"CITY", "DEN\nVER"}}}}, {3, {{{"CITY", "DEN\nVER"}}}}, {4, {{{"CITY", "DEN\nVER"}}}}},
              "|", "BOX1")
             .toUtf8(),
         with(comma, "|"), {"400-12-3455|DOE|150.25"}, {cut(1), cut(3), cut(5), cut(7)}, 5, 1},
        {"a cut in the first name", text(5, {{3, {{{"FIRSTNAME", "FIRST\n101"}}}}}, ",", {}).toUtf8(), comma,
         allButThird,
         {cutBeforeTin(3)}, 5, 4},
        {"a cut after the middle name", text(5, {{3, {{{"MIDNAME", "Q\n"}}}}}, ",", {}).toUtf8(), comma,
         allButThird,
         {cutBeforeTin(3)}, 5, 4},
        {"a cut in the suffix", text(5, {{3, {{{"SUFFIX", "J\nR"}}}}}, ",", {}).toUtf8(), comma,
         allButThird,
         {cutBeforeTin(3)}, 5, 4},
        {"a cut in the second name of short records", text(5, {{3, {{{"NAME2", "ACME\nINC"}}}}}, ",", "BOX1").toUtf8(), comma,
         allButThird,
         {cutBeforeTin(3)}, 5, 4},
        {"quoted values holding the delimiter",
         text(3, {{2, {{{"LASTNAME", "\"SMITH, JR\""}, {"NAME2", "\"ACME, INC\""}}}}}, ",", "BOX1").toUtf8(), quoted,
         {"400-12-3451|DOE|150.25", "400-12-3452|SMITH, JR|150.25", "400-12-3453|DOE|150.25"}, {}, 3, 3},
        {"a names' line that opens a quote",
         ("\"" + names + text(3, {{2, {{{"LASTNAME", "\"DOE\""}}}}}, ",", "BOX1")).toUtf8(), named,
         {"400-12-3451|DOE|150.25", "400-12-3452|DOE|150.25", "400-12-3453|DOE|150.25"}, {}, 3, 3},
        {"a lone quote in a small file",
         text(6, {{3, {{{"CITY", "\""}}}}, {5, {{{"LASTNAME", "\"DOE\""}}}}}, ",", "BOX1").toUtf8(), quoted,
         {"400-12-3451|DOE|150.25", "400-12-3452|DOE|150.25", "400-12-3454|DOE|150.25", "400-12-3455|DOE|150.25",
          "400-12-3456|DOE|150.25"},
         {"Line 3 opens a quote not closed on its line and was not imported"}, 6, 5},
        {"UTF-8 with a stray byte", strayByte, comma,
         {"400-12-3451|" + muller + "|150.25", "400-12-3452|" + muller + "|150.25", "400-12-3454|" + muller + "|150.25",
          "400-12-3455|" + muller + "|150.25"},
         {"Line 3 holds bytes that are not text and was not imported"}, 5, 4},
        {"UTF-8 with a stray byte in the first record's city", strayInCity, comma,
         {"400-12-3452|" + muller + "|150.25", "400-12-3453|" + muller + "|150.25"},
         {"Line 1 holds bytes that are not text and was not imported"}, 3, 2},
        {"UTF-8 by its byte order mark, a stray byte in the first record's city", strayAfterMark, comma,
         {"400-12-3452|DOE|150.25", "400-12-3453|DOE|150.25"}, {"Line 1 holds bytes that are not text and was not imported"},
         3, 2},
        {"UTF-16 little-endian with its byte order mark",
         utf16(text(2, {{1, {{{"LASTNAME", muller}}}}}, "\t", "BOX1"), true), with(comma, "\t"),
         {"400-12-3451|" + muller + "|150.25", "400-12-3452|DOE|150.25"}, {}, 2, 2},
        {"UTF-16 big-endian with its byte order mark",
         utf16(text(2, {{1, {{{"LASTNAME", muller}}}}}, "\t", "BOX1"), false), with(comma, "\t"),
         {"400-12-3451|" + muller + "|150.25", "400-12-3452|DOE|150.25"}, {}, 2, 2},
        // A value that does not fit its field takes the record out before the checks, named
        // by its line; its TIN is one of the file's all the same and meets the TIN rules, as
        // a sheet's row does, while no check of its own values sees them.
        {"a record with two faults", text(3, {{2, {{{"TIN", "400123452"}, {"BOX1", "12abc"}}}}}, ",", "BOX1").toUtf8(), comma,
         {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"},
         {"TIN not in proper format", "Line 2: '12abc' does not fit BOX1 (an amount)"}, 3, 2},
        {"a record that fits but for its TIN", text(3, {{2, {{{"TIN", "400123452"}}}}}, ",", "BOX1").toUtf8(), comma,
         {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"}, {"TIN not in proper format"}, 3, 2},
        {"a names' line alone, names not ticked", names.toUtf8(), comma, {},
         {"Line 1: 'MIDNAME' does not fit MIDNAME (1 character)"}, 1, 0},
        {"a line with values and no TIN", text(3, {{2, {{{"TIN", ""}}}}}, ",", {}).toUtf8(), comma,
         {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"}, {"Line 2 holds no TIN and was not imported"}, 3, 2},
        // Without a qualifier the address's comma splits it, the part after it led by a
        // blank: every value after it would land one field on, one past the layout.
        {"a delimiter in an unqualified value",
         text(3, {{2, {{{"ADDR_LN1", "1 ELM ST, APT 2"}, {fields.last(), "X"}}}}}, ",", {}).toUtf8(), comma,
         {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"},
         {"Line 2 may hold a delimiter in '1 ELM ST, APT 2' and was not imported"}, 3, 2},
        {"a delimiter in an unqualified value, no blank after it",
         text(3, {{2, {{{"ADDR_LN1", "1 ELM ST,APT 2"}, {fields.last(), "X"}}}}}, ",", {}).toUtf8(), comma,
         {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"},
         {"Line 2 holds 41 values for 40 fields and was not imported"}, 3, 2},
        // Short of the layout, the line is no rest of the record before it: the two would
        // hold more than the layout. The record stays, the line is named.
        {"a short line with values and no TIN", text(3, {{2, {{{"TIN", ""}}}}}, ",", "BOX1").toUtf8(), comma,
         {"400-12-3451|DOE|150.25", "400-12-3453|DOE|150.25"}, {"Line 2 holds no TIN and was not imported"}, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM TempPayeeErr");
        exec(QStringLiteral("DELETE FROM ") + form.returnTable());
        const DecodedTextImportFile decoded = DecodeTextImportFileLines(c.bytes);
        TextImportOptions options = c.options;
        options.undecodedLines = decoded.undecodedLines;
        SetTextImportLayout(options, form);
        ImportRun run = runOf(form, 1);
        const ImportOutcome outcome = RunTextImport(db, run, form, ReadTextImportFileRecords(decoded.text, options), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        QStringList stored;
        for (const QVariantList& row : rows(QStringLiteral("SELECT R_SSN, R_LNAME, RENTS FROM ") + form.returnTable()
                                            + QStringLiteral(" WHERE COMPFEDID = 1 ORDER BY R_SSN")))
            stored.append(row[0].toString() + QLatin1Char('|') + row[1].toString() + QLatin1Char('|') + row[2].toString());
        EXPECT_EQ(stored, c.stored);
        QStringList errors;
        for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"))
            errors.append(row[0].toString());
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(run.original, c.original);
        EXPECT_EQ(run.total, c.imported);
        EXPECT_EQ(run.errors, c.original - c.imported);
    }
}

// A check box that only a T ticks is judged on its whole value, whichever way the line
// is staged: "T", "t" and "TRUE" tick it, "F" and "FALSE" leave it empty, and any other
// value ("X") does not fit it, so its line is named and never staged as a tick or an
// empty box.
TEST_F(TextImportTest, ACheckBoxOfATextFileIsJudgedOnItsWholeValue)
{
    for (const char* code : {"1098T", "1099MISC"}) {
        const ImportForm& form = *FindImportForm(QString::fromLatin1(code));
        const QStringList fields = textFileColumns(form);
        ASSERT_GE(form.flagFields.size(), 3) << code;
        ASSERT_FALSE(form.flagsTakeAnyText) << code;
        const auto record = [&](const QString& tin, const QStringList& marks) {
            QStringList values;
            for (const QString& field : fields) {
                const qsizetype flag = form.flagFields.indexOf(field);
                values.append(field == form.staged.tin                   ? tin
                              : field == form.staged.lastName           ? QStringLiteral("DOE")
                              : field == form.amountFields.value(0)     ? QStringLiteral("10")
                              : flag >= 0 && flag < marks.size()        ? marks[flag]
                                                                         : QString());
            }
            return values;
        };
        const QList<QStringList> records = {record("400-12-3456", {"T", "TRUE", "FALSE"}),
                                            record("401-12-3456", {"X", "T", "t"}),
                                            record("402-12-3456", {"F", "t", "TRUE"})};
        // The marks each kept record stores, the ones it leaves empty after them.
        const auto stores = [&](QStringList marks) {
            while (marks.size() < form.flagFields.size())
                marks.append(QString());
            return marks;
        };
        const QList<QPair<QString, QStringList>> kept = {{"400-12-3456", stores({"X", "X", ""})},
                                                         {"402-12-3456", stores({"", "X", "X"})}};
        for (const bool storedForms : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1, stored forms %2").arg(QString::fromLatin1(code)).arg(storedForms).toStdString());
            exec(QStringLiteral("DELETE FROM ") + form.stagingTable());
            QList<StagedRowTakenOut> leaving;
            const TextRowsTakenOut checks{&leaving, TextImportTextColumns(form)};
            ImportRun run = runOf(form, 1);
            run.stagedInStoredForms = storedForms && StageTextRecordsInStoredForms(db, run, form, records, &checks);
            if (!run.stagedInStoredForms)
                StageTextRecords(db, form.stagingTable(), records, 1, &checks, &form);
            ASSERT_EQ(leaving.size(), 1);
            EXPECT_EQ(leaving[0].index, 1);
            EXPECT_EQ(ImportMisfitMessage(QStringLiteral("Line"), 2, leaving[0].misfit),
                      QStringLiteral("Line 2: 'X' does not fit %1 (T, F, TRUE or FALSE)").arg(form.flagFields[0]));
            CleanUpImport(db, run, form, prefixes);
            for (const auto& [tin, marks] : kept) {
                const QList<QVariantList> staged =
                    rows(QStringLiteral("SELECT ") + form.flagFields.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                             + form.stagingTable() + QStringLiteral(" WHERE TIN = ?"),
                         {tin});
                ASSERT_EQ(staged.size(), 1) << tin.toStdString();
                QStringList found;
                for (const QVariant& mark : staged.first())
                    found.append(mark.toString());
                EXPECT_EQ(found, marks) << tin.toStdString();
            }
        }
    }
}

// Every form's text lines take the form's layout as their yardstick, whatever clean-up
// follows: a record cut by a line end leaves whole with its lines named, a line that
// holds values without a TIN is named, and neither is stored in pieces nor dropped by a
// purge that is there for blank lines; a blank line is no return.
TEST_F(TextImportTest, EveryFormNamesACutRecordAndALineWithoutATin)
{
    const struct {
        const ImportForm& form;
        const char* fileType;
        QMap<QString, QString> sound;
        const char* cutField;   // a field after the TIN whose value "150.25" a line end cuts
    } cases[] = {
        {Import1095CForm(), "1095-C",
         {{"R_SSN", "234-56-7890"}, {"R_FNAME", "ANN"}, {"R_LNAME", "LEE"}, {"R_ADDR", "1 MAIN ST"}, {"R_CITY", "DENVER"},
          {"R_STATE", "CO"}, {"R_POSTALCODE", "80202"}, {"CODE_14_ALL", "1A"}, {"CODE_16_ALL", "2C"}},
         "AMT_15_ALL"},
        {Import1095BForm(), "1095-B",
         {{"R_SSN", "234-56-7890"}, {"R_FNAME", "ANN"}, {"R_LNAME", "LEE"}, {"R_ADDR", "1 MAIN ST"}, {"R_CITY", "DENVER"},
          {"R_STATE", "CO"}, {"R_POSTALCODE", "80202"}, {"POLICY_ORIGIN", "B"}},
         "EMPLOYERNAME"},
        {ImportW2CForm(), "W2C",
         {{"CORR_SSN", "234-56-7890"}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "LEE"}, {"ADDRESS1", "1 MAIN ST"},
          {"CITY", "DENVER"}, {"STATE", "CO"}, {"ZIP", "80202"}},
         "CORR_BOX1"},
    };
    // Each cut record three times: the rest of it after the line end with nothing where
    // its own TIN (and the date that stands in for one) would stand, then an amount
    // there, then a date where the date would stand (the 1095-B's); never in the cut
    // value's own place (the W-2C's TIN is its first field).
    const char* const rests[] = {"", "75.00", "01/02/1990"};
    for (const auto& c : cases) {
      for (const char* restHolds : rests) {
        SCOPED_TRACE(std::string(c.fileType) + ", the rest holding [" + restHolds + "]");
        exec("DELETE FROM TempPayeeErr");
        const QStringList fields = textFileColumns(c.form);
        const QString tinField = c.form.formCode == QLatin1String("W2C") ? "CORR_SSN" : "R_SSN";
        const auto line = [&](QMap<QString, QString> values) {
            QStringList record;
            for (const QString& field : fields)
                record.append(values.value(field));
            return record.join(QLatin1Char(','));
        };
        // The cut record is another recipient's: where a form rejects a recipient by TIN,
        // its rows leave with a row of theirs that leaves.
        QMap<QString, QString> cut = c.sound;
        cut.insert(tinField, "234-56-7891");
        cut.insert(c.cutField, "150.25");
        cut.insert(fields.last(), "END");
        const QString restValue = QString::fromLatin1(restHolds);
        for (const QString& field : {tinField, c.form.tinStandIn}) {
            const qsizetype at = fields.indexOf(c.cutField) + fields.indexOf(field);
            const bool date = restValue.contains(QLatin1Char('/'));
            if (!restValue.isEmpty() && (!date || field == c.form.tinStandIn) && fields.indexOf(field) > 0
                && at < fields.size() - 1)
                cut.insert(fields[at], restValue);
        }
        QString cutText = line(cut);
        cutText.replace(QStringLiteral("150.25"), QStringLiteral("150\n.25"));
        QMap<QString, QString> noTin = c.sound;
        noTin.remove(tinField);
        noTin.insert("R_FNAME", "BEN");
        noTin.insert("FIRSTNAME", "BEN");
        // A blank line is no return, whether a purge or the stage leaves it out.
        const QString text = line(c.sound) + "\n" + cutText + "\n" + line(noTin) + "\n\n" + line({}) + "\n";

        TextImportOptions options;
        SetTextImportLayout(options, c.form);
        ImportRun run = runOf(c.form, 1);
        const ImportOutcome outcome = RunTextImport(db, run, c.form, ReadTextImportFileRecords(text, options), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        EXPECT_EQ(rows(QStringLiteral("SELECT NOTES FROM TempPayeeErr WHERE FILETYPE = ? ORDER BY rowid"), {c.fileType}),
                  (QList<QVariantList>{{"Lines 2-3 may be one cut record, TIN on 2 only: not imported"},
                                       {"Line 4 holds no TIN and was not imported"}}));
        EXPECT_EQ(run.original, 3);
        EXPECT_EQ(run.errors, 2);
        EXPECT_EQ(run.total, 1);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + c.form.returnTable() + " WHERE COMPFEDID = 1").toInt(), 1);
      }
    }
}

// Each form's text files as a spreadsheet saves them, comma-separated or tab-delimited,
// every field written or the trailing empty ones left out, read with the qualifier at
// "{none}" or the quote: the returns stored are the records the file holds whole, and
// every other line is named. A delimiter in an address or a name, unquoted or quoted but
// read without a qualifier, moves every value after it on, and the record meets a field
// the value there does not fit, which its message names; a value longer than its field
// is never cut; "X" does not fit a mark that only a T ticks; a sound short record
// stays beside a bad neighbour and a footer, each named on its own; a record with its TIN
// but no name of its recipient is named. The counts add up: Original = Errors + Imported.
TEST_F(TextImportTest, EachFormStoresTheRecordsWrittenWholeAndNamesEveryOtherLine)
{
    const struct {
        const ImportForm& form;
        QMap<QString, QString> sound;   // a sound record's values besides its recipient's
        const char* mark;               // a mark
        const char* amount;             // an amount the return stores, and how (none: not read)
        const char* stored;
    } forms[] = {
        {Import1099MISCForm(), {{"BOX1", "150.25"}}, "FATCA", "BOX1", "150.25"},
        {Import1099INTForm(), {{"BOX1", "150.25"}}, "FATCA", "BOX1", "150.25"},
        {ImportW2Form(),
         {{"CONTROL_NO", "C-1"}, {"BOX1", "50000"}, {"BOX2", "5000"}, {"BOX3", "50000"}, {"BOX4", "3100"}, {"BOX5", "50000"},
          {"BOX6", "725"}, {"STATE_1", "CO"}, {"STATE_ID1", "co-11"}, {"STATE_WAGE_1", "50000"}},
         "STAT_EMPLOYEE", "BOX1", "50000.00"},
        {Import1095BForm(), {{"POLICY_ORIGIN", "B"}}, "PART4_23D", "", ""},
        {Import1095CForm(), {{"CODE_14_ALL", "1A"}, {"CODE_16_ALL", "2C"}}, "PART3_17D", "", ""},
        {ImportW2CForm(), {{"CORR_BOX1", "150.25"}}, "CORR_STAT_EMP", "CORR_BOX1", "150.25"},
    };
    for (const auto& f : forms) {
        const ImportForm& form = f.form;
        // The 1095-B's and 1095-C's recipient state and postal code hold a foreign
        // address's too: text of their width, not a state code and a ZIP.
        const bool stateCode = !form.staged.state.isEmpty();
        const StagedRecipientFields& s = stateCode ? form.staged : *form.errorListFields;
        const QStringList fields = textFileColumns(form);
        ASSERT_TRUE(fields.contains(s.state) && fields.contains(s.zip) && fields.contains(QString::fromLatin1(f.mark)))
            << form.formCode.toStdString();
        int stateWidth = 0;
        for (const FieldDef& field : SchemaRegistry::instance().table(form.stagingTable())->Def.Fields)
            stateWidth = field.Name == s.state ? field.Size : stateWidth;
        QString amountColumn;
        for (const ReturnColumn& column : form.returnColumns)
            amountColumn = column.field == QLatin1String(f.amount) ? column.column : amountColumn;
        ASSERT_EQ(amountColumn.isEmpty(), QByteArray(f.amount).isEmpty()) << form.formCode.toStdString();
        const QString tinColumn = form.ownSave ? s.tin : form.recipient.tin;

        // Record i: a recipient of its own, `changes` besides.
        enum class Kind { Sound, Shifted, Long, Mark, NoName, Quote };
        struct Record {
            QMap<QString, QString> values;
            Kind kind = Kind::Sound;
            QString shiftedField = {};   // the field that holds the delimiter
        };
        const auto record = [&](int i, Kind kind = Kind::Sound, const QString& field = {}, const QString& value = {}) {
            Record made{f.sound, kind, kind == Kind::Shifted ? field : QString()};
            made.values.insert(s.tin, QStringLiteral("400-12-%1").arg(1000 + i));
            made.values.insert(s.firstName, QStringLiteral("ANN"));
            made.values.insert(s.lastName, QStringLiteral("LAST%1").arg(i));
            made.values.insert(s.address1, QStringLiteral("%1 MAIN ST").arg(i));
            made.values.insert(s.city, QStringLiteral("DENVER"));
            made.values.insert(s.state, QStringLiteral("CO"));
            made.values.insert(s.zip, QStringLiteral("80202"));
            if (!field.isEmpty())
                made.values.insert(field, value);
            return made;
        };
        const QString longState = stateCode ? QStringLiteral("DENVER") : QString(stateWidth + 1, QLatin1Char('D'));
        const bool anyTextMark = form.flagsTakeAnyText && form.flagFields.contains(QString::fromLatin1(f.mark));
        // A record with its TIN but no name of its recipient at all.
        Record noName = record(7, Kind::NoName);
        for (const QString& name : {s.firstName, s.lastName, s.name2})
            noName.values.remove(name);
        const QList<Record> records = {
            record(0),
            record(1, Kind::Shifted, s.address1, QStringLiteral("1 ELM ST, APT 2")),
            record(2),
            record(3, Kind::Shifted, s.lastName, QStringLiteral("LEE, JR")),
            record(4, Kind::Long, s.state, longState),
            record(5, Kind::Mark, QString::fromLatin1(f.mark), QStringLiteral("X")),
            record(6, Kind::Quote, s.firstName, QStringLiteral("ANN \"A\"")),
            noName,
        };
        QList<Record> many;
        for (int i = 0; i < 400; ++i)
            many.append(i % 20 == 7 ? record(i, Kind::Shifted, s.address1, QStringLiteral("%1 MAIN ST, STE %2").arg(i).arg(i % 9))
                                    : record(i));
        const QList<Record> shortRecords = {record(0), record(1, Kind::Shifted, s.lastName, QStringLiteral("LEE, JR")),
                                            record(2)};
        const struct {
            const char* what;
            const QList<Record>& records;
            const char* delimiter;
            bool quoting;
            bool trailingLeftOut;
            const char* qualifier;
            QString footer = {};
        } files[] = {
            {"every field written, the delimiter unquoted", records, ",", false, false, "{none}"},
            {"trailing empty fields left out, the delimiter unquoted", records, ",", false, true, "{none}"},
            {"quoted as a spreadsheet saves them, the qualifier at {none}", records, ",", true, false, "{none}"},
            {"quoted as a spreadsheet saves them, the qualifier the quote", records, ",", true, false, "\""},
            {"tab-delimited, trailing empty fields left out, the qualifier the quote", records, "\t", true, true, "\""},
            {"tab-delimited, the qualifier at {none}", records, "\t", false, false, "{none}"},
            {"short records, a bad neighbour and a footer", shortRecords, ",", false, true, "{none}",
             QStringLiteral("END\r\nTOTAL,300.50\r\n")},
            {"400 records, 5% shifted", many, ",", false, false, "{none}"},
        };
        for (const auto& file : files) {
            SCOPED_TRACE(form.formCode.toStdString() + ", " + file.what);
            exec("DELETE FROM TempPayeeErr");
            exec("DELETE FROM PERSON WHERE COMPANYID = 1");
            exec(QStringLiteral("DELETE FROM ") + form.returnTable());
            const QString delimiter = QString::fromLatin1(file.delimiter);
            // A comma is a delimiter of a comma-separated file alone; a qualifier keeps a
            // quoted one in its value.
            const bool splits = delimiter == QLatin1String(",") && QLatin1String(file.qualifier) == QLatin1String("{none}");
            QList<QMap<QString, QString>> values;
            for (const Record& each : file.records)
                values.append(each.values);
            const QString text = spreadsheetText(fields, values, delimiter, file.quoting, file.trailingLeftOut) + file.footer;
            TextImportOptions options{delimiter, QString::fromLatin1(file.qualifier), false};
            SetTextImportLayout(options, form);
            ImportRun run = runOf(form, 1);
            const ImportOutcome outcome = RunTextImport(db, run, form, ReadTextImportFileRecords(text, options), prefixes);
            ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();

            QStringList notes;
            for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"))
                notes.append(row[0].toString());
            QStringList expectedStored;
            qsizetype named = 0;
            for (qsizetype i = 0; i < file.records.size(); ++i) {
                const Record& each = file.records[i];
                // A quote inside a value is the value's where the quote is the qualifier.
                const bool quoteQualifies = QLatin1String(file.qualifier) == QLatin1String("\"");
                // A mark past the last field the other records fill is read by its own
                // line's values, whatever the others leave out.
                const bool whole = each.kind == Kind::Sound || (each.kind == Kind::Shifted && !splits)
                                   || (each.kind == Kind::Mark && anyTextMark) || (each.kind == Kind::Quote && quoteQualifies);
                const QString line = QStringLiteral("Line %1").arg(i + 1);
                if (whole) {
                    expectedStored.append(QStringList{each.values.value(s.tin), each.values.value(s.lastName), "DENVER", "CO",
                                                      "80202", QString::fromLatin1(f.stored)}
                                              .join(QLatin1Char('|')));
                    continue;
                }
                ++named;
                if (each.kind == Kind::NoName) {
                    EXPECT_EQ(notes.count(line + QStringLiteral(" holds no recipient name and was not imported")), 1)
                        << notes.join(QLatin1Char('\n')).toStdString();
                    continue;
                }
                // Its line is named once: with the field that does not fit its value, or, a
                // value moved past the layout, with its count of values.
                const QStringList its = notes.filter(QRegularExpression(QStringLiteral("^") + line + QStringLiteral("[: ]")));
                ASSERT_EQ(its.size(), 1) << line.toStdString() << "\n" << notes.join(QLatin1Char('\n')).toStdString();
                switch (each.kind) {
                case Kind::Shifted:
                    // Read without a qualifier, the quotes a spreadsheet put around the
                    // value; unquoted, the part after its comma, led by a blank, names
                    // the delimiter inside it, whatever the file's other lines hold.
                    EXPECT_EQ(its[0], file.quoting ? QStringLiteral("%1 holds a quote in %2 and was not imported")
                                                         .arg(line, each.shiftedField)
                                                   : ImportTakenOutRowMessage(QStringLiteral("Line"), i + 1,
                                                                              QStringLiteral("may hold a delimiter in '%1'")
                                                                                  .arg(each.values.value(each.shiftedField))));
                    break;
                case Kind::Long:
                    if (stateCode)
                        EXPECT_EQ(its[0], QStringLiteral("%1: 'DENVER' does not fit %2 (%3)")
                                              .arg(line, s.state, stateWidth < 6 ? QStringLiteral("%1 characters").arg(stateWidth)
                                                                                : QStringLiteral("a state code")));
                    else
                        EXPECT_TRUE(its[0].startsWith(line + QStringLiteral(": 'DDD"))
                                    && its[0].endsWith(QStringLiteral("' does not fit %1 (%2 characters)").arg(s.state).arg(stateWidth)))
                            << its[0].toStdString();
                    break;
                case Kind::Mark:
                    EXPECT_EQ(its[0], QStringLiteral("%1: 'X' does not fit %2 (T, F, TRUE or FALSE)").arg(line, f.mark));
                    break;
                case Kind::Quote:
                    EXPECT_EQ(its[0], QStringLiteral("%1 holds a quote in %2 and was not imported").arg(line, s.firstName));
                    break;
                case Kind::Sound:
                case Kind::NoName: break;
                }
            }
            // A footer's lines are named on their own.
            const qsizetype footers = file.footer.count(QStringLiteral("\r\n"));
            for (qsizetype k = 0; k < footers; ++k) {
                const QString line = QStringLiteral("Line %1").arg(file.records.size() + 1 + k);
                EXPECT_EQ(notes.filter(QRegularExpression(QStringLiteral("^") + line + QStringLiteral("[ :]"))).size(), 1)
                    << line.toStdString();
            }
            EXPECT_EQ(notes.size(), named + footers) << notes.join(QLatin1Char('\n')).toStdString();

            QStringList stored;
            for (const QVariantList& row :
                 rows("SELECT SSN, LNAME, CITY, STATE, ZIP FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN")) {
                QStringList cells;
                for (const QVariant& cell : row)
                    cells.append(cell.toString());
                cells.append(amountColumn.isEmpty()
                                 ? QString()
                                 : scalar(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND %3 = ?")
                                              .arg(amountColumn, form.returnTable(), tinColumn),
                                          {row[0]})
                                       .toString());
                stored.append(cells.join(QLatin1Char('|')));
            }
            std::sort(expectedStored.begin(), expectedStored.end());
            EXPECT_EQ(stored, expectedStored);
            EXPECT_EQ(count(form.tableName, "COMPFEDID = 1"), expectedStored.size());
            EXPECT_EQ(run.total, expectedStored.size());
            EXPECT_EQ(run.errors, named + footers);
            EXPECT_EQ(run.original, run.errors + run.total);
        }
    }
}

// On every form's text file as a spreadsheet saves it (comma-separated, quoted, CR LF):
// a line with a recipient's name, address and an amount but no TIN, and a line with a
// TIN and an address but no name of its recipient at all, are each named by their line,
// counted among the records read and not imported; a line of empty values is no record.
TEST_F(TextImportTest, EachFormNamesALineWithoutATinOrARecipientsName)
{
    int named = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        exec("DELETE FROM TempPayeeErr");
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        const QStringList fields = textFileColumns(*form);
        if (!fields.contains(f.firstName) && !fields.contains(f.lastName) && !fields.contains(f.name2))
            continue;
        TextImportOptions options{",", "\"", false};
        SetTextImportLayout(options, *form);
        ASSERT_EQ(fields.value(options.tinField), f.tin);
        const auto [noTin, noName] = rowsWithoutRecipient(*form);
        const QString text = spreadsheetText(fields, {noTin, noName, {}}, ",", true, false);
        ImportRun run = runOf(*form, 1);
        const ImportOutcome outcome = RunTextImport(db, run, *form, ReadTextImportFileRecords(text, options), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        EXPECT_EQ(rows("SELECT NOTES, SSN, LastName, Address1 FROM TempPayeeErr ORDER BY rowid"),
                  (QList<QVariantList>{{"Line 1 holds no TIN and was not imported", "", "DOE", "12 MAIN ST"},
                                       {"Line 2 holds no recipient name and was not imported", "400-12-3456", "",
                                        "12 MAIN ST"}}));
        EXPECT_EQ(run.original, 2);
        EXPECT_EQ(run.errors, 2);
        EXPECT_EQ(run.total, 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM ") + form->returnTable()).toLongLong(), 0);
        ++named;
    }
    EXPECT_EQ(named, ImportForms().size());
}

// On every form's text file as a spreadsheet saves it (comma-separated, CR LF, the
// trailing empty fields left out), two sound records whose values add up to one more
// than the layout, the first ending in a text field, are two records: each holds its TIN
// where a record holds one and fits the layout alone, so neither is taken for the rest of
// a record the other starts, and both are imported.
TEST_F(TextImportTest, EachFormImportsTwoSoundRecordsWhoseValuesAddUpToTheLayoutAndOneMore)
{
    // What a form's sound record holds beside its recipient: the boxes its checks insist on.
    const QHash<QString, QMap<QString, QString>> own{
        {"1098", {{"BOX1", "10.00"}}},
        {"1098T", {{"BOX1", "10.00"}}},
        {"1099A", {{"BOX1", "01/15/2015"}}},
        {"1099B", {{"BOX1B", "03/02/2014"}, {"BOX1C", "01/15/2015"}}},
        {"1099C", {{"BOX1", "01/15/2015"}}},
        {"1099CAP", {{"BOX1", "01/15/2015"}}},
        {"1099LTC", {{"INSURED_NUM", "500-12-3456"}, {"DATE_CERTIFIED", "01/15/2015"}}},
        {"1099R", {{"BOX7_DIST_CODE", "7"}}},
        {"1099S", {{"BOX1", "01/15/2015"}}},
        {"3921", {{"BOX1", "03/02/2014"}, {"BOX2", "01/15/2015"}}},
        {"3922", {{"BOX1", "03/02/2014"}, {"BOX2", "01/15/2015"}}},
        {"W2G", {{"BOX2", "01/15/2015"}}},
        {"1095B", {{"POLICY_ORIGIN", "B"}}},
        {"1095C", {{"CODE_14_ALL", "1A"}, {"CODE_16_ALL", "2C"}}},
    };
    QStringList unpaired;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        const QStringList fields = textFileColumns(*form);
        QList<int> widths;
        for (const QString& field : fields) {
            int width = 0;
            for (const FieldDef& def : SchemaRegistry::instance().table(form->stagingTable())->Def.Fields)
                width = def.Name == field ? def.Size : width;
            widths.append(width);
        }
        const ImportFieldFits fits(db, *form, fields, widths, ImportFitRoute::TextFile);
        QMap<QString, QString> sound = own.value(form->formCode);
        sound.insert({{f.firstName, "ANN"}, {f.lastName, "LEE"}});
        qsizetype extent = 0;   // the last field a sound record fills
        for (auto it = sound.cbegin(); it != sound.cend(); ++it)
            extent = std::max(extent, fields.indexOf(it.key()));
        extent = std::max(extent, fields.indexOf(f.tin));
        // A field no check of the form's own reads, and what it takes: a text of five
        // characters, an amount, a date or a ticked mark. A 1095-C covered individual's
        // line is checked whole once any of it is filled (its SSN, its months).
        const auto freeValue = [&](qsizetype k) {
            const QString& field = fields[k];
            if (sound.contains(field) || form->ownCheckFields.contains(field) || form->rowCheckFields.contains(field)
                || form->upperFields.contains(field)
                || (form->formCode == QLatin1String("1095C") && field.startsWith(QLatin1String("PART3_"))))
                return QString();
            switch (fits.kind(k)) {
            case ImportFieldKind::Text: return widths[k] >= 5 ? QStringLiteral("SLOTS") : QString();
            case ImportFieldKind::Amount: return QStringLiteral("10.00");
            case ImportFieldKind::Date: return QStringLiteral("01/15/2015");
            case ImportFieldKind::Mark: return QStringLiteral("T");
            default: return QString();
            }
        };
        // The first record ends in a free text field, the second in another free field or
        // its last sound one: their values add up to the layout and one more.
        qsizetype firstEnd = -1;
        qsizetype secondEnd = -1;
        for (qsizetype end = extent; end < fields.size() && firstEnd < 0; ++end) {
            const qsizetype other = fields.size() - 1 - end;
            if (other >= extent && fits.kind(end) == ImportFieldKind::Text && freeValue(end) == QLatin1String("SLOTS")
                && (other == extent || !freeValue(other).isEmpty())) {
                firstEnd = end;
                secondEnd = other;
            }
        }
        if (firstEnd < 0) {
            // Each of two sound records holds at least the values up to its last sound
            // field: where that lies past the middle of the layout, or no free text field
            // can end the first, no two add up to it.
            unpaired.append(form->formCode);
            continue;
        }
        QMap<QString, QString> first = sound;
        first.insert(f.tin, "400-12-3401");
        first.insert(fields[firstEnd], "SLOTS");
        QMap<QString, QString> second = sound;
        second.insert(f.tin, "400-12-3402");
        second.insert(f.firstName, "BOB");
        if (secondEnd != extent)
            second.insert(fields[secondEnd], freeValue(secondEnd));
        const QString text = spreadsheetText(fields, {first, second}, ",", true, true);
        ASSERT_EQ(text.count(QLatin1Char(',')) + 2, fields.size() + 1) << text.toStdString();
        exec("DELETE FROM TempPayeeErr");
        TextImportOptions options{",", "\"", false};
        SetTextImportLayout(options, *form);
        ImportRun run = runOf(*form, 1);
        const ImportOutcome outcome = RunTextImport(db, run, *form, ReadTextImportFileRecords(text, options), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        QStringList notes;
        for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr ORDER BY rowid"))
            notes.append(row[0].toString());
        EXPECT_EQ(notes, QStringList()) << fields[firstEnd].toStdString() << " " << fields[secondEnd].toStdString();
        EXPECT_EQ(run.original, 2);
        EXPECT_EQ(run.errors, 0);
        EXPECT_EQ(run.total, 2);
        QStringList stored;
        for (const QVariantList& row : rows("SELECT SSN, FNAME FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"))
            stored.append(row[0].toString() + QLatin1Char(' ') + row[1].toString());
        EXPECT_EQ(stored, (QStringList{"400-12-3401 ANN", "400-12-3402 BOB"}));
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
    }
    // The forms where no two sound records add up so: their sound records reach past the
    // middle of the layout, or no free text field can end the first.
    EXPECT_EQ(unpaired, (QStringList{"1099C", "1099CAP", "1099LTC", "1099B", "1099R", "1099A", "1098T", "1098", "1099S",
                                     "1095C", "3921", "3922"}));
}

// A file saved with its line of column names, read with the first row not taken for
// names: the names' line is named by its line like any other line refused, its error row
// showing what stands in its TIN column, and the records after it are imported.
TEST_F(TextImportTest, ALineOfColumnNamesIsNamedWithWhatItsTinColumnHolds)
{
    const struct {
        const ImportForm* form;
        const char* notes;
    } cases[] = {
        {&Import1099MISCForm(), "Line 1: 'MIDNAME' does not fit MIDNAME (1 character)"},
        {&ImportW2CForm(), "Line 1: 'CORR_SSN' does not fit CORR_SSN (a TIN)"},
    };
    for (const auto& c : cases) {
        const ImportForm* form = c.form;
        SCOPED_TRACE(form->formCode.toStdString());
        exec("DELETE FROM TempPayeeErr");
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        const QStringList fields = textFileColumns(*form);
        QMap<QString, QString> names;
        for (const QString& field : fields)
            names.insert(field, field);
        const QMap<QString, QString> record{{f.tin, "400-12-3456"}, {f.firstName, "ANN"}, {f.lastName, "LEE"}};
        TextImportOptions options{",", "\"", false};
        SetTextImportLayout(options, *form);
        ImportRun run = runOf(*form, 1);
        const ImportOutcome outcome = RunTextImport(
            db, run, *form, ReadTextImportFileRecords(spreadsheetText(fields, {names, record}, ",", true, true), options), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        QStringList listed;
        for (const QVariantList& row : rows("SELECT NOTES, SSN, FirstName, LastName FROM TempPayeeErr ORDER BY rowid"))
            listed.append(row[0].toString() + QLatin1Char('|') + row[1].toString() + QLatin1Char('|') + row[2].toString()
                          + QLatin1Char('|') + row[3].toString());
        EXPECT_EQ(listed, QStringList{QString::fromLatin1(c.notes) + "|" + f.tin + "|" + f.firstName + "|" + f.lastName});
        EXPECT_EQ(run.original, 2);
        EXPECT_EQ(run.errors, 1);
        EXPECT_EQ(run.total, 1);
    }
}

// On every form, its records saved as the user's tools save them, each line read by its
// own values. Sound records, a few of them filling a later box than the others (a late
// amount): saved in chunks of 16 rows, each chunk without the delimiters of the columns
// empty in all its rows, with and without the names' row; typed by hand, each line cut
// at its last value; exported with every other line padded to the layout. Every record is
// stored as written. Records holding ", " in a text value, most of a file's lines or a few
// of them, in nine shapes (every field written or the trailing ones left out, with and
// without a delimiter after each line's last value, quoted where needed or not, and in
// chunks): read without a qualifier, each is named for the delimiter inside the value (or,
// quoted, for its quote) and nothing of it is stored; read with the quote, a quoted one is
// stored whole. Every sound record is stored as it was written.
namespace {

// A form's text layout as the tests of its records read it back: its fields, their fits,
// where the append stores each field and which fields no check of the form's own reads.
struct TextLayoutOf {
    TextLayoutOf(DBObj& db, const ImportForm& form, const QStringList& columns)
        : form(form), recipient(form.errorListFields ? *form.errorListFields : form.staged), fields(columns),
          widths(heldWidths(form, columns)),
          fits(db, form, fields, widths, ImportFitRoute::TextFile),
          tinColumn(form.ownSave ? form.staged.tin : form.recipient.tin)
    {
    }
    static QList<int> heldWidths(const ImportForm& form, const QStringList& fields)
    {
        QList<int> widths;
        for (const QString& field : fields)
            widths.append(ImportHeldWidth(form, field));
        return widths;
    }
    // The column of the form's return table the append stores `field` in (the field itself
    // on a form that saves its own rows); empty where none does.
    QString returnColumn(const QString& field) const
    {
        if (form.ownSave)
            return field;
        for (const ReturnColumn& column : form.returnColumns) {
            if (column.field == field)
                return column.column;
        }
        return QString();
    }
    // Whether field `k` is read back where the form's append names its return column.
    bool read(qsizetype k) const { return k >= 0 && !form.ownSave && !returnColumn(fields[k]).isEmpty(); }
    // A field no check of the form's own reads.
    bool free(qsizetype k) const
    {
        const QString& field = fields[k];
        return !form.ownCheckFields.contains(field) && !form.rowCheckFields.contains(field) && !form.upperFields.contains(field)
               && !(form.formCode == QLatin1String("1095C") && field.startsWith(QLatin1String("PART3_")));
    }

    const ImportForm& form;
    // Where a record gives its recipient's fields.
    const StagedRecipientFields& recipient;
    QStringList fields;
    QList<int> widths;
    ImportFieldFits fits;
    QString tinColumn;
};

// The values a line cut at its last value writes of `cells`, before a delimiter inside a
// value splits any: its fields up to the last of `fields` that holds text.
qsizetype valuesUpToTheLast(const QStringList& fields, const QMap<QString, QString>& cells)
{
    qsizetype written = 0;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        if (!it.value().isEmpty())
            written = std::max(written, fields.indexOf(it.key()) + 1);
    }
    return written;
}

// The lines of a text file taken as written though a delimiter inside a value moved their
// values on (they write exactly the layout's count): what the fit and the checks make of
// them is theirs to say. Their error rows are those that name their lines, and those of
// their TINs where the delimiter left the TIN in its place.
class LinesTakenAsWritten {
public:
    // Line `line`, whose record holds `tin` and gives `tinAsRead` where the TIN stands.
    void add(qint64 line, const QString& tinAsRead, const QString& tin)
    {
        m_lines.insert(QStringLiteral("Line %1").arg(line));
        if (tinAsRead.trimmed() == tin)
            m_tins.insert(tin);
    }
    bool holdsTin(const QString& tin) const { return m_tins.contains(tin); }
    // Of the error rows (each its TIN and its note): the notes of the other lines, and the
    // count of the rows of these.
    std::pair<QStringList, qsizetype> split(const QList<QVariantList>& errorRows) const
    {
        std::pair<QStringList, qsizetype> parts{{}, 0};
        for (const QVariantList& row : errorRows) {
            const QString note = row[1].toString();
            const QString named = note.section(QRegularExpression(QStringLiteral("[ :]")), 0, 1);
            if (m_lines.contains(named) || (!note.startsWith(QLatin1String("Line ")) && m_tins.contains(row[0].toString())))
                ++parts.second;
            else
                parts.first.append(note);
        }
        return parts;
    }

private:
    QSet<QString> m_lines;
    QSet<QString> m_tins;
};

} // namespace

TEST_F(TextImportTest, EveryFormStoresEachRecordAsItsToolsSaveItAndNamesEachOneADelimiterInAValueShifts)
{
    using S = SavedRows;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const QList<int>& widths = layout.widths;
        const ImportFieldFits& fits = layout.fits;
        const auto returnColumn = [&](const QString& field) { return layout.returnColumn(field); };
        const QString& tinColumn = layout.tinColumn;
        const auto free = [&](qsizetype k) { return layout.free(k); };
        // The form's first and last free amounts, each stored where the return keeps it
        // (read back where the form's append names the column): a record read one field
        // off moves them. Every record fills the first; a few fill the last, a later box.
        QList<qsizetype> amounts;
        for (qsizetype k = 0; k < fields.size(); ++k) {
            if (fits.kind(k) == ImportFieldKind::Amount && free(k) && !form->wholeNumberFields.contains(fields[k]))
                amounts.append(k);
        }
        const qsizetype early = amounts.value(0, -1);
        const qsizetype late = amounts.size() > 1 ? amounts.last() : -1;
        const auto read = [&](qsizetype k) { return layout.read(k); };
        const auto sound = [&](int i, bool fillsLate) {
            QMap<QString, QString> record = soundCells(*form, QStringLiteral("400-12-%1").arg(1000 + i), QStringLiteral("LAST%1").arg(i));
            if (early >= 0)
                record.insert(fields[early], QStringLiteral("%1.25").arg(i));
            if (fillsLate && late >= 0)
                record.insert(fields[late], QStringLiteral("%1.50").arg(i));
            return record;
        };
        qsizetype extent = 0;
        const QMap<QString, QString> first = sound(0, false);
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            extent = std::max(extent, fields.indexOf(it.key()));
        // The free text fields before the last value a record holds where ", " fits.
        QStringList shiftable;
        for (qsizetype k = 0; k < extent; ++k) {
            if (fits.kind(k) == ImportFieldKind::Text && free(k) && (widths[k] <= 0 || widths[k] >= 6))
                shiftable.append(fields[k]);
        }
        ASSERT_GE(shiftable.size(), 3);

        // A file's records: each sound (filling the late box or not) or holding "AB, CD" in
        // one of the shiftable fields.
        struct Record {
            QMap<QString, QString> values;
            QString shifted = {};   // the field that holds ", "
        };
        const auto records = [&](int count, const std::function<bool(int)>& shifts, const std::function<bool(int)>& fillsLate) {
            QList<Record> made;
            for (int i = 0; i < count; ++i) {
                Record record{sound(i, fillsLate(i))};
                if (shifts(i)) {
                    record.shifted = shiftable[i % shiftable.size()];
                    record.values.insert(record.shifted, QStringLiteral("AB, CD"));
                }
                made.append(record);
            }
            return made;
        };
        // Saved in chunks of 16, the first chunk holds no late amount: its lines stop where the
        // others' go on.
        const QList<Record> allSound = records(40, [](int) { return false; }, [](int i) { return i == 20 || i == 37; });
        const QList<Record> mostShifted = records(40, [](int i) { return i % 3 != 2; }, [](int i) { return i == 26; });
        const QList<Record> fewShifted = records(40, [](int i) { return i % 7 == 3; }, [](int i) { return i % 5 == 1; });

        const struct {
            const char* what;
            const QList<Record>& records;
            S shape;
            bool names;              // the names' row first
            bool quoting;            // a value holding the delimiter or a quote in quotes
            bool finalDelimiter;     // a delimiter after each line's last value
            const char* qualifier;
            // Trailing fields left out and a final delimiter after each line: where the early
            // amount is the layout's last field but one, the sound lines write exactly the
            // layout's count, so the file writes no trailing delimiters of its own; where the
            // late amount is its last field, the one line that fills it writes one value past
            // the layout with its final delimiter, and is named by its count.
            bool lateOnePast = false;
        } files[] = {
            {"in chunks of 16", allSound, S::ChunksOf16, false, true, false, "\""},
            {"in chunks of 16, with the names' row", allSound, S::ChunksOf16, true, true, false, "\""},
            {"typed by hand, each line cut at its last value", allSound, S::CutToLastValue, false, false, false, "{none}"},
            {"every other line padded to the layout", allSound, S::PaddedTo, false, false, false, "{none}"},
            {"most shifted, every field written", mostShifted, S::UsedRange, false, false, false, "{none}"},
            {"most shifted, every field written, a final delimiter", mostShifted, S::UsedRange, false, false, true, "{none}"},
            {"most shifted, every field written, quoted", mostShifted, S::UsedRange, false, true, false, "{none}"},
            {"most shifted, every field written, quoted, a final delimiter", mostShifted, S::UsedRange, false, true, true, "{none}"},
            {"most shifted, trailing fields left out", mostShifted, S::CutToLastValue, false, false, false, "{none}"},
            {"most shifted, trailing fields left out, a final delimiter", mostShifted, S::CutToLastValue, false, false, true, "{none}",
             true},
            {"most shifted, trailing fields left out, quoted", mostShifted, S::CutToLastValue, false, true, false, "{none}"},
            {"most shifted, trailing fields left out, quoted, a final delimiter", mostShifted, S::CutToLastValue, false, true, true,
             "{none}", true},
            {"most shifted, in chunks of 16", mostShifted, S::ChunksOf16, false, false, false, "{none}"},
            {"a few shifted, trailing fields left out", fewShifted, S::CutToLastValue, false, false, false, "{none}"},
            {"most shifted, quoted, read with the quote", mostShifted, S::UsedRange, true, true, false, "\""},
            {"most shifted, trailing fields left out, quoted, read with the quote", mostShifted, S::CutToLastValue, false, true,
             true, "\"", true},
        };
        for (const auto& file : files) {
            SCOPED_TRACE(file.what);
            exec("DELETE FROM TempPayeeErr");
            exec("DELETE FROM PERSON WHERE COMPANYID = 1");
            exec(QStringLiteral("DELETE FROM ") + form->returnTable());
            QList<QMap<QString, QString>> values;
            for (const Record& record : file.records)
                values.append(record.values);
            QList<QStringList> lines = recordRows(fields, values);
            if (file.names)
                lines.prepend(fields);
            QString text;
            if (file.shape == S::PaddedTo) {
                for (qsizetype r = 0; r < lines.size(); ++r)
                    text += savedText({lines[r]}, r % 2 ? S::PaddedTo : S::CutToLastValue, ",", file.quoting, fields.size());
            } else {
                text = savedText(lines, file.shape, ",", file.quoting);
            }
            if (file.finalDelimiter)
                text.replace(QStringLiteral("\r\n"), QStringLiteral(",\r\n"));
            TextImportOptions options{",", QString::fromLatin1(file.qualifier), file.names};
            SetTextImportLayout(options, *form);
            ImportRun run = runOf(*form, 1);
            const TextImportRecords parsed = ReadTextImportFileRecords(text, options);
            const ImportOutcome outcome = RunTextImport(db, run, *form, parsed, prefixes);
            ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();

            const bool qualifies = QLatin1String(file.qualifier) == QLatin1String("\"");
            const bool splits = !(file.quoting && qualifies);
            QSet<qsizetype> moved;
            for (qsizetype i = 0; i < file.records.size(); ++i) {
                if (!file.records[i].shifted.isEmpty() && splits)
                    moved.insert(i);
            }
            // Every file holds lines without the sign, which say how it was written: a line
            // "AB, CD" moved on writes one value more than the sound lines of its file (its
            // chunk), or the file was typed by hand, each line stopping at its last value. Either
            // way the line is named, the one the comma brings to exactly the layout's count
            // included.
            QStringList expectedNotes;
            QStringList expectedStored;
            for (qsizetype i = 0; i < file.records.size(); ++i) {
                const Record& record = file.records[i];
                const int line = int(i) + (file.names ? 2 : 1);
                if (moved.contains(i)) {
                    expectedNotes.append(ImportTakenOutRowMessage(
                        QStringLiteral("Line"), line,
                        file.quoting ? QStringLiteral("holds a quote in ") + record.shifted
                                     : QStringLiteral("may hold a delimiter in 'AB, CD'")));
                    continue;
                }
                // A sound line that writes more than the layout's count past the file's own
                // trailing delimiters is named by its count.
                if (file.lateOnePast && early == fields.size() - 2 && late == fields.size() - 1
                    && !record.values.value(fields[late]).isEmpty()) {
                    expectedNotes.append(ImportTakenOutRowMessage(
                        QStringLiteral("Line"), line,
                        QStringLiteral("holds %1 values for %2 fields").arg(fields.size() + 1).arg(fields.size())));
                    continue;
                }
                expectedStored.append(QStringList{record.values.value(f.tin), record.values.value(f.lastName),
                                                  read(early) ? record.values.value(fields[early]) : QString(),
                                                  read(late) ? record.values.value(fields[late]) : QString()}
                                          .join(QLatin1Char('|')));
            }
            EXPECT_EQ(notes(), expectedNotes);
            const auto storedAmount = [&](qsizetype k, const QVariant& tin) {
                return !read(k) ? QString()
                                : scalar(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND %3 = ?")
                                             .arg(returnColumn(fields[k]), form->returnTable(), tinColumn),
                                         {tin})
                                      .toString();
            };
            QStringList stored;
            for (const QVariantList& row : rows("SELECT SSN, LNAME FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN")) {
                stored.append(QStringList{row[0].toString(), row[1].toString(), storedAmount(early, row[0]), storedAmount(late, row[0])}
                                  .join(QLatin1Char('|')));
            }
            std::sort(expectedStored.begin(), expectedStored.end());
            EXPECT_EQ(stored, expectedStored);
            EXPECT_EQ(run.errors, expectedNotes.size());
            EXPECT_EQ(run.original, file.records.size());
        }
    }
}

// What a person's tools make of a text file's amounts and trailing delimiters, on every
// form. An amount typed with its thousands comma and no quotes ("1,234.56"; a share count
// "1,050"; plain "1,234", "5,100", as two whole amounts side by side would be written) splits
// where the comma stands and moves every value after it one field on: its line is named by
// that value, the file's own final delimiter or not, the line the split brings to exactly
// the layout's count included: the file's sound lines say it was typed by hand, or write one
// value fewer; quoted, it is the amount, stored. A line that writes every field and
// one value more, though empty ("AB,CD" in a name), is named unless the file's lines end
// with a delimiter of their own; a sound file whose lines each end with one, however the
// program saved them, is stored whole, its last line typed without one included. A value
// typed after ", " on a short line typed without blanks after its other delimiters names
// its line, whatever it reads as in its own field.
TEST_F(TextImportTest, EveryFormNamesAnAmountItsThousandsCommaSplitAndALineOneValueLongerThanItsFile)
{
    using S = SavedRows;
    insertRow("SSA_Country", {{"CountryCode", "CA"}, {"CountryName", "CANADA"}});
    qsizetype amountsSplit = 0;
    qsizetype countries = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const auto sound = [&](int i) {
            return soundCells(*form, QStringLiteral("400-12-%1").arg(1000 + i), QStringLiteral("LAST%1").arg(i));
        };
        QList<qsizetype> amounts;
        for (qsizetype k = 0; k < n; ++k) {
            if (layout.fits.kind(k) == ImportFieldKind::Amount || layout.fits.kind(k) == ImportFieldKind::WholeNumber)
                amounts.append(k);
        }
        const auto typed = [&](qsizetype k) {
            return layout.fits.kind(k) == ImportFieldKind::WholeNumber ? QStringLiteral("1,050") : QStringLiteral("1,234.56");
        };
        // Written as two whole amounts side by side would be: a file that means two quotes them.
        const auto typedPlain = [&](qsizetype k) {
            return layout.fits.kind(k) == ImportFieldKind::WholeNumber ? QStringLiteral("5,100") : QStringLiteral("1,234");
        };
        // A free text field where "AB,CD" fits, before the last value a record holds.
        qsizetype text = -1;
        for (qsizetype k = 0; k < fields.indexOf(f.zip) && text < 0; ++k) {
            if (layout.fits.kind(k) == ImportFieldKind::Text && layout.free(k) && (layout.widths[k] <= 0 || layout.widths[k] >= 5)
                && fields[k] != f.firstName && fields[k] != f.lastName && fields[k] != f.tin)
                text = k;
        }
        ASSERT_GE(text, 0);

        struct Line {
            QMap<QString, QString> cells;
            QString note = {};     // why the line is named; empty: stored
            QString table = {};    // a table, its column and its key column, read back for
            QString column = {};   // the line's TIN, and what the column holds
            QString key = {};
            QString holds = {};
        };
        const auto named = [](const QString& written) -> QString {
            return QStringLiteral("may hold a delimiter in '") + written + QLatin1Char('\'');
        };
        const QString oneMore = QStringLiteral("holds %1 values for %2 fields").arg(n + 1).arg(n);
        // The first line sound, then one line for each amount, its value typed with a comma.
        const auto splitAndQuoted = [&](const auto& typedAs, const QString& holds) {
            std::pair<QList<Line>, QList<Line>> lines{{{sound(0)}}, {{sound(0)}}};
            auto& [split, quoted] = lines;
            for (qsizetype k : std::as_const(amounts)) {
                Line line{sound(int(split.size()))};
                line.cells.insert(fields[k], typedAs(k));
                split.append({line.cells, named(typedAs(k))});
                if (!layout.free(k))
                    continue;
                if (layout.fits.kind(k) == ImportFieldKind::Amount && layout.read(k))
                    line = {line.cells, QString(), form->returnTable(), layout.returnColumn(fields[k]), layout.tinColumn, holds};
                quoted.append(line);
            }
            return lines;
        };
        const auto [split, quoted] = splitAndQuoted(typed, QStringLiteral("1234.56"));
        const auto [plainSplit, plainQuoted] = splitAndQuoted(typedPlain, QStringLiteral("1234.00"));
        amountsSplit += amounts.size();
        QList<Line> oneValueMore{{sound(0)}, {sound(1)}, {sound(2)}};
        oneValueMore[1].cells.insert(fields[text], QStringLiteral("AB,CD"));
        oneValueMore[1].note = oneMore;
        QList<Line> allSound;
        for (int i = 0; i < 20; ++i)
            allSound.append({sound(i)});
        // A late amount on a few lines: the chunks of 16 and the used range differ in width.
        if (!amounts.isEmpty()) {
            for (int i : {3, 17})
                allSound[i].cells.insert(fields[amounts.last()], QStringLiteral("5.00"));
        }
        // On a line short of the layout, typed without blanks after its other delimiters, a
        // value typed after ", " is the sign of a delimiter inside the value before it,
        // whatever it reads as in its own field: a state code, a known country, an unknown one.
        QList<Line> typedAfterABlank;
        if (fields.indexOf(f.state) == fields.indexOf(f.city) + 1) {
            Line line{sound(0), named(QStringLiteral("DENVER, CO"))};
            line.cells.insert(f.state, QStringLiteral(" CO"));
            typedAfterABlank.append(line);
        }
        const qsizetype country = fields.indexOf(form->staged.countryCode);
        if (country > 0 && fields[country - 1] == form->staged.postalCode) {
            for (const char* code : {" CA", " XQ"}) {
                Line line{sound(int(typedAfterABlank.size()))};
                line.cells.remove(f.state);
                line.cells.remove(f.zip);
                line.cells.insert(form->staged.city, QStringLiteral("TORONTO"));
                line.cells.insert(form->staged.province, QStringLiteral("ON"));
                line.cells.insert(form->staged.postalCode, QStringLiteral("M5V 2T6"));
                line.cells.insert(form->staged.countryCode, QString::fromLatin1(code));
                line.note = named(QStringLiteral("M5V 2T6,") + QString::fromLatin1(code));
                typedAfterABlank.append(line);
            }
            ++countries;
        }

        const struct {
            const char* what;
            const QList<Line>& lines;
            S shape;
            bool quoting;
            bool finalDelimiter;
            bool lastWithout;   // the last line cut at its last value, without its final delimiter
        } files[] = {
            {"amounts split, lines cut at their last value", split, S::CutToLastValue, false, false, false},
            {"amounts split, every field written", split, S::PaddedTo, false, false, false},
            {"amounts split, every field written, a final delimiter", split, S::PaddedTo, false, true, false},
            {"amounts split, in chunks of 16", split, S::ChunksOf16, false, false, false},
            {"amounts quoted, lines cut at their last value", quoted, S::CutToLastValue, true, false, false},
            {"amounts quoted, every field written, a final delimiter", quoted, S::PaddedTo, true, true, false},
            {"plain amounts split, lines cut at their last value", plainSplit, S::CutToLastValue, false, false, false},
            {"plain amounts split, every field written", plainSplit, S::PaddedTo, false, false, false},
            {"plain amounts quoted, lines cut at their last value", plainQuoted, S::CutToLastValue, true, false, false},
            {"a value more on a line that writes every field", oneValueMore, S::PaddedTo, false, false, false},
            {"a value more on a line that writes every field, a final delimiter", oneValueMore, S::PaddedTo, false, true,
             false},
            {"a final delimiter, the used range", allSound, S::UsedRange, false, true, false},
            {"a final delimiter, in chunks of 16", allSound, S::ChunksOf16, false, true, false},
            {"a final delimiter, lines cut at their last value", allSound, S::CutToLastValue, false, true, false},
            {"a final delimiter, every field written", allSound, S::PaddedTo, false, true, false},
            {"a final delimiter but on the last line, every field written", allSound, S::PaddedTo, false, true, true},
            {"a final delimiter but on the last line, in chunks of 16", allSound, S::ChunksOf16, false, true, true},
            {"values typed after a blank", typedAfterABlank, S::CutToLastValue, false, false, false},
        };
        for (const auto& file : files) {
            SCOPED_TRACE(file.what);
            if (file.lines.isEmpty())
                continue;
            exec("DELETE FROM TempPayeeErr");
            exec("DELETE FROM PERSON WHERE COMPANYID = 1");
            exec(QStringLiteral("DELETE FROM ") + form->returnTable());
            QList<QMap<QString, QString>> cells;
            for (const Line& line : file.lines)
                cells.append(line.cells);
            QList<QStringList> written = recordRows(fields, cells);
            const QStringList last = file.lastWithout ? written.takeLast() : QStringList();
            QString text = savedText(written, file.shape, ",", file.quoting, n);
            if (file.finalDelimiter)
                text.replace(QStringLiteral("\r\n"), QStringLiteral(",\r\n"));
            if (file.lastWithout)
                text += savedText({last}, S::CutToLastValue, ",", file.quoting);
            TextImportOptions options{",", file.quoting ? QStringLiteral("\"") : QStringLiteral("{none}"), false};
            SetTextImportLayout(options, *form);
            ImportRun run = runOf(*form, 1);
            const TextImportRecords parsed = ReadTextImportFileRecords(text, options);
            const ImportOutcome outcome = RunTextImport(db, run, *form, parsed, prefixes);
            ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();

            // Where a line without the sign says how the file was written, a line the split
            // moved on is named whatever its count: it writes one value more than the sound
            // lines, or the file was typed by hand. Only where every line shows the sign is
            // each judged alone, one that writes exactly the layout's count once its amount is
            // split (the amount in the layout's last field but one, the last empty) taken as
            // written.
            QSet<qsizetype> signs;
            for (qsizetype i = 0; i < file.lines.size(); ++i) {
                if (file.lines[i].note.startsWith(QLatin1String("may hold a delimiter")))
                    signs.insert(i);
            }
            const bool judgedAlone = signs.size() == file.lines.size();
            LinesTakenAsWritten asWritten;
            QStringList expectedNotes;
            QStringList expectedStored;
            for (qsizetype i = 0; i < file.lines.size(); ++i) {
                const Line& line = file.lines[i];
                // Those lines (values typed after a blank, cut at their last value) write their
                // own fields: the blank moved nothing on.
                if (judgedAlone && valuesUpToTheLast(fields, line.cells) == n) {
                    asWritten.add(i + 1, parsed.records[i].value(fields.indexOf(f.tin)), line.cells.value(f.tin));
                    EXPECT_FALSE(rows("SELECT NOTES FROM TempPayeeErr WHERE NOTES = ?",
                                      {ImportTakenOutRowMessage(QStringLiteral("Line"), i + 1, line.note)})
                                     .size())
                        << i + 1;
                    continue;
                }
                if (!line.note.isEmpty()) {
                    expectedNotes.append(ImportTakenOutRowMessage(QStringLiteral("Line"), i + 1, line.note));
                    continue;
                }
                expectedStored.append(line.cells.value(f.tin));
                if (line.table.isEmpty())
                    continue;
                const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(line.column, line.table, line.key);
                EXPECT_EQ(scalar(sql, {line.cells.value(f.tin)}).toString(), line.holds) << line.column.toStdString();
            }
            const auto [notes, asWrittenListed] =
                asWritten.split(rows("SELECT SSN, NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"));
            EXPECT_EQ(notes, expectedNotes);
            EXPECT_EQ(run.errors, expectedNotes.size() + asWrittenListed);
            QStringList stored;
            for (const QVariantList& row : rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN")) {
                if (!asWritten.holdsTin(row[0].toString()))
                    stored.append(row[0].toString());
            }
            std::sort(expectedStored.begin(), expectedStored.end());
            EXPECT_EQ(stored, expectedStored);
        }
    }
    EXPECT_GT(amountsSplit, 200);
    EXPECT_GT(countries, 10);
}

// A box 6 line of a 3921 is a free text: "AB, CD" written in quotes by a spreadsheet is
// stored whole, with the one trailing blank the return screen's save gives every box 6
// line, and the values after it stay in their boxes (the count of shares before it in its
// stored form).
TEST_F(TextImportTest, A3921BoxSixLineQuotedWithItsCommaIsStoredWhole)
{
    const ImportForm& form = Import3921Form();
    QMap<QString, QString> cells = soundCells(form, QStringLiteral("400-12-1000"), QStringLiteral("LEE"));
    cells.insert("BOX5", "1,050");
    cells.insert("BOX6_1", "AB, CD");
    cells.insert("BOX6_2", "1 ELM ST, DENVER, CO");
    cells.insert("BOX6_3", "12-3456789");
    for (const bool trailingLeftOut : {true, false}) {
        SCOPED_TRACE(trailingLeftOut ? "trailing fields left out" : "every field written");
        exec("DELETE FROM [3921]");
        const QString text = spreadsheetText(textFileColumns(form), {cells}, ",", true, trailingLeftOut);
        TextImportOptions options{",", QStringLiteral("\""), false};
        SetTextImportLayout(options, form);
        ImportRun run = runOf(form, 1);
        const ImportOutcome outcome = RunTextImport(db, run, form, ReadTextImportFileRecords(text, options), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        EXPECT_EQ(run.errors, 0);
        EXPECT_EQ(rows("SELECT BOX5, BOX6_1, BOX6_2, BOX6_3, BOX6_4 FROM [3921] WHERE COMPFEDID = 1"),
                  (QList<QVariantList>{{"1050", "AB, CD ", "1 ELM ST, DENVER, CO ", "12-3456789 ", " "}}));
    }
}

// Lines a program writes around its records: a footer after two sound records whose last
// value is text is named alone, never taken for the rest of the record before it; a
// value the program wrote in quotes, read with the qualifier at "{none}", names its line
// for the quote and stores nothing of it (the 1099-OID's account number "AB, CD" would
// put box 1's amount in box 2 and tick FATCA).
TEST_F(TextImportTest, AFooterAndAQuotedValueReadAsTextAreNamedAlone)
{
    const struct {
        const ImportForm& form;
        QList<QMap<QString, QString>> records;
        QString after;                 // lines after the records
        const char* qualifier;
        QStringList notes;
        QStringList stored;            // LNAME of the recipients stored
    } cases[] = {
        {Import1099INTForm(),
         {{{"FIRSTNAME", "ANN"}, {"LASTNAME", "DOE"}, {"TIN", "400-12-3456"}, {"BOX1", "10.00"}, {"BOX7", "CANADA"}},
          {{"FIRSTNAME", "BOB"}, {"LASTNAME", "ROE"}, {"TIN", "401-12-3456"}, {"BOX1", "12.00"}, {"BOX7", "CANADA"}}},
         QStringLiteral("END\r\n"),
         "{none}",
         {"Line 3 holds only part of a record and was not imported"},
         {"DOE", "ROE"}},
        {Import1099OIDForm(),
         {{{"FIRSTNAME", "ANN"}, {"LASTNAME", "DOE"}, {"TIN", "400-12-3456"}, {"ZIP", "80202"}, {"ACCOUNT_NO", "AB, CD"},
           {"BOX1", "1000.00"}, {"BOX2", "250.00"}, {"BOX3", "75.25"}}},
         QString(),
         "{none}",
         {"Line 1 holds a quote in ACCOUNT_NO and was not imported"},
         {}},
        {Import1099OIDForm(),
         {{{"FIRSTNAME", "ANN"}, {"LASTNAME", "DOE"}, {"TIN", "400-12-3456"}, {"ZIP", "80202"}, {"ACCOUNT_NO", "AB, CD"},
           {"BOX1", "1000.00"}, {"BOX2", "250.00"}, {"BOX3", "75.25"}}},
         QString(),
         "\"",
         {},
         {"DOE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.formCode.toStdString() + " " + c.qualifier);
        exec("DELETE FROM TempPayeeErr");
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        exec(QStringLiteral("DELETE FROM ") + c.form.returnTable());
        const QString text = spreadsheetText(textFileColumns(c.form), c.records, ",", true, true) + c.after;
        TextImportOptions options{",", QString::fromLatin1(c.qualifier), false};
        SetTextImportLayout(options, c.form);
        ImportRun run = runOf(c.form, 1);
        const ImportOutcome outcome = RunTextImport(db, run, c.form, ReadTextImportFileRecords(text, options), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        QStringList notes;
        for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"))
            notes.append(row[0].toString());
        EXPECT_EQ(notes, c.notes);
        QStringList stored;
        for (const QVariantList& row : rows("SELECT LNAME FROM PERSON WHERE COMPANYID = 1 ORDER BY LNAME"))
            stored.append(row[0].toString());
        EXPECT_EQ(stored, c.stored);
    }
    // Read with the quote, the account number is stored whole and box 1 in its place.
    EXPECT_EQ(rows("SELECT ACCT_NO, ORIGINAL_ISSUE, OTHER_INTEREST, FATCA FROM [1099OID] WHERE COMPFEDID = 1"),
              (QList<QVariantList>{{"AB, CD", "1000.00", "250.00", ""}}));
}

// A known country typed after ", " ("OTTAWA,,,ON,K1A 0B1, CA") on every form whose text
// layout has a country code, in a data file whose country table the program has filled as
// it does on every activation, beside a sound line, saved as a spreadsheet saves its lines.
// Where the two lines write one count (padded to the layout, or one chunk) the file is a
// spreadsheet's save and the line is taken as written: the code is stored, and no line is
// named. Typed by hand, each line cut at its last value, whose other delimiters have no
// blank after them, the blank is the sign of a delimiter inside the postal code, whatever
// the code reads as: the line is named.
TEST_F(TextImportTest, AKnownCountryAfterABlankIsStoredWhereTheLinesWriteOneCountAndNamedInAFileTypedByHand)
{
    ASSERT_TRUE(FillSSACountry(db));
    qsizetype tried = 0;
    qsizetype shortOnes = 0;
    for (const ImportForm* form : ImportForms()) {
        const QStringList fields = textFileColumns(*form);
        if (!fields.contains(QStringLiteral("COUNTRYCODE")))
            continue;
        SCOPED_TRACE(form->formCode.toStdString());
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        QMap<QString, QString> cells = soundCells(*form, QStringLiteral("400-12-2001"), QStringLiteral("LEE"));
        cells.remove(f.state);
        cells.remove(f.zip);
        cells.insert(QStringLiteral("CITY"), QStringLiteral("OTTAWA"));
        cells.insert(QStringLiteral("PROVINCE"), QStringLiteral("ON"));
        cells.insert(QStringLiteral("POSTALCODE"), QStringLiteral("K1A 0B1"));
        cells.insert(QStringLiteral("COUNTRYCODE"), QStringLiteral(" CA"));
        const QMap<QString, QString> other = soundCells(*form, QStringLiteral("400-12-2002"), QStringLiteral("ROE"));
        for (const SavedRows shape : {SavedRows::CutToLastValue, SavedRows::PaddedTo, SavedRows::ChunksOf16}) {
            exec("DELETE FROM TempPayeeErr");
            exec("DELETE FROM PERSON WHERE COMPANYID = 1");
            exec(QStringLiteral("DELETE FROM ") + form->returnTable());
            const QString text = savedText(recordRows(fields, {other, cells}), shape, ",", true, fields.size());
            TextImportOptions options{",", QStringLiteral("\""), false};
            SetTextImportLayout(options, *form);
            ImportRun run = runOf(*form, 1);
            const TextImportRecords parsed = ReadTextImportFileRecords(text, options);
            const ImportOutcome outcome = RunTextImport(db, run, *form, parsed, prefixes);
            ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
            QStringList notes;
            for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"))
                notes.append(row[0].toString());
            // Padded to the layout, or one chunk of both lines: they write one count.
            const bool oneCount = parsed.records[0].size() == parsed.records[1].size();
            if (shape != SavedRows::CutToLastValue) {
                EXPECT_TRUE(oneCount);
            } else {
                shortOnes += !oneCount;
            }
            EXPECT_EQ(notes, oneCount ? QStringList()
                                      : QStringList{ImportTakenOutRowMessage(QStringLiteral("Line"), 2,
                                                                             QStringLiteral("may hold a delimiter in 'K1A 0B1, CA'"))});
            EXPECT_EQ(rows("SELECT COUNTRYCODE FROM PERSON WHERE COMPANYID = 1 AND SSN = ?", {cells.value(f.tin)}),
                      oneCount ? QList<QVariantList>{{"CA"}} : QList<QVariantList>{});
        }
        ++tried;
    }
    EXPECT_GT(tried, 20);
    EXPECT_GT(shortOnes, 10);
}


namespace {

// The longest run of amounts side by side in a form's text layout that its returns store as
// read (at most `most` of them): their places, in order.
// What payer 1's returns of the form hold in two amounts side by side, at the layout's
// fields `a` and `a + 1`: a line "TIN|amount|amount" for each return, in TIN order; and the
// line of a record as the form stores it.
QString twoAmountsSql(const ImportForm& form, const TextLayoutOf& layout, qsizetype a)
{
    return QStringLiteral("SELECT %1 || '|' || %2 || '|' || %3 FROM %4 WHERE COMPFEDID = 1 ORDER BY %1")
        .arg(layout.tinColumn, layout.returnColumn(layout.fields[a]), layout.returnColumn(layout.fields[a + 1]), form.returnTable());
}
QString twoAmountsOf(const TextLayoutOf& layout, const QMap<QString, QString>& record, qsizetype a)
{
    return record.value(layout.recipient.tin) + QLatin1Char('|') + AmountKind().stored(record.value(layout.fields[a]))
           + QLatin1Char('|') + AmountKind().stored(record.value(layout.fields[a + 1]));
}

QList<qsizetype> amountsSideBySide(const TextLayoutOf& layout, qsizetype most)
{
    QList<qsizetype> longest;
    QList<qsizetype> run;
    for (qsizetype k = 0; k < layout.fields.size(); ++k) {
        if (layout.fits.kind(k) == ImportFieldKind::Amount && layout.free(k) && layout.read(k)) {
            run.append(k);
            if (run.size() > longest.size())
                longest = run.mid(0, most);
        } else {
            run.clear();
        }
    }
    return longest;
}

// A value a return may hold in field `k` of its layout whatever the form's checks ask: none
// where the field's kind or a check of the form's own reads it.
QString freeValueOf(const TextLayoutOf& layout, qsizetype k)
{
    if (!layout.free(k))
        return QString();
    switch (layout.fits.kind(k)) {
    case ImportFieldKind::Amount: return QStringLiteral("5.00");
    case ImportFieldKind::Mark: return QStringLiteral("T");
    case ImportFieldKind::Text: return QStringLiteral("X");
    default: return QString();
    }
}

} // namespace

// A desktop spreadsheet's CSV of ordinary amounts in General cells side by side ("500",
// "250", "75.25", "5", "100", "12", "345.67"), on every form with amounts side by side:
// numbers unquoted, a text in quotes only where it holds the delimiter or a quote, read with
// the quote as qualifier. Its lines write one count, that of the layout (a filled template
// saved with its headings, or a return filling the layout's last field: the used range; each
// chunk of 16 with such a return) or one short of it (chunks of 16 of returns alike), or one
// count in each chunk (the second chunk with a return filling the last field, the others
// short): every record is stored, each amount in its box, and no line is named, though
// "500,250", "5,100" and "12,345.67" each read as one amount, since the lines without such a
// pair write the count the others of their chunk write. A chunk whose rows all hold a pair
// but one (the last chunk of eight rows, three amounts side by side) is no chunk, a run of
// one line being none: there its rows with a pair are named. Only where every line holds
// such a pair (four amounts side by side) is each judged alone: there a short line is named
// by its pair.
TEST_F(TextImportTest, EveryFormStoresASpreadsheetsCsvOfGeneralAmountsSideBySide)
{
    using S = SavedRows;
    const QStringList general{"500", "250", "75.25", "5", "100", "12", "345.67"};
    const QStringList readAsOne{"500,250", "5,100", "12,345.67"};
    qsizetype forms = 0;
    qsizetype shortPairsStored = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const QList<qsizetype> sideBySide = amountsSideBySide(layout, 4);
        if (sideBySide.size() < 2)
            continue;
        ++forms;
        const QString lastValue = freeValueOf(layout, n - 1);
        // The returns filling the last field: one in each chunk of 16, or one in the second.
        enum class Last { None, EveryChunk, SecondChunk };
        const auto records = [&](Last fillLast) {
            QList<QMap<QString, QString>> made;
            for (int i = 0; i < 40; ++i) {
                QMap<QString, QString> cells = soundOf(*form, i);
                for (qsizetype j = 0; j < sideBySide.size(); ++j)
                    cells.insert(fields[sideBySide[j]], general[(i + j) % general.size()]);
                if ((fillLast == Last::EveryChunk && i % 16 == 7) || (fillLast == Last::SecondChunk && i == 23))
                    cells.insert(fields[n - 1], lastValue);
                made.append(cells);
            }
            return made;
        };
        const struct {
            const char* what;
            S shape;
            bool headings;
            Last fillLast;
        } files[] = {
            {"a filled template saved with its headings", S::UsedRange, true, Last::None},
            {"the used range, a return filling the last field", S::UsedRange, false, Last::EveryChunk},
            {"chunks of 16, each with a return filling the last field", S::ChunksOf16, false, Last::EveryChunk},
            {"chunks of 16 short of the layout", S::ChunksOf16, false, Last::None},
            {"chunks of 16, the second with a return filling the last field", S::ChunksOf16, false, Last::SecondChunk},
        };
        for (const auto& file : files) {
            SCOPED_TRACE(file.what);
            if (file.fillLast != Last::None && lastValue.isEmpty())
                continue;
            clearPayer(*form);
            const QList<QMap<QString, QString>> cells = records(file.fillLast);
            QList<QStringList> lines = recordRows(fields, cells);
            if (file.headings)
                lines.prepend(fields);
            TextImportRecords parsed;
            const ImportRun run =
                importText(*form, savedText(lines, file.shape, ",", true), {",", QStringLiteral("\""), file.headings}, &parsed);

            // The pair of each line that reads as one amount, if any.
            QStringList pairs;
            for (qsizetype i = 0; i < cells.size(); ++i) {
                QString pair;
                for (qsizetype j = 0; j + 1 < sideBySide.size() && pair.isEmpty(); ++j) {
                    const QString two = cells[i].value(fields[sideBySide[j]]) + QLatin1Char(',') + cells[i].value(fields[sideBySide[j + 1]]);
                    if (readAsOne.contains(two))
                        pair = two;
                }
                pairs.append(pair);
            }
            // Where every line shows a pair, each is judged alone.
            const bool judgedAlone = !pairs.contains(QString());
            // The lines without a pair in each chunk of 16.
            QList<qsizetype> withoutAPair(3);
            for (qsizetype i = 0; i < cells.size(); ++i)
                withoutAPair[i / 16] += pairs[i].isEmpty();
            QStringList expectedNotes;
            QStringList expectedStored;
            for (qsizetype i = 0; i < cells.size(); ++i) {
                const bool full = parsed.records[i].size() >= n;
                if (file.fillLast == Last::EveryChunk || file.headings || (file.fillLast == Last::SecondChunk && i / 16 == 1)) {
                    EXPECT_TRUE(full) << i;
                }
                // Saved in chunks of counts of their own, a chunk with one line without a pair.
                const bool alone = file.fillLast == Last::SecondChunk && withoutAPair[i / 16] == 1;
                const QString named = (judgedAlone && !full) || alone ? pairs[i] : QString();
                shortPairsStored += !full && !pairs[i].isEmpty() && named.isEmpty();
                if (!named.isEmpty()) {
                    expectedNotes.append(ImportTakenOutRowMessage(QStringLiteral("Line"), i + (file.headings ? 2 : 1),
                                                                  QStringLiteral("may hold a delimiter in '%1'").arg(named)));
                    continue;
                }
                QStringList amounts{cells[i].value(layout.recipient.tin)};
                for (const qsizetype k : sideBySide)
                    amounts.append(AmountKind().stored(cells[i].value(fields[k])));
                expectedStored.append(amounts.join(QLatin1Char('|')));
            }
            EXPECT_EQ(notes(), expectedNotes);
            QStringList columns;
            for (const qsizetype k : sideBySide)
                columns.append(layout.returnColumn(fields[k]));
            QStringList stored;
            for (const QVariantList& row : rows(QStringLiteral("SELECT %1, %2 FROM %3 WHERE COMPFEDID = 1 ORDER BY %1")
                                                    .arg(layout.tinColumn, columns.join(QStringLiteral(", ")), form->returnTable()))) {
                QStringList values;
                for (const QVariant& value : row)
                    values.append(value.toString());
                stored.append(values.join(QLatin1Char('|')));
            }
            std::sort(expectedStored.begin(), expectedStored.end());
            EXPECT_EQ(stored, expectedStored);
            EXPECT_EQ(run.errors, expectedNotes.size());
        }
    }
    EXPECT_GT(forms, 15);
    EXPECT_GT(shortPairsStored, 100);
}

// A spreadsheet's CSV in chunks of 16 on every form, its first chunk filling the layout's last
// field on one row, its second chunk of two or four rows holding two amounts side by side as
// their last values, all but one of them a pair the amount kind reads as one ("500,250"): the
// one line without a sign in the second chunk is a run of one line, no chunk, whatever it
// fills and whatever the rows beside it write (a person's file may hold one line typed
// beside slips whose split writes its count). Its rows with a pair are named, every other
// row stored.
TEST_F(TextImportTest, EveryFormNamesThePairsOfAChunkWhoseOnlyLineWithoutASignFillsItsCount)
{
    qsizetype forms = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const QMap<QString, QString> sound = soundOf(*form, 0);
        qsizetype extent = 0;
        for (auto it = sound.cbegin(); it != sound.cend(); ++it)
            extent = std::max(extent, fields.indexOf(it.key()));
        const auto amount = [&](qsizetype k) {
            return layout.fits.kind(k) == ImportFieldKind::Amount && layout.free(k) && layout.read(k);
        };
        qsizetype a = extent + 1;
        while (a + 2 < n && !(amount(a) && amount(a + 1)))
            ++a;
        const QString lastValue = freeValueOf(layout, n - 1);
        if (a + 2 >= n || lastValue.isEmpty())
            continue;
        ++forms;
        for (const qsizetype second : {4, 2}) {
            SCOPED_TRACE(second == 4 ? "a second chunk of four rows" : "a second chunk of two rows");
            QList<QMap<QString, QString>> cells;
            QStringList expectedNotes;
            QStringList expectedStored;
            // The second chunk's line without a sign.
            const int clean = second == 4 ? 18 : 17;
            for (int i = 0; i < 16 + second; ++i) {
                QMap<QString, QString> record = soundOf(*form, i);
                const bool pair = i >= 16 && i != clean;
                record.insert(fields[a], pair ? QStringLiteral("500") : QStringLiteral("75.25"));
                record.insert(fields[a + 1], pair ? QStringLiteral("250") : QStringLiteral("5"));
                if (i == 7)
                    record.insert(fields[n - 1], lastValue);
                cells.append(record);
                if (pair)
                    expectedNotes.append(ImportTakenOutRowMessage(QStringLiteral("Line"), i + 1,
                                                                  QStringLiteral("may hold a delimiter in '500,250'")));
                else
                    expectedStored.append(twoAmountsOf(layout, record, a));
            }
            clearPayer(*form);
            const ImportRun run = importText(*form, savedText(recordRows(fields, cells), SavedRows::ChunksOf16, ",", true),
                                             {",", QStringLiteral("\""), false});
            EXPECT_EQ(notes(), expectedNotes);
            EXPECT_EQ(run.errors, expectedNotes.size());
            std::sort(expectedStored.begin(), expectedStored.end());
            EXPECT_EQ(column(twoAmountsSql(*form, layout, a)), expectedStored);
        }
    }
    EXPECT_GT(forms, 15);
}

// A program's CSV of one count on every form, every field written and nothing quoted: a
// street typed with a comma ("12 ELM ST, APT 4") writes one value more than the file's
// other lines and is named by it; two amounts side by side ("500,250", a pair the amount
// kind reads as one) write the file's count and are stored as two, each in its box.
TEST_F(TextImportTest, EveryFormNamesAStreetItsCommaSplitAndStoresTwoAmountsSideBySideInASaveOfOneCount)
{
    qsizetype forms = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const qsizetype street = fields.indexOf(layout.recipient.address1);
        const auto amount = [&](qsizetype k) {
            return layout.fits.kind(k) == ImportFieldKind::Amount && layout.free(k) && layout.read(k);
        };
        qsizetype a = street + 1;
        while (a + 1 < n && !(amount(a) && amount(a + 1)))
            ++a;
        if (street < 0 || !layout.free(street) || (layout.widths[street] > 0 && layout.widths[street] < 16) || a + 1 >= n)
            continue;
        ++forms;
        QList<QMap<QString, QString>> cells;
        for (int i = 0; i < 6; ++i) {
            QMap<QString, QString> record = soundOf(*form, i);
            record.insert(fields[a], i == 3 ? QStringLiteral("500") : QStringLiteral("75.25"));
            record.insert(fields[a + 1], i == 3 ? QStringLiteral("250") : QStringLiteral("5"));
            if (i == 1)
                record.insert(fields[street], QStringLiteral("12 ELM ST, APT 4"));
            cells.append(record);
        }
        const QStringList expectedNotes{
            ImportTakenOutRowMessage(QStringLiteral("Line"), 2, QStringLiteral("may hold a delimiter in '12 ELM ST, APT 4'"))};
        QStringList expectedStored;
        for (int i : {0, 2, 3, 4, 5})
            expectedStored.append(twoAmountsOf(layout, cells[i], a));
        for (const char* qualifier : {"{none}", "\""}) {
            SCOPED_TRACE(qualifier);
            clearPayer(*form);
            const ImportRun run = importText(*form, savedText(recordRows(fields, cells), SavedRows::UsedRange, ",", false),
                                             {",", QString::fromLatin1(qualifier), false});
            EXPECT_EQ(notes(), expectedNotes);
            EXPECT_EQ(run.errors, expectedNotes.size());
            EXPECT_EQ(column(twoAmountsSql(*form, layout, a)), expectedStored);
        }
    }
    EXPECT_GT(forms, 15);
}

// A file whose layout's last field is empty on every line (an optional last box: the
// 1099-A's third description line, a W-2's second local name), its lines written with every
// field, one of them holding "LOT 5,BLOCK 2" unquoted in the free text field latest before
// the last: the comma moves the values after it one field on, and where the text field
// stands right before the last field, the line is the only one with a value there. Its
// count names it: the file's own trailing delimiters are what most of its lines write past
// the layout, never what the one line the comma moved writes. Every other line is stored.
TEST_F(TextImportTest, EveryFormNamesTheLineAnUnquotedCommaMovedPastAnEmptyLastField)
{
    qsizetype forms = 0;
    qsizetype intoTheLast = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const QMap<QString, QString> sound = soundOf(*form, 0);
        if (!sound.value(fields[n - 1]).isEmpty())
            continue;
        qsizetype k = n - 2;
        while (k >= 0
               && !(layout.fits.kind(k) == ImportFieldKind::Text && layout.free(k) && (layout.widths[k] <= 0 || layout.widths[k] >= 13)
                    && sound.value(fields[k]).isEmpty()))
            --k;
        if (k < 0)
            continue;
        ++forms;
        intoTheLast += k == n - 2;
        QList<QMap<QString, QString>> records;
        for (int i = 0; i < 6; ++i)
            records.append(soundOf(*form, i));
        records[3].insert(fields[k], QStringLiteral("LOT 5,BLOCK 2"));
        const struct {
            const char* what;
            bool headings;
            bool finalDelimiter;
        } files[] = {
            {"typed with every field", false, false},
            {"typed with every field and a final delimiter", false, true},
            {"every field written below its headings", true, false},
        };
        for (const auto& file : files) {
            SCOPED_TRACE(file.what);
            clearPayer(*form);
            QList<QStringList> lines = recordRows(fields, records);
            if (file.headings)
                lines.prepend(fields);
            QString text = savedText(lines, SavedRows::PaddedTo, ",", false, n);
            if (file.finalDelimiter)
                text.replace(QStringLiteral("\r\n"), QStringLiteral(",\r\n"));
            const ImportRun run = importText(*form, text, {",", QStringLiteral("{none}"), file.headings});
            EXPECT_EQ(notes(), QStringList{ImportTakenOutRowMessage(QStringLiteral("Line"), file.headings ? 5 : 4,
                                                                     QStringLiteral("holds %1 values for %2 fields").arg(n + 1).arg(n))});
            QStringList stored;
            for (const QVariantList& row : rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"))
                stored.append(row[0].toString());
            QStringList expected;
            for (int i : {0, 1, 2, 4, 5})
                expected.append(records[i].value(layout.recipient.tin));
            EXPECT_EQ(stored, expected);
            EXPECT_EQ(run.errors, 1);
        }
    }
    EXPECT_GT(forms, 20);
    EXPECT_GE(intoTheLast, 3);
}

// A file typed by hand with every field, an amount on each line written with its thousands
// comma and no quotes, the layout's last field empty: each line holds one value past the
// layout, and no line without the sign shows that the file writes a trailing delimiter. A
// file of one such line, and one of three, on every form: every line is named by the
// amount, nothing is stored one box on.
TEST_F(TextImportTest, EveryFormNamesEachLineOfAFileWhoseEveryLineAnAmountsCommaMovedPastTheLayout)
{
    qsizetype forms = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const QMap<QString, QString> sound = soundOf(*form, 0);
        if (!sound.value(fields[n - 1]).isEmpty())
            continue;
        qsizetype k = 0;
        while (k + 1 < n
               && !(layout.fits.kind(k) == ImportFieldKind::Amount && layout.free(k) && sound.value(fields[k]).isEmpty()))
            ++k;
        if (k + 1 >= n)
            continue;
        ++forms;
        for (const int count : {1, 3}) {
            SCOPED_TRACE(count);
            clearPayer(*form);
            QList<QMap<QString, QString>> records;
            QStringList expected;
            for (int i = 0; i < count; ++i) {
                records.append(soundOf(*form, i));
                records[i].insert(fields[k], QStringLiteral("1,234.56"));
                expected.append(ImportTakenOutRowMessage(QStringLiteral("Line"), i + 1,
                                                         QStringLiteral("may hold a delimiter in '1,234.56'")));
            }
            const ImportRun run = importText(*form, savedText(recordRows(fields, records), SavedRows::PaddedTo, ",", false, n),
                                             {",", QStringLiteral("{none}"), false});
            EXPECT_EQ(notes(), expected) << fields[k].toStdString();
            EXPECT_EQ(run.errors, count);
            EXPECT_TRUE(rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1").isEmpty());
        }
    }
    EXPECT_GT(forms, 15);
}

// Every writing of an amount the amount kind reads, typed with its thousands comma and no
// quotes into each amount of every form, on a line that stops at its last value short of
// the layout: the comma splits it and moves the values after it one field on, and the line
// is named by the amount as it writes it, whatever sign, currency sign, blanks, decimals,
// minus sign or digits of another script it is written with, and a zero-width character
// after it. A line the split brings to exactly the layout's count is taken as written. In a
// Tab-delimited text, and in the UTF-16 "Unicode text" a spreadsheet saves, no comma splits
// anything: the amount is stored as the kind reads it.
TEST_F(TextImportTest, EveryFormNamesAShortLineWithEveryWritingOfAnAmountItsCommaSplit)
{
    const QStringList writings{"1,234.56",
                               "+1,234.56",
                               "$ 1,234.56",
                               QStringLiteral("\u22121,234.56"),
                               QStringLiteral("\u2212$1,234.50"),
                               "-$1,234.50",
                               "1,234.500",
                               "1,234.",
                               QStringLiteral("1,234.56\u200B"),
                               "$1,234",
                               "(1,234.56)",
                               "12,345,678.90",
                               "1,050",
                               "100,100",
                               QStringLiteral("\uFF11,\uFF12\uFF13\uFF14")};
    qsizetype named = 0;
    qsizetype storedWhole = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const QString& tin = layout.recipient.tin;
        // The amounts whose fields on either side a sound return leaves empty; a count of
        // shares takes none of these writings whole (ImportShareCounts_test).
        const QMap<QString, QString> sound = soundOf(*form, 0);
        QList<qsizetype> amounts;
        for (qsizetype k = 0; k < n; ++k) {
            if ((layout.fits.kind(k) == ImportFieldKind::Amount || layout.fits.kind(k) == ImportFieldKind::WholeNumber)
                && !form->shareCountFields.contains(fields[k])
                && (k + 1 == n || sound.value(fields[k + 1]).isEmpty()) && (k == 0 || sound.value(fields[k - 1]).isEmpty()))
                amounts.append(k);
        }
        // One line for each amount and each writing.
        QList<QMap<QString, QString>> records;
        QList<qsizetype> amountOf;
        for (const qsizetype k : std::as_const(amounts)) {
            for (const QString& writing : writings) {
                QMap<QString, QString> cells = soundOf(*form, 0);
                cells.insert(tin, QStringLiteral("400-%1").arg(100001 + records.size()).insert(6, QLatin1Char('-')));
                cells.insert(fields[k], writing);
                records.append(cells);
                amountOf.append(k);
            }
        }
        if (records.isEmpty())
            continue;
        for (const char* qualifier : {"{none}", "\""}) {
            SCOPED_TRACE(qualifier);
            clearPayer(*form);
            TextImportRecords parsed;
            const ImportRun run =
                importText(*form, spreadsheetText(fields, records, ",", false, true), {",", QString::fromLatin1(qualifier), false}, &parsed);
            LinesTakenAsWritten asWritten;
            QStringList expectedNotes;
            for (qsizetype i = 0; i < records.size(); ++i) {
                // Each comma of the writing splits it and adds a value to its line.
                const qsizetype count = valuesUpToTheLast(fields, records[i]) + records[i].value(fields[amountOf[i]]).count(QLatin1Char(','));
                if (count == n)
                    asWritten.add(i + 1, parsed.records[i].value(fields.indexOf(tin)), records[i].value(tin));
                else
                    expectedNotes.append(ImportTakenOutRowMessage(
                        QStringLiteral("Line"), i + 1, QStringLiteral("may hold a delimiter in '%1'").arg(records[i].value(fields[amountOf[i]]))));
            }
            named += expectedNotes.size();
            const auto [others, asWrittenListed] =
                asWritten.split(rows("SELECT SSN, NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"));
            EXPECT_EQ(others, expectedNotes);
            EXPECT_EQ(run.errors, expectedNotes.size() + asWrittenListed);
        }

        // The same records as tab-delimited text, and as "Unicode text": each amount whole,
        // where the form stores the box as read and its checks let the return be.
        const QString tabbed = spreadsheetText(fields, records, "\t", true, true);
        QByteArray unicode("\xFF\xFE");
        for (const QChar c : tabbed) {
            unicode.append(char(c.unicode() & 0xFF));
            unicode.append(char(c.unicode() >> 8));
        }
        for (const QString& text : {tabbed, DecodeTextImportFile(unicode)}) {
            clearPayer(*form);
            importText(*form, text, {"\t", QStringLiteral("\""), false});
            for (const QString& note : notes())
                EXPECT_FALSE(note.startsWith(QLatin1String("Line "))) << note.toStdString();
            for (qsizetype i = 0; i < records.size(); ++i) {
                const qsizetype k = amountOf[i];
                if (layout.fits.kind(k) != ImportFieldKind::Amount || !layout.read(k)
                    || rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1 AND SSN = ?", {records[i].value(tin)}).isEmpty())
                    continue;
                EXPECT_EQ(storedIn(*form, layout.returnColumn(fields[k]), layout.tinColumn, records[i].value(tin)),
                          AmountKind().stored(records[i].value(fields[k])))
                    << fields[k].toStdString();
                ++storedWhole;
            }
        }
    }
    EXPECT_GT(named, 2000);
    EXPECT_GT(storedWhole, 1000);
}

// A text value of one to three digits right before an amount of three digits ("12" in an
// account number, a year or a code before "345.00"), on a short line typed by hand on every
// form whose layout has a text field before an amount: no amount of the layout is split
// there, so the line is stored as it writes it, each value in its own box, the amount before
// the text where the layout has one ("5") included, and no line is named.
TEST_F(TextImportTest, EveryFormStoresATextOfDigitsBeforeAnAmountAsWritten)
{
    qsizetype pairs = 0;
    qsizetype shortLines = 0;
    qsizetype afterAnAmount = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const QString& tin = layout.recipient.tin;
        const QMap<QString, QString> sound = soundOf(*form, 0);
        const auto amount = [&](qsizetype k) {
            return k >= 0 && k < n && layout.fits.kind(k) == ImportFieldKind::Amount && layout.free(k);
        };
        QList<QMap<QString, QString>> records;
        QList<qsizetype> textOf;
        for (qsizetype k = 0; k + 2 < n; ++k) {
            if (layout.fits.kind(k) != ImportFieldKind::Text || !layout.free(k) || !amount(k + 1) || !sound.value(fields[k]).isEmpty()
                || (layout.widths[k] > 0 && layout.widths[k] < 2))
                continue;
            QMap<QString, QString> cells = sound;
            cells.insert(tin, QStringLiteral("400-%1").arg(100001 + records.size()).insert(6, QLatin1Char('-')));
            cells.insert(fields[k], QStringLiteral("12"));
            cells.insert(fields[k + 1], QStringLiteral("345.00"));
            if (amount(k - 1)) {
                cells.insert(fields[k - 1], QStringLiteral("5"));
                ++afterAnAmount;
            }
            records.append(cells);
            textOf.append(k);
        }
        if (records.isEmpty())
            continue;
        pairs += records.size();
        clearPayer(*form);
        TextImportRecords parsed;
        importText(*form, spreadsheetText(fields, records, ",", false, true), {",", QStringLiteral("{none}"), false}, &parsed);
        // No line is named; a form's own check of a code may refuse its return.
        for (const QString& note : notes())
            EXPECT_FALSE(note.startsWith(QLatin1String("Line "))) << note.toStdString();
        for (qsizetype i = 0; i < records.size(); ++i) {
            const qsizetype k = textOf[i];
            if (rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1 AND SSN = ?", {records[i].value(tin)}).isEmpty())
                continue;
            shortLines += parsed.records[i].size() < n;
            for (const qsizetype box : {k - 1, k, k + 1}) {
                if (box < 0 || !layout.read(box) || records[i].value(fields[box]).isEmpty())
                    continue;
                const QString written = records[i].value(fields[box]);
                EXPECT_EQ(storedIn(*form, layout.returnColumn(fields[box]), layout.tinColumn, records[i].value(tin)).trimmed(),
                          box == k ? written : AmountKind().stored(written))
                    << fields[box].toStdString();
            }
        }
    }
    EXPECT_GT(pairs, 20);
    EXPECT_GT(shortLines, 15);
    EXPECT_GT(afterAnAmount, 5);
}

// A value typed after ", " on a hand-typed line whose other delimiters have no blank after
// them is the sign of a delimiter inside the value before it: a postal code "AB, CD" unquoted,
// whose " CD" would land in the country code and read as a known country, names its line on
// every form whose layout has the country code after the postal code. A file typed with ", "
// after every delimiter shows its own style in the blanks: on every form, its records are
// stored, each value in its field, amounts side by side ("500, 250") included; so with "; "
// in a file delimited by semicolons.
TEST_F(TextImportTest, EveryFormNamesAValueTypedAfterABlankAmongDelimitersWithoutOneAndStoresAFileTypedWithBlanks)
{
    ASSERT_TRUE(FillSSACountry(db));
    qsizetype countries = 0;
    qsizetype typed = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const StagedRecipientFields& f = layout.recipient;

        const qsizetype postal = fields.indexOf(form->staged.postalCode);
        if (postal >= 0 && postal + 1 < fields.size() && fields[postal + 1] == form->staged.countryCode) {
            ++countries;
            clearPayer(*form);
            QList<QMap<QString, QString>> records{soundOf(*form, 0), soundOf(*form, 1)};
            records[1].remove(f.state);
            records[1].remove(f.zip);
            records[1].insert(form->staged.city, QStringLiteral("TORONTO"));
            records[1].insert(form->staged.province, QStringLiteral("ON"));
            records[1].insert(form->staged.postalCode, QStringLiteral("AB, CD"));
            const ImportRun run = importText(*form, spreadsheetText(fields, records, ",", false, true), {",", QStringLiteral("{none}"), false});
            EXPECT_EQ(notes(), QStringList{ImportTakenOutRowMessage(QStringLiteral("Line"), 2,
                                                                     QStringLiteral("may hold a delimiter in 'AB, CD'"))});
            EXPECT_EQ(rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1"), (QList<QVariantList>{{records[0].value(f.tin)}}));
            EXPECT_EQ(run.errors, 1);
        }

        // Typed with a blank after every delimiter, the records' amounts side by side.
        const QList<qsizetype> sideBySide = amountsSideBySide(layout, 2);
        QList<QMap<QString, QString>> records;
        for (int i = 0; i < 3; ++i) {
            records.append(soundOf(*form, i));
            if (sideBySide.size() == 2) {
                records[i].insert(fields[sideBySide[0]], QStringLiteral("500"));
                records[i].insert(fields[sideBySide[1]], QStringLiteral("250"));
            }
        }
        for (const QString& delimiter : {QStringLiteral(","), QStringLiteral(";")}) {
            SCOPED_TRACE(delimiter.toStdString());
            clearPayer(*form);
            const ImportRun run = importText(*form, spreadsheetText(fields, records, delimiter + QLatin1Char(' '), false, true),
                                             {delimiter, QStringLiteral("{none}"), false});
            EXPECT_EQ(notes(), QStringList());
            for (const QMap<QString, QString>& record : records) {
                EXPECT_EQ(rows("SELECT FNAME, LNAME, ADDRESS1, CITY, STATE, ZIP FROM PERSON WHERE COMPANYID = 1 AND SSN = ?",
                               {record.value(f.tin)}),
                          (QList<QVariantList>{{"ANN", record.value(f.lastName), "12 MAIN ST", "DENVER", "CO", "80202"}}));
                for (const qsizetype k : sideBySide)
                    EXPECT_EQ(storedIn(*form, layout.returnColumn(fields[k]), layout.tinColumn, record.value(f.tin)),
                              AmountKind().stored(record.value(fields[k])));
            }
            EXPECT_EQ(run.errors, 0);
            ++typed;
        }
    }
    EXPECT_GT(countries, 10);
    EXPECT_GT(typed, 50);
}

// A file typed by hand with a blank after every delimiter ("ANN, , LAST0, , 400-12-1000,
// ..."), each line with one amount typed with its thousands comma and no quotes, into every
// amount of every form: the comma without a blank is against the line's own style, so the
// line is named by the amount as it writes it, whatever its count. Right before an empty
// last field ("..., A0, 1,234.56") the comma brings the line to exactly the layout's count,
// which alone would take it as written, stored one box on. The same lines with the amount
// written without its comma or in quotes are stored as written; a line of the layout's count
// typed in that style with one comma without its blank between two texts ("DENVER,CO") is
// named by the values it writes after a blank, as the file's lines are typed by hand. (A spreadsheet writes no blank after its delimiters: its saves above are judged
// by their count alone.)
TEST_F(TextImportTest, EveryFormNamesAnAmountWhoseCommaLacksTheBlankEveryOtherDelimiterOfItsLineHas)
{
    const struct {
        const char* written;
        qsizetype commas;
    } writings[] = {{"1,234.56", 1}, {"$1,234.56", 1}, {"12,345", 1}, {"1,234,567.89", 2}};
    qsizetype named = 0;
    qsizetype ofTheLayoutsCount = 0;
    qsizetype stored = 0;
    qsizetype texts = 0;
    qsizetype textsNamed = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const StagedRecipientFields& f = layout.recipient;
        const auto tinOf = [](qsizetype i) { return QStringLiteral("400-%1").arg(100001 + i).insert(6, QLatin1Char('-')); };
        const auto amount = [&](qsizetype k) {
            return layout.fits.kind(k) == ImportFieldKind::Amount || layout.fits.kind(k) == ImportFieldKind::WholeNumber;
        };

        QList<QMap<QString, QString>> records{soundOf(*form, 0), soundOf(*form, 1)};
        QStringList expectedNotes;
        for (qsizetype k = 0; k < n; ++k) {
            if (!amount(k))
                continue;
            for (const auto& writing : writings) {
                QMap<QString, QString> cells = soundOf(*form, 0);
                cells.insert(f.tin, tinOf(records.size()));
                cells.insert(fields[k], QString::fromLatin1(writing.written));
                bool emptyAfter = true;
                for (qsizetype j = k + 1; j < n; ++j)
                    emptyAfter = emptyAfter && cells.value(fields[j]).isEmpty();
                ofTheLayoutsCount += emptyAfter && k + 1 + writing.commas == n;
                records.append(cells);
                expectedNotes.append(ImportTakenOutRowMessage(QStringLiteral("Line"), records.size(),
                                                              QStringLiteral("may hold a delimiter in '%1'").arg(writing.written)));
            }
        }
        if (expectedNotes.isEmpty())
            continue;
        for (const char* qualifier : {"{none}", "\""}) {
            SCOPED_TRACE(qualifier);
            clearPayer(*form);
            const ImportRun run = importText(*form, spreadsheetText(fields, records, ", ", false, true),
                                             {",", QString::fromLatin1(qualifier), false});
            EXPECT_EQ(notes(), expectedNotes);
            EXPECT_EQ(rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"),
                      (QList<QVariantList>{{records[0].value(f.tin)}, {records[1].value(f.tin)}}));
            EXPECT_EQ(run.errors, expectedNotes.size());
            named += expectedNotes.size();
        }

        // Without the comma, or in quotes.
        QList<QMap<QString, QString>> kept{soundOf(*form, 0)};
        for (qsizetype k = 0; k < n; ++k) {
            if (layout.fits.kind(k) != ImportFieldKind::Amount || !layout.free(k) || !layout.read(k))
                continue;
            for (const char* written : {"1234.56", "\"1,234.56\""}) {
                QMap<QString, QString> cells = soundOf(*form, 0);
                cells.insert(f.tin, tinOf(kept.size()));
                cells.insert(fields[k], QString::fromLatin1(written));
                cells.insert(QStringLiteral("amount"), fields[k]);
                kept.append(cells);
            }
        }
        QString text = spreadsheetText(fields, kept, ", ", false, true);
        // Every field written, the city and the state with no blank between them.
        const qsizetype city = fields.indexOf(f.city);
        const QMap<QString, QString> texted = soundOf(*form, 2);
        if (city >= 0 && city + 1 < n && fields[city + 1] == f.state) {
            QStringList values = recordRows(fields, {texted}).first();
            values[city] += QLatin1Char(',') + values[city + 1];
            values.removeAt(city + 1);
            text += values.join(QStringLiteral(", ")) + QStringLiteral("\r\n");
            ++texts;
        }
        clearPayer(*form);
        importText(*form, text, {",", QStringLiteral("\""), false});
        // The lines of the file stop at their last values, each its own count: typed by hand.
        // The line with "DENVER,CO" writes a delimiter without a blank, so a value it writes
        // after a blank, the value before it a text holding a letter in a text field, is the
        // sign of a delimiter inside that value: it names the line, whatever its count. Every
        // other line is stored.
        const bool withTexts = city >= 0 && city + 1 < n && fields[city + 1] == f.state;
        QString sign;
        if (withTexts) {
            const QStringList values = recordRows(fields, {texted}).first();
            for (qsizetype j = 1; j < n && sign.isEmpty(); ++j) {
                const QString& before = values[j - 1];
                if (j != city + 1 && !values[j].isEmpty() && layout.fits.kind(j - 1) == ImportFieldKind::Text
                    && std::any_of(before.begin(), before.end(), [](QChar c) { return c.isLetter(); }))
                    sign = before + QStringLiteral(", ") + values[j];
            }
        }
        const QStringList textNotes =
            sign.isEmpty() ? QStringList()
                           : QStringList{ImportTakenOutRowMessage(QStringLiteral("Line"), kept.size() + 1,
                                                                  QStringLiteral("may hold a delimiter in '%1'").arg(sign))};
        EXPECT_EQ(notes().filter(QRegularExpression(QStringLiteral("^Line "))), textNotes);
        if (withTexts) {
            const QList<QVariantList> person{{"ANN", texted.value(f.lastName), "12 MAIN ST", "DENVER", "CO", "80202"}};
            EXPECT_EQ(rows("SELECT FNAME, LNAME, ADDRESS1, CITY, STATE, ZIP FROM PERSON WHERE COMPANYID = 1 AND SSN = ?",
                           {texted.value(f.tin)}),
                      sign.isEmpty() ? person : QList<QVariantList>());
            textsNamed += !sign.isEmpty();
        }
        for (const QMap<QString, QString>& cells : std::as_const(kept)) {
            const QString field = cells.value(QStringLiteral("amount"));
            if (field.isEmpty() || rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1 AND SSN = ?", {cells.value(f.tin)}).isEmpty())
                continue;
            EXPECT_EQ(storedIn(*form, layout.returnColumn(field), layout.tinColumn, cells.value(f.tin)),
                      AmountKind().stored(QStringLiteral("1234.56")))
                << field.toStdString() << " " << cells.value(field).toStdString();
            ++stored;
        }
    }
    EXPECT_GT(named, 1500);
    EXPECT_GE(ofTheLayoutsCount, 30);
    EXPECT_GT(stored, 300);
    EXPECT_GT(texts, 25);
    EXPECT_GT(textsNamed, 0);
}

// LibreOffice's saves of a sheet of returns, on every form with amounts side by side, each
// amount as Calc writes its format: General ("500", "1234.56"), Currency ("$500.00",
// "$1,234.56" in quotes, as it holds the delimiter) and Accounting, padded with a blank on
// each side (" $500.00 ", " $1,234.56 " in quotes), after an account number ("A501") where
// the layout has a text field before them, so that every line of such a file writes a value
// after a blank, after a text. A sheet of records alone, whose last columns are
// empty on every row, so every line stops short of the layout, and the template's sheet
// with its headings; saved as CSV (read with the quote as qualifier), as tab-delimited text
// and as "Unicode text". Every line writes the used range's count: no sign names a line,
// though "500,250", "5,100" and "12,345.67" read as one amount and " $500.00" follows a text.
// Every record is stored, each amount in its box.
TEST_F(TextImportTest, EveryFormStoresLibreOfficesSavesOfGeneralCurrencyAndAccountingAmountsWithAndWithoutItsHeadings)
{
    const QStringList amounts{"500.00", "250.00", "75.25", "5.00", "100.00", "12.00", "345.67", "1234.56"};
    const struct {
        const char* format;
        QStringList cells;   // the amounts above, as Calc writes them
    } formats[] = {
        {"General", {"500", "250", "75.25", "5", "100", "12", "345.67", "1234.56"}},
        {"Currency", {"$500.00", "$250.00", "$75.25", "$5.00", "$100.00", "$12.00", "$345.67", "$1,234.56"}},
        {"Accounting", {" $500.00 ", " $250.00 ", " $75.25 ", " $5.00 ", " $100.00 ", " $12.00 ", " $345.67 ", " $1,234.56 "}},
    };
    qsizetype forms = 0;
    qsizetype afterAText = 0;
    qsizetype shortFiles = 0;
    qsizetype stored = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const QList<qsizetype> sideBySide = amountsSideBySide(layout, 3);
        if (sideBySide.size() < 2)
            continue;
        ++forms;
        const qsizetype before = sideBySide.first() - 1;
        const bool account = before >= 0 && layout.fits.kind(before) == ImportFieldKind::Text && layout.free(before)
                             && (layout.widths[before] <= 0 || layout.widths[before] >= 4)
                             && soundOf(*form, 0).value(fields[before]).isEmpty();
        afterAText += account;
        // Nothing of a return in the layout's last field: the records alone stop short of it.
        const bool lastEmpty = soundOf(*form, 0).value(fields[n - 1]).isEmpty() && sideBySide.last() < n - 1;
        for (const auto& format : formats) {
            SCOPED_TRACE(format.format);
            QList<QMap<QString, QString>> records;
            QStringList expectedStored;
            for (int i = 0; i < 40; ++i) {
                QMap<QString, QString> cells = soundOf(*form, i);
                QStringList expected{cells.value(layout.recipient.tin)};
                // The first amount of each line written without quotes, right after the account.
                for (qsizetype j = 0; j < sideBySide.size(); ++j) {
                    const qsizetype at = j == 0 ? i % (amounts.size() - 1) : (i + j) % amounts.size();
                    cells.insert(fields[sideBySide[j]], format.cells[at]);
                    expected.append(amounts[at]);
                }
                if (account)
                    cells.insert(fields[before], QStringLiteral("A%1").arg(501 + i));
                records.append(cells);
                expectedStored.append(expected.join(QLatin1Char('|')));
            }
            std::sort(expectedStored.begin(), expectedStored.end());
            for (const bool headings : {false, true}) {
                SCOPED_TRACE(headings ? "with the template's headings" : "records alone");
                QList<QStringList> lines = recordRows(fields, records);
                if (headings)
                    lines.prepend(fields);
                const QString tabbed = savedText(lines, SavedRows::UsedRange, "\t", true);
                QByteArray unicode("\xFF\xFE");
                for (const QChar c : tabbed) {
                    unicode.append(char(c.unicode() & 0xFF));
                    unicode.append(char(c.unicode() >> 8));
                }
                const struct {
                    const char* route;
                    QString text;
                    const char* delimiter;
                } routes[] = {
                    {"CSV", savedText(lines, SavedRows::UsedRange, ",", true), ","},
                    {"tab-delimited text", tabbed, "\t"},
                    {"Unicode text", DecodeTextImportFile(unicode), "\t"},
                };
                for (const auto& route : routes) {
                    SCOPED_TRACE(route.route);
                    clearPayer(*form);
                    TextImportRecords parsed;
                    const ImportRun run =
                        importText(*form, route.text, {QString::fromLatin1(route.delimiter), QStringLiteral("\""), headings}, &parsed);
                    if (!headings && lastEmpty) {
                        for (const QStringList& record : std::as_const(parsed.records))
                            EXPECT_LT(record.size(), n);
                        ++shortFiles;
                    }
                    EXPECT_EQ(notes(), QStringList());
                    EXPECT_EQ(run.errors, 0);
                    QStringList columns;
                    for (const qsizetype k : sideBySide)
                        columns.append(layout.returnColumn(fields[k]));
                    QStringList storedRows;
                    for (const QVariantList& row :
                         rows(QStringLiteral("SELECT %1, %2 FROM %3 WHERE COMPFEDID = 1 ORDER BY %1")
                                  .arg(layout.tinColumn, columns.join(QStringLiteral(", ")), form->returnTable()))) {
                        QStringList values;
                        for (const QVariant& value : row)
                            values.append(value.toString());
                        storedRows.append(values.join(QLatin1Char('|')));
                    }
                    EXPECT_EQ(storedRows, expectedStored);
                    stored += storedRows.size();
                }
            }
        }
    }
    EXPECT_GT(forms, 15);
    EXPECT_GT(afterAText, 5);
    EXPECT_GT(shortFiles, 100);
    EXPECT_GT(stored, 10000);
}

// Files typed by hand on every form, each line stopping at its last value: one, several or
// the only line with an amount typed with its thousands comma and no quotes ("1,234.56"),
// among lines that all stop at one field or each at its own, and a file typed with every
// field. The comma splits the amount and moves the values after it one field on; the file's
// sound lines say it was typed by hand, or write one value fewer than the line (the comma
// wrote one more), so the line is named whatever its count, the one the comma brings to
// exactly the layout's count (its last value in the layout's last field but one) included,
// and nothing of it is stored one box on. Every sound line is stored. So is a file of one
// such line alone, short of the layout or with every field, each judged alone.
TEST_F(TextImportTest, EveryFormNamesEachHandTypedLineAnUnquotedThousandsCommaSplitWhateverItsCount)
{
    qsizetype forms = 0;
    qsizetype ofTheLayoutsCount = 0;
    qsizetype named = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const QMap<QString, QString> sound = soundOf(*form, 0);
        if (!sound.value(fields[n - 1]).isEmpty())
            continue;
        qsizetype extent = 0;
        for (auto it = sound.cbegin(); it != sound.cend(); ++it)
            extent = std::max(extent, fields.indexOf(it.key()));
        // The first free amount, and a free field past a sound return's last value that a few
        // sound lines fill, so that the lines stop each at its own last value.
        qsizetype k = 0;
        while (k < n && !(layout.fits.kind(k) == ImportFieldKind::Amount && layout.free(k)))
            ++k;
        const auto amountOrMark = [&](qsizetype j) {
            return layout.free(j)
                   && (layout.fits.kind(j) == ImportFieldKind::Amount || layout.fits.kind(j) == ImportFieldKind::Mark);
        };
        qsizetype late = n - 2;
        while (late > extent && !amountOrMark(late))
            --late;
        if (k >= n - 1 || late <= extent)
            continue;
        ++forms;
        // The slip the comma brings to exactly the layout's count: its last value in the
        // layout's last field but one, the amount itself or a value after it.
        const bool reaches = k == n - 2 || amountOrMark(n - 2);
        // A file of one line alone is judged alone: short of the layout, it is named by its
        // sign (one the comma brings to exactly the layout's count says nothing against a
        // spreadsheet's row, and is left to the fit and the checks).
        const bool shortAlone = std::max(extent + 1, k + 1) + 1 < n;
        const auto slip = [&](int i, bool toTheLayout) {
            QMap<QString, QString> cells = soundOf(*form, i);
            cells.insert(fields[k], QStringLiteral("1,234.56"));
            if (toTheLayout && k < n - 2)
                cells.insert(fields[n - 2], freeValueOf(layout, n - 2));
            return cells;
        };
        struct Line {
            QMap<QString, QString> cells;
            bool slip = false;
            bool toTheLayout = false;   // the comma brings it to exactly the layout's count
        };
        // Six lines: sound ones, filling the late field on odd lines where `ownCounts`, and
        // slips at `slips`.
        const auto file = [&](bool ownCounts, const QList<int>& slips, bool toTheLayout) {
            QList<Line> lines;
            for (int i = 0; i < 6; ++i) {
                if (slips.contains(i)) {
                    lines.append({slip(i, toTheLayout), true, toTheLayout});
                    continue;
                }
                QMap<QString, QString> cells = soundOf(*form, i);
                if (ownCounts && i % 2)
                    cells.insert(fields[late], freeValueOf(layout, late));
                lines.append({cells});
            }
            return lines;
        };
        const struct {
            const char* what;
            QList<Line> lines;
            SavedRows shape;
        } files[] = {
            {"one slip among lines of one count", file(false, {3}, false), SavedRows::CutToLastValue},
            {"one slip among lines of their own counts", file(true, {2}, false), SavedRows::CutToLastValue},
            {"several slips among lines of their own counts", file(true, {1, 2, 4}, false), SavedRows::CutToLastValue},
            {"a slip of the layout's count among lines of one count", file(false, {3}, true), SavedRows::CutToLastValue},
            {"a slip of the layout's count among lines of their own counts", file(true, {2}, true), SavedRows::CutToLastValue},
            {"several slips of the layout's count", file(true, {1, 3, 4}, true), SavedRows::CutToLastValue},
            {"the first line a slip of the layout's count", file(true, {0}, true), SavedRows::CutToLastValue},
            {"every field written, one slip", file(true, {3}, false), SavedRows::PaddedTo},
            {"the only line, short", shortAlone ? QList<Line>{{slip(0, false), true}} : QList<Line>(), SavedRows::CutToLastValue},
            {"the only line, every field written", {{slip(0, false), true}}, SavedRows::PaddedTo},
        };
        for (const auto& file : files) {
            SCOPED_TRACE(file.what);
            bool toTheLayout = false;
            for (const Line& line : file.lines)
                toTheLayout = toTheLayout || line.toTheLayout;
            if ((toTheLayout && !reaches) || file.lines.isEmpty())
                continue;
            QList<QMap<QString, QString>> cells;
            for (const Line& line : file.lines)
                cells.append(line.cells);
            const QString text = savedText(recordRows(fields, cells), file.shape, ",", false, n);
            for (const char* qualifier : {"{none}", "\""}) {
                SCOPED_TRACE(qualifier);
                clearPayer(*form);
                TextImportRecords parsed;
                const ImportRun run = importText(*form, text, {",", QString::fromLatin1(qualifier), false}, &parsed);
                QStringList expectedNotes;
                QStringList expectedStored;
                for (qsizetype i = 0; i < file.lines.size(); ++i) {
                    const Line& line = file.lines[i];
                    if (!line.slip) {
                        expectedStored.append(line.cells.value(layout.recipient.tin));
                        continue;
                    }
                    if (line.toTheLayout) {
                        EXPECT_EQ(parsed.records[i].size(), n) << i + 1;
                        ++ofTheLayoutsCount;
                    }
                    expectedNotes.append(ImportTakenOutRowMessage(QStringLiteral("Line"), i + 1,
                                                                  QStringLiteral("may hold a delimiter in '1,234.56'")));
                }
                EXPECT_EQ(notes(), expectedNotes);
                EXPECT_EQ(run.errors, expectedNotes.size());
                QStringList storedTins;
                for (const QVariantList& row : rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"))
                    storedTins.append(row[0].toString());
                std::sort(expectedStored.begin(), expectedStored.end());
                EXPECT_EQ(storedTins, expectedStored);
                named += expectedNotes.size();
            }
        }
    }
    EXPECT_GT(forms, 20);
    EXPECT_GT(ofTheLayoutsCount, 100);
    EXPECT_GT(named, 400);
}

// The hand-typed slips that were stored split, "Errors: 0", each among sound lines typed by
// hand: a 1098-E box 1 of 1,234.56 typed last ("...,A301,1,234.56", box 1 the layout's last
// field but one), which split would store box 1 1.00 and tick box 2 from "234.56"; a 1099-SA
// distribution of 1,234.56 on a line ticking its Archer MSA box (the last but one), which
// split would store a distribution of 1.00 and earnings of 234.56; a W-2 second local tax of
// 1,234.50 typed last, which split would store a locality name "234.50". The comma brings
// each to exactly the layout's count; the sound lines stop at their own last values. Each
// slip is named by its amount and nothing of it is stored; the sound lines are stored with
// their amounts.
TEST_F(TextImportTest, A1098E1099SAAndW2SlipTheCommaBringsToTheLayoutsCountIsNamedNotStoredOneBoxOn)
{
    struct Case {
        const ImportForm& form;
        QString amountColumn;                          // where the return stores the amount
        QString amountField;
        QList<QMap<QString, QString>> sound;           // cells of each sound line besides its recipient
        QMap<QString, QString> slip;
        QString typed;
    };
    const QList<Case> cases = {
        {Import1098EForm(), "INTEREST", "BOX1",
         {{{"ACCOUNT_NO", "A300"}, {"BOX1", "500.00"}},
          {{"ACCOUNT_NO", "A302"}, {"BOX1", "875.10"}, {"BOX2", "X"}},
          {{"ACCOUNT_NO", "A303"}, {"BOX1", "60.00"}}},
         {{"ACCOUNT_NO", "A301"}, {"BOX1", "1,234.56"}}, "1,234.56"},
        {Import1099MSAForm(), "DISTRIBUTION", "BOX1",
         {{{"BOX1", "250.00"}, {"BOX3", "1"}, {"BOX5_1", "X"}},
          {{"BOX1", "99.00"}, {"BOX3", "1"}},
          {{"BOX1", "310.25"}, {"BOX3", "1"}, {"BOX5_1", "X"}}},
         {{"BOX1", "1,234.56"}, {"BOX3", "1"}, {"BOX5_2", "X"}}, "1,234.56"},
        {ImportW2Form(), "LOCTX_LN2", "LOCAL_TAX_2",
         {{{"STATE_2", "CO"}, {"STATE_WAGE_2", "100.00"}, {"LOCAL_TAX_2", "12.50"}, {"LOCAL_NAME2", "DENVER"}},
          {{"STATE_2", "CO"}, {"STATE_WAGE_2", "200.00"}, {"LOCAL_TAX_2", "20.00"}},
          {{"STATE_2", "CO"}, {"STATE_WAGE_2", "300.00"}, {"LOCAL_TAX_2", "30.00"}, {"LOCAL_NAME2", "BOULDER"}}},
         {{"STATE_2", "CO"}, {"STATE_WAGE_2", "400.00"}, {"LOCAL_TAX_2", "1,234.50"}}, "1,234.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.formCode.toStdString());
        const TextLayoutOf layout(db, c.form, textFileColumns(c.form));
        const QStringList& fields = layout.fields;
        QList<QMap<QString, QString>> records;
        for (qsizetype i = 0; i < c.sound.size(); ++i) {
            QMap<QString, QString> cells = soundOf(c.form, int(i));
            cells.insert(c.sound[i]);
            records.append(cells);
        }
        QMap<QString, QString> slip = soundOf(c.form, 9);
        slip.insert(c.slip);
        records.insert(1, slip);
        const QString text = spreadsheetText(fields, records, ",", false, true);
        for (const char* qualifier : {"{none}", "\""}) {
            SCOPED_TRACE(qualifier);
            clearPayer(c.form);
            TextImportRecords parsed;
            const ImportRun run = importText(c.form, text, {",", QString::fromLatin1(qualifier), false}, &parsed);
            EXPECT_EQ(parsed.records[1].size(), fields.size());
            EXPECT_EQ(notes(), QStringList{ImportTakenOutRowMessage(QStringLiteral("Line"), 2,
                                                                     QStringLiteral("may hold a delimiter in '%1'").arg(c.typed))});
            EXPECT_EQ(run.errors, 1);
            QStringList stored;
            for (const QVariantList& row : rows(QStringLiteral("SELECT %1, %2 FROM %3 WHERE COMPFEDID = 1 ORDER BY %1")
                                                    .arg(layout.tinColumn, c.amountColumn, c.form.returnTable())))
                stored.append(row[0].toString() + QLatin1Char('|') + row[1].toString());
            QStringList expected;
            for (qsizetype i = 0; i < c.sound.size(); ++i)
                expected.append(soundOf(c.form, int(i)).value(layout.recipient.tin) + QLatin1Char('|')
                                + AmountKind().stored(c.sound[i].value(c.amountField)));
            EXPECT_EQ(stored, expected);
        }
    }
}

// Hand-typed files on every form whose lines end as a person ends them: none, one or two
// delimiters after a line's last value, on one line, on some, on the lines around a slip, on
// every line but the slip, each line its own way; its lines short of the layout (stopping at
// one field, or each at its own) or filling it. One line types an amount with its thousands
// comma and no quotes ("1,234.56"): the comma splits it and moves the values after it one
// field on, so that it writes the count of a line beside it that ends with a delimiter, or of
// lines that fill the layout. A final delimiter is a line's own style and no spreadsheet writes
// a count no row of it fills, so the file is read as typed by hand: the slip is named, every
// sound line is stored, a line that fills the layout and ends with a final delimiter
// included; the same file without the slip is stored whole. (Lines that fill the layout and
// end with two delimiters where others end with one hold a value past the layout, and are
// left out here.)
TEST_F(TextImportTest, EveryFormNamesASlipAmongHandTypedLinesWhateverDelimitersTheyEndWith)
{
    qsizetype forms = 0;
    qsizetype full = 0;
    qsizetype named = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const QMap<QString, QString> sound = soundOf(*form, 0);
        if (!sound.value(fields[n - 1]).isEmpty())
            continue;
        qsizetype extent = 0;
        for (auto it = sound.cbegin(); it != sound.cend(); ++it)
            extent = std::max(extent, fields.indexOf(it.key()));
        qsizetype k = 0;
        while (k < n && !(layout.fits.kind(k) == ImportFieldKind::Amount && layout.free(k)))
            ++k;
        const auto amountOrMark = [&](qsizetype j) {
            return layout.free(j)
                   && (layout.fits.kind(j) == ImportFieldKind::Amount || layout.fits.kind(j) == ImportFieldKind::Mark);
        };
        qsizetype late = n - 2;
        while (late > extent && !amountOrMark(late))
            --late;
        if (k >= n - 1 || late <= extent)
            continue;
        ++forms;
        // Short lines stay short of the layout with two delimiters after them.
        const bool shortOnes = std::max(late, k + 1) + 3 < n;
        // Full lines: every sound line fills the last field; the slip leaves it out and its
        // split brings it to the layout's count.
        const QString last = freeValueOf(layout, n - 1);
        const QString lastButOne = k == n - 2 ? QString() : freeValueOf(layout, n - 2);
        const bool fullOnes = !last.isEmpty() && layout.free(n - 1) && (k == n - 2 || !lastButOne.isEmpty());
        full += fullOnes;
        enum class Shape { OneCount, OwnCounts, Full };
        const auto line = [&](Shape shape, int i, bool slip) {
            QMap<QString, QString> cells = soundOf(*form, i);
            if (shape == Shape::OwnCounts && i % 2)
                cells.insert(fields[late], freeValueOf(layout, late));
            if (shape == Shape::Full && !slip)
                cells.insert(fields[n - 1], last);
            if (slip) {
                cells.insert(fields[k], QStringLiteral("1,234.56"));
                if (shape == Shape::Full && k < n - 2)
                    cells.insert(fields[n - 2], lastButOne);
            }
            return cells;
        };
        // The delimiters after each of six lines' last value; the slip is the third line.
        const struct {
            const char* what;
            QList<int> after;
        } endings[] = {
            {"a final delimiter on the line after the slip", {0, 0, 0, 1, 0, 0}},
            {"a final delimiter on the line before the slip", {0, 1, 0, 0, 0, 0}},
            {"a final delimiter on a line away from the slip", {0, 0, 0, 0, 0, 1}},
            {"a final delimiter on every other line", {1, 0, 1, 0, 1, 0}},
            {"a final delimiter on the lines around the slip", {0, 1, 0, 1, 0, 0}},
            {"a final delimiter on every line but the slip", {1, 1, 0, 1, 1, 1}},
            {"two delimiters on the lines before the slip, one on those after it", {2, 2, 0, 1, 1, 1}},
            {"two delimiters on every line but the slip, one on it", {2, 2, 1, 2, 2, 2}},
            {"one and two delimiters in turn", {1, 2, 0, 2, 1, 2}},
        };
        const struct {
            const char* what;
            Shape shape;
            bool tried;
        } shapes[] = {
            {"lines of one count", Shape::OneCount, shortOnes},
            {"lines of their own counts", Shape::OwnCounts, shortOnes},
            {"lines filling the layout", Shape::Full, fullOnes},
        };
        for (const auto& shape : shapes) {
            SCOPED_TRACE(shape.what);
            if (!shape.tried)
                continue;
            for (const auto& ending : endings) {
                SCOPED_TRACE(ending.what);
                // Past a value in the layout's last field, one delimiter is a line's own;
                // more, where the others write one, are values past the layout.
                if (shape.shape == Shape::Full && ending.after.contains(2) && ending.after.contains(1))
                    continue;
                for (const bool withSlip : {true, false}) {
                    SCOPED_TRACE(withSlip ? "with the slip" : "without it");
                    QString text;
                    QStringList tins;
                    for (int i = 0; i < 6; ++i) {
                        const bool slip = withSlip && i == 2;
                        const QMap<QString, QString> cells = line(shape.shape, i, slip);
                        text += savedText(recordRows(fields, {cells}), SavedRows::CutToLastValue, ",", false)
                                    .replace(QStringLiteral("\r\n"), QString(ending.after[i], QLatin1Char(',')) + QStringLiteral("\r\n"));
                        if (!slip)
                            tins.append(cells.value(layout.recipient.tin));
                    }
                    const QStringList expectedNotes =
                        withSlip ? QStringList{ImportTakenOutRowMessage(QStringLiteral("Line"), 3,
                                                                        QStringLiteral("may hold a delimiter in '1,234.56'"))}
                                 : QStringList();
                    for (const char* qualifier : {"{none}", "\""}) {
                        SCOPED_TRACE(qualifier);
                        clearPayer(*form);
                        const ImportRun run = importText(*form, text, {",", QString::fromLatin1(qualifier), false});
                        EXPECT_EQ(notes(), expectedNotes);
                        EXPECT_EQ(run.errors, expectedNotes.size());
                        QStringList stored;
                        for (const QVariantList& row : rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"))
                            stored.append(row[0].toString());
                        EXPECT_EQ(stored, tins);
                        named += expectedNotes.size();
                    }
                }
            }
        }
    }
    EXPECT_GT(forms, 20);
    EXPECT_GT(full, 10);
    EXPECT_GT(named, 500);
}

// Hand-typed files on every form whose slip, an amount typed with its thousands comma and no
// quotes ("1,234.56,250.00" for two boxes), splits to the count of the one line typed beside
// it that fills its own count, a run of one line: after a full line and a line padded to it
// with two delimiters (rows a spreadsheet could have written), whatever final delimiters the
// lines end with besides (on one line, on some, around the slip, two on a line; a final
// delimiter that brings the line after the slip to that count too), or as the file's only
// line without a sign, a second slip of another count after it. A run of one line is no
// chunk, and a line's final delimiter its own style, so the slip is named and every other
// line stored; typed "1234.56", the same lines are stored whole.
TEST_F(TextImportTest, EveryFormNamesASlipThatWritesTheCountOfTheOneLineTypedBesideIt)
{
    qsizetype forms = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        const QMap<QString, QString> sound = soundOf(*form, 0);
        qsizetype extent = 0;
        for (auto it = sound.cbegin(); it != sound.cend(); ++it)
            extent = std::max(extent, fields.indexOf(it.key()));
        // Four free amounts side by side past the sound lines' values.
        qsizetype a = extent + 1;
        const auto freeAmount = [&](qsizetype k) { return layout.fits.kind(k) == ImportFieldKind::Amount && layout.free(k); };
        while (a + 3 < n && !(freeAmount(a) && freeAmount(a + 1) && freeAmount(a + 2) && freeAmount(a + 3)))
            ++a;
        if (a + 3 >= n)
            continue;
        ++forms;
        const QStringList amounts{"100.00", "200.00", "300.00", "400.00"};
        // A line of the i-th recipient holding the first `filled` amounts, written to `written`
        // of them; a slip types `slip` in its first amount and, for two boxes, 250.00 after it.
        const auto line = [&](int i, qsizetype filled, qsizetype written = 0) {
            QMap<QString, QString> cells = soundOf(*form, i);
            for (qsizetype j = 0; j < filled; ++j)
                cells.insert(fields[a + j], amounts[j]);
            QString text = savedText(recordRows(fields, {cells}), SavedRows::CutToLastValue, ",", false);
            text.insert(text.size() - 2, QString(std::max<qsizetype>(0, written - filled), QLatin1Char(',')));
            return text;
        };
        const auto slip = [&](int i, const QString& typed, bool twoBoxes) {
            QMap<QString, QString> cells = soundOf(*form, i);
            cells.insert(fields[a], typed);
            if (twoBoxes)
                cells.insert(fields[a + 1], QStringLiteral("250.00"));
            return savedText(recordRows(fields, {cells}), SavedRows::CutToLastValue, ",", false);
        };
        struct Slip {
            int line;   // its place among the file's lines, from 0
            QString typed;
            bool twoBoxes;
        };
        const QList<std::pair<int, QString>> besideAFullLine{{0, line(0, 4)}, {1, line(1, 2, 4)}, {2, line(2, 3)}, {4, line(4, 1)}};
        const struct {
            const char* what;
            QList<std::pair<int, QString>> lines;   // the sound lines, each with its recipient
            QList<Slip> slips;
            QList<int> after = {};                  // the delimiters after each line's last value
        } files[] = {
            {"after a full line and a line padded to it", besideAFullLine, {{3, "1,234.56", true}}},
            {"the same, a final delimiter on the last line", besideAFullLine, {{3, "1,234.56", true}}, {0, 0, 0, 0, 1}},
            {"the same, a final delimiter on the first and the last line", besideAFullLine, {{3, "1,234.56", true}},
             {1, 0, 0, 0, 1}},
            {"the same, a final delimiter on the lines around the slip", besideAFullLine, {{3, "1,234.56", true}},
             {0, 0, 1, 0, 1}},
            {"the same, two delimiters on the first line, one on the last", besideAFullLine, {{3, "1,234.56", true}},
             {2, 0, 0, 0, 1}},
            {"the line after the slip brought to its count by a final delimiter",
             {{0, line(0, 4)}, {1, line(1, 2, 4)}, {2, line(2, 3)}, {4, line(4, 2)}},
             {{3, "1,234.56", true}},
             {0, 0, 0, 0, 1}},
            {"the only line without a sign, a second slip after the first",
             {{2, line(2, 3)}},
             {{1, "1,234.56", true}, {2, "1,500.00", false}}},
        };
        for (const auto& file : files) {
            SCOPED_TRACE(file.what);
            for (const bool slipped : {true, false}) {
                SCOPED_TRACE(slipped ? "typed with its comma" : "typed without it");
                QStringList lines;
                QStringList tins;
                for (const auto& [i, text] : file.lines) {
                    lines.append(text);
                    tins.append(soundOf(*form, i).value(layout.recipient.tin));
                }
                QStringList expectedNotes;
                for (qsizetype s = 0; s < file.slips.size(); ++s) {
                    const Slip& typed = file.slips[s];
                    const int i = 10 + int(s);
                    QString written = typed.typed;
                    if (!slipped)
                        written.remove(QLatin1Char(','));
                    lines.insert(typed.line, slip(i, written, typed.twoBoxes));
                    if (slipped)
                        expectedNotes.append(ImportTakenOutRowMessage(QStringLiteral("Line"), typed.line + 1,
                                                                      QStringLiteral("may hold a delimiter in '%1'").arg(typed.typed)));
                    else
                        tins.append(soundOf(*form, i).value(layout.recipient.tin));
                }
                std::sort(tins.begin(), tins.end());
                for (qsizetype p = 0; p < lines.size(); ++p)
                    lines[p].insert(lines[p].size() - 2, QString(file.after.value(p), QLatin1Char(',')));
                for (const char* qualifier : {"{none}", "\""}) {
                    SCOPED_TRACE(qualifier);
                    clearPayer(*form);
                    const ImportRun run = importText(*form, lines.join(QString()), {",", QString::fromLatin1(qualifier), false});
                    EXPECT_EQ(notes(), expectedNotes);
                    EXPECT_EQ(run.errors, expectedNotes.size());
                    QStringList stored;
                    for (const QVariantList& row : rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"))
                        stored.append(row[0].toString());
                    EXPECT_EQ(stored, tins);
                }
            }
        }
    }
    EXPECT_GT(forms, 10);
}

// A 1098-E whose every sound line ticks box 2 (a mark any text ticks) after its interest,
// typed by hand, and one borrower's line typing its interest with its thousands comma and no
// quotes ("...,A301,1,234.56", "1,234.56-" with a trailing minus) and leaving box 2 out: the
// split brings the line to the count every line writes, and would store an interest of 1.00
// with box 2 ticked from "234.56". Neither a person nor a spreadsheet's cell of a mark writes
// a number's digits into it, so the line is named whatever the file's other lines write,
// alone in its file too; the sound lines are stored. Likewise a spreadsheet's line whose two
// cells "500" and "250" read as one amount with box 2 holding the second. A mark that holds a
// number on a line without the sign ("500.00,250") is taken as a mark, as before.
TEST_F(TextImportTest, A1098ELineWhoseSplitPutsANumberIntoBox2IsNamedWhateverItsFileWrites)
{
    const ImportForm& form = Import1098EForm();
    const TextLayoutOf layout(db, form, textFileColumns(form));
    const QStringList& fields = layout.fields;
    const auto line = [&](int i, const QString& box1, const QString& box2) {
        QMap<QString, QString> cells = soundOf(form, i);
        cells.insert(QStringLiteral("ACCOUNT_NO"), QStringLiteral("A%1").arg(300 + i));
        cells.insert(QStringLiteral("BOX1"), box1);
        cells.insert(QStringLiteral("BOX2"), box2);
        return cells;
    };
    const auto tin = [&](int i) { return soundOf(form, i).value(layout.recipient.tin); };
    const QList<QMap<QString, QString>> ticked{line(0, "500.00", "X"), line(1, "875.10", "X"), line(2, "60.00", "X")};
    const QList<QMap<QString, QString>> shortOnes{line(0, "500.00", ""), line(1, "875.10", ""), line(2, "60.00", "")};
    const struct {
        const char* what;
        QList<QMap<QString, QString>> sound;
        QMap<QString, QString> slip;
        QString named;   // the value named; empty: stored, box 2 ticked
        SavedRows shape;
    } cases[] = {
        {"typed by hand, box 2 ticked on every other line", ticked, line(9, "1,234.56", ""), "1,234.56", SavedRows::CutToLastValue},
        {"a trailing minus, box 2 ticked on every other line", ticked, line(9, "1,234.56-", ""), "1,234.56-",
         SavedRows::CutToLastValue},
        {"a trailing minus among short lines", shortOnes, line(9, "1,234.56-", ""), "1,234.56-", SavedRows::CutToLastValue},
        {"alone in its file", {}, line(9, "1,234.56", ""), "1,234.56", SavedRows::CutToLastValue},
        {"a spreadsheet's two cells", ticked, line(9, "500", "250"), "500,250", SavedRows::UsedRange},
        {"a number in box 2 without the sign", ticked, line(9, "500.00", "250"), "", SavedRows::UsedRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QMap<QString, QString>> records = c.sound;
        records.insert(std::min<qsizetype>(1, records.size()), c.slip);
        const qsizetype slipLine = std::min<qsizetype>(1, c.sound.size()) + 1;
        const QString text = savedText(recordRows(fields, records), c.shape, ",", false);
        for (const char* qualifier : {"{none}", "\""}) {
            SCOPED_TRACE(qualifier);
            clearPayer(form);
            TextImportRecords parsed;
            const ImportRun run = importText(form, text, {",", QString::fromLatin1(qualifier), false}, &parsed);
            if (!c.sound.isEmpty() && c.shape == SavedRows::CutToLastValue && c.sound.first().value("BOX2") == "X")
                EXPECT_EQ(parsed.records[slipLine - 1].size(), parsed.records[0].size());
            QStringList expected;
            for (qsizetype i = 0; i < c.sound.size(); ++i)
                expected.append(tin(int(i)) + QLatin1Char('|') + c.sound[i].value("BOX1") + QLatin1Char('|') + c.sound[i].value("BOX2"));
            if (c.named.isEmpty()) {
                EXPECT_EQ(notes(), QStringList());
                expected.append(tin(9) + QStringLiteral("|500.00|X"));
            } else {
                EXPECT_EQ(notes(), QStringList{ImportTakenOutRowMessage(QStringLiteral("Line"), slipLine,
                                                                         QStringLiteral("may hold a delimiter in '%1'").arg(c.named))});
                EXPECT_EQ(run.errors, 1);
            }
            QStringList stored;
            for (const QVariantList& row : rows("SELECT R_SSN, INTEREST, FEE FROM [1098E] WHERE COMPFEDID = 1 ORDER BY R_SSN"))
                stored.append(row[0].toString() + QLatin1Char('|') + row[1].toString() + QLatin1Char('|') + row[2].toString());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(stored, expected);
        }
    }
}

// A spreadsheet's save of its used range without quotes, on every form with amounts side by
// side: one line holds an address with a comma inside ("12 ELM ST, APT 4"), which writes one
// value more than the others and is named by it; another holds two amounts side by side that
// read as one ("500,250"), which writes the count every line without a sign writes and is
// stored, each amount in its box.
TEST_F(TextImportTest, EveryFormStoresTwoAmountsSideBySideInASaveWhoseOtherLineANamedCommaLengthens)
{
    qsizetype forms = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const QList<qsizetype> pair = amountsSideBySide(layout, 2);
        const qsizetype street = fields.indexOf(layout.recipient.address1);
        if (pair.size() < 2 || street < 0 || !layout.free(street))
            continue;
        ++forms;
        QList<QMap<QString, QString>> records;
        for (int i = 0; i < 6; ++i) {
            QMap<QString, QString> cells = soundOf(*form, i);
            cells.insert(fields[pair[0]], i == 3 ? QStringLiteral("500") : QStringLiteral("75.25"));
            cells.insert(fields[pair[1]], i == 3 ? QStringLiteral("250") : QStringLiteral("5"));
            if (i == 1)
                cells.insert(fields[street], QStringLiteral("12 ELM ST, APT 4"));
            records.append(cells);
        }
        const QString text = savedText(recordRows(fields, records), SavedRows::UsedRange, ",", false);
        for (const char* qualifier : {"{none}", "\""}) {
            SCOPED_TRACE(qualifier);
            clearPayer(*form);
            const ImportRun run = importText(*form, text, {",", QString::fromLatin1(qualifier), false});
            EXPECT_EQ(notes(), QStringList{ImportTakenOutRowMessage(QStringLiteral("Line"), 2,
                                                                     QStringLiteral("may hold a delimiter in '12 ELM ST, APT 4'"))});
            EXPECT_EQ(run.errors, 1);
            QStringList expected;
            for (int i = 0; i < 6; ++i) {
                if (i != 1)
                    expected.append(records[i].value(layout.recipient.tin) + (i == 3 ? QStringLiteral("|500.00|250.00") : QStringLiteral("|75.25|5.00")));
            }
            QStringList stored;
            for (const QVariantList& row : rows(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE COMPFEDID = 1 ORDER BY %1")
                                                    .arg(layout.tinColumn, layout.returnColumn(fields[pair[0]]),
                                                         layout.returnColumn(fields[pair[1]]), form->returnTable())))
                stored.append(row[0].toString() + QLatin1Char('|') + row[1].toString() + QLatin1Char('|') + row[2].toString());
            EXPECT_EQ(stored, expected);
        }
    }
    EXPECT_GT(forms, 15);
}

// Hand-typed files on every form whose lines write every field and end as a person ends them,
// each line its own way: a final delimiter on the second and fifth lines only, two delimiters
// after every line's last value (lines padded to the layout and lines one short of it), and
// two, one and no final delimiters in turn. The layout's last field is empty, so a final
// delimiter writes an empty value past the layout: it holds nothing, and every line is
// stored. With a slip on the third line (an amount typed with its thousands comma and no
// quotes, "1,234.56"), the slip is named and every sound line stored.
TEST_F(TextImportTest, EveryFormStoresHandTypedFullLinesWhateverFinalDelimitersEachWritesAndNamesTheSlipAmongThem)
{
    qsizetype forms = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const TextLayoutOf layout(db, *form, textFileColumns(*form));
        const QStringList& fields = layout.fields;
        const qsizetype n = fields.size();
        if (!soundOf(*form, 0).value(fields[n - 1]).isEmpty())
            continue;
        qsizetype k = 0;
        while (k < n && !(layout.fits.kind(k) == ImportFieldKind::Amount && layout.free(k)))
            ++k;
        if (k >= n - 1)
            continue;
        ++forms;
        // The values each of six lines writes before the delimiters after its last one.
        const struct {
            const char* what;
            QList<qsizetype> written;
            QList<int> after;
        } shapes[] = {
            {"a final delimiter on the second and fifth lines", {n, n, n, n, n, n}, {0, 1, 0, 0, 1, 0}},
            {"two delimiters after every line", {n, n - 1, n - 1, n, n - 1, n - 1}, {2, 2, 2, 2, 2, 2}},
            {"two, one and no final delimiters in turn", {n, n, n, n, n, n}, {2, 1, 0, 2, 1, 0}},
        };
        for (const auto& shape : shapes) {
            SCOPED_TRACE(shape.what);
            for (const bool withSlip : {false, true}) {
                SCOPED_TRACE(withSlip ? "with a slip" : "without one");
                QString text;
                QStringList tins;
                for (int i = 0; i < 6; ++i) {
                    const bool slip = withSlip && i == 2;
                    QMap<QString, QString> cells = soundOf(*form, i);
                    if (slip)
                        cells.insert(fields[k], QStringLiteral("1,234.56"));
                    else
                        tins.append(cells.value(layout.recipient.tin));
                    text += savedText(recordRows(fields, {cells}), SavedRows::PaddedTo, ",", false, shape.written[i])
                                .replace(QStringLiteral("\r\n"), QString(shape.after[i], QLatin1Char(',')) + QStringLiteral("\r\n"));
                }
                std::sort(tins.begin(), tins.end());
                const QStringList expectedNotes =
                    withSlip ? QStringList{ImportTakenOutRowMessage(QStringLiteral("Line"), 3,
                                                                    QStringLiteral("may hold a delimiter in '1,234.56'"))}
                             : QStringList();
                for (const char* qualifier : {"{none}", "\""}) {
                    SCOPED_TRACE(qualifier);
                    clearPayer(*form);
                    const ImportRun run = importText(*form, text, {",", QString::fromLatin1(qualifier), false});
                    EXPECT_EQ(notes(), expectedNotes);
                    EXPECT_EQ(run.errors, expectedNotes.size());
                    EXPECT_EQ(column("SELECT SSN FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"), tins);
                }
            }
        }
    }
    EXPECT_GT(forms, 20);
}
