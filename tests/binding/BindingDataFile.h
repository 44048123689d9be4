#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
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

// The texts of the messages a fake prompter was shown, in order.
QStringList shownTexts(const FakePrompter& prompter);

// A fresh program folder holding a new encrypted data file with the SQLErrors log,
// opened by `db`, whose messages go to `prompter`.
class BindingDataFile : public FreshProgramFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement that must succeed.
    void exec(const QString& sql, const QVariantList& params = {});
    // Every row of a query.
    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {});
    // The single value of a query.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    FakePrompter prompter;
    DBObj db{prompter};
};
