#include "CompanyNotes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "DBObj.h"
#include "DataFileFixture.h"
#include "FakePrompter.h"
#include "frmCompNotes.h"

namespace {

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
        db.SetKey(key());
        db.DatabaseName(dataPath());
        ASSERT_TRUE(db.OpenDB());
    }
    void TearDown() override
    {
        db.CloseDB();
        DataFileTest::TearDown();
    }

    QList<QString> storedNotes(qint64 companyId)
    {
        QList<QString> notes;
        RecordSet rows;
        EXPECT_TRUE(db.OpenSnap(rows, QStringLiteral("SELECT Notes FROM CompanyNotes WHERE CompanyID = ?"), {companyId}));
        for (; !rows.IsEOF(); rows.MoveNext())
            notes << rows.Value(0).toString();
        db.CloseSnap(rows);
        return notes;
    }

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
    EXPECT_EQ(LoadCompanyNote(db, 7), std::nullopt);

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
    EXPECT_EQ(storedNotes(5), QList<QString>{QStringLiteral("old note")});
}

TEST_F(CompanyNotesTest, TheScreenLoadsAndSavesTheNoteOfItsPayer)
{
    ASSERT_TRUE(SaveCompanyNote(db, 5, QStringLiteral("O'Neil pays late")));
    auto* screen = new frmCompNotes(db, prompter, [] { return QStringLiteral("Acme Corp"); });
    QPointer<frmCompNotes> guard(screen);
    screen->txtCompanyID->setText(QStringLiteral("5"));
    screen->Form_Activate();
    EXPECT_EQ(screen->txtNotes->toPlainText(), QStringLiteral("O'Neil pays late"));

    screen->txtNotes->setPlainText(QStringLiteral("Paid on time"));
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(storedNotes(5), QList<QString>{QStringLiteral("Paid on time")});
    EXPECT_TRUE(prompter.shown.isEmpty());

    // A key box without a number stores nothing.
    screen->txtCompanyID->setText(QStringLiteral("abc"));
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(storedNotes(5), QList<QString>{QStringLiteral("Paid on time")});
    delete guard.data();
}

TEST_F(CompanyNotesTest, TheScreenClosesWhenNoPayerIsChosen)
{
    auto* screen = new frmCompNotes(db, prompter, [] { return QStringLiteral("   "); });
    QPointer<frmCompNotes> guard(screen);
    screen->show();
    screen->txtCompanyID->setText(QStringLiteral("5"));
    screen->Form_Activate();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Please select a company first."));
    EXPECT_EQ(prompter.shown.first().style(), 0);
    EXPECT_TRUE(prompter.shown.first().title.isEmpty());
    EXPECT_FALSE(screen->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
