// The Undelete of a voided return on a desktop, as its user meets it: after the void the
// button on the return's screen reads "Undelete", a real click on it brings the return
// back without a question, and it reads "Delete" again. The buttons and lists are found as
// a screen reader reads them and pressed with the pointer. On the screen of every form
// whose void can be taken back, a real click on the emptied screen's VOID box, which
// presses that button, brings the return back the same way.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "DataFileQueries.h"
#include "DesktopTest.h"
#include "EntryScreenWidget.h"
#include "Eventually.h"
#include "FakePrompter.h"
#include "FormsWithAnUndelete.h"
#include "IniSettings.h"
#include "NavigatorScreens.h"
#include "ProgramUnderTest.h"
#include "ReadProgram.h"
#include "RecordSet.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "ReturnRecord.h"
#include "ScreenReader.h"
#include "ScreenReturns.h"
#include "ScreensOnADesktop.h"
#include "TaxFormItems.h"
#include "frmDataList.h"
#include "frmMain.h"

namespace {

constexpr int kShowMs = 20000;

const QString kProgram = QStringLiteral("Tallyform for 2015");
using Role = ScreenReader::Role;

class UndeleteOnADesktop : public ReadProgram<DesktopTest> {
protected:
    // The testing data file: its first payer has three finished 1099-MISC returns.
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override { return {QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")}; }

    // A click, waited for until the program has handled it.
    void click(const QPoint& at) const
    {
        session.click(at);
        EXPECT_TRUE(program.handled()) << "the program did not handle the click";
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
        // The navigator panel's payer list, then its first payer.
        const std::optional<ScreenReader::Object> payers = reader.waitFor(
            kProgram, ScreenReader::inFrame(QStringLiteral("Payer and Recipient Selection"), [](const QList<ScreenReader::Object>& objects) {
                return ScreenReader::first(objects, Role::ComboBox, [](const QString&) { return true; });
            }), kShowMs);
        ASSERT_TRUE(payers);
        click(payers->centre());
        const std::optional<ScreenReader::Object> first = reader.waitFor(
            kProgram, [](const QList<ScreenReader::Object>& objects) {
                return ScreenReader::first(objects, Role::ListItem,
                                           [](const QString& read) { return read.trimmed().endsWith(u"Demo Hardware Supply"); });
            }, kShowMs);
        ASSERT_TRUE(first);
        click(first->centre());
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
        // The click was handled: a message it brought would show now.
        EXPECT_FALSE(session.shows(QStringLiteral("1099-MISC"))) << "a message came";
        const std::optional<ScreenReader::Object> deleteAgain = theButton(QStringLiteral("Delete"));
        ASSERT_TRUE(deleteAgain);
        EXPECT_EQ(deleteAgain->place, deletePlace);
        EXPECT_FALSE(buttonShows(QStringLiteral("Undelete")));
        EXPECT_EQ(storedReturns(), 3);
        EXPECT_TRUE(program.running());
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

// The return forms' own screens on the desktop, whose void the user can take back.
class UndeleteOfAFormOnADesktop : public ScreensOnADesktop, public ::testing::WithParamInterface<std::string> {
protected:
    // A finished return of the form for the first sample payer, stored as the form's
    // screen stores a new one, for a recipient of its own; the payer as the screen shows
    // it once chosen.
    void storeAFinishedReturn(const ReturnForm& form)
    {
        ASSERT_TRUE(withDataFile([&](DBObj& db) {
            ReturnValues values = NewScreenReturn(form, QStringLiteral("1"));
            const QList<QVariantList> payer =
                DataFileQueries::Rows(db, QStringLiteral("SELECT NAME, COMP_ID FROM COMPANY WHERE COMPANYID = ?"), {1});
            if (payer.size() != 1)
                return false;
            if (!form.PayerNameBox.isEmpty())
                values.setText(form.PayerNameBox, payer[0][0].toString());
            if (!form.PayerTinBox.isEmpty())
                values.setText(form.PayerTinBox, payer[0][1].toString());
            if (!SaveNewReturn(db, form, values, ReturnContext(form, 1), true))
                return false;
            const QString finish = FinishEveryReturnSql(form);
            return finish.isEmpty() || db.Exec(finish, {}) == 0;
        }));
    }

    // What the data file holds of the form's returns and of what counts them.
    static QStringList stored(const ReturnForm& form)
    {
        QStringList rows;
        for (const QString& table : {form.Table, QStringLiteral("PERSON"), QStringLiteral("1096"), QStringLiteral("W3"),
                                     QStringLiteral("EFileLog")})
            rows << table << DataFileQueries::RowsWithKinds(gDBObj(), table);
        return rows;
    }
};

// After the void of a finished return, a real click on the VOID box of the screen the
// void emptied presses the screen's Delete button, which reads "Undelete": the return
// comes back as it was stored, without a message, the box stays empty and both Delete
// buttons read "&Delete" again.
TEST_P(UndeleteOfAFormOnADesktop, AClickOnTheVoidBoxAfterAVoidBringsTheReturnBack)
{
    const ReturnForm* form = ReturnForms::byKey(QString::fromStdString(GetParam()));
    ASSERT_NE(form, nullptr);
    if (!onTheDesktop([&] { storeAFinishedReturn(*form); }))
        return;

    // Tax Forms > the form, the first payer, and a click on its first finished return.
    frmDataList* panel = nullptr;
    EntryScreenWidget* screen = nullptr;
    ASSERT_TRUE(openWithFirstPayer(form->FormKey, panel, screen));
    QListWidget* finished = panel->lstFinishedW2;
    ASSERT_TRUE(eventually([&] { return finished->count() > 0 && !panel->navigator().Busy(); }))
        << "no finished return is listed";
    ASSERT_TRUE(UserHands::clickAt(*finished->viewport(), finished->visualItemRect(finished->item(0)).center()));
    ASSERT_TRUE(eventually([&] { return !screen->RecipientTinText().isEmpty() && !panel->navigator().Busy(); }))
        << "the return did not load";
    const QStringList before = stored(*form);

    // The void, with the screen's Delete and a click on Yes.
    MessageBoxAnswers answers;
    answers.answerBy(MessageBoxAnswers::Way::Click);
    auto* deleteButton = screen->findChild<QPushButton*>(QStringLiteral("cmdDelete"));
    ASSERT_NE(deleteButton, nullptr);
    ASSERT_TRUE(UserHands::click(*deleteButton));
    ASSERT_TRUE(eventually([&] { return deleteButton->text() == QLatin1String("Undelete") && !panel->navigator().Busy(); }))
        << "the Delete button reads \"" << deleteButton->text().toStdString() << "\"; told: "
        << answers.answered.join(QStringLiteral(" | ")).toStdString();
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(form->FormKey);
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(answers.answered, QStringList{QStringLiteral("Are you sure you want to delete this ") + options->title
                                            + QStringLiteral(" transaction?")});
    ASSERT_NE(stored(*form), before);

    // The click on the emptied screen's VOID box.
    auto* voidBox = screen->findChild<QLineEdit*>(form->VoidBox);
    ASSERT_NE(voidBox, nullptr);
    ASSERT_TRUE(voidBox->text().isEmpty());
    ASSERT_TRUE(UserHands::click(*voidBox));
    EXPECT_TRUE(eventually([&] { return stored(*form) == before && !panel->navigator().Busy(); }))
        << "told: " << answers.answered.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(answers.answered.size(), 1) << answers.answered.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(deleteButton->text(), QStringLiteral("&Delete"));
    EXPECT_TRUE(eventuallyEquals([&] { return panel->cmdDelete->text(); }, QStringLiteral("&Delete")));
    EXPECT_EQ(voidBox->text(), QString());
    EXPECT_FALSE(panel->navigator().UndeleteOffered());
}

INSTANTIATE_TEST_SUITE_P(Forms, UndeleteOfAFormOnADesktop, ::testing::ValuesIn(FormsWithAnUndelete()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
