// Every entry screen draws the face of its paper form as its own face table gives it: its
// ground, the inks and faces of its controls, its blocks of colour and its rules, each rule
// and block standing where its twips put it against the boxes beside it. The table is the
// one each screen draws from, read from the screen itself; what is drawn is read from the
// widgets and measured from the pixels.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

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

// A box may stand on its rule, in twips; the pixels a neighbour may reach over.
constexpr int kOnTheRule = 15;
constexpr int kTouchPixels = 1;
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
    EXPECT_GE(grids, 5);
    EXPECT_GT(looks, 10);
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
