#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "ScreenFonts.h"

namespace {

// Each face takes its own family where the system has it, else the nearest one of its
// kind, never one of another width; a name QFontDatabase marks with its foundry counts.
TEST(ScreenFonts, EachFaceTakesTheNearestFamilyTheSystemHas)
{
    const struct {
        ScreenFace face;
        QStringList installed;
        const char* family;
    } cases[] = {
        {ScreenFace::Arial, {"DejaVu Sans", "Liberation Sans", "Arial"}, "Arial"},
        {ScreenFace::Arial, {"DejaVu Sans", "Liberation Sans"}, "Liberation Sans"},
        {ScreenFace::Arial, {"Nimbus Sans Narrow", "Nimbus Sans [UKWN]"}, "Nimbus Sans [UKWN]"},
        {ScreenFace::Arial, {"arial"}, "arial"},
        {ScreenFace::Arial, {"DejaVu Serif"}, ""},
        {ScreenFace::ArialNarrow, {"Arial", "Nimbus Sans Narrow"}, "Nimbus Sans Narrow"},
        {ScreenFace::ArialNarrow, {"Liberation Sans Narrow", "Arial Narrow"}, "Arial Narrow"},
        {ScreenFace::ArialNarrow, {"Arial", "DejaVu Sans"}, ""},
        {ScreenFace::SansSerif, {"Arial", "DejaVu Sans"}, "DejaVu Sans"},
        {ScreenFace::SansSerif, {"Microsoft Sans Serif", "MS Sans Serif"}, "MS Sans Serif"},
        {ScreenFace::SansSerif, {}, ""},
        {ScreenFace::TimesNewRoman, {"Nimbus Roman", "Times New Roman"}, "Times New Roman"},
        {ScreenFace::TimesNewRoman, {"DejaVu Serif", "Arial", "Nimbus Roman"}, "Nimbus Roman"},
        {ScreenFace::TimesNewRoman, {"Arial", "DejaVu Sans"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed.join(", ").toStdString());
        EXPECT_EQ(ScreenFonts::NearestFamily(c.face, c.installed), QString::fromLatin1(c.family));
    }
}

// The narrow face is narrower than the plain one at the same size, on this system and on
// one that has no narrow family at all; the size and the weight of the font stay.
TEST(ScreenFonts, TheNarrowFaceDrawsNarrowerEvenWithoutANarrowFamily)
{
    const QString digits = QStringLiteral("0123456789 ABCDEFGHIJ");
    const QFont plain = ScreenFonts::font(ScreenFace::Arial, 8.25, true);
    const QFont narrow = ScreenFonts::inFace(plain, ScreenFace::ArialNarrow);
    EXPECT_DOUBLE_EQ(narrow.pointSizeF(), 8.25);
    EXPECT_TRUE(narrow.bold());
    EXPECT_LT(QFontMetricsF(narrow).horizontalAdvance(digits), QFontMetricsF(plain).horizontalAdvance(digits));

    const QStringList withoutNarrow = {QFontInfo(plain).family()};
    const QFont condensed = ScreenFonts::inFace(plain, ScreenFace::ArialNarrow, withoutNarrow);
    EXPECT_EQ(QFontInfo(condensed).family(), QFontInfo(plain).family());
    EXPECT_LT(QFontMetricsF(condensed).horizontalAdvance(digits), QFontMetricsF(plain).horizontalAdvance(digits));
}

} // namespace
