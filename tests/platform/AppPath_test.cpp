/*
 * Checks that AppPathSlash answers the TALLYFORM_HOME folder with one trailing slash, or the
 * executable's folder when the variable is unset.
 */
#include "AppPath.h"

#include <QCoreApplication>
#include <QDir>

#include "FreshProgramFolder.h"

using AppPathTest = FreshProgramFolder;

TEST_F(AppPathTest, NamesTheProgramFolderWithOneTrailingSlash)
{
    EXPECT_EQ(AppPathSlash(), programFolder());

    qputenv("TALLYFORM_HOME", (programFolder() + "sub//").toLocal8Bit());
    EXPECT_EQ(AppPathSlash(), programFolder() + "sub/");

    // The root is itself the slash, so none is added.
    qputenv("TALLYFORM_HOME", "/");
    EXPECT_EQ(AppPathSlash(), "/");
}

TEST_F(AppPathTest, FallsBackToTheExecutablesFolder)
{
    qunsetenv("TALLYFORM_HOME");
    EXPECT_EQ(AppPathSlash(), QCoreApplication::applicationDirPath() + "/");
}
