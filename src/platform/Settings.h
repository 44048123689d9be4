#pragma once

#include <QString>

// The per-user settings store: values kept by section and key, as callers name them.
class Settings {
public:
    virtual ~Settings() = default;

    // The stored value, or defaultValue when the key has none.
    virtual QString GetSetting(const QString& section, const QString& key,
                               const QString& defaultValue = {}) const = 0;
    virtual void SaveSetting(const QString& section, const QString& key,
                             const QString& value) = 0;
    // Removes one key; an empty key removes the whole section.
    virtual void DeleteSetting(const QString& section, const QString& key) = 0;
};
