#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QWidget>

#include <memory>
#include <ostream>

#include "DBObj.h"
#include "FakePrompter.h"
#include "FakeSettings.h"
#include "FakeShell.h"
#include "FreshProgramFolder.h"

// Test failures show texts as texts.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A fresh program folder with a data file holding the program's LogFile (its one row
// as a new file has it), FilingDeadlines and SQLErrors, opened by `db`; a workspace
// widget the windows are made in; fakes for messages, the shell and the settings.
class GuidanceTest : public FreshProgramFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    void exec(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // LogFile's flag column as stored ("<NULL>" for NULL).
    QString storedFlag(const QString& column);
    // Stores a value (a null QVariant stores NULL) into LogFile's flag column.
    void storeFlag(const QString& column, const QVariant& value);
    // Runs the deletions of closed windows.
    static void flushDeletes();

    FakePrompter prompter;
    FakeShell shell;
    FakeSettings settings;
    DBObj db{prompter};
    std::unique_ptr<QWidget> workspace;
};
