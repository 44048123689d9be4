// A job that fails tells the user what failed, marks nothing and leaves its screen as it
// was: every print path of the print screen (the returns, the transmittals 1096, W-3 and
// W-3C, the 1095 returns, the 1094-C) and the e-file workbook export, each over a file
// that cannot be written at its end (a full disk), that cannot take its name, and in a
// folder that takes no file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <sys/stat.h>

#include "DataFileQueries.h"
#include "DataFilePlacement.h"
#include "EfileScreenData.h"
#include "EfileScreenOpening.h"
#include "EfileScreens.h"
#include "EfileWorkbookTemplate.h"
#include "FakePrintHost.h"
#include "FakeSettings.h"
#include "FakeShell.h"
#include "FixedPrinters.h"
#include "FullDisk.h"
#include "PayerDataFile.h"
#include "PdfWords.h"
#include "PrinterReportOutput.h"
#include "frmTaxEfile.h"
#include "frmTaxPrint.h"

namespace {

// A folder this process cannot make a file in: one made read-only, where that binds it (it
// does not bind root), else sysfs, which takes no new file from anyone.
QString FolderTakingNoFile(const QString& readOnly)
{
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    for (const QString& folder : {readOnly, QStringLiteral("/sys")}) {
        if (!WhyNoFileCanBeMadeAt(folder + QStringLiteral("/probe")).isEmpty())
            return folder;
    }
    return QString();
}

bool CutInHalf(const QString& file)
{
    QFile written(file);
    return written.resize(written.size() / 2);
}

// One way a file a job writes fails, made for a PDF the print dialog names and for the
// e-file workbook, with what the user is then told of it.
struct Fault {
    const char* name;
    // The name the print dialog is given in the folder `folder`.
    std::function<QString(const QString& folder)> chosen;
    // What happens to the PDF between its last page and its taking the chosen name.
    std::function<void(const QString& written, const QString& chosen)> beforeKeep;
    // Makes the fault for the workbook at `workbook` before the e-file job; `writing`
    // true where it is made only while the workbook is written (FullDisk).
    std::function<void(const QString& workbook)> forWorkbook;
    bool whileWriting = false;
    // What failed, as the user is told it, of the file `file`.
    std::function<QString(const QString& file)> told;
};

QList<Fault> Faults(const QString& noFileFolder)
{
    return {
        {"full disk: the file cut short",
         [](const QString& folder) -> QString { return folder + QStringLiteral("/forms.pdf"); },
         [](const QString& written, const QString&) { ASSERT_TRUE(CutInHalf(written)); },
         [](const QString&) {}, true,
         [](const QString& file) -> QString {
             return QStringLiteral("The file ") + file
                 + QStringLiteral(" was not written: it could not be written to its end, and the disk may be full.");
         }},
        {"a name the file cannot take",
         [](const QString& folder) -> QString { return folder + QStringLiteral("/forms.pdf"); },
         [](const QString&, const QString& chosen) { ASSERT_TRUE(QDir().mkpath(chosen + QStringLiteral("/kept"))); },
         [](const QString& workbook) { ASSERT_TRUE(QDir().mkpath(workbook + QStringLiteral("/kept"))); }, false,
         [](const QString& file) -> QString {
             return QStringLiteral("The file ") + file
                 + QStringLiteral(" was not written: the finished file could not be put under that name (Is a "
                                  "directory).");
         }},
        {"a folder that takes no file",
         [noFileFolder](const QString&) -> QString { return noFileFolder + QStringLiteral("/forms.pdf"); },
         [](const QString&, const QString&) {},
         [noFileFolder](const QString& workbook) {
             const QString folder = QFileInfo(workbook).absolutePath();
             ASSERT_TRUE(QDir(folder).removeRecursively());
             ASSERT_TRUE(QFile::link(noFileFolder, folder));
         },
         false,
         [](const QString& file) -> QString {
             return QStringLiteral("The file ") + file + QStringLiteral(" was not written: no file can be written in its folder (")
                 + WhyNoFileCanBeMadeAt(file) + QStringLiteral(").");
         }},
    };
}

// Every row of a table, in stored order, as text.
using TableDump = QStringList;

// One print path of the print screen: the form on the screen, the choices of its print,
// the lines chosen, the answers its questions take and the tables its marks go to.
struct PrintPathRow {
    const char* name;
    qint64 payer;
    QString caption;
    std::function<void(frmTaxPrint&)> choose;
    QList<MsgResult> answers;
    QStringList marks;
};

class JobOutcomeTest : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(7, QStringLiteral("Zeta"), QStringLiteral("98-7654321"));
        const QStringList names{"Adams", "Brown", "Clark", "Drake"};
        for (qint64 persId = 1; persId <= names.size(); ++persId) {
            const QString name = names[persId - 1];
            const QString ssn = QStringLiteral("123-45-678%1").arg(persId);
            insertRow(QStringLiteral("PERSON"),
                      {{"COMPANYID", 7}, {"PERSID", persId}, {"SSN", ssn}, {"LNAME", name}, {"FNAME", "Ann"},
                       {"NameList", name}, {"Name2", ""}, {"Zip", "73301"}, {"PostalCode", ""}, {"1099MISC", -1},
                       {"1095B", -1}, {"1095C", persId == 1 ? -1 : 0}, {"W2", persId == 1 ? -1 : 0},
                       {"W2C", persId == 1 ? -1 : 0}});
            // Drake's 1099-MISC is printed: the printed list holds it for the 1096.
            insertRow(QStringLiteral("1099MISC"),
                      {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"FINISHED", -1}, {"EFILE", "N"},
                       {"VOID", ""}, {"CORRECTED", ""}, {"R_SSN", ssn}, {"R_FNAME", "Ann"}, {"R_LNAME", name},
                       {"R_NAME2", ""}, {"P_NAME", "Zeta"}, {"P_NAME2", ""}, {"FEDERALID", "98-7654321"},
                       {"ACCT_NO", "007"}, {"RENTS", "100.00"}, {"PRINTED", persId == 4 ? -1 : 0}});
            insertRow(QStringLiteral("1095B"), {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"},
                                                {"FINISHED", -1}, {"PRINTED", 0}, {"YEAR", ""}, {"CORRECTED", ""},
                                                {"R_SSN", ssn}});
        }
        // A printed 1095-C waiting for its 1094-C; a printed W-2 and W-2C and the payer's
        // W-3, W-3C and 1096.
        insertRow(QStringLiteral("1095C"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"FINISHED", -1},
                                            {"PRINTED", -1}, {"YEAR", "94"}, {"CORRECTED", ""}});
        insertRow(QStringLiteral("W2"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"YEAR", "X"},
                                         {"PRINTED", -1}, {"EFILE", "N"}, {"WAGES", "100"}});
        insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"YEAR", "X"},
                                          {"PRINTED", -1}, {"YR_CORR", "2014"}});
        insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 7}, {"YR_CORR", "2014"}, {"E_NAME", "Zeta"}});
        insertRow(QStringLiteral("W3"), {{"COMPFEDID", 7}, {"FILING", "P"}, {"E_NAME", "Zeta"}, {"WAGES", "100"}});
        // A second payer whose 1099-MISC returns are all printed: its 1096 prints.
        addPayer(8, QStringLiteral("Omega"), QStringLiteral("98-7654322"));
        for (qint64 persId : {1, 2}) {
            insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 8}, {"PERSID", persId}, {"SSN", "123-45-6790"},
                                                 {"LNAME", "Evans"}, {"NameList", "Evans"}, {"1099MISC", -1}});
            insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 8}, {"PERSID", persId}, {"ID_CLIENT", "1"},
                                                   {"FINISHED", -1}, {"EFILE", "N"}, {"VOID", ""}, {"PRINTED", -1},
                                                   {"R_SSN", "123-45-6790"}, {"R_LNAME", "Evans"}, {"P_NAME", "Omega"},
                                                   {"RENTS", "50.00"}});
        }
        insertRow(QStringLiteral("1096"), {{"COMPFEDID", 8}, {"FILING", "P"}, {"P_NAME", "Omega"}, {"1099MISC", "X"},
                                           {"totCount", 2}});
        // What the e-file screen needs: the payer's e-file register, an account and the
        // templates of the installation.
        insertRow(QStringLiteral("EfileLog"), {{"CompanyID", 7}, {"PayerName", "Zeta"}, {"TaxForm", "1099MISC"},
                                               {"FileIndicator", "OO"}, {"Agency", "IRS"}, {"Pay_Year", "2015"},
                                               {"Filed", 0}});
        insertRow(QStringLiteral("EfileAccount"), {{"UserID", "U-42"}, {"PartnerWebAddress", ""}, {"AccountCreated", "-1"}});
        ASSERT_TRUE(WriteEfileTemplates(programFolder() + QStringLiteral("Export_Template")));
    }

    QList<TableDump> dumps(const QStringList& tables)
    {
        QList<TableDump> all;
        for (const QString& table : tables)
            all.append(DataFileQueries::RowsWithKinds(db, table));
        return all;
    }

    // The print screen of the path's payer and form, its print to the PDF printer into
    // `chosen` (the print dialog closed where `printed` is false) through `beforeKeep`.
    std::unique_ptr<frmTaxPrint> printScreen(const PrintPathRow& path, const QString& chosen, bool printed,
                                             const std::function<void(const QString&, const QString&)>& beforeKeep = {})
    {
        host.caption = path.caption;
        host.handedOver = path.payer;
        auto screen = std::make_unique<frmTaxPrint>(db, prompter, host);
        screen->show();
        screen->printReminder = [] { return true; };
        frmTaxPrint* shown = screen.get();
        screen->reportOutputs = [this, shown, chosen, printed, beforeKeep](bool preview) -> std::unique_ptr<ReportOutput> {
            EXPECT_FALSE(preview);
            ++documents;
            auto output = std::make_unique<PrinterReportOutput>(printers, Printers::pdfPrinterName(), shown);
            output->dataFile = db.GetDBName();
            output->printDialog = [chosen, printed](QPrinter& printer) {
                printer.setOutputFileName(chosen);
                return printed;
            };
            output->beforeKeep = beforeKeep;
            return output;
        };
        documents = 0;
        return screen;
    }
    // Presses Print, the path's questions answered as it answers them.
    void pressPrint(frmTaxPrint& screen, const PrintPathRow& path)
    {
        prompter.shown.clear();
        for (const MsgResult answer : path.answers)
            prompter.answers.enqueue(answer);
        QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    }

    // The e-file screen over `services` on the payer's 1099-MISC returns: in single-payer
    // mode with lines 2 and 4 of its available list chosen by the user's clicks, in
    // multiple-payer mode with the payer chosen.
    std::unique_ptr<frmTaxEfile> efileScreen(EfileScreenServices& services, bool single)
    {
        services.runModal = [](QDialog&) {};
        auto screen = std::make_unique<frmTaxEfile>(services);
        OpenEfileScreen(*screen, single, QStringLiteral("1099-MISC"));
        const auto click = [](QListWidget* list, int row, Qt::KeyboardModifiers modifiers) {
            if (row < list->count())
                QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
        };
        if (single) {
            const int payer = screen->cboPayer->findData(7);
            EXPECT_GE(payer, 0);
            screen->cboPayer->setCurrentIndex(payer);
            Q_EMIT screen->cboPayer->activated(payer);
            EXPECT_EQ(screen->lstPayees->count(), 4);
            click(screen->lstPayees, 1, {});
            click(screen->lstPayees, 3, Qt::ControlModifier);
        } else {
            EXPECT_EQ(screen->lstPayers->count(), 1);
            click(screen->lstPayers, 0, {});
        }
        return screen;
    }

    const FixedPrinters printers{{Printers::pdfPrinterName()}, Printers::pdfPrinterName()};
    int documents = 0;
    FakePrintHost host;
};

QStringList Selected(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            lines.append(list->item(i)->text().simplified());
    }
    return lines;
}

QString Shown(const QLabel* label)
{
    return label->isHidden() ? QStringLiteral("(hidden)") : label->text();
}

// What the print screen shows the user of the choice a command takes: the lists in view
// (a transmittal's totals stand in their place), the lines of both lists and those selected, the count line or the analysis line, the Select All caption,
// and the list in use.
QStringList PrintScreenState(const frmTaxPrint& screen)
{
    return {screen.fraPayees->isVisible() ? "lists shown" : "lists hidden",
            QString::number(screen.lstPayees->count()), Selected(screen.lstPayees).join(u';'),
            QString::number(screen.lstPrinted->count()), Selected(screen.lstPrinted).join(u';'),
            Shown(screen.lblCount),  Shown(screen.lblAnalysis),
            screen.cmdSelectAll->text(), screen.topListActive() ? "top" : screen.bottomListActive() ? "bottom" : "none"};
}

// The e-file screen's lists, their selection and counts, and its Select All captions.
QStringList EfileScreenState(const frmTaxEfile& screen)
{
    QStringList state;
    for (const QListWidget* list : {screen.lstPayees, screen.lstEfiled, screen.lstPayers, screen.lstPayersEfiled})
        state << QString::number(list->count()) << Selected(list).join(u';');
    for (const QLabel* label : {screen.lblAvailRecipients, screen.lblEfiledRecipients, screen.lblAvailPayers,
                                screen.lblEfiledPayers, screen.lblCount})
        state << Shown(label);
    state << screen.cmdAvailSelectAll->text() << screen.cmdSelectAll->text();
    return state;
}


QList<PrintPathRow> PrintPaths()
{
    const auto laserCopyB = [](frmTaxPrint& screen) {
        screen.optLaser->setChecked(true);
        screen.chkCopies[CopyB]->setChecked(true);
    };
    const auto preprintedCopyA = [](frmTaxPrint& screen) {
        screen.optPreprinted->setChecked(true);
        screen.chkCopies[CopyA]->setChecked(true);
    };
    return {
        {"the returns (1099-MISC)", 7, "1099MISC",
         [laserCopyB](frmTaxPrint& screen) {
             laserCopyB(screen);
             screen.lstPayees->item(1)->setSelected(true);
             screen.lstPayees->item(2)->setSelected(true);
         },
         {}, {"1099MISC"}},
        // The transmittals stand in the place of the lists: the payer's own prints.
        {"the 1096", 8, "1099MISC",
         [preprintedCopyA](frmTaxPrint& screen) {
             preprintedCopyA(screen);
             screen.opt1096->setChecked(true);
         },
         {}, {"1099MISC", "1096"}},
        {"the W-3", 7, "W3", preprintedCopyA, {}, {"W2", "W3"}},
        {"the W-3C", 7, "W3C",
         [preprintedCopyA](frmTaxPrint& screen) {
             preprintedCopyA(screen);
             screen.cboYear->setCurrentIndex(screen.cboYear->findText(QStringLiteral("2014")));
             screen.cboYear_Click();
         },
         {}, {"W2C", "W3C"}},
        {"the 1095-B returns", 7, "1095B",
         [laserCopyB](frmTaxPrint& screen) {
             laserCopyB(screen);
             screen.optLandscape->setChecked(true);
             screen.lstPayees->item(0)->setSelected(true);
             screen.lstPayees->item(3)->setSelected(true);
         },
         {}, {"1095B"}},
        {"the 1094-C of the chosen 1095-C", 7, "1094C",
         [preprintedCopyA](frmTaxPrint& screen) {
             preprintedCopyA(screen);
             screen.lstPayees->item(0)->setSelected(true);
         },
         {MsgResult::Yes}, {"1095C"}},
    };
}

} // namespace

TEST_F(JobOutcomeTest, EveryPrintPathAndTheExportTellWhatFailedMarkNothingAndLeaveTheScreenAsItWas)
{
    const QString noFileFolder = FolderTakingNoFile(inProgramFolder(QStringLiteral("read-only")));
    ASSERT_FALSE(noFileFolder.isEmpty()) << "no folder refuses new files to this process";
    int folders = 0;
    for (const Fault& fault : Faults(noFileFolder)) {
        SCOPED_TRACE(fault.name);
        for (const PrintPathRow& path : PrintPaths()) {
            SCOPED_TRACE(path.name);
            const QString folder = inProgramFolder(QStringLiteral("pdf%1").arg(++folders));
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString chosen = fault.chosen(folder);
            const std::unique_ptr<frmTaxPrint> made = printScreen(path, chosen, true, fault.beforeKeep);
            frmTaxPrint& screen = *made;
            path.choose(screen);
            ASSERT_TRUE(screen.cmdPrint->isEnabled());
            const QStringList before = PrintScreenState(screen);
            const QList<TableDump> marks = dumps(path.marks);

            pressPrint(screen, path);

            EXPECT_EQ(documents, 1);
            // The questions of the path, then what failed, told once.
            ASSERT_EQ(prompter.shown.size(), path.answers.size() + 1) << shown().join(u'\n').toStdString();
            const Message& told = prompter.shown.last();
            EXPECT_EQ(told.text, fault.told(chosen) + QStringLiteral(" No return was marked as printed."));
            EXPECT_EQ(told.title, QString());
            EXPECT_EQ(told.icon, MsgIcon::None);
            EXPECT_EQ(told.buttons, MsgButtons::OKOnly);
            EXPECT_EQ(dumps(path.marks), marks);
            EXPECT_EQ(PrintScreenState(screen), before);
            EXPECT_TRUE(screen.fraProgress->isHidden());
            // Nothing of the print stands under the chosen name or beside it.
            EXPECT_FALSE(QFileInfo(chosen).isFile());
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
            QDir(chosen).removeRecursively();
        }

        // The e-file workbook of the payer's chosen 1099-MISC returns.
        SCOPED_TRACE("the e-file workbook export");
        const QString workbook = EfileWorkbookPath(programFolder(), QStringLiteral("1099-MISC"));
        QFile::remove(QFileInfo(workbook).absolutePath());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(workbook).absolutePath()));
        fault.forWorkbook(workbook);
        FakeSettings settings;
        FakeShell shell;
        EfileScreenServices services{db, prompter, settings, shell, programFolder(), nullptr};
        std::unique_ptr<FullDisk> full;
        services.showStatus = [&](const QString& text) {
            // The disk fills while the workbook is written, and has room again after.
            if (fault.whileWriting && text == QStringLiteral("Adding field names")) {
                full = std::make_unique<FullDisk>();
                ASSERT_TRUE(full->set());
            } else {
                full.reset();
            }
        };
        const std::unique_ptr<frmTaxEfile> screen = efileScreen(services, true);
        ASSERT_EQ(Selected(screen->lstPayees).size(), 2);
        const QStringList before = EfileScreenState(*screen);
        const QList<TableDump> marks = dumps({"1099MISC", "EfileLog", "IRS_1099MISC"});
        prompter.shown.clear();

        QTest::mouseClick(screen->cmdEfile, Qt::LeftButton);

        EXPECT_FALSE(full);
        ASSERT_EQ(prompter.shown.size(), 1) << shown().join(u'\n').toStdString();
        const Message& told = prompter.shown.first();
        EXPECT_EQ(told.text, fault.told(workbook)
                                 + QStringLiteral(" Nothing was uploaded, and no return was marked as e-filed."));
        EXPECT_EQ(told.title, QStringLiteral("E-file My Forms"));
        EXPECT_EQ(told.icon, MsgIcon::Critical);
        EXPECT_EQ(told.buttons, MsgButtons::OKOnly);
        EXPECT_EQ(dumps({"1099MISC", "EfileLog", "IRS_1099MISC"}), marks);
        EXPECT_EQ(EfileScreenState(*screen), before);
        EXPECT_FALSE(QFileInfo(workbook).isFile());
        const QFileInfo workbookFolder(QFileInfo(workbook).absolutePath());
        if (!workbookFolder.isSymLink()) {
            EXPECT_EQ(QDir(workbookFolder.absoluteFilePath()).entryList({QStringLiteral("*.xlsx*")}, QDir::Files),
                      QStringList());
        }
        QDir(workbook).removeRecursively();
    }
    QFile::setPermissions(inProgramFolder(QStringLiteral("read-only")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A submission whose returns the data file will not collect (the work rows, a return's
// e-file mark, the payer's totals, or the whole at its end) says what failed as a refused
// statement is told, uploads nothing, marks nothing, leaves no workbook and leaves the
// e-file screen as the user left it, in either mode: it ends as a workbook that cannot be
// written does.
TEST_F(JobOutcomeTest, ASubmissionWhoseReturnsCannotBeCollectedTellsWhatFailedAndLeavesTheScreen)
{
    const QString markRefused = QStringLiteral("CREATE TRIGGER refused BEFORE UPDATE OF EFILE ON [1099MISC] "
                                               "BEGIN SELECT RAISE(ABORT, 'the return is locked'); END");
    struct Refusal {
        const char* name;
        bool single;
        QStringList make;   // after the screen has made its work table
        QStringList undo;
        // What the data file said, where its log does not hold it (a refused commit).
        QString said;
    };
    const QList<Refusal> refusals{
        {"the work rows refused", true,
         {QStringLiteral("CREATE TRIGGER refused BEFORE INSERT ON IRS_1099MISC "
                         "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END")},
         {QStringLiteral("DROP TRIGGER refused")}, {}},
        {"a return's e-file mark refused", true, {markRefused}, {QStringLiteral("DROP TRIGGER refused")}, {}},
        {"a payer's e-file marks refused", false, {markRefused}, {QStringLiteral("DROP TRIGGER refused")}, {}},
        // Each work row leaves a row whose key a later commit finds missing: the unit of work
        // fails at its end, after the workbook was written.
        {"the unit of work refused at its end", true,
         {QStringLiteral("PRAGMA foreign_keys = ON"), QStringLiteral("CREATE TABLE Kept (Id INTEGER PRIMARY KEY)"),
          QStringLiteral("CREATE TABLE Keeping (Id INTEGER REFERENCES Kept (Id) DEFERRABLE INITIALLY DEFERRED)"),
          QStringLiteral("CREATE TRIGGER refused AFTER INSERT ON IRS_1099MISC BEGIN INSERT INTO Keeping VALUES (1); END")},
         {QStringLiteral("DROP TRIGGER refused"), QStringLiteral("DROP TABLE Keeping"), QStringLiteral("DROP TABLE Kept"),
          QStringLiteral("PRAGMA foreign_keys = OFF")},
         QStringLiteral("FOREIGN KEY constraint failed")},
        {"the payer's totals table gone", false, {QStringLiteral("DROP TABLE Temp1096")}, {}, {}},
    };
    const QString workbook = EfileWorkbookPath(programFolder(), QStringLiteral("1099-MISC"));
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        FakeSettings settings;
        FakeShell shell;
        EfileScreenServices services{db, prompter, settings, shell, programFolder(), nullptr};
        const std::unique_ptr<frmTaxEfile> screen = efileScreen(services, refusal.single);
        ASSERT_TRUE(screen->cmdEfile->isEnabled());
        for (const QString& statement : refusal.make)
            exec(statement);
        const QStringList before = EfileScreenState(*screen);
        const QStringList tables{"1099MISC", "EfileLog", "IRS_1099MISC", "1096"};
        const QList<TableDump> marks = dumps(tables);
        prompter.shown.clear();

        QTest::mouseClick(screen->cmdEfile, Qt::LeftButton);

        ASSERT_EQ(prompter.shown.size(), 1) << shown().join(u'\n').toStdString();
        const Message& told = prompter.shown.first();
        const QString undone = QStringLiteral(". Nothing was uploaded, and no return was marked as e-filed.");
        if (refusal.said.isEmpty()) {
            // The statement the data file refused, as its log holds it.
            const QList<QVariantList> logged =
                rows(QStringLiteral("SELECT Err, Error FROM SQLErrors WHERE SQLNum = 1 ORDER BY Entry DESC LIMIT 1"));
            ASSERT_EQ(logged.size(), 1);
            EXPECT_EQ(told.text, logged[0][0].toString() + QStringLiteral("  -  ") + logged[0][1].toString() + undone);
        } else {
            EXPECT_TRUE(told.text.contains(QStringLiteral("  -  ") + refusal.said + undone)) << told.text.toStdString();
        }
        EXPECT_EQ(told.title, QStringLiteral("E-file My Forms"));
        EXPECT_EQ(told.icon, MsgIcon::Critical);
        EXPECT_EQ(dumps(tables), marks);
        EXPECT_EQ(EfileScreenState(*screen), before);
        EXPECT_FALSE(QFileInfo::exists(workbook));
        for (const QString& statement : refusal.undo)
            exec(statement);
    }
}

// A print the user stops, closing the print dialog or pressing Cancel in the print's
// progress window, printed nothing: it says nothing, marks nothing, and the screen keeps
// the user's choice (the lines selected, the count shown, the list in use) for the next
// command, on every print path.
TEST_F(JobOutcomeTest, APrintTheUserCancelsKeepsTheUsersChoice)
{
    for (const bool inTheProgressWindow : {false, true}) {
        SCOPED_TRACE(inTheProgressWindow ? "Cancel in the progress window" : "the print dialog closed");
        for (const PrintPathRow& path : PrintPaths()) {
            SCOPED_TRACE(path.name);
            const QString chosen = inProgramFolder(QStringLiteral("cancelled.pdf"));
            const std::unique_ptr<frmTaxPrint> made = printScreen(path, chosen, inTheProgressWindow);
            frmTaxPrint& screen = *made;
            // The progress window's Cancel, pressed as soon as the window is there.
            int cancels = 0;
            std::function<void()> pressCancel = [&] {
                auto* progress = screen.findChild<QProgressDialog*>();
                QPushButton* cancel = progress ? progress->findChild<QPushButton*>() : nullptr;
                if (!cancel) {
                    QTimer::singleShot(1, &screen, pressCancel);
                    return;
                }
                progress->show();
                QTest::mouseClick(cancel, Qt::LeftButton);
                ++cancels;
            };
            if (inTheProgressWindow)
                QTimer::singleShot(0, &screen, pressCancel);
            path.choose(screen);
            const QStringList before = PrintScreenState(screen);
            const QList<TableDump> marks = dumps(path.marks);

            pressPrint(screen, path);

            EXPECT_EQ(documents, 1);
            EXPECT_EQ(cancels, inTheProgressWindow ? 1 : 0);
            EXPECT_EQ(prompter.shown.size(), path.answers.size()) << shown().join(u'\n').toStdString();
            EXPECT_EQ(dumps(path.marks), marks);
            EXPECT_EQ(PrintScreenState(screen), before);
            EXPECT_TRUE(screen.fraProgress->isHidden());
            EXPECT_FALSE(QFileInfo::exists(chosen));
        }
    }
}
