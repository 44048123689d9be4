#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <ostream>

#include "DBObj.h"
#include "FakePrompter.h"
#include "FreshProgramFolder.h"
#include "PayerRecord.h"

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A fresh program folder holding a data file with every table of the schema registry,
// opened by `db`, whose messages go to `prompter`. The file is made once per test
// program and copied for each test.
class PayerDataFile : public FreshProgramFolder {
public:
    // The screen values of a complete new US payer numbered 5 with an EIN.
    static PayerRecord newUsPayer();

protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement that must succeed.
    void exec(const QString& sql, const QVariantList& params = {});
    // Every row of a query.
    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {});
    // The first value of a query; an invalid QVariant when it finds no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Rows of a table that meet a condition over ? placeholders.
    qint64 count(const QString& table, const QString& condition = {}, const QVariantList& params = {});
    // Inserts one row into a table of the registry: the given columns, and every
    // required column without a default filled with an empty value.
    void insertRow(const QString& table, const QVariantMap& values);
    // Stores a payer row as the payer screen would have inserted it.
    void addPayer(qint64 id, const QString& name, const QString& ein, const QString& ssn = {},
                  const QString& officeCode = QStringLiteral("0001"), const QString& name2 = {});

    // The messages shown, as "title|text".
    QStringList shown() const;

    FakePrompter prompter;
    DBObj db{prompter};
};
