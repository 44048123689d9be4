// Every list a user chooses a line in, on every window the program opens (every page of a
// tab widget shown, every option button of the window chosen in turn), lists and grids
// alike, found from the windows' own widget trees: the line a key chooses (Down, Up, Home,
// End, Page Down, Page Up, Space, a letter typed) and the lines a click and a Ctrl+click choose
// are acted on as the same lines chosen by clicks from elsewhere are. What a choice does is
// read from the whole window (its labels, boxes, lists and buttons), so a list whose
// choice reached its window only on a click, or that acted on the line last clicked in
// place of the lines chosen, would leave it otherwise. A list entered by Tab and moved by
// Down is acted on the same way.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "EntryScreenWidget.h"
#include "FormTypes.h"
#include "ProgramWindows.h"
#include "SchemaRegistry.h"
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

class ChosenLine : public ProgramWindows {
protected:
    void SetUp() override
    {
        ProgramWindows::SetUp();
        if (HasFatalFailure())
            return;
        finishedReturnsOfEveryForm();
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

    // What the window shows, but for the list itself: every label, box, list and button
    // of it, with its text and whether it is enabled and shown; for another list the
    // lines chosen in it.
    static QStringList windowState(const QWidget* window, const QAbstractItemView* list)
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
            if (byWay.empty()) {
                // A list that takes no line (the navigator's beside a transmittal) takes
                // none from a click either.
                const QStringList state = windowState(window, list);
                clickLine(list, start == 0 ? 1 : 0);
                if (gone())
                    return;
                EXPECT_EQ(Named(chosen(list)), "{}") << way.name << " chose no line where a click chooses one";
                EXPECT_EQ(windowState(window, list), state) << way.name << " chose no line";
                ++ways[way.name];
                continue;
            }
            const QStringList state = windowState(window, list);
            chooseByClicks(list, byWay);
            if (gone())
                return;
            EXPECT_EQ(chosen(list), byWay) << "the clicks chose " << Named(chosen(list));
            EXPECT_EQ(windowState(window, list), state) << way.name << " chose " << Named(byWay);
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
        EXPECT_EQ(windowState(window, list), state) << "after Tab and Down";
        ++ways["Tab and Down"];
    }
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
    forEachWindow([&](QWidget* shown, const std::string& where) {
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
}

} // namespace
