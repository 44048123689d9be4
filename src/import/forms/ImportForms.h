#pragma once

#include <QList>
#include <QString>

#include "ImportForm.h"

// Every form that can be imported from a spreadsheet, by form code (compared exactly);
// null for the others.
const ImportForm* FindImportForm(const QString& formCode);
const QList<const ImportForm*>& ImportForms();
