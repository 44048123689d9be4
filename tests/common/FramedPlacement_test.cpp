#include "FramedPlacement.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

#include "Eventually.h"

namespace {

// The margins of a window's frame, from its inner area and the frame the window system
// reports around it: a frame that does not hold the inner area on every side is no frame
// yet.
TEST(FramedPlacement, TheFrameIsTheOuterRectangleLessTheInnerOnEachSide)
{
    const QRect inner(100, 80, 400, 300);
    const struct {
        const char* name;
        QRect outer;
        QMargins frame;
    } cases[] = {
        {"a real frame: borders and a title bar", QRect(96, 56, 408, 328), QMargins(4, 24, 4, 4)},
        {"a frame equal to the window", inner, QMargins()},
        {"the 1 x 1 frame of a window manager still framing", QRect(0, 0, 1, 1), QMargins()},
        {"the 1 x 1 frame at the window's corner", QRect(100, 80, 1, 1), QMargins()},
        {"wider than the window but shorter", QRect(96, 90, 408, 200), QMargins()},
        {"taller than the window but narrower", QRect(110, 56, 300, 328), QMargins()},
        {"a title bar alone", QRect(100, 56, 400, 324), QMargins(0, 24, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MarginsBetween(inner, c.outer), c.frame);
    }
}

// A window placed once it is framed, on a desktop whose window manager reports a 1 x 1
// frame while it frames the window: the placement waits through that frame and places
// the window once, by the real frame.
TEST(FramedPlacement, APlacementWaitsThroughTheOneByOneFrameForTheRealOne)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    const QMargins real(4, 24, 4, 4);
    int reports = 0;
    bool framed = false;
    const FrameReport report = [&](const QWidget& shown) {
        ++reports;
        return framed ? shown.geometry().marginsAdded(real) : QRect(0, 0, 1, 1);
    };
    int placements = 0;
    std::optional<QMargins> placedBy;
    PlaceOnceFramed(
        window,
        [&](const QMargins& frame) {
            ++placements;
            placedBy = frame;
        },
        report);

    // The window manager is still framing: it is asked again and again, and nothing is
    // placed by the frame it reports.
    ASSERT_TRUE(eventually([&] { return reports >= 3 || placements > 0; }));
    EXPECT_EQ(placements, 0);
    framed = true;
    ASSERT_TRUE(eventually([&] { return placements > 0; }));
    EXPECT_EQ(placements, 1);
    EXPECT_EQ(placedBy, real);
}

} // namespace
