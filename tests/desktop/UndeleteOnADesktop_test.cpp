// The Undelete of a voided return on a desktop, as its user meets it: after the void the
// button on the return's screen reads "Undelete", a real click on it brings the return
// back without a question, and it reads "Delete" again. The buttons and lists are found as
// a screen reader reads them and pressed with the pointer.

#include <QProcessEnvironment>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "DesktopTest.h"
#include "FakePrompter.h"
#include "IniSettings.h"
#include "ProgramUnderTest.h"
#include "ReadProgram.h"
#include "RecordSet.h"
#include "ScreenReader.h"

namespace {

constexpr int kShowMs = 20000;
// How long a message that comes would take at most to show.
constexpr int kQuietMs = 2000;
// The time a click or a key needs to take effect on a loaded machine.
constexpr int kActionMs = 600;

// The navigator panel's payer list and its first payer: the panel keeps its size beside
// every screen.
constexpr int kPayerListX = 135, kPayerListY = 93;
constexpr int kFirstPayerX = 128, kFirstPayerY = 94;

const QString kProgram = QStringLiteral("Tallyform for 2015");
using Role = ScreenReader::Role;

class UndeleteOnADesktop : public ReadProgram<DesktopTest> {
protected:
    // The testing data file: its first payer has three finished 1099-MISC returns.
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override { return {QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")}; }

    void click(const QPoint& at) const
    {
        session.click(at);
        QThread::msleep(kActionMs);
    }

    // The program's one showing push button read as `name`; none, saying what showed,
    // when there is not exactly one.
    std::optional<ScreenReader::Object> theButton(const QString& name, int timeoutMs = kShowMs)
    {
        const QList<ScreenReader::Object> found
            = reader.waitFor(kProgram, Role::PushButton, [&](const QString& read) { return read == name; }, timeoutMs);
        if (found.size() == 1)
            return found.constFirst();
        ADD_FAILURE() << found.size() << " buttons read \"" << name.toStdString() << "\"; the buttons read: "
                      << reader.namesOf(kProgram, Role::PushButton).join(QStringLiteral(", ")).toStdString();
        return std::nullopt;
    }
    // Whether a push button read as `name` shows.
    bool buttonShows(const QString& name)
    {
        return !reader.find(kProgram, Role::PushButton, [&](const QString& read) { return read == name; }).isEmpty();
    }

    // Tax Forms (four menus left of Utilities) > 1099-MISC, then the first payer.
    void open1099MiscOfTheFirstPayer()
    {
        ASSERT_TRUE(program.activateMain());
        QStringList keys{QStringLiteral("alt+u")};
        keys << QStringList(4, QStringLiteral("Left")) << QStringList(12, QStringLiteral("Down"))
             << QStringLiteral("Return");
        ASSERT_TRUE(session.keys(keys));
        ASSERT_TRUE(theButton(QStringLiteral("Save")));
        click({kPayerListX, kPayerListY});
        click({kFirstPayerX, kFirstPayerY});
    }

    // The first payer's 1099-MISC returns in the data file.
    qint64 storedReturns() const
    {
        FakePrompter prompter;
        DBObj db(prompter);
        db.SetKey(DataFile::Key(IniSettings()));
        db.DatabaseName(inProgramFolder(DataFile::FileName()));
        if (!db.OpenDB())
            return -1;
        RecordSet snap;
        qint64 count = -1;
        if (db.OpenSnap(snap, QStringLiteral("SELECT COUNT(*) FROM [1099MISC] WHERE COMPFEDID = 1"))) {
            count = snap.Value(0).toLongLong();
            db.CloseSnap(snap);
        }
        db.CloseDB();
        return count;
    }

    // A finished return chosen in the panel's list and voided with the screen's Delete, the
    // question answered with a click on Yes; the Delete button's place, once the same
    // button reads "Undelete".
    std::optional<QRect> voidAReturn()
    {
        const QList<ScreenReader::Object> finished
            = reader.waitFor(kProgram, Role::ListItem,
                             [](const QString& read) { return read.contains(QLatin1String("Anders")); }, kShowMs);
        if (finished.size() != 1) {
            ADD_FAILURE() << reader.namesOf(kProgram, Role::ListItem).join(QStringLiteral(", ")).toStdString();
            return std::nullopt;
        }
        click(finished.constFirst().centre());
        const std::optional<ScreenReader::Object> deleteButton = theButton(QStringLiteral("Delete"));
        if (!deleteButton)
            return std::nullopt;
        click(deleteButton->centre());
        if (!session.waitForWindow(QStringLiteral("1099-MISC"), kShowMs)) {
            ADD_FAILURE() << "no question came";
            return std::nullopt;
        }
        const std::optional<ScreenReader::Object> yes = theButton(QStringLiteral("Yes"));
        if (!yes)
            return std::nullopt;
        click(yes->centre());
        if (!theButton(QStringLiteral("Undelete")))
            return std::nullopt;
        return deleteButton->place;
    }

    // The voided return back without a question: the button at the Delete button's place
    // reads "Delete" again, and the payer has its three returns.
    void expectTheReturnBack(const QRect& deletePlace)
    {
        EXPECT_FALSE(session.waitForWindow(QStringLiteral("1099-MISC"), kQuietMs)) << "a message came";
        const std::optional<ScreenReader::Object> deleteAgain = theButton(QStringLiteral("Delete"));
        ASSERT_TRUE(deleteAgain);
        EXPECT_EQ(deleteAgain->place, deletePlace);
        EXPECT_FALSE(buttonShows(QStringLiteral("Undelete")));
        EXPECT_EQ(storedReturns(), 3);
        EXPECT_TRUE(program.running());
    }

    // The screen's VOID box: the text box just left of the caption "VOID", on its line.
    std::optional<ScreenReader::Object> theVoidBox()
    {
        const QList<ScreenReader::Object> captions
            = reader.waitFor(kProgram, Role::Label, [](const QString& read) { return read == QLatin1String("VOID"); },
                             kShowMs);
        if (captions.size() != 1) {
            ADD_FAILURE() << captions.size() << " captions read \"VOID\"";
            return std::nullopt;
        }
        const QRect caption = captions.constFirst().place;
        std::optional<ScreenReader::Object> nearest;
        for (Role role : {Role::Text, Role::Entry}) {
            for (const ScreenReader::Object& box : reader.find(kProgram, role, [](const QString&) { return true; })) {
                const bool onItsLine = box.place.top() < caption.bottom() && box.place.bottom() > caption.top();
                if (onItsLine && box.place.right() <= caption.left()
                    && (!nearest || box.place.right() > nearest->place.right()))
                    nearest = box;
            }
        }
        if (!nearest)
            ADD_FAILURE() << "no box stands left of the caption \"VOID\"";
        return nearest;
    }

};

TEST_F(UndeleteOnADesktop, TheScreensButtonReadsUndeleteAfterAVoidAndAClickOnItBringsTheReturnBack)
{
    open1099MiscOfTheFirstPayer();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(storedReturns(), 3);

    // A finished return chosen in the panel's list, and voided with the screen's Delete.
    const std::optional<QRect> deletePlace = voidAReturn();
    ASSERT_TRUE(deletePlace);

    // The same button now says what a press does.
    const std::optional<ScreenReader::Object> undelete = theButton(QStringLiteral("Undelete"));
    ASSERT_TRUE(undelete);
    EXPECT_EQ(undelete->place, *deletePlace);
    EXPECT_FALSE(buttonShows(QStringLiteral("Delete")));
    EXPECT_EQ(storedReturns(), 2);

    click(undelete->centre());
    expectTheReturnBack(*deletePlace);
}

// After the void, a real click on the emptied screen's VOID box presses the button that
// reads "Undelete": the return comes back without a question and the button reads "Delete".
TEST_F(UndeleteOnADesktop, AClickOnTheVoidBoxAfterAVoidBringsTheReturnBack)
{
    open1099MiscOfTheFirstPayer();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(storedReturns(), 3);
    const std::optional<QRect> deletePlace = voidAReturn();
    ASSERT_TRUE(deletePlace);
    ASSERT_EQ(storedReturns(), 2);

    const std::optional<ScreenReader::Object> voidBox = theVoidBox();
    ASSERT_TRUE(voidBox);
    click(voidBox->centre());
    expectTheReturnBack(*deletePlace);
}

} // namespace
