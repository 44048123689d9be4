/*
 * Answers from the registered volumes and logs each path asked about, found or not.
 */
#include "FakeDriveFacts.h"

namespace {

bool holds(const QString& folder, const QString& path)
{
    if (path == folder)
        return true;
    // The slash keeps "/mnt/ab" out of "/mnt/a"; a root "/" already ends in one.
    return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

} // namespace

DriveFacts::Volume FakeDriveFacts::volumeOf(const QString& folderPath) const
{
    asked.append(folderPath);
    const QString* best = nullptr;
    for (auto it = volumes.cbegin(); it != volumes.cend(); ++it) {
        if (holds(it.key(), folderPath) && (!best || it.key().size() > best->size()))
            best = &it.key();
    }
    if (!best) {
        Volume missing;
        missing.driveType = NoSuchDrive;
        return missing;
    }
    return volumes.value(*best);
}
