#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <optional>

#include "DesktopSession.h"

// The program's file dialog titled `title`, once it shows: the path typed (where one is
// given) and Return, again while the dialog stays (the first Return may only take the
// completion list's choice).
inline ::testing::AssertionResult ChooseFileInTheDialog(DesktopSession& session, const QString& title,
                                                        const QString& typed, int showMs)
{
    const std::optional<DesktopSession::Window> dialog = session.waitForWindow(title, showMs);
    if (!dialog || !session.activate(*dialog))
        return ::testing::AssertionFailure() << "no file dialog \"" << title.toStdString() << '"';
    if (!typed.isEmpty() && !session.type(typed))
        return ::testing::AssertionFailure() << "the path was not typed";
    for (int tries = 0; tries < 3 && session.windows().contains(*dialog); ++tries) {
        session.activate(*dialog);
        session.keys({QStringLiteral("Return")});
        session.handled({*dialog});
    }
    if (session.windows().contains(*dialog))
        return ::testing::AssertionFailure() << "the file dialog \"" << title.toStdString() << "\" stayed";
    return ::testing::AssertionSuccess();
}
