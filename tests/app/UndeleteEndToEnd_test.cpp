// The Undelete of a just-voided return, through the real main window, navigator panel
// and entry screens: a saved return is voided and taken back with the screen's own
// Delete button, which presses the panel's, and anything else the user does in between
// withdraws the offer.

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CodeListBox.h"
#include "EveryFormRows.h"
#include "DataFileQueries.h"
#include "FormTypes.h"
#include "FormsWithAnUndelete.h"
#include "NavigatorFormOptions.h"
#include "BoxTable.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "X11Keys.h"
#include "frmDataList.h"

namespace {

class UndeleteEndToEnd : public EveryFormFixture {
protected:
    // The form opened for payer 1 and a return of its recipient saved, then chosen in the
    // list of finished returns.
    QWidget* savedReturnChosen(const QString& formKey)
    {
        const FormRow* row = rowOf(formKey);
        if (!row)
            return nullptr;
        loadWithNavigator();
        screenSized(*window);
        QWidget* screen = openForThePayer(formKey);
        if (!screen || panel()->lstEmployee->count() == 0)
            return nullptr;
        pick(panel()->lstEmployee, 0);
        typeTheRow(screen, *row);
        for (qsizetype i = 0; i < row->saveQuestions.size(); ++i)
            prompter.answers.enqueue(MsgResult::Yes);
        QTest::mouseClick(button(screen, "cmdSave"), Qt::LeftButton);
        settle();
        prompter.shown.clear();
        prompter.answers.clear();
        screen = openForThePayer(formKey);
        if (!screen || panel()->lstFinishedW2->count() != 1)
            return nullptr;
        pick(panel()->lstFinishedW2, 0);
        prompter.shown.clear();
        return screen;
    }

    QPushButton* button(QWidget* screen, const char* name) const
    {
        return screen->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // The user's click on the screen's Delete button.
    void pressDelete(QWidget* screen)
    {
        activate(screen);
        QTest::mouseClick(button(screen, "cmdDelete"), Qt::LeftButton);
        settle();
    }

    // The saved return voided with the screen's Delete, the question answered Yes.
    void voidTheReturn(QWidget* screen)
    {
        prompter.answers.enqueue(MsgResult::Yes);
        pressDelete(screen);
        prompter.answers.clear();
    }

    QStringList rowsOf(const QString& table) { return DataFileQueries::RowsWithKinds(db, table); }

    // Every value of every row the query gives, as text, row by row.
    QStringList scalars(const QString& sql)
    {
        QStringList values;
        for (const QVariantList& row : DataFileQueries::Rows(db, sql, {})) {
            for (const QVariant& value : row)
                values << value.toString();
        }
        return values;
    }

    // What the data file holds of the return and what counts it, and what the panel shows.
    QStringList stored(const QString& formKey)
    {
        return rowsOf(formKey) + rowsOf(QStringLiteral("PERSON")) + rowsOf(QStringLiteral("1096"))
               + rowsOf(QStringLiteral("W3")) + rowsOf(QStringLiteral("EFileLog"));
    }
    QStringList shownOnThePanel() const
    {
        QStringList shown{panel()->pnlCount1->text(), panel()->pnlCount2->text()};
        for (QListWidget* list : {panel()->lstEmployee, panel()->lstFinishedW2}) {
            shown << QStringLiteral("--");
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
        }
        return shown;
    }
    bool deleteReadsDelete() const
    {
        return panel()->cmdDelete->text() == QLatin1String("&Delete") && panel()->cmdDelete->styleSheet().isEmpty();
    }
};

class UndeleteOfAForm : public UndeleteEndToEnd, public ::testing::WithParamInterface<std::string> {
protected:
    // Every row of every table of the data file, table by table.
    std::map<QString, QStringList> everyTable() { return DataFileQueries::EveryTable(db); }
    static QStringList tablesThatDiffer(const std::map<QString, QStringList>& a,
                                        const std::map<QString, QStringList>& b)
    {
        return DataFileQueries::TablesThatDiffer(b, a);
    }

    // The transmittal of the payer's returns of the form type, as the user saved it on its
    // screen: the 1096 with its final-return mark and a TIN typed there; the W-3 with its
    // control number, a TIN and a contact of its own.
    void userSavedTheTransmittal(const FormType& type)
    {
        if (type.SummaryKey == QLatin1String("1096")) {
            exec(QStringLiteral("UPDATE [1096] SET CHKFINAL = 'X', FEDERALID = '98-7654321' WHERE COMPFEDID = 1 AND [")
                 + type.Key + QStringLiteral("] = 'X' AND FILING = 'P'"));
            EXPECT_EQ(scalars(QStringLiteral("SELECT COUNT(*) FROM [1096] WHERE CHKFINAL = 'X'")),
                      QStringList{QStringLiteral("1")});
        } else {
            ASSERT_EQ(type.SummaryKey, QStringLiteral("W3"));
            exec(QStringLiteral("UPDATE W3 SET CTRL_NO = 'A-77', E_FEDID = '98-7654321', CONTACT_NAME = 'Pat User' "
                                "WHERE COMPFEDID = 1 AND FILING = 'P'"));
            EXPECT_EQ(scalars(QStringLiteral("SELECT COUNT(*) FROM W3 WHERE CTRL_NO = 'A-77'")),
                      QStringList{QStringLiteral("1")});
        }
    }
};

// The payer's only return of its form type, voided with the screen's Delete and taken back
// with the same button, which reads "Undelete" in between: every table of the data file
// holds what it held before the void, the transmittal with what the user saved in it.
TEST_P(UndeleteOfAForm, TheUndeleteBringsBackEveryRowOfTheDataFileAsItWasStored)
{
    const QString formKey = QString::fromStdString(GetParam());
    const FormType* type = FormTypes::byKey(formKey);
    ASSERT_NE(type, nullptr);
    ASSERT_NE(rowOf(formKey), nullptr) << "no way to type a return of the form";
    QWidget* screen = savedReturnChosen(formKey);
    ASSERT_NE(screen, nullptr);
    userSavedTheTransmittal(*type);
    const std::map<QString, QStringList> before = everyTable();
    const QStringList panelBefore = shownOnThePanel();
    ASSERT_EQ(count(formKey), 1);

    voidTheReturn(screen);
    ASSERT_EQ(count(formKey), 0) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(tablesThatDiffer(before, everyTable()).isEmpty());
    // The list of finished returns the void emptied shows no count.
    EXPECT_EQ(panel()->lstFinishedW2->count(), 0);
    EXPECT_EQ(panel()->pnlCount2->text(), QString());
    EXPECT_EQ(button(screen, "cmdDelete")->text(), QStringLiteral("Undelete"));
    EXPECT_TRUE(button(screen, "cmdDelete")->isEnabled());
    EXPECT_EQ(panel()->cmdDelete->text(), QStringLiteral("Undelete"));
    EXPECT_EQ(panel()->cmdDelete->styleSheet(), QStringLiteral("color: red;"));

    prompter.shown.clear();
    pressDelete(screen);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(tablesThatDiffer(before, everyTable()), QStringList{});
    EXPECT_EQ(shownOnThePanel(), panelBefore);
    EXPECT_EQ(button(screen, "cmdDelete")->text(), QStringLiteral("&Delete"));
    EXPECT_TRUE(deleteReadsDelete()) << panel()->cmdDelete->text().toStdString();
    // The restored return is shown again, chosen in the list of finished returns.
    EXPECT_EQ(panel()->lstFinishedW2->currentRow(), 0);
    const FormRow* row = rowOf(formKey);
    auto* amount = boxOf(screen, QString::fromLatin1(row->amountBox));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text().toStdString(), row->amountShown);

    // Taken back, the return is voided again by the next Delete.
    voidTheReturn(screen);
    EXPECT_EQ(count(formKey), 0);
}

// A click on the VOID box of the screen the void emptied presses the Delete button while
// it reads "Undelete": the return comes back as the button brings it back, without a
// question, both buttons read "&Delete" again, and the return saves as any other.
TEST_P(UndeleteOfAForm, AClickOnTheVoidBoxOfTheEmptiedScreenTakesTheVoidBack)
{
    const QString formKey = QString::fromStdString(GetParam());
    const FormType* type = FormTypes::byKey(formKey);
    ASSERT_NE(type, nullptr);
    QWidget* screen = savedReturnChosen(formKey);
    ASSERT_NE(screen, nullptr);
    userSavedTheTransmittal(*type);
    const std::map<QString, QStringList> before = everyTable();
    const QStringList panelBefore = shownOnThePanel();
    voidTheReturn(screen);
    ASSERT_EQ(count(formKey), 0);
    ASSERT_EQ(button(screen, "cmdDelete")->text(), QStringLiteral("Undelete"));

    QLineEdit* voidBox = boxOf(screen, QStringLiteral("txtVoid"));
    ASSERT_NE(voidBox, nullptr);
    prompter.shown.clear();
    activate(voidBox);
    QTest::mouseClick(voidBox, Qt::LeftButton);
    settle();

    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(tablesThatDiffer(before, everyTable()), QStringList{});
    EXPECT_EQ(shownOnThePanel(), panelBefore);
    EXPECT_TRUE(deleteReadsDelete()) << panel()->cmdDelete->text().toStdString();
    EXPECT_EQ(button(screen, "cmdDelete")->text(), QStringLiteral("&Delete"));
    EXPECT_EQ(voidBox->text(), QString());
    const FormRow* row = rowOf(formKey);
    auto* amount = boxOf(screen, QString::fromLatin1(row->amountBox));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text().toStdString(), row->amountShown);

    // The return taken back saves with a changed amount, and is voided again by a Delete.
    activate(amount);
    amount->setFocus(Qt::TabFocusReason);
    settle();
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("250"));
    QTest::keyClick(amount, Qt::Key_Tab);
    settle();
    prompter.shown.clear();
    for (qsizetype i = 0; i < row->saveQuestions.size(); ++i)
        prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(button(screen, "cmdSave"), Qt::LeftButton);
    settle();
    prompter.answers.clear();
    EXPECT_EQ(shownTexts(), row->saveQuestions + QStringList{QStringLiteral("Tax form has been saved.")});
    EXPECT_EQ(count(formKey), 1);
    EXPECT_TRUE(rowsOf(type->Table).join(QLatin1Char(' ')).contains(QStringLiteral("250")))
        << rowsOf(type->Table).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(scalars(QStringLiteral("SELECT COUNT(*) FROM [") + type->Table + QStringLiteral("] WHERE VOID = 'X'")),
              QStringList{QStringLiteral("0")});
    voidTheReturn(screen);
    EXPECT_EQ(count(formKey), 0);
}

// Save on the screen a void emptied, while the Undelete stands, is no save: a click on
// the screen's Save and one on the panel's write nothing, change no box or button and
// show nothing; the offer stands, and the Undelete then brings the return back.
TEST_P(UndeleteOfAForm, SaveWhileTheUndeleteStandsDoesNothingAndTheUndeleteStillWorks)
{
    const QString formKey = QString::fromStdString(GetParam());
    QWidget* screen = savedReturnChosen(formKey);
    ASSERT_NE(screen, nullptr);
    const std::map<QString, QStringList> beforeVoid = everyTable();
    voidTheReturn(screen);
    ASSERT_EQ(count(formKey), 0);
    ASSERT_EQ(button(screen, "cmdDelete")->text(), QStringLiteral("Undelete"));
    const std::map<QString, QStringList> afterVoid = everyTable();
    const auto boxes = [screen] {
        QStringList texts;
        for (const QLineEdit* box : screen->findChildren<QLineEdit*>())
            texts << box->objectName() + QLatin1Char('=') + box->text();
        return texts;
    };
    const QStringList boxesAfterVoid = boxes();
    const QStringList panelAfterVoid = shownOnThePanel();

    for (QPushButton* save : {button(screen, "cmdSave"), panel()->cmdSave}) {
        SCOPED_TRACE(save->window() == screen ? "the screen's Save" : "the panel's Save");
        ASSERT_TRUE(save->isEnabled());
        prompter.shown.clear();
        activate(save->window());
        QTest::mouseClick(save, Qt::LeftButton);
        settle();
        EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(tablesThatDiffer(afterVoid, everyTable()), QStringList{});
        EXPECT_EQ(boxes(), boxesAfterVoid);
        EXPECT_EQ(shownOnThePanel(), panelAfterVoid);
        EXPECT_EQ(button(screen, "cmdDelete")->text(), QStringLiteral("Undelete"));
        EXPECT_EQ(panel()->cmdDelete->text(), QStringLiteral("Undelete"));
        EXPECT_EQ(panel()->cmdDelete->styleSheet(), QStringLiteral("color: red;"));
    }

    prompter.shown.clear();
    pressDelete(screen);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(tablesThatDiffer(beforeVoid, everyTable()), QStringList{});
    EXPECT_EQ(count(formKey), 1);
    EXPECT_TRUE(deleteReadsDelete()) << panel()->cmdDelete->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, UndeleteOfAForm, ::testing::ValuesIn(FormsWithAnUndelete()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// What was changed since the void decides: the payer the return was stored under edited
// refuses the Undelete (it would bring the old payer back into the return), another
// recipient of the payer edited does not.
TEST_F(UndeleteEndToEnd, AnEditOfThePayerSinceTheVoidRefusesTheUndeleteAnotherRecipientsDoesNot)
{
    struct Case {
        const char* name;
        const char* changeSince;   // %1: the return's recipient, %2: its payer
        const char* refusal;       // empty: the return comes back
    };
    // The refusal first: it leaves the recipient without a return for the next case.
    const Case cases[] = {
        {"the payer edited", "UPDATE COMPANY SET NAME = 'Renamed Payer' WHERE COMPANYID = %2",
         "The voided 1099-MISC return could not be restored: the data it was stored with has changed since."},
        {"another recipient of the payer edited",
         "UPDATE PERSON SET FNAME = 'Zed' WHERE COMPANYID = %2 AND PersID <> %1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM [1099MISC]"));
        exec(QStringLiteral("DELETE FROM PERSON WHERE PersID = 9001"));
        QWidget* screen = savedReturnChosen(QStringLiteral("1099MISC"));
        ASSERT_NE(screen, nullptr);
        const QStringList keys = scalars(QStringLiteral("SELECT PERSID, COMPFEDID FROM [1099MISC]"));
        ASSERT_EQ(keys.size(), 2);
        // Another recipient of the payer, without a return.
        exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN, FNAME, LNAME) VALUES (?, 9001, '987-65-4320', "
                            "'Other', 'Person')"),
             {keys[1].toLongLong()});
        voidTheReturn(screen);
        ASSERT_EQ(panel()->cmdDelete->text(), QStringLiteral("Undelete"));

        exec(QString::fromLatin1(c.changeSince).arg(keys[0], keys[1]));
        const QStringList changed = stored(QStringLiteral("1099MISC")) + rowsOf(QStringLiteral("COMPANY"));
        prompter.shown.clear();
        pressDelete(screen);

        EXPECT_TRUE(deleteReadsDelete());
        if (*c.refusal) {
            EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(c.refusal)});
            EXPECT_EQ(count(QStringLiteral("1099MISC")), 0);
            EXPECT_EQ(stored(QStringLiteral("1099MISC")) + rowsOf(QStringLiteral("COMPANY")), changed);
        } else {
            EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(count(QStringLiteral("1099MISC")), 1);
            EXPECT_EQ(scalars(QStringLiteral("SELECT PersID FROM PERSON WHERE FNAME = 'Zed'")),
                      QStringList{QStringLiteral("9001")});
        }
    }
}

// Anything else the user does with the panel or the screen after the void withdraws the
// Undelete (a pick, a command, a typed or pasted amount, a mark, a code or the TIN kind
// clicked): both buttons read "&Delete" again and the next press does not bring the
// return back. What the program itself writes into the screen's boxes is no edit: entered
// and left, the amount box gets its entry text and its format back, and the offer stands;
// so does it after a key that changes nothing (a paste the box refuses, Ctrl+Z with
// nothing to undo).
TEST_F(UndeleteEndToEnd, AnythingElseTheUserDoesWithdrawsTheUndelete)
{
    struct Case {
        const char* name;
        // What the user does; the 1099-MISC screen afterwards.
        std::function<QWidget*(QWidget* screen)> act;
        const char* caption = "&Delete";   // what the buttons read after it
        QString formKey = QStringLiteral("1099MISC");  // the form whose return is voided
    };
    // The first form with an Undelete whose screen holds what a case uses, from the
    // registries: a code list among the return's boxes, a TIN kind mark the user clicks.
    const auto firstFormWhere = [](const std::function<bool(const ReturnForm&)>& holds) -> const ReturnForm* {
        for (const std::string& key : FormsWithAnUndelete()) {
            const ReturnForm* form = ReturnForms::byKey(QString::fromStdString(key));
            if (form && rowOf(form->FormKey) && holds(*form))
                return form;
        }
        return nullptr;
    };
    const auto codeListOf = [](const ReturnForm& form) -> const Box* {
        for (const Box* box : form.Boxes->ofKind(BoxKind::CodeList)) {
            if (box->bound() && box->Group == BoxGroup::Return)
                return box;
        }
        return nullptr;
    };
    const ReturnForm* withACodeList = firstFormWhere([&](const ReturnForm& form) { return codeListOf(form); });
    const ReturnForm* withAnSsnMark = firstFormWhere([](const ReturnForm& form) { return form.tinKindClickable(); });
    ASSERT_NE(withACodeList, nullptr);
    ASSERT_NE(withAnSsnMark, nullptr);
    const QString codeList = codeListOf(*withACodeList)->Name;
    auto amountBox = [this](QWidget* screen) {
        QLineEdit* box = boxOf(screen, QStringLiteral("txtRent"));
        EXPECT_NE(box, nullptr);
        activate(box);
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        return box;
    };
    const Case cases[] = {
        {"a click on the recipient list",
         [this](QWidget* screen) {
             pick(panel()->lstEmployee, 0);
             return screen;
         }},
        {"New",
         [this](QWidget* screen) {
             activate(screen);
             QTest::mouseClick(button(screen, "cmdNew"), Qt::LeftButton);
             settle();
             return screen;
         },
         "&Cancel"},
        {"a payer choice",
         [this](QWidget* screen) {
             choosePayer(1);
             return screen;
         }},
        {"a sort",
         [this](QWidget* screen) {
             panel()->cboSort->setCurrentIndex(2);
             Q_EMIT panel()->cboSort->activated(2);
             settle();
             return screen;
         }},
        {"another form opened and this one again",
         [this](QWidget*) {
             openForThePayer(QStringLiteral("1099INT"));
             return openForThePayer(QStringLiteral("1099MISC"));
         }},
        {"an amount typed into the emptied screen",
         [amountBox](QWidget* screen) {
             QLineEdit* box = amountBox(screen);
             QTest::keyClicks(box, QStringLiteral("555"));
             QTest::keyClick(box, Qt::Key_Tab);
             settle();
             return screen;
         }},
        {"a mark clicked on the emptied screen",
         [this](QWidget* screen) {
             QLineEdit* mark = boxOf(screen, QStringLiteral("txtFATCA"));
             EXPECT_NE(mark, nullptr);
             activate(mark);
             QTest::mouseClick(mark, Qt::LeftButton);
             settle();
             return screen;
         }},
        {"a code picked from a list with an arrow key",
         [this, codeList](QWidget* screen) {
             auto* list = screen->findChild<CodeListBox*>(codeList);
             EXPECT_NE(list, nullptr);
             activate(list);
             list->setFocus(Qt::TabFocusReason);
             QTest::qWait(0);
             QTest::keyClick(list, Qt::Key_Down);
             settle();
             EXPECT_NE(list->currentText(), QString());
             return screen;
         },
         "&Delete", withACodeList->FormKey},
        {"an amount pasted with Ctrl+V",
         [amountBox](QWidget* screen) {
             QGuiApplication::clipboard()->setText(QStringLiteral("77"));
             QLineEdit* box = amountBox(screen);
             X11Keys::ctrlV(box);
             settle();
             EXPECT_EQ(box->text(), QStringLiteral("77"));
             return screen;
         }},
        {"a click on the SSN mark",
         [this](QWidget* screen) {
             auto* ssn = screen->findChild<QCheckBox*>(QStringLiteral("chkSSN"));
             EXPECT_NE(ssn, nullptr);
             activate(ssn);
             EXPECT_TRUE(ssn->isVisible() && ssn->isEnabled());
             QTest::mouseClick(ssn, Qt::LeftButton);
             settle();
             return screen;
         },
         "&Delete", withAnSsnMark->FormKey},
        {"a paste the amount box refuses",
         [amountBox](QWidget* screen) {
             QGuiApplication::clipboard()->setText(QStringLiteral("rent"));
             QLineEdit* box = amountBox(screen);
             X11Keys::ctrlV(box);
             settle();
             EXPECT_EQ(box->text(), QString());
             return screen;
         },
         "Undelete"},
        // The void emptied the box with the program's own writing, which leaves nothing to
        // undo: the key changes nothing, and nothing is an edit.
        {"Ctrl+Z in the emptied amount box",
         [amountBox](QWidget* screen) {
             QLineEdit* box = amountBox(screen);
             EXPECT_FALSE(box->isUndoAvailable());
             X11Keys::ctrlZ(box);
             settle();
             EXPECT_EQ(box->text(), QString());
             return screen;
         },
         "Undelete"},
        {"the amount box entered and left without a key",
         [amountBox](QWidget* screen) {
             QTest::keyClick(amountBox(screen), Qt::Key_Tab);
             settle();
             return screen;
         },
         "Undelete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + c.formKey.toStdString());
        const QString& formKey = c.formKey;
        // The return of a case before, and the recipient's mark that it has one, gone.
        exec(QStringLiteral("DELETE FROM [") + formKey + QStringLiteral("]"));
        const FormType* type = FormTypes::byKey(formKey);
        ASSERT_NE(type, nullptr);
        if (!type->PersonFlagColumn.isEmpty())
            exec(QStringLiteral("UPDATE PERSON SET [") + type->PersonFlagColumn + QStringLiteral("] = 0"));
        QWidget* screen = savedReturnChosen(formKey);
        ASSERT_NE(screen, nullptr);
        voidTheReturn(screen);
        ASSERT_EQ(panel()->cmdDelete->text(), QStringLiteral("Undelete"));
        ASSERT_EQ(button(screen, "cmdDelete")->text(), QStringLiteral("Undelete"));

        screen = c.act(screen);
        ASSERT_NE(screen, nullptr);
        const bool withdrawn = QString::fromLatin1(c.caption) != QLatin1String("Undelete");
        EXPECT_EQ(panel()->cmdDelete->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(panel()->cmdDelete->styleSheet().isEmpty(), withdrawn);
        EXPECT_EQ(button(screen, "cmdDelete")->text(), QString::fromLatin1(c.caption));
        prompter.shown.clear();
        prompter.answers.enqueue(MsgResult::Yes);
        pressDelete(screen);
        prompter.answers.clear();
        EXPECT_EQ(count(formKey), withdrawn ? 0 : 1);
        for (const QString& text : shownTexts())
            EXPECT_FALSE(text.contains(QStringLiteral("restored"))) << text.toStdString();
        EXPECT_NE(panel()->cmdDelete->text(), QStringLiteral("Undelete"));
        EXPECT_NE(button(screen, "cmdDelete")->text(), QStringLiteral("Undelete"));
    }
}

} // namespace
