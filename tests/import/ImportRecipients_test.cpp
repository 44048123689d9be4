#include "FormTypes.h"
#include "Import1099DIV.h"
#include "Import1099INT.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFrame.h"
#include "TextImport.h"
#include "TextImportFile.h"
#include "WorkbookFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

namespace {

// A recipient whose TIN is applied for, at an address of its own.
struct AppliedFor {
    const char* first;
    const char* last;
    const char* street;
    const char* city;
    const char* middle = "";
};

} // namespace

class ImportRecipientsTest : public ImportFixture {
protected:
    enum class Route { Workbook, Csv };

    // The recipients imported for payer 1 as sound returns of the form, each with the TIN
    // "APPLIED FOR": from a workbook file, or from a CSV file as a spreadsheet saves it.
    ImportRun importBy(Route route, const ImportForm& form, const QList<AppliedFor>& recipients, bool append)
    {
        const StagedRecipientFields& f = form.errorListFields ? *form.errorListFields : form.staged;
        QList<QMap<QString, QString>> records;
        for (const AppliedFor& recipient : recipients) {
            QMap<QString, QString> cells = soundCells(form, QStringLiteral("APPLIED FOR"), QString::fromLatin1(recipient.last));
            cells.insert(f.firstName, QString::fromLatin1(recipient.first));
            if (!f.middleName.isEmpty())
                cells.insert(f.middleName, QString::fromLatin1(recipient.middle));
            cells.insert(f.address1, QString::fromLatin1(recipient.street));
            cells.insert(f.city, QString::fromLatin1(recipient.city));
            records.append(cells);
        }
        ImportRun run = runOf(form, 1, append);
        ImportOutcome outcome;
        if (route == Route::Workbook) {
            QList<QStringList> sheet;
            for (const QMap<QString, QString>& cells : std::as_const(records))
                sheet.append(sheetRow(form, cells));
            const QString path = m_dir.filePath(form.formCode + QStringLiteral(".xlsx"));
            WriteTextWorkbook(path, form.worksheet, sheet, form.firstDataRow);
            const ImportSheet read = ReadImportSheet(form, path, sheet.size());
            EXPECT_TRUE(read.read.ok()) << read.read.detail.toStdString();
            outcome = RunImport(db, run, form, read, prefixes);
        } else {
            TextImportOptions options{",", "\"", false};
            SetTextImportLayout(options, form);
            const QString text = spreadsheetText(textFileColumns(form), records, ",", true, false);
            outcome = RunTextImport(db, run, form, ReadTextImportFileRecords(text, options), prefixes);
        }
        EXPECT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        return run;
    }

    // Payer 1's recipients by last name: names, street, city and name list.
    QList<QVariantList> recipients()
    {
        return rows("SELECT LNAME, FNAME, ADDRESS1, CITY, NAMELIST FROM PERSON WHERE COMPANYID = 1 ORDER BY LNAME");
    }
    static QVariantList recipient(const AppliedFor& r)
    {
        return {r.last, r.first, r.street, r.city,
                QStringLiteral("APPLIED FOR   %1, %2").arg(QString::fromLatin1(r.last), QString::fromLatin1(r.first))};
    }
    // Payer 1's returns of the form, each with the last names of the return and of the
    // recipient it is linked to.
    QList<QVariantList> linkedReturns(const ImportForm& form)
    {
        return rows(QStringLiteral("SELECT t.%1, p.LNAME FROM %2 t LEFT JOIN PERSON p ON p.COMPANYID = t.COMPFEDID "
                                   "AND p.PersID = t.PERSID WHERE t.COMPFEDID = 1 ORDER BY t.%1")
                        .arg(form.recipient.lastName, form.returnTable()));
    }
    void clearPayer(const ImportForm& form)
    {
        exec("DELETE FROM TempPayeeErr WHERE CompanyID = 1");
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        exec(QStringLiteral("DELETE FROM ") + form.returnTable() + QStringLiteral(" WHERE COMPFEDID = 1"));
    }

    QTemporaryDir m_dir;
};

// Recipients who share the TIN "APPLIED FOR" are told apart by their names: on every form
// that takes a TIN applied for, from a workbook and a text file alike, each new recipient
// takes the street of its own row; a recipient on file the file names again takes its new
// street, and one on file the file does not name keeps its own; each return goes to the
// recipient of its names. A form that takes no TIN applied for names the rows.
TEST_F(ImportRecipientsTest, RecipientsWhoseTinIsAppliedForKeepTheirOwnAddresses)
{
    const AppliedFor ash{"ANN", "ASH", "10 ELM ST", "DENVER"};
    const AppliedFor birch{"BEN", "BIRCH", "11 ELM ST", "BOULDER"};
    const AppliedFor cedar{"CY", "CEDAR", "12 ELM ST", "AURORA"};
    const AppliedFor ashMoved{"ANN", "ASH", "20 ELM ST", "DENVER"};
    const AppliedFor dogwood{"DALE", "DOGWOOD", "13 ELM ST", "GOLDEN"};
    for (const ImportForm* form : ImportForms()) {
        for (const Route route : {Route::Workbook, Route::Csv}) {
            SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook" : " CSV"));
            clearPayer(*form);
            const ImportRun first = importBy(route, *form, {ash, birch, cedar}, false);
            if (!form->appliedForTest) {
                EXPECT_EQ(first.total, 0);
                EXPECT_EQ(first.errors, 3);
                EXPECT_EQ(count("PERSON", "COMPANYID = 1"), 0);
                continue;
            }
            EXPECT_EQ(first.total, 3);
            EXPECT_EQ(recipients(), (QList<QVariantList>{recipient(ash), recipient(birch), recipient(cedar)}));
            EXPECT_EQ(linkedReturns(*form), (QList<QVariantList>{{"ASH", "ASH"}, {"BIRCH", "BIRCH"}, {"CEDAR", "CEDAR"}}));

            const ImportRun second = importBy(route, *form, {ashMoved, dogwood}, true);
            EXPECT_EQ(second.total, 2);
            EXPECT_EQ(recipients(), (QList<QVariantList>{recipient(ashMoved), recipient(birch), recipient(cedar),
                                                         recipient(dogwood)}));
            EXPECT_EQ(linkedReturns(*form), (QList<QVariantList>{{"ASH", "ASH"},
                                                                 {"ASH", "ASH"},
                                                                 {"BIRCH", "BIRCH"},
                                                                 {"CEDAR", "CEDAR"},
                                                                 {"DOGWOOD", "DOGWOOD"}}));
        }
    }
}

// Two recipients of the TIN "APPLIED FOR" with one first and last name, told apart by
// their middle initials, each keep their own street, and each return goes to its own
// recipient: on the import that adds them and on one that names them again.
TEST_F(ImportRecipientsTest, AppliedForRecipientsToldApartByTheirMiddleInitialsKeepTheirOwnStreets)
{
    const AppliedFor annA{"ANN", "ASH", "10 ELM ST", "DENVER", "A"};
    const AppliedFor annB{"ANN", "ASH", "12 OAK ST", "BOULDER", "B"};
    const AppliedFor annBMoved{"ANN", "ASH", "14 FIR ST", "BOULDER", "B"};
    for (const ImportForm* form : ImportForms()) {
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        if (!form->appliedForTest || f.middleName.isEmpty())
            continue;
        for (const Route route : {Route::Workbook, Route::Csv}) {
            SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook" : " CSV"));
            clearPayer(*form);
            EXPECT_EQ(importBy(route, *form, {annA, annB}, false).total, 2);
            // A form that keeps a TIN's second name imported again beside the one on file
            // keeps it at its new street too.
            const QString streets =
                QStringLiteral("SELECT DISTINCT MNAME, ADDRESS1, CITY FROM PERSON WHERE COMPANYID = 1 ORDER BY MNAME");
            EXPECT_EQ(rows(streets), (QList<QVariantList>{{"A", "10 ELM ST", "DENVER"}, {"B", "12 OAK ST", "BOULDER"}}));
            const QString linked = QStringLiteral("SELECT t.%1, p.MNAME FROM %2 t LEFT JOIN PERSON p ON p.COMPANYID = "
                                                  "t.COMPFEDID AND p.PersID = t.PERSID WHERE t.COMPFEDID = 1 ORDER BY t.%1")
                                       .arg(form->recipient.middleName, form->returnTable());
            EXPECT_EQ(rows(linked), (QList<QVariantList>{{"A", "A"}, {"B", "B"}}));

            EXPECT_EQ(importBy(route, *form, {annBMoved}, true).total, 1);
            EXPECT_EQ(rows(streets), (QList<QVariantList>{{"A", "10 ELM ST", "DENVER"}, {"B", "14 FIR ST", "BOULDER"}}));
            EXPECT_EQ(rows(linked), (QList<QVariantList>{{"A", "A"}, {"B", "B"}, {"B", "B"}}));
        }
    }
}

// After the import of any form, every recipient of the payer with a return of the form
// carries the form's flag (its column of the recipient list): a new one, and one on file
// without the flag whom the file names; one on file the file does not name, without a
// return of the form, stays unflagged.
TEST_F(ImportRecipientsTest, AfterEachFormsImportEveryRecipientWithAReturnCarriesTheFormsFlag)
{
    int checked = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const auto type = std::find_if(FormTypes::all().begin(), FormTypes::all().end(),
                                       [&](const FormType& each) { return each.Table == form->tableName; });
        ASSERT_NE(type, FormTypes::all().end());
        ASSERT_FALSE(type->PersonFlagColumn.isEmpty());
        const QString flag = QLatin1Char('[') + type->PersonFlagColumn + QLatin1Char(']');
        clearPayer(*form);
        // DOE and ZOE on file, the recipients of another form's import.
        const ImportForm& other = form == &Import1099INTForm() ? Import1099DIVForm() : Import1099INTForm();
        exec(QStringLiteral("DELETE FROM ") + other.returnTable() + QStringLiteral(" WHERE COMPFEDID = 1"));
        importForm(other, {sheetRow(other, soundCells(other, QStringLiteral("400-12-3456"), QStringLiteral("DOE"))),
                           sheetRow(other, soundCells(other, QStringLiteral("402-12-3456"), QStringLiteral("ZOE")))});
        QList<qint64> onFile;
        for (const QVariantList& row : rows("SELECT PersID FROM PERSON WHERE COMPANYID = 1"))
            onFile.append(row[0].toLongLong());
        importForm(*form, {sheetRow(*form, soundCells(*form, QStringLiteral("400-12-3456"), QStringLiteral("DOE"))),
                           sheetRow(*form, soundCells(*form, QStringLiteral("401-12-3456"), QStringLiteral("LEE")))});
        QStringList recipients;
        for (const QVariantList& row :
             rows(QStringLiteral("SELECT p.PersID, p.SSN, p.%1 <> 0, EXISTS (SELECT 1 FROM %2 t WHERE t.COMPFEDID = "
                                 "p.COMPANYID AND t.PERSID = p.PersID) FROM PERSON p WHERE p.COMPANYID = 1 ORDER BY p.SSN")
                      .arg(flag, form->returnTable()))) {
            // "flagged" and "return" where it has them.
            recipients.append((onFile.contains(row[0].toLongLong()) ? QStringLiteral("on file ") : QStringLiteral("new "))
                              + row[1].toString() + (row[2].toBool() ? QStringLiteral(" flagged") : QString())
                              + (row[3].toBool() ? QStringLiteral(" return") : QString()));
        }
        ASSERT_EQ(onFile.size(), 2);
        EXPECT_EQ(recipients, (QStringList{"on file 400-12-3456 flagged return", "new 401-12-3456 flagged return",
                                           "on file 402-12-3456"}));
        ++checked;
    }
    EXPECT_EQ(checked, ImportForms().size());
}
