/*
 * Works out the geometry of a paper form in twips: which cell each box stands in, which grid lines
 * go round the cells, and where captions, numbers and dollar signs fit. The cells made by cells()
 * can be handed to gridRules(), which joins their sides into lines and leaves out those of cells
 * with rules of their own. Neighbouring cells must meet on exactly equal coordinates for this to
 * work. Right and bottom edges are counted as start plus size throughout, not as QRect's own
 * right() and bottom(), which are one less.
 */
#include "PaperFace.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace {

// A box may stand on a rule: a rule this near inside its edge still borders it.
constexpr int kOnTheRule = 15;

// Two cells face each other across a side where their spans share more than this, in twips.
constexpr int kFacing = 60;

// The right and bottom edges of a place in twips, past its last twip.
int rightOf(const QRect& place)
{
    // A place at 100 that is 50 wide gives 150, where QRect::right() would give 149.
    return place.x() + place.width();
}
int bottomOf(const QRect& place)
{
    return place.y() + place.height();
}

// The spans of the lines of one direction at one coordinate: across at a height, or upright
// at a left; each span from, to in twips.
using Spans = std::map<int, int>;

// Keeps the spans sorted and apart: no two in the map overlap or touch, so each one becomes a
// single unbroken line. An empty or reversed span is ignored.
void addSpan(Spans& spans, int from, int to)
{
    if (to <= from)
        return;
    // Joined with every span it overlaps or touches.
    auto at = spans.upper_bound(from);
    // The span before may reach into the new one although it starts earlier: with 0 to 100 stored,
    // adding 100 to 200 steps back to it and leaves one span, 0 to 200.
    if (at != spans.begin() && std::prev(at)->second >= from)
        --at;
    // The end grows as spans are swallowed, so a later span that only touches the grown end is
    // joined as well.
    while (at != spans.end() && at->first <= to) {
        from = std::min(from, at->first);
        to = std::max(to, at->second);
        at = spans.erase(at);
    }
    spans.emplace(from, to);
}

// Cuts a stretch out of the spans: removing 100 to 200 from 0 to 300 leaves 0 to 100 and 200 to
// 300. A span that only touches the stretch stays whole.
void removeSpan(Spans& spans, int from, int to)
{
    Spans kept;
    for (const auto& [lo, hi] : spans) {
        if (hi <= from || lo >= to) {
            kept.emplace(lo, hi);
            continue;
        }
        // What stands beyond the span removed keeps its end on it.
        if (lo < from)
            kept.emplace(lo, from);
        if (hi > to)
            kept.emplace(to, hi);
    }
    spans = std::move(kept);
}

} // namespace

bool PaperFace::rulesByEndPoints() const
{
    return std::any_of(Rules.begin(), Rules.end(), [](const PaperRule& rule) { return rule.hasEndPoints(); });
}

const PaperBlock* PaperFace::block(const QString& name) const
{
    // The pointer leads into the face's own list, so it holds only while that list is unchanged.
    // The first block of the name wins.
    const auto found = std::find_if(Blocks.begin(), Blocks.end(), [&](const PaperBlock& b) { return b.Name == name; });
    return found == Blocks.end() ? nullptr : &*found;
}

const PaperPlace* PaperFace::place(const QString& name) const
{
    const auto found = std::find_if(Places.begin(), Places.end(), [&](const PaperPlace& p) { return p.Name == name; });
    return found == Places.end() ? nullptr : &*found;
}

// Gathers the lines that can border a cell: the rules with end points, and the four edges of each
// block that has a valid place, since the edge of a shaded block bounds a cell as a rule does.
QList<PaperRule> PaperFace::bounds() const
{
    QList<PaperRule> lines;
    for (const PaperRule& rule : Rules) {
        if (rule.hasEndPoints())
            lines << rule;
    }
    for (const PaperBlock& block : Blocks) {
        if (!block.Place.isValid())
            continue;
        const int left = block.Place.left();
        const int top = block.Place.top();
        // The edge lies at start plus width, so two blocks side by side, 0 to 100 and 100 to 200,
        // give the same upright line at 100.
        const int right = left + block.Place.width();
        const int bottom = top + block.Place.height();
        for (const auto& [from, to] : {std::pair{QPoint(left, top), QPoint(right, top)},
                                       {QPoint(left, bottom), QPoint(right, bottom)},
                                       {QPoint(left, top), QPoint(left, bottom)},
                                       {QPoint(right, top), QPoint(right, bottom)}}) {
            PaperRule edge;
            edge.From = from;
            edge.To = to;
            lines << edge;
        }
    }
    return lines;
}

QRect PaperFace::ruledArea() const
{
    QRect area;
    for (const PaperRule& rule : Rules) {
        // Normalized because a rule may run right to left or upwards. QRect counts both corners,
        // so a rule from 0 to 100 adds a width of 101. Blocks do not count here, and without any
        // such rule the area is null.
        if (rule.hasEndPoints())
            area = area.united(QRect(rule.From, rule.To).normalized());
    }
    return area;
}

// Finds the nearest bounding line on each side of a place. A side without one keeps the place's
// own edge and its Ruled flag stays unset.
PaperFace::RuledCell PaperFace::ruledCell(const QRect& place) const
{
    RuledCell cell{place.left(), place.top(), place.left() + place.width(), place.top() + place.height()};
    const QPoint middle((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    // The place's own edges are kept apart, because the cell's sides move during the loop and the
    // tolerance must be measured from the place.
    const int left = cell.Left, top = cell.Top, right = cell.Right, bottom = cell.Bottom;
    for (const PaperRule& rule : bounds()) {
        if (rule.isUpright()) {
            const int x = rule.From.x();
            // An upright line counts only if it passes the height of the place's middle; one that
            // ends above or starts below borders some other cell.
            if (std::min(rule.From.y(), rule.To.y()) > middle.y() || std::max(rule.From.y(), rule.To.y()) < middle.y())
                continue;
            // The first line found is taken however far off, and later ones only if nearer. For a
            // place at 1000, a line at 900 is taken, then replaced by one at 1010, as that is
            // within 1015; one at 1020 lies inside the place and is passed over.
            if (x <= left + kOnTheRule && (!cell.RuledLeft || x > cell.Left)) {
                cell.RuledLeft = true;
                cell.Left = x;
            }
            if (x >= right - kOnTheRule && (!cell.RuledRight || x < cell.Right)) {
                cell.RuledRight = true;
                cell.Right = x;
            }
        } else {
            const int y = rule.From.y();
            if (std::min(rule.From.x(), rule.To.x()) > middle.x() || std::max(rule.From.x(), rule.To.x()) < middle.x())
                continue;
            if (y <= top + kOnTheRule && (!cell.RuledTop || y > cell.Top)) {
                cell.RuledTop = true;
                cell.Top = y;
            }
            if (y >= bottom - kOnTheRule && (!cell.RuledBottom || y < cell.Bottom)) {
                cell.RuledBottom = true;
                cell.Bottom = y;
            }
        }
    }
    return cell;
}

// Looks among places first, then labels, then valid blocks, so a name used twice resolves to the
// earlier kind.
std::optional<QRect> PaperFace::twipsOf(const QString& name) const
{
    if (const PaperPlace* placed = place(name))
        return placed->Place;
    for (const PaperLabel& label : Labels) {
        if (label.Name == name)
            return label.Place;
    }
    if (const PaperBlock* shaded = block(name); shaded && shaded->Place.isValid())
        return shaded->Place;
    return std::nullopt;
}

// Works in three steps: gathers the contents of each cell, pads them and ends each cell at its
// nearest neighbour, then evens out the sides that no neighbour took. Shared cells come first in
// the result, then the single boxes in the order given.
QList<PaperCell> PaperFace::cells(const QStringList& boxes) const
{
    struct Held {
        QStringList names;
        QRect contents;
    };
    QList<Held> held;
    QSet<QString> taken;
    // A cell's contents are its boxes' places joined with their captions and numbers. Names are
    // marked as taken even when nothing is placed, though such a cell is not held.
    const auto hold = [&](const QStringList& names) {
        Held cell{names, {}};
        for (const QString& name : names) {
            if (const PaperPlace* placed = place(name))
                cell.contents = cell.contents.united(placed->Place);
            taken.insert(name);
        }
        for (const PaperLabel& label : Labels) {
            if ((label.Kind == PaperWords::Caption || label.Kind == PaperWords::Number) && names.contains(label.Box))
                cell.contents = cell.contents.united(label.Place);
        }
        if (!cell.contents.isNull())
            held << cell;
    };
    for (const QStringList& shared : Cells) {
        // The first name decides: if it is asked for, the whole shared cell is made, with its
        // other boxes too. If it is not, the others that are asked for get cells of their own
        // below.
        if (!shared.isEmpty() && boxes.contains(shared.first()))
            hold(shared);
    }
    for (const QString& box : boxes) {
        if (!taken.contains(box))
            hold({box});
    }

    const Margins& m = kCellMargins;
    QList<PaperCell> made;
    // The sides no cell beside or under it takes.
    QList<bool> freeRight, freeFoot;
    for (const Held& cell : held) {
        const QRect& in = cell.contents;
        PaperCell drawn{cell.names, in.x() - m.Left, in.y() - m.Top, rightOf(in) + m.Right, bottomOf(in) + m.Bottom};
        // The nearest cell on its right (under it) that faces it takes its right side (foot).
        std::optional<int> right, foot;
        for (const Held& other : held) {
            const QRect& beside = other.contents;
            const int left = beside.x() - m.Left;
            const int top = beside.y() - m.Top;
            // The length both contents share down the page. Contents from 0 to 300 and from 250 to
            // 600 share 50, which is not more than 60, so they do not face each other.
            const int facingDown = std::min(bottomOf(in), bottomOf(beside)) - std::max(in.y(), beside.y());
            const int facingAcross = std::min(rightOf(in), rightOf(beside)) - std::max(in.x(), beside.x());
            // The neighbour's padded left side must lie at or past this cell's contents and within
            // reach; of several, the leftmost wins.
            if (facingDown > kFacing && left >= rightOf(in) && left - rightOf(in) <= kCellReach
                && (!right || left < *right))
                right = left;
            if (facingAcross > kFacing && top >= bottomOf(in) && top - bottomOf(in) <= kCellReach
                && (!foot || top < *foot))
                foot = top;
        }
        // The side is set to the neighbour's padded left, so both cells have the same coordinate
        // there. The equality tests below and the joining of lines in gridRules rely on that.
        if (right)
            drawn.Right = *right;
        if (foot)
            drawn.Bottom = *foot;
        made << drawn;
        freeRight << !right;
        freeFoot << !foot;
    }
    // A column of cells ends on one line: a free right side runs on to the free right side
    // of the cell over or under it that stands a little farther (within kCellSquare), and
    // a row of cells so ends on one foot.
    const auto facing = [](int lo1, int hi1, int lo2, int hi2) { return std::min(hi1, hi2) - std::max(lo1, lo2) > kFacing; };
    // Repeats until nothing moves, since one moved side can bring another pair into line. It ends
    // because a side only ever grows to a value another cell already has. Steps can add up, so a
    // side may travel farther than kCellSquare in all.
    for (bool moved = true; moved;) {
        moved = false;
        for (qsizetype at = 0; at < made.size(); ++at) {
            PaperCell& cell = made[at];
            for (qsizetype by = 0; by < made.size(); ++by) {
                const PaperCell& other = made.at(by);
                const bool stacked = (cell.Bottom == other.Top || other.Bottom == cell.Top)
                                     && facing(cell.Left, cell.Right, other.Left, other.Right);
                // Both sides must be free; a side that ends at a neighbour stays put, or the cell
                // would run into it.
                if (freeRight.at(at) && freeRight.at(by) && stacked && other.Right > cell.Right
                    && other.Right - cell.Right <= kCellSquare) {
                    cell.Right = other.Right;
                    moved = true;
                }
                const bool besideIt = (cell.Right == other.Left || other.Right == cell.Left)
                                      && facing(cell.Top, cell.Bottom, other.Top, other.Bottom);
                if (freeFoot.at(at) && freeFoot.at(by) && besideIt && other.Bottom > cell.Bottom
                    && other.Bottom - cell.Bottom <= kCellSquare) {
                    cell.Bottom = other.Bottom;
                    moved = true;
                }
            }
        }
    }
    return made;
}

QList<PaperRule> PaperFace::gridRules(const QList<PaperCell>& cells) const
{
    if (!Grid)
        return {};
    // Boxes that have a rule of their own drawn around them; a cell holding one of these gets no
    // grid lines.
    QSet<QString> round;
    for (const PaperRule& rule : Rules) {
        if (!rule.Around.isEmpty())
            round.insert(rule.Around);
    }
    const auto isRound = [&](const PaperCell& cell) {
        return std::any_of(cell.Boxes.begin(), cell.Boxes.end(), [&](const QString& box) { return round.contains(box); });
    };
    // The lines across by their height, the upright ones by their left.
    std::map<int, Spans> across, upright;
    // A side shared by two cells is stored once. Cells from 0 to 100 and 100 to 200 with the same
    // top give one line from 0 to 200.
    for (const PaperCell& cell : cells) {
        if (isRound(cell))
            continue;
        addSpan(across[cell.Top], cell.Left, cell.Right);
        addSpan(across[cell.Bottom], cell.Left, cell.Right);
        addSpan(upright[cell.Left], cell.Top, cell.Bottom);
        addSpan(upright[cell.Right], cell.Top, cell.Bottom);
    }
    // This pass must follow the first one: a neighbour's side along such a cell is cut away here,
    // and adding cells afterwards would bring it back.
    for (const PaperCell& cell : cells) {
        if (!isRound(cell))
            continue;
        for (const int y : {cell.Top, cell.Bottom}) {
            // Looked up with find, not with [], so heights that have no line gain no empty entry.
            if (const auto line = across.find(y); line != across.end())
                removeSpan(line->second, cell.Left, cell.Right);
        }
        for (const int x : {cell.Left, cell.Right}) {
            if (const auto line = upright.find(x); line != upright.end())
                removeSpan(line->second, cell.Top, cell.Bottom);
        }
    }
    QList<PaperRule> rules;
    for (const auto& [y, spans] : across) {
        for (const auto& [from, to] : spans)
            rules << TwipsRule(from, y, to, y, *Grid);
    }
    for (const auto& [x, spans] : upright) {
        for (const auto& [from, to] : spans)
            rules << TwipsRule(x, from, x, to, *Grid);
    }
    return rules;
}

// Finds where a line belongs from the names of what stands round it. Names above or below make it
// run across, even when left or right are named too; otherwise it is upright. Its length covers
// all the neighbours found.
std::optional<QLine> PaperFace::besideLine(const PaperNeighbours& beside) const
{
    const auto extent = [&](const QStringList& names) {
        QRect all;
        for (const QString& name : names) {
            // A name the face does not know is skipped, and if none is found there is no line.
            if (const std::optional<QRect> at = twipsOf(name))
                all = all.united(*at);
        }
        return all;
    };
    const QRect above = extent(beside.Above);
    const QRect below = extent(beside.Below);
    const QRect left = extent(beside.Left);
    const QRect right = extent(beside.Right);
    const QRect all = above.united(below).united(left).united(right);
    if (all.isNull())
        return std::nullopt;
    const Margins& m = kCellMargins;
    if (!above.isNull() || !below.isNull()) {
        // Between two neighbours the line takes the middle: a foot at 300 and a top at 400 give
        // 350. With only one, it stands off by the cell margin.
        const int y = above.isNull()   ? below.y() - m.Top
                      : below.isNull() ? bottomOf(above) + m.Bottom
                                       : (bottomOf(above) + below.y()) / 2;
        return QLine(all.x(), y, rightOf(all), y);
    }
    const int x = left.isNull()    ? right.x() - m.Left
                  : right.isNull() ? rightOf(left) + m.Right
                                   : (rightOf(left) + right.x()) / 2;
    return QLine(x, all.y(), x, bottomOf(all));
}

namespace {

constexpr int kNumberIn = CellHead::NumberIn, kHeadIn = CellHead::HeadIn,
              kCaptionAfterNumber = CellHead::CaptionAfterNumber, kCaptionIn = CellHead::CaptionIn,
              kCaptionRight = CellHead::CaptionRight, kOverBox = CellHead::OverBox, kDollar = CellHead::Dollar;

// The box must have a place on the face. Debug builds stop on the assertion; without it an empty
// rectangle at 0, 0 is used.
QRect placeOf(const PaperFace& face, const QString& box)
{
    const PaperPlace* place = face.place(box);
    Q_ASSERT(place);
    return place ? place->Place : QRect();
}

} // namespace

PaperLabel CaptionInCell(const PaperFace& face, const QString& name, const QString& box, const CellHead& cell,
                         bool numbered)
{
    // A numbered caption starts exactly where the room NumberInCell gives the number ends, so the
    // two must use the same constants.
    const int left = cell.Left + (numbered ? kNumberIn + kCaptionAfterNumber : kCaptionIn);
    const int top = cell.Top + kHeadIn;
    // The width stops short of the cell's right side, and the height ends kOverBox above the box,
    // so the caption depends on both the cell and the box's place.
    return CaptionAt(name, box, {left, top, cell.Right - kCaptionRight - left, placeOf(face, box).top() - kOverBox - top});
}

PaperLabel NumberInCell(const PaperFace& face, const QString& name, const QString& box, const CellHead& cell)
{
    const int top = cell.Top + kHeadIn;
    // Top and foot are worked out as for the caption, which keeps number and caption on one line.
    return NumberAt(name, box, {cell.Left + kNumberIn, top, kCaptionAfterNumber, placeOf(face, box).top() - kOverBox - top});
}

PaperLabel DollarInCell(const PaperFace& face, const QString& name, const QString& box, const CellHead& cell)
{
    const QRect at = placeOf(face, box);
    // The sign ends at the box's left edge and starts kDollar before it, but never nearer the
    // cell's left side than kOverBox; in a tight cell it becomes narrower instead of crossing the
    // line.
    const int left = std::max(cell.Left + kOverBox, at.left() - kDollar);
    return DollarAt(name, {left, at.top(), at.left() - left, at.height()});
}
