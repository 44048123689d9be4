#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <ostream>

#include "DBObj.h"
#include "FakePrompter.h"
#include "FreshProgramFolder.h"

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The texts of the messages a fake prompter was shown, in order.
QStringList shownTexts(const FakePrompter& prompter);

// Writes a new, encrypted, empty data file.
void MakeEncryptedFile(const QString& path, const QByteArray& key);

// A fresh program folder holding the encrypted data file "w2015.mdb", opened by `db`,
// whose messages go to `prompter`. The file starts with every table of the schema
// registry (made once per test program and copied for each test) or, for the tests of
// the storage layers below the schema, empty but for the SQLErrors log.
class OpenDataFile : public FreshProgramFolder {
public:
    // The key the test files are encrypted with (not the program's).
    static QByteArray key();
    // The data file with every table each test starts from, made on first use.
    static QString templateFile();

protected:
    enum class Start { EveryTable, ErrorLogOnly };
    explicit OpenDataFile(Start start = Start::EveryTable) : m_start(start) {}

    void SetUp() override;
    void TearDown() override;

    // Runs a statement that must succeed.
    void exec(const QString& sql, const QVariantList& params = {});
    // Every row of a query, through a snapshot.
    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {});
    // The first value of a query; an invalid QVariant when it finds no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Rows of a table that meet a condition over ? placeholders.
    qint64 count(const QString& table, const QString& condition = {}, const QVariantList& params = {});
    // Inserts one row into a table of the registry: the given columns, and every
    // required column without a default filled with an empty value.
    void insertRow(const QString& table, const QVariantMap& values);

    // The messages shown, as "title|text".
    QStringList shown() const;

    QString path;
    FakePrompter prompter;
    DBObj db{prompter};

private:
    Start m_start;
};
