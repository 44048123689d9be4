/*
 * Runs the real help viewer on copies of the shipped pages and checks that topics, links and
 * keyword look-ups end on the right page. Requests come through ShowHelpTopic or HTMLHelp, and
 * HelpBrowser shows them in one HelpWindow, made at the first request and reused. The last test
 * follows that window's owner: it belongs to the screen that asked for help and passes to the main
 * window when that screen goes.
 */
#include "HelpBrowser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "GuidanceFixture.h"
#include "HTMLHelp.h"
#include "HelpWindow.h"

namespace {

// The program folder holding the help pages the program ships.
class HelpBrowserTest : public FreshProgramFolder {
protected:
    void SetUp() override
    {
        FreshProgramFolder::SetUp();
        // The pages come from the source tree, so a topic or link without a shipped page fails
        // here and not at the user's.
        const QDir shipped(QStringLiteral(TALLYFORM_RESOURCES "/help"));
        folder = programFolder() + "Tallyform2015.help";
        QDir().mkpath(folder);
        for (const QString& page : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(page), folder + "/" + page));
    }
    void TearDown() override
    {
        // The global object may still refer to this browser as its viewer, so it goes first. The
        // window is deleted by hand because this browser has no main window to own it.
        gHTMLHelp.reset();
        if (browser.window())
            delete browser.window();
        FreshProgramFolder::TearDown();
    }

    QString folder;
    FakeShell shell;
    FakePrompter prompter;
    HelpBrowser browser{nullptr, shell, prompter};
};

} // namespace

TEST_F(HelpBrowserTest, EveryTopicTheProgramOpensIsShippedAndShown)
{
    for (const QLatin1String topic : {HelpTopics::Contents, HelpTopics::Payer, HelpTopics::Recipient,
                                      HelpTopics::Efile, HelpTopics::Import, HelpTopics::BackupRestore,
                                      HelpTopics::Printing, HelpTopics::Reports}) {
        SCOPED_TRACE(topic.data());
        ShowHelpTopic(topic, prompter, browser);
        ASSERT_NE(browser.window(), nullptr);
        EXPECT_TRUE(browser.window()->isVisible());
        EXPECT_EQ(browser.window()->txtPage->source().fileName(), topic);
        EXPECT_FALSE(browser.window()->txtPage->documentTitle().isEmpty());
        // A missing page would leave the view almost blank, so the title and a minimum length show
        // that real content was loaded.
        EXPECT_GT(browser.window()->txtPage->toPlainText().size(), 400);
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(HelpBrowserTest, EveryLinkBetweenThePagesLeadsToAShippedPage)
{
    // The target is read up to a quote, "#" or ":", so a link to Reports.htm#totals is checked as
    // Reports.htm, and a link to a place on the same page does not match at all.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)"));
    for (const QString& page : QDir(folder).entryList({"*.htm"}, QDir::Files)) {
        QFile file(folder + "/" + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (QRegularExpressionMatchIterator it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(QFile::exists(folder + "/" + target)) << page.toStdString() << " -> " << target.toStdString();
        }
    }
}

TEST_F(HelpBrowserTest, ALinkClickedOnAPageStaysInTheWindowAndContentsGoesBack)
{
    ShowHelpTopic(HelpTopics::Contents, prompter, browser);
    HelpWindow* window = browser.window();
    // The click handler is called directly with the relative address a link holds; the window must
    // find the page in the help folder by itself.
    window->txtPage_AnchorClicked(QUrl("Import0.htm"));
    EXPECT_EQ(window->txtPage->source().fileName(), "Import0.htm");
    EXPECT_TRUE(window->txtPage->toPlainText().contains("y151099DIV"));
    window->txtPage_AnchorClicked(QUrl("https://www.irs.gov/"));
    // An outside address is handed to the shell and not loaded in the window.
    EXPECT_EQ(shell.opened, QStringList{"https://www.irs.gov/"});
    QTest::mouseClick(window->cmdContents, Qt::LeftButton);
    EXPECT_EQ(window->txtPage->source().fileName(), "TOC.htm");
}

TEST_F(HelpBrowserTest, KeywordLookUpsFindThePageThatNamesTheKeyword)
{
    HTMLHelp help;
    help.SetPrompter(&prompter);
    help.SetViewer(&browser);
    help.CHMFile = help.HHSetHelpFile(1);
    help.HHWindow = "Main";
    // Two keywords separated by a semicolon; the look-up goes straight to a page and offers no
    // choice.
    help.HHKeyword = "nothing;CSV";
    help.HHDisplayKeyword(0);
    EXPECT_EQ(browser.window()->txtPage->source().fileName(), "Import0.htm");
    EXPECT_NE(help.HHWndHandle(), 0);

    // No page has this keyword, so the title and text set here are shown in a message, which the
    // caller has to supply.
    help.HHALink = "no such keyword";
    help.HHMsgTitle = "Help";
    help.HHMsgText = "Nothing found.";
    help.HHDisplayALink(0);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, "Nothing found.");
    EXPECT_EQ(prompter.shown[0].title, "Help");

    // The failing keyword is still set, but now there is a page to fall back on, and that page is
    // shown.
    help.HHDefaultURL = "Reports.htm";
    help.HHDisplayALink(0);
    EXPECT_EQ(browser.window()->txtPage->source().fileName(), "Reports.htm");

    help.HHClose();
    // The window is deleted later, not at once, so the deletion has to run before the browser
    // reports no window. The old handle then counts as closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(browser.window(), nullptr);
    EXPECT_EQ(help.HHWndHandle(), 0);
}

// A screen of its own that asked for a page, then goes as a screen goes (closed, closed and
// deleted, deleted while it shows, hidden): the help window, a window of that screen to
// the window system while it showed, stays where it stood, shown, a window of the main
// window; asked for again from the main window, it is there.
TEST_F(HelpBrowserTest, TheHelpWindowOfAScreenThatGoesIsHandedBackToTheMainWindow)
{
    // Two of the four ways leave the screen object alive, and two destroy it. They reach the help
    // window by different events, so each gets its own round with a new main window and browser.
    enum class Goes { Closed, ClosedForGood, Deleted, Hidden };
    for (const Goes goes : {Goes::Closed, Goes::ClosedForGood, Goes::Deleted, Goes::Hidden}) {
        SCOPED_TRACE(int(goes));
        QWidget main;
        main.setGeometry(0, 0, 1000, 700);
        main.show();
        HelpBrowser owned(&main, shell, prompter);
        auto* screen = new QWidget(&main, Qt::Dialog);
        const QPointer<QWidget> asking = screen;
        if (goes == Goes::ClosedForGood)
            screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->setGeometry(500, 300, 400, 300);
        screen->show();
        // ShowHelpTopic is given no owner; the active window decides which screen the help window
        // will belong to.
        QApplication::setActiveWindow(screen);
        ShowHelpTopic(HelpTopics::Import, prompter, owned);
        const QPointer<HelpWindow> help = owned.window();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->owner(), screen);
        ASSERT_NE(help->windowHandle(), nullptr);
        // The owner is kept twice, in HelpWindow and as the native window's transient parent, and
        // both have to change at the handover.
        EXPECT_EQ(help->windowHandle()->transientParent(), screen->windowHandle());
        // Moved away from where it opened, because giving a Qt window a new parent can hide and
        // move it; the later checks then prove that it was put back shown and in place.
        help->setGeometry(120, 80, 600, 400);
        const QRect at = help->geometry();

        switch (goes) {
        case Goes::Closed:
        case Goes::ClosedForGood:
            screen->close();
            break;
        case Goes::Deleted:
            delete screen;
            break;
        case Goes::Hidden:
            screen->hide();
            break;
        }
        // A screen that deletes itself on closing is only gone once this has run, so the checks on
        // the survivor come after it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(asking == nullptr, goes == Goes::ClosedForGood || goes == Goes::Deleted);
        ASSERT_NE(help, nullptr) << "the help window went with its screen";
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->owner(), &main);
        EXPECT_EQ(help->windowHandle()->transientParent(), main.windowHandle());
        EXPECT_EQ(help->geometry(), at);
        EXPECT_EQ(help->txtPage->source().fileName(), HelpTopics::Import);

        // A screen shown again later has no say over it.
        if (asking) {
            asking->show();
            asking->close();
            EXPECT_EQ(help->owner(), &main);
        }
        QApplication::setActiveWindow(&main);
        ShowHelpTopic(HelpTopics::Contents, prompter, owned);
        // The same window must serve the new request, not a second one beside it.
        EXPECT_EQ(owned.window(), help);
        EXPECT_EQ(help->owner(), &main);
        EXPECT_TRUE(help->isVisible());
        // Both are QPointers, so deleting them is harmless in the rounds where the screen has
        // already gone.
        delete help;
        delete asking;
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}
