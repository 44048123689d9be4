#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A test fixture that gives each test its own empty program folder (TALLYFORM_HOME)
// and its own settings folder (XDG_CONFIG_HOME), removed again after the test.
class FreshProgramFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program folder, ending in "/".
    QString programFolder() const;
    // The folder the per-user settings are kept in.
    QString configFolder() const;
    // A path inside the program folder.
    QString inProgramFolder(const QString& name) const;

private:
    QTemporaryDir m_root;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};
