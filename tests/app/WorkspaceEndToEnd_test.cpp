// Moving between the windows of the main window's workspace: the activation steps of the
// window left and of the window activated, and the click that activates a window.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "HealthEntryFixture.h"
#include "HealthScreen.h"
#include "frmW2.h"

namespace {

using WorkspaceEndToEnd = HealthEntryEndToEnd;

TEST_F(WorkspaceEndToEnd, AHealthCoverageScreenTurnsBackToItsFirstTabWhenTheUserGoesToTheNavigator)
{
    loadWithNavigator();
    screenSized(*window);
    const struct {
        const char* item;
        const char* status;
    } screens[] = {{"mnu1095B", "Tax Form 1095-B"}, {"mnu1095C", "Tax Form 1095-C"}};
    for (const auto& each : screens) {
        SCOPED_TRACE(each.item);
        window->menuItem(QString::fromLatin1(each.item))->trigger();
        settle();
        ASSERT_NE(panel(), nullptr);
        auto* health = window->findChild<HealthScreen*>();
        ASSERT_NE(health, nullptr);
        QTabWidget* tabs = health->m_tabs;
        EXPECT_EQ(window->pnlStatus->text(), QLatin1String(each.status));
        tabs->setCurrentIndex(2);
        clickAsUser(panel()->lstEmployee->viewport());
        EXPECT_EQ(tabs->currentIndex(), 0);
        window->pnlStatus->clear();
        tabs->setCurrentIndex(1);
        clickAsUser(tabs->currentWidget());
        EXPECT_EQ(window->pnlStatus->text(), QLatin1String(each.status));
        // A message box over the screen leaves it on its tab.
        QApplication::setActiveWindow(nullptr);
        settle();
        QApplication::setActiveWindow(window.get());
        settle();
        EXPECT_EQ(tabs->currentIndex(), 1);
    }
}

TEST_F(WorkspaceEndToEnd, TheFirstClickOnAButtonOfAnotherWindowOfTheWorkspaceIsNotLost)
{
    exec(QStringLiteral("UPDATE PERSON SET W2 = -1 WHERE PersID = 1"));
    exec(QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, EE_SSN, YEAR, WAGES, EE_LNAME, EE_FNAME) "
                        "VALUES (1, 1, '1', '212-34-5678', 'X', '100', 'Lee', 'Pat')"));
    loadWithNavigator();
    screenSized(*window);
    window->menuItem(QStringLiteral("mnuW2"))->trigger();
    settle();
    auto* w2 = screen<frmW2>();
    ASSERT_NE(w2, nullptr);
    Q_EMIT panel()->cboCompany->activated(0);
    settle();
    ASSERT_EQ(panel()->lstFinishedW2->count(), 1);
    clickAsUser(panel()->lstFinishedW2->viewport());
    pick(panel()->lstFinishedW2, 0);
    ASSERT_EQ(window->MDIClient->activeSubWindow()->widget(), panel());

    // Close on the W-2 while the navigator is the active window: the navigator's steps
    // for leaving run as the press arrives, and the click still closes the screen.
    quickClickAsUser(w2->cmdClose);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(screen<frmW2>(), nullptr);
}

} // namespace
