// The members of HTMLHelp that deal with the machine rather than with a topic:
// registration of help files, the installed viewer and its release names. The help
// pages here are shown by the program itself: no help file is ever registered with
// the system, no help control or browser component is installed, and their version
// texts stay empty unless a minimum check stores "unknown".

#include "HTMLHelp.h"

#include <array>

namespace {

struct Release {
    qint32 code;            // 0: not selectable as a minimum
    const char* minimum;
    const char* version;
    const char* name;
};

constexpr std::array<Release, 11> HelpReleases{{
    {16, "4.72.7290", "4.72.7290.00", "1.0"},
    {17, "4.72.7323", "4.72.7323.00", "1.1"},
    {18, "4.72.7325", "4.72.7325.00", "1.1a"},
    {19, "4.72.8164.0", "4.72.8164.00", "1.1b"},
    {20, "4.73.8252", "4.73.8252.00", "1.2"},
    {21, "4.73.8412", "4.73.8412.00", "1.21"},
    {22, "4.73.8474", "4.73.8474.00", "1.21a"},
    {23, "4.73.8561", "4.73.8561.00", "1.22"},
    {24, "4.74.8566", "4.74.8566.00", "1.3 Windows 2000 Beta"},
    {25, "4.74.8637", "4.74.8637.00", "1.3 IE 5.5 Platform Preview Beta"},
    {26, "4.74.8702", "4.74.8702.00", "1.3"},
}};

constexpr std::array<Release, 20> BrowserReleases{{
    {256, "4.70.1155", "4.70.1155.0000", "3.0"},
    {257, "4.70.1158", "4.70.1158.0000", "3.0 OSR2"},
    {258, "4.70.1215", "4.70.1215.0000", "3.02"},
    {259, "4.70.1300", "4.70.1300.0000", "3.02"},
    {260, "4.71.1008.3", "4.71.1008.3000", "4.0 PP2"},
    {261, "4.71.1712.5", "4.71.1712.5000", "4.0"},
    {262, "4.72.2106.7", "4.72.2106.7000", "4.01"},
    {263, "4.72.3110.03", "4.72.3110.0300", "4.0 SP1"},
    {264, "4.72.3612.1707", "4.72.3612.1707", "4.0 SP2"},
    {265, "5.00.0518.5", "5.00.0518.5000", "5.0 beta 1"},
    {266, "5.00.0910.1308", "5.00.0910.1308", "5.0 beta 2"},
    {267, "5.00.2014.213", "5.00.2014.2130", "5.0"},
    {268, "5.00.2314.1000", "5.00.2314.1000", "5.0a (Office 2000)"},
    {269, "5.00.2614.3500", "5.00.2614.3500", "5.0b (Windows 98 SE)"},
    {270, "5.0.2717.2000", "5.00.2717.2000", "5.0c (Icon Security Issue Update)"},
    {271, "5.00.2721.1400", "5.00.2721.1400", "5.0d (ImportExport Favorites Issue Update)"},
    {272, "5.00.2919.800", "5.00.2919.800", "5.x (Windows 2000 RC1, build 5.00.2072)"},
    {273, "5.00.2919.3800", "5.00.2919.3800", "5.x (Windows 2000 RC2, build 5.00.2128)"},
    {0, "5.00.2919.6307", "5.00.2919.6307", "5.01"},
    {0, "5.50.3825.1300", "5.50.3825.1300", "5.5 Platform Preview"},
}};

template <std::size_t N>
QString friendlyName(const std::array<Release, N>& releases, const QString& version)
{
    for (const Release& release : releases) {
        if (version.compare(QLatin1String(release.version), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(release.name);
    }
    return QStringLiteral("unknown");
}

// Whether the stored version meets the code's minimum; an unknown code stores "unknown".
template <std::size_t N>
bool meetsMinimum(const std::array<Release, N>& releases, qint32 code, QString& version)
{
    for (const Release& release : releases) {
        if (release.code != 0 && release.code == code)
            return version.compare(QLatin1String(release.minimum), Qt::CaseInsensitive) >= 0;
    }
    version = QStringLiteral("unknown");
    return false;
}

QString bareName(const QString& fileName)
{
    return fileName.section(QLatin1Char('/'), -1);
}

} // namespace

void HTMLHelp::HHCheckRegistry(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    m_regFileExists = false;
    if (!CheckHelpFileName(fileName))
        return;
    // No help file is registered with the system here.
    m_regFileName.clear();
    m_regFilePath.clear();
}

void HTMLHelp::HHRegister(const QString& fileName)
{
    if (fileName.isEmpty() || !CheckHelpFileName(fileName))
        return;
    HHCheckRegistry(fileName);
    if (!m_regFileName.isEmpty()) {
        ShowHelpNoticeBox(QStringLiteral("The file ") + fileName + QStringLiteral(" is already registered.  ")
                          + QStringLiteral("HHRegister will not be run as no action need be taken."));
        return;
    }
    if (!fileName.contains(QLatin1Char('/'))) {
        ShowHelpWarningBox(QStringLiteral("Cannot register ") + fileName
                           + QStringLiteral(" without having a supplied path.\""));
        return;
    }
    QString path = fileName;
    if (!EnsureFileExists(path))
        return;
    // There is no system help registry to write the folder into.
    ShowHelpWarningBox(QStringLiteral("HTML Help Class: HHRegister Error"));
    HHCheckRegistry(bareName(fileName));
}

void HTMLHelp::HHUnRegister(const QString& fileName)
{
    if (fileName.isEmpty() || !CheckHelpFileName(fileName))
        return;
    HHCheckRegistry(fileName);
    if (m_regFileName.isEmpty()) {
        ShowHelpNoticeBox(QStringLiteral("The file ") + fileName + QStringLiteral(" is not registered.  ")
                          + QStringLiteral("HHUnRegister will not be run as no action need be taken."));
    }
}

bool HTMLHelp::HHInstalled()
{
    m_installed = false;
    return m_installed;
}

void HTMLHelp::LoadHHVersion()
{
    // No help control is registered: the stored version text stays as it was.
}

void HTMLHelp::LoadIEVersion()
{
    // No browser component is registered: the stored version text stays as it was.
}

QString HTMLHelp::HHVersion()
{
    LoadHHVersion();
    return m_hhVersion;
}

QString HTMLHelp::IEVersion()
{
    LoadIEVersion();
    return m_ieVersion;
}

void HTMLHelp::LookUpHHFriendlyName()
{
    if (m_hhVersion.isEmpty())
        LoadHHVersion();
    m_hhFriendlyName = friendlyName(HelpReleases, m_hhVersion);
}

void HTMLHelp::LookUpIEFriendlyName()
{
    if (m_ieVersion.isEmpty())
        LoadIEVersion();
    m_ieFriendlyName = friendlyName(BrowserReleases, m_ieVersion);
}

QString HTMLHelp::HHFriendlyName()
{
    LookUpHHFriendlyName();
    return m_hhFriendlyName;
}

QString HTMLHelp::IEFriendlyName()
{
    LookUpIEFriendlyName();
    return m_ieFriendlyName;
}

bool HTMLHelp::HHVerifyMinConfig(qint32 minHHCode, qint32 minIECode)
{
    LoadHHVersion();
    LoadIEVersion();
    const bool helpPasses = meetsMinimum(HelpReleases, minHHCode, m_hhVersion);
    const bool browserPasses = meetsMinimum(BrowserReleases, minIECode, m_ieVersion);
    LookUpHHFriendlyName();
    LookUpIEFriendlyName();
    return helpPasses && browserPasses;
}
