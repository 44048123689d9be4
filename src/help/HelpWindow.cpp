#include "HelpWindow.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include "AppInfo.h"
#include "EntryGuard.h"
#include "OwnedWindowFlags.h"
#include "Shell.h"

HelpWindow::HelpWindow(QWidget* home, Shell& shell)
    // A window of the window it is opened over, which the window manager keeps it in
    // front of; sized and closed as a window of its own.
    : QWidget(home, OwnedWindowFlags())
    , m_shell(shell)
    , m_home(home)
    , m_owner(home)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppInfo::productName() + QStringLiteral(" User Guide"));

    cmdContents = new QPushButton(QStringLiteral("Contents"), this);
    cmdContents->setObjectName(QStringLiteral("cmdContents"));
    cmdBack = new QPushButton(QStringLiteral("Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdForward = new QPushButton(QStringLiteral("Forward"), this);
    cmdForward->setObjectName(QStringLiteral("cmdForward"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setPlaceholderText(QStringLiteral("Find on this page"));
    EntryGuard::AsTyped(*txtFind);
    txtPage = new QTextBrowser(this);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    txtPage->setOpenLinks(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(cmdContents);
    bar->addWidget(cmdBack);
    bar->addWidget(cmdForward);
    bar->addStretch();
    bar->addWidget(new QLabel(QStringLiteral("Find:"), this));
    bar->addWidget(txtFind);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(txtPage, 1);

    connect(cmdContents, &QPushButton::clicked, this, &HelpWindow::cmdContents_Click);
    connect(cmdBack, &QPushButton::clicked, txtPage, &QTextBrowser::backward);
    connect(cmdForward, &QPushButton::clicked, txtPage, &QTextBrowser::forward);
    connect(txtPage, &QTextBrowser::backwardAvailable, cmdBack, &QPushButton::setEnabled);
    connect(txtPage, &QTextBrowser::forwardAvailable, cmdForward, &QPushButton::setEnabled);
    connect(txtPage, &QTextBrowser::anchorClicked, this, &HelpWindow::txtPage_AnchorClicked);
    connect(txtFind, &QLineEdit::returnPressed, this, &HelpWindow::txtFind_ReturnPressed);
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);

    resize(820, 640);
}

void HelpWindow::belongTo(QWidget* owner)
{
    QWidget* window = owner ? owner->window() : nullptr;
    if (!window || window == this)
        window = m_home;
    if (window == m_owner)
        return;
    if (m_owner && m_owner != m_home)
        m_owner->removeEventFilter(this);
    m_owner = window;
    if (m_owner && m_owner != m_home)
        m_owner->installEventFilter(this);
    // The owner to the window system, without a new parent (the window goes with its
    // parent). Its own window made first: made later, it would take its parent for its
    // owner.
    winId();
    QWindow* handle = windowHandle();
    if (!handle)
        return;
    const bool shown = isVisible();
    // The window system learns of the owner as the window shows: shown already, it shows
    // again where it stands, and the window the user works in keeps the activation.
    if (shown)
        hide();
    handle->setTransientParent(m_owner ? m_owner->windowHandle() : nullptr);
    if (!shown)
        return;
    const bool quiet = testAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, quiet);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The owner hidden by the program (closed, or deleted while it showed), not minimised
    // by the user: the help window stays, a window of the main window.
    if (watched == m_owner && event->type() == QEvent::Hide && !event->spontaneous())
        belongTo(m_home);
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::showPage(const QString& folder, const QString& topic)
{
    m_folder = folder;
    QUrl page = QUrl::fromLocalFile(QDir(folder).filePath(topic.section(QLatin1Char('#'), 0, 0)));
    const QString anchor = topic.section(QLatin1Char('#'), 1);
    if (!anchor.isEmpty())
        page.setFragment(anchor);
    txtPage->setSource(page);
    if (!txtPage->documentTitle().isEmpty())
        setWindowTitle(AppInfo::productName() + QStringLiteral(" User Guide - ") + txtPage->documentTitle());
}

void HelpWindow::startFind()
{
    txtFind->setFocus();
    txtFind->selectAll();
}

void HelpWindow::cmdContents_Click()
{
    showPage(m_folder, QStringLiteral("TOC.htm"));
}

void HelpWindow::txtPage_AnchorClicked(const QUrl& link)
{
    const QUrl target = txtPage->source().resolved(link);
    if (target.isLocalFile()) {
        txtPage->setSource(target);
        if (!txtPage->documentTitle().isEmpty())
            setWindowTitle(AppInfo::productName() + QStringLiteral(" User Guide - ") + txtPage->documentTitle());
        return;
    }
    m_shell.open(target.toString());
}

void HelpWindow::txtFind_ReturnPressed()
{
    const QString word = txtFind->text();
    if (word.isEmpty())
        return;
    if (!txtPage->find(word)) {
        // From the top again.
        txtPage->moveCursor(QTextCursor::Start);
        txtPage->find(word);
    }
}
