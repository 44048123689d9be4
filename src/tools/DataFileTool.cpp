// Makes the empty data file in the program folder (TALLYFORM_HOME, or the folder of
// this program; made when it is not there yet) with every table of the schema, and a
// random key in the per-user settings when none is kept there. An existing data file
// is left alone. Like the installer of old, it makes the folder "Backup" that the
// backup proposes, beside the new data file.
//
// With --demo it makes the testing data file "Demo2015.mdb" beside it instead: the
// same tables with a few sample payers, recipients and returns, under the same key, for
// the testing-data import.
//
// --help prints what it takes and makes nothing; any other argument is refused, with the
// same text, before anything is made.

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

const char* const kUsage =
    "Usage: tallyform-datafile [--demo]\n"
    "Makes the empty data file w2015.mdb, and the folder Backup beside it, in the program\n"
    "folder (TALLYFORM_HOME, or the folder of this program), with a random key in the\n"
    "per-user settings when none is kept there. An existing data file is left alone.\n"
    "\n"
    "  --demo   makes the testing data file Demo2015.mdb instead, under the same key\n"
    "  --help   prints this text and makes nothing\n";

// What the arguments ask for.
enum class Asked { DataFile, DemoFile, Usage, Unknown };

Asked askedFor(const QStringList& arguments, QString& unknown)
{
    Asked asked = Asked::DataFile;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return Asked::Usage;
        if (argument == QLatin1String("--demo")) {
            asked = Asked::DemoFile;
        } else if (unknown.isEmpty()) {
            unknown = argument;
        }
    }
    return unknown.isEmpty() ? asked : Asked::Unknown;
}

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
    QString unknown;
    const Asked asked = askedFor(app.arguments().mid(1), unknown);
    if (asked == Asked::Usage) {
        out << kUsage;
        return 0;
    }
    if (asked == Asked::Unknown) {
        err << "Unknown argument: " << unknown << "\n" << kUsage;
        return 2;
    }
    const bool demo = asked == Asked::DemoFile;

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
