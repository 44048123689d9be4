#pragma once

#include <QString>
#include <QVariantMap>

#include <stdexcept>

#include "DriveFacts.h"

// The facts of the drive that holds a folder, gathered in one call: its type, space,
// label, serial number and file system. Start-up and the open dialog use it to refuse
// a data file on a network drive (DriveType 4).
class bsDrive {
public:
    // A failure raised to the caller, with its number, source and description.
    class Error : public std::runtime_error {
    public:
        Error(int number, QString source, QString description);

        int number() const { return m_number; }
        const QString& source() const { return m_source; }
        const QString& description() const { return m_description; }

    private:
        int m_number;
        QString m_source;
        QString m_description;
    };

    // Starts with the facts of "/".
    explicit bsDrive(DriveFacts& facts);

    // Fills every property with the facts of the file system that holds the folder.
    // An empty path raises Error 8001.
    void GetInfo(const QString& DriveLetter);
    // Volume labels cannot be changed by an ordinary user here: always false.
    bool SetDriveLabel(const QString& newLabel);

    int DriveType() const { return m_driveType; }
    void setDriveType(int value) { m_driveType = value; }
    double DriveSpaceFree() const { return m_spaceFree; }
    void setDriveSpaceFree(double value) { m_spaceFree = value; }
    double DriveSpaceTotal() const { return m_spaceTotal; }
    void setDriveSpaceTotal(double value) { m_spaceTotal = value; }
    double DriveSpaceAvailable() const { return m_spaceAvailable; }
    void setDriveSpaceAvailable(double value) { m_spaceAvailable = value; }
    QString DriveLabel() const { return m_label; }
    void setDriveLabel(const QString& value) { m_label = value; }
    QString DriveSerial() const { return m_serial; }
    void setDriveSerial(const QString& value) { m_serial = value; }
    QString DriveFileSystem() const { return m_fileSystem; }
    void setDriveFileSystem(const QString& value) { m_fileSystem = value; }
    QString Drive() const { return m_drive; }
    void setDrive(const QString& value) { m_drive = value; }

    // Saves the properties that differ from their defaults; reads them back, a
    // missing key giving its default (0, empty text, "/" for Drive).
    void WriteProperties(QVariantMap& store) const;
    void ReadProperties(const QVariantMap& store);

    // A 32-bit serial number as "XXXX-XXXX", upper-case hexadecimal.
    static QString formatSerial(quint32 serial);

private:
    DriveFacts& m_facts;
    int m_driveType = 0;
    double m_spaceFree = 0;
    double m_spaceTotal = 0;
    double m_spaceAvailable = 0;
    QString m_label;
    QString m_serial;
    QString m_fileSystem;
    QString m_drive;
};
