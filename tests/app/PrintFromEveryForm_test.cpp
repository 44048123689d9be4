// Print from every registered return form, as a user reaches it: the form opened from
// its menu item, the payer and a recipient chosen in the navigator, an amount typed,
// then the screen's Print button or the main window's Print Forms menu. The entry screen
// and the navigator close, the print screen opens, and the program goes on: the screen
// that pressed Print is gone by then, and nothing of it is touched after.

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include "EveryFormRows.h"
#include "MainWindowGlobals.h"

namespace {

enum class PrintRoute { ScreenButton, PrintMenu };

class PrintFromEveryForm : public EveryFormFixture,
                           public ::testing::WithParamInterface<std::tuple<QString, PrintRoute>> {};

TEST_P(PrintFromEveryForm, ClosesTheScreenAndOpensThePrintScreen)
{
    const auto& [formKey, route] = GetParam();
    const FormRow* row = rowOf(formKey);
    ASSERT_NE(row, nullptr) << "no row for " << formKey.toStdString();
    loadWithNavigator();
    screenSized(*window);
    QPointer<QWidget> screen = openForThePayer(formKey);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(panel()->lstEmployee->count(), 0);
    pick(panel()->lstEmployee, 0);
    typeTheRow(screen, *row);
    ASSERT_EQ(boxOf(screen, QString::fromLatin1(row->amountBox))->text().toStdString(), row->amountShown);
    const QPointer<QWidget> frame = frameOf(screen);
    ASSERT_NE(frame, nullptr);
    prompter.shown.clear();
    gPrintFromForm = false;

    // The edits are let go when the unsaved-data question comes.
    prompter.answers.enqueue(MsgResult::No);
    if (route == PrintRoute::ScreenButton) {
        auto* print = screen->findChild<QPushButton*>(QStringLiteral("cmdCompPrint"));
        ASSERT_NE(print, nullptr);
        ASSERT_TRUE(print->isEnabled());
        activate(print);
        QTest::mouseClick(print, Qt::LeftButton);
    } else {
        window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
    }
    settle();
    settle();

    ASSERT_EQ(prompter.shown.size(), 1) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(prompter.shown.first().text.contains(QLatin1String("unsaved data"))) << shownTexts().first().toStdString();
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(panel(), nullptr);
    auto* printScreen = window->findChild<QWidget*>(QStringLiteral("frmTaxPrint"));
    ASSERT_NE(printScreen, nullptr);
    EXPECT_TRUE(printScreen->isVisible());
    EXPECT_TRUE(gPrintFromForm);

    // The program goes on: the form opens again from its menu.
    prompter.answers.clear();
    EXPECT_NE(openForThePayer(formKey), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Registry, PrintFromEveryForm,
                         ::testing::Combine(::testing::ValuesIn(registeredForms()),
                                            ::testing::Values(PrintRoute::ScreenButton, PrintRoute::PrintMenu)),
                         [](const ::testing::TestParamInfo<std::tuple<QString, PrintRoute>>& info) {
                             return std::get<0>(info.param).toStdString()
                                    + (std::get<1>(info.param) == PrintRoute::ScreenButton ? "_PrintButton"
                                                                                          : "_PrintMenu");
                         });

} // namespace
