/*
 * Keeps settings in one flat map, where saving, reading and deleting meet through the same joined
 * key.
 */
#include "FakeSettings.h"

QString FakeSettings::path(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

QString FakeSettings::GetSetting(const QString& section, const QString& key,
                                 const QString& defaultValue) const
{
    return values.value(path(section, key), defaultValue);
}

void FakeSettings::SaveSetting(const QString& section, const QString& key, const QString& value)
{
    values.insert(path(section, key), value);
}

void FakeSettings::DeleteSetting(const QString& section, const QString& key)
{
    if (!key.isEmpty()) {
        values.remove(path(section, key));
        return;
    }
    // The slash keeps clearing section "Print" from also removing "Printer/Name".
    const QString prefix = section + QLatin1Char('/');
    // erase() returns the entry after the removed one, so only a kept entry advances the iterator.
    for (auto it = values.begin(); it != values.end();) {
        if (it.key().startsWith(prefix))
            it = values.erase(it);
        else
            ++it;
    }
}
