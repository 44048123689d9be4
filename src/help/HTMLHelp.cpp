#include "HTMLHelp.h"

#include <QCursor>
#include <QFileInfo>

#include "AppPath.h"
#include "Prompter.h"

std::unique_ptr<HTMLHelp> gHTMLHelp;

namespace {

const QString BoxTitle = QStringLiteral("HTML Help Class");

} // namespace

void HTMLHelp::ShowHelpStopBox(const QString& text)
{
    if (m_prompter)
        m_prompter->msgBox(text, int(MsgIcon::Critical), BoxTitle);
}

void HTMLHelp::ShowHelpWarningBox(const QString& text)
{
    if (m_prompter)
        m_prompter->msgBox(text, int(MsgIcon::Exclamation), BoxTitle);
}

void HTMLHelp::ShowHelpNoticeBox(const QString& text)
{
    if (m_prompter)
        m_prompter->msgBox(text, int(MsgIcon::Information), BoxTitle);
}

QString HTMLHelp::HHSetHelpFile(int selector) const
{
    if (selector != 1)
        return QString();
    return AppPathSlash() + QStringLiteral("Tallyform") + QStringLiteral("2015.help");
}

bool HTMLHelp::CheckHelpFileName(const QString& name)
{
    if (name.right(4).compare(QLatin1String("help"), Qt::CaseInsensitive) == 0)
        return true;
    ShowHelpWarningBox(name + QStringLiteral(" is not a valid HTML Help file."));
    return false;
}

bool HTMLHelp::CheckPopupFileName(const QString& name)
{
    if (name.right(3).compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return true;
    ShowHelpWarningBox(QStringLiteral("The file specified as the text popup source, '") + name
                       + QStringLiteral("', is not a valid popup file."));
    return false;
}

bool HTMLHelp::EnsureFileExists(QString& fileName)
{
    if (!fileName.contains(QLatin1Char('/'))) {
        HHCheckRegistry(fileName);
        if (!m_regFileName.isEmpty())
            fileName = m_regFilePath + m_regFileName;
        else
            fileName = AppPathSlash() + fileName;
    }
    if (QFileInfo::exists(fileName))
        return true;
    ShowHelpWarningBox(QStringLiteral("The file ") + fileName + QStringLiteral(" does not exist.")
                       + QLatin1Char('\n')
                       + QStringLiteral("Please make sure the correct path and file name have been specified."));
    return false;
}

bool HTMLHelp::prepareDisplay(qintptr owner, bool withWindow, qintptr& ownerOut, QString& fileOut)
{
    if (!CheckHelpFileName(CHMFile))
        return false;
    if (!EnsureFileExists(CHMFile))
        return false;
    ownerOut = HHShowOnTop ? owner : 0;
    fileOut = CHMFile;
    if (withWindow && !HHWindow.trimmed().isEmpty())
        fileOut += QLatin1Char('>') + HHWindow;
    return true;
}

qintptr HTMLHelp::request(const HelpRequest& request)
{
    return m_viewer ? m_viewer->HtmlHelp(request) : 0;
}

void HTMLHelp::HHDeleteJumpURLSysMenu(qintptr)
{
}

void HTMLHelp::HHDisplayTopicURL(qintptr owner)
{
    HelpRequest call;
    if (!prepareDisplay(owner, true, call.owner, call.file))
        return;
    // The help viewer here cannot report a page it does not find, so the page is
    // looked up first, the way the help folder itself is.
    QString page = HHTopicURL.section(QLatin1Char('#'), 0, 0);
    if (!page.isEmpty()) {
        page = CHMFile + QLatin1Char('/') + page;
        if (!EnsureFileExists(page))
            return;
    }
    call.command = HelpCommand::DisplayTopic;
    call.topic = HHTopicURL;
    m_wndHandle = request(call);
}

void HTMLHelp::HHDisplayTopicID(qintptr owner)
{
    HelpRequest call;
    if (!prepareDisplay(owner, true, call.owner, call.file))
        return;
    call.command = HelpCommand::HelpContext;
    call.topicId = HHTopicID;
    m_wndHandle = request(call);
}

void HTMLHelp::HHDisplayContents(qintptr owner)
{
    HelpRequest call;
    if (!prepareDisplay(owner, true, call.owner, call.file))
        return;
    call.command = HelpCommand::DisplayToc;
    m_wndHandle = request(call);
}

void HTMLHelp::HHDisplayIndex(qintptr owner)
{
    HelpRequest call;
    if (!prepareDisplay(owner, true, call.owner, call.file))
        return;
    call.command = HelpCommand::DisplayIndex;
    m_wndHandle = request(call);
}

void HTMLHelp::HHDisplaySearch(qintptr owner)
{
    HelpRequest call;
    if (!prepareDisplay(owner, true, call.owner, call.file))
        return;
    call.command = HelpCommand::DisplaySearch;
    call.search.query = QStringLiteral("");
    call.search.window = QStringLiteral("");
    m_wndHandle = request(call);
}

namespace {

// The link record of a look-up: empty texts become null, so that the viewer falls
// back on its own behaviour for them.
HelpLinkRecord linkRecord(const QString& names, const QString& defaultUrl, const QString& msgText,
                          const QString& msgTitle, const QString& window)
{
    HelpLinkRecord record;
    record.keywords = names;
    record.defaultUrl = defaultUrl.isEmpty() ? QString() : defaultUrl;
    record.msgText = msgText.isEmpty() ? QString() : msgText;
    record.msgTitle = msgTitle.isEmpty() ? QString() : msgTitle;
    record.window = window.trimmed().isEmpty() ? QString() : window;
    return record;
}

} // namespace

void HTMLHelp::HHDisplayKeyword(qintptr owner)
{
    HelpRequest call;
    if (!prepareDisplay(owner, false, call.owner, call.file))
        return;
    call.command = HelpCommand::DisplayTopic;
    m_wndHandle = request(call);
    call.command = HelpCommand::KeywordLookup;
    call.link = linkRecord(HHKeyword, HHDefaultURL, HHMsgText, HHMsgTitle, HHWindow);
    m_wndHandle = request(call);
}

void HTMLHelp::HHDisplayALink(qintptr owner)
{
    HelpRequest call;
    if (!prepareDisplay(owner, false, call.owner, call.file))
        return;
    call.command = HelpCommand::AlinkLookup;
    call.link = linkRecord(HHALink, HHDefaultURL, HHMsgText, HHMsgTitle, HHWindow);
    m_wndHandle = request(call);
}

void HTMLHelp::HHClose()
{
    HelpRequest call;
    call.command = HelpCommand::CloseAll;
    request(call);
}

void HTMLHelp::HHDisplayPopup(qintptr owner)
{
    if (HHPopupType == 0)
        return;
    if (HHPopupType == 1) {
        if (!CheckHelpFileName(CHMFile) || !EnsureFileExists(CHMFile))
            return;
    }

    HelpRequest call;
    call.owner = owner;
    call.command = HelpCommand::DisplayTextPopup;
    HelpPopupRecord& popup = call.popup;
    popup.position = QCursor::pos();
    popup.stringId = HHPopupType == 1 ? HHPopupID : 0;
    if (HHPopupType == 4) {
        if (HHPopupText.isEmpty())
            return;
        popup.text = HHPopupText;
    } else if (HHPopupType == 2) {
        // The program carries no string resources: there is no text to show.
        return;
    }
    popup.textColor = HHPopupCustomColors ? HHPopupCustomTextColor : HHPopupTextColor;
    popup.backColor = HHPopupCustomColors ? HHPopupCustomBackColor : HHPopupBackColor;
    if (HHPopupTextFont.isEmpty())
        HHPopupTextFont = QStringLiteral("Arial");
    if (HHPopupTextSize.isEmpty())
        HHPopupTextSize = QStringLiteral("10");
    popup.font = HHPopupTextFont + QStringLiteral(", ") + HHPopupTextSize + QStringLiteral(", ascii, ")
        + (HHPopupTextBold ? QStringLiteral("Bold ") : QString())
        + (HHPopupTextItalic ? QStringLiteral("Italic ") : QString())
        + (HHPopupTextUnderline ? QStringLiteral("Underline") : QString());

    if (HHPopupType == 1) {
        if (!CheckPopupFileName(HHPopupFile))
            return;
        call.file = CHMFile + QStringLiteral("::/") + HHPopupFile;
    } else if (HHPopupType != 4) {
        return;
    }
    request(call);

    HHPopupTextColor = 0;
    HHPopupBackColor = 0;
    HHPopupCustomTextColor = 0;
    HHPopupCustomBackColor = 0;
    HHPopupTextFont = QStringLiteral("Arial");
    HHPopupTextSize = QStringLiteral("10");
    HHPopupTextBold = false;
    HHPopupTextItalic = false;
    HHPopupTextUnderline = false;
}

void HTMLHelp::HHInvokeWhatsThisHelp(qintptr window)
{
    if (m_viewer)
        m_viewer->InvokeWhatsThis(window);
}

qintptr HTMLHelp::HHWndHandle()
{
    if (m_wndHandle == 0) {
        ShowHelpNoticeBox(QStringLiteral("No HTML Help window handle to retrieve."));
        return 0;
    }
    if (!m_viewer || !m_viewer->IsHelpWindow(m_wndHandle)) {
        ShowHelpNoticeBox(QStringLiteral("The last HTML Help window opened has been closed."));
        m_wndHandle = 0;
        return 0;
    }
    return m_wndHandle;
}

void ShowHelpTopic(const QString& topic, Prompter& prompter, HelpViewer& viewer)
{
    if (!gHTMLHelp)
        gHTMLHelp = std::make_unique<HTMLHelp>();
    gHTMLHelp->SetPrompter(&prompter);
    gHTMLHelp->SetViewer(&viewer);
    gHTMLHelp->CHMFile = gHTMLHelp->HHSetHelpFile(1);
    gHTMLHelp->HHWindow = QStringLiteral("Main");
    gHTMLHelp->HHTopicURL = topic;
    gHTMLHelp->HHDisplayTopicURL(0);
}

void ShowWinHelp(const QString& helpFileSetting, int command, Prompter& prompter, HelpViewer& viewer)
{
    if (helpFileSetting.trimmed().isEmpty()) {
        prompter.msgBox(QStringLiteral("No Help File Available"), int(MsgButtons::OKOnly));
        return;
    }
    HelpRequest call;
    call.file = helpFileSetting;
    switch (command) {
    case 2:
        call.command = HelpCommand::CloseAll;
        break;
    case 3:
    case 4:
    case 11:
        call.command = HelpCommand::DisplayToc;
        break;
    case 261:
        call.command = HelpCommand::DisplaySearch;
        break;
    default:
        prompter.msgBox(QStringLiteral("Invalid Help Command Value"));
        return;
    }
    viewer.HtmlHelp(call);
}
