#include "ComboPick.h"

#include <QComboBox>

int PickedOrFirstBeginning(const QComboBox& box, bool emptyPicksNone)
{
    const QString typed = box.currentText();
    const int picked = box.currentIndex();
    if (picked >= 0 && box.itemText(picked).compare(typed, Qt::CaseInsensitive) == 0)
        return picked;
    if (typed.isEmpty() && emptyPicksNone)
        return -1;
    for (int i = 0; i < box.count(); ++i) {
        if (box.itemText(i).startsWith(typed, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
