#include "EfileServiceText.h"

#include <QJsonDocument>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <span>

#include <gtest/gtest.h>

#include "EfileAccountStore.h"
#include "EfileCredentialMask.h"
#include "EfileRequestLog.h"
#include "EfileRequests.h"
#include "OpenDataFile.h"

namespace {

EfileAccountFields someAccount()
{
    EfileAccountFields fields;
    fields.productKey = QStringLiteral("PK-1");
    fields.productName = QStringLiteral("TFXL");
    fields.email = QStringLiteral("ann@example.com");
    fields.firstName = QStringLiteral("Ann");
    fields.lastName = QStringLiteral("Lee");
    fields.address1 = QStringLiteral("1 Main St");
    fields.city = QStringLiteral("Troy");
    fields.state = QStringLiteral("NY");
    fields.zip = QStringLiteral("12180-1234");
    fields.phone = QStringLiteral("(518) 555-1234");
    return fields;
}

// An answer that holds the secret "S3CR3T", and the text the log must show for it.
struct MaskCase {
    const char* answer;
    const char* logged;
};

// Each answer holds the secret "S3CR3T" somewhere a credential can stand; the masked
// text keeps everything else as it was.
const MaskCase kEveryShape[] = {
    // the token as text, any letter case, blanks around the colon
    {R"({"R":{"TokenPair":"tn=S3CR3T","UserId":"u"}})", R"({"R":{"TokenPair":"********","UserId":"u"}})"},
    {R"({"tokenpair" : "tn=S3C\"R3T"})", R"({"tokenpair" : "********"})"},
    // the token as an object of two members, and the pair inside an array
    {R"({"R":{"TokenPair":{"Key":"tn","Value":"S3CR3T"},"UserId":"u"}})",
     R"({"R":{"TokenPair":"********","UserId":"u"}})"},
    {R"({"TokenPair":[{"Key":"tn","Value":"S3CR3T"}],"Ok":true})", R"({"TokenPair":"********","Ok":true})"},
    // a list of Key/Value pairs, the Value before or after its Key, deep in arrays
    {R"({"Pairs":[{"Key":"UserId","Value":"u"},{"Key":"TokenPair","Value":"tn=S3CR3T"}]})",
     R"({"Pairs":[{"Key":"UserId","Value":"u"},{"Key":"TokenPair","Value":"********"}]})"},
    {R"([[{"Value":{"x":"S3CR3T"},"Key":"tn"}]])", R"([[{"Value":"********","Key":"tn"}]])"},
    {R"({"a":[{"b":{"passwordResetLink":"https://r.example/?k=S3CR3T"}}]})",
     R"({"a":[{"b":{"passwordResetLink":"********"}}]})"},
    // a bare word, and an answer cut off inside the token
    {R"({"TokenPair":S3CR3T})", R"({"TokenPair":"********"})"},
    {R"({"R":{"TokenPair":{"Key":"tn","Value":"S3CR)", R"({"R":{"TokenPair":"********")"},
    // a member named "tn", as the text form names the token
    {R"({"tn":"S3CR3T"})", R"({"tn":"********"})"},
    // an answer carried as a JSON string: wrapped once or twice, or the whole answer
    {R"({"d":"{\"TokenPair\":\"tn=S3CR3T\",\"UserId\":\"u\"}"})",
     R"({"d":"{\"TokenPair\":\"********\",\"UserId\":\"u\"}"})"},
    {R"({"d":"{\"e\":\"{\\\"TokenPair\\\":\\\"tn=S3CR3T\\\"}\"}"})",
     R"({"d":"{\"e\":\"{\\\"TokenPair\\\":\\\"********\\\"}\"}"})"},
    {R"("{\"PasswordResetLink\":\"https:\/\/r.example\/x\/S3CR3T\"}")",
     R"("{\"PasswordResetLink\":\"********\"}")"},
    // single-quoted and unquoted names, and the cleaned text's "name:value" pieces
    {R"({'TokenPair':'tn=S3CR3T','UserId':'u'})", R"({'TokenPair':'********','UserId':'u'})"},
    {R"({TokenPair: "tn=S3CR3T", UserId: "u"})", R"({TokenPair: "********", UserId: "u"})"},
    {"Successful:true,PasswordResetLink:https://r.example/S3CR3T,TokenPair:tn=S3CR3T",
     "Successful:true,PasswordResetLink:********,TokenPair:********"},
    // XML: an element's text or content, and an attribute
    {"<R><a:TokenPair>tn=S3CR3T</a:TokenPair><UserId>u</UserId></R>",
     "<R><a:TokenPair>********</a:TokenPair><UserId>u</UserId></R>"},
    {"<TokenPair><Key>tn</Key><Value>S3CR3T</Value></TokenPair>", "<TokenPair>********</TokenPair>"},
    {R"(<R passwordResetLink="https://r.example/S3CR3T" UserId="u"/>)",
     R"(<R passwordResetLink="********" UserId="u"/>)"},
    // a link's secret parameters wherever the link stands; its other parameters stay
    {R"({"Details":["See https://p.example/Status.aspx?id=9&tn=S3CR3T&fn=1"]})",
     R"({"Details":["See https://p.example/Status.aspx?id=9&tn=********&fn=1"]})"},
    {"https://r.example/ResetPassword.aspx?K=S3CR3T#top", "https://r.example/ResetPassword.aspx?K=********#top"},
    {"https://p/x?token=S3CR3T&key=S3CR3T&password=S3CR3T&id=1", "https://p/x?token=********&key=********&password=********&id=1"},
    {"https://p/x?a&TokenPair:tn=S3CR3T&fn=1", "https://p/x?a&TokenPair:********&fn=1"},
    // an apostrophe of the prose opens no string that could hide the token
    {R"(Don't share it: {"TokenPair":"tn=S3CR3T"})", R"(Don't share it: {"TokenPair":"********"})"},
};

// Blanks and line ends around a named credential's equals sign, and secrets under every
// name that says it holds one.
const MaskCase kAnyNameOrSpacing[] = {
    {"TokenPair = S3CR3T", "TokenPair = ********"},
    {"tn= S3CR3T&fn=1", "tn= ********&fn=1"},
    {"TokenPair\t=\tS3CR3T", "TokenPair\t=\t********"},
    {"TokenPair=\nS3CR3T", "TokenPair=\n********"},
    {"TokenPair= \"S3CR3T\"", "TokenPair= \"********\""},
    {R"("TokenPair" = "S3CR3T")", R"("TokenPair" = "********")"},
    {R"({"password":"S3CR3T","email":"a@b.com"})", R"({"password":"********","email":"a@b.com"})"},
    {"<R><Password>S3CR3T</Password><UserId>u</UserId></R>", "<R><Password>********</Password><UserId>u</UserId></R>"},
    {R"({"token":"S3CR3T"})", R"({"token":"********"})"},
    {R"({"access_token":"S3CR3T","expires_in":3600})", R"({"access_token":"********","expires_in":3600})"},
    {"Authorization: Bearer S3CR3T\r\nAccept: */*", "Authorization: ********\r\nAccept: */*"},
    {"X-Api-Key: S3CR3T", "X-Api-Key: ********"},
    {"email: a@b.com, password: S3CR3T", "email: a@b.com, password: ********"},
    {R"({"Name":"TokenPair","Value":"S3CR3T"})", R"({"Name":"TokenPair","Value":"********"})"},
    {R"([{"key":"password","value":"S3CR3T"}])", R"([{"key":"password","value":"********"}])"},
    {R"(<Field name="TokenPair" value="S3CR3T"/>)", R"(<Field name="TokenPair" value="********"/>)"},
    {R"(<Field Key="ClientSecret">S3CR3T</Field>)", R"(<Field Key="********">********</Field>)"},
    {"<d>{&quot;TokenPair&quot;:&quot;tn=S3CR3T&quot;}</d>", "<d>{&quot;TokenPair&quot;:&quot;********&quot;}</d>"},
    {"https://p/x?next=%2Fy%3Ftn%3DS3CR3T%26fn%3D1", "https://p/x?next=%2Fy%3Ftn%3D********%26fn%3D1"},
    {R"({"Token-Pair":"S3CR3T"})", R"({"Token-Pair":"********"})"},
    {R"({"d":"{\"Password\":\"S3CR3T\"}"})", R"({"d":"{\"Password\":\"********\"}"})"},
    // a pass phrase, credentials, and "pass" as a whole name (not "passed", "compass")
    {R"({"passphrase":"S3CR3T"})", R"({"passphrase":"********"})"},
    {R"({"credentials":{"user":"u","key":"S3CR3T"},"UserId":"u"})", R"({"credentials":"********","UserId":"u"})"},
    {"<Credential>S3CR3T</Credential>", "<Credential>********</Credential>"},
    {R"({"pass":"S3CR3T","passed":3})", R"({"pass":"********","passed":3})"},
    {"https://p/x?pass=S3CR3T&compass=N", "https://p/x?pass=********&compass=N"},
    // a link's user and password before its host, however the link is carried
    {"See https://ann:S3CR3T@p.example:8443/x?id=1 now", "See https://ann:********@p.example:8443/x?id=1 now"},
    {R"({"d":"https:\/\/ann:S3CR3T@p.example\/x"})", R"({"d":"https:\/\/ann:********@p.example\/x"})"},
    {"next=https%3A%2F%2Fann%3AS3CR3T%40p.example%2F", "next=https%3A%2F%2Fann%3A********%40p.example%2F"},
};

// A reply whose first line is a header, and a named pair written as XML elements (the
// Value before or after its Key or Name, the elements prefixed).
const MaskCase kHeadersAndElementPairs[] = {
    {"password: S3CR3T", "password: ********"},
    {"Authorization: Bearer S3CR3T", "Authorization: ********"},
    {"X-Api-Key: S3CR3T\r\nAccept: */*", "X-Api-Key: ********\r\nAccept: */*"},
    {"token: S3CR3T", "token: ********"},
    {"<Headers>Authorization: Bearer S3CR3T\r\nAccept: */*</Headers>", "<Headers>Authorization: ********\r\nAccept: */*</Headers>"},
    {"<KeyValuePair><Key>TokenPair</Key><Value>S3CR3T</Value></KeyValuePair>",
     "<KeyValuePair><Key>TokenPair</Key><Value>********</Value></KeyValuePair>"},
    {"<Item><Name>password</Name><Value>S3CR3T</Value></Item>", "<Item><Name>password</Name><Value>********</Value></Item>"},
    {"<L><Item><Value>S3CR3T</Value><Name> Password </Name></Item><Item><Name>UserId</Name><Value>u</Value></Item></L>",
     "<L><Item><Value>********</Value><Name> Password </Name></Item><Item><Name>UserId</Name><Value>u</Value></Item></L>"},
    {"<a:Pair><a:Key>tn</a:Key><a:Value><b>S3CR3T</b></a:Value></a:Pair>",
     "<a:Pair><a:Key>tn</a:Key><a:Value>********</a:Value></a:Pair>"},
    {"<Pair><Key>TokenPair</Key><Value>S3CR3T", "<Pair><Key>TokenPair</Key><Value>********"},
    // pairs with no element of their own around them: each Value goes with the Key or
    // Name next to it, before or after it
    {"<Key>TokenPair</Key><Value>S3CR3T</Value>", "<Key>TokenPair</Key><Value>********</Value>"},
    {"<Name>password</Name><Value>S3CR3T</Value>", "<Name>password</Name><Value>********</Value>"},
    {"<Key>TokenPair</Key><Value>S3CR3T</Value><Key>UserId</Key><Value>u</Value>",
     "<Key>TokenPair</Key><Value>********</Value><Key>UserId</Key><Value>u</Value>"},
    {"<Value>S3CR3T</Value><Key>tn</Key><Value>u</Value><Key>UserId</Key>",
     "<Value>********</Value><Key>tn</Key><Value>u</Value><Key>UserId</Key>"},
    // such a pair carried as text inside an element
    {"<d>&lt;Key&gt;TokenPair&lt;/Key&gt;&lt;Value&gt;S3CR3T&lt;/Value&gt;</d>",
     "<d>&lt;Key&gt;TokenPair&lt;/Key&gt;&lt;Value&gt;********&lt;/Value&gt;</d>"},
    // the Key or Name given as character data
    {"<a:Key><![CDATA[tn]]></a:Key><a:Value>S3CR3T</a:Value>", "<a:Key><![CDATA[tn]]></a:Key><a:Value>********</a:Value>"},
    {"<Item><Name><![CDATA[ pass ]]></Name><Value>S3CR3T</Value></Item>",
     "<Item><Name><![CDATA[ pass ]]></Name><Value>********</Value></Item>"},
    // a cookie's header, every pair of it to the end of its line
    {"Cookie: session=S3CR3T; theme=S3CR3T\r\nAccept: */*", "Cookie: ********\r\nAccept: */*"},
    {"Set-Cookie: id=S3CR3T; Path=/; Expires=Wed, 21 Oct 2015 07:28:00 GMT; HttpOnly", "Set-Cookie: ********"},
    {"<Headers>Set-Cookie: id=S3CR3T; HttpOnly</Headers>", "<Headers>Set-Cookie: ********</Headers>"},
    // a member named like a cookie ends where any value does: the rest of its object stays
    {"{\"cookie\": S3CR3T, \"Count\": 4, \"Message\": \"Invalid password\"}",
     "{\"cookie\": \"********\", \"Count\": 4, \"Message\": \"Invalid password\"}"},
    {"{\"SessionCookie\":\"S3CR3T\",\"Form\":\"W-2\",\"Count\":4}", "{\"SessionCookie\":\"********\",\"Form\":\"W-2\",\"Count\":4}"},
};

// The lines appended to the request log of a new program folder, as the file holds them.
QByteArray writtenToLog(const QStringList& lines)
{
    const QTemporaryDir folder;
    const QString programFolder = folder.path() + QLatin1Char('/');
    EXPECT_TRUE(AppendEfileLogBlock(programFolder, lines));
    QFile log(EfileLogPath(programFolder));
    EXPECT_TRUE(log.open(QIODevice::ReadOnly));
    return log.readAll();
}

} // namespace

TEST(EfileRequestTextTest, TheShortAndFullAccountFormsKeepTheServicesLayoutByteForByte)
{
    const EfileAccountFields fields = someAccount();
    EXPECT_EQ(BuildRequestText(AccountRequestMembers(fields, QStringLiteral("g-1"), QStringLiteral("pw1!abcd"), false)),
              QStringLiteral("{\t\"productKey\": \"PK-1\",\t\"productName\": \"TFXL\",\t\"InstallGuid\": \"g-1\","
                             "\t\"email\": \"ann@example.com\",\t\"password\": \"pw1!abcd\"}"));

    EfileAccountFields full = fields;
    full.fax = QStringLiteral("(518) 555-9999");
    EXPECT_EQ(BuildRequestText(AccountRequestMembers(full, QStringLiteral("g-1"), QStringLiteral("pw1!abcd"), true)),
              QStringLiteral("{\t\"productKey\": \"PK-1\",\t\"productName\": \"TFXL\",\t\"InstallGuid\": \"g-1\","
                             "\t\"email\": \"ann@example.com\",\t\"password\": \"pw1!abcd\",\t\"firstName\": \"Ann\","
                             "\t\"lastName\": \"Lee\",\t\"companyName\": null,\t\"addressLine1\": \"1 Main St\","
                             "\t\"addressLine2\": null,\t\"city\": \"Troy\",\t\"state\": \"NY\","
                             "\t\"zip\": \"12180-1234\",\t\"phoneNumber\": \"(518) 555-1234\","
                             "\t\"phoneExtension\": null,\t\"faxNumber\": \"(518) 555-9999\"}"));
}

TEST(EfileRequestTextTest, LogInValuesAreNeverNullAndSpecialCharactersAreEscaped)
{
    EXPECT_EQ(BuildRequestText(LoginRequestMembers(QString(), QStringLiteral("TF"), QStringLiteral("G"),
                                                   QStringLiteral("a\"b@x.com"), QStringLiteral("p\\w\n\t"))),
              QStringLiteral("{\t\"productKey\": \"\",\t\"productName\": \"TF\",\t\"InstallGuid\": \"G\","
                             "\t\"email\": \"a\\\"b@x.com\",\t\"password\": \"p\\\\w\\n\\t\"}"));
    // Characters above ASCII go as they are, and the whole text is valid JSON.
    const QString text = BuildRequestText({{QStringLiteral("userId"), QStringLiteral("Ren\u00e9e \x01")}});
    EXPECT_EQ(text, QStringLiteral("{\t\"userId\": \"Ren\u00e9e \\u0001\"}"));
    EXPECT_EQ(QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("userId")).toString(),
              QStringLiteral("Ren\u00e9e \x01"));
}

TEST(EfileRequestTextTest, TheLoggedFormsHideThePasswordTokensAndResetLinks)
{
    const auto members = LoginRequestMembers(QStringLiteral("K"), QStringLiteral("TF"), QStringLiteral("G"),
                                             QStringLiteral("a@b.com"), QStringLiteral("Secret#99"));
    const QString logged = BuildRequestText(members, QStringLiteral("password"));
    EXPECT_FALSE(logged.contains(QLatin1String("Secret#99")));
    EXPECT_TRUE(logged.endsWith(QStringLiteral("\"password\": \"") + CredentialMask() + QStringLiteral("\"}")));

    const QString response = QStringLiteral(
        "{\"R\":{\"passwordresetlink\":\"https://x.example/r?k=\\\"1\",\"TokenPair\" : \"tn=SECRETTOKEN\","
        "\"PasswordResetLink\":null,\"UserId\":\"u\"}}");
    const QString masked = MaskCredentials(response);
    EXPECT_FALSE(masked.contains(QLatin1String("SECRETTOKEN")));
    EXPECT_FALSE(masked.contains(QLatin1String("x.example")));
    EXPECT_TRUE(masked.contains(QLatin1String("\"UserId\":\"u\"")));
}

TEST(MaskCredentialsTest, EveryShapeOfACredentialIsMaskedAndTheRestKept)
{
    for (const auto& c : kEveryShape) {
        const QString masked = MaskCredentials(QString::fromUtf8(c.answer));
        EXPECT_EQ(masked, QString::fromUtf8(c.logged)) << c.answer;
        EXPECT_FALSE(masked.contains(QLatin1String("S3CR"))) << c.answer;
    }

    // Nothing to mask: a null reset link, a pair that names no credential, no JSON.
    // Nor in a link without a secret parameter, an empty element, a message that names
    // the password, or escapes, which stay as they were written.
    for (const char* kept : {R"({"PasswordResetLink":null,"UserId":"u"})", R"([{"Key":"UserId","Value":"u"}])",
                             "Invalid password", "",
                             "https://p.example/Login.aspx?ReturnUrl=%2fSecure&id=9&fn=1&ktn=1",
                             "<UserId>u</UserId><TokenPair/>", R"({"Details":"Invalid password: try again"})",
                             R"({"e":"a\/b \u00e9 \\ \"q\" \x"})"})
        EXPECT_EQ(MaskCredentials(QString::fromUtf8(kept)), QString::fromUtf8(kept)) << kept;
}

// A named credential with blanks or a line end around its equals sign, and a secret
// under any name that says it is one (a password, a token, a key, a secret, an
// authorization, in any case and spelling, as a member, an element, a header, an
// attribute or a named pair's value), are masked in whatever text carries them: escaped
// JSON, XML entities, a link's percent escapes. Masked alike on their way into the log.
TEST(MaskCredentialsTest, ASecretUnderAnyNameOrSpacingIsMaskedAndReachesNoLog)
{
    QStringList lines;
    QByteArray logged;
    for (const auto& c : kAnyNameOrSpacing) {
        const QString masked = MaskCredentials(QString::fromUtf8(c.answer));
        EXPECT_EQ(masked, QString::fromUtf8(c.logged)) << c.answer;
        EXPECT_FALSE(masked.contains(QLatin1String("S3CR"))) << c.answer;
        lines.append(QString::fromUtf8(c.answer));
        logged += QByteArray(c.logged) + "\r\n";
    }
    // Prose that names a password or a token keeps its words.
    for (const char* kept : {"The token has expired.", "Your password must have: a digit and a letter",
                             R"({"Key":"UserId","Value":"u","expires_in":3600})", "<Key>tn</Key>",
                             "Invalid credentials: try again", "Cookies are disabled.", "All 12 returns passed: none refused",
                             "compass: north", "bypass=1&passed=3", "ftp://ann@p.example/", "https://p.example:8443/x"}) {
        EXPECT_EQ(MaskCredentials(QString::fromUtf8(kept)), QString::fromUtf8(kept)) << kept;
        lines.append(QString::fromUtf8(kept));
        logged += QByteArray(kept) + "\r\n";
    }

    const QByteArray written = writtenToLog(lines);
    EXPECT_FALSE(written.contains("S3CR"));
    EXPECT_EQ(written.toStdString(), logged.toStdString());
}

// Every request and reply reaches the log after its label ("REQUEST = ", "RESPONSE = "),
// so a header that opens a reply no longer stands first on its line: masked there too.
TEST(MaskCredentialsTest, NoSecretOfARequestOrAReplyReachesTheLog)
{
    for (const auto& c : kHeadersAndElementPairs)
        EXPECT_EQ(MaskCredentials(QString::fromUtf8(c.answer)), QString::fromUtf8(c.logged)) << c.answer;

    QStringList lines;
    QList<QByteArray> expected;
    for (const std::span<const MaskCase> table :
         {std::span<const MaskCase>(kEveryShape), std::span<const MaskCase>(kAnyNameOrSpacing),
          std::span<const MaskCase>(kHeadersAndElementPairs)}) {
        for (const MaskCase& c : table) {
            const QString answer = QString::fromUtf8(c.answer);
            lines << AccountLogBlock(QStringLiteral("[LOG IN]"), QString(), QStringLiteral("https://s.example/api"),
                                     answer, answer)
                  << DirectUploadLogHead(QStringLiteral("1099-MISC"), answer, answer)
                  << UploaderLogBlock(QStringLiteral("https://s.example/api"), answer, QString(), answer);
            expected << QByteArray("REQUEST = ") + c.logged << QByteArray("RESPONSE = ") + c.logged
                     << QByteArray("Partner address = ") + c.logged << QByteArray("Upload String = ") + c.logged;
        }
    }
    // What names no secret reaches the log as it was: form names, counts, file names,
    // pairs of other names.
    for (const char* kept : {"Form: 1099-MISC, Returns: 12", "File: w2015.mdb", "Status: Token expired",
                             "Status: Invalid password", "Returns passed: 12", "File: compass.xlsx",
                             "<Key>UserId</Key><Value>u</Value>", "<Item><Name>1099-MISC</Name><Value>12</Value></Item>",
                             "<Pair><Key>Count</Key><Value>3</Value></Pair><Key>Form</Key>"}) {
        const QString answer = QString::fromUtf8(kept);
        lines << DirectUploadLogHead(QStringLiteral("1099-MISC"), answer, answer);
        expected << QByteArray("REQUEST = ") + kept << QByteArray("RESPONSE = ") + kept;
    }
    const QByteArray written = writtenToLog(lines);
    EXPECT_FALSE(written.contains("S3CR"));
    for (const QByteArray& line : expected)
        EXPECT_TRUE(written.contains(QByteArray(line + "\r\n"))) << line.constData();
}

// A secret under many levels of entities and percent escapes at once is found and
// masked, its mask written in the escapes of each level, and the rest kept; every order
// of decoding leads to the same texts, which are read once each. A text that would cost
// more reading than its length allows is masked whole, never logged as it stands.
TEST(MaskCredentialsTest, ASecretDeepInEntitiesAndPercentEscapesIsMaskedAndTheRestKept)
{
    const auto repeated = [](const char* text, int times) { return QString::fromLatin1(text).repeated(times); };
    const QString quote = QStringLiteral("&") + repeated("amp;", 15) + QStringLiteral("quot;");
    const QString equals = QStringLiteral("%") + repeated("25", 14) + QStringLiteral("3D");
    const QString answer = QStringLiteral("<d>{") + quote + QStringLiteral("TokenPair") + quote + QLatin1Char(':') + quote
                           + QStringLiteral("S3CR3T") + quote + QStringLiteral("}</d><a href=\"https://p/x?n=1%26tn")
                           + equals + QStringLiteral("S3CR3T%26fn%3D1\">1099-MISC</a>");
    const QString logged = QStringLiteral("<d>{") + quote + QStringLiteral("TokenPair") + quote + QLatin1Char(':') + quote
                           + CredentialMask() + quote + QStringLiteral("}</d><a href=\"https://p/x?n=1%26tn") + equals
                           + CredentialMask() + QStringLiteral("%26fn%3D1\">1099-MISC</a>");
    EXPECT_EQ(MaskCredentials(answer), logged);
    EXPECT_EQ(MaskCredentials(QStringLiteral("&") + repeated("amp;", 10) + QStringLiteral("quot; %") + repeated("25", 10)
                              + QStringLiteral("41")),
              QStringLiteral("&") + repeated("amp;", 10) + QStringLiteral("quot; %") + repeated("25", 10)
                  + QStringLiteral("41"));

    const QString padded = answer + QString(20000, QLatin1Char('x'));
    EXPECT_EQ(MaskCredentials(padded), CredentialMask());
}

// A reply of tens of thousands of elements left open, each under a name of its own, or
// of values run together that each hold the rest of the text, is read in one pass: the
// secret after them is masked and the rest kept, at twice the length as well.
TEST(MaskCredentialsTest, ManyElementsLeftOpenOrValuesRunTogetherAreReadOnce)
{
    for (const int count : {32000, 64000}) {
        QString openTags;
        const char* pairNames[] = {"Value", "Key", "Name"};
        for (int i = 0; i < count; ++i)
            openTags += QStringLiteral("<p%1:%2>").arg(i).arg(QLatin1String(pairNames[i % 3]));
        EXPECT_EQ(MaskCredentials(openTags + QStringLiteral("<Key>TokenPair</Key><Value>S3CR3T</Value>")),
                  openTags + QStringLiteral("<Key>TokenPair</Key><Value>********</Value>"))
            << count;

        const QString pairNamesRunTogether = QStringLiteral("{Key:x").repeated(count);
        EXPECT_EQ(MaskCredentials(pairNamesRunTogether + QStringLiteral("\"TokenPair\":\"S3CR3T\"")),
                  pairNamesRunTogether + QStringLiteral("\"TokenPair\":\"********\""))
            << count;

        // Every object's Value is a bare word that runs to the end of the text.
        const QString pairs = QStringLiteral("{\"Key\":\"tn\"\"Value\":S3CR3T").repeated(count);
        EXPECT_EQ(MaskCredentials(pairs), QStringLiteral("{\"Key\":\"tn\"\"Value\":\"********\"")) << count;
    }
}

TEST(CleanServiceResponseTest, DropsTheTwentyOneCharactersAndKeepsEverythingElse)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"a_b(c)", "abc"},
        {"\"$<>|*`!@%^({[)}]+#_\\", ""},
        {":,;./-=&?' Az09", ":,;./-=&?' Az09"},
        {"{\"UploadDataResult\":{\"Details\":[],\"Successful\":true,\"PartnerWebAddress\":\"https:\\/\\/p.example\\/x\"}}",
         "UploadDataResult:Details:,Successful:true,PartnerWebAddress:https://p.example/x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanServiceResponse(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// A secret nested in entities or percent escapes deeper than the mask decodes (some
// thirty levels) is masked with the whole text, as one past the reading budget is.
TEST(MaskCredentialsTest, ASecretNestedPastTheDecodingDepthIsMaskedWhole)
{
    const auto entities = [](QString text, int times) {
        for (int i = 0; i < times; ++i)
            text = text.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('"'), QLatin1String("&quot;"));
        return text;
    };
    const auto percents = [](QString text, int times) {
        for (int i = 0; i < times; ++i)
            text = text.replace(QLatin1Char('%'), QLatin1String("%25")).replace(QLatin1Char('='), QLatin1String("%3D"));
        return text;
    };
    const QString json = QStringLiteral(R"({"tn":"S3CR3T"})");
    const QString link = QStringLiteral("https://p.example/x?tn=S3CR3T");
    for (const int times : {35, 60}) {
        EXPECT_EQ(MaskCredentials(QStringLiteral("<d>") + entities(json, times) + QStringLiteral("</d>")), CredentialMask())
            << times;
        EXPECT_EQ(MaskCredentials(percents(link, times) + QStringLiteral("&fn=1")), CredentialMask()) << times;
    }
    // Shallower, the secret alone gives way and the rest is kept.
    const QString deep = entities(json, 20);
    EXPECT_EQ(MaskCredentials(QStringLiteral("<d>") + deep + QStringLiteral("</d>")),
              QStringLiteral("<d>") + QString(deep).replace(QStringLiteral("S3CR3T"), CredentialMask()) + QStringLiteral("</d>"));
    const QString escaped = percents(link, 20);
    EXPECT_EQ(MaskCredentials(escaped), QString(escaped).replace(QStringLiteral("S3CR3T"), CredentialMask()));
}

// A link's parameter whose name ends in the link's blank, a name spelt with an entity, a
// value a few line ends below its name, and one given as an element: the value gives way
// to the mask and the rest is kept.
TEST(MaskCredentialsTest, TheValueAloneIsMaskedWhateverWritesItsNameOrItsEnd)
{
    const QString mask = CredentialMask();
    const QList<QPair<QString, QString>> cases = {
        {"https://p.example/x?password+=S3CR3T&fn=1", "https://p.example/x?password+=" + mask + "&fn=1"},
        {"https://p.example/x?id=1&Token++=S3CR3T", "https://p.example/x?id=1&Token++=" + mask},
        {"pass&#119;ord: S3CR3T, UserId: u", "pass&#119;ord: " + mask + ", UserId: u"},
        {"Password :\r\n\r\n S3CR3T\r\nUserId: u", "Password :\r\n\r\n " + mask + "\r\nUserId: u"},
        {"Password: <b>S3CR3T</b> kept", "Password: " + mask + " kept"},
        {"Password :\r\n <span class=\"s\">S3CR3T</span>\r\nkept", "Password :\r\n " + mask + "\r\nkept"},
    };
    for (const auto& [answer, logged] : cases)
        EXPECT_EQ(MaskCredentials(answer), logged) << answer.toStdString();
    // Nothing to mask: an empty value before an end tag, a sum in a link, an empty
    // element before an end tag on its line or the next, an entity alone.
    for (const char* kept : {"<d>Password:</d><e>u</e>", "https://p.example/x?a+=1&b=2", "<d>Password: <b></b></d><e>u</e>",
                             "<d>Password: <b></b>\r\n</d><e>u</e>", "<d>Password: &amp;</d>"})
        EXPECT_EQ(MaskCredentials(QString::fromUtf8(kept)), QString::fromUtf8(kept)) << kept;
}

// Every name the mask promises, its value behind an empty element (on its line or a
// few line ends below), an entity or an end tag that closes nothing, given as an element
// after an equals sign, or a link's parameter whose name ends in blanks written as "+"
// and "%20" in any mix: the value gives way to the mask, the rest is kept.
TEST(MaskCredentialsTest, AValueBehindMarkupOrALinksBlanksIsMaskedUnderEveryName)
{
    const QString mask = CredentialMask();
    // {shape with N for the name and S for the secret, the shape as logged}
    const QList<QPair<QString, QString>> namedShapes = {
        {"N: <b></b>S", "N: " + mask},
        {"N: <b> </b><i>&#160;</i> S\r\nkept", "N: " + mask + "\r\nkept"},
        {"{\"m\":\"N: <b></b>S\"}", "{\"m\":\"N: " + mask + "\"}"},
        {"N = <b>S</b>; kept", "N = " + mask + "; kept"},
        {"N = <b></b>S; kept", "N = " + mask + "; kept"},
        {"N=<span class=\"v\"><b>S</b></span>, kept", "N=" + mask + ", kept"},
        {"N = <b/>S; more", "N = " + mask},
        {"N: <b></b>\r\nS\r\nkept", "N: " + mask + "\r\nkept"},
        {"N: <b></b>\n\n S", "N: " + mask},
        {"N = <b></b>\r\nS; kept", "N = " + mask + "; kept"},
        {"N: &amp;S\r\nkept", "N: " + mask + "\r\nkept"},
        {"N = <b></b>&amp;S; kept", "N = " + mask + "; kept"},
        {"N: </c>S\r\nkept", "N: " + mask + "\r\nkept"},
    };
    const QList<QPair<QString, QString>> linkShapes = {
        {"https://p.example/x?N+%20=S&fn=1", "https://p.example/x?N+%20=" + mask + "&fn=1"},
        {"https://p.example/x?id=1&N%20+=S", "https://p.example/x?id=1&N%20+=" + mask},
        {"https://p.example/x?N%20%2B+=S#top", "https://p.example/x?N%20%2B+=" + mask + "#top"},
        {"https://p.example/x?N+%09=S&fn=1", "https://p.example/x?N+%09=" + mask + "&fn=1"},
    };
    // The names of values that are secrets wherever they stand, and the link-only keys.
    const QStringList secretNames = {"TokenPair", "PasswordResetLink", "tn",  "Password",    "pass_phrase",
                                     "access_token", "apiKey",         "client_secret", "Credentials", "Authorization",
                                     "pass",      "Cookie",            "user_pwd"};
    const QStringList linkNames = secretNames + QStringList{"k", "key"};
    int shapes = 0;
    auto check = [&](const QStringList& names, const QList<QPair<QString, QString>>& table) {
        for (const QString& name : names) {
            for (const auto& [shape, logged] : table) {
                // The secret's S is marked before the name goes in, so a name's own "S"
                // would stay.
                const QString answer = QString(shape).replace(QLatin1String("S"), QLatin1String("\x01")).replace(u'N', name)
                             .replace(QLatin1String("\x01"), QLatin1String("S3CR3T"));
                const QString expected = QString(logged).replace(u'N', name);
                const QString masked = MaskCredentials(answer);
                EXPECT_EQ(masked, expected) << answer.toStdString();
                EXPECT_FALSE(masked.contains(QLatin1String("S3CR"))) << answer.toStdString();
                ++shapes;
            }
        }
    };
    check(secretNames, namedShapes);
    check(linkNames, linkShapes);
    EXPECT_EQ(shapes, 13 * 13 + 15 * 4);
}

