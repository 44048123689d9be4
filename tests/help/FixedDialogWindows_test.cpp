/*
 * Opens the program's fixed-size dialogs one after another and checks that neither the program nor
 * the window system can change their size. A table pairs a name for the failure trace with a
 * function that makes the window, so a single loop runs the same checks on them all.
 */
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "GuidanceFixture.h"
#include "SupportContacts.h"
#include "frmAbout.h"
#include "frmDeadlines.h"
#include "frmInstructions.h"
#include "frmRollOverMsg.h"

namespace {

using FixedDialogWindows = GuidanceTest;

// A fixed dialog window keeps the size it opens at, whatever asks for another: the
// program's own resize, and the window system, whose least and greatest sizes for the
// window are both that size, so that no frame edge and no maximizing changes it.
TEST_F(FixedDialogWindows, KeepTheSizeTheyOpenAtWhateverTriesToResizeThem)
{
    const SupportContacts contacts = SupportContacts::FromSettings(settings);
    const std::pair<const char*, std::function<QWidget*()>> windows[] = {
        {"about box", [&] { return new frmAbout(workspace.get(), shell, contacts); }},
        {"filing deadlines", [&] { return new frmDeadlines(workspace.get(), db, prompter); }},
        {"instruction sheets",
         [&] { return new frmInstructions(workspace.get(), shell, prompter, contacts, QStringLiteral("5498")); }},
        {"test-print notice",
         [&] {
             // One window class carries several panels, so the panel is chosen here, before the
             // loop shows the window and takes its size.
             auto* notice = new frmRollOverMsg(workspace.get(), db, shell, contacts);
             notice->ShowTestPrintPanel(0);
             return notice;
         }},
        {"correction notice",
         [&] {
             auto* notice = new frmRollOverMsg(workspace.get(), db, shell, contacts);
             notice->ShowCorrectionPanel(QStringLiteral("1099MISC"));
             return notice;
         }},
        {"e-file benefits",
         [&] {
             auto* notice = new frmRollOverMsg(workspace.get(), db, shell, contacts);
             notice->ShowEfileBenefits();
             return notice;
         }},
    };
    for (const auto& [what, make] : windows) {
        SCOPED_TRACE(what);
        // Closing may delete the window. The QPointer then turns null, and the delete at the end
        // of the loop does nothing; otherwise that delete frees it.
        const QPointer<QWidget> window = make();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QSize size = window->size();
        EXPECT_FALSE(size.isEmpty());
        // Larger, smaller and wider only: a window of 400 by 300 is asked to become 520 by 390,
        // 360 by 270 and 600 by 300, and must stay 400 by 300 after each.
        for (const QSize other : {size + QSize(120, 90), size - QSize(40, 30), QSize(size.width() + 200, size.height())}) {
            window->resize(other);
            EXPECT_EQ(window->size(), size);
        }
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->minimumSize(), size);
        EXPECT_EQ(window->windowHandle()->maximumSize(), size);
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        window->close();
        flushDeletes();
        delete window.data();
    }
}

} // namespace
