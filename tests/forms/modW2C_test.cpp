/*
 * Checks how W-2C corrections are stored, completed, deleted and printed, where each pair of boxes
 * holds a previous and a correct value. The W2CReturn fixture lays down one employee and one empty
 * return, and the boxes of screen() carry the keys of that row, so UpdateW2C has something to
 * update. From the W2C row the data goes on through MarkW2CCompleted to the payer's W3C row of the
 * year, and through PrintStaging to PrintW2C. The amount and message tests work on texts alone.
 */
#include <gtest/gtest.h>

#include "PrintForms.h"
#include "PrintStaging.h"
#include "ReturnFixture.h"
#include "W2CPairs.h"
#include "W2CRecord.h"
#include "modW2C.h"

namespace {

// Payer 5 with employee 3 and an empty W-2C 1 of the employee.
class W2CReturn : public ReturnDataFile {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, since the inserts below use its database.
        ReturnDataFile::SetUp();
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 3}, {"SSN", "234-56-7891"},
                                             {"FNAME", "Pat"}, {"LNAME", "Doe"}});
        // Only the keys are set. The other columns read as empty text until a save fills them,
        // which is how the failure test sees that nothing was stored.
        insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}});
    }

    // The keys travel as box texts here, not as members of ReturnValues. First name and employer
    // name are filled because a save with both empty answers NoEmployee.
    static ReturnValues screen()
    {
        ReturnValues values;
        values.setText(QStringLiteral("txtCompID"), QStringLiteral("5"));
        values.setText(QStringLiteral("txtPersID"), QStringLiteral("3"));
        values.setText(QStringLiteral("lblIDClient"), QStringLiteral("1"));
        values.setText(QStringLiteral("txtFirst"), QStringLiteral("Pat"));
        values.setText(QStringLiteral("txtE_Name1"), QStringLiteral("Acme Supply"));
        values.setText(QStringLiteral("txtAYear"), QStringLiteral("2014"));
        return values;
    }

    // Reads only the row made in SetUp; rows for other employees or record numbers need their own
    // query. The brackets allow any column name, such as YEAR.
    QVariant column(const QString& name)
    {
        return scalar(QStringLiteral("SELECT [") + name + QStringLiteral("] FROM W2C WHERE COMPFEDID = 5 AND PERSID = 3 "
                                                                        "AND ID_CLIENT = '1'"));
    }
};

// What a box of each kind is given on the screen and what its column then holds.
struct KindSample {
    W2CPairKind kind;
    QString previous, correct;
    QString previousStored, correctStored;
};

// The two samples of each kind differ, so a pair whose previous and correct columns were swapped
// would show up.
TEST_F(W2CReturn, EveryPairSavesItsTwoColumnsApart)
{
    // Commas are dropped from amounts, box 14 texts and state numbers, so 12,34 is stored as 1234.
    // An apostrophe becomes a double quote.
    const QList<KindSample> samples = {
        {W2CPairKind::Amount, "50,000.00", "52,000.00", "50000.00", "52000.00"},
        {W2CPairKind::Box12Code, "D", "AA", "D", "AA"},
        {W2CPairKind::Box14Text, "UNION, DUES", "O'NE", "UNION DUES", "O\"NE"},
        {W2CPairKind::StateCode, "IL", "CA", "IL", "CA"},
        {W2CPairKind::StateNumber, "12,34", "5678", "1234", "5678"},
        // Locality names keep their commas.
        {W2CPairKind::Locality, "CITY, A", "TOWN", "CITY, A", "TOWN"},
        {W2CPairKind::Mark, "X", "", "X", ""},
    };
    ReturnValues values = screen();
    // The list of pairs drives the test. A new kind needs a row in samples, because both loops
    // pass over a pair whose kind has none.
    for (const W2CPair& pair : W2CPairs()) {
        for (const KindSample& sample : samples) {
            if (sample.kind == pair.Kind) {
                values.setText(pair.PreviousBox, sample.previous);
                values.setText(pair.CorrectBox, sample.correct);
            }
        }
    }
    values.setText(QStringLiteral("txtLast"), QStringLiteral("O'Neil"));
    values.setText(QStringLiteral("txtAVoid"), QStringLiteral("X"));
    ASSERT_EQ(UpdateW2C(db, values), W2CSave::Saved);

    for (const W2CPair& pair : W2CPairs()) {
        for (const KindSample& sample : samples) {
            if (sample.kind != pair.Kind)
                continue;
            EXPECT_EQ(column(pair.PreviousColumn).toString(), sample.previousStored) << pair.PreviousColumn.toStdString();
            EXPECT_EQ(column(pair.CorrectColumn).toString(), sample.correctStored) << pair.CorrectColumn.toStdString();
        }
    }
    EXPECT_EQ(column(QStringLiteral("EE_LNAME")).toString(), QStringLiteral("O\"Neil"));
    EXPECT_EQ(column(QStringLiteral("VOID")).toString(), QStringLiteral("X"));
    EXPECT_EQ(column(QStringLiteral("YR_CORR")).toString(), QStringLiteral("2014"));
    // 36 pairs of boxes 1 to 20 and three of box 13, each column named once.
    QSet<QString> columns;
    for (const W2CPair& pair : W2CPairs())
        columns << pair.PreviousColumn << pair.CorrectColumn;
    // 39 pairs with two columns each make 78. A column named twice would shrink the set and so
    // fail the next line.
    EXPECT_EQ(W2CPairs().size(), 39);
    EXPECT_EQ(columns.size(), 78);
}

TEST_F(W2CReturn, AFailingSaveStoresNothing)
{
    ReturnValues values = screen();
    values.setText(QStringLiteral("txt_1a"), QStringLiteral("10.00"));
    // Longer than its column: the third statement fails after the first two ran.
    values.setText(QStringLiteral("txt14_1b"), QString(30, u'A'));
    EXPECT_EQ(UpdateW2C(db, values), W2CSave::Failed);
    // The wages were valid and their statement had already run, so an empty column shows that the
    // statements of a save are undone together.
    EXPECT_EQ(column(QStringLiteral("WAGES")).toString(), QString());
    EXPECT_EQ(column(QStringLiteral("EE_FNAME")).toString(), QString());

    // No row of those keys: nothing took the boxes.
    values = screen();
    // An update that matches no row is not an SQL error, so the save has to notice it and report a
    // failure itself.
    values.setText(QStringLiteral("lblIDClient"), QStringLiteral("9"));
    EXPECT_EQ(UpdateW2C(db, values), W2CSave::Failed);

    values = screen();
    // Without a first name and an employer name the answer is NoEmployee, which a caller can tell
    // from a failed statement.
    values.setText(QStringLiteral("txtFirst"), QString());
    values.setText(QStringLiteral("txtE_Name1"), QString());
    EXPECT_EQ(UpdateW2C(db, values), W2CSave::NoEmployee);
}

TEST(W2CAmounts, NineDigitsBeforeThePoint)
{
    // The limit counts digits before the point and not the value: 0123456789.5 is refused for its
    // ten digits although the leading zero adds nothing. A refused text comes back as typed, an
    // accepted one with commas and two decimals.
    const struct {
        QString typed;
        bool refused;
        QString shown;
    } cases[] = {
        {"999999999.99", false, "999,999,999.99"},
        {"1000000000", true, "1000000000"},
        {"0123456789.5", true, "0123456789.5"},
        {"1234.5", false, "1,234.50"},
        {".5", false, "0.50"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        const AmountLeave left = LeaveW2CAmount(c.typed);
        EXPECT_EQ(left.refused, c.refused) << c.typed.toStdString();
        EXPECT_EQ(left.text, c.shown) << c.typed.toStdString();
    }
}

TEST(W2CAmounts, ACorrectAmountFillsAnEmptyPartner)
{
    // A correct amount other than zero puts 0.00 into an empty previous box, and a previous amount
    // does the same for an empty correct box. A correct amount of 0.00 leaves the previous box
    // empty, and two empty boxes stay so.
    const struct {
        QString previous, correct;
        QString previousAfter, correctAfter;
    } cases[] = {
        {"", "1,234.50", "0.00", "1,234.50"},
        {"", "0.00", "", "0.00"},
        {"10.00", "", "10.00", "0.00"},
        {"10.00", "20.00", "10.00", "20.00"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        const W2CPairTexts texts = FillW2CPartner(c.previous, c.correct);
        EXPECT_EQ(texts.Previous, c.previousAfter);
        EXPECT_EQ(texts.Correct, c.correctAfter);
    }
    EXPECT_EQ(ShownW2CAmount(QStringLiteral("52000")), QStringLiteral("52,000.00"));
    // This text comes back unchanged, even with its leading blank, whereas the bare 52000 above is
    // formatted.
    EXPECT_EQ(ShownW2CAmount(QStringLiteral(" 0.00")), QStringLiteral(" 0.00"));
}

TEST_F(W2CReturn, TheCompletionAnswerSetsTheMarksAndTheW3C)
{
    ReturnValues values = screen();
    values.setText(QStringLiteral("txt_1a"), QStringLiteral("50,000.00"));
    values.setText(QStringLiteral("txt_1b"), QStringLiteral("52,000.00"));
    // The boxes must be stored before the completion, because the W-3C amounts checked below are
    // those of the saved return.
    ASSERT_EQ(UpdateW2C(db, values), W2CSave::Saved);
    const W2CKeys keys{5, 3, QStringLiteral("1")};

    QStringList status;
    // Answering yes marks the return in YEAR, sets the employee's W2C flag to -1 and brings the
    // W-3C of payer and year up to date.
    ASSERT_TRUE(MarkW2CCompleted(db, keys, true, QStringLiteral("2014"), QStringLiteral("Acme Supply"),
                                 [&status](const QString& text) { status << text; }));
    EXPECT_EQ(column(QStringLiteral("YEAR")).toString(), QStringLiteral("X"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT W2C FROM PERSON WHERE COMPANYID = 5 AND PERSID = 3")).toInt(), -1);
    EXPECT_EQ(rows(QStringLiteral("SELECT FORMCOUNT, WAGES, CORR_WAGE FROM W3C WHERE COMPFEDID = 5 AND YR_CORR = '2014'")),
              (QList<QVariantList>{{1, "50000.00", "52000.00"}}));
    // The callback is called a second time with an empty text, which clears the message when the
    // work is done.
    EXPECT_EQ(status, (QStringList{"Create W3C info", ""}));

    // No: the marks go, the printed flag is reset, the W-3C stays as it was.
    exec(QStringLiteral("UPDATE W2C SET PRINTED = -1"));
    ASSERT_TRUE(MarkW2CCompleted(db, keys, false, QStringLiteral("2014"), QStringLiteral("Acme Supply")));
    EXPECT_EQ(column(QStringLiteral("YEAR")).toString(), QString());
    EXPECT_EQ(column(QStringLiteral("PRINTED")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT W2C FROM PERSON WHERE COMPANYID = 5 AND PERSID = 3")).toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("W3C"), QStringLiteral("COMPFEDID = 5 AND FORMCOUNT = 1")), 1);

    // Deleting the last completed W-2C of the year removes the W-3C.
    ASSERT_TRUE(MarkW2CCompleted(db, keys, true, QStringLiteral("2014"), QStringLiteral("Acme Supply")));
    ASSERT_TRUE(DeleteW2C(db, keys, QStringLiteral("2014"), QStringLiteral("Acme Supply")));
    EXPECT_EQ(count(QStringLiteral("W2C")), 0);
    EXPECT_EQ(count(QStringLiteral("W3C")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT W2C FROM PERSON WHERE COMPANYID = 5 AND PERSID = 3")).toInt(), 0);
    // The flag goes back to -1 although the employee has no W-2C left: this call does not depend
    // on a stored return.
    ASSERT_TRUE(KeepW2CFlag(db, 5, 3));
    EXPECT_EQ(scalar(QStringLiteral("SELECT W2C FROM PERSON WHERE COMPANYID = 5 AND PERSID = 3")).toInt(), -1);
}

TEST_F(W2CReturn, ANewEmployeeAndW2CAreStoredTogether)
{
    ReturnValues values = screen();
    // An empty employee number asks for a new employee, who gets the number after the 3 from
    // SetUp.
    values.setText(QStringLiteral("txtPersID"), QString());
    values.setText(QStringLiteral("txtFirst"), QStringLiteral("John"));
    values.setText(QStringLiteral("txtLast"), QStringLiteral("O'Smith"));
    values.setText(QStringLiteral("txtMI"), QStringLiteral("Q"));
    values.setText(QStringLiteral("txtCorrectSSN"), QStringLiteral("123-45-6789"));
    values.setText(QStringLiteral("txtEE_Address"), QStringLiteral("9 Elm Rd"));
    values.setText(QStringLiteral("txtEE_State_Zip"), QStringLiteral("Dayton, OH 45402"));
    values.setText(QStringLiteral("txt_2b"), QStringLiteral("1,000.00"));

    const std::optional<W2CKeys> keys = SaveNewEmpW2C(db, values, true);
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->PersId, 4);
    EXPECT_EQ(keys->IdClient, QStringLiteral("1"));
    // The city line is split into its parts for PERSON, the country is filled in as US, and
    // NAMELIST joins SSN, last name, first name and initial.
    EXPECT_EQ(rows(QStringLiteral("SELECT NAMELIST, LNAME, CITY, STATE, ZIP, COUNTRYCODE, COUNTRYNAME FROM PERSON "
                                  "WHERE COMPANYID = 5 AND PERSID = 4")),
              (QList<QVariantList>{{"123-45-6789   O\"Smith, John Q", "O\"Smith", "Dayton", "OH", "45402", "US",
                                    "UNITED STATES"}}));
    // The W-2C keeps city, state and ZIP together as one line, and the amount typed into txt_2b
    // lands in the corrected column.
    EXPECT_EQ(rows(QStringLiteral("SELECT EE_SSN, CORR_TXWH, EE_CSZ FROM W2C WHERE COMPFEDID = 5 AND PERSID = 4")),
              (QList<QVariantList>{{"123-45-6789", "1000.00", "Dayton, OH 45402"}}));

    // A second W-2C of the same employee takes the next record number; choosing the
    // employee then shows the highest.
    ASSERT_TRUE(SaveNewEmpW2C(db, values, false));
    EXPECT_EQ(LatestW2CRecord(db, 5, 4), QStringLiteral("2"));
    // An employee without any W-2C gives no value, which differs from an empty record number.
    EXPECT_EQ(LatestW2CRecord(db, 5, 99), std::nullopt);
}

// The employee of the SSN is looked up among every payer's recipients; where the payer
// of the W-2C has one of its own, that one fills the boxes, though another payer's was
// stored first.
TEST_F(W2CReturn, AnEmployeeIsFoundBySsnAmongEveryPayersRecipientsThePayersOwnFirst)
{
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 6}, {"PERSID", 1}, {"SSN", "555-12-3456"}, {"FNAME", "Ann"},
                                         {"LNAME", "O\"Hara"}, {"CITY", "Dayton"}, {"STATE", "OH"}, {"ZIP", "45402"}});
    // Payer 5 has no recipient with this SSN yet, so the one of payer 6 answers, with the stored
    // double quote turned back into an apostrophe.
    const std::optional<W2CEmployee> found = CountPersonBySSN(db, QStringLiteral("555-12-3456"), 5);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Last, QStringLiteral("O'Hara"));
    EXPECT_EQ(found->City, QStringLiteral("Dayton"));
    EXPECT_FALSE(CountPersonBySSN(db, QStringLiteral("999-99-9999"), 5));

    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 4}, {"SSN", "555-12-3456"}, {"FNAME", "Ann"},
                                         {"LNAME", "Lee"}, {"CITY", "Akron"}, {"STATE", "OH"}, {"ZIP", "44308"}});
    // Payer 5 gets its own recipient although that row was stored second. Payer 7, which has none,
    // and a missing payer both get the first one stored.
    for (const auto& [payer, city] : {std::pair<std::optional<qint64>, const char*>{5, "Akron"}, {6, "Dayton"},
                                      {7, "Dayton"}, {std::nullopt, "Dayton"}}) {
        const std::optional<W2CEmployee> own = CountPersonBySSN(db, QStringLiteral("555-12-3456"), payer);
        ASSERT_TRUE(own);
        EXPECT_EQ(own->City, QLatin1String(city)) << payer.value_or(0);
    }
}

TEST(W2CMessages, TheUnsavedDataQuestionFollowsTheSaveCaption)
{
    // The ampersand marks the shortcut key in the caption and must not appear in the message. A
    // caption that is neither Save nor Update brings no question.
    EXPECT_EQ(W2CDataEditedQuestion(QStringLiteral("&Save"))->text,
              QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and continue."));
    EXPECT_EQ(W2CDataEditedQuestion(QStringLiteral("&Update"))->text,
              QStringLiteral("you have unsaved data.  Click Update on the form screen to save your data and continue."));
    EXPECT_FALSE(W2CDataEditedQuestion(QStringLiteral("Undelete")));
}

// The row made when an employee is picked carries the year and form corrected and an
// empty void mark, so that it reloads with its year before the first save.
TEST_F(W2CReturn, ARowMadeForAPickedEmployeeKeepsTheYear)
{
    ReturnValues values = screen();
    values.setText(QStringLiteral("txtAYear"), QStringLiteral("2015"));
    values.setText(QStringLiteral("txtACorrect"), QStringLiteral("W-2"));
    // SetUp already made record 1, so the new row is number 2, and the function returns that
    // number.
    ASSERT_EQ(CreateW2C(db, values, 5, 3, W2CCreate::WithYear), QStringLiteral("2"));
    EXPECT_EQ(rows(QStringLiteral("SELECT YR_CORR, FORM_CORR, VOID, E_NAME FROM W2C WHERE ID_CLIENT = '2'")),
              (QList<QVariantList>{{"2015", "W-2", "", "Acme Supply"}}));
}

// The printed copy shows the apostrophes of every employer and employee line, the
// employer's second address line too.
TEST_F(W2CReturn, PrintCopiesShowApostrophes)
{
    // Writes the stored form straight into the row, with double quotes for apostrophes. No
    // condition is needed, as SetUp's row is the only one in the table.
    exec(QStringLiteral("UPDATE W2C SET E_NAME = 'Acme\"s', E_ADDRLN1 = '1 Main St', E_ADDRLN2 = 'Kay\"s Mill', "
                        "EE_LNAME = 'O\"Neil'"));
    PrintContext context;
    context.formKey = QStringLiteral("W2C");
    context.payerKey = 5;
    // Each entry pairs an employee number with a record number, here the return from SetUp.
    context.returns = {{3, QStringLiteral("1")}};
    PrintStaging staging(db);
    ASSERT_TRUE(staging.stageJob(context));
    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, E_ADDRLN2, EE_LNAME FROM PrintW2C")),
              (QList<QVariantList>{{QStringLiteral("Acme's"), QStringLiteral("Kay's Mill"), QStringLiteral("O'Neil")}}));
}

} // namespace
