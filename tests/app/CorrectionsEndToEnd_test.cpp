// The W-2C and the W-3C from the main window: the real main window, navigator panel and
// screens over a payer with an employee.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "MainWindowFixture.h"
#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "NavigatorScreens.h"
#include "PayerRecord.h"
#include "SummaryProcedureTable.h"
#include "frmDataList.h"
#include "frmW2C.h"
#include "frmW3C.h"
#include "modCompany.h"

namespace {

class CorrectionsEndToEnd : public MainWindowTest {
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
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 1}, {"PERSID", 1}, {"SSN", "212-34-5671"},
                                             {"LNAME", "Lee"}, {"FNAME", "Ann"}});
        insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 1}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"YR_CORR", "2014"},
                                          {"E_NAME", "Acme Supply"}, {"E_FEDIDNO", "36-1234567"},
                                          {"EE_SSN", "212-34-5671"}, {"EE_FNAME", "Ann"}, {"YEAR", "X"},
                                          {"WAGES", "50000"}, {"CORR_WAGE", "52000"}});
        insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 1}, {"YR_CORR", "2014"}, {"E_NAME", "Acme Supply"},
                                          {"E_FEDIDNO", "36-1234567"}, {"FORMCOUNT", 1}, {"WAGES", "50000.00"},
                                          {"CORR_WAGE", "52000.00"}});
        prompter.shown.clear();
    }

    void loadWithNavigator()
    {
        db.CloseDB();
        window = std::make_unique<frmMain>(
            MainWindowServices{db, prompter, settings, drives, printers, shell, workspace}, programFolder());
        window->setProcesses(processes);
        window->setFileChooser(files);
        QSignalSpy activated(window.get(), &frmMain::firstActivationFinished);
        ASSERT_EQ(window->Form_Load(), frmMain::LoadOutcome::Loaded);
        if (!window->firstActivationDone()) {
            ASSERT_TRUE(activated.wait(10000));
        }
        settle();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        settle();
    }

    void choosePayer()
    {
        ASSERT_EQ(panel()->cboCompany->count(), 1);
        Q_EMIT panel()->cboCompany->activated(0);
        settle();
    }

    void typeInto(QLineEdit* target, const QString& keys, QLineEdit* next)
    {
        for (QWidget* up = target; up; up = up->parentWidget()) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(up))
                window->MDIClient->setActiveSubWindow(frame);
        }
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.title + QLatin1Char('|') + message.text;
        return texts;
    }

    frmDataList* panel() const { return workspace.DataList(); }

    void insertRow(const QString& table, const QVariantMap& values)
    {
        QStringList columns;
        QStringList marks;
        QVariantList params;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            columns << QLatin1Char('[') + it.key() + QLatin1Char(']');
            marks << QStringLiteral("?");
            params << it.value();
        }
        exec(QStringLiteral("INSERT INTO [") + table + QStringLiteral("] (") + columns.join(QStringLiteral(", "))
                 + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
             params);
    }

    SummaryProcedureTable summaries;
    NavigatorScreens workspace{db, prompter, summaries};
};

TEST_F(CorrectionsEndToEnd, TheW2CScreenOpensBesideTheNavigatorReadyForACorrection)
{
    loadWithNavigator();
    window->menuItem(QStringLiteral("mnuW2C"))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    auto* w2c = window->findChild<frmW2C*>();
    ASSERT_NE(w2c, nullptr);
    choosePayer();
    EXPECT_EQ(w2c->box(QStringLiteral("txtAYear"))->text(), QStringLiteral("2015"));
    EXPECT_EQ(w2c->tabW2C->count(), 3);
    EXPECT_FALSE(w2c->bChange());
}

// A new W-2C for an employee with a W-2 on file starts from what the W-2 reported: the
// previously reported boxes are filled, count as no edit, and are saved with the
// correction the user types.
TEST_F(CorrectionsEndToEnd, ANewW2CStartsFromTheEmployeesW2)
{
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 1}, {"PERSID", 2}, {"SSN", "212-34-5672"},
                                         {"LNAME", "Kim"}, {"FNAME", "Bo"}, {"NAME2", ""}, {"CHKSSN", -1},
                                         {"W2", -1}});
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 1}, {"PERSID", 2}, {"ID_CLIENT", "1"}, {"EE_SSN", "212-34-5672"},
                                     {"YEAR", "X"}, {"WAGES", "40000"}, {"FEDTX_WH", "4000.5"}, {"BX13_COD1", "D"},
                                     {"BX13_AMT1", "1500"}, {"RET_PLN", "X"}, {"OTH_LN1", "UNION 120"},
                                     {"STATE_LN1", "IL"}, {"E_ID_LN1", "IL-22"}, {"STWGS_LN1", "40000"},
                                     {"LOC_LN1", "O\"FALLON"}});
    loadWithNavigator();
    window->menuItem(QStringLiteral("mnuW2C"))->trigger();
    settle();
    auto* w2c = window->findChild<frmW2C*>();
    ASSERT_NE(w2c, nullptr);
    choosePayer();
    QListWidget* recipients = panel()->lstEmployee;
    const QList<QListWidgetItem*> bo = recipients->findItems(QStringLiteral("Kim"), Qt::MatchContains);
    ASSERT_EQ(bo.size(), 1);
    QTest::mouseClick(recipients->viewport(), Qt::LeftButton, {}, recipients->visualItemRect(bo.first()).center());
    settle();
    const std::pair<const char*, const char*> shown[] = {
        {"txtCorrectSSN", "212-34-5672"}, {"txt_1a", "40,000.00"},   {"txt_2a", "4,000.50"},
        {"txt_3a", ""},                   {"txt_12aCodeA", "D"},     {"txt_12aAmtA", "1,500.00"},
        {"txtPre_Retire", "X"},           {"txtPre_Stat_E", ""},     {"txt14_1a", "UNION 120"},
        {"txt15_State1A", "IL"},          {"txt15_StLn1A", "IL-22"}, {"txt16_StWg1A", "40,000.00"},
        {"txt20_LcNm1A", "O'FALLON"},     {"txt_1b", ""},            {"txt15_State1B", ""}};
    for (const auto& [name, text] : shown)
        EXPECT_EQ(w2c->box(QString::fromLatin1(name))->text(), QString::fromLatin1(text)) << name;
    EXPECT_FALSE(w2c->bChange());

    // The show-once notice that came with the screen is closed, and the user types on.
    for (QWidget* shownNotice : QApplication::topLevelWidgets()) {
        if (shownNotice->objectName() == QLatin1String("frmRollOverMsg") && shownNotice->isVisible())
            shownNotice->close();
    }
    activateInWorkspace(w2c);
    w2c->tabW2C->setCurrentIndex(1);
    typeInto(w2c->box(QStringLiteral("txt_1b")), QStringLiteral("42000"), w2c->box(QStringLiteral("txt_2a")));
    ASSERT_EQ(w2c->box(QStringLiteral("txt_1b"))->text(), QStringLiteral("42,000.00"));
    prompter.answers.enqueue(MsgResult::No);
    QTest::mouseClick(w2c->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_EQ(scalar(QStringLiteral("SELECT WAGES || '|' || CORR_WAGE || '|' || FEDTX_WH || '|' || CODE12A || '|' || "
                                    "RETIRE_PLAN || '|' || STATE_LN1 || '|' || LCNAME1 FROM W2C WHERE PERSID = 2")),
              QVariant(QStringLiteral("40000.00|42000.00|4000.50|D|X|IL-22|O\"FALLON")));
}

TEST_F(CorrectionsEndToEnd, TheW3CScreenListsThePayersYearsWhenTheUserComesBackFromTheNavigator)
{
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 1}, {"YR_CORR", "2013"}, {"E_NAME", "Acme Supply"},
                                      {"E_FEDIDNO", "36-1234567"}, {"FORMCOUNT", 1}});
    loadWithNavigator();
    screenSized(*window);
    window->menuItem(QStringLiteral("mnuW3C"))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    auto* w3c = window->findChild<frmW3C*>();
    ASSERT_NE(w3c, nullptr);
    EXPECT_EQ(w3c->cboYear->count(), 0);

    // The payer is chosen in the navigator, which leaves the year list empty...
    clickAsUser(panel()->lstEmployee->viewport());
    choosePayer();
    EXPECT_EQ(w3c->cboYear->count(), 0);
    // ...until the user is back on the W-3C.
    clickAsUser(w3c->box(QStringLiteral("txtContact")));
    EXPECT_EQ(window->pnlStatus->text(), QStringLiteral("Tax Form W-3C"));
    ASSERT_EQ(w3c->cboYear->count(), 3);
    EXPECT_EQ(w3c->cboYear->itemText(0), QString());
    EXPECT_EQ(w3c->cboYear->itemText(1), QStringLiteral("2013"));
    EXPECT_EQ(w3c->cboYear->itemText(2), QStringLiteral("2014"));
    EXPECT_EQ(w3c->cboYear->currentIndex(), -1);

    // Choosing a year loads it, and the navigator lists that year's W-2Cs.
    w3c->cboYear->setCurrentIndex(2);
    Q_EMIT w3c->cboYear->activated(2);
    settle();
    EXPECT_EQ(w3c->box(QStringLiteral("txtFedID"))->text(), QStringLiteral("36-1234567"));
    EXPECT_EQ(w3c->box(QStringLiteral("txt1a"))->text(), QStringLiteral("50,000.00"));
    EXPECT_EQ(w3c->box(QStringLiteral("txt1b"))->text(), QStringLiteral("52,000.00"));
    EXPECT_EQ(w3c->box(QStringLiteral("txtTotal"))->text(), QStringLiteral("1"));
    EXPECT_EQ(panel()->lstFinishedW2->count(), 1);
    EXPECT_FALSE(w3c->bChange());

    // A message box over the screen is no move between the workspace's windows: the year
    // chosen stays.
    QApplication::setActiveWindow(nullptr);
    settle();
    QApplication::setActiveWindow(window.get());
    settle();
    EXPECT_EQ(w3c->cboYear->currentText(), QStringLiteral("2014"));
}

} // namespace
