#include "XlsSheetTexts.h"

#include "XlsSharedStrings.h"
#include "XlsWorkbookStream.h"

#include <algorithm>

#include <iconv.h>

namespace {

// The name iconv knows a workbook's code page by; empty for one it is not asked about.
QByteArray codePageName(unsigned int codePage)
{
    switch (codePage) {
    case 367:
        return QByteArrayLiteral("ASCII");
    case 10000:
    case 32768:
        return QByteArrayLiteral("MACINTOSH");
    case 1200:
        return QByteArray();
    default:
        return QByteArrayLiteral("CP") + QByteArray::number(codePage);
    }
}

// Bytes of the workbook's code page as text, NULs kept; Latin-1 where the code page is
// one iconv does not know or the bytes are none of it.
QString codePageText(const char* data, qsizetype count, unsigned int codePage)
{
    const QByteArray name = codePageName(codePage);
    iconv_t converter = name.isEmpty() ? iconv_t(-1) : iconv_open("UTF-16LE", name.constData());
    if (converter == iconv_t(-1))
        return QString::fromLatin1(data, count);
    // A byte gives at most two UTF-16 units.
    QByteArray out(count * 4, '\0');
    char* in = const_cast<char*>(data);
    size_t inLeft = size_t(count);
    char* to = out.data();
    size_t outLeft = size_t(out.size());
    const size_t converted = iconv(converter, &in, &inLeft, &to, &outLeft);
    iconv_close(converter);
    if (converted == size_t(-1) || inLeft != 0)
        return QString::fromLatin1(data, count);
    return XlsStringCharacters(out.constData(), (out.size() - qsizetype(outLeft)) / 2, true);
}

} // namespace

bool XlsSheetTexts::read(const QByteArray& stream, unsigned int sheetIndex, Encoding encoding)
{
    m_withNul.clear();
    QHash<quint32, QString> shared;
    if (encoding.biff8)
        XlsSharedStrings(XlsSharedStrings::recordsOf(stream)).read(&shared);
    // A cell given twice holds what it was given last.
    return WalkXlsSheetRecords(stream, sheetIndex, [&](quint16 type, const QByteArray& data) {
        if (type != XlsRecord::Label && type != XlsRecord::RString && type != XlsRecord::LabelSst)
            return true;
        if (data.size() < 6)
            return true;
        const quint64 cell = XlsCellKey(XlsU16(data, 0), XlsU16(data, 2));
        m_withNul.remove(cell);
        if (type == XlsRecord::LabelSst) {
            const auto found = data.size() >= 10 ? shared.constFind(XlsU32(data, 6)) : shared.cend();
            if (found != shared.cend())
                m_withNul.insert(cell, *found);
            return true;
        }
        const std::optional<XlsCellText> text = XlsCellTextOf(data, encoding.biff8);
        if (!text)
            return true;
        const bool wide = text->wide;
        const qsizetype count = std::min<qsizetype>(text->length, (data.size() - text->at) / (wide ? 2 : 1));
        const char* characters = data.constData() + text->at;
        if (XlsCharactersHoldNul(characters, count, wide))
            m_withNul.insert(cell, encoding.biff8 ? XlsStringCharacters(characters, count, wide)
                                                  : codePageText(characters, count, encoding.codePage));
        return true;
    });
}

std::optional<QString> XlsSheetTexts::withNul(unsigned int row, unsigned int column) const
{
    const auto found = m_withNul.constFind(XlsCellKey(row, column));
    if (found == m_withNul.constEnd())
        return std::nullopt;
    return *found;
}
