/*
 * Builds the single-line address texts from separate pieces, holding no state and making no
 * look-ups. The two payer lines and the recipient line choose the foreign layout by different
 * tests: PayerCityLine goes by the postal code, the other two by the country name. Where the
 * foreign test fails, each starts from DomesticCityLine.
 */
#include "PartyBlocks.h"

QString DomesticCityLine(const QString& city, const QString& state, const QString& zip)
{
    QString line = city % QStringLiteral(", ") % state % QStringLiteral(" ") % zip;
    // With no city the text is ", TX 75001"; dropping two characters leaves "TX 75001".
    if (line.startsWith(QLatin1Char(',')))
        line.remove(0, 2);
    return line;
}

QString PayerCityLine(const QString& city, const QString& state, const QString& zip, const ForeignAddress& foreign,
                      EmptyProvince emptyProvince)
{
    if (!foreign.postalCode.isEmpty() && (!foreign.province.isEmpty() || emptyProvince == EmptyProvince::Kept))
        return city % QStringLiteral(", ") % foreign.province % QStringLiteral(", ") % foreign.postalCode
               % QStringLiteral(" ") % foreign.countryName;
    if (!foreign.postalCode.isEmpty())
        return city % QStringLiteral(", ") % foreign.postalCode % QStringLiteral(" ") % foreign.countryName;
    return DomesticCityLine(city, state, zip);
}

QString PayerCityLineAfterRecipientLoad(const QString& city, const QString& state, const QString& zip,
                                        const ForeignAddress& foreign)
{
    QString line = DomesticCityLine(city, state, zip);
    if (!IsUnitedStates(foreign.countryName))
        line = city % QStringLiteral(", ") % foreign.province % QStringLiteral(", ") % foreign.postalCode
               % QStringLiteral(" ") % foreign.countryName;
    // An empty province gives "Paris, , 75001 France", which becomes "Paris, 75001 France" here.
    // The domestic line passes through the same removal.
    return line.remove(QStringLiteral(" ,"));
}

QString RecipientCityLine(const QString& city, const QString& state, const QString& zip, const ForeignAddress& foreign)
{
    if (IsUnitedStates(foreign.countryName))
        return DomesticCityLine(city, state, zip);
    QString line = city % QStringLiteral(", ") % foreign.province % QStringLiteral(" ") % foreign.postalCode
                   % QStringLiteral(" ") % foreign.countryName;
    // An empty province leaves two spaces after the comma, as in "Paris,  75001 France".
    return line.replace(QStringLiteral("  "), QStringLiteral(" "));
}

QString JoinStreetLines(const QString& line1, const QString& line2)
{
    // The outer trim drops the joining space when either line is empty.
    return QString(line1.trimmed() % QStringLiteral(" ") % line2.trimmed()).trimmed();
}
