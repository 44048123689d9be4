#pragma once

// The program's windows as a user opens them, over the health-coverage fixture's data
// file (payer 1 with recipient 1, a finished 1095-B and 1095-C and their transmittals):
// every screen of the Tax Forms menu, from its item, with payer 1 chosen and, on a return
// screen, recipient 1 picked; then the windows outside that menu that hold boxes and
// lists, the import screens and their text import wizard, the reports and the help
// window among them. Each window is handed over once for every page of its tab widgets, each page
// shown in turn, so a table built from what a window shows reaches its hidden pages too.
// A window shown modally meanwhile would wait for a user: it is closed and named as a
// failure.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "EfileScreens.h"
#include "HealthEntryFixture.h"
#include "ShownWindow.h"
#include "TaxFormItems.h"
#include "frmCompany.h"
#include "FrmImportTextFile.h"
#include "HelpWindow.h"
#include "frmDataImportPrep.h"
#include "frmImport.h"
#include "frmImportDemo.h"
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
#include "mod1094.h"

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
        exec(QStringLiteral("INSERT INTO EfileAccount (Efile_EMAIL, Efile_PASSWORD, Efile_FIRSTNAME) VALUES "
                            "('ann@example.com', 'Old#pass1', 'Ann')"));
    }
    void TearDown() override
    {
        modalWatch.reset();
        HealthEntryEndToEnd::TearDown();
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
        } else if (!box->isActiveWindow()) {
            QApplication::setActiveWindow(box->window());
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

    // Every window, each page in turn. `counted` is told how many windows were walked.
    void forEachWindow(const Visit& visit, int* counted = nullptr)
    {
        loadWithNavigator();
        sizeMainWindow(*window);
        watchForModalWindows();
        int windows = 0;
        for (const TaxFormItem& item : TaxFormItems()) {
            window->menuItem(item.Control)->trigger();
            settle();
            if (item.Procedure == TaxFormProcedure::Entry) {
                Q_EMIT panel()->cboCompany->activated(0);
                settle();
                if (panel()->lstEmployee->count() > 0)
                    pick(panel()->lstEmployee, 0);
            }
            prompter.shown.clear();
            QPointer<QWidget> screen = window->findChild<QWidget*>(item.Screen);
            EXPECT_NE(screen, nullptr) << item.Control.toStdString();
            if (!screen)
                continue;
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
        for (const OtherWindow& other : otherWindows()) {
            prompter.shown.clear();
            // A window that shows itself modally without waiting (a modal dialog shown,
            // not run) is walked as it stands; the windows it would wait for are not.
            m_opening = true;
            QPointer<QWidget> shown = other.open();
            m_opening = false;
            m_walked = shown ? shown->window() : nullptr;
            EXPECT_NE(shown, nullptr) << other.name;
            if (shown) {
                QApplication::setActiveWindow(shown->window());
                settle();
                ++m_windowNumber;
                eachPage(shown, other.name, visit);
                ++windows;
            }
            prompter.answers.enqueue(MsgResult::No);
            m_opening = true;
            if (shown)
                other.close(shown);
            settle();
            m_opening = false;
            prompter.answers.clear();
            m_walked = nullptr;
        }
        if (counted)
            *counted = windows;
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
        for (QTabWidget* tab : tabs) {
            for (int page = 0; held && page < tab->count(); ++page) {
                tab->setCurrentIndex(page);
                settle();
                visit(screen, name + " " + tab->objectName().toStdString() + " page " + std::to_string(page));
            }
            if (held)
                tab->setCurrentIndex(0);
        }
    }

    template <typename Window>
    static Window* shown()
    {
        return ShownWindow<Window>();
    }

private:
    struct OtherWindow {
        std::string name;
        std::function<QWidget*()> open;
        // Closes the window and what was opened on the way to it.
        std::function<void(QWidget*)> close;
    };

    QWidget* payerScreen()
    {
        frmMasterPayers* payers = overview();
        if (!payers)
            return nullptr;
        payers->cmdPayerEdit->click();
        settle();
        return shown<frmCompany>();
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
                 settle();
                 return shown<frmStateID>();
             },
             [closeWithOverview](QWidget* stateIds) {
                 if (stateIds)
                     stateIds->close();
                 settle();
                 if (frmCompany* payer = ShownWindow<frmCompany>())
                     closeWithOverview(payer);
             }},
            {"recipient screen", [this] { return recipientScreen(); }, closeWithOverview},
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
            {"text import wizard",
             [this]() -> QWidget* {
                 const QString textFile = programFolder() + QStringLiteral("/payees.txt");
                 QFile text(textFile);
                 if (!text.open(QIODevice::WriteOnly) || text.write("\"212-34-5678\"\t\"Lee\"\r\n") < 0)
                     return nullptr;
                 text.close();
                 auto* import = new frmDataImportPrep(db, prompter, files, window.get());
                 import->setAttribute(Qt::WA_DeleteOnClose);
                 import->Form_Load();
                 auto* wizard =
                     new FrmImportTextFile(db, prompter, *import, textFile, QStringLiteral("y151099MISC"), import);
                 wizard->show();
                 settle();
                 return wizard;
             },
             [](QWidget* wizard) {
                 QWidget* import = wizard->parentWidget();
                 wizard->close();
                 if (import)
                     import->close();
             }},
            {"roll-over screen",
             [this] { return opened(new frmImport(db, prompter, files, dataFileKey(), window.get())); },
             closeWindow},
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
             [this]() -> QWidget* {
                 window->menuItem(QStringLiteral("mnuPayerInfo"))->trigger();
                 settle();
                 return window->findChild<frmPrintCriteria*>();
             },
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
            {"print screen",
             [this]() -> QWidget* {
                 window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
                 settle();
                 return window->findChild<frmTaxPrint*>();
             },
             [this](QWidget*) { workspace.UnloadScreen(QStringLiteral("frmTaxPrint")); }},
            {"e-file account", [this] { return opened(new frmEfileAccount(efile(), window.get())); }, closeWindow},
            {"e-file log-in", [this] { return opened(new frmEfileLogIn(efile(), window.get())); }, closeWindow},
            {"e-file screen",
             [this] {
                 // As the log-in opens it, through the main window's services.
                 ShowTaxEfile(window->efileServices(), QStringLiteral("12345678-0001"));
                 settle();
                 return shown<frmTaxEfile>();
             },
             closeWindow},
            {"import error list", [this] { return opened(new frmPayeesErr(db, prompter, window.get())); }, closeWindow},
            {"search window",
             [this] {
                 auto* search = new frmSearch(window.get());
                 search->setAttribute(Qt::WA_DeleteOnClose);
                 search->show();
                 return search;
             },
             closeWindow},
        };
    }

    void watchForModalWindows()
    {
        modalWatch = std::make_unique<QTimer>();
        QObject::connect(modalWatch.get(), &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && !m_opening && modal != m_walked) {
                ADD_FAILURE() << "a window shown modally: " << modal->objectName().toStdString() << " "
                              << modal->windowTitle().toStdString();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        modalWatch->start(200);
    }

    std::unique_ptr<QTimer> modalWatch;
    std::unique_ptr<EfileScreenServices> efileServices;
    int m_windowNumber = 0;
    bool m_opening = false;       // a window outside the menu is being opened or closed
    QPointer<QWidget> m_walked;   // the window outside the menu being walked
};
