/*
 * Checks where panels are placed, first as plain arithmetic in twips and then on real widgets in
 * pixels. The table calls three placement rules through one function pointer type, so each row
 * needs only its sizes and the expected numbers. The widget test then follows one of these
 * placements through the conversion to pixels.
 */
#include "PanelPlacement.h"

#include <QWidget>

#include <gtest/gtest.h>

#include "TwipsGeometry.h"

TEST(PanelPlacement, PlacesPanelsInTwipsRoundingHalvesToEven)
{
    using Rule = PanelPlacement (*)(QSizeF, QSizeF);
    struct Case {
        const char* name;
        Rule rule;
        QSizeF reference;   // inner size of the background or main window
        QSizeF panel;       // inner size of the panel
        qint64 top;
        qint64 left;
        // Empty for the rules that place the panel without giving it a height.
        std::optional<qint64> height;
    };
    // Traced by hand, "right" gives left 15000 - 4000 - 100 = 10900 and height 9000 - 10 = 8990.
    // "bottom" gives top 9000 - 3000 - 200 = 5800, and "too tall" would reach -100 and is held at
    // 0.
    const Case cases[] = {
        {"right", PlaceFormRightTwips, {15000, 9000}, {4000, 3000}, 10, 10900, 8990},
        {"right, half down to even", PlaceFormRightTwips, {15000.5, 9000.5}, {4000, 3000}, 10,
         10900, 8990},
        {"right, half up to even", PlaceFormRightTwips, {15001.5, 9001.5}, {4000, 3000}, 10,
         10902, 8992},
        {"bottom", PlaceFormBottomTwips, {15000, 9000}, {4000, 3000}, 5800, 100, std::nullopt},
        {"bottom, exactly fits", PlaceFormBottomTwips, {15000, 9000}, {4000, 8800}, 0, 100,
         std::nullopt},
        {"bottom, too tall", PlaceFormBottomTwips, {15000, 9000}, {4000, 8900}, 0, 100,
         std::nullopt},
        {"centre", CenterFormInMainTwips, {15000, 9000}, {4000, 3000}, 1000, 2300, std::nullopt},
        {"centre, too large", CenterFormInMainTwips, {15000, 9000}, {9000, 5500}, 0, 0,
         std::nullopt},
        // Differences of 2,001 and 2,003 halve to 1,000.5 and 1,001.5.
        {"centre, odd differences", CenterFormInMainTwips, {12403, 9001}, {4000, 3000}, 1000,
         1002, std::nullopt},
        {"centre, difference -1", CenterFormInMainTwips, {10399, 6999}, {4000, 3000}, 0, 0,
         std::nullopt},
    };
    for (const Case& c : cases) {
        const PanelPlacement placement = c.rule(c.reference, c.panel);
        EXPECT_EQ(placement.top, c.top) << c.name;
        EXPECT_EQ(placement.left, c.left) << c.name;
        EXPECT_EQ(placement.height, c.height) << c.name;
    }
}

TEST(PanelPlacement, PlaceFormRightMovesAndStretchesThePanelInsideItsParent)
{
    QWidget mainWindow;
    mainWindow.resize(1000, 600);
    QWidget background(&mainWindow);
    background.setGeometry(0, 0, 1000, 600);
    QWidget panel(&mainWindow);
    panel.setGeometry(5, 5, 200, 100);
    // The pixel numbers below hold only at this resolution, so another one stops the test here.
    ASSERT_EQ(panel.logicalDpiX(), 96);   // 15 twips to the pixel
    ASSERT_EQ(panel.logicalDpiY(), 96);

    // Background 15,000 by 9,000 twips, panel 3,000 wide: top 10, left 11,900 and
    // height 8,990 twips, that is 0.67, 793.33 and 599.33 pixels.
    PlaceFormRight(panel, background);
    // Top 0.67 rounds to 1 and height 599.33 to 599, while the width stays at 200.
    EXPECT_EQ(panel.geometry(), QRect(793, 1, 200, 599));
}
