/*
 * Checks how an e-file request finds its address, reaches the service and ends up in the log. A
 * test points WebService.ini at the local fake service and queues the replies first, then runs an
 * exchange and compares the result, the recorded requests and the bytes of the log. The fake hands
 * out its replies in queue order, so they have to be queued in the order of the calls. The log
 * lies in the test's program folder and grows with each block, so a test with two exchanges finds
 * both blocks in it.
 */
#include "ServiceClient.h"

#include <QFile>
#include <QTcpServer>
#include <QUrl>

#include <gtest/gtest.h>

#include "EfileCredentialMask.h"
#include "EfileRequestLog.h"
#include "EfileRequests.h"
#include "EfileServiceAddress.h"
#include "FakeEfileService.h"
#include "FreshProgramFolder.h"

class ServiceClientTest : public FreshProgramFolder {
protected:
    // Each call replaces the whole file, so a test can switch the service between two exchanges.
    // An empty url leaves the key there without a value, which counts as no configured service.
    // The ASSERT ends only this helper, not the test that called it.
    void writeServiceIni(const QString& url)
    {
        QFile file(inProgramFolder(QStringLiteral("WebService.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[WebService]\r\nURL=" + url.toUtf8() + "\r\n");
    }

    // The base address given here is only the fallback: a URL in WebService.ini wins over it.
    // Tests that must not depend on a fallback pass an empty one.
    EfileContext context(const QString& base, int timeoutMs = 5000) const
    {
        EfileContext values{programFolder(), {}};
        values.settings.baseAddress = base;
        values.settings.timeoutMs = timeoutMs;
        return values;
    }

    // A log that can't be opened reads as empty, so an empty result also covers the case where no
    // log was ever written.
    QByteArray logBytes() const
    {
        QFile file(EfileLogPath(programFolder()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // It listens from the construction of the fixture, so base() already holds the real port when
    // a test writes the ini file.
    FakeEfileService service;
};

// The expected rule differs by caller. For an account request a configured host without a path
// gets the account path, while a URL that has a path is taken as it stands. The uploader also adds
// its path to a bare host, except where the configured URL equals the base: then it stays bare.
// With nothing configured, each caller gets the base plus its own path.
TEST_F(ServiceClientTest, TheRequestAddressFollowsWebServiceIni)
{
    const QString base = QStringLiteral("https://svc.example");
    const QString account = EfileAccountPath();
    const struct {
        EfileCaller caller;
        QString configured;
        QString address;
    } cases[] = {
        {EfileCaller::Account, {}, base + account},
        {EfileCaller::Account, QStringLiteral("http://127.0.0.1:9"), QStringLiteral("http://127.0.0.1:9") + account},
        {EfileCaller::Account, base + account, base + account},
        {EfileCaller::Account, QStringLiteral("https://svc.example/other"), QStringLiteral("https://svc.example/other")},
        {EfileCaller::Uploader, {}, base + EfileServicePath()},
        {EfileCaller::Uploader, QStringLiteral("https://t.example"), QStringLiteral("https://t.example") + EfileServicePath()},
        {EfileCaller::Uploader, base, base},
        {EfileCaller::DirectUpload, {}, base + EfileUploadPath()},
        {EfileCaller::DirectUpload, QStringLiteral("https://t.example/u"), QStringLiteral("https://t.example/u")},
    };
    // The configured URL is printed on a failure, because it tells the cases of one caller apart.
    for (const auto& c : cases)
        EXPECT_EQ(EfileRequestAddress(c.caller, c.configured, base), c.address) << c.configured.toStdString();
    // Nothing is built in: no base and no configured URL give no address.
    EXPECT_TRUE(EfileRequestAddress(EfileCaller::Account, {}, {}).isEmpty());
}

TEST_F(ServiceClientTest, AnAccountRequestIsPostedAsJsonToTheConfiguredServiceAndLoggedWithoutThePassword)
{
    writeServiceIni(service.base());
    service.answers.enqueue("{\"CreateOrRetrieveAccountResult\":{\"TokenPair\":\"tn=SECRETTOKEN\"}}");
    const auto members = LoginRequestMembers(QStringLiteral("K"), QStringLiteral("TF"), QStringLiteral("G"),
                                             QStringLiteral("a@b.com"), QStringLiteral("Pass#word1"));
    // The context names another host than the ini file, so the request arriving at the fake
    // service shows that the ini file decides.
    const AccountExchange exchange =
        ExchangeAccountRequest(context(QStringLiteral("https://svc.example")), members,
                               QStringLiteral("[RETRIEVE ACCOUNT]"));
    ASSERT_TRUE(exchange.answered) << exchange.errorText.toStdString();
    EXPECT_TRUE(exchange.testService);
    EXPECT_EQ(exchange.address, service.base() + EfileAccountPath());
    // This has to stop the test on a wrong count, since the lines below index the first request.
    ASSERT_EQ(service.requests.size(), 1);
    EXPECT_EQ(service.requests[0].method, "POST");
    EXPECT_EQ(service.requests[0].path, EfileAccountPath().toUtf8());
    EXPECT_EQ(service.requests[0].contentType, "application/json");
    EXPECT_EQ(service.requests[0].body, BuildRequestText(members).toUtf8());

    const QByteArray log = logBytes();
    EXPECT_TRUE(log.startsWith(QByteArray("[RETRIEVE ACCOUNT]\r\nWeb address = " + exchange.address.toUtf8() + "\r\nDATE = ")));
    EXPECT_TRUE(log.endsWith(QByteArray(QByteArray(90, '=') + "\r\n\r\n\r\n")));
    EXPECT_FALSE(log.contains("Pass#word1"));
    EXPECT_FALSE(log.contains("SECRETTOKEN"));
    // Equal counts of CR LF and of LF mean that the block holds no bare line feed; 10 is its full
    // number of line ends.
    EXPECT_EQ(log.count("\r\n"), 10);
    EXPECT_EQ(log.count('\n'), 10);
}

// The request's password, the token the reply hands out and the token the run holds
// from an earlier log-in: wherever the reply echoes them, under no secret's name and in
// other spellings, the block holds none of them; the rest of the reply stays.
TEST_F(ServiceClientTest, AnExchangeLogsNoSecretItHoldsWhereverTheReplyEchoesIt)
{
    writeServiceIni(service.base());
    // The password's # is spelled three ways: as the HTML entity 35, as percent 23 and as the JSON
    // escape 0023, where hex 23 is 35. In a raw string the backslash stays, so the JSON text
    // itself carries the escape. The KeepMe words show where masking has to stop.
    service.answers.enqueue(
        R"({"CreateOrRetrieveAccountResult":{"Details":"You typed Pass&#35;word1, Pass%23word1, Pass\u0023word1; )"
        R"(earlier session 0ldT0ken77, new one N3wT0ken99 KeepMe42","TokenPair":"tn=N3wT0ken99"}})");
    service.answers.enqueue(R"({"UploadDataResult":{"Details":["session 0ldT0ken77 KeepMe43"],"Successful":true}})");
    EfileContext values = context(QStringLiteral("https://svc.example"));
    // The held token carries a prefix, but the replies echo only the part after "tn=", so that
    // part has to be found on its own.
    values.loginToken = QStringLiteral("TokenPair:tn=0ldT0ken77");
    const auto members = LoginRequestMembers(QStringLiteral("K"), QStringLiteral("TF"), QStringLiteral("G"),
                                             QStringLiteral("a@b.com"), QStringLiteral("Pass#word1"));
    ASSERT_TRUE(ExchangeAccountRequest(values, members, QStringLiteral("[RETRIEVE ACCOUNT]")).logWritten);
    // The second exchange sends no password and gets no new token, so the token held from before
    // is the only secret its block could show.
    ASSERT_TRUE(RunDirectUpload(values, QStringLiteral("W-2"), QStringLiteral("u"), QString()).answered);

    const QByteArray log = logBytes();
    for (const char* secret : {"Pass#word1", "Pass&#35;word1", "Pass%23word1", "Pass\\u0023word1", "0ldT0ken77", "N3wT0ken99"})
        EXPECT_FALSE(log.contains(secret)) << secret;
    const QByteArray mask = CredentialMask().toUtf8();
    // Five secrets give five masks: three spellings of the password, the old token and the new
    // one. The words and punctuation between them have to survive.
    EXPECT_TRUE(log.contains(QByteArray("You typed " + mask + ", " + mask + ", " + mask + "; earlier session " + mask + ", new one "
                             + mask + " KeepMe42")));
    EXPECT_TRUE(log.contains(QByteArray("session " + mask + " KeepMe43")));
}

TEST_F(ServiceClientTest, FailuresBeforeAnAnswerLeaveNoLogBlock)
{
    // The service never answers: the time-out of the request.
    writeServiceIni(service.base());
    // The request is still read and recorded, so the count of 1 below shows that the time-out
    // struck after sending. The 300 ms keep the wait short.
    service.silent = true;
    const auto members = LoginRequestMembers({}, {}, {}, {}, QStringLiteral("x"));
    AccountExchange exchange = ExchangeAccountRequest(context({}, 300), members, QStringLiteral("[RETRIEVE ACCOUNT]"));
    EXPECT_FALSE(exchange.answered);
    EXPECT_EQ(exchange.errorNumber, 4);
    EXPECT_EQ(service.requests.size(), 1);

    // A refused connection: a port nothing listens on.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    // The port has to be read before close(), since a closed server reports port 0. Listening
    // first and closing again gives a number that was free a moment ago.
    const QString refused = QStringLiteral("http://127.0.0.1:") + QString::number(closed.serverPort());
    closed.close();
    writeServiceIni(refused);
    exchange = ExchangeAccountRequest(context({}), members, QStringLiteral("[RETRIEVE ACCOUNT]"));
    EXPECT_FALSE(exchange.answered);
    EXPECT_FALSE(exchange.errorText.isEmpty());

    // The result is built by hand with a fixed error text, because the wording of a real refusal
    // comes from the network layer.
    const Message refusal = DirectUploadMessage(
        DirectUploadResult{false, false, {}, {}, false, exchange.errorNumber, QStringLiteral("Connection refused")},
        QStringLiteral("800-555-0100"));
    EXPECT_EQ(refusal.title, QStringLiteral("E-file My Forms"));
    EXPECT_EQ(refusal.text, QStringLiteral("Connection refused\n\nPlease check your internet connection or call "
                                           "Customer service: 800-555-0100 for assistance."));

    // No base address and no WebService.ini URL: nothing is sent, and the message says
    // that no service is set up rather than that the connection failed.
    writeServiceIni({});
    EXPECT_FALSE(EfileServiceNamed(context({})));
    EXPECT_TRUE(EfileServiceNamed(context(QStringLiteral("https://svc.example.com"))));
    exchange = ExchangeAccountRequest(context({}), members, QStringLiteral("[RETRIEVE ACCOUNT]"));
    EXPECT_FALSE(exchange.answered);
    EXPECT_EQ(exchange.errorNumber, ServiceReply::NoServiceError);
    EXPECT_EQ(exchange.errorText, QStringLiteral("No e-file service is set up for this installation."));
    // The count stays at 1 from the time-out case: neither the refused nor the unconfigured
    // exchange reached the fake service.
    EXPECT_EQ(service.requests.size(), 1);
    // One check covers all three failures, as nothing clears the log between them.
    EXPECT_TRUE(logBytes().isEmpty());
    const Message upload = DirectUploadMessage(
        DirectUploadResult{false, false, {}, {}, false, exchange.errorNumber, exchange.errorText},
        QStringLiteral("800-555-0100"));
    // Unlike the refused connection above, this text leaves out the advice to check the internet
    // connection, which could not help here.
    EXPECT_EQ(upload.text, QStringLiteral("No e-file service is set up for this installation.\n\nPlease call "
                                          "Customer service: 800-555-0100 for assistance."));
    // An installation without a support number is not asked to call an empty one.
    EXPECT_EQ(ConnectionFailureText(0, QStringLiteral("Connection refused"), QStringLiteral("Customer Service"),
                                    QStringLiteral(" ")),
              QStringLiteral("Connection refused\n\nPlease check your internet connection or call Customer Service "
                             "for assistance."));
}

TEST_F(ServiceClientTest, TheUploaderBlockMasksTheTokenInThePartnerAddress)
{
    // The token goes in twice, inside the partner address and as a separate argument. Only its
    // text in the address becomes eight stars, and "&fn=1" after it stays.
    ASSERT_TRUE(AppendEfileLogBlock(programFolder(), UploaderLogBlock(QStringLiteral("https://svc/x"),
                                                                      QStringLiteral("https://p/a?TokenPair:tn=SECRET&fn=1"),
                                                                      QStringLiteral("TokenPair:tn=SECRET"),
                                                                      QStringLiteral("EfileUpload.exe a b"))));
    const QByteArray log = logBytes();
    EXPECT_FALSE(log.contains("SECRET"));
    EXPECT_TRUE(log.startsWith("[UPLOAD DATA]\r\nDATE = "));
    EXPECT_TRUE(log.contains("\r\n\r\nPartner address = https://p/a?********&fn=1\r\n\r\nUpload String = "));
    EXPECT_EQ(log.count("\r\n"), 12);
}

TEST_F(ServiceClientTest, OnlyHttpsOrLoopbackHttpAddressesAreUsed)
{
    EXPECT_TRUE(ServiceClient::IsAllowedAddress(QUrl(QStringLiteral("https://svc.example/x"))));
    EXPECT_TRUE(ServiceClient::IsAllowedAddress(QUrl(QStringLiteral("http://127.0.0.1:8080/x"))));
    EXPECT_TRUE(ServiceClient::IsAllowedAddress(QUrl(QStringLiteral("http://localhost/x"))));
    EXPECT_FALSE(ServiceClient::IsAllowedAddress(QUrl(QStringLiteral("http://svc.example/x"))));
    EXPECT_FALSE(ServiceClient::IsAllowedAddress(QUrl(QStringLiteral("ftp://127.0.0.1/x"))));

    QByteArray body("{\t\"password\": \"p\"}");
    // The body is passed as a variable because post() empties it, even when the address is refused
    // and nothing is sent. A caller can't use the text again after the call.
    const ServiceReply reply = ServiceClient(1000).post(QStringLiteral("http://svc.example/x"), body);
    EXPECT_FALSE(reply.answered);
    EXPECT_TRUE(body.isEmpty());
}

TEST_F(ServiceClientTest, TheDirectUploadReadsThePartnerAddressAndLogsBothParts)
{
    writeServiceIni(service.base());
    // The doubled backslashes reach the service's reply as JSON's escaped slash, which reads as a
    // plain "/". The mixed case of the address matters for the checks below.
    service.answers.enqueue("{\"UploadDataResult\":{\"Details\":[],\"Successful\":true,"
                            "\"PartnerWebAddress\":\"HTTP:\\/\\/Partner.example\\/Secure\\/CheckIn.aspx?id=1\"}}");
    service.answers.enqueue("{\"UploadDataResult\":{\"Details\":[\"Bad\"],\"Successful\":false,"
                            "\"PartnerWebAddress\":\"https:\\/\\/p.example\\/x\"}}");
    DirectUploadResult result = RunDirectUpload(context({}), QStringLiteral("1099-MISC"),
                                                QStringLiteral("u\"1"), QStringLiteral("rows"));
    ASSERT_TRUE(result.answered);
    EXPECT_EQ(service.requests[0].path, "/");   // the configured URL is used unchanged
    // The quote in the user id has to come out escaped, or it would end the JSON string early: u"1
    // is sent as u\"1.
    EXPECT_EQ(service.requests[0].body, "{\t\"userId\": \"u\\\"1\",\t\"data\": \"rows\"}");
    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(DirectUploadMessage(result, {}).text, QStringLiteral("Your file has been uploaded."));
    // The check-in address is lowered as a whole, path included. The partner address keeps only
    // the lowered scheme and host and takes a fixed page with its own capitals; the query is
    // dropped.
    EXPECT_EQ(result.checkInAddress, QStringLiteral("http://partner.example/secure/checkin.aspx?id=1"));
    EXPECT_EQ(result.partnerAddress, QStringLiteral("http://partner.example/Secure/PrintForms.aspx"));
    EXPECT_TRUE(result.openCheckIn);

    // The second call takes the second queued reply. Its data is a null string, which does not
    // stop the request.
    result = RunDirectUpload(context({}), QStringLiteral("W-2"), QStringLiteral("u"), QString());
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(DirectUploadMessage(result, {}).text, QStringLiteral("There are errors in your upload file."));
    // The second reply does carry an address, yet the expected result is the bare page path
    // without a host, and no check-in page opens.
    EXPECT_EQ(result.partnerAddress, QStringLiteral("/Secure/PrintForms.aspx"));
    EXPECT_FALSE(result.openCheckIn);

    const QByteArray log = logBytes();
    EXPECT_TRUE(log.startsWith("[FORM = 1099-MISC]\r\nDATE = "));
    // The first block closes with its address and a rule of 80 signs, and the second follows after
    // two blank lines, so this also proves the order of the blocks.
    EXPECT_TRUE(log.contains(QByteArray("\r\nPARTNER WEBSITE = http://partner.example/Secure/PrintForms.aspx\r\n"
                                        + QByteArray(80, '=') + "\r\n\r\n\r\n[FORM = W-2]")));
}
