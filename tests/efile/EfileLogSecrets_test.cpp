#include "EfileLogSecrets.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <random>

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
    BytesLower,         // a bytes literal's escapes of its UTF-8: "\x24", "\xc3\xa9"
    BytesUpper,         // the same in capitals: "\xC3\xA9"
    BytesOctal,         // a C string's octal escapes of its UTF-8: "\044", "\303\251"
    BytesOctalShort,    // the same without their zeros, one to three digits: "\64\60\67"
    Mixed,              // each character in the next of the ways above
    CEscapesMixed,      // a C string's escapes in turn: "\060", "\x31", "\u0032", "\063"
    CEscapesMixedShort, // the same, its octal as short as its byte allows: "\60", "\x31", "\u0032", "\6"
    CSignEscapes,       // a C string's escapes of the signs it escapes by a backslash alone: "\?", "\"", "\'", "\\"
};
constexpr Spelling kSpellings[] = {Spelling::Plain,         Spelling::PercentUpper,     Spelling::PercentLower,
                                   Spelling::PercentPlusBlank, Spelling::PercentTwice,  Spelling::EntityDecimal,
                                   Spelling::EntityHex,     Spelling::EntityNamed,      Spelling::EntityTwice,
                                   Spelling::JsonUnicode,   Spelling::JsonUnicodeTwice, Spelling::JsonEscaped,
                                   Spelling::BytesLower,    Spelling::BytesUpper,       Spelling::BytesOctal,
                                   Spelling::BytesOctalShort, Spelling::Mixed, Spelling::CEscapesMixed,
                                   Spelling::CEscapesMixedShort, Spelling::CSignEscapes};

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
        if (how == Spelling::CEscapesMixed || how == Spelling::CEscapesMixedShort) {
            // Octal, \x, then \u, in turn; a character past ASCII as its \u.
            const int step = turn++ % 3;
            if (code >= 0x80 || step == 2) {
                for (const QChar unit : character)
                    text += QStringLiteral("\\u%1").arg(unit.unicode(), 4, 16, QLatin1Char('0'));
            } else if (step == 1) {
                text += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
            } else {
                text += QLatin1Char('\\') + QStringLiteral("%1").arg(uint(code), how == Spelling::CEscapesMixed ? 3 : 0, 8,
                                                                      QLatin1Char('0'));
            }
            continue;
        }
        if (how == Spelling::CSignEscapes) {
            text += QStringLiteral("?\"'\\").contains(character) ? QLatin1Char('\\') + character : character;
            continue;
        }
        Spelling way = how;
        if (how == Spelling::Mixed) {
            const Spelling cycle[] = {Spelling::Plain,       Spelling::PercentUpper, Spelling::EntityHex,
                                      Spelling::JsonUnicode, Spelling::EntityNamed,  Spelling::BytesLower};
            way = cycle[turn++ % 6];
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
        case Spelling::BytesLower:
        case Spelling::BytesUpper:
            for (const char byte : character.toUtf8()) {
                const QString hex = QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'));
                text += QStringLiteral("\\x") + (way == Spelling::BytesUpper ? hex.toUpper() : hex);
            }
            break;
        case Spelling::BytesOctal:
            for (const char byte : character.toUtf8())
                text += QLatin1Char('\\') + QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
            break;
        case Spelling::BytesOctalShort:
            for (const char byte : character.toUtf8())
                text += QLatin1Char('\\') + QString::number(static_cast<unsigned char>(byte), 8);
            break;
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
// A password that holds a backslash before digits, which a C string's octal escape would
// read with them.
const QString kBackslashPassword = QStringLiteral("0123\\456");
// A password that holds a question mark, which a C string may write as \?.
const QString kQuestionPassword = QStringLiteral("Pa?s5word");

// The HTML names of the signs the secrets below hold, as a page may write them.
QString signName(char32_t c)
{
    switch (c) {
    case U'%': return QStringLiteral("percnt");
    case U'+': return QStringLiteral("plus");
    case U'&': return QStringLiteral("amp");
    case U';': return QStringLiteral("semi");
    case U'#': return QStringLiteral("num");
    case U'<': return QStringLiteral("lt");
    case U'>': return QStringLiteral("gt");
    case U'\'': return QStringLiteral("apos");
    case U' ': return {};
    default: return entityName(c);
    }
}

// The ways a request, a reply, a link or a page writes a text, each as its writer
// escapes it: a link's and a form's percent escapes, HTML's entities, JSON's escapes;
// and the spellings a reader decodes though few writers write them: the signs by their
// HTML names, the older names and the numbers without their semicolons, escapes in
// capitals and with zeros before their digits, a script's escapes of Latin-1 bytes, a
// text with only some of its characters escaped.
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
    {"JSON's \\u escapes in capitals, of every character",
     [](const QString& text) {
         QString units;
         for (const QChar unit : text)
             units += QStringLiteral("\\u") + QStringLiteral("%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper();
         return units;
     }},
    {"named entities",
     [](const QString& text) {
         return escapedSigns(text, [](char32_t code) {
             const QString name = signName(code);
             return name.isEmpty() ? QString::fromUcs4(&code, 1) : QLatin1Char('&') + name + QLatin1Char(';');
         });
     }},
    {"a page's text without the semicolons a page's reader needs none of",
     [](const QString& text) {
         QString escaped;
         for (const QChar c : text) {
             const QString name = c == u'&' ? QStringLiteral("amp") : c == u'<' ? QStringLiteral("lt") : c == u'>' ? QStringLiteral("gt")
                                  : c == u'"' ? QStringLiteral("quot") : c == u'\u00e9' ? QStringLiteral("eacute") : QString();
             escaped += name.isEmpty() ? QString(c) : QLatin1Char('&') + name;
         }
         return escaped;
     }},
    {"hex entities in capitals, zeros before their digits",
     [](const QString& text) {
         QString escaped;
         for (const char32_t code : text.toUcs4())
             escaped += QStringLiteral("&#X%1;").arg(uint(code), 6, 16, QLatin1Char('0')).toUpper();
         return escaped;
     }},
    {"decimal entities without their semicolons",
     [](const QString& text) {
         // Every character is one, so none is followed by a digit it could take for its own.
         QString escaped;
         for (const char32_t code : text.toUcs4())
             escaped += QStringLiteral("&#%1").arg(uint(code));
         return escaped;
     }},
    {"every other character escaped",
     [](const QString& text) {
         QString escaped;
         qsizetype turn = 0;
         for (const char32_t code : text.toUcs4()) {
             const QString character = QString::fromUcs4(&code, 1);
             escaped += turn++ % 2 ? percentEscaped(character, false) : character;
         }
         return escaped;
     }},
    {"a script's escape(): Latin-1 as %XX, every other unit as %uXXXX",
     [](const QString& text) {
         QString escaped;
         for (const QChar unit : text) {
             const char16_t code = unit.unicode();
             const bool kept = code < 0x80 && (unit.isLetterOrNumber() || QStringLiteral("@*_+-./").contains(unit));
             if (kept)
                 escaped += unit;
             else if (code < 0x100)
                 escaped += QStringLiteral("%%1").arg(uint(code), 2, 16, QLatin1Char('0')).toUpper();
             else
                 escaped += QStringLiteral("%u") + QStringLiteral("%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
         }
         return escaped;
     }},
    {"a bytes literal's \\x escapes of every byte",
     [](const QString& text) {
         QString escaped;
         for (const char byte : text.toUtf8())
             escaped += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'));
         return escaped;
     }},
    {"a bytes literal as it prints: ASCII as it is, every other byte \\x in capitals",
     [](const QString& text) {
         QString escaped;
         for (const char byte : text.toUtf8()) {
             const auto b = static_cast<unsigned char>(byte);
             escaped += b < 0x80 ? QString(QChar(b)) : QStringLiteral("\\x") + QStringLiteral("%1").arg(uint(b), 2, 16).toUpper();
         }
         return escaped;
     }},
    {"a C string's octal escapes of every byte, without their zeros",
     [](const QString& text) {
         QString escaped;
         for (const char byte : text.toUtf8())
             escaped += QLatin1Char('\\') + QString::number(static_cast<unsigned char>(byte), 8);
         return escaped;
     }},
    {"a script string's \\x and \\u{} escapes, of every character",
     [](const QString& text) {
         QString escaped;
         for (const char32_t code : text.toUcs4())
             escaped += code < 0x100 ? QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'))
                                     : QStringLiteral("\\u{%1}").arg(uint(code), 0, 16);
         return escaped;
     }},
};

// Passwords that hold what the encodings escape: a percent sign and two hex digits, a
// plus sign, an ampersand (before what could be an entity's name too), the signs of
// markup, quotation marks, a blank, a character past ASCII, one past Latin-1.
const char* const kEscapingSecrets[] = {
    "a%41", "50%off%41", "p%2Bq", "a+b c", "x&y;z", "&amp;lit", "<b>pw</b>", "q\"u'o>", "%25%", "r\u00e9&#t\\/",
    "pw\u20acx9Q",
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
    secrets.addSecret(kBackslashPassword);
    secrets.addSecret(kQuestionPassword);

    QStringList lines;
    QByteArray expected;
    for (const QString& secret : {kPassword, kPin, kTokenValue, kBackslashPassword, kQuestionPassword}) {
        for (const Spelling how : kSpellings) {
            const QString text = spelt(secret, how);
            const auto line = [&text](const QString& around) {
                return QString(around).replace(QLatin1String("{S}"), text);
            };
            const QString request = QStringLiteral("REQUEST = {\"userId\": \"u1\", \"note\": \"{S}\", \"n\": 3}");
            const QString reply = QStringLiteral("RESPONSE = Details: seen {S}, then {S}KeepMe42 <b>{S}</b>");
            const QString bytes = QStringLiteral("BYTES = b'{S}'");
            const QString link = QStringLiteral("GET https://p.example/a?note={S}&n=1");
            for (const QString& around : {request, reply, bytes, link}) {
                lines << line(around);
                expected += QString(around).replace(QLatin1String("{S}"), CredentialMask()).toUtf8() + "\r\n";
            }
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

// The credentials a reply hands out, under a credential's name or as a credential
// pair's Value, in a reply carried as a JSON string too: masked wherever else the reply
// or another line holds them; what they stand beside is not. A number under a
// credential's name is one. What a member only says of a credential (that a password
// expired, how long a token lives, which scheme it has), a flag under a credential's
// name, and a PIN, which no reply hands out, are no credentials: the same words and
// numbers stay readable wherever else they stand.
TEST(EfileLogSecretsTest, AReplyHandsOutTheCredentialsItsCredentialNamesGiveAndNothingElse)
{
    const QString reply = QStringLiteral(
        R"({"CreateOrRetrieveAccountResult":{"Details":[{"Key":"PasswordExpired","Value":"False"},)"
        R"({"Key":"TokenLifetime","Value":"3600"}],"UserId":"5f3600aa","TokenPair":"tn=Tok3nValue",)"
        R"("PasswordResetLink":"https:\/\/r.example\/reset?k=AbC_123","passwordLength":8,"TokenType":"Bearer",)"
        R"("Pairs":[{"Key":"tn","Value":"P4irValue"},{"Key":"Form","Value":"W-2C"}],"pin":90210,)"
        R"("access_token":"True","apiKey":12345678,"AccountAlreadyExists":true,"Successful":"False"}})");
    EfileLogSecrets secrets;
    secrets.addReplyCredentials(reply);
    secrets.addReplyCredentials(QStringLiteral(R"("{\"d\":{\"access_token\":\"Wr4pped\"}}")"));
    secrets.addReplyCredentials(QStringLiteral("TokenPair: N0tJson"));
    const QString mask = CredentialMask();
    EXPECT_EQ(secrets.masked(QStringLiteral("Tok3nValue https://r.example/reset?k=AbC_123 P4irValue Wr4pped 12345678")),
              QStringList(5, mask).join(QLatin1Char(' ')));
    for (const char* kept : {"u-1234 8 W-2C ok Form N0tJson 90210", R"({"Successful":"False","Ok":"True"})",
                             "https://h.example/x?timeout=3600&id=5f3600aa", "Authorization scheme Bearer accepted"})
        EXPECT_EQ(secrets.masked(QString::fromUtf8(kept)), QString::fromUtf8(kept));
}

// A credential of any length is masked wherever a reply or another line holds it again,
// a long signed token too; the rest of the line stays.
TEST(EfileLogSecretsTest, ALongCredentialIsMaskedWhereverItStandsAgain)
{
    for (const qsizetype length : {qsizetype(1100), qsizetype(200000)}) {
        QString token;
        for (qsizetype i = 0; i < length; ++i)
            token += QChar(u'A' + char16_t((i * 7) % 26));
        const QString reply = QStringLiteral(R"({"TokenPair":"tn=%1","Details":["Session %1 opened"]})").arg(token);
        EfileLogSecrets secrets;
        secrets.addReplyCredentials(reply);
        const QString mask = CredentialMask();
        EXPECT_EQ(MaskCredentials(secrets.masked(reply)),
                  QStringLiteral(R"({"TokenPair":"%1","Details":["Session %1 opened"]})").arg(mask))
            << length;
        EXPECT_EQ(secrets.masked(QStringLiteral("Partner address = https://p.example/x?a=1&t=") + token
                                 + QStringLiteral("&fn=1")),
                  QStringLiteral("Partner address = https://p.example/x?a=1&t=") + mask + QStringLiteral("&fn=1"))
            << length;
    }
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

// Many secrets that begin and end alike, one inside another, met one after another and
// overlapping in a line, are each masked wherever the line holds them, found in one
// reading (overlapping and adjacent ones masked as the reference masks them), and a
// secret whose parts stand in pieces read in different ways ("a%62" and "c&#100;" of
// "ab cd") is masked from its first piece to its last.
TEST(EfileLogSecretsTest, ManySecretsAlikeAreEachMaskedWhereverTheLineHoldsThem)
{
    std::mt19937 random(2015);
    const QString letters = QStringLiteral("ab c<");
    const auto word = [&](int shortest, int longest) {
        QString text;
        const int length = shortest + int(random() % unsigned(longest - shortest + 1));
        for (int i = 0; i < length; ++i)
            text += letters.at(int(random() % unsigned(letters.size())));
        return text;
    };
    for (int round = 0; round < 40; ++round) {
        EfileLogSecrets secrets;
        QStringList held;
        for (int i = 0; i < 60; ++i) {
            held << word(1, 7);
            secrets.addSecret(held.last());
        }
        const QString line = word(200, 400);
        // Every place a secret stands, overlapping ones as one part.
        QList<std::pair<qsizetype, qsizetype>> parts;
        for (const QString& text : std::as_const(held)) {
            for (qsizetype at = line.indexOf(text); at >= 0; at = line.indexOf(text, at + 1))
                parts.append({at, at + text.size()});
        }
        std::sort(parts.begin(), parts.end());
        QString expected;
        qsizetype done = 0;
        for (qsizetype i = 0; i < parts.size();) {
            auto [from, to] = parts.at(i++);
            while (i < parts.size() && parts.at(i).first < to)
                to = std::max(to, parts.at(i++).second);
            expected += line.mid(done, from - done) + CredentialMask();
            done = to;
        }
        expected += line.mid(done);
        EXPECT_EQ(secrets.masked(line).toStdString(), expected.toStdString()) << round;
    }

    EfileLogSecrets split;
    split.addSecret(QStringLiteral("ab cd"));
    EXPECT_EQ(split.masked(QStringLiteral("x a%62 c&#100; y")), QStringLiteral("x ") + CredentialMask() + QStringLiteral(" y"));
}

// A line whose escapes nest deeper than the rule decodes, or one piece of which reads in
// so many ways that reading them all would cost far more than the line's length, is
// masked whole rather than written as it stands; a line with no secret in it is written
// as it stands even so.
TEST(EfileLogSecretsTest, ALineTooCostlyToReadIsMaskedWhole)
{
    EfileLogSecrets secrets;
    secrets.addSecret(QStringLiteral("Pa55w0rd!"));
    const QString deep = QStringLiteral("RESPONSE = %") + QStringLiteral("25").repeated(40) + QStringLiteral("41");
    EXPECT_EQ(secrets.masked(deep), CredentialMask());
    EXPECT_EQ(secrets.masked(QStringLiteral("RESPONSE = %") + QStringLiteral("25").repeated(20) + QStringLiteral("41")),
              QStringLiteral("RESPONSE = %") + QStringLiteral("25").repeated(20) + QStringLiteral("41"));
    const QString tangled = QStringLiteral("RESPONSE = ") + QStringLiteral("%2525&amp;amp;\\\\\\\\++").repeated(1 << 16);
    EXPECT_EQ(secrets.masked(tangled), CredentialMask());
    EfileLogSecrets none;
    EXPECT_EQ(none.masked(tangled), tangled);
}

// A credential's name masks the value it gives whatever its characters and its JSON
// type: a token pair or a reset link of digits, quoted or a number, a PIN of one digit,
// true, false and null, in the reply's line; and digits a reply hands out as a
// credential are masked wherever else the block holds them. What a member only says of
// a credential, and nothing at all, stays readable.
TEST(EfileLogSecretsTest, ACredentialsNameMasksItsValueWhateverItsCharactersAndItsType)
{
    // Each name, and whether a reply hands out the credential it names (a PIN it never
    // does: a PIN is masked only where its name gives it).
    const struct {
        const char* name;
        bool handedOut;
    } names[] = {{"TokenPair", true},     {"PasswordResetLink", true}, {"tn", true},
                 {"password", true},      {"pin", false},              {"access_token", true},
                 {"apiKey", true},        {"client_secret", true},     {"NewPassword2", true}};
    const char* const values[] = {R"("918273645501")", "918273645501", "7", "-12.5", "true", "false", "null",
                                  R"("abc")", R"("tn=918273645501")", R"(" 918273645501 ")"};
    const QString mask = CredentialMask();
    for (const auto& [name, handedOut] : names) {
        for (const char* value : values) {
            const QString reply = QStringLiteral(R"({"%1":%2,"Ok":true})").arg(QString::fromLatin1(name), QString::fromLatin1(value));
            EfileLogSecrets secrets;
            secrets.addReplyCredentials(reply);
            const QString address = QStringLiteral("https://p.example/Status.aspx?id=9&918273645501&fn=1");
            const QStringList written =
                QString::fromUtf8(writtenToLog({QStringLiteral("RESPONSE = ") + reply, QStringLiteral("Partner address = ") + address},
                                               secrets))
                    .split(QStringLiteral("\r\n"));
            SCOPED_TRACE(reply.toStdString());
            ASSERT_EQ(written.size(), 3);
            // The value as the mask, quoted where the name's mask gives a bare value one.
            const QString masked = QStringLiteral(R"(RESPONSE = {"%1":%2,"Ok":true})").arg(QString::fromLatin1(name));
            EXPECT_TRUE(written[0] == masked.arg(mask) || written[0] == masked.arg(QLatin1Char('"') + mask + QLatin1Char('"')))
                << written[0].toStdString();
            const bool digits = handedOut && QByteArray(value).contains("918273645501");
            EXPECT_EQ(written[1], QStringLiteral("Partner address = ")
                                      + (digits ? QStringLiteral("https://p.example/Status.aspx?id=9&") + mask + QStringLiteral("&fn=1")
                                                : address));
        }
    }
    // The same in texts of other shapes: a null reset link or token pair, a count under a
    // password's whole name, a flag in a link.
    const struct {
        const char* text;
        const char* logged;
    } shapes[] = {
        {R"({"PasswordResetLink":null,"UserId":"u"})", R"({"PasswordResetLink":"{M}","UserId":"u"})"},
        {R"({"PasswordExpired":true,"PasswordLength":8,"PasswordResetLink":"","TokenPair":null})",
         R"({"PasswordExpired":true,"PasswordLength":8,"PasswordResetLink":"","TokenPair":"{M}"})"},
        {"pass: 3, fail: 0", "pass: {M}, fail: 0"},
        {"https://p.example/x?RememberPassword=true&PasswordLength=8", "https://p.example/x?RememberPassword={M}&PasswordLength=8"},
        {"<TokenPair>918273645501</TokenPair><Ok>true</Ok>", "<TokenPair>{M}</TokenPair><Ok>true</Ok>"},
    };
    for (const auto& [text, logged] : shapes) {
        EXPECT_EQ(writtenToLog({QString::fromLatin1(text)}, EfileLogSecrets()),
                  QString::fromLatin1(logged).replace(QLatin1String("{M}"), mask).toUtf8() + "\r\n");
    }
    for (const char* kept : {R"({"PasswordLength":8,"PasswordExpired":true,"TokenLifetime":3600,"Ok":true})",
                             R"({"tokenType":"bearer","PasswordResetLink":"","TokenPair":"","InvalidPasswordAttempts":3})"}) {
        EfileLogSecrets secrets;
        secrets.addReplyCredentials(QString::fromLatin1(kept));
        EXPECT_EQ(writtenToLog({QString::fromLatin1(kept), QStringLiteral("8 3600 3")}, secrets),
                  QByteArray(kept) + "\r\n8 3600 3\r\n");
    }
}
