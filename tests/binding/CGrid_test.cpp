// The grid binder on an in-memory grid and a real data file.
#include <QLineEdit>

#include <gtest/gtest.h>

#include "BindingCodes.h"
#include "BindingDataFile.h"
#include "CForm.h"
#include "CGrid.h"
#include "FakeGridControl.h"

namespace {

// Messages of more than one line are joined with a lone carriage return, so the expected texts
// have to use the same character.
const QString kCR = QStringLiteral("\r");

class GridBinder : public BindingDataFile {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the table is made through its exec. Row 1 has a value in
        // every column; row 2 has Null in Amount and Rate, which the loading test needs.
        BindingDataFile::SetUp();
        exec(QStringLiteral("CREATE TABLE T (K LONG, A TEXT(20) COLLATE NOCASE, B TEXT(20), X LONG, "
                            "Amount CURRENCY, Flag YESNO NOT NULL DEFAULT 0, Rate DOUBLE)"));
        exec(QStringLiteral("INSERT INTO T VALUES (1, 'a1', 'b1', 1, 1234.5, -1, 2.5)"));
        exec(QStringLiteral("INSERT INTO T VALUES (2, 'a2', 'b2', 0, NULL, 0, NULL)"));
        // The name given here is the prefix of the markers: G.A means column field A of this grid,
        // while a marker without a prefix is looked up in the form binder.
        binder.SetGrid(&grid, QStringLiteral("G"));
    }

    // The binder is given the address of the grid. Members are destroyed in reverse order, so
    // keeping the grid first means that it outlives the binder.
    FakeGridControl grid{5};
    CGrid binder{db, prompter};
};

TEST_F(GridBinder, SelectTemplateGivesItsPiecesAndStatement)
{
    binder.AddField(QStringLiteral("A"), FSTR, false, 1, DTEXT);
    // Registered in lower case and marked as g.b below, to show that neither the field name nor
    // the grid name depends on case.
    binder.AddField(QStringLiteral("b"), FSTR, false, 2, DTEXT);
    // The template is kept in a variable because SetSelect rewrites the caller's text: the marker
    // g.b comes back as G.B while the SQL around it is unchanged.
    QString text = QStringLiteral("SELECT A <<G.A>>, B <<g.b>> FROM T");
    ASSERT_TRUE(binder.SetSelect(text));
    EXPECT_EQ(text, QStringLiteral("SELECT A <<G.A>>, B <<G.B>> FROM T"));
    const KeyedList<CSQL>& pieces = binder.SelectPieces();
    // The template is cut at its markers. Each piece holds the SQL in front of a marker plus the
    // field named by it, and what follows the last marker becomes a piece with no field. Two
    // markers thus give three pieces.
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces.at(0).SQL(), QStringLiteral("SELECT A "));
    EXPECT_EQ(pieces.at(0).GridName(), QStringLiteral("G"));
    EXPECT_EQ(pieces.at(0).fName(), QStringLiteral("A"));
    // The comma belongs to the piece after it, so joining the pieces in order gives a valid column
    // list again.
    EXPECT_EQ(pieces.at(1).SQL(), QStringLiteral(", B "));
    EXPECT_EQ(pieces.at(2).SQL(), QStringLiteral("FROM T"));
    EXPECT_EQ(pieces.at(2).fName(), QString());
    EXPECT_EQ(binder.SelectColumnCount(), 2);

    ASSERT_TRUE(binder.ExecuteSelect());
    // The statement is the pieces put together without their markers: "SELECT A ", ", B " and
    // "FROM T". That is where the space before the comma comes from.
    EXPECT_EQ(binder.LastStatement(), QStringLiteral("SELECT A , B FROM T"));
    // A leading WHERE or ORDER BY in the argument is accepted and not doubled, and ORDER BY is
    // written in capitals whatever case was passed. X is 1 in the first row only, hence one
    // record.
    binder.SetSelectWhere(QStringLiteral("WHERE X = ?"), {1});
    binder.SetSelectOrderBy(QStringLiteral("order by A"));
    ASSERT_TRUE(binder.ExecuteSelect());
    EXPECT_EQ(binder.LastStatement(), QStringLiteral("SELECT A , B FROM T WHERE X = ? ORDER BY A"));
    EXPECT_EQ(binder.NumRecs(), 1);
}

TEST_F(GridBinder, TemplatesNeedAGridMarkerAndKnownColumns)
{
    QLineEdit box;
    CForm form(db, prompter);
    form.AddField(QStringLiteral("A"), FSTR, false, DTEXT, &box);
    // The form does have a field A, so the refusal below is about the missing grid prefix and not
    // about an unknown field: a grid select needs at least one grid marker.
    binder.SetFormObj(&form);
    binder.AddField(QStringLiteral("COL"), FSTR, false, 1, DTEXT);

    EXPECT_FALSE(binder.SetSelect(QStringLiteral("SELECT A <<A>> FROM T")));
    EXPECT_EQ(shownTexts(prompter),
              QStringList{QStringLiteral("CGrid.SetSelect : ERROR - Setting Grid SQL that has no Grid fields!")});

    prompter.shown.clear();
    // This binder knows its grid but has no fields. Two messages follow in order, first from the
    // lookup that missed NOPE, then from SetUpdate, which gives up because of it.
    CGrid second(db, prompter);
    second.SetGrid(&grid, QStringLiteral("G"));
    EXPECT_FALSE(second.SetUpdate(QStringLiteral("UPDATE T SET A = <<G.NOPE>>")));
    EXPECT_EQ(shownTexts(prompter),
              (QStringList{QStringLiteral("CGrid.CheckFieldExists : ERROR - Found field called NOPE in the SQL "
                                          "statement but the field does not exist in the Grid Fields collection."),
                           QStringLiteral("CGrid.SetUpdate : ERROR - Got a field in the SQL that is not defined for "
                                          "the form object.")
                               + kCR + QStringLiteral("Found NOPE in Field Name.")}));

    prompter.shown.clear();
    // This binder has no grid at all, yet the messages speak only of the format, so the form of a
    // template is checked before its fields are looked up. Each of the three calls is refused for
    // a different reason.
    CGrid third(db, prompter);
    EXPECT_FALSE(third.SetSelect(QStringLiteral("SELECT A <<G.A>>")));
    EXPECT_FALSE(third.SetUpdate(QStringLiteral("UPDATE T SET ")));
    EXPECT_FALSE(third.SetCriteria(QStringLiteral("A = <<G A>>")));
    const QString improper = QStringLiteral("Improperly formatted SQL statement passed in.");
    EXPECT_EQ(shownTexts(prompter),
              (QStringList{QStringLiteral("CGrid.SetSelect : ERROR - ") + improper + kCR
                               + QStringLiteral("No FROM clause in the select statement"),
                           QStringLiteral("CGrid.SetUpdate : ERROR - ") + improper,
                           QStringLiteral("CGrid.SetCriteria : ERROR - ") + improper + kCR
                               + QStringLiteral("Space character in Field Name")}));
    // The form is a local of this test while the binder is a fixture member that lives longer.
    // Unhooking it here keeps the binder from holding the address of a destroyed form.
    binder.ClearFormObj();
}

TEST_F(GridBinder, LoadsEveryRowWithTheGridsTypeToTextRules)
{
    binder.AddField(QStringLiteral("A"), FSTR, false, 1, DTEXT);
    // A button field is loaded into the caption of the cell, not its text, so it is read back with
    // buttonText.
    binder.AddField(QStringLiteral("B"), FSTR, false, 2, DBUTTON);
    binder.AddField(QStringLiteral("AMOUNT"), FSTR, false, 3, DTEXT);
    binder.AddField(QStringLiteral("FLAG"), FSTR, false, 4, DTEXT);
    binder.AddField(QStringLiteral("RATE"), FSTR, false, 5, DTEXT);
    ASSERT_TRUE(binder.SetSelect(QStringLiteral("SELECT A <<G.A>>, B <<G.B>>, Amount <<G.AMOUNT>>, "
                                                "Flag <<G.FLAG>>, Rate <<G.RATE>> FROM T")));
    binder.SetSelectOrderBy(QStringLiteral("K"));
    ASSERT_TRUE(binder.ExecuteSelect());

    // The grid already has its two rows by now, but the cells are still blank. Only -1 asks for
    // all records to be loaded.
    EXPECT_TRUE(binder.LoadToGrid(0));   // a row given: nothing loaded
    EXPECT_EQ(grid.maxRows(), 2);
    EXPECT_EQ(grid.text(1, 1), QString());

    ASSERT_TRUE(binder.LoadToGrid(-1));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("a1"));
    EXPECT_EQ(grid.buttonText(1, 2), QStringLiteral("b1"));
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("$1,234.50"));
    EXPECT_EQ(grid.text(1, 4), QString());   // Yes/No shows nothing in a grid
    EXPECT_EQ(grid.text(1, 5), QString());   // nor does a double
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("a2"));
    EXPECT_EQ(grid.text(2, 3), QString());
    // Two rows were loaded, but the prior value is that of the first row, 'a1', and not of the
    // last one read.
    EXPECT_EQ(binder.GridFieldCollection().find(QStringLiteral("A"))->PriorValue(), QStringLiteral("'a1'"));

    // A select without records makes the load answer false, and the grid is cut to no rows, so the
    // old rows do not stay on screen.
    binder.SetSelectWhere(QStringLiteral("K = ?"), {99});
    ASSERT_TRUE(binder.ExecuteSelect());
    EXPECT_FALSE(binder.LoadToGrid(-1));
    EXPECT_EQ(grid.maxRows(), 0);
}

TEST_F(GridBinder, CheckCellsShowAnXAndLockByTheirSetting)
{
    // The setting decides the lock: 0 leaves the cell open, -1 locks it in both states, -2 locks
    // it while unchecked and -3 while checked. Only the data "0" counts as unchecked; an empty
    // text shows an x just as "1" does.
    const struct {
        int setting;
        QString data;
        QString shown;
        bool locked;
    } cases[] = {
        {0, QStringLiteral("0"), QString(), false},      {0, QString(), QStringLiteral("x"), false},
        {-1, QStringLiteral("0"), QString(), true},      {-1, QStringLiteral("1"), QStringLiteral("x"), true},
        {-2, QStringLiteral("0"), QString(), true},      {-2, QStringLiteral("1"), QStringLiteral("x"), false},
        {-3, QStringLiteral("0"), QString(), false},     {-3, QString(), QStringLiteral("x"), true},
    };
    for (const auto& item : cases) {
        FakeGridControl cells(3, 3);
        // The cell starts locked, so the cases that expect it open prove that the lock is taken
        // off and not merely left alone.
        cells.setLocked(2, 1, true);
        CGrid checks(db, prompter);
        checks.SetGrid(&cells, QStringLiteral("G"));
        // The last argument names a second column, 3, which is locked and unlocked together with
        // the check cell, as the two lock checks below require.
        checks.AddField(QStringLiteral("MARK"), FSTR, false, 1, DCHECK, item.setting, 3);
        // The row is passed in, and the lower-case name still finds the field MARK.
        checks.PutDataToGrid(QStringLiteral("mark"), item.data, 2);
        SCOPED_TRACE(testing::Message() << item.setting << " " << item.data.toStdString());
        EXPECT_EQ(cells.text(2, 1), item.shown);
        EXPECT_EQ(cells.locked(2, 1), item.locked);
        EXPECT_EQ(cells.locked(2, 3), item.locked);
        EXPECT_EQ(cells.row(), 1);   // the current row is restored
        // Both flags start at the opposite of what is expected, so the test fails if GetGridData
        // leaves either one unset.
        bool found = false;
        bool key = true;
        // GetGridData has no row argument and reads the current row, so the row has to be set
        // first.
        cells.setRow(2);
        EXPECT_EQ(checks.GetGridData(QStringLiteral("MARK"), found, key), QStringLiteral("''"));
        EXPECT_TRUE(found);
        EXPECT_FALSE(key);
    }
}

TEST_F(GridBinder, ARowNumberColumnGivesTheCurrentRow)
{
    // Both fields sit on column 5 and give the row number, not the cell. The field type decides
    // the literal: '3' in quotes for text and a plain 3 for a number.
    binder.AddField(QStringLiteral("TEXTROW"), FSTR, false, 5, DROWNUM);
    binder.AddField(QStringLiteral("NUMROW"), FINT, true, 5, DROWNUM);
    grid.setRow(3);
    bool found = false;
    bool key = false;
    EXPECT_EQ(binder.GetGridData(QStringLiteral("TEXTROW"), found, key), QStringLiteral("'3'"));
    EXPECT_EQ(binder.GetGridData(QStringLiteral("NUMROW"), found, key), QStringLiteral("3"));
    EXPECT_TRUE(key);
    // Writing to a row number field is ignored, and the cell stays empty.
    binder.PutDataToGrid(QStringLiteral("NUMROW"), QStringLiteral("9"), 3);
    EXPECT_EQ(grid.text(3, 5), QString());
    // The flag is set to true beforehand to show that an unknown name resets it to false and does
    // not just leave it.
    found = true;
    EXPECT_EQ(binder.GetGridData(QStringLiteral("NOPE"), found, key), QString());
    EXPECT_FALSE(found);
}

TEST_F(GridBinder, UpdateWritesTheRowsCellsThroughPlaceholders)
{
    binder.AddField(QStringLiteral("A"), FSTR, false, 1, DTEXT);
    binder.AddField(QStringLiteral("B"), FSTR, false, 2, DTEXT);
    // Here the condition is part of the template. It is split off and kept without its WHERE,
    // while everything up to SET is kept as the head.
    ASSERT_TRUE(binder.SetUpdate(QStringLiteral("UPDATE T SET A = <<G.A>>, B = <<G.B>> WHERE K = 1")));
    EXPECT_EQ(binder.UpdateHead(), QStringLiteral("UPDATE T SET "));
    EXPECT_EQ(binder.UpdateWhere(), QStringLiteral("K = 1"));
    // The values come from grid row 2 but are written to the record with K = 1. The row passed to
    // ExecuteUpdate picks the cells, and only the condition picks the record.
    grid.setText(2, 1, QStringLiteral("x"));
    grid.setText(2, 2, QStringLiteral("it's"));
    ASSERT_TRUE(binder.ExecuteUpdate(2));
    EXPECT_EQ(binder.LastStatement(), QStringLiteral("UPDATE T SET   A = ?,  B = ? WHERE K = 1"));
    // The values are kept as typed. The apostrophe in it's is not doubled, because the value is
    // bound and not pasted into the statement.
    EXPECT_EQ(binder.LastValues(), (QVariantList{QStringLiteral("x"), QStringLiteral("it's")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT A, B FROM T WHERE K = 1")),
              (QList<QVariantList>{{QStringLiteral("x"), QStringLiteral("it's")}}));
}

TEST_F(GridBinder, UpdateTakesFormFieldsLeavingOutEmptyOnesAndStoppingAtAnEmptyKey)
{
    QLineEdit note;
    QLineEdit keyBox;
    CForm form(db, prompter);
    form.AddField(QStringLiteral("NOTE"), FSTR, false, DTEXT, &note);
    form.AddField(QStringLiteral("KEYBOX"), FSTR, true, DTEXT, &keyBox);
    binder.SetFormObj(&form);
    binder.AddField(QStringLiteral("A"), FSTR, false, 1, DTEXT);
    grid.setText(1, 1, QStringLiteral("new"));

    // NOTE has no grid prefix, so its value comes from the form. Its box is empty, so the
    // assignment to B is dropped and b2 stays while A is written from the cell.
    ASSERT_TRUE(binder.SetUpdate(QStringLiteral("UPDATE T SET A = <<G.A>>, B = <<NOTE>> WHERE K = 2")));
    ASSERT_TRUE(binder.ExecuteUpdate(1));
    EXPECT_EQ(rows(QStringLiteral("SELECT A, B FROM T WHERE K = 2")),
              (QList<QVariantList>{{QStringLiteral("new"), QStringLiteral("b2")}}));

    // Here the empty form field is a key. That stops the update even though the grid cell has a
    // value: no statement is built and no message is shown.
    CGrid keyed(db, prompter);
    keyed.SetGrid(&grid, QStringLiteral("G"));
    keyed.SetFormObj(&form);
    keyed.AddField(QStringLiteral("A"), FSTR, false, 1, DTEXT);
    ASSERT_TRUE(keyed.SetUpdate(QStringLiteral("UPDATE T SET A = <<G.A>>, B = <<KEYBOX>> WHERE K = 1")));
    EXPECT_FALSE(keyed.ExecuteUpdate(1));
    EXPECT_TRUE(keyed.LastStatement().isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty());

    // The fixture's binder outlives the local form, so it has to let go of it before the test
    // ends.
    binder.ClearFormObj();
    CGrid orphan(db, prompter);
    orphan.SetGrid(&grid, QStringLiteral("G"));
    orphan.SetFormObj(&form);
    orphan.AddField(QStringLiteral("A"), FSTR, false, 1, DTEXT);
    // The form must still be attached here, since SetUpdate refuses a field that it cannot find.
    // Taking the form away afterwards leaves a template whose NOTE can no longer be resolved, and
    // ExecuteUpdate reports it by name.
    ASSERT_TRUE(orphan.SetUpdate(QStringLiteral("UPDATE T SET A = <<G.A>>, B = <<NOTE>> WHERE K = 1")));
    orphan.ClearFormObj();
    EXPECT_FALSE(orphan.ExecuteUpdate(1));
    EXPECT_EQ(shownTexts(prompter),
              QStringList{QStringLiteral("CGrid.ExecuteUpdate: Got a field in the select clause and there is no "
                                         "field information for that field.")
                          + kCR + QStringLiteral("Field name is NOTE")});
}

// The update writes every cell of the grid row, an emptied one too: a text cell as ''
// and a number, date or key cell as Null. Only a form field without a value is left
// out; an update left with nothing to write runs no statement and answers False.
TEST_F(GridBinder, UpdateWritesEveryCellOfTheRowEmptiedOnesToo)
{
    // The table has no date column, so one is added for the case of the emptied date cell.
    exec(QStringLiteral("ALTER TABLE T ADD COLUMN D DATETIME"));
    QLineEdit note;
    CForm form(db, prompter);
    form.AddField(QStringLiteral("NOTE"), FSTR, false, DTEXT, &note);
    // Each case binds one column to cell 1, empties the cell and updates. In the key case K
    // becomes Null while the assignment to B is dropped. In the last case neither NOTE nor the
    // bare G.A marker gives anything to write, so A keeps a1.
    const struct {
        const char* what;
        const char* column;
        int type;
        bool key;
        const char* update;
        bool written;
        QVariant stored;   // the column of the row afterwards
    } cases[] = {
        {"an emptied text cell", "A", FSTR, false, "UPDATE T SET A = <<G.A>> WHERE K = 1", true, QString()},
        {"an emptied number cell", "X", FLONG, false, "UPDATE T SET X = <<G.X>> WHERE K = 1", true, QVariant()},
        {"an emptied date cell", "D", FDATE, false, "UPDATE T SET D = <<G.D>> WHERE K = 1", true, QVariant()},
        {"an emptied key cell", "K", FLONG, true, "UPDATE T SET K = <<G.K>>, B = <<NOTE>> WHERE K = 1", true,
         QVariant()},
        {"every piece left out", "A", FSTR, false, "UPDATE T SET B = <<NOTE>>, <<G.A>> WHERE K = 1", false,
         QStringLiteral("a1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row is put back by rowid and not by K, because the key case sets K to Null and a
        // condition on K would no longer find it. Without this reset, the next update with WHERE K
        // = 1 would change nothing.
        exec(QStringLiteral("UPDATE T SET K = 1, A = 'a1', X = 1, D = '2015-03-01' WHERE rowid = 1"));
        CGrid row(db, prompter);
        row.SetGrid(&grid, QStringLiteral("G"));
        row.SetFormObj(&form);
        row.AddField(QString::fromLatin1(c.column), c.type, c.key, 1, DTEXT);
        ASSERT_TRUE(row.SetUpdate(QString::fromLatin1(c.update)));
        grid.setText(1, 1, QString());
        EXPECT_EQ(row.ExecuteUpdate(1), c.written);
        // The last statement is empty exactly when the update answered False, which shows that
        // nothing was sent to the data file.
        EXPECT_EQ(row.LastStatement().isEmpty(), !c.written);
        const QVariant stored =
            scalar(QStringLiteral("SELECT ") + QString::fromLatin1(c.column) + QStringLiteral(" FROM T WHERE rowid = 1"));
        // Null is compared separately because QVariant::toString gives an empty string for Null as
        // well as for an empty text. Comparing texts alone would not tell an emptied text cell
        // from an emptied number cell.
        EXPECT_EQ(stored.isNull(), c.stored.isNull());
        if (!c.stored.isNull()) {
            EXPECT_EQ(stored.toString(), c.stored.toString());
        }
        // B is only ever assigned from the empty NOTE box, so it must still be b1 after each case.
        EXPECT_EQ(scalar(QStringLiteral("SELECT B FROM T WHERE rowid = 1")), QVariant(QStringLiteral("b1")));
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(GridBinder, EnteringARowDecidesBetweenUpdateAndInsert)
{
    binder.AddField(QStringLiteral("K"), FLONG, true, 1, DTEXT);
    binder.AddField(QStringLiteral("A"), FSTR, false, 2, DTEXT);
    ASSERT_TRUE(binder.SetSelect(QStringLiteral("SELECT K <<G.K>>, A <<G.A>> FROM T")));
    binder.SetSelectOrderBy(QStringLiteral("ORDER BY K"));
    ASSERT_TRUE(binder.SetUpdate(QStringLiteral("UPDATE T SET A = <<G.A>> WHERE K = 1")));
    ASSERT_TRUE(binder.SetInsert(QStringLiteral("INSERT INTO T (K, A) VALUES (<<G.K>>, <<G.A>>)")));
    // The criteria are how the binder decides whether a grid row already has a record: K is filled
    // from the cells of the row that is entered.
    ASSERT_TRUE(binder.SetCriteria(QStringLiteral("K = <<G.K>>")));
    ASSERT_TRUE(binder.ExecuteSelect());
    ASSERT_TRUE(binder.LoadToGrid(-1));

    // Row 1 holds K = 1, which is in the record set, so the state becomes 1 and SaveCurrentRow
    // runs the update.
    ASSERT_TRUE(binder.SetNewRow(1, 2));
    EXPECT_EQ(binder.State(), 1);
    EXPECT_EQ(grid.activeCell(), (QPair<qint64, qint64>(1, 2)));
    grid.setText(1, 2, QStringLiteral("changed"));
    ASSERT_TRUE(binder.SaveCurrentRow(1));
    EXPECT_EQ(scalar(QStringLiteral("SELECT A FROM T WHERE K = 1")), QVariant(QStringLiteral("changed")));

    // No record has K = 3, so entering this row gives state 2 and saving it runs the insert. The
    // cells are filled first because the decision depends on the key cell.
    grid.setText(3, 1, QStringLiteral("3"));
    grid.setText(3, 2, QStringLiteral("z"));
    ASSERT_TRUE(binder.SetNewRow(3, 1));
    EXPECT_EQ(binder.State(), 2);
    // The prior value of a new row is an empty text even though the cell already holds z, as there
    // is no stored value behind it.
    EXPECT_EQ(binder.GridFieldCollection().find(QStringLiteral("A"))->PriorValue(), QStringLiteral("''"));
    ASSERT_TRUE(binder.SaveCurrentRow(3));
    // After the insert the row counts as an existing one, so saving it again would update it. The
    // record count has also gone from 2 to 3 without an explicit select.
    EXPECT_EQ(binder.State(), 1);
    EXPECT_EQ(binder.NumRecs(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT A FROM T WHERE K = 3")), QVariant(QStringLiteral("z")));

    // Row 0 is no data row: the active cell stays at row 3, column 1, and the state does not
    // change.
    ASSERT_TRUE(binder.SetNewRow(0, 3));
    EXPECT_EQ(grid.activeCell(), (QPair<qint64, qint64>(3, 1)));
    EXPECT_EQ(binder.State(), 1);
}

TEST_F(GridBinder, InsertRefusesACellThatIsNoLiteralOfItsKind)
{
    binder.AddField(QStringLiteral("K"), FLONG, true, 1, DTEXT);
    ASSERT_TRUE(binder.SetInsert(QStringLiteral("INSERT INTO T (K) VALUES (<<G.K>>)")));
    // K is a number field and this text is not a number, so the insert stops before a statement is
    // built. Both rows are still there afterwards.
    grid.setText(1, 1, QStringLiteral("4); DELETE FROM T; --"));
    EXPECT_FALSE(binder.ExecuteInsert(1));
    EXPECT_TRUE(binder.LastStatement().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM T")), QVariant(qlonglong(2)));
}

TEST_F(GridBinder, ClearGridEmptiesButtonCaptionsOfButtonCellsAndTextsOfTheOthers)
{
    FakeGridControl cells(2, 2);
    // The cell type, not the content, decides what ClearGrid empties. Column 2 is made of button
    // cells and column 1 is left as it is.
    cells.setCellType(1, 2, GridControl::ButtonCell);
    cells.setCellType(2, 2, GridControl::ButtonCell);
    cells.setText(1, 1, QStringLiteral("a"));
    cells.setText(2, 1, QStringLiteral("b"));
    // This text in a button cell and the caption put on the plain cell below are of the kind that
    // ClearGrid passes over for that cell type, so both have to survive.
    cells.setText(1, 2, QStringLiteral("kept"));
    cells.setButtonText(1, 2, QStringLiteral("Edit"));
    cells.setButtonText(2, 1, QStringLiteral("kept too"));
    CGrid clearing(db, prompter);
    clearing.SetGrid(&cells, QStringLiteral("G"));
    clearing.ClearGrid();
    EXPECT_EQ(cells.text(1, 1), QString());
    EXPECT_EQ(cells.text(2, 1), QString());
    EXPECT_EQ(cells.buttonText(1, 2), QString());
    EXPECT_EQ(cells.text(1, 2), QStringLiteral("kept"));
    EXPECT_EQ(cells.buttonText(2, 1), QStringLiteral("kept too"));
}

TEST_F(GridBinder, NumRecsCannotBeSetAndFormDataNeedsAFormBinder)
{
    binder.setNumRecs(5);
    // No select has run, so the count is 0 and the attempted 5 leaves no trace apart from the
    // message.
    EXPECT_EQ(binder.NumRecs(), 0);
    EXPECT_EQ(shownTexts(prompter),
              QStringList{QStringLiteral("Whoa there!  You ain't allowed to set this!  BAD, BAD Programmer!")});
    // Without a form binder GetFormData returns an empty text and leaves both flags as they were.
    // The caller cannot take a true flag as a sign that the field exists, in contrast to
    // GetGridData, which resets it.
    bool found = true;
    bool key = true;
    EXPECT_EQ(binder.GetFormData(QStringLiteral("A"), found, key), QString());
    EXPECT_TRUE(found);
    EXPECT_TRUE(key);
}

}
