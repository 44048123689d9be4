// The navigator's Delete, the Undelete of its void and the W-3C screen's delete, with the
// data file refusing their writes: another program holds a read of the file while the
// command commits, or the disk the file is on is full. Each refusal is told once, with
// what was not done and the data file's reason; nothing shows as done: the data file, the
// entry screen, the panel's lists and buttons and the Undelete offer stay as they were,
// no lock is left, and once the file takes writes again the same click does its work.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DataFileQueries.h"
#include "EntryScreenRegistry.h"
#include "EntryScreens.h"
#include "FormTypes.h"
#include "FormsWithAnUndelete.h"
#include "KeyedConnection.h"
#include "NavigatorFormOptions.h"
#include "OtherConnection.h"
#include "PayerDataFile.h"
#include "ProgramFolderOnItsOwnDisk.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "ReturnRecord.h"
#include "ScreenReturns.h"
#include "SummaryProcedureTable.h"
#include "frmDataList.h"
#include "frmW3C.h"

namespace {

enum class Refusal { ReadHeld, DiskFull };

std::string refusalName(Refusal refusal)
{
    return refusal == Refusal::ReadHeld ? "ReadHeld" : "DiskFull";
}

// The entry screens of the registry as the program makes them, each told of the panel's
// navigator when it is made.
class RegistryScreens : public EntryScreenSource {
public:
    RegistryScreens(DBObj& db, Prompter& prompter) : m_registry(EntryScreenServices{db, prompter, nullptr})
    {
        for (const QList<EntryScreenRow>* rows : {&EntryScreenRows(), &SummaryScreenRows()}) {
            for (const EntryScreenRow& row : *rows) {
                m_registry.Register(row.FormKey, [make = row.Make](const EntryScreenServices& services) {
                    return make(services.db, services.prompter, nullptr);
                });
                m_keys << row.FormKey;
            }
        }
    }
    ~RegistryScreens() override
    {
        for (const QString& key : std::as_const(m_keys))
            delete m_registry.LoadedWindow(key);
    }

    void tellOf(NavigatorLink* navigator) { m_navigator = navigator; }
    QWidget* window(const QString& formKey) const { return m_registry.LoadedWindow(formKey); }

    EntryScreen* Screen(const QString& formKey) override
    {
        EntryScreen* screen = m_registry.Screen(formKey);
        if (screen && m_navigator)
            screen->AttachNavigator(m_navigator);
        return screen;
    }
    EntryScreen* LoadedScreen(const QString& formKey) const override { return m_registry.LoadedScreen(formKey); }

private:
    EntryScreenRegistry m_registry;
    QStringList m_keys;
    NavigatorLink* m_navigator = nullptr;
};

struct Shown {
    QString title;
    QString text;
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& shown, std::ostream* out)
    {
        *out << shown.title.toStdString() << " | " << shown.text.toStdString();
    }
};

class RefusedDeletes : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(1, QStringLiteral("Acme Supply"), QStringLiteral("36-1234567"));
    }
    void TearDown() override
    {
        panel.reset();
        screens.reset();
        db.CloseDB();
        disk.reset();
        PayerDataFile::TearDown();
    }

    // A finished return of the form for payer 1, stored as the form's screen stores a new
    // one, for a recipient of its own (named `lastName`, where given).
    void storeAFinishedReturn(const ReturnForm& form, const QString& lastName = {})
    {
        ReturnValues values = NewScreenReturn(form, QStringLiteral("1"));
        if (!lastName.isEmpty())
            values.setText(form.LastNameBox, lastName);
        if (!form.PayerNameBox.isEmpty())
            values.setText(form.PayerNameBox, QStringLiteral("Acme Supply"));
        if (!form.PayerTinBox.isEmpty())
            values.setText(form.PayerTinBox, QStringLiteral("36-1234567"));
        ASSERT_TRUE(SaveNewReturn(db, form, values, ReturnContext(form, 1), true));
        const QString finish = FinishEveryReturnSql(form);
        if (!finish.isEmpty())
            exec(finish);
        // The recipient is marked as holding a return of the form, as the screens' saves
        // leave it.
        const FormType* type = FormTypes::byKey(form.FormKey);
        ASSERT_NE(type, nullptr);
        if (!type->PersonFlagColumn.isEmpty())
            exec(QStringLiteral("UPDATE PERSON SET [") + type->PersonFlagColumn + QStringLiteral("] = -1"));
    }

    // The program folder on a disk of its own, for a refusal by a full disk; the data
    // file opened there again.
    void readyFor(Refusal refusal)
    {
        if (refusal != Refusal::DiskFull)
            return;
        db.CloseDB();
        disk.emplace(programFolder());
        if (!disk->ready())
            GTEST_SKIP() << "a file system of its own can only be mounted by root";
        db.DatabaseName(path);
        ASSERT_TRUE(db.OpenDB());
    }

    // The panel on the form type, payer 1 chosen.
    void openPanel(const QString& formKey)
    {
        screens = std::make_unique<RegistryScreens>(db, prompter);
        panel = std::make_unique<frmDataList>(db, prompter, *screens, summaries);
        screens->tellOf(&panel->navigator());
        panel->Form_Load();
        panel->navigator().MutableState().formKey = formKey;
        panel->Form_Activate();
        panel->cboCompany->setCurrentIndex(0);
        Q_EMIT panel->cboCompany->activated(0);
        ASSERT_EQ(panel->navigator().State().payerKey, 1);
        panel->show();
        if (QWidget* window = screens->window(formKey))
            window->show();
    }

    // The click, with the data file refusing what it writes.
    void refused(Refusal refusal, const std::function<void()>& click)
    {
        if (refusal == Refusal::ReadHeld) {
            OtherConnection reader(path, key());
            ASSERT_TRUE(reader.holding());
            // The engine gives up at once instead of waiting for the reader.
            sqlite3_busy_timeout(db.GetDBHandle(), 0);
            click();
            sqlite3_busy_timeout(db.GetDBHandle(), DataFileBusyTimeoutMs);
            return;
        }
        ASSERT_TRUE(disk->fill());
        click();
        ASSERT_TRUE(disk->empty());
    }

    // Why the data file refused, as it tells it: a full disk, the first time it is met
    // while the file is open, in the data file's own words with its path.
    QString reason(Refusal refusal, bool firstTime = true) const
    {
        if (refusal == Refusal::ReadHeld)
            return QStringLiteral("The database engine reports: database is locked (error 5).");
        const QString engine = QStringLiteral("The database engine reports: database or disk is full (error 13).");
        if (!firstTime)
            return engine;
        return QStringLiteral("The change could not be written to the Tallyform database:\r\n") + path
               + QStringLiteral("\r\n") + engine;
    }

    std::vector<Shown> shownNow() const
    {
        std::vector<Shown> all;
        for (const Message& message : prompter.shown)
            all.push_back({message.title, message.text});
        return all;
    }

    // Every row of every table of the data file but the log of failed statements, which
    // may note the refusal.
    std::map<QString, QStringList> everyTable() { return DataFileQueries::EveryTable(db, {QStringLiteral("SQLErrors")}); }

    // The tables whose rows differ, with the rows of each side.
    static QStringList differences(const std::map<QString, QStringList>& now, const std::map<QString, QStringList>& then)
    {
        return DataFileQueries::TablesThatDiffer(now, then);
    }

    // What the panel shows: its counters, lists with the chosen lines, and buttons.
    QStringList panelShows() const
    {
        QStringList shown{panel->pnlCount1->text(), panel->pnlCount2->text()};
        for (QListWidget* list : {panel->lstEmployee, panel->lstFinishedW2}) {
            shown << QStringLiteral("-- list, chosen %1").arg(list->currentRow());
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
        }
        for (QPushButton* button : {panel->cmdNew, panel->cmdSave, panel->cmdDelete})
            shown << buttonShows(*button);
        return shown;
    }
    // What an entry screen shows: every box and its record buttons, and its change mark.
    QStringList screenShows(const QString& formKey) const
    {
        QStringList shown;
        QWidget* window = screens->window(formKey);
        if (!window)
            return shown;
        for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->objectName().isEmpty())
                shown << box->objectName() + QLatin1Char('=') + box->text();
        }
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            shown << buttonShows(*button);
        shown << QStringLiteral("changed=%1").arg(screens->LoadedScreen(formKey)->bChange());
        return shown;
    }
    static QString buttonShows(const QPushButton& button)
    {
        return button.objectName() + QLatin1Char(' ') + button.text() + (button.isEnabled() ? u" on" : u" off")
               + QLatin1Char(' ') + button.styleSheet();
    }

    QPushButton* screenButton(const QString& formKey, const char* name) const
    {
        return screens->window(formKey)->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    bool noLockLeft() const { return OtherConnection::CanBeginWrite(path, key()); }

    SummaryProcedureTable summaries;
    std::unique_ptr<RegistryScreens> screens;
    std::unique_ptr<frmDataList> panel;
    std::optional<ProgramFolderOnItsOwnDisk> disk;
};

// Every form whose void the user can take back, with each way the data file refuses.
class RefusedVoid : public RefusedDeletes,
                    public ::testing::WithParamInterface<std::tuple<std::string, Refusal>> {
protected:
    void SetUp() override
    {
        RefusedDeletes::SetUp();
        formKey = QString::fromStdString(std::get<0>(GetParam()));
        refusal = std::get<1>(GetParam());
        form = ReturnForms::byKey(formKey);
        ASSERT_NE(form, nullptr);
        const NavigatorFormOptions* options = NavigatorFormOptions::byKey(formKey);
        ASSERT_NE(options, nullptr);
        title = options->title;
        storeAFinishedReturn(*form);
        ASSERT_FALSE(HasFatalFailure());
        readyFor(refusal);
        if (IsSkipped() || HasFatalFailure())
            return;
        openPanel(formKey);
        ASSERT_FALSE(HasFatalFailure());
        // The user chooses the return in the list of finished returns.
        ASSERT_EQ(panel->lstFinishedW2->count(), 1);
        panel->lstFinishedW2->setCurrentRow(0);
        ASSERT_FALSE(screens->LoadedScreen(formKey)->BoxText(form->TinBox).isEmpty()) << "the return did not load";
        prompter.shown.clear();
    }

    // The void: the panel's Delete, its question answered Yes.
    void clickDelete()
    {
        prompter.answers.enqueue(MsgResult::Yes);
        panel->cmdDelete->click();
        prompter.answers.clear();
    }
    Shown question() const
    {
        return {title, QStringLiteral("Are you sure you want to delete this ") + title
                           + QStringLiteral(" transaction?")};
    }

    QString formKey;
    Refusal refusal = Refusal::ReadHeld;
    const ReturnForm* form = nullptr;
    QString title;
};

TEST_P(RefusedVoid, AVoidTheDataFileRefusesIsToldAndChangesNothingThenTheSameClickVoids)
{
    const std::map<QString, QStringList> stored = everyTable();
    const QStringList panelBefore = panelShows();
    const QStringList screenBefore = screenShows(formKey);

    refused(refusal, [&] { clickDelete(); });
    EXPECT_EQ(shownNow(), (std::vector<Shown>{question(), {title, QStringLiteral("The ") + title
                                                                      + QStringLiteral(" return was not deleted.\r\n")
                                                                      + reason(refusal)}}));
    EXPECT_EQ(differences(everyTable(), stored), QStringList{});
    EXPECT_EQ(panelShows(), panelBefore);
    EXPECT_EQ(screenShows(formKey), screenBefore);
    EXPECT_FALSE(panel->navigator().UndeleteOffered());
    EXPECT_TRUE(noLockLeft());

    // With the file free again, the same click voids the return and offers its Undelete.
    prompter.shown.clear();
    clickDelete();
    EXPECT_EQ(shownNow(), std::vector<Shown>{question()});
    EXPECT_EQ(count(form->Table), 0);
    EXPECT_EQ(panel->lstFinishedW2->count(), 0);
    EXPECT_TRUE(panel->navigator().UndeleteOffered());
    EXPECT_EQ(panel->cmdDelete->text(), QStringLiteral("Undelete"));
    EXPECT_EQ(screenButton(formKey, "cmdDelete")->text(), QStringLiteral("Undelete"));
    EXPECT_TRUE(noLockLeft());
}

TEST_P(RefusedVoid, AnUndeleteTheDataFileRefusesIsToldAndKeepsItsOfferForTheSameClick)
{
    const std::map<QString, QStringList> stored = everyTable();
    const QStringList panelBefore = panelShows();
    clickDelete();
    ASSERT_EQ(count(form->Table), 0);
    ASSERT_TRUE(panel->navigator().UndeleteOffered());
    const std::map<QString, QStringList> voided = everyTable();
    const QStringList panelVoided = panelShows();
    const QStringList screenVoided = screenShows(formKey);

    // The screen's own Delete button, which reads "Undelete".
    prompter.shown.clear();
    refused(refusal, [&] { screenButton(formKey, "cmdDelete")->click(); });
    EXPECT_EQ(shownNow(), (std::vector<Shown>{{title, QStringLiteral("The voided ") + title
                                                          + QStringLiteral(" return was not restored.\r\n")
                                                          + reason(refusal)}}));
    EXPECT_EQ(differences(everyTable(), voided), QStringList{});
    EXPECT_EQ(panelShows(), panelVoided);
    EXPECT_EQ(screenShows(formKey), screenVoided);
    EXPECT_TRUE(panel->navigator().UndeleteOffered());
    EXPECT_TRUE(noLockLeft());

    // A click on the emptied screen's VOID box takes the offer too, and is refused the same
    // way: the box stays empty.
    QLineEdit* voidBox = screens->window(formKey)->findChild<QLineEdit*>(form->VoidBox);
    ASSERT_NE(voidBox, nullptr);
    prompter.shown.clear();
    refused(refusal, [&] { QTest::mouseClick(voidBox, Qt::LeftButton); });
    EXPECT_EQ(shownNow(), (std::vector<Shown>{{title, QStringLiteral("The voided ") + title
                                                          + QStringLiteral(" return was not restored.\r\n")
                                                          + reason(refusal, false)}}));
    EXPECT_EQ(differences(everyTable(), voided), QStringList{});
    EXPECT_EQ(screenShows(formKey), screenVoided);
    EXPECT_TRUE(panel->navigator().UndeleteOffered());

    // With the file free again, the same click takes the offer: every row comes back as it
    // was stored, and the panel counts the return again.
    prompter.shown.clear();
    QTest::mouseClick(voidBox, Qt::LeftButton);
    EXPECT_EQ(shownNow(), std::vector<Shown>{});
    EXPECT_EQ(differences(everyTable(), stored), QStringList{});
    EXPECT_EQ(panelShows(), panelBefore);
    EXPECT_FALSE(panel->navigator().UndeleteOffered());
    EXPECT_EQ(screenButton(formKey, "cmdDelete")->text(), QStringLiteral("&Delete"));
    EXPECT_TRUE(noLockLeft());
}

std::vector<std::tuple<std::string, Refusal>> formsAndRefusals()
{
    std::vector<std::tuple<std::string, Refusal>> cases;
    for (const std::string& key : FormsWithAnUndelete()) {
        for (Refusal refusal : {Refusal::ReadHeld, Refusal::DiskFull})
            cases.emplace_back(key, refusal);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Forms, RefusedVoid, ::testing::ValuesIn(formsAndRefusals()),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, Refusal>>& info) {
                             return std::get<0>(info.param) + "_" + refusalName(std::get<1>(info.param));
                         });

// The W-3C of 2014 with its two W-2Cs, deleted through the navigator's Delete.
class RefusedW3CDelete : public RefusedDeletes, public ::testing::WithParamInterface<Refusal> {
protected:
    void SetUp() override
    {
        RefusedDeletes::SetUp();
        insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 1}, {"YR_CORR", "2014"}, {"E_NAME", "Acme Supply"},
                                          {"E_FEDIDNO", "36-1234567"}, {"FORMCOUNT", 2}, {"WAGES", "500.00"}});
        for (int person = 1; person <= 2; ++person)
            insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 1}, {"PERSID", person}, {"ID_CLIENT", "1"},
                                              {"YR_CORR", "2014"}, {"E_FEDIDNO", "36-1234567"},
                                              {"EE_SSN", QStringLiteral("234-56-789%1").arg(person)}, {"YEAR", "X"}});
        readyFor(GetParam());
        if (IsSkipped() || HasFatalFailure())
            return;
        openPanel(QStringLiteral("W3C"));
        ASSERT_FALSE(HasFatalFailure());
        // The user chooses the year on the screen, then works in the panel's lower list.
        screen = qobject_cast<frmW3C*>(screens->window(QStringLiteral("W3C")));
        ASSERT_NE(screen, nullptr);
        screen->ListYearsW3C();
        const int year = screen->cboYear->findText(QStringLiteral("2014"));
        ASSERT_GE(year, 0);
        screen->cboYear->setCurrentIndex(year);
        Q_EMIT screen->cboYear->activated(year);
        ASSERT_EQ(screen->text(QStringLiteral("txtTotal")), QStringLiteral("2"));
        ASSERT_EQ(panel->lstFinishedW2->count(), 2);
        // The user works in the panel's lower list, where the W-2Cs of the year are.
        panel->lstFinishedW2->setCurrentRow(0);
        ASSERT_TRUE(panel->navigator().State().bottomList);
        prompter.shown.clear();
    }

    // The navigator's Delete, as the panel runs it when its button is pressed (the
    // button itself stays off on a transmittal's panel); the screen's own question
    // answered Yes.
    void clickDelete()
    {
        prompter.answers.enqueue(MsgResult::Yes);
        panel->cmdDelete_Click();
        prompter.answers.clear();
    }
    static Shown question()
    {
        return {QStringLiteral("W-3C"),
                QStringLiteral("Are you sure to delete this W3C record and its related W2C forms?")};
    }

    frmW3C* screen = nullptr;
};

TEST_P(RefusedW3CDelete, ADeleteTheDataFileRefusesIsToldAndChangesNothingThenTheSameClickDeletes)
{
    const std::map<QString, QStringList> stored = everyTable();
    const QStringList panelBefore = panelShows();
    const QStringList screenBefore = screenShows(QStringLiteral("W3C"));

    refused(GetParam(), [&] { clickDelete(); });
    EXPECT_EQ(shownNow(), (std::vector<Shown>{question(),
                                              {QStringLiteral("W-3C"),
                                               QStringLiteral("The W-3C record and its related W-2C forms were not "
                                                              "deleted.\r\n")
                                                   + reason(GetParam())}}));
    EXPECT_EQ(differences(everyTable(), stored), QStringList{});
    EXPECT_EQ(panelShows(), panelBefore);
    EXPECT_EQ(screenShows(QStringLiteral("W3C")), screenBefore);
    EXPECT_EQ(screen->cboYear->currentText(), QStringLiteral("2014"));
    EXPECT_TRUE(noLockLeft());

    // With the file free again, the same click deletes the W-3C and its W-2Cs.
    prompter.shown.clear();
    clickDelete();
    EXPECT_EQ(shownNow(), std::vector<Shown>{question()});
    EXPECT_EQ(count(QStringLiteral("W3C")), 0);
    EXPECT_EQ(count(QStringLiteral("W2C")), 0);
    EXPECT_EQ(screen->text(QStringLiteral("txtFedID")), QString());
    EXPECT_EQ(screen->cboYear->currentIndex(), -1);
    EXPECT_TRUE(noLockLeft());
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedW3CDelete, ::testing::Values(Refusal::ReadHeld, Refusal::DiskFull),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return refusalName(info.param); });


// A finished W-2, on its screen, whose payer's W-3 totals the data file cannot bring up
// to date: the W-3's work table is gone while the user works, the rest of the file takes
// every write. A W-2 is voided or saved together with those totals, or not at all.
class RefusedW3Totals : public RefusedDeletes {
protected:
    void SetUp() override
    {
        RefusedDeletes::SetUp();
        form = ReturnForms::byKey(QStringLiteral("W2"));
        ASSERT_NE(form, nullptr);
        storeAFinishedReturn(*form, QStringLiteral("LEE"));
        ASSERT_FALSE(HasFatalFailure());
        openPanel(QStringLiteral("W2"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(panel->lstFinishedW2->count(), 1);
        panel->lstFinishedW2->setCurrentRow(0);
        ASSERT_FALSE(screens->LoadedScreen(QStringLiteral("W2"))->BoxText(QStringLiteral("txtLName")).isEmpty());
        prompter.shown.clear();
    }

    // The click while the W-3 totals cannot be written.
    void withoutW3Totals(const std::function<void()>& click)
    {
        exec(QStringLiteral("ALTER TABLE TempW3 RENAME TO TempW3Away"));
        click();
        exec(QStringLiteral("ALTER TABLE TempW3Away RENAME TO TempW3"));
    }

    static QString whyNot() { return QStringLiteral("the W-3 totals of this payer could not be brought up to date."); }

    const ReturnForm* form = nullptr;
};

TEST_F(RefusedW3Totals, AVoidWithoutItsW3TotalsIsToldAndChangesNothingThenTheSameClickVoids)
{
    const std::map<QString, QStringList> stored = everyTable();
    const QStringList panelBefore = panelShows();
    const QStringList screenBefore = screenShows(QStringLiteral("W2"));
    const Shown question{QStringLiteral("W-2"), QStringLiteral("Are you sure you want to delete this W-2 transaction?")};

    withoutW3Totals([&] {
        prompter.answers.enqueue(MsgResult::Yes);
        panel->cmdDelete->click();
        prompter.answers.clear();
    });
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(shownNow().front(), question);
    EXPECT_EQ(prompter.shown.back().title, QStringLiteral("W-2"));
    EXPECT_TRUE(prompter.shown.back().text.startsWith(QStringLiteral("The W-2 return was not deleted: ") + whyNot()
                                                      + QStringLiteral("\r\nThe database engine reports: ")))
        << prompter.shown.back().text.toStdString();
    EXPECT_EQ(differences(everyTable(), stored), QStringList{});
    EXPECT_EQ(panelShows(), panelBefore);
    EXPECT_EQ(screenShows(QStringLiteral("W2")), screenBefore);
    EXPECT_FALSE(panel->navigator().UndeleteOffered());

    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::Yes);
    panel->cmdDelete->click();
    prompter.answers.clear();
    EXPECT_EQ(shownNow(), std::vector<Shown>{question});
    EXPECT_EQ(count(QStringLiteral("W2")), 0);
    EXPECT_TRUE(panel->navigator().UndeleteOffered());
}

TEST_F(RefusedW3Totals, ASaveWithoutItsW3TotalsIsToldAndKeepsTheEditsUntilTheSameClickSaves)
{
    QLineEdit* name = screens->window(QStringLiteral("W2"))->findChild<QLineEdit*>(QStringLiteral("txtLName"));
    ASSERT_NE(name, nullptr);
    name->setText(name->text() + QStringLiteral("X"));
    // What the return's checks ask for besides.
    for (const auto& [box, text] : {std::pair{"txtFName", "ANN"}, std::pair{"txt1", "500.00"}}) {
        QLineEdit* edit = screens->window(QStringLiteral("W2"))->findChild<QLineEdit*>(QString::fromLatin1(box));
        ASSERT_NE(edit, nullptr) << box;
        edit->setText(QString::fromLatin1(text));
    }
    screens->LoadedScreen(QStringLiteral("W2"))->SetBChange(true);
    const std::map<QString, QStringList> stored = everyTable();
    const QStringList screenBefore = screenShows(QStringLiteral("W2"));

    withoutW3Totals([&] { panel->cmdSave->click(); });
    ASSERT_EQ(prompter.shown.size(), 1) << shownNow().front().text.toStdString();
    EXPECT_EQ(prompter.shown.front().title, QStringLiteral("W-2"));
    EXPECT_TRUE(prompter.shown.front().text.startsWith(QStringLiteral("The W-2 form was not saved: ") + whyNot()
                                                       + QStringLiteral("\r\nThe database engine reports: ")))
        << prompter.shown.front().text.toStdString();
    EXPECT_EQ(differences(everyTable(), stored), QStringList{});
    EXPECT_EQ(screenShows(QStringLiteral("W2")), screenBefore);

    prompter.shown.clear();
    panel->cmdSave->click();
    for (const Shown& shown : shownNow())
        EXPECT_FALSE(shown.text.contains(QStringLiteral("not"))) << shown.text.toStdString();
    EXPECT_EQ(count(QStringLiteral("W2"), QStringLiteral("EE_LNAME = 'LEEX'")), 1);
    EXPECT_FALSE(screens->LoadedScreen(QStringLiteral("W2"))->bChange());
}

// A second W-2 for the same employee, begun with New.
TEST_F(RefusedW3Totals, ANewW2WithoutItsW3TotalsIsNotStoredAndKeepsItsScreenUntilTheSameClickStoresIt)
{
    QWidget* window = screens->window(QStringLiteral("W2"));
    prompter.answers.enqueue(MsgResult::Yes);
    panel->cmdNew->click();
    prompter.answers.clear();
    ASSERT_EQ(panel->navigator().State().mode, NavigatorMode::New);
    for (const auto& [box, text] : {std::pair{"txtFName", "ANN"}, std::pair{"txt1", "700.00"}}) {
        QLineEdit* edit = window->findChild<QLineEdit*>(QString::fromLatin1(box));
        ASSERT_NE(edit, nullptr) << box;
        edit->setText(QString::fromLatin1(text));
    }
    screens->LoadedScreen(QStringLiteral("W2"))->SetBChange(true);
    // The keys the screen shows: the employee's, and the record number the new return
    // has not been given yet.
    const auto keys = [&] {
        return QStringList{window->findChild<QLineEdit*>(QStringLiteral("txtPersID"))->text(),
                           window->findChild<QLineEdit*>(QStringLiteral("lblIDClient"))->text()};
    };
    const QStringList keysBefore = keys();
    const std::map<QString, QStringList> stored = everyTable();
    prompter.shown.clear();

    withoutW3Totals([&] { panel->cmdSave->click(); });
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown.front().text.startsWith(QStringLiteral("The W-2 form was not saved: ") + whyNot()
                                                       + QStringLiteral("\r\nThe database engine reports: ")))
        << prompter.shown.front().text.toStdString();
    EXPECT_EQ(differences(everyTable(), stored), QStringList{});
    EXPECT_EQ(keys(), keysBefore);
    EXPECT_TRUE(screens->LoadedScreen(QStringLiteral("W2"))->bChange());
    EXPECT_EQ(panel->navigator().State().mode, NavigatorMode::New);

    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::No);
    panel->cmdSave->click();
    prompter.answers.clear();
    for (const Shown& shown : shownNow())
        EXPECT_FALSE(shown.text.contains(QStringLiteral("not saved"))) << shown.text.toStdString();
    EXPECT_EQ(count(QStringLiteral("W2")), 2);
    EXPECT_EQ(count(QStringLiteral("W2"), QStringLiteral("WAGES = '700.00'")), 1);
}

} // namespace
