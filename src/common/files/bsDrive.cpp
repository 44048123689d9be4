/*
 * Takes a snapshot of one volume through DriveFacts and keeps it in plain members, so the getters
 * do not go back to the file system. GetInfo fills the snapshot, and the constructor runs it once
 * for "/". WriteProperties and ReadProperties carry the same members to and from a QVariantMap.
 * The defaults left out by the one are those supplied by the other, so the two must change
 * together.
 */
#include "bsDrive.h"

#include <utility>

namespace {

QString defaultDrive()
{
    return QStringLiteral("/");
}

void writeNumber(QVariantMap& store, const QString& key, double value)
{
    if (value != 0)
        store.insert(key, value);
}

void writeText(QVariantMap& store, const QString& key, const QString& value,
               const QString& defaultValue = {})
{
    if (value != defaultValue)
        store.insert(key, value);
}

} // namespace

// The base class is initialised before the members, so description is still intact when
// toStdString() reads it and is moved from afterwards.
bsDrive::Error::Error(int number, QString source, QString description)
    : std::runtime_error(description.toStdString())
    , m_number(number)
    , m_source(std::move(source))
    , m_description(std::move(description))
{
}

bsDrive::bsDrive(DriveFacts& facts)
    : m_facts(facts)
    , m_drive(defaultDrive())
{
    GetInfo(defaultDrive());
}

void bsDrive::GetInfo(const QString& DriveLetter)
{
    if (DriveLetter.isEmpty())
        throw Error(8001, QStringLiteral("bsDrive.GetInfo()"),
                    QStringLiteral("Drive letter must be a single character."));
    // The facts are fetched before any member is assigned, so an exception here leaves the
    // previous snapshot whole.
    const DriveFacts::Volume volume = m_facts.volumeOf(DriveLetter);
    m_driveType = volume.driveType;
    m_spaceAvailable = static_cast<double>(volume.bytesAvailable);
    m_spaceTotal = static_cast<double>(volume.bytesTotal);
    m_spaceFree = static_cast<double>(volume.bytesFree);
    m_label = volume.label;
    m_fileSystem = volume.fileSystem;
    m_serial = formatSerial(volume.serial);
    m_drive = DriveLetter;
}

bool bsDrive::SetDriveLabel(const QString& newLabel)
{
    Q_UNUSED(newLabel);
    return false;
}

QString bsDrive::formatSerial(quint32 serial)
{
    // Padding to eight digits keeps the split after the fourth one right for small numbers:
    // 0x1A2B3C becomes "001A2B3C", then "001A-2B3C". Zero gives "0000-0000", which is not empty
    // and is therefore still saved.
    const QString digits = QStringLiteral("%1").arg(serial, 8, 16, QLatin1Char('0')).toUpper();
    return digits.left(4) + QLatin1Char('-') + digits.mid(4);
}

void bsDrive::WriteProperties(QVariantMap& store) const
{
    writeNumber(store, QStringLiteral("DriveType"), m_driveType);
    writeNumber(store, QStringLiteral("DriveSpaceFree"), m_spaceFree);
    writeNumber(store, QStringLiteral("DriveSpaceTotal"), m_spaceTotal);
    writeNumber(store, QStringLiteral("DriveSpaceAvailable"), m_spaceAvailable);
    writeText(store, QStringLiteral("DriveLabel"), m_label);
    writeText(store, QStringLiteral("DriveSerial"), m_serial);
    writeText(store, QStringLiteral("DriveFileSystem"), m_fileSystem);
    writeText(store, QStringLiteral("Drive"), m_drive, defaultDrive());
}

void bsDrive::ReadProperties(const QVariantMap& store)
{
    m_driveType = store.value(QStringLiteral("DriveType"), 0).toInt();
    m_spaceFree = store.value(QStringLiteral("DriveSpaceFree"), 0.0).toDouble();
    m_spaceTotal = store.value(QStringLiteral("DriveSpaceTotal"), 0.0).toDouble();
    m_spaceAvailable = store.value(QStringLiteral("DriveSpaceAvailable"), 0.0).toDouble();
    m_label = store.value(QStringLiteral("DriveLabel")).toString();
    m_serial = store.value(QStringLiteral("DriveSerial")).toString();
    m_fileSystem = store.value(QStringLiteral("DriveFileSystem")).toString();
    m_drive = store.value(QStringLiteral("Drive"), defaultDrive()).toString();
}
