/*
 * Drives a real frmTaxPrint with mouse and key events, one scripted sequence at a time, on each of
 * several forms and list fillings. run plays a step and works out which list should now be in use,
 * by comparing the selections before and after it. expectCountIsWhatTheCommandTakes then holds
 * that list's selection against the count label and the screen's request. The list in use and
 * searchStart carry over from step to step, so the steps of a sequence depend on their order. A
 * sequence that ends with lines chosen in the top list is also printed to a PDF and its marks are
 * read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "FakePrintHost.h"
#include "ListRows.h"
#include "PayerDataFile.h"
#include "PdfReportOutput.h"
#include "PrintRequest.h"
#include "frmTaxPrint.h"

// What the print screen's recipient lists count is what Print and Preview take: after
// every step of a user's sequence (clicks, keys, searches, Select All, the window
// options, a sort) the count shown is the number of lines shown selected in the list in
// use, and the command's returns are exactly those lines.

namespace {

// The names of the returns not yet printed and of the printed ones, in TIN order. Each
// holds an "a"; "n" is in some of each list but not all.
const QStringList kToPrint = {"Anderson", "Baker", "Carlson", "Dalton"};
// The position in the two lists fixes the PERSID: SetUp numbers them on end, so the names to print
// get 1 to 4 and these get 5 to 7.
const QStringList kPrinted = {"Evanson", "Farmer", "Garner"};

// BottomEmpty leaves the printed returns out, so lstPrinted has no line and Select All has only
// the top list to work in.
enum class Shape { BothFilled, BottomEmpty };

// The form string is also the host's caption, the name of the return table and the name of a
// PERSON column, so a new case needs a form for which all of these exist.
struct ScreenCase {
    const char* form;    // the form key the navigator hands over
    bool bottom;         // the sequence works in the bottom list (else the top one)
    Shape shape;
};

// gtest wants unique suffixes of letters, digits and underscores. 1099MISC, top, BottomEmpty
// becomes "1099MISCTopWithTheBottomEmpty".
std::string caseName(const testing::TestParamInfo<ScreenCase>& info)
{
    return std::string(info.param.form) + (info.param.bottom ? "Bottom" : "Top")
           + (info.param.shape == Shape::BottomEmpty ? "WithTheBottomEmpty" : "");
}

// One thing a user does. Rows and windows are those of the list the sequence works in
// ("mine") or of the other one.
struct Step {
    // A step that takes neither row nor text can be written as {S::Down}, since both have
    // defaults.
    enum Kind {
        Click, CtrlClick, ShiftClick, ClickOther, Down, Up, Space,
        SearchMine, SearchOther, ClearSearch, Press, MyWindow, OtherWindow, Sort
    } kind;
    int row = 0;            // clicks: the row; Press: the batch size (-1: leave it)
    // These words name a kind of match, not the text typed; searchText turns them into real text
    // from what the list holds at that moment.
    QString text = {};      // searches: "one", "several", "none", "every", "passes"
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

const std::vector<Sequence>& sequences()
{
    using S = Step;
    // One script serves lists of different length. Clicks on a row the list lacks are skipped, so
    // the ShiftClick on row 3 acts in the four-line top list and does nothing in the three-line
    // bottom one.
    static const std::vector<Sequence> all = {
        {"clicks with and without Ctrl and Shift",
         {{S::Click, 0}, {S::Click, 2}, {S::CtrlClick, 1}, {S::ShiftClick, 3}, {S::Click, 2}, {S::ClickOther, 0},
          {S::Click, 1}}},
        {"arrows and Space", {{S::Click, 1}, {S::Down}, {S::Down}, {S::Space}, {S::Up}, {S::Space}, {S::Space}}},
        {"a search of the other window matching nothing",
         {{S::Click, 0}, {S::Click, 1}, {S::SearchOther, 0, "none"}, {S::Press, 2}}},
        {"lines picked, the other window searched past texts that matched to one that matches nothing, Select All",
         {{S::Click, 0}, {S::Click, 2}, {S::SearchOther, 0, "passes"}, {S::Press, 0}}},
        {"a search of the other window, then cleared",
         {{S::Click, 0}, {S::SearchOther, 0, "one"}, {S::ClearSearch}, {S::MyWindow}, {S::ClearSearch}}},
        {"searches of my window",
         {{S::SearchMine, 0, "several"}, {S::SearchMine, 0, "every"}, {S::SearchMine, 0, "one"},
          {S::SearchMine, 0, "none"}, {S::SearchMine, 0, "several"}, {S::ClearSearch}}},
        {"Select All, then a search of the other window matching nothing, then the button again",
         {{S::Click, 0}, {S::Press, 0}, {S::SearchOther, 0, "none"}, {S::Press, -1}, {S::Press, -1}}},
        {"lines picked, the other window searched for nothing, a batch of 2",
         {{S::Click, 2}, {S::Click, 3}, {S::OtherWindow}, {S::SearchOther, 0, "none"}, {S::Press, 2}}},
        {"a cleared search and Select All on a fresh screen", {{S::ClearSearch}, {S::Press, 0}}},
        {"batches of 2, none and more than the list",
         {{S::Click, 1}, {S::Press, 2}, {S::Press, -1}, {S::Press, 99}, {S::Press, -1}, {S::Press, 0}}},
        {"a sort refills the lists", {{S::Click, 1}, {S::Click, 2}, {S::Sort}, {S::Click, 0}, {S::Press, 2}}},
        {"the other list, then mine, then Deselect All",
         {{S::ClickOther, 0}, {S::Click, 1}, {S::Press, 0}, {S::Press, -1}, {S::ClickOther, 1}}},
    };
    return all;
}

// WithParamInterface adds only the parameter, because PayerDataFile already brings the gtest
// fixture base and a second one would clash.
class RecipientListSelection : public PayerDataFile, public testing::WithParamInterface<ScreenCase> {
protected:
    // Fills one payer and its returns before any screen exists; the test body builds a new screen
    // on this data for each sequence.
    void SetUp() override
    {
        PayerDataFile::SetUp();
        const QString form = QLatin1String(GetParam().form);
        host.caption = form;
        addPayer(7, QStringLiteral("Zeta"), QStringLiteral("98-7654321"));
        QStringList names = kToPrint;
        if (GetParam().shape == Shape::BothFilled)
            names += kPrinted;
        for (qint64 persId = 1; persId <= names.size(); ++persId) {
            const QString name = names[persId - 1];
            // With both lists filled, PERSID 1 to 4 get 0 and 5 to 7 get -1, which sorts the
            // returns into the top and the bottom list.
            const int printed = persId > kToPrint.size() ? -1 : 0;
            // The SSN ends in the PERSID, 123-45-6781 for the first, so TIN order and PERSID order
            // are the same.
            insertRow(QStringLiteral("PERSON"),
                      {{"COMPANYID", 7}, {"PERSID", persId}, {"SSN", QStringLiteral("123-45-678%1").arg(persId)},
                       {"LNAME", name}, {"NameList", name}, {form, -1}});
            QVariantMap row{{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"PRINTED", printed}};
            // The W2 table is given a YEAR and none of the recipient columns; the other forms
            // carry the recipient's TIN and name in the return row itself.
            if (form == QLatin1String("W2")) {
                row.insert(QStringLiteral("YEAR"), QStringLiteral("X"));
            } else {
                row.insert(QStringLiteral("FINISHED"), -1);
                row.insert(QStringLiteral("CORRECTED"), QString());
                row.insert(QStringLiteral("R_SSN"), QStringLiteral("123-45-678%1").arg(persId));
                row.insert(QStringLiteral("R_LNAME"), name);
            }
            if (form == QLatin1String("1099MISC")) {
                row.insert(QStringLiteral("EFILE"), QStringLiteral("N"));
                row.insert(QStringLiteral("VOID"), QString());
            }
            insertRow(form, row);
        }
    }

    // mine and other read the lists from screen, so they may be called only while a screen is
    // open.
    QListWidget* mine() const { return GetParam().bottom ? screen->lstPrinted : screen->lstPayees; }
    QListWidget* other() const { return GetParam().bottom ? screen->lstPayees : screen->lstPrinted; }

    static void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QListWidgetItem* item = list->item(row);
        // visualItemRect answers in viewport coordinates, and the centre of a row scrolled out of
        // sight lies outside the viewport, where the click would miss it.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
    }

    // The text a search step types into the search box for `list`.
    static QString searchText(const QListWidget* list, const QString& what)
    {
        // Takes the first four characters of the second line; a list with fewer than two lines has
        // no such line and gets a fixed text.
        if (what == QLatin1String("one"))
            return list->count() > 1 ? list->item(1)->text().trimmed().left(4) : QStringLiteral("Anders");
        // "n" is in Anderson, Carlson and Dalton but not in Baker, and in Evanson and Garner but
        // not in Farmer.
        if (what == QLatin1String("several"))
            return QStringLiteral("n");
        if (what == QLatin1String("every"))
            return QStringLiteral("a");
        // Typed key by key, its first keys match the first line's name, its last none.
        if (what == QLatin1String("passes"))
            return (list->count() > 0 ? list->item(0)->text().simplified().section(QLatin1Char(' '), -1).left(3)
                                      : QStringLiteral("zz"))
                   + QStringLiteral("qx");
        // "none" ends here: no name holds "zzz".
        return QStringLiteral("zzz");
    }

    // The window is chosen before typing so that the text searches that list. Selecting the old
    // text makes the first key replace it; an empty text would send no key at all, so Backspace
    // deletes the selection instead.
    void search(QRadioButton* window, const QString& text)
    {
        QTest::mouseClick(window, Qt::LeftButton);
        screen->txtSearch->selectAll();
        if (text.isEmpty())
            QTest::keyClick(screen->txtSearch, Qt::Key_Backspace);
        else
            QTest::keyClicks(screen->txtSearch, text);
    }

    QRadioButton* windowOf(const QListWidget* list) const
    {
        return list == screen->lstPayees ? screen->optTop : screen->optBottom;
    }

    // The number the count line shows; none while the analysis line stands in its place.
    qint64 shownCount() const
    {
        if (screen->lblCount->isHidden())
            return 0;
        // The label's first word is taken as the number; a text that starts with anything else
        // reads as 0.
        return screen->lblCount->text().section(QLatin1Char(' '), 0, 0).toLongLong();
    }

    // A null list, meaning no list is in use yet, yields no ids. Each line carries its PERSID in
    // Qt::UserRole.
    QList<qint64> selectedPersIds(const QListWidget* list) const
    {
        QList<qint64> ids;
        for (int row : list ? SelectedRows(*list) : std::vector<int>())
            ids << list->item(row)->data(Qt::UserRole).toLongLong();
        return ids;
    }

    // Runs `step`; keeps `inUse`, the list the user worked in last, as a user sees it: the
    // list whose selection the step changed, or the list Select All worked in. A search,
    // typed key by key, leaves what its whole text leaves from where the lists stood before
    // its first key: its list is in use where it chose lines there, or took back lines the
    // list held then; otherwise the list in use stays the one it was.
    void run(const Step& step, QListWidget*& inUse)
    {
        // Both selections are read before anything is sent to the screen, because the comparison
        // at the end is how most steps find the list in use.
        const std::vector<int> mineBefore = SelectedRows(*mine());
        const std::vector<int> otherBefore = SelectedRows(*other());
        const bool searching = step.kind == Step::SearchMine || step.kind == Step::SearchOther
                               || step.kind == Step::ClearSearch;
        const bool windowOption = step.kind == Step::MyWindow || step.kind == Step::OtherWindow;
        // Consecutive searches share the state from before the first of them. A click on a window
        // option neither starts nor ends such a run, so in search, clear, MyWindow, clear all
        // three searches look back to the same start; any other step drops it.
        if (searching && !searchStart)
            searchStart = SearchStart{inUse, !mineBefore.empty(), !otherBefore.empty()};
        else if (!searching && !windowOption)
            searchStart.reset();
        if (searching) {
            // Clearing works on the window whose option is checked at that time, as a user would
            // empty the box without switching windows.
            QListWidget* searched = step.kind == Step::SearchMine    ? mine()
                                    : step.kind == Step::SearchOther ? other()
                                    : screen->optTop->isChecked()    ? screen->lstPayees
                                                                     : screen->lstPrinted;
            if (step.kind == Step::ClearSearch)
                search(windowOf(searched), QString());
            else
                search(windowOf(searched), searchText(searched, step.text));
            const bool held = searched == mine() ? searchStart->mineHeld : searchStart->otherHeld;
            // If a line was clicked in mine and a search of the other list matches nothing, the
            // other list holds no line and held none before, so mine is in use again. Had the
            // other list held lines, losing them would make it the list in use.
            inUse = !SelectedRows(*searched).empty() || held ? searched : searchStart->inUse;
            return;
        }
        switch (step.kind) {
        case Step::Click:
        case Step::CtrlClick:
        case Step::ShiftClick:
            if (step.row < mine()->count())
                clickRow(mine(), step.row,
                         step.kind == Step::CtrlClick    ? Qt::ControlModifier
                         : step.kind == Step::ShiftClick ? Qt::ShiftModifier
                                                         : Qt::NoModifier);
            break;
        case Step::ClickOther:
            if (step.row < other()->count())
                clickRow(other(), step.row);
            break;
        case Step::Down:
        case Step::Up:
            QTest::keyClick(mine(), step.kind == Step::Down ? Qt::Key_Down : Qt::Key_Up);
            break;
        case Step::Space: {
            // currentRow is -1 while the list has no current line; the key is still sent, but
            // there is then no line to check.
            const int current = mine()->currentRow();
            const bool was = current >= 0 && mine()->item(current)->isSelected();
            QTest::keyClick(mine(), Qt::Key_Space);
            if (current >= 0) {
                // Space toggles the current line and nothing else, and the current line
                // stays where it was.
                EXPECT_EQ(mine()->currentRow(), current);
                EXPECT_NE(mine()->item(current)->isSelected(), was);
                // The row is removed or inserted in sorted place because the comparison is between
                // ordered vectors: {0, 2} with row 1 current must become {0, 1, 2}.
                std::vector<int> expected = mineBefore;
                if (was)
                    std::erase(expected, current);
                else
                    expected.insert(std::lower_bound(expected.begin(), expected.end(), current), current);
                EXPECT_EQ(SelectedRows(*mine()), expected);
            }
            break;
        }
        // Searches have returned before the switch; they are listed so that it covers each Kind.
        case Step::SearchMine:
        case Step::SearchOther:
        case Step::ClearSearch:
            break;
        case Step::MyWindow:
            QTest::mouseClick(windowOf(mine()), Qt::LeftButton);
            break;
        case Step::OtherWindow:
            QTest::mouseClick(windowOf(other()), Qt::LeftButton);
            break;
        case Step::Sort: {
            const int index = screen->cboSort->findText(QStringLiteral("Last Name"));
            screen->cboSort->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, which Qt keeps for a user's own choice, so
            // the signal is sent by hand.
            Q_EMIT screen->cboSort->activated(index);
            break;
        }
        case Step::Press: {
            // A row of -1 presses the button with the batch size already in the box; 0 and above
            // are typed over it.
            if (step.row >= 0) {
                screen->txtThreshold->selectAll();
                QTest::keyClicks(screen->txtThreshold, QString::number(step.row));
            }
            // The caption tells whether the press will select or deselect. It is read before the
            // click, which may change it.
            const bool selecting = screen->cmdSelectAll->text() == QLatin1String("Select All Recipients");
            // With one list empty the button works in the other, whatever was in use; only with
            // both filled does the list in use decide, and that may be none.
            QListWidget* target = screen->lstPayees->count() == 0    ? screen->lstPrinted
                                  : screen->lstPrinted->count() == 0 ? screen->lstPayees
                                                                     : inUse;
            QTest::mouseClick(screen->cmdSelectAll, Qt::LeftButton);
            if (selecting && target) {
                inUse = target;
                const qint64 batch = screen->txtThreshold->text().toLongLong();
                // A batch of 0 means the whole list, and a larger batch stops at the end: with
                // four lines, 2 gives rows 0 and 1, while 99 and 0 both give rows 0 to 3.
                const qint64 lines = batch == 0 ? target->count() : std::min<qint64>(batch, target->count());
                std::vector<int> first(static_cast<size_t>(lines));
                std::iota(first.begin(), first.end(), 0);
                EXPECT_EQ(SelectedRows(*target), first) << "Select All selects the first lines of its batch only";
            }
            // Leaves before the comparison below, which would name mine whenever its selection
            // changed, even if the button had worked in the other list. A press that deselects
            // keeps the list in use.
            return;
        }
        }
        // A step that changed neither selection, such as a skipped click, leaves the list in use
        // as it was.
        if (SelectedRows(*mine()) != mineBefore)
            inUse = mine();
        else if (SelectedRows(*other()) != otherBefore)
            inUse = other();
    }

    // With no list in use the expected choice is empty, so the count must be 0 and the request
    // must hold no return.
    void expectCountIsWhatTheCommandTakes(const QListWidget* inUse, const std::string& where)
    {
        const QList<qint64> chosen = selectedPersIds(inUse);
        EXPECT_EQ(shownCount(), chosen.size()) << where << ": " << screen->lblCount->text().toStdString();
        const PrintRequest request = screen->request();
        QList<qint64> taken;
        for (const auto& chosenReturn : request.context.returns)
            taken << chosenReturn.persId;
        EXPECT_EQ(taken, chosen) << where;
        // With nothing chosen, the request's fromPrintedList is not tested.
        if (!chosen.isEmpty()) {
            EXPECT_EQ(request.fromPrintedList, inUse == screen->lstPrinted) << where;
        }
    }

    struct SearchStart {
        QListWidget* inUse;
        bool mineHeld;
        bool otherHeld;
    };
    // Empty except during a run of searches; the test clears it for each new screen, because it
    // points at a list of the old one.
    std::optional<SearchStart> searchStart;
    FakePrintHost host;
    // Declared after host, so it is destroyed first; the screen is built with host.
    std::unique_ptr<frmTaxPrint> screen;
};

TEST_P(RecipientListSelection, TheCountShownIsWhatPrintAndPreviewTakeAfterEveryStep)
{
    // All sequences run in one test on one data file, so each has to leave the returns as it found
    // them.
    for (const Sequence& sequence : sequences()) {
        SCOPED_TRACE(sequence.name);
        screen = std::make_unique<frmTaxPrint>(db, prompter, host);
        searchStart.reset();
        screen->show();
        // Mouse clicks need a window that is shown and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        ASSERT_EQ(screen->lstPayees->count(), kToPrint.size());
        QListWidget* inUse = screen->topListActive()      ? screen->lstPayees
                             : screen->bottomListActive() ? screen->lstPrinted
                                                          : nullptr;
        expectCountIsWhatTheCommandTakes(inUse, "opened");
        for (size_t i = 0; i < sequence.steps.size(); ++i) {
            run(sequence.steps[i], inUse);
            expectCountIsWhatTheCommandTakes(inUse, "after step " + std::to_string(i + 1));
        }

        // Print takes and marks exactly those returns.
        const QList<qint64> chosen = selectedPersIds(inUse);
        // Only the top list is followed through to print: its returns start at 0, so a mark left
        // by this print can be told apart. The bottom list's returns are marked from the start.
        if (inUse == screen->lstPayees && !chosen.isEmpty()) {
            // Sends the print to a PDF file in place of a printer.
            screen->reportOutputs = [this](bool) {
                return std::make_unique<PdfReportOutput>(inProgramFolder(QStringLiteral("lists.pdf")));
            };
            screen->optLaser->setChecked(true);
            screen->chkCopies[CopyB]->setChecked(true);
            // The health forms print once an orientation is chosen.
            if (QLatin1String(GetParam().form) == QLatin1String("1095C"))
                screen->optPortrait->setChecked(true);
            QTest::mouseClick(screen->cmdPrint, Qt::LeftButton);
            // The table names begin with a digit in some cases, so they need quoting; SQLite
            // accepts square brackets.
            const QString table = QLatin1Char('[') + QLatin1String(GetParam().form) + QLatin1Char(']');
            QList<qint64> marked;
            for (const QVariantList& row : rows(QStringLiteral("SELECT PERSID FROM ") + table
                                                    + QStringLiteral(" WHERE PRINTED <> 0 AND PERSID <= ? ORDER BY PERSID"),
                                                {kToPrint.size()}))
                marked << row.value(0).toLongLong();
            // The query orders by PERSID while the choice is in list order, so the choice is
            // sorted before the two are compared.
            QList<qint64> expected = chosen;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(marked, expected) << shown().join(QLatin1Char('\n')).toStdString();
            // Returns 1 to 4 go back to unprinted; otherwise they would be missing from the top
            // list of the next sequence's screen, which must again show four.
            exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET PRINTED = 0 WHERE PERSID <= ?"),
                 {kToPrint.size()});
        }
        screen.reset();
        prompter.shown.clear();
    }
}

// The bottom list is not paired with BottomEmpty, where the sequences would find no line to click.
INSTANTIATE_TEST_SUITE_P(PrintScreens, RecipientListSelection,
                         testing::Values(ScreenCase{"1099MISC", false, Shape::BothFilled},
                                         ScreenCase{"1099MISC", true, Shape::BothFilled},
                                         ScreenCase{"1099MISC", false, Shape::BottomEmpty},
                                         ScreenCase{"W2", false, Shape::BothFilled},
                                         ScreenCase{"W2", true, Shape::BothFilled},
                                         ScreenCase{"W2", false, Shape::BottomEmpty},
                                         ScreenCase{"1095C", false, Shape::BothFilled},
                                         ScreenCase{"1095C", true, Shape::BothFilled},
                                         ScreenCase{"1095C", false, Shape::BottomEmpty}),
                         caseName);

} // namespace
