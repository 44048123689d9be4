#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

// The records of a BIFF (.xls) workbook as the reader takes them itself, beside FreeXL:
// the workbook stream out of the file's compound document, and the records in it.

// Where the bytes of a stream lie in its file: byte k of the stream at
// sectorOffsets[k / sectorBytes] + k % sectorBytes. A stream kept in the mini stream is
// told in its 64-byte mini sectors, each where it lies inside the sectors of the stream
// that holds them.
struct XlsStreamPlace {
    QList<qint64> sectorOffsets;
    qsizetype sectorBytes = 0;
};

// The "Workbook" stream (of an older workbook, "Book") of the compound file open at
// `descriptor`, and, when asked, where it lies in the file. The file is outside input:
// every sector, chain and size is checked against the file's real size before it is
// followed. False when the file holds no such stream or it cannot be read.
bool ReadXlsWorkbookStream(int descriptor, QByteArray& stream, XlsStreamPlace* place = nullptr);

// The record types the reader looks at.
namespace XlsRecord {
constexpr quint16 Formula = 0x0006;
constexpr quint16 Eof = 0x000A;
constexpr quint16 Continue = 0x003C;
constexpr quint16 CodePage = 0x0042;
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

// Whether a record of this type gives a cell of a sheet its value (or its format alone).
inline bool XlsIsCellRecord(quint16 type)
{
    switch (type) {
    case XlsRecord::Formula:
    case XlsRecord::MulRk:
    case XlsRecord::MulBlank:
    case XlsRecord::RString:
    case XlsRecord::LabelSst:
    case XlsRecord::Blank:
    case XlsRecord::Number:
    case XlsRecord::Label:
    case XlsRecord::BoolErr:
    case XlsRecord::Rk:
        return true;
    default:
        return false;
    }
}

// Little-endian fields of a record, at offsets the caller has checked.
inline quint16 XlsU16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
inline quint32 XlsU32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Whether the stream is of a BIFF8 workbook, which keeps a flag of each text's width
// before its characters (and its shared texts in a table); else an older one.
inline bool XlsIsBiff8(const QByteArray& stream)
{
    return stream.size() >= 6 && XlsU16(stream, 0) == XlsRecord::Bof && XlsU16(stream, 4) == 0x0600;
}

// One key for a cell of a sheet (0-based row and column).
inline quint64 XlsCellKey(unsigned int row, unsigned int column)
{
    return (quint64(row) << 16) | column;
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

// Where the records of each sheet begin, as the globals' BOUNDSHEET records list them.
inline QList<quint32> XlsSheetOffsets(const QByteArray& stream)
{
    QList<quint32> offsets;
    WalkXlsRecords(stream, 0, [&](quint16 type, const QByteArray& data) {
        if (type == XlsRecord::BoundSheet && data.size() >= 4)
            offsets.append(XlsU32(data, 0));
        return type != XlsRecord::Eof;
    });
    return offsets;
}

// Walks the records of sheet `sheetIndex` (0-based, in the order the globals list their
// sheets): visit(type, data) for each from its BOF on to the EOF that closes it (a chart
// inside the sheet has a BOF and EOF of its own), or to the first one it answers false
// for. False when the stream lists no such sheet.
template <typename Visit>
bool WalkXlsSheetRecords(const QByteArray& stream, unsigned int sheetIndex, Visit visit)
{
    const QList<quint32> sheetOffsets = XlsSheetOffsets(stream);
    if (sheetIndex >= unsigned(sheetOffsets.size()) || qsizetype(sheetOffsets[sheetIndex]) + 4 > stream.size()
        || XlsU16(stream, sheetOffsets[sheetIndex]) != XlsRecord::Bof)
        return false;
    int depth = 0;
    WalkXlsRecords(stream, sheetOffsets[sheetIndex], [&](quint16 type, const QByteArray& data) {
        if (type == XlsRecord::Bof)
            ++depth;
        else if (type == XlsRecord::Eof)
            return --depth > 0;
        return visit(type, data);
    });
    return true;
}
