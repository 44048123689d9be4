// The payer and recipient editors on a desktop, where a real message box takes the
// activation and the window manager hands it back: a state code the States table lacks,
// and on the payer editor a location code another location of the payer holds, are
// refused on leaving; the box comes back with what was refused selected, whether the
// message is answered with Return or with a click on its OK, so the next key replaces it.
// The recipient editor closed through its window's close box asks about unsaved data only
// after the user changed something.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

#include "Eventually.h"
#include "OpenDataFile.h"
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

// Opened and closed at once the recipient editor asks nothing, though the focus it opens
// in shows the TIN without its dashes; after a letter typed into the last name it asks,
// and Yes keeps it open for the user to save.
TEST_F(EditorRefusals, TheRecipientEditorAsksOnClosingOnlyAfterTheUsersChange)
{
    if (!onTheDesktop())
        return;
    MessageBoxAnswers answers;
    auto* editor = qobject_cast<frmEmployees*>(openEditor(QStringLiteral("frmEmployees")));
    ASSERT_NE(editor, nullptr) << "the editor did not open";
    ASSERT_TRUE(eventually([&] { return editor->txtSSN->hasFocus(); }));
    // Alt+F4 goes to the window the window manager has made active: wait until that is
    // the editor, which a busy machine can make later than the program's own focus.
    ASSERT_TRUE(eventually([&] { return editor->isActiveWindow(); }));
    ASSERT_TRUE(UserHands::press(QStringLiteral("alt+F4")));
    EXPECT_TRUE(eventually([&] { return !ShownWindow<frmEmployees>(); })) << "the editor stayed";
    EXPECT_EQ(answers.answered, QStringList());

    editor = qobject_cast<frmEmployees*>(openEditor(QStringLiteral("frmEmployees")));
    ASSERT_NE(editor, nullptr) << "the editor did not open again";
    ASSERT_TRUE(UserHands::click(*editor->txtLName));
    ASSERT_TRUE(eventually([&] { return editor->txtLName->hasFocus(); }));
    const QString lastName = editor->txtLName->text();
    ASSERT_TRUE(UserHands::press(QStringLiteral("End")));
    ASSERT_TRUE(UserHands::type(QStringLiteral("X")));
    ASSERT_TRUE(eventuallyEquals([&] { return editor->txtLName->text(); }, lastName + QLatin1Char('X')));
    ASSERT_TRUE(UserHands::press(QStringLiteral("alt+F4")));
    EXPECT_TRUE(eventually([&] { return !answers.answered.isEmpty(); }));
    EXPECT_EQ(answers.answered,
              QStringList{QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and "
                                         "continue.")});
    ASSERT_TRUE(eventually([&] { return editor->isActiveWindow(); })) << "Yes did not keep the editor open";
    editor->cmdClose->click();
    EXPECT_TRUE(eventually([&] { return !ShownWindow<frmEmployees>(); }));
}

} // namespace
