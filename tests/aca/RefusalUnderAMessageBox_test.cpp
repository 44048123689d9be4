// A box of the health-coverage screens whose leave is refused comes back with its whole
// text selected when the refusal is a real message box: the window loses the activation
// to the message box, and gets it back from the window manager only after the message
// box has gone, so the box's own focus-out must not have taken the selection away by then.
// The next key the user types replaces what was refused. The table is every refusal of
// the 1095-C's line 15 boxes and its plan start month, and of the SSN and date-of-birth
// cells of every covered line of the 1095-C and 1095-B, each answered in turn with Return
// and with a click on the message box's button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "Aca1095CFixture.h"
#include "AcaScreenFakes.h"
#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "Eventually.h"
#include "MessageBoxPrompter.h"
#include "QueuedInput.h"
#include "X11Keys.h"
#include "frm1095B.h"
#include "frm1095C.h"

namespace {

// Answers every message box that comes up, as a user does: with the Return key and with a
// click on its button, in turn. Keeps the title of each.
class MessageBoxAnswers {
public:
    MessageBoxAnswers()
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == m_answering)
                return;
            m_answering = box;
            titles << box->windowTitle();
            if (m_byClick)
                QueuedInput::click(*box->buttons().constFirst());
            else
                QueuedInput::key(*box, Qt::Key_Return, QStringLiteral("\r"));
            m_byClick = !m_byClick;
        });
        m_poll.start();
    }

    QStringList titles;

private:
    QTimer m_poll;
    QPointer<QMessageBox> m_answering;
    bool m_byClick = false;
};

class RefusalUnderAMessageBox : public Aca1095CDataFile {
protected:
    // A refused leave: the box, what the user types into it, and the window it stands in.
    struct Refusal {
        QLineEdit* box;
        QString typed;
    };

    void SetUp() override
    {
        Aca1095CDataFile::SetUp();
        navigator.state.payerKey = 5;
        navigator.state.persId = 3;
        navigator.state.clientId = 1;
    }

    template <typename Screen>
    std::unique_ptr<Screen> shown(const char* formKey)
    {
        navigator.state.formKey = QString::fromLatin1(formKey);
        auto screen = std::make_unique<Screen>(db, messageBoxes);
        screen->AttachNavigator(&navigator);
        screen->resize(1400, 1000);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return screen;
    }

    // The page of the screen's tab control that holds the box shown.
    static void showPageOf(QTabWidget& tabs, QWidget& box)
    {
        for (int page = 0; page < tabs.count(); ++page) {
            if (tabs.widget(page)->isAncestorOf(&box))
                tabs.setCurrentIndex(page);
        }
        QTest::qWait(0);
    }

    // The covered lines' SSN and date-of-birth cells, each on a line in use, with what
    // leaving it refuses: a short SSN, a date that is none.
    static QList<Refusal> coveredRefusals(CoveredGrid& grid)
    {
        QList<Refusal> refusals;
        for (int row = 0; row < kCoveredRows; ++row) {
            grid.cell(row, 0)->setText(QStringLiteral("CY"));
            refusals.append({grid.cell(row, 1), QStringLiteral("2345")});
            refusals.append({grid.cell(row, 2), QStringLiteral("13452000")});
        }
        return refusals;
    }

    // Each box entered and typed into, then left with Tab; the refusal is answered and the
    // window made active again, as the window manager does. The box has the focus back
    // with all of what was refused selected, and the next key replaces it.
    void expectEachComesBackSelected(QWidget& screen, QTabWidget& tabs, const QList<Refusal>& refusals,
                                     const QString& title = QString())
    {
        for (const Refusal& refusal : refusals) {
            QLineEdit* box = refusal.box;
            SCOPED_TRACE(box->objectName().toStdString() + " " + refusal.typed.toStdString());
            showPageOf(tabs, *box);
            box->setFocus(Qt::TabFocusReason);
            QTest::qWait(0);
            box->clear();
            for (const QChar typed : refusal.typed)
                X11Keys::type(box, QString(typed));
            const QString refused = box->text();
            const MessageBoxAnswers answers;
            QueuedInput::key(*box, Qt::Key_Tab, QStringLiteral("\t"));
            ASSERT_TRUE(eventually([&] { return !answers.titles.isEmpty() && !QApplication::activeModalWidget(); }));
            QApplication::setActiveWindow(&screen);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
            QTest::qWait(0);
            EXPECT_EQ(answers.titles.size(), 1);
            if (!title.isEmpty()) {
                EXPECT_EQ(answers.titles.value(0).toStdString(), title.toStdString());
            }
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text().toStdString(), refused.toStdString());
            EXPECT_EQ(box->selectedText().toStdString(), refused.toStdString());
            X11Keys::type(box, QStringLiteral("1"));
            EXPECT_EQ(box->text().toStdString(), "1");
            box->clear();
        }
    }

    MessageBoxPrompter messageBoxes;
    TestNavigator navigator;
};

// The thirteen line 15 boxes, each refusing an amount too large and a text that is no
// amount under the screen's own title, and the plan start month refusing a month that is
// none; then the covered lines of Part III.
TEST_F(RefusalUnderAMessageBox, On1095C)
{
    const auto screen = shown<frm1095C>("1095C");
    screen->txt_FName->setText(QStringLiteral("ANN"));
    screen->txt_SSN->setText(QStringLiteral("234-56-7890"));
    QList<Refusal> line15;
    for (const QString& code : Code14Boxes())
        screen->codeList(code)->showCode(QStringLiteral("1B"));
    for (const QString& name : CostBoxes()) {
        QLineEdit* cost = screen->findChild<QLineEdit*>(name);
        ASSERT_NE(cost, nullptr) << name.toStdString();
        line15.append({cost, QStringLiteral("12345")});
        line15.append({cost, QStringLiteral("1.2.3")});
    }
    expectEachComesBackSelected(*screen, *screen->tab1095C, line15, QStringLiteral("1095-C"));
    expectEachComesBackSelected(*screen, *screen->tab1095C, {{screen->txtMonthStart, QStringLiteral("13")}},
                                QStringLiteral("1095-C"));

    showPageOf(*screen->tab1095C, *screen->txtSelfInsured);
    QTest::mouseClick(screen->txtSelfInsured, Qt::LeftButton);
    expectEachComesBackSelected(*screen, *screen->tab1095C, coveredRefusals(*screen->grid()));
}

TEST_F(RefusalUnderAMessageBox, On1095B)
{
    const auto screen = shown<frm1095B>("1095B");
    expectEachComesBackSelected(*screen, *screen->tab1095B, coveredRefusals(*screen->grid()));
}

} // namespace
