/*
 * Checks the address text built by the party block helpers: a table of addresses goes through the
 * three city line functions, and two street pairs go through JoinStreetLines. The helpers are
 * called directly on strings, so no screen or data file is involved.
 */
#include <gtest/gtest.h>

#include "PartyBlocks.h"

namespace {

TEST(PartyBlocks, CityLinesOfPayerAndRecipient)
{
    const ForeignAddress us{QString(), QString(), QStringLiteral("UNITED STATES")};
    const ForeignAddress canada{QStringLiteral("ON"), QStringLiteral("M5V 2T6"), QStringLiteral("CANADA")};
    const ForeignAddress france{QString(), QStringLiteral("75008"), QStringLiteral("FRANCE")};
    // A row saved without a country is a domestic address.
    const ForeignAddress unnamed;
    // Payer and recipient lines part in the Toronto row: the payer's has a comma after the
    // province, "ON, M5V 2T6", the recipient's only a blank. Domestic rows end at the ZIP without
    // a country, and an empty city or state leaves no stray comma.
    const struct {
        const char* city;
        const char* state;
        const char* zip;
        ForeignAddress foreign;
        const char* payer;
        const char* payerAfterRecipient;
        const char* recipient;
    } cases[] = {
        {"Springfield", "IL", "62704", us, "Springfield, IL 62704", "Springfield, IL 62704", "Springfield, IL 62704"},
        {"", "IL", "62704", us, "IL 62704", "IL 62704", "IL 62704"},
        {"Peoria", "IL", "61602", unnamed, "Peoria, IL 61602", "Peoria, IL 61602", "Peoria, IL 61602"},
        {"Toronto", "ON", "M5V 2T6", canada, "Toronto, ON, M5V 2T6 CANADA", "Toronto, ON, M5V 2T6 CANADA",
         "Toronto, ON M5V 2T6 CANADA"},
        {"Paris", "", "75008", france, "Paris, 75008 FRANCE", "Paris, 75008 FRANCE", "Paris, 75008 FRANCE"},
    };
    for (const auto& each : cases) {
        const QString city = QString::fromLatin1(each.city);
        const QString state = QString::fromLatin1(each.state);
        const QString zip = QString::fromLatin1(each.zip);
        EXPECT_EQ(PayerCityLine(city, state, zip, each.foreign), QString::fromLatin1(each.payer)) << each.city;
        EXPECT_EQ(PayerCityLineAfterRecipientLoad(city, state, zip, each.foreign),
                  QString::fromLatin1(each.payerAfterRecipient)) << each.city;
        EXPECT_EQ(RecipientCityLine(city, state, zip, each.foreign), QString::fromLatin1(each.recipient)) << each.city;
    }
}

TEST(PartyBlocks, StreetLinesJoinWithOneBlank)
{
    // Blanks around each part go before the join, and an empty second line adds no trailing blank.
    EXPECT_EQ(JoinStreetLines(QStringLiteral("  2 Elm St "), QStringLiteral(" Apt 4 ")), QStringLiteral("2 Elm St Apt 4"));
    EXPECT_EQ(JoinStreetLines(QStringLiteral("2 Elm St"), QString()), QStringLiteral("2 Elm St"));
}

} // namespace
