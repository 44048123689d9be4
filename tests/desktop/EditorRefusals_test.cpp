// The payer and recipient editors on a desktop, where a real message box takes the
// activation and the window manager hands it back: a state code the States table lacks,
// and on the payer editor a location code another location of the payer holds, are
// refused on leaving; the box comes back with what was refused selected, whether the
// message is answered with Return or with a click on its OK, so the next key replaces it.
// A TIN the editors refuse on leaving with a notice that lets the focus go on (too short
// for its kind, an EIN prefix no one is given, an SSN no one is given): the box the user
// clicks into is entered once, its text selected, and the next key replaces it.
// The recipient editor closed through its window's close box asks about unsaved data only
// after the user changed something, a click into the TIN box that shows it without its
// dashes among the changes. Backspace in the recipient's state code, entered by a click or
// by Tab, empties it.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QFocusEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "DBObj.h"
#include "EnteringCount.h"
#include "Eventually.h"
#include "FocusLeave.h"
#include "OpenDataFile.h"
#include "PayerFieldRules.h"
#include "PayerScreenQueries.h"
#include "Prompter.h"
#include "RecipientFieldRules.h"
#include "ScreensOnADesktop.h"
#include "ShownWindow.h"
#include "frmCompany.h"
#include "frmEmployees.h"
#include "frmMain.h"
#include "frmMasterPayers.h"

namespace {

// A refusal of one box of an editor: what is typed, the message, and what the box holds
// when the next key has replaced the refused text.
struct Refusal {
    const char* editor;
    const char* box;
    const char* refused;
    const char* message;
    const char* next;
    const char* then;
};

const Refusal kRefusals[] = {
    {"frmCompany", "cboState", "Z", "Please select a proper state.", "I", "I"},
    {"frmCompany", "txtOfficeCode", "0002",
     "This location code is associated with another payer.  Please choose a different location code.", "9", "9"},
    {"frmEmployees", "cboState", "Z", "Please select a proper state.", "I", "I"},
};

class EditorRefusals : public ScreensOnADesktop {
protected:
    // The payers-and-recipients overview with the first sample payer chosen.
    frmMasterPayers* overview()
    {
        mainWindow().menuItem(QStringLiteral("mnuMasterFiles"))->trigger();
        frmMasterPayers* payers = nullptr;
        if (!eventually([&] { return (payers = ShownWindow<frmMasterPayers>()) != nullptr; }))
            return nullptr;
        const int payer = payers->cboCompany->findText(QStringLiteral("Demo Hardware Supply"), Qt::MatchContains);
        if (payer < 0)
            return nullptr;
        payers->cboCompany->setCurrentIndex(payer);
        Q_EMIT payers->cboCompany->activated(payer);
        return eventually([&] { return payers->lstEmployee->count() > 0; }) ? payers : nullptr;
    }

    // The editor opened from the overview: the payer's, or its first recipient's.
    QWidget* openEditor(const QString& editor)
    {
        frmMasterPayers* payers = overview();
        if (!payers)
            return nullptr;
        QWidget* opened = nullptr;
        if (editor == QLatin1String("frmCompany")) {
            payers->cmdPayerEdit->click();
            eventually([&] { return (opened = ShownWindow<frmCompany>()) != nullptr; });
        } else {
            payers->lstEmployee->setCurrentRow(0);
            Q_EMIT payers->lstEmployee->itemClicked(payers->lstEmployee->item(0));
            payers->cmdRecipientEdit->click();
            eventually([&] { return (opened = ShownWindow<frmEmployees>()) != nullptr; });
        }
        if (!opened || !eventually([&] { return opened->isActiveWindow(); }))
            return nullptr;
        return opened;
    }
};

// The text a box shows: a line edit's, or an editable list's.
QLineEdit* TextOf(QWidget& box)
{
    if (auto* list = qobject_cast<QComboBox*>(&box))
        return list->lineEdit();
    return qobject_cast<QLineEdit*>(&box);
}

TEST_F(EditorRefusals, ARefusedCodeComesBackSelectedAndTheNextKeyReplacesIt)
{
    // A second location of the first sample payer, under location code 0002.
    const auto prepare = [&] {
        ASSERT_TRUE(onDataFile({{QStringLiteral("INSERT INTO COMPANY (COMPANYID, COMP_ID, E_SSN, NAME, NAME2, OFFICECODE, "
                                                "ADDRESS1, ADDRESS2, CITY, STATE, ZIP) VALUES (4, '11-1111111', '', "
                                                "'Demo Hardware Supply', '', '0002', '200 Second Street', '', "
                                                "'Springfield', 'IL', '62701')"),
                                 {}}}));
    };
    if (!onTheDesktop(prepare))
        return;
    MessageBoxAnswers answers;
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(std::string(refusal.editor) + " " + refusal.box);
        QWidget* editor = openEditor(QString::fromLatin1(refusal.editor));
        ASSERT_NE(editor, nullptr) << "the editor did not open";
        auto* box = editor->findChild<QWidget*>(QString::fromLatin1(refusal.box));
        ASSERT_NE(box, nullptr);
        QLineEdit* text = TextOf(*box);
        ASSERT_NE(text, nullptr);
        const QString held = text->text();
        for (const MessageBoxAnswers::Way way : {MessageBoxAnswers::Way::Return, MessageBoxAnswers::Way::Click}) {
            SCOPED_TRACE(way == MessageBoxAnswers::Way::Click ? "OK clicked" : "Return");
            answers.answerBy(way);
            ASSERT_TRUE(UserHands::click(*box));
            ASSERT_TRUE(eventually([&] { return box->hasFocus(); }));
            text->clear();
            ASSERT_TRUE(UserHands::type(QString::fromLatin1(refusal.refused)));
            ASSERT_TRUE(eventuallyEquals([&] { return text->text(); }, QString::fromLatin1(refusal.refused)));
            ASSERT_TRUE(UserHands::press(QStringLiteral("Tab")));
            EXPECT_TRUE(eventually([&] {
                return !answers.answered.isEmpty() && editor->isActiveWindow() && box->hasFocus()
                       && text->selectedText() == QString::fromLatin1(refusal.refused);
            })) << "holds \"" << text->text().toStdString() << "\", selected \"" << text->selectedText().toStdString()
                << "\"";
            // Once the Tab and what it set off have been handled, no refusal comes of it any more.
            EXPECT_TRUE(UserHands::handled(*editor));
            EXPECT_EQ(answers.answered, QStringList{QString::fromLatin1(refusal.message)});
            answers.answered.clear();
            ASSERT_TRUE(UserHands::type(QString::fromLatin1(refusal.next)));
            EXPECT_TRUE(eventuallyEquals([&] { return text->text(); }, QString::fromLatin1(refusal.then)));
            // What the box held before, so that leaving it refuses nothing.
            text->setText(held);
        }
        // Its Cancel closes it without asking.
        auto* cancel = editor->findChild<QPushButton*>(QStringLiteral("cmdClose"));
        ASSERT_NE(cancel, nullptr);
        cancel->click();
        EXPECT_TRUE(eventually([&] { return !ShownWindow<frmCompany>() && !ShownWindow<frmEmployees>(); }));
        EXPECT_EQ(answers.answered, QStringList());
    }
}

// The recipient editor's state code, entered by a click and by Shift+Tab from the ZIP
// box: Backspace empties it, whether it holds a code or the prompt "ST", and the empty
// box is left without a refusal.
TEST_F(EditorRefusals, BackspaceInTheRecipientsStateCodeEmptiesItEnteredByAClickOrByTab)
{
    if (!onTheDesktop())
        return;
    MessageBoxAnswers answers;
    auto* editor = qobject_cast<frmEmployees*>(openEditor(QStringLiteral("frmEmployees")));
    ASSERT_NE(editor, nullptr) << "the editor did not open";
    QComboBox* state = editor->cboState;
    for (const char* held : {"NY", "ST"}) {
        for (const bool byTab : {false, true}) {
            SCOPED_TRACE(std::string(held) + (byTab ? ", Shift+Tab from the ZIP" : ", a click"));
            ASSERT_TRUE(UserHands::click(*editor->txtPhone));
            ASSERT_TRUE(eventually([&] { return editor->txtPhone->hasFocus(); }));
            state->setEditText(QString::fromLatin1(held));
            if (byTab) {
                ASSERT_TRUE(UserHands::click(*editor->txtZip));
                ASSERT_TRUE(eventually([&] { return editor->txtZip->hasFocus(); }));
                ASSERT_TRUE(UserHands::press(QStringLiteral("shift+Tab")));
            } else {
                ASSERT_TRUE(UserHands::click(*state));
            }
            ASSERT_TRUE(eventually([&] { return state->hasFocus(); }));
            ASSERT_TRUE(UserHands::press(QStringLiteral("BackSpace")));
            EXPECT_TRUE(eventuallyEquals([&] { return state->currentText(); }, QString()))
                << "holds \"" << state->currentText().toStdString() << "\"";
            ASSERT_TRUE(UserHands::press(QStringLiteral("Tab")));
            EXPECT_TRUE(eventually([&] { return !state->hasFocus(); })) << "the state code kept the focus";
            EXPECT_EQ(answers.answered, QStringList());
            answers.answered.clear();
        }
    }
    editor->cmdClose->click();
    EXPECT_TRUE(eventually([&] { return !ShownWindow<frmEmployees>(); }));
}

// Opened and closed at once the recipient editor asks nothing, though the focus it opens
// in shows the TIN without its dashes; after a letter typed into the last name it asks,
// and Yes keeps it open for the user to save. A click into the TIN box of the recipient
// shown, which rewrites the TIN without its dashes, is a change of the TIN: closing then
// asks too.
TEST_F(EditorRefusals, TheRecipientEditorAsksOnClosingOnlyAfterTheUsersChange)
{
    if (!onTheDesktop())
        return;
    MessageBoxAnswers answers;
    auto* editor = qobject_cast<frmEmployees*>(openEditor(QStringLiteral("frmEmployees")));
    ASSERT_NE(editor, nullptr) << "the editor did not open";
    ASSERT_TRUE(eventually([&] { return editor->txtSSN->hasFocus(); }));
    // Alt+F4 goes to the window the window manager has made active.
    ASSERT_TRUE(UserHands::waitUntilActive(*editor));
    ASSERT_TRUE(UserHands::press(QStringLiteral("alt+F4")));
    EXPECT_TRUE(eventually([&] { return !ShownWindow<frmEmployees>(); })) << "the editor stayed";
    EXPECT_EQ(answers.answered, QStringList());

    // The user's changes: a letter typed at the end of the last name; a click into the TIN
    // box, left for the last name before (where it shows its dashes again).
    const std::pair<const char*, std::function<void(frmEmployees&)>> changes[] = {
        {"a letter typed into the last name",
         [](frmEmployees& shown) {
             ASSERT_TRUE(UserHands::click(*shown.txtLName));
             ASSERT_TRUE(eventually([&] { return shown.txtLName->hasFocus(); }));
             const QString lastName = shown.txtLName->text();
             ASSERT_TRUE(UserHands::press(QStringLiteral("End")));
             ASSERT_TRUE(UserHands::type(QStringLiteral("X")));
             ASSERT_TRUE(eventuallyEquals([&] { return shown.txtLName->text(); }, lastName + QLatin1Char('X')));
         }},
        {"a click into the TIN box",
         [](frmEmployees& shown) {
             ASSERT_TRUE(UserHands::click(*shown.txtLName));
             ASSERT_TRUE(eventually([&] { return shown.txtLName->hasFocus(); }));
             const QString tin = shown.txtSSN->text();
             ASSERT_TRUE(tin.contains(QLatin1Char('-'))) << tin.toStdString();
             ASSERT_TRUE(UserHands::click(*shown.txtSSN));
             ASSERT_TRUE(eventuallyEquals([&] { return shown.txtSSN->text(); }, QString(tin).remove(QLatin1Char('-'))));
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        answers.answered.clear();
        editor = qobject_cast<frmEmployees*>(openEditor(QStringLiteral("frmEmployees")));
        ASSERT_NE(editor, nullptr) << "the editor did not open again";
        change(*editor);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(UserHands::waitUntilActive(*editor));
        ASSERT_TRUE(UserHands::press(QStringLiteral("alt+F4")));
        EXPECT_TRUE(eventually([&] { return !answers.answered.isEmpty(); }));
        EXPECT_EQ(answers.answered,
                  QStringList{QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data "
                                             "and continue.")});
        ASSERT_TRUE(eventually([&] { return editor->isActiveWindow(); })) << "Yes did not keep the editor open";
        editor->cmdClose->click();
        EXPECT_TRUE(eventually([&] { return !ShownWindow<frmEmployees>(); }));
    }
}

// A TIN an editor's TIN box holds when it is left under the EIN or the SSN option, as
// typed there (the box takes bare digits).
struct TinLeft {
    TinKind kind;
    const char* holds;
};

const TinLeft kTinsLeft[] = {
    {TinKind::EIN, "12345"},      // too short for an EIN
    {TinKind::EIN, "000000000"},  // a prefix no EIN is given
    {TinKind::SSN, "12345"},      // too short for an SSN
    {TinKind::SSN, "000123456"},  // an SSN no one is given
};

// An editor, its TIN box and the box below it that the user clicks into.
struct TinEditor {
    const char* editor;
    const char* tinBox;
    const char* movedInto;
};

const TinEditor kTinEditors[] = {
    {"frmCompany", "txtTIN", "txtCoName"},
    {"frmEmployees", "txtSSN", "txtFName"},
};

// Keeps the texts of the messages shown, answering each with OK.
class ToldTexts : public Prompter {
public:
    QStringList texts;
    MsgResult show(const Message& message) override
    {
        texts.append(message.text);
        return MsgResult::OK;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

// What leaving the editor's TIN box with `tin` tells, by the rule its leave step runs.
QStringList TinLeaveTells(const QString& editor, const TinLeft& tin, EinPrefixLookup& prefixes)
{
    ToldTexts told;
    const QString holds = QString::fromLatin1(tin.holds);
    if (editor == QLatin1String("frmCompany"))
        TinBoxLeft(holds, tin.kind, prefixes, told);
    else
        RecipientTinBoxLeft(holds, tin.kind, prefixes, told);
    return told.texts;
}

// The EIN or SSN option shown as the user leaves it chosen, without the choice's own rule
// running on what the TIN box holds.
void ShowTinKind(QRadioButton& ein, QRadioButton& ssn, TinKind kind)
{
    const QSignalBlocker einQuiet(ein);
    const QSignalBlocker ssnQuiet(ssn);
    ein.setAutoExclusive(false);
    ssn.setAutoExclusive(false);
    ein.setChecked(kind == TinKind::EIN);
    ssn.setChecked(kind == TinKind::SSN);
    ein.setAutoExclusive(true);
    ssn.setAutoExclusive(true);
}

TinKind ShownTinKind(const QRadioButton& ein, const QRadioButton& ssn)
{
    return ein.isChecked() ? TinKind::EIN : ssn.isChecked() ? TinKind::SSN : TinKind::None;
}

// The focus into `box` as the editor puts it there, its entry step done.
::testing::AssertionResult FocusInto(QLineEdit& box)
{
    box.setFocus(Qt::OtherFocusReason);
    if (!eventually([&] { return box.hasFocus() && QApplication::activeWindow() == box.window(); }))
        return ::testing::AssertionFailure() << box.objectName().toStdString() << " did not get the focus";
    QTest::qWait(0);
    return ::testing::AssertionSuccess();
}

// Each editor's TIN box left holding each refused TIN under its option: the notice its
// leave rule gives comes, answered with Return and with a click on its OK, and the box
// the user clicked into (or tabbed into, where Tab from the TIN box reaches a box) is
// entered once with what it holds selected, so that the next key replaces it.
TEST_F(EditorRefusals, TheBoxMovedIntoPastATinNoticeIsEnteredOnceAndTheNextKeyReplacesIt)
{
    if (!onTheDesktop())
        return;
    EinPrefixTable prefixes(gDBObj());
    for (const TinEditor& each : kTinEditors) {
        const QString editorName = QString::fromLatin1(each.editor);
        SCOPED_TRACE(each.editor);
        QWidget* editor = openEditor(editorName);
        ASSERT_NE(editor, nullptr) << "the editor did not open";
        auto* tin = editor->findChild<QLineEdit*>(QString::fromLatin1(each.tinBox));
        auto* target = editor->findChild<QLineEdit*>(QString::fromLatin1(each.movedInto));
        auto* ein = editor->findChild<QRadioButton*>(QStringLiteral("optEIN"));
        auto* ssn = editor->findChild<QRadioButton*>(QStringLiteral("optSSN"));
        ASSERT_TRUE(tin && target && ein && ssn);
        // What leaves the TIN box with nothing to tell: the TIN and its kind as loaded.
        ASSERT_TRUE(FocusInto(*tin));
        const QString heldTin = tin->text();
        const TinKind heldKind = ShownTinKind(*ein, *ssn);
        const QString heldTarget = target->text();
        ASSERT_FALSE(heldTarget.isEmpty()) << "the box moved into holds nothing to replace";
        const auto quiet = [&] {
            tin->setText(heldTin);
            ShowTinKind(*ein, *ssn, heldKind);
        };
        // Tab from the TIN box goes to its option buttons on both editors; it is tried too
        // wherever it reaches a box. This is found before message boxes are answered: an
        // editor's button holding the focus would be taken for a message box's.
        ASSERT_TRUE(UserHands::press(QStringLiteral("Tab")));
        ASSERT_TRUE(eventually([&] { return QApplication::focusWidget() && QApplication::focusWidget() != tin; }));
        ASSERT_TRUE(editor->isAncestorOf(QApplication::focusWidget())) << "the loaded TIN was refused";
        const bool tabsIntoTheBox = QApplication::focusWidget() == target;
        ASSERT_TRUE(FocusInto(*tin));
        MessageBoxAnswers answers;

        for (const TinLeft& left : kTinsLeft) {
            const QStringList tells = TinLeaveTells(editorName, left, prefixes);
            SCOPED_TRACE(std::string(left.kind == TinKind::EIN ? "EIN " : "SSN ") + left.holds);
            ASSERT_FALSE(tells.isEmpty()) << "the rule refuses nothing here";
            for (const bool byClick : {false, true}) {
                if (!byClick && !tabsIntoTheBox)
                    continue;
                for (const MessageBoxAnswers::Way way :
                     {MessageBoxAnswers::Way::Return, MessageBoxAnswers::Way::Click}) {
                    SCOPED_TRACE(std::string(byClick ? "a click, " : "Tab, ")
                                 + (way == MessageBoxAnswers::Way::Click ? "OK clicked" : "Return"));
                    ASSERT_TRUE(FocusInto(*tin));
                    answers.answered.clear();
                    ShowTinKind(*ein, *ssn, left.kind);
                    tin->setText(QString::fromLatin1(left.holds));
                    EnteringCount count;
                    target->installEventFilter(&count);
                    answers.answerBy(way);
                    ASSERT_TRUE(byClick ? UserHands::click(*target) : UserHands::press(QStringLiteral("Tab")));
                    EXPECT_TRUE(eventually([&] {
                        return answers.answered.size() >= tells.size() && editor->isActiveWindow()
                               && QApplication::focusWidget() == target && count.entered > 0
                               && target->selectedText() == target->text();
                    })) << "holds \"" << target->text().toStdString() << "\", selected \""
                        << target->selectedText().toStdString() << "\"";
                    EXPECT_TRUE(UserHands::handled(*editor));
                    EXPECT_EQ(answers.answered, tells);
                    answers.answered.clear();
                    ASSERT_TRUE(UserHands::type(QStringLiteral("Q")));
                    EXPECT_TRUE(eventuallyEquals([&] { return target->text(); }, QStringLiteral("Q")));
                    EXPECT_EQ(count.entered, 1);
                    target->removeEventFilter(&count);
                    target->setText(heldTarget);
                    quiet();
                }
            }
        }
        editor->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        EXPECT_TRUE(eventually([&] { return !ShownWindow<frmCompany>() && !ShownWindow<frmEmployees>(); }));
        EXPECT_EQ(answers.answered, QStringList());
    }
}

} // namespace
