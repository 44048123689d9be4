/*
 * Replaces the current data with that of a demo file. LinkDemoFile attaches the file and makes one
 * view for each table to copy; ImportDemoFiles then empties the current tables and copies through
 * those views in one transaction. Linking must come first, and DeleteDemoTables undoes it.
 */
#include "DemoData.h"

#include <QVariant>

#include <algorithm>

#include "AttachedDataFile.h"
#include "CopyByName.h"
#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"
#include "Transaction.h"

namespace {

const QString kSchema = QStringLiteral("demofile");

QString linkName(const SchemaTable& table)
{
    return QStringLiteral("QDX") + table.name();
}

QList<const SchemaTable*> copied()
{
    return SchemaRegistry::instance().tablesFor(TableUse::DemoCopy);
}

} // namespace

DemoScreenPlace PlaceDemoScreen(qint64 mainHeight, qint64 mainWidth, qint64 screenHeight, qint64 screenWidth)
{
    // Half a twip rounds away from zero.
    const auto half = [](qint64 twice) { return twice >= 0 ? (twice + 1) / 2 : -((-twice + 1) / 2); };
    DemoScreenPlace place;
    // Never negative. Heights of 10000 and 5000 give 2500 - 2000 = 500; widths of 20000 and 5001
    // give half of 8599, rounded to 4300.
    place.top = std::max<qint64>(0, half(mainHeight - screenHeight) - 2000);
    place.left = std::max<qint64>(0, half(mainWidth - 6400 - screenWidth));
    return place;
}

DemoLink LinkDemoFile(DBObj& db, const QString& path, const QByteArray& key)
{
    // Clears an earlier link first, as AttachDataFile refuses a schema name already in use.
    DeleteDemoTables(db);
    const std::optional<QHash<QString, QString>> tables = AttachDataFile(db, kSchema, path, key);
    if (!tables)
        return DemoLink::NotOpened;
    // All tables are checked before the first view is made.
    for (const SchemaTable* table : copied()) {
        if (!tables->contains(table->name().toLower())) {
            DeleteDemoTables(db);
            return DemoLink::TablesMissing;
        }
    }
    for (const SchemaTable* table : copied()) {
        if (!CreateLinkView(db, linkName(*table), kSchema, tables->value(table->name().toLower()))) {
            DeleteDemoTables(db);
            return DemoLink::NotOpened;
        }
    }
    return DemoLink::Linked;
}

QStringList DemoLinks(DBObj& db)
{
    QStringList found;
    for (const SchemaTable* table : copied()) {
        if (LinkViewExists(db, linkName(*table)))
            found << linkName(*table);
    }
    return found;
}

void DeleteDemoTables(DBObj& db)
{
    // Views go before the file they read from.
    for (const SchemaTable* table : copied())
        DropLinkView(db, linkName(*table));
    DetachDataFile(db, kSchema);
}

bool ClearCurrentData(DBObj& db)
{
    for (const SchemaTable* table : SchemaRegistry::instance().tablesFor(TableUse::DemoClear)) {
        // Stops at the first failed delete. Earlier deletes are not undone here, so the caller
        // should hold a transaction.
        if (db.Execute(QStringLiteral("DELETE FROM [") + table->name() + QLatin1Char(']'),
                       QStringLiteral("Clear ") + table->name())
            != 0)
            return false;
    }
    return true;
}

bool ImportDemoFiles(DBObj& db, const std::function<void(const QString&)>& caption)
{
    // Tested before anything is deleted: without the attached file there would be nothing to copy
    // in.
    if (!DataFileAttached(db, kSchema))
        return false;
    const auto say = [&caption](const QString& text) {
        if (caption)
            caption(text);
    };
    const auto taxData = [](const SchemaTable* table) {
        return table->Kind == TableKind::Return || table->Kind == TableKind::Transmittal;
    };
    try {
        Transaction tx(db);
        say(QStringLiteral("Collecting payers' and payees' data..."));
        if (!ClearCurrentData(db))
            return false;
        // Two passes over the same list: first the tables that are neither returns nor
        // transmittals, then those that are, under their own caption.
        for (const bool tax : {false, true}) {
            if (tax)
                say(QStringLiteral("Collecting tax data..."));
            for (const SchemaTable* table : copied()) {
                if (taxData(table) == tax
                    && CopyRowsByName(db, linkName(*table), table->name(), QString(), {},
                                      QStringLiteral("Import testing ") + table->name(), CopiedText::clean())
                           != 0)
                    return false;
            }
        }
        // Reached only when the clearing and every copy succeeded.
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}
