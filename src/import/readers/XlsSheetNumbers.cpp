#include "XlsSheetNumbers.h"

#include "XlsWorkbookStream.h"

#include <cstring>

namespace {

double f64(const QByteArray& bytes, qsizetype at)
{
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData() + at);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The number an RK value packs: the top 30 bits of a double, or a 30-bit integer,
// either of them a hundredth of itself when the lowest bit is set.
double rkNumber(quint32 rk)
{
    double value = 0;
    if (rk & 2) {
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 1) ? value / 100 : value;
}

} // namespace

bool XlsSheetNumbers::read(const QByteArray& stream, unsigned int sheetIndex)
{
    m_numbers.clear();
    // A cell given twice holds what it was given last.
    return WalkXlsSheetRecords(stream, sheetIndex, [&](quint16 type, const QByteArray& data) {
        if (type == XlsRecord::Number && data.size() >= 14) {
            m_numbers.insert(XlsCellKey(XlsU16(data, 0), XlsU16(data, 2)), f64(data, 6));
        } else if (type == XlsRecord::Rk && data.size() >= 10) {
            m_numbers.insert(XlsCellKey(XlsU16(data, 0), XlsU16(data, 2)), rkNumber(XlsU32(data, 6)));
        } else if (type == XlsRecord::MulRk && data.size() >= 6) {
            // The row, its first column, an XF and an RK for each column, its last column.
            const unsigned int row = XlsU16(data, 0);
            const unsigned int first = XlsU16(data, 2);
            const unsigned int last = XlsU16(data, data.size() - 2);
            const qsizetype cells = (data.size() - 6) / 6;
            for (qsizetype i = 0; i < cells && first + i <= last; ++i)
                m_numbers.insert(XlsCellKey(row, unsigned(first + i)), rkNumber(XlsU32(data, 4 + 6 * i + 2)));
        }
        return true;
    });
}

std::optional<double> XlsSheetNumbers::at(unsigned int row, unsigned int column) const
{
    const auto found = m_numbers.constFind(XlsCellKey(row, column));
    if (found == m_numbers.constEnd())
        return std::nullopt;
    return *found;
}
