/*
 * Appends pseudo keys behind the chosen returns to fill out the last sheet, and cuts a key list
 * into runs of a given size. Both functions work on copies, so the caller's list stays as it was.
 */
#include "PrintKeys.h"

#include <QStringList>

namespace {

PrintReturnKey pseudo(const char* idClient)
{
    return {kPseudoPersId, QString::fromLatin1(idClient)};
}

} // namespace

QList<PrintReturnKey> CollectPrintKeys(const QList<PrintReturnKey>& returns, const QString& formKey,
                                       SheetLayout layout, bool voidForms, bool box1096, bool forPrint)
{
    QList<PrintReturnKey> keys = returns;
    static const QStringList noVoidSlot{QStringLiteral("W3"),    QStringLiteral("W3C"),   QStringLiteral("1095B"),
                                        QStringLiteral("1095C"), QStringLiteral("1094B"), QStringLiteral("1094C")};
    const bool excluded = noVoidSlot.contains(formKey) || (forPrint && formKey == QLatin1String("W2C"));
    if (layout == SheetLayout::TwoUp && !excluded && !box1096 && voidForms)
        keys.append(pseudo("99"));
    if (layout == SheetLayout::ThreeUp && formKey != QLatin1String("W2")) {
        // Counted before anything is appended: 4 keys gain two and 5 keys gain one, both ending at
        // 6, while 3 keys become 4.
        const qsizetype n = keys.size();
        if (n % 3 == 1) {
            keys.append(pseudo("98"));
            keys.append(pseudo("99"));
        } else if (n % 3 == 2 || (n % 3 == 0 && n >= 3)) {
            // The n >= 3 test keeps an empty list empty, since 0 % 3 is also 0.
            keys.append(pseudo("99"));
        }
    }
    return keys;
}

QList<QList<PrintReturnKey>> GroupKeys(const QList<PrintReturnKey>& keys, int size)
{
    QList<QList<PrintReturnKey>> groups;
    // The size must be above zero, or the loop would not advance.
    for (qsizetype at = 0; at < keys.size(); at += size)
        groups.append(keys.mid(at, size));
    return groups;
}
