// Makes the empty data file in the program folder (TALLYFORM_HOME, or the folder of
// this program; made when it is not there yet) with every table of the schema, and a
// random key in the per-user settings when none is kept there. An existing data file
// is left alone. Like the installer of old, it makes the folder "Backup" that the
// backup proposes, beside the new data file.
//
// With --demo it makes the testing data file "Demo2015.mdb" beside it instead: the
// same tables with a few sample payers, recipients and returns, under the same key, for
// the testing-data import.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "AppInfo.h"
#include "AppPath.h"
#include "DataFileMaker.h"
#include "DemoDataFile.h"
#include "IniSettings.h"
#include "SchemaRegistry.h"

namespace {

int makeDemoFile(const QString& programFolder, QByteArray key, QTextStream& out, QTextStream& err)
{
    const QString path = programFolder + DemoDataFile::FileName();
    if (QFileInfo::exists(path)) {
        out << "The testing data file " << path << " is already there; nothing was changed.\n";
        return 0;
    }
    QFile sample(QStringLiteral(":/demo/Demo2015.json"));
    if (!sample.open(QIODevice::ReadOnly)) {
        err << "The sample data is missing from this program.\n";
        return 1;
    }
    QString why;
    if (!DemoDataFile::Create(path, key, sample.readAll(), SchemaRegistry::instance(), &why)) {
        err << "The testing data file " << path << " could not be made: " << why << "\n";
        return 1;
    }
    out << "Made the testing data file " << path << ".\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const bool demo = app.arguments().contains(QStringLiteral("--demo"));

    const QString programFolder = AppPathSlash();
    const QString path = programFolder + DataFile::FileName();
    if (!demo && QFileInfo::exists(path)) {
        out << "The data file " << path << " is already there; nothing was changed.\n";
        return 0;
    }

    if (!QDir().mkpath(programFolder)) {
        err << "The program folder " << programFolder << " could not be made.\n";
        return 1;
    }
    IniSettings settings;
    const QByteArray key = DataFile::EnsureKey(settings);
    if (demo)
        return makeDemoFile(programFolder, key, out, err);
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
