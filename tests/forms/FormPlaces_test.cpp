// A screen laid out at its paper face's twips, on a small face written here: each control
// at its place times the screen's one scale, a text as wide as its words, the command row
// apart under the form, the room past the form outside it, a rule through the pixels its
// end points fall in, a caption that needs more room than its place under the box beside
// it, and the rules a face gives without end points: round a box's cell, between the
// controls beside it, and the grid drawn as the borders of the cells its places make.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "FaceDrawing.h"
#include "FormCells.h"
#include "FormPlaces.h"
#include "PaperFace.h"

namespace {

// A screen of two boxes, a check box between them, a button and two rules, on a face of
// 6000 x 3000 twips whose button row starts at 2400.
struct SmallScreen {
    QWidget screen;
    QLineEdit* left = new QLineEdit(&screen);
    QLineEdit* right = new QLineEdit(&screen);
    // Made after the boxes, as a screen makes its frame controls after its boxes.
    QCheckBox* kind = new QCheckBox(QStringLiteral("A caption far wider than its place"), &screen);
    QPushButton* save = new QPushButton(QStringLiteral("&Save"), &screen);

    SmallScreen()
    {
        left->setObjectName(QStringLiteral("txtLeft"));
        kind->setObjectName(QStringLiteral("chkKind"));
        right->setObjectName(QStringLiteral("txtRight"));
        save->setObjectName(QStringLiteral("cmdSave"));
        PaperFace face;
        face.Client = {6000, 3000};
        face.Places = {{"txtLeft", {240, 600, 1500, 225}},
                       {"chkKind", {1800, 600, 300, 255}},
                       {"txtRight", {2115, 600, 1500, 225}},
                       {"cmdSave", {4500, 2400, 1380, 375}}};
        face.Labels = {WordsAt("lblTitle", "Title", {240, 120, 2000, 255}, {std::nullopt, 9, true, false}),
                       WordsAt("lblNarrow", "Words that run past their place", {3000, 1200, 300, 210}),
                       WordsAt("lblRight", "Words that run past their place", {3000, 1500, 300, 210}, {},
                               Qt::AlignRight)};
        face.Rules = {TwipsRule(120, 480, 5880, 480), TwipsRule(2040, 480, 2040, 1800)};
        FormPlaces::layOut(screen, face);
        screen.resize(screen.sizeHint());
        screen.show();
    }
    QRect at(const QWidget* widget) const { return QRect(widget->mapTo(&screen, QPoint()), widget->size()); }
    double pixels(int twips) const { return twips * screen.logicalDpiX() / 1440.0; }
};

TEST(FormPlaces, EachControlStandsAtItsTwipsTimesTheScreensOneScaleAndTheRoomPastTheFormStaysOutside)
{
    SmallScreen small;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&small.screen));
    EXPECT_NEAR(small.screen.sizeHint().width(), small.pixels(6000), 1);
    EXPECT_NEAR(small.screen.sizeHint().height(), small.pixels(3000), 1);
    const auto expectAt = [&](const QWidget* widget, int left, int top, int width, int height) {
        SCOPED_TRACE(widget->objectName().toStdString());
        const QRect at = small.at(widget);
        EXPECT_NEAR(at.left(), small.pixels(left), 1);
        EXPECT_NEAR(at.top(), small.pixels(top), 1);
        EXPECT_NEAR(at.width(), small.pixels(width), 1);
        EXPECT_NEAR(at.height(), small.pixels(height), 1);
    };
    for (int pass = 0; pass < 2; ++pass) {
        expectAt(small.left, 240, 600, 1500, 225);
        expectAt(small.right, 2115, 600, 1500, 225);
        expectAt(small.save, 4500, 2400, 1380, 375);
        expectAt(small.screen.findChild<QLabel*>(QStringLiteral("lblTitle")), 240, 120, 2000, 255);
        // Made larger, the screen moves nothing: the room is the ground's.
        small.screen.resize(small.screen.sizeHint() + QSize(300, 200));
        small.screen.layout()->activate();
    }
    // The boxes flat, the title in its print and the form's dark red.
    EXPECT_FALSE(small.left->hasFrame());
    auto* title = small.screen.findChild<QLabel*>(QStringLiteral("lblTitle"));
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    // The button's row is the host's to keep in view: a row of its own under the form.
    auto* commands = small.screen.findChild<QLayout*>(QLatin1String(FormCells::kCommandRowName));
    ASSERT_NE(commands, nullptr);
    EXPECT_GE(commands->indexOf(small.save), 0);
}

TEST(FormPlaces, ATextKeepsItsWordsWholeAwayFromTheSideItIsAlignedTo)
{
    SmallScreen small;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&small.screen));
    auto* narrow = small.screen.findChild<QLabel*>(QStringLiteral("lblNarrow"));
    auto* right = small.screen.findChild<QLabel*>(QStringLiteral("lblRight"));
    ASSERT_TRUE(narrow && right);
    for (QLabel* label : {narrow, right}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_FALSE(label->wordWrap());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    }
    EXPECT_NEAR(small.at(narrow).left(), small.pixels(3000), 1);
    EXPECT_NEAR(small.at(right).left() + small.at(right).width(), small.pixels(3300), 1);
}

TEST(FormPlaces, ACaptionWiderThanItsPlaceStandsUnderTheBoxBesideItAndLeavesItItsClicks)
{
    SmallScreen small;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&small.screen));
    const QRect kind = small.at(small.kind);
    const QRect box = small.at(small.right);
    ASSERT_GE(kind.width(), small.kind->minimumSizeHint().width());
    ASSERT_TRUE(kind.intersects(box));
    const QPoint inBoth = kind.intersected(box).center();
    EXPECT_EQ(small.screen.childAt(inBoth), small.right);
    QTest::mouseClick(small.right, Qt::LeftButton, {}, small.right->mapFrom(&small.screen, inBoth));
    EXPECT_TRUE(small.right->hasFocus());
    EXPECT_FALSE(small.kind->isChecked());
}

TEST(FormPlaces, ARuleRunsThroughThePixelsItsEndPointsFallIn)
{
    SmallScreen small;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&small.screen));
    const FaceDrawing* drawing = FaceDrawing::of(small.screen);
    ASSERT_NE(drawing, nullptr);
    const auto pixel = [&](int twips) { return int(std::floor(small.pixels(twips))); };
    const QRect across = drawing->drawnRule(0);
    EXPECT_EQ(across, QRect(QPoint(pixel(120), pixel(480)), QPoint(pixel(5880), pixel(480))));
    const QRect upright = drawing->drawnRule(1);
    EXPECT_EQ(upright, QRect(QPoint(pixel(2040), pixel(480)), QPoint(pixel(2040), pixel(1800))));
    // Drawn over the ground, in the form's red.
    const QImage shot = small.screen.grab().toImage();
    EXPECT_EQ(shot.pixelColor(across.center()), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(upright.center()), QColor(255, 0, 0));
}

// A grid of boxes and two rules without end points: A with its number above it and B with
// its caption, side by side; C and C2, the two lines of one box, under A; D far right of
// B, G under D and a little wider; a dotted rule round B and a rule between E and F, under
// the grid.
PaperFace GridFace()
{
    PaperFace face;
    face.Client = {6000, 3000};
    face.Grid = Inks::Red;
    face.Places = {{"txtA", {240, 600, 1560, 225}},  {"txtB", {2400, 600, 1200, 225}},
                   {"txtC", {300, 1200, 1500, 225}}, {"txtC2", {300, 1440, 1500, 225}},
                   {"txtD", {4800, 600, 900, 225}},  {"txtE", {300, 2400, 600, 225}},
                   {"txtF", {1500, 2400, 600, 225}},  {"txtG", {4800, 1200, 1000, 225}}};
    face.Cells = {{"txtC", "txtC2"}};
    face.Labels = {NumberAt("lblA", "txtA", {240, 360, 195, 210}), CaptionAt("lblB", "txtB", {2400, 375, 1200, 210})};
    PaperRule round;
    round.Around = QStringLiteral("txtB");
    round.Style = RuleStyle::Dotted;
    PaperRule between;
    between.Beside.Left = QStringList{"txtE"};
    between.Beside.Right = QStringList{"txtF"};
    face.Rules = {round, between};
    return face;
}

// The cells the places make: each a margin outside what it holds (its box, its number and
// caption, the boxes that share it), its right side and foot on the next cell's side where
// that cell faces it near enough, and no farther; a free right side level with that of the
// cell under it where that stands a little farther.
TEST(FormPlaces, TheGridsCellsStandRoundWhatTheyHoldAndMeetTheCellsBesideThem)
{
    const PaperFace face = GridFace();
    const QList<PaperCell> cells = face.cells({"txtA", "txtB", "txtC", "txtC2", "txtD", "txtG"});
    const auto cellOf = [&](const char* box) {
        const auto found = std::find_if(cells.begin(), cells.end(),
                                        [&](const PaperCell& cell) { return cell.holds(QLatin1String(box)); });
        return found == cells.end() ? PaperCell{} : *found;
    };
    const struct {
        const char* box;
        int left, top, right, bottom;
    } expected[] = {
        // From its number to its box; on to B's left side and C's top.
        {"txtA", 180, 330, 2340, 1170},
        // Its caption's top; D stands too far to take its right side, nothing under it.
        {"txtB", 2340, 345, 3630, 855},
        {"txtC", 240, 1170, 1830, 1695},
        {"txtC2", 240, 1170, 1830, 1695},
        // On to G's top; as wide as G.
        {"txtD", 4740, 570, 5830, 1170},
        {"txtG", 4740, 1170, 5830, 1455},
    };
    EXPECT_EQ(cells.size(), 5);
    for (const auto& cell : expected) {
        SCOPED_TRACE(cell.box);
        const PaperCell drawn = cellOf(cell.box);
        EXPECT_EQ(drawn.Left, cell.left);
        EXPECT_EQ(drawn.Top, cell.top);
        EXPECT_EQ(drawn.Right, cell.right);
        EXPECT_EQ(drawn.Bottom, cell.bottom);
    }
    // Each line once: A's foot and C's top one rule across; A's right side solid only above
    // and under the dotted cell of B, whose sides its own rule draws.
    const QList<PaperRule> grid = face.gridRules(cells);
    const auto ruled = [&](int x1, int y1, int x2, int y2) {
        return std::count_if(grid.begin(), grid.end(), [&](const PaperRule& rule) {
            return rule.From == QPoint(x1, y1) && rule.To == QPoint(x2, y2) && rule.Ink == Inks::Red;
        });
    };
    EXPECT_EQ(ruled(180, 1170, 2340, 1170), 1);
    EXPECT_EQ(ruled(2340, 330, 2340, 345), 1);
    EXPECT_EQ(ruled(2340, 855, 2340, 1170), 1);
    EXPECT_EQ(ruled(240, 1170, 240, 1695), 1);
    EXPECT_EQ(std::count_if(grid.begin(), grid.end(), [](const PaperRule& rule) { return rule.From.y() == 345; }), 0);
    EXPECT_EQ(ruled(4740, 570, 4740, 1455), 1);
    EXPECT_EQ(grid.size(), 13);
    // The rule between E and F upright midway between them, along both.
    EXPECT_EQ(face.besideLine(face.Rules.at(1).Beside), QLine(1200, 2400, 1200, 2625));
}

// On the screen the grid, the rule round B and the rule between E and F are drawn through
// the pixels their twips fall in at the screen's scale: solid red sides, B's outline dotted,
// the two lines of C in one cell.
TEST(FormPlaces, TheGridAndTheRulesWithoutEndPointsAreDrawnAtTheScreensScale)
{
    QWidget screen;
    for (const char* name : {"txtA", "txtB", "txtC", "txtC2", "txtD", "txtE", "txtF", "txtG"})
        (new QLineEdit(&screen))->setObjectName(QLatin1String(name));
    // A screen without a box table prints no captions or numbers: its cells hold its boxes.
    PaperFace face = GridFace();
    face.Labels.clear();
    FormPlaces::layOut(screen, face);
    screen.resize(screen.sizeHint());
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    const FaceDrawing* drawing = FaceDrawing::of(screen);
    ASSERT_NE(drawing, nullptr);
    const double scale = screen.logicalDpiX() / 1440.0;
    const auto pixel = [&](int twips) { return int(std::floor(twips * scale)); };
    const QImage shot = screen.grab().toImage();
    const QColor red(255, 0, 0);

    const QRect a = drawing->drawnCell(QStringLiteral("txtA"));
    EXPECT_EQ(a, QRect(QPoint(pixel(180), pixel(570)), QPoint(pixel(2340), pixel(1170))));
    EXPECT_EQ(shot.pixelColor(a.left(), a.center().y()), red);
    EXPECT_EQ(shot.pixelColor(a.center().x(), a.top()), red);
    EXPECT_EQ(shot.pixelColor(a.center().x(), a.bottom()), red);
    EXPECT_EQ(drawing->drawnCell(QStringLiteral("txtC2")), drawing->drawnCell(QStringLiteral("txtC")));
    EXPECT_TRUE(drawing->drawnCell(QStringLiteral("txtC")).contains(
        QRect(screen.findChild<QWidget*>(QStringLiteral("txtC2"))->mapTo(&screen, QPoint()),
              screen.findChild<QWidget*>(QStringLiteral("txtC2"))->size())));
    for (qsizetype line = 0; line < drawing->gridLines().size(); ++line) {
        const PaperRule& rule = drawing->gridLines().at(line);
        const QRect drawn = drawing->drawnGridLine(line);
        EXPECT_EQ(drawn.topLeft(), QPoint(pixel(rule.From.x()), pixel(rule.From.y())));
        EXPECT_EQ(drawn.bottomRight(), QPoint(pixel(rule.To.x()), pixel(rule.To.y())));
        EXPECT_EQ(shot.pixelColor(drawn.center()), red);
    }

    // Round B's cell, every other pixel of its top.
    const QRect round = drawing->drawnRule(0);
    EXPECT_EQ(round, drawing->drawnCell(QStringLiteral("txtB")));
    int inked = 0;
    for (int x = round.left(); x <= round.right(); ++x)
        inked += shot.pixelColor(x, round.top()) == red;
    EXPECT_NEAR(inked, round.width() / 2, 2);

    const QRect between = drawing->drawnRule(1);
    EXPECT_EQ(between, QRect(QPoint(pixel(1200), pixel(2400)), QPoint(pixel(1200), pixel(2625))));
    EXPECT_EQ(shot.pixelColor(between.center()), red);
}

} // namespace
