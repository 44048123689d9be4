// A box whose entry step selects its text keeps the selection when the user enters it
// with the mouse: the press that gives the focus puts the caret where it lands, and the
// release follows, so the first key typed after the click must still replace the whole
// text. The table is every box of every screen that selects when entered, found by
// entering each box a user can reach (every page of the screen's tab controls shown in
// turn) and looking at what its entry step did.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "EfileScreens.h"
#include "Eventually.h"
#include "HealthEntryFixture.h"
#include "ProgramWindows.h"
#include "QueuedInput.h"
#include "X11Keys.h"
#include "ShownWindow.h"
#include "TaxFormItems.h"
#include "frm1095C.h"
#include "frmCompany.h"
#include "frmDataImportPrep.h"
#include "frmEfileAccount.h"
#include "frmEfileLogIn.h"
#include "frmEmployees.h"
#include "frmMasterPayers.h"
#include "frmPayeesErr.h"
#include "frmStateID.h"
#include "frmTaxPrint.h"

namespace {

// Closes whatever a click opens over the screen (an editor run modally, a list's
// drop-down) for as long as it lives, so a click on a box that opens one comes back; a
// modal screen that was up before is left alone.
class CloseWhatOpens {
public:
    CloseWhatOpens()
        : m_before(QApplication::activeModalWidget())
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && dialog != m_before)
                dialog->reject();
        });
        m_poll.start();
    }

private:
    QPointer<QWidget> m_before;
    QTimer m_poll;
};

class SelectionAfterAClick : public HealthEntryEndToEnd {
protected:
    // A box a user reaches: shown, enabled and taking the focus; a list's or a spin box's
    // own text box is the list's.
    static bool reachable(const QLineEdit& box)
    {
        const QWidget* parent = box.parentWidget();
        return box.isVisible() && box.isEnabled() && (box.focusPolicy() & Qt::ClickFocus)
               && !qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent);
    }

    // The window the user works in on the screen: its workspace window or its own.
    void bringForward(QWidget& screen)
    {
        QWidget* top = screen.window();
        if (QApplication::activeWindow() != top) {
            QApplication::setActiveWindow(top);
            ASSERT_TRUE(eventually([&] { return top->isActiveWindow(); }));
        }
        QMdiSubWindow* frame = frameOf(&screen);
        if (frame && frame->mdiArea()->activeSubWindow() != frame) {
            frame->mdiArea()->setActiveSubWindow(frame);
            settle();
        }
    }

    // The box scrolled into the view of the scroll areas it stands in, as the user sees
    // it before clicking it.
    static void inView(QLineEdit& box)
    {
        for (QWidget* up = box.parentWidget(); up; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up))
                area->ensureWidgetVisible(&box);
        }
    }

    // The page of the tab controls that holds the widget shown.
    static void showPageOf(QWidget& widget)
    {
        for (QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
            auto* tabs = qobject_cast<QTabWidget*>(up);
            for (int page = 0; tabs && page < tabs->count(); ++page) {
                if (tabs->widget(page)->isAncestorOf(&widget))
                    tabs->setCurrentIndex(page);
            }
        }
        QTest::qWait(0);
    }

    // The window grown, where the box stands beyond its edge, until the box is inside it.
    static void roomFor(QLineEdit& box)
    {
        QWidget* top = box.window();
        const QPoint far = box.mapTo(top, box.rect().bottomRight());
        if (far.x() < top->width() && far.y() < top->height())
            return;
        top->resize(std::max(top->width(), far.x() + 40), std::max(top->height(), far.y() + 40));
        QTest::qWait(0);
        inView(box);
    }

    static void letEntryStepsRun()
    {
        QTest::qWait(0);
        QTest::qWait(0);
    }

    // Whether the box selects what it holds when it is entered: it is entered from no box
    // (no leave step runs) as the program enters a box, which the box itself answers with
    // no selection of its own.
    bool selectsWhenEntered(QLineEdit& box)
    {
        enter(box);
        return QApplication::focusWidget() == &box && !box.text().isEmpty() && box.selectedText() == box.text();
    }
    static void enter(QLineEdit& box)
    {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        box.deselect();
        box.setFocus(Qt::OtherFocusReason);
        letEntryStepsRun();
    }

    // Every box of the screen that selects when entered, entered by a click: the whole of
    // its text is selected once the click is over. Answers how many such boxes the screen
    // has, every page of its tab controls shown in turn.
    int clickIntoEverySelectingBox(QWidget& screen)
    {
        QSet<const QLineEdit*> seen;
        int selecting = 0;
        const auto sweep = [&] {
            QList<QPointer<QLineEdit>> boxes;
            for (QLineEdit* found : screen.findChildren<QLineEdit*>())
                boxes.append(found);
            for (const QPointer<QLineEdit>& box : boxes) {
                if (!box)
                    continue;
                if (seen.contains(box) || !reachable(*box))
                    continue;
                seen.insert(box);
                SCOPED_TRACE(box->objectName().toStdString());
                bringForward(screen);
                inView(*box);
                roomFor(*box);
                // An empty box, or one whose entry empties it (a prompt such as "City"),
                // is given a text of its own first.
                if (!box->text().isEmpty())
                    enter(*box);
                if (box->text().isEmpty())
                    box->setText(QStringLiteral("12"));
                if (!selectsWhenEntered(*box))
                    continue;
                ++selecting;
                box->clearFocus();
                box->deselect();
                {
                    const CloseWhatOpens closer;
                    QueuedInput::click(*box);
                    letEntryStepsRun();
                }
                if (!box)
                    continue;
                bringForward(screen);
                EXPECT_EQ(QApplication::focusWidget(), box.data());
                EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString());
                box->clearFocus();
            }
        };
        sweep();
        for (QTabWidget* tabs : screen.findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                if (!tabs->isTabEnabled(page))
                    continue;
                tabs->setCurrentIndex(page);
                settle();
                sweep();
            }
        }
        return selecting;
    }
};

// The screens of the Tax Forms menu, each opened for the payer as its item opens it, and
// the navigator beside them.
TEST_F(SelectionAfterAClick, OnEveryTaxFormScreenAndTheNavigator)
{
    loadWithNavigator();
    int screens = 0;
    for (const TaxFormItem& item : TaxFormItems()) {
        SCOPED_TRACE(item.Control.toStdString());
        window->menuItem(item.Control)->trigger();
        settle();
        if (item.Procedure == TaxFormProcedure::Entry) {
            ASSERT_TRUE(choosePayer(1));
        }
        QPointer<QWidget> screen = window->findChild<QWidget*>(item.Screen);
        ASSERT_NE(screen, nullptr);
        activate(screen);
        // The covered individuals of a 1095-C are entered once the self-insured box is
        // marked.
        if (auto* form = qobject_cast<frm1095C*>(screen.data())) {
            showPageOf(*form->txtSelfInsured);
            QueuedInput::click(*form->txtSelfInsured);
            settle();
        }
        EXPECT_GT(clickIntoEverySelectingBox(*screen), 0);
        if (screens++ == 0) {
            ASSERT_NE(panel(), nullptr);
            EXPECT_GT(clickIntoEverySelectingBox(*panel()), 0) << "the navigator";
        }
        if (screen)
            closeLettingEditsGo(frameOf(screen) ? frameOf(screen) : screen.data());
        workspace.UnloadScreen(item.Screen);
        settle();
    }
    EXPECT_EQ(screens, TaxFormItems().size());
}

// The screens outside the Tax Forms menu whose boxes select when entered.
TEST_F(SelectionAfterAClick, OnEveryOtherScreen)
{
    loadWithNavigator();
    // The payers overview shows its search for a payer with nine recipients or more.
    for (int pers = 2; pers <= 9; ++pers)
        exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN, FName, LName, NameList, CountryCode) "
                            "VALUES (1, %1, '212-34-56%2', 'Kim', 'Lee', '212-34-56%2   Lee, Kim', 'US')")
                 .arg(pers)
                 .arg(pers + 10));
    exec(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, EFILE, VOID, CORRECTED, FINISHED) "
                        "VALUES (1, 1, '1', '212-34-5678', 'N', '', '', -1)"));
    const auto closeWindow = [this](QWidget* screen) {
        screen->window()->close();
        settle();
    };
    struct Screen {
        const char* name;
        std::function<QWidget*()> open;
        std::function<void(QWidget*)> close;
    };
    const Screen screens[] = {
        {"print screen",
         [this]() -> QWidget* {
             // From the 1099-MISC screen of the payer, whose return it lists.
             window->menuItem(QStringLiteral("mnu1099MISC"))->trigger();
             settle();
             if (!choosePayer(1))
                 return nullptr;
             window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
             settle();
             return ShownWindow<frmTaxPrint>();
         },
         [this](QWidget*) {
             workspace.UnloadScreen(QStringLiteral("frmTaxPrint"));
             settle();
         }},
        {"payers overview",
         [this]() -> QWidget* {
             window->menuItem(QStringLiteral("mnuMasterFiles"))->trigger();
             settle();
             auto* overview = ShownWindow<frmMasterPayers>();
             if (!overview)
                 return nullptr;
             const int payer = overview->cboCompany->findText(QStringLiteral("Acme Supply"), Qt::MatchContains);
             overview->cboCompany->setCurrentIndex(payer);
             Q_EMIT overview->cboCompany->activated(payer);
             settle();
             return overview;
         },
         closeWindow},
        {"e-file account, first step", [this] { return opened(new frmEfileAccount(efile(), window.get())); },
         closeWindow},
        {"e-file account, account information",
         [this] {
             exec(QStringLiteral("INSERT INTO EfileAccount (Efile_EMAIL, Efile_PASSWORD, Efile_FIRSTNAME) VALUES "
                                 "('ann@example.com', 'Old#pass1', 'Ann')"));
             return opened(new frmEfileAccount(efile(), window.get()));
         },
         closeWindow},
        {"e-file log-in", [this] { return opened(new frmEfileLogIn(efile(), window.get())); }, closeWindow},
        {"import screen",
         [this] {
             // Its year box shows for the W-2C alone.
             auto* import = opened(new frmDataImportPrep(db, prompter, files, window.get()));
             import->cboTaxForm->setCurrentIndex(import->cboTaxForm->findText(QStringLiteral("W-2C")));
             import->cboTaxForm_Click();
             settle();
             return import;
         },
         closeWindow},
        {"import error list", [this] { return opened(new frmPayeesErr(db, prompter, window.get())); }, closeWindow},
        {"payer screen", [this] { return opened(new frmCompany(db, prompter, window.get())); }, closeWindow},
        {"recipient screen", [this] { return opened(new frmEmployees(db, prompter, window.get())); }, closeWindow},
        {"state IDs",
         [this] {
             auto* screen = new frmStateID(db, prompter, window.get());
             screen->lblFedID->setText(QStringLiteral("36-1234567"));
             screen->lblCoName->setText(QStringLiteral("Acme Supply"));
             return opened(screen);
         },
         closeWindow},
    };
    for (const Screen& each : screens) {
        SCOPED_TRACE(each.name);
        prompter.answers.clear();
        QPointer<QWidget> screen = each.open();
        ASSERT_NE(screen, nullptr);
        EXPECT_GT(clickIntoEverySelectingBox(*screen), 0);
        prompter.answers.enqueue(MsgResult::No);
        if (screen)
            each.close(screen);
        prompter.answers.clear();
    }
}

// A mark of any window the user clicks into as a user clicks, the button held a moment:
// the press gives the focus and the entry step runs, the release marks the box. Where the
// entry step selects, the mark the click leaves is selected, so that the next key typed
// replaces it. The marks are the boxes that take "x" typed and neither a letter nor a
// digit, found on every window and page the walk shows.
class MarkClicks : public ProgramWindows {
protected:
    static bool typedTakes(QLineEdit& box, const char* key)
    {
        box.clear();
        X11Keys::type(&box, QString::fromLatin1(key));
        settle();
        return !box.text().isEmpty();
    }
    static bool isMark(QLineEdit& box)
    {
        return !box.isReadOnly() && typedTakes(box, "x") && !typedTakes(box, "a") && !typedTakes(box, "1");
    }
    static void slowClick(QLineEdit& box)
    {
        QWidget* top = box.window();
        const QPoint at = box.mapTo(top, box.rect().center());
        QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, at);
        settle();
        settle();
        QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, at);
        settle();
        settle();
    }
};

TEST_F(MarkClicks, AClickIntoAMarkLeavesItSelectedWhereItsEntryStepSelects)
{
    int marks = 0;
    QSet<const QLineEdit*> seen;
    int seenOn = 0;
    forEachWindow([&](QWidget* shown, const std::string& where) {
        if (seenOn != windowNumber())
            seen.clear();
        seenOn = windowNumber();
        for (QLineEdit* box : shown->findChildren<QLineEdit*>()) {
            const QWidget* parent = box->parentWidget();
            if (seen.contains(box) || !box->isVisible() || !box->isEnabled() || !(box->focusPolicy() & Qt::ClickFocus)
                || qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
                continue;
            seen.insert(box);
            SCOPED_TRACE(where + " " + box->objectName().toStdString());
            // The return's VOID and CORRECTED boxes run their own steps when clicked.
            if (box->objectName() == u"txtVoid" || box->objectName() == u"txtCorrected")
                continue;
            QApplication::setActiveWindow(box->window());
            box->setFocus(Qt::OtherFocusReason);
            settle();
            if (QApplication::focusWidget() != box || !isMark(*box))
                continue;
            // Whether its entry step selects: a marked box entered selects its mark.
            box->setText(QStringLiteral("X"));
            box->clearFocus();
            box->setFocus(Qt::OtherFocusReason);
            settle();
            const bool selects = box->selectedText() == box->text();
            box->clear();
            box->clearFocus();
            settle();
            if (!selects)
                continue;
            slowClick(*box);
            EXPECT_EQ(QApplication::focusWidget(), box);
            // A mark a click leaves empty (one that waits for another box first) has
            // nothing to select.
            if (!box->text().isEmpty()) {
                EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString());
                ++marks;
            }
            box->clear();
            box->clearFocus();
            settle();
        }
    });
    EXPECT_GT(marks, 40);
}

} // namespace
