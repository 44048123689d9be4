#include "XlsSheetDamage.h"

#include "XlsSharedStrings.h"
#include "XlsWorkbookStream.h"

#include <QStringList>

#include <optional>

namespace {

// Whether the record that opens the sheet, or the sheet's extent, is of its kind's size:
// one that is not takes the records after it for its own.
bool wholeFrame(quint16 type, qsizetype length, bool biff8)
{
    switch (type) {
    case XlsRecord::Bof:
        // BIFF5 and BIFF8, and BIFF8 with the later fields some writers give it.
        return length == 8 || length == 16 || length == 20;
    case XlsRecord::Dimension:
        return length == (biff8 ? 14 : 10);
    default:
        return true;
    }
}

// Whether a cell record of `length` bytes holds what its kind holds, no more and no less:
// its row, column and format, then its value, text or cells.
bool wholeCell(quint16 type, const char* data, qsizetype length, bool biff8)
{
    const auto u16 = [data](qsizetype at) { return qFromLittleEndian<quint16>(data + at); };
    switch (type) {
    case XlsRecord::Number:
        return length == 14;
    case XlsRecord::Rk:
    case XlsRecord::LabelSst:
        return length == 10;
    case XlsRecord::Blank:
        return length == 6;
    case XlsRecord::BoolErr:
        return length == 8;
    case XlsRecord::Formula:
        // The cached result, the flags, a reserved field and the formula's own length.
        return length >= 22;
    case XlsRecord::MulRk:
    case XlsRecord::MulBlank: {
        // The row, the first column, a format and a value per column (RKs six bytes,
        // blanks two), the last column.
        const qsizetype each = type == XlsRecord::MulRk ? 6 : 2;
        if (length < 6 + each || (length - 6) % each != 0)
            return false;
        return u16(length - 2) == u16(2) + (length - 6) / each - 1;
    }
    case XlsRecord::Label:
    case XlsRecord::RString: {
        const std::optional<XlsCellText> text = XlsCellTextOf(QByteArray::fromRawData(data, length), biff8);
        if (!text)
            return false;
        const qsizetype end = text->at + text->bytes();
        // A LABEL holds its text alone; an RSTRING its formatting runs after it.
        return type == XlsRecord::Label ? length == end : length >= end;
    }
    default:
        return true;
    }
}

// The sheets' names the globals list, in order: a BIFF8 name's characters one or two
// bytes each after a flag of their width, a BIFF5 name's bytes as Latin-1.
QStringList sheetNames(const QByteArray& stream)
{
    const bool biff8 = XlsIsBiff8(stream);
    QStringList names;
    WalkXlsRecords(stream, 0, [&](quint16 type, const QByteArray& data) {
        if (type == XlsRecord::BoundSheet) {
            const qsizetype count = data.size() >= 7 ? quint8(data[6]) : 0;
            const bool wide = biff8 && data.size() >= 8 && (quint8(data[7]) & 1);
            const qsizetype at = biff8 ? 8 : 7;
            if (data.size() < at + count * (wide ? 2 : 1))
                names.append(QString());
            else
                names.append(biff8 ? XlsStringCharacters(data.constData() + at, count, wide)
                                   : QString::fromLatin1(data.constData() + at, count));
        }
        return type != XlsRecord::Eof;
    });
    return names;
}

} // namespace

QString XlsSheetDamage(const QByteArray& stream, unsigned int sheetIndex, const QString& sheetName)
{
    const bool biff8 = XlsIsBiff8(stream);
    // The sheet's offset, as the globals list it.
    qint64 sheetAt = -1;
    unsigned int sheets = 0;
    WalkXlsRecords(stream, 0, [&](quint16 type, const QByteArray& data) {
        if (type == XlsRecord::BoundSheet && data.size() >= 4 && sheets++ == sheetIndex)
            sheetAt = XlsU32(data, 0);
        return type != XlsRecord::Eof;
    });
    qint64 lastRow = 0;   // 1-based; 0 while no cell has been read
    const auto damaged = [&]() -> QString {
        if (lastRow == 0)
            return QStringLiteral("The sheet ") + sheetName + QStringLiteral(" is damaged before its first row.");
        return QStringLiteral("The sheet ") + sheetName + QStringLiteral(" is damaged after row ") + QString::number(lastRow)
               + QLatin1Char('.');
    };
    if (sheetAt < 0 || sheetAt + 4 > stream.size() || XlsU16(stream, sheetAt) != XlsRecord::Bof)
        return damaged();
    // A chart inside the sheet has a BOF and EOF of its own.
    int depth = 0;
    qsizetype at = qsizetype(sheetAt);
    const char* bytes = stream.constData();
    while (at + 4 <= stream.size()) {
        const quint16 type = XlsU16(stream, at);
        const qsizetype length = XlsU16(stream, at + 2);
        if (at + 4 + length > stream.size())
            return damaged();
        if (!wholeFrame(type, length, biff8))
            return damaged();
        if (type == XlsRecord::Bof) {
            ++depth;
        } else if (type == XlsRecord::Eof) {
            if (--depth == 0)
                return QString();
        } else if (XlsIsCellRecord(type)) {
            if (!wholeCell(type, bytes + at + 4, length, biff8))
                return damaged();
            lastRow = qint64(XlsU16(stream, at + 4)) + 1;
        }
        at += 4 + length;
    }
    // The stream ends before the sheet's EOF.
    return damaged();
}

std::optional<QString> XlsSheetDamageByName(const QByteArray& stream, const QString& sheetName)
{
    const QStringList names = sheetNames(stream);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!names[i].isEmpty() && names[i].compare(sheetName, Qt::CaseInsensitive) == 0)
            return XlsSheetDamage(stream, unsigned(i), names[i]);
    }
    return std::nullopt;
}

QString XlsOtherSheetDamage(const QByteArray& stream, const QString& sheetName)
{
    const QStringList names = sheetNames(stream);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].compare(sheetName, Qt::CaseInsensitive) == 0)
            continue;
        const QString damage = XlsSheetDamage(stream, unsigned(i), names[i]);
        if (!damage.isEmpty())
            return damage;
    }
    return QString();
}
