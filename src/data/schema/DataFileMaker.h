#pragma once

#include <QByteArray>
#include <QString>

class SchemaRegistry;
class Settings;

// The data file of the year and the key that opens it.
namespace DataFile {

// "w2015.mdb": the data file's name in the program folder.
QString FileName();

// The key the data file is encrypted with, from the per-user settings (empty when
// none is kept). It is never shown or logged.
QByteArray Key(const Settings& settings);
// The kept key, or a new random one that is saved first.
QByteArray EnsureKey(Settings& settings);

// Creates a new data file at `path` holding every table of the registry with its
// indexes and seed rows, encrypted with `key`. The file is written under a temporary
// name and renamed into place when complete; an existing file is never touched.
// Answers false with the reason in `why` on any failure.
bool Create(const QString& path, const QByteArray& key, const SchemaRegistry& registry,
            QString* why = nullptr);

} // namespace DataFile
