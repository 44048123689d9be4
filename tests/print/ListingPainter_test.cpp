#include <gtest/gtest.h>

#include <algorithm>

#include "ListingPainter.h"

namespace {

QList<qreal> widthsOf(const Listing& listing, const QList<QStringList>& rows)
{
    ListingPainter::ValueWidths widths(listing);
    for (const QStringList& row : rows)
        widths.add(row);
    return widths.widths();
}

} // namespace

// A listing's columns are fitted to their widest values whatever order its rows come in:
// the measure passes over a value only where it cannot be wider than the widest so far,
// narrow letters before wide ones, characters the font lacks and amounts as they print
// included.
TEST(ListingWidths, TheWidestValueOfEachColumnCountsInAnyOrderOfTheRows)
{
    Listing listing;
    listing.columns = {{QStringLiteral("R_LNAME"), QStringLiteral("Name"), 720, Qt::AlignLeft, BoxFormat::Text},
                       {QStringLiteral("RENTS"), QStringLiteral("Rents"), 720, Qt::AlignRight, BoxFormat::Amount}};
    const QList<QStringList> rows = {
        {QString(24, QLatin1Char('i')), QStringLiteral("1")},
        {QStringLiteral("WWWWWWWWWW"), QStringLiteral("12345678.9")},
        {QStringLiteral("\u5c71\u7530\u592a\u90ce\u5c71\u7530"), QStringLiteral("5")},
        {QStringLiteral("\uff37\uff37\uff37\uff37\uff37\uff37"), QStringLiteral("1234567")},
        {QStringLiteral("Mm"), QStringLiteral("99999999")},
        {QString(), QString()},
    };
    // Each value measured alone: nothing to pass over.
    QList<qreal> widest(listing.columns.size(), 0);
    for (const QStringList& row : rows) {
        const QList<qreal> alone = widthsOf(listing, {row});
        for (qsizetype i = 0; i < widest.size(); ++i)
            widest[i] = std::max(widest[i], alone[i]);
    }
    QList<QStringList> reversed = rows;
    std::reverse(reversed.begin(), reversed.end());
    QList<QStringList> longestFirst = rows;
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const QStringList& a, const QStringList& b) { return a.first().size() > b.first().size(); });
    for (const QList<QStringList>& order : {rows, reversed, longestFirst})
        EXPECT_EQ(widthsOf(listing, order), widest);
}
