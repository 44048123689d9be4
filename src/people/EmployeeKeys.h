#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "Prompter.h"
#include "SaveOutcome.h"

// What the recipient rules share: the screen's title, how they read a key box and how
// they report a write that did not happen.

inline const QString& recipientTitle()
{
    static const QString title = QStringLiteral("Recipient Data");
    return title;
}

// What an update of a stored recipient that was not kept did not do.
inline const QString& recipientNotUpdated()
{
    static const QString text = QStringLiteral("The recipient/payee could not be updated; nothing was saved.");
    return text;
}

// A key box's text as a whole number (blanks around it allowed); none when it is empty
// or holds anything else.
inline std::optional<qint64> recipientKey(const QString& text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (ok)
        return number;
    return std::nullopt;
}

// Tells the user that a write of the recipient screen failed and was taken back: what was
// not done, and on its own line why, where the data file gave a reason.
inline void reportRecipientFailure(Prompter& prompter, const QString& text, const QString& reason)
{
    TellNotDone(prompter, text, reason, recipientTitle(), MsgIcon::Information);
}
