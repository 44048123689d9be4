#include "frmTaxEfile.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "EfileScreenFixture.h"
#include "FakeProcesses.h"
#include "SystemProcesses.h"
#include "Workbook.h"
#include "frmEfiledList.h"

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
        screen->Form_Load();
        screen->show();
        QTest::mouseClick(single ? screen->optSingle : screen->optMultiple, Qt::LeftButton);
        const int form = screen->cboTaxForms->findText(QStringLiteral("1099-MISC"));
        screen->cboTaxForms->setCurrentIndex(form);
        Q_EMIT screen->cboTaxForms->activated(form);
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
    // Stored double quotes go out as apostrophes, "&&" as "&"; leading zeros stay.
    EXPECT_TRUE(data.contains("|O'B&&7|")) << data.toStdString();
    EXPECT_TRUE(data.contains("|007|"));
    EXPECT_TRUE(data.contains("023-45-6789"));
    EXPECT_FALSE(data.contains('"'));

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
