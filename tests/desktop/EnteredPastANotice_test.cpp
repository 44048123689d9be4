// The box a user moves into while the box left shows a notice on its way out, a notice
// that lets the focus go on, on a desktop whose window manager hands the activation back
// once the message box is answered: the box moved into, with a click or with Tab, is
// entered once (its entry step selects what it holds, and tells what it tells) and what
// is typed then replaces its old value. The notices are every case the screens' leave
// rules give, on the return screens and the health-coverage screens (the cases an
// offscreen walk of every box finds, each set up with the boxes beside it it needs), and
// every cell of a covered-individuals row whose leave tells that the row holds an SSN and
// a date of birth both. A click into another box while a notice is up enters nothing.

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxLines.h"
#include "DBObj.h"
#include "BoxTable.h"
#include "CoveredGrid.h"
#include "CoveredRows.h"
#include "EnteringCount.h"
#include "EntryItem.h"
#include "EntryScreenWidget.h"
#include "Eventually.h"
#include "FocusLeave.h"
#include "HealthScreen.h"
#include "LeaveNoticesToTry.h"
#include "NavigatorScreens.h"
#include "OpenDataFile.h"
#include "PayerScreenQueries.h"
#include "ReturnEntryScreen.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "ScreensOnADesktop.h"
#include "ShownPage.h"
#include "StateBoxes.h"
#include "TinFormats.h"
#include "TaxFormItems.h"
#include "frmDataList.h"
#include "frmMain.h"

namespace {

// An EIN prefix table where no prefix is issued: enough to tell which screens have a
// leave notice, before any data file is open.
class NoPrefixIssued : public EinPrefixLookup {
public:
    bool hasPrefix(const QString&) override { return false; }
};

// The leave notices of the screen of a form that let the focus go on (a return form's, or
// a health-coverage screen's outside its grid).
QList<LeaveNoticeCase> LeaveNotices(const QString& formKey, EinPrefixLookup& prefixes)
{
    if (const ReturnForm* form = ReturnForms::byKey(formKey))
        return LeaveNoticesToTry(*form, prefixes);
    return HealthLeaveNoticesToTry(formKey, prefixes);
}

std::vector<std::string> FormsWithLeaveNotices()
{
    NoPrefixIssued prefixes;
    std::vector<std::string> keys;
    for (const TaxFormItem& item : TaxFormItems()) {
        if (item.Procedure == TaxFormProcedure::Entry && !LeaveNotices(item.FormKey, prefixes).isEmpty())
            keys.push_back(item.FormKey.toStdString());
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

QList<CellNotice> CoveredCellNotices(const CoveredGridParams& grid, const QString& name)
{
    QStringList filled(kCoveredCells, QString());
    filled[0] = name;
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

// The rows of a grid's first page; the rest are on the continuation page.
constexpr int kFirstPageRows = 6;

// The grids there are, each named by the form whose screen holds it.
std::vector<std::string> FormsWithGrids()
{
    std::vector<std::string> keys;
    for (const CoveredGridParams* grid : {&CoveredGrid1095B(), &CoveredGrid1095C()}) {
        for (const TaxFormItem& item : TaxFormItems()) {
            if (item.Procedure == TaxFormProcedure::Entry && item.Caption == grid->Title)
                keys.push_back(item.FormKey.toStdString());
        }
    }
    return keys;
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

// What is written into the box moved into (none: what it shows stays), what typing one key
// makes of it (no keys: nothing is typed), and whether its entry step selects its text.
struct Typing {
    QString holds;
    QString keys;
    QString then;
    bool selects = true;
};

Typing TypingFor(const Box& row)
{
    // A payer's or recipient's box shows the party; a key opens its editor.
    if (row.bound() && !row.TypedInPlace && (row.Group == BoxGroup::Payer || row.Group == BoxGroup::Recipient))
        return {QString(), QString(), QString(), row.SelectOnEntry};
    if (IsAmountKind(row.Kind))
        return {QStringLiteral("1,234.00"), QStringLiteral("5"), QStringLiteral("5"), row.SelectOnEntry};
    return {QStringLiteral("OLD"), QStringLiteral("Q"), QStringLiteral("Q"), row.SelectOnEntry};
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
        const TaxFormItem* item = EntryItemOf(formKey);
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

    // Where Tab (or `keys`) goes from `box` when its leave has nothing to tell, when that
    // is a text box; what entering the box left tells is answered.
    static QLineEdit* tabbedTo(QLineEdit& box, MessageBoxAnswers& answers, const QString& keys = QStringLiteral("Tab"))
    {
        if (!focusInto(box) || !UserHands::press(keys)
            || !eventually([&] { return QApplication::focusWidget() && QApplication::focusWidget() != &box; }))
            return nullptr;
        answers.answered.clear();
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }

    // One move of the user's out of `left`, whose leave tells: the focus goes into `left`
    // (which tells `leftTells` when entered), `prepare` puts in what makes its leave tell,
    // and the user moves into `target` with a click or with Tab (where Tab from `left`
    // goes), answering each window that tells by `way`. The windows that tell are `shown`,
    // in order; the target is entered once, what it holds selected whole where its entry
    // step selects, and the keys typed then take the place of what it held. `quiet` then
    // leaves nothing that a later move of the focus would tell of.
    static void movePast(QLineEdit& left, const std::function<void()>& prepare, const QStringList& leftTells,
                         QLineEdit& target, const Typing& typing, const QStringList& shown, bool byClick,
                         MessageBoxAnswers::Way way, MessageBoxAnswers& answers, const std::function<void()>& quiet)
    {
        SCOPED_TRACE((byClick ? "a click into " : "Tab into ") + target.objectName().toStdString()
                     + (way == MessageBoxAnswers::Way::Click ? ", OK clicked" : ", Return"));
        ASSERT_TRUE(focusInto(left));
        EXPECT_EQ(answers.answered, leftTells) << "entering the box left";
        answers.answered.clear();
        prepare();
        // Set while the box holds no focus, which would run its leave step.
        if (!typing.holds.isNull())
            target.setText(typing.holds);
        EnteringCount count;
        target.installEventFilter(&count);
        answers.answerBy(way);

        ASSERT_TRUE(byClick ? UserHands::click(target) : UserHands::press(QStringLiteral("Tab")));
        const bool entered = eventually([&] {
            return answers.answered.size() >= shown.size() && target.window()->isActiveWindow()
                   && QApplication::focusWidget() == &target && count.entered > 0
                   && (!typing.selects || target.selectedText() == target.text());
        });
        EXPECT_TRUE(entered) << "holds \"" << target.text().toStdString() << "\", selected \""
                             << target.selectedText().toStdString() << "\"";
        // Once what the move set off has been handled, no notice comes of it any more.
        EXPECT_TRUE(UserHands::handled(target));
        EXPECT_EQ(answers.answered, shown);
        answers.answered.clear();
        if (!typing.keys.isEmpty()) {
            ASSERT_TRUE(UserHands::type(typing.keys));
            EXPECT_TRUE(eventuallyEquals([&] { return target.text(); }, typing.then));
        }
        EXPECT_EQ(count.entered, 1);
        target.removeEventFilter(&count);
        // Emptied, a box has nothing to check when the focus leaves it.
        if (!typing.holds.isNull())
            target.clear();
        quiet();
    }
};

class EnteredPastANotice : public MovesPastNotices, public ::testing::WithParamInterface<std::string> {};

// Every leave notice of the form that lets the focus go on, the box left by Tab and by a
// click into the box Tab goes to, the notice answered with Return and with a click on its
// button.
TEST_P(EnteredPastANotice, TheBoxMovedIntoIsEnteredOnceAndTypingReplacesItsValue)
{
    if (!onTheDesktop())
        return;
    const QString formKey = QString::fromStdString(GetParam());
    QWidget* screen = openWithARecipient(formKey);
    ASSERT_NE(screen, nullptr) << "the screen did not show a return with its payer and recipient";
    auto* returnScreen = dynamic_cast<EntryScreenWidget*>(screen);
    QCheckBox* ssnKind = returnScreen ? returnScreen->chkSSN : nullptr;
    EinPrefixTable prefixes(gDBObj());
    // Every window that tells is answered; none but the notices should come.
    MessageBoxAnswers answers;
    for (const LeaveNoticeCase& notice : LeaveNotices(formKey, prefixes)) {
        SCOPED_TRACE(notice.box.toStdString() + " holding \"" + notice.holds.toStdString() + "\"");
        auto* left = screen->findChild<QLineEdit*>(notice.box);
        ASSERT_NE(left, nullptr);
        ShowPageOf(*left);
        // What leaves the box with nothing to tell: the recipient's own TIN in the TIN
        // box, nothing in the others; the boxes beside it as the return has them.
        const bool tinBox = returnScreen && notice.box == returnScreen->form().TinBox;
        const QString quietText = tinBox ? left->text() : QString();
        const bool ssnKindShown = ssnKind && ssnKind->isChecked();
        QList<QPair<QLineEdit*, QString>> besideShown;
        for (const auto& [box, text] : notice.beside) {
            auto* beside = screen->findChild<QLineEdit*>(box);
            ASSERT_NE(beside, nullptr) << box.toStdString();
            besideShown.append({beside, beside->text()});
        }
        const auto quiet = [&] {
            left->setText(quietText);
            if (ssnKind && ssnKind->isChecked() != ssnKindShown)
                ssnKind->setChecked(ssnKindShown);
            for (const auto& [beside, text] : besideShown)
                beside->setText(text);
        };
        quiet();
        // The last box of a screen sends Tab on to a button: the user clicks into the box
        // before it instead.
        QLineEdit* next = tabbedTo(*left, answers);
        const bool tabsIntoABox = next != nullptr;
        if (!next)
            next = tabbedTo(*left, answers, QStringLiteral("shift+Tab"));
        ASSERT_NE(next, nullptr) << "neither Tab nor Shift+Tab goes into a text box";
        const Box* nextRow = returnScreen ? returnScreen->form().Boxes->box(next->objectName()) : nullptr;
        ASSERT_TRUE(nextRow || !returnScreen) << next->objectName().toStdString();
        const Typing typing = nextRow ? TypingFor(*nextRow) : Typing{QStringLiteral("OLD"), QStringLiteral("Q"),
                                                                     QStringLiteral("Q")};
        if (!typing.holds.isNull())
            next->clear();
        const auto prepare = [&] {
            for (const auto& [box, text] : notice.beside)
                screen->findChild<QLineEdit*>(box)->setText(text);
            if (notice.tinAnEin && ssnKind)
                ssnKind->setChecked(false);
            left->setText(notice.holds);
        };
        const auto entryNotices = [&](const QString& box) {
            return returnScreen ? EntryNotices(*returnScreen, box) : QStringList{};
        };
        for (const bool byClick : {false, true}) {
            if (!byClick && !tabsIntoABox)
                continue;
            for (const MessageBoxAnswers::Way way : {MessageBoxAnswers::Way::Return, MessageBoxAnswers::Way::Click}) {
                // The notice once; then what entering the box moved into tells, once.
                movePast(*left, prepare, entryNotices(left->objectName()), *next, typing,
                         notice.tells + entryNotices(next->objectName()), byClick, way, answers, quiet);
            }
        }
        quiet();
    }
}

// The covered-individuals grid of each health-coverage screen: the cell whose leave tells
// that a row holds an SSN and a date of birth both, on the first row, the first of the
// continuation page and a line that takes a long name, left by Tab and by a click into
// the next line's name cell (the date of birth the rule empties stays empty), the notice
// answered with Return and with a click on its OK.
class EnteredPastAGridNotice : public EnteredPastANotice {};

TEST_P(EnteredPastAGridNotice, TheCellMovedIntoIsEnteredOnceAndTypingReplacesItsValue)
{
    if (!onTheDesktop())
        return;
    auto* screen = dynamic_cast<HealthScreen*>(openWithARecipient(QString::fromStdString(GetParam())));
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
    // The first row, the first of the continuation page and the first line whose name
    // cell takes a long name, with such a name.
    QList<int> rows{0, kFirstPageRows};
    if (!grid.params().LongNameLines.isEmpty())
        rows.append(grid.params().LongNameLines.constFirst() - grid.params().FirstLine);
    for (const int row : rows) {
        const bool longName = grid.params().LongNameLines.contains(grid.params().FirstLine + row);
        const QString name = longName ? QStringLiteral("CYRUS ABERNATHY-WORTHINGTON OF THE VALLEY") : QStringLiteral("CY");
        const QList<CellNotice> notices = CoveredCellNotices(grid.params(), name);
        ASSERT_FALSE(notices.isEmpty());
        ShowPageOf(*grid.cell(row, 0));
        for (const CellNotice& notice : notices) {
            QLineEdit* left = grid.cell(row, notice.index);
            SCOPED_TRACE(left->objectName().toStdString());
            grid.setRowTexts(row, QStringList(kCoveredCells, QString()));
            QLineEdit* tabbed = tabbedTo(*left, answers);
            ASSERT_NE(tabbed, nullptr);
            const int tabbedIndex = IndexInLine(grid, row, *tabbed);
            ASSERT_GE(tabbedIndex, 0) << "Tab left the line for " << tabbed->objectName().toStdString();
            tabbed->clear();
            const auto prepare = [&] { grid.setRowTexts(row, notice.row); };
            for (const bool byClick : {false, true}) {
                QLineEdit* target = byClick ? grid.cell(row + 1, 0) : tabbed;
                // What the row's rule leaves in the cell Tab goes to, when it empties it.
                Typing typing = TypingForCell(byClick ? 0 : tabbedIndex);
                if (!byClick)
                    typing.holds = notice.row.value(tabbedIndex);
                for (const MessageBoxAnswers::Way way : {MessageBoxAnswers::Way::Return, MessageBoxAnswers::Way::Click})
                    movePast(*left, prepare, {}, *target, typing, notice.texts, byClick, way, answers,
                             [&] { grid.setRowTexts(row, QStringList(kCoveredCells, QString())); });
            }
            grid.setRowTexts(row, QStringList(kCoveredCells, QString()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HealthScreens, EnteredPastAGridNotice, ::testing::ValuesIn(FormsWithGrids()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// While the notice of the box left is up, the user clicks into a third box of the screen
// behind it: the message box holds the screen, so the click enters nothing and moves no
// focus; once it is answered, the box the user chose first is entered, once.
class AClickWhileANoticeIsUp : public MovesPastNotices {};

TEST_F(AClickWhileANoticeIsUp, EntersNothingAndTheBoxChosenFirstIsEnteredOnce)
{
    if (!onTheDesktop())
        return;
    // The first notice of a box with a box of its line emptied beside it: that box is
    // the third box clicked into.
    QString formKey;
    LeaveNoticeCase notice;
    QString thirdBox;
    NoPrefixIssued prefixes;
    for (const std::string& key : FormsWithLeaveNotices()) {
        for (const LeaveNoticeCase& each : LeaveNotices(QString::fromStdString(key), prefixes)) {
            if (formKey.isEmpty() && each.beside.size() == 1 && each.beside.constFirst().second.isEmpty()) {
                formKey = QString::fromStdString(key);
                notice = each;
                thirdBox = each.beside.constFirst().first;
            }
        }
    }
    ASSERT_FALSE(formKey.isEmpty());
    auto* screen = dynamic_cast<EntryScreenWidget*>(openWithARecipient(formKey));
    ASSERT_NE(screen, nullptr) << "the screen did not show a return with its payer and recipient";
    auto* left = screen->findChild<QLineEdit*>(notice.box);
    auto* third = screen->findChild<QLineEdit*>(thirdBox);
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
        movePast(*left, [&] { left->setText(notice.holds); }, {}, *next, TypingFor(*nextRow), notice.tells, true, way,
                 answers, [&] { left->clear(); });
        EXPECT_TRUE(clickedBehind);
        EXPECT_EQ(thirdEntered.entered, 0);
        EXPECT_TRUE(third->text().isEmpty());
    }
    third->removeEventFilter(&thirdEntered);
    left->clear();
}

INSTANTIATE_TEST_SUITE_P(Forms, EnteredPastANotice, ::testing::ValuesIn(FormsWithLeaveNotices()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
