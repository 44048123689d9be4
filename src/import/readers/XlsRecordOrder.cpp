#include "XlsRecordOrder.h"

#include "XlsWorkbookStream.h"

#include <QList>

namespace {

bool isCell(quint16 type)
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

// Reads the shared-string table across its record and the CONTINUE records after it:
// a string's characters may go on in the next record, which then starts with the flag
// of their width again; its formatting runs and extended data may go on as they are.
class SharedStrings {
public:
    explicit SharedStrings(const QList<QByteArray>& records) : m_records(records) {}

    bool sound()
    {
        if (m_records.isEmpty() || m_records.first().size() < 8)
            return false;
        const quint32 count = XlsU32(m_records.first(), 4);
        m_at = 8;
        for (quint32 i = 0; i < count; ++i) {
            if (!string())
                return false;
        }
        return true;
    }

private:
    qsizetype left() const { return m_records[m_record].size() - m_at; }

    // The next `bytes` bytes, from this record alone: a header does not go on in the next.
    bool field(qsizetype bytes, quint32& value)
    {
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

    bool nextRecord()
    {
        ++m_record;
        m_at = 0;
        return m_record < m_records.size();
    }

    bool string()
    {
        quint32 characters = 0;
        quint32 flags = 0;
        quint32 runs = 0;
        quint32 extended = 0;
        if (!field(2, characters) || !field(1, flags) || ((flags & 8) && !field(2, runs))
            || ((flags & 4) && !field(4, extended)))
            return false;
        bool wide = flags & 1;
        while (characters > 0) {
            const qsizetype fit = std::min<qsizetype>(characters, left() / (wide ? 2 : 1));
            m_at += fit * (wide ? 2 : 1);
            characters -= quint32(fit);
            if (characters == 0)
                break;
            quint32 width = 0;
            if (!nextRecord() || !field(1, width))
                return false;
            wide = width & 1;
        }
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

    const QList<QByteArray>& m_records;
    qsizetype m_record = 0;
    qsizetype m_at = 0;
};

} // namespace

QString XlsRecordOrderFault(const QByteArray& stream)
{
    const QString misplacedStrings =
        QStringLiteral("The .xls workbook is damaged: its shared strings stand where a workbook keeps none.");
    const QString extentTwice =
        QStringLiteral("The .xls workbook is damaged: a sheet declares its extent twice, or after its cells.");
    bool inGlobals = true;
    int depth = 0;
    int tables = 0;
    int extents = 0;
    bool cells = false;
    QList<QByteArray> strings;
    bool inStrings = false;
    QString fault;
    WalkXlsRecords(stream, 0, [&](quint16 type, const QByteArray& data) {
        if (inStrings && type == XlsRecord::Continue) {
            strings.append(data);
            return true;
        }
        inStrings = false;
        if (type == XlsRecord::Sst) {
            if (!inGlobals || ++tables > 1) {
                fault = misplacedStrings;
                return false;
            }
            strings.append(data);
            inStrings = true;
        } else if (inGlobals) {
            if (type == XlsRecord::Eof)
                inGlobals = false;
        } else if (type == XlsRecord::Bof) {
            // A sheet, or a chart inside one: what a sheet declares covers both.
            if (depth++ == 0) {
                extents = 0;
                cells = false;
            }
        } else if (type == XlsRecord::Eof) {
            depth = std::max(depth - 1, 0);
        } else if (type == XlsRecord::Dimension) {
            if (++extents > 1 || cells) {
                fault = extentTwice;
                return false;
            }
        } else if (isCell(type)) {
            cells = true;
        }
        return true;
    });
    if (fault.isEmpty() && !strings.isEmpty() && !SharedStrings(strings).sound())
        fault = QStringLiteral("The .xls workbook is damaged: its shared strings cannot be read.");
    return fault;
}
