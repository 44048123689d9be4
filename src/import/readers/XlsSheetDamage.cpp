#include "XlsSheetDamage.h"

#include "XlsSharedStrings.h"
#include "XlsWorkbookStream.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// What a BOF opens: the workbook's globals, or a worksheet.
constexpr quint16 kGlobalsBof = 0x0005;
constexpr quint16 kSheetBof = 0x0010;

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
    case XlsRecord::Eof:
        return length == 0;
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

} // namespace

QStringList XlsSheetNames(const QByteArray& stream)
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

namespace {

// Where the globals keep the place of each sheet, in the order XlsSheetOffsets lists the
// places: the offset field of its BOUNDSHEET.
QList<qsizetype> sheetPlaceFields(const QByteArray& stream)
{
    QList<qsizetype> fields;
    qsizetype at = 0;
    WalkXlsRecords(stream, 0, [&](quint16 type, const QByteArray& data) {
        if (type == XlsRecord::BoundSheet && data.size() >= 4)
            fields.append(at + 4);
        at += 4 + data.size();
        return type != XlsRecord::Eof;
    });
    return fields;
}

// Whether a BOF, of a sheet of any kind, stands at `at`.
bool bofAt(const QByteArray& stream, qint64 at)
{
    return at >= 0 && at + 8 <= stream.size() && XlsU16(stream, at) == XlsRecord::Bof;
}

// Where the globals place the sheets' BOFs, worked out once for a pass over every sheet:
// in the globals' order, and in the stream's.
struct SheetPlaces {
    explicit SheetPlaces(const QByteArray& stream)
        : offsets(XlsSheetOffsets(stream))
        , ascending(offsets)
    {
        std::sort(ascending.begin(), ascending.end());
        inOrder = std::is_sorted(offsets.begin(), offsets.end());
    }
    // The first place at or past `at`; -1 for none.
    qint64 from(qint64 at) const
    {
        const auto it = std::lower_bound(ascending.begin(), ascending.end(), at,
                                         [](quint32 offset, qint64 value) { return qint64(offset) < value; });
        return it == ascending.end() ? -1 : qint64(*it);
    }
    // The first place past `at`; -1 for none.
    qint64 after(qint64 at) const { return from(at + 1); }
    bool places(qsizetype at) const { return at >= 0 && from(at) == at; }
    // Whether a BOF stands at every place past `at`.
    bool allBegin(const QByteArray& stream, qint64 at) const;

    QList<quint32> offsets;
    QList<quint32> ascending;
    bool inOrder = true;
};

bool SheetPlaces::allBegin(const QByteArray& stream, qint64 at) const
{
    for (const quint32 place : ascending) {
        if (qint64(place) > at && !bofAt(stream, place))
            return false;
    }
    return true;
}

// How far the records of a sheet can be read: whole, or up to the record at `damageAt`
// (the end of the stream when it ends before the sheet's EOF), the last row whose cell
// records were read before it 1-based in `lastRow` (0 before the first).
struct SheetWalk {
    bool whole = false;
    qint64 lastRow = 0;
    qsizetype damageAt = 0;
    bool extentRead = false;   // its DIMENSION came before the damage
    qint64 sheetAt = -1;       // where the globals place its BOF
    // Whole, but not ending where the next sheet begins (strayAfter): where its records
    // end, else -1. Records given again after the sheet's end, or the sheet cut short or
    // lengthened so that the sheets after it stand elsewhere than the globals place them.
    qsizetype strayAt = -1;
    qsizetype endAt = 0;       // where a whole one's records end
    bool worksheet = false;    // its BOF opens a worksheet, which declares its extent
};

bool zeros(const QByteArray& stream, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        if (stream[i] != 0)
            return false;
    }
    return true;
}

// Where the records of a whole sheet, which begins at `sheetAt` and ends at `end`, meet
// the next sheet the globals place, or the stream's end: `end` when bytes other than
// zeros stand between; or when that sheet begins inside this one and an unplaced sheet
// follows this one's end (bytes put into this sheet, which moved the sheets after it).
// -1 when the next sheet begins where this one ends, or the globals place it past the
// stream or where nothing stands, which is that sheet's damage.
qsizetype strayAfter(const QByteArray& stream, const SheetPlaces& places, qint64 sheetAt, qsizetype end)
{
    const qint64 next = places.after(sheetAt);
    if (next < 0)
        return zeros(stream, end, stream.size()) ? -1 : end;
    if (next == end || next + 4 > stream.size() || zeros(stream, qsizetype(next), qsizetype(next) + 4))
        return -1;
    if (next > end)
        return zeros(stream, end, qsizetype(next)) ? -1 : end;
    const bool sheetFollows = end + 8 <= stream.size() && XlsU16(stream, end) == XlsRecord::Bof
                              && XlsU16(stream, end + 6) == kSheetBof && !places.places(end);
    return sheetFollows ? end : -1;
}

// The walk of the records of the sheet whose BOF is at `sheetAt` (-1: none).
SheetWalk walkSheetAt(const QByteArray& stream, const SheetPlaces& places, qint64 sheetAt)
{
    const bool biff8 = XlsIsBiff8(stream);
    SheetWalk walk;
    walk.sheetAt = sheetAt;
    if (sheetAt < 0 || sheetAt + 4 > stream.size() || XlsU16(stream, sheetAt) != XlsRecord::Bof) {
        walk.damageAt = sheetAt >= 0 && sheetAt < stream.size() ? qsizetype(sheetAt) : stream.size();
        return walk;
    }
    // Where the globals place the next sheet, when they place the sheets in their order,
    // as every workbook has them: no record of this sheet runs over its start.
    qint64 next = places.inOrder ? places.after(sheetAt) : -1;
    // A place the walk passed inside the sheet's records, where no sheet begins, and the
    // walk as it stood there.
    qint64 passedPlace = -1;
    std::optional<SheetWalk> atPassedPlace;
    // A chart inside the sheet has a BOF and EOF of its own.
    int depth = 0;
    qsizetype at = qsizetype(sheetAt);
    const char* bytes = stream.constData();
    while (at + 4 <= stream.size()) {
        walk.damageAt = at;
        const quint16 type = XlsU16(stream, at);
        const qsizetype length = XlsU16(stream, at + 2);
        const auto meetsNext = [&] { return next >= 0 && (at == next || (at < next && at + 4 + length > next)); };
        if (meetsNext()) {
            // Records that go on where the globals place the next sheet, the sheet not
            // closed: they are that sheet's, and this one broke off before them. Unless no
            // sheet begins there while one begins at every place after it: then the place
            // may be the damage of the sheet the globals put there, and the walk goes on
            // past it, once, to see whether this sheet's records end whole where that
            // sheet's own begin, at a BOF no place names.
            if (passedPlace >= 0 || bofAt(stream, next) || !places.allBegin(stream, next))
                return walk;
            passedPlace = next;
            atPassedPlace = walk;
            next = places.after(next);
            if (meetsNext())
                return walk;
        }
        if (at + 4 + length > stream.size())
            return walk;
        if (!wholeFrame(type, length, biff8))
            return walk;
        if (type == XlsRecord::Bof) {
            // Inside the sheet only a chart opens: a BOF of a sheet or of the globals
            // there is where the sheet's own records broke off.
            const quint16 kind = XlsU16(stream, at + 6);
            if (depth > 0 && (kind == kSheetBof || kind == kGlobalsBof))
                return walk;
            if (depth == 0)
                walk.worksheet = kind == kSheetBof;
            ++depth;
        } else if (type == XlsRecord::Dimension) {
            walk.extentRead = true;
        } else if (type == XlsRecord::Eof) {
            if (--depth == 0) {
                const qsizetype end = at + 4 + length;
                // Past a place the walk passed, the records end where a sheet no place
                // names begins: that sheet's, which the globals place inside this one. Or
                // the sheet broke off at that place.
                if (passedPlace >= 0 && (!bofAt(stream, end) || places.places(end)))
                    return *atPassedPlace;
                walk.whole = true;
                walk.endAt = end;
                walk.strayAt = passedPlace >= 0 ? -1 : strayAfter(stream, places, sheetAt, end);
                return walk;
            }
        } else if (XlsIsCellRecord(type)) {
            if (!wholeCell(type, bytes + at + 4, length, biff8))
                return walk;
            walk.lastRow = qint64(XlsU16(stream, at + 4)) + 1;
        }
        at += 4 + length;
    }
    // The stream ends before the sheet's EOF.
    walk.damageAt = at;
    return walk;
}

SheetWalk walkSheet(const QByteArray& stream, const SheetPlaces& places, unsigned int sheetIndex)
{
    const QList<quint32>& offsets = places.offsets;
    return walkSheetAt(stream, places, sheetIndex < unsigned(offsets.size()) ? qint64(offsets[sheetIndex]) : -1);
}

// The sheet the globals place where its records do not stand, where the records can
// tell: the stream's records, walked from its start, are whole and hold the globals and
// then as many sheets as the globals list, one after another, nothing but zeros after
// the last; and the globals place every sheet at the BOF it has in that order but one.
// Its index and where its records begin; none otherwise.
struct MisplacedSheet {
    unsigned int index = 0;
    qsizetype recordsAt = 0;
};

std::optional<MisplacedSheet> sheetPlacedAway(const QByteArray& stream, const QList<quint32>& offsets)
{
    if (offsets.isEmpty() || stream.size() < 4 || XlsU16(stream, 0) != XlsRecord::Bof)
        return std::nullopt;
    QList<qsizetype> begins;
    qsizetype at = 0;
    qsizetype end = -1;   // where the last record closed at depth 0 ends
    int depth = 0;
    bool sound = true;
    WalkXlsRecords(stream, 0, [&](quint16 type, const QByteArray& data) {
        if (type == XlsRecord::Bof) {
            if (depth == 0 && end >= 0)
                begins.append(at);
            ++depth;
        } else if (type == XlsRecord::Eof) {
            if (depth == 0) {
                sound = false;
                return false;
            }
            if (--depth == 0)
                end = at + 4 + data.size();
        } else if (depth == 0) {
            // Between a sheet's EOF and the next BOF nothing stands but the zeros after
            // the last.
            return false;
        }
        at += 4 + data.size();
        return true;
    });
    if (!sound || depth != 0 || end < 0 || begins.size() != offsets.size() || !zeros(stream, end, stream.size()))
        return std::nullopt;
    std::optional<MisplacedSheet> misplaced;
    for (qsizetype i = 0; i < offsets.size(); ++i) {
        if (qsizetype(offsets[i]) == begins[i])
            continue;
        if (misplaced)
            return std::nullopt;
        misplaced = MisplacedSheet{unsigned(i), begins[i]};
    }
    return misplaced;
}

// For each sheet, in the globals' order, whether it holds no records of its own: a sheet
// listed after it is placed where it is. Where the stream's records tell where a sheet
// placed so stands (sheetPlacedAway), its place is that sheet's damage, and no sheet is
// without records.
std::vector<bool> sheetsWithoutRecords(const QByteArray& stream, const QList<quint32>& offsets)
{
    std::vector<bool> marks(size_t(offsets.size()), false);
    QHash<quint32, qsizetype> lastPlaced;
    for (qsizetype i = 0; i < offsets.size(); ++i)
        lastPlaced.insert(offsets[i], i);
    if (lastPlaced.size() == offsets.size() || sheetPlacedAway(stream, offsets))
        return marks;
    for (qsizetype i = 0; i < offsets.size(); ++i)
        marks[size_t(i)] = lastPlaced.value(offsets[i]) > i;
    return marks;
}

// The sheet placed away (sheetPlacedAway) whose place cannot be where damage before it
// moved its records (bytes cut out or put in leave the places in their order and inside
// the stream): it lies among the globals, past the stream, or out of the order of the
// sheets listed beside it, or a sheet the globals place where its records begin follows
// its records (damage that moved them would have moved that sheet's too). That sheet is
// the damage, not the sheets whose records meet its own where the globals no longer
// place them.
std::optional<MisplacedSheet> misplacedSheet(const QByteArray& stream, const QList<quint32>& offsets)
{
    const std::optional<MisplacedSheet> misplaced = sheetPlacedAway(stream, offsets);
    if (!misplaced)
        return std::nullopt;
    const qsizetype i = misplaced->index;
    const qint64 place = offsets[i];
    // Where the first sheet's records begin.
    const qsizetype firstSheetAt = i == 0 ? misplaced->recordsAt : qsizetype(offsets[0]);
    const bool outOfOrder = (i > 0 && place <= qint64(offsets[i - 1])) || (i + 1 < offsets.size() && place >= qint64(offsets[i + 1]));
    // Nor can bytes cut out or put in move records by less than a record's header, nor
    // move a sheet's records and leave those of a sheet after them where they were.
    bool sheetAfter = false;
    for (qsizetype j = 0; j < offsets.size(); ++j)
        sheetAfter = sheetAfter || (j != i && qsizetype(offsets[j]) > misplaced->recordsAt);
    if (place < firstSheetAt || place >= stream.size() || outOfOrder || sheetAfter
        || std::abs(place - qint64(misplaced->recordsAt)) < 4)
        return misplaced;
    return std::nullopt;
}

QString damageOf(const SheetWalk& walk, const QString& sheetName)
{
    if (walk.whole)
        return QString();
    if (walk.lastRow == 0)
        return QStringLiteral("The sheet ") + sheetName + QStringLiteral(" is damaged before its first row.");
    return QStringLiteral("The sheet ") + sheetName + QStringLiteral(" is damaged after row ") + QString::number(walk.lastRow)
           + QLatin1Char('.');
}

// A worksheet's BOF for a sheet of the workbook: the globals' own, of the same length and
// version, opening a worksheet. None where the stream opens with no BOF.
std::optional<QByteArray> sheetBofFor(const QByteArray& stream)
{
    if (stream.size() < 4 || XlsU16(stream, 0) != XlsRecord::Bof)
        return std::nullopt;
    const qsizetype length = XlsU16(stream, 2);
    if (!wholeFrame(XlsRecord::Bof, length, XlsIsBiff8(stream)) || 4 + length > stream.size())
        return std::nullopt;
    QByteArray bof = stream.left(4 + length);
    qToLittleEndian(kSheetBof, bof.data() + 6);
    return bof;
}

// Whether the records before `at` end there: walked whole from the place before it (the
// globals' start or the sheet the globals place last before it), they close with an EOF
// right where `at` is.
bool recordsEndAt(const QByteArray& stream, const SheetPlaces& places, qsizetype at)
{
    qint64 from = 0;
    for (const quint32 place : places.ascending) {
        if (qint64(place) < at)
            from = place;
    }
    qsizetype reached = qsizetype(from);
    quint16 last = 0;
    WalkXlsRecords(stream, reached, [&](quint16 type, const QByteArray& data) {
        if (reached >= at)
            return false;
        reached += 4 + data.size();
        last = type;
        return true;
    });
    return reached == at && last == XlsRecord::Eof;
}

// Records of no kind, which a reader passes by, that take `bytes` bytes; none when they
// cannot (fewer bytes than a record's header).
std::optional<QByteArray> emptyRecords(qsizetype bytes)
{
    constexpr qsizetype kLongest = 8224;   // the longest record the format allows
    if (bytes < 0 || (bytes > 0 && bytes < 4))
        return std::nullopt;
    QByteArray records;
    qsizetype left = bytes;
    while (left > 0) {
        qsizetype length = std::min(left - 4, kLongest);
        // What a record leaves must hold another one, or nothing.
        if (left - 4 - length > 0 && left - 4 - length < 4)
            length -= 4;
        QByteArray header(4, '\0');
        qToLittleEndian(quint16(length), header.data() + 2);
        records += header + QByteArray(length, '\0');
        left -= 4 + length;
    }
    return records;
}

// Records that take the bytes from `from` up to `to` and end the sheet there: `first`,
// records of no kind, then an EOF. None when the bytes cannot hold them.
std::optional<QByteArray> closingRecords(qsizetype from, qsizetype to, const QByteArray& first)
{
    const std::optional<QByteArray> between = emptyRecords(to - from - 4 - first.size());
    if (!between)
        return std::nullopt;
    QByteArray eof(4, '\0');
    qToLittleEndian(XlsRecord::Eof, eof.data());
    return first + *between + eof;
}

} // namespace

QString XlsSheetDamage(const QByteArray& stream, unsigned int sheetIndex, const QString& sheetName)
{
    const SheetPlaces places(stream);
    // A sheet placed where its records do not stand would be read from another's.
    const std::optional<MisplacedSheet> misplaced = misplacedSheet(stream, places.offsets);
    if (misplaced && misplaced->index == sheetIndex)
        return damageOf(SheetWalk{}, sheetName);
    // Placed where a sheet listed after it is, it holds none of the records there.
    const std::vector<bool> withoutRecords = sheetsWithoutRecords(stream, places.offsets);
    if (sheetIndex < withoutRecords.size() && withoutRecords[sheetIndex])
        return damageOf(SheetWalk{}, sheetName);
    return damageOf(walkSheet(stream, places, sheetIndex), sheetName);
}

std::optional<QString> XlsSheetDamageByName(const QByteArray& stream, const QString& sheetName)
{
    const QStringList names = XlsSheetNames(stream);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!names[i].isEmpty() && names[i].compare(sheetName, Qt::CaseInsensitive) == 0)
            return XlsSheetDamage(stream, unsigned(i), names[i]);
    }
    return std::nullopt;
}

std::optional<XlsDamagedSheet> XlsFirstDamagedSheet(const QByteArray& stream, const QString& except)
{
    const QStringList names = XlsSheetNames(stream);
    // Of the sheets whose records break off, that declare no extent (which bytes cut out
    // of a sheet's first records leave) or that do not end where the next sheet begins,
    // the first.
    const SheetPlaces places(stream);
    // A sheet the globals place where its records do not stand is the damage, not the
    // sheets whose records meet its own where the globals no longer place them.
    if (const std::optional<MisplacedSheet> misplaced = misplacedSheet(stream, places.offsets)) {
        const QString name = names.value(misplaced->index);
        if (except.isEmpty() || name.compare(except, Qt::CaseInsensitive) != 0)
            return XlsDamagedSheet{damageOf(SheetWalk{}, name), misplaced->recordsAt};
        return std::nullopt;
    }
    std::optional<XlsDamagedSheet> first;
    qint64 firstAt = 0;
    const std::vector<bool> withoutRecords = sheetsWithoutRecords(stream, places.offsets);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!except.isEmpty() && names[i].compare(except, Qt::CaseInsensitive) == 0)
            continue;
        SheetWalk walk = walkSheet(stream, places, unsigned(i));
        // Placed where a sheet listed after it is, it holds none of the records there: it
        // is damaged before its first row, where it is placed.
        const bool holdsRecords = size_t(i) >= withoutRecords.size() || !withoutRecords[size_t(i)];
        if (!holdsRecords) {
            walk.whole = false;
            walk.lastRow = 0;
            walk.damageAt = qsizetype(walk.sheetAt);
        }
        if (walk.whole && walk.strayAt < 0 && (!walk.worksheet || walk.extentRead))
            continue;
        // At one place the sheet that holds the records there comes before one that is
        // only placed on them.
        if (first && (walk.sheetAt > firstAt || (walk.sheetAt == firstAt && (first->holdsRecords || !holdsRecords))))
            continue;
        if (walk.whole) {
            walk.whole = false;
            if (walk.strayAt >= 0) {
                walk.damageAt = walk.strayAt;
            } else {
                walk.lastRow = 0;
                walk.damageAt = qsizetype(walk.sheetAt);
            }
        }
        first = XlsDamagedSheet{damageOf(walk, names[i]), walk.damageAt, holdsRecords};
        firstAt = walk.sheetAt;
    }
    return first;
}

QString XlsOtherSheetDamage(const QByteArray& stream, const QString& sheetName)
{
    const std::optional<XlsDamagedSheet> damaged = XlsFirstDamagedSheet(stream, sheetName);
    return damaged ? damaged->reason : QString();
}

namespace {

// The offset field of a BOUNDSHEET that places a sheet at `at`.
QByteArray placeBytes(qint64 at)
{
    QByteArray place(4, '\0');
    qToLittleEndian(quint32(at), place.data());
    return place;
}

// The bytes that end the sheet walked (XlsOtherSheetsClosed): where its records break
// off, or after its BOF; a sheet whose first record is the damage is given a BOF of its
// own, where the records before its place end there. None where the sheet leaves no room
// for them, or the globals place it nowhere in the stream.
std::optional<QList<XlsStreamPatch>> closedSheet(const QByteArray& stream, const SheetPlaces& places, SheetWalk walk,
                                                 XlsClosing closing)
{
    // A sheet placed where no record header fits leaves no room for its closing.
    if (walk.sheetAt < 0 || qsizetype(walk.sheetAt) + 4 > stream.size())
        return std::nullopt;
    QList<XlsStreamPatch> patches;
    const qsizetype sheetAt = qsizetype(walk.sheetAt);
    qsizetype bofEnd = sheetAt + 4 + XlsU16(stream, sheetAt + 2);
    if (!walk.whole && walk.damageAt <= sheetAt) {
        const std::optional<QByteArray> bof = sheetBofFor(stream);
        if (!bof || !recordsEndAt(stream, places, sheetAt))
            return std::nullopt;
        patches.append({sheetAt, *bof});
        bofEnd = sheetAt + bof->size();
        walk.damageAt = bofEnd;
        walk.extentRead = false;
    }
    // The sheet's records end where the next sheet's begin, or with the stream; a whole
    // one's with its EOF.
    qsizetype end = stream.size();
    if (walk.whole) {
        end = walk.endAt;
        walk.damageAt = bofEnd;
    } else {
        if (closing != XlsClosing::AtDamage)
            walk.damageAt = std::min(walk.damageAt, bofEnd);
        const qint64 nextPlace = places.from(walk.damageAt);
        if (nextPlace >= 0 && nextPlace < end)
            end = qsizetype(nextPlace);
    }
    if (closing != XlsClosing::AtDamage)
        walk.extentRead = false;
    // A sheet damaged before its extent is given an empty one: without it FreeXL reads
    // the sheets after it amiss.
    QByteArray extent;
    if (!walk.extentRead) {
        const qsizetype length = XlsIsBiff8(stream) ? 14 : 10;
        extent = QByteArray(4 + length, '\0');
        qToLittleEndian(XlsRecord::Dimension, extent.data());
        qToLittleEndian(quint16(length), extent.data() + 2);
    }
    const std::optional<QByteArray> records = closingRecords(walk.damageAt, end, extent);
    if (!records)
        return std::nullopt;
    patches.append({walk.damageAt, *records});
    return patches;
}

} // namespace

std::optional<QList<XlsStreamPatch>> XlsOtherSheetsClosed(const QByteArray& stream, const QString& sheetName,
                                                          XlsClosing closing, QList<unsigned int>* leftOut)
{
    const QStringList names = XlsSheetNames(stream);
    // A sheet the globals place away from its records, where the stream tells where they
    // stand, is placed there: FreeXL opens no workbook that places a sheet where no BOF
    // stands. The sheets are walked as the copy places them, so that the wrong place
    // cuts no sheet's records short.
    const auto asked = [&](qsizetype i) {
        return closing != XlsClosing::EverySheet && names.value(i).compare(sheetName, Qt::CaseInsensitive) == 0;
    };
    const std::optional<MisplacedSheet> away = sheetPlacedAway(stream, XlsSheetOffsets(stream));
    const QList<qsizetype> placeFields = sheetPlaceFields(stream);
    const bool moved = away && away->index < unsigned(placeFields.size()) && !asked(away->index);
    QByteArray placed = stream;
    QList<XlsStreamPatch> patches;
    if (moved) {
        const XlsStreamPatch place{placeFields[away->index], placeBytes(away->recordsAt)};
        placed.replace(place.at, place.bytes.size(), place.bytes);
        patches.append(place);
    }
    const SheetPlaces places(placed);
    const std::vector<bool> withoutRecords = sheetsWithoutRecords(placed, places.offsets);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (asked(i))
            continue;
        if (size_t(i) < withoutRecords.size() && withoutRecords[size_t(i)] && i < placeFields.size()) {
            // Its place holds the records of the sheet placed with it, which closing it
            // there would close as well: it is left out of the globals instead.
            patches.append({placeFields[i] - 4, QByteArray(2, '\0')});
            if (leftOut)
                leftOut->append(unsigned(i));
            continue;
        }
        const SheetWalk walk = walkSheet(placed, places, unsigned(i));
        if (walk.whole && closing == XlsClosing::AtDamage)
            continue;
        const std::optional<QList<XlsStreamPatch>> closed = closedSheet(placed, places, walk, closing);
        if (!closed)
            return std::nullopt;
        patches += *closed;
    }
    return patches;
}
