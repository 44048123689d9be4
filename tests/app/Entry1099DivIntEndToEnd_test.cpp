// A 1099-DIV and a 1099-INT from the main window to the data file and back: the real
// main window, navigator panel and entry screens, answered through the fake Prompter.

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
#include <QWindow>

#include <functional>

#include "Eventually.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "NavigatorGlobals.h"
#include "NavigatorScreens.h"
#include "PayerRecord.h"
#include "SummaryProcedureTable.h"
#include "frm1099DIV.h"
#include "frm1099INT.h"
#include "frmACAmsg.h"
#include "frmDataList.h"
#include "frmRollOverMsg.h"
#include "GuidanceWindows.h"
#include "frmQuickHelp.h"
#include "frmTutorial.h"
#include "modCompany.h"

namespace {

const QString kRecipientTin = QStringLiteral("212-34-5678");

class EntryDivIntEndToEnd : public MainWindowTest {
protected:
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
        exec(QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, Comp_ID, SSN, FNAME, LNAME, ADDRESS1, CITY, "
                            "STATE, ZIP, CHKSSN) VALUES (1, 1, '36-1234567', ?, 'Pat', 'O\"Neil', '2 Elm St', "
                            "'Peoria', 'IL', '61602', -1)"),
             {kRecipientTin});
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
        QSignalSpy activated(window.get(), &frmMain::firstActivationFinished);
        ASSERT_EQ(window->Form_Load(), frmMain::LoadOutcome::Loaded);
        if (!window->firstActivationDone()) {
            ASSERT_TRUE(activated.wait(10000));
        }
        settle();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(eventually([&] { return window->isActiveWindow(); }));
        settle();
    }

    frmDataList* panel() const { return workspace.DataList(); }

    // Tax Forms > the form, the payer chosen in the panel, then the recipient picked
    // from the panel's list, which hands payer and recipient over to the screen.
    template <typename Screen>
    Screen* openForRecipient(const char* menuItem)
    {
        window->menuItem(QString::fromLatin1(menuItem))->trigger();
        settle();
        auto* screen = window->findChild<Screen*>();
        if (!panel() || !screen || panel()->cboCompany->count() != 1)
            return nullptr;
        Q_EMIT panel()->cboCompany->activated(0);
        settle();
        QListWidget* recipients = panel()->lstEmployee;
        if (recipients->count() != 1)
            return nullptr;
        QTest::mouseClick(recipients->viewport(), Qt::LeftButton, {},
                          recipients->visualItemRect(recipients->item(0)).center());
        settle();
        prompter.shown.clear();
        return screen;
    }

    // Types into a box the way a user does: focus in, keys, then Tab on to the next box.
    void typeInto(QLineEdit* target, const QString& keys, QLineEdit* next)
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
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.text;
        return texts;
    }

    void clickFinishedLine(int row)
    {
        QListWidget* list = panel()->lstFinishedW2;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        settle();
    }

    SummaryProcedureTable summaries;
    NavigatorScreens workspace{db, prompter, summaries};
};

TEST_F(EntryDivIntEndToEnd, A1099DivIsCheckedSavedListedAndReloaded)
{
    loadWithNavigator();
    frm1099DIV* entry = openForRecipient<frm1099DIV>("mnu1099DIV");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(window->pnlStatus->text(), QStringLiteral("Tax Form 1099-DIV"));
    EXPECT_EQ(entry->txtPayer->text(), QStringLiteral("Acme Supply"));
    EXPECT_EQ(entry->txt_EE_LName->text(), QStringLiteral("O'Neil"));

    // Box 4 above box 1a: the message, and the focus back in box 4.
    typeInto(entry->txtDividends, QStringLiteral("500"), entry->txtQualifiedDiv);
    typeInto(entry->txtFedTax, QStringLiteral("600"), entry->txtExpenses);
    EXPECT_EQ(shownTexts(), QStringList{"Tax withheld (box 4) must not be greater than the income amounts reported."});
    EXPECT_EQ(QApplication::focusWidget(), entry->txtFedTax);
    prompter.shown.clear();
    typeInto(entry->txtFedTax, QStringLiteral("50"), entry->txtExpenses);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();

    // TX is outside the combined filing program: its notice, a blank state number.
    QString noticeTitle;
    {
        const ModalAnswer<frmACAmsg> closer([&](frmACAmsg* notice) {
            noticeTitle = notice->windowTitle();
            QTest::mouseClick(notice->cmdStateMsg, Qt::LeftButton);
        });
        typeInto(entry->txtState, QStringLiteral("tx"), entry->txtStateTax);
        EXPECT_TRUE(eventually([&] { return closer.answered(); }));
    }
    EXPECT_EQ(noticeTitle, QStringLiteral("1099-DIV"));
    EXPECT_EQ(entry->txtStateID->text(), QStringLiteral(" "));
    typeInto(entry->txtStateTax, QStringLiteral("12"), entry->txtAcct);

    prompter.shown.clear();
    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT ORD_DIV || '|' || FEDTX_WH || '|' || STATE || '|' || STATEID || '|' || "
                                    "STATETAX || '|' || R_LNAME || '|' || FINISHED FROM [1099DIV]")),
              QVariant(QStringLiteral("500.00|50.00|TX| |12.00|O\"Neil|-1")));
    ASSERT_EQ(panel()->lstFinishedW2->count(), 1);

    // Picked from the list onto an emptied screen, it shows what was typed.
    entry->Clear1099DIV();
    clickFinishedLine(0);
    EXPECT_EQ(entry->txt_EE_SSN->text(), kRecipientTin);
    EXPECT_EQ(entry->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(entry->txtDividends->text(), QStringLiteral("500.00"));
    EXPECT_EQ(entry->txtFedTax->text(), QStringLiteral("50.00"));
    EXPECT_EQ(entry->txtState->text(), QStringLiteral("TX"));
    EXPECT_EQ(entry->txtStateTax->text(), QStringLiteral("12.00"));
    EXPECT_FALSE(entry->bChange());
}

TEST_F(EntryDivIntEndToEnd, A1099IntTakesDigitsInItsRoutingNumberAndStopsBox9AboveBox8)
{
    loadWithNavigator();
    frm1099INT* entry = openForRecipient<frm1099INT>("mnu1099INT");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(window->pnlStatus->text(), QStringLiteral("Tax Form 1099-INT"));

    typeInto(entry->txtRTN, QStringLiteral("ab1c2"), entry->txtInterest);
    EXPECT_EQ(entry->txtRTN->text(), QStringLiteral("12"));
    typeInto(entry->txtExempt, QStringLiteral("100"), entry->txtPrivateBond);
    typeInto(entry->txtPrivateBond, QStringLiteral("200"), entry->txtMarket);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();

    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_EQ(shownTexts(),
              QStringList{"The amount entered in Box 9 cannot be greater than the amount entered in Box 8."});
    EXPECT_EQ(count(QStringLiteral("1099INT")), 0);

    prompter.shown.clear();
    typeInto(entry->txtPrivateBond, QStringLiteral("100"), entry->txtMarket);
    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_RTN || '|' || TAX_EXEMPT_INT || '|' || PRIVATE_BOND || '|' || FINISHED "
                                    "FROM [1099INT]")),
              QVariant(QStringLiteral("12|100.00|100.00|-1")));
    EXPECT_EQ(panel()->lstFinishedW2->count(), 1);
}

// A click on CORRECTED brings the correction notice with it: the notice is up before the
// click has been answered, over the return clicked, whose amounts are emptied. Where the
// window system puts the notice on the screen only once the screen has gone on to another
// return, the notice is taken down, its show-once flag left as it was: it never stands
// over a return it was not asked for, and the tutorial panel a user's close of it brings
// does not come.
TEST_F(EntryDivIntEndToEnd, TheCorrectionNoticeComesWithTheClickAndNeverOverAnotherReturn)
{
    for (const int persId : {1, 2}) {
        if (persId == 2) {
            exec(QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, Comp_ID, SSN, FNAME, LNAME, CHKSSN) VALUES "
                                "(2, 1, '36-1234567', '212-34-5679', 'Kim', 'Lee', -1)"));
        }
        exec(QStringLiteral("INSERT INTO [1099INT] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_FNAME, R_LNAME, P_NAME, "
                            "INTEREST, FINISHED, CORRECTED, VOID, EFILE) VALUES (1, ?, '1', ?, 'Pat', 'Lee', "
                            "'Acme Supply', '250', -1, '', '', 'N')"),
             {persId, persId == 1 ? kRecipientTin : QStringLiteral("212-34-5679")});
        exec(QStringLiteral("UPDATE PERSON SET [1099INT] = -1 WHERE PersID = ?"), {persId});
    }
    exec(QStringLiteral("UPDATE LogFile SET CorrectionMsg = '-1'"));
    loadWithNavigator();
    window->menuItem(QStringLiteral("mnu1099INT"))->trigger();
    settle();
    auto* entry = window->findChild<frm1099INT*>();
    ASSERT_NE(entry, nullptr);
    Q_EMIT panel()->cboCompany->activated(0);
    settle();
    ASSERT_EQ(panel()->lstFinishedW2->count(), 2);
    const auto notice = [&] { return window->guidance().openNotice(); };

    clickFinishedLine(0);
    const QString asked = entry->txt_EE_SSN->text();
    ASSERT_FALSE(asked.isEmpty());
    QTest::mouseClick(entry->txtCorrected, Qt::LeftButton);
    ASSERT_NE(notice(), nullptr);
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_EQ(notice()->windowTitle(), QStringLiteral("Correction Form Notice"));
    EXPECT_EQ(entry->txtCorrected->text(), QStringLiteral("X"));
    EXPECT_EQ(entry->txtInterest->text(), QString());
    settle();
    ASSERT_NE(notice(), nullptr);
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_EQ(entry->txt_EE_SSN->text(), asked);
    notice()->close();
    settle();

    // The screen goes on from the return, which it empties for the next one, before the
    // window system has put the notice up: the notice goes again.
    prompter.answers.enqueue(MsgResult::No);
    clickFinishedLine(1);
    ASSERT_NE(entry->txt_EE_SSN->text(), asked);
    QTest::mouseClick(entry->txtCorrected, Qt::LeftButton);
    ASSERT_NE(notice(), nullptr);
    ASSERT_FALSE(notice()->windowHandle()->isExposed()) << "the notice was on the screen at once";
    // The tutorial panel the user's close brought is put away; its flag still asks for it.
    ASSERT_EQ(scalar(QStringLiteral("SELECT Tutorials FROM LogFile")).toString(), QStringLiteral("-1"));
    if (window->guidance().openTutorial())
        window->guidance().openTutorial()->hide();
    entry->FullClear();
    EXPECT_TRUE(eventually([&] { return !notice() || !notice()->isVisible(); }));
    settle();
    EXPECT_TRUE(!window->guidance().openTutorial() || !window->guidance().openTutorial()->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("SELECT CorrectionMsg FROM LogFile")).toString(), QStringLiteral("-1"));
}

} // namespace

