#include "AppInfo.h"

namespace AppInfo {

QString title()
{
    return QStringLiteral("Tallyform for 2015");
}

QString productName()
{
    return QStringLiteral("Tallyform");
}

QString version()
{
    return QStringLiteral(TALLYFORM_VERSION);
}

} // namespace AppInfo
