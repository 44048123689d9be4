#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "EfilePasswordRule.h"
#include "EfileScreenFixture.h"
#include "Eventually.h"
#include "PersonAndLogFile.h"
#include "RichTextBox.h"
#include "frmEfileGuide.h"
#include "frmEfileMsg.h"
#include "frmEfileNotice.h"
#include "frmEfilePassMsg.h"
#include "TitleBarRoom.h"
#include "frmEfilePromote.h"

class EfileNoticesTest : public EfileScreenTest {
protected:
    void SetUp() override
    {
        EfileScreenTest::SetUp();
        if (count(QStringLiteral("LogFile")) == 0)
            insertRow(QStringLiteral("LogFile"), {});
    }

    QString flag(LogFileFlag which) { return ReadLogFileFlag(db, which); }
};

TEST_F(EfileNoticesTest, TheWhyEfilePromptWritesItsFlagByButtonAndBox)
{
    const struct {
        bool efile;
        bool ticked;
        const char* flag;
        bool choseEfile;
    } cases[] = {{true, true, "0", true}, {false, false, "-1", false}, {false, true, "0", false}};
    for (const auto& c : cases) {
        frmEfileMsg prompt(services);
        prompt.Form_Load();
        prompt.PrepareAsWhyEfilePrompt();
        EXPECT_FALSE(gEfileMsgChoseEfile);
        EXPECT_EQ(prompt.cmdNo->text(), QStringLiteral("Not Now"));
        prompt.chkDoNotShowEfileMsg->setChecked(c.ticked);
        if (c.efile)
            prompt.cmdEfile_Click();
        else
            prompt.cmdNo_Click();
        EXPECT_EQ(flag(LogFileFlag::EfileMsg), QString::fromLatin1(c.flag));
        EXPECT_EQ(gEfileMsgChoseEfile, c.choseEfile);
    }

    // The e-mail message's OK writes "-1"; its link opens only an http address.
    frmEfileMsg message(services);
    message.Form_Load();
    message.PrepareAsEmailRegistered(QStringLiteral(" ftp://x "));
    EXPECT_TRUE(message.lblEmailMsg->plainText().startsWith(QStringLiteral("The email you provided")));
    message.lblForgotPass_Click();
    EXPECT_TRUE(shell.opened.isEmpty());
    message.cmdNo_Click();
    EXPECT_EQ(flag(LogFileFlag::EfileMsg), QStringLiteral("-1"));
}

TEST_F(EfileNoticesTest, ThePromotionWritesItsFlagAndOpensTheHelpCentre)
{
    exec(QStringLiteral("UPDATE LogFile SET EfilePromote = '0'"));
    frmEfilePromote promotion(services);
    gEfilePromoteClosed = true;
    promotion.Form_Load();
    EXPECT_FALSE(gEfilePromoteClosed);
    EXPECT_TRUE(promotion.chkDoNotShow->isChecked());
    promotion.cmdVideo_Click();
    promotion.cmdGuide_Click();
    EXPECT_EQ(shell.opened,
              (QStringList{QStringLiteral("https://help.example.com/entries/83659555-How-to-E-file-through-the-Software"),
                           QStringLiteral("https://help.example.com/entries/"
                                          "82869745-How-to-E-file-Forms-through-your-Tax-Software")}));
    promotion.chkDoNotShow->setChecked(false);
    promotion.cmdClose_Click();
    EXPECT_EQ(flag(LogFileFlag::EfilePromote), QStringLiteral("-1"));
    EXPECT_TRUE(gEfilePromoteClosed);

    frmEfileNotice notice(services);
    notice.Form_Load();
    EXPECT_EQ(notice.msg1_2->plainText(), QStringLiteral("Correction forms CANNOT be e-filed through the software."));
    notice.lblStep3Link_Click();
    EXPECT_EQ(shell.opened.last(),
              QStringLiteral("https://help.example.com/entries/"
                             "82598159-How-to-File-a-Correction-Form-on-the-E-file-Site-from"));
}

TEST_F(EfileNoticesTest, TheGuideStandsAtTheRightEdgeWithTheCostNoteOnBothTabs)
{
    const PanelPlacement place = EfileGuidePlacement(QSizeF(12000, 9000), 5055);
    EXPECT_EQ(place.top, 10);
    EXPECT_EQ(place.left, 6845);
    EXPECT_EQ(place.height, 8990);
    EXPECT_EQ(EfileGuidePlacement(QSizeF(100, 5), 5055).left, 0);
    EXPECT_EQ(EfileGuidePlacement(QSizeF(100, 5), 5055).height, 0);

    ShowEfileGuide(services, 1);
    auto* guide = qobject_cast<frmEfileGuide*>(QApplication::activeWindow());
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<frmEfileGuide*>(widget))
            guide = found;
    }
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->tabPayers->currentIndex(), 1);
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("Tallyform for 2015 - E-file On-Screen Instructions"));
    EXPECT_EQ(guide->lblEfileCost->text(),
              QStringLiteral("Note:  Tallyform users receive 25 free filings and after the 25th filing you will be "
                             "charged $1.00 per form e-filed.\n\nTallyform XL users receive unlimited free e-file."));
    EXPECT_EQ(guide->lblEfileCost_Multi->text(), guide->lblEfileCost->text());
    CloseEfileGuide(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<frmEfileGuide*>(widget), nullptr);
}

// The guide stands at the right edge of the main window's background and as tall as it,
// but always inside the work area of the screen it opens on, its frame included: over a
// main window that fills the screen and over one that runs past its edges.
TEST_F(EfileNoticesTest, TheGuideStandsInsideTheScreenItOpensOn)
{
    QWidget main;
    auto* background = new QWidget(&main);
    background->setObjectName(QStringLiteral("frmBackground"));
    const QRect area = main.screen()->availableGeometry();
    for (const QSize size : {area.size() - QSize(0, 30), area.size() + QSize(300, 400)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        main.setGeometry(QRect(area.topLeft() + QPoint(0, 30), size));
        background->setGeometry(0, 20, size.width(), size.height() - 20);
        main.show();
        QPointer<frmEfileGuide> guide = new frmEfileGuide(&main);
        guide->Form_Load();
        guide->show();
        // Placed again once framed: the look for its frame has ended.
        EXPECT_TRUE(eventually([&] {
            const QList<QTimer*> looks = guide->findChildren<QTimer*>();
            return guide->frameGeometry() != guide->geometry()
                   && std::none_of(looks.begin(), looks.end(), [](const QTimer* look) { return look->isActive(); });
        }));
        EXPECT_TRUE(area.contains(guide->frameGeometry()))
            << guide->frameGeometry().bottom() << " below " << area.bottom();
        // Its right edge stays by the background's where the screen has room for it.
        if (main.frameGeometry().right() <= area.right()) {
            EXPECT_LE(guide->frameGeometry().right(), background->mapToGlobal(QPoint(background->width(), 0)).x());
        }
        guide->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The renewal window opens wide enough for the window manager to show its title whole,
// however narrow its message would lay itself out.
TEST_F(EfileNoticesTest, ThePasswordRenewalShowsItsTitleWhole)
{
    frmEfilePassMsg renewal(services);
    renewal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&renewal));
    EXPECT_GE(renewal.frameGeometry().width(), FrameWidthShowingTitle(renewal));
}

TEST_F(EfileNoticesTest, AStoredPasswordThatBreaksTheRuleIsRenewedAtThePartnerSiteAndEmptied)
{
    insertRow(QStringLiteral("EfileAccount"),
              {{QStringLiteral("Efile_EMAIL"), QStringLiteral("ann@example.com")},
               {QStringLiteral("Efile_PASSWORD"), QStringLiteral("oldpass99")},
               {QStringLiteral("PartnerWebAddress"), QStringLiteral("https://p.example.com/Secure/PrintForms.aspx")}});
    service.answers.enqueue(accountAnswer({}, guid(), true, false));
    QStringList handed;
    onModal = [&](QDialog& dialog) {
        auto* renewal = qobject_cast<frmEfilePassMsg*>(&dialog);
        ASSERT_NE(renewal, nullptr);
        handed.append(renewal->txtPassword->text());
        EXPECT_TRUE(renewal->txtPassword->isHidden());
        renewal->cmdChangePassword_Click();
    };
    CheckEfilePasswordRule(services);
    EXPECT_EQ(modals, QStringList{QStringLiteral("frmEfilePassMsg")});
    EXPECT_EQ(handed, QStringList{QStringLiteral("oldpass99")});
    ASSERT_EQ(service.requests.size(), 1);
    EXPECT_TRUE(service.requests[0].body.contains("\"email\": \"ann@example.com\",\t\"password\": \"oldpass99\"}"));
    EXPECT_EQ(gEfileToken, token());
    // The test service's domain, the base cut before "Secure/".
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("https://p.test.example.com//Login.aspx")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Efile_PASSWORD FROM EfileAccount")).toString(), QString());
    const QByteArray log = logBytes();
    EXPECT_TRUE(log.startsWith("[RETRIEVE ACCOUNT]\r\nChange Old Password To Meet New Requirements\r\nWeb address = "));
    EXPECT_FALSE(log.contains("oldpass99"));
    EXPECT_FALSE(log.contains("SECRETTOKEN"));

    // A second run has nothing to do; a failing request still opens the page.
    CheckEfilePasswordRule(services);
    EXPECT_EQ(modals.size(), 1);
    exec(QStringLiteral("UPDATE EfileAccount SET Efile_PASSWORD = 'short'"));
    writeServiceIni(QString());
    settings.SaveSetting(QStringLiteral("Efile"), QStringLiteral("BaseAddress"), QString());
    CheckEfilePasswordRule(services);
    EXPECT_EQ(shown().last(), QStringLiteral("E-file Account|No e-file service is set up for this installation.\n\n"
                                             "Please call Customer Service: 800-555-0100 for assistance."));
    EXPECT_EQ(shell.opened.size(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Efile_PASSWORD FROM EfileAccount")).toString(), QString());
}
