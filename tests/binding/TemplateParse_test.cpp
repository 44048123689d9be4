// Parsing statement templates into pieces, the parse messages and the condition setters.
#include <QObject>

#include <gtest/gtest.h>

#include "BindingCodes.h"
#include "BindingDataFile.h"
#include "BindingError.h"
#include "CForm.h"
#include "CGrid.h"
#include "FakeGridControl.h"
#include "SqlHelp.h"

namespace {

// What one parsed piece should hold. An empty gridName means that the piece belongs to no grid,
// and expectPieces derives the expected Grid() flag from it.
struct PieceFacts {
    QString sql;
    QString field;
    bool insert;
    QString gridName = {};
};

void expectPieces(const KeyedList<CSQL>& pieces, const QList<PieceFacts>& expected)
{
    // The sizes must agree before the loop reads both lists by the same index. A failed ASSERT
    // leaves only this helper; the test that called it goes on.
    ASSERT_EQ(pieces.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Adds the index to a failure message, since every piece is compared on the same lines.
        SCOPED_TRACE(i);
        const CSQL& piece = pieces.at(i);
        EXPECT_EQ(piece.SQL(), expected.at(i).sql);
        EXPECT_EQ(piece.fName(), expected.at(i).field);
        EXPECT_EQ(piece.Insert(), expected.at(i).insert);
        EXPECT_EQ(piece.GridName(), expected.at(i).gridName);
        EXPECT_EQ(piece.Grid(), !expected.at(i).gridName.isEmpty());
        // Sequence numbers are texts that count from 1: the piece at index 0 has "1".
        EXPECT_EQ(piece.SeqNum(), QString::number(i + 1));
    }
}

// The messages part their first line from the detail with a lone carriage return, not a line feed,
// and the tests compare the texts exactly.
const QString kCR = QStringLiteral("\r");

// A binder over plain stand-in controls named A, B, K and VOID; no database needed.
class TemplateParse : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"A", "B", "K", "Void"}) {
            auto* control = new QObject(&controls);
            // A plain QObject has no "text" property, so this creates a dynamic one, and the
            // object can stand in for a text box without any widget.
            control->setProperty("text", QString());
            form.AddField(QString::fromLatin1(name), FSTR, false, DTEXT, control);
        }
    }

    // The order of these members matters. They are built from top to bottom, so the prompter
    // exists before the database object and both before the binder that takes them; the controls,
    // declared first, are destroyed last.
    QObject controls;
    FakePrompter prompter;
    DBObj db{prompter};
    CForm form{db, prompter};
};

TEST_F(TemplateParse, SelectTemplateGivesOnePiecePerMarkerAndTheFromClause)
{
    QString text = QStringLiteral("SELECT A <<A>>, B <<B>> FROM T WHERE K = 1");
    EXPECT_TRUE(form.SetSelect(text));
    // Each piece holds the SQL before its marker, with the blank that precedes the marker. The
    // rest, "FROM T WHERE K = 1", is split: "FROM T" becomes a last piece without a field, and "K
    // = 1" is kept apart without the word WHERE.
    expectPieces(form.SelectPieces(), {{QStringLiteral("SELECT A "), QStringLiteral("A"), false},
                                       {QStringLiteral(", B "), QStringLiteral("B"), false},
                                       {QStringLiteral("FROM T"), QString(), false}});
    EXPECT_EQ(form.BoundColumnCount(), 2);
    EXPECT_EQ(form.SelectWhere(), QStringLiteral("K = 1"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(TemplateParse, MixedCaseMarkersMatchTheRegisteredNameAndTheCallersTextIsUpperCased)
{
    // A named string, because the parse changes it in place. The marker <<a>> finds field A, and
    // the column name before it need not match the field's name.
    QString text = QStringLiteral("SELECT Void <<Void>>, PersID <<a>> FROM [1099MISC] ");
    EXPECT_TRUE(form.SetSelect(text));
    EXPECT_EQ(text, QStringLiteral("SELECT VOID <<VOID>>, PERSID <<A>> FROM [1099MISC] "));
    EXPECT_EQ(form.SelectPieces().at(0).fName(), QStringLiteral("VOID"));
    EXPECT_EQ(form.BoundColumnCount(), 2);
    EXPECT_TRUE(form.SelectWhere().isEmpty());
}

TEST_F(TemplateParse, ASelectColumnWithoutMarkerEndsUpInsideTheNextMarkersPiece)
{
    // The parse succeeds and binds 2 columns although the statement selects 3, because X travels
    // inside the piece of B. Nothing here reports it; MarkerlessSelectColumns does.
    EXPECT_TRUE(form.SetSelect(QStringLiteral("SELECT A <<A>>, X, B <<B>> FROM T")));
    expectPieces(form.SelectPieces(), {{QStringLiteral("SELECT A "), QStringLiteral("A"), false},
                                       {QStringLiteral(", X, B "), QStringLiteral("B"), false},
                                       {QStringLiteral("FROM T"), QString(), false}});
    EXPECT_EQ(form.BoundColumnCount(), 2);
}

TEST_F(TemplateParse, SelectWithoutFromIsRefused)
{
    // The second text does contain the word FROM, but right behind the marker: without a blank
    // before it, it doesn't count as the clause.
    for (const QString& text : {QStringLiteral("SELECT A <<A>>"), QStringLiteral("SELECT A <<A>>FROM T")}) {
        // Each text gets a new binder, because a binder throws when the same kind of statement is
        // parsed twice.
        CForm binder(db, prompter);
        binder.AddField(QStringLiteral("A"), FSTR, false, DTEXT, &controls);
        prompter.shown.clear();
        EXPECT_FALSE(binder.SetSelect(text)) << text.toStdString();
        EXPECT_EQ(shownTexts(prompter),
                  QStringList{QStringLiteral("CForm.SetSelect : ERROR - Improperly formatted SQL statement passed in.")
                              + kCR + QStringLiteral("No FROM clause in the select statement")});
    }
    // first() must not be called on an empty list, so the test stops here if no message was shown.
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown.first().buttons, MsgButtons::OKOnly);
    EXPECT_TRUE(prompter.shown.first().title.isEmpty());
}

TEST_F(TemplateParse, UpdateTemplateKeepsItsHeadAndDropsTheLeadingComma)
{
    EXPECT_TRUE(form.SetUpdate(QStringLiteral("UPDATE T SET A = <<A>>, B = <<B>>")));
    // The head runs up to and including "SET " and is kept apart from the pieces.
    EXPECT_EQ(form.UpdateHead(), QStringLiteral("UPDATE T SET "));
    // The comma between the assignments is removed but the blank after it stays, hence " B = ".
    // Unlike the select pieces, these have the Insert() flag set.
    expectPieces(form.UpdatePieces(), {{QStringLiteral("A = "), QStringLiteral("A"), true},
                                       {QStringLiteral(" B = "), QStringLiteral("B"), true}});
    EXPECT_TRUE(form.UpdateWhere().isEmpty());

    CForm withCondition(db, prompter);
    withCondition.AddField(QStringLiteral("A"), FSTR, false, DTEXT, &controls);
    // The lower-case keywords and the marker are recognised, and the condition is kept in upper
    // case like the rest of the template.
    EXPECT_TRUE(withCondition.SetUpdate(QStringLiteral("update t set a = <<a>> where k = 1")));
    EXPECT_EQ(withCondition.UpdateWhere(), QStringLiteral("K = 1"));
}

TEST_F(TemplateParse, UpdateWithoutSetOrWithNothingAfterItIsRefusedWithTheFormatLine)
{
    // The texts lack, in turn, the word SET, anything after it, and anything before it. All three
    // get the bare format line, without the detail line that a select without FROM gets.
    for (const QString& text : {QStringLiteral("UPDATE T A = <<A>>"), QStringLiteral("UPDATE T SET "),
                                QStringLiteral(" SET A = <<A>>")}) {
        CForm binder(db, prompter);
        prompter.shown.clear();
        EXPECT_FALSE(binder.SetUpdate(text)) << text.toStdString();
        EXPECT_EQ(shownTexts(prompter),
                  QStringList{QStringLiteral("CForm.SetUpdate : ERROR - Improperly formatted SQL statement passed in.")});
    }
}

TEST_F(TemplateParse, InsertTemplateGivesColumnPiecesAndMarkerOrLiteralValuePieces)
{
    QString text = QStringLiteral("INSERT INTO T (A, B) VALUES (<<A>>, 'x')");
    EXPECT_TRUE(form.SetInsert(text));
    EXPECT_EQ(form.InsertKind(), 1);
    EXPECT_EQ(form.InsertHead(), QStringLiteral("INSERT INTO T ("));
    EXPECT_EQ(CForm::InsertMiddle(), QStringLiteral(") VALUES ("));
    // Column names become pieces without a field, even A, which is a registered field; only
    // markers among the values name one.
    expectPieces(form.InsertColumnPieces(),
                 {{QStringLiteral("A"), QString(), false}, {QStringLiteral("B"), QString(), false}});
    // A marker gives a piece with a field and no SQL, a literal one with SQL and no field. The
    // literal is upper-cased with the rest of the template, so 'x' becomes 'X'.
    expectPieces(form.InsertValuePieces(),
                 {{QString(), QStringLiteral("A"), true}, {QStringLiteral("'X'"), QString(), false}});
}

TEST_F(TemplateParse, InsertTemplateFaults)
{
    // Shared by the cases that lack VALUES, the text before the column list, or the column names.
    // An empty values list adds its own words on the same line, and a select-based insert has a
    // message of its own.
    const QString plain = QStringLiteral("CForm.SetInsert : ERROR - Improperly formatted SQL statement passed in.");
    const struct {
        QString text;
        QString message;
    } cases[] = {
        {QStringLiteral("INSERT INTO T SELECT A FROM U"),
         QStringLiteral("CForm.SetInsert : ERROR - Sorry - We don't support select based inserts yet!")},
        {QStringLiteral("INSERT INTO T (A)"), plain},
        {QStringLiteral("(A) VALUES (<<A>>)"), plain},
        {QStringLiteral("INSERT INTO T () VALUES (<<A>>)"), plain},
        {QStringLiteral("INSERT INTO T (A) VALUES ()"), plain + QStringLiteral(" No values list.")},
    };
    for (const auto& item : cases) {
        CForm binder(db, prompter);
        prompter.shown.clear();
        EXPECT_FALSE(binder.SetInsert(item.text)) << item.text.toStdString();
        EXPECT_EQ(shownTexts(prompter), QStringList{item.message}) << item.text.toStdString();
    }
}

TEST_F(TemplateParse, DeleteTemplateWithoutMarkerIsOnePiece)
{
    // With no marker to split at, the whole statement becomes one piece, upper-cased and without a
    // field.
    EXPECT_TRUE(form.SetDelete(QStringLiteral("DELETE FROM Company")));
    expectPieces(form.DeletePieces(), {{QStringLiteral("DELETE FROM COMPANY"), QString(), false}});
    EXPECT_TRUE(form.DeleteWhere().isEmpty());

    CForm binder(db, prompter);
    // FROM is required here, and the refusal adds a detail line as SetSelect does.
    EXPECT_FALSE(binder.SetDelete(QStringLiteral("DELETE Company")));
    EXPECT_EQ(shownTexts(prompter),
              QStringList{QStringLiteral("CForm.SetDelete : ERROR - Improperly formatted SQL statement passed in.")
                          + kCR + QStringLiteral("No FROM clause in the delete statement")});
}

TEST_F(TemplateParse, CriteriaTemplateFlagsEachComparison)
{
    EXPECT_TRUE(form.SetCriteria(QStringLiteral("A = <<A>> AND B = <<B>>")));
    // The blank behind the first marker is dropped, and AND goes with the comparison that follows
    // it. Both pieces have the flag set, as in an update.
    expectPieces(form.CriteriaPieces(), {{QStringLiteral("A = "), QStringLiteral("A"), true},
                                         {QStringLiteral("AND B = "), QStringLiteral("B"), true}});
}

TEST_F(TemplateParse, AnUnknownFieldShowsTwoMessagesInEveryOperation)
{
    // The form's own check uses this wording too, "Grid Fields collection" included. The name
    // appears in upper case however the marker was written.
    const QString checkMessage = QStringLiteral("CForm.CheckFieldExists : ERROR - Found field called NOPE in the SQL "
                                                "statement but the field does not exist in the Grid Fields collection.");
    const struct {
        QString operation;
        // The four parse methods share this signature, so one loop can run them all through a
        // member pointer.
        bool (CForm::*parse)(const QString&);
        QString text;
    } cases[] = {
        {QStringLiteral("SetSelect"), &CForm::SetSelect, QStringLiteral("SELECT A <<A>>, X <<Nope>> FROM T")},
        {QStringLiteral("SetUpdate"), &CForm::SetUpdate, QStringLiteral("UPDATE T SET A = <<nope>>")},
        {QStringLiteral("SetInsert"), &CForm::SetInsert, QStringLiteral("INSERT INTO T (A) VALUES (<<NOPE>>)")},
        {QStringLiteral("SetCriteria"), &CForm::SetCriteria, QStringLiteral("A = <<NOPE>>")},
    };
    for (const auto& item : cases) {
        CForm binder(db, prompter);
        binder.AddField(QStringLiteral("A"), FSTR, false, DTEXT, &controls);
        prompter.shown.clear();
        // The inner parentheses are required: a call binds tighter than .*, so the method has to
        // be picked before it is called.
        EXPECT_FALSE((binder.*item.parse)(item.text)) << item.operation.toStdString();
        // The order counts: the field check shows its message first, then the operation that
        // called it adds its own.
        EXPECT_EQ(shownTexts(prompter),
                  (QStringList{checkMessage, QStringLiteral("CForm.") + item.operation
                                                 + QStringLiteral(" : ERROR - Got a form field in the SQL that is not "
                                                                  "defined for the form object.")
                                                 + kCR + QStringLiteral("Found NOPE in Field Name.")}))
            << item.operation.toStdString();
    }
}

TEST_F(TemplateParse, AnUnknownGridColumnShowsTheGridMessageThenTheFormMessage)
{
    // For a name with a dot the message says "a field", where the message for a plain name says "a
    // form field".
    const QString formMessage = QStringLiteral("CForm.SetSelect : ERROR - Got a field in the SQL that is not defined "
                                               "for the form object.")
        + kCR + QStringLiteral("Found NOPE in Field Name.");

    // Without a grid binder the column is simply not found.
    EXPECT_FALSE(form.SetSelect(QStringLiteral("SELECT A <<G.NOPE>> FROM T")));
    EXPECT_EQ(shownTexts(prompter), QStringList{formMessage});

    FakeGridControl grid(1, 1);
    CGrid gridBinder(db, prompter);
    // "G" is the name that markers put before the dot, as in <<G.COL>>.
    gridBinder.SetGrid(&grid, QStringLiteral("G"));
    gridBinder.AddField(QStringLiteral("COL"), FSTR, false, 1, DTEXT);
    CForm binder(db, prompter);
    // From here on the binder can look up grid columns, so the text refused above now also brings
    // the grid binder's own message, ahead of the form's.
    binder.SetGridObj(&gridBinder);
    prompter.shown.clear();
    EXPECT_FALSE(binder.SetSelect(QStringLiteral("SELECT A <<G.NOPE>> FROM T")));
    EXPECT_EQ(shownTexts(prompter),
              (QStringList{QStringLiteral("CGrid.CheckFieldExists : ERROR - Found field called NOPE in the SQL "
                                          "statement but the field does not exist in the Grid Fields collection."),
                           formMessage}));

    prompter.shown.clear();
    // The refused select doesn't stop this binder from parsing an update, since each kind of
    // statement is parsed on its own. The name g.col is matched in upper case and split at the dot
    // into grid G and column COL.
    EXPECT_TRUE(binder.SetUpdate(QStringLiteral("UPDATE T SET A = <<g.col>>")));
    EXPECT_EQ(binder.UpdatePieces().at(0).GridName(), QStringLiteral("G"));
    EXPECT_EQ(binder.UpdatePieces().at(0).fName(), QStringLiteral("COL"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(TemplateParse, BlanksAndCommasInAFieldNameAreRefused)
{
    const QString format = QStringLiteral("CForm.SetSelect : ERROR - Improperly formatted SQL statement passed in.");
    EXPECT_FALSE(form.SetSelect(QStringLiteral("SELECT A <<A B>> FROM T")));
    CForm second(db, prompter);
    // This binder has no fields at all, yet only the format message appears: the characters of a
    // name are checked before the name is looked up.
    EXPECT_FALSE(second.SetSelect(QStringLiteral("SELECT A <<A,B>> FROM T")));
    EXPECT_EQ(shownTexts(prompter), (QStringList{format + kCR + QStringLiteral("Space character in Field Name"),
                                                 format + kCR + QStringLiteral("Found ',' in Field Name")}));
}

TEST_F(TemplateParse, ConditionSetters)
{
    // Only an upper-case WHERE is taken off; a lower-case one stays as part of the condition.
    // Outer blanks go, a second WHERE cuts off what follows it, and the letter case of the
    // condition is left alone.
    const struct {
        QString given;
        QString kept;
    } cases[] = {
        {QStringLiteral("WHERE A = 1"), QStringLiteral("A = 1")},
        {QStringLiteral("A = 1"), QStringLiteral("A = 1")},
        {QStringLiteral("  WHERE  A = 1  "), QStringLiteral("A = 1")},
        {QStringLiteral("where A = 1"), QStringLiteral("where A = 1")},
        {QStringLiteral("WHERE r_ssn = 'ab' WHERE x"), QStringLiteral("r_ssn = 'ab'")},
    };
    for (const auto& item : cases) {
        // A setter replaces the condition of the pass before, so one binder serves all cases,
        // where a second parse would throw.
        form.SetSelectWhere(item.given);
        EXPECT_EQ(form.SelectWhere(), item.kept) << item.given.toStdString();
        form.SetDeleteWhere(item.given);
        EXPECT_EQ(form.DeleteWhere(), item.kept) << item.given.toStdString();
    }

    // Unlike the two setters above, this one upper-cases the text, and it does so in the caller's
    // own string. The list supplies the value for the question mark.
    QString update = QStringLiteral(" WHERE CompanyID = ?");
    form.SetUpdateWhere(update, {5});
    EXPECT_EQ(update, QStringLiteral(" WHERE COMPANYID = ?"));
    EXPECT_EQ(form.UpdateWhere(), QStringLiteral("COMPANYID = ?"));
}

TEST_F(TemplateParse, ASecondParseOfOneKindOrASecondRegistrationThrows)
{
    EXPECT_TRUE(form.SetSelect(QStringLiteral("SELECT A <<A>> FROM T")));
    // Caught by hand instead of with EXPECT_THROW, so that the error's number can be checked as
    // well; FAIL covers the case that nothing is thrown.
    try {
        form.SetSelect(QStringLiteral("SELECT B <<B>> FROM T"));
        FAIL() << "no error";
    } catch (const BindingError& error) {
        EXPECT_EQ(error.number(), BindingError::DuplicateKey);
    }
    // SetUp registered this field as "Void". Names are compared without regard to case, so "void"
    // is a duplicate.
    EXPECT_THROW(form.AddField(QStringLiteral("void"), FSTR, false, DTEXT, &controls), BindingError);
    // The refused registration leaves the first one in place.
    EXPECT_EQ(form.Field(QStringLiteral("VOID"))->FieldType(), FSTR);
}

TEST(EndsWithEquals, LooksAtTheLastCharacterThatIsNotABlank)
{
    EXPECT_TRUE(EndsWithEquals(QStringLiteral("A = ")));
    EXPECT_TRUE(EndsWithEquals(QStringLiteral("A =")));
    EXPECT_FALSE(EndsWithEquals(QStringLiteral("A")));
    // With nothing but blanks, or no text at all, there is no last character to look at, and the
    // answer is false.
    EXPECT_FALSE(EndsWithEquals(QStringLiteral("   ")));
    EXPECT_FALSE(EndsWithEquals(QString()));
    // An equals sign earlier in the text doesn't count.
    EXPECT_FALSE(EndsWithEquals(QStringLiteral("= A")));
}

}
