// The correction notice a click on a return's CORRECTED box brings, on a desktop whose
// window manager puts a window up when it gets to it: the program shows the notice as it
// answers the click, and the notice the window manager puts up stands over the return
// that was clicked.

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "EntryScreenWidget.h"
#include "Eventually.h"
#include "ScreensOnADesktop.h"
#include "ShownWindow.h"
#include "frmDataList.h"
#include "frmRollOverMsg.h"

namespace {

// What the screen shows when the notice's window is put on the screen: its own show, as
// the window system tells it.
class OnItsShow : public QObject {
public:
    OnItsShow(QWindow& notice, std::function<QStringList()> read)
        : m_read(std::move(read))
    {
        notice.installEventFilter(this);
    }
    std::optional<QStringList> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !shown && static_cast<QWindow*>(watched)->isExposed())
            shown = m_read();
        return false;
    }

private:
    std::function<QStringList()> m_read;
};

class CorrectionNotice : public ScreensOnADesktop {};

// A real click on the CORRECTED box of a finished 1099-MISC chosen in the navigator's
// list: the notice is shown before the click has marked the box, and when its window is
// on the screen the return under it is the one clicked, marked corrected with its
// amounts emptied.
TEST_F(CorrectionNotice, AClickOnCorrectedBringsTheNoticeOverTheReturnClicked)
{
    if (!onTheDesktop())
        return;
    frmDataList* panel = nullptr;
    EntryScreenWidget* screen = nullptr;
    ASSERT_TRUE(openWithFirstPayer(QStringLiteral("1099MISC"), panel, screen));
    ASSERT_TRUE(eventually([&] { return panel->lstFinishedW2->count() > 0; }));
    QListWidget* list = panel->lstFinishedW2;
    ASSERT_TRUE(UserHands::clickAt(*list->viewport(), list->visualItemRect(list->item(0)).center()));
    const ReturnForm& form = screen->form();
    ASSERT_TRUE(eventually([&] { return !screen->boxText(form.TinBox).isEmpty(); }));
    ASSERT_TRUE(eventually([&] { return !screen->boxText(QStringLiteral("txtCompen")).isEmpty(); }));
    const QString clicked = screen->boxText(form.TinBox);
    auto* corrected = screen->findChild<QLineEdit*>(form.CorrectedBox);
    ASSERT_NE(corrected, nullptr);
    ASSERT_EQ(corrected->text(), QString());

    bool shownBeforeTheMark = false;
    std::unique_ptr<OnItsShow> onItsShow;
    QObject::connect(corrected, &QLineEdit::textChanged, screen, [&](const QString& text) {
        auto* notice = ShownWindow<frmRollOverMsg>();
        if (text != QLatin1String("X") || onItsShow)
            return;
        shownBeforeTheMark = notice != nullptr;
        if (notice && notice->windowHandle()) {
            onItsShow = std::make_unique<OnItsShow>(*notice->windowHandle(), [&] {
                return QStringList{screen->boxText(form.TinBox), corrected->text(), screen->boxText(QStringLiteral("txtCompen"))};
            });
        }
    });
    ASSERT_TRUE(UserHands::click(*corrected));
    ASSERT_TRUE(eventually([&] { return onItsShow && onItsShow->shown; })) << "the notice did not come";
    EXPECT_TRUE(shownBeforeTheMark);
    EXPECT_EQ(*onItsShow->shown, (QStringList{clicked, QStringLiteral("X"), QString()}));
    QPointer<frmRollOverMsg> notice = ShownWindow<frmRollOverMsg>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->windowTitle(), QStringLiteral("Correction Form Notice"));
    onItsShow.reset();
    notice->close();
    EXPECT_TRUE(eventually([&] { return !notice; }));
}

} // namespace
