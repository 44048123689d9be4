#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <ostream>

#include "DBObj.h"
#include "FakePrompter.h"
#include "FreshProgramFolder.h"

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A fresh program folder with a data file holding every table of the schema registry,
// opened by `db`, whose messages go to `prompter`.
class CommandsDataFile : public FreshProgramFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    void exec(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    qint64 count(const QString& table, const QString& condition = {}, const QVariantList& params = {});
    // One row: the given columns plus every required column without a default.
    void insertRow(const QString& table, const QVariantMap& values);
    void addPayer(qint64 id, const QString& name, const QString& ein, const QString& ssn = {});
    void addRecipient(qint64 payerId, qint64 persId, const QString& ssn);

    // The messages shown, as "title|text".
    QStringList shown() const;

    FakePrompter prompter;
    DBObj db{prompter};
};
