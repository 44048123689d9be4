/*
 * Paints a paper form's colours, cell borders and rules onto a Qt screen and keeps the rules in
 * step with the boxes they run along. `draw` runs the steps once in a fixed order: colours, cell
 * frames, creation of one RuleLine per rule, then a first `place`. With a TwipsLayout the lines
 * are handed to that layout and `place` returns early. Without one, an event filter on the boxes
 * and their ancestors queues `place`, which builds two TwipsAxis maps from the cells' present
 * pixels and draws each rule through them. `m_rules` runs parallel to the face's rules, so a
 * rule's index finds its widget throughout.
 */
#include "FaceDrawing.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QSet>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "FormCells.h"
#include "TwipsGeometry.h"
#include "TwipsLayout.h"

namespace {

// Set by `markCell` as a dynamic property and read back by `cellOf` and `drawCells`. A widget that
// never had it gives an invalid QVariant, whose toBool is false, so unmarked widgets need no
// handling.
constexpr char kCellProperty[] = "paperFaceCell";
constexpr char kDrawingName[] = "paperFace";
// A side of a control this near a rule's line or end (in twips) stands on it.
constexpr int kNearARule = 30;

QColor colourOf(const PaperInk& ink)
{
    return QColor(ink.Red, ink.Green, ink.Blue);
}

// One axis of the map from the form's twips to the screen's pixels: where the edges of the
// cells stand that lie on a rule, linear in between and at the screen's scale beyond them.
class TwipsAxis {
public:
    explicit TwipsAxis(double pixelsPerTwip) : m_scale(pixelsPerTwip) {}

    // Ties a position in twips to a pixel boundary. The same twips may be added repeatedly, once
    // by each cell that borders the rule, and `at` then uses the mean: 60 and 61 give 60.5. A new
    // key starts at a sum and count of zero.
    void add(int twips, double pixels)
    {
        auto& [sum, count] = m_anchors[twips];
        sum += pixels;
        ++count;
    }

    double at(int twips) const
    {
        // With no cell to go by, the axis is the plain screen scale starting at pixel zero.
        if (m_anchors.empty())
            return twips * m_scale;
        const auto pixelsOf = [](const auto& anchor) { return anchor.second.first / anchor.second.second; };
        // lower_bound finds the first anchor at or after `twips`, so an exact hit gives that
        // anchor's own pixel: by a distance of zero if it is the first one, by a share of 1
        // otherwise.
        const auto after = m_anchors.lower_bound(twips);
        if (after == m_anchors.begin())
            return pixelsOf(*after) - (after->first - twips) * m_scale;
        const auto before = std::prev(after);
        if (after == m_anchors.end())
            return pixelsOf(*before) + (twips - before->first) * m_scale;
        // Anchors at 1000 twips on pixel 100 and 2000 twips on pixel 160 put 1500 twips at a share
        // of 0.5, which is pixel 130. The keys of a map differ, so the divisor is never zero.
        const double share = double(twips - before->first) / double(after->first - before->first);
        return pixelsOf(*before) + share * (pixelsOf(*after) - pixelsOf(*before));
    }

private:
    double m_scale;
    // Keyed by twips; each value is the sum of the pixels added and how many there were. An entry
    // exists only once `add` has counted it, so the count divided by in `at` is at least 1.
    std::map<int, std::pair<double, int>> m_anchors;
};

// The pixel on whose left (or top) a boundary between pixels lies at `pixels`, nearest it.
int pixelAt(double pixels)
{
    // A boundary at 60.0 lies between pixels 59 and 60 and gives 59. Where two cells leave a gap
    // of one pixel, their edges at 60 and 61 average to 60.5 and give 60, the gap itself.
    return int(std::floor(pixels - 0.5));
}

// A rule drawn on the screen: a straight line of the rule's width, or the outline of a cell.
class RuleLine : public QWidget {
public:
    // Takes the direction from the rule at first, and `drawAt` overrides it. Where the twips
    // layout sets the geometry, `drawAt` is not called here, so the rule passed in should already
    // carry its end points. A width below 1 is drawn as 1, so each rule has some thickness.
    RuleLine(const PaperRule& rule, QWidget* parent)
        : QWidget(parent), m_ink(colourOf(rule.Ink)), m_width(std::max(1, rule.Width)),
          m_dotted(rule.Style == RuleStyle::Dotted), m_outline(!rule.Around.isEmpty()),
          m_across(!rule.isUpright())
    {
        setObjectName(rule.Name);
        // The line lies over the controls, so clicks have to pass through it to whatever is
        // underneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    // A horizontal or upright line through these pixels (ends included), or an outline
    // round them.
    void drawAt(const QRect& pixels)
    {
        if (m_outline) {
            setGeometry(pixels);
        } else if (pixels.height() == 1) {
            // A height of one pixel is what marks a horizontal line, so callers pass a rectangle
            // one pixel thick and the width is added here. It is spread round that pixel: a width
            // of 3 starts one pixel above it, a width of 2 starts on it and takes the extra pixel
            // below.
            m_across = true;
            setGeometry(pixels.left(), pixels.top() - (m_width - 1) / 2, pixels.width(), m_width);
        } else {
            m_across = false;
            setGeometry(pixels.left() - (m_width - 1) / 2, pixels.top(), m_width, pixels.height());
        }
        // Keeps the pixels as given, before the width was spread round them; `drawnRule` reports
        // these and not the widget's geometry.
        m_drawn = pixels;
        show();
        // Raising puts the line above its siblings, blocks of colour included, which is why
        // `place` raises the blocks again after its loop.
        raise();
    }
    const QRect& drawn() const { return m_drawn; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect all = rect();
        // A straight line's widget is already as thick as the rule, so each step fills the full
        // thickness. A dotted rule skips the odd pixels, counted from the widget's own left or top
        // edge.
        if (!m_outline) {
            const int length = m_across ? all.width() : all.height();
            for (int at = 0; at < length; ++at) {
                if (m_dotted && at % 2 == 1)
                    continue;
                if (m_across)
                    painter.fillRect(at, 0, 1, all.height(), m_ink);
                else
                    painter.fillRect(0, at, all.width(), 1, m_ink);
            }
            return;
        }
        // The outline is painted inside the widget's edges: first the top and bottom strips column
        // by column, then the left and right strips row by row.
        for (int x = 0; x < all.width(); ++x) {
            if (m_dotted && x % 2 == 1)
                continue;
            painter.fillRect(x, 0, 1, m_width, m_ink);
            painter.fillRect(x, all.height() - m_width, 1, m_width, m_ink);
        }
        for (int y = 0; y < all.height(); ++y) {
            if (m_dotted && y % 2 == 1)
                continue;
            painter.fillRect(0, y, m_width, 1, m_ink);
            painter.fillRect(all.width() - m_width, y, m_width, 1, m_ink);
        }
    }

private:
    QColor m_ink;
    int m_width;
    bool m_dotted;
    bool m_outline;
    bool m_across;
    QRect m_drawn;
};

// The rule a side of a control outside the cells stands on, in twips: the line of a rule
// across that side's axis (x: an upright rule's) that reaches the control, or the outer
// edge of the ruled area; none unless it lies within kNearARule of the side.
std::optional<int> ruleAtSide(const PaperFace& face, bool xAxis, int side, int from, int to)
{
    std::optional<int> nearest;
    const auto consider = [&](int twips) {
        // The limit is inclusive, so a rule exactly 30 twips away still counts. On a tie the one
        // considered first stays, because only a strictly smaller distance replaces it.
        if (std::abs(twips - side) <= kNearARule && (!nearest || std::abs(twips - side) < std::abs(*nearest - side)))
            nearest = twips;
    };
    for (const PaperRule& rule : face.Rules) {
        if (!rule.hasEndPoints() || rule.isUpright() != xAxis)
            continue;
        const int lo = xAxis ? std::min(rule.From.y(), rule.To.y()) : std::min(rule.From.x(), rule.To.x());
        const int hi = xAxis ? std::max(rule.From.y(), rule.To.y()) : std::max(rule.From.x(), rule.To.x());
        // The difference is the length of overlap along the rule, negative for a gap. A rule from
        // 0 to 500 beside a control from 520 to 800 gives -20 and still reaches it; a control
        // starting at 540 gives -40 and does not.
        if (std::min(hi, to) - std::max(lo, from) >= -kNearARule)
            consider(xAxis ? rule.From.x() : rule.From.y());
    }
    const QRect area = face.ruledArea();
    if (xAxis) {
        consider(area.left());
        consider(area.right());
    } else {
        consider(area.top());
        consider(area.bottom());
    }
    return nearest;
}

// The nearest widget holding all of `widgets`.
QWidget* commonParent(const QList<QWidget*>& widgets, QWidget* fallback)
{
    if (widgets.isEmpty())
        return fallback;
    // Starts at a parent and climbs until it is an ancestor of each widget in turn. isAncestorOf
    // is false for the widget itself, so the result always lies outside all of the widgets, even
    // if one holds another. Climbing never loses a widget already covered.
    QWidget* shared = widgets.first()->parentWidget();
    for (QWidget* widget : widgets) {
        while (shared && !shared->isAncestorOf(widget))
            shared = shared->parentWidget();
    }
    return shared ? shared : fallback;
}

} // namespace

// The screen is the QObject parent, so it owns the drawing and deletes it; nothing else has to
// hold the pointer that `draw` returns.
FaceDrawing::FaceDrawing(QWidget& screen, PaperFace face, TwipsLayout* atTwips, const QStringList& gridBoxes)
    : QObject(&screen), m_screen(screen), m_face(std::move(face)), m_atTwips(atTwips), m_gridBoxes(gridBoxes)
{
    setObjectName(QLatin1String(kDrawingName));
}

// The order matters at the end: `place` reads `m_rules` by the index of the face's rules, so
// `makeRules` must have filled it. The direct call lays the rules out before `draw` returns
// instead of waiting for the first event.
FaceDrawing* FaceDrawing::draw(QWidget& screen, PaperFace face, TwipsLayout* atTwips, const QStringList& gridBoxes)
{
    auto* drawing = new FaceDrawing(screen, std::move(face), atTwips, gridBoxes);
    drawing->drawInks();
    drawing->drawCells();
    drawing->makeRules();
    drawing->place();
    return drawing;
}

const FaceDrawing* FaceDrawing::of(const QWidget& screen)
{
    // Only direct children are searched, so the drawing of another screen nested inside this one
    // is not taken for its own.
    return screen.findChild<FaceDrawing*>(QLatin1String(kDrawingName), Qt::FindDirectChildrenOnly);
}

void FaceDrawing::markCell(QWidget* cell)
{
    cell->setProperty(kCellProperty, true);
}

QWidget* FaceDrawing::cellOf(QWidget* control, const QWidget* screen)
{
    // The search begins at the control itself and stops short of the screen, so the screen never
    // counts as a cell. A null control gives null, which lets callers pass the result of `control`
    // straight in.
    for (QWidget* up = control; up && up != screen; up = up->parentWidget()) {
        if (up->property(kCellProperty).toBool())
            return up;
    }
    return nullptr;
}

QWidget* FaceDrawing::control(const QString& name) const
{
    // Many rules name no box. Without this, findChild would take a null name as matching any name
    // and return some unrelated widget.
    if (name.isEmpty())
        return nullptr;
    const auto known = m_controls.constFind(name);
    // The cached QPointer turns null when its widget is deleted, and the name is then looked up
    // afresh. A name that was not found is also stored as null, so it is searched for on each call
    // and found once such a widget exists.
    if (known != m_controls.constEnd() && *known)
        return *known;
    QWidget* found = m_screen.findChild<QWidget*>(name);
    m_controls.insert(name, found);
    return found;
}

void FaceDrawing::drawInks()
{
    // A child widget does not paint its Window colour by itself; without the automatic fill the
    // colour set below would not show.
    m_screen.setAutoFillBackground(true);
    QPalette ground = m_screen.palette();
    ground.setColor(QPalette::Window, colourOf(m_face.Ground));
    m_screen.setPalette(ground);
    for (const ControlInk& ink : m_face.Inks) {
        QWidget* inked = control(ink.Name);
        if (!inked)
            continue;
        QList<QWidget*> targets{inked};
        // A tab control's ground is the ground of its pages.
        if (auto* tabs = qobject_cast<QTabWidget*>(inked); tabs && ink.On == InkOn::Ground) {
            targets.clear();
            for (int page = 0; page < tabs->count(); ++page)
                targets << tabs->widget(page);
        }
        for (QWidget* target : targets) {
            // Works on a copy of the target's present palette, so several inks for one control add
            // up: a text colour set earlier survives a ground colour set later.
            QPalette palette = target->palette();
            if (ink.On == InkOn::Text) {
                palette.setColor(QPalette::WindowText, colourOf(ink.Ink));
                palette.setColor(QPalette::ButtonText, colourOf(ink.Ink));
            } else {
                palette.setColor(QPalette::Window, colourOf(ink.Ink));
                target->setAutoFillBackground(true);
            }
            target->setPalette(palette);
        }
    }
    for (const ControlLook& look : m_face.Looks) {
        if (QWidget* drawn = control(look.Name))
            FormCells::drawIn(drawn, look.Look);
    }
}

void FaceDrawing::drawCells()
{
    // A label is a frame too: a framed notice keeps its own border.
    QList<QFrame*> cells;
    // Only frames marked as cells that still have a box border are gathered, so other frames on
    // the screen keep their look.
    for (QFrame* frame : m_screen.findChildren<QFrame*>()) {
        if (frame->property(kCellProperty).toBool() && frame->frameShape() == QFrame::Box
            && !qobject_cast<QLabel*>(frame))
            cells << frame;
    }
    const bool ruled = m_face.rulesByEndPoints();
    for (QFrame* cell : cells) {
        if (ruled) {
            cell->setFrameShape(QFrame::NoFrame);
        } else if (m_face.Grid) {
            QPalette palette = cell->palette();
            // A plain QFrame draws its lines in the WindowText colour, so that role carries the
            // grid's ink.
            palette.setColor(QPalette::WindowText, colourOf(*m_face.Grid));
            cell->setPalette(palette);
        }
    }
    for (const PaperRule& rule : m_face.Rules) {
        // The outline of the rule takes the place of the cell's own border; leaving both would
        // draw two borders. A box that is missing, or whose cell is no QFrame, casts to null and
        // is passed over.
        if (auto* around = qobject_cast<QFrame*>(cellOf(control(rule.Around), &m_screen)))
            around->setFrameShape(QFrame::NoFrame);
    }
}

QList<QWidget*> FaceDrawing::neighboursOf(const PaperRule& rule) const
{
    // The box a rule runs round is represented by its cell, and is left out if it stands in none.
    // Names not found on the screen are skipped, so the list can be empty; `commonParent` then
    // gives its fallback.
    QList<QWidget*> neighbours;
    if (QWidget* cell = cellOf(control(rule.Around), &m_screen))
        neighbours << cell;
    for (const QStringList* names : {&rule.Beside.Above, &rule.Beside.Below, &rule.Beside.Left, &rule.Beside.Right}) {
        for (const QString& name : *names) {
            if (QWidget* beside = control(name))
                neighbours << beside;
        }
    }
    return neighbours;
}

QWidget* FaceDrawing::placesParent() const
{
    QList<QWidget*> cells;
    for (const PaperPlace& place : m_face.Places) {
        if (QWidget* placed = control(place.Name)) {
            QWidget* cell = cellOf(placed, &m_screen);
            // The cell stands in for the control so that the shared parent lies outside the cells.
            // With a single placed control, its own parent could be the cell itself, and the rules
            // would be confined to it.
            cells << (cell ? cell : placed);
        }
    }
    return commonParent(cells, &m_screen);
}

void FaceDrawing::makeRulesAtTwips()
{
    // Two sets of cells are needed. `m_cells` also covers boxes that only a rule runs round, so
    // that their outlines can be found, while the grid lines are made from `m_gridBoxes` alone.
    QStringList celled = m_gridBoxes;
    for (const PaperRule& rule : m_face.Rules) {
        if (!rule.Around.isEmpty() && !celled.contains(rule.Around))
            celled << rule.Around;
    }
    m_cells = m_face.cells(celled);
    if (m_face.Grid) {
        // Laid out first, so that the rules of the face stand over them.
        m_gridRules = m_face.gridRules(m_face.cells(m_gridBoxes));
        for (const PaperRule& rule : std::as_const(m_gridRules)) {
            auto* line = new RuleLine(rule, &m_screen);
            m_gridLines << line;
            m_atTwips->addRule(line, rule.From, rule.To, rule.Width);
        }
    }
    for (const PaperRule& rule : std::as_const(m_face.Rules)) {
        if (!rule.Around.isEmpty()) {
            auto* line = new RuleLine(rule, &m_screen);
            // The line is added even if it ends up hidden below, since skipping it would shift the
            // index of each later rule in `m_rules`.
            m_rules << line;
            const auto cell = std::find_if(m_cells.cbegin(), m_cells.cend(),
                                           [&](const PaperCell& c) { return c.holds(rule.Around); });
            if (cell == m_cells.cend()) {
                qWarning("The face of %s rules round %s, which it does not place", qPrintable(m_screen.objectName()),
                         qPrintable(rule.Around));
                // An explicit hide lasts when the parent is shown later, and `drawnRule` reads it
                // as a rule that is not drawn.
                line->hide();
                continue;
            }
            // A QRect made from two points gives back exactly these corners from right() and
            // bottom(). The layout gets the corner positions this way, not a width and height, and
            // `drawnCell` passes the same form.
            m_atTwips->addOutline(line, QRect(QPoint(cell->Left, cell->Top), QPoint(cell->Right, cell->Bottom)));
            continue;
        }
        // The copy takes its end points from the controls beside the rule before the RuleLine is
        // made, because the constructor reads the direction from it. The rule in the face stays as
        // given.
        PaperRule drawnAs = rule;
        if (!rule.hasEndPoints()) {
            if (const std::optional<QLine> between = m_face.besideLine(rule.Beside)) {
                drawnAs.From = between->p1();
                drawnAs.To = between->p2();
            }
        }
        auto* line = new RuleLine(drawnAs, &m_screen);
        m_rules << line;
        if (!drawnAs.hasEndPoints()) {
            qWarning("The face of %s places none of the controls a rule stands beside",
                     qPrintable(m_screen.objectName()));
            line->hide();
            continue;
        }
        m_atTwips->addRule(line, drawnAs.From, drawnAs.To, drawnAs.Width);
    }
    // A block of colour covers the rules that run under it, as on the paper form.
    for (const PaperBlock& block : m_face.Blocks) {
        if (QWidget* drawn = control(block.Name))
            drawn->raise();
    }
}

void FaceDrawing::makeRules()
{
    // The layout keeps these rules in place itself, so this path installs no event filters.
    if (m_atTwips) {
        makeRulesAtTwips();
        return;
    }
    for (qsizetype index = 0; index < m_face.Rules.size(); ++index) {
        const PaperRule& rule = m_face.Rules.at(index);
        auto* line = new RuleLine(rule, &m_screen);
        m_rules << line;
        // Rules without end points follow their neighbours; rules with end points follow the
        // placed controls watched at the end, whose pixels anchor the axes in `place`.
        for (QWidget* neighbour : neighboursOf(rule))
            watch(neighbour);
    }
    // A block of colour covers the rules that run under it, as on the paper form.
    for (const PaperBlock& block : m_face.Blocks) {
        if (QWidget* drawn = control(block.Name))
            drawn->raise();
    }
    // They follow the boxes they run along.
    m_screen.installEventFilter(this);
    for (const PaperPlace& place : m_face.Places) {
        if (QWidget* placed = control(place.Name))
            watch(placed);
    }
}

void FaceDrawing::watch(QWidget* widget)
{
    // Ancestors are watched too: when a parent moves, a box inside it keeps its position relative
    // to that parent and gets no Move event. Boxes share ancestors, so the filter is taken off
    // before it is put on and stays installed once per widget.
    for (QWidget* up = widget; up && up != &m_screen; up = up->parentWidget()) {
        up->removeEventFilter(this);
        up->installEventFilter(this);
    }
}

// Only observes: the event goes on to the watched widget, as the base class returns false.
bool FaceDrawing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        // A host that moves the screen's layout onto a page of its own moves the boxes with
        // it: the rules follow them there.
        if (auto* moved = qobject_cast<QWidget*>(watched))
            watch(moved);
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::LayoutRequest:
        // Once for all the boxes a layout moves.
        if (!m_pending) {
            m_pending = true;
            // Queued, so it runs after the layout pass in progress has set its boxes. If a layout
            // moves twenty boxes, the first event queues the call and the other nineteen find
            // `m_pending` set.
            QMetaObject::invokeMethod(this, &FaceDrawing::place, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FaceDrawing::place()
{
    // Cleared before any work, so a box that moves during this pass queues another one instead of
    // being lost.
    m_pending = false;
    if (m_placing || m_atTwips)
        return;
    m_placing = true;
    // Measured over 14400 twips, ten inches, and divided as a double to keep the fraction: 960
    // pixels give about 0.0667 pixels per twip.
    TwipsAxis across(TwipsToPixelsX(m_screen, 14400) / 14400.0);
    TwipsAxis down(TwipsToPixelsY(m_screen, 14400) / 14400.0);
    const QRect ruledArea = m_face.ruledArea();
    // The rules given by their end points stand among the cells they border.
    QWidget* ground = placesParent();
    // Anchors are measured in the coordinates of `ground`, the same widget the rules with end
    // points are parented to, so the mapped values can be used as their geometry directly.
    const auto rectOnGround = [ground](const QWidget* widget) {
        return QRect(widget->mapTo(ground, QPoint()), widget->size());
    };
    for (const PaperPlace& place : m_face.Places) {
        QWidget* placed = control(place.Name);
        // isVisibleTo asks whether the control would show if the screen did, so this also works
        // before the screen is shown. Hidden controls have no meaningful pixels and must not pull
        // an anchor.
        if (!placed || !placed->isVisibleTo(&m_screen))
            continue;
        if (QWidget* cell = cellOf(placed, &m_screen)) {
            const PaperFace::RuledCell ruled = m_face.ruledCell(place.Place);
            const QRect pixels = rectOnGround(cell);
            if (ruled.RuledLeft)
                across.add(ruled.Left, pixels.left());
            if (ruled.RuledRight)
                across.add(ruled.Right, pixels.left() + pixels.width());
            if (ruled.RuledTop)
                down.add(ruled.Top, pixels.top());
            if (ruled.RuledBottom)
                down.add(ruled.Bottom, pixels.top() + pixels.height());
            continue;
        }
        // A control outside the cells ties only those of its edges that stand on a rule, and
        // only inside the ruled area.
        if (!ruledArea.intersects(place.Place))
            continue;
        const QRect pixels = rectOnGround(placed);
        const int left = place.Place.left(), right = left + place.Place.width();
        const int top = place.Place.top(), bottom = top + place.Place.height();
        // The anchor is the rule's own twips and not the control's side, so a side 20 twips off
        // its rule still pins the rule to the control's edge.
        if (const auto on = ruleAtSide(m_face, true, left, top, bottom))
            across.add(*on, pixels.left());
        if (const auto on = ruleAtSide(m_face, true, right, top, bottom))
            across.add(*on, pixels.left() + pixels.width());
        if (const auto on = ruleAtSide(m_face, false, top, left, right))
            down.add(*on, pixels.top());
        if (const auto on = ruleAtSide(m_face, false, bottom, left, right))
            down.add(*on, pixels.top() + pixels.height());
    }

    for (qsizetype index = 0; index < m_face.Rules.size(); ++index) {
        const PaperRule& rule = m_face.Rules.at(index);
        auto* line = static_cast<RuleLine*>(m_rules.at(index));
        QWidget* parent = rule.hasEndPoints() ? ground : commonParent(neighboursOf(rule), &m_screen);
        // Changing the parent hides a widget, so it is done only when needed, and the `drawAt`
        // that follows shows the line again.
        if (line->parentWidget() != parent)
            line->setParent(parent);
        const auto rectOn = [&](QWidget* widget) {
            QWidget* cell = cellOf(widget, &m_screen);
            QWidget* shown = cell ? cell : widget;
            return QRect(shown->mapTo(parent, QPoint()), shown->size());
        };
        if (rule.hasEndPoints()) {
            // End points may be given in either order, so they are sorted before mapping.
            const int left = std::min(rule.From.x(), rule.To.x());
            const int right = std::max(rule.From.x(), rule.To.x());
            const int top = std::min(rule.From.y(), rule.To.y());
            const int bottom = std::max(rule.From.y(), rule.To.y());
            const int x1 = pixelAt(across.at(left));
            const int x2 = pixelAt(across.at(right));
            const int y1 = pixelAt(down.at(top));
            const int y2 = pixelAt(down.at(bottom));
            line->drawAt(rule.isUpright() ? QRect(QPoint(x1, y1), QPoint(x1, std::max(y1, y2)))
                                          : QRect(QPoint(x1, y1), QPoint(std::max(x1, x2), y1)));
            continue;
        }
        if (!rule.Around.isEmpty()) {
            QWidget* box = control(rule.Around);
            if (!box || !box->isVisibleTo(&m_screen)) {
                line->hide();
                continue;
            }
            line->drawAt(rectOn(box));
            continue;
        }
        // Between the controls beside it.
        const auto extent = [&](const QStringList& names) {
            // A null QRect adds nothing when united, so hidden or missing controls drop out, and a
            // side with none showing stays null for the tests below.
            QRect all;
            for (const QString& name : names) {
                QWidget* beside = control(name);
                if (beside && beside->isVisibleTo(&m_screen))
                    all = all.united(rectOn(beside));
            }
            return all;
        };
        const QRect above = extent(rule.Beside.Above);
        const QRect below = extent(rule.Beside.Below);
        const QRect left = extent(rule.Beside.Left);
        const QRect right = extent(rule.Beside.Right);
        const QRect all = above.united(below).united(left).united(right);
        if (all.isNull()) {
            line->hide();
            continue;
        }
        // Controls above or below make the rule horizontal, and those at the left or right then
        // only lengthen it through `all`.
        if (!above.isNull() || !below.isNull()) {
            // With the upper controls ending at boundary 60 and the lower starting at 64, the mean
            // 62 gives pixel 61. With only the lower ones, 63 gives pixel 62; with only the upper
            // ones, 61 gives pixel 60.
            const double y = above.isNull() ? below.top() - 1.0
                             : below.isNull() ? above.top() + above.height() + 1.0
                                              : (above.top() + above.height() + below.top()) / 2.0;
            line->drawAt(QRect(QPoint(all.left(), pixelAt(y)), QPoint(all.right(), pixelAt(y))));
        } else {
            const double x = left.isNull() ? right.left() - 1.0
                             : right.isNull() ? left.left() + left.width() + 1.0
                                              : (left.left() + left.width() + right.left()) / 2.0;
            line->drawAt(QRect(QPoint(pixelAt(x), all.top()), QPoint(pixelAt(x), all.bottom())));
        }
    }
    // A block of colour covers the rules that run under it, as on the paper form.
    for (const PaperBlock& block : m_face.Blocks) {
        if (QWidget* drawn = control(block.Name))
            drawn->raise();
    }
    m_placing = false;
}

QRect FaceDrawing::drawnRule(qsizetype index) const
{
    if (index < 0 || index >= m_rules.size())
        return {};
    const auto* line = static_cast<const RuleLine*>(m_rules.at(index));
    // A hidden line may still hold the pixels of an earlier pass, so these are not reported.
    if (line->isHidden())
        return {};
    const QRect drawn = m_atTwips ? m_atTwips->rulePixels(line) : line->drawn();
    // The pixels are relative to the line's parent, which for a rule placed here may be a page or
    // cell container deep in the screen.
    return QRect(line->parentWidget()->mapTo(&m_screen, drawn.topLeft()), drawn.size());
}

QWidget* FaceDrawing::ruleWidget(qsizetype index) const
{
    return index >= 0 && index < m_rules.size() ? m_rules.at(index) : nullptr;
}

QRect FaceDrawing::drawnCell(const QString& box) const
{
    const auto cell = std::find_if(m_cells.cbegin(), m_cells.cend(), [&](const PaperCell& c) { return c.holds(box); });
    // `m_cells` is filled only for a screen laid out at its twips, so elsewhere this gives a null
    // rectangle.
    if (!m_atTwips || cell == m_cells.cend())
        return {};
    const QRect drawn = m_atTwips->linePixels(QRect(QPoint(cell->Left, cell->Top), QPoint(cell->Right, cell->Bottom)));
    QWidget* on = m_atTwips->parentWidget();
    return on ? QRect(on->mapTo(&m_screen, drawn.topLeft()), drawn.size()) : drawn;
}

QRect FaceDrawing::drawnGridLine(qsizetype index) const
{
    // Grid lines are made only by `makeRulesAtTwips` and only if the face has a grid, so on other
    // screens no index is in range.
    if (index < 0 || index >= m_gridLines.size())
        return {};
    const QWidget* line = m_gridLines.at(index);
    const QRect drawn = m_atTwips->rulePixels(line);
    return QRect(line->parentWidget()->mapTo(&m_screen, drawn.topLeft()), drawn.size());
}
