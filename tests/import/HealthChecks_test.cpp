/*
 * Runs the import checks for staged 1095-B and 1095-C rows against a test database and compares
 * what they leave behind. Most tests hand a table of cases to expectNotes, which stages one row
 * per case, runs the given check inside a transaction and reads the error messages back. The
 * others stage rows with stageRaw, call a check or clean-up directly and look at the staged cells
 * or the error rows. Both ways share the y151095B and y151095C staging tables and TempPayeeErr, so
 * expectNotes empties its form's table and the error list before each case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "HealthImport.h"
#include "HealthImportFixture.h"
#include "ImportErrorCodes1095.h"
#include "ImportErrorPass.h"
#include "Transaction.h"
#include "modAppend1095B.h"
#include "modAppend1095C.h"
#include "modCheck1095B.h"
#include "modCheck1095C.h"

namespace {

// One line of a case table. An empty notes list is an expectation too: the check must leave no
// message for that row.
struct Case {
    QMap<QString, QString> staged;   // the fields of one staged row (the others empty)
    QStringList notes;               // the error list's messages after the check, in order
};

// Adds two helpers to the import fixture: stageRaw writes one row exactly as given, with no
// formatting, and expectNotes builds on it to run a table of cases.
class HealthChecks : public HealthImportFixture {
protected:
    // A staged row as given, every other field empty, for payer 1 and TIN 234-56-7890
    // unless the fields say otherwise.
    void stageRaw(const QString& formCode, QMap<QString, QString> fields)
    {
        // Only a missing key gets the default TIN, so a case can still stage an empty one by
        // naming R_SSN with an empty value. The map is a by-value copy, and the caller's case
        // stays as written.
        if (!fields.contains(QStringLiteral("R_SSN")))
            fields.insert(QStringLiteral("R_SSN"), QStringLiteral("234-56-7890"));
        // Any form code but 1095B takes the 1095C layout.
        const QList<HealthStagingField>& layout = formCode == QLatin1String("1095B") ? Staging1095BLayout() : Staging1095CLayout();
        QStringList names;
        QStringList marks;
        QVariantList values;
        // The three lists grow in step, so the nth placeholder binds the nth column. The layout
        // drives the loop, not the map: a misspelt field name in a case is silently dropped and
        // its column staged empty. The default is an empty string that is not null, which keeps a
        // left-out field distinct from a database NULL.
        for (const HealthStagingField& field : layout) {
            names.append(field.field);
            marks.append(QStringLiteral("?"));
            values.append(fields.value(field.field, QString(QLatin1String(""))));
        }
        // The payer's number has to be appended after the loop, because COMPFEDID is the last
        // column and the last placeholder of the statement.
        values.append(1);
        exec(QStringLiteral("INSERT INTO y15") + formCode + QStringLiteral(" (") + names.join(u',')
                 + QStringLiteral(", COMPFEDID) VALUES (") + marks.join(u',') + QStringLiteral(", ?)"),
             values);
    }

    // Each case on its own: its row staged, the check run, the messages it left.
    void expectNotes(const QString& formCode, const QList<Case>& cases, const std::function<void(ImportErrorPass&)>& check)
    {
        // The staging table and the error list spell the form differently: 1095C becomes 1095-C by
        // putting a dash after the fourth character.
        const QString fileType = formCode.left(4) + QLatin1Char('-') + formCode.mid(4);
        for (const Case& c : cases) {
            // Rows of the case before would otherwise be checked again and their messages counted
            // against this one.
            exec(QStringLiteral("DELETE FROM y15") + formCode);
            exec(QStringLiteral("DELETE FROM TempPayeeErr"));
            stageRaw(formCode, c.staged);
            // The run is for payer 1, the same number stageRaw writes to COMPFEDID.
            ImportRun run = runFor(1);
            Transaction tx(db);   // as an import runs them: one unit of work
            ImportErrorPass errors(db, run, QStringLiteral("y15") + formCode, fileType);
            check(errors);
            tx.commit();
            QStringList described;
            for (auto it = c.staged.cbegin(); it != c.staged.cend(); ++it)
                described.append(it.key() + QLatin1Char('=') + it.value());
            // All cases share this one assertion, so a failure prints the staged fields, as in
            // MONTH_START=13, to tell which case it was. EXPECT rather than ASSERT lets the
            // remaining cases run.
            EXPECT_EQ(notes(fileType), c.notes) << described.join(u' ').toStdString();
        }
    }
};

const QString kMonthStart = QStringLiteral("The MONTH START is invalid");
// Despite its wording, the cases below expect this message when an All 12 Months code and a month
// code stand side by side, not when both are absent.
const QString kBox14 = QStringLiteral("Box 14 code is required in either All 12 months or in individual month");
const QString kBox16 = QStringLiteral("Box 16 code is required in either All 12 months or in individual month");

TEST_F(HealthChecks, MonthStartAndCodes)
{
    // The month is judged by its value: 1E1 reads as 10 and passes, 1e2 reads as 100 and fails,
    // and 00 and -01 pass too. Codes pass in either letter case, and each box has its own set, so
    // 2A fails in box 14 and passes in box 16. Invalid codes are emptied before the two kinds of
    // cell are compared: 1Z for all months beside 1A for January gives one message, not two. A
    // lone space counts as a code in a month cell but not in the All 12 Months cell.
    expectNotes(QStringLiteral("1095C"),
                {
                    {{{"MONTH_START", ""}}, {}},
                    {{{"MONTH_START", "12"}}, {}},
                    {{{"MONTH_START", "00"}}, {}},
                    {{{"MONTH_START", "-01"}}, {}},
                    {{{"MONTH_START", "13"}}, {kMonthStart}},
                    {{{"MONTH_START", "ab"}}, {kMonthStart}},
                    // The value read is the whole number, exponent included.
                    {{{"MONTH_START", "1E1"}}, {}},
                    {{{"MONTH_START", "1e2"}}, {kMonthStart}},
                    {{{"MONTH_START", " 7 "}}, {}},
                    {{{"MONTH_START", "7x"}}, {kMonthStart}},
                    {{{"CODE_14_ALL", "  "}, {"CODE_14_JAN", "1a"}}, {}},
                    {{{"CODE_14_ALL", "1 "}}, {"The Code 14 is invalid"}},
                    {{{"CODE_14_MAR", "2A"}}, {"The Code 14 March is invalid"}},
                    {{{"CODE_16_ALL", "1A"}}, {"The Code 16 is invalid"}},
                    {{{"CODE_16_SEPT", "2J"}}, {"The Code 16 September is invalid"}},
                    {{{"CODE_14_JAN", "1J"}, {"CODE_16_JAN", "2"}},
                     {"The Code 14 January is invalid", "The Code 16 January is invalid"}},
                    // All 12 Months beside month codes, after the invalid codes are emptied.
                    {{{"CODE_14_ALL", "1A"}, {"CODE_14_JAN", "1H"}}, {kBox14}},
                    {{{"CODE_14_ALL", "1Z"}, {"CODE_14_JAN", "1A"}}, {"The Code 14 is invalid"}},
                    {{{"CODE_16_ALL", "2A"}, {"CODE_16_FEB", "2Z"}}, {"The Code 16 February is invalid"}},
                    {{{"CODE_14_ALL", " "}, {"CODE_14_JAN", "1A"}}, {}},
                    {{{"CODE_14_ALL", "1a"}, {"CODE_14_DEC", " "}}, {kBox14}},
                    {{{"CODE_14_ALL", "1A"}, {"CODE_14_MAY", "1B"}, {"CODE_16_ALL", "2A"}, {"CODE_16_MAY", "2b"}},
                     {kBox14, kBox16}},
                },
                Check1095CCodes);
}

TEST_F(HealthChecks, AFailingCodeIsEmptiedAndAPassingOneKeptAsStaged)
{
    // One month out of range, one valid code in lower case, and one box 16 code in a box 14 cell.
    stageRaw(QStringLiteral("1095C"), {{"MONTH_START", "13"}, {"CODE_14_JAN", "1a"}, {"CODE_14_FEB", "2A"}});
    ImportRun run = runFor(1);
    ImportErrorPass errors(db, run, QStringLiteral("y151095C"), QStringLiteral("1095-C"));
    Check1095CCodes(errors);
    // A null QString equals an empty one, so this holds whether the emptied cell is NULL or empty
    // text.
    EXPECT_EQ(staged(QStringLiteral("1095C"), QStringLiteral("MONTH_START")), QStringList{QString()});
    // The lower case survives: the check accepts 1a without rewriting it as 1A.
    EXPECT_EQ(staged(QStringLiteral("1095C"), QStringLiteral("CODE_14_JAN")), QStringList{QStringLiteral("1a")});
    EXPECT_EQ(staged(QStringLiteral("1095C"), QStringLiteral("CODE_14_FEB")), QStringList{QString()});
}

TEST_F(HealthChecks, Line15Amounts)
{
    // The table's last case: 1B in all twelve months and no amount must give twelve messages, in
    // calendar order.
    QMap<QString, QString> everyMonth;
    QStringList everyMessage;
    // These are the column suffixes, and June, July and September have four letters. Each word
    // must stand at the same index as its month in the list of names, since the loop pairs them by
    // position.
    const QStringList words{"JAN", "FEB", "MAR", "APR", "MAY", "JUNE", "JULY", "AUG", "SEPT", "OCT", "NOV", "DEC"};
    const QStringList names{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (int m = 0; m < 12; ++m) {
        everyMonth.insert(QStringLiteral("CODE_14_") + words[m], QStringLiteral("1B"));
        everyMessage.append(QStringLiteral("Amount in Part II, Box 15 for ") + names[m] + QStringLiteral(" is required"));
    }
    // Codes 1B and 1E with an empty amount bring the required message, while 1A asks for none. The
    // limit is inclusive: 9999.99 passes. A negative amount gets only the message about its sign,
    // even at -12345.00, which is also too long, but -.00 is zero and passes. A month code beside
    // a filled All 12 Months column is refused, and an All 12 Months amount without a code is
    // enough for that, as the February case shows. A month amount without a code brings no
    // message.
    expectNotes(QStringLiteral("1095C"),
                {
                    {{{"CODE_14_ALL", "1b"}}, {"Amount in Part II, Box 15 for All 12 Month is required"}},
                    {{{"CODE_14_ALL", "1A"}, {"AMT_15_ALL", "10.00"}}, {}},
                    {{{"CODE_14_MAR", "1E"}}, {"Amount in Part II, Box 15 for March is required"}},
                    {{{"CODE_14_ALL", "1E"}, {"AMT_15_ALL", "5.00"}, {"CODE_14_JUNE", "1A"}},
                     {"Box 14 and 15 for June should be blank"}},
                    {{{"CODE_14_ALL", "1E"}, {"AMT_15_ALL", "5.00"}, {"AMT_15_JAN", "3.00"}}, {}},
                    {{{"CODE_14_ALL", "1E"}, {"AMT_15_ALL", "5.00"}, {"CODE_14_JAN", "1C"}},
                     {"Box 14 and 15 for January should be blank"}},
                    // An amount the screen would refuse: no number, below zero, or more than
                    // 9,999.99.
                    {{{"CODE_14_JAN", "1D"}, {"AMT_15_JAN", "abc"}},
                     {"Amount in Part II, Box 15 for January is not a number"}},
                    {{{"CODE_14_ALL", "1B"}, {"AMT_15_ALL", "1.2.3"}},
                     {"Amount in Part II, Box 15 for All 12 Months is not a number"}},
                    {{{"CODE_14_JULY", "1C"}, {"AMT_15_JULY", "-0-"}},
                     {"Amount in Part II, Box 15 for July is not a number"}},
                    {{{"CODE_14_MAR", "1C"}, {"AMT_15_MAR", "12345.00"}},
                     {"Amount in Part II, Box 15 for March is more than 9,999.99"}},
                    {{{"CODE_14_ALL", "1E"}, {"AMT_15_ALL", "1234567"}},
                     {"Amount in Part II, Box 15 for All 12 Months is more than 9,999.99"}},
                    {{{"CODE_14_ALL", "1E"}, {"AMT_15_ALL", "9999.99"}}, {}},
                    // A share below zero is none the box takes, whatever its length.
                    {{{"CODE_14_JAN", "1D"}, {"AMT_15_JAN", "-5.00"}},
                     {"Amount in Part II, Box 15 for January cannot be negative"}},
                    {{{"CODE_14_ALL", "1E"}, {"AMT_15_ALL", "-1234.00"}},
                     {"Amount in Part II, Box 15 for All 12 Months cannot be negative"}},
                    {{{"CODE_14_SEPT", "1B"}, {"AMT_15_SEPT", "-12345.00"}},
                     {"Amount in Part II, Box 15 for September cannot be negative"}},
                    {{{"CODE_14_MAR", "1C"}, {"AMT_15_MAR", "-.00"}}, {}},
                    {{{"CODE_14_SEPT", "1B"}, {"AMT_15_SEPT", ".50"}}, {}},
                    // Beside a code that takes none the amount is emptied, whatever it holds.
                    {{{"CODE_14_JAN", "1A"}, {"AMT_15_JAN", "abc"}}, {}},
                    {{{"CODE_14_JAN", "1F"}, {"AMT_15_JAN", "3.00"}}, {}},
                    {{{"CODE_14_ALL", " "}, {"AMT_15_ALL", "1.00"}, {"CODE_14_FEB", "1A"}},
                     {"Box 14 and 15 for February should be blank"}},
                    {everyMonth, everyMessage},
                },
                Check1095CAmounts);
}

// Every message of the table fits the error list's notes column (75 characters), and
// every code the amount cell that holds it.
TEST(HealthErrorCodes, EveryMessageFitsTheErrorListAndEveryAmountCodeItsCell)
{
    for (const ImportErrorCode1095& code : ImportErrorCodes1095()) {
        // The placeholder is filled with two characters before measuring, as a two-digit line
        // number would fill it. The copy is needed because replace edits the string in place.
        EXPECT_LE(QString(code.message).replace(QStringLiteral("%1"), QStringLiteral("22")).size(), 75)
            << code.message.toStdString();
        // Only amount codes are measured, because a failing amount is overwritten in its own cell
        // by its code, as JuneDup is in the next test.
        if (code.check == HealthCheck::Amounts) {
            EXPECT_LE(code.code.size(), 20) << code.code.toStdString();
        }
    }
}

TEST_F(HealthChecks, AnAmountBesideACodeThatTakesNoneIsEmptiedAndAFailingOneHoldsItsCode)
{
    // January has an amount but no code, June has a code that clashes with the All 12 Months
    // column, and that column itself is in order.
    stageRaw(QStringLiteral("1095C"), {{"CODE_14_ALL", "1E"},
                                       {"AMT_15_ALL", "5.00"},
                                       {"CODE_14_JUNE", "1A"},
                                       {"AMT_15_JUNE", "2.00"},
                                       {"AMT_15_JAN", "3.00"}});
    ImportRun run = runFor(1);
    ImportErrorPass errors(db, run, QStringLiteral("y151095C"), QStringLiteral("1095-C"));
    Check1095CAmounts(errors);
    EXPECT_EQ(staged(QStringLiteral("1095C"), QStringLiteral("AMT_15_ALL")), QStringList{QStringLiteral("5.00")});
    // No message goes with this one: the amount is simply dropped.
    EXPECT_EQ(staged(QStringLiteral("1095C"), QStringLiteral("AMT_15_JAN")), QStringList{QString()});
    // The code replaces the staged 2.00 and marks the cell as failed. The month's own code below
    // stays as it was.
    EXPECT_EQ(staged(QStringLiteral("1095C"), QStringLiteral("AMT_15_JUNE")), QStringList{QStringLiteral("JuneDup")});
    EXPECT_EQ(staged(QStringLiteral("1095C"), QStringLiteral("CODE_14_JUNE")), QStringList{QStringLiteral("1A")});
}

TEST_F(HealthChecks, CoverageFlagsAreNormalisedOnce)
{
    stageRaw(QStringLiteral("1095C"), {{"PART3_COVERAGE", "F"},
                                       {"PART3_17_JAN", "T"},
                                       {"PART3_17_FEB", "t"},
                                       {"PART3_17_MAR", "X"},
                                       {"PART3_17_APR", "f"},
                                       {"PART3_17_MAY", ""},
                                       {"PART3_17B", "345-67-8901"},
                                       {"PART3_18C", "01/02/2003"},
                                       {"PART3_19B", "345-67-8902"},
                                       {"PART3_19C", "01/02/2003"},
                                       {"PART3_22D", "T"}});
    // stageRaw writes empty text for fields left out, so a NULL can only be set afterwards. It
    // must come through as NULL and not turn into empty text.
    exec(QStringLiteral("UPDATE y151095C SET PART3_20D = NULL"));
    Normalize1095CChecks(db);
    const QList<QPair<const char*, QVariant>> expected = {
        {"PART3_COVERAGE", ""}, {"PART3_17_JAN", "X"}, {"PART3_17_FEB", "X"}, {"PART3_17_MAR", "X"},
        {"PART3_17_APR", ""},   {"PART3_17_MAY", ""},  {"PART3_17_JUNE", ""}, {"PART3_18C", "01/02/2003"},
        {"PART3_19C", ""},      {"PART3_22D", "X"},    {"PART3_20D", QVariant()},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(scalar(QStringLiteral("SELECT ") + QLatin1String(field) + QStringLiteral(" FROM y151095C")), value) << field;
}

TEST_F(HealthChecks, The1095BCoveredLines)
{
    const QString ssn = QStringLiteral("Line 23 Covered SSN is invalid");
    const QString months = QStringLiteral("Line 23 cannot have both all 12 months and individuals months selected");
    auto line23 = [](const char* name, const char* tin, const char* born, const char* all12, const char* month = "") {
        return QMap<QString, QString>{{"PART4_23A", name}, {"PART4_23B", tin}, {"PART4_23C", born},
                                      {"PART4_23D", all12}, {"PART4_23_NOV", month}};
    };
    // A line with no name, SSN or date of birth is not checked, whatever its marks. A named person
    // needs an SSN or a date of birth. The SSN must have dashes, though 12-345-6789 passes, and
    // the date must be a real one in two-digit form: 12/31/2015 passes, 01/01/2016 does not. The
    // months message comes both when all 12 and a single month are marked and when nothing is. One
    // line can collect four messages, in the order name, SSN, date, months.
    expectNotes(QStringLiteral("1095B"),
                {
                    {line23("", "", "", "X", "X"), {}},
                    {line23("KID", "", "12/31/2015", "X"), {}},
                    {line23("KID", "", "", ""), {ssn, months}},
                    {line23("", "123-45-6789", "", "X"), {"Line 23 Covered Name is invalid"}},
                    {line23("KID", "123456789", "", "X"), {ssn}},
                    {line23("KID", "12-345-6789", "", "X"), {}},
                    {line23("KID", "12a-45-6789", "", "X"), {ssn}},
                    {line23("KID", "  ", "", "X"), {ssn}},
                    {line23("KID", "", "01/01/2016", "X"), {"Line 23 Covered DOB is invalid"}},
                    {line23("KID", "", "2/3/1990", "X"), {"Line 23 Covered DOB is invalid"}},
                    {line23("KID", "", "13/45/1990", "X"), {"Line 23 Covered DOB is invalid"}},
                    {line23("KID", "", "12/31/2015", "X", "X"), {months}},
                    {line23("KID", "", "12/31/2015", "", "X"), {}},
                    {line23("", "12a", "1990", ""),
                     {"Line 23 Covered Name is invalid", ssn, "Line 23 Covered DOB is invalid", months}},
                    {{{"PART4_28A", "KID"}}, {"Line 28 Covered SSN is invalid",
                                              "Line 28 cannot have both all 12 months and individuals months selected"}},
                },
                [](ImportErrorPass& errors) {
                    Check1095BLine23(errors);
                    Check1095BLine28(errors);
                });
}

TEST_F(HealthChecks, The1095CCoverageAndCoveredLines)
{
    expectNotes(QStringLiteral("1095C"),
                {
                    {{{"PART3_COVERAGE", "X"}, {"PART3_17D", "X"}}, {"At least one covered individual required in Part III"}},
                    {{{"PART3_19A", "KID"}, {"PART3_19B", "345-67-8901"}, {"PART3_19D", "X"}}, {"SelfInsured"}},
                    {{{"PART3_18D", "X"}, {"PART3_20_JAN", "X"}}, {}},
                    {{{"PART3_COVERAGE", "X"}, {"PART3_17A", "KID"}},
                     {"Line 17 Covered SSN is invalid",
                      "Line 17 cannot have both all 12 months and individuals months selected"}},
                    {{{"PART3_COVERAGE", "X"}, {"PART3_22B", "345-67-8901"}, {"PART3_22_MAR", "X"}},
                     {"Line 22 Covered Name is invalid"}},
                },
                [](ImportErrorPass& errors) {
                    Check1095CCoverage(errors);
                    Check1095CLine17(errors);
                    Check1095CLine18(errors);
                    Check1095CLine19(errors);
                    Check1095CLine20(errors);
                    Check1095CLine21(errors);
                    Check1095CLine22(errors);
                });
}

TEST_F(HealthChecks, TheTinPassOfTheCleanUp)
{
    // The TIN is formatted before it is judged, so 234567890 passes without dashes. Three or eight
    // digits are incorrect, nine digits can still be invalid, and two digits leave no message.
    expectNotes(QStringLiteral("1095C"),
                {
                    {{{"R_SSN", "12345678"}}, {"The TIN is incorrect"}},
                    {{{"R_SSN", "123"}}, {"The TIN is incorrect"}},
                    {{{"R_SSN", "123456789"}}, {"The TIN is invalid"}},
                    {{{"R_SSN", "12"}}, {}},
                    {{{"R_SSN", "234567890"}}, {}},
                },
                [this](ImportErrorPass& errors) {
                    // The whole clean-up stands in for a single check here. It takes the run that
                    // expectNotes gave the pass and works inside the same transaction.
                    CleanUp1095CImport(db, errors.run());
                    exec(QStringLiteral("DELETE FROM TempPayeeErr WHERE FILETYPE <> '1095-C'"));
                });
}

TEST_F(HealthChecks, ATinOnTwoRowsListsEveryRowForEachRecord)
{
    // k staged rows of a TIN and m records give k x m error rows.
    stageRaw(QStringLiteral("1095C"), {{"CODE_14_ALL", "1B"}, {"R_FNAME", "ONE"}});
    // Same default TIN as the row before, but with the amount its code asks for, so only ONE fails
    // in the first pass.
    stageRaw(QStringLiteral("1095C"), {{"CODE_14_ALL", "1B"}, {"AMT_15_ALL", "1.00"}, {"R_FNAME", "TWO"}});
    stageRaw(QStringLiteral("1095C"), {{"R_SSN", "345-67-8901"}, {"CODE_14_ALL", "1B"}, {"R_FNAME", "ELSE"}});
    ImportRun run = runFor(1);
    {
        // The inner block ends this pass before the error list is cleared and the second pass is
        // made.
        ImportErrorPass errors(db, run, QStringLiteral("y151095C"), QStringLiteral("1095-C"));
        Check1095CAmounts(errors);
    }
    // One failing record times two staged rows gives two error rows, so TWO is listed although its
    // own amount is fine. Ordering by rowid gives the order of insertion.
    EXPECT_EQ(rows(QStringLiteral("SELECT FirstName, SSN FROM TempPayeeErr ORDER BY rowid")),
              (QList<QVariantList>{{"ONE", "234-56-7890"}, {"TWO", "234-56-7890"}, {"ELSE", "345-67-8901"}}));
    exec(QStringLiteral("DELETE FROM TempPayeeErr"));
    // Empties the amount in all three rows, which also clears any code the first pass wrote there.
    // Now both rows of the shared TIN fail: 2 rows x 2 records = 4, and 1 x 1 = 1 for the other.
    exec(QStringLiteral("UPDATE y151095C SET AMT_15_ALL = ''"));
    ImportErrorPass errors(db, run, QStringLiteral("y151095C"), QStringLiteral("1095-C"));
    Check1095CAmounts(errors);
    EXPECT_EQ(count(QStringLiteral("TempPayeeErr"), QStringLiteral("SSN = '234-56-7890'")), 4);
    EXPECT_EQ(count(QStringLiteral("TempPayeeErr"), QStringLiteral("SSN = '345-67-8901'")), 1);
}

// The clean-up rejects a TIN by the error rows this run wrote: an earlier import's error
// row of the payer with the same TIN, of any form, neither takes the staged row out nor
// is touched.
TEST_F(HealthChecks, AnEarlierImportsErrorRowRejectsNoStagedRow)
{
    // Same payer and TIN as the row staged next. Only the form and the run that wrote it differ.
    exec(QStringLiteral("INSERT INTO TempPayeeErr (CompanyID, SSN, FILETYPE, NOTES) VALUES (1, '234-56-7890', '1099MISC', 'EARLIER')"));
    // The policy origin is filled because the 1095-B clean-up lists and removes a row without one,
    // which would hide what is tested here.
    stageRaw(QStringLiteral("1095B"), {{"R_FNAME", "ANN"}, {"POLICY_ORIGIN", "A"}});
    ImportRun run = runFor(1);
    Transaction tx(db);
    CleanUp1095BImport(db, run);
    tx.commit();
    EXPECT_EQ(rows(QStringLiteral("SELECT R_SSN, R_FNAME FROM y151095B")), (QList<QVariantList>{{"234-56-7890", "ANN"}}));
    // The earlier row being the only one also shows that the clean-up listed nothing for ANN.
    EXPECT_EQ(rows(QStringLiteral("SELECT SSN, FILETYPE, NOTES FROM TempPayeeErr")),
              (QList<QVariantList>{{"234-56-7890", "1099MISC", "EARLIER"}}));
}

} // namespace
