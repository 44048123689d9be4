#include "XlsCellFormats.h"

#include "NumberFormat.h"
#include "XlsSharedStrings.h"
#include "XlsWorkbookStream.h"

#include <QHash>

namespace {

constexpr quint16 kXf = 0x00E0;
constexpr quint16 kFormat = 0x041E;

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

// A format code shows a date where, outside its quoted and escaped literals and its
// bracketed parts (colours, conditions, locales), it holds a day, month or year code,
// and a time where it holds an hour or second code; a month code beside an hour or a
// second code is a minute one.
int codeKind(const QString& code)
{
    bool date = false;
    bool time = false;
    bool minutes = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == QLatin1Char('"')) {
            const qsizetype end = code.indexOf(QLatin1Char('"'), i + 1);
            i = end < 0 ? code.size() : end;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = code.indexOf(QLatin1Char(']'), i + 1);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            // An elapsed time: [h], [mm], [ss].
            if (!inside.isEmpty() && (inside[0] == QLatin1Char('h') || inside[0] == QLatin1Char('m') || inside[0] == QLatin1Char('s')))
                time = true;
            i = end < 0 ? code.size() : end;
        } else if (c == QLatin1Char('d') || c == QLatin1Char('y')) {
            date = true;
        } else if (c == QLatin1Char('h') || c == QLatin1Char('s')) {
            time = true;
        } else if (c == QLatin1Char('m')) {
            minutes = true;
        }
    }
    if (minutes && !time)
        date = true;
    return date && time ? 2 : date ? 1 : time ? 3 : 0;
}

} // namespace

void XlsCellFormats::read(const QByteArray& stream)
{
    m_kinds.clear();
    const bool biff8 = XlsIsBiff8(stream);
    QHash<quint16, QString> custom;
    QList<quint16> formats;
    WalkXlsRecords(stream, 0, [&](quint16 type, const QByteArray& data) {
        if (type == kFormat) {
            quint16 id = 0;
            QString code;
            if (formatCode(data, biff8, id, code))
                custom.insert(id, code);
        } else if (type == kXf) {
            formats.append(data.size() >= 4 ? XlsU16(data, 2) : 0);
        }
        return type != XlsRecord::Eof;
    });
    m_kinds.reserve(formats.size());
    for (const quint16 id : formats) {
        const QString code = custom.contains(id) ? custom.value(id) : BuiltInNumberFormat(id);
        m_kinds.append(Kind(codeKind(code)));
    }
}

QString XlsCellFormats::shown(quint16 xf, double number) const
{
    switch (xf < m_kinds.size() ? m_kinds[xf] : Kind::General) {
    case Kind::Date:
        return SerialDateText(number);
    case Kind::DateTime:
        return FormatNumber(number, QStringLiteral("yyyy-mm-dd hh:mm:ss"));
    case Kind::Time:
        return FormatNumber(number, QStringLiteral("hh:mm:ss"));
    case Kind::General:
        break;
    }
    return GeneralNumberText(number);
}
