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

#include "Eventually.h"
#include "MainWindowFixture.h"
#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "NavigatorScreens.h"
#include "PayerRecord.h"
#include "W2CPairs.h"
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
        ASSERT_TRUE(eventually([&] { return window->isActiveWindow(); }));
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

// A new W-2C for an employee with a W-2 on file starts with no amount: the user fills
// only the pairs being corrected, and the W-3C totals only those; a box the W-2 held but
// the W-2C does not correct is reported neither as before nor as corrected.
TEST_F(CorrectionsEndToEnd, ANewW2CStartsWithNoAmountsAndItsW3CTotalsOnlyTheCorrectedPairs)
{
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 1}, {"PERSID", 2}, {"SSN", "212-34-5672"},
                                         {"LNAME", "Kim"}, {"FNAME", "Bo"}, {"NAME2", ""}, {"CHKSSN", -1},
                                         {"W2", -1}});
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 1}, {"PERSID", 2}, {"ID_CLIENT", "1"}, {"EE_SSN", "212-34-5672"},
                                     {"YEAR", "X"}, {"WAGES", "40000"}, {"FEDTX_WH", "4000.5"}, {"SS_WAGES", "40000"},
                                     {"SSTX_WH", "2480"}, {"MED_WAGES", "40000"}, {"MEDTX_WH", "580"},
                                     {"BX13_COD1", "D"}, {"BX13_AMT1", "1500"}, {"RET_PLN", "X"},
                                     {"STATE_LN1", "IL"}, {"STWGS_LN1", "40000"}});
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
    EXPECT_EQ(w2c->box(QStringLiteral("txtCorrectSSN"))->text(), QStringLiteral("212-34-5672"));
    for (const W2CPair& pair : W2CPairs()) {
        for (const QString& name : {pair.PreviousBox, pair.CorrectBox}) {
            if (QLineEdit* box = w2c->box(name)) {
                EXPECT_EQ(box->text(), QString()) << name.toStdString();
            }
        }
    }
    EXPECT_FALSE(w2c->bChange());

    // The show-once notice that came with the screen is closed, and the user types on.
    for (QWidget* shownNotice : QApplication::topLevelWidgets()) {
        if (shownNotice->objectName() == QLatin1String("frmRollOverMsg") && shownNotice->isVisible())
            shownNotice->close();
    }
    activateInWorkspace(w2c);
    w2c->tabW2C->setCurrentIndex(1);
    typeInto(w2c->box(QStringLiteral("txt_1a")), QStringLiteral("40000"), w2c->box(QStringLiteral("txt_1b")));
    typeInto(w2c->box(QStringLiteral("txt_1b")), QStringLiteral("42000"), w2c->box(QStringLiteral("txt_2a")));
    typeInto(w2c->box(QStringLiteral("txt_2a")), QStringLiteral("4000.5"), w2c->box(QStringLiteral("txt_2b")));
    typeInto(w2c->box(QStringLiteral("txt_2b")), QStringLiteral("4200"), w2c->box(QStringLiteral("txt_3a")));
    ASSERT_EQ(w2c->box(QStringLiteral("txt_1b"))->text(), QStringLiteral("42,000.00"));
    prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(w2c->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_EQ(scalar(QStringLiteral("SELECT WAGES || '|' || CORR_WAGE || '|' || FEDTX_WH || '|' || CORR_TXWH || '|' || "
                                    "SS_WAGES || '|' || CORR_SSWG || '|' || CODE12A || '|' || STATE1 FROM W2C "
                                    "WHERE PERSID = 2")),
              QVariant(QStringLiteral("40000.00|42000.00|4000.50|4200.00||||")))
        << shownTexts().join(u'\n').toStdString();
    const QStringList w3c =
        scalar(QStringLiteral("SELECT FORMCOUNT || '|' || WAGES || '|' || CORR_WAGE || '|' || FEDTX_WH || '|' || "
                              "CORR_FDTX || '|' || ifnull(SS_WAGES, '') || '|' || ifnull(CORR_SSWG, '') || '|' || "
                              "ifnull(SSTX_WH, '') || '|' || ifnull(CORR_SSTX, '') || '|' || ifnull(MED_WAGES, '') "
                              "|| '|' || ifnull(CORR_MED, '') || '|' || ifnull(CODE1, '') || '|' || "
                              "ifnull(CORR_CODE1, '') FROM W3C WHERE COMPFEDID = 1 AND "
                              "YR_CORR = (SELECT YR_CORR FROM W2C WHERE PERSID = 2)"))
            .toString()
            .split(u'|');
    ASSERT_EQ(w3c.size(), 13);
    EXPECT_EQ(w3c.mid(0, 5), (QStringList{"1", "40000.00", "42000.00", "4000.50", "4200.00"}));
    // Every pair not corrected reports the same before and after: nothing.
    for (qsizetype i = 5; i + 1 < w3c.size(); i += 2) {
        EXPECT_EQ(w3c[i], w3c[i + 1]) << i;
        EXPECT_EQ(w3c[i].toDouble(), 0.0) << i;
    }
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
