/*
 * Checks a settings store kept in an ini file, mostly by writing through one IniSettings object
 * and reading back through another. One test follows values through saving, defaults and deletion,
 * one watches the permission bits after each write, and one makes sure that a read leaves no file
 * behind. The tests share no settings of their own: each gets its folders from the
 * FreshProgramFolder fixture.
 */
#include "IniSettings.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "FreshProgramFolder.h"

namespace {

// The permission bits of a file, as the file system holds them.
unsigned modeOf(const QString& path)
{
    // A failed stat answers 0, which matches neither 0600 nor 0644, so a missing file fails the
    // comparisons below.
    struct stat facts {};
    if (::stat(QFile::encodeName(path).constData(), &facts) != 0)
        return 0;
    // The mask drops the file type and keeps the permission, set-id and sticky bits: a regular
    // file's 0100600 becomes 0600.
    return facts.st_mode & 07777;
}

// Sets the process's file-creation mask for one test and puts the old one back.
class UmaskGuard {
public:
    // umask() returns the mask it replaces, so one call both sets the new mask and saves the old
    // one.
    explicit UmaskGuard(mode_t mask) : m_old(::umask(mask)) {}
    ~UmaskGuard() { ::umask(m_old); }

private:
    mode_t m_old;
};

} // namespace

using SettingsTest = FreshProgramFolder;

TEST_F(SettingsTest, ValuesSurviveANewStoreObject)
{
    // Semicolon, equals sign, quotes, brackets and backslash can carry meaning in ini syntax, and
    // ü is not ASCII, so this value returns unchanged only if writing and reading agree on
    // escaping and encoding.
    const QString tricky = QStringLiteral("p@ss; word=\"#1\", \\ [x] ü");
    {
        // The inner scope destroys the writing object before the reading one is made.
        IniSettings settings;
        settings.SaveSetting(QStringLiteral("Settings"), QStringLiteral("dataPath"),
                             QStringLiteral("/home/user/Tallyform2015/"));
        settings.SaveSetting(QStringLiteral("Settings"), QStringLiteral("Tax Form Printer"),
                             QStringLiteral("Office Laser, 2nd floor"));
        settings.SaveSetting(QStringLiteral("Data File"), QStringLiteral("Password"), tricky);
    }
    IniSettings settings;
    EXPECT_EQ(settings.fileName(), configFolder() + QStringLiteral("/Tallyform for 2015.ini"));
    EXPECT_EQ(settings.GetSetting(QStringLiteral("Settings"), QStringLiteral("dataPath")),
              QStringLiteral("/home/user/Tallyform2015/"));
    EXPECT_EQ(settings.GetSetting(QStringLiteral("Settings"), QStringLiteral("Tax Form Printer")),
              QStringLiteral("Office Laser, 2nd floor"));
    EXPECT_EQ(settings.GetSetting(QStringLiteral("Data File"), QStringLiteral("Password")), tricky);
    // Sections keep their keys apart, and a missing key answers the default.
    EXPECT_EQ(settings.GetSetting(QStringLiteral("Data File"), QStringLiteral("dataPath"),
                                  QStringLiteral("none")),
              QStringLiteral("none"));
    EXPECT_EQ(settings.GetSetting(QStringLiteral("Settings"), QStringLiteral("Last Opened")), QString());
    // Another program title is another store.
    EXPECT_EQ(IniSettings(QStringLiteral("Tallyform for 2014"))
                  .GetSetting(QStringLiteral("Settings"), QStringLiteral("dataPath")),
              QString());

    settings.DeleteSetting(QStringLiteral("Settings"), QStringLiteral("dataPath"));
    // A new object must already see the deletion while `settings` is still alive, so the change
    // may not wait for its destructor.
    EXPECT_EQ(IniSettings().GetSetting(QStringLiteral("Settings"), QStringLiteral("dataPath")), QString());
    EXPECT_EQ(IniSettings().GetSetting(QStringLiteral("Settings"), QStringLiteral("Tax Form Printer")),
              QStringLiteral("Office Laser, 2nd floor"));
    // A null key removes the whole section: the printer entry goes, while the password under "Data
    // File" stays.
    settings.DeleteSetting(QStringLiteral("Settings"), QString());
    EXPECT_EQ(IniSettings().GetSetting(QStringLiteral("Settings"), QStringLiteral("Tax Form Printer")),
              QString());
    EXPECT_EQ(IniSettings().GetSetting(QStringLiteral("Data File"), QStringLiteral("Password")), tricky);
}

TEST_F(SettingsTest, TheFileIsReadableByItsOwnerOnly)
{
    // Mask 0 takes no bits away at file creation, so the 0600 below has to come from the store and
    // not from the environment's mask.
    const UmaskGuard widest(0);  // the widest rights a careless write could give
    IniSettings settings;
    settings.SaveSetting(QStringLiteral("Data File"), QStringLiteral("Password"), QStringLiteral("s3cret"));
    EXPECT_EQ(modeOf(settings.fileName()), 0600u);

    // A file that an earlier program left open to others is closed again by the next write.
    QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Confirms the setup: unless the file really is 0644 here, the 0600 after the next write would
    // prove nothing.
    ASSERT_EQ(modeOf(settings.fileName()), 0644u);
    settings.SaveSetting(QStringLiteral("Settings"), QStringLiteral("dataPath"), QStringLiteral("/x/"));
    EXPECT_EQ(modeOf(settings.fileName()), 0600u);

    // Now 0604, to show that deleting a key tightens the rights just as saving one does.
    QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ReadOther);
    settings.DeleteSetting(QStringLiteral("Settings"), QStringLiteral("dataPath"));
    EXPECT_EQ(modeOf(settings.fileName()), 0600u);

    // The password written first must survive the later save and delete, which concern another
    // section.
    EXPECT_EQ(settings.GetSetting(QStringLiteral("Data File"), QStringLiteral("Password")),
              QStringLiteral("s3cret"));
}

TEST_F(SettingsTest, ReadingCreatesNoFile)
{
    IniSettings settings;
    EXPECT_EQ(settings.GetSetting(QStringLiteral("Settings"), QStringLiteral("dataPath"),
                                  QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_FALSE(QFileInfo::exists(settings.fileName()));
}
