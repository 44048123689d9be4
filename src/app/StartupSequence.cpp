#include "StartupSequence.h"

#include <QStringList>

#include "AppInfo.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "DriveFacts.h"
#include "MainWindowGlobals.h"
#include "Printers.h"
#include "Processes.h"
#include "Settings.h"
#include "WaitMs.h"
#include "bsDrive.h"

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

bool OpenYearDataFile(DBObj& db, Prompter& prompter, const QString& programFolder)
{
    gDatabasePath = DataFilePath(programFolder);
    db.DatabaseName(gDatabasePath);
    if (db.OpenDB()) {
        // Every activation scans the payer and recipient tables several times over;
        // a page cache that holds them decrypts each page once instead of at every scan.
        db.Exec(QStringLiteral("PRAGMA cache_size = -%1").arg(PageCacheKiB));
        return true;
    }
    prompter.show(DataFileMissingMessage());
    return false;
}

Message RepairedMessage()
{
    Message message;
    message.text = AppInfo::title() + QStringLiteral(" database is repaired.") + QStringLiteral("\r\n")
        + QStringLiteral("Please re-open the ") + AppInfo::title() + QStringLiteral(" program.");
    message.icon = MsgIcon::Exclamation;
    return message;
}

bool IsOnNetworkDrive(DriveFacts& drives, const QString& folderPath)
{
    if (folderPath.startsWith(QLatin1String("\\\\")) || folderPath.startsWith(QLatin1String("//")))
        return true;
    if (folderPath.isEmpty())
        return false;
    bsDrive drive(drives);
    drive.GetInfo(folderPath);
    return drive.DriveType() == DriveFacts::NetworkDrive;
}

Message LocalDriveMessage(const QString& supportPhone)
{
    const QString lineBreak = QStringLiteral("\r\n");
    Message message;
    message.text = AppInfo::title() + QStringLiteral(" can only be installed on a local machine.") + lineBreak
        + QStringLiteral("Please Click OK and re-install your software on a local drive.") + lineBreak + lineBreak
        + QStringLiteral("If you need further assistance please contact customer service at ") + supportPhone
        + QLatin1Char('.');
    message.icon = MsgIcon::Critical;
    return message;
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
