// What the navigator's refills leave on the screen beside it, on the real main window: a
// W-2C being typed stays through a re-sort, a search and Backspace in the search box and
// the refill after a recipient's save; a 1094-B opened from the menu for a filer without
// one lets the payer go.

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

#include "HealthEntryFixture.h"
#include "frm1094B.h"
#include "frmW2C.h"

namespace {

using NavigatorRefillsEndToEnd = HealthEntryEndToEnd;

// A key as X11 delivers it, with its text.
void pressKey(QWidget* target, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

TEST_F(NavigatorRefillsEndToEnd, AW2cBeingTypedStaysThroughEveryRefillOfTheLists)
{
    loadWithNavigator();
    screenSized(*window);
    window->menuItem(QStringLiteral("mnuW2C"))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    frmW2C* entry = screen<frmW2C>();
    ASSERT_NE(entry, nullptr);
    Q_EMIT panel()->cboCompany->activated(0);
    settle();
    ASSERT_EQ(panel()->lstEmployee->count(), 1);
    pick(panel()->lstEmployee, 0);
    QLineEdit* wages = entry->box(QStringLiteral("txt_1b"));
    ASSERT_NE(wages, nullptr);
    typeInto(wages, QStringLiteral("2500"), entry->box(QStringLiteral("txt_2b")));
    ASSERT_EQ(wages->text(), QStringLiteral("2,500.00"));
    ASSERT_TRUE(entry->bChange());
    prompter.shown.clear();

    QLineEdit* search = panel()->txtSearch;
    const std::pair<const char*, std::function<void()>> refills[] = {
        {"re-sort",
         [&] {
             panel()->cboSort->setCurrentIndex(2);
             Q_EMIT panel()->cboSort->activated(2);
         }},
        {"search without a match",
         [&] {
             activate(search);
             search->setFocus(Qt::TabFocusReason);
             settle();
             search->selectAll();
             QTest::keyClicks(search, QStringLiteral("nobody"));
             QTest::mouseClick(panel()->cmdSearch, Qt::LeftButton);
         }},
        {"Backspace in the search box", [&] { pressKey(search, Qt::Key_Backspace, QStringLiteral("\b")); }},
        {"a recipient saved", [&] { workspace.ListNavigatorFinished(QStringLiteral("W2C")); }},
    };
    for (const auto& [what, refill] : refills) {
        SCOPED_TRACE(what);
        refill();
        settle();
        EXPECT_EQ(wages->text(), QStringLiteral("2,500.00"));
        EXPECT_EQ(entry->box(QStringLiteral("txtCorrectSSN"))->text(), QStringLiteral("212-34-5678"));
        EXPECT_EQ(entry->box(QStringLiteral("txtE_Name1"))->text(), QStringLiteral("Acme Supply"));
        EXPECT_TRUE(entry->bChange());
    }
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
}

// Tax Forms > 1094-B after the 1095-B, for a filer with no 1095-B: the message, an empty
// screen and the navigator back at "Select Payer", as when the payer is chosen there.
TEST_F(NavigatorRefillsEndToEnd, A1094bFromTheMenuForAFilerWithoutOneLetsThePayerGo)
{
    loadWithNavigator();
    screenSized(*window);
    window->menuItem(QStringLiteral("mnu1095B"))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    Q_EMIT panel()->cboCompany->activated(0);
    settle();
    ASSERT_EQ(panel()->navigator().State().payerKey, std::optional<qint64>(1));
    prompter.shown.clear();

    window->menuItem(QStringLiteral("mnu1094B"))->trigger();
    settle();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("No 1094-B information for this filer.")});
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->navigator().State().payerText, QStringLiteral("Select Payer"));
    EXPECT_FALSE(panel()->navigator().State().payerKey.has_value());
    EXPECT_EQ(panel()->txtCompany->text(), QStringLiteral("Select Payer"));
    frm1094B* form = screen<frm1094B>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->box(QStringLiteral("txtFilerName"))->text().isEmpty());
}

} // namespace
