#pragma once

// The program's windows as a user opens them, over the health-coverage fixture's data
// file (payer 1 with recipient 1, a finished 1095-B and 1095-C and their transmittals),
// with lines in every list a user chooses in (recipients 2 to 4 and a second payer with
// two of its own, 1099-MISC returns printed and not, e-filed and not, two recipients with
// no return, the e-file log of both payers, import errors, state IDs, last year's data
// file, data files in a folder to open):
// every screen of the Tax Forms menu, from its item, with payer 1 chosen and, on a return
// screen, recipient 1 picked; then the windows outside that menu that hold boxes and
// lists, the import screens and their text import wizard (page by page), the reports, the
// help window, the tax-form printer, the instructions, the e-file password renewal and
// the three notices of the health-coverage notice window among them. Each window is
// handed over once for every page of its tab widgets, each page shown in turn, so a table
// built from what a window shows reaches its hidden pages too. A window the program runs
// modally is handed over from its own loop while the step that runs it waits.
// The walk waits for each window it opens to be up and active. A window shown modally
// meanwhile, other than those the walk opened, would wait for a user: it is closed as it
// shows and named as a failure; a window that went is never handed over again, and a
// visit ends when the window it was handed goes.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "EfileScreens.h"
#include "Eventually.h"
#include "HealthEntryFixture.h"
#include "ShownWindow.h"
#include "TaxFormItems.h"
#include "WindowShowWatch.h"
#include "frmCompany.h"
#include "FrmImportTextFile.h"
#include "HelpWindow.h"
#include "frmDataImportPrep.h"
#include "frmImport.h"
#include "frmImportDemo.h"
#include "frmDeadlines.h"
#include "frmEfiledList.h"
#include "frmOpen.h"
#include "frmPrintCriteria.h"
#include "frmEfileAccount.h"
#include "frmEfileLogIn.h"
#include "frmEmployees.h"
#include "frmMasterPayers.h"
#include "frmPayeesErr.h"
#include "frmSearch.h"
#include "frmStateID.h"
#include "frmTaxEfile.h"
#include "frmTaxPrint.h"
#include "frmTaxPrinter.h"
#include "PrintSetup.h"
#include "frmInstructions.h"
#include "frmEfilePassMsg.h"
#include "frmACAmsg.h"
#include "frm1094C.h"
#include "X11Keys.h"
#include "mod1094.h"
#include "modCompany.h"
#include "DataFileMaker.h"
#include "PriorYearData.h"
#include "SchemaRegistry.h"

class ProgramWindows : public HealthEntryEndToEnd {
protected:
    // A window the walk hands over: the window, and where it stands ("1094C page 2").
    using Visit = std::function<void(QWidget* window, const std::string& where)>;

    void SetUp() override
    {
        HealthEntryEndToEnd::SetUp();
        for (const char* table : {"1095B", "1095C"}) {
            exec(QStringLiteral("INSERT INTO [") + QLatin1String(table)
                 + QStringLiteral("] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_FNAME, R_LNAME, FINISHED, CORRECTED) "
                                  "VALUES (1, 1, '1', '212-34-5678', 'Pat', 'Lee', -1, '')"));
            exec(QStringLiteral("UPDATE PERSON SET [") + QLatin1String(table) + QStringLiteral("] = -1 WHERE PersID = 1"));
        }
        ASSERT_TRUE(Build1094B(db, 1));
        ASSERT_TRUE(Build1094C(db, 1));
        addEfileAccount();
        fillLists();
    }
    void addEfileAccount()
    {
        // Made already: E-file My Forms is offered.
        exec(QStringLiteral("INSERT INTO EfileAccount (Efile_EMAIL, Efile_PASSWORD, Efile_FIRSTNAME, AccountCreated) "
                            "VALUES ('ann@example.com', 'Old#pass1', 'Ann', '-1')"));
    }
    void TearDown() override
    {
        modalWatch.reset();
        HealthEntryEndToEnd::TearDown();
    }

    // Lines for the lists of the walk's windows to choose in.
    void fillLists()
    {
        PayerRecord payer;
        payer.lblCo = QStringLiteral("2");
        payer.txtCoName = QStringLiteral("Beta Works");
        payer.optEIN = true;
        payer.txtTIN = QStringLiteral("36-7654321");
        payer.txtAddress1 = QStringLiteral("9 Oak St");
        payer.txtCity = QStringLiteral("Peoria");
        payer.cboState = QStringLiteral("IL");
        payer.txtZip = QStringLiteral("61602");
        payer.lblCountryCode = QStringLiteral("US");
        payer.lblCountryName = QStringLiteral("UNITED STATES");
        payer.txtPhone = QStringLiteral("(309) 555-0100");
        payer.txtContactName = QStringLiteral("Lou");
        payer.txtOfficeCode = QStringLiteral("13");
        ASSERT_TRUE(AddNewPayer(db, prompter, payer)) << shownTexts().join(QStringLiteral(" | ")).toStdString();
        // Recipients 2 to 4 of payer 1, 5 and 6 of payer 2, each with a 1099-MISC return:
        // the first two of each payer neither printed nor e-filed, the others both.
        const struct {
            int payer;
            int persId;
            const char* first;
            bool done;
        } recipients[] = {{1, 1, "Pat", false}, {1, 2, "Kim", false}, {1, 3, "Max", true},
                          {1, 4, "Sam", true},  {2, 5, "Ada", false}, {2, 6, "Bo", true}};
        for (const auto& each : recipients) {
            const QString ssn = QStringLiteral("212-34-56%1").arg(77 + each.persId);
            const QString first = QString::fromLatin1(each.first);
            if (each.persId != 1)
                addRecipient(each.payer, each.persId, ssn, first);
            exec(QStringLiteral("UPDATE PERSON SET [1099MISC] = -1 WHERE PersID = ?"), {each.persId});
            exec(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, P_NAME, P_NAME2, R_SSN, R_FNAME, "
                                "R_LNAME, RENTS, FINISHED, CORRECTED, VOID, PRINTED, EFILE) VALUES (?, ?, '1', ?, '', ?, ?, "
                                "'Lee', '100', -1, '', '', ?, ?)"),
                 {each.payer, each.persId, each.payer == 1 ? QStringLiteral("Acme Supply") : QStringLiteral("Beta Works"),
                  each.persId == 1 ? QStringLiteral("212-34-5678") : ssn, first, each.done ? -1 : 0,
                  each.done ? QStringLiteral("Y") : QStringLiteral("N")});
        }
        // Recipients 7 to 11 of payer 1, with no return: every form's navigator offers
        // them, and the overview of a payer with nine recipients shows its search.
        for (const auto& [persId, first] : {std::pair{7, "Ann"}, std::pair{8, "Ben"}, std::pair{9, "Cy"},
                                            std::pair{10, "Di"}, std::pair{11, "Ed"}})
            addRecipient(1, persId, QStringLiteral("212-34-56%1").arg(84 + persId), QString::fromLatin1(first));
        // The e-file log of both payers' 1099-MISC: filed and not.
        for (const auto& [payerKey, name, filed] :
             {std::tuple{1, "Acme Supply", 0}, std::tuple{2, "Beta Works", 0}, std::tuple{1, "Acme Supply", -1},
              std::tuple{2, "Beta Works", -1}})
            exec(QStringLiteral("INSERT INTO EfileLog (CompanyID, PayerName, TaxForm, FileIndicator, Agency, Pay_Year, "
                                "Filed) VALUES (?, ?, '1099MISC', 'OO', 'IRS', '2015', ?)"),
                 {payerKey, QString::fromLatin1(name), filed});
        // Payer 1's state IDs.
        for (const auto& [state, number] : {std::pair{"IL", "1234567"}, std::pair{"WI", "7654321"}, std::pair{"IN", "5555"}})
            exec(QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES "
                                "('36-1234567', 'Acme Supply', ?, ?)"),
                 {QString::fromLatin1(state), QString::fromLatin1(number)});
        // Last year's data file with two payers, for the roll-over to offer.
        const QString lastYear = inProgramFolder(QStringLiteral("W2014.mdb"));
        ASSERT_TRUE(DataFile::Create(lastYear, dataFileKey(), SchemaRegistry::instance()));
        {
            DBObj last(prompter);
            last.SetKey(dataFileKey());
            last.DatabaseName(lastYear);
            ASSERT_TRUE(last.OpenDB());
            for (const auto& [key, tin, name] :
                 {std::tuple{40, "12-3456789", "Cole Supply"}, std::tuple{41, "98-7654321", "Dale Co"}})
                EXPECT_EQ(last.Execute(QStringLiteral("INSERT INTO COMPANY (COMPANYID, COMP_ID, E_SSN, NAME) VALUES "
                                                      "(?, ?, '', ?)"),
                                       {key, QString::fromLatin1(tin), QString::fromLatin1(name)}, QStringLiteral("last year")),
                          0);
            last.CloseDB();
        }
        // Data files of other years in a folder with folders of its own, for the open dialog.
        QDir older(inProgramFolder(QStringLiteral("older")));
        ASSERT_TRUE(older.mkpath(QStringLiteral("2013")) && older.mkpath(QStringLiteral("2014")));
        for (const char* name : {"a2015.mdb", "b2015.mdb", "c2015.mdb"}) {
            QFile file(older.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    void addRecipient(int payer, int persId, const QString& ssn, const QString& first)
    {
        exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN, FName, LName, Name2, NameList, CountryCode, "
                            "CHKSSN) VALUES (?, ?, ?, ?, 'Lee', '', ?, 'US', -1)"),
             {payer, persId, ssn, first, QString(ssn + QStringLiteral("   Lee, ") + first)});
    }

    // The main window's size for the walk: that of a 1600 x 1000 screen.
    virtual void sizeMainWindow(frmMain& main) { screenSized(main); }

    // The number of the window the walk is on, counted from 1: a table that visits each
    // box once keeps what it has seen for as long as this stays.
    int windowNumber() const { return m_windowNumber; }

    // Tab's way into a box of a window the walk hands over, its entry step's timers run.
    // A window that went behind another (an editor a key opened) is brought back first.
    void enterWithTab(QWidget* box)
    {
        if (box->window() == window.get()) {
            activate(box);
        } else {
            EXPECT_TRUE(makeActive(*box));
            settle();
        }
        box->setFocus(Qt::TabFocusReason);
        settle();
        settle();
    }
    // Where the keys typed now go: the box with the focus, or the open list.
    static QWidget* keysGoTo(QWidget* box)
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : box;
    }

    // Which windows a walk hands over.
    enum class Walk {
        Every,            // the Tax Forms menu's screens, then the others
        OutsideTheMenu,   // the windows outside the Tax Forms menu alone
    };

    // Every window, each page in turn. `counted` is told how many windows were walked.
    void forEachWindow(const Visit& visit, int* counted = nullptr, Walk walk = Walk::Every)
    {
        loadWithNavigator();
        sizeMainWindow(*window);
        watchForModalWindows();
        int windows = 0;
        for (const TaxFormItem& item : walk == Walk::Every ? TaxFormItems() : QList<TaxFormItem>{})
            walkTaxFormScreen(item, visit, windows);
        for (const OtherWindow& other : otherWindows()) {
            prompter.shown.clear();
            if (other.runsModally) {
                walkRunModally(other, visit, windows);
            } else {
                // A window that shows itself modally without waiting (a modal dialog shown,
                // not run) is walked as it stands, and so are the windows on the way to it;
                // the windows it would wait for are not.
                m_opening = true;
                QPointer<QWidget> shown = other.open();
                m_opening = false;
                EXPECT_NE(shown, nullptr) << other.name;
                if (shown)
                    walkShown(shown, other, visit, windows);
                prompter.answers.enqueue(MsgResult::No);
                m_opening = true;
                if (shown)
                    other.close(shown);
                settle();
                m_opening = false;
            }
            prompter.answers.clear();
            m_onTheWay.clear();
        }
        if (counted)
            *counted = windows;
    }

    // The screen of one item of the Tax Forms menu, as the walk of every window hands it
    // over: each page in turn, then the navigator beside it.
    void forEachPageOfScreen(const TaxFormItem& item, const Visit& visit)
    {
        loadWithNavigator();
        sizeMainWindow(*window);
        watchForModalWindows();
        int windows = 0;
        walkTaxFormScreen(item, visit, windows);
        EXPECT_EQ(windows, 1) << item.Control.toStdString() << " was not walked";
    }

    // The window's pages: every tab widget of it, each page made current in turn, or the
    // window as it stands when it has none.
    void eachPage(QWidget* screen, const std::string& name, const Visit& visit)
    {
        QPointer<QWidget> held = screen;
        const QList<QTabWidget*> tabs = screen->findChildren<QTabWidget*>();
        if (tabs.isEmpty()) {
            visit(screen, name);
            return;
        }
        for (const QPointer<QTabWidget>& tab : QList<QPointer<QTabWidget>>(tabs.begin(), tabs.end())) {
            for (int page = 0; held && tab && page < tab->count(); ++page) {
                tab->setCurrentIndex(page);
                settle();
                visit(screen, name + " " + tab->objectName().toStdString() + " page " + std::to_string(page));
            }
            if (held && tab)
                tab->setCurrentIndex(0);
        }
    }

    template <typename Window>
    static Window* shown()
    {
        return ShownWindow<Window>();
    }
    // The window of that type once it is shown; null when none comes.
    template <typename Window>
    static Window* comesUp()
    {
        Window* found = nullptr;
        EXPECT_TRUE(eventually([&] { return (found = ShownWindow<Window>()) != nullptr; }))
            << Window::staticMetaObject.className();
        return found;
    }
    // The window of that type a menu item of the main window opens, once it is shown.
    template <typename Window>
    Window* fromMenu(const char* item)
    {
        window->menuItem(QString::fromLatin1(item))->trigger();
        return comesUp<Window>();
    }

private:
    // A step a user takes on a window the walk has handed over (the wizard's Next), after
    // which the window is handed over again as it then stands; false when it could not
    // be taken.
    struct Onward {
        std::string name;
        std::function<bool(QWidget*)> take;
    };
    struct OtherWindow {
        std::string name;
        // Opens the window and returns it; for a window the program runs modally, takes
        // the step that runs it and returns once that step is over.
        std::function<QWidget*()> open;
        // Closes the window and what was opened on the way to it.
        std::function<void(QWidget*)> close;
        // The window's class when the program runs it modally: the walk hands it over from
        // the window's own loop, as it waits for the user, then closes it; any other modal
        // window the step runs meanwhile is closed unseen.
        const QMetaObject* runsModally = nullptr;
        std::vector<Onward> onward = {};
    };

    // The screen of a Tax Forms item from its item, with payer 1 chosen and, on a return
    // screen, its first recipient picked: each page in turn, then the navigator beside it;
    // closed after.
    void walkTaxFormScreen(const TaxFormItem& item, const Visit& visit, int& windows)
    {
        window->menuItem(item.Control)->trigger();
        QPointer<QWidget> screen;
        EXPECT_TRUE(eventually([&] { return (screen = window->findChild<QWidget*>(item.Screen)) != nullptr; }))
            << item.Control.toStdString();
        if (!screen)
            return;
        if (item.Procedure == TaxFormProcedure::Entry && panel()) {
            Q_EMIT panel()->cboCompany->activated(0);
            settle();
            if (panel() && panel()->lstEmployee->count() > 0)
                pick(panel()->lstEmployee, 0);
        }
        prompter.shown.clear();
        if (!screen)
            return;
        activate(screen);
        ++m_windowNumber;
        eachPage(screen, item.FormKey.toStdString(), visit);
        ++windows;
        // The navigator beside the screen, as the screen's form has it.
        if (screen && panel() && panel()->isVisible()) {
            ++m_windowNumber;
            visit(panel(), item.FormKey.toStdString() + " navigator");
        }
        if (screen)
            closeLettingEditsGo(frameOf(screen) ? static_cast<QWidget*>(frameOf(screen)) : screen.data());
    }

    // The window handed over, up and active, each page in turn; then again after each of
    // the steps onward a user takes on it.
    void walkShown(const QPointer<QWidget>& shown, const OtherWindow& other, const Visit& visit, int& windows)
    {
        EXPECT_TRUE(makeActive(*shown)) << other.name;
        if (!shown)
            return;
        ++m_windowNumber;
        eachPage(shown, other.name, visit);
        ++windows;
        for (const Onward& step : other.onward) {
            if (!shown)
                return;
            prompter.shown.clear();
            const bool taken = step.take(shown);
            EXPECT_TRUE(taken) << other.name << " " << step.name;
            if (!taken || !shown)
                return;
            ++m_windowNumber;
            eachPage(shown, other.name + " " + step.name, visit);
            ++windows;
        }
    }

    // A window the program runs modally, walked from its own loop while the step that
    // runs it waits: `open` returns once the walk has closed it.
    void walkRunModally(const OtherWindow& other, const Visit& visit, int& windows)
    {
        bool met = false;
        bool visiting = false;
        WindowShowWatch watch(WindowShowWatch::Kind::Modal, [&](QWidget* modal) {
            if (visiting || answeredByTheTest(*modal))
                return;   // a window the visit opened, or one the test answers itself
            if (met || !modal->metaObject()->inherits(other.runsModally)) {
                // A window the step runs after the one walked (the log-in after the
                // password renewal) is not this walk's; one before it would hold the step.
                if (!met)
                    ADD_FAILURE() << other.name << ": " << modal->metaObject()->className() << " shown first";
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
                return;
            }
            met = true;
            const QPointer<QWidget> shown = modal;
            visiting = true;
            m_opening = false;
            walkShown(shown, other, visit, windows);
            m_opening = true;
            visiting = false;
            prompter.answers.enqueue(MsgResult::No);
            if (shown)
                other.close(shown);
        });
        m_opening = true;
        other.open();
        settle();
        m_opening = false;
        EXPECT_TRUE(met) << other.name << " never shown";
    }

    QWidget* payerScreen()
    {
        frmMasterPayers* payers = overview();
        if (!payers)
            return nullptr;
        payers->cmdPayerEdit->click();
        return comesUp<frmCompany>();
    }
    // The entry of a list a user picks: the first whose text holds `text`.
    static void chooseEntry(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text, Qt::MatchContains);
        EXPECT_GE(index, 0) << list->objectName().toStdString() << " has no " << text.toStdString();
        if (index < 0)
            return;
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
        settle();
    }
    // The wizard's Next, taken as a user takes it, to `page`.
    static bool nextPage(QWidget* shown, int page)
    {
        auto* wizard = qobject_cast<FrmImportTextFile*>(shown);
        if (!wizard || !wizard->cmdNext->isEnabled())
            return false;
        wizard->cmdNext->setFocus(Qt::TabFocusReason);
        X11Keys::press(wizard->cmdNext, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        settle();
        return wizard->page() == page;
    }
    // A screen of the workspace closed, its edits let go, with the navigator beside it.
    void unloadEntryScreen(const QString& screen)
    {
        prompter.answers.enqueue(MsgResult::No);
        for (const QString& name : {screen, QStringLiteral("frmDataList")})
            workspace.UnloadScreen(name);
        settle();
        prompter.answers.clear();
        prompter.shown.clear();
    }
    // The print screen from the 1099-MISC screen of payer 1, its payer and form chosen: it
    // lists the payer's returns.
    QWidget* printScreen()
    {
        window->menuItem(QStringLiteral("mnu1099MISC"))->trigger();
        settle();
        if (!choosePayer(1))
            return nullptr;
        window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
        frmTaxPrint* print = comesUp<frmTaxPrint>();
        if (!print)
            return nullptr;
        if (print->cboPayer->currentIndex() < 0 || !print->cboPayer->currentText().contains(u"Acme"))
            chooseEntry(print->cboPayer, QStringLiteral("Acme"));
        if (!print->cboTaxForm->currentText().contains(u"1099-MISC"))
            chooseEntry(print->cboTaxForm, QStringLiteral("1099-MISC"));
        return print;
    }
    // The e-file screen for payer 1's 1099-MISC returns, one payer at a time.
    frmTaxEfile* efileScreen()
    {
        // As the log-in opens it, through the main window's services.
        ShowTaxEfile(window->efileServices(), QStringLiteral("12345678-0001"));
        frmTaxEfile* screen = comesUp<frmTaxEfile>();
        if (!screen)
            return nullptr;
        screen->optSingle->click();
        settle();
        chooseEntry(screen->cboTaxForms, QStringLiteral("1099-MISC"));
        chooseEntry(screen->cboPayer, QStringLiteral("Acme"));
        return screen;
    }
    EfileScreenServices& efile()
    {
        if (!efileServices)
            efileServices = std::make_unique<EfileScreenServices>(db, prompter, settings, shell, programFolder(),
                                                                  window.get());
        return *efileServices;
    }

    QList<OtherWindow> otherWindows()
    {
        const auto closeWindow = [](QWidget* shown) { shown->window()->close(); };
        // The payer screen and the overview behind it.
        const auto closeWithOverview = [](QWidget* shown) {
            shown->window()->close();
            settle();
            if (frmMasterPayers* payers = ShownWindow<frmMasterPayers>())
                payers->close();
        };
        return {
            {"payer screen", [this] { return payerScreen(); }, closeWithOverview},
            {"State IDs",
             [this]() -> QWidget* {
                 auto* payer = static_cast<frmCompany*>(payerScreen());
                 if (!payer)
                     return nullptr;
                 payer->cmdStateID->click();
                 return comesUp<frmStateID>();
             },
             [closeWithOverview](QWidget* stateIds) {
                 if (stateIds)
                     stateIds->close();
                 settle();
                 if (frmCompany* payer = ShownWindow<frmCompany>())
                     closeWithOverview(payer);
             }},
            {"recipient screen", [this] { return recipientScreen(); }, closeWithOverview},
            {"new recipient screen",
             [this]() -> QWidget* {
                 frmMasterPayers* payers = overview();
                 if (!payers)
                     return nullptr;
                 payers->cmdNewRecipient->click();
                 return comesUp<frmEmployees>();
             },
             closeWithOverview},
            {"overview", [this] { return overview(); }, closeWindow},
            {"import screen",
             [this]() -> QWidget* {
                 window->menuItem(QStringLiteral("mnuImportCurrentYear"))->trigger();
                 settle();
                 auto* import = shown<frmDataImportPrep>();
                 if (!import)
                     return nullptr;
                 import->cboCompany->setEditText(QStringLiteral("Acme"));
                 import->cboCompany_Click();
                 settle();
                 return import;
             },
             closeWindow},
            {"import screen for the W-2C",
             [this]() -> QWidget* {
                 // The year box shows for the W-2C alone.
                 window->menuItem(QStringLiteral("mnuImportCurrentYear"))->trigger();
                 auto* import = comesUp<frmDataImportPrep>();
                 if (!import)
                     return nullptr;
                 chooseEntry(import->cboTaxForm, QStringLiteral("W-2C"));
                 return import;
             },
             closeWindow},
            {"text import wizard",
             [this]() -> QWidget* {
                 // From the import screen: payer 1's 1099-MISC returns from a text file,
                 // added to those there.
                 const QString textFile = programFolder() + QStringLiteral("/payees.txt");
                 QFile text(textFile);
                 if (!text.open(QIODevice::WriteOnly)
                     || text.write("\"212-34-5678\"\t\"Lee\"\t\"100\"\r\n\"212-34-5679\"\t\"Kim\"\t\"200\"\r\n"
                                   "\"212-34-5680\"\t\"Max\"\t\"300\"\r\n")
                            < 0)
                     return nullptr;
                 text.close();
                 window->menuItem(QStringLiteral("mnuImportCurrentYear"))->trigger();
                 auto* import = comesUp<frmDataImportPrep>();
                 if (!import)
                     return nullptr;
                 import->cboCompany->setEditText(QStringLiteral("Acme"));
                 import->cboCompany_Click();
                 settle();
                 chooseEntry(import->cboTaxForm, QStringLiteral("1099-MISC"));
                 import->optASCII->click();
                 settle();
                 // The count the screen asks for, typed.
                 enterWithTab(import->txtExcelRecord);
                 X11Keys::type(keysGoTo(import->txtExcelRecord), QStringLiteral("3"));
                 settle();
                 files.answers.enqueue(textFile);
                 prompter.answers.enqueue(MsgResult::No);   // Add
                 import->cmdImport->click();
                 settle();
                 prompter.answers.clear();
                 return comesUp<FrmImportTextFile>();
             },
             [](QWidget* wizard) {
                 QWidget* import = wizard->parentWidget() ? wizard->parentWidget()->window() : nullptr;
                 wizard->close();
                 settle();
                 if (import)
                     import->close();
             },
             nullptr,
             // The delimiter the file has chosen, then the wizard's pages one by one with
             // Next, to the last, where Process waits.
             {{"with Tab chosen",
               [](QWidget* shown) {
                   auto* wizard = qobject_cast<FrmImportTextFile*>(shown);
                   if (!wizard)
                       return false;
                   wizard->optDelimiter[0]->click();
                   settle();
                   return wizard->flxPreview->rowCount() > 0;
               }},
              {"page 1", [](QWidget* shown) { return nextPage(shown, 1); }},
              {"page 2", [](QWidget* shown) { return nextPage(shown, 2); }},
              {"page 3",
               [](QWidget* shown) {
                   auto* wizard = qobject_cast<FrmImportTextFile*>(shown);
                   return nextPage(shown, 3) && wizard->cmdFinish->isEnabled();
               }}}},
            {"roll-over screen",
             [this] {
                 // Last year's file chosen with Browse: its payers offered.
                 auto* screen = opened(new frmImport(db, prompter, files, dataFileKey(), window.get()));
                 files.answers.enqueue(inProgramFolder(QStringLiteral("W2014.mdb")));
                 screen->cmdBrowse->click();
                 settle();
                 return screen;
             },
             [this](QWidget* screen) {
                 screen->window()->close();
                 settle();
                 DeleteW2014Data(db);
             }},
            {"testing-data import",
             [this]() -> QWidget* {
                 auto* screen = new frmImportDemo(db, prompter, files, dataFileKey(), programFolder(), window.get());
                 screen->setAttribute(Qt::WA_DeleteOnClose);
                 screen->Form_Load(window.get());
                 screen->show();
                 settle();
                 return screen;
             },
             closeWindow},
            {"reports",
             [this]() -> QWidget* { return fromMenu<frmPrintCriteria>("mnuPayerInfo"); },
             [](QWidget* criteria) {
                 if (QMdiSubWindow* frame = frameOf(criteria))
                     frame->close();
                 else
                     criteria->close();
             }},
            {"help window",
             [this]() -> QWidget* {
                 auto* help = new HelpWindow(window.get(), shell);
                 help->setAttribute(Qt::WA_DeleteOnClose);
                 help->show();
                 settle();
                 return help;
             },
             closeWindow},
            {"print screen", [this] { return printScreen(); },
             [this](QWidget*) {
                 for (const char* name : {"frmTaxPrint", "frm1099MISC", "frmDataList"})
                     workspace.UnloadScreen(QString::fromLatin1(name));
             }},
            {"e-file account", [this] { return opened(new frmEfileAccount(efile(), window.get())); }, closeWindow},
            {"e-file account before one is made",
             [this] {
                 exec(QStringLiteral("DELETE FROM EfileAccount"));
                 return opened(new frmEfileAccount(efile(), window.get()));
             },
             [this, closeWindow](QWidget* shown) {
                 closeWindow(shown);
                 settle();
                 addEfileAccount();
             }},
            {"e-file log-in", [this] { return opened(new frmEfileLogIn(efile(), window.get())); }, closeWindow},
            {"e-file screen", [this] { return efileScreen(); }, closeWindow},
            {"e-filed list",
             [this]() -> QWidget* {
                 frmTaxEfile* screen = efileScreen();
                 if (!screen)
                     return nullptr;
                 // One e-filed payer chosen opens its list.
                 screen->optMultiple->click();
                 settle();
                 if (screen->lstPayersEfiled->count() == 0)
                     chooseEntry(screen->cboTaxForms, QStringLiteral("1099-MISC"));
                 if (screen->lstPayersEfiled->count() == 0)
                     return nullptr;
                 // Chosen as a click chooses it, without the click: on the offscreen
                 // platform a test's click hands the activation back to the e-file screen
                 // after the list it opened took it.
                 screen->lstPayersEfiled->setCurrentRow(0);
                 return comesUp<frmEfiledList>();
             },
             [](QWidget* list) {
                 QWidget* screen = list->parentWidget() ? list->parentWidget()->window() : nullptr;
                 list->close();
                 settle();
                 if (screen)
                     screen->close();
             }},
            {"deadlines",
             [this]() -> QWidget* { return fromMenu<frmDeadlines>("mnuDeadlines"); },
             closeWindow},
            {"open dialog",
             [this]() -> QWidget* {
                 const OpenDialogContext context{db, prompter, settings, drives, dataFileKey(),
                                                 QStringLiteral("1-800-555-0100"), [] {}};
                 auto* dialog = new frmOpen(OpenDialogOpen, context, inProgramFolder(QStringLiteral("older")), window.get());
                 dialog->setAttribute(Qt::WA_DeleteOnClose);
                 dialog->show();
                 settle();
                 return dialog;
             },
             closeWindow},
            {"import error list",
             [this] {
                 // The errors an import of payer 1's 1099-MISC returns left (the overview and
                 // the e-file screen empty the list as they open).
                 for (const char* last : {"Arno", "Bell", "Cole"})
                     exec(QStringLiteral("INSERT INTO TempPayeeErr (CompanyID, SSN, FirstName, LastName, FILETYPE, Notes) "
                                         "VALUES (1, ?, 'Jo', ?, '1099MISC', 'No TIN')"),
                          {QString(QStringLiteral("212-34-99") + QString::number(int(last[0]))), QString::fromLatin1(last)});
                 return opened(new frmPayeesErr(db, prompter, window.get()));
             },
             closeWindow},
            {"tax-form printer",
             [this]() -> QWidget* {
                 window->menuItem(QStringLiteral("mnuTaxPrinter"))->trigger();
                 return nullptr;
             },
             closeWindow, &frmTaxPrinter::staticMetaObject},
            {"instructions",
             [this]() -> QWidget* { return fromMenu<frmInstructions>("mnuInstructions"); },
             closeWindow},
            {"e-file password renewal",
             [this]() -> QWidget* {
                 // A password stored before the rule of a letter, a digit and a sign: E-file
                 // My Forms asks for a new one before the log-in.
                 exec(QStringLiteral("UPDATE EfileAccount SET Efile_PASSWORD = 'oldpass'"));
                 window->menuItem(QStringLiteral("mnuElectronicFiling"))->trigger();

                 settle();
                 CloseEfileGuide(window.get());
                 settle();
                 exec(QStringLiteral("UPDATE EfileAccount SET Efile_PASSWORD = 'Old#pass1'"));
                 return nullptr;
             },
             closeWindow, &frmEfilePassMsg::staticMetaObject},
            {"state notice",
             [this]() -> QWidget* {
                 // A state outside the combined federal/state filing program typed into
                 // a return's state box and left.
                 window->menuItem(QStringLiteral("mnu1099MISC"))->trigger();
                 settle();
                 auto* entry = window->findChild<QWidget*>(QStringLiteral("frm1099MISC"));
                 if (!entry || !choosePayer(1))
                     return nullptr;
                 if (panel() && panel()->lstEmployee->count() > 0)
                     pick(panel()->lstEmployee, 0);
                 if (auto* state = entry->findChild<QLineEdit*>(QStringLiteral("txtState1"))) {
                     enterWithTab(state);
                     state->selectAll();
                     for (const char* key : {"i", "l"})
                         X11Keys::type(keysGoTo(state), QString::fromLatin1(key));
                     X11Keys::tab(keysGoTo(state));
                     settle();
                 }
                 unloadEntryScreen(QStringLiteral("frm1099MISC"));
                 return nullptr;
             },
             closeWindow, &frmACAmsg::staticMetaObject},
            {"authoritative transmittal explanation",
             [this]() -> QWidget* {
                 // The 1094-C screen's "?" beside its authoritative transmittal line.
                 for (const TaxFormItem& item : TaxFormItems()) {
                     if (item.FormKey != u"1094C")
                         continue;
                     window->menuItem(item.Control)->trigger();
                     auto* screen = comesUp<frm1094C>();
                     if (!screen)
                         return nullptr;
                     screen->picInfo->click();
                     settle();
                     unloadEntryScreen(item.Screen);
                 }
                 return nullptr;
             },
             closeWindow, &frmACAmsg::staticMetaObject},
            {"print reminder",
             [this]() -> QWidget* {
                 // The 1094-C of payer 1's printed 1095-C, from the print screen the 1095-C
                 // screen opens, on pre-printed paper with Copy A: the reminder comes before
                 // anything is printed, and the question after it is answered No.
                 exec(QStringLiteral("UPDATE [1095C] SET PRINTED = -1, [YEAR] = '94' WHERE PERSID = 1"));
                 const auto printedBack = qScopeGuard(
                     [this] { exec(QStringLiteral("UPDATE [1095C] SET PRINTED = 0, [YEAR] = '' WHERE PERSID = 1")); });
                 for (const TaxFormItem& item : TaxFormItems()) {
                     if (item.FormKey != u"1095C")
                         continue;
                     window->menuItem(item.Control)->trigger();
                     settle();
                     if (!choosePayer(1))
                         return nullptr;
                     window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
                     frmTaxPrint* print = comesUp<frmTaxPrint>();
                     if (!print)
                         return nullptr;
                     chooseEntry(print->cboTaxForm, QStringLiteral("1094-C"));
                     print->optPreprinted->click();
                     print->chkCopies[CopyA]->setChecked(true);
                     settle();
                     if (print->lstPayees->count() > 0)
                         pick(print->lstPayees, 0);
                     // The question after the reminder.
                     prompter.answers.enqueue(MsgResult::No);
                     print->cmdPrint->click();
                     settle();
                     prompter.answers.clear();
                     for (const QString& name : {QStringLiteral("frmTaxPrint"), item.Screen})
                         workspace.UnloadScreen(name);
                     unloadEntryScreen(item.Screen);
                 }
                 return nullptr;
             },
             closeWindow, &frmACAmsg::staticMetaObject},
            {"search window",
             [this] {
                 auto* search = new frmSearch(window.get());
                 search->setAttribute(Qt::WA_DeleteOnClose);
                 search->show();
                 settle();
                 return search;
             },
             closeWindow},
        };
    }

    // Every modal window as it shows: one the walk opens or closes (and the windows on
    // the way to it) is walked or left alone; any other would wait for a user, so it is
    // named as a failure and closed.
    void watchForModalWindows()
    {
        m_onTheWay.clear();
        modalWatch = std::make_unique<WindowShowWatch>(
            WindowShowWatch::Kind::Modal,
            [](QWidget* modal) {
                ADD_FAILURE() << "a window shown modally: " << modal->objectName().toStdString() << " "
                              << modal->windowTitle().toStdString();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            },
            [this](QWidget* modal) {
                if (m_opening) {
                    m_onTheWay.append(modal);
                    return false;
                }
                return !m_onTheWay.contains(modal) && !answeredByTheTest(*modal);
            });
    }
    // A modal window the test itself answers (a real message box on a desktop).
    virtual bool answeredByTheTest(const QWidget&) const { return false; }

    std::unique_ptr<WindowShowWatch> modalWatch;
    std::unique_ptr<EfileScreenServices> efileServices;
    int m_windowNumber = 0;
    bool m_opening = false;   // a window outside the menu is being opened or closed
    // The modal windows shown while the window outside the menu being walked opened.
    QList<QPointer<QWidget>> m_onTheWay;
};
