// The form binder against a real data file: loading the current record by position,
// writing the controls back, deleting, locating and moving.
#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "BindingCodes.h"
#include "BindingDataFile.h"
#include "CForm.h"

namespace {

// A payer table with one column of each kind a binder shows differently, and a screen
// of boxes bound to it.
class FormRecords : public BindingDataFile {
protected:
    // The base set-up runs first because the statements below go through its exec. GoogleTest
    // builds a fresh fixture for each test, so no test sees rows or box texts left by another.
    void SetUp() override
    {
        BindingDataFile::SetUp();
        // Name carries COLLATE NOCASE, which is why conditions written as 'gamma' or with BETA
        // find Gamma and Beta. Seen is bound to no box; only the literal in the insert test fills
        // it.
        exec(QStringLiteral("CREATE TABLE Payer (CompanyID LONG, Name TEXT(60) COLLATE NOCASE, Amount CURRENCY, "
                            "Rate DOUBLE, Active YESNO NOT NULL DEFAULT 0, Count INTEGER, Seen TEXT(10))"));
        // The three rows cover three situations: row 5 has a value in every column, with -1 as a
        // set Yes/No; row 6 is Null wherever the table allows it; row 7 holds a zero amount. Tests
        // count on exactly three rows and on keys 5, 6 and 7.
        exec(QStringLiteral("INSERT INTO Payer VALUES (5, 'Acme', 1234.5, 1234.5, -1, 3, 'x')"));
        exec(QStringLiteral("INSERT INTO Payer VALUES (6, 'Beta', NULL, NULL, 0, NULL, NULL)"));
        exec(QStringLiteral("INSERT INTO Payer VALUES (7, 'Gamma', 0, 2, 0, 1, NULL)"));
    }

    // Registers the boxes: COMPANYID is the key unless told otherwise.
    void bind(CForm& form, bool nameIsKey = false)
    {
        // Exactly one of COMPANYID and NAME is the key. With nameIsKey the tests can leave the key
        // box empty while COMPANYID holds a number.
        form.AddField(QStringLiteral("COMPANYID"), FLONG, !nameIsKey, DTEXT, &companyId);
        form.AddField(QStringLiteral("NAME"), FSTR, nameIsKey, DTEXT, &name);
        // The field type need not match the column: a CURRENCY column is registered as FSTR, and
        // the DOUBLE below as FINT. The same stored 1234.5 therefore has two expected texts,
        // $1,234.50 here and 1234.5 in RATE.
        form.AddField(QStringLiteral("AMOUNT"), FSTR, false, DTEXT, &amount);
        form.AddField(QStringLiteral("RATE"), FINT, false, DTEXT, &rate);
        form.AddField(QStringLiteral("ACTIVE"), FBOOL, false, DCHECK, &active);
        form.AddField(QStringLiteral("COUNT"), FINT, false, DTEXT, &count);
    }

    // Each marker in double angle brackets follows its column and names the field that receives
    // it. Markers are in mixed case while fields are registered in capitals, so the match ignores
    // case. There is no WHERE, which lets tests add a condition with SetSelectWhere.
    const QString select = QStringLiteral("SELECT CompanyID <<CompanyID>>, Name <<Name>>, Amount <<Amount>>, "
                                          "Rate <<Rate>>, Active <<Active>>, Count <<Count>> FROM Payer");

    // The form gets the addresses of these controls. They are fixture members and the forms are
    // locals of the tests, so the controls outlive each form bound to them.
    QLineEdit companyId;
    QLineEdit name;
    QLineEdit amount;
    QLineEdit rate;
    QCheckBox active;
    QLineEdit count;
};

TEST_F(FormRecords, LoadsTheCurrentRecordByPositionWithTheTextOfEachColumnType)
{
    CForm form(db, prompter);
    bind(form);
    ASSERT_TRUE(form.SetSelect(select));
    // The question mark takes its value from the list, so 5 is bound and not pasted into the text.
    // The template has to be set first and ExecuteSelect has to run before there is a record to
    // load.
    form.SetSelectWhere(QStringLiteral("WHERE CompanyID = ?"), {5});
    ASSERT_TRUE(form.ExecuteSelect());
    EXPECT_EQ(form.NumRecs(), 1);
    ASSERT_TRUE(form.LoadToForm());
    EXPECT_EQ(companyId.text(), QStringLiteral("5"));
    EXPECT_EQ(name.text(), QStringLiteral("Acme"));
    EXPECT_EQ(amount.text(), QStringLiteral("$1,234.50"));
    EXPECT_EQ(rate.text(), QStringLiteral("1234.5"));
    EXPECT_TRUE(active.isChecked());
    EXPECT_EQ(count.text(), QStringLiteral("3"));
    // Loading also records the prior value as a quoted literal. AMOUNT is registered as text, so
    // its prior value is the formatted '$1,234.50' in quotes and not the number 1234.5.
    EXPECT_EQ(form.Field(QStringLiteral("NAME"))->PriorValue(), QStringLiteral("'Acme'"));
    EXPECT_EQ(form.Field(QStringLiteral("AMOUNT"))->PriorValue(), QStringLiteral("'$1,234.50'"));

    // Nulls: an empty text, except a double, which shows 0.00.
    form.SetSelectWhere(QStringLiteral("CompanyID = ?"), {6});
    // The second condition replaces the first: joined with it, CompanyID would have to be 5 and 6
    // at once and nothing would be found. It also works without the leading WHERE that the first
    // one had.
    ASSERT_TRUE(form.ExecuteSelect());
    ASSERT_TRUE(form.LoadToForm());
    // The box still held $1,234.50 from row 5, so this shows that a Null overwrites the old text
    // and does not skip the control.
    EXPECT_EQ(amount.text(), QString());
    EXPECT_EQ(rate.text(), QStringLiteral("0.00"));
    EXPECT_FALSE(active.isChecked());
    EXPECT_EQ(count.text(), QString());
}

TEST_F(FormRecords, ResultColumnsGoToTheFieldOfTheirMarkerByPositionNotByName)
{
    CForm form(db, prompter);
    bind(form);
    // The row comes back as Gamma, 2, 7, and the markers in order are COMPANYID and NAME. The
    // first value goes to the first marker and the second value to the second, whatever column
    // each marker stands beside.
    ASSERT_TRUE(form.SetSelect(QStringLiteral("SELECT Name <<CompanyID>>, Rate, CompanyID <<Name>> FROM Payer "
                                              "WHERE CompanyID = 7")));
    ASSERT_TRUE(form.ExecuteSelect());
    ASSERT_TRUE(form.LoadToForm());
    EXPECT_EQ(companyId.text(), QStringLiteral("Gamma"));
    // The unmarked Rate column lands in NAME: the fault every template check guards against.
    EXPECT_EQ(name.text(), QStringLiteral("2"));
}

TEST_F(FormRecords, ASelectThatFindsNothingLeavesTheControlsAlone)
{
    CForm form(db, prompter);
    bind(form);
    // A text that is in no record makes any write to the control visible at the end of the test.
    name.setText(QStringLiteral("typed"));
    ASSERT_TRUE(form.SetSelect(select));
    form.SetSelectWhere(QStringLiteral("Name = ?"), {QStringLiteral("nobody")});
    // Finding no record is a success, not an error. Callers have to look at NumRecs or at the
    // record number, which is -1 here and not the 0 that stands for a position before the first or
    // past the last record.
    EXPECT_TRUE(form.ExecuteSelect());
    EXPECT_EQ(form.NumRecs(), 0);
    EXPECT_EQ(form.GetRecordNum(), -1);
    EXPECT_FALSE(form.LoadToForm());
    EXPECT_EQ(name.text(), QStringLiteral("typed"));
}

TEST_F(FormRecords, ABlankConditionIsLeftOutAndAPastedConditionStillWorks)
{
    CForm form(db, prompter);
    bind(form);
    ASSERT_TRUE(form.SetSelect(select));
    // The word NULL and a text of spaces both count as no condition. All three rows come back, and
    // the statement must not contain a dangling WHERE.
    for (const QString& blank : {QStringLiteral("NULL"), QStringLiteral("   ")}) {
        form.SetSelectWhere(blank);
        ASSERT_TRUE(form.ExecuteSelect());
        EXPECT_EQ(form.NumRecs(), 3);
        EXPECT_FALSE(form.LastStatement().contains(QLatin1String("WHERE")));
    }
    // A condition with its values written in it needs no value list. 'gamma' matches the stored
    // Gamma through the column's collation.
    form.SetSelectWhere(QStringLiteral("(Name = 'gamma') AND CompanyID = 7"));
    ASSERT_TRUE(form.ExecuteSelect());
    EXPECT_EQ(form.NumRecs(), 1);
}

TEST_F(FormRecords, UpdateLeavesOutAClearedNonKeyFieldAndBindsTheRest)
{
    CForm form(db, prompter);
    bind(form);
    // The template ends after its assignments; the condition is given separately and joined on
    // when the update runs.
    ASSERT_TRUE(form.SetUpdate(QStringLiteral("UPDATE Payer SET Name = <<Name>>, Count = <<Count>>, "
                                              "Active = <<Active>>")));
    form.SetUpdateWhere(QStringLiteral(" WHERE CompanyID = ?"), {5});
    // An emptied box that is no key drops its whole assignment, so Name keeps Acme. Clearing a box
    // therefore cannot blank a column through this update.
    name.clear();
    count.setText(QStringLiteral("9"));
    // An unchecked box is a value, not an empty field: ACTIVE stays in the statement and writes 0.
    active.setChecked(false);
    ASSERT_TRUE(form.ExecuteUpdate());
    // The text comes out in capitals, and the extra spaces mark where the Name assignment was
    // dropped. The placeholders stand for 9, 0 and 5 in that order, the condition's value last.
    EXPECT_EQ(form.LastStatement(), QStringLiteral("UPDATE PAYER SET    COUNT = ?,  ACTIVE = ? WHERE COMPANYID = ?"));
    EXPECT_EQ(rows(QStringLiteral("SELECT Name, Count, Active FROM Payer WHERE CompanyID = 5")),
              (QList<QVariantList>{{QStringLiteral("Acme"), qlonglong(9), qlonglong(0)}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Payer WHERE Count = 9")), QVariant(qlonglong(1)));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(FormRecords, UpdateWithNothingToWriteRunsNothingAndSucceeds)
{
    CForm form(db, prompter);
    bind(form);
    // The boxes start empty, so both assignments fall away. No condition is set either, but that
    // does not matter because no statement is built.
    ASSERT_TRUE(form.SetUpdate(QStringLiteral("UPDATE Payer SET Name = <<Name>>, Count = <<Count>>")));
    EXPECT_TRUE(form.ExecuteUpdate());
    EXPECT_TRUE(form.LastStatement().isEmpty());
}

TEST_F(FormRecords, UpdateWithAnEmptyKeyIsRefusedWithTheKeyMessage)
{
    CForm form(db, prompter);
    // NAME is the key here and its box is left empty. COUNT has a good value, yet the empty key
    // stops the whole update where an empty non-key field would just be dropped.
    bind(form, true);
    ASSERT_TRUE(form.SetUpdate(QStringLiteral("UPDATE Payer SET Count = <<Count>>, Name = <<Name>>")));
    form.SetUpdateWhere(QStringLiteral("WHERE CompanyID = 5"));
    count.setText(QStringLiteral("9"));
    EXPECT_FALSE(form.ExecuteUpdate());
    // The user is told about an empty key in an update, while the insert test below expects no
    // message for the same state.
    EXPECT_EQ(shownTexts(prompter),
              QStringList{QStringLiteral(
                  "ExecuteUpdate: Got a Key field in the UPDATE Statement and there is no data for that field.")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Payer WHERE Count = 9")), QVariant(qlonglong(0)));
}

TEST_F(FormRecords, UpdateWithoutConditionIsRefusedAndChangesNoRow)
{
    CForm form(db, prompter);
    bind(form);
    ASSERT_TRUE(form.SetUpdate(QStringLiteral("UPDATE Payer SET Count = <<Count>>")));
    count.setText(QStringLiteral("9"));
    EXPECT_FALSE(form.ExecuteUpdate());
    // Without a condition the statement ends in a bare WHERE, which is not valid SQL. The update
    // thus fails instead of writing 9 to all three rows.
    EXPECT_TRUE(form.LastStatement().endsWith(QLatin1String(" WHERE ")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Payer WHERE Count = 9")), QVariant(qlonglong(0)));
    // The refused statement is logged with its placeholder, not its value.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CalledFrom FROM SQLErrors")), QVariant(QStringLiteral("CForm.ExecuteUpdate")));
}

TEST_F(FormRecords, AValueThatIsNoLiteralOfItsKindIsNeverWritten)
{
    CForm form(db, prompter);
    bind(form);
    ASSERT_TRUE(form.SetUpdate(QStringLiteral("UPDATE Payer SET Name = <<Name>>, Count = <<Count>>")));
    form.SetUpdateWhere(QStringLiteral("CompanyID = 5"));
    name.setText(QStringLiteral("Changed"));
    // The text starts with a number but is not one as a whole. Refusing it stops the update before
    // a statement exists, so the valid new name is not written either, and no message appears.
    count.setText(QStringLiteral("1, Name = 'Hacked'"));
    EXPECT_FALSE(form.ExecuteUpdate());
    EXPECT_TRUE(form.LastStatement().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Name FROM Payer WHERE CompanyID = 5")), QVariant(QStringLiteral("Acme")));
    EXPECT_TRUE(prompter.shown.isEmpty());

    // A number box read for a condition gives nothing to paste.
    companyId.setText(QStringLiteral("1 OR 1=1"));
    // GetFormData returns the literal and reports through these two references. Here only the
    // returned text matters: it is empty, so a condition built from it cannot pick up the OR.
    bool found = false;
    bool key = false;
    EXPECT_EQ(form.GetFormData(QStringLiteral("COMPANYID"), found, key), QString());
}

TEST_F(FormRecords, AHostileValueIsStoredVerbatim)
{
    // The value holds a quote, a comment mark, a field marker and a question mark, each of which
    // would change the statement if the value were pasted into it. Bound as a value, it is neither
    // parsed nor searched for markers.
    const QString hostile = QStringLiteral("x'); DROP TABLE Payer; --\" <<NAME>> ?");
    CForm form(db, prompter);
    bind(form);
    ASSERT_TRUE(form.SetUpdate(QStringLiteral("UPDATE Payer SET Name = <<Name>>")));
    form.SetUpdateWhere(QStringLiteral("CompanyID = ?"), {5});
    name.setText(hostile);
    ASSERT_TRUE(form.ExecuteUpdate());
    EXPECT_FALSE(form.LastStatement().contains(QLatin1String("DROP")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Name FROM Payer WHERE CompanyID = 5")), QVariant(hostile));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Payer")), QVariant(qlonglong(3)));

    // And it reads back into the box as it was typed.
    CForm reader(db, prompter);
    // The reader gets a box of its own, so the text checked at the end can only have come from the
    // data file and not from the earlier typing.
    QLineEdit box;
    reader.AddField(QStringLiteral("NAME"), FSTR, false, DTEXT, &box);
    ASSERT_TRUE(reader.SetSelect(QStringLiteral("SELECT Name <<NAME>> FROM Payer")));
    // The same value is bound in the condition, which shows that it also works for finding the
    // record.
    reader.SetSelectWhere(QStringLiteral("Name = ?"), {hostile});
    ASSERT_TRUE(reader.ExecuteSelect());
    ASSERT_TRUE(reader.LoadToForm());
    EXPECT_EQ(box.text(), hostile);
}

TEST_F(FormRecords, InsertWritesAnEmptyTextAsEmptyTextAndAnEmptyNumberAsNull)
{
    CForm form(db, prompter);
    bind(form);
    ASSERT_TRUE(form.SetInsert(QStringLiteral("INSERT INTO Payer (CompanyID, Name, Count, Seen) VALUES "
                                              "(<<CompanyID>>, <<Name>>, <<Count>>, 'x')")));
    // Only the company number is filled; Name and Count stay empty to show how an insert treats
    // each type.
    companyId.setText(QStringLiteral("8"));
    ASSERT_TRUE(form.ExecuteInsert());
    // An insert keeps a placeholder for an empty field, unlike an update, because the column list
    // and the value list must stay the same length. The literal 'x' is capitalised with the rest
    // of the template, so X is what gets stored.
    EXPECT_EQ(form.LastStatement(),
              QStringLiteral("INSERT INTO PAYER (  COMPANYID, NAME, COUNT, SEEN ) VALUES (  ?, ?, ?, 'X')"));
    EXPECT_EQ(rows(QStringLiteral("SELECT Name, Count, Seen FROM Payer WHERE CompanyID = 8")),
              (QList<QVariantList>{{QString(), QVariant(), QStringLiteral("X")}}));
}

TEST_F(FormRecords, InsertWithAnEmptyKeyWritesNothing)
{
    CForm form(db, prompter);
    bind(form, true);
    // NAME is the key and is empty, so the filled COMPANYID is not enough and the row is not
    // added.
    ASSERT_TRUE(form.SetInsert(QStringLiteral("INSERT INTO Payer (CompanyID, Name) VALUES (<<CompanyID>>, <<Name>>)")));
    companyId.setText(QStringLiteral("8"));
    EXPECT_FALSE(form.ExecuteInsert());
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Payer")), QVariant(qlonglong(3)));
}

TEST_F(FormRecords, DeleteNeedsItsConditionAndRunsTheSelectAgain)
{
    CForm form(db, prompter);
    bind(form);
    ASSERT_TRUE(form.SetSelect(select));
    ASSERT_TRUE(form.SetDelete(QStringLiteral("DELETE FROM Payer")));
    // The select runs before the delete so that there is a record set for the delete to refresh.
    ASSERT_TRUE(form.ExecuteSelect());
    // With no condition set the delete is refused, which keeps all three rows.
    EXPECT_FALSE(form.ExecuteDelete());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Payer")), QVariant(qlonglong(3)));

    form.SetDeleteWhere(QStringLiteral("WHERE CompanyID = ?"), {5});
    EXPECT_TRUE(form.ExecuteDelete());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Payer")), QVariant(qlonglong(2)));
    // There is no ExecuteSelect between the delete and this load. The load works and does not show
    // record 5 because the delete has already run the select again.
    ASSERT_TRUE(form.LoadToForm());
    EXPECT_NE(companyId.text(), QStringLiteral("5"));
    EXPECT_TRUE(form.MoveToLast());
    // The last record is now number 2, so the record set has shrunk along with the table.
    EXPECT_EQ(form.GetRecordNum(), 2);
}

TEST_F(FormRecords, MovesAndRecordNumbers)
{
    CForm form(db, prompter);
    bind(form);
    // Before any select has run, the moves answer 0 or false.
    EXPECT_EQ(form.MoveToNext(), 0);
    EXPECT_FALSE(form.MoveToFirst());
    ASSERT_TRUE(form.SetSelect(select + QStringLiteral(" WHERE CompanyID > 0")));
    ASSERT_TRUE(form.ExecuteSelect());
    EXPECT_EQ(form.GetRecordNum(), 1);
    // The result is not the record number. It is 2 for the move from 1 to 2, for the move from 2
    // to 3 and for the step past the end; it becomes 0 only when already past the end.
    EXPECT_EQ(form.MoveToNext(), 2);
    EXPECT_EQ(form.MoveToNext(), 2);
    EXPECT_EQ(form.GetRecordNum(), 3);
    ASSERT_TRUE(form.LoadToForm());
    EXPECT_EQ(companyId.text(), QStringLiteral("7"));
    EXPECT_EQ(form.MoveToNext(), 2);   // past the end
    EXPECT_FALSE(form.LoadToForm());
    // Past the end the record number is 0, and further down it is also 0 before the start, so the
    // number alone does not tell which end was passed.
    EXPECT_EQ(form.GetRecordNum(), 0);
    EXPECT_EQ(form.MoveToNext(), 0);
    EXPECT_FALSE(form.MoveToLast());
    // MoveToLast fails from past the end, but one step back lands on record 3. Callers that run
    // off the end return this way.
    EXPECT_TRUE(form.MoveToPrevious());
    EXPECT_EQ(form.GetRecordNum(), 3);
    EXPECT_TRUE(form.MoveToFirst());
    EXPECT_TRUE(form.MoveToPrevious());   // before the start
    EXPECT_EQ(form.GetRecordNum(), 0);
    EXPECT_FALSE(form.MoveToPrevious());
    EXPECT_FALSE(form.LoadToForm());
    EXPECT_FALSE(form.CheckForward());
    EXPECT_FALSE(form.CheckBackward());

    // The count belongs to the record set: the setter changes nothing and only shows a message.
    form.setNumRecs(99);
    EXPECT_EQ(form.NumRecs(), 3);
    EXPECT_EQ(shownTexts(prompter), QStringList{QStringLiteral("You are not allowed to set this!")});
}

TEST_F(FormRecords, LocatingByCriteriaOrSearchMovesToTheMatchOrStays)
{
    CForm form(db, prompter);
    bind(form);
    ASSERT_TRUE(form.SetSelect(select));
    // The criteria are a template too. Their markers are filled from the boxes at the time of
    // RepositionRecordset, not when the criteria are set.
    ASSERT_TRUE(form.SetCriteria(QStringLiteral("CompanyID = <<CompanyID>> AND Name = <<Name>>")));
    ASSERT_TRUE(form.ExecuteSelect());

    companyId.setText(QStringLiteral("6"));
    name.setText(QStringLiteral("BETA"));   // text compares without regard to case
    // Boxes 6 and BETA match the second record. The prior value is then taken from the box,
    // 'BETA', and not from the stored Beta.
    ASSERT_TRUE(form.RepositionRecordset());
    EXPECT_EQ(form.GetRecordNum(), 2);
    EXPECT_EQ(form.Field(QStringLiteral("NAME"))->PriorValue(), QStringLiteral("'BETA'"));
    EXPECT_EQ(name.text(), QStringLiteral("BETA"));   // not reloaded

    // No record has both 7 and BETA, so the search fails and the position stays at 2.
    companyId.setText(QStringLiteral("7"));
    EXPECT_FALSE(form.RepositionRecordset());
    EXPECT_EQ(form.GetRecordNum(), 2);

    // Row 5, with 1234.5 and a set Active, is record 1, so the search also finds a record before
    // the current one. The answer is 2 here and again below where nothing matches; only the record
    // number tells the two apart.
    EXPECT_EQ(form.MoveToSearch(QStringLiteral("Amount > ? AND Active <> 0"), {1000}), 2);
    EXPECT_EQ(form.GetRecordNum(), 1);
    EXPECT_EQ(form.MoveToSearch(QStringLiteral("Name = 'nobody'")), 2);
    EXPECT_EQ(form.GetRecordNum(), 1);
}

}
