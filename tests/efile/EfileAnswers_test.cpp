/*
 * Feeds finished service answers to the retrieve, create, log-in and renewal handlers and checks
 * the outcome each one reads from them. Most inputs are JSON put together by one helper and passed
 * through CleanServiceResponse, so those cases depend on the cleaner as well as on the handler.
 * The remaining inputs are typed directly in cleaned form, or are text with none of the service's
 * fields. The tests need neither a connection nor a data file.
 */
#include "EfileAnswers.h"

#include <gtest/gtest.h>

#include "EfileServiceText.h"
#include "OpenDataFile.h"

namespace {

const QString kGuid = QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427");

// A CreateOrRetrieveAccount answer as the service writes it, already cleaned.
QString answer(const QString& details, const QString& userId, const char* exists, const char* created)
{
    // The details go into the array raw, so a caller brings its own JSON quotes, while exists and
    // created are written as bare words. The link's slashes are escaped here and expected plain in
    // the outcomes. TokenPair has to stay the last field, because the log-in test expects the
    // token from the end of the text.
    const QString json = QStringLiteral("{\"CreateOrRetrieveAccountResult\":{\"Details\":[") + details
        + QStringLiteral("],\"Successful\":true,\"UserId\":\"") + userId
        + QStringLiteral("\",\"AccountAlreadyExists\":") + QLatin1String(exists)
        + QStringLiteral(",\"AccountCreated\":") + QLatin1String(created)
        + QStringLiteral(",\"PasswordResetLink\":\"https:\\/\\/p.example\\/General\\/Reset.aspx?id=7\","
                         "\"TokenPair\":\"tn=ABCDEFGHIJKLMNOPQRSTUVWXYZ\"}}");
    return CleanServiceResponse(json);
}

} // namespace

TEST(EfileAnswersTest, RetrieveAnswers)
{
    using Kind = RetrieveOutcome::Kind;
    const QString zeros = QStringLiteral("00000000-0000-0000-0000-000000000000");
    // The first two rows differ in nothing but the user id, and that alone decides between
    // Retrieved and InvalidCombination. The Retrieved and NoAccount rows expect an empty link
    // although their answers carry one, so a link in the text is not reason enough to hand it on.
    const struct {
        QString cleaned;
        Kind kind;
        QString userId;
        QString resetLink;
    } cases[] = {
        {answer({}, kGuid, "true", "false"), Kind::Retrieved, kGuid, {}},
        {answer({}, zeros, "true", "false"), Kind::InvalidCombination, zeros,
         QStringLiteral("https://p.example/General/Reset.aspx?id=7")},
        {QStringLiteral("Result:Details:Invalid password,PasswordResetLink:https://p.example/r"),
         Kind::InvalidCombination, {}, QStringLiteral("https://p.example/r")},
        {answer({}, QString(), "false", "false"), Kind::NoAccount, {}, {}},
        {QStringLiteral("Server Error in Application"), Kind::Unrecognised, {}, {}},
    };
    for (const auto& c : cases) {
        const RetrieveOutcome outcome = HandleRetrieveAnswer(c.cleaned);
        EXPECT_EQ(outcome.kind, c.kind) << c.cleaned.toStdString();
        EXPECT_EQ(outcome.userId, c.userId) << c.cleaned.toStdString();
        EXPECT_EQ(outcome.resetLink, c.resetLink) << c.cleaned.toStdString();
    }
}

TEST(EfileAnswersTest, CreateAnswers)
{
    // Details are expected with a semicolon after the entry, on success and on failure alike, so
    // the service's message survives a refusal. An empty answer counts as failed and leaves both
    // texts empty.
    const struct {
        QString cleaned;
        bool failed;
        QString details;
        QString userId;
    } cases[] = {
        {answer(QStringLiteral("\"Created\""), kGuid, "false", "true"), false, QStringLiteral("Created;"), kGuid},
        // AccountCreated false, but a user id in GUID form: a success all the same.
        {answer(QStringLiteral("\"Pending\""), kGuid, "false", "false"), false, QStringLiteral("Pending;"), kGuid},
        {answer(QStringLiteral("\"Email in use\""), QStringLiteral("00000000-0000-0000-0000-000000000000"), "true",
                "false"),
         true, QStringLiteral("Email in use;"), QStringLiteral("00000000-0000-0000-0000-000000000000")},
        {QString(), true, QString(), QString()},
    };
    for (const auto& c : cases) {
        const CreateOutcome outcome = HandleCreateAnswer(c.cleaned);
        EXPECT_EQ(outcome.failed, c.failed) << c.cleaned.toStdString();
        EXPECT_EQ(outcome.details, c.details) << c.cleaned.toStdString();
        EXPECT_EQ(outcome.userId, c.userId) << c.cleaned.toStdString();
    }
}

TEST(EfileAnswersTest, LogInAnswers)
{
    using Kind = LoginOutcome::Kind;
    const QString token = QStringLiteral("TokenPair:tn=ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The prefix "TokenPair:" has 10 characters, "tn=" has 3 and the letters are 26, which makes
    // 39. A sample of another length would make the comparison below fail for a reason that has
    // nothing to do with the handler.
    ASSERT_EQ(token.size(), 39);

    // Both markers: the true-marker wins; the token is the last 39 characters.
    const QString both = answer(QStringLiteral("\"Invalid password\""), kGuid, "true", "false");
    LoginOutcome outcome = HandleLoginAnswer(both);
    EXPECT_EQ(outcome.kind, Kind::Success);
    EXPECT_EQ(outcome.userId, kGuid);
    EXPECT_EQ(outcome.token, token);

    // The account exists here too, as in the answer before, yet the user id turns the log-in into
    // a failure. Unlike the retrieve handler, this one does not hand the refused id back.
    outcome = HandleLoginAnswer(answer({}, QStringLiteral("00000000-0000-0000-0000-000000000000"), "true", "false"));
    EXPECT_EQ(outcome.kind, Kind::Failed);
    EXPECT_TRUE(outcome.userId.isEmpty());
    EXPECT_EQ(outcome.resetLink, QStringLiteral("https://p.example/General/Reset.aspx?id=7"));

    // The password message is enough to bring the reset link even though the account field reads
    // false. The text still ends in a token, which must not be passed on after a failure.
    outcome = HandleLoginAnswer(answer(QStringLiteral("\"Invalid password\""), QString(), "false", "false"));
    EXPECT_EQ(outcome.kind, Kind::Failed);
    EXPECT_EQ(outcome.resetLink, QStringLiteral("https://p.example/General/Reset.aspx?id=7"));
    EXPECT_FALSE(outcome.token.has_value());

    // No account: failed, but the reset link stays what it was.
    outcome = HandleLoginAnswer(QStringLiteral("Result:AccountAlreadyExists:false"));
    EXPECT_EQ(outcome.kind, Kind::Failed);
    EXPECT_FALSE(outcome.resetLink.has_value());

    // Text without any of the expected markers is kept apart from a refused log-in.
    outcome = HandleLoginAnswer(QStringLiteral("Service Unavailable"));
    EXPECT_EQ(outcome.kind, Kind::Unrecognised);
    EXPECT_TRUE(outcome.userId.isEmpty());
}

TEST(EfileAnswersTest, RenewalAnswersGiveTheTokenOrTheResetLink)
{
    RenewalOutcome outcome = HandleRenewalAnswer(answer({}, kGuid, "true", "false"));
    EXPECT_EQ(outcome.token, QStringLiteral("TokenPair:tn=ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_TRUE(outcome.resetLink.isEmpty());
    outcome = HandleRenewalAnswer(answer(QStringLiteral("\"Invalid password\""), QString(), "false", "false"));
    EXPECT_FALSE(outcome.token.has_value());
    EXPECT_EQ(outcome.resetLink, QStringLiteral("https://p.example/General/Reset.aspx?id=7"));
    // Without the password message the link in the answer is ignored, so the caller gets an empty
    // one.
    outcome = HandleRenewalAnswer(answer({}, QString(), "false", "false"));
    EXPECT_TRUE(outcome.resetLink.isEmpty());
}
