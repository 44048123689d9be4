#pragma once

#include "EntryScreen.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

class DBObj;
class Prompter;
class QObject;
class QWidget;

// What an entry screen is made with: the data file, the messages, and the main window
// whose workspace it opens in.
struct EntryScreenServices {
    DBObj& db;
    Prompter& prompter;
    QWidget* mainWindow = nullptr;
};

// The entry screens of the run, made by factories registered per form key. A screen is
// made the first time it is asked for, kept while it lives, and forgotten when its
// window is destroyed; the next request makes a new one. A form key without a factory
// has no screen.
class EntryScreenRegistry : public EntryScreenSource {
public:
    // Makes the screen of one form type. The screen must be a QObject (a window); the
    // registry does not own it.
    using Factory = std::function<EntryScreen*(const EntryScreenServices&)>;
    // Called with every new screen's window, to place it (in the main window's workspace).
    using Placer = std::function<void(QWidget& window)>;

    explicit EntryScreenRegistry(EntryScreenServices services);
    ~EntryScreenRegistry() override;

    void Register(const QString& formKey, Factory factory);
    bool IsRegistered(const QString& formKey) const;
    void SetPlacer(Placer placer);
    // The main window the next screens are made for.
    void SetMainWindow(QWidget* mainWindow) { m_services.mainWindow = mainWindow; }
    const EntryScreenServices& Services() const { return m_services; }

    EntryScreen* Screen(const QString& formKey) override;
    EntryScreen* LoadedScreen(const QString& formKey) const override;
    // The window of a loaded screen; null when it is not loaded.
    QWidget* LoadedWindow(const QString& formKey) const;

private:
    struct Loaded {
        EntryScreen* screen = nullptr;
        QPointer<QObject> object;
    };

    EntryScreenServices m_services;
    QHash<QString, Factory> m_factories;
    QHash<QString, Loaded> m_loaded;
    Placer m_placer;
};
