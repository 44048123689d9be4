// Every list of one chosen line on the screens that hold such lists: the line an arrow key
// chooses is acted on as a clicked one is. The lists come from each screen's own widget
// tree; what a choice does is read from the whole window (its labels, boxes, lists and
// buttons), so a list whose choice reached its screen only on a click would leave it
// otherwise than the click does.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

#include "HealthEntryFixture.h"
#include "ShownWindow.h"
#include "frmMasterPayers.h"
#include "frmOpen.h"

namespace {

class ChosenLine : public HealthEntryEndToEnd {
protected:
    void SetUp() override
    {
        HealthEntryEndToEnd::SetUp();
        if (HasFatalFailure())
            return;
        for (int pers = 2; pers <= 3; ++pers)
            exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN, FName, LName, NameList, CountryCode, "
                                "CHKSSN) VALUES (1, %1, '212-34-56%2', 'Kim%1', 'Lee', '212-34-56%2   Lee, Kim%1', "
                                "'US', -1)")
                     .arg(pers)
                     .arg(pers + 10));
    }

    // What the window shows, but for the list itself: every label, box, list and button
    // of it, with its text and whether it is enabled and shown.
    static QStringList windowState(const QWidget* window, const QListWidget* list)
    {
        QStringList state;
        for (const QWidget* each : window->findChildren<QWidget*>()) {
            if (each == list || list->isAncestorOf(each))
                continue;
            QString text;
            if (const auto* label = qobject_cast<const QLabel*>(each))
                text = label->text();
            else if (const auto* box = qobject_cast<const QLineEdit*>(each))
                text = box->text();
            else if (const auto* combo = qobject_cast<const QComboBox*>(each))
                text = combo->currentText();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(each))
                text = button->text() + (button->isChecked() ? QStringLiteral(" [x]") : QString());
            else if (const auto* other = qobject_cast<const QListWidget*>(each)) {
                for (const QListWidgetItem* line : other->selectedItems())
                    text += line->text() + u'|';
            } else
                continue;
            state.append(each->objectName() + u'=' + text + (each->isEnabled() ? QString() : QStringLiteral(" disabled"))
                         + (each->isVisibleTo(window) ? QString() : QStringLiteral(" hidden")));
        }
        return state;
    }
    static void clickLine(QListWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        settle();
    }
    static void key(QListWidget* list, Qt::Key which)
    {
        QTest::keyClick(list, which);
        settle();
    }

    // Each list of one chosen line with two lines or more: Down from a clicked line leaves
    // the window as a click on the line below does; entered by Tab and moved by Down, as a
    // click on the line then chosen does. The number of lists met.
    int checkLists(QWidget* window)
    {
        int met = 0;
        for (QListWidget* list : window->findChildren<QListWidget*>()) {
            if (!list->isVisible() || list->selectionMode() != QAbstractItemView::SingleSelection || list->count() < 2)
                continue;
            SCOPED_TRACE(list->objectName().toStdString());
            ++met;
            clickLine(list, 0);
            clickLine(list, 1);
            const QStringList clicked = windowState(window, list);
            clickLine(list, 0);
            key(list, Qt::Key_Down);
            EXPECT_EQ(list->currentRow(), 1);
            EXPECT_EQ(windowState(window, list), clicked) << "after Down";

            // Out of the list and back in by Tab, then Down.
            list->clearSelection();
            list->setCurrentItem(nullptr);
            settle();
            if (QWidget* before = list->previousInFocusChain(); before && before != list)
                before->setFocus(Qt::BacktabFocusReason);
            list->setFocus(Qt::TabFocusReason);
            settle();
            key(list, Qt::Key_Down);
            const QList<QListWidgetItem*> chosen = list->selectedItems();
            if (chosen.size() != 1) {
                ADD_FAILURE() << "Down chose " << chosen.size() << " lines";
                continue;
            }
            const QStringList byKeys = windowState(window, list);
            const int row = list->row(chosen.constFirst());
            clickLine(list, row == 0 ? 1 : 0);
            clickLine(list, row);
            EXPECT_EQ(byKeys, windowState(window, list)) << "after Tab and Down";
        }
        return met;
    }
};

struct ScreenWithLists {
    const char* name;
    std::function<QWidget*()> open;   // the window, shown and active, its lists filled
    std::function<void(QWidget*)> close;
};

TEST_F(ChosenLine, ALineChosenByAnArrowKeyIsActedOnAsAClickedOne)
{
    loadWithNavigator();
    QDir(programFolder()).mkpath(QStringLiteral("older"));
    for (const char* name : {"older/a2015.mdb", "older/b2015.mdb", "older/c2015.mdb"}) {
        QFile file(inProgramFolder(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto closeWindow = [](QWidget* window) {
        window->close();
        settle();
    };
    const ScreenWithLists screens[] = {
        {"payers overview",
         [this]() -> QWidget* {
             window->menuItem(QStringLiteral("mnuMasterFiles"))->trigger();
             settle();
             frmMasterPayers* overview = ShownWindow<frmMasterPayers>();
             if (!overview)
                 return nullptr;
             const int payer = overview->cboCompany->findData(1);
             overview->cboCompany->setCurrentIndex(payer);
             Q_EMIT overview->cboCompany->activated(payer);
             settle();
             return overview;
         },
         closeWindow},
        {"navigator",
         [this]() -> QWidget* {
             window->menuItem(QStringLiteral("mnu1099MISC"))->trigger();
             settle();
             return choosePayer(1) ? panel()->window() : nullptr;
         },
         [this](QWidget*) {
             workspace.UnloadScreen(QStringLiteral("frm1099MISC"));
             workspace.UnloadScreen(QStringLiteral("frmDataList"));
             settle();
         }},
        {"open dialog",
         [this]() -> QWidget* {
             OpenDialogContext context{db, prompter, settings, drives, dataFileKey(), QStringLiteral("1-800-555-0100"), [] {}};
             auto* dialog = new frmOpen(OpenDialogOpen, context, inProgramFolder(QStringLiteral("older")), window.get());
             dialog->setAttribute(Qt::WA_DeleteOnClose);
             dialog->show();
             settle();
             return dialog;
         },
         closeWindow},
    };
    for (const ScreenWithLists& each : screens) {
        SCOPED_TRACE(each.name);
        prompter.answers.clear();
        QPointer<QWidget> shown = each.open();
        ASSERT_NE(shown, nullptr);
        QApplication::setActiveWindow(shown);
        settle();
        EXPECT_GE(checkLists(shown), 1) << "no list of two lines or more to choose in";
        if (shown)
            each.close(shown);
    }
}

} // namespace
