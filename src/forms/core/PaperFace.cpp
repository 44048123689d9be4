#include "PaperFace.h"

#include <algorithm>

namespace {

// A box may stand on a rule: a rule this near inside its edge still borders it.
constexpr int kOnTheRule = 15;

} // namespace

bool PaperFace::rulesByEndPoints() const
{
    return std::any_of(Rules.begin(), Rules.end(), [](const PaperRule& rule) { return rule.hasEndPoints(); });
}

const PaperBlock* PaperFace::block(const QString& name) const
{
    const auto found = std::find_if(Blocks.begin(), Blocks.end(), [&](const PaperBlock& b) { return b.Name == name; });
    return found == Blocks.end() ? nullptr : &*found;
}

const PaperPlace* PaperFace::place(const QString& name) const
{
    const auto found = std::find_if(Places.begin(), Places.end(), [&](const PaperPlace& p) { return p.Name == name; });
    return found == Places.end() ? nullptr : &*found;
}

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
        if (rule.hasEndPoints())
            area = area.united(QRect(rule.From, rule.To).normalized());
    }
    return area;
}

PaperFace::RuledCell PaperFace::ruledCell(const QRect& place) const
{
    RuledCell cell{place.left(), place.top(), place.left() + place.width(), place.top() + place.height()};
    const QPoint middle((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    const int left = cell.Left, top = cell.Top, right = cell.Right, bottom = cell.Bottom;
    for (const PaperRule& rule : bounds()) {
        if (rule.isUpright()) {
            const int x = rule.From.x();
            if (std::min(rule.From.y(), rule.To.y()) > middle.y() || std::max(rule.From.y(), rule.To.y()) < middle.y())
                continue;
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
