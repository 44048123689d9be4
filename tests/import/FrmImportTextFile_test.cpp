#include "FrmImportTextFile.h"

#include "FakeFileChooser.h"
#include "PanelPlacement.h"
#include "TwipsGeometry.h"
#include "ImportFixture.h"
#include "ImportForms.h"
#include "TextImport.h"
#include "TextImportFile.h"
#include "X11Keys.h"
#include "frmDataImportPrep.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <sys/stat.h>

class TextWizardTest : public ImportFixture {
protected:
    // A text file "lines.csv" beside the data file, holding `content`.
    QString writeSource(const QByteArray& content)
    {
        const QString folder = path + QStringLiteral(".dir");
        if (!QDir().mkpath(folder))
            return {};
        const QString source = folder + QStringLiteral("/lines.csv");
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        return source;
    }
};

// A source that is no file the wizard can read is refused with the reader's reason
// under the wizard's own title, and the wizard goes back to its first page; a missing
// source keeps the wizard's own message.
TEST_F(TextWizardTest, ASourceThatIsNoFileIsRefusedWithItsReason)
{
    FakePrompter prompter;
    FakeFileChooser files;
    frmDataImportPrep screen(db, prompter, files);
    const QString folder = path + QStringLiteral(".dir");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pipe = folder + QStringLiteral("/pipe.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    struct Case {
        QString source;
        QString message;
    };
    const Case cases[] = {
        {pipe, QStringLiteral("The name chosen is a folder, a device or a pipe, not a file.")},
        {folder, QStringLiteral("The name chosen is a folder, a device or a pipe, not a file.")},
        {folder + QStringLiteral("/missing.csv"), QStringLiteral("Bad file name!")},
    };
    for (const Case& c : cases) {
        FrmImportTextFile wizard(db, prompter, screen, c.source, QStringLiteral("y151099INT"));
        wizard.optDelimiter[2]->click();
        ASSERT_FALSE(prompter.shown.isEmpty());
        EXPECT_EQ(prompter.shown.last().title, "Error:");
        EXPECT_EQ(prompter.shown.last().text, c.message);
        EXPECT_EQ(wizard.page(), 1);
        prompter.shown.clear();
    }
}

// The preview shows six lines of the file and its headings whole, without scrolling,
// whatever the font: the window opens at the size its contents need, never below its
// client area of 6810 by 3645 twips.
TEST_F(TextWizardTest, ThePreviewShowsSixLinesOfTheFile)
{
    FakePrompter prompter;
    FakeFileChooser files;
    frmDataImportPrep screen(db, prompter, files);
    QByteArray lines;
    for (int i = 1; i <= 10; ++i)
        lines += "ANN,DOE,400-12-345" + QByteArray::number(i % 10) + ",10\r\n";
    const QString source = writeSource(lines);
    ASSERT_FALSE(source.isEmpty());

    FrmImportTextFile wizard(db, prompter, screen, source, QStringLiteral("y151099MISC"));
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    EXPECT_GE(wizard.width(), 454);
    EXPECT_GE(wizard.height(), 243);
    wizard.optDelimiter[2]->click();
    ASSERT_EQ(wizard.flxPreview->rowCount(), 10);
    EXPECT_LE(wizard.flxPreview->rowViewportPosition(5) + wizard.flxPreview->rowHeight(5),
              wizard.flxPreview->viewport()->height());
    EXPECT_GE(wizard.flxPreview->rowViewportPosition(5), 0);
}

// The wizard opens over the main window, left of and above its centre, wherever the
// import screen that opens it stands: the import screen is a window of its own, opened
// over the main window or over the payers overview (a tool window of the main window).
TEST_F(TextWizardTest, TheWizardOpensOverTheMainWindowLeftOfAndAboveItsCentre)
{
    for (const bool fromOverview : {false, true}) {
        SCOPED_TRACE(fromOverview ? "opened from the payers overview" : "opened from the main window");
        FakePrompter prompter;
        FakeFileChooser files;
        QWidget mainWindow;
        mainWindow.setGeometry(50, 40, 1200, 900);
        mainWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
        QWidget overview(&mainWindow, Qt::Tool);
        overview.setGeometry(60, 60, 800, 450);
        if (fromOverview)
            overview.show();
        auto* screen = new frmDataImportPrep(db, prompter, files, fromOverview ? &overview : &mainWindow);
        ASSERT_TRUE(screen->isWindow());
        screen->move(350, 260);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));

        FrmImportTextFile wizard(db, prompter, *screen, path, QStringLiteral("y151099MISC"), screen);
        const PanelPlacement at = CenterFormInMainTwips(
            QSizeF(PixelsToTwipsX(mainWindow, mainWindow.width()), PixelsToTwipsY(mainWindow, mainWindow.height())),
            QSizeF(PixelsToTwipsX(wizard, wizard.width()), PixelsToTwipsY(wizard, wizard.height())));
        const QPoint expected =
            mainWindow.mapToGlobal(QPoint(TwipsToPixelsX(wizard, at.left), TwipsToPixelsY(wizard, at.top)));
        wizard.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
        EXPECT_EQ(wizard.pos(), expected);
        EXPECT_NE(wizard.pos(), screen->pos());
        EXPECT_LT(wizard.frameGeometry().center().x(), mainWindow.geometry().center().x());
        EXPECT_LT(wizard.frameGeometry().center().y(), mainWindow.geometry().center().y());
    }
}

// Next, Previous and Cancel lie right of the visible area and the type box below it, yet
// Tab reaches them; Space or Enter on Cancel asks whether to cancel, and Yes closes the
// wizard. Next and Previous are enabled and disabled as the pages go.
TEST_F(TextWizardTest, TabReachesTheButtonsOutOfSightAndCancelAsksFirst)
{
    FakePrompter prompter;
    FakeFileChooser files;
    frmDataImportPrep screen(db, prompter, files);
    const QString source = writeSource("ANN,DOE,400-12-3451,10\r\n");
    ASSERT_FALSE(source.isEmpty());

    FrmImportTextFile wizard(db, prompter, screen, source, QStringLiteral("y151099MISC"));
    wizard.show();
    wizard.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    for (QWidget* outOfSight : std::initializer_list<QWidget*>{wizard.cmdNext, wizard.cmdPrevious, wizard.cmdCancel}) {
        EXPECT_TRUE(outOfSight->isVisible());
        EXPECT_GE(outOfSight->x(), wizard.width());
    }
    EXPECT_TRUE(wizard.cboType->isVisible());
    EXPECT_GE(wizard.cboType->y(), wizard.height());
    EXPECT_TRUE(wizard.cmdNext->isEnabled());
    EXPECT_FALSE(wizard.cmdPrevious->isEnabled());
    EXPECT_FALSE(wizard.cmdFinish->isEnabled());

    // Tab from the first control goes round to Cancel, by way of Next and the type box.
    wizard.chkFirstRow->setFocus();
    QList<QWidget*> reached;
    for (int i = 0; i < 20 && QApplication::focusWidget() != wizard.cmdCancel; ++i) {
        X11Keys::press(QApplication::focusWidget(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        reached.append(QApplication::focusWidget());
    }
    ASSERT_EQ(QApplication::focusWidget(), wizard.cmdCancel);
    EXPECT_TRUE(reached.contains(wizard.cmdNext));
    EXPECT_TRUE(reached.contains(wizard.cboType));
    EXPECT_FALSE(reached.contains(wizard.cmdPrevious));   // disabled on the first page

    // Space on Cancel asks; No keeps the wizard open.
    prompter.answers.enqueue(MsgResult::No);
    X11Keys::press(wizard.cmdCancel, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Would you like to cancel the Text Import Wizard?"));
    EXPECT_EQ(prompter.shown[0].title, QStringLiteral("Text Import Wizard"));
    EXPECT_EQ(prompter.shown[0].style(), int(MsgButtons::YesNo) + int(MsgIcon::Question) + 256);
    EXPECT_TRUE(wizard.isVisible());

    // Next goes through the pages: Previous on from the second, Next off and Process on
    // at the last. Previous goes back: to the field page, which shows the file again and
    // so enables Process, then to the first, with Process off.
    for (int page = 1; page <= 3; ++page) {
        wizard.cmdNext->click();
        EXPECT_EQ(wizard.page(), page);
        EXPECT_TRUE(wizard.cmdPrevious->isEnabled());
        EXPECT_EQ(wizard.cmdNext->isEnabled(), page < 3);
    }
    EXPECT_TRUE(wizard.cmdFinish->isEnabled());
    wizard.cmdPrevious->click();
    EXPECT_EQ(wizard.page(), 2);
    EXPECT_TRUE(wizard.cmdNext->isEnabled());
    EXPECT_EQ(wizard.flxPreview->rowCount(), 1);
    EXPECT_TRUE(wizard.cmdFinish->isEnabled());
    wizard.cmdPrevious->click();
    wizard.cmdPrevious->click();
    EXPECT_EQ(wizard.page(), 0);
    EXPECT_FALSE(wizard.cmdPrevious->isEnabled());
    EXPECT_FALSE(wizard.cmdFinish->isEnabled());

    // Enter on Cancel asks again; Yes closes the wizard, staging nothing.
    wizard.cmdCancel->setFocus();
    prompter.answers.enqueue(MsgResult::Yes);
    X11Keys::enter(wizard.cmdCancel);
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[1].text, QStringLiteral("Would you like to cancel the Text Import Wizard?"));
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(count("y151099MISC"), 0);
}

// The wizard starts with the quote as its text qualifier, as a spreadsheet writes it, and
// its preview shows each line split as Process reads it, with each qualifier chosen: a
// quoted value that holds the delimiter or a line end is one value, the quotes gone; read
// with "{none}" the quotes stay and the delimiter splits it; a line short of values
// leaves the cells after its last one empty.
TEST_F(TextWizardTest, ThePreviewSplitsEachLineAsProcessReadsIt)
{
    FakePrompter prompter;
    FakeFileChooser files;
    frmDataImportPrep screen(db, prompter, files);
    const QByteArray content = "\"LEE, JR\",,ANN,,,400-12-3451,\"1 ELM ST\r\nAPT 2\",10\r\n"
                               "DOE,,\"\"\"BUD\"\"\",,,400-12-3452\r\n"
                               "ROE,,BOB,,,400-12-3453,2 OAK ST,12\r\n";
    const QString source = writeSource(content);
    ASSERT_FALSE(source.isEmpty());
    FrmImportTextFile wizard(db, prompter, screen, source, QStringLiteral("y151099MISC"));
    EXPECT_EQ(wizard.cboQualifier->currentText(), "\"");
    wizard.optDelimiter[2]->click();
    const auto preview = [&] {
        QList<QStringList> shown;
        for (int r = 0; r < wizard.flxPreview->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < wizard.flxPreview->columnCount(); ++c)
                cells.append(wizard.flxPreview->item(r, c) ? wizard.flxPreview->item(r, c)->text() : QString());
            shown.append(cells);
        }
        return shown;
    };
    EXPECT_EQ(preview(), (QList<QStringList>{{"LEE, JR", "", "ANN", "", "", "400-12-3451", "1 ELM ST\r\nAPT 2", "10"},
                                             {"DOE", "", "\"BUD\"", "", "", "400-12-3452", "", ""},
                                             {"ROE", "", "BOB", "", "", "400-12-3453", "2 OAK ST", "12"}}));
    for (const char* qualifier : {"{none}", "\""}) {
        SCOPED_TRACE(qualifier);
        wizard.cboQualifier->setCurrentText(QString::fromLatin1(qualifier));
        TextImportOptions options{",", QString::fromLatin1(qualifier), false};
        SetTextImportLayout(options, *FindImportForm(QStringLiteral("1099MISC")));
        QList<QStringList> read = ReadTextImportRecords(DecodeTextImportFile(content), options);
        const qsizetype columns = read.first().size();
        for (QStringList& record : read) {
            record = record.mid(0, columns);
            while (record.size() < columns)
                record.append(QString());
        }
        EXPECT_EQ(preview(), read);
    }
    wizard.cboQualifier->setCurrentText(QStringLiteral("{none}"));
    EXPECT_EQ(preview().first().mid(0, 2), (QStringList{"\"LEE", "JR\""}));
}
