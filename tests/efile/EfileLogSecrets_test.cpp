#include "EfileLogSecrets.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

#include "EfileCredentialMask.h"
#include "EfileRequestLog.h"

namespace {

// The ways a request, a reply or a link may spell a text.
enum class Spelling {
    Plain,
    PercentUpper,       // "%24"
    PercentLower,       // "%c3%a9"
    PercentPlusBlank,   // a blank as "+", the rest "%24"
    PercentTwice,       // "%2524"
    EntityDecimal,      // "&#36;"
    EntityHex,          // "&#x24;"
    EntityNamed,        // "&dollar;" where the character has a name, else as it is
    EntityTwice,        // "&amp;#36;"
    JsonUnicode,        // "\u0024"
    JsonUnicodeTwice,   // "\\u0024"
    JsonEscaped,        // as a JSON string holds it: "\"", "\\"
    Mixed,              // each character in the next of the ways above
};
constexpr Spelling kSpellings[] = {Spelling::Plain,         Spelling::PercentUpper,     Spelling::PercentLower,
                                   Spelling::PercentPlusBlank, Spelling::PercentTwice,  Spelling::EntityDecimal,
                                   Spelling::EntityHex,     Spelling::EntityNamed,      Spelling::EntityTwice,
                                   Spelling::JsonUnicode,   Spelling::JsonUnicodeTwice, Spelling::JsonEscaped,
                                   Spelling::Mixed};

// The HTML names of the characters the secrets below hold.
QString entityName(char32_t c)
{
    switch (c) {
    case U'$': return QStringLiteral("dollar");
    case U'&': return QStringLiteral("amp");
    case U'"': return QStringLiteral("quot");
    case U'!': return QStringLiteral("excl");
    case U'\\': return QStringLiteral("bsol");
    case U'/': return QStringLiteral("sol");
    case U'=': return QStringLiteral("equals");
    case U':': return QStringLiteral("colon");
    case U'_': return QStringLiteral("lowbar");
    case U'\u00e9': return QStringLiteral("eacute");
    default: return {};
    }
}

QString percentEscaped(const QString& character, bool lower, const QString& before = QString())
{
    QString spelt;
    for (const char byte : character.toUtf8()) {
        const QString hex = QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'));
        spelt += QLatin1Char('%') + before + (lower ? hex : hex.toUpper());
    }
    return spelt;
}

QString spelt(const QString& secret, Spelling how)
{
    if (how == Spelling::JsonEscaped) {
        const QByteArray array = QJsonDocument(QJsonArray{secret}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(array.mid(2, array.size() - 4));
    }
    QString text;
    int turn = 0;
    for (const char32_t code : secret.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        Spelling way = how;
        if (how == Spelling::Mixed) {
            const Spelling cycle[] = {Spelling::Plain, Spelling::PercentUpper, Spelling::EntityHex, Spelling::JsonUnicode,
                                      Spelling::EntityNamed};
            way = cycle[turn++ % 5];
        }
        switch (way) {
        case Spelling::PercentUpper: text += percentEscaped(character, false); break;
        case Spelling::PercentLower: text += percentEscaped(character, true); break;
        case Spelling::PercentPlusBlank:
            text += code == U' ' ? QStringLiteral("+") : percentEscaped(character, false);
            break;
        case Spelling::PercentTwice: text += percentEscaped(character, false, QStringLiteral("25")); break;
        case Spelling::EntityDecimal: text += QStringLiteral("&#%1;").arg(uint(code)); break;
        case Spelling::EntityHex: text += QStringLiteral("&#x%1;").arg(uint(code), 0, 16); break;
        case Spelling::EntityNamed:
            text += entityName(code).isEmpty() ? character : QLatin1Char('&') + entityName(code) + QLatin1Char(';');
            break;
        case Spelling::EntityTwice: text += QStringLiteral("&amp;#%1;").arg(uint(code)); break;
        case Spelling::JsonUnicode:
        case Spelling::JsonUnicodeTwice:
            for (const QChar unit : character)
                text += (way == Spelling::JsonUnicode ? QStringLiteral("\\u") : QStringLiteral("\\\\u"))
                        + QStringLiteral("%1").arg(unit.unicode(), 4, 16, QLatin1Char('0'));
            break;
        default: text += character; break;
        }
    }
    return text;
}

// The log file a block is appended to in a new program folder, as the file holds it.
QByteArray writtenToLog(const QStringList& lines, const EfileLogSecrets& secrets)
{
    const QTemporaryDir folder;
    const QString programFolder = folder.path() + QLatin1Char('/');
    EXPECT_TRUE(AppendEfileLogBlock(programFolder, lines, secrets));
    QFile log(EfileLogPath(programFolder));
    EXPECT_TRUE(log.open(QIODevice::ReadOnly));
    return log.readAll();
}

const QString kPassword = QStringLiteral("Pa$$ w0rd&\"\u00e9\\/!");
const QString kPin = QStringLiteral("4821");
const QString kToken = QStringLiteral("TokenPair:tn=4XqZ-9_kL2");
const QString kTokenValue = QStringLiteral("4XqZ-9_kL2");

// The ways a request, a reply, a link or a page writes a text, each as its writer
// escapes it: a link's and a form's percent escapes, HTML's entities, JSON's escapes.
struct Encoding {
    const char* name;
    std::function<QString(const QString&)> encode;
};

// Every character but a letter or a digit, each in the form `spell` gives it.
QString escapedSigns(const QString& text, const std::function<QString(char32_t)>& spell)
{
    QString escaped;
    for (const char32_t code : text.toUcs4())
        escaped += code < 0x80 && QChar(char16_t(code)).isLetterOrNumber() ? QString(QChar(char16_t(code))) : spell(code);
    return escaped;
}

const Encoding kEncodings[] = {
    {"as it is", [](const QString& text) { return text; }},
    {"a link's escapes", [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }},
    {"every byte escaped in lower case",
     [](const QString& text) {
         QString escaped;
         for (const char byte : text.toUtf8())
             escaped += QStringLiteral("%%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'));
         return escaped;
     }},
    {"a form's field",
     [](const QString& text) {
         return QString::fromLatin1(QUrl::toPercentEncoding(text, " ")).replace(QLatin1Char(' '), QLatin1Char('+'));
     }},
    {"a page's text", [](const QString& text) { return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;")); }},
    {"decimal entities", [](const QString& text) {
         return escapedSigns(text, [](char32_t code) { return QStringLiteral("&#%1;").arg(uint(code)); });
     }},
    {"hex entities of every character",
     [](const QString& text) {
         QString escaped;
         for (const char32_t code : text.toUcs4())
             escaped += QStringLiteral("&#x%1;").arg(uint(code), 0, 16);
         return escaped;
     }},
    {"a JSON string",
     [](const QString& text) {
         const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
         return QString::fromUtf8(array.mid(2, array.size() - 4)).replace(QLatin1Char('/'), QLatin1String("\\/"));
     }},
    {"JSON's \\u escapes", [](const QString& text) {
         return escapedSigns(text, [](char32_t code) {
             QString units;
             for (const QChar unit : QString::fromUcs4(&code, 1))
                 units += QStringLiteral("\\u%1").arg(unit.unicode(), 4, 16, QLatin1Char('0'));
             return units;
         });
     }},
};

// Passwords that hold what the encodings escape: a percent sign and two hex digits, a
// plus sign, an ampersand (before what could be an entity's name too), the signs of
// markup, quotation marks, a blank, a character past ASCII.
const char* const kEscapingSecrets[] = {
    "a%41", "50%off%41", "p%2Bq", "a+b c", "x&y;z", "&amp;lit", "<b>pw</b>", "q\"u'o>", "%25%", "r\u00e9&#t\\/",
};

} // namespace

// The account's password and PIN and the log-in token, each in every spelling, in a
// request and a reply under names that say nothing of a secret: the log file holds
// none of them, and every other character of the lines as it was.
TEST(EfileLogSecretsTest, EverySecretTheProgramHoldsIsMaskedInEverySpellingAndTheRestKept)
{
    EfileLogSecrets secrets;
    secrets.addSecret(kPassword);
    secrets.addSecret(kPin);
    secrets.addCredential(kToken);

    QStringList lines;
    QByteArray expected;
    for (const QString& secret : {kPassword, kPin, kTokenValue}) {
        for (const Spelling how : kSpellings) {
            const QString text = spelt(secret, how);
            const auto line = [&text](const QString& around) {
                return QString(around).replace(QLatin1String("{S}"), text);
            };
            const QString request = QStringLiteral("REQUEST = {\"userId\": \"u1\", \"note\": \"{S}\", \"n\": 3}");
            const QString reply = QStringLiteral("RESPONSE = Details: seen {S}, then {S}KeepMe42 <b>{S}</b>");
            lines << line(request) << line(reply);
            expected += QString(request).replace(QLatin1String("{S}"), CredentialMask()).toUtf8() + "\r\n"
                        + QString(reply).replace(QLatin1String("{S}"), CredentialMask()).toUtf8() + "\r\n";
        }
    }
    // A part of a secret is no secret: it stays.
    lines << QStringLiteral("Pa$$ w0rd& 482 4XqZ-9");
    expected += "Pa$$ w0rd& 482 4XqZ-9\r\n";
    EXPECT_EQ(writtenToLog(lines, secrets).toStdString(), expected.toStdString());

    // Without secrets, or with empty ones, a line reaches the log as it was.
    EfileLogSecrets none;
    none.addSecret(QString());
    none.addCredential(QStringLiteral("tn="));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.masked(kPassword), kPassword);
}


// A password that holds escapes of its own, written in a request or a reply in every
// spelling a reader could decode back to it: as it is, through any one of the
// encodings, or through one and then another (a link's escapes in a JSON string, a
// form's field on a page, a text escaped twice). The log file holds none of them, and
// every other character of the lines as it was.
TEST(EfileLogSecretsTest, APasswordHoldingEscapesIsMaskedInEverySpellingAReaderCouldDecode)
{
    for (const char* secret : kEscapingSecrets) {
        const QString password = QString::fromUtf8(secret);
        EfileLogSecrets secrets;
        secrets.addSecret(password);
        QStringList lines;
        QStringList expected;
        std::vector<std::string> spellings;
        for (const Encoding& inner : kEncodings) {
            for (const Encoding& outer : kEncodings) {
                const QString spelt = outer.encode(inner.encode(password));
                for (const char* around : {"REQUEST = {\"userId\": \"u1\", \"note\": \"{S}\", \"n\": 3}",
                                           "RESPONSE = <p>Seen {S}</p>KeepMe42 {S}"}) {
                    lines << QString::fromUtf8(around).replace(QLatin1String("{S}"), spelt);
                    expected << QString::fromUtf8(around).replace(QLatin1String("{S}"), CredentialMask());
                    spellings.push_back(std::string(secret) + " through " + inner.name + ", then " + outer.name + ": "
                                        + lines.last().toStdString());
                }
            }
        }
        const QStringList written = QString::fromUtf8(writtenToLog(lines, secrets)).split(QStringLiteral("\r\n"));
        ASSERT_EQ(written.size(), lines.size() + 1) << secret;
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(written[i], expected[i]) << spellings[size_t(i)];
    }
}

// A secret that holds another is masked whole; the token is masked whole where it
// stands as the program holds it, and its value alone where that stands without it.
TEST(EfileLogSecretsTest, TheLongerSecretIsMaskedWholeAndATokensValueAlone)
{
    EfileLogSecrets secrets;
    secrets.addSecret(QStringLiteral("4XqZ"));
    secrets.addCredential(kToken);
    EXPECT_EQ(secrets.masked(QStringLiteral("https://p.example/a?TokenPair:tn=4XqZ-9_kL2&fn=1")),
              QStringLiteral("https://p.example/a?") + CredentialMask() + QStringLiteral("&fn=1"));
    EXPECT_EQ(secrets.masked(QStringLiteral("session 4XqZ-9_kL2 and 4XqZ.")),
              QStringLiteral("session ") + CredentialMask() + QStringLiteral(" and ") + CredentialMask()
                  + QStringLiteral("."));
    // A value of fewer than four characters after its names is no credential of its own.
    EfileLogSecrets shortToken;
    shortToken.addCredential(QStringLiteral("tn=ab"));
    EXPECT_EQ(shortToken.masked(QStringLiteral("tn=ab, ab")), CredentialMask() + QStringLiteral(", ab"));
}

// The credentials a reply hands out, under a secret's name or as a secret pair's Value,
// in a reply carried as a JSON string too: masked wherever else the reply or another
// line holds them; what they stand beside is not.
TEST(EfileLogSecretsTest, AReplyHandsOutTheCredentialsItsSecretNamesGive)
{
    const QString reply = QStringLiteral(
        R"({"CreateOrRetrieveAccountResult":{"Details":"ok","UserId":"u-1234","TokenPair":"tn=Tok3nValue",)"
        R"("PasswordResetLink":"https:\/\/r.example\/reset?k=AbC_123","passwordLength":8,)"
        R"("Pairs":[{"Key":"tn","Value":"P4irValue"},{"Key":"Form","Value":"W-2C"}],"pin":90210}})");
    EfileLogSecrets secrets;
    secrets.addReplyCredentials(reply);
    secrets.addReplyCredentials(QStringLiteral(R"("{\"d\":{\"access_token\":\"Wr4pped\"}}")"));
    secrets.addReplyCredentials(QStringLiteral("TokenPair: N0tJson"));
    const QString mask = CredentialMask();
    EXPECT_EQ(secrets.masked(QStringLiteral("Tok3nValue https://r.example/reset?k=AbC_123 P4irValue 90210 Wr4pped")),
              QStringList(5, mask).join(QLatin1Char(' ')));
    EXPECT_EQ(secrets.masked(QStringLiteral("u-1234 8 W-2C ok Form N0tJson")), QStringLiteral("u-1234 8 W-2C ok Form N0tJson"));
}

// The one-time key a reset link carries is masked wherever it stands once the link is
// received, without the link too, plain or escaped; the link's other parameters stay.
TEST(EfileLogSecretsTest, AResetLinksKeyIsMaskedWhereverItStandsWithoutTheLink)
{
    EfileLogSecrets secrets;
    secrets.addReplyCredentials(
        QStringLiteral(R"({"R":{"PasswordResetLink":"https:\/\/r.example\/reset?id=77&k=Ab%2FC_123#top"}})"));
    secrets.addCredential(QStringLiteral("https://r.example/signin?fn=Form1&key=Zq9+Y8"));
    const QString mask = CredentialMask();
    EXPECT_EQ(secrets.masked(QStringLiteral("key: Ab/C_123, https://p.example/x?k=Ab%2fC_123&fn=1, Zq9 Y8 KeepMe42")),
              QStringLiteral("key: ") + mask + QStringLiteral(", https://p.example/x?k=") + mask
                  + QStringLiteral("&fn=1, ") + mask + QStringLiteral(" KeepMe42"));
    EXPECT_EQ(secrets.masked(QStringLiteral("id 77 Form1")), QStringLiteral("id 77 Form1"));
}
