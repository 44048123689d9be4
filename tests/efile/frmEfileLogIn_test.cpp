#include "frmEfileLogIn.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QStyle>

#include "ClickableLabel.h"
#include "EfileScreenFixture.h"
#include "EfileSettings.h"
#include "EfileSiteLinks.h"

class frmEfileLogInTest : public EfileScreenTest {
protected:
    void SetUp() override
    {
        EfileScreenTest::SetUp();
        insertRow(QStringLiteral("EfileAccount"),
                  {{QStringLiteral("Efile_EMAIL"), QStringLiteral("old@example.com")},
                   {QStringLiteral("UserID"), QStringLiteral("stored-id")},
                   {QStringLiteral("PartnerWebAddress"),
                    QStringLiteral("https://partner.example.com/Login.aspx?ReturnUrl=%2fx&tn=OLD")}});
        screen = std::make_unique<frmEfileLogIn>(services);
        screen->Form_Load();
    }

    void logIn(const QString& email, const QString& password)
    {
        screen->txtEmail->setText(email);
        screen->txtPassword->setText(password);
        screen->cmdLogIn_Click();
    }

    std::unique_ptr<frmEfileLogIn> screen;
};

TEST_F(frmEfileLogInTest, EntriesAreCheckedBeforeAnythingIsSent)
{
    EXPECT_EQ(screen->txtEmail->text(), QStringLiteral("old@example.com"));
    EXPECT_FALSE(screen->invalidPasswordShown());
    const struct {
        const char* email;
        const char* password;
        const char* message;
    } cases[] = {
        {"", "x", "Email Error|Please enter a valid email."},
        {"ann@example.c", "x", "Email Error|The email you entered is not a valid email."},
        {"ann @example.com", "x", "Email Error|The email you entered is not a valid email."},
        {"annexample.com", "x", "Email Error|The email you entered is not a valid email."},
        {"   ", "x", "Email Error|The email you entered is not a valid email."},
        {"ANN@EXAMPLE.CO", "", "Password Error|Please enter your password."},
    };
    for (const auto& c : cases) {
        logIn(QString::fromLatin1(c.email), QString::fromLatin1(c.password));
        EXPECT_EQ(shown().last(), QString::fromLatin1(c.message));
        EXPECT_EQ(screen->txtPassword->text(), QString::fromLatin1(c.password));   // kept after a check
    }
    EXPECT_TRUE(service.requests.isEmpty());
}

TEST_F(frmEfileLogInTest, AWrongPasswordShowsTheRedLineAndItsLinkOpensTheResetPage)
{
    service.answers.enqueue(accountAnswer("\"Invalid password\"", {}, false, false));
    logIn(QStringLiteral("ann@example.com"), QStringLiteral("x"));   // the rule is not applied here
    ASSERT_EQ(service.requests.size(), 1);
    EXPECT_TRUE(service.requests[0].body.startsWith("{\t\"productKey\": \"PK-2015\",\t\"productName\": \"TFXL\",\t\"InstallGuid\": \""));
    EXPECT_TRUE(screen->invalidPasswordShown());
    EXPECT_TRUE(screen->txtPassword->text().isEmpty());
    EXPECT_EQ(prompter.shown.size(), 0);
    screen->lblForgot_Click();
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("https://partner.example.com/General/Reset.aspx?id=77")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserID FROM EfileAccount")).toString(), QStringLiteral("stored-id"));
}

// The red line's link stands in its gap of blanks, between "click" and "to reset"; the
// password shows as asterisks.
TEST_F(frmEfileLogInTest, TheForgotLinkStandsInTheGapOfTheRedLine)
{
    service.answers.enqueue(accountAnswer("\"Invalid password\"", {}, false, false));
    logIn(QStringLiteral("ann@example.com"), QStringLiteral("x"));
    ASSERT_TRUE(screen->invalidPasswordShown());
    screen->show();
    QTest::qWait(0);
    ASSERT_TRUE(screen->lblForgot->isVisible());
    const QLabel* line = screen->lblMsg;
    const QRect link(screen->lblForgot->mapTo(line, QPoint(0, 0)), screen->lblForgot->size());
    const QString text = line->text();
    const int click = line->fontMetrics().horizontalAdvance(text.left(text.indexOf(QLatin1String("click")) + 5));
    const int reset = line->fontMetrics().horizontalAdvance(text.left(text.indexOf(QLatin1String("to reset"))));
    EXPECT_GE(link.left(), click);
    EXPECT_LE(link.right(), reset);
    EXPECT_TRUE(line->rect().contains(link));
    EXPECT_EQ(screen->txtPassword->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                      screen->txtPassword),
              int(u'*'));
}

TEST_F(frmEfileLogInTest, ASuccessfulLogInStoresTheAccountAndOpensTheStatusPageWithTheToken)
{
    gLoginToStatusSite = true;
    int tutorialCalls = 0;
    services.afterPartnerPage = [&] { ++tutorialCalls; };
    service.answers.enqueue(accountAnswer({}, guid(), true, false));
    logIn(QStringLiteral("ann@example.com"), QStringLiteral("Secret#1"));

    EXPECT_EQ(gEfileToken, token());
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("https://partner.example.com/Login.aspx?ReturnUrl=%2fx&")
                                        + token() + QStringLiteral("&fn=1")});
    EXPECT_EQ(gEfileLastLink, QStringLiteral("https://partner.example.com/Login.aspx?ReturnUrl=%2fx"));
    EXPECT_FALSE(gLoginToStatusSite);
    EXPECT_EQ(tutorialCalls, 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserID FROM EfileAccount")).toString(), QString::fromLatin1(guid()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Efile_EMAIL FROM EfileAccount")).toString(), QStringLiteral("ann@example.com"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Efile_PASSWORD FROM EfileAccount")).toString(), QString());
    EXPECT_TRUE(screen->txtPassword->text().isEmpty());

    const QByteArray log = logBytes();
    EXPECT_TRUE(log.startsWith("[RETRIEVE ACCOUNT]\r\nWeb address = "));
    EXPECT_FALSE(log.contains("Secret#1"));
    EXPECT_FALSE(log.contains("SECRETTOKEN"));
    EXPECT_FALSE(log.contains("Reset.aspx"));
}

// An answer that carries its result as a JSON string (once or twice over) still logs the
// user in, since the cleaned text reads the same; the log shows neither its token nor its
// reset link.
TEST_F(frmEfileLogInTest, AnAnswerWrappedInAStringLogsInAndItsSecretsStayOutOfTheLog)
{
    const auto wrapped = [](const QByteArray& answer) {
        return QJsonDocument(QJsonObject{{QStringLiteral("d"), QString::fromUtf8(answer)}}).toJson(QJsonDocument::Compact);
    };
    services.showEfileScreen = [](const QString&) {};
    for (const QByteArray& answer : {wrapped(accountAnswer({}, guid(), true, false)),
                                     wrapped(wrapped(accountAnswer({}, guid(), true, false)))}) {
        SCOPED_TRACE(answer.constData());
        QFile::remove(EfileLogPath(programFolder()));
        gEfileToken.clear();
        gLoginToEfile = true;
        screen = std::make_unique<frmEfileLogIn>(services);
        screen->Form_Load();
        service.answers.enqueue(answer);
        logIn(QStringLiteral("ann@example.com"), QStringLiteral("Secret#1"));
        EXPECT_EQ(gEfileToken, token());
        EXPECT_EQ(scalar(QStringLiteral("SELECT UserID FROM EfileAccount")).toString(), QString::fromLatin1(guid()));
        const QByteArray log = logBytes();
        EXPECT_TRUE(log.contains("RESPONSE = {\"d\":\"{\\\""));
        EXPECT_TRUE(log.contains("AccountAlreadyExists"));
        // The password, the reset link and the token; the installation's product key,
        // which is no credential of the service, stays readable.
        EXPECT_EQ(log.count("********"), 3);
        EXPECT_TRUE(log.contains("REQUEST = {\t\"productKey\": \"PK-2015\","));
        EXPECT_FALSE(log.contains("SECRETTOKEN"));
        EXPECT_FALSE(log.contains("Reset.aspx"));
    }
}

TEST_F(frmEfileLogInTest, TheEfileModeOpensTheEfileScreenWithTheUserId)
{
    gLoginToEfile = true;
    QStringList opened;
    services.showEfileScreen = [&](const QString& userId) { opened.append(userId); };
    service.answers.enqueue(accountAnswer({}, guid(), true, false));
    logIn(QStringLiteral("ann@example.com"), QStringLiteral("Secret#1"));
    EXPECT_EQ(opened, QStringList{QString::fromLatin1(guid())});
    EXPECT_FALSE(gLoginToEfile);
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(frmEfileLogInTest, WithoutAPartnerAddressNothingOpensAndTheModeStays)
{
    exec(QStringLiteral("UPDATE EfileAccount SET PartnerWebAddress = NULL"));
    gLoginToAccountSettings = true;
    service.answers.enqueue(accountAnswer({}, guid(), true, false));
    logIn(QStringLiteral("ann@example.com"), QStringLiteral("Secret#1"));
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(gLoginToAccountSettings);
    // Closing the screen clears the mode flags.
    screen->reject();
    EXPECT_FALSE(gLoginToAccountSettings);
}

TEST_F(frmEfileLogInTest, TransportFailuresAreToldByModeAndTheForgotPageUsesTheTestDomain)
{
    settings.SaveSetting(QStringLiteral("Efile"), QStringLiteral("TimeoutSeconds"), QStringLiteral("1"));
    service.silent = true;
    gLoginToEfile = true;
    logIn(QStringLiteral("ann@example.com"), QStringLiteral("Secret#1"));
    EXPECT_EQ(shown().last(), QStringLiteral("E-file My Forms|4:  The service did not answer in time."));
    EXPECT_TRUE(screen->txtPassword->text().isEmpty());

    gLoginToEfile = false;
    gLoginToFormsInProgress = true;
    logIn(QStringLiteral("ann@example.com"), QStringLiteral("Secret#1"));
    EXPECT_EQ(shown().last(), QStringLiteral("E-file Account|The service did not answer in time.\n\nPlease check your "
                                             "internet connection or call Customer Service: 800-555-0100 for "
                                             "assistance."));
    EXPECT_TRUE(logBytes().isEmpty());

    // No reset link yet, and WebService.ini names a test service.
    screen->lblForgotPassword_Click();
    EXPECT_EQ(shell.opened,
              QStringList{QStringLiteral("https://partner.test.example.com/General/ForgotPassword.aspx")});
}

TEST(EfileSiteLinksTest, PartnerPagesAndPasswordPages)
{
    const QString token = QStringLiteral("TokenPair:tn=T");
    const QString partner = QStringLiteral("https://p.example.com/Login.aspx?returnurl=%2fSecure&tn=OLD");
    PartnerLink link = PartnerSiteLink(PartnerPage::FormsInProgress, partner, token);
    EXPECT_EQ(link.link, QStringLiteral("https://p.example.com/Login.aspx?ReturnUrl=%7e%2fSecure%2fFormsInProgress.aspx&")
                             + token + QStringLiteral("&fn=1"));
    EXPECT_EQ(link.lastLink, link.link);
    link = PartnerSiteLink(PartnerPage::AccountSettings, QStringLiteral("https://p.example.com/x"), token);
    EXPECT_EQ(link.link, QStringLiteral("https://p.example.com/xReturnUrl=/Secure/UpdateAccountInfo.aspx&") + token
                             + QStringLiteral("&fn=1"));
    EXPECT_TRUE(link.lastLink.isEmpty());

    EfileSettings settings;
    settings.partnerSite = QStringLiteral("partner.example.com");
    settings.productionDomain = QStringLiteral("example.com");
    settings.testDomain = QStringLiteral("test.example.com");
    EXPECT_EQ(RenewalSiteBase(QStringLiteral("https://p.example.com/secure/x.aspx"), settings),
              QStringLiteral("https://p.example.com/"));
    EXPECT_EQ(RenewalSiteBase(QString(), settings), QStringLiteral("partner.example.com"));
    EXPECT_EQ(RenewalPasswordPage(QStringLiteral("partner.example.com"), false, settings, {}),
              QStringLiteral("https://partner.example.com/Login.aspx"));
    EXPECT_EQ(RenewalPasswordPage(QStringLiteral("https://p.example.com/"), true, settings, {}),
              QStringLiteral("https://p.test.example.com//Login.aspx"));
    EXPECT_EQ(RenewalPasswordPage(QStringLiteral("x"), false, settings, QStringLiteral("https://r")),
              QStringLiteral("https://r"));
    EXPECT_EQ(ForgotPasswordPage({}, false, settings),
              QStringLiteral("https://partner.example.com/General/ForgotPassword.aspx"));
    EXPECT_EQ(EfileLogInPlacement(QSizeF(12000, 9000), QSizeF(5000, 2740)).top, 2630);
    EXPECT_EQ(EfileLogInPlacement(QSizeF(12000, 9000), QSizeF(5000, 2740)).left, 3750);
    EXPECT_EQ(EfileLogInPlacement(QSizeF(1000, 1000), QSizeF(5000, 2740)).top, 0);
}
