// Makes the empty data file in the program folder (TALLYFORM_HOME, or the folder of
// this program) with every table of the schema, and a random key in the per-user
// settings when none is kept there. An existing data file is left alone.

#include <QCoreApplication>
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

    IniSettings settings;
    const QByteArray key = DataFile::EnsureKey(settings);
    QString why;
    if (!DataFile::Create(path, key, SchemaRegistry::instance(), &why)) {
        err << "The data file " << path << " could not be made: " << why << "\n";
        return 1;
    }
    out << "Made the data file " << path << ".\n";
    return 0;
}
