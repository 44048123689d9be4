#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "DesktopSession.h"
#include "ScreenReader.h"

// The user's hands on the program as a screen reader reads it, reaching what they click
// as a user does, whatever the fonts and the size of the screen: what is read as the
// control is waited for; a line a list holds out of view is brought into it with the wheel
// turned over the list, and a control below a screen's room with the wheel turned over the
// screen's page; a line shown only in part is turned into view whole. The click then lands
// where the screen reader says the control stands. Every turn and click goes through the
// window system, each waited for until the program has handled it.
class ReaderHands {
public:
    using Object = ScreenReader::Object;
    using Role = ScreenReader::Role;

    // `handled` waits until the program has handled what it was sent; `application` is
    // the name the program's root is read by.
    ReaderHands(const DesktopSession& session, ScreenReader& reader, std::function<bool()> handled,
              QString application = QStringLiteral("Tallyform for 2015"), int timeoutMs = 20000);

    // What `find` picks, waited for and brought into view; none where it never shows.
    std::optional<Object> reach(const ScreenReader::Finder& find);
    // A click on the middle of what `find` picks, reached so; `what` names it in a failure.
    ::testing::AssertionResult clickOn(const ScreenReader::Finder& find, const std::string& what);
    // A click on the one object of the role whose name `named` takes: a failure where none
    // or several show.
    ::testing::AssertionResult clickOn(Role role, const std::function<bool(const QString&)>& named,
                                       const std::string& what);
    // Where the last click went.
    QPoint clicked() const { return m_clicked; }

    // The wheel turned over a point of the screen: `notches` down, or up where negative.
    void turnWheelAt(const QPoint& at, int notches) const;

private:
    // The lines of the list shown now, read in order.
    static QStringList linesOf(const QList<Object>& objects, const Object& list);
    // The list that shows, whose lines are read as `lines`, found again after a turn.
    static std::optional<Object> listAgain(const QList<Object>& objects, const Object& list);
    // `found` turned into view whole where it is a line its list shows only in part.
    std::optional<Object> wholeInItsList(const Object& found, const ScreenReader::Finder& find);
    // What `find` picks in the list, its lines turned through from the first to the last.
    std::optional<Object> searchList(const Object& list, const ScreenReader::Finder& find);
    void handledOrFail() const;

    const DesktopSession& m_session;
    ScreenReader& m_reader;
    std::function<bool()> m_handled;
    QString m_application;
    int m_timeoutMs;
    QPoint m_clicked;
};
