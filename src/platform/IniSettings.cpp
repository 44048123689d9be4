#include "IniSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "AppInfo.h"

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

IniSettings::IniSettings(QString programTitle)
    : m_title(programTitle.isEmpty() ? AppInfo::title() : std::move(programTitle))
{
}

QString IniSettings::fileName() const
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, m_title).fileName();
}

QString IniSettings::GetSetting(const QString& section, const QString& key,
                                const QString& defaultValue) const
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, m_title);
    store.beginGroup(section);
    return store.value(key, defaultValue).toString();
}

void IniSettings::SaveSetting(const QString& section, const QString& key, const QString& value)
{
    prepareOwnerOnlyFile();
    {
        QSettings store(QSettings::IniFormat, QSettings::UserScope, m_title);
        store.beginGroup(section);
        store.setValue(key, value);
        store.endGroup();
        store.sync();
    }
    restrictToOwner();
}

void IniSettings::DeleteSetting(const QString& section, const QString& key)
{
    prepareOwnerOnlyFile();
    {
        QSettings store(QSettings::IniFormat, QSettings::UserScope, m_title);
        if (key.isEmpty()) {
            store.remove(section);
        } else {
            store.beginGroup(section);
            store.remove(key);
            store.endGroup();
        }
        store.sync();
    }
    restrictToOwner();
}

void IniSettings::prepareOwnerOnlyFile() const
{
    const QString path = fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Created here with mode 0600, the file never exists with wider rights. QSettings
    // writes through a save file that keeps the permissions of the file it replaces.
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    restrictToOwner();
}

void IniSettings::restrictToOwner() const
{
    const QString path = fileName();
    if (QFile::exists(path))
        QFile::setPermissions(path, kOwnerOnly);
}
