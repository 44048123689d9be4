/*
 * Follows the show-once flags of LogFile through the windows they control: a trigger reads the
 * flag and may bring up the tutorial or a notice, the window loads its box from the flag, and a
 * button writes the box back. GuidanceWindows keeps at most one tutorial and one notice, made on
 * demand and forgotten once closed and deleted. Closing a notice also leads on to the tutorial if
 * that is flagged, so tests set the Tutorials flag first when it matters. After a close,
 * flushDeletes must run before the open windows are asked for again.
 */
#include "GuidanceWindows.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <gtest/gtest.h>

#include "GuidanceFixture.h"
#include "RichTextBox.h"
#include "ShowOnceFlags.h"
#include "frmRollOverMsg.h"
#include "frmTutorial.h"

namespace {

// Adds the GuidanceWindows under test to the fixture. It is made after the base set-up, since it
// needs the workspace and the open file, and released before the base takes them away.
class GuidanceWindowsTest : public GuidanceTest {
protected:
    void SetUp() override
    {
        GuidanceTest::SetUp();
        windows = std::make_unique<GuidanceWindows>(workspace.get(), db, shell, settings);
    }
    void TearDown() override
    {
        windows.reset();
        GuidanceTest::TearDown();
    }

    std::unique_ptr<GuidanceWindows> windows;
};

// What a stored flag leads to: whether the trigger brings the window up, whether its
// box starts ticked when the window is opened anyway, and what its button writes back
// with the box left alone and with the box clicked once.
struct RoundTrip {
    QVariant stored;
    bool shown;
    bool ticked;
    const char* writtenAsLoaded;
    const char* writtenToggled;
};

// The box means "do not show", so it starts as the opposite of shown. With -1 stored the window
// comes up unticked, its button writes -1 back, and one click first makes that 0. The other rows
// stay hidden and start ticked; a stored NULL becomes 0 when the box is left alone and -1 when it
// is clicked.
const RoundTrip RoundTrips[] = {
    {QStringLiteral("-1"), true, false, "-1", "0"},
    {QStringLiteral("0"), false, true, "0", "-1"},
    {QStringLiteral(""), false, true, "0", "-1"},
    {QVariant(), false, true, "0", "-1"},
};

// The quotes keep a stored text apart from NULL in the failure trace.
std::string traceOf(const QVariant& stored)
{
    return stored.isNull() ? std::string("NULL") : '"' + stored.toString().toStdString() + '"';
}

} // namespace

TEST_F(GuidanceWindowsTest, TheTutorialFlagDecidesThePanelAndItsCloseWritesTheBoxBack)
{
    // The Close button and the panel's close box run the same close steps.
    for (const RoundTrip& trip : RoundTrips) {
        // Four stored values, box clicked or not, and two ways to close make sixteen rounds, each
        // starting from a freshly stored flag.
        for (bool toggle : {false, true}) for (bool byCloseBox : {false, true}) {
            SCOPED_TRACE(traceOf(trip.stored) + (toggle ? " toggled" : " as loaded")
                         + (byCloseBox ? ", the close box" : ", Close"));
            storeFlag("Tutorials", trip.stored);
            // Reset so that the check after the trigger shows what this round did: the global
            // turns false only if the panel came up.
            gTutorialClosed = true;
            ShowTutorialIfFlagged(*windows);
            ASSERT_EQ(windows->openTutorial() != nullptr, trip.shown);
            EXPECT_EQ(gTutorialClosed, !trip.shown);

            // The Help menu opens it whatever the flag.
            frmTutorial& panel = windows->tutorial();
            // For the -1 row the trigger has already opened the panel; for the others this is the
            // first time it is shown. From here on both cases must behave alike.
            panel.show();
            EXPECT_FALSE(gTutorialClosed);
            EXPECT_EQ(panel.chkDoNotShow->isChecked(), trip.ticked);
            // The box's label is bold exactly while it is ticked, and this must hold on loading,
            // before any click.
            EXPECT_EQ(panel.chkDoNotShow->font().bold(), trip.ticked);
            if (toggle)
                panel.chkDoNotShow->click();
            if (byCloseBox)
                QTest::mouseClick(panel.cmdCloseBox, Qt::LeftButton);
            else
                QTest::mouseClick(panel.cmdClose, Qt::LeftButton);
            flushDeletes();
            EXPECT_EQ(windows->openTutorial(), nullptr);
            EXPECT_TRUE(gTutorialClosed);
            // With 0 stored the box starts ticked: left alone it writes 0, clicked once it is
            // unticked and writes -1, so the next start shows the tutorial again.
            EXPECT_EQ(storedFlag("Tutorials"), toggle ? trip.writtenToggled : trip.writtenAsLoaded);
        }
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(GuidanceWindowsTest, TheTestPrintAndCorrectionFlagsRoundTripThroughTheNoticeButtons)
{
    // The two notices share one window class but have their own flag column, trigger, box and
    // button. Naming these four per notice lets one loop run the same rounds on both.
    struct Use {
        const char* column;
        std::function<void()> trigger;
        std::function<QCheckBox*(frmRollOverMsg&)> box;
        std::function<QPushButton*(frmRollOverMsg&)> button;
    };
    const Use uses[] = {
        {"TestPrint", [&] { ShowTestPrintNotice(*windows); }, [](frmRollOverMsg& w) { return w.chkDoNotShow; },
         [](frmRollOverMsg& w) { return w.cmdClose; }},
        {"CorrectionMsg", [&] { ShowCorrectionNotice(*windows, "1099MISC"); },
         [](frmRollOverMsg& w) { return w.chkCorrNotice; }, [](frmRollOverMsg& w) { return w.cmdCorrection; }},
    };
    // With the tutorial flagged off, closing a notice does not bring the tutorial up in the middle
    // of the rounds.
    storeFlag("Tutorials", "0");
    for (const Use& use : uses) {
        for (const RoundTrip& trip : RoundTrips) {
            for (bool toggle : {false, true}) {
                SCOPED_TRACE(std::string(use.column) + " " + traceOf(trip.stored) + (toggle ? " toggled" : ""));
                storeFlag(use.column, trip.stored);
                use.trigger();
                // An unflagged trigger may leave no window or a hidden one, so only a visible
                // window counts as shown.
                ASSERT_EQ(windows->openNotice() != nullptr && windows->openNotice()->isVisible(), trip.shown);
                // Unlike openNotice, this makes the window if there is none, so the unflagged rows
                // also get one to work with.
                frmRollOverMsg* notice = windows->notice();
                ASSERT_NE(notice, nullptr);
                // Read before a panel is chosen for the unflagged rows: the box has its state from
                // the making of the window, not from the showing of its panel.
                EXPECT_EQ(use.box(*notice)->isChecked(), trip.ticked);
                if (!trip.shown) {
                    // Opened on demand (the print screen's help button does so for the test print).
                    if (QString(use.column) == "TestPrint")
                        notice->ShowTestPrintPanel(8000);
                    else
                        notice->ShowCorrectionPanel("1099MISC");
                }
                if (toggle)
                    use.box(*notice)->click();
                QTest::mouseClick(use.button(*notice), Qt::LeftButton);
                flushDeletes();
                EXPECT_EQ(windows->openNotice(), nullptr);
                // The column is read back from the file, so the row proves what was stored and not
                // just what the box shows. For a stored NULL with one click, the result is -1.
                EXPECT_EQ(storedFlag(use.column), toggle ? trip.writtenToggled : trip.writtenAsLoaded);
            }
        }
    }
}

TEST_F(GuidanceWindowsTest, ClosingANoticeWithTheCloseBoxKeepsTheFlagAndBringsUpTheFlaggedTutorial)
{
    storeFlag("TestPrint", "-1");
    storeFlag("Tutorials", "-1");
    ShowTestPrintNotice(*windows);
    frmRollOverMsg* notice = windows->openNotice();
    ASSERT_NE(notice, nullptr);
    // The click ticks the box, which the notice's own button would store as 0. Closing the window
    // instead must leave -1, so the two ways out can be told apart.
    notice->chkDoNotShow->click();
    ASSERT_TRUE(notice->chkDoNotShow->isChecked());
    EXPECT_EQ(windows->openTutorial(), nullptr);

    notice->close();
    flushDeletes();
    EXPECT_EQ(storedFlag("TestPrint"), "-1");
    // Closing the notice is what brings up the tutorial: before the close there was none, and its
    // flag is -1.
    ASSERT_NE(windows->openTutorial(), nullptr);
    EXPECT_TRUE(windows->openTutorial()->isVisible());
    EXPECT_FALSE(gTutorialClosed);
}

// Escape closes the test-print how-to as its close box does: its flag stays as stored,
// whatever its box shows.
TEST_F(GuidanceWindowsTest, EscapeClosesTheTestPrintNoticeAndKeepsItsFlag)
{
    storeFlag("TestPrint", "-1");
    storeFlag("Tutorials", "0");
    ShowTestPrintNotice(*windows);
    frmRollOverMsg* notice = windows->openNotice();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->isVisible());
    notice->chkDoNotShow->click();
    notice->activateWindow();
    // Keys are sent to the focused control, as a user's would be, so Escape must work from inside
    // the window. With no focus set, the notice itself gets the key.
    QWidget* focused = notice->focusWidget() ? notice->focusWidget() : notice;
    QTest::keyClick(focused, Qt::Key_Escape);
    flushDeletes();
    EXPECT_EQ(windows->openNotice(), nullptr);
    EXPECT_EQ(storedFlag("TestPrint"), "-1");
}

TEST_F(GuidanceWindowsTest, TheEfileOkClosesTheEfileGuideAndChecksTheTutorial)
{
    storeFlag("Tutorials", "-1");
    QWidget efileGuide;
    // The notice is never handed this widget; the object name is what marks it as the e-file guide
    // to be closed.
    efileGuide.setObjectName("frmEfileGuide");
    efileGuide.show();
    // The e-file panel is opened directly, with no trigger and no flag set for it here.
    frmRollOverMsg* notice = windows->notice();
    ASSERT_NE(notice, nullptr);
    notice->ShowEfileBenefits();
    EXPECT_EQ(notice->windowTitle(), "Benefits of E-file");
    EXPECT_TRUE(notice->picEfileMsg->isVisible());
    EXPECT_FALSE(notice->picTestPrint->isVisible());
    ASSERT_TRUE(notice->cmdOK->isVisible());

    QTest::mouseClick(notice->cmdOK, Qt::LeftButton);
    flushDeletes();
    EXPECT_FALSE(efileGuide.isVisible());
    EXPECT_EQ(windows->openNotice(), nullptr);
    ASSERT_NE(windows->openTutorial(), nullptr);
    // The check runs twice (unload and button); the second finds the same panel.
    EXPECT_EQ(workspace->findChildren<frmTutorial*>().size(), 1);
}

TEST_F(GuidanceWindowsTest, TheCorrectionNoticeHasItsNoteExceptForTheW2C)
{
    storeFlag("CorrectionMsg", "-1");
    // For the W-2C the correction panel shows without its second message; the 1099 call further
    // down must then bring that message back in the same window.
    ShowCorrectionNotice(*windows, "W2C");
    frmRollOverMsg* notice = windows->openNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->windowTitle(), "Correction Form Notice");
    EXPECT_TRUE(notice->picCorrection->isVisible());
    EXPECT_FALSE(notice->msgCorr_2->isVisible());
    EXPECT_FALSE(notice->cmdOK->isVisible());

    // Raised again from a 1099 screen while open: the same window, now with its NOTE.
    ShowCorrectionNotice(*windows, "1099DIV");
    EXPECT_EQ(windows->openNotice(), notice);
    EXPECT_TRUE(notice->msgCorr_2->isVisible());
    EXPECT_TRUE(notice->msgCorr_1->plainText().contains("This form type CANNOT be e-filed"));
    // A successful find leaves the cursor at the end of the match, and charFormat gives the format
    // of the character before it, here the last letter of the word. If the word were missing, the
    // null cursor would have no bold format and the check would fail.
    const QTextCursor cannot = notice->msgCorr_1->document().find("CANNOT");
    EXPECT_EQ(cannot.charFormat().fontWeight(), QFont::Bold);
    const QTextCursor note = notice->msgCorr_2->document().find("uncheck");
    EXPECT_EQ(note.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(note.charFormat().foreground().color(), QColor(255, 0, 0));

    // Then the print screen raises the test-print notice: only its panel shows.
    storeFlag("TestPrint", "-1");
    ShowTestPrintNotice(*windows);
    // The same window swaps panels, so the title and the visibility of both panels must change
    // together; a leftover correction panel would show beside the how-to.
    EXPECT_EQ(windows->openNotice(), notice);
    EXPECT_EQ(notice->windowTitle(), "How-to Test Print Alignment");
    EXPECT_TRUE(notice->picTestPrint->isVisible());
    EXPECT_FALSE(notice->picCorrection->isVisible());
    EXPECT_EQ(notice->cmdClose->text(), "Close");
}

TEST_F(GuidanceWindowsTest, AFlaggedTutorialComesForwardOnceAndTurnsOnlyWhileOpen)
{
    storeFlag("Tutorials", "-1");
    // Turning pages must not open the tutorial: with no panel there is nothing to turn, even
    // though the flag is set.
    windows->turnTutorialTo(3);
    EXPECT_EQ(windows->openTutorial(), nullptr);

    ShowTutorialIfFlagged(*windows);
    frmTutorial* panel = windows->openTutorial();
    ASSERT_NE(panel, nullptr);
    // A second trigger finds the open panel and must not make another; the child count would catch
    // one that openTutorial does not report.
    ShowTutorialIfFlagged(*windows);
    EXPECT_EQ(windows->openTutorial(), panel);
    EXPECT_EQ(workspace->findChildren<frmTutorial*>().size(), 1);

    windows->turnTutorialTo(4);
    EXPECT_EQ(panel->tabTutorial->currentIndex(), 4);
    panel->close();
    flushDeletes();
    // After the close and deletion, turning must neither reach the old panel nor make a new one.
    windows->turnTutorialTo(2);
    EXPECT_EQ(windows->openTutorial(), nullptr);
}

TEST_F(GuidanceWindowsTest, ANoticeThatCannotReadItsFlagNeverComesUp)
{
    // Deleting LogFile's one row leaves no flag to read. The notice is then refused outright, with
    // a null pointer and no message, so callers of notice() must check for null.
    exec("DELETE FROM LogFile");
    EXPECT_EQ(windows->notice(), nullptr);
    ShowTestPrintNotice(*windows);
    EXPECT_EQ(windows->openNotice(), nullptr);
    // No half-made window may stay behind as a hidden child of the workspace.
    EXPECT_TRUE(workspace->findChildren<frmRollOverMsg*>().isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

namespace {

TEST_F(GuidanceWindowsTest, TheTutorialComesUpAtTheRightEdgeWithoutCoveringAnOpenScreen)
{
    storeFlag("Tutorials", "-1");
    // A screen across the workspace's right part, and one at its left.
    auto* wide = new QWidget(workspace.get());
    // In the workspace of 1000 by 700, this screen covers x from 300 to 999 and y from 0 to 599,
    // so a panel at the right edge has to meet it. The narrow one ends at x 249, clear of the
    // right half.
    wide->setGeometry(300, 0, 700, 600);
    wide->show();
    auto* narrow = new QWidget(workspace.get());
    narrow->setGeometry(0, 0, 250, 600);
    narrow->show();

    ShowTutorialIfFlagged(*windows);
    frmTutorial* panel = windows->openTutorial();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    // Inside the workspace, at its right edge.
    EXPECT_TRUE(workspace->rect().contains(panel->geometry()));
    EXPECT_GT(panel->x(), workspace->width() / 2);
    // Where it meets the wide screen, the screen is in front.
    const QPoint shared = panel->geometry().intersected(wide->geometry()).center();
    // childAt gives the topmost visible child at a point, so asking at the middle of the overlap
    // tells which of the two is in front.
    EXPECT_EQ(workspace->childAt(shared), wide);

    // With nothing under it, it is in front; asked again, it stays the one panel.
    wide->hide();
    ShowTutorialIfFlagged(*windows);
    EXPECT_EQ(windows->openTutorial(), panel);
    // childAt may return a control inside the panel instead of the panel itself, so an inner
    // widget counts as well.
    QWidget* front = workspace->childAt(panel->geometry().center());
    EXPECT_TRUE(front == panel || panel->isAncestorOf(front));
}

} // namespace
