// Every command that writes to the data file, given from the main window as the user
// reaches it: while another program holds a read of the file as the command commits, on a
// full disk, and with nothing in the way. Where the file refuses the write, the command
// says what it did not do and why, nothing shows as done, the screen keeps its edits and
// its offers, the data file holds what it held, no lock is left behind (another program
// can begin a write), and the same command then does its work; with nothing in the way it
// does its work as ever.
//
// Not here, as the user cannot give them from the main window: the payer note's save (no
// command of the program opens its screen) and the W-3C's delete (the navigator's Delete
// stays off beside a transmittal, and the W-3C screen has no Delete of its own); the
// people's and the navigator's own tests refuse them. Nor the printed marks a print
// writes, which need a printer of the system.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "DataFileMaker.h"
#include "DataFileQueries.h"
#include "EfileInstallation.h"
#include "EfileScreens.h"
#include "FakeEfileService.h"
#include "FilledScreens.h"
#include "FormsWithAnUndelete.h"
#include "NavigatorFormOptions.h"
#include "HinderedWrite.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "IniSettings.h"
#include "MainScreenHost.h"
#include "SchemaRegistry.h"
#include "ShownWindow.h"
#include "frmCompany.h"
#include "frmDataList.h"
#include "frmEmployees.h"
#include "frmMasterPayers.h"
#include "frmStateID.h"
#include "frmEfileAccount.h"
#include "WorkbookFiles.h"
#include "frmDataImportPrep.h"
#include "frmImport.h"
#include "frmTaxEfile.h"
#include "frmTaxPrint.h"
#include "modRollOverData.h"

namespace {

// The rows an import of any form takes, as the import tests build them.
struct ImportRows : ImportFixture {
    using ImportFixture::sheetRow;
    using ImportFixture::soundCells;
};

// How the data file stands in the command's way.
enum class Way { NothingInTheWay, OtherProgramReads, FullDisk };

std::string wayName(Way way)
{
    switch (way) {
    case Way::NothingInTheWay: return "NothingInTheWay";
    case Way::OtherProgramReads: return HindranceName(Hindrance::OtherProgramReads);
    case Way::FullDisk: return HindranceName(Hindrance::FullDisk);
    }
    return {};
}

Hindrance toHindrance(Way way)
{
    return way == Way::FullDisk ? Hindrance::FullDisk : Hindrance::OtherProgramReads;
}

// The log of failed statements notes a refusal; it is no part of what a command writes.
const QStringList kLogTables{QStringLiteral("SQLErrors")};

class RefusedWritesEndToEnd;

// One command as the user gives it, and what it writes.
struct WriteCommand {
    std::string name;
    // The program started and brought to where the user gives the command; `atTheCommand`
    // runs there (inside the loop of a window the program runs modally, where it is one).
    std::function<void(RefusedWritesEndToEnd&, const std::function<void()>& atTheCommand)> reach;
    // The command itself, its questions answered. Given twice where the file refuses it:
    // then once more with nothing in the way.
    std::function<void(RefusedWritesEndToEnd&)> give;
    // What the screen shows and offers of the command's work: its edits, change marks,
    // lists and buttons.
    std::function<QStringList(RefusedWritesEndToEnd&)> shows;
    // What the user is told the command did not do ("title|text"); the reason follows on a
    // line of its own.
    QString notDone;
    // With nothing in the way: what the command wrote and told, its questions aside.
    std::function<void(RefusedWritesEndToEnd&)> done;
    // The questions the command asks before it writes ("title|text"), each answered by give.
    QStringList asked = {};
    // The rows the command works on, stored before the program starts.
    std::function<void(RefusedWritesEndToEnd&)> stored = {};
    // The file stops taking writes while the command runs, where give calls hinderNow():
    // what the command writes before that point is not what is refused.
    bool hinderedWhileItRuns = false;
    // What the command tells where its words do not follow what it did not do and why
    // ("title|text"), given the hindrance and the reason the data file gives for it;
    // none: notDone and the reason on a line of its own.
    std::function<QString(Hindrance, const QString& reason)> toldWhenRefused = {};
};

class RefusedWritesEndToEnd : public FilledScreens,
                              public ::testing::WithParamInterface<std::tuple<std::string, Way>> {
public:
    static const std::vector<WriteCommand>& commands();

protected:
    void TearDown() override
    {
        // The program ends, and its data file closes, while its folder is still on the disk
        // of its own.
        window.reset();
        settle();
        db.CloseDB();
        hindrance.reset();
        FilledScreens::TearDown();
    }

    // The file stops taking writes now, where the command is given hindered and is not
    // hindered yet: what the data file and the screen hold are noted first.
    void hinderNow()
    {
        if (!hinderPending)
            return;
        hinderPending = false;
        storedBefore = DataFileQueries::EveryTable(db, kLogTables);
        if (command->shows)
            shownBefore = command->shows(*this);
        ASSERT_TRUE(hindrance->hinder());
    }

    // What the user was told, each message as "title|text".
    QStringList told() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.title + QLatin1Char('|') + message.text;
        return texts;
    }

    // The window of `box` made the active one, as a click on it makes it.
    void comeTo(QWidget* box)
    {
        if (box->window() == window.get()) {
            activate(box);
        } else if (QApplication::activeWindow() != box->window()) {
            QApplication::setActiveWindow(box->window());
            settle();
        }
    }
    // The keys typed into a box the user tabs into, over what it held, the box left with Tab.
    void typeOver(QWidget* box, const QString& keys)
    {
        comeTo(box);
        box->setFocus(Qt::TabFocusReason);
        settle();
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
        QTest::keyClicks(box, keys);
        QTest::keyClick(box, Qt::Key_Tab);
        settle();
    }
    // A click on a button, `answers` (Yes, say) given to the questions it asks.
    void click(QWidget* button, const QList<MsgResult>& answers = {})
    {
        for (MsgResult answer : answers)
            prompter.answers.enqueue(answer);
        comeTo(button);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        prompter.answers.clear();
    }

    template <typename Screen>
    Screen* shownScreen() const
    {
        return qobject_cast<Screen*>(screen.data());
    }

    // Text of the named box, list or label of the screen, as "name=text".
    QString textOf(const char* name) const
    {
        const QString key = QString::fromLatin1(name);
        if (auto* box = screen->findChild<QLineEdit*>(key))
            return key + QLatin1Char('=') + box->text();
        if (auto* list = screen->findChild<QComboBox*>(key))
            return key + QLatin1Char('=') + list->currentText();
        if (auto* label = screen->findChild<QLabel*>(key))
            return key + QLatin1Char('=') + label->text();
        if (auto* button = screen->findChild<QPushButton*>(key))
            return key + QLatin1Char('=') + button->text() + (button->isEnabled() ? u" on" : u" off");
        return key + QStringLiteral(" missing");
    }

    // The main window with its navigator, at the size of a 1600 x 1000 screen.
    void startTheProgram()
    {
        loadWithNavigator();
        screenSized(*window);
    }

    // The payer screen of payer 1, from the overview's View/Edit.
    frmCompany* payerScreen()
    {
        frmMasterPayers* payers = overview();
        if (!payers)
            return nullptr;
        payers->cmdPayerEdit->click();
        settle();
        return ShownWindow<frmCompany>();
    }

    // A return of the form saved through its screen for payer 1's recipient, then chosen
    // in the navigator's list of finished returns: the screen shows it.
    void savedAndChosen(const QString& formKey, const std::function<void()>& beforeChoosing = {})
    {
        screen = filledScreen(formKey);
        ASSERT_TRUE(screen) << "no way to fill the screen of " << formKey.toStdString();
        const FormRow* row = rowOf(formKey);
        clickSave(screen, row ? row->saveQuestions : QStringList{});
        if (beforeChoosing)
            beforeChoosing();
        screen = openForThePayer(formKey);
        ASSERT_TRUE(screen);
        ASSERT_EQ(panel()->lstFinishedW2->count(), 1) << "the saved return is not listed as finished";
        pick(panel()->lstFinishedW2, 0);
        prompter.shown.clear();
    }
    // What the navigator panel shows: its counters, its lists with the line chosen in
    // each, its buttons.
    QStringList panelShows() const
    {
        QStringList shows{panel()->pnlCount1->text(), panel()->pnlCount2->text()};
        for (QListWidget* list : {panel()->lstEmployee, panel()->lstFinishedW2}) {
            shows << QStringLiteral("-- list, chosen %1").arg(list->currentRow());
            for (int i = 0; i < list->count(); ++i)
                shows << list->item(i)->text();
        }
        for (QPushButton* button : {panel()->cmdNew, panel()->cmdSave, panel()->cmdDelete})
            shows << buttonShows(*button);
        return shows;
    }
    // What the entry screen shows: every box, its buttons, and its change mark.
    QStringList entryScreenShows() const
    {
        QStringList shows;
        for (const QLineEdit* box : screen->findChildren<QLineEdit*>()) {
            if (!box->objectName().isEmpty())
                shows << box->objectName() + QLatin1Char('=') + box->text();
        }
        for (const QPushButton* button : screen->findChildren<QPushButton*>())
            shows << buttonShows(*button);
        shows << QStringLiteral("changed %1").arg(dynamic_cast<EntryScreen*>(screen.data())->bChange());
        return shows;
    }
    static QString buttonShows(const QPushButton& button)
    {
        return button.objectName() + QLatin1Char(' ') + button.text() + (button.isEnabled() ? u" on" : u" off")
               + QLatin1Char(' ') + button.styleSheet();
    }
    QPushButton* screenButton(const char* name) const
    {
        return screen->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // The print screen from the navigator on payer 1's 1099-MISC returns.
    frmTaxPrint* printScreen()
    {
        window->menuItem(QStringLiteral("mnu1099MISC"))->trigger();
        settle();
        if (!choosePayer(1))
            return nullptr;
        window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
        settle();
        auto* print = ShownWindow<frmTaxPrint>();
        if (print && !print->cboTaxForm->currentText().contains(u"1099-MISC"))
            return nullptr;
        return print;
    }
    // An entry of a list picked as the user picks it: the first whose text holds `text`.
    void pickEntry(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text, Qt::MatchContains);
        ASSERT_GE(index, 0) << list->objectName().toStdString() << " has no " << text.toStdString();
        comeTo(list);
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
        settle();
    }
    // A finished 1099-MISC return of payer 1, printed or not, e-filed or not, for its
    // recipient `persId`: 1 is on file, another one is added.
    void storeAMiscReturn(bool printed, bool efiled = false, qint64 persId = 1)
    {
        const QString ssn = QStringLiteral("212-34-56%1").arg(77 + persId);
        if (persId != 1) {
            exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN, FName, LName, Name2, NameList, Address1, "
                                "City, State, Zip, PostalCode, CountryCode, CHKSSN) VALUES (1, ?, ?, 'Kim', 'Lee', '', "
                                "?, '2 Elm St', 'Springfield', 'IL', '62704', '', 'US', -1)"),
                 {persId, ssn, QString(ssn + QStringLiteral("   Lee, Kim"))});
        }
        exec(QStringLiteral("UPDATE PERSON SET [1099MISC] = -1 WHERE PersID = ?"), {persId});
        exec(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, P_NAME, P_NAME2, R_SSN, "
                            "R_FNAME, R_LNAME, ACCT_NO, RENTS, FINISHED, CORRECTED, VOID, PRINTED, EFILE) VALUES (1, ?, "
                            "'1', '36-1234567', 'Acme Supply', '', ?, ?, 'Lee', '007', '100', -1, '', '', ?, ?)"),
             {persId, persId == 1 ? QStringLiteral("212-34-5678") : ssn,
              persId == 1 ? QStringLiteral("Pat") : QStringLiteral("Kim"), printed ? -1 : 0,
              efiled ? QStringLiteral("Y") : QStringLiteral("N")});
    }

    // The program folder as the installation and the e-file uploader leave it, the
    // e-file settings and the payer's e-file register row, before the program starts.
    void readyToEfile(bool filed)
    {
        SaveEfileSettings(settings);
        ASSERT_TRUE(FurnishForUploads(programFolder(), efileService().base()));
        exec(QStringLiteral("INSERT INTO EfileLog (CompanyID, PayerName, TaxForm, FileIndicator, Agency, Pay_Year, "
                            "Filed) VALUES (1, 'Acme Supply', '1099MISC', 'OO', 'IRS', '2015', ?)"),
             {filed ? -1 : 0});
    }
    FakeEfileService& efileService()
    {
        if (!service)
            service.emplace();
        return *service;
    }
    // The e-file screen as the log-in opens it, on payer 1's 1099-MISC returns, one payer
    // at a time.
    frmTaxEfile* efileScreen()
    {
        ShowTaxEfile(window->efileServices(), QStringLiteral("12345678-0001"));
        settle();
        auto* efile = ShownWindow<frmTaxEfile>();
        if (!efile)
            return nullptr;
        click(efile->optSingle);
        pickEntry(efile->cboTaxForms, QStringLiteral("1099-MISC"));
        pickEntry(efile->cboPayer, QStringLiteral("Acme"));
        return efile;
    }
    // The uploader, run by the e-file command, reports the upload done.
    void uploadSucceeds()
    {
        QFile log(programFolder() + QStringLiteral("E-file/Upload_Log.txt"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
        log.write("EfileUpload\r\nWorkbook = 1099-MISC.xlsx\r\nProduct = TFXL\r\nService = s\r\nnote\r\nResult = 1\r\n");
    }
    QString filed() { return scalar(QStringLiteral("SELECT Filed FROM EfileLog WHERE CompanyID = 1")).toString(); }

    // The e-file service's answer to an account's retrieval or creation.
    static QByteArray accountAnswer(const QByteArray& details, const QByteArray& userId, bool exists, bool created)
    {
        return "{\"CreateOrRetrieveAccountResult\":{\"Details\":[" + details + "],\"Successful\":true,\"UserId\":\""
               + userId + "\",\"AccountAlreadyExists\":" + (exists ? "true" : "false")
               + ",\"AccountCreated\":" + (created ? "true" : "false") + "}}";
    }
    static QByteArray userId() { return "1b4e28ba-2fa1-11d2-883f-0016d3cca427"; }
    // The account screen of the E-File menu, its first step filled as the user fills it,
    // then brought to `step` (0: Step 1, 1: Step 2, 2: Step 3); the windows it runs
    // modally besides (the log-in it hands over to) are noted and closed.
    void onTheAccountScreen(int step, const std::function<void()>& atTheCommand)
    {
        startTheProgram();
        bool shown = false;
        window->efileServices().runModal = [&, step](QDialog& dialog) {
            auto* account = qobject_cast<frmEfileAccount*>(&dialog);
            if (!account || shown) {
                modals << dialog.objectName();
                return;
            }
            shown = true;
            screen = account;
            account->show();
            settle();
            typeOver(account->txtEmail, QStringLiteral("ann@example.com"));
            typeOver(account->txtPassword, QStringLiteral("Good#pass1"));
            typeOver(account->txtConfirmPassword, QStringLiteral("Good#pass1"));
            ASSERT_TRUE(account->cmdNext->isEnabled());
            if (step > 0) {
                efileService().answers.enqueue(accountAnswer({}, {}, false, false));
                click(account->cmdNext);
                ASSERT_EQ(account->accountStep(), 0);
                typeOver(account->txtFName, QStringLiteral("Ann"));
                typeOver(account->txtLName, QStringLiteral("O'Lee"));
                typeOver(account->txtAddress1, QStringLiteral("1 Main St"));
                typeOver(account->txtCity, QStringLiteral("Troy"));
                typeOver(account->cboState, QStringLiteral("NY"));
                typeOver(account->txtZip, QStringLiteral("12180"));
                typeOver(account->txtPhone, QStringLiteral("5185551234"));
            }
            if (step > 1) {
                click(account->cmdNext);
                ASSERT_EQ(account->accountStep(), 1);
            }
            prompter.shown.clear();
            atTheCommand();
            if (account->isVisible())
                account->reject();
        };
        window->menuItem(QStringLiteral("mnuEfileAccount"))->trigger();
        settle();
        window->efileServices().runModal = {};
        ASSERT_TRUE(shown) << "the account screen did not come; told: " << told().join(u" | ").toStdString();
    }
    // The account screen as it stands: its step, its commands and its captions, and the
    // windows it ran.
    QStringList accountShows()
    {
        auto* account = shownScreen<frmEfileAccount>();
        return {QString::number(account->accountStep()), account->cmdNext->text(), account->cmdPrevious->text(),
                account->windowTitle(), account->Label33->text(), modals.join(u',')};
    }
    QStringList modals;
    static QStringList linesOf(const QListWidget* list)
    {
        QStringList lines{list->objectName()};
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text().simplified() + (list->item(i)->isSelected() ? u" *" : u"");
        return lines;
    }

    // The import screen of Utilities, payer 1 and the form (by its caption) chosen, one
    // record to import.
    frmDataImportPrep* importScreen(const QString& caption)
    {
        window->menuItem(QStringLiteral("mnuImportCurrentYear"))->trigger();
        settle();
        auto* import = ShownWindow<frmDataImportPrep>();
        if (!import)
            return nullptr;
        comeTo(import->cboCompany);
        import->cboCompany->setEditText(QStringLiteral("Acme"));
        import->cboCompany_Click();
        settle();
        pickEntry(import->cboTaxForm, caption);
        typeOver(import->txtExcelRecord, QStringLiteral("1"));
        return import;
    }
    // A workbook of one return of the form, as the form's template lays it out, for a
    // recipient the data file does not hold yet.
    QString workbookOf(const ImportForm& form)
    {
        const QString path = sheets.filePath(form.formCode + QStringLiteral(".xlsx"));
        WriteTextWorkbook(path, form.worksheet,
                          {ImportRows::sheetRow(form, ImportRows::soundCells(form, QStringLiteral("400-12-3001"),
                                                                             QStringLiteral("LEE")))},
                          form.firstDataRow);
        return path;
    }
    QTemporaryDir sheets;

    // The screen the command is given on.
    QPointer<QWidget> screen;

    std::optional<FakeEfileService> service;
    std::optional<HinderedWrite> hindrance;
    const WriteCommand* command = nullptr;
    bool hinderPending = false;
    std::map<QString, QStringList> storedBefore;
    QStringList shownBefore;

private:
    // The commands of the table, family by family.
    static void addRegistrySaves(std::vector<WriteCommand>& commands);
    static void addPeopleSaves(std::vector<WriteCommand>& commands);
    static void addNavigatorCommands(std::vector<WriteCommand>& commands);
    static void addPrintScreenCommands(std::vector<WriteCommand>& commands);
    static void addEfileCommands(std::vector<WriteCommand>& commands);
    static void addRollOver(std::vector<WriteCommand>& commands);
    static void addImports(std::vector<WriteCommand>& commands);
};

// Every Save of the registry's return and transmittal screens.
void RefusedWritesEndToEnd::addRegistrySaves(std::vector<WriteCommand>& commands)
{
    for (const std::string& key : everyScreen()) {
        const QString formKey = QString::fromStdString(key);
        const QString title = titleOf(formKey);
        commands.push_back({
            "Save" + key,
            [formKey](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
                t.screen = t.filledScreen(formKey);
                ASSERT_TRUE(t.screen) << "no way to fill the screen of " << formKey.toStdString();
                atTheCommand();
            },
            [formKey](RefusedWritesEndToEnd& t) {
                const FormRow* row = rowOf(formKey);
                t.clickSave(t.screen, row ? row->saveQuestions : QStringList{});
            },
            [](RefusedWritesEndToEnd& t) {
                QStringList shows = t.boxTexts(t.screen);
                shows << QStringLiteral("notice %1").arg(FilledScreens::noticeShown(t.screen))
                      << QStringLiteral("changed %1").arg(dynamic_cast<EntryScreen*>(t.screen.data())->bChange());
                return shows;
            },
            title + QStringLiteral("|The ") + title + QStringLiteral(" form was not saved."),
            [formKey](RefusedWritesEndToEnd& t) { t.savedAsEver(formKey, t.screen); },
            {},
            [formKey](RefusedWritesEndToEnd& t) { t.storeSummarisedReturns(formKey); },
        });
    }
}

// The saves of the payer, recipient and state ID screens, from the payers-and-recipients
// overview.
void RefusedWritesEndToEnd::addPeopleSaves(std::vector<WriteCommand>& commands)
{
    const auto save = [](RefusedWritesEndToEnd& t) { t.click(t.screen->findChild<QPushButton*>("cmdSave")); };
    const auto closedOnceSaved = [](RefusedWritesEndToEnd& t) {
        EXPECT_TRUE(!t.screen || !t.screen->isVisible()) << "the saved screen stays open";
    };
    const auto stateIdShows = [](RefusedWritesEndToEnd& t) {
        auto* ids = t.shownScreen<frmStateID>();
        QStringList shows{t.textOf("cboState"), t.textOf("txtStateID"), t.textOf("cmdSave"), t.textOf("cmdDelete")};
        for (int row = 0; row < ids->gridStateID->rowCount(); ++row)
            shows << ids->gridStateID->item(row, 0)->text() + QLatin1Char('=') + ids->gridStateID->item(row, 1)->text();
        return shows;
    };
    // The payer's number for Illinois.
    const auto oneStateId = [](RefusedWritesEndToEnd& t) {
        t.exec(QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES "
                              "('36-1234567', 'Acme Supply', 'IL', 'IL-1')"));
    };
    // The payer's and the recipient's edit: a box typed over, then Save; the screen
    // closes once the edit is saved.
    const struct {
        const char* name;
        std::function<QWidget*(RefusedWritesEndToEnd&)> opened;
        const char* box;
        const char* keys;
        const char* status;
        const char* notDone;
        const char* storedSql;
    } edits[] = {
        {"SavePayer", [](RefusedWritesEndToEnd& t) -> QWidget* { return t.payerScreen(); }, "txtAddress2", "Suite 10",
         "pnlStatus", "Payer Data|The payer could not be updated; nothing was saved.",
         "SELECT ADDRESS2 FROM COMPANY WHERE COMPANYID = 1"},
        {"SaveRecipient", [](RefusedWritesEndToEnd& t) -> QWidget* { return t.recipientScreen(); }, "txtLName",
         "Lee-Smith", "pnlCount", "Recipient Data|The recipient/payee could not be updated; nothing was saved.",
         "SELECT LNAME FROM PERSON WHERE PersID = 1"},
    };
    for (const auto& edit : edits) {
        const QString keys = QString::fromLatin1(edit.keys);
        commands.push_back({
            edit.name,
            [opened = edit.opened, box = edit.box, keys](RefusedWritesEndToEnd& t,
                                                        const std::function<void()>& atTheCommand) {
                t.startTheProgram();
                t.screen = opened(t);
                ASSERT_TRUE(t.screen);
                t.typeOver(t.screen->findChild<QLineEdit*>(QString::fromLatin1(box)), keys);
                atTheCommand();
            },
            save,
            [box = edit.box, status = edit.status](RefusedWritesEndToEnd& t) {
                const bool changed = t.shownScreen<frmCompany>() ? t.shownScreen<frmCompany>()->hasUnsavedEdits()
                                                                 : t.shownScreen<frmEmployees>()->hasUnsavedEdits();
                return QStringList{t.textOf(box), t.textOf(status), QStringLiteral("changed %1").arg(changed),
                                   QStringLiteral("shown %1").arg(t.screen->isVisible())};
            },
            QString::fromLatin1(edit.notDone),
            [closedOnceSaved, storedSql = QString::fromLatin1(edit.storedSql), keys](RefusedWritesEndToEnd& t) {
                EXPECT_EQ(t.told(), QStringList{});
                EXPECT_EQ(t.scalar(storedSql).toString(), keys);
                closedOnceSaved(t);
            },
        });
    }
    commands.push_back({
        "SaveStateID",
        [](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
            t.startTheProgram();
            frmCompany* payer = t.payerScreen();
            ASSERT_TRUE(payer);
            t.click(payer->cmdStateID);
            t.screen = ShownWindow<frmStateID>();
            ASSERT_TRUE(t.screen);
            auto* ids = t.shownScreen<frmStateID>();
            t.typeOver(ids->cboState, QStringLiteral("il"));
            ASSERT_EQ(ids->txtStateID->text(), QStringLiteral("IL-1"));
            t.typeOver(ids->txtStateID, QStringLiteral("IL-9"));
            atTheCommand();
        },
        save,
        stateIdShows,
        QStringLiteral("State ID|The state ID number could not be saved."),
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{});
            EXPECT_EQ(t.scalar(QStringLiteral("SELECT group_concat(State || '=' || StateID) FROM StateID")).toString(),
                      QStringLiteral("IL=IL-9"));
            auto* ids = t.shownScreen<frmStateID>();
            ASSERT_NE(ids, nullptr);
            EXPECT_EQ(ids->gridStateID->rowCount(), 1);
        },
        {},
        oneStateId,
    });
    // The deletes of the same screens: the payer with all it holds, the recipient with its
    // returns, a state ID number.
    commands.push_back({
        "DeletePayer",
        [](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
            t.startTheProgram();
            t.screen = t.payerScreen();
            ASSERT_TRUE(t.screen);
            atTheCommand();
        },
        [](RefusedWritesEndToEnd& t) {
            t.click(t.screen->findChild<QPushButton*>("cmdDelete"), {MsgResult::Yes});
        },
        [](RefusedWritesEndToEnd& t) {
            return QStringList{t.textOf("txtCoName"), t.textOf("txtTIN"), t.textOf("pnlStatus"),
                               QStringLiteral("shown %1").arg(t.screen->isVisible())};
        },
        QStringLiteral("Payer Data|The payer could not be deleted; nothing was deleted."),
        [closedOnceSaved](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{});
            EXPECT_EQ(t.count(QStringLiteral("COMPANY")), 0);
            EXPECT_EQ(t.count(QStringLiteral("PERSON")), 0);
            closedOnceSaved(t);
        },
        {QStringLiteral("Payer Data|Do you want to DELETE this payer?\rThis action will delete ALL its payees' "
                        "information \ras well as ALL tax forms.")},
    });
    commands.push_back({
        "DeleteRecipient",
        [](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
            t.startTheProgram();
            t.screen = t.recipientScreen();
            ASSERT_TRUE(t.screen);
            atTheCommand();
        },
        [](RefusedWritesEndToEnd& t) {
            t.click(t.screen->findChild<QPushButton*>("cmdDelete"), {MsgResult::OK});
        },
        [](RefusedWritesEndToEnd& t) {
            return QStringList{t.textOf("txtLName"), t.textOf("txtSSN"), t.textOf("pnlCount"),
                               QStringLiteral("shown %1").arg(t.screen->isVisible())};
        },
        QStringLiteral("Recipient Data|The recipient/payee could not be deleted; nothing was deleted."),
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{});
            EXPECT_EQ(t.count(QStringLiteral("PERSON")), 0);
            EXPECT_EQ(t.count(QStringLiteral("1099MISC")), 0);
        },
        {QStringLiteral("Recipient Data|Are you sure to delete this recipient?\rThis action will also delete ALL tax "
                        "forms for this recipient. ")},
        [](RefusedWritesEndToEnd& t) { t.storeAMiscReturn(false); },
    });
    commands.push_back({
        "DeleteStateID",
        [](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
            t.startTheProgram();
            frmCompany* payer = t.payerScreen();
            ASSERT_TRUE(payer);
            t.click(payer->cmdStateID);
            t.screen = ShownWindow<frmStateID>();
            ASSERT_TRUE(t.screen);
            auto* ids = t.shownScreen<frmStateID>();
            t.typeOver(ids->cboState, QStringLiteral("il"));
            ASSERT_EQ(ids->txtStateID->text(), QStringLiteral("IL-1"));
            atTheCommand();
        },
        [](RefusedWritesEndToEnd& t) { t.click(t.shownScreen<frmStateID>()->cmdDelete); },
        stateIdShows,
        QStringLiteral("State ID|The state ID number could not be deleted."),
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{});
            EXPECT_EQ(t.count(QStringLiteral("StateID")), 0);
            EXPECT_EQ(t.shownScreen<frmStateID>()->gridStateID->rowCount(), 0);
        },
        {},
        oneStateId,
    });
}

// The navigator's Delete of a finished return of every return form (a void, where the
// form's return is voided), the Undelete of every void that can be taken back, and the
// Save of a corrected return, which marks it to be printed again, on every form whose
// save resets that mark.
void RefusedWritesEndToEnd::addNavigatorCommands(std::vector<WriteCommand>& commands)
{
    const auto shows = [](RefusedWritesEndToEnd& t) { return t.panelShows() + t.entryScreenShows(); };
    for (const QString& formKey : registeredForms()) {
        const QString title = titleOf(formKey);
        const QString table = FormTypes::byKey(formKey)->Table;
        const std::string key = formKey.toStdString();
        QStringList asked{title + QStringLiteral("|Are you sure you want to delete this ") + title
                          + QStringLiteral(" transaction?")};
        // The W-2C screen asks its own question before it deletes.
        if (formKey == QLatin1String("W2C"))
            asked << QStringLiteral("W2C|Delete this W2C tax?");
        commands.push_back({
            "Delete" + key,
            [formKey](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
                t.savedAndChosen(formKey);
                ASSERT_FALSE(t.HasFatalFailure());
                atTheCommand();
            },
            [answers = QList<MsgResult>(asked.size(), MsgResult::Yes)](RefusedWritesEndToEnd& t) {
                t.click(t.screenButton("cmdDelete"), answers);
            },
            shows,
            title + QStringLiteral("|The ") + title + QStringLiteral(" return was not deleted."),
            [table](RefusedWritesEndToEnd& t) {
                EXPECT_EQ(t.told(), QStringList{});
                EXPECT_EQ(t.count(table), 0);
                EXPECT_EQ(t.panel()->lstFinishedW2->count(), 0);
            },
            asked,
        });
    }
    for (const std::string& key : FormsWithAnUndelete()) {
        const QString formKey = QString::fromStdString(key);
        const QString title = titleOf(formKey);
        const QString table = FormTypes::byKey(formKey)->Table;
        commands.push_back({
            "Undelete" + key,
            [formKey](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
                t.savedAndChosen(formKey);
                ASSERT_FALSE(t.HasFatalFailure());
                t.click(t.screenButton("cmdDelete"), {MsgResult::Yes});
                ASSERT_EQ(t.screenButton("cmdDelete")->text(), QStringLiteral("Undelete"));
                t.prompter.shown.clear();
                atTheCommand();
            },
            [](RefusedWritesEndToEnd& t) { t.click(t.screenButton("cmdDelete")); },
            shows,
            title + QStringLiteral("|The voided ") + title + QStringLiteral(" return was not restored."),
            [table](RefusedWritesEndToEnd& t) {
                EXPECT_EQ(t.told(), QStringList{});
                EXPECT_EQ(t.count(table), 1);
                EXPECT_EQ(t.panel()->lstFinishedW2->count(), 1);
                EXPECT_EQ(t.screenButton("cmdDelete")->text(), QStringLiteral("&Delete"));
            },
        });
    }
    for (const QString& formKey : registeredForms()) {
        const NavigatorFormOptions* options = NavigatorFormOptions::byKey(formKey);
        if (!options || options->printedReset == PrintedReset::None)
            continue;
        const QString title = titleOf(formKey);
        const QString table = FormTypes::byKey(formKey)->Table;
        commands.push_back({
            "SaveCorrected" + formKey.toStdString(),
            [formKey, table](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
                // A corrected return that was printed, chosen and its amount typed again.
                t.savedAndChosen(formKey, [&] {
                    t.exec(QStringLiteral("UPDATE [") + table + QStringLiteral("] SET PRINTED = -1, CORRECTED = 'X'"));
                });
                ASSERT_FALSE(t.HasFatalFailure());
                ASSERT_EQ(t.boxOf(t.screen, QStringLiteral("txtCorrected"))->text(), QStringLiteral("X"));
                const FormRow* row = rowOf(formKey);
                t.typeOver(t.boxOf(t.screen, QString::fromLatin1(row->amountBox)), QString::fromLatin1(row->amountKeys));
                t.prompter.shown.clear();
                atTheCommand();
            },
            [formKey](RefusedWritesEndToEnd& t) {
                const FormRow* row = rowOf(formKey);
                t.clickSave(t.screen, row ? row->saveQuestions : QStringList{});
            },
            shows,
            title + QStringLiteral("|The ") + title + QStringLiteral(" form was not saved."),
            [title, table](RefusedWritesEndToEnd& t) {
                EXPECT_EQ(t.told(), QStringList{title + QStringLiteral("|Tax form has been saved.")});
                EXPECT_EQ(t.scalar(QStringLiteral("SELECT PRINTED || '|' || CORRECTED FROM [") + table + QStringLiteral("]"))
                              .toString(),
                          QStringLiteral("0|X"));
                EXPECT_FALSE(dynamic_cast<EntryScreen*>(t.screen.data())->bChange());
            },
        });
    }
}

// The print screen's Save Alignment and its Down and Up, which mark the chosen returns
// printed and not printed by hand.
void RefusedWritesEndToEnd::addPrintScreenCommands(std::vector<WriteCommand>& commands)
{
    commands.push_back({
        "SaveAlignment",
        [](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
            t.startTheProgram();
            t.screen = t.printScreen();
            ASSERT_TRUE(t.screen);
            t.pickEntry(t.shownScreen<frmTaxPrint>()->cboLineUpDown, QStringLiteral("0.25 Line Up"));
            atTheCommand();
        },
        [](RefusedWritesEndToEnd& t) { t.click(t.shownScreen<frmTaxPrint>()->cmdAlign); },
        [](RefusedWritesEndToEnd& t) {
            auto* print = t.shownScreen<frmTaxPrint>();
            return QStringList{t.textOf("cboLineUpDown"), QString::number(print->alignmentTwips().upDown1)};
        },
        QStringLiteral("Print Tax Form|The form alignment was not saved."),
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{});
            EXPECT_EQ(t.scalar(QStringLiteral("SELECT UpDown FROM FormAlignment WHERE FormName = '1099MISC'")).toString(),
                      QStringLiteral("0.25 Line Up"));
        },
    });
    for (const bool printed : {true, false}) {
        commands.push_back({
            printed ? "MarkPrinted" : "MarkNotPrinted",
            [printed](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
                t.startTheProgram();
                t.screen = t.printScreen();
                ASSERT_TRUE(t.screen);
                auto* print = t.shownScreen<frmTaxPrint>();
                QListWidget* list = printed ? print->lstPayees : print->lstPrinted;
                ASSERT_EQ(list->count(), 1);
                t.comeTo(list);
                t.pick(list, 0);
                ASSERT_TRUE(list->item(0)->isSelected());
                atTheCommand();
            },
            [printed](RefusedWritesEndToEnd& t) {
                auto* print = t.shownScreen<frmTaxPrint>();
                t.click(printed ? print->cmdDown : print->cmdUp);
            },
            [](RefusedWritesEndToEnd& t) {
                auto* print = t.shownScreen<frmTaxPrint>();
                return linesOf(print->lstPayees) + linesOf(print->lstPrinted) + QStringList{t.textOf("lblAnalysis")};
            },
            QStringLiteral("Print Tax Form|The chosen returns could not be marked. Nothing was changed."),
            [printed](RefusedWritesEndToEnd& t) {
                EXPECT_EQ(t.told(), QStringList{});
                EXPECT_EQ(t.scalar(QStringLiteral("SELECT PRINTED FROM [1099MISC]")).toInt(), printed ? -1 : 0);
                auto* print = t.shownScreen<frmTaxPrint>();
                EXPECT_EQ((printed ? print->lstPrinted : print->lstPayees)->count(), 1);
            },
            {},
            [printed](RefusedWritesEndToEnd& t) { t.storeAMiscReturn(!printed); },
        });
    }
}

// The e-file screen's submission (the returns it takes marked as e-filed), the payers'
// Filed marks once the upload is done, its reset of e-filed returns, and the e-file
// account's steps that store what the service answered.
void RefusedWritesEndToEnd::addEfileCommands(std::vector<WriteCommand>& commands)
{
    const auto onTheEfileScreen = [](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
        t.startTheProgram();
        t.screen = t.efileScreen();
        ASSERT_TRUE(t.screen);
        atTheCommand();
    };
    const auto lists = [](RefusedWritesEndToEnd& t) {
        auto* efile = t.shownScreen<frmTaxEfile>();
        return linesOf(efile->lstPayees) + linesOf(efile->lstEfiled)
               + QStringList{t.textOf("cmdEfile"), t.textOf("cmdReset")};
    };
    // The first recipient still to e-file chosen, where none is.
    const auto chooseTheFirst = [](RefusedWritesEndToEnd& t) {
        auto* efile = t.shownScreen<frmTaxEfile>();
        ASSERT_GT(efile->lstPayees->count(), 0);
        if (!efile->lstPayees->selectedItems().isEmpty())
            return;
        t.comeTo(efile->lstPayees);
        t.pick(efile->lstPayees, 0);
    };
    const auto efileTheChosen = [](RefusedWritesEndToEnd& t) {
        t.processes.exitCodes.enqueue(0);
        t.click(t.shownScreen<frmTaxEfile>()->cmdEfile);
    };
    const auto twoReturnsToEfile = [](RefusedWritesEndToEnd& t) {
        t.readyToEfile(false);
        t.storeAMiscReturn(false);
        t.storeAMiscReturn(false, false, 2);
    };
    commands.push_back({
        "EfileSubmission",
        [onTheEfileScreen, chooseTheFirst](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
            onTheEfileScreen(t, [&] {
                chooseTheFirst(t);
                atTheCommand();
            });
        },
        [efileTheChosen](RefusedWritesEndToEnd& t) {
            t.processes.onRun = [&t](const FakeProcesses::Launch&) { t.uploadSucceeds(); };
            efileTheChosen(t);
        },
        lists,
        {},
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{});
            EXPECT_EQ(t.scalar(QStringLiteral("SELECT group_concat(EFILE, '') FROM [1099MISC] ORDER BY PERSID")).toString(),
                      QStringLiteral("YN"));
            EXPECT_EQ(t.filed(), QStringLiteral("-1"));
        },
        {},
        twoReturnsToEfile,
        false,
        // The submission tells what failed before what it did not do, as every failure
        // before its upload does.
        [](Hindrance hindrance, const QString&) -> QString {
            return QStringLiteral("E-file My Forms|")
                   + (hindrance == Hindrance::OtherProgramReads ? QStringLiteral("3260  -  database is locked.")
                                                                : QStringLiteral("3026  -  database or disk is full."))
                   + QStringLiteral(" Nothing was uploaded, and no return was marked as e-filed.");
        },
    });
    commands.push_back({
        "EfilePayerMarks",
        onTheEfileScreen,
        [chooseTheFirst, efileTheChosen](RefusedWritesEndToEnd& t) {
            // The file stops taking writes while the uploader runs: the returns it took
            // are marked, and what the upload leaves is the payer's Filed mark.
            t.processes.onRun = [&t](const FakeProcesses::Launch&) {
                t.uploadSucceeds();
                t.hinderNow();
            };
            chooseTheFirst(t);
            efileTheChosen(t);
        },
        {},
        QStringLiteral("E-file My Forms|The forms were uploaded, but the payer(s) were not marked as e-filed."),
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{});
            EXPECT_EQ(t.filed(), QStringLiteral("-1"));
        },
        {},
        twoReturnsToEfile,
        true,
    });
    commands.push_back({
        "EfileReset",
        [onTheEfileScreen](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
            onTheEfileScreen(t, [&] {
                auto* efile = t.shownScreen<frmTaxEfile>();
                ASSERT_EQ(efile->lstEfiled->count(), 1);
                t.comeTo(efile->lstEfiled);
                t.pick(efile->lstEfiled, 0);
                atTheCommand();
            });
        },
        [](RefusedWritesEndToEnd& t) { t.click(t.shownScreen<frmTaxEfile>()->cmdReset, {MsgResult::Yes}); },
        lists,
        QStringLiteral("E-file My Forms|The e-filed returns could not be reset; nothing was changed."),
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{});
            EXPECT_EQ(t.scalar(QStringLiteral("SELECT EFILE FROM [1099MISC]")).toString(), QStringLiteral("N"));
            EXPECT_EQ(t.filed(), QStringLiteral("0"));
            EXPECT_EQ(t.shownScreen<frmTaxEfile>()->lstPayees->count(), 1);
        },
        {QStringLiteral("E-file My Forms|Are you sure you want to reset the SELECTED payee(s)?\r\n\r\nNote: Do not "
                        "reset payees already e-filed or duplicate filings may occur.")},
        [](RefusedWritesEndToEnd& t) {
            t.readyToEfile(true);
            t.storeAMiscReturn(false, true);
        },
    });
    // The account's steps: the account the service found at Step 1, the information of
    // Step 2, the account created at Step 3 with its user ID.
    const auto accountShows = [](RefusedWritesEndToEnd& t) { return t.accountShows(); };
    commands.push_back({
        "EfileAccountFound",
        [](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) { t.onTheAccountScreen(0, atTheCommand); },
        [](RefusedWritesEndToEnd& t) {
            t.efileService().answers.enqueue(accountAnswer({}, userId(), true, false));
            t.click(t.shownScreen<frmEfileAccount>()->cmdNext);
        },
        accountShows,
        QStringLiteral("Create E-file Account|Your e-file account was found, but it was not stored."),
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.modals, QStringList{QStringLiteral("frmEfileLogIn")});
            EXPECT_EQ(t.scalar(QStringLiteral("SELECT UserID || '|' || Efile_EMAIL FROM EfileAccount")).toString(),
                      QString::fromLatin1(userId()) + QStringLiteral("|ann@example.com"));
        },
        {},
        [](RefusedWritesEndToEnd& t) { t.readyToEfile(false); },
    });
    commands.push_back({
        "EfileAccountInformation",
        [](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) { t.onTheAccountScreen(1, atTheCommand); },
        [](RefusedWritesEndToEnd& t) { t.click(t.shownScreen<frmEfileAccount>()->cmdNext); },
        accountShows,
        QStringLiteral("Create E-file Account|Your account information was not stored."),
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{});
            EXPECT_EQ(t.shownScreen<frmEfileAccount>()->accountStep(), 1);
            EXPECT_EQ(t.scalar(QStringLiteral("SELECT Efile_LASTNAME FROM EfileAccount")).toString(), QStringLiteral("O\"Lee"));
        },
        {},
        [](RefusedWritesEndToEnd& t) { t.readyToEfile(false); },
    });
    commands.push_back({
        "EfileAccountCreated",
        [](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) { t.onTheAccountScreen(2, atTheCommand); },
        [](RefusedWritesEndToEnd& t) {
            t.efileService().answers.enqueue(accountAnswer("\"Account created\"", userId(), false, true));
            t.click(t.shownScreen<frmEfileAccount>()->cmdNext);
        },
        accountShows,
        QStringLiteral("Create E-file Account|Your account was created, but its user ID was not stored."),
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{QStringLiteral("Create E-file Account|Your account is successfully created.")});
            EXPECT_EQ(t.shownScreen<frmEfileAccount>()->Label33->text(), QStringLiteral("Account Successfully Created!"));
            EXPECT_EQ(t.scalar(QStringLiteral("SELECT UserID || '|' || AccountCreated FROM EfileAccount")).toString(),
                      QString::fromLatin1(userId()) + QStringLiteral("|-1"));
        },
        {},
        [](RefusedWritesEndToEnd& t) { t.readyToEfile(false); },
    });
}

// The prior-year roll-over of a payer of last year's data file, from the Utilities menu.
void RefusedWritesEndToEnd::addRollOver(std::vector<WriteCommand>& commands)
{
    commands.push_back({
        "RollOver",
        [](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
            t.startTheProgram();
            bool shown = false;
            t.window->screenHost().runModal = [&](QDialog& dialog) {
                t.screen = qobject_cast<frmImport*>(&dialog);
                ASSERT_TRUE(t.screen);
                shown = true;
                auto* import = t.shownScreen<frmImport>();
                import->show();
                t.settle();
                const QList<QListWidgetItem*> cole
                    = import->lstCompany->findItems(QStringLiteral("12-3456789"), Qt::MatchStartsWith);
                ASSERT_EQ(cole.size(), 1) << linesOf(import->lstCompany).join(u", ").toStdString();
                t.comeTo(import->lstCompany);
                t.pick(import->lstCompany, import->lstCompany->row(cole.first()));
                atTheCommand();
                import->close();
            };
            t.window->menuItem(QStringLiteral("mnuImportLastYear"))->trigger();
            t.settle();
            t.window->screenHost().runModal = {};
            ASSERT_TRUE(shown) << "the roll-over screen did not come";
        },
        [](RefusedWritesEndToEnd& t) { t.click(t.shownScreen<frmImport>()->cmdImport); },
        [](RefusedWritesEndToEnd& t) {
            auto* import = t.shownScreen<frmImport>();
            return QStringList{t.textOf("lblMessage"), t.textOf("cmdImport"), t.textOf("txtCompID")}
                   + linesOf(import->lstCompanies) + linesOf(import->lstCompany);
        },
        QStringLiteral("Import Prior Year Data|The prior year data could not be imported. The current data has not "
                       "been changed."),
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{QStringLiteral("Import Prior Year Data|Payer: Cole Supply has been imported.")});
            EXPECT_EQ(t.scalar(QStringLiteral("SELECT count(*) FROM COMPANY WHERE COMP_ID = '12-3456789'")).toInt(), 1);
            EXPECT_EQ(t.scalar(QStringLiteral("SELECT Status FROM PriorVersionLocation")).toString(),
                      QStringLiteral("Imported"));
        },
        {},
        [](RefusedWritesEndToEnd& t) {
            // Last year's data file, its key in last year's settings, and the record that
            // it was found.
            const QString lastYear = t.inProgramFolder(QStringLiteral("W2014.mdb"));
            const QByteArray key = QByteArrayLiteral("last year's key");
            IniSettings(PriorProgramTitle()).SaveSetting(QStringLiteral("Settings"), QStringLiteral("Database Password"),
                                                        QString::fromLatin1(key));
            ASSERT_TRUE(DataFile::Create(lastYear, key, SchemaRegistry::instance()));
            DBObj last(t.prompter);
            last.SetKey(key);
            last.DatabaseName(lastYear);
            ASSERT_TRUE(last.OpenDB());
            for (const auto& [id, tin, name] :
                 {std::tuple{40, "12-3456789", "Cole Supply"}, std::tuple{41, "98-7654321", "Dale Co"}})
                ASSERT_EQ(last.Execute(QStringLiteral("INSERT INTO COMPANY (COMPANYID, COMP_ID, E_SSN, NAME) VALUES "
                                                      "(?, ?, '', ?)"),
                                       {id, QString::fromLatin1(tin), QString::fromLatin1(name)},
                                       QStringLiteral("last year")),
                          0);
            last.CloseDB();
            t.exec(QStringLiteral("INSERT INTO PriorVersionLocation VALUES (?, ?, 'Not Now')"),
                   {PriorProgramTitle(), lastYear});
        },
    });
}

// The imports of the Utilities menu's import screen: a workbook of every form it imports
// and of the recipient list, and its Delete Data.
void RefusedWritesEndToEnd::addImports(std::vector<WriteCommand>& commands)
{
    const auto shows = [](RefusedWritesEndToEnd& t) {
        return QStringList{t.textOf("cboCompany"), t.textOf("cboTaxForm"), t.textOf("txtExcelRecord"),
                           t.textOf("txtOriginal"), t.textOf("txtErrors"), t.textOf("txtTotal")};
    };
    // What an import the data file refuses tells: the step that failed, and why.
    const auto notImported = [](const QString& step) {
        return [step](Hindrance hindrance, const QString& reason) -> QString {
            return QStringLiteral("Import Data|The import could not be completed and nothing was changed. The step "
                                  "that failed: ")
                   + (hindrance == Hindrance::OtherProgramReads ? QStringLiteral("Commit") : step)
                   + QStringLiteral(".\r\n") + reason;
        };
    };
    for (const ImportForm* form : ImportForms()) {
        const QString caption = form->caption;
        const QString table = form->tableName;
        commands.push_back({
            "Import" + form->formCode.toStdString(),
            [caption](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
                t.startTheProgram();
                t.screen = t.importScreen(caption);
                ASSERT_TRUE(t.screen);
                atTheCommand();
            },
            [form](RefusedWritesEndToEnd& t) {
                t.files.answers.enqueue(t.workbookOf(*form));
                t.click(t.shownScreen<frmDataImportPrep>()->cmdImport, {MsgResult::Yes});
            },
            shows,
            {},
            [table](RefusedWritesEndToEnd& t) {
                EXPECT_EQ(t.told(), QStringList{});
                EXPECT_EQ(t.count(table), 1);
                EXPECT_EQ(t.scalar(QStringLiteral("SELECT count(*) FROM PERSON WHERE SSN = '400-12-3001'")).toInt(), 1);
            },
            {QStringLiteral("Import Data|You are about to import a list of tax data of ") + caption
             + QStringLiteral(" for this payer/company?  \r\n\r\nPlease select whether you would like to overwrite "
                              "existing ")
             + caption + QStringLiteral(" records or add to existing ") + caption + QStringLiteral(" records.")},
            {},
            false,
            notImported(QStringLiteral("Delete Payer's tax info")),
        });
    }
    commands.push_back({
        "ImportRecipientsList",
        [](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
            t.startTheProgram();
            t.screen = t.importScreen(QStringLiteral("Recipients List"));
            ASSERT_TRUE(t.screen);
            atTheCommand();
        },
        [](RefusedWritesEndToEnd& t) {
            // Columns A to P: the TIN, the first and last names, the street, city, state and ZIP.
            QStringList row(16);
            row[0] = QStringLiteral("401-12-3001");
            row[1] = QStringLiteral("BOB");
            row[3] = QStringLiteral("LEE");
            row[6] = QStringLiteral("1 ELM ST");
            row[8] = QStringLiteral("DENVER");
            row[9] = QStringLiteral("CO");
            row[10] = QStringLiteral("80202");
            const QString path = t.sheets.filePath(QStringLiteral("list.xlsx"));
            WriteTextWorkbook(path, QStringLiteral("RecipientList"), {row}, 2);
            t.files.answers.enqueue(path);
            t.click(t.shownScreen<frmDataImportPrep>()->cmdImport, {MsgResult::Yes});
        },
        shows,
        {},
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{});
            EXPECT_EQ(t.scalar(QStringLiteral("SELECT FNAME FROM PERSON WHERE SSN = '401-12-3001'")).toString(),
                      QStringLiteral("BOB"));
        },
        {QStringLiteral("Import Data|You are about to import a list of recipients for this payer/company?     \r\n\r\n"
                        "Please select whether you would like to overwrite existing recipient records or add to "
                        "existing recipient records.\r\n")},
        {},
        false,
        notImported(QStringLiteral("Import recipient rows")),
    });
    commands.push_back({
        "DeleteImportedData",
        [](RefusedWritesEndToEnd& t, const std::function<void()>& atTheCommand) {
            t.startTheProgram();
            t.screen = t.importScreen(QStringLiteral("1099-MISC"));
            ASSERT_TRUE(t.screen);
            atTheCommand();
        },
        [](RefusedWritesEndToEnd& t) { t.click(t.shownScreen<frmDataImportPrep>()->cmdDBReset, {MsgResult::Yes}); },
        shows,
        {},
        [](RefusedWritesEndToEnd& t) {
            EXPECT_EQ(t.told(), QStringList{});
            EXPECT_EQ(t.count(QStringLiteral("1099MISC")), 0);
        },
        {QStringLiteral("Delete Data|Are you sure you want to delete all 1099-MISCs for this payer?\r\nThis action "
                        "cannot be undone.")},
        [](RefusedWritesEndToEnd& t) { t.storeAMiscReturn(false); },
        false,
        [](Hindrance hindrance, const QString& reason) -> QString {
            return QStringLiteral("Import Data|The data could not be deleted and nothing was changed. The step that "
                                  "failed: ")
                   + (hindrance == Hindrance::OtherProgramReads ? QStringLiteral("Commit") : QStringLiteral("Reset Tax Files"))
                   + QStringLiteral("\r\n") + reason;
        },
    });
}

const std::vector<WriteCommand>& RefusedWritesEndToEnd::commands()
{
    static const std::vector<WriteCommand> kCommands = [] {
        std::vector<WriteCommand> all;
        addRegistrySaves(all);
        addPeopleSaves(all);
        addNavigatorCommands(all);
        addPrintScreenCommands(all);
        addEfileCommands(all);
        addRollOver(all);
        addImports(all);
        return all;
    }();
    return kCommands;
}

const WriteCommand* commandNamed(const std::string& name)
{
    for (const WriteCommand& command : RefusedWritesEndToEnd::commands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

TEST_P(RefusedWritesEndToEnd, ARefusedWriteIsToldAndChangesNothingUntilTheSameCommandDoesIt)
{
    const auto& [name, way] = GetParam();
    command = commandNamed(name);
    ASSERT_NE(command, nullptr);
    if (command->stored) {
        command->stored(*this);
        ASSERT_FALSE(HasFatalFailure());
    }
    if (way != Way::NothingInTheWay) {
        hindrance.emplace(toHindrance(way), db, dataFileKey());
        if (!hindrance->ready())
            GTEST_SKIP() << "a file system of its own can only be mounted by root";
    }
    // The questions the command asked are no part of what it tells of its work.
    const auto give = [&] {
        command->give(*this);
        prompter.shown.removeIf([&](const Message& message) {
            return command->asked.contains(message.title + QLatin1Char('|') + message.text);
        });
    };

    bool reached = false;
    command->reach(*this, [&] {
        reached = true;
        prompter.shown.clear();
        if (way == Way::NothingInTheWay) {
            give();
            command->done(*this);
            return;
        }
        hinderPending = true;
        if (!command->hinderedWhileItRuns)
            hinderNow();
        command->give(*this);
        ASSERT_FALSE(hinderPending) << "the command came to no write";
        const QString refused = command->toldWhenRefused
                                    ? command->toldWhenRefused(toHindrance(way), hindrance->reason())
                                    : command->notDone + QStringLiteral("\r\n") + hindrance->reason();
        EXPECT_EQ(told(), command->asked + QStringList{refused});
        EXPECT_EQ(DataFileQueries::TablesThatDiffer(DataFileQueries::EveryTable(db, kLogTables), storedBefore),
                  QStringList{});
        if (command->shows) {
            EXPECT_EQ(command->shows(*this), shownBefore);
        }
        EXPECT_TRUE(hindrance->othersCanWrite()) << "a lock is left held";

        // The other program has let go, or the disk has room again: the same command.
        ASSERT_TRUE(hindrance->letGo());
        prompter.shown.clear();
        give();
        command->done(*this);
    });
    EXPECT_TRUE(reached) << "the command was not reached";
}

std::vector<std::tuple<std::string, Way>> everyCommandEveryWay()
{
    std::vector<std::tuple<std::string, Way>> cases;
    for (const WriteCommand& command : RefusedWritesEndToEnd::commands()) {
        for (Way way : {Way::NothingInTheWay, Way::OtherProgramReads, Way::FullDisk})
            cases.emplace_back(command.name, way);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, RefusedWritesEndToEnd, ::testing::ValuesIn(everyCommandEveryWay()),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, Way>>& info) {
                             return std::get<0>(info.param) + "_" + wayName(std::get<1>(info.param));
                         });

} // namespace
