#pragma once

#include <QString>

class Settings;

// The installation's e-file values, kept in the per-user settings under section
// "Efile". Nothing is built in: an installation without a base address reaches no
// service at all.
struct EfileSettings {
    QString baseAddress;        // "BaseAddress": scheme and host of the service, no path, no "/"
    QString productKey;         // "ProductKey"
    QString productName;        // "ProductName": the product code ("TF", "TFXL")
    QString partnerSite;        // "PartnerSite": host of the partner site
    QString productionDomain;   // "ProductionDomain": the service's production domain
    QString testDomain;         // "TestDomain": the domain that replaces it for a test service
    QString supportPhone;       // "SupportPhone"
    QString supportEmail;       // "SupportEmail"
    QString helpCentre;         // "HelpCentre": address of the maker's help centre
    int timeoutMs = 30000;      // "TimeoutSeconds": every request's time-out (30 s when unset)

    static QString section();
    static EfileSettings FromSettings(const Settings& settings);
};
