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
#include "NavigatorLink.h"
#include "NavigatorState.h"

// The navigator and main window as the health-coverage screens see them in tests.
class TestNavigator : public NavigatorLink {
public:
    const NavigatorState& State() const override { return state; }
    void PressNew() override {}
    void PressSave() override {}
    void PressDelete() override { ++deletePresses; }
    NavigatorState state;
    int deletePresses = 0;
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
    for (QLineEdit* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText(QStringLiteral("12"));
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        ASSERT_TRUE(box->hasSelectedText());
        ASSERT_EQ(box->selectedText(), box->text());
        box->end(false);
        for (const Qt::FocusReason given : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
            QFocusEvent back(QEvent::FocusIn, given);
            QApplication::sendEvent(box, &back);
            QTest::qWait(0);
            EXPECT_FALSE(box->hasSelectedText()) << given;
            EXPECT_EQ(box->cursorPosition(), box->text().size()) << given;
        }
    }
}
