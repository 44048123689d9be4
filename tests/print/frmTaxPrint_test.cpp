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
