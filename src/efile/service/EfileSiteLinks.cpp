/*
 * Builds the partner-site pages in two ways: a stored address is cut at a marker and given a new
 * tail, or a site base gets its domain and scheme adjusted and a page path added. A reset link,
 * when there is one, goes before the built page.
 */
#include "EfileSiteLinks.h"

#include "EfileSettings.h"

namespace {

QString upTo(const QString& text, const QString& piece, Qt::CaseSensitivity cs)
{
    const qsizetype at = text.indexOf(piece, 0, cs);
    return at < 0 ? text : text.left(at);
}

} // namespace

PartnerLink PartnerSiteLink(PartnerPage page, const QString& partnerAddress, const QString& token)
{
    // The token goes in without a name or escaping, so it has to be a finished query piece such as
    // "tn=7".
    const QString tail = QStringLiteral("&") + token + QStringLiteral("&fn=1");
    switch (page) {
    case PartnerPage::FormsInProgress: {
        const QString link = upTo(partnerAddress, QStringLiteral("ReturnUrl="), Qt::CaseInsensitive)
            + QStringLiteral("ReturnUrl=%7e%2fSecure%2fFormsInProgress.aspx") + tail;
        return {link, link};
    }
    case PartnerPage::FilingStatus: {
        // Drops an earlier token: "P?x=1&tn=5" with the token "tn=7" gives the link
        // "P?x=1&tn=7&fn=1" and the last link "P?x=1", which carries no token.
        const QString base = upTo(partnerAddress, QStringLiteral("&tn="), Qt::CaseSensitive);
        return {base + tail, base};
    }
    case PartnerPage::AccountSettings:
        return {upTo(partnerAddress, QStringLiteral("ReturnUrl="), Qt::CaseInsensitive)
                    + QStringLiteral("ReturnUrl=/Secure/UpdateAccountInfo.aspx") + tail,
                {}};
    }
    return {};
}

QString SiteAddress(const QString& siteBase, bool testService, const EfileSettings& settings)
{
    QString site = siteBase;
    // Replacing an empty domain would insert the test domain between all characters, hence the
    // second test.
    if (testService && !settings.productionDomain.isEmpty())
        site.replace(settings.productionDomain, settings.testDomain);
    // The prefix "http" covers "https" as well, so neither scheme is doubled.
    if (!site.startsWith(QLatin1String("http")))
        site.prepend(QStringLiteral("https://"));
    return site;
}

QString ForgotPasswordPage(const QString& resetLink, bool testService, const EfileSettings& settings)
{
    if (!resetLink.isEmpty())
        return resetLink;
    return SiteAddress(settings.partnerSite, testService, settings) + QStringLiteral("/General/ForgotPassword.aspx");
}

QString RenewalSiteBase(const QString& partnerAddress, const EfileSettings& settings)
{
    if (partnerAddress.isEmpty())
        return settings.partnerSite;
    return upTo(partnerAddress, QStringLiteral("Secure/"), Qt::CaseInsensitive);
}

QString RenewalPasswordPage(const QString& siteBase, bool testService, const EfileSettings& settings,
                            const QString& resetLink)
{
    if (!resetLink.isEmpty())
        return resetLink;
    return SiteAddress(siteBase, testService, settings) + QStringLiteral("/Login.aspx");
}
