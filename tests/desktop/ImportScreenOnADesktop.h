#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

#include "DesktopSession.h"
#include "ProgramUnderTest.h"
#include "ReaderHands.h"
#include "ScreenReader.h"

// Utilities > Import Current Year Tax Forms on the testing data file: the first payer
// (Demo Hardware Supply) typed, the 1099-MISC template chosen (from the record count back
// to it), the file format `format` ("ASCII (Text)", "Spreadsheet (Excel)") clicked and
// `records` typed as the record count. The import screen, or none where a step failed.
inline std::optional<DesktopSession::Window> OpenTheImportOfTheFirstPayersMisc(ReaderHands& hands,
                                                                             const DesktopSession& session,
                                                                             const ProgramUnderTest& program,
                                                                             const QString& format,
                                                                             const QString& records, int showMs)
{
    using Role = ScreenReader::Role;
    const auto press = [&](const QStringList& keys) { return session.keys(keys) && program.handled(); };
    if (!program.activateMain()
        || !press({QStringLiteral("alt+u"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")})) {
        ADD_FAILURE() << "the Utilities menu did not open its import";
        return std::nullopt;
    }
    const std::optional<DesktopSession::Window> screen = session.waitForWindow(QStringLiteral("Import Data"), showMs);
    if (!screen || !session.activate(*screen)) {
        ADD_FAILURE() << "no import screen opened";
        return std::nullopt;
    }
    QStringList toTemplate{QStringLiteral("Return"), QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"),
                           QStringLiteral("shift+Tab")};
    toTemplate << QStringList(14, QStringLiteral("Down"));
    if (!press({QStringLiteral("ctrl+a")}) || !session.type(QStringLiteral("Demo")) || !press(toTemplate)) {
        ADD_FAILURE() << "the payer and the template were not chosen";
        return std::nullopt;
    }
    const auto named = [format](const QString& read) { return read.trimmed() == format; };
    if (auto clicked = hands.clickOn(Role::RadioButton, named, format.toStdString()); !clicked) {
        ADD_FAILURE() << clicked.message();
        return std::nullopt;
    }
    if (auto clicked = hands.clickOn(ScreenReader::onLine(Role::Text, QStringLiteral("# of Records")), "the record count");
        !clicked) {
        ADD_FAILURE() << clicked.message();
        return std::nullopt;
    }
    if (!session.type(records) || !program.handled()) {
        ADD_FAILURE() << "the record count was not typed";
        return std::nullopt;
    }
    return screen;
}
