#include "HelpBrowser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QToolTip>
#include <QWhatsThis>

#include "FramedPlacement.h"
#include "HelpWindow.h"
#include "Prompter.h"

namespace {

const QString ContentsPage = QStringLiteral("TOC.htm");

// The help folder of a file argument: the part before ">" (window) or "::/" (popup file).
QString helpFolder(const QString& file)
{
    QString folder = file.section(QStringLiteral("::/"), 0, 0);
    const qsizetype window = folder.lastIndexOf(QLatin1Char('>'));
    if (window >= 0)
        folder.truncate(window);
    return folder;
}

// The keywords a page names in its <meta name="keywords" content="a;b"> tag.
QStringList pageKeywords(const QString& path)
{
    QFile page(path);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression meta(
        QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = meta.match(QString::fromUtf8(page.read(16384)));
    if (!match.hasMatch())
        return {};
    QStringList keywords;
    for (const QString& keyword : match.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        keywords.append(keyword.trimmed());
    return keywords;
}

// The text numbered `id` of a popup text file: the lines after ".topic <id>" up to the
// next ".topic".
QString popupFileText(const QString& path, qint32 id)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    bool inTopic = false;
    const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : all) {
        if (line.startsWith(QLatin1String(".topic"))) {
            if (inTopic)
                break;
            inTopic = line.section(QLatin1Char(' '), 1, 1).trimmed().toLongLong() == id;
            continue;
        }
        if (inTopic)
            lines.append(line);
    }
    return lines.join(QLatin1Char('\n')).trimmed();
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent, Shell& shell, Prompter& prompter)
    : m_parent(parent)
    , m_shell(shell)
    , m_prompter(prompter)
{
}

QWidget* HelpBrowser::askingScreen() const
{
    QWidget* active = QApplication::activeWindow();
    // A page asked for from the help window itself stays where the window stands.
    if (m_window && active == m_window)
        return nullptr;
    if (!active)
        return m_parent;
    // A screen of the main window's workspace asks from its own frame there.
    for (QWidget* at = QApplication::focusWidget(); at && at != active; at = at->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(at))
            return frame;
    }
    return active;
}

qintptr HelpBrowser::showPage(const QString& folder, const QString& topic)
{
    QWidget* asking = askingScreen();
    QWidget* owner = asking ? asking->window() : nullptr;
    if (!m_window) {
        m_window = new HelpWindow(m_parent, m_shell);
        m_handle = ++m_lastHandle;
    }
    // The window moves to the window that asks now, which keeps it in front of it; the
    // main window takes it back when that one closes.
    if (owner)
        m_window->belongTo(owner);
    m_window->showPage(folder, topic.isEmpty() ? ContentsPage : topic);
    // Over the middle of a screen that asks anew, inside the screen's work area; asked
    // again from the same screen, it stays where the user left it.
    const bool placed = asking && (asking != m_askedFrom || !m_window->isVisible());
    if (placed) {
        m_askedFrom = asking;
        QRect frame(QPoint(0, 0), m_window->size());
        frame.moveCenter(QRect(asking->mapToGlobal(QPoint(0, 0)), asking->size()).center());
        m_window->move(frame.topLeft());
    }
    m_window->show();
    if (placed)
        KeepInsideScreenOnceFramed(*m_window);
    m_window->raise();
    m_window->activateWindow();
    return m_handle;
}

qintptr HelpBrowser::lookUp(const QString& folder, const HelpLinkRecord& link)
{
    const QStringList wanted = link.keywords.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList pages = QDir(folder).entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")},
                                                     QDir::Files, QDir::Name);
    for (const QString& page : pages) {
        const QStringList keywords = pageKeywords(QDir(folder).filePath(page));
        for (const QString& keyword : wanted) {
            if (keywords.contains(keyword.trimmed(), Qt::CaseInsensitive))
                return showPage(folder, page);
        }
    }
    if (!link.defaultUrl.isNull())
        return showPage(folder, link.defaultUrl);
    const QString text = link.msgText.isNull()
        ? QStringLiteral("No help topic was found for \"") + link.keywords + QStringLiteral("\".")
        : link.msgText;
    m_prompter.msgBox(text, int(MsgIcon::Information), link.msgTitle);
    return 0;
}

void HelpBrowser::showPopup(const QString& file, const HelpPopupRecord& popup)
{
    QString text = popup.text;
    if (text.isNull() && file.contains(QStringLiteral("::/"))) {
        const QString popupFile = file.section(QStringLiteral("::/"), 1);
        text = popupFileText(QDir(helpFolder(file)).filePath(popupFile), popup.stringId);
    }
    if (!text.isEmpty())
        QToolTip::showText(popup.position, text);
}

qintptr HelpBrowser::HtmlHelp(const HelpRequest& request)
{
    const QString folder = helpFolder(request.file);
    switch (request.command) {
    case HelpCommand::DisplayTopic:
        return showPage(folder, request.topic);
    case HelpCommand::DisplayToc:
    case HelpCommand::DisplayIndex:
    case HelpCommand::HelpContext:
        return showPage(folder, ContentsPage);
    case HelpCommand::DisplaySearch: {
        const qintptr handle = showPage(folder, ContentsPage);
        m_window->startFind();
        return handle;
    }
    case HelpCommand::KeywordLookup:
    case HelpCommand::AlinkLookup:
        return lookUp(folder, request.link);
    case HelpCommand::DisplayTextPopup:
        showPopup(request.file, request.popup);
        return 0;
    case HelpCommand::CloseAll:
        if (m_window)
            m_window->close();
        return 0;
    }
    return 0;
}

bool HelpBrowser::IsHelpWindow(qintptr handle) const
{
    return handle != 0 && handle == m_handle && m_window && m_window->isVisible();
}

void HelpBrowser::InvokeWhatsThis(qintptr)
{
    QWhatsThis::enterWhatsThisMode();
}
