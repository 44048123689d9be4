/*
 * Collects the texts of one sheet that a C string would cut short, and on request its shared texts
 * too, into a map keyed by cell. A read first loads the shared strings of a BIFF8 workbook, then
 * walks the sheet's records once in stream order, so that a later record for a cell replaces or
 * removes what an earlier one left. Lookups answer from that map alone and give nothing until a
 * read has filled it; each read starts it afresh.
 */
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

} // namespace

QString XlsCodePageText(const char* data, qsizetype count, unsigned int codePage)
{
    // An empty name skips iconv_open and takes the same Latin-1 way out as a code page iconv
    // refuses.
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
    // One bad or incomplete byte sends the whole text to Latin-1, so a result never mixes the two
    // decodings.
    if (converted == size_t(-1) || inLeft != 0)
        return QString::fromLatin1(data, count);
    // What iconv left unused is taken off: 3 ASCII bytes get a buffer of 12, leave 6, and so give
    // (12 - 6) / 2 = 3 units.
    return XlsStringCharacters(out.constData(), (out.size() - qsizetype(outLeft)) / 2, true);
}

bool XlsSheetTexts::read(const QByteArray& stream, unsigned int sheetIndex, Encoding encoding, Kept kept)
{
    m_texts.clear();
    QHash<quint32, QString> shared;
    if (encoding.biff8)
        XlsSharedStrings(XlsSharedStrings::recordsOf(stream))
            .read(kept == Kept::WithNulAndShared ? XlsSharedStrings::Kept::Every : XlsSharedStrings::Kept::WithNul,
                  &shared);
    // A cell given twice holds what it was given last. Where every shared text is kept, a
    // cell that names a string the table does not hold cannot be read.
    bool unknownString = false;
    const bool listed = WalkXlsSheetRecords(stream, sheetIndex, [&](quint16 type, const QByteArray& data) {
        if (!XlsIsCellRecord(type) || data.size() < 6)
            return true;
        const unsigned int row = XlsU16(data, 0);
        const unsigned int column = XlsU16(data, 2);
        // Any cell record, a number or blank included, drops the text held for its cell. A
        // multiple record from column 2 to 4 drops columns 2, 3 and 4.
        if (!m_texts.isEmpty()) {
            if (type == XlsRecord::MulRk || type == XlsRecord::MulBlank) {
                // The columns from the first to the last the record gives.
                for (unsigned int c = column; c <= XlsU16(data, data.size() - 2); ++c)
                    m_texts.remove(XlsCellKey(row, c));
            } else {
                m_texts.remove(XlsCellKey(row, column));
            }
        }
        const quint64 cell = XlsCellKey(row, column);
        if (type == XlsRecord::LabelSst) {
            // The string's index follows row, column and XF, so the record needs 10 bytes. When
            // only texts with a NUL are kept, an index not found is ordinary and the walk goes on.
            const auto found = data.size() >= 10 ? shared.constFind(XlsU32(data, 6)) : shared.cend();
            if (found != shared.cend())
                m_texts.insert(cell, *found);
            else if (kept == Kept::WithNulAndShared)
                unknownString = true;
            return !unknownString;
        }
        if (type != XlsRecord::Label && type != XlsRecord::RString)
            return true;
        const std::optional<XlsCellText> text = XlsCellTextOf(data, encoding.biff8);
        if (!text)
            return true;
        const bool wide = text->wide;
        // The count is cut to what the record holds: 10 wide characters declared with 12 bytes
        // left become 6.
        const qsizetype count = std::min<qsizetype>(text->length, (data.size() - text->at) / (wide ? 2 : 1));
        const char* characters = data.constData() + text->at;
        if (XlsCharactersHoldNul(characters, count, wide))
            m_texts.insert(cell, encoding.biff8 ? XlsStringCharacters(characters, count, wide)
                                                : XlsCodePageText(characters, count, encoding.codePage));
        return true;
    });
    if (unknownString)
        m_texts.clear();
    return listed && !unknownString;
}

std::optional<QString> XlsSheetTexts::text(unsigned int row, unsigned int column) const
{
    const auto found = m_texts.constFind(XlsCellKey(row, column));
    if (found == m_texts.constEnd())
        return std::nullopt;
    return *found;
}
