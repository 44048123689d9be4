#include "ImportCleanUp.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFrame.h"
#include "ImportPayer.h"
#include "WorkbookFiles.h"
#include "SchemaRegistry.h"
#include "TextImport.h"
#include "modAppend1099LTC.h"
#include "modAppendW2.h"

#include <QTemporaryDir>

#include "TextRecords.h"

#include <gtest/gtest.h>

namespace {

using Fields = QMap<QString, QString>;

// A W-2 whose boxes agree with each other, for a payer of any kind.
Fields goodW2(const QString& ssn, const QString& first, const QString& last)
{
    return Fields{{"SSN", ssn},          {"FIRSTNAME", first}, {"LASTNAME", last},  {"ADDR_LN1", "1 MAIN ST"},
                  {"CITY", "DENVER"},    {"STATE", "co"},      {"ZIP", "8020"},     {"CONTROL_NO", "C-" + last},
                  {"BOX1", "50,000"},    {"BOX2", "5000"},     {"BOX3", "50000"},   {"BOX4", "3100"},
                  {"BOX5", "50000"},     {"BOX6", "725"},      {"STATE_1", "CO"},   {"STATE_ID1", "co-11"},
                  {"STATE_WAGE_1", "50000"}};
}

// A W-2 record as a text file's line gives it: every field of y15W2 but the payer's key,
// in the table's order.
QStringList textLine(const Fields& record)
{
    QStringList values;
    for (const ImportColumn& column : ImportW2Form().columns)
        values.append(record.value(column.field));
    return values;
}

Fields with(Fields row, const Fields& changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class ImportW2Test : public ImportFixture {
protected:
    QStringList notes(const QString& lastName)
    {
        QStringList list;
        for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE LastName = ?", {lastName}))
            list.append(row.value(0).toString());
        return sorted(list);
    }
    void addW2(qint64 payer, qint64 persId, const QString& idClient, const QString& ssn, const QString& tin,
               const QString& state1 = {}, const QString& id1 = {})
    {
        insertRow("W2", {{"COMPFEDID", payer}, {"PERSID", persId},      {"ID_CLIENT", idClient}, {"EE_SSN", ssn},
                         {"FEDERALID", tin},   {"STATE_LN1", state1},  {"E_ID_LN1", id1},       {"STATE_LN2", ""},
                         {"E_ID_LN2", ""},     {"WAGES", "10.00"},     {"YEAR", "X"}});
    }
};

// Tried as a new user would: a payer, Import, W-2, three records from row 10, one with
// box 3 + box 7 over $118,500, the others consistent.
TEST_F(ImportW2Test, AW2WorkbookNumbersPerEmployeeAndRebuildsTheW3AndStateIds)
{
    const ImportForm& w2 = ImportW2Form();
    exec("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES ('12-3456789', 'Acme', 'NY', 'OLD')");
    QTemporaryDir dir;
    const QString path = dir.filePath("wages.xlsx");
    WriteTextWorkbook(path, w2.worksheet,
                      {sheetRow(w2, goodW2("234-56-7890", "JOHN", "SMITH")),
                       sheetRow(w2, with(goodW2("234567890", "John", "Smith"),
                                         {{"STATE_1", ""}, {"STATE_ID1", ""}, {"STATE_2", "ca"}, {"STATE_ID2", "ca-2"}})),
                       sheetRow(w2, with(goodW2("345-67-8901", "ANN", "OVER"),
                                         {{"BOX3", "100000"}, {"BOX7", "18500.01"}, {"BOX5", "118500.01"}}))},
                      10);
    const ImportSheet sheet = ReadExcelW2(path, 3);
    ASSERT_TRUE(sheet.read.ok());
    EXPECT_EQ(sheet.rows.size(), 3);
    const ImportRun run = importForm(w2, sheet.rows);
    EXPECT_EQ(run.original, 3);
    EXPECT_EQ(run.errors, 1);
    EXPECT_EQ(run.total, 2);
    EXPECT_EQ(rows("SELECT SSN, LastName, NOTES, FILETYPE FROM TempPayeeErr"),
              (QList<QVariantList>{{"345-67-8901", "OVER", "Box 3 + Box 7 must not be more than $118,500", "W2"}}));
    EXPECT_EQ(rows("SELECT p.PersID, p.NAMELIST, w.ID_CLIENT, w.WAGES, w.EMP_CITY, w.CONTR_NO, w.YEAR, w.STATE_LN2 "
                   "FROM W2 w JOIN PERSON p ON p.PersID = w.PERSID AND p.COMPANYID = w.COMPFEDID ORDER BY w.ID_CLIENT"),
              (QList<QVariantList>{{1, "234-56-7890   SMITH, JOHN", "1", "50000.00", "DENVER, CO 08020", "C-SMITH", "X", ""},
                                   {1, "234-56-7890   SMITH, JOHN", "2", "50000.00", "DENVER, CO 08020", "C-Smith", "X",
                                    "CA"}}));
    EXPECT_EQ(count("PERSON", "COMPANYID = 1 AND [W2] <> 0"), 1);
    // The sheet has no country: the employee is in the United States.
    EXPECT_EQ(rows("SELECT STATE, ZIP, COUNTRYCODE, COUNTRYNAME FROM PERSON WHERE COMPANYID = 1"),
              (QList<QVariantList>{{"CO", "08020", "US", "UNITED STATES"}}));
    EXPECT_EQ(scalar("SELECT WAGES FROM W3 WHERE COMPFEDID = 1").toString(), "100000.00");
    EXPECT_EQ(rows("SELECT State, StateID, CompName FROM StateID WHERE Comp_ID = '12-3456789'"),
              (QList<QVariantList>{{"CO", "CO-11", "Acme"}, {"CA", "CA-2", "Acme"}}));
    EXPECT_EQ(rows("SELECT TaxForm, Agency FROM EFileLog WHERE CompanyID = 1"), (QList<QVariantList>{{"W2", "SSA"}}));
    EXPECT_EQ(rows("SELECT PERSID, CLIENTID, TAXFORM, ACCOUNTNUMBER FROM CONTROLID ORDER BY CLIENTID"),
              (QList<QVariantList>{{1, "1", "W2", "C-SMITH"}, {1, "2", "W2", "C-Smith"}}));
}

struct W2Case {
    Fields cells;           // set on the checked row
    bool household;         // the payer is a household employer
    QStringList notes;      // the checked row's error messages; none when it is imported
};

// Each case stages a row beside a good row of another employee: the row's faults give
// exactly its messages and take out only that row.
TEST_F(ImportW2Test, BoxRulesRejectTheirRowWithTheirMessages)
{
    const QString wageBase = "Box 3 + Box 7 must not be more than $118,500";
    const QString taxMax = "Social security tax withheld (Box 4) cannot exceed $7,347.00";
    const QString box5 = "Box 5 must be greater than or equal to Box 3 + Box 7";
    const Fields noSocial{{"BOX2", ""}, {"BOX3", ""}, {"BOX4", ""}, {"BOX5", ""}, {"BOX6", ""}};
    const W2Case cases[] = {
        {{}, false, {}},
        {{{"BOX3", "100000"}, {"BOX7", "18500"}, {"BOX5", "118500"}, {"BOX4", "7347"}}, false, {}},
        {{{"BOX3", "100000"}, {"BOX7", "18500.01"}, {"BOX5", "118500.01"}}, false, {wageBase}},
        {{{"BOX3", "118500"}, {"BOX5", "118500"}, {"BOX4", "7347.01"}}, false, {taxMax}},
        {{{"BOX1", "999999999.99"}}, false, {}},
        {{{"BOX1", "1,000,000,000.00"}}, false, {"Maximum amount allowed in Box 1 is 999,999,999.99"}},
        {{{"BOX1", "1e400"}}, false, {"The amount in BOX1 is not a number"}},
        {{{"BOX1", "12abc"}}, false, {"The amount in BOX1 is not a number"}},
        {{{"BOX2", "-100000000"}}, false, {"Maximum amount allowed in Box 2 is 999,999,999.99"}},
        {{{"BOX12A_AMT", "1000000000"}}, false, {"Maximum amount allowed in Box 12A is 999,999,999.99"}},
        // A box too long counts as zero in the checks that compare boxes.
        {{{"BOX3", "1000000000"}, {"BOX4", ""}}, false, {"Maximum amount allowed in Box 3 is 999,999,999.99"}},
        {{{"STATE_WAGE_1", "1000000000"}}, false, {}},
        {{{"BOX3", "1000"}, {"BOX5", "999.99"}}, false, {box5}},
        {{{"BOX3", "0.01"}, {"BOX5", ""}, {"BOX6", ""}}, false, {box5}},
        {{{"BOX3", ""}, {"BOX5", ""}, {"BOX6", ""}, {"BOX4", "10"}},
         false,
         {"Zero should be entered in Social Security Tax withheld (Box 4)"}},
        {{{"BOX3", ""}, {"BOX4", ""}, {"BOX5", ""}, {"BOX6", "5"}},
         false,
         {"Zero should be entered in Medicare Tax withheld (Box 6)"}},
        {{{"BOX3", "120000"}, {"BOX5", ""}, {"BOX6", ""}, {"BOX4", "8000"}}, false, sorted({box5, wageBase, taxMax})},
        {with(noSocial, {{"BOX1", ""}}), false, {}},
        {with(noSocial, {{"BOX1", ""}}), true, {"Box 1 is required. Current year minimum is $1,900"}},
        {with(noSocial, {{"BOX1", "1899.99"}}), true, {}},
        {with(noSocial, {{"BOX1", "1899.99"}, {"BOX5", "10"}}),
         true,
         {"SS Wages, SS Tax, SS Tips, Medicare Wages and Medicare Tax should be zero"}},
        {with(noSocial, {{"BOX1", "1900"}, {"BOX3", "1000"}, {"BOX7", "899.99"}, {"BOX5", "2000"}}),
         true,
         {"SS Wages, SS Tips and SS Tax should be zero"}},
        {with(noSocial, {{"BOX1", "1900"}, {"BOX3", "1900"}, {"BOX5", "2000"}}), true, {}},
        {with(noSocial, {{"BOX1", "1900"}, {"BOX5", "1899.99"}}), true, {"Medicare Wages and Medicare Tax should be zero"}},
        {with(noSocial, {{"BOX1", "1900"}, {"BOX5", "1900"}}), true, {}},
        {{{"SSN", "12"}}, false, {"The SSN is not in proper format"}},
        {{{"SSN", "N/A"}}, false, {"The SSN is not in proper format"}},
        {{{"SSN", "123-45-678"}}, false, {"The SSN is incorrect"}},
        {{{"SSN", "912-34-5678"}}, false, {"The SSN is invalid"}},
    };
    const ImportForm& w2 = ImportW2Form();
    for (const W2Case& c : cases) {
        exec("UPDATE COMPANY SET TYPE = ? WHERE COMPANYID = 1", {c.household ? "Household Employer" : "Agricultural"});
        const ImportRun run = cleanUpForm(w2, {sheetRow(w2, goodW2("234-56-7890", "JOHN", "KEPT")),
                                               sheetRow(w2, with(goodW2("345-67-8901", "ANN", "CHECKED"), c.cells))});
        const QString label = QStringList(c.cells.keys()).join(',') + (c.household ? " household" : "");
        EXPECT_EQ(notes("CHECKED"), c.notes) << label.toStdString();
        EXPECT_TRUE(notes("KEPT").isEmpty()) << label.toStdString();
        EXPECT_EQ(run.original, 2) << label.toStdString();
        EXPECT_EQ(run.total, c.notes.isEmpty() ? 2 : 1) << label.toStdString();
        EXPECT_EQ(count("y15W2", "LASTNAME = 'KEPT' AND BOX1 = '50000.00' AND BOX4 = '3100.00'"), 1) << label.toStdString();
    }
}

// A fault of one row takes out that row alone; its SSN's other rows are listed with it.
TEST_F(ImportW2Test, ARowFaultListsItsSsnButRemovesOnlyItsRow)
{
    const ImportForm& w2 = ImportW2Form();
    cleanUpForm(w2, {sheetRow(w2, goodW2("234-56-7890", "JOHN", "SMITH")),
                     sheetRow(w2, with(goodW2("234-56-7890", "JOHN", "SMITH"), {{"BOX2", "1000000000"}}))});
    EXPECT_EQ(rows("SELECT NOTES FROM TempPayeeErr"),
              (QList<QVariantList>{{"Maximum amount allowed in Box 2 is 999,999,999.99"},
                                   {"Maximum amount allowed in Box 2 is 999,999,999.99"}}));
    EXPECT_EQ(rows("SELECT SSN, BOX2 FROM y15W2"), (QList<QVariantList>{{"234-56-7890", "5000.00"}}));
}

// One name per SSN: only the later rows named otherwise than the first leave. The error
// list shows such a row through the SSN's rows that stay, with the name and address
// kept; a fault of its own lists it as any row.
TEST_F(ImportW2Test, SameSsnRejectsOnlyTheLaterRowsWithAnotherName)
{
    const ImportForm& w2 = ImportW2Form();
    const QString names = "Same SSN with different First and Last Name";
    ImportRun run = cleanUpForm(w2, {sheetRow(w2, goodW2("234-56-7890", "John", "Smith")),
                                     sheetRow(w2, with(goodW2("234-56-7890", "Jane", "Smith"), {{"ADDR_LN1", "2 ELM"}}))});
    EXPECT_EQ(run.total, 1);
    EXPECT_EQ(run.errors, 1);
    EXPECT_EQ(rows("SELECT SSN, FirstName, LastName, Address1, NOTES FROM TempPayeeErr"),
              (QList<QVariantList>{{"234-56-7890", "John", "Smith", "1 MAIN ST", names}}));

    run = cleanUpForm(w2, {sheetRow(w2, goodW2("234-56-7890", "John", "Smith")),
                           sheetRow(w2, with(goodW2("234-56-7890", "Jane", "Smith"), {{"ADDR_LN1", "2 ELM"}})),
                           sheetRow(w2, goodW2("234-56-7890", "JOHN", "SMITH")), sheetRow(w2, goodW2("345-67-8901", "A", "B"))});
    EXPECT_EQ(run.total, 3);
    EXPECT_EQ(rows("SELECT FIRSTNAME FROM y15W2 WHERE SSN = '234-56-7890' ORDER BY rowid"),
              (QList<QVariantList>{{"John"}, {"JOHN"}}));
    EXPECT_EQ(rows("SELECT FirstName, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{{"John", names}, {"JOHN", names}}));

    // Jane's box 6 without box 5 is a fault of her own: every row of the SSN is listed
    // with it, hers too; her name lists John's row alone.
    const QString needZero = "Zero should be entered in Medicare Tax withheld (Box 6)";
    run = cleanUpForm(w2, {sheetRow(w2, goodW2("234-56-7890", "John", "Smith")),
                           sheetRow(w2, with(goodW2("234-56-7890", "Jane", "Smith"),
                                             {{"BOX3", ""}, {"BOX4", ""}, {"BOX5", ""}}))});
    EXPECT_EQ(run.total, 1);
    EXPECT_EQ(rows("SELECT FirstName, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{{"John", needZero}, {"John", names}, {"Jane", needZero}}));
}

// A check's statement that fails is logged, and names the failed step, under its own
// label: the record of a W-2 box rule's error under "Record Wrong Box Used", not the
// TIN rules'; the deletion of a 1099-LTC row without the insured's SSN under "Delete
// Wrong Insured TIN", not the date's.
TEST_F(ImportW2Test, AFailedStatementOfACheckIsLoggedUnderItsLabel)
{
    exec("CREATE TRIGGER refuse BEFORE INSERT ON PayeeCntErr WHEN NEW.CompName = '5LessThan37' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const ImportForm& w2 = ImportW2Form();
    ImportRun run = runOf(w2, 1);
    const ImportOutcome outcome =
        RunImport(db, run, w2, {sheetRow(w2, with(goodW2("234-56-7890", "JOHN", "SMITH"), {{"BOX5", "10"}}))}, prefixes);
    EXPECT_EQ(outcome.result, ImportResult::Failed);
    EXPECT_EQ(outcome.failedStep, "Record Wrong Box Used");
    EXPECT_EQ(count("SQLErrors", "CalledFrom = 'Record Wrong Box Used'"), 1);

    exec("CREATE TRIGGER keep BEFORE DELETE ON y151099LTC WHEN OLD.LASTNAME = 'KEPT' "
         "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    const ImportForm& ltc = Import1099LTCForm();
    const Fields noInsured{{"TIN", "400-12-3456"}, {"LASTNAME", "KEPT"}, {"BOX1", "10"}, {"DATE_CERTIFIED", "01/15/2015"}};
    try {
        cleanUpForm(ltc, {sheetRow(ltc, noInsured)});
        ADD_FAILURE() << "the row left";
    } catch (const ImportFailure& failure) {
        EXPECT_EQ(failure.step(), "Delete Wrong Insured TIN");
    }
}

// Add mode: an employee on file keeps his key and his W-2s are numbered on; another
// payer's W-2 of the same SSN keeps its link.
TEST_F(ImportW2Test, AddModeKeepsTheEmployeeAndNumbersOn)
{
    addRecipient(1, 4, "234-56-7890", "JOHN", "SMITH", "234-56-7890   SMITH, JOHN");
    addRecipient(2, 9, "234-56-7890", "JOHN", "SMITH", "234-56-7890   SMITH, JOHN");
    addW2(1, 4, "1", "234-56-7890", "12-3456789");
    addW2(1, 4, "2", "234-56-7890", "12-3456789");
    addW2(2, 9, "1", "234-56-7890", "45-6789012");
    const ImportForm& w2 = ImportW2Form();
    importForm(w2, {sheetRow(w2, goodW2("234-56-7890", "Johnny", "Smith"))}, 1, true);
    EXPECT_EQ(rows("SELECT PersID, FNAME, ADDRESS1 FROM PERSON WHERE COMPANYID = 1"),
              (QList<QVariantList>{{4, "JOHN", "1 MAIN ST"}}));
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT, ifnull(EE_FNAME, '') FROM W2 WHERE COMPFEDID = 1 ORDER BY ID_CLIENT"),
              (QList<QVariantList>{{4, "1", ""}, {4, "2", ""}, {4, "3", "Johnny"}}));
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT FROM W2 WHERE COMPFEDID = 2"), (QList<QVariantList>{{9, "1"}}));
    EXPECT_EQ(NextImportClientIDW2(db, 1, "234-56-7890"), "4");
    EXPECT_EQ(NextImportPersIDW2(db, 1), "5");
}

// The state IDs follow the payer's W-2s: one row per state whatever its case, the
// numbers of the payer's own W-2s; other payers' rows stay as they are.
TEST_F(ImportW2Test, StateIdRebuildTouchesOnlyThePayersTin)
{
    exec("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES ('12-3456789', 'Acme', 'NY', 'OLD')");
    exec("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES ('45-6789012', 'Other', 'CA', 'THEIRS')");
    addW2(1, 1, "1", "234-56-7890", "12-3456789", "CA", "");
    addW2(1, 1, "2", "234-56-7890", "12-3456789", "CA", "CA-1");
    addW2(2, 1, "1", "234-56-7890", "45-6789012", "CA", "");
    exec("UPDATE W2 SET STATE_LN2 = 'ca', E_ID_LN2 = '' WHERE COMPFEDID = 1 AND ID_CLIENT = '1'");
    ImportRun run = runOf(ImportW2Form(), 1);
    CreateStateIDW2(db, run);
    EXPECT_EQ(rows("SELECT Comp_ID, State, StateID FROM StateID ORDER BY Comp_ID"),
              (QList<QVariantList>{{"12-3456789", "CA", "CA-1"}, {"45-6789012", "CA", "THEIRS"}}));
    exec("DELETE FROM W2 WHERE COMPFEDID = 1");
    CreateStateIDW2(db, run);
    EXPECT_EQ(count("StateID", "Comp_ID = '12-3456789'"), 0);
}

// Each state's number is the highest its W-2s carry on a line, codes matched without
// regard to case; the second line's number wins over the first's.
TEST_F(ImportW2Test, StateIdNumbersAreEachLinesHighestTheSecondLineWinning)
{
    addW2(1, 1, "1", "234-56-7890", "12-3456789", "CO", "CO-1");
    addW2(1, 1, "2", "234-56-7890", "12-3456789", "co", "co-2");
    addW2(1, 1, "3", "234-56-7890", "12-3456789", "TX", "");
    addW2(1, 1, "4", "234-56-7890", "12-3456789", "CA", "CA-7");
    exec("UPDATE W2 SET STATE_LN2 = 'ny', E_ID_LN2 = 'NY-5' WHERE COMPFEDID = 1 AND ID_CLIENT = '1'");
    exec("UPDATE W2 SET STATE_LN2 = 'Ca', E_ID_LN2 = 'CA-3' WHERE COMPFEDID = 1 AND ID_CLIENT = '3'");
    addW2(2, 1, "1", "234-56-7890", "45-6789012", "CO", "CO-99");
    ImportRun run = runOf(ImportW2Form(), 1);
    CreateStateIDW2(db, run);
    EXPECT_EQ(rows("SELECT State, StateID FROM StateID WHERE Comp_ID = '12-3456789' ORDER BY rowid"),
              (QList<QVariantList>{{"CA", "CA-3"}, {"co", "co-2"}, {"TX", ""}, {"ny", "NY-5"}}));
}

// A statement that fails in the last step leaves every table as it was.
TEST_F(ImportW2Test, AFailingStepLeavesEveryTableAsBefore)
{
    exec("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES ('12-3456789', 'Acme', 'NY', 'OLD')");
    addRecipient(1, 4, "234-56-7890", "JOHN", "SMITH", "234-56-7890   SMITH, JOHN");
    addW2(1, 4, "1", "234-56-7890", "12-3456789", "NY", "OLD");
    exec("CREATE TRIGGER refuse BEFORE INSERT ON StateID BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList tables{"PERSON", "W2", "W3", "StateID", "EFileLog", "CONTROLID", "TempPayeeErr", "y15W2"};
    auto snapshot = [&] {
        QList<QList<QVariantList>> all;
        for (const QString& table : tables)
            all.append(rows("SELECT * FROM " + table + " ORDER BY rowid"));
        return all;
    };
    const auto before = snapshot();
    const ImportForm& w2 = ImportW2Form();
    ImportRun run = runOf(w2, 1);
    const ImportOutcome outcome =
        RunImport(db, run, w2,
                  {sheetRow(w2, goodW2("345-67-8901", "ANN", "NEW")),
                   sheetRow(w2, with(goodW2("456-78-9012", "BAD", "ROW"), {{"BOX4", "9000"}}))},
                  prefixes);
    EXPECT_EQ(outcome.result, ImportResult::Failed);
    EXPECT_EQ(outcome.failedStep, "Recording State ID");
    EXPECT_EQ(snapshot(), before);
}

// Every descriptor names only columns its staging and return tables have, and stages
// every column of its staging table but the payer's key.
TEST(ImportDescriptors, EveryFieldAndReturnColumnIsInItsTables)
{
    for (const ImportForm* form : ImportForms()) {
        // A form that stages and saves through its own steps (the 1095s) names its
        // columns in its own layout, which its own tests cover.
        if (form->ownStage)
            continue;
        const SchemaTable* staging = SchemaRegistry::instance().table(form->stagingTable());
        const SchemaTable* returns = SchemaRegistry::instance().table(form->tableName);
        ASSERT_TRUE(staging && returns) << form->formCode.toStdString();
        auto has = [](const SchemaTable* table, const QString& name) {
            for (const FieldDef& field : table->Def.Fields) {
                if (field.Name.compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            }
            return false;
        };
        QStringList staged;
        for (const ImportColumn& column : form->columns)
            staged.append(column.field);
        staged << form->emptyFields;
        if (!form->yearField.isEmpty())
            staged << form->yearField;
        for (const QString& field : staged)
            EXPECT_TRUE(has(staging, field)) << form->formCode.toStdString() << ' ' << field.toStdString();
        const StagedRecipientFields& f = form->staged;
        for (const QString& field : {f.firstName, f.middleName, f.lastName, f.suffix, f.name2, f.tin, f.address1,
                                     f.address2, f.city, f.state, f.zip, f.province, f.postalCode, f.countryCode,
                                     f.phone, f.accountNo}) {
            if (!field.isEmpty()) {
                EXPECT_TRUE(has(staging, field)) << form->formCode.toStdString() << ' ' << field.toStdString();
            }
        }
        QStringList written;
        for (const ReturnColumn& column : form->returnColumns)
            written.append(column.column);
        for (const auto& status : form->returnStatus)
            written.append(status.first);
        for (const QString& column : written)
            EXPECT_TRUE(has(returns, column)) << form->formCode.toStdString() << ' ' << column.toStdString();
        EXPECT_EQ(written.removeDuplicates(), 0) << form->formCode.toStdString();
        if (form->formCode.startsWith(QLatin1String("W2")) || form->formCode == QLatin1String("3922")) {
            for (const FieldDef& field : staging->Def.Fields)
                EXPECT_TRUE(staged.contains(field.Name) || field.Name == staging->PayerKeyColumn)
                    << form->formCode.toStdString() << ' ' << field.Name.toStdString();
        }
    }
}

// The payer's W-2 error rows of earlier imports leave the list once their employee has
// a W-2 that the import leaves on file, whichever way the file wrote the SSN they name;
// this run's rows and other payers' and forms' rows stay.
TEST_F(ImportW2Test, EarlierErrorRowsOfAnEmployeeOnFileLeaveTheList)
{
    addW2(1, 4, "1", "234-56-7890", "12-3456789");
    const QList<QVariantList> earlier{{1, "234-56-7890", "W2", "pruned"},
                                      {1, "345-67-8901", "W2", "no W-2 yet"},
                                      {2, "234-56-7890", "W2", "other payer"},
                                      {1, "234-56-7890", "1099DIV", "other form"},
                                      {1, "234/56/7890", "W2", "pruned, named as the file held it"},
                                      {1, "234567890", "W2", "pruned, digits alone"},
                                      {1, QString::fromUtf8("234\u201356\u20137890"), "W2", "pruned, en dashes"},
                                      {1, QString::fromUtf8("\uff12\uff13\uff14 56 7890"), "W2", "pruned, full-width"}};
    for (const QVariantList& row : earlier)
        exec("INSERT INTO TempPayeeErr (CompanyID, SSN, FILETYPE, NOTES) VALUES (?, ?, ?, ?)", row);
    const ImportForm& w2 = ImportW2Form();
    const QVariantList refused{1, "234-56-7890", "W2", "Social security tax withheld (Box 4) cannot exceed $7,347.00"};
    ImportRun run = runOf(w2, 1, true);
    StageImportRows(db, run, w2, {sheetRow(w2, with(goodW2("234-56-7890", "JOHN", "SMITH"), {{"BOX4", "9000"}}))});
    CleanUpImport(db, run, w2, prefixes);
    EXPECT_EQ(rows("SELECT CompanyID, SSN, FILETYPE, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{earlier[1], earlier[2], earlier[3], refused}));

    // An overwrite replaces the W-2 on file: its employee's earlier rows stay.
    exec("DELETE FROM TempPayeeErr");
    for (const QVariantList& row : earlier)
        exec("INSERT INTO TempPayeeErr (CompanyID, SSN, FILETYPE, NOTES) VALUES (?, ?, ?, ?)", row);
    exec("DELETE FROM y15W2");
    run = runOf(w2, 1, false);
    StageImportRows(db, run, w2, {sheetRow(w2, with(goodW2("234-56-7890", "JOHN", "SMITH"), {{"BOX4", "9000"}}))});
    CleanUpImport(db, run, w2, prefixes);
    EXPECT_EQ(rows("SELECT CompanyID, SSN, FILETYPE, NOTES FROM TempPayeeErr ORDER BY rowid"),
              QList<QVariantList>(earlier) << refused);
}

// An SSN the W-2 refuses is listed as the sheet wrote it: "N/A" is no SSN, and the error
// list says so of "N/A", not of the "N-A" the checks read.
TEST_F(ImportW2Test, ARefusedSsnIsListedAsTheSheetWroteIt)
{
    const ImportForm& w2 = ImportW2Form();
    cleanUpForm(w2, {sheetRow(w2, goodW2("N/A", "JOHN", "SMITH")), sheetRow(w2, goodW2("234/56/789", "ANN", "LEE"))});
    EXPECT_EQ(rows("SELECT SSN, NOTES FROM TempPayeeErr ORDER BY LastName"),
              (QList<QVariantList>{{"234/56/789", "The SSN is incorrect"}, {"N/A", "The SSN is not in proper format"}}));
}

// A text file fills y15W2 by position, in the order of the sheet's columns (box 10
// after box 8: no file gives box 9), and passes the same clean-up as a sheet's rows.
TEST_F(ImportW2Test, ATextFileFillsTheStagingTableByPosition)
{
    const Fields record =
        with(goodW2("234567890", "JOHN", "SMITH"), {{"BOX1", "50000"}, {"BOX10", "10"}, {"BOX11", "7"}, {"SICKPAY", "t"}});
    const QStringList values = textLine(record);
    ImportRun run = runOf(ImportW2Form(), 1);
    const ImportOutcome outcome = RunTextImport(db, run, ImportW2Form(), LineRecords({values}), prefixes);
    ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_EQ(rows("SELECT EE_SSN, WAGES, ADV_EIC, DEP_BENF, NON_AMT, SICKPAY, STATE_LN1 FROM W2"),
              (QList<QVariantList>{{"234-56-7890", "50000.00", "", "10.00", "7.00", "X", "CO"}}));
}

// Only the names, address lines and city are staged with their apostrophes as double
// quotes: a refused row's error row shows its middle initial, state and ZIP as typed.
// The append stores every text so, the recipient's and the return's alike.
TEST_F(ImportW2Test, OnlyTheNamesAndAddressAreStagedWithDoubleQuotes)
{
    const ImportForm& w2 = ImportW2Form();
    // The state and the ZIP hold a code, never an apostrophe.
    const Fields typed{{"MIDNAME", "'"},  {"LASTNAME", "O'HARA"}, {"CITY", "D'ALENE"},
                       {"STATE", "ID"},   {"ZIP", "83814"},      {"SUFFIX", "O'K"}};
    const Fields refused = with(with(goodW2("234-56-7890", "JO", "X"), typed), {{"BOX3", ""}, {"BOX4", ""}, {"BOX5", ""}});
    cleanUpForm(w2, {sheetRow(w2, refused)});
    EXPECT_EQ(rows("SELECT MidName, LastName, City, State, Zip FROM TempPayeeErr"),
              (QList<QVariantList>{{"'", "O\"HARA", "D\"ALENE", "ID", "83814"}}));

    importForm(w2, {sheetRow(w2, with(goodW2("234-56-7890", "JO", "X"), typed))});
    EXPECT_EQ(rows("SELECT MNAME, LNAME, SUFFIX, CITY, STATE, ZIP FROM PERSON WHERE COMPANYID = 1"),
              (QList<QVariantList>{{"\"", "O\"HARA", "O\"K", "D\"ALENE", "ID", "83814"}}));
    EXPECT_EQ(rows("SELECT EE_MNAME, EE_LNAME, EE_SUFFIX, EMP_CITY FROM W2"),
              (QList<QVariantList>{{"\"", "O\"HARA", "O\"K", "D\"ALENE, ID 83814"}}));
}

// From a text file, as from a sheet, the W-2's texts keep their apostrophes as double
// quotes: the suffix, the control number and a box 14 text.
TEST_F(ImportW2Test, ATextFileStoresApostrophesAsASheetDoes)
{
    const Fields record = with(goodW2("234567890", "JOHN", "SMITH"),
                               {{"SUFFIX", "O'K"}, {"CONTROL_NO", "A'1"}, {"BOX14_1", "X'Y"}});
    const QStringList values = textLine(record);
    ImportRun run = runOf(ImportW2Form(), 1);
    const ImportOutcome outcome = RunTextImport(db, run, ImportW2Form(), LineRecords({values}), prefixes);
    ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_EQ(rows("SELECT EE_SUFFIX, CONTR_NO, OTH_LN1 FROM W2"), (QList<QVariantList>{{"O\"K", "A\"1", "X\"Y"}}));
}

// A W-2 import leaves the TIN kind of the payer's "APPLIED FOR" recipients of
// other forms as it was.
TEST_F(ImportW2Test, AnAppliedForRecipientKeepsItsTinKindAfterAW2Import)
{
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 7}, {"SSN", "APPLIED FOR"}, {"LNAME", "WAITING"}, {"CHKSSN", -1}});
    importForm(ImportW2Form(), {sheetRow(ImportW2Form(), goodW2("234-56-7890", "JOHN", "SMITH"))}, 1, true);
    EXPECT_EQ(rows("SELECT CHKSSN FROM PERSON WHERE PersID = 7 AND COMPANYID = 1"), (QList<QVariantList>{{-1}}));
}
