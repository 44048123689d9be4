// A screen laid out at its paper face's twips, on a small face written here: each control
// at its place times the screen's one scale, a text as wide as its words, the command row
// apart under the form, the room past the form outside it, a rule through the pixels its
// end points fall in, and a caption that needs more room than its place under the box
// beside it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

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

} // namespace
