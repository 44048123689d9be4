// The box a user moves into while the box left shows a notice on its way out, a notice
// that lets the focus go on, on a desktop whose window manager hands the activation back
// once the message box is answered: the box moved into, with a click or with Tab, is
// entered once (its entry step selects what it holds, and tells what it tells) and what
// is typed then replaces its old value. The notices are those the screens' leave rules
// give: every state line whose number box tells of a half-filled line, and every cell of
// a covered-individuals row whose leave tells that the row holds an SSN and a date of
// birth both. A click into another box while a notice is up enters nothing.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "BoxLines.h"
#include "BoxTable.h"
#include "CoveredGrid.h"
#include "CoveredRows.h"
#include "EntryScreenWidget.h"
#include "Eventually.h"
#include "FocusLeave.h"
#include "HealthScreen.h"
#include "NavigatorScreens.h"
#include "OpenDataFile.h"
#include "ReturnEntryScreen.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "ScreensOnADesktop.h"
#include "StateBoxes.h"
#include "TaxFormItems.h"
#include "frmDataList.h"
#include "frmMain.h"

namespace {

// One leave notice that lets the focus go on: the box whose leave shows it, what the box
// holds then, and the box of its line left empty.
struct LeaveNotice {
    QString box;
    QString holds;
    QString emptyBox;
    QString text;
};

// The state-line notices of a form, from its lines: each line whose number box checks the
// pair on leaving, where the number with no state tells of the half-filled line.
QList<LeaveNotice> StateLineNotices(const ReturnForm& form)
{
    QList<LeaveNotice> notices;
    for (const StateLine& line : form.Lines.States) {
        if (!line.PairCheckOnLeave)
            continue;
        const QString& pairText = line.LeavePairText.isEmpty() ? line.PairText : line.LeavePairText;
        const StateNumberLeave leave = StateNumberLeft(QStringLiteral("A payer"), QString(), QStringLiteral("1"), pairText,
                                                       form.Caption, line.PairTrimmed);
        if (leave.message)
            notices.append({line.NumberBox, QStringLiteral("1"), line.CodeBox, leave.message->text});
    }
    return notices;
}

QList<QString> FormsWithStateLineNotices()
{
    QList<QString> keys;
    for (const ReturnForm* form : ReturnForms::all()) {
        if (!StateLineNotices(*form).isEmpty())
            keys.append(form->FormKey);
    }
    return keys;
}

// The covered-individuals notices that let the focus go on, from the grid's own leave
// rule: each cell of a row holding a name, an SSN and a date of birth whose leave tells and
// leaves the focus where the user sends it.
struct CellNotice {
    int index;
    QStringList row;
    QStringList texts;
};

QList<CellNotice> CoveredCellNotices(const CoveredGridParams& grid)
{
    QStringList filled(kCoveredCells, QString());
    filled[0] = QStringLiteral("CY");
    filled[1] = QStringLiteral("412-36-5808");
    filled[2] = QStringLiteral("03/04/1980");
    QList<CellNotice> notices;
    for (int index = 0; index < kCoveredCells; ++index) {
        const CoveredLeave leave = CoveredCellLeft(grid, true, filled, index);
        if (leave.messages.isEmpty() || leave.refocus)
            continue;
        QStringList texts;
        for (const Message& message : leave.messages)
            texts.append(message.text);
        notices.append({index, filled, texts});
    }
    return notices;
}

// The grids there are, each named by the form whose screen holds it.
QList<QString> FormsWithGrids()
{
    QList<QString> keys;
    for (const CoveredGridParams* grid : {&CoveredGrid1095B(), &CoveredGrid1095C()}) {
        for (const TaxFormItem& item : TaxFormItems()) {
            if (item.Procedure == TaxFormProcedure::Entry && item.Caption == grid->Title)
                keys.append(item.FormKey);
        }
    }
    return keys;
}

// The page of a tab widget that holds the widget, shown.
void ShowPageOf(QWidget& widget)
{
    for (QWidget* page = &widget; page; page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
}

// The index of a cell in a grid row; -1 when the cell is not of that row.
int IndexInLine(const CoveredGrid& grid, int row, const QLineEdit& cell)
{
    for (int index = 0; index < kCoveredCells; ++index) {
        if (grid.cell(row, index) == &cell)
            return index;
    }
    return -1;
}

// Counts the focus a box gets that the focus watcher takes for the user's entering.
class EnteringCount : public QObject {
public:
    int entered = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && EnteredByUser(*static_cast<QFocusEvent*>(event)))
            ++entered;
        return false;
    }
};

// What is written into the box moved into, and what typing one key makes of it.
struct Typing {
    QString holds;
    QString keys;
    QString then;
};

Typing TypingFor(const Box& row)
{
    if (IsAmountKind(row.Kind))
        return {QStringLiteral("1,234.00"), QStringLiteral("5"), QStringLiteral("5")};
    return {QStringLiteral("OLD"), QStringLiteral("Q"), QStringLiteral("Q")};
}

// The same for a cell of a covered-individuals row: a name, an SSN, a date of birth, a mark.
Typing TypingForCell(int index)
{
    switch (index) {
    case 0:
        return {QStringLiteral("OLD"), QStringLiteral("Q"), QStringLiteral("Q")};
    case 1:
        return {QStringLiteral("412-36-5809"), QStringLiteral("5"), QStringLiteral("5")};
    case 2:
        return {QStringLiteral("01/02/1990"), QStringLiteral("0"), QStringLiteral("0")};
    default:
        return {QStringLiteral("X"), QStringLiteral("x"), QStringLiteral("X")};
    }
}

// The user's moves out of a box whose leave tells, on the program's own screens.
class MovesPastNotices : public ScreensOnADesktop {
protected:
    // What entering a box tells by itself: a box of the second state line, once the
    // return has a recipient, that only the first line is e-filed.
    static QStringList EntryNotices(const EntryScreenWidget& screen, const QString& box)
    {
        const ReturnForm& form = screen.form();
        const StateLine* line = form.Lines.stateLineOf(box);
        if (!line || !line->SecondLineNotice || screen.boxText(form.TinBox).isEmpty())
            return {};
        return {SecondStateNoticeText()};
    }

    // Tax Forms > the form's item, then the navigator's first payer and its first
    // recipient, or its first finished return: the return shows both.
    QWidget* openWithARecipient(const QString& formKey)
    {
        const TaxFormItem* item = nullptr;
        for (const TaxFormItem& each : TaxFormItems()) {
            if (each.Procedure == TaxFormProcedure::Entry && each.FormKey == formKey)
                item = &each;
        }
        if (!item)
            return nullptr;
        mainWindow().menuItem(item->Control)->trigger();
        frmDataList* panel = nullptr;
        QWidget* screen = nullptr;
        if (!eventually([&] {
                panel = screens().DataList();
                screen = mainWindow().findChild<QWidget*>(item->Screen);
                return panel && screen && screen->isVisible() && panel->cboCompany->count() > 0;
            }))
            return nullptr;
        panel->cboCompany->setCurrentIndex(0);
        Q_EMIT panel->cboCompany->activated(0);
        // A recipient without a return of the form, or else the first finished return.
        if (!eventually([&] { return panel->lstEmployee->count() > 0 || panel->lstFinishedW2->count() > 0; }))
            return nullptr;
        QListWidget* recipients = panel->lstEmployee->count() > 0 ? panel->lstEmployee : panel->lstFinishedW2;
        QTest::mouseClick(recipients->viewport(), Qt::LeftButton, {},
                          recipients->visualItemRect(recipients->item(0)).center());
        const auto* shown = dynamic_cast<const ReturnEntryScreen*>(screen);
        if (!shown || !eventually([&] { return !shown->RecipientTinText().isEmpty(); }))
            return nullptr;
        return screen;
    }

    // The focus into `box` as the program puts it there, its entry step done.
    static ::testing::AssertionResult focusInto(QLineEdit& box)
    {
        box.setFocus(Qt::OtherFocusReason);
        if (!eventually([&] { return box.hasFocus() && QApplication::activeWindow() == box.window(); }))
            return ::testing::AssertionFailure() << box.objectName().toStdString() << " did not get the focus";
        QTest::qWait(0);
        return ::testing::AssertionSuccess();
    }

    // Where Tab goes from `box` when its leave has nothing to tell; what entering the box
    // left tells is answered.
    static QLineEdit* tabbedTo(QLineEdit& box, MessageBoxAnswers& answers)
    {
        if (!focusInto(box) || !UserHands::press(QStringLiteral("Tab"))
            || !eventually([&] { return QApplication::focusWidget() && QApplication::focusWidget() != &box; }))
            return nullptr;
        auto* next = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        EXPECT_NE(next, nullptr) << "Tab went to " << QApplication::focusWidget()->objectName().toStdString();
        answers.answered.clear();
        return next;
    }

    // One move of the user's out of `left`, whose leave tells: the focus goes into `left`
    // (which tells `leftTells` when entered), `prepare` puts in what makes its leave tell,
    // and the user moves into `target` with a click or with Tab (where Tab from `left`
    // goes), answering each message box by `way`. The message boxes are `shown`, in
    // order; the target is entered once, what it holds selected whole, and the keys typed
    // then take the place of what it held.
    static void movePast(QLineEdit& left, const std::function<void()>& prepare, const QStringList& leftTells,
                         QLineEdit& target, const Typing& typing, const QStringList& shown, bool byClick,
                         MessageBoxAnswers::Way way, MessageBoxAnswers& answers)
    {
        SCOPED_TRACE((byClick ? "a click into " : "Tab into ") + target.objectName().toStdString()
                     + (way == MessageBoxAnswers::Way::Click ? ", OK clicked" : ", Return"));
        ASSERT_TRUE(focusInto(left));
        EXPECT_EQ(answers.answered, leftTells) << "entering the box left";
        answers.answered.clear();
        prepare();
        // Set while the box holds no focus, which would run its leave step.
        target.setText(typing.holds);
        EnteringCount count;
        target.installEventFilter(&count);
        answers.answerBy(way);

        ASSERT_TRUE(byClick ? UserHands::click(target) : UserHands::press(QStringLiteral("Tab")));
        const bool entered = eventually([&] {
            return answers.answered.size() >= shown.size() && target.window()->isActiveWindow()
                   && QApplication::focusWidget() == &target && count.entered > 0
                   && target.selectedText() == target.text();
        });
        EXPECT_TRUE(entered) << "holds \"" << target.text().toStdString() << "\", selected \""
                             << target.selectedText().toStdString() << "\"";
        EXPECT_EQ(answers.answered, shown);
        answers.answered.clear();
        ASSERT_TRUE(UserHands::type(typing.keys));
        EXPECT_TRUE(eventuallyEquals([&] { return target.text(); }, typing.then));
        EXPECT_EQ(count.entered, 1);
        target.removeEventFilter(&count);
        // Emptied, a box has nothing to check when the focus leaves it.
        target.clear();
    }
};

class EnteredPastANotice : public MovesPastNotices, public ::testing::WithParamInterface<QString> {};

// Every state line's notice of the form: the number box left with a number and no state,
// by Tab and by a click into the box Tab goes to, the notice answered with Return and with
// a click on its OK.
TEST_P(EnteredPastANotice, TheBoxMovedIntoIsEnteredOnceAndTypingReplacesItsValue)
{
    if (!onTheDesktop())
        return;
    auto* screen = dynamic_cast<EntryScreenWidget*>(openWithARecipient(GetParam()));
    ASSERT_NE(screen, nullptr) << "the screen did not show a return with its payer and recipient";
    const ReturnForm& form = screen->form();
    // Every message box that comes is answered; none but the notices should come.
    MessageBoxAnswers answers;
    for (const LeaveNotice& notice : StateLineNotices(form)) {
        SCOPED_TRACE(notice.box.toStdString());
        auto* left = screen->findChild<QLineEdit*>(notice.box);
        auto* emptied = screen->findChild<QLineEdit*>(notice.emptyBox);
        ASSERT_TRUE(left && emptied);
        emptied->clear();
        left->clear();
        QLineEdit* next = tabbedTo(*left, answers);
        ASSERT_NE(next, nullptr);
        const Box* nextRow = form.Boxes->box(next->objectName());
        ASSERT_NE(nextRow, nullptr) << next->objectName().toStdString();
        next->clear();
        const auto prepare = [&] {
            emptied->clear();
            left->setText(notice.holds);
        };
        for (const bool byClick : {false, true}) {
            for (const MessageBoxAnswers::Way way : {MessageBoxAnswers::Way::Return, MessageBoxAnswers::Way::Click}) {
                // The notice once; then what entering the box moved into tells, once.
                movePast(*left, prepare, EntryNotices(*screen, left->objectName()), *next, TypingFor(*nextRow),
                         QStringList{notice.text} + EntryNotices(*screen, next->objectName()), byClick, way, answers);
            }
        }
        // Nothing of the test's is left for the save check.
        left->clear();
    }
}

// The covered-individuals grid of each health-coverage screen: the cell whose leave tells
// that a row holds an SSN and a date of birth both, left by Tab and by a click into the
// next line's name cell (the date of birth the rule empties stays empty), the notice
// answered with Return and with a click on its OK.
class EnteredPastAGridNotice : public EnteredPastANotice {};

TEST_P(EnteredPastAGridNotice, TheCellMovedIntoIsEnteredOnceAndTypingReplacesItsValue)
{
    if (!onTheDesktop())
        return;
    auto* screen = dynamic_cast<HealthScreen*>(openWithARecipient(GetParam()));
    ASSERT_NE(screen, nullptr) << "the screen did not show a return with its payer and recipient";
    CoveredGrid& grid = *screen->grid();
    ShowPageOf(*grid.cell(0, 0));
    // The 1095-C takes covered individuals once its self-insured box is marked.
    if (!grid.cell(0, 0)->isEnabled()) {
        auto* selfInsured = screen->findChild<QLineEdit*>(QStringLiteral("txtSelfInsured"));
        ASSERT_NE(selfInsured, nullptr) << "the grid is disabled";
        ShowPageOf(*selfInsured);
        ASSERT_TRUE(UserHands::click(*selfInsured));
        ASSERT_TRUE(eventually([&] { return grid.cell(0, 0)->isEnabled(); }));
        ShowPageOf(*grid.cell(0, 0));
    }
    MessageBoxAnswers answers;
    const QList<CellNotice> notices = CoveredCellNotices(grid.params());
    ASSERT_FALSE(notices.isEmpty());
    for (const CellNotice& notice : notices) {
        QLineEdit* left = grid.cell(0, notice.index);
        SCOPED_TRACE(left->objectName().toStdString());
        grid.setRowTexts(0, QStringList(kCoveredCells, QString()));
        QLineEdit* tabbed = tabbedTo(*left, answers);
        ASSERT_NE(tabbed, nullptr);
        const int tabbedIndex = IndexInLine(grid, 0, *tabbed);
        ASSERT_GE(tabbedIndex, 0) << "Tab left the line for " << tabbed->objectName().toStdString();
        tabbed->clear();
        const auto prepare = [&] { grid.setRowTexts(0, notice.row); };
        for (const bool byClick : {false, true}) {
            QLineEdit* target = byClick ? grid.cell(1, 0) : tabbed;
            // What the row's rule leaves in the cell Tab goes to, when it empties it.
            Typing typing = TypingForCell(byClick ? 0 : tabbedIndex);
            if (!byClick)
                typing.holds = notice.row.value(tabbedIndex);
            for (const MessageBoxAnswers::Way way : {MessageBoxAnswers::Way::Return, MessageBoxAnswers::Way::Click})
                movePast(*left, prepare, {}, *target, typing, notice.texts, byClick, way, answers);
        }
        grid.setRowTexts(0, QStringList(kCoveredCells, QString()));
    }
}

INSTANTIATE_TEST_SUITE_P(HealthScreens, EnteredPastAGridNotice, ::testing::ValuesIn(FormsWithGrids()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// While the notice of the box left is up, the user clicks into a third box of the screen
// behind it: the message box holds the screen, so the click enters nothing and moves no
// focus; once it is answered, the box the user chose first is entered, once.
class AClickWhileANoticeIsUp : public MovesPastNotices {};

TEST_F(AClickWhileANoticeIsUp, EntersNothingAndTheBoxChosenFirstIsEnteredOnce)
{
    if (!onTheDesktop())
        return;
    const QList<QString> forms = FormsWithStateLineNotices();
    ASSERT_FALSE(forms.isEmpty());
    auto* screen = dynamic_cast<EntryScreenWidget*>(openWithARecipient(forms.constFirst()));
    ASSERT_NE(screen, nullptr) << "the screen did not show a return with its payer and recipient";
    const LeaveNotice notice = StateLineNotices(screen->form()).constFirst();
    auto* left = screen->findChild<QLineEdit*>(notice.box);
    auto* third = screen->findChild<QLineEdit*>(notice.emptyBox);
    ASSERT_TRUE(left && third);
    MessageBoxAnswers answers;
    third->clear();
    left->clear();
    QLineEdit* next = tabbedTo(*left, answers);
    ASSERT_NE(next, nullptr);
    const Box* nextRow = screen->form().Boxes->box(next->objectName());
    ASSERT_NE(nextRow, nullptr);
    next->clear();
    EnteringCount thirdEntered;
    third->installEventFilter(&thirdEntered);
    bool clickedBehind = false;
    answers.beforeAnswering([&](QMessageBox& box) {
        EXPECT_TRUE(UserHands::click(*third));
        // The pointer then goes to the box's button: once the box knows it is over its
        // button, the click behind it has been dealt with.
        QAbstractButton* button = box.buttons().constFirst();
        EXPECT_TRUE(UserHands::moveOnto(*button));
        EXPECT_TRUE(eventually([&] { return button->underMouse(); }));
        EXPECT_TRUE(box.isVisible()) << "the click behind the message box closed it";
        clickedBehind = true;
    });
    for (const MessageBoxAnswers::Way way : {MessageBoxAnswers::Way::Return, MessageBoxAnswers::Way::Click}) {
        clickedBehind = false;
        movePast(*left, [&] { left->setText(notice.holds); }, {}, *next, TypingFor(*nextRow), {notice.text}, true, way,
                 answers);
        EXPECT_TRUE(clickedBehind);
        EXPECT_EQ(thirdEntered.entered, 0);
        EXPECT_TRUE(third->text().isEmpty());
    }
    third->removeEventFilter(&thirdEntered);
    left->clear();
}

INSTANTIATE_TEST_SUITE_P(Forms, EnteredPastANotice, ::testing::ValuesIn(FormsWithStateLineNotices()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
