#include "NetworkDriveRefusal.h"

#include "AppInfo.h"
#include "DriveFacts.h"
#include "bsDrive.h"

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
