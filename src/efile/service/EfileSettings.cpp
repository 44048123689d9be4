/*
 * Copies the "Efile" section of the settings into a plain struct, so later changes to the settings
 * don't reach a copy already taken. Text values are taken over unchecked; the time-out alone is
 * validated and converted.
 */
#include "EfileSettings.h"

#include "Settings.h"

QString EfileSettings::section()
{
    return QStringLiteral("Efile");
}

EfileSettings EfileSettings::FromSettings(const Settings& settings)
{
    const QString group = section();
    auto value = [&](const char* key) { return settings.GetSetting(group, QString::fromLatin1(key)); };
    EfileSettings values;
    values.baseAddress = value("BaseAddress");
    values.productKey = value("ProductKey");
    values.productName = value("ProductName");
    values.partnerSite = value("PartnerSite");
    values.productionDomain = value("ProductionDomain");
    values.testDomain = value("TestDomain");
    values.supportPhone = value("SupportPhone");
    values.supportEmail = value("SupportEmail");
    values.helpCentre = value("HelpCentre");
    bool ok = false;
    const int seconds = value("TimeoutSeconds").trimmed().toInt(&ok);
    // Empty, non-numeric, zero or negative text keeps the default of 30000; "45" gives 45000.
    if (ok && seconds > 0)
        values.timeoutMs = seconds * 1000;
    return values;
}
