#pragma once

#include <QDBusConnection>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What a screen reader reads of the program on a desktop: a session bus of its own, the
// accessibility bus (AT-SPI) it starts on demand, and the program's objects there, each
// with its role, its name as read aloud (a button's caption without its mnemonic mark)
// and its place on the screen. Only what is showing is read. The bus, and what it
// started, ends by its process id when this goes.
class ScreenReader {
public:
    // The roles the tests look for, as the accessibility bus numbers them.
    enum class Role : uint {
        CheckBox = 7,
        ComboBox = 11,
        Frame = 23,
        Label = 29,
        List = 31,
        ListItem = 32,
        MenuItem = 35,
        PageTab = 37,
        PasswordText = 40,
        PushButton = 43,
        RadioButton = 44,
        Text = 61,
        Entry = 79
    };

    struct Object {
        Role role;
        QString name;
        QRect place;   // on the screen
        bool selected = false;   // a line shown selected in its list
        QPoint centre() const { return place.center(); }
    };

    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Starts the session bus, its runtime files in `runtimeFolder`; false, saying why in
    // error(), when it does not come up.
    bool start(const QString& runtimeFolder);
    QString error() const { return m_error; }
    // What a program needs in its environment to be read here.
    void addTo(QProcessEnvironment& environment) const;

    // The showing objects of the program whose root is named `application` that have the
    // role and whose name `named` takes.
    QList<Object> find(const QString& application, Role role, const std::function<bool(const QString&)>& named);
    // The same, waited for up to `timeoutMs` until at least one shows.
    QList<Object> waitFor(const QString& application, Role role, const std::function<bool(const QString&)>& named,
                          int timeoutMs);
    // Every showing object of the program, whatever its role, in the order a reader walks
    // them (a window's objects before the next window's).
    QList<Object> everything(const QString& application);
    // The names of every showing object of a role, for a message that says what was there.
    QStringList namesOf(const QString& application, Role role);

    // What picks one object out of the showing ones; none where it is not there.
    using Finder = std::function<std::optional<Object>(const QList<Object>&)>;
    // What `find` picks, waited for up to `timeoutMs` until it shows.
    std::optional<Object> waitFor(const QString& application, const Finder& find, int timeoutMs);
    // The first of the role read as `name` (blanks around it aside), or whose name begins
    // with `name`.
    static Finder named(Role role, const QString& name, bool begins = false);
    // The `index`th of the role on the line that the caption beginning with `caption`
    // begins, from left to right.
    static Finder onLine(Role role, const QString& caption, int index = 0);
    // The nearest of the role right of the caption beginning with `caption`, its middle
    // within half its height of the caption's (a box or list a caption stands beside,
    // taller or shorter than the caption).
    static Finder beside(Role role, const QString& caption);
    // The `index`th of the role, from the top, under the caption beginning with
    // `caption`: its middle within the caption's width (a box of a column, or of a line of
    // boxes, by the caption above it).
    static Finder below(Role role, const QString& caption, int index = 0);
    // What `find` picks among the objects of the window, or the part of one, read as
    // `frame`.
    static Finder inFrame(const QString& frame, const Finder& find);

    // `object`, once it stands whole inside the innermost window or screen it belongs to:
    // where it stands below that screen's room, `scrollDownAt` turns the wheel over one of
    // the screen's captions, as a user scrolls its page, and `find` finds it again.
    std::optional<Object> inView(const QString& application, const Object& object, const Finder& find,
                                 const std::function<void(const QPoint&)>& scrollDownAt);

    // Among `objects`, the first of the role whose name `named` takes; none where none is.
    static std::optional<Object> first(const QList<Object>& objects, Role role,
                                       const std::function<bool(const QString&)>& named);
    // Among `objects`, the first of the role that stands in the column of `column` and the
    // row of `row` (a box by its caption above it and the caption of its line beside it):
    // its middle within the width of the one and the height of the other.
    static std::optional<Object> at(const QList<Object>& objects, Role role, const Object& column, const Object& row);
    // Among `objects`, those of the role in the row of `caption` to its right, from left to
    // right (the boxes of a line by the caption that begins it).
    static QList<Object> rowOf(const QList<Object>& objects, Role role, const Object& caption);
    // Among `objects`, those that begin inside the window, or the part of one, `frame`
    // (those its page holds below its room too).
    static QList<Object> inside(const QList<Object>& objects, const Object& frame);

private:
    // The showing objects of the program that `wanted` takes by their role and name.
    QList<Object> read(const QString& application, const std::function<bool(uint role, const QString& name)>& wanted);
    bool connectToAccessibilityBus();
    // The bus name of the program whose root is named `application`; none before it
    // has spoken on the bus.
    std::optional<QString> serviceOf(const QString& application);
    // Every showing object of the program on the bus as `service`, in the order a reader
    // walks them.
    QList<Object> walk(const QString& service);

    std::unique_ptr<QProcess> m_bus;
    QString m_sessionAddress;
    std::optional<QDBusConnection> m_accessibility;
    QString m_error;
};
