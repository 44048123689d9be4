#pragma once

#include <QList>
#include <QString>

#include <optional>

// The texts exchanged with the e-file web service: the request layout the service
// expects and the cleaning of its answers.

// One member of a request: a missing value is written as the bare word null.
struct RequestMember {
    QString key;
    std::optional<QString> value;
};

// The request text: "{", a TAB, then the members as "key": value separated by "," and a
// TAB, and "}" right after the last value. Values are JSON strings (quotation marks,
// backslashes and control characters escaped), nothing else is escaped. With a
// maskedKey, that member's value (when it has one) is written as the credential mask
// instead: the form the request log shows.
QString BuildRequestText(const QList<RequestMember>& members, const QString& maskedKey = {});

// The answer without any of the 21 characters " $ < > | * ` ! @ % ^ ( { [ ) } ] + # _
// and the backslash (all other characters kept in their order).
QString CleanServiceResponse(const QString& text);

// Cutting a text before a piece, as the answer handlings do: leading blanks dropped,
// then what stands before the first `delimiter` (exact case); the whole text without
// its trailing blanks when the delimiter does not occur.
QString CutBefore(const QString& text, const QString& delimiter);
// What follows the first `delimiter` after the leading blanks were dropped; empty when
// the delimiter does not occur.
QString RestAfter(const QString& text, const QString& delimiter);
