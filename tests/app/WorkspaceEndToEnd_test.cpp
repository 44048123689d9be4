// Moving between the windows of the main window's workspace: the activation steps of the
// window left and of the window activated, and the click that activates a window.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "HealthEntryFixture.h"
#include "HealthScreen.h"
#include "frmW2.h"
#include "frmW3C.h"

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

// Find opens the search window once a payer is chosen in the navigator, also after the
// form was opened while the navigator read "Select Payer", and no longer once the entry
// screen has closed.
TEST_F(WorkspaceEndToEnd, FindOpensItsWindowWhileAPayerIsChosenInTheNavigator)
{
    loadWithNavigator();
    const auto searchShown = [&] {
        auto* search = window->findChild<QWidget*>(QStringLiteral("frmSearch"));
        return search && search->isVisible();
    };
    window->menuItem(QStringLiteral("mnu1099MISC"))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    ASSERT_EQ(panel()->navigator().State().payerText, NavigatorState::selectPayerText());
    window->cmdFind_Click();
    EXPECT_FALSE(searchShown());

    Q_EMIT panel()->cboCompany->activated(0);
    settle();
    window->cmdFind_Click();
    settle();
    ASSERT_TRUE(searchShown());
    window->findChild<QWidget*>(QStringLiteral("frmSearch"))->hide();

    QWidget* entry = window->findChild<QWidget*>(QStringLiteral("frm1099MISC"));
    ASSERT_NE(entry, nullptr);
    clickCloseBox(frameOf(entry));
    settle();
    ASSERT_EQ(panel(), nullptr);
    window->cmdFind_Click();
    settle();
    EXPECT_FALSE(searchShown());
}

// The W-3C lists the corrected years of the payer the navigator shows: the payer carried
// in from the W-2C screen at once, none while the navigator reads "Select Payer" (also
// when the user comes back from the navigator), and a payer picked there once the user
// is back on the W-3C.
TEST_F(WorkspaceEndToEnd, TheW3CListsTheYearsOfThePayerTheNavigatorShows)
{
    for (const char* year : {"2013", "2014"})
        exec(QStringLiteral("INSERT INTO W3C (COMPFEDID, YR_CORR, E_NAME, E_FEDIDNO, FORMCOUNT) "
                            "VALUES (1, ?, 'Acme Supply', '36-1234567', 1)"),
             {QString::fromLatin1(year)});
    loadWithNavigator();
    screenSized(*window);
    const auto years = [](const frmW3C* w3c) {
        QStringList listed;
        for (int i = 0; i < w3c->cboYear->count(); ++i)
            listed << w3c->cboYear->itemText(i);
        return listed;
    };
    const QStringList payersYears{QString(), QStringLiteral("2013"), QStringLiteral("2014")};
    const auto openW3CFrom = [this](const char* item) {
        window->menuItem(QString::fromLatin1(item))->trigger();
        settle();
        clickAsUser(panel()->lstEmployee->viewport());
        Q_EMIT panel()->cboCompany->activated(0);
        settle();
        window->menuItem(QStringLiteral("mnuW3C"))->trigger();
        settle();
        return window->findChild<frmW3C*>();
    };

    frmW3C* w3c = openW3CFrom("mnuW2C");
    ASSERT_NE(w3c, nullptr);
    EXPECT_TRUE(panel()->txtCompany->text().contains(QStringLiteral("Acme Supply")));
    EXPECT_EQ(years(w3c), payersYears);
    EXPECT_EQ(w3c->cboYear->currentIndex(), -1);

    w3c = openW3CFrom("mnu1099MISC");
    ASSERT_NE(w3c, nullptr);
    EXPECT_EQ(panel()->txtCompany->text(), QStringLiteral("Select Payer"));
    EXPECT_EQ(years(w3c), QStringList());
    clickAsUser(panel()->lstEmployee->viewport());
    clickAsUser(w3c->box(QStringLiteral("txtContact")));
    EXPECT_EQ(years(w3c), QStringList());

    clickAsUser(panel()->lstEmployee->viewport());
    Q_EMIT panel()->cboCompany->activated(0);
    settle();
    clickAsUser(w3c->box(QStringLiteral("txtContact")));
    EXPECT_EQ(years(w3c), payersYears);
}

} // namespace
