#include "OpenDialogRules.h"

#include "AppInfo.h"
#include "DBObj.h"
#include "DataFileCompaction.h"
#include "DataFileHold.h"
#include "DataFileOpening.h"
#include "DataFileRepair.h"
#include "NetworkDriveRefusal.h"
#include "Prompter.h"
#include "Settings.h"

namespace {

const QString kAllFiles = QStringLiteral("All files (*.*)");
const QString kAccessFiles = QStringLiteral("Access files (*.MDB)");

} // namespace

QString OpenDialogCaption(int mode)
{
    switch (mode) {
    case OpenDialogOpen:
        return QStringLiteral("Open ") + AppInfo::title();
    case OpenDialogRepair:
        return QStringLiteral("Open Corrupted Tallyform");
    default:
        return QStringLiteral("Open ") + AppInfo::title() + QStringLiteral(" Database");
    }
}

QStringList OpenDialogFileTypes(int mode)
{
    switch (mode) {
    case OpenDialogOpen:
        return {kAllFiles, kAccessFiles};
    case OpenDialogRepair:
        return {kAccessFiles};
    default:
        return {};
    }
}

int OpenDialogInitialFileType(int mode)
{
    switch (mode) {
    case OpenDialogOpen:
        return 1;
    case OpenDialogRepair:
        return 0;
    default:
        return -1;
    }
}

QString FileTypePattern(const QString& entry)
{
    const qsizetype open = entry.indexOf(QLatin1Char('('));
    if (open < 0)
        return {};
    const qsizetype close = entry.indexOf(QLatin1Char(')'), open + 1);
    return close < 0 ? entry.mid(open + 1) : entry.mid(open + 1, close - open - 1);
}

QString FolderWithSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString LastOpenedSection()
{
    return AppInfo::title();
}

QString LastOpenedKey()
{
    return QStringLiteral("Last Opened");
}

OpenDialogOkResult OpenDialogOk(int mode, const QString& folder, const QString& fileName,
                                const OpenDialogContext& context)
{
    OpenDialogOkResult result;
    if (fileName.isEmpty()) {
        context.prompter.msgBox(QStringLiteral("No file is selected!"), int(MsgIcon::Exclamation),
                                 QStringLiteral("Error"));
        return result;
    }
    result.closeDialog = true;
    const QString withSlash = FolderWithSlash(folder);
    result.path = withSlash + fileName;
    if (IsOnNetworkDrive(context.drives, withSlash)) {
        context.prompter.show(LocalDriveMessage(context.supportPhone));
        return result;
    }
    // The open and the repair hold the data file while they work and tell the user.
    const DataFileHold hold(context.db);
    if (mode == OpenDialogOpen)
        OpenSelectedDatabase(result.path, context);
    else if (mode == OpenDialogRepair)
        RepairSelectedDatabase(result.path, context);
    return result;
}

bool OpenSelectedDatabase(const QString& path, const OpenDialogContext& context)
{
    const DataFileOpening opening = OpenDataFileForUse(context.db, context.lock, path);
    if (opening == DataFileOpening::InUseElsewhere)
        context.prompter.show(DataFileInUseMessage(path));
    const bool opened = opening == DataFileOpening::Opened;
    if (opened && context.enterOpenState)
        context.enterOpenState();
    context.settings.SaveSetting(LastOpenedSection(), LastOpenedKey(), path);
    return opened;
}

void RepairSelectedDatabase(const QString& path, const OpenDialogContext& context)
{
    if (DBObjHoldsFile(context.db, path))
        return;
    ReportRepair(context.prompter, RepairDataFile(path, context.key));
}
