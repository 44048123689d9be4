#pragma once

#include <QStringList>

#include <gtest/gtest.h>

#include "DesktopSession.h"
#include "FreshProgramFolder.h"

// A fresh program folder holding the data file the data-file program makes (and its
// Backup folder), and a desktop session started to run the program on. Where the
// desktop's programs are missing the test is skipped, unless the run asks for these
// tests (TALLYFORM_DESKTOP_TESTS=required, as ./test.sh does), where it fails.
class DesktopTest : public FreshProgramFolder {
protected:
    void SetUp() override;
    // X clients a test reads the screen with, besides the session's own.
    virtual QStringList clientsNeeded() const { return {}; }
    // Whether the data file is the testing data file (sample payers, recipients and
    // returns) rather than an empty one.
    virtual bool onTestingData() const { return false; }
    // Runs the data-file program with `arguments` in the program folder.
    static ::testing::AssertionResult runDataFileTool(const QStringList& arguments);
    // Makes the testing data file the data file.
    ::testing::AssertionResult useTestingData();

    DesktopSession session;
};
