/*
 * Reads a JSON layout into a Face. Face::load fetches the text from the program's resources and
 * hands it to Face::fromJson, which lets a FaceParser check the page-wide settings and then walk
 * the blocks. Included blocks go through the same recursive routine, with their offset and renames
 * added to those of the blocks around them, and all of them append to the one Face. Parsing stops
 * at the first failure: its reason goes to the caller's text, false travels up through the calls,
 * and the half-filled Face is dropped.
 */
#include "Face.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>

namespace {

// Blocks may include blocks; a deeper chain is taken for a loop.
constexpr int kMaxIncludeDepth = 4;

// What an include changes in the block it takes: column prefixes of its sources
// ("P_" to "C_") and words of its captions ("PAYER'S" to "CREDITOR'S"), so one block
// serves forms whose columns and captions name the parties differently.
struct IncludeRenames {
    QList<std::pair<QString, QString>> prefixes;
    QList<std::pair<QString, QString>> words;
};

// The renames of nested includes, innermost first.
using RenameChain = QList<IncludeRenames>;

// Fills a Face that belongs to the caller and must outlive the parser. After a false answer the
// Face may hold part of the layout and must not be used.
class FaceParser {
public:
    FaceParser(Face& face, QString* why) : m_face(face), m_why(why) {}

    // The page-wide settings are read here and not in parseBlock, so a "page", "size" or
    // "dataSize" in an included file has no effect. The data size must be known before parseBlock
    // runs, because boxes without a size of their own take it.
    bool parseTop(const QJsonObject& object)
    {
        const QString page = object.value(QStringLiteral("page")).toString();
        if (page.compare(QLatin1String("Letter portrait"), Qt::CaseInsensitive) == 0)
            m_face.orientation = QPageLayout::Portrait;
        else if (page.compare(QLatin1String("Letter landscape"), Qt::CaseInsensitive) == 0)
            m_face.orientation = QPageLayout::Landscape;
        else
            return fail(QStringLiteral("\"page\" is neither \"Letter portrait\" nor \"Letter landscape\""));
        const std::optional<QPointF> size = point(object.value(QStringLiteral("size")));
        if (!size || size->x() <= 0 || size->y() <= 0)
            return fail(QStringLiteral("\"size\" is not a width and a height"));
        m_face.size = QSizeF(size->x(), size->y());
        if (object.contains(QStringLiteral("margins"))) {
            const std::optional<QPointF> margins = point(object.value(QStringLiteral("margins")));
            if (!margins)
                return fail(QStringLiteral("\"margins\" is not a left and a top margin"));
            m_face.margins = *margins;
        }
        // A missing or non-numeric value falls back to 10 and passes the range check; a number
        // outside 4 to 14 fails.
        m_dataSize = object.value(QStringLiteral("dataSize")).toDouble(10);
        if (m_dataSize < 4 || m_dataSize > 14)
            return fail(QStringLiteral("\"dataSize\" is not between 4 and 14 points"));
        m_face.dataSize = m_dataSize;
        m_face.gh1 = object.value(QStringLiteral("gh1")).toDouble(500);
        m_face.gf1 = object.value(QStringLiteral("gf1")).toDouble(460);
        // The top object is itself a block, at no offset, at depth 0 and without renames.
        return parseBlock(object, QPointF(), 0, {});
    }

    // Includes are read before the block's own boxes, so their boxes come first in the Face. That
    // order matters: FacePainter matches values to boxes by position, so moving an include or a
    // box changes which value lands where. Each section may be absent, since a missing key reads
    // as an empty array or object.
    bool parseBlock(const QJsonObject& object, QPointF offset, int depth, const RenameChain& renames)
    {
        for (const QJsonValue& value : object.value(QStringLiteral("include")).toArray()) {
            const QJsonObject include = value.toObject();
            const QString name = include.value(QStringLiteral("face")).toString();
            // A missing "at" means no offset, while one that is present but malformed stays empty
            // and fails below.
            const std::optional<QPointF> at = include.contains(QStringLiteral("at"))
                                                  ? point(include.value(QStringLiteral("at")))
                                                  : std::optional<QPointF>(QPointF());
            if (name.isEmpty() || !at)
                return fail(QStringLiteral("an \"include\" needs a \"face\" and an \"at\" point"));
            // The top face has depth 0, so blocks down to depth 4 are read and an include inside a
            // depth 4 block fails. This also ends the recursion when a block includes itself.
            if (depth >= kMaxIncludeDepth)
                return fail(QStringLiteral("includes nest too deep at \"%1\"").arg(name));
            QFile file(QStringLiteral(":/layouts/") + name + QStringLiteral(".json"));
            if (!file.open(QIODevice::ReadOnly))
                return fail(QStringLiteral("the included block \"%1\" is missing").arg(name));
            const std::optional<IncludeRenames> own = includeRenames(include);
            if (!own)
                return fail(QStringLiteral("the renames of \"%1\" are not texts").arg(name));
            // This include's renames go in front of the outer ones, so they work on the names as
            // the block's file spells them. If this include turns "P_" into "C_" and the outer one
            // "C_" into "D_", P_NAME becomes C_NAME and then D_NAME.
            RenameChain chain = renames;
            chain.prepend(*own);
            const std::optional<QJsonObject> block = document(file.readAll());
            // Offsets add up: a block at [100, 50] inside one at [0, 300] lands at [100, 350]. The
            // failing call has already stored its reason, so none is set here.
            if (!block || !parseBlock(*block, offset + *at, depth + 1, chain))
                return false;
        }
        for (const QJsonValue& value : object.value(QStringLiteral("boxes")).toArray()) {
            if (!parseBox(value.toObject(), offset, renames))
                return false;
        }
        const QJsonObject blank = object.value(QStringLiteral("blank")).toObject();
        for (const QJsonValue& value : blank.value(QStringLiteral("rules")).toArray()) {
            const QJsonArray rule = value.toArray();
            if (rule.size() != 5)
                return fail(QStringLiteral("a rule is not x1, y1, x2, y2 and a pen width"));
            // The offset moves both ends of the line; the pen width stays as given.
            m_face.rules.append({QLineF(rule[0].toDouble(), rule[1].toDouble(), rule[2].toDouble(),
                                        rule[3].toDouble()).translated(offset),
                                 rule[4].toDouble()});
        }
        for (const QJsonValue& value : blank.value(QStringLiteral("texts")).toArray()) {
            if (!parseText(value.toObject(), offset, renames, m_face.texts))
                return false;
        }
        const QJsonObject copy = object.value(QStringLiteral("copy")).toObject();
        // Either text may be left out. One that is present must be complete, because parseText
        // refuses a value that is not an object with text and a rect.
        for (const char* key : {"caption", "legend"}) {
            const QJsonValue value = copy.value(QLatin1String(key));
            if (!value.isUndefined() && !parseText(value.toObject(), offset, renames, m_face.copy))
                return false;
        }
        return true;
    }

    std::optional<QJsonObject> document(const QByteArray& json)
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            fail(QStringLiteral("not a JSON object (%1 at %2)").arg(error.errorString()).arg(error.offset));
            return std::nullopt;
        }
        return doc.object();
    }

private:
    // Answers false so that a bool method can return the call directly; document() drops the
    // result and returns an empty optional instead. The message uses the face's name, which must
    // be set before parsing starts, and it names the top face even when the fault lies in an
    // included block.
    bool fail(const QString& reason)
    {
        if (m_why)
            *m_why = QStringLiteral("Face %1: %2.").arg(m_face.name, reason);
        return false;
    }

    // An include's "sources" and "words" objects: each key a text to replace, each
    // value its replacement.
    static std::optional<IncludeRenames> includeRenames(const QJsonObject& include)
    {
        IncludeRenames renames;
        const std::pair<const char*, QList<std::pair<QString, QString>>*> kinds[] = {
            {"sources", &renames.prefixes}, {"words", &renames.words}};
        for (const auto& [key, into] : kinds) {
            const QJsonObject map = include.value(QLatin1String(key)).toObject();
            // QJsonObject hands out its keys sorted, so renames are tried in key order, not in the
            // order of the file.
            for (auto it = map.begin(); it != map.end(); ++it) {
                // An empty key is refused because it would match the start of every source and
                // every position in a caption.
                if (it.key().isEmpty() || !it.value().isString())
                    return std::nullopt;
                into->append({it.key(), it.value().toString()});
            }
        }
        return renames;
    }

    // Applies at most one prefix rename per include level, ignoring case, and passes the result on
    // to the next level out.
    static QString renamedSource(QString source, const RenameChain& renames)
    {
        for (const IncludeRenames& rename : renames) {
            for (const auto& [from, to] : rename.prefixes) {
                if (source.startsWith(from, Qt::CaseInsensitive)) {
                    source = to + source.mid(from.size());
                    // Without this stop a swap would undo itself: with "C_" to "P_" and "P_" to
                    // "C_", C_NAME would become P_NAME and then C_NAME again.
                    break;
                }
            }
        }
        return source;
    }

    // Unlike the source prefixes, words are replaced wherever they occur, with case respected, and
    // every pair of a level is applied in turn. A later pair therefore also sees the text an
    // earlier one put in.
    static QString renamedText(QString text, const RenameChain& renames)
    {
        for (const IncludeRenames& rename : renames) {
            for (const auto& [from, to] : rename.words)
                text.replace(from, to);
        }
        return text;
    }

    static std::optional<QPointF> point(const QJsonValue& value)
    {
        const QJsonArray array = value.toArray();
        if (array.size() != 2 || !array[0].isDouble() || !array[1].isDouble())
            return std::nullopt;
        return QPointF(array[0].toDouble(), array[1].toDouble());
    }

    // The four numbers are x, y, width and height, not two corners. Width and height must be
    // positive.
    static std::optional<QRectF> rect(const QJsonValue& value)
    {
        const QJsonArray array = value.toArray();
        if (array.size() != 4)
            return std::nullopt;
        for (const QJsonValue& item : array) {
            if (!item.isDouble())
                return std::nullopt;
        }
        const QRectF r(array[0].toDouble(), array[1].toDouble(), array[2].toDouble(), array[3].toDouble());
        if (r.width() <= 0 || r.height() <= 0)
            return std::nullopt;
        return r;
    }

    static std::optional<Qt::Alignment> alignment(const QJsonValue& value)
    {
        // A missing or non-text value counts as "left"; a text other than the three known ones
        // gives no alignment, which the callers report as an error.
        const QString text = value.toString(QStringLiteral("left"));
        if (text == QLatin1String("left"))
            return Qt::Alignment(Qt::AlignLeft);
        if (text == QLatin1String("right"))
            return Qt::Alignment(Qt::AlignRight);
        if (text == QLatin1String("center"))
            return Qt::Alignment(Qt::AlignHCenter);
        return std::nullopt;
    }

    bool parseBox(const QJsonObject& object, QPointF offset, const RenameChain& renames)
    {
        FaceBox box;
        box.sources = object.value(QStringLiteral("source")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Each column name is renamed by itself, so with "P_" to "C_" the source "P_CITY P_STATE"
        // becomes C_CITY and C_STATE.
        for (QString& source : box.sources)
            source = renamedSource(source, renames);
        const std::optional<QRectF> r = rect(object.value(QStringLiteral("rect")));
        const std::optional<Qt::Alignment> align = alignment(object.value(QStringLiteral("align")));
        // The number in the message counts all boxes read so far, those of included blocks too,
        // since the box has no other name yet.
        if (box.sources.isEmpty() || !r || !align)
            return fail(QStringLiteral("box %1 needs a \"source\", a \"rect\" and a known \"align\"")
                            .arg(m_face.boxes.size() + 1));
        box.rect = r->translated(offset);
        box.align = *align;
        box.lines = object.value(QStringLiteral("lines")).toInt(1);
        // The fallback is the top face's data size, also for boxes of included blocks. The range
        // check below covers both cases.
        box.size = object.value(QStringLiteral("size")).toDouble(m_dataSize);
        if (box.size < 4 || box.size > 14)
            return fail(QStringLiteral("box \"%1\" has a size not between 4 and 14 points").arg(box.sources.join(u' ')));
        const QString format = object.value(QStringLiteral("format")).toString();
        if (format == QLatin1String("amount"))
            box.format = BoxFormat::Amount;
        else if (!format.isEmpty())
            return fail(QStringLiteral("box \"%1\" has the unknown format \"%2\"").arg(box.sources.join(u' '), format));
        if (box.lines < 1)
            return fail(QStringLiteral("box \"%1\" has fewer than one line").arg(box.sources.join(u' ')));
        m_face.boxes.append(box);
        return true;
    }

    // The caller picks the list the text joins, either the captions or the copy texts. The size
    // falls back to 6 points, not to the face's data size.
    bool parseText(const QJsonObject& object, QPointF offset, const RenameChain& renames, QList<FaceText>& into)
    {
        FaceText text;
        text.text = renamedText(object.value(QStringLiteral("text")).toString(), renames);
        const std::optional<QRectF> r = rect(object.value(QStringLiteral("rect")));
        const std::optional<Qt::Alignment> align = alignment(object.value(QStringLiteral("align")));
        if (text.text.isEmpty() || !r || !align)
            return fail(QStringLiteral("a text needs a \"text\", a \"rect\" and a known \"align\""));
        text.rect = r->translated(offset);
        text.align = *align;
        text.size = object.value(QStringLiteral("size")).toDouble(6);
        text.bold = object.value(QStringLiteral("bold")).toBool(false);
        into.append(text);
        return true;
    }

    Face& m_face;
    QString* m_why;
    qreal m_dataSize = 10;
};

} // namespace

QPageLayout Face::pageLayout() const
{
    // With full page mode, set below, the paint area is the whole sheet: 612 by 792 points in
    // portrait, which is 12240 by 15840 twips.
    QPageLayout layout(QPageSize(QPageSize::Letter), orientation, QMarginsF(), QPageLayout::Point);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

std::optional<Face> Face::load(const QString& name, QString* why)
{
    QFile file(QStringLiteral(":/layouts/") + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = QStringLiteral("Face %1: there is no such layout.").arg(name);
        return std::nullopt;
    }
    return fromJson(name, file.readAll(), why);
}

std::optional<Face> Face::fromJson(const QString& name, const QByteArray& json, QString* why)
{
    Face face;
    // Set before the parser runs, because its failure messages quote the name.
    face.name = name;
    FaceParser parser(face, why);
    const std::optional<QJsonObject> object = parser.document(json);
    if (!object || !parser.parseTop(*object))
        return std::nullopt;
    return face;
}
