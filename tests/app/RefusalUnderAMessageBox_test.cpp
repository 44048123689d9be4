// A box whose leave is refused comes back with what was refused selected when the refusal
// is a real message box on a desktop: the box's window loses the activation to the message
// box and gets it back from the window manager only once the message box has gone, so the
// box's own focus-out must not have taken the selection away by then, and the next key the
// user types replaces what was refused. The table is every refusal of every box of every
// window the program opens (every page of a tab widget shown in turn), the payer and
// recipient screens and the health-coverage screens' covered individuals among them: a box
// whose leave a message box refuses for any of a few texts typed (what is no amount, a
// date or a month that is none, a TIN too short, a code that is none), the text boxes of
// lists and spin boxes among them, refused for each of those texts it refuses. Each
// message box is answered as a user answers it, through the desktop's keyboard and
// pointer: with Return and with a click on its button, in turn, and every box refused is
// answered both ways. A test for each screen of the Tax Forms menu and one for the
// windows outside it, each run on a desktop of its own (app_tests.OnADesktop.*): the test
// program holds them only when it is started there.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "Boxes1095B.h"
#include "Boxes1095C.h"
#include "CoveredRows.h"
#include "Eventually.h"
#include "ProgramWindows.h"
#include "RealAnswers.h"
#include "SwitchedOn.h"
#include "TaxFormItems.h"
#include "X11Keys.h"

namespace {

// The texts a box is tried with, each in turn.
const QStringList& Probes()
{
    static const QStringList probes = {QStringLiteral("1.2.3"), QStringLiteral("13452000"), QStringLiteral("2345"),
                                       QStringLiteral("13"), QStringLiteral("ZZ")};
    return probes;
}

class RefusalUnderAMessageBox : public ProgramWindows {
protected:
    void SetUp() override
    {
        ProgramWindows::SetUp();
        if (HasFatalFailure())
            return;
        // The 1095-C's covered individuals are entered once its self-insured box is marked,
        // its line 15 amounts once line 14 offers coverage: for every month here. Every
        // covered individual's line of both forms holds a name, which its SSN and date
        // of birth wait for.
        exec(QStringLiteral("UPDATE [1095C] SET PART3_COVERAGE = 'X'"));
        for (const QString& name : Code14Boxes()) {
            if (const Box* box = Boxes1095C().box(name))
                exec(QStringLiteral("UPDATE [1095C] SET [") + box->Column + QStringLiteral("] = '1B'"));
        }
        const struct {
            const CoveredGridParams& grid;
            const BoxTable& first;
            const BoxTable& second;
        } grids[] = {{CoveredGrid1095C(), Boxes1095C(), Boxes1095C2()}, {CoveredGrid1095B(), Boxes1095B(), Boxes1095B2()}};
        for (const auto& [grid, first, second] : grids) {
            exec(QStringLiteral("INSERT INTO [") + second.table()
                 + QStringLiteral("] (COMPFEDID, PERSID, ID_CLIENT) VALUES (1, 1, '1')"));
            for (int line = grid.FirstLine; line < grid.FirstLine + kCoveredRows; ++line) {
                const QString column = CoveredColumn(grid.Prefix, line, 0);
                const BoxTable& holding = first.boxForColumn(column) ? first : second;
                exec(QStringLiteral("UPDATE [") + holding.table() + QStringLiteral("] SET [") + column
                     + QStringLiteral("] = 'CY'"));
            }
        }
        messageBoxes.emplace(prompter);
    }
    void TearDown() override
    {
        messageBoxes.reset();
        ProgramWindows::TearDown();
    }
    bool answeredByTheTest(const QWidget& modal) const override { return messageBoxes && messageBoxes->answers(modal); }

    // A box a user types into: a text box, or a list that takes typed text, whose own
    // text box holds what is typed.
    struct TypedBox {
        QPointer<QWidget> box;
        QPointer<QLineEdit> line;
        bool holdsTheFocus() const
        {
            QWidget* focus = QApplication::focusWidget();
            return focus && (focus == box || focus == line);
        }
    };
    // The boxes of the window a user types into, each once on its window: text boxes, the
    // text boxes of lists that take typed text and those of spin boxes.
    QList<TypedBox> typedBoxes(QWidget* shown)
    {
        if (m_seenOn != windowNumber())
            m_seen.clear();
        m_seenOn = windowNumber();
        QList<TypedBox> found;
        for (QLineEdit* line : shown->findChildren<QLineEdit*>()) {
            auto* list = qobject_cast<QComboBox*>(line->parentWidget());
            auto* spin = qobject_cast<QAbstractSpinBox*>(line->parentWidget());
            QWidget* box = list && list->lineEdit() == line ? static_cast<QWidget*>(list)
                           : spin                           ? static_cast<QWidget*>(spin)
                                                            : line;
            if (!line->isVisible() || !box->isEnabled() || line->isReadOnly() || box->focusPolicy() == Qt::NoFocus
                || (list && box == line) || m_seen.contains(box))
                continue;
            m_seen.insert(box);
            found.append({box, line});
        }
        return found;
    }
    static void closePopups()
    {
        for (int open = 0; open < 5 && QApplication::activePopupWidget(); ++open) {
            QApplication::activePopupWidget()->close();
            settle();
        }
    }
    // Enters the box with Tab and closes what its entering opens; whether it holds the
    // focus then.
    bool entered(const TypedBox& typed)
    {
        // A busy desktop can take the activation from the box's window a moment after a
        // message box went and hand it back later: while no window of the program is
        // active no box has the focus, and the box is entered again once its window is.
        for (int tries = 0; tries < 3 && typed.box; ++tries) {
            enterWithTab(typed.box);
            // What the entering queued (a step that sends the focus on) has run before
            // the box is judged, however busy the desktop.
            EXPECT_TRUE(queuedWorkDone());
            closePopups();
            if (typed.holdsTheFocus())
                return true;
            if (QApplication::activeWindow() && QApplication::focusWidget())
                break;   // the focus went on
            eventually([&] { return !typed.box || typed.box->isActiveWindow(); });
        }
        whyGone = "could not be entered again, " + focusNamed();
        return false;
    }
    // The box with the focus and its window, for a failure's message.
    static std::string focusNamed()
    {
        const QWidget* focus = QApplication::focusWidget();
        const QWidget* active = QApplication::activeWindow();
        return std::string("the focus on ") + (focus ? focus->objectName().toStdString() : "nothing") + " in "
            + (active ? active->metaObject()->className() : "no active window");
    }
    // Why a probe found the box gone.
    std::string whyGone;
    // What typing into the emptied box leaves there.
    static QString typed(const TypedBox& typed, const QString& keys)
    {
        typed.line->clear();
        for (const QChar key : keys)
            X11Keys::type(keysGoTo(typed.box), QString(key));
        settle();
        closePopups();
        return typed.line ? typed.line->text() : QString();
    }

    // Every box the walk hands over that a message box refuses, refused and answered; how
    // many boxes were refused on each window.
    std::map<std::string, int> refuseEveryBox(const std::function<void(const Visit&)>& walk);

    std::optional<RealMessageBoxes> messageBoxes;

private:
    int m_seenOn = 0;
    QSet<QWidget*> m_seen;
};

// Every text a box refuses, each refusal answered in turn with Return and with a click;
// a box refused only one way (it refuses one text) is refused once more with that text,
// answered the other way. Answers how many boxes were refused on each window the walk
// handed over.
std::map<std::string, int> RefusalUnderAMessageBox::refuseEveryBox(const std::function<void(const Visit&)>& walk)
{
    using Way = RealAnswers::Way;
    RealAnswers& answers = *messageBoxes->given();
    int refusals = 0;
    int boxesRefused = 0;
    int answeredBothWays = 0;
    std::map<std::string, int> byWindow;
    int pickedOn = 0;
    walk([&](QWidget* shown, const std::string& where) {
        messageBoxes->setMainWindow(window.get());
        // A return screen shows the return on file the navigator lists (the health
        // forms' with their coverage and covered individuals), picked as a user picks it.
        if (pickedOn != windowNumber() && shown != panel() && panel() && panel()->isVisible()
            && panel()->lstFinishedW2->isEnabled() && panel()->lstFinishedW2->count() > 0) {
            pickedOn = windowNumber();
            pick(panel()->lstFinishedW2, 0);
            ASSERT_TRUE(queuedWorkDone());
            activate(shown);
        }
        for (const TypedBox& each : typedBoxes(shown)) {
            if (!each.box || !each.line)
                continue;
            const QPointer<QWidget> top = each.box->window();
            SCOPED_TRACE(where + " " + each.box->objectName().toStdString());
            const SwitchedOn usable(each.box, top);
            // What the box held is put back once it has been tried, so that its leave
            // takes it and the focus goes on.
            const QString held = each.line->text();
            const auto putBack = qScopeGuard([line = each.line, held] {
                if (line)
                    line->setText(held);
            });
            if (!entered(each))
                continue;   // a box its window sends the focus on from
            // The key typed after the refusal: the first of a few the box takes.
            QString key;
            QString alone;
            for (const char* candidate : {"1", "A", "X"}) {
                alone = typed(each, QString::fromLatin1(candidate));
                if (!alone.isEmpty()) {
                    key = QString::fromLatin1(candidate);
                    break;
                }
            }
            if (key.isEmpty())
                continue;   // a box that takes none of them
            enum class Outcome { Taken, Refused, Notice, Gone };
            // The probe typed and the box left with Tab, a message box answered `way`
            // (or in turn); a refusal checked.
            const auto tryProbe = [&](const QString& probe, std::optional<Way> way) -> Outcome {
                if (!each.box || !each.line || !top) {
                    whyGone = "went";
                    return Outcome::Gone;
                }
                if (!entered(each))
                    return Outcome::Gone;
                const QString refused = typed(each, probe);
                if (refused.isEmpty())
                    return Outcome::Taken;
                if (way)
                    answers.answerNextBy(*way);
                const qsizetype before = answers.titles.size();
                X11Keys::tab(keysGoTo(each.box));
                EXPECT_TRUE(queuedWorkDone());
                if (answers.titles.size() == before) {
                    answers.forgetNext();
                    return Outcome::Taken;   // the focus went on
                }
                if (!each.box || !each.line || !top) {
                    ADD_FAILURE() << "the window went with its message box";
                    whyGone = "went with its message box";
                    return Outcome::Gone;
                }
                SCOPED_TRACE(probe.toStdString() + " answered with " + RealAnswers::named(answers.ways.last()) + ": "
                             + answers.texts.last().toStdString());
                // The window manager gives the activation back to the box's window.
                if (!eventually([&] { return !top || top->isActiveWindow(); }) || !queuedWorkDone()) {
                    ADD_FAILURE() << "the box's window was not activated again";
                    whyGone = "stayed in a window not activated again";
                    return Outcome::Gone;
                }
                closePopups();
                if (!each.holdsTheFocus())
                    return Outcome::Notice;   // the leave was taken and the focus went on
                ++refusals;
                // A box that took the amount and refuses it for a limit or another box
                // shows it in its stored form; a refusal that puts the formatted amount
                // back unselected, the caret after it, does so whatever answers it.
                const QString shown = each.line->text();
                if (shown != refused && QString(shown).remove(u',').startsWith(refused)) {
                    if (!each.line->hasSelectedText()) {
                        EXPECT_EQ(each.line->cursorPosition(), shown.size());
                        return Outcome::Refused;
                    }
                    EXPECT_EQ(each.line->selectedText().toStdString(), shown.toStdString());
                } else {
                    EXPECT_EQ(shown.toStdString(), refused.toStdString());
                    EXPECT_EQ(each.line->selectedText().toStdString(), refused.toStdString());
                }
                // The next key typed on the desktop's keyboard replaces what was refused.
                EXPECT_TRUE(Xdotool({QStringLiteral("type"), key}));
                EXPECT_TRUE(eventuallyEquals([&] { return each.line ? each.line->text() : QString(); }, alone));
                closePopups();
                return Outcome::Refused;
            };
            std::set<Way> waysOfBox;
            QString firstRefused;
            bool gone = false;
            for (const QString& probe : Probes()) {
                const Outcome outcome = tryProbe(probe, std::nullopt);
                if (outcome == Outcome::Gone || outcome == Outcome::Notice) {
                    gone = outcome == Outcome::Gone;
                    break;
                }
                if (outcome == Outcome::Refused) {
                    waysOfBox.insert(answers.ways.last());
                    if (firstRefused.isEmpty())
                        firstRefused = probe;
                }
            }
            if (firstRefused.isEmpty())
                continue;
            ++boxesRefused;
            ++byWindow[where.substr(0, where.find(" tab"))];
            const char* again = "";
            if (waysOfBox.size() == 1 && !gone) {
                const Way other = waysOfBox.count(Way::Return) ? Way::Click : Way::Return;
                const Outcome outcome = tryProbe(firstRefused, other);
                if (outcome == Outcome::Refused)
                    waysOfBox.insert(other);
                again = outcome == Outcome::Taken ? " (tried again, it was taken)"
                        : outcome == Outcome::Notice ? " (tried again, the focus went on)"
                                                     : " (tried again, the box went)";
            }
            EXPECT_EQ(waysOfBox.size(), 2u)
                << "refused only one way" << again << (gone ? " (on a later probe the box " + whyGone + ")" : "");
            if (waysOfBox.size() == 2)
                ++answeredBothWays;
        }
    });
    EXPECT_EQ(answeredBothWays, boxesRefused);
    EXPECT_GE(refusals, boxesRefused);
    return byWindow;
}

// The screen of one item of the Tax Forms menu, as its item opens it, and the navigator
// beside it.
class ARefusedBoxOfAScreenComesBackSelected : public RefusalUnderAMessageBox {
public:
    explicit ARefusedBoxOfAScreenComesBackSelected(QString control)
        : m_control(std::move(control))
    {
    }
    void TestBody() override
    {
        const TaxFormItem* item = TaxFormItemByControl(m_control);
        ASSERT_NE(item, nullptr);
        std::map<std::string, int> byWindow
            = refuseEveryBox([&](const Visit& visit) { forEachPageOfScreen(*item, visit); });
        // The health-coverage screens' covered individuals are refused too.
        if (item->FormKey == u"1095B" || item->FormKey == u"1095C") {
            EXPECT_GT(byWindow[item->FormKey.toStdString()], 0);
        }
    }

private:
    QString m_control;
};

// The windows outside the Tax Forms menu, the payer's and the recipient's screens among
// them.
class ARefusedBoxOfAnotherWindowComesBackSelected : public RefusalUnderAMessageBox {
public:
    void TestBody() override
    {
        std::map<std::string, int> byWindow = refuseEveryBox(
            [&](const Visit& visit) { forEachWindow(visit, nullptr, Walk::OutsideTheMenu); });
        for (const char* screen : {"payer screen", "new recipient screen"})
            EXPECT_GT(byWindow[screen], 0) << screen;
    }
};

// Real message boxes need a desktop: the tests are there only when the program is started
// on one (app_tests.OnADesktop.*), so an offscreen run lists no test it could only skip.
// One test for each screen of the Tax Forms menu, one for the windows outside it.
const bool kRegistered = RegisteredOnADesktop([] {
    const char* test = "ARefusedBoxComesBackSelectedAndTheNextKeyReplacesWhatWasRefused";
    for (const TaxFormItem& item : TaxFormItems()) {
        ::testing::RegisterTest("TaxForms/RefusalUnderAMessageBoxOnAScreen",
                                (std::string(test) + "/" + item.Control.toStdString()).c_str(), nullptr, nullptr,
                                __FILE__, __LINE__, [control = item.Control]() -> RefusalUnderAMessageBox* {
                                    return new ARefusedBoxOfAScreenComesBackSelected(control);
                                });
    }
    ::testing::RegisterTest("RefusalUnderAMessageBox", (std::string(test) + "OnEveryOtherWindow").c_str(), nullptr,
                            nullptr, __FILE__, __LINE__, []() -> RefusalUnderAMessageBox* {
                                return new ARefusedBoxOfAnotherWindowComesBackSelected;
                            });
});

} // namespace
