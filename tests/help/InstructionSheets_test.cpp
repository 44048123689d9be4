/*
 * Checks the table of instruction sheets and the two functions that open help documents. The first
 * tests work on the table alone: a form type key is turned into an index, and the entry at that
 * index gives the caption and file name. The fixture tests then pass such an entry to
 * OpenInstructionSheet, with a fake shell recording what would be opened and a fake prompter
 * recording what would be said. The disk decides between the two: a sheet that is present goes to
 * the shell, a missing one leads to a message.
 */
#include "InstructionSheets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "GuidanceFixture.h"

namespace {

class InstructionSheetsTest : public FreshProgramFolder {
protected:
    void putSheet(const QString& file)
    {
        // Opening a QFile for writing creates the file but not its folder, so the folder has to
        // come first.
        QDir(programFolder()).mkpath("Instructions");
        QFile sheet(inProgramFolder("Instructions/" + file));
        // A failed ASSERT leaves only this helper; the calling test runs on and meets its own
        // checks.
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        sheet.write("%PDF-1.4\n");
    }

    FakeShell shell;
    FakePrompter prompter;
};

} // namespace

TEST(InstructionSheets, EachFormTypeKeySelectsItsSheet)
{
    const struct {
        const char* key;
        const char* caption;
        const char* file;
    } cases[] = {
        {"", "1099-MISC", "i1099msc.pdf"},
        {"W2", "W-2 and W-3", "iw2-w3-w2c-w3c.pdf"},
        {"W3", "W-2C and W-3C", "iw2-w3-w2c-w3c.pdf"},
        {"W2C", "W-2C and W-3C", "iw2-w3-w2c-w3c.pdf"},
        {"W3C", "W-2C and W-3C", "iw2-w3-w2c-w3c.pdf"},
        {"W2G", "W-2G", "iw2g.pdf"},
        {"1099A", "1099-A and 1099-C", "i1099a and 1099c.pdf"},
        {"1099C", "1099-A and 1099-C", "i1099a and 1099c.pdf"},
        {"1099B", "1099-B", "i1099b.pdf"},
        {"1099CAP", "1099-CAP", "i1099cap.pdf"},
        {"1099DIV", "1099-DIV", "i1099div.pdf"},
        {"1099G", "1099-G", "i1099g.pdf"},
        {"1099H", "1099-H", ""},
        {"1099INT", "1099-INT and 1099-OID", "i1099int.pdf"},
        {"1099OID", "1099-INT and 1099-OID", "i1099int.pdf"},
        {"1099LTC", "1099-LTC", "i1099ltc.pdf"},
        {"1099MISC", "1099-MISC", "i1099msc.pdf"},
        {"1099MSA", "1099-SA and 5498-SA", "i1099sa and 5498sa.pdf"},
        {"5498MSA", "1099-SA and 5498-SA", "i1099sa and 5498sa.pdf"},
        {"1099PATR", "1099-PATR", "i1099patr.pdf"},
        {"1099Q", "1099-Q", "i1099q.pdf"},
        {"1099R", "1099-R and 5498", "i1099r and 5498.pdf"},
        {"1099S", "1099-S", "i1099s.pdf"},
        {"1098", "1098", "i1098.pdf"},
        {"1098E", "1098-E and 1098-T", "i1098e and 1098t.pdf"},
        {"1098T", "1098-E and 1098-T", "i1098e and 1098t.pdf"},
        {"3921", "3921 and 3922", "i3921 and 3922.pdf"},
        {"3922", "3921 and 3922", "i3921 and 3922.pdf"},
        {"5498", "5498", "i1099r and 5498.pdf"},
        {"5498ESA", "5498-ESA", "i5498esa.pdf"},
        // Not in the table: the default stays.
        {"1096", "1099-MISC", "i1099msc.pdf"},
        {"1094B", "1099-MISC", "i1099msc.pdf"},
        {"1095C", "1099-MISC", "i1099msc.pdf"},
        {"w2", "1099-MISC", "i1099msc.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The second argument is the answer for a key the table does not know. Keys are compared
        // with case: "W2" gives the "W-2 and W-3" entry, while "w2" falls back to the default,
        // 1099-MISC.
        const qsizetype chosen = PreselectFormType(c.key, DefaultInstructionSheet());
        // at() needs a valid index, so a negative result has to stop the test here.
        ASSERT_GE(chosen, 0);
        EXPECT_EQ(InstructionSheets().at(chosen).caption, c.caption);
        EXPECT_EQ(InstructionSheets().at(chosen).file, c.file);
    }
}

TEST(InstructionSheets, TheVisibleOptionsStandInThreeColumnsAndTwoAreHidden)
{
    qsizetype visible = 0;
    // Columns are numbered from 1, so slot 0 has to stay at 0; the other three add up to the
    // visible count, 8 + 8 + 7 = 23.
    QList<int> perColumn(4, 0);
    for (const InstructionSheet& sheet : InstructionSheets()) {
        if (!sheet.hidden) {
            ++visible;
            ++perColumn[sheet.column];
        }
    }
    EXPECT_EQ(visible, 23);
    EXPECT_EQ(perColumn, (QList<int>{0, 8, 8, 7}));
}

TEST_F(InstructionSheetsTest, APresentSheetGoesToTheShellFromTheInstructionsFolder)
{
    putSheet("iw2-w3-w2c-w3c.pdf");
    const InstructionSheet& sheet = InstructionSheets().at(InstructionSheetIndex("W-2C and W-3C"));
    EXPECT_TRUE(OpenInstructionSheet(sheet, shell, prompter, "https://irs.example/"));
    EXPECT_EQ(shell.opened, QStringList{programFolder() + "Instructions/iw2-w3-w2c-w3c.pdf"});
    EXPECT_TRUE(prompter.shown.isEmpty());

    // The shell's own failure (no PDF viewer) is not the program's to report.
    shell.result = false;
    // True means that the file was found and handed over, not that a viewer came up.
    EXPECT_TRUE(OpenInstructionSheet(sheet, shell, prompter, "https://irs.example/"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(InstructionSheetsTest, AMissingSheetIsNamedWithWhereTheIrsPublishesIt)
{
    const InstructionSheet& sheet = InstructionSheets().at(DefaultInstructionSheet());
    EXPECT_FALSE(OpenInstructionSheet(sheet, shell, prompter, "https://irs.example/prior"));
    EXPECT_TRUE(shell.opened.isEmpty());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, "Tax Form Instructions");
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Exclamation);
    const QString folder = programFolder() + "Instructions/";
    EXPECT_EQ(prompter.shown[0].text,
              "The instruction sheet for 1099-MISC (\"i1099msc.pdf\") is not in the folder " + folder + ".\n\n"
              "The IRS publishes its instructions for tax year 2015 at https://irs.example/prior.\n"
              "Save the sheet as \"i1099msc.pdf\" in " + folder + " to open it from here.");

    // The hidden 1099-H option has no sheet at all.
    const InstructionSheet& none = InstructionSheets().at(InstructionSheetIndex("1099-H"));
    EXPECT_FALSE(OpenInstructionSheet(none, shell, prompter, "https://irs.example/prior"));
    ASSERT_EQ(prompter.shown.size(), 2);
    // Without a file name there is nothing to save, so the closing sentence of the other message
    // is left out.
    EXPECT_EQ(prompter.shown[1].text, "There is no instruction sheet for 1099-H in this program.\n\n"
                                      "The IRS publishes its instructions for tax year 2015 at https://irs.example/prior.");
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(InstructionSheetsTest, QuickHelpOpensTheProgramFoldersDocument)
{
    // No QuickHelp.pdf is created here and the path still reaches the shell: this function does
    // not look for the file first and is given no prompter to report with.
    OpenQuickHelp(shell);
    EXPECT_EQ(shell.opened, QStringList{programFolder() + "QuickHelp.pdf"});
}
