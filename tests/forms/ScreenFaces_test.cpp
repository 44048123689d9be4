// Every entry screen draws the face of its paper form as its own face table gives it: its
// ground, the inks and faces of its controls, its blocks of colour and its rules, each rule
// and block standing where its twips put it against the boxes beside it. The table is the
// one each screen draws from, read from the screen itself; what is drawn is read from the
// widgets and measured from the pixels. A second table, written here as each paper form
// gives them, holds the inks and the rules themselves: what a face table says can be
// wrong, and the drawing would follow it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "Boxes1095C.h"
#include "CoveredGrid.h"
#include "EntryScreen.h"
#include "EntryScreenWidget.h"
#include "EntryScreens.h"
#include "Eventually.h"
#include "FaceDrawing.h"
#include "PaperFace.h"
#include "ReturnFixture.h"
#include "ScreenFonts.h"

namespace {

QColor colourOf(const PaperInk& ink)
{
    return QColor(ink.Red, ink.Green, ink.Blue);
}

std::string named(const QColor& colour)
{
    return "(" + std::to_string(colour.red()) + "," + std::to_string(colour.green()) + "," +
           std::to_string(colour.blue()) + ")";
}

// A colour near another, as antialiasing and the style's shading leave it.
bool near(const QColor& drawn, const QColor& ink, int apart = 24)
{
    return std::abs(drawn.red() - ink.red()) <= apart && std::abs(drawn.green() - ink.green()) <= apart &&
           std::abs(drawn.blue() - ink.blue()) <= apart;
}

// One thing of the face with a place on the paper form: a control, a block or a rule, by
// its twips (a rule as the line it is, without width) and where the screen draws it.
enum class Kind { Control, Block, Rule };
struct Placed {
    std::string what;
    Kind kind = Kind::Control;
    // twips, edges included: [left, right] x [top, bottom]
    int left = 0, right = 0, top = 0, bottom = 0;
    // pixels on the screen: [x1, x2) x [y1, y2)
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Two spans meet: they overlap, or touch within `slack`.
bool meet(int lo1, int hi1, int lo2, int hi2, int slack)
{
    return std::min(hi1, hi2) - std::max(lo1, lo2) >= -slack;
}

// Two spans face each other across: their common part is longer than a touch.
bool facing(int lo1, int hi1, int lo2, int hi2)
{
    return std::min(hi1, hi2) - std::max(lo1, lo2) > 15;
}

// A box may stand on its rule, in twips; the pixels a neighbour may reach over: that
// much of a rule, and one more where its edge and the rule round to pixels apart.
constexpr int kOnTheRule = 15;
constexpr int kTouchPixels = 2;
// A rule's line and a block's edge or another rule's end this near in twips are one line,
// drawn within kLinePixels.
constexpr int kOneLine = 20;
constexpr int kLinePixels = 3;

// The twips of every control, block and rule the face places stand against each other on
// the screen as on the paper form: what stands left of (above) a rule or a block there
// stands left of (above) it on the screen, and a rule that ends on another rule, or runs
// along a block's edge, does so on the screen.
void expectPlacesKept(const std::vector<Placed>& items)
{
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t j = 0; j < items.size(); ++j) {
            const Placed& a = items[i];
            const Placed& b = items[j];
            if (i == j || (a.kind == Kind::Control && b.kind == Kind::Control))
                continue;
            const std::string pair = a.what + " / " + b.what;
            if (a.right <= b.left + kOnTheRule && facing(a.top, a.bottom, b.top, b.bottom)) {
                EXPECT_LE(a.x2, b.x1 + kTouchPixels) << pair << " stands left of it";
            }
            if (a.bottom <= b.top + kOnTheRule && facing(a.left, a.right, b.left, b.right)) {
                EXPECT_LE(a.y2, b.y1 + kTouchPixels) << pair << " stands above it";
            }
            // A control's edges stand inside its cell, off the rules round it.
            if (a.kind != Kind::Rule || b.kind == Kind::Control || (b.kind == Kind::Rule && j < i))
                continue;
            // A rule's line or end and the other's edge or line as one line.
            const bool upright = a.left == a.right && a.top != a.bottom;
            const auto oneLine = [&](int twipsA, int pixelsA, int twipsB, int pixelsB, const char* where) {
                if (std::abs(twipsA - twipsB) <= kOneLine) {
                    EXPECT_NEAR(pixelsA, pixelsB, kLinePixels) << pair << " " << where;
                }
            };
            if (upright && meet(a.top, a.bottom, b.top, b.bottom, kOneLine)) {
                oneLine(a.left, a.x1, b.left, b.x1, "on its left edge");
                oneLine(a.left, a.x1, b.right, b.x2 - 1, "on its right edge");
            }
            if (!upright && meet(a.left, a.right, b.left, b.right, kOneLine)) {
                oneLine(a.top, a.y1, b.top, b.y1, "on its top edge");
                oneLine(a.top, a.y1, b.bottom, b.y2 - 1, "on its bottom edge");
            }
            if (b.kind == Kind::Rule) {
                // Its ends on the other rule's line.
                const bool uprightB = b.left == b.right && b.top != b.bottom;
                if (upright && !uprightB && a.left >= b.left - kOneLine && a.left <= b.right + kOneLine) {
                    oneLine(a.top, a.y1, b.top, b.y1, "ends at its top on it");
                    oneLine(a.bottom, a.y2 - 1, b.top, b.y1, "ends at its foot on it");
                }
                if (!upright && uprightB && a.top >= b.top - kOneLine && a.top <= b.bottom + kOneLine) {
                    oneLine(a.left, a.x1, b.left, b.x1, "begins on it");
                    oneLine(a.right, a.x2 - 1, b.left, b.x1, "ends on it");
                }
            }
        }
    }
}

// The controls named stand on `side` of `drawn`.
void expectBeside(QWidget& screen, const QRect& drawn, const PaperNeighbours& beside, const std::string& what)
{
    const auto rectOf = [&](const QString& name) -> std::optional<QRect> {
        auto* control = screen.findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << what << ": " << name.toStdString();
        if (!control || !control->isVisibleTo(&screen))
            return std::nullopt;
        return QRect(control->mapTo(&screen, QPoint()), control->size());
    };
    const struct {
        const QStringList& names;
        std::function<bool(const QRect&)> stands;
        const char* where;
    } sides[] = {
        {beside.Above, [&](const QRect& r) { return r.bottom() <= drawn.top() + kTouchPixels; }, " above it"},
        {beside.Below, [&](const QRect& r) { return r.top() >= drawn.bottom() - kTouchPixels; }, " below it"},
        {beside.Left, [&](const QRect& r) { return r.right() <= drawn.left() + kTouchPixels; }, " left of it"},
        {beside.Right, [&](const QRect& r) { return r.left() >= drawn.right() - kTouchPixels; }, " right of it"},
    };
    for (const auto& side : sides) {
        for (const QString& name : side.names) {
            if (const auto r = rectOf(name)) {
                EXPECT_TRUE(side.stands(*r)) << what << ": " << name.toStdString() << side.where;
            }
        }
    }
}

// Its pixels in the rule's ink from end to end, every other one for a dotted rule; a block
// of colour covers what runs under it.
void expectInked(const QImage& shot, const QRect& drawn, const PaperRule& rule, const QList<QRect>& blocks,
                 const std::string& what)
{
    const QColor ink = colourOf(rule.Ink);
    const bool across = drawn.height() == 1 || (rule.Around.isEmpty() && drawn.width() > drawn.height());
    std::vector<QPoint> along;
    if (!rule.Around.isEmpty()) {
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            along.emplace_back(x, drawn.top());
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            along.emplace_back(drawn.left(), y);
    } else if (across) {
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            along.emplace_back(x, drawn.top());
    } else {
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            along.emplace_back(drawn.left(), y);
    }
    ASSERT_GT(along.size(), 3u) << what;
    const size_t length = along.size();
    int inked = 0;
    int gaps = 0;
    for (const QPoint& at : along) {
        ASSERT_TRUE(shot.rect().contains(at)) << what;
        if (std::any_of(blocks.begin(), blocks.end(), [&](const QRect& block) { return block.contains(at); }))
            continue;
        (shot.pixelColor(at) == ink ? inked : gaps) += 1;
    }
    if (rule.Style == RuleStyle::Dotted) {
        EXPECT_NEAR(inked, gaps, int(length) / 5 + 2) << what << " is dotted";
    } else {
        // Crossed by nothing but a rule of another ink: a rule is drawn over the cells.
        EXPECT_LE(gaps, 2) << what << " in " << named(ink);
    }
}

// Brings to the front every tab page that holds `widget`; true when one was not.
bool showPagesOf(QWidget* widget)
{
    bool turned = false;
    for (QWidget* up = widget; up && up->parentWidget(); up = up->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(up->parentWidget()); stack && stack->currentWidget() != up) {
            stack->setCurrentWidget(up);
            turned = true;
        }
    }
    return turned;
}

class ScreenFaces : public ReturnDataFile {};

// Every entry screen of the registry, the return screens, the health-coverage screens and
// the transmittals: its ground; each ink on its control's text or ground; each look; each
// block filled with its ink, out of reach, where its place puts it; each rule in its ink
// and style, along the boxes its twips put it beside; each box of a form whose grid is its
// cells' borders in a cell ruled in the grid's ink.
TEST_F(ScreenFaces, EveryEntryScreenDrawsTheFaceOfItsPaperForm)
{
    QList<EntryScreenRow> registry = EntryScreenRows();
    registry << SummaryScreenRows();
    int inks = 0, looks = 0, blocks = 0, rules = 0, placed = 0, grids = 0;
    for (const EntryScreenRow& row : registry) {
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        screen->resize(screen->sizeHint());
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        const FaceDrawing* drawing = FaceDrawing::of(*screen);
        if (!drawing) {
            ADD_FAILURE() << "a screen that draws no face";
            continue;
        }
        ASSERT_TRUE(eventually([&] { return drawing->placed(); }));
        const PaperFace& face = drawing->face();
        QImage shot = screen->grab().toImage();
        const auto control = [&](const QString& name) { return screen->findChild<QWidget*>(name); };

        EXPECT_EQ(shot.pixelColor(1, 1), colourOf(face.Ground)) << "the ground " << named(shot.pixelColor(1, 1));

        for (const ControlInk& ink : face.Inks) {
            SCOPED_TRACE(ink.Name.toStdString());
            QWidget* inked = control(ink.Name);
            ASSERT_NE(inked, nullptr);
            ++inks;
            if (ink.On == InkOn::Text) {
                EXPECT_EQ(inked->palette().color(QPalette::WindowText), colourOf(ink.Ink));
                if (!inked->isVisible())
                    continue;
                const QImage drawn = inked->grab().toImage();
                bool found = false;
                for (int y = 0; y < drawn.height() && !found; ++y)
                    for (int x = 0; x < drawn.width() && !found; ++x)
                        found = near(drawn.pixelColor(x, y), colourOf(ink.Ink), 16);
                EXPECT_TRUE(found) << "no pixel of its text in " << named(colourOf(ink.Ink));
                continue;
            }
            QList<QWidget*> grounds{inked};
            if (auto* tabs = qobject_cast<QTabWidget*>(inked)) {
                grounds.clear();
                for (int page = 0; page < tabs->count(); ++page)
                    grounds << tabs->widget(page);
                tabs->setCurrentIndex(0);
            }
            for (QWidget* ground : grounds) {
                EXPECT_EQ(ground->palette().color(QPalette::Window), colourOf(ink.Ink));
                const QImage drawn = ground->grab().toImage();
                EXPECT_EQ(drawn.pixelColor(1, 1), colourOf(ink.Ink)) << named(drawn.pixelColor(1, 1));
            }
        }

        for (const ControlLook& look : face.Looks) {
            SCOPED_TRACE(look.Name.toStdString());
            QWidget* drawn = control(look.Name);
            ASSERT_NE(drawn, nullptr);
            ++looks;
            const QFont font = drawn->font();
            if (look.Look.Face) {
                EXPECT_EQ(QFontInfo(font).family(), QFontInfo(ScreenFonts::font(*look.Look.Face)).family());
            }
            if (look.Look.Points > 0) {
                EXPECT_DOUBLE_EQ(font.pointSizeF(), look.Look.Points);
            }
            EXPECT_EQ(font.bold(), look.Look.Bold);
            EXPECT_EQ(font.underline(), look.Look.Underline);
        }

        QList<QRect> blockRects;
        for (const PaperBlock& block : face.Blocks) {
            if (QWidget* drawn = control(block.Name))
                blockRects << QRect(drawn->mapTo(screen, QPoint()), drawn->size());
        }
        std::vector<Placed> items;
        const auto pixelsOf = [&](QWidget* widget) { return QRect(widget->mapTo(screen, QPoint()), widget->size()); };
        const auto addPlaced = [&](const std::string& what, Kind kind, const QRect& twips, const QRect& pixels) {
            const bool rule = kind == Kind::Rule;
            Placed item{what, kind};
            item.left = twips.left();
            item.top = twips.top();
            item.right = rule ? twips.right() : twips.left() + twips.width();
            item.bottom = rule ? twips.bottom() : twips.top() + twips.height();
            item.x1 = pixels.left();
            item.y1 = pixels.top();
            item.x2 = pixels.left() + pixels.width();
            item.y2 = pixels.top() + pixels.height();
            items.push_back(item);
        };
        for (const PaperPlace& place : face.Places) {
            QWidget* placedControl = control(place.Name);
            ASSERT_NE(placedControl, nullptr) << place.Name.toStdString();
            if (placedControl->isVisible())
                addPlaced(place.Name.toStdString(), Kind::Control, place.Place, pixelsOf(placedControl));
        }
        for (const PaperLabel& label : face.Labels) {
            QWidget* text = control(label.Name);
            ASSERT_NE(text, nullptr) << label.Name.toStdString();
            EXPECT_EQ(screen->findChildren<QWidget*>(label.Name).size(), 1) << label.Name.toStdString() << " named once";
            if (text->isVisible())
                addPlaced(label.Name.toStdString(), Kind::Control, label.Place, pixelsOf(text));
        }

        for (const PaperBlock& block : face.Blocks) {
            SCOPED_TRACE(block.Name.toStdString());
            QWidget* drawn = control(block.Name);
            ASSERT_NE(drawn, nullptr);
            ++blocks;
            EXPECT_TRUE(drawn->isVisible());
            EXPECT_EQ(drawn->focusPolicy(), Qt::NoFocus);
            EXPECT_FALSE(drawn->isEnabled());
            const QRect pixels = pixelsOf(drawn);
            EXPECT_EQ(shot.pixelColor(pixels.center()), colourOf(block.Ink)) << named(shot.pixelColor(pixels.center()));
            if (block.Place.isValid())
                addPlaced("block " + block.Name.toStdString(), Kind::Block, block.Place, pixels);
            expectBeside(*screen, pixels, block.Beside, block.Name.toStdString());
        }

        for (qsizetype index = 0; index < face.Rules.size(); ++index) {
            const PaperRule& rule = face.Rules.at(index);
            const std::string what = "rule " + (rule.Name.isEmpty() ? std::to_string(index) : rule.Name.toStdString());
            SCOPED_TRACE(what);
            if (showPagesOf(drawing->ruleWidget(index))) {
                ASSERT_TRUE(eventually([&] { return drawing->placed(); }));
                shot = screen->grab().toImage();
            }
            const QRect drawn = drawing->drawnRule(index);
            ASSERT_FALSE(drawn.isNull()) << "not drawn";
            ++rules;
            expectInked(shot, drawn, rule, blockRects, what);
            if (rule.hasEndPoints()) {
                addPlaced(what, Kind::Rule, QRect(rule.From, rule.To).normalized(), drawn);
            } else if (!rule.Around.isEmpty()) {
                QWidget* box = control(rule.Around);
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(drawn.contains(pixelsOf(box))) << "round " << rule.Around.toStdString();
            }
            expectBeside(*screen, drawn, rule.Beside, what);
        }
        // The lines of a grid drawn as its cells' borders on a screen laid out at its twips.
        for (qsizetype line = 0; line < drawing->gridLines().size(); ++line) {
            const PaperRule& rule = drawing->gridLines().at(line);
            const std::string what = "grid line " + std::to_string(line);
            const QRect drawn = drawing->drawnGridLine(line);
            ASSERT_FALSE(drawn.isNull()) << what;
            expectInked(shot, drawn, rule, blockRects, what);
            addPlaced(what, Kind::Rule, QRect(rule.From, rule.To).normalized(), drawn);
        }
        placed += int(items.size());
        expectPlacesKept(items);

        auto* returnScreen = dynamic_cast<EntryScreenWidget*>(screen);
        if (face.Grid && returnScreen) {
            ++grids;
            for (const Box& box : returnScreen->form().Boxes->boxes()) {
                QWidget* shown = returnScreen->control(box.Name);
                // The VOID and CORRECTED marks stand above the grid.
                const ReturnForm& form = returnScreen->form();
                if (box.KeptHidden || !shown || !shown->isVisible() || box.Name == form.VoidBox
                    || box.Name == form.CorrectedBox)
                    continue;
                SCOPED_TRACE(box.Name.toStdString());
                if (face.placedAtTwips()) {
                    // Its cell of the grid its places make, round it.
                    const QRect cell = drawing->drawnCell(box.Name);
                    if (cell.isNull()) {
                        ADD_FAILURE() << "a box outside the grid";
                        continue;
                    }
                    EXPECT_TRUE(cell.contains(pixelsOf(shown)));
                    const bool round = std::any_of(face.Rules.begin(), face.Rules.end(), [&](const PaperRule& rule) {
                        const auto ruled = std::find_if(drawing->cells().begin(), drawing->cells().end(),
                                                        [&](const PaperCell& c) { return c.holds(rule.Around); });
                        return ruled != drawing->cells().end() && ruled->holds(box.Name);
                    });
                    if (!round) {
                        EXPECT_EQ(shot.pixelColor(cell.left(), cell.center().y()), colourOf(*face.Grid));
                    }
                    continue;
                }
                QWidget* cell = FaceDrawing::cellOf(shown, screen);
                if (!cell) {
                    ADD_FAILURE() << "a box outside the grid";
                    continue;
                }
                auto* frame = qobject_cast<QFrame*>(cell);
                if (!frame || frame->frameShape() != QFrame::Box)
                    continue;   // a cell a rule runs round
                const QRect pixels = pixelsOf(cell);
                EXPECT_EQ(shot.pixelColor(pixels.left(), pixels.center().y()), colourOf(*face.Grid));
            }
        }
    }
    EXPECT_GT(inks, 20);
    EXPECT_GT(blocks, 5);
    EXPECT_GT(rules, 80);
    EXPECT_GT(placed, 150);
    EXPECT_GE(grids, 4);
    EXPECT_GT(looks, 10);
}

// The inks and rules of each paper form as the form itself prints them, written here as the
// form gives them: the ground, the ink of the box grid, the ink of the year, the rules
// given by their end points (twips) and their inks, the dotted rules round boxes, the
// rules that stand between boxes with their widths, the shaded blocks and the inked
// captions. What is drawn is read from the pixels.
namespace paper {

const QColor kGround(224, 224, 224);
const QColor kDarkRed(192, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// A straight rule between two points in twips.
struct EndPoints {
    int x1, y1, x2, y2;
    QColor ink = kRed;
};
// A rule round the cell of a box.
struct Round {
    const char* box;
    QColor ink;
    bool dotted;
};
// A rule `width` pixels wide between controls: across, under those Above and over those
// Below; upright, right of those Left and left of those Right; across all of them.
struct Between {
    int width;
    QStringList above{}, below{}, left{}, right{};
    QColor ink = kBlack;
};
// A control in an ink: a block shaded in it, a caption's text, a tab widget's pages.
struct Inked {
    const char* name;
    QColor ink;
};

struct Form {
    const char* key;
    std::optional<QColor> grid{};   // the ink of the boxes' cells where the cells draw the grid
    std::optional<QColor> year{};   // the year's ink; none: the form leaves it unsaid
    QList<EndPoints> rules{};
    QList<Round> round{};
    QList<Between> between{};
    QList<Inked> blocks{};
    QList<Inked> texts{};
    QList<Inked> pages{};
    // The band of the form's image whose edges its grid's outer lines stand on, in twips
    // (left, top, right and bottom as lines), where the form gives it; the left of the
    // column of its titles, where its grid ends.
    std::optional<QRect> band{};
    int titleColumn = 0;
};

// The rules of the 1095-C's pages: Part I, Part II's offer grid and each grid of Part III.
QList<Between> Rules1095C()
{
    QList<Between> rules{
        {2, {"txt_City", "txt_State", "txt_Postal"}, {"txtCompName", "txtCompEIN"}},
        {1, {}, {}, {"txtSuffix"}, {"txt_SSN"}},
        {1, {}, {}, {"txt_City"}, {"txt_State"}},
        {1, {}, {}, {"txt_State"}, {"txt_Postal"}},
        {1, {}, {}, {"txtCompName", "txtCompAddress", "txtCompState"}, {"txtCompEIN", "txtCompContact", "txtCompPostal"}},
        {3, {"txtCompCity", "txtCompState", "txtCompPostal"}, {"txtMonthStart"}},
    };
    QStringList heads, line14, line16;
    for (int column = 0; column < 13; ++column) {
        heads << QStringLiteral("lblOffer") + OfferControlSuffixes().at(column);
        line14 << Code14Box(column);
        line16 << Code16Box(column);
    }
    rules << Between{3, QStringList(line16) << QStringLiteral("lblLine16")};
    rules << Between{2, heads, line14};
    rules << Between{2, {}, {}, {"lblLine14", "lblLine15", "lblLine16"}, {heads[0], line14[0], CostBox(0), line16[0]}};
    for (int column = 0; column + 1 < 13; ++column) {
        rules << Between{1, {}, {}, {heads[column], line14[column], CostBox(column), line16[column]},
                         {heads[column + 1], line14[column + 1], CostBox(column + 1), line16[column + 1]}};
    }
    // The two grids of Part III: six rows on its page, twelve on the continuation sheet.
    for (const auto& [first, last] : {std::pair{17, 22}, std::pair{23, 34}}) {
        QStringList heads, months, firstRow, lastRow;
        for (int head = 0; head < 4; ++head)
            heads << CoveredHead(first, head);
        for (int month = 0; month < 12; ++month)
            months << CoveredMonth(first, month);
        for (int index = 0; index < 16; ++index) {
            firstRow << CoveredCellName(first, index);
            lastRow << CoveredCellName(last, index);
        }
        rules << Between{3, {}, QStringList(heads) << CoveredHead(first, 4)};
        rules << Between{3, lastRow};
        rules << Between{1, QStringList(heads) << months, firstRow};
        rules << Between{1, {CoveredHead(first, 4)}, months};
        for (int index = 0; index + 1 < 16; ++index) {
            const auto column = [&](int at) {
                QStringList boxes;
                for (int line = first; line <= last; ++line)
                    boxes << CoveredCellName(line, at);
                return boxes;
            };
            rules << Between{1, {}, {}, column(index), column(index + 1)};
        }
    }
    return rules;
}

// Every entry screen's paper form.
QList<Form> Forms()
{
    const QList<Round> none{};
    return {
        {"1099MISC", {}, kDarkRed},
        {"1099DIV", {}, kDarkRed, {}, {}, {}, {{"Text1", kDarkRed}, {"Text2", kDarkRed}}},
        {"1099B", {}, kBlack},
        {"1099A", {}, kBlack},
        {"1099C", {}, kBlack},
        {"1099G", {}, kBlack},
        {"1099LTC", {}, kBlack},
        {"1099S", {}, kBlack},
        {"1099MSA", {}, kBlack, {}, {}, {}, {{"Text1", kDarkRed}, {"Text2", kDarkRed}, {"Text5", kDarkRed}}},
        {"1098", {}, kBlack, {}, {}, {}, {{"Text1", kDarkRed}}},
        {"W2", {}, kBlack},
        {"5498", kRed, kBlack, {}, {}, {}, {}, {}, {}, {}, 8040},
        {"1099PATR", kRed, kDarkRed, {}, {}, {}, {{"Label5", kDarkRed}, {"Label7", kDarkRed}}},
        {"1099Q", kRed, kDarkRed},
        {"1099R", kRed, kDarkRed, {}, {{"txtGrossDist", kRed, true}, {"txt2a", kRed, true}, {"txtFedTax", kRed, true}},
         {}, {}, {}, {}, QRect(QPoint(120, 480), QPoint(10200, 6360))},
        {"5498ESA", {}, kDarkRed, {}, {}, {}, {{"Label1", kDarkRed}}},
        {"W2G", {}, kDarkRed},
        {"1099CAP", {}, kDarkRed,
         {{120, 480, 7740, 480},    {4200, 1140, 6120, 1140}, {4200, 1760, 9840, 1760}, {120, 2400, 7920, 2400},
          {120, 3120, 4200, 3120},  {120, 3600, 4200, 3600},  {120, 4080, 4200, 4080},  {4200, 3840, 8040, 3840},
          {120, 4560, 8040, 4560},  {120, 5040, 9840, 5040},  {120, 480, 120, 5040},    {2040, 2400, 2040, 3120},
          {4200, 480, 4200, 5040},  {6120, 480, 6120, 3840},  {7740, 480, 7740, 1760},  {8040, 1755, 8040, 5035}},
         none, {}, {{"Label20", kDarkRed}}, {{"chkSSN", kDarkRed}}},
        {"1098E", {}, kDarkRed,
         {{120, 480, 7920, 480},     {120, 2400, 9960, 2400},   {120, 2880, 8160, 2880},   {120, 3360, 4440, 3360},
          {120, 3840, 4440, 3840},   {120, 4320, 4440, 4320},   {120, 4920, 9960, 4920},   {120, 480, 120, 4920},
          {2280, 2400, 2280, 2880},  {4440, 2400, 4440, 4920},  {7920, 480, 7920, 2400},   {8160, 2400, 8160, 4920},
          {6480, 600, 6480, 2160, kDarkRed}},
         none, {}, {{"Text1", kDarkRed}, {"Text2", kDarkRed}}, {{"chkSSN", kDarkRed}}},
        {"1098T", {}, kDarkRed,
         {{120, 480, 7680, 480},    {120, 480, 120, 5040},    {120, 5040, 9240, 5040},   {120, 2400, 9240, 2400},
          {120, 2880, 8040, 2880},  {120, 3600, 8040, 3600},  {120, 4080, 4440, 4080},   {120, 4560, 8040, 4560},
          {4440, 480, 4440, 5040},  {4440, 1520, 6240, 1520}, {6240, 480, 6240, 2400},   {6240, 2880, 6240, 5040},
          {7680, 480, 7680, 2400},  {8040, 2400, 8040, 5040}, {2920, 4560, 2920, 5040},
          {2280, 2400, 2280, 2880, kDarkRed}}},
        {"5498MSA", {}, kDarkRed,
         {{120, 480, 8200, 480},    {120, 480, 120, 4800},    {4440, 480, 4440, 4800},   {8200, 480, 8200, 2160},
          {6600, 480, 6600, 2160},  {4440, 1380, 6600, 1380}, {4440, 2160, 10440, 2160}, {8760, 2160, 8760, 4800},
          {120, 2400, 4440, 2400},  {2280, 2400, 2280, 2880}, {4440, 2640, 8760, 2640},  {6600, 2640, 6600, 4320},
          {120, 2880, 4440, 2880},  {120, 3360, 8760, 3360},  {120, 3840, 4440, 3840},   {120, 4320, 8760, 4320},
          {120, 4800, 10440, 4800}},
         none, {}, {}, {{"chkSSN", kDarkRed}}},
        {"3921", {}, {},
         {{120, 480, 120, 4920},    {120, 480, 7560, 480},    {7560, 480, 7560, 2280},   {4200, 480, 4200, 4920},
          {6000, 480, 6000, 3600},  {4200, 1440, 6000, 1440}, {120, 2280, 9720, 2280},   {8040, 2280, 8040, 4920},
          {2040, 2280, 2040, 2760}, {120, 2760, 4200, 2760},  {4200, 3000, 7800, 3000},  {120, 3480, 7800, 3480},
          {120, 3960, 4200, 3960},  {120, 4440, 4200, 4440},  {120, 4920, 9720, 4920}},
         none, {}, {}, {{"chkSSN", kDarkRed}}},
        // The 1099-INT's and 1099-OID's forms give their boxes' places and no rules: the
        // screens rule them under the boxes over each rule and midway between the boxes
        // beside it (their captions' cells: ScreenPlacesTest).
        {"1099INT", {}, kDarkRed,
         {{120, 435, 8397, 435},    {120, 5880, 10012, 5880},  {120, 435, 120, 5880},     {10012, 2160, 10012, 5880},
          {4210, 435, 4210, 5880},  {8397, 435, 8397, 5880},   {120, 2490, 4210, 2490},   {120, 3000, 4210, 3000},
          {120, 3720, 4210, 3720},  {120, 4210, 4210, 4210},   {120, 4730, 4210, 4730},   {2025, 2490, 2025, 3000},
          {3327, 4730, 3327, 5880}, {3327, 5395, 4210, 5395},  {4210, 955, 6357, 955},    {4210, 1560, 6357, 1560},
          {4210, 2160, 10012, 2160}, {4210, 2640, 8397, 2640}, {4210, 3120, 8397, 3120},  {4210, 3600, 8397, 3600},
          {4210, 4080, 8397, 4080}, {4210, 4560, 8397, 4560},  {4210, 5055, 10012, 5055}, {6357, 435, 6357, 2160},
          {6357, 2640, 6357, 5055}, {6237, 5055, 6237, 5880},  {6862, 5055, 6862, 5880}},
         none, {}, {}, {{"chkSSN", kDarkRed}}},
        {"1099OID", {}, kDarkRed,
         {{120, 435, 8240, 435},    {120, 5655, 8240, 5655},   {120, 435, 120, 5655},     {8240, 435, 8240, 5655},
          {4225, 435, 4225, 5655},  {120, 2370, 4225, 2370},   {120, 2880, 4225, 2880},   {120, 3600, 4225, 3600},
          {120, 4080, 4225, 4080},  {120, 4560, 4225, 4560},   {2342, 2370, 2342, 2880},  {3197, 4560, 3197, 5655},
          {3197, 5175, 4225, 5175}, {4225, 1375, 6247, 1375},  {4225, 2155, 8240, 2155},  {4225, 2640, 8240, 2640},
          {4225, 3120, 8240, 3120}, {4225, 3840, 8240, 3840},  {4225, 4320, 8240, 4320},  {4225, 4800, 8240, 4800},
          {6247, 435, 6247, 3120},  {4952, 4800, 4952, 5655},  {6710, 4800, 6710, 5655}}},
        {"1095C", {}, kDarkRed, {}, none, Rules1095C(), {}, {}, {{"tab1095C", kGround}}},
        {"W2C", {}, {}, {}, none, {}, {}, {}, {{"tabW2C", kGround}}},
        {"1094C", {}, {}, {}, none, {}, {}, {{"lblFormName", kDarkRed}, {"lblCorrected", kDarkRed}}},
    };
}

// The forms whose screens are laid out at their twips: each rule given by its end points
// is drawn through the pixels its end points fall in at the screen's one scale.
const QStringList& AtTheirTwips()
{
    static const QStringList forms{"1099CAP", "1098T", "5498MSA", "1098E", "3921",
                                   "1099INT", "1099OID"};
    return forms;
}

// The size of the year, in bold, where the form gives it.
const QMap<QString, double>& YearPoints()
{
    static const QMap<QString, double> points{
        {"1099MISC", 21.75}, {"1099INT", 24},    {"1099R", 24},   {"1099CAP", 21.75}, {"1098E", 21.75},
        {"1098T", 21.75},    {"5498MSA", 24},    {"5498", 24},    {"1095C", 21.75},
    };
    return points;
}

// The thickness of the rule `rule` gives, measured on the pixels between its controls: the
// most lines of pixels side by side, each in the rule's ink along the whole span of the
// controls, in the room between them (a few pixels past the controls where it stands on
// one side only). 0: no such rule.
int thicknessBetween(const QImage& shot, QWidget& screen, const Between& rule)
{
    const auto rects = [&](const QStringList& names) {
        QList<QRect> found;
        for (const QString& name : names) {
            auto* control = screen.findChild<QWidget*>(name);
            EXPECT_NE(control, nullptr) << name.toStdString();
            if (control && control->isVisibleTo(&screen))
                found << QRect(control->mapTo(&screen, QPoint()), control->size());
        }
        return found;
    };
    const bool across = !rule.above.isEmpty() || !rule.below.isEmpty();
    const QList<QRect> before = rects(across ? rule.above : rule.left);
    const QList<QRect> after = rects(across ? rule.below : rule.right);
    if (before.isEmpty() && after.isEmpty())
        return 0;
    // The span it runs along and the room it stands in, along the other axis.
    int spanFrom = INT_MAX, spanTo = INT_MIN;
    for (const QRect& r : before + after) {
        spanFrom = std::min(spanFrom, across ? r.left() : r.top());
        spanTo = std::max(spanTo, across ? r.right() : r.bottom());
    }
    constexpr int kReach = 8;
    int roomFrom = INT_MIN, roomTo = INT_MAX;
    for (const QRect& r : before)
        roomFrom = std::max(roomFrom, (across ? r.bottom() : r.right()) - 1);
    for (const QRect& r : after)
        roomTo = std::min(roomTo, (across ? r.top() : r.left()) + 1);
    if (before.isEmpty())
        roomFrom = roomTo - kReach;
    if (after.isEmpty())
        roomTo = roomFrom + kReach;
    const auto inked = [&](int at) {
        int in = 0, all = 0;
        for (int along = spanFrom + 2; along <= spanTo - 2; ++along, ++all) {
            const QPoint point = across ? QPoint(along, at) : QPoint(at, along);
            in += shot.rect().contains(point) && shot.pixelColor(point) == rule.ink;
        }
        return all > 0 && in * 20 >= all * 19;
    };
    int best = 0, run = 0;
    for (int at = roomFrom; at <= roomTo; ++at) {
        run = inked(at) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

} // namespace paper

// Every entry screen draws the inks and rules its paper form prints, as the form gives
// them: its ground light grey; the box grid's cells in the grid's ink; the year in its ink
// and size; each rule given by its end points in its ink (and, on a screen laid out at its
// twips, through the pixels its end points fall in, so a stepped border steps where the
// form steps it: the 1098-T's at 7680 and 8040, the 5498-SA's at 8200 and 8760, the
// 1099-CAP's at 7740 and 8040); the dotted rules round their
// boxes; each rule between boxes in its width; each shaded block, each inked caption and
// each page of a tab widget in its ink.
TEST_F(ScreenFaces, EveryEntryScreenDrawsTheInksAndRulesItsPaperFormGives)
{
    using namespace paper;
    const QList<Form> forms = Forms();
    QList<EntryScreenRow> registry = EntryScreenRows();
    registry << SummaryScreenRows();
    QStringList seen;
    int grids = 0, rules = 0, between = 0, years = 0, yearSizes = 0, atTwips = 0;
    for (const EntryScreenRow& row : registry) {
        SCOPED_TRACE(row.FormKey.toStdString());
        seen << row.FormKey;
        const auto form = std::find_if(forms.begin(), forms.end(), [&](const Form& f) { return row.FormKey == QLatin1String(f.key); });
        const Form paperForm = form == forms.end() ? Form{""} : *form;
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        screen->resize(screen->sizeHint());
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        const FaceDrawing* drawing = FaceDrawing::of(*screen);
        ASSERT_NE(drawing, nullptr);
        ASSERT_TRUE(eventually([&] { return drawing->placed(); }));
        QImage shot = screen->grab().toImage();
        const auto control = [&](const QString& name) { return screen->findChild<QWidget*>(name); };
        const auto pixelsOf = [&](QWidget* widget) { return QRect(widget->mapTo(screen, QPoint()), widget->size()); };
        const auto turnTo = [&](QWidget* widget) {
            if (showPagesOf(widget)) {
                ASSERT_TRUE(eventually([&] { return drawing->placed(); }));
                shot = screen->grab().toImage();
            }
        };

        EXPECT_EQ(shot.pixelColor(1, 1), kGround) << "the ground " << named(shot.pixelColor(1, 1));

        if (YearPoints().contains(row.FormKey)) {
            QWidget* year = control(QStringLiteral("lblFormYear"));
            ASSERT_NE(year, nullptr);
            EXPECT_DOUBLE_EQ(year->font().pointSizeF(), YearPoints().value(row.FormKey));
            EXPECT_TRUE(year->font().bold());
            ++yearSizes;
        }
        if (paperForm.year) {
            QWidget* year = control(QStringLiteral("lblFormYear"));
            ASSERT_NE(year, nullptr);
            if (year->isVisible()) {
                ++years;
                const QImage drawn = year->grab().toImage();
                bool inInk = false, inDarkRed = false;
                for (int y = 0; y < drawn.height(); ++y) {
                    for (int x = 0; x < drawn.width(); ++x) {
                        inInk = inInk || near(drawn.pixelColor(x, y), *paperForm.year, 16);
                        inDarkRed = inDarkRed || near(drawn.pixelColor(x, y), kDarkRed, 40);
                    }
                }
                EXPECT_TRUE(inInk) << "the year in " << named(*paperForm.year);
                if (*paperForm.year != kDarkRed) {
                    EXPECT_FALSE(inDarkRed) << "the year in " << named(*paperForm.year);
                }
            }
        }

        for (const Inked& text : paperForm.texts) {
            SCOPED_TRACE(text.name);
            QWidget* inked = control(QString::fromLatin1(text.name));
            ASSERT_NE(inked, nullptr);
            const QImage drawn = inked->grab().toImage();
            bool found = false;
            for (int y = 0; y < drawn.height() && !found; ++y)
                for (int x = 0; x < drawn.width() && !found; ++x)
                    found = near(drawn.pixelColor(x, y), text.ink, 16);
            EXPECT_TRUE(found) << "no pixel of its text in " << named(text.ink);
        }

        for (const Inked& tabs : paperForm.pages) {
            auto* widget = qobject_cast<QTabWidget*>(control(QString::fromLatin1(tabs.name)));
            ASSERT_NE(widget, nullptr) << tabs.name;
            for (int page = 0; page < widget->count(); ++page) {
                widget->setCurrentIndex(page);
                const QImage drawn = widget->currentWidget()->grab().toImage();
                EXPECT_EQ(drawn.pixelColor(1, 1), tabs.ink) << tabs.name << " page " << page;
            }
            widget->setCurrentIndex(0);
            shot = screen->grab().toImage();
        }

        for (const Inked& block : paperForm.blocks) {
            SCOPED_TRACE(block.name);
            QWidget* shaded = control(QString::fromLatin1(block.name));
            ASSERT_NE(shaded, nullptr);
            const QRect pixels = pixelsOf(shaded);
            EXPECT_GT(pixels.width() * pixels.height(), 0);
            EXPECT_EQ(shot.pixelColor(pixels.center()), block.ink) << named(shot.pixelColor(pixels.center()));
        }

        auto* returnScreen = dynamic_cast<EntryScreenWidget*>(screen);
        if (paperForm.grid) {
            ASSERT_NE(returnScreen, nullptr);
            ++grids;
            int framed = 0;
            const ReturnForm& returnForm = returnScreen->form();
            for (const Box& box : returnForm.Boxes->boxes()) {
                QWidget* shown = returnScreen->control(box.Name);
                if (box.KeptHidden || !shown || !shown->isVisible() || box.Name == returnForm.VoidBox
                    || box.Name == returnForm.CorrectedBox)
                    continue;
                const bool round = std::any_of(paperForm.round.begin(), paperForm.round.end(),
                                               [&](const Round& r) { return box.Name == QLatin1String(r.box); });
                QRect pixels = drawing->drawnCell(box.Name);
                if (pixels.isNull()) {
                    auto* cell = qobject_cast<QFrame*>(FaceDrawing::cellOf(shown, screen));
                    if (!cell || cell->frameShape() != QFrame::Box)
                        continue;
                    pixels = pixelsOf(cell);
                } else if (round) {
                    continue;
                }
                ++framed;
                EXPECT_EQ(shot.pixelColor(pixels.left(), pixels.center().y()), *paperForm.grid)
                    << box.Name.toStdString() << " " << named(shot.pixelColor(pixels.left(), pixels.center().y()));
            }
            EXPECT_GT(framed, 5);
            // On a screen laid out at its twips the grid's outer lines stand on the band
            // its form gives its image, and it ends where its title column begins.
            QRect grid;
            for (qsizetype line = 0; line < drawing->gridLines().size(); ++line)
                grid = grid.united(drawing->drawnGridLine(line));
            const double scale = screen->logicalDpiX() / 1440.0;
            const auto pixel = [&](int twips) { return int(std::floor(twips * scale)); };
            if (paperForm.band) {
                ASSERT_FALSE(grid.isNull());
                EXPECT_NEAR(grid.left(), pixel(paperForm.band->left()), 1) << "the grid's left";
                EXPECT_NEAR(grid.top(), pixel(paperForm.band->top()), 1) << "the grid's top";
                EXPECT_NEAR(grid.right(), pixel(paperForm.band->right()), 1) << "the grid's right";
                EXPECT_NEAR(grid.bottom(), pixel(paperForm.band->bottom()), 1) << "the grid's foot";
                ++atTwips;
            }
            if (paperForm.titleColumn > 0) {
                ASSERT_FALSE(grid.isNull());
                EXPECT_LE(grid.right(), pixel(paperForm.titleColumn)) << "the grid ends at the title column";
                ++atTwips;
            }
        }

        // The rules given by their end points, each where the form's twips put it.
        const PaperFace& face = drawing->face();
        QList<QRect> blockRects;
        for (const PaperBlock& block : face.Blocks) {
            if (QWidget* drawn = control(block.Name))
                blockRects << pixelsOf(drawn);
        }
        const auto endPointRules = std::count_if(face.Rules.begin(), face.Rules.end(),
                                                 [](const PaperRule& rule) { return rule.hasEndPoints(); });
        EXPECT_EQ(endPointRules, paperForm.rules.size()) << "rules given by their end points";
        for (const EndPoints& line : paperForm.rules) {
            const std::string what = "rule (" + std::to_string(line.x1) + "," + std::to_string(line.y1) + ")-("
                + std::to_string(line.x2) + "," + std::to_string(line.y2) + ")";
            SCOPED_TRACE(what);
            const QPoint from(line.x1, line.y1), to(line.x2, line.y2);
            const auto drawn = std::find_if(face.Rules.begin(), face.Rules.end(), [&](const PaperRule& rule) {
                return (rule.From == from && rule.To == to) || (rule.From == to && rule.To == from);
            });
            if (drawn == face.Rules.end()) {
                ADD_FAILURE() << "not drawn";
                continue;
            }
            ++rules;
            PaperRule expected;
            expected.Ink = {line.ink.red(), line.ink.green(), line.ink.blue()};
            const QRect at = drawing->drawnRule(drawn - face.Rules.begin());
            expectInked(shot, at, expected, blockRects, what);
            if (AtTheirTwips().contains(row.FormKey)) {
                const double scale = screen->logicalDpiX() / 1440.0;
                const auto pixel = [&](int twips) { return int(std::floor(twips * scale)); };
                EXPECT_NEAR(at.left(), pixel(std::min(line.x1, line.x2)), 1) << "its left end";
                EXPECT_NEAR(at.right(), pixel(std::max(line.x1, line.x2)), 1) << "its right end";
                EXPECT_NEAR(at.top(), pixel(std::min(line.y1, line.y2)), 1) << "its top end";
                EXPECT_NEAR(at.bottom(), pixel(std::max(line.y1, line.y2)), 1) << "its foot";
                ++atTwips;
            }
        }
        for (const Round& round : paperForm.round) {
            SCOPED_TRACE(round.box);
            const auto drawn = std::find_if(face.Rules.begin(), face.Rules.end(),
                                            [&](const PaperRule& rule) { return rule.Around == QLatin1String(round.box); });
            if (drawn == face.Rules.end()) {
                ADD_FAILURE() << "no rule round it";
                continue;
            }
            ++rules;
            PaperRule expected;
            expected.Around = QString::fromLatin1(round.box);
            expected.Ink = {round.ink.red(), round.ink.green(), round.ink.blue()};
            expected.Style = round.dotted ? RuleStyle::Dotted : RuleStyle::Solid;
            const QRect outline = drawing->drawnRule(drawn - face.Rules.begin());
            EXPECT_TRUE(outline.contains(pixelsOf(control(expected.Around))));
            expectInked(shot, outline, expected, blockRects, round.box);
        }
        for (qsizetype index = 0; index < paperForm.between.size(); ++index) {
            const Between& rule = paperForm.between.at(index);
            SCOPED_TRACE("rule between, " + std::to_string(index));
            const QStringList names = rule.above + rule.below + rule.left + rule.right;
            turnTo(control(names.first()));
            ++between;
            EXPECT_EQ(thicknessBetween(shot, *screen, rule), rule.width)
                << (rule.above + rule.left).join(u' ').toStdString() << " | " << (rule.below + rule.right).join(u' ').toStdString();
        }
        screen->hide();
    }
    for (const Form& form : forms)
        EXPECT_TRUE(seen.contains(QLatin1String(form.key))) << form.key << " is no entry screen";
    EXPECT_EQ(grids, 4);
    EXPECT_EQ(rules, 130);
    EXPECT_EQ(atTwips, 129);
    EXPECT_EQ(between, 59);
    EXPECT_GT(years, 20);
    EXPECT_EQ(yearSizes, YearPoints().size());
}


// Every screen of the registry, the return screens, the health-coverage screens and the
// transmittals, draws its boxes' text in the forms' face (Arial), or narrow where a box's
// form prints it so: never in the desktop's own face, which the program's screens leave
// for their dialogs. The desktop's face is made a serif one here, so a box that takes it
// shows.
TEST_F(ScreenFaces, EveryScreenDrawsItsBoxesTextInTheFormsFace)
{
    const QFont desktop = QApplication::font();
    QFont serif = desktop;
    serif.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif"), QStringLiteral("serif")});
    serif.setStyleHint(QFont::Serif);
    QApplication::setFont(serif);
    const QString arial = QFontInfo(ScreenFonts::font(ScreenFace::Arial)).family();
    const QString narrow = QFontInfo(ScreenFonts::font(ScreenFace::ArialNarrow)).family();
    ASSERT_NE(QFontInfo(serif).family(), arial);
    QList<EntryScreenRow> registry = EntryScreenRows();
    registry << SummaryScreenRows();
    int boxes = 0;
    QStringList screens;
    for (const EntryScreenRow& row : registry) {
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        QStringList blocks;
        if (const FaceDrawing* drawing = FaceDrawing::of(*screen)) {
            for (const PaperBlock& block : drawing->face().Blocks)
                blocks << block.Name;
        }
        QList<QWidget*> shown;
        for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
            if (!qobject_cast<QComboBox*>(box->parentWidget()))
                shown << box;
        }
        for (QComboBox* list : screen->findChildren<QComboBox*>())
            shown << list;
        for (QWidget* box : shown) {
            if (!box->isVisible() || blocks.contains(box->objectName()))
                continue;
            const QString family = QFontInfo(box->font()).family();
            EXPECT_TRUE(family == arial || family == narrow)
                << box->objectName().toStdString() << " in " << family.toStdString();
            ++boxes;
        }
        screens << row.FormKey;
        screen->hide();
    }
    QApplication::setFont(desktop);
    for (const char* form : {"1098", "1099A", "1099B", "1099C", "1099DIV", "1099S", "1099MSA", "5498ESA", "W2", "W3",
                             "W3C", "1096", "1095B", "1094B", "1094C"})
        EXPECT_TRUE(screens.contains(QLatin1String(form))) << form;
    EXPECT_GT(boxes, 900);
}


// Every entry screen given more height than its form takes, as the workspace gives it
// beside the navigator: the room goes below the form, so every block and every box the form
// places stand where they stand at the form's own height (a block keeps its height), and on
// a return screen the instruction link too stays right under the form's last rule (the
// transmittals and the health-coverage screens lay their links out apart).
TEST_F(ScreenFaces, RoomPastTheFormsHeightChangesNothingOfTheForm)
{
    QList<EntryScreenRow> registry = EntryScreenRows();
    registry << SummaryScreenRows();
    int compared = 0;
    for (const EntryScreenRow& row : registry) {
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        const FaceDrawing* drawing = FaceDrawing::of(*screen);
        ASSERT_NE(drawing, nullptr);
        QStringList names;
        if (dynamic_cast<EntryScreenWidget*>(screen))
            names << QStringLiteral("lblInstruction");
        for (const PaperBlock& block : drawing->face().Blocks)
            names << block.Name;
        for (const PaperPlace& place : drawing->face().Places)
            names << place.Name;
        const auto places = [&] {
            QMap<QString, QRect> at;
            for (const QString& name : std::as_const(names)) {
                auto* widget = screen->findChild<QWidget*>(name);
                if (widget && widget->isVisibleTo(screen))
                    at.insert(name, QRect(widget->mapTo(screen, QPoint()), widget->size()));
            }
            return at;
        };
        screen->resize(screen->sizeHint());
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        ASSERT_TRUE(eventually([&] { return drawing->placed(); }));
        const QMap<QString, QRect> own = places();
        screen->resize(screen->sizeHint() + QSize(0, 300));
        ASSERT_TRUE(eventually([&] { return screen->height() == screen->sizeHint().height() + 300 && drawing->placed(); }));
        const QMap<QString, QRect> taller = places();
        for (auto it = own.cbegin(); it != own.cend(); ++it) {
            EXPECT_EQ(taller.value(it.key()), it.value()) << it.key().toStdString();
            ++compared;
        }
        screen->hide();
    }
    EXPECT_GT(compared, 150);
}

// Where each screen's paper form puts its four commands along the bottom: their lefts in
// twips where the form gives them (each 1380 wide), else its words for them.
enum class CommandWords {
    Lefts,            // the lefts below
    AtTheRight,       // "Delete at the left, then Print, New and Save at the right"
    LeftToRight,      // Delete, Print, New and Save from the left, no place given
    NoPlace,          // the form names the commands and gives them no place
};
struct CommandPlaces {
    const char* form;
    CommandWords words;
    int deleteLeft = 0, printLeft = 0, newLeft = 0, saveLeft = 0; // 0: not given
};
const CommandPlaces kCommandPlaces[] = {
    {"1099MISC", CommandWords::LeftToRight},
    {"1099B", CommandWords::NoPlace},
    {"1099R", CommandWords::Lefts, 120, 5880, 7320, 8775},
    {"1099OID", CommandWords::Lefts, 120, 5400, 6840, 8295},
    {"1099Q", CommandWords::AtTheRight},
    {"1099DIV", CommandWords::NoPlace},
    {"1099INT", CommandWords::Lefts, 120, 5640, 7080, 8535},
    {"1099A", CommandWords::NoPlace},
    {"1099C", CommandWords::NoPlace},
    {"1099CAP", CommandWords::Lefts, 120, 5520, 6960, 8415},
    {"1099G", CommandWords::NoPlace},
    {"1099LTC", CommandWords::NoPlace},
    {"1099MSA", CommandWords::NoPlace},
    {"W2", CommandWords::NoPlace},
    {"5498ESA", CommandWords::NoPlace},
    {"5498MSA", CommandWords::Lefts, 120, 6120, 7560, 9015},
    {"1099PATR", CommandWords::AtTheRight},
    {"1099S", CommandWords::LeftToRight},
    {"1098", CommandWords::LeftToRight},
    {"1095B", CommandWords::NoPlace},
    {"W2C", CommandWords::AtTheRight},
    {"3921", CommandWords::Lefts, 120, 5400, 6840, 8295},
    {"3922", CommandWords::LeftToRight},
    {"1098E", CommandWords::Lefts, 120, 5640, 7080, 8535},
    {"1098T", CommandWords::Lefts, 120, 4920, 6360, 7815},
    {"5498", CommandWords::Lefts, 120, 5280, 6720, 8175},
    {"W2G", CommandWords::AtTheRight},
    // Its New is never shown: "Delete bottom left", Print and Save "bottom right".
    {"1095C", CommandWords::AtTheRight},
};

// Every entry screen's commands stand left to right in their form's order; two its form
// puts side by side (less than a button's width apart, or both "at the right") stand side
// by side, and two it puts a button's width or more apart stand apart.
TEST_F(ScreenFaces, EachReturnScreensPrintStandsWhereItsFormPutsIt)
{
    constexpr int kButtonTwips = 1380;
    constexpr int kSideBySidePixels = 12;
    constexpr int kApartPixels = 40;
    int screens = 0;
    for (const EntryScreenRow& row : EntryScreenRows()) {
        SCOPED_TRACE(row.FormKey.toStdString());
        const auto places = std::find_if(std::begin(kCommandPlaces), std::end(kCommandPlaces), [&](const auto& p) {
            return row.FormKey == QLatin1String(p.form);
        });
        ASSERT_NE(places, std::end(kCommandPlaces)) << "a screen whose commands no row places";
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        screen->resize(screen->sizeHint());
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        struct Command {
            const char* name;
            int twips;
            QWidget* widget;
        };
        std::vector<Command> commands;
        for (const auto& [name, twips] : {std::pair{"cmdDelete", places->deleteLeft},
                                          std::pair{"cmdCompPrint", places->printLeft},
                                          std::pair{"cmdNew", places->newLeft},
                                          std::pair{"cmdSave", places->saveLeft}}) {
            auto* widget = screen->findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(widget, nullptr) << name;
            if (widget->isVisibleTo(screen))
                commands.push_back({name, twips, widget});
        }
        ASSERT_GE(commands.size(), 3u);
        const auto left = [&](QWidget* widget) { return widget->mapTo(screen, QPoint()).x(); };
        for (size_t i = 1; i < commands.size(); ++i) {
            const Command& before = commands[i - 1];
            const Command& after = commands[i];
            const std::string pair = std::string(before.name) + " / " + after.name;
            const int gap = left(after.widget) - (left(before.widget) + before.widget->width());
            EXPECT_GE(gap, 0) << pair << " stand left to right";
            std::optional<bool> sideBySide;
            if (places->words == CommandWords::Lefts && before.twips > 0 && after.twips > 0)
                sideBySide = after.twips - before.twips < 2 * kButtonTwips;
            else if (places->words == CommandWords::AtTheRight)
                sideBySide = i > 1;
            if (sideBySide == true) {
                EXPECT_LE(gap, kSideBySidePixels) << pair << " stand side by side";
            } else if (sideBySide == false) {
                EXPECT_GE(gap, kApartPixels) << pair << " stand apart";
            }
        }
        ++screens;
        screen->hide();
    }
    EXPECT_EQ(screens, int(std::size(kCommandPlaces)));
}

} // namespace
