#pragma once

#include <QMap>

#include "Settings.h"

// An in-memory settings store for tests. Values are kept under "section/key".
class FakeSettings : public Settings {
public:
    QString GetSetting(const QString& section, const QString& key,
                       const QString& defaultValue = {}) const override;
    void SaveSetting(const QString& section, const QString& key,
                     const QString& value) override;
    void DeleteSetting(const QString& section, const QString& key) override;

    static QString path(const QString& section, const QString& key);

    QMap<QString, QString> values; // "section/key" -> value
};
