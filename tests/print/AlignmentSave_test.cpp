// Save Alignment while the data file takes no write: another program reads it as the
// save commits, or the disk is full. The save tells what it did not do and why, the
// lists keep what the user picked and the offsets what the file holds, no lock is left,
// and the same click saves once the file takes it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <memory>

#include "AlignmentOffsets.h"
#include "FakePrintHost.h"
#include "HinderedWrite.h"
#include "PayerDataFile.h"
#include "frmTaxPrint.h"

namespace {

class AlignmentSave : public PayerDataFile, public ::testing::WithParamInterface<Hindrance> {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(7, QStringLiteral("Zeta"), QStringLiteral("98-7654321"));
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 7}, {"PERSID", 1}, {"SSN", "123-45-6781"}, {"LNAME", "Lee"},
                                            {"NameList", "Lee"}, {"1099MISC", -1}});
        insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"FINISHED", -1},
                                               {"CORRECTED", ""}, {"EFILE", "N"}, {"VOID", ""}});
        host.caption = QStringLiteral("1099MISC");
    }

    // The 1099-MISC print screen, the line shift picked as the user picks it.
    void openAndPick(const QString& upDown)
    {
        screen = std::make_unique<frmTaxPrint>(db, prompter, host);
        screen->cboLineUpDown->setCurrentIndex(screen->cboLineUpDown->findText(upDown));
        ASSERT_EQ(screen->cboLineUpDown->currentText(), upDown);
        prompter.shown.clear();
    }

    QList<QVariantList> stored() { return rows(QStringLiteral("SELECT * FROM FormAlignment ORDER BY FormName")); }
    QString storedUpDown()
    {
        return scalar(QStringLiteral("SELECT UpDown FROM FormAlignment WHERE FormName = '1099MISC'")).toString();
    }

    FakePrintHost host;
    std::unique_ptr<frmTaxPrint> screen;
};

TEST_P(AlignmentSave, ASaveTheDataFileTakesNotIsToldAndKeepsThePick)
{
    HinderedWrite hindrance(GetParam(), db, key());
    if (!hindrance.ready())
        GTEST_SKIP() << "a file system of its own can only be mounted by root";
    openAndPick(QStringLiteral("0.25 Line Up"));
    const QList<QVariantList> before = stored();
    const int offset = screen->alignmentTwips().upDown1;

    ASSERT_TRUE(hindrance.hinder());
    screen->cmdAlign->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Print Tax Form|The form alignment was not saved.\r\n")
                                   + hindrance.reason()});
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(screen->cboLineUpDown->currentText(), QStringLiteral("0.25 Line Up"));
    EXPECT_EQ(screen->alignmentTwips().upDown1, offset);

    ASSERT_TRUE(hindrance.letGo());
    EXPECT_TRUE(hindrance.othersCanWrite());
    prompter.shown.clear();
    screen->cmdAlign->click();
    EXPECT_EQ(shown(), QStringList{});
    EXPECT_EQ(storedUpDown(), QStringLiteral("0.25 Line Up"));
    bool known = false;
    EXPECT_EQ(screen->alignmentTwips().upDown1, offset + AlignmentLineTwips(QStringLiteral("0.25 Line Up"), &known));
    EXPECT_TRUE(known);
}

// The rows the screen adds for a form type without one, refused as the screen opens: told
// once with the reason, not again at each refresh while it stays refused, and added at
// the first refresh once the file takes them.
TEST_P(AlignmentSave, AnAlignmentTheScreenCannotAddIsToldOnceAndAddedOnceTheFileTakesIt)
{
    HinderedWrite hindrance(GetParam(), db, key());
    if (!hindrance.ready())
        GTEST_SKIP() << "a file system of its own can only be mounted by root";
    exec(QStringLiteral("DELETE FROM FormAlignment"));
    ASSERT_TRUE(hindrance.hinder());
    screen = std::make_unique<frmTaxPrint>(db, prompter, host);
    // Which step meets the refusal first (the caps as the screen opens, or the rows of the
    // form type it chooses) is the engine's affair: one of them is told.
    const QStringList told{QStringLiteral("Print Tax Form|The stored form alignments could not be cut back to what "
                                          "the lists offer.\r\n")
                               + hindrance.reason(),
                           QStringLiteral("Print Tax Form|The form alignment of this form type could not be read.\r\n")
                               + hindrance.reason()};
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(told.contains(shown().front())) << shown().front().toStdString();
    screen->opt1096->toggle();
    screen->opt1096->toggle();
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(count(QStringLiteral("FormAlignment")), 0);

    ASSERT_TRUE(hindrance.letGo());
    prompter.shown.clear();
    screen->opt1096->toggle();
    EXPECT_EQ(shown(), QStringList{});
    EXPECT_EQ(count(QStringLiteral("FormAlignment")), 35);
}

INSTANTIATE_TEST_SUITE_P(EveryHindrance, AlignmentSave,
                         ::testing::Values(Hindrance::OtherProgramReads, Hindrance::FullDisk),
                         [](const ::testing::TestParamInfo<Hindrance>& info) { return HindranceName(info.param); });

// A row the file no longer holds takes no save: that is told, not passed over.
TEST_F(AlignmentSave, ASaveThatFindsNoRowIsTold)
{
    openAndPick(QStringLiteral("0.50 Line Down"));
    exec(QStringLiteral("DELETE FROM FormAlignment WHERE FormName = '1099MISC'"));
    screen->cmdAlign->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Print Tax Form|The form alignment was not saved.\r\nThe data file "
                                                  "holds no alignment of this form type.")});
    EXPECT_EQ(count(QStringLiteral("FormAlignment"), QStringLiteral("FormName = '1099MISC'")), 0);
}

} // namespace
