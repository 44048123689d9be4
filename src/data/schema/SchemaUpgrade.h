#pragma once

#include <QString>
#include <QStringList>

#include "FieldDef.h"

class DBObj;

// What the schema upgrades share: finding a column by name the way the data file
// matches names (without regard to case) and adding one from its description.

// True when `columns` holds `name`, compared without regard to case.
bool HasColumn(const QStringList& columns, const QString& name);

// Appends `field` behind the existing columns of `table` with ALTER TABLE ... ADD
// COLUMN, quietly: true when the column was added, false (nothing logged or shown)
// when the engine refused it. The caller checks first that the column is missing.
bool AddColumn(DBObj& db, const QString& table, const FieldDef& field);

// A Text column that is not required and accepts the empty text.
FieldDef OptionalTextField(const QString& name, int size, const QString& defaultValue = {});
