// Makes the empty data file in the program folder (TALLYFORM_HOME, or the folder of
// this program; made when it is not there yet) with every table of the schema, and a
// random key in the per-user settings when none is kept there. An existing data file
// is left alone. Like the installer of old, it makes the folder "Backup" that the
// backup proposes, beside the new data file.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "AppInfo.h"
#include "AppPath.h"
#include "DataFileMaker.h"
#include "IniSettings.h"
#include "SchemaRegistry.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const QString path = AppPathSlash() + DataFile::FileName();
    if (QFileInfo::exists(path)) {
        out << "The data file " << path << " is already there; nothing was changed.\n";
        return 0;
    }

    const QString programFolder = AppPathSlash();
    if (!QDir().mkpath(programFolder)) {
        err << "The program folder " << programFolder << " could not be made.\n";
        return 1;
    }
    IniSettings settings;
    const QByteArray key = DataFile::EnsureKey(settings);
    QString why;
    if (!DataFile::Create(path, key, SchemaRegistry::instance(), &why)) {
        err << "The data file " << path << " could not be made: " << why << "\n";
        return 1;
    }
    out << "Made the data file " << path << ".\n";
    if (!QDir().mkpath(programFolder + QStringLiteral("Backup"))) {
        err << "The backup folder " << programFolder << "Backup could not be made.\n";
        return 1;
    }
    return 0;
}
