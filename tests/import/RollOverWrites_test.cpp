// The prior-year roll-over while the data file takes no write: another program reads it
// as the roll-over commits, or the disk is full. The screen tells what it did not do and
// why, the data file holds nothing of the roll-over nor its record as done, the screen
// offers the same Import, no lock is left, and the same Import rolls over once the file
// takes it.

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>
#include <string>
#include <tuple>

#include "FakeFileChooser.h"
#include "DataFileQueries.h"
#include "HinderedWrite.h"
#include "PriorYearFixture.h"
#include "frmImport.h"

namespace {

class RollOverScreen : public PriorYearFile {
protected:
    // The screen as the start-up shows it with last year's file recorded: all payers
    // offered into an empty file, or, beside a payer on file, one chosen.
    void openScreen(bool onePayer)
    {
        if (onePayer)
            insertRow("COMPANY", {{"COMPANYID", 7}, {"COMP_ID", "77-7777777"}, {"NAME", "Current"}});
        exec("INSERT INTO PriorVersionLocation VALUES ('Tallyform for 2014', ?, '')", {priorPath});
        screen = std::make_unique<frmImport>(db, prompter, files, priorKey);
        screen->Form_Load();
        screen->show();
        screen->Form_Activate();
        if (onePayer) {
            for (int i = 0; i < screen->lstCompany->count(); ++i) {
                if (screen->lstCompany->item(i)->text().startsWith(QStringLiteral("98-7654321")))
                    screen->lstCompany->setCurrentRow(i);
            }
        }
        ASSERT_TRUE(screen->cmdImport->isEnabled());
        prompter.shown.clear();
    }

    // What a roll-over writes, and its record as done.
    QStringList stored()
    {
        QStringList texts;
        for (const char* table : {"COMPANY", "PERSON", "StateID", "ControlID", "FormAlignment", "EfileAccount",
                                  "Recipient", "PriorVersionLocation"})
            texts << QString::fromLatin1(table) << DataFileQueries::RowsWithKinds(db, QString::fromLatin1(table));
        return texts;
    }

    // What the screen shows and offers.
    QStringList shows()
    {
        QStringList texts{screen->lblMessage->text(), QString::number(screen->cmdImport->isEnabled()),
                          QString::number(screen->picImport[1]->isVisible()), screen->txtCompID->text()};
        for (const QListWidget* list : {screen->lstCompanies, screen->lstCompany}) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text() + (list->item(i)->isSelected() ? QStringLiteral(" *") : QString());
        }
        return texts;
    }

    QString notImported() const
    {
        return QStringLiteral("Import Prior Year Data|The prior year data could not be imported. The current data has "
                              "not been changed.\r\n");
    }

    FakeFileChooser files;
    std::unique_ptr<frmImport> screen;
};

class RollOverWrites : public RollOverScreen, public ::testing::WithParamInterface<std::tuple<bool, Hindrance>> {
protected:
    bool onePayer() const { return std::get<0>(GetParam()); }
};

TEST_P(RollOverWrites, ARollOverTheDataFileTakesNotIsToldAndOfferedAgain)
{
    HinderedWrite hindrance(std::get<1>(GetParam()), db, key());
    if (!hindrance.ready())
        GTEST_SKIP() << "a file system of its own can only be mounted by root";
    openScreen(onePayer());
    const QStringList before = stored();
    const QStringList shownBefore = shows();

    ASSERT_TRUE(hindrance.hinder());
    screen->cmdImport->click();
    EXPECT_EQ(shown(), QStringList{notImported() + hindrance.reason()});
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(shows(), shownBefore);
    EXPECT_FALSE(screen->importDone());

    ASSERT_TRUE(hindrance.letGo());
    EXPECT_TRUE(hindrance.othersCanWrite());
    prompter.shown.clear();
    screen->cmdImport->click();
    EXPECT_TRUE(screen->importDone());
    EXPECT_EQ(shown(), onePayer() ? QStringList{QStringLiteral("Import Prior Year Data|Payer: Baker Co has been imported.")}
                                  : QStringList{});
    EXPECT_EQ(count("COMPANY"), onePayer() ? 2 : 3);
    EXPECT_EQ(scalar("SELECT Status FROM PriorVersionLocation WHERE SoftwareName = 'Tallyform for 2014'").toString(),
              QStringLiteral("Imported"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryRollOver, RollOverWrites,
    ::testing::Combine(::testing::Bool(), ::testing::Values(Hindrance::OtherProgramReads, Hindrance::FullDisk)),
    [](const ::testing::TestParamInfo<std::tuple<bool, Hindrance>>& info) {
        return std::string(std::get<0>(info.param) ? "OnePayer_" : "AllPayers_") + HindranceName(std::get<1>(info.param));
    });

// The record of the roll-over as done and the roll-over are one: where the record is
// refused, nothing rolled over stays, and the payer is offered again.
TEST_F(RollOverScreen, ARecordAsDoneTheDataFileRefusesTakesTheRollOverBack)
{
    openScreen(true);
    const QStringList before = stored();
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON PriorVersionLocation BEGIN SELECT RAISE(ABORT, 'refused'); END");
    screen->cmdImport->click();
    EXPECT_EQ(shown(), QStringList{notImported() + QStringLiteral("The database engine reports: refused (error 1811).")});
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(screen->cmdImport->isEnabled());
    EXPECT_EQ(screen->txtCompID->text(), QStringLiteral("41"));
}

} // namespace
