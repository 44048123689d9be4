/*
 * Checks the 1099-MISC and 1099-INT imports from sheet row to stored return. One test fills all
 * the columns of a form and compares the return with expected values, merged from a part both
 * forms share and a part of the form's own. The other imports one 1099-MISC sheet three times,
 * twice adding and once replacing, and uses a second payer's rows to show that an import stays
 * within its payer.
 */
#include "Import1099INT.h"
#include "Import1099MISC.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "ImportPayer.h"

#include <gtest/gtest.h>

namespace {

// The recipient columns of a fully filled row and the return columns they reach.
const QMap<QString, QString> kRecipient = {
    {"FIRSTNAME", "JANE"}, {"MIDNAME", "Q"}, {"LASTNAME", "O'DOE"}, {"SUFFIX", "JR"}, {"NAME2", "DBA"},
    {"TIN", " 400.12.3456 "}, {"ADDR_LN1", "12 MAIN ST"}, {"ADDR_LN2", "APT 4"}, {"CITY", "DENVER"},
    {"STATE", "CO"}, {"ZIP", "80202"}, {"PROVINCE", "ON"}, {"POSTALCODE", "M5V"}, {"COUNTRYCODE", "US"},
    {"PHONE", "303-555-1234"}, {"ACCOUNT_NO", "A'1"}, {"FATCA", "TRUE"}, {"TIN_2", "FALSE"},
};
// Pairs with the cells above after conversion: the TIN loses its spaces and gets dashes, O'DOE is
// stored with a double quote, A'1 loses its apostrophe, the two address lines are joined, and so
// are city, state and ZIP code. TRUE becomes X and FALSE a blank. FEDERALID and P_NAME come from
// payer 1 and not from the sheet.
const QMap<QString, QVariant> kRecipientReturn = {
    {"R_SSN", "400-12-3456"}, {"R_FNAME", "JANE"}, {"R_MNAME", "Q"}, {"R_LNAME", "O\"DOE"}, {"R_SUFFIX", "JR"},
    {"R_NAME2", "DBA"}, {"R_ADDR", "12 MAIN ST APT 4"}, {"R_CSZ", "DENVER, CO 80202"}, {"ACCT_NO", "A1"},
    {"FATCA", "X"}, {"TIN_2", ""}, {"FEDERALID", "12-3456789"}, {"P_NAME", "Acme"}, {"FINISHED", -1},
    {"ID_CLIENT", "1"},
};

// The two maps use different keys: `boxes` goes by sheet field, `returnColumns` by column of the
// return table. Both are laid over the shared recipient maps, so an entry here replaces a shared
// one of the same name.
struct FormCase {
    const ImportForm* form;
    QMap<QString, QString> boxes;            // sheet cells besides the recipient's
    QMap<QString, QVariant> returnColumns;   // what the return holds besides the recipient's
};

// The cells are chosen to show conversions as well as positions: "1,001" is stored as 1001.00, "0"
// as a blank, " 7 " as 7.00, "t" as X, "co" as CO and "12,345-6" as 12345-6. A column added to
// either form needs a filled cell here, or the test stops at its check for empty cells.
QList<FormCase> formCases()
{
    return {
        {&Import1099MISCForm(),
         {{"BOX1", "1,001"}, {"BOX2", "2"}, {"BOX3", "0"}, {"BOX4", "4.5"}, {"BOX5", "5"}, {"BOX6", "6"},
          {"BOX7", " 7 "}, {"BOX8", "8"}, {"BOX9", "t"}, {"BOX10", "10"}, {"BOX13", "13"}, {"BOX14", "14"},
          {"BOX15_a", "15.1"}, {"BOX15_b", "15.2"}, {"BOX16_1", "16.1"}, {"BOX16_2", "16.2"}, {"STATE1", "co"},
          {"STATE_ID1", "12,345-6"}, {"STATE2", "ny"}, {"STATE_ID2", "7"}, {"BOX18_1", "18.1"}, {"BOX18_2", "18.2"}},
         {{"RENTS", "1001.00"}, {"ROYALTY", "2.00"}, {"OTHER_INC", ""}, {"FEDTX_WH", "4.50"}, {"FISH_BOAT", "5.00"},
          {"MED_PMTS", "6.00"}, {"NONEE_COM", "7.00"}, {"SUB_PMTS", "8.00"}, {"DIR_SALES", "X"}, {"CROP_INS", "10.00"},
          {"PARACHUTE", "13.00"}, {"ATTORNEYPAID", "14.00"}, {"Deferral409A", "15.10"}, {"Income409A", "15.20"},
          {"STATETX1", "16.10"}, {"STATETX2", "16.20"}, {"P_STATE1", "CO"}, {"P_STATEID1", "12345-6"},
          {"P_STATE2", "NY"}, {"P_STATEID2", "7"}, {"STATEINC1", "18.10"}, {"STATEINC2", "18.20"}}},
        {&Import1099INTForm(),
         {{"PAYER_RTN", "0123'4567"}, {"BOX1", "1,001"}, {"BOX2", "2"}, {"BOX3", "0"}, {"BOX4", "4.5"}, {"BOX5", "5"},
          {"BOX6", "6"}, {"BOX7", "CANADA"}, {"BOX8", "8"}, {"BOX9", "9"}, {"BOX10", "10"}, {"BOX11", "11"},
          {"BOX13", "13"}, {"BOX14", "123,456,789"}, {"BOX15_1", "co"}, {"BOX16_1", "12,345-6"}, {"BOX17_1", "17.1"},
          {"BOX15_2", "ny"}, {"BOX16_2", "7"}, {"BOX17_2", "17.2"}},
         {{"P_RTN", "0123\"4567"}, {"INTEREST", "1001.00"}, {"PENALTY", "2.00"}, {"INT_BOND", ""},
          {"FEDTX_WH", "4.50"}, {"EXPENSES", "5.00"}, {"FORG_TXPD", "6.00"}, {"POSSESSION", "CANADA"},
          {"TAX_EXEMPT_INT", "8.00"}, {"PRIVATE_BOND", "9.00"}, {"MARKET_DISC", "10.00"}, {"BOND_PREM", "11.00"},
          {"TAX_EXEMPT_BOND", "13.00"}, {"CUSIP", "123456789"}, {"STATE", "CO"}, {"STATEID", "12345-6"},
          {"STATETAX", "17.10"}, {"STATE2", "NY"}, {"STATEID2", "7"}, {"STATETAX2", "17.20"}}},
    };
}

} // namespace

class ImportFormsTest : public ImportFixture {
protected:
    // Unlike the fixture's importForm, this leaves the run's year as a new ImportRun has it, and
    // makes each call state payer and mode.
    ImportRun importAs(const ImportForm& form, const QList<QStringList>& rows, qint64 payer, bool append)
    {
        ImportRun run;
        run.payer = *LoadImportPayer(db, payer);
        run.formCode = form.formCode;
        run.append = append;
        const ImportOutcome outcome = RunImport(db, run, form, rows, prefixes);
        EXPECT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        return run;
    }
};

TEST_F(ImportFormsTest, EveryColumnOfAFilledRowReachesItsReturnColumn)
{
    // Both forms are imported for payer 1 into the same database. Each has its own return table,
    // so one stored return is expected each time.
    for (const FormCase& c : formCases()) {
        SCOPED_TRACE(c.form->formCode.toStdString());
        QMap<QString, QString> cells = kRecipient;
        for (auto it = c.boxes.cbegin(); it != c.boxes.cend(); ++it)
            cells.insert(it.key(), it.value());
        // Every sheet column is filled.
        for (const ImportColumn& column : c.form->columns)
            ASSERT_FALSE(cells.value(column.field).isEmpty()) << column.field.toStdString();

        const ImportRun run = importAs(*c.form, {sheetRow(*c.form, cells)}, 1, false);
        EXPECT_EQ(run.total, 1);
        QMap<QString, QVariant> expected = kRecipientReturn;
        for (auto it = c.returnColumns.cbegin(); it != c.returnColumns.cend(); ++it)
            expected.insert(it.key(), it.value());
        // The column list comes from the expected map and also forms the SELECT, so value i of the
        // stored row belongs to columns[i].
        const QStringList columns = expected.keys();
        const QList<QVariantList> stored =
            rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1").arg(columns.join(", "), c.form->returnTable()));
        ASSERT_EQ(stored.size(), 1);
        // Comparing as text lets the number -1 match however the database types it; a NULL also
        // reads as a blank.
        for (int i = 0; i < columns.size(); ++i)
            EXPECT_EQ(stored[0][i].toString(), expected[columns[i]].toString()) << columns[i].toStdString();
        EXPECT_EQ(count("EfileLog", "CompanyID = 1 AND TaxForm = ?", {c.form->formCode}), 1);
    }
    // 1099-INT has no box 12: box 13 follows box 11 on the sheet.
    QStringList intFields;
    for (const ImportColumn& column : Import1099INTForm().columns)
        intFields.append(column.field);
    // Rows are laid out by position, so a column added, dropped or moved shifts the ones after it.
    // The loop above cannot notice, as it builds its rows from the same column list; these counts
    // and positions can.
    EXPECT_EQ(intFields.size(), 38);
    EXPECT_EQ(intFields.indexOf("BOX13"), intFields.indexOf("BOX11") + 1);
    EXPECT_EQ(Import1099MISCForm().columns.size(), 40);
}

TEST_F(ImportFormsTest, AddingTwiceNumbersTheReturnsWithoutDoublingTheRecipientsAndReplaceStartsAgain)
{
    const ImportForm& misc = Import1099MISCForm();
    // Payer 2 gets a recipient and a return with the TIN of the sheet's first row, so an import
    // that matched by TIN without regard to payer would show up below.
    insertRow("PERSON", {{"COMPANYID", 2}, {"PersID", 1}, {"SSN", "400-12-3456"}, {"LNAME", "DOE"}, {"1099MISC", -1}});
    insertRow("1099MISC", {{"COMPFEDID", 2}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"R_SSN", "400-12-3456"},
                           {"RENTS", "1.00"}, {"FINISHED", -1}});
    const auto recipient = [&](const char* tin, const char* last, const char* box9) {
        return sheetRow(misc, {{"TIN", tin}, {"FIRSTNAME", "A"}, {"LASTNAME", last}, {"BOX1", "100"}, {"BOX9", box9}});
    };
    // Three recipients, one for each kind of box 9: "F" and an empty cell both leave DIR_SALES
    // blank, "t" gives X.
    const QList<QStringList> sheet = {recipient("400-12-3456", "DOE", "F"), recipient("401-12-3456", "ROE", "t"),
                                      recipient("12-3456789", "ACME", "")};
    // Taken before the first import and compared after the last, so it covers both modes.
    const QList<QVariantList> otherPayer = rows("SELECT * FROM [1099MISC] WHERE COMPFEDID = 2");

    importAs(misc, sheet, 1, true);
    // Rows with a blank country give recipients in the United States; a recipient on
    // file keeps its country as it was.
    EXPECT_EQ(rows("SELECT DISTINCT COUNTRYCODE, COUNTRYNAME FROM PERSON WHERE COMPANYID = 1"),
              (QList<QVariantList>{{"US", "UNITED STATES"}}));
    EXPECT_EQ(rows("SELECT COUNTRYCODE, COUNTRYNAME FROM PERSON WHERE COMPANYID = 2"), (QList<QVariantList>{{"", ""}}));
    // The same sheet again finds its three recipients on file, so PERSON stays at three while each
    // TIN gets a second return, numbered 2.
    importAs(misc, sheet, 1, true);
    EXPECT_EQ(count("PERSON", "COMPANYID = 1"), 3);
    EXPECT_EQ(rows("SELECT R_SSN, ID_CLIENT, DIR_SALES FROM [1099MISC] WHERE COMPFEDID = 1 ORDER BY R_SSN, ID_CLIENT"),
              (QList<QVariantList>{{"12-3456789", "1", ""}, {"12-3456789", "2", ""},
                                   {"400-12-3456", "1", ""}, {"400-12-3456", "2", ""},
                                   {"401-12-3456", "1", "X"}, {"401-12-3456", "2", "X"}}));

    // Replacing drops the payer's six returns and numbers the three new ones from 1, but keeps the
    // recipients.
    importAs(misc, sheet, 1, false);
    EXPECT_EQ(count("PERSON", "COMPANYID = 1"), 3);
    EXPECT_EQ(rows("SELECT DISTINCT ID_CLIENT FROM [1099MISC] WHERE COMPFEDID = 1"), (QList<QVariantList>{{"1"}}));
    EXPECT_EQ(count("1099MISC", "COMPFEDID = 1"), 3);
    EXPECT_EQ(rows("SELECT * FROM [1099MISC] WHERE COMPFEDID = 2"), otherPayer);
    EXPECT_EQ(count("PERSON", "COMPANYID = 2"), 1);
}
