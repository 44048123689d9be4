/*
 * Checks how a payer's note is keyed, stored, loaded and edited, first through the plain load and
 * save functions and then through the frmCompNotes screen. Each database test opens a fresh
 * connection in SetUp, and reads the Notes column directly when the stored form matters. The
 * screen tests drive real widgets with key, mouse, clipboard and drop events, and read messages
 * from the fake prompter. A thread through them is the 255-character column: text is stopped,
 * refused or reported, and a failed save leaves the earlier note alone.
 */
#include "CompanyNotes.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "DBObj.h"
#include "DataFileFixture.h"
#include "FakePrompter.h"
#include "PayerScreenSteps.h"
#include "frmCompNotes.h"

namespace {

// Blanks around the number are accepted, but a blank inside it, a sign or a letter is not. The
// last case has only digits and is still refused because it exceeds the range of qint64.
TEST(CompanyNoteKey, TakesOnlyDigits)
{
    const struct {
        const char* text;
        std::optional<qint64> key;
    } cases[] = {
        {"12", 12}, {" 7 ", 7}, {"", std::nullopt}, {"12a", std::nullopt}, {"-3", std::nullopt},
        {"1 2", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompanyNoteKey(QString::fromLatin1(c.text)), c.key) << c.text;
}

class CompanyNotesTest : public DataFileTest {
protected:
    void SetUp() override
    {
        DataFileTest::SetUp();
        installDataFile();
        // Key and path are both set before OpenDB, which is the call that uses them.
        db.SetKey(key());
        db.DatabaseName(dataPath());
        ASSERT_TRUE(db.OpenDB());
    }
    void TearDown() override
    {
        // The connection closes before the base fixture tears down, so the data file is no longer
        // held open at that point.
        db.CloseDB();
        DataFileTest::TearDown();
    }

    // Reads the column as stored, bypassing LoadCompanyNote and its quote conversion. Returning a
    // list lets a test see a duplicate row as well as a wrong text.
    QList<QString> storedNotes(qint64 companyId)
    {
        QList<QString> notes;
        RecordSet rows;
        // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a function
        // that returns a value.
        EXPECT_TRUE(db.OpenSnap(rows, QStringLiteral("SELECT Notes FROM CompanyNotes WHERE CompanyID = ?"), {companyId}));
        for (; !rows.IsEOF(); rows.MoveNext())
            notes << rows.Value(0).toString();
        db.CloseSnap(rows);
        return notes;
    }

    // Must be declared before db: members are built in this order and destroyed in reverse, so the
    // prompter outlives the object constructed with it.
    FakePrompter prompter;
    DBObj db{prompter};
};

TEST_F(CompanyNotesTest, SavingTwiceLeavesOneRowWithTheLastText)
{
    EXPECT_TRUE(SaveCompanyNote(db, 5, QStringLiteral("first")));
    EXPECT_TRUE(SaveCompanyNote(db, 5, QStringLiteral("second")));
    EXPECT_TRUE(SaveCompanyNote(db, 6, QStringLiteral("another payer")));
    EXPECT_EQ(storedNotes(5), QList<QString>{QStringLiteral("second")});
    EXPECT_EQ(LoadCompanyNote(db, 6), QStringLiteral("another payer"));
    // A payer without a row gives no value at all, which differs from a payer whose note is empty.
    EXPECT_EQ(LoadCompanyNote(db, 7), std::nullopt);

    // Saving an empty text keeps one row with an empty note; it does not delete the row.
    EXPECT_TRUE(SaveCompanyNote(db, 5, QString()));
    EXPECT_EQ(storedNotes(5), QList<QString>{QString()});
}

TEST_F(CompanyNotesTest, AnApostropheIsStoredAsADoubleQuoteAndShownAgain)
{
    EXPECT_TRUE(SaveCompanyNote(db, 5, QStringLiteral("Call O'Neil's office")));
    EXPECT_EQ(storedNotes(5), QList<QString>{QStringLiteral("Call O\"Neil\"s office")});
    EXPECT_EQ(LoadCompanyNote(db, 5), QStringLiteral("Call O'Neil's office"));
}

TEST_F(CompanyNotesTest, AFailedWriteLeavesTheOldNote)
{
    ASSERT_TRUE(SaveCompanyNote(db, 5, QStringLiteral("old note")));
    // Notes holds at most 255 characters: the insert fails after the delete ran.
    EXPECT_FALSE(SaveCompanyNote(db, 5, QString(300, QLatin1Char('x'))));
    // The delete and the insert succeed or fail together, otherwise payer 5 would now have no
    // note.
    EXPECT_EQ(storedNotes(5), QList<QString>{QStringLiteral("old note")});
}

TEST_F(CompanyNotesTest, TheScreenLoadsAndSavesTheNoteOfItsPayer)
{
    ASSERT_TRUE(SaveCompanyNote(db, 5, QStringLiteral("O'Neil pays late")));
    auto* screen = new frmCompNotes(db, prompter, [] { return QStringLiteral("Acme Corp"); });
    // The screen can destroy itself, and the guard then turns null. Deleting through it at the end
    // is harmless in either case.
    QPointer<frmCompNotes> guard(screen);
    screen->txtCompanyID->setText(QStringLiteral("5"));
    screen->Form_Activate();
    EXPECT_EQ(screen->txtNotes->toPlainText(), QStringLiteral("O'Neil pays late"));

    screen->txtNotes->setPlainText(QStringLiteral("Paid on time"));
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(storedNotes(5), QList<QString>{QStringLiteral("Paid on time")});
    // A successful save is silent.
    EXPECT_TRUE(prompter.shown.isEmpty());

    // A key box without a number stores nothing.
    screen->txtCompanyID->setText(QStringLiteral("abc"));
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(storedNotes(5), QList<QString>{QStringLiteral("Paid on time")});
    delete guard.data();
}

// A note holds as many characters as its column: typing stops there, a paste or a drop
// that would pass it is refused with a message and the box keeps what it held, and a
// longer note the program puts into the box is kept whole; its save, which the data
// file refuses, says so and leaves the note saved before.
TEST_F(CompanyNotesTest, ANoteLongerThanItsColumnIsNeverLostWithoutAWord)
{
    ASSERT_TRUE(SaveCompanyNote(db, 5, QStringLiteral("old note")));
    auto* screen = new frmCompNotes(db, prompter, [] { return QStringLiteral("Acme Corp"); });
    QPointer<frmCompNotes> guard(screen);
    screen->txtCompanyID->setText(QStringLiteral("5"));
    // Key events and focus need an active window, so the typing below depends on this step.
    ASSERT_TRUE(activate(screen));
    QPlainTextEdit* notes = screen->txtNotes;
    notes->clear();
    notes->setFocus(Qt::TabFocusReason);
    const QString typed = QString(250, QLatin1Char('a'));
    QTest::keyClicks(notes, typed);
    QTest::keyClick(notes, Qt::Key_Return);   // a line end counts as one
    QTest::keyClicks(notes, QStringLiteral("bcdefgh"));
    // 250 letters and one line end make 251, leaving room for "bcde"; "fgh" is dropped.
    EXPECT_EQ(notes->toPlainText(), typed + QStringLiteral("\nbcde"));
    QTest::keyClick(notes, Qt::Key_Backspace);
    QTest::keyClicks(notes, QStringLiteral("xy"));
    // Backspace brings 255 down to 254, so "x" fits and "y" does not. The limit follows the
    // current length, not the number of keys pressed.
    EXPECT_EQ(notes->toPlainText(), typed + QStringLiteral("\nbcdx"));
    // Lets pending events run, so a message shown with a delay would be caught by the next check.
    QTest::qWait(0);
    EXPECT_TRUE(prompter.shown.isEmpty());

    const QString refusal = QStringLiteral("The text was not entered: this box takes at most 255 characters.");
    const auto paste = [&](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        // Moves to the end and drops any selection, so the paste adds to the text instead of
        // replacing part of it.
        notes->moveCursor(QTextCursor::End);
        QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
        QTest::qWait(0);
    };
    const auto drop = [&](const QString& text) {
        QMimeData dragged;
        dragged.setText(text);
        const QPointF at(2, 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        // Drag events go to the viewport, the child widget that receives them in a scrolling
        // editor. The enter event comes first, as in a real drag, and both are handled before the
        // local QMimeData goes away.
        QCoreApplication::sendEvent(notes->viewport(), &enter);
        QDropEvent dropped(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(notes->viewport(), &dropped);
        QTest::qWait(0);
    };
    // Wrapping both lambdas in std::function gives the pairs one type, which the braced list
    // needs.
    for (const auto& [what, enter] : {std::pair{"paste", std::function<void(const QString&)>(paste)},
                                      std::pair{"drop", std::function<void(const QString&)>(drop)}}) {
        SCOPED_TRACE(what);
        prompter.shown.clear();
        notes->setPlainText(QStringLiteral("short"));
        // 5 characters in the box plus 251 make 256, one more than fits. The whole text is refused
        // rather than cut.
        enter(QString(251, QLatin1Char('x')));
        EXPECT_EQ(notes->toPlainText(), QStringLiteral("short"));
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.first().text, refusal);
        // What fits goes in, a copied line end as the one it is.
        enter(QString(248, QLatin1Char('x')) + QStringLiteral("\r\n"));
        // 5 + 248 + 1 = 254: the carriage return and line feed count once. Counted separately they
        // would give 255.
        EXPECT_EQ(notes->toPlainText().size(), 254);
        EXPECT_EQ(prompter.shown.size(), 1);
    }

    // A note the program sets is not cut; the data file refuses it, and Save says so.
    prompter.shown.clear();
    const QString set = QString(300, QLatin1Char('y'));
    // Setting the text from code bypasses the limit on user input, so an overlong note stays
    // visible in full and the refusal comes at save time.
    notes->setPlainText(set);
    EXPECT_EQ(notes->toPlainText(), set);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text,
              QStringLiteral("The note could not be saved; the payer's note is as it was before.\r\nThe database "
                             "engine reports: CHECK constraint failed: Size:Notes (error 275)."));
    EXPECT_EQ(storedNotes(5), QList<QString>{QStringLiteral("old note")});
    // The box keeps the unsaved text after the failure, so the user can shorten it and try again.
    EXPECT_EQ(notes->toPlainText(), set);
    delete guard.data();
}

TEST_F(CompanyNotesTest, TheScreenClosesWhenNoPayerIsChosen)
{
    // A name made only of blanks counts as no payer chosen, even though the key box below holds a
    // valid number.
    auto* screen = new frmCompNotes(db, prompter, [] { return QStringLiteral("   "); });
    QPointer<frmCompNotes> guard(screen);
    // Shown first, so that the later visibility check proves the screen was closed and not merely
    // never opened.
    screen->show();
    screen->txtCompanyID->setText(QStringLiteral("5"));
    screen->Form_Activate();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Please select a company first."));
    EXPECT_EQ(prompter.shown.first().style(), 0);
    EXPECT_TRUE(prompter.shown.first().title.isEmpty());
    EXPECT_FALSE(screen->isVisible());
    // Deferred deletes normally wait for the event loop, which this test doesn't return to.
    // Sending them explicitly lets the guard show that the screen was destroyed, so no delete is
    // needed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
