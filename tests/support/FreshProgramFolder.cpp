/*
 * Moves the program's folder and settings into one temporary root for the length of a test, then
 * puts the two environment variables back. A derived fixture runs this SetUp before it builds
 * paths or opens a file, since the folders are made here; the root itself goes with the fixture
 * object.
 */
#include "FreshProgramFolder.h"

#include <QDir>
#include <QSettings>

void FreshProgramFolder::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    QDir(m_root.path()).mkpath(QStringLiteral("program"));
    QDir(m_root.path()).mkpath(QStringLiteral("config"));
    // Read before the qputenv calls below replace them, so that TearDown has them.
    m_oldHome = qgetenv("TALLYFORM_HOME");
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("TALLYFORM_HOME", programFolder().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configFolder().toLocal8Bit());
    // QSettings reads the configuration folder once; point it at this test's folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configFolder());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder());
}

void FreshProgramFolder::TearDown()
{
    qputenv("TALLYFORM_HOME", m_oldHome);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
}

QString FreshProgramFolder::programFolder() const
{
    return m_root.path() + QStringLiteral("/program/");
}

QString FreshProgramFolder::configFolder() const
{
    return m_root.path() + QStringLiteral("/config");
}

QString FreshProgramFolder::inProgramFolder(const QString& name) const
{
    return programFolder() + name;
}
