#include "DemoDataFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include "DataFileMaker.h"
#include "SchemaRegistry.h"

namespace DemoDataFile {

namespace {

bool fail(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

} // namespace

QString FileName()
{
    return QStringLiteral("Demo2015.mdb");
}

bool Create(const QString& path, const QByteArray& key, const QByteArray& json, const SchemaRegistry& registry,
            QString* why)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return fail(why, QStringLiteral("The sample data cannot be read: ") + error.errorString());
    // The sample rows go in as the seed rows of a registry of their own.
    QList<SchemaTable> tables = registry.tables();
    const QJsonArray samples = document.object().value(QStringLiteral("tables")).toArray();
    for (const QJsonValue& value : samples) {
        const QJsonObject sample = value.toObject();
        const QString name = sample.value(QStringLiteral("table")).toString();
        auto table = std::find_if(tables.begin(), tables.end(), [&name](const SchemaTable& each) {
            return each.name().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (table == tables.end())
            return fail(why, QStringLiteral("The sample names a table the data file does not have: ") + name);
        if (!table->SeedRows.isEmpty())
            return fail(why, QStringLiteral("The sample fills a table that has rows of its own: ") + name);
        QStringList columns;
        for (const QJsonValue& column : sample.value(QStringLiteral("columns")).toArray())
            columns << column.toString();
        QList<QVariantList> rows;
        for (const QJsonValue& row : sample.value(QStringLiteral("rows")).toArray()) {
            QVariantList values;
            for (const QJsonValue& cell : row.toArray()) {
                // JSON numbers are doubles; the sample's are whole keys and marks.
                if (cell.isDouble())
                    values << QVariant(qint64(cell.toDouble()));
                else if (cell.isNull())
                    values << QVariant();
                else
                    values << cell.toString();
            }
            if (values.size() != columns.size())
                return fail(why, QStringLiteral("A sample row of ") + name + QStringLiteral(" has another number of values."));
            rows << values;
        }
        table->SeedColumns = columns;
        table->SeedRows = rows;
    }
    return DataFile::Create(path, key, SchemaRegistry(tables), why);
}

} // namespace DemoDataFile
