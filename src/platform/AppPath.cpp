#include "AppPath.h"

#include <QCoreApplication>
#include <QDir>

QString AppPathSlash()
{
    QString folder = qEnvironmentVariable("TALLYFORM_HOME");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
