// The spreadsheet import and the e-file submission, given on a desktop while another
// program reads the data file: the message says what was not done and why, nothing shows
// as done, and once the other program has let go the same command does the work, which
// the data file still holds after File > Exit. The program is the built program itself.

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "EfileServiceStandInOnADesktop.h"
#include "EfileWorkbookTemplate.h"
#include "Eventually.h"
#include "FileDialogOnADesktop.h"
#include "HeldDataFileOnADesktop.h"
#include "ImportScreenOnADesktop.h"
#include "ListBesideACaption.h"
#include "MiscImportOnADesktop.h"
#include "WorkbookFiles.h"

namespace {

// Utilities > Import Current Year Tax Forms, on the first payer's 1099-MISC returns.
class SheetImportOnADesktop : public MiscImportOnADesktop {
protected:
    // The import screen's Import, answered Add, and the workbook chosen in its file dialog.
    ::testing::AssertionResult importTheWorkbook(const QString& path)
    {
        if (auto clicked = clickOn(Role::PushButton, reads(QStringLiteral("Import")), "Import"); !clicked)
            return clicked;
        if (auto clicked = clickOn(Role::PushButton, reads(QStringLiteral("Add")), "Add"); !clicked)
            return clicked;
        return ChooseFileInTheDialog(session, QStringLiteral("Open Tax File"), path, kShowMs);
    }
};

TEST_F(SheetImportOnADesktop, AnImportRefusedStoresNoRowAndTheSameImportStoresBothOnceTheReadEnds)
{
    // The 1099-MISC sheet as its template lays it out, the records from row 10: each
    // recipient's name, TIN and address, and box 1 in column S.
    const QString workbook = inProgramFolder(QStringLiteral("misc.xlsx"));
    QStringList ann(19);
    ann[0] = QStringLiteral("Ann");
    ann[2] = QStringLiteral("Quillan");
    ann[5] = QStringLiteral("400-12-3451");
    ann[6] = QStringLiteral("1 Elm St");
    ann[8] = QStringLiteral("Denver");
    ann[9] = QStringLiteral("CO");
    ann[10] = QStringLiteral("80202");
    ann[18] = QStringLiteral("150");
    QStringList bo = ann;
    bo[0] = QStringLiteral("Bo");
    bo[2] = QStringLiteral("Vanterpool");
    bo[5] = QStringLiteral("400-12-3452");
    bo[6] = QStringLiteral("2 Oak St");
    bo[8] = QStringLiteral("Boulder");
    bo[10] = QStringLiteral("80301");
    bo[18] = QStringLiteral("275.50");
    WriteTextWorkbook(workbook, QStringLiteral("y151099MISC"), {ann, bo}, 10);

    // The first payer's 1099-MISC, a workbook of two records.
    const std::optional<DesktopSession::Window> screen = OpenTheImportOfTheFirstPayersMisc(
        hands, session, program, QStringLiteral("Spreadsheet (Excel)"), QStringLiteral("2"), kShowMs);
    ASSERT_TRUE(screen);

    const QString done = QStringLiteral("1099-MISC tax file is imported.");
    expectRefusedWhileAnotherProgramReads([&] { return importTheWorkbook(workbook); });
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(labelShows(done)) << reader.namesOf(programName(), Role::Label).join(u" | ").toStdString();

    // The other program gone, the same Import, on the payer, form and count still chosen,
    // stores both.
    ASSERT_TRUE(session.activate(*screen));
    ASSERT_TRUE(importTheWorkbook(workbook));
    EXPECT_TRUE(eventuallyEquals([&] { return storedImported(); }, QStringLiteral("2")));
    EXPECT_FALSE(reader.waitFor(programName(), Role::Label, holds(done), kShowMs).isEmpty())
        << reader.namesOf(programName(), Role::Label).join(u" | ").toStdString();

    ASSERT_TRUE(session.activate(*screen));
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Close")), "Close"));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedImported(), QStringLiteral("2"));
    EXPECT_EQ(storedRents(QStringLiteral("QUILLAN")), QStringLiteral("150.00"));
    EXPECT_EQ(storedRents(QStringLiteral("VANTERPOOL")), QStringLiteral("275.50"));
}

// The e-file screen of a data file with an e-file account, in a program folder laid out
// as an installation leaves it (the workbook templates, the E-file folder, our uploader),
// the service stand-in taking every upload. The first payer's three finished 1099-MISC
// returns are not e-filed yet, and the payer is listed to e-file them.
class EfileSubmissionOnADesktop : public HeldDataFileOnADesktop {
protected:
    // Whether the service keeps an upload waiting until the test lets it answer.
    virtual bool holdsUploads() const { return false; }

    void beforeStart() override
    {
        QStringList arguments{EfileAccountFoundAnswer(QString::fromLatin1(kUserId)), QStringLiteral("--upload"),
                              QStringLiteral("{\"UploadDataResult\":{\"Successful\":true,\"PartnerWebAddress\":\"\"}}")};
        if (holdsUploads())
            arguments << QStringLiteral("--hold-uploads");
        const QString folder = inProgramFolder(QString());
        ASSERT_TRUE(StartEfileServiceStandIn(service, arguments, folder, kShowMs));
        ASSERT_TRUE(WriteEfileTemplates(folder + QStringLiteral("Export_Template")));
        ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("E-file")));
        ASSERT_TRUE(QFile::link(QStringLiteral(EFILE_UPLOADER), folder + QStringLiteral("EfileUpload")));
        ASSERT_TRUE(onDataFile(
            {{QStringLiteral("DELETE FROM EfileAccount"), {}},
             {QStringLiteral("INSERT INTO EfileAccount (Efile_EMAIL, UserID, AccountCreated) VALUES (?, ?, '-1')"),
              {QStringLiteral("ann@example.com"), QString::fromLatin1(kUserId)}},
             {QStringLiteral("UPDATE [1099MISC] SET CORRECTED = '', EFILE = 'N' WHERE COMPFEDID = 1"), {}},
             {QStringLiteral("DELETE FROM EfileLog WHERE TaxForm = '1099MISC'"), {}},
             {QStringLiteral("INSERT INTO EfileLog (CompanyID, PayerName, TaxForm, Pay_Year, FileIndicator, Agency, "
                             "Filed) VALUES (1, 'Demo Hardware Supply', '1099MISC', '2015', 'OO', 'IRS', 0)"),
              {}}}));
    }
    void TearDown() override
    {
        EndProcess(service);
        HeldDataFileOnADesktop::TearDown();
    }

    // The first payer's 1099-MISC returns marked e-filed, and its Filed mark.
    QString storedEfiled() const
    {
        return storedValue(QStringLiteral("SELECT COUNT(*) FROM [1099MISC] WHERE COMPFEDID = 1 AND EFILE = 'Y'"));
    }
    QString storedFiled() const
    {
        return storedValue(QStringLiteral("SELECT Filed FROM EfileLog WHERE CompanyID = 1 AND TaxForm = '1099MISC'"));
    }
    // The uploads the service has received so far.
    int uploads()
    {
        while (service.waitForReadyRead(0))
            ;
        heard += service.readAllStandardOutput();
        return int(heard.count("upload\n"));
    }

    // E-File > E-file My Forms, logged in with a password, in multiple-payer mode on the
    // 1099-MISC, the first payer chosen among those to e-file.
    std::optional<DesktopSession::Window> openTheEfileScreen()
    {
        if (!program.activateMain()
            || !press({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Return")})) {
            ADD_FAILURE() << "the E-File menu did not open";
            return std::nullopt;
        }
        const std::optional<DesktopSession::Window> logIn = session.waitForWindow(QStringLiteral("Log In to E-file"), kShowMs);
        if (!logIn || !session.activate(*logIn)) {
            ADD_FAILURE() << "no log-in came";
            return std::nullopt;
        }
        EXPECT_TRUE(clickOn(Role::PasswordText, [](const QString&) { return true; }, "the password box"));
        EXPECT_TRUE(session.type(QStringLiteral("Secret#1")));
        EXPECT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Log In")), "Log In"));
        const std::optional<DesktopSession::Window> screen = session.waitForWindow(QStringLiteral("E-file My Forms"), kShowMs);
        if (!screen || !session.activate(*screen)) {
            ADD_FAILURE() << "no e-file screen came";
            return std::nullopt;
        }
        EXPECT_TRUE(clickOn(Role::RadioButton, reads(QStringLiteral("Multiple Payers")), "Multiple Payers"));
        // The notice that every available return of the payers chosen goes, answered.
        EXPECT_TRUE(answerTheMessage(QStringLiteral("You have selected the Multiple Payers option")));
        EXPECT_TRUE(session.activate(*screen));
        EXPECT_TRUE(ChooseInTheListBeside(hands, session, program, QStringLiteral("Select the form"),
                                          QStringLiteral("1099-MISC")));
        EXPECT_TRUE(eventuallyEquals([&] { return payerCounts(); }, QStringLiteral("1 Payers|0 Payers")));
        EXPECT_TRUE(clickOn(Role::ListItem, holds(QStringLiteral("Demo Hardware Supply")), "the first payer to e-file"));
        return screen;
    }
    // The captions under the payers to e-file and the payers e-filed, left to right.
    QString payerCounts()
    {
        QList<Object> counts = reader.find(programName(), Role::Label, [](const QString& read) {
            return read.trimmed().endsWith(u" Payers");
        });
        std::sort(counts.begin(), counts.end(),
                  [](const Object& a, const Object& b) { return a.place.left() < b.place.left(); });
        QStringList names;
        for (const Object& count : counts)
            names << count.name.trimmed();
        return names.join(u'|');
    }

    static constexpr const char* kUserId = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
    QProcess service;
    QByteArray heard;
};

TEST_F(EfileSubmissionOnADesktop, ASubmissionRefusedUploadsNothingAndMarksNothingAndTheSameClickFilesItOnceTheReadEnds)
{
    const std::optional<DesktopSession::Window> screen = openTheEfileScreen();
    ASSERT_TRUE(screen);
    const QString chosen = QStringLiteral("1 payer(s) selected.");
    ASSERT_TRUE(labelShows(chosen));
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        [&] { return clickOn(Role::PushButton, reads(QStringLiteral("E-File")), "E-File"); },
        QStringLiteral("Nothing was uploaded"),
        {QStringLiteral("Nothing was uploaded, and no return was marked as e-filed.")}));
    // Nothing left for the service, nothing marked, and the payer still chosen to e-file,
    // none listed e-filed.
    EXPECT_EQ(uploads(), 0);
    EXPECT_EQ(storedEfiled(), QStringLiteral("0"));
    EXPECT_EQ(storedFiled(), QStringLiteral("0"));
    EXPECT_TRUE(labelShows(chosen)) << reader.namesOf(programName(), Role::Label).join(u" | ").toStdString();
    EXPECT_EQ(payerCounts(), QStringLiteral("0 Payers"));

    // The other program gone, the same click uploads the returns and lists the payer
    // among the e-filed.
    ASSERT_TRUE(session.activate(*screen));
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("E-File")), "E-File"));
    EXPECT_TRUE(eventuallyEquals([&] { return payerCounts(); }, QStringLiteral("0 Payers|1 Payers"), 60000));
    EXPECT_EQ(uploads(), 1);
    EXPECT_EQ(storedEfiled(), QStringLiteral("3"));
    EXPECT_EQ(storedFiled(), QStringLiteral("-1"));

    ASSERT_TRUE(closeTheWindow(*screen));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedEfiled(), QStringLiteral("3"));
    EXPECT_EQ(storedFiled(), QStringLiteral("-1"));
}

// The same, the service holding each upload until the test lets it answer.
class EfileUploadHeldOnADesktop : public EfileSubmissionOnADesktop {
protected:
    bool holdsUploads() const override { return true; }

    // On the e-file screen, E-File clicked, and another program starting to read the data
    // file while the upload waits for its answer: the returns' marks are kept with the
    // collection before the upload; the payer's Filed mark, which comes once the upload
    // went through in a unit of its own, is refused. The upload cannot be taken back: the
    // refusal is told with its reason and the mark offered again (Retry, Cancel), and
    // nothing shows the payer as e-filed. The other program has let go when this returns,
    // the offer still standing.
    void uploadWhileAReadRefusesTheMark()
    {
        ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("E-File")), "E-File"));
        ASSERT_TRUE(eventually([&] {
            service.waitForReadyRead(100);
            return uploads() == 1;
        })) << "no upload came";
        WriterProcess other;
        ASSERT_TRUE(holdARead(other));
        service.write("\n");
        ASSERT_TRUE(service.waitForBytesWritten(kShowMs)) << "the service was not let answer";
        const QList<Object> told
            = reader.waitFor(programName(), Role::Label, holds(QStringLiteral("were not marked as e-filed")), kShowMs);
        ASSERT_EQ(told.size(), 1) << "the labels read: "
                                  << reader.namesOf(programName(), Role::Label).join(u" | ").toStdString();
        EXPECT_TRUE(told.constFirst().name.contains(u"The forms were uploaded, but the payer(s) were not marked as e-filed.")
                    && told.constFirst().name.contains(lockedReason()))
            << told.constFirst().name.toStdString();
        EXPECT_TRUE(buttonShows(QStringLiteral("Retry")) && buttonShows(QStringLiteral("Cancel")));
        EXPECT_EQ(storedEfiled(), QStringLiteral("3"));
        EXPECT_EQ(storedFiled(), QStringLiteral("0"));
        other.finish();
    }
};

// Once the other program has let go, Retry writes the mark: the payer is listed among the
// e-filed, and stays so after File > Exit.
TEST_F(EfileUploadHeldOnADesktop, APayersMarkRefusedAfterTheUploadIsOfferedAgainAndRetryWritesItOnceTheReadEnds)
{
    const std::optional<DesktopSession::Window> screen = openTheEfileScreen();
    ASSERT_TRUE(screen);
    uploadWhileAReadRefusesTheMark();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Retry")), "Retry"));
    EXPECT_TRUE(eventuallyEquals([&] { return storedFiled(); }, QStringLiteral("-1")));
    EXPECT_TRUE(eventuallyEquals([&] { return payerCounts(); }, QStringLiteral("0 Payers|1 Payers")));
    EXPECT_FALSE(labelShows(QStringLiteral("were not marked as e-filed")));

    ASSERT_TRUE(closeTheWindow(*screen));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(uploads(), 1);
    EXPECT_EQ(storedEfiled(), QStringLiteral("3"));
    EXPECT_EQ(storedFiled(), QStringLiteral("-1"));
}

// Return, as a user who presses it on any message does, leaves the mark: the screen shows
// what the data file holds, the payer not marked, listed to e-file and none among the
// e-filed, and so does the data file after File > Exit.
TEST_F(EfileUploadHeldOnADesktop, APayersMarkRefusedAfterTheUploadIsLeftByReturnAndTheScreenShowsItNotFiled)
{
    const std::optional<DesktopSession::Window> screen = openTheEfileScreen();
    ASSERT_TRUE(screen);
    uploadWhileAReadRefusesTheMark();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(press({QStringLiteral("Return")}));
    EXPECT_TRUE(eventually([&] { return !labelShows(QStringLiteral("were not marked as e-filed")); }))
        << "the offer stays";
    EXPECT_TRUE(eventuallyEquals([&] { return payerCounts(); }, QStringLiteral("1 Payers|0 Payers")));
    EXPECT_EQ(storedFiled(), QStringLiteral("0"));

    ASSERT_TRUE(closeTheWindow(*screen));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(uploads(), 1);
    EXPECT_EQ(storedEfiled(), QStringLiteral("3"));
    EXPECT_EQ(storedFiled(), QStringLiteral("0"));
}

} // namespace
