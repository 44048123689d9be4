/*
 * Takes what a screen's save leaves in the return table as the reference and holds the other
 * routes into that table against it. For a form that qualifies, typedTexts picks the boxes and the
 * text each can take; that one list then feeds the screen's values, the sheet row, the text file
 * record and the recipient's edit. The fixture's stored reads the same columns back in the list's
 * order, so results compare index by index. Last, the sheet's return is staged for print and its
 * printed columns are read. The routes share one database, so staging, print and return tables are
 * emptied between uses.
 */
#include "EmployeePropagation.h"
#include "FacePrintedColumns.h"
#include "FakePrompter.h"
#include "FormTypes.h"
#include "ImportFieldFit.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFrame.h"
#include "PrintContext.h"
#include "PrintForms.h"
#include "PrintQueries.h"
#include "PrintStaging.h"
#include "PropagationLayout.h"
#include "RecipientRecord.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "ReturnRecord.h"
#include "ReturnValues.h"
#include "SchemaRegistry.h"
#include "ScreenReturns.h"
#include "SqlScan.h"
#include "TextImport.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

// A free text of the form's screen that the import writes from a staged text: the box,
// its column and what a user types there (a quote, a double quote and a letter, as the
// box's key rule and limits and the sheet column's width let them in).
struct TypedText {
    // Not owned: it is the pointer the screen's own boxes gave out.
    const Box* box;
    QString field;     // the staged field
    // What is left after the box's key filter and the length limits, so it may be shorter than the
    // three keys tried.
    QString typed;
};

bool isFreeText(const Box& box)
{
    return box.Kind == BoxKind::Text || box.Kind == BoxKind::UpperText || box.Kind == BoxKind::StateNumber;
}

// Walks the import's return columns and keeps those that reach a free text box of the screen from
// a staged field. The result is empty when no box of the form can take a quote, and the test then
// passes over that form.
QList<TypedText> typedTexts(const ImportForm& form, const ReturnForm& screen)
{
    using S = ReturnColumn::Source;
    QList<TypedText> texts;
    QStringList fields;
    // A state code is no free text: the import takes only a code of the state table there.
    const QStringList stateCodes = ImportStateCodeFields(form);
    for (const ReturnColumn& column : form.returnColumns) {
        if (column.source != S::Staged && column.source != S::StagedTrimmed && column.source != S::StagedUpper
            && column.source != S::StagedQuoted)
            continue;
        const Box* box = screen.Boxes->boxForColumn(column.column);
        // A staged field can feed several return columns; only the first that yields a text is
        // kept, so a field has one typed text and one cell. The recipient's TIN is left out
        // because the test sets that cell itself to tell the imported returns apart.
        if (!box || !isFreeText(*box) || box->DisplayOnly || box->KeptHidden || fields.contains(column.field)
            || column.field == form.staged.tin || form.amountFields.contains(column.field)
            || form.flagFields.contains(column.field) || form.dateFields.contains(column.field)
            || stateCodes.contains(column.field))
            continue;
        // Zero stands for no usable sheet column: a field the sheet lacks, or has only in a column
        // with commasOut set, is dropped below. A matching column without a width of its own
        // counts as 50, so a match never leaves zero.
        int width = 0;
        for (const ImportColumn& sheetColumn : form.columns) {
            if (sheetColumn.field == column.field && !sheetColumn.commasOut)
                width = sheetColumn.width > 0 ? sheetColumn.width : 50;
        }
        if (width == 0)
            continue;
        QString text;
        // The quotes come before the letter, so a short limit cuts the letter first. The filter
        // may refuse a key or hand back another character, and what it returns is what counts as
        // typed.
        for (const QChar key : {QChar(u'\''), QChar(u'"'), QChar(u'K')}) {
            if (const std::optional<QChar> kept = box->keyFiltered(key))
                text.append(*kept);
        }
        // MaxLength goes before ColumnSize, and the sheet's width caps both, so the same text fits
        // every route. With MaxLength 2 and width 50 the apostrophe and the double quote stay and
        // K is cut; with neither limit set, the width alone applies.
        const int limit = box->MaxLength > 0 ? box->MaxLength : box->ColumnSize;
        text.truncate(std::min(limit > 0 ? limit : width, width));
        // A text whose quotes were all filtered out would show nothing about how quotes are
        // stored.
        if (!text.contains(u'\'') && !text.contains(u'"'))
            continue;
        fields.append(column.field);
        texts.append({box, column.field, text});
    }
    return texts;
}

} // namespace

class ImportStoredTextsTest : public ImportFixture {
protected:
    // The columns of the recipient's return of the form, in order.
    QStringList stored(const ReturnForm& screen, const QList<TypedText>& texts, const QString& where,
                       const QVariant& key)
    {
        QStringList columns;
        for (const TypedText& text : texts)
            columns.append(QuoteIdentifier(text.box->Column));
        // The where argument is a column name put into the SQL as it stands, while the key is
        // bound. When no row matches, value(0) gives an empty row and the result is an empty list,
        // so callers must make sure the reference list is not empty.
        const QVariantList row = rows(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
                                          + QStringLiteral(" FROM ") + QuoteIdentifier(screen.Table)
                                          + QStringLiteral(" WHERE ") + where + QStringLiteral(" = ?"),
                                      {key})
                                     .value(0);
        // A box that keeps one trailing blank after its text keeps it on every route.
        QStringList values;
        for (const QVariant& value : row)
            values.append(value.toString());
        return values;
    }

    PrintStaging staging{db};
};

// A text holding an apostrophe and a double quote, typed into each free text a form's
// screen saves and its import writes: the return the sheet's import, a text file's
// import and a recipient's edit write holds it as the screen's save stores it, and the
// print shows it as the screen's print does: as typed where the screen keeps it so, with
// the apostrophe of the stored form of text where the screen stores it so.
TEST_F(ImportStoredTextsTest, EveryRouteStoresAFreeTextAsTheScreensSaveAndItPrintsAsTyped)
{
    // The same function decides further down which printed columns are expected with apostrophes.
    SetCopiedColumnRule(&ReturnForms::storesQuotedColumn);
    // Counts the forms that get past the skips, so that the check at the end fails if too few were
    // really tried.
    int forms = 0;
    for (const ImportForm* form : ImportForms()) {
        const ReturnForm* screen = nullptr;
        for (const ReturnForm* each : ReturnForms::all()) {
            if (each->Table.compare(form->tableName, Qt::CaseInsensitive) == 0)
                screen = each;
        }
        // The W-2C's screen writes its returns with statements of its own.
        if (form->ownSave || !screen || screen->FormKey == QLatin1String("W2C"))
            continue;
        SCOPED_TRACE(form->formCode.toStdString());
        const QList<TypedText> texts = typedTexts(*form, *screen);
        if (texts.isEmpty())
            continue;
        ++forms;

        // The screen's save.
        ReturnValues values = NewScreenReturn(*screen, QStringLiteral("1"));
        if (!screen->PayerNameBox.isEmpty())
            values.setText(screen->PayerNameBox, QStringLiteral("Acme"));
        // A state line is kept beside its state tax only.
        QMap<QString, QString> cells;
        // The tax goes into the screen's box and also into the import's cell for the same column,
        // matched without regard to case, so the state texts are kept on every route.
        for (const StateLine& line : screen->Lines.States) {
            values.setText(line.TaxBox, QStringLiteral("1.00"));
            for (const ReturnColumn& column : form->returnColumns) {
                if (column.column.compare(line.TaxColumn, Qt::CaseInsensitive) == 0 && !column.field.isEmpty())
                    cells.insert(column.field, QStringLiteral("1.00"));
            }
        }
        for (const TypedText& text : texts)
            values.setText(text.box->Name, text.typed);
        QStringList typedBoxes;
        for (const TypedText& text : texts)
            typedBoxes << text.box->Name + u'=' + text.typed;
        ASSERT_TRUE(SaveNewReturn(db, *screen, values, ReturnContext(*screen, 1), true))
            << typedBoxes.join(u' ').toStdString();
        const QString recipientKey = screen->RecipientKeyColumn;
        const QStringList saved = stored(*screen, texts, recipientKey, values.PersId);
        // Guards the comparisons that follow: without it, a return not found here and one not
        // found after an import would both read as empty lists and be equal.
        ASSERT_EQ(saved.size(), texts.size());

        // A sheet's import and a text file's.
        for (const TypedText& text : texts)
            cells.insert(text.field, text.typed);
        // Each import gets a TIN of its own, 400 for the sheet and 401 for the text file, because
        // both returns stay in the table and are looked up by TIN.
        cells.insert(form->staged.tin, QStringLiteral("400-12-3456"));
        // The name is filled in only where no typed text already went into that field, so a text
        // under test is not overwritten.
        if (!form->staged.lastName.isEmpty() && !cells.contains(form->staged.lastName))
            cells.insert(form->staged.lastName, QStringLiteral("DOE"));
        exec(QStringLiteral("DELETE FROM ") + form->stagingTable());
        ImportRun run = runOf(*form, 1, true);
        StageImportRows(db, run, *form, {sheetRow(*form, cells)});
        ASSERT_TRUE(SaveImportedTax(db, run, *form));
        exec(QStringLiteral("DELETE FROM ") + form->stagingTable());
        const QString tinColumn = form->recipient.tin;
        EXPECT_EQ(stored(*screen, texts, tinColumn, QStringLiteral("400-12-3456")), saved) << "sheet";

        cells.insert(form->staged.tin, QStringLiteral("401-12-3456"));
        // One entry for each text file column, in that order; a field without a cell gives an
        // empty text, which keeps the later ones in position.
        QStringList record;
        for (const QString& field : textFileColumns(*form))
            record.append(cells.value(field));
        ImportRun textRun = runOf(*form, 1, true);
        StageTextRecords(db, form->stagingTable(), {record}, 1, nullptr, form);
        ASSERT_TRUE(SaveImportedTax(db, textRun, *form));
        exec(QStringLiteral("DELETE FROM ") + form->stagingTable());
        EXPECT_EQ(stored(*screen, texts, tinColumn, QStringLiteral("401-12-3456")), saved) << "text file";

        // A recipient's edit, into the columns it copies as the recipient typed them.
        const TableCopyLayout* layout = PropagationLayout::instance().table(screen->Table);
        ASSERT_NE(layout, nullptr);
        // The columns whose typed text the edit is given. Only the keys are looked up afterwards,
        // to choose what to compare.
        QHash<QString, QString> copied;
        RecipientRecord recipient;
        recipient.txtCompanyID = QStringLiteral("1");
        // The edit is aimed at the return the screen saved, not at the imported ones.
        recipient.txtPersID = values.PersId;
        recipient.txtSSN = QStringLiteral("212-34-5678");
        for (const TypedText& text : texts) {
            const QString& column = text.box->Column;
            if (column.compare(layout->AccountColumn, Qt::CaseInsensitive) == 0) {
                recipient.cboControlID = text.typed;
                copied.insert(column, text.typed);
                // The account number is blanked first, so that finding it again shows the edit
                // wrote it and not that the screen's save left it there.
                exec(QStringLiteral("UPDATE ") + QuoteIdentifier(screen->Table) + QStringLiteral(" SET ")
                         + QuoteIdentifier(column) + QStringLiteral(" = '' WHERE ") + recipientKey + QStringLiteral(" = ?"),
                     {values.PersId});
            }
            for (const CopyColumn& copy : layout->columnsFor(CopyKind::RecipientEdit)) {
                if (copy.Column.compare(column, Qt::CaseInsensitive) != 0)
                    continue;
                // Roles other than these name parts give null, and their columns are left out of
                // the comparison.
                QString* field = copy.Role == CopyRole::RecipientFirstName    ? &recipient.txtFName
                                 : copy.Role == CopyRole::RecipientMiddleName ? &recipient.txtMI
                                 : copy.Role == CopyRole::RecipientLastName   ? &recipient.txtLName
                                 : copy.Role == CopyRole::RecipientSuffix     ? &recipient.txtSuffix
                                 : copy.Role == CopyRole::RecipientName2      ? &recipient.txtName2
                                                                               : nullptr;
                if (field) {
                    *field = text.typed;
                    copied.insert(column, text.typed);
                }
            }
        }
        FakePrompter prompter;
        ASSERT_TRUE(UpdateEmployeeAllForms(db, prompter, recipient));
        const QStringList edited = stored(*screen, texts, recipientKey, values.PersId);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (copied.contains(texts[i].box->Column)) {
                EXPECT_EQ(edited[i], saved[i]) << "recipient edit " << texts[i].box->Column.toStdString();
            }
        }

        // The print of the imported return.
        const PrintForm* print = PrintForms::byKey(screen->FormKey);
        ASSERT_NE(print, nullptr);
        ASSERT_NE(FormTypes::byKey(screen->FormKey), nullptr);
        if (const QString finish = FinishEveryReturnSql(*screen); !finish.isEmpty())
            exec(finish);
        // The update has no WHERE, so the imported return gets the tax too.
        for (const StateLineRule& line : print->clearedStateLines())
            exec(QStringLiteral("UPDATE ") + QuoteIdentifier(screen->Table) + QStringLiteral(" SET ")
                 + QuoteIdentifier(line.taxColumn) + QStringLiteral(" = '1.00'"));
        // Picks the sheet's return by its TIN; the size check below catches the case where no row
        // was found.
        const QVariantList imported =
            rows(QStringLiteral("SELECT ") + recipientKey + QStringLiteral(", ") + screen->RecordColumn
                     + QStringLiteral(" FROM ") + QuoteIdentifier(screen->Table) + QStringLiteral(" WHERE ")
                     + tinColumn + QStringLiteral(" = '400-12-3456'"))
                .value(0);
        ASSERT_EQ(imported.size(), 2);
        PrintContext job;
        job.formKey = print->key;
        job.payerKey = 1;
        job.returns = {{imported[0].toLongLong(), imported[1].toString()}};
        // The printed value is read further down without a WHERE, so the table must hold nothing
        // but this job's single return.
        exec(QStringLiteral("DELETE FROM ") + QuoteIdentifier(print->printTable));
        ASSERT_TRUE(staging.stageJob(job));
        ASSERT_TRUE(MakePrintTablePrintable(db, print->key));
        const SchemaTable* printTable = SchemaRegistry::instance().table(print->printTable);
        ASSERT_NE(printTable, nullptr);
        QString why;
        const QSet<QString> printed = FacePrintedColumns(print->key, why);
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        for (const TypedText& text : texts) {
            const QString& column = text.box->Column;
            // A column is checked only if the print table has it and the form's face prints it;
            // the printed names are looked up in upper case.
            if (!printTable->Def.Field(column) || !printed.contains(column.toUpper()))
                continue;
            // For a column stored in quoted form, a typed apostrophe, double quote and K are
            // expected as two apostrophes and K; elsewhere the text is expected unchanged.
            QString expected = text.typed;
            if (ReturnForms::storesQuotedColumn(screen->Table, column))
                expected.replace(u'"', u'\'');
            EXPECT_EQ(scalar(QStringLiteral("SELECT ") + QuoteIdentifier(column) + QStringLiteral(" FROM ")
                             + QuoteIdentifier(print->printTable))
                          .toString()
                          .trimmed(),
                      expected)
                << "print " << column.toStdString();
        }
        // The next form uses the same two TINs, so the persons and returns of this one must be
        // gone before it starts.
        exec(QStringLiteral("DELETE FROM PERSON"));
        exec(QStringLiteral("DELETE FROM ") + QuoteIdentifier(screen->Table));
    }
    SetCopiedColumnRule(nullptr);
    EXPECT_GT(forms, 20);
}
