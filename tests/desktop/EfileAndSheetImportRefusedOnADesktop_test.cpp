// The spreadsheet import and the e-file submission, given on a desktop while another
// program reads the data file: the message says what was not done and why, nothing shows
// as done, and once the other program has let go the same command does the work, which
// the data file still holds after File > Exit. The program is the built program itself.

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

#include "Eventually.h"
#include "FileDialogOnADesktop.h"
#include "HeldDataFileOnADesktop.h"
#include "WorkbookFiles.h"

namespace {

// Utilities > Import Current Year Tax Forms, on the first payer's 1099-MISC returns.
class SheetImportOnADesktop : public HeldDataFileOnADesktop {
protected:
    // The returns of the two recipients the workbook brings.
    QString storedImported() const
    {
        return storedValue(QStringLiteral("SELECT COUNT(*) FROM [1099MISC] r JOIN PERSON p ON p.PersID = r.PERSID "
                                          "AND p.COMPANYID = r.COMPFEDID WHERE r.COMPFEDID = 1 "
                                          "AND UPPER(p.LNAME) IN ('QUILLAN', 'VANTERPOOL')"));
    }
    QString storedReturns() const
    {
        return storedValue(QStringLiteral("SELECT COUNT(*) FROM [1099MISC] WHERE COMPFEDID = 1"));
    }
    QString storedRents(const QString& last) const
    {
        return storedValue(QStringLiteral("SELECT RENTS FROM [1099MISC] r JOIN PERSON p ON p.PersID = r.PERSID "
                                          "AND p.COMPANYID = r.COMPFEDID WHERE r.COMPFEDID = 1 AND UPPER(p.LNAME) = '")
                           + last + QLatin1Char('\''));
    }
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
    const QString before = storedReturns();

    // The first payer, the 1099-MISC template (from the record count back to it), a
    // workbook of two records.
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(press({QStringLiteral("alt+u"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
    const std::optional<DesktopSession::Window> screen = session.waitForWindow(QStringLiteral("Import Data"), kShowMs);
    ASSERT_TRUE(screen) << "no import screen opened";
    ASSERT_TRUE(session.activate(*screen));
    ASSERT_TRUE(press({QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(session.type(QStringLiteral("Demo")));
    QStringList toTemplate{QStringLiteral("Return"), QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"),
                           QStringLiteral("shift+Tab")};
    toTemplate << QStringList(14, QStringLiteral("Down"));
    ASSERT_TRUE(press(toTemplate));
    ASSERT_TRUE(clickOn(Role::RadioButton, reads(QStringLiteral("Spreadsheet (Excel)")), "Spreadsheet (Excel)"));
    ASSERT_TRUE(clickOn(ScreenReader::onLine(Role::Text, QStringLiteral("# of Records")), "the record count"));
    ASSERT_TRUE(session.type(QStringLiteral("2")));
    ASSERT_TRUE(program.handled());

    const QString done = QStringLiteral("1099-MISC tax file is imported.");
    {
        WriterProcess other;
        ASSERT_TRUE(holdARead(other));
        ASSERT_TRUE(importTheWorkbook(workbook));
        const std::optional<QString> told = answerTheMessage(QStringLiteral("could not be completed"));
        ASSERT_TRUE(told);
        EXPECT_TRUE(told->contains(u"The import could not be completed and nothing was changed.")
                    && told->contains(u"The step that failed: ") && told->contains(lockedReason()))
            << told->toStdString();
        other.finish();
    }
    EXPECT_EQ(storedImported(), QStringLiteral("0"));
    EXPECT_EQ(storedReturns(), before);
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

} // namespace
