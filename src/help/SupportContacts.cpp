#include "SupportContacts.h"

#include "Settings.h"

QString SupportContacts::section()
{
    return QStringLiteral("Support");
}

SupportContacts SupportContacts::FromSettings(const Settings& settings)
{
    const QString s = section();
    auto value = [&](const char* key, const QString& fallback = QString()) {
        return settings.GetSetting(s, QString::fromLatin1(key), fallback).trimmed();
    };
    SupportContacts contacts;
    contacts.maker = value("Maker");
    contacts.makerStreet = value("MakerStreet");
    contacts.makerCity = value("MakerCity");
    contacts.makerPhone = value("MakerPhone");
    contacts.supportPhone = value("SupportPhone");
    contacts.supportEmail = value("SupportEmail");
    contacts.supportWebsite = value("SupportWebsite");
    contacts.tutorialVideo = value("TutorialVideo");
    contacts.recipientArticle = value("RecipientArticle");
    contacts.correctionArticle = value("CorrectionArticle");
    contacts.stateHelpArticle = value("StateHelpArticleAddress");
    contacts.readerDownload = value("ReaderDownload", QStringLiteral("https://get.adobe.com/reader/"));
    contacts.irsInstructions =
        value("IrsInstructions", QStringLiteral("https://www.irs.gov/prior-year-forms-and-instructions"));
    return contacts;
}
