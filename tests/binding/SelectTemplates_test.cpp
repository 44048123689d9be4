// Every select column needs its own marker: the check, and the templates it walks.
#include <QObject>

#include <gtest/gtest.h>

#include "BindingCodes.h"
#include "BindingDataFile.h"
#include "CForm.h"
#include "SelectTemplates.h"

namespace {

TEST(SelectTemplates, SoundTemplatesHaveOneMarkerAfterEachColumn)
{
    // In the second text the commas inside parentheses, brackets and quotes do not separate
    // columns: IIF(A, 1, 2) is one column with one marker. The third shows that lower-case
    // keywords are recognised.
    for (const QString& text :
         {QStringLiteral("SELECT Void <<Void>>, Corrected <<CORRECTED>>, PERSID <<PERSID>> FROM [1099MISC] "),
          QStringLiteral("SELECT IIF(A, 1, 2) <<A>>, [Odd, Name] <<B>>, 'a,b' <<C>> FROM T WHERE X = 1"),
          QStringLiteral("select A <<A>> from T")}) {
        EXPECT_EQ(MarkerlessSelectColumns(text), QStringList()) << text.toStdString();
    }
}

TEST(SelectTemplates, ColumnsWithoutExactlyOneClosingMarkerAreReported)
{
    // A column is reported as it is written, markers included. Two markers are as wrong as none,
    // and a marker before the name doesn't close the column. The first FROM ends the column list
    // even inside parentheses, so the subselect leaves only "(SELECT MAX(K)" to report. A text
    // without a FROM, or one that is no select, comes back whole.
    const struct {
        QString text;
        QStringList unsound;
    } cases[] = {
        {QStringLiteral("SELECT A <<A>>, X, B <<B>> FROM T"), {QStringLiteral("X")}},
        {QStringLiteral("SELECT A <<A>> <<B>>, C FROM T"), {QStringLiteral("A <<A>> <<B>>"), QStringLiteral("C")}},
        {QStringLiteral("SELECT <<A>> A, B <<B>> FROM T"), {QStringLiteral("<<A>> A")}},
        {QStringLiteral("SELECT A FROM T"), {QStringLiteral("A")}},
        {QStringLiteral("SELECT (SELECT MAX(K) FROM U) <<A>>, B <<B>> FROM T"), {QStringLiteral("(SELECT MAX(K)")}},
        {QStringLiteral("SELECT A <<A>>"), {QStringLiteral("SELECT A <<A>>")}},
        {QStringLiteral("DELETE FROM T"), {QStringLiteral("DELETE FROM T")}},
    };
    for (const auto& item : cases)
        EXPECT_EQ(MarkerlessSelectColumns(item.text), item.unsound) << item.text.toStdString();
}

TEST(SelectTemplates, TheRegistryNamesTheOwnerOfEachUnsoundColumn)
{
    SelectTemplateRegistry registry;
    registry.add(QStringLiteral("frmGood"), QStringLiteral("SELECT A <<A>> FROM T"));
    registry.add(QStringLiteral("frmBad"), QStringLiteral("SELECT A <<A>>, X, Y FROM T"));
    EXPECT_EQ(registry.templates().size(), 2);
    // Every unsound column has its own entry, in template order, with the owner's name in front;
    // frmGood adds nothing.
    EXPECT_EQ(registry.problems(), (QStringList{QStringLiteral("frmBad: X"), QStringLiteral("frmBad: Y")}));
}

// The select templates the binders of the program register. No screen binds one yet;
// the payer select is the shape they take. Each screen's templates join this walk.
TEST(SelectTemplates, EveryRegisteredTemplateHasOneMarkerPerSelectColumn)
{
    FakePrompter prompter;
    DBObj db(prompter);
    // Owns the boxes made in the loop. It is declared before the binder and so destroyed after it,
    // which keeps the controls alive as long as the binder that was given them.
    QObject controls;
    CForm payer(db, prompter);
    const QStringList names{QStringLiteral("CompanyID"), QStringLiteral("Comp_ID"), QStringLiteral("E_SSN"),
                            QStringLiteral("Name"), QStringLiteral("SELCOMP")};
    QString select = QStringLiteral("SELECT ");
    for (const QString& name : names) {
        auto* box = new QObject(&controls);
        box->setProperty("text", QString());
        payer.AddField(name, FSTR, false, DTEXT, box);
        select += name + QStringLiteral(" <<") + name.toUpper() + QStringLiteral(">>, ");
    }
    // Drops the ", " after the last column, so that its marker stands directly before the " FROM"
    // added next.
    select.chop(2);
    ASSERT_TRUE(payer.SetSelect(select + QStringLiteral(" FROM Company")));

    SelectTemplateRegistry registry;
    // The template is read back from the binder, so the walk checks what the binder holds and not
    // the string built here.
    registry.add(QStringLiteral("payer binder"), payer.SelectTemplate());
    EXPECT_EQ(registry.problems(), QStringList());
    // A sound template gives the binder one piece per column and the FROM clause.
    EXPECT_EQ(payer.BoundColumnCount(), names.size());
    EXPECT_EQ(payer.SelectPieces().size(), names.size() + 1);
}

}
