#pragma once

// The main window, its navigator panel and the health-coverage entry screens over a
// data file with payer 1 (Acme Supply, 36-1234567) and its recipient 1 (Pat Lee,
// 212-34-5678, living in Canada), answered through the fake Prompter.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include "EfileScreens.h"
#include "Eventually.h"
#include "MainWindowFixture.h"
#include "NavigatorGlobals.h"
#include "NavigatorScreens.h"
#include "PayerRecord.h"
#include "SummaryProcedureTable.h"
#include "ShownWindow.h"
#include "frmDataList.h"
#include "frmEmployees.h"
#include "frmMasterPayers.h"
#include "modCompany.h"

class HealthEntryEndToEnd : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
        openDataFile();
        PayerRecord payer;
        payer.lblCo = QStringLiteral("1");
        payer.txtCoName = QStringLiteral("Acme Supply");
        payer.optEIN = true;
        payer.txtTIN = QStringLiteral("36-1234567");
        payer.txtAddress1 = QStringLiteral("1 Main St");
        payer.txtCity = QStringLiteral("Springfield");
        payer.cboState = QStringLiteral("IL");
        payer.txtZip = QStringLiteral("62704");
        payer.lblCountryCode = QStringLiteral("US");
        payer.lblCountryName = QStringLiteral("UNITED STATES");
        payer.txtPhone = QStringLiteral("(217) 555-0100");
        payer.txtContactName = QStringLiteral("Dana");
        ASSERT_TRUE(AddNewPayer(db, prompter, payer));
        // An employee on file, living in Canada.
        exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN, FName, LName, Name2, NameList, Address1, "
                            "Address2, City, State, Zip, Province, PostalCode, CountryCode, CountryName, CHKSSN) VALUES (1, 1, "
                            "'212-34-5678', 'Pat', 'Lee', '', '212-34-5678   Lee, Pat', '5 Bay St', '', 'Ottawa', '', "
                            "'', 'ON', 'K1A 0B1', 'CA', 'CANADA', -1)"));
        prompter.shown.clear();
        gNewFormSaved = false;
        gFormUpdateDone = false;
    }

    frmMain& loadWithNavigator()
    {
        window.reset();
        settle();
        db.CloseDB();
        window = std::make_unique<frmMain>(
            MainWindowServices{db, prompter, settings, drives, printers, shell, workspace}, programFolder());
        window->setProcesses(processes);
        window->setFileChooser(files);
        QSignalSpy activated(window.get(), &frmMain::firstActivationFinished);
        EXPECT_EQ(window->Form_Load(), frmMain::LoadOutcome::Loaded);
        if (!window->firstActivationDone()) {
            EXPECT_TRUE(activated.wait(kEventuallyMs));
        }
        settle();
        EXPECT_TRUE(makeActive(*window));
        settle();
        return *window;
    }

    frmDataList* panel() const { return workspace.DataList(); }

    // A window of the program: shown on its own, deleted when it closes, its opening steps
    // run.
    template <typename Screen>
    Screen* opened(Screen* screen)
    {
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->Form_Load();
        screen->show();
        settle();
        return screen;
    }

    // The payers-and-recipients overview from its menu item (the one shown, if any), with
    // payer 1 chosen.
    frmMasterPayers* overview()
    {
        if (frmMasterPayers* open = ShownWindow<frmMasterPayers>())
            return open;
        window->menuItem(QStringLiteral("mnuMasterFiles"))->trigger();
        settle();
        frmMasterPayers* payers = ShownWindow<frmMasterPayers>();
        if (payers) {
            const int payer = payers->cboCompany->findText(QStringLiteral("Acme Supply"), Qt::MatchContains);
            payers->cboCompany->setCurrentIndex(payer);
            Q_EMIT payers->cboCompany->activated(payer);
            settle();
        }
        return payers;
    }
    // The recipient screen of the overview's first recipient, opened with View/Edit.
    QWidget* recipientScreen()
    {
        frmMasterPayers* payers = overview();
        if (!payers || payers->lstEmployee->count() == 0)
            return nullptr;
        payers->lstEmployee->setCurrentRow(0);
        Q_EMIT payers->lstEmployee->itemClicked(payers->lstEmployee->item(0));
        settle();
        payers->cmdRecipientEdit->click();
        settle();
        return ShownWindow<frmEmployees>();
    }

    // Closes a workspace window as the user does, answering No should it ask about unsaved
    // edits, and forgets what was shown.
    void closeLettingEditsGo(QWidget* frame)
    {
        prompter.answers.enqueue(MsgResult::No);
        frame->close();
        settle();
        prompter.answers.clear();
        prompter.shown.clear();
    }

    // Chooses the payer of key `payer` in the navigator's payer box as a user picks it;
    // false without the navigator or that payer.
    bool choosePayer(qint64 payer)
    {
        if (!panel())
            return false;
        const int index = panel()->cboCompany->findData(payer);
        if (index < 0)
            return false;
        panel()->cboCompany->setCurrentIndex(index);
        Q_EMIT panel()->cboCompany->activated(index);
        settle();
        return true;
    }
    template <typename Screen>
    Screen* screen() const
    {
        return window ? window->findChild<Screen*>() : nullptr;
    }

    // The window of `target` made the active one, and the workspace window it stands in
    // the active one of the workspace.
    void activate(QWidget* target)
    {
        EXPECT_TRUE(makeActive(*target));
        for (QWidget* up = target; up; up = up->parentWidget()) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(up)) {
                window->MDIClient->setActiveSubWindow(frame);
                break;
            }
        }
    }

    void typeInto(QLineEdit* target, const QString& keys, QWidget* next)
    {
        activate(target);
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    void pick(QListWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        settle();
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.text;
        return texts;
    }

    // The e-file screens' services over the data file, the fakes and the main window.
    EfileScreenServices& efile()
    {
        if (!efileServices)
            efileServices.emplace(db, prompter, settings, shell, programFolder(), window.get());
        return *efileServices;
    }

    SummaryProcedureTable summaries;
    NavigatorScreens workspace{db, prompter, summaries};
    std::optional<EfileScreenServices> efileServices;
};
