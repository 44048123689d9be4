/*
 * Makes a new keyed SQLite data file holding the registry's tables and their seed rows. The file
 * is built under a scratch name in one transaction and gets its final name only when complete, so
 * a failure leaves no half-made file under the wanted name. The key comes from the settings, where
 * EnsureKey makes one if none is stored, and has to be in hand before Create is called.
 */
#include "DataFileMaker.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlite3.h>

#include "DataFilePlacement.h"
#include "SchemaRegistry.h"
#include "Settings.h"

namespace DataFile {

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kKeyName = QStringLiteral("Database Password");

// One connection to the file being made, closed when it goes.
class NewFile {
public:
    // Closing rolls back a transaction still open. SQLite usually hands out a handle even when
    // opening fails, so it must be closed then too; closing a null handle does nothing.
    ~NewFile() { sqlite3_close(m_db); }

    bool open(const QString& path, const QByteArray& key)
    {
        const QByteArray name = QFile::encodeName(path);
        if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            return fail();
        // Must come before any statement on the connection, since the key has to be set before the
        // first page is read or written.
        if (sqlite3_key(m_db, key.constData(), static_cast<int>(key.size())) != SQLITE_OK)
            return fail();
        return true;
    }

    bool exec(const QString& sql)
    {
        const QByteArray text = sql.toUtf8();
        return sqlite3_exec(m_db, text.constData(), nullptr, nullptr, nullptr) == SQLITE_OK || fail();
    }

    // One prepared statement serves all rows. Values are matched to SeedColumns by position, and
    // the brackets let names such as 1095B, which begin with a digit, stand as identifiers.
    bool insert(const SchemaTable& table)
    {
        if (table.SeedRows.isEmpty())
            return true;
        QStringList columns;
        QStringList marks;
        for (const QString& column : table.SeedColumns) {
            columns.append(QLatin1Char('[') + column + QLatin1Char(']'));
            marks.append(QStringLiteral("?"));
        }
        const QByteArray sql = (QStringLiteral("INSERT INTO [") + table.name() + QStringLiteral("] (")
                                + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                                + marks.join(QStringLiteral(", ")) + QLatin1Char(')'))
                                   .toUtf8();
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            return fail();
        bool ok = true;
        for (const QVariantList& row : table.SeedRows) {
            sqlite3_reset(stmt);
            // A reset keeps the old bindings. Clearing them makes a row shorter than the column
            // list end in NULLs instead of values from the row before.
            sqlite3_clear_bindings(stmt);
            for (int i = 0; i < row.size(); ++i)
                bind(stmt, i + 1, row.at(i));
            if (sqlite3_step(stmt) != SQLITE_DONE) {
                ok = fail();
                break;
            }
        }
        sqlite3_finalize(stmt);
        return ok;
    }

    QString error() const { return m_error; }

private:
    // An invalid QVariant becomes NULL and true becomes -1, the Jet value for Yes. Types without a
    // case of their own are stored as their text.
    static void bind(sqlite3_stmt* stmt, int index, const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::UnknownType:
            sqlite3_bind_null(stmt, index);
            break;
        case QMetaType::Bool:
            sqlite3_bind_int64(stmt, index, value.toBool() ? -1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            sqlite3_bind_int64(stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(stmt, index, value.toDouble());
            break;
        default: {
            const QByteArray text = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because text is gone
            // at the end of this block, before the statement is stepped.
            sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        }
    }

    // Keeps the first message, so a later failure cannot hide the cause. Returning false lets
    // callers write it as their own result.
    bool fail()
    {
        if (m_error.isEmpty())
            m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        return false;
    }

    sqlite3* m_db = nullptr;
    QString m_error;
};

// After the first failure the remaining statements are skipped. A failing table is reported as
// "name: message"; a failure to open, begin or commit gives the bare message, and only if why is
// still empty. The connection closes on return, before Create renames or removes the file.
bool build(const QString& path, const QByteArray& key, const SchemaRegistry& registry, QString* why)
{
    NewFile file;
    bool ok = file.open(path, key) && file.exec(QStringLiteral("BEGIN"));
    for (const SchemaTable& table : registry.tables()) {
        if (!ok)
            break;
        for (const QString& statement : table.Def.CreateStatements())
            ok = ok && file.exec(statement);
        ok = ok && file.insert(table);
        if (!ok && why)
            *why = table.name() + QStringLiteral(": ") + file.error();
    }
    ok = ok && file.exec(QStringLiteral("COMMIT"));
    if (!ok && why && why->isEmpty())
        *why = file.error();
    return ok;
}

} // namespace

QString FileName()
{
    return QStringLiteral("w2015.mdb");
}

QByteArray Key(const Settings& settings)
{
    return settings.GetSetting(kSection, kKeyName).toUtf8();
}

QByteArray EnsureKey(Settings& settings)
{
    QByteArray key = Key(settings);
    // A stored key is never replaced, because files made with it open with no other.
    if (!key.isEmpty())
        return key;
    QByteArray random(32, Qt::Uninitialized);
    // The 32 bytes are filled as 8 numbers of 4 bytes from the system's generator and become 64
    // hex digits. Being plain ASCII, they read back from the settings as the same bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    key = random.toHex();
    settings.SaveSetting(kSection, kKeyName, QString::fromLatin1(key));
    return key;
}

bool Create(const QString& path, const QByteArray& key, const SchemaRegistry& registry, QString* why)
{
    // An existing file is never touched, nor what a link of that name leads to.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        if (why)
            *why = QStringLiteral("The file already exists.");
        return false;
    }
    if (key.isEmpty()) {
        if (why)
            *why = QStringLiteral("No key for the data file.");
        return false;
    }
    const QString partial = path + QStringLiteral(".new");
    // A leftover of an earlier attempt is removed first, so the build starts from a fresh file.
    if (!RemoveScratchFile(partial) || !MakeOwnerOnlyFile(partial)) {
        if (why)
            *why = QStringLiteral("The new file could not be made.");
        return false;
    }
    if (!build(partial, key, registry, why)) {
        RemoveScratchFile(partial);
        return false;
    }
    if (!GiveFreeName(partial, path)) {
        RemoveScratchFile(partial);
        if (why)
            *why = QStringLiteral("The new file could not be put in place.");
        return false;
    }
    return true;
}

} // namespace DataFile
