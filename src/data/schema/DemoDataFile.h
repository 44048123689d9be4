#pragma once

#include <QByteArray>
#include <QString>

class SchemaRegistry;

// The testing data file: a data file of this year holding a few sample payers,
// recipients and returns, which the testing-data import puts in place of the current
// data.
namespace DemoDataFile {

// "Demo2015.mdb": its name in the program folder.
QString FileName();

// Creates the file at `path` with every table of the registry, encrypted with `key`,
// and the sample rows of `json`: {"tables": [{"table": name, "columns": [...],
// "rows": [[...], ...]}, ...]}. A table of the sample must be one of the registry's
// and hold no seed rows of its own. Answers false with the reason in `why`; an
// existing file is never touched.
bool Create(const QString& path, const QByteArray& key, const QByteArray& json, const SchemaRegistry& registry,
            QString* why = nullptr);

} // namespace DemoDataFile
