#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>

#include <ostream>

#include "DBObj.h"
#include "FakePrompter.h"
#include "FreshProgramFolder.h"

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Reaches the database object's private error handling and log builder for tests.
class DBObjTestAccess {
public:
    static bool HandleDbError(DBObj& db, int number, const QString& description)
    {
        return db.HandleDbError(number, description);
    }
    static bool CreateSQLErrors(DBObj& db) { return db.CreateSQLErrors(); }
};

// Writes a new, encrypted, empty data file.
void MakeEncryptedFile(const QString& path, const QByteArray& key);

// A fresh program folder holding an encrypted data file with an empty SQLErrors table,
// opened by `db`, whose messages go to `prompter`.
class DataFileTest : public FreshProgramFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement that must succeed.
    void exec(const QString& sql, const QVariantList& params = {});
    // Every row of a query, through a snapshot.
    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {});
    // The single value of a query.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    const QByteArray key = QByteArrayLiteral("test key: not the program's");
    QString path;
    FakePrompter prompter;
    DBObj db{prompter};
};
