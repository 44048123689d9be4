/*
 * Picks the printable form of a TIN by tests in which the first match wins: "000-00-0001" becomes
 * a blank before the 11-character mask could turn it into "***-**-0001".
 */
#include "TinMask.h"

QString TinMask(const QString& tin, TinMaskRules rules)
{
    const QString blank = QStringLiteral(" ");
    const qsizetype length = tin.size();
    if (length == 10 && tin.startsWith(QLatin1String("00")))
        return blank;
    if (length == 11 && tin.startsWith(QLatin1String("000")))
        return blank;
    if (tin.startsWith(QLatin1String("QDX")))
        return blank;
    if (tin == QLatin1String("APPLIED FOR"))
        return tin;
    if (length == 11)
        return QStringLiteral("***-**-") + tin.right(4);
    if (length == 10 && rules == TinMaskRules::AllFive)
        return tin;
    if (tin.isEmpty())
        return blank;
    return tin;
}
