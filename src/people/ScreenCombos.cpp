#include "ScreenCombos.h"

#include <QComboBox>

void AddComboEntries(QComboBox& combo, const QStringList& entries)
{
    combo.addItems(entries);
}

void AddComboEntries(QComboBox& combo, const QList<CodeListEntry>& entries)
{
    for (const CodeListEntry& entry : entries) {
        combo.addItem(entry.text, entry.code);
        combo.setItemData(combo.count() - 1, entry.name, CodeListNameRole);
    }
}

QStringList ComboEntries(const QComboBox& combo)
{
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries.append(combo.itemText(i));
    return entries;
}

void SizeDropDown(QComboBox& combo)
{
    if (combo.count() <= 8)
        return;
    combo.setMaxVisibleItems(qMin(combo.count(), 16));
}
