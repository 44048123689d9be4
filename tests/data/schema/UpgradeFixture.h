#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <initializer_list>
#include <ostream>

#include "DBObj.h"
#include "FakePrompter.h"
#include "FreshProgramFolder.h"
#include "SchemaRegistry.h"

// Test failures show texts as texts.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// One column of a small test table: name and Jet type name ("TEXT(50)", "LONG",
// "YESNO", ...). Text columns are optional and accept the empty text.
struct TestColumn {
    const char* name;
    const char* type;
};

// A registry table with the given columns and no index.
SchemaTable TestTable(const QString& name, std::initializer_list<TestColumn> columns);
// The SQL error log, so that failed statements can be counted.
SchemaTable SqlErrorsTable();

// A fresh program folder holding a data file made by DataFile::Create from a small
// registry, opened by `db`, whose messages go to `prompter`.
class UpgradeTest : public FreshProgramFolder {
protected:
    void TearDown() override;

    // Makes the data file from `registry` (SQLErrors is added) and opens it.
    void makeFile(QList<SchemaTable> tables);

    void exec(const QString& sql, const QVariantList& params = {});
    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    QStringList columns(const QString& table);
    // The declared type of a column ("TEXT(75)"); empty when there is none.
    QString declaredType(const QString& table, const QString& column);
    // The rows of SQLErrors as "CalledFrom: strSQL" of each first piece.
    QStringList loggedFailures();
    // Every table's CREATE statement, its indexes and its rows in row order: two equal
    // dumps mean an unchanged file.
    QString dump();

    const QByteArray key = QByteArrayLiteral("upgrade test key");
    QString path;
    FakePrompter prompter;
    DBObj db{prompter};
};
