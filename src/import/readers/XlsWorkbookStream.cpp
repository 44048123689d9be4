#include "XlsWorkbookStream.h"

#include <QList>
#include <QString>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr qsizetype kHeaderBytes = 512;
constexpr qsizetype kHeaderFatEntries = 109;
constexpr qsizetype kDirectoryEntryBytes = 128;
constexpr quint16 kNameBytes = 64;   // of a directory entry
constexpr qsizetype kMiniSectorBytes = 64;

// The compound document: its sectors, each looked for inside the file as it is.
class CompoundFile {
public:
    explicit CompoundFile(int descriptor) : m_descriptor(descriptor) {}

    bool open()
    {
        struct stat facts {};
        if (::fstat(m_descriptor, &facts) != 0 || facts.st_size < kHeaderBytes)
            return false;
        m_fileBytes = facts.st_size;
        if (!readAt(0, kHeaderBytes, m_header)
            || !m_header.startsWith(QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
            || XlsU16(m_header, 0x1C) != 0xFFFE)
            return false;
        const quint16 shift = XlsU16(m_header, 0x1E);
        if (shift != 9 && shift != 12)
            return false;
        m_sectorBytes = qsizetype(1) << shift;
        // The header takes the place of sector -1; a last sector the file cuts short counts.
        m_sectorCount = (m_fileBytes - 1) / m_sectorBytes;
        return readFat();
    }

    // The stream of the directory entry named `name` (without regard to case), and where
    // its sectors lie.
    bool stream(const QString& name, QByteArray& bytes, XlsStreamPlace* place)
    {
        QByteArray directory;
        if (!readChain(XlsU32(m_header, 0x30), directory))
            return false;
        const qsizetype entries = directory.size() / kDirectoryEntryBytes;
        // FreeXL takes each entry's name by the length the entry gives it, and reads past
        // the 64 bytes an entry holds for one when it gives more: no such file is read.
        for (qsizetype i = 0; i < entries; ++i) {
            if (XlsU16(directory, i * kDirectoryEntryBytes + 0x40) > kNameBytes)
                return false;
        }
        for (qsizetype i = 0; i < entries; ++i) {
            const QByteArray entry = directory.mid(i * kDirectoryEntryBytes, kDirectoryEntryBytes);
            const qsizetype nameBytes = XlsU16(entry, 0x40);
            QString entryName;
            for (qsizetype at = 0; at + 1 < nameBytes; at += 2) {
                const char16_t unit = XlsU16(entry, at);
                if (unit == 0)
                    break;
                entryName += QChar(unit);
            }
            if (entry.at(0x42) != 2 || entryName.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            // A version 3 file keeps a size of 32 bits; what follows it may be anything.
            const quint64 size = XlsU16(m_header, 0x1A) == 3 ? XlsU32(entry, 0x78)
                                                             : qFromLittleEndian<quint64>(entry.constData() + 0x78);
            if (size > quint64(m_fileBytes))
                return false;
            bool read = false;
            if (size < XlsU32(m_header, 0x38))
                read = readMiniStream(directory, XlsU32(entry, 0x74), bytes, place);
            else
                read = readChain(XlsU32(entry, 0x74), bytes, place);
            if (!read || quint64(bytes.size()) < size)
                return false;
            bytes.truncate(qsizetype(size));
            return true;
        }
        return false;
    }

private:
    bool readAt(qint64 offset, qsizetype count, QByteArray& out) const
    {
        out = QByteArray(count, '\0');
        qsizetype done = 0;
        while (done < count) {
            const ssize_t got = ::pread(m_descriptor, out.data() + done, size_t(count - done), off_t(offset + done));
            if (got < 0)
                return false;
            if (got == 0)
                break;   // a sector the file cuts short reads as zeros past its end
            done += got;
        }
        return done > 0;
    }

    bool readSector(quint32 sector, QByteArray& out) const
    {
        return qint64(sector) < m_sectorCount && readAt((qint64(sector) + 1) * m_sectorBytes, m_sectorBytes, out);
    }

    bool readFat()
    {
        const qint64 fatSectors = XlsU32(m_header, 0x2C);
        if (fatSectors > m_sectorCount)
            return false;
        QList<quint32> locations;
        for (qsizetype i = 0; i < kHeaderFatEntries && locations.size() < fatSectors; ++i)
            locations.append(XlsU32(m_header, 0x4C + 4 * i));
        // Further FAT sectors are listed in a chain of their own, each of whose sectors
        // ends with the next one's number.
        quint32 next = XlsU32(m_header, 0x44);
        for (qint64 hops = 0; locations.size() < fatSectors; ++hops) {
            QByteArray sector;
            if (hops >= m_sectorCount || !readSector(next, sector))
                return false;
            const qsizetype perSector = m_sectorBytes / 4 - 1;
            for (qsizetype i = 0; i < perSector && locations.size() < fatSectors; ++i)
                locations.append(XlsU32(sector, 4 * i));
            next = XlsU32(sector, 4 * perSector);
        }
        for (const quint32 location : std::as_const(locations)) {
            QByteArray sector;
            if (!readSector(location, sector))
                return false;
            for (qsizetype i = 0; i < m_sectorBytes / 4; ++i)
                m_fat.append(XlsU32(sector, 4 * i));
        }
        return true;
    }

    // The sectors of a chain, in order; false for one that leaves the file, the table
    // or runs in a circle.
    bool chain(quint32 start, const QList<quint32>& table, qint64 limit, QList<quint32>& sectors) const
    {
        sectors.clear();
        for (quint32 sector = start; sector != kEndOfChain; sector = table[sector]) {
            if (sector >= quint32(table.size()) || sectors.size() >= limit)
                return false;
            sectors.append(sector);
        }
        return true;
    }

    bool readChain(quint32 start, QByteArray& bytes, XlsStreamPlace* place = nullptr) const
    {
        QList<quint32> sectors;
        if (!chain(start, m_fat, m_sectorCount, sectors))
            return false;
        bytes.clear();
        if (place) {
            place->sectorBytes = m_sectorBytes;
            place->sectorOffsets.clear();
        }
        for (const quint32 sector : std::as_const(sectors)) {
            QByteArray contents;
            if (!readSector(sector, contents))
                return false;
            bytes += contents;
            if (place)
                place->sectorOffsets.append((qint64(sector) + 1) * m_sectorBytes);
        }
        return true;
    }

    // A small stream lies in 64-byte mini sectors of the root entry's stream, chained by the
    // mini FAT; each mini sector lies inside one sector of that stream, so the place of
    // the stream is told in mini sectors.
    bool readMiniStream(const QByteArray& directory, quint32 start, QByteArray& bytes, XlsStreamPlace* place) const
    {
        QByteArray container;
        QByteArray miniFatBytes;
        XlsStreamPlace containerPlace;
        if (directory.size() < kDirectoryEntryBytes || !readChain(XlsU32(directory, 0x74), container, &containerPlace)
            || !readChain(XlsU32(m_header, 0x3C), miniFatBytes))
            return false;
        QList<quint32> miniFat;
        for (qsizetype i = 0; i + 4 <= miniFatBytes.size(); i += 4)
            miniFat.append(XlsU32(miniFatBytes, i));
        QList<quint32> sectors;
        if (!chain(start, miniFat, container.size() / kMiniSectorBytes, sectors))
            return false;
        bytes.clear();
        if (place) {
            place->sectorBytes = kMiniSectorBytes;
            place->sectorOffsets.clear();
        }
        for (const quint32 sector : std::as_const(sectors)) {
            const qsizetype at = qsizetype(sector) * kMiniSectorBytes;
            if (at + kMiniSectorBytes > container.size())
                return false;
            bytes += container.mid(at, kMiniSectorBytes);
            if (place)
                place->sectorOffsets.append(containerPlace.sectorOffsets.at(at / containerPlace.sectorBytes)
                                            + at % containerPlace.sectorBytes);
        }
        return true;
    }

    int m_descriptor;
    qint64 m_fileBytes = 0;
    qsizetype m_sectorBytes = 512;
    qint64 m_sectorCount = 0;
    QByteArray m_header;
    QList<quint32> m_fat;
};

} // namespace

bool ReadXlsWorkbookStream(int descriptor, QByteArray& stream, XlsStreamPlace* place)
{
    stream.clear();
    if (place)
        *place = XlsStreamPlace();
    CompoundFile file(descriptor);
    return file.open()
           && (file.stream(QStringLiteral("Workbook"), stream, place) || file.stream(QStringLiteral("Book"), stream, place));
}
