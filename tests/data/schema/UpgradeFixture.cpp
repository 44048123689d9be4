#include "UpgradeFixture.h"

#include "DataFileQueries.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "CopyByName.h"
#include "CoreTables.h"
#include "DataFileMaker.h"
#include "RecordSet.h"

SchemaTable TestTable(const QString& name, std::initializer_list<TestColumn> columns)
{
    static const QRegularExpression text(QStringLiteral("^TEXT\\((\\d+)\\)$"));
    SchemaTable table;
    table.Def.Name = name;
    for (const TestColumn& column : columns) {
        const QString columnName = QString::fromLatin1(column.name);
        const QString type = QString::fromLatin1(column.type);
        const QRegularExpressionMatch match = text.match(type);
        if (match.hasMatch())
            table.Def.AppendTextField(columnName, match.captured(1).toInt(), false, true);
        else if (type == QLatin1String("LONG"))
            table.Def.AppendLongField(columnName, false);
        else if (type == QLatin1String("YESNO"))
            table.Def.AppendBooleanField(columnName, false);
        else if (type == QLatin1String("DOUBLE"))
            table.Def.AppendDoubleField(columnName, false);
        else
            ADD_FAILURE() << "unknown test column type " << column.type;
    }
    return table;
}

SchemaTable SqlErrorsTable()
{
    SchemaTable table;
    table.Def = SQLErrorsTableDef();
    return table;
}

void UpgradeTest::TearDown()
{
    db.CloseDB();
    FreshProgramFolder::TearDown();
}

void UpgradeTest::makeFile(QList<SchemaTable> tables)
{
    tables.prepend(SqlErrorsTable());
    path = inProgramFolder(DataFile::FileName());
    QString why;
    ASSERT_TRUE(DataFile::Create(path, key, SchemaRegistry(tables), &why)) << why.toStdString();
    db.SetKey(key);
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
}

void UpgradeTest::exec(const QString& sql, const QVariantList& params)
{
    DataFileQueries::Exec(db, sql, params);
}

QList<QVariantList> UpgradeTest::rows(const QString& sql, const QVariantList& params)
{
    return DataFileQueries::Rows(db, sql, params);
}

QVariant UpgradeTest::scalar(const QString& sql, const QVariantList& params)
{
    return DataFileQueries::Scalar(db, sql, params);
}

QStringList UpgradeTest::columns(const QString& table)
{
    return TableColumnNames(db, table);
}

QString UpgradeTest::declaredType(const QString& table, const QString& column)
{
    for (const QVariantList& row : rows(QStringLiteral("PRAGMA table_info(\"") + table + QStringLiteral("\")"))) {
        if (row.at(1).toString().compare(column, Qt::CaseInsensitive) == 0)
            return row.at(2).toString();
    }
    return QString();
}

QStringList UpgradeTest::loggedFailures()
{
    QStringList failures;
    for (const QVariantList& row :
         rows(QStringLiteral("SELECT CalledFrom, strSQL FROM SQLErrors WHERE SQLNum = 1 ORDER BY Entry")))
        failures.append(row.at(0).toString() + QStringLiteral(": ") + row.at(1).toString());
    return failures;
}

QString UpgradeTest::dump()
{
    QString text;
    for (const QVariantList& object :
         rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"))) {
        text += object.at(2).toString() + QLatin1Char('\n');
        if (object.at(0).toString() != QLatin1String("table"))
            continue;
        for (const QVariantList& row :
             rows(QStringLiteral("SELECT * FROM \"") + object.at(1).toString() + QStringLiteral("\" ORDER BY rowid"))) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells.append(cell.isNull() ? QStringLiteral("<null>") : cell.toString());
            text += QStringLiteral("  ") + cells.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return text;
}
