/*
 * Drives a live entry screen through focus changes, keys and clicks to check code lists, dates and
 * exclusive marks. A small form is assembled from shared box families plus one row for each kind,
 * then handed to a fixture that shows the screen and waits until it is active. Each test calls
 * make() first, as neither the screen nor the active window exists before that. Messages gather in
 * the fixture's prompter, where the tests read what the user would have been told.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "BoxRows.h"
#include "EntryScreenWidget.h"
#include "NavigatorLink.h"
#include "ReturnChecks.h"
#include "ReturnFixture.h"

namespace {

using namespace BoxRows;

// A small form on the 1099-B table with one box of each kind the 1099-MISC lacks: a
// code list, a date and a pair of exclusive marks.
const BoxTable& kindsTable()
{
    // Static because the form keeps a pointer to this table, which must outlive each screen made
    // from it. The lambda runs once, on the first call.
    static const BoxTable table(QStringLiteral("1099B"), [] {
        QList<Box> boxes = flagsFamily() + payerFamily() + recipientFamily();
        boxes << account();
        Box code = text("cbo1F", "BOX1F", "1f", "Code", BoxKind::CodeList);
        // The empty first entry is the unpicked state, and it counts: the list shows 4 items for 3
        // codes.
        code.Codes = {"", "W", "C", "D"};
        Box acquired = text("txtBox1B", "BOX1B", "1b", "Date acquired", BoxKind::Date, 10);
        // The two texts split the refusals: the first serves malformed dates and years before
        // 1915, the second years after 2015.
        acquired.DateInvalidText = QStringLiteral("Please enter a valid date in Box 1b - XX/XX/XXXX.");
        acquired.DateLateText = QStringLiteral("The year cannot be greater than current year.");
        boxes << code << acquired << amount("txtBox1D", "BOX1D", "1d", "Proceeds", true)
              << mark("txtBox2_1", "BOX2_1", "2", "Short-term") << mark("txtBox2_2", "BOX2_2", "2", "Long-term");
        return boxes;
    }(), workFamily());
    return table;
}

// Without an argument the function is empty and the form has no check of its own.
ReturnForm kindsForm(std::function<std::optional<CheckFailure>(const ReturnValues&)> crossChecks = {})
{
    ReturnForm form;
    form.FormKey = QStringLiteral("1099B");
    form.Boxes = &kindsTable();
    // One group naming two boxes; the names must match the mark rows of the table.
    form.Lines.ExclusiveMarkGroups = {{{QStringLiteral("txtBox2_1"), QStringLiteral("txtBox2_2")}}};
    form.CrossChecks = std::move(crossChecks);
    return CompleteReturnForm(form);
}

class EntryScreenKinds : public ReturnDataFile {
protected:
    // Called from the test body and not from SetUp, since each test brings its own form. Focus
    // changes are delivered only in an active window, hence the wait at the end.
    void make(const ReturnForm& form)
    {
        screen = std::make_unique<EntryScreenWidget>(db, prompter, form);
        screen->AttachNavigator(&navigator);
        navigator.state.payerKey = 5;
        screen->show();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    void TearDown() override
    {
        // The screen was built on the base fixture's db and prompter, so it is destroyed before
        // the base tears down.
        screen.reset();
        ReturnDataFile::TearDown();
    }
    QLineEdit* line(const char* name) const { return screen->box(QString::fromLatin1(name)); }
    // The first box must really hold the focus, or moving on would trigger no leaving check. Each
    // zero wait lets pending events run before the next step.
    void leave(QWidget* from, QWidget* to)
    {
        from->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        to->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    StillNavigator navigator;
    std::unique_ptr<EntryScreenWidget> screen;
};

// A code list is a list picked from, never typed into; it is stored, loaded and
// cleared like a text box.
TEST_F(EntryScreenKinds, ACodeListIsPickedStoredLoadedAndCleared)
{
    make(kindsForm());
    auto* list = qobject_cast<QComboBox*>(screen->control(QStringLiteral("cbo1F")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentText(), QString());
    // C is one of the codes, and a plain QComboBox would jump to it on that key; here the list
    // must stay on its empty entry.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(list, QStringLiteral("C"));
    EXPECT_EQ(list->currentText(), QString());

    screen->setBoxText(QStringLiteral("cbo1F"), QStringLiteral("W"));
    EXPECT_EQ(screen->valuesFromScreen().text(QStringLiteral("cbo1F")), QStringLiteral("W"));
    screen->ReturnClear();
    EXPECT_EQ(list->currentText(), QString());

    // The row's payer 5, person 3 and client 1 match the navigator state, which has to be set
    // before BindRecord. Payer 5 was already set in make().
    insertRow(QStringLiteral("1099B"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"R_SSN", "234-56-7891"},
                                        {"BOX1F", "D"}, {"BOX1B", "03/15/2015"}});
    navigator.state.persId = 3;
    navigator.state.clientId = 1;
    screen->SetTin(QStringLiteral("234-56-7891"));
    screen->BindRecord();
    EXPECT_EQ(list->currentText(), QStringLiteral("D"));
    EXPECT_EQ(screen->boxText(QStringLiteral("txtBox1B")), QStringLiteral("03/15/2015"));
}

// A date box types through the date mask and refuses, on leaving, what is no date or
// lies outside 1915 to 2015, with the box's own messages.
TEST_F(EntryScreenKinds, ADateBoxTypesThroughTheMaskAndChecksTheYear)
{
    make(kindsForm());
    QLineEdit* date = line("txtBox1B");
    QLineEdit* next = line("txtBox1D");
    // The mask keeps digits, not the places of typed slashes: "1/5/2015" leaves 152015, laid out
    // as "15/20/15", which is no date. Letters never arrive, so "ab" leaves the box empty, and an
    // empty date is accepted. The rows for 1914 and 1915 meet at the lower bound.
    const struct {
        const char* typed;
        const char* shown;
        const char* message;   // "" when accepted
    } cases[] = {
        {"12312015", "12/31/2015", ""},
        {"1/5/2015", "15/20/15", "Please enter a valid date in Box 1b - XX/XX/XXXX."},
        {"12312016", "12/31/2016", "The year cannot be greater than current year."},
        {"12311914", "12/31/1914", "Please enter a valid date in Box 1b - XX/XX/XXXX."},
        {"01011915", "01/01/1915", ""},
        {"123120159", "12/31/2015", ""},   // a ninth digit is dropped
        {"ab", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The prompter collects messages across rows, so it is emptied for the count of one below
        // to hold.
        prompter.shown.clear();
        date->clear();
        date->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        QTest::keyClicks(date, QString::fromLatin1(c.typed));
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        EXPECT_EQ(date->text(), QString::fromLatin1(c.shown));
        // An empty literal begins with its terminating zero, so this is true only for rows that
        // expect a message.
        if (*c.message) {
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_EQ(prompter.shown.at(0).text, QString::fromLatin1(c.message));
            EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("1099-B"));
            // A refused date takes the focus back, although it had already been moved to the next
            // box.
            EXPECT_EQ(QApplication::focusWidget(), date);
        } else {
            EXPECT_TRUE(prompter.shown.isEmpty());
        }
    }
    // Leaving with a point in the text.
    prompter.shown.clear();
    // setText bypasses the key handling, so points the mask would not produce reach the check made
    // on leaving.
    date->setText(QStringLiteral("12.31.2015"));
    leave(date, next);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please enter a valid date in Box 1b - XX/XX/XXXX."));
}

// Of two exclusive marks at most one holds "X": a click moves the mark, any key typed
// into one empties the other.
TEST_F(EntryScreenKinds, ExclusiveMarksKeepOneMark)
{
    make(kindsForm());
    QLineEdit* shortTerm = line("txtBox2_1");
    QLineEdit* longTerm = line("txtBox2_2");
    QTest::mouseClick(shortTerm, Qt::LeftButton);
    EXPECT_EQ(shortTerm->text(), QStringLiteral("X"));
    QTest::mouseClick(longTerm, Qt::LeftButton);
    EXPECT_EQ(shortTerm->text(), QString());
    EXPECT_EQ(longTerm->text(), QStringLiteral("X"));
    // A second click on the marked box keeps its mark; clicking is no toggle here.
    QTest::mouseClick(longTerm, Qt::LeftButton);
    EXPECT_EQ(longTerm->text(), QStringLiteral("X"));

    shortTerm->setFocus(Qt::TabFocusReason);
    // The A is refused as text for its own box but still empties the other, so neither mark is
    // left.
    QTest::keyClick(shortTerm, Qt::Key_A);
    EXPECT_EQ(shortTerm->text(), QString());
    EXPECT_EQ(longTerm->text(), QString());
}

// A form's own check that names no box shows its message and leaves the focus.
TEST_F(EntryScreenKinds, ACheckNamingNoBoxLeavesTheFocusWhereItIs)
{
    // Fails whatever the values are, and the empty second member is the box name that is not
    // given.
    make(kindsForm([](const ReturnValues&) {
        return std::optional<CheckFailure>(CheckFailure{StopMessage(QStringLiteral("Not yet."), QStringLiteral("1099-B")), {}});
    }));
    // The recipient and an amount are filled in so that Verify gets as far as the form's own
    // check; "Not yet." as the only message shows that it did.
    screen->setBoxText(QStringLiteral("txt_EE_SSN"), QStringLiteral("234-56-7891"));
    screen->chkSSN->setChecked(true);
    for (const char* name : {"txt_EE_FName", "txt_EE_LName", "txt_EE_Address", "txt_EE_CSZ", "txtBox1D"})
        screen->setBoxText(QString::fromLatin1(name), QStringLiteral("1"));
    // The focus starts on a box outside those just filled, so any move made by Verify would be
    // noticed.
    line("txtBox2_1")->setFocus(Qt::OtherFocusReason);
    QTest::qWait(0);
    EXPECT_FALSE(screen->Verify());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Not yet."));
    EXPECT_EQ(QApplication::focusWidget(), line("txtBox2_1"));
}

} // namespace
