// A print to a PDF file on a full disk, on a desktop, driven as a user drives it: the
// returns, the 1096, the W-3, the W-3C, the 1095-B, the 1095-C, the 1094-B and the 1094-C
// each chosen on the print screen, printed to the PDF printer into a file of a file
// system with no room left (one the test mounts; only root may, and elsewhere the test is
// skipped). The message box says what failed, nothing is marked, and the screen keeps the
// user's choice.
#include <QString>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "FullFileSystem.h"
#include "ReadProgram.h"
#include "ScreenReader.h"
#include "ReaderHands.h"

namespace {

constexpr int kWindowMs = 20000;
const QString kProgram = QStringLiteral("Tallyform for 2015");
using Role = ScreenReader::Role;

// One print path of the print screen: the payer and the form chosen, the paper, copies
// and orientation clicked, the line chosen and what the count line then reads (none for
// a transmittal, whose totals stand in the place of the lists), and the marks the print
// would have set.
struct DesktopPrintPath {
    const char* name;
    QString payer;
    QString form;
    QStringList choices;
    bool the1096 = false;
    QString year;   // the corrected year chosen (W-3C)
    QString line;
    QString count;
    QString marks;   // the returns' marks, which the print leaves as it found them
    QString marked;
    // The buttons that answer what the print asks before its printer's dialog: the
    // window, the button.
    QList<std::pair<QString, QString>> answers = {};
};

class PrintFailuresOnADesktop : public ReadProgram<DesktopTest> {
protected:
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override
    {
        return {QStringLiteral("xwininfo"), QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")};
    }

    // Beside the testing data's 1099-MISC returns: the second payer's both printed (its
    // 1096 then prints), a printed W-2 of the first payer with its W-3, and a 1095-B of the
    // third payer.
    void beforeStart() override
    {
        ASSERT_TRUE(onDataFile({
            {QStringLiteral("UPDATE [1099MISC] SET PRINTED = -1 WHERE COMPFEDID = 2"), {}},
            {QStringLiteral("INSERT INTO [1096] (COMPFEDID, FILING, P_NAME, [1099MISC], totCount) VALUES (2, 'P', "
                            "'Sample Property Management', 'X', 2)"),
             {}},
            {QStringLiteral("UPDATE PERSON SET W2 = -1 WHERE COMPANYID = 1 AND PERSID = 1"), {}},
            {QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, YEAR, PRINTED, EFILE, WAGES) VALUES (1, 1, "
                            "'1', 'X', -1, 'N', '100.00')"),
             {}},
            {QStringLiteral("INSERT INTO W3 (COMPFEDID, FILING, E_NAME, WAGES) VALUES (1, 'P', 'Demo Hardware Supply', "
                            "'100.00')"),
             {}},
            {QStringLiteral("UPDATE PERSON SET [1095B] = -1 WHERE COMPANYID = 3 AND PERSID = 1"), {}},
            {QStringLiteral("INSERT INTO [1095B] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, PRINTED, YEAR, CORRECTED, "
                            "R_SSN) VALUES (3, 1, '1', -1, 0, '', '', '412-36-5806')"),
             {}},
            // A printed W-2C of 2014 with its W-3C; a 1095-C of the first payer's second
            // recipient, and its first recipient's printed one waiting for the 1094-C; a
            // printed 1095-B of the second payer waiting for the 1094-B.
            {QStringLiteral("UPDATE PERSON SET W2C = -1 WHERE COMPANYID = 1 AND PERSID = 1"), {}},
            {QStringLiteral("INSERT INTO W2C (COMPFEDID, PERSID, ID_CLIENT, YEAR, PRINTED, YR_CORR) VALUES (1, 1, '1', "
                            "'X', -1, '2014')"),
             {}},
            {QStringLiteral("INSERT INTO W3C (COMPFEDID, YR_CORR, E_NAME) VALUES (1, '2014', 'Demo Hardware Supply')"),
             {}},
            {QStringLiteral("UPDATE PERSON SET [1095C] = -1 WHERE COMPANYID = 1 AND PERSID IN (1, 2)"), {}},
            {QStringLiteral("INSERT INTO [1095C] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, PRINTED, YEAR, CORRECTED, "
                            "R_SSN) VALUES (1, 2, '1', -1, 0, '', '', '412-36-5802')"),
             {}},
            {QStringLiteral("INSERT INTO [1095C] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, PRINTED, YEAR, CORRECTED, "
                            "R_SSN) VALUES (1, 1, '1', -1, -1, '94', '', '412-36-5801')"),
             {}},
            {QStringLiteral("UPDATE PERSON SET [1095B] = -1 WHERE COMPANYID = 2 AND PERSID = 1"), {}},
            {QStringLiteral("INSERT INTO [1095B] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, PRINTED, YEAR, CORRECTED, "
                            "R_SSN) VALUES (2, 1, '1', -1, -1, '94', '', '412-36-5804')"),
             {}},
        }));
    }

    void handled() const { EXPECT_TRUE(program.handled()) << "the program did not handle what it was sent"; }

    // The button `caption` of the window read as `window`: a frame, a dialog or a message
    // box (roles 23, 16 and 2).
    ::testing::AssertionResult press(const QString& window, const QString& caption)
    {
        const ScreenReader::Finder button = [=](const QList<ScreenReader::Object>& objects) {
            for (const ScreenReader::Object& object : objects) {
                const uint role = uint(object.role);
                if ((role == 23 || role == 16 || role == 2) && object.name == window) {
                    if (std::optional<ScreenReader::Object> found
                        = ScreenReader::named(Role::PushButton, caption)(ScreenReader::inside(objects, object)))
                        return found;
                }
            }
            return std::optional<ScreenReader::Object>();
        };
        return hands.clickOn(button, caption.toStdString() + " of " + window.toStdString());
    }
    // The payer typed into the payer list, then the form picked in the form list; the
    // notice a form type brings is closed.
    void choose(const QString& payer, const QString& form)
    {
        const QList<ScreenReader::Object> lists
            = reader.waitFor(kProgram, Role::ComboBox, [](const QString&) { return true; }, kWindowMs);
        ASSERT_GE(lists.size(), 2);
        ASSERT_TRUE(session.click(lists[0].centre()));
        handled();
        ASSERT_TRUE(session.type(payer));
        ASSERT_TRUE(session.keys({QStringLiteral("Return")}));
        handled();
        ASSERT_TRUE(session.click(lists[1].centre()));
        handled();
        // The click was handled: a notice the form type brings shows now.
        ASSERT_TRUE(hands.clickOn(ScreenReader::named(Role::ListItem, form), form.toStdString()));
        if (const std::optional<DesktopSession::Window> notice
            = session.window(QStringLiteral("How-to Test Print Alignment"))) {
            ASSERT_TRUE(session.activate(*notice));
            ASSERT_TRUE(session.keys({QStringLiteral("alt+F4")}));
            handled();
        }
    }
    // Whether the count line reads `count`, waited for.
    bool countReads(const QString& count)
    {
        return !reader.waitFor(kProgram, Role::Label, [&](const QString& read) { return read == count; }, kWindowMs)
                    .isEmpty();
    }
    // The lines shown selected in the lists.
    QStringList selectedLines()
    {
        QStringList lines;
        for (const ScreenReader::Object& line : reader.find(kProgram, Role::ListItem, [](const QString&) { return true; })) {
            if (line.selected)
                lines.append(line.name.simplified());
        }
        return lines;
    }
    // The text of the message box that tells what failed, waited for.
    QString toldRead()
    {
        const QList<ScreenReader::Object> told = reader.waitFor(
            kProgram, Role::Label, [](const QString& read) { return read.contains(u"was not written"); }, kWindowMs);
        return told.isEmpty() ? QString() : told.first().name;
    }

    ReaderHands hands{session, reader, [this] { return program.handled(); }};
};

// The paths of the print screen: the returns, each transmittal, the 1095 returns and the
// 1094 transmittals.
QList<DesktopPrintPath> PrintPaths()
{
    const QString toPrint = QStringLiteral("1 payee(s) selected to print.");
    const std::pair<QString, QString> yes{QStringLiteral("Print Tax Form"), QStringLiteral("Yes")};
    return {
        {"the returns (1099-MISC)", "Demo", "1099-MISC", {"Laser Generated (Blank)", "Copy B"}, false, {}, "Baker",
         toPrint, "SELECT count(*) FROM [1099MISC] WHERE COMPFEDID = 1 AND PRINTED <> 0", "0"},
        {"the 1096", "Sample", "1099-MISC", {"Copy A"}, true, {}, {}, {},
         "SELECT count(*) FROM [1099MISC] WHERE COMPFEDID = 2 AND PRINTED <> 0", "2"},
        {"the W-3", "Demo", "W-3", {"Pre-printed"}, false, {}, {}, {},
         "SELECT count(*) FROM W2 WHERE COMPFEDID = 1 AND PRINTED <> 0", "1"},
        {"the W-3C", "Demo", "W-3C", {}, false, "2014", {}, {},
         "SELECT count(*) FROM W2C WHERE COMPFEDID = 1 AND PRINTED <> 0", "1"},
        {"the 1095-B", "Jordan", "1095-B", {"Laser Generated (Blank)", "Employee Copy", "Landscape Layout"}, false, {},
         "Fischer", toPrint, "SELECT count(*) FROM [1095B] WHERE COMPFEDID = 3 AND PRINTED <> 0", "0"},
        {"the 1095-C", "Demo", "1095-C", {"Laser Generated (Blank)", "Employee Copy", "Landscape Layout"}, false, {},
         "Baker", toPrint, "SELECT count(*) FROM [1095C] WHERE COMPFEDID = 1 AND PRINTED <> 0", "1"},
        {"the 1094-B", "Sample", "1094-B", {"Pre-printed", "IRS Copy"}, false, {}, "Diaz", toPrint,
         "SELECT group_concat(YEAR) FROM [1095B] WHERE COMPFEDID = 2", "94", {yes}},
        {"the 1094-C", "Demo", "1094-C", {"Pre-printed", "IRS Copy", "Part I & II"}, false, {}, "Anders", toPrint,
         "SELECT group_concat(YEAR) FROM [1095C] WHERE COMPFEDID = 1 AND PERSID = 1", "94",
         {{QStringLiteral("Authoritative Transmittal Message"), QStringLiteral("Continue to Print")}, yes}},
    };
}

TEST_F(PrintFailuresOnADesktop, APrintToAFullDiskSaysWhatFailedMarksNothingAndKeepsTheChoice)
{
    const FullFileSystem disk(inProgramFolder(QStringLiteral("full")));
    if (!disk.full())
        GTEST_SKIP() << "no file system of its own can be mounted here (it takes root)";
    const QString target = inProgramFolder(QStringLiteral("full/forms.pdf"));
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"),
                              QStringLiteral("Left"), QStringLiteral("Return")}));
    handled();
    for (const DesktopPrintPath& path : PrintPaths()) {
        SCOPED_TRACE(path.name);
        choose(path.payer, path.form);
        if (HasFatalFailure())
            return;
        if (path.the1096) {
            ASSERT_TRUE(hands.clickOn(ScreenReader::named(Role::CheckBox, QStringLiteral("1096")), "1096"));
        }
        if (!path.year.isEmpty()) {
            ASSERT_TRUE(hands.clickOn(ScreenReader::onLine(Role::ComboBox, QStringLiteral("Year:")), "the year list"));
            ASSERT_TRUE(hands.clickOn(ScreenReader::named(Role::ListItem, path.year), "the year"));
        }
        for (const QString& choice : path.choices) {
            const bool box = choice.contains(QLatin1String("Copy"));
            ASSERT_TRUE(hands.clickOn(ScreenReader::named(box ? Role::CheckBox : Role::RadioButton, choice), choice.toStdString()));
        }
        // A reminder that comes with the orientation, handled with its click, is closed.
        if (ScreenReader::named(Role::PushButton, QStringLiteral("OK"))(reader.everything(kProgram))) {
            ASSERT_TRUE(hands.clickOn(ScreenReader::named(Role::PushButton, QStringLiteral("OK")), "OK"));
        }
        if (!path.line.isEmpty()) {
            ASSERT_TRUE(hands.clickOn([&](const QList<ScreenReader::Object>& objects) {
                return ScreenReader::first(objects, Role::ListItem,
                                           [&](const QString& read) { return read.contains(path.line); });
            }, path.line.toStdString()));
            ASSERT_TRUE(countReads(path.count)) << reader.namesOf(kProgram, Role::Label).join(" | ").toStdString();
        }
        const QStringList captions = reader.namesOf(kProgram, Role::Label);
        const QStringList chosen = selectedLines();

        ASSERT_TRUE(press(QStringLiteral("Tax Form Printing"), QStringLiteral("Print")));
        for (const auto& [window, button] : path.answers)
            ASSERT_TRUE(press(window, button));
        ASSERT_TRUE(hands.clickOn(ScreenReader::named(Role::Text, QStringLiteral("Output file:")), "the output file"));
        ASSERT_TRUE(session.keys({QStringLiteral("ctrl+a")}));
        ASSERT_TRUE(session.type(target));
        handled();
        ASSERT_TRUE(press(QStringLiteral("Print to PDF"), QStringLiteral("Print")));

        EXPECT_EQ(toldRead(), QStringLiteral("The file ") + target
                                  + QStringLiteral(" was not written: it could not be written to its end, and the disk "
                                                   "may be full. No return was marked as printed."));
        ASSERT_TRUE(press(kProgram, QStringLiteral("OK")));
        // The screen stands as the user left it (its count line among its captions, the
        // lines chosen), and nothing is on the disk or marked.
        EXPECT_EQ(reader.namesOf(kProgram, Role::Label), captions);
        EXPECT_EQ(selectedLines(), chosen);
        EXPECT_EQ(disk.others(), QStringList());
        EXPECT_EQ(readDataFile(path.marks).value(0).value(0), path.marked);
    }
}

} // namespace
