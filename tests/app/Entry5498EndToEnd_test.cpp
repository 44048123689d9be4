// A 5498-ESA and a 5498-SA from the main window to the data file and back, as a new user
// tries them: the real main window, navigator panel and entry screens, answered through
// the fake Prompter.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

#include "EntryScreenWidget.h"
#include "Eventually.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "NavigatorScreens.h"
#include "PayerRecord.h"
#include "PrintStaging.h"
#include "RecordSet.h"
#include "SummaryProcedureTable.h"
#include "frm5498ESA.h"
#include "frm5498MSA.h"
#include "frmDataList.h"
#include "frmEmployees.h"
#include "modCompany.h"

namespace {

// The tests type the nine digits bare and expect this dashed form both in the return's TIN box and
// in R_SSN.
const QString kRecipientTin = QStringLiteral("212-34-5678");

// Holds one payer in a fresh data file and the steps that take a return from the menu to a saved
// row and back. Input goes through the real widgets, while results are read twice, from the screen
// and by SQL through firstRow, so a fault in display can't hide one in storage. Messages gather in
// prompter.shown across all steps, so each check on them relies on the list having been emptied
// beforehand.
class Entry5498EndToEnd : public MainWindowTest {
protected:
    // A failed ASSERT here keeps the test body from running, so no test goes on without its payer.
    // Messages from adding the payer are dropped, and the two global flags are reset because they
    // outlast a single test.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
        openDataFile();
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
        ASSERT_TRUE(AddNewPayer(db, prompter, payer));
        prompter.shown.clear();
        gNewFormSaved = false;
        gFormUpdateDone = false;
    }

    void loadWithNavigator()
    {
        window.reset();
        settle();
        db.CloseDB();
        window = std::make_unique<frmMain>(
            MainWindowServices{db, prompter, settings, drives, printers, shell, workspace}, programFolder());
        window->setProcesses(processes);
        window->setFileChooser(files);
        // Listening starts before the load, so an activation that finishes during Form_Load is
        // recorded too.
        QSignalSpy activated(window.get(), &frmMain::firstActivationFinished);
        ASSERT_EQ(window->Form_Load(), frmMain::LoadOutcome::Loaded);
        // Skipped when the activation is already done, because wait() would then hold out for a
        // second signal.
        if (!window->firstActivationDone()) {
            ASSERT_TRUE(activated.wait(10000));
        }
        settle();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(eventually([&] { return window->isActiveWindow(); }));
        settle();
    }

    // May be null, which openNewReturn checks before it uses the panel.
    frmDataList* panel() const { return workspace.DataList(); }

    // Tax Forms > the form's item, the payer chosen in the panel, then New.
    template <typename Screen>
    Screen* openNewReturn(const char* menuItem)
    {
        // Leaves the screen in a new return for the only payer, with the recipient still to be
        // entered. A nullptr result means that the menu item opened no such screen or that there
        // is no panel.
        loadWithNavigator();
        window->menuItem(QString::fromLatin1(menuItem))->trigger();
        settle();
        auto* entry = window->findChild<Screen*>();
        if (!panel() || !entry)
            return nullptr;
        // Tells the panel that row 0 was chosen. The signal carries the row but doesn't itself
        // change the box's current one.
        Q_EMIT panel()->cboCompany->activated(0);
        settle();
        QTest::mouseClick(entry->cmdNew, Qt::LeftButton);
        settle();
        // Messages shown while opening are not under test.
        prompter.shown.clear();
        return entry;
    }

    // The TIN typed into the recipient TIN box of a new return opens "Add Recipient" and
    // goes into its TIN box; the rest of the recipient is typed there and saved.
    void addRecipientThroughEditor(QLineEdit* tinBox)
    {
        bool saved = false;
        // The lambda plays the user inside the editor. It is set up ahead of the typing that opens
        // the editor, and answered() tells afterwards whether it ran.
        const ModalAnswer<frmEmployees> editorAnswer([&](frmEmployees* editor) {
            QApplication::setActiveWindow(editor);
            EXPECT_TRUE(eventually([&] { return editor->isActiveWindow(); }));
            // The TIN typed into the return's TIN box, the key that opened the editor first.
            EXPECT_TRUE(eventuallyEquals([&] { return editor->txtSSN->text(); }, QStringLiteral("212345678")));
            // Reached once the editor's TIN box has been given time to fill with all nine digits,
            // so the name is not started while the TIN is still arriving.
            editor->txtFName->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(editor->txtFName, QStringLiteral("Pat"));
            QTest::keyClicks(editor->txtLName, QStringLiteral("O'Neil"));
            // These three are filled directly, with no keys or focus changes; the city is then
            // entered and typed into before Save.
            editor->txtAddress1->setText(QStringLiteral("2 Elm St"));
            editor->cboState->setEditText(QStringLiteral("IL"));
            editor->txtZip->setText(QStringLiteral("61602"));
            editor->txtCity->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(editor->txtCity, QStringLiteral("Peoria"));
            QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
            saved = !editor->isVisible();
        });
        tinBox->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(tinBox, QStringLiteral("212345678"));
        settle();
        EXPECT_TRUE(editorAnswer.answered());
        // The messages are added to the failure text, as a refused save would most likely have
        // explained itself there.
        EXPECT_TRUE(saved) << shownTexts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(tinBox->text(), kRecipientTin);
        prompter.shown.clear();
    }

    // Types into a box the way a user does: focus in, keys, then Tab on to the next box.
    void typeInto(QLineEdit* target, const QString& keys, QWidget* next)
    {
        // The editor or another window may have been active last, and focus set in an inactive
        // window would not take effect at once.
        if (QApplication::activeWindow() != window.get()) {
            QApplication::setActiveWindow(window.get());
            EXPECT_TRUE(eventually([&] { return window->isActiveWindow(); }));
        }
        // In the workspace the screen's own frame must be the active one too; the climb stops at
        // the first frame found.
        for (QWidget* up = target; up; up = up->parentWidget()) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(up)) {
                window->MDIClient->setActiveSubWindow(frame);
                break;
            }
        }
        target->setFocus(Qt::TabFocusReason);
        // Lets whatever the entering set off finish before the box is selected and typed into.
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        // The box judges and formats its text when the focus leaves it, so callers can look at the
        // result or the message only after this step. next receives no keys.
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    // Used for failure output, so that an unexpected message is named and not just counted.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.text;
        return texts;
    }

    // Takes only the first row, so callers use it where one row is expected. An empty table yields
    // an empty list and skips the loop, whereas a failed open yields "<failed>".
    QVariantList firstRow(const QString& sql)
    {
        RecordSet snap;
        QVariantList row;
        if (!db.OpenSnap(snap, sql))
            return {QStringLiteral("<failed>")};
        for (int i = 0; !snap.IsEOF() && i < snap.FieldCount(); ++i)
            row << snap.Value(i);
        db.CloseSnap(snap);
        return row;
    }

    // The saved return, picked from the panel's finished list onto an emptied screen.
    void reopenFirstFinished(EntryScreenWidget& entry)
    {
        entry.FullClear();
        QListWidget* list = panel()->lstFinishedW2;
        // One saved return is expected; a void that failed or a duplicate save would show up in
        // this count.
        ASSERT_EQ(list->count(), 1);
        // The click goes to the viewport because that is where a list view receives its mouse
        // events, and the row's rectangle is in viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        settle();
    }

    // Has to outlive workspace, which is constructed from it; the declaration order ensures that.
    SummaryProcedureTable summaries;
    NavigatorScreens workspace{db, prompter, summaries};
};

// One return goes through its whole life: an amount over the limit, a save, a second New that is
// cancelled, a reopening and a void. The later steps depend on the single row saved earlier.
TEST_F(Entry5498EndToEnd, A5498EsaIsLimitedSavedClearedOnASecondNewAndVoided)
{
    frm5498ESA* entry = openNewReturn<frm5498ESA>("mnu5498ESA");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(window->pnlStatus->text(), QStringLiteral("Tax Form 5498-ESA"));
    EXPECT_EQ(entry->windowTitle(),
              QStringLiteral("Tax Form 5498-ESA --- This software does not support E-File for this form type."));
    addRecipientThroughEditor(entry->txt_EE_SSN);

    // Eleven digits are refused with the maximum message.
    typeInto(entry->txtESA, QStringLiteral("12345678901"), entry->txtRollover);
    // 12,345,678,901 has eleven whole digits while the limit has ten. The count is asserted first
    // because first() needs an entry.
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text,
              QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99."));
    prompter.shown.clear();
    // typeInto selects the whole box first, so 250 replaces anything the refused amount left
    // there.
    typeInto(entry->txtESA, QStringLiteral("250"), entry->txtRollover);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();

    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    // R_NAME2 is an empty string, not a missing value, and the apostrophe in the name is held as a
    // double quote.
    EXPECT_EQ(firstRow(QStringLiteral("SELECT R_SSN, R_LNAME, ESA_CONTRI, R_NAME2, ID_CLIENT, FINISHED FROM [5498ESA]")),
              (QVariantList{kRecipientTin, "O\"Neil", "250.00", "", "1", -1}));
    // PERSON carries a flag column named after the form: -1 once the recipient has such a return,
    // 0 after the void.
    EXPECT_EQ(firstRow(QStringLiteral("SELECT [5498ESA] FROM PERSON")), (QVariantList{-1}));

    // A second New for the same beneficiary clears the recipient instead of offering a
    // second return.
    QTest::mouseClick(entry->cmdNew, Qt::LeftButton);
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(entry->txt_EE_SSN->text().isEmpty());
    EXPECT_TRUE(entry->txtESA->text().isEmpty());
    // Only the recipient and the amounts are emptied; the payer stays chosen.
    EXPECT_EQ(entry->txtPayer->text(), QStringLiteral("Acme Supply"));
    // While a new return is being entered this button cancels it, which leaves the saved one as
    // the list's only entry.
    QTest::mouseClick(entry->cmdDelete, Qt::LeftButton);   // Cancel
    settle();

    // Reopened and voided: the return leaves the table and the list, the flag goes off.
    reopenFirstFinished(*entry);
    EXPECT_EQ(entry->txtESA->text(), QStringLiteral("250.00"));
    EXPECT_EQ(entry->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    prompter.shown.clear();
    // Queued before the click, since the question is asked and answered while the click is
    // handled.
    prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(entry->txtVoid, Qt::LeftButton);
    settle();
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown.first().text,
              QStringLiteral("Are you sure you want to delete this 5498-ESA transaction?"));
    // The void removes the row itself instead of marking it.
    EXPECT_EQ(firstRow(QStringLiteral("SELECT COUNT(*) FROM [5498ESA]")), (QVariantList{0}));
    EXPECT_EQ(firstRow(QStringLiteral("SELECT [5498ESA] FROM PERSON")), (QVariantList{0}));
    EXPECT_EQ(panel()->lstFinishedW2->count(), 0);
    // The screen's Delete now takes the void back.
    EXPECT_EQ(entry->cmdDelete->text(), QStringLiteral("Undelete"));
}

// Checks that the two account type marks exclude each other, then that staging for print restores
// the apostrophe in the copy alone.
TEST_F(Entry5498EndToEnd, A5498SaKeepsOneAccountTypeAndPrintsTheApostrophe)
{
    frm5498MSA* entry = openNewReturn<frm5498MSA>("mnu5498MSA");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(window->pnlStatus->text(), QStringLiteral("Tax Form 5498-SA"));
    addRecipientThroughEditor(entry->txt_EE_SSN);

    typeInto(entry->txtMSA, QStringLiteral("1200"), entry->txt2000);
    typeInto(entry->txtMarket, QStringLiteral("5400.5"), entry->txtHSA);
    // Archer is clicked last and must win: its box holds X and the HSA box is emptied.
    QTest::mouseClick(entry->txtHSA, Qt::LeftButton);
    QTest::mouseClick(entry->txtArcher, Qt::LeftButton);
    EXPECT_TRUE(entry->txtHSA->text().isEmpty());
    EXPECT_EQ(entry->txtArcher->text(), QStringLiteral("X"));
    prompter.shown.clear();

    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    // The clicked type is stored as X in ArcherMSA, while HSA and MSACHOICE stay empty strings.
    // 5400.5 is stored as 5400.50, without the comma that the reopened screen shows.
    EXPECT_EQ(firstRow(QStringLiteral("SELECT R_SSN, R_LNAME, MSA_CONTRI, MARKET, HSA, ArcherMSA, MSACHOICE, "
                                      "ID_CLIENT, FINISHED FROM [5498MSA]")),
              (QVariantList{kRecipientTin, "O\"Neil", "1200.00", "5400.50", "", "X", "", "1", -1}));

    reopenFirstFinished(*entry);
    EXPECT_EQ(entry->txtMSA->text(), QStringLiteral("1,200.00"));
    EXPECT_EQ(entry->txtMarket->text(), QStringLiteral("5,400.50"));
    EXPECT_EQ(entry->txtArcher->text(), QStringLiteral("X"));
    EXPECT_EQ(entry->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    // Neither loading the row nor reformatting its amounts may mark the screen as changed.
    EXPECT_FALSE(entry->bChange());

    // Printed: the staged copy carries the apostrophe, the stored return keeps its quote.
    PrintContext job;
    // The job names the form, the payer and a single return. The return's PERSID is read from the
    // saved row because it is assigned during the save; the payer's number is given as 1 in one
    // place and as the text "1" in the other.
    job.formKey = QStringLiteral("5498MSA");
    job.payerKey = 1;
    job.returns = {PrintReturnKey{firstRow(QStringLiteral("SELECT PERSID FROM [5498MSA]")).value(0).toLongLong(),
                                  QStringLiteral("1")}};
    ASSERT_TRUE(PrintStaging(db).stageJob(job));
    // The name is O'Neil here but O"Neil in the source table, while the amount is copied
    // unchanged.
    EXPECT_EQ(firstRow(QStringLiteral("SELECT R_LNAME, MSA_CONTRI FROM Print5498MSA WHERE ID_CLIENT = '1'")),
              (QVariantList{"O'Neil", "1200.00"}));
    // Read again after staging, to show that the conversion was not written back to the saved
    // return.
    EXPECT_EQ(firstRow(QStringLiteral("SELECT R_LNAME FROM [5498MSA]")), (QVariantList{"O\"Neil"}));
}

} // namespace
