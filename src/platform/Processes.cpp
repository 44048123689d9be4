#include "Processes.h"

bool Processes::IsProcessRunning(const QString& baseName) const
{
    if (baseName.isEmpty())
        return false;
    return runningBaseNames().contains(baseName, Qt::CaseInsensitive);
}
