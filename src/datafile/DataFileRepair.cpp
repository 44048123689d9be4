#include "DataFileRepair.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <sqlite3.h>

#include "AppInfo.h"
#include "KeyedConnection.h"

namespace {

struct SchemaObject {
    QByteArray type;
    QByteArray name;
    QByteArray sql;
};

// The tables, indexes, views and triggers the damaged file still describes.
QList<SchemaObject> readableSchema(KeyedConnection& source)
{
    QList<SchemaObject> objects;
    sqlite3_stmt* stmt = nullptr;
    const char* sql = "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%'";
    if (sqlite3_prepare_v2(source.handle(), sql, -1, &stmt, nullptr) != SQLITE_OK)
        return objects;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        objects.append({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                        reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2))});
    }
    sqlite3_finalize(stmt);
    return objects;
}

QByteArray quotedName(const QByteArray& name)
{
    QByteArray quoted = name;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

// Copies one table's rows in order until the first row that cannot be read.
void copyReadableRows(KeyedConnection& source, KeyedConnection& target, const QByteArray& table)
{
    sqlite3_stmt* read = nullptr;
    const QByteArray select = "SELECT * FROM " + quotedName(table);
    if (sqlite3_prepare_v2(source.handle(), select.constData(), -1, &read, nullptr) != SQLITE_OK)
        return;
    const int columns = sqlite3_column_count(read);
    QByteArray marks;
    for (int i = 0; i < columns; ++i)
        marks += i == 0 ? "?" : ", ?";
    const QByteArray insert = "INSERT INTO " + quotedName(table) + " VALUES (" + marks + ")";
    sqlite3_stmt* write = nullptr;
    if (sqlite3_prepare_v2(target.handle(), insert.constData(), -1, &write, nullptr) == SQLITE_OK) {
        while (sqlite3_step(read) == SQLITE_ROW) {
            sqlite3_reset(write);
            for (int i = 0; i < columns; ++i)
                sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i));
            if (sqlite3_step(write) != SQLITE_DONE)
                break;
        }
    }
    sqlite3_finalize(write);
    sqlite3_finalize(read);
}

// The copy object by object, for a file whose damage stops the whole export: the
// schema as far as it is described, then every table's readable rows, then the
// indexes, views and triggers.
bool copyObjectByObject(KeyedConnection& source, const QString& targetPath, const QByteArray& key)
{
    const QList<SchemaObject> objects = readableSchema(source);
    if (objects.isEmpty())
        return false;
    KeyedConnection target;
    if (!target.open(targetPath, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        return false;
    if (!target.exec("BEGIN"))
        return false;
    for (const SchemaObject& object : objects) {
        if (object.type == "table" && !target.exec(object.sql.constData()))
            return false;
    }
    for (const SchemaObject& object : objects) {
        if (object.type == "table")
            copyReadableRows(source, target, object.name);
    }
    for (const SchemaObject& object : objects) {
        // An index the copied rows no longer satisfy is left out rather than losing the rows.
        if (object.type != "table")
            target.exec(object.sql.constData());
    }
    return target.exec("COMMIT");
}

bool exportWhole(KeyedConnection& source, const QString& targetPath, const QByteArray& key)
{
    if (!source.exec("ATTACH DATABASE ? AS rebuilt KEY ?", {QFile::encodeName(targetPath), key}))
        return false;
    const bool exported = source.exec("SELECT sqlcipher_export('rebuilt')");
    source.exec("DETACH DATABASE rebuilt");
    return exported;
}

// A name beside the original that no file has yet.
QString keptName(const QString& path)
{
    QString name = path + QStringLiteral(".damaged");
    if (!QFileInfo::exists(name))
        return name;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    name = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    return name;
}

bool isSoundCopy(const QString& path, const QByteArray& key)
{
    KeyedConnection check;
    return check.open(path, key, SQLITE_OPEN_READWRITE) && check.integrityOk();
}

} // namespace

RepairResult RepairDataFile(const QString& path, const QByteArray& key)
{
    RepairResult result;
    const QFileInfo file(path);
    // An empty key would read the file as a plain database; a missing file is never made.
    if (key.isEmpty() || !file.exists() || !file.isFile())
        return result;

    const QString rebuiltPath = path + QStringLiteral(".rebuild");
    {
        KeyedConnection source;
        // Created-if-missing only for the attached copy: the file itself exists.
        if (!source.open(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
            return result;
        if (source.integrityOk()) {
            result.outcome = RepairOutcome::Sound;
            return result;
        }
        result.outcome = RepairOutcome::NotRepaired;
        QFile::remove(rebuiltPath);
        if (!exportWhole(source, rebuiltPath, key)) {
            QFile::remove(rebuiltPath);
            if (!copyObjectByObject(source, rebuiltPath, key)) {
                QFile::remove(rebuiltPath);
                return result;
            }
        }
    }
    if (!isSoundCopy(rebuiltPath, key)) {
        QFile::remove(rebuiltPath);
        return result;
    }
    const QString kept = keptName(path);
    if (!QFile::rename(path, kept)) {
        QFile::remove(rebuiltPath);
        return result;
    }
    if (!QFile::rename(rebuiltPath, path)) {
        QFile::rename(kept, path);
        QFile::remove(rebuiltPath);
        return result;
    }
    result.outcome = RepairOutcome::Rebuilt;
    result.damagedCopy = kept;
    return result;
}

Message RepairedMessage()
{
    Message message;
    message.text = AppInfo::title() + QStringLiteral(" database is repaired.") + QStringLiteral("\r\n")
        + QStringLiteral("Please re-open the ") + AppInfo::title() + QStringLiteral(" program.");
    message.icon = MsgIcon::Exclamation;
    return message;
}
