// The screens outside the return screens whose boxes select their text when entered: each
// box's step runs when the user enters it (Tab), not on the focus that the window's
// activation or a closing popup gives back; a screen that opens in such a box enters it.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "EfileScreens.h"
#include "ShownWindow.h"
#include "Eventually.h"
#include "FocusGivenBack.h"
#include "HealthEntryFixture.h"
#include "frmDataImportPrep.h"
#include "frmDataList.h"
#include "frmEfileAccount.h"
#include "frmEfileLogIn.h"
#include "frmMasterPayers.h"
#include "frmPayeesErr.h"
#include "frmStateID.h"
#include "frmTaxPrint.h"

namespace {

class EntryStepsGivenBack : public HealthEntryEndToEnd {
protected:
    template <typename Window>
    static Window* shown()
    {
        return ShownWindow<Window>();
    }

    static bool madeActive(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        return eventually([&] { return window->isActiveWindow(); });
    }
};

// One box: the screen it stands on opened (the box returned), the text it holds, and how
// the screen is closed again.
struct SelectingBox {
    const char* name;
    std::function<QLineEdit*()> open;
    QString text;
    std::function<void(QLineEdit*)> close;
};

TEST_F(EntryStepsGivenBack, OnlyEnteringTheBoxSelectsItsText)
{
    loadWithNavigator();
    const auto closeWindow = [this](QLineEdit* box) {
        box->window()->close();
        settle();
    };
    const SelectingBox boxes[] = {
        {"e-file account",
         [this] { return opened(new frmEfileAccount(efile(), window.get()))->txtEmail; },
         QStringLiteral("ann@example.com"), closeWindow},
        {"e-file log-in", [this] { return opened(new frmEfileLogIn(efile(), window.get()))->txtEmail; },
         QStringLiteral("ann@example.com"), closeWindow},
        {"import screen's count",
         [this] { return opened(new frmDataImportPrep(db, prompter, files, window.get()))->txtExcelRecord; },
         QStringLiteral("12"), closeWindow},
        {"import screen's year",
         [this] {
             // Shown for the W-2C alone.
             auto* import = opened(new frmDataImportPrep(db, prompter, files, window.get()));
             import->cboTaxForm->setCurrentIndex(import->cboTaxForm->findText(QStringLiteral("W-2C")));
             import->cboTaxForm_Click();
             settle();
             return import->txtYear;
         },
         QStringLiteral("2015"), closeWindow},
        {"import error list's payer",
         [this] { return opened(new frmPayeesErr(db, prompter, window.get()))->txtCompName; },
         QStringLiteral("Acme Supply"), closeWindow},
        {"state ID",
         [this] {
             auto* screen = new frmStateID(db, prompter, window.get());
             screen->lblFedID->setText(QStringLiteral("36-1234567"));
             screen->lblCoName->setText(QStringLiteral("Acme Supply"));
             return opened(screen)->txtStateID;
         },
         QStringLiteral("IL-777"), closeWindow},
        {"payers overview's search",
         [this] {
             // The search shows for a payer with nine recipients or more.
             for (int pers = 2; pers <= 9; ++pers)
                 exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN, FName, LName, NameList, CountryCode) "
                                     "VALUES (1, %1, '212-34-56%2', 'Kim', 'Lee', '212-34-56%2   Lee, Kim', 'US')")
                          .arg(pers)
                          .arg(pers + 10));
             window->menuItem(QStringLiteral("mnuMasterFiles"))->trigger();
             settle();
             frmMasterPayers* overview = shown<frmMasterPayers>();
             if (!overview)
                 return static_cast<QLineEdit*>(nullptr);
             // Its recipients are searched once a payer is chosen.
             const int payer = overview->cboCompany->findText(QStringLiteral("Acme Supply"), Qt::MatchContains);
             overview->cboCompany->setCurrentIndex(payer);
             Q_EMIT overview->cboCompany->activated(payer);
             settle();
             return overview->txtSearch;
         },
         QStringLiteral("Lee"), closeWindow},
        {"navigator's search",
         [this]() -> QLineEdit* {
             window->menuItem(QStringLiteral("mnu1099MISC"))->trigger();
             settle();
             Q_EMIT panel()->cboCompany->activated(0);
             settle();
             return panel()->txtSearch;
         },
         QStringLiteral("Lee"),
         [this](QLineEdit*) {
             workspace.UnloadScreen(QStringLiteral("frm1099MISC"));
             settle();
         }},
        {"print screen's search",
         [this]() -> QLineEdit* {
             window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
             settle();
             frmTaxPrint* print = shown<frmTaxPrint>();
             return print ? print->txtSearch : nullptr;
         },
         QStringLiteral("Lee"),
         [this](QLineEdit*) {
             workspace.UnloadScreen(QStringLiteral("frmTaxPrint"));
             settle();
         }},
    };
    for (const SelectingBox& each : boxes) {
        SCOPED_TRACE(each.name);
        prompter.shown.clear();
        QPointer<QLineEdit> box = each.open();
        ASSERT_NE(box, nullptr);
        QWidget* screen = box->window();
        ASSERT_TRUE(madeActive(screen));
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        // Entered from the box before it in the tab order.
        box->setText(each.text);
        if (QWidget* before = box->previousInFocusChain(); before && before != box)
            before->setFocus(Qt::BacktabFocusReason);
        box->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(queuedWorkDone());
        // What the box holds once entered (a search shows its prompt again when left
        // without a find), all of it selected.
        EXPECT_FALSE(box->text().trimmed().isEmpty());
        EXPECT_EQ(box->selectedText(), box->text().trimmed()) << "when entered";
        box->deselect();
        ASSERT_TRUE(GiveFocusBackByActivation(*screen));
        ASSERT_EQ(QApplication::focusWidget(), box.data());
        EXPECT_FALSE(box->hasSelectedText()) << "after the window's activation";
        ASSERT_TRUE(GiveFocusBackByPopup(*screen));
        EXPECT_FALSE(box->hasSelectedText()) << "after a popup";
        each.close(box);
    }
}

// The log-in opens in its e-mail box and the account screen in its first box: the focus
// the window gives them when it is shown is an entering, so what they hold is selected and
// the first keys replace it.
TEST_F(EntryStepsGivenBack, TheBoxAWindowOpensInIsEntered)
{
    loadWithNavigator();
    exec(QStringLiteral("INSERT INTO EfileAccount (Efile_EMAIL, Efile_PASSWORD, Efile_FIRSTNAME) VALUES "
                        "('ann@example.com', 'Old#pass1', 'Ann')"));
    const std::function<QWidget*()> screens[] = {
        [this] { return opened(new frmEfileLogIn(efile(), window.get())); },
        [this] { return opened(new frmEfileAccount(efile(), window.get())); },
    };
    for (const auto& open : screens) {
        QPointer<QWidget> screen = open();
        SCOPED_TRACE(screen->metaObject()->className());
        ASSERT_TRUE(madeActive(screen));
        EXPECT_TRUE(queuedWorkDone());
        auto* first = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(first, nullptr);
        SCOPED_TRACE(first->objectName().toStdString());
        EXPECT_FALSE(first->text().isEmpty());
        EXPECT_EQ(first->selectedText(), first->text());
        screen->close();
        settle();
    }
}

// The payers overview's payer line shows its start when the user enters it; where the
// user then put its caret stays on the focus the window's activation or a popup gives back.
TEST_F(EntryStepsGivenBack, ThePayerLineGoesToItsStartOnlyWhenEntered)
{
    loadWithNavigator();
    window->menuItem(QStringLiteral("mnuMasterFiles"))->trigger();
    settle();
    frmMasterPayers* overview = shown<frmMasterPayers>();
    ASSERT_NE(overview, nullptr);
    const int payer = overview->cboCompany->findText(QStringLiteral("Acme Supply"), Qt::MatchContains);
    overview->cboCompany->setCurrentIndex(payer);
    Q_EMIT overview->cboCompany->activated(payer);
    settle();
    ASSERT_TRUE(madeActive(overview));
    QLineEdit* line = overview->txtPayerList;
    ASSERT_TRUE(line->isVisible());
    ASSERT_GT(line->text().size(), 5);
    line->setCursorPosition(5);
    overview->cboCompany->setFocus(Qt::BacktabFocusReason);
    line->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(queuedWorkDone());
    EXPECT_EQ(line->cursorPosition(), 0) << "when entered";
    line->setCursorPosition(5);
    ASSERT_TRUE(GiveFocusBackByActivation(*overview));
    ASSERT_EQ(QApplication::focusWidget(), line);
    EXPECT_TRUE(queuedWorkDone());
    EXPECT_EQ(line->cursorPosition(), 5) << "after the window's activation";
    ASSERT_TRUE(GiveFocusBackByPopup(*overview));
    EXPECT_TRUE(queuedWorkDone());
    EXPECT_EQ(line->cursorPosition(), 5) << "after a popup";
    overview->close();
    settle();
}

} // namespace
