#pragma once

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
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
    using Object = ScreenReader::Object;
    const ScreenReader::Finder beside = [caption](const QList<Object>& objects) -> std::optional<Object> {
        const std::optional<Object> label = ScreenReader::named(ScreenReader::Role::Label, caption, true)(objects);
        if (!label)
            return std::nullopt;
        for (const Object& object : objects) {
            if (object.role == ScreenReader::Role::ComboBox && object.place.left() > label->place.left()
                && std::abs(object.centre().y() - label->centre().y()) < object.place.height() / 2)
                return object;
        }
        return std::nullopt;
    };
    if (auto clicked = hands.clickOn(beside, "the list beside " + caption.toStdString()); !clicked)
        return clicked;
    if (!session.type(typed))
        return ::testing::AssertionFailure() << "nothing was typed into the list beside " << caption.toStdString();
    if (!session.keys({QStringLiteral("Return")}) || !program.handled())
        return ::testing::AssertionFailure() << "the choice in the list beside " << caption.toStdString()
                                             << " was not handled";
    return ::testing::AssertionSuccess();
}
