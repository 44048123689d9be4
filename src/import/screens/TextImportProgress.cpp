#include "TextImportProgress.h"

#include <cmath>

QString TextImportPercentText(qint64 charactersRead, qint64 fileLength)
{
    const double share = fileLength > 0 ? 100.0 * double(charactersRead) / double(fileLength) : 100.0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const auto percent = static_cast<qint64>(std::fabs(std::nearbyint(share - 1.0)));
    return QString::number(percent) + QStringLiteral("% Complete");
}
