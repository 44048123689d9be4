/*
 * Decides whether a country code and name mean the United States, and writes both out in full when
 * they do.
 */
#include "UnitedStates.h"

QString UnitedStatesName()
{
    return QStringLiteral("UNITED STATES");
}

QString UnitedStatesCode()
{
    return QStringLiteral("US");
}

bool IsUnitedStates(const QString& countryName)
{
    return countryName.isEmpty() || countryName == UnitedStatesName();
}

bool IsUnitedStatesCode(const QString& countryCode, const QString& countryName)
{
    // A code that is present decides alone; the name counts only when the code is empty, and two
    // empty values pass.
    return countryCode == UnitedStatesCode() || (countryCode.isEmpty() && IsUnitedStates(countryName));
}

void FillUnitedStatesCountry(QString& countryCode, QString& countryName)
{
    if (!IsUnitedStatesCode(countryCode, countryName))
        return;
    countryCode = UnitedStatesCode();
    countryName = UnitedStatesName();
}
