#include "StartupSequence.h"

#include <QStringList>

#include "AppInfo.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "DataFileOpening.h"
#include "MainWindowGlobals.h"
#include "Printers.h"
#include "Processes.h"
#include "Settings.h"
#include "WaitMs.h"

namespace Startup {

namespace {

// The page cache of the data file's connection: 64 MiB.
constexpr int PageCacheKiB = 64 * 1024;

} // namespace

QString UpdateClientName()
{
    return QStringLiteral("TF2015UpdateClient.exe");
}

void WaitForUpdateClient(Processes& processes, const QString& programFolder,
                         const std::function<void()>& pause)
{
    processes.start(programFolder + UpdateClientName(), {});
    while (processes.IsProcessRunning(UpdateClientName())) {
        if (pause)
            pause();
        else
            WaitMs(UpdateClientPollMs);
    }
}

QString DataFilePath(const QString& programFolder)
{
    return programFolder + DataFile::FileName();
}

Message DataFileMissingMessage()
{
    Message message;
    message.text = QStringLiteral("Please save the Tallyform database (w2015.mdb) ")
        + QStringLiteral("in the same directory with the program.");
    message.icon = MsgIcon::Information;
    return message;
}

bool OpenYearDataFile(DBObj& db, Prompter& prompter, const QString& programFolder, DataFileLock& lock)
{
    gDatabasePath = DataFilePath(programFolder);
    const DataFileOpening opening = OpenDataFileForUse(db, &lock, gDatabasePath);
    if (opening == DataFileOpening::Opened) {
        // Every activation scans the payer and recipient tables several times over;
        // a page cache that holds them decrypts each page once instead of at every scan.
        db.Exec(QStringLiteral("PRAGMA cache_size = -%1").arg(PageCacheKiB));
        return true;
    }
    prompter.show(opening == DataFileOpening::InUseElsewhere ? DataFileInUseMessage(gDatabasePath)
                                                             : DataFileMissingMessage());
    return false;
}

QString ChooseTaxPrinter(const Settings& settings, const Printers& printers)
{
    const QString wanted = settings.GetSetting(SettingsSection(), TaxPrinterKey());
    if (wanted.isEmpty())
        return printers.defaultName();
    const QStringList installed = printers.names();
    for (const QString& name : installed) {
        if (name == wanted)
            return name;
    }
    return QString();
}

void WriteDataPath(Settings& settings, const QString& dataFilePath)
{
    settings.SaveSetting(SettingsSection(), DataPathKey(), dataFilePath);
}

QString SettingsSection()
{
    return QStringLiteral("Settings");
}

QString TaxPrinterKey()
{
    return QStringLiteral("Tax Form Printer");
}

QString DataPathKey()
{
    return QStringLiteral("dataPath");
}

} // namespace Startup
