// Every list a user chooses a line in, on every window the program opens (every page of a
// tab widget shown, every option button of the window chosen in turn), lists, grids and
// the opened lists of drop-down boxes alike, found from the windows' own widget trees: the
// line a key chooses (Down, Up, Home, End, Page Down, Page Up, Space, a letter typed,
// Shift+Down) and the lines a click, a Ctrl+click and a Shift+click choose are acted on as
// the same lines chosen by clicks from elsewhere are, and Return, Enter and a double-click
// on a line act on the line they are pressed on however it was reached. What a choice does
// is read from the whole window (its labels, boxes, lists and buttons), the windows and
// messages it brings up included, so a list whose choice reached its window only on a
// click, or that acted on the line last clicked in place of the lines chosen, would leave
// it otherwise. A list entered by Tab and moved by Down is acted on the same way. On a
// desktop (app_tests.OnADesktop.*) the messages a choice brings up are real message boxes,
// answered as a user answers them.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "EntryScreenWidget.h"
#include "FormTypes.h"
#include "ProgramWindows.h"
#include "RealAnswers.h"
#include "SchemaRegistry.h"
#include "WindowShowWatch.h"
#include "X11Keys.h"

namespace {

using Rows = std::set<int>;

std::string Named(const Rows& rows)
{
    std::string named;
    for (const int row : rows)
        named += (named.empty() ? "" : ",") + std::to_string(row);
    return "{" + named + "}";
}

// A window's state one part a line, so that a difference reads as one.
std::string Lines(const QStringList& state)
{
    return state.join(u'\n').toStdString();
}

class ChosenLine : public ProgramWindows {
protected:
    void SetUp() override
    {
        ProgramWindows::SetUp();
        if (HasFatalFailure())
            return;
        finishedReturnsOfEveryForm();
        messageBoxes.emplace(prompter);
    }
    void TearDown() override
    {
        messageBoxes.reset();
        ProgramWindows::TearDown();
    }
    // While a choice acts, the windows it opens are the test's to read and close; a real
    // message box on a desktop is answered as it shows.
    bool answeredByTheTest(const QWidget& modal) const override
    {
        return m_acting || (messageBoxes && messageBoxes->answers(modal));
    }

    // Two finished returns of every return form of payer 1, recipient 1's and recipient
    // 2's, so that the navigator beside every form lists two.
    void finishedReturnsOfEveryForm()
    {
        const SchemaRegistry& registry = SchemaRegistry::instance();
        for (const FormType& type : FormTypes::all()) {
            const SchemaTable* table = registry.table(type.Table);
            if (type.Summary || !table || type.TinColumn.isEmpty() || type.Finished == FinishedTest::None)
                continue;
            for (const int persId : {1, 2}) {
                const QString quoted = QLatin1Char('[') + type.Table + QLatin1Char(']');
                if (scalar(QStringLiteral("SELECT COUNT(*) FROM ") + quoted + QStringLiteral(" WHERE COMPFEDID = 1 AND "
                                                                                             "PERSID = ?"),
                           {persId})
                        .toInt()
                    > 0)
                    continue;
                QStringList columns{QStringLiteral("COMPFEDID"), QStringLiteral("PERSID"), QStringLiteral("ID_CLIENT"),
                                    type.TinColumn};
                QVariantList values{1, persId, QStringLiteral("1"),
                                    persId == 1 ? QStringLiteral("212-34-5678") : QStringLiteral("212-34-5679")};
                if (type.Finished == FinishedTest::FinishedFlag) {
                    columns << QStringLiteral("FINISHED");
                    values << -1;
                } else {
                    columns << QStringLiteral("YEAR");
                    values << QStringLiteral("X");
                }
                for (const char* blank : {"CORRECTED", "VOID"}) {
                    if (table->Def.Field(QString::fromLatin1(blank))) {
                        columns << QString::fromLatin1(blank);
                        values << QString();
                    }
                }
                if (!type.NameColumns.isEmpty()) {
                    columns << type.NameColumns.constFirst();
                    values << (persId == 1 ? QStringLiteral("Pat") : QStringLiteral("Kim"));
                }
                exec(QStringLiteral("INSERT INTO ") + quoted + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
                         + QStringLiteral(") VALUES (") + QStringList(columns.size(), QStringLiteral("?")).join(u',')
                         + QLatin1Char(')'),
                     values);
            }
            if (!type.PersonFlagColumn.isEmpty())
                exec(QStringLiteral("UPDATE PERSON SET [") + type.PersonFlagColumn
                     + QStringLiteral("] = -1 WHERE PersID IN (1, 2)"));
        }
    }

    // The lists and grids of the window a user chooses lines in, shown now.
    static QList<QAbstractItemView*> choosingLists(QWidget* window)
    {
        QList<QAbstractItemView*> lists;
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            if (!qobject_cast<QListView*>(view) && !qobject_cast<QTableView*>(view))
                continue;
            // A grid whose clicks choose columns (a file's preview) holds no lines to choose.
            if (!view->isVisible() || !view->isEnabled() || view->selectionMode() == QAbstractItemView::NoSelection
                || view->selectionBehavior() == QAbstractItemView::SelectColumns
                || qobject_cast<QComboBox*>(view->window()->parentWidget()))
                continue;
            lists << view;
        }
        return lists;
    }

    // The lists of the window a user chooses from outside the return screens, where the
    // window shows them: the choices a list waits for (a payer, a form) made with their
    // first entries, and, after an option button, the choices made before made again, as
    // the window empties its lists with the option.
    static void makeChoices(QWidget* window, bool again)
    {
        for (int pass = 0; pass < 3; ++pass) {
            bool chose = false;
            // Held before any choice: a choice may take a list away.
            const QList<QComboBox*> found = window->findChildren<QComboBox*>();
            const QList<QPointer<QComboBox>> lists(found.begin(), found.end());
            for (const QPointer<QComboBox>& list : lists) {
                if (!list || !list->isVisible() || !list->isEnabled() || list->count() == 0)
                    continue;
                bool onAReturn = false;
                for (QWidget* up = list->parentWidget(); up && !onAReturn; up = up->parentWidget())
                    onAReturn = qobject_cast<EntryScreenWidget*>(up) != nullptr;
                if (onAReturn)
                    continue;
                const bool waiting = list->currentIndex() < 0 || list->currentText().trimmed().isEmpty();
                if (!waiting && !(again && pass == 0))
                    continue;
                int entry = waiting ? -1 : list->currentIndex();
                for (int index = 0; index < list->count() && entry < 0; ++index) {
                    if (!list->itemText(index).trimmed().isEmpty())
                        entry = index;
                }
                if (entry < 0)
                    continue;
                list->setCurrentIndex(entry);
                Q_EMIT list->activated(entry);
                settle();
                chose = chose || waiting;
            }
            if (!chose)
                break;
        }
    }

    static int rowCount(const QAbstractItemView* view) { return view->model()->rowCount(view->rootIndex()); }
    // The column a user clicks a line at: the first one shown.
    static int shownColumn(const QAbstractItemView* view)
    {
        if (const auto* table = qobject_cast<const QTableView*>(view)) {
            for (int column = 0; column < table->model()->columnCount(table->rootIndex()); ++column) {
                if (!table->isColumnHidden(column) && table->columnWidth(column) > 0)
                    return column;
            }
        }
        return 0;
    }
    static QModelIndex lineAt(const QAbstractItemView* view, int row)
    {
        return view->model()->index(row, shownColumn(view), view->rootIndex());
    }
    static Rows chosen(const QAbstractItemView* view)
    {
        Rows rows;
        for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
            rows.insert(index.row());
        return rows;
    }
    static void clickLine(QAbstractItemView* view, int row, Qt::KeyboardModifiers modifiers = {})
    {
        const QModelIndex line = lineAt(view, row);
        view->scrollTo(line);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(line).center());
        settle();
    }
    static void key(QAbstractItemView* view, int which, const QString& text = QString())
    {
        X11Keys::press(view, which, Qt::NoModifier, text);
        settle();
    }
    // A click's way to add a line to those chosen, or to take it back: a plain click in a
    // list that chooses many lines each on its own, Ctrl+click elsewhere.
    static void toggleLine(QAbstractItemView* view, int row)
    {
        clickLine(view, row, view->selectionMode() == QAbstractItemView::MultiSelection ? Qt::NoModifier
                                                                                         : Qt::ControlModifier);
    }
    // The list's lines `rows` chosen by clicks, starting from lines other than those the
    // way under test started from.
    static void chooseByClicks(QAbstractItemView* view, const Rows& rows)
    {
        if (view->selectionMode() == QAbstractItemView::MultiSelection) {
            for (const int row : chosen(view))
                clickLine(view, row);
            for (auto row = rows.rbegin(); row != rows.rend(); ++row)
                clickLine(view, *row);
            return;
        }
        int elsewhere = -1;
        for (int row = rowCount(view) - 1; row >= 0 && elsewhere < 0; --row) {
            if (!rows.count(row))
                elsewhere = row;
        }
        if (elsewhere >= 0)
            clickLine(view, elsewhere);
        clickLine(view, *rows.rbegin());
        for (auto row = std::next(rows.rbegin()); row != rows.rend(); ++row)
            toggleLine(view, *row);
    }
    // Only the line `row` chosen, by clicks.
    static void startAt(QAbstractItemView* view, int row)
    {
        if (view->selectionMode() == QAbstractItemView::MultiSelection) {
            for (const int each : chosen(view)) {
                if (each != row)
                    clickLine(view, each);
            }
            if (!chosen(view).count(row))
                clickLine(view, row);
            return;
        }
        clickLine(view, row);
    }

    static bool insideADropDown(const QWidget* each, const QWidget* window)
    {
        for (const QWidget* up = each->parentWidget(); up && up != window; up = up->parentWidget()) {
            if (qobject_cast<const QComboBox*>(up))
                return true;
        }
        return false;
    }

    // What the window shows, but for the list itself: every label, box, list and button
    // of it, with its text and whether it is enabled and shown; for another list the
    // lines chosen in it.
    static QStringList windowState(const QWidget* window, const QAbstractItemView* list)
    {
        QStringList state;
        for (const QWidget* each : window->findChildren<QWidget*>()) {
            // The list's own lines, and the opened lists of drop-down boxes, windows of
            // their own, aside.
            if ((list && (each == list || list->isAncestorOf(each))) || each->window() != window)
                continue;
            // The e-file screen's hidden holder of the payer whose e-filed list opened last:
            // written as that list opens, read by nothing.
            if (each->objectName() == u"txtCompID" && each->window()->inherits("frmTaxEfile"))
                continue;
            // A drop-down box's own parts (its line, the holder of its list), which Qt makes
            // when it first needs them: the box's text stands for them.
            if (insideADropDown(each, window))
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
            else if (const auto* other = qobject_cast<const QAbstractItemView*>(each); other && other->model()
                     && !qobject_cast<const QHeaderView*>(other)) {
                for (const QModelIndex& line : other->selectionModel()->selectedIndexes())
                    text += line.data().toString() + u'|';
            } else
                continue;
            state.append(each->objectName() + u'=' + text + (each->isEnabled() ? QString() : QStringLiteral(" disabled"))
                         + (each->isVisibleTo(window) ? QString() : QStringLiteral(" hidden")));
        }
        return state;
    }

    static QStringList linesOf(const QAbstractItemView* view)
    {
        QStringList lines;
        for (int row = 0; row < rowCount(view); ++row)
            lines << lineAt(view, row).data().toString();
        return lines;
    }
    static QString described(const QWidget* shown)
    {
        return QString::fromLatin1(shown->metaObject()->className()) + QStringLiteral(" \"") + shown->windowTitle()
               + QStringLiteral("\": ") + windowState(shown, nullptr).join(QStringLiteral("; "));
    }

    // What `act` brings about: the window as it stands after it (but for the list), then
    // every window it brought up (each read and closed) and every message it showed.
    QStringList actedOn(QWidget* window, const QAbstractItemView* list, const std::function<void()>& act)
    {
        const QPointer<QWidget> held = window;
        const qsizetype messages = prompter.shown.size();
        const QWidgetList before = QApplication::topLevelWidgets();
        const QList<QMdiSubWindow*> framesBefore = this->window->MDIClient->subWindowList();
        QStringList brought;
        {
            m_acting = true;
            const WindowShowWatch modal(WindowShowWatch::Kind::Modal, [&](QWidget* shown) {
                if (messageBoxes->answers(*shown))
                    return;
                brought << QStringLiteral("modal ") + described(shown);
                if (auto* dialog = qobject_cast<QDialog*>(shown))
                    dialog->reject();
                else
                    shown->close();
            });
            act();
            settle();
            m_acting = false;
        }
        QStringList state = held ? windowState(held, list) : QStringList{QStringLiteral("the window went")};
        for (QMdiSubWindow* frame : this->window->MDIClient->subWindowList()) {
            if (framesBefore.contains(frame) || !frame->isVisible())
                continue;
            brought << QStringLiteral("screen ") + (frame->widget() ? described(frame->widget()) : frame->windowTitle());
            closeLettingEditsGo(frame);
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (before.contains(top) || !top->isVisible() || top->windowType() == Qt::Popup
                || top->windowType() == Qt::ToolTip)
                continue;
            brought << QStringLiteral("window ") + described(top);
            prompter.answers.enqueue(MsgResult::No);
            top->close();
            settle();
            prompter.answers.clear();
        }
        for (qsizetype each = messages; each < prompter.shown.size(); ++each)
            brought << QStringLiteral("message ") + prompter.shown.at(each).text;
        prompter.shown.clear();
        if (held) {
            EXPECT_TRUE(makeActive(*held));
            settle();
        }
        return state + brought;
    }

    // A way of choosing: where it starts, what the user does, and the line it must reach
    // among those it may.
    struct Way {
        const char* name;
        std::function<int(const QAbstractItemView*)> start;
        // Does it; false where the list gives it nothing to do (no line starts with a
        // letter to type).
        std::function<bool(QAbstractItemView*, int start)> act;
    };
    static const QList<Way>& Ways()
    {
        const auto first = [](const QAbstractItemView*) { return 0; };
        const auto last = [](const QAbstractItemView* view) { return rowCount(view) - 1; };
        const auto pressing = [](int which) {
            return [which](QAbstractItemView* view, int) {
                key(view, which);
                return true;
            };
        };
        static const QList<Way> ways = {
            {"Down", first, pressing(Qt::Key_Down)},
            {"Up", last, pressing(Qt::Key_Up)},
            {"Home", last, pressing(Qt::Key_Home)},
            {"End", first, pressing(Qt::Key_End)},
            {"Page Down", first, pressing(Qt::Key_PageDown)},
            {"Page Up", last, pressing(Qt::Key_PageUp)},
            {"a letter typed", first,
             [](QAbstractItemView* view, int start) {
                 // The first character of the line below, where it is one a search takes.
                 const QString text = lineAt(view, start + 1).data().toString();
                 const bool editing = (view->editTriggers() & QAbstractItemView::AnyKeyPressed)
                                      && (lineAt(view, start).flags() & Qt::ItemIsEditable);
                 if (text.isEmpty() || !text.at(0).isLetterOrNumber() || editing)
                     return false;
                 key(view, text.at(0).toUpper().unicode(), text.left(1));
                 return true;
             }},
            {"Space", first,
             [](QAbstractItemView* view, int) {
                 key(view, Qt::Key_Space, QStringLiteral(" "));
                 return true;
             }},
            {"Shift+Down", first,
             [](QAbstractItemView* view, int) {
                 X11Keys::press(view, Qt::Key_Down, Qt::ShiftModifier, QString());
                 settle();
                 return true;
             }},
            {"Shift+click", first,
             [](QAbstractItemView* view, int) {
                 clickLine(view, std::min(2, rowCount(view) - 1), Qt::ShiftModifier);
                 return true;
             }},
            {"a click", last,
             [](QAbstractItemView* view, int) {
                 clickLine(view, 0);
                 return true;
             }},
            {"Ctrl+click", first,
             [](QAbstractItemView* view, int) {
                 clickLine(view, 1, Qt::ControlModifier);
                 return true;
             }},
        };
        return ways;
    }

    // Each way of choosing in the list, then the list entered by Tab and moved by Down: the
    // window is left as clicks on the lines chosen leave it.
    void checkList(QWidget* window, QAbstractItemView* list, std::map<std::string, int>& ways)
    {
        const QPointer<QAbstractItemView> held = list;
        const QPointer<QWidget> shown = window;
        const auto gone = [&] { return !held || !shown || !held->isVisible(); };
        for (const Way& way : Ways()) {
            SCOPED_TRACE(way.name);
            const int start = way.start(list);
            startAt(list, start);
            if (gone())
                return;
            if (!way.act(list, start))
                continue;
            if (gone())
                return;
            const Rows byWay = chosen(list);
            if (byWay.empty() && list->selectionMode() == QAbstractItemView::MultiSelection) {
                // A list whose lines a key or a click toggles (Space took back the line it
                // started on): the same empty choice made by clicks leaves the window as
                // the way did.
                const QStringList state = windowState(window, list);
                startAt(list, start);
                chooseByClicks(list, byWay);
                if (gone())
                    return;
                EXPECT_EQ(Named(chosen(list)), "{}") << "the clicks chose " << Named(chosen(list));
                EXPECT_EQ(Lines(windowState(window, list)), Lines(state)) << way.name << " chose no line";
                ++ways[way.name];
                continue;
            }
            if (byWay.empty()) {
                // A list that takes no line (the navigator's beside a transmittal) takes
                // none from a click either.
                const QStringList state = windowState(window, list);
                clickLine(list, start == 0 ? 1 : 0);
                if (gone())
                    return;
                EXPECT_EQ(Named(chosen(list)), "{}") << way.name << " chose no line where a click chooses one";
                EXPECT_EQ(Lines(windowState(window, list)), Lines(state)) << way.name << " chose no line";
                ++ways[way.name];
                continue;
            }
            const QStringList state = windowState(window, list);
            chooseByClicks(list, byWay);
            if (gone())
                return;
            EXPECT_EQ(chosen(list), byWay) << "the clicks chose " << Named(chosen(list));
            EXPECT_EQ(Lines(windowState(window, list)), Lines(state)) << way.name << " chose " << Named(byWay);
            ++ways[way.name];
        }

        // Out of the list and back in by Tab, then Down.
        list->clearSelection();
        list->setCurrentIndex(QModelIndex());
        settle();
        if (QWidget* before = list->previousInFocusChain(); before && before != list)
            before->setFocus(Qt::BacktabFocusReason);
        list->setFocus(Qt::TabFocusReason);
        settle();
        key(list, Qt::Key_Down);
        if (gone())
            return;
        const Rows byKeys = chosen(list);
        if (list->selectionMode() != QAbstractItemView::MultiSelection && byKeys.size() > 1) {
            ADD_FAILURE() << "Tab and Down chose " << Named(byKeys);
            return;
        }
        if (byKeys.empty()) {
            // Down moves through a list that chooses many lines without choosing one; any
            // other list that takes no line takes none from a click either.
            if (list->selectionMode() != QAbstractItemView::MultiSelection) {
                clickLine(list, 0);
                EXPECT_EQ(Named(chosen(list)), "{}") << "Tab and Down chose no line where a click chooses one";
            }
            return;
        }
        const QStringList state = windowState(window, list);
        chooseByClicks(list, byKeys);
        if (gone())
            return;
        EXPECT_EQ(Lines(windowState(window, list)), Lines(state)) << "after Tab and Down";
        ++ways["Tab and Down"];
    }

    // Return, Enter and a double-click on a line act on it alike, whether the line was
    // reached by a key (Down from the first line; for the double-click, with another line
    // chosen) or chosen by clicks from elsewhere. False when the window went.
    bool checkActs(QWidget* window, QAbstractItemView* list, std::map<std::string, int>& ways)
    {
        const QPointer<QAbstractItemView> held = list;
        const QPointer<QWidget> shown = window;
        const auto gone = [&] { return !held || !shown || !held->isVisible(); };
        const struct {
            const char* name;
            std::function<void(QAbstractItemView*, int row)> act;
        } acts[] = {
            {"Return on a line", [](QAbstractItemView* view, int) { key(view, Qt::Key_Return, QStringLiteral("\r")); }},
            {"Enter on a line",
             [](QAbstractItemView* view, int) {
                 X11Keys::press(view, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
                 settle();
             }},
            {"a double-click",
             [](QAbstractItemView* view, int row) {
                 const QModelIndex line = lineAt(view, row);
                 view->scrollTo(line);
                 // As the window system delivers it: a click, then the second press as a
                 // double-click, and its release.
                 const QPoint at = view->visualRect(line).center();
                 QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                 QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
                 QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
                 settle();
             }},
        };
        for (const auto& [name, act] : acts) {
            SCOPED_TRACE(name);
            if (rowCount(list) < 2)
                return true;
            const bool clicked = std::string(name) == "a double-click";
            const QStringList lines = linesOf(list);
            Rows reached{1};
            if (clicked) {
                startAt(list, rowCount(list) - 1);
            } else {
                startAt(list, 0);
                if (gone())
                    return false;
                key(list, Qt::Key_Down);
                reached = chosen(list);
            }
            if (gone())
                return false;
            const int row = clicked ? 1 : list->currentIndex().row();
            if (reached != Rows{row})
                continue;   // Down moves through a list that chooses many lines without choosing one
            const QStringList byKey = actedOn(window, list, [&] { act(list, row); });
            if (gone())
                return false;
            if (linesOf(list) != lines)
                continue;   // the act went into what the line holds (a folder): nothing the same to start from
            chooseByClicks(list, reached);
            if (gone())
                return false;
            const QStringList byClicks = actedOn(window, list, [&] { act(list, row); });
            if (gone())
                return false;
            EXPECT_EQ(Lines(byKey), Lines(byClicks)) << name << " on line " << row;
            ++ways[name];
        }
        return true;
    }

    // A drop-down list's opened list, opened as a user opens it from the keyboard; null
    // where it did not open.
    static QAbstractItemView* openedList(QComboBox* combo)
    {
        if (!combo->hasFocus()) {
            combo->setFocus(Qt::TabFocusReason);
            settle();
        }
        X11Keys::press(combo, Qt::Key_Down, Qt::AltModifier, QString());
        settle();
        return combo->view()->isVisible() ? combo->view() : nullptr;
    }
    static QModelIndex entryAt(const QComboBox* combo, int row)
    {
        return combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
    }
    // The entry chosen by a click in the opened list.
    static bool clickEntry(QComboBox* combo, int row)
    {
        QAbstractItemView* view = openedList(combo);
        if (!view)
            return false;
        const QModelIndex line = entryAt(combo, row);
        view->scrollTo(line);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(line).center());
        settle();
        return !view->isVisible();
    }

    struct ComboWay {
        const char* name;
        bool fromLast;
        // Does it on the opened list (or, where `closed`, on the list itself); false where
        // the list gives it nothing to do.
        std::function<bool(QComboBox*, QAbstractItemView*)> act;
        bool closed = false;
    };
    static const QList<ComboWay>& ComboWays()
    {
        const auto pressing = [](int which) {
            return [which](QComboBox*, QAbstractItemView* view) {
                X11Keys::press(view, which, Qt::NoModifier, QString());
                settle();
                return true;
            };
        };
        static const QList<ComboWay> ways = {
            {"Down in the opened list", false, pressing(Qt::Key_Down)},
            {"Up in the opened list", true, pressing(Qt::Key_Up)},
            {"Home in the opened list", true, pressing(Qt::Key_Home)},
            {"End in the opened list", false, pressing(Qt::Key_End)},
            {"Page Down in the opened list", false, pressing(Qt::Key_PageDown)},
            {"Page Up in the opened list", true, pressing(Qt::Key_PageUp)},
            {"a letter typed in the opened list", false,
             [](QComboBox* combo, QAbstractItemView* view) {
                 const QString text = entryAt(combo, 1).data().toString().trimmed();
                 if (text.isEmpty() || !text.at(0).isLetterOrNumber())
                     return false;
                 X11Keys::type(view, text.left(1));
                 settle();
                 return true;
             }},
            {"Down on the list", false,
             [](QComboBox* combo, QAbstractItemView*) {
                 X11Keys::press(combo, Qt::Key_Down, Qt::NoModifier, QString());
                 settle();
                 return true;
             },
             true},
            {"Up on the list", true,
             [](QComboBox* combo, QAbstractItemView*) {
                 X11Keys::press(combo, Qt::Key_Up, Qt::NoModifier, QString());
                 settle();
                 return true;
             },
             true},
        };
        return ways;
    }

    // Each way of choosing an entry of a drop-down list, the opened list's moves taken
    // with Return (Down's also with Enter), and the closed list's arrow keys: the window is
    // left as a click in the opened list on the same entry, from the same entry, leaves it.
    // Escape in the opened list chooses nothing. The entry it held is chosen again last.
    void checkCombo(QWidget* window, QComboBox* combo, std::map<std::string, int>& ways)
    {
        const QPointer<QComboBox> held = combo;
        const QPointer<QWidget> shown = window;
        const auto gone = [&] { return !held || !shown || !held->isVisible() || !held->isEnabled(); };
        const int was = combo->currentIndex();
        const int last = combo->count() - 1;
        const auto choose = [&](int row) {
            bool taken = false;
            actedOn(window, nullptr, [&] { taken = clickEntry(combo, row); });
            return taken && !gone();
        };
        // From the entry `start`, chosen by a click, the entry `row` chosen by a click in
        // the opened list: what the window then is.
        const auto byClicks = [&](int start, int row) -> std::optional<QStringList> {
            if (!choose(start))
                return std::nullopt;
            bool taken = false;
            QStringList state = actedOn(window, nullptr, [&] { taken = clickEntry(combo, row); });
            if (!taken || gone())
                return std::nullopt;
            return state;
        };
        const auto check = [&](const std::string& name, bool fromLast, auto&& act, bool closed, int commit,
                               Qt::KeyboardModifiers modifiers) {
            SCOPED_TRACE(name);
            // Done twice: what a choice does may hang on the entry chosen before the one it
            // starts from (a form chosen again keeps its payer), so the way is measured
            // with its own entry chosen before, as the click it is compared with is.
            QSignalSpy activated(combo, &QComboBox::activated);
            int row = -1;
            QStringList state;
            for (int pass = 0; pass < 2; ++pass) {
                if (!choose(fromLast ? last : 0))
                    return false;
                QAbstractItemView* view = closed ? combo->view() : openedList(combo);
                if (!view) {
                    ADD_FAILURE() << "Alt+Down opened no list";
                    return false;
                }
                // The entry the user chose: the one the list says was activated, whatever the
                // window then makes of it (a code it refuses and empties).
                activated.clear();
                if (closed) {
                    bool acted = true;
                    state = actedOn(window, nullptr, [&] { acted = act(combo, view); });
                    if (!acted || gone())
                        return !gone();
                } else {
                    if (!act(combo, view)) {
                        X11Keys::escape(view);
                        settle();
                        return !gone();
                    }
                    const int shownChosen = view->currentIndex().row();
                    state = actedOn(window, nullptr, [&] {
                        X11Keys::press(view, commit, modifiers, QStringLiteral("\r"));
                        settle();
                    });
                    if (gone())
                        return false;
                    EXPECT_FALSE(view->isVisible()) << "the opened list stayed open";
                    EXPECT_EQ(activated.size(), 1);
                    if (!activated.isEmpty()) {
                        EXPECT_EQ(activated.constFirst().constFirst().toInt(), shownChosen)
                            << "the entry shown chosen in the opened list was " << shownChosen;
                    }
                }
                if (activated.isEmpty())
                    return true;   // the first or the last entry already: nothing chosen
                row = activated.constLast().constFirst().toInt();
            }
            const std::optional<QStringList> clicked = byClicks(fromLast ? last : 0, row);
            if (!clicked)
                return !gone();
            EXPECT_EQ(Lines(state), Lines(*clicked)) << name << " chose entry " << row;
            ++ways["drop-down: " + name];
            return true;
        };
        for (const ComboWay& way : ComboWays()) {
            if (!check(way.name, way.fromLast, way.act, way.closed, Qt::Key_Return, Qt::NoModifier))
                return;
        }
        if (!check("Down in the opened list and Enter", false, ComboWays().constFirst().act, false, Qt::Key_Enter,
                   Qt::KeypadModifier))
            return;
        {
            SCOPED_TRACE("Escape in the opened list");
            if (!choose(0))
                return;
            const QStringList before = actedOn(window, nullptr, [] {});
            QStringList after = actedOn(window, nullptr, [&] {
                if (QAbstractItemView* view = openedList(combo)) {
                    X11Keys::press(view, Qt::Key_Down, Qt::NoModifier, QString());
                    settle();
                    X11Keys::escape(view);
                    settle();
                }
            });
            if (gone())
                return;
            EXPECT_EQ(combo->currentIndex(), 0);
            EXPECT_FALSE(combo->view()->isVisible());
            EXPECT_EQ(Lines(after), Lines(before));
            ++ways["drop-down: Escape"];
        }
        if (was >= 0 && combo->currentIndex() != was)
            choose(was);
    }

    std::optional<RealMessageBoxes> messageBoxes;
    bool m_acting = false;
};

TEST_F(ChosenLine, ALineChosenByAKeyOrAClickIsActedOnAsTheSameLineClickedFromElsewhere)
{
    // The lists met, by name, and how often each way was checked. A list a window keeps
    // empty (the navigator's beside a transmittal) must have lines on another window.
    QSet<QString> met;
    QSet<QString> metEmpty;
    QSet<QString> metFilled;
    std::map<std::string, int> ways;
    std::map<QString, int> checkedOn;   // the window number each list was last checked on
    QSet<QString> metCombos;
    forEachWindow([&](QWidget* shown, const std::string& where) {
        if (messageBoxes)
            messageBoxes->setMainWindow(window.get());
        // The window as it stands, then with each of its option buttons chosen in turn.
        QList<QPointer<QRadioButton>> options{nullptr};
        for (QRadioButton* option : shown->findChildren<QRadioButton*>()) {
            if (option->isVisible() && option->isEnabled())
                options << option;
        }
        const QPointer<QWidget> window = shown;
        for (const QPointer<QRadioButton>& option : options) {
            if (!window)
                return;
            if (option) {
                if (!option->isVisible() || !option->isEnabled() || option->isChecked())
                    continue;
                option->click();
                settle();
            }
            if (!window)
                return;
            makeChoices(window, option != nullptr);
            prompter.shown.clear();
            if (!window)
                return;
            const QList<QAbstractItemView*> found = choosingLists(window);
            QList<QPointer<QAbstractItemView>> actedOnLists;
            for (const QPointer<QAbstractItemView>& list : QList<QPointer<QAbstractItemView>>(found.begin(), found.end())) {
                if (!list || !list->isVisible())
                    continue;
                const QString name = QString::fromStdString(where.substr(0, where.find(' '))) + u' ' + list->objectName();
                if (checkedOn.count(name) && checkedOn[name] == windowNumber())
                    continue;   // the list once on each window
                checkedOn[name] = windowNumber();
                SCOPED_TRACE(where + " " + list->objectName().toStdString()
                             + (option ? " with " + option->objectName().toStdString() : std::string()));
                if (rowCount(list) == 0) {
                    metEmpty.insert(list->objectName());
                    continue;
                }
                metFilled.insert(list->objectName());
                if (rowCount(list) < 2) {
                    ADD_FAILURE() << "a list with one line to choose in";
                    continue;
                }
                met.insert(name);
                checkList(window, list, ways);
                prompter.shown.clear();
                actedOnLists << list;
            }
            // What Return, Enter and a double-click do, once every list of the window has
            // been chosen in: they may take the window elsewhere (a folder opened).
            for (const QPointer<QAbstractItemView>& list : actedOnLists) {
                if (!window || !list || !list->isVisible())
                    continue;
                SCOPED_TRACE(where + " " + list->objectName().toStdString()
                             + (option ? " with " + option->objectName().toStdString() : std::string()));
                if (!checkActs(window, list, ways))
                    break;
                prompter.shown.clear();
            }
            // The drop-down lists of the window, the return screens' own among them.
            const QList<QComboBox*> combos = window ? window->findChildren<QComboBox*>() : QList<QComboBox*>();
            for (const QPointer<QComboBox>& combo : QList<QPointer<QComboBox>>(combos.begin(), combos.end())) {
                if (!window || !combo || !combo->isVisible() || !combo->isEnabled() || combo->count() < 2)
                    continue;
                // The open dialog's drives are the machine's mounted volumes, which other
                // programs change while the walk runs (the tests beside it mount a disk of
                // their own and let it go): the same choice lists other entries a moment later.
                if (combo->objectName() == u"drvDrive")
                    continue;
                const QString name = QString::fromStdString(where.substr(0, where.find(' '))) + u' ' + combo->objectName();
                if (checkedOn.count(name) && checkedOn[name] == windowNumber())
                    continue;
                checkedOn[name] = windowNumber();
                SCOPED_TRACE(where + " " + combo->objectName().toStdString()
                             + (option ? " with " + option->objectName().toStdString() : std::string()));
                metCombos.insert(name);
                if (messageBoxes)
                    messageBoxes->setMainWindow(this->window.get());
                checkCombo(window, combo, ways);
                prompter.shown.clear();
            }
        }
    });
    // The lists of the overview, the navigator, the open dialog, the print and e-file
    // screens, the import screens and the grids among them.
    EXPECT_GT(met.size(), 15) << QStringList(met.begin(), met.end()).join(u' ').toStdString();
    const QSet<QString> neverFilled = metEmpty - metFilled;
    EXPECT_TRUE(neverFilled.isEmpty()) << "lists met only empty: "
                                       << QStringList(neverFilled.begin(), neverFilled.end()).join(u' ').toStdString();
    for (const Way& way : Ways())
        EXPECT_GT(ways[way.name], 5) << way.name;
    EXPECT_GT(ways["Tab and Down"], 10);
    for (const char* act : {"Return on a line", "Enter on a line", "a double-click"})
        EXPECT_GT(ways[act], 5) << act;
    // The drop-down lists of the print, e-file and import screens, the payer and
    // recipient screens and the return screens.
    EXPECT_GT(metCombos.size(), 100) << QStringList(metCombos.begin(), metCombos.end()).join(u' ').toStdString();
    for (const ComboWay& way : ComboWays())
        EXPECT_GT(ways[std::string("drop-down: ") + way.name], 10) << way.name;
    for (const char* way : {"drop-down: Down in the opened list and Enter", "drop-down: Escape"})
        EXPECT_GT(ways[way], 10) << way;
    // On a desktop the choices met real message boxes (a code a return refuses).
    if (messageBoxes && messageBoxes->given()) {
        EXPECT_GT(messageBoxes->given()->titles.size(), 10);
    }
}

} // namespace
