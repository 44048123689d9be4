#include <gtest/gtest.h>

#include "HealthImportFixture.h"
#include "modAppend1095B.h"
#include "modAppend1095C.h"
#include "TextImport.h"
#include "TextRecords.h"

namespace {

class HealthAppend : public HealthImportFixture {
protected:
    void addRecipient(qint64 payer, qint64 persId, const QString& tin, const QString& first, const QString& last,
                      const QString& street = QStringLiteral("OLD ST"))
    {
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", payer},
                                             {"PersID", persId},
                                             {"SSN", tin},
                                             {"FNAME", first},
                                             {"MNAME", ""},
                                             {"LNAME", last},
                                             {"NAME2", ""},
                                             {"ADDRESS1", street},
                                             {"ADDRESS2", "APT 2"},
                                             {"CITY", "BOULDER"},
                                             {"NameList", QString(tin + QStringLiteral("   ") + last + QStringLiteral(", ")
                                                                  + first)}});
    }
    void addPair(qint64 payer, qint64 persId, const QString& idClient, const QString& tin, const QString& first,
                 const QString& last, const QString& table = QStringLiteral("1095C"))
    {
        insertRow(table, {{"COMPFEDID", payer}, {"PERSID", persId}, {"ID_CLIENT", idClient}, {"R_SSN", tin},
                          {"R_FNAME", first},   {"R_LNAME", last},  {"FINISHED", -1}});
        insertRow(table + QLatin1Char('2'), {{"COMPFEDID", payer}, {"PersID", persId}, {"ID_CLIENT", idClient}});
    }
    QList<QVariantList> numbers(const QString& table = QStringLiteral("1095C"), qint64 payer = 1)
    {
        return rows(QStringLiteral("SELECT r.PERSID, r.ID_CLIENT, (SELECT count(*) FROM [") + table
                        + QStringLiteral("2] c WHERE c.COMPFEDID = r.COMPFEDID AND c.PersID = r.PERSID AND c.ID_CLIENT = "
                                         "r.ID_CLIENT) FROM [")
                        + table + QStringLiteral("] r WHERE r.COMPFEDID = ? ORDER BY r.PERSID, CAST(r.ID_CLIENT AS INTEGER)"),
                    {payer});
    }
};

TEST_F(HealthAppend, NewRecipientsAreKeyedInTinOrderAndTheirReturnsPaired)
{
    const ImportRun run = import(QStringLiteral("1095C"),
                                 {employee("456-78-9012", "CY", "DOE", {{"MONTH_START", "-1"}}),
                                  employee("234-56-7890", "ANN", "LEE"),
                                  employee("345-67-8901", "BO", "O'DAY", {{"R_POSTALCODE", "8020"}}),
                                  employee("234-56-7890", "ANN", "LEE")});
    EXPECT_EQ(run.original, 4);
    EXPECT_EQ(run.errors, 0);
    EXPECT_EQ(run.total, 4);
    // The sheet has no country: the recipients are in the United States.
    EXPECT_EQ(rows("SELECT PersID, SSN, NAMELIST, ZIP, [1095C], COUNTRYCODE, COUNTRYNAME FROM PERSON "
                   "WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{1, "234-56-7890", "234-56-7890   LEE, ANN", "80202", -1, "US", "UNITED STATES"},
                                   {2, "345-67-8901", "345-67-8901   O\"DAY, BO", "08020", -1, "US", "UNITED STATES"},
                                   {3, "456-78-9012", "456-78-9012   DOE, CY", "80202", -1, "US", "UNITED STATES"}}));
    // The same person twice: one recipient, returns 1 and 2, each with its continuation row.
    EXPECT_EQ(numbers(), (QList<QVariantList>{{1, "1", 1}, {1, "2", 1}, {2, "1", 1}, {3, "1", 1}}));
    EXPECT_EQ(rows("SELECT R_LNAME, FINISHED, VOID, CORRECTED, YEAR, CODE_14_ALL FROM [1095C] WHERE PERSID = 2"),
              (QList<QVariantList>{{"O\"DAY", -1, "", "", "", "1A"}}));
    // A month start the check lets through is stored as the clean-up wrote it.
    EXPECT_EQ(scalar("SELECT MONTH_START FROM [1095C] WHERE PERSID = 3"), "-01");
    EXPECT_EQ(rows("SELECT CompanyID, PayerName, TaxForm, Pay_Year, FileIndicator, Agency FROM EFileLog"),
              (QList<QVariantList>{{1, "Acme", "1095C", "2015", "OO", "IRS"}}));
}

TEST_F(HealthAppend, ARecipientOnFileKeepsItsKeyAndTakesTheStagedAddress)
{
    addRecipient(2, 9, "234-56-7890", "ANN", "LEE");
    addRecipient(2, 4, "345-67-8901", "BO", "DAY");
    addPair(2, 4, "1", "345-67-8901", "BO", "DAY");
    addPair(2, 4, "2", "345-67-8901", "BO", "DAY");
    import(QStringLiteral("1095C"),
           {employee("345-67-8901", "BO", "DAY", {{"R_ADDR", "9 NEW RD"}}),
            employee("345-67-8901", "BOB", "DAY", {{"R_ADDR", "7 ALT RD"}}), employee("567-89-0123", "ED", "FAY")},
           2, true);
    // The person on file: no second row; another first name: a new recipient, at its own
    // street. New recipients are keyed after 9. The recipient on file takes the street and
    // the city of its first row.
    EXPECT_EQ(rows("SELECT PersID, FNAME, ADDRESS1, ADDRESS2, CITY FROM PERSON WHERE COMPANYID = 2 ORDER BY PersID"),
              (QList<QVariantList>{{4, "BO", "9 NEW RD", "", "DENVER"},
                                   {9, "ANN", "OLD ST", "APT 2", "BOULDER"},
                                   {10, "BOB", "7 ALT RD", "", "DENVER"},
                                   {11, "ED", "1 MAIN ST", "", "DENVER"}}));
    // Add mode: the new return of recipient 4 follows returns 1 and 2, continuation row alike.
    EXPECT_EQ(numbers(QStringLiteral("1095C"), 2),
              (QList<QVariantList>{{4, "1", 1}, {4, "2", 1}, {4, "3", 1}, {10, "1", 1}, {11, "1", 1}}));
    EXPECT_EQ(scalar("SELECT [1095C] FROM PERSON WHERE PersID = 9 AND COMPANYID = 2"), 0);
}

// A new return and its continuation row share one number, after the recipient's highest
// return or continuation row: a continuation row on file above the recipient's returns
// (its return gone) is never taken as the new return's, on both forms.
TEST_F(HealthAppend, ANewReturnAndItsContinuationRowShareOneNumberAfterEitherTablesHighest)
{
    for (const QString& formCode : {QStringLiteral("1095B"), QStringLiteral("1095C")}) {
        SCOPED_TRACE(formCode.toStdString());
        exec("DELETE FROM PERSON WHERE COMPANYID = 2");
        exec(QStringLiteral("DELETE FROM [%1] WHERE COMPFEDID = 2").arg(formCode));
        exec(QStringLiteral("DELETE FROM [%1] WHERE COMPFEDID = 2").arg(formCode + QLatin1Char('2')));
        addRecipient(2, 4, "345-67-8901", "BO", "DAY");
        addPair(2, 4, "1", "345-67-8901", "BO", "DAY", formCode);
        insertRow(formCode + QLatin1Char('2'), {{"COMPFEDID", 2}, {"PersID", 4}, {"ID_CLIENT", "2"}});
        const QStringList row = formCode == QLatin1String("1095B") ? insured("345-67-8901", "BO", "DAY")
                                                                   : employee("345-67-8901", "BO", "DAY");
        import(formCode, {row}, 2, true);
        EXPECT_EQ(numbers(formCode, 2), (QList<QVariantList>{{4, "1", 1}, {4, "3", 1}}));
        EXPECT_EQ(rows(QStringLiteral("SELECT ID_CLIENT FROM [%1] WHERE COMPFEDID = 2 ORDER BY CAST(ID_CLIENT AS INTEGER)")
                           .arg(formCode + QLatin1Char('2'))),
                  (QList<QVariantList>{{"1"}, {"2"}, {"3"}}));
    }
}

TEST_F(HealthAppend, ReplaceModeStartsOverAndEveryReturnTakesThePayersBlock)
{
    exec(QStringLiteral("UPDATE COMPANY SET NAME2 = '', ADDRESS1 = '9 OAK', ADDRESS2 = 'STE 1', CITY = 'AUSTIN', "
                        "STATE = 'TX', ZIP = '73301', TELEPHONE = '5551234567' WHERE COMPANYID = 1"));
    addRecipient(1, 4, "345-67-8901", "BO", "DAY");
    addPair(1, 4, "1", "345-67-8901", "BO", "DAY");
    addPair(1, 4, "2", "345-67-8901", "BO", "DAY");
    addPair(2, 4, "1", "345-67-8901", "BO", "DAY");
    import(QStringLiteral("1095C"), {employee("345-67-8901", "BO", "DAY", {{"FULL_TIME", "x"}, {"CODE_16_ALL", "2c"}})});
    EXPECT_EQ(numbers(), (QList<QVariantList>{{4, "1", 1}}));
    EXPECT_EQ(numbers(QStringLiteral("1095C"), 2), (QList<QVariantList>{{4, "1", 1}}));
    EXPECT_EQ(rows("SELECT P_NAME, FEDERALID, P_ADDRLN1, P_CITY, P_STATE, P_POSTALCODE, P_PHONE, FULL_TIME, CODE_16_ALL "
                   "FROM [1095C] WHERE COMPFEDID = 1"),
              (QList<QVariantList>{{"Acme ", "12-3456789", "9 OAK STE 1", "AUSTIN", "TX", "73301", "5551234567", "X", "2C"}}));
    EXPECT_EQ(count(QStringLiteral("1095C2"), QStringLiteral("COMPFEDID = 1")), 1);

    // Add mode with a return on file: it takes the payer's block too.
    exec(QStringLiteral("UPDATE COMPANY SET NAME = 'Acme Two' WHERE COMPANYID = 1"));
    import(QStringLiteral("1095C"), {employee("456-78-9012", "CY", "DOE")}, 1, true);
    EXPECT_EQ(count(QStringLiteral("1095C"), QStringLiteral("COMPFEDID = 1 AND P_NAME = 'Acme Two '")), 2);
    EXPECT_EQ(count(QStringLiteral("EFileLog"), QStringLiteral("CompanyID = 1 AND TaxForm = '1095C'")), 1);
}

TEST_F(HealthAppend, OnlyThisImportsErrorRowsAreRewrittenCountedOrUsed)
{
    // Another payer's row of the same TIN, an old row of this payer for a TIN the
    // sheet brings without fault, and an old row with a code as its note.
    insertRow("TempPayeeErr", {{"CompanyID", 2}, {"SSN", "234-56-7890"}, {"FILETYPE", "1099-DIV"}, {"NOTES", "Old note"}});
    insertRow("TempPayeeErr", {{"CompanyID", 1}, {"SSN", "345-67-8901"}, {"FILETYPE", "1095-C"}, {"NOTES", ""}});
    insertRow("TempPayeeErr", {{"CompanyID", 1}, {"SSN", "456-78-9012"}, {"FILETYPE", "1095-C"}, {"NOTES", "InvalidMonth"}});
    const ImportRun run = import(QStringLiteral("1095C"),
                                 {employee("234-56-7890", "ANN", "LEE", {{"MONTH_START", "13"}, {"CODE_14_JAN", "2A"}}),
                                  employee("345-67-8901", "BO", "DAY"), employee("456-78-9012", "CY", "DOE")});
    EXPECT_EQ(run.original, 3);
    EXPECT_EQ(run.errors, 1);   // the one return this import refused, whatever its rows list
    EXPECT_EQ(run.total, 2);
    EXPECT_EQ(rows("SELECT CompanyID, SSN, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{{2, "234-56-7890", "Old note"},
                                   {1, "345-67-8901", ""},
                                   {1, "456-78-9012", "InvalidMonth"},
                                   {1, "234-56-7890", "The MONTH START is invalid"},
                                   {1, "234-56-7890", "The Code 14 January is invalid"}}));
    EXPECT_EQ(rows("SELECT R_SSN FROM [1095C] ORDER BY R_SSN"), (QList<QVariantList>{{"345-67-8901"}, {"456-78-9012"}}));
}

TEST_F(HealthAppend, AFailingAppendStatementLeavesNothingNew)
{
    insertRow("TempPayeeErr", {{"CompanyID", 1}, {"SSN", "999-99-9999"}, {"FILETYPE", "1095-C"}, {"NOTES", "kept"}});
    exec(QStringLiteral("CREATE TRIGGER refuseContinuation BEFORE INSERT ON [1095C2] BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ImportRun run = runFor(1);
    const ImportOutcome outcome =
        tryImport(QStringLiteral("1095C"), {employee("234-56-7890", "ANN", "LEE"), employee("12", "BAD", "TIN")}, run);
    EXPECT_EQ(outcome.result, ImportResult::Failed);
    EXPECT_EQ(outcome.failedStep, QStringLiteral("Recording 1095C2 record"));
    EXPECT_EQ(count(QStringLiteral("PERSON")), 0);
    EXPECT_EQ(count(QStringLiteral("1095C")), 0);
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    EXPECT_EQ(count(QStringLiteral("y151095C")), 0);
    EXPECT_EQ(rows("SELECT NOTES FROM TempPayeeErr"), (QList<QVariantList>{{"kept"}}));
}

TEST_F(HealthAppend, A1095BImportMakesPairedReturnsWithTheIssuerAndTheAppliedForRecipient)
{
    const ImportRun run = import(
        QStringLiteral("1095B"),
        {insured("234-56-7890", "ANN", "LEE",
                 {{"POLICY_ORIGIN", "b"}, {"PART4_23A", "KID LEE"}, {"PART4_23B", "345678901"}, {"PART4_23D", "t"}}),
         insured("", "NO", "TIN", {{"R_DOB", "01021980"}, {"R_POSTALCODE", "8020"}}),
         insured("456-78-9012", "CY", "DOE", {{"POLICY_ORIGIN", ""}})});
    EXPECT_EQ(run.original, 3);
    EXPECT_EQ(run.errors, 1);
    EXPECT_EQ(run.total, 2);
    EXPECT_EQ(notes(QStringLiteral("1095-B")), QStringList{QStringLiteral("Box 8 - Policy Origin - is required")});
    EXPECT_EQ(rows("SELECT PersID, SSN, CHKSSN, NAMELIST, ZIP, [1095B] FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{1, "234-56-7890", -1, "234-56-7890   LEE, ANN", "80202", -1},
                                   {2, "APPLIED FOR", 0, "APPLIED FOR   TIN, NO", "08020", -1}}));
    EXPECT_EQ(numbers(QStringLiteral("1095B")), (QList<QVariantList>{{1, "1", 1}, {2, "1", 1}}));
    EXPECT_EQ(rows("SELECT POLICY_ORIGIN, P_NAME, FEDERALID, PART4_23B, PART4_23D, R_DOB FROM [1095B] ORDER BY PERSID"),
              (QList<QVariantList>{{"B", "Acme ", "12-3456789", "345-67-8901", "X", ""},
                                   {"B", "Acme ", "12-3456789", "", "", "01/02/1980"}}));
    EXPECT_EQ(rows("SELECT TaxForm FROM EFileLog WHERE CompanyID = 1"), (QList<QVariantList>{{"1095B"}}));
}

// Recipients whose TIN is applied for share the empty staged TIN but are people of their
// own: one's error names and takes out that one alone, the other is imported.
TEST_F(HealthAppend, OneAppliedForPersonsErrorTakesOutThatPersonAlone)
{
    struct Case {
        QString formCode;
        QString fileType;
        QStringList failing;
    };
    const QList<Case> cases{
        {QStringLiteral("1095B"), QStringLiteral("1095-B"), insured("APPLIED FOR", "NO", "TIN", {{"POLICY_ORIGIN", ""}})},
        {QStringLiteral("1095B"), QStringLiteral("1095-B"), insured("APPLIED FOR", "NO", "TIN", {{"PART4_23A", "KID TIN"}})},
        {QStringLiteral("1095C"), QStringLiteral("1095-C"), employee("APPLIED FOR", "NO", "TIN", {{"PART3_17A", "KID TIN"}})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing.join(u'|').toStdString());
        exec("DELETE FROM TempPayeeErr");
        exec("DELETE FROM PERSON");
        exec(QStringLiteral("DELETE FROM [") + c.formCode + QStringLiteral("]"));
        const bool b = c.formCode == QLatin1String("1095B");
        const QStringList good = b ? insured("APPLIED FOR", "ANA", "WAIT") : employee("APPLIED FOR", "ANA", "WAIT");
        const ImportRun run = import(c.formCode, {good, c.failing});
        EXPECT_EQ(run.original, 2);
        EXPECT_EQ(run.errors, 1);
        EXPECT_EQ(run.total, 1);
        const QList<QVariantList> listed = rows("SELECT DISTINCT FirstName, LastName, FILETYPE FROM TempPayeeErr");
        EXPECT_EQ(listed, (QList<QVariantList>{{"NO", "TIN", c.fileType}}));
        EXPECT_EQ(rows(QStringLiteral("SELECT R_SSN, R_FNAME FROM [") + c.formCode + QStringLiteral("]")),
                  (QList<QVariantList>{{"APPLIED FOR", "ANA"}}));
        EXPECT_EQ(rows("SELECT SSN, FNAME FROM PERSON WHERE COMPANYID = 1"), (QList<QVariantList>{{"APPLIED FOR", "ANA"}}));
    }
}

// A recipient of the payer on file whose TIN is "APPLIED FOR" keeps its TIN kind after a
// 1095-B import; the new one of that TIN is of no SSN.
TEST_F(HealthAppend, AnAppliedForRecipientOnFileKeepsItsTinKind)
{
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 7}, {"SSN", "APPLIED FOR"}, {"LNAME", "WAITING"}, {"CHKSSN", -1}});
    const ImportRun run = import(QStringLiteral("1095B"), {insured("", "NO", "TIN", {{"R_DOB", "01021980"}})});
    EXPECT_EQ(run.total, 1);
    EXPECT_EQ(rows("SELECT PersID, CHKSSN FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{7, -1}, {8, 0}}));
}

// The 1095-B sheet has no second name line: a person applied for on file with one (a
// 1099 import wrote it) is the person the sheet's other names find, where only one
// person on file has them; the return goes to that person, who takes the sheet's street.
TEST_F(HealthAppend, AnAppliedForPersonOnFileWithASecondNameLineIsTheSheetsPerson)
{
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 7}, {"SSN", "APPLIED FOR"}, {"FNAME", "NO"}, {"MNAME", ""},
                         {"LNAME", "TIN"}, {"SUFFIX", ""}, {"NAME2", "C/O MAY"}, {"ADDRESS1", "OLD ST"}, {"CHKSSN", 0}});
    const ImportRun run = import(QStringLiteral("1095B"), {insured("APPLIED FOR", "no", "Tin", {{"R_DOB", "01021980"}})});
    EXPECT_EQ(run.total, 1);
    EXPECT_EQ(rows("SELECT PersID, NAME2, ADDRESS1 FROM PERSON WHERE COMPANYID = 1"),
              (QList<QVariantList>{{7, "C/O MAY", "1 MAIN ST"}}));
    EXPECT_EQ(rows("SELECT PERSID FROM [1095B] WHERE COMPFEDID = 1"), (QList<QVariantList>{{7}}));
}

TEST_F(HealthAppend, ATextFilesBlankLineNeverBecomesAnAppliedForReturn)
{
    // A text file's records fill the staging table by position, sheet order; a blank
    // line leaves the TIN and the date of birth missing.
    for (const QString& formCode : {QStringLiteral("1095C"), QStringLiteral("1095B")}) {
        ImportRun run = runFor(1);
        run.formCode = formCode;
        const QStringList good = formCode == QLatin1String("1095C") ? employee("234567890", "ANN", "LEE")
                                                                     : insured("234567890", "ANN", "LEE");
        const ImportOutcome outcome = RunTextImport(db, run, formOf(formCode), LineRecords({good, {QString()}}), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        EXPECT_EQ(run.original, 1) << formCode.toStdString();
        EXPECT_EQ(rows(QStringLiteral("SELECT R_SSN FROM [") + formCode + QStringLiteral("]")),
                  (QList<QVariantList>{{"234-56-7890"}}));
    }
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("SSN = 'APPLIED FOR'")), 0);
}

// A text file's line that holds a NUL, which the database cannot take, leaves alone with
// an error row of the form that names it; the other lines are imported.
TEST_F(HealthAppend, ATextLineWithANulLeavesAloneWithAnErrorRowNamingIt)
{
    const QString nul(QChar(0));
    for (const QString& formCode : {QStringLiteral("1095C"), QStringLiteral("1095B")}) {
        SCOPED_TRACE(formCode.toStdString());
        exec("DELETE FROM TempPayeeErr");
        ImportRun run = runFor(1);
        run.formCode = formCode;
        const bool c = formCode == QLatin1String("1095C");
        const QStringList good = c ? employee("234567890", "ANN", "LEE") : insured("234567890", "ANN", "LEE");
        const QStringList bad = c ? employee("345678901", "BO", "D" + nul + "AY") : insured("345678901", "BO", "D" + nul + "AY");
        const ImportOutcome outcome = RunTextImport(db, run, formOf(formCode), LineRecords({good, bad}), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        EXPECT_EQ(rows(QStringLiteral("SELECT R_SSN FROM [") + formCode + QStringLiteral("]")), (QList<QVariantList>{{"234-56-7890"}}));
        EXPECT_EQ(rows("SELECT CompanyID, SSN, FirstName, LastName, NOTES, FILETYPE FROM TempPayeeErr"),
                  (QList<QVariantList>{{1, "345678901", "BO", "DAY", "Line 2 holds a control character (NUL) and was not imported",
                                        c ? "1095-C" : "1095-B"}}));
        EXPECT_EQ(run.errors, 1);
        EXPECT_EQ(run.total, 1);
    }
}

} // namespace

// A 1095-C text line that ends before its TIN is no return: it leaves named by its line
// and counted, never stored as "APPLIED FOR" nor dropped as blank; a blank line holds
// nothing and goes.
TEST_F(HealthAppend, A1095CLineWithoutATinIsNamedNotStoredNorDroppedAsBlank)
{
    ImportRun run = runFor(1);
    run.formCode = QStringLiteral("1095C");
    const QStringList good = employee("234567890", "ANN", "LEE");
    const ImportOutcome outcome = RunTextImport(
        db, run, formOf(QStringLiteral("1095C")), LineRecords({good, {}, {QString(), QString()}, {"BO", "", "DAY"}}),
        prefixes);
    ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_EQ(run.original, 2);
    EXPECT_EQ(run.errors, 1);
    EXPECT_EQ(run.total, 1);
    EXPECT_EQ(notes(), QStringList{QStringLiteral("Line 4 holds only part of a record and was not imported")});
    EXPECT_EQ(rows("SELECT R_SSN, R_LNAME FROM [1095C] ORDER BY R_LNAME"), (QList<QVariantList>{{"234-56-7890", "LEE"}}));
}
