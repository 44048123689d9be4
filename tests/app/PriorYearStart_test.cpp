#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

#include "IniSettings.h"
#include "MainScreenHost.h"
#include "MainWindowFixture.h"
#include "frmImport.h"
#include "frmImportDemo.h"

namespace {

// What the prior-year import screen showed each time it came up.
struct ShownScreen {
    QString path;
    bool browseShown = false;
    QString instruction;
    qint64 efileLogRows = 0;
};

class PriorYearStartTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
        // A W-3 gives the first activation an e-file log row to write.
        openDataFile();
        exec(QStringLiteral("INSERT INTO W3 (COMPFEDID, E_NAME) VALUES (7, 'Bakery')"));
        db.CloseDB();
    }

    // Loads a main window whose modal screens are recorded and left by `leave`.
    frmMain& loadWith(std::function<void(frmImport&)> leave)
    {
        return loadedWindow([this, leave](frmMain& main) {
            main.screenHost().runModal = [this, leave](QDialog& dialog) {
                auto* screen = qobject_cast<frmImport*>(&dialog);
                ASSERT_NE(screen, nullptr);
                screenShown.append({screen->txtPath->text(), !screen->cmdBrowse->isHidden(),
                                    screen->lblDatabase->text(), count(QStringLiteral("EfileLog"))});
                leave(*screen);
            };
        });
    }

    QList<ShownScreen> screenShown;
};

TEST_F(PriorYearStartTest, TheFirstStartOffersLastYearsFileBeforeTheRestOfItsWork)
{
    IniSettings(QStringLiteral("Tallyform for 2014"))
        .SaveSetting(QStringLiteral("Settings"), QStringLiteral("dataPath"), inProgramFolder(QStringLiteral("W2014.mdb")));
    frmMain& main = loadWith([](frmImport& screen) { screen.cmdClose->click(); });

    // Shown once with the path from last year's settings and without Browse, before
    // the e-file log was filled; after Close the check runs again and shows nothing.
    ASSERT_EQ(screenShown.size(), 1);
    EXPECT_EQ(screenShown[0].path, inProgramFolder(QStringLiteral("W2014.mdb")));
    EXPECT_FALSE(screenShown[0].browseShown);
    EXPECT_EQ(screenShown[0].efileLogRows, 0);
    EXPECT_EQ(count(QStringLiteral("EfileLog")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SoftwareName FROM PriorVersionLocation")).toString(), "NoName");

    // The menu command: nothing found last year, so the notice first and Browse.
    main.menuItem(QStringLiteral("mnuImportLastYear"))->trigger();
    ASSERT_EQ(screenShown.size(), 2);
    EXPECT_EQ(prompter.shown.last().text, "No prior year tax software found.");
    EXPECT_EQ(screenShown[1].instruction,
              "No prior year tax software found.\nClick Browse to locate the data file (W2014.mdb) you want to import.");
    EXPECT_EQ(screenShown[1].path, QString());
}

TEST_F(PriorYearStartTest, TheCloseBoxEndsTheRoundAndLaterStartsOfferNothing)
{
    IniSettings(QStringLiteral("Tallyform Classic for 2014"))
        .SaveSetting(QStringLiteral("Settings"), QStringLiteral("dataPath"), inProgramFolder(QStringLiteral("W2014.mdb")));
    loadWith([](frmImport& screen) { screen.close(); });
    ASSERT_EQ(screenShown.size(), 1);
    EXPECT_EQ(screenShown[0].path, inProgramFolder(QStringLiteral("W2014.mdb")));
    loadWith([](frmImport& screen) { screen.close(); });
    EXPECT_EQ(screenShown.size(), 1);
}

TEST_F(PriorYearStartTest, TheDemoImportStartsAfterTheWarningAndOpensOneScreen)
{
    frmMain& main = loadWith([](frmImport& screen) { screen.close(); });
    exec(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME) VALUES (1, 'Mine')"));
    prompter.answers.enqueue(MsgResult::Cancel);
    main.screenHost().startDemoImport();
    EXPECT_EQ(prompter.shown.last().title, "Test Data Import");
    EXPECT_EQ(main.findChild<frmImportDemo*>(), nullptr);

    prompter.answers.enqueue(MsgResult::OK);
    main.screenHost().startDemoImport();
    prompter.answers.enqueue(MsgResult::OK);
    main.screenHost().startDemoImport();
    settle();
    const QList<frmImportDemo*> opened = main.findChildren<frmImportDemo*>();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0]->isVisible());
    EXPECT_TRUE(screens.calls.contains(QStringLiteral("UnloadScreen frmDataList")));
    opened[0]->close();
}

} // namespace
