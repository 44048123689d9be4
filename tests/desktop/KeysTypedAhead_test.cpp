// A TIN typed quickly into the TIN box of a new return, on a desktop where the window
// manager takes a moment to activate the window a key opens: the first key opens Add
// Recipient, and every key, that one and those typed while the window opened, reaches
// the new recipient's TIN box, in order.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BoxTable.h"
#include "EntryScreenWidget.h"
#include "Eventually.h"
#include "NavigatorScreens.h"
#include "OpenDataFile.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "ScreensOnADesktop.h"
#include "ShownWindow.h"
#include "TaxFormItems.h"
#include "TextHelpers.h"
#include "frmDataList.h"
#include "frmEmployees.h"
#include "frmMain.h"

namespace {

// The forms whose TIN box opens the recipient editor when a key is typed into it.
std::vector<std::string> FormsWhoseTinBoxOpensTheEditor()
{
    std::vector<std::string> keys;
    for (const ReturnForm* form : ReturnForms::all()) {
        const Box* tin = form->Boxes->box(form->TinBox);
        if (tin && tin->bound() && !tin->TypedInPlace && tin->Group == BoxGroup::Recipient)
            keys.push_back(form->FormKey.toStdString());
    }
    return keys;
}

class KeysTypedAhead : public ScreensOnADesktop, public ::testing::WithParamInterface<std::string> {};

TEST_P(KeysTypedAhead, ATinTypedIntoANewReturnReachesAddRecipientWhole)
{
    if (!onTheDesktop())
        return;
    frmDataList* panel = nullptr;
    EntryScreenWidget* screen = nullptr;
    ASSERT_TRUE(openWithFirstPayer(QString::fromStdString(GetParam()), panel, screen));
    ASSERT_TRUE(eventually([&] { return panel->cmdNew->isEnabled(); }));
    panel->cmdNew->click();
    auto* tin = screen->findChild<QLineEdit*>(screen->form().TinBox);
    ASSERT_NE(tin, nullptr);
    ASSERT_TRUE(eventually([&] { return screen->navigatorState().inNewMode(); })) << "no new return";
    tin->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(eventually([&] { return tin->hasFocus() && screen->window()->isActiveWindow(); }));

    // What the new recipient's TIN box holds once it holds as many digits as were typed,
    // or once this process has handled every key the X server sent it: a key missing then
    // never comes. Then the editor is cancelled.
    const QString typed = QStringLiteral("212345678");
    QString arrived;
    bool seen = false;
    QTimer watch;
    watch.setInterval(20);
    std::optional<UserHands::Handled> allKeys;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* editor = ShownWindow<frmEmployees>();
        if (!editor || !editor->isActiveWindow())
            return;
        if (StripDashes(editor->txtSSN->text()).size() < typed.size() && !(allKeys && allKeys->done()))
            return;
        watch.stop();
        arrived = editor->txtSSN->text();
        seen = true;
        editor->cmdClose->click();
    });
    watch.start();
    ASSERT_TRUE(UserHands::type(typed, 10));
    allKeys.emplace(*screen);
    ASSERT_TRUE(eventually([&] { return seen; })) << "Add Recipient did not open";
    EXPECT_EQ(StripDashes(arrived), typed) << "Add Recipient's TIN box holds \"" << arrived.toStdString() << "\"";
    EXPECT_TRUE(eventually([&] { return !ShownWindow<frmEmployees>(); }));
    EXPECT_TRUE(tin->text().isEmpty()) << "the return's TIN box took " << tin->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, KeysTypedAhead, ::testing::ValuesIn(FormsWhoseTinBoxOpensTheEditor()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
