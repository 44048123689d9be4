/*
 * Reads the shared strings with a cursor, m_record and m_at, that runs forward over the SST record
 * and its CONTINUE records. For each string, string() moves the cursor past it and notes where its
 * characters stand, and text() joins those pieces only for a string that is kept. The free
 * functions decode characters and cell text headers, and hold no state.
 */
#include "XlsSharedStrings.h"

#include "XlsWorkbookStream.h"

#include <algorithm>
#include <cstring>

QString XlsStringCharacters(const char* data, qsizetype count, bool wide)
{
    if (!wide)
        return QString::fromLatin1(data, count);
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(qFromLittleEndian<quint16>(data + 2 * i));
    return text;
}

bool XlsCharactersHoldNul(const char* data, qsizetype count, bool wide)
{
    if (!wide)
        return std::memchr(data, 0, size_t(count)) != nullptr;
    for (qsizetype i = 0; i < count; ++i) {
        // Both bytes must be zero: a wide "A" is 41 00, and its zero byte is no NUL.
        if (data[2 * i] == 0 && data[2 * i + 1] == 0)
            return true;
    }
    return false;
}

std::optional<XlsCellText> XlsCellTextOf(const QByteArray& data, bool biff8)
{
    if (data.size() < (biff8 ? 9 : 8))
        return std::nullopt;
    XlsCellText text;
    text.length = XlsU16(data, 6);
    text.wide = biff8 && (quint8(data[8]) & 1);
    text.at = biff8 ? 9 : 8;
    return text;
}

QList<QByteArray> XlsSharedStrings::recordsOf(const QByteArray& stream)
{
    QList<QByteArray> records;
    WalkXlsRecords(stream, 0, [&](quint16 type, const QByteArray& data) {
        if (type == XlsRecord::Sst && records.isEmpty()) {
            records.append(data);
            return true;
        }
        if (!records.isEmpty()) {
            // The table ends at the first record that is not a CONTINUE, so a later CONTINUE
            // belonging to another record is not taken for part of it.
            if (type != XlsRecord::Continue)
                return false;
            records.append(data);
            return true;
        }
        // The search ends with the globals, so a table inside a sheet is not found.
        return type != XlsRecord::Eof;
    });
    return records;
}

bool XlsSharedStrings::read(Kept which, QHash<quint32, QString>* strings)
{
    if (m_records.isEmpty() || m_records.first().size() < 8)
        return false;
    // The count is not checked ahead: each string takes at least three header bytes, so a count
    // too large fails once the records run out.
    const quint32 count = XlsU32(m_records.first(), 4);
    m_record = 0;
    m_at = 8;
    QList<Piece> pieces;
    for (quint32 i = 0; i < count; ++i) {
        pieces.clear();
        if (!string(pieces))
            return false;
        if (!strings || which == Kept::None)
            continue;
        if (which == Kept::Every
            || std::any_of(pieces.cbegin(), pieces.cend(), [this](const Piece& piece) { return holdsNul(piece); }))
            strings->insert(i, text(pieces));
    }
    return true;
}

// The next `bytes` bytes, from this record alone: a header does not go on in the next.
bool XlsSharedStrings::field(qsizetype bytes, quint32& value)
{
    // Steps over used-up and empty records. The index is tested first because left() reads the
    // record it points to.
    while (m_record < m_records.size() && left() == 0) {
        ++m_record;
        m_at = 0;
    }
    if (m_record >= m_records.size() || left() < bytes)
        return false;
    const QByteArray& record = m_records[m_record];
    value = bytes == 1 ? quint8(record[m_at]) : bytes == 2 ? XlsU16(record, m_at) : XlsU32(record, m_at);
    m_at += bytes;
    return true;
}

bool XlsSharedStrings::nextRecord()
{
    ++m_record;
    m_at = 0;
    return m_record < m_records.size();
}

bool XlsSharedStrings::string(QList<Piece>& pieces)
{
    quint32 characters = 0;
    quint32 flags = 0;
    quint32 runs = 0;
    quint32 extended = 0;
    // The order is that of the bytes: length, flags, then the run count and extended size only
    // where their flags are set.
    if (!field(2, characters) || !field(1, flags) || ((flags & 8) && !field(2, runs)) || ((flags & 4) && !field(4, extended)))
        return false;
    bool wide = flags & 1;
    while (characters > 0) {
        // With 10 wide characters to go and 13 bytes left, 6 are taken here and 4 in the next
        // record; the odd byte is passed over.
        const qsizetype fit = std::min<qsizetype>(characters, left() / (wide ? 2 : 1));
        if (fit > 0)
            pieces.append({m_record, m_at, fit, wide});
        m_at += fit * (wide ? 2 : 1);
        characters -= quint32(fit);
        if (characters == 0)
            break;
        quint32 width = 0;
        if (!nextRecord() || !field(1, width))
            return false;
        // The width can change from record to record, which is why each piece keeps its own.
        wide = width & 1;
    }
    // Summed in 64 bits, as the extended size alone can fill 32. These bytes go on in the next
    // record without a width flag, so none is read.
    qint64 skip = qint64(runs) * 4 + extended;
    while (skip > 0) {
        const qsizetype step = qsizetype(std::min<qint64>(skip, left()));
        m_at += step;
        skip -= step;
        if (skip > 0 && !nextRecord())
            return false;
    }
    return true;
}

bool XlsSharedStrings::holdsNul(const Piece& piece) const
{
    // Testing piece by piece is enough, since no character is split between two pieces.
    return XlsCharactersHoldNul(m_records[piece.record].constData() + piece.at, piece.count, piece.wide);
}

QString XlsSharedStrings::text(const QList<Piece>& pieces) const
{
    QString whole;
    for (const Piece& piece : pieces)
        whole += XlsStringCharacters(m_records[piece.record].constData() + piece.at, piece.count, piece.wide);
    return whole;
}
