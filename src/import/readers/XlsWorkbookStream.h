#pragma once

#include <QByteArray>
#include <QtEndian>

// The records of a BIFF (.xls) workbook as the reader takes them itself, beside FreeXL:
// the workbook stream out of the file's compound document, and the records in it.

// The "Workbook" stream (of an older workbook, "Book") of the compound file open at
// `descriptor`. The file is outside input: every sector, chain and size is checked
// against the file's real size before it is followed. False when the file holds no
// such stream or it cannot be read.
bool ReadXlsWorkbookStream(int descriptor, QByteArray& stream);

// The record types the reader looks at.
namespace XlsRecord {
constexpr quint16 Formula = 0x0006;
constexpr quint16 Eof = 0x000A;
constexpr quint16 Continue = 0x003C;
constexpr quint16 BoundSheet = 0x0085;
constexpr quint16 MulRk = 0x00BD;
constexpr quint16 MulBlank = 0x00BE;
constexpr quint16 RString = 0x00D6;
constexpr quint16 Sst = 0x00FC;
constexpr quint16 LabelSst = 0x00FD;
constexpr quint16 Dimension = 0x0200;
constexpr quint16 Blank = 0x0201;
constexpr quint16 Number = 0x0203;
constexpr quint16 Label = 0x0204;
constexpr quint16 BoolErr = 0x0205;
constexpr quint16 Rk = 0x027E;
constexpr quint16 Bof = 0x0809;
} // namespace XlsRecord

// Little-endian fields of a record, at offsets the caller has checked.
inline quint16 XlsU16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
inline quint32 XlsU32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Walks the records of `stream` from `at`: visit(type, data) for each whole one, to
// the stream's end or the first one it answers false for.
template <typename Visit>
void WalkXlsRecords(const QByteArray& stream, qsizetype at, Visit visit)
{
    while (at >= 0 && at + 4 <= stream.size()) {
        const quint16 type = XlsU16(stream, at);
        const qsizetype length = XlsU16(stream, at + 2);
        if (at + 4 + length > stream.size() || !visit(type, stream.mid(at + 4, length)))
            return;
        at += 4 + length;
    }
}
