#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "CommandsDataFile.h"
#include "FormTypes.h"
#include "Navigator.h"
#include "NavigatorFormOptions.h"
#include "NavigatorGlobals.h"
#include "NavigatorPicks.h"
#include "NavigatorView.h"
#include "RecordingEntryScreen.h"
#include "DataFileQueries.h"
#include "RecordingSummaries.h"
#include "VoidReach.h"
#include "mod1096.h"

#include <functional>
#include <utility>

namespace {

// A panel stand-in that counts event-loop passes and can act during one.
class RecordingView : public NavigatorView {
public:
    void Yield() override
    {
        // Counted before the hook runs, so a hook that looks at the count sees its own pass
        // included.
        ++yields;
        if (onYield)
            onYield();
    }
    // Returns at once and counts the pause instead, so the tests do not wait and can still check
    // how many there were.
    void WaitMs(int) override { ++waits; }
    void RememberPayerIndex(qsizetype index) override { rememberedIndex = index; }
    // Empty texts are recorded too, which lets a test see when the display was cleared.
    void ShowProgress(const QString& text) override { progress << text; }

    QStringList progress;
    int yields = 0;
    int waits = 0;
    // -1 means that no payer index has been handed over yet; 0 is a valid index, that of the first
    // entry.
    qsizetype rememberedIndex = -1;
    std::function<void()> onYield;
};

// A line without a client id stands for a recipient; the tests of finished returns pass one, as
// those are keyed by recipient and record number.
ListLine line(const QString& text, qint64 persId = 1, std::optional<qint64> clientId = {})
{
    ListLine l;
    l.text = text;
    l.persId = persId;
    l.clientId = clientId;
    return l;
}

std::vector<ListLine> lines(int count)
{
    std::vector<ListLine> all;
    for (int i = 0; i < count; ++i)
        all.push_back(line(QStringLiteral("line %1").arg(i), i + 1));
    return all;
}

class NavigatorCommands : public CommandsDataFile {
protected:
    void SetUp() override
    {
        CommandsDataFile::SetUp();
        // These are globals and would carry a value over from the test before.
        gFormUpdateDone = false;
        gNewFormSaved = false;
        gPayerChosen = false;
        // Payer 7 has an EIN and payer 8 just an SSN, the difference on which the employer forms
        // accept or refuse a payer.
        addPayer(7, QStringLiteral("Acme Supply"), QStringLiteral("12-3456789"));
        addPayer(8, QStringLiteral("Pat Sole"), QString(), QStringLiteral("123-45-6789"));
        // The display texts deliberately do not end in the key: the key is item data.
        navigator.SetPayerEntries({{QStringLiteral("0001   Acme Supply"), 7}, {QStringLiteral("0001   Pat Sole"), 8}});
    }

    // The navigator serving a form key with payer 7 chosen, as the panel leaves it.
    RecordingEntryScreen& serve(const QString& formKey)
    {
        // The state is written directly instead of going through a payer choice, so the calls such
        // a choice makes do not get into the screen's record. The mode is not touched; a loop that
        // needs normal mode sets it itself.
        NavigatorState& state = navigator.MutableState();
        state.formKey = formKey;
        state.payerKey = 7;
        state.payerText = QStringLiteral("0001   Acme Supply");
        RecordingEntryScreen& screen = screens[formKey];
        screen.contract().AttachNavigator(&navigator);
        return screen;
    }

    // A finished 1099-MISC of payer 7 and recipient 3, record number 1.
    void addFinished1099Misc(const QString& tin = QStringLiteral("111-22-3333"))
    {
        // Stored as finished and already printed (-1 in both columns), so a test can watch a
        // corrected save set PRINTED back to 0. The recipient's own PERSON row is not added here.
        insertRow(QStringLiteral("1099MISC"), {{QStringLiteral("COMPFEDID"), 7},
                                               {QStringLiteral("PERSID"), 3},
                                               {QStringLiteral("R_SSN"), tin},
                                               {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                               {QStringLiteral("FINISHED"), -1},
                                               {QStringLiteral("EFILE"), QStringLiteral("N")},
                                               {QStringLiteral("VOID"), QString()},
                                               {QStringLiteral("PRINTED"), -1},
                                               {QStringLiteral("P_NAME"), QStringLiteral("Acme Supply")}});
    }

    // An update member that writes the 1099-MISC of payer 7, recipient 3, number 1 the
    // way the screen's does: the void mark, then every void row of the table removed.
    std::function<bool()> real1099MiscUpdate(RecordingEntryScreen& screen)
    {
        // The screen is captured by reference: the void mark is read when the update runs, after
        // the command has set it, and not when this function is made. The screen must therefore
        // outlive the returned function.
        return [this, &screen] {
            if (db.Execute(QStringLiteral("UPDATE [1099MISC] SET VOID = ? WHERE COMPFEDID = 7 AND PERSID = 3 "
                                          "AND ID_CLIENT = '1'"),
                           {screen.voidMark}, QStringLiteral("Update 1099MISC")) != 0)
                return false;
            // The row count is taken before the DELETE, which would replace it with its own. With
            // the mark X one row is updated, written becomes true and the row is then removed;
            // taken later, the count would no longer tell about the update.
            const bool written = db.GetNumberOfRowsAffected() > 0;
            db.Execute(QStringLiteral("DELETE FROM [1099MISC] WHERE VOID = 'X'"), QStringLiteral("Delete VOID record"));
            return written;
        };
    }

    // The screen names the rows a void of its return (payer 7) can change, as the real
    // screens do.
    void offerVoidScope(RecordingEntryScreen& screen, qint64 persId, qint64 clientId)
    {
        // The scope is what makes an Undelete possible: the rows it names are kept before the void
        // and put back afterwards. Without one the void still runs but offers nothing to take
        // back.
        VoidScope scope;
        scope.PersId = persId;
        scope.ClientId = clientId;
        // The condition has to cover whatever the update can touch, which includes other rows
        // already marked X, as it removes them too. The bound values follow the placeholders:
        // recipient before payer here, payer before recipient for PERSON.
        scope.Rows = {{QStringLiteral("1099MISC"), QStringLiteral("(PERSID = ? AND COMPFEDID = ?) OR VOID = 'X'"),
                       {persId, 7}},
                      {QStringLiteral("PERSON"), QStringLiteral("COMPANYID = ? AND PersID = ?"), {7, persId}}};
        // A cast to a reference throws if the screen is not a return screen, so using this helper
        // on a transmittal's screen ends the test at once.
        dynamic_cast<RecordingReturnScreen&>(screen).voidScope = scope;
    }

    // A whole table as text lines, so a snapshot taken before a command can be compared with one
    // taken after it.
    QStringList rowsOf(const QString& table) { return DataFileQueries::RowsWithKinds(db, table); }

    RecordingScreens screens;
    RecordingSummaries summaries;
    RecordingView view;
    // Declared last because it is built from the members above; it is also destroyed before them.
    Navigator navigator{db, prompter, screens, summaries, view};
};

// ---- counters ----

// The counters count in the form type's noun, one of it in the singular: the number
// the noun follows decides.
TEST_F(NavigatorCommands, CountersFollowTheFormTypesNoun)
{
    struct Case {
        const char* key;
        bool bottomList;
        bool chosen;   // a line of the finished list is chosen
        int open;
        int done;
        const char* count1;
        const char* count2;
    };
    // The second counter reads finished out of open plus finished, so 3 and 5 give "5 of 8". The
    // transmittals W3 and 1096 count the finished list alone, and a list of zero lines leaves its
    // counter empty.
    const Case cases[] = {
        {"1099MISC", false, false, 3, 5, "3 recipients", "5 of 8 recipients"},
        {"W2", false, false, 3, 5, "3 employees", "5 of 8 employees"},
        {"1095B", false, false, 3, 5, "3 policy holders", "5 of 8 policy holders"},
        {"1095C", false, false, 3, 5, "3 employees", "5 of 8 employees"},
        // The command that chose the line shows its place in the list.
        {"1099MISC", true, true, 3, 5, "3 recipients", "kept"},
        {"1099MISC", true, false, 3, 5, "3 recipients", "5 of 8 recipients"},
        {"W3", false, false, 3, 5, "3 employees", "5 employees"},
        {"1096", true, false, 3, 5, "3 recipients", "5 recipients"},
        // One is counted with the same noun as every other count.
        {"1099MISC", false, false, 1, 1, "1 recipients", "1 of 2 recipients"},
        {"W2", false, false, 0, 1, "", "1 of 1 employees"},
        {"1095B", false, false, 1, 0, "1 policy holders", ""},
        {"1099INT", true, false, 1, 0, "1 recipients", ""},
        {"W3", false, false, 2, 1, "2 employees", "1 employees"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 + %3").arg(QLatin1String(c.key)).arg(c.open).arg(c.done).toStdString());
        navigator.MutableState().formKey = QString::fromLatin1(c.key);
        navigator.MutableState().bottomList = c.bottomList;
        // A recognisable text goes in first, so a counter that the command must leave alone can be
        // told from one it wrote.
        navigator.SetCounts(QStringLiteral("kept"), QStringLiteral("kept"));
        navigator.SetRecipientLines(lines(c.open));
        navigator.SetFinishedLines(lines(c.done));
        // Just this choice in the finished list keeps the second counter; with bottomList set but
        // no line chosen it is counted as usual.
        if (c.chosen)
            navigator.SetFinishedSelection(0, false);
        navigator.ShowFormCount();
        EXPECT_EQ(navigator.Count1(), QString::fromLatin1(c.count1));
        EXPECT_EQ(navigator.Count2(), QString::fromLatin1(c.count2));
    }
}

// A counter follows its list: an empty list shows no count. The transmittals' screens
// write the counters of their own lists, which the navigator leaves to them.
TEST_F(NavigatorCommands, AnEmptyListShowsNoCountButATransmittalKeepsItsScreens)
{
    for (const char* key : {"1099MISC", "W2", "1095B", "W3", "1096"}) {
        SCOPED_TRACE(key);
        navigator.MutableState().formKey = QString::fromLatin1(key);
        navigator.SetRecipientLines({});
        navigator.SetFinishedLines({});
        // The old texts are set after the lists, so what is read below is what ShowFormCount
        // itself cleared or left.
        navigator.SetCounts(QStringLiteral("old 1"), QStringLiteral("old 2"));
        navigator.ShowFormCount();
        const bool transmittal = FormTypes::byKey(QString::fromLatin1(key))->Summary;
        EXPECT_EQ(navigator.Count1(), transmittal ? QStringLiteral("old 1") : QString());
        EXPECT_EQ(navigator.Count2(), transmittal ? QStringLiteral("old 2") : QString());
    }
}

// Right after the void of a form's only finished return, chosen in its list, the list of
// finished returns is empty and so is its counter, whatever it read while the return was
// chosen; the recipient above is counted as the list stands. On every return form of the
// form types whose Delete voids.
TEST_F(NavigatorCommands, RightAfterAVoidTheCountersCountTheListsAsTheyAreLeft)
{
    const QString tin = QStringLiteral("111-22-3333");
    int forms = 0;
    for (const FormType& type : FormTypes::all()) {
        const NavigatorFormOptions* options = NavigatorFormOptions::byKey(type.Key);
        // Transmittals, form types without navigator options and those whose Delete does not void
        // have nothing to check here.
        if (type.Summary || !options || options->voidKind == VoidKind::None)
            continue;
        SCOPED_TRACE(type.Key.toStdString());
        // The table name comes from the form type and is bracketed, since names such as 1099MISC
        // begin with a digit.
        exec(QStringLiteral("DELETE FROM [") + type.Table + QStringLiteral("]"));
        exec(QStringLiteral("DELETE FROM PERSON"));
        addRecipient(7, 3, tin);
        // A second recipient without a return, who can still be listed above when the only
        // finished return has gone.
        addRecipient(7, 4, QStringLiteral("111-22-4444"));
        QVariantMap stored{{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), 3},
                           {QStringLiteral("ID_CLIENT"), QStringLiteral("1")}, {type.TinColumn, tin}};
        // Form types mark a finished return in one of two ways, with X in YEAR or with -1 in
        // FINISHED. With the wrong mark the return would not be listed and the size check below
        // would stop the test.
        stored.insert(type.Finished == FinishedTest::YearMark ? QStringLiteral("YEAR") : QStringLiteral("FINISHED"),
                      type.Finished == FinishedTest::YearMark ? QVariant(QStringLiteral("X")) : QVariant(-1));
        insertRow(type.Table, stored);
        // The recipient's flag for this form is set as it would be after a save, so that the
        // recipient counts as having the return.
        exec(QStringLiteral("UPDATE PERSON SET [") + type.PersonFlagColumn + QStringLiteral("] = -1 WHERE PersID = 3"));

        RecordingEntryScreen& screen = serve(type.Key);
        navigator.MutableState().mode = NavigatorMode::Normal;
        // Handlers that do nothing stand in for the panel's clicks, so the void's reload neither
        // picks a line nor loads a return.
        navigator.SetListClickHandlers([] {}, [] {});
        // A re-sort reads both lists from the file, so the finished line chosen later is one the
        // navigator found itself.
        navigator.cboSort_Click();
        ASSERT_EQ(navigator.FinishedLines().size(), 1u);
        // The return chosen is on the screen, whose save of it voided takes it off the file.
        screen.payerBox = QStringLiteral("Acme Supply");
        screen.recipientTin = tin;
        screen.boxes = {{QStringLiteral("txt_FName"), QStringLiteral("Ann")}};
        // Emptying the table is enough to remove the return, because it is the only one stored in
        // this round.
        const auto takeOff = [this, &type] {
            return db.Execute(QStringLiteral("DELETE FROM [") + type.Table + QStringLiteral("]"), QStringLiteral("void"))
                   == 0;
        };
        // Some form types void through the screen's update and others through DeleteReturn, so
        // both get the same effect and the loop need not tell them apart.
        screen.onUpdate = takeOff;
        screen.onDeleteReturn = takeOff;
        navigator.MutableState().bottomList = true;
        navigator.SetFinishedSelection(0, false);
        navigator.SetCounts(QStringLiteral("1 recipients"), QStringLiteral("1 of 1 recipients"));
        // Not every form asks before it voids. An answer left over from a form that did not ask
        // must not pile up for the next one.
        prompter.answers.clear();
        prompter.answers.enqueue(MsgResult::Yes);
        navigator.cmdDelete_Click();

        // The return must really be gone; otherwise the counters below would be compared for lists
        // that never changed.
        ASSERT_EQ(count(type.Table), 0) << screen.calls.join(u' ').toStdString();
        EXPECT_TRUE(navigator.FinishedLines().empty());
        EXPECT_EQ(navigator.Count2(), QString());
        const QString noun = Navigator::CounterNoun(type.Key);
        // The expected text is worked out from the list as it now stands, since whether a
        // recipient is listed depends on the form type.
        EXPECT_EQ(navigator.Count1(), navigator.RecipientLines().empty()
                                          ? QString()
                                          : Navigator::CountCaption(qsizetype(navigator.RecipientLines().size()), noun));
        ++forms;
    }
    // Keeps the loop honest: if the filter above came to skip most form types, the test would
    // otherwise pass without checking much.
    EXPECT_GT(forms, 25);
}

// A refill makes line numbers meaningless, so index 2 from the old list may not survive it. The
// value becomes -1 and not empty, which the reload after a void treats differently.
TEST_F(NavigatorCommands, ResortForgetsTheChosenFinishedReturn)
{
    serve(QStringLiteral("1094B"));
    navigator.MutableState().finishedIndex = 2;
    navigator.cboSort_Click();
    EXPECT_EQ(navigator.State().finishedIndex, -1);
}

// ---- payer choice ----

TEST_F(NavigatorCommands, PayerKeyComesFromTheChosenEntry)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    // Reset so that the 7 found below must come from the chosen entry and not from serve.
    navigator.MutableState().payerKey.reset();
    navigator.cboCompany_Click(QStringLiteral("0001   Acme Supply"), 0);

    EXPECT_EQ(navigator.State().payerKey, std::optional<qint64>(7));
    EXPECT_EQ(navigator.State().payerText, QStringLiteral("0001   Acme Supply"));
    EXPECT_EQ(navigator.State().payerLabel, QStringLiteral("0001   Acme Supply"));
    EXPECT_TRUE(navigator.State().b1096Family);
    EXPECT_TRUE(gPayerChosen);
    EXPECT_EQ(gCurrentPayer, QStringLiteral("0001   Acme Supply"));
    EXPECT_EQ(view.rememberedIndex, 0);
    // The refilled list of finished returns empties the screen; its own New button comes
    // on with the payer.
    EXPECT_EQ(screen.calls, (QStringList{QStringLiteral("FullClear"), QStringLiteral("EnableNew")}));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// The text is matched from its start without regard to case: "0001   pat" finds "0001   Pat Sole".
// No index is passed, as nothing was picked from the list, so key and combo index both have to be
// found from the text.
TEST_F(NavigatorCommands, TypedBeginningChoosesTheFirstMatchingEntry)
{
    serve(QStringLiteral("1099Q"));
    navigator.cboCompany_Click(QStringLiteral("0001   pat"), std::nullopt);
    EXPECT_EQ(navigator.State().payerKey, std::optional<qint64>(8));
    EXPECT_EQ(navigator.PayerComboIndex(), std::optional<qsizetype>(1));
    // No e-file for 1099-Q: the screen says so.
    EXPECT_TRUE(screens[QStringLiteral("1099Q")].calls.contains(QStringLiteral(
        "SetScreenCaption:Tax Form 1099-Q --- This software does not support E-File for this form type.")));
}

TEST_F(NavigatorCommands, TextNamingNoPayerLeavesTheNoPayerState)
{
    serve(QStringLiteral("1099MISC"));
    // The key set by serve is removed, together with filled lists and counters below, to show that
    // unmatched text clears the lists and does not fall back on an earlier payer.
    navigator.MutableState().payerKey.reset();
    navigator.SetRecipientLines(lines(2));
    navigator.SetCounts(QStringLiteral("2 recipients"), QString());
    navigator.cboCompany_Click(QStringLiteral("Select Payer"), std::nullopt);

    EXPECT_FALSE(navigator.State().payerKey.has_value());
    EXPECT_EQ(navigator.State().payerText, QStringLiteral("Select Payer"));
    EXPECT_TRUE(navigator.RecipientLines().empty());
    EXPECT_TRUE(navigator.Count1().isEmpty());
    // New stays enabled without a payer; pressing it then brings the message asking for one.
    EXPECT_TRUE(navigator.State().newEnabled);
    EXPECT_FALSE(gPayerChosen);
}

// Payer 8 has no EIN. The refusal is a reminder with the screen emptied and the recipient list
// left blank, and gPayerChosen stays false, so later code does not take the payer as chosen.
TEST_F(NavigatorCommands, SsnPayerIsRefusedForEmployerForms)
{
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"W2", "Invalid Payer TIN entered; an SSN cannot be used as the Payer TIN when filling a W-2 form."},
        {"1094C", "Invalid Payer TIN entered; an SSN cannot be used as the Payer TIN when filling a W-2 form."},
        {"1095B", "Invalid Payer TIN entered; an SSN cannot be used as the Payer TIN when filling a 1095-B form."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        prompter.shown.clear();
        // Cleared in each round, since the check at the end relies on this command not having set
        // it.
        gPayerChosen = false;
        RecordingEntryScreen& screen = serve(QString::fromLatin1(c.key));
        screen.calls.clear();
        navigator.cboCompany_Click(QStringLiteral("0001   Pat Sole"), 1);

        EXPECT_EQ(shown(), QStringList{QStringLiteral("Reminder|") + QString::fromLatin1(c.text)});
        EXPECT_EQ(prompter.shown.value(0).style(), 64);
        EXPECT_EQ(screen.calls, QStringList{QStringLiteral("FullClear")});
        EXPECT_TRUE(navigator.RecipientLines().empty());
        EXPECT_FALSE(gPayerChosen);  // the closing step did not run
    }
}

TEST_F(NavigatorCommands, EinPayerIsTakenForW2)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("W2"));
    // Begins in new mode so that the switch back to normal by the payer choice can be seen.
    navigator.MutableState().mode = NavigatorMode::New;
    navigator.cboCompany_Click(QStringLiteral("0001   Acme Supply"), 0);
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(screen.calls.contains(QStringLiteral("W3Task")));
    EXPECT_FALSE(navigator.State().b1096Family);
    EXPECT_EQ(navigator.State().mode, NavigatorMode::Normal);  // the W-2 resets the Delete button

    // W-3 totals that cannot be brought up to date are told; the payer stays chosen.
    screen.w3TaskAnswer = false;
    navigator.cboCompany_Click(QStringLiteral("0001   Acme Supply"), 0);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("W-2|The W-3 totals of this payer could not be brought up to date.")});
    EXPECT_EQ(navigator.State().payerKey, 7);
}

// ---- New ----

TEST_F(NavigatorCommands, NewOnAnEmptyScreenLoadsThePayerAndEntersNewMode)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    // A chosen finished line shows that New drops the selection; the new return must not be taken
    // for the one selected before.
    navigator.SetFinishedLines(lines(2));
    navigator.SetFinishedSelection(1, false);
    navigator.cmdNew_Click();

    EXPECT_EQ(screen.calls, (QStringList{QStringLiteral("FullClear"), QStringLiteral("LoadPayer"),
                                         QStringLiteral("FocusBox:txt_EE_SSN"), QStringLiteral("FocusBox:txt_EE_SSN"),
                                         QStringLiteral("EnterNewMode")}));
    // New on an empty screen also leaves one row in TempInfo, besides what it does on the screen.
    EXPECT_EQ(count(QStringLiteral("TempInfo")), 1);
    EXPECT_EQ(navigator.State().mode, NavigatorMode::New);
    EXPECT_EQ(navigator.DeleteCaption(), QStringLiteral("&Cancel"));
    EXPECT_FALSE(navigator.State().newEnabled);
    EXPECT_FALSE(navigator.FinishedSelection().has_value());
    EXPECT_TRUE(navigator.Controls().searchButtonEnabled);
    EXPECT_TRUE(navigator.Controls().sortEnabled);
}

// The payer key from serve is still 7 here. The refusal goes by the text "Select Payer", and it
// comes before any call on the screen.
TEST_F(NavigatorCommands, NewWithoutPayerOnlySaysSo)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    navigator.MutableState().payerText = QStringLiteral("Select Payer");
    navigator.cmdNew_Click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1099-MISC|Please select a payer/company.")});
    EXPECT_TRUE(screen.calls.isEmpty());
    EXPECT_EQ(navigator.State().mode, NavigatorMode::Normal);
}

// The payer text is empty, yet no message asks for a payer: the form type is looked at first, and
// for a transmittal New ends there.
TEST_F(NavigatorCommands, NewOnSummaryFormsDoesNothing)
{
    for (const char* key : {"W3", "W3C", "1096", "1094B", "1094C"}) {
        RecordingEntryScreen& screen = serve(QString::fromLatin1(key));
        navigator.MutableState().payerText.clear();
        navigator.cmdNew_Click();
        EXPECT_TRUE(screen.calls.isEmpty()) << key;
        EXPECT_EQ(navigator.State().mode, NavigatorMode::Normal) << key;
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(NavigatorCommands, NewForTheSameRecipientAsksWhenTheBottomListWasUsed)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    screen.payerBox = QStringLiteral("Acme");
    screen.recipientTin = QStringLiteral(" ");  // blanks count as filled
    // Unsaved edits bring a question of their own ahead of the one about the recipient, so two
    // answers are needed, in that order.
    screen.changed = true;
    navigator.MutableState().bottomList = true;
    prompter.answers.clear();
    // No to the first question goes on without saving; Yes to the second keeps the recipient and
    // empties the return alone, which is why ReturnClear is expected and not RecipientClear.
    prompter.answers.enqueue(MsgResult::No);
    prompter.answers.enqueue(MsgResult::Yes);  // keep going past the unsaved edits, then Yes
    navigator.cmdNew_Click();

    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and continue."));
    EXPECT_EQ(prompter.shown[1].text,
              QStringLiteral("Would you like to create a new \r\n1099MISC form for the same recipient?"));
    EXPECT_EQ(prompter.shown[1].title, QStringLiteral("1099-MISC"));
    EXPECT_EQ(prompter.shown[1].style(), 35);
    // The change flag is cleared after the boxes are emptied and before new mode begins, so the
    // fresh return does not start out as unsaved.
    EXPECT_EQ(screen.calls, (QStringList{QStringLiteral("ReturnClear"), QStringLiteral("FocusBox:txtAcct"),
                                         QStringLiteral("SetBChange:false"), QStringLiteral("EnterNewMode")}));
    EXPECT_FALSE(navigator.State().bottomList);
    EXPECT_EQ(navigator.State().mode, NavigatorMode::New);
}

// Without unsaved edits there is a single question. Cancel must leave the screen as it was, with
// New still enabled for another try.
TEST_F(NavigatorCommands, CancellingTheSameRecipientQuestionChangesNothing)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    screen.payerBox = QStringLiteral("Acme");
    screen.recipientTin = QStringLiteral("111-22-3333");
    prompter.answers.clear();
    prompter.answers.enqueue(MsgResult::Cancel);
    navigator.cmdNew_Click();
    EXPECT_TRUE(screen.calls.isEmpty());
    EXPECT_EQ(navigator.State().mode, NavigatorMode::Normal);
    EXPECT_TRUE(navigator.State().newEnabled);
}

// These screens skip the question about the same recipient. What they clear and which box takes
// the focus depends on the form and on whether the top list was used.
TEST_F(NavigatorCommands, NewPathsOfTheDeviantScreens)
{
    struct Case {
        const char* key;
        bool topList;
        QStringList calls;
    };
    const Case cases[] = {
        // 1099-Q asks nothing: the recipient goes, whichever list was used.
        {"1099Q", false, {"RecipientClear", "FocusBox:txt_EE_SSN", "EnterNewMode"}},
        // 1095-C without the top list clears nothing.
        {"1095C", false, {"EnterNewMode"}},
        {"1095C", true, {"RecipientClear", "FocusBox:txt_SSN", "EnterNewMode"}},
        // W-2G from the top list: the winner's first name takes the focus.
        {"W2G", true, {"RecipientClear", "FocusBox:txtWinnerFirst", "EnterNewMode"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.topList ? " top" : " bottom"));
        RecordingEntryScreen& screen = serve(QString::fromLatin1(c.key));
        screen.calls.clear();
        screen.payerBox = QStringLiteral("Acme");
        screen.recipientTin = QStringLiteral("111-22-3333");
        navigator.MutableState().mode = NavigatorMode::Normal;
        navigator.MutableState().topList = c.topList;
        navigator.cmdNew_Click();
        EXPECT_EQ(screen.calls, c.calls);
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// ---- Save ----

TEST_F(NavigatorCommands, SaveInNewModeStoresRebuildsAndLeavesNewMode)
{
    // In new mode the screen's check comes first, then SaveNew stores the return and Update writes
    // it out. The row is stored by the hook, since the recording screen writes nothing itself.
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    navigator.MutableState().mode = NavigatorMode::New;
    navigator.MutableState().newEnabled = false;
    screen.onSaveNew = [this] { addFinished1099Misc(); };
    navigator.cmdSave_Click();

    // Just the first calls are compared, because leaving new mode chooses the payer again and
    // refills the lists, which adds further calls.
    EXPECT_EQ(screen.calls.mid(0, 3),
              (QStringList{QStringLiteral("Verify"), QStringLiteral("SaveNew"), QStringLiteral("Update")}));
    EXPECT_TRUE(gNewFormSaved);
    EXPECT_EQ(navigator.State().mode, NavigatorMode::Normal);
    EXPECT_EQ(navigator.SaveCaption(), QStringLiteral("&Edit"));
    EXPECT_TRUE(navigator.State().newEnabled);
    EXPECT_EQ(count(QStringLiteral("1099MISC")), 1);
    // The paper 1096 of the payer now counts the new return.
    EXPECT_EQ(count(QStringLiteral("1096"), QStringLiteral("COMPFEDID = 7 AND [1099MISC] = 'X' AND FILING = 'P'")), 1);
    EXPECT_EQ(view.waits, 4);  // two pauses around each of the two summary rebuilds
    EXPECT_TRUE(prompter.shown.isEmpty());  // the top list and bottom list were not in use
}

TEST_F(NavigatorCommands, SaveInNewModeKeepsThePayerForTheCommandsThatFollow)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    navigator.MutableState().mode = NavigatorMode::New;
    navigator.MutableState().newEnabled = false;
    screen.onSaveNew = [this] { addFinished1099Misc(); };
    navigator.cmdSave_Click();

    // Leaving new mode chooses the shown payer again; the panel still names it.
    EXPECT_EQ(navigator.State().payerText, QStringLiteral("0001   Acme Supply"));
    EXPECT_EQ(navigator.State().payerKey, std::optional<qint64>(7));
    EXPECT_EQ(gCurrentPayer, QStringLiteral("0001   Acme Supply"));

    // So the Delete and New that follow still know the payer.
    prompter.shown.clear();
    // The press entries are used as a user's click would use them; they are refused while a
    // command runs, so this also shows that the save has ended.
    navigator.PressDelete();
    navigator.PressNew();
    // The absence of two particular messages is checked and not silence, as other questions may
    // rightly appear.
    EXPECT_FALSE(shown().contains(QStringLiteral("Tax Form|Please select a payer (company).")));
    EXPECT_FALSE(shown().contains(QStringLiteral("1099-MISC|Please select a payer/company.")));
}

// A refused check has to end the save before anything is stored or rebuilt. The wait count of 0
// shows that the transmittal rebuilds were not reached.
TEST_F(NavigatorCommands, RefusedCheckInNewModeWritesNothingAndStaysInNewMode)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    navigator.MutableState().mode = NavigatorMode::New;
    navigator.MutableState().newEnabled = false;
    // With the lower list in use a completed save would show its notice, so the missing message
    // below means something.
    navigator.MutableState().bottomList = true;
    screen.verifyAnswer = false;
    navigator.cmdSave_Click();

    // Nothing is stored, yet the screen's own buttons leave new mode: Print on, Delete
    // reading "&Delete"; the panel stays in new mode.
    EXPECT_EQ(screen.calls, (QStringList{QStringLiteral("Verify"), QStringLiteral("EnablePrint"),
                                         QStringLiteral("SetDeleteCaption:&Delete")}));
    EXPECT_EQ(navigator.State().mode, NavigatorMode::New);
    EXPECT_FALSE(navigator.State().saveReadsEdit);
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(view.waits, 0);
}

// SaveNew has already inserted the row when the update reports failure. Both belong to one save,
// so the insert is undone with it and the user stays in new mode with the entries.
TEST_F(NavigatorCommands, SaveThatDoesNotCompleteRollsBackWhatItWrote)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    navigator.MutableState().mode = NavigatorMode::New;
    navigator.MutableState().bottomList = true;
    screen.onSaveNew = [this] { addFinished1099Misc(); };
    screen.updateAnswer = false;  // the update member did not complete
    navigator.cmdSave_Click();

    EXPECT_EQ(count(QStringLiteral("1099MISC")), 0);
    EXPECT_EQ(navigator.State().mode, NavigatorMode::New);
    EXPECT_FALSE(shown().contains(QStringLiteral("1099-MISC|Tax form has been saved.")));
}

// With the lower list in use the shown return already exists, so neither Insert nor SaveNew may
// run; either would store it a second time.
TEST_F(NavigatorCommands, SaveFromTheFinishedListUpdatesWithoutInsert)
{
    addRecipient(7, 3, QStringLiteral("111-22-3333"));
    addFinished1099Misc();
    // A blank recipient under a payer other than 7 shows that the clean-up is not limited to the
    // payer at hand.
    exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN) VALUES (99, 1, '')"));
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    screen.recipientTin = QStringLiteral("111-22-3333");
    // The X in the corrected box triggers the reset of PRINTED, and the other three boxes form the
    // key of the return to reset: payer 7, recipient 3, number 1.
    screen.boxes = {{QStringLiteral("txtCorrected"), QStringLiteral("X")},
                    {QStringLiteral("txtCompanyID"), QStringLiteral("7")},
                    {QStringLiteral("txtPersID"), QStringLiteral("3")},
                    {QStringLiteral("lblIDClient"), QStringLiteral("1")}};
    navigator.MutableState().bottomList = true;
    navigator.cmdSave_Click();

    EXPECT_EQ(screen.calls.mid(0, 2), (QStringList{QStringLiteral("Verify"), QStringLiteral("Update")}));
    EXPECT_FALSE(screen.calls.contains(QStringLiteral("Insert")));
    EXPECT_FALSE(screen.calls.contains(QStringLiteral("SaveNew")));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1099-MISC|Tax form has been saved.")});
    // The corrected return is to be printed again; blank recipients of every payer are gone.
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("PRINTED = 0")), 1);
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("SSN = ''")), 0);
}

// The rebuilds and the clean-up after a save are work of their own once the save is
// kept: what the data file does not take of them is told beside the save, with its reason.
TEST_F(NavigatorCommands, TheStepsAfterAKeptSaveThatTheDataFileRefusesAreToldBesideIt)
{
    addRecipient(7, 3, QStringLiteral("111-22-3333"));
    addFinished1099Misc();
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    screen.recipientTin = QStringLiteral("111-22-3333");
    screen.boxes = {{QStringLiteral("txtCompanyID"), QStringLiteral("7")},
                    {QStringLiteral("txtPersID"), QStringLiteral("3")},
                    {QStringLiteral("lblIDClient"), QStringLiteral("1")}};
    // The update really writes, so the test can show that this change stays although a later step
    // is refused.
    screen.onUpdate = [this] {
        return db.Execute(QStringLiteral("UPDATE [1099MISC] SET P_NAME = 'Acme Supply Co' WHERE COMPFEDID = 7"),
                          QStringLiteral("Update 1099MISC")) == 0;
    };
    navigator.MutableState().bottomList = true;
    const QString saved = QStringLiteral("1099-MISC|Tax form has been saved");
    const QString reason = QStringLiteral(".\r\nThe database engine reports: refused (error 1811).");
    struct Case {
        const char* refused;   // the trigger that refuses a step
        QString told;
    };
    // Each trigger makes one closing step fail: the first the rebuild of the 1096, the second the
    // removal of blank recipients. The message still begins with the saved notice and adds which
    // step failed and why.
    const Case cases[] = {
        {"BEFORE INSERT ON [1096]",
         saved + QStringLiteral(", but the transmittal totals of this payer could not be brought up to date") + reason},
        {"BEFORE DELETE ON PERSON",
         saved + QStringLiteral(", but the recipients without a TIN could not be removed") + reason},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        // The 1096 must be missing when the save starts, so that its rebuild inserts a row and
        // meets the trigger; an update of an existing row would pass it by.
        exec(QStringLiteral("DELETE FROM [1096]"));
        exec(QStringLiteral("DELETE FROM PERSON WHERE SSN = ''"));
        // One blank recipient in each round: a BEFORE DELETE trigger fires per row, so without a
        // row to remove nothing would be refused.
        exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN) VALUES (99, 1, '')"));
        exec(QStringLiteral("CREATE TRIGGER refuse ") + QString::fromLatin1(c.refused)
             + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        prompter.shown.clear();
        navigator.cmdSave_Click();
        // Dropped before the checks, since the next round creates a trigger of the same name and
        // clears the tables it guards.
        exec(QStringLiteral("DROP TRIGGER refuse"));

        EXPECT_EQ(shown(), QStringList{c.told});
        // The save itself is kept; the refused step left nothing half done.
        EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("P_NAME = 'Acme Supply Co'")), 1);
    }
    // State after the second case: the 1096 was rebuilt, as its step was no longer refused, and
    // the blank recipient is still there because its removal was.
    EXPECT_EQ(count(QStringLiteral("1096")), 1);
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("SSN = ''")), 1);
}

// The W-2C asks whether the return is completed once it is stored: answered No, the
// save ends there, without the rebuilds, the clean-up and the refreshed lists; Yes goes
// on to them.
TEST_F(NavigatorCommands, AW2cLeftNotCompletedEndsItsSaveWithoutTheClosingSteps)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("W2C"));
    navigator.MutableState().bottomList = true;
    // No comes first. The blank recipient then tells the two apart: it stays when the save ends
    // early and is gone when the closing steps run.
    for (const bool completed : {false, true}) {
        SCOPED_TRACE(completed);
        exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN) VALUES (99, 1, '')"));
        prompter.shown.clear();
        screen.calls.clear();
        screen.completionAnswer = completed;
        navigator.cmdSave_Click();
        // The question comes after the update, so the return is stored whatever the answer is.
        // Unlike the 1099-MISC, the W-2C calls no Verify first.
        EXPECT_EQ(screen.calls.mid(0, 2), (QStringList{QStringLiteral("Update"), QStringLiteral("AskAfterSave")}));
        EXPECT_EQ(shown().contains(QStringLiteral("W-2C|Tax form has been saved.")), completed)
            << shown().join(u'|').toStdString();
        EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("SSN = ''")), completed ? 0 : 1);
        // Removes the row that the first round leaves, so the second does not start with two.
        exec(QStringLiteral("DELETE FROM PERSON WHERE SSN = ''"));
    }
}

// A TIN already on file for the payer takes Insert, which adds a return to a known recipient; an
// unknown TIN takes SaveNew. Check and update are the same for both.
TEST_F(NavigatorCommands, SaveChoosesInsertOrSaveNewByTheRecipient)
{
    addRecipient(7, 3, QStringLiteral("111-22-3333"));
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));

    screen.recipientTin = QStringLiteral("111-22-3333");
    navigator.MutableState().topList = true;
    navigator.cmdSave_Click();
    EXPECT_EQ(screen.calls.mid(0, 3),
              (QStringList{QStringLiteral("Verify"), QStringLiteral("Insert"), QStringLiteral("Update")}));

    screen.calls.clear();
    screen.recipientTin = QStringLiteral("999-88-7777");
    navigator.cmdSave_Click();
    EXPECT_EQ(screen.calls.mid(0, 3),
              (QStringList{QStringLiteral("Verify"), QStringLiteral("SaveNew"), QStringLiteral("Update")}));
}

// The recipient is looked up under the payer of the shown return; a return of another
// payer than the panel's is refused before anything is written.
TEST_F(NavigatorCommands, TheRecipientIsCountedUnderTheShownReturnsPayer)
{
    struct Case {
        const char* screenKey;
        QStringList calls;   // the screen's first members, none when refused
    };
    // An empty box counts as the panel's payer. Key 8 differs from the panel's 7, so the save
    // stops before even Verify is called.
    const Case cases[] = {
        {"7", {QStringLiteral("Verify"), QStringLiteral("Insert"), QStringLiteral("Update")}},
        {"", {QStringLiteral("Verify"), QStringLiteral("Insert"), QStringLiteral("Update")}},
        {"8", {}},
    };
    // The same TIN is stored under both payers. A lookup that ignored the payer would find two
    // recipients where one is expected.
    addRecipient(7, 3, QStringLiteral("111-22-3333"));
    addRecipient(8, 4, QStringLiteral("111-22-3333"));
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenKey);
        screen.calls.clear();
        prompter.shown.clear();
        screen.recipientTin = QStringLiteral("111-22-3333");
        screen.boxes = {{QStringLiteral("txtCompanyID"), QString::fromLatin1(c.screenKey)}};
        navigator.MutableState().topList = true;
        navigator.cmdSave_Click();
        EXPECT_EQ(screen.calls.mid(0, 3), c.calls);
        if (c.calls.isEmpty()) {
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_TRUE(prompter.shown[0].text.contains(QStringLiteral("another payer")));
        }
        // Two rows before and two after: neither the accepted nor the refused saves add or remove
        // a recipient.
        EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("SSN = '111-22-3333'")), 2);
    }
}

TEST_F(NavigatorCommands, RecipientCheckThatFailsStopsTheSave)
{
    // With the table gone the lookup fails, which must not be read as "recipient unknown"; that
    // would send the save on to SaveNew.
    exec(QStringLiteral("DROP TABLE PERSON"));
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    screen.recipientTin = QStringLiteral("111-22-3333");
    navigator.cmdSave_Click();

    // The lookup comes before the screen's check, so not even Verify has been called.
    EXPECT_TRUE(screen.calls.isEmpty()) << screen.calls.join(QLatin1Char(',')).toStdString();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, QStringLiteral("1099-MISC"));
    EXPECT_TRUE(prompter.shown[0].text.contains(QStringLiteral("nothing was saved")));
}

// New being off is taken as the sign that a new return is being typed, although the mode says
// otherwise. The refused save therefore puts the panel back in new mode, where Delete reads
// "&Cancel".
TEST_F(NavigatorCommands, RefusedCheckOutsideNewModePutsBackCancelWhenNewIsOff)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("W2G"));
    screen.verifyAnswer = false;
    navigator.MutableState().newEnabled = false;
    navigator.cmdSave_Click();
    EXPECT_EQ(navigator.State().mode, NavigatorMode::New);
    EXPECT_FALSE(screen.calls.contains(QStringLiteral("Update")));
}

// In undelete mode Save neither checks, stores nor tells anything, so the pending offer is left
// standing.
TEST_F(NavigatorCommands, SaveInAnyOtherModeDoesNothing)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    navigator.MutableState().mode = NavigatorMode::Undelete;
    navigator.MutableState().bottomList = true;
    navigator.cmdSave_Click();
    EXPECT_TRUE(screen.calls.isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// ---- Delete ----

TEST_F(NavigatorCommands, DeleteRefusesWithoutPayerAndOnSummaries)
{
    struct Case {
        const char* key;
        const char* payer;
        const char* message;
    };
    // The checks run in order: the missing payer is reported first, even on W3, and the hint about
    // the form to delete follows once a payer is there.
    const Case cases[] = {
        {"1099MISC", "Select Payer", "Tax Form|Please select a payer (company)."},
        {"W3", "", "Tax Form|Please select a payer (company)."},
        {"W3", "Acme", "W-3|Please delete a W-2 form, not W-3."},
        {"1096", "Acme", "1096|Please delete a 1099 form, not 1096."},
        {"1094B", "Acme", "1094-B|Please delete a 1095-B form, not 1094-B."},
        {"1094C", "Acme", "1094-C|Please delete a 1095-C form, not 1094-C."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        prompter.shown.clear();
        RecordingEntryScreen& screen = serve(QString::fromLatin1(c.key));
        navigator.MutableState().payerText = QString::fromLatin1(c.payer);
        // In new mode the button means Cancel. The refusals come ahead of that, so the mode is
        // still New afterwards.
        navigator.MutableState().mode = NavigatorMode::New;
        navigator.cmdDelete_Click();
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(prompter.shown.value(0).style(), 48);
        EXPECT_TRUE(screen.calls.isEmpty());
        EXPECT_EQ(navigator.State().mode, NavigatorMode::New);
    }
}

TEST_F(NavigatorCommands, CancelLeavesNewModeAndClearsTheRecipient)
{
    for (const char* key : {"1099MISC", "W2C"}) {
        SCOPED_TRACE(key);
        RecordingEntryScreen& screen = serve(QString::fromLatin1(key));
        // The recipients stay listed after Cancel and just the selection goes, which three lines
        // with one chosen make visible.
        navigator.SetRecipientLines(lines(3));
        navigator.SetRecipientSelection(1, false);
        navigator.MutableState().mode = NavigatorMode::New;
        navigator.MutableState().newEnabled = false;
        navigator.cmdDelete_Click();

        // The W-2C screen is emptied as a whole; the 1099-MISC loses the recipient and keeps the
        // payer.
        const QString clear = QString::fromLatin1(key) == QLatin1String("W2C") ? QStringLiteral("FullClear")
                                                                             : QStringLiteral("RecipientClear");
        EXPECT_EQ(screen.calls, (QStringList{clear, QStringLiteral("LeaveNewMode")}));
        EXPECT_EQ(navigator.State().mode, NavigatorMode::Normal);
        // With no return on the screen there is nothing to delete, while New is on again for the
        // next one.
        EXPECT_FALSE(navigator.State().deleteEnabled);
        EXPECT_TRUE(navigator.State().newEnabled);
        EXPECT_EQ(navigator.RecipientLines().size(), 3u);
        EXPECT_FALSE(navigator.RecipientSelection().has_value());
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(NavigatorCommands, DeleteAsksToPickAFinishedReturnFirst)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    // A finished return is listed but none is chosen. That is asked for before anything is
    // cleared, and New keeps the state it had, unlike after a declined question.
    navigator.SetFinishedLines(lines(1));
    navigator.MutableState().newEnabled = false;
    navigator.cmdDelete_Click();
    EXPECT_EQ(shown(),
              QStringList{QStringLiteral("1099-MISC|Please select a recipient/payee before deleting its tax record.")});
    EXPECT_TRUE(screen.calls.isEmpty());
    EXPECT_FALSE(navigator.State().newEnabled);
}

TEST_F(NavigatorCommands, DecliningTheDeleteQuestionEmptiesTheVoidBoxOnly)
{
    addFinished1099Misc();
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    screen.recipientTin = QStringLiteral("111-22-3333");
    // The mark is already set, so emptying it is a real change: a later save must not void a
    // return that the user chose to keep.
    screen.voidMark = QStringLiteral("X");
    navigator.SetFinishedLines({line(QStringLiteral("Lee, Ann"), 3, 1)});
    navigator.SetFinishedSelection(0, false);
    navigator.MutableState().bottomList = true;
    prompter.answers.clear();
    prompter.answers.enqueue(MsgResult::No);
    navigator.cmdDelete_Click();

    EXPECT_EQ(shown(), QStringList{QStringLiteral("1099-MISC|Are you sure you want to delete this 1099-MISC transaction?")});
    EXPECT_EQ(prompter.shown[0].style(), 52);
    // The text after the colon is the mark passed on, here empty. No update follows, which is why
    // the row is still counted below.
    EXPECT_EQ(screen.calls, QStringList{QStringLiteral("SetVoidMark:")});
    EXPECT_EQ(count(QStringLiteral("1099MISC")), 1);
    EXPECT_TRUE(navigator.State().newEnabled);
}

TEST_F(NavigatorCommands, AnUndeletePressedWhileTheVoidReloadsPutsTheReturnAndIts1096Back)
{
    addFinished1099Misc();
    addRecipient(7, 3, QStringLiteral("111-22-3333"));
    // The 1096 has to exist beforehand, as the void removes or rebuilds it and the test asks for
    // the same row back. The direct call does not pass through the recording procedures.
    ASSERT_EQ(BuildTemp1096(db, 7, QStringLiteral("1099MISC")), Build1096Result::Created);
    const QStringList stored = rowsOf(QStringLiteral("1099MISC"));
    const QStringList summary = rowsOf(QStringLiteral("1096"));
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    screen.recipientTin = QStringLiteral("111-22-3333");
    screen.onUpdate = real1099MiscUpdate(screen);
    offerVoidScope(screen, 3, 1);
    navigator.SetFinishedLines({line(QStringLiteral("Lee, Ann"), 3, 1)});
    navigator.SetFinishedSelection(0, false);
    navigator.MutableState().bottomList = true;
    navigator.MutableState().finishedIndex = 0;

    // While the void reloads the screen the user presses Delete (now Undelete) and Save.
    int reloads = 0;
    NavigatorMode modeDuringReload = NavigatorMode::Normal;
    QStringList rowsDuringReload;
    navigator.SetListClickHandlers([] {}, [&] {
        // The restored return is shown through the same handler. Without this stop the second run
        // would overwrite what was noted during the first.
        if (++reloads > 1)
            return;  // the restored return shown
        modeDuringReload = navigator.State().mode;
        // Read inside the reload to show that the rows are already gone from the file at the
        // moment the Undelete is pressed.
        rowsDuringReload = rowsOf(QStringLiteral("1099MISC"));
        if (modeDuringReload == NavigatorMode::Undelete) {
            navigator.PressSave();    // refused: an action runs
            navigator.PressDelete();  // the Undelete the refresh allows
        }
    });
    prompter.answers.clear();
    prompter.answers.enqueue(MsgResult::Yes);
    navigator.cmdDelete_Click();

    EXPECT_EQ(modeDuringReload, NavigatorMode::Undelete);
    EXPECT_TRUE(rowsDuringReload.isEmpty());
    EXPECT_EQ(screen.calls.mid(0, 3), (QStringList{QStringLiteral("ReturnClear"), QStringLiteral("SetVoidMark:X"),
                                                   QStringLiteral("Update")}));
    // The Undelete saves nothing from the emptied screen: the stored rows come back.
    EXPECT_EQ(screen.calls.count(QStringLiteral("Update")), 1);
    EXPECT_FALSE(screen.calls.contains(QStringLiteral("Verify")));
    EXPECT_EQ(rowsOf(QStringLiteral("1099MISC")), stored);
    EXPECT_EQ(rowsOf(QStringLiteral("1096")), summary);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1099-MISC|Are you sure you want to delete this 1099-MISC transaction?")});
    // Taken back, the void offers nothing more.
    EXPECT_EQ(navigator.State().mode, NavigatorMode::Normal);
    EXPECT_EQ(navigator.DeleteCaption(), QStringLiteral("&Delete"));
    EXPECT_FALSE(navigator.UndeleteOffered());
    EXPECT_FALSE(navigator.Busy());
}

// The navigator tells the screens whether it would take a Delete press now: always when
// no command runs; during a void only while it reloads the panel, where the press is the
// Undelete; never during the void's closing passes or another command's, where a press is
// refused and the offer stands.
TEST_F(NavigatorCommands, ItTakesADeletePressWhenNoCommandRunsOrWhileTheVoidReloads)
{
    addFinished1099Misc();
    addRecipient(7, 3, QStringLiteral("111-22-3333"));
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    screen.recipientTin = QStringLiteral("111-22-3333");
    screen.onUpdate = real1099MiscUpdate(screen);
    offerVoidScope(screen, 3, 1);
    navigator.SetFinishedLines({line(QStringLiteral("Lee, Ann"), 3, 1)});
    navigator.SetFinishedSelection(0, false);
    navigator.MutableState().bottomList = true;
    navigator.MutableState().finishedIndex = 0;
    EXPECT_TRUE(navigator.TakesDeletePress());

    // Each moment of the void and whether a press would be taken then; a press at the
    // first closing pass, which must change nothing.
    QStringList moments;
    // Notes the moment together with the answer at that instant, so the final comparison checks
    // the order of events and the answers in one go.
    auto noted = [&](const QString& moment) {
        moments << moment + (navigator.TakesDeletePress() ? QStringLiteral(": taken") : QStringLiteral(": refused"));
    };
    bool reloaded = false;
    bool pressed = false;
    navigator.SetListClickHandlers([] {}, [&] {
        // Only the first reload is noted, so a later one cannot change the list of moments.
        if (reloaded)
            return;
        reloaded = true;
        noted(QStringLiteral("reload"));
    });
    view.onYield = [&] {
        noted(QStringLiteral("pass"));
        // exchange sets the flag before PressDelete runs, so the press happens once even if it
        // should lead to another pass.
        if (reloaded && !std::exchange(pressed, true))
            navigator.PressDelete();
    };
    prompter.answers.clear();
    prompter.answers.enqueue(MsgResult::Yes);
    navigator.cmdDelete_Click();
    view.onYield = {};

    // One reload, where the press is taken, and then three closing passes, where it is refused.
    EXPECT_EQ(moments, (QStringList{QStringLiteral("reload: taken"), QStringLiteral("pass: refused"),
                                    QStringLiteral("pass: refused"), QStringLiteral("pass: refused")}));
    EXPECT_TRUE(pressed);
    // The press in the closing pass was refused: the void stands, and so does its offer.
    EXPECT_EQ(count(QStringLiteral("1099MISC")), 0);
    EXPECT_TRUE(navigator.UndeleteOffered());
    EXPECT_TRUE(navigator.TakesDeletePress());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1099-MISC|Are you sure you want to delete this 1099-MISC transaction?")});

    // Another command's passes refuse it too (a payer choice, which withdraws the offer
    // first).
    moments.clear();
    view.onYield = [&] { noted(QStringLiteral("pass")); };
    navigator.cboCompany_Click(QStringLiteral("0001   Acme Supply"), 0);
    // The hook is taken off at once, as it captures locals of this test and the view lives on
    // until the fixture ends.
    view.onYield = {};
    EXPECT_FALSE(moments.isEmpty());
    // Compared with the total instead of a fixed number: how many passes a payer choice makes does
    // not matter as long as none would take the press.
    EXPECT_EQ(moments.count(QStringLiteral("pass: refused")), moments.size()) << moments.join(u' ').toStdString();
    EXPECT_TRUE(navigator.TakesDeletePress());
}

// A void whose rows could not be kept has nothing to take back: neither while it reloads
// the panel nor after it does the Delete button read "Undelete", and a press during the
// reload is refused like any press while a command runs.
TEST_F(NavigatorCommands, AVoidWhoseRowsWereNotKeptOffersNoUndelete)
{
    struct Case {
        const char* name;
        std::optional<VoidScope> scope;   // the rows the screen names for its void
    };
    // The first table of this scope can be read and the second does not exist. A part of the rows
    // is not enough for an offer, because an Undelete has to bring back the whole.
    VoidScope unreadable;
    unreadable.PersId = 3;
    unreadable.ClientId = 1;
    unreadable.Rows = {{QStringLiteral("1099MISC"), QStringLiteral("PERSID = ? AND COMPFEDID = ?"), {3, 7}},
                       {QStringLiteral("NoSuchTable"), QStringLiteral("PersID = ?"), {3}}};
    const Case cases[] = {{"the screen names no rows", std::nullopt}, {"a row that cannot be read", unreadable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM [1099MISC]"));
        addFinished1099Misc();
        RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
        // The first case leaves its mark on mode, record and stored return, so each is put back
        // before the second void.
        navigator.MutableState().mode = NavigatorMode::Normal;
        screen.calls.clear();
        screen.recipientTin = QStringLiteral("111-22-3333");
        screen.onUpdate = real1099MiscUpdate(screen);
        dynamic_cast<RecordingReturnScreen&>(screen).voidScope = c.scope;
        navigator.SetFinishedLines({line(QStringLiteral("Lee, Ann"), 3, 1)});
        navigator.SetFinishedSelection(0, false);
        navigator.MutableState().bottomList = true;
        navigator.MutableState().finishedIndex = 0;

        QStringList duringReload;
        navigator.SetListClickHandlers([] {}, [&] {
            duringReload << navigator.DeleteCaption()
                         << (navigator.DeleteCaptionRed() ? QStringLiteral("red") : QStringLiteral("window text"));
            // Pressed on purpose during the reload. Had it been taken, the handler could have run
            // again and added to the list, or a message about a restored return would show.
            navigator.PressDelete();
        });
        prompter.shown.clear();
        prompter.answers.clear();
        prompter.answers.enqueue(MsgResult::Yes);
        navigator.cmdDelete_Click();

        EXPECT_EQ(duringReload, (QStringList{QStringLiteral("&Delete"), QStringLiteral("window text")}));
        EXPECT_EQ(count(QStringLiteral("1099MISC")), 0);
        for (const QString& text : shown())
            EXPECT_FALSE(text.contains(QStringLiteral("restored"))) << text.toStdString();
        EXPECT_FALSE(screen.calls.contains(QStringLiteral("SetDeleteCaption:Undelete")))
            << screen.calls.join(u' ').toStdString();
        EXPECT_FALSE(navigator.UndeleteOffered());
        EXPECT_EQ(navigator.State().mode, NavigatorMode::Normal);
        EXPECT_EQ(navigator.DeleteCaption(), QStringLiteral("&Delete"));
        EXPECT_FALSE(navigator.Busy());
    }
}

// After the void has ended the Delete button still reads "Undelete" in red; its press
// puts back the rows the void changed as they were, and refuses with a message when what
// the void left has changed since, writing nothing.
TEST_F(NavigatorCommands, UndeleteAfterTheVoidPutsTheRowsBackOrSaysWhyNot)
{
    struct Case {
        const char* name;
        // Each statement alters what the void left behind: one puts a return under the same key,
        // the other edits the recipient whose row was kept. The two lead to different messages.
        const char* changeSince;   // a statement run between the void and the Undelete
        const char* refusal;       // empty: the return comes back
    };
    const Case cases[] = {
        {"nothing changed", "", ""},
        {"the return stored again",
         "INSERT INTO [1099MISC] (COMPFEDID, PERSID, R_SSN, ID_CLIENT, FINISHED, VOID) "
         "VALUES (7, 3, '111-22-3333', '1', 0, '')",
         "1099-MISC|The voided 1099-MISC return could not be restored: a return of this recipient has been stored "
         "or changed since."},
        {"the recipient edited", "UPDATE PERSON SET FNAME = 'Anne' WHERE PersID = 3",
         "1099-MISC|The voided 1099-MISC return could not be restored: the data it was stored with has changed "
         "since."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM [1099MISC]"));
        exec(QStringLiteral("DELETE FROM PERSON"));
        exec(QStringLiteral("DELETE FROM [1096]"));
        addFinished1099Misc();
        addRecipient(7, 3, QStringLiteral("111-22-3333"));
        // Set so that the void's reset to 0 is a real change, which the Undelete has to reverse in
        // PERSON as well as in the return's table.
        exec(QStringLiteral("UPDATE PERSON SET [1099MISC] = -1 WHERE PersID = 3"));
        ASSERT_EQ(BuildTemp1096(db, 7, QStringLiteral("1099MISC")), Build1096Result::Created);
        // What the user saved on the 1096 screen: the final-return mark and the TIN.
        exec(QStringLiteral("UPDATE [1096] SET CHKFINAL = 'X', FEDERALID = '98-7654321'"));
        const QStringList stored = rowsOf(QStringLiteral("1099MISC"));
        const QStringList people = rowsOf(QStringLiteral("PERSON"));
        const QStringList summary = rowsOf(QStringLiteral("1096"));
        RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
        screen.recipientTin = QStringLiteral("111-22-3333");
        // The real update is built once and moved into the new function, which adds the reset of
        // the flag and reports failure if either statement fails.
        screen.onUpdate = [this, update = real1099MiscUpdate(screen)] {
            // The update of a void resets the recipient's flag too.
            return update() && db.Execute(QStringLiteral("UPDATE PERSON SET [1099MISC] = 0 WHERE PersID = 3"),
                                          QStringLiteral("ReSet 1099MISC Switch")) == 0;
        };
        offerVoidScope(screen, 3, 1);
        navigator.SetFinishedLines({line(QStringLiteral("Lee, Ann"), 3, 1)});
        navigator.SetFinishedSelection(0, false);
        navigator.MutableState().bottomList = true;
        navigator.SetListClickHandlers([] {}, [] {});
        prompter.shown.clear();
        prompter.answers.clear();
        prompter.answers.enqueue(MsgResult::Yes);
        navigator.cmdDelete_Click();

        ASSERT_EQ(count(QStringLiteral("1099MISC")), 0);
        EXPECT_TRUE(navigator.UndeleteOffered());
        EXPECT_EQ(navigator.DeleteCaption(), QStringLiteral("Undelete"));
        EXPECT_TRUE(navigator.DeleteCaptionRed());
        // Tests the first character, so an empty string means that nothing is run between void and
        // Undelete.
        if (*c.changeSince)
            exec(QString::fromLatin1(c.changeSince));
        // Taken after the change, because a refused Undelete has to leave the file as it finds it,
        // with that change in place.
        const QStringList beforeUndelete = rowsOf(QStringLiteral("1099MISC")) + rowsOf(QStringLiteral("PERSON"));
        prompter.shown.clear();
        screen.calls.clear();
        navigator.PressDelete();

        EXPECT_FALSE(screen.calls.contains(QStringLiteral("Update")));
        // The offer ends with the press whether the return came back or not; a refused Undelete
        // cannot be tried again.
        EXPECT_EQ(navigator.DeleteCaption(), QStringLiteral("&Delete"));
        EXPECT_FALSE(navigator.DeleteCaptionRed());
        EXPECT_FALSE(navigator.UndeleteOffered());
        if (*c.refusal) {
            EXPECT_EQ(shown(), QStringList{QString::fromLatin1(c.refusal)});
            EXPECT_EQ(rowsOf(QStringLiteral("1099MISC")) + rowsOf(QStringLiteral("PERSON")), beforeUndelete);
            continue;
        }
        EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(u' ').toStdString();
        EXPECT_EQ(rowsOf(QStringLiteral("1099MISC")), stored);
        EXPECT_EQ(rowsOf(QStringLiteral("PERSON")), people);
        // The 1096 the void removed comes back as it was stored, not rebuilt.
        EXPECT_EQ(rowsOf(QStringLiteral("1096")), summary);
        // One rebuild, that of the void, and none by the Undelete. The record is not cleared
        // between cases, so the count of 1 relies on this case being the first in the table.
        EXPECT_EQ(summaries.calls.count(QStringLiteral("BuildTemp1096:1099MISC")), 1);
    }
}

// Whatever else the user does after a void withdraws its Undelete: the next Delete is a
// Delete again. (Save is no such command: it does nothing while the Undelete stands.)
TEST_F(NavigatorCommands, AnyOtherCommandOrChoiceWithdrawsTheUndelete)
{
    struct Case {
        const char* name;
        std::function<void(Navigator&)> act;
    };
    const Case cases[] = {
        {"New", [](Navigator& n) { n.cmdNew_Click(); }},
        {"a sort", [](Navigator& n) { n.ChooseSort(QStringLiteral("TIN")); }},
        {"a payer choice", [](Navigator& n) { n.cboCompany_Click(QStringLiteral("0001   Acme Supply"), 0); }},
        {"another form type", [](Navigator& n) { n.SetFormKey(QStringLiteral("1099INT")); }},
        {"the payer dropped", [](Navigator& n) { n.DropPayer(); }},
        {"another form type written into the state",
         [](Navigator& n) {
             n.MutableState().formKey = QStringLiteral("1099INT");
             n.NotifyChanged();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM [1099MISC]"));
        addFinished1099Misc();
        RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
        screen.recipientTin = QStringLiteral("111-22-3333");
        screen.onUpdate = real1099MiscUpdate(screen);
        offerVoidScope(screen, 3, 1);
        navigator.MutableState().mode = NavigatorMode::Normal;
        // With no finished lines listed, Delete does not ask for one to be picked and voids the
        // return on the screen.
        navigator.SetFinishedLines({});
        navigator.SetListClickHandlers([] {}, [] {});
        prompter.answers.clear();
        navigator.cmdDelete_Click();
        // The offer has to stand first; a void without one would make the checks after the action
        // pass for nothing.
        ASSERT_TRUE(navigator.UndeleteOffered());

        c.act(navigator);
        EXPECT_FALSE(navigator.UndeleteOffered());
        EXPECT_NE(navigator.State().mode, NavigatorMode::Undelete);
        EXPECT_NE(navigator.DeleteCaption(), QStringLiteral("Undelete"));
        EXPECT_FALSE(navigator.DeleteCaptionRed());
        // Withdrawing the offer does not restore anything: the return stays voided.
        EXPECT_EQ(count(QStringLiteral("1099MISC")), 0);
    }
}

// The reload after a void follows lblFinishedIndex: empty (no finished return taken up
// yet) reloads through the recipient list's click; a chosen line, or "-1" after a refill
// of the lists, through the finished list's.
TEST_F(NavigatorCommands, TheReloadAfterAVoidFollowsTheFinishedIndex)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("W2G"));
    struct Case {
        const char* name;
        std::optional<qsizetype> index;
        bool refilled;
        const char* reload;
    };
    // Empty and -1 both mean that no line is chosen, yet they lead to different lists. The third
    // case starts empty and gets its -1 from the re-sort.
    for (const Case& c : {Case{"never chosen", std::nullopt, false, "recipient"}, Case{"chosen", 0, false, "finished"},
                          Case{"after a refill", std::nullopt, true, "finished"}}) {
        SCOPED_TRACE(c.name);
        navigator.MutableState().finishedIndex = c.index;
        if (c.refilled)
            navigator.cboSort_Click();
        // The void empties the TIN with the rest of the return's key in mind, so the box is filled
        // anew for each case to get past the check for an empty key.
        screen.recipientTin = QStringLiteral("111-22-3333");
        QStringList reloads;
        navigator.SetListClickHandlers([&] { reloads << QStringLiteral("recipient"); },
                                       [&] { reloads << QStringLiteral("finished"); });
        navigator.cmdDelete_Click();
        EXPECT_EQ(reloads, QStringList{QString::fromLatin1(c.reload)});
    }
}

TEST_F(NavigatorCommands, VoidOfAW2GEmptiesAndSavesWithoutVoidBox)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("W2G"));
    screen.recipientTin = QStringLiteral("111-22-3333");
    // Starts with the value that must not be found, so the check also fails if the handler does
    // not run at all.
    NavigatorMode modeDuringReload = NavigatorMode::Undelete;
    navigator.SetListClickHandlers([&] { modeDuringReload = navigator.State().mode; }, [] {});
    navigator.cmdDelete_Click();

    // The W-2G screen's buttons come back on like every other screen's.
    EXPECT_EQ(screen.calls, (QStringList{QStringLiteral("ReturnClear"), QStringLiteral("Update"),
                                         QStringLiteral("SetDeleteCaption:&Delete"), QStringLiteral("FullClear"),
                                         QStringLiteral("FullClear"), QStringLiteral("EnableSave"),
                                         QStringLiteral("EnableNew"), QStringLiteral("EnableDelete")}));
    EXPECT_EQ(modeDuringReload, NavigatorMode::Normal);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(NavigatorCommands, VoidWithAnEmptyKeyBoxWritesNothing)
{
    // The TIN box is left empty, so there is no key to void by. The command ends before the first
    // call on the screen but still turns New back on.
    RecordingEntryScreen& screen = serve(QStringLiteral("1099Q"));
    navigator.MutableState().newEnabled = false;
    navigator.cmdDelete_Click();
    EXPECT_TRUE(screen.calls.isEmpty());
    EXPECT_TRUE(navigator.State().newEnabled);
}

// ---- the screen's own buttons and the roles of single screens ----

TEST_F(NavigatorCommands, PayerChoicePreparesTheScreenPerFormType)
{
    struct Case {
        const char* key;
        NavigatorMode mode;
        // The whole record is compared, so a second clearing of the screen or a changed order
        // fails the case.
        QStringList calls;
        QString panelDelete;
    };
    const QString w2cCaption =
        QStringLiteral("SetScreenCaption:Tax Form W-2C --- This software does not support E-File for this form type.");
    const Case cases[] = {
        // The 1098 screen's own Delete button is reset; the panel's keeps "&Cancel". Every
        // refill of the finished returns ends by clearing the screen (the 1095 screens
        // keep their payer).
        {"1098", NavigatorMode::New, {"SetDeleteCaption:&Delete", "FullClear", "EnableNew"}, QStringLiteral("&Cancel")},
        {"1099MISC", NavigatorMode::New, {"FullClear", "EnableNew"}, QStringLiteral("&Delete")},
        // W-2C: caption and notice, its tabs back to the first, the whole screen emptied
        // once, by the payer choice itself.
        {"W2C", NavigatorMode::Normal,
         {w2cCaption, "EnableNoticeTimer", "ShowFirstTab", "FullClear", "EnableNew"},
         QStringLiteral("&Delete")},
        {"1095B", NavigatorMode::Normal, {"RecipientClear", "EnableNew", "PopulatePayerInPartIII"},
         QStringLiteral("&Delete")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        RecordingEntryScreen& screen = serve(QString::fromLatin1(c.key));
        screen.calls.clear();
        navigator.MutableState().mode = c.mode;
        navigator.cboCompany_Click(QStringLiteral("0001   Acme Supply"), 0);
        EXPECT_EQ(screen.calls, c.calls);
        EXPECT_EQ(navigator.DeleteCaption(), c.panelDelete);
    }
}

// A W-2C being typed stays on its screen while the lists are refilled: by a re-sort, by
// a search that picks no line or several, by Backspace in the search box, by the
// refill after a recipient's save; one without unsaved corrections is cleared by each
// refill of the recipient list, as the 1099-MISC screen is by each refill. Without a
// payer a refill changes neither the lists nor the screen.
TEST_F(NavigatorCommands, RefillsLeaveAW2cBeingTypedClearOneNotAndChangeNothingWithoutAPayer)
{
    // Both forms get a finished return, so the lower list has a line after each refill. YEAR is
    // the finished mark of the W-2C, as FINISHED is for the 1099-MISC.
    insertRow(QStringLiteral("W2C"), {{QStringLiteral("COMPFEDID"), 7},
                                      {QStringLiteral("PERSID"), 3},
                                      {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                      {QStringLiteral("EE_SSN"), QStringLiteral("111-22-3333")},
                                      {QStringLiteral("EE_LNAME"), QStringLiteral("Lee")},
                                      {QStringLiteral("YEAR"), QStringLiteral("X")}});
    addFinished1099Misc();
    // Two employees with an SSN, listed for either form.
    addRecipient(7, 4, QStringLiteral("444-55-6666"));
    addRecipient(7, 5, QStringLiteral("555-66-7777"));
    // Applied to both recipients so that either form lists them; both are named Lee, which is what
    // makes the search for "lee" stop at two lines.
    exec(QStringLiteral("UPDATE PERSON SET NAME2 = '', CHKSSN = -1"));
    NavigatorPicks picks(navigator, db, prompter, screens);
    // The refills are kept as functions so that the same five run for each form and typing state.
    const std::pair<const char*, std::function<void()>> refills[] = {
        {"re-sort", [&] { navigator.cboSort_Click(); }},
        {"search, no line", [&] { picks.SetSearchText(QStringLiteral("nobody")); picks.cmdSearch_Click(); }},
        {"search, two lines",
         [&] {
             picks.SetSearchText(QStringLiteral("lee"));
             picks.cmdSearch_Click();
             EXPECT_EQ(navigator.RecipientLines().size(), 2u);
         }},
        {"Backspace", [&] { picks.txtSearch_KeyPress(8); }},
        {"recipient saved", [&] { navigator.ListFinishedReturns(); }},
    };
    for (const char* key : {"W2C", "1099MISC"}) {
        RecordingEntryScreen& screen = serve(QString::fromLatin1(key));
        gNavigatorPayerChosen = true;
        const bool w2c = QString::fromLatin1(key) == u"W2C";
        // Typing is tried on the W-2C alone, as it is the screen that protects unsaved
        // corrections.
        for (const bool typing : w2c ? std::vector<bool>{true, false} : std::vector<bool>{false}) {
            for (const auto& [what, refill] : refills) {
                SCOPED_TRACE(std::string(key) + ", " + what + (typing ? ", typing" : ""));
                screen.calls.clear();
                screen.changed = typing;
                refill();
                const bool cleared = screen.calls.contains(QStringLiteral("FullClear"));
                // A saved recipient refills the finished returns and not the recipients, so it
                // does not clear a W-2C even when nothing is being typed.
                const bool recipientsListed = std::string_view(what) != "recipient saved";
                // The 1099-MISC is cleared by each of the five. The W-2C is cleared when nothing
                // is being typed and the recipient list was refilled, which comes to four of its
                // ten runs.
                EXPECT_EQ(cleared, !w2c || (!typing && recipientsListed)) << screen.calls.join(u',').toStdString();
                EXPECT_FALSE(navigator.FinishedLines().empty());
            }
        }
        screen.changed = false;

        navigator.SetFinishedLines(lines(2));
        // With the key gone, the two made-up lines must survive the call; a refill for no payer
        // would have emptied the list.
        navigator.MutableState().payerKey.reset();
        screen.calls.clear();
        navigator.ListFinishedReturns();
        EXPECT_TRUE(screen.calls.isEmpty()) << key;
        EXPECT_EQ(navigator.FinishedLines().size(), 2u) << key;
    }
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(u'|').toStdString();
}

TEST_F(NavigatorCommands, SummaryScreensFillTheLowerListThemselves)
{
    // W-3: all filing methods; the screen's filler replaces both lists.
    RecordingEntryScreen& w3 = serve(QStringLiteral("W3"));
    w3.summaryLines = std::vector<ListLine>{line(QStringLiteral("Lee, Ann"), 3), line(QStringLiteral("Roe, Bo"), 4)};
    navigator.SetRecipientLines(lines(2));
    // Starts on another method so that the switch to "A" by the payer choice shows.
    gW3FilingMethod = QStringLiteral("P");
    navigator.cboCompany_Click(QStringLiteral("0001   Acme Supply"), 0);
    EXPECT_EQ(gW3FilingMethod, QStringLiteral("A"));
    EXPECT_EQ(w3.calls.mid(0, 3), (QStringList{QStringLiteral("SetFilingMethod:All"),
                                               QStringLiteral("FillSummaryList"), QStringLiteral("FullClear")}));
    EXPECT_TRUE(navigator.RecipientLines().empty());
    ASSERT_EQ(navigator.FinishedLines().size(), 2u);
    EXPECT_EQ(navigator.FinishedLines()[1].persId, std::optional<qint64>(4));

    // The re-sort asks the W-3 screen again; a filler with nothing to say leaves the lists.
    w3.summaryLines = std::vector<ListLine>{line(QStringLiteral("Lee, Ann"), 3)};
    navigator.cboSort_Click();
    EXPECT_EQ(navigator.FinishedLines().size(), 1u);
    // No value is not the same as an empty list: the screen has nothing to say, so the one line
    // from before stays.
    w3.summaryLines.reset();
    navigator.cboSort_Click();
    EXPECT_EQ(navigator.FinishedLines().size(), 1u);

    // 1094-B does the same through its own filler.
    RecordingEntryScreen& b = serve(QStringLiteral("1094B"));
    b.summaryLines = std::vector<ListLine>{line(QStringLiteral("Holder, Al"), 5)};
    navigator.cboCompany_Click(QStringLiteral("0001   Acme Supply"), 0);
    EXPECT_EQ(b.calls.mid(0, 2), (QStringList{QStringLiteral("FillSummaryList"), QStringLiteral("FullClear")}));
}

TEST_F(NavigatorCommands, W3cListsTheW2csOfTheYearItsScreenShows)
{
    for (const auto& [persId, year] : {std::pair{3, "2013"}, std::pair{4, "2014"}, std::pair{5, "2014"}}) {
        insertRow(QStringLiteral("W2C"), {{QStringLiteral("COMPFEDID"), 7},
                                          {QStringLiteral("PERSID"), persId},
                                          {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                          {QStringLiteral("EE_SSN"), QStringLiteral("111-22-333%1").arg(persId)},
                                          {QStringLiteral("EE_LNAME"), QStringLiteral("Lee")},
                                          {QStringLiteral("YEAR"), QStringLiteral("X")},
                                          {QStringLiteral("YR_CORR"), QString::fromLatin1(year)}});
    }
    RecordingEntryScreen& screen = serve(QStringLiteral("W3C"));
    navigator.cboCompany_Click(QStringLiteral("0001   Acme Supply"), 0);
    // A payer choice drops the year first, as the year shown belonged to the payer before.
    EXPECT_EQ(screen.calls.mid(0, 2), (QStringList{QStringLiteral("ClearYearChoice"), QStringLiteral("FullClear")}));

    // With 2014 on the screen, two of the three returns remain, those of recipients 4 and 5; the
    // one corrected for 2013 is left out.
    screen.correctedYear = QStringLiteral("2014");
    navigator.cboSort_Click();
    ASSERT_EQ(navigator.FinishedLines().size(), 2u);
    EXPECT_EQ(navigator.FinishedLines()[0].persId, std::optional<qint64>(4));
    EXPECT_EQ(navigator.FinishedLines()[1].persId, std::optional<qint64>(5));
}

TEST_F(NavigatorCommands, NewOn1095BClearsThePartWhoseNameIsMissing)
{
    struct Case {
        const char* employer;
        const char* issuer;
        const char* firstCovered;
        QStringList calls;
    };
    // A part is cleared when its own name is missing and the other one is there. With both names
    // present neither is touched, and with both missing just the buttons change.
    const Case cases[] = {
        {"", "Issuer Co", "", {"RecipientClear", "ClearEmployerPart", "FocusBox:txt_FName", "EnterNewMode"}},
        {"Acme", "", "", {"RecipientClear", "ClearIssuerPart", "FocusBox:txt_FName", "EnterNewMode"}},
        {"Acme", "Issuer Co", "", {"RecipientClear", "FocusBox:txt_FName", "EnterNewMode"}},
        // A covered individual on the screen: only the buttons change.
        {"Acme", "", "Ann", {"EnterNewMode"}},
        {"", "", "", {"EnterNewMode"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.employer) + "|" + c.issuer + "|" + c.firstCovered);
        RecordingEntryScreen& screen = serve(QStringLiteral("1095B"));
        screen.calls.clear();
        screen.boxes = {{QStringLiteral("txtCompName"), QString::fromLatin1(c.employer)},
                        {QStringLiteral("txtIssuerName"), QString::fromLatin1(c.issuer)},
                        {QStringLiteral("txt28"), QString::fromLatin1(c.firstCovered)}};
        // The case before ended in new mode, where the press would no longer start from the same
        // point.
        navigator.MutableState().mode = NavigatorMode::Normal;
        navigator.cmdNew_Click();
        EXPECT_EQ(screen.calls, c.calls);
    }
}

// The panel and the screen have Delete buttons of their own. Each turns to Cancel by the state of
// its own New button, so the four combinations give four different outcomes.
TEST_F(NavigatorCommands, RefusedSaveOutsideNewModePutsCancelOnEachDeleteWhoseNewIsOff)
{
    struct Case {
        bool panelNew;
        bool screenNew;
        NavigatorMode panelMode;
        bool screenCancel;
    };
    const Case cases[] = {
        {true, true, NavigatorMode::Normal, false},
        {false, true, NavigatorMode::New, false},
        {true, false, NavigatorMode::Normal, true},
        {false, false, NavigatorMode::New, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "panel New " << c.panelNew << ", screen New " << c.screenNew);
        RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
        screen.calls.clear();
        screen.recipientTin = QStringLiteral("111-22-3333");
        screen.verifyAnswer = false;
        screen.newEnabled = c.screenNew;
        navigator.MutableState().mode = NavigatorMode::Normal;
        navigator.MutableState().newEnabled = c.panelNew;
        navigator.cmdSave_Click();
        EXPECT_EQ(navigator.State().mode, c.panelMode);
        EXPECT_EQ(screen.calls.contains(QStringLiteral("SetDeleteCaption:&Cancel")), c.screenCancel);
        EXPECT_FALSE(screen.calls.contains(QStringLiteral("Update")));
        EXPECT_FALSE(screen.calls.contains(QStringLiteral("SaveNew")));
    }
}

TEST_F(NavigatorCommands, StoredNewReturnGivesTheScreenItsPrintAndDeleteBack)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    navigator.MutableState().mode = NavigatorMode::New;
    navigator.MutableState().newEnabled = false;
    screen.onSaveNew = [this] { addFinished1099Misc(); };
    navigator.cmdSave_Click();
    // Print and Delete come back after the update and before the payer is chosen again, so they
    // are the fourth and fifth calls; what follows them is not looked at.
    EXPECT_EQ(screen.calls.mid(0, 5), (QStringList{QStringLiteral("Verify"), QStringLiteral("SaveNew"),
                                                   QStringLiteral("Update"), QStringLiteral("EnablePrint"),
                                                   QStringLiteral("SetDeleteCaption:&Delete")}));
}

TEST_F(NavigatorCommands, VoidEndsWithTheScreensButtonsExceptOnW3C)
{
    struct Case {
        const char* key;
        QStringList tail;   // the screen's calls after the void's own members
    };
    // The void's own members differ: W-2C and W-3C delete through the screen, the 1095-C marks and
    // saves. The W-3C gets no calls afterwards, so its buttons are not turned on again.
    const Case cases[] = {
        // The refilled recipient list empties the W-2C screen (its finished list does not).
        {"W2C", {"DeleteReturn", "SetDeleteCaption:&Delete", "FullClear", "EnableSave", "EnableNew", "EnableDelete"}},
        {"W3C", {"DeleteReturn"}},
        // The refilled lists, each, empty the whole 1095-C screen; the void's end turns
        // its buttons on again.
        {"1095C", {"SetVoidMark:X", "Update", "RecipientClear", "SetDeleteCaption:&Delete", "FullClear", "FullClear",
                   "EnableSave", "EnableNew", "EnableDelete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        RecordingEntryScreen& screen = serve(QString::fromLatin1(c.key));
        screen.calls.clear();
        screen.payerBox = QStringLiteral("Acme Supply");
        // The first name is filled for all three forms alike, so the recipient part does not look
        // empty to Delete.
        screen.boxes = {{QStringLiteral("txt_FName"), QStringLiteral("Ann")}};
        navigator.MutableState().mode = NavigatorMode::Normal;
        navigator.cmdDelete_Click();
        EXPECT_EQ(screen.calls, c.tail);
        EXPECT_EQ(navigator.DeleteCaption(), QStringLiteral("&Delete"));
    }
}

// ---- the transmittal procedures ----

TEST_F(NavigatorCommands, SummaryRebuildsAndLoadsGoThroughTheProceduresTheNavigatorWasGiven)
{
    struct Case {
        const char* name;
        const char* key;
        std::function<void(RecordingEntryScreen&)> command;
        QStringList calls;
    };
    // The three commands are kept apart from the table so that a row names a form, a command and
    // the procedures expected. They set the mode themselves, because the row before may have left
    // another one.
    const auto saveNew = [this](RecordingEntryScreen& screen) {
        navigator.MutableState().mode = NavigatorMode::New;
        navigator.MutableState().newEnabled = false;
        // Marked as corrected for each form saved this way, which matters for the 1095-C: its
        // corrected 1094-C is rebuilt as well.
        screen.boxes = {{QStringLiteral("txtCorrected"), QStringLiteral("X")}};
        navigator.cmdSave_Click();
    };
    const auto voidShown = [this](RecordingEntryScreen& screen) {
        screen.recipientTin = QStringLiteral("111-22-3333");
        screen.boxes = {{QStringLiteral("txt_FName"), QStringLiteral("Ann")}};
        navigator.MutableState().mode = NavigatorMode::Normal;
        navigator.cmdDelete_Click();
    };
    const auto choosePayer = [this](RecordingEntryScreen&) {
        navigator.MutableState().b1096Family = true;
        // The 1096 screen summarises one form type at a time, and this names it; the payees are
        // then listed for 1099INT.
        navigator.MutableState().summarisedFormKey = QStringLiteral("1099INT");
        navigator.cboCompany_Click(QStringLiteral("0001   Acme Supply"), 0);
    };
    const Case cases[] = {
        // A new return: its summary after the save, again as the payer is chosen anew
        // (1096 family only) and once more at the command's end.
        {"1099-MISC saved", "1099MISC", saveNew,
         {"BuildTemp1096:1099MISC", "BuildTemp1096:1099MISC", "BuildTemp1096:1099MISC"}},
        {"1095-C saved corrected", "1095C", saveNew,
         {"BuildTemp1096:1095C", "Build1094C", "Build1094CCorrected", "BuildTemp1096:1095C", "Build1094C",
          "Build1094CCorrected"}},
        {"1095-B saved", "1095B", saveNew,
         {"BuildTemp1096:1095B", "Build1094B", "BuildTemp1096:1095B", "Build1094B"}},
        // A void rebuilds the summary its form type feeds.
        {"1099-MISC voided", "1099MISC", voidShown, {"BuildTemp1096:1099MISC"}},
        {"1095-B voided", "1095B", voidShown, {"Build1094B"}},
        {"1095-C voided", "1095C", voidShown, {"Build1094C", "Build1094CCorrected"}},
        // The summary screens' work rows and lists.
        {"W-3 payer", "W3", choosePayer, {"CreateW3All"}},
        {"1094-B payer", "1094B", choosePayer, {"Load1094B"}},
        {"1094-C payer", "1094C", choosePayer, {"Load1094C"}},
        {"1096 payer", "1096", choosePayer, {"List1096Payees:1099INT", "BuildTemp1096:1096"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEntryScreen& screen = serve(QString::fromLatin1(c.key));
        // Cleared after serve and before the command, so the record holds the procedures of this
        // command alone.
        summaries.calls.clear();
        c.command(screen);
        EXPECT_EQ(summaries.calls, c.calls);
    }
}

// The 1094-B and 1094-C rebuilds after a save and a void show in the progress display
// what they write, and end with it empty.
TEST_F(NavigatorCommands, TransmittalRebuildsShowWhatTheyWriteInTheProgressDisplay)
{
    struct Case {
        const char* key;
        QStringList saved;
        QStringList voided;
    };
    // The first rebuild finds no row and creates it, the second finds that row and updates it.
    // Each empty text is the display being cleared after a rebuild.
    const Case cases[] = {
        {"1095B", {"Create 1094-B info", "", "Update 1094-B info", ""}, {"Update 1094-B info", ""}},
        // The corrected row, with no corrected return to count, shows no writing.
        {"1095C", {"Create 1094-C info", "", "Update 1094-C info", "", ""}, {"Update 1094-C info", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        RecordingEntryScreen& screen = serve(key);
        // The hook stores a finished return, so the rebuild that follows has something to count.
        // CORRECTED is left blank, so there is nothing to write for a corrected transmittal.
        screen.onSaveNew = [&] {
            insertRow(key, {{QStringLiteral("COMPFEDID"), 7},
                            {QStringLiteral("PERSID"), 3},
                            {QStringLiteral("R_SSN"), QStringLiteral("111-22-3333")},
                            {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                            {QStringLiteral("CORRECTED"), QString()},
                            {QStringLiteral("FINISHED"), -1}});
        };
        navigator.MutableState().mode = NavigatorMode::New;
        navigator.MutableState().newEnabled = false;
        view.progress.clear();
        navigator.cmdSave_Click();
        EXPECT_EQ(view.progress, c.saved);

        screen.recipientTin = QStringLiteral("111-22-3333");
        screen.boxes = {{QStringLiteral("txt_FName"), QStringLiteral("Ann")}};
        navigator.MutableState().mode = NavigatorMode::Normal;
        // The lines listed by the save are dropped, so that Delete goes straight to the return on
        // the screen and does not ask for a line to be picked.
        navigator.SetFinishedLines({});
        view.progress.clear();
        navigator.cmdDelete_Click();
        EXPECT_EQ(view.progress, c.voided);
    }
}

// The 1096 rebuild after a save shows what it writes in the progress display and ends
// with it empty.
TEST_F(NavigatorCommands, The1096RebuildShowsWhatItWritesInTheProgressDisplay)
{
    RecordingEntryScreen& screen = serve(QStringLiteral("1099MISC"));
    screen.onSaveNew = [&] {
        insertRow(QStringLiteral("1099MISC"), {{QStringLiteral("COMPFEDID"), 7},
                                               {QStringLiteral("PERSID"), 3},
                                               {QStringLiteral("R_SSN"), QStringLiteral("111-22-3333")},
                                               {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                               {QStringLiteral("RENTS"), QStringLiteral("10.00")},
                                               {QStringLiteral("EFILE"), QStringLiteral("N")},
                                               {QStringLiteral("VOID"), QString()},
                                               {QStringLiteral("FINISHED"), -1}});
    };
    navigator.MutableState().mode = NavigatorMode::New;
    navigator.MutableState().newEnabled = false;
    view.progress.clear();
    navigator.cmdSave_Click();
    // Stops the test if nothing was shown, because last() may not be called on an empty list.
    ASSERT_FALSE(view.progress.isEmpty());
    // Whether the row is created or updated is left open, as the save rebuilds the 1096 several
    // times; one of the two texts has to appear.
    EXPECT_TRUE(view.progress.contains(QStringLiteral("Create 1096 info"))
                || view.progress.contains(QStringLiteral("Update 1096 info")))
        << view.progress.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(view.progress.last(), QString());
}

// ---- form options ----

TEST(NavigatorFormOptionsTable, QuestionsAndCaptionsNameTheFormAsTheScreensDo)
{
    EXPECT_EQ(NavigatorFormOptions::byKey(QStringLiteral("1099MSA"))->questionLine,
              QStringLiteral("1099MSA form for the same recipient?"));
    EXPECT_EQ(NavigatorFormOptions::byKey(QStringLiteral("1099MSA"))->title, QStringLiteral("1099-SA"));
    EXPECT_EQ(NavigatorFormOptions::byKey(QStringLiteral("W2"))->questionLine,
              QStringLiteral("W-2 form for the same employee?"));
    EXPECT_EQ(NavigatorFormOptions::byKey(QStringLiteral("W2G"))->questionLine,
              QStringLiteral("W-2G form for the same winner?"));
    EXPECT_EQ(NavigatorFormOptions::byKey(QStringLiteral("1098"))->questionLine,
              QStringLiteral("1098 form for the same payer?"));
    EXPECT_EQ(NavigatorFormOptions::byKey(QStringLiteral("W2C"))->noEfileCaption(),
              QStringLiteral("Tax Form W-2C --- This software does not support E-File for this form type."));
    // An unknown key gives a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(NavigatorFormOptions::byKey(QStringLiteral("1099XYZ")), nullptr);
    // The sum pins how many of these eight forms lack e-file support, not which ones; for the W-2C
    // and the 1099-Q the caption is checked by name elsewhere.
    int noEfile = 0;
    for (const char* key : {"W2", "W2C", "W2G", "1099MISC", "1099Q", "5498MSA", "1098T", "1095C"})
        noEfile += NavigatorFormOptions::byKey(QString::fromLatin1(key))->noEfile ? 1 : 0;
    EXPECT_EQ(noEfile, 4);
}

} // namespace

// A summary form's save ends with the screen's own notice: the navigator adds no second
// one and leaves the summaries, the counters and the blank recipients alone.
TEST_F(NavigatorCommands, ASummaryFormsSaveRunsNothingAfterTheScreensUpdate)
{
    // One blank recipient is stored ahead of the loop and counted after each save. It must still
    // be there at the end, as a clean-up by any of the five forms would remove it.
    exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN) VALUES (99, 1, '')"));
    for (const char* key : {"W3", "W3C", "1096", "1094B", "1094C"}) {
        SCOPED_TRACE(key);
        RecordingEntryScreen& screen = serve(QString::fromLatin1(key));
        // Both lists are marked as used, which on a return form would bring the saved notice, so
        // its absence here is due to the form type.
        navigator.MutableState().bottomList = true;
        navigator.MutableState().topList = true;
        // Known texts let the test tell a counter left alone from one that was counted anew.
        navigator.SetCountTexts(QStringLiteral("kept"), QStringLiteral("kept"));
        summaries.calls.clear();
        prompter.shown.clear();
        navigator.cmdSave_Click();

        EXPECT_TRUE(screen.calls.contains(QStringLiteral("Update")));
        EXPECT_EQ(shown(), QStringList());
        EXPECT_EQ(summaries.calls, QStringList());
        EXPECT_EQ(navigator.Count1(), QStringLiteral("kept"));
        EXPECT_EQ(navigator.Count2(), QStringLiteral("kept"));
        EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("SSN = ''")), 1);
    }
}
