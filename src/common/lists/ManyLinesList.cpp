/*
 * Blank type-ahead text is dropped; other text reaches QListWidget's own search.
 */
#include "ManyLinesList.h"

void ManyLinesList::keyboardSearch(const QString& search)
{
    if (search.trimmed().isEmpty())
        return;
    QListWidget::keyboardSearch(search);
}
