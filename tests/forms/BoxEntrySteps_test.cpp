// When a box of a return screen is entered and left, on every screen of the registry: a
// box that gets back the focus it held (its workspace window's title bar clicked) is not
// entered; a code list opens on entry only where its form gives it that step; a click on
// an exclusive mark is an edit, on a box already marked too; a box whose leave is refused
// comes back with its text selected, so the next keys replace it.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QTest>

#include <memory>

#include "BoxTable.h"
#include "EntryScreenWidget.h"
#include "EntryScreens.h"
#include "Eventually.h"
#include "FocusGivenBack.h"
#include "ReturnFixture.h"
#include "TransmittalScreen.h"
#include "X11Keys.h"

namespace {

// The lists whose forms open them when they are entered.
const QSet<QString> kOpenOnEntry{
    QStringLiteral("1099B/cbo8949"), QStringLiteral("1099B/cbo1F"), QStringLiteral("1099C/cboCode"),
    QStringLiteral("W2/cbo13_1"),    QStringLiteral("W2/cbo13_2"),  QStringLiteral("W2/cbo13_3"),
    QStringLiteral("W2/cbo13_4"),
};

class EveryReturnScreenBox : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        area.resize(1600, 1200);
        area.show();
        QApplication::setActiveWindow(&area);
        ASSERT_TRUE(eventually([&] { return area.isActiveWindow(); }));
    }
    void TearDown() override
    {
        for (QMdiSubWindow* window : area.subWindowList())
            delete window;
        ReturnDataFile::TearDown();
    }

    // A screen of the registry shown in a workspace window of its own, on the navigator.
    QMdiSubWindow* shownInWorkspace(EntryScreen& screen, QWidget* widget)
    {
        navigator.state.formKey = screen.FormKey();
        screen.AttachNavigator(&navigator);
        QMdiSubWindow* window = area.addSubWindow(widget);
        window->resize(1500, 1100);
        window->show();
        area.setActiveSubWindow(window);
        return window;
    }

    // The registry's screens on the shared entry screen, each shown in a workspace window
    // with a payer and a recipient on it; `each` is given the screen.
    void forEachScreen(const std::function<void(EntryScreenWidget&, QMdiSubWindow&)>& each)
    {
        for (const EntryScreenRow& row : EntryScreenRows()) {
            if (!row.OwnBoxes.isEmpty())
                continue;
            SCOPED_TRACE(row.FormKey.toStdString());
            auto* screen = dynamic_cast<EntryScreenWidget*>(row.Make(db, prompter, nullptr));
            ASSERT_NE(screen, nullptr);
            QMdiSubWindow* window = shownInWorkspace(*screen, screen);
            const ReturnForm& form = screen->form();
            for (const auto& [box, text] : {std::pair{form.PayerTinBox, "12-3456789"},
                                            {form.PayerNameBox, "Acme Supply"},
                                            {form.TinBox, "212-34-5678"},
                                            {form.FirstNameBox, "Pat"}})
                screen->setBoxText(box, QString::fromLatin1(text));
            QTest::qWait(0);
            each(*screen, *window);
            delete window;
            QTest::qWait(0);
        }
    }

    // The boxes of the screen a user can reach, with their controls.
    static QList<std::pair<const Box*, QWidget*>> reachable(const EntryScreenWidget& screen)
    {
        QList<std::pair<const Box*, QWidget*>> boxes;
        for (const Box& box : screen.form().Boxes->boxes()) {
            QWidget* control = screen.control(box.Name);
            if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
                boxes.push_back({&box, control});
        }
        return boxes;
    }

    // Moves the focus as Tab does and lets the entry step's timers run.
    static void tabInto(QWidget* control)
    {
        control->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        QTest::qWait(0);
    }
    static bool popupOpen() { return QApplication::activePopupWidget() != nullptr; }
    static void closePopup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QTest::qWait(0);
    }

    StillNavigator navigator;
    QMdiArea area;
};

// The title bar of a workspace window takes the focus and gives it back to the box that
// held it: no box's entry step runs again (no selection, no notice, no list, no prompt
// written), on every box of every screen; entering the same boxes with Tab runs them.
TEST_F(EveryReturnScreenBox, ABoxGivenBackItsFocusByItsWindowsTitleBarIsNotEnteredAgain)
{
    int enteringShows = 0;
    int checked = 0;
    forEachScreen([&](EntryScreenWidget& screen, QMdiSubWindow& window) {
        for (const auto& [box, control] : reachable(screen)) {
            SCOPED_TRACE(box->Name.toStdString());
            auto* line = qobject_cast<QLineEdit*>(control);
            if (line && line->text().isEmpty() && !line->isReadOnly() && box->Prompt.isEmpty())
                line->setText(QStringLiteral("1"));
            prompter.shown.clear();
            tabInto(control);
            if (QApplication::focusWidget() != control) {
                closePopup();
                continue;   // a box the screen sends the focus on from
            }
            const bool entered = popupOpen() || !prompter.shown.isEmpty() || (line && line->hasSelectedText());
            enteringShows += entered ? 1 : 0;
            closePopup();
            if (QApplication::focusWidget() != control)
                control->setFocus(Qt::OtherFocusReason);
            if (line)
                line->deselect();
            const QString before = line ? line->text() : QString();
            prompter.shown.clear();
            ASSERT_TRUE(GiveFocusBackByTitleBar(window));
            EXPECT_FALSE(popupOpen());
            closePopup();
            EXPECT_TRUE(prompter.shown.isEmpty()) << (prompter.shown.isEmpty() ? "" : prompter.shown.first().text.toStdString());
            if (line) {
                EXPECT_FALSE(line->hasSelectedText());
                EXPECT_EQ(line->text(), before);
                if (!line->isReadOnly() && box->Prompt.isEmpty())
                    line->clear();
            }
            ++checked;
        }
    });
    EXPECT_GT(checked, 500);
    EXPECT_GT(enteringShows, 300);
}

// The program puts the focus back into the box that held it when its window was left (a
// pick in the navigator, which stands in a window of its own, focuses the account box
// again): that is an entering, and the box's whole text is selected, so the next keys
// replace it. The boxes the navigator focuses, on every screen that has them.
TEST_F(EveryReturnScreenBox, ABoxTheProgramFocusesAgainAfterItsWindowWasLeftIsEntered)
{
    QLineEdit navigatorBox;
    QMdiSubWindow* navigatorWindow = area.addSubWindow(&navigatorBox);
    navigatorWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    navigatorWindow->show();
    int focused = 0;
    forEachScreen([&](EntryScreenWidget& screen, QMdiSubWindow&) {
        for (const QString& name : {screen.form().AccountBox, QStringLiteral("txtAYear"), QStringLiteral("txtAmt"),
                                    QStringLiteral("txtControl")}) {
            QLineEdit* line = name.isEmpty() ? nullptr : screen.box(name);
            if (!line || !line->isVisible() || !line->isEnabled() || line->isReadOnly())
                continue;
            SCOPED_TRACE(name.toStdString());
            tabInto(line);
            line->setText(QStringLiteral("2015"));
            navigatorBox.setFocus(Qt::MouseFocusReason);
            QTest::qWait(0);
            ASSERT_EQ(QApplication::focusWidget(), &navigatorBox);
            prompter.shown.clear();
            screen.FocusBox(name);
            QTest::qWait(0);
            QTest::qWait(0);
            EXPECT_EQ(QApplication::focusWidget(), line);
            EXPECT_FALSE(line->text().isEmpty());
            EXPECT_EQ(line->selectedText(), line->text());
            X11Keys::type(line, QStringLiteral("9"));
            EXPECT_EQ(line->text(), QStringLiteral("9"));
            line->clear();
            ++focused;
        }
    });
    area.removeSubWindow(&navigatorBox);
    delete navigatorWindow;
    EXPECT_GT(focused, 20);
}

// A code list drops open when entered only where its form gives it that step; a list that
// does not open lets Tab go on to the next box.
TEST_F(EveryReturnScreenBox, ACodeListOpensOnEntryOnlyWhereItsFormSaysSo)
{
    QSet<QString> opened;
    int lists = 0;
    forEachScreen([&](EntryScreenWidget& screen, QMdiSubWindow&) {
        for (const auto& [box, control] : reachable(screen)) {
            auto* list = qobject_cast<QComboBox*>(control);
            if (box->Kind != BoxKind::CodeList || !list)
                continue;
            const QString name = screen.FormKey() + u'/' + box->Name;
            SCOPED_TRACE(name.toStdString());
            ++lists;
            tabInto(list);
            // The entry step, and what it queues, run before the list is looked at.
            ASSERT_TRUE(queuedWorkDone());
            if (list->view()->isVisible()) {
                opened << name;
                list->hidePopup();
                QTest::qWait(0);
                continue;
            }
            QTest::keyClick(list, Qt::Key_Tab);
            QTest::qWait(0);
            EXPECT_NE(QApplication::focusWidget(), list) << "Tab stays in the list";
            EXPECT_FALSE(list->view()->isVisible());
        }
    });
    EXPECT_EQ(opened, kOpenOnEntry);
    EXPECT_GT(lists, kOpenOnEntry.size());
}

// Tab and Shift+Tab in a list that opened when entered close it, the item it shows kept,
// and move the focus on (back) as from the closed list.
TEST_F(EveryReturnScreenBox, TabAndShiftTabGoOnFromAListThatOpenedWhenEntered)
{
    QSet<QString> left;
    forEachScreen([&](EntryScreenWidget& screen, QMdiSubWindow&) {
        for (const auto& [box, control] : reachable(screen)) {
            auto* list = qobject_cast<QComboBox*>(control);
            const QString name = screen.FormKey() + u'/' + box->Name;
            if (!list || !kOpenOnEntry.contains(name) || list->count() < 2)
                continue;
            SCOPED_TRACE(name.toStdString());
            list->setCurrentIndex(1);
            const QString shown = list->currentText();
            QWidget* before = nullptr;
            for (const bool forward : {true, false}) {
                SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
                tabInto(list);
                ASSERT_TRUE(eventually([&] { return list->view()->isVisible(); }));
                QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : list->view();
                if (forward)
                    X11Keys::tab(keys);
                else
                    X11Keys::backtab(keys);
                QTest::qWait(0);
                EXPECT_FALSE(list->view()->isVisible());
                EXPECT_FALSE(popupOpen());
                closePopup();
                QWidget* now = QApplication::focusWidget();
                EXPECT_NE(now, list);
                EXPECT_TRUE(now && screen.isAncestorOf(now));
                EXPECT_EQ(list->currentText(), shown);
                if (forward)
                    before = now;
                else {
                    EXPECT_NE(now, before) << "Shift+Tab goes the other way";
                }
            }
            left << name;
        }
    });
    EXPECT_EQ(left, kOpenOnEntry);
}

// A click on a box of an exclusive group empties the group and marks the box: an edit,
// when the box was already the marked one too.
TEST_F(EveryReturnScreenBox, AClickOnAnExclusiveMarkIsAnEditOnAMarkedBoxToo)
{
    int clicked = 0;
    forEachScreen([&](EntryScreenWidget& screen, QMdiSubWindow&) {
        for (const ExclusiveMarks& group : screen.form().Lines.ExclusiveMarkGroups) {
            for (const QString& name : group.Boxes) {
                QLineEdit* mark = screen.box(name);
                if (!mark || !mark->isVisible())
                    continue;
                SCOPED_TRACE(name.toStdString());
                for (const bool marked : {false, true}) {
                    // The box alone marked already, or the whole group empty.
                    for (const QString& other : group.Boxes)
                        screen.setBoxText(other, other == name && marked ? QStringLiteral("X") : QString());
                    screen.SetBChange(false);
                    QTest::mouseClick(mark, Qt::LeftButton);
                    QTest::qWait(0);
                    EXPECT_TRUE(screen.bChange()) << (marked ? "on the marked box" : "on an empty group");
                    for (const QString& other : group.Boxes)
                        EXPECT_EQ(screen.boxText(other), other == name ? QStringLiteral("X") : QString());
                    ++clicked;
                }
            }
        }
    });
    EXPECT_GT(clicked, 20);
}

// The same on every transmittal screen of the registry, over each of its groups of marks:
// a click on a box empties the group (and the boxes the group empties with it) and ticks
// the box, on a box already ticked too, an edit with a transmittal on the screen wherever
// the box's changes mark the screen; a group that leaves a click on its ticked box alone
// changes nothing then.
TEST_F(EveryReturnScreenBox, AClickOnAMarkOfATransmittalsGroupEmptiesTheGroupAndIsAnEdit)
{
    int clicked = 0;
    for (const EntryScreenRow& row : SummaryScreenRows()) {
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<TransmittalScreen*>(made.get());
        ASSERT_NE(screen, nullptr);
        QMdiSubWindow* window = shownInWorkspace(*screen, screen);
        QTest::qWait(0);
        QSet<QString> inGroups;
        for (const TransmittalMarkGroup& group : screen->markGroups())
            inGroups += QSet<QString>(group.marks.cbegin(), group.marks.cend()) + QSet<QString>(group.alsoEmptied.cbegin(), group.alsoEmptied.cend());
        // A transmittal on the screen: every other box holds something, its payer too.
        for (const QString& name : screen->texts().keys()) {
            if (!inGroups.contains(name) && screen->text(name).isEmpty())
                screen->setText(name, QStringLiteral("1"));
        }
        for (const TransmittalMarkGroup& group : screen->markGroups()) {
            for (const QString& name : group.marks) {
                QLineEdit* mark = screen->box(name);
                if (!mark || !mark->isVisible() || !mark->isEnabled())
                    continue;
                SCOPED_TRACE(name.toStdString());
                // Whether a change of the box marks the screen edited at all: a box the
                // form leaves out of its change flag changes nothing of it by a click.
                screen->setText(name, QString());
                screen->SetBChange(false);
                screen->setText(name, QStringLiteral("X"));
                const bool tracked = screen->bChange();
                for (const bool marked : {false, true}) {
                    for (const QString& other : group.marks)
                        screen->setText(other, other == name && marked ? QStringLiteral("X") : QString());
                    for (const QString& other : group.alsoEmptied)
                        screen->setText(other, QStringLiteral("1"));
                    screen->SetBChange(false);
                    QTest::mouseClick(mark, Qt::LeftButton);
                    QTest::qWait(0);
                    // A group that leaves a click on its ticked box alone changes nothing.
                    const bool ticked = !marked || group.clickOnTickedEmpties;
                    EXPECT_EQ(screen->text(name), QStringLiteral("X")) << (marked ? "on the ticked box" : "on an empty group");
                    for (const QString& other : group.marks) {
                        if (other != name) {
                            EXPECT_EQ(screen->text(other), QString()) << other.toStdString();
                        }
                    }
                    for (const QString& other : group.alsoEmptied) {
                        EXPECT_EQ(screen->text(other), ticked ? QString() : QStringLiteral("1")) << other.toStdString();
                    }
                    EXPECT_EQ(screen->bChange(), ticked && tracked) << (marked ? "on the ticked box" : "on an empty group");
                    ++clicked;
                }
            }
        }
        delete window;
        made.release();
        QTest::qWait(0);
    }
    EXPECT_GT(clicked, 20);
}

// A leave refused (an amount too long or no amount, a date that is none, a state code
// that is none) puts the focus back into the box with its whole text selected, on every
// box of every screen.
TEST_F(EveryReturnScreenBox, ABoxWhoseLeaveIsRefusedComesBackWithItsTextSelected)
{
    int refused = 0;
    forEachScreen([&](EntryScreenWidget& screen, QMdiSubWindow&) {
        // Another box to leave for, whose own leave takes anything.
        QWidget* elsewhere = screen.control(screen.form().AccountBox);
        if (!elsewhere)
            elsewhere = screen.control(screen.form().FirstNameBox);
        ASSERT_NE(elsewhere, nullptr);
        for (const auto& [box, control] : reachable(screen)) {
            auto* line = qobject_cast<QLineEdit*>(control);
            if (!line || line->isReadOnly() || control == elsewhere)
                continue;
            QStringList refusedTexts;
            if (IsAmountKind(box->Kind))
                refusedTexts = {QStringLiteral("123456789012"), QStringLiteral("1.2.3")};
            else if (box->Kind == BoxKind::Date)
                refusedTexts = {QStringLiteral("13/45/2015")};
            else if (box->Kind == BoxKind::StateCode)
                refusedTexts = {QStringLiteral("ZZ")};
            for (const QString& text : refusedTexts) {
                SCOPED_TRACE(QString(box->Name + u' ' + text).toStdString());
                tabInto(line);
                line->setText(text);
                prompter.shown.clear();
                tabInto(elsewhere);
                if (prompter.shown.isEmpty())
                    continue;   // a box whose form takes the text
                EXPECT_EQ(QApplication::focusWidget(), line);
                EXPECT_EQ(line->selectedText(), line->text());
                EXPECT_FALSE(line->text().isEmpty());
                ++refused;
                line->clear();
                tabInto(elsewhere);
            }
        }
    });
    EXPECT_GT(refused, 200);
}

} // namespace
