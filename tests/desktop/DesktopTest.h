#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "DesktopSession.h"
#include "FreshProgramFolder.h"
#include "ProgramUnderTest.h"

class DBObj;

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
    // Runs statements on the data file while the program holds no write open on it.
    ::testing::AssertionResult onDataFile(const QList<std::pair<QString, QVariantList>>& statements) const;
    // Runs `work` on the data file, opened as the program opens it, while the program
    // holds no write open on it; a failure when the file does not open or `work` fails.
    ::testing::AssertionResult withDataFile(const std::function<bool(DBObj&)>& work) const;
    // The first value a query on the data file gives, the program not running; none when
    // the file does not open.
    QVariant valueOf(const QString& sql, const QVariantList& params) const;

    // What an X client says on the session's display; empty when it fails.
    QString ask(const QString& program, const QStringList& arguments) const;
    // The numbers of an X property ("_NET_WORKAREA(CARDINAL) = 0, 0, 1366, 768",
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400010, 0x400006").
    static QList<qint64> numbers(const QString& said);
    // The rows a query of the data file reads, each value as text (while the program holds
    // no write open on it).
    QList<QStringList> readDataFile(const QString& sql, const QVariantList& params = {}) const;
    // What the box with the focus holds: selected from its end with Shift+Home, which every
    // box leaves to the text box, and read from the desktop's primary selection, each key
    // waited for until the program has handled it; none when it cannot be read.
    std::optional<QString> focusedBoxText(const ProgramUnderTest& program) const;

    DesktopSession session;

private:
    bool openDataFile(DBObj& db) const;
};

// The program started on the testing data file (sample payers, recipients and returns)
// before each test.
class ProgramOnTestingData : public DesktopTest {
protected:
    void SetUp() override;
    bool onTestingData() const override { return true; }

    ProgramUnderTest program{session};
};
