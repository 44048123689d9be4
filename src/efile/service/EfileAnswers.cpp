#include "EfileAnswers.h"

#include "EfileServiceText.h"

namespace {

const QString kResultDetails = QStringLiteral("CreateOrRetrieveAccountResult:Details:");

bool contains(const QString& text, const char* marker)
{
    return text.contains(QLatin1String(marker), Qt::CaseInsensitive);
}

QString fiveBlanks()
{
    return QString(5, QLatin1Char(' '));
}

// What follows "PasswordResetLink:" once the marker was turned into five blanks.
QString afterResetMarker(const QString& cleaned)
{
    QString text = cleaned;
    text.replace(QStringLiteral("PasswordResetLink:"), fiveBlanks());
    return RestAfter(text, fiveBlanks());
}

} // namespace

QString ExtractUserId(const QString& cleaned, const QString& separator)
{
    QString text = cleaned;
    text.remove(kResultDetails);
    text = CutBefore(text, separator + QStringLiteral("AccountAlreadyExists"));
    text.replace(QStringLiteral("UserId:"), QString(4, QLatin1Char(' ')));
    return text.right(40).trimmed();
}

bool IsNoAccountUserId(const QString& userId)
{
    return userId.isEmpty() || userId.startsWith(QLatin1String("00000000"));
}

QString LoginResetLink(const QString& cleaned)
{
    return CutBefore(afterResetMarker(cleaned), QStringLiteral(",TokenPair")).trimmed();
}

RetrieveOutcome HandleRetrieveAnswer(const QString& cleaned)
{
    RetrieveOutcome outcome;
    if (contains(cleaned, "AccountAlreadyExists:true")) {
        outcome.userId = ExtractUserId(cleaned, QStringLiteral(","));
        if (IsNoAccountUserId(outcome.userId)) {
            outcome.kind = RetrieveOutcome::Kind::InvalidCombination;
            outcome.resetLink = LoginResetLink(cleaned);
        } else {
            outcome.kind = RetrieveOutcome::Kind::Retrieved;
        }
    } else if (contains(cleaned, "Invalid password")) {
        outcome.kind = RetrieveOutcome::Kind::InvalidCombination;
        outcome.resetLink = afterResetMarker(cleaned).trimmed();
    } else if (contains(cleaned, "AccountAlreadyExists:false")) {
        outcome.kind = RetrieveOutcome::Kind::NoAccount;
    }
    return outcome;
}

CreateOutcome HandleCreateAnswer(const QString& cleaned)
{
    CreateOutcome outcome;
    QString text = cleaned;
    text.replace(QLatin1Char(','), QLatin1Char(';'));
    text.remove(kResultDetails);
    outcome.failed = !contains(text, "AccountCreated:true");
    text.replace(QStringLiteral("Successful:"), QStringLiteral("  "));
    outcome.details = CutBefore(text, QStringLiteral("  "));
    outcome.userId = ExtractUserId(text, QStringLiteral(";"));
    if (IsNoAccountUserId(outcome.userId))
        outcome.failed = true;
    else if (outcome.userId.mid(8, 1) == QLatin1String("-"))
        outcome.failed = false;
    return outcome;
}

LoginOutcome HandleLoginAnswer(const QString& cleaned)
{
    LoginOutcome outcome;
    if (contains(cleaned, "AccountAlreadyExists:true")) {
        outcome.token = cleaned.right(39);
        outcome.userId = ExtractUserId(cleaned, QStringLiteral(","));
        if (IsNoAccountUserId(outcome.userId)) {
            outcome.kind = LoginOutcome::Kind::Failed;
            outcome.resetLink = LoginResetLink(cleaned);
        } else {
            outcome.kind = LoginOutcome::Kind::Success;
        }
    } else if (contains(cleaned, "Invalid password")) {
        outcome.kind = LoginOutcome::Kind::Failed;
        outcome.resetLink = LoginResetLink(cleaned);
    } else if (contains(cleaned, "AccountAlreadyExists:false")) {
        outcome.kind = LoginOutcome::Kind::Failed;
    }
    if (outcome.kind != LoginOutcome::Kind::Success)
        outcome.userId.clear();
    return outcome;
}

RenewalOutcome HandleRenewalAnswer(const QString& cleaned)
{
    RenewalOutcome outcome;
    if (contains(cleaned, "AccountAlreadyExists:true")) {
        outcome.token = cleaned.right(39);
        if (IsNoAccountUserId(ExtractUserId(cleaned, QStringLiteral(","))))
            outcome.resetLink = LoginResetLink(cleaned);
    } else if (contains(cleaned, "Invalid password")) {
        outcome.resetLink = LoginResetLink(cleaned);
    }
    return outcome;
}
