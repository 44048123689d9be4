#include <QAbstractEventDispatcher>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QFontInfo>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

#include "EntryScreenRegistry.h"
#include "Eventually.h"
#include "NavigatorGlobals.h"
#include "PanelFakeScreen.h"
#include "QueuedInput.h"
#include "X11Keys.h"
#include "PayerDataFile.h"
#include "RecordingSummaries.h"
#include "ScreenFonts.h"
#include "frmDataList.h"
#include "ExtentList.h"

namespace {

// The panel on a data file with payer 5 and two recipients, the 1099-MISC screen made
// by the registry as a recording fake.
class DataListPanel : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(5, QStringLiteral("ACME INC"), QStringLiteral("12-3456789"));
        for (qint64 id : {1, 2}) {
            insertRow(QStringLiteral("PERSON"), {{QStringLiteral("COMPANYID"), 5},
                                                 {QStringLiteral("PERSID"), id},
                                                 {QStringLiteral("SSN"), QStringLiteral("%1%1%1-%1%1-%1%1%1%1").arg(id)},
                                                 {QStringLiteral("FNAME"), QStringLiteral("Pat")},
                                                 {QStringLiteral("LNAME"), QStringLiteral("Lee%1").arg(id)}});
        }
        registry = std::make_unique<EntryScreenRegistry>(EntryScreenServices{db, prompter, nullptr});
        registry->Register(QStringLiteral("1099MISC"), [this](const EntryScreenServices&) {
            made += 1;
            auto* fake = new PanelFakeScreen;
            fake->setAttribute(Qt::WA_DeleteOnClose);
            screen = fake;
            return fake;
        });
        panel = std::make_unique<frmDataList>(db, prompter, *registry, summaries);
        panel->Form_Load();
        panel->navigator().MutableState().formKey = QStringLiteral("1099MISC");
        panel->Form_Activate();
    }
    void TearDown() override
    {
        panel.reset();
        delete screen.data();
        registry.reset();
        PayerDataFile::TearDown();
    }

    std::unique_ptr<EntryScreenRegistry> registry;
    RecordingSummaries summaries;
    std::unique_ptr<frmDataList> panel;
    QPointer<PanelFakeScreen> screen;
    int made = 0;
};

} // namespace

TEST_F(DataListPanel, ControlsCarryTheirNamesAndTheLoadState)
{
    for (const char* name : {"lblCompany", "cboCompany", "txtCompany", "Label2", "cboSort", "txtSearch", "cmdSearch",
                             "optTop", "optBottom", "lblEmployees", "lstEmployee", "pnlCount1", "Label1",
                             "lstFinishedW2", "pnlCount2", "cmdNew", "cmdSave", "cmdDelete"})
        EXPECT_NE(panel->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(panel->windowTitle(), "Payer and Recipient Selection");
    EXPECT_EQ(panel->txtCompany->text(), "Select Payer");
    EXPECT_EQ(panel->cboCompany->count(), 1);
    EXPECT_EQ(panel->cboCompany->itemData(0).toLongLong(), 5);
    EXPECT_EQ(panel->cboSort->count(), 4);
    EXPECT_EQ(panel->cboSort->currentIndex(), -1);
    EXPECT_EQ(panel->txtSearch->text(), "Search for Recipient");
    EXPECT_TRUE(panel->optTop->isChecked());
    // Activated with no payer: the search stays off; a return form has New and sort on.
    EXPECT_FALSE(panel->txtSearch->isEnabled());
    EXPECT_TRUE(panel->cboSort->isEnabled());
    EXPECT_TRUE(panel->cmdNew->isEnabled());
    EXPECT_FALSE(panel->cmdSave->isEnabled());
    EXPECT_TRUE(gNavigatorPayerChosen);
}

// The panel draws its controls in Arial, the sort caption in the plain dialog face; the
// box with the chosen payer lies over the payer list's text area and leaves its arrow free.
TEST_F(DataListPanel, ControlsAreDrawnInTheirFacesAndThePayerBoxCoversTheListsText)
{
    const QString arial = QFontInfo(ScreenFonts::font(ScreenFace::Arial)).family();
    const QString dialog = QFontInfo(ScreenFonts::font(ScreenFace::SansSerif)).family();
    ASSERT_NE(arial, dialog);
    int controls = 0;
    for (QWidget* control : panel->findChildren<QWidget*>()) {
        // The panel's own controls, not the parts Qt builds inside them.
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        ++controls;
        EXPECT_EQ(QFontInfo(control->font()).family(), control == panel->Label2 ? dialog : arial);
    }
    EXPECT_GE(controls, 18);

    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    const QRect list = panel->cboCompany->rect();
    const QRect box = panel->txtCompany->geometry();
    EXPECT_EQ(panel->txtCompany->parentWidget(), panel->cboCompany);
    EXPECT_TRUE(list.contains(box));
    EXPECT_GT(box.width(), list.width() * 3 / 4);
    // The arrow at the right is not covered.
    EXPECT_LT(box.right(), list.right() - 8);
}

TEST_F(DataListPanel, PayerNewSaveDeleteThroughThePanel)
{
    // Choose the payer.
    panel->cboCompany->setCurrentIndex(0);
    Q_EMIT panel->cboCompany->activated(0);
    const NavigatorState& state = panel->navigator().State();
    ASSERT_EQ(state.payerKey, 5);
    EXPECT_EQ(panel->lstEmployee->count(), 2);
    // A line shows the recipient, not the keys behind it.
    EXPECT_EQ(panel->lstEmployee->item(0)->text(), QStringLiteral(" 111-11-1111 :  Lee1, Pat"));
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->navigatorLink, nullptr);   // the registry alone attaches nothing

    // Pick the first recipient in the upper list: the screen is readied for a new return.
    screen->calls.clear();
    panel->lstEmployee->setCurrentRow(0);
    EXPECT_TRUE(screen->calls.contains("LoadRecipient"));
    EXPECT_EQ(state.recipientTin, "111-11-1111");
    EXPECT_EQ(panel->pnlCount1->text(), "1 of 2 recipients");

    // New.
    screen->calls.clear();
    panel->cmdNew->click();
    EXPECT_TRUE(state.inNewMode());
    EXPECT_EQ(panel->cmdDelete->text(), panel->navigator().DeleteCaption());
    EXPECT_EQ(panel->cmdDelete->text(), "&Cancel");

    // Save: the screen is checked before anything is written.
    screen->calls.clear();
    screen->recipientTin = QStringLiteral("111-11-1111");
    panel->cmdSave->click();
    ASSERT_FALSE(screen->calls.isEmpty());
    EXPECT_EQ(screen->calls.first(), "Verify");
    EXPECT_EQ(panel->cmdSave->text(), panel->navigator().SaveCaption());

    // Delete: the panel draws whatever the command left.
    panel->cmdDelete->click();
    EXPECT_EQ(panel->cmdDelete->text(), panel->navigator().DeleteCaption());
    EXPECT_EQ(panel->cmdDelete->isEnabled(), state.deleteEnabled);
    EXPECT_EQ(panel->lstEmployee->count(), static_cast<int>(panel->navigator().RecipientLines().size()));
}

// A pick loads the recipient or the return under the busy pointer, which goes when the
// pick has ended.
TEST_F(DataListPanel, APickLoadsUnderTheBusyPointer)
{
    panel->cboCompany->setCurrentIndex(0);
    Q_EMIT panel->cboCompany->activated(0);
    ASSERT_TRUE(screen);
    std::optional<Qt::CursorShape> during;
    screen->onLoadRecipient = [&] {
        if (const QCursor* pointer = QGuiApplication::overrideCursor())
            during = pointer->shape();
    };
    panel->lstEmployee->setCurrentRow(0);
    ASSERT_TRUE(screen->calls.contains(QStringLiteral("LoadRecipient")));
    EXPECT_EQ(during, Qt::BusyCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The question about unsaved edits before the next pick comes under the user's own
    // pointer; the user stays to save, and nothing is loaded.
    screen->changed = true;
    screen->keepUser = true;
    screen->calls.clear();
    bool busyAtQuestion = true;
    screen->onDataEdited = [&] { busyAtQuestion = QGuiApplication::overrideCursor() != nullptr; };
    panel->lstEmployee->setCurrentRow(1);
    ASSERT_TRUE(screen->calls.contains(QStringLiteral("DataEdited")));
    EXPECT_FALSE(busyAtQuestion);
    EXPECT_FALSE(screen->calls.contains(QStringLiteral("LoadRecipient")));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// New on an empty entry screen rebuilds the payer hand-over and puts the payer on the
// screen under the busy pointer, which goes when New has done so.
TEST_F(DataListPanel, NewHandsThePayerOverUnderTheBusyPointer)
{
    panel->cboCompany->setCurrentIndex(0);
    Q_EMIT panel->cboCompany->activated(0);
    ASSERT_TRUE(screen);
    screen->calls.clear();
    std::optional<Qt::CursorShape> during;
    QVariant handedOver;
    screen->onLoadPayer = [&] {
        if (const QCursor* pointer = QGuiApplication::overrideCursor())
            during = pointer->shape();
        handedOver = scalar(QStringLiteral("SELECT CompanyID FROM TempInfo"));
    };
    panel->cmdNew->click();
    ASSERT_TRUE(screen->calls.contains(QStringLiteral("LoadPayer")));
    EXPECT_EQ(handedOver.toLongLong(), 5);
    EXPECT_EQ(during, Qt::BusyCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DataListPanel, RegistryMakesOneScreenAndForgetsItWhenDestroyed)
{
    EntryScreen* first = registry->Screen(QStringLiteral("1099MISC"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(registry->Screen(QStringLiteral("1099MISC")), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(registry->Screen(QStringLiteral("1099DIV")), nullptr);
    EXPECT_EQ(registry->LoadedScreen(QStringLiteral("1099DIV")), nullptr);

    delete screen.data();
    EXPECT_EQ(registry->LoadedScreen(QStringLiteral("1099MISC")), nullptr);
    EXPECT_NE(registry->Screen(QStringLiteral("1099MISC")), nullptr);
    EXPECT_EQ(made, 2);
}

TEST_F(DataListPanel, SearchBoxShowsThePromptAgainAndTheOptionsFollowTheClicks)
{
    panel->txtSearch->clear();
    panel->picks().SetSearchText(QString());
    panel->show();
    QApplication::setActiveWindow(panel.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    panel->txtSearch->setEnabled(true);
    // The user enters the box (the focus a window's activation gives is no entering).
    panel->txtSearch->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(eventuallyEquals([&] { return panel->txtSearch->text(); }, QStringLiteral("Search for Recipient")));

    panel->optBottom->setEnabled(true);
    panel->optBottom->click();
    EXPECT_EQ(panel->picks().Side(), SearchSide::Bottom);
    EXPECT_TRUE(panel->navigator().State().bottomList);
    EXPECT_TRUE(panel->optBottom->isChecked());
}

TEST_F(DataListPanel, UnloadHandsOverAndClearsTheChosenFlag)
{
    panel->Form_Unload();
    EXPECT_FALSE(gNavigatorPayerChosen);
    EXPECT_EQ(panel->formLink(), "1099MISC");
}

TEST_F(DataListPanel, TheChosenPayerShowsByNameAndItsKeyTravelsBesideTheText)
{
    // A second payer of the same name: only the key tells them apart.
    addPayer(6, QStringLiteral("ACME INC"), QStringLiteral("98-7654321"));
    panel->Form_Deactivate();   // the combo is filled anew
    ASSERT_EQ(panel->cboCompany->count(), 2);
    EXPECT_EQ(panel->cboCompany->itemText(0), QStringLiteral("0001   ACME INC"));
    EXPECT_EQ(panel->cboCompany->itemText(1), QStringLiteral("0001   ACME INC"));
    const int second = panel->cboCompany->findData(6);
    ASSERT_GE(second, 0);

    panel->cboCompany->setCurrentIndex(second);
    Q_EMIT panel->cboCompany->activated(second);
    const NavigatorState& state = panel->navigator().State();
    EXPECT_EQ(state.payerKey, 6);
    // The payer box shows the name from its beginning, no key after it.
    EXPECT_EQ(panel->txtCompany->text(), QStringLiteral("0001   ACME INC"));
    EXPECT_EQ(panel->txtCompany->cursorPosition(), 0);

    // Choosing the shown text again, as a save does, keeps the payer on the panel.
    panel->navigator().cboCompany_Click(state.payerText, std::nullopt);
    EXPECT_EQ(state.payerKey, 6);
}

namespace {

// The panel on the 1099-MISC of recipient 1, chosen in the list of finished returns and
// shown; the panel is a window on the screen, so that the window system's input reaches it.
class VoidOnThePanel : public DataListPanel {
protected:
    void SetUp() override
    {
        DataListPanel::SetUp();
        insertRow(QStringLiteral("1099MISC"), {{QStringLiteral("COMPFEDID"), 5},
                                               {QStringLiteral("PERSID"), 1},
                                               {QStringLiteral("R_SSN"), QStringLiteral("111-11-1111")},
                                               {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                               {QStringLiteral("FINISHED"), -1},
                                               {QStringLiteral("EFILE"), QStringLiteral("N")},
                                               {QStringLiteral("VOID"), QString()}});
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        panel->cboCompany->setCurrentIndex(0);
        Q_EMIT panel->cboCompany->activated(0);
        ASSERT_GE(panel->lstFinishedW2->count(), 1);
        panel->lstFinishedW2->setCurrentRow(0);
        ASSERT_TRUE(screen);
        ASSERT_EQ(panel->navigator().State().finishedIndex, 0);
        screen->recipientTin = QStringLiteral("111-11-1111");
        // The screen's own New and Delete press the navigator's, as on every entry screen.
        screenNew = new QPushButton(QStringLiteral("&New"), screen);
        screenNew->setObjectName(QStringLiteral("cmdNew"));
        screenNew->setGeometry(10, 10, 80, 30);
        QObject::connect(screenNew, &QPushButton::clicked, [this] { panel->navigator().PressNew(); });
        screenDelete = new QPushButton(QStringLiteral("&Delete"), screen);
        screenDelete->setObjectName(QStringLiteral("cmdDelete"));
        screenDelete->setGeometry(100, 10, 80, 30);
        QObject::connect(screenDelete, &QPushButton::clicked, [this] { panel->navigator().PressDelete(); });
        screen->resize(200, 60);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        screen->calls.clear();
        prompter.answers.clear();
        prompter.answers.enqueue(MsgResult::Yes);
    }
    qsizetype updates() const { return screen->calls.count(QStringLiteral("Update")); }

    QPushButton* screenNew = nullptr;
    QPushButton* screenDelete = nullptr;
};

} // namespace

// Nothing the user does while a void refreshes the panel runs inside the void: a close or
// a form command there would delete the navigator and its entry screen under it. A click
// on Delete in that span comes once the void has ended.
TEST_F(VoidOnThePanel, ClicksWhileTheVoidRefreshesWaitUntilItHasEnded)
{
    screen->onUpdate = [this] {
        if (updates() == 1)
            QueuedInput::click(*screenDelete);
    };
    screenDelete->click();

    EXPECT_EQ(prompter.shown.size(), 1);   // the delete question, nothing after it
    EXPECT_EQ(updates(), 1);
    EXPECT_EQ(panel->navigator().State().mode, NavigatorMode::Normal);
    EXPECT_EQ(panel->cmdDelete->text(), QStringLiteral("&Delete"));
    // The late click runs as a Delete of the return the void reloaded, once the void is over.
    QAbstractEventDispatcher::instance()->wakeUp();
    EXPECT_TRUE(eventually([&] { return updates() == 2; }));
    EXPECT_FALSE(panel->navigator().Busy());
}

// A click that comes while a command lets events run waits until the command has ended:
// in the middle of it, it would be refused. Told on a save of the return shown.
TEST_F(VoidOnThePanel, AClickWhileASaveRunsWaitsUntilItHasEnded)
{
    bool busyAtNew = true;
    QObject::connect(screenNew, &QPushButton::clicked, [&] { busyAtNew = panel->navigator().Busy(); });
    screen->onUpdate = [this] { QueuedInput::click(*screenNew); };
    panel->cmdSave->click();

    ASSERT_EQ(updates(), 1);
    EXPECT_FALSE(panel->navigator().Busy());
    EXPECT_FALSE(panel->navigator().State().inNewMode());
    // The window system's next event wakes the event loop, which then takes the click.
    QAbstractEventDispatcher::instance()->wakeUp();
    EXPECT_TRUE(eventually([&] { return panel->navigator().State().inNewMode(); }));
    EXPECT_FALSE(busyAtNew);
}

namespace {

void choosePayer(frmDataList& panel, qint64 payerKey)
{
    const int index = panel.cboCompany->findData(payerKey);
    ASSERT_GE(index, 0);
    panel.cboCompany->setCurrentIndex(index);
    Q_EMIT panel.cboCompany->activated(index);
}

void chooseSort(frmDataList& panel, const QString& text)
{
    const int index = panel.cboSort->findText(text);
    ASSERT_GE(index, 0);
    panel.cboSort->setCurrentIndex(index);
    Q_EMIT panel.cboSort->activated(index);
}

} // namespace

// Delete typed into the search box lists the recipients again, the search's narrowing
// gone, and clears the entry screen, as every listing of the recipients does.
TEST_F(DataListPanel, DeleteInTheSearchBoxClearsTheScreen)
{
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    choosePayer(*panel, 5);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(panel->txtSearch->isEnabled());
    panel->txtSearch->setFocus(Qt::TabFocusReason);
    screen->calls.clear();
    // Delete as the X server sends it, with the text it carries.
    X11Keys::deleteKey(panel->txtSearch);
    EXPECT_EQ(screen->calls.count(QStringLiteral("FullClear")), 1) << screen->calls.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(panel->lstEmployee->count(), 2);
}

// A sort chosen on the W-2C's panel clears the W-2C screen: its list of finished returns
// clears nothing, the recipient list's listing does.
TEST_F(DataListPanel, ASortOnTheW2CClearsItsScreen)
{
    QPointer<PanelFakeScreen> w2c;
    registry->Register(QStringLiteral("W2C"), [&w2c](const EntryScreenServices&) {
        auto* fake = new PanelFakeScreen(QStringLiteral("W2C"));
        fake->setAttribute(Qt::WA_DeleteOnClose);
        w2c = fake;
        return fake;
    });
    panel->navigator().MutableState().formKey = QStringLiteral("W2C");
    panel->Form_Activate();
    choosePayer(*panel, 5);
    ASSERT_TRUE(w2c);
    for (const char* sort : {"Last Name", "TIN"}) {
        w2c->calls.clear();
        chooseSort(*panel, QLatin1String(sort));
        EXPECT_EQ(w2c->calls.count(QStringLiteral("FullClear")), 1)
            << sort << ": " << w2c->calls.join(QLatin1Char('|')).toStdString();
    }
    delete w2c.data();
}

// The lists scroll to the right as far as the extent their listing gives them, in
// pixels: the recipients 400 (the general road) and 350 (the SSN-only form types), the
// finished returns 350, and 300 on the W-2. A listing with no line leaves the extent as
// it was.
TEST_F(DataListPanel, EachListingGivesItsListItsScrollExtent)
{
    insertRow(QStringLiteral("1099MISC"), {{QStringLiteral("COMPFEDID"), 5},
                                           {QStringLiteral("PERSID"), 1},
                                           {QStringLiteral("R_SSN"), QStringLiteral("111-11-1111")},
                                           {QStringLiteral("R_LNAME"), QStringLiteral("Lee1")},
                                           {QStringLiteral("R_FNAME"), QStringLiteral("Pat")},
                                           {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                           {QStringLiteral("FINISHED"), -1}});
    addPayer(6, QStringLiteral("EMPTY LLC"), QStringLiteral("98-7654321"));
    panel->Form_Deactivate();   // the payer list is filled anew
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    // How far the user can scroll the list to the right, in pixels, once it is drawn.
    const auto reach = [](QListWidget* list) {
        QCoreApplication::processEvents();
        return list->horizontalScrollBar()->maximum() + list->viewport()->width();
    };

    choosePayer(*panel, 5);
    ASSERT_EQ(panel->lstFinishedW2->count(), 1);
    ASSERT_GE(panel->lstEmployee->count(), 1);
    // The panel's lists are narrower than any extent, so each has room to scroll.
    ASSERT_LT(panel->lstFinishedW2->viewport()->width(), 300);
    ASSERT_LT(panel->lstEmployee->viewport()->width(), 300);
    EXPECT_EQ(reach(panel->lstFinishedW2), std::max(350, panel->lstFinishedW2->viewport()->width()));
    EXPECT_EQ(reach(panel->lstEmployee), std::max(400, panel->lstEmployee->viewport()->width()));
    // Scrolled to its right end, the line shows no further than the extent.
    panel->lstFinishedW2->horizontalScrollBar()->setValue(panel->lstFinishedW2->horizontalScrollBar()->maximum());
    EXPECT_EQ(panel->lstFinishedW2->horizontalScrollBar()->value() + panel->lstFinishedW2->viewport()->width(),
              std::max(350, panel->lstFinishedW2->viewport()->width()));

    // A payer without returns lists nothing below: the extent stays.
    choosePayer(*panel, 6);
    ASSERT_EQ(panel->lstFinishedW2->count(), 0);
    EXPECT_EQ(static_cast<ExtentList*>(panel->lstFinishedW2)->horizontalExtent(), 350);

    // The W-2: 300 below, 350 above (an SSN-only form type).
    QPointer<PanelFakeScreen> w2;
    registry->Register(QStringLiteral("W2"), [&w2](const EntryScreenServices&) {
        auto* fake = new PanelFakeScreen(QStringLiteral("W2"));
        fake->setAttribute(Qt::WA_DeleteOnClose);
        w2 = fake;
        return fake;
    });
    exec(QStringLiteral("UPDATE PERSON SET CHKSSN = -1, NAME2 = '' WHERE PERSID = 2"));
    insertRow(QStringLiteral("W2"), {{QStringLiteral("COMPFEDID"), 5},
                                     {QStringLiteral("PERSID"), 1},
                                     {QStringLiteral("EE_SSN"), QStringLiteral("111-11-1111")},
                                     {QStringLiteral("EE_LNAME"), QStringLiteral("Lee1")},
                                     {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                     {QStringLiteral("YEAR"), QStringLiteral("X")}});
    panel->navigator().MutableState().formKey = QStringLiteral("W2");
    panel->Form_Activate();
    choosePayer(*panel, 5);
    ASSERT_EQ(panel->lstFinishedW2->count(), 1);
    ASSERT_GE(panel->lstEmployee->count(), 1);
    EXPECT_EQ(reach(panel->lstFinishedW2), std::max(300, panel->lstFinishedW2->viewport()->width()));
    EXPECT_EQ(reach(panel->lstEmployee), std::max(350, panel->lstEmployee->viewport()->width()));
    delete w2.data();
}
