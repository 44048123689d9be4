#include "XlsSheetCells.h"

#include "XlsCellFormats.h"
#include "XlsSharedStrings.h"
#include "XlsSheetTexts.h"
#include "XlsWorkbookStream.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr quint16 kString = 0x0207;   // the text result of the formula before it

// What a sheet shows for an error value; empty for a code no workbook writes.
QString errorText(quint8 code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    case 0x2A:
        return QStringLiteral("#N/A");
    default:
        return QString();
    }
}

// The text of a STRING record, all of it inside the record; none otherwise. An older
// workbook's is bytes of its code page.
std::optional<QString> stringResult(const QByteArray& data, bool biff8, unsigned int codePage)
{
    if (!biff8) {
        if (data.size() < 2 || 2 + qsizetype(XlsU16(data, 0)) > data.size())
            return std::nullopt;
        return XlsCodePageText(data.constData() + 2, XlsU16(data, 0), codePage);
    }
    if (data.size() < 3)
        return std::nullopt;
    const qsizetype count = XlsU16(data, 0);
    const quint8 flags = quint8(data[2]);
    const bool wide = flags & 0x01;
    qsizetype at = 3;
    if (flags & 0x08)
        at += 2;   // the count of formatting runs
    if (flags & 0x04)
        at += 4;   // the size of the phonetic block
    if (at + count * (wide ? 2 : 1) > data.size())
        return std::nullopt;
    return XlsStringCharacters(data.constData() + at, count, wide);
}

} // namespace

bool XlsSheetCells::read(const QByteArray& stream, unsigned int sheetIndex, unsigned int codePage,
                         const XlsCellFormats& formats)
{
    m_cells.clear();
    m_shown.clear();
    m_givenTwice.clear();
    const bool biff8 = XlsIsBiff8(stream);
    // A formula whose text result is in the STRING record after it.
    std::optional<quint64> pendingText;
    const auto add = [this](quint64 key, Kind kind, quint16 xf = 0) { m_cells.push_back({key, kind, xf}); };
    const auto unread = [&](quint64 key) {
        // The last Cell added for the key is its own; a later one would replace it.
        for (auto it = m_cells.rbegin(); it != m_cells.rend(); ++it) {
            if (it->key == key) {
                it->kind = Kind::Unread;
                break;
            }
        }
    };
    const bool listed = WalkXlsSheetRecords(stream, sheetIndex, [&](quint16 type, const QByteArray& data) {
        if (type == kString && pendingText) {
            const std::optional<QString> text = stringResult(data, biff8, codePage);
            if (text)
                m_shown.insert(*pendingText, *text);
            else
                unread(*pendingText);
            pendingText.reset();
            return true;
        }
        if (!XlsIsCellRecord(type) || data.size() < 6)
            return true;
        if (pendingText) {
            // A cell came before the formula's text.
            unread(*pendingText);
            pendingText.reset();
        }
        const unsigned int row = XlsU16(data, 0);
        const unsigned int column = XlsU16(data, 2);
        const quint64 key = XlsCellKey(row, column);
        switch (type) {
        case XlsRecord::Number:
        case XlsRecord::Rk:
            add(key, Kind::Number, XlsU16(data, 4));
            break;
        case XlsRecord::Label:
        case XlsRecord::LabelSst:
        case XlsRecord::RString:
            add(key, Kind::Text);
            break;
        case XlsRecord::Blank:
            add(key, Kind::Blank);
            break;
        case XlsRecord::MulRk:
        case XlsRecord::MulBlank: {
            // The row, the first column, a format and a value per column, the last column.
            const qsizetype each = type == XlsRecord::MulRk ? 6 : 2;
            const qsizetype count = (data.size() - 6) / each;
            for (qsizetype i = 0; i < count; ++i) {
                const quint16 xf = XlsU16(data, 4 + each * i);
                add(XlsCellKey(row, unsigned(column + i)), type == XlsRecord::MulRk ? Kind::Number : Kind::Blank, xf);
            }
            break;
        }
        case XlsRecord::BoolErr: {
            if (data.size() < 8) {
                add(key, Kind::Unread);
            } else if (quint8(data[7]) == 0) {
                add(key, Kind::Bool);
                m_shown.insert(key, data[6] ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
            } else {
                const QString error = errorText(quint8(data[6]));
                add(key, error.isEmpty() ? Kind::Unread : Kind::Shown);
                m_shown.insert(key, error);
            }
            break;
        }
        case XlsRecord::Formula: {
            if (data.size() < 14) {
                add(key, Kind::Unread);
                break;
            }
            add(key, Kind::Shown);
            // The result: a number, or, where its last two bytes are all ones, a kind in
            // its first byte: a text (in the STRING record after it), TRUE or FALSE, an
            // error, an empty text.
            if (XlsU16(data, 12) != 0xFFFF) {
                const quint64 bits = qFromLittleEndian<quint64>(data.constData() + 6);
                double number = 0;
                std::memcpy(&number, &bits, sizeof number);
                // Under its cell's format, as a number the sheet holds shows.
                m_shown.insert(key, formats.shown(XlsU16(data, 4), number));
                break;
            }
            const quint8 value = quint8(data[8]);
            switch (quint8(data[6])) {
            case 0:
                m_shown.remove(key);
                pendingText = key;
                break;
            case 1:
                m_shown.insert(key, value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
                break;
            case 2:
                m_shown.insert(key, errorText(value));
                if (errorText(value).isEmpty())
                    m_cells.back().kind = Kind::Unread;
                break;
            case 3:
                m_shown.insert(key, QString());
                break;
            default:
                m_cells.back().kind = Kind::Unread;
                break;
            }
            break;
        }
        default:
            break;
        }
        return true;
    });
    if (pendingText)
        unread(*pendingText);
    if (!listed) {
        m_cells.clear();
        m_shown.clear();
        return false;
    }
    // Rows and columns in order, each cell once, as it was given last. A sheet's records
    // are in that order already, unless a cell is given twice.
    const auto byKey = [](const Cell& a, const Cell& b) { return a.key < b.key; };
    const bool ordered = std::adjacent_find(m_cells.begin(), m_cells.end(), [](const Cell& a, const Cell& b) {
                             return a.key >= b.key;
                         }) == m_cells.end();
    if (!ordered) {
        std::stable_sort(m_cells.begin(), m_cells.end(), byKey);
        // Of each run of one key, the last; a run with a value among its cells is a cell
        // given twice.
        std::vector<Cell> last;
        last.reserve(m_cells.size());
        bool valued = false;
        for (size_t i = 0; i < m_cells.size(); ++i) {
            const bool run = i > 0 && m_cells[i - 1].key == m_cells[i].key;
            valued = (run && valued) || m_cells[i].kind != Kind::Blank;
            if (run && valued && (m_givenTwice.empty() || m_givenTwice.back() != m_cells[i].key))
                m_givenTwice.push_back(m_cells[i].key);
            if (i + 1 < m_cells.size() && m_cells[i + 1].key == m_cells[i].key)
                continue;
            last.push_back(m_cells[i]);
        }
        m_cells.swap(last);
    }
    return true;
}

QString XlsSheetCells::cellName(quint64 key)
{
    QString letters;
    for (unsigned int column = unsigned(key & 0xFFFF) + 1; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + char16_t((column - 1) % 26)));
    return letters + QString::number((key >> 16) + 1);
}
