#pragma once

#include <QString>

class Settings;

// The maker's and the support desk's details and the web addresses the guidance
// windows link to: settings of the installation, kept in the per-user settings under
// section "Support". An empty address hides its link.
struct SupportContacts {
    QString maker;               // "Maker"
    QString makerStreet;         // "MakerStreet"
    QString makerCity;           // "MakerCity": city, state and ZIP
    QString makerPhone;          // "MakerPhone"
    QString supportPhone;        // "SupportPhone"
    QString supportEmail;        // "SupportEmail": the address without "mailto:"
    QString supportWebsite;      // "SupportWebsite": customer-service site
    QString tutorialVideo;       // "TutorialVideo": how to use the program
    QString recipientArticle;    // "RecipientArticle": creating a recipient in a tax form
    QString correctionArticle;   // "CorrectionArticle": filing a correction on the e-file site
    QString stateHelpArticle;   // "StateHelpArticleAddress": e-filing the state copy of 1099s
    QString readerDownload;      // "ReaderDownload": the PDF reader's download page
    QString irsInstructions;     // "IrsInstructions": where the IRS publishes its instructions

    static QString section();
    // The values kept in the settings; the reader's download page and the IRS page
    // have defaults, everything else is empty until the installation sets it.
    static SupportContacts FromSettings(const Settings& settings);
};
