#include "ScreenCombos.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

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

namespace {

// A text the box is given is shown from its start, however long: its caret, which the box
// keeps in view, goes before its first character.
void showFromItsStart(QComboBox& combo)
{
    if (QLineEdit* edit = combo.lineEdit())
        edit->home(false);
}

}

void ShowEntry(QComboBox& combo, int entry)
{
    combo.setCurrentIndex(entry);
    if (combo.currentText() != combo.itemText(entry))
        combo.setEditText(combo.itemText(entry));
    showFromItsStart(combo);
}

void ShowCountryEntry(QComboBox& combo, const QString& country)
{
    const qsizetype entry = country.isEmpty() ? -1 : FirstEntryStartingWith(ComboEntries(combo), country);
    if (entry < 0) {
        combo.setEditText(country);
        showFromItsStart(combo);
    } else {
        ShowEntry(combo, int(entry));
    }
}

QString ShownCountryName(const QComboBox& combo)
{
    const int entry = combo.currentIndex();
    if (entry >= 0 && combo.itemText(entry) == combo.currentText())
        return combo.itemData(entry, CodeListNameRole).toString().trimmed();
    return combo.currentText();
}

void SizeDropDown(QComboBox& combo)
{
    // The open list is as wide as its widest entry, its frame and scroll bar beside it,
    // so that a long name ("TANZANIA, UNITED REPUBLIC OF") shows whole; never narrower
    // than the box.
    QAbstractItemView* list = combo.view();
    const int widest = combo.count() > 0 ? list->sizeHintForColumn(0) : 0;
    list->setMinimumWidth(widest + 2 * list->frameWidth()
                          + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
    if (combo.count() <= 8)
        return;
    combo.setMaxVisibleItems(qMin(combo.count(), 16));
}
