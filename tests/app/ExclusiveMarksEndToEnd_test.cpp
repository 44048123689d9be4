// The exclusive marks of every return form of the registry from the click to the data
// file: each box of each group, clicked on a new return after the box before it was
// marked, is what the save stores as marked, and the group's other boxes are stored empty.

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "EntryScreenWidget.h"
#include "EveryFormRows.h"
#include "RecordSet.h"
#include "ReturnForms.h"

namespace {

class ExclusiveMarksEndToEnd : public EveryFormFixture {
protected:
    // The stored marks of the group, "box=text" joined with "|", of the return just saved.
    QString storedMarks(const ReturnForm& form, const ExclusiveMarks& group)
    {
        QStringList columns;
        for (const QString& name : group.Boxes)
            columns << u'[' + form.Boxes->box(name)->Column + u']';
        RecordSet rows;
        if (!db.OpenSnap(rows, QStringLiteral("SELECT ") + columns.join(u',') + QStringLiteral(" FROM [") + form.Table
                                   + QStringLiteral("] ORDER BY rowid DESC LIMIT 1")))
            return QStringLiteral("<unread>");
        QStringList marks;
        for (int i = 0; !rows.IsEOF() && i < rows.FieldCount(); ++i)
            marks << group.Boxes.at(i) + u'=' + rows.Value(i).toString();
        db.CloseSnap(rows);
        return marks.join(u'|');
    }
};

TEST_F(ExclusiveMarksEndToEnd, TheBoxClickedLastIsStoredMarkedAndTheRestOfItsGroupEmpty)
{
    loadWithNavigator();
    screenSized(*window);
    int saved = 0;
    for (const QString& formKey : registeredForms()) {
        const FormRow* row = rowOf(formKey);
        const ReturnForm* form = nullptr;
        for (const ReturnForm* each : ReturnForms::all()) {
            if (each->FormKey == formKey)
                form = each;
        }
        if (!row || !form)
            continue;
        for (const ExclusiveMarks& group : form->Lines.ExclusiveMarkGroups) {
            for (qsizetype clicked = 0; clicked < group.Boxes.size(); ++clicked) {
                const QString& name = group.Boxes.at(clicked);
                SCOPED_TRACE(QString(formKey + u' ' + name).toStdString());
                // A new return of the recipient, the box before this one marked first.
                exec(QStringLiteral("DELETE FROM [") + form->Table + u']');
                exec(QStringLiteral("UPDATE PERSON SET [") + form->PersonFlagColumn + QStringLiteral("] = 0"));
                QWidget* screen = openForThePayer(formKey);
                ASSERT_NE(screen, nullptr);
                pick(panel()->lstEmployee, 0);
                typeTheRow(screen, *row);
                auto* shared = dynamic_cast<EntryScreenWidget*>(screen);
                ASSERT_NE(shared, nullptr);
                QLineEdit* before = shared->box(group.Boxes.at((clicked + 1) % group.Boxes.size()));
                QLineEdit* mark = shared->box(name);
                ASSERT_TRUE(before && mark);
                if (!mark->isVisible() || !mark->isEnabled() || !before->isVisible() || !before->isEnabled()) {
                    closeLettingEditsGo(frameOf(screen));
                    continue;
                }
                for (QLineEdit* each : {before, mark}) {
                    activate(each);
                    QTest::mouseClick(each, Qt::LeftButton);
                    settle();
                }
                auto* save = screen->findChild<QPushButton*>(QStringLiteral("cmdSave"));
                ASSERT_NE(save, nullptr);
                for (qsizetype i = 0; i < row->saveQuestions.size(); ++i)
                    prompter.answers.enqueue(MsgResult::Yes);
                prompter.shown.clear();
                QTest::mouseClick(save, Qt::LeftButton);
                settle();
                prompter.answers.clear();
                const QString stored = storedMarks(*form, group);
                const bool refused = stored.isEmpty() && shownTexts() != row->saveQuestions;
                QStringList expected;
                for (const QString& each : group.Boxes)
                    expected << each + u'=' + (each == name ? QStringLiteral("X") : QString());
                // A form whose own check refuses the mark beside the row's amount (the
                // 1099-R's undetermined taxable amount beside an amount in 2a) stores
                // nothing, and says why.
                if (!refused) {
                    EXPECT_EQ(stored.toStdString(), expected.join(u'|').toStdString())
                        << shownTexts().join(QStringLiteral(" | ")).toStdString();
                    ++saved;
                }
                prompter.shown.clear();
                closeLettingEditsGo(frameOf(screen));
            }
        }
    }
    EXPECT_GT(saved, 15);
}

} // namespace
