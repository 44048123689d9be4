#include "frmTaxEfile.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScreen>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "EfileRequests.h"
#include "EfileScreenData.h"
#include "EfileScreenFixture.h"
#include "EfileScreenOpening.h"
#include "FakeProcesses.h"
#include "SystemProcesses.h"
#include "TwipsGeometry.h"
#include "WorkbookRead.h"
#include "frmEfileMsg.h"
#include "frmEfiledList.h"
#include "frmEfileNotice.h"
#include "FramedPlacement.h"
#include "ListRows.h"

namespace {

const QByteArray kPartner = "https:\\/\\/partner.example.com\\/Secure\\/FormsInProgress.aspx?id=9&fn=1";
const QString kSecret = QStringLiteral("tn=SECRETTOKEN42");

QByteArray uploadAnswer(bool taken)
{
    return "{\"UploadDataResult\":{\"Details\":[],\"Successful\":" + QByteArray(taken ? "true" : "false")
        + ",\"PartnerWebAddress\":\"" + kPartner + "\"}}";
}

// The e-file screen over a data file with two payers of 1099-MISC returns, the e-file
// register, a stored account and our uploader in the program folder.
class TaxEfileTest : public EfileScreenTest {
protected:
    void SetUp() override
    {
        EfileScreenTest::SetUp();
        services.processes = &systemProcesses;
        const QString uploader = programFolder() + QStringLiteral("EfileUpload");
        ASSERT_TRUE(QFile::copy(QStringLiteral(EFILE_UPLOADER_PATH), uploader));
        QFile(uploader).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(programFolder()).mkpath(QStringLiteral("E-file"));
        gEfileToken = kSecret;

        insertRow("COMPANY", {{"COMPANYID", 5}, {"NAME", "Acme"}, {"ADDRESS1", "1 Main St"}, {"CITY", "Springfield"},
                              {"STATE", "IL"}, {"ZIP", "62701"}});
        insertRow("COMPANY", {{"COMPANYID", 6}, {"NAME", "Bolt"}, {"ADDRESS1", "9 Elm"}, {"CITY", "Dover"},
                              {"STATE", "DE"}, {"ZIP", "19901"}});
        for (const auto& [payer, person, first, last, ssn] :
             {std::tuple{5, 3, "John", "O\"Brien", "123-45-6789"}, std::tuple{5, 4, "Ann", "Lee", "023-45-6789"},
              std::tuple{6, 7, "Bea", "Ray", "111-22-3333"}}) {
            insertRow("PERSON", {{"COMPANYID", payer}, {"PersID", person}, {"FNAME", first}, {"LNAME", last},
                                 {"SSN", ssn}, {"Name2", ""}, {"Zip", "73301"}, {"PostalCode", ""},
                                 {"1099MISC", -1}});
            addMisc(payer, person, "1", {{"R_FNAME", first}, {"R_LNAME", last}, {"R_SSN", ssn},
                                         {"ACCT_NO", person == 3 ? "O\"B&&&7" : "007"}});
        }
        for (const auto& [payer, name] : {std::pair{5, "Acme"}, std::pair{6, "Bolt"}})
            insertRow("EfileLog", {{"CompanyID", payer}, {"PayerName", name}, {"TaxForm", "1099MISC"},
                                   {"FileIndicator", "OO"}, {"Agency", "IRS"}, {"Pay_Year", "2015"}, {"Filed", 0}});
        insertRow("EfileAccount", {{"UserID", "U-42"}, {"PartnerWebAddress", ""}, {"AccountCreated", "-1"}});
    }

    void addMisc(qint64 payer, qint64 person, const QString& idClient, const QVariantMap& extra = {})
    {
        QVariantMap row{{"COMPFEDID", payer}, {"PERSID", person},  {"ID_CLIENT", idClient}, {"FEDERALID", "12-3456789"},
                        {"P_NAME", payer == 5 ? "Acme" : "Bolt"}, {"P_NAME2", ""}, {"R_SSN", "123-45-6789"},
                        {"R_FNAME", "John"}, {"R_LNAME", "Doe"}, {"R_NAME2", ""}, {"ACCT_NO", "007"},
                        {"RENTS", "100.00"}, {"CORRECTED", ""}, {"EFILE", "N"}, {"FINISHED", -1}, {"VOID", ""}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            row.insert(it.key(), it.value());
        insertRow("1099MISC", row);
    }

    // Loads the screen and picks the mode and 1099-MISC (and in single-payer mode the payer).
    void open(bool single, qint64 payer = 5)
    {
        screen = std::make_unique<frmTaxEfile>(services);
        OpenEfileScreen(*screen, single, QStringLiteral("1099-MISC"));
        if (single) {
            const int index = screen->cboPayer->findData(payer);
            ASSERT_GE(index, 0);
            screen->cboPayer->setCurrentIndex(index);
            Q_EMIT screen->cboPayer->activated(index);
        }
        prompter.shown.clear();
    }

    static QStringList texts(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text().simplified());
        return texts;
    }

    static void selectAll(QListWidget* list)
    {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(true);
    }

    QStringList marks() { return rowTexts("SELECT COMPFEDID, PERSID, EFILE FROM [1099MISC] ORDER BY 1, 2"); }
    QStringList filed() { return rowTexts("SELECT CompanyID, Filed FROM EfileLog ORDER BY 1"); }
    QStringList rowTexts(const QString& sql)
    {
        QStringList texts;
        for (const QVariantList& row : rows(sql)) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells.append(cell.toString());
            texts.append(cells.join(QLatin1Char('/')));
        }
        return texts;
    }

    QString failureText() const
    {
        return QStringLiteral("E-file My Forms|An error occurs while uploading your data. \r\nPlease check your "
                              "internet connection or call Customer service: 800-555-0100 for assistance.");
    }

    SystemProcesses systemProcesses;
    std::unique_ptr<frmTaxEfile> screen;
};

} // namespace

TEST_F(TaxEfileTest, SinglePayerEfileUploadsTheWorkbookOpensThePartnerPageAndMarksThePayerFiled)
{
    service.answers.enqueue(uploadAnswer(true));
    open(true);
    EXPECT_EQ(screen->txtUserID->text(), "U-42");
    ASSERT_EQ(texts(screen->lstPayees).size(), 2);
    // The lines show the recipients; the returns' keys travel beside them, never in them.
    for (const QString& line : texts(screen->lstPayees))
        EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("\\d+,\\d+\\s*$")))) << line.toStdString();
    EXPECT_TRUE(texts(screen->lstEfiled).isEmpty());
    selectAll(screen->lstPayees);
    EXPECT_EQ(screen->lblAvailRecipients->text(), "2 recipient(s) selected.");
    ASSERT_TRUE(screen->cmdEfile->isEnabled());
    QTest::mouseClick(screen->cmdEfile, Qt::LeftButton);

    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join('\n').toStdString();
    EXPECT_TRUE(screen->uploadSucceeded());
    // One UploadData request from our uploader, the workbook in base64: rows from 12.
    ASSERT_EQ(service.requests.size(), 1);
    EXPECT_EQ(service.requests[0].path, "/WebService/TaxFormImportService.svc/json/UploadData");
    const QJsonObject request = QJsonDocument::fromJson(service.requests[0].body).object();
    EXPECT_EQ(request.value("userId").toString(), "U-42");
    QTemporaryDir scratch;
    const QString copy = scratch.filePath("upload.xlsx");
    {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromBase64(request.value("data").toString().toLatin1()));
    }
    const SheetRead sheet = ReadWorkbookSheet(copy, "1099-MISC");
    ASSERT_TRUE(sheet.ok()) << sheet.detail.toStdString();
    EXPECT_EQ(sheet.rows.size(), 13);
    EXPECT_EQ(sheet.cell(1, 1), "1099-MISC");
    EXPECT_FALSE(sheet.rows[10].contains("PersID"));
    EXPECT_FALSE(sheet.rows[10].contains("COMPFEDID"));
    const QString data = sheet.rows[11].join('|') + '|' + sheet.rows[12].join('|');
    // The account number, stored as typed but for its apostrophes, keeps its double
    // quote; "&&" goes out as "&"; leading zeros stay.
    EXPECT_TRUE(data.contains("|O\"B&&7|")) << data.toStdString();
    EXPECT_TRUE(data.contains("|007|"));
    EXPECT_TRUE(data.contains("023-45-6789"));

    // The payer is Filed, both returns moved over, the partner page opened with the token,
    // the address stored up to "&fn=" with PrintForms.
    EXPECT_EQ(filed(), (QStringList{"5/-1", "6/0"}));
    EXPECT_EQ(marks(), (QStringList{"5/3/Y", "5/4/Y", "6/7/N"}));
    EXPECT_TRUE(texts(screen->lstPayees).isEmpty());
    EXPECT_EQ(texts(screen->lstEfiled).size(), 2);
    EXPECT_EQ(shell.opened, (QStringList{"https://partner.example.com/Secure/FormsInProgress.aspx?id=9&fn=1&" + kSecret}));
    EXPECT_EQ(scalar("SELECT PartnerWebAddress FROM EfileAccount").toString(),
              "https://partner.example.com/Secure/PrintForms.aspx?id=9");
    // The request log has the upload's block, without the token.
    const QByteArray log = logBytes();
    EXPECT_TRUE(log.contains("[UPLOAD DATA]"));
    const QByteArray command = QByteArray("Upload String = \"") + programFolder().toUtf8() + "EfileUpload\"";
    EXPECT_TRUE(log.contains(command));
    EXPECT_FALSE(log.contains("SECRETTOKEN42"));
}

TEST_F(TaxEfileTest, MultiplePayersSelectAllCountsReturnsEfilesEveryPayerAndMarksEachFiled)
{
    service.answers.enqueue(uploadAnswer(true));
    open(false);
    EXPECT_EQ(texts(screen->lstPayers), (QStringList{"Acme", "Bolt"}));
    EXPECT_EQ(screen->lblAvailPayers->text(), "2 Payers");
    QTest::mouseClick(screen->cmdAvailSelectAll, Qt::LeftButton);
    EXPECT_EQ(screen->txtTotalPayees->text(), "3");
    EXPECT_EQ(screen->cmdAvailSelectAll->text(), "Deselect All");
    EXPECT_EQ(screen->lblCount->text(), "2 payer(s) selected.");
    ASSERT_TRUE(screen->cmdEfile->isEnabled());
    QTest::mouseClick(screen->cmdEfile, Qt::LeftButton);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join('\n').toStdString();
    EXPECT_EQ(filed(), (QStringList{"5/-1", "6/-1"}));
    EXPECT_EQ(marks(), (QStringList{"5/3/Y", "5/4/Y", "6/7/Y"}));
    EXPECT_TRUE(texts(screen->lstPayers).isEmpty());
    EXPECT_EQ(texts(screen->lstPayersEfiled), (QStringList{"Acme", "Bolt"}));
    EXPECT_EQ(screen->cmdAvailSelectAll->text(), "Select All");
}

TEST_F(TaxEfileTest, SelectAllOfPayersWithNothingLeftToEfileSelectsNothing)
{
    exec("UPDATE [1099MISC] SET EFILE = 'Y'");
    open(false);
    QTest::mouseClick(screen->cmdAvailSelectAll, Qt::LeftButton);
    EXPECT_EQ(screen->txtTotalPayees->text(), "0");
    EXPECT_TRUE(screen->lstPayers->selectedItems().isEmpty());
    EXPECT_FALSE(screen->cmdEfile->isEnabled());
    EXPECT_EQ(screen->cmdAvailSelectAll->text(), "Select All");
}

TEST_F(TaxEfileTest, NoSelectionStopsBeforeAnyChange)
{
    struct Case {
        bool single;
        bool payer;
        const char* text;
    };
    for (const Case& c : {Case{true, false, "Please select a payer you want to e-file."},
                          Case{true, true, "Please select recipient(s)/payee(s) you want to e-file."},
                          Case{false, false, "Please select payer(s) you want to e-file."}}) {
        open(c.single);
        if (c.single && !c.payer)
            screen->cboPayer->setCurrentIndex(-1);
        screen->cmdEfile_Click();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("E-file My Forms|") + c.text});
        EXPECT_EQ(marks(), (QStringList{"5/3/N", "5/4/N", "6/7/N"}));
        EXPECT_TRUE(service.requests.isEmpty());
    }
}

// Every way an upload can fail shows the failure, marks no payer Filed and leaves the
// e-file marks as the collection wrote them (a statement that fails writes none).
TEST_F(TaxEfileTest, AFailedUploadMarksNoPayerFiled)
{
    struct Case {
        const char* name;
        int exitCode;           // of a scripted uploader; -1: timed out
        QByteArray log;         // what the scripted uploader writes
        bool real = false;      // our uploader against the service
        bool removeUploader = false;
    };
    const QByteArray head = "EfileUpload\r\nWorkbook = 1099-MISC.xlsx\r\nProduct = TFXL\r\nService = s\r\nnote\r\n";
    const QByteArray partner = "PartnerWebAddress = https://partner.example.com/Secure/x.aspx?id=1\r\n";
    const Case cases[] = {
        {"no uploader", 0, {}, true, true},
        {"service refuses", 1, {}, true},
        {"timed out", -1, head + "Result = 1\r\n" + partner},
        {"exit 1", 1, head + "Result = 1\r\n" + partner},
        {"result 0", 0, head + "Result = 0\r\n" + partner},
        {"five lines", 0, head},
    };
    FakeProcesses fake;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE [1099MISC] SET EFILE = 'N'");
        service.answers.clear();
        service.answers.enqueue(uploadAnswer(false));
        services.processes = c.real ? static_cast<Processes*>(&systemProcesses) : &fake;
        fake.exitCodes.enqueue(c.exitCode);
        const QString uploadLog = programFolder() + "E-file/Upload_Log.txt";
        fake.onRun = [&c, uploadLog](const FakeProcesses::Launch&) {
            QFile log(uploadLog);
            if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
                log.write(c.log);
        };
        if (c.removeUploader)
            QFile::remove(programFolder() + "EfileUpload");
        open(true);
        selectAll(screen->lstPayees);
        screen->cmdEfile_Click();
        EXPECT_EQ(shown(), QStringList{failureText()});
        EXPECT_FALSE(screen->uploadSucceeded());
        EXPECT_EQ(filed(), (QStringList{"5/0", "6/0"}));
        EXPECT_EQ(marks(), (QStringList{"5/3/Y", "5/4/Y", "6/7/N"}));
        EXPECT_FALSE(logBytes().contains("SECRETTOKEN42"));
    }
}

// The payer's totals are rebuilt after an e-file and after a reset; what the rebuild
// writes shows in the main window's progress panel, which it leaves empty.
TEST_F(TaxEfileTest, TheTotalsRebuildShowsItsStepsInTheMainWindowsProgressPanel)
{
    QStringList progress;
    services.showUpdateStatus = [&progress](const QString& text) { progress.append(text); };
    service.answers.enqueue(uploadAnswer(true));
    open(true);
    selectAll(screen->lstPayees);
    QTest::mouseClick(screen->cmdEfile, Qt::LeftButton);
    ASSERT_TRUE(screen->uploadSucceeded());
    EXPECT_TRUE(progress.contains(QStringLiteral("Create 1096 info"))) << progress.join(u'|').toStdString();
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), QString());

    progress.clear();
    screen->lstEfiled->item(0)->setSelected(true);
    prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(screen->cmdReset, Qt::LeftButton);
    EXPECT_TRUE(progress.contains(QStringLiteral("Update 1096 info"))) << progress.join(u'|').toStdString();
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), QString());
    services.showUpdateStatus = nullptr;
}

TEST_F(TaxEfileTest, ResetOfOneRecipientAsksAndMovesItBack)
{
    exec("UPDATE [1099MISC] SET EFILE = 'Y' WHERE COMPFEDID = 5");
    exec("UPDATE EfileLog SET Filed = -1 WHERE CompanyID = 5");
    open(true);
    ASSERT_EQ(screen->lstEfiled->count(), 2);
    screen->lstEfiled->item(0)->setSelected(true);
    EXPECT_EQ(screen->lblCount->text(), "1 E-filed recipient(s) selected.");
    ASSERT_TRUE(screen->cmdReset->isEnabled());
    EXPECT_FALSE(screen->cmdEfile->isEnabled());
    const qint64 chosen = screen->lstEfiled->item(0)->data(Qt::UserRole).toLongLong();

    prompter.answers.enqueue(MsgResult::No);
    QTest::mouseClick(screen->cmdReset, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"E-file My Forms|Are you sure you want to reset the SELECTED payee(s)?\r\n\r\n"
                                   "Note: Do not reset payees already e-filed or duplicate filings may occur."});
    EXPECT_EQ(marks(), (QStringList{"5/3/Y", "5/4/Y", "6/7/N"}));

    prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(screen->cmdReset, Qt::LeftButton);
    EXPECT_EQ(scalar("SELECT EFILE FROM [1099MISC] WHERE PERSID = ?", {chosen}).toString(), "N");
    EXPECT_EQ(count("1099MISC", "EFILE = 'Y'"), 1);
    EXPECT_EQ(filed(), (QStringList{"5/0", "6/0"}));
    EXPECT_EQ(screen->lstPayees->count(), 1);
    EXPECT_EQ(screen->lstEfiled->count(), 1);
}

TEST_F(TaxEfileTest, AnEfiledPayerShowsItsRecipientsAndResetTakesBackAllItsReturns)
{
    exec("UPDATE [1099MISC] SET EFILE = 'Y' WHERE COMPFEDID = 5");
    exec("UPDATE EfileLog SET Filed = -1 WHERE CompanyID = 5");
    open(false);
    EXPECT_EQ(texts(screen->lstPayers), QStringList{"Bolt"});
    ASSERT_EQ(texts(screen->lstPayersEfiled), QStringList{"Acme"});
    screen->lstPayersEfiled->setCurrentRow(0);
    screen->lstPayersEfiled->item(0)->setSelected(true);
    auto* list = screen->findChild<frmEfiledList*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->txtPayerName->text(), "Acme");
    ASSERT_EQ(list->gridEfiledRecipients->rowCount(), 2);
    // By TIN: Ann Lee (023-...) before John O'Brien (123-...).
    EXPECT_EQ(list->gridEfiledRecipients->item(0, 1)->text(), "Lee");
    EXPECT_EQ(list->gridEfiledRecipients->item(1, 1)->text(), "O'Brien");
    EXPECT_EQ(rowTexts("SELECT DISTINCT NAME, CONTROLID FROM TempInfo"), QStringList{"Acme/1099MISC"});

    prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(screen->cmdReset, Qt::LeftButton);
    EXPECT_EQ(marks(), (QStringList{"5/3/N", "5/4/N", "6/7/N"}));
    EXPECT_EQ(filed(), (QStringList{"5/0", "6/0"}));
    EXPECT_EQ(texts(screen->lstPayers), (QStringList{"Acme", "Bolt"}));
    EXPECT_FALSE(screen->cmdReset->isEnabled());
}

// With one e-filed payer left selected, its recipients' window opens for the payer
// clicked last, even when that click took it back.
TEST_F(TaxEfileTest, TheEfiledRecipientsOpenForThePayerClickedLast)
{
    exec("UPDATE [1099MISC] SET EFILE = 'Y'");
    exec("UPDATE EfileLog SET Filed = -1");
    open(false);
    ASSERT_EQ(texts(screen->lstPayersEfiled), (QStringList{"Acme", "Bolt"}));
    const auto click = [this](int row, bool selected) {
        screen->lstPayersEfiled->setCurrentRow(row, QItemSelectionModel::NoUpdate);
        screen->lstPayersEfiled->item(row)->setSelected(selected);
    };
    const auto listed = [this]() -> QString {
        QString names;
        for (const frmEfiledList* list : screen->findChildren<frmEfiledList*>()) {
            if (list->isVisible())
                names += list->txtPayerName->text();
        }
        return names;
    };
    click(0, true);
    EXPECT_EQ(listed(), "Acme");
    click(1, true);
    EXPECT_EQ(listed(), "");
    click(1, false);
    EXPECT_EQ(screen->txtCount->text(), "1");
    EXPECT_EQ(listed(), "Bolt");
}

// The e-filed recipients' list shows what their collection leaves in the scratch table:
// where the data file refuses the collection, the list shows nothing an earlier one left
// (it does not open, or, on its own payer list, empties) and the user is told why; once
// the file takes it, the same click lists the payer's recipients.
TEST_F(TaxEfileTest, AnEfiledRecipientsCollectionRefusedShowsNoEarlierListAndSaysWhy)
{
    exec("UPDATE [1099MISC] SET EFILE = 'Y'");
    exec("UPDATE EfileLog SET Filed = -1");
    // What an earlier collection left of Acme.
    exec("INSERT INTO TempInfo (COMPANYID, NAME, FNAME, LNAME, CONTROLID) VALUES (5, 'Acme', 'Old', 'Row', '1099MISC')");
    const char* refuse = "CREATE TRIGGER refuse BEFORE INSERT ON TempInfo BEGIN SELECT RAISE(ABORT, 'refused'); END";
    exec(refuse);
    open(false);
    ASSERT_EQ(texts(screen->lstPayersEfiled), (QStringList{"Acme", "Bolt"}));
    const auto clickAcme = [this](bool selected) {
        screen->lstPayersEfiled->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        screen->lstPayersEfiled->item(0)->setSelected(selected);
    };
    const auto shownList = [this]() -> frmEfiledList* {
        for (frmEfiledList* list : screen->findChildren<frmEfiledList*>()) {
            if (list->isVisible())
                return list;
        }
        return nullptr;
    };
    const QStringList notListed{"E-file My Forms|The e-filed recipients could not be listed.\r\n"
                                "The database engine reports: refused (error 1811)."};
    prompter.shown.clear();
    clickAcme(true);
    EXPECT_EQ(shown(), notListed);
    EXPECT_EQ(shownList(), nullptr);
    EXPECT_EQ(screen->txtCount->text(), "1");
    EXPECT_TRUE(screen->cmdReset->isEnabled());

    exec("DROP TRIGGER refuse");
    prompter.shown.clear();
    clickAcme(false);
    clickAcme(true);
    EXPECT_EQ(shown(), QStringList{});
    frmEfiledList* list = shownList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->gridEfiledRecipients->rowCount(), 2);
    EXPECT_EQ(list->gridEfiledRecipients->item(0, 1)->text(), "Lee");

    // Bolt chosen in the list's own payer list while the file refuses: the list stays
    // Acme's, as the scratch table its View / Print reads still is, and so does the choice.
    exec(refuse);
    const int bolt = list->cboPayer->findText("Bolt");
    ASSERT_GE(bolt, 0);
    list->cboPayer->setCurrentIndex(bolt);
    Q_EMIT list->cboPayer->activated(bolt);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("E-filed Recipient List|") + notListed.first().section(u'|', 1)});
    EXPECT_EQ(list->cboPayer->currentText(), "Acme");
    EXPECT_EQ(list->txtPayerName->text(), "Acme");
    EXPECT_EQ(list->gridEfiledRecipients->rowCount(), 2);
    EXPECT_EQ(rowTexts("SELECT DISTINCT NAME, CONTROLID FROM TempInfo"), QStringList{"Acme/1099MISC"});

    // Once the file takes it, the same choice lists Bolt's.
    exec("DROP TRIGGER refuse");
    prompter.shown.clear();
    list->cboPayer->setCurrentIndex(bolt);
    Q_EMIT list->cboPayer->activated(bolt);
    EXPECT_EQ(shown(), QStringList{});
    EXPECT_EQ(list->txtPayerName->text(), "Bolt");
    EXPECT_EQ(rowTexts("SELECT DISTINCT NAME, CONTROLID FROM TempInfo"), QStringList{"Bolt/1099MISC"});
}

// The list opens 4000 twips down and its inner width less 800 twips across the e-file
// screen, and never stands out of the screen's work area.
TEST_F(TaxEfileTest, TheEfiledListOpensOverTheRightOfTheEfileScreenInsideTheWorkArea)
{
    exec("UPDATE [1099MISC] SET EFILE = 'Y' WHERE COMPFEDID = 5");
    exec("UPDATE EfileLog SET Filed = -1 WHERE CompanyID = 5");
    open(false);
    const QRect area = screen->screen()->availableGeometry();
    const auto openList = [this]() {
        screen->lstPayersEfiled->clearSelection();
        screen->lstPayersEfiled->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        screen->lstPayersEfiled->item(0)->setSelected(true);
        frmEfiledList* shown = nullptr;
        for (frmEfiledList* list : screen->findChildren<frmEfiledList*>()) {
            if (list->isVisible())
                shown = list;
        }
        return shown;
    };

    screen->setGeometry(area.left() + 10, area.top() + 20, 300, 200);
    const frmEfiledList* list = openList();
    ASSERT_NE(list, nullptr);
    const QPoint expected = screen->mapToGlobal(
        QPoint(TwipsToPixelsX(*list, PixelsToTwipsX(*screen, screen->width()) - 800), TwipsToPixelsY(*list, 4000)));
    EXPECT_EQ(list->pos(), expected);

    // So wide that the list would start near the screen's right edge.
    screen->setGeometry(area.left(), area.top(), area.width() - 20, area.height() - 40);
    list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(area.contains(list->frameGeometry())) << list->frameGeometry().x() << "," << list->frameGeometry().y();
}

TEST_F(TaxEfileTest, OnlyOneRecipientListHoldsASelection)
{
    exec("UPDATE [1099MISC] SET EFILE = 'Y' WHERE PERSID = 3");
    open(true);
    ASSERT_EQ(screen->lstPayees->count(), 1);
    ASSERT_EQ(screen->lstEfiled->count(), 1);
    EXPECT_EQ(screen->lblAvailRecipients->text(), "1 Recipients");
    screen->lstEfiled->item(0)->setSelected(true);
    EXPECT_TRUE(screen->cmdReset->isEnabled());
    EXPECT_FALSE(screen->cmdEfile->isEnabled());
    EXPECT_EQ(screen->cmdSelectAll->text(), "Deselect All");

    screen->lstPayees->item(0)->setSelected(true);
    EXPECT_FALSE(screen->lstEfiled->item(0)->isSelected());
    EXPECT_FALSE(screen->cmdReset->isEnabled());
    EXPECT_TRUE(screen->cmdEfile->isEnabled());
    EXPECT_EQ(screen->cmdSelectAll->text(), "Select All");
    EXPECT_EQ(screen->lblEfiledRecipients->text(), "1 Recipients");
    // The available list's count is its caption's alone: the selection text stays empty.
    EXPECT_EQ(screen->lblAvailRecipients->text(), "1 recipient(s) selected.");
    EXPECT_EQ(screen->lblCount->text(), "");

    QTest::mouseClick(screen->cmdSelectAll, Qt::LeftButton);
    EXPECT_FALSE(screen->lstPayees->item(0)->isSelected());
    EXPECT_TRUE(screen->lstEfiled->item(0)->isSelected());
    EXPECT_EQ(screen->lblCount->text(), "1 E-filed recipient(s) selected.");
    QTest::mouseClick(screen->cmdSelectAll, Qt::LeftButton);
    EXPECT_FALSE(screen->lstEfiled->item(0)->isSelected());
    EXPECT_FALSE(screen->cmdReset->isEnabled());
    EXPECT_EQ(screen->lblCount->text(), "");
}

// Select All of the available recipients takes the e-filed list's selection back as a
// user would: its caption, Reset and its own Select All follow.
TEST_F(TaxEfileTest, SelectAllOfTheAvailableRecipientsTakesBackTheEfiledSelection)
{
    exec("UPDATE [1099MISC] SET EFILE = 'Y' WHERE PERSID = 3");
    open(true);
    ASSERT_EQ(screen->lstPayees->count(), 1);
    ASSERT_EQ(screen->lstEfiled->count(), 1);
    screen->lstEfiled->item(0)->setSelected(true);
    ASSERT_EQ(screen->lblEfiledRecipients->text(), "1 E-filed recipient(s) selected.");
    ASSERT_TRUE(screen->cmdReset->isEnabled());

    QTest::mouseClick(screen->cmdAvailSelectAll, Qt::LeftButton);
    EXPECT_TRUE(screen->lstPayees->item(0)->isSelected());
    EXPECT_FALSE(screen->lstEfiled->item(0)->isSelected());
    EXPECT_EQ(screen->lblEfiledRecipients->text(), "1 Recipients");
    EXPECT_FALSE(screen->cmdReset->isEnabled());
    EXPECT_EQ(screen->cmdSelectAll->text(), "Select All");
    EXPECT_EQ(screen->lblAvailRecipients->text(), "1 recipient(s) selected.");
    EXPECT_EQ(screen->lblCount->text(), "1 recipient(s) selected.");
    EXPECT_TRUE(screen->cmdEfile->isEnabled());
}

TEST_F(TaxEfileTest, AHintShowsOnTheSecondMoveAndTheTimerClearsIt)
{
    open(true);
    ASSERT_GT(screen->lstPayees->count(), 0);
    screen->hintMove(screen->lstPayees, QPoint(5, 5));
    EXPECT_EQ(screen->lstPayees->toolTip(), "");
    screen->hintMove(screen->lstPayees, QPoint(5, 5));
    EXPECT_EQ(screen->lstPayees->toolTip(), " Select payee(s) exporting for E-file. ");
    EXPECT_TRUE(screen->Timer1->isActive());
    screen->hintMove(screen->cmdReset, QPoint(-1, 5));   // outside: nothing shown, timer stopped
    EXPECT_EQ(screen->cmdReset->toolTip(), "");
    EXPECT_FALSE(screen->Timer1->isActive());
    screen->Timer1_Timer();
    EXPECT_EQ(screen->lstPayees->toolTip(), "");
    screen->hintMove(screen->cmdReset, QPoint(5, 5));
    EXPECT_EQ(screen->cmdReset->toolTip(), "");   // armed only
}

TEST_F(TaxEfileTest, AResetThatFailsSaysSoAndChangesNothing)
{
    exec("UPDATE [1099MISC] SET EFILE = 'Y' WHERE COMPFEDID = 5");
    exec("UPDATE EfileLog SET Filed = -1 WHERE CompanyID = 5");
    open(true);
    selectAll(screen->lstEfiled);
    exec("DROP TABLE Temp1096");
    prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(screen->cmdReset, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1], "E-file My Forms|The e-filed returns could not be reset; nothing was changed.\r\n"
                          "The database engine reports: no such table: Temp1096 (error 1).");
    EXPECT_EQ(marks(), (QStringList{"5/3/Y", "5/4/Y", "6/7/N"}));
    EXPECT_EQ(filed(), (QStringList{"5/-1", "6/0"}));
    // The returns chosen stay chosen, and Reset stays offered for them.
    EXPECT_EQ(screen->lstEfiled->selectedItems().size(), 2);
    EXPECT_TRUE(screen->cmdReset->isEnabled());
}

// An upload whose log names no partner page logs the partner page last opened before it,
// which may carry a token the run has since replaced; a password reset link opened from
// the e-mail message is no partner page. Neither secret reaches the request log.
TEST_F(TaxEfileTest, AnUploadWithoutAPartnerPageLogsTheLastLinkWithoutItsSecrets)
{
    FakeProcesses fake;
    fake.onRun = [this](const FakeProcesses::Launch&) {
        QFile log(programFolder() + "E-file/Upload_Log.txt");
        if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
            log.write("EfileUpload\r\nWorkbook = 1099-MISC.xlsx\r\nProduct = TFXL\r\nService = s\r\nnote\r\n"
                      "Result = 1\r\nPartnerWebAddress = \r\n");
    };
    const auto uploadWithoutPage = [&] {
        exec("UPDATE [1099MISC] SET EFILE = 'N'");
        services.processes = &fake;
        open(true);
        selectAll(screen->lstPayees);
        screen->cmdEfile_Click();
        EXPECT_TRUE(screen->uploadSucceeded());
    };
    const auto partnerLine = [this] {
        const QByteArray log = logBytes();
        const qsizetype at = log.lastIndexOf("Partner address = ");
        return at < 0 ? QString() : QString::fromUtf8(log.mid(at, log.indexOf("\r\n", at) - at));
    };

    frmEfileMsg message(services);
    message.Form_Load();
    message.PrepareAsEmailRegistered(QStringLiteral("https://partner.example.com/General/ResetPassword.aspx?k=RESETSECRET77"));
    message.lblForgotPass_Click();
    ASSERT_EQ(shell.opened.size(), 1);
    uploadWithoutPage();
    EXPECT_FALSE(logBytes().contains("RESETSECRET77"));
    EXPECT_FALSE(logBytes().contains("ResetPassword"));
    EXPECT_EQ(partnerLine(), "Partner address = ");

    // A page opened with the token, then a log-in that hands out a new one.
    services.processes = &systemProcesses;
    service.answers.enqueue(uploadAnswer(true));
    exec("UPDATE [1099MISC] SET EFILE = 'N'");
    open(true);
    selectAll(screen->lstPayees);
    screen->cmdEfile_Click();
    ASSERT_EQ(shell.opened.size(), 2);
    gEfileToken = QStringLiteral("tn=NEWTOKEN99");
    uploadWithoutPage();
    EXPECT_FALSE(logBytes().contains("SECRETTOKEN42"));
    EXPECT_EQ(partnerLine(),
              "Partner address = https://partner.example.com/Secure/FormsInProgress.aspx?id=9&fn=1&tn=********");
}

// The direct upload, which no step presses: the UploadData request from the screen
// itself, its answer told and the partner address stored.
TEST_F(TaxEfileTest, TheHiddenDirectUploadSendsUploadDataAndStoresThePartnerAddress)
{
    open(true);
    ASSERT_TRUE(screen->cmdUpload->isHidden());
    service.answers.enqueue(uploadAnswer(true));
    screen->cmdUpload->click();
    ASSERT_FALSE(service.requests.isEmpty());
    // WebService.ini names the service: the direct upload takes its URL as it stands.
    EXPECT_EQ(service.requests.last().path, "/");
    const QJsonObject sent = QJsonDocument::fromJson(service.requests.last().body).object();
    EXPECT_EQ(sent.value("userId").toString(), "U-42");
    EXPECT_EQ(sent.value("data").toString(), "");
    EXPECT_EQ(screen->txtUpload->text(), "{\t\"userId\": \"U-42\",\t\"data\": \"\"}");
    EXPECT_EQ(shown(), QStringList{"Upload E-file|Your file has been uploaded."});
    EXPECT_EQ(screen->txtPartnerWebAddress->text(), "https://partner.example.com/Secure/PrintForms.aspx");
    EXPECT_EQ(rowTexts("SELECT PartnerWebAddress FROM EfileAccount"),
              QStringList{"https://partner.example.com/Secure/PrintForms.aspx"});
    EXPECT_TRUE(shell.opened.isEmpty());   // an https page is stored, not opened

    prompter.shown.clear();
    service.answers.enqueue(uploadAnswer(false));
    screen->cmdUpload->click();
    EXPECT_EQ(shown(), QStringList{"Upload E-file|There are errors in your upload file."});
    EXPECT_TRUE(screen->lblAnalysis->text().isEmpty());
}

TEST_F(TaxEfileTest, TheFormChoiceStartsWithThe1099MiscAndItsOptionsCarryTheirOwnCaptions)
{
    open(true);
    QStringList choice;
    for (int i = 0; i < screen->cboTaxForms->count(); ++i)
        choice.append(screen->cboTaxForms->itemText(i));
    EXPECT_EQ(choice, (QStringList{"", "1099-MISC", "W-2", "1099-DIV", "1099-INT", "1099-B", "1099-C", "1099-R",
                                   "1099-S", "1098", "1098-T"}));
    QStringList captions;
    for (const char* key : {"1099MISC", "W2", "1099DIV", "1099INT", "1099B", "1099C", "1099R", "1099S", "1098", "1098T"})
        captions.append(screen->formOption(QString::fromLatin1(key))->text());
    EXPECT_EQ(captions, (QStringList{"1099-MISC", "W2", "1099-DIV", "1099-INT", "1099-B", "1099 C", "1099-R", "1099-S",
                                     "1098", "1098 T"}));
    EXPECT_EQ(screen->formOption("1099MISC")->objectName(), "opt99MISC");
    EXPECT_TRUE(screen->formOption("1099MISC")->isChecked());
}

// An installation that names no e-file service is told so, not sent to check its
// connection; the support number is the about box's when the e-file settings give none.
TEST_F(TaxEfileTest, WithoutAServiceTheFailureSaysSoAndNamesTheSupportNumber)
{
    writeServiceIni(QString());
    settings.SaveSetting("Efile", "BaseAddress", QString());
    settings.SaveSetting("Efile", "SupportPhone", QString());
    settings.SaveSetting("Support", "SupportPhone", "1-800-555-0142");
    open(true);
    selectAll(screen->lstPayees);
    screen->cmdEfile_Click();
    EXPECT_EQ(shown(), QStringList{"E-file My Forms|An error occurs while uploading your data. \r\nNo e-file service is "
                                   "set up for this installation. Please call Customer service: 1-800-555-0142 for "
                                   "assistance."});
    EXPECT_EQ(filed(), (QStringList{"5/0", "6/0"}));
    EXPECT_EQ(services.context().settings.supportPhone, "1-800-555-0142");

    // With neither number the message asks for a call without naming an empty one.
    settings.SaveSetting("Support", "SupportPhone", QString());
    prompter.shown.clear();
    screen->cmdUpload->click();
    EXPECT_EQ(shown(), QStringList{"E-file My Forms|No e-file service is set up for this installation.\n\nPlease call "
                                   "Customer service for assistance."});
}

// The notes stand 10 twips right of the e-file screen's frame, at the top of the work area
// (the screen here has no main window), inside the work area; wherever the screen goes
// or whatever size it takes while they are open, as the window manager moves it when it
// frames it, they follow. Closed, they stay closed.
TEST_F(TaxEfileTest, TheNotesKeepBesideTheScreenAsItMovesAndChangesSize)
{
    screen = std::make_unique<frmTaxEfile>(services);
    screen->Form_Load();
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    // The notes go when closed.
    const QPointer<frmEfileNotice> notes = screen->findChild<frmEfileNotice*>();
    ASSERT_NE(notes, nullptr);
    ASSERT_TRUE(notes->isVisible());
    const QRect area = screen->screen()->availableGeometry();
    const int gap = TwipsToPixelsX(*screen, 10);
    const auto expectBeside = [&](const char* after) {
        const QRect frame = FrameGeometryNow(*screen);
        const QRect notesFrame = FrameGeometryNow(*notes);
        const int left = std::min(frame.right() + 1 + gap, area.right() + 1 - notesFrame.width());
        EXPECT_EQ(notesFrame.topLeft(), QPoint(left, area.top()))
            << after << ": the screen at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height();
        EXPECT_TRUE(area.contains(notesFrame)) << after;
    };
    QCoreApplication::processEvents();
    expectBeside("shown");
    // Narrow notes beside the narrowest screen leave room on the test's small screen.
    notes->setFixedWidth(120);
    const int narrow = screen->minimumSizeHint().width();
    ASSERT_GT(area.width() - FrameGeometryNow(*notes).width() - 80, narrow) << "no room beside the screen";
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"made narrow and moved to the left edge",
         [&] { screen->setGeometry(QRect(area.left() + 10, area.top() + 50, narrow, screen->height())); }},
        {"moved right", [&] { screen->move(screen->pos() + QPoint(20, 30)); }},
        {"made wider", [&] { screen->resize(screen->width() + 12, screen->height()); }},
        {"moved where the notes would run past the right edge",
         [&] { screen->move(area.right() - screen->width() - 10, screen->y()); }},
    };
    for (const auto& [after, change] : changes) {
        change();
        QCoreApplication::processEvents();
        expectBeside(after);
    }

    notes->close();
    screen->move(area.topLeft() + QPoint(10, 10));
    QCoreApplication::processEvents();
    EXPECT_TRUE(!notes || !notes->isVisible());
}

namespace {

// The e-file screen's lists as a user works them: after every click (plain, with Ctrl or
// Shift), arrow, Space and Select All or Deselect All, the count a list's caption shows
// is the number of its lines shown selected, and E-File and Reset take exactly those.
TEST_F(TaxEfileTest, TheCountShownIsWhatEfileAndResetTakeAfterEveryStep)
{
    for (qint64 person = 10; person <= 13; ++person) {
        insertRow("PERSON", {{"COMPANYID", 5}, {"PersID", person}, {"FNAME", "Kim"}, {"LNAME", QString("Ng%1").arg(person)},
                             {"SSN", QString("123-45-67%1").arg(person)}, {"Name2", ""}, {"Zip", "73301"},
                             {"PostalCode", ""}, {"1099MISC", -1}});
        addMisc(5, person, "1", {{"R_LNAME", QString("Ng%1").arg(person)}, {"EFILE", person >= 12 ? "Y" : "N"}});
    }
    exec("UPDATE [1099MISC] SET EFILE = 'Y' WHERE PERSID = 3");
    enum Kind { Click, CtrlClick, ShiftClick, Down, Space, PressAvail, PressEfiled, Sort, Payer };
    struct Step {
        Kind kind;
        bool efiled = false;   // the step works in the e-filed list (else the available one)
        int row = 0;
    };
    const std::vector<std::pair<const char*, std::vector<Step>>> sequences = {
        {"clicks", {{Click, false, 0}, {Click, false, 2}, {CtrlClick, false, 1}, {ShiftClick, false, 0}, {Click, true, 1},
                    {Click, false, 1}}},
        {"arrows and Space", {{Click, false, 0}, {Down}, {Space}, {Down}, {Space}, {Space}, {Click, true, 0}, {Down, true},
                              {Space, true}}},
        {"Select All and Deselect All",
         {{Click, false, 1}, {PressAvail}, {Click, false, 0}, {PressEfiled}, {Click, true, 0}, {PressEfiled},
          {PressAvail}, {PressAvail}}},
        // A sort, and a payer chosen (the other one, then this one again), fill the lists
        // anew with nothing selected.
        {"refills", {{Click, false, 0}, {Click, false, 2}, {Sort}, {Click, true, 1}, {Sort}, {Click, false, 1},
                     {Payer, false, 6}, {Payer, false, 5}, {Click, true, 0}, {Payer, false, 5}, {PressAvail}, {Sort},
                     {PressEfiled}, {Payer, false, 5}}},
    };
    const auto recipientsOf = [](const QListWidget* list) {
        QList<QPair<qint64, QString>> keys;
        for (int row : SelectedRows(*list))
            keys.append({list->item(row)->data(Qt::UserRole).toLongLong(), list->item(row)->data(Qt::UserRole + 1).toString()});
        return keys;
    };
    // The number a caption shows before " ... selected."; none for a caption of counts.
    const auto shownCount = [](const QLabel* caption) {
        static const QRegularExpression selected(QStringLiteral("^(\\d+) .*selected\\.$"));
        const QRegularExpressionMatch match = selected.match(caption->text());
        return match.hasMatch() ? match.captured(1).toLongLong() : 0;
    };
    for (const auto& [name, steps] : sequences) {
        SCOPED_TRACE(name);
        open(true);
        ASSERT_EQ(screen->lstPayees->count(), 3);
        ASSERT_EQ(screen->lstEfiled->count(), 3);
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            SCOPED_TRACE(i + 1);
            QListWidget* list = step.efiled ? screen->lstEfiled : screen->lstPayees;
            switch (step.kind) {
            case Click:
            case CtrlClick:
            case ShiftClick: {
                QListWidgetItem* item = list->item(step.row);
                QTest::mouseClick(list->viewport(), Qt::LeftButton,
                                  step.kind == CtrlClick    ? Qt::ControlModifier
                                  : step.kind == ShiftClick ? Qt::ShiftModifier
                                                            : Qt::NoModifier,
                                  list->visualItemRect(item).center());
                break;
            }
            case Down:
                QTest::keyClick(list, Qt::Key_Down);
                break;
            case Space: {
                const int current = list->currentRow();
                const bool was = list->item(current)->isSelected();
                const qint64 before = SelectedRowCount(*list);
                QTest::keyClick(list, Qt::Key_Space);
                EXPECT_EQ(list->currentRow(), current);
                EXPECT_NE(list->item(current)->isSelected(), was);
                EXPECT_EQ(SelectedRowCount(*list), before + (was ? -1 : 1));
                break;
            }
            case PressAvail:
                QTest::mouseClick(screen->cmdAvailSelectAll, Qt::LeftButton);
                break;
            case PressEfiled:
                QTest::mouseClick(screen->cmdSelectAll, Qt::LeftButton);
                break;
            case Sort: {
                const int index = screen->cboSort->findText(i % 2 ? QStringLiteral("Last Name") : QStringLiteral("TIN"));
                screen->cboSort->setCurrentIndex(index);
                Q_EMIT screen->cboSort->activated(index);
                break;
            }
            case Payer: {
                const int index = screen->cboPayer->findData(step.row);
                screen->cboPayer->setCurrentIndex(index);
                Q_EMIT screen->cboPayer->activated(index);
                break;
            }
            }
            // The available list's count and what E-File takes; the e-filed list's and
            // what Reset takes.
            const auto toEfile = screen->returnsToEfile();
            const auto toReset = screen->returnsToReset();
            EXPECT_EQ(shownCount(screen->lblAvailRecipients), toEfile.size());
            EXPECT_EQ(shownCount(screen->lblEfiledRecipients), toReset.size());
            if (!toEfile.isEmpty()) {
                EXPECT_EQ(toEfile, recipientsOf(screen->lstPayees));
            }
            if (!toReset.isEmpty()) {
                EXPECT_EQ(toReset, recipientsOf(screen->lstEfiled));
            }
            // Lines shown selected are taken by the command of their list.
            EXPECT_EQ(toEfile.size() + toReset.size(),
                      SelectedRowCount(*screen->lstPayees) + SelectedRowCount(*screen->lstEfiled));
            // Reset, where it can be pressed, asks about a selection only where there is one.
            if (toReset.isEmpty() && screen->cmdReset->isEnabled()) {
                prompter.shown.clear();
                QTest::mouseClick(screen->cmdReset, Qt::LeftButton);
                EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown.constFirst().text.toStdString();
            }
        }
        screen.reset();
    }
}

} // namespace

namespace {

// A payer chosen in the payer combo: the main window learns its place in the combo, and
// txtID holds the payer's key as the payers' table holds it; a payer that table does not
// hold leaves txtID empty, and choosing the form type again empties it.
TEST_F(TaxEfileTest, ThePayerChoiceTellsTheMainWindowItsPlaceAndReadsItsKeyBack)
{
    insertRow("PERSON", {{"COMPANYID", 8}, {"PersID", 20}, {"FNAME", "Cy"}, {"LNAME", "Dee"}, {"SSN", "222-33-4444"},
                         {"Name2", ""}, {"Zip", "73301"}, {"PostalCode", ""}, {"1099MISC", -1}});
    addMisc(8, 20, "1", {{"P_NAME", "Gone"}});
    QList<int> places;
    services.payerChosen = [&](int place) { places.append(place); };
    open(true, 6);
    const auto choose = [&](qint64 payer) {
        const int index = screen->cboPayer->findData(payer);
        screen->cboPayer->setCurrentIndex(index);
        Q_EMIT screen->cboPayer->activated(index);
        return index;
    };
    // By name: Acme (5), Bolt (6), Gone (8).
    EXPECT_EQ(places, QList<int>({1}));
    EXPECT_EQ(screen->txtID->text(), QStringLiteral("6"));
    EXPECT_EQ(choose(5), 0);
    EXPECT_EQ(places, QList<int>({1, 0}));
    EXPECT_EQ(screen->txtID->text(), QStringLiteral("5"));
    EXPECT_EQ(choose(8), 2);
    EXPECT_EQ(places, QList<int>({1, 0, 2}));
    EXPECT_EQ(screen->txtCompID->text(), QStringLiteral("8"));
    EXPECT_TRUE(screen->txtID->text().isEmpty());

    choose(6);
    ASSERT_EQ(screen->txtID->text(), QStringLiteral("6"));
    const int other = screen->cboTaxForms->findText(QStringLiteral("1099-INT"));
    screen->cboTaxForms->setCurrentIndex(other);
    Q_EMIT screen->cboTaxForms->activated(other);
    EXPECT_TRUE(screen->txtID->text().isEmpty());
}

// A text typed into the sort box and ended with Enter is no entry of it: the box keeps its
// four sorts, and the lists stay as they were sorted.
TEST_F(TaxEfileTest, TextTypedIntoTheSortBoxAddsNoSort)
{
    open(true, 6);
    const QStringList sorts{"TIN", "First Name", "Last Name", "Company Name"};
    const auto entries = [&] {
        QStringList texts;
        for (int i = 0; i < screen->cboSort->count(); ++i)
            texts << screen->cboSort->itemText(i);
        return texts;
    };
    ASSERT_EQ(entries(), sorts);
    screen->cboSort->setFocus();
    screen->cboSort->lineEdit()->selectAll();
    QTest::keyClicks(screen->cboSort->lineEdit(), QStringLiteral("zzz"));
    QTest::keyClick(screen->cboSort->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(entries(), sorts);
}

} // namespace

// A Reset fills both lists of the mode anew, and the caption of each list counts its
// lines again: the list the user worked in and the one that took the returns back alike,
// recipients in single-payer mode, payers in multiple-payer mode.
TEST_F(TaxEfileTest, AResetCountsTheLinesOfBothListsAgain)
{
    for (qint64 person = 10; person <= 11; ++person) {
        insertRow("PERSON", {{"COMPANYID", 5}, {"PersID", person}, {"FNAME", "Kim"}, {"LNAME", QString("Ng%1").arg(person)},
                             {"SSN", QString("123-45-67%1").arg(person)}, {"Name2", ""}, {"Zip", "73301"},
                             {"PostalCode", ""}, {"1099MISC", -1}});
        addMisc(5, person, "1", {{"R_LNAME", QString("Ng%1").arg(person)}});
    }
    const auto efilePayer5 = [this] {
        exec("UPDATE [1099MISC] SET EFILE = 'Y' WHERE COMPFEDID = 5");
        exec("UPDATE EfileLog SET Filed = -1 WHERE CompanyID = 5");
    };
    const auto click = [](QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
    };
    efilePayer5();
    open(true);
    ASSERT_EQ(screen->lstPayees->count(), 0);
    ASSERT_EQ(screen->lstEfiled->count(), 4);
    EXPECT_EQ(screen->lblAvailRecipients->text(), "0 Recipients");
    EXPECT_EQ(screen->lblEfiledRecipients->text(), "4 Recipients");
    click(screen->lstEfiled, 0);
    click(screen->lstEfiled, 1, Qt::ControlModifier);
    ASSERT_EQ(screen->lblEfiledRecipients->text(), "2 E-filed recipient(s) selected.");
    prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(screen->cmdReset, Qt::LeftButton);
    ASSERT_EQ(screen->lstPayees->count(), 2);
    ASSERT_EQ(screen->lstEfiled->count(), 2);
    EXPECT_EQ(screen->lblAvailRecipients->text(), "2 Recipients");
    EXPECT_EQ(screen->lblEfiledRecipients->text(), "2 Recipients");

    efilePayer5();
    open(false);
    ASSERT_EQ(texts(screen->lstPayersEfiled), QStringList{"Acme"});
    click(screen->lstPayersEfiled, 0);
    prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(screen->cmdReset, Qt::LeftButton);
    ASSERT_EQ(texts(screen->lstPayers), (QStringList{"Acme", "Bolt"}));
    ASSERT_EQ(screen->lstPayersEfiled->count(), 0);
    EXPECT_EQ(screen->lblAvailPayers->text(), "2 Payers");
    EXPECT_EQ(screen->lblEfiledPayers->text(), "0 Payers");
}

// A form type chosen over a payer's lists, another or the same again, fills them anew,
// and each list's caption then counts the lines it holds.
TEST_F(TaxEfileTest, AFormTypeChosenCountsTheLinesOfBothListsAgain)
{
    for (const char* name : {"1099-INT", "1099-MISC"}) {
        SCOPED_TRACE(name);
        open(true);
        ASSERT_EQ(screen->lstPayees->count(), 2);
        ASSERT_EQ(screen->lblAvailRecipients->text(), "2 Recipients");
        const int form = screen->cboTaxForms->findText(QString::fromLatin1(name));
        ASSERT_GE(form, 0);
        screen->cboTaxForms->setCurrentIndex(form);
        Q_EMIT screen->cboTaxForms->activated(form);
        EXPECT_EQ(screen->lblAvailRecipients->text(), QString::number(screen->lstPayees->count()) + " Recipients");
        EXPECT_EQ(screen->lblEfiledRecipients->text(), QString::number(screen->lstEfiled->count()) + " Recipients");
    }
}

// A filing mode clicked empties the lists of both modes; the captions of the mode shown
// then count no line, whatever the lists held before.
TEST_F(TaxEfileTest, AModeChosenCountsItsEmptiedListsAgain)
{
    open(true);
    ASSERT_EQ(screen->lblAvailRecipients->text(), "2 Recipients");
    QTest::mouseClick(screen->optMultiple, Qt::LeftButton);
    const int form = screen->cboTaxForms->findText(QStringLiteral("1099-MISC"));
    screen->cboTaxForms->setCurrentIndex(form);
    Q_EMIT screen->cboTaxForms->activated(form);
    ASSERT_EQ(screen->lblAvailPayers->text(), "2 Payers");
    QTest::mouseClick(screen->optSingle, Qt::LeftButton);
    EXPECT_EQ(screen->lstPayees->count(), 0);
    EXPECT_EQ(screen->lblAvailRecipients->text(), "0 Recipients");
    EXPECT_EQ(screen->lblEfiledRecipients->text(), "0 Recipients");
    QTest::mouseClick(screen->optMultiple, Qt::LeftButton);
    EXPECT_EQ(screen->lstPayers->count(), 0);
    EXPECT_EQ(screen->lblAvailPayers->text(), "0 Payers");
    EXPECT_EQ(screen->lblEfiledPayers->text(), "0 Payers");
}
