// Imports the data file refuses: another program holds a read of the file when the import
// commits, or a write when it begins, or the disk is full. On every form and the recipient
// list nothing changes, the failure names the step that failed and, on a line of its own,
// why, no lock stays held, and the same import then goes through.

#include "frmDataImportPrep.h"

#include "FakeFileChooser.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFrame.h"
#include "ImportRecipientList.h"
#include "KeyedConnection.h"
#include "OtherConnection.h"
#include "ProgramFolderOnItsOwnDisk.h"
#include "WorkbookFiles.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <utility>

#include <sqlite3.h>

namespace {

const QString kLocked = QStringLiteral("The database engine reports: database is locked (error 5).");
const QString kNotCompleted = QStringLiteral("The import could not be completed and nothing was changed.");

// One sheet row of the recipient list, columns A to P: a TIN, names and a street.
QStringList listRow(const QString& tin, const QString& first, const QString& last)
{
    QStringList row(16);
    row[0] = tin;
    row[1] = first;
    row[3] = last;
    row[6] = QStringLiteral("1 ELM ST");
    row[8] = QStringLiteral("DENVER");
    row[9] = QStringLiteral("CO");
    row[10] = QStringLiteral("80202");
    return row;
}

} // namespace

class ImportRefusedWrites : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        exec("INSERT INTO PERSON (COMPANYID, PersID, COMP_ID, SSN, FNAME, MNAME, LNAME, SUFFIX, NAME2, ADDRESS1, CITY, "
             "STATE, ZIP, NAMELIST, CHKSSN) VALUES (1, 1, '12-3456789', '400-12-3001', 'ANN', '', 'LEE', '', '', "
             "'9 OLD ST', 'BOULDER', 'CO', '80302', '400-12-3001   LEE, ANN', -1)");
    }

    // Everything an import of the form or the recipient list writes.
    QList<QVariantList> stored(const QString& returnTable)
    {
        QList<QVariantList> all = rows("SELECT * FROM PERSON ORDER BY rowid");
        for (const QString& table : {returnTable, QStringLiteral("TempPayeeErr"), QStringLiteral("[1096]"),
                                     QStringLiteral("W3"), QStringLiteral("EFileLog"), QStringLiteral("ControlID")})
            all += rows(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY rowid"));
        return all;
    }

    // One return of the form for ANN LEE, at a new street.
    ImportOutcome importOne(const ImportForm& form)
    {
        QMap<QString, QString> cells = soundCells(form, QStringLiteral("400-12-3001"), QStringLiteral("LEE"));
        cells.insert((form.errorListFields ? *form.errorListFields : form.staged).address1, QStringLiteral("5 NEW ST"));
        ImportRun run = runOf(form, 1, true);
        return RunImport(db, run, form, {sheetRow(form, cells)}, prefixes);
    }
    RecipientListOutcome importList()
    {
        ImportRun run = runFor(1, true);
        return ImportRecipientList(db, run, {listRow(QStringLiteral("401-12-3001"), QStringLiteral("BOB"), QStringLiteral("LEE"))},
                                   prefixes);
    }

    // `refused` run while another program holds the lock, with the engine giving up at once.
    void whileHeld(OtherConnection::Holding holding, const std::function<void()>& refused)
    {
        OtherConnection other(path, OpenDataFile::key(), holding);
        ASSERT_TRUE(other.holding());
        sqlite3_busy_timeout(db.GetDBHandle(), 0);
        refused();
        sqlite3_busy_timeout(db.GetDBHandle(), DataFileBusyTimeoutMs);
    }

    QString fullDiskReason() const
    {
        return QStringLiteral("The change could not be written to the Tallyform database:\r\n") + path
               + QStringLiteral("\r\nThe database engine reports: database or disk is full (error 13).");
    }
};

// Under another program's read the commit is refused; under its write the import cannot
// begin. Either way nothing changes, the step and the engine's reason are told, no lock
// is held afterwards, and the same import then goes through: on every form and the list.
TEST_F(ImportRefusedWrites, AnImportUnderAnotherProgramsLockChangesNothingAndTellsTheStepAndWhy)
{
    struct Case {
        OtherConnection::Holding holding;
        const char* step;
        QString reason;
    };
    const QList<Case> cases{{OtherConnection::Holding::Read, "Commit", kLocked},
                            {OtherConnection::Holding::Write, "Begin", kLocked}};
    for (const Case& each : cases) {
        for (const ImportForm* form : ImportForms()) {
            SCOPED_TRACE(form->formCode.toStdString() + " " + each.step);
            const QList<QVariantList> before = stored(form->returnTable());
            whileHeld(each.holding, [&] {
                const ImportOutcome outcome = importOne(*form);
                EXPECT_EQ(outcome.result, ImportResult::Failed);
                EXPECT_EQ(outcome.failedStep, QLatin1String(each.step));
                EXPECT_EQ(outcome.reason, each.reason);
            });
            EXPECT_EQ(stored(form->returnTable()), before);
            EXPECT_TRUE(OtherConnection::CanBeginWrite(path, OpenDataFile::key()));
            EXPECT_TRUE(prompter.shown.isEmpty());
            EXPECT_EQ(importOne(*form).result, ImportResult::Imported);
            EXPECT_EQ(scalar("SELECT ADDRESS1 FROM PERSON WHERE COMPANYID = 1 AND PersID = 1"), "5 NEW ST");
            exec("UPDATE PERSON SET ADDRESS1 = '9 OLD ST', CITY = 'BOULDER', ZIP = '80302' WHERE COMPANYID = 1");
        }
        SCOPED_TRACE(std::string("Recipients List ") + each.step);
        const QList<QVariantList> before = stored(QStringLiteral("PERSON"));
        whileHeld(each.holding, [&] {
            const RecipientListOutcome outcome = importList();
            EXPECT_EQ(outcome.result, RecipientListResult::Failed);
            EXPECT_EQ(outcome.failedStep, QLatin1String(each.step));
            EXPECT_EQ(outcome.reason, each.reason);
        });
        EXPECT_EQ(stored(QStringLiteral("PERSON")), before);
        EXPECT_TRUE(OtherConnection::CanBeginWrite(path, OpenDataFile::key()));
        EXPECT_EQ(importList().result, RecipientListResult::Imported);
        exec("DELETE FROM PERSON WHERE COMPANYID = 1 AND PersID <> 1");
    }
}

// On a disk that has filled since the data file was opened, an import of a form, one of
// the 1095 and the recipient list each change nothing and tell the step that failed (the
// first that writes) and why, once: no other message comes. With room again each goes
// through.
TEST_F(ImportRefusedWrites, AnImportOnAFullDiskChangesNothingAndTellsTheStepAndWhy)
{
    db.CloseDB();
    ProgramFolderOnItsOwnDisk disk(programFolder());
    if (!disk.ready())
        GTEST_SKIP() << "a file system of its own can only be mounted by root";
    db.SetKey(OpenDataFile::key());
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    // The first refused write of the program's run is told in the data file's words, with
    // its path; a later one in the engine's.
    const QString later = QStringLiteral("The database engine reports: database or disk is full (error 13).");
    const QList<std::pair<const char*, QString>> forms{{"1099DIV", fullDiskReason()}, {"1095C", later}};
    for (const auto& [formCode, reason] : forms) {
        const ImportForm* form = FindImportForm(QString::fromLatin1(formCode));
        ASSERT_NE(form, nullptr);
        SCOPED_TRACE(formCode);
        const QList<QVariantList> before = stored(form->returnTable());
        ASSERT_TRUE(disk.fill());
        const ImportOutcome outcome = importOne(*form);
        EXPECT_EQ(outcome.result, ImportResult::Failed);
        EXPECT_EQ(outcome.failedStep, QStringLiteral("Delete Payer's tax info"));
        EXPECT_EQ(outcome.reason, reason);
        EXPECT_TRUE(prompter.shown.isEmpty());
        ASSERT_TRUE(disk.empty());
        EXPECT_EQ(stored(form->returnTable()), before);
        EXPECT_EQ(importOne(*form).result, ImportResult::Imported);
    }
    const QList<QVariantList> before = stored(QStringLiteral("PERSON"));
    ASSERT_TRUE(disk.fill());
    const RecipientListOutcome outcome = importList();
    EXPECT_EQ(outcome.result, RecipientListResult::Failed);
    EXPECT_EQ(outcome.failedStep, QStringLiteral("Import recipient rows"));
    EXPECT_EQ(outcome.reason, later);
    EXPECT_TRUE(prompter.shown.isEmpty());
    ASSERT_TRUE(disk.empty());
    EXPECT_EQ(stored(QStringLiteral("PERSON")), before);
    EXPECT_EQ(importList().result, RecipientListResult::Imported);
    // The data file is let go while its folder is still on the disk of its own.
    db.CloseDB();
}

// The import screen tells a refused import, a form's and the recipient list's, and a
// refused Delete Data, as one message: what was not done, the step, and the engine's
// reason on its own line.
TEST_F(ImportRefusedWrites, TheImportScreenTellsTheStepAndTheReasonOnALineOfItsOwn)
{
    const QString folder = path + QStringLiteral(".dir");
    QDir().mkpath(folder);
    const QString returns = folder + QStringLiteral("/returns.xlsx");
    const QString list = folder + QStringLiteral("/list.xlsx");
    WriteTextWorkbook(returns, "y151099DIV", {divRecipient("400-12-3001", "ANN", "LEE")}, 10);
    WriteTextWorkbook(list, "RecipientList", {listRow(QStringLiteral("401-12-3001"), QStringLiteral("BOB"), QStringLiteral("LEE"))},
                      2);
    FakeFileChooser files;
    frmDataImportPrep screen(db, prompter, files);
    screen.Form_Load();
    struct Case {
        const char* caption;
        QString file;   // empty: Delete Data
        QString told;
    };
    const QString stepAndReason = QStringLiteral(" The step that failed: Commit.\r\n") + kLocked;
    const QList<Case> cases{
        {"1099-DIV", returns, kNotCompleted + stepAndReason},
        {"Recipients List", list, kNotCompleted + stepAndReason},
        {"1099-DIV", QString(),
         QStringLiteral("The data could not be deleted and nothing was changed. The step that failed: Commit\r\n") + kLocked},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.caption) + (each.file.isEmpty() ? " Delete Data" : " import"));
        screen.cboCompany->setEditText(QStringLiteral("Acme"));
        screen.cboCompany_Click();
        screen.cboTaxForm->setCurrentIndex(screen.cboTaxForm->findText(QString::fromLatin1(each.caption)));
        screen.txtExcelRecord->clear();
        QTest::keyClicks(screen.txtExcelRecord, QStringLiteral("1"));
        const QList<QVariantList> before = stored(QStringLiteral("[1099DIV]"));
        prompter.shown.clear();
        prompter.answers.enqueue(MsgResult::Yes);
        if (!each.file.isEmpty())
            files.answers.enqueue(each.file);
        whileHeld(OtherConnection::Holding::Read, [&] {
            (each.file.isEmpty() ? screen.cmdDBReset : screen.cmdImport)->click();
        });
        ASSERT_EQ(prompter.shown.size(), 2);
        EXPECT_EQ(prompter.shown[1].title, QStringLiteral("Import Data"));
        EXPECT_EQ(prompter.shown[1].text, each.told);
        EXPECT_EQ(stored(QStringLiteral("[1099DIV]")), before);
    }
}
