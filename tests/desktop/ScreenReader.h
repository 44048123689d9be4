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
        ComboBox = 11,
        Label = 29,
        ListItem = 32,
        MenuItem = 35,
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
    // The names of every showing object of a role, for a message that says what was there.
    QStringList namesOf(const QString& application, Role role);

private:
    bool connectToAccessibilityBus();
    // The bus name of the program whose root is named `application`; none before it
    // has spoken on the bus.
    std::optional<QString> serviceOf(const QString& application);
    void walk(const QString& service, const QString& path, int depth,
              const std::function<void(const QString& path, uint role, const QString& name)>& visit);

    std::unique_ptr<QProcess> m_bus;
    QString m_sessionAddress;
    std::optional<QDBusConnection> m_accessibility;
    QString m_error;
};
