// A W-2 from the main window to the data file and back: the real main window,
// navigator panel and entry screen, answered through the fake Prompter.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>
#include <utility>

#include "Eventually.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "NavigatorScreens.h"
#include "PayerRecord.h"
#include "RecordSet.h"
#include "SummaryProcedureTable.h"
#include "frm1099MISC.h"
#include "frmW2.h"
#include "frmDataList.h"
#include "frmEmployees.h"
#include "frmInstructions.h"
#include "InstructionSheets.h"
#include "modCompany.h"

// Drives the main window, navigator and entry screens with key and mouse events, then checks both
// what the boxes show and what the data file holds. SetUp files one payer and its New York state
// ID; a test then calls loadWithNavigator, which swaps in a main window sharing the fixture's
// workspace, and opens forms from the menu. Messages pile up in prompter.shown, so a test clears
// it before a step, and an empty list afterwards proves that the step raised none. settle() stands
// between an action and the checks on its result.
#define ADD_FAILURE_IF_UNFOCUSED(box) \
    EXPECT_EQ(QApplication::focusWidget(), (box)) << (box)->objectName().toStdString()

// Readable values in failure messages.
static void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << value.typeName() << '(' << value.toString().toStdString() << ')';
}

namespace {

// The hyphenated form of the nine digits the first test types: 212345678 goes in and the SSN box
// must show this.
const QString kRecipientTin = QStringLiteral("212-34-5678");

class EntryW2EndToEnd : public MainWindowTest {
protected:
    // Leaves an open data file holding one payer, an empty message log and cleared save flags.
    // Rows a test adds before loadWithNavigator go through this same open database.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
        openDataFile();
        // Number 1 here is the payer that the PERSON rows (COMPANYID 1) and the W3 query
        // (COMPFEDID = 1) refer to, so these have to change together.
        PayerRecord payer;
        payer.lblCo = QStringLiteral("1");
        payer.txtCoName = QStringLiteral("Acme Supply");
        payer.optEIN = true;
        payer.txtTIN = QStringLiteral("36-1234567");
        payer.txtAddress1 = QStringLiteral("1 Main St");
        payer.txtCity = QStringLiteral("Springfield");
        payer.cboState = QStringLiteral("IL");
        payer.txtZip = QStringLiteral("62704");
        payer.lblCountryCode = QStringLiteral("US");
        payer.lblCountryName = QStringLiteral("UNITED STATES");
        payer.txtPhone = QStringLiteral("(217) 555-0100");
        payer.txtContactName = QStringLiteral("Dana");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its payer; the shown messages tell why the record was refused.
        ASSERT_TRUE(AddNewPayer(db, prompter, payer)) << shownTexts().join(QStringLiteral(" | ")).toStdString();
        // The payer's state ID for New York, which the W-2's first state line takes.
        exec(QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) "
                            "VALUES ('36-1234567', 'Acme Supply', 'NY', '123-456')"));
        prompter.shown.clear();
        // These flags are globals and outlive a test, so a save made by an earlier one must not
        // carry over.
        gNewFormSaved = false;
        gFormUpdateDone = false;
    }

    // Replaces the fixture's window by one built on this class's workspace, so that panel() reads
    // the very navigator the window works with. Pointers into the former window are dead after
    // this call.
    frmMain& loadWithNavigator()
    {
        // The old window goes while its database is still open, and the database is closed before
        // the new window loads.
        window.reset();
        settle();
        db.CloseDB();
        window = std::make_unique<frmMain>(
            MainWindowServices{db, prompter, settings, drives, printers, shell, workspace}, programFolder());
        window->setProcesses(processes);
        window->setFileChooser(files);
        // Set up before Form_Load, so that a signal sent during the load is caught too.
        QSignalSpy activated(window.get(), &frmMain::firstActivationFinished);
        EXPECT_EQ(window->Form_Load(), frmMain::LoadOutcome::Loaded);
        // wait() looks for a further emission: if the first activation were already over, it would
        // sit out the ten seconds and fail.
        if (!window->firstActivationDone()) {
            EXPECT_TRUE(activated.wait(10000));
        }
        settle();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(eventually([&] { return window->isActiveWindow(); }));
        settle();
        return *window;
    }

    // Null once the navigator is unloaded, which the instruction window's test relies on.
    frmDataList* panel() const { return workspace.DataList(); }
    // Looked up anew on each call, so it gives null while there is no window or no W-2 screen in
    // it.
    frmW2* screen() const { return window ? window->findChild<frmW2*>() : nullptr; }

    // Makes the main window active first and then the MDI frame around the target, because
    // focusWidget() reports a box only while its window is active. A target outside any frame
    // leaves the MDI area as it is.
    void activate(QWidget* target)
    {
        if (QApplication::activeWindow() != window.get()) {
            QApplication::setActiveWindow(window.get());
            EXPECT_TRUE(eventually([&] { return window->isActiveWindow(); }));
        }
        for (QWidget* up = target; up; up = up->parentWidget()) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(up)) {
                window->MDIClient->setActiveSubWindow(frame);
                break;
            }
        }
    }

    // Types into a box the way a user does: focus in, keys, then Tab on to the next box.
    void typeInto(QLineEdit* target, const QString& keys, QLineEdit* next)
    {
        // An editor or another form may have been active last; without this the focus check below
        // would fail.
        activate(target);
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        ADD_FAILURE_IF_UNFOCUSED(target);
        QTest::qWait(0);
        // The keys replace what the box held. With empty keys nothing is sent, so the box is
        // merely entered and left with its text unchanged.
        target->selectAll();
        QTest::keyClicks(target, keys);
        // Leaving the box is what sets off its follow-up work, such as filling box 4 from box 3.
        // Focus is moved directly with the Tab reason and no key is pressed, so the caller names
        // the next box and the real tab order isn't tested.
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    // Joined into the failure output, these name the message that wasn't expected.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.text;
        return texts;
    }

    // Needs an open navigator, as panel() is used unchecked.
    QStringList finishedLines() const
    {
        QStringList lines;
        for (int i = 0; i < panel()->lstFinishedW2->count(); ++i)
            lines << panel()->lstFinishedW2->item(i)->text();
        return lines;
    }

    // Declared before workspace, which takes a reference to it: members are built in this order
    // and destroyed in reverse.
    SummaryProcedureTable summaries;
    NavigatorScreens workspace{db, prompter, summaries};
};

TEST_F(EntryW2EndToEnd, ANewW2IsSavedListedTotalledOnThePaperW3AndReloaded)
{
    loadWithNavigator();
    window->menuItem(QStringLiteral("mnuW2"))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    frmW2* entry = screen();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(window->pnlStatus->text(), QStringLiteral("Tax Form W-2"));
    ASSERT_EQ(panel()->cboCompany->count(), 1);
    // Setting a combo box's index in code doesn't emit activated, so the signal is sent by hand to
    // stand for the user's choice.
    Q_EMIT panel()->cboCompany->activated(0);
    settle();
    prompter.shown.clear();

    // New: the employer block from the hand-over table, the focus in the SSN box.
    QTest::mouseClick(entry->cmdNew, Qt::LeftButton);
    settle();
    EXPECT_EQ(panel()->navigator().DeleteCaption(), QStringLiteral("&Cancel"));
    EXPECT_EQ(entry->txtAddress1->text(), QStringLiteral("Acme Supply"));
    EXPECT_EQ(entry->txtComp_ID->text(), QStringLiteral("36-1234567"));
    EXPECT_EQ(entry->txtState_Zip->text(), QStringLiteral("Springfield, IL 62704"));

    // The SSN typed into the SSN box opens "Add Recipient" and goes into its TIN box; the
    // employee saved there comes back.
    QString title;
    bool closedBySave = false;
    // Must be in place before the SSN is typed, since the editor opens in the middle of those
    // keystrokes. The results go into outer variables because the editor is finished with by the
    // time they are checked.
    const ModalAnswer<frmEmployees> editorAnswer([&](frmEmployees* editor) {
        title = editor->windowTitle();
        QApplication::setActiveWindow(editor);
        EXPECT_TRUE(eventually([&] { return editor->isActiveWindow(); }));
        // The TIN typed into the return's TIN box, the key that opened the editor first.
        EXPECT_TRUE(eventuallyEquals([&] { return editor->txtSSN->text(); }, QStringLiteral("212345678")));
        editor->txtFName->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(editor->txtFName, QStringLiteral("Pat"));
        QTest::keyClicks(editor->txtLName, QStringLiteral("O'Neil"));
        editor->txtAddress1->setText(QStringLiteral("2 Elm St"));
        editor->cboState->setEditText(QStringLiteral("IL"));
        editor->txtZip->setText(QStringLiteral("61602"));
        editor->txtCity->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(editor->txtCity, QStringLiteral("Peoria"));
        QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
        // Read here, while the editor can still be asked; a refused save would leave it visible.
        closedBySave = !editor->isVisible();
    });
    activate(entry->txtSSN);
    entry->txtSSN->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(entry->txtSSN, QStringLiteral("212345678"));
    settle();
    // Tells an editor that never opened apart from one that opened with the wrong contents.
    EXPECT_TRUE(editorAnswer.answered());
    EXPECT_EQ(title, QStringLiteral("Add Recipient"));
    EXPECT_TRUE(closedBySave) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(entry->txtSSN->text(), kRecipientTin) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(entry->txtLName->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(entry->txtEmp_City->text(), QStringLiteral("Peoria, IL 61602"));
    prompter.shown.clear();

    // Boxes 3 and 5 fill boxes 4 and 6; New York fills the payer's state ID and box 1's wages.
    typeInto(entry->txt1, QStringLiteral("50000"), entry->txt2);
    typeInto(entry->txt3, QStringLiteral("50000"), entry->txt4);
    typeInto(entry->txt5, QStringLiteral("50000"), entry->txt6);
    // 3,100.00 is 6.2% of 50,000 and 725.00 is 1.45% of it.
    EXPECT_EQ(entry->txt4->text(), QStringLiteral("3,100.00"));
    EXPECT_EQ(entry->txt6->text(), QStringLiteral("725.00"));
    // Typed in small letters but saved as NY. Leaving the box brings in the ID filed by SetUp and
    // copies the 50,000 of box 1.
    typeInto(entry->txtState1, QStringLiteral("ny"), entry->txtStateID1);
    EXPECT_EQ(entry->txtStateID1->text(), QStringLiteral("123-456"));
    EXPECT_EQ(entry->txt16_1->text(), QStringLiteral("50,000.00"));
    // No keys: this only passes through the filled-in ID, to show that leaving it raises no
    // message.
    typeInto(entry->txtStateID1, QString(), entry->txt16_1);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();

    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(entry->lblRecordUpdated->text(), QStringLiteral("New W-2 form added."));
    // Joining the columns checks them in one comparison, and a NULL in any of them makes the whole
    // result NULL and fails it. Amounts are stored without thousands separators, and the
    // apostrophe of O'Neil is stored as a double quote, which the reload below must turn back.
    EXPECT_EQ(scalar(QStringLiteral("SELECT YEAR || '|' || WAGES || '|' || SSTX_WH || '|' || MEDTX_WH || '|' || "
                                    "STATE_LN1 || '|' || E_ID_LN1 || '|' || STWGS_LN1 || '|' || EE_LNAME FROM W2")),
              QVariant(QStringLiteral("X|50000.00|3100.00|725.00|NY|123-456|50000.00|O\"Neil")));
    // With a single W-2 on file, the totals equal that form's own amounts.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TOT_FORMS || '|' || WAGES || '|' || SSTX_WH FROM W3 "
                                    "WHERE COMPFEDID = 1 AND FILING = 'P'")),
              QVariant(QStringLiteral("1|50000.00|3100.00")));
    ASSERT_EQ(finishedLines().size(), 1);
    EXPECT_TRUE(finishedLines().first().contains(QStringLiteral("Neil"))) << finishedLines().first().toStdString();

    // The saved W-2, picked from the list onto an emptied screen, shows what was typed.
    entry->ClearW2();
    QListWidget* list = panel()->lstFinishedW2;
    // Item views take mouse events on their viewport, and visualItemRect gives its coordinates
    // there.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    settle();
    EXPECT_EQ(entry->txtSSN->text(), kRecipientTin);
    EXPECT_EQ(entry->txtLName->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(entry->txt1->text(), QStringLiteral("50,000.00"));
    EXPECT_EQ(entry->txt4->text(), QStringLiteral("3,100.00"));
    EXPECT_EQ(entry->txt6->text(), QStringLiteral("725.00"));
    EXPECT_EQ(entry->txtState1->text(), QStringLiteral("NY"));
    EXPECT_EQ(entry->txtStateID1->text(), QStringLiteral("123-456"));
    // Filling the boxes from the file must not count as an edit by the user.
    EXPECT_FALSE(entry->bChange());
}

// A save made from the recipients list moves the list on to the next recipient, whose
// new return the screen then shows ready to fill; the save for the last one leaves the
// screen empty. The 1099-MISC and the W-2 go the same way.
TEST_F(EntryW2EndToEnd, ASaveFromTheRecipientsListMovesOnToTheNextRecipient)
{
    // Both recipients belong to payer 1 and have no return yet. They serve both forms: a saved
    // 1099-MISC takes a recipient off that form's list only, so the W-2 round starts with two
    // again.
    exec(QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, Comp_ID, SSN, FNAME, LNAME, ADDRESS1, CITY, STATE, "
                        "ZIP, NAME2, CHKSSN, W2, [1099MISC]) VALUES (1, 1, '36-1234567', '212-34-5678', 'Pat', "
                        "'Neil', '2 Elm St', 'Peoria', 'IL', '61602', '', -1, 0, 0), (2, 1, '36-1234567', "
                        "'212-34-5679', 'Lee', 'Park', '3 Oak St', 'Peoria', 'IL', '61602', '', -1, 0, 0)"));
    loadWithNavigator();
    const struct {
        const char* menuItem;
        const char* tinBox;
        const char* amountBox;
        const char* nextBox;
    } screens[] = {{"mnu1099MISC", "txt_EE_SSN", "txtRent", "txtRoyal"}, {"mnuW2", "txtSSN", "txt1", "txt2"}};
    for (const auto& c : screens) {
        SCOPED_TRACE(c.menuItem);
        window->menuItem(QString::fromLatin1(c.menuItem))->trigger();
        settle();
        // The TIN box's name decides which screen is meant; comparing with a QLatin1String
        // compares the characters, not the pointers.
        QWidget* entry = c.tinBox == QLatin1String("txtSSN") ? static_cast<QWidget*>(screen())
                                                               : window->findChild<frm1099MISC*>();
        ASSERT_NE(entry, nullptr);
        // Gives null for a name the screen lacks, and typeInto would then use it unchecked, so the
        // table's names must match the boxes' object names.
        auto line = [&](const char* name) { return entry->findChild<QLineEdit*>(QString::fromLatin1(name)); };
        auto* save = entry->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        ASSERT_NE(save, nullptr);
        Q_EMIT panel()->cboCompany->activated(0);
        settle();
        QListWidget* recipients = panel()->lstEmployee;
        ASSERT_EQ(recipients->count(), 2);
        // Kept as text because the save removes the first row and this recipient moves from row 1
        // to row 0.
        const QString second = recipients->item(1)->text();
        QTest::mouseClick(recipients->viewport(), Qt::LeftButton, {},
                          recipients->visualItemRect(recipients->item(0)).center());
        settle();
        prompter.shown.clear();

        typeInto(line(c.amountBox), QStringLiteral("1000"), line(c.nextBox));
        QTest::mouseClick(save, Qt::LeftButton);
        settle();
        EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
        ASSERT_EQ(recipients->count(), 1);
        EXPECT_EQ(recipients->currentRow(), 0);
        EXPECT_EQ(recipients->item(0)->text(), second);
        EXPECT_TRUE(second.contains(line(c.tinBox)->text())) << line(c.tinBox)->text().toStdString();
        // Needed beside the check above, since every string contains the empty one and a blank TIN
        // box would pass there.
        EXPECT_FALSE(line(c.tinBox)->text().isEmpty());
        EXPECT_EQ(line(c.amountBox)->text(), QString());

        // No click on the list this time: the second recipient's return must already be on the
        // screen.
        typeInto(line(c.amountBox), QStringLiteral("2000"), line(c.nextBox));
        QTest::mouseClick(save, Qt::LeftButton);
        settle();
        EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(recipients->count(), 0);
        EXPECT_EQ(line(c.tinBox)->text(), QString());
        EXPECT_EQ(line(c.amountBox)->text(), QString());
    }
    // Two saves for each form, counted in the file after both rounds. The brackets are needed
    // because the table name starts with a digit.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM [1099MISC] WHERE FINISHED")), QVariant(2));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM W2 WHERE YEAR = 'X'")), QVariant(2));
}

// The instruction window selects the sheet of the form type last chosen, whether the
// navigator is still open when Help is used or was closed before.
TEST_F(EntryW2EndToEnd, TheInstructionWindowSelectsTheSheetOfTheFormTypeLastChosen)
{
    struct Case {
        const char* formItem;
        const char* sheet;
    };
    // Neighbouring cases expect different sheets, so a selection left over from the case before
    // would show up as a failure.
    const Case cases[] = {
        {"mnuW2", "W-2 and W-3"},
        {"mnu1099MISC", "1099-MISC"},
        {"mnu1099DIV", "1099-DIV"},
        {"mnu1095C", "1099-MISC"},   // no sheet of its own is preselected
    };
    loadWithNavigator();
    // In the second round the navigator is unloaded after each choice, so the form type has to be
    // remembered outside it; the next menu item opens it again.
    for (const bool navigatorClosedFirst : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.formItem) + (navigatorClosedFirst ? " after the navigator closed" : ""));
            window->menuItem(QString::fromLatin1(c.formItem))->trigger();
            settle();
            if (navigatorClosedFirst) {
                workspace.UnloadScreen(QStringLiteral("frmDataList"));
                settle();
                ASSERT_EQ(panel(), nullptr);
            }
            window->menuItem(QStringLiteral("mnuInstructions"))->trigger();
            settle();
            auto* instructions = window->findChild<frmInstructions*>();
            ASSERT_NE(instructions, nullptr);
            // Stops the test when no sheet is selected, before a negative index reaches at().
            ASSERT_GE(instructions->selectedSheet(), 0);
            EXPECT_EQ(InstructionSheets().at(instructions->selectedSheet()).caption, QString::fromLatin1(c.sheet));
            instructions->close();
            // Deleted at once, so that the next case's findChild can't find this window again and
            // Help has to build one with a fresh selection.
            delete instructions;
            settle();
        }
    }
}

} // namespace
