#pragma once

#include <QString>

#include <optional>

// What the service's CreateOrRetrieveAccount answers mean. Each handling takes the
// answer after CleanServiceResponse; "contains" ignores letter case, replacing and
// cutting match it exactly.

// The answer to the account screen's first request (e-mail and password only).
struct RetrieveOutcome {
    enum class Kind {
        Retrieved,            // an account with this user id
        InvalidCombination,   // the e-mail is known, the password is not: the reset window
        NoAccount,            // "AccountAlreadyExists:false"
        Unrecognised,         // none of the markers
    };
    Kind kind = Kind::Unrecognised;
    QString userId;
    QString resetLink;        // for InvalidCombination
};
RetrieveOutcome HandleRetrieveAnswer(const QString& cleaned);

// The answer to the account screen's create request.
struct CreateOutcome {
    bool failed = true;
    QString details;          // the service's details text, shown on a refusal
    QString userId;
};
CreateOutcome HandleCreateAnswer(const QString& cleaned);

// The answer to a log-in request.
struct LoginOutcome {
    enum class Kind {
        Success,
        Failed,               // the invalid-password line is shown
        Unrecognised,         // no marker: no message, the screen stays open
    };
    Kind kind = Kind::Unrecognised;
    QString userId;
    std::optional<QString> token;       // the log-in token, when the account exists
    std::optional<QString> resetLink;   // a new reset link; none keeps the earlier one
};
LoginOutcome HandleLoginAnswer(const QString& cleaned);

// The answer to the password renewal's request: the token and the reset link it
// gives, if any.
struct RenewalOutcome {
    std::optional<QString> token;
    QString resetLink;
};
RenewalOutcome HandleRenewalAnswer(const QString& cleaned);

// The user id at the end of an answer's part before its AccountAlreadyExists member
// (`separator` is "," or ";"), trimmed.
QString ExtractUserId(const QString& cleaned, const QString& separator);
// A user id that means no account: empty or beginning with eight zeros.
bool IsNoAccountUserId(const QString& userId);
// The reset link of a log-in answer: what follows "PasswordResetLink:", cut before
// ",TokenPair", without surrounding blanks.
QString LoginResetLink(const QString& cleaned);
