/*
 * Makes the form templates and fills them with rows. A new template is written through
 * libxlsxwriter; filling instead unpacks the template with libzip, edits the XML of a few parts as
 * text, and packs everything again, so styles, pictures and other parts of a template pass
 * through. Edits are ranges measured on the parsed text, collected first and applied together from
 * the end. Filling finds the form's sheet through workbook.xml and its relationships, adds the
 * rows, column widths and dimension, makes that sheet the selected one, and writes the target
 * last, so earlier failures leave the disk alone.
 */
#include "EfileWorkbookTemplate.h"

#include "EfileForms.h"

#include "SchemaRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <functional>
#include <cctype>
#include <optional>

namespace {

// What a template may ask of the filling: ours are a few kilobytes.
constexpr zip_int64_t kMostEntries = 1000;
// Bounds the unpacked size of one entry, checked before a buffer of that size is made.
constexpr zip_uint64_t kLargestPart = 64ULL * 1024 * 1024;
// Counted from 1. WriteEfileTemplate puts the headings in row 11, directly above, so the two
// places must change together.
constexpr int kFirstRow = 12;
// The last row an xlsx worksheet can have, 2 to the power of 20.
constexpr qint64 kLastSheetRow = 1048576;

// The letters of a sheet column (1: "A", 27: "AA").
QString columnLetters(qsizetype column)
{
    // Base 26 without a zero digit, hence the column - 1 in both places. Column 28: 27 % 26 = 1
    // gives "B", 27 / 26 = 1 goes round again and gives "A", so "AB". Column 52 gives "AZ". A
    // column of 0 gives an empty string.
    QString letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(QLatin1Char(char('A' + (column - 1) % 26))));
    return letters;
}

// The row number of a cell reference ("AB12" gives 12); 0 when it names none.
qint64 rowOf(QStringView reference)
{
    // Skips to the first digit and needs the whole rest to be a number: "B" and "B7:C9" both give
    // 0, which lies above the first filled row and so counts as not taken.
    qsizetype digits = 0;
    while (digits < reference.size() && !reference.at(digits).isDigit())
        ++digits;
    bool ok = false;
    const qint64 row = reference.mid(digits).toLongLong(&ok);
    return ok ? row : 0;
}

// Whether text[i], an underscore, begins what reads as an escape _xHHHH_.
bool readsAsEscape(const QString& text, qsizetype i)
{
    // The pattern is seven characters long, so i + 6 is its last underscore; in "_x0041_" with i =
    // 0 that is index 6, the end of the text, and still matches.
    if (i + 6 >= text.size() || text.at(i + 1) != QLatin1Char('x') || text.at(i + 6) != QLatin1Char('_'))
        return false;
    for (qsizetype j = i + 2; j < i + 6; ++j) {
        if (!isxdigit(text.at(j).toLatin1()))
            return false;
    }
    return true;
}

// A cell's text as XML, with what XML cannot hold written the way spreadsheets escape
// it (_xHHHH_), and an underscore that would read as such an escape escaped itself.
QString escapedText(const QString& text)
{
    // U+0001 comes out as "_x0001_". A literal "_x0041_" comes out as "_x005F_x0041_": just its
    // first underscore is escaped, and a spreadsheet reads the original seven characters back
    // instead of the letter A.
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            out += QStringLiteral("&gt;");
        else if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF
                 || (c == QLatin1Char('_') && readsAsEscape(text, i)))
            out += QStringLiteral("_x") + QString::number(uint(u), 16).rightJustified(4, QLatin1Char('0')).toUpper()
                   + QLatin1Char('_');
        else
            out += c;
    }
    return out;
}

QString escapedAttribute(const QString& text)
{
    QString out = text;
    // The ampersand goes first; done later, it would escape the ampersands of the entities made by
    // the other two lines.
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return out;
}

// One token of an XML part, with where it stands in the part's text.
struct XmlToken {
    // begin and end are character offsets into the parsed QString, end exclusive. They fit that
    // very text and no edited copy of it.
    QXmlStreamReader::TokenType type;
    QString name;        // the local name
    QString qualified;   // the name as written
    qsizetype begin = 0;
    qsizetype end = 0;
    QXmlStreamAttributes attributes;
    QXmlStreamNamespaceDeclarations namespaces;
};

// The tokens of a part, in order; none for a part that is no sound XML or has a DTD.
std::optional<QList<XmlToken>> tokensOf(const QString& text)
{
    QList<XmlToken> tokens;
    QXmlStreamReader reader(text);
    // The reader tells just where it stands after a token, so the end of one token serves as the
    // beginning of the next and the tokens cover the text without gaps. For <a/> the start token
    // covers the whole tag and the end token that follows is empty, with begin equal to end.
    qsizetype at = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType type = reader.readNext();
        // The reader reports an entity reference when it cannot resolve the name; the predefined
        // ones such as &amp; arrive as plain characters and are not refused.
        if (type == QXmlStreamReader::DTD || type == QXmlStreamReader::EntityReference)
            return std::nullopt;
        XmlToken token{type, reader.name().toString(), reader.qualifiedName().toString(), at,
                       qsizetype(reader.characterOffset()), reader.attributes(), reader.namespaceDeclarations()};
        at = token.end;
        tokens.append(std::move(token));
    }
    // atEnd() turns true after an error as well, so the tokens gathered by then may cover just the
    // front of the part and must not be handed out.
    if (reader.hasError())
        return std::nullopt;
    return tokens;
}

// A start tag written again with its attributes changed: `drop` left out, `set` added
// or replaced.
QString startTag(const QString& text, const XmlToken& token, const QStringList& drop,
                 const QList<QPair<QString, QString>>& set)
{
    // The qualified name keeps a prefix such as "x:", so the tag still matches its end tag, which
    // stays in the text unchanged.
    QString tag = QLatin1Char('<') + token.qualified;
    // The reader reports xmlns declarations apart from the attributes. Left out here, the prefixes
    // used inside the element would be undeclared.
    for (const QXmlStreamNamespaceDeclaration& ns : token.namespaces) {
        tag += ns.prefix().isEmpty() ? QStringLiteral(" xmlns") : QStringLiteral(" xmlns:") + ns.prefix().toString();
        tag += QStringLiteral("=\"") + escapedAttribute(ns.namespaceUri().toString()) + QLatin1Char('"');
    }
    for (const QXmlStreamAttribute& attribute : token.attributes) {
        const QString name = attribute.qualifiedName().toString();
        // An attribute named in `set` is skipped here and written below with its new value;
        // written in both places it would appear twice, which XML forbids.
        if (drop.contains(name) || std::any_of(set.begin(), set.end(), [&](const auto& s) { return s.first == name; }))
            continue;
        tag += QLatin1Char(' ') + name + QStringLiteral("=\"") + escapedAttribute(attribute.value().toString())
               + QLatin1Char('"');
    }
    for (const auto& [name, value] : set)
        tag += QLatin1Char(' ') + name + QStringLiteral("=\"") + escapedAttribute(value) + QLatin1Char('"');
    // Looks at how the tag was written. A self-closed tag has no end tag in the text, so it has to
    // stay self-closed, and an open one has to stay open.
    const bool empty = QStringView(text).mid(token.begin, token.end - token.begin).trimmed().endsWith(u"/>");
    return tag + (empty ? QStringLiteral("/>") : QStringLiteral(">"));
}

// Replacements of ranges of a text, made from the last to the first.
struct Edit {
    // Offsets refer to the text before any edit. Equal begin and end make an insertion.
    qsizetype begin;
    qsizetype end;
    QString text;
};
// Working from the end keeps the offsets of the edits still to come valid. For an insertion at 10
// and a replacement of 10 to 20, the replacement is made first and the insertion then lands in
// front of it; filledSheet needs this when it puts <cols> before a self-closed <sheetData/>.
// Ranges must not overlap.
QString applied(QString text, QList<Edit> edits)
{
    // From the end; of two at one place the replacement first, then what goes before it.
    std::sort(edits.begin(), edits.end(),
              [](const Edit& a, const Edit& b) { return a.begin != b.begin ? a.begin > b.begin : a.end > b.end; });
    for (const Edit& edit : edits)
        text.replace(edit.begin, edit.end - edit.begin, edit.text);
    return text;
}

// One archive entry, unpacked in memory. A folder entry has a name ending in "/" and carries no
// bytes.
struct ZipEntry {
    QString name;
    QByteArray bytes;
    bool folder = false;
};

// Gives the whole archive or nothing: one entry that cannot be read in full refuses the file. The
// archive is closed again before returning, so the entries do not depend on the file.
std::optional<QList<ZipEntry>> readZip(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return std::nullopt;
    QList<ZipEntry> entries;
    bool sound = true;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || count > kMostEntries)
        sound = false;
    for (zip_int64_t i = 0; sound && i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // libzip marks in stat.valid which fields it filled in. The size is about to set the
        // buffer length and the name to become a string, so both bits are required first.
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
            || !(stat.valid & ZIP_STAT_NAME) || stat.size > kLargestPart) {
            sound = false;
            break;
        }
        ZipEntry entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.folder = entry.name.endsWith(QLatin1Char('/'));
        if (!entry.folder) {
            zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
            entry.bytes.resize(qsizetype(stat.size));
            // An entry that does not open gives -1, which matches no size, and a short read fails
            // the same comparison. Either one ends the loop through its condition.
            const zip_int64_t read = file ? zip_fread(file, entry.bytes.data(), stat.size) : -1;
            if (file)
                zip_fclose(file);
            sound = read == zip_int64_t(stat.size);
        }
        entries.append(std::move(entry));
    }
    zip_discard(archive);
    if (!sound)
        return std::nullopt;
    return entries;
}

// Adding entries just queues them; libzip packs and writes in zip_close. A full disk therefore
// shows there and not in the loop.
bool writeZip(const QString& path, const QList<ZipEntry>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const ZipEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        if (entry.folder) {
            if (zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8) < 0) {
                zip_discard(archive);
                return false;
            }
            continue;
        }
        // The final 0 tells libzip not to take over the buffer, and it makes no copy either. The
        // bytes in `entries` must stay alive and unchanged until zip_close has returned.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // A source belongs to the archive once zip_file_add succeeds. It is freed by hand just
            // when the add failed, since freeing it after a success would free it twice.
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) == 0)
        return true;
    // The archive is still open when it could not be written: nothing of it stays.
    zip_discard(archive);
    return false;
}

// Returns a pointer into the list, through which callers replace an entry's bytes; adding or
// removing entries would make it dangle. Case is ignored because part names in such packages are
// compared that way. The first match wins, and no match gives null.
ZipEntry* entryNamed(QList<ZipEntry>& entries, const QString& name)
{
    for (ZipEntry& entry : entries) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

// A sheet of the workbook: its name and its part in the archive.
struct SheetPart {
    QString name;
    QString part;
};

// The sheets of workbook.xml in order, each with the part its relationship names.
std::optional<QList<SheetPart>> sheetsOf(QList<ZipEntry>& entries)
{
    ZipEntry* workbook = entryNamed(entries, QStringLiteral("xl/workbook.xml"));
    ZipEntry* rels = entryNamed(entries, QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!workbook || !rels)
        return std::nullopt;
    const auto relTokens = tokensOf(QString::fromUtf8(rels->bytes));
    const auto bookTokens = tokensOf(QString::fromUtf8(workbook->bytes));
    if (!relTokens || !bookTokens)
        return std::nullopt;
    // Relationship id to archive path. Targets are relative to the xl folder unless they begin
    // with a slash: "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" both become
    // "xl/worksheets/sheet1.xml". cleanPath resolves any "../", since archive names are matched as
    // plain text.
    QHash<QString, QString> targets;
    for (const XmlToken& token : *relTokens) {
        if (token.type == QXmlStreamReader::StartElement && token.name == QLatin1String("Relationship")) {
            QString target = token.attributes.value(QLatin1String("Target")).toString();
            target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
            targets.insert(token.attributes.value(QLatin1String("Id")).toString(), QDir::cleanPath(target));
        }
    }
    QList<SheetPart> sheets;
    for (const XmlToken& token : *bookTokens) {
        if (token.type != QXmlStreamReader::StartElement || token.name != QLatin1String("sheet"))
            continue;
        QString id;
        for (const QXmlStreamAttribute& attribute : token.attributes) {
            // Compares the local name, so r:id is found whatever prefix the file uses, while
            // sheetId, a different local name, is passed over.
            if (attribute.name() == QLatin1String("id"))
                id = attribute.value().toString();
        }
        // A sheet whose relationship is not found is still listed, with an empty part. Dropping it
        // would shift the positions after it, and the position is what becomes activeTab.
        sheets.append({token.attributes.value(QLatin1String("name")).toString(), targets.value(id)});
    }
    return sheets;
}

// The part's text with each start tag of `element` written again by `rewrite`.
std::optional<QString> withStartTags(const QString& text, QLatin1String element,
                                     const std::function<QString(const XmlToken&)>& rewrite)
{
    // The tokens are measured on `text`, so a rewrite that calls startTag must pass this same
    // string. When no tag matches, the text comes back unchanged.
    const auto tokens = tokensOf(text);
    if (!tokens)
        return std::nullopt;
    QList<Edit> edits;
    for (const XmlToken& token : *tokens) {
        if (token.type == QXmlStreamReader::StartElement && token.name == element)
            edits.append({token.begin, token.end, rewrite(token)});
    }
    return applied(text, edits);
}

// The sheet's text with every sheet view deselected, or selected when `selected`.
std::optional<QString> withTabSelected(const QString& text, bool selected)
{
    QList<QPair<QString, QString>> set;
    if (selected)
        set.append({QStringLiteral("tabSelected"), QStringLiteral("1")});
    // The old tabSelected is dropped in both cases and comes back just when `set` holds it.
    // Deselecting therefore removes the attribute instead of writing a 0.
    return withStartTags(text, QLatin1String("sheetView"), [&](const XmlToken& token) {
        return startTag(text, token, {QStringLiteral("tabSelected")}, set);
    });
}

// One <col> of the sheet: the columns it covers and its other attributes.
struct ColumnRange {
    // Counted from 1, both ends included. The other attributes are held unescaped and are escaped
    // again by colElement.
    qint64 min = 0;
    qint64 max = 0;
    QList<QPair<QString, QString>> attributes;
};

// `prefix` includes its colon, or is empty when the sheet uses the default namespace.
QString colElement(const QString& prefix, const ColumnRange& range)
{
    QString element = QLatin1Char('<') + prefix + QStringLiteral("col min=\"") + QString::number(range.min)
                      + QStringLiteral("\" max=\"") + QString::number(range.max) + QLatin1Char('"');
    for (const auto& [name, value] : range.attributes)
        element += QLatin1Char(' ') + name + QStringLiteral("=\"") + escapedAttribute(value) + QLatin1Char('"');
    return element + QStringLiteral("/>");
}

// The filled sheet, or the reason it cannot be filled.
struct FilledSheet {
    // Starts as NoTemplate, so the early returns for a sheet that is no sound XML or has no
    // sheetData report that without setting it.
    TemplateFillResult result = TemplateFillResult::NoTemplate;
    QString text;
};

// One pass over the tokens notes where the parts to change stand; then the new rows, the columns
// and the dimension are built as edits against the same text and applied together at the end. The
// headings are not written, as the template has its own: they count towards the column widths and
// the number of columns.
FilledSheet filledSheet(const QString& text, const QList<QStringList>& rows, const QStringList& headings)
{
    FilledSheet filled;
    const auto tokens = tokensOf(text);
    if (!tokens)
        return filled;
    const XmlToken* dimension = nullptr;
    const XmlToken* sheetDataStart = nullptr;
    const XmlToken* sheetDataEnd = nullptr;
    const XmlToken* colsStart = nullptr;
    const XmlToken* colsEnd = nullptr;
    QList<ColumnRange> columns;
    QString prefix;
    for (const XmlToken& token : *tokens) {
        const bool start = token.type == QXmlStreamReader::StartElement;
        const bool end = token.type == QXmlStreamReader::EndElement;
        if (start && token.name == QLatin1String("dimension"))
            dimension = &token;
        else if (start && token.name == QLatin1String("sheetData")) {
            sheetDataStart = &token;
            // The qualified name less the local name: "x:sheetData" leaves "x:", "sheetData"
            // leaves nothing. Elements added below carry this prefix, or they would fall outside
            // the sheet's namespace.
            prefix = token.qualified.left(token.qualified.size() - token.name.size());
        } else if (end && token.name == QLatin1String("sheetData"))
            sheetDataEnd = &token;
        else if (start && token.name == QLatin1String("cols"))
            colsStart = &token;
        else if (end && token.name == QLatin1String("cols"))
            colsEnd = &token;
        else if (start && token.name == QLatin1String("col")) {
            ColumnRange range;
            for (const QXmlStreamAttribute& attribute : token.attributes) {
                const QString name = attribute.qualifiedName().toString();
                if (name == QLatin1String("min"))
                    range.min = attribute.value().toLongLong();
                else if (name == QLatin1String("max"))
                    range.max = attribute.value().toLongLong();
                else
                    range.attributes.append({name, attribute.value().toString()});
            }
            columns.append(range);
        } else if (start && (token.name == QLatin1String("row") || token.name == QLatin1String("c"))) {
            const QString reference = token.attributes.value(QLatin1String("r")).toString();
            // Cells are checked as well as rows, since a row may omit its number while its cells
            // name theirs. Even an empty formatted row 12 is refused: new rows go in after the
            // existing ones, and row numbers have to ascend without repeats.
            const qint64 row = token.name == QLatin1String("row") ? reference.toLongLong() : rowOf(reference);
            if (row >= kFirstRow) {
                filled.result = TemplateFillResult::RowsTaken;
                return filled;
            }
        }
    }
    if (!sheetDataStart || !sheetDataEnd)
        return filled;

    // The rows, from row 12 down, each value a text cell.
    qsizetype width = headings.size();
    // longest[c] is the length of the longest text in sheet column c + 1, starting from its
    // heading and growing if a row has more cells than there are headings.
    QList<qsizetype> longest(headings.size(), 0);
    for (qsizetype c = 0; c < headings.size(); ++c)
        longest[c] = headings.at(c).size();
    QString data;
    for (qsizetype k = 0; k < rows.size(); ++k) {
        // Record k always takes sheet row 12 + k. One with no text at all writes no <row> but
        // still uses up its number, so the records after it keep their places.
        const QString row = QString::number(kFirstRow + k);
        QString cells;
        for (qsizetype c = 0; c < rows.at(k).size(); ++c) {
            const QString& value = rows.at(k).at(c);
            if (longest.size() <= c)
                longest.resize(c + 1, 0);
            longest[c] = std::max(longest[c], value.size());
            if (value.isEmpty())
                continue;
            // Inline strings keep the text inside this part, so the workbook's shared string table
            // needs no change. Without xml:space="preserve" a reader may drop leading and trailing
            // blanks.
            cells += QLatin1Char('<') + prefix + QStringLiteral("c r=\"") + columnLetters(c + 1) + row
                     + QStringLiteral("\" t=\"inlineStr\"><") + prefix + QStringLiteral("is><") + prefix
                     + QStringLiteral("t xml:space=\"preserve\">") + escapedText(value) + QStringLiteral("</") + prefix
                     + QStringLiteral("t></") + prefix + QStringLiteral("is></") + prefix + QStringLiteral("c>");
        }
        width = std::max(width, rows.at(k).size());
        if (!cells.isEmpty())
            data += QLatin1Char('<') + prefix + QStringLiteral("row r=\"") + row + QStringLiteral("\">") + cells
                    + QStringLiteral("</") + prefix + QStringLiteral("row>");
    }

    QList<Edit> edits;
    // Tells <sheetData/> from <sheetData></sheetData>. In both the start tag ends where the end
    // token begins, but just the self-closed form has an end token of no length. It has to be
    // replaced by an open pair to hold rows; otherwise the rows are inserted before the closing
    // tag.
    if (sheetDataStart->end == sheetDataEnd->begin && sheetDataStart->end == sheetDataEnd->end) {
        // <sheetData/>
        edits.append({sheetDataStart->begin, sheetDataStart->end,
                      QLatin1Char('<') + prefix + QStringLiteral("sheetData>") + data + QStringLiteral("</") + prefix
                          + QStringLiteral("sheetData>")});
    } else {
        edits.append({sheetDataEnd->begin, sheetDataEnd->begin, data});
    }

    // Columns 2 to width + 1 fit their longest text; column 1 and the others keep theirs.
    const qint64 firstFitted = 2;
    const qint64 lastFitted = qint64(width) + 1;
    QList<ColumnRange> kept;
    // Cuts the fitted span out of the template's ranges, because <col> ranges may not overlap.
    // With two exported columns the span is 2 to 3, so a range 1 to 5 leaves 1 to 1 and 4 to 5,
    // both with their old attributes.
    for (const ColumnRange& range : columns) {
        if (range.max < firstFitted || range.min > lastFitted) {
            kept.append(range);
            continue;
        }
        if (range.min < firstFitted)
            kept.append({range.min, firstFitted - 1, range.attributes});
        if (range.max > lastFitted)
            kept.append({lastFitted + 1, range.max, range.attributes});
    }
    for (qint64 column = firstFitted; column <= lastFitted; ++column) {
        // A fitted column inherits what its template range said apart from the width, such as a
        // style or hidden, so the formatting survives the split.
        ColumnRange fitted{column, column, {}};
        for (const ColumnRange& range : columns) {
            if (range.min <= column && column <= range.max) {
                for (const auto& attribute : range.attributes) {
                    if (attribute.first != QLatin1String("width") && attribute.first != QLatin1String("customWidth")
                        && attribute.first != QLatin1String("bestFit"))
                        fitted.attributes.append(attribute);
                }
            }
        }
        // The column one past the last exported one has no entry in `longest`; it counts as empty
        // and gets the least width.
        const qsizetype text = column - 1 < longest.size() ? longest.at(column - 1) : 0;
        // Two characters of room, held between 8 and 80: a longest text of 3 gives 8, 20 gives 22,
        // and 200 gives 80.
        fitted.attributes.append({QStringLiteral("width"), QString::number(std::clamp<qsizetype>(text + 2, 8, 80))});
        fitted.attributes.append({QStringLiteral("customWidth"), QStringLiteral("1")});
        kept.append(fitted);
    }
    // The leftover ranges were collected before the fitted columns, and the <col> elements must
    // stand in ascending order.
    std::sort(kept.begin(), kept.end(), [](const ColumnRange& a, const ColumnRange& b) { return a.min < b.min; });
    QString cols = QLatin1Char('<') + prefix + QStringLiteral("cols>");
    for (const ColumnRange& range : kept)
        cols += colElement(prefix, range);
    cols += QStringLiteral("</") + prefix + QStringLiteral("cols>");
    // An existing <cols> is replaced whole. A new one goes directly before sheetData, the place
    // the sheet format gives it.
    if (colsStart && colsEnd)
        edits.append({colsStart->begin, colsEnd->end, cols});
    else
        edits.append({sheetDataStart->begin, sheetDataStart->begin, cols});

    // Widens the used range and does not shrink it. With "A1:K11", 14 columns and 3 rows, the last
    // column is max(11, 14) = 14, "N", and the last row max(11, 14) = 14, giving "A1:N14". A
    // single-cell reference such as "A1" counts as both corners.
    if (dimension) {
        QString reference = dimension->attributes.value(QLatin1String("ref")).toString();
        const QString first = reference.section(QLatin1Char(':'), 0, 0);
        QString last = reference.section(QLatin1Char(':'), 1, 1);
        if (last.isEmpty())
            last = first;
        qsizetype letters = 0;
        while (letters < last.size() && last.at(letters).isLetter())
            ++letters;
        qsizetype lastColumn = 0;
        // The reverse of columnLetters: "AB" gives 1, then 1 * 26 + 2 = 28.
        for (qsizetype i = 0; i < letters; ++i)
            lastColumn = lastColumn * 26 + (last.at(i).toUpper().unicode() - 'A' + 1);
        const qint64 lastRow = std::max(rowOf(last), qint64(kFirstRow - 1 + rows.size()));
        reference = (first.isEmpty() ? QStringLiteral("A1") : first) + QLatin1Char(':')
                    + columnLetters(std::max(lastColumn, width)) + QString::number(lastRow);
        edits.append({dimension->begin, dimension->end,
                      startTag(text, *dimension, {}, {{QStringLiteral("ref"), reference}})});
    }
    filled.result = TemplateFillResult::Written;
    filled.text = applied(text, edits);
    return filled;
}

// workbook.xml with the sheet at `index` as its active sheet.
std::optional<QString> withActiveTab(const QString& text, qsizetype index)
{
    return withStartTags(text, QLatin1String("workbookView"), [&](const XmlToken& token) {
        // activeTab counts from 0 in the order of the <sheet> elements.
        QList<QPair<QString, QString>> set{{QStringLiteral("activeTab"), QString::number(index)}};
        // firstSheet is the leftmost tab in view. With firstSheet 3 and the active sheet at 1, the
        // active tab would be scrolled out of sight, so it is lowered to 1. A missing attribute
        // reads as 0 and is left out.
        if (token.attributes.value(QLatin1String("firstSheet")).toLongLong() > index)
            set.append({QStringLiteral("firstSheet"), QString::number(index)});
        return startTag(text, token, {}, set);
    });
}

} // namespace

QString EfileTemplatePath(const QString& programFolder, const QString& formName)
{
    // The folder is joined as it stands, so it has to end in a slash.
    return programFolder + QStringLiteral("Export_Template/") + formName + QStringLiteral(".xlsx");
}

// Decides by the declared type alone, ignoring case: "BINARY" holds a column back wherever it
// stands in the type, the others just at its beginning. Any other type passes, an empty one
// included. The template's headings and the exported cells both depend on this test, which keeps
// them in the same columns.
bool EfileColumnExported(const QString& declaredType)
{
    const QString type = declaredType.toUpper();
    return !(type.startsWith(QLatin1String("LONG")) || type.startsWith(QLatin1String("INTEGER"))
             || type.startsWith(QLatin1String("COUNTER")) || type.contains(QLatin1String("BINARY"))
             || type.startsWith(QLatin1String("GUID")));
}

// Takes the columns from the schema registry, so no data file is needed. A table the registry does
// not know gives an empty list, which WriteEfileTemplate treats as a failure.
QStringList EfileExportColumns(const EfileForm& form)
{
    QStringList names;
    if (const SchemaTable* table = SchemaRegistry::instance().table(form.WorkTable)) {
        for (const FieldDef& field : table->Def.Fields) {
            if (EfileColumnExported(field.DeclaredType()))
                names.append(field.Name);
        }
    }
    return names;
}

bool WriteEfileTemplate(const EfileForm& form, const QString& path)
{
    const QStringList names = EfileExportColumns(form);
    if (names.isEmpty())
        return false;
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        return false;
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    const QByteArray sheetName = form.Name.toUtf8();
    // The sheet gets the form's name because FillEfileTemplate is later asked for a sheet of
    // exactly that name.
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.constData());
    bool written = sheet && worksheet_write_string(sheet, 0, 0, sheetName.constData(), bold) == LXW_NO_ERROR;
    // libxlsxwriter counts rows and columns from 0, so row 10 here is sheet row 11, the one above
    // the first filled row.
    for (qsizetype c = 0; written && c < names.size(); ++c)
        written = worksheet_write_string(sheet, 10, lxw_col_t(c), names.at(c).toUtf8().constData(), bold) == LXW_NO_ERROR;
    // The close stands first in the condition on purpose: it also frees the workbook and must run
    // even after a failed write. With `written` in front, a false value would skip it.
    return workbook_close(workbook) == LXW_NO_ERROR && written;
}

// Stops at the first template that fails; those already written stay in the folder.
bool WriteEfileTemplates(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const EfileForm& form : EfileForms()) {
        if (!WriteEfileTemplate(form, QDir(folder).filePath(form.Name + QStringLiteral(".xlsx"))))
            return false;
    }
    return true;
}

TemplateFillResult FillEfileTemplate(const QString& templatePath, const QString& sheetName,
                                     const QList<QStringList>& rows, const QStringList& headings,
                                     const QString& target)
{
    // Rows 1 to 11 belong to the template, so at most 1048576 - 11 = 1048565 rows fit. Checked
    // before the template is opened.
    if (qint64(kFirstRow) - 1 + rows.size() > kLastSheetRow)
        return TemplateFillResult::TooManyRows;
    std::optional<QList<ZipEntry>> entries = readZip(templatePath);
    if (!entries)
        return TemplateFillResult::NoTemplate;
    const std::optional<QList<SheetPart>> sheets = sheetsOf(*entries);
    if (!sheets)
        return TemplateFillResult::NoTemplate;
    // The sheet name must match exactly, case included, unlike the archive's part names.
    const auto chosen = std::find_if(sheets->begin(), sheets->end(),
                                     [&](const SheetPart& sheet) { return sheet.name == sheetName; });
    if (chosen == sheets->end())
        return TemplateFillResult::NoSheet;
    ZipEntry* part = entryNamed(*entries, chosen->part);
    if (!part)
        return TemplateFillResult::NoTemplate;

    const FilledSheet filled = filledSheet(QString::fromUtf8(part->bytes), rows, headings);
    if (filled.result != TemplateFillResult::Written)
        return filled.result;
    const std::optional<QString> selected = withTabSelected(filled.text, true);
    if (!selected)
        return TemplateFillResult::NoTemplate;
    // Changes just the copy in memory; `part` points into `entries`, which writeZip packs below.
    part->bytes = selected->toUtf8();
    // Sheets that are selected together act as a group in a spreadsheet program, where typing into
    // one changes the others. The rest are therefore deselected. The byte search spares parsing
    // sheets that do not mention the attribute.
    for (const SheetPart& other : *sheets) {
        ZipEntry* otherPart = &other == &*chosen ? nullptr : entryNamed(*entries, other.part);
        if (!otherPart || !otherPart->bytes.contains("tabSelected"))
            continue;
        const std::optional<QString> deselected = withTabSelected(QString::fromUtf8(otherPart->bytes), false);
        if (!deselected)
            return TemplateFillResult::NoTemplate;
        otherPart->bytes = deselected->toUtf8();
    }
    // Not null here: sheetsOf has already found this entry, and no entry was removed since.
    ZipEntry* workbook = entryNamed(*entries, QStringLiteral("xl/workbook.xml"));
    const std::optional<QString> active = withActiveTab(QString::fromUtf8(workbook->bytes), chosen - sheets->begin());
    if (!active)
        return TemplateFillResult::NoTemplate;
    workbook->bytes = active->toUtf8();
    if (!writeZip(target, *entries)) {
        // Clears away whatever a failed write may have left under the target's name. Earlier
        // returns do not need this, as nothing has been written by then.
        QFile::remove(target);
        return TemplateFillResult::NotWritten;
    }
    return TemplateFillResult::Written;
}
