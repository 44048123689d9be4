#include "SystemShell.h"

#include <QDesktopServices>

#include <utility>

#include "AppPath.h"

SystemShell::SystemShell(QString programFolder)
    : m_programFolder(std::move(programFolder))
{
}

bool SystemShell::open(const QString& target)
{
    const QUrl url = allowedUrl(target, m_programFolder.isEmpty() ? AppPathSlash() : m_programFolder);
    if (url.isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}
