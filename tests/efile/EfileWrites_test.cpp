// The e-file commands that write to the data file, given while the file takes no write:
// another program reads it as the command commits, or the disk is full. Each tells what
// it did not do and why, leaves the data file and the screen as they were, holds no lock
// afterwards, and the same command does its work once the file takes it again.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "EfileScreenFixture.h"
#include "EfileScreenOpening.h"
#include "FakeProcesses.h"
#include "DataFileQueries.h"
#include "HinderedWrite.h"
#include "frmEfileAccount.h"
#include "frmTaxEfile.h"

namespace {

class EfileScreensOnFile;

// One command, as the user gives it, with what it writes.
struct EfileWrite {
    const char* name;
    // What the user is told it did not do ("title|text"); the reason follows on its line.
    const char* notDone;
    // The screen brought to where the command is given; nothing in the way yet.
    std::function<void(EfileScreensOnFile&)> prepare;
    // The command itself. It is given twice: hindered, then with the file free again.
    std::function<void(EfileScreensOnFile&)> give;
    // What the screen offers and shows of the command's work.
    std::function<QStringList(EfileScreensOnFile&)> shows;
    // After it succeeded: what it wrote, and what it told.
    std::function<void(EfileScreensOnFile&)> expectDone;
    // The messages it shows before it writes (a question answered Yes).
    QStringList asked = {};
    // The file stops taking writes while the uploader runs: the returns were collected
    // and marked, and what the upload leaves is what the command writes.
    bool duringUpload = false;
};

// A payer with two 1099-MISC returns to e-file, its e-file register row, and the e-file
// screens over them.
class EfileScreensOnFile : public EfileScreenTest {
public:
    // The commands the table runs.
    static const std::vector<EfileWrite>& commands();

protected:
    void SetUp() override
    {
        EfileScreenTest::SetUp();
        insertRow("COMPANY", {{"COMPANYID", 5}, {"NAME", "Acme"}, {"ADDRESS1", "1 Main St"}, {"CITY", "Springfield"},
                              {"STATE", "IL"}, {"ZIP", "62701"}});
        for (const auto& [person, first, ssn] : {std::tuple{3, "John", "123-45-6789"}, std::tuple{4, "Ann", "023-45-6789"}}) {
            insertRow("PERSON", {{"COMPANYID", 5}, {"PersID", person}, {"FNAME", first}, {"LNAME", "Lee"},
                                 {"SSN", ssn}, {"Name2", ""}, {"Zip", "73301"}, {"PostalCode", ""}, {"1099MISC", -1}});
            insertRow("1099MISC", {{"COMPFEDID", 5},      {"PERSID", person},   {"ID_CLIENT", "1"},
                                   {"FEDERALID", "12-3456789"}, {"P_NAME", "Acme"}, {"P_NAME2", ""}, {"R_SSN", ssn},
                                   {"R_FNAME", first},    {"R_LNAME", "Lee"},   {"ACCT_NO", "007"},
                                   {"RENTS", "100.00"},   {"CORRECTED", ""},    {"EFILE", "N"},
                                   {"FINISHED", -1},      {"VOID", ""}});
        }
        insertRow("EfileLog", {{"CompanyID", 5}, {"PayerName", "Acme"}, {"TaxForm", "1099MISC"},
                               {"FileIndicator", "OO"}, {"Agency", "IRS"}, {"Pay_Year", "2015"}, {"Filed", 0}});
    }

    // The program folder as the installation and the uploader leave it; made again where
    // the folder was moved to a disk of its own.
    void furnishProgramFolder() { ASSERT_TRUE(FurnishForUploads(programFolder(), service.base())); }

    // What the commands write: the account, the payers' marks, the returns' marks and
    // the totals.
    QStringList stored()
    {
        QStringList texts;
        for (const char* table : {"EfileAccount", "EfileLog", "1099MISC", "1096", "Temp1096"})
            texts << QString::fromLatin1(table) << DataFileQueries::RowsWithKinds(db, QString::fromLatin1(table));
        return texts;
    }

    QString filed() { return scalar("SELECT Filed FROM EfileLog WHERE CompanyID = 5").toString(); }

    // The e-file screen in single-payer mode on the payer's 1099-MISC returns.
    void openEfileScreen()
    {
        services.processes = &uploader;
        efile = std::make_unique<frmTaxEfile>(services);
        OpenEfileScreen(*efile, true, QStringLiteral("1099-MISC"));
        const int index = efile->cboPayer->findData(5);
        ASSERT_GE(index, 0);
        efile->cboPayer->setCurrentIndex(index);
        Q_EMIT efile->cboPayer->activated(index);
    }

    // The account screen, at Step 1 with an e-mail and a password.
    void openAccountScreen()
    {
        exec("DELETE FROM EfileAccount");
        account = std::make_unique<frmEfileAccount>(services);
        account->Form_Load();
        account->txtEmail->setText(QStringLiteral("ann@example.com"));
        account->txtPassword->setText(QStringLiteral("Good#pass1"));
        account->txtConfirmPassword->setText(QStringLiteral("Good#pass1"));
        account->cmdNext->setEnabled(true);
    }
    void fillAccountInformation()
    {
        account->txtFName->setText(QStringLiteral("Ann"));
        account->txtLName->setText(QStringLiteral("O'Lee"));
        account->txtAddress1->setText(QStringLiteral("1 Main St"));
        account->txtCity->setText(QStringLiteral("Troy"));
        account->cboState->setEditText(QStringLiteral("NY"));
        account->txtZip->setText(QStringLiteral("12180"));
        account->txtPhone->setText(QStringLiteral("(518) 555-1234"));
    }
    // The account screen as it stands: its step, its commands and its caption.
    QStringList accountShows()
    {
        return {QString::number(account->accountStep()), account->cmdNext->text(), account->cmdPrevious->text(),
                account->windowTitle(), account->Label33->text(), modals.join(u',')};
    }

    static QStringList selected(const QListWidget* list)
    {
        QStringList texts;
        for (const QListWidgetItem* item : list->selectedItems())
            texts << item->text().simplified();
        return texts;
    }

    // The uploader reports the upload done; `partnerLine`: with that partner page.
    void uploadSucceeds(const QByteArray& partnerLine = {})
    {
        QFile log(programFolder() + QStringLiteral("E-file/Upload_Log.txt"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
        log.write("EfileUpload\r\nWorkbook = 1099-MISC.xlsx\r\nProduct = TFXL\r\nService = s\r\nnote\r\nResult = 1\r\n"
                  + partnerLine);
    }
    // The first recipient still to e-file, chosen and e-filed.
    void efileTheFirstRecipient()
    {
        ASSERT_GT(efile->lstPayees->count(), 0);
        efile->lstPayees->item(0)->setSelected(true);
        uploader.exitCodes.enqueue(0);
        QTest::mouseClick(efile->cmdEfile, Qt::LeftButton);
    }

    FakeProcesses uploader;
    std::unique_ptr<frmTaxEfile> efile;
    std::unique_ptr<frmEfileAccount> account;
};

class EfileWrites : public EfileScreensOnFile, public ::testing::WithParamInterface<std::tuple<int, Hindrance>> {};

const std::vector<EfileWrite>& EfileScreensOnFile::commands()
{
    static const std::vector<EfileWrite> kCommands = {
        {"PayerMarksAfterAnUpload", "E-file My Forms|The forms were uploaded, but the payer(s) were not marked as e-filed.",
         [](EfileScreensOnFile& t) { t.openEfileScreen(); },
         [](EfileScreensOnFile& t) { t.efileTheFirstRecipient(); },
         {},
         [](EfileScreensOnFile& t) {
             EXPECT_EQ(t.shown(), QStringList{});
             EXPECT_EQ(t.filed(), QStringLiteral("-1"));
         },
         {},
         true},
        {"ResetOfTheEfiledReturns", "E-file My Forms|The e-filed returns could not be reset; nothing was changed.",
         [](EfileScreensOnFile& t) {
             t.exec("UPDATE [1099MISC] SET EFILE = 'Y'");
             t.exec("UPDATE EfileLog SET Filed = -1");
             t.openEfileScreen();
             for (int i = 0; i < t.efile->lstEfiled->count(); ++i)
                 t.efile->lstEfiled->item(i)->setSelected(true);
         },
         [](EfileScreensOnFile& t) {
             t.prompter.answers.enqueue(MsgResult::Yes);
             QTest::mouseClick(t.efile->cmdReset, Qt::LeftButton);
         },
         [](EfileScreensOnFile& t) {
             return QStringList{EfileScreensOnFile::selected(t.efile->lstEfiled).join(u','),
                                QString::number(t.efile->lstPayees->count()), QString::number(t.efile->cmdReset->isEnabled()),
                                QString::number(t.efile->cmdEfile->isEnabled())};
         },
         [](EfileScreensOnFile& t) {
             EXPECT_EQ(t.count("1099MISC", "EFILE = 'N'"), 2);
             EXPECT_EQ(t.filed(), QStringLiteral("0"));
             EXPECT_EQ(t.efile->lstPayees->count(), 2);
             EXPECT_EQ(t.efile->lstEfiled->count(), 0);
         },
         {"E-file My Forms|Are you sure you want to reset the SELECTED payee(s)?\r\n\r\nNote: Do not reset payees already "
          "e-filed or duplicate filings may occur."}},
        {"AccountRetrievedAtStepOne", "Create E-file Account|Your e-file account was found, but it was not stored.",
         [](EfileScreensOnFile& t) { t.openAccountScreen(); },
         [](EfileScreensOnFile& t) {
             t.service.answers.enqueue(EfileScreenTest::accountAnswer({}, EfileScreenTest::guid(), true, false));
             t.account->cmdNext_Click();
         },
         [](EfileScreensOnFile& t) { return t.accountShows(); },
         [](EfileScreensOnFile& t) {
             EXPECT_EQ(t.modals, QStringList{QStringLiteral("frmEfileLogIn")});
             EXPECT_EQ(t.scalar("SELECT UserID FROM EfileAccount").toString(), QString::fromLatin1(EfileScreenTest::guid()));
             EXPECT_EQ(t.scalar("SELECT Efile_EMAIL FROM EfileAccount").toString(), QStringLiteral("ann@example.com"));
         }},
        {"AccountInformationAtStepTwo", "Create E-file Account|Your account information was not stored.",
         [](EfileScreensOnFile& t) {
             t.openAccountScreen();
             t.service.answers.enqueue(EfileScreenTest::accountAnswer({}, {}, false, false));
             t.account->cmdNext_Click();
             ASSERT_EQ(t.account->accountStep(), 0);
             t.fillAccountInformation();
         },
         [](EfileScreensOnFile& t) { t.account->cmdNext_Click(); },
         [](EfileScreensOnFile& t) { return t.accountShows(); },
         [](EfileScreensOnFile& t) {
             EXPECT_EQ(t.account->accountStep(), 1);
             EXPECT_EQ(t.scalar("SELECT Efile_LASTNAME FROM EfileAccount").toString(), QStringLiteral("O\"Lee"));
         }},
        {"AccountCreatedAtStepThree", "Create E-file Account|Your account was created, but its user ID was not stored.",
         [](EfileScreensOnFile& t) {
             t.openAccountScreen();
             t.service.answers.enqueue(EfileScreenTest::accountAnswer({}, {}, false, false));
             t.account->cmdNext_Click();
             t.fillAccountInformation();
             t.account->cmdNext_Click();
             ASSERT_EQ(t.account->accountStep(), 1);
         },
         [](EfileScreensOnFile& t) {
             t.service.answers.enqueue(
                 EfileScreenTest::accountAnswer("\"Account created\"", EfileScreenTest::guid(), false, true));
             t.account->cmdNext_Click();
         },
         [](EfileScreensOnFile& t) { return t.accountShows(); },
         [](EfileScreensOnFile& t) {
             EXPECT_EQ(t.shown(), QStringList{QStringLiteral("Create E-file Account|Your account is successfully created.")});
             EXPECT_EQ(t.account->Label33->text(), QStringLiteral("Account Successfully Created!"));
             EXPECT_EQ(t.account->windowTitle(), QStringLiteral("Account Created"));
             EXPECT_EQ(t.scalar("SELECT UserID || '|' || AccountCreated FROM EfileAccount").toString(),
                       QString::fromLatin1(EfileScreenTest::guid()) + QStringLiteral("|-1"));
         }},
    };
    return kCommands;
}

TEST_P(EfileWrites, AWriteTheDataFileTakesNotIsToldAndDoneOnceItDoes)
{
    const EfileWrite& command = commands()[std::get<0>(GetParam())];
    HinderedWrite hindrance(std::get<1>(GetParam()), db, key());
    if (!hindrance.ready())
        GTEST_SKIP() << "a file system of its own can only be mounted by root";
    furnishProgramFolder();
    command.prepare(*this);
    prompter.shown.clear();

    QStringList before;
    QStringList shownBefore;
    const auto hinder = [&] {
        before = stored();
        ASSERT_TRUE(hindrance.hinder());
    };
    bool hinderWhileUploading = command.duringUpload;
    if (command.duringUpload) {
        uploader.onRun = [&](const FakeProcesses::Launch&) {
            uploadSucceeds();
            if (std::exchange(hinderWhileUploading, false))
                hinder();
        };
    } else {
        if (command.shows)
            shownBefore = command.shows(*this);
        hinder();
    }
    command.give(*this);
    EXPECT_EQ(shown(), command.asked + QStringList{QString::fromLatin1(command.notDone) + QStringLiteral("\r\n")
                                                   + hindrance.reason()});
    EXPECT_EQ(stored(), before);
    if (command.shows) {
        EXPECT_EQ(command.shows(*this), shownBefore);
    }

    ASSERT_TRUE(hindrance.letGo());
    EXPECT_TRUE(hindrance.othersCanWrite());
    prompter.shown.clear();
    command.give(*this);
    prompter.shown.removeIf([&](const Message& message) {
        return command.asked.contains(message.title + QLatin1Char('|') + message.text);
    });
    command.expectDone(*this);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, EfileWrites,
    ::testing::Combine(::testing::Range(0, int(EfileWrites::commands().size())),
                       ::testing::Values(Hindrance::OtherProgramReads, Hindrance::FullDisk)),
    [](const ::testing::TestParamInfo<std::tuple<int, Hindrance>>& info) {
        return std::string(EfileWrites::commands()[std::get<0>(info.param)].name) + "_" + HindranceName(std::get<1>(info.param));
    });

// The partner page's address an upload gave, refused by the data file: told, and the
// main window's items that would open it stay as they were; the payer is marked.
TEST_F(EfileScreensOnFile, APartnerAddressTheDataFileRefusesIsToldAndItsItemsStayOff)
{
    furnishProgramFolder();
    insertRow("EfileAccount", {{"UserID", "U-42"}, {"PartnerWebAddress", ""}, {"AccountCreated", "-1"}});
    QStringList enabled;
    services.setMenuItem = [&enabled](const QString& item, bool on) {
        if (on)
            enabled << item;
    };
    openEfileScreen();
    exec("CREATE TRIGGER refuse BEFORE UPDATE OF PartnerWebAddress ON EfileAccount "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    uploader.onRun = [this](const FakeProcesses::Launch&) {
        uploadSucceeds("PartnerWebAddress = https://partner.example.com/Secure/x.aspx?id=1\r\n");
    };
    prompter.shown.clear();
    efileTheFirstRecipient();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("E-file My Forms|The partner page's address was not stored.\r\n"
                                                  "The database engine reports: refused (error 1811).")});
    EXPECT_EQ(enabled, QStringList{});
    EXPECT_EQ(scalar("SELECT PartnerWebAddress FROM EfileAccount").toString(), QString());
    EXPECT_EQ(filed(), QStringLiteral("-1"));
}

// The payer's Filed mark refused after an upload that went through: the upload cannot be
// taken back, so the mark is offered again (Retry) for as long as the user asks, and
// Cancel, first in line for Enter, leaves it unwritten.
TEST_F(EfileScreensOnFile, APayersMarkRefusedAfterTheUploadIsOfferedAgainUntilTheUserLeavesIt)
{
    furnishProgramFolder();
    openEfileScreen();
    exec("CREATE TRIGGER refuse BEFORE UPDATE OF Filed ON EfileLog BEGIN SELECT RAISE(ABORT, 'refused'); END");
    uploader.onRun = [this](const FakeProcesses::Launch&) { uploadSucceeds(); };
    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::Retry);
    prompter.answers.enqueue(MsgResult::Cancel);
    efileTheFirstRecipient();
    const QString offer = QStringLiteral("E-file My Forms|The forms were uploaded, but the payer(s) were not marked as "
                                         "e-filed.\r\nThe database engine reports: refused (error 1811).");
    EXPECT_EQ(shown(), (QStringList{offer, offer}));
    for (const Message& message : prompter.shown) {
        EXPECT_EQ(message.buttons, MsgButtons::RetryCancel);
        EXPECT_EQ(message.buttonResults().value(message.defaultButton), MsgResult::Cancel);
    }
    EXPECT_EQ(filed(), QStringLiteral("0"));
    EXPECT_EQ(count("1099MISC", "EFILE = 'Y'"), 1);
}

// The same refusal, by another program's read, where the user waits until that program
// has let go and chooses Retry: the offer leaves no lock of the program's own while it
// stands, and Retry writes the mark, offered no more.
TEST_F(EfileScreensOnFile, APayersMarkRefusedAfterTheUploadIsWrittenByRetryOnceTheOtherProgramLetsGo)
{
    HinderedWrite hindrance(Hindrance::OtherProgramReads, db, key());
    ASSERT_TRUE(hindrance.ready());
    furnishProgramFolder();
    openEfileScreen();
    uploader.onRun = [&](const FakeProcesses::Launch&) {
        uploadSucceeds();
        ASSERT_TRUE(hindrance.hinder());
    };
    struct WaitsAndRetries : Prompter {
        std::function<MsgResult()> answer;
        MsgResult show(const Message&) override { return answer(); }
        QString inputBox(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    } user;
    bool freeWhileOffered = false;
    user.answer = [&] {
        EXPECT_TRUE(hindrance.letGo());
        freeWhileOffered = hindrance.othersCanWrite();
        return MsgResult::Retry;
    };
    prompter.alsoShownBy = &user;
    prompter.shown.clear();
    efileTheFirstRecipient();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("E-file My Forms|The forms were uploaded, but the payer(s) were not "
                                                  "marked as e-filed.\r\n")
                                   + hindrance.reason()});
    EXPECT_TRUE(freeWhileOffered);
    EXPECT_EQ(filed(), QStringLiteral("-1"));
}

} // namespace
