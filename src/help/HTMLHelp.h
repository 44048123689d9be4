#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

#include <memory>

#include "HelpViewer.h"

class Prompter;

// The help pages of the program: a folder of HTML pages in the program folder, shown
// by a HelpViewer. Every help button and the Help menu's user guide reach it through
// one object of this class, which holds the help folder, the window and the topic as
// properties and turns each display request into one or two viewer requests. Its
// messages go to the Prompter it is given, titled "HTML Help Class".
//
// The help "file" is the folder AppPathSlash() + "Tallyform2015.help"; a name is a
// valid help file when it ends in "help". Nothing is ever registered with the system,
// so a bare name is always completed with the program folder.
class HTMLHelp {
public:
    HTMLHelp() = default;

    // Where messages and display requests go; without them messages are dropped and
    // nothing is displayed.
    void SetPrompter(Prompter* prompter) { m_prompter = prompter; }
    void SetViewer(HelpViewer* viewer) { m_viewer = viewer; }

    // Help windows here have no system menu to remove a jump item from: does nothing.
    void HHDeleteJumpURLSysMenu(qintptr window);
    // Shows HHTopicURL of CHMFile in the window HHWindow. A missing help folder or a
    // missing topic page is reported and shows nothing.
    void HHDisplayTopicURL(qintptr owner);
    void HHDisplayTopicID(qintptr owner);
    void HHDisplaySearch(qintptr owner);
    void HHDisplayKeyword(qintptr owner);
    void HHDisplayIndex(qintptr owner);
    void HHDisplayContents(qintptr owner);
    void HHDisplayALink(qintptr owner);
    // Registration under the system's help registry; there is none here, so nothing
    // is ever registered (the messages tell the caller so).
    void HHRegister(const QString& fileName);
    void HHUnRegister(const QString& fileName);
    void HHCheckRegistry(const QString& fileName);
    // Closes every help window.
    void HHClose();
    // Shows the popup of HHPopupType (1 popup file, 2 string resource, 4 literal text)
    // at the mouse pointer, then resets the colours and the font to their defaults.
    void HHDisplayPopup(qintptr owner);
    void HHInvokeWhatsThisHelp(qintptr window);
    // True when the installed help viewer and browser are at least the releases the
    // codes name (16-26 and 256-273); an unknown code fails and stores "unknown".
    bool HHVerifyMinConfig(qint32 minHHCode, qint32 minIECode);
    // Completes a bare name with the program folder (writing it back) and answers
    // whether the file exists; a missing file is reported.
    bool EnsureFileExists(QString& fileName);
    // The help folder's full path for selector 1, empty for any other selector.
    QString HHSetHelpFile(int selector) const;

    // Properties: each keeps its value until a caller changes it.
    QString HHWindow;          // window name ("Main"); blank: the default window
    QString HHTopicURL;        // page inside the help folder ("Company0.htm")
    qint32 HHTopicID = 0;
    QString HHMsgTitle;        // message when a look-up finds nothing
    QString HHMsgText;
    QString HHKeyword;         // keywords, separated by semicolons
    QString HHDefaultURL;      // page shown when a look-up finds nothing
    QString HHALink;
    QString CHMFile;           // the help folder: a full path or a bare name
    bool HHShowOnTop = false;  // pass the caller's window as owner

    QString HHRegFileName() const { return m_regFileName; }
    QString HHRegFilePath() const { return m_regFilePath; }
    bool HHRegFileExists() const { return m_regFileExists; }

    // Popup settings: the colours and the font last for one popup.
    QString HHPopupFile;
    qint32 HHPopupID = 0;
    QString HHPopupText;
    qint32 HHPopupType = 0;
    quint32 HHPopupTextColor = 0;
    quint32 HHPopupBackColor = 0;
    quint32 HHPopupCustomTextColor = 0;
    quint32 HHPopupCustomBackColor = 0;
    bool HHPopupCustomColors = false;
    QString HHPopupTextFont;   // empty: "Arial"
    QString HHPopupTextSize;   // empty: "10"
    bool HHPopupTextBold = false;
    bool HHPopupTextItalic = false;
    bool HHPopupTextUnderline = false;

    bool HHInstalled();
    QString HHVersion();
    QString IEVersion();
    QString HHFriendlyName();
    QString IEFriendlyName();
    // The handle of the last window a display opened; 0 with a notice when there is
    // none or it has been closed since.
    qintptr HHWndHandle();

private:
    bool CheckHelpFileName(const QString& name);
    bool CheckPopupFileName(const QString& name);
    // Steps 1-4 shared by the display operations: false when the help file fails its
    // checks; otherwise the owner and the file argument to use.
    bool prepareDisplay(qintptr owner, bool withWindow, qintptr& ownerOut, QString& fileOut);
    qintptr request(const HelpRequest& request);
    void LoadHHVersion();
    void LoadIEVersion();
    void LookUpHHFriendlyName();
    void LookUpIEFriendlyName();
    void ShowHelpStopBox(const QString& text);
    void ShowHelpWarningBox(const QString& text);
    void ShowHelpNoticeBox(const QString& text);

    Prompter* m_prompter = nullptr;
    HelpViewer* m_viewer = nullptr;
    qintptr m_wndHandle = 0;
    QString m_regFileName;
    QString m_regFilePath;
    bool m_regFileExists = false;
    bool m_installed = false;
    QString m_hhVersion;
    QString m_ieVersion;
    QString m_hhFriendlyName;
    QString m_ieFriendlyName;
};

// The program's one help object, created by the first help request and kept until the
// program ends.
extern std::unique_ptr<HTMLHelp> gHTMLHelp;

// The topics the help buttons open.
namespace HelpTopics {
inline constexpr QLatin1String Contents{"TOC.htm"};
inline constexpr QLatin1String Payer{"Company0.htm"};
inline constexpr QLatin1String Recipient{"Employee0.htm"};
inline constexpr QLatin1String Efile{"Efile0.htm"};
inline constexpr QLatin1String Import{"Import0.htm"};
inline constexpr QLatin1String BackupRestore{"Backup_Restore.htm"};
inline constexpr QLatin1String Printing{"Printing0.htm"};
inline constexpr QLatin1String Reports{"Reports.htm"};
} // namespace HelpTopics

// What every help button does: creates gHTMLHelp when there is none, points it at the
// prompter and viewer, sets CHMFile to HHSetHelpFile(1), HHWindow to "Main" and
// HHTopicURL to the topic, and displays it.
void ShowHelpTopic(const QString& topic, Prompter& prompter, HelpViewer& viewer);

// The older help commands: 2 closes the help windows, 3 and 4 show the contents, 11
// the topics, 261 the search. An empty help-file setting gives "No Help File
// Available", any other command "Invalid Help Command Value".
void ShowWinHelp(const QString& helpFileSetting, int command, Prompter& prompter,
                 HelpViewer& viewer);
