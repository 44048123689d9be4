/*
 * Copies a file into an anonymous memory file, then overwrites bytes in place, each patch as long
 * as what it replaces. The caller's patches are first applied to a private copy of the stream, the
 * shared-string records are looked up in the result, and both sets are written through the table
 * of sector offsets. The name is of use only after make() has succeeded and while the object
 * lives, as the destructor closes the descriptor.
 */
#include "XlsLibraryCopy.h"

#include <QList>

#include <algorithm>

#include <sys/mman.h>
#include <unistd.h>

namespace {

QByteArray u16Bytes(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QList<XlsStreamPatch> patchesOf(const QByteArray& stream)
{
    QList<XlsStreamPatch> patches;
    qsizetype at = 0;
    while (at + 4 <= stream.size()) {
        const quint16 type = XlsU16(stream, at);
        const qsizetype length = XlsU16(stream, at + 2);
        // A record that claims more bytes than the stream has left ends the walk; the patches
        // found before it stand.
        if (at + 4 + length > stream.size())
            break;
        if (type == XlsRecord::Sst && length >= 8) {
            // The table's two counts: no string at all.
            patches.append({at + 4, QByteArray(8, '\0')});
        } else if (type == XlsRecord::LabelSst && length == 10) {
            // The cell, its format and an RK of the same length holding 0.
            patches.append({at, u16Bytes(XlsRecord::Rk)});
            // Row, column and format take the first 6 data bytes: for a record at 100 the string's
            // index lies at 110 to 113.
            patches.append({at + 4 + 6, QByteArray(4, '\0')});
        }
        at += 4 + length;
    }
    return patches;
}

bool writeAll(int descriptor, const char* data, qsizetype count, off_t offset)
{
    while (count > 0) {
        const ssize_t written = ::pwrite(descriptor, data, size_t(count), offset);
        // A short write goes on where it stopped; a write of nothing counts as failure, or the
        // loop would not end.
        if (written <= 0)
            return false;
        data += written;
        count -= written;
        offset += written;
    }
    return true;
}

} // namespace

XlsLibraryCopy::~XlsLibraryCopy()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool XlsLibraryCopy::make(int descriptor, const QByteArray& stream, const XlsStreamPlace& place,
                          const QList<XlsStreamPatch>& more)
{
    // An object makes one copy: a second call would lose the open descriptor. The sector size is a
    // divisor below, so it must be above zero.
    if (place.sectorBytes <= 0 || place.sectorOffsets.isEmpty() || m_descriptor >= 0)
        return false;
    m_descriptor = ::memfd_create("tallyform-xls", MFD_CLOEXEC);
    if (m_descriptor < 0)
        return false;
    // The file as it is, then the changed bytes where the stream keeps them.
    QByteArray chunk(1 << 16, '\0');
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(descriptor, chunk.data(), size_t(chunk.size()), offset);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (!writeAll(m_descriptor, chunk.constData(), got, offset))
            return false;
        offset += got;
    }
    // The records are found in the stream as the given bytes leave it.
    QByteArray patched = stream;
    for (const XlsStreamPatch& patch : more) {
        if (patch.at < 0 || patch.at + patch.bytes.size() > patched.size())
            return false;
        patched.replace(patch.at, patch.bytes.size(), patch.bytes);
    }
    // Each patch is written a sector's part at a time, where that sector lies.
    for (const XlsStreamPatch& patch : patchesOf(patched) + more) {
        for (qsizetype i = 0; i < patch.bytes.size();) {
            const qsizetype at = patch.at + i;
            const qsizetype sector = at / place.sectorBytes;
            if (sector >= place.sectorOffsets.size())
                return false;
            // With 512-byte sectors, 4 bytes at 1022 go as 2 at offset 510 of sector 1 and 2 at
            // the start of sector 2, which may lie elsewhere in the file.
            const qsizetype count = std::min(patch.bytes.size() - i, place.sectorBytes - at % place.sectorBytes);
            const off_t inFile = off_t(place.sectorOffsets[sector] + at % place.sectorBytes);
            if (!writeAll(m_descriptor, patch.bytes.constData() + i, count, inFile))
                return false;
            i += count;
        }
    }
    return true;
}

QByteArray XlsLibraryCopy::name() const
{
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(m_descriptor);
}
