#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "PayerDataFile.h"
#include "PrintScreenHost.h"
#include "frmTaxPrint.h"

namespace {

class FakePrintHost : public PrintScreenHost {
public:
    QString caption, link, index, payer, method1096 = QStringLiteral("P"), methodW3 = QStringLiteral("P");
    QString formCaption() const override { return caption; }
    void setFormCaption(const QString& key) override { caption = key; }
    QString formLink() const override { return link; }
    void setFormLink(const QString& key) override { link = key; }
    QString payerIndexText() const override { return index; }
    void setPayerIndexText(const QString& text) override { index = text; }
    void setCurrentPayer(const QString& text) override { payer = text; }
    QString filingMethod1096() const override { return method1096; }
    QString filingMethodW3() const override { return methodW3; }
    void setFilingMethods(const QString& letter) override { method1096 = methodW3 = letter; }
    void showLayoutNotes(const LayoutNotes& notes) override
    {
        notesOpen = true;
        shownNotes = notes;
    }
    void closeLayoutNotes() override { notesOpen = false; }
    bool notesOpen = false;
    LayoutNotes shownNotes;
};

class TaxPrintScreen : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(3, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
        addPayer(7, QStringLiteral("Zeta"), QStringLiteral("98-7654321"));
        for (qint64 persId = 1; persId <= 5; ++persId) {
            insertRow(QStringLiteral("PERSON"),
                      {{"COMPANYID", 7}, {"PERSID", persId}, {"SSN", QStringLiteral("123-45-678%1").arg(persId)},
                       {"LNAME", QStringLiteral("Lee%1").arg(persId)}, {"NameList", QStringLiteral("Lee%1").arg(persId)},
                       {"1099MISC", -1}});
            insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"},
                                                   {"FINISHED", -1}, {"CORRECTED", ""}, {"EFILE", "N"},
                                                   {"VOID", ""}});
        }
        insertRow(QStringLiteral("1096"), {{"COMPFEDID", 7}, {"1099MISC", "X"}, {"FILING", "P"}, {"TOTCOUNT", 5},
                                           {"TOTALAMT", "1234.5"}, {"FEDTAX", "12"}});
    }

    std::unique_ptr<frmTaxPrint> open()
    {
        return std::make_unique<frmTaxPrint>(db, prompter, host);
    }

    FakePrintHost host;
};

TEST_F(TaxPrintScreen, TheNavigatorsPayerAndFormAreHandedOver)
{
    host.caption = QStringLiteral("1099MISC");
    host.index = QStringLiteral("1");
    auto screen = open();
    EXPECT_EQ(screen->payerKey(), 7);
    EXPECT_EQ(screen->cboTaxForm->currentText(), QStringLiteral("1099-MISC"));
    EXPECT_EQ(host.link, QStringLiteral("1099MISC"));
    EXPECT_TRUE(screen->opt2Up->isChecked());
    EXPECT_TRUE(screen->optPreprinted->isChecked());
    EXPECT_TRUE(screen->chkCopies[CopyA]->isChecked());
    EXPECT_FALSE(screen->chkCopies[CopyB]->isChecked());
    EXPECT_EQ(screen->lstPayees->count(), 5);
    EXPECT_EQ(screen->lstPrinted->count(), 0);
    EXPECT_EQ(screen->alignmentTwips().upDown1, 460);
    EXPECT_EQ(count(QStringLiteral("FormAlignment")), 35);
}

TEST_F(TaxPrintScreen, DownMovesTheChosenReturnsAndUpBringsThemBack)
{
    host.caption = QStringLiteral("1099MISC");
    host.index = QStringLiteral("1");
    auto screen = open();
    screen->cmdDown_Click();
    EXPECT_EQ(shown(), QStringList({"Print Tax Form|Please select recipient(s) from the top window first."}));
    for (int row : {0, 2, 4})
        screen->lstPayees->item(row)->setSelected(true);
    screen->cmdDown_Click();
    EXPECT_EQ(screen->lstPayees->count(), 2);
    EXPECT_EQ(screen->lstPrinted->count(), 3);
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("PRINTED <> 0 AND PERSID IN (1, 3, 5)")), 3);

    screen->lstPrinted->item(0)->setSelected(true);
    screen->cmdUp_Click();
    EXPECT_EQ(screen->lstPrinted->count(), 2);
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("PRINTED <> 0")), 2);
}

TEST_F(TaxPrintScreen, The1096BoxShowsThePaperTotalsAndPrintsWhenNothingIsLeft)
{
    host.caption = QStringLiteral("1099MISC");
    host.index = QStringLiteral("1");
    auto screen = open();
    screen->opt1096->setChecked(true);
    EXPECT_FALSE(screen->fra96Info->isHidden());
    EXPECT_EQ(screen->txtCount->text(), QStringLiteral("5"));
    EXPECT_EQ(screen->txtAmt->text(), QStringLiteral("$1,234.50"));
    EXPECT_EQ(screen->txtPrinted->text(), QStringLiteral("0"));
    EXPECT_FALSE(screen->cmdPrint->isEnabled());   // five returns still to print

    exec(QStringLiteral("UPDATE [1099MISC] SET PRINTED = -1"));
    screen->cboPayer_Click();
    EXPECT_EQ(screen->txtPrinted->text(), QStringLiteral("5"));
    EXPECT_TRUE(screen->cmdPrint->isEnabled());

    screen->opt1096->setChecked(false);
    EXPECT_TRUE(screen->fra96Info->isHidden());
    EXPECT_TRUE(screen->chkCopies[CopyA]->isChecked());
}

TEST_F(TaxPrintScreen, APayerWithoutReturnsOfTheFormSaysSo)
{
    host.caption = QStringLiteral("1099MISC");
    host.index = QStringLiteral("0");
    auto screen = open();
    EXPECT_EQ(screen->payerKey(), 3);
    EXPECT_FALSE(screen->lblMessage->isHidden());
    EXPECT_EQ(screen->lblMessage->text(),
              QStringLiteral("No 1099-MISC tax information for this payer!\r\n\r\nPlease select a proper tax form."));
    EXPECT_FALSE(screen->cmdDown->isEnabled());
    EXPECT_TRUE(screen->fraAlign->isHidden());
}

} // namespace

namespace {

TEST_F(TaxPrintScreen, TheOrientationOfThe1095CopiesOpensItsNotesAndReminds)
{
    host.caption = QStringLiteral("1095C");
    host.index = QStringLiteral("1");
    auto screen = open();
    EXPECT_TRUE(screen->fraOrientation->isHidden());
    EXPECT_FALSE(screen->optLandscape->isChecked());
    EXPECT_FALSE(screen->optPortrait->isChecked());
    EXPECT_FALSE(screen->chkContinuation->isHidden());
    EXPECT_FALSE(screen->chkContinuation->isChecked());

    screen->chkCopies[CopyB]->setChecked(true);
    screen->optLandscape->setChecked(true);
    EXPECT_TRUE(host.notesOpen);
    EXPECT_EQ(host.shownNotes.caption, QStringLiteral("Employee Copy - Landscape Layout Notes"));
    EXPECT_EQ(host.shownNotes.heightTwips, 2500);
    EXPECT_EQ(shown(), QStringList({"Printer Settings Reminder|You selected to print in landscape orientation. \r\n"
                                    "Adjust printer settings to landscape orientation.\r\n"}));

    // Blank paper clears the orientation but leaves the notes open.
    screen->optLaser->setChecked(true);
    EXPECT_FALSE(screen->optLandscape->isChecked());
    EXPECT_TRUE(host.notesOpen);
    EXPECT_FALSE(screen->chkCopies[CopyB]->isChecked());

    screen->optPreprinted->setChecked(true);
    screen->chkCopies[CopyC]->setChecked(true);
    screen->optPortrait->setChecked(true);
    EXPECT_EQ(host.shownNotes.caption, QStringLiteral("Employer Copy - Portrait Layout Notes"));
    EXPECT_EQ(host.shownNotes.heightTwips, 2870);
    EXPECT_EQ(shown().size(), 1);   // no reminder for portrait
}

TEST_F(TaxPrintScreen, CopyAOfA1095ChoosesLandscapeAndRemindsOnlyWithRecipients)
{
    host.caption = QStringLiteral("1095C");
    host.index = QStringLiteral("1");
    auto screen = open();
    host.notesOpen = true;
    screen->chkCopies[CopyB]->setChecked(true);
    screen->chkCopies[CopyA]->setChecked(true);
    EXPECT_TRUE(screen->optLandscape->isChecked());
    EXPECT_FALSE(screen->chkCopies[CopyB]->isChecked());
    EXPECT_FALSE(host.notesOpen);
    EXPECT_TRUE(shown().isEmpty());   // both recipient lists are empty

    screen->chkCopies[CopyA]->setChecked(false);
    screen->lstPayees->addItem(QStringLiteral("Lee"));
    screen->chkCopies[CopyA]->setChecked(true);
    EXPECT_EQ(shown(), QStringList({"Printer Settings Reminder|This copy prints in landscape orientation. \r\n"
                                    "Adjust printer settings to landscape orientation.\r\n"}));
}

TEST_F(TaxPrintScreen, PreprintedPaperForA1099ClosesTheNotesAndBlankPaperDoesNot)
{
    host.caption = QStringLiteral("1099MISC");
    host.index = QStringLiteral("1");
    auto screen = open();
    EXPECT_EQ(screen->optPreprinted->toolTip(), QStringLiteral(" All copies will be printed from pre-printed forms. "));
    EXPECT_TRUE(screen->optLaser->toolTip().startsWith(QStringLiteral(" Copy A of 1099s if selected")));
    host.notesOpen = true;
    screen->optLaser->setChecked(true);
    EXPECT_TRUE(host.notesOpen);
    EXPECT_FALSE(screen->chkCopies[CopyA]->isEnabled());
    EXPECT_FALSE(screen->fraAlign->isEnabled());
    screen->optPreprinted->setChecked(true);
    EXPECT_FALSE(host.notesOpen);
    EXPECT_TRUE(screen->chkCopies[CopyA]->isEnabled());
    EXPECT_TRUE(screen->chkContinuation->isHidden());
}

TEST(OrientationChoice, NotesAndReminderFollowTheTickedCopies)
{
    using Notes = OrientationStep::Notes;
    const auto L = PageOrientation::Landscape;
    const auto P = PageOrientation::Portrait;
    struct Case {
        PageOrientation orientation;
        bool health, a, b, c;
        Notes notes;
        const char* caption;
        bool remind;
    };
    const Case cases[] = {
        {L, false, false, true, false, Notes::Close, "", false},   // no 1095 chosen
        {L, true, false, true, true, Notes::Show, "Employee Copy - Landscape Layout Notes", true},
        {L, true, false, false, true, Notes::Show, "Employer Copy - Landscape Layout Notes", true},
        {L, true, true, false, false, Notes::Close, "", false},
        {L, true, false, false, false, Notes::Leave, "", true},
        {P, true, false, true, false, Notes::Show, "Employee Copy - Portrait Layout Notes", false},
    };
    for (const Case& c : cases) {
        const OrientationStep step = ChooseOrientation(c.orientation, c.health, c.a, c.b, c.c);
        EXPECT_EQ(step.notes, c.notes) << c.caption;
        EXPECT_EQ(step.remind, c.remind) << c.caption;
        if (c.notes == Notes::Show)
            EXPECT_EQ(step.shown.caption, QString::fromUtf8(c.caption));
    }
}

} // namespace

namespace {

TEST_F(TaxPrintScreen, TheW3StatesAreListedAndAStateChoiceFilesAll)
{
    for (const auto& [ln1, ln2] : {std::pair{"CA", "NY"}, std::pair{"NY", "or"}, std::pair{"", "OR"}})
        insertRow(QStringLiteral("W2"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"STATE_LN1", ln1}, {"STATE_LN2", ln2}});
    host.caption = QStringLiteral("W3");
    host.index = QStringLiteral("1");
    host.method1096 = host.methodW3 = QStringLiteral("E");
    auto screen = open();
    screen->cboPayer_Click();
    QStringList states;
    for (int i = 0; i < screen->cboState->count(); ++i)
        states << screen->cboState->itemText(i);
    EXPECT_EQ(states, QStringList({"", "CA", "NY", "OR"}));   // "OR" sorts before "or"
    EXPECT_FALSE(screen->cboState->isHidden());

    screen->cboMethod->setCurrentIndex(screen->cboMethod->findData(QStringLiteral("E")));
    screen->cboState->setCurrentIndex(1);
    screen->cboState_Click();
    EXPECT_EQ(screen->cboMethod->currentText(), QStringLiteral("All"));
    EXPECT_EQ(host.methodW3, QStringLiteral("A"));
    EXPECT_EQ(screen->context(screen->lstPayees).w3State, QStringLiteral("CA"));
}

TEST_F(TaxPrintScreen, AW3CYearListsTheStatesOfThatYear)
{
    for (const char* year : {"2014", "2013"})
        insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 7}, {"YR_CORR", year}});
    insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"YR_CORR", "2014"}, {"State1", "TX"}, {"State2", "AZ"}});
    insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 7}, {"PERSID", 2}, {"YR_CORR", "2013"}, {"State1", "NV"}});
    host.caption = QStringLiteral("W3C");
    host.index = QStringLiteral("1");
    auto screen = open();
    screen->cboPayer_Click();
    ASSERT_EQ(screen->cboYear->count(), 3);
    EXPECT_EQ(screen->cboYear->itemText(1), QStringLiteral("2013"));
    screen->cboYear->setCurrentIndex(0);
    screen->cboYear_Click();   // the blank year changes nothing
    EXPECT_EQ(screen->cboState3C->count(), 0);
    screen->cboYear->setCurrentIndex(2);
    screen->cboYear_Click();
    QStringList states;
    for (int i = 0; i < screen->cboState3C->count(); ++i)
        states << screen->cboState3C->itemText(i);
    EXPECT_EQ(states, QStringList({"", "TX", "AZ"}));
}

} // namespace
