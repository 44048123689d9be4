#pragma once

#include <QString>

struct EfileSettings;

// The partner-site pages the log-in and the password renewal open.

// Which page a log-in opens after it succeeded.
enum class PartnerPage {
    FormsInProgress,
    FilingStatus,
    AccountSettings,
};

struct PartnerLink {
    QString link;        // the page to open (carries the log-in token)
    QString lastLink;    // what gEfileLastLink becomes; empty leaves it unchanged
};

// The page of a mode from the stored partner address and the log-in token.
PartnerLink PartnerSiteLink(PartnerPage page, const QString& partnerAddress, const QString& token);

// A site base with the service's production domain replaced by its test domain (for a
// test service) and "https://" put in front unless it begins with "http".
QString SiteAddress(const QString& siteBase, bool testService, const EfileSettings& settings);

// The log-in's forgot-password page: the reset link when there is one, otherwise the
// partner site's "/General/ForgotPassword.aspx" (on the test domain for a test service).
QString ForgotPasswordPage(const QString& resetLink, bool testService, const EfileSettings& settings);

// The password renewal's site base: the partner address up to its first "Secure/" (any
// case; the whole address without one), or the partner site when there is no address.
QString RenewalSiteBase(const QString& partnerAddress, const EfileSettings& settings);
// The renewal's page: the reset link when there is one, else the site base's
// "/Login.aspx".
QString RenewalPasswordPage(const QString& siteBase, bool testService, const EfileSettings& settings,
                            const QString& resetLink);
