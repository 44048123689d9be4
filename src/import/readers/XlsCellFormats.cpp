#include "XlsCellFormats.h"

#include "NumberFormat.h"
#include "XlsSharedStrings.h"
#include "XlsWorkbookStream.h"

#include <QHash>

namespace {

constexpr quint16 kXf = 0x00E0;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kDateMode = 0x0022;

// The format code of a FORMAT record: its id, then its text (BIFF8 a count, a flag of
// the characters' width and the characters; older a count byte and bytes, taken as
// Latin-1, which holds every letter a date code is told by).
bool formatCode(const QByteArray& data, bool biff8, quint16& id, QString& code)
{
    if (data.size() < 3)
        return false;
    id = XlsU16(data, 0);
    if (!biff8) {
        const qsizetype count = quint8(data[2]);
        if (3 + count > data.size())
            return false;
        code = QString::fromLatin1(data.constData() + 3, count);
        return true;
    }
    if (data.size() < 5)
        return false;
    const qsizetype count = XlsU16(data, 2);
    const bool wide = quint8(data[4]) & 0x01;
    if (5 + count * (wide ? 2 : 1) > data.size())
        return false;
    code = XlsStringCharacters(data.constData() + 5, count, wide);
    return true;
}

} // namespace

bool XlsCellFormats::read(const QByteArray& stream)
{
    m_codes.clear();
    m_dates = DateSystem::From1900;
    const bool biff8 = XlsIsBiff8(stream);
    QHash<quint16, QString> custom;
    QList<quint16> formats;
    bool tooLong = false;
    WalkXlsRecords(stream, 0, [&](quint16 type, const QByteArray& data) {
        if (type == kFormat) {
            quint16 id = 0;
            QString code;
            if (formatCode(data, biff8, id, code))
                custom.insert(id, code);
            tooLong = tooLong || code.size() > kLongestNumberFormatCode;
        } else if (type == kXf) {
            formats.append(data.size() >= 4 ? XlsU16(data, 2) : 0);
        } else if (type == kDateMode && data.size() >= 2) {
            m_dates = XlsU16(data, 0) == 1 ? DateSystem::From1904 : DateSystem::From1900;
        }
        return type != XlsRecord::Eof;
    });
    if (tooLong)
        return false;
    m_codes.reserve(formats.size());
    for (const quint16 id : formats)
        m_codes.append(custom.contains(id) ? custom.value(id) : BuiltInNumberFormat(id));
    return true;
}

QString XlsCellFormats::shown(quint16 xf, double number) const
{
    return CellNumberText(number, xf < m_codes.size() ? m_codes[xf] : QString(), m_dates);
}
