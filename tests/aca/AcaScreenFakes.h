#pragma once

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

#include "EntryScreenHost.h"
#include "Eventually.h"
#include "FocusGivenBack.h"
#include "NavigatorLink.h"
#include "NavigatorState.h"

// The navigator and main window as the health-coverage screens see them in tests.
class TestNavigator : public NavigatorLink {
public:
    const NavigatorState& State() const override { return state; }
    void PressNew() override {}
    void PressSave() override {}
    void PressDelete() override { ++deletePresses; }
    bool TakesDeletePress() const override { return takesDeletePress; }
    NavigatorState state;
    int deletePresses = 0;
    bool takesDeletePress = true;
};

// What the screen asks of the main window, as "member argument".
class RecordingHost : public EntryScreenHost {
public:
    void openInstructionSheet(const QString& fileName) override { calls << QStringLiteral("sheet ") + fileName; }
    void openPayerEditor(QWidget*, const QString& caption) override { calls << QStringLiteral("payer ") + caption; }
    void openRecipientEditor(QWidget*, bool, const QString& payerKey, const QString& caption) override
    {
        calls << QStringLiteral("recipient ") + caption + u' ' + payerKey;
    }
    void showCodeDescriptions(QWidget*, int line) override { calls << QStringLiteral("codes ") + QString::number(line); }
    QStringList calls;
};

// The void and corrected marks of a health-coverage screen take X and nothing else, not
// even Backspace or a paste; a typed small x is made capital when the box is left.
inline void ExpectMarksTakeXAlone(std::initializer_list<QLineEdit*> marks)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Q"));
    for (QLineEdit* mark : marks) {
        SCOPED_TRACE(mark->objectName().toStdString());
        mark->setFocus(Qt::MouseFocusReason);
        QTest::qWait(0);
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(mark, &paste);
        EXPECT_EQ(mark->text(), QString());
        QTest::keyClick(mark, Qt::Key_X);
        EXPECT_EQ(mark->text(), QStringLiteral("x"));
        mark->setCursorPosition(1);
        QTest::keyClick(mark, Qt::Key_Backspace);
        EXPECT_EQ(mark->text(), QStringLiteral("x"));
        mark->clear();
    }
}

// A box that selects its text when the user enters it keeps the caret where the user put
// it when a closing message box, a closing drop-down or the window's activation gives it
// the focus back: what is typed next is not typed over the whole text.
inline void ExpectOnlyEnteringSelects(std::initializer_list<QLineEdit*> boxes)
{
    // The screen's window, as the first box tells it (a cell's editor stands in the grid).
    QWidget* screen = (*boxes.begin())->window();
    for (QLineEdit* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText(QStringLiteral("12"));
        box->setFocus(Qt::TabFocusReason);
        // The entry step, and what it queues, run from the event loop once the box has
        // the focus.
        ASSERT_TRUE(queuedWorkDone());
        ASSERT_TRUE(box->hasSelectedText());
        ASSERT_EQ(box->selectedText(), box->text());
        box->end(false);
        // A cell of the covered lines' grid (named with its row, "txt23(0)") is given the
        // focus back by a closing popup only: leaving its window is a leave of the grid.
        const bool cell = box->objectName().contains(u'(');
        if (!cell) {
            ASSERT_TRUE(GiveFocusBackByActivation(*screen));
            EXPECT_FALSE(box->hasSelectedText()) << "after the window's activation";
            EXPECT_EQ(box->cursorPosition(), box->text().size());
        }
        ASSERT_TRUE(GiveFocusBackByPopup(*screen));
        EXPECT_FALSE(box->hasSelectedText()) << "after a popup";
        EXPECT_EQ(box->cursorPosition(), box->text().size());
    }
}
