#pragma once

#include "Settings.h"

// The real settings store: an INI file named after a program title ("Tallyform for
// 2015.ini") in the user's configuration folder. The file may hold the data-file
// password, so every write leaves it readable and writable by its owner only.
class IniSettings : public Settings {
public:
    // The store of the program with this title; another title reads another program's
    // store (the prior year's, for example).
    explicit IniSettings(QString programTitle = {});

    QString GetSetting(const QString& section, const QString& key,
                       const QString& defaultValue = {}) const override;
    void SaveSetting(const QString& section, const QString& key,
                     const QString& value) override;
    void DeleteSetting(const QString& section, const QString& key) override;

    // The full path of the settings file.
    QString fileName() const;

private:
    // Creates the file owner-only before anything is written into it.
    void prepareOwnerOnlyFile() const;
    void restrictToOwner() const;

    QString m_title;
};
