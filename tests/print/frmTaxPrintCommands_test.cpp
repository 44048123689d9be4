#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "PayerDataFile.h"
#include "PdfReportOutput.h"
#include "PdfWords.h"
#include "FakePrintHost.h"
#include "DbError.h"
#include "JetErrors.h"
#include "PrintJobs.h"
#include "PrintScreenHost.h"
#include "Printers.h"
#include "frmTaxPrint.h"

namespace {

class TaxPrintCommands : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        host.caption = QStringLiteral("1099MISC");
        addPayer(7, QStringLiteral("Zeta"), QStringLiteral("98-7654321"));
        const QStringList names{"Adams", "Brown", "Clark", "Drake"};
        for (qint64 persId = 1; persId <= names.size(); ++persId) {
            const QString name = names[persId - 1];
            insertRow(QStringLiteral("PERSON"),
                      {{"COMPANYID", 7}, {"PERSID", persId}, {"SSN", QStringLiteral("123-45-678%1").arg(persId)},
                       {"LNAME", name}, {"NameList", name}, {"1099MISC", -1}});
            insertRow(QStringLiteral("1099MISC"),
                      {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"FINISHED", -1}, {"EFILE", "N"},
                       {"VOID", ""}, {"R_SSN", QStringLiteral("123-45-678%1").arg(persId)}, {"R_LNAME", name},
                       {"P_NAME", "Zeta"}});
        }
    }

    // A printed 1095-C of recipient 1 that waits for its 1094-C, and the print screen
    // opened on the 1094-C.
    void a1095CWaitingFor1094C()
    {
        exec(QStringLiteral("UPDATE PERSON SET [1095C] = -1 WHERE PERSID = 1"));
        insertRow(QStringLiteral("1095C"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"FINISHED", -1},
                                            {"PRINTED", -1}, {"YEAR", "94"}, {"CORRECTED", ""}});
        host.caption = QStringLiteral("1094C");
    }

    FakePrintHost host;
};

} // namespace

// The print screen with 1099-MISC: two recipients chosen, Copy B on blank paper, Print
// into a PDF: their forms come out in list order and they move to the printed list. A
// preview marks nothing; no recipient chosen gives the command's message.
TEST_F(TaxPrintCommands, PrintSendsTheChosenReturnsToPaperAndMovesThemToThePrintedList)
{
    frmTaxPrint screen(db, prompter, host);
    const QString path = inProgramFolder(QStringLiteral("screen.pdf"));
    int outputs = 0;
    screen.reportOutputs = [&](bool) {
        ++outputs;
        return std::make_unique<PdfReportOutput>(path);
    };
    ASSERT_EQ(screen.lstPayees->count(), 4);
    screen.optLaser->setChecked(true);
    screen.chkCopies[CopyB]->setChecked(true);

    QTest::mouseClick(screen.cmdPreview, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList({"Print Tax Form|Please select payee(s)/recipient(s) to preview."}));

    prompter.shown.clear();
    screen.lstPayees->item(3)->setSelected(true);
    screen.lstPayees->item(1)->setSelected(true);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();

    const PdfText pdf = PdfText::read(path);
    ASSERT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
    EXPECT_EQ(pdf.pages, 1);
    ASSERT_TRUE(pdf.contains(QStringLiteral("Brown")) && pdf.contains(QStringLiteral("Drake")));
    EXPECT_LT(pdf.find(QStringLiteral("Brown")).first().box.top(), pdf.find(QStringLiteral("Drake")).first().box.top());
    EXPECT_EQ(screen.lstPayees->count(), 2);
    EXPECT_EQ(screen.lstPrinted->count(), 2);
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("Printed <> 0 AND PERSID IN (2, 4)")), 2);
    EXPECT_EQ(outputs, 2);
}

// What an earlier command learnt of e-filed returns and of the e-file choice is not kept:
// a later Copy A print of returns none of which is e-filed prints them.
TEST_F(TaxPrintCommands, EachCommandStartsWithoutAnEarlierEfileVerdict)
{
    frmTaxPrint screen(db, prompter, host);
    const QString path = inProgramFolder(QStringLiteral("copya.pdf"));
    screen.reportOutputs = [&](bool) { return std::make_unique<PdfReportOutput>(path); };
    exec(QStringLiteral("UPDATE LogFile SET EfileMsg = '0'"));
    screen.chkCopies[CopyA]->setChecked(true);
    screen.setEfiled(true);
    screen.setEfileChosen(true);
    screen.lstPayees->item(0)->setSelected(true);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(screen.efiled());
    EXPECT_FALSE(screen.efileChosen());
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("Printed <> 0")), 1);
}

// The 1094-C from the print screen: the page chosen in its frame, the print reminder
// before the transmittal is staged, the page printed and the return counted in it.
TEST_F(TaxPrintCommands, The1094CPrintRemindsAndRunsTheChosenPage)
{
    a1095CWaitingFor1094C();
    frmTaxPrint screen(db, prompter, host);
    int reminders = 0;
    screen.printReminder = [&] {
        ++reminders;
        return true;
    };
    const QString path = inProgramFolder(QStringLiteral("transmittal.pdf"));
    screen.reportOutputs = [&](bool) { return std::make_unique<PdfReportOutput>(path); };
    EXPECT_FALSE(screen.fraPage1094C->isHidden());
    EXPECT_EQ(screen.request().page1094C, Page1094C::PartsIAndII);
    screen.optPage2->setChecked(true);
    EXPECT_EQ(screen.request().page1094C, Page1094C::PartIII);
    screen.optPage3->setChecked(true);
    EXPECT_EQ(screen.request().page1094C, Page1094C::PartIV);
    screen.optPage2->setChecked(true);

    ASSERT_EQ(screen.lstPayees->count(), 1);
    screen.optPreprinted->setChecked(true);
    screen.chkCopies[CopyA]->setChecked(true);
    screen.lstPayees->item(0)->setSelected(true);
    // "Continue to Print": the print goes on, nothing else opens.
    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(reminders, 1);
    EXPECT_TRUE(host.opened1094C.isEmpty());
    ASSERT_EQ(prompter.shown.size(), 1) << shown().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompter.shown[0].text.startsWith(QStringLiteral("Would you like to print 1094-C form for 1 employee(s)")));
    // The Part III page came out: the return is counted in the 1094-C.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(count(QStringLiteral("1095C"), QStringLiteral("YEAR = 'C94'")), 1);
}

// "Update Form" closes the reminder like "Continue to Print": the print goes on to its
// end, and then the payer's 1094-C opens, also when the user stops at the question.
TEST_F(TaxPrintCommands, Update1094CFormPrintsAndThenOpensThePayers1094C)
{
    a1095CWaitingFor1094C();
    frmTaxPrint screen(db, prompter, host);
    int reminders = 0;
    qsizetype openedAtReminder = -1;
    screen.printReminder = [&] {
        ++reminders;
        openedAtReminder = host.opened1094C.size();
        return false;
    };
    const QString path = inProgramFolder(QStringLiteral("transmittal.pdf"));
    screen.reportOutputs = [&](bool) { return std::make_unique<PdfReportOutput>(path); };
    ASSERT_EQ(screen.lstPayees->count(), 1);
    screen.optPreprinted->setChecked(true);
    screen.chkCopies[CopyA]->setChecked(true);

    screen.lstPayees->item(0)->setSelected(true);
    prompter.answers.enqueue(MsgResult::No);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(reminders, 1);
    EXPECT_EQ(openedAtReminder, 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(host.opened1094C, QStringList{QStringLiteral("1095C")});

    host.opened1094C.clear();
    screen.lstPayees->item(0)->setSelected(true);
    prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(reminders, 2);
    EXPECT_EQ(openedAtReminder, 0);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(count(QStringLiteral("1095C"), QStringLiteral("YEAR = 'C94'")), 1);
    EXPECT_EQ(host.opened1094C, QStringList{QStringLiteral("1095C")});
}

namespace {

// The transmittals from the print screen's own Preview: the W-3C, the W-3 and the 1096
// of a payer whose name, contact and explanation hold apostrophes (stored as double
// quotes) print them as apostrophes, and the stored rows keep their stored form.
TEST_F(TaxPrintCommands, TransmittalsPreviewWithTheirApostrophes)
{
    exec(QStringLiteral("UPDATE PERSON SET W2 = -1, W2C = -1 WHERE PERSID = 1"));
    exec(QStringLiteral("UPDATE [1099MISC] SET PRINTED = -1"));
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"YEAR", "X"},
                                     {"PRINTED", -1}, {"EFILE", "N"}, {"WAGES", "100"}});
    insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"YEAR", "X"},
                                      {"PRINTED", -1}, {"YR_CORR", "2014"}});
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 7}, {"YR_CORR", "2014"}, {"E_NAME", "O\"Neil Co"},
                                      {"CONTACT", "Pat O\"Hara"}});
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 7}, {"FILING", "P"}, {"E_NAME", "O\"Neil Co"}, {"WAGES", "100"}});
    insertRow(QStringLiteral("1096"), {{"COMPFEDID", 7}, {"FILING", "P"}, {"P_NAME", "O\"Neil Co"}, {"1099MISC", "X"},
                                       {"totCount", 4}});

    for (const char* form : {"W3C", "W3", "1096"}) {
        SCOPED_TRACE(form);
        const bool the1096 = QLatin1String(form) == QLatin1String("1096");
        host.caption = the1096 ? QStringLiteral("1099MISC") : QString::fromLatin1(form);
        frmTaxPrint screen(db, prompter, host);
        const QString path = inProgramFolder(QStringLiteral("%1.pdf").arg(QLatin1String(form)));
        screen.reportOutputs = [&](bool) { return std::make_unique<PdfReportOutput>(path); };
        if (the1096)
            screen.opt1096->setChecked(true);
        if (QLatin1String(form) == QLatin1String("W3C")) {
            screen.cboYear->setCurrentIndex(screen.cboYear->findText(QStringLiteral("2014")));
            screen.cboYear_Click();
        }
        ASSERT_TRUE(screen.cmdPreview->isEnabled());
        prompter.shown.clear();
        QTest::mouseClick(screen.cmdPreview, Qt::LeftButton);
        EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
        const PdfText pdf = PdfText::read(path);
        ASSERT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
        EXPECT_TRUE(pdf.contains(QStringLiteral("O'Neil")));
        EXPECT_FALSE(pdf.contains(QStringLiteral("O\"Neil")));
    }
    EXPECT_EQ(count(QStringLiteral("W3C"), QStringLiteral("E_NAME = 'O\"Neil Co'")), 1);
    EXPECT_EQ(count(QStringLiteral("W3"), QStringLiteral("E_NAME = 'O\"Neil Co'")), 1);
    EXPECT_EQ(count(QStringLiteral("1096"), QStringLiteral("P_NAME = 'O\"Neil Co'")), 1);
}

} // namespace

namespace {

// "Print Tax Copy Instructions " ticked: Preview and Print open the recipient
// instruction sheet instead of printing; nothing is marked, the selection of the list in
// use is cleared and the box unticked.
TEST_F(TaxPrintCommands, TheInstructionBoxOpensTheSheetInPlaceOfTheForms)
{
    frmTaxPrint screen(db, prompter, host);
    int outputs = 0;
    screen.reportOutputs = [&](bool) {
        ++outputs;
        return std::make_unique<PdfReportOutput>(inProgramFolder(QStringLiteral("none.pdf")));
    };
    screen.optLaser->setChecked(true);
    screen.chkCopies[CopyB]->setChecked(true);
    ASSERT_FALSE(screen.chkPrintInstructions->isHidden());
    for (QPushButton* command : {screen.cmdPrint, screen.cmdPreview}) {
        SCOPED_TRACE(command->text().toStdString());
        host.sheets.clear();
        screen.chkPrintInstructions->setChecked(true);
        screen.lstPayees->item(0)->setSelected(true);
        QTest::mouseClick(command, Qt::LeftButton);
        EXPECT_EQ(host.sheets, QStringList({"1099misc.pdf"}));
        EXPECT_FALSE(screen.chkPrintInstructions->isChecked());
        EXPECT_TRUE(screen.lstPayees->selectedItems().isEmpty());
        EXPECT_EQ(screen.cmdSelectAll->text(), QStringLiteral("Select All Recipients"));
    }
    // Clearing Copy B hides the box but leaves it ticked: the sheet still opens.
    screen.chkPrintInstructions->setChecked(true);
    screen.chkCopies[CopyB]->setChecked(false);
    ASSERT_TRUE(screen.chkPrintInstructions->isHidden());
    ASSERT_TRUE(screen.chkPrintInstructions->isChecked());
    host.sheets.clear();
    QTest::mouseClick(screen.cmdPreview, Qt::LeftButton);
    EXPECT_EQ(host.sheets, QStringList({"1099misc.pdf"}));
    EXPECT_FALSE(screen.chkPrintInstructions->isChecked());

    EXPECT_EQ(outputs, 0);
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("Printed <> 0")), 0);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
}

// After a print the analysis line counts the returns now printed, the second-form box is
// unticked (and hidden with the lines' choice), and a second press without a new choice in
// a list has no returns.
TEST_F(TaxPrintCommands, APrintEndsWithTheAnalysisLineAndTheListsUpToDate)
{
    frmTaxPrint screen(db, prompter, host);
    screen.reportOutputs = [&](bool) { return std::make_unique<PdfReportOutput>(inProgramFolder(QStringLiteral("a.pdf"))); };
    screen.optLaser->setChecked(true);
    screen.chkCopies[CopyB]->setChecked(true);
    ASSERT_TRUE(screen.lblAnalysis->text().endsWith(QStringLiteral("Printed: 0")));
    screen.lstPayees->item(0)->setSelected(true);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    ASSERT_EQ(screen.lstPrinted->count(), 1);
    EXPECT_TRUE(screen.lblAnalysis->text().endsWith(QStringLiteral("Printed: 1"))) << screen.lblAnalysis->text().toStdString();
    EXPECT_TRUE(screen.chkSecondForm->isHidden());
    EXPECT_FALSE(screen.chkSecondForm->isChecked());
    EXPECT_FALSE(screen.topListActive() || screen.bottomListActive());
    prompter.shown.clear();
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList({"Print Tax Form|Please select recipient(s)/payee(s) to print."}));
}

// The returns come from the list the user worked in last, though the other has a
// selection too.
TEST_F(TaxPrintCommands, TheReturnsComeFromTheListWorkedInLast)
{
    exec(QStringLiteral("UPDATE [1099MISC] SET PRINTED = -1 WHERE PERSID = 4"));
    frmTaxPrint screen(db, prompter, host);
    ASSERT_EQ(screen.lstPrinted->count(), 1);
    screen.lstPayees->item(0)->setSelected(true);
    screen.lstPrinted->item(0)->setSelected(true);
    const PrintRequest request = screen.request();
    EXPECT_TRUE(request.fromPrintedList);
    ASSERT_EQ(request.context.returns.size(), 1);
    EXPECT_EQ(request.context.returns[0].persId, 4);
}

// A W-3 preview leaves Copy A ticked on pre-printed paper.
TEST_F(TaxPrintCommands, AW3PreviewLeavesCopyAOnPreprintedPaper)
{
    exec(QStringLiteral("UPDATE PERSON SET W2 = -1 WHERE PERSID = 1"));
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"YEAR", "X"},
                                     {"PRINTED", -1}, {"EFILE", "N"}});
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 7}, {"FILING", "P"}, {"E_NAME", "Zeta"}});
    host.caption = QStringLiteral("W3");
    frmTaxPrint screen(db, prompter, host);
    screen.reportOutputs = [&](bool) { return std::make_unique<PdfReportOutput>(inProgramFolder(QStringLiteral("w3.pdf"))); };
    screen.chkCopies[CopyA]->setChecked(false);
    screen.chkCopies[CopyB]->setChecked(true);
    QTest::mouseClick(screen.cmdPreview, Qt::LeftButton);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(screen.chkCopies[CopyA]->isChecked());
    EXPECT_TRUE(screen.optPreprinted->isChecked());
}

} // namespace

namespace {

// Print on the PDF printer (a machine without a printer): the print dialog asks for the
// file, the forms go there and the returns are marked printed; closing the dialog
// prints and marks nothing and says nothing.
TEST_F(TaxPrintCommands, ThePdfPrinterWritesTheFormsToTheFileChosenInThePrintDialog)
{
    host.printer = Printers::pdfPrinterName();
    frmTaxPrint screen(db, prompter, host);
    const QString path = inProgramFolder(QStringLiteral("printed.pdf"));
    bool answer = false;
    int dialogs = 0;
    screen.printDialog = [&](QPrinter& printer) {
        ++dialogs;
        EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
        EXPECT_FALSE(printer.outputFileName().isEmpty());
        printer.setOutputFileName(path);
        return answer;
    };
    screen.optLaser->setChecked(true);
    screen.chkCopies[CopyB]->setChecked(true);
    screen.lstPayees->item(0)->setSelected(true);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("Printed <> 0")), 0);

    answer = true;
    screen.lstPayees->item(0)->setSelected(true);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
    const PdfText pdf = PdfText::read(path);
    ASSERT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Adams")));
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("Printed <> 0 AND PERSID = 1")), 1);
}

} // namespace

// A whole print over a file that stands under the chosen name replaces its bytes, not its
// permissions: a file of mode 0640 is still 0640 and one of mode 0444 still 0444 (for the
// owner too, though root may write any file), where a new file of the print gets another
// mode.
TEST_F(TaxPrintCommands, APrintOverAFileKeepsThatFilesPermissions)
{
    const mode_t umaskBefore = ::umask(022);
    host.printer = Printers::pdfPrinterName();
    frmTaxPrint screen(db, prompter, host);
    const QString path = inProgramFolder(QStringLiteral("kept mode.pdf"));
    const auto modeOf = [](const QString& file) {
        struct stat st {};
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
    };
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the forms printed before");
    }
    screen.optLaser->setChecked(true);
    screen.chkCopies[CopyB]->setChecked(true);
    const auto printTo = [&](const QString& file) {
        screen.printDialog = [file](QPrinter& printer) {
            printer.setOutputFileName(file);
            return true;
        };
        screen.lstPayees->item(0)->setSelected(true);
        QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    };
    const QString fresh = inProgramFolder(QStringLiteral("fresh.pdf"));
    printTo(fresh);
    ASSERT_TRUE(QFileInfo(fresh).isFile()) << shown().join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(modeOf(fresh), mode_t(0640));
    ASSERT_NE(modeOf(fresh), mode_t(0444));

    for (const mode_t mode : {mode_t(0640), mode_t(0444)}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        printTo(path);
        EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
        const PdfText pdf = PdfText::read(path);
        ASSERT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
        EXPECT_GT(pdf.pages, 0);
        EXPECT_EQ(modeOf(path), mode);
    }
    ::umask(umaskBefore);
}

namespace {

// A PDF named after the open data file (or a link to it), or after a file the program
// keeps in its folder, is not written: the data file stays whole, the returns stay
// unprinted and the run says why.
TEST_F(TaxPrintCommands, ThePdfPrinterNeverWritesOverTheDataFile)
{
    host.printer = Printers::pdfPrinterName();
    frmTaxPrint screen(db, prompter, host);
    const auto header = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.read(16) : QByteArray();
    };
    const QByteArray dataFile = header(db.GetDBName());
    ASSERT_EQ(dataFile.size(), 16);
    const QString link = inProgramFolder(QStringLiteral("forms.pdf"));
    ASSERT_TRUE(QFile::link(db.GetDBName(), link));
    const QString ownFile = QStringLiteral("That name is one the program writes or removes files of its own under");
    const struct {
        QString target;
        QString why;
    } cases[] = {
        {db.GetDBName(), QStringLiteral("That name is the Tallyform database itself.")},
        {link, QStringLiteral("That name is the Tallyform database itself.")},
        {inProgramFolder(QStringLiteral("w20152.mdb")), ownFile},
        {inProgramFolder(QStringLiteral("Tallyform2015.lock")), ownFile},
    };
    for (const auto& [target, why] : cases) {
        SCOPED_TRACE(target.toStdString());
        const bool existed = QFileInfo::exists(target);
        prompter.shown.clear();
        screen.printDialog = [&](QPrinter& printer) {
            printer.setOutputFileName(target);
            return true;
        };
        screen.optLaser->setChecked(true);
        screen.chkCopies[CopyB]->setChecked(true);
        screen.lstPayees->item(0)->setSelected(true);
        QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
        // The staging writes into the data file; the file itself stays the database.
        EXPECT_EQ(header(db.GetDBName()), dataFile);
        EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("Printed <> 0")), 0);
        if (!existed) {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
        EXPECT_TRUE(shown().join(QLatin1Char('\n')).contains(why))
            << shown().join(QLatin1Char('\n')).toStdString();
    }
}

// An output whose first page meets a failure of the data file, as a statement of the
// job that cannot read the file would throw it.
class FailingOutput : public ReportOutput {
public:
    bool isPreview() const override { return false; }
    ReportError check() override { return {}; }
    bool addPage(const ReportPage&) override { throw DbError(JetError::DiskError, QStringLiteral("Disk or network error.")); }
    void endRun() override {}
    void abort() override { aborted = true; }
    bool finish() override { return true; }
    ReportError lastError() const override { return {}; }
    bool aborted = false;
};

// An output that notes, as each page goes out, what `watch` reads on the screen.
class WatchingOutput : public ReportOutput {
public:
    explicit WatchingOutput(std::function<QString()> watch) : m_watch(std::move(watch)) {}
    bool isPreview() const override { return false; }
    ReportError check() override { return {}; }
    bool addPage(const ReportPage&) override
    {
        seen.append(m_watch());
        return true;
    }
    void endRun() override {}
    void abort() override {}
    bool finish() override { return true; }
    ReportError lastError() const override { return {}; }
    QStringList seen;

private:
    std::function<QString()> m_watch;
};

} // namespace

// A print whose job meets a failure of the data file tells the user the forms could not
// be printed, marks nothing, leaves the lists as they were, and the screen takes the next
// command, which prints.
TEST_F(TaxPrintCommands, APrintTheDataFileFailsSaysSoMarksNothingAndTheNextOnePrints)
{
    frmTaxPrint screen(db, prompter, host);
    FailingOutput* failing = nullptr;
    screen.reportOutputs = [&](bool) -> std::unique_ptr<ReportOutput> {
        if (!failing) {
            auto output = std::make_unique<FailingOutput>();
            failing = output.get();
            return output;
        }
        return std::make_unique<PdfReportOutput>(inProgramFolder(QStringLiteral("after.pdf")));
    };
    screen.optLaser->setChecked(true);
    screen.chkCopies[CopyB]->setChecked(true);
    screen.lstPayees->item(0)->setSelected(true);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    ASSERT_NE(failing, nullptr);
    EXPECT_TRUE(failing->aborted);
    // The command ends on the error as on any: the number, "  -  " and the description, OK
    // alone, no icon, the program's title.
    EXPECT_EQ(shown(), QStringList({QStringLiteral("|3043  -  Disk or network error.")}));
    EXPECT_EQ(prompter.shown.value(0).icon, MsgIcon::None);
    EXPECT_EQ(prompter.shown.value(0).buttons, MsgButtons::OKOnly);
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("Printed <> 0")), 0);
    EXPECT_EQ(screen.lstPayees->count(), 4);
    EXPECT_EQ(screen.lstPrinted->count(), 0);

    prompter.shown.clear();
    screen.lstPayees->item(0)->setSelected(true);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("Printed <> 0")), 1);
    EXPECT_EQ(screen.lstPrinted->count(), 1);
}

// Pages that went out but whose marks the data file refused: the command says so in the
// form of its other failures (OK alone, no icon, the program's title), nothing is marked
// printed, and the user's choice stands for a Down that marks them.
TEST_F(TaxPrintCommands, PrintedPagesWhoseMarksFailSaySoAndMarkNothing)
{
    frmTaxPrint screen(db, prompter, host);
    screen.reportOutputs = [&](bool) -> std::unique_ptr<ReportOutput> {
        return std::make_unique<PdfReportOutput>(inProgramFolder(QStringLiteral("marks.pdf")));
    };
    exec(QStringLiteral("CREATE TRIGGER refuse_marks BEFORE UPDATE OF Printed ON [1099MISC] "
                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    screen.optLaser->setChecked(true);
    screen.chkCopies[CopyB]->setChecked(true);
    screen.lstPayees->item(0)->setSelected(true);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    ASSERT_FALSE(prompter.shown.isEmpty());
    const auto& last = prompter.shown.last();
    EXPECT_EQ(last.text, "The forms were printed, but they could not be marked as printed.");
    EXPECT_EQ(last.title, QString());
    EXPECT_EQ(last.icon, MsgIcon::None);
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("Printed <> 0")), 0);
    EXPECT_EQ(screen.lstPayees->selectedItems().size(), 1);
    EXPECT_TRUE(screen.topListActive());
}

// While the printer's report runs the screen's progress line reads "Printing ...", drawn
// though no events run; it is empty again once the print has ended. (The batch-size box
// stands in a frame of its own.)
TEST_F(TaxPrintCommands, TheProgressLineReadsPrintingWhileTheReportRuns)
{
    frmTaxPrint screen(db, prompter, host);
    screen.show();
    WatchingOutput* watching = nullptr;
    screen.reportOutputs = [&](bool) {
        auto output = std::make_unique<WatchingOutput>([&screen] { return screen.lblProgress->text(); });
        watching = output.get();
        return output;
    };
    screen.optPreprinted->setChecked(true);
    screen.chkCopies[CopyB]->setChecked(true);
    screen.lstPayees->item(0)->setSelected(true);
    EXPECT_TRUE(screen.lblProgress->text().isEmpty());
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(watching, nullptr);
    ASSERT_FALSE(watching->seen.isEmpty());
    EXPECT_EQ(watching->seen, QStringList(watching->seen.size(), QStringLiteral("Printing ...")));
    EXPECT_TRUE(screen.lblProgress->text().isEmpty());
    EXPECT_TRUE(screen.findChild<QGroupBox*>(QStringLiteral("fraThreshold"))->isAncestorOf(screen.txtThreshold));
}

// A 1095-B printed on blank paper reads "Printing ..." while each return's pages go out,
// though the blank-paper runner writes no progress line; the progress frame stands in
// view only while a print of more than one return runs, and is gone again once it ended.
TEST_F(TaxPrintCommands, A1095PrintOnBlankPaperReadsPrintingInAFrameShownForMoreThanOneReturn)
{
    exec(QStringLiteral("UPDATE PERSON SET [1095B] = -1"));
    for (qint64 persId : {1, 2, 3})
        insertRow(QStringLiteral("1095B"), {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"FINISHED", -1},
                                            {"PRINTED", 0}, {"YEAR", ""}, {"CORRECTED", ""},
                                            {"R_SSN", QStringLiteral("123-45-678%1").arg(persId)}});
    host.caption = QStringLiteral("1095B");
    frmTaxPrint screen(db, prompter, host);
    screen.show();
    // What the progress line reads, and whether its frame is in view, as each page goes out.
    WatchingOutput* watching = nullptr;
    screen.reportOutputs = [&](bool) {
        auto output = std::make_unique<WatchingOutput>([&screen]() -> QString {
            return screen.lblProgress->text() + (screen.fraProgress->isVisible() ? "|shown" : "|hidden");
        });
        watching = output.get();
        return output;
    };
    EXPECT_FALSE(screen.fraProgress->isVisible());
    screen.optLaser->setChecked(true);
    screen.chkCopies[CopyB]->setChecked(true);
    screen.optLandscape->setChecked(true);
    // Landscape paper comes with its printer reminder.
    prompter.shown.clear();
    for (const auto& [returns, frame] : {std::pair{1, "|hidden"}, std::pair{2, "|shown"}}) {
        SCOPED_TRACE(returns);
        ASSERT_GE(screen.lstPayees->count(), returns);
        for (int i = 0; i < returns; ++i)
            screen.lstPayees->item(i)->setSelected(true);
        QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
        EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
        ASSERT_NE(watching, nullptr);
        EXPECT_EQ(watching->seen, QStringList(returns, QStringLiteral("Printing ...") + QLatin1String(frame)));
        EXPECT_TRUE(screen.lblProgress->text().isEmpty());
        EXPECT_FALSE(screen.fraProgress->isVisible());
        watching = nullptr;
    }
    EXPECT_EQ(count(QStringLiteral("1095B"), QStringLiteral("Printed <> 0")), 3);
}

// The progress frame stands in view only while a job runs: a print refused for its
// paper or copies leaves it out of view.
TEST_F(TaxPrintCommands, APrintRefusedLeavesTheProgressFrameOutOfView)
{
    frmTaxPrint screen(db, prompter, host);
    screen.show();
    screen.reportOutputs = [&](bool) { return std::make_unique<PdfReportOutput>(inProgramFolder(QStringLiteral("refused.pdf"))); };
    screen.optLaser->setChecked(true);
    for (int copy = 0; copy < int(std::size(screen.chkCopies)); ++copy)
        if (screen.chkCopies[copy])
            screen.chkCopies[copy]->setChecked(false);
    screen.lstPayees->item(0)->setSelected(true);
    screen.lstPayees->item(1)->setSelected(true);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList({"Tax Form Printing|Please select Copy option to print."}));
    EXPECT_FALSE(screen.fraProgress->isVisible());
}
