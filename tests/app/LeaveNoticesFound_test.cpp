// Every notice a box of a return or health-coverage screen shows on its way out that lets
// the focus go on, found by leaving every box of every such screen with a table of
// values a user types (each box alone, and beside the other boxes of its kind filled):
// each is a case the desktop tries with a real message box (LeaveNoticesToTry), and
// every case there shows what it says it shows, here, and lets the focus go on.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BoxTable.h"
#include "CoveredGrid.h"
#include "EntryItem.h"
#include "EntryScreenWidget.h"
#include "Eventually.h"
#include "HealthEntryFixture.h"
#include "HealthScreen.h"
#include "LeaveNoticesToTry.h"
#include "PayerScreenQueries.h"
#include "ReturnForms.h"
#include "ShownPage.h"
#include "TaxFormItems.h"
#include "WindowShowWatch.h"

namespace {

// The entry screens of the Tax Forms menu, by form key.
std::vector<std::string> EntryForms()
{
    std::vector<std::string> keys;
    for (const TaxFormItem& item : TaxFormItems()) {
        if (item.Procedure == TaxFormProcedure::Entry)
            keys.push_back(item.FormKey.toStdString());
    }
    return keys;
}

// What a user types into a box of that kind to find what its leave tells.
QStringList ProbesFor(std::optional<BoxKind> kind)
{
    if (kind && IsAmountKind(*kind))
        return {QStringLiteral("1"), QStringLiteral("100000"), QStringLiteral("999999")};
    if (kind == BoxKind::Date)
        return {QStringLiteral("01/02/2015"), QStringLiteral("12/30/2015")};
    if (kind == BoxKind::Mark || kind == BoxKind::ExclusiveMark)
        return {QStringLiteral("X")};
    return {QStringLiteral("1"), QStringLiteral("FL"), LeaveNoticeProbes::unissuedSsn(), QStringLiteral("00-0000000"),
            QStringLiteral("12-3456789"), QStringLiteral("01/02/2015")};
}

// Whether the kind is one whose boxes hold values that add up or follow each other, so
// that what one holds is judged against the others.
bool KindOfPairs(std::optional<BoxKind> kind)
{
    return kind && (IsAmountKind(*kind) || *kind == BoxKind::Date);
}

// How many messages were shown before a box got the focus: the leave's messages, not
// those of the box entered after.
class ToldBeforeEntering : public QObject {
public:
    ToldBeforeEntering(QWidget& box, const std::function<qsizetype()>& told) : m_told(told)
    {
        box.installEventFilter(this);
    }
    std::optional<qsizetype> toldAtEntering;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && !toldAtEntering)
            toldAtEntering = m_told();
        return false;
    }

private:
    std::function<qsizetype()> m_told;
};

class LeaveNoticesOfEveryScreen : public HealthEntryEndToEnd, public ::testing::WithParamInterface<std::string> {
protected:
    // The form's entry screen from its item, payer 1 chosen and recipient 1 picked.
    QWidget* openScreen(const QString& formKey)
    {
        loadWithNavigator();
        screenSized(*window);
        const TaxFormItem* item = EntryItemOf(formKey);
        if (!item)
            return nullptr;
        window->menuItem(item->Control)->trigger();
        QPointer<QWidget> screen;
        if (!eventually([&] { return (screen = window->findChild<QWidget*>(item->Screen)) != nullptr; }) || !panel())
            return nullptr;
        Q_EMIT panel()->cboCompany->activated(0);
        settle();
        if (!panel() || panel()->lstEmployee->count() == 0)
            return nullptr;
        pick(panel()->lstEmployee, 0);
        if (!screen)
            return nullptr;
        activate(screen);
        return screen;
    }

    // Every window a leave shows modally is named and closed: the notice windows tell.
    void watchNoticeWindows()
    {
        m_windows = std::make_unique<WindowShowWatch>(
            WindowShowWatch::Kind::Modal,
            [](QWidget* shown) {
                if (auto* dialog = qobject_cast<QDialog*>(shown))
                    dialog->reject();
                else
                    shown->close();
            },
            [this](QWidget* shown) {
                windowsTold.append(QString::fromLatin1(shown->metaObject()->className()));
                return true;
            });
    }

    // The messages shown before the box moved into was entered (those after are its
    // entering's), then the windows shown: a notice window may come once the focus has
    // moved, and entering a box opens none.
    QStringList told(qsizetype messagesUpTo) const
    {
        QStringList texts;
        for (const Message& message : prompter.shown.mid(0, messagesUpTo))
            texts << message.text;
        return texts + windowsTold;
    }

    QStringList windowsTold;

private:
    std::unique_ptr<WindowShowWatch> m_windows;
};

// The boxes of a screen a user types into: its text boxes shown, open to typing and
// reached with Tab, and not a cell of the covered-individuals grid (whose own rule says
// what its leave tells).
QList<QLineEdit*> TypedBoxes(QWidget& screen, const EntryScreenWidget* returnScreen, const HealthScreen* health)
{
    QList<QLineEdit*> boxes;
    QSet<QLineEdit*> cells;
    if (health && health->grid()) {
        for (int row = 0; row < 18; ++row) {
            for (int index = 0; index < kCoveredCells; ++index)
                cells.insert(health->grid()->cell(row, index));
        }
    }
    for (QLineEdit* line : screen.findChildren<QLineEdit*>()) {
        // A box the user cannot type into is left all the same, holding what the data
        // file gave it.
        if (cells.contains(line) || qobject_cast<QComboBox*>(line->parentWidget()) || !line->isEnabled() || !(line->focusPolicy() & Qt::TabFocus) || line->objectName().isEmpty())
            continue;
        if (returnScreen) {
            const Box* row = returnScreen->form().Boxes->box(line->objectName());
            if (!row)
                continue;
            // A payer's or recipient's box shows the party, a key opens its editor; the
            // recipient's TIN box is left as any other.
            if (row->Name != returnScreen->form().TinBox && row->bound() && !row->TypedInPlace
                && (row->Group == BoxGroup::Payer || row->Group == BoxGroup::Recipient))
                continue;
        }
        ShowPageOf(*line);
        if (!line->isVisible())
            continue;
        boxes.append(line);
    }
    return boxes;
}

// Each box of the screen left with each value the table holds, alone and beside the other
// boxes of its kind filled, by Tab: every leave that tells and leaves the focus in the box
// Tab goes to is a case the desktop tries; each case the desktop tries tells as it says.
TEST_P(LeaveNoticesOfEveryScreen, EachNoticeThatLetsTheFocusGoOnIsACaseTheDesktopTries)
{
    const QString formKey = QString::fromStdString(GetParam());
    QPointer<QWidget> screen = openScreen(formKey);
    ASSERT_NE(screen, nullptr) << "the screen did not show a return with its payer and recipient";
    auto* returnScreen = qobject_cast<EntryScreenWidget*>(screen.data());
    auto* health = qobject_cast<HealthScreen*>(screen.data());
    ASSERT_TRUE(returnScreen || health);
    watchNoticeWindows();
    const QList<QLineEdit*> boxes = TypedBoxes(*screen, returnScreen, health);
    ASSERT_FALSE(boxes.isEmpty());

    // What the screen shows with its return loaded, put back before each case.
    QHash<QLineEdit*, QString> shown;
    for (QLineEdit* line : screen->findChildren<QLineEdit*>())
        shown.insert(line, line->text());
    QCheckBox* ssnKind = returnScreen ? returnScreen->chkSSN : nullptr;
    const bool ssnKindShown = ssnKind && ssnKind->isChecked();
    const auto putBack = [&] {
        if (ssnKind && ssnKind->isChecked() != ssnKindShown)
            ssnKind->setChecked(ssnKindShown);
        for (auto at = shown.cbegin(); at != shown.cend(); ++at) {
            if (at.key()->text() != at.value())
                at.key()->setText(at.value());
        }
    };
    const auto kindOf = [&](const QLineEdit& line) -> std::optional<BoxKind> {
        const Box* row = returnScreen ? returnScreen->form().Boxes->box(line.objectName()) : nullptr;
        if (row)
            return row->Kind;
        return std::nullopt;
    };

    EinPrefixTable prefixes(db);
    const QList<LeaveNoticeCase> toTry = returnScreen ? LeaveNoticesToTry(returnScreen->form(), prefixes)
                                                      : HealthLeaveNoticesToTry(formKey, prefixes);
    // The box and each notice it shows, for every case found and every case tried.
    std::set<std::pair<std::string, std::string>> found;
    std::map<std::pair<std::string, std::string>, std::string> foundHow;
    std::set<std::pair<std::string, std::string>> tried;
    for (const LeaveNoticeCase& each : toTry) {
        for (const QString& told : each.tells)
            tried.insert({each.box.toStdString(), told.toStdString()});
    }

    // One leave by Tab out of `left`, `setup` done first; what it told and whether the
    // focus went where Tab sends it.
    struct Leave {
        QStringList tells;
        bool wentOn = false;
    };
    const auto leaveByTab = [&](QLineEdit* left, QWidget* target, const std::function<void()>& setup) -> Leave {
        putBack();
        ShowPageOf(*left);
        // A notice window that went leaves no window active.
        activate(left);
        left->setFocus(Qt::TabFocusReason);
        settle();
        setup();
        prompter.shown.clear();
        windowsTold.clear();
        std::unique_ptr<ToldBeforeEntering> watch;
        if (target)
            watch = std::make_unique<ToldBeforeEntering>(*target, [&] { return prompter.shown.size(); });
        QTest::keyClick(left, Qt::Key_Tab);
        settle();
        Leave leave;
        leave.tells = told(watch && watch->toldAtEntering ? *watch->toldAtEntering : prompter.shown.size());
        // A notice window that went leaves no window active: the screen's window keeps
        // its focus box.
        leave.wentOn = target && target->window()->focusWidget() == target;
        return leave;
    };

    for (QLineEdit* left : boxes) {
        if (!screen)
            break;
        const QString name = left->objectName();
        SCOPED_TRACE(name.toStdString());
        // Where Tab goes from the box when its leave has nothing to tell.
        leaveByTab(left, nullptr, [] {});
        QPointer<QWidget> target = QApplication::focusWidget();
        if (!target || target == left)
            continue;
        const std::optional<BoxKind> kind = kindOf(*left);
        QList<QLineEdit*> sameKind;
        if (KindOfPairs(kind)) {
            for (QLineEdit* other : boxes) {
                if (other != left && kindOf(*other) == kind)
                    sameKind.append(other);
            }
        }
        for (const QString& probe : ProbesFor(kind)) {
            // Alone; beside the others of its kind holding each value; for a TIN of an
            // EIN's shape, the TIN kind an EIN.
            QList<std::pair<QString, std::function<void()>>> setups;
            setups.append({QStringLiteral("alone"), [] {}});
            // Beside the higher of them, one of the others holding more than any.
            const QString most = kind == BoxKind::Date ? QStringLiteral("12/31/2015") : QStringLiteral("999999");
            const QStringList besides = KindOfPairs(kind) ? ProbesFor(kind).mid(0, 2) : QStringList{};
            for (const QString& beside : besides) {
                setups.append({QStringLiteral("others of its kind ") + beside, [&sameKind, beside] {
                                   for (QLineEdit* other : sameKind)
                                       other->setText(beside);
                               }});
                if (beside != besides.constLast())
                    continue;
                for (QLineEdit* highest : sameKind) {
                    setups.append({QStringLiteral("others of its kind ") + beside + QStringLiteral(", ")
                                       + highest->objectName() + QStringLiteral(" ") + most,
                                   [&sameKind, beside, highest, most] {
                                       for (QLineEdit* other : sameKind)
                                           other->setText(other == highest ? most : beside);
                                   }});
                }
            }
            if (ssnKind && probe.size() == 10)
                setups.append({QStringLiteral("the TIN an EIN"), [ssnKind] { ssnKind->setChecked(false); }});
            for (const auto& [how, setup] : setups) {
                const Leave leave = leaveByTab(left, target, [&, &setup = setup] {
                    setup();
                    left->setText(probe);
                });
                if (!screen)
                    break;
                if (leave.tells.isEmpty() || !leave.wentOn)
                    continue;
                for (const QString& told : leave.tells) {
                    const std::pair<std::string, std::string> key{name.toStdString(), told.toStdString()};
                    if (found.insert(key).second)
                        foundHow[key] = "\"" + probe.toStdString() + "\", " + how.toStdString();
                }
            }
        }
    }
    putBack();
    EXPECT_FALSE(found.empty() && !tried.empty()) << "no leave was found to tell";
    for (const auto& key : tried) {
        EXPECT_TRUE(found.count(key)) << formKey.toStdString() << " " << key.first
                                      << ": a case tried tells what no value of the table finds: " << key.second;
    }
    for (const auto& key : found) {
        EXPECT_TRUE(tried.count(key)) << formKey.toStdString() << " " << key.first << " (" << foundHow[key]
                                      << ") tells, and lets the focus go on, what no case tries: " << key.second;
    }

    // Each case tried, set up as the desktop sets it up, tells what it says and lets the
    // focus go on.
    for (const LeaveNoticeCase& each : toTry) {
        if (!screen)
            break;
        SCOPED_TRACE(each.box.toStdString() + " holding \"" + each.holds.toStdString() + "\"");
        auto* left = screen->findChild<QLineEdit*>(each.box);
        ASSERT_NE(left, nullptr);
        leaveByTab(left, nullptr, [] {});
        QPointer<QWidget> target = QApplication::focusWidget();
        ASSERT_TRUE(target && target != left) << (target ? target->objectName().toStdString() : "none") << " visible " << left->isVisible() << " enabled " << left->isEnabled() << " focus " << left->hasFocus();
        const Leave leave = leaveByTab(left, target, [&] {
            for (const auto& [box, text] : each.beside) {
                auto* other = screen->findChild<QLineEdit*>(box);
                ASSERT_NE(other, nullptr) << box.toStdString();
                other->setText(text);
            }
            if (each.tinAnEin && ssnKind)
                ssnKind->setChecked(false);
            left->setText(each.holds);
        });
        EXPECT_EQ(leave.tells, each.tells);
        EXPECT_TRUE(leave.wentOn);
    }
    putBack();
}

INSTANTIATE_TEST_SUITE_P(Forms, LeaveNoticesOfEveryScreen, ::testing::ValuesIn(EntryForms()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
