/*
 * Checks what the main window does when it becomes active: one-time work on the first activation,
 * and data upgrades that run again on later ones. SetUp prepares a data file that gives both
 * something to do and closes it before loadedWindow() brings up the window. The tests then
 * activate it, directly or through the focus, and read the result from the database.
 */
#include "frmMain.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "Eventually.h"
#include "GuidanceWindows.h"
#include "MainWindowFixture.h"
#include "MainWindowGlobals.h"
#include "ShowOnceFlags.h"
#include "frmQuickHelp.h"
#include "frmRollOverMsg.h"
#include "frmTutorial.h"

class frmMainActivationTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
        openDataFile();
        // Work for the first activation: a file without FilingDeadlines and with a W-3.
        exec(QStringLiteral("DROP TABLE FilingDeadlines"));
        exec(QStringLiteral("INSERT INTO W3 (COMPFEDID, E_NAME) VALUES (7, 'Smith''s Bakery')"));
        db.CloseDB();
    }

    // A payer without a country: every activation gives it the United States.
    void addPayerWithoutCountry(qint64 id)
    {
        exec(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME) VALUES (?, 'ACME')"), {id});
    }
    QString countryOf(qint64 id)
    {
        return scalar(QStringLiteral("SELECT COUNTRYCODE FROM COMPANY WHERE COMPANYID = ?"), {id}).toString();
    }
};

TEST_F(frmMainActivationTest, TheFirstActivationDoesItsWorkOnceTheUpgradesRunEveryTime)
{
    // Both flags start false so that the load shows its effect: gEfilePromoteClosed has to end up
    // true, gTutorialClosed has to stay false.
    gTutorialClosed = false;
    gEfilePromoteClosed = false;
    frmMain& main = loadedWindow();
    ASSERT_TRUE(main.firstActivationDone());
    EXPECT_TRUE(db.TableExists(QStringLiteral("FilingDeadlines")));
    EXPECT_EQ(count(QStringLiteral("FilingDeadlines")), 31);
    EXPECT_EQ(count(QStringLiteral("EfileLog")), 1);
    // The check for last year's data file shows the tutorial panel its flag asks for.
    EXPECT_NE(main.guidance().openTutorial(), nullptr);
    EXPECT_FALSE(gTutorialClosed);
    EXPECT_TRUE(gEfilePromoteClosed);
    EXPECT_NE(main.findChild<QWidget*>(QStringLiteral("frmQuickHelp")), nullptr);

    // Undo the first activation's work; later activations leave it undone.
    exec(QStringLiteral("DROP TABLE FilingDeadlines"));
    exec(QStringLiteral("DELETE FROM EfileLog"));
    // The spy is attached after the first activation has finished, so a count of 0 below means
    // that the later activations did not report it again.
    QSignalSpy finished(&main, &frmMain::firstActivationFinished);
    // Each round adds a new payer just before activating; a single payer would have its country
    // after round one and show nothing about round two.
    for (qint64 id : {1, 2}) {
        addPayerWithoutCountry(id);
        main.Form_Activate();
        EXPECT_EQ(countryOf(id), QStringLiteral("US"));
    }
    EXPECT_FALSE(db.TableExists(QStringLiteral("FilingDeadlines")));
    EXPECT_EQ(count(QStringLiteral("EfileLog")), 0);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(frmMainActivationTest, FocusComingBackFromAnotherWindowOfTheProgramRunsTheUpgrades)
{
    frmMain& main = loadedWindow();
    addPayerWithoutCountry(3);
    QWidget dialog;
    dialog.setObjectName(QStringLiteral("frmSomeDialog"));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(eventually([&] { return dialog.isActiveWindow(); }));
    // The payer was added after the load and still has no country here, so the US read below comes
    // from the window being active again.
    EXPECT_EQ(countryOf(3), QString());

    dialog.close();
    main.activateWindow();
    ASSERT_TRUE(eventually([&] { return main.isActiveWindow(); }));
    EXPECT_TRUE(eventuallyEquals([&] { return countryOf(3); }, QStringLiteral("US")));
}
