#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <string>

#include "DesktopSession.h"
#include "ProgramUnderTest.h"
#include "ReaderHands.h"
#include "ScreenReader.h"

// The drop-down list right of the caption that begins with `caption`, on its line,
// clicked; `typed` typed into it and taken with Return, waited for until the program has
// handled it.
inline ::testing::AssertionResult ChooseInTheListBeside(ReaderHands& hands, const DesktopSession& session,
                                                        const ProgramUnderTest& program, const QString& caption,
                                                        const QString& typed)
{
    const ScreenReader::Finder beside = ScreenReader::beside(ScreenReader::Role::ComboBox, caption);
    if (auto clicked = hands.clickOn(beside, "the list beside " + caption.toStdString()); !clicked)
        return clicked;
    if (!session.type(typed))
        return ::testing::AssertionFailure() << "nothing was typed into the list beside " << caption.toStdString();
    if (!session.keys({QStringLiteral("Return")}) || !program.handled())
        return ::testing::AssertionFailure() << "the choice in the list beside " << caption.toStdString()
                                             << " was not handled";
    return ::testing::AssertionSuccess();
}
