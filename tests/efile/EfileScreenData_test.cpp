#include "EfileScreenData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "EfileForms.h"
#include "EfileRequestLog.h"
#include "EfileUploadStep.h"
#include "EfileWorkbookExport.h"
#include "EfileWorkbookTemplate.h"
#include "OpenDataFile.h"
#include "ProgramOwnFiles.h"
#include "SchemaRegistry.h"
#include "SchemaTable.h"
#include "SystemProcesses.h"
#include "WorkbookRead.h"

namespace {

class EfileScreenDataTest : public OpenDataFile {
protected:
    void writeFile(const QString& path, qint64 size)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(size, 'x'));
    }

    const EfileForm& misc = *EfileFormByKey(QStringLiteral("1099MISC"));
    const EfileForm& w2 = *EfileFormByKey(QStringLiteral("W2"));
};

} // namespace

TEST_F(EfileScreenDataTest, TheRequestLogIsEmptiedWhenLargeOrWhenMoreThan200AreSelected)
{
    struct Case {
        qint64 size;
        const char* selection;
        bool emptied;
    };
    for (const Case& c : {Case{2048001, "", true}, Case{2048000, "", false}, Case{10, "201 recipient(s) selected.", true},
                          Case{10, "200 recipient(s) selected.", false}, Case{10, "1500 payer(s) selected.", false},
                          Case{10, " 999", true}, Case{10, "abc", false}}) {
        writeFile(EfileLogPath(programFolder()), c.size);
        EXPECT_EQ(TrimEfileRequestLog(programFolder(), QString::fromLatin1(c.selection)), c.emptied)
            << c.size << " " << c.selection;
        EXPECT_EQ(QFileInfo(EfileLogPath(programFolder())).size(), c.emptied ? 0 : c.size);
    }
    QFile::remove(EfileLogPath(programFolder()));
    EXPECT_FALSE(TrimEfileRequestLog(programFolder(), "500"));
    EXPECT_FALSE(QFile::exists(EfileLogPath(programFolder())));
}

TEST_F(EfileScreenDataTest, TheUploadLogIsPendingUntilItHolds200Bytes)
{
    EXPECT_TRUE(UploadLogPending(programFolder()));
    writeFile(UploadLogPath(programFolder()), 199);
    EXPECT_TRUE(UploadLogPending(programFolder()));
    writeFile(UploadLogPath(programFolder()), 200);
    EXPECT_FALSE(UploadLogPending(programFolder()));
    ClearUploadLog(programFolder());
    EXPECT_EQ(QFileInfo(UploadLogPath(programFolder())).size(), 0);
    writeFile(EfileWorkbookPath(programFolder(), "1099-MISC"), 5);
    DeleteEfileWorkbook(programFolder(), "1099-MISC");
    EXPECT_FALSE(QFile::exists(EfileWorkbookPath(programFolder(), "1099-MISC")));
}

TEST_F(EfileScreenDataTest, CellTextsTurnQuotesBackAndHalveDoubledAmpersands)
{
    const std::pair<const char*, const char*> cases[] = {
        {"O\"Brien", "O'Brien"}, {"A&&B", "A&B"}, {"A&&&B", "A&&B"}, {"A&&&&B", "A&&B"}, {"A&B", "A&B"},
        {"", ""},                {"007", "007"},  {"  ", "  "},      {"12-3456789", "12-3456789"},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(EfileCellText(QString::fromUtf8(stored)), QString::fromUtf8(shown)) << stored;
}

TEST_F(EfileScreenDataTest, TheWorkbookHoldsTheTextColumnsInTableOrderFromRow12)
{
    ASSERT_TRUE(WriteEfileTemplates(programFolder() + "Export_Template"));
    exec("DELETE FROM IRS_1099MISC");
    EXPECT_EQ(ExportEfileWorkbook(db, misc, programFolder()).result, EfileExportResult::NoRows);
    EXPECT_FALSE(QFile::exists(EfileWorkbookPath(programFolder(), "1099-MISC")));
    EXPECT_EQ(ExportNoRowsText(misc), "No 1099-MISC Record Found.");

    exec("INSERT INTO IRS_1099MISC (PersID, COMPFEDID, pname, raccountno, rname1) VALUES (3, 5, 'Acme', '007', NULL)");
    exec("INSERT INTO IRS_1099MISC (PersID, COMPFEDID, pname, raccountno, rname1) VALUES (4, 5, 'A&&&B', ' ', 'x')");
    QStringList statuses;
    QStringList progress;
    ASSERT_EQ(ExportEfileWorkbook(
                  db, misc, programFolder(), [&statuses](const QString& s) { statuses.append(s); },
                  [&progress](const QString& s) { progress.append(s); })
                  .result,
              EfileExportResult::Written);
    EXPECT_EQ(statuses, (QStringList{"Creating Excel file for 1099-MISC...", "Opening the database...",
                                     "Selecting 1099-MISC Information...", "Adding field names",
                                     "1099-MISC data saved.", ""}));
    EXPECT_EQ(progress, (QStringList{"Saving 1099-MISC Information...", "1099-MISC saved.", " "}));
    EXPECT_EQ(ExportStartText(*EfileFormByKey("1098")), "Creating Excel file for 1098 ...");

    QStringList expected;
    for (const QString& name : SchemaRegistry::instance().table("IRS_1099MISC")->Def.FieldNames()) {
        if (name != QLatin1String("PersID") && name != QLatin1String("COMPFEDID"))
            expected.append(name);
    }
    const SheetRead sheet = ReadWorkbookSheet(EfileWorkbookPath(programFolder(), "1099-MISC"), "1099-MISC");
    ASSERT_TRUE(sheet.ok());
    EXPECT_EQ(sheet.rows.size(), 13);
    EXPECT_EQ(sheet.rows[10], expected);
    const auto column = [&expected](const char* name) { return static_cast<int>(expected.indexOf(name)) + 1; };
    EXPECT_EQ(sheet.cell(12, column("pname")), "Acme");
    EXPECT_EQ(sheet.cell(12, column("raccountno")), "007");
    EXPECT_EQ(sheet.cell(12, column("rname1")), "");
    EXPECT_EQ(sheet.cell(13, column("pname")), "A&&B");
    EXPECT_EQ(sheet.cell(13, column("raccountno")), " ");
    EXPECT_EQ(sheet.cell(13, column("rname1")), "x");
}

TEST_F(EfileScreenDataTest, PayerListsCountsAndTheEfiledRecipients)
{
    insertRow("COMPANY", {{"COMPANYID", 5}, {"NAME", "Acme"}});
    const auto misc99 = [this](qint64 payer, const char* name, const QVariantMap& extra) {
        QVariantMap row{{"COMPFEDID", payer}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"P_NAME", name},
                        {"CORRECTED", ""}, {"EFILE", "N"}, {"FINISHED", -1}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            row.insert(it.key(), it.value());
        insertRow("1099MISC", row);
    };
    misc99(5, "Acme", {});
    exec("UPDATE [1099MISC] SET P_NAME2 = NULL");
    misc99(6, "Corrected", {{"CORRECTED", "X"}});
    misc99(7, "Unfinished", {{"FINISHED", 0}});
    const auto payers = LoadFormPayers(db, misc);
    ASSERT_TRUE(payers);
    ASSERT_EQ(payers->size(), 1);
    EXPECT_EQ(payers->at(0).CompanyId, 5);
    EXPECT_EQ(count("1099MISC", "P_NAME2 IS NULL"), 0);
    // Not yet e-filed, finished or not.
    EXPECT_EQ(CountNotEfiledReturns(db, misc, 7), 1);
    EXPECT_EQ(CountNotEfiledReturns(db, misc, 8), 0);
    insertRow("W2", {{"COMPFEDID", 5}, {"PERSID", 1}, {"YEAR", "X"}, {"EFILE", "N"}});
    insertRow("W2", {{"COMPFEDID", 5}, {"PERSID", 2}, {"YEAR", ""}, {"EFILE", "N"}});
    EXPECT_EQ(CountNotEfiledReturns(db, w2, 5), 1);

    // The e-filed recipients: only those with the form type's switch, the payer's name.
    exec("INSERT INTO TempInfo (COMPANYID, NAME, CONTROLID) VALUES (9, 'left over', 'W2')");
    insertRow("PERSON", {{"COMPANYID", 5}, {"PersID", 1}, {"FNAME", "Zed"}, {"SSN", "222"}, {"1099MISC", -1}});
    insertRow("PERSON", {{"COMPANYID", 5}, {"PersID", 2}, {"FNAME", "Amy"}, {"SSN", "111"}, {"1099MISC", -1}});
    insertRow("PERSON", {{"COMPANYID", 5}, {"PersID", 3}, {"FNAME", "Off"}, {"SSN", "000"}, {"1099MISC", 0}});
    ASSERT_TRUE(CollectEfiledInfo(db, 5, "1099MISC"));
    EXPECT_EQ(count("TempInfo"), 2);
    EXPECT_EQ(count("TempInfo", "NAME = 'Acme'"), 2);
    const QList<EfiledRecipient> list = EfiledRecipients(db, 5, "1099MISC");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].FirstName, "Amy");
    EXPECT_FALSE(CollectEfiledInfo(db, 5, "1099MISC] = 0 OR [W2"));
    ASSERT_TRUE(CollectEfiledInfo(db, 4, "1099MISC"));
    EXPECT_EQ(count("TempInfo"), 0);
}

TEST_F(EfileScreenDataTest, ThePartnerAddressIsStoredAsReadOrNotAtAll)
{
    insertRow("EfileAccount", {{"UserID", "U-1"}, {"PartnerWebAddress", "old"}, {"AccountCreated", "-1"}});
    ASSERT_TRUE(SavePartnerWebAddress(db, "https://p.example/a'b"));
    EXPECT_EQ(scalar("SELECT PartnerWebAddress FROM EfileAccount").toString(), "https://p.example/a'b");
    EXPECT_FALSE(SavePartnerWebAddress(db, "https://p.example/" + QString(150, 'x')));
    EXPECT_EQ(scalar("SELECT PartnerWebAddress FROM EfileAccount").toString(), "https://p.example/a'b");
}

TEST_F(EfileScreenDataTest, TheUploaderGetsFourArgumentsAndAnswersOnLines6And7)
{
    UploaderRun run{programFolder(), "1099-MISC", "U 42", {}, {}};
    EXPECT_EQ(UploaderArguments(run),
              (QStringList{programFolder() + "E-file/1099-MISC.xlsx", "U 42", "TF", QString()}));
    // Our uploader without a service address: a failure on line 6, exit code 1.
    const QString uploader = UploaderPath(programFolder());
    ASSERT_TRUE(QFile::copy(QStringLiteral(EFILE_UPLOADER_PATH), uploader));
    QFile(uploader).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SystemProcesses processes;
    const UploaderResult result = RunUploader(processes, run, "tn=T", {});
    EXPECT_TRUE(result.Started);
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_FALSE(result.succeeded());
    EXPECT_EQ(ReadLine(UploadLogPath(programFolder()), 6), "Result = 0");
    EXPECT_EQ(ReadLine(UploadLogPath(programFolder()), 7), "PartnerWebAddress = ");
}

TEST_F(EfileScreenDataTest, EveryFormTypesPayerListCountAndWorkTableCanBeRead)
{
    for (const EfileForm& form : EfileForms()) {
        SCOPED_TRACE(form.Key.toStdString());
        EXPECT_TRUE(LoadFormPayers(db, form).has_value());
        EXPECT_EQ(CountNotEfiledReturns(db, form, 1), 0);
        exec("DROP TABLE IF EXISTS " + form.WorkTable);
        EXPECT_TRUE(CreateEfileWorkTable(db, form));
        EXPECT_FALSE(CreateEfileWorkTable(db, form));
        EXPECT_EQ(ExportEfileWorkbook(db, form, programFolder()).result, EfileExportResult::NoRows);
    }
    EXPECT_EQ(shown(), QStringList());
}

// Every form's e-file workbook and the upload log are among the files no backup, template
// or printed file may take the name of: the next submission replaces or empties them.
TEST(EfileFolderFiles, EveryFormsWorkbookAndTheUploadLogAreFilesTheProgramKeeps)
{
    const QString folder = QStringLiteral("/program/");
    const QStringList own = ProgramOwnFiles(folder);
    for (const EfileForm& form : EfileForms())
        EXPECT_TRUE(own.contains(EfileWorkbookPath(folder, form.Name))) << form.Name.toStdString();
    EXPECT_TRUE(own.contains(UploadLogPath(folder)));
}
